#include "mrx6/development/core/geometry.h"

#include <cmath>
#include <string>

#include "mrx6/common/numeric.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/settings/other_settings.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

double Arc_Count = 0;
std::array<double, Arc_List_Size> Arc_X{}, Arc_Y{}, Arc_DX{}, Arc_DY{};

namespace {

double Geo_Int(double v) { return std::floor(v); }

// Int((v + a) · 10^n) / 10^n.
double Geo_Cut(double v, double addend, double scale) { return Geo_Int((v + addend) * scale) / scale; }

}  // namespace

double Sweep_Of_Arc_Length(double ratio) {
  // (φ/2) / sin(φ/2) runs from 1 at no angle to unbounded at a full turn.
  double lo = 0, hi = 2 * PI;
  for (int k = 0; k < 200 && hi - lo > 1e-15; ++k) {
    const double mid = (lo + hi) / 2;
    ((mid / 2) / std::sin(mid / 2) < ratio ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}

double Arc_Length_On_Chord(double length, double chord) {
  if (chord > 0 && length <= chord && chord - length <= Arc_Chord_Noise) return chord * Flattest_Arc;
  return length;
}

double Atn_Deg90(double a, double b) {
  if (b == 0) return 90;
  return std::atan(a / b) * 180 / PI;
}

double Vec_Deg(double dx, double dy) {
  if (dx == 0 && dy > 0) return 90;
  if (dx == 0 && dy < 0) return -90;
  if (dy == 0 && dx > 0) return 0;
  if (dy == 0 && dx < 0) return 180;
  if (dx == 0 && dy == 0) return 180;
  const double a = std::atan(dy / dx) * 180 / PI;
  if (dx < 0 && dy > 0) return 180 - std::abs(a);
  if (dx < 0 && dy < 0) return a + 180;
  return a;
}

double Rad_To_Deg(double rad) { return Geo_Cut(rad * 180 / PI, 0.0005, 1000); }

double Slope_Run(double x, double angle) {
  if (angle == 0) return x;
  if (angle == 90) return 0;
  return Round_Snap(Div_Tan(x, std::abs(angle)));
}

void Rotate_Point(double cx, double cy, double px, double py, double angle, double& x, double& y) {
  const double c = Cos_Deg(angle);
  const double s = Sin_Deg(angle);
  x = Geo_Cut(cx + c * (px - cx) - s * (py - cy), 0.0000005, 1000000);
  y = Geo_Cut(cy + s * (px - cx) + c * (py - cy), 0.0000005, 1000000);
}

void Rotate_Rad(double cx, double cy, double px, double py, double rad, double& x, double& y) {
  const double c = std::cos(rad);
  const double s = std::sin(rad);
  x = cx + c * (px - cx) - s * (py - cy);
  y = cy + s * (px - cx) + c * (py - cy);
}

double Line_Angle(double x1, double y1, double x2, double y2, double mode) {
  // The quadrant a slanted line is put in comes from where its first point lies (for an arc, the centre
  // seen from the arc's start).
  double base = (x1 <= 0 && y1 <= 0) ? 0 : (x1 >= 0 && y1 <= 0) ? 180 : 360;
  if (mode == 2) {
    base = (y1 > 0 && x1 < 0) ? 360 : 180;
  } else if (mode == 3) {
    base = (x1 <= 0 && y1 <= 0) ? 0 : (y1 > 0 && x1 < 0) ? 360 : 180;
  }
  double dx = x2 - x1;
  double dy = y2 - y1;
  if (std::abs(dx) < 0.1) dx = 0;
  if (std::abs(dy) < 0.1) dy = 0;
  if (dx == 0 && dy == 0) return 0;
  if (dx == 0) return y1 <= y2 ? 90 : 270;
  if (dy == 0) return x2 <= x1 ? 180 : 0;
  const double a = Rad_To_Deg(std::atan(dy / dx));
  if (a >= 0) {
    if ((x1 >= 0 && y1 >= 0) || (y1 <= 0 && y2 <= 0 && y2 <= y1)) return a + 180;
    return a;
  }
  if (base == 180 && x2 >= x1) return a + 360;
  return a + base;
}

void Line_Cross_Angle(double x1, double y1, double a1, double x2, double y2, double a2, double& x, double& y,
                      bool& fail) {
  // A line is the same line drawn either way: directions 180 degrees apart, within a degree, are as
  // parallel as directions within a degree of each other, and their crossing is no point of the plate.
  const double apart = std::fmod(std::abs(a1 - a2), 180);
  if (apart < 1 || apart > 179) {
    fail = true;
    return;
  }
  // Turn the plane so that line 1 lies horizontal, cross there, and turn back.
  double x2t = 0, y2t = 0, x1t = 0, y1t = 0;
  Rotate_Rad(0, 0, x2, y2, Deg_Rad(-a1), x2t, y2t);
  Rotate_Rad(0, 0, x1, y1, Deg_Rad(-a1), x1t, y1t);
  const double t = std::tan(Deg_Rad(a2 - a1));
  const double b = y2t - x2t * t;
  const double xc = Div_Checked(y1t - b, t);
  Rotate_Rad(0, 0, xc, y1t, Deg_Rad(a1), x, y);
}

void Line_Cross_Pts(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                    double& x, double& y, bool& fail) {
  if (std::abs(x1 - x2) < 1 && std::abs(y1 - y2) < 1) {
    fail = true;
    return;
  }
  if (std::abs(x3 - x4) < 1 && std::abs(y3 - y4) < 1) {
    fail = true;
    return;
  }
  const double a1 = Line_Angle(x1, y1, x2, y2, 0);
  const double a2 = Line_Angle(x3, y3, x4, y4, 0);
  const double folded = a2 > 180 ? a2 - 180 : a2;
  if (std::abs(a1 - folded) < 1) {
    fail = true;
    return;
  }
  fail = false;
  Line_Cross_Angle(x1, y1, a1, x3, y3, a2, x, y, fail);
}

void Line_Cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, double& x,
                double& y) {
  bool fail = false;
  double cx = 0, cy = 0;
  Line_Cross_Pts(x1, y1, x2, y2, x3, y3, x4, y4, cx, cy, fail);
  if (fail) {
    x = x3;
    y = y3;
  } else {
    x = Geo_Cut(cx, 1e-10, 1000000);
    y = Geo_Cut(cy, 1e-10, 1000000);
  }
  if (x > 3000 || y > 3000) {
    x = x3;
    y = y3;
  }
}

double Arc_Step_Get(double r) {
  const double diameter = 2 * std::abs(r);
  // The last band is open at its top: the settings dialog shows it as "<ninth band + 1>～", so a shop reads
  // its count as the one of every larger arc, and an arc the sizes make beyond its stored 最大サイズ (a nearly
  // straight S curve, a flange of a very large duct) is divided by that count rather than not at all.
  for (int row = 1; row <= 10; ++row) {
    const EnkoBun_Rec& band = EnkoBun_Tbl[static_cast<std::size_t>(row)];
    if (band.最大サイズ >= diameter || row == 10) {
      if (band.分割数 <= 0) {
        throw Tenkai_Error(Tenkai_Msg::Arc_Band_Divisions, row, band.分割数, diameter);
      }
      return 360.0 / band.分割数;
    }
  }
  return 0;
}

bool Arc_Turns_No_Angle(double ex, double ey, double cx, double cy, double mode) {
  return (ex != 0 || ey != 0) && Line_Angle(cx, cy, 0, 0, mode) == Line_Angle(cx, cy, ex, ey, mode);
}

void Arc_Divide(double dx, double dy, double /*unused1*/, double /*unused2*/, double start, double end,
                const std::string& direction) {
  Arc_X.fill(0);
  Arc_Y.fill(0);
  Arc_DX.fill(0);
  Arc_DY.fill(0);
  Arc_Count = 0;
  const double r = Geo_Cut(Sqrt_Checked(dx * dx + dy * dy), 0.00005, 10000);
  double step = Round_Down(Arc_Step_Get(r), -3);
  if (!(step > 0)) {
    throw Tenkai_Error(Tenkai_Msg::Arc_Band_None, 2 * r);
  }
  const bool passes_zero = start > end;
  const double sweep = passes_zero ? 360 - start + end : std::abs(start - end);
  if (!(sweep > 0)) throw Tenkai_Error(Tenkai_Msg::Arc_No_Sweep, start, end);
  if (sweep != 360) {
    // Even steps: the band's step is the largest allowed.
    const double n = Geo_Int(sweep / step + 0.99999);
    step = Div_Checked(sweep, n);
  }
  double a = passes_zero ? start - 360 : start;
  double last = end;
  if (start >= 180 && end == 0) {
    a = start;
    last = 360;
  }
  std::size_t n = 0;
  while (a <= last) {
    if (n == Arc_List_Size) {
      throw Tenkai_Error(Tenkai_Msg::List_Full, "Arc_Points 3001 R" + vb::CStr(r));
    }
    if (last - a < step) a = last;
    const double angle = a < 0 ? a + 360 : a;
    Arc_X[n] = Mul_Cos(r, angle);
    Arc_Y[n] = Mul_Sin(r, angle);
    a += step;
    n += 1;
  }
  Arc_Count = static_cast<double>(n);
  if (direction == "2") {
    for (std::size_t k = 1; k < n; ++k) {
      Arc_DX[k] = Arc_X[k] - Arc_X[k - 1];
      Arc_DY[k] = Arc_Y[k] - Arc_Y[k - 1];
    }
  } else if (direction == "3") {
    for (std::size_t k = 1; k < n; ++k) {
      Arc_DX[k] = Arc_X[n - 1 - k] - Arc_X[n - k];
      Arc_DY[k] = Arc_Y[n - 1 - k] - Arc_Y[n - k];
    }
  }
}

void Reset_Tenkai_Geometry_State() {
  Arc_Count = 0;
  Arc_X.fill(0);
  Arc_Y.fill(0);
  Arc_DX.fill(0);
  Arc_DY.fill(0);
}

}  // namespace mrx6
