/*
 * Works out and draws the side elevation of a plain elbow's first leg. Byouga_Erubo_Side takes the
 * offsets from the shared Tenchi_Top and Tenchi_Bottom, gets the heights from Erubo_Side_Compute
 * and hands them to one of two paths: a face with two separate sides for an outer radius (R2 > 0),
 * or one routine for the whole outline of a square outer corner (R2 = 0). It moves the shared
 * figure origin before drawing, so the plan sketch has to be finished first. The face drawing also
 * serves the tapered elbow's side view.
 */
#include "mrx6/checks/pass_state.h"
#include "mrx6/figures/elbow/side_view.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/figures/elbow/common.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/shell/division_defaults.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/geometry/point2.h"

namespace mrx6 {
double Side_Aspect(double h, double d) {
  // For h = 300 the result is -3 with d = 100 and 0.5 with d = 600. Only q > 1 is tested, so
  // callers here pass d through fabs.
  if (d == 0) return 0;
  const double q = h / d;
  return q > 1 ? -q : q;
}

namespace {

// The slope of a side that moves `d` across over the length L, in degrees from the leg's axis.
float Side_Slope(float L, double d) {
  // The sign of d is dropped: L = 500 with d = 50 or -50 gives about 5.7 degrees either way. The
  // early return also covers L = 0 with d = 0, where the division would be 0 / 0.
  if (d == 0) return 0;
  return static_cast<float>(90 - std::atan(L / std::fabs(d)) * 180 / PI);
}

}  // namespace

Erubo_Side_Geometry Erubo_Side_Compute(const Erubo_Sizes& s, double T, double B) {
  Erubo_Side_Geometry g;
  // A square outer corner spreads the offset along the elbow: the near crossings take it over F1 +
  // F2, the far ones over F1 + W1 + W2 + F2. Heights stay relative to end 1, so b0 is negative for
  // a negative T, and the aspects and angles keep their zeros.
  if (s.R2 == 0) {
    const double Lall = s.F2 + s.W2 + s.W1 + s.F1, Lin = s.F1 + s.F2;
    g.a0 = 0;
    g.a1 = s.H1;
    g.b0 = g.c0 = T;
    g.b1 = g.c1 = T + s.H2;
    g.pL = Mul_Sin(s.F2, Atn_Deg(T, Lin));
    g.pH = s.H1 + Mul_Sin(s.F2, Atn_Deg(B, Lin));
    g.qL = Mul_Sin(s.F2 + s.W2, Atn_Deg(T, Lall));
    g.qH = s.H1 + Mul_Sin(s.F2 + s.W2, Atn_Deg(B, Lall));
    return g;
  }
  // Shifts the view so that the lower of the two low sides sits at 0. With T = -50 and H1 = H2 =
  // 200, end 1 runs from 50 to 250 and end 2 from 0 to 200. B is not needed here, because T and H2
  // already fix the high side.
  const double Tp = T >= 0 ? T : 0, Tm = T < 0 ? -T : 0;
  g.a0 = Tm;
  g.a1 = Tm + s.H1;
  g.b0 = g.c0 = Tp;
  g.b1 = g.c1 = Tp + s.H2;
  const double d0 = std::fabs(g.a0 - g.b0), d1 = std::fabs(g.a1 - g.b1);
  g.q1 = Side_Aspect(s.F2, d0);
  g.q2 = Side_Aspect(s.F2 + s.W2, d0);
  // Forces the negative form for a falling low side even when F2 + W2 is no longer than the
  // offset, where Side_Aspect would return a positive ratio.
  if (T < 0) g.q2 = -std::fabs(g.q2);
  g.q3 = Side_Aspect(s.F2, d1);
  g.q4 = Side_Aspect(s.F2 + s.W2, std::fabs(g.a1 - g.c1));
  if (s.R2 > 0) {
    const float L = static_cast<float>(s.F1 + s.F2 - s.R1);
    g.angle1 = Side_Slope(L, g.a0 - g.b0);
    g.angle2 = Side_Slope(L, g.a1 - g.b1);
  }
  return g;
}

namespace {

// The low or the high side of the leg with an outer radius. `s` is the side offset (T or B), p0 the
// end-1 height, p1 the near-side and p2 the far-side height of end 2, the "Cx" arcs as the view draws
// them: the rising arc centred (p1, 0) from 90 to 180 degrees, the falling arc from 0 to 90 degrees.
struct Leg_Side {
  double p0, p1, p2, F2, W2;
  void Straight(int16_t pen) const { Pic_Line(p0, 0, p1, F2, pen); }
  void Rise(double centre, double r, double q, int16_t pen) const { Pic_Circle(centre, 0, r, 90, 180, q, pen); }
  void Fall(double centre, double r, double q, int16_t pen) const { Pic_Circle(centre, 0, r, 0, 90, q, pen); }
  // The side broken at mid height on the near side (square inner corner).
  void Broken(int16_t pen_in, int16_t pen_near, int16_t pen_far, bool near, bool far) const {
    // The side goes to mid height at the near edge and steps from there: p0 = 0 and p1 = 50 turn
    // at 25. With near and far both false only this first stretch is drawn and the other two pens
    // are ignored.
    const double m = (p0 + p1) / 2;
    Pic_Line(p0, 0, m, F2, pen_in);
    if (near) Pic_Line(m, F2, p1, F2, pen_near);
    if (far) Pic_Line(m, F2, p2, F2 + W2, pen_far);
  }
};

void Draw_Low_Side(const Erubo_Side_Geometry& g, bool left, double R1, double T, double F2, double W2) {
  const Leg_Side s{g.a0, g.b0, g.c0, F2, W2};
  // Offsets under 6 on a radius side are drawn as a plain straight line, except on 左 with T > 0,
  // which gets its arcs at any size. The square inner corner below ignores this limit.
  const bool big = std::fabs(T) >= 6;
  if (T == 0) return s.Straight(2);
  if (R1 > 0 && T > 0) {
    if (left) {
      // With T above 0, a0 is 0 and b0 equals T, so the height b0 serves as both centre and
      // radius. The q1 arc ends at end 2's near side, the q2 arc at its far side.
      s.Rise(g.b0, g.b0, g.q1, 6);
      s.Rise(g.b0, g.b0, g.q2, 2);
    } else if (big) {
      s.Rise(g.b0, g.b0, g.q1, 2);
      s.Rise(g.b0, g.b0, g.q2, 2);
    } else {
      s.Straight(2);
    }
  } else if (R1 > 0) {
    if (!big) return s.Straight(2);
    // A negative T puts end 2's low side at 0 and end 1's at a0 = -T, so the arc falls about 0
    // with radius a0.
    s.Fall(0, g.a0, g.q1, 2);
    if (left) s.Fall(0, g.a0, g.q2, 2);
  } else if (T > 0) {
    s.Broken(left ? 6 : 2, left ? 6 : 2, left ? 6 : 1, true, true);
    s.Rise(g.b0, g.b0, g.q2, 2);
  } else if (left) {
    s.Broken(2, 2, 1, true, true);
    s.Fall(0, g.a0, g.q2, 2);
  } else {
    s.Broken(2, 2, 2, false, false);
  }
}

void Draw_High_Side(const Erubo_Side_Geometry& g, bool left, double R1, double B, double F2, double W2) {
  const Leg_Side s{g.a1, g.b1, g.c1, F2, W2};
  const bool big = std::fabs(B) >= 6;
  if (B == 0) return s.Straight(2);
  if (R1 > 0 && B > 0) {
    if (!big) return s.Straight(2);
    // The radius is b1 - a1 here and a1 - b1 for a negative B, so the sign of B must agree with T
    // + H2 - H1 or the radius turns negative. T = 50, H1 = 200 and H2 = 300 give 350 - 200 = 150.
    s.Rise(g.b1, g.b1 - g.a1, g.q3, 2);
    if (left) s.Rise(g.b1, g.b1 - g.a1, g.q4, 2);
  } else if (R1 > 0) {
    if (!big) return s.Straight(2);
    s.Fall(g.b1, g.a1 - g.b1, g.q3, left ? 6 : 2);
    s.Fall(g.b1, g.a1 - g.b1, g.q4, 2);
  } else if (B > 0) {
    if (left) {
      s.Broken(2, 2, 1, true, true);
      s.Rise(g.c1, g.c1 - g.a1, g.q4, 2);
    } else {
      s.Broken(2, 2, 2, false, false);
    }
  } else {
    s.Broken(left ? 6 : 2, left ? 6 : 2, left ? 6 : 1, true, true);
    s.Fall(g.b1, g.a1 - g.b1, g.q4, 2);
  }
}

using vb::Point2;
void Poly(std::initializer_list<Point2> pts, int16_t pen) {
  // Joins neighbouring points without closing the figure; one point alone draws nothing. The
  // pointer stays valid because the list's array lives until the call returns.
  const Point2* prev = nullptr;
  for (const Point2& p : pts) {
    if (prev) Pic_Line(prev->x, prev->y, p.x, p.y, pen);
    prev = &p;
  }
}

void Draw_Outer_Corner(const Erubo_Side_Geometry& g, bool left, double H1, double T, double B, double F2,
                       double W2) {
  const double v1 = F2, v2 = F2 + W2, TH = g.b1;
  // In the point names o and e1 are end 1's low and high corners, n and f the near and far corners
  // of end 2 (0 low, 1 high), and p and q the side crossings at those two distances.
  const Point2 o{0, 0}, e1{H1, 0}, pL{g.pL, v1}, pH{g.pH, v1}, qL{g.qL, v2}, qH{g.qH, v2};
  const Point2 n0{T, v1}, n1{TH, v1}, f0{T, v2}, f1{TH, v2};
  if (left) {
    Poly({o, qL, f0, f1, qH, e1}, 2);
    Poly({n0, f1}, 6);
    Poly({n1, f0}, 6);
    if (T > 0) {
      for (auto [a, b] : {std::pair{n0, f0}, {n0, n1}, {o, pL}, {pL, qL}, {pL, f0}, {pL, n0}}) Poly({a, b}, 6);
    } else if (T < 0) {
      Poly({n0, f0}, 2);
      Poly({pL, pH}, 6);
      Poly({o, pL}, 2);
      Poly({pL, qL}, 1);
      Poly({pL, f0}, 1);
      Poly({pL, n0}, 2);
    } else {
      Poly({n0, n1}, 6);
    }
    if (B != 0) {
      const bool down = B < 0;
      Poly({n1, f1}, down ? 6 : 2);
      Poly({pH, f1}, down ? 6 : 1);
      Poly({pH, qH}, down ? 6 : 1);
      Poly({pH, e1}, down ? 6 : 2);
      Poly({pH, n1}, down ? 6 : 2);
    }
    return;
  }
  // On 右 the contour itself depends on the offsets, so each sign of T and B draws its own set of
  // edges, in pens 2 and 1 only.
  Poly({n0, f1}, 2);
  Poly({n1, f0}, 2);
  if (T > 0) {
    Poly({o, qL, f0, f1, qH, e1}, 2);
    Poly({n0, f0}, 2);
    Poly({n0, n1}, 2);
    Poly({o, pL}, 2);
    Poly({pL, qL}, 1);
    Poly({pL, f0}, 1);
    Poly({pL, n0}, 2);
  } else if (T < 0) {
    Poly({qL, f0, f1, qH}, 2);
    Poly({n0, f0}, 2);
    Poly({pL, n0}, 2);
    Poly({pL, pH}, 2);
    Poly({o, pL}, 2);
  } else {
    Poly({n0, n1}, 2);
    Poly({f0, f1}, 2);
    Poly({n0, f0}, 2);
    Poly({o, pL}, 2);
  }
  if (B > 0) {
    Poly({n1, f1}, 2);
    Poly({n1, pH, e1}, 2);
  } else if (B == 0) {
    Poly({e1, pH}, 2);
    Poly({n1, f1}, 2);
  } else {
    Poly({n1, f1, qH, e1}, 2);
    Poly({pH, f1}, 1);
    Poly({pH, qH}, 1);
    Poly({pH, e1}, 2);
    Poly({pH, n1}, 2);
  }
}

// The height-side vertical reinforcements: from end 1 to the far side of end 2 at the same fractions of
// the two heights, straight or a quarter ellipse.
void Draw_Height_Reinforcement(double a0, double H1, double c0, double H2, double F2, double W2) {
  if (!(Tate_Hokyo_Wanted() && TateHo_Num_Of(1) >= 1)) return;
  const int16_t c2 = TateHo_Num_Of(1);
  const double d = c2 + 1, v = F2 + W2;
  for (int16_t i = 1; i <= c2; ++i) {
    const double P = a0 + i * H1 / d, Q = c0 + i * H2 / d;
    // Equal heights need the straight line, since r would be 0 and the ratio below would divide by
    // it. With one reinforcement, H1 = 200, H2 = 300 and both low sides at 0, P = 100 and Q = 150
    // give r = 50.
    if (P == Q) {
      Pic_Line(P, 0, Q, v, 16);
      continue;
    }
    const double r = std::fabs(P - Q);
    const double ratio = v / r;
    const double q = ratio > 1 ? -ratio : ratio;
    if (P > Q) Pic_Circle(Q, 0, r, 0, 90, q, 16);
    else Pic_Circle(Q, 0, r, 90, 180, q, 16);
  }
}

}  // namespace

void Draw_End2_Face(double low, double high, double F2, double W2, bool left, double T, double B) {
  Draw_End_Face(low, high, F2, F2 + W2, left, T > 0 ? 6 : 2, B >= 0 ? 2 : 6);
}

void Draw_End_Face(double low, double high, double v1, double v2, bool left, int16_t low_pen, int16_t high_pen) {
  // On 右 each requested pen is replaced by 2. The far edge passes 2 directly, so it stays solid on
  // 左 too.
  auto pen = [left](int16_t p) -> int16_t { return left ? p : 2; };
  Pic_Line(low, v1, low, v2, pen(low_pen));
  Pic_Line(high, v1, high, v2, pen(high_pen));
  Pic_Line(low, v1, high, v1, pen(6));
  Pic_Line(low, v2, high, v2, 2);
  Pic_Line(low, v1, high, v2, pen(6));
  Pic_Line(high, v1, low, v2, pen(6));
}

void Byouga_Erubo_Side(const Erubo_Sizes& s, float& angle1, float& angle2) {
  Figure_Origin_X = Input_F->Pic1.Width * 2 / 3 + 400;
  Figure_Origin_Y = Figure_Base_Y - 20 - 600;
  const double T = Tenchi_Top[0], B = Tenchi_Bottom[0];
  const Erubo_Side_Geometry g = Erubo_Side_Compute(s, T, B);
  // The caller's angles are left untouched unless R2 is above 0. A negative R2 draws neither face
  // nor sides, only the marks further down.
  if (s.R2 > 0) {
    angle1 = g.angle1;
    angle2 = g.angle2;
  }
  const bool left = Muki_LR == "左";
  if (s.R2 > 0) {
    Draw_End2_Face(g.b0, g.b1, s.F2, s.W2, left, T, B);
    Draw_Low_Side(g, left, s.R1, T, s.F2, s.W2);
    Draw_High_Side(g, left, s.R1, B, s.F2, s.W2);
  } else if (s.R2 == 0) {
    Draw_Outer_Corner(g, left, s.H1, T, B, s.F2, s.W2);
  }
  const double far = s.F2 + s.W2;
  if (s.R2 > 0) {
    if (T >= 0) Pic_TenchiLabel(1, g.a0, 0, g.a0, far);
    else Pic_TenchiLabel(1, g.b0, s.F2, g.b0, far);
  } else if (s.R2 == 0) {
    if (T >= 0) Pic_TenchiLabel(1, 0, 0, 0, far);
    else Pic_TenchiLabel(1, T, far, T, 0);
  }
  Pic_SetuNum(1, g.a0 + s.H1 / 2, 0, 270, 80);
  if (s.R2 >= 0) Pic_SetuNum(2, (s.R2 > 0 ? g.c0 : T) + s.H2 / 2, far, 90, 50);
  Setuzoku_Call(g.a1, 0, 180, s.H1, 1);
  Draw_Height_Reinforcement(g.a0, s.H1, g.c0, s.H2, s.F2, s.W2);
}

}  // namespace mrx6
