// Laying a triangle flat from its true side lengths: the step of every development by triangulation,
// where a warped plate is cut into triangles whose sides are measured in space and the triangles are
// placed one against the last on the flat sheet.
#pragma once
#include <optional>

#include "platform/geometry/point2.h"

namespace vb {

// Which side of the directed line from the first base vertex to the second.
enum class Side { Left, Right };

// The third vertex of the triangle whose base a-b is already laid, `to_a` from a and `to_b` from b, on
// the given side of the line from a to b. None when no such triangle exists: the lengths break the
// triangle inequality (the two circles about a and b do not meet) or a and b coincide. Lengths that just
// close the triangle (the circles touch) give the vertex on the base line.
//
// The arithmetic is fixed so that a pattern laid with it comes out to the last bit the same every time:
// the foot of the vertex on the base line at (|ab|² + to_a² - to_b²) / 2|ab| from a, the vertex that foot's
// height off the line.
std::optional<Point2> Lay_Triangle(Point2 a, Point2 b, double to_a, double to_b, Side side);

}  // namespace vb
