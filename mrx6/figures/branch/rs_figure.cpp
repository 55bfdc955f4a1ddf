/*
 * Works out and draws a branch sketch with an elbow leg and an offset leg, and computes the sheet
 * area of both legs. Both figure entry points go through RS_Work_Out, which settles the offset
 * kind, gets all plan points from Branch_RS_Compute and sets the shared origin and scale;
 * Branch_RS_Figure_Sizes stops there. Byouga_2Mata_RS then passes the same sizes and points to the
 * drawing helpers, which read the text direction, side, offset kind, scale and print mode from
 * globals. That state has to be in place before a helper runs, so the work-out comes first. The
 * side view of a turned leg comes after the plan because it moves the shared origin.
 */
#include "mrx6/figures/branch/rs_figure.h"

#include <array>
#include <cmath>

#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/branch/frame.h"
#include "mrx6/figures/branch/s_figure.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/figures/figure_sizes.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/forms/print_f.h"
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

namespace rs_sketch {

// R1 doubles as a corner code: Leg1_Outline draws 0 as a square corner through a3 and 1 as one
// diagonal line. The test is exact, so a radius of 0.5 is neither a code nor, by the R1 > 1 tests,
// an arc.
bool Square_Or_Diagonal(double code) { return code == 0 || code == 1; }
// Clamps the height where a side of leg 2 starts to bend, so that a negative straight bends from
// end 1 itself and not from below it.
double Not_Negative(double v) { return v < 0 ? 0 : v; }
int Compare(double a, double b) { return a < b ? -1 : a > b ? 1 : 0; }

}  // namespace rs_sketch

// Fills the points in stages and returns early: without a side only the flags and the straights of
// leg 1 are set, and with an unknown kind leg 2's points stay at (0, 0). Nothing here reads
// globals, so the caller must pass the kind that fits F3 and F4.
Branch_RS_Geometry Branch_RS_Compute(const Branch_RS_Sizes& s, std::string_view tate, std::string_view lr2,
                                     const std::string& kind) {
  using rs_sketch::Square_Or_Diagonal;
  Branch_RS_Geometry g;
  g.flat = tate == "横";
  g.turned = tate == "立上げ" || tate == "立下げ";
  g.up = tate == "立上げ";
  // For a corner code the straights are 0, which puts a1 on a0 and lets a2 reach the end plane by
  // itself. With F1 = 300 and R1 = 100 the straight Li1 is 200.
  g.Li1 = Square_Or_Diagonal(s.R1) ? 0 : s.F1 - s.R1;
  g.Li1b = Square_Or_Diagonal(s.R1) ? 0 : s.F2 - s.R1;
  if (g.flat) {
    // The heel's straight is what its arc leaves of the leg's far edge: F1 = 300, W2 = 200 and R2
    // = 250 give 250, and the arc then ends at 250 + 250 = 500, which is F1 + W2.
    g.Lh1 = s.F1 + s.W2 - s.R2;
    g.Lh1b = s.S1 + s.F2 - s.R2;
  } else if (g.turned) {
    // A turned leg swings through the duct's height, so H2 and H1 take the places that W2 and S1
    // have in the plane.
    g.Lh1 = s.F1 + s.H2 - s.R2;
    g.Lh1b = s.F2 + s.H1 - s.R2;
  }
  g.sided = lr2 == "左" || lr2 == "右";
  if (!g.sided) return g;
  g.left = lr2 == "左";

  // Leg 1 turns away from the main duct: to -x with "左" from x = 0, to +x with "右" from x = W1; its
  // heel starts at the dividing point. A straight that comes out negative leaves its points at (0, 0).
  const double d = g.left ? -1 : 1, x0 = g.left ? 0 : s.W1, xb = g.left ? s.S1 : s.S2;
  g.a0 = {x0, 0};
  if (g.Li1 >= 0) g.a1 = {x0, g.Li1};
  g.b0 = {xb, 0};
  if (g.flat) {
    // Either way a4 ends F2 away from the main duct. With "左", F2 = 150 and R1 = 100, a2 is at x =
    // -100 and Li1b = 50 carries a4 to -150; with R1 = 0, a2 is already at -150 and a4 takes its
    // place.
    if (s.R1 > 1 || Square_Or_Diagonal(s.R1)) g.a3 = {x0, s.F1};
    if (s.R1 > 1)
      g.a2 = {x0 + d * s.R1, s.F1};
    else if (Square_Or_Diagonal(s.R1))
      g.a2 = {x0 + d * s.F2, s.F1};
    if (g.Li1b > 0)
      g.a4 = {g.a2.x + d * g.Li1b, g.a2.y};
    else if (g.Li1b == 0)
      g.a4 = g.a2;
    if (g.Lh1 >= 0) g.b1 = {xb, g.Lh1};
    g.b2 = {xb + d * s.R2, g.Lh1 + s.R2};
    if (g.Lh1b > 0)
      g.b3 = {g.b2.x + d * g.Lh1b, g.b2.y};
    else if (g.Lh1b == 0)
      g.b3 = g.b2;
  } else if (g.turned) {
    // The end rectangle is measured from the dividing line outwards. With "左", S1 = 300 and W2 =
    // 200 it spans x = 300 to 100, and in y from F1 to F1 + H2.
    g.c0 = {xb + d * s.W2, s.F1};
    g.c1 = {xb + d * s.W2, s.F1 + s.H2};
    g.c2 = {xb, s.F1 + s.H2};
    g.c3 = {xb, s.F1};
    g.heel = {xb + d * s.W2, g.Lh1};
    g.k1 = Size_Ratio(std::fabs(s.W2 - s.S1), s.R1);
    g.k2 = Size_Ratio(std::fabs(s.W2 - s.S1), s.R2);
  }

  // Leg 2 runs on beside it; its offsets shift away from leg 1 when positive.
  if (kind == "芯ﾌﾚ" || kind == "内ﾌﾚ") {
    // The kind decides which sizes steer the side along the dividing line. For the first two kinds
    // it has its own wall, rise and end straight; for "外ﾌﾚ" it shares C1, C3 and C2 with the outer
    // side, so both bend at the same height.
    g.u0 = s.Split_Length, g.u1 = s.C4, g.u2 = s.C5;
  } else if (kind == "外ﾌﾚ") {
    g.u0 = s.C1, g.u1 = s.C3, g.u2 = s.C2;
  } else {
    return g;
  }
  // Positive F3 and F4 move away from leg 1, hence the reversed sign. With "左", S1 = 300, W1 =
  // 600, F3 = 50 and F4 = 80, end 3 spans x = 350 to 680.
  const double e = -d, xo = g.left ? s.W1 : 0;
  const double u0 = rs_sketch::Not_Negative(g.u0), c1 = rs_sketch::Not_Negative(s.C1);
  g.s0 = {xb, 0};
  g.s1 = {xb, u0};
  g.s2 = {xb + e * s.F3, u0 + g.u1};
  if (g.u2 >= 0) g.s3 = {g.s2.x, u0 + g.u1 + g.u2};
  g.o0 = {xo, 0};
  g.o1 = {xo, c1};
  g.o2 = {xo + e * s.F4, c1 + s.C3};
  if (s.C2 >= 0) g.o3 = {g.o2.x, c1 + s.C3 + s.C2};
  return g;
}

// Reads just the direction flags and Lh1 from the geometry. Those do not depend on Split_Length,
// so the geometry computed with the old value can supply the new one.
double Branch_RS_Split_Length(const Branch_RS_Sizes& s, const Branch_RS_Geometry& g) {
  if (g.flat) return g.Lh1;
  if (g.turned) return s.F1 + s.H2;
  return s.Split_Length;
}

// Girth is the mean of the perimeters at the two ends, and run is the length along the middle of
// the leg. With S1 = 300, W2 = 200, H1 = H2 = 250, F1 = 300, F2 = 150 and t1 = 0, the girth is
// 1000 and the run 700, giving 0.7. The casts round the steps to single precision, so regrouping
// them can change the last digits.
float Branch_RS_Leg1_Area(const Branch_RS_Sizes& s, std::string_view tate, double t1) {
  const float girth = static_cast<float>(s.S1 + s.W2 + s.H1 + s.H2);
  float run;
  if (tate == "横")
    run = static_cast<float>(s.F1 + s.F2 + s.S1 / 2 + s.W2 / 2);
  else if (tate == "立上げ" || tate == "立下げ")
    run = static_cast<float>(s.F1 + s.F2 + s.H1 / 2 + s.H2 / 2);
  else
    return 0;
  return (run + static_cast<float>(t1 / 2)) * girth / 1000000;
}

// The part between the two straights uses the mean girth, the straights their own full perimeters.
// With L1 = 1000, C1 = 100, C2 = 200, S2 = 300, W3 = 200, H1 = H3 = 250 and t3 = 0, a "芯ﾌﾚ" leg
// gives 0.7 + 0.11 + 0.18 = 0.99.
float Branch_RS_Leg2_Area(const Branch_RS_Sizes& s, const std::string& kind, double t3) {
  const float girth = static_cast<float>(s.S2 + s.W3 + s.H1 + s.H3);
  const float main_girth = static_cast<float>(2 * (s.S2 + s.H1)), end_girth = static_cast<float>(2 * (s.H3 + s.W3));
  float run = static_cast<float>(s.L1 - s.C1 - s.C2 + t3 / 2);
  if (kind == "外ﾌﾚ" || kind == "内ﾌﾚ")
    run += static_cast<float>(Min_Of(std::fabs(s.F4), std::fabs(s.F3)) / 2);
  else if (kind != "芯ﾌﾚ")
    return 0;
  return run * girth / 1000000 + main_girth * static_cast<float>(s.C1) / 1000000 +
         end_girth * static_cast<float>(s.C2) / 1000000;
}

Elbow_Side_View Branch_RS_Side_View(bool up, const Branch_RS_Sizes& s, double Li1, double Lh1, double D, double T) {
  Elbow_Side_View v;
  v.up = up;
  v.H1 = s.H1, v.Hn = s.H2, v.Ri = s.R1, v.Ro = s.R2, v.D = D, v.T = T;
  // In the plan a turned leg gets no boxes for F2, R1 and R2, since Leg1_Dimensions places those
  // for a leg in the plane; the side view takes them instead.
  v.rise_box = Size_Box(Sym::F2);
  v.inner_box = Size_Box(Sym::R1);
  v.heel_box = Size_Box(Sym::R2);
  v.end = 2;
  // Going up the main duct lies at x = F2 .. F2 + H1 and the end plane on x = 0; going down at 0 .. H1
  // with the end plane on H1 + F2.
  const double xi = up ? s.F2 : s.H1, xh = up ? s.F2 + s.H1 : 0, xe = up ? 0 : s.H1 + s.F2, d = up ? -1 : 1;
  // The p points follow the inner side and the q points the heel. With F2 = 150 and H1 = 250,
  // going up has the inner side at x = 150, the heel at 400 and the end at 0; going down has them
  // at 250, 0 and 400.
  v.p1 = {xi, 0};
  v.p2 = {xi, Li1};
  if (s.R1 > 1) {
    v.pc = {xi, Li1 + s.R1};
    v.p3 = {xi + d * s.R1, Li1 + s.R1};
  } else if (rs_sketch::Square_Or_Diagonal(s.R1)) {
    // For a corner code pc is the corner itself and p3 lies on the end plane already, so p4 falls
    // on p3.
    v.pc = {xi, s.F1};
    v.p3 = {xe, s.F1};
  }
  v.p4 = {xe, v.p3.y};
  v.q1 = {xh, 0};
  v.q2 = {xh, Lh1};
  v.q3 = {xh + d * s.R2, Lh1 + s.R2};
  v.q4 = {xe, Lh1 + s.R2};
  return v;
}

// Moves the shared origin to the right part of the form and does not put it back, so plan drawing
// has to be finished before this call. T comes before D here, while Branch_RS_Side_View takes D
// first.
void Byouga_2Mata_RS_Side(const Branch_RS_Sizes& s, double Li1, double Lh1, double T, double D) {
  Figure_Origin_X = Input_F->Pic1.Width - 3200;
  Figure_Origin_Y = Figure_Base_Y - 250;
  const bool up = Muki_Tate == "立上げ";
  if (!up && Muki_Tate != "立下げ") return;
  Draw_Elbow_Side(Branch_RS_Side_View(up, s, Li1, Lh1, D, T));
  // Leg 2 stays in the plane: behind the elbow, its sides moved by its top and bottom offsets, ending
  // in a bar 20 beyond its length that reaches 20 past each side.
  const double xa = up ? s.F2 : 0, xb = xa + s.H1;
  // A positive offset moves its side towards smaller x. Going down with H1 = 250, a top offset of
  // 30 and a bottom offset of 10, the sides run from 0 and 250 to -30 and 240.
  const double ta = xa - Tenchi_Top[1], tb = xb - Tenchi_Bottom[1], top = s.L1 + 20;
  Pic_Line(xa, 0, ta, s.L1, 6);
  Pic_Line(ta, s.L1, ta, top, 6);
  Pic_Line(xb, 0, tb, s.L1, 6);
  Pic_Line(tb, s.L1, tb, top, 6);
  Pic_Line(ta, top, tb, top, 6);
  Pic_Line(ta, top, ta - 20, top, 6);
  Pic_Line(tb, top, tb + 20, top, 6);
  if (Muki_LR2 == "左" || Muki_LR2 == "右") {
    Pic_NumLabel(up ? s.F2 + s.H1 / 2 : s.H1 / 2, 35, 6);
  }
}

namespace rs_sketch {

// Pairs by position with the values array in RS_Work_Out, so the two must be changed together.
// Split_Length has no slot here, which is why this list has 28 entries and the argument list 29.
constexpr std::array<int16_t, 28> RS_Slots = {28, 29, 0,  1,  2,  3,  4,  5,  12, 8,  9,  10, 11, 16,
                                              17, 18, 19, 20, 21, 31, 32, 34, 33, 35, 43, 44, 45, 46};
constexpr Branch_Band_Row RS_Bands[] = {
    {550, 60, 20},
    {650, 80, 30},
    {1200, 95, 30},
    {0, 230, 50},
};

bool Sheet() { return Print_Mode == vb::Text_True; }
// A dimension line in picture units: the entry form's distances or the printed sheet's.
void Fix(int sym, int16_t kind, Figure_Point p, Figure_Point q, int16_t sign, double a, double form_line,
         double sheet_line, double form_box, double sheet_box) {
  // Callers give both line distances and then both box distances, form before sheet. Dist in
  // s_figure.cpp groups them by form and sheet instead, so rows cannot be copied between the two.
  Pic_DimPairFix(Size_Box(sym), kind, p.x, p.y, q.x, q.y, sign, a, Sheet() ? sheet_line : form_line,
                 Sheet() ? sheet_box : form_box);
}
void Line(Figure_Point p, Figure_Point q, int16_t pen = 2) { Pic_Line(p.x, p.y, q.x, q.y, pen); }

void Leg1_Dimensions(const Branch_RS_Sizes& s, const Branch_RS_Geometry& g) {
  if (!g.sided) return;
  const bool left = g.left;
  const Figure_Point o0 = left ? Figure_Point{s.W1, 0} : Figure_Point{0, 0};
  if (left) {
    Fix(Sym::W1, Dim_Pair, g.a0, {g.a0.x + s.W1, 0}, 0, 270, 650, 450, -100, -100);
    Fix(Sym::S1, Dim_One, g.a0, g.b0, No_Sign, 270, 200, 150, -100, -100);
    Fix(Sym::S2, Dim_One, g.b0, {g.b0.x + s.S2, 0}, No_Sign, 270, 200, 150, -100, -100);
  } else {
    Fix(Sym::W1, Dim_Pair, g.a0, o0, 0, 270, 650, 450, -100, -100);
    Fix(Sym::S1, Dim_One, g.a0, g.b0, No_Sign, 270, 200, 150, -100, -100);
    Fix(Sym::S2, Dim_One, g.b0, o0, No_Sign, 270, 200, 150, -100, -100);
  }
  const double a = left ? 180 : 0;
  if (g.flat) {
    Fix(Sym::W2, Dim_Pair, g.a4, g.b3, 1, a, 400, 200, 100, 100);
    Fix(Sym::F2, Dim_One, g.a0, {left ? g.a4.x - 20 : g.a4.x + 20, 0}, No_Sign, 270, 650, 450, -100, -100);
    Fix(Sym::F1, Dim_One, g.a4, {g.a4.x, -20}, No_Sign, a, 400, 200, 100, 100);
    // What follows concerns the entry form: the boxes for R1 and R2 stand at fixed places near the
    // picture's edge, and the texts mark which curve each belongs to.
    if (Sheet()) return;
    const double w = Input_F->Pic1.Width;
    Pic_SizeBoxAbs(Size_Box(Sym::R1), left ? 100 : w - 1100, 2400);
    Pic_SizeBoxAbs(Size_Box(Sym::R2), left ? 100 : w - 1100, 2000);
    if (s.R1 == 1)
      Pic_TextCenter((g.a0.x + g.a4.x) / 2, (g.a0.y + g.a4.y) / 2 - 30, "R1");
    else
      Pic_TextCenter((g.a1.x + g.a2.x) / 2, (g.a1.y + g.a2.y) / 2, "R1");
    Pic_TextCenter((g.b1.x + g.b2.x) / 2, g.b2.y + 20, "R2");
  } else if (g.turned) {
    // The end's height and its near side stand on the outer of the leg's two sides.
    const double xh = s.W2 >= s.S1 ? g.c0.x : g.a0.x;
    Fix(Sym::W2, Dim_One, g.c1, g.c2, No_Sign, 90, 0, 0, -100, -50);
    Fix(Sym::H2, Dim_One, {xh, g.c1.y}, {xh, s.F1}, No_Sign, a, 400, 200, 100, 100);
    Fix(Sym::F1, Dim_One, {xh, s.F1}, {xh, -20}, No_Sign, a, 400, 200, 100, 100);
  }
}

void Leg1_Outline(const Branch_RS_Sizes& s, const Branch_RS_Geometry& g) {
  if (!g.sided) return;
  // The arc centre lies on leg 1's side of the straight. With "左" the arc therefore starts at
  // angle 0, on the straight, and ends at 90; mirrored, it starts at 90 and ends at 180, on the
  // straight.
  const double d = g.left ? -1 : 1, a0 = g.left ? 0 : 90, a1 = g.left ? 90 : 180;
  const Figure_Point mark{g.b0.x, -20};
  if (g.flat) {
    // A diagonal corner is one line from a0 to a4, so both straights are left out for it.
    if (s.R1 != 1) {
      Line(g.a0, g.a1);
      Line(g.a2, g.a4);
    }
    Line(g.b0, g.b1);
    Line(g.b2, g.b3);
    Line(g.b0, mark);
    if (s.R1 > 0 && s.R1 != 1)
      Pic_Circle(g.a1.x + d * s.R1, g.Li1, s.R1, a0, a1, 1, 2);
    else if (s.R1 == 1)
      Line(g.a0, g.a4);
    else if (s.R1 == 0) {
      Line(g.a1, g.a3);
      Line(g.a3, g.a2);
    }
    Pic_Circle(g.b1.x + d * s.R2, g.b1.y, s.R2, a0, a1, 1, 2);
  } else if (g.turned) {
    Line(g.b0, mark);
    Line(g.a0, g.a1);
    // Draw_Turned_Leg gets the plan points along with how the end compares in width to the leg's
    // start. With "左", S1 = 300 and W2 = 200, cmp is -1, r is 100, c0 lies at x = 100 and m
    // halfway between the two sides at x = 50.
    Turned_Leg_Plan t;
    t.up = g.up;
    t.mirrored = !g.left;
    t.code = s.R1;
    t.cmp = Compare(s.W2, s.S1);
    t.a0 = g.a0, t.a1 = g.a1, t.b0 = g.b0;
    t.c0 = g.c0, t.c1 = g.c1, t.c2 = g.c2, t.c3 = g.c3;
    t.ic = {g.c0.x, g.Li1};
    t.hc = g.heel;
    t.h = {g.a0.x, g.Lh1};
    t.m = {(g.a1.x + g.c0.x) / 2, s.F1};
    t.r = std::fabs(s.W2 - s.S1);
    t.k_inner = g.k1, t.k_heel = g.k2;
    // Going down, the side on the dividing line is hidden behind leg 2 where leg 2 lies on the left.
    t.c3c2_down_pen = g.left ? 2 : 6;
    Draw_Turned_Leg(t);
  }
}

void Labels(const Branch_RS_Sizes& s, const Branch_RS_Geometry& g) {
  if (!g.sided) return;
  const float sz = Scale_BaseSize;
  const int b = sz <= 550 ? 0 : sz <= 800 ? 1 : 2;
  const double m = g.left ? 1 : -1;  // away from leg 1
  // The x shifts below carry their own sign and are not multiplied by m. The right rows are not
  // plain mirrors of the left ones: in the first band end 1 stands at y = -80 on the left and -50
  // on the right.
  struct Place {
    double x, y, angle, distance;
  };
  // Per band: end 1 from (o0x, 0), end 2 of a leg in the plane from b3, end 3 from o3.
  constexpr Place left1[3] = {{100, -80, 270, 0}, {150, -70, 270, 0}, {300, -200, 270, 0}};
  constexpr Place right1[3] = {{-100, -50, 270, 0}, {-100, -80, 270, 0}, {-300, -200, 270, 0}};
  constexpr Place left2[3] = {{0, 50, 180, 100}, {-150, 0, 180, 0}, {-100, -100, 180, 120}};
  constexpr Place right2[3] = {{100, 15, 0, 0}, {150, 0, 0, 0}, {250, -100, 0, 0}};
  constexpr Place left3[3] = {{50, 50, 0, 0}, {250, 100, 0, 0}, {200, 100, 0, 0}};
  constexpr Place right3[3] = {{-50, 50, 180, 0}, {-250, 100, 180, 0}, {-200, 100, 180, 0}};
  const double o0x = g.left ? s.W1 : 0;
  const Place& p1 = (g.left ? left1 : right1)[b];
  Pic_SetuNum(1, o0x + p1.x, p1.y, p1.angle, p1.distance);
  if (g.flat) {
    const Place& p2 = (g.left ? left2 : right2)[b];
    Pic_SetuNum(2, g.b3.x + p2.x, g.b3.y + p2.y, p2.angle, p2.distance);
  } else if (g.turned) {
    Pic_SetuNum(2, g.c1.x - m * 100, g.c1.y + 50, g.left ? 180 : 0, 0);
  }
  const Place& p3 = (g.left ? left3 : right3)[b];
  Pic_SetuNum(3, g.o3.x + p3.x, g.o3.y + p3.y, p3.angle, p3.distance);
}

// The frame of a leg 1 in the plane (a turned one's hidden on the entry form) and of leg 2.
void Frames(const Branch_RS_Geometry& g) {
  // Clearing comes before the side check, so a sketch without a side goes through it too and then
  // places no frame.
  Tenchi_Clear();
  if (!g.sided) return;
  const float sz = Scale_BaseSize;
  const double m = g.left ? 1 : -1;  // away from leg 1
  if (g.flat) {
    const double dist = sz <= 550 ? 100 : sz <= 800 ? 200 : sz <= 1200 ? 250 : 400;
    const double x1 = g.left && sz <= 550 ? g.a4.x + 50 : g.a4.x;
    Pic_TenchiFrame(1, x1, g.a4.y, g.b3.x, g.b3.y, 90, dist, g.left ? "左" : "右");
  } else if (!Sheet()) {
    // A turned leg 1 takes no top/bottom setting of its own.
    Input_F->F_Tenchi[0].Visible = false;
  }
  const double dx = sz <= 550 ? 300 : 450, dy = sz <= 550 ? -100 : 0;
  const double dist3 = sz <= 800 ? 100 : sz <= 1200 ? 200 : 400;
  Pic_TenchiFrame(3, g.s3.x, g.s3.y, g.o3.x + m * dx, g.o3.y + dy, 90, dist3, g.left ? "右" : "左");
}

// Expects a printed sheet; the caller checks that.
void Print_Texts(const Branch_RS_Sizes& s, const Branch_RS_Geometry& g) {
  if (!g.sided) return;
  const bool left = g.left;
  const double m = left ? 1 : -1;
  if (left)
    Branch_Print_End(1, s.W1 + 150, Fure_Kind == "外ﾌﾚ" ? 50 : -100, 270, 50);
  else
    Branch_Print_End(1, -150, -100, 270, 50);
  if (g.flat) {
    Branch_Print_End(2, g.b3.x - m * 100, g.b3.y + 100, 90, 50);
  } else if (g.turned) {
    Branch_Print_End(2, g.c1.x - m * 100, g.c1.y + 100, 90, 50);
    // The side view is left off a printed sheet and the plan has no F2 dimension for a turned leg,
    // so the rise is printed here as text under the direction.
    const std::string word = g.up ? "ｴﾙﾎﾞ立上げ" : "ｴﾙﾎﾞ立下げ";
    if (!left && g.up) {
      const double w = Print_F->Pic1.Width;
      Pic_TextXY(word, w - 1200, 0);
      Pic_TextXY(vb::Str(s.F2), w - 1100, 200);
    } else {
      Pic_TextXY(word + "\r" + vb::Str(s.F2), 0, 0);
    }
  }
  const double v = s.W1 > 1000 ? 300 : 150;
  Branch_Print_End(3, g.o3.x + m * v, g.o3.y + 100, 90, left ? 50 : 0);
  // a4 is set just for a leg in the plane, so a turned leg takes its text position from the
  // dividing line on end 1.
  const Figure_Point p = g.turned ? Figure_Point{g.b0.x, 0} : g.a4;
  Print_Text(Print_Tenchi_Texts[0], p.x - (left ? 100 : 150), s.W2 / 2 + p.y, left ? 0 : 180, 0);
  Print_Text(Print_Tenchi_Texts[2], g.s3.x + (g.o3.x - g.s3.x) / 2 - (left ? 40 : 20), g.s3.y, 270, left ? 50 : 0);
}

void Offsets(const Branch_RS_Sizes& s, const Branch_RS_Geometry& g) {
  // Defaults are asked for where the heights differ, before the settings are read and the offsets
  // taken from them. A turned leg 1 gets no default, in line with Frames hiding its setting.
  if (g.flat && s.H1 != s.H2) Tenchi_Default(1);
  if ((g.flat || g.turned) && s.H1 != s.H3) Tenchi_Default(3);
  Tenchi_Read();
  // A turned leg 1 meets the main duct with its width across the duct's height.
  if (g.flat)
    Tenchi_Offset(1, 1, s.H1, s.H2);
  else if (g.turned)
    Tenchi_Offset(1, 1, s.W1, s.W2);
  Tenchi_Offset(2, 3, s.H1, s.H3);
}

// A straight of leg 2 from `from` to `to` at x; one of no length carries only its box, a negative one
// is not drawn.
void Straight(int sym, double length, double x, double from, double to, double zero_at, double a, double line,
              double box) {
  if (length < 0) return;
  if (length == 0) from = to = zero_at;
  Pic_DimPairFix(Size_Box(sym), Dim_One, x, from, x, to, No_Sign, a, line, box);
}

void Leg2_Dimensions(const Branch_RS_Sizes& s, const Branch_RS_Geometry& g) {
  if (!g.sided) return;
  const bool left = g.left, sheet = Sheet();
  // The length dimensions stand on whichever outer position lies further out. With "左" and W1 =
  // 600, F4 = 50 puts them at x = 650 and F4 = -50 at 600.
  const double xl = s.F4 >= 0 ? g.o3.x : g.o0.x, a = left ? 0 : 180;
  Fix(Sym::W3, Dim_Pair, g.s3, g.o3, 2, 90, 700, 450, -150, 0);
  Fix(Sym::F3, Dim_One, g.s3, {g.s0.x, g.s3.y}, No_Sign, 90, 250, 150, -100, -100);
  Fix(Sym::F4, Dim_One, g.o3, {g.o0.x, g.o3.y}, No_Sign, 90, 250, 150, -100, -100);
  Fix(Sym::L1, Dim_One, {xl, -20}, {xl, g.o3.y + 20}, No_Sign, a, 300, 100, 100, left ? 50 : 100);
  const double line = sheet ? 200 : 600, box = sheet ? 50 : 100;
  auto c1 = [&] { Straight(Sym::C1, s.C1, xl, -20, s.C1, -20, a, line, box); };
  // With o2.y = 850 and C2 = 150 the line runs from 850 to 1020. With C2 = 0 it shrinks to a point
  // at 870, which is then also where the L1 line ends.
  auto c2 = [&] { Straight(Sym::C2, s.C2, xl, g.o2.y, g.o3.y + 20, g.o2.y + 20, a, line, box); };
  // C5 belongs to the side along the dividing line just for the kinds that use Split_Length; an
  // outward offset ends that side with C2.
  const bool c5 = g.turned && s.F3 != 0 && Fure_Kind != "外ﾌﾚ";
  if (sheet) {
    if (!left) c2();
    c1();
    if (left) c2();
    if (c5) {
      // On a sheet the dividing wall of a turned leg has been set to F1 + H2, so this start is the
      // height of s2 as long as that sum is not negative.
      Fix(Sym::C5, Dim_One, {g.s2.x, s.F1 + s.H2 + s.C4}, {g.s2.x, g.s3.y + 20}, No_Sign, left ? 180 : 0, 100, 100,
          left ? -20 : 50, left ? -20 : 50);
    }
    return;
  }
  const double w = Input_F->Pic1.Width, m = left ? -1 : 1;
  if (!left) c2();
  if (s.F4 != 0) {
    Pic_SizeBoxAbs(Size_Box(Sym::R5), left || g.turned ? w - 1100 : 100, 2400);
    Pic_TextCenter(g.o0.x + m * 40, s.C1 + 30, "R5");
    if (g.flat) {
      Pic_SizeBoxAbs(Size_Box(Sym::R6), left ? w - 1100 : 100, 2000);
      Pic_TextCenter(g.o2.x + m * 40, g.o2.y - 40, "R6");
    }
    c1();
    c2();
  }
  if (c5) {
    Pic_SizeBoxAbs(Size_Box(Sym::R3), w - 1100, 2000);
    Pic_TextCenter(g.s0.x - m * 40, g.u0 + 20, "R3");
    Straight(Sym::C5, s.C5, g.s2.x, g.s2.y, g.s3.y + 20, g.s2.y + 20, left ? 180 : 0, 300, 100);
  }
}

// Draws the straights first and then joins them with the bends s1 to s2 and o1 to o2, so the
// straights must end where Branch_RS_Compute put those points.
void Leg2_Outline(const Branch_RS_Sizes& s, const Branch_RS_Geometry& g) {
  Line(g.s0, g.s1);
  Line(g.o0, g.o1);
  Line(g.s2, g.s3);
  Line(g.o2, g.o3);
  if (!g.sided) return;
  using W = S_Bend_Way;
  auto side = [&](W way, double end1 = 180, double start2 = 360) {
    Draw_S_Bend(way, g.s1, g.s2, s.R3, s.R4, s.Sita_R3, s.Sita_R4, end1, start2);
  };
  auto outer = [&](W way, double end1 = 180, double start2 = 360) {
    Draw_S_Bend(way, g.o1, g.o2, s.R5, s.R6, s.Sita_R5, s.Sita_R6, end1, start2);
  };
  const bool left = g.left;
  // The directions follow the signs behind each kind. For "芯ﾌﾚ" the side along the dividing line
  // moves towards leg 1 and the outer side away from it, and a zero shift makes that side
  // straight. For "外ﾌﾚ" both move away from leg 1, for "内ﾌﾚ" both towards it.
  if (Fure_Kind == "芯ﾌﾚ") {
    side(s.F3 == 0 ? W::Straight : left ? W::Minus_X : W::Plus_X);
    if (left)
      outer(s.F4 == 0 ? W::Straight : W::Plus_X, 180, 359.9);
    else
      outer(s.F4 == 0 ? W::Straight : W::Minus_X);
  } else if (Fure_Kind == "外ﾌﾚ") {
    side(left ? W::Plus_X : W::Minus_X, 180.1);
    outer(left ? W::Plus_X : W::Minus_X, 180.1);
  } else if (Fure_Kind == "内ﾌﾚ") {
    side(left ? W::Minus_X : W::Plus_X);
    outer(left ? W::Minus_X : W::Plus_X);
  }
}

}  // namespace rs_sketch

namespace {
// One list serves both directions, so From and As_Args stay each other's inverse. Its order is
// that of the callers' arguments, with Split_Length between R6 and C1 and with C4 ahead of C3.
constexpr Size_Order<Branch_RS_Sizes, 29> Branch_RS_Order = {&Branch_RS_Sizes::S1, &Branch_RS_Sizes::S2,
    &Branch_RS_Sizes::W1, &Branch_RS_Sizes::H1, &Branch_RS_Sizes::W2, &Branch_RS_Sizes::H2, &Branch_RS_Sizes::W3,
    &Branch_RS_Sizes::H3, &Branch_RS_Sizes::L1, &Branch_RS_Sizes::F1, &Branch_RS_Sizes::F2, &Branch_RS_Sizes::F3,
    &Branch_RS_Sizes::F4, &Branch_RS_Sizes::R1, &Branch_RS_Sizes::R2, &Branch_RS_Sizes::R3, &Branch_RS_Sizes::R4,
    &Branch_RS_Sizes::R5, &Branch_RS_Sizes::R6, &Branch_RS_Sizes::Split_Length, &Branch_RS_Sizes::C1,
    &Branch_RS_Sizes::C2, &Branch_RS_Sizes::C4, &Branch_RS_Sizes::C3, &Branch_RS_Sizes::C5, &Branch_RS_Sizes::Sita_R3,
    &Branch_RS_Sizes::Sita_R4, &Branch_RS_Sizes::Sita_R5, &Branch_RS_Sizes::Sita_R6};
}  // namespace

Branch_RS_Sizes Branch_RS_Sizes::From(std::span<const double> args) { return Sizes_From(Branch_RS_Order, args); }
std::array<double, 29> Branch_RS_Sizes::As_Args() const { return Sizes_As_Args(*this, Branch_RS_Order); }

namespace {

// What the figure works out before it draws anything: the offset kind, the dividing wall of a printed
// sheet or a reload, the size block, the 天地 frames the sizes show and their default, and the largest
// sizes. The frames stand on the sketch's scale and origin, which are set here for the drawing too.
Branch_RS_Geometry RS_Work_Out(Branch_RS_Sizes& s, Figure_Worked& item) {
  namespace k = rs_sketch;
  // Follows RS_Slots entry by entry, which is the argument order without Split_Length.
  const double values[28] = {s.S1, s.S2, s.W1, s.H1, s.W2, s.H2, s.W3, s.H3, s.L1, s.F1, s.F2, s.F3, s.F4, s.R1, s.R2,
                             s.R3, s.R4, s.R5, s.R6, s.C1, s.C2, s.C4, s.C3, s.C5, s.Sita_R3, s.Sita_R4, s.Sita_R5,
                             s.Sita_R6};
  item = Sizes_Worked(k::RS_Slots, values);
  // The old kind is passed in because some sign pairs match none of the rules: F3 = 30 with F4 = 0
  // keeps whatever kind was set before. The geometry below needs the result.
  Fure_Kind = Branch_Fure_Kind(s.F3, s.F4, Fure_Kind);
  Branch_RS_Geometry g = Branch_RS_Compute(s, Muki_Tate, Muki_LR2, Fure_Kind);
  // The check's dividing wall stands on the entry form; a printed sheet or a reload works it out.
  if (k::Sheet() || Silent_Check == -1) {
    // One more pass is enough, since the wall length moves leg 2's side but none of the values it
    // was derived from.
    s.Split_Length = Branch_RS_Split_Length(s, g);
    g = Branch_RS_Compute(s, Muki_Tate, Muki_LR2, Fure_Kind);
  }

  // On the form, an unknown direction leaves the origin of the previous drawing in place.
  if (k::Sheet()) {
    Figure_Origin(0);
  } else if (g.flat || g.turned) {
    Figure_Origin_X = Figure_Base_X + (g.flat ? 1700 : 200);
    Figure_Origin_Y = Figure_Base_Y - 250;
  }
  float base = 0;
  if (g.sided && g.flat)
    base = Scale_Base_Of({g.b3.y, g.o3.y, s.W1, std::fabs(g.b3.x)});
  else if (g.sided && g.turned)
    base = Scale_Base_Of({g.c1.y, g.o3.y, s.W1, std::fabs(g.c3.x - g.a0.x)});
  // Has to be set before Frames, which picks its distances from it. Without a side or a known
  // direction it is 0.
  Scale_BaseSize = base;
  k::Frames(g);
  // Follows Frames, because Frames starts by clearing the settings for which defaults are put in
  // here.
  k::Offsets(s, g);
  Branch_Size_Lists({s.S1, s.S2, s.W1, s.H1, s.W2, s.H2, s.W3, s.H3});
  return g;
}

}  // namespace

// Not a plain query: it changes the shared offset kind, origin, scale and frames, and can rewrite
// Split_Length in the caller's sizes.
Figure_Worked Branch_RS_Figure_Sizes(Branch_RS_Sizes& s) {
  Figure_Worked item;
  RS_Work_Out(s, item);
  return item;
}

Figure_Worked Byouga_2Mata_RS(Branch_RS_Sizes& s, int16_t& /*Input_Error*/) {
  Figure_Worked item;
  namespace k = rs_sketch;
  const Branch_RS_Geometry g = RS_Work_Out(s, item);
  Figure_Start(Scale_BaseSize);
  const Branch_Bands bd = Branch_Band(Scale_BaseSize, k::RS_Bands);

  k::Leg1_Dimensions(s, g);
  if (g.sided) {
    // Reference lines continue leg 2's unshifted sides 70 past end 3, so F3 and F4 can be read
    // against them.
    k::Line(g.s0, {g.s0.x, g.s3.y + 70}, 26);
    k::Line(g.o0, {g.o0.x, g.o3.y + 70}, 26);
  }
  k::Leg1_Outline(s, g);
  k::Labels(s, g);
  if (k::Sheet()) k::Print_Texts(s, g);
  k::Leg2_Dimensions(s, g);
  k::Leg2_Outline(s, g);
  if (g.sided) {
    Pic_NumLabel((g.a0.x + g.b0.x) / 2, 35, 1);
    Pic_NumLabel((g.s0.x + g.o0.x) / 2, 35, 2);
  }

  const Branch_Ends e{s.S1, s.S2, s.W1, s.H1, s.W2, s.H2, s.W3, s.H3};
  Branch_Accessories(e, true);
  if (g.sided) {
    Setuzoku_Call(s.W1, 0, 180, s.W1, 1);
    if (g.flat) {
      if (g.left)
        Setuzoku_Call(g.a4.x, g.a4.y, 90, s.W2, 2);
      else
        Setuzoku_Call(g.b3.x, g.b3.y, 270, s.W2, 2);
    }
    // End 3 starts from its corner with the smaller x as long as its width is positive: s3 with
    // "左", and the outer side's o3 when mirrored.
    const Figure_Point end3 = g.left ? g.s3 : g.o3;
    Setuzoku_Call(end3.x, end3.y, 0, s.W3, 3);
  }
  if (g.turned && !k::Sheet()) {
    Byouga_2Mata_RS_Side(s, g.Li1, g.Lh1, bd.T, bd.D);
  }
  // Uses the kind settled in RS_Work_Out; a kind outside the three gives leg 2 an area of 0, as an
  // unknown direction does for leg 1.
  Branch_Sheet_Area(Branch_RS_Leg1_Area(s, Muki_Tate, Tenchi_Values[0]),
                    Branch_RS_Leg2_Area(s, Fure_Kind, Tenchi_Values[2]), e, false);
  return item;
}

}  // namespace mrx6
