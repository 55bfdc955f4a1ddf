/*
 * Turns seventeen sizes into a front view, an end view and a surface area. Byouga_MaruHKan reads
 * the sizes by position, sets the enables and largest diameter through MaruHKan_Work_Out, then
 * builds numbered corner points shared by dimensions, outlines and meeting curves, so moving one
 * point moves whatever hangs on it. Round_Printed picks the set of dimensions and drops the end
 * view in print. The end view comes last because it shifts the shared figure origin.
 */
#include "mrx6/figures/round/h_pipe_figure.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/round/round_frame.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/geometry/point2.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace round_h_pipe_figure {
namespace {

using namespace Sym;

constexpr int16_t Outline_Pen = 2, Centre_Pen = 25, Hidden_Pen = 26;
// The order is that of the arguments Byouga_MaruHKan reads by position: entry 6 is L3, and a[6] is
// the cross pipe's length. Reordering one without the other would swap sizes silently.
constexpr std::array<int16_t, 17> kHKanSlots = {W1, W2, W3, W4, L1, L2, L3, L4, C1,
                                                C2, C3, C4, C5, C6, S1, S2, S3};

// A piece the development keeps (switch exactly 1) is drawn solid, any other dotted.
int16_t Piece_Pen(double sw) { return sw == 1 ? Outline_Pen : Hidden_Pen; }

using vb::Point2;
void Line(Point2 a, Point2 b, int16_t pen) { Pic_Line(a.x, a.y, b.x, b.y, pen); }
void Dim(int sym, Point2 a, Point2 b, double angle, double offset, double distance) {
  Pic_DimPairFix(Size_Box(sym), 0, a.x, a.y, b.x, b.y, 0, angle, offset, distance);
}
void Text_Dim(Point2 a, Point2 b, double angle, double offset, double distance, double value) {
  Pic_DimTextFix(a.x, a.y, b.x, b.y, angle, offset, distance, vb::CStr(value));
}

// What the H pipe works out before it draws (the dispatcher keeps its sizes): the enables and the largest
// diameter of its four pipes.
void MaruHKan_Work_Out(Figure_Args a) {
  Round_Figure_Sizes({a[0], a[1], a[2], a[3]});
}

}  // namespace
}  // namespace round_h_pipe_figure

void Byouga_MaruHKan(Figure_Args a) {
  using namespace round_h_pipe_figure;
  const double Wl = a[0], Wr = a[1], Wc = a[2], Wb = a[3], Ll = a[4], Lr = a[5], Lc = a[6], Lb = a[7], Cla = a[8],
               Clb = a[9], Cra = a[10], Crb = a[11], Cb = a[12], Cbr = a[13], Sl = a[14], Sr = a[15], Sb = a[16];
  const double r1 = Wl / 2, r2 = Wr / 2, r3 = Wc / 2, r4 = Wb / 2;
  // The branch end comes to lie on y 0 when it reaches at least 200 below both uprights; otherwise the
  // left upright's lower end stands at 200.
  const double D = 200 + Max_Of(Clb, Crb) <= Lb ? Lb - Clb : 200;
  // With Ll 1000, Cla, Clb and Crb 400, Wc 200 and Lb 700, D is 300, yU 900 and yL 700, so the
  // branch ends at 0. With Lb 500 the test above fails, D is 200 and the branch ends at 100.
  const double yU = D + Ll - Cla, yL = yU - Wc, xR = Wl + Lc;
  std::array<Point2, 17> p{};
  p[1] = {0, D};
  p[2] = {Wl, D};
  p[3] = {0, D + Ll};
  p[4] = {Wl, D + Ll};
  p[5] = {Wl, yU};
  p[6] = {Wl, yL};
  p[7] = {xR, yU};
  p[8] = {xR, yL};
  p[9] = {xR, yU + Cra};
  p[10] = {xR + Wr, yU + Cra};
  p[11] = {xR, yL - Crb};
  p[12] = {xR + Wr, yL - Crb};
  p[13] = {xR - Cbr, yL};
  p[14] = {xR - Cbr, yL - Lb};
  p[15] = {xR - Cbr - Wb, yL};
  p[16] = {xR - Cbr - Wb, yL - Lb};
  // yC is counted up from the left upright's foot while yU came down from its top, and xB runs
  // from the left while p[13] and p[15] come from the right. The centre lines sit mid-pipe only if
  // Ll is Cla + Wc + Clb and Lc is Cb + Wb + Cbr.
  const double yC = D + Clb + r3, xB = Wl + Cb + r4, x2 = Lc + Wl + Wr - r2;
  MaruHKan_Work_Out(a);
  // The third extent is the full height from the branch's end to the left upright's top, passed
  // only when the branch reaches below that upright's foot: Lb 700, Clb 400 and Ll 1000 give 1300.
  Round_Figure_Start({Lc + Wl + Wr, Max_Of(Ll, Lr), Wb > 0 && Lb > Clb ? Lb - Clb + Ll : 0});
  const double yt = Max_Of(D + Ll, yU + Cra);
  const bool printed = Round_Printed();
  const double x10 = p[10].x;

  if (!printed) {
    const bool c1_typed = Round_Box_Value(C1) > 0, w3_typed = Round_Box_Value(W3) > 0;
    Dim(W1, {0, yt}, {Wl, yt}, 90, 450, -100);
    Dim(L3, {Wl, yt}, {xR, yt}, 90, 450, 300);
    if (c1_typed) Text_Dim(p[1], p[3], 180, 1200, 200, Ll);
    Dim(W3, {0, yU}, {0, yL}, 180, 200, 50);
    Dim(C1, {0, D + Ll}, {0, yU}, 180, 200, 50);
    Dim(C2, {0, yL}, {0, D}, 180, 200, 50);
    Dim(W2, {xR, yt}, {xR + Wr, yt}, 90, 450, -100);
    if (Wr > 0) {
      Dim(C3, p[10], {x10, yU}, 0, 200, 50);
      Dim(C4, p[12], {x10, yL}, 0, 200, 50);
      if (w3_typed) {
        Text_Dim({x10, yU}, {x10, yL}, 0, 200, 200, Wc);
        Text_Dim(p[10], p[12], 0, 1200, 200, Lr);
      }
    }
    if (Wb > 0) {
      Dim(W4, p[16], p[14], 270, 600, 300);
      Dim(C5, {Wl, yL - Lb}, p[16], 270, 600, -100);
    } else {
      // Without a branch there is no width to span, so W4 gets a zero-length line midway under the
      // cross pipe, giving its box a place.
      Dim(W4, {Wl + Lc / 2, D - 200}, {Wl + Lc / 2, D - 200}, 270, 300, 300);
    }
    const double Wd = Input_F->Pic1.Width;
    Pic_SizeBoxAbs(Size_Box(S1), Wd - 1100, 1900);
    Pic_TextAbs(Wd - 1400, 2100, "0でW1展開削除");
    Pic_SizeBoxAbs(Size_Box(S2), Wd - 1100, 1400);
    Pic_TextAbs(Wd - 1400, 1600, "0でW2展開削除");
    Pic_SizeBoxAbs(Size_Box(S3), Wd - 1100, 900);
    Pic_TextAbs(Wd - 1400, 1100, "0でW4展開削除");
  } else {
    Dim(W1, {0, yt}, {Wl, yt}, 90, 450, -100);
    Dim(L3, {Wl, yt}, {xR, yt}, 90, 450, 200);
    Dim(W3, {0, yU}, {0, yL}, 180, 200, 50);
    Dim(C1, {0, D + Ll}, {0, yU}, 180, 200, 50);
    Dim(C2, {0, yL}, {0, D}, 180, 200, 50);
    if (Wr > 0) {
      Dim(W2, {xR, yt}, {xR + Wr, yt}, 90, 450, -100);
      Dim(C3, p[10], {x10, yU}, 0, 200, 50);
      Dim(C4, p[12], {x10, yL}, 0, 200, 50);
      Text_Dim({x10, yU}, {x10, yL}, 0, 200, 200, Wc);
    }
    if (Wb > 0) {
      Dim(W4, p[16], p[14], 270, 600, 300);
      Dim(C5, {Wl, yL - Lb}, p[16], 270, 600, -100);
      Text_Dim(p[13], p[14], 0, 70, 120, Lb);
    }
  }

  // The front view.
  const int16_t left_pen = Piece_Pen(Sl), right_pen = Piece_Pen(Sr), branch_pen = Piece_Pen(Sb);
  Line(p[1], p[2], left_pen);
  Line(p[1], p[3], left_pen);
  Line(p[2], p[6], left_pen);
  Line(p[3], p[4], left_pen);
  Line(p[4], p[5], left_pen);
  if (Wr > 0) {
    Line(p[9], p[10], right_pen);
    Line(p[11], p[12], right_pen);
    Line(p[10], p[12], right_pen);
    Line(p[9], p[7], right_pen);
    Line(p[8], p[11], right_pen);
  } else {
    Line(p[7], p[8], right_pen);  // the open end of the cross pipe
  }
  Line(p[5], p[7], Outline_Pen);
  if (Wb > 0) {
    Line(p[6], p[15], Outline_Pen);
    Line(p[8], p[13], Outline_Pen);
    Line(p[15], p[16], branch_pen);
    Line(p[13], p[14], branch_pen);
    Line(p[16], p[14], branch_pen);
  } else {
    Line(p[6], p[8], Outline_Pen);
  }
  const double yb = yC - r3 - Lb;
  Pic_Line(r1, D - 30, r1, yC + r3 + Cla + 30, Centre_Pen);
  Pic_Line(x2, yC - r3 - Crb - 30, x2, yC + r3 + Cra + 30, Centre_Pen);
  Pic_Line(r1 - 20, yC, x2 + 20, yC, Centre_Pen);
  Pic_Line(xB, yC + 30, xB, yb - 40, Centre_Pen);

  // Where the pipes meet, by 15° stations round the smaller pipe. Sizes that never passed the check can
  // make a pipe wider than the one it runs into; such a root counts as 0 and the curve stays finite.
  Point2 left = p[6], right = p[8], branch = p[15];
  for (int i = 1; i <= 12; ++i) {
    const double ang = 15.0 * i;
    const double P3 = r3 - Mul_Cos(r3, ang), Q3 = Mul_Sin(r3, ang);
    // The root is the distance of the upright's wall from its own axis at this station. With r1
    // 100 and r3 60, the 90° station has Q3 60 and root 80, so the curve dips 20 into the upright;
    // at 180° Q3 is back to about 0 and the curve ends on p[5].
    const Point2 l{Wl - (r1 - Root0(r1 * r1 - Q3 * Q3)), yL + P3};
    Line(left, l, Outline_Pen);
    left = l;
    if (Wr > 0) {
      const Point2 r{xR + (r2 - Root0(r2 * r2 - Q3 * Q3)), yL + P3};
      Line(right, r, Outline_Pen);
      right = r;
    }
    if (Wb > 0) {
      const double P4 = r4 - Mul_Cos(r4, ang), Q4 = Mul_Sin(r4, ang);
      // The branch curve rises into the cross pipe in the same way; equal radii bring it up to the
      // cross axis at 90°.
      const Point2 b{p[15].x + P4, yL + (r3 - Root0(r3 * r3 - Q4 * Q4))};
      Line(branch, b, Outline_Pen);
      branch = b;
    }
  }

  // The end view along the cross pipe.
  std::array<Point2, 13> e{};
  // Depth below the cross axis at which the branch's sides meet the cross pipe's circle: r3 50 and
  // r4 30 give 40.
  const double hb = Root0(r3 * r3 - r4 * r4);
  e[1] = {0, yb};
  e[2] = {0, yC};
  if (Wb > 0) {
    e[3] = {-r4, yb};
    e[4] = {-r4, yC - hb};
    e[5] = {r4, yC - hb};
    e[6] = {r4, yb};
  }
  e[7] = {-r1, yC + r3 + Cla};
  e[8] = {r1, yC + r3 + Cla};
  e[9] = {-r1, D};
  e[10] = {r1, D};
  // Filled only for equal widths, where the upright's sides stop at the cross axis. The drawing
  // below uses these points under the same comparison; if the two tests parted, lines would run to
  // 0, 0.
  if (Wl == Wb) {
    e[11] = {-r1, yC};
    e[12] = {r1, yC};
  }
  if (!printed) {
    // From here coordinates are relative to the end view's origin, with x 0 on the upright's axis,
    // so front-view lines have to be drawn above this step.
    Figure_Origin_X = Figure_Base_X + 6800;
    Figure_Origin_Y = Figure_Base_Y - 400;
    Pic_Circle(e[2].x, e[2].y, r3, 0, 357, 1, Outline_Pen);
    if (Wb > 0) {
      Line(e[3], e[4], branch_pen);
      Line(e[5], e[6], branch_pen);
      Line(e[3], e[6], branch_pen);
    }
    Line(e[7], e[8], left_pen);
    if (Wb > 0 && Wb != Wl) {
      Line(e[7], e[9], left_pen);
      Line(e[8], e[10], left_pen);
      Line(e[9], {-r4, D}, left_pen);
      Line(e[10], {r4, D}, left_pen);
      Line({-r4, D}, {r4, D}, Hidden_Pen);  // behind the branch
    } else if (Wb > 0) {
      Line(e[7], e[11], left_pen);
      Line(e[8], e[12], left_pen);
      Line(e[9], e[10], Hidden_Pen);
    } else {
      Line(e[7], e[9], left_pen);
      Line(e[8], e[10], left_pen);
      Line(e[9], e[10], left_pen);
    }
    Pic_Line(-r1 - 30, yC, r1 + 30, yC, Centre_Pen);
    Pic_Line(0, Wb > 0 ? yb - 30 : D - 30, 0, yC + r3 + Cla + 30, Centre_Pen);
    if (Wb > 0) Dim(L4, {r1, yb}, {r1, yC - r4}, 0, 200, 50);
    if (Round_Box_Value(W3) > 0) Text_Dim({r1, yC + r4}, {r1, yC - r4}, 0, 200, 200, Wc);
  }

  // Each pipe counts as circumference times full length, with no deduction for openings or for
  // pieces switched off; a pipe of width 0 adds nothing.
  const double area = PI * Wr * Lr / 1000000 + PI * Wl * Ll / 1000000 + PI * Wc * Lc / 1000000 + PI * Wb * Lb / 1000000;
  Show_Figure_Area(area, No_Area_Coefficient);
}

void Register_Round_H_Figure() {
  Register_Kept_Figure("丸H管", round_h_pipe_figure::kHKanSlots, Byouga_MaruHKan);
  Register_Figure_Sizes("丸H管", round_h_pipe_figure::MaruHKan_Work_Out);
}

}  // namespace mrx6
