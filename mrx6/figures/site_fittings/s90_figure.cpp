// The 90° S pipes S90, 90°S管_R, 90°S管_内角 and 90°S管_両角: the plan of the S with its four bends, and on
// the entry form the side view, where a height change between the ends shows as curved side lines.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "mrx6/checks/heibei_coeff.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/figures/figure_sizes.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/later_frame/later_frame.h"
#include "mrx6/figures/site_fittings/shaped_figures.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/entry_reset.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

using S = S90_Sizes;
constexpr Size_Order<S, 13> S90_Order = {&S::W1, &S::H1, &S::W2, &S::H2, &S::W3, &S::F1, &S::F2,
                                         &S::L1, &S::L2, &S::R1, &S::R2, &S::R3, &S::R4};
constexpr std::array<int16_t, 13> S90_Slots = {Sym::W1, Sym::H1, Sym::W2, Sym::H2, Sym::W3, Sym::F1, Sym::F2,
                                               Sym::L1, Sym::L2, Sym::R1, Sym::R2, Sym::R3, Sym::R4};

bool Printed() { return Print_Mode == vb::Text_True; }
void Segment(Figure_Point a, Figure_Point b, int16_t pen) { Pic_Line(a.x, a.y, b.x, b.y, pen); }

// The distance of the top/bottom frames and the printed codes from the ends, by the scale's governing size.
double Band(float base) {
  if (base <= 500) return 100;
  if (base <= 1000) return 150;
  if (base <= 2000) return 300;
  if (base <= 3000) return 500;
  if (base <= 4000) return 550;
  return 800;
}

void Plan_Labels(const S& s, const std::array<Figure_Point, 12>& p, bool right) {
  const auto P = [&](int k) { return p[static_cast<std::size_t>(k - 1)]; };
  const double m = right ? 1 : -1;
  const double c2 = Mul_Cos(s.R2 + 100, 45) - (s.R2 + 100), s2 = Mul_Sin(s.R2 + 100, 45);
  const double c4 = Mul_Cos(s.R4 + 100, 45) - (s.R4 + 100), s4 = Mul_Sin(s.R4 + 100, 45);
  Pic_TextCenter(P(4).x + m * s.R1 / 2, P(4).y + s.R1 / 2, "R1");
  Pic_TextCenter(P(2).x + m * 0.6 * c2, P(2).y + s2, "R2");
  Pic_TextCenter(P(7).x + m * 0.7 * s.R3 / 2, P(7).y + 1.3 * s.R3 / 2, "R3");
  Pic_TextCenter(P(10).x - m * 0.8 * c4, P(10).y - s4, "R4");
}

void Plan_Outline(const S& s, const std::array<Figure_Point, 12>& p, bool right) {
  const auto P = [&](int k) { return p[static_cast<std::size_t>(k - 1)]; };
  constexpr int lines[][2] = {{1, 2}, {5, 7}, {9, 11}, {10, 12}, {6, 8}, {3, 4}};
  for (const auto& e : lines) Segment(P(e[0]), P(e[1]), 2);
  const double m = right ? 1 : -1;
  const double a1 = right ? 90 : 0, a2 = right ? 270 : 180;
  Pic_Circle(P(2).x + m * s.R2, P(2).y, s.R2, a1, a1 + 90, 1, 2);
  Pic_Circle(P(7).x, P(7).y + s.R3, s.R3, a2, a2 + 90, 1, 2);
  Pic_Circle(P(8).x, P(8).y + s.R4, s.R4, a2, a2 + 90, 1, 2);
  Pic_Circle(P(4).x + m * s.R1, P(4).y, s.R1, a1, a1 + 90, 1, 2);
}

// The top/bottom frames at both ends of a handed S, the default where the heights differ and the offsets
// they give, on the scale and origin the later frame has set: the plan's side lines and the side view
// stand on them.
void S90_Frames(const S& s) {
  const bool right = Muki_LR == "右";
  if (!right && Muki_LR != "左") return;
  const std::array<Figure_Point, 12> p = S90_Points(s, Muki_LR);
  const auto P = [&](int k) { return p[static_cast<std::size_t>(k - 1)]; };
  const double d = Band(Scale_BaseSize);
  Pic_TenchiFrame(1, P(3).x, P(3).y, P(1).x, P(1).y, 270, d, right ? "右" : "左");
  Pic_TenchiFrame(2, P(12).x, P(12).y, P(11).x, P(11).y, 90, d, right ? "左" : "右");
  if (s.H1 != s.H2) Tenchi_Default(1);
  // A printed sheet keeps the printed item's top/bottom settings; the entry form's are read here.
  if (!Printed()) Tenchi_Read();
  Tenchi_Offset(1, 2, s.H1, s.H2);
}

void S90_Plan(const S& s) {
  const bool right = Muki_LR == "右", left = Muki_LR == "左", printed = Printed();
  const std::array<Figure_Point, 12> p = S90_Points(s, Muki_LR);
  const auto P = [&](int k) { return p[static_cast<std::size_t>(k - 1)]; };
  const double H = s.Length(), B = s.Width(), xa = 0;
  Pic_DimPairFix(Size_Box(Sym::W1), 1, P(1).x, P(1).y, P(3).x, P(3).y, 0, 270, 300, -100);
  // The 90°S管 names have no boxes of their own for end 2 (the spare box serves them): the line is drawn
  // without a pair of boxes, which the spare box cannot make.
  const int16_t end2_box = Size_Box(Sym::W2);
  Pic_DimPairFix(end2_box, end2_box == 99 ? 2 : 1, P(11).x, P(11).y, P(12).x, P(12).y, 1, 90, 300, printed ? 0 : -100);
  Pic_DimPairFix(Size_Box(Sym::L1), 0, P(3).x, P(3).y, P(12).x, 0, 0, 270, 300, -100);
  Pic_DimPairFix(Size_Box(Sym::F1), 0, xa, -20, xa, s.F1, 0, 180, 200, 100);
  Pic_DimPairFix(Size_Box(Sym::W3), 0, xa, s.F1, xa, s.F1 + s.W3, 0, 180, 200, 100);
  Pic_DimPairFix(Size_Box(Sym::F2), 0, xa, s.F1 + s.W3, xa, H + 20, 0, 180, 200, 100);
  if (!printed) {
    Pic_SizeBoxAbs(Size_Box(Sym::R1), 100, 2200);
    Pic_SizeBoxAbs(Size_Box(Sym::R2), 100, 1900);
    Pic_SizeBoxAbs(Size_Box(Sym::R3), 100, 1600);
    Pic_SizeBoxAbs(Size_Box(Sym::R4), 100, 1300);
    if (right || left) Plan_Labels(s, p, right);
  }
  if (printed || !Input_F->Size[Size_Box(Sym::L1)].Text.get().empty())
    Pic_DimTextFix(B, -20, B, H + 20, 0, 200, 200, vb::CStr(H));
  if (!right && !left) return;
  Plan_Outline(s, p, right);
  const Figure_Point end1 = right ? P(3) : P(1), end2 = right ? P(11) : P(12);
  Setuzoku_Call(end1.x, end1.y, 180, s.W1, 1);
  Setuzoku_Call(end2.x, end2.y, 0, s.W2, 2);
  if (!printed) return;
  const double d = Band(Scale_BaseSize);
  if (right) {
    Print_End_Code(1, P(1).x - 1.4 * d, 0, 270, d);
    Print_End_Code(2, P(11).x - d, H, 90, 0.4 * d);
    Print_Text(Print_Tenchi_Texts[0], P(1).x + s.W1 / 2, 0, 90, 0);
  } else {
    Print_End_Code(1, P(1).x + 1.4 * d, 0, 270, d);
    Print_End_Code(2, P(11).x + 1.4 * d, H, 90, 0.4 * d);
    Print_Text(Print_Tenchi_Texts[0], P(1).x - s.W1 / 2 - d / 2, 0, 90, 0);
  }
}

// A quarter ellipse from a to b about the corner c.
void Quarter(Figure_Point a, Figure_Point b, Figure_Point c, double from, int16_t pen) {
  const double dx = std::fabs(b.x - a.x), dy = std::fabs(b.y - a.y);
  const double r = dx > dy ? dx : dy;
  Pic_Circle(c.x, c.y, r, from, from == 270 ? 359 : from + 90, dx == 0 ? 1 : dy / dx, pen);
}

// One side of the side view: the corners q1 (end 1), q3 and q5 (the cross leg) and q7 (end 2), shifted
// by v; pens of the arcs e1-e4 and of the middle segment, 0 where one is not drawn.
struct Side_Pens {
  int16_t e1 = 0, e2 = 0, mid = 0, e3 = 0, e4 = 0;
};
void Side_Line(Figure_Point q1, Figure_Point q3, Figure_Point q5, Figure_Point q7, double v, double H, Side_Pens pens) {
  const double low = v > 0 ? 90 : 0, high = v > 0 ? 270 : 180;
  if (pens.e1) Quarter(q1, q3, {q3.x, 0}, low, pens.e1);
  if (pens.e2) Quarter(q1, q5, {q5.x, 0}, low, pens.e2);
  if (pens.mid) Segment(q3, q5, pens.mid);
  if (pens.e3) Quarter(q5, q7, {q5.x, H}, high, pens.e3);
  if (pens.e4) Quarter(q3, q7, {q3.x, H}, high, pens.e4);
}

// Which arcs each side draws and with which pen, by the way the S offsets and the sign of the shift.
Side_Pens Pens_Of(bool t_side, bool right, double v) {
  const Side_Pens all = {2, 2, 2, 2, 2};
  const Side_Pens near_half = {6, 2, 6, 2, 0};
  const Side_Pens far_half = {2, 0, 6, 6, 2};
  const bool positive = v > 0;
  if (t_side) {
    if (positive) return right ? all : near_half;
    return right ? far_half : all;
  }
  if (positive) return right ? far_half : all;
  return right ? all : near_half;
}

void S90_Side(const S& s) {
  const bool right = Muki_LR == "右", left = Muki_LR == "左";
  const double top = Tenchi_Top[0], bottom = Tenchi_Bottom[0];
  const double k = S90_Side_Factor(s, Scale_BaseSize, top, bottom), H = s.Length();
  const double h1 = k * s.H1, h2 = k * s.H2, t = -k * top, b = -k * bottom, x0 = t < 0 ? std::fabs(t) : 0;
  const Figure_Point q1 = {x0, 0}, q2 = {x0 + h1, 0};
  const Figure_Point q3 = {x0 + t / 2, s.F1}, q4 = {x0 + h1 + b / 2, s.F1};
  const Figure_Point q5 = {q3.x, s.F1 + s.W3}, q6 = {q4.x, s.F1 + s.W3};
  const Figure_Point q7 = {q5.x + t / 2, H}, q8 = {q6.x + b / 2, H};
  const auto Side = [&](bool t_side, Figure_Point a, Figure_Point c3, Figure_Point c5, Figure_Point c7, double v) {
    if (v == 0) {
      Segment(a, c3, 2);
      Segment(c3, c5, 2);
      Segment(c5, c7, 2);
    } else if (right || left) {
      Side_Line(a, c3, c5, c7, v, H, Pens_Of(t_side, right, v));
    }
  };
  Side(true, q1, q3, q5, q7, t);
  Side(false, q2, q4, q6, q8, b);
  if (right || left) {
    Segment(q3, q4, right ? 2 : 6);
    Segment(q5, q6, right ? 6 : 2);
  }
  Segment(q3, q6, 6);
  Segment(q4, q5, 6);
  Setuzoku_Call(q2.x, q2.y, 180, h1, 1);
  Setuzoku_Call(q7.x, q7.y, 0, h2, 2);
}

}  // namespace

S S::From(std::span<const double> args) { return Sizes_From(S90_Order, args); }
std::array<double, 13> S::As_Args() const { return Sizes_As_Args(*this, S90_Order); }

std::array<Figure_Point, 12> S90_Points(const S& s, std::string_view direction) {
  const double B = s.Width(), H = s.Length(), W1 = s.W1, W2 = s.W2, W3 = s.W3, F1 = s.F1;
  std::array<Figure_Point, 12> p = {{{0, 0},
                                     {0, W3 + F1 - s.R2},
                                     {W1, 0},
                                     {W1, F1 - s.R1},
                                     {s.R2, W3 + F1},
                                     {W1 + s.R1, F1},
                                     {B - s.R3 - W2, W3 + F1},
                                     {B - s.R4, F1},
                                     {B - W2, W3 + F1 + s.R3},
                                     {B, F1 + s.R4},
                                     {B - W2, H},
                                     {B, H}}};
  if (direction == "左") {
    for (Figure_Point& q : p) q.x = B - q.x;
  } else if (direction != "右") {
    p = {};
  }
  return p;
}

double S90_Side_Limit(float base) {
  if (base <= 500) return 800;
  if (base <= 1000) return 1400;
  if (base <= 2000) return 1650;
  if (base <= 3000) return 1850;
  return 2000;
}

double S90_Side_Factor(const S& s, float base, double top, double bottom) {
  const double lim = S90_Side_Limit(base);
  const double Q = Max_Of(s.H1, s.H2) + Max_Of(std::fabs(top), std::fabs(bottom));
  return Q > lim ? Round_Up(lim / Q, -5) : 1;
}

double S90_Area(const S& s, double end1_amount) {
  return (s.L1 + s.W1 / 2 - s.W2 / 2 + s.F1 + s.W3 + s.F2 + end1_amount / 2) * (s.W1 + s.H1 + s.W2 + s.H2) / 1e6;
}

namespace {

// The sketch's run of the frame, its figure's or its sizes part's.
Figure_Worked S90_Run(const S& s, Later_Pass pass) {
  const std::array<double, 13> values = s.As_Args();
  Later_Figure f;
  f.figure = "Byouga_S90";
  f.slots = S90_Slots;
  f.values = values;
  f.scale_base = Scale_Base_Of({s.Width(), s.Length()});
  f.sides = {s.W1, s.H1, s.W2, s.H2};
  f.ends = {{s.W1, s.H1}, {s.W2, s.H2}};
  f.frames = [&] { S90_Frames(s); };
  // The area takes end 1's top/bottom amount as the frames have just read it.
  f.draw = [&] {
    S90_Plan(s);
    f.area = S90_Area(s, Tenchi_Values[0]) * Heibei_Keisu[0];
  };
  f.second_view = [&] { S90_Side(s); };
  return pass(f);
}

}  // namespace

Figure_Worked Byouga_S90(const S& s) { return S90_Run(s, Later_Figure_Run); }
Figure_Worked S90_Figure_Sizes(const S& s) { return S90_Run(s, Later_Figure_Sizes); }

void Register_S90_Sketch() {
  for (Routed_Shape shape : {Routed_Shape("S90"), Routed_Shape("90°S管_R"), Routed_Shape("90°S管_内角"),
                             Routed_Shape("90°S管_両角")}) {
    Register_Figure(shape, S90_Slots, [](Figure_Args a) { return Byouga_S90(S90_Sizes::From(a)); });
    Register_Figure_Sizes(shape, [](Figure_Args a) { return S90_Figure_Sizes(S90_Sizes::From(a)); });
  }
}

}  // namespace mrx6
