#include "mrx6/checks/pass_state.h"
#include "mrx6/figures/figure_sizes.h"
#include "mrx6/figures/variable_elbow/variable_elbow_figure.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/elbow/common.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/variable_elbow/drawing.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/accessory_list.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/entry_reset.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {
namespace {

using Pt = KhenEru_Point;

constexpr std::string_view Radius_Shape = "可変ｴﾙﾎﾞ_半径";
constexpr std::string_view Inner_Shape = "可変ｴﾙﾎﾞ_内";
constexpr std::string_view Centre_Shape = "可変ｴﾙﾎﾞ_芯";
constexpr std::string_view Height_Shape = "可変ｴﾙﾎﾞ_高さ";
constexpr std::string_view Diagonal_Shape = "可変ｴﾙﾎﾞ_対角";

// The size block's slot of each value of a divided elbow: the joint's W and H, the two pieces' outer
// radii, the joint angle and the wall parts of the pieces.
constexpr std::array<int16_t, 13> Division_Slots = {4, 5, 18, 19, 39, 41, 42, 43, 44, 45, 46, 47, 48};

int16_t Slot(int symbol) { return Size_Box(symbol); }

// A single dimension (its box on the entry form, its value on a printed sheet).
void Dim(int symbol, Pt p, Pt q, double angle, double offset, double gap) {
  Pic_DimPair(Slot(symbol), 0, p.x, p.y, q.x, q.y, 99, angle, offset, gap);
}
void Box(int symbol, Pt p, std::string_view code) { Pic_SizeBox(Slot(symbol), p.x, p.y, code); }
void Abs_Box(int symbol, double X, double Y) { Pic_SizeBoxAbs(Slot(symbol), X, Y); }
bool Box_Empty(int symbol) { return !Size_Box_Filled(symbol); }

// "角度" and the angle to one decimal, a blank where a plus sign would stand.
std::string Angle_Text(std::string_view word, double angle) {
  return std::string(word) + vb::Str(Round_Off(angle, -1));
}

void Common_Dimensions(std::string_view shape, const KhenEru_Sizes& s, const KhenEru_Geometry& g, bool printed) {
  const bool L = g.left;
  const double th = s.Sita1, OFS = g.OFS, GAP = g.GAP;
  const double end1_offset = shape == Height_Shape ? OFS * 1.3 : OFS;
  Pic_DimPair(Slot(Sym::W1), 1, 0, 0, s.W1, 0, 0, 270, end1_offset, GAP);
  Pic_DimPair(Slot(Sym::W2), 1, g.E2i.x, g.E2i.y, g.E2o.x, g.E2o.y, 1, L ? th + 90 : 90 - th, OFS, GAP);
  // The inner straight of 左 (R1 exactly 1) shows no straights of its own.
  if (!L || s.R1 != 1) {
    const double x = L ? s.W1 : 0;
    if (s.F1 >= 0) Dim(Sym::F1, {x, -20}, {x, s.F1 > 0 ? g.D1 : -20}, L ? 0 : 180, OFS, GAP);
    const Pt beyond = Plus(g.E2o, 20, g.u2);
    if (s.F2 > 0) {
      if (L) Dim(Sym::F2, beyond, g.B2o, th, OFS, GAP);
      else Dim(Sym::F2, g.B2o, beyond, 180 - th, OFS, GAP);
    } else if (s.F2 == 0) {
      Dim(Sym::F2, beyond, beyond, L ? th : 180 - th, OFS, GAP);
    }
  }
  if (shape != Height_Shape && shape != Diagonal_Shape && !printed) {
    if (L) Box(Sym::Sita1, {-1800, -100}, "下");
    else Box(Sym::Sita1, {g.E2i.x + 3 * OFS, -200}, "下右");
  }
  if (shape != Height_Shape) {
    if (L) Box(Sym::R2, {g.Ko.x, g.Ko.y + OFS}, "右");
    else Box(Sym::R2, {g.Ko.x - 250, g.Ko.y + OFS}, "左");
  }
}

void Radius_Dimensions(const KhenEru_Sizes& s, const KhenEru_Geometry& g, bool printed) {
  const bool L = g.left;
  const double th = s.Sita1;
  const Pt far = L ? Pt{-g.L1d, g.D1} : Pt{s.W1 + s.L1, g.D1};
  Dim(Sym::L1, g.B1i, far, 270, 0, g.GAP);
  Dim(Sym::L2, far, g.B2i, L ? th + 90 : 90 - th, 0, 10);
  if (printed) return;
  if (g.Wide) {
    if (L) Box(Sym::R1, g.Ki, "右");
    else Box(Sym::R1, {g.Ki.x, g.Ki.y + 50}, "下左");
  } else if (L) {
    Pic_TextCenter(-150, g.Ki.y, " R1");
    Abs_Box(Sym::R1, 100, 2050);
  } else {
    Pic_TextCenter(g.Ki.x + 100, g.Ki.y, " R1");
    Box(Sym::R1, {g.E2i.x + 3 * g.OFS, -100}, "下右");
  }
}

// 内 measures the inner edge, 芯 the centre line; the steps are the same.
void Edge_Dimensions(std::string_view shape, const KhenEru_Sizes& s, const KhenEru_Geometry& g, bool printed) {
  const bool L = g.left, centre = shape == Centre_Shape;
  const double th = s.Sita1, OFS = g.OFS;
  const int c1 = centre ? Sym::C3 : Sym::C1, c2 = centre ? Sym::C4 : Sym::C2;
  const Pt B1 = centre ? g.B1c : g.B1i, K = centre ? g.Kc : g.Ki, B2 = centre ? g.B2c : g.B2i;
  const bool screen = !printed;
  // On 右 the 内 sketch chooses its form by the width alone, printed or not.
  const bool dim_form = !L && !centre ? g.Wide : (screen && g.Wide) || printed;
  const bool label_form = !L && !centre ? !g.Wide : screen && !g.Wide;
  const Pt below = {B1.x, g.D1 - 20};
  const Pt past = Plus(B2, 20, g.u2);
  if (dim_form) {
    const double gap = centre ? (L ? -2 * g.GAP : -OFS) : 10;
    if (s.F1 >= 0) Dim(c1, s.F1 == 0 ? below : B1, K, L ? 0 : 180, 0, gap);
    if (s.F2 >= 0) Dim(c2, K, s.F2 == 0 ? past : B2, L ? th : 180 - th, 0, gap);
  }
  if (label_form) {
    const char* t1 = centre ? "C3" : "C1";
    const char* t2 = centre ? "C4" : "C2";
    if (L) {
      Pic_DimTextFix(below.x, below.y, K.x, K.y, 0, 0, 180, t1);
      Abs_Box(c1, 100, 2500);
      Pic_DimTextFix(K.x, K.y, past.x, past.y, th + 90, 0, -90, t2);
      Abs_Box(c2, 100, 2200);
    } else {
      Pic_DimTextFix(below.x, below.y, K.x, K.y, 180, 0, 180, t1);
      Box(c1, {g.E2i.x + 3 * OFS, 0}, "下右");
      Pic_DimTextFix(K.x, K.y, past.x, past.y, 90 - th, 0, -50, t2);
      Box(c2, {g.E2i.x + 3 * OFS, -100}, "下右");
    }
  }
  if (L) Box(Sym::R1, {g.Ki.x - 4.5 * OFS, g.Ki.y + 30}, "下左");
  else Box(Sym::R1, {g.Ki.x + 0.7 * OFS, g.Ki.y + 30}, "下右");
}

void Height_Dimensions(const KhenEru_Sizes& s, const KhenEru_Geometry& g, bool printed) {
  const bool L = g.left;
  const double OFS = g.OFS, GAP = g.GAP;
  if (s.F1 >= 0 && s.F2 >= 0) {
    const double low = s.F1 == 0 ? g.D1 - 20 : g.D1;
    const double rise = s.F2 == 0 ? Mul_Cos(20, s.Sita1) : 0;
    Dim(Sym::S1, {g.B2i.x, low}, {g.B2i.x, g.B2i.y + rise}, L ? 180 : 0, OFS, GAP);
    Dim(Sym::S2, {g.B1o.x, low}, {g.B1o.x, g.B2o.y + rise}, L ? 0 : 180, OFS, GAP);
  }
  Dim(Sym::S3, {g.B2i.x, 0}, {g.B1i.x, 0}, 270, 1.3 * OFS, s.W1 < 450 ? -2 * GAP : GAP);
  if (L) {
    Box(Sym::R1, g.Ki, "右");
    Box(Sym::R2, {g.Ko.x - 1.4 * OFS, g.Ko.y - 50}, "左");
  } else {
    Box(Sym::R1, {g.Ki.x, g.Ki.y + 50}, "下左");
    Box(Sym::R2, {g.Ko.x + 0.4 * OFS, g.Ko.y + 50}, "右");
  }
  if (!printed) {
    if (L) Pic_TextAbs(100, 1300, Angle_Text(Cap_Angle, s.Sita1));
    else Pic_TextAbs(5500, 1300, Angle_Text(Cap_Angle, s.Sita1));
  }
}

void Diagonal_Dimensions(const KhenEru_Sizes& s, const KhenEru_Geometry& g, bool printed) {
  const bool L = g.left;
  const double OFS = g.OFS;
  auto line = [](Pt a, Pt b) { Pic_Line(a.x, a.y, b.x, b.y, 21); };
  line(g.B1i, g.B2o);
  line(g.B1o, g.B2i);
  line(g.B1o, g.B2o);
  line(g.B1i, g.B2i);
  const Pt at1 = Mid(g.B1i, g.B2o);
  const Pt at2 = Plus(Mid(g.B2i, g.B1o), 10, {0, 1});
  const Pt mid3 = Mid(g.B2o, g.B1o);
  const double s4_x = g.B1i.x + (g.B1i.x - g.B2i.x) / 2, s4_y = (g.B2i.y + g.B1i.y) / 2;
  if (printed) {
    Pic_TextCenter(at1.x, at1.y, vb::CStr(s.S1));
    Pic_TextCenter(at2.x, at2.y, vb::CStr(s.S2));
    Pic_TextCenter(mid3.x + (L ? 1.2 : -1.2) * OFS, mid3.y, vb::CStr(s.S3));
    Pic_TextCenter(s4_x + (L ? -2.2 : 2) * OFS, s4_y, vb::CStr(s.S4));
    return;
  }
  Pic_TextCenter(at1.x, at1.y, "S1");
  Pic_TextCenter(at2.x, at2.y, "S2");
  Pic_TextCenter(mid3.x, mid3.y, "S3");
  Pic_TextCenter(s4_x + (L ? -1.2 : 1.6) * OFS, s4_y - 40, "S4");
  const std::string s4_text = "S4 = " + vb::CStr(s.S4);
  if (L) {
    Abs_Box(Sym::S1, 100, 2500);
    Abs_Box(Sym::S3, 100, 2200);
    Abs_Box(Sym::S2, 100, 1900);
    if (!Box_Empty(Sym::S3)) Pic_TextAbs(130, 1600, s4_text);
    Box(Sym::R1, {g.Ki.x - 6 * OFS, g.Ki.y + 50}, "下左");
    if (!Box_Empty(Sym::S2)) Pic_TextAbs(100, 1300, Angle_Text(Cap_Angle, s.Sita1));
  } else {
    const double x = g.E2i.x + 3 * OFS;
    Box(Sym::S1, {x, 0.5 * OFS}, "右");
    Box(Sym::S3, {x, -0.5 * OFS}, "右");
    Box(Sym::S2, {x, -1.5 * OFS}, "右");
    if (!Box_Empty(Sym::S3)) Pic_TextAbs(5500, 1400, s4_text);
    Box(Sym::R1, {g.Ki.x + 0.7 * OFS, g.Ki.y + 50}, "下右");
    Pic_TextAbs(5500, 1100, Angle_Text(Cap_Angle, s.Sita1));
  }
}

// Printed sheet: the short joint codes of the ends, the top/bottom text of end 1 and the angle.
void Print_Texts(const KhenEru_Sizes& s, const KhenEru_Geometry& g) {
  if (g.left) {
    Print_End_Code(1, s.W1, -100, 0, g.OFS);
    Print_End_Code(2, g.E2o.x, g.E2o.y + 50, s.Sita1, g.OFS);
    Print_Text(Print_Tenchi_Texts[0], s.W1, 0, 270, 200);
  } else if (g.right) {
    Print_End_Code(1, -50, -100, 180, g.OFS);
    Print_End_Code(2, g.E2o.x, g.E2o.y + 50, 180 - s.Sita1, g.OFS);
    Print_Text(Print_Tenchi_Texts[0], s.W1, 0, 270, 200);
  }
  Pic_TextXY(std::string("角度") + "\r" + vb::Str(Round_Off(s.Sita1, -1)), 0, 0);
}

// The top/bottom frames of the two ends (none for a sharp corner) and the offsets of end 1.
void Tenchi_Frames(std::string_view shape, const KhenEru_Sizes& s, const KhenEru_Geometry& g, bool printed) {
  Tenchi_Clear();
  if (s.R1 == 0 || s.R2 == 0) {
    Tenchi_Hide();
  } else if (g.left) {
    Pic_TenchiFrame(1, g.E1i.x, g.E1i.y, g.E1o.x, g.E1o.y, 270, shape == Height_Shape ? 1.3 * g.OFS : g.OFS, "右");
    const double back = s.Sita1 >= 25 ? 800 : 200;
    Pic_TenchiFrame(2, g.E2o.x, g.E2o.y, g.E2o.x - back, g.E2o.y + 100, 90, 0, "上");
  } else if (g.right) {
    Pic_TenchiFrame(1, g.E1i.x, g.E1i.y, g.E1o.x, g.E1o.y, 270, shape == Height_Shape ? 130 : 100, "左");
    Pic_TenchiFrame(2, g.E2o.x, g.E2o.y, g.E2o.x, g.E2o.y, 90, 0, "上");
  }
  if (s.H1 != s.H2) Tenchi_Default(1);
  if (!printed) Tenchi_Read();
  Tenchi_Offset(1, 2, s.H1, s.H2);
}

// The connection-end symbols of both ends.
void Ends(const KhenEru_Sizes& s, const KhenEru_Geometry& g) {
  if (g.left) {
    Setuzoku_Call(g.E1o.x, g.E1o.y, 180, s.W1, 1);
    Setuzoku_Call(g.E2i.x, g.E2i.y, s.Sita1, s.W2, 2);
  } else if (g.right) {
    Setuzoku_Call(g.E1i.x, g.E1i.y, 180, s.W1, 1);
    Setuzoku_Call(g.E2o.x, g.E2o.y, 360 - s.Sita1, s.W2, 2);
  }
}

// The largest sizes, the seam-check values (the kind is set on every run, the length only where the
// inner corner gives one) and the outer wall of the bend.
void Store_Summaries(const KhenEru_Sizes& s, const KhenEru_Geometry& g) {
  Figure_Outputs out = Elbow_Largest_Sizes(s.W1, s.H1, s.W2, s.H2);
  out.Haze_Kind = Figure_Outputs::Inner_Length_Kind;
  if (g.Haze_Set) out.Inner_Length(g.Haze_Len);
  out.Outer_Length = g.Item_Len;
  Publish_Figure_Outputs(out);
}

// The joints of the division for the lists, and its sizes for the item.
Figure_Worked Division_Worked(const KhenEru_Division& d, double phi, int16_t pieces, double H1, double H2) {
  Elbow_Division_Lengths(d.Joint_Widths, static_cast<int16_t>(pieces - 1), false, H1, H2);
  return Sizes_Worked(Division_Slots, {d.Wm, d.Hm, d.r1, d.r2, phi, d.A[0], d.A[1], d.A[2], d.A[3], d.B[0], d.B[1],
                                       d.B[2], d.B[3]});
}

void Fill_Accessories(const KhenEru_Sizes& s) {
  const int16_t flag = s.W1 != s.W2 || s.H1 != s.H2 ? -1 : 0;
  Elbow_Accessories(s.W1, s.H1, s.W2, s.H2, {0, "", "", flag, Elbow_Reinforcement_Rows::Yoko_And_Tate});
}

}  // namespace

void KhenEru_Dimensions(std::string_view shape, const KhenEru_Sizes& s, const KhenEru_Geometry& g, bool printed) {
  if (!g.left && !g.right) return;
  Common_Dimensions(shape, s, g, printed);
  if (shape == Radius_Shape) Radius_Dimensions(s, g, printed);
  else if (shape == Inner_Shape || shape == Centre_Shape) Edge_Dimensions(shape, s, g, printed);
  else if (shape == Height_Shape) Height_Dimensions(s, g, printed);
  else if (shape == Diagonal_Shape) Diagonal_Dimensions(s, g, printed);
}

namespace {
constexpr Size_Order<KhenEru_Sizes, 23> KhenEru_Order = {&KhenEru_Sizes::W1, &KhenEru_Sizes::H1, &KhenEru_Sizes::W2,
    &KhenEru_Sizes::H2, &KhenEru_Sizes::F1, &KhenEru_Sizes::F2, &KhenEru_Sizes::R1, &KhenEru_Sizes::R2,
    &KhenEru_Sizes::Sita1, &KhenEru_Sizes::C1, &KhenEru_Sizes::C2, &KhenEru_Sizes::C3, &KhenEru_Sizes::C4,
    &KhenEru_Sizes::C5, &KhenEru_Sizes::C6, &KhenEru_Sizes::L1, &KhenEru_Sizes::L2, &KhenEru_Sizes::R1_Max,
    &KhenEru_Sizes::R2_Max, &KhenEru_Sizes::S1, &KhenEru_Sizes::S2, &KhenEru_Sizes::S3, &KhenEru_Sizes::S4};
}  // namespace

KhenEru_Sizes KhenEru_Sizes::From(std::span<const double> args) { return Sizes_From(KhenEru_Order, args); }
std::array<double, 23> KhenEru_Sizes::As_Args() const { return Sizes_As_Args(*this, KhenEru_Order); }

namespace {

// One run of the figure: what the sizes work out to and, for a divided elbow, its division.
struct KhenEru_Run {
  KhenEru_Geometry g;
  std::optional<KhenEru_Division> d;
  Figure_Worked item;  // the division's sizes, for the item
};

// What the figure works out before it draws anything: the options the sizes allow, the division's sizes
// for the item, the 天地 frames the sizes show and the values the completion and the job-spec check read. The frames
// stand on the sketch's scale and origin, which are set here for the drawing too.
KhenEru_Run KhenEru_Work_Out(const KhenEru_Sizes& s) {
  const bool printed = Print_Mode == vb::Text_True;
  const std::string shape = Shape_Name;
  const int16_t pieces = Bunkatu_Su[0];
  // The options the sizes allow.
  Bunkatu_Enable = -1;
  YokoHo_Enable = pieces > 1 ? 0 : s.R1 > 0 && s.R2 > 0 ? -1 : 0;
  TateHo_Enable = -1;

  KhenEru_Run run{KhenEru_Compute(shape, Muki_LR, s, pieces), std::nullopt, {}};
  const KhenEru_Geometry& g = run.g;
  Scale_BaseSize = g.Scale_Base;
  if (printed) {
    Figure_Origin(0);
  } else {
    if (g.left) Figure_Origin_X = Figure_Base_X + (s.W1 > 200 ? 500 : 1500);
    else if (g.right) Figure_Origin_X = Figure_Base_X - 200;
    Figure_Origin_Y = Figure_Base_Y - 300;
  }
  Tenchi_Frames(shape, s, g, printed);
  Store_Summaries(s, g);
  if (pieces > 1) {
    run.d = KhenEru_Divide(s, g, pieces);
    run.item = Division_Worked(*run.d, s.Sita1 / 2, pieces, s.H1, s.H2);
  } else {
    // Undivided, the item has no joint, piece radii, joint angle or wall parts of a division: a division
    // chosen before and undone by the completion leaves none of its values in the block.
    run.item = Sizes_Worked(Division_Slots, std::array<double, Division_Slots.size()>{});
  }
  Publish_Tate_Hokyo_Sizes(s.W1 >= s.W2 ? s.W1 : s.W2, s.H1 >= s.H2 ? s.H1 : s.H2);
  return run;
}

}  // namespace

Figure_Worked KhenEru_Figure_Sizes(const KhenEru_Sizes& s) { return KhenEru_Work_Out(s).item; }

Figure_Worked Byouga_KhenEru(const KhenEru_Sizes& s) {
  const bool printed = Print_Mode == vb::Text_True;
  const std::string shape = Shape_Name;
  const int16_t pieces = Bunkatu_Su[0];
  const KhenEru_Run run = KhenEru_Work_Out(s);
  const KhenEru_Geometry& g = run.g;
  Figure_Start(g.Scale_Base);
  KhenEru_Dimensions(shape, s, g, printed);

  if (printed) Print_Texts(s, g);
  if (pieces == 1) KhenEru_Outline(s, g);
  if (g.Has_M) KhenEru_Transition(g);
  Ends(s, g);
  double outer = g.Lo;
  if (run.d) {
    KhenEru_Division_Outline(s, g, *run.d);
    outer = run.d->Lo;
  }
  KhenEru_Draw_Yoko(s, g);
  KhenEru_Draw_Tate(s, g);
  Fill_Accessories(s);

  Elbow_Show_Area(KhenEru_Base_Area(s, Tenchi_Values[0]), s.W1, s.H1, s.W2, s.H2);
  if (s.R2 == 0 && pieces == 1) outer = s.C5 + s.C6 + s.F1 + s.F2;
  if (shape == Diagonal_Shape) outer = KhenEru_Outer_Length(s);
  Elbow_Show_Outer_Length(outer);
  if (!printed) KhenEru_Draw_Elevation(s, g);
  return run.item;
}

}  // namespace mrx6
