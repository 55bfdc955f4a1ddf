// The small 2-D routines of Ruza's geometry: lengths on whole squared units, angles, arc records and the
// points of an arc, rotation, near-equality, swaps, and the straight line through two points.
//
// Lengths are the square roots of the truncated sum of squares: a vector shorter than 1 has length 0 and
// every length is the root of a whole number. Cut lengths, joint pitches and chain starts all rest on it.
#pragma once
#include <array>
#include <cstdint>

#include "platform/geometry/point2.h"

namespace nest {

using DPoint = vb::Point2;

using IPoint = vb::Point2i;

// x1 <= x2, y1 <= y2.
struct DRect {
  double x1 = 0.0;
  double y1 = 0.0;
  double x2 = 0.0;
  double y2 = 0.0;
};

// An arc: centre (or centre offset I, J from the start point), point (or end offset X, Y), radius, start and
// end angle and sweep, in degrees. The first seven are what an Arc record stores.
struct ArcRecord {
  double cx = 0.0;
  double cy = 0.0;
  double px = 0.0;
  double py = 0.0;
  double radius = 0.0;
  double start = 0.0;
  double end = 0.0;
  double sweep = 0.0;
};

constexpr double kPi = 3.14159265358979323846;

// Lengths and angles.
double GetLength(double dx, double dy);
double GetVectorLength(const DPoint& v);
double GetPointLength(const DPoint& p);
double GetDistance(const DPoint& a, const DPoint& b);
double GetPixelDistance(const IPoint& a, const IPoint& b);
// Radians in 0..2π.
double GetAngle(double x, double y);
double GetVectorAngle(const DPoint& v);
double NormalizeDegree(double angle);
double GetAngleDifference(double a, double b);
bool IsAngleNear(double a, double b, double limit);
DPoint RotateVector(const DPoint& v, double degrees);
DPoint PolarPoint(const DPoint& origin, double degrees, double distance);
double ZeroSmall(double x);

// Near-equality (strict less-than).
bool IsNearE9(double a, double b);
bool IsNearE9(const double* a, const double* b);
bool IsNear01(double a, double b);
bool IsSamePoint(const DPoint& p, const DPoint& q);

// Swaps and sorting.
void SwapDouble(double& a, double& b);
void SwapShort(int16_t& a, int16_t& b);
int16_t SwapShortFirst(int16_t& a, int16_t& b);
bool SwapIfGreater(double& a, double& b);
// Sorts values[0..n] (n + 1 values).
void SortAscending(double* values, int32_t n);
double GetFirstDouble(const double* record);

// Arcs.
void SetArcFromCenterOffset(ArcRecord& arc, double i, double j, double x, double y);
void SetArcSweep(ArcRecord& arc, bool clockwise);
void GetCirclePoint(ArcRecord& arc);
// The number of segments of a full circle whose chords stay within `tolerance` of the arc, 12..360; kept
// as the division of the next arc-point run.
double SetArcDivision(const ArcRecord& arc, double tolerance);
double SetArcDivisionHalfMM(const ArcRecord& arc);
int32_t ArcPointsCW(const ArcRecord& arc);
int32_t ArcPointsCCW(const ArcRecord& arc);
DPoint GetArcPoint(int32_t i);
void ArcPointsToPixels(IPoint* points, int32_t n);

// The arc-division state: the division count of a full circle and the angle step in radians.
extern double ArcDivision;
extern double ArcStep;
// The points of the last arc: 361 at most plus the closing copy of the first.
constexpr int32_t kArcPointBufferSize = 362;
extern std::array<DPoint, kArcPointBufferSize> ArcPointBuffer;
void Reset_Geometry_State();

// Segments.
bool IsRectApart(const DRect& a, const DRect& b);
DPoint GetSegmentMidpoint(const DPoint& a, const DPoint& b);
double GetPolygonLengthMinusCount(const IPoint* points, int32_t n);
int32_t DivideByPitch(const DPoint& v, DPoint& step, double pitch);
void DivideEqually(const DPoint& v, DPoint& step, int32_t n);

// The straight line through two points.
class T_LinearFunctionClass {
 public:
  static constexpr int32_t kUnset = 0;
  static constexpr int32_t kSloped = 1;
  static constexpr int32_t kVertical = 2;
  static constexpr int32_t kHorizontal = 3;

  T_LinearFunctionClass() = default;
  T_LinearFunctionClass(const DPoint& a, const DPoint& b);

  void SetPoints(const DPoint& a, const DPoint& b);
  int32_t GetKind() const;
  int32_t GetCrossPoint(const T_LinearFunctionClass& other, DPoint& out) const;
  bool IsSegmentCross(const T_LinearFunctionClass& other) const;
  void GetFootPoint(const DPoint& p, DPoint& out) const;
  void GetNearestPoint(const DPoint& p, double limit, DPoint& out) const;
  void GetMidPoint(DPoint& out) const;
  void GetDivisionStep(int32_t n, DPoint& out) const;

  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
  double min_x = 0.0, min_y = 0.0, max_x = 0.0, max_y = 0.0;
  int32_t type = kUnset;
  double m = 0.0;
  double b = 0.0;
};

}  // namespace nest
