/*
 * Checks lengths, circles and arcs against figures that can be worked out by hand. Circles come
 * first because Arc_Through takes its centre and radius from Circle_Through; the sweep is then
 * tested on made-up arcs, apart from both.
 */
#include "platform/geometry/curves.h"

#include <gtest/gtest.h>

#include <numbers>
#include <optional>

namespace vb {
namespace {

constexpr double pi = std::numbers::pi;

TEST(Curves, SegmentLength) {
  EXPECT_DOUBLE_EQ(Length(Segment2{{1, 2}, {4, 6}}), 5);
  EXPECT_DOUBLE_EQ(Length(Segment2{{-2, 7}, {-2, -5}}), 12);
  EXPECT_EQ(Length(Segment2{{3, 3}, {3, 3}}), 0);
}

// The circle about (1, 2) of radius 5 passes (6, 2), (4, 6), (-4, 2) and (1, -3) (3-4-5 offsets).
TEST(Curves, CircleThroughThreePoints) {
  struct Case {
    Point2 a, b, c, centre;
    double radius;
  };
  const Case cases[] = {
      {{5, 0}, {0, 5}, {-5, 0}, {0, 0}, 5},
      {{6, 2}, {4, 6}, {1, -3}, {1, 2}, 5},
      {{1, -3}, {-4, 2}, {6, 2}, {1, 2}, 5},
      {{0, 0}, {2, 0}, {0, 2}, {1, 1}, std::numbers::sqrt2},  // the right angle stands on the diameter
  };
  for (const Case& c : cases) {
    const std::optional<Circle2> k = Circle_Through(c.a, c.b, c.c);
    // Stops the test here, since reading an empty optional below would be undefined.
    ASSERT_TRUE(k.has_value());
    EXPECT_NEAR(k->centre.x, c.centre.x, 1e-12);
    EXPECT_NEAR(k->centre.y, c.centre.y, 1e-12);
    EXPECT_NEAR(k->radius, c.radius, 1e-12);
  }
}

TEST(Curves, NoCircleThroughPointsOnOneLine) {
  // The differences (1, 1) and (3, 3) have a cross product of exactly 0; whole coordinates keep
  // rounding out of that exact comparison.
  EXPECT_FALSE(Circle_Through({0, 0}, {1, 1}, {3, 3}).has_value());
  EXPECT_FALSE(Circle_Through({0, 0}, {5, 0}, {-2, 0}).has_value());
  // Two equal points make one difference zero, so the cross product is 0 wherever the third lies.
  EXPECT_FALSE(Circle_Through({2, 2}, {2, 2}, {4, 1}).has_value());
  EXPECT_FALSE(Arc_Through({0, 0}, {1, 1}, {3, 3}).has_value());
}

// A half circle of radius 5 about (1, 2), from (6, 2) over the top to (-4, 2) and back.
TEST(Curves, ArcThroughThreePointsRunsTheirWay) {
  // Cross((-2, 4), (-10, 0)) = 40, above 0, hence counter-clockwise; the reversed points below
  // give -40.
  const std::optional<Arc2> up = Arc_Through({6, 2}, {4, 6}, {-4, 2});
  ASSERT_TRUE(up.has_value());
  EXPECT_EQ(up->sense, Sense::CounterClockwise);
  EXPECT_NEAR(up->start, 0, 1e-12);
  // The centre comes out as exactly (1, 2), so atan2(0, -5) gives +180; a y slightly below zero
  // would give nearly -180.
  EXPECT_NEAR(up->end, 180, 1e-12);
  EXPECT_NEAR(Arc_Sweep(*up), 180, 1e-12);
  EXPECT_NEAR(Arc_Length(*up), 5 * pi, 1e-12);

  const std::optional<Arc2> back = Arc_Through({-4, 2}, {4, 6}, {6, 2});
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->sense, Sense::Clockwise);
  EXPECT_NEAR(Arc_Sweep(*back), 180, 1e-12);

  // Three quarters of the circle: from (6, 2) down through (1, -3) round to (1, 7).
  const std::optional<Arc2> most = Arc_Through({6, 2}, {1, -3}, {1, 7});
  ASSERT_TRUE(most.has_value());
  EXPECT_EQ(most->sense, Sense::Clockwise);
  // Start 0 and end 90 run clockwise: 0 - 90 = -90, plus 360 is 270.
  EXPECT_NEAR(Arc_Sweep(*most), 270, 1e-12);
  EXPECT_NEAR(Arc_Length(*most), 5 * 1.5 * pi, 1e-12);
}

TEST(Curves, ArcSweepAcrossTheHalfTurn) {
  struct Case {
    double start, end;
    Sense sense;
    double sweep;
  };
  // First case: -170 - 170 = -340, plus 360 is 20. Equal ends give 0, which is also raised by 360
  // to a full turn.
  const Case cases[] = {
      {170, -170, Sense::CounterClockwise, 20}, {170, -170, Sense::Clockwise, 340},
      {-90, 90, Sense::CounterClockwise, 180},  {0, 0, Sense::CounterClockwise, 360},
      {30, 60, Sense::Clockwise, 330},
  };
  for (const Case& c : cases) EXPECT_NEAR(Arc_Sweep(Arc2{{0, 0}, 1, c.start, c.end, c.sense}), c.sweep, 1e-12);
}

}  // namespace
}  // namespace vb
