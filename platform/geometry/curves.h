// Segments, circles and arcs of the plane. Angles are degrees, counter-clockwise from +x, as everywhere in
// the suite.
#pragma once
#include <optional>

#include "platform/geometry/point2.h"

namespace vb {

struct Segment2 {
  Point2 a, b;
};
double Length(const Segment2& s);

struct Circle2 {
  Point2 centre;
  double radius = 0;
};

// The way an arc runs from its start angle to its end angle.
enum class Sense { CounterClockwise, Clockwise };

struct Arc2 {
  Point2 centre;
  double radius = 0;
  double start = 0, end = 0;  // degrees, in (-180, 180] when made by Arc_Through
  Sense sense = Sense::CounterClockwise;
};
// The angle the arc turns through from start to end in its sense, in (0, 360]; equal ends are a full turn.
double Arc_Sweep(const Arc2& arc);
double Arc_Length(const Arc2& arc);

// The circle through three points; none when the points lie on one line (two equal points included).
std::optional<Circle2> Circle_Through(Point2 a, Point2 b, Point2 c);
// The arc that starts at a, passes b and ends at c; none when the points lie on one line.
std::optional<Arc2> Arc_Through(Point2 a, Point2 b, Point2 c);

}  // namespace vb
