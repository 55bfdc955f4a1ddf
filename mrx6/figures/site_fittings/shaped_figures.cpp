// The deformed short duct and the U- and L-shaped deformed boxes: points, drawing and areas.
#include "mrx6/figures/site_fittings/shaped_figures.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <string>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/figure_sizes.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/later_frame/later_frame.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

using D = HenkeiTankan_Sizes;
using UB = HBoxU_Sizes;
using LB = HBoxL_Sizes;
// The position of each member here is its position in the figure's argument list. From and As_Args
// both go through this table, and the slot list below and the one given at registration must
// follow the same order, or a value would land in another size's box.
constexpr Size_Order<D, 11> Henkei_Order = {&D::W1, &D::H1, &D::L1, &D::F1, &D::C1, &D::C2,
                                            &D::C3, &D::C4, &D::W2, &D::R1, &D::R2};
constexpr std::array<int16_t, 11> Henkei_Slots = {Sym::W1, Sym::H1, Sym::L1, Sym::F1, Sym::C1, Sym::C2,
                                                  Sym::C3, Sym::C4, Sym::W2, Sym::R1, Sym::R2};
constexpr Size_Order<UB, 12> U_Order = {&UB::W1, &UB::H1, &UB::F1, &UB::F2, &UB::F3, &UB::F4,
                                        &UB::C1, &UB::C2, &UB::C3, &UB::L1, &UB::R1, &UB::R2};
constexpr std::array<int16_t, 12> U_Slots = {Sym::W1, Sym::H1, Sym::F1, Sym::F2, Sym::F3, Sym::F4,
                                             Sym::C1, Sym::C2, Sym::C3, Sym::L1, Sym::R1, Sym::R2};
constexpr Size_Order<LB, 9> L_Order = {&LB::W1, &LB::H1, &LB::F1, &LB::F2, &LB::C1, &LB::C2, &LB::L1, &LB::R1, &LB::R2};
constexpr std::array<int16_t, 9> L_Slots = {Sym::W1, Sym::H1, Sym::F1, Sym::F2, Sym::C1, Sym::C2, Sym::L1, Sym::R1, Sym::R2};

bool Shaped_Printed() { return Print_Mode == vb::Text_True; }
bool Box_Filled(int symbol) { return Size_Box_Filled(symbol); }
void Shaped_Segment(Figure_Point a, Figure_Point b, int16_t pen) { Pic_Line(a.x, a.y, b.x, b.y, pen); }
// The 0 after the box is the argument that the W1 lines at a connection end pass as 1, so those
// call Pic_DimPairFix directly instead of going through here.
void Dim(int symbol, double x1, double y1, double x2, double y2, double angle, double offset, double box) {
  Pic_DimPairFix(Size_Box(symbol), 0, x1, y1, x2, y2, 0, angle, offset, box);
}
void Dim_Text(double x1, double y1, double x2, double y2, double angle, double offset, double distance, double value) {
  Pic_DimTextFix(x1, y1, x2, y2, angle, offset, distance, vb::CStr(value));
}
// A corner rounded off the square: what a radius takes from the plan.
double Corner_Off(double R) { return R > 0 ? R * R - std::numbers::pi * R * R / 4 : 0; }
std::string Radius_Text(double R) { return vb::CStr(R) + "R"; }

// ---- 変形短管 ---------------------------------------------------------------------------------------

void Henkei_Dimensions(const D& s, const std::array<Figure_Point, 12>& p) {
  // P counts from 1, so P(1) is p[0]. The U and L sketches below use a P that counts from 0.
  const auto P = [&](int k) { return p[static_cast<std::size_t>(k - 1)]; };
  const double x6 = P(6).x, y7 = P(7).y, y8 = P(8).y, C1 = s.C1, C12 = s.C1 + s.C2, L1 = s.L1;
  // Where C1 or C4 is zero the neighbouring line takes over the 20 overshoot at that end: with C1
  // = 0 the C2 line starts at -20, with C4 = 0 the C3 line runs on to y8 + 20.
  const double c2_from = C1 <= 0 ? C1 - 20 : C1, c3_to = s.C4 <= 0 ? y8 + 20 : y8;
  // The sheet leaves out zero lengths and writes most sizes as text. It returns before the entry
  // form's size boxes are placed.
  if (Shaped_Printed()) {
    Pic_DimPairFix(Size_Box(Sym::W1), 1, P(1).x, P(1).y, P(3).x, P(3).y, 0, 270, 400, -100);
    Dim_Text(0, -20, 0, L1 + 20, 180, 250, 300, L1);
    Dim_Text(P(3).x, P(3).y, x6, 0, 270, 400, 250, s.F1);
    if (C1 > 0) Dim_Text(x6, -20, x6, C1, 0, 200, 200, C1);
    if (s.C2 > 0) Dim_Text(x6, c2_from, x6, C12, 0, 200, 200, s.C2);
    Dim_Text(x6, C12, x6, C12 + s.W2, 0, 200, 200, s.W2);
    if (s.C3 > 0) Dim_Text(x6, y7, x6, c3_to, 0, 200, 200, s.C3);
    if (s.C4 > 0) Dim_Text(x6, y8, x6, L1 + 20, 0, 200, 200, s.C4);
    return;
  }
  Pic_DimPairFix(Size_Box(Sym::W1), 1, P(1).x, P(1).y, P(3).x, P(3).y, 0, 270, 600, -150);
  Dim(Sym::F1, P(3).x, P(3).y, x6, P(3).y, 270, 600, 300);
  // On the form the call is made even for a zero C1, with both ends at -20, because the box has to
  // stay reachable for typing. C4 does the same at L1 + 20.
  Dim(Sym::C1, x6, -20, x6, C1 != 0 ? C1 : -20, 0, 1100, 100);
  Dim(Sym::C2, x6, c2_from, x6, C12, 0, 1100, -1000);
  Dim(Sym::W2, x6, C12, x6, C12 + s.W2, 0, 1100, 100);
  Dim(Sym::C3, x6, y7, x6, c3_to, 0, 1100, -1000);
  Dim(Sym::C4, x6, s.C4 != 0 ? y8 : L1 + 20, x6, L1 + 20, 0, 1100, 100);
  if (Box_Filled(Sym::C4)) Dim_Text(0, -20, 0, L1 + 20, 180, 300, 260, L1);
  // A fillet only exists at a square step, so R1 is offered only while C2 is zero, the same
  // condition under which HenkeiTankan_Points sets the fillet points. R2 goes with C3 in the same
  // way.
  if (s.C2 == 0) {
    Pic_TextCenter(x6 - 50, P(6).y - 50, "R1");
    Pic_TextAbs(400, 2300, "R1");
    Pic_SizeBoxAbs(Size_Box(Sym::R1), 100, 2100);
  }
  if (s.C3 == 0) {
    Pic_TextCenter(P(7).x - 50, y7 + 100, "R2");
    Pic_TextAbs(400, 1800, "R2");
    Pic_SizeBoxAbs(Size_Box(Sym::R2), 100, 1600);
  }
}

void Henkei_Draw(const D& s) {
  const std::array<Figure_Point, 12> p = HenkeiTankan_Points(s);
  const auto P = [&](int k) { return p[static_cast<std::size_t>(k - 1)]; };
  Henkei_Dimensions(s, p);
  Shaped_Segment(P(1), P(2), 2);
  if (s.R1 > 0) {
    Shaped_Segment(P(3), P(9), 2);
    // The centre lies R1 straight below the arc's end on the step. With W1 = 500, F1 = 200, C1 =
    // 300, C2 = 0 and R1 = 100, P(9) is (500, 200), P(10) is (600, 300) and the centre is (600,
    // 200), so 90 to 180 degrees joins the two.
    Pic_Circle(P(10).x, P(10).y - s.R1, s.R1, 90, 180, 1, 2);
    Shaped_Segment(P(10), P(6), 2);
  } else {
    Shaped_Segment(P(3), P(5), 2);
    Shaped_Segment(P(5), P(6), 2);
  }
  Shaped_Segment(P(6), P(7), 2);
  if (s.R2 > 0) {
    Shaped_Segment(P(7), P(12), 2);
    // The mirror of the lower fillet: the centre is R2 to the right of P(11), and the arc runs
    // from there at 180 degrees down to P(12) at 270.
    Pic_Circle(P(11).x + s.R2, P(11).y, s.R2, 180, 270, 1, 2);
    Shaped_Segment(P(11), P(4), 2);
  } else {
    Shaped_Segment(P(7), P(8), 2);
    Shaped_Segment(P(8), P(4), 2);
  }
  Setuzoku_Call(P(3).x, P(3).y, 180, s.W1, 1);
  Setuzoku_Call(P(2).x, P(2).y, 0, s.W1, 2);
  if (Shaped_Printed()) {
    Print_End_Code(1, -160, 0, 270, 70);
    Print_End_Code(2, -160, s.L1, 90, 50);
  }
}

// The H-view: the duct from its flat side, the bulge's fold lines across it, no wider than 1200.
void Henkei_H_View(const D& s) {
  // The cap changes the drawing alone: an H1 of 1500 is drawn 1200 wide, while HenkeiTankan_Area
  // still counts 1500.
  const double Hs = s.H1 > 1200 ? 1200 : s.H1, L1 = s.L1;
  const double y5 = s.C1, y6 = y5 + s.C2, y7 = y6 + s.W2, y8 = y7 + s.C3;
  Pic_Line(0, 0, 0, L1, 2);
  Pic_Line(Hs, 0, Hs, L1, 2);
  Pic_Line(0, y6, Hs, y6, 2);
  Pic_Line(0, y7, Hs, y7, 2);
  // A transition of zero length has no fold of its own, since y5 and y6 would then be the same
  // line. The same holds for y7 and y8.
  if (s.C2 > 0) Pic_Line(0, y5, Hs, y5, 1);
  if (s.C3 > 0) Pic_Line(0, y8, Hs, y8, 1);
  Setuzoku_Call(Hs, 0, 180, Hs, 1);
  Setuzoku_Call(0, L1, 0, Hs, 2);
  Pic_SetuNum(1, Hs, 0, 270, 100);
  Pic_SetuNum(2, Hs, L1, 90, 100);
}

// ---- 変形ﾎﾞｯｸｽ_U and 変形ﾎﾞｯｸｽ_L -------------------------------------------------------------------

void U_Draw(const UB& s) {
  const std::array<Figure_Point, 12> p = HBoxU_Points(s);
  const auto P = [&](int k) { return p[static_cast<std::size_t>(k)]; };
  // The row of C dimensions must clear the higher of the two arms: with W1 = 600, F4 = 200 and F2
  // = 300 it starts from 600, not from 500.
  const double m = Max_Of(s.W1, s.F4 + s.F2), L1 = s.L1, C1 = s.C1, C12 = s.C1 + s.C2;
  const bool printed = Shaped_Printed();
  Pic_DimPairFix(Size_Box(Sym::W1), 1, P(0).x, P(0).y, P(2).x, P(2).y, 0, 180, printed ? 300 : 1150, 100);
  if (printed) {
    Dim(Sym::F1, P(3).x, P(3).y, P(4).x, P(4).y, 180, 0, 50);
  } else {
    // The form measures F1 at the left edge, from W1 down to F4. This matches the notch floor in
    // HBoxU_Points only when W1 - F1 equals F4.
    Dim(Sym::F1, 0, s.W1, 0, s.F4, 180, 200, 50);
  }
  Dim(Sym::C1, 0, m, C1, m, 90, 500, -50);
  Dim(Sym::C2, C1, m, C12, m, 90, 500, 300);
  Dim(Sym::C3, C12, m, L1, m, 90, 500, -50);
  if (printed) {
    Dim(Sym::F2, P(6).x, P(6).y, P(5).x, P(5).y, 0, 0, 80);
    Dim_Text(C1, s.F4, C1, 0, 180, 0, 200, s.F4);
    Dim_Text(P(0).x, P(0).y, P(9).x, P(9).y, 270, 500, 200, L1);
    if (s.R1 > 0) Pic_TextCenter(0, -30, Radius_Text(s.R1));
    if (s.R2 > 0) Pic_TextCenter(L1, -30, Radius_Text(s.R2));
  } else {
    Dim(Sym::F2, L1, s.F4 + s.F2, L1, s.F4, 0, 200, 50);
    // The written sizes wait for a typed one: F4 appears once F1's box is filled, and the overall
    // length once C3's, the last of the three lengths along the top, is filled.
    if (Box_Filled(Sym::F1)) Dim_Text(0, s.F4, 0, 0, 180, 200, 200, s.F4);
    if (Box_Filled(Sym::C3)) Dim_Text(P(0).x, P(0).y, P(9).x, P(9).y, 270, 500, 200, L1);
    Pic_SizeBoxAbs(Size_Box(Sym::R1), 100, 1600);
    Pic_SizeBoxAbs(Size_Box(Sym::R2), 100, 1300);
    // With a radius the label sits just below the corner's x. Without one it also moves 30
    // sideways, clear of the square corner.
    if (s.R1 > 0) {
      Pic_TextCenter(0, -30, "R1");
    } else {
      Pic_TextCenter(-30, -30, "R1");
    }
    if (s.R2 > 0) {
      Pic_TextCenter(L1, -30, "R2");
    } else {
      Pic_TextCenter(L1 + 30, -30, "R2");
    }
  }
  // With a radius the left wall starts R1 above the corner and the arc brings it down to (R1, 0),
  // where the bottom edge ends. Without one the wall starts in the corner itself.
  if (s.R1 > 0) {
    Shaped_Segment(P(1), P(2), 2);
    Pic_Circle(s.R1, s.R1, s.R1, 180, 270, 1, 2);
  } else {
    Shaped_Segment(P(0), P(2), 2);
  }
  // These five segments run along the left arm's top, down into the notch, across its floor, up
  // again and along the right arm's top. No radius touches them.
  for (int k = 2; k < 7; ++k) Shaped_Segment(P(k), P(k + 1), 2);
  if (s.R2 > 0) {
    Shaped_Segment(P(7), P(8), 2);
    Pic_Circle(L1 - s.R2, s.R2, s.R2, 270, 359, 1, 2);
  } else {
    Shaped_Segment(P(7), P(9), 2);
  }
  Shaped_Segment(P(11), P(10), 2);
}

void U_Side(const UB& s) {
  // In this function D is the drawn depth, a number that hides the type alias D. It can differ
  // from H1, which is why the text at the end writes H1 itself.
  const double D = HBox_Side_Depth(s.H1, s.L1), y1 = s.F4, y2 = s.F4 + s.F2, W1 = s.W1;
  Pic_Line(0, 0, 0, y2, 2);
  Pic_Line(0, y2, 0, W1, 2);
  Pic_Line(D, 0, D, y2, 2);
  Pic_Line(D, y2, D, W1, 2);
  Pic_Line(0, 0, D, 0, 2);
  Pic_Line(0, y2, D, y2, 2);
  // The left part's top edge: seen when it stands above the right part, hidden behind it when lower.
  if (W1 > s.F3) Pic_Line(0, W1, D, W1, 2);
  if (W1 < s.F3) Pic_Line(0, W1, D, W1, 6);
  // The notch floor lies behind the right arm in this view, so it takes the same pen as the hidden
  // top edge. The two diagonals cross the rectangle beneath it.
  Pic_Line(0, y1, D, y1, 6);
  Pic_Line(0, y1, D, 0, 6);
  Pic_Line(0, 0, D, y1, 6);
  if (Box_Filled(Sym::H1)) Dim_Text(0, 0, D, 0, 270, 300, 180, s.H1);
}

void L_Draw(const LB& s) {
  const std::array<Figure_Point, 10> p = HBoxL_Points(s);
  const auto P = [&](int k) { return p[static_cast<std::size_t>(k)]; };
  // The step's height is W1 - F1. It equals F2 when the sizes agree, and then the outline comes
  // down to y = 0 at P(8).
  const double W1 = s.W1, C1 = s.C1, C12 = s.C1 + s.C2, step = s.W1 - s.F1;
  Pic_DimPairFix(Size_Box(Sym::W1), 1, P(0).x, P(0).y, P(2).x, P(2).y, 0, 180, 300, 100);
  Dim(Sym::C1, P(2).x, P(2).y, P(3).x, P(3).y, 90, 500, -50);
  Dim(Sym::C2, P(3).x, P(3).y, C12, W1, 90, 500, 300);
  Dim(Sym::F1, C12, W1, P(7).x, P(7).y, 0, 300, 50);
  Dim(Sym::F2, P(7).x, P(7).y, P(8).x, P(8).y, 0, 300, 50);
  // The length is written once the entry form has its last length, on the sheet as on the form.
  if (Box_Filled(Sym::C2)) Dim_Text(P(0).x, P(0).y, P(8).x, P(8).y, 270, 500, 200, s.L1);
  if (Shaped_Printed()) {
    if (s.R1 > 0) Pic_TextCenter(C1 + s.R1 - 30, step + s.R1 - 30, Radius_Text(s.R1));
    if (s.R2 > 0) Pic_TextCenter(P(0).x, P(0).y, Radius_Text(s.R2));
  } else {
    Pic_SizeBoxAbs(Size_Box(Sym::R1), 100, 1600);
    Pic_SizeBoxAbs(Size_Box(Sym::R2), 100, 1300);
    if (s.R1 > 0) {
      Pic_TextCenter(C1 + s.R1 - 30, step + s.R1 - 30, "R1");
    } else {
      Pic_TextCenter(C1 + 50, step + 50, "R1");
    }
    if (s.R2 > 0) {
      Pic_TextCenter(P(0).x, P(0).y, "R2");
    } else {
      Pic_TextCenter(-50, -50, "R2");
    }
  }
  if (s.R2 > 0) {
    Shaped_Segment(P(1), P(2), 2);
    Pic_Circle(s.R2, s.R2, s.R2, 180, 270, 1, 2);
  } else {
    Shaped_Segment(P(0), P(2), 2);
  }
  Shaped_Segment(P(2), P(3), 2);
  // R1 is the inside fillet at the step here and R2 the outer corner at the origin, whereas in the
  // U box R1 is the corner at the origin. With W1 = 600, F1 = 350, C1 = 300 and R1 = 50, P(4) is
  // (300, 300), the centre (350, 300) and P(6) (350, 250).
  if (s.R1 > 0) {
    Shaped_Segment(P(3), P(4), 2);
    Pic_Circle(C1 + s.R1, step + s.R1, s.R1, 180, 270, 1, 2);
    Shaped_Segment(P(6), P(7), 2);
  } else {
    Shaped_Segment(P(3), P(5), 2);
    Shaped_Segment(P(5), P(7), 2);
  }
  Shaped_Segment(P(7), P(8), 2);
  Shaped_Segment(P(8), P(9), 2);
}

void L_Side(const LB& s) {
  const double D = HBox_Side_Depth(s.H1, s.L1), y1 = s.F2, y2 = s.F2 + s.F1;
  Pic_Line(0, 0, 0, y2, 2);
  Pic_Line(D, y2, D, 0, 2);
  Pic_Line(0, 0, D, 0, 2);
  Pic_Line(0, y2, D, y2, 2);
  Pic_Line(0, y1, D, y1, 2);
  if (Box_Filled(Sym::H1)) Dim_Text(0, 0, D, 0, 270, 300, 180, s.H1);
}

}  // namespace

D D::From(std::span<const double> args) { return Sizes_From(Henkei_Order, args); }
std::array<double, 11> D::As_Args() const { return Sizes_As_Args(*this, Henkei_Order); }
UB UB::From(std::span<const double> args) { return Sizes_From(U_Order, args); }
std::array<double, 12> UB::As_Args() const { return Sizes_As_Args(*this, U_Order); }
LB LB::From(std::span<const double> args) { return Sizes_From(L_Order, args); }
std::array<double, 9> LB::As_Args() const { return Sizes_As_Args(*this, L_Order); }

// The straight lengths left beside each fillet: e along the duct wall, f along the step. With C1 =
// 300, F1 = 200 and R1 = 100, e1 is 200 and f1 is 100. A radius that reaches or exceeds the length
// leaves that run at its initial value, so a run is never set negative.
HenkeiTankan_Fillets HenkeiTankan_Fillet_Runs(const D& s) {
  HenkeiTankan_Fillets f;
  const bool step1 = s.C2 == 0 && s.R1 > 0, step2 = s.C3 == 0 && s.R2 > 0;
  if (step1 && s.R1 < s.C1) f.e1 = s.C1 - s.R1;
  if (step1 && s.R1 < s.F1) f.f1 = s.F1 - s.R1;
  if (step2 && s.R2 < s.C4) f.e2 = s.C4 - s.R2;
  if (step2 && s.R2 < s.F1) f.f2 = s.F1 - s.R2;
  return f;
}

// Points 1 to 8 are set for any input, 9 to 12 only where a fillet exists. With W1 = 500, F1 =
// 200, C1 = 200, C2 = 100, W2 = 400 and C3 = 100, points 5 to 8 are (500, 200), (700, 300), (700,
// 700) and (500, 800).
std::array<Figure_Point, 12> HenkeiTankan_Points(const D& s) {
  const HenkeiTankan_Fillets f = HenkeiTankan_Fillet_Runs(s);
  const double W1 = s.W1, L1 = s.L1, x6 = s.W1 + s.F1, y6 = s.C1 + s.C2, y7 = y6 + s.W2;
  std::array<Figure_Point, 12> p = {{{0, 0}, {0, L1}, {W1, 0}, {W1, L1}, {W1, s.C1}, {x6, y6}, {x6, y7}, {W1, y7 + s.C3}}};
  if (s.C2 == 0 && s.R1 > 0) {
    p[8] = {W1, f.e1};
    p[9] = {x6 - f.f1, y6};
  }
  if (s.C3 == 0 && s.R2 > 0) {
    // This point is measured back from L1 while y7 is built up from end 1, so the two meet in one
    // fillet only if C1, C2, W2, C3 and C4 add up to L1.
    p[10] = {W1, L1 - f.e2};
    p[11] = {x6 - f.f2, y7};
  }
  return p;
}

// The bulge region of the front and back faces is the band F1 wide over the outer face and half of each
// slanted transition, with the corner a fillet leaves filled in at a square step. With the straights at
// 0 it is the developed bulge plate's area.
HenkeiTankan_Faces HenkeiTankan_Area(const D& s) {
  const HenkeiTankan_Fillets f = HenkeiTankan_Fillet_Runs(s);
  HenkeiTankan_Faces a;
  a.A1 = 2 * s.W1 * s.L1 / 1e6;
  a.A2 = s.H1 * s.L1 / 1e6;
  // Each face of the bulge is a trapezoid: with F1 = 200, W2 = 400 and C2 = C3 = 100 it is 200 x
  // 500 = 100000 square millimetres, and A3 counts it twice as 0.2 square metres.
  double bulge = s.F1 * (s.W2 + s.C2 / 2 + s.C3 / 2);
  if (s.C2 == 0) bulge += Corner_Off(s.R1);
  if (s.C3 == 0) bulge += Corner_Off(s.R2);
  a.A3 = 2 * bulge / 1e6;
  a.A4 = s.W2 * s.H1 / 1e6;
  // M and N are the developed lengths of the side plate from each duct end to the bulge's outer
  // face. Without a radius, C1 = 300, C2 = 150 and F1 = 200 give 300 + 250 = 550; with C2 = 0 and
  // R1 = 100 the quarter arc of about 157 plus 200 and 100 gives about 457.
  const double M = s.R1 > 0 ? Arc_Len(s.R1, 90) + f.e1 + f.f1 : s.C1 + (s.C2 > 0 ? std::hypot(s.C2, s.F1) : s.F1);
  const double N = s.R2 > 0 ? Arc_Len(s.R2, 90) + f.e2 + f.f2 : s.C4 + (s.C3 > 0 ? std::hypot(s.C3, s.F1) : s.F1);
  a.A5 = M * s.H1 / 1e6;
  a.A6 = N * s.H1 / 1e6;
  return a;
}

// The outline is walked from the left arm's top, each step adding to the point before it, so the
// steps must stay in order. It closes only if C1 + C2 + C3 = L1 and W1 - F1 + F2 = F3, which is
// not checked here. With W1 = 600, F1 = 400, F2 = 300 and F3 = 500 the heights run 600, 200, 500,
// 0.
std::array<Figure_Point, 12> HBoxU_Points(const UB& s) {
  std::array<Figure_Point, 12> p{};
  const auto Step = [&](int k, double dx, double dy) {
    p[static_cast<std::size_t>(k)] = {p[static_cast<std::size_t>(k - 1)].x + dx, p[static_cast<std::size_t>(k - 1)].y + dy};
  };
  p[0] = {0, 0};
  p[1] = {0, s.R1};
  p[2] = {0, s.W1};
  Step(3, s.C1, 0);
  Step(4, 0, -s.F1);
  Step(5, s.C2, 0);
  Step(6, 0, s.F2);
  Step(7, s.C3, 0);
  // Points 8, 9 and 10 are the start of the rounding, the square corner and the end of the
  // rounding. With R2 = 0 all of them fall on the corner.
  Step(8, 0, -(s.F3 - s.R2));
  Step(9, 0, -s.R2);
  Step(10, -s.R2, 0);
  Step(11, -(s.L1 - s.R1 - s.R2), 0);
  return p;
}

// The same kind of walk as for the U box. It closes when C1 + C2 = L1 and F1 + F2 = W1.
std::array<Figure_Point, 10> HBoxL_Points(const LB& s) {
  std::array<Figure_Point, 10> p{};
  const auto Step = [&](int k, double dx, double dy) {
    p[static_cast<std::size_t>(k)] = {p[static_cast<std::size_t>(k - 1)].x + dx, p[static_cast<std::size_t>(k - 1)].y + dy};
  };
  p[0] = {0, 0};
  p[1] = {0, s.R2};
  p[2] = {0, s.W1};
  Step(3, s.C1, 0);
  Step(4, 0, -(s.F1 - s.R1));
  Step(5, 0, -s.R1);
  Step(6, s.R1, 0);
  Step(7, s.C2 - s.R1, 0);
  Step(8, 0, -s.F2);
  Step(9, -(s.L1 - s.R2), 0);
  return p;
}

HBox_Faces HBoxU_Area(const UB& s) {
  HBox_Faces a;
  // The plan is cut into three upright strips, less the rounded corners. C1 = 300, C2 = 400 and C3
  // = 300 with heights 600, 200 and 500 give 180000 + 80000 + 150000 = 410000. S is the length
  // around the same outline, each arc replacing the two straight pieces it cuts off.
  a.A = s.C1 * s.W1 + s.C2 * s.F4 + s.C3 * s.F3 - Corner_Off(s.R1) - Corner_Off(s.R2);
  a.S = (s.W1 - s.R1) + Arc_Len(s.R1, 90) + (s.F3 - s.R2) + Arc_Len(s.R2, 90) + (s.L1 - s.R1 - s.R2) + s.C1 + s.C2 +
        s.C3 + s.F1 + s.F2;
  return a;
}

// The inside fillet at the step adds the corner the outer radius takes away.
HBox_Faces HBoxL_Area(const LB& s) {
  HBox_Faces a;
  a.A = s.C1 * s.W1 + s.C2 * s.F2 + Corner_Off(s.R1) - Corner_Off(s.R2);
  a.S = (s.W1 - s.R2) + Arc_Len(s.R2, 90) + (s.F1 - s.R1) + Arc_Len(s.R1, 90) + (s.C2 - s.R1) + s.C1 + s.F2 +
        (s.L1 - s.R2);
  return a;
}

// Only short boxes are drawn to their real depth. Beyond an L1 of 800 the depth depends on L1
// alone: H1 = 300 with L1 = 1000 is drawn 800 deep.
double HBox_Side_Depth(double H1, double L1) {
  if (L1 <= 800) return H1;
  return L1 <= 1200 ? 800 : 1000;
}

namespace {

// Each sketch's run of the frame, its figure's or its sizes part's.
Figure_Worked Henkei_Run(const D& s, Later_Pass pass) {
  const std::array<double, 11> values = s.As_Args();
  Later_Figure f;
  f.figure = "Byouga_HenkeiTankan";
  f.slots = Henkei_Slots;
  f.values = values;
  f.scale_base = Scale_Base_Of({s.W1 + s.F1, s.L1});
  f.sides = {s.W1, s.H1};
  // Both ends have the duct's own size, as the bulge stands on one side between them. The U and L
  // boxes set no ends.
  f.ends = {{s.W1, s.H1}, {s.W1, s.H1}};
  // The lambdas hold s by reference, so they may run only while this call lasts, inside pass(f).
  f.draw = [&] { Henkei_Draw(s); };
  f.second_view = [&] { Henkei_H_View(s); };
  // The area depends on the sizes alone, so it is ready before either pass starts. The S90 sketch
  // differs: it sets its area while drawing.
  f.area = HenkeiTankan_Area(s).Total();
  return pass(f);
}

Figure_Worked HBoxU_Run(const UB& s, Later_Pass pass) {
  const std::array<double, 12> values = s.As_Args();
  Later_Figure f;
  f.figure = "Byouga_HBox_U";
  f.slots = U_Slots;
  f.values = values;
  f.scale_base = Scale_Base_Of({s.W1, s.L1});
  f.sides = {s.W1, s.H1};
  f.draw = [&] { U_Draw(s); };
  f.second_view = [&] { U_Side(s); };
  f.area = HBoxU_Area(s).Total(s.H1);
  return pass(f);
}

Figure_Worked HBoxL_Run(const LB& s, Later_Pass pass) {
  const std::array<double, 9> values = s.As_Args();
  Later_Figure f;
  f.figure = "Byouga_HBox_L";
  f.slots = L_Slots;
  f.values = values;
  f.scale_base = Scale_Base_Of({s.W1, s.L1});
  f.sides = {s.W1, s.H1};
  f.draw = [&] { L_Draw(s); };
  f.second_view = [&] { L_Side(s); };
  f.area = HBoxL_Area(s).Total(s.H1);
  return pass(f);
}

}  // namespace

// Both entry points build the same frame and differ only in the pass they hand over, so a change
// in the run function reaches the drawing and the sizes part alike.
Figure_Worked Byouga_HenkeiTankan(const D& s) { return Henkei_Run(s, Later_Figure_Run); }
Figure_Worked HenkeiTankan_Figure_Sizes(const D& s) { return Henkei_Run(s, Later_Figure_Sizes); }
Figure_Worked Byouga_HBox_U(const UB& s) { return HBoxU_Run(s, Later_Figure_Run); }
Figure_Worked HBoxU_Figure_Sizes(const UB& s) { return HBoxU_Run(s, Later_Figure_Sizes); }
Figure_Worked Byouga_HBox_L(const LB& s) { return HBoxL_Run(s, Later_Figure_Run); }
Figure_Worked HBoxL_Figure_Sizes(const LB& s) { return HBoxL_Run(s, Later_Figure_Sizes); }

// The slots are written out again here and must keep the order of Henkei_Order, because From reads
// the arguments by position.
void Register_Shaped_Site_Sketches() {
  Register_Figure("変形短管", {Sym::W1, Sym::H1, Sym::L1, Sym::F1, Sym::C1, Sym::C2, Sym::C3, Sym::C4, Sym::W2, Sym::R1, Sym::R2}, [](Figure_Args a) { return Byouga_HenkeiTankan(HenkeiTankan_Sizes::From(a)); });
  Register_Figure_Sizes("変形短管", [](Figure_Args a) { return HenkeiTankan_Figure_Sizes(HenkeiTankan_Sizes::From(a)); });
}

// Each box is registered twice under the same name, once for the drawing and once for its sizes.
// The L box has no F3, F4 or C3, so its arguments cannot be read with the U box's order.
void Register_U_L_Box_Sketches() {
  Register_Figure("変形ﾎﾞｯｸｽ_U", {Sym::W1, Sym::H1, Sym::F1, Sym::F2, Sym::F3, Sym::F4, Sym::C1, Sym::C2, Sym::C3, Sym::L1, Sym::R1, Sym::R2}, [](Figure_Args a) { return Byouga_HBox_U(HBoxU_Sizes::From(a)); });
  Register_Figure_Sizes("変形ﾎﾞｯｸｽ_U", [](Figure_Args a) { return HBoxU_Figure_Sizes(HBoxU_Sizes::From(a)); });
  Register_Figure("変形ﾎﾞｯｸｽ_L", {Sym::W1, Sym::H1, Sym::F1, Sym::F2, Sym::C1, Sym::C2, Sym::L1, Sym::R1, Sym::R2}, [](Figure_Args a) { return Byouga_HBox_L(HBoxL_Sizes::From(a)); });
  Register_Figure_Sizes("変形ﾎﾞｯｸｽ_L", [](Figure_Args a) { return HBoxL_Figure_Sizes(HBoxL_Sizes::From(a)); });
}

}  // namespace mrx6
