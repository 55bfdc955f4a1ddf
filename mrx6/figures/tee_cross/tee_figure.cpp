#include "mrx6/figures/tee_cross/tee_figure.h"

#include <cmath>
#include <cstddef>

#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/division_marks.h"
#include "mrx6/figures/elbow/common.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/shell/division_defaults.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/lang_spec.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

bool Tee_Printed() { return Print_Mode == vb::Text_True; }

// The printed value of a size symbol's box.
double Tee_Printed_Value(int symbol) { return Size_Value[static_cast<std::size_t>(Size_Box(symbol))]; }

double Tee_Label_Left(int symbol) { return Input_F->LabelN[Size_Box(symbol)].Left; }

// A corner's size shown by its box on the entry form, or its value printed at the label's place.
void Tee_Corner_Label(int symbol, const char* caption, double x, double y, int box_beside, double T) {
  if (!Tee_Printed()) {
    Pic_TextCenter(x, y, caption);
    Pic_SizeBoxAbsX(Size_Box(symbol), Tee_Label_Left(box_beside), T + 100);
  } else {
    Pic_TextCenter(x, y, vb::CStr(Tee_Printed_Value(symbol)));
  }
}

void Tee_Dimensions(const Tee_Sizes& s) {
  const double T = s.T(), L = s.L;
  Pic_DimLine(Size_Box(Sym::W1), 1, 0, s.y1, 0, s.y1 + s.W1, 0, 180, 100);
  Pic_DimLine(Size_Box(Sym::W2), 0, L, s.y2, L, s.y2 + s.W2, 0, 0, 150);
  // W3, L1 and L2 make one chain above the branch end; the duct's two ends reach 20 beyond it.
  Pic_DimLine(Size_Box(Sym::W3), 0, s.L1, T, s.L1 + s.W3, T, 0, 90, 220);
  Pic_DimLine(Size_Box(Sym::L1), 0, -20, T, s.L1, T, 0, 270, -220);
  Pic_DimLine(Size_Box(Sym::L2), 0, s.L1 + s.W3, T, s.L1 + s.W3 + s.L2 + 20, T, 0, 270, -220);
  // The straight end lengths matter only when the two ends' lower edges differ.
  if (s.y1 > 0 || s.y2 > 0) {
    if (s.S1 > 0) {
      Pic_DimLine(Size_Box(Sym::S1), 0, -20, 0, s.S1 + 20, 0, 0, 270, 75);
    } else if (s.S1 == 0) {
      Pic_DimLine(Size_Box(Sym::S1), 0, -20, 0, -20, 0, 0, 270, 75);
    }
    if (s.S2 > 0) {
      Pic_DimLine(Size_Box(Sym::S2), 0, L - s.S2, 0, L + 20, 0, 0, 270, 75);
    } else if (s.S2 == 0) {
      Pic_DimLine(Size_Box(Sym::S2), 0, L + 20, 0, L + 20, 0, 0, 270, 75);
    }
  }
  Pic_DimLine(Size_Box(Sym::F1), 0, 0, s.y1 + s.W1, 0, T + 20, 0, 180, 100);
  Pic_DimLine(Size_Box(Sym::F2), 0, L, s.y2 + s.W2, L, T + 20, 0, 0, 150);

  if (Size_Box_Filled(Sym::W3) && Size_Box_Filled(Sym::L1) && Size_Box_Filled(Sym::L2)) Pic_TextCenter(L / 2, -50, vb::CStr(L) + " L");
}

void Tee_Corner_Boxes(const Tee_Sizes& s, Tee_Corners corners) {
  const double T = s.T();
  const double edge1 = s.y1 + s.W1, edge2 = s.y2 + s.W2;
  if (corners.before == Branch_Corner::Taper) {
    Pic_DimBare(s.L1 - s.C1, edge1, s.L1, edge1, 90, 0);
    Tee_Corner_Label(Sym::C1, "C1", s.L1 - s.C1 / 2, edge1 - 30, Sym::W1, T);
  }
  if (corners.after == Branch_Corner::Taper) {
    Pic_DimBare(s.L1 + s.W3, edge2, s.L1 + s.W3 + s.C2, edge2, 90, 0);
    Tee_Corner_Label(Sym::C2, "C2", s.L1 + s.W3 + s.C2 / 2, edge2 - 30, Sym::W2, T);
  }
  // A printed sheet shows a radius only when the corner has one.
  if (corners.before == Branch_Corner::Round && (!Tee_Printed() || Tee_Printed_Value(Sym::R1) != 0))
    Tee_Corner_Label(Sym::R1, "R1", s.L1 - s.F1, T + 50, Sym::F1, T);
  if (corners.after == Branch_Corner::Round && (!Tee_Printed() || Tee_Printed_Value(Sym::R2) != 0))
    Tee_Corner_Label(Sym::R2, "R2", s.L, T + 50, Sym::F2, T);
}

void Tee_Ends(const Tee_Sizes& s) {
  const double T = s.T();
  Setuzoku_Call(0, s.y1, 90, s.W1, 1);
  Setuzoku_Call(s.L, s.y2 + s.W2, 270, s.W2, 2);
  Setuzoku_Call(s.L1, T, 0, s.W3, 3);
  // The connection labels are the entry form's; a printed sheet leaves them where they stand.
  if (Tee_Printed()) return;
  Pic_SetuNum(1, -150, -15, 270, 0);
  Pic_SetuNum(2, s.L + 150, -15, 270, 0);
  Pic_SetuNum(3, s.L1 + s.W3 / 2 + 15, T, 90, 100);
  // 接合 1 stands below W1 × H1: it moves clear of the H1 label when the two would overlap.
  Input_F_Form& f = *Input_F;
  vb::Label& end1 = f.L_SetuNum[0];
  const vb::Label& h1 = f.LabelN[Size_Box(Sym::H1)];
  if (end1.Top - h1.Top < h1.Height + 15) end1.Top = h1.Top + h1.Height + 15;
}

// One 三方H抜き補強 round the main duct; a duct longer than the reinforcement pitch is marked for its
// division on the branch centre line.
void Tee_Yoko_Hokyo(const Tee_Sizes& s) {
  if (!Yoko_Hokyo_Wanted()) return;
  const double T = s.T();
  YokoHo_Span = s.L;
  if (s.L > Yoko_Hokyo[1]) Bunkatu_Mark(s.L1 + s.W3 / 2, 0, s.L1 + s.W3 / 2, T, 90);
  Elbow_One_Yoko(T, s.H1);
}

void Tee_Tate_Hokyo(const Tee_Sizes& s) {
  if (!Tate_Hokyo_Wanted()) return;
  const int16_t c0 = TateHo_Num_Of(0), c1 = TateHo_Num_Of(1);
  const Tee_Tate_Lines tate = Tee_Tate(s, c0);
  for (const auto& [a, b] : tate.lines) Pic_Line(a.x, a.y, b.x, b.y, 16);
  double length = tate.length;
  if (c1 == 1) length += s.L / 2;
  if (c1 == 2) length += s.L;
  Tate_Hokyo_Len[0] = length;
  Tate_Hokyo_Su = static_cast<int16_t>(c0 + c1);
}

void Tee_Area(const Tee_Sizes& s) {
  const double main_duct = (s.H1 + s.W1 + s.W2 + s.H2) * s.L / 1000000;
  const double branch = (s.R1 + s.R2 + 2 * s.W3 + 2 * s.H3) * ((s.F1 + s.F2) / 2) / 1000000;
  Show_Figure_Area(main_duct + branch);
}

}  // namespace

Tee_Sizes Tee_Sizes_Of(const Figure_Item& b) {
  Tee_Sizes s;
  s.W1 = b[Sym::W1], s.H1 = b[Sym::H1], s.W2 = b[Sym::W2], s.H2 = b[Sym::H2], s.W3 = b[Sym::W3], s.H3 = b[Sym::H3];
  s.F1 = b[Sym::F1], s.F2 = b[Sym::F2], s.y1 = b[Sym::F3], s.y2 = b[Sym::F4];
  s.L1 = b[Sym::L1], s.L2 = b[Sym::L2], s.L = b[Sym::L3], s.R1 = b[Sym::R1], s.R2 = b[Sym::R2];
  s.S1 = b[Sym::S1], s.S2 = b[Sym::S2], s.C1 = b[Sym::C1], s.C2 = b[Sym::C2];
  return s;
}

Tee_Corners Tee_Corners_Of(std::string_view shape) {
  using C = Branch_Corner;
  if (shape == "T管両R") return {C::Round, C::Round};
  if (shape == "T管Rﾃｰﾊﾟｰ") return {C::Round, C::Taper};
  if (shape == "T管ﾃｰﾊﾟｰR") return {C::Taper, C::Round};
  if (shape == "T管両ﾃｰﾊﾟｰ") return {C::Taper, C::Taper};
  return {};
}

Branch_Outline Tee_Outline(const Tee_Sizes& s, Tee_Corners corners) {
  Branch_Outline out;
  const double L = s.L, T = s.T();
  if (s.S1 > 0) out.push_back({false, {0, s.y1}, {s.S1, s.y1}, {}, 0, 0, 0});
  out.push_back({false, {s.S1, s.y1}, {L - s.S2, s.y2}, {}, 0, 0, 0});
  if (s.S2 > 0) out.push_back({false, {L - s.S2, s.y2}, {L, s.y2}, {}, 0, 0, 0});
  const double before = corners.before == Branch_Corner::Round ? s.R1 : s.C1;
  const double after = corners.after == Branch_Corner::Round ? s.R2 : s.C2;
  Corner_Upper_Before(out, corners.before, s.L1, s.y1 + s.W1, T, before);
  Corner_Upper_After(out, corners.after, s.L1 + s.W3, L, s.L2, s.y2 + s.W2, T, after);
  return out;
}

int32_t Tee_Seam_Length(const Tee_Sizes& s, Tee_Corners corners) {
  using C = Branch_Corner;
  if ((corners.after == C::Round && s.R2 == 0) || (corners.before == C::Round && s.R1 == 0)) return 0;
  // Each seam runs along the duct to the corner, round the quarter arc (a quarter of the circle,
  // π·R/2) and up the branch; a taper corner cuts straight across.
  auto side = [](C kind, double along, double up, double R, double Cs) {
    if (kind == C::Round) return (along - R) + (up - R) + PI * R / 2;
    if (kind == C::Taper) return (along - Cs) + std::sqrt(up * up + Cs * Cs);
    return 0.0;
  };
  const double A = side(corners.before, s.L1, s.F1, s.R1, s.C1);
  const double B = side(corners.after, s.L2, s.F2, s.R2, s.C2);
  return vb::CLng(B < A ? B : A);
}

Tee_Tate_Lines Tee_Tate(const Tee_Sizes& s, int16_t count) {
  Tee_Tate_Lines tate;
  if (count != 1 && count != 2) return tate;
  // Each line keeps its share of the width at both ends, measured from that end's own lower edge,
  // so that it runs along the duct however far the ends are offset.
  for (int16_t k = count; k >= 1; --k) {
    const Figure_Point a{0, s.y1 + k * s.W1 / (count + 1)};
    const Figure_Point b{s.L, s.y2 + k * s.W2 / (count + 1)};
    tate.lines.push_back({a, b});
    tate.length += vb::Int(std::sqrt((a.y - b.y) * (a.y - b.y) + s.L * s.L));
  }
  return tate;
}

namespace {

struct Tee_Run {
  Tee_Sizes s;
  Tee_Corners corners;
};

// What the figure works out from the item's sizes before it draws anything: the enables, the largest
// sizes, the top/bottom offsets of the branch, the panels the vertical reinforcement is sized on and the
// seam-check length.
Tee_Run Tee_Work_Out(const Figure_Item& item) {
  YokoHo_Enable = 0;
  TateHo_Enable = 0;
  const Tee_Run run{Tee_Sizes_Of(item), Tee_Corners_Of(Shape_Name)};
  const Tee_Sizes& s = run.s;
  MaxSize_List = {0, 0, 0};
  for (double v : {s.W1, s.W2, s.W3, s.H1, s.H2, s.H3})
    if (v > MaxSize_List[0]) MaxSize_List[0] = v;
  Leg_MaxSize = {Max_Of(s.W1, s.H1), Max_Of(s.W2, s.H2), Max_Of(s.W3, s.H3), 0};
  // A printed sheet keeps the offsets the report put in place of the entry form's.
  if (!Tee_Printed()) {
    Tenchi_Clear();
    Tenchi_Read();
    Tenchi_Offset(1, 1, s.H1, s.H3);
  }
  // The bars are sized on the narrower end's width face and the height face.
  TateHo_Count = 3.0;
  TateHo_Len = {Min_Of(s.W1, s.W2), s.H1, 0, 0};
  Haze_CheckLenKind = 3;
  Haze_CheckLen = Tee_Seam_Length(s, run.corners);
  return run;
}

}  // namespace

void TKan_Figure_Sizes(const Figure_Item& item) { Tee_Work_Out(item); }

void Byouga_TKan(const Figure_Item& item) {
  const Tee_Run run = Tee_Work_Out(item);
  const Tee_Sizes& s = run.s;
  const Tee_Corners corners = run.corners;
  Figure_Start(Scale_Base_Of({s.F1 + s.W1, s.F2 + s.W2, s.L2 + s.L1 + s.W3}));
  Figure_Origin(0);

  Draw_Branch_Outline(Tee_Outline(s, corners));
  Tee_Dimensions(s);
  Tee_Corner_Boxes(s, corners);
  Tee_Ends(s);
  Tee_Yoko_Hokyo(s);
  Tee_Tate_Hokyo(s);
  Branch_Pipe_Accessories(item, 3);
  if (Input_Mode == vb::Text_True && !Tee_Printed()) Byouga_TKan_Side(s);
  Tee_Area(s);
}

void Byouga_TKan_Side(const Tee_Sizes& s) {
  const double T = s.T();
  const Input_F_Form& f = *Input_F;
  const std::string setting = Stored_Name(kTopBottom, f.CBox_Tenchi[0]);
  const double offset = vb::Val(f.TB_Tenchi[0].Text.get());
  // The branch stands off the main duct by end 1's top/bottom setting; a lowered end shifts the duct.
  double b = 0, x0 = 0;
  if (setting == Stored_Tenchi_Middle) {
    b = std::fabs(s.H1 - s.H3) / 2;
  } else if (setting == Stored_Top_Even) {
    b = std::fabs(s.H1 - s.H3);
  } else if (setting == Stored_Top_Up || setting == Stored_Bot_Up) {
    b = offset;
  } else if (setting == Stored_Top_Down || setting == Stored_Bot_Down) {
    x0 = offset;
  }
  Figure_Origin_X = f.Pic1.Width * 2.0 / 3.0 + 1000;
  const double w = Min_Of(s.H1, 400);
  const double top = Max_Of(s.y1 + s.W1, s.y2 + s.W2);
  Pic_Line(x0, 0, x0, top, 2);
  Pic_Line(x0 + w, 0, x0 + w, top, 2);
  // End 1 lies behind: dashed, its lower line solid where it is the duct's lowest edge.
  Pic_Line(x0, s.y1 + s.W1, x0 + w, s.y1 + s.W1, 6);
  if (s.y1 > 0) {
    Pic_Line(x0, s.y1, x0 + w, s.y1, 6);
  } else {
    Pic_Line(x0, 0, x0 + w, 0, 2);
  }
  Pic_Line(x0, s.y1 + s.W1, x0 + w, s.y1, 6);
  Pic_Line(x0, s.y1, x0 + w, s.y1 + s.W1, 6);
  Pic_Box(x0, s.y2, x0 + w, s.y2 + s.W2, 2);
  Pic_Line(x0, s.y2 + s.W2, x0 + w, s.y2, 2);
  Pic_Line(x0, s.y2, x0 + w, s.y2 + s.W2, 2);
  Pic_Line(b, T, x0, T - s.F1, 2);
  Pic_Line(b + w, T, x0 + w, T - s.F1, 2);
  Setuzoku_Call(b, T, 0, w, 3);
  Pic_TenchiLabel(1, 0, 0, 0, T);
}

}  // namespace mrx6
