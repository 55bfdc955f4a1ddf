/*
 * Checks signed area and orientation against figures worked by hand, taking each outline both ways
 * round and then from another starting corner; input without area must give exactly zero.
 */
#include "platform/geometry/polygon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace vb {
namespace {

struct AreaCase {
  const char* what;
  std::vector<Point2> ccw;  // corners counter-clockwise
  double area;              // by the textbook formula
};

TEST(Polygon, AreaByTheTextbookAndItsSignByTheWayRound) {
  const AreaCase cases[] = {
      {"rectangle 4 x 3", {{0, 0}, {4, 0}, {4, 3}, {0, 3}}, 4.0 * 3},
      {"rectangle away from the origin", {{10, 20}, {15, 20}, {15, 22}, {10, 22}}, 5.0 * 2},
      {"triangle base 6 height 5", {{0, 0}, {6, 0}, {2, 5}}, 6.0 * 5 / 2},
      {"right triangle 3-4-5", {{1, 1}, {4, 1}, {1, 5}}, 3.0 * 4 / 2},
      // An L: the 4 x 4 square less its 2 x 2 corner.
      {"L shape", {{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}}, 4.0 * 4 - 2 * 2},
  };
  for (const AreaCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_DOUBLE_EQ(Signed_Area(c.ccw), c.area);
    EXPECT_EQ(Polygon_Orientation(c.ccw), Orientation::CounterClockwise);
    // Reading the corners backwards keeps the figure and flips only the sign: the 4 x 3 rectangle
    // goes from 12 to -12.
    std::vector<Point2> cw(c.ccw.rbegin(), c.ccw.rend());
    EXPECT_DOUBLE_EQ(Signed_Area(cw), -c.area);
    EXPECT_EQ(Polygon_Orientation(cw), Orientation::Clockwise);
    // Starting at another corner changes nothing.
    std::rotate(cw.begin(), cw.begin() + 1, cw.end());
    EXPECT_DOUBLE_EQ(Signed_Area(cw), -c.area);
  }
}

TEST(Polygon, FewerThanThreeCornersOrCornersOnALineHaveNoArea) {
  // Up to two corners stop at the size check; (0, 0), (1, 1), (3, 3) goes through the sum, where
  // each cross product is exactly 0, so no tolerance is needed.
  const std::vector<Point2> cases[] = {{}, {{1, 1}}, {{0, 0}, {3, 4}}, {{0, 0}, {1, 1}, {3, 3}}};
  for (const std::vector<Point2>& c : cases) {
    EXPECT_EQ(Signed_Area(c), 0);
    EXPECT_EQ(Polygon_Orientation(c), Orientation::Degenerate);
  }
}

}  // namespace
}  // namespace vb
