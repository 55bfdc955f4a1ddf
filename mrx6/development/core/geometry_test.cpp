#include "mrx6/development/core/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/common/numeric.h"
#include "mrx6/development/state_reset_fixture.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/settings/other_settings.h"

namespace mrx6 {
namespace {

class Tenkai_Geometry_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Development_And_Entry_State();
    // Diameters up to 100 in 36 steps of a full circle (10 degrees), up to 500 in 72 (5 degrees).
    EnkoBun_Tbl[1] = {100, 36, 0};
    EnkoBun_Tbl[2] = {500, 72, 0};
  }
  void TearDown() override { Reset_Development_And_Entry_State(); }

  static int Count() { return static_cast<int>(Arc_Count); }
};

TEST_F(Tenkai_Geometry_Test, AnglesAtTheirSpecialValues) {
  struct Case {
    double dx, dy, deg;
  };
  for (const Case& c : std::vector<Case>{{0, 0, 180},
                                         {0, 5, 90},
                                         {0, -5, -90},
                                         {5, 0, 0},
                                         {-5, 0, 180},
                                         {1, -1, -45},
                                         {-1, -1, 225},
                                         {-1, 1, 135},
                                         {1, 1, 45}}) {
    SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
    EXPECT_NEAR(Vec_Deg(c.dx, c.dy), c.deg, 1e-12);
  }
  EXPECT_EQ(Vec_Deg(0, 0), 180);
  EXPECT_EQ(Vec_Deg(0, -3), -90);
  EXPECT_EQ(Atn_Deg90(5, 0), 90);
  EXPECT_EQ(Atn_Deg90(0, 0), 90);
  EXPECT_NEAR(Atn_Deg90(-1, 1), -45, 1e-12);
  // 0.5 rad = 28.6478897...°: +0.0005 and cut to 3 decimals gives 28.648; below zero the cut goes down.
  EXPECT_EQ(Rad_To_Deg(0.5), 28.648);
  EXPECT_EQ(Rad_To_Deg(-0.5), -28.648);
  EXPECT_EQ(Rad_To_Deg(PI / 2), 90);
  EXPECT_EQ(Rad_To_Deg(0.1234), 7.07);  // 7.0702992...° + 0.0005 = 7.0707992 → 7.070
}

TEST_F(Tenkai_Geometry_Test, SlopeRunAtItsSpecialAngles) {
  EXPECT_EQ(Slope_Run(12, 0), 12);
  EXPECT_EQ(Slope_Run(12, 90), 0);
  EXPECT_EQ(Slope_Run(10, -30), Slope_Run(10, 30));
  EXPECT_NEAR(Slope_Run(10, 30), 10 * std::sqrt(3.0), 1e-12);
  // √3 / tan 30° is 3: the quotient lands a hair below 3 and is taken as 3.
  EXPECT_EQ(Slope_Run(1.7320508075688772, 30), 3);
}

TEST_F(Tenkai_Geometry_Test, TurnedPointsAreExactAtQuarterTurnsAndCutToSixDecimals) {
  double x = -1, y = -1;
  Rotate_Point(0, 0, 10, 0, 90, x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 10);
  Rotate_Point(5, 5, 15, 5, 180, x, y);
  EXPECT_EQ(x, -5);
  EXPECT_EQ(y, 5);
  Rotate_Point(0, 0, 10, 0, 270, x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, -10);
  // 10·cos 45° = 7.0710678...: + 0.0000005 and cut to 6 decimals gives 7.071068.
  Rotate_Point(0, 0, 10, 0, 45, x, y);
  EXPECT_EQ(x, 7.071068);
  EXPECT_EQ(y, 7.071068);
  Rotate_Rad(0, 0, 10, 0, PI / 4, x, y);
  EXPECT_DOUBLE_EQ(x, 10 * std::cos(PI / 4));
  EXPECT_NE(x, 7.071068);  // not cut
}

TEST_F(Tenkai_Geometry_Test, LineAngleByItsFirstPoint) {
  EXPECT_EQ(Line_Angle(0, 0, 0, 0.05, 0), 0);  // both differences under 0.1
  EXPECT_EQ(Line_Angle(0, 0, 0, 10, 0), 90);
  EXPECT_EQ(Line_Angle(0, 10, 0, 0, 0), 270);
  EXPECT_EQ(Line_Angle(0, 0, -10, 0, 0), 180);
  EXPECT_EQ(Line_Angle(0, 0, 10, 0.09, 0), 0);
  EXPECT_EQ(Line_Angle(-5, -5, 5, 5, 0), 45);
  // From a centre at (-10, 10) seen from the arc's start, to the end (0, 0) ... a = -45, the base of mode 2 is
  // 360 there.
  EXPECT_EQ(Line_Angle(-10, 10, 0, 0, 2), 315);
  // Base 180 and a line going right: a negative angle comes up by 360.
  EXPECT_EQ(Line_Angle(10, -10, 20, -20, 0), 315);
}

TEST_F(Tenkai_Geometry_Test, LineCrossAndItsFallbacks) {
  double x = 0, y = 0;
  Line_Cross(0, 0, 100, 0, 50, -50, 50, 50, x, y);
  EXPECT_EQ(x, 50);
  EXPECT_EQ(y, 0);
  Line_Cross(0, 0, 100, 100, 0, 100, 100, 0, x, y);
  EXPECT_EQ(x, 50);
  EXPECT_EQ(y, 50);
  // Half a degree apart counts as parallel: the second line's start.
  Line_Cross(0, 0, 1000, 0, 0, 10, 1000, 10 + 1000 * std::tan(0.5 * PI / 180), x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 10);
  // A first line shorter than 1 in both directions.
  Line_Cross(0, 0, 0.5, 0.5, 7, -50, 7, 50, x, y);
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, -50);
  // A crossing at x = 3000.5 lies too far out; a far negative one passes.
  Line_Cross(0, 0, 100, 0, 3000.5, -10, 3000.5, 10, x, y);
  EXPECT_EQ(x, 3000.5);
  EXPECT_EQ(y, -10);
  Line_Cross(0, 0, 100, 0, -5000, -10, -5000, 10, x, y);
  EXPECT_EQ(x, -5000);
  EXPECT_EQ(y, 0);

  bool fail = true;
  Line_Cross_Pts(0, 0, 100, 0, 50, -50, 50, 50, x, y, fail);
  EXPECT_FALSE(fail);
  fail = false;
  x = y = 123;
  Line_Cross_Angle(0, 0, 10, 5, 5, 10.5, x, y, fail);
  EXPECT_TRUE(fail);
  EXPECT_EQ(x, 123);  // not written
  // Directions 180 apart are one line drawn the other way: parallel, with no crossing to write (tan 180°
  // is not 0 in floating point, so a crossing some 1e17 away would come out).
  for (const auto& [a1, a2] : {std::pair<double, double>{0, 180}, {10, 190.5}, {200, 20}, {0, 359.5}, {90, 270}}) {
    SCOPED_TRACE(std::to_string(a1) + " / " + std::to_string(a2));
    fail = false;
    x = y = 123;
    Line_Cross_Angle(0, 0, a1, 5, 5, a2, x, y, fail);
    EXPECT_TRUE(fail);
    EXPECT_EQ(x, 123);
  }
  // Two parallel lines through points, one drawn each way (200° and 20°): no crossing; Line_Cross keeps
  // the point of the second line.
  const double c = std::cos(20 * PI / 180) * 100, s = std::sin(20 * PI / 180) * 100;
  Line_Cross_Pts(0, 0, -c, -s, 0, 50, c, 50 + s, x, y, fail);
  EXPECT_TRUE(fail);
  Line_Cross(0, 0, -c, -s, 0, 50, c, 50 + s, x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 50);
  // 178 degrees apart still cross, 2 degrees off parallel.
  fail = false;
  Line_Cross_Angle(0, 0, 0, 0, 10, 178, x, y, fail);
  EXPECT_FALSE(fail);
  EXPECT_NEAR(y, 0, 1e-9);
  EXPECT_NEAR(x, 10 / std::tan(2 * PI / 180), 1e-6);
}

TEST_F(Tenkai_Geometry_Test, ArcStepFromTheFirstCoveringBand) {
  EXPECT_EQ(Arc_Step_Get(50), 10);    // diameter 100: band 1
  EXPECT_EQ(Arc_Step_Get(-50.5), 5);  // diameter 101: band 2
  // Diameter 500.2 passes band 2: the tenth band takes it, and every larger arc, beyond its own 最大サイズ
  // too (the band is open at its top); without a count there it refuses, with 90 it gives 360 / 90 = 4.
  EXPECT_THROW(Arc_Step_Get(250.1), Tenkai_Error);
  EnkoBun_Tbl[10] = {1500, 90, 0};
  EXPECT_EQ(Arc_Step_Get(250.1), 4);
  EXPECT_EQ(Arc_Step_Get(-23380606.2), 4);  // a nearly straight S curve's arc
  EnkoBun_Tbl[1].分割数 = 0;
  EXPECT_THROW(Arc_Step_Get(10), Tenkai_Error);
}

TEST_F(Tenkai_Geometry_Test, ArcPointsLieOnTheCircleInEvenSteps) {
  struct Case {
    const char* name;
    double dx, dy, start, end;
    int count;
    double first_angle, last_angle;
  };
  const std::vector<Case> cases = {
      {"quarter, 10 degrees", 30, 40, 0, 90, 10, 0, 90},
      {"quarter of a larger arc, 5 degrees", 0, 60, 0, 90, 19, 0, 90},
      // 95 degrees by at most 10: n = Int(9.5 + 0.99999) = 10 steps of 9.5.
      {"uneven sweep", 50, 0, 10, 105, 11, 10, 105},
      {"through 0", 50, 0, 350, 10, 3, 350, 10},
      {"up to 0 from 270", 50, 0, 270, 0, 10, 270, 360},
      {"full circle", 0, 50, 0, 360, 37, 0, 360},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Arc_Divide(c.dx, c.dy, 0, 0, c.start, c.end, "2");
    ASSERT_EQ(Count(), c.count);
    const double r = std::hypot(c.dx, c.dy);
    for (int k = 0; k < Count(); ++k) {
      EXPECT_NEAR(std::hypot(Arc_X[static_cast<std::size_t>(k)], Arc_Y[static_cast<std::size_t>(k)]), r, 1e-9);
    }
    EXPECT_NEAR(Arc_X[0], r * std::cos(c.first_angle * PI / 180), 1e-9);
    EXPECT_NEAR(Arc_Y[0], r * std::sin(c.first_angle * PI / 180), 1e-9);
    const auto last = static_cast<std::size_t>(Count() - 1);
    EXPECT_NEAR(Arc_X[last], r * std::cos(c.last_angle * PI / 180), 1e-9);
    EXPECT_NEAR(Arc_Y[last], r * std::sin(c.last_angle * PI / 180), 1e-9);
    // The steps walk the points: their sum is the chord from the first to the last.
    double sx = 0, sy = 0;
    for (int k = 1; k < Count(); ++k) {
      sx += Arc_DX[static_cast<std::size_t>(k)];
      sy += Arc_DY[static_cast<std::size_t>(k)];
    }
    EXPECT_NEAR(sx, Arc_X[last] - Arc_X[0], 1e-9);
    EXPECT_NEAR(sy, Arc_Y[last] - Arc_Y[0], 1e-9);
  }
}

TEST_F(Tenkai_Geometry_Test, ArcPointsAtExactAngles) {
  // Through 0: the angle runs -10, 0, 10, so the middle point is exactly (50, 0).
  Arc_Divide(50, 0, 0, 0, 350, 10, "2");
  EXPECT_EQ(Arc_X[1], 50);
  EXPECT_EQ(Arc_Y[1], 0);
  // A quarter ends exactly on 90: cos is exactly 0 there.
  Arc_Divide(30, 40, 0, 0, 0, 90, "3");
  EXPECT_EQ(Arc_X[9], 0);
  EXPECT_EQ(Arc_Y[9], 50);
  // Direction 3 walks the points backward: the first move goes from the last point to the one before it.
  EXPECT_EQ(Arc_DX[1], Arc_X[8] - Arc_X[9]);
  EXPECT_EQ(Arc_DY[1], Arc_Y[8] - Arc_Y[9]);
  EXPECT_EQ(Arc_DX[9], Arc_X[0] - Arc_X[1]);
  // Any other direction leaves the steps at 0.
  Arc_Divide(30, 40, 0, 0, 0, 90, "4");
  EXPECT_EQ(Count(), 10);
  EXPECT_EQ(Arc_DX[1], 0);
  // The radius is kept to 4 decimals: 50.00004 + 0.00005 cut to 50.0000.
  Arc_Divide(50.00004, 0, 0, 0, 0, 90, "2");
  EXPECT_EQ(Arc_X[0], 50);
}

TEST_F(Tenkai_Geometry_Test, AFullCircleKeepsAStepThatDoesNotDivideIt) {
  // 360 / 7 = 51.4285..., cut to 51.428: six steps reach 308.568, the seventh would stop 0.004 short of
  // 360 and is put on 360.
  EnkoBun_Tbl[1] = {100, 7, 0};
  Arc_Divide(50, 0, 0, 0, 0, 360, "2");
  ASSERT_EQ(Count(), 8);
  EXPECT_NEAR(Arc_X[6], Mul_Cos(50, 6 * 51.428), 1e-9);
  EXPECT_NEAR(Arc_X[7], 50, 1e-12);
  // Half a circle by the same band is evened out: n = Int(3.5 + 0.99999) = 4 steps of 45.
  Arc_Divide(50, 0, 0, 0, 0, 180, "2");
  ASSERT_EQ(Count(), 5);
  EXPECT_NEAR(Arc_X[1], 50 * std::cos(PI / 4), 1e-9);
}

TEST_F(Tenkai_Geometry_Test, AnArcThatCannotBeDividedEndsTheRun) {
  // No band covers a diameter of 600.
  EXPECT_THROW(Arc_Divide(300, 0, 0, 0, 0, 360, "2"), Tenkai_Error);
  // The covering band divides by 0.
  EnkoBun_Tbl[1].分割数 = 0;
  EXPECT_THROW(Arc_Divide(10, 0, 0, 0, 0, 90, "2"), Tenkai_Error);
  EnkoBun_Tbl[1].分割数 = 36;
  // No sweep.
  EXPECT_THROW(Arc_Divide(10, 0, 0, 0, 45, 45, "2"), Tenkai_Error);
  // A band so fine that a full circle needs 36001 points.
  EnkoBun_Tbl[1].分割数 = 32000;
  EXPECT_THROW(Arc_Divide(10, 0, 0, 0, 0, 360, "2"), Tenkai_Error);
}

// A half circle is π/2 times as long as its diameter, a quarter circle π/(2√2) times its chord, and an arc
// of 60° (chord = radius) π/3 times: the sweeps are π, π/2 and π/3.
TEST_F(Tenkai_Geometry_Test, TheSweepOfAnArcFromItsLengthOverItsChord) {
  const double pi = std::acos(-1.0);
  EXPECT_NEAR(Sweep_Of_Arc_Length(pi / 2), pi, 1e-12);
  EXPECT_NEAR(Sweep_Of_Arc_Length(pi / (2 * std::sqrt(2.0))), pi / 2, 1e-12);
  EXPECT_NEAR(Sweep_Of_Arc_Length(pi / 3), pi / 3, 1e-12);
}

}  // namespace
}  // namespace mrx6
