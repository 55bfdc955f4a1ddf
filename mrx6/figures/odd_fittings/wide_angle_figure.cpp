// The wide-angle elbows' sketches on the later shapes' frame: the outline of both sides, the boxes on
// their dimension lines or in the column at the left of the entry form, the end-2 width the shop cuts
// from, and on a printed sheet the angle, the end-2 size and the radii at fixed places.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/elbow_calc.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/figures/figure_sizes.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/later_frame/later_frame.h"
#include "mrx6/figures/odd_fittings/wide_angle_figures.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

using P_ = Figure_Point;
using KS = Koukaku_Sizes;
using US = Uchikaku_Sizes;

constexpr Size_Order<KS, 16> Koukaku_Order = {&KS::W1, &KS::H1, &KS::W2, &KS::H2, &KS::L1, &KS::L2,
                                               &KS::Sita, &KS::R1, &KS::R2, &KS::F1, &KS::F2, &KS::F3,
                                               &KS::C1, &KS::C2, &KS::C3, &KS::C4};
constexpr std::array<int16_t, 16> Koukaku_Slots = {Sym::W1, Sym::H1, Sym::W2, Sym::H2, Sym::L1, Sym::L2,
                                                    Sym::Sita1, Sym::R1, Sym::R2, Sym::F1, Sym::F2, Sym::F3,
                                                    Sym::C1, Sym::C2, Sym::C3, Sym::C4};
constexpr Size_Order<US, 15> Uchikaku_Order = {&US::W1, &US::H1, &US::W2, &US::H2, &US::L1,
                                                &US::L2, &US::Sita, &US::R2, &US::F1, &US::F2,
                                                &US::F3, &US::C1, &US::C2, &US::C3, &US::C4};
constexpr std::array<int16_t, 15> Uchikaku_Slots = {Sym::W1, Sym::H1, Sym::W2, Sym::H2, Sym::L1,
                                                     Sym::L2, Sym::Sita1, Sym::R2, Sym::F1, Sym::F2,
                                                     Sym::F3, Sym::C1, Sym::C2, Sym::C3, Sym::C4};

// The gap, the dimension offset and the radius of the angle mark by the scale's governing size.
struct Wide_Layout {
  double G = 0, D = 0, T = 0;
};
Wide_Layout Wide_Layout_Of(double b) {
  if (b <= 700) return {30, 60, 50};
  if (b <= 1000) return {40, 70, 50};
  if (b <= 1500) return {40, 80, 50};
  if (b <= 2500) return {60, 100, 50};
  if (b <= 3500) return {80, 100, 50};
  if (b <= 4500) return {120, 150, 100};
  return {150, 200, 150};
}

void Line(P_ a, P_ b, int16_t pen) { Pic_Line(a.x, a.y, b.x, b.y, pen); }
void Dim_Text(P_ a, P_ b, double angle, double offset, double distance, std::string_view text) {
  Pic_DimTextFix(a.x, a.y, b.x, b.y, angle, offset, distance, text);
}
void One_Box(int symbol, P_ a, P_ b, double angle, double offset, double distance) {
  Pic_DimPair(Size_Box(symbol), 0, a.x, a.y, b.x, b.y, 99, angle, offset, distance);
}
P_ Mirror_X(P_ p, double span) { return {span - p.x, p.y}; }

// What both sketches draw the same way, on the points of end 1, end 2's outer side and the inner end.
struct Wide_Sketch {
  bool right = false;
  double q = 0, H1 = 0, F1 = 0, F2 = 0;
  Wide_End end;
  Wide_Layout lay;
  P_ I1, O1, O5, O6, Q, E;
  P_ inner_seam;  // the inner side's point where the end straight begins
  P_ inner_end;   // the inner end of end 2's line
  bool square_right_w2 = false;  // 右's W2 line at 90 and 180 degrees is written as 0 and 270

  bool Squared() const { return q == 90 || q == 180; }

  void W1_Dimension() const { Pic_DimPairFix(Size_Box(Sym::W1), 1, I1.x, I1.y, O1.x, O1.y, 0, 270, 300, -100); }

  // The printed lines at fixed places: the angle to one decimal and the end-2 size, each under its
  // caption, then the radii after it.
  void Printed_Texts(std::string_view radii_1, double x, std::string_view radii_2) const {
    Pic_TextXY("角度\r" + vb::Str(Round_Off(q, -1)), 0, 0);
    Pic_TextXY("管末Wｻｲｽﾞ\r" + vb::Str(end.W) + "×" + vb::Str(H1), 0, 500);
    Pic_TextXY(radii_1, x, 0);
    if (!radii_2.empty()) Pic_TextXY(radii_2, x, 200);
  }

  // F1 and F2 on the outer side, each box placed on a line of no length when there is no straight; a
  // negative straight has neither.
  void Straights() const {
    const double G = lay.G, D = lay.D;
    const P_ below{O1.x, O1.y - 20};
    const double across1 = right ? 180 : 0, along2 = right ? 180 - q : q;
    if (F1 > 0) {
      One_Box(Sym::F1, below, {O1.x, O1.y + F1}, across1, D, G);
    } else if (F1 == 0) {
      One_Box(Sym::F1, below, below, across1, D, G);
    }
    const P_ beyond = Plus(O6, 1, E);
    if (F2 > 0) {
      // The seam across the duct where the body meets the straight end.
      Line(O5, inner_seam, 26);
      One_Box(Sym::F2, O5, beyond, along2, D, G / 2);
    } else if (F2 == 0) {
      const P_ p = Plus(O5, 1, E);
      One_Box(Sym::F2, p, p, along2, D, 0.7 * G);
    }
  }

  // W2 across end 2 from where the inner side would end with F2, on the entry form or printed.
  void W2_Dimension(bool printed) const {
    if (right && q > 180) return;
    const double G = lay.G, D = lay.D;
    double angle = right ? 450 - q : q + 90;
    if (right && square_right_w2) {
      if (q == 90) angle = 0;
      if (q == 180) angle = 270;
    }
    double offset = D, distance;
    if (printed) {
      if (!right) offset = Squared() ? D : 2 * D;
      distance = Squared() ? G : 5 * G;
    } else {
      distance = Squared() ? G : (right ? 4 : 3) * G;
    }
    Pic_DimPair(Size_Box(Sym::W2), 0, Q.x, Q.y, O6.x, O6.y, 0, angle, offset, distance);
  }

  // The end-2 width the shop cuts from, beside the end once F3 has been entered.
  void End_Width_Text() const {
    if (!Size_Box_Filled(Sym::F3) || !(F2 > 0)) return;
    const P_ M = Mid(inner_end, O6);
    P_ at;
    if (!right) {
      at = {M.x - 70, M.y};
    } else if (O6.y < inner_end.y) {
      at = {M.x, M.y - 40};
    } else if (q <= 90) {
      at = {M.x + 70 * Sin_Deg(q), M.y + 70 * Cos_Deg(q)};
    } else if (q < 180) {
      at = {M.x - 30, M.y - 30};
    } else {
      return;
    }
    Pic_TextCenter(at.x, at.y, vb::CStr(end.W));
  }

  // The joint symbols with their outside on the +90° side: end 1 leftwards, end 2 along the opening
  // tilted by End_Angle and as long as the opening; the labels and the printed codes beside them.
  void Ends(double W1) const {
    const double D = lay.D, tilt = q + end.Angle;
    if (right) {
      Setuzoku_Call(I1.x, I1.y, 180, W1, 1);
      Setuzoku_Call(O6.x, O6.y, 360 - tilt, end.W, 2);
    } else {
      Setuzoku_Call(O1.x, O1.y, 180, W1, 1);
      Setuzoku_Call(inner_end.x, inner_end.y, tilt, end.W, 2);
    }
    Pic_SetuNum(1, O1.x, O1.y, right ? 225 : 315, 2 * D);
    Pic_SetuNum(2, O6.x, O6.y, right ? 0 : 180, D);
    if (Print_Mode != vb::Text_True) return;
    Print_End_Code(1, O1.x, O1.y, right ? 225 : 315, right ? 2 * D : 3 * D);
    const P_ at = q < 90 ? P_{inner_end.x, inner_end.y - D} : P_{O6.x, O6.y - D};
    Print_End_Code(2, at.x, at.y, right ? 0 : 180, 3 * D);
  }
};

// The sketch of either elbow from its outline, the inner side ending at point `inner_end` (its end
// straight starting at the point before).
template <class Geometry>
Wide_Sketch Wide_Sketch_Of(const Geometry& g, double q, double H1, double F1, double F2, std::size_t inner_end) {
  Wide_Sketch k;
  k.right = g.right, k.q = q, k.H1 = H1, k.F1 = F1, k.F2 = F2, k.end = g.end;
  k.lay = Wide_Layout_Of(Scale_BaseSize);
  k.I1 = g.I[1], k.O1 = g.O[1], k.O5 = g.O[5], k.O6 = g.O[6], k.Q = g.Q, k.E = g.E;
  k.inner_seam = g.I[inner_end - 1], k.inner_end = g.I[inner_end];
  return k;
}

// Tangent length of an arc of radius r over the turn q: by the tangent below 90 degrees, by the
// cotangent of the supplement from 90 on, none from 180 on.
double Wide_Tangent(double r, double q) {
  if (q < 90) return Mul_Tan(r, q / 2);
  if (q < 180) return Div_Tan(r, (180 - q) / 2);
  return 0;
}

// The straights before and after an arc: only the leg whose tangent length is the longer has one.
void Wide_Straights(double c1, double c2, double t, double q, double& r1, double& r2) {
  r1 = r2 = 0;
  if (q >= 180) return;
  if (c1 > c2) r1 = c1 - t;
  if (c1 < c2) r2 = c2 - t;
}

// The two legs of the centre line from their end faces to where they meet, up to a right angle: by
// the wide-angle rule below 90 degrees, the legs themselves at 90. False from above 90 on.
bool Centre_Legs_To_90(double q, double a1, double a2, double& A, double& B) {
  if (q < 90) {
    KoukakuErubo_Calc(a1, a2, q, A, B);
  } else if (q == 90) {
    A = a1, B = a2;
  } else {
    return false;
  }
  return true;
}

// The straights at both ends round their girth, and the body along the centre legs `legs`; end 2's
// straight counts at W2 and F2 whatever the opening's cut.
double Wide_Area(double W1, double H1, double W2, double H2, double F1, double F2, double legs) {
  return 2 * (W2 + H2) * F2 / 1e6 + 2 * (W1 + H1) * F1 / 1e6 + legs * (W1 + W2 + H1 + H2) / 1e6;
}

// Each end's governing side for its joint method; end 2 compares its width with the height and lists
// the opening's width.
void Wide_End_List(double W1, double H1, double W2, double H2, const Wide_End& end) {
  Leg_MaxSize = {};
  Leg_MaxSize[0] = W1 >= H1 ? W1 : H1;
  Leg_MaxSize[1] = W2 >= H2 ? end.W : H2;
}

}  // namespace

KS KS::From(std::span<const double> args) { return Sizes_From(Koukaku_Order, args); }
std::array<double, 16> KS::As_Args() const { return Sizes_As_Args(*this, Koukaku_Order); }
US US::From(std::span<const double> args) { return Sizes_From(Uchikaku_Order, args); }
std::array<double, 15> US::As_Args() const { return Sizes_As_Args(*this, Uchikaku_Order); }

Wide_End Wide_End_Of(double W2, double F2, double F3) {
  if (F2 == F3) return {W2, 0};
  const double rise = F2 - F3;
  return {Round_Off(std::sqrt(rise * rise + W2 * W2), 0), Round_Off(Atn_Deg(rise, W2), -3)};
}

// ---- 広角ｴﾙﾎﾞ ------------------------------------------------------------------------------------------

Koukaku_Geometry Koukaku_Compute(const KS& s, std::string_view hand) {
  Koukaku_Geometry g;
  const double q = s.Sita;
  g.tIn = Wide_Tangent(s.R1, q);
  g.tOut = Wide_Tangent(s.R2, q);
  Wide_Straights(s.C1, s.C2, g.tIn, q, g.rIn1, g.rIn2);
  Wide_Straights(s.C3, s.C4, g.tOut, q, g.rOut1, g.rOut2);
  g.end = Wide_End_Of(s.W2, s.F2, s.F3);
  g.right = hand == "右";
  g.hand = g.right || hand == "左";
  if (!g.hand) return g;
  // Built for 左, then mirrored about the middle of the whole width for 右.
  const P_ d{-Mul_Sin(1, q), Mul_Cos(1, q)};
  const P_ n{Mul_Cos(1, q), Mul_Sin(1, q)};
  const double x0 = s.W2 + s.L1 + s.L2;
  auto& I = g.I;
  auto& O = g.O;
  I[1] = {x0, 0};
  I[2] = {x0, s.F1 + g.rIn1};
  I[3] = {x0, s.F1 + s.C1};
  O[1] = {x0 + s.W1, 0};
  O[2] = {O[1].x, s.F1 + g.rOut1};
  O[3] = {O[1].x, s.F1 + s.C3};
  g.K = {I[2].x - s.L1, I[2].y};
  if (q < 180) {
    I[4] = {I[2].x + s.R1 * (Mul_Cos(1, q) - 1), I[2].y + Mul_Sin(s.R1, q)};
    O[4] = {O[2].x + s.R2 * (Mul_Cos(1, q) - 1), O[2].y + Mul_Sin(s.R2, q)};
  } else if (q == 180) {
    I[4] = {x0 - s.L1 - s.L2, I[3].y - s.R1};
    O[4] = {0, O[3].y - s.R2};
  }
  if (q <= 180) {
    I[5] = Plus(I[4], g.rIn2, d);
    I[6] = Plus(I[5], s.F3, d);
    O[5] = Plus(O[4], g.rOut2, d);
    O[6] = Plus(O[5], s.F2, d);
    g.Q = Plus(I[5], s.F2, d);
  }
  g.d = d;
  g.n = n;
  if (g.right) {
    const double span = s.W1 + s.W2 + s.L1 + s.L2;
    const int last = q <= 180 ? 6 : 3;
    for (int k = 1; k <= last; ++k) {
      I[static_cast<std::size_t>(k)] = Mirror_X(I[static_cast<std::size_t>(k)], span);
      O[static_cast<std::size_t>(k)] = Mirror_X(O[static_cast<std::size_t>(k)], span);
    }
    if (q <= 180) g.Q = Mirror_X(g.Q, span);
    g.K = Mirror_X(g.K, span);
    g.d.x = -d.x;
    g.n.x = -n.x;
  }
  g.E = {20 * g.d.x, 20 * g.d.y};
  return g;
}

double Koukaku_Area(const KS& s) {
  const double q = s.Sita, a1 = s.W1 / 2 + s.L1, a2 = s.W2 / 2 + s.L2;
  double A = 0, B = 0;
  if (Centre_Legs_To_90(q, a1, a2, A, B)) return Wide_Area(s.W1, s.H1, s.W2, s.H2, s.F1, s.F2, A + B);
  if (q < 180) {
    // Both centre legs are taken from leg 2's half width and length, as the shop's sheets have them.
    double k1 = 0, k2 = 0;
    KoukakuErubo_Calc(a2, a2, q - 90, k1, k2);
    A = a1 + k1, B = a2 + k2;
  } else if (q == 180) {
    A = s.W1 / 2 + s.W2 / 2 + s.L1 + s.L2;
    B = (s.R2 - s.R1) / 2 + s.R1;
  }
  return Wide_Area(s.W1, s.H1, s.W2, s.H2, s.F1, s.F2, A + B);
}

double Koukaku_Outer_Length(const KS& s, const Koukaku_Geometry& g) {
  return Arc_Len(s.R2, s.Sita) + g.rOut1 + g.rOut2 + s.F1 + s.F2;
}

namespace {

// The frame's run, the figure's or its sizes part's, then the governing side of each end.
Figure_Worked Koukaku_Run(const KS& s, Later_Pass pass) {
  const bool printed = Print_Mode == vb::Text_True;
  const Koukaku_Geometry g = Koukaku_Compute(s, Muki_LR);
  const std::array<double, 16> values = s.As_Args();
  const double q = s.Sita;

  Later_Figure f;
  f.figure = "Byouga_KoukakuErubo";
  f.slots = Koukaku_Slots;
  f.values = values;
  f.scale_base = Scale_Base_Of({s.W1 + s.W2 + s.L1 + s.L2 + s.F1});
  f.sides = {s.W1, s.H1, g.end.W, s.H2};
  f.ends = {{s.W1, s.H1}, {g.end.W, s.H2}};
  f.origin = [&] {
    if (printed) {
      Figure_Origin(0);
    } else {
      Figure_Origin_X = Figure_Base_X + 600;
      Figure_Origin_Y = Figure_Base_Y - 400;
    }
  };
  f.draw = [&] {
    const auto& I = g.I;
    const auto& O = g.O;
    const Wide_Sketch k = Wide_Sketch_Of(g, q, s.H1, s.F1, s.F2, 6);
    k.W1_Dimension();
    if (printed)
      k.Printed_Texts("外R=" + vb::Str(vb::Int(s.R2)), 2800, "内R=" + vb::Str(vb::Int(s.R1)));
    // Without a hand, without a bend to draw (beyond 180 degrees) or without a size to scale by,
    // the sketch is end 1's dimension alone.
    if (!g.hand || q > 180 || !(Scale_BaseSize > 0)) return;
    const double G = k.lay.G, T = k.lay.T, sg = g.right ? 1 : -1;
    k.Straights();
    if (!printed) {
      k.W2_Dimension(false);
      Dim_Text(I[2], g.K, 270, 0, -50, "L1");
      Pic_SizeBoxAbs(Size_Box(Sym::L1), 100, 2600);
      double a2 = 270, t2 = -50;
      if (q < 90) {
        a2 = g.right ? 180 - q : q + 90, t2 = g.right ? -80 : 120;
      } else if (q == 90) {
        a2 = g.right ? 0 : q + 90, t2 = g.right ? 140 : 120;
      } else if (q < 180) {
        a2 = g.right ? 360 - q : 270 - q, t2 = g.right ? -150 : 220;
      }
      Dim_Text(I[5], g.K, a2, 0, t2, "L2");
      Pic_SizeBoxAbs(Size_Box(Sym::L2), 100, 2300);
      Pic_Circle(g.K.x, g.K.y, T, g.right ? 180 - q : 0, g.right ? 180 : q, 1, 21);
      Pic_TextCenter(g.K.x - sg * 1.2 * G * Cos_Deg(q / 2), g.K.y + 1.6 * G * Sin_Deg(q / 2), "θ");
      Pic_SizeBoxAbs(Size_Box(Sym::Sita1), 100, 2000);
      const P_ p1 = Plus(I[5], 30, g.n);
      if (s.F3 > 0) {
        const P_ p2 = Plus(Plus(I[6], 1, g.E), 30, g.n);
        Pic_DimBare(p1.x, p1.y, p2.x, p2.y, g.right ? q + 180 : 180 - q, 0);
        const P_ m = Plus(Mid(p1, p2), 40, g.n);
        Pic_TextCenter(m.x, m.y, "F3");
      } else if (s.F3 == 0) {
        Pic_TextCenter(p1.x - sg * 30, p1.y + 30, "F3");
      }
      Pic_SizeBoxAbs(Size_Box(Sym::F3), 100, 1700);
      k.End_Width_Text();
    } else {
      k.W2_Dimension(true);
      if (s.F3 > 0) {
        const P_ p1 = Plus(I[5], -50, g.n), p2 = Plus(Plus(I[6], 1, g.E), -50, g.n);
        const P_ m = Plus(Mid(p1, p2), -70, g.n);
        Pic_TextCenter(m.x, m.y, vb::CStr(s.F3));
      }
    }
    // The outline: each side's straight at end 1, its arc, and its straights of leg 2 as one line.
    const double from = g.right ? 180 - q : 0, to = g.right ? 180 : q;
    Line(O[1], O[2], 2);
    Pic_Circle(O[2].x + sg * s.R2, O[2].y, s.R2, from, to, 1, 2);
    Line(O[4], O[6], 2);
    Line(I[1], I[2], 2);
    Pic_Circle(I[2].x + sg * s.R1, I[2].y, s.R1, from, to, 1, 2);
    Line(I[4], I[6], 2);
    k.Ends(s.W1);
  };
  f.area = Koukaku_Area(s);
  f.outer_length = Koukaku_Outer_Length(s, g);
  Figure_Worked worked = pass(f);
  Wide_End_List(s.W1, s.H1, s.W2, s.H2, g.end);
  return worked;
}

}  // namespace

Figure_Worked Byouga_KoukakuErubo(const KS& s) { return Koukaku_Run(s, Later_Figure_Run); }
Figure_Worked Koukaku_Figure_Sizes(const KS& s) { return Koukaku_Run(s, Later_Figure_Sizes); }

// ---- 広角内角ｴﾙﾎﾞ --------------------------------------------------------------------------------------

Uchikaku_Geometry Uchikaku_Compute(const US& s, std::string_view hand, bool printed_left) {
  Uchikaku_Geometry g;
  const double q = s.Sita;
  g.t = Mul_Tan(s.R2, q / 2);
  g.rOut1 = s.C3 - g.t < 0.0001 ? 0 : s.C3 - g.t;
  g.rOut2 = s.C4 - g.t < 0.0001 ? 0 : s.C4 - g.t;
  g.end = Wide_End_Of(s.W2, s.F2, s.F3);
  g.right = hand == "右";
  g.hand = g.right || hand == "左";
  if (!g.hand) return g;
  const double sg = g.right ? 1 : -1;
  const double x0 = !g.right && printed_left ? s.W1 + s.C2 : 0;
  g.xi = g.right ? x0 + s.W1 : x0;
  g.xo = g.right ? x0 : x0 + s.W1;
  auto& I = g.I;
  auto& O = g.O;
  I[1] = {g.xi, 0};
  I[2] = {g.xi, s.F1};
  I[3] = {g.xi, s.F1 + s.C1};
  O[1] = {g.xo, 0};
  O[2] = {g.xo, s.F1 + g.rOut1};
  g.K = {g.xo + sg * s.R2, O[2].y};
  g.P = {g.xi + sg * s.L1, s.F1};
  if (q >= 180) return g;
  if (q < 90) {
    g.d = {sg * Mul_Cos(1, 90 - q), Mul_Sin(1, 90 - q)};
  } else if (q == 90) {
    g.d = {sg, 0};
  } else {
    g.d = {sg * Mul_Sin(1, 180 - q), -Mul_Cos(1, 180 - q)};
  }
  g.E = {20 * g.d.x, 20 * g.d.y};
  I[4] = Plus(I[3], s.C2, g.d);
  I[5] = Plus(I[4], s.F3, g.d);
  g.Q = Plus(I[4], s.F2, g.d);
  O[4] = {g.xo + sg * (s.R2 - Mul_Cos(s.R2, q)), O[2].y + Mul_Sin(s.R2, q)};
  O[5] = Plus(O[4], g.rOut2, g.d);
  O[6] = Plus(O[5], s.F2, g.d);
  return g;
}

double Uchikaku_Area(const US& s) {
  const double q = s.Sita;
  double a = 0, b = 0;
  if (!Centre_Legs_To_90(q, s.W1 / 2 + s.L1, s.W2 / 2 + s.L2, a, b) && q < 180) {
    double o1 = 0, o2 = 0, o5 = 0;
    KoukakuErubo_Calc2(s.W1 / 2, s.L1, s.W2 / 2, s.L2, q, o1, o2, a, b, o5);
  }
  return Wide_Area(s.W1, s.H1, s.W2, s.H2, s.F1, s.F2, a + b);
}

double Uchikaku_Outer_Length(const US& s, const Uchikaku_Geometry& g) {
  return Arc_Len(s.R2, s.Sita) + g.rOut1 + g.rOut2 + s.F1 + s.F2;
}

namespace {

// The frame's run, the figure's or its sizes part's, then the governing side of each end.
Figure_Worked Uchikaku_Run(const US& s, Later_Pass pass) {
  const bool printed = Print_Mode == vb::Text_True;
  const Uchikaku_Geometry g = Uchikaku_Compute(s, Muki_LR, printed && Muki_LR == "左");
  const std::array<double, 15> values = s.As_Args();
  const double q = s.Sita;

  Later_Figure f;
  f.figure = "Byouga_KoukakuUchikakuErubo";
  f.slots = Uchikaku_Slots;
  f.values = values;
  f.scale_base = Scale_Base_Of({s.W1 + s.C1 + s.C2 + s.F1});
  f.sides = {s.W1, s.H1, g.end.W, s.H2};
  f.ends = {{s.W1, s.H1}, {g.end.W, s.H2}};
  f.origin = [&] {
    if (printed) {
      Figure_Origin(0);
    } else if (g.hand) {
      Figure_Origin_X = Figure_Base_X + (g.right ? 700 : 4000);
      Figure_Origin_Y = Figure_Base_Y - 400;
    }
  };
  f.draw = [&] {
    const auto& I = g.I;
    const auto& O = g.O;
    Wide_Sketch k = Wide_Sketch_Of(g, q, s.H1, s.F1, s.F2, 5);
    k.square_right_w2 = true;
    k.W1_Dimension();
    if (printed) k.Printed_Texts("外R=" + vb::Str(vb::Int(s.R2)), 2700, "");
    // Without a hand, without a bend (from 180 degrees on no point of leg 2 is worked out) or without
    // a size to scale by, the sketch is end 1's dimension alone.
    if (!g.hand || q >= 180 || !(Scale_BaseSize > 0)) return;
    const double G = k.lay.G, T = k.lay.T, sg = g.right ? 1 : -1;
    k.Straights();
    const double leg1_angle = g.right ? 180 : 0, leg1_text = g.right ? 150 : 120;
    const double leg2_angle = q < 90 ? q : (g.right ? 180 + q : 360 - q), leg2_text = q < 90 ? 120 : 200;
    const double f3_offset = !g.right && q < 90 ? 50 : 0;
    if (printed) {
      k.W2_Dimension(true);
      Dim_Text(I[2], I[3], leg1_angle, 0, leg1_text, vb::CStr(s.C1));
      Dim_Text(I[3], I[4], leg2_angle, 0, leg2_text, vb::CStr(s.C2));
      if (s.F3 > 0) Dim_Text(I[4], I[5], leg2_angle, f3_offset, leg2_text, vb::CStr(s.F3));
    } else {
      k.W2_Dimension(false);
      Dim_Text(I[2], I[3], leg1_angle, 0, leg1_text, "C1");
      Pic_SizeBoxAbs(Size_Box(Sym::C1), 100, 2600);
      Dim_Text(I[3], I[4], leg2_angle, 0, leg2_text, "C2");
      Pic_SizeBoxAbs(Size_Box(Sym::C2), 100, 2300);
      // The lines across both legs out to the reference point, and the angle between them.
      Pic_DimBare(I[2].x, I[2].y, g.P.x, g.P.y, 270, 0);
      const double across2 = q <= 90 ? (g.right ? 180 - q : q + 90) : (g.right ? 270 + q : 270 - q);
      Pic_DimBare(I[4].x, I[4].y, g.P.x, g.P.y, across2, 0);
      Pic_Circle(g.P.x, g.P.y, T, g.right ? 180 - q : 0, g.right ? 180 : q, 1, 21);
      Pic_TextCenter(g.P.x - sg * 2 * G * Cos_Deg(q / 2), g.P.y + 3 * G * Sin_Deg(q / 2), "θ");
      Pic_SizeBoxAbs(Size_Box(Sym::Sita1), 100, 2000);
      Dim_Text(I[4], I[5], leg2_angle, f3_offset, leg2_text, "F3");
      Pic_SizeBoxAbs(Size_Box(Sym::F3), 100, 1700);
      k.End_Width_Text();
    }
    Line(O[1], O[2], 2);
    Pic_Circle(g.K.x, g.K.y, s.R2, g.right ? 180 - q : 0, g.right ? 180 : q, 1, 2);
    Line(O[4], O[6], 2);
    Line(I[1], I[3], 2);
    Line(I[3], I[5], 2);
    k.Ends(s.W1);
  };
  f.area = Uchikaku_Area(s);
  f.outer_length = Uchikaku_Outer_Length(s, g);
  Figure_Worked worked = pass(f);
  Wide_End_List(s.W1, s.H1, s.W2, s.H2, g.end);
  return worked;
}

}  // namespace

Figure_Worked Byouga_KoukakuUchikakuErubo(const US& s) { return Uchikaku_Run(s, Later_Figure_Run); }
Figure_Worked Uchikaku_Figure_Sizes(const US& s) { return Uchikaku_Run(s, Later_Figure_Sizes); }

void Register_Wide_Angle_Figures() {
  Register_Figure("広角ｴﾙﾎﾞ", Koukaku_Slots, [](Figure_Args a) { return Byouga_KoukakuErubo(KS::From(a)); });
  Register_Figure_Sizes("広角ｴﾙﾎﾞ", [](Figure_Args a) { return Koukaku_Figure_Sizes(KS::From(a)); });
  Register_Figure("広角内角ｴﾙﾎﾞ", Uchikaku_Slots, [](Figure_Args a) { return Byouga_KoukakuUchikakuErubo(US::From(a)); });
  Register_Figure_Sizes("広角内角ｴﾙﾎﾞ", [](Figure_Args a) { return Uchikaku_Figure_Sizes(US::From(a)); });
}

}  // namespace mrx6
