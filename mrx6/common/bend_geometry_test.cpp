#include "mrx6/common/bend_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "mrx6/common/geometry_test_values.h"
#include "mrx6/common/numeric.h"

namespace mrx6 {
namespace {

using testing::kSentinel;
using testing::kSqrt3;

class BendGeometry : public ::testing::Test {};

double Dist(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

TEST_F(BendGeometry, SBendCalcTwoArcsCloseTheOffset) {
  struct Case {
    double W, H, R;
    double theta, L;
  };
  // theta = 2 (90 - atan(H / W)); L = (H - R sin theta) / sin theta, so that the arcs close W and H.
  const Case cases[] = {
      {100, 100, 30, 90, 70},                   // equal offsets: exactly 90, L = H - R
      {50, 200, 100, 28.072486935853, 325},     // tan(theta / 2) = 1 / 4: sin theta = 8/17
      {200, 50, 30, 151.927513064147, 76.25},  // theta > 90 uses 180 - theta: sin = 8/17
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.W << " " << c.H << " " << c.R);
    double theta = kSentinel, L = kSentinel, Lx = kSentinel, Ly = kSentinel, Rx = kSentinel,
           Ry = kSentinel, flag = 5;
    SBend_Calc(c.W, c.H, c.R, theta, L, Lx, Ly, Rx, Ry, flag);
    EXPECT_NEAR(theta, c.theta, 1e-9);
    EXPECT_NEAR(L, c.L, 1e-9);
    EXPECT_NEAR(Rx + Lx, c.W, 1e-9);
    EXPECT_NEAR(Ry + Ly, c.H, 1e-9);
    EXPECT_NEAR(Rx, c.R * (1 - std::cos(c.theta * M_PI / 180)), 1e-9);
    EXPECT_EQ(flag, 5);
  }
  double theta = 0, L = 0, Lx = 0, Ly = 0, Rx = 0, Ry = 0, flag = 0;
  SBend_Calc(100, 100, 30, theta, L, Lx, Ly, Rx, Ry, flag);
  EXPECT_EQ(theta, 90);
  EXPECT_EQ(L, 70);
  EXPECT_EQ(Lx, 70);
  EXPECT_EQ(Rx, 30);
}

TEST_F(BendGeometry, SBendCalcWithAZeroSizeGivesZerosAndKeepsTheFlag) {
  for (const auto& [W, H, R] : {std::tuple{0.0, 100.0, 30.0}, {100.0, 0.0, 30.0}, {100.0, 100.0, 0.0}}) {
    SCOPED_TRACE(::testing::Message() << W << " " << H << " " << R);
    double theta = kSentinel, L = kSentinel, Lx = kSentinel, Ly = kSentinel, Rx = kSentinel,
           Ry = kSentinel, flag = 5;
    SBend_Calc(W, H, R, theta, L, Lx, Ly, Rx, Ry, flag);
    EXPECT_EQ(theta, 0);
    EXPECT_EQ(L, 0);
    EXPECT_EQ(Lx, 0);
    EXPECT_EQ(Ly, 0);
    EXPECT_EQ(Rx, 0);
    EXPECT_EQ(Ry, 0);
    EXPECT_EQ(flag, 5);
  }
}

struct Calc2R {
  double theta = kSentinel, R1x = kSentinel, R1y = kSentinel, T = kSentinel, Tx = kSentinel,
         Ty = kSentinel, R2x = kSentinel, R2y = kSentinel, flag = 5;
  void Run(double P, double R1, double R2, double Q) {
    SBend_Calc2R(0, 0, P, R1, R2, Q, theta, R1x, R1y, T, Tx, Ty, R2x, R2y, flag);
  }
  bool Untouched() const {
    return theta == kSentinel && R1x == kSentinel && R1y == kSentinel && T == kSentinel &&
           Tx == kSentinel && Ty == kSentinel && R2x == kSentinel && R2y == kSentinel;
  }
};

TEST_F(BendGeometry, SBendCalc2RJoinsTwoArcsByTheirCommonTangent) {
  // Built forward: arcs of 100 turning 30 degrees each, joined by a straight of 100. The centres lie
  // P = 200 sin 30 + 100 cos 30 = 100 + 50 sqrt3 along and Q = 200 cos 30 - 100 sin 30 = 100 sqrt3 - 50
  // across.
  Calc2R r;
  r.Run(100 + 50 * kSqrt3, 100, 100, 100 * kSqrt3 - 50);
  EXPECT_NEAR(r.theta, 30, 1e-9);
  EXPECT_NEAR(r.R1x, 100 - 50 * kSqrt3, 1e-9);
  EXPECT_NEAR(r.R1y, 50, 1e-9);
  EXPECT_NEAR(r.T, 100, 1e-9);
  EXPECT_NEAR(r.Tx, 50, 1e-9);
  EXPECT_NEAR(r.Ty, 50 * kSqrt3, 1e-9);
  EXPECT_NEAR(r.R2x, 100 - 50 * kSqrt3, 1e-9);
  EXPECT_NEAR(r.R2y, 50, 1e-9);
  EXPECT_EQ(r.flag, 5);
}

TEST_F(BendGeometry, SBendCalc2RWithoutABendSetsOnlyTheFlag) {
  Calc2R negative;  // the centres nearly side by side: the bend angle comes out negative
  negative.Run(10, 100, 100, 300);
  EXPECT_EQ(negative.flag, -1);
  EXPECT_TRUE(negative.Untouched());

  Calc2R overlapping;  // centres 141 apart, radii 100 + 100: no common tangent
  overlapping.Run(100, 100, 100, 100);
  EXPECT_EQ(overlapping.flag, -1);
  EXPECT_TRUE(overlapping.Untouched());

  Calc2R r;
  EXPECT_THROW(r.Run(100, 50, -50, 10), MathError);  // R1 + R2 = 0, before the trap
}

TEST_F(BendGeometry, SBendCalcTangentAndBendTangent) {
  struct Case {
    const char* name;
    double across, along, R;
    double theta;
  };
  // d = R - across, L = sqrt(along² + d²): theta = atan(along / d) - acos(R / L) for d > 0,
  // 180 - atan(along / |d|) - acos(R / L) for d < 0, 90 - acos(R / along) for d = 0.
  const Case cases[] = {
      {"d > 0", 50, 200, 100, 14.980897156675},  // 75.963757 - 60.982860
      {"d < 0", 150, 200, 100, 43.053384092528},  // 180 - 75.963757 - 60.982860
      {"d = 0", 100, 200, 100, 30},               // 90 - acos(1/2)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double theta = kSentinel, T = kSentinel, Rx = kSentinel, Ry = kSentinel, flag = 5;
    SBend_CalcTangent(0, c.across, c.along, c.R, theta, T, Rx, Ry, flag);
    EXPECT_NEAR(theta, c.theta, 1e-9);
    const double d = c.R - c.across;
    EXPECT_NEAR(T, std::sqrt(c.along * c.along + d * d - c.R * c.R), 1e-9);
    // The arc and its tangent reach the point.
    EXPECT_NEAR(Rx + T * std::sin(theta * M_PI / 180), c.across, 1e-9);
    EXPECT_NEAR(Ry + T * std::cos(theta * M_PI / 180), c.along, 1e-9);
    EXPECT_EQ(flag, 5);

    double bt = kSentinel, tan_dist = kSentinel, half = kSentinel;
    ASSERT_TRUE(Bend_Tangent(0, c.across, c.along, c.R, bt, tan_dist, half));
    EXPECT_NEAR(bt, c.theta, 1e-9);
    EXPECT_NEAR(half, c.theta / 2, 1e-9);
    EXPECT_NEAR(tan_dist, c.R * std::tan(c.theta / 2 * M_PI / 180), 1e-9);
  }
}

TEST_F(BendGeometry, NoTangentFromInsideTheArcsCircle) {
  // (across 50, along 10) lies 51 from the centre (100, 0) of an arc of 100.
  double theta = kSentinel, T = kSentinel, Rx = kSentinel, Ry = kSentinel, flag = 5;
  SBend_CalcTangent(0, 50, 10, 100, theta, T, Rx, Ry, flag);
  EXPECT_EQ(theta, -1);
  EXPECT_EQ(T, 0);
  EXPECT_EQ(Rx, 0);
  EXPECT_EQ(Ry, 0);
  EXPECT_EQ(flag, -1);

  double half = kSentinel;
  theta = T = kSentinel;
  EXPECT_FALSE(Bend_Tangent(0, 50, 10, 100, theta, T, half));
  EXPECT_FALSE(Bend_Tangent(0, 150, 10, 100, theta, T, half));
  EXPECT_FALSE(Bend_Tangent(0, 100, 50, 100, theta, T, half));
  EXPECT_EQ(theta, kSentinel);
  EXPECT_EQ(T, kSentinel);
  EXPECT_EQ(half, kSentinel);
}

TEST_F(BendGeometry, BendStraightAndBendAngle) {
  // a = 200, b = 50: theta = 2 (90 - atan 4), sin theta = 8/17; s = 100 * 8/17; L = (200 - s) / (8/17).
  double L = 0, theta = 0, a_again = 0;
  Bend_Straight(200, 50, 100, L, theta, a_again);
  EXPECT_NEAR(theta, 28.072486935853, 1e-9);
  EXPECT_NEAR(L, 325, 1e-9);
  EXPECT_NEAR(a_again, 200, 1e-12);

  Bend_Angle(0, 200, 50, theta);
  EXPECT_NEAR(theta, 28.072486935853, 1e-9);
  Bend_Angle(0, 70, 70, theta);
  EXPECT_EQ(theta, 90);
}

TEST_F(BendGeometry, SBendRadiusAndItsInverse) {
  EXPECT_EQ(SBend_R(400, 100, 50), 400);  // (160000 + 10000) / 400 - 25
  EXPECT_EQ(SBend_R(400, 0, 50), 0);
  EXPECT_EQ(SBend_R(400, -5, 50), 0);
  EXPECT_EQ(SBend_Run(50, 100, SBend_R(400, 100, 50)), 400);
  EXPECT_THROW(SBend_Run(0, 100, 0), MathError);  // 4bc - b² + 2ab = -10000
}

struct Split2 {
  double R = kSentinel, theta = kSentinel, v[12];
  Split2() {
    for (double& x : v) x = kSentinel;
  }
  void Run(double a, double b, double c, double d, double e) {
    SKan_2Bunkatu_Calc(a, b, c, d, e, R, theta, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9],
                       v[10], v[11]);
  }
  bool AllZero() const {
    for (double x : v) {
      if (x != 0) return false;
    }
    return R == 0 && theta == 0;
  }
};

TEST_F(BendGeometry, SplitSPipeOfTwoParts) {
  // k = 300 - 100 = 200; R = (250² - 600² - 200²) / (4 (200 - 250)) = 1687.5; m = 2R + k = 3575, so
  // tan theta = 600 / 3575 = 24 / 143, cos theta = 143 / 145 and g = 90 - theta (tan g = 143 / 24).
  // For each (p, q): u = (p + R) 145/143 - (q + R); along = (p + R) 24/143 - u / cos g; tangent = u 143/24.
  Split2 s;
  s.Run(400, 300, 250, 100, 600);
  EXPECT_NEAR(s.R, 1687.5, 1e-9);
  EXPECT_NEAR(s.theta, std::atan(24.0 / 143) * 180 / M_PI, 1e-9);
  const double expected[12] = {140.625, -295.833333333333, -732.291666666667,   // width 400
                               140.625, 604.166666666667, 1067.708333333333,
                               140.625, 2.083333333333, -136.458333333333,      // width 300
                               140.625, 302.083333333333, 463.541666666667};
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(s.v[i], expected[i], 1e-8);
  }
}

TEST_F(BendGeometry, SplitSPipeOfTwoPartsWithoutAShape) {
  Split2 no_radius;  // R = (62500 - 10000 - 40000) / -200 < 0
  no_radius.Run(400, 300, 250, 100, 100);
  EXPECT_TRUE(no_radius.AllZero());

  Split2 behind;  // k = -200, R = 37.5, m = 75 - 200 < 0: a bend of 90 or more
  behind.Run(400, 100, 250, 300, 300);
  EXPECT_TRUE(behind.AllZero());

  Split2 straight_along;  // k = -200, R = (62500 - 202500 - 40000) / -1800 = 100, m = 0
  straight_along.Run(400, 100, 250, 300, 450);
  EXPECT_TRUE(straight_along.AllZero());

  Split2 s;
  EXPECT_THROW(s.Run(400, 350, 250, 100, 600), MathError);  // b - d = c
}

// The pipe as it is laid keeps its angle to 0.01 and is the exact pipe of that angle over the same run:
// its inner arcs' centres 2R + c apart give sin θ = e / (2R + c), its offset (2R + c) cos θ - 2R =
// c - e tan(θ / 2) moves from b - d by e times the change of tan(θ / 2), and its twelve lengths are those
// of the pipe that offset makes exactly.
// Over 29434 (an S of about 0.255°) the lengths fitted at the unrounded angle are some 2 % off these.
TEST_F(BendGeometry, SplitSPipeOfTwoPartsIsLaidAtItsRoundedAngle) {
  struct Case {
    double a, b, c, d, e, theta;
  };
  const Case cases[] = {
      {400, 300, 250, 100, 600, 9.53},      // atan(24 / 143) = 9.5273
      {600, 500, 550, 300, 780, 48.33},     // 48.3333
      {133, 198, 165.5, 98, 29434, 0.26},   // 0.2552
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.e);
    double R = kSentinel, theta = kSentinel, L[12];
    SKan_2Bunkatu_Fit(k.a, k.b, k.c, k.d, k.e, R, theta, L);
    EXPECT_DOUBLE_EQ(theta, k.theta);
    const double rad = theta * M_PI / 180;
    EXPECT_NEAR(std::sin(rad) * (2 * R + k.c), k.e, 1e-9 * k.e);
    Split2 fitted;
    fitted.Run(k.a, k.b, k.c, k.d, k.e);
    const double offset = (2 * R + k.c) * std::cos(rad) - 2 * R;
    const auto half = [](double deg) { return std::tan(deg * M_PI / 360); };
    EXPECT_NEAR(offset - (k.b - k.d), k.e * (half(fitted.theta) - half(theta)), 1e-6);
    EXPECT_LT(std::fabs(offset - (k.b - k.d)), k.e * 0.005 * M_PI / 180 / 2 / std::pow(std::cos(rad / 2), 2));
    Split2 exact;
    exact.Run(k.a, k.b, k.c, k.b - offset, k.e);
    EXPECT_NEAR(exact.theta, theta, 1e-9);
    EXPECT_NEAR(exact.R, R, 1e-6 * R);
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(L[i], exact.v[i], 1e-6 * (1 + std::fabs(L[i]))) << i;
  }
}

TEST_F(BendGeometry, SplitSPipeOfThreeParts) {
  // Centres 120 across, 160 along: D = 200, s = 100 / 150 * 200, B = acos(0.75) = 41.409622;
  // the tangent between the touching points is sqrt(D² - (R1 + R2)²) = sqrt(17500).
  struct Case {
    double W, H, theta;
  };
  const Case cases[] = {
      {120, 160, 11.720480244885},  // atan(160 / 120) - B
      {-120, 160, 85.460275536573},  // 180 - atan(160 / 120) - B
      {0, 200, 48.590377890729},     // 90 - B
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.W);
    double g = kSentinel, theta = kSentinel, T = kSentinel;
    ASSERT_TRUE(SKan_3Bunkatu_Calc(100, 50, c.W, c.H, g, theta, T));
    EXPECT_NEAR(theta, c.theta, 1e-9);
    EXPECT_NEAR(g, 90 - c.theta, 1e-9);
    EXPECT_NEAR(T, std::sqrt(17500.0), 1e-9);
  }
  double g = kSentinel, theta = kSentinel, T = kSentinel;
  EXPECT_FALSE(SKan_3Bunkatu_Calc(100, 100, 60, 80, g, theta, T));  // centres 100 apart, radii 200
  EXPECT_EQ(g, kSentinel);
  EXPECT_EQ(theta, kSentinel);
  EXPECT_EQ(T, kSentinel);
}

TEST_F(BendGeometry, ArcsThroughTwoPoints) {
  double R = kSentinel, theta = kSentinel, len = kSentinel;
  Arc_FromWH(100, 100, R, theta, len);
  EXPECT_NEAR(R, 100, 1e-9);
  EXPECT_NEAR(theta, 90, 1e-9);
  EXPECT_NEAR(len, 157.0796326795, 1e-9);
  // W along, H across: R = (W² + H²) / (2H) = 125, and the arc reaches (R sin θ, R (1 - cos θ)).
  Arc_FromWH(100, 50, R, theta, len);
  EXPECT_NEAR(R, 125, 1e-9);
  EXPECT_NEAR(R * std::sin(theta * M_PI / 180), 100, 1e-9);
  EXPECT_NEAR(R * (1 - std::cos(theta * M_PI / 180)), 50, 1e-9);
  Arc_FromWH(0, 50, R, theta, len);
  EXPECT_EQ(R, 0);
  EXPECT_EQ(theta, 0);
  EXPECT_EQ(len, 0);
  EXPECT_NEAR(Arc_R(100, 50), 62.5, 1e-9);  // (W² + H²) / (2W)

  double dx = 0, dy = 0;
  Arc_FromPoints(1, 2, 7, 10, R, dx, dy, theta, len);
  EXPECT_EQ(dx, 6);
  EXPECT_EQ(dy, 8);
  EXPECT_NEAR(R, 100.0 / 12, 1e-9);  // chord² / (2 dx)
  EXPECT_NEAR(theta, 2 * (90 - std::atan(8.0 / 6) * 180 / M_PI), 1e-9);
  EXPECT_NEAR(len, R * theta * M_PI / 180, 1e-9);
  Arc_FromPoints(0, 0, 0, 10, R, dx, dy, theta, len);  // the guard of the arctangent: a half circle
  EXPECT_NEAR(R, 5, 1e-12);
  EXPECT_EQ(theta, 180);
}

TEST_F(BendGeometry, CircleCrossGivesPointsOnBothCirclesLeftFirst) {
  struct Case {
    const char* name;
    double r1, x1, y1, r2, x2, y2;
    double X1, Y1, X2, Y2;
  };
  const Case cases[] = {
      {"ordinary", 5, 0, 0, 5, 6, 0, 3, 4, 3, -4},
      {"chord through the second centre", 13, 0, 0, 5, 12, 0, 12, 5, 12, -5},
      {"chord through it, going left", 13, 12, 0, 5, 0, 0, 0, -5, 0, 5},
      {"chord through it, going up", 13, 0, 0, 5, 0, 12, -5, 12, 5, 12},
      // a = (1 + 25 - 20.25) / 2 = 2.875 lies beyond the second centre; h² = 25 - 2.875².
      {"foot beyond the second centre", 5, 0, 0, 4.5, 1, 0, 2.875, std::sqrt(16.734375), 2.875,
       -std::sqrt(16.734375)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    Circle_Cross(c.r1, c.x1, c.y1, c.r2, c.x2, c.y2, X1, Y1, X2, Y2);
    EXPECT_NEAR(X1, c.X1, 1e-12);
    EXPECT_NEAR(Y1, c.Y1, 1e-12);
    EXPECT_NEAR(X2, c.X2, 1e-12);
    EXPECT_NEAR(Y2, c.Y2, 1e-12);
  }
  // A slanted chord through the second centre: C2 = 12 (0.6, 0.8); the points lie 5 off it.
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  Circle_Cross(13, 0, 0, 5, 7.2, 9.6, X1, Y1, X2, Y2);
  EXPECT_NEAR(Dist(0, 0, X1, Y1), 13, 1e-9);
  EXPECT_NEAR(Dist(7.2, 9.6, X1, Y1), 5, 1e-9);
  EXPECT_NEAR(X1, 3.2, 1e-9);
  EXPECT_NEAR(Y1, 12.6, 1e-9);
  EXPECT_NEAR(X2, 11.2, 1e-9);
  EXPECT_NEAR(Y2, 6.6, 1e-9);

  EXPECT_THROW(Circle_Cross(1, 0, 0, 1, 5, 0, X1, Y1, X2, Y2), MathError);  // apart
  EXPECT_THROW(Circle_Cross(1, 2, 2, 3, 2, 2, X1, Y1, X2, Y2), MathError);  // one centre
}

TEST_F(BendGeometry, CircleTangentsTouchBothCircles) {
  struct Case {
    const char* name;
    double r1, x1, y1, r2, x2, y2;
    double X1, Y1, X2, Y2;  // the first tangent; the second mirrors it
  };
  const double h = 5 / std::sqrt(2.0);
  const Case cases[] = {
      // cos of the touching angle = (r1 - r2) / b = 1/6: X1 = 10/6, Y1 = sqrt(100 - 100/36).
      {"unequal radii", 10, 0, 0, 5, 30, 0, 5.0 / 3, std::sqrt(875.0) / 3, 30 + 5.0 / 6,
       std::sqrt(875.0) / 6},
      {"equal, first above", 5, 10, 10, 5, 0, 0, 10 - h, 10 + h, -h, h},
      // Equal radii with y1 < y2: on the normal of the line of centres, left of C2 -> C1.
      {"equal, x1 > x2, y1 < y2", 5, 10, 0, 5, 0, 10, 10 + h, h, h, 10 + h},
      {"equal, x1 < x2, y1 < y2", 5, 0, 0, 5, 10, 10, h, -h, 10 + h, 10 - h},
      {"equal, one above the other", 5, 0, 0, 5, 0, 10, -5, 0, -5, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double P[8];
    Circle_Tangents(c.r1, c.x1, c.y1, c.r2, c.x2, c.y2, P[0], P[1], P[2], P[3], P[4], P[5], P[6], P[7]);
    EXPECT_NEAR(P[0], c.X1, 1e-9);
    EXPECT_NEAR(P[1], c.Y1, 1e-9);
    EXPECT_NEAR(P[2], c.X2, 1e-9);
    EXPECT_NEAR(P[3], c.Y2, 1e-9);
    for (int k = 0; k < 8; k += 4) {
      SCOPED_TRACE(k == 0 ? "first tangent" : "second tangent");
      const double ax = P[k], ay = P[k + 1], bx = P[k + 2], by = P[k + 3];
      EXPECT_NEAR(Dist(c.x1, c.y1, ax, ay), c.r1, 1e-9);
      EXPECT_NEAR(Dist(c.x2, c.y2, bx, by), c.r2, 1e-9);
      // The tangent is square to both radii at its touching points.
      EXPECT_NEAR((bx - ax) * (ax - c.x1) + (by - ay) * (ay - c.y1), 0, 1e-8);
      EXPECT_NEAR((bx - ax) * (bx - c.x2) + (by - ay) * (by - c.y2), 0, 1e-8);
    }
  }
  double P[8];
  EXPECT_THROW(Circle_Tangents(10, 0, 0, 2, 1, 0, P[0], P[1], P[2], P[3], P[4], P[5], P[6], P[7]),
               MathError);
}

TEST_F(BendGeometry, CircleThroughThreePoints) {
  struct Case {
    const char* name;
    double x1, y1, x2, y2, x3, y3;
    double dxc, dyc, R, central, start;
  };
  const Case cases[] = {
      // Centre (10, 0): points 1 and 3 lie opposite, so the central angle is a half turn.
      {"half circle", 0, 0, 10, 10, 20, 0, 10, 0, 10, 180, 0},
      // Centre (3, 4), R 5; chord 6: acos((25 + 25 - 36) / 50) = acos(0.28); start atan(4 / 3).
      {"general", 0, 0, 3, 9, 6, 0, 3, -4, 5, 73.739795291688, 53.130102354156},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double dxc = 0, dyc = 0, R = 0, dx13 = 0, dy13 = 0, central = 0, start = 0, len = 0;
    Circle_3Points(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, dxc, dyc, R, dx13, dy13, central, start, len);
    EXPECT_NEAR(dxc, c.dxc, 1e-12);
    EXPECT_NEAR(dyc, c.dyc, 1e-12);
    EXPECT_NEAR(R, c.R, 1e-12);
    EXPECT_EQ(dx13, c.x3 - c.x1);
    EXPECT_EQ(dy13, c.y3 - c.y1);
    EXPECT_NEAR(central, c.central, 1e-9);
    EXPECT_NEAR(start, c.start, 1e-9);
    EXPECT_NEAR(len, c.R * c.central * M_PI / 180, 1e-9);
  }
  double o[8];
  EXPECT_THROW(Circle_3Points(0, 0, 1, 1, 2, 2, o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7]), MathError);
  // Centre (0, 5) straight above point 1: the start angle has no value.
  EXPECT_THROW(Circle_3Points(0, 0, 5, 5, 0, 10, o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7]), MathError);
}

TEST_F(BendGeometry, MarkPointsOnEveryDirectionAndOnlyTheirQuadrants) {
  using Fn = void (*)(double, double, double&, double&, double&, double&, double&, double&);
  const auto points2_above90 = [](double dx, double dy, double& a, double& b, double& c, double& d,
                                  double& e, double& f) { Mark_Points2(dx, dy, 100, a, b, c, d, e, f); };
  const auto points2_below90 = [](double dx, double dy, double& a, double& b, double& c, double& d,
                                  double& e, double& f) { Mark_Points2(dx, dy, 80, a, b, c, d, e, f); };
  struct Case {
    const char* name;
    Fn fn;
    double dx, dy;
    bool written;
    double P[6];
  };
  // Family A: 1.5 n, -1.5 (u + n), 1.5 u; family B: -1.5 n, 1.5 (u + n), -1.5 u; n = u turned left.
  const Case cases[] = {
      {"1 along x", Mark_Points1, 1, 0, true, {0, 1.5, -1.5, -1.5, 1.5, 0}},
      {"1 along y", Mark_Points1, 0, 1, true, {-1.5, 0, 1.5, -1.5, 0, 1.5}},
      {"1 slanted", Mark_Points1, 3, -4, true, {1.2, 0.9, -2.1, 0.3, 0.9, -1.2}},
      {"2 first quadrant", points2_above90, 1, 1, false, {}},
      {"2 rule a", points2_above90, -3, 4, true, {-1.2, -0.9, 2.1, -0.3, -0.9, 1.2}},
      {"2 rule b", points2_below90, -3, 4, true, {-1.2, -0.9, 2.1, -0.3, -0.9, 1.2}},
      {"2 rule b along -x", points2_below90, -1, 0, true, {0, -1.5, 1.5, 1.5, -1.5, 0}},
      {"3 along x", Mark_Points3, 1, 0, true, {0, -1.5, 1.5, 1.5, -1.5, 0}},
      {"3 second quadrant", Mark_Points3, -1, 1, false, {}},
      {"4 steep", Mark_Points4, 3, 4, true, {1.2, -0.9, -0.3, 2.1, -0.9, -1.2}},
      {"4 along y", Mark_Points4, 0, 1, true, {1.5, 0, -1.5, 1.5, 0, -1.5}},
      {"4 third quadrant", Mark_Points4, -1, -1, false, {}},
      {"5 along -x", Mark_Points5, -1, 0, true, {0, 1.5, -1.5, -1.5, 1.5, 0}},
      {"5 along -y", Mark_Points5, 0, -1, true, {-1.5, 0, 1.5, -1.5, 0, 1.5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double P[6] = {kSentinel, kSentinel, kSentinel, kSentinel, kSentinel, kSentinel};
    c.fn(c.dx, c.dy, P[0], P[1], P[2], P[3], P[4], P[5]);
    for (int i = 0; i < 6; ++i) {
      SCOPED_TRACE(i);
      if (c.written) {
        EXPECT_NEAR(P[i], c.P[i], 1e-12);
      } else {
        EXPECT_EQ(P[i], kSentinel);
      }
    }
  }
}

}  // namespace
}  // namespace mrx6
