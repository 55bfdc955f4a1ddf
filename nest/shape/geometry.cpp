/*
 * Computes plane geometry in doubles: lengths, angles, arcs, and the relations of two straight
 * lines. Arc work runs through shared globals: SetArcDivision stores how finely a circle is cut,
 * an arc run reads that and fills ArcPointBuffer, and GetArcPoint and ArcPointsToPixels read the
 * buffer until the next run overwrites it. The division must therefore be set before the points
 * are made, and the points used before another arc is run. The line class derives its kind, slope,
 * intercept and extents once in SetPoints, and its crossing, foot and midpoint methods choose
 * their formula by that kind.
 */
#include "nest/shape/geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace nest {

// 0 until SetArcDivision first stores a count, afterwards 12 to 360 and not necessarily whole.
double ArcDivision = 0.0;
double ArcStep = 0.0;
std::array<DPoint, kArcPointBufferSize> ArcPointBuffer{};

void Reset_Geometry_State() {
  ArcDivision = 0.0;
  ArcStep = 0.0;
  ArcPointBuffer.fill(DPoint{});
}

namespace {

constexpr double kTwoPi = 2.0 * kPi;

double Radians(double degrees) { return degrees * kPi / 180.0; }
double Degrees(double radians) { return radians * 180.0 / kPi; }
// Differences compared "rounded to 8 decimals".
double Round8(double v) { return std::round(v * 1e8) / 1e8; }

// The meeting point of two ranges [a1, a2] and [b1, b2]: the start of the second when it lies in the
// first, else its end, else the first's start (the second covers the first); false when they are apart.
bool OverlapPoint(double a1, double a2, double b1, double b2, double& out) {
  // Both ranges must be given in ascending order. Ranges that only touch still meet: [0, 10] and
  // [10, 20] give 10, while [5, 20] and [0, 10] give 10 through the second case.
  if (b1 > a2 || b2 < a1) return false;
  if (a1 <= b1 && b1 <= a2) {
    out = b1;
  } else if (a1 <= b2 && b2 <= a2) {
    out = b2;
  } else {
    out = a1;
  }
  return true;
}

}  // namespace

double GetLength(double dx, double dy) {
  // After the truncation s is a whole number, so the comparison with 0.001 only separates zero
  // from the rest.
  const double s = std::fabs(std::trunc(dx * dx + dy * dy));
  return s > 0.001 ? std::sqrt(s) : 0.0;
}

double GetVectorLength(const DPoint& v) { return GetLength(v.x, v.y); }
double GetPointLength(const DPoint& p) { return GetLength(p.x, p.y); }
double GetDistance(const DPoint& a, const DPoint& b) { return GetLength(b.x - a.x, b.y - a.y); }
double GetPixelDistance(const IPoint& a, const IPoint& b) {
  return GetLength(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y);
}

double GetAngle(double x, double y) {
  // A vanishing x is settled first because y / x below would divide by zero; the zero vector gets
  // angle 0.
  if (std::fabs(x) < 1e-9) {
    if (std::fabs(y) < 1e-9) return 0.0;
    return y > 0 ? kPi / 2.0 : 3.0 * kPi / 2.0;
  }
  // atan covers only the right half-plane, so the fourth quadrant gets a full turn added and the
  // left half a half turn. For (-1, -1) atan gives π/4 and the result is 5π/4.
  const double a = std::atan(y / x);
  if (x > 0) return y < 0 ? a + kTwoPi : a;
  return a + kPi;
}

double GetVectorAngle(const DPoint& v) { return GetAngle(v.x, v.y); }

// A negative angle gets a single turn added, so the result lies in 0..360 only for inputs from
// -360 up.
double NormalizeDegree(double angle) {
  if (angle >= 360.0) return std::fmod(angle, 360.0);
  if (angle < 0.0) return angle + 360.0;
  return angle;
}

// This is the plain difference of the normalised angles, not the shorter way round: -30 and 30
// become 330 and 30, which gives 300.
double GetAngleDifference(double a, double b) { return std::fabs(NormalizeDegree(a) - NormalizeDegree(b)); }

bool IsAngleNear(double a, double b, double limit) {
  double d = std::fabs(a - b);
  // Folds the difference to the shorter way round, which works for two angles at most one turn
  // apart.
  if (d > kPi) d = kTwoPi - d;
  return d < limit;
}

DPoint RotateVector(const DPoint& v, double degrees) {
  const double c = std::cos(Radians(degrees));
  const double s = std::sin(Radians(degrees));
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

DPoint PolarPoint(const DPoint& origin, double degrees, double distance) {
  return {origin.x + distance * std::cos(Radians(degrees)), origin.y + distance * std::sin(Radians(degrees))};
}

double ZeroSmall(double x) { return x > -0.01 && x < 0.01 ? 0.0 : x; }

bool IsNearE9(double a, double b) { return std::fabs(a - b) < 1e-9; }
bool IsNearE9(const double* a, const double* b) { return IsNearE9(*a, *b); }
bool IsNear01(double a, double b) { return std::fabs(a - b) < 0.1; }
bool IsSamePoint(const DPoint& p, const DPoint& q) { return IsNearE9(p.x, q.x) && IsNearE9(p.y, q.y); }

void SwapDouble(double& a, double& b) { std::swap(a, b); }
void SwapShort(int16_t& a, int16_t& b) { std::swap(a, b); }
// Returns the new value of a, which is the one b held before the call.
int16_t SwapShortFirst(int16_t& a, int16_t& b) {
  std::swap(a, b);
  return a;
}

bool SwapIfGreater(double& a, double& b) {
  // Equal values are not swapped; otherwise SortAscending would keep seeing swaps and never
  // finish.
  if (a > b) {
    std::swap(a, b);
    return true;
  }
  return false;
}

// Bubble passes repeat until one makes no swap. Since i + 1 reaches n, the array must hold n + 1
// values; n of 0 or less changes nothing.
void SortAscending(double* values, int32_t n) {
  bool swapped = true;
  while (swapped) {
    swapped = false;
    for (int32_t i = 0; i < n; ++i) {
      if (SwapIfGreater(values[i], values[i + 1])) swapped = true;
    }
  }
}

double GetFirstDouble(const double* record) { return record[0]; }

// The start point is the origin here, so (-i, -j) points from the centre to the start and (x - i,
// y - j) from the centre to the end. The sweep is only the undirected angle difference;
// SetArcSweep replaces it once the direction is known.
void SetArcFromCenterOffset(ArcRecord& arc, double i, double j, double x, double y) {
  arc.cx = i;
  arc.cy = j;
  arc.px = x;
  arc.py = y;
  arc.start = Degrees(GetAngle(-i, -j));
  arc.end = Degrees(GetAngle(-(i - x), -(j - y)));
  arc.radius = GetLength(i, j);
  arc.sweep = GetAngleDifference(arc.end, arc.start);
}

// Measures from start to end in the given direction, passing through 0 where needed: 30 to 300
// clockwise is 30 + (360 - 300) = 90. Equal angles give 0, not a full circle.
void SetArcSweep(ArcRecord& arc, bool clockwise) {
  if (clockwise) {
    arc.sweep = arc.start < arc.end ? arc.start + (360.0 - arc.end) : arc.start - arc.end;
  } else {
    arc.sweep = arc.start > arc.end ? arc.end + (360.0 - arc.start) : arc.end - arc.start;
  }
}

void GetCirclePoint(ArcRecord& arc) {
  arc.px = arc.cx + arc.radius * std::cos(Radians(arc.end));
  arc.py = arc.cy + arc.radius * std::sin(Radians(arc.end));
}

double SetArcDivision(const ArcRecord& arc, double tolerance) {
  const double r = arc.radius;
  // For a radius within the tolerance acos would get an argument of 0 or less, so the earlier
  // division stays in force and is returned.
  if (r <= tolerance) return ArcDivision;
  // A chord spanning twice the angle h departs from its arc by r - r·cos(h); setting that equal to
  // the tolerance gives h = acos((r - tolerance) / r). A tolerance of 0 makes the count infinite,
  // which the clamp turns into 360.
  double count = kTwoPi / (2.0 * std::acos((r - tolerance) / r));
  count = std::clamp(count, 12.0, 360.0);
  ArcDivision = count;
  ArcStep = kTwoPi / count;
  return count;
}

double SetArcDivisionHalfMM(const ArcRecord& arc) { return SetArcDivision(arc, 0.5); }

namespace {

DPoint ArcPointAt(const ArcRecord& arc, double a) {
  return {arc.cx + arc.radius * std::cos(a), arc.cy + arc.radius * std::sin(a)};
}

int32_t ArcPoints(const ArcRecord& arc, bool clockwise) {
  // The step is derived from ArcDivision, so changing ArcStep alone has no effect on the points.
  const double step = kTwoPi / ArcDivision;
  double a = Radians(arc.start);
  const double end = clockwise ? Radians(arc.start - arc.sweep) : Radians(arc.start + arc.sweep);
  ArcPointBuffer[0] = ArcPointAt(arc, a);
  int32_t i = 0;
  // The buffer holds a full circle of the finest division; a longer sweep stops at its end.
  while ((clockwise ? end < a : a < end) && i < kArcPointBufferSize - 2) {
    ++i;
    // Limiting the step to the end angle places the last point exactly there and ends the loop.
    // With steps of 30 degrees a sweep of 45 gives points at 0, 30 and 45.
    a = clockwise ? std::max(a - step, end) : std::min(a + step, end);
    DPoint p = ArcPointAt(arc, a);
    // Clears rounding residue such as cos(90°), which comes out near 6e-17 instead of 0.
    if (std::fabs(p.x) < 1e-9) p.x = 0.0;
    if (std::fabs(p.y) < 1e-9) p.y = 0.0;
    ArcPointBuffer[static_cast<std::size_t>(i)] = p;
  }
  // The closing copy is not part of the returned count. Since i stops at 360 at the latest, the
  // copy fits in the last slot, 361.
  ArcPointBuffer[static_cast<std::size_t>(i) + 1] = ArcPointBuffer[0];
  return i + 1;
}

}  // namespace

int32_t ArcPointsCW(const ArcRecord& arc) { return ArcPoints(arc, true); }
int32_t ArcPointsCCW(const ArcRecord& arc) { return ArcPoints(arc, false); }

// The index is not checked; it is meaningful from 0 up to the count of the last run, where the
// closing copy stands.
DPoint GetArcPoint(int32_t i) { return ArcPointBuffer[static_cast<std::size_t>(i)]; }

void ArcPointsToPixels(IPoint* points, int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    const DPoint& p = ArcPointBuffer[static_cast<std::size_t>(i)];
    // Truncation goes towards zero, so 7.07 becomes 7 and -0.5 becomes 0.
    points[i] = {static_cast<int32_t>(std::trunc(p.x)), static_cast<int32_t>(std::trunc(p.y))};
  }
}

// Strict comparisons: rectangles that share only an edge or a corner are not apart.
bool IsRectApart(const DRect& a, const DRect& b) {
  return b.x2 < a.x1 || b.x1 > a.x2 || b.y2 < a.y1 || b.y1 > a.y2;
}

DPoint GetSegmentMidpoint(const DPoint& a, const DPoint& b) {
  DPoint out;
  T_LinearFunctionClass(a, b).GetMidPoint(out);
  return out;
}

double GetPolygonLengthMinusCount(const IPoint* points, int32_t n) {
  // An empty polygon has no points[n - 1] to close with. A single point gives a length of 0 and so
  // a result of -1.
  if (n <= 0) return 0.0;
  double sum = 0.0;
  for (int32_t i = 0; i + 1 < n; ++i) sum += GetPixelDistance(points[i], points[i + 1]);
  sum += GetPixelDistance(points[n - 1], points[0]);
  return sum - n;
}

int32_t DivideByPitch(const DPoint& v, DPoint& step, double pitch) {
  const double length = GetVectorLength(v);
  // A vector no longer than one pitch is not divided, and step keeps its earlier value. This also
  // covers the zero vector, so k is at least 1 below for a positive pitch.
  if (pitch >= length) return 0;
  auto k = static_cast<int32_t>(std::trunc(length / pitch));
  // Rounds up so that no piece is longer than the pitch.
  if (k * pitch < length) ++k;
  step = {v.x / k, v.y / k};
  return k;
}

void DivideEqually(const DPoint& v, DPoint& step, int32_t n) {
  if (GetVectorLength(v) > 0) step = {v.x / n, v.y / n};
}

T_LinearFunctionClass::T_LinearFunctionClass(const DPoint& a, const DPoint& b) { SetPoints(a, b); }

int32_t T_LinearFunctionClass::GetKind() const {
  // Vertical is tested first, so two coinciding points count as vertical, and a sloped line is
  // sure to have a usable x difference to divide by.
  if (Round8(x1 - x2) == 0.0) return kVertical;
  if (Round8(y1 - y2) != 0.0) return kSloped;
  return kHorizontal;
}

void T_LinearFunctionClass::SetPoints(const DPoint& a, const DPoint& bb) {
  x1 = a.x;
  y1 = a.y;
  x2 = bb.x;
  y2 = bb.y;
  // GetKind reads the four coordinates, so they must be stored first. Writing the fields directly
  // instead of calling SetPoints leaves the kind, slope, intercept and extents stale.
  type = GetKind();
  switch (type) {
    case kSloped:
      m = (y2 - y1) / (x2 - x1);
      b = y1 - m * x1;
      break;
    // A vertical line has no slope or intercept; its zeros are placeholders, and its position is
    // taken from min_x.
    case kVertical:
      m = 0.0;
      b = 0.0;
      break;
    default:
      m = 0.0;
      b = y1;
      break;
  }
  min_x = std::min(x1, x2);
  max_x = std::max(x1, x2);
  min_y = std::min(y1, y2);
  max_y = std::max(y1, y2);
}

// Crosses the endless lines, so the point may lie beyond either segment. Only lines that coincide
// are compared by their extents, because they have no single crossing.
int32_t T_LinearFunctionClass::GetCrossPoint(const T_LinearFunctionClass& o, DPoint& out) const {
  const T_LinearFunctionClass& l = *this;
  switch (l.type) {
    case kSloped:
      switch (o.type) {
        case kSloped:
          if (Round8(l.m - o.m) != 0.0) {
            out.x = (l.b - o.b) / (o.m - l.m);
            out.y = l.m * out.x + l.b;
            return 1;
          }
          if (Round8(l.b - o.b) != 0.0) return 0;
          if (!OverlapPoint(l.min_x, l.max_x, o.min_x, o.max_x, out.x)) return 0;
          out.y = l.m * out.x + l.b;
          return 1;
        case kVertical:
          out.x = o.min_x;
          out.y = l.m * out.x + l.b;
          return 1;
        case kHorizontal:
          out.y = o.b;
          out.x = (out.y - l.b) / l.m;
          return 1;
        default:
          return 0;
      }
    case kVertical:
      switch (o.type) {
        case kSloped:
          out.x = l.min_x;
          out.y = o.m * out.x + o.b;
          return 1;
        case kVertical:
          if (Round8(l.min_x - o.min_x) != 0.0) return 0;
          if (!OverlapPoint(l.min_y, l.max_y, o.min_y, o.max_y, out.y)) return 0;
          out.x = l.min_x;
          return 1;
        case kHorizontal:
          out.x = l.min_x;
          out.y = o.b;
          return 1;
        default:
          return 0;
      }
    case kHorizontal:
      switch (o.type) {
        case kSloped:
          out.y = l.b;
          out.x = (out.y - o.b) / o.m;
          return 1;
        case kVertical:
          out.x = o.min_x;
          out.y = l.b;
          return 1;
        case kHorizontal:
          if (Round8(l.b - o.b) != 0.0) return 0;
          if (!OverlapPoint(l.min_x, l.max_x, o.min_x, o.max_x, out.x)) return 0;
          out.y = l.b;
          return 1;
        default:
          return 0;
      }
    default:
      out = {};
      return 0;
  }
}

bool T_LinearFunctionClass::IsSegmentCross(const T_LinearFunctionClass& o) const {
  DPoint p;
  if (GetCrossPoint(o, p) == 0) return false;
  // The bounds are inclusive and have no tolerance. Where a horizontal line meets a sloped or
  // vertical one, its own b is copied as y, so the point fits its flat range exactly.
  return p.x >= min_x && p.x <= max_x && p.y >= min_y && p.y <= max_y && p.x >= o.min_x && p.x <= o.max_x &&
         p.y >= o.min_y && p.y <= o.max_y;
}

void T_LinearFunctionClass::GetFootPoint(const DPoint& p, DPoint& out) const {
  switch (type) {
    case kSloped: {
      // The perpendicular through p: y = -x / m + c.
      const double c = p.y + p.x / m;
      // Solves m·x + b = c - x / m. For the line y = x and p (10, 0), c is 10 and x is 10 / 2 = 5.
      out.x = (c - b) / (m + 1.0 / m);
      out.y = m * out.x + b;
      break;
    }
    case kVertical:
      out = {min_x, p.y};
      break;
    case kHorizontal:
      out = {p.x, min_y};
      break;
    default:
      break;
  }
}

void T_LinearFunctionClass::GetNearestPoint(const DPoint& p, double limit, DPoint& out) const {
  GetFootPoint(p, out);
  const DPoint first{x1, y1};
  const DPoint second{x2, y2};
  const double d1 = GetDistance(first, p);
  const double d2 = GetDistance(second, p);
  const bool inside = out.x >= min_x && out.x <= max_x && out.y >= min_y && out.y <= max_y;
  // A foot on the segment is kept unless exactly one end is within the limit, which then takes its
  // place. With both ends that near, or the foot off the segment, the nearer end wins and a tie
  // goes to the second.
  if (inside && !(d1 < limit && d2 < limit)) {
    if (d1 < limit) {
      out = first;
    } else if (d2 < limit) {
      out = second;
    }
    return;
  }
  out = d2 <= d1 ? second : first;
}

void T_LinearFunctionClass::GetMidPoint(DPoint& out) const {
  const auto half = [](double extent) {
    // Half the whole-number extent, cut to a whole number again
    return std::trunc(std::trunc(std::fabs(extent)) / 2);
  };
  switch (type) {
    case kSloped:
      // The half is measured from the smaller coordinate, so swapping the end points does not move
      // the midpoint.
      out.x = min_x + half(max_x - min_x);
      out.y = m * out.x + b;
      break;
    case kVertical:
      out.x = min_x;
      out.y = min_y + half(max_y - min_y);
      break;
    case kHorizontal:
      out.x = min_x + half(max_x - min_x);
      out.y = min_y;
      break;
    default:
      break;
  }
}

void T_LinearFunctionClass::GetDivisionStep(int32_t n, DPoint& out) const { out = {x2 / n, y2 / n}; }

}  // namespace nest
