#include "platform/geometry/triangle.h"

#include <cmath>

namespace vb {

std::optional<Point2> Lay_Triangle(Point2 a, Point2 b, double to_a, double to_b, Side side) {
  const Point2 e = b - a;
  const double base = Length(e);
  if (base == 0) return std::nullopt;
  const double foot = (base * base + to_a * to_a - to_b * to_b) / (2 * base);
  const double height2 = to_a * to_a - foot * foot;
  if (!std::isfinite(foot) || !(height2 >= 0)) return std::nullopt;
  const double height = std::sqrt(height2);
  const Point2 at = a + e * foot / base;
  // The base direction turned a quarter turn counter-clockwise: towards the left side.
  const Point2 left = Point2{-e.y, e.x} / base;
  return side == Side::Left ? at + height * left : at - height * left;
}

}  // namespace vb
