#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "mrx6/common/numeric.h"
#include "mrx6/entry/entry_seams.h"
#include "mrx6/view3d/byouga_data_3d.h"
#include "mrx6/view3d/mesh_check_fixture.h"
#include "mrx6/view3d/mesh_steps.h"
#include "mrx6/view3d/view3d_state_reset.h"
#include "platform/dialogs/dialog_fixture.h"
#include "platform/files/test_folder.h"

namespace mrx6 {
namespace {

class ElbowMeshTest : public vb::DialogTest {
 protected:
  void SetUp() override {
    setenv("HELMCAM_HOME", home.c_str(), 1);
    Reset_View3d_State();
  }
  void TearDown() override {
    Reset_View3d_State();
    unsetenv("HELMCAM_HOME");
    vb::DialogTest::TearDown();
  }
  static std::array<double, 3> At(int entry) {
    const auto& p = Mesh_Collector.PointAt(static_cast<int16_t>(entry));
    return {p.x, p.y, p.z};
  }
  static void Expect_Near(const std::array<double, 3>& got, const std::array<double, 3>& want, double tol) {
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], tol) << "axis " << i;
  }
  std::filesystem::path home = vb::testing::FreshTestFolder();
};

// ---- The split of the outer wall at its middle.

TEST_F(ElbowMeshTest, TheOuterWallIsSplitAtItsMiddleByWhereTheMiddleLies) {
  struct Case {
    const char* name;
    double arc, leg1, leg2;
    double Sa, a1, Sb, Sc, a2, Sd, phiA, phiB;
    bool sc_on_leg1;
  };
  // Radius 100 and angle 90 as handed over (the arc lengths are not worked back into an angle).
  const Case cases[] = {
      {"on the arc", 100, 100, 140, 100, 70, 0, 0, 30, 140, 70 * 180 / PI / 100, 30 * 180 / PI / 100, false},
      {"on leg 1", 100, 400, 100, 300, 0, 0, 100, 100, 100, 0, 90, true},
      // The middle exactly at the end of leg 1 counts as on leg 1, and Sc (0) then runs along leg 2.
      {"h = leg 1", 100, 200, 100, 200, 0, 0, 0, 100, 100, 0, 90, false},
      {"on leg 2", 100, 100, 400, 100, 100, 100, 300, 0, 0, 90, 0, false},
      // Arc and leg 1 exactly reaching the middle: the middle counts as on leg 2.
      {"arc + leg 1 = h", 100, 100, 200, 100, 100, 0, 200, 0, 0, 90, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const mesh::Outer_Split s = mesh::Split_Outer(c.arc, c.leg1, c.leg2, c.arc + c.leg1 + c.leg2, 100, 90);
    EXPECT_DOUBLE_EQ(s.Sa, c.Sa);
    EXPECT_DOUBLE_EQ(s.a1, c.a1);
    EXPECT_DOUBLE_EQ(s.Sb, c.Sb);
    EXPECT_DOUBLE_EQ(s.Sc, c.Sc);
    EXPECT_DOUBLE_EQ(s.a2, c.a2);
    EXPECT_DOUBLE_EQ(s.Sd, c.Sd);
    EXPECT_NEAR(s.phiA, c.phiA, 1e-9);
    EXPECT_NEAR(s.phiB, c.phiB, 1e-9);
    EXPECT_EQ(s.sc_on_leg1, c.sc_on_leg1);
  }
  // The angle handed over is used as it is, even when the arc would give another.
  EXPECT_EQ(mesh::Split_Outer(100, 400, 100, 600, 100, 33).phiB, 33);
}

TEST_F(ElbowMeshTest, AnArcPieceIsDividedByItsLength) {
  const std::pair<double, int16_t> cases[] = {{0, 1}, {0.001, 2}, {10, 2}, {10.0001, 3}, {60, 3}, {60.0001, 18}, {5000, 18}};
  for (const auto& [a, n] : cases) EXPECT_EQ(mesh::Arc_Divisions(a), n) << a;
}

// ---- Both walls on radii.

// A concentric elbow 300 x 200: inner radius 150, outer 450, each wall's legs alike, so the two arcs
// share their centre and the duct keeps its width round the bend.
KhenEru1_Block Round_Elbow(double angle, double leg1, double leg2) {
  KhenEru1_Block b;
  b.KhenEru1_W1 = 300, b.KhenEru1_H1 = 200, b.KhenEru1_W2 = 250, b.KhenEru1_H2 = 150;
  b.KhenEru1_JointLen1 = 40, b.KhenEru1_JointLen2 = 45, b.KhenEru1_Extra1 = 50, b.KhenEru1_Extra2 = 60;
  b.KhenEru1_Angle = angle;
  b.KhenEru1_InR = 150, b.KhenEru1_InLeg1 = leg1, b.KhenEru1_InLeg2 = leg2;
  b.KhenEru1_OutR = 450, b.KhenEru1_OutLeg1 = leg1, b.KhenEru1_OutLeg2 = leg2;
  b.KhenEru1_OutArc = Arc_Len(450, angle);
  b.KhenEru1_OutTotal = b.KhenEru1_OutArc + leg1 + leg2;
  b.KhenEru1_JointKind2 = 2, b.KhenEru1_Flange2 = 40;
  return b;
}

// Slopes that drop each plate by its drop over each wall's developed length, extras included.
void Drop(KhenEru1_Block& b, double drop1, double drop2) {
  const double in = b.KhenEru1_Extra1 + b.KhenEru1_InLeg1 + Arc_Len(b.KhenEru1_InR, b.KhenEru1_Angle) +
                    b.KhenEru1_InLeg2 + b.KhenEru1_Extra2;
  const double out = b.KhenEru1_Extra1 + b.KhenEru1_OutTotal + b.KhenEru1_Extra2;
  auto slope = [](double length, double drop) { return drop == 0 ? 0 : std::atan(length / std::abs(drop)) * 180 / PI; };
  b.KhenEru1_Drop1 = drop1, b.KhenEru1_Drop2 = drop2;
  b.KhenEru1_InSlope1 = slope(in, drop1), b.KhenEru1_InSlope2 = slope(in, drop2);
  b.KhenEru1_OutSlope1 = slope(out, drop1), b.KhenEru1_OutSlope2 = slope(out, drop2);
}

TEST_F(ElbowMeshTest, TheSecondHalfOfTheOuterArcContinuesFromTheFirst) {
  // Outer arc 100 (radius 200/pi over 90 degrees), legs 100 and 140: the middle at 170 lies 70 into
  // the arc, leaving 30 for the second half: 18 steps, then 3 steps of 9 degrees from 63 degrees.
  KhenEru1_Block b = Round_Elbow(90, 100, 140);
  const double B = 200 / PI;
  b.KhenEru1_OutR = B, b.KhenEru1_OutArc = Arc_Len(B, 90), b.KhenEru1_OutTotal = b.KhenEru1_OutArc + 240;
  ASSERT_TRUE(Make3D_KhenEru_1(b));
  EXPECT_EQ(Mesh_Div, (std::array<int16_t, 2>{18, 3}));
  EXPECT_EQ(Mesh_Collector.PointCnt(), 384 + 12 * (18 + 3));
  EXPECT_EQ(Mesh_Collector.TrInxCnt(), Mesh_Collector.PointCnt() / 3);
  // OE of plate 1, the outer corner of end 2's extra straight at its start: the arc ends a quarter turn
  // round from OA = (300, 40 + 50 + 100), then leg 2 runs 140 along -x.
  const int e = Mesh_Collector.PointCnt() - 48;
  Expect_Near(At(e + 3), {300 - B - 140, 190 + B, 0}, 1e-4);
  // The inner wall: IB of plate 1 after the arc of 150 and leg 2 of 140.
  Expect_Near(At(e + 0), {-150 - 140, 190 + 150, 0}, 1e-4);
}

TEST_F(ElbowMeshTest, TheSmallestAndLargestRoundElbows) {
  // The whole outer arc within 10 mm and the middle on a leg: 2 steps in one half, none in the other.
  KhenEru1_Block small = Round_Elbow(1, 900, 100);
  ASSERT_LE(small.KhenEru1_OutArc, 10);
  ASSERT_TRUE(Make3D_KhenEru_1(small));
  EXPECT_EQ(Mesh_Collector.PointCnt(), 408);
  EXPECT_EQ(Mesh_Collector.TrInxCnt(), 136);
  // Both halves of the arc over 60 mm: 18 steps each.
  ASSERT_TRUE(Make3D_KhenEru_1(Round_Elbow(90, 100, 100)));
  EXPECT_EQ(Mesh_Collector.PointCnt(), 816);
  EXPECT_EQ(Mesh_Collector.TrInxCnt(), 272);
}

TEST_F(ElbowMeshTest, EndTwoTakesTheBendAngleAndItsOwnSizesAtItsInnerCorner) {
  const KhenEru1_Block b = Round_Elbow(60, 100, 100);
  ASSERT_TRUE(Make3D_KhenEru_1(b));
  const auto& j2 = Mesh_Collector.JointAt(1);
  EXPECT_EQ(j2.Angle, 150);
  EXPECT_EQ(j2.W, 250);
  EXPECT_EQ(j2.H, 150);
  // U1: the inner corner after leg 2 (100), the extra (60) and the joint part (45) along (-sin 60, cos 60)
  // from the end of the inner arc.
  const double run = 100 + 60 + 45;
  const double x = -(150 - 150 * std::cos(PI / 3)) - run * std::sin(PI / 3);
  const double y = 190 + 150 * std::sin(PI / 3) + run * std::cos(PI / 3);
  EXPECT_NEAR(j2.X, x, 1e-6);
  EXPECT_NEAR(j2.Y, y, 1e-6);
  // The sizes of end 2 change only its joint record.
  const auto mesh = testing::Mesh_Of(Mesh_Collector);
  KhenEru1_Block same = b;
  same.KhenEru1_W2 = 300, same.KhenEru1_H2 = 200, same.KhenEru1_Muki_LR = "右";
  ASSERT_TRUE(Make3D_KhenEru_1(same));
  EXPECT_EQ(testing::Mesh_Of(Mesh_Collector).points, mesh.points);
  EXPECT_EQ(testing::Mesh_Of(Mesh_Collector).triangles, mesh.triangles);
}

TEST_F(ElbowMeshTest, ADroppedPlateReachesItsDropWhereJointPartTwoBegins) {
  KhenEru1_Block b = Round_Elbow(90, 100, 100);
  Drop(b, -20, 30);
  ASSERT_TRUE(Make3D_KhenEru_1(b));
  // End 2's joint block: Q1, U1 (inner, plate 1), Q2, U2 (outer, plate 1), Q3, U3, Q4, U4.
  const int j = Mesh_Collector.PointCnt() - 24;
  const int q1 = j, u1 = j + 1, q2 = j + 3, u2 = j + 5, q3 = j + 6, u3 = j + 7, q4 = j + 9, u4 = j + 11;
  EXPECT_NEAR(At(q1)[2], 20, 1e-4);
  EXPECT_NEAR(At(q2)[2], 20, 1e-4);
  EXPECT_NEAR(At(q3)[2], 200 - 30, 1e-4);
  EXPECT_NEAR(At(q4)[2], 200 - 30, 1e-4);
  // The joint part stays flat.
  EXPECT_EQ(At(u1)[2], At(q1)[2]);
  EXPECT_EQ(At(u2)[2], At(q2)[2]);
  EXPECT_EQ(At(u3)[2], At(q3)[2]);
  EXPECT_EQ(At(u4)[2], At(q4)[2]);
}

TEST_F(ElbowMeshTest, EveryRoundElbowIsClosedAndFacesOutward) {
  struct Case {
    const char* name;
    double angle, leg1, leg2, drop1, drop2;
    int entries;
    int collapsed;  // zero-length pieces around the middle of the outer wall
  };
  const Case cases[] = {
      // The middle on the arc: no straight either side of the middle.
      {"khen_eru1_middle_on_arc", 90, 100, 100, 0, 0, 816, 8},
      {"khen_eru1_middle_on_arc_dropped", 90, 100, 100, 40, -25, 816, 8},
      // On leg 1: no first-half arc, and the middle is the arc's start.
      {"khen_eru1_middle_on_leg1", 60, 900, 100, 0, 0, 600, 4},
      {"khen_eru1_middle_on_leg1_dropped", 60, 900, 100, -30, 0, 600, 4},
      // On leg 2: no second-half arc, and the middle runs to the end of leg 2.
      {"khen_eru1_middle_on_leg2", 60, 100, 900, 0, 0, 600, 4},
      {"khen_eru1_middle_on_leg2_dropped", 60, 100, 900, 20, 50, 600, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KhenEru1_Block b = Round_Elbow(c.angle, c.leg1, c.leg2);
    Drop(b, c.drop1, c.drop2);
    ASSERT_TRUE(Make3D_KhenEru_1(b));
    EXPECT_EQ(Mesh_Collector.PointCnt(), c.entries);
    const auto report = testing::Check_Duct_Mesh(testing::Mesh_Of(Mesh_Collector), true);
    EXPECT_TRUE(report.faults.empty()) << report.faults.front();
    EXPECT_EQ(report.collapsed, c.collapsed);
    testing::Write_Mesh_Stl(report, c.name);
    // Concentric walls keep the width: the volume is 300 wide times the middle line (radius 300), less
    // the chords of the arcs, times a height between 200 and the height at end 2, where plate 1 has
    // moved by -drop1 and plate 2 by -drop2.
    const double middle = 40 + 50 + c.leg1 + Arc_Len(300, c.angle) + c.leg2 + 60 + 45;
    const double end_height = 200 + c.drop1 - c.drop2;
    EXPECT_GT(report.volume, 0.995 * 300 * middle * std::min(200.0, end_height));
    EXPECT_LT(report.volume, 1.0 * 300 * middle * std::max(200.0, end_height));
  }
}

// ---- A sharp outer corner.

// A 300 x 200 elbow whose inner wall would meet at a corner 300 past the end of the extra straight; the
// outer corner lies 600 along each leg, so at 90 degrees the duct keeps its width. An inner arc of radius
// A meets the legs A before that corner.
KhenEru4_Block Sharp_Elbow(double A, double angle = 90) {
  KhenEru4_Block b;
  b.KhenEru4_W1 = 300, b.KhenEru4_H1 = 200, b.KhenEru4_W2 = 250, b.KhenEru4_H2 = 150;
  b.KhenEru4_JointLen1 = 40, b.KhenEru4_JointLen2 = 45, b.KhenEru4_Extra1 = 50, b.KhenEru4_Extra2 = 60;
  b.KhenEru4_Angle = angle;
  b.KhenEru4_InR = A;
  b.KhenEru4_InLeg1 = b.KhenEru4_InLeg2 = A == 0 ? 300 : 300 - A;
  b.KhenEru4_InDX = 300, b.KhenEru4_InDY = 300, b.KhenEru4_InDiag = std::sqrt(2.0) * 300;
  b.KhenEru4_OutLeg1 = b.KhenEru4_OutLeg2 = 600;
  return b;
}

TEST_F(ElbowMeshTest, TheInnerRadiusPicksTheInnerWallExactly) {
  const std::pair<double, int> cases[] = {{0, 144}, {1, 132}, {200, 360}, {1.0000001, 360}, {-200, 360}};
  for (const auto& [A, entries] : cases) {
    ASSERT_TRUE(Make3D_KhenEru_4(Sharp_Elbow(A)));
    EXPECT_EQ(Mesh_Collector.PointCnt(), entries) << A;
    EXPECT_EQ(Mesh_Collector.TrInxCnt(), entries / 3) << A;
  }
  // A negative radius bends its arc toward +x: the arc's end lies A cos 90 - A = 200 toward +x of IA.
  // Plate 1's rows: the start (48-50), leg 1 (IA the 53rd), then the arc's first step (C(1) at 56) and
  // three entries per later step (C(k) at 59 + 3 (k - 2)).
  EXPECT_NEAR(At(107)[0] - At(53)[0], 200, 1e-9);
  EXPECT_NEAR(At(107)[1] - At(53)[1], -200, 1e-9);
}

TEST_F(ElbowMeshTest, TheInnerArcRunsInEighteenEqualSteps) {
  ASSERT_TRUE(Make3D_KhenEru_4(Sharp_Elbow(200, 60)));
  const auto ia = At(53);
  auto from_ia = [&](int entry) { return std::array<double, 3>{At(entry)[0] - ia[0], At(entry)[1] - ia[1], At(entry)[2] - ia[2]}; };
  Expect_Near(from_ia(107), {-100, 173.20508, 0}, 1e-5);  // C(18): A - A cos 60, A sin 60
  Expect_Near(from_ia(80), {-26.79492, 100, 0}, 1e-5);    // C(9): A - A cos 30, A sin 30
  // At 90 degrees leg 2 runs exactly along -x: OE (the last of plate 1's rows) keeps the y of the corner.
  ASSERT_TRUE(Make3D_KhenEru_4(Sharp_Elbow(200, 90)));
  EXPECT_EQ(At(113)[1], At(50)[1]);
  EXPECT_EQ(At(50)[1], 40 + 50 + 600);
}

TEST_F(ElbowMeshTest, EverySharpCornerElbowIsClosedAndFacesOutward) {
  struct Case {
    const char* name;
    double A, drop1, drop2;
    double low, high;  // the flat volume: 300 x 200 over the plan, or bounds of it
  };
  // The plan at 90 degrees: the two legs 300 + 300 wide (300 x 900), the straights and joint parts
  // (300 x 195), plus the corner the diagonal cuts off (300 x 300 / 2) or the fillet of the arc (up to
  // A squared times 1 - pi / 4, with the 18 slivers between the arc and its chords).
  const double corner = 200.0 * (300 * 900 + 300 * 195);
  const double diagonal = corner + 200.0 * 300 * 300 / 2;
  const double step = PI / 2 / 18;
  const double arc = corner + 200.0 * 200 * 200 * (1 - PI / 4 + 18 * (step - std::sin(step)) / 2);
  const Case cases[] = {
      {"khen_eru4_corner", 0, 0, 0, corner * (1 - 1e-9), corner * (1 + 1e-9)},
      {"khen_eru4_diagonal", 1, 0, 0, diagonal * (1 - 1e-9), diagonal * (1 + 1e-9)},
      {"khen_eru4_arc", 200, 0, 0, arc * (1 - 1e-9), arc * (1 + 1e-9)},
      // Plate 1 drops 30 and plate 2 rises 20: the height grows toward 250 at end 2.
      {"khen_eru4_corner_dropped", 0, 30, -20, corner, corner * 1.25},
      {"khen_eru4_diagonal_dropped", 1, 30, -20, diagonal, diagonal * 1.25},
      {"khen_eru4_arc_dropped", 200, 30, -20, corner, arc * 1.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KhenEru4_Block b = Sharp_Elbow(c.A);
    const double in = c.A == 1 ? 50 + b.KhenEru4_InDiag + 60 : 50 + 2 * b.KhenEru4_InLeg1 + Arc_Len(c.A, 90) + 60;
    const double out = 50 + 1200 + 60;
    auto slope = [](double length, double drop) { return drop == 0 ? 0 : std::atan(length / std::abs(drop)) * 180 / PI; };
    b.KhenEru4_Drop1 = c.drop1, b.KhenEru4_Drop2 = c.drop2;
    b.KhenEru4_InSlope1 = slope(in, c.drop1), b.KhenEru4_InSlope2 = slope(in, c.drop2);
    b.KhenEru4_OutSlope1 = slope(out, c.drop1), b.KhenEru4_OutSlope2 = slope(out, c.drop2);
    ASSERT_TRUE(Make3D_KhenEru_4(b));
    const auto report = testing::Check_Duct_Mesh(testing::Mesh_Of(Mesh_Collector));
    EXPECT_TRUE(report.faults.empty()) << report.faults.front();
    EXPECT_GE(report.volume, c.low);
    EXPECT_LE(report.volume, c.high);
    testing::Write_Mesh_Stl(report, c.name);
    // Joint 2 at U1: the inner corner of plate 1 after the extra (60) and the joint part (45) along -x,
    // raised by plate 1's whole drop, facing 90 + 90.
    const auto& j2 = Mesh_Collector.JointAt(1);
    EXPECT_NEAR(j2.X, -300 - 105, 1e-9);
    EXPECT_NEAR(j2.Y, 40 + 50 + 300, 1e-9);
    EXPECT_NEAR(j2.Z, -c.drop1, 1e-6);
    EXPECT_EQ(j2.Angle, 180);
    EXPECT_EQ(j2.W, 250);
  }
}

// ---- Outer wall on a radius with a straight inner wall or a sharp inner corner.

// Slope of a plate that drops `drop` over `length`.
double Slope(double length, double drop) { return drop == 0 ? 0 : std::atan(length / std::abs(drop)) * 180 / PI; }

// An elbow 300 x 200 turning 90 degrees whose inner leg lines meet c1 and c2 from their ends; the outer
// legs then run c + 300 to their corner, less the outer radius B.
KhenEru2_Block Straight_Inner_Elbow(double c1, double c2, double B, double drop1 = 0, double drop2 = 0) {
  KhenEru2_Block b;
  b.KhenEru2_W1 = 300, b.KhenEru2_H1 = 200, b.KhenEru2_W2 = 300, b.KhenEru2_H2 = 200;
  b.KhenEru2_JointLen1 = 40, b.KhenEru2_JointLen2 = 45;
  b.KhenEru2_Angle = 90;
  b.KhenEru2_InDX = c2, b.KhenEru2_InDY = c1, b.KhenEru2_InDiag = std::hypot(c1, c2);
  b.KhenEru2_OutR = B, b.KhenEru2_OutArc = Arc_Len(B, 90);
  b.KhenEru2_OutLeg1 = c1 + 300 - B, b.KhenEru2_OutLeg2 = c2 + 300 - B;
  b.KhenEru2_OutTotal = b.KhenEru2_OutLeg1 + b.KhenEru2_OutArc + b.KhenEru2_OutLeg2;
  b.KhenEru2_Drop1 = drop1, b.KhenEru2_Drop2 = drop2;
  b.KhenEru2_InSlope1 = Slope(b.KhenEru2_InDiag, drop1), b.KhenEru2_InSlope2 = Slope(b.KhenEru2_InDiag, drop2);
  b.KhenEru2_OutSlope1 = Slope(b.KhenEru2_OutTotal, drop1), b.KhenEru2_OutSlope2 = Slope(b.KhenEru2_OutTotal, drop2);
  return b;
}

TEST_F(ElbowMeshTest, TheStraightInnerWallExampleOfTheShop) {
  // Inner legs of 500 and 600, B 200, outer legs 600 and 700: the outer arc of 314.159 puts the middle
  // at 807.080, 207.080 into the arc, leaving 107.080: 18 steps of 3.295775 and of 1.704225 degrees.
  const KhenEru2_Block b = Straight_Inner_Elbow(500, 600, 200);
  EXPECT_EQ(b.KhenEru2_InDX, 600);
  EXPECT_EQ(b.KhenEru2_InDY, 500);
  const mesh::Outer_Split s = mesh::Split_Outer(b.KhenEru2_OutArc, 600, 700, b.KhenEru2_OutTotal, 200, 90);
  EXPECT_NEAR(s.a1, 207.080, 5e-4);
  EXPECT_NEAR(s.a2, 107.080, 5e-4);
  EXPECT_DOUBLE_EQ(Round_Off(s.phiA / 18, -6), 3.295775);
  EXPECT_DOUBLE_EQ(Round_Off(s.phiB / 18, -6), 1.704225);
  ASSERT_TRUE(Make3D_KhenEru_2(b));
  EXPECT_EQ(Mesh_Div, (std::array<int16_t, 2>{18, 18}));
  EXPECT_EQ(Mesh_Collector.PointCnt(), 540);
  EXPECT_EQ(Mesh_Collector.TrInxCnt(), 180);
  // End 2's joint block: IB1, U1, U1, OE1, ...
  const int j = Mesh_Collector.PointCnt() - 24;
  Expect_Near(At(j), {-600, 540, 0}, 1e-9);
  Expect_Near(At(j + 3), {-600, 840, 0}, 1e-4);  // up to the rounding of the step angles
  Expect_Near(At(j + 1), {-645, 540, 0}, 1e-9);
  std::ifstream in(Mesh3D_File(), std::ios::binary);
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(file.find("Joint2 =  2, 1, 30, 300, 200,-645, 540, 0, 180\n"), std::string::npos) << file.substr(file.find("Joint1"));
}

TEST_F(ElbowMeshTest, TheStraightInnerWallCountsFollowTheArcPieces) {
  // a1 = 70, a2 = 30 (outer arc 100 on radius 200/pi): 18 and 3 steps.
  KhenEru2_Block b = Straight_Inner_Elbow(500, 600, 200);
  const double B = 200 / PI;
  b.KhenEru2_OutR = B, b.KhenEru2_OutArc = Arc_Len(B, 90), b.KhenEru2_OutLeg1 = 100, b.KhenEru2_OutLeg2 = 140;
  b.KhenEru2_OutTotal = b.KhenEru2_OutArc + 240;
  ASSERT_TRUE(Make3D_KhenEru_2(b));
  EXPECT_EQ(Mesh_Collector.PointCnt(), 360);
  // a1 = 8, a2 = 100: an arc of 108 with no leg 2 puts the middle 8 into it when leg 1 is 92.
  b.KhenEru2_OutR = 108 / (PI / 2), b.KhenEru2_OutArc = 108, b.KhenEru2_OutLeg1 = 92, b.KhenEru2_OutLeg2 = 0;
  b.KhenEru2_OutTotal = 200;
  ASSERT_TRUE(Make3D_KhenEru_2(b));
  EXPECT_EQ(Mesh_Div, (std::array<int16_t, 2>{2, 18}));
  EXPECT_EQ(Mesh_Collector.PointCnt(), 348);
  EXPECT_EQ(Mesh_Collector.TrInxCnt(), 116);
  // Every entry serves exactly one triangle.
  std::vector<int> uses(static_cast<std::size_t>(Mesh_Collector.PointCnt()), 0);
  for (int16_t i = 0; i < Mesh_Collector.TrInxCnt(); ++i) {
    const auto& t = Mesh_Collector.TrInxAt(i);
    for (int v : {t.A, t.B, t.C}) ++uses.at(static_cast<std::size_t>(v));
  }
  EXPECT_EQ(std::count(uses.begin(), uses.end(), 1), Mesh_Collector.PointCnt());
  // Smallest: the middle on a leg and the whole arc within 10 mm; largest: both pieces over 60 mm.
  b.KhenEru2_OutR = 5, b.KhenEru2_OutArc = Arc_Len(5, 90), b.KhenEru2_OutLeg1 = 500, b.KhenEru2_OutLeg2 = 100;
  b.KhenEru2_OutTotal = 600 + b.KhenEru2_OutArc;
  ASSERT_TRUE(Make3D_KhenEru_2(b));
  EXPECT_EQ(Mesh_Collector.PointCnt(), 132);
  EXPECT_EQ(Mesh_Collector.TrInxCnt(), 44);
  ASSERT_TRUE(Make3D_KhenEru_2(Straight_Inner_Elbow(500, 600, 200)));
  EXPECT_EQ(Mesh_Collector.PointCnt(), 540);
}

TEST_F(ElbowMeshTest, AStraightInnerWallDropsOnBothWalls) {
  ASSERT_TRUE(Make3D_KhenEru_2(Straight_Inner_Elbow(500, 600, 200, -20, 20)));
  const int j = Mesh_Collector.PointCnt() - 24;  // IB1, U1, U1, OE1, OE1, U2, IB2, U3, U3, OE2, OE2, U4
  EXPECT_NEAR(At(j)[2], 20, 1e-9);
  EXPECT_NEAR(At(j + 3)[2], 20, 1e-4);
  EXPECT_NEAR(At(j + 6)[2], 200 - 20, 1e-9);
  EXPECT_NEAR(At(j + 9)[2], 200 - 20, 1e-4);
  EXPECT_EQ(At(j + 1)[2], At(j)[2]);  // the joint part stays flat
  EXPECT_EQ(At(j + 11)[2], At(j + 9)[2]);
  EXPECT_EQ(Mesh_Collector.JointAt(1).Z, At(j)[2]);
}

KhenEru3_Block Corner_Inner_Elbow(double l1, double l2, double B, double drop1 = 0, double drop2 = 0) {
  KhenEru3_Block b;
  b.KhenEru3_W1 = 300, b.KhenEru3_H1 = 200, b.KhenEru3_W2 = 300, b.KhenEru3_H2 = 200;
  b.KhenEru3_JointLen1 = 40, b.KhenEru3_JointLen2 = 45, b.KhenEru3_Extra1 = 50, b.KhenEru3_Extra2 = 60;
  b.KhenEru3_Angle = 90;
  b.KhenEru3_InLeg1 = l1, b.KhenEru3_InLeg2 = l2;
  b.KhenEru3_OutR = B, b.KhenEru3_OutArc = Arc_Len(B, 90);
  b.KhenEru3_OutLeg1 = l1 + 300 - B, b.KhenEru3_OutLeg2 = l2 + 300 - B;
  b.KhenEru3_OutTotal = b.KhenEru3_OutLeg1 + b.KhenEru3_OutArc + b.KhenEru3_OutLeg2;
  const double in = 50 + l1 + l2 + 60, out = 50 + b.KhenEru3_OutTotal + 60;
  b.KhenEru3_Drop1 = drop1, b.KhenEru3_Drop2 = drop2;
  b.KhenEru3_InSlope1 = Slope(in, drop1), b.KhenEru3_InSlope2 = Slope(in, drop2);
  b.KhenEru3_OutSlope1 = Slope(out, drop1), b.KhenEru3_OutSlope2 = Slope(out, drop2);
  return b;
}

TEST_F(ElbowMeshTest, TheSharpInnerCornerSecondArcEndsOnItsOwnLastStep) {
  // Outer leg 100, B 200, 60 degrees, no leg 2: the arc of 209.440 puts the middle at 154.720, 54.720
  // into it: 3 steps, then 18 steps of the remaining 154.720.
  KhenEru3_Block b = Corner_Inner_Elbow(300, 300, 200);
  b.KhenEru3_Angle = 60, b.KhenEru3_OutArc = Arc_Len(200, 60), b.KhenEru3_OutLeg1 = 100, b.KhenEru3_OutLeg2 = 0;
  b.KhenEru3_OutTotal = 100 + b.KhenEru3_OutArc;
  EXPECT_NEAR(b.KhenEru3_OutTotal / 2, 154.72, 5e-3);
  ASSERT_TRUE(Make3D_KhenEru_3(b));
  EXPECT_EQ(Mesh_Div, (std::array<int16_t, 2>{3, 18}));
  EXPECT_EQ(Mesh_Collector.PointCnt(), 420);
  // OE of plate 1 is the arc's 18th station: 60 degrees round from OA = (300, 40 + 50 + 100).
  const int e = Mesh_Collector.PointCnt() - 48;
  Expect_Near(At(e + 3), {300 - 100, 190 + 173.20508, 0}, 1e-4);
  // The outer band's last rows: S1(18) once and S2(18) twice, then leg 2 (zero length).
  const int band_end = e - 6;
  Expect_Near(At(band_end - 3), At(e + 3), 1e-12);
}

TEST_F(ElbowMeshTest, EveryOuterRadiusElbowIsClosedAndFacesOutward) {
  struct Case {
    const char* name;
    bool straight;  // straight inner wall, else sharp inner corner
    double c1, c2, drop1, drop2;
    int collapsed;
  };
  const Case cases[] = {
      {"khen_eru2_middle_on_arc", true, 500, 600, 0, 0, 8},
      {"khen_eru2_middle_on_arc_dropped", true, 500, 600, 30, -20, 8},
      {"khen_eru2_middle_on_leg1", true, 1500, 100, 0, 0, 4},
      {"khen_eru2_middle_on_leg2_dropped", true, 100, 1500, -10, 15, 4},
      {"khen_eru3_middle_on_arc", false, 500, 600, 0, 0, 8},
      {"khen_eru3_middle_on_arc_dropped", false, 500, 600, 30, -20, 8},
      {"khen_eru3_middle_on_leg1", false, 1500, 100, 0, 0, 4},
      {"khen_eru3_middle_on_leg2_dropped", false, 100, 1500, -10, 15, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The plan: the two legs 300 wide (300 x (c1 + c2 + 300)) less the outer arc's fillet, plus the
    // corner the straight inner wall cuts off (c1 x c2 / 2), plus the straights of both ends.
    double plan = 300 * (c.c1 + c.c2 + 300) - 200.0 * 200 * (1 - PI / 4);
    if (c.straight) {
      ASSERT_TRUE(Make3D_KhenEru_2(Straight_Inner_Elbow(c.c1, c.c2, 200, c.drop1, c.drop2)));
      plan += c.c1 * c.c2 / 2 + 300 * 85;
    } else {
      ASSERT_TRUE(Make3D_KhenEru_3(Corner_Inner_Elbow(c.c1, c.c2, 200, c.drop1, c.drop2)));
      plan += 300 * 195;
    }
    const auto report = testing::Check_Duct_Mesh(testing::Mesh_Of(Mesh_Collector), true);
    EXPECT_TRUE(report.faults.empty()) << report.faults.front();
    EXPECT_EQ(report.collapsed, c.collapsed);
    testing::Write_Mesh_Stl(report, c.name);
    // The outer arc's chords cut slivers off the plan; dropped plates change the height toward
    // 200 + drop1 - drop2 at end 2.
    const double end_height = 200 + c.drop1 - c.drop2;
    EXPECT_GT(report.volume, (1 - 2e-4) * plan * std::min(200.0, end_height));
    EXPECT_LT(report.volume, plan * std::max(200.0, end_height));
    EXPECT_EQ(Mesh_Collector.JointAt(1).Angle, 180);
  }
}

}  // namespace
}  // namespace mrx6
