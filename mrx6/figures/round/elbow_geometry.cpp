#include "mrx6/figures/round/elbow_geometry.h"

#include <cmath>
#include <cstddef>

#include "mrx6/common/numeric.h"

namespace mrx6 {

namespace round_elbow_geometry {
namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

void Put(Maru_PtRec& p, double x, double y) {
  p.Pt_X = x;
  p.Pt_Y = y;
}

// The plain elbow's edge of radius r: each point is the one before plus its step.
void Segmented_Edge(Maru_Pts& pts, double r, double S1, double S2, double theta, int N, double half) {
  const double alpha = 2 * half;
  double t = Mul_Tan(r, half);
  // One mitre at a right angle: tan 45° is 1 exactly, so the edge turns at the radius itself.
  if (N == 2 && theta == 90) t = r;
  const double L = 2 * t;
  auto step = [&pts](int k, double dx, double dy) {
    Maru_PtRec& p = pts[At(k)];
    p.Pt_DX = dx;
    p.Pt_DY = dy;
    const Maru_PtRec& before = k == 0 ? Maru_PtRec{} : pts[At(k - 1)];
    Put(p, before.Pt_X + dx, before.Pt_Y + dy);
  };
  step(0, r + S2, 0);
  step(1, 0, S1);
  if (N == 0) return;
  step(2, 0, t);
  for (int k = 3; k <= N; ++k) {
    const double a = (k - 2) * alpha;
    step(k, -Mul_Sin(L, a), Mul_Cos(L, a));
  }
  step(N + 1, -Mul_Sin(t, theta), Mul_Cos(t, theta));
  step(N + 2, -Mul_Sin(S2, theta), Mul_Cos(S2, theta));
}

}  // namespace
}  // namespace round_elbow_geometry

int Maru_Piece_Count(double pieces) {
  const double whole = std::nearbyint(pieces);
  return whole >= 2 && whole <= Maru_Max_Pieces ? static_cast<int>(whole) : 0;
}

MaruErubo_Geometry MaruErubo_Calc(double D, double Ri, double S1, double S2, double theta, double pieces) {
  using namespace round_elbow_geometry;
  MaruErubo_Geometry g;
  g.N = Maru_Piece_Count(pieces);
  if (g.N != 0) {
    g.Half = g.N == 2 ? theta / 2 : theta / (g.N - 1) / 2;
    g.t1 = Mul_Tan(Ri, g.Half);
    g.t2 = Mul_Tan(Ri + D, g.Half);
  }
  Segmented_Edge(g.Maru_InPts, Ri, S1, S2, theta, g.N, g.Half);
  Segmented_Edge(g.Maru_OutPts, Ri + D, S1, S2, theta, g.N, g.Half);
  return g;
}

namespace round_elbow_geometry {
namespace {

// One contour of the reducing elbow, as the length division walks it.
struct Contour {
  bool inner = false;
  double E = 0;         // x of its leg-1 edge
  double straight = 0;  // its straight inside the bend on leg 1 (the inner contour's a)
  double rho = 0, arc = 0, step = 0, vertex = 0;
  double T2x = 0, T2y = 0;  // where the arc meets the leg-2 edge
  double foot_x = 0, foot_y = 0;  // foot of its leg-2 edge, the start of leg 2's straight S2
};

void Walk(const Contour& c, Maru_Pts& pts, const IkeiErubo_Result& g, double S1, double S2, double theta) {
  const int n = g.n;
  const double wx = -Mul_Sin(1, theta), wy = Mul_Cos(1, theta);
  auto put = [&](int i, double x, double y, double ang) {
    Put(pts[At(i)], x, y);
    if (c.inner) pts[At(i)].Pt_Ang = ang;
  };
  put(0, c.E, 0, 0);
  put(1, c.E, S1, 0);
  const double arc_end = c.straight + c.arc;
  // The inner contour's last seams fall where the arc ends; above a right angle rounding may put the
  // position a hair past it.
  const double tolerance = c.inner && theta > 90 ? 0.0001 : 0;
  double s = 0;
  for (int i = 2; i <= n + 1; ++i) {
    s += i == 2 || i == n + 1 ? c.step : 2 * c.step;
    if (s <= c.straight) {
      put(i, c.E, S1 + s, 0);
    } else if (s <= arc_end + tolerance) {
      if (s + c.step <= arc_end) {
        const double u = s - c.straight;
        const double phi = Arc_Deg(u, c.rho);
        if (c.inner && u < c.step) {
          put(i, c.E, S1 + c.straight + Mul_Tan(c.rho, phi), phi);
        } else {
          put(i, c.E - (c.rho - Mul_Cos(c.vertex, phi)), S1 + c.straight + Mul_Sin(c.vertex, phi), phi);
        }
      } else {
        const double phi = Arc_Deg(arc_end - s, c.rho);
        const double t = Mul_Tan(c.rho, phi);
        put(i, c.T2x - t * wx, c.T2y - t * wy, phi);
      }
    } else {
      const double past = s - arc_end;
      put(i, c.T2x + past * wx, c.T2y + past * wy, theta);
    }
  }
  put(n + 2, c.foot_x - Mul_Sin(S2, theta), c.foot_y + Mul_Cos(S2, theta), theta);
}

// Below a right angle the three pieces follow fixed angles round O = (0, S1): the first half piece
// touches the circle of radius r at the bend start, the last the circle of radius r2 at the bend end.
void Fixed_Angles(Maru_Pts& pts, bool inner, int last, double r, double r2, double S1, double S2, double theta) {
  const double V = Div_Cos(r2, theta / 4);
  const double Fx = Mul_Cos(r2, theta), Fy = S1 + Mul_Sin(r2, theta);
  const double table[6][3] = {
      {r, 0, 0},
      {r, S1, 0},
      {r, S1 + Mul_Tan(r, theta / 4), theta / 4},
      {Mul_Cos(V, 3 * theta / 4), S1 + Mul_Sin(V, 3 * theta / 4), 3 * theta / 4},
      {Fx, Fy, theta},
      {Fx - Mul_Cos(S2, 90 - theta), Fy + Mul_Sin(S2, 90 - theta), theta},
  };
  for (int i = 0; i <= last; ++i) {
    const double* row = table[i < 6 ? i : 5];
    Put(pts[At(i)], row[0], row[1]);
    if (inner) pts[At(i)].Pt_Ang = row[2];
  }
}

}  // namespace
}  // namespace round_elbow_geometry

IkeiErubo_Result IkeiErubo_Calc(double D1, double D2, double R, double S1, double S2, double theta, double n) {
  using namespace round_elbow_geometry;
  IkeiErubo_Result g;
  g.n = Maru_Piece_Count(n);
  g.BendAngle = theta;
  const bool right = theta == 90;
  g.Ox = right ? S2 : 0;
  g.Oy = S1;
  g.Ikei_Rc = D1 / 2 + R;
  g.Ikei_R1 = R;
  g.Ikei_R2 = g.Ikei_Rc - D2 / 2;
  const double R2 = g.Ikei_R2;

  // The corner distances of the two edges of a contour: q1 along leg 1 from the bend start, q2 along
  // leg 2 from its foot.
  struct Corner {
    double q1 = 0, q2 = 0;
  };
  auto corner = [&](double A, double B) {
    Corner c;
    if (theta < 90) {
      const double P = Div_Cos(A, theta) - B;
      c.q1 = Mul_Tan(A, theta) - Div_Sin(P, theta);
      c.q2 = Div_Tan(P, theta);
    } else {
      const double psi = theta - 90;
      const double P = Mul_Sin(B, psi);
      const double T = Mul_Tan(P + A, psi);
      c.q1 = T + Mul_Cos(B, psi);
      c.q2 = std::sqrt((P + A) * (P + A) + T * T);
    }
    return c;
  };
  if (theta > 90) g.Ikei_Over = theta - 90;
  if (right) {
    g.Ikei_InArcR = R;
    g.Ikei_OutArcR = R2 + D2;
    g.Ikei_InStraight1 = R2 - R;
    g.Ikei_OutStraight2 = R + D1 - g.Ikei_OutArcR;
  } else {
    const Corner in = corner(R, R2), out = corner(R + D1, R2 + D2);
    g.Ikei_InArcR = Div_Tan(Min_Of(in.q1, in.q2), theta / 2);
    g.Ikei_OutArcR = Div_Tan(Min_Of(out.q1, out.q2), theta / 2);
    if (theta < 90) {
      g.Ikei_InStraight1 = in.q1 - Mul_Tan(g.Ikei_InArcR, theta / 2);
      g.Ikei_OutStraight2 = out.q2 - Mul_Tan(g.Ikei_OutArcR, theta / 2);
    } else {
      g.Ikei_InStraight1 = in.q1 - in.q2;
      g.Ikei_OutStraight2 = out.q2 - out.q1;
    }
  }
  g.Ikei_InArcLen = Arc_Len(g.Ikei_InArcR, theta);
  g.Ikei_OutArcLen = Arc_Len(g.Ikei_OutArcR, theta);
  g.Ikei_InLen = g.Ikei_InArcLen + g.Ikei_InStraight1 + g.Ikei_InStraight2;
  g.Ikei_OutLen = g.Ikei_OutArcLen + g.Ikei_OutStraight1 + g.Ikei_OutStraight2;

  const double E = right ? R + S2 : R;
  const double E_out = E + D1;
  if (g.n == 0) {
    // No division: the legs' first edge points only.
    for (Maru_Pts* pts : {&g.Maru_InPts, &g.Maru_OutPts}) {
      const double x = pts == &g.Maru_InPts ? E : E_out;
      Put((*pts)[0], x, 0);
      Put((*pts)[1], x, S1);
    }
    return g;
  }
  g.Ikei_HalfCount = (g.n - 1) * 2.0;
  g.Ikei_InStep = g.Ikei_InLen / g.Ikei_HalfCount;
  g.Ikei_OutStep = g.Ikei_OutLen / g.Ikei_HalfCount;
  g.Ikei_InHalfAng = Arc_Deg(g.Ikei_InStep, g.Ikei_InArcR);
  g.Ikei_OutHalfAng = Arc_Deg(g.Ikei_OutStep, g.Ikei_OutArcR);
  g.Ikei_InVertexR = Div_Cos(g.Ikei_InArcR, g.Ikei_InHalfAng);
  g.Ikei_OutVertexR = Div_Cos(g.Ikei_OutArcR, g.Ikei_OutHalfAng);

  if (theta < 90) {
    Fixed_Angles(g.Maru_InPts, true, g.n + 2, R, R2, S1, S2, theta);
    Fixed_Angles(g.Maru_OutPts, false, g.n + 2, R + D1, R2 + D2, S1, S2, theta);
    return g;
  }
  Contour in{.inner = true, .E = E, .straight = g.Ikei_InStraight1, .rho = g.Ikei_InArcR,
             .arc = g.Ikei_InArcLen, .step = g.Ikei_InStep, .vertex = g.Ikei_InVertexR};
  // The inner arc ends on the foot of the inner leg-2 edge itself.
  in.foot_x = in.T2x = g.Ox + Mul_Cos(R2, theta);
  in.foot_y = in.T2y = S1 + Mul_Sin(R2, theta);
  Contour out{.inner = false, .E = E_out, .straight = 0, .rho = g.Ikei_OutArcR, .arc = g.Ikei_OutArcLen,
              .step = g.Ikei_OutStep, .vertex = g.Ikei_OutVertexR};
  out.T2x = E_out - g.Ikei_OutArcR + Mul_Cos(g.Ikei_OutArcR, theta);
  out.T2y = S1 + Mul_Sin(g.Ikei_OutArcR, theta);
  out.foot_x = g.Ox + Mul_Cos(R2 + D2, theta);
  out.foot_y = S1 + Mul_Sin(R2 + D2, theta);
  Walk(in, g.Maru_InPts, g, S1, S2, theta);
  Walk(out, g.Maru_OutPts, g, S1, S2, theta);
  return g;
}

}  // namespace mrx6
