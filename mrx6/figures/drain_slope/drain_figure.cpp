/*
 * Works out the sizes of a drain pocket, with end 1 in its side and end 2 at its top, and sketches
 * it for three floor shapes. Doren_Compute turns the sizes into numbered corner points, which the
 * outline, the dimensions and the two small views share, so a change to a point moves all of them.
 * Doren_Run takes the shape from Shape_Name and the hand from Muki_LR, fills a Later_Figure with
 * values, area and a drawing closure, and passes it to a finishing function; the two public
 * entries differ only in that function. For ﾄﾞﾚﾝRR the floor radius is a result, handed back
 * through R3. The printed sheet gets the main view alone.
 */
#include "mrx6/figures/drain_slope/drain_figure.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/drain_slope/drain_geometry.h"
#include "mrx6/figures/figure_sizes.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/later_frame/later_frame.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace drain_slope_drain_figure {
namespace {

using S = Doren_Sizes;
// This order fixes what each argument index means: R3 is index 9, which the registered figure
// writes back. Doren_Slots and the symbol list in Register_Drain_Figures repeat the order, so a
// size has to be added or moved in all three together.
constexpr Size_Order<S, 17> Doren_Order = {&S::W1, &S::H1, &S::W2, &S::H2, &S::F1, &S::F2, &S::F3, &S::R1, &S::R2,
                                           &S::R3, &S::C1, &S::C2, &S::C3, &S::C4, &S::R5, &S::S1, &S::S2};
// The slots of the arguments, then the overall height L1, the overall width L2 and ﾄﾞﾚﾝRR's radius.
constexpr std::array<int16_t, 20> Doren_Slots = {Sym::W1, Sym::H1, Sym::W2, Sym::H2, Sym::F1, Sym::F2, Sym::F3,
                                                 Sym::R1, Sym::R2, Sym::R3, Sym::C1, Sym::C2, Sym::C3, Sym::C4,
                                                 Sym::R5, Sym::S1, Sym::S2, Sym::L1, Sym::L2, Sym::R4};

bool Printed() { return Print_Mode == vb::Text_True; }

// The dimension offset K and text distance T of the main view by the governing size.
struct Main_Band {
  float upto;  // the band's upper bound; the last band has none
  double K, T;
};
// The bounds are inclusive: a base of 900 takes K 100, 901 takes 150. The 0 in the last row is a
// filler that Band_Of does not compare.
constexpr Main_Band Main_Bands[] = {{450, 70, 20}, {900, 100, 30}, {1500, 150, 50}, {2100, 200, 70}, {0, 250, 80}};

// The largest depth the floor view shows and the smallest hole it draws.
struct Floor_Band {
  float upto;
  double Hmax, dmin;
};
constexpr Floor_Band Floor_Bands[] = {{500, 200, 15},   {600, 450, 30},   {900, 500, 30},
                                      {1500, 600, 40},  {2100, 1000, 60}, {0, 1300, 80}};

// Picks the first band whose bound is not below s, so the table must rise. The loop leaves out the
// last band, which takes everything larger: 2101 falls through to it.
template <class Band, std::size_t N>
const Band& Band_Of(const Band (&bands)[N], float s) {
  for (std::size_t i = 0; i + 1 < N; ++i)
    if (s <= bands[i].upto) return bands[i];
  return bands[N - 1];
}

// The text of an entry box is empty (a first drawing before the box was filled).
bool Box_Blank(int symbol) { return !Size_Box_Filled(symbol); }

// What one drawing pass shares. s and p are references to Doren_Run's own objects, so a Run must
// not outlive that call. P(k) uses the same numbers as Doren_Compute, starting at 1.
struct Run {
  const S& s;
  Doren_Kind kind;
  bool left;
  const Doren_Plan& p;
  double K = 0, T = 0;
  Figure_Point P(int k) const { return p.P[static_cast<std::size_t>(k)]; }
};

// Places the entry boxes and dimensions of the main view. P11 is copied here for every kind, but
// Doren_Compute does not set it for Straight, so it may be used only after that kind's early
// return.
void Main_Dimensions(const Run& r) {
  const S& s = r.s;
  const double K = r.K, T = r.T;
  const Figure_Point P1 = r.P(1), P2 = r.P(2), P5 = r.P(5), P6 = r.P(6), P7 = r.P(7), P8 = r.P(8),
                     P9 = r.P(9), P10 = r.P(10), P11 = r.P(11);
  // End 1 lies at x = 0 for 左 and at x = L2 for 右, so its dimensions go out to the left (180) or
  // to the right (0), away from the body.
  const double side = r.left ? 180 : 0, far = r.left ? T : 2 * T;
  Pic_DimPair(Size_Box(Sym::W1), 1, P1.x, P1.y, P2.x, P2.y, 0, side, K, far);
  Pic_DimPair(Size_Box(Sym::F1), 0, P2.x, P2.y, P2.x, P5.y + 20, 99, side, K, far);
  const double top = r.left ? 1.7 * K : 2 * K;
  Pic_DimPair(Size_Box(Sym::F2), 0, r.left ? P2.x - 20 : P2.x + 20, P5.y, P5.x, P5.y, 99, 90, top, T);
  Pic_DimPair(Size_Box(Sym::W2), 0, P5.x, P5.y, P6.x, P6.y, 99, 90, top, r.left ? -3.6 * T : -3.7 * T);
  Pic_DimPair(Size_Box(Sym::F3), 0, P1.x, P1.y, P1.x, 0, 99, side, K, far);
  if (r.left) {
    Pic_SizeBox(Size_Box(Sym::R1), P2.x - 150, P5.y + 100, "上左");
  } else {
    Pic_SizeBox(Size_Box(Sym::R1), P2.x + 150, P5.y + 100, "上右");
  }

  if (r.kind == Doren_Kind::Straight) {
    Pic_DimPair(Size_Box(Sym::C1), 0, P7.x, P8.y, P8.x, P8.y, 99, 270, 1.5 * K, -3.5 * T);
    Pic_DimPair(Size_Box(Sym::C2), 0, P8.x, P8.y, P9.x, P9.y, 99, 270, 1.5 * K, T);
    if (s.C4 > 0) {
      Pic_DimPair(Size_Box(Sym::C3), 0, P9.x, P9.y, P10.x, P9.y, 99, 270, 1.5 * K, -3.5 * T);
    } else if (s.C4 == 0) {
      Pic_DimPair(Size_Box(Sym::C3), 0, P9.x, P9.y, P1.x - 20, P9.y, 99, 270, 1.5 * K, -3.5 * T);
    }
    // The rest of the floor to end 1, once C3 is known; a printed sheet always has it.
    if ((Printed() || !Box_Blank(Sym::C3)) && s.C4 > 0)
      Pic_DimTextOfs(P10.x, P9.y, P1.x - 20, P9.y, 270, 1.5 * K, vb::CStr(s.C4), 0.5 * T);
    return;
  }

  const double toward_end1 = r.left ? -20 : 20;
  Pic_DimPair(Size_Box(Sym::R2), 0, P7.x, P7.y, P7.x, 0, 99, r.left ? 0 : 180, K, T);
  Pic_DimPair(Size_Box(Sym::C1), 0, P8.x, P8.y, P9.x, P9.y, 99, 270, 1.5 * K, -3.5 * T);
  // With C3 above 0 the slope's dimension stops at P11, where the flat part begins; with C3
  // exactly 0 it runs 20 past end 1. A negative C3 gets neither dimension.
  if (s.C3 > 0) {
    Pic_DimPair(Size_Box(Sym::C2), 0, P9.x, P9.y, P11.x, P9.y, 99, 270, 1.5 * K, T);
  } else if (s.C3 == 0) {
    Pic_DimPair(Size_Box(Sym::C2), 0, P9.x, P9.y, P1.x + toward_end1, P9.y, 99, 270, 1.5 * K, T);
  }
  if (!Box_Blank(Sym::R2) || Printed()) {
    Pic_DimTextOfs(P8.x, P8.y, P7.x, P8.y, 270, 1.5 * K, vb::CStr(s.R2), T);
    if (s.C3 > 0) Pic_DimTextOfs(P11.x, P9.y, P1.x + toward_end1, P9.y, 270, 1.5 * K, vb::CStr(s.C3), -2.5 * T);
  }
  // R直 has its radius entered, so it shows the R3 box. RR has its radius computed, so it is
  // written as text in whole millimetres, 312.7 as 312, while the full value still goes to the
  // size slots.
  if (r.kind == Doren_Kind::RStraight) {
    Pic_TextCenter(P9.x, K, "R3");
    Pic_SizeBoxAbs(Size_Box(Sym::R3), 100, 3600);
  } else if (Printed() || !Box_Blank(Sym::C2)) {
    // The computed radius, once the rise is known; a printed sheet always has it.
    Pic_TextCenter(P10.x, P10.y + K, "R" + vb::Str(vb::Int(r.p.R)));
  }
}

// Draws the side profile from P2 over the corner to end 2, down the far wall and back along the
// floor to end 1. The two openings, P1 to P2 and P5 to P6, are left for the end symbols in
// Main_View.
void Main_Outline(const Run& r) {
  const S& s = r.s;
  const Doren_Plan& p = r.p;
  const Figure_Point P1 = r.P(1), P2 = r.P(2), P3 = r.P(3), P4 = r.P(4), P5 = r.P(5), P6 = r.P(6),
                     P7 = r.P(7), P8 = r.P(8), P9 = r.P(9), P10 = r.P(10), P11 = r.P(11);
  // R1 of exactly 1 means a straight cut from P2 to P5, not a radius of 1; Doren_Inner_Length
  // reads it the same way. Above 1 it is a true radius, with its quarter arc running between P3
  // and P4.
  if (s.R1 == 1) {
    Pic_Line(P2.x, P2.y, P5.x, P5.y, 2);
  } else {
    if (p.e1 > 0) Pic_Line(P2.x, P2.y, P3.x, P3.y, 2);
    if (s.R1 > 1) Pic_Circle(P3.x, P3.y + s.R1, s.R1, r.left ? 270 : 180, r.left ? 0 : 270, 1, 2);
    if (p.e2 > 0) Pic_Line(P4.x, P4.y, P5.x, P5.y, 2);
  }
  Pic_Line(P6.x, P6.y, P7.x, P7.y, 2);
  if (r.kind == Doren_Kind::Straight) {
    Pic_Line(P7.x, P7.y, P8.x, P8.y, 2);
    Pic_Line(P8.x, P8.y, P9.x, P9.y, 2);
    Pic_Line(P9.x, P9.y, P10.x, P10.y, 2);
    if (s.C4 > 0) Pic_Line(P10.x, P10.y, P1.x, P1.y, 2);
    return;
  }
  Pic_Circle(P8.x, P7.y, s.R2, r.left ? 270 : 180, r.left ? 0 : 270, 1, 2);
  if (s.C1 > 0) Pic_Line(P8.x, P8.y, P9.x, P9.y, 2);
  // The arc stands on the floor at P9 with its centre R above it and turns through Sita up to P10.
  // For RR a second arc of the same R, centred below P11, bends back, so the floor leaves P10
  // without a kink and is level again at P11.
  Pic_Circle(P9.x, P9.y + p.R, p.R, r.left ? 270 - p.Sita : 270, r.left ? 270 : 270 + p.Sita, 1, 2);
  if (r.kind == Doren_Kind::RStraight) {
    Pic_Line(P10.x, P10.y, P11.x, P11.y, 2);
  } else {
    Pic_Circle(P11.x, P11.y - p.R, p.R, r.left ? 90 - p.Sita : 90, r.left ? 90 : 90 + p.Sita, 1, 2);
  }
  if (s.C3 > 0) Pic_Line(P11.x, P11.y, P1.x, P1.y, 2);
}

void Main_View(const Run& r) {
  const Figure_Point P1 = r.P(1), P2 = r.P(2), P5 = r.P(5), P6 = r.P(6);
  if (Printed() && r.s.R5 > 0) Pic_TextXY("φ" + vb::Str(r.s.R5) + "\r" + "水抜開口付", 0, 0);
  Main_Outline(r);
  // Each symbol starts at the corner from which its line runs with the outside of the piece on its
  // left. That is why 左 goes up from P1 at 90 and 右 goes down from P2 at 270, while end 2 runs
  // rightwards for both.
  if (r.left) {
    Setuzoku_Call(P1.x, P1.y, 90, r.s.W1, 1);
    Setuzoku_Call(P5.x, P5.y, 0, r.s.W2, 2);
  } else {
    Setuzoku_Call(P2.x, P2.y, 270, r.s.W1, 1);
    Setuzoku_Call(P6.x, P6.y, 0, r.s.W2, 2);
  }
  if (Printed()) {
    if (r.left) {
      Print_End_Code(1, 0, -r.K, 180, r.K);
    } else {
      Print_End_Code(1, P1.x + r.K, -r.K, 0, r.K);
    }
    Print_End_Code(2, P6.x, P6.y, r.left ? 0 : 180, r.K);
  }
}

// The floor of the pocket from above, with the hole, and the piece from the side of end 1; both on the
// entry form only, each at its own origin.
void Floor_And_End_Views(const Run& r) {
  const S& s = r.s;
  const Floor_Band& band = Band_Of(Floor_Bands, Scale_BaseSize);
  // A deep pocket is squeezed to the band's Hmax, and S2 shrinks with it. At a base of 800, H1
  // 1000 gives Hv 500 and ratio 0.5, so S2 200 is drawn 100 up; the dimension text still shows
  // 1000. A hole of 20 is drawn at 30 to stay visible, while 0 stays 0 and draws none.
  const double Hv = s.H1 > band.Hmax ? band.Hmax : s.H1;
  const double ratio = s.H1 > band.Hmax ? band.Hmax / s.H1 : 1;
  const double d = s.R5 > 0 && s.R5 < band.dmin ? band.dmin : s.R5;
  const double K = r.K, T = r.T, L2 = r.p.L2;
  const Figure_Point P1 = r.P(1), P2 = r.P(2), P6 = r.P(6), P8 = r.P(8), P9 = r.P(9), P11 = r.P(11);

  // The shared origin is moved here and again for the end view, and is not put back. Anything
  // placed by the main view's origin has to be drawn before this function.
  Figure_Origin_X = Figure_Base_X + (r.left ? 300 : 0);
  Figure_Origin_Y = Figure_Base_Y + 1000;
  Pic_TextAbs(130, 3060, Cap_DrainHole);
  Pic_SizeBoxAbs(Size_Box(Sym::R5), 100, 2800);
  if (s.R5 > 0) {
    const double xe = r.left ? 0 : L2;
    Pic_DimTextOfs(xe, 0, xe, Hv, r.left ? 180 : 0, K, vb::CStr(s.H1), 2.5 * T);
    if (r.left) {
      Pic_DimPair(Size_Box(Sym::S1), 0, P6.x, 0, P6.x - s.S1, 0, 99, 270, 0.5 * K, T);
      Pic_DimPair(Size_Box(Sym::S2), 0, P6.x, 0, P6.x, ratio * s.S2, 99, 0, 0.5 * K, T);
    } else {
      Pic_DimPair(Size_Box(Sym::S1), 0, 0, 0, s.S1, 0, 99, 270, 0.5 * K, T);
      Pic_DimPair(Size_Box(Sym::S2), 0, 0, 0, 0, ratio * s.S2, 99, 180, 0.5 * K, T);
    }
  }
  if (r.left) {
    Pic_Line(0, 0, P6.x, 0, 2);
    Pic_Line(P6.x, 0, P6.x, Hv, 2);
    Pic_Line(0, Hv, P6.x, Hv, 2);
  } else {
    Pic_Line(0, 0, P1.x, 0, 2);
    Pic_Line(0, Hv, P1.x, Hv, 2);
    Pic_Line(0, 0, 0, Hv, 2);
  }
  if (s.R5 > 0) Pic_FullCircle(r.left ? P6.x - s.S1 : s.S1, ratio * s.S2, d / 2, 2);
  const auto edge = [Hv](double x) { Pic_Line(x, 0, x, Hv, 2); };
  // Folds show from above as lines across the depth. With C1 0, P8 falls on the outer wall, and
  // with C3 0, P11 falls on end 1, so neither needs a line of its own; RR has no such line.
  if (r.kind == Doren_Kind::Straight) {
    if (s.C1 > 0) edge(P8.x);
    edge(P9.x);
  } else if (r.kind == Doren_Kind::RStraight && s.C3 > 0) {
    edge(P11.x);
  }
  if (r.left) {
    Setuzoku_Call(0, 0, 90, Hv, 1);
    Pic_SetuNum(1, P1.x, Hv, 180, K);
  } else {
    Setuzoku_Call(L2, Hv, 270, Hv, 1);
    Pic_SetuNum(1, P1.x + 100, Hv, 0, K);
  }
  Pic_TextCenter(r.left ? L2 / 2 - 20 : L2 / 2, Hv + 2.5 * T, Cap_TopDown);

  // The view from end 1's side is Hv wide, the same limited depth as in the floor view, but its
  // heights come unscaled from the main view's points.
  Figure_Origin_X = Figure_Base_X + 5400;
  Figure_Origin_Y = Figure_Base_Y - 1700;
  const double y6 = P6.y;
  Pic_Line(0, 0, Hv, 0, 2);
  Pic_Line(0, 0, 0, y6, 2);
  Pic_Line(Hv, 0, Hv, y6, 2);
  // End 1 seen face on: its opening crossed, dotted behind the pocket for 左.
  const int16_t pen = r.left ? 6 : 2;
  Pic_Line(0, P1.y, Hv, P1.y, pen);
  Pic_Line(0, P2.y, Hv, P2.y, pen);
  Pic_Line(0, P1.y, Hv, P2.y, pen);
  Pic_Line(0, P2.y, Hv, P1.y, pen);
  Setuzoku_Call(0, y6, 0, Hv, 2);
  Pic_SetuNum(2, Hv / 2, y6, 90, 0.5 * K);
}

}  // namespace
}  // namespace drain_slope_drain_figure

Doren_Sizes Doren_Sizes::From(std::span<const double> args) {
  return Sizes_From(drain_slope_drain_figure::Doren_Order, args);
}
std::array<double, 17> Doren_Sizes::As_Args() const {
  return Sizes_As_Args(*this, drain_slope_drain_figure::Doren_Order);
}

// Any name but these two counts as RR, so a new shape needs its own test here before it is
// registered.
Doren_Kind Doren_Kind_Of(std::string_view shape) {
  if (shape == "ﾄﾞﾚﾝ直直") return Doren_Kind::Straight;
  if (shape == "ﾄﾞﾚﾝR直") return Doren_Kind::RStraight;
  return Doren_Kind::RR;
}

// Sets the overall sizes and the floor curve for any hand, but the points only for 左 or 右. With
// another hand it returns before drawn is set, and Doren_Run then stores the sizes and area
// without a drawing.
Doren_Plan Doren_Compute(const Doren_Sizes& s, Doren_Kind kind, std::string_view hand) {
  using namespace drain_slope_drain_figure;
  Doren_Plan p;
  p.e1 = Later_Left(s.F2, s.R1);
  p.e2 = Later_Left(s.F1, s.R1);
  p.L1 = s.F1 + s.W1 + s.F3;
  p.L2 = s.W2 + s.F2;
  // The drop from end 2 to the start of the R2 corner. With F1 200, W1 300, F3 100 and R2 50, L1
  // is 600 and d7 550; when P6 lies at 600, P7 comes to 50 and P8 to the floor at 0.
  p.d7 = p.L1 - s.R2;
  // RR finds its radius from F3 and C2, while R直 takes the entered R3 and finds only the angle and
  // the step O, M. RR applies that step twice, to P10 and P11, R直 once. The straight length is not
  // used here.
  if (kind == Doren_Kind::RR) {
    Doren_RR_Calc(s.F3, s.C2, p.R, p.Sita, p.O, p.M);
  } else if (kind == Doren_Kind::RStraight) {
    double straight = 0;
    p.R = s.R3;
    Doren_RC_Calc(s.F3, s.C2, s.R3, p.O, p.M, p.Sita, straight);
  }
  const bool left = hand == "左";
  if (!left && hand != "右") return p;
  p.drawn = true;
  auto& P = p.P;
  const double L2 = p.L2;
  // 右 is built on its own lines: with F1 or F2 below R1 the two hands are not mirror images.
  P[1] = {left ? 0 : L2, s.F3};
  P[2] = {left ? 0 : L2, s.F3 + s.W1};
  P[3] = {left ? p.e1 : L2 - p.e1, s.F3 + s.W1};
  P[4] = {left ? P[3].x + s.R1 : s.W2, P[3].y + s.R1};
  P[5] = {P[4].x, P[4].y + p.e2};
  P[6] = {left ? P[5].x + s.W2 : 0, P[5].y};
  const double sign = left ? -1 : 1;  // towards end 1
  if (kind == Doren_Kind::Straight) {
    // The far wall slopes in by C1 while it drops F3 to the floor, and R2 plays no part. For 左
    // with P6 at x 550, C1 50, C2 200 and C3 100 give P8 at 500, P9 at 300 and P10 at 200, which
    // leaves 200 to end 1.
    P[7] = {left ? P[6].x : 0, s.F3};
    P[8] = {left ? P[7].x - s.C1 : s.C1, 0};
    P[9] = {P[8].x + sign * s.C2, 0};
    P[10] = {P[9].x + sign * s.C3, s.F3};
    return p;
  }
  P[7] = {left ? P[6].x : 0, P[6].y - p.d7};
  P[8] = left ? Figure_Point{P[7].x - s.R2, P[7].y - s.R2} : Figure_Point{s.R2, 0};
  P[9] = {P[8].x + sign * s.C1, P[8].y};
  P[10] = {P[9].x + sign * p.O, P[9].y + p.M};
  if (kind == Doren_Kind::RStraight) {
    // P11 is measured back from end 1, not on from P10, so the straight slope takes up whatever
    // lies between the curve and C3.
    P[11] = {left ? s.C3 : L2 - s.C3, s.F3};
  } else {
    P[11] = {P[10].x + sign * p.O, P[10].y + p.M};
  }
  return p;
}

// The length along the inner corner between the two ends. With R1 1 it is the diagonal: F1 300 and
// F2 400 give 500. Otherwise it is a quarter circle, about 157 for R1 100, plus the straights left
// on both sides.
double Doren_Inner_Length(const Doren_Sizes& s) {
  using namespace drain_slope_drain_figure;
  if (s.R1 == 1) return std::sqrt(s.F2 * s.F2 + s.F1 * s.F1);
  return 2 * PI * s.R1 * 90 / 360 + Later_Left(s.F2, s.R1) + Later_Left(s.F1, s.R1);
}

// End 2's girth over the full height, plus end 1's girth from the middle of end 2 outwards. F1
// 200, W1 300, F3 100, W2 400, F2 150 and H1 = H2 = 250 give 780000 + 385000, so 1.165 m². The
// result is narrowed to single precision before it is returned.
double Doren_Area(const Doren_Sizes& s) {
  using namespace drain_slope_drain_figure;
  return static_cast<float>(((s.F1 + s.W1 + s.F3) * 2 * (s.W2 + s.H2) + (s.W2 / 2 + s.F2) * 2 * (s.W1 + s.H1)) /
                            1000000);
}

namespace drain_slope_drain_figure {
namespace {

// One run of the sketch: drawn on the frame by Later_Figure_Run, or its values alone by Later_Figure_Sizes.
Figure_Worked Doren_Run(Doren_Sizes& s, Later_Pass finish) {
  const Doren_Kind kind = Doren_Kind_Of(Shape_Name);
  const Doren_Plan p = Doren_Compute(s, kind, Muki_LR);
  // This must come before As_Args, so that the computed radius is among the stored values. It also
  // changes the caller's sizes.
  if (kind == Doren_Kind::RR) s.R3 = p.R;
  const std::array<double, 17> args = s.As_Args();
  std::array<double, 20> values{};
  for (std::size_t i = 0; i < args.size(); ++i) values[i] = args[i];
  // These three follow the arguments in the order of the last slots, L1, L2 and R4.
  values[17] = p.L1;
  values[18] = p.L2;
  values[19] = kind == Doren_Kind::RR ? p.R : 0;

  const bool left = Muki_LR == "左";
  Later_Figure f;
  f.figure = "Byouga_Doren";
  f.slots = Doren_Slots;
  f.values = values;
  f.scale_base = Scale_Base_Of({p.L1, p.L2});
  // The 右 hand sits further left on the entry form; a hand that is neither keeps the origin it finds.
  f.origin = [left] {
    if (Printed() || left) {
      Figure_Origin(0);
    } else if (Muki_LR == "右") {
      Figure_Origin_X = Figure_Base_X;
      Figure_Origin_Y = Figure_Base_Y - 1700;
    }
  };
  f.sides = {s.W1, s.H1, s.W2};
  f.ends = {{s.W1, s.H1}, {s.W2, s.H2}};
  // A drain of no height and no width has no size to scale by: nothing is drawn, the sizes still count.
  if (f.scale_base > 0 && p.drawn) {
    // The closure refers to this function's locals, so finish has to run it before Doren_Run
    // returns. The band is chosen inside it, from Scale_BaseSize as it stands at drawing time.
    f.draw = [&] {
      const Main_Band& band = Band_Of(Main_Bands, Scale_BaseSize);
      const Run r{s, kind, left, p, band.K, band.T};
      Main_Dimensions(r);
      Main_View(r);
      if (!Printed()) Floor_And_End_Views(r);
    };
  }
  f.area = Doren_Area(s);
  Figure_Worked worked = finish(f);
  Haze_CheckLen = vb::CLng(Doren_Inner_Length(s));
  Haze_CheckLenKind = 1;
  return worked;
}

}  // namespace
}  // namespace drain_slope_drain_figure

Figure_Worked Byouga_Doren(Doren_Sizes& s) { return drain_slope_drain_figure::Doren_Run(s, Later_Figure_Run); }
Figure_Worked Doren_Figure_Sizes(Doren_Sizes& s) { return drain_slope_drain_figure::Doren_Run(s, Later_Figure_Sizes); }

void Register_Drain_Figures() {
  using namespace drain_slope_drain_figure;
  for (Routed_Shape shape : {Routed_Shape("ﾄﾞﾚﾝRR"), Routed_Shape("ﾄﾞﾚﾝ直直"), Routed_Shape("ﾄﾞﾚﾝR直")}) {
    Register_Figure(shape, {Sym::W1, Sym::H1, Sym::W2, Sym::H2, Sym::F1, Sym::F2, Sym::F3, Sym::R1, Sym::R2, Sym::R3, Sym::C1, Sym::C2, Sym::C3, Sym::C4, Sym::R5, Sym::S1, Sym::S2}, [](Figure_Args a) {
      Doren_Sizes s = Doren_Sizes::From(a);
      Figure_Worked worked = Byouga_Doren(s);
      // Hands the radius computed for RR back to the caller through its own argument list. For the
      // other two kinds the value is the one that came in.
      a[9] = s.R3;
      return worked;
    });
    // The sizes-only run works on its own copy and leaves the arguments as they are, R3 included.
    Register_Figure_Sizes(shape, [](Figure_Args a) {
      Doren_Sizes s = Doren_Sizes::From(a);
      return Doren_Figure_Sizes(s);
    });
  }
}

}  // namespace mrx6
