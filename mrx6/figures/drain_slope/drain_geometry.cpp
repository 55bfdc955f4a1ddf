#include "mrx6/figures/drain_slope/drain_geometry.h"

#include <cmath>

#include "mrx6/common/numeric.h"

namespace mrx6 {

void Doren_RR_Calc(double x, double y, double& R, double& angle, double& rise, double& offset) {
  const double quarter_chord = std::sqrt(x * x + y * y) / 4;
  const double chord_angle = Atn_Deg(y, x);
  angle = (90 - chord_angle) * 2;
  R = Div_Cos(quarter_chord, chord_angle);
  rise = Mul_Sin(R, angle);
  offset = R - Mul_Cos(R, angle);
}

void Doren_RC_Calc(double x, double y, double R, double& rise, double& offset, double& angle, double& straight) {
  const double d = R - x;
  const double L = std::sqrt(d * d + y * y);
  // The arctangent helper gives 0 for a zero divisor; the end point is then straight above the centre,
  // a bearing of 90°, and taking 0 would turn the arc backwards.
  const double a1 = d == 0 ? 90 : Atn_Deg(y, std::fabs(d));
  const double a2 = Acos_Deg(R, L);
  angle = (d < 0 ? 180 - a1 : a1) - a2;
  rise = Mul_Sin(R, angle);
  offset = R - Mul_Cos(R, angle);
  straight = std::sqrt((x - offset) * (x - offset) + (y - rise) * (y - rise));
}

}  // namespace mrx6
