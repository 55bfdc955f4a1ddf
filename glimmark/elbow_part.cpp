#include "glimmark/elbow_part.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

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
  ReadRisesAndJoints(sizes, TopRaise, BottomRaise, JointWidth1, JointWidth2);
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
    case Elbow_Builder::CR: BuildElbowCR(); break;
    case Elbow_Builder::CC: BuildElbowCC(); break;
    case Elbow_Builder::RC: BuildElbowRC(); break;
    case Elbow_Builder::TC: BuildElbowTC(); break;
    case Elbow_Builder::TR: BuildElbowTR(); break;
    case Elbow_Builder::CT: BuildElbowCT(); break;
    case Elbow_Builder::RT: BuildElbowRT(); break;
    case Elbow_Builder::TT: BuildElbowTT(); break;
    case Elbow_Builder::None: break;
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
  // The elbows whose plates cannot rise keep their end-2 stub level: the joint sits on it.
  const Elbow_Builder b = Builder();
  const float stub2_top = b == Elbow_Builder::RT || b == Elbow_Builder::TT ? 0.0f : TopRaise;
  AddJoint(JointMethod2, {0, F2, stub2_top}, 180, JointWidth2, W2, H2);
  if (TopRaise == 0) FaceFlags[1] = 1;
  if (BottomRaise == 0) FaceFlags[2] = 1;
  if (JointMethod2 == 13) FaceFlags[Orientation != 0 ? 3 : 4] = 1;
  BuildApertures();
}

// ---- The scheme builders ----------------------------------------------------------------------------

// One station of a path: a plan position with its copies. A Stub2 station starts the end-2 stub on its
// own level and is not joined to the station before it by a wall; a Mouth2 station lies on that level
// too. Arc stations lie on the inner (1) or outer (2) arc at 5 (k - 1) degrees.
struct T_DuctErubo::Scheme {
  enum Kind : uint8_t { Mouth1, Body, Stub2, Mouth2 };
  struct Station {
    float x, y;
    int32_t copies;
    Kind kind;
    int32_t arc = 0, k = 0;
  };
  struct Ref {
    int32_t side;  // 0 inner, 1 outer
    int32_t station;
  };
  using Triangle = std::array<Ref, 3>;
  // Inner and outer path of the top (0) and the bottom (1) level; the bottom repeats the top's stations
  // with its own copies where its fan differs.
  std::array<std::array<std::vector<Station>, 2>, 2> paths;
  std::array<std::vector<Triangle>, 2> body;
  // The station that starts the end-2 stub face, per side.
  std::array<int32_t, 2> stub2{};
  bool rises = false;
  // z of the end-2 stub per level and side.
  std::array<std::array<float, 2>, 2> stub2_z{};
};


void T_DuctErubo::BuildFromScheme(const Scheme& sc) {
  using S = Scheme;
  const float base[2] = {0, H1};
  const float rise[2] = {TopRaise, BottomRaise};
  const float icx = F1 - InnerRadius, icy = F2 - InnerRadius;
  const float ocx = F1 + W1 - OuterRadius, ocy = F2 + W2 - OuterRadius;
  // First point of each station, per level and side.
  std::array<std::array<std::vector<int32_t>, 2>, 2> first;
  for (int32_t lv = 0; lv < 2; ++lv) {
    for (int32_t side = 0; side < 2; ++side) {
      const auto& path = sc.paths[lv][side];
      auto& at = first[lv][side];
      int32_t body_from = -1, stub_from = -1;
      for (const S::Station& st : path) {
        at.push_back(Points.PointCount());
        const bool on_stub = st.kind == S::Stub2 || st.kind == S::Mouth2;
        if (st.kind == S::Body && body_from < 0) body_from = Points.PointCount();
        if (on_stub && stub_from < 0) stub_from = Points.PointCount();
        const float z = on_stub ? sc.stub2_z[lv][side] : base[lv];
        if (st.arc == 0) {
          Points.AddPoints(st.copies, st.x, st.y, z);
        } else {
          Points.CurrentZ = z;
          const float a = 5.0f * static_cast<float>(st.k - 1);
          if (st.arc == 1)
            Points.AddArcStepped(st.copies, icx, icy, InnerRadius, a, a, 5);
          else
            Points.AddArcStepped(st.copies, ocx, ocy, OuterRadius, a, a, 5);
        }
      }
      // The body climbs with the distance walked and meets the stub's level at its end.
      if (sc.rises && rise[lv] != 0 && body_from >= 0 && stub_from > body_from) {
        const float total = Points.PathLength(body_from, stub_from);
        Points.RaiseAlongPath(body_from, stub_from, total, rise[lv]);
      }
    }
  }

  // Copies are handed out in the order the faces take them: every face its own, and where a position
  // has fewer copies than uses, the triangles of one plate share theirs.
  struct Pool {
    int32_t next = 0, extra = 0;
    std::vector<std::pair<int32_t, int32_t>> faces;  // face, copy last given
  };
  std::array<std::array<std::vector<Pool>, 2>, 2> pools;
  std::string text;
  struct Use {
    int32_t lv, side, station, face;
  };
  std::vector<std::array<Use, 3>> triangles;
  auto plate_triangle = [&](int32_t lv, const S::Triangle& t, bool orient) {
    std::array<Use, 3> u{};
    for (int32_t c = 0; c < 3; ++c) u[c] = {lv, t[c].side, t[c].station, lv};
    if (orient) {
      // Out of the duct: -z on the top plate, +z on the bottom one (in the plan, before mirroring).
      auto pos = [&](const Use& x) { return sc.paths[lv][x.side][static_cast<std::size_t>(x.station)]; };
      auto xy = [&](const Use& x) -> std::array<double, 2> {
        const S::Station& st = pos(x);
        if (st.arc == 0) return {st.x, st.y};
        const double a = 5.0 * (st.k - 1) * 3.14159265358979323846 / 180;
        return st.arc == 1 ? std::array<double, 2>{icx + InnerRadius * std::cos(a), icy + InnerRadius * std::sin(a)}
                           : std::array<double, 2>{ocx + OuterRadius * std::cos(a), ocy + OuterRadius * std::sin(a)};
      };
      const auto a = xy(u[0]), b = xy(u[1]), c = xy(u[2]);
      const double cross = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
      if ((lv == 0 && cross > 0) || (lv == 1 && cross < 0)) std::swap(u[1], u[2]);
    }
    triangles.push_back(u);
  };
  const std::array<int32_t, 2> last{static_cast<int32_t>(sc.paths[0][0].size()) - 1,
                                    static_cast<int32_t>(sc.paths[0][1].size()) - 1};
  for (int32_t lv = 0; lv < 2; ++lv) {
    // The end-1 stub face, the body, the end-2 stub face; the bottom plate wound the other way.
    S::Triangle q1a{{{0, 0}, {1, 1}, {1, 0}}}, q1b{{{0, 0}, {0, 1}, {1, 1}}};
    S::Triangle q2a{{{0, last[0]}, {1, sc.stub2[1]}, {0, sc.stub2[0]}}}, q2b{{{0, last[0]}, {1, last[1]}, {1, sc.stub2[1]}}};
    auto fixed = [&](S::Triangle t) {
      if (lv == 1) std::swap(t[1], t[2]);
      plate_triangle(lv, t, false);
    };
    fixed(q1a);
    fixed(q1b);
    for (const S::Triangle& t : sc.body[lv]) plate_triangle(lv, t, true);
    fixed(q2a);
    fixed(q2b);
  }
  // The walls: every quad a face of its own (the plates are faces 0 and 1).
  int32_t face_id = 2;
  for (int32_t side = 0; side < 2; ++side) {
    const auto& path = sc.paths[0][side];
    for (int32_t i = 0; i + 1 < static_cast<int32_t>(path.size()); ++i) {
      if (path[static_cast<std::size_t>(i) + 1].kind == S::Stub2) continue;
      const Use at{0, side, i, face_id}, bt{0, side, i + 1, face_id}, ab{1, side, i, face_id}, bb{1, side, i + 1, face_id};
      ++face_id;
      if (side == 0) {
        triangles.push_back({at, ab, bb});
        triangles.push_back({bb, bt, at});
      } else {
        triangles.push_back({at, bt, bb});
        triangles.push_back({bb, ab, at});
      }
    }
  }
  // Count the faces using each station, so that each face keeps one copy of its own; the copies beyond
  // those go to the further triangles of a plate as long as they last.
  for (int32_t lv = 0; lv < 2; ++lv)
    for (int32_t side = 0; side < 2; ++side) pools[lv][side].resize(sc.paths[lv][side].size());
  std::vector<std::vector<std::vector<std::vector<int32_t>>>> seen(2, std::vector<std::vector<std::vector<int32_t>>>(2));
  for (int32_t lv = 0; lv < 2; ++lv)
    for (int32_t side = 0; side < 2; ++side) seen[lv][side].resize(sc.paths[lv][side].size());
  for (const auto& t : triangles)
    for (const Use& u : t) {
      auto& f = seen[u.lv][u.side][static_cast<std::size_t>(u.station)];
      if (f.empty() || f.back() != u.face) f.push_back(u.face);
    }
  for (int32_t lv = 0; lv < 2; ++lv)
    for (int32_t side = 0; side < 2; ++side)
      for (std::size_t i = 0; i < pools[lv][side].size(); ++i) {
        std::vector<int32_t> distinct;
        for (int32_t f : seen[lv][side][i])
          if (std::find(distinct.begin(), distinct.end(), f) == distinct.end()) distinct.push_back(f);
        pools[lv][side][i].extra = sc.paths[lv][side][i].copies - static_cast<int32_t>(distinct.size());
      }
  // A quad's two triangles share their corners' copies; so do the corners of one stub face.
  std::vector<std::array<int32_t, 3>> indices;
  std::vector<std::pair<std::array<int32_t, 4>, int32_t>> given;  // (lv, side, station, group) -> index
  auto copy_of = [&](const Use& u, int32_t group) {
    for (const auto& g : given)
      if (g.first == std::array<int32_t, 4>{u.lv, u.side, u.station, group}) return g.second;
    Pool& p = pools[u.lv][u.side][static_cast<std::size_t>(u.station)];
    int32_t copy = -1;
    for (auto& f : p.faces)
      if (f.first == u.face) copy = f.second;
    if (copy < 0 || p.extra > 0) {
      if (copy >= 0) --p.extra;
      copy = p.next++;
      bool known = false;
      for (auto& f : p.faces)
        if (f.first == u.face) f.second = copy, known = true;
      if (!known) p.faces.push_back({u.face, copy});
    }
    const int32_t index = first[u.lv][u.side][static_cast<std::size_t>(u.station)] + copy;
    given.push_back({{u.lv, u.side, u.station, group}, index});
    return index;
  };
  // Groups: the two stub faces of each plate and every wall quad share copies between their triangles.
  const int32_t plate_rows = static_cast<int32_t>(sc.body[0].size()) + 4;
  for (std::size_t t = 0; t < triangles.size(); ++t) {
    const auto row = static_cast<int32_t>(t);
    int32_t group;
    const int32_t lv_row = row < plate_rows ? row : row - plate_rows;
    const bool plate = row < plate_rows + static_cast<int32_t>(sc.body[1].size()) + 4;
    if (plate) {
      const int32_t n = row < plate_rows ? plate_rows : static_cast<int32_t>(sc.body[1].size()) + 4;
      const int32_t lv = row < plate_rows ? 0 : 1;
      if (lv_row < 2) group = 1000 * lv + 1;
      else if (lv_row >= n - 2) group = 1000 * lv + 2;
      else group = 1000 * lv + 10 + lv_row;
    } else {
      group = 100000 + (row - plate_rows - static_cast<int32_t>(sc.body[1].size()) - 4) / 2;
    }
    std::array<int32_t, 3> ix{};
    for (int32_t c = 0; c < 3; ++c) ix[c] = copy_of(triangles[t][c], group);
    indices.push_back(ix);
  }
  char item[48];
  for (const auto& ix : indices) {
    std::snprintf(item, sizeof item, "%d %d %d, ", ix[0], ix[1], ix[2]);
    text += item;
  }
  scene3d::MeshData& data = Body();
  data.SetPointsText(Points.PointsText(0, Points.PointCount()));
  data.SetTrianglesText(text);
  FinishElbowMesh(data.GetBoundingBox().Centre() * -10.0f);
}

// The plan positions every scheme builder uses, for stub lengths e1 and e2.
struct Elbow_Plan {
  using S = T_DuctErubo::Scheme;
  float F1, F2, W1, W2, C1, C2, e1, e2;
  S::Station m1i(int32_t n = 2) const { return {F1, 0, n, S::Mouth1}; }
  S::Station m1o(int32_t n = 2) const { return {F1 + W1, 0, n, S::Mouth1}; }
  S::Station A(int32_t n) const { return {F1, e1, n, S::Body}; }
  S::Station Ao(int32_t n) const { return {F1 + W1, e1, n, S::Body}; }
  S::Station K(int32_t n) const { return {F1, F2, n, S::Body}; }
  S::Station Ko(int32_t n) const { return {F1 + W1, F2 + W2, n, S::Body}; }
  S::Station B(int32_t n, S::Kind k = S::Body) const { return {e2, F2, n, k}; }
  S::Station Bo(int32_t n, S::Kind k = S::Body) const { return {e2, F2 + W2, n, k}; }
  S::Station P(int32_t n) const { return {F1 + W1, F2 + W2 - C1, n, S::Body}; }
  S::Station Q(int32_t n) const { return {F1 + W1 - C2, F2 + W2, n, S::Body}; }
  S::Station m2i() const { return {0, F2, 2, S::Mouth2}; }
  S::Station m2o() const { return {0, F2 + W2, 2, S::Mouth2}; }
  // The 19 arc positions I1..I19 (side 1) or O1..O19 (side 2), `ends` copies at the first and last.
  static void Arc(std::vector<S::Station>& path, int32_t arc, int32_t first, int32_t middle, int32_t last) {
    for (int32_t k = 1; k <= 19; ++k) path.push_back({0, 0, k == 1 ? first : k == 19 ? last : middle, S::Body, arc, k});
  }
};

namespace {

using S = T_DuctErubo::Scheme;
// A station of a path by its place in it.
S::Ref In(int32_t i) { return {0, i}; }
S::Ref Out(int32_t i) { return {1, i}; }
// A fan about `c` over the stations in turn.
void Fan(std::vector<S::Triangle>& t, S::Ref c, const std::vector<S::Ref>& over) {
  for (std::size_t i = 0; i + 1 < over.size(); ++i) t.push_back({c, over[i], over[i + 1]});
}
std::vector<S::Ref> Run(int32_t side, int32_t from, int32_t to) {
  std::vector<S::Ref> r;
  for (int32_t i = from; i <= to; ++i) r.push_back({side, i});
  return r;
}
std::vector<S::Ref> Join(std::vector<S::Ref> a, const std::vector<S::Ref>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

void T_DuctErubo::BuildElbowCR() {
  StartElbow();
  const float e1 = JointWidth1, e2 = JointWidth2;
  CorrectRadii(e1, e2);
  const Elbow_Plan p{F1, F2, W1, W2, C1, C2, e1, e2};
  Scheme sc;
  auto& in = sc.paths[0][0];
  auto& out = sc.paths[0][1];
  in = {p.m1i(), p.A(4), p.K(24), p.B(2), p.B(2, S::Stub2), p.m2i()};
  out = {p.m1o(), p.Ao(5)};
  Elbow_Plan::Arc(out, 2, 4, 4, 4);
  out.insert(out.end(), {p.Bo(3), p.Bo(2, S::Stub2), p.m2o()});
  sc.paths[1] = sc.paths[0];
  // Fan about K over A, A', O1..O19, B', B.
  Fan(sc.body[0], In(2), Join(Join({In(1)}, Run(1, 1, 21)), {In(3)}));
  sc.body[1] = sc.body[0];
  sc.stub2 = {4, 22};
  sc.rises = true;
  sc.stub2_z = {{{TopRaise, TopRaise}, {H1 + BottomRaise, H1 + BottomRaise}}};
  BuildFromScheme(sc);
}

void T_DuctErubo::BuildElbowCC() {
  StartElbow();
  const float e1 = JointWidth1, e2 = JointWidth2;
  const Elbow_Plan p{F1, F2, W1, W2, C1, C2, e1, e2};
  Scheme sc;
  sc.paths[0][0] = {p.m1i(), p.A(4), p.K(6), p.B(2), p.B(2, S::Stub2), p.m2i()};
  sc.paths[0][1] = {p.m1o(), p.Ao(5), p.Ko(4), p.Bo(3), p.Bo(2, S::Stub2), p.m2o()};
  sc.paths[1] = sc.paths[0];
  Fan(sc.body[0], In(2), {In(1), Out(1), Out(2), Out(3), In(3)});
  sc.body[1] = sc.body[0];
  sc.stub2 = {4, 4};
  sc.rises = true;
  sc.stub2_z = {{{TopRaise, TopRaise}, {H1 + BottomRaise, H2 + TopRaise}}};
  BuildFromScheme(sc);
}

void T_DuctErubo::BuildElbowRC() {
  StartElbow();
  const float e1 = JointWidth1, e2 = JointWidth2;
  CorrectRadii(e1, e2);
  const Elbow_Plan p{F1, F2, W1, W2, C1, C2, e1, e2};
  Scheme sc;
  auto& in = sc.paths[0][0];
  in = {p.m1i(), p.A(4)};
  Elbow_Plan::Arc(in, 1, 5, 4, 5);
  in.insert(in.end(), {p.B(2), p.B(2, S::Stub2), p.m2i()});
  sc.paths[0][1] = {p.m1o(), p.Ao(5), p.Ko(5), p.Bo(3), p.Bo(2, S::Stub2), p.m2o()};
  sc.paths[1] = sc.paths[0];
  auto& t = sc.body[0];
  t.push_back({In(1), In(2), Out(1)});
  Fan(t, Out(2), Join(Join({Out(1)}, Run(0, 2, 20)), {Out(3)}));
  t.push_back({In(20), In(21), Out(3)});
  sc.body[1] = t;
  sc.stub2 = {22, 4};
  sc.stub2_z = {{{0, 0}, {H1, H1}}};
  BuildFromScheme(sc);
}

void T_DuctErubo::BuildElbowTC() {
  StartElbow();
  const Elbow_Plan p{F1, F2, W1, W2, C1, C2, S1, S2};
  Scheme sc;
  sc.paths[0][0] = {p.m1i(), p.A(5), p.B(5), p.m2i()};
  sc.paths[0][1] = {p.m1o(), p.Ao(4), p.Ko(5), p.Bo(4), p.m2o()};
  sc.paths[1] = sc.paths[0];
  Fan(sc.body[0], In(1), {Out(1), Out(2), In(2)});
  sc.body[0].push_back({In(2), Out(3), Out(2)});
  sc.body[1] = sc.body[0];
  sc.stub2 = {2, 3};
  sc.stub2_z = {{{0, 0}, {H1, H1}}};
  BuildFromScheme(sc);
}

void T_DuctErubo::BuildElbowTR() {
  StartElbow();
  const float e1 = S1, e2 = S2;
  CorrectRadii(e1, e2);
  const Elbow_Plan p{F1, F2, W1, W2, C1, C2, e1, e2};
  Scheme sc;
  // Each plate fans about A or about B by the sign of its own rise; its copies follow its fan.
  const bool fan_a[2] = {TopRaise > 0, !(BottomRaise > 0)};
  for (int32_t lv = 0; lv < 2; ++lv) {
    auto& in = sc.paths[lv][0];
    auto& out = sc.paths[lv][1];
    auto& t = sc.body[lv];
    if (fan_a[lv]) {
      in = {p.m1i(), p.A(24), p.B(2), p.B(2, S::Stub2), p.m2i()};
      out = {p.m1o(), p.Ao(4)};
      Elbow_Plan::Arc(out, 2, 4, 4, 4);
      out.insert(out.end(), {p.Bo(3), p.Bo(2, S::Stub2), p.m2o()});
      Fan(t, In(1), Join(Run(1, 1, 21), {In(2)}));
    } else {
      in = {p.m1i(), p.A(4), p.B(22), p.B(2, S::Stub2), p.m2i()};
      out = {p.m1o(), p.Ao(5)};
      Elbow_Plan::Arc(out, 2, 4, 4, 4);
      out.insert(out.end(), {p.Bo(2), p.Bo(2, S::Stub2), p.m2o()});
      t.push_back({In(1), In(2), Out(1)});
      Fan(t, In(2), Run(1, 1, 21));
    }
  }
  sc.stub2 = {3, 22};
  sc.rises = true;
  sc.stub2_z = {{{TopRaise, TopRaise}, {H2 + TopRaise, H2 + TopRaise}}};
  BuildFromScheme(sc);
}

void T_DuctErubo::BuildElbowCT() {
  StartElbow();
  const Elbow_Plan p{F1, F2, W1, W2, C1, C2, JointWidth1, JointWidth2};
  Scheme sc;
  sc.paths[0][0] = {p.m1i(), p.A(5), p.K(5), p.B(5), p.m2i()};
  sc.paths[0][1] = {p.m1o(), p.Ao(4), p.P(5), p.Q(5), p.Bo(4), p.m2o()};
  sc.paths[1] = sc.paths[0];
  auto& t = sc.body[0];
  Fan(t, In(1), {Out(1), Out(2), In(2)});
  Fan(t, In(2), {Out(2), Out(3), In(3)});
  t.push_back({In(3), Out(4), Out(3)});
  sc.body[1] = t;
  sc.stub2 = {3, 4};
  sc.stub2_z = {{{0, 0}, {H1, H1}}};
  BuildFromScheme(sc);
}

void T_DuctErubo::BuildElbowRT() {
  StartElbow();
  const float e1 = S1, e2 = S2;
  CorrectRadii(e1, e2);
  const Elbow_Plan p{F1, F2, W1, W2, C1, C2, e1, e2};
  Scheme sc;
  auto& in = sc.paths[0][0];
  in = {p.m1i(), p.A(4)};
  // The arc's first and last positions carry one copy more than their faces take.
  Elbow_Plan::Arc(in, 1, 6, 4, 7);
  in.insert(in.end(), {p.B(2), p.B(2, S::Stub2), p.m2i()});
  sc.paths[0][1] = {p.m1o(), p.Ao(5), p.P(5), p.Q(4), p.Bo(5), p.m2o()};
  sc.paths[1] = sc.paths[0];
  auto& t = sc.body[0];
  t.push_back({In(1), In(2), Out(1)});
  Fan(t, Out(2), Join({Out(1)}, Run(0, 2, 20)));
  Fan(t, In(20), {Out(2), Out(3), Out(4), In(21)});
  sc.body[1] = t;
  sc.stub2 = {22, 4};
  sc.stub2_z = {{{0, 0}, {H1, H1}}};
  BuildFromScheme(sc);
}

void T_DuctErubo::BuildElbowTT() {
  StartElbow();
  const Elbow_Plan p{F1, F2, W1, W2, C1, C2, JointWidth1, JointWidth2};
  Scheme sc;
  sc.paths[0][0] = {p.m1i(), p.A(5), p.B(4), p.B(2, S::Stub2), p.m2i()};
  sc.paths[0][1] = {p.m1o(), p.Ao(4), p.P(5), p.Q(4), p.Bo(4), p.m2o()};
  sc.paths[1] = sc.paths[0];
  auto& t = sc.body[0];
  Fan(t, In(1), {Out(1), Out(2), In(2)});
  Fan(t, In(2), {Out(2), Out(3), Out(4)});
  sc.body[1] = t;
  sc.stub2 = {3, 4};
  sc.stub2_z = {{{0, 0}, {H1, H1}}};
  BuildFromScheme(sc);
}

}  // namespace glimmark
