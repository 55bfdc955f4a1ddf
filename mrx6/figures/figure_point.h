// A point of a sketch in model millimetres, shared by every shape's geometry: the plane's point.
#pragma once
#include "platform/geometry/point2.h"

namespace mrx6 {

using Figure_Point = vb::Point2;
inline Figure_Point Mid(Figure_Point a, Figure_Point b) { return (a + b) / 2; }
// The point k steps of u beyond p.
inline Figure_Point Plus(Figure_Point p, double k, Figure_Point u) { return p + k * u; }

}  // namespace mrx6
