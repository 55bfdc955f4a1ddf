// Points and vectors of the plane, in the drawing's own units (mm on a flat pattern). One type serves as
// both: a point is the vector from the origin.
#pragma once
#include <cmath>
#include <compare>
#include <cstdint>

namespace vb {

struct Point2 {
  double x = 0, y = 0;
  bool operator==(const Point2&) const = default;
};

inline Point2 operator+(Point2 a, Point2 b) { return {a.x + b.x, a.y + b.y}; }
inline Point2 operator-(Point2 a, Point2 b) { return {a.x - b.x, a.y - b.y}; }
inline Point2 operator-(Point2 a) { return {-a.x, -a.y}; }
inline Point2 operator*(Point2 a, double k) { return {a.x * k, a.y * k}; }
inline Point2 operator*(double k, Point2 a) { return {k * a.x, k * a.y}; }
inline Point2 operator/(Point2 a, double k) { return {a.x / k, a.y / k}; }

inline double Dot(Point2 a, Point2 b) { return a.x * b.x + a.y * b.y; }
// The z of the 3-D cross product: positive when b turns counter-clockwise from a.
inline double Cross(Point2 a, Point2 b) { return a.x * b.y - a.y * b.x; }
inline double Length(Point2 a) { return std::sqrt(a.x * a.x + a.y * a.y); }
inline double Distance(Point2 a, Point2 b) { return Length(b - a); }

// A point on a grid of whole units: a pixel of a screen or a bitmap, a cell of a font's grid. Ordered by x,
// then y, so that grid points can key a sorted map.
struct Point2i {
  int32_t x = 0, y = 0;
  auto operator<=>(const Point2i&) const = default;
};

}  // namespace vb
