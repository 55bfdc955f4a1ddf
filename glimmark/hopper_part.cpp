/*
 * Turns the sizes of a duct item into a four-sided body with joints and openings. ReadSize fills
 * the members from the size file and adapts them to the ShapeID; BuildMesh then works from those
 * members, so a changed size shows only once it runs again. Add_Tube_Points supplies the corners
 * and kHopa_Triangles picks them by position, so the two must change together.
 */
#include "glimmark/hopper_part.h"

#include <cmath>
#include <cstdio>

namespace glimmark {

// An index is 18 × edge + place on that edge: 21 is edge 1, place 3, its first point at y = A.
// Each of the 72 indices occurs once, so no two triangles share a point.
const char* const kHopa_Triangles =
    "0 21 18,1 3 22,4 27 23,5 9 28,10 33 29,11 15 34,"
    "54 39 36,55 57 40,58 45 41,59 63 46,64 51 47,65 69 52,"
    "20 62 56,19 26 61,25 68 60,24 32 67,31 71 66,30 35 70,"
    "38 8 2,37 44 7,43 14 6,42 50 13,49 17 12,48 53 16";

void Add_Tube_Points(T_DuctPointClass& points, const Tube_Sizes& t) {
  // z grows downwards, so a rise is subtracted. With W1 = 600, F1 = -200 and F2 = 400 the outlet
  // runs from x = -200 to 200.
  const float left = t.F1, right = t.W1 - t.F2, top = -t.TopRaise, bottom = t.H1 - t.BottomRaise;
  const struct {
    float x_in, z_in, x_out, z_out;
  } edges[] = {{0, 0, left, top}, {t.W1, 0, right, top}, {0, t.H1, left, bottom}, {t.W1, t.H1, right, bottom}};
  for (const auto& e : edges) {
    points.AddPoints(3, e.x_in, 0, e.z_in);
    points.AddPoints(6, e.x_in, t.A, e.z_in);
    points.AddPoints(6, e.x_out, t.A + t.M, e.z_out);
    points.AddPoints(3, e.x_out, t.L1, e.z_out);
  }
}

T_DuctHopa::T_DuctHopa() {
  W1 = 600;
  H1 = 500;
  W2 = 400;
  H2 = 600;
  JointMethod1 = 0;
  JointMethod2 = 0;
}

bool T_DuctHopa::ReadSize(const vb::IniFile& sizes) {
  constexpr const char* s = "サイズ";
  auto read = [&sizes](const char* key, float now) { return static_cast<float>(sizes.GetFloat(s, key, now)); };
  W1 = read("W1", W1);
  H1 = read("H1", H1);
  W2 = read("W2", W2);
  H2 = read("H2", H2);
  L1 = read("L1", L1);
  F1 = read("F1", F1);
  F2 = read("F2", F2);
  S1 = read("S1", S1);
  S2 = read("S2", S2);
  ReadRisesAndJoints(sizes, TopRaise, BottomRaise, JointWidth1, JointWidth2);

  Closing1 = Closing2 = false;
  switch (ShapeID) {
    case 1:
    case 2:
      W2 = W1;
      H2 = H1;
      break;
    case 43:
      // The file gives the offsets inwards; an outlet wider than the inlet reaches outwards.
      if (W2 > W1) {
        // With W1 = 400, W2 = 600 and both offsets 100, they become -100 and the outlet runs from
        // x = -100 to 500.
        F1 = -F1;
        F2 = -F2;
      }
      break;
    case 54:
      W2 = W1;
      H2 = H1;
      Closing1 = Closing2 = true;
      break;
    default: break;
  }
  ApertureW = W1;
  ApertureH = H1;
  ApertureL = L1;
  FaceOffsetA.fill(0);
  FaceOffsetB.fill(0);

  const struct {
    const char* format;
    float value;
  } sized[] = {{"W1 = %4.0f", W1}, {"H1 = %4.0f", H1}, {"W2 = %4.0f", W2}, {"H2 = %4.0f", H2},
               {"L1 = %4.0f", L1}, {"F1 = %4.0f", F1}, {"F2 = %4.0f", F2}, {"S1 = %4.0f", S1},
               {"S2 = %4.0f", S2}, {"TUP1 = %4.0f", TopRaise}, {"CUP1 = %4.0f", BottomRaise}};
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

  // The result says whether the item has openings, not whether the sizes were read.
  const bool openings = ReadApertures(sizes);
  Part_Log(openings ? "開口あり" : "開口なし");
  return openings;
}

void T_DuctHopa::BuildMesh() {
  scene3d::MeshData& data = Body();
  // The orientation never mirrors this part.
  Points.ClearPoints();
  XScale = 1.0f;
  // Each collar is at least the flange allowance long. Lengths are not checked: collars longer than the
  // duct fold the middle back on itself.
  const float A = S1 >= JointWidth1 ? S1 : JointWidth1;
  const float B = S2 >= JointWidth2 ? S2 : JointWidth2;
  // With L1 = 800, no straights and allowances of 30, A and B are 30 and M is 740.
  const float M = L1 - (A + B);
  Add_Tube_Points(Points, {W1, H1, L1, A, M, F1, F2, TopRaise, BottomRaise});
  data.SetPointsText(Points.PointsText(0, Points.PointCount()));
  data.SetTrianglesText(kHopa_Triangles);
  Points.SetMeshData(&data);
  data.CalcFaceNormals();
  CentreBody();

  ResetJoints();
  AddJointWithBoard(JointMethod1, {0, 0, 0}, 270, JointWidth1, W1, H1, Closing1);
  // The end-2 joint is sized by W2 and H2, not by the outlet's corners.
  AddJointWithBoard(JointMethod2, {F1, L1, -TopRaise}, 90, JointWidth2, W2, H2, Closing2);

  // A side face counts as flat only at exactly 0; the -0 that negating a zero offset leaves still
  // compares equal.
  FaceFlags[1] = TopRaise == 0 ? 1 : 0;
  FaceFlags[2] = BottomRaise == 0 ? 1 : 0;
  FaceFlags[3] = F1 == 0 ? 1 : 0;
  FaceFlags[4] = F2 == 0 ? 1 : 0;
  FaceFlags[5] = Closing1 ? 1 : 0;
  FaceFlags[6] = Closing2 ? 1 : 0;
  BuildApertures();
}

}  // namespace glimmark
