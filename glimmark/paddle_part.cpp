/*
 * Reads the sizes of three ducts closed by a flat board and builds their shared mesh. Each
 * ReadSize brings its own form of the board's place down to the same fields, F1, F2, TopRaise and
 * BottomRaise, and BuildMesh lays the tube, the board, the joint and the openings from them.
 * ReadSize therefore has to finish before BuildMesh.
 */
#include "glimmark/paddle_part.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "glimmark/hopper_part.h"

namespace glimmark {

// Absolute indices: the tube must fill points 0..71 and the board 72..77. Both ends of the
// diagonal are doubled (72 and 73, 76 and 77), so the two triangles share no point.
const char* const kBoard_Triangles = "72 77 74,73 75 76";

// These values also serve as fallbacks, since ReadKeys keeps the present value for a key the file
// lacks.
T_DuctHagoita::T_DuctHagoita() {
  W1 = 300;
  H1 = 300;
  W2 = 600;
  H2 = 300;
  JointMethod1 = 0;
  JointMethod2 = 0;
}

T_DuctGarariHagoita::T_DuctGarariHagoita() {
  W1 = 600;
  W2 = 500;
  S1 = 50;
  S2 = 100;
  F1 = F2 = 0;
  EndCollar = false;
}

T_DuctGarariBox::T_DuctGarariBox() {
  W1 = 600;
  H1 = 500;
  W2 = 600;
  H2 = 500;
  S1 = S2 = 0;
  F1 = F2 = 0;
}

void T_DuctHagoita::ReadKeys(const vb::IniFile& sizes, bool f3) {
  constexpr const char* s = "サイズ";
  auto read = [&sizes](const char* key, float now) { return static_cast<float>(sizes.GetFloat(s, key, now)); };
  W1 = read("W1", W1);
  H1 = read("H1", H1);
  W2 = read("W2", W2);
  H2 = read("H2", H2);
  L1 = read("L1", L1);
  F1 = read("F1", F1);
  if (f3)
    F3 = read("F3", F3);
  else
    F2 = read("F2", F2);
  S1 = read("S1", S1);
  S2 = read("S2", S2);
  ReadRisesAndJoints(sizes, TopRaise, BottomRaise, JointWidth1, JointWidth2);
  ApertureW = W1;
  ApertureH = H1;
  ApertureL = L1;
  // Cleared on each read, because the callers fill in only some of the faces.
  FaceOffsetA.fill(0);
  FaceOffsetB.fill(0);
}

void T_DuctHagoita::LogSizes(bool f3) const {
  const struct {
    const char* format;
    float value;
  } sized[] = {{"W1 = %4.0f", W1},       {"H1 = %4.0f", H1},
               {"W2 = %4.0f", W2},       {"H2 = %4.0f", H2},
               {"L1 = %4.0f", L1},       {"F1 = %4.0f", F1},
               {f3 ? "F3 = %4.0f" : "F2 = %4.0f", f3 ? F3 : F2},
               {"S1 = %4.0f", S1},       {"S2 = %4.0f", S2},
               {"TUP1 = %4.0f", TopRaise}, {"CUP1 = %4.0f", BottomRaise}};
  char line[64];
  for (const auto& l : sized) {
    std::snprintf(line, sizeof line, l.format, static_cast<double>(l.value));
    Part_Log(line);
  }
  std::snprintf(line, sizeof line, "Joint1ID = %2d", JointMethod1);
  Part_Log(line);
  std::snprintf(line, sizeof line, "Joint2ID = %2d", JointMethod2);
  Part_Log(line);
  std::snprintf(line, sizeof line, "向きID = %2d", Orientation);
  Part_Log(line);
}

bool T_DuctHagoita::ReadOpenings(const vb::IniFile& sizes) {
  const bool openings = ReadApertures(sizes);
  Part_Log(openings ? "開口あり" : "開口なし");
  return openings;
}

// Needs the final F1, and TopRaise with its final sign. Face 6 is measured from the board's own
// top left corner.
void T_DuctHagoita::LouvreOffsets() {
  const float plates = W2 > W1 ? std::max(F1, 0.0f) : std::min(F1, 0.0f);
  FaceOffsetA[1] = FaceOffsetA[2] = plates;
  FaceOffsetA[6] = F1;
  FaceOffsetB[6] = -TopRaise;
}

bool T_DuctHagoita::ReadSize(const vb::IniFile& sizes) {
  ReadKeys(sizes, false);
  // The file gives the offsets inwards; a board wider than end 1 reaches outwards.
  const bool wider = W2 > W1;
  // W1 = 300, W2 = 600, F1 = F2 = 150 gives -150 here. After the flip below the board runs from
  // -150 to 300 + 150 = 450, which is 600 wide.
  const float board_left = wider ? -F1 : F1;
  FaceOffsetA[1] = FaceOffsetA[2] = std::min(board_left, 0.0f);
  FaceOffsetA[6] = board_left;
  FaceOffsetB[1] = TopRaise;
  FaceOffsetB[2] = BottomRaise;
  FaceOffsetB[6] = -TopRaise;
  if (wider) {
    F1 = -F1;
    F2 = -F2;
  }
  LogSizes(false);
  return ReadOpenings(sizes);
}

bool T_DuctGarariHagoita::ReadSize(const vb::IniFile& sizes) {
  ReadKeys(sizes, false);
  // The F1 and F2 just read are replaced. W1 = 600, W2 = 500, S2 = 30 gives F2 = 30 and F1 = 70.
  F2 = S2;
  F1 = W1 - (W2 + F2);
  S2 = 0;
  LouvreOffsets();
  LogSizes(false);
  return ReadOpenings(sizes);
}

bool T_DuctGarariBox::ReadSize(const vb::IniFile& sizes) {
  ReadKeys(sizes, true);
  // Logged as the file gives them, before the board's place is worked out.
  LogSizes(true);
  // F2 must take the file's F1 before F1 is overwritten. With W1 = 600, W2 = 500, H1 = 500, H2 =
  // 400, F1 = 30 and F3 = 20: F2 = 30, F1 = 70, TopRaise = -20, BottomRaise = 80.
  F2 = F1;
  F1 = W1 - W2 - F2;
  TopRaise = -F3;
  BottomRaise = H1 - H2 - F3;
  LouvreOffsets();
  return ReadOpenings(sizes);
}

void T_DuctHagoita::BuildMesh() {
  scene3d::MeshData& data = Body();
  // The orientation never mirrors these parts.
  Points.ClearPoints();
  XScale = 1.0f;
  // A collar is never shorter than its joint is wide. L1 = 800, S1 = 100, S2 = 500 and joint
  // widths of 30 leave M = 200.
  const float A = S1 >= JointWidth1 ? S1 : JointWidth1;
  const float B = EndCollar ? (S2 >= JointWidth2 ? S2 : JointWidth2) : 0.0f;
  const float M = L1 - (A + B);
  // Comes before the board's points, whose indices follow on from the tube's.
  Add_Tube_Points(Points, {W1, H1, L1, A, M, F1, F2, TopRaise, BottomRaise});
  // The board is placed from H2, not from the body's outlet corner.
  const float right = BoardRight(), top = -TopRaise, bottom = H2 - TopRaise;
  Points.AddPoints(2, F1, L1, top);
  Points.AddPoints(1, right, L1, top);
  Points.AddPoints(1, F1, L1, bottom);
  Points.AddPoints(2, right, L1, bottom);
  data.SetPointsText(Points.PointsText(0, Points.PointCount()));
  data.SetTrianglesText(std::string(kHopa_Triangles) + "," + kBoard_Triangles);
  Points.SetMeshData(&data);
  data.CalcFaceNormals();
  CentreBody();

  ResetJoints();
  // End 2 is closed by the board: no joint there.
  AddJoint(JointMethod1, {0, 0, 0}, 270, JointWidth1, W1, H1);

  // A plate or side takes openings only while it is not slanted; end 1 takes none and the board
  // always can. A louvre box with F3 = 0 has TopRaise = -0, which still equals 0.
  FaceFlags[1] = TopRaise == 0 ? 1 : 0;
  FaceFlags[2] = BottomRaise == 0 ? 1 : 0;
  FaceFlags[3] = F1 == 0 ? 1 : 0;
  FaceFlags[4] = F2 == 0 ? 1 : 0;
  FaceFlags[5] = 0;
  FaceFlags[6] = 1;
  BuildApertures();
}

}  // namespace glimmark
