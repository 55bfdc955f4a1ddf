// Plane-geometry helpers of the developments: vector angles, turns, line crossings with their fallbacks,
// the run of a sloped cut, and the division of an arc into points. Outlines built from them must close
// exactly, so each keeps the decimals and the values at special angles that the developments have always
// had: Int((v + a) · 10^n) / 10^n with 3 decimals for degrees from radians (a = 0.0005), 4 for arc radii
// (a = 0.00005), 6 for turned points (a = 0.0000005) and for line crossings (a = 1e-10). Angles are
// degrees unless a name says radians.
#pragma once
#include <array>
#include <string>

namespace mrx6 {

// The sweep φ in radians of the arc that is `ratio` times as long as its chord (ratio above 1):
// φ / (2 sin(φ/2)) = ratio, found by halving between no angle and a full turn. The laid-out plates fit an
// arc through two developed points so that it is as long as the edge in space it is seamed to.
double Sweep_Of_Arc_Length(double ratio);
// The length to fit an arc by between two laid corners `chord` apart, the arc `length` long along itself:
// its own length, but where the chord runs past it by no more than Arc_Chord_Noise, the length of the
// flattest arc drawn on that chord (Flattest_Arc times the chord). A long body lays its corners by
// triangles hundreds of metres long whose vertices come out some nanometres off, and an arc of a few
// hundredths of a millimetre that hardly bends then measures longer between its corners than along
// itself. An arc shorter than its chord by more is left as it is, for the caller to refuse.
inline constexpr double Arc_Chord_Noise = 1e-6;
inline constexpr double Flattest_Arc = 1 + 1e-9;
double Arc_Length_On_Chord(double length, double chord);
// atan(a / b) in degrees, not rounded; exactly 90 when b is 0.
double Atn_Deg90(double a, double b);
// Direction of (dx, dy) in degrees, -90 to 270, not rounded: the axis directions exactly (0, 90, 180, -90),
// and 180 for the zero vector.
double Vec_Deg(double dx, double dy);
// Radians to degrees kept to 3 decimals.
double Rad_To_Deg(double rad);
// The run of a cut of rise x sloped at angle: x for angle 0, 0 for angle 90, else x / tan(|angle|) with a
// value a hair below a whole number taken as that number.
double Slope_Run(double x, double angle);
// (px, py) turned counter-clockwise about (cx, cy), exact at multiples of 90, each output kept to 6
// decimals.
void Rotate_Point(double cx, double cy, double px, double py, double angle, double& x, double& y);
// The same turn by an angle in radians, with the plain sine and cosine, not rounded.
void Rotate_Rad(double cx, double cy, double px, double py, double rad, double& x, double& y);
// The direction in degrees, 0-360, of the line from (x1, y1) to (x2, y2); differences under 0.1 count as
// 0; mode 2 or 3 (an arc's direction) decides the quadrant of some lines, 0 for a plain line.
double Line_Angle(double x1, double y1, double x2, double y2, double mode);
// Whether an arc from its start to (ex, ey), its centre at (cx, cy) from its start, turns by no angle as
// Line_Angle (mode 2 or 3) measures the directions of its two ends from the centre: a piece a fraction of a
// millimetre long across an axis, which a development may leave where an edge's split falls on a tangent
// point. Arc_Divide has no sweep to divide there; such an arc is laid as its chord.
bool Arc_Turns_No_Angle(double ex, double ey, double cx, double cy, double mode);
// Where line 1 (through (x1, y1) at angle a1) meets line 2 (through (x2, y2) at a2). Lines less than a
// degree from parallel (their angles within a degree of each other or of 180 apart) set `fail` and write
// nothing; otherwise x and y are written and `fail` is left as it was.
void Line_Cross_Angle(double x1, double y1, double a1, double x2, double y2, double a2, double& x, double& y,
                      bool& fail);
// Where the line through points 1-2 meets the line through points 3-4. A line whose points differ by less
// than 1 in x and y, or lines less than a degree apart, set `fail`; otherwise `fail` is cleared.
void Line_Cross_Pts(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                    double& x, double& y, bool& fail);
// The crossing of the two unbounded lines kept to 6 decimals; (x3, y3) when there is none or when it lies
// beyond 3000 in x or y. Never fails.
void Line_Cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, double& x,
                double& y);

// ---- Arc division.

// Arc point lists filled by Arc_Divide: Arc_Count points (Arc_X, Arc_Y), relative to the arc's centre,
// at indexes 0 to Arc_Count - 1; the relative steps (Arc_DX, Arc_DY) at indexes 1 to Arc_Count - 1.
inline constexpr std::size_t Arc_List_Size = 3001;
extern double Arc_Count;
extern std::array<double, Arc_List_Size> Arc_X, Arc_Y, Arc_DX, Arc_DY;

// The step angle for an arc of radius r: 360 / 分割数 of the first band of EnkoBun_Tbl whose 最大サイズ
// covers the diameter, the last band (10) for any larger one. A band so chosen whose 分割数 is 0 or less
// raises Tenkai_Error.
double Arc_Step_Get(double r);
// Divides the arc of radius vector (dx, dy) from angle `start` to `end` (an arc whose start lies above its
// end passes 0 degrees) into even steps no larger than its band's, the last point exactly on the end.
// direction "2" walks the points forward, "3" backward; any other text leaves the steps 0. The two values
// between dy and start are not used. An arc that cannot be divided (no covering band, a 分割数 of 0, a
// zero sweep, more than 3001 points) raises Tenkai_Error.
void Arc_Divide(double dx, double dy, double unused1, double unused2, double start, double end,
                const std::string& direction);

void Reset_Tenkai_Geometry_State();

}  // namespace mrx6
