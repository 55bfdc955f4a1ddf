#include "mrx6/common/bend_geometry.h"

#include <cmath>

#include "mrx6/common/numeric.h"

namespace mrx6 {

namespace {

// The trap of the S-bend solvers: a step that faults is skipped (what it would have written keeps its
// value) and remembered, and the solver carries on with the next step.
class Trap {
 public:
  template <class Step>
  void operator()(Step&& step) {
    try {
      step();
    } catch (const MathError&) {
      failed_ = true;
    }
  }
  bool Failed() const { return failed_; }

 private:
  bool failed_ = false;
};

}  // namespace

void SBend_Calc(double W, double H, double R, double& theta, double& L, double& Lx, double& Ly, double& Rx,
                double& Ry, double& ErrFlag) {
  Trap trap;
  double A = 0, th = 0;
  trap([&] { A = Atn_Deg(H, W); });
  trap([&] { th = W != H ? (90 - A) * 2 : 90; });
  if (W == 0 || H == 0 || R == 0) {
    L = 0;
    theta = 0;
  } else {
    theta = th;
    trap([&] {
      if (th < 90) {
        L = Div_Sin(H - Mul_Sin(R, th), th);
      } else if (th == 90) {
        L = H - R;
      } else {
        L = Div_Sin(H - Mul_Sin(R, 180 - th), 180 - th);
      }
    });
  }
  trap([&] { Lx = L - Mul_Cos(L, theta); });
  trap([&] { Ly = Mul_Sin(L, theta); });
  trap([&] { Rx = R - Mul_Cos(R, theta); });
  trap([&] { Ry = Mul_Sin(R, theta); });
  if (trap.Failed()) ErrFlag = -1;
}

void SBend_Calc2R(double /*spare1*/, double /*spare2*/, double P, double R1, double R2, double Q,
                  double& theta, double& R1x, double& R1y, double& T, double& Tx, double& Ty, double& R2x,
                  double& R2y, double& ErrFlag) {
  const double D = Sqrt_Checked(P * P + Q * Q);
  const double A = Q != 0 ? Atn_Deg(P, std::abs(Q)) : 90;
  // Distance from the first centre to where the common tangent crosses the line of centres.
  const double s = Div_Checked(R1, R1 + R2) * D;

  Trap trap;
  double B = 0, th = 0;
  trap([&] { B = Acos_Deg(R1, s); });
  if (B == -1) {  // the arcs overlap: no common tangent, so no bend to describe
    ErrFlag = -1;
    return;
  }
  trap([&] { th = Q >= 0 ? A - B : 180 - A - B; });
  if (th < 0) {
    ErrFlag = -1;
    return;
  }
  theta = th;
  trap([&] { R1x = R1 - Mul_Cos(R1, th); });
  trap([&] { R1y = Mul_Sin(R1, th); });
  trap([&] { T = Sqrt_Checked((D - s) * (D - s) - R2 * R2) + Sqrt_Checked(s * s - R1 * R1); });
  trap([&] { Tx = Mul_Sin(T, th); });
  trap([&] { Ty = Mul_Cos(T, th); });
  trap([&] { R2x = R2 - Mul_Cos(R2, th); });
  trap([&] { R2y = Mul_Sin(R2, th); });
  if (trap.Failed()) {
    ErrFlag = -1;
    T = 0;
    Tx = 0;
    Ty = 0;
  }
}

void SBend_CalcTangent(double /*spare*/, double across, double along, double R, double& theta, double& T,
                       double& Rx, double& Ry, double& ErrFlag) {
  const double d = R - across;
  const double L = Sqrt_Checked(along * along + d * d);  // arc centre to the far point

  Trap trap;
  double A = 0, B = 0;
  trap([&] { A = Atn_Deg(along, d); });
  trap([&] { B = Acos_Deg(R, L); });
  if (B >= 0) {
    trap([&] { theta = d == 0 ? 90 - B : d > 0 ? A - B : 180 - std::abs(A) - std::abs(B); });
    trap([&] { T = Sqrt_Checked(L * L - R * R); });
    trap([&] { Rx = R - Mul_Cos(R, theta); });
    trap([&] { Ry = Mul_Sin(R, theta); });
  } else if (B == -1) {  // the point lies inside the arc's circle
    theta = -1;
    T = 0;
    Rx = 0;
    Ry = 0;
    ErrFlag = -1;
  }
  if (trap.Failed()) ErrFlag = -1;
}

bool Bend_Tangent(double /*spare*/, double across, double along, double R, double& theta, double& T,
                  double& half_angle) {
  double th = 0;
  if (across < R) {
    const double d = R - across;
    const double L = Sqrt_Checked(d * d + along * along);
    const double A = Atn_Deg(along, d);
    const double B = Acos_Deg(R, L);
    if (B == -1) return false;
    th = A - B;
  } else if (across == R) {
    const double B = Acos_Deg(R, Sqrt_Checked(along * along));
    if (B == -1) return false;
    th = 90 - B;
  } else {
    const double d = across - R;
    const double L = Sqrt_Checked(d * d + along * along);
    const double A = Atn_Deg(along, d);
    const double B = Acos_Deg(R, L);
    if (B == -1) return false;
    th = 180 - A - B;
  }
  theta = th;
  half_angle = th / 2;
  T = Mul_Tan(R, half_angle);
  return true;
}

void Bend_Straight(double a, double b, double R, double& L, double& theta, double& a_again) {
  const double A = std::abs(Atn_Deg(a, b));
  theta = (90 - A) * 2;
  const double s = Mul_Sin(R, theta);
  L = Div_Sin(a - s, theta);
  a_again = (a - s) + s;
}

Bend_On_Legs Bend_Within_Legs(double leg1, double leg2, double R, double angle) {
  const double half = angle / 2;
  const auto cut2 = [](double v) { return std::floor(v * 100) / 100; };
  Bend_On_Legs b;
  b.tangent = Min_Of(Min_Of(leg1, leg2), Mul_Tan(R, half));
  b.radius = Div_Tan(b.tangent, half);
  b.straight1 = cut2(leg1 - b.tangent);
  b.straight2 = cut2(leg2 - b.tangent);
  return b;
}

double Right_Elbow_Outer_Radius(double leg1, double leg2, double width1, double width2, double R) {
  return Min_Of(Min_Of(leg1, leg2) + Min_Of(width1, width2), R);
}

double Least_S_Run(double offset, double radius, double least_arc) {
  const double square = offset * (2 * (radius + least_arc) - offset);
  return square > 0 ? std::sqrt(square) : 0;
}

void Bend_Angle(double /*spare*/, double a, double b, double& theta) {
  Trap trap;
  double A = 0;
  trap([&] { A = Atn_Deg(a, b); });
  trap([&] { theta = b != a ? (90 - A) * 2 : 90; });
}

double SBend_R(double a, double b, double c) {
  if (b > 0) return (a * a + b * b - 2 * c * b) / (4 * b);
  return 0;
}

double SBend_Run(double a, double b, double c) { return Sqrt_Checked(4 * b * c - b * b + 2 * a * b); }

namespace {

// The lengths of both pieces' walls for bend radius R and angle theta: for end width w, at the inner line,
// the middle and the outer line, the length along the end and the tangent length along the joint.
void SKan_2Bunkatu_Lengths(double a, double b, double c, double R, double theta, double* const out[12]) {
  const double g = 90 - theta;
  const auto lengths = [&](double w, double* const* along, double* const* tangent) {
    const double pq[3][2] = {{0, 0}, {w / 2, c / 2}, {w, c}};
    for (int i = 0; i < 3; ++i) {
      const double p = pq[i][0], q = pq[i][1];
      const double u = Div_Cos(p + R, theta) - (q + R);
      *along[i] = Mul_Tan(p + R, theta) - Div_Cos(u, g);
      *tangent[i] = Mul_Tan(u, g);
    }
  };
  lengths(a, out, out + 3);
  lengths(b, out + 6, out + 9);
}

}  // namespace

void SKan_2Bunkatu_Calc(double a, double b, double c, double d, double e, double& R, double& theta,
                        double& a1, double& a2, double& a3, double& a4, double& a5, double& a6, double& b1,
                        double& b2, double& b3, double& b4, double& b5, double& b6) {
  double* const out[12] = {&a1, &a2, &a3, &a4, &a5, &a6, &b1, &b2, &b3, &b4, &b5, &b6};
  const auto all_zero = [&] {
    R = 0;
    theta = 0;
    for (double* v : out) *v = 0;
  };

  const double k = b - d;
  R = Div_Checked(c * c - e * e - k * k, 4 * (k - c));
  if (R <= 0) {
    all_zero();
    return;
  }
  const double m = 2 * R + k;  // offset of the two arc centres across the pipe
  if (m > 0) {
    theta = Atn_Deg(e, m);
  } else {
    // The centres lie straight along or behind one another: the bend would be a right angle or more.
    theta = 90;
  }
  if (theta >= 90) {
    all_zero();
    return;
  }
  SKan_2Bunkatu_Lengths(a, b, c, R, theta, out);
}

void SKan_2Bunkatu_Fit(double a, double b, double c, double d, double e, double& R, double& theta,
                       double (&L)[12]) {
  SKan_2Bunkatu_Calc(a, b, c, d, e, R, theta, L[0], L[1], L[2], L[3], L[4], L[5], L[6], L[7], L[8], L[9], L[10],
                     L[11]);
  if (R <= 0) return;
  theta = std::floor(theta * 100 + 0.5) / 100;
  SKan_2Bunkatu_At_Angle(a, b, c, e, theta, R, L);
  if (R <= 0) theta = 0;
}

void SKan_2Bunkatu_At_Angle(double a, double b, double c, double e, double theta, double& R, double (&L)[12]) {
  double* out[12];
  for (int i = 0; i < 12; ++i) out[i] = &L[i];
  // The inner arcs' centres lie 2R + c apart along the joint's normal, which the run crosses at theta.
  R = theta > 0 && theta < 90 ? (Div_Sin(e, theta) - c) / 2 : 0;
  if (R <= 0) {
    R = 0;
    for (double& v : L) v = 0;
    return;
  }
  SKan_2Bunkatu_Lengths(a, b, c, R, theta, out);
}

bool SKan_3Bunkatu_Calc(double R1, double R2, double W, double H, double& g, double& theta, double& T) {
  const double D = Sqrt_Checked(W * W + H * H);
  const double s = Div_Checked(R1, R1 + R2) * D;
  const double B = Acos_Deg(R1, s);
  if (B == -1) return false;  // the arcs overlap: no common tangent
  double th;
  if (W > 0) {
    th = Atn_Deg(H, W) - B;
  } else if (W == 0) {
    th = 90 - B;
  } else {
    th = 180 - std::abs(Atn_Deg(H, W)) - B;
  }
  g = 90 - th;
  theta = th;
  T = Mul_Tan(R1, B) + Mul_Tan(R2, B);
  return true;
}

void Arc_FromWH(double W, double H, double& R, double& theta, double& arc_length) {
  if (W > 0 && H > 0) {
    const double c = std::sqrt(W * W + H * H);
    const double A = Atn_Deg(W, H);
    R = Div_Cos(c / 2, A);
    theta = (90 - A) * 2;
    arc_length = Arc_Len(R, theta);
  } else {
    R = 0;
    theta = 0;
    arc_length = 0;
  }
}

double Arc_R(double W, double H) { return Div_Cos(std::sqrt(W * W + H * H) / 2, Atn_Deg(H, W)); }

void Arc_FromPoints(double x1, double y1, double x2, double y2, double& R, double& dx, double& dy,
                    double& theta, double& arc_length) {
  dx = x2 - x1;
  dy = y2 - y1;
  const double A = Atn_Deg(dy, dx);
  R = Div_Cos(std::sqrt(dx * dx + dy * dy) / 2, A);
  theta = (90 - std::abs(A)) * 2;
  arc_length = Arc_Len(R, theta);
}

void Circle_Cross(double r1, double x1, double y1, double r2, double x2, double y2, double& X1, double& Y1,
                  double& X2, double& Y2) {
  const double ex = x2 - x1, ey = y2 - y1;
  const double D = std::sqrt(ex * ex + ey * ey);
  const double a = Div_Checked(D * D + r1 * r1 - r2 * r2, 2 * D);  // first centre to the chord's foot
  const double h = Sqrt_Checked(r1 * r1 - a * a);                  // half the chord
  const double Px = x1 + ex * a / D;
  const double Py = y1 + ey * a / D;
  // The unit vector from the first centre to the second, turned a quarter turn counter-clockwise.
  const double nx = -ey / D, ny = ex / D;
  X1 = Px + h * nx;
  Y1 = Py + h * ny;
  X2 = Px - h * nx;
  Y2 = Py - h * ny;
}

void Circle_Tangents(double r1, double x1, double y1, double r2, double x2, double y2, double& X1,
                     double& Y1, double& X2, double& Y2, double& X3, double& Y3, double& X4, double& Y4) {
  const double b = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
  const double d = r1 - r2;
  if (d != 0) {
    const double t = Sqrt_Checked(b * b - d * d);  // tangent length between the touching points
    const double q1 = std::sqrt(r1 * r1 + t * t);
    const double q2 = std::sqrt(r2 * r2 + t * t);
    if (x1 >= x2) {
      Circle_Cross(q2, x2, y2, r1, x1, y1, X1, Y1, X3, Y3);
      Circle_Cross(r2, x2, y2, q1, x1, y1, X2, Y2, X4, Y4);
    } else {
      Circle_Cross(r1, x1, y1, q2, x2, y2, X1, Y1, X3, Y3);
      Circle_Cross(q1, x1, y1, r2, x2, y2, X2, Y2, X4, Y4);
    }
    return;
  }
  if (x1 == x2) {
    X1 = x1 - r1;
    X2 = x2 - r2;
    X3 = x1 + r1;
    X4 = x2 + r2;
    Y1 = y1;
    Y3 = y1;
    Y2 = y2;
    Y4 = y2;
    return;
  }
  // Equal radii: the touching points lie on the normal of the line of centres, the first tangent on the
  // left of the direction from the second centre to the first. A is the normal's angle to the x axis;
  // the signs put its components into the right quadrant.
  const double A = 90 - std::abs(Atn_Deg(y1 - y2, x1 - x2));
  const double sc = y1 < y2 ? 1 : -1;
  const double ss = x1 > x2 ? 1 : -1;
  X1 = x1 + sc * Mul_Cos(r1, A);
  Y1 = y1 + ss * Mul_Sin(r1, A);
  X2 = x2 + sc * Mul_Cos(r2, A);
  Y2 = y2 + ss * Mul_Sin(r2, A);
  X3 = x1 - sc * Mul_Cos(r1, A);
  Y3 = y1 - ss * Mul_Sin(r1, A);
  X4 = x2 - sc * Mul_Cos(r2, A);
  Y4 = y2 - ss * Mul_Sin(r2, A);
}

void Circle_3Points(double x1, double y1, double x2, double y2, double x3, double y3, double& dxc,
                    double& dyc, double& R, double& dx13, double& dy13, double& central_angle,
                    double& start_angle, double& arc_length) {
  const double l = 2 * (x1 - x3), m = 2 * (y1 - y3), o = 2 * (x2 - x3), u = 2 * (y2 - y3);
  const double t = (y3 * y3 - y1 * y1) + (x3 * x3 - x1 * x1);
  const double C = (y3 * y3 - y2 * y2) + (x3 * x3 - x2 * x2);
  const double den = l * u - o * m;  // 0 for three points on one line
  const double cx = Div_Checked(C * m - t * u, den);
  const double cy = Div_Checked(o * t - l * C, den);
  dxc = cx - x1;
  dyc = y1 - cy;
  R = std::sqrt((x1 - cx) * (x1 - cx) + (y1 - cy) * (y1 - cy));
  dx13 = x3 - x1;
  dy13 = y3 - y1;
  central_angle = Cos_Law_Deg(R, R, std::sqrt(dy13 * dy13 + dx13 * dx13));
  start_angle = std::abs(std::atan(Div_Checked(dyc, dxc)) * (180 / PI));
  arc_length = R * central_angle * PI / 180;
}

namespace {

struct Unit {
  double x, y;
};

// Rule a: from the slope angle of (dx, dy) against the x axis, a vertical direction taking 90.
Unit Unit_RuleA(double dx, double dy) {
  const double a = (dx == 0 && dy != 0) ? 90 : std::abs(Atn_Deg(dy, dx));
  return {(dx < 0 ? -1 : 1) * Mul_Cos(1, a), (dy < 0 ? -1 : 1) * Mul_Sin(1, a)};
}

// Rule b: from the angle against the y axis, a horizontal direction taking 90.
Unit Unit_RuleB(double dx, double dy) {
  const double b = (dy == 0 && dx != 0) ? 90 : std::abs(Atn_Deg(dx, dy));
  return {(dx < 0 ? -1 : 1) * Mul_Sin(1, b), (dy < 0 ? -1 : 1) * Mul_Cos(1, b)};
}

constexpr double kMarkLeg = 1.5;

// Family A marks point one way off the outline, family B the other; s = +1 for A, -1 for B.
void Mark_Write(Unit u, double s, double& P1x, double& P1y, double& P2x, double& P2y, double& P3x,
                double& P3y) {
  const double nx = -u.y, ny = u.x;  // u turned a quarter turn counter-clockwise
  P1x = s * kMarkLeg * nx;
  P1y = s * kMarkLeg * ny;
  P2x = -s * kMarkLeg * (u.x + nx);
  P2y = -s * kMarkLeg * (u.y + ny);
  P3x = s * kMarkLeg * u.x;
  P3y = s * kMarkLeg * u.y;
}

}  // namespace

void Mark_Points1(double dx, double dy, double& P1x, double& P1y, double& P2x, double& P2y, double& P3x,
                  double& P3y) {
  Mark_Write(Unit_RuleA(dx, dy), 1, P1x, P1y, P2x, P2y, P3x, P3y);
}

void Mark_Points2(double dx, double dy, double angle, double& P1x, double& P1y, double& P2x, double& P2y,
                  double& P3x, double& P3y) {
  if (dx >= 0) return;
  const Unit u = dy < 0 || angle > 90 ? Unit_RuleA(dx, dy) : Unit_RuleB(dx, dy);
  Mark_Write(u, 1, P1x, P1y, P2x, P2y, P3x, P3y);
}

void Mark_Points3(double dx, double dy, double& P1x, double& P1y, double& P2x, double& P2y, double& P3x,
                  double& P3y) {
  if (dx < 0) return;
  Mark_Write(Unit_RuleA(dx, dy), -1, P1x, P1y, P2x, P2y, P3x, P3y);
}

void Mark_Points4(double dx, double dy, double& P1x, double& P1y, double& P2x, double& P2y, double& P3x,
                  double& P3y) {
  if (dx < 0 && dy < 0) return;
  const bool steep_first_quadrant = dx >= 0 && dy >= 0 && std::abs(Atn_Deg(dy, dx)) > 45;
  const Unit u = steep_first_quadrant ? Unit_RuleB(dx, dy) : Unit_RuleA(dx, dy);
  Mark_Write(u, -1, P1x, P1y, P2x, P2y, P3x, P3y);
}

void Mark_Points5(double dx, double dy, double& P1x, double& P1y, double& P2x, double& P2y, double& P3x,
                  double& P3y) {
  const Unit u = dx < 0 ? Unit_RuleB(dx, dy) : Unit_RuleA(dx, dy);
  Mark_Write(u, -1, P1x, P1y, P2x, P2y, P3x, P3y);
}

}  // namespace mrx6
