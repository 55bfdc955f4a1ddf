#include "nest/shape/geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "nest/shape/shape_test_fixture.h"

namespace nest {
namespace {

using testing::ShapeTest;

TEST_F(ShapeTest, GetLengthIsTheRootOfTheTruncatedSumOfSquares) {
  struct Case {
    double dx, dy, expected;
  };
  const Case cases[] = {
      {0.5, 0.5, 0.0},            // 0.5 truncates to 0
      {3, 4, 5.0},                // 25
      {0.9, 0.9, 1.0},            // 1.62 -> 1
      {1.5, 1.5, 2.0},            // 4.5 -> 4
      {-3, -4, 5.0},              // signs do not matter
      {10, 0.7, 10.0},            // 100.49 -> 100, not the plain hypotenuse 10.0245
      {1, 1, std::sqrt(2.0)},     // 2
      {0.03, 0.0, 0.0},           // shorter than 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.dx << ", " << c.dy);
    EXPECT_DOUBLE_EQ(GetLength(c.dx, c.dy), c.expected);
  }
  EXPECT_DOUBLE_EQ(GetDistance({1, 1}, {4, 5}), 5.0);
  EXPECT_DOUBLE_EQ(GetPixelDistance({0, 0}, {-6, 8}), 10.0);
}

TEST_F(ShapeTest, AnglesAndTheirNormalisation) {
  struct AngleCase {
    double x, y, radians;
  };
  const AngleCase angles[] = {
      {0, 0, 0.0}, {0, -1, 3 * kPi / 2}, {-1, 0, kPi}, {1, -1, 7 * kPi / 4},
      {0, 2, kPi / 2}, {1, 1, kPi / 4}, {-1, -1, 5 * kPi / 4}, {1e-10, 1, kPi / 2},
  };
  for (const AngleCase& c : angles) {
    SCOPED_TRACE(::testing::Message() << "GetAngle " << c.x << ", " << c.y);
    EXPECT_NEAR(GetAngle(c.x, c.y), c.radians, 1e-12);
  }
  struct NormCase {
    double in, out;
  };
  // 360 and more taken modulo 360; a negative value gets 360 added once only.
  const NormCase norms[] = {{720, 0}, {-30, 330}, {-400, -40}, {360, 0}, {359.5, 359.5}, {450, 90}, {0, 0}};
  for (const NormCase& c : norms) {
    SCOPED_TRACE(::testing::Message() << "NormalizeDegree " << c.in);
    EXPECT_DOUBLE_EQ(NormalizeDegree(c.in), c.out);
  }
  EXPECT_DOUBLE_EQ(GetAngleDifference(-30, 30), 300.0);
  EXPECT_DOUBLE_EQ(GetAngleDifference(370, 20), 10.0);
  EXPECT_TRUE(IsAngleNear(0.1, 2 * kPi - 0.1, 0.3));  // across 0: 0.2 apart
  EXPECT_FALSE(IsAngleNear(0.1, 2 * kPi - 0.1, 0.19));
  const DPoint r = RotateVector({1, 0}, 90);
  EXPECT_NEAR(r.x, 0.0, 1e-15);
  EXPECT_NEAR(r.y, 1.0, 1e-15);
  EXPECT_DOUBLE_EQ(ZeroSmall(0.0099), 0.0);
  EXPECT_DOUBLE_EQ(ZeroSmall(-0.01), -0.01);
}

TEST_F(ShapeTest, ArcsFromCentreOffsetsAndTheirSweep) {
  // Start (0, 0) on a circle of centre (5, 0): the start lies at 180 degrees; the end (10, 0) at 0.
  ArcRecord a;
  SetArcFromCenterOffset(a, 5, 0, 10, 0);
  EXPECT_DOUBLE_EQ(a.start, 180.0);
  EXPECT_DOUBLE_EQ(a.end, 0.0);
  EXPECT_DOUBLE_EQ(a.radius, 5.0);
  EXPECT_DOUBLE_EQ(a.sweep, 180.0);
  a.start = 30;
  a.end = 300;
  SetArcSweep(a, true);  // 30 down through 0 to 300
  EXPECT_DOUBLE_EQ(a.sweep, 90.0);
  SetArcSweep(a, false);
  EXPECT_DOUBLE_EQ(a.sweep, 270.0);
}

TEST_F(ShapeTest, ArcDivisionKeepsChordsWithinTheTolerance) {
  ArcRecord a;
  a.radius = 100;
  // 2π / (2 acos(99.5 / 100)) = 31.40...
  EXPECT_NEAR(SetArcDivisionHalfMM(a), 31.4, 0.05);
  a.radius = 1;  // 2π / (2 acos(0.5)) = 3, raised to 12
  EXPECT_DOUBLE_EQ(SetArcDivisionHalfMM(a), 12.0);
  a.radius = 0.5;  // not above the tolerance: the count stays
  EXPECT_DOUBLE_EQ(SetArcDivisionHalfMM(a), 12.0);
  a.radius = 20000;  // about 444, limited to 360
  EXPECT_DOUBLE_EQ(SetArcDivisionHalfMM(a), 360.0);
}

TEST_F(ShapeTest, ArcPointsStepToTheEndAngleAndCloseWithTheFirstPoint) {
  ArcRecord a{0, 0, 0, 0, 10, 0, 0, 90};
  a.radius = 1;
  SetArcDivisionHalfMM(a);  // 12: steps of 30 degrees
  a.radius = 10;
  EXPECT_EQ(ArcPointsCW(a), 4);
  const double c30 = 10 * std::cos(kPi / 6);
  EXPECT_DOUBLE_EQ(GetArcPoint(0).x, 10.0);
  EXPECT_NEAR(GetArcPoint(1).x, c30, 1e-12);
  EXPECT_NEAR(GetArcPoint(1).y, -5.0, 1e-12);
  EXPECT_NEAR(GetArcPoint(2).y, -c30, 1e-12);
  EXPECT_EQ(GetArcPoint(3).x, 0.0);  // within 1e-9 of 0: exactly 0
  EXPECT_DOUBLE_EQ(GetArcPoint(3).y, -10.0);
  EXPECT_EQ(GetArcPoint(4), GetArcPoint(0));
  // Counter-clockwise, a sweep that is no whole number of steps ends exactly at its end angle.
  a.sweep = 45;
  EXPECT_EQ(ArcPointsCCW(a), 3);
  EXPECT_NEAR(GetArcPoint(2).x, 10 * std::cos(kPi / 4), 1e-12);
  EXPECT_NEAR(GetArcPoint(2).y, 10 * std::sin(kPi / 4), 1e-12);
  IPoint pixels[3];
  ArcPointsToPixels(pixels, 3);
  EXPECT_EQ(pixels[0], (IPoint{10, 0}));
  EXPECT_EQ(pixels[2], (IPoint{7, 7}));  // (7.07, 7.07) truncated
}

TEST_F(ShapeTest, DivisionByPitchAndEqualParts) {
  DPoint step{-1, -1};
  EXPECT_EQ(DivideByPitch({60, 80}, step, 30), 4);  // 100 / 30 = 3.33: 4 pieces of 25
  EXPECT_DOUBLE_EQ(step.x, 15.0);
  EXPECT_DOUBLE_EQ(step.y, 20.0);
  step = {-1, -1};
  EXPECT_EQ(DivideByPitch({60, 80}, step, 100), 0);
  EXPECT_EQ(step, (DPoint{-1, -1}));
  EXPECT_EQ(DivideByPitch({60, 80}, step, 25), 4);  // exactly 4
  DivideEqually({0.5, 0.5}, step, 2);               // length 0: nothing written
  EXPECT_EQ(step, (DPoint{15, 20}));
  const IPoint square[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  EXPECT_DOUBLE_EQ(GetPolygonLengthMinusCount(square, 4), 36.0);
}

TEST_F(ShapeTest, LinesCrossMeetAndSnap) {
  T_LinearFunctionClass h1({0, 0}, {10, 0});
  T_LinearFunctionClass h2({5, 0}, {20, 0});
  T_LinearFunctionClass h3({20, 0}, {30, 0});
  DPoint p;
  EXPECT_EQ(h1.GetCrossPoint(h2, p), 1);
  EXPECT_DOUBLE_EQ(p.x, 5.0);
  EXPECT_EQ(h1.GetCrossPoint(h3, p), 0);
  // Segments that touch at an end point cross.
  T_LinearFunctionClass v({10, 0}, {10, 10});
  EXPECT_TRUE(h1.IsSegmentCross(v));
  T_LinearFunctionClass s1({0, 0}, {10, 10});
  T_LinearFunctionClass s2({0, 10}, {10, 0});
  EXPECT_EQ(s1.type, T_LinearFunctionClass::kSloped);
  EXPECT_EQ(s1.GetCrossPoint(s2, p), 1);
  EXPECT_DOUBLE_EQ(p.x, 5.0);
  EXPECT_DOUBLE_EQ(p.y, 5.0);
  T_LinearFunctionClass far({11, 0}, {20, 9});  // the slope of s1, another intercept
  EXPECT_EQ(s1.GetCrossPoint(far, p), 0);
  // Foot of the perpendicular and the snap to an end within the limit.
  s1.GetFootPoint({10, 0}, p);
  EXPECT_DOUBLE_EQ(p.x, 5.0);
  EXPECT_DOUBLE_EQ(p.y, 5.0);
  s1.GetNearestPoint({1, 0}, 2, p);  // foot (0.5, 0.5) inside; the first end is 1 away
  EXPECT_EQ(p, (DPoint{0, 0}));
  s1.GetNearestPoint({20, 20}, 2, p);  // foot outside: the nearer end
  EXPECT_EQ(p, (DPoint{10, 10}));
  // Midpoints on whole-unit halves: the 5-unit segment's half is 2.
  h1.SetPoints({0, 0}, {5, 0});
  h1.GetMidPoint(p);
  EXPECT_EQ(p, (DPoint{2, 0}));
  EXPECT_EQ(GetSegmentMidpoint({0, 3}, {0, 9.9}), (DPoint{0, 6}));  // 6.9 -> 6, halved 3
}

TEST_F(ShapeTest, NearEqualitySwapsAndSorting) {
  EXPECT_TRUE(IsNearE9(1.0, 1.0 + 5e-10));
  EXPECT_FALSE(IsNearE9(1.0, 1.0 + 2e-9));
  EXPECT_FALSE(IsNear01(0.0, 0.1));
  EXPECT_TRUE(IsSamePoint({1, 2}, {1 + 1e-10, 2}));
  double v[5] = {3, -1, 2, 9, 0};
  SortAscending(v, 3);  // values[0..3]; the fifth stays
  EXPECT_EQ(v[0], -1);
  EXPECT_EQ(v[1], 2);
  EXPECT_EQ(v[2], 3);
  EXPECT_EQ(v[3], 9);
  EXPECT_EQ(v[4], 0);
}

}  // namespace
}  // namespace nest
