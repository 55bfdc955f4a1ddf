#include "platform/geometry/triangle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace vb {
namespace {

struct LayCase {
  const char* what;
  Point2 a, b;
  double to_a, to_b;
  Point2 left, right;
};

// Vertices worked by hand: the foot on the base line at (c² + b² - a²) / 2c from a, the height off it.
TEST(LayTriangle, PlacesTheThirdVertexOnTheChosenSide) {
  const double h3 = std::sqrt(3.0);
  const LayCase cases[] = {
      // 3-4-5 with the right angle at a: the foot is a itself.
      {"3-4-5 on the x axis", {0, 0}, {4, 0}, 3, 5, {0, 3}, {0, -3}},
      // The same triangle on a base running up the page from (1, 1): foot 1.8 along it, height 2.4.
      {"3-4-5 on a vertical base", {1, 1}, {1, 6}, 3, 4, {-1.4, 2.8}, {3.4, 2.8}},
      // The base run backwards swaps the sides.
      {"3-4-5, base reversed", {4, 0}, {0, 0}, 5, 3, {0, -3}, {0, 3}},
      {"equilateral", {0, 0}, {2, 0}, 2, 2, {1, h3}, {1, -h3}},
      {"equilateral on a slanted base", {0, 0}, {1, h3}, 2, 2, {-1, h3}, {2, 0}},
      // Lengths that just close the triangle: the vertex lies on the base line, on either side.
      {"flat, between the ends", {0, 0}, {5, 0}, 2, 3, {2, 0}, {2, 0}},
      {"flat, beyond b", {0, 0}, {5, 0}, 7, 2, {7, 0}, {7, 0}},
  };
  for (const LayCase& c : cases) {
    SCOPED_TRACE(c.what);
    for (const Side side : {Side::Left, Side::Right}) {
      const std::optional<Point2> p = Lay_Triangle(c.a, c.b, c.to_a, c.to_b, side);
      ASSERT_TRUE(p.has_value());
      const Point2 want = side == Side::Left ? c.left : c.right;
      EXPECT_NEAR(p->x, want.x, 1e-12);
      EXPECT_NEAR(p->y, want.y, 1e-12);
      // The laid sides are the true ones.
      EXPECT_NEAR(Distance(c.a, *p), c.to_a, 1e-12);
      EXPECT_NEAR(Distance(c.b, *p), c.to_b, 1e-12);
    }
  }
}

TEST(LayTriangle, RefusesLengthsThatMakeNoTriangle) {
  struct Refused {
    const char* what;
    Point2 b;
    double to_a, to_b;
  };
  const Refused cases[] = {
      {"the two sides shorter than the base", {5, 0}, 2, 2},
      {"one side longer than the other two", {5, 0}, 9, 3},
      {"the other side longer than the other two", {5, 0}, 1, 7},
      {"a base of no length", {0, 0}, 3, 3},
      {"a length without a value", {5, 0}, std::nan(""), 3},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(Lay_Triangle({0, 0}, c.b, c.to_a, c.to_b, Side::Left).has_value());
    EXPECT_FALSE(Lay_Triangle({0, 0}, c.b, c.to_a, c.to_b, Side::Right).has_value());
  }
}

// A strip of triangles laid one against the last closes where the flat figure does: the unit square
// split along its diagonal, laid from its sides and diagonal alone.
TEST(LayTriangle, AStripOfTrianglesRebuildsTheFlatFigure) {
  const double d = std::sqrt(2.0);
  const Point2 a{0, 0}, b{1, 0};
  const std::optional<Point2> c = Lay_Triangle(a, b, d, 1, Side::Left);
  ASSERT_TRUE(c.has_value());
  const std::optional<Point2> e = Lay_Triangle(a, *c, 1, 1, Side::Left);
  ASSERT_TRUE(e.has_value());
  EXPECT_NEAR(c->x, 1, 1e-12);
  EXPECT_NEAR(c->y, 1, 1e-12);
  EXPECT_NEAR(e->x, 0, 1e-12);
  EXPECT_NEAR(e->y, 1, 1e-12);
}

}  // namespace
}  // namespace vb
