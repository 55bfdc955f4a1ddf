// The separated BL six-face box, the box-type louvre chamber and the duct whose end faces choose their
// integral flange: points, drawing and areas.
#include "mrx6/figures/later_box/later_box_figures.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "mrx6/checks/heibei_coeff.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/figure_sizes.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/later_frame/later_frame.h"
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

using B = BL6Bunri_Sizes;
using G = GarariBox_Sizes;
using U = UtiTomoMen_Sizes;
// Each order table pairs by position with the slot table below it: the value taken from the third
// member goes to the third slot. A size added, removed or moved in one must be changed the same
// way in the other, and in the array length of As_Args.
constexpr Size_Order<B, 15> Bunri_Order = {&B::W1, &B::H1, &B::W2, &B::H2, &B::F1, &B::F2, &B::F3, &B::F4,
                                           &B::L1, &B::L2, &B::C1, &B::R1, &B::R2, &B::R3, &B::R4};
constexpr std::array<int16_t, 15> Bunri_Slots = {Sym::W1, Sym::H1, Sym::W2, Sym::H2, Sym::F1, Sym::F2, Sym::F3, Sym::F4,
                                                 Sym::L1, Sym::L2, Sym::C1, Sym::R1, Sym::R2, Sym::R3, Sym::R4};
constexpr Size_Order<G, 14> Garari_Order = {&G::W1, &G::H1, &G::W2, &G::H2, &G::F1, &G::F2, &G::F3,
                                            &G::F4, &G::L1, &G::L2, &G::S1, &G::S2, &G::C1, &G::C2};
constexpr std::array<int16_t, 14> Garari_Slots = {Sym::W1, Sym::H1, Sym::W2, Sym::H2, Sym::F1, Sym::F2, Sym::F3,
                                                  Sym::F4, Sym::L1, Sym::L2, Sym::S1, Sym::S2, Sym::C1, Sym::C2};
constexpr Size_Order<U, 5> UtiTomo_Order = {&U::W1, &U::H1, &U::W2, &U::H2, &U::L1};
constexpr std::array<int16_t, 5> UtiTomo_Slots = {Sym::W1, Sym::H1, Sym::W2, Sym::H2, Sym::L1};

bool Printed() { return Print_Mode == vb::Text_True; }
// A printed sheet counts every box as filled, and the short circuit keeps it from reading the
// entry form's text at all.
bool Box_Filled(int symbol) { return Printed() || !Input_F->Size[Size_Box(symbol)].Text.get().empty(); }
void Segment(Figure_Point a, Figure_Point b, int16_t pen) { Pic_Line(a.x, a.y, b.x, b.y, pen); }
void Dim(int symbol, Figure_Point a, Figure_Point b, double angle, double offset, double box) {
  Pic_DimPairFix(Size_Box(symbol), 0, a.x, a.y, b.x, b.y, 0, angle, offset, box);
}
// For values that have no box of their own in the sketch: the number is written as text at the
// dimension line, where Dim places the box of a size symbol.
void Dim_Text(Figure_Point a, Figure_Point b, double angle, double offset, double distance, double value) {
  Pic_DimTextFix(a.x, a.y, b.x, b.y, angle, offset, distance, vb::CStr(value));
}
double Larger(double a, double b) { return b > a ? b : a; }
double Smaller(double a, double b) { return b < a ? b : a; }

// ---- BL6面ﾎﾞｯｸｽ分離 ---------------------------------------------------------------------------------

void Bunri_Legends(bool english) {
  // The right-hand legends are placed back from the picture's width, so they keep to its right
  // edge when the width changes; the left-hand ones stand at fixed positions.
  const double Wp = Input_F->Pic1.Width.get();
  Pic_TextAbs(100, 1800, english ? "Fold seam" : "折りシロ");
  Pic_SizeBoxAbs(Size_Box(Sym::R1), 100, 1600);
  Pic_TextAbs(100, 1300, english ? "Open adjust" : "短管開口補正");
  Pic_SizeBoxAbs(Size_Box(Sym::R4), 100, 1100);
  Pic_TextAbs(Wp - 1000, 2100, english ? "Duct seam" : "短管ﾊｾﾞ");
  Pic_TextAbs(Wp - 2200, 1650, english ? "1=BP 2=PITT 3=SPOT" : "1=BP 2=三井 3=ｽﾎﾟｯﾄ");
  Pic_TextAbs(Wp - 1100, 1350, english ? "Duct piece" : "短管板取");
  if (english) {
    Pic_TextAbs(Wp - 2450, 900, "1=1piece 2=2piece 4=4pice");
  } else {
    Pic_TextAbs(Wp - 2400, 900, "1=1枚取 2=2枚取 4=4枚取");
  }
  Pic_SizeBoxAbs(Size_Box(Sym::R2), Wp - 1100, 1900);
  Pic_SizeBoxAbs(Size_Box(Sym::R3), Wp - 1100, 1150);
}

void Bunri_Draw(const B& s) {
  const std::array<Figure_Point, 10> p = BL6Bunri_Front_Points(s);
  // Point numbers are one-based here and in the edge tables, while the arrays are zero-based.
  const auto P = [&](int k) { return p[static_cast<std::size_t>(k - 1)]; };
  if (!Printed()) {
    Dim(Sym::W1, P(4), P(5), 90, 300, -100);
    Dim(Sym::H1, P(4), P(3), 180, 300, 100);
    Dim(Sym::H2, P(3), {0, 0}, 180, 300, 100);
    Dim(Sym::F1, {s.W1, 0}, {s.W1 - s.F1, 0}, 270, 650, -100);
    Dim(Sym::W2, P(1), P(8), 270, 200, -100);
  }
  // Edge 3-6 is the whole underside of the box and already passes through points 2 and 7, where
  // the short duct starts. Edges 1-10 and 8-9 are the small slanted lips at the duct's open end.
  constexpr int front[][2] = {{1, 2}, {1, 10}, {3, 6}, {3, 4}, {4, 5}, {5, 6}, {7, 8}, {8, 9}};
  for (const auto& e : front) Segment(P(e[0]), P(e[1]), 2);
  Setuzoku_Call(s.F3, s.H2 - 20, 0, s.W2, 1);
  Pic_SetuNum(1, s.W1 + 200, s.H2, 0, 100);

  // The side view: beside the front view on the entry form, on the printed sheet's own origin.
  if (Printed()) {
    Figure_Origin(0);
  } else {
    Figure_Origin_X = Figure_Base_X + 2800;
    Figure_Origin_Y = Figure_Base_Y - 300;
  }
  const std::array<Figure_Point, 8> q = BL6Bunri_Side_Points(s);
  const auto Q = [&](int k) { return q[static_cast<std::size_t>(k - 1)]; };
  // The distance the box is moved right so that the duct's left edge stays at x = F2 after the run
  // is shrunk. With L1 = 3000 and F2 = 400 the drawn F2 is 200, so d is 200 and the box spans 200
  // to 1700. It is 0 when nothing is shrunk.
  const double d = s.F2 - BL6Bunri_Side(s).F2;
  if (!Printed()) {
    Dim(Sym::L1, Q(4), Q(5), 90, 300, -100);
    Dim(Sym::L2, Q(1), Q(8), 270, 200, -100);
    Dim(Sym::F2, {d, 0}, Q(1), 270, 650, -100);
    Dim(Sym::C1, Q(8), {Q(8).x, s.C1}, 0, 200, 100);
    Bunri_Legends(UI_Language == "英語");
  }
  constexpr int side[][2] = {{1, 2}, {3, 4}, {4, 5}, {5, 6}, {3, 6}, {7, 8}, {1, 8}};
  for (const auto& e : side) Segment(Q(e[0]), Q(e[1]), 2);
  // C1 is a height measured up from the duct's open end, drawn across the duct's full width.
  Pic_Line(Q(1).x, s.C1, Q(8).x, s.C1, 6);
  Setuzoku_Call(s.F2, s.H2 - 20, 0, BL6Bunri_Side(s).L2, 1);
  Pic_SetuNum(1, Q(6).x + 100, s.H2, 0, 0);
}

// ---- ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型 ----------------------------------------------------------------------------

void Garari_Side(const G& s) {
  const std::array<Figure_Point, 8> p = GarariBox_Side_Points(s);
  const auto P = [&](int k) { return p[static_cast<std::size_t>(k - 1)]; };
  // Dimensions along the length are hung from the outermost edge of either end, so an offset far
  // end does not run into them.
  const double yTop = Larger(P(2).y, P(7).y), yBot = Smaller(P(1).y, P(8).y);
  Pic_DimPairFix(Size_Box(Sym::W1), 1, P(1).x, P(1).y, P(2).x, P(2).y, 0, 180, 300, 100);
  Pic_DimPairFix(Size_Box(Sym::W2), 1, P(7).x, P(7).y, P(8).x, P(8).y, 1, 0, 300, 100);
  Dim(Sym::L1, {-20, yTop}, {P(7).x, yTop}, 90, 300, -100);
  Dim(Sym::S1, {-20, yBot}, {P(4).x, yBot}, 270, 300, -100);
  Dim(Sym::S2, {P(6).x, yBot}, {P(8).x, yBot}, 270, 300, -100);
  // The sign of F1 decides where the step shows: from 0 up the far end's bottom is level with or
  // above end 1's, and the step is measured below P(8); a negative one is measured below P(1).
  if (s.F1 >= 0) {
    Dim(Sym::F1, P(8), {P(8).x, P(1).y}, 0, 300, 100);
  } else {
    Dim(Sym::F1, P(1), {P(1).x, P(8).y}, 180, 300, 100);
  }
  // L2 is written as text once L1 has been entered, so an empty form doesn't show a length.
  if (s.L2 > 0 && Box_Filled(Sym::L1)) Dim_Text({P(4).x, yBot}, {P(6).x, yBot}, 270, 300, 180, s.L2);
  if (!Printed()) {
    if (Box_Filled(Sym::F1)) {
      if (s.F2 > 0) Dim_Text({0, P(2).y}, {0, P(5).y}, 180, 300, 200, s.F2);
      if (s.F2 < 0) Dim_Text(P(7), {P(7).x, P(3).y}, 0, 300, 200, s.F2);
    }
    const double Wp = Input_F->Pic1.Width.get();
    Pic_TextAbs(Wp - 700, 1900, "板分割");
    Pic_SizeBoxAbs(Size_Box(Sym::C1), Wp - 1100, 1700);
    Pic_TextAbs(Wp - 1000, 1450, "0=無 1=有");
    Pic_TextAbs(Wp - 800, 1100, "分割長さ");
    Pic_SizeBoxAbs(Size_Box(Sym::C2), Wp - 1100, 900);
  } else {
    const GarariBox_Alignment a = GarariBox_Bottom_Alignment(s);
    if (!a.word.empty()) {
      // The amount follows the word only when there is one: F4 = -50 with F3 = 0 prints 地UP50,
      // with the arrow just below it.
      const std::string text = a.drop != 0 ? std::string(a.word) + vb::CStr(a.drop) : std::string(a.word);
      Pic_TextCenter(P(4).x + 50, P(4).y + s.W1 / 2, text);
      if (a.arrow) Pic_TextCenter(P(4).x + 50, P(4).y + s.W1 / 2 - 50, "→");
    }
  }
  const bool joints = !(s.H1 == s.H2 && s.F3 == 0);
  constexpr int outline[][2] = {{2, 3}, {1, 4}, {3, 4}, {3, 5}, {4, 6}, {5, 6}, {5, 7}, {6, 8}, {7, 8}};
  for (const auto& e : outline) {
    const bool joint = (e[0] == 3 && e[1] == 4) || (e[0] == 5 && e[1] == 6);
    if (joint && !joints) continue;
    Segment(P(e[0]), P(e[1]), 2);
  }
  Setuzoku_Call(P(1).x, P(1).y, 90, s.W1, 1);
  Pic_SetuNum(1, P(1).x, P(1).y - 150, 180, 200);
  if (Printed()) Print_End_Code(1, 0, -50, 180, 150);
}

void Garari_End(const G& s) {
  Figure_Origin_X = Figure_Base_X + 3950;
  Figure_Origin_Y = Figure_Base_Y - 400;
  const std::array<Figure_Point, 8> p = GarariBox_End_Points(s);
  const Figure_Point R1 = p[0], R2 = p[1], R3 = p[2], R4 = p[3], S5 = p[4], S6 = p[5], S7 = p[6], S8 = p[7];
  // End 1 lies behind the far end: an edge the far end's outline passes beyond is hidden.
  const auto Hidden = [](bool behind) { return behind ? int16_t{6} : int16_t{2}; };
  // A side of end 1 is tested in one direction, but a line joining two corners is hidden only if
  // the far corner lies beyond end 1's in both x and y. On equal coordinates the line stays
  // visible.
  Segment(R1, R2, Hidden(R1.x > S5.x));
  Segment(S5, S6, 2);
  Segment(R1, S5, Hidden(R1.x > S5.x && R1.y > S5.y));
  Segment(R2, S6, Hidden(R2.x > S6.x && R2.y < S6.y));
  Segment(R2, R3, Hidden(R2.y < S6.y));
  Segment(S6, S7, 2);
  Segment(R3, R4, Hidden(R3.x < S7.x));
  Segment(S7, S8, 2);
  Segment(R3, S7, Hidden(R3.x < S7.x && R3.y < S7.y));
  Segment(R4, S8, Hidden(R4.x < S8.x && R4.y > S8.y));
  Segment(R1, R4, Hidden(R4.y > S8.y));
  Segment(S5, S8, 2);
  const double eTop = Larger(R2.y, S6.y), eBot = Smaller(R1.y, S5.y);
  Dim(Sym::F3, {R2.x, eTop}, {S6.x, eTop}, 90, 500, -100);
  const bool h2 = Box_Filled(Sym::H2);
  if (h2) {
    // The smaller height goes above, in one chain with F3 and F4, and the larger one below. For H1
    // = 600, H2 = 400 and F3 = 50 at scale 1, the chain is 50, then 400, then a remaining gap of
    // 150 that carries the F4 text.
    if (s.H1 >= s.H2) {
      Dim_Text({S6.x, eTop}, {S7.x, eTop}, 90, 500, 0, s.H2);
      if (s.F4 != 0) Dim_Text({S7.x, eTop}, {R3.x, eTop}, 90, 250, 250, s.F4);
      Dim_Text({R1.x, eBot}, {R4.x, eBot}, 270, 300, 200, s.H1);
    } else {
      Dim_Text({R2.x, eTop}, {R3.x, eTop}, 90, 500, 0, s.H1);
      if (s.F4 != 0) Dim_Text({R3.x, eTop}, {S7.x, eTop}, 90, 250, 250, s.F4);
      Dim_Text({S5.x, eBot}, {S8.x, eBot}, 270, 300, 200, s.H2);
    }
  }
  if (s.C2 > 0) {
    // C2 starts at the left edge of the end with the smaller height and must be shrunk by the same
    // factor as the end points, or the line would miss its place on tall ends.
    const double xd = s.H1 >= s.H2 ? S6.x : R2.x, sC2 = GarariBox_End_Scale(s) * s.C2;
    if (h2) Pic_DimTextFix(xd, eTop, xd + sC2, eTop, 90, 250, 30, "C2");
    Pic_Line(xd + sC2, eTop + 30, xd + sC2, eBot - 30, 5);
  }
}

// ---- 内共板面指定 -----------------------------------------------------------------------------------

// One face of a cross-section: its corners and the way into the section.
struct Face {
  Figure_Point a, b;
  // Unit direction from the face into the section; Flange_Mark depends on its sign to tell inside
  // from outside.
  double nx = 0, ny = 0;
};

// The flange mark of a face e inside the section (inner flange) or outside it, joined to its corners.
void Flange_Mark(const Face& f, double value, double e) {
  // Any non-zero value puts the mark inside, 0 puts it outside. For the face at x of end 1 with e
  // = 35, a value of 1 draws at x + 35 and 0 at x - 35.
  const double k = value != 0 ? e : -e;
  const Figure_Point m1 = {f.a.x + k * f.nx, f.a.y + k * f.ny}, m2 = {f.b.x + k * f.nx, f.b.y + k * f.ny};
  Segment(m1, m2, 2);
  Segment(m1, f.a, 2);
  Segment(m2, f.b, 2);
}

// The section is a fixed 250 by 400 symbol with its diagonals, not the entered size. End 2 is the
// mirror image of end 1, as both turn their 天 side to the side view between them. Without marks
// only the crossed rectangle is drawn.
void Section(double x, bool marks, const std::array<double, 4>& faces_in_order, bool end2, double e) {
  const Figure_Point c1 = {x, 0}, c2 = {x, 400}, c3 = {x + 250, 0}, c4 = {x + 250, 400};
  Segment(c1, c2, 2);
  Segment(c1, c3, 2);
  Segment(c2, c4, 2);
  Segment(c3, c4, 2);
  Segment(c1, c4, 1);
  Segment(c2, c3, 1);
  if (!marks) return;
  // The side facing the side view is 天, the far side 地, the top 左 and the bottom 右; values in the
  // order 天, 地, 左, 右.
  const Face near_side = end2 ? Face{c1, c2, 1, 0} : Face{c3, c4, -1, 0};
  const Face far_side = end2 ? Face{c3, c4, -1, 0} : Face{c1, c2, 1, 0};
  const Face top = {c2, c4, 0, -1}, bottom = {c1, c3, 0, 1};
  if (end2) {
    Flange_Mark(near_side, faces_in_order[0], e);
    Flange_Mark(far_side, faces_in_order[1], e);
    Flange_Mark(top, faces_in_order[2], e);
    Flange_Mark(bottom, faces_in_order[3], e);
  } else {
    Flange_Mark(far_side, faces_in_order[1], e);
    Flange_Mark(near_side, faces_in_order[0], e);
    Flange_Mark(top, faces_in_order[2], e);
    Flange_Mark(bottom, faces_in_order[3], e);
  }
}

void UtiTomo_Draw(const U& s, const Figure_Item& item) {
  const bool printed = Printed();
  const double e = printed ? 40 : 35, g1 = printed ? 250 : 500, g2 = printed ? 250 : 400;
  // The side view is a fixed 900 by 400, with a section on each side of it. On the entry form the
  // left one starts at -750 and the right one at 1300; on the printed sheet they move in to -500
  // and 1150. my is the middle of the height.
  const double x1 = -(250 + g1), x2 = 900 + g2, my = 200;
  // The face values as the item carries them: the entry form's, or the printed item's.
  const auto R = [&](int k) {
    // Relies on the slots R1 to R8 being consecutive. Values 1 to 4 belong to end 1 and 5 to 8 to
    // end 2, where 7 is 右 and 8 is 左, the reverse of 3 and 4; the call for end 2 therefore passes
    // 8 before 7.
    const int slot = Sym::R1 + k - 1;
    return printed ? Print_Size[static_cast<std::size_t>(slot)] : item[slot];
  };
  if (printed) {
    Pic_DimPairFix(Size_Box(Sym::W1), 1, 0, 0, 0, 400, 0, 0, 150, 100);
  } else {
    Pic_DimPairFix(Size_Box(Sym::W1), 1, 0, 0, 0, 400, 0, 180, 300, 100);
  }
  Pic_DimPairFix(Size_Box(Sym::L1), 0, 0, 0, 900, 0, 0, 270, 300, -100);
  Pic_Line(0, 0, 900, 0, 2);
  Pic_Line(0, 400, 900, 400, 2);
  Section(x1, UtiTomoMen_End_Tomo(0), {R(1), R(2), R(3), R(4)}, false, e);
  double mx = x1 + 125;
  if (printed) {
    Pic_TextCenter(x1 + 250 + 80, my, "天");
    Pic_TextCenter(x1 - 130, my, "地");
    Pic_TextCenter(mx - 10, 400 + 160, "左");
    Pic_TextCenter(mx, 0 - 80, "右");
  } else {
    Pic_TextCenter(x1 + 250 + 70, my + 27, "天");
    Pic_TextCenter(x1 + 250 + 70, my - 27, "板");
    Pic_TextCenter(x1 - 100, my + 27, "地");
    Pic_TextCenter(x1 - 100, my - 27, "板");
    Pic_TextCenter(mx - 20, 400 + 100, "左板");
    Pic_TextCenter(mx - 10, 0 - 50, "右板");
  }
  // End 2's values in the order 天, 地, 左, 右: R5, R6, R8, R7.
  Section(x2, UtiTomoMen_End_Tomo(1), {R(5), R(6), R(8), R(7)}, true, e);
  mx = x2 + 125;
  if (printed) {
    Pic_TextCenter(x2 - 140, my, "天");
    Pic_TextCenter(x2 + 250 + 80, my, "地");
    Pic_TextCenter(mx, 0 - 80, "右");
    Pic_TextCenter(mx - 10, 400 + 150, "左");
  } else {
    Pic_TextCenter(x2 - 100, my + 27, "天");
    Pic_TextCenter(x2 - 100, my - 27, "板");
    Pic_TextCenter(x2 + 250 + 70, my + 27, "地");
    Pic_TextCenter(x2 + 250 + 70, my - 27, "板");
    Pic_TextCenter(mx - 10, 0 - 50, "右板");
    Pic_TextCenter(mx - 20, 400 + 100, "左板");
  }
  Setuzoku_Call(0, 0, 90, 400, 1);
  Setuzoku_Call(900, 400, 270, 400, 2);
  Pic_SetuNum(1, 0, 0, 270, 200);
  Pic_SetuNum(2, 900, 0, 270, 200);
  if (printed) {
    Print_End_Code(1, 20, 400, 90, 50);
    Print_End_Code(2, 910, 400, 90, 50);
  }
}

}  // namespace

// From and As_Args of each size set go through the same order table, so values taken apart and put
// back return to the same members.
B B::From(std::span<const double> args) { return Sizes_From(Bunri_Order, args); }
std::array<double, 15> B::As_Args() const { return Sizes_As_Args(*this, Bunri_Order); }
G G::From(std::span<const double> args) { return Sizes_From(Garari_Order, args); }
std::array<double, 14> G::As_Args() const { return Sizes_As_Args(*this, Garari_Order); }
U U::From(std::span<const double> args) { return Sizes_From(UtiTomo_Order, args); }
std::array<double, 5> U::As_Args() const { return Sizes_As_Args(*this, UtiTomo_Order); }

BL6Bunri_Side_Lengths BL6Bunri_Side(const B& s) {
  // Runs over 1500 are drawn at 1500 and everything measured along them shrinks in proportion: L1
  // = 3000 and L2 = 1000 become 1500 and 500. Heights are left alone, so the side view keeps the
  // front view's levels.
  if (s.L1 > 1500) return {1500, s.L2 * 1500 / s.L1, s.F2 * 1500 / s.L1, s.F4 * 1500 / s.L1};
  return {s.L1, s.L2, s.F2, s.F4};
}

std::array<Figure_Point, 10> BL6Bunri_Front_Points(const B& s) {
  const double W1 = s.W1, H1 = s.H1, H2 = s.H2, F1 = s.F1, F3 = s.F3;
  // The duct hangs from y = H2 down to 0 with the box on top of it. Its drawn width is what F1 and
  // F3 leave of W1; W2 is not used for the points.
  return {{{F3, 0},
           {F3, H2},
           {0, H2},
           {0, H2 + H1},
           {W1, H2 + H1},
           {W1, H2},
           {W1 - F1, H2},
           {W1 - F1, 0},
           {W1 - F1 - 20, 40},
           {F3 + 20, 40}}};
}

std::array<Figure_Point, 8> BL6Bunri_Side_Points(const B& s) {
  const BL6Bunri_Side_Lengths l = BL6Bunri_Side(s);
  const double d = s.F2 - l.F2, H1 = s.H1, H2 = s.H2;
  return {{{s.F2, 0},
           {s.F2, H2},
           {d, H2},
           {d, H2 + H1},
           {d + l.L1, H2 + H1},
           {d + l.L1, H2},
           {d + l.L1 - l.F4, H2},
           {d + l.L1 - l.F4, 0}}};
}

double BL6Bunri_Area(const B& s) {
  // Six full box faces plus the duct's four walls, with nothing taken off for the opening. W1 = L1
  // = 1000, H1 = 500, W2 = L2 = 400 and H2 = 200 give 2 + 1 + 1 + 0.32 = 4.32.
  return 2 * s.W1 * s.L1 / 1e6 + 2 * s.W1 * s.H1 / 1e6 + 2 * s.L1 * s.H1 / 1e6 + 2 * (s.W2 + s.L2) * s.H2 / 1e6;
}

std::array<Figure_Point, 8> GarariBox_Side_Points(const G& s) {
  // Lifts end 1 when F1 is negative, which keeps the far end's bottom at y = 0. W1 = 500, F1 =
  // -100 and F2 = 50 put end 1 at 100 to 600 and the far end at 0 to 650.
  const double y0 = s.F1 < 0 ? std::fabs(s.F1) : 0;
  const double x5 = s.S1 + s.L2, x7 = s.S1 + s.L2 + s.S2;
  return {{{0, y0},
           {0, y0 + s.W1},
           {s.S1, y0 + s.W1},
           {s.S1, y0},
           {x5, y0 + s.W1 + s.F2},
           {x5, y0 + s.F1},
           {x7, y0 + s.W1 + s.F2},
           {x7, y0 + s.F1}}};
}

double GarariBox_End_Scale(const G& s) {
  const double h = Larger(s.H1, s.H2);
  // Only shrinks, and by the taller end, so both ends share one scale: heights of 3000 and 1000
  // give 0.5.
  return h > 1500 ? 1500 / h : 1;
}

std::array<Figure_Point, 8> GarariBox_End_Points(const G& s) {
  // The scale applies to the heights and F3, which run across this view; W1, W2 and F1 stay at
  // full size so that its levels match the side view.
  const double k = GarariBox_End_Scale(s), sH1 = k * s.H1, sH2 = k * s.H2, sF3 = k * s.F3;
  const double x0 = s.F3 < 0 ? std::fabs(s.F3) : 0, y0 = s.F1 < 0 ? std::fabs(s.F1) : 0;
  const Figure_Point S5 = {x0 + sF3, y0 + s.F1};
  return {{{x0, y0},
           {x0, y0 + s.W1},
           {x0 + sH1, y0 + s.W1},
           {x0 + sH1, y0},
           S5,
           {S5.x, S5.y + s.W2},
           {S5.x + sH2, S5.y + s.W2},
           {S5.x + sH2, S5.y}}};
}

GarariBox_Alignment GarariBox_Bottom_Alignment(const G& s) {
  // F4 = 0 must be tested first: with F3 also 0 the next test would match too and give the centred
  // word to a body that has no offset. Equal heights then give an empty word, which the caller
  // takes as nothing to print.
  if (s.F4 == 0) return s.H1 != s.H2 ? GarariBox_Alignment{"地平", 0, false} : GarariBox_Alignment{};
  if (std::fabs(s.F4) == std::fabs(s.F3)) return {"上下芯", 0, false};
  return {s.F4 > 0 ? "地DN" : "地UP", std::fabs(s.F4), true};
}

double GarariBox_Area(const G& s) {
  const double p1 = 2 * (s.W1 + s.H1), p2 = 2 * (s.W2 + s.H2), pm = s.W1 + s.H1 + s.W2 + s.H2;
  // pm is the mean of the two perimeters p1 and p2. The middle part is taken as that mean over L2
  // plus half of the larger offset, and W2 × H2 adds the closed far end. With all four sides 500,
  // S1 = S2 = 100, L2 = 300 and no offsets, the sum is 0.2 + 0.2 + 0.6 + 0.25 = 1.25.
  const double m = Larger(std::fabs(s.F3), std::fabs(s.F4));
  const double a1 = s.S1 > 0 ? p1 * s.S1 / 1e6 : 0, a2 = s.S2 > 0 ? p2 * s.S2 / 1e6 : 0;
  return a1 + a2 + (m / 2 + s.L2) * pm / 1e6 + s.W2 * s.H2 / 1e6;
}

// Each sheet reads its own source: the joint methods chosen on the entry form, or the short codes of the
// item being printed. Reading both would let a sheet printed earlier mark the ends on the entry form.
bool UtiTomoMen_End_Tomo(int k) {
  // An end beyond the list read below counts as having no integral flange, and so does a negative
  // k, which turns into a very large index here.
  const auto i = static_cast<std::size_t>(k);
  if (Printed()) return i < Print_Setu_Texts.size() && (Print_Setu_Texts[i][1] == "内T" || Print_Setu_Texts[i][1] == "T");
  return i < Setu_Names.size() && (Setu_Names[i] == Stored_TFD || Setu_Names[i] == Stored_In_TFD);
}

double UtiTomoMen_Area(const U& s) { return (s.W1 + s.H1 + s.W2 + s.H2) * s.L1 / 1e6; }

namespace {

// Each sketch's run on the frame's pass: the figure's, or its sizes part's, which leaves the drawing aside.
Figure_Worked Bunri_Run(const B& s, Later_Pass pass) {
  const std::array<double, 15> values = s.As_Args();
  Later_Figure f;
  f.figure = "Byouga_BL6Box_Bunri";
  f.slots = Bunri_Slots;
  f.values = values;
  f.scale_base = 500;
  f.sides = {s.W1, s.H1};
  f.ends = {{s.W1, s.H1}};
  // The closure holds s by reference, so it may run only while this call is active.
  f.draw = [&] { Bunri_Draw(s); };
  // This area goes in without a coefficient, whereas the other two figures multiply theirs by
  // Heibei_Keisu[0].
  f.area = BL6Bunri_Area(s);
  // The result is held back because Leg_MaxSize has to be set after the pass, on the sizes route
  // as well as the drawing one, so that its value is the one that stands.
  Figure_Worked worked = pass(f);
  // The short duct's steel goes by the larger of its two sides, as every other end of the set.
  Leg_MaxSize = {s.W2 >= s.L2 ? s.W2 : s.L2, 0, 0};
  return worked;
}

Figure_Worked Garari_Run(const G& s, Later_Pass pass) {
  const std::array<double, 14> values = s.As_Args();
  Later_Figure f;
  f.figure = "Byouga_Garari_Box";
  f.slots = Garari_Slots;
  f.values = values;
  f.scale_base = Scale_Base_Of({s.W1 + std::fabs(s.F1), s.W2 + std::fabs(s.F2), s.L1});
  f.sides = {s.W1, s.H1};
  f.ends = {{s.W1, s.H1}};
  // The order matters: Garari_Side draws at the origin in force when it is called, and Garari_End
  // then moves the origin to its own place.
  f.draw = [&] {
    Garari_Side(s);
    Garari_End(s);
  };
  f.area = GarariBox_Area(s) * Heibei_Keisu[0];
  return pass(f);
}

Figure_Worked UtiTomo_Run(const U& s, const Figure_Item& item, Later_Pass pass) {
  const std::array<double, 5> values = s.As_Args();
  Later_Figure f;
  f.figure = "Byouga_UtiTomoMen";
  f.slots = UtiTomo_Slots;
  f.values = values;
  f.scale_base = Scale_Base_Of({s.W1, s.H1, s.L1});
  f.sides = {s.W1, s.H1, s.W2, s.H2};
  f.ends = {{s.W1, s.H1}, {s.W2, s.H2}};
  f.draw = [&] { UtiTomo_Draw(s, item); };
  f.area = UtiTomoMen_Area(s) * Heibei_Keisu[0];
  return pass(f);
}

}  // namespace

// Each pair below shares one run function and differs only in the pass handed to it, so a size
// changed in the run reaches the drawing and the sizes part together.
Figure_Worked BL6Bunri_Figure_Sizes(const B& s) { return Bunri_Run(s, Later_Figure_Sizes); }
Figure_Worked Byouga_BL6Box_Bunri(const B& s) { return Bunri_Run(s, Later_Figure_Run); }
Figure_Worked GarariBox_Figure_Sizes(const G& s) { return Garari_Run(s, Later_Figure_Sizes); }
Figure_Worked Byouga_Garari_Box(const G& s) { return Garari_Run(s, Later_Figure_Run); }
Figure_Worked UtiTomoMen_Figure_Sizes(const U& s, const Figure_Item& item) { return UtiTomo_Run(s, item, Later_Figure_Sizes); }

// Only the drawing route clears UtiTomoMen_Kaikou, and it does so before the run; asking for the
// sizes alone leaves it as it was.
Figure_Worked Byouga_UtiTomoMen(const U& s, const Figure_Item& item) {
  // The sketch is drawn at its own fixed scale and origin, whatever the opening button left.
  UtiTomoMen_Kaikou = 0;
  return UtiTomo_Run(s, item, Later_Figure_Run);
}

}  // namespace mrx6
