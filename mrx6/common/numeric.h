// The numeric toolbox: rounding, minimum and maximum, degree trigonometry with exact values and guards,
// perpendiculars, rotation, line intersection, areas, fixed-width text and the key filter of numeric
// entry boxes. Every sketch, check and development computes through these, so each formula keeps its
// order of operations: a different low bit here moves a cutting line there.
//
// Angles are degrees everywhere (only Deg_Rad returns radians). An angle is "exactly 90" when its double
// equals 90; only 0, 90, 180, 270 and 360 are special. Zero arguments give fixed guard results (0, 1, -1,
// 90) instead of errors; the callers compare some of them exactly.
//
// Arithmetic that has no value (a division by zero, the square root of a negative number, an overflow)
// raises MathError to the caller instead of handing on inf or NaN.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/text/vb_number.h"

namespace mrx6 {

// An arithmetic fault of the toolbox. It is a vb::RuntimeError, so code that handles the run-time
// errors of a step as a whole catches it with the rest.
class MathError : public vb::RuntimeError {
 public:
  using vb::RuntimeError::RuntimeError;
};

// The program's shared value of pi: Machin's 16 atan(1/5) - 4 atan(1/239) as double arithmetic gives it,
// one unit in the last place above the C library's constant. Every degree conversion of the toolbox uses
// this value, never a library constant. It is a constant so that no code can read it before start-up.
inline constexpr double PI = 0x1.921fb54442d19p+1;
// The start-up step that computed PI when it was a variable; the value is fixed at compile time now, so the
// step does nothing and stays only so that start-up reads in its usual order.
void Init_PI();

// Checked arithmetic: a / b, raising MathError for b = 0 or a result that is not finite.
double Div_Checked(double a, double b);
// Square root, raising MathError for a negative (or NaN) argument.
double Sqrt_Checked(double x);

// Rounding to 10^n: n < 0 keeps -n decimals, n = 0 whole numbers, n > 0 multiples of 10^n. Floor-based,
// so halves go towards plus infinity. Round_Off adds 0.5 (0.9 for n = 0), Round_Up 0.9 of a step,
// Round_Down nothing.
double Round_Off(double value, int16_t n);
double Round_Up(double value, int16_t n);
double Round_Down(double value, int16_t n);
// Int(x / step + 0.9) * step: x raised to a multiple of the step, except that less than a tenth of a step
// above a multiple stays at that multiple; a zero step raises MathError.
double Round_UpTo(double x, double step);
// A value that lies less than 1e-12 below the next whole number becomes that number; any other value
// is returned unchanged.
double Round_Snap(double x);

double Max_Of(double a, double b);
double Min_Of(double a, double b);
void Max_Set(double a, double b, double& m);
void Min_Set(double a, double b, double& m);

// Degree trigonometry.
double Sin_Deg(double angle);
double Cos_Deg(double angle);
double Mul_Cos(double x, double angle);
double Mul_Sin(double x, double angle);
double Deg_Rad(double angle);
double Atn_Deg(double a, double b);  // atan(a / b) in degrees; 0 when a or b is 0
double Div_Tan(double x, double angle);
double Mul_Tan(double x, double angle);
double Div_Sin(double x, double angle);
double Div_Cos(double x, double angle);
// Arcsine of a / b (of c / (a + 2b) for Asin_DegR) in degrees, from the arctangent; 90 for a ratio of
// exactly 1; a ratio of -1 or beyond +-1 raises MathError.
double Asin_Deg(double a, double b);
double Asin_DegR(double a, double b, double c);
// Arccosine of a / b in degrees, from the arctangent: 0 for a ratio of exactly 1, 180 for exactly -1,
// the marker -1 for a ratio above 1 (no such angle); below -1 raises MathError.
double Acos_Deg(double a, double b);
// The angle between sides a and b of the triangle whose third side is c; 0 when 2ab is 0.
double Cos_Law_Deg(double a, double b, double c);
// The third side of the triangle with sides a, b and the angle between them; 0 when it would not be
// positive.
double Cos_Law_Side(double a, double b, double angle);
double Arc_Deg(double length, double radius);
double Arc_Len(double radius, double angle);

// The direction (dx, dy) turned a quarter turn clockwise (Perp_CW) or counter-clockwise (Perp_CCW) and
// scaled to length L; both outputs 0 for L = 0; nothing written for L < 0. A zero direction counts as
// (1, 0).
void Perp_CW(double L, double dx, double dy, double& X, double& Y);
void Perp_CCW(double L, double dx, double dy, double& X, double& Y);
// (x, y) rotated counter-clockwise about the origin by angle.
void Point_Rotate(double x, double y, double angle, double& X, double& Y);
// The intersection of the line through (x1, y1), (x2, y2) with the line through (x3, y3), (x4, y4),
// vertical lines included. Returns false, leaving X and Y as they were, when the lines are parallel
// (or a line is given by two equal points). `spare` keeps its place in the calling order; it is not
// read.
[[nodiscard]] bool Line_Intersect(double x1, double y1, double x2, double y2, double x3, double y3,
                                  double x4, double y4, double spare, double& X, double& Y);

// The area of the polygon that starts at the origin and whose n edges are the increments (B(i), A(i)),
// i = 1..n (index 0 is not read; no closing edge is added). n beyond an array's last index is a
// vb::RuntimeError ("Subscript out of range").
double Polygon_Area(std::span<const double> A, std::span<const double> B, int16_t n);
// Heron's formula; sides that form no triangle raise MathError.
double Heron_Area(double a, double b, double c);
// The circular segment cut off by the chord (dx, dy) of a circle of the radius, angle its central angle.
double Segment_Area(double radius, double angle, double dx, double dy);
// 1 when a or b is 0; b / a when a >= b; -(b / a) when a < b.
double Size_Ratio(double a, double b);

// The text made exactly `width` bytes long in CP932: padded with blanks, or cut, a double-byte character
// split by the cut becoming one blank. Used for the fixed-width columns of text files.
std::string Fix_Width(std::string_view text, int32_t width);
// Fix_Width for the columns of the nest hand-over's item list and the CAD-link check list: a width of 0 or
// less gives an empty text.
std::string Fix_Width2(std::string_view text, int16_t width);
// The key filter of numeric and code entry boxes: the key code itself for the control codes 0-26 and for
// a character found in `allowed` (exact, case-sensitive); 0 (key discarded) otherwise. KeyAscii is the
// code the forms run time passes to a KeyPress handler: an ANSI code, a double-byte character being its
// two CP932 bytes as a negative 16-bit number. The handler replaces its KeyAscii by the result.
int16_t Key_Filter(const int16_t& KeyAscii, std::string_view allowed);

}  // namespace mrx6
