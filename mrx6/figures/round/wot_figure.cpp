/*
 * Draws a round main pipe with up to two shoe outlets, one on top and one below, as a side view
 * and, on the entry form only, an end view. The arguments are turned into sixteen corner points,
 * from which the dimensions and the outline are taken, while the shared shoe code supplies the
 * curves where the outlets meet the pipe. A diameter of 0 means that the outlet is absent. The
 * side view is completed before the end view is placed, and the area comes last.
 */
#include "mrx6/figures/round/wot_figure.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/round/branch_views.h"
#include "mrx6/figures/round/branch_drawing.h"
#include "mrx6/figures/round/round_frame.h"
#include "mrx6/figures/round/shoe_saddle.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace round_wot_figure {
namespace {

using namespace Sym;

constexpr int16_t Outline_Pen = 2, Centre_Pen = 25;
constexpr std::array<int16_t, 14> kWOTSlots = {W1, W2, W3, F1, F2, S1, S2, C1, C2, C3, C4, C5, C6, L1};

using namespace branch_drawing;
// The remaining length is written as text instead of getting a box, and is cut down to a whole
// number: 250.8 appears as 250.
void Rest_Text(Pt a, Pt b, double angle, double offset, double value) {
  Pic_DimTextFix(a.x, a.y, b.x, b.y, angle, offset, -60, vb::CStr(vb::Int(value)));
}

// What the WOT works out before it draws (the dispatcher keeps its sizes): the enables and the largest of
// the pipe's and the outlets' diameters.
void MaruWOT_Work_Out(Figure_Args a) {
  Round_Figure_Sizes({a[0], a[1], a[2]});
}

}  // namespace
}  // namespace round_wot_figure

void Byouga_MaruWOT(Figure_Args a) {
  using namespace round_wot_figure;
  const double D1 = a[0], Du = a[1], Dl = a[2], Fu = a[3], Fl = a[4], Su = a[5], Sl = a[6], Cu = a[7], Ru = a[8],
               Restu = a[9], Rl = a[11], Restl = a[12], Lm = a[13];
  // The lower outlet is placed back from the pipe's right end, so its left distance, a[10] in slot
  // C4, is not read here. Lm = 1000, Restl = 300, Rl = 100 and Dl = 200 give xL = 400.
  const double r1 = D1 / 2, r2 = Du / 2, r3 = Dl / 2, xL = Lm - Restl - Rl - Dl;
  // The points run clockwise from the pipe's lower left corner: 3 to 8 go round the upper outlet
  // and 11 to 16 round the lower one. Entry 0 is unused so that indexes equal point numbers.
  std::array<Pt, 17> p{};
  p[1] = {0, 0};
  p[2] = {0, D1};
  p[3] = {Cu, D1};
  p[4] = {Cu, D1 + Fu};
  p[5] = {Cu, D1 + Fu + Su};
  p[6] = {Cu + Du, D1 + Fu + Su};
  p[7] = {Cu + Du, D1 + Fu};
  p[8] = {Cu + Du + Ru, D1};
  p[9] = {Lm, D1};
  p[10] = {Lm, 0};
  p[11] = {Lm - Restl, 0};
  p[12] = {Lm - Restl - Rl, -Fl};
  p[13] = {Lm - Restl - Rl, -Fl - Sl};
  p[14] = {xL, -Fl - Sl};
  p[15] = {xL, -Fl};
  p[16] = {xL, 0};
  MaruWOT_Work_Out(a);
  Round_Figure_Start({D1, D1 + Fu + Fl, Lm});
  const bool printed = Round_Printed(), upper = Du != 0, lower = Dl != 0;
  const double y5 = p[5].y, y13 = p[13].y, base = -Fl - Sl;

  if (!printed) {
    // The remaining lengths depend on the total, so they stay hidden until the L1 box has text.
    const bool rests = Round_Box_Has_Text(L1);
    Dim(W1, {0, 0}, {0, D1}, 180, 300, 100);
    Dim(L1, {0, base}, {Lm, base}, 270, 950, -100);
    Dim(W2, p[5], p[6], 90, 600, -100, 1);  // placed also without an outlet, so that one can be entered
    if (upper) {
      Dim(C1, {0, y5}, p[5], 90, 600, 350);
      Dim(C2, p[6], {p[8].x, y5}, 90, 600, 350);
      if (rests) Rest_Text({p[8].x, y5}, {Lm, y5}, 90, 600, Restu);
      Dim(F1, {0, D1}, {0, D1 + Fu}, 180, 300, 100);
      Dim(S1, {0, D1 + Fu}, {0, D1 + Fu + Su}, 180, 300, 100);
    }
    Dim(W3, p[14], p[13], 270, 500, -100, 2);
    if (lower) {
      Dim(C4, {0, base}, p[14], 270, 500, 350);
      Dim(C5, p[13], {p[11].x, y13}, 270, 500, 350);
      if (rests) Rest_Text({p[11].x, y13}, {Lm, y13}, 270, 500, Restl);
      Dim(F2, {0, 0}, {0, -Fl}, 180, 300, 100);
      Dim(S2, {0, -Fl}, {0, base}, 180, 300, 100);
    }
  } else {
    Dim(W1, {0, 0}, {0, D1}, 180, 300, 80);
    if (upper) {
      Dim(W2, p[5], p[6], 90, 250, -100, 1);
      Dim(C1, {0, y5}, p[5], 90, 250, 180);
      Dim(C2, p[6], {p[8].x, y5}, 90, 250, 180);
      Rest_Text({p[8].x, y5}, {Lm, y5}, 90, 250, Restu);
      Dim(F1, {0, D1}, {0, D1 + Fu}, 180, 300, 80);
      if (Su > 0) Dim(S1, {0, D1 + Fu}, {0, D1 + Fu + Su}, 180, 300, 80);
    }
    if (lower) {
      Dim(W3, p[14], p[13], 270, 250, -100, 2);
      Dim(C4, {0, base}, p[14], 270, 250, 180);
      Dim(C5, p[13], {p[11].x, y13}, 270, 250, 180);
      Rest_Text({p[11].x, y13}, {Lm, y13}, 270, 250, Restl);
      Dim(F2, {0, 0}, {0, -Fl}, 180, 300, 80);
      if (Sl > 0) Dim(S2, {0, -Fl}, {0, base}, 180, 300, 80);
    }
    // The total length goes further out when there is a lower outlet, to clear that outlet's own
    // row of dimensions at 250.
    Dim(L1, {0, base}, {Lm, base}, 270, lower ? 550 : 300, -80);
  }

  // The outlets' outlines follow the values as passed, also for an outlet of 0.
  for (const auto& [i, j] : std::array<std::pair<int, int>, 18>{{{1, 2}, {2, 3}, {8, 9}, {9, 10}, {10, 11}, {16, 1},
                                                                 {3, 4}, {4, 5}, {5, 6}, {4, 7}, {6, 7}, {7, 8},
                                                                 {11, 12}, {12, 13}, {13, 14}, {12, 15}, {14, 15},
                                                                 {15, 16}}})
    Line(p[static_cast<std::size_t>(i)], p[static_cast<std::size_t>(j)], Outline_Pen);
  Pic_Line(-40, r1, Lm + 40, r1, Centre_Pen);
  Pic_Line(Cu + r2, D1 + Fu + Su + 40, Cu + r2, r1, Centre_Pen);
  Pic_Line(xL + r3, base - 40, xL + r3, r1, Centre_Pen);

  // The shoes lean by the run of their slanted side over their height.
  const double lean_u = Du > 0 ? Atn_Deg(Ru, Fu) : 0, lean_l = Dl > 0 ? Atn_Deg(Rl, Fl) : 0;
  // The lean makes the shoe's last point land on the outline's foot: Ru = Fu = 100 leans by 45,
  // and F·tan lean is again 100, which is p[8]. The lower shoe ends at p[11] in the same way.
  const Round_Shoe su = Round_Shoe_Of(Cu, D1, r2, r1, Fu, lean_u, Station_Surface::Upper);
  const Round_Shoe sl = Round_Shoe_Of(xL, 0, r3, r1, Fl, lean_l, Station_Surface::Lower);
  // The outline leaves the stretches from p[3] to p[8] and from p[16] to p[11] open, and these
  // curves fill them. Both shoes are calculated in any case, but drawn only for an outlet that
  // exists.
  if (Du > 0) Draw_Round_Shoe_Curve(su);
  if (Dl > 0) Draw_Round_Shoe_Curve(sl);
  if (Du > 0) Draw_Round_Shoe_Folds(su);
  if (Dl > 0) Draw_Round_Shoe_Folds(sl);

  if (!printed) {
    // An outlet wider than the pipe (sizes that never passed the check) meets it on the axis.
    const double h2 = Root0(r1 * r1 - r2 * r2), h3 = Root0(r1 * r1 - r3 * r3);
    const double y3 = Du > 0 ? D1 + Fu + Su : 0;
    // The end view uses coordinates that start at 0 again, so side view lines have to be drawn
    // before this call.
    Round_End_View_At(-900);
    Draw_Round_End_Main(r1, Outline_Pen);
    if (Du > 0) {
      Line({r1 - r2, r1 + h2}, {r1 - r2, y3}, Outline_Pen);
      Line({r1 + r2, y3}, {r1 + r2, r1 + h2}, Outline_Pen);
      Line({r1 - r2, y3}, {r1 + r2, y3}, Outline_Pen);
      Line({r1 - r2, D1 + Fu}, {r1 + r2, D1 + Fu}, Outline_Pen);
    }
    Draw_Round_End_Main_Centres(r1);
    // Without an upper outlet y3 is 0, and this line then runs inside the pipe from 30 to D1 - 30.
    Pic_Line(r1, y3 + 30, r1, D1 - 30, Centre_Pen);
    if (Dl > 0) {
      Line({r1 - r3, r1 - h3}, {r1 - r3, base}, Outline_Pen);
      Line({r1 + r3, r1 - h3}, {r1 + r3, base}, Outline_Pen);
      Line({r1 - r3, -Fl}, {r1 + r3, -Fl}, Outline_Pen);
      Line({r1 - r3, base}, {r1 + r3, base}, Outline_Pen);
      Pic_Line(r1, base - 30, r1, 30, Centre_Pen);
    }
  }

  // The shoes count with the mean of the collar's circumference and the foot's, longer by twice the run.
  const double area = PI * Du * Su / 1000000 + PI * D1 * Lm / 1000000 + PI * Dl * Sl / 1000000 +
                      ((2 * Ru + PI * Du) + PI * Du) / 2 * Fu / 1000000 +
                      ((2 * Rl + PI * Dl) + PI * Dl) / 2 * Fl / 1000000;
  // The main pipe counts over its full length, with no deduction for the outlet holes. A shoe with
  // Du = 200, Ru = 50 and Fu = 100 adds (728.3 + 628.3) / 2 · 100 / 1000000, about 0.068.
  Show_Figure_Area(area, No_Area_Coefficient);
}

void Register_Round_WOT_Figure() {
  Register_Kept_Figure("丸WOT", round_wot_figure::kWOTSlots, Byouga_MaruWOT);
  Register_Figure_Sizes("丸WOT", round_wot_figure::MaruWOT_Work_Out);
}

}  // namespace mrx6
