/*
 * Works out and draws a two-way branch whose leg 1 is an angled elbow and whose leg 2 runs on
 * upward with an offset on each side. Branch_KRS_Compute turns the sizes into points, and the
 * drawing, label, frame and area functions read those points instead of deriving their own.
 * KRS_Work_Out has to run before any drawing, since it sets the global offset kind, origin and
 * scale and reads the top/bottom frames. The leg areas come last because they use the values read
 * from those frames.
 */
#include "mrx6/figures/branch/krs_figure.h"

#include <array>
#include <cmath>

#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/branch/bent_leg.h"
#include "mrx6/figures/branch/frame.h"
#include "mrx6/figures/branch/s_figure.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/figures/figure_sizes.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

// A tangent length, cut (not rounded) to three decimals as the check cuts it.
double Cut3(double x) { return Round_Down(x, -3); }
// A point moved `length` along the leg after the bend: (d·sin θ, cos θ).
Figure_Point Along_Leg(Figure_Point p, double length, double d, double sita) {
  // The angle is measured from the upward direction, so sine gives the sideways part. A length of
  // 100 at 30 degrees with d = -1 moves the point 50 to the left and about 86.6 up.
  return {p.x + d * Mul_Sin(length, sita), p.y + Mul_Cos(length, sita)};
}

}  // namespace

// Lengths come first, then points. The inner side of leg 1 gives the Ki points and its outer side
// the Ko points; side A of leg 2, next to leg 1, gives Si, and the far side B gives So. A run with
// a different common_run changes s0 and the Si points and nothing else.
Branch_KRS_Geometry Branch_KRS_Compute(const Branch_KRS_Sizes& s, std::string_view side, const std::string& kind,
                                       double common_run) {
  Branch_KRS_Geometry g;
  const double th = s.Sita;
  const bool square_inner = s.R1 == 0 || s.R1 == 1;
  // The tangent length is radius times tan(θ/2): R1 200 at 60 degrees gives 115.470. R1 of 0 or 1
  // is a corner code, not a radius, so R1_Max stands in for it. Without R2, the whole
  // Leg1_Straight becomes the tangent length, which puts the outer corner at the end of that
  // straight.
  if (th < 90) {
    g.ti = Cut3(Mul_Tan(s.R1 > 1 ? s.R1 : s.R1_Max, th / 2));
    g.to = s.R2 > 0 ? Cut3(Mul_Tan(s.R2, th / 2)) : s.Leg1_Straight;
  } else if (th == 90) {
    // At 90 degrees tan(θ/2) is 1, so the tangent length equals the radius and needs no cutting.
    g.ti = s.R1;
    g.to = s.R2;
  }
  // What is left of each straight once the bend has taken its tangent length, held at 0 when the
  // bend uses it up. C1 300 with a tangent of 115.470 leaves 184.530.
  g.ai = g.ti < s.C1 ? s.C1 - g.ti : 0;
  g.bi = g.ti < s.C2 ? s.C2 - g.ti : 0;
  g.ao = g.to < s.Leg1_Straight ? s.Leg1_Straight - g.to : 0;
  g.bo = g.to < s.Leg2_Straight ? s.Leg2_Straight - g.to : 0;
  // Here the corner is placed straight from C1 and C2. Without this reset R1 = 1 would count as a
  // radius of 1 and leave C1 - 1 as a straight.
  if (th == 90 && square_inner) g.ai = g.bi = 0;

  // With no side chosen the points stay unset and sided stays off, which callers test before they
  // draw. The lengths above are already filled in, and the leg 1 area still uses them.
  if (side != "左" && side != "右") return g;
  g.sided = true;
  const bool left = side == "左";
  const double d = g.d = left ? -1 : 1;
  // x0 is leg 1's outer wall at end 1, xs the split point and xb the wall on leg 2's side. With S1
  // 300, S2 400 and W1 700, a left leg gives 0, 300, 700 and a right leg gives 700, 400, 0.
  g.x0 = left ? 0 : s.W1;
  g.xs = left ? s.S1 : s.S2;
  g.xb = left ? s.W1 : 0;
  const double x0 = g.x0, xs = g.xs, xb = g.xb;

  if (th <= 90) {
    g.Ki0 = {x0, 0};
    g.Ki1 = {x0, g.ai};
    g.KiC = th == 90 && square_inner ? Figure_Point{x0, s.C1} : Figure_Point{x0, g.ai + g.ti};
    if (th < 90)
      g.Ki2 = {x0 + d * Mul_Sin(g.ti, th), g.ai + g.ti + Mul_Cos(g.ti, th)};
    else if (s.R1 > 1)
      g.Ki2 = {x0 + d * s.R1, g.ai + s.R1};
    else if (square_inner)
      g.Ki2 = {x0 + d * s.C2, s.C1};
    // With no straight left after the bend, the leg ends where the bend ends, so Ki3 falls on Ki2.
    // Code that draws or measures to Ki3 needs no special case for this.
    g.Ki3 = g.bi > 0 ? (th < 90 ? Along_Leg(g.Ki2, g.bi, d, th) : Figure_Point{g.Ki2.x + d * g.bi, g.Ki2.y}) : g.Ki2;

    g.Ko0 = {xs, 0};
    g.Ko1 = {xs, g.ao};
    // Without an outer radius the outer side turns at a square corner, a tangent length beyond Ko1.
    g.KoC = {xs, g.ao + g.to};
    // The end of the bend lies one tangent length past the corner, along the turned leg. At 90
    // degrees without R2 the tangent is 0, so Ko1, KoC and Ko2 are the same point.
    if (th < 90)
      g.Ko2 = {xs + d * Mul_Sin(g.to, th), g.ao + g.to + Mul_Cos(g.to, th)};
    else if (s.R2 > 0)
      g.Ko2 = {xs + d * s.R2, g.ao + s.R2};
    else
      g.Ko2 = g.KoC;
    g.Ko3 = g.bo > 0 ? (th < 90 ? Along_Leg(g.Ko2, g.bo, d, th) : Figure_Point{g.Ko2.x + d * g.bo, g.Ko2.y}) : g.Ko2;
  }

  // Side A runs beside leg 1's outer side up to its bend, except with outward offsets (or a negative
  // common run), where it bends at C3 like side B.
  if (kind != "外ﾌﾚ" && common_run > 0)
    g.s0 = common_run;
  else if (kind != "外ﾌﾚ" && common_run == 0)
    g.s0 = 0;
  else
    g.s0 = s.C3;
  g.Si0 = {xs, 0};
  g.Si1 = {xs, g.s0};
  // Subtracting d times the offset makes a positive F1 or F2 lead away from leg 1 whichever way
  // that leg turns. On a left leg with the split at 300, F1 = 100 puts Si2 at x = 400. Run_A and
  // Run_B are the heights over which the sides shift.
  g.Si2 = {xs - d * s.F1, g.s0 + s.Run_A};
  if (s.C4 > 0)
    g.Si3 = {g.Si2.x, g.Si2.y + s.C4};
  else if (s.C4 == 0)
    g.Si3 = g.Si2;
  g.So0 = {xb, 0};
  if (s.C3 > 0)
    g.So1 = {xb, s.C3};
  else if (s.C3 == 0)
    g.So1 = {xb, 0};
  // Side B climbs from So1, whose height is C3, while side A climbs from s0, so the two sides can
  // start their bends at different heights.
  g.So2 = {xb - d * s.F2, g.So1.y + s.Run_B};
  if (s.C4 > 0)
    g.So3 = {g.So2.x, g.So2.y + s.C4};
  else if (s.C4 == 0)
    g.So3 = g.So2;
  return g;
}

// This is not held at 0 as g.ao is. A negative result tells Branch_KRS_Compute to start side A's
// bend at C3. Below 90 degrees without R2 the tangent equals Leg1_Straight, so the result is 0 and
// side A bends right at end 1.
double Branch_KRS_Common_Run(const Branch_KRS_Sizes& s, const Branch_KRS_Geometry& g) {
  return Cut3(s.Leg1_Straight - g.to);
}

// Length along the leg times girth, in mm², divided by 1000000. At 90 degrees, S1 300, W2 300, H1
// and H2 400, C1 and C2 200 and t1 0 give 700 x 1400 = 0.98. Above 90 degrees there is no rule and
// the area is 0.
double Branch_KRS_Leg1_Area(const Branch_KRS_Sizes& s, const Branch_KRS_Geometry& g, double t1) {
  const double th = s.Sita, Rm = s.R1_Max;
  const double m1 = s.S1 + s.H1 + s.W2 + s.H2, p1 = 2 * (s.H1 + s.S1), q1 = 2 * (s.W2 + s.H2);
  if (th == 90) return (s.S1 / 2 + s.C2 + s.W2 / 2 + s.C1 + t1 / 2) * m1 / 1000000;
  if (th > 90) return 0;
  // Every angle below 90 takes the angled rule, whose terms stay defined right up to 90.
  const double g1 = Mul_Tan(Div_Cos(s.W2 / 2 + Rm, th) - (s.S1 / 2 + Rm), 90 - th);
  // g1 and g2 are the lengths the bend adds on either side of the corner. With S1 and W2 300,
  // R1_Max 200 and 60 degrees, each is (700 - 350) x tan 30, about 202.07. The remaining straights
  // ai and bi are added afterwards with the girth of their own end.
  const double g2 = Mul_Tan(Div_Cos(s.S1 / 2 + Rm, th) - (s.W2 / 2 + Rm), 90 - th);
  return ((g2 + g1 + t1 / 2) * m1 + p1 * g.ai + q1 * g.bi) / 1000000;
}

// The offset kind decides the length of the bent part, and an unknown kind gives 0. For 外ﾌﾚ or 内ﾌﾚ
// half the larger offset is added: F1 60, F2 100, Run_B 300 and t3 0 give 350. The straights C3
// and C4 are charged with the girth of end 1's share and of end 3.
double Branch_KRS_Leg2_Area(const Branch_KRS_Sizes& s, const std::string& kind, double t3) {
  const double m2 = s.W3 + s.S2 + s.H1 + s.H3, p2 = 2 * (s.H1 + s.S2), q2 = 2 * (s.W3 + s.H3);
  double run;
  if (kind == "芯ﾌﾚ")
    run = t3 / 2 + s.Run_B;
  else if (kind == "外ﾌﾚ" || kind == "内ﾌﾚ")
    run = t3 / 2 + Max_Of(std::fabs(s.F1), std::fabs(s.F2)) / 2 + s.Run_B;
  else
    return 0;
  return (run * m2 + p2 * s.C3 + q2 * s.C4) / 1000000;
}

namespace {

// Entry i names the slot for entry i of the values array in KRS_Work_Out. The two lists must keep
// the same order and length, or sizes land in the wrong slots.
constexpr std::array<int16_t, 32> KRS_Slots = {28, 29, 0,  1,  2,  3,  4,  5,  12, 8,  9,  16, 17, 18, 19, 20,
                                               21, 49, 50, 31, 32, 33, 34, 35, 36, 37, 23, 38, 43, 44, 45, 46};
constexpr double KRS_Dx = 1700, KRS_Dy = 200;
// A base of exactly 1200 still takes 100 and 30; anything above it falls to the last row with 200
// and 50.
constexpr Branch_Band_Row KRS_Bands[] = {
    {550, 60, 20},
    {650, 80, 30},
    {1200, 100, 30},
    {0, 200, 50},
};

bool Sheet() { return Print_Mode == vb::Text_True; }

// Takes separate line and box distances for the entry form and the printed sheet and picks one
// pair by the print mode. Scaled takes a single pair, which its callers mostly draw from the size
// band.
void Fix(int sym, int16_t kind, Figure_Point p, Figure_Point q, int16_t sign, double a, double form_line,
         double sheet_line, double form_box, double sheet_box) {
  Pic_DimPairFix(Size_Box(sym), kind, p.x, p.y, q.x, q.y, sign, a, Sheet() ? sheet_line : form_line,
                 Sheet() ? sheet_box : form_box);
}
void Scaled(int sym, int16_t kind, Figure_Point p, Figure_Point q, int16_t sign, double a, double o, double t) {
  Pic_DimPair(Size_Box(sym), kind, p.x, p.y, q.x, q.y, sign, a, o, t);
}
void Line(Figure_Point p, Figure_Point q, int16_t pen = 2) { Pic_Line(p.x, p.y, q.x, q.y, pen); }

// End 1 and leg 1: the width pairs and shares, the angle block (entry form) or the printed angle, and
// the straights of the inner side.
void KRS_Leg1_Dimensions(const Branch_KRS_Sizes& s, const Branch_KRS_Geometry& g, Branch_Bands bd) {
  const bool left = g.d < 0, right_angle = s.Sita == 90;
  const double d = g.d, th = s.Sita, D = bd.D, T = bd.T;
  if (left) {
    Fix(Sym::W1, Dim_Pair, g.Ki0, {g.Ki0.x + s.W1, 0}, 0, 270, 650, 450, -100, -100);
    Fix(Sym::S1, Dim_One, g.Ki0, g.Ko0, No_Sign, 270, 200, 150, -100, -100);
    Fix(Sym::S2, Dim_One, g.Ko0, {g.Ko0.x + s.S2, 0}, No_Sign, 270, 200, 150, -100, -100);
    // A left leg's W2 is placed here for both outputs and any angle. A right leg's W2 is placed
    // further down, separately for the sheet and the form and for 90 degrees and below.
    Scaled(Sym::W2, Dim_Pair, g.Ki3, g.Ko3, 1, th + 90, D, T);
  } else {
    Fix(Sym::W1, Dim_Pair, g.Ki0, g.So0, 0, 270, 650, 450, -100, -100);
    Fix(Sym::S1, Dim_One, g.Ki0, g.Ko0, No_Sign, 270, 200, 150, -100, -100);
    Fix(Sym::S2, Dim_One, g.Si0, g.So0, No_Sign, 270, 200, 150, -100, -100);
  }
  const std::string sita_text = vb::Str(Round_Off(th, -1));
  // The C2 line runs 20 past the end of the leg so that it reaches clear of the outline.
  const Figure_Point c2_end{g.Ki3.x + d * Mul_Sin(20, th), g.Ki3.y + Mul_Cos(20, th)};
  if (Sheet()) {
    const double w = Print_F->Pic1.Width;
    if (left) {
      Pic_TextXY(std::string("左角度") + "\r" + sita_text, 0, 0);
    } else if (th < 90) {
      Pic_TextXY("右角度", w - 670, 0);
      Pic_TextXY(sita_text, w - 540, 200);
    }
    // At 90 degrees both straights are parallel to the axes and get dimension lines at distance D.
    // At other angles the lines lie on the inner side itself, at distance 0, and turn with the
    // leg.
    if (right_angle) {
      if (!left) Scaled(Sym::W2, Dim_Pair, g.Ki3, g.Ko3, 1, 0, D, T);
      Scaled(Sym::C2, Dim_One, g.Ki0, {g.Ki3.x + d * 20, 0}, No_Sign, 270, D, T);
      Scaled(Sym::C1, Dim_One, g.Ki3, {g.Ki3.x, -20}, No_Sign, left ? 180 : 0, D, T);
    } else {
      if (!left) Scaled(Sym::W2, Dim_Pair, g.Ki3, g.Ko3, 1, 90 - th, D, T);
      Scaled(Sym::C1, Dim_One, {g.Ki0.x, -20}, g.KiC, No_Sign, left ? 0 : 180, 0, T);
      Scaled(Sym::C2, Dim_One, g.KiC, c2_end, No_Sign, left ? th : th + 90, 0, T);
    }
    return;
  }
  // The entry form lists leg 1's boxes in a column on the side the leg turns to. The right-hand
  // column is measured back from the picture width, so it follows the width of the form.
  const double w = Input_F->Pic1.Width;
  const double X = left ? 100 : w - 1100;
  Pic_TextAbs(left ? 200 : w - 1000, 3900, left ? Cap_LAngle : Cap_RAngle);
  Pic_SizeBoxAbs(Size_Box(Sym::Sita1), left ? 100 : w - 1250, 3600);
  Pic_SizeBoxAbs(Size_Box(Sym::C1), X, 3200);
  Pic_SizeBoxAbs(Size_Box(Sym::C2), X, 2800);
  Pic_SizeBoxAbs(Size_Box(Sym::R1), X, 2400);
  Pic_SizeBoxAbs(Size_Box(Sym::R2), X, 2000);
  if (right_angle) {
    if (!left) Scaled(Sym::W2, Dim_Pair, g.Ki3, g.Ko3, 1, 0, D, T);
    Scaled(Sym::C2, Dim_One, g.Ki0, {g.Ki3.x + d * 20, 0}, No_Sign, 270, D, T);
    Scaled(Sym::C1, Dim_One, g.Ki3, {g.Ki3.x, -20}, No_Sign, left ? 180 : 0, D, T);
    // R1 and R2 were given a place in the column above. At 90 degrees they are placed again beside
    // the bend, so these calls must stay after the column calls.
    if (left)
      Pic_SizeBox(Size_Box(Sym::R1), g.Ki2.x - 150, g.KiC.y / 2 - 40, "左");
    else
      Pic_SizeBox(Size_Box(Sym::R1), g.Ki2.x - 70, g.KiC.y / 2 - 30, "右");
    const bool large = Scale_BaseSize > 550;
    if (left)
      Pic_SizeBox(Size_Box(Sym::R2), large ? g.Ko2.x : g.Ko2.x - 850, large ? g.Ko2.y + 50 : g.Ko2.y + 80, "右");
    else
      Pic_SizeBox(Size_Box(Sym::R2), large ? g.Ko2.x + 850 : g.Ko2.x, large ? g.Ko2.y + 50 : g.Ko2.y + 80, "左");
    return;
  }
  if (!left) Scaled(Sym::W2, Dim_Pair, g.Ki3, g.Ko3, 1, 90 - th, D, T);
  // Below 90 degrees the boxes stay in the column, so the sketch carries bare lines with the names
  // C1, C2, R1 and R2 to show which box belongs to which part.
  Pic_DimBare(g.Ki0.x, -20, g.KiC.x, g.KiC.y, 0, 0);
  Pic_TextCenter(g.Ki0.x - d * 30, g.KiC.y / 2, "C1");
  Pic_DimBare(g.KiC.x, g.KiC.y, c2_end.x, c2_end.y, th, 0);
  Pic_TextCenter(g.KiC.x + (g.Ki3.x - g.KiC.x) / 2 - d * 30, g.KiC.y + (g.Ki3.y - g.KiC.y) / 2 + 30, "C2");
  Pic_TextCenter(g.Ki2.x, g.KiC.y, "R1");
  // A shallow bend gets its R2 name straight below the end of the arc; from 40 degrees up the name
  // also moves sideways, against the turn.
  if (th >= 40)
    Pic_TextCenter(g.Ko2.x - d * 50, g.Ko2.y - 100, "R2");
  else
    Pic_TextCenter(g.Ko2.x, g.Ko2.y - 150, "R2");
}

// Draws leg 1 from the computed points. R1 = 1 replaces the whole inner side by one diagonal from
// Ki0 to Ki3, which is why both inner straights are skipped for it.
void KRS_Leg1_Outline(const Branch_KRS_Sizes& s, const Branch_KRS_Geometry& g) {
  const bool left = g.d < 0;
  const double th = s.Sita;
  if (s.R1 != 1) {
    Line(g.Ki0, g.Ki1);
    Line(g.Ki2, g.Ki3);
  }
  Line(g.Ko0, g.Ko1);
  Line(g.Ko2, g.Ko3);
  Line(g.Ko0, {g.xs, -20});
  // Each arc's centre lies one radius from its wall, on the side the leg turns to. A left leg at
  // 60 degrees sweeps 0 to 60 and a right leg 120 to 180, so the arc meets the straights at both
  // ends.
  const double a0 = left ? 0 : 180 - th, a1 = left ? th : 180;
  if (s.R1 > 0 && s.R1 != 1)
    Pic_Circle(g.x0 + g.d * s.R1, g.ai, s.R1, a0, a1, 1, 2);
  else if (s.R1 == 1)
    Line(g.Ki0, g.Ki3);
  else if (s.R1 == 0) {
    Line(g.Ki1, g.KiC);
    Line(g.KiC, g.Ki2);
  }
  if (s.R2 > 0) {
    Pic_Circle(g.xs + g.d * s.R2, g.ao, s.R2, a0, a1, 1, 2);
  } else {
    // No outer radius: a square corner, as a square inner corner is drawn.
    Line(g.Ko1, g.KoC);
    Line(g.KoC, g.Ko2);
  }
}

using Bend = S_Bend_Way;

// Draws leg 2's straights, then joins them with a bend on each side. The global Fure_Kind selects
// the bends, so KRS_Work_Out must have set it for this item; with any other text the bends are
// left out.
void KRS_Leg2_Outline(const Branch_KRS_Sizes& s, const Branch_KRS_Geometry& g) {
  Line(g.Si0, g.Si1);
  Line(g.So0, g.So1);
  Line(g.Si2, g.Si3);
  Line(g.So2, g.So3);
  // These lines run up at the unshifted x of each side, 70 past the end of the leg, so the offsets
  // F1 and F2 can be read against them.
  Line(g.Si0, {g.xs, g.Si3.y + 70}, 26);
  Line(g.So0, {g.xb, g.So3.y + 70}, 26);
  const bool left = g.d < 0;
  auto A = [&](Bend way, double E = 180, double B = 360) {
    Draw_S_Bend(way, g.Si1, g.Si2, s.R3, s.R4, s.Sita_A1, s.Sita_A2, E, B);
  };
  auto Bside = [&](Bend way, double E = 180, double B = 360) {
    Draw_S_Bend(way, g.So1, g.So2, s.R5, s.R6, s.Sita_B1, s.Sita_B2, E, B);
  };
  const Bend a_straight = s.F1 == 0 ? Bend::Straight : Bend::None;
  const Bend b_straight = s.F2 == 0 ? Bend::Straight : Bend::None;
  // With 芯ﾌﾚ the two sides bend in opposite directions, and a side without offset is drawn
  // straight. With 内ﾌﾚ and 外ﾌﾚ both sides bend the same way, and the direction flips with the side
  // leg 1 is on.
  if (Fure_Kind == "芯ﾌﾚ") {
    if (left) {
      A(s.F1 == 0 ? a_straight : Bend::Minus_X);
      Bside(s.F2 == 0 ? b_straight : Bend::Plus_X, 180, 359.9);
    } else {
      A(s.F1 == 0 ? a_straight : Bend::Plus_X, 180, 360);
      Bside(s.F2 == 0 ? b_straight : Bend::Minus_X);
    }
  } else if (Fure_Kind == "内ﾌﾚ") {
    A(left ? Bend::Minus_X : Bend::Plus_X);
    Bside(left ? Bend::Minus_X : Bend::Plus_X);
  } else if (Fure_Kind == "外ﾌﾚ") {
    if (left) {
      A(Bend::Plus_X, 180.1, 360);
      Bside(Bend::Plus_X, 180.1, 360);
    } else {
      A(Bend::Minus_X);
      Bside(Bend::Minus_X);
    }
  }
}

// The connection labels, chosen by the size band.
void KRS_Labels(const Branch_KRS_Sizes& s, const Branch_KRS_Geometry& g) {
  const float sz = Scale_BaseSize;
  const bool left = g.d < 0, right_angle = s.Sita == 90;
  const int band = sz <= 550 ? 0 : sz <= 800 ? 1 : 2;
  const double m = left ? 1 : -1;  // outwards from leg 1
  struct Row {
    double e1x, e1y;            // end 1 from So0
    double e2_90x;              // end 2 at θ 90 from Ko3 (x only)
    double e2x, e2y;            // end 2 below 90 from Ki3
    double e3x, e3y;            // end 3 from So3
  };
  // One row per size band, written for a left leg; m mirrors the x values for a right one. On a
  // left leg with a base of 600, the end 1 label stands 150 to the right of So0 and 150 below it.
  constexpr Row rows[3] = {
      {100, -80, 0, -100, 0, 50, 50},
      {150, -150, -150, -100, 100, 250, 100},
      {300, -200, 0, -200, -100, 200, 100},
  };
  const Row& r = rows[band];
  Pic_SetuNum(1, g.So0.x + m * r.e1x, r.e1y, 270, 0);
  if (right_angle)
    Pic_SetuNum(2, g.Ko3.x + m * r.e2_90x, g.Ko3.y, !left && band == 2 ? 0 : 180, 0);
  else
    Pic_SetuNum(2, g.Ki3.x + m * r.e2x, g.Ki3.y + r.e2y, left ? 180 : 0, 0);
  Pic_SetuNum(3, g.So3.x + m * r.e3x, g.So3.y + r.e3y, left ? 0 : 180, 0);
}

// Frames 1 and 3.
void KRS_Frames(const Branch_KRS_Sizes& s, const Branch_KRS_Geometry& g) {
  // Needs the scale base and origin of the current item, so it runs after Branch_Set_Up. Frame 3
  // is placed on the side away from leg 1, and its extra shift keeps it beyond side B.
  const float sz = Scale_BaseSize;
  const bool left = g.d < 0, right_angle = s.Sita == 90;
  const double d = g.d;
  if (right_angle || s.R1 != 0) {
    const double dist = sz <= 550 ? 100 : sz <= 800 ? 200 : sz <= 1200 ? 250 : 400;
    Pic_TenchiFrame(1, g.Ki3.x, g.Ki3.y, g.Ko3.x, g.Ko3.y, 90, dist, left ? "左" : "右");
  } else {
    // A sharp inner corner of an angled leg takes no top/bottom setting.
    Input_F->F_Tenchi[0].Visible = false;
  }
  if (sz <= 550)
    Pic_TenchiFrame(3, g.Si3.x, g.Si3.y, g.So3.x - d * 300, g.So3.y - 100, 90, 100, left ? "右" : "左");
  else
    Pic_TenchiFrame(3, g.Si3.x, g.Si3.y, g.So3.x - d * 450, g.So3.y, 90, sz <= 800 ? 100 : sz <= 1200 ? 200 : 400,
                    left ? "右" : "左");
}

// On the printed sheet, the joint codes and the top/bottom texts of the ends.
void KRS_Print_Texts(const Branch_KRS_Sizes& s, const Branch_KRS_Geometry& g) {
  if (!Sheet()) return;
  const bool left = g.d < 0, right_angle = s.Sita == 90;
  // A W1 above 1000 moves the joint codes of ends 2 and 3 further out.
  const double u = s.W1 > 1000 ? 250 : 100, v = s.W1 > 1000 ? 300 : 150, m = left ? 1 : -1;
  Branch_Print_End(1, g.So0.x + m * 150, -100, 270, 50);
  if (right_angle)
    Branch_Print_End(2, g.Ko3.x - m * 100, g.Ko3.y + 100, 90, 50);
  else
    Branch_Print_End(2, g.Ki3.x - m * u, g.Ki3.y - 100, 90, -50);
  Branch_Print_End(3, g.So3.x + m * v, g.So3.y + 100, 90, left ? 50 : 0);
  const Figure_Point mid{g.Ki3.x + (g.Ko3.x - g.Ki3.x) / 2, g.Ki3.y + (g.Ko3.y - g.Ki3.y) / 2};
  if (!right_angle)
    Print_Text(Print_Tenchi_Texts[0], left ? mid.x - 40 : mid.x - 20, left ? mid.y : mid.y - 60,
               left ? 360 - s.Sita : 180 - s.Sita, 0);
  else
    Print_Text(Print_Tenchi_Texts[0], g.Ki3.x - (left ? 100 : 150), g.Ki3.y + s.W2 / 2, left ? 0 : 180, 0);
  Print_Text(Print_Tenchi_Texts[2], g.Si3.x + (g.So3.x - g.Si3.x) / 2 - (left ? 40 : 20), g.Si3.y, 270, left ? 50 : 0);
}

void KRS_Leg2_Dimensions(const Branch_KRS_Sizes& s, const Branch_KRS_Geometry& g) {
  const bool left = g.d < 0;
  // The L1, C3 and C4 lines stand at whichever x of side B is further from leg 1. On a left leg
  // with W1 700, F2 = 50 gives 750, while F2 = -50 gives 700.
  const double xL = s.F2 >= 0 ? g.So3.x : g.xb, a = left ? 0 : 180;
  Fix(Sym::W3, Dim_Pair, g.Si3, g.So3, 2, 90, 700, 450, -150, 0);
  Fix(Sym::F1, Dim_One, g.Si3, {g.Si1.x, g.Si3.y}, No_Sign, 90, 250, 150, -100, -100);
  Fix(Sym::F2, Dim_One, g.So3, {g.So1.x, g.So3.y}, No_Sign, 90, 250, 150, -100, -100);
  Fix(Sym::L1, Dim_One, {xL, -20}, {xL, g.So3.y + 20}, No_Sign, a, 300, 100, 100, 100);
  auto c3 = [&] {
    if (s.C3 < 0) return;
    // On the entry form the straight before side B's bend is asked for only when side B bends.
    if (!Sheet()) {
      if (s.F2 == 0) return;
      const double w = Input_F->Pic1.Width;
      // R5 and R6 go to the column opposite leg 1, which leg 1's own boxes leave free.
      Pic_SizeBoxAbs(Size_Box(Sym::R5), left ? w - 1100 : 100, left ? 3200 : 2400);
      Pic_SizeBoxAbs(Size_Box(Sym::R6), left ? w - 1100 : 100, left ? 2800 : 2000);
      Pic_TextCenter(g.So1.x + g.d * 40, g.So1.y + 30, "R5");
      Pic_TextCenter(g.So2.x + g.d * 40, g.So2.y - 40, "R6");
    }
    // When C3 is 0 both ends of the line are at -20, so the box still gets a place although there
    // is no length to span. C4 does the same at the top of the leg.
    Fix(Sym::C3, Dim_One, {xL, -20}, {xL, s.C3 > 0 ? g.So1.y : -20}, No_Sign, a, 600, 350, 100, 100);
  };
  auto c4 = [&] {
    if (s.C4 < 0) return;
    Fix(Sym::C4, Dim_One, {xL, s.C4 > 0 ? g.So2.y : g.So3.y + 20}, {xL, g.So3.y + 20}, No_Sign, a, 600, 350, 100,
        100);
  };
  if (left) {
    c3();
    c4();
  } else {
    c4();
    c3();
  }
}

}  // namespace

namespace {
// One order serves both From and As_Args, so a list read in and written back keeps its positions.
// It has 33 entries because Common_Run is included, unlike the 32 of the size block; the two lists
// cannot be swapped.
constexpr Size_Order<Branch_KRS_Sizes, 33> Branch_KRS_Order = {&Branch_KRS_Sizes::S1, &Branch_KRS_Sizes::S2,
    &Branch_KRS_Sizes::W1, &Branch_KRS_Sizes::H1, &Branch_KRS_Sizes::W2, &Branch_KRS_Sizes::H2, &Branch_KRS_Sizes::W3,
    &Branch_KRS_Sizes::H3, &Branch_KRS_Sizes::L1, &Branch_KRS_Sizes::F1, &Branch_KRS_Sizes::F2, &Branch_KRS_Sizes::R1,
    &Branch_KRS_Sizes::R2, &Branch_KRS_Sizes::R3, &Branch_KRS_Sizes::R4, &Branch_KRS_Sizes::R5, &Branch_KRS_Sizes::R6,
    &Branch_KRS_Sizes::R1_Max, &Branch_KRS_Sizes::R2_Max, &Branch_KRS_Sizes::Common_Run, &Branch_KRS_Sizes::C1,
    &Branch_KRS_Sizes::C2, &Branch_KRS_Sizes::C3, &Branch_KRS_Sizes::C4, &Branch_KRS_Sizes::Leg1_Straight,
    &Branch_KRS_Sizes::Leg2_Straight, &Branch_KRS_Sizes::Run_A, &Branch_KRS_Sizes::Run_B, &Branch_KRS_Sizes::Sita,
    &Branch_KRS_Sizes::Sita_A1, &Branch_KRS_Sizes::Sita_A2, &Branch_KRS_Sizes::Sita_B1, &Branch_KRS_Sizes::Sita_B2};
}  // namespace

Branch_KRS_Sizes Branch_KRS_Sizes::From(std::span<const double> args) { return Sizes_From(Branch_KRS_Order, args); }
std::array<double, 33> Branch_KRS_Sizes::As_Args() const { return Sizes_As_Args(*this, Branch_KRS_Order); }

namespace {

// What the figure works out before it draws anything: the offset kind, the common run of a printed
// sheet or a reload, the size block, the 天地 frames the sizes show and their default, and the largest
// sizes. The frames stand on the sketch's scale and origin, which are set here for the drawing too.
Branch_KRS_Geometry KRS_Work_Out(Branch_KRS_Sizes& s, Figure_Worked& item) {
  // Taken before anything below changes s. Common_Run is the one size reassigned here, and it has
  // no slot in this list.
  const double values[32] = {s.S1, s.S2, s.W1, s.H1, s.W2, s.H2, s.W3, s.H3, s.L1, s.F1, s.F2, s.R1, s.R2, s.R3, s.R4,
                             s.R5, s.R6, s.R1_Max, s.R2_Max, s.C1, s.C2, s.C3, s.C4, s.Leg1_Straight, s.Leg2_Straight,
                             s.Run_A, s.Run_B, s.Sita, s.Sita_A1, s.Sita_A2, s.Sita_B1, s.Sita_B2};
  // Must come before the geometry, because the kind decides where side A starts to bend.
  Fure_Kind = Branch_Fure_Kind(s.F1, s.F2, Fure_Kind);
  Branch_KRS_Geometry g = Branch_KRS_Compute(s, Muki_LR2, Fure_Kind, s.Common_Run);
  // The caller's common run stands on the entry form; a printed sheet or a reload works it out anew.
  if (Print_Mode == vb::Text_True || Silent_Check == -1) {
    // The run depends on the outer tangent length, which the first pass supplies and which does
    // not itself depend on the run. The second pass then moves side A to the new start height.
    s.Common_Run = Branch_KRS_Common_Run(s, g);
    g = Branch_KRS_Compute(s, Muki_LR2, Fure_Kind, s.Common_Run);
  }
  const double reach = g.d < 0 ? std::fabs(g.Ko3.x) : std::fabs(g.Ki3.x - s.W1);
  // The scale follows the largest of both legs' heights, W1 and leg 1's sideways reach. The reach
  // counts as 0 when no side is chosen, since the points behind it are then unset.
  item = Branch_Set_Up(KRS_Slots, values, KRS_Dx, KRS_Dy, {g.Ko3.y, g.So3.y, s.W1, g.sided ? reach : 0});
  const Branch_Ends e{s.S1, s.S2, s.W1, s.H1, s.W2, s.H2, s.W3, s.H3};
  Tenchi_Clear();
  // Frames are placed before Branch_Tenchi_Offsets, which sets their defaults and reads them.
  if (g.sided) KRS_Frames(s, g);
  Branch_Tenchi_Offsets(e);
  Branch_Size_Lists(e);
  return g;
}

}  // namespace

// Does the same work as the drawing but stops before Figure_Start, so the sizes and frames can be
// brought up to date without a new sketch. Common_Run in s may change here too.
Figure_Worked Branch_KRS_Figure_Sizes(Branch_KRS_Sizes& s) {
  Figure_Worked item;
  KRS_Work_Out(s, item);
  return item;
}

// Without a chosen side the outline, labels and connections are skipped, but the picture is still
// started and the accessories and area still run.
Figure_Worked Byouga_2Mata_KRS(Branch_KRS_Sizes& s, int16_t& /*Input_Error*/) {
  Figure_Worked item;
  const Branch_KRS_Geometry g = KRS_Work_Out(s, item);
  Figure_Start(Scale_BaseSize);
  const Branch_Bands bd = Branch_Band(Scale_BaseSize, KRS_Bands);
  const Branch_Ends e{s.S1, s.S2, s.W1, s.H1, s.W2, s.H2, s.W3, s.H3};
  if (g.sided) {
    KRS_Leg1_Dimensions(s, g, bd);
    KRS_Leg1_Outline(s, g);
    KRS_Labels(s, g);
    KRS_Print_Texts(s, g);
    KRS_Leg2_Dimensions(s, g);
    KRS_Leg2_Outline(s, g);
    Pic_NumLabel((g.Ki0.x + g.Ko0.x) / 2, 35, 1);
    Pic_NumLabel((g.Si0.x + g.So0.x) / 2, 35, 2);
  }
  Branch_Accessories(e, true);
  if (g.sided) {
    const bool left = g.d < 0;
    // Each end is passed by its first corner going clockwise round the outline, with the direction
    // towards its other corner. End 1 therefore starts at x = W1 in both cases, as So0 for a left
    // leg and Ki0 for a right one. Swapping the corner without the angle would turn the end the
    // wrong way.
    if (left) {
      Setuzoku_Call(g.So0.x, g.So0.y, 180, s.W1, 1);
      Setuzoku_Call(g.Ki3.x, g.Ki3.y, s.Sita, s.W2, 2);
      Setuzoku_Call(g.Si3.x, g.Si3.y, 0, s.W3, 3);
    } else {
      Setuzoku_Call(g.Ki0.x, g.Ki0.y, 180, s.W1, 1);
      Setuzoku_Call(g.Ko3.x, g.Ko3.y, 360 - s.Sita, s.W2, 2);
      Setuzoku_Call(g.So3.x, g.So3.y, 0, s.W3, 3);
    }
  }
  // Value 0 belongs to frame 1 and leg 1, value 2 to frame 3 and leg 2. Both were read in
  // KRS_Work_Out, so the area fits the current frames.
  Branch_Sheet_Area(Branch_KRS_Leg1_Area(s, g, Tenchi_Values[0]), Branch_KRS_Leg2_Area(s, Fure_Kind, Tenchi_Values[2]),
                    e, false);
  return item;
}

}  // namespace mrx6
