// A point of a sketch in model millimetres, shared by every shape's geometry.
#pragma once

namespace mrx6 {

struct Figure_Point {
  double x = 0, y = 0;
};
inline Figure_Point Mid(Figure_Point a, Figure_Point b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }
// The point k steps of u beyond p.
inline Figure_Point Plus(Figure_Point p, double k, Figure_Point u) { return {p.x + k * u.x, p.y + k * u.y}; }

}  // namespace mrx6
