/*
 * Turns the size list of this figure into points, and the points into dimensions, outlines and an
 * area. Round_WRTYB_Of places the side view's points and measures the port axes without drawing
 * anything; Byouga_MaruWRTYB takes its result, starts the figure, puts in either entry boxes or
 * printed values, and then draws the outline common to both. Cone_Port tabulates the curve where a
 * port meets the cone, and that one table serves both the side view and the entry form's end view.
 * Sizes are read by position, so the slot table and the indices into `a` have to stay in step.
 */
#include "mrx6/figures/round/wrtyb_figure.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/round/branch_drawing.h"
#include "mrx6/figures/round/round_frame.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace round_wrtyb_figure {
namespace {

using namespace Sym;

constexpr int16_t Mark_Pen = 1, Outline_Pen = 2, Centre_Pen = 25, Hidden_Pen = 26;
// The cone's half taper angle, which the check works out, has no box.
constexpr int16_t Taper = Size_Slot::SitaR1;
// The order here is the order of `a` in the functions below: Sita1 is a[0], W1 is a[2], C1 is
// a[10] and the taper is a[21]. Moving a slot means changing those indices too.
constexpr std::array<int16_t, 22> kWRTYBSlots = {Sita1, Sita2, W1, W2, W3, W4, L1, L2, S1, S2, C1,
                                                 C2,    C3,    C4, C5, C6, F1, F2, F3, F4, R1, Taper};

using namespace branch_drawing;
// (cx, cy) has to be a unit direction for `length` to be a true distance; a negative length steps
// backwards along it.
Pt Plus(Pt p, double length, double cx, double cy) { return {p.x + length * cx, p.y + length * cy}; }
std::string Rounded(double v) { return vb::CStr(Round_Off(v, 0)); }

// A port's curve on the cone from its near edge `at`, rising (Upper: falling) into the cone.
Round_Cone_Port Cone_Port(double h1, double hp, double theta, double tau, double near_len, double span, Pt at,
                          Station_Surface surface) {
  Round_Cone_Port c;
  // near_len and span run along the slant, where the radius falls by sin τ per unit of length.
  // With h1 = 200, near_len = 100, span = 120 and τ = 30, R0 is 150, each step is 5 and the last
  // radius is 90.
  const double R0 = h1 - Mul_Sin(near_len, tau), step = Mul_Sin(span, tau) / 12;
  const double into = surface == Station_Surface::Upper ? -1 : 1;
  // φ runs from 0 at the near edge to 180 at the far edge, which is half of the port's round; the
  // other half has the same heights with w on the opposite side.
  for (std::size_t k = 0; k < 13; ++k) {
    const double phi = 15.0 * static_cast<double>(k);
    c.w[k] = Mul_Sin(hp, phi);
    c.R[k] = R0 - static_cast<double>(k) * step;
    // Sizes that never passed the check can bring a port wider than the cone where it stands: such a
    // height counts as on the axis.
    c.H[k] = k == 0 ? R0 : Root0(c.R[k] * c.R[k] - c.w[k] * c.w[k]);
    // The distance across the port from its near edge: 0 at k = 0, hp at k = 6 and the full 2·hp
    // at k = 12.
    c.a[k] = hp - Mul_Cos(hp, phi);
    const double d = c.H[0] - c.H[k];
    // The station lies on a line parallel to the port's axis, a[k] away from the near edge. At the
    // height of `at` that line is a/sin θ further along; following it d into the cone brings it
    // back by d/tan θ. For an upright port this comes down to a[k].
    const double e = Div_Sin(c.a[k], theta) - Div_Tan(d, theta);
    c.Q[k] = {at.x + e, at.y + into * d};
  }
  return c;
}

// The angle at which a port's sides leave the large circle; a port wider than it counts as its diameter.
double Leave_Angle(double hp, double h1) { return hp >= h1 ? 90 : Asin_Deg(hp, h1); }

// What the sketch works out before it draws (the dispatcher keeps its sizes): the enables and
// the largest diameter, of the two ends.
void WRTYB_Work_Out(Figure_Args a) {
  Round_Figure_Sizes({a[2], a[3]});
}

}  // namespace
}  // namespace round_wrtyb_figure

// Works in side view coordinates: x along the main axis from the left end, y up from the large
// end's bottom. The upper port is placed from the large end by C1, the lower one from the small
// end by C6. Points that a zero size leaves out stay at (0, 0), so callers must test the size
// before using them.
Round_WRTYB Round_WRTYB_Of(double t3, double t4, double W1, double W2, double W3, double W4, double L1, double S1,
                           double S2, double C1, double C5, double C6, double F1, double F2, double tau) {
  using namespace round_wrtyb_figure;
  Round_WRTYB g;
  auto& P = g.P;
  auto& M = g.M;
  const double h1 = W1 / 2, h2 = W2 / 2, h3 = W3 / 2, h4 = W4 / 2;
  const double ct = Mul_Cos(1, tau), st = Mul_Sin(1, tau);
  // How much longer the port's near side is than its far side, because the cone slopes away
  // beneath it. It turns negative once θ + τ passes 90, and the near side is then the shorter one.
  g.a3 = Div_Tan(W3, t3 + tau);
  g.a4 = Div_Tan(W4, t4 + tau);
  P[1] = {0, 0};
  P[2] = S1 != 0 ? Pt{0, W1} : Pt{0, 0};
  P[3] = {S1, 0};
  P[4] = {S1, W1};
  if (W3 != 0) {
    P[5] = Plus(P[4], C1, ct, -st);
    if (t3 != 90) {
      // Out along the near side, across the end, and back by F1 alone. The extra a3 makes P[8]
      // land on the cone's slant, W3/sin(θ3 + τ) from P[5]: a port 100 wide with θ3 + τ = 30 has
      // a3 = 173.2 and takes up 200 of the slant.
      P[6] = Plus(P[5], g.a3 + F1, Mul_Cos(1, t3), Mul_Sin(1, t3));
      P[7] = Plus(P[6], W3, Mul_Sin(1, t3), -Mul_Cos(1, t3));
      P[8] = Plus(P[7], -F1, Mul_Cos(1, t3), Mul_Sin(1, t3));
    } else {
      // Upright, the port's far edge is taken to stand W3·sin τ lower on the cone.
      P[6] = {P[5].x, P[5].y + F1 - Mul_Sin(W3, tau)};
      P[7] = {P[6].x + W3, P[6].y};
      P[8] = {P[7].x, P[7].y - F1};
    }
  }
  // Both ends are centred on y = h1: with W1 = 300 and W2 = 200 the small end runs from y = 50 to
  // y = 250.
  P[9] = {S1 + L1, h1 + h2};
  if (S2 != 0) {
    P[10] = {P[9].x + S2, P[9].y};
    P[11] = {P[10].x, P[10].y - W2};
    P[12] = {P[11].x - S2, P[11].y};
  } else {
    P[12] = {S1 + L1, h1 - h2};
  }
  if (W4 != 0) {
    // The lower port is traced the other way, from the small end back towards the large one, so
    // P[13] and P[14] are on its far side and P[15] and P[16] on its near side. That keeps P[12]
    // to P[16] in drawing order.
    P[13] = Plus(P[12], -C6, ct, st);
    if (t4 != 90) {
      P[14] = Plus(P[13], F2, Mul_Cos(1, t4), -Mul_Sin(1, t4));
      P[15] = Plus(P[14], -W4, Mul_Sin(1, t4), Mul_Cos(1, t4));
      P[16] = Plus(P[15], g.a4 + F2, -Mul_Cos(1, t4), Mul_Sin(1, t4));
    } else {
      // Upright, the lower port's near edge is taken to stand C5·sin τ lower on the cone.
      P[14] = {P[13].x, P[13].y - F2};
      P[15] = {P[14].x - W4, P[14].y};
      P[16] = {P[15].x, P[15].y + F2 - Mul_Sin(C5, tau)};
    }
  }
  M[1] = {0, h1};
  M[2] = {S1 + L1 + S2, h1};
  if (W3 != 0) {
    if (t3 != 90) {
      M[4] = Plus(P[6], h3, Mul_Sin(1, t3), -Mul_Cos(1, t3));
      // Follows the port's axis back from the middle of its end to the main axis. At θ3 = 45, an
      // end centre 300 above the main axis puts M[3] 300 nearer the large end than M[4].
      M[3] = {M[4].x - Div_Tan(M[4].y - h1, t3), h1};
    } else {
      M[4] = {P[6].x + h3, P[6].y};
      M[3] = {M[4].x, h1};
    }
  }
  if (W4 != 0) {
    if (t4 != 90) {
      M[6] = Plus(P[14], -h4, Mul_Sin(1, t4), Mul_Cos(1, t4));
      M[5] = {M[6].x - Div_Tan(h1 - M[6].y, t4), h1};
    } else {
      M[6] = {P[14].x - h4, P[14].y};
      M[5] = {M[6].x, h1};
    }
  }
  // Without a port its M points are (0, 0), which makes this −S1; the drawing writes the distance
  // only for a diameter above 0.
  g.ax3 = M[3].x - S1;
  g.ax4 = M[5].x - S1;
  g.cl3 = std::hypot(M[4].x - M[3].x, M[4].y - M[3].y);
  g.cl4 = std::hypot(M[6].x - M[5].x, M[6].y - M[5].y);
  return g;
}

void Byouga_MaruWRTYB(Figure_Args a) {
  using namespace round_wrtyb_figure;
  const double t3 = a[0], t4 = a[1], D1 = a[2], D2 = a[3], D3 = a[4], D4 = a[5], Lc = a[6], Sl = a[8],
               Ss = a[9], Cu = a[10], Cd = a[11], Cu_span = a[12], Cu_rest = a[13], Cd_span = a[14],
               Cd_rest = a[15], Fu = a[16], Fd = a[17], tau = a[21];
  const double h1 = D1 / 2, h2 = D2 / 2, h3 = D3 / 2, h4 = D4 / 2;
  const Round_WRTYB g = Round_WRTYB_Of(t3, t4, D1, D2, D3, D4, Lc, Sl, Ss, Cu, Cd_span, Cd_rest, Fu, Fd, tau);
  const auto& P = g.P;
  const auto& M = g.M;
  WRTYB_Work_Out(a);
  Round_Figure_Start({D1, Lc});
  const bool printed = Round_Printed();
  const Round_Branch_Band band = Round_Branch_Band_Of(Scale_BaseSize);
  const double O = band.Offset, T = band.Distance;
  // The point on the port's near side that is level, square to the port, with its far foot P[8].
  // From here to P[6] is exactly F1, so the extra a3 stays out of that dimension; J4 does the same
  // for F2.
  const Pt J3 = Plus(P[5], g.a3, Mul_Cos(1, t3), Mul_Sin(1, t3));
  const Pt J4 = Plus(P[16], g.a4, Mul_Cos(1, t4), -Mul_Sin(1, t4));
  // With S1 at 0, P[2] falls on (0, 0), and with S2 at 0, P[10] and P[11] are never set, so the
  // diameters are then dimensioned on the cone's own corners.
  const Pt large_lo = Sl > 0 ? P[1] : P[3], large_hi = Sl > 0 ? P[2] : P[4];
  const Pt small_hi = Ss > 0 ? P[10] : P[9], small_lo = Ss > 0 ? P[11] : P[12];

  if (!printed) {
    if (t3 != 0 && D3 != 0) {
      Pic_TextCenter(M[3].x + 70, M[3].y + 50, "θ");
      Pic_Circle(M[3].x, M[3].y, 50, 0, t3, 1, Mark_Pen);
    }
    Pic_TextAbs(400, 2300, "W3" + Cap_Angle);
    Pic_SizeBoxAbs(Size_Box(Sita1), 100, 2100);
    if (t4 != 0 && D4 != 0) {
      Pic_TextCenter(M[5].x + 70, M[5].y - 30, "θ");
      Pic_Circle(M[5].x, M[5].y, 50, 360 - t4, 360, 1, Mark_Pen);
    }
    Pic_TextAbs(400, 1800, "W4" + Cap_Angle);
    Pic_SizeBoxAbs(Size_Box(Sita2), 100, 1600);
    // These places count from the picture's right edge, so they move with its width.
    const double w = Input_F->Pic1.Width;
    Pic_SizeBoxAbs(Size_Box(R1), w - 1100, 1400);
    Pic_TextAbs(w - 1000, 1700, "主管板取り");
    Pic_TextAbs(w - 1200, 1100, "1枚取・2枚取");
    if (D3 > 0) Pic_SizeBoxAbs(Size_Box(C1), 100, 1100);
    if (D4 > 0) Pic_SizeBoxAbs(Size_Box(C2), 100, 600);
    Dim(W1, large_lo, large_hi, 180, 300, 100);
    Dim(W2, small_hi, small_lo, 0, 300, 100);
    Dim(S1, P[1], P[3], 270, 2200, -100);
    Dim(L1, P[3], {P[12].x, P[3].y}, 270, 2200, 250);
    // With S2 at 0 both ends fall on P[12], giving a dimension of no length at the cone's end.
    Dim(S2, {Ss > 0 ? P[11].x : P[12].x, P[3].y}, {P[12].x, P[3].y}, 270, 2200, -100);
    // The worked-out positions along the cone are written only once the L1 box has text in it.
    const bool numbers = Round_Box_Has_Text(L1);
    if (D3 > 0) {
      if (t3 != 90) {
        Scaled_Dim(W3, P[6], P[7], t3, O, T);
        Text_Dim(P[4], P[5], 270, 100, 0, "C1");
        Scaled_Dim(F1, J3, P[6], t3 + 90, O, T);
      } else {
        Dim(W3, P[6], P[7], 90, 600, -100);
        Text_Dim(P[4], P[5], 270, 100, 0, "C1");
        Dim(F1, {P[10].x, P[7].y}, {P[10].x, P[8].y}, 0, 300, 100);
      }
      if (numbers) {
        Text_Dim(P[5], P[8], 90, 0, 70, Whole(Cu_span));
        Text_Dim(P[8], P[9], 270, 0, -70, Whole(Cu_rest));
        Pic_TextCenter(P[3].x + g.ax3 / 2, M[3].y + 40, Rounded(g.ax3));
        // Half of F1 back from the port's end, so the axis length stands in the middle of the
        // straight stub.
        Pic_TextCenter(M[4].x - Mul_Cos(Fu / 2, t3), M[4].y - Mul_Sin(Fu / 2, t3), Rounded(g.cl3));
      }
    } else if (D3 == 0) {
      // No port: its box waits above the middle of the cone for one to be entered.
      const Pt at{Sl + Lc / 2, D1 + 100};
      Scaled_Dim(W3, at, at, 90, O, T);
    }
    if (D4 > 0) {
      if (t4 != 90) {
        Scaled_Dim(W4, P[14], P[15], 360 - t4, O, T + 70);
        Text_Dim(P[3], P[16], 90, 100, 40, "C2");
        Scaled_Dim(F2, J4, P[15], 270 - t4, O - 50, T + 30);
      } else {
        Dim(W4, P[14], P[15], 270, 500, -100);
        Text_Dim(P[3], P[16], 90, 100, 40, "C2");
        Dim(F2, {P[11].x, P[13].y}, {P[11].x, P[14].y}, 0, 300, 100);
      }
      if (numbers) {
        Text_Dim(P[16], P[13], 270, 0, -20, Whole(Cd_span));
        Text_Dim(P[13], P[12], 90, 0, 0, Whole(Cd_rest));
        Pic_TextCenter(P[3].x + g.ax4 / 2, M[5].y - 10, Rounded(g.ax4));
        Pic_TextCenter(M[6].x - Mul_Cos(Fd / 2, t4), M[6].y + Mul_Sin(Fd / 2, t4), Rounded(g.cl4));
      }
    } else if (D4 == 0) {
      const Pt at{Sl + Lc / 2, -100};
      Scaled_Dim(W4, at, at, 270, O, T);
    }
  } else {
    Pic_TextXY(Round_Angle_Text("上側角度", t3), 0, 0);
    Pic_TextXY(Round_Angle_Text("下側角度", t4), 0, 450);
    Text_Dim(large_lo, large_hi, 180, 200, 350, Round_Diameter_Text(D1));
    Text_Dim(small_hi, small_lo, 0, 200, 350, Round_Diameter_Text(D2));
    // The length chain under the lowest corner of the W4 port.
    const double D = t4 == 90 ? 600 : D1 >= 200 ? 500 : 350, y = P[15].y;
    if (Sl > 0) Text_Dim({P[1].x, y}, {P[3].x, y}, 270, D, -100, vb::CStr(Sl));
    Text_Dim({P[3].x, y}, {P[12].x, y}, 270, D, -100, vb::CStr(Lc));
    if (Ss > 0) Text_Dim({P[12].x, y}, {P[11].x, y}, 270, D, -100, vb::CStr(Ss));
    if (D3 > 0) {
      if (t3 != 90) {
        Scaled_Dim(W3, P[6], P[7], t3, O, T);
        Text_Dim(P[4], P[5], 270, 100, 0, vb::CStr(Cu));
        Scaled_Dim(F1, J3, P[6], t3 + 90, O, T);
      } else {
        Dim(W3, P[6], P[7], 90, 150, -100);
        Text_Dim(P[4], P[5], 270, 100, 0, vb::CStr(Cu));
        Dim(F1, {P[10].x, P[7].y}, {P[10].x, P[8].y}, 0, 150, 100);
      }
    }
    if (D4 > 0) {
      if (t4 != 90) {
        Scaled_Dim(W4, P[14], P[15], 360 - t4, O, T + 50);
        Text_Dim(P[3], P[16], 90, 100, 40, vb::CStr(Cd));
        Scaled_Dim(F2, J4, P[15], 270 - t4, O - 50, T + 90);
      } else {
        Dim(W4, P[14], P[15], 270, 150, -100);
        Text_Dim(P[3], P[16], 90, 100, 40, vb::CStr(Cd));
        Dim(F2, {P[11].x, P[13].y}, {P[11].x, P[14].y}, 0, 150, 100);
      }
    }
  }

  if (Sl > 0) {
    Line(P[1], P[2], Outline_Pen);
    Line(P[1], P[3], Outline_Pen);
    Line(P[2], P[4], Outline_Pen);
    Line(P[3], P[4], Outline_Pen);
  } else if (Sl == 0) {
    Line(P[3], P[4], Outline_Pen);
  }
  // P[4] to P[9] run in drawing order round the port. Without a port P[5] to P[8] are still (0, 0)
  // and would pull lines to the origin, so the cone's edge is drawn straight across.
  if (D3 != 0) {
    for (std::size_t i = 4; i < 9; ++i) Line(P[i], P[i + 1], Outline_Pen);
  } else {
    Line(P[4], P[9], Outline_Pen);
  }
  if (Ss > 0) {
    Line(P[9], P[10], Outline_Pen);
    Line(P[10], P[11], Outline_Pen);
    Line(P[11], P[12], Outline_Pen);
    Line(P[9], P[12], Outline_Pen);
  } else if (Ss == 0) {
    Line(P[9], P[12], Outline_Pen);
  }
  if (D4 != 0) {
    for (std::size_t i = 12; i < 16; ++i) Line(P[i], P[i + 1], Outline_Pen);
    Line(P[16], P[3], Outline_Pen);
  } else {
    Line(P[12], P[3], Outline_Pen);
  }
  Pic_Line(M[1].x - 30, h1, M[2].x + 30, h1, Centre_Pen);
  if (D3 > 0) Line(M[3], Plus(M[4], 40, Mul_Cos(1, t3), Mul_Sin(1, t3)), Centre_Pen);
  if (D4 > 0) Line(M[5], Plus(M[6], 40, Mul_Cos(1, t4), -Mul_Sin(1, t4)), Centre_Pen);
  // These lines cross the port and run 50 past its near side, through P[6] and J3, which are the
  // ends of the F1 dimension. An upright port has F1 measured at the side of the figure instead.
  if (D3 > 0 && t3 != 90) {
    Line(P[7], Plus(P[7], D3 + 50, -Mul_Sin(1, t3), Mul_Cos(1, t3)), Hidden_Pen);
    Line(P[8], Plus(P[8], D3 + 50, -Mul_Sin(1, t3), Mul_Cos(1, t3)), Hidden_Pen);
  }
  if (D4 > 0 && t4 != 90) {
    Line(P[13], Plus(P[13], -(D4 + 50), Mul_Sin(1, t4), Mul_Cos(1, t4)), Hidden_Pen);
    Line(P[14], Plus(P[14], -(D4 + 50), Mul_Sin(1, t4), Mul_Cos(1, t4)), Hidden_Pen);
  }
  // The curve ends on the outline's far foot P[8] only if the span C3 agrees with W3/sin(θ3 + τ),
  // since the outline itself is built without C3.
  const Round_Cone_Port up = Cone_Port(h1, h3, t3, tau, Cu, Cu_span, P[5], Station_Surface::Upper);
  // P[16] was reached from the small end through C6, while the radii here start from C2 at the
  // large end. Curve and outline agree when C2, C5 and C6 together make up the cone's slant.
  const Round_Cone_Port low = Cone_Port(h1, h4, t4, tau, Cd, Cd_span, P[16], Station_Surface::Lower);
  if (D3 > 0)
    for (std::size_t k = 1; k < 13; ++k) Line(up.Q[k - 1], up.Q[k], Outline_Pen);
  if (D4 > 0)
    for (std::size_t k = 1; k < 13; ++k) Line(low.Q[k - 1], low.Q[k], Outline_Pen);

  if (!printed) {
    const double cx = h1, cy = h1;
    // From here on x belongs to the end view, with the main axis at cx, but heights are still
    // those of the side view. That is why M[4].y, P[6].y and their lower counterparts can be
    // passed on unchanged.
    Round_End_View_At(-1200);
    // With h1 = 200 and h3 = 100 the angle is 30, so the left arc starts at 120 and the right arc
    // stops at 60, leaving the gap where the port stands. A port as wide as the large circle gives
    // 90 and takes away the whole upper half.
    const double a3 = D3 > 0 ? Leave_Angle(h3, h1) : 0, a4 = D4 > 0 ? Leave_Angle(h4, h1) : 0;
    // The large circle opens where each port leaves it; a side without a port closes over 0.
    const double up_start = D3 > 0 ? 90 + a3 : 0, up_end = D3 > 0 ? 90 - a3 : 0;
    const double low_end = D4 > 0 ? 270 - a4 : 0, low_start = D4 > 0 ? 270 + a4 : 0;
    Pic_Circle(cx, cy, h1, up_start, low_end, 1, Outline_Pen);
    Pic_Circle(cx, cy, h1, low_start, up_end, 1, Outline_Pen);
    Pic_Circle(cx, cy, h2, 0, 357, 1, Outline_Pen);
    const double top = D3 > 0 ? M[4].y : 0, bottom = D4 > 0 ? M[6].y : 0;
    Pic_Line(cx, bottom - 100, cx, top + 100, Centre_Pen);
    Pic_Line(-150, cy, D1 + 150, cy, Centre_Pen);
    // `side` is 1 for the upper port and −1 for the lower; it turns the heights H, which count
    // from the main axis, up or down. The port's straight sides meet the cone at station 6, where
    // w reaches the full half width hp.
    const auto port = [&](const Round_Cone_Port& c, double hp, double end_y, double theta, double edge_y,
                          double side) {
      const Pt e1{cx - hp, end_y}, e2{cx + hp, end_y}, e3{cx - hp, cy + side * c.H[6]}, e4{cx + hp, cy + side * c.H[6]};
      Line(e1, e3, Outline_Pen);
      Line(e2, e4, Outline_Pen);
      Line({e1.x - 50, e1.y}, {e2.x + 50, e2.y}, Centre_Pen);
      for (std::size_t k = 7; k < 13; ++k)
        Line({cx - c.w[k - 1], cy + side * c.H[k - 1]}, {cx - c.w[k], cy + side * c.H[k]}, Outline_Pen);
      for (std::size_t k = 6; k < 13; ++k)
        Line({cx + c.w[k - 1], cy + side * c.H[k - 1]}, {cx + c.w[k], cy + side * c.H[k]}, Outline_Pen);
      // An upright port's end is seen edge on as one line. A leaning one shows as an ellipse
      // running from the near corner at edge_y to the far corner, 2·hp·cos θ closer to the main
      // axis: 50 closer for a port 100 wide at 60 degrees.
      if (theta == 90) {
        Line(e1, e2, Outline_Pen);
      } else {
        for (std::size_t k = 1; k < 13; ++k) {
          const double y0 = edge_y + side * -Mul_Cos(c.a[k - 1], theta), y1 = edge_y + side * -Mul_Cos(c.a[k], theta);
          Line({cx - c.w[k - 1], y0}, {cx - c.w[k], y1}, Outline_Pen);
          Line({cx + c.w[k - 1], y0}, {cx + c.w[k], y1}, Outline_Pen);
        }
      }
    };
    if (D3 > 0) port(up, h3, M[4].y, t3, P[6].y, 1);
    if (D4 > 0) port(low, h4, M[6].y, t4, P[15].y, -1);
  }

  // The cone with its axial length and mean circumference, each port along its axis from the main axis.
  const double area = PI * D1 * Sl / 1000000 + PI * D2 * Ss / 1000000 + ((PI * D1 + PI * D2) / 2) * Lc / 1000000 +
                      g.cl3 * PI * D3 / 1000000 + g.cl4 * PI * D4 / 1000000;
  Show_Figure_Area(area, No_Area_Coefficient);
}

void Register_Round_WRTYB_Figure() {
  // Both registrations must carry the same figure name. The drawing calls the work-out itself as
  // well, so either route gives the same enables and largest diameter.
  Register_Kept_Figure("丸WRTYB管", round_wrtyb_figure::kWRTYBSlots, Byouga_MaruWRTYB);
  Register_Figure_Sizes("丸WRTYB管", round_wrtyb_figure::WRTYB_Work_Out);
}

}  // namespace mrx6
