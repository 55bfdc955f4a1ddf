#include "mrx6/figures/branch/s_figure.h"

#include <cmath>
#include <span>

#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/branch/frame.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

Branch_S_Positions Branch_S_Place(std::string_view side, double S1, double S2, double W1, double F1, double F2,
                                  double F3, double F4) {
  Branch_S_Positions p;
  if (side == "左") {
    p = {0, -F1, S1, S1 - F2, W1, W1 + F4, S1 + F3, 0, true, false};
    p.M = Max_Of(p.H, p.G);
  } else if (side == "右") {
    // Mirrored: every position on this side is measured from the share S2 of leg 2.
    p = {W1, W1 + F1, S2, S2 + F2, 0, -F4, S2 - F3, 0, true, true};
    p.M = Min_Of(p.H, p.G);
  }
  return p;
}

std::string Branch_Fure_Kind(double a, double b, const std::string& kind) {
  if (a <= 0 && b >= 0) return "芯ﾌﾚ";
  if (a < 0 && b < 0) return "内ﾌﾚ";
  if (a > 0 && b > 0) return "外ﾌﾚ";
  return kind;
}

namespace {

// Both shapes size leg 1 alike.
template <class Sizes>
double Leg1_Area(const Sizes& s, double t1) {
  return ((s.S1 + s.W2 + s.H1 + s.H2) * (s.C6 + Max_Of(s.F1, s.F2) / 2 + t1 / 2) + 2 * (s.S1 + s.H1) * s.C1 +
          2 * (s.W2 + s.H2) * s.C2) /
         1000000;
}

}  // namespace

double Branch_S_Leg1_Area(const Branch_SS_Sizes& s, double t1) { return Leg1_Area(s, t1); }
double Branch_S_Leg1_Area(const Branch_SC_Sizes& s, double t1) { return Leg1_Area(s, t1); }

double Branch_SS_Leg2_Area(const Branch_SS_Sizes& s, const std::string& kind, double t3) {
  double run;
  if (kind == "芯ﾌﾚ")
    run = t3 / 2 + s.R9;
  else if (kind == "外ﾌﾚ" || kind == "内ﾌﾚ")
    run = s.R9 + Max_Of(std::fabs(s.F3), std::fabs(s.F4)) / 2 + t3 / 2;
  else
    return 0;
  return ((s.S2 + s.W3 + s.H1 + s.H3) * run + 2 * (s.S2 + s.H1) * s.C3 + 2 * (s.W3 + s.H3) * s.C4) / 1000000;
}

double Branch_SC_Leg2_Area(const Branch_SC_Sizes& s) {
  return ((s.S2 + s.W3 + s.H1 + s.H3) * s.L2 + 2 * (s.S2 + s.H1) * s.C3 + 2 * (s.W3 + s.H3) * s.C4) / 1000000;
}

namespace {

// Entry form: the base point moved right and down.
constexpr double S_Dx = 2000, S_Dy = 100;

constexpr std::array<int16_t, 39> SS_Slots = {28, 29, 0,  1,  2,  3,  4,  5,  12, 13, 14, 8,  9,
                                              10, 11, 31, 32, 33, 34, 36, 37, 24, 16, 17, 18, 19,
                                              20, 21, 22, 23, 41, 42, 43, 44, 45, 46, 47, 48, 35};
constexpr std::array<int16_t, 29> SC_Slots = {28, 29, 0,  1,  2,  3,  4,  5,  12, 13, 14, 8,  9,  10, 11,
                                              31, 32, 33, 34, 35, 36, 16, 17, 18, 19, 41, 42, 43, 44};

// A dimension's distances in picture units: line and box on the entry form, then on the sheet.
struct Dist {
  double form_line, form_box, sheet_line, sheet_box;
};
double Line_Of(const Dist& d) { return Print_Mode == vb::Text_True ? d.sheet_line : d.form_line; }
double Box_Of(const Dist& d) { return Print_Mode == vb::Text_True ? d.sheet_box : d.form_box; }

void Dim(int sym, int16_t kind, double x1, double y1, double x2, double y2, int16_t sign, double a, const Dist& d) {
  Pic_DimPairFix(Size_Box(sym), kind, x1, y1, x2, y2, sign, a, Line_Of(d), Box_Of(d));
}
// A straight part: measured between its two points, on a line of no length at the first point when it is
// 0, not at all when it is negative.
void Dim_Straight(int sym, double C, double x, double y1, double y2, double a, const Dist& d) {
  if (C < 0) return;
  Dim(sym, Dim_One, x, y1, x, C == 0 ? y1 : y2, No_Sign, a, d);
}

// An arc of an S bend: the centre lies `sign` radii across from the position of its side; the start
// and end angles are a0 + s0·θ and a1 + s1·θ.
struct Arc_Row {
  double sign, a0, s0, a1, s1;
};
void Bend_Arc(double pos, double y, double r, double sita, const Arc_Row& row) {
  Pic_Circle(pos + row.sign * r, y, r, row.a0 + row.s0 * sita, row.a1 + row.s1 * sita, 1, 2);
}
// The arc kinds the tables use, with 左 and 右 each.
constexpr Arc_Row Up_From_0{-1, 0, 0, 0, 1};          // (pos − R); 0 → θ
constexpr Arc_Row Up_From_180_1{+1, 180.1, 0, 180, 1};  // (pos + R); 180.1 → 180 + θ
constexpr Arc_Row To_180{+1, 180, -1, 180, 0};        // (pos + R); 180 − θ → 180
constexpr Arc_Row To_360{-1, 360, -1, 360, 0};        // (pos − R); 360 − θ → 360
constexpr Arc_Row To_359_9{-1, 360, -1, 359.9, 0};    // (pos − R); 360 − θ → 359.9
constexpr Arc_Row To_180_1{+1, 180, -1, 180.1, 0};    // (pos + R); 180 − θ → 180.1
constexpr Arc_Row Back_To_359_9{-1, 359.9, -1, 359.9, 0};  // (pos − R); 359.9 − θ → 359.9

// What the two sketches share, worked out before drawing.
struct S_Run {
  Branch_S_Positions p;
  double S1, S2, W1, H1, W2, H2, W3, H3, L3, F1, F2, C1, C2, C3, C4, C6;
  std::array<double, 5> R, Sita;  // the arcs of leg 1
  double Y2, Ytop;
  double Y3_out, Y3_in;  // end 3 on its outer and inner side
  double C4_from;        // where the straight C4 of leg 2 starts
  bool sheet;
  Figure_Worked item;  // the sizes the run leaves in the item
};

// The run of either figure from its sizes: leg 1's arcs are R1-R4 of both.
template <class Sizes>
S_Run S_Run_Of(const Sizes& s, double Y2, double Ytop, double Y3_out, double Y3_in, double C4_from) {
  return {Branch_S_Place(Muki_LR2, s.S1, s.S2, s.W1, s.F1, s.F2, s.F3, s.F4),
          s.S1, s.S2, s.W1, s.H1, s.W2, s.H2, s.W3, s.H3, s.L3, s.F1, s.F2, s.C1, s.C2, s.C3, s.C4, s.C6,
          {0, s.R[1], s.R[2], s.R[3], s.R[4]},
          {0, s.Sita[1], s.Sita[2], s.Sita[3], s.Sita[4]},
          Y2, Ytop, Y3_out, Y3_in, C4_from, Print_Mode == vb::Text_True, {}};
}

void Leg1_Dimensions(const S_Run& r) {
  const auto& p = r.p;
  Dim(Sym::W1, Dim_Pair, p.A, 0, p.G, 0, 0, 270, {650, -100, 450, -100});
  Dim(Sym::S1, Dim_One, p.A, 0, p.D, 0, No_Sign, 270, {200, -100, 150, -100});
  Dim(Sym::S2, Dim_One, p.D, 0, p.G, 0, No_Sign, 270, {200, -100, 150, -100});
  Dim(Sym::W2, Dim_Pair, p.B, r.Ytop, p.E, r.Ytop, 1, 90, {700, -150, 500, 100});
  Dim(Sym::F1, Dim_One, p.A, 0, p.B, 0, No_Sign, 270, {650, -100, 450, -100});
  if (!r.sheet) Pic_DimTextFix(p.E, r.Ytop, p.K, r.Ytop, 90, 700, 0, vb::CStr(r.L3));
  if (!p.sided) return;
  const double a = p.right ? 0 : 180;
  const Dist c_sheet = p.right ? Dist{600, 100, 250, 150} : Dist{600, 100, 250, -100};
  Dim(Sym::L1, Dim_One, p.B, -20, p.B, r.Y2 + 20, No_Sign, a, {300, 100, 100, 100});
  Dim_Straight(Sym::C1, r.C1, p.B, -20, r.C1, a, c_sheet);
  Dim_Straight(Sym::C2, r.C2, p.B, r.Y2 + 20, r.C1 + r.C6, a, c_sheet);
  if (r.sheet) return;
  const double X = p.right ? Input_F->Pic1.Width - 1100 : 100;
  const double t = p.right ? -50 : 50;
  Pic_SizeBoxAbs(Size_Box(Sym::R1), X, 2400);
  Pic_TextCenter(p.A + t, r.C1 + 70, "R1");
  Pic_SizeBoxAbs(Size_Box(Sym::R3), X, 2000);
  Pic_TextCenter(p.E - t, r.C1 + r.C6 - 70, "R3");
}

void Leg1_Outline(const S_Run& r) {
  const auto& p = r.p;
  Pic_Line(p.A, 0, p.A, r.C1, 2);
  Pic_Line(p.B, r.C1 + r.C6, p.B, r.Y2, 2);
  // The split line starts 20 below end 1.
  Pic_Line(p.D, -20, p.D, r.C1, 2);
  Pic_Line(p.E, r.C1 + r.C6, p.E, r.Y2, 2);
  if (!p.sided) return;
  const double y_top = r.C1 + r.C6;
  if (!p.right) {
    Bend_Arc(p.A, r.C1, r.R[1], r.Sita[1], Up_From_0);
    Bend_Arc(p.B, y_top, r.R[4], r.Sita[4], Up_From_180_1);
    Bend_Arc(p.D, r.C1, r.R[2], r.Sita[2], Up_From_0);
    Bend_Arc(p.E, y_top, r.R[3], r.Sita[3], Up_From_180_1);
  } else {
    Bend_Arc(p.A, r.C1, r.R[1], r.Sita[1], To_180);
    Bend_Arc(p.B, y_top, r.R[4], r.Sita[4], To_360);
    Bend_Arc(p.D, r.C1, r.R[2], r.Sita[2], To_180);
    Bend_Arc(p.E, y_top, r.R[3], r.Sita[3], To_360);
  }
}

void Leg2_Dimensions(const S_Run& r) {
  const auto& p = r.p;
  Dim(Sym::W3, Dim_Pair, p.K, r.Ytop, p.H, r.Ytop, 2, 90, {700, -150, 500, 100});
  Dim(Sym::F3, Dim_One, p.K, r.Ytop, p.D, r.Ytop, No_Sign, 90, {250, -100, 150, -100});
  Dim(Sym::F4, Dim_One, p.H, r.Ytop, p.G, r.Ytop, No_Sign, 90, {250, -100, 150, -100});
  if (!p.sided) return;
  const double a = p.right ? 180 : 0;
  const Dist c_sheet = p.right ? Dist{600, 100, 250, -100} : Dist{600, 100, 250, 150};
  Dim(Sym::L2, Dim_One, p.M, -20, p.M, r.Y3_out + 20, No_Sign, a, {300, 100, 100, 100});
  Dim_Straight(Sym::C3, r.C3, p.M, -20, r.C3, a, c_sheet);
  Dim_Straight(Sym::C4, r.C4, p.M, r.Y3_out + 20, r.C4_from, a, c_sheet);
}

// The end symbols and numbers of a sided sketch.
void Ends_Labels(const S_Run& r) {
  const auto& p = r.p;
  if (!p.sided) return;
  const float s = Scale_BaseSize;
  Setuzoku_Call(r.W1, 0, 180, r.W1, 1);
  if (!p.right) {
    Setuzoku_Call(p.B, r.Y2, 0, r.W2, 2);
    Setuzoku_Call(p.K, r.Y3_in, 0, r.W3, 3);
  } else {
    Setuzoku_Call(p.E, r.Y2, 0, r.W2, 2);
    Setuzoku_Call(p.H, r.Y3_out, 0, r.W3, 3);
  }
  struct Label_Band {
    double a1, b1, a2, b2, a3, b3;
  };
  const Label_Band lb = s <= 500    ? Label_Band{150, 100, 150, 70, 250, 100}
                        : s <= 1500 ? Label_Band{150, 100, 150, 100, 250, 200}
                                    : Label_Band{250, 200, 250, 200, 350, 300};
  const double m = p.right ? -1 : 1;
  Pic_SetuNum(1, p.G + m * lb.a1, -lb.b1, 270, 0);
  Pic_SetuNum(2, p.B - m * lb.a2, r.Y2 + lb.b2, 90, 0);
  Pic_SetuNum(3, p.H + m * lb.a3, r.Y3_out + lb.b3, 90, 0);
}

// Frame bands by the governing size: the shift along the end and the distance of frames 1 and 3.
struct Frame_Band {
  double d1, dist1, d3, dist3;
};
Frame_Band Frame_Band_Of(float s) {
  return s <= 500    ? Frame_Band{0, 250, 0, 250}
         : s <= 800  ? Frame_Band{-100, 200, 150, 200}
         : s <= 1000 ? Frame_Band{-200, 200, 200, 200}
         : s <= 1500 ? Frame_Band{0, 350, 0, 350}
                     : Frame_Band{0, 450, 0, 450};
}

// The frames of ends 2 and 3 (a sketch with no side shows none), their default and the offsets.
void Frames(const S_Run& r) {
  const auto& p = r.p;
  Tenchi_Clear();
  if (p.sided) {
    const Frame_Band fb = Frame_Band_Of(Scale_BaseSize);
    const double m = p.right ? -1 : 1;
    Pic_TenchiFrame(1, p.B + m * fb.d1, r.Ytop, p.E + m * fb.d1, r.Ytop, 90, fb.dist1, p.right ? "右" : "左");
    Pic_TenchiFrame(3, p.K + m * fb.d3, r.Ytop, p.H + m * fb.d3, r.Ytop, 90, fb.dist3, p.right ? "左" : "右");
  }
  Branch_Tenchi_Offsets({r.S1, r.S2, r.W1, r.H1, r.W2, r.H2, r.W3, r.H3});
}

// On the printed sheet, the joint codes of the ends and the top/bottom texts of ends 2 and 3.
void Print_End_Texts(const S_Run& r) {
  const auto& p = r.p;
  if (!p.sided || !r.sheet) return;
  const double m = p.right ? -1 : 1;
  Branch_Print_End(1, p.G + m * 150, -100, 270, 50);
  Branch_Print_End(2, p.B - m * 100, r.Y2 + 100, 90, 50);
  Branch_Print_End(3, p.H + m * 150, r.Y3_out + 100, 90, 50);
  const double middle2 = p.right ? p.E + r.W2 / 2 : p.E - r.W2 / 2;
  Print_Text(Print_Tenchi_Texts[0], middle2 - 40, r.Y2, 270, 50);
  Print_Text(Print_Tenchi_Texts[2], p.K + (p.H - p.K) / 2 - 40, r.Y3_in, 270, 50);
}

void Leg_Numbers(const S_Run& r) {
  const auto& p = r.p;
  if (p.sided) {
    Pic_NumLabel((p.A + p.D) / 2, 35, 1);
    Pic_NumLabel((p.D + p.G) / 2, 35, 2);
  }
  Branch_Accessories({r.S1, r.S2, r.W1, r.H1, r.W2, r.H2, r.W3, r.H3}, true);
}

}  // namespace

// The bend radii and their sweeps sit in the list as R1 .. Rn then θR1 .. θRn, into R[1..n] and Sita[1..n].
Branch_SS_Sizes Branch_SS_Sizes::From(std::span<const double> a) {
  Branch_SS_Sizes s{a[0],  a[1],  a[2],  a[3],  a[4],  a[5],  a[6],  a[7],  a[8],  a[9],  a[10],
                    a[11], a[12], a[13], a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21]};
  for (std::size_t k = 1; k <= 8; ++k) s.R[k] = a[21 + k], s.Sita[k] = a[29 + k];
  s.C5 = a[38];
  return s;
}
std::array<double, 39> Branch_SS_Sizes::As_Args() const {
  std::array<double, 39> a{S1, S2, W1, H1, W2, H2, W3, H3, L1, L2, L3, F1, F2, F3, F4, C1, C2, C3, C4, C6, C7, R9};
  for (std::size_t k = 1; k <= 8; ++k) a[21 + k] = R[k], a[29 + k] = Sita[k];
  a[38] = C5;
  return a;
}
Branch_SC_Sizes Branch_SC_Sizes::From(std::span<const double> a) {
  Branch_SC_Sizes s{a[0],  a[1],  a[2],  a[3],  a[4],  a[5],  a[6],  a[7],  a[8],  a[9], a[10],
                    a[11], a[12], a[13], a[14], a[15], a[16], a[17], a[18], a[19], a[20]};
  for (std::size_t k = 1; k <= 4; ++k) s.R[k] = a[20 + k], s.Sita[k] = a[24 + k];
  return s;
}
std::array<double, 29> Branch_SC_Sizes::As_Args() const {
  std::array<double, 29> a{S1, S2, W1, H1, W2, H2, W3, H3, L1, L2, L3, F1, F2, F3, F4, C1, C2, C3, C4, C5, C6};
  for (std::size_t k = 1; k <= 4; ++k) a[20 + k] = R[k], a[24 + k] = Sita[k];
  return a;
}

namespace {

// What either figure works out before it draws anything: the sizes it leaves in the item, the 天地 frames the sizes
// show and their default, and the largest sizes. The frames stand on the sketch's scale and origin,
// which are set here for the drawing too.
template <class Sizes, std::size_t N>
Figure_Worked S_Work_Out(const Sizes& s, const std::array<int16_t, N>& slots, const S_Run& r) {
  Figure_Worked item = Branch_Set_Up(slots, s.As_Args(), S_Dx, S_Dy, {s.L1, s.L2, s.F4 >= 0 ? s.W1 + s.F1 + s.F4 : s.W1 + s.F1});
  Frames(r);
  Branch_Size_Lists({s.S1, s.S2, s.W1, s.H1, s.W2, s.H2, s.W3, s.H3});
  return item;
}

// ２又_S-S's run: its offset kind (which the leg 2 area reads), and its ends and leg 1 arcs.
S_Run SS_Work_Out(const Branch_SS_Sizes& s) {
  Fure_Kind = Branch_Fure_Kind(s.F3, s.F4, Fure_Kind);
  const double Y2 = s.C1 + s.C6 + s.C2, Y3o = s.C3 + s.R9 + s.C4, Y3i = s.C5 + s.C7 + s.C4;
  S_Run r = S_Run_Of(s, Y2, Max_Of(Y3i, Y2), Y3o, Y3i, s.C3 + s.R9);
  r.item = S_Work_Out(s, SS_Slots, r);
  return r;
}

S_Run SC_Work_Out(const Branch_SC_Sizes& s) {
  const double Y2 = s.C1 + s.C6 + s.C2, Y3 = s.C3 + s.C5 + s.C4;
  S_Run r = S_Run_Of(s, Y2, Max_Of(Y3, Y2), Y3, Y3, s.C3 + s.C5);
  r.item = S_Work_Out(s, SC_Slots, r);
  return r;
}

}  // namespace

Figure_Worked Branch_SS_Figure_Sizes(const Branch_SS_Sizes& s) { return SS_Work_Out(s).item; }
Figure_Worked Branch_SC_Figure_Sizes(const Branch_SC_Sizes& s) { return SC_Work_Out(s).item; }

Figure_Worked Byouga_2Mata_SS(const Branch_SS_Sizes& s) {
  const S_Run r = SS_Work_Out(s);
  const auto& p = r.p;
  const double Y2 = r.Y2, Y3o = r.Y3_out, Y3i = r.Y3_in;
  Figure_Start(Scale_BaseSize);
  Leg1_Dimensions(r);
  Leg1_Outline(r);
  Leg2_Dimensions(r);
  const bool inner_kind = Fure_Kind == "内ﾌﾚ";
  if (p.sided && !r.sheet && s.F4 != 0) {
    const double X = p.right ? 100 : Input_F->Pic1.Width - 1100;
    const double t = p.right ? 50 : -50;
    Pic_SizeBoxAbs(Size_Box(Sym::R7), X, inner_kind ? 2000 : 2400);
    Pic_TextCenter(p.G + t, s.C5 + 70, "R7");
    Pic_SizeBoxAbs(Size_Box(Sym::R8), X, inner_kind ? 2400 : 2000);
    Pic_TextCenter(p.H + t, s.C3 + s.R9 - 70, "R8");
  }

  Pic_Line(p.D, 0, p.D, s.C5, 2);
  Pic_Line(p.G, 0, p.G, s.C3, 2);
  Pic_Line(p.K, s.C5 + s.C7, p.K, Y3i, 2);
  Pic_Line(p.H, s.C3 + s.R9, p.H, Y3o, 2);
  Pic_Line(p.D, 0, p.D, Max_Of(Y3i, Y2) + 70, 26);
  Pic_Line(p.G, 0, p.G, Max_Of(Y3o, Y2) + 70, 26);
  if (p.sided) {
    const bool L = !p.right;
    const double y5 = s.C5, y6 = s.C5 + s.C7, y7 = s.C3, y8 = s.C3 + s.R9;
    if (Fure_Kind == "芯ﾌﾚ") {
      if (s.F3 != 0) {
        Bend_Arc(p.D, y5, s.R[5], s.Sita[5], L ? Up_From_0 : To_180);
        Bend_Arc(p.K, y6, s.R[6], s.Sita[6], L ? Up_From_180_1 : To_359_9);
      } else {
        Pic_Line(p.D, y5, p.K, y6, 2);
      }
      if (s.F4 != 0) {
        Bend_Arc(p.G, y7, s.R[7], s.Sita[7], L ? To_180 : Up_From_0);
        Bend_Arc(p.H, y8, s.R[8], s.Sita[8], L ? Back_To_359_9 : Up_From_180_1);
      } else {
        Pic_Line(p.G, y7, p.H, y8, 2);
      }
    } else if (inner_kind) {
      Bend_Arc(p.D, y5, s.R[5], s.Sita[5], L ? Up_From_0 : To_180);
      Bend_Arc(p.K, y6, s.R[6], s.Sita[6], L ? Up_From_180_1 : To_359_9);
      Bend_Arc(p.G, y7, s.R[7], s.Sita[7], L ? Up_From_0 : To_180);
      Bend_Arc(p.H, y8, s.R[8], s.Sita[8], L ? Up_From_180_1 : To_359_9);
    } else if (Fure_Kind == "外ﾌﾚ") {
      Bend_Arc(p.D, y5, s.R[5], s.Sita[5], L ? To_180_1 : Up_From_0);
      Bend_Arc(p.K, y6, s.R[6], s.Sita[6], L ? To_359_9 : Up_From_180_1);
      Bend_Arc(p.G, y7, s.R[7], s.Sita[7], L ? To_180_1 : Up_From_0);
      Bend_Arc(p.H, y8, s.R[8], s.Sita[8], L ? To_359_9 : Up_From_180_1);
    }
  }

  Ends_Labels(r);
  Print_End_Texts(r);
  Leg_Numbers(r);
  Branch_Sheet_Area(Branch_S_Leg1_Area(s, Tenchi_Values[0]),
                    Branch_SS_Leg2_Area(s, Fure_Kind, Tenchi_Values[2]),
                    {s.S1, s.S2, s.W1, s.H1, s.W2, s.H2, s.W3, s.H3}, false);
  return r.item;
}

Figure_Worked Byouga_2Mata_SC(const Branch_SC_Sizes& s) {
  const S_Run r = SC_Work_Out(s);
  const auto& p = r.p;
  const double Y3 = r.Y3_out;
  Figure_Start(Scale_BaseSize);
  Leg1_Dimensions(r);
  Leg1_Outline(r);
  Leg2_Dimensions(r);
  // Leg 2 is straight: its sides before and after the taper, the reference lines, the taper itself.
  Pic_Line(p.D, 0, p.D, s.C3, 2);
  Pic_Line(p.G, 0, p.G, s.C3, 2);
  Pic_Line(p.K, s.C3 + s.C5, p.K, Y3, 2);
  Pic_Line(p.H, s.C3 + s.C5, p.H, Y3, 2);
  Pic_Line(p.D, 0, p.D, r.Ytop + 70, 26);
  Pic_Line(p.G, 0, p.G, r.Ytop + 70, 26);
  Pic_Line(p.D, s.C3, p.K, s.C3 + s.C5, 2);
  Pic_Line(p.G, s.C3, p.H, s.C3 + s.C5, 2);

  Ends_Labels(r);
  Print_End_Texts(r);
  // A leg 2 that rises or falls is folded across at both ends of its taper.
  for (auto [offset, pen] : {std::pair{Tenchi_Top[1], int16_t{1}}, std::pair{Tenchi_Bottom[1], int16_t{6}}}) {
    if (offset == 0) continue;
    if (s.C3 > 0) Pic_Line(p.D, s.C3, p.G, s.C3, pen);
    if (s.C4 > 0) Pic_Line(p.K, s.C3 + s.C5, p.H, s.C3 + s.C5, pen);
  }
  Leg_Numbers(r);
  Branch_Sheet_Area(Branch_S_Leg1_Area(s, Tenchi_Values[0]),
                    Branch_SC_Leg2_Area(s), {s.S1, s.S2, s.W1, s.H1, s.W2, s.H2, s.W3, s.H3}, false);
  return r.item;
}

}  // namespace mrx6
