// Area and orientation of a closed polygon given by its corners in order (the last joins the first).
#pragma once
#include <span>

#include "platform/geometry/point2.h"

namespace vb {

// The shoelace sum: positive when the corners run counter-clockwise, negative clockwise, 0 for fewer than
// three corners or corners on one line.
double Signed_Area(std::span<const Point2> corners);

enum class Orientation { CounterClockwise, Clockwise, Degenerate };
Orientation Polygon_Orientation(std::span<const Point2> corners);

}  // namespace vb
