#include "glimmark/elbow_part.h"

#include <cmath>
#include <cstdio>

namespace glimmark {

namespace {

constexpr const char* kSizes = "サイズ";

void Log_Line(const char* format, float value) {
  char line[64];
  std::snprintf(line, sizeof line, format, static_cast<double>(value));
  Part_Log(line);
}

void Log_Id(const char* format, int32_t value) {
  char line[64];
  std::snprintf(line, sizeof line, format, value);
  Part_Log(line);
}

// Where the copies of the elbow-with-radii's positions lie in its point list (top level; the bottom
// level is the same plus 200). Inner chain I0 = A, I1..I19 the arc, I20 = B; outer chain O0 = A',
// O1..O19 the arc (O10 with 24 copies), O20 = B'.
//   A: fan about A 0..9, fan about O10 10, wall 11.  B: fan about O10 88, fan about B 89..98, wall 99.
//   I1..I19: copy 0 as the fan's second corner, 1 as its first, 2 and 3 in the walls before and after.
//   O1..O19 but O10: copy 0 and 1 in the plate's fans, 2 and 3 in the walls before and after.
//   O10: 0 in the fan about A, 1..20 in its own fan, 21 in the fan about B, 22 and 23 in the walls.
//   A': 100 plate, 101 wall.  B': 198 plate, 199 wall.
int32_t Inner(int32_t k, int32_t copy) { return 12 + 4 * (k - 1) + copy; }
int32_t Outer(int32_t k, int32_t copy) {
  if (k < 10) return 102 + 4 * (k - 1) + copy;
  if (k == 10) return 138 + copy;
  return 162 + 4 * (k - 11) + copy;
}

std::string Build_RR_Triangles() {
  int32_t rows[176][3];
  int32_t n = 0;
  auto row = [&rows, &n](int32_t a, int32_t b, int32_t c) {
    rows[n][0] = a;
    rows[n][1] = b;
    rows[n][2] = c;
    ++n;
  };
  // The top plate's fans: the plate copy of O(k+1) first used, O(k) second.
  auto outer_ahead = [](int32_t k) { return k == 20 ? 198 : Outer(k, 0); };
  auto outer_behind = [](int32_t k) { return k == 0 ? 100 : k == 10 ? Outer(10, 21) : Outer(k, 1); };
  for (int32_t k = 0; k <= 9; ++k) row(k, k + 1 == 10 ? Outer(10, 0) : outer_ahead(k + 1), outer_behind(k));
  for (int32_t k = 0; k <= 19; ++k) {
    const int32_t first = k == 0 ? 10 : Inner(k, 1);
    const int32_t second = k == 19 ? 88 : Inner(k + 1, 0);
    row(first, second, Outer(10, 1 + k));
  }
  for (int32_t k = 10; k <= 19; ++k) row(89 + (k - 10), outer_ahead(k + 1), outer_behind(k));
  // The bottom plate: the same on its level, wound the other way.
  for (int32_t r = 0; r < 40; ++r) row(rows[r][0] + 200, rows[r][2] + 200, rows[r][1] + 200);
  // Inner wall, one quad per arc step.
  for (int32_t k = 0; k <= 19; ++k) {
    const int32_t a = k == 0 ? 11 : Inner(k, 3);
    const int32_t b = k == 19 ? 99 : Inner(k + 1, 2);
    row(a, a + 200, b + 200);
    row(b + 200, b, a);
  }
  // Outer wall.
  for (int32_t k = 0; k <= 19; ++k) {
    const int32_t a = k == 0 ? 101 : Outer(k, k == 10 ? 23 : 3);
    const int32_t b = k == 19 ? 199 : Outer(k + 1, k + 1 == 10 ? 22 : 2);
    row(a, b, b + 200);
    row(b + 200, a + 200, a);
  }
  // The stubs: first copies for the plates, second ones for the walls.
  // End 1: mouth and stub end on the inner side 400/402, on the outer side 404/406; bottom +8.
  row(400, 406, 404);
  row(400, 402, 406);
  row(405, 407, 415);
  row(405, 415, 413);
  row(408, 412, 414);
  row(408, 414, 410);
  row(401, 411, 403);
  row(401, 409, 411);
  // End 2: mouth and stub end on the inner side 416/420, on the outer side 418/422; bottom +8.
  row(416, 422, 420);
  row(416, 418, 422);
  row(419, 427, 431);
  row(419, 431, 423);
  row(424, 428, 430);
  row(424, 430, 426);
  row(417, 421, 429);
  row(417, 429, 425);
  std::string text;
  char item[32];
  for (const auto& r : rows) {
    std::snprintf(item, sizeof item, "%3d %3d %3d, ", r[0], r[1], r[2]);
    text += item;
  }
  return text;
}

}  // namespace

const std::string& ElbowRR_Triangles() {
  static const std::string text = Build_RR_Triangles();
  return text;
}

T_DuctErubo::T_DuctErubo() {
  W1 = 300;
  H1 = 200;
  W2 = 600;
  H2 = 400;
  // The elbow's openings never lie on a face that reads the box's length.
  L1 = 0;
}

bool T_DuctErubo::ReadSize(const vb::IniFile& sizes) {
  auto read = [&sizes](const char* key, float now) { return static_cast<float>(sizes.GetFloat(kSizes, key, now)); };
  W1 = read("W1", W1);
  H1 = read("H1", H1);
  W2 = read("W2", W2);
  H2 = read("H2", H2);
  R1 = read("R1", R1);
  R2 = read("R2", R2);
  F1 = read("F1", F1);
  F2 = read("F2", F2);
  C1 = read("C1", C1);
  C2 = read("C2", C2);
  S1 = read("S1", S1);
  S2 = read("S2", S2);
  TopRaise = read("天板UP（1）", TopRaise);
  BottomRaise = read("地板UP（1）", BottomRaise);
  JointWidth1 = read("FGｼﾛ_W1", JointWidth1);
  JointWidth2 = read("FGｼﾛ_W2", JointWidth2);
  JointMethod1 = static_cast<int32_t>(std::trunc(sizes.GetFloat(kSizes, "1工法ID", JointMethod1)));
  JointMethod2 = static_cast<int32_t>(std::trunc(sizes.GetFloat(kSizes, "2工法ID", JointMethod2)));
  Orientation = sizes.GetInt(kSizes, "向きID", 1);
  ShapeID = sizes.GetInt(kSizes, "形状名ID", ShapeID);
  // A stub is never shorter than its flange margin.
  if (JointWidth1 > S1) S1 = JointWidth1;
  if (JointWidth2 > S2) S2 = JointWidth2;

  Log_Id("形状名ID = %2d", ShapeID);
  const struct {
    const char* format;
    float value;
  } sized[] = {{"W1 = %4.0f", W1}, {"H1 = %4.0f", H1}, {"W2 = %4.0f", W2}, {"H2 = %4.0f", H2},
               {"R1 = %4.0f", R1}, {"R2 = %4.0f", R2}, {"F1 = %4.0f", F1}, {"F2 = %4.0f", F2},
               {"C1 = %4.0f", C1}, {"C2 = %4.0f", C2}, {"TUP1 = %4.0f", TopRaise}, {"CUP1 = %4.0f", BottomRaise}};
  for (const auto& l : sized) Log_Line(l.format, l.value);
  Log_Id("Joint1ID = %2d", JointMethod1);
  Log_Id("Joint2ID = %2d", JointMethod2);
  Log_Id("向きID = %2d", Orientation);

  ApertureW = W1;
  ApertureL = L1;
  ApertureH = H1;
  FaceOffsetA.fill(0);
  FaceOffsetB.fill(0);
  if (JointMethod2 == 13) {
    // End 2 is open to openings: its face is measured from leg 2's inner wall and the top's rise.
    if (Orientation != 0) {
      FaceOffsetA[3] = -F2;
      FaceOffsetB[3] = TopRaise;
    } else {
      ApertureW = W1 + F1;
      FaceOffsetA[4] = -F2;
      FaceOffsetB[4] = TopRaise;
    }
  }
  const bool openings = ReadApertures(sizes);
  Part_Log(openings ? "開口あり" : "開口なし");
  return openings;
}

Elbow_Builder T_DuctErubo::Builder() const {
  const bool inner_arc = R1 != 0.0f, outer_arc = R2 != 0.0f;
  switch (ShapeID) {
    case 3:
      if (!inner_arc) return outer_arc ? Elbow_Builder::CR : Elbow_Builder::CC;
      return outer_arc ? Elbow_Builder::RR : Elbow_Builder::RC;
    case 4: return outer_arc ? Elbow_Builder::TR : Elbow_Builder::TC;
    case 5: return inner_arc ? Elbow_Builder::RT : Elbow_Builder::CT;
    case 6: return Elbow_Builder::TT;
    default: return Elbow_Builder::None;
  }
}

void T_DuctErubo::BuildMesh() {
  switch (Builder()) {
    case Elbow_Builder::RR: BuildElbowRR(); break;
    default: break;
  }
}

void T_DuctErubo::StartElbow() {
  Body();
  XScale = Orientation != 0 ? 1.0f : -1.0f;
  Points.ResetPoints(XScale);
}

void T_DuctErubo::CorrectRadii(float e1, float e2) {
  // The arcs start where the stubs end: the shorter inner wall between a stub and the inner corner
  // decides how much both radii lose.
  const float c1 = F1 - e2, c2 = F2 - e1;
  const float f = c1 <= c2 ? c1 : c2;
  const float g = c1 <= c2 ? e2 : e1;
  InnerRadius = R1 >= f ? R1 - g : R1;
  OuterRadius = R2 >= f ? R2 - g : R2;
}

void T_DuctErubo::AddElbowEndStubs(float z) {
  const float e1 = JointWidth1, e2 = JointWidth2;
  for (const float level : {0.0f, H1}) {
    Points.AddPoints(2, F1, 0, level);
    Points.AddPoints(2, F1, e1, level);
    Points.AddPoints(2, F1 + W1, 0, level);
    Points.AddPoints(2, F1 + W1, e1, level);
  }
  for (const float level : {z, z + H2}) {
    Points.AddPoints(2, 0, F2, level);
    Points.AddPoints(2, 0, F2 + W2, level);
    Points.AddPoints(2, e2, F2, level);
    Points.AddPoints(2, e2, F2 + W2, level);
  }
}

void T_DuctErubo::BuildElbowRR() {
  StartElbow();
  const float e1 = JointWidth1, e2 = JointWidth2;
  CorrectRadii(e1, e2);
  const float r1 = InnerRadius, r2 = OuterRadius;
  const float icx = F1 - r1, icy = F2 - r1;
  const float ocx = F1 + W1 - r2, ocy = F2 + W2 - r2;
  const struct {
    float z, rise;
  } levels[] = {{0, TopRaise}, {H1, BottomRaise}};
  for (const auto& level : levels) {
    int32_t from = Points.PointCount();
    Points.AddPoints(12, F1, e1, level.z);
    Points.AddArc(icx, icy, r1, 0, 90);
    Points.AddPoints(12, e2, F2, level.z);
    // Each path climbs with the distance walked, by the whole rise at end 2.
    for (int32_t path = 0; path < 2; ++path) {
      if (path == 1) {
        from = Points.PointCount();
        Points.AddPoints(2, F1 + W1, e1, level.z);
        Points.AddArc45(ocx, ocy, r2, 0, 90);
        Points.AddPoints(2, e2, F2 + W2, level.z);
      }
      const int32_t to = Points.PointCount();
      const float total = Points.PathLength(from, to - 1);
      if (level.rise != 0) Points.RaiseAlongPath(from, to, total, level.rise);
    }
  }
  AddElbowEndStubs(TopRaise);

  scene3d::MeshData& data = Body();
  data.SetPointsText(Points.PointsText(0, Points.PointCount()));
  data.SetTrianglesText(ElbowRR_Triangles());
  FinishElbowMesh(data.GetBoundingBox().Centre() * -10.0f);
}

void T_DuctErubo::FinishElbowMesh(const scene3d::Vec3& offset) {
  scene3d::MeshData& data = Body();
  PartOffset = offset;
  MeshObject->Position = offset;
  if (Orientation == 0) {
    // Mirroring turned every triangle inside out: turn them back before the normals are worked out.
    Points.SetMeshData(&data);
    Points.FlipWinding();
  }
  data.CalcFaceNormals();
  ResetJoints();
  float x1 = F1;
  JointXShift = 0;
  if (Orientation == 0) {
    x1 = -(F1 + W1);
    JointXShift = -(F1 + W1);
  }
  AddJoint(JointMethod1, {x1, 0, 0}, 270, JointWidth1, W1, H1);
  AddJoint(JointMethod2, {0, F2, TopRaise}, 180, JointWidth2, W2, H2);
  if (TopRaise == 0) FaceFlags[1] = 1;
  if (BottomRaise == 0) FaceFlags[2] = 1;
  if (JointMethod2 == 13) FaceFlags[Orientation != 0 ? 3 : 4] = 1;
  BuildApertures();
}

}  // namespace glimmark
