#include "mrx6/figures/drain_slope/drain_geometry.h"

#include <cmath>

#include "mrx6/common/numeric.h"

namespace mrx6 {

void Doren_RR_Calc(double a, double b, double& R, double& Sita, double& O, double& M) {
  const double t = Atn_Deg(b, a);
  Sita = 2 * (90 - t);
  const double quarter_chord = std::sqrt(a * a + b * b) / 4;
  R = t == 0 ? quarter_chord : quarter_chord / Cos_Deg(t);
  O = Mul_Sin(R, Sita);
  M = R - Mul_Cos(R, Sita);
}

void Doren_RC_Calc(double a, double b, double R, double& O, double& M, double& Sita, double& S) {
  const double d = R - a;
  const double q = std::sqrt(b * b + d * d);
  const double t = Atn_Deg(b, std::fabs(d));
  // The tangent from the point touches the arc only when the point lies outside it; a point inside (or on
  // the centre) keeps the turn a degree past the bearing, as the shop's figures always drew it.
  double u = 0;
  if (q == 0) {
    u = -1;
  } else {
    const double c = R / q;
    if (c > 1) {
      u = -1;
    } else if (c != 1 && c != -1) {
      u = std::acos(c < -1 ? -1 : c) * 180 / PI;
    }
  }
  Sita = d >= 0 ? t - u : 180 - t - u;
  O = Mul_Sin(R, Sita);
  M = R - Mul_Cos(R, Sita);
  S = std::sqrt((a - M) * (a - M) + (b - O) * (b - O));
}

}  // namespace mrx6
