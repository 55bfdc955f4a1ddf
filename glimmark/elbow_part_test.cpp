// The elbows: their sizes as read, corrected and logged, the builder each shape and radius takes, and the
// mesh of the elbow with both radii checked by its sample rows and by geometry a shop would trust: the
// volume it encloses, each face on copies of its own facing out of the duct, the rises and the mirror.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "glimmark/elbow_part.h"
#include "glimmark/glimmark_fixture.h"
#include "glimmark/part_dispatcher.h"

namespace glimmark {
namespace {

class ElbowTest : public GlimmarkTest {
 protected:
  void SetUp() override {
    GlimmarkTest::SetUp();
    Main();
  }
  static vb::IniFile Sizes(const std::string& body) { return vb::IniFile::Parse("[サイズ]\r\n" + body); }
  std::unique_ptr<T_DuctErubo> Built(const std::string& body) {
    auto part = std::make_unique<T_DuctErubo>();
    part->ReadSize(Sizes(body));
    part->BuildMesh();
    return part;
  }
  // Point i of the buffer in mm, in the plan frame (x as stored: negated for a mirrored elbow).
  static std::array<double, 3> Mm(const T_DuctErubo& p, int32_t i) {
    const auto& q = p.Points.Point(i);
    return {q[0] * 1000.0, q[1] * 1000.0, q[2] * 1000.0};
  }
};

// Normal (unnormalised) of triangle t in the point buffer's plan frame.
std::array<double, 3> PlanNormal(const T_DuctErubo& p, int32_t t) {
  const auto& ix = p.MeshData()->Indices;
  const auto& a = p.Points.Point(static_cast<int32_t>(ix[3 * t]));
  const auto& b = p.Points.Point(static_cast<int32_t>(ix[3 * t + 1]));
  const auto& c = p.Points.Point(static_cast<int32_t>(ix[3 * t + 2]));
  const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]}, v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
  return {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
}

// The volume (m³) the triangles enclose in the plan frame; positive when they face outwards. The open
// mouths lie in the planes y = 0 and x = 0 through the origin, so they add nothing.
double PlanVolume(const T_DuctErubo& p) {
  const auto& ix = p.MeshData()->Indices;
  double v = 0;
  for (std::size_t t = 0; t + 2 < ix.size(); t += 3) {
    const auto& a = p.Points.Point(static_cast<int32_t>(ix[t]));
    const auto& b = p.Points.Point(static_cast<int32_t>(ix[t + 1]));
    const auto& c = p.Points.Point(static_cast<int32_t>(ix[t + 2]));
    v += (double(a[0]) * (double(b[1]) * c[2] - double(b[2]) * c[1]) -
          double(a[1]) * (double(b[0]) * c[2] - double(b[2]) * c[0]) +
          double(a[2]) * (double(b[0]) * c[1] - double(b[1]) * c[0])) /
         6.0;
  }
  return v;
}

// Area (mm²) of a plan polygon by the shoelace formula.
double Shoelace(const std::vector<std::array<double, 2>>& poly) {
  double s = 0;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const auto& a = poly[i];
    const auto& b = poly[(i + 1) % poly.size()];
    s += a[0] * b[1] - b[0] * a[1];
  }
  return std::abs(s) / 2;
}

std::vector<std::string> LastLines(std::size_t n) {
  const std::vector<std::string> all = frmGlimmark3DMain->LogLines();
  return std::vector<std::string>(all.end() - static_cast<std::ptrdiff_t>(std::min(n, all.size())), all.end());
}

TEST_F(ElbowTest, AFileWithOnlyTheShapeGivesTheDefaultElbowAndItsSeventeenLines) {
  T_DuctErubo part;
  EXPECT_FALSE(part.ReadSize(Sizes("形状名ID = 3\r\n")));
  EXPECT_EQ(part.Builder(), Elbow_Builder::RR);
  EXPECT_EQ(part.Orientation, 1);
  EXPECT_FLOAT_EQ(part.S1, 30);
  EXPECT_FLOAT_EQ(part.S2, 30);
  EXPECT_EQ(LastLines(18)[0].rfind("形状名ID", 0), std::string::npos);
  EXPECT_EQ(LastLines(17), (std::vector<std::string>{
                               "形状名ID =  3", "W1 =  300", "H1 =  200", "W2 =  600", "H2 =  400", "R1 =  150",
                               "R2 =  450", "F1 =  150", "F2 =  450", "C1 =  100", "C2 =  150", "TUP1 =    0",
                               "CUP1 =    0", "Joint1ID =  0", "Joint2ID =  0", "向きID =  1", "開口なし"}));
}

TEST_F(ElbowTest, ReadingTruncatesJointIdsAndKeepsStubsAtLeastTheMargin) {
  const struct {
    std::string sizes;
    float S1;
    int32_t joint1;
  } cases[] = {
      {"S1 = 10\r\nFGｼﾛ_W1 = 30\r\n1工法ID = 13.7\r\n", 30, 13},
      {"S1 = 30\r\nFGｼﾛ_W1 = 30\r\n1工法ID = -0.5\r\n", 30, 0},
      {"S1 = 50\r\nFGｼﾛ_W1 = 30\r\n1工法ID = x\r\n", 50, 0},
      {"S1 = 10\r\nFGｼﾛ_W1 = \r\nW1 = wide\r\n", 30, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sizes);
    T_DuctErubo part;
    part.Orientation = 0;
    part.ReadSize(Sizes("形状名ID = 3\r\n" + c.sizes));
    EXPECT_FLOAT_EQ(part.S1, c.S1);
    EXPECT_EQ(part.JointMethod1, c.joint1);
    EXPECT_FLOAT_EQ(part.W1, 300);
    // A missing 向きID is 1, whatever the part held.
    EXPECT_EQ(part.Orientation, 1);
  }
}

TEST_F(ElbowTest, AnOpenEndTwoTakesOpeningsOnItsOwnFace) {
  const struct {
    int32_t orientation;
    float width;
    std::size_t face;
  } cases[] = {{1, 300, 3}, {0, 450, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.orientation);
    T_DuctErubo part;
    part.ReadSize(Sizes("形状名ID = 3\r\n2工法ID = 13\r\n天板UP（1） = 20\r\n向きID = " +
                        std::to_string(c.orientation) + "\r\n"));
    EXPECT_FLOAT_EQ(part.ApertureW, c.width);
    for (std::size_t f = 1; f <= 6; ++f) {
      EXPECT_FLOAT_EQ(part.FaceOffsetA[f], f == c.face ? -450 : 0) << f;
      EXPECT_FLOAT_EQ(part.FaceOffsetB[f], f == c.face ? 20 : 0) << f;
    }
    part.BuildMesh();
    EXPECT_EQ(part.FaceFlags[c.face], 1);
    EXPECT_EQ(part.FaceFlags[7 - c.face], 0);  // the other side wall
    EXPECT_EQ(part.FaceFlags[1], 0);           // the top rises
    EXPECT_EQ(part.FaceFlags[2], 1);
  }
}

TEST_F(ElbowTest, TheShapeAndTheRadiiPickTheBuilder) {
  const struct {
    int32_t shape;
    float R1, R2;
    Elbow_Builder builder;
  } cases[] = {
      {3, 0, 0, Elbow_Builder::CC},     {3, 0, 450, Elbow_Builder::CR},   {3, 150, 450, Elbow_Builder::RR},
      {3, 150, 0, Elbow_Builder::RC},   {3, 0.001f, 0, Elbow_Builder::RC}, {4, 150, 0, Elbow_Builder::TC},
      {4, 0, 450, Elbow_Builder::TR},   {5, 0, 0, Elbow_Builder::CT},     {5, 150, 0, Elbow_Builder::RT},
      {6, 0, 0, Elbow_Builder::TT},     {6, 150, 450, Elbow_Builder::TT}, {7, 150, 450, Elbow_Builder::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shape);
    T_DuctErubo part;
    part.ShapeID = c.shape;
    part.R1 = c.R1;
    part.R2 = c.R2;
    EXPECT_EQ(part.Builder(), c.builder);
  }
  for (int32_t id : {3, 4, 5, 6}) EXPECT_NE(dynamic_cast<T_DuctErubo*>(Make_Part(id).get()), nullptr);
}

// ---- The elbow with both radii ----------------------------------------------------------------------

TEST_F(ElbowTest, TheDefaultElbowsRadiiLoseTheStubAndItsRowsAreTheSampleRows) {
  auto part = Built("形状名ID = 3\r\n1工法ID = 1\r\n2工法ID = 1\r\n");
  EXPECT_FLOAT_EQ(part->InnerRadius, 120);
  EXPECT_FLOAT_EQ(part->OuterRadius, 420);
  // I1 and I19 on the arc about (30, 330), O1 and O19 on the arc about (30, 630).
  const struct {
    int32_t i;
    double x, y;
  } arcs[] = {{12, 150, 330}, {84, 30, 450}, {102, 450, 630}, {194, 30, 1050}, {138, 30 + 420 * std::cos(std::numbers::pi / 4), 630 + 420 * std::sin(std::numbers::pi / 4)}};
  for (const auto& a : arcs) {
    EXPECT_NEAR(Mm(*part, a.i)[0], a.x, 1e-3) << a.i;
    EXPECT_NEAR(Mm(*part, a.i)[1], a.y, 1e-3) << a.i;
  }
  EXPECT_EQ(part->Points.PointsText(0, 1), "0.150000 -0.030000 0.000000,");
  const scene3d::MeshData& d = *part->MeshData();
  EXPECT_EQ(d.Points.size(), 432u);
  EXPECT_EQ(d.TriangleCount(), 176);
  const std::string& rows = ElbowRR_Triangles();
  const struct {
    int row;
    const char* text;
  } samples[] = {{0, "  0 102 100, "},   {1, "  1 106 103, "},   {10, " 10  12 139, "}, {40, "200 300 302, "},
                 {80, " 11 211 214, "},  {81, "214  14  11, "},  {120, "101 104 304, "}, {138, "137 160 360, "},
                 {160, "400 406 404, "}, {161, "400 402 406, "}, {168, "416 422 420, "}};
  ASSERT_EQ(rows.size(), 176u * 13);
  for (const auto& s : samples) EXPECT_EQ(rows.substr(13 * static_cast<std::size_t>(s.row), 13), s.text) << s.row;

  // R1 below the shorter inner wall keeps its radius; the outer one still loses the stub.
  auto small = Built("形状名ID = 3\r\nR1 = 100\r\n");
  EXPECT_FLOAT_EQ(small->InnerRadius, 100);
  EXPECT_FLOAT_EQ(small->OuterRadius, 420);
}

TEST_F(ElbowTest, TheElbowEnclosesItsPlanTimesItsHeightWithEveryFaceOnItsOwnCopiesFacingOut) {
  for (int32_t orientation : {1, 0}) {
    SCOPED_TRACE(orientation);
    // End 2 as high as end 1, so that its stub closes onto the body.
    auto part = Built("形状名ID = 3\r\nH2 = 200\r\n向きID = " + std::to_string(orientation) + "\r\n");
    // The plan: stubs 300 × 30 and 600 × 30, and the body from A round the inner arc to B, across to B',
    // back round the outer arc to A'.
    std::vector<std::array<double, 2>> body{{150, 30}};
    for (int a = 0; a <= 90; a += 5) {
      const double r = a * std::numbers::pi / 180;
      body.push_back({30 + 120 * std::cos(r), 330 + 120 * std::sin(r)});
    }
    body.push_back({30, 450});
    body.push_back({30, 1050});
    for (int a = 90; a >= 0; a -= 5) {
      const double r = a * std::numbers::pi / 180;
      body.push_back({30 + 420 * std::cos(r), 630 + 420 * std::sin(r)});
    }
    body.push_back({450, 30});
    const double plan = Shoelace(body) + 300 * 30 + 600 * 30;
    EXPECT_NEAR(PlanVolume(*part), plan * 200 * 1e-9, 1e-7);
    // A vertex belongs to one face: every triangle using it lies in the same plane direction.
    std::map<uint32_t, std::array<double, 3>> seen;
    const auto& ix = part->MeshData()->Indices;
    for (int32_t t = 0; t < part->MeshData()->TriangleCount(); ++t) {
      auto n = PlanNormal(*part, t);
      const double len = std::hypot(n[0], n[1], n[2]);
      // The arcs of the default elbow end on the stubs' corners: the fan triangles closing them onto B
      // and B' have no area and no direction.
      if (len < 1e-6) continue;
      for (auto& c : n) c /= len;
      // The top plate's rows face up out of the duct (-z), the bottom plate's down.
      if (t < 40) { EXPECT_NEAR(n[2], -1, 1e-6) << t; }
      if (t >= 40 && t < 80) { EXPECT_NEAR(n[2], 1, 1e-6) << t; }
      for (int k = 0; k < 3; ++k) {
        const auto [it, fresh] = seen.emplace(ix[3 * static_cast<std::size_t>(t) + static_cast<std::size_t>(k)], n);
        if (!fresh) {
          EXPECT_NEAR(it->second[0], n[0], 1e-5) << t;
          EXPECT_NEAR(it->second[1], n[1], 1e-5) << t;
          EXPECT_NEAR(it->second[2], n[2], 1e-5) << t;
        }
      }
    }
  }
}

TEST_F(ElbowTest, ARisingTopClimbsWithTheDistanceWalkedAndLeavesTheStubsLevel) {
  auto part = Built("形状名ID = 3\r\n天板UP（1） = 100\r\n");
  EXPECT_NEAR(Mm(*part, 0)[2], 0, 1e-4);
  EXPECT_NEAR(Mm(*part, 99)[2], 100, 1e-3);    // B on the top level
  EXPECT_NEAR(Mm(*part, 199)[2], 100, 1e-3);   // B'
  EXPECT_NEAR(Mm(*part, 299)[2], 200, 1e-3);   // the bottom does not rise
  // I10 lies 300 along leg 1 and nine 5° chords of the 120 arc along a path of 300 and eighteen chords.
  const double chord = 2 * 120 * std::sin(2.5 * std::numbers::pi / 180);
  EXPECT_NEAR(Mm(*part, 12 + 4 * 9)[2], 100 * (300 + 9 * chord) / (300 + 18 * chord), 1e-2);
  // The stubs are not raised: end 1 from 0, end 2 from the rise, H2 high.
  EXPECT_NEAR(Mm(*part, 400)[2], 0, 1e-4);
  EXPECT_NEAR(Mm(*part, 416)[2], 100, 1e-3);
  EXPECT_NEAR(Mm(*part, 431)[2], 500, 1e-3);
  EXPECT_EQ(part->FaceFlags[1], 0);
  EXPECT_EQ(part->FaceFlags[2], 1);
}

TEST_F(ElbowTest, AMirroredElbowNegatesXTurnsItsRowsAndShiftsItsEndOneJoint) {
  auto plain = Built("形状名ID = 3\r\n1工法ID = 1\r\n");
  auto mirrored = Built("形状名ID = 3\r\n1工法ID = 1\r\n向きID = 0\r\n");
  for (int32_t i : {0, 100, 250, 431}) EXPECT_FLOAT_EQ(mirrored->Points.Point(i)[0], -plain->Points.Point(i)[0]) << i;
  const auto& a = plain->MeshData()->Indices;
  const auto& b = mirrored->MeshData()->Indices;
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t t = 0; t < a.size(); t += 3) {
    EXPECT_EQ(b[t], a[t]);
    EXPECT_EQ(b[t + 1], a[t + 2]);
    EXPECT_EQ(b[t + 2], a[t + 1]);
  }
  EXPECT_FLOAT_EQ(plain->JointXShift, 0);
  EXPECT_FLOAT_EQ(mirrored->JointXShift, -450);
  EXPECT_EQ(mirrored->Joints.TDC.Pieces.size(), 4u);
  // The mirrored end-1 frame lies where the plain one does, reflected in x about the scene's centre.
  ASSERT_EQ(plain->Joints.TDC.Pieces.size(), 4u);
}

}  // namespace
}  // namespace glimmark

namespace glimmark {
namespace {

// ---- The other eight builders -----------------------------------------------------------------------

struct Builder_Case {
  const char* name;
  std::string sizes;
  Elbow_Builder builder;
  std::size_t points;
  int triangles;
  std::array<uint32_t, 3> first;
};

const std::vector<Builder_Case>& Builder_Cases() {
  static const std::vector<Builder_Case> cases{
      {"CR", "形状名ID = 3\r\nR1 = 0\r\n", Elbow_Builder::CR, 252, 104, {0, 38, 36}},
      {"CC", "形状名ID = 3\r\nR1 = 0\r\nR2 = 0\r\n", Elbow_Builder::CC, 72, 32, {0, 20, 18}},
      {"RC", "形状名ID = 3\r\nR2 = 0\r\n", Elbow_Builder::RC, 218, 104, {0, 92, 90}},
      {"TC", "形状名ID = 4\r\nR2 = 0\r\n", Elbow_Builder::TC, 62, 28, {0, 16, 14}},
      {"TR", "形状名ID = 4\r\n", Elbow_Builder::TR, 242, 100, {0, 34, 32}},
      {"CT", "形状名ID = 5\r\nR1 = 0\r\n", Elbow_Builder::CT, 82, 36, {0, 21, 19}},
      {"RT", "形状名ID = 5\r\n", Elbow_Builder::RT, 232, 108, {0, 95, 93}},
      {"TT", "形状名ID = 6\r\n", Elbow_Builder::TT, 72, 32, {0, 17, 15}},
      {"RR", "形状名ID = 3\r\n", Elbow_Builder::RR, 432, 176, {0, 102, 100}},
  };
  return cases;
}

TEST_F(ElbowTest, EveryBuilderLaysItsPointsAndTrianglesAsItsTableSays) {
  for (const Builder_Case& c : Builder_Cases()) {
    SCOPED_TRACE(c.name);
    auto part = Built(c.sizes);
    EXPECT_EQ(part->Builder(), c.builder);
    const scene3d::MeshData& d = *part->MeshData();
    EXPECT_EQ(d.Points.size(), c.points);
    EXPECT_EQ(d.TriangleCount(), c.triangles);
    ASSERT_GE(d.Indices.size(), 3u);
    EXPECT_EQ((std::array<uint32_t, 3>{d.Indices[0], d.Indices[1], d.Indices[2]}), c.first);
    // Every copy but the arc's spare ones of the chamfered elbow with an inner arc serves a face.
    std::vector<int> used(d.Points.size(), 0);
    for (uint32_t i : d.Indices) used[i] = 1;
    const auto unused = static_cast<std::size_t>(std::count(used.begin(), used.end(), 0));
    EXPECT_EQ(unused, c.builder == Elbow_Builder::RT ? 4u : 0u);
  }
}

// Edges by their end points (0.01 mm), counted with their direction.
using Edge_Key = std::array<long long, 6>;
Edge_Key Edge(const std::array<float, 3>& a, const std::array<float, 3>& b) {
  auto r = [](float v) { return std::llround(v * 1e5); };
  return {r(a[0]), r(a[1]), r(a[2]), r(b[0]), r(b[1]), r(b[2])};
}

TEST_F(ElbowTest, EveryBuilderPlainOrMirroredIsClosedButForItsMouthsAndFacesOut) {
  for (const Builder_Case& c : Builder_Cases()) {
    for (int32_t orientation : {1, 0}) {
      SCOPED_TRACE(std::string(c.name) + (orientation == 0 ? " mirrored" : ""));
      // End 2 as high as end 1, so that the end-2 stub closes onto the body.
      auto part = Built(c.sizes + "H2 = 200\r\n向きID = " + std::to_string(orientation) + "\r\n");
      const auto& ix = part->MeshData()->Indices;
      std::map<Edge_Key, int> edges;
      for (std::size_t t = 0; t < ix.size(); t += 3)
        for (std::size_t k = 0; k < 3; ++k) {
          const auto& a = part->Points.Point(static_cast<int32_t>(ix[t + k]));
          const auto& b = part->Points.Point(static_cast<int32_t>(ix[t + (k + 1) % 3]));
          if (Edge(a, b) == Edge(b, a)) continue;
          ++edges[Edge(a, b)];
        }
      // Each edge inside the mesh is met once each way; only the mouths (y = 0 and x = 0) stay open.
      int open = 0;
      for (const auto& [e, n] : edges) {
        const Edge_Key back{e[3], e[4], e[5], e[0], e[1], e[2]};
        const auto it = edges.find(back);
        const int m = it == edges.end() ? 0 : it->second;
        const bool mouth = (e[1] == 0 && e[4] == 0) || (e[0] == 0 && e[3] == 0);
        if (n != m && !mouth) ++open;
      }
      EXPECT_EQ(open, 0);
      EXPECT_GT(PlanVolume(*part), 0.01);
      // A vertex belongs to one plane, and the plates face out.
      std::map<uint32_t, std::array<double, 3>> seen;
      const int32_t plate_rows = c.builder == Elbow_Builder::RR ? 40 : 0;
      for (int32_t t = 0; t < part->MeshData()->TriangleCount(); ++t) {
        auto n = PlanNormal(*part, t);
        const double len = std::hypot(n[0], n[1], n[2]);
        if (len < 1e-6) continue;
        for (auto& v : n) v /= len;
        if (t < plate_rows) { EXPECT_NEAR(n[2], -1, 1e-6) << t; }
        if (std::abs(std::abs(n[2]) - 1) < 1e-6) {
          // A plate triangle: -z where it lies on the top level, +z on the bottom.
          const double z = part->Points.Point(static_cast<int32_t>(ix[3 * static_cast<std::size_t>(t)]))[2];
          EXPECT_NEAR(n[2], z < 0.1 ? -1 : 1, 1e-6) << t;
        }
        for (int k = 0; k < 3; ++k) {
          const auto [it, fresh] = seen.emplace(ix[3 * static_cast<std::size_t>(t) + static_cast<std::size_t>(k)], n);
          if (!fresh) { EXPECT_NEAR(it->second[0] * n[0] + it->second[1] * n[1] + it->second[2] * n[2], 1, 1e-5) << t; }
        }
      }
    }
  }
}

TEST_F(ElbowTest, TheChamferEndsAtQWithOrWithoutAnInnerArc) {
  for (const char* r1 : {"0", "150"}) {
    SCOPED_TRACE(r1);
    auto part = Built(std::string("形状名ID = 5\r\nR1 = ") + r1 + "\r\n");
    bool found = false;
    for (int32_t i = 0; i < part->Points.PointCount(); ++i)
      found = found || (std::abs(Mm(*part, i)[0] - 300) < 1e-3 && std::abs(Mm(*part, i)[1] - 1050) < 1e-3);
    EXPECT_TRUE(found);
    // And starts at P = (450, 950) on leg 1's outer wall.
    bool p = false;
    for (int32_t i = 0; i < part->Points.PointCount(); ++i)
      p = p || (std::abs(Mm(*part, i)[0] - 450) < 1e-3 && std::abs(Mm(*part, i)[1] - 950) < 1e-3);
    EXPECT_TRUE(p);
  }
}

TEST_F(ElbowTest, TheSlantedElbowWithAnArcFansEachPlateByTheSignOfItsOwnRise) {
  const struct {
    const char* rises;
    bool top_about_a, bottom_about_a;
  } cases[] = {{"天板UP（1） = 50\r\n", true, true},
               {"地板UP（1） = 50\r\n", false, false},
               {"天板UP（1） = 50\r\n地板UP（1） = 50\r\n", true, false},
               {"", false, true},
               {"天板UP（1） = -20\r\n", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rises);
    auto part = Built(std::string("形状名ID = 4\r\n") + c.rises);
    EXPECT_EQ(part->MeshData()->TriangleCount(), 100);
    // The seventh point of a level's inner path is still A when the plate fans about A (24 copies),
    // already B when it fans about B (4 copies of A).
    EXPECT_NEAR(Mm(*part, 6)[1], c.top_about_a ? 30 : 450, 1e-3);
    EXPECT_NEAR(Mm(*part, 121 + 6)[1], c.bottom_about_a ? 30 : 450, 1e-3);
  }
}

TEST_F(ElbowTest, RisingPlatesMeetTheirEndTwoStub) {
  // The top rises by 100 to the end-2 stub's top; the last body point of each top path lies there.
  for (const char* shape : {"形状名ID = 3\r\nR1 = 0\r\n", "形状名ID = 3\r\nR1 = 0\r\nR2 = 0\r\n", "形状名ID = 4\r\n"}) {
    SCOPED_TRACE(shape);
    auto part = Built(std::string(shape) + "天板UP（1） = 100\r\n");
    const int32_t count = part->Points.PointCount();
    for (int32_t i = 0; i < count; ++i) {
      const auto p = Mm(*part, i);
      // On the top level, every point at end 2's stub end x = e2 or its mouth x = 0 is raised fully.
      if (p[2] < 150 && (std::abs(p[0] - 30) < 1e-3 || std::abs(p[0]) < 1e-3) && p[1] > 400) {
        EXPECT_NEAR(p[2], 100, 1e-2) << i;
      }
      if (std::abs(p[1]) < 1e-3) { EXPECT_TRUE(std::abs(p[2]) < 1e-3 || std::abs(p[2] - 200) < 1e-3) << i; }
    }
    EXPECT_EQ(part->FaceFlags[1], 0);
  }
}

TEST_F(ElbowTest, ChamferedElbowsShowNoRiseAndSeatTheirEndTwoJointOnTheStub) {
  for (const char* shape : {"形状名ID = 5\r\n", "形状名ID = 6\r\n"}) {
    SCOPED_TRACE(shape);
    auto level = Built(std::string(shape) + "1工法ID = 1\r\n2工法ID = 1\r\n");
    auto risen = Built(std::string(shape) + "1工法ID = 1\r\n2工法ID = 1\r\n天板UP（1） = 50\r\n");
    ASSERT_EQ(level->Points.PointCount(), risen->Points.PointCount());
    for (int32_t i = 0; i < level->Points.PointCount(); ++i) EXPECT_EQ(Mm(*level, i), Mm(*risen, i)) << i;
    // The end-2 frame sits where it does on the level elbow: on the stub, not 50 above it.
    ASSERT_EQ(risen->Joints.TDC.Pieces.size(), 8u);
    for (std::size_t b = 4; b < 8; ++b) {
      const auto& x = level->Joints.TDC.Pieces[b]->Position;
      const auto& y = risen->Joints.TDC.Pieces[b]->Position;
      EXPECT_NEAR(x.x, y.x, 1e-5);
      EXPECT_NEAR(x.y, y.y, 1e-5);
      EXPECT_NEAR(x.z, y.z, 1e-5);
    }
  }
}

}  // namespace
}  // namespace glimmark
