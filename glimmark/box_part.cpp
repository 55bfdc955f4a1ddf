/*
 * Reads a box's sizes from the size file and turns them into a centred mesh with its openings.
 * ReadSize must run before BuildMesh, which takes W1, H1, L1 and the stored openings from the
 * object. The three ReadSize versions share ReadBoxSizes and differ in how they treat R1.
 */
#include "glimmark/box_part.h"

#include <cstdio>

namespace glimmark {

// Dividing an index by 3 gives the corner, whose bits pick x, y and z: 22 is corner 7, at (W1, L1,
// H1). No two faces share an index, so each keeps its own normals.
const char* const kBox_Triangles = "0 6 9,0 9 3,1 4 16,1 16 13,2 14 20,2 20 8,5 11 23,5 23 17,7 19 21,7 21 10,"
                                   "12 15 22,12 22 18";
const char* const kOpenBox_Triangles =
    "0 6 9,0 9 3,1 4 16,1 16 13,2 14 20,2 20 8,5 11 23,5 23 17,7 19 21,7 21 10";

namespace {

void Log_Size(const char* format, float value) {
  // The width of 4 pads short numbers, so 500 logs as "L1 =  500"; snprintf cuts a longer line to
  // fit.
  char line[64];
  std::snprintf(line, sizeof line, format, static_cast<double>(value));
  Part_Log(line);
}

}  // namespace

bool T_Duct6Box::ReadBoxSizes(const vb::IniFile& sizes, float* R1, bool log_R1) {
  constexpr const char* s = "サイズ";
  // The current value is the fallback for a missing key.
  auto read = [&sizes](const char* key, float now) { return static_cast<float>(sizes.GetFloat(s, key, now)); };
  W1 = read("W1", W1);
  H1 = read("H1", H1);
  L1 = read("L1", L1);
  if (R1 != nullptr) *R1 = read("R1", *R1);
  ShapeID = sizes.GetInt(s, "形状名ID", ShapeID);
  Log_Size("W1 = %4.0f", W1);
  Log_Size("H1 = %4.0f", H1);
  Log_Size("L1 = %4.0f", L1);
  if (log_R1 && R1 != nullptr) Log_Size("R1 = %4.0f", *R1);
  ApertureW = W1;
  ApertureH = H1;
  ApertureL = L1;
  FaceOffsetA.fill(0);
  FaceOffsetB.fill(0);
  return ReadApertures(sizes);
}

bool T_Duct6Box::ReadSize(const vb::IniFile& sizes) {
  const bool openings = ReadBoxSizes(sizes, nullptr, false);
  Part_Log(openings ? "開口あり" : "開口なし");
  return openings;
}

bool T_DuctBL5::ReadSize(const vb::IniFile& sizes) {
  const bool openings = ReadBoxSizes(sizes, &R1, false);
  Part_Log(openings ? "開口あり" : "開口なし");
  return openings;
}

bool T_Duct5Box::ReadSize(const vb::IniFile& sizes) {
  bool openings = ReadBoxSizes(sizes, &R1, true);
  if (R1 != 0) {
    // The box's own round opening, R1 across, in the middle of the top plate.
    T_ApertureRecord r;
    r.Kind = 2;
    r.Face = 1;
    r.KijunTen = 1;
    r.KaikouKiten = 1;
    // With W1 = 1000 and L1 = 500 the centre is (500, 250).
    r.P1 = r.P3 = W1 / 2;
    r.P2 = r.P4 = L1 / 2;
    r.S1 = r.S2 = R1;
    r.W = ApertureW;
    r.H = ApertureH;
    r.L = ApertureL;
    r.A = FaceOffsetA;
    r.B = FaceOffsetB;
    Apertures.AddAperture(r);
    // Counts even when the file lists no openings, so the log line below must wait for it.
    openings = true;
  }
  Part_Log(openings ? "開口あり" : "開口なし");
  return openings;
}

void T_Duct6Box::BuildMesh() {
  scene3d::MeshData& data = Body();
  Points.ResetPoints(1.0f);
  XScale = 1.0f;
  // Each corner once for each of the three faces meeting there.
  for (const float z : {0.0f, H1})
    for (const float y : {0.0f, L1})
      for (const float x : {0.0f, W1}) Points.AddPoints(3, x, y, z);
  data.SetPointsText(Points.PointsText(0, Points.PointCount()));
  data.SetTrianglesText(Open ? kOpenBox_Triangles : kBox_Triangles);
  Points.SetMeshData(&data);
  data.CalcFaceNormals();
  CentreBody();
  // No AddJoint follows, so the joints stay empty.
  ResetJoints();
  // Every face takes openings; the open boxes' opening lines never name the open one.
  for (std::size_t f = 1; f <= 6; ++f) FaceFlags[f] = 1;
  BuildApertures();
}

}  // namespace glimmark
