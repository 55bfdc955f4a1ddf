#include "mrx6/common/numeric.h"

#include <cmath>
#include <cstdlib>

#include "platform/text/cp932.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

void Init_PI() {}

double Div_Checked(double a, double b) {
  if (b == 0) throw MathError("Division by zero");
  const double q = a / b;
  if (!std::isfinite(q)) throw MathError("Overflow");
  return q;
}

double Sqrt_Checked(double x) {
  if (!(x >= 0)) throw MathError("Square root of a negative number");
  return std::sqrt(x);
}

namespace {

double Int(double v) { return std::floor(v); }

double Pow10(int16_t n) { return std::pow(10.0, std::abs(static_cast<int>(n))); }

// The three rounding forms share their scaling; only the addend differs. For n = 0 the addend is given
// apart because Round_Off uses 0.9 there.
double Round_Scaled(double value, int16_t n, double addend, double addend_whole) {
  const double p = Pow10(n);
  if (n < 0) return Int(value * p + addend) / p;
  if (n == 0) return Int(value + addend_whole);
  return Int(value / p + addend) * p;
}

}  // namespace

double Round_Off(double value, int16_t n) { return Round_Scaled(value, n, 0.5, 0.9); }
double Round_Up(double value, int16_t n) { return Round_Scaled(value, n, 0.9, 0.9); }
double Round_Down(double value, int16_t n) { return Round_Scaled(value, n, 0.0, 0.0); }

double Round_UpTo(double x, double step) { return Int(Div_Checked(x, step) + 0.9) * step; }

double Round_Snap(double x) {
  const double d = Int(x) - x;
  if (d < -0.999999999999) return Int(x) + 1;
  return x;
}

double Max_Of(double a, double b) { return a < b ? b : a; }
double Min_Of(double a, double b) { return a > b ? b : a; }
void Max_Set(double a, double b, double& m) { m = a < b ? b : a; }
void Min_Set(double a, double b, double& m) { m = a > b ? b : a; }

double Sin_Deg(double angle) {
  if (angle == 0 || angle == 180) return 0;
  if (angle == 90) return 1;
  if (angle == 270) return -1;
  return std::sin(angle / 180 * PI);
}

double Cos_Deg(double angle) {
  if (angle == 90 || angle == 270) return 0;
  if (angle == 0) return 1;
  if (angle == 180) return -1;
  return std::cos(angle / 180 * PI);
}

double Mul_Cos(double x, double angle) {
  if (angle == 90 || angle == 270) return 0;
  return std::cos(angle / 180 * PI) * x;
}

double Mul_Sin(double x, double angle) {
  if (angle == 0 || angle == 180) return 0;
  return std::sin(angle / 180 * PI) * x;
}

double Deg_Rad(double angle) {
  if (angle == 0) return 0;
  if (angle == 90) return PI / 2;
  if (angle == 180) return PI;
  if (angle == 270) return PI * 3 / 2;
  if (angle == 360) return PI + PI;
  return PI / 180 * angle;
}

double Atn_Deg(double a, double b) {
  if (a == 0 || b == 0) return 0;
  return std::atan(a / b) * (180 / PI);
}

double Div_Tan(double x, double angle) {
  if (x == 0 || angle == 0) return 0;
  return Div_Checked(x, std::tan(PI / 180 * angle));
}

double Mul_Tan(double x, double angle) {
  if (x == 0 || angle == 0) return 0;
  return std::tan(PI / 180 * angle) * x;
}

double Div_Sin(double x, double angle) {
  if (x == 0) return 0;
  if (angle == 0) return x;
  return Div_Checked(x, std::sin(PI / 180 * angle));
}

double Div_Cos(double x, double angle) {
  if (x == 0) return 0;
  if (angle == 0) return x;
  return Div_Checked(x, std::cos(PI / 180 * angle));
}

namespace {

// Arcsine of a ratio from the arctangent; r = -1 divides by zero and |r| > 1 has no root, both raised.
double Asin_Ratio(double r) {
  if (r == 1) return 90;
  return std::atan(Div_Checked(r, Sqrt_Checked(1 - r * r))) * 180 / PI;
}

}  // namespace

double Asin_Deg(double a, double b) { return Asin_Ratio(Div_Checked(a, b)); }

double Asin_DegR(double a, double b, double c) { return Asin_Ratio(Div_Checked(c, a + 2 * b)); }

double Acos_Deg(double a, double b) {
  const double r = Div_Checked(a, b);
  if (r == 1) return 0;
  // A ratio of -1 is a straight angle (a flat triangle, a semicircle through three points).
  if (r == -1) return 180;
  if (r > 1) return -1;
  return (std::atan(Div_Checked(-r, Sqrt_Checked(1 - r * r))) + 2 * std::atan(1.0)) * 180 / PI;
}

double Cos_Law_Deg(double a, double b, double c) {
  if (2 * a * b == 0) return 0;
  return Acos_Deg(a * a + b * b - c * c, 2 * a * b);
}

double Cos_Law_Side(double a, double b, double angle) {
  const double s = a * a + b * b;
  const double q = Cos_Deg(angle) * (2 * a * b);
  if (s > 0 && s > q) return std::sqrt(s - q);
  return 0;
}

double Arc_Deg(double length, double radius) {
  if (length == 0) return 0;
  if (radius == 0) return length;
  return Div_Checked(length * 180, PI * radius);
}

double Arc_Len(double radius, double angle) {
  if (radius == 0 || angle == 0) return 0;
  return radius * angle * PI / 180;
}

namespace {

// The toolbox direction of (dx, dy): the angle a of its slope (0 to 90) and the signs of its
// components. A vertical direction has the angle 90, so its unit vector is (0, +-1) like any other
// direction's is the direction over its length; only the zero direction counts as (1, 0).
struct Direction {
  double a;
  double sx;
  double sy;
};

Direction Toolbox_Direction(double dx, double dy) {
  Direction d{};
  d.a = (dx == 0 && dy != 0) ? 90 : Atn_Deg(std::abs(dy), std::abs(dx));
  d.sx = dx < 0 ? -1 : 1;
  d.sy = dy < 0 ? -1 : 1;
  return d;
}

}  // namespace

void Perp_CW(double L, double dx, double dy, double& X, double& Y) {
  if (L < 0) return;
  if (L == 0) {
    X = 0;
    Y = 0;
    return;
  }
  const Direction d = Toolbox_Direction(dx, dy);
  X = d.sy * Mul_Sin(L, d.a);
  Y = -d.sx * Mul_Cos(L, d.a);
}

void Perp_CCW(double L, double dx, double dy, double& X, double& Y) {
  if (L < 0) return;
  if (L == 0) {
    X = 0;
    Y = 0;
    return;
  }
  const Direction d = Toolbox_Direction(dx, dy);
  X = -d.sy * Mul_Sin(L, d.a);
  Y = d.sx * Mul_Cos(L, d.a);
}

void Point_Rotate(double x, double y, double angle, double& X, double& Y) {
  X = Mul_Cos(x, angle) - Mul_Sin(y, angle);
  Y = Mul_Sin(x, angle) + Mul_Cos(y, angle);
}

bool Line_Intersect(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                    double y4, double /*spare*/, double& X, double& Y) {
  const double ax = x2 - x1, ay = y2 - y1;
  const double bx = x4 - x3, by = y4 - y3;
  const double det = ax * by - ay * bx;
  if (det == 0) return false;
  const double t = ((x3 - x1) * by - (y3 - y1) * bx) / det;
  // Outlines are mostly square to the axes: a vertical or horizontal line gives its own coordinate
  // exactly rather than one recomputed through t.
  X = ax == 0 ? x1 : bx == 0 ? x3 : x1 + t * ax;
  Y = ay == 0 ? y1 : by == 0 ? y3 : y1 + t * ay;
  return true;
}

double Polygon_Area(std::span<const double> A, std::span<const double> B, int16_t n) {
  if (n > 0 && (static_cast<std::size_t>(n) >= A.size() || static_cast<std::size_t>(n) >= B.size())) {
    throw vb::RuntimeError("Subscript out of range");
  }
  double X = 0, Y = 0, sum = 0;
  for (int16_t i = 1; i <= n; ++i) {
    const double X2 = X + B[i];
    const double Y2 = Y + A[i];
    sum += (X + X2) * (Y - Y2);
    X = X2;
    Y = Y2;
  }
  return std::abs(sum / 2);
}

double Heron_Area(double a, double b, double c) {
  const double s = (a + b + c) / 2;
  return Sqrt_Checked(s * (s - a) * (s - b) * (s - c));
}

double Segment_Area(double radius, double angle, double dx, double dy) {
  return radius * radius * PI / Div_Checked(360, angle) -
         Heron_Area(radius, radius, std::sqrt(dx * dx + dy * dy));
}

double Size_Ratio(double a, double b) {
  if (a == 0 || b == 0) return 1;
  if (a >= b) return b / a;
  return -(b / a);
}

namespace {

// Both fixed widths: a width below 0 is the caller's error unless it asks for an empty text.
std::string Fixed_Width(std::string_view text, int32_t width, bool empty_below_one) {
  if (empty_below_one && width <= 0) return {};
  if (width < 0) throw vb::RuntimeError("Invalid procedure call: negative width");
  // PadToBytes cuts before a double-byte character that would be split and pads the freed byte with
  // a blank, so a cut character becomes one blank.
  return vb::PadToBytes(text, width);
}

}  // namespace

std::string Fix_Width(std::string_view text, int32_t width) { return Fixed_Width(text, width, false); }

std::string Fix_Width2(std::string_view text, int16_t width) { return Fixed_Width(text, width, true); }

int16_t Key_Filter(const int16_t& KeyAscii, std::string_view allowed) {
  if (KeyAscii >= 0 && KeyAscii <= 26) return KeyAscii;
  const auto code = static_cast<uint16_t>(KeyAscii);
  std::string bytes;
  if (code > 0xFF) bytes += static_cast<char>(code >> 8);
  bytes += static_cast<char>(code & 0xFF);
  std::string ch;
  try {
    ch = vb::FromCP932(bytes);
  } catch (const vb::RuntimeError&) {
    return 0;  // not a character of the code page: nothing to find
  }
  if (ch.empty()) return 0;
  return vb::InStr(allowed, ch) > 0 ? KeyAscii : 0;
}

}  // namespace mrx6
