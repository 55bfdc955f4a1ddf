/*
 * Draws hoppers across their height, on a plan the caller has already worked out.
 * Byouga_Hopper_Side rebuilds the plan's eight corners with heights in x and the plan's own y, and
 * passes them to Hopper_Broken_Sides when the body is divided. Byouga_KoubaiHopper_Side instead
 * shrinks the heights to a band and draws an end view followed by a side view. Both read the 天地
 * offsets from shared state, so these must be set first, and both leave Figure_Origin moved for
 * whatever is drawn next.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/division_marks.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/hopper/hopper_drawing.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/shell/division_defaults.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/geometry/point2.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

// Corners 2-3 and 4-5 are where a straight end meets the taper, so an S of 0 has no bend to mark.
// With both offsets non-zero the same line is drawn twice, pen 6 last.
void Hopper_Bend_Lines(const Hopper_Sizes& s, const Hopper_Plan& p, double top1, double bot1) {
  const auto &x = p.x, &y = p.y;
  for (auto [a, b, S] : {std::tuple{2, 3, s.S1}, std::tuple{4, 5, s.S2}}) {
    if (!(S > 0)) continue;
    if (top1 != 0) Pic_Line(x[a], y[a], x[b], y[b], 1);
    if (bot1 != 0) Pic_Line(x[a], y[a], x[b], y[b], 6);
  }
}

// The straight ends are drawn whole and only the tapers 2-4 and 3-5 are broken, at (xa, J) and
// (xb, J). Plain breaks leave 20 open on each side of J; flanged ones stop 18 short and are then
// closed by upright strokes meeting at J.
void Hopper_Broken_Sides(const Hopper_Plan& p, double xa, double xb, double J, bool flanged) {
  const auto &x = p.x, &y = p.y;
  for (auto [a, b] : {std::pair{0, 2}, {4, 6}, {1, 3}, {5, 7}}) Pic_Line(x[a], y[a], x[b], y[b], 2);
  const double gap = flanged ? 18 : 20;
  Pic_Line(x[2], y[2], xa, J - gap, 2);
  Pic_Line(xa, J + gap, x[4], y[4], 2);
  Pic_Line(x[3], y[3], xb, J - gap, 2);
  Pic_Line(xb, J + gap, x[5], y[5], 2);
  if (!flanged) return;
  for (double at : {xa, xb}) {
    Pic_Line(at, J - gap, at, J, 2);
    Pic_Line(at, J + gap, at, J, 2);
  }
}

void Byouga_Hopper_Side(const Hopper_Sizes& s, const Hopper_Plan& p, const Hopper_Division& d,
                        const std::vector<Hopper_Yoko>& yoko) {
  const double top1 = Tenchi_Top[0], Ld = p.Ld;
  Figure_Origin_X = Input_F->Pic1.Width * 0.72 * 0.95;
  Figure_Origin_Y = Figure_Base_Y - 500;
  // x across the height from the bottom side (地) towards the top side (天), y along the length.
  Hopper_Plan v;
  // Only x, y and Ld are filled in here, which is enough for Hopper_Broken_Sides; the straight
  // lengths S1d and S2d are still read from p further down.
  v.Ld = Ld;
  // The top offset is split so that neither end starts below x = 0: top1 = 50 gives x0 = 50 and x4
  // = 0, while top1 = -50 gives x0 = 0 and x4 = 50.
  const double x0 = top1 > 0 ? top1 : 0, x4 = top1 > 0 ? 0 : -top1;
  v.x = {x0, x0 + s.H1, x0, x0 + s.H1, x4, x4 + s.H2, x4, x4 + s.H2};
  v.y = p.y;
  const auto &x = v.x, &y = v.y;
  if (Shape_Name == "ﾎｯﾊﾟｰﾂﾏ分割" || Shape_Name == "ﾎｯﾊﾟｰ縦分割") {
    // C2 is measured from the low-x edge of the end with the smaller height, end 2 on a tie. With
    // H1 = 500, H2 = 300, top1 = -50 and C2 = 150, x[6] is 50 and the line stands at x = 200,
    // running 20 past both ends.
    if (s.H1 >= s.H2) {
      Pic_DimTextOfs(x[6], Ld, x[6] + s.C2, Ld, 270, 30, "C2", 30);
      Pic_Line(x[6] + s.C2, Ld + 20, x[6] + s.C2, -20, 26);
    } else {
      Pic_DimTextOfs(x[0], 0, x[0] + s.C2, 0, 90, 30, "C2", 30);
      Pic_Line(x[0] + s.C2, -20, x[0] + s.C2, Ld + 20, 26);
    }
  }
  const double h = y[4] - y[2];
  const double shift = Mul_Tan(h, Atn_Deg(std::fabs(top1), h));
  Pic_TenchiLabel(1, 100 - shift, h / 2, 180 - shift, h / 2);
  Pic_SetuNum(1, x[0] + s.H1 / 2, 0, 270, 50);
  Pic_SetuNum(2, (x[6] + x[7]) / 2, Ld, 90, 50);
  Setuzoku_Call(x[1], 0, 180, s.H1, 1);
  Setuzoku_Call(x[6], Ld, 0, s.H2, 2);
  if (Bunkatu_Su[0] >= 2) {
    const double xc = x[2] + d.kt, xd = x[3] + d.kb;
    Pic_Text(xd + 50, d.J + 20, vb::Str(vb::Int(d.Hd)));
    Bunkatu_Mark_LR(xc, d.J, xd, d.J, 0, Bunkatu_Kouhou[0]);
    Hopper_Broken_Sides(v, xc, xd, d.J, Bunkatu_Kouhou[0] == 1);
  } else {
    for (auto [a, b] : {std::pair{0, 2}, {2, 4}, {4, 6}, {1, 3}, {3, 5}, {5, 7}}) Pic_Line(x[a], y[a], x[b], y[b], 2);
  }
  if (p.S1d > 0 && s.F2 != 0) Pic_Line(x[2], y[2], x[3], y[3], 1);
  if (p.S2d > 0 && s.F2 != 0) Pic_Line(x[4], y[4], x[5], y[5], 1);
  // Every reinforcement is marked where the plan has it, however many the run length gives.
  if (Bunkatu_Su[0] < 2 && Yoko_Hokyo_Su > 0)
    for (std::size_t j = 0; j < yoko.size() && j < Yoko_Hokyo_List.size(); ++j)
      Bunkatu_Mark_R(x[1] - yoko[j].g, yoko[j].y, 0, 0, Yoko_Hokyo_List[j].H);
  if (Shape_Name == "ﾎｯﾊﾟｰ" && Tate_Hokyo == -1) {
    // The lines divide each end evenly, so they converge with the taper: H1 = 600, H2 = 300 and a
    // count of 2 join 200 to 100 and 400 to 200, measured from the low-x edges. Other counts draw
    // nothing.
    const int16_t c1 = TateHo_Num_Of(1);
    if (c1 == 1 || c1 == 2)
      for (int k = 1; k <= c1; ++k)
        Pic_Line(x[0] + k * s.H1 / (c1 + 1), 0, x[6] + k * s.H2 / (c1 + 1), Ld, 16);
  }
}

namespace {

// Largest drawn height for a given W1. The limits are inclusive, so 400 gives 350 and anything
// just above it gives 450.
double Koubai_Band(double W1) {
  if (W1 <= 150) return 250;
  if (W1 <= 400) return 350;
  if (W1 <= 600) return 450;
  if (W1 <= 800) return 500;
  if (W1 <= 1000) return 750;
  if (W1 <= 1500) return 800;
  return 1000;
}

using vb::Point2;
void Line(const Point2& a, const Point2& b, int16_t pen) { Pic_Line(a.x, a.y, b.x, b.y, pen); }

}  // namespace

void Byouga_KoubaiHopper_Side(const Hopper_Sizes& s, const Hopper_Plan& p, double b) {
  const double top1 = Tenchi_Top[0], bot1 = Tenchi_Bottom[0], UP = s.UP, Ld = p.Ld;
  const double band = Koubai_Band(s.W1);
  const double T = bot1 < 0 ? std::fabs(bot1) + s.H1 + UP : std::fabs(top1) + s.H1 + UP;
  // Heights only ever shrink. W1 = 500 gives a band of 450; with H1 = 600, UP = 100, top1 = 200
  // and bot1 = 0, T is 900 and k is 0.5, so h1 is 300 before rounding. Widths and lengths are not
  // multiplied by k.
  const double k = T > band ? band / T : 1;
  const double h1 = Round_Off(k * s.H1, -3), h2 = Round_Off(k * s.H2, -3), t = Round_Off(k * top1, -3);
  double o = Round_Off(k * bot1, -3);
  const double u = Round_Off(k * UP, -3);
  // With no top offset the bottom one must take up the whole height difference, so only its sign
  // is kept: h1 = 300, h2 = 200 and o = -40 give o = -100.
  if (t == 0 && o != 0) o = bot1 < 0 ? -std::fabs(h1 - h2) : std::fabs(h1 - h2);
  // The corner heights of both ends (drawn, scaled) and their texts (the sizes as entered).
  double gL1 = 0, gR1 = 0, gL2 = 0, gR2 = 0;
  double tL1 = 0, tR1 = 0, tL2 = 0, tR2 = 0;
  const int16_t muki = Koubai_Muki;
  const bool left_side = muki >= 5 && muki <= 7, right_side = muki >= 1 && muki <= 3;
  if (right_side || left_side) {
    // Koubai_Muki picks the side that is raised (1 to 3 right, 5 to 7 left) and the ends it is
    // raised at: 3 and 5 end 1, 1 and 7 end 2, 2 and 6 both. For 3, only gR1 and tR1 gain the UP
    // part. The X9 and X11 cases of the side view must keep to the same table.
    const bool up1 = muki == 2 || muki == 3 || muki == 5 || muki == 6, up2 = muki == 1 || muki == 2 || muki == 6 || muki == 7;
    const bool up_left = left_side;
    gL1 = h1 + (up1 && up_left ? u : 0), gR1 = h1 + (up1 && !up_left ? u : 0);
    gL2 = h2 + (up2 && up_left ? u : 0), gR2 = h2 + (up2 && !up_left ? u : 0);
    tL1 = s.H1 + (up1 && up_left ? UP : 0), tR1 = s.H1 + (up1 && !up_left ? UP : 0);
    tL2 = s.H2 + (up2 && up_left ? UP : 0), tR2 = s.H2 + (up2 && !up_left ? UP : 0);
  }
  const bool texts = Size_Box_Filled(Sym::H2);

  // The end view, the top side (天) at its bottom.
  Figure_Origin_X = Figure_Base_X + 250;
  Figure_Origin_Y = Figure_Base_Y + 1700;
  // A negative o lifts end 1 by its amount, which puts end 2's base at y = 0.
  const double e = o < 0 ? std::fabs(o) : 0, x0 = p.x[0];
  const double X5 = s.W1 < s.W2 ? x0 - s.F1 : x0 + s.F1;
  Point2 P1{x0, e}, P2{x0 + s.W1, e}, P3{x0, e + gL1}, P4{x0 + s.W1, e + gR1};
  Point2 P5{X5, e + o}, P6{X5 + s.W2, e + o}, P7{X5, e + o + gL2}, P8{X5 + s.W2, e + o + gR2};
  for (auto [a, c] : {std::pair{P1, P2}, {P3, P4}, {P1, P3}, {P2, P4}, {P1, P4}, {P2, P3}}) Line(a, c, 2);
  // Pen 6 marks edges of end 2 that fall behind end 1's outline, pen 2 those that show. End 1
  // itself is drawn whole with pen 2 beforehand.
  Line(P5, P6, P1.y > P5.y || P2.y >= P6.y ? 2 : 6);
  Line(P7, P8, P3.y >= P7.y && P4.y >= P8.y ? 6 : 2);
  Line(P5, P7, P1.x > P5.x ? 2 : 6);
  Line(P6, P8, P2.x >= P6.x ? 6 : 2);
  Line(P5, P8, 6);
  Line(P6, P7, 6);
  // When the corners are level and end 2 starts further in, neither branch draws, as the joining
  // line would run along the base line of end 1.
  if (P1.x >= P5.x || P1.y > P5.y) Line(P1, P5, 2);
  else if (P1.y < P5.y) Line(P1, P5, 6);
  if (P2.x <= P6.x || P2.y > P6.y) Line(P2, P6, 2);
  else if (P2.y < P6.y) Line(P2, P6, 6);
  Line(P3, P7, P3.x > P7.x || P3.y < P7.y ? 2 : 6);
  Line(P4, P8, P4.x > P8.x && P4.y > P8.y ? 6 : 2);
  if (P3.y >= P7.y) Pic_TextCenter(P1.x, std::max(P3.y, P4.y) + b, Drawn_Word(Cap_TopDown, "↓天側"));
  else Pic_TextCenter(P7.x, std::max(P7.y, P8.y) + b, Drawn_Word(Cap_TopDown, "↓天側"));
  const bool sided = right_side || left_side;
  if (texts) {
    const double xL = std::min(P1.x, P5.x), xR = std::max(P2.x, P6.x);
    Pic_DimTextFix(xL, P1.y, xL, P3.y, 180, 200, 180, vb::Str(tL1));
    if (P1.y != P5.y || P3.y != P7.y) Pic_DimTextFix(xL, P5.y, xL, P7.y, 180, 650, 180, vb::Str(tL2));
    Pic_DimTextFix(xR, P2.y, xR, P4.y, 0, 200, 180, vb::Str(tR1));
    if (P2.y != P6.y || P4.y != P8.y) Pic_DimTextFix(xR, P6.y, xR, P8.y, 0, 650, 180, vb::Str(tR2));
  }

  // The side view, x across the height, y along the length.
  Figure_Origin_X = Figure_Base_X + 6300;
  Figure_Origin_Y = Figure_Base_Y - 1700;
  const double m = Ld - p.S1d - p.S2d;
  const double X1 = t > 0 ? t : 0, X5s = X1 - t;
  Point2 Q1{X1, 0}, Q2{X1 + h1, 0}, Q3{X1, p.S1d}, Q4{X1 + h1, p.S1d};
  Point2 Q5{X5s, p.S1d + m}, Q6{X5s + h2, p.S1d + m}, Q7{X5s, p.S1d + m + p.S2d}, Q8{X5s + h2, p.S1d + m + p.S2d};
  double X9 = X1, X11 = X5s;
  if (muki == 1 || muki == 7) X11 = X5s - u;
  if (muki == 2 || muki == 6) X9 = X1 - u, X11 = X5s - u;
  if (muki == 3 || muki == 5) X9 = X1 - u;
  Point2 Q9{X9, Q1.y}, Q10{X9, Q3.y}, Q11{X11, Q5.y}, Q12{X11, Q7.y};
  Line(Q1, Q3, 2), Line(Q2, Q4, 2), Line(Q5, Q7, 2), Line(Q6, Q8, 2);
  // On a right-hand slope the raised edge Q9 to Q12 is the near one, so the plain edge Q3-Q5 lies
  // behind it; on a left-hand slope the raised edge is the far one but stands out past the plain
  // edge. A negative UP reverses which of the two stands out, hence the swap.
  int16_t pen = right_side ? 6 : 2;
  if (UP < 0) pen = pen == 6 ? 2 : 6;
  if (right_side) {
    Pic_Line(Q1.x, Q1.y, Q1.x, Q1.y - 20, 6);
    Pic_Line(Q7.x, Q7.y, Q7.x, Q7.y + 20, 6);
    Line(Q3, Q5, pen), Line(Q4, Q6, 2);
    Line(Q9, Q10, 2), Line(Q10, Q11, 2), Line(Q11, Q12, 2);
  } else if (left_side) {
    Line(Q3, Q5, 2), Line(Q4, Q6, 2);
    Line(Q9, Q10, pen), Line(Q10, Q11, pen), Line(Q11, Q12, pen);
  }
  if (p.S1d > 0 && s.F2 != 0) Line(Q4, Q10, 1);
  if (p.S2d > 0 && s.F2 != 0) Line(Q6, Q11, 1);
  if (right_side) {
    Setuzoku_Call(Q2.x, Q2.y, 180, gR1, 1);
    if (UP < 0) Setuzoku_Call(Q2.x, Q2.y, 180, gL1, 1);
    Setuzoku_Call(Q12.x, Q12.y, 0, gR2, 2);
    if (UP < 0) Setuzoku_Call(Q7.x, Q7.y, 0, gL2, 2);
  } else if (left_side) {
    Setuzoku_Call(Q2.x, Q2.y, 180, h1, 1);
    Setuzoku_Call(Q2.x, Q2.y, 180, gL1, 1);
    Setuzoku_Call(Q7.x, Q7.y, 0, h2, 2);
    Setuzoku_Call(Q12.x, Q12.y, 0, gL2, 2);
  }
  Pic_TextCenter(std::min(Q9.x, Q12.x) - 2 * b, Ld / 2, Drawn_Word(Cap_TopRight, "天側→"));
  if (!texts || !sided) return;
  if (right_side) {
    Pic_DimTextFix(Q9.x, Q9.y, Q2.x, Q2.y, 270, 400, 180, vb::Str(tR1));
    Pic_DimTextFix(Q12.x, Q12.y, Q8.x, Q8.y, 90, 300, 20, vb::Str(tR2));
    // The second height is added only where the raised edge lies outside the plain one, at a
    // larger offset so that the two texts don't overlap.
    if (Q9.x < Q1.x) Pic_DimTextFix(Q1.x, Q1.y, Q2.x, Q2.y, 270, 650, 180, vb::Str(tL1));
    if (Q12.x < Q7.x) Pic_DimTextFix(Q7.x, Q7.y, Q8.x, Q8.y, 90, 550, 20, vb::Str(tL2));
  } else {
    Pic_DimTextFix(Q1.x, Q1.y, Q2.x, Q2.y, 270, 400, 180, vb::Str(tR1));
    Pic_DimTextFix(Q7.x, Q7.y, Q8.x, Q8.y, 90, 300, 20, vb::Str(tR2));
    if (Q9.x < Q1.x) Pic_DimTextFix(Q9.x, Q9.y, Q2.x, Q2.y, 270, 650, 180, vb::Str(tL1));
    if (Q12.x < Q7.x) Pic_DimTextFix(Q12.x, Q12.y, Q8.x, Q8.y, 90, 550, 20, vb::Str(tL2));
  }
}

}  // namespace mrx6
