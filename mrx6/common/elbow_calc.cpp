/*
 * Solves elbow lengths by right-triangle steps on the checked degree helpers, keeping no state
 * between calls. Most functions return zeros where their tests find no usable length.
 */
#include "mrx6/common/elbow_calc.h"

#include "mrx6/common/numeric.h"

namespace mrx6 {

double Erubo_Overrun(double W1, double W2, double R, double angle) {
  const double f = W2 + R > W1 + R ? W1 + R : W2 + R;  // R plus the smaller width
  double g, phi;
  // g is the difference of the widths, so equal widths give g = 0 and the result f - R. With
  // widths 500 and 300 and R 100, f is 400 and g is 200.
  if (W1 > W2) {
    g = W1 + R - f;
    phi = 90 - angle;
  } else {
    g = W2 + R - f;
    phi = angle;
  }
  const double s = Mul_Sin(g, phi);
  if (f > g && f > s) return Sqrt_Checked(f * f - s * s) + Mul_Cos(g, phi) - R;
  return 0;
}

void CAD_Arc_Calc(double p1, double p2, double p3, double p4, double p5, double& o1, double& o2) {
  const double c1 = Div_Cos(p4, p5);
  const double t1 = Mul_Tan(p4, p5);
  const double v = c1 + p3;
  const double w = Div_Tan(v, p5);
  // With inputs 300, 200, 150, 100, 30, w is 459.81 and x is 309.81, which leads to o1 = 209.81
  // and o2 = 26.79.
  const double x = w - p1 / 2;
  const double S1 = Sqrt_Checked(v * v + w * w);
  const double y = Mul_Tan(x, p5);
  const double S2 = Sqrt_Checked(y * y + x * x);
  const double z = S2 - ((S1 - t1) - p2 / 2);
  const double c = Div_Sin(z, p5);
  o1 = y - c;
  o2 = Sqrt_Checked(c * c - z * z);
}

void KahenErubo_Calc(double p1, double p2, double p3, double p4, double& o1, double& o2, double& o3,
                     double& o4) {
  const double v = Div_Cos(p1 + p3, p4);
  const double q = Sqrt_Checked(v * v - (p1 + p3) * (p1 + p3));
  const double z = v - (p2 + p3);
  const double w = Div_Sin(z, p4);
  // For 300, 200, 150, 60, q is 779.42 and w is 635.09, leaving o3 = 144.34; a w above q is
  // clamped to 0, and o4 follows it.
  o3 = q >= w ? q - w : 0;
  o4 = o3 > 0 ? Sqrt_Checked(w * w - z * z) : 0;
  o1 = Mul_Tan(p3, p4 / 2);
  o2 = o1;
}

void KoukakuNaikakuErubo_Calc1(double p1, double p2, double p3, double& o1, double& o2) {
  // The angle test also keeps a zero angle from reaching the tangent division.
  if (p2 > 0 && p1 > 0 && p3 > 0) {
    o1 = Div_Tan(Div_Cos(p2, p3) + p1, p3);
    o2 = Div_Cos(o1, p3) - Mul_Tan(p2, p3);
  } else {
    o1 = 0;
    o2 = 0;
  }
}

void KoukakuNaikakuErubo_Calc2(double p1, double p2, double p3, double p4, double p5, double& o1,
                               double& o2) {
  if (p4 > 0 && p3 > 0 && p5 > 0) {
    const double s = Div_Sin(p2, p5);
    const double t = Div_Tan(p2, p5);
    const double y = Mul_Tan(s + p1, p5);
    o1 = y + p3;
    o2 = Sqrt_Checked((s + p1) * (s + p1) + y * y) - t + p4;
  } else {
    o1 = 0;
    o2 = 0;
  }
}

void KoukakuNaikakuErubo_Calc3(double p1, double p2, double p3, double& o1, double& o2) {
  if (p1 > 0 && p2 > 0 && p3 > 0) {
    const double s = Div_Sin(p1, p3);
    const double z = s - p2;
    o2 = Mul_Tan(z, p3);
    // z turns negative once p2 exceeds s, and o2 with it. For 200, 150, 30, s is 400 and z is 250,
    // giving o2 = 144.34 and o1 = 57.74.
    o1 = Mul_Cos(s, p3) - Div_Cos(z, p3);
  } else {
    o1 = 0;
    o2 = 0;
  }
}

void KoukakuErubo_Calc(double p1, double p2, double p3, double& o1, double& o2) {
  const double v = Div_Cos(p1, p3);
  const double q = Sqrt_Checked(v * v - p1 * p1);
  const double z = v - p2;
  const double w = Div_Sin(z, p3);
  if (w > 0) {
    o1 = w <= q ? q - w : 0;
    // Reads the o1 just written, so the order matters.
    o2 = o1 > 0 ? Sqrt_Checked(w * w - z * z) : 0;
  } else {
    o1 = 0;
    o2 = 0;
  }
}

void KoukakuErubo_Calc2(double p1, double p2, double p3, double p4, double p5, double& o1, double& o2,
                        double& o3, double& o4, double& o5) {
  // At 90 degrees l is 0, so o3 is p1 + p2 and o4 is p3 + p4.
  const double l = p5 - 90;
  const double m = p3 + p4;
  o1 = Mul_Sin(m, l);
  o2 = Mul_Cos(m, l);
  o3 = Div_Cos(p2 + o1 + p1, l);
  o4 = Mul_Sin(o3, l) + o2;
  o5 = Div_Tan(Min_Of(o3, o4), p5 / 2);
}

}  // namespace mrx6
