#include "platform/geometry/curves.h"

#include <cmath>
#include <numbers>

namespace vb {

namespace {

double Angle_Deg(Point2 v) { return std::atan2(v.y, v.x) * 180 / std::numbers::pi; }

}  // namespace

double Length(const Segment2& s) { return Distance(s.a, s.b); }

double Arc_Sweep(const Arc2& arc) {
  double turn = arc.sense == Sense::CounterClockwise ? arc.end - arc.start : arc.start - arc.end;
  turn = std::fmod(turn, 360.0);
  if (turn <= 0) turn += 360;
  return turn;
}

double Arc_Length(const Arc2& arc) { return arc.radius * Arc_Sweep(arc) * std::numbers::pi / 180; }

std::optional<Circle2> Circle_Through(Point2 a, Point2 b, Point2 c) {
  // The centre solves |m - a|² = |m - b|² = |m - c|², two linear equations in m taken relative to a.
  const Point2 u = b - a, v = c - a;
  const double den = 2 * Cross(u, v);  // 0 for three points on one line
  if (den == 0 || !std::isfinite(den)) return std::nullopt;
  const double uu = Dot(u, u), vv = Dot(v, v);
  const Point2 m{(v.y * uu - u.y * vv) / den, (u.x * vv - v.x * uu) / den};
  if (!std::isfinite(m.x) || !std::isfinite(m.y)) return std::nullopt;
  return Circle2{a + m, Length(m)};
}

std::optional<Arc2> Arc_Through(Point2 a, Point2 b, Point2 c) {
  const std::optional<Circle2> circle = Circle_Through(a, b, c);
  if (!circle) return std::nullopt;
  // a, b, c turning counter-clockwise means the arc from a through b to c runs counter-clockwise too.
  const Sense sense = Cross(b - a, c - a) > 0 ? Sense::CounterClockwise : Sense::Clockwise;
  return Arc2{circle->centre, circle->radius, Angle_Deg(a - circle->centre), Angle_Deg(c - circle->centre), sense};
}

}  // namespace vb
