#include "glimmark/square_round_part.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace glimmark {

namespace {

// Corner copy c (0..2) of ring position k, the position taken round the ring.
int32_t Ring(int32_t k, int32_t c) { return 104 + 3 * (((k % 72) + 72) % 72) + c; }

std::string Build_Triangles() {
  std::string text =
      // The collar: top plate, side x = 0, side x = W1, bottom plate.
      "0 9 3,1 6 10,13 7 2,14 20 8,4 22 17,5 11 23,15 18 12,16 21 19,"
      // The flat sides: each edge of the collar's far end to the ring point facing it.
      "24 267 44,63 105 103,84 159 64,83 213 43";
  auto add = [&text](int32_t a, int32_t b, int32_t c) {
    text += "," + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c);
  };
  // Each corner fans over its quarter of the ring in 5-degree steps.
  for (int32_t j = 0; j < 18; ++j) add(25 + j, Ring(53 - j, 2), Ring(54 - j, 0));
  for (int32_t j = 0; j < 18; ++j) add(45 + j, Ring(54 + j, 2), Ring(55 + j, 0));
  for (int32_t j = 0; j < 18; ++j) add(102 - j, Ring(j, 2), Ring(j + 1, 0));
  for (int32_t j = 0; j < 18; ++j) add(65 + j, Ring(18 + j, 2), Ring(19 + j, 0));
  return text;
}

}  // namespace

const std::string& KakuMaru_Triangles() {
  static const std::string text = Build_Triangles();
  return text;
}

T_DuctKakuMaru::T_DuctKakuMaru() {
  W1 = 600;
  H1 = 300;
  JointMethod1 = 0;
  JointMethod2 = 0;
}

bool T_DuctKakuMaru::ReadSize(const vb::IniFile& sizes) {
  constexpr const char* s = "サイズ";
  auto read = [&sizes](const char* key, float now) { return static_cast<float>(sizes.GetFloat(s, key, now)); };
  W1 = read("W1", W1);
  H1 = read("H1", H1);
  R1 = read("R1", R1);
  L1 = read("L1", L1);
  F1 = read("F1", F1);
  F2 = read("F2", F2);
  C1 = read("C1", C1);
  C2 = read("C2", C2);
  ReadRisesAndJoints(sizes, TopRaise, BottomRaise, JointWidth1, JointWidth2);
  ApertureW = W1;
  ApertureH = H1;
  ApertureL = L1;

  const struct {
    const char* format;
    float value;
  } sized[] = {{"W1 = %4.0f", W1}, {"H1 = %4.0f", H1}, {"L1 = %4.0f", L1}, {"R1 = %4.0f", R1},
               {"F1 = %4.0f", F1}, {"F2 = %4.0f", F2}, {"C1 = %4.0f", C1}, {"C2 = %4.0f", C2},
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
  // The file gives the round end's diameter; the ring is laid by its radius.
  R1 = R1 / 2;

  const bool openings = ReadApertures(sizes);
  Part_Log(openings ? "開口あり" : "開口なし");
  return openings;
}

void T_DuctKakuMaru::BuildMesh() {
  scene3d::MeshData& data = Body();
  Points.ClearPoints();
  XScale = 1.0f;
  const float E = JointWidth1;
  for (const auto& [x, y, z] : {std::array{0.0f, 0.0f, 0.0f}, {W1, 0, 0}, {0, E, 0}, {W1, E, 0}, {0, 0, H1},
                                {W1, 0, H1}, {0, E, H1}, {W1, E, H1}})
    Points.AddPoints(3, x, y, z);
  for (const auto& [x, z] : {std::array{0.0f, 0.0f}, {W1, 0}, {0, H1}, {W1, H1}}) Points.AddPoints(20, x, E, z);
  Points.AddRing(3, F1, F2, R1, L1);
  std::string triangles = KakuMaru_Triangles();
  if (C1 != 0) {
    Points.AddRing(2, F1, F2, R1, L1);
    Points.AddRing(2, F1, F2, R1, L1 + C1);
    triangles += "," + T_DuctPointClass::StripIndicesText(321, 322, 465, 466, 71) +
                 T_DuctPointClass::StripIndicesText(463, 320, 607, 464, 1);
  }
  data.SetPointsText(Points.PointsText(0, Points.PointCount()));
  data.SetTrianglesText(triangles);
  Points.SetMeshData(&data);
  data.CalcFaceNormals();
  CentreBody();

  ResetJoints();
  AddJoint(JointMethod1, {0, 0, 0}, 270, JointWidth1, W1, H1);
  // No face flag: the openings read stay undrawn.
  BuildApertures();
}

}  // namespace glimmark
