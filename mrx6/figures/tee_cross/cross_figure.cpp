#include "mrx6/figures/tee_cross/cross_figure.h"

#include <cstddef>

#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/figure_steps.h"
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

bool Cross_Printed() { return Print_Mode == vb::Text_True; }

double Cross_Printed_Value(int symbol) { return Size_Value[static_cast<std::size_t>(Size_Box(symbol))]; }

bool Cross_Box_Holds_Text(int symbol) { return Size_Box_Filled(symbol); }

// A corner's label at its point and its box at a fixed place at the left of the picture; on a printed
// sheet the value at the printed point instead.
void Cross_Corner_Label(int symbol, const char* caption, double x, double y, double box_y, double printed_y) {
  if (!Cross_Printed()) {
    Pic_TextCenter(x, y, caption);
    Pic_SizeBoxAbs(Size_Box(symbol), 100, box_y);
  } else {
    Pic_TextCenter(x, printed_y, vb::CStr(Cross_Printed_Value(symbol)));
  }
}

void Cross_Dimensions(const Cross_Sizes& s) {
  const double T = s.T(), L = s.L, y1 = s.y1(), y4 = s.y4();
  Pic_DimLine(Size_Box(Sym::W1), 1, 0, y1, 0, y1 + s.W1, 0, 180, 100);
  Pic_DimLine(Size_Box(Sym::W2), 0, s.L1, T, s.L1 + s.W2, T, 0, 90, 200);
  Pic_DimLine(Size_Box(Sym::W3), 0, s.L3, 0, s.L3 + s.W3, 0, 0, 270, 200);
  Pic_DimLine(Size_Box(Sym::W4), 0, L, y4, L, y4 + s.W4, 0, 0, 130);
  Pic_DimLine(Size_Box(Sym::L1), 0, -20, T, s.L1, T, 0, 270, -200);
  Pic_DimLine(Size_Box(Sym::L2), 0, s.L1 + s.W2, T, s.L1 + s.W2 + s.L2 + 20, T, 0, 270, -200);
  Pic_DimLine(Size_Box(Sym::L3), 0, -20, 0, s.L3, 0, 0, 90, -200);
  Pic_DimLine(Size_Box(Sym::F1), 0, 0, y1 + s.W1, 0, T + 20, 0, 180, 100);
  Pic_DimLine(Size_Box(Sym::F2), 0, 0, -20, 0, y1, 0, 180, 100);
  Pic_DimLine(Size_Box(Sym::F3), 0, L, y4 + s.W4, L, y4 + s.W4 + s.F3 + 20, 0, 0, 130);
  // L4 and F4 follow from the others and have no box: their values are written once the sizes they
  // come from are entered (on a printed sheet whenever they have a length).
  const bool show_l4 = Cross_Printed() ? s.L4 > 0 : Cross_Box_Holds_Text(Sym::W3) && Cross_Box_Holds_Text(Sym::L3);
  const bool show_f4 = Cross_Printed() ? s.F4 > 0 : Cross_Box_Holds_Text(Sym::F2);
  if (show_l4) Pic_DimText(s.L3 + s.W3, 0, s.L3 + s.W3 + s.L4 + 20, 0, 90, -200, vb::CStr(s.L4));
  if (show_f4) Pic_DimText(L, -20, L, y4, 0, 130, vb::CStr(s.F4));
}

void Cross_Corner_Boxes(const Cross_Sizes& s, Cross_Corners corners) {
  using C = Branch_Corner;
  const double T = s.T(), L = s.L, y1 = s.y1();
  if (corners.upper == C::Taper) {
    Pic_DimBare(s.L1 - s.C1, y1 + s.W1, s.L1, y1 + s.W1, 90, 0);
    Cross_Corner_Label(Sym::C1, "C1", s.L1 - s.C1 / 2, y1 + s.W1 - 10, 5000, y1 + s.W1 - 10);
  } else if (corners.upper == C::Round) {
    Cross_Corner_Label(Sym::R1, "R1", s.L1 - s.F1, T, 5000, T);
  }
  if (corners.lower == C::Taper) {
    Pic_DimBare(s.L3 - s.C3, y1, s.L3, y1, 90, 0);
    Cross_Corner_Label(Sym::C3, "C3", s.L3 - s.C3 / 2, y1 + 40, 2600, y1 + 130);
  } else if (corners.lower == C::Round) {
    Cross_Corner_Label(Sym::R3, "R3", s.L3 - s.F2, 0, 2600, 0);
  }
  if (corners.upper == C::None) return;
  Cross_Corner_Label(Sym::R2, "R2", L + 30, T, 4700, T);
  Cross_Corner_Label(Sym::R4, "R4", L + 30, 0, 2300, 0);
}

void Cross_Ends(const Cross_Sizes& s) {
  const double T = s.T(), L = s.L, y1 = s.y1(), y4 = s.y4();
  Setuzoku_Call(0, y1, 90, s.W1, 1);
  Setuzoku_Call(s.L1, T, 0, s.W2, 2);
  Setuzoku_Call(s.L3 + s.W3, 0, 180, s.W3, 3);
  Setuzoku_Call(L, y4 + s.W4, 270, s.W4, 4);
  if (Cross_Printed()) return;
  Pic_SetuNum(1, -300, y1 + s.W1 / 2, 180, 100);
  Pic_SetuNum(2, s.L1 + s.W2 / 2 + 25, T, 90, 50);
  Pic_SetuNum(3, s.L3 + s.W3 / 2 + 25, 0, 270, 70);
  Pic_SetuNum(4, L, y4, 0, 200);
}

// The main duct up to the far side of the upper branch at end 1's girth, the rest at end 4's, and each
// branch at its girth with the taper of its corner where it has one.
void Cross_Area(const Cross_Sizes& s, Cross_Corners corners) {
  const double C1 = corners.upper == Branch_Corner::Taper ? s.C1 : 0;
  const double C3 = corners.lower == Branch_Corner::Taper ? s.C3 : 0;
  const double A1 = 2 * (s.H1 + s.W1) * (s.L1 + s.W2) / 1000000;
  const double A2 = 2 * (s.H4 + s.W4) * s.L2 / 1000000;
  const double A3 = (C1 + 2 * s.W2 + 2 * s.H2) * s.F1 / 1000000;
  const double A4 = (C3 + 2 * s.W3 + 2 * s.H3) * s.F2 / 1000000;
  Show_Figure_Area(A2 + A1 + A3 + A4);
}

}  // namespace

Cross_Sizes Cross_Sizes_Of(const Figure_Item& b, double L) {
  Cross_Sizes s;
  s.W1 = b[Sym::W1], s.H1 = b[Sym::H1], s.W2 = b[Sym::W2], s.H2 = b[Sym::H2], s.W3 = b[Sym::W3], s.H3 = b[Sym::H3], s.W4 = b[Sym::W4], s.H4 = b[Sym::H4];
  s.F1 = b[Sym::F1], s.F2 = b[Sym::F2], s.F3 = b[Sym::F3], s.F4 = b[Sym::F4];
  s.L1 = b[Sym::L1], s.L2 = b[Sym::L2], s.L3 = b[Sym::L3], s.L4 = b[Sym::L4];
  s.R1 = b[Sym::R1], s.R2 = b[Sym::R2], s.R3 = b[Sym::R3], s.R4 = b[Sym::R4], s.C1 = b[Sym::C1], s.C3 = b[Sym::C3];
  s.L = L;
  return s;
}

Cross_Corners Cross_Corners_Of(std::string_view shape) {
  using C = Branch_Corner;
  if (shape == "ｸﾛｽ管両R") return {C::Round, C::Round};
  if (shape == "ｸﾛｽ管Rﾃｰﾊﾟｰ") return {C::Round, C::Taper};
  if (shape == "ｸﾛｽ管ﾃｰﾊﾟｰR") return {C::Taper, C::Round};
  if (shape == "ｸﾛｽ管両ﾃｰﾊﾟｰ") return {C::Taper, C::Taper};
  return {};
}

Branch_Outline Cross_Outline(const Cross_Sizes& s, Cross_Corners corners) {
  using C = Branch_Corner;
  Branch_Outline out;
  const double T = s.T(), L = s.L, y1 = s.y1(), y4 = s.y4();
  Corner_Upper_Before(out, corners.upper, s.L1, y1 + s.W1, T, corners.upper == C::Round ? s.R1 : s.C1);
  if (corners.upper != C::None) Corner_Upper_After(out, C::Round, s.L1 + s.W2, L, s.L2, y4 + s.W4, T, s.R2);
  Corner_Lower_Before(out, corners.lower, s.L3, y1, corners.lower == C::Round ? s.R3 : s.C3);
  if (corners.lower != C::None) Corner_Lower_After(out, s.L3 + s.W3, L, s.L4, y4, s.R4);
  return out;
}

namespace {

// What the figure works out from the item's sizes before it draws anything: the enables and the largest
// sizes.
Cross_Sizes Cross_Work_Out(const Figure_Item& item, double L) {
  Bunkatu_Enable = 0;
  YokoHo_Enable = 0;
  TateHo_Enable = 0;
  const Cross_Sizes s = Cross_Sizes_Of(item, L);
  MaxSize_List = {0, 0, 0};
  for (double v : {s.W1, s.W2, s.W3, s.H1, s.H2, s.H3})
    if (v > MaxSize_List[0]) MaxSize_List[0] = v;
  Leg_MaxSize = {Max_Of(s.W1, s.H1), Max_Of(s.W2, s.H2), Max_Of(s.W3, s.H3), Max_Of(s.W4, s.H4)};
  return s;
}

}  // namespace

void Cross_Figure_Sizes(const Figure_Item& item, double L) { Cross_Work_Out(item, L); }

void Byouga_Cross(const Figure_Item& item, double L) {
  const Cross_Sizes s = Cross_Work_Out(item, L);
  const Cross_Corners corners = Cross_Corners_Of(Shape_Name);
  // The scale follows the duct's width across both branches and its main length, so the whole duct
  // as drawn fits the picture.
  Figure_Start(Scale_Base_Of({s.F1 + s.W1 + s.F2, L}));
  Figure_Origin(0);

  Draw_Branch_Outline(Cross_Outline(s, corners));
  Cross_Dimensions(s);
  Cross_Corner_Boxes(s, corners);
  Cross_Ends(s);
  Branch_Pipe_Accessories(item, 4);
  if (!Cross_Printed()) Byouga_Cross_Side(s);
  Cross_Area(s, corners);
}

void Byouga_Cross_Side(const Cross_Sizes& s) {
  const double T = s.T(), y1 = s.y1(), y4 = s.y4();
  Figure_Origin_X = Input_F->Pic1.Width * 2.0 / 3.0 + 1400;
  const double w = Min_Of(s.H1, 400);
  Pic_Line(0, 0, 0, T, 2);
  Pic_Line(w, 0, w, T, 2);
  // End 1 lies behind the section, end 4 in front.
  Pic_Box(0, y1, w, y1 + s.W1, 6);
  Pic_Line(0, y1 + s.W1, w, y1, 6);
  Pic_Line(0, y1, w, y1 + s.W1, 6);
  Pic_Box(0, y4, w, y4 + s.W4, 2);
  Pic_Line(0, y4 + s.W4, w, y4, 2);
  Pic_Line(0, y4, w, y4 + s.W4, 2);
  Setuzoku_Call(0, T, 0, w, 2);
  Setuzoku_Call(w, 0, 180, w, 3);
  Pic_TenchiLabel(1, 0, 0, 0, T);
}

}  // namespace mrx6
