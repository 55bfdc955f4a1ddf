// The Y pipe in plan: the trunk end at the bottom, the two branch ends at the top, the outline walked
// from the trunk's left corner up the left wall, round the crotch and down the right wall.
#include <array>
#include <cstdint>
#include <string>

#include "mrx6/common/figure_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/figure_sizes.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/later_frame/later_frame.h"
#include "mrx6/figures/site_fittings/site_figures.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

using Y = YKan_Sizes;
// From and As_Args both go through this order, and YKan_Slots and the registered slot list repeat
// it. A size moved in one has to move in all, or values are stored under another size's symbol.
constexpr Size_Order<Y, 19> YKan_Order = {&Y::W1, &Y::H1, &Y::W2, &Y::H2, &Y::W3, &Y::H3, &Y::F1,
                                         &Y::F2, &Y::C1, &Y::C2, &Y::C3, &Y::C4, &Y::L1, &Y::L2,
                                         &Y::L3, &Y::R1, &Y::R2, &Y::R3, &Y::R4};
constexpr std::array<int16_t, 19> YKan_Slots = {Sym::W1, Sym::H1, Sym::W2, Sym::H2, Sym::W3, Sym::H3, Sym::F1,
                                               Sym::F2, Sym::C1, Sym::C2, Sym::C3, Sym::C4, Sym::L1, Sym::L2,
                                               Sym::L3, Sym::R1, Sym::R2, Sym::R3, Sym::R4};

bool YKan_Printed() { return Print_Mode == vb::Text_True; }
bool YKan_Box_Filled(int symbol) { return Size_Box_Filled(symbol); }

// Where the lengths C1-C4 stand: by the shoulders, on the left or the right wall, or not at all.
enum class Shoulders { Right_Only, None, Left, Undrawn };
// A left shoulder decides the case even when there is a right one too: F1 = 100, F2 = 100 gives
// Left, F1 = 0, F2 = 100 gives Right_Only. Undrawn is left for a negative F1, or a zero F1 with a
// negative F2.
Shoulders Shoulders_Of(const Y& s) {
  if (s.F1 == 0 && s.F2 > 0) return Shoulders::Right_Only;
  if (s.F1 == 0 && s.F2 == 0) return Shoulders::None;
  if (s.F1 > 0) return Shoulders::Left;
  return Shoulders::Undrawn;
}

void YKan_Dimensions(const Y& s, const std::array<Figure_Point, 20>& P) {
  const bool printed = YKan_Printed();
  const double xR = s.W2 + s.L1 + s.W3;
  // The widths stand above the higher branch, so that W2, L1 and W3 share one line when the
  // branches differ: ends at 600 and 700 put all three at 700.
  const double top = P[5].y > P[14].y ? P[5].y : P[14].y;
  const double o = printed ? 300 : 450;
  Pic_DimPairFix(Size_Box(Sym::W1), 1, P[0].x, P[0].y, P[19].x, P[19].y, 0, 270, o, printed ? -100 : -150);
  Pic_DimPairFix(Size_Box(Sym::F1), 0, P[0].x, P[0].y, 0, 0, 0, 270, o, printed ? 200 : 300);
  Pic_DimPairFix(Size_Box(Sym::F2), 0, P[19].x, P[19].y, xR, 0, 0, 270, o, printed ? 200 : 300);
  Pic_DimPairFix(Size_Box(Sym::W2), 0, 0, top, s.W2, top, 0, 90, o, -100);
  Pic_DimPairFix(Size_Box(Sym::W3), 0, s.W2 + s.L1, top, xR, top, 0, 90, o, -100);
  Pic_DimPairFix(Size_Box(Sym::L1), 0, s.W2, top, s.W2 + s.L1, top, 0, 90, o, printed ? 180 : 350);

  const Shoulders case_ = Shoulders_Of(s);
  // The widths are already placed here; only the lengths and the branch heights are left out.
  if (case_ == Shoulders::Undrawn) return;
  const double C12 = s.C1 + s.C2, top3 = P[5].y + 20, top4 = P[14].y + 20;
  const bool near = printed && case_ == Shoulders::Left;
  const double oc = near ? 250 : 400, c4_box = near ? 150 : 100;
  if (case_ == Shoulders::Right_Only) {
    Pic_DimPairFix(Size_Box(Sym::C1), 0, xR, -20, xR, s.C1, 0, 0, oc, 100);
    Pic_DimPairFix(Size_Box(Sym::C2), 0, xR, s.C1, xR, C12, 0, 0, oc, 100);
  } else {
    Pic_DimPairFix(Size_Box(Sym::C1), 0, 0, -20, 0, s.C1, 0, 180, oc, 100);
    if (case_ == Shoulders::Left) Pic_DimPairFix(Size_Box(Sym::C2), 0, 0, s.C1, 0, C12, 0, 180, oc, 100);
  }
  Pic_DimPairFix(Size_Box(Sym::C3), 0, 0, C12, 0, top3, 0, 180, oc, 100);
  Pic_DimPairFix(Size_Box(Sym::C4), 0, xR, top4, xR, C12, 0, 0, oc, c4_box);

  // The branch heights follow from the lengths once those are typed; the right one only when it differs.
  const auto left_height = [&] { Pic_DimTextFix(0, -20, 0, top3, 180, 1600, 250, vb::CStr(s.L2)); };
  // The text is L3 as handed over, not the height drawn, and whether it differs is judged by C3
  // against C4.
  const auto right_height = [&] { Pic_DimTextFix(xR, -20, xR, top4, 0, 1600, 250, vb::CStr(s.L3)); };
  // The form can show both heights. On paper Right_Only shows the right one at most, None the left
  // one at most, and Left neither.
  if (!printed) {
    if (YKan_Box_Filled(Sym::C3)) left_height();
    const int right_box = case_ == Shoulders::Right_Only ? Sym::C4 : Sym::C3;
    if (s.C3 != s.C4 && YKan_Box_Filled(right_box)) right_height();
  } else if (case_ == Shoulders::Right_Only) {
    if (s.C3 != s.C4 && YKan_Box_Filled(Sym::C4)) right_height();
  } else if (case_ == Shoulders::None) {
    if (YKan_Box_Filled(Sym::C3)) left_height();
  }
}

// The radius boxes at the picture's sides and the labels at the corners, on the entry form.
void YKan_Radii(const Y& s, const std::array<Figure_Point, 20>& P) {
  const double W = Input_F->Pic1.Width;
  Pic_SizeBoxAbs(Size_Box(Sym::R1), 100, 2400);
  // R2 and R4 round the shoulders' outer corners, so without a shoulder they get neither box nor
  // label.
  if (s.F1 > 0) Pic_SizeBoxAbs(Size_Box(Sym::R2), 100, 2000);
  Pic_SizeBoxAbs(Size_Box(Sym::R3), W - 1100, 2400);
  if (s.F2 > 0) Pic_SizeBoxAbs(Size_Box(Sym::R4), W - 1100, 2000);
  const auto label = [](double r, const char* text, Figure_Point on_arc, Figure_Point at_corner) {
    // A rounded corner has its label by the arc, a square one a little outside the corner; a
    // negative radius gets none.
    if (r > 0) Pic_TextCenter(on_arc.x, on_arc.y, text);
    else if (r == 0) Pic_TextCenter(at_corner.x, at_corner.y, text);
  };
  const Figure_Point p4 = P[3], p9 = P[8], p12 = P[11], p17 = P[16];
  label(s.R1, "R1", {p9.x, p9.y + 30}, {p9.x - 50, p9.y - 50});
  if (s.F1 > 0) label(s.R2, "R2", p4, {p4.x - 50, p4.y - 50});
  label(s.R3, "R3", {p12.x, p12.y + 30}, {p12.x + 50, p12.y - 50});
  if (s.F2 > 0) label(s.R4, "R4", p17, {p17.x + 50, p17.y - 50});
}

// Walks P1 to P20 but leaves the three ends open (P6-P7, P14-P15, P20-P1), which YKan_Draw marks
// through Setuzoku_Call. The corner points P4, P9, P12 and P17 are passed over: an arc bridges
// each, and at radius 0 the neighbouring points coincide, so the walls still meet.
void YKan_Outline(const Y& s, const std::array<Figure_Point, 20>& P) {
  const auto line = [&](int a, int b) { Pic_Line(P[a - 1].x, P[a - 1].y, P[b - 1].x, P[b - 1].y, 2); };
  const auto at = [&](int k) { return P[k - 1]; };
  line(1, 2);
  line(2, 3);
  if (s.R2 > 0) Pic_Circle(at(3).x, at(3).y + s.R2, s.R2, 180, 270, 1, 2);
  line(5, 6);
  line(7, 8);
  if (s.R1 > 0) Pic_Circle(at(8).x + s.R1, at(8).y, s.R1, 180, 270, 1, 2);
  line(10, 11);
  if (s.R3 > 0) Pic_Circle(at(11).x, at(11).y + s.R3, s.R3, 270, 360, 1, 2);
  line(13, 14);
  line(15, 16);
  if (s.R4 > 0) Pic_Circle(at(16).x - s.R4, at(16).y, s.R4, 270, 360, 1, 2);
  line(18, 19);
  line(19, 20);
}

void YKan_Draw(const Y& s) {
  const std::array<Figure_Point, 20> P = YKan_Points(s);
  YKan_Dimensions(s, P);
  if (!YKan_Printed()) YKan_Radii(s, P);
  YKan_Outline(s, P);
  Setuzoku_Call(P[19].x, P[19].y, 180, s.W1, 1);
  Setuzoku_Call(P[5].x, P[5].y, 0, s.W2, 2);
  Setuzoku_Call(P[13].x, P[13].y, 0, s.W3, 3);
  Pic_SetuNum(1, P[19].x, P[19].y, 315, 400);
  Pic_SetuNum(2, P[5].x, P[5].y, 135, 200);
  Pic_SetuNum(3, P[14].x, P[14].y, 45, 200);
  if (YKan_Printed()) {
    // Scale_BaseSize is shared state and must already hold this figure's scale. At 1000 the
    // distance is 160, so code 1 drops 48 below its corner and code 3 moves 112 to the left.
    const double d = YKan_Code_Distance(Scale_BaseSize);
    Print_End_Code(1, P[19].x, P[19].y - 0.3 * d, 315, d);
    Print_End_Code(2, P[5].x, P[5].y, 135, d);
    Print_End_Code(3, P[14].x - 0.7 * d, P[14].y, 45, d);
  }
}

// One branch's share of the body: its straight, half the common length and its width's half (a rounded
// outer corner) or whole (a square one), times its girth; none for a negative corner radius.
double Branch_Area(double crotch, double C2, double C, double W, double H1, double corner) {
  // With crotch radius 50, C2 = 300, length 200, width 300, H1 = 200 and corner 100, the run is 50
  // + 150 + 200 + 150 = 550 and the girth 1000, giving 550000 mm². A square corner makes the run
  // 700.
  if (corner < 0) return 0;
  const double across = corner > 0 ? W / 2 : W;
  return (crotch + C2 / 2 + C + across) * (2 * H1 + W + C2);
}

}  // namespace

Y Y::From(std::span<const double> args) { return Sizes_From(YKan_Order, args); }
std::array<double, 19> Y::As_Args() const { return Sizes_As_Args(*this, YKan_Order); }

// W1 does not enter: the trunk is drawn as wide as W2 + L1 + W3 - F1 - F2 leaves it, so 300 + 200
// + 300 - 100 - 100 = 600.
std::array<Figure_Point, 20> YKan_Points(const Y& s) {
  const double D1 = s.F1 - s.R2, D2 = s.C2 + s.C3 - s.R2, D3 = s.C3 - s.R1, D4 = s.L1 - s.R1 - s.R3;
  const double D5 = s.C4 - s.R3, D6 = s.C2 + s.C4 - s.R4, D7 = s.F2 - s.R4;
  const double C12 = s.C1 + s.C2, xR = s.W2 + s.L1 + s.W3;
  std::array<Figure_Point, 20> P;
  P[0] = {s.F1, 0};
  P[1] = {s.F1, s.C1};
  P[2] = {P[1].x - D1, s.C1};
  P[3] = {P[2].x - s.R2, s.C1};
  P[4] = {0, s.C1 + s.R2};
  // R2 cancels out, so the end stands at C1 + C2 + C3. With 100, 300, 200 and R2 = 100, P5 is at
  // 200 and D2 = 400 brings P6 to 600.
  P[5] = {0, P[4].y + D2};
  P[6] = {s.W2, P[5].y};
  P[7] = {s.W2, P[6].y - D3};
  P[8] = {s.W2, P[7].y - s.R1};
  P[9] = {s.W2 + s.R1, C12};
  // The flat of the crotch between its arcs. If R1 + R3 is more than L1, D4 is negative and P11
  // falls to the left of P10.
  P[10] = {P[9].x + D4, C12};
  P[11] = {P[10].x + s.R3, C12};
  P[12] = {s.W2 + s.L1, C12 + s.R3};
  P[13] = {s.W2 + s.L1, P[12].y + D5};
  P[14] = {P[13].x + s.W3, P[13].y};
  // Comes down from the right branch's end to C1 + R4, where the shoulder's arc begins: 600 - (300
  // + 200 - 100) = 200.
  P[15] = {xR, P[14].y - D6};
  P[16] = {xR, P[15].y - s.R4};
  P[17] = {xR - s.R4, s.C1};
  P[18] = {P[17].x - D7, s.C1};
  P[19] = {xR - s.F2, 0};
  return P;
}

// Each limit belongs to the smaller step: 1000 still gives 160, anything above it up to 1800 gives
// 500.
double YKan_Code_Distance(float scale_base) {
  if (scale_base <= 500) return 100;
  if (scale_base <= 1000) return 160;
  if (scale_base <= 1800) return 500;
  if (scale_base <= 4000) return 800;
  return 1500;
}

// The two branches' walls between the crotch arcs, the trunk's straight, and each branch with its part of
// the body.
double YKan_Area(const Y& s) {
  // With W1 = 600, H1 = 200, L1 = 200, C1 = 100, C2 = 300 and both crotch radii 50, the crotch is
  // 100 × 1000 = 100000 and the trunk 160000. Two branches of 550000 make 1.36 m² in all.
  const double crotch = (s.L1 - s.R1 - s.R3) * 2 * (s.C2 + s.H1);
  const double trunk = 2 * (s.W1 + s.H1) * s.C1;
  const double left = Branch_Area(s.R1, s.C2, s.C3, s.W2, s.H1, s.R2);
  const double right = Branch_Area(s.R3, s.C2, s.C4, s.W3, s.H1, s.R4);
  return (crotch + trunk + left + right) / 1000000;
}

namespace {

// The sketch's run of the frame, its figure's or its sizes part's.
Figure_Worked YKan_Run(const Y& s, Later_Pass pass) {
  // Both passes get the same filled frame, so the drawing and the sizes part cannot differ in
  // their input. The draw callback holds s by reference, so a pass must not keep it beyond its
  // return.
  const std::array<double, 19> values = s.As_Args();
  Later_Figure f;
  f.figure = "Byouga_YKan";
  f.slots = YKan_Slots;
  f.values = values;
  f.scale_base = Scale_Base_Of({s.F1 + s.W1 + s.F2, s.L2, s.L3});
  // All three ends take H1 as their depth; H2 and H3 travel only in the stored values.
  f.sides = {s.W1, s.H1, s.W2, s.H1, s.W3, s.H1};
  f.ends = {{s.W1, s.H1}, {s.W2, s.H1}, {s.W3, s.H1}};
  f.draw = [&] { YKan_Draw(s); };
  f.area = YKan_Area(s);
  return pass(f);
}

}  // namespace

Figure_Worked Byouga_YKan(const Y& s) { return YKan_Run(s, Later_Figure_Run); }
Figure_Worked YKan_Figure_Sizes(const Y& s) { return YKan_Run(s, Later_Figure_Sizes); }

}  // namespace mrx6
