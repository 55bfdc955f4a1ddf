#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "mrx6/common/numeric.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/entry/entry_seams.h"
#include "mrx6/view3d/byouga_data_3d.h"
#include "mrx6/view3d/mesh_check_fixture.h"
#include "mrx6/view3d/view3d_state_reset.h"
#include "platform/dialogs/dialog_fixture.h"
#include "platform/files/test_folder.h"

namespace mrx6 {
namespace {

class MeshBuilderTest : public vb::DialogTest {
 protected:
  void SetUp() override {
    setenv("HELMCAM_HOME", home.c_str(), 1);
    Reset_View3d_State();
    // The builders are chosen by the families' descriptors, which the start-up registers.
    Register_Shape_Families(MRX6_Catalogue());
  }
  void TearDown() override {
    Reset_View3d_State();
    unsetenv("HELMCAM_HOME");
    vb::DialogTest::TearDown();
  }
  std::string File() const {
    std::ifstream in(Mesh3D_File(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static std::array<double, 3> At(int16_t entry) {
    const auto& p = Mesh_Collector.PointAt(entry);
    return {p.x, p.y, p.z};
  }
  static void Expect_Near(const std::array<double, 3>& got, const std::array<double, 3>& want, double tol) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[static_cast<std::size_t>(i)], want[static_cast<std::size_t>(i)], tol) << "axis " << i;
  }
  std::filesystem::path home = vb::testing::FreshTestFolder();
};

// ---- The frame shared by every builder.

TEST_F(MeshBuilderTest, TheJointHeadFollowsTheJointWordAndTheSteelSize) {
  Lang_Words_Set("日本語");
  struct Case {
    const char* joint;
    const char* steel;
    int16_t kind;
    double flange;
  };
  const Case cases[] = {
      {"FG", "3*25", 2, 25},    {"内FG", "3*30", 2, 30},    {"相FG", "3*40", 2, 40},  {"ﾄﾞﾝ付FG", "5*40", 2, 40},
      {"KDFG", "5*50", 2, 50},  {"FG", "6*65", 2, 30},      {"FG", "", 2, 30},        {"共板", "5*40", 1, 30},
      {"ＦＧ", "5*40", 1, 30},  // full-width letters are another text
      {"fg", "5*40", 1, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.joint) + " " + c.steel);
    int16_t kind1 = 0, kind2 = 0;
    double flange1 = 0, flange2 = 0;
    Mesh_Joint_Head(c.joint, c.steel, "共板", "5*50", kind1, kind2, flange1, flange2);
    EXPECT_EQ(kind1, c.kind);
    EXPECT_EQ(flange1, c.flange);
    EXPECT_EQ(kind2, 1);
    EXPECT_EQ(flange2, 30);
  }
}

TEST_F(MeshBuilderTest, TheBuilderIsChosenByShapeNameOrByTheTwoRadii) {
  EXPECT_EQ(SKan_Mesh_Choice("S管_R"), Mesh_Builder::SKan_1);
  EXPECT_EQ(SKan_Mesh_Choice("S管_R_中直"), Mesh_Builder::SKan_1);
  EXPECT_EQ(SKan_Mesh_Choice("S管_内角"), Mesh_Builder::SKan_2);
  EXPECT_EQ(SKan_Mesh_Choice("S管_両角"), Mesh_Builder::SKan_3);
  EXPECT_EQ(SKan_Mesh_Choice("S管_ﾀｲｺ"), Mesh_Builder::SKan_4);
  EXPECT_EQ(SKan_Mesh_Choice("S管"), Mesh_Builder::None);
  struct Case {
    double A, B;
    Mesh_Builder builder;
  };
  for (const Case c : {Case{1.0, 50, Mesh_Builder::KhenEru_2}, Case{1.0000001, 50, Mesh_Builder::KhenEru_1},
                       Case{0.5, 50, Mesh_Builder::None}, Case{300, 0, Mesh_Builder::KhenEru_4},
                       Case{0, 0, Mesh_Builder::KhenEru_4}, Case{0, 50, Mesh_Builder::KhenEru_3},
                       Case{300, 50, Mesh_Builder::KhenEru_1}, Case{300, -1, Mesh_Builder::None}}) {
    SCOPED_TRACE(std::to_string(c.A) + " / " + std::to_string(c.B));
    EXPECT_EQ(KhenEru_Mesh_Choice(c.A, c.B), c.builder);
  }
}

// ---- The double-corner S-pipe, built by hand from its corners and its blocks' tables.

struct Corner_Text {
  // Entries of one block as corner names; a trailing ' names the end ring.
  const char* entries;
  std::array<std::array<int, 3>, 8> triangles;
};

std::string Expected_File(const std::vector<std::array<double, 3>>& K, const std::vector<std::array<int, 4>>& rings,
                          const Corner_Text (&blocks)[5], const std::string& joints) {
  std::string points, triangles;
  auto num = [](double v) { return vb::Str(v); };
  int first = 0;
  for (int b = 0; b < 5; ++b) {
    std::stringstream in(blocks[b].entries);
    for (std::string name; in >> name;) {
      const int ring = b + (name.size() > 1 ? 1 : 0);
      const auto& p = K[static_cast<std::size_t>(rings[static_cast<std::size_t>(ring)][static_cast<std::size_t>(name[0] - 'a')])];
      if (!points.empty()) points += ',';
      points += num(p[0] / 1000) + ',' + num(p[1] / -1000) + ',' + num(p[2] / 1000);
    }
    for (const auto& t : blocks[b].triangles) {
      if (!triangles.empty()) triangles += ',';
      triangles += num(first + t[0]) + ',' + num(first + t[1]) + ',' + num(first + t[2]);
    }
    first += 24;
  }
  return "[3DData]\r\nPoints = " + points + "\r\nTriangleIndices = " + triangles + "\r\n" + joints + "\r\n";
}

constexpr const char* Straight_Entries = "a a a' b b' b' c c c' d d' d' a a' a' c c c' b b b' d d' d'";
constexpr const char* Diagonal_Entries = "a a a' b' b' b c c c' d' d' d a c c a' a' c' b b d b' d' d'";
const Corner_Text SKan3_Blocks[5] = {
    {Straight_Entries, {{{0, 4, 3}, {1, 2, 5}, {6, 9, 10}, {7, 11, 8}, {15, 13, 12}, {16, 17, 14}, {18, 22, 21}, {19, 20, 23}}}},
    {Straight_Entries, {{{0, 4, 3}, {1, 2, 5}, {6, 9, 10}, {7, 11, 8}, {12, 15, 13}, {16, 17, 14}, {18, 22, 21}, {19, 20, 23}}}},
    {Diagonal_Entries, {{{1, 2, 3}, {0, 4, 5}, {7, 9, 8}, {6, 11, 10}, {12, 13, 15}, {14, 17, 16}, {18, 23, 20}, {19, 21, 22}}}},
    {Straight_Entries, {{{1, 2, 5}, {0, 4, 3}, {7, 11, 8}, {6, 9, 10}, {12, 15, 13}, {16, 17, 14}, {18, 22, 21}, {19, 20, 23}}}},
    {Straight_Entries, {{{0, 4, 3}, {1, 2, 5}, {6, 9, 10}, {7, 11, 8}, {12, 15, 13}, {14, 16, 17}, {21, 18, 22}, {19, 20, 23}}}},
};

TEST_F(MeshBuilderTest, ADoubleCornerSPipeIsWrittenCornerByCorner) {
  // W1 4, H1 2, joint parts 1 and 2, legs 3/2 and 1/2, diagonals (1, 4) and (2, 3), drops 1 and -1.
  SKan3_Block b;
  b.SKan3_W1 = 4, b.SKan3_H1 = 2, b.SKan3_W2 = 5, b.SKan3_H2 = 3;
  b.SKan3_JointLen1 = 1, b.SKan3_JointLen2 = 2;
  b.SKan3_LegA1 = 3, b.SKan3_LegB1 = 2, b.SKan3_LegA2 = 1, b.SKan3_LegB2 = 2;
  b.SKan3_DiagAX = 1, b.SKan3_DiagAY = 4, b.SKan3_DiagBX = 2, b.SKan3_DiagBY = 3;
  b.SKan3_Drop1 = 1, b.SKan3_Drop2 = -1;
  b.SKan3_JointKind1 = 2, b.SKan3_Flange1 = 40, b.SKan3_JointKind2 = 1, b.SKan3_Flange2 = 30;
  ASSERT_TRUE(Make3D_SKan_3(b));
  const std::vector<std::array<double, 3>> K = {
      {0, 0, 0},  {0, 1, 0},  {4, 0, 0},   {4, 1, 0},  {0, 0, 2},   {0, 1, 2},  {4, 0, 2},  {4, 1, 2},
      {0, 4, 0},  {4, 3, 0},  {0, 4, 2},   {4, 3, 2},                                           // first corners
      {1, 8, -1}, {6, 6, -1}, {1, 8, 3},   {6, 6, 3},                                           // second corners
      {1, 9, -1}, {6, 8, -1}, {1, 9, 3},   {6, 8, 3},                                           // legs of end 2
      {1, 11, -1}, {6, 10, -1}, {1, 11, 3}, {6, 10, 3}};                                        // end 2
  const std::vector<std::array<int, 4>> rings = {{0, 2, 4, 6}, {1, 3, 5, 7}, {8, 9, 10, 11}, {12, 13, 14, 15},
                                                 {16, 17, 18, 19}, {20, 21, 22, 23}};
  EXPECT_EQ(File(), Expected_File(K, rings, SKan3_Blocks,
                                  "Joint1 =  1, 2, 40, 4, 2, 0, 0, 0, 270\nJoint2 =  2, 1, 30, 5, 3, 1, 11,-1, 90\n"));
}

TEST_F(MeshBuilderTest, TheDoubleCornerExampleOfTheShop) {
  SKan3_Block b;
  b.SKan3_W1 = 400, b.SKan3_H1 = 300, b.SKan3_W2 = 400, b.SKan3_H2 = 300;
  b.SKan3_JointLen1 = 30, b.SKan3_JointLen2 = 30;
  b.SKan3_LegA1 = 190, b.SKan3_LegB1 = 170, b.SKan3_LegA2 = 150, b.SKan3_LegB2 = 130;
  b.SKan3_DiagAX = 150, b.SKan3_DiagAY = 440, b.SKan3_DiagBX = 100, b.SKan3_DiagBY = 480;
  b.SKan3_Drop1 = 50, b.SKan3_Drop2 = 80;
  ASSERT_TRUE(Make3D_SKan_3(b));
  EXPECT_EQ(Mesh_X[12], 150);
  EXPECT_EQ(Mesh_Y[12], 660);
  EXPECT_EQ(Mesh_Z[12], -50);
  EXPECT_EQ((std::array<double, 3>{Mesh_X[13], Mesh_Y[13], Mesh_Z[13]}), (std::array<double, 3>{500, 680, -50}));
  EXPECT_EQ((std::array<double, 3>{Mesh_X[20], Mesh_Y[20], Mesh_Z[20]}), (std::array<double, 3>{150, 840, -50}));
  EXPECT_EQ((std::array<double, 3>{Mesh_X[23], Mesh_Y[23], Mesh_Z[23]}), (std::array<double, 3>{500, 840, 220}));
  EXPECT_EQ(Mesh_Collector.PointCnt(), 120);
  EXPECT_EQ(Mesh_Collector.TrInxCnt(), 40);
  const auto& j2 = Mesh_Collector.JointAt(1);
  EXPECT_EQ((std::array<double, 4>{j2.X, j2.Y, j2.Z, j2.Angle}), (std::array<double, 4>{150, 840, -50, 90}));
}

// ---- The other S-pipes.

SKan1_Block Radius_SPipe(double angle) {
  SKan1_Block b;
  b.SKan1_W1 = 500, b.SKan1_H1 = 300, b.SKan1_W2 = 500, b.SKan1_H2 = 300;
  b.SKan1_JointLen1 = 100, b.SKan1_JointLen2 = 100, b.SKan1_Extra1 = 50, b.SKan1_Extra2 = 60;
  // Bend 1 turns toward +x about a centre at x = 1000 (left line radius 1000, right 500 = 1000 - W1).
  b.SKan1_R1L = 1000, b.SKan1_R1R = 500, b.SKan1_Angle1L = angle, b.SKan1_Angle1R = angle;
  b.SKan1_Arc1L = Arc_Len(1000, angle), b.SKan1_Arc1R = Arc_Len(500, angle);
  b.SKan1_MidL = b.SKan1_MidR = 200;
  b.SKan1_MidLX = b.SKan1_MidRX = Mul_Sin(200, angle);
  b.SKan1_MidLY = b.SKan1_MidRY = Mul_Cos(200, angle);
  // Bend 2 turns back: its right lines are outside.
  b.SKan1_R2L = 500, b.SKan1_R2R = 1000, b.SKan1_Angle2L = angle, b.SKan1_Angle2R = angle;
  b.SKan1_Arc2L = Arc_Len(500, angle), b.SKan1_Arc2R = Arc_Len(1000, angle);
  return b;
}

TEST_F(MeshBuilderTest, TheEndOneJointBlockBeginsEveryMesh) {
  SKan1_Block b = Radius_SPipe(50);
  b.SKan1_W1 = 500, b.SKan1_H1 = 300, b.SKan1_JointLen1 = 100;
  ASSERT_TRUE(Make3D_SKan_1(b));
  const std::string f = File();
  // Entries BL0 BL0 BL1 BR0 BR1 BR1 ...: (0,0,0) (0,0,0) (0,100,0) (500,0,0)
  EXPECT_EQ(f.rfind("[3DData]\r\nPoints =  0, 0, 0, 0, 0, 0, 0,-.1, 0, .5, 0, 0,", 0), 0u) << f.substr(0, 80);
  EXPECT_NE(f.find("\r\nTriangleIndices =  0, 4, 3, 1, 2, 5,"), std::string::npos);
}

TEST_F(MeshBuilderTest, ARadiusSPipeStepsItsBendsAsRoundedSums) {
  ASSERT_TRUE(Make3D_SKan_1(Radius_SPipe(50)));
  EXPECT_EQ(Mesh_Collector.PointCnt(), 984);
  EXPECT_EQ(Mesh_Collector.TrInxCnt(), 328);
  // s1L = Round_Off(50 / 24, -6) = 2.083333, run 24 times: BL(1,24) at 49.999992 degrees about the
  // centre (1000, 150) of bend 1; BL2 = (0, 150, 0).
  const double a = 49.999992 * PI / 180;
  EXPECT_NEAR(Mesh_X[47], 1000 - 1000 * std::cos(a), 1e-8);
  EXPECT_NEAR(Mesh_Y[47], 150 + 1000 * std::sin(a), 1e-8);
  EXPECT_GT(std::abs(Mesh_Y[47] - (150 + 1000 * std::sin(50 * PI / 180))), 5e-5);  // not at 50 itself
  // s1R = 4.166667, twelve times: BR(1,12) at 50.000004 degrees about the same centre.
  const double c = 50.000004 * PI / 180;
  EXPECT_NEAR(Mesh_X[35], 500 + 500 - 500 * std::cos(c), 1e-8);
  const auto& first = Mesh_Collector.TrInxAt(0);
  const auto& last = Mesh_Collector.TrInxAt(327);
  EXPECT_EQ((std::array<int16_t, 3>{first.A, first.B, first.C}), (std::array<int16_t, 3>{0, 4, 3}));
  EXPECT_EQ((std::array<int16_t, 3>{last.A, last.B, last.C}), (std::array<int16_t, 3>{979, 980, 983}));
  // The joint of end 2 at BL5, the bottom-left corner of end 2.
  const auto& j2 = Mesh_Collector.JointAt(1);
  EXPECT_EQ((std::array<double, 3>{j2.X, j2.Y, j2.Z}), (std::array<double, 3>{Mesh_X[164], Mesh_Y[164], Mesh_Z[164]}));
}

SKan2_Block Inner_Corner_SPipe() {
  SKan2_Block b;
  b.SKan2_W1 = b.SKan2_W2 = 400, b.SKan2_H1 = b.SKan2_H2 = 300;
  b.SKan2_JointLen1 = 30, b.SKan2_JointLen2 = 40;
  b.SKan2_LegA1 = 100, b.SKan2_Extra1 = 100;
  b.SKan2_R1 = 600, b.SKan2_Angle1 = 45;
  // Wall A's diagonal at 45 degrees from the end of its arc; wall B's from its inner corner.
  b.SKan2_DiagA = 300, b.SKan2_DiagAX = Mul_Sin(300, 45), b.SKan2_DiagAY = Mul_Cos(300, 45);
  b.SKan2_DiagB = 500, b.SKan2_DiagBX = Mul_Sin(500, 45), b.SKan2_DiagBY = Mul_Cos(500, 45);
  b.SKan2_R2 = 600, b.SKan2_Angle2 = 45, b.SKan2_Arc2 = Arc_Len(600, 45);
  b.SKan2_LegB2 = 100, b.SKan2_Extra2 = 100;
  return b;
}

TEST_F(MeshBuilderTest, AnInnerCornerSPipeAddsItsSectionsInOrder) {
  SKan2_Block b = Inner_Corner_SPipe();
  ASSERT_TRUE(Make3D_SKan_2(b));
  EXPECT_EQ(Mesh_Collector.PointCnt(), 696);
  EXPECT_EQ(Mesh_Collector.TrInxCnt(), 232);
  // The first entry of each section: the joint block and lead-in (P0, P1), the plate fans of bend 1
  // (from P8 and P10), wall A's strip (P8), the diagonals (M1(24)), the fans of bend 2 (from Q2 and Q4),
  // wall B's strip (Q2), the lead-out (Q1) and the joint part of end 2 (T1).
  auto W = [](int16_t n) { return std::array<double, 3>{Mesh_X[static_cast<std::size_t>(n)], Mesh_Y[static_cast<std::size_t>(n)], Mesh_Z[static_cast<std::size_t>(n)]}; };
  const std::array<double, 3> P8{0, 130, 0}, P10{0, 130, 300};
  struct Start {
    int16_t entry;
    std::array<double, 3> point;
  };
  for (const Start s : {Start{0, {0, 0, 0}}, Start{24, {0, 30, 0}}, Start{48, P8}, Start{120, P10}, Start{192, P8},
                        Start{336, W(35)}, Start{360, W(61)}, Start{432, W(63)}, Start{504, W(61)},
                        Start{648, W(60)}, Start{672, W(112)}}) {
    SCOPED_TRACE(s.entry);
    EXPECT_EQ(At(s.entry), s.point);
    if (s.entry > 0) {
      EXPECT_NE(At(static_cast<int16_t>(s.entry - 1)), s.point);
    }
  }
  // Bend 1 with 45 degrees steps 1.875 exactly and ends on its angle: M1(24) = P8 + 600 (1 - cos 45, sin 45).
  Expect_Near(W(35), {600 - 600 * std::cos(PI / 4), 130 + 600 * std::sin(PI / 4), 0}, 1e-9);
  EXPECT_EQ(Mesh_Joint2_Inx, 116);
}

SKan4_Block Drum_SPipe(double drop1, double drop2) {
  // The shop's example: W1 400, H1 300, joint parts 30, extras 70 and 90, middle run 780, wall offsets
  // 150 (A) and 100 (B). Each arc's radius is (L^2 + S^2) / 2S and its angle 2 atan(S / L).
  SKan4_Block b;
  b.SKan4_W1 = b.SKan4_W2 = 400, b.SKan4_H1 = b.SKan4_H2 = 300;
  b.SKan4_JointLen1 = 30, b.SKan4_JointLen2 = 30, b.SKan4_Extra1 = 70, b.SKan4_Extra2 = 90;
  b.SKan4_R1 = (780.0 * 780 + 150 * 150) / (2 * 150);
  b.SKan4_Angle1 = 2 * std::atan(150.0 / 780) * 180 / PI;
  b.SKan4_R2 = (780.0 * 780 + 100 * 100) / (2 * 100);
  b.SKan4_Angle2 = 2 * std::atan(100.0 / 780) * 180 / PI;
  b.SKan4_Arc2 = Arc_Len(b.SKan4_R2, b.SKan4_Angle2);
  const double arc1 = Arc_Len(b.SKan4_R1, b.SKan4_Angle1);
  auto slope = [](double arc, double drop) { return drop == 0 ? 0.0 : std::atan(arc / std::abs(drop)) * 180 / PI; };
  b.SKan4_Drop1 = drop1, b.SKan4_Drop2 = drop2;
  b.SKan4_Slope1A = slope(arc1, drop1), b.SKan4_Slope2A = slope(arc1, drop2);
  b.SKan4_Slope1B = slope(b.SKan4_Arc2, drop1), b.SKan4_Slope2B = slope(b.SKan4_Arc2, drop2);
  return b;
}

TEST_F(MeshBuilderTest, TheDrumSPipeOfTheShopsExample) {
  const SKan4_Block b = Drum_SPipe(50, 80);
  EXPECT_EQ(b.SKan4_R1, 2103);
  EXPECT_EQ(b.SKan4_R2, 3092);
  EXPECT_EQ(Round_Off(b.SKan4_Angle1 / 24, -6), 0.907127);
  EXPECT_EQ(Round_Off(b.SKan4_Angle2 / 24, -6), 0.608813);
  ASSERT_TRUE(Make3D_SKan_4(b));
  EXPECT_EQ(Mesh_Collector.PointCnt(), 672);
  EXPECT_EQ(Mesh_Collector.TrInxCnt(), 224);
  auto W = [](int16_t n) { return std::array<double, 3>{Mesh_X[static_cast<std::size_t>(n)], Mesh_Y[static_cast<std::size_t>(n)], Mesh_Z[static_cast<std::size_t>(n)]}; };
  // a(N), c(N), b(N), d(N): the rounded steps miss the arcs' ends by a few thousandths of a millimetre.
  Expect_Near(W(35), {150, 880, -50}, 0.02);
  Expect_Near(W(59), {150, 880, 220}, 0.02);
  Expect_Near(W(83), {500, 880, -50}, 0.02);
  Expect_Near(W(107), {500, 880, 220}, 0.02);
  // b(1) starts wall B's ramp from zero, in proportion to the arc length run.
  const double t1 = b.SKan4_Arc2 - Arc_Len(b.SKan4_R2, b.SKan4_Angle2 - 0.608813);
  EXPECT_NEAR(Mesh_Z[60], -50 * t1 / b.SKan4_Arc2, 1e-9);
  const auto& j2 = Mesh_Collector.JointAt(1);
  EXPECT_EQ((std::array<double, 3>{j2.X, j2.Y, j2.Z}), (std::array<double, 3>{Mesh_X[35], Mesh_Y[35] + 120, Mesh_Z[35]}));
}

// ---- Every builder's mesh is closed, wound outward and encloses the duct.

TEST_F(MeshBuilderTest, EveryMeshIsClosedAndFacesOutward) {
  struct Case {
    const char* name;
    bool (*build)();
    double low, high;  // the volume: W1 H1 times the length along the duct's middle, or bounds of it
  };
  const double radius_length = 100 + 50 + Arc_Len(750, 50) + 200 + Arc_Len(750, 50) + 60 + 100;
  const Case cases[] = {
      // Concentric bends keep the width: the volume is the cross-section times the middle line, up to
      // the chords of the arcs.
      {"skan1_radius", [] { return Make3D_SKan_1(Radius_SPipe(50)); }, 0.99 * 500 * 300 * radius_length,
       1.0 * 500 * 300 * radius_length},
      // Both plates lowered by the same drop keep the height: the duct is only sheared.
      {"skan1_radius_dropped", [] {
         SKan1_Block b = Radius_SPipe(50);
         b.SKan1_Drop1 = 80, b.SKan1_Drop2 = 80;
         const double left = 50 + b.SKan1_Arc1L + 200 + b.SKan1_Arc2L + 60;
         const double right = 50 + b.SKan1_Arc1R + 200 + b.SKan1_Arc2R + 60;
         b.SKan1_Slope1L = b.SKan1_Slope2L = std::atan(80 / left) * 180 / PI;
         b.SKan1_Slope1R = b.SKan1_Slope2R = std::atan(80 / right) * 180 / PI;
         return Make3D_SKan_1(b);
       },
       0.99 * 500 * 300 * radius_length, 1.0 * 500 * 300 * radius_length},
      {"skan2_inner_corner", [] { return Make3D_SKan_2(Inner_Corner_SPipe()); }, 0.9 * 400 * 300 * 1300,
       1.1 * 400 * 300 * 1300},
      // Both walls offset alike and both plates dropped alike: a sheared prism, 400 x 300 x 840.
      {"skan3_double_corner", [] {
         SKan3_Block b;
         b.SKan3_W1 = 400, b.SKan3_H1 = 300, b.SKan3_JointLen1 = 30, b.SKan3_JointLen2 = 30;
         b.SKan3_LegA1 = b.SKan3_LegB1 = 180, b.SKan3_LegA2 = b.SKan3_LegB2 = 140;
         b.SKan3_DiagAX = b.SKan3_DiagBX = 150, b.SKan3_DiagAY = b.SKan3_DiagBY = 460;
         b.SKan3_Drop1 = b.SKan3_Drop2 = 50;
         return Make3D_SKan_3(b);
       },
       (1 - 1e-9) * 400 * 300 * 840, (1 + 1e-9) * 400 * 300 * 840},
      // Wall A moves 150 and wall B 100, plate 1 drops 50 and plate 2 80: the duct narrows to 350 x 270
      // over its 1000 mm.
      {"skan4_drum", [] { return Make3D_SKan_4(Drum_SPipe(50, 80)); }, 350.0 * 270 * 1000, 400.0 * 300 * 1000},
      {"skan4_drum_raised", [] { return Make3D_SKan_4(Drum_SPipe(-20, 0)); }, 350.0 * 300 * 1000,
       400.0 * 320 * 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.build());
    const auto report = testing::Check_Duct_Mesh(testing::Mesh_Of(Mesh_Collector));
    EXPECT_TRUE(report.faults.empty()) << report.faults.front();
    EXPECT_GT(report.volume, c.low);
    EXPECT_LT(report.volume, c.high);
    testing::Write_Mesh_Stl(report, c.name);
    // Joint 1 always sits at the origin facing 270 with the sizes of end 1.
    const auto& j1 = Mesh_Collector.JointAt(0);
    EXPECT_EQ((std::array<double, 4>{j1.X, j1.Y, j1.Z, j1.Angle}), (std::array<double, 4>{0, 0, 0, 270}));
    EXPECT_EQ(Mesh_Collector.JointAt(1).Angle, 90);
  }
}

TEST_F(MeshBuilderTest, TheMeshCheckFindsOneFlippedTriangle) {
  ASSERT_TRUE(Make3D_SKan_4(Drum_SPipe(50, 80)));
  auto mesh = testing::Mesh_Of(Mesh_Collector);
  std::swap(mesh.triangles[100][1], mesh.triangles[100][2]);
  EXPECT_FALSE(testing::Check_Duct_Mesh(mesh).faults.empty());
  // An entry shared by two triangles is found as well.
  mesh = testing::Mesh_Of(Mesh_Collector);
  mesh.triangles[5][0] = mesh.triangles[4][0];
  EXPECT_FALSE(testing::Check_Duct_Mesh(mesh).faults.empty());
}

TEST_F(MeshBuilderTest, ZeroLengthsKeepTheirDegenerateTriangles) {
  SKan3_Block b;
  b.SKan3_W1 = 400, b.SKan3_H1 = 300;  // every length 0
  ASSERT_TRUE(Make3D_SKan_3(b));
  EXPECT_EQ(Mesh_Collector.PointCnt(), 120);
  SKan4_Block d;
  d.SKan4_W1 = 400, d.SKan4_H1 = 300;
  ASSERT_TRUE(Make3D_SKan_4(d));
  EXPECT_EQ(Mesh_Collector.PointCnt(), 672);
  EXPECT_EQ(Mesh_Collector.TrInxCnt(), 224);
  ASSERT_TRUE(Make3D_SKan_2(SKan2_Block{}));
  EXPECT_EQ(Mesh_Collector.PointCnt(), 696);
  ASSERT_TRUE(Make3D_SKan_1(SKan1_Block{}));
  EXPECT_EQ(Mesh_Collector.PointCnt(), 984);
  EXPECT_EQ(Mesh_File_Fault(Mesh_Collector), "");
}

}  // namespace
}  // namespace mrx6
