#include "mrx6/figures/hopper/hopper_figure.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/division_marks.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/figures/figure_sizes.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/hopper/hopper_drawing.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/shell/division_defaults.h"
#include "mrx6/sketch/accessory_list.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/entry_reset.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/figure_scale.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

constexpr std::array<int16_t, 12> Hopper_Slots = {0, 1, 12, 2, 3, 8, 9, 28, 29, 40, 31, 32};
constexpr Size_Order<Hopper_Sizes, 12> Hopper_Order = {
    &Hopper_Sizes::W1, &Hopper_Sizes::H1, &Hopper_Sizes::L1, &Hopper_Sizes::W2, &Hopper_Sizes::H2, &Hopper_Sizes::F1,
    &Hopper_Sizes::F2, &Hopper_Sizes::S1, &Hopper_Sizes::S2, &Hopper_Sizes::UP, &Hopper_Sizes::C1, &Hopper_Sizes::C2};

// A drawn straight part: none, at least the 20 of the joint, else its size less the joint.
double Drawn_Straight(double S) {
  if (!(S > 0)) return 0;
  return S <= 20 ? 20 : S - 20;
}

bool Is(const char* shape) { return Shape_Name == shape; }
bool Split_Top() { return Is("ﾎｯﾊﾟｰ天地分割") || Is("ﾎｯﾊﾟｰ縦分割"); }
bool Split_Side() { return Is("ﾎｯﾊﾟｰﾂﾏ分割") || Is("ﾎｯﾊﾟｰ縦分割"); }
bool Sloped() { return Is("勾配_ﾎｯﾊﾟｰ"); }

// A ﾊｺﾞｲﾀ whose ends are equal and in line is a straight plate piece: it has no straight parts to show
// and no top/bottom settings.
bool Plain_Plate(const Hopper_Sizes& s) {
  return s.W1 == s.W2 && s.F1 == 0 && s.F2 == 0 && s.H1 == s.H2 && Is("ﾊｺﾞｲﾀ");
}

void Enable_Flags() {
  if (Is("ﾎｯﾊﾟｰ")) {
    Bunkatu_Enable = TateHo_Enable = -1;
    YokoHo_Enable = Bunkatu_Su[0] <= 1 ? int16_t{-1} : int16_t{0};
  } else if (Is("ﾎｯﾊﾟｰ天地分割") || Is("ﾎｯﾊﾟｰﾂﾏ分割") || Is("ﾎｯﾊﾟｰ縦分割")) {
    Bunkatu_Enable = -1;
    YokoHo_Enable = TateHo_Enable = 0;
  } else if (Sloped()) {
    Bunkatu_Enable = YokoHo_Enable = TateHo_Enable = 0;
  }
}

// Line distance, then the text distances of end 2, of the F lines and of end 1, in picture units.
struct Dim_Set {
  double D, t0, t1, t2;
};
Dim_Set Hopper_Dims() { return Hopper_Printed() ? Dim_Set{300, 0, 170, -100} : Dim_Set{600, -120, 350, -120}; }

void Dimensions(const Hopper_Sizes& s, const Hopper_Plan& p) {
  const auto& x = p.x;
  const double Ld = p.Ld;
  const Dim_Set m = Hopper_Dims();
  Pic_DimPairFix(Size_Box(Sym::W1), 1, x[0], 0, x[1], 0, 0, 270, m.D, m.t2);
  Pic_DimPairFix(Size_Box(Sym::W2), 1, x[6], Ld, x[7], Ld, 1, 90, m.D, m.t0);
  // An F line stands at the narrower end when its edge moves inwards, at the wider end otherwise.
  const bool narrowing = s.W1 >= s.W2;
  auto offset = [&](int symbol, double F, double at1, double at2) {
    if (narrowing == (F >= 0))
      Pic_DimPairFix(Size_Box(symbol), 0, at1, Ld, at2, Ld, 99, 90, m.D, m.t1);
    else
      Pic_DimPairFix(Size_Box(symbol), 0, at2, 0, at1, 0, 99, 270, m.D, m.t1);
  };
  if (narrowing) {
    offset(Sym::F1, s.F1, x[0], x[4]);
    offset(Sym::F2, s.F2, x[1], x[5]);
  } else {
    // Widening: a positive offset is measured on end 1 from the end-1 edge, a negative one on end 2.
    if (s.F1 >= 0) Pic_DimPairFix(Size_Box(Sym::F1), 0, x[0], 0, x[4], 0, 99, 270, m.D, m.t1);
    else Pic_DimPairFix(Size_Box(Sym::F1), 0, x[4], Ld, x[0], Ld, 99, 90, m.D, m.t1);
    if (s.F2 >= 0) Pic_DimPairFix(Size_Box(Sym::F2), 0, x[1], 0, x[5], 0, 99, 270, m.D, m.t1);
    else Pic_DimPairFix(Size_Box(Sym::F2), 0, x[5], Ld, x[1], Ld, 99, 90, m.D, m.t1);
  }
  const double xm = std::min(x[0], x[4]);
  Pic_DimPairFix(Size_Box(Sym::L1), 0, xm, -20, xm, Ld + 20, 99, 180, 300, 120);
  if (Plain_Plate(s)) return;
  const double xs = x[1] > x[5] ? x[1] : x[5];
  const double e1 = s.S1 == 0 ? 20 : 0, e2 = s.S2 == 0 ? 20 : 0;
  Pic_DimPairFix(Size_Box(Sym::S1), 0, xs, -20, xs, p.S1d - e1, 99, 0, 400, 120);
  Pic_DimPairFix(Size_Box(Sym::S2), 0, xs, e2 + Ld - p.S2d, xs, Ld + 20, 99, 0, 400, 120);
}

void Split_Positions(const Hopper_Sizes& s, const Hopper_Plan& p) {
  const bool narrowing = s.W1 >= s.W2;
  const double xa = narrowing ? p.x[6] : p.x[0], ya = narrowing ? p.Ld : 0;
  const double angle = narrowing ? 270 : 90;
  if (Split_Top()) {
    if (Hopper_Printed()) {
      Pic_DimPairFix(Size_Box(Sym::C1), 0, xa, ya, xa + s.C1, ya, 99, angle, 70, angle == 270 ? -90 : 90);
    } else {
      Pic_SizeBoxAbs(Size_Box(Sym::C1), 100, 1400);
      Pic_DimTextOfs(xa, ya, xa + s.C1, ya, angle, 30, "C1", 20);
    }
    Pic_TextAbs(100, 1700, "天地板分割");
    Pic_Line(xa + s.C1, -20, xa + s.C1, p.Ld + 20, 26);
  }
  if (Split_Side()) {
    const double width = Input_F->Pic1.Width;
    Pic_SizeBoxAbs(Size_Box(Sym::C2), width - 1100, 1400);
    Pic_TextAbs(width - 1050, 1700, "ﾂﾏ板分割");
  }
}

void Slope_Picture(const Hopper_Plan& p) {
  if (!Sloped() || Hopper_Printed()) return;
  const double xc = p.x[1] > p.x[5] ? (p.x[1] - p.x[0]) / 2 : p.x[5] / 2, yc = p.Ld / 2 + 20;
  vb::PictureBox& incline = Input_F->PBox_Incline;
  incline.Visible = true;
  incline.Left = Figure_Origin_X + Figure_ScaleX(xc);
  incline.Top = Figure_Origin_Y - Figure_ScaleY(yc);
  Pic_SizeBox(Size_Box(Sym::UP), xc, yc + 5 * Scale_Factor, "下");
}

void Tenchi_Frames(const Hopper_Sizes& s, const Hopper_Plan& p, double b) {
  Tenchi_Clear();
  if (s.S1 + s.S2 != s.L1 && !Plain_Plate(s)) {
    Pic_TenchiFrame(1, p.x[0], 0, p.x[1], 0, 270, 2 * b, "右");
    Pic_TenchiFrame(2, p.x[6], p.Ld, p.x[7], p.Ld, 90, 2 * b, "右");
  } else {
    Tenchi_Hide();
  }
  // A printed sheet shows the stored item: the offsets are the report run's, and the entry form's
  // frames, which belong to the item being entered, are neither changed nor read.
  if (!Hopper_Printed()) {
    if (s.H1 != s.H2) Tenchi_Default(1);
    Tenchi_Read();
    Tenchi_Offset(1, 2, s.H1, s.H2);
  }
}

void Slope_Marks(const Hopper_Plan& p, double r) {
  if (!Sloped()) return;
  const int16_t pen = Hopper_Printed() ? 2 : 12;
  if (Hopper_Printed()) r *= 1.8;
  const double top = p.Ld + 20;
  const auto& x = p.x;
  switch (Koubai_Muki) {
    case 1: Pic_FullCircle(x[7], top, r, pen); break;
    case 2: Pic_FullCircle(x[7], top, r, pen), Pic_FullCircle(x[1], -20, r, pen); break;
    case 3: Pic_FullCircle(x[1], -20, r, pen); break;
    case 5: Pic_FullCircle(x[0], -20, r, pen); break;
    case 6: Pic_FullCircle(x[0], -20, r, pen), Pic_FullCircle(x[6], top, r, pen); break;
    case 7: Pic_FullCircle(x[6], top, r, pen); break;
    default: break;
  }
}

void Print_Texts(const Hopper_Sizes& s, const Hopper_Plan& p) {
  if (!Hopper_Printed()) return;
  const double xr = Max_Of(p.x[1], p.x[7]);
  Print_End_Code(1, xr + 50, -150, 0, 50);
  Print_End_Code(2, xr + 50, p.Ld + 150, 0, 50);
  Print_Text(Print_Tenchi_Texts[0], (p.x[1] - p.x[0]) / 2 + p.x[0] - 30, 0, 90, -40);
  if (Sloped()) Pic_TextAbs(0, 7350, "○印のHｻｲｽﾞ" + vb::Str(s.UP) + "UP");
}

// The side of the item an accessory entry lies on, by the slope direction.
std::string End_Side(int16_t end) {
  if (end == 0) return Koubai_Muki == 2 || Koubai_Muki == 3 ? "右" : Koubai_Muki == 5 || Koubai_Muki == 6 ? "左" : "";
  return Koubai_Muki == 1 || Koubai_Muki == 2 ? "左" : Koubai_Muki == 6 || Koubai_Muki == 7 ? "右" : "";
}

void Accessories(const Hopper_Sizes& s) {
  Accessory_Clear();
  Accessory_Extra = s.UP;
  Accessory_FG_Count = FG_End_Count();
  Accessory_Tate_Count = Tate_Hokyo_Count();
  Accessory_Redim();
  for (int16_t i = 0; i < Setu_Count && static_cast<std::size_t>(i) < Setu_Names.size(); ++i) {
    if (!Is_FG_Joint(Setu_Names[static_cast<std::size_t>(i)])) continue;
    if (i < 2) {
      Accessory_End_W = i == 0 ? s.W1 : s.W2;
      Accessory_End_H = i == 0 ? s.H1 : s.H2;
      Accessory_Dir = End_Side(i);
    }
    Accessory_AddEnd(i);
    ++Accessory_Pos;
  }
  Accessory_Steel_Max = Angle_Size_Max();
  if (Div_Joint_Count > 0) Accessory_AddDivFG();
  if (Yoko_Hokyo_Su > 0) {
    Accessory_Flag = -1;
    Accessory_Dir = Koubai_Muki >= 1 && Koubai_Muki <= 3 ? "左" : Koubai_Muki >= 5 && Koubai_Muki <= 7 ? "右" : "";
    Accessory_AddYoko();
  }
  if (Accessory_Tate_Count > 0) {
    Accessory_Flag = 0;
    Accessory_AddTate();
  }
}

void Sheet_Area(const Hopper_Sizes& s) {
  double m = 0;
  if (s.F1 < 0 || s.F2 < 0) m = std::fabs(s.F2) > std::fabs(s.F1) ? std::fabs(s.F1) : std::fabs(s.F2);
  const float a = static_cast<float>(2 * (s.W1 + s.H1) * s.S1 / 1000000 + 2 * (s.W2 + s.H2) * s.S2 / 1000000 +
                                     (Tenchi_Values[0] / 2 + m / 2 + (s.L1 - s.S1 - s.S2)) *
                                         ((s.W2 + s.H2) + (s.W1 + s.H1)) / 1000000);
  Show_Figure_Area(a, Area_End_Faces{s.W1, s.H1, s.W2, s.H2});
}

}  // namespace

bool Hopper_Printed() { return Print_Mode == vb::Text_True; }

Hopper_Sizes Hopper_Sizes::From(std::span<const double> args) { return Sizes_From(Hopper_Order, args); }
std::array<double, 12> Hopper_Sizes::As_Args() const { return Sizes_As_Args(*this, Hopper_Order); }

Hopper_Plan Hopper_Compute(const Hopper_Sizes& s) {
  Hopper_Plan p;
  p.Ld = s.L1 - 40;
  p.S1d = Drawn_Straight(s.S1);
  p.S2d = Drawn_Straight(s.S2);
  double x0 = 0;
  if (s.W1 >= s.W2 && s.F1 < 0) x0 = -s.F1;
  if (s.W1 < s.W2 && s.F1 >= 0) x0 = s.F1;
  const double x4 = s.W1 >= s.W2 ? x0 + s.F1 : x0 - s.F1;
  p.x = {x0, x0 + s.W1, x0, x0 + s.W1, x4, x4 + s.W2, x4, x4 + s.W2};
  p.y = {0, 0, p.S1d, p.S1d, p.Ld - p.S2d, p.Ld - p.S2d, p.Ld, p.Ld};
  return p;
}

Hopper_Division Hopper_Divide(const Hopper_Sizes& s, const Hopper_Plan& p, double top1, double bot1) {
  Hopper_Division d;
  // The division goes through the degree helpers: the whole values follow their rounding.
  const double w = p.Ld - s.S1 - s.S2;
  d.J = p.Ld / 2;
  const double h = d.J - s.S1;
  // A narrowing side moves inwards: its offset is rounded down, a widening side's rounded up.
  const double sign = s.W1 >= s.W2 ? 1 : -1;
  const double k1 = Mul_Tan(h, sign * Atn_Deg(s.F1, w));
  const double k2 = Mul_Tan(h, -sign * Atn_Deg(s.F2, w));
  d.xa = p.x[2] + k1;
  d.xb = p.x[3] + k2;
  if (s.W1 >= s.W2) {
    d.R1 = vb::Int(k1);
    d.R2 = -vb::Int(k2);
  } else {
    d.R1 = -vb::Int(k1);
    d.R2 = vb::Int(k2);
  }
  d.kt = vb::Int(Mul_Tan(h, -Atn_Deg(top1, w)));
  d.kb = vb::Int(Mul_Tan(h, -Atn_Deg(bot1, w)));
  const double base = top1 > 0 ? top1 : 0;
  d.lo = base + d.kt;
  d.hi = base + s.H1 + d.kb;
  // The width at the division is what the whole offsets leave of W1, so that each part's offsets add up
  // to the difference of its widths and its top and bottom plates close; the division line's own width
  // rounded down would be a millimetre short whenever both offsets round away from it.
  d.Wd = s.W1 >= s.W2 ? s.W1 - d.R1 - d.R2 : s.W1 + d.R1 + d.R2;
  d.Hd = vb::Int(d.hi - d.lo);
  d.R3 = -d.kt;
  d.R4 = -d.kb;
  return d;
}

std::vector<Hopper_Yoko> Hopper_Yoko_Place(const Hopper_Sizes& s, const Hopper_Plan& p, int n, double top1,
                                           double bot1) {
  const auto& x = p.x;
  const double y2 = p.y[2], y4 = p.y[4], v = y4 - y2;
  const bool narrowing = s.W1 >= s.W2;
  // The angle of each sloped side against the end line, from its run over the sloped part: 90 for a side
  // that does not move; the tangent through the program's pi, as the shop's figures always took it.
  auto side_tan = [v](double u) {
    double angle = 90;
    if (u > 0) angle = std::atan(v / u) * 180 / PI;
    if (u < 0) angle = std::atan(v / u) * 180 / PI + 180;
    return std::tan(angle / 180 * PI);
  };
  const double t0 = side_tan(narrowing ? s.F1 : -s.F1), t1 = side_tan(narrowing ? s.F2 : -s.F2);
  const double t2 = side_tan(-top1), t3 = side_tan(bot1);
  std::vector<Hopper_Yoko> list;
  for (int j = 1; j <= n; ++j) {
    Hopper_Yoko r;
    r.y = j / static_cast<double>(n + 1) * p.Ld;
    const double t = r.y - y2;
    if (r.y <= y2) {
      r.xl = x[0], r.xr = x[1];
      r.H = vb::CLng(s.H1);
      r.g = s.H1;
    } else if (r.y >= y4) {
      r.xl = x[4], r.xr = x[5];
      r.H = vb::CLng(s.H2);
      r.g = s.H2 - top1;
    } else {
      r.xl = t / t0 + x[2];
      r.xr = x[3] - t / t1;
      const double ql = t / t3, qu = s.H1 - t / t2;
      r.H = vb::Int(qu - ql);
      r.g = qu;
    }
    r.W = vb::Int(r.xr - r.xl);
    list.push_back(r);
  }
  return list;
}

namespace {

void Outline(const Hopper_Sizes& s, const Hopper_Plan& p, double top1, double bot1) {
  const auto &x = p.x, &y = p.y;
  for (auto [a, b] : {std::pair{0, 2}, {2, 4}, {4, 6}, {1, 3}, {3, 5}, {5, 7}}) Pic_Line(x[a], y[a], x[b], y[b], 2);
  Hopper_Bend_Lines(s, p, top1, bot1);
}

void Division(const Hopper_Sizes& s, const Hopper_Plan& p, double top1, double bot1, const Hopper_Division& d) {
  Pic_Text(d.xb + 100, d.J + 20, vb::Str(d.Wd));
  Bunkatu_Mark_LR(d.xa, d.J, d.xb, d.J, 0, Division_Joint_Code(2));
  Hopper_Broken_Sides(p, d.xa, d.xb, d.J, Bunkatu_Kouhou[0] == 1);
  Hopper_Bend_Lines(s, p, top1, bot1);
}

// The division's joints, which the completion and the accessories read.
void Division_Joints(const Hopper_Division& d) {
  if (Hopper_Printed() || Bunkatu_Kouhou[0] != 2) return;
  Div_Joint_Count = static_cast<int16_t>(Bunkatu_Su[0] - 1);
  Div_Joint_Sizes.assign(static_cast<std::size_t>(Div_Joint_Count), Div_Joint_Size{});
  for (std::size_t i = 0; i < Div_Joint_Sizes.size(); ++i) {
    Div_Joint_Sizes[i].W = i == 0 ? d.Wd : 0;
    Div_Joint_Sizes[i].H = d.Hd;
  }
}

void Horizontal_Reinforcements(const Hopper_Sizes& s, const Hopper_Plan& p, double top1, double bot1,
                               std::vector<Hopper_Yoko>& list) {
  const double pitch = Yoko_Hokyo[1];
  if (!Yoko_Hokyo_Wanted() || !(pitch > 0) || !(YokoHo_Span > pitch)) return;
  const int n = static_cast<int>(vb::Int(YokoHo_Span / pitch));
  list = Hopper_Yoko_Place(s, p, n, top1, bot1);
  for (const Hopper_Yoko& r : list) Bunkatu_Mark(r.xl, r.y, r.xr, r.y, 0);
  YokoHo_Bara_Check(s.W1, s.W2, s.H1, s.H2);
  Yoko_Hokyo_Su = static_cast<int16_t>(n * Bunkatu_Su[0]);
  Yoko_Hokyo_List.clear();
  for (int16_t i = 0; i < Yoko_Hokyo_Su; ++i) {
    const Hopper_Yoko& r = list[static_cast<std::size_t>(i) % list.size()];
    Yoko_Hokyo_List.push_back(Yoko_Hokyo_Entry(Yoko_Hokyo_Kind, r.W, r.H));
  }
}

void Vertical_Bars(const Hopper_Sizes& s, const Hopper_Plan& p, double top1) {
  if (!Tate_Hokyo_Wanted()) return;
  const int16_t c0 = TateHo_Num_Of(0), c1 = TateHo_Num_Of(1);
  if (!(c0 > 0 || c1 > 0)) return;
  const int m0 = std::min<int>(c0, 2), m1 = std::min<int>(c1, 2);
  const double q1 = vb::CLng(s.W1 / (m0 + 1)), q2 = vb::CLng(s.W2 / (m0 + 1));
  const double r1 = vb::CLng(s.H1 / (m1 + 1)), r2 = vb::CLng(s.H2 / (m1 + 1));
  double length = 0;
  for (int k = 1; k <= m0; ++k) {
    const double a = p.x[0] + k * q1, b = p.x[4] + k * q2;
    Pic_Line(a, 0, b, p.Ld, 16);
    length += std::sqrt((b - a) * (b - a) + p.Ld * p.Ld);
  }
  for (int k = 1; k <= m1; ++k) {
    const double dx = (-top1 + k * r2) - k * r1;
    length += std::sqrt(dx * dx + p.Ld * p.Ld);
  }
  Tate_Hokyo_Su = static_cast<int16_t>(m0 + m1);
  Tate_Hokyo_Len[0] += length;
}

// The frame distance b and the slope-mark radius r by the width of end 1.
std::pair<double, double> Size_Band(double W1) {
  if (W1 <= 150) return {50, 15};
  if (W1 <= 400) return {70, 15};
  if (W1 <= 600) return {80, 20};
  if (W1 <= 800) return {100, 25};
  if (W1 <= 1000) return {120, 30};
  if (W1 <= 1500) return {150, 40};
  return {200, 60};
}

}  // namespace

namespace {

// One run of the figure: the plan, the top/bottom shifts of end 1 the frames give, the division and the
// frame distance and slope-mark radius of the size band.
struct Hopper_Run {
  Hopper_Plan p;
  double top1 = 0, bot1 = 0;
  Hopper_Division d;
  double b = 0, r = 0;
  Figure_Worked item;  // the sizes the run leaves in the item
};

// What the figure works out before it draws anything: the options the sizes allow, the sizes it leaves in
// the item, the
// 天地 frames the sizes show and their default, and the values the completion and the job-spec check
// read. The frames stand on the sketch's scale and origin, which are set here for the drawing too.
Hopper_Run Hopper_Work_Out(const Hopper_Sizes& s) {
  Hopper_Run run;
  Enable_Flags();
  run.item = Sizes_Worked(Hopper_Slots, s.As_Args());
  run.p = Hopper_Compute(s);
  const Hopper_Plan& p = run.p;
  if (Hopper_Printed()) Scale_BaseSize = Scale_Base_Of({s.W1, s.W2});
  else if (Sloped()) Scale_BaseSize = Scale_Base_Of({s.W1, s.W2, p.Ld});
  else Scale_BaseSize = Scale_Base_Of({s.W1, s.W2, s.H1, s.H2, p.Ld});
  if (Hopper_Printed()) {
    Figure_Origin(0);
  } else if (Sloped()) {
    Figure_Origin_X = Figure_Base_X + 250;
    Figure_Origin_Y = Figure_Base_Y - 1700;
  } else {
    Figure_Origin_X = Figure_Base_X - 100;
    Figure_Origin_Y = Figure_Base_Y - 500;
  }
  std::tie(run.b, run.r) = Size_Band(s.W1);
  Tenchi_Frames(s, p, run.b);
  run.top1 = Tenchi_Top[0];
  run.bot1 = Tenchi_Bottom[0];
  const double top1 = run.top1, bot1 = run.bot1;

  Figure_Outputs out;
  out.Max_Size = s.W1;
  for (double v : {s.H1 + s.UP, s.W2, s.UP + s.H2})
    if (v > out.Max_Size) out.Max_Size = v;
  out.Leg_Max = {s.H1 + s.UP > s.W1 ? s.H1 + s.UP : s.W1, s.UP + s.H2 > s.W2 ? s.UP + s.H2 : s.W2};
  out.Haze_Len = vb::CLng(s.L1);
  out.Haze_Kind = 0;
  if ((top1 != 0 || bot1 != 0) && (s.S1 > 0 || s.S2 > 0)) out.Haze_Len = 0, out.Haze_Kind = 2;
  if (Bunkatu_Su[0] == 1) out.Outer_Length = s.L1;
  Publish_Figure_Outputs(out);
  // The length the job-spec check divides into pieces and lays the horizontal reinforcements along.
  Bunkatu_Len[0] = s.L1;

  const bool divided = Bunkatu_Su[0] > 1;
  if (divided) {
    run.d = Hopper_Divide(s, p, top1, bot1);
    Division_Joints(run.d);
  }
  const Hopper_Division& d = run.d;
  run.item.Add(Sizes_Worked(std::array<int16_t, 6>{4, 5, 16, 17, 18, 19},
                            divided ? std::array<double, 6>{d.Wd, d.Hd, d.R1, d.R2, d.R3, d.R4} : std::array<double, 6>{}));
  if (Is("ﾎｯﾊﾟｰ")) Publish_Tate_Hokyo_Sizes(s.W1 >= s.W2 ? s.W1 : s.W2, s.H1 >= s.H2 ? s.H1 : s.H2);
  return run;
}

}  // namespace

Figure_Worked Hopper_Figure_Sizes(const Hopper_Sizes& s) { return Hopper_Work_Out(s).item; }

Figure_Worked Byouga_Hopper(const Hopper_Sizes& s) {
  Hopper_Run run = Hopper_Work_Out(s);
  const Hopper_Plan& p = run.p;
  const double top1 = run.top1, bot1 = run.bot1;
  Figure_Start(Scale_BaseSize);
  Dimensions(s, p);
  Split_Positions(s, p);
  Slope_Picture(p);
  if (Bunkatu_Su[0] != 2) Outline(s, p, top1, bot1);
  Slope_Marks(p, run.r);

  Print_Texts(s, p);
  Setuzoku_Call(p.x[1], 0, 180, s.W1, 1);
  Setuzoku_Call(p.x[6], p.Ld, 0, s.W2, 2);
  if (Sloped()) {
    const double xm = std::min(p.x[0], p.x[4]);
    Pic_SetuNum(1, xm, 0, 180, 150);
    Pic_SetuNum(2, xm, p.Ld, 180, 150);
  }

  std::vector<Hopper_Yoko> yoko;
  if (Bunkatu_Su[0] == 1) Horizontal_Reinforcements(s, p, top1, bot1, yoko);
  const bool divided = Bunkatu_Su[0] > 1;
  if (divided) {
    Division(s, p, top1, bot1, run.d);
    Pic_NumLabel(p.x[1] - 100, 50, 1);
    Pic_NumLabel(p.x[7] - 100, p.Ld - 50, 2);
  }
  if (Is("ﾎｯﾊﾟｰ")) Vertical_Bars(s, p, top1);
  Accessories(s);
  if (!Hopper_Printed()) {
    if (Sloped()) Byouga_KoubaiHopper_Side(s, p, run.b);
    else Byouga_Hopper_Side(s, p, run.d, yoko);
  }
  Sheet_Area(s);
  return std::move(run.item);
}

void Register_Hopper_Figures() {
  for (Routed_Shape shape : {Routed_Shape("ﾎｯﾊﾟｰ"), Routed_Shape("ﾊｺﾞｲﾀ"), Routed_Shape("勾配_ﾎｯﾊﾟｰ"),
                             Routed_Shape("ﾎｯﾊﾟｰ天地分割"), Routed_Shape("ﾎｯﾊﾟｰﾂﾏ分割"), Routed_Shape("ﾎｯﾊﾟｰ縦分割")}) {
    Register_Figure(shape, Hopper_Slots, [](Figure_Args a) { return Byouga_Hopper(Hopper_Sizes::From(a)); });
    Register_Figure_Sizes(shape, [](Figure_Args a) { return Hopper_Figure_Sizes(Hopper_Sizes::From(a)); });
  }
  Register_Hopper_R_Figures();
}

}  // namespace mrx6
