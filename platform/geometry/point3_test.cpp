#include "platform/geometry/point3.h"

#include <gtest/gtest.h>

namespace vb {
namespace {

TEST(Point3, CrossFollowsTheRightHand) {
  // x × y = z, y × z = x, z × x = y; reversed, the sign turns.
  const Point3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
  EXPECT_EQ(Cross(x, y), z);
  EXPECT_EQ(Cross(y, z), x);
  EXPECT_EQ(Cross(z, x), y);
  EXPECT_EQ(Cross(y, x), -z);
  // Square to both factors: (1, 2, 3) × (4, 5, 6) = (2·6 - 3·5, 3·4 - 1·6, 1·5 - 2·4) = (-3, 6, -3).
  const Point3 a{1, 2, 3}, b{4, 5, 6}, c = Cross(a, b);
  EXPECT_EQ(c, (Point3{-3, 6, -3}));
  EXPECT_EQ(Dot(c, a), 0);
  EXPECT_EQ(Dot(c, b), 0);
}

TEST(Point3, DistanceInSpace) {
  // A 2-3-6 box's diagonal is 7 (4 + 9 + 36 = 49).
  EXPECT_EQ(Distance(Point3{1, 1, 1}, Point3{3, 4, 7}), 7);
  EXPECT_EQ(Length(Point3{-2, -3, 6}), 7);
  EXPECT_EQ(Distance(Point3{5, 5, 5}, Point3{5, 5, 5}), 0);
}

}  // namespace
}  // namespace vb
