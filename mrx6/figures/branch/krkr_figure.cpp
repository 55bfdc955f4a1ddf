#include "mrx6/figures/branch/krkr_figure.h"

#include <cmath>
#include <string>

#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/branch/frame.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/figures/figure_sizes.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

double KRKR_Cut(double x) { return std::floor(1000 * x) / 1000; }

// Helpers in a namespace of their own: a unity batch joins this file with the other branch sketches.
namespace krkr_sketch {

// The sizes of one leg as the leg computation takes them: the angle, the inner radius code with its
// largest radius, the heel radius, the inner side before and after the corner and the heel before and
// after it; x0 the outer wall at the main end, xs the split point, d the way the leg turns (-1 left).
struct Leg_In {
  double sita, Ri, Ri_Max, Ro, Ca, Cb, Ha, Hb, x0, xs, d;
};

Branch_KRKR_Leg Leg_Compute(const Leg_In& in) {
  Branch_KRKR_Leg L;
  const double th = in.sita, d = in.d;
  const bool square_or_diagonal = in.Ri == 0 || in.Ri == 1;
  if (th < 90) {
    L.ti = KRKR_Cut(Mul_Tan(in.Ri > 1 ? in.Ri : in.Ri_Max, th / 2));
    L.to = in.Ro > 0 ? KRKR_Cut(Mul_Tan(in.Ro, th / 2)) : 0;
  } else if (th == 90) {
    L.ti = in.Ri;
    L.to = in.Ro;
  }
  auto positive = [](double v) { return v > 0 ? v : 0.0; };
  L.e = positive(in.Ca - L.ti);
  L.f = positive(in.Cb - L.ti);
  L.g = positive(in.Ha - L.to);
  L.h = positive(in.Hb - L.to);
  if (th == 90 && square_or_diagonal) L.e = L.f = 0;

  auto& P = L.P;
  auto& Q = L.Q;
  P[0] = {in.x0, 0};
  P[1] = {in.x0, L.e};
  Q[0] = {in.xs, 0};
  Q[1] = {in.xs, L.g};
  if (th < 90) {
    const double s = Sin_Deg(th), c = Cos_Deg(th);
    P[2] = {in.x0, L.e + L.ti};
    P[3] = {in.x0 + d * L.ti * s, L.e + L.ti + L.ti * c};
    P[4] = {P[3].x + d * L.f * s, P[3].y + L.f * c};
    Q[3] = {in.xs + d * L.to * s, L.g + L.to + L.to * c};
    Q[4] = {Q[3].x + d * L.h * s, Q[3].y + L.h * c};
  } else if (th == 90) {
    if (in.Ri > 1) {
      P[2] = {in.x0, L.e + in.Ri};
      P[3] = {in.x0 + d * in.Ri, L.e + in.Ri};
    } else if (square_or_diagonal) {
      P[2] = {in.x0, in.Ca};
      P[3] = {in.x0 + d * in.Cb, in.Ca};
    }
    P[4] = {P[3].x + d * L.f, P[3].y};
    if (in.Ro > 0) Q[3] = {in.xs + d * in.Ro, L.g + in.Ro};
    Q[4] = {Q[3].x + d * L.h, Q[3].y};
  }
  return L;
}

// The sheet area of one leg: the angled rule below 90 degrees (its terms stay defined right up to
// 90), the rule of the square leg at 90, nothing above.
double Leg_Area(double th, double S, double H1, double W, double H, double R_Max, double Ca, double Cb,
                const Branch_KRKR_Leg& L, double t) {
  const double girth = W + S + H1 + H;
  if (th == 90) return (S / 2 + Cb + W / 2 + Ca + t / 2) * girth / 1000000;
  if (th > 90) return 0;
  const double x = Mul_Tan(Div_Cos(W / 2 + R_Max, th) - (S / 2 + R_Max), 90 - th);
  const double y = Mul_Tan(Div_Cos(S / 2 + R_Max, th) - (W / 2 + R_Max), 90 - th);
  return (L.e * 2 * (S + H1) + (t / 2 + y + x) * girth + L.f * 2 * (W + H)) / 1000000;
}

}  // namespace krkr_sketch

Branch_KRKR_Geometry Branch_KRKR_Compute(const Branch_KRKR_Sizes& s) {
  using krkr_sketch::Leg_Compute;
  Branch_KRKR_Geometry g;
  g.leg1 = Leg_Compute({s.Sita1, s.R1, s.R1_Max, s.R2, s.C1, s.C2, s.C5, s.C6, 0, s.S1, -1});
  g.leg2 = Leg_Compute({s.Sita2, s.R3, s.R3_Max, s.R4, s.C3, s.C4, s.C7, s.S3, s.W1, s.S1, 1});
  return g;
}

void Branch_KRKR_Print_Leg2(Branch_KRKR_Sizes& s) {
  const double th = s.Sita2;
  if (th < 90) {
    const double half = th / 2;
    auto heel_rest = [&] {
      return KRKR_Cut(Mul_Tan(Div_Cos(s.R3_Max + s.S2, th) - (s.W3 + s.R3_Max), 90 - th));
    };
    if (s.C3 > s.C4) {
      s.R3_Max = KRKR_Cut(Div_Tan(s.C4, half));
      s.S3 = heel_rest();
    } else {
      s.R3_Max = KRKR_Cut(Div_Tan(s.C3, half));
      s.S3 = (s.C4 - s.C3) + heel_rest();
    }
    s.R4_Max = KRKR_Cut(Div_Tan(s.C7 > s.S3 ? s.S3 : s.C7, half));
  } else if (th == 90) {
    const double inner = Min_Of(s.C3, s.C4);
    s.R3_Max = inner;
    s.S3 = s.C4 + s.S2;
    s.R4_Max = Min_Of(s.S2, s.W3) + inner;
  }
}

double Branch_KRKR_Leg1_Area(const Branch_KRKR_Sizes& s, const Branch_KRKR_Geometry& g, double t1) {
  return krkr_sketch::Leg_Area(s.Sita1, s.S1, s.H1, s.W2, s.H2, s.R1_Max, s.C1, s.C2, g.leg1, t1);
}
double Branch_KRKR_Leg2_Area(const Branch_KRKR_Sizes& s, const Branch_KRKR_Geometry& g, double t3) {
  return krkr_sketch::Leg_Area(s.Sita2, s.S2, s.H1, s.W3, s.H3, s.R3_Max, s.C3, s.C4, g.leg2, t3);
}

namespace krkr_sketch {

constexpr std::array<int16_t, 24> KRKR_Slots = {28, 29, 0,  1,  2,  3,  4,  5,  38, 39, 16, 17,
                                                18, 19, 31, 32, 33, 34, 35, 36, 37, 30, 49, 50};
constexpr double KRKR_Dx = 1700, KRKR_Dy = 200;
constexpr Branch_Band_Row KRKR_Bands[] = {
    {550, 60, 20},
    {650, 80, 30},
    {1200, 100, 30},
    {0, 150, 50},
};

bool Sheet() { return Print_Mode == vb::Text_True; }
void Dim(int sym, int16_t kind, Figure_Point p, Figure_Point q, int16_t sign, double a, double o, double t) {
  Pic_DimPair(Size_Box(sym), kind, p.x, p.y, q.x, q.y, sign, a, o, t);
}
void Line(Figure_Point p, Figure_Point q) { Pic_Line(p.x, p.y, q.x, q.y, 2); }
// 20 beyond a leg's end along the leg, where the bare line of the straight after the corner stops.
Figure_Point Past_End(Figure_Point p, double d, double th) { return {p.x + d * Mul_Sin(20, th), p.y + Mul_Cos(20, th)}; }

// Leg 1's angle, straights and radii: in the column of boxes on the left of the entry form, the
// straights on bare lines named beside them; at 90 degrees the straights and radii stand on the sketch.
void Leg1_Boxes(const Branch_KRKR_Sizes& s, const Branch_KRKR_Leg& L, Branch_Bands bd) {
  const auto& P = L.P;
  const auto& Q = L.Q;
  const double th = s.Sita1, D = bd.D, T = bd.T;
  auto right_angle_straights = [&] {
    Dim(Sym::C2, Dim_One, P[0], {P[4].x - 20, 0}, No_Sign, 270, D, T);
    Dim(Sym::C1, Dim_One, P[4], {P[4].x, -20}, No_Sign, 180, D, T);
  };
  if (Sheet()) {
    if (th < 90) {
      const double x = s.W1 <= 300 ? P[4].x - 300 : s.W1 <= 800 ? P[4].x - 250 : P[4].x - 100;
      Pic_SizeBox(Size_Box(Sym::Sita1), x, -100, "下左");
      Dim(Sym::C1, Dim_One, {0, -20}, P[2], No_Sign, 0, 0, T);
      Dim(Sym::C2, Dim_One, P[2], Past_End(P[4], -1, th), No_Sign, th, 0, T);
    } else if (th == 90) {
      right_angle_straights();
    }
    return;
  }
  Pic_TextAbs(200, 3900, Cap_LAngle);
  Pic_SizeBoxAbs(Size_Box(Sym::Sita1), 100, 3600);
  Pic_SizeBoxAbs(Size_Box(Sym::C1), 100, 3200);
  Pic_SizeBoxAbs(Size_Box(Sym::C2), 100, 2800);
  Pic_SizeBoxAbs(Size_Box(Sym::R1), 100, 2400);
  Pic_SizeBoxAbs(Size_Box(Sym::R2), 100, 2000);
  if (th < 90) {
    const Figure_Point end = Past_End(P[4], -1, th);
    Pic_DimBare(0, -20, P[2].x, P[2].y, 0, 0);
    Pic_TextCenter(30, P[2].y / 2, "C1");
    Pic_DimBare(P[2].x, P[2].y, end.x, end.y, th, 0);
    Pic_TextCenter(P[4].x / 2 + 30, P[2].y + (P[4].y - P[2].y) / 2 + 30, "C2");
    Pic_TextCenter(P[3].x, P[2].y, "R1");
    if (th >= 40)
      Pic_TextCenter(Q[3].x + 50, Q[3].y - 100, "R2");
    else
      Pic_TextCenter(Q[3].x, Q[3].y - 150, "R2");
  } else if (th == 90) {
    right_angle_straights();
    Pic_SizeBox(Size_Box(Sym::R1), P[3].x - 150, P[2].y / 2 - 40, "左");
    if (Scale_BaseSize > 550)
      Pic_SizeBox(Size_Box(Sym::R2), Q[3].x - 300, Q[3].y + 70, "右");
    else
      Pic_SizeBox(Size_Box(Sym::R2), Q[3].x - 850, Q[3].y + 80, "右");
  }
}

// Leg 2's, the mirror in the right-hand column; its W3 x H3 pair stands across its end.
void Leg2_Boxes(const Branch_KRKR_Sizes& s, const Branch_KRKR_Leg& L, Branch_Bands bd) {
  const auto& U = L.P;
  const auto& V = L.Q;
  const double th = s.Sita2, D = bd.D, T = bd.T, W1 = s.W1;
  auto right_angle_lines = [&] {
    Dim(Sym::W3, Dim_Pair, U[4], V[4], 2, 0, D, T);
    Dim(Sym::C4, Dim_One, U[0], {U[4].x + 20, 0}, No_Sign, 270, D, T);
    Dim(Sym::C3, Dim_One, U[4], {U[4].x, -20}, No_Sign, 0, D, T);
  };
  if (Sheet()) {
    if (th < 90) {
      const double x = W1 <= 300 ? W1 + 300 : W1 <= 800 ? W1 + 350 : W1 + 500;
      Pic_SizeBox(Size_Box(Sym::Sita2), x, L.e - 100, "下左");
      Dim(Sym::W3, Dim_Pair, U[4], V[4], 2, 90 - th, D, T);
      Dim(Sym::C3, Dim_One, {W1, -20}, U[2], No_Sign, 180, 0, T);
      Dim(Sym::C4, Dim_One, U[2], Past_End(U[4], 1, th), No_Sign, th + 90, 0, T);
    } else if (th == 90) {
      right_angle_lines();
    }
    return;
  }
  const double w = Input_F->Pic1.Width;
  Pic_TextAbs(w - 1000, 3900, Cap_RAngle);
  Pic_SizeBoxAbs(Size_Box(Sym::Sita2), w - 1250, 3600);
  Pic_SizeBoxAbs(Size_Box(Sym::C3), w - 1100, 3200);
  Pic_SizeBoxAbs(Size_Box(Sym::C4), w - 1100, 2800);
  Pic_SizeBoxAbs(Size_Box(Sym::R3), w - 1100, 2400);
  Pic_SizeBoxAbs(Size_Box(Sym::R4), w - 1100, 2000);
  if (th < 90) {
    const Figure_Point end = Past_End(U[4], 1, th);
    Dim(Sym::W3, Dim_Pair, U[4], V[4], 2, 90 - th, D, T);
    Pic_DimBare(W1, -20, U[2].x, U[2].y, 0, 0);
    Pic_TextCenter(W1 - 30, U[2].y / 2, "C3");
    Pic_DimBare(U[2].x, U[2].y, end.x, end.y, th + 90, 0);
    Pic_TextCenter(W1 + (U[4].x - W1) / 2 - 30, U[2].y + (U[4].y - U[2].y) / 2 + 30, "C4");
    Pic_TextCenter(U[3].x, U[2].y, "R3");
    if (th >= 40)
      Pic_TextCenter(V[3].x - 50, V[3].y - 100, "R4");
    else
      Pic_TextCenter(V[3].x, V[3].y - 150, "R4");
  } else if (th == 90) {
    right_angle_lines();
    Pic_SizeBox(Size_Box(Sym::R3), U[3].x - 70, U[2].y / 2 - 30, "右");
    Pic_SizeBox(Size_Box(Sym::R4), V[3].x, V[3].y + 50, "左");
  }
}

// The outline of one leg: the inner side by its radius code, the heel with its arc, and the split line
// through the main end. Leg 1's arcs sweep from 0 to θ about centres left of the leg, leg 2's from
// 180 − θ to 180 about centres right of it.
void Leg_Outline(const Branch_KRKR_Leg& L, double th, double Ri, double Ro, double x0, double xs, double d) {
  const auto& P = L.P;
  const auto& Q = L.Q;
  if (Ri != 1) {
    Line(P[0], P[1]);
    Line(P[3], P[4]);
  }
  Line(Q[0], Q[1]);
  Line(Q[3], Q[4]);
  Line(Q[0], {xs, -20});
  const double a0 = d < 0 ? 0 : 180 - th, a1 = d < 0 ? th : 180;
  if (Ri > 0 && Ri != 1)
    Pic_Circle(x0 + d * Ri, L.e, Ri, a0, a1, 1, 2);
  else if (Ri == 1)
    Line(P[0], P[4]);
  else if (Ri == 0) {
    Line(P[1], P[2]);
    Line(P[2], P[3]);
  }
  if (Ro > 0) Pic_Circle(xs + d * Ro, L.g, Ro, a0, a1, 1, 2);
}

// The connection labels by the size band: up to 300, 550, 800 and above.
void Labels(const Branch_KRKR_Sizes& s, const Branch_KRKR_Geometry& g) {
  const float sz = Scale_BaseSize;
  const int b = sz <= 300 ? 0 : sz <= 550 ? 1 : sz <= 800 ? 2 : 3;
  struct Offset {
    double x, y;
  };
  constexpr Offset end1[4] = {{100, -120}, {100, -150}, {150, -200}, {200, -300}};
  constexpr Offset end2_angled[4] = {{-100, 0}, {-100, 0}, {-100, 100}, {-200, 100}};
  constexpr Offset end2_square[4] = {{-80, 50}, {-100, -20}, {-150, 0}, {-150, -80}};
  constexpr Offset end3_angled[4] = {{100, 0}, {100, 0}, {100, 100}, {200, 100}};
  constexpr Offset end3_square[4] = {{80, 50}, {100, -20}, {200, 0}, {200, -120}};
  Pic_SetuNum(1, s.W1 + end1[b].x, end1[b].y, 270, 0);
  const Figure_Point P4 = g.leg1.P[4], Q4 = g.leg1.Q[4], U4 = g.leg2.P[4], V4 = g.leg2.Q[4];
  if (s.Sita1 < 90)
    Pic_SetuNum(2, P4.x + end2_angled[b].x, P4.y + end2_angled[b].y, 180, 0);
  else if (s.Sita1 == 90)
    Pic_SetuNum(2, Q4.x + end2_square[b].x, Q4.y + end2_square[b].y, 180, 0);
  if (s.Sita2 < 90)
    Pic_SetuNum(3, U4.x + end3_angled[b].x, U4.y + end3_angled[b].y, 0, 0);
  else if (s.Sita2 == 90)
    Pic_SetuNum(3, V4.x + end3_square[b].x, V4.y + end3_square[b].y, 0, 0);
}

void Print_Texts(const Branch_KRKR_Sizes& s, const Branch_KRKR_Geometry& g) {
  const Figure_Point P4 = g.leg1.P[4], Q4 = g.leg1.Q[4], U4 = g.leg2.P[4], V4 = g.leg2.Q[4];
  const double W1 = s.W1;
  Branch_Print_End(1, W1 + 150, W1 <= 700 ? -150 : W1 <= 1000 ? -250 : -350, 270, 50);
  if (s.Sita1 != 90)
    Branch_Print_End(2, W1 <= 1000 ? P4.x - 100 : P4.x - 250, P4.y - 100, 90, -50);
  else
    Branch_Print_End(2, Q4.x - 100, Q4.y + 100, 90, 50);
  if (s.Sita2 != 90)
    Branch_Print_End(3, W1 <= 1000 ? U4.x + 100 : U4.x + 250, U4.y - 100, 90, -50);
  else
    Branch_Print_End(3, V4.x + 100, V4.y + 100, 90, 50);
  if (s.Sita1 != 90)
    Print_Text(Print_Tenchi_Texts[0], P4.x + (Q4.x - P4.x) / 2 - 40, P4.y + (Q4.y - P4.y) / 2, 360 - s.Sita1, 0);
  else
    Print_Text(Print_Tenchi_Texts[0], P4.x - 50, P4.y + s.W2 / 2, 0, 0);
  if (s.Sita2 != 90)
    Print_Text(Print_Tenchi_Texts[2], U4.x + (V4.x - U4.x) / 2 - 20, U4.y + (V4.y - U4.y) / 2 - 60, 180 - s.Sita2, 0);
  else
    Print_Text(Print_Tenchi_Texts[2], U4.x - 50, U4.y + s.W3 / 2, 180, 0);
}

}  // namespace krkr_sketch

namespace {
constexpr Size_Order<Branch_KRKR_Sizes, 26> Branch_KRKR_Order = {&Branch_KRKR_Sizes::S1, &Branch_KRKR_Sizes::S2,
    &Branch_KRKR_Sizes::W1, &Branch_KRKR_Sizes::H1, &Branch_KRKR_Sizes::W2, &Branch_KRKR_Sizes::H2,
    &Branch_KRKR_Sizes::W3, &Branch_KRKR_Sizes::H3, &Branch_KRKR_Sizes::Sita1, &Branch_KRKR_Sizes::Sita2,
    &Branch_KRKR_Sizes::R1, &Branch_KRKR_Sizes::R2, &Branch_KRKR_Sizes::R3, &Branch_KRKR_Sizes::R4,
    &Branch_KRKR_Sizes::C1, &Branch_KRKR_Sizes::C2, &Branch_KRKR_Sizes::C3, &Branch_KRKR_Sizes::C4,
    &Branch_KRKR_Sizes::C5, &Branch_KRKR_Sizes::C6, &Branch_KRKR_Sizes::C7, &Branch_KRKR_Sizes::S3,
    &Branch_KRKR_Sizes::R1_Max, &Branch_KRKR_Sizes::R2_Max, &Branch_KRKR_Sizes::R3_Max, &Branch_KRKR_Sizes::R4_Max};
}  // namespace

Branch_KRKR_Sizes Branch_KRKR_Sizes::From(std::span<const double> args) { return Sizes_From(Branch_KRKR_Order, args); }
std::array<double, 26> Branch_KRKR_Sizes::As_Args() const { return Sizes_As_Args(*this, Branch_KRKR_Order); }

namespace {

// What the figure works out before it draws anything: leg 2's radii of a printed sheet, the size block,
// the 天地 frames the sizes show and their default, and the largest sizes. The frames stand on the
// sketch's scale and origin, which are set here for the drawing too.
Branch_KRKR_Geometry KRKR_Work_Out(Branch_KRKR_Sizes& s, Figure_Worked& item) {
  namespace k = krkr_sketch;
  // S3 goes into the size block as it came, before a printed sheet works it out anew.
  const double values[24] = {s.S1, s.S2, s.W1, s.H1, s.W2, s.H2, s.W3, s.H3, s.Sita1, s.Sita2, s.R1, s.R2, s.R3, s.R4,
                             s.C1, s.C2, s.C3, s.C4, s.C5, s.C6, s.C7, s.S3, s.R1_Max, s.R2_Max};
  if (k::Sheet()) {
    Branch_KRKR_Print_Leg2(s);
  } else if (s.R3_Max == 0 && s.Sita2 <= 90) {
    // Leg 2's largest inner radius follows from its own straights and angle, as the check works it
    // out: a stored item is redrawn without it (no column keeps it, the redraw gives 0), and its area
    // must be the area the item had when it was checked.
    const double inner = Min_Of(s.C3, s.C4);
    s.R3_Max = s.Sita2 == 90 ? inner : Round_Down(Div_Tan(inner, s.Sita2 / 2), -3);
  }
  const Branch_KRKR_Geometry g = Branch_KRKR_Compute(s);
  const Branch_KRKR_Leg& L1 = g.leg1;
  const Branch_KRKR_Leg& L2 = g.leg2;
  // Only leg 1's reach governs the scale.
  item = Branch_Set_Up(k::KRKR_Slots, values, k::KRKR_Dx, k::KRKR_Dy, {L1.Q[4].y, std::fabs(L1.Q[4].x), s.W1});

  Tenchi_Clear();
  const float sz = Scale_BaseSize;
  const double frame_d = sz <= 550 ? 100 : sz <= 800 ? 200 : sz <= 1200 ? 250 : 400;
  Pic_TenchiFrame(1, L1.P[4].x, L1.P[4].y, L1.Q[4].x, L1.Q[4].y, 90, frame_d, "左");
  Pic_TenchiFrame(3, L2.P[4].x, L2.P[4].y, L2.Q[4].x, L2.Q[4].y, 90, frame_d, "右");
  // An angled leg with a square inner corner takes no top/bottom setting.
  if (s.R1 == 0 && s.Sita1 != 90) Input_F->F_Tenchi[0].Visible = false;
  if (s.R3 == 0 && s.Sita2 < 90) Input_F->F_Tenchi[2].Visible = false;

  const Branch_Ends e{s.S1, s.S2, s.W1, s.H1, s.W2, s.H2, s.W3, s.H3};
  Branch_Tenchi_Offsets(e);
  Branch_Size_Lists(e);
  return g;
}

}  // namespace

Figure_Worked Branch_KRKR_Figure_Sizes(Branch_KRKR_Sizes& s) {
  Figure_Worked item;
  KRKR_Work_Out(s, item);
  return item;
}

Figure_Worked Byouga_2Mata_KRKR(Branch_KRKR_Sizes& s, int16_t& /*Input_Error*/) {
  Figure_Worked item;
  namespace k = krkr_sketch;
  const Branch_KRKR_Geometry g = KRKR_Work_Out(s, item);
  const Branch_KRKR_Leg& L1 = g.leg1;
  const Branch_KRKR_Leg& L2 = g.leg2;
  Figure_Start(Scale_BaseSize);
  const Branch_Bands bd = Branch_Band(Scale_BaseSize, k::KRKR_Bands);
  const double D = bd.D, T = bd.T;

  k::Dim(Sym::W1, Dim_Pair, L1.P[0], {s.W1, 0}, 0, 270, 2 * D, T);
  k::Dim(Sym::W2, Dim_Pair, L1.P[4], L1.Q[4], 1, s.Sita1 + 90, D, T);
  k::Dim(Sym::S1, Dim_One, L1.P[0], L1.Q[0], No_Sign, 270, D, T - 10);
  k::Dim(Sym::S2, Dim_One, L2.Q[0], L2.P[0], No_Sign, 270, D, T - 10);
  k::Leg1_Boxes(s, L1, bd);
  k::Leg2_Boxes(s, L2, bd);

  k::Leg_Outline(L1, s.Sita1, s.R1, s.R2, 0, s.S1, -1);
  k::Leg_Outline(L2, s.Sita2, s.R3, s.R4, s.W1, s.S1, 1);
  k::Labels(s, g);

  Pic_NumLabel(s.S1 / 2, 35, 1);
  Pic_NumLabel((s.S1 + s.W1) / 2, 35, 2);
  if (k::Sheet()) k::Print_Texts(s, g);

  const Branch_Ends e{s.S1, s.S2, s.W1, s.H1, s.W2, s.H2, s.W3, s.H3};
  Branch_Accessories(e, true);
  Setuzoku_Call(L2.P[0].x, L2.P[0].y, 180, s.W1, 1);
  Setuzoku_Call(L1.P[4].x, L1.P[4].y, s.Sita1, s.W2, 2);
  Setuzoku_Call(L2.Q[4].x, L2.Q[4].y, 360 - s.Sita2, s.W3, 3);
  Branch_Sheet_Area(Branch_KRKR_Leg1_Area(s, g, Tenchi_Values[0]), Branch_KRKR_Leg2_Area(s, g, Tenchi_Values[2]),
                    e, false);
  return item;
}

}  // namespace mrx6
