// The divided beam wrap's sketch (ﾊﾘﾏｷ_分割): the elevation of the three pieces with their bends,
// division joints, dimension lines and entry boxes, and the plan above it with the bands where the
// slanted joints cross the duct.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/size_block.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/beam_wrap/beam_wrap_figures.h"
#include "mrx6/figures/division_marks.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/beam_wrap/figure_frame.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/sketch/accessory_list.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

// Turns 52 handed sizes into the points of two S-shaped halves and draws the elevation and the
// plan from them. Registration binds the shape name to a drawing run and to a values-only run;
// both pass through Hari_Bun_Run, which unpacks the sizes, computes the geometry once and gives a
// plan of slots, values and callbacks to the finisher it was handed. The callbacks refer to that
// one geometry, so elevation, joints and plan agree. The plan is drawn last because it moves the
// shared figure origin, and Print_Mode chooses between entry boxes and printed texts.
double Hari_Bun_Outer_Radius(double R, double angle, double Rmax, double outer_min, double h) {
  // The largest outer arc the shorter outer straight allows, unless the inner radius and the height
  // across the bend need more.
  auto by_straight = [&](double inner) {
    // An arc's tangent length is its radius times the tangent of half the angle, so this division
    // gives the radius that uses up the straight. A straight of 300 at 60 degrees gives 519.6,
    // which beats an inner radius of 200 plus a height of 200; with an inner radius of 400 the
    // sum, 600, wins.
    const double r = Div_Tan(outer_min, angle / 2);
    return inner + h > r ? inner + h : r;
  };
  // R is a radius only above 1: 0 stands for a sharp inner corner and 1 for the largest radius,
  // which is then read from Rmax. A case that matches no rule, such as R 200 at 100 degrees, ends
  // in 0, and Outline takes an outer radius of 0 as a plain corner.
  if (R > 1 && angle < 90) return by_straight(R);
  if (R > 1 && angle == 90) return R + h;
  if (R == 0) return h;
  if (R == 1) return by_straight(Rmax);
  return 0;
}

// Gives what is left of straight x after an arc's tangent t, and never a negative length. Whole
// millimetres are compared, so 100.9 against 100.4 leaves 0 while 100.2 against 99.9 leaves 0.3.
// Outline draws no line for a free part of 0.
double Hari_Free_Part(double x, double t) { return vb::Int(t) < vb::Int(x) ? x - t : 0; }

namespace {

double RD3(double x) { return Round_Down(x, -3); }

// The codes 0 and 1 have no arc and so take nothing from their straights. A radius of 200 at 60
// degrees takes 115.470 from each side.
double Inner_Tangent(double R, double angle) { return R > 1 ? RD3(Mul_Tan(R, angle / 2)) : 0; }
// At 90 degrees the tangent length equals the radius, so it is passed on uncut; beyond 90 nothing
// is taken.
double Outer_Tangent(double r, double angle) {
  if (angle < 90) return RD3(Mul_Tan(r, angle / 2));
  return angle == 90 ? r : 0;
}

// An arc is drawn with the radius whose tangent length is the cut one, so that it meets both straights
// beside it exactly; it differs from the bend's radius by less than the cut.
double Drawn_Radius(double tangent, double angle) { return Div_Tan(tangent, angle / 2); }

}  // namespace

// Origin is the foot of end 1, with x running to L and y = 0 on the underside of the middle run.
// Bends 1 and 2 belong to the first S, 3 and 4 to the second, with 1 and 4 next to the ends. The P
// points follow the upper line and the Q points the lower, each from its end inward. A line that
// is outside one bend is inside the next, so Pa takes outer straights 1 and 2, then inner 3 and 4,
// and Qa the reverse.
Hari_Bun_Geometry Hari_Bun_Compute(const Hari_Bun_Sizes& s) {
  Hari_Bun_Geometry g;
  const double a = s.Sita1, b = s.Sita2;
  // The shorter of the two straights limits the arc, since it must fit on both sides of the
  // corner. The height across is the smaller of the run's height and the leg's width.
  g.rT1 = Hari_Bun_Outer_Radius(s.R1, a, s.R1max, Min_Of(s.oa[1], s.oa[2]), Min_Of(s.H1, s.Wa));
  g.rB2 = Hari_Bun_Outer_Radius(s.R2, a, s.R2max, Min_Of(s.oa[3], s.oa[4]), Min_Of(s.H3, s.Wa));
  g.rB3 = Hari_Bun_Outer_Radius(s.R3, b, s.R3max, Min_Of(s.ob[3], s.ob[4]), Min_Of(s.H3, s.Wb));
  g.rT4 = Hari_Bun_Outer_Radius(s.R4, b, s.R4max, Min_Of(s.ob[1], s.ob[2]), Min_Of(s.H2, s.Wb));
  g.t[1] = Inner_Tangent(s.R1, a);
  g.t[2] = Inner_Tangent(s.R2, a);
  g.t[3] = Inner_Tangent(s.R3, b);
  g.t[4] = Inner_Tangent(s.R4, b);
  g.T[1] = Outer_Tangent(g.rT1, a);
  g.T[2] = Outer_Tangent(g.rB2, a);
  g.T[3] = Outer_Tangent(g.rB3, b);
  g.T[4] = Outer_Tangent(g.rT4, b);
  // Each straight beside the bend it belongs to.
  constexpr int bend_of_straight[5] = {0, 1, 1, 2, 2};
  for (int n = 1; n <= 4; ++n) {
    const int k = bend_of_straight[n];
    g.oa_[n] = Hari_Free_Part(s.oa[n], g.T[k]);
    g.ia_[n] = Hari_Free_Part(s.ia[n], g.t[k]);
    // The second S: straights 1 and 2 beside bend 4, 3 and 4 beside bend 3.
    g.ob_[n] = Hari_Free_Part(s.ob[n], g.T[5 - k]);
    g.ib_[n] = Hari_Free_Part(s.ib[n], g.t[5 - k]);
  }
  // Unit vectors down each leg from its end towards the middle run: the first goes right, the
  // second left. At 60 degrees da is (0.5, -0.866), at 90 it is (0, -1).
  g.da = {Cos_Deg(a), -Sin_Deg(a)};
  g.db = {-Cos_Deg(b), -Sin_Deg(b)};
  const Figure_Point da = g.da, db = g.db;
  Figure_Point* Pa = g.Pa;
  Figure_Point* Qa = g.Qa;
  Figure_Point* Pb = g.Pb;
  Figure_Point* Qb = g.Qb;
  const double top1 = s.F1 + s.H1, top2 = s.F2 + s.H2;

  Pa[1] = {0, top1};
  Pa[2] = {s.S1, top1};
  // Points 3 and 5 are where the arc of the end bend starts and stops, and point 4 is the corner
  // its straights would meet in. Point 4 is measured with the full straight, so it stays put
  // whatever the radius. With free parts of 0, point 3 falls on 2 and point 5 on 6.
  Pa[3] = Pa[2] + Figure_Point{g.oa_[1], 0};
  Pa[4] = {s.S1 + s.oa[1], top1};
  Pa[5] = Pa[4] + (s.oa[2] - g.oa_[2]) * da;
  // Point 6 is the division joint on this line. In a right-angled S with F1 400, heights and Wa
  // 200 and inner straights 50, 100, 100, 50, Pa[6] is (250, 300) and Qa[6] is (50, 300): a joint
  // 200 long, square to the leg.
  Pa[6] = Pa[5] + g.oa_[2] * da;
  Pa[7] = Pa[6] + g.ia_[3] * da;
  Pa[8] = Pa[6] + s.ia[3] * da;
  // Points 7 to 9 repeat the pattern at the middle bend: arc start, corner, arc end. Pa[9] takes
  // its y from H3 and not from the leg, so lengths cut to 0.001 cannot leave the line off the top
  // of the middle run.
  Pa[9] = {Pa[8].x + s.ia[4] - g.ia_[4], s.H3};
  Pa[10] = Pa[9] + Figure_Point{g.ia_[4], 0};

  Qa[1] = {0, s.F1};
  Qa[2] = {s.S1, s.F1};
  Qa[3] = Qa[2] + Figure_Point{g.ia_[1], 0};
  Qa[4] = {s.S1 + s.ia[1], s.F1};
  Qa[5] = Qa[4] + (s.ia[2] - g.ia_[2]) * da;
  Qa[6] = Qa[5] + g.ia_[2] * da;
  Qa[7] = Qa[6] + g.oa_[3] * da;
  // On a slanted leg y is set to 0 outright, again to keep the cut lengths from shifting the
  // underside. At 90 the point is reached down the leg: from (50, 300) a straight of 300 ends at
  // (50, 0).
  Qa[8] = a < 90 ? Figure_Point{Qa[6].x + s.oa[3] * Cos_Deg(a), 0} : Qa[6] + s.oa[3] * da;
  Qa[9] = Qa[8] + Figure_Point{s.oa[4] - g.oa_[4], 0};
  Qa[10] = Qa[9] + Figure_Point{g.oa_[4], 0};

  // The second S is built from x = L inward, so horizontal steps are subtracted, while the indices
  // keep the meanings they have in the first S. Point 10 arrives at L1 + L2, up to the cut of the
  // lengths.
  Pb[1] = {s.L, top2};
  Pb[2] = {s.L - s.S2, top2};
  Pb[3] = Pb[2] - Figure_Point{g.ob_[1], 0};
  Pb[4] = {s.L - s.S2 - s.ob[1], top2};
  Pb[5] = Pb[4] + (s.ob[2] - g.ob_[2]) * db;
  Pb[6] = Pb[5] + g.ob_[2] * db;
  Pb[7] = Pb[6] + g.ib_[3] * db;
  Pb[8] = Pb[6] + s.ib[3] * db;
  Pb[9] = {Pb[8].x - (s.ib[4] - g.ib_[4]), s.H3};
  Pb[10] = Pb[9] - Figure_Point{g.ib_[4], 0};

  Qb[1] = {s.L, s.F2};
  Qb[2] = {s.L - s.S2, s.F2};
  Qb[3] = Qb[2] - Figure_Point{g.ib_[1], 0};
  Qb[4] = {s.L - s.S2 - s.ib[1], s.F2};
  Qb[5] = Qb[4] + (s.ib[2] - g.ib_[2]) * db;
  Qb[6] = Qb[5] + g.ib_[2] * db;
  Qb[7] = Qb[6] + g.ob_[3] * db;
  Qb[8] = Qb[6] + s.ob[3] * db;
  Qb[9] = Qb[8] - Figure_Point{s.ob[4] - g.ob_[4], 0};
  Qb[10] = Qb[9] - Figure_Point{g.ob_[4], 0};
  return g;
}

double Hari_Bun_Area(const Hari_Bun_Sizes& s) {
  // The developed length of the S. At 90 it follows the centre line: with F1 400, heights 200 and
  // La 300 it is 400 + 200 + 300 - 100 - 100 = 700. On a slant half the offset is added instead,
  // so La 350 with F1 200 gives 450.
  const double first = s.Sita1 != 90 ? s.La + s.F1 / 2 : s.F1 + s.H1 + s.La - s.H1 / 2 - s.H3 / 2;
  const double second = s.Sita2 != 90 ? s.Lb + s.F2 / 2 : s.F2 + s.H2 + s.Lb - s.H2 / 2 - s.H3 / 2;
  // The girth counts W1 twice and the two heights once each, as the S passes from H1 to H3. For W1
  // 500 and heights of 200 that is 1400, and over a length of 450 it gives 0.63 after the division
  // from square millimetres to square metres.
  double area = (s.W1 + (s.W1 + s.H1) + s.H3) * first / 1000000;
  area += (s.W1 + s.H1) * 2 * s.S1 / 1000000;
  area += (s.W1 + s.H3) * 2 * s.L2 / 1000000;
  area += (s.W1 + (s.W1 + s.H3) + s.H2) * second / 1000000;
  area += (s.W1 + s.H2) * 2 * s.S2 / 1000000;
  return area;
}

// Caps only the width that is drawn; the W1 box keeps its own value. The print limit goes before
// the scale, so a W1 of 900 at base 450 is drawn 700 wide on the form but 400 on the sheet. A base
// of exactly 300 still falls under the 600 limit, and a width below the limit stays as it is.
double Hari_Bun_Plan_Width(double W1, float scale_base, bool printed) {
  double limit = 1200;
  if (printed) limit = 400;
  else if (scale_base <= 300) limit = 600;
  else if (scale_base <= 500) limit = 700;
  else if (scale_base <= 1000) limit = 800;
  return W1 < limit ? W1 : limit;
}

namespace {

// The size block's slot of each of the 52 values (-1: used in this run only), then of the four outer
// radii the sketch derives.
constexpr std::array<int16_t, 52> Hari_Bun_Arg_Slots = {
    0,  1,  3,  5,  12, 13, 14, 15, 8,  9,  10, 11, 28, 29, 16, 17, 18, 19, 38, 39, 31, 32, 33, 34, 35, 36,
    37, 30, -1, -1, 49, 50, -1, -1, 4,  6,  -1, -1, -1, -1, -1, -1, -1, -1,     41, 42, 43, 44, 45, 46, 47, 48};
// In the order of the outer array in Hari_Bun_Run: bends 1, 2, 3, 4.
constexpr int16_t Outer_Radius_Slots[4] = {20, 21, 22, 23};

void Line(Figure_Point p, Figure_Point q) { Pic_Line(p.x, p.y, q.x, q.y, 2); }
// Angles are in degrees with 90 pointing up. An arc that leaves a level line downwards has its
// centre r below that line and ends or starts at 90; one that runs into a level line from above
// has its centre r above and touches it at 270.
void Arc(Figure_Point c, double r, double from, double to) { Pic_Circle(c.x, c.y, r, from, to, 1, 2); }

// The positions read here, Hari_Bun_Arg_Slots and Hari_Bun_Names are three views of one order, so
// a change to one has to be made in all of them.
Hari_Bun_Sizes Sizes_Of(const double (&v)[52]) {
  Hari_Bun_Sizes s;
  s.W1 = v[0], s.H1 = v[1], s.H2 = v[2], s.H3 = v[3], s.L1 = v[4], s.L2 = v[5], s.L3 = v[6], s.L = v[7];
  s.F1 = v[8], s.F2 = v[9], s.D1 = v[10], s.D2 = v[11], s.S1 = v[12], s.S2 = v[13];
  s.R1 = v[14], s.R2 = v[15], s.R3 = v[16], s.R4 = v[17], s.Sita1 = v[18], s.Sita2 = v[19];
  for (int n = 1; n <= 4; ++n) s.ia[n] = v[19 + n];
  // The second S arrives in the order 4, 3, 1, 2, and not 1 to 4 as the first does. The centre and
  // outer straights below follow the same order.
  s.ib[4] = v[24], s.ib[3] = v[25], s.ib[1] = v[26], s.ib[2] = v[27];
  s.La = v[28], s.Lb = v[29], s.R1max = v[30], s.R2max = v[31], s.R3max = v[32], s.R4max = v[33];
  s.Wa = v[34], s.Wb = v[35];
  for (int n = 1; n <= 4; ++n) s.ca[n] = v[35 + n];
  s.cb[4] = v[40], s.cb[3] = v[41], s.cb[1] = v[42], s.cb[2] = v[43];
  for (int n = 1; n <= 4; ++n) s.oa[n] = v[43 + n];
  s.ob[4] = v[48], s.ob[3] = v[49], s.ob[1] = v[50], s.ob[2] = v[51];
  return s;
}

// The width of a right-angled S's leg, in the whole-length text's number form.
std::string Width_Text(double w) { return vb::Str(w); }

void Dimensions(const Hari_Bun_Sizes& s, const Hari_Bun_Geometry& g, const Wrap_Offsets& off) {
  const double U = off.U, S = off.S;
  const double L1 = s.L1, L2 = s.L2, L = s.L;
  // The side is the direction in which the dimension stands off its line: 180 left, 0 right, 90
  // above, 270 below.
  auto dim = [](int sym, Figure_Point p, Figure_Point q, double side, double offset, double text) {
    Pic_DimPair(Size_Box(sym), 0, p.x, p.y, q.x, q.y, 99, side, offset, text);
  };
  dim(Sym::H1, g.Qa[1], g.Pa[1], 180, U, S);
  dim(Sym::H2, g.Qb[1], g.Pb[1], 0, U, S);
  dim(Sym::H3, {L1 + L2 / 2, 0}, {L1 + L2 / 2, s.H3}, 0, 0, -5 * S);
  dim(Sym::L1, {-20, 0}, {L1, 0}, 270, U, S);
  dim(Sym::L2, {L1, 0}, {L1 + L2, 0}, 270, U, S);
  dim(Sym::L3, {L1 + L2, 0}, {L + 20, 0}, 270, U, S);
  Wrap_Whole_Length_Text(L, U);
  dim(Sym::F1, {0, 0}, {0, s.F1}, 180, U, S);
  dim(Sym::F2, {L, 0}, {L, s.F2}, 0, U, S);
  // An end straight of 0 still shows its box, on a line of no length outside the end.
  if (s.Sita1 != 90 && s.R1 != 1 && s.S1 >= 0) {
    const double top = s.F1 + s.H1;
    dim(Sym::S1, {-20, top}, {s.S1 == 0 ? -20 : s.S1, top}, 90, U, S);
  }
  if (s.Sita2 != 90 && s.R4 != 1 && s.S2 >= 0) {
    const double top = s.F2 + s.H2;
    dim(Sym::S2, {L + 20, top}, {s.S2 == 0 ? L + 20 : L - s.S2, top}, 90, U, S);
  }
}

// The boxes for angles, C sizes and radii stand in two columns at fixed places in the picture,
// whatever the duct's size. Only the short labels and dimension lines follow the geometry and tie
// a box to its bend.
void Entry_Form_Boxes(const Hari_Bun_Sizes& s, const Hari_Bun_Geometry& g, const Wrap_Offsets& off) {
  const double U = off.U;
  const double Wp = Input_F->Pic1.Width;
  const Figure_Point* Pa = g.Pa;
  const Figure_Point* Qa = g.Qa;
  const Figure_Point* Pb = g.Pb;
  const Figure_Point* Qb = g.Qb;
  Pic_TextAbs(200, 3500, Cap_LAngle);
  Pic_SizeBoxAbs(Size_Box(Sym::Sita1), 100, 3200);
  Pic_TextAbs(Wp - 1000, 3500, Cap_RAngle);
  Pic_SizeBoxAbs(Size_Box(Sym::Sita2), Wp - 1300, 3200);
  if (s.Sita1 == 90) {
    // With no end straight the line starts 20 outside the end.
    Pic_DimBare(s.S1 == 0 ? Qa[2].x - 20 : Qa[2].x, Qa[2].y + 25, Qa[4].x, Qa[4].y + 25, 90, 0);
    Pic_TextCenter((Qa[2].x + Qa[4].x) / 2, Qa[2].y + 80, "C1");
    Pic_SizeBoxAbs(Size_Box(Sym::C1), 100, 2800);
    Pic_DimBare(Pa[8].x, Pa[8].y - 25, Pa[10].x, Pa[10].y - 25, 270, 0);
    Pic_TextCenter((Pa[8].x + Pa[10].x) / 2, Pa[8].y - 30, "C4");
    Pic_SizeBoxAbs(Size_Box(Sym::C4), 100, 2400);
    // At 90 the joint is level, so its middle is also the middle of the leg, and the leg width is
    // written just above it.
    Pic_TextCenter((Qa[5].x + Pa[5].x) / 2, Qa[6].y + U + 10, Width_Text(s.Wa));
  }
  if (s.Sita2 == 90) {
    Pic_DimBare(s.S2 == 0 ? Qb[2].x + 20 : Qb[2].x, Qb[2].y + 25, Qb[4].x, Qb[4].y + 25, 90, 0);
    Pic_TextCenter((Qb[4].x + Qb[2].x) / 2, Qb[4].y + 80, "C7");
    Pic_SizeBoxAbs(Size_Box(Sym::C7), Wp - 1100, 2400);
    Pic_DimBare(Pb[8].x, Pb[8].y - 25, Pb[10].x, Pb[10].y - 25, 270, 0);
    Pic_TextCenter((Pb[10].x + Pb[8].x) / 2, Pb[10].y - 30, "C5");
    Pic_SizeBoxAbs(Size_Box(Sym::C5), Wp - 1100, 2800);
    Pic_TextCenter((Pb[6].x + Qb[6].x) / 2, Pb[6].y + U + 10, Width_Text(s.Wb));
  }
  Pic_TextCenter(Qa[2].x, Qa[2].y - U, "R1");
  Pic_SizeBoxAbs(Size_Box(Sym::R1), 100, 1600);
  Pic_TextCenter(Pa[10].x, Pa[10].y + U, "R2");
  Pic_SizeBoxAbs(Size_Box(Sym::R2), 100, 2000);
  Pic_TextCenter(Pb[10].x, Pb[10].y + U, "R3");
  Pic_SizeBoxAbs(Size_Box(Sym::R3), Wp - 1100, 2000);
  Pic_TextCenter(Qb[2].x, Qb[2].y - U, "R4");
  Pic_SizeBoxAbs(Size_Box(Sym::R4), Wp - 1100, 1600);
}

void Printed_Texts(const Hari_Bun_Sizes& s, const Hari_Bun_Geometry& g, const Wrap_Offsets& off) {
  const double U = off.U, S = off.S;
  const double top1 = s.F1 + s.H1, top2 = s.F2 + s.H2;
  if (s.Sita1 == 90) {
    // The spans are rebuilt from the sizes and lie at the level of the underside and of the end's
    // top, not on the bends. With L1 300 and inner straights of 50, C1 runs from 0 to 50 and C4
    // from 250 to 300.
    Pic_DimPair(Size_Box(Sym::C1), 0, s.S1, 0, s.S1 + s.ia[1], 0, 99, 90, 0, S + 30);
    Pic_DimPair(Size_Box(Sym::C4), 0, s.L1 - s.ia[4], top1, s.L1, top1, 99, 90, 0, S + 30);
    Pic_TextCenter((g.Qa[5].x + g.Pa[5].x) / 2, g.Qa[6].y + U + 30, Width_Text(s.Wa));
  }
  if (s.Sita2 == 90) {
    Pic_DimPair(Size_Box(Sym::C5), 0, s.L1 + s.L2, top2, s.L1 + s.L2 + s.ib[4], top2, 99, 90, 0, S + 30);
    Pic_DimPair(Size_Box(Sym::C7), 0, s.L - s.S2 - s.ib[1], 0, s.L - s.S2, 0, 99, 90, 0, S + 30);
    Pic_TextCenter((g.Pb[6].x + g.Qb[6].x) / 2, g.Pb[6].y + U + 30, Width_Text(s.Wb));
  }
  const double Ws = Print_F->Pic1.Width;
  // One decimal is printed, so 59.49 appears as 59.5.
  Pic_TextXY(std::string("左角度") + "\r" + vb::Str(Round_Off(s.Sita1, -1)), 0, 0);
  Pic_TextXY("右角度", Ws - 700, 0);
  Pic_TextXY(vb::Str(Round_Off(s.Sita2, -1)), Ws - 550, 200);
}

// Each S line is drawn piece by piece, from its end to the middle run. An inner bend is chosen by
// its R code (0 corner, 1 chord, above 1 arc); an outer bend only by whether its derived radius is
// above 0, so a sharp inner corner still gets a rounded outer one.
void Outline(const Hari_Bun_Sizes& s, const Hari_Bun_Geometry& g) {
  const double a = s.Sita1, b = s.Sita2;
  const Figure_Point* Pa = g.Pa;
  const Figure_Point* Qa = g.Qa;
  const Figure_Point* Pb = g.Pb;
  const Figure_Point* Qb = g.Qb;
  const Figure_Point da = g.da, db = g.db;
  // The middle run and the end straights.
  Line(Pa[10], Pb[10]);
  Line(Qa[10], Qb[10]);
  if (s.S1 > 0) {
    Line(Pa[1], Pa[2]);
    Line(Qa[1], Qa[2]);
  }
  if (s.S2 > 0) {
    Line(Pb[1], Pb[2]);
    Line(Qb[1], Qb[2]);
  }
  // A bend of the largest radius (1) is a chord from the straight to 20 short of the division joint, plus
  // that 20-long piece of the leg.
  // Lower line of the first S.
  if (s.R1 != 1) {
    if (g.ia_[1] > 0) Line(Qa[2], Qa[3]);
    if (s.R1 > 1 && a <= 90) {
      const double r = Drawn_Radius(g.t[1], a);
      // At 60 degrees the sweep is 30 to 90: it starts level at Qa[3] and ends on the leg at
      // Qa[5].
      Arc({Qa[3].x, Qa[3].y - r}, r, 90 - a, 90);
    }
    if (s.R1 == 0) {
      Line(Qa[3], Qa[4]);
      Line(Qa[4], Qa[5]);
    }
    if (g.ia_[2] > 0) Line(Qa[5], Qa[6]);
  } else if (a != 90) {
    const Figure_Point p = Qa[6] - 20 * da;
    Line(Qa[2], p);
    Line(Qa[6], p);
  } else {
    // At 90 the chord also leaves a 20-long piece on the level run. With Qa[2] at (0, 400) and
    // Qa[6] at (50, 300) it goes from (20, 400) to (50, 320).
    const Figure_Point e{Qa[2].x + 20, Qa[2].y}, j{Qa[6].x, Qa[6].y + 20};
    Line(e, j);
    Line(Qa[6], j);
    Line(e, Qa[2]);
  }
  if (g.oa_[3] > 0) Line(Qa[6], Qa[7]);
  if (g.rB2 > 0) {
    const double r = Drawn_Radius(g.T[2], a);
    Arc({Qa[9].x, Qa[9].y + r}, r, 270 - a, 270);
  } else {
    Line(Qa[7], Qa[8]);
    Line(Qa[8], Qa[9]);
  }
  if (g.oa_[4] > 0) Line(Qa[9], Qa[10]);

  // Upper line of the first S.
  if (g.oa_[1] > 0) Line(Pa[2], Pa[3]);
  if (g.rT1 > 0) {
    const double r = Drawn_Radius(g.T[1], a);
    Arc({Pa[3].x, Pa[3].y - r}, r, 90 - a, 90);
  } else {
    Line(Pa[3], Pa[4]);
    Line(Pa[4], Pa[5]);
  }
  if (g.oa_[2] > 0) Line(Pa[5], Pa[6]);
  if (s.R2 != 1) {
    if (g.ia_[3] > 0) Line(Pa[6], Pa[7]);
    if (s.R2 > 1) {
      const double r = Drawn_Radius(g.t[2], a);
      Arc({Pa[9].x, Pa[9].y + r}, r, 270 - a, 270);
    }
    if (s.R2 == 0) {
      Line(Pa[7], Pa[8]);
      Line(Pa[8], Pa[9]);
    }
    if (g.ia_[4] > 0) Line(Pa[9], Pa[10]);
  } else if (a != 90) {
    const Figure_Point p = Pa[6] + 20 * da;
    Line(Pa[10], p);
    Line(Pa[6], p);
  } else {
    // The same cut corner at the middle bend: from Pa[6] (250, 300) and Pa[10] (300, 200) the
    // chord goes from (250, 280) to (280, 200).
    const Figure_Point j{Pa[6].x, Pa[6].y - 20}, m{Pa[10].x - 20, Pa[10].y};
    Line(j, m);
    Line(Pa[6], j);
    Line(Pa[10], m);
  }

  // Upper line of the second S.
  if (g.ob_[1] > 0) Line(Pb[2], Pb[3]);
  if (g.rT4 > 0) {
    const double r = Drawn_Radius(g.T[4], b);
    // The second S mirrors the first, so its sweeps open to the other side of the vertical: 90 to
    // 90 + b here, and 270 to 270 + b at the middle bend.
    Arc({Pb[3].x, Pb[3].y - r}, r, 90, 90 + b);
  } else {
    Line(Pb[3], Pb[4]);
    Line(Pb[4], Pb[5]);
  }
  if (g.ob_[2] > 0) Line(Pb[5], Pb[6]);
  if (s.R3 != 1) {
    if (g.ib_[3] > 0) Line(Pb[6], Pb[7]);
    if (s.R3 > 1) {
      const double r = Drawn_Radius(g.t[3], b);
      Arc({Pb[9].x, Pb[9].y + r}, r, 270, 270 + b);
    }
    if (s.R3 == 0) {
      Line(Pb[7], Pb[8]);
      Line(Pb[8], Pb[9]);
    }
    if (g.ib_[4] > 0) Line(Pb[9], Pb[10]);
  } else if (b != 90) {
    const Figure_Point p = Pb[6] + 20 * db;
    Line(Pb[10], p);
    Line(Pb[6], p);
  } else {
    const Figure_Point j{Pb[6].x, Pb[6].y - 20};
    Line(j, Pb[10]);
    Line(Pb[6], j);
  }

  // Lower line of the second S.
  if (s.R4 != 1) {
    if (g.ib_[1] > 0) Line(Qb[2], Qb[3]);
    if (s.R4 > 1) {
      const double r = Drawn_Radius(g.t[4], b);
      Arc({Qb[3].x, Qb[3].y - r}, r, 90, 90 + b);
    }
    if (s.R4 == 0) {
      Line(Qb[3], Qb[4]);
      Line(Qb[4], Qb[5]);
    }
    if (g.ib_[2] > 0) Line(Qb[5], Qb[6]);
  } else if (b != 90) {
    const Figure_Point p = Qb[6] - 20 * db;
    Line(Qb[2], p);
    Line(Qb[6], p);
  } else {
    const Figure_Point j{Qb[6].x, Qb[6].y + 20};
    Line(j, Qb[2]);
    Line(Qb[6], j);
  }
  if (g.ob_[3] > 0) Line(Qb[6], Qb[7]);
  if (g.rB3 > 0) {
    const double r = Drawn_Radius(g.T[3], b);
    Arc({Qb[9].x, Qb[9].y + r}, r, 270, 270 + b);
  } else {
    Line(Qb[7], Qb[8]);
    Line(Qb[8], Qb[9]);
  }
  if (g.ob_[4] > 0) Line(Qb[9], Qb[10]);
}

// The wrap is always in three pieces with two joints, joined the way end 1 is where that is 共板 or FG.
void Division_State() {
  Bunkatu_Su[0] = 3;
  Div_Joint_Count = 2;
  // An end joint of neither kind leaves the division method as it was.
  Division_Method_Of_End1();
}

void Divisions(const Hari_Bun_Sizes& s, const Hari_Bun_Geometry& g) {
  // Entries 0 and 1 of the joint names belong to the duct's ends, so the two division joints are 2
  // and 3.
  const int16_t kind1 = Division_Joint_Code(2), kind2 = Division_Joint_Code(3);
  Bunkatu_Mark_Hari(g.Pa[6].x, g.Pa[6].y, g.Qa[6].x, g.Qa[6].y, s.Sita1, kind1, 1);
  Bunkatu_Mark_Hari(g.Pb[6].x, g.Pb[6].y, g.Qb[6].x, g.Qb[6].y, s.Sita2, kind2, 2);
  Accessory_Steel_Max = Angle_Size_Max();
  Pic_NumLabel(s.S1 + 150, s.F1 + s.H1 + 60, 1);
  Pic_NumLabel(s.L1 + s.L2 / 2, s.H3 + 90, 2);
  Pic_NumLabel(s.L - 150, s.F2 + s.H2 + 60, 3);
}

void Byouga_Hari_Bun_Side(const Hari_Bun_Sizes& s, const Hari_Bun_Geometry& g, const Wrap_Offsets& off) {
  const bool printed = Print_Mode == vb::Text_True;
  const double Wd = Hari_Bun_Plan_Width(s.W1, Scale_BaseSize, printed);
  const double L = s.L, U = off.U, S = off.S;
  if (printed) {
    Figure_Origin_X = Print_Base_X - 500;
    Figure_Origin_Y = Print_Base_Y - 1400;
  } else {
    Figure_Origin_X = Figure_Base_X + 1000;
    // The offset from the base is 200 smaller for a duct end lower than 400.
    Figure_Origin_Y = Figure_Base_Y - (s.H1 < 400 ? 2600 : 2800);
  }
  Pic_DimLine(Size_Box(Sym::W1), 0, 0, 0, 0, Wd, 99, 180, 100);
  if (printed) {
    Print_End_Code(1, 0, Wd, 90, 50);
    Print_End_Code(2, L, Wd, 90, 50);
  }
  Pic_Line(0, 0, L, 0, 2);
  Pic_Line(0, Wd, L, Wd, 2);
  // The joints' x positions come straight from the elevation, so the band is as wide as the
  // joint's horizontal reach, the leg width times the sine of the angle: 200 at 90 degrees, about
  // 173 at 60 for a leg 200 wide.
  const double xPa = g.Pa[6].x, xQa = g.Qa[6].x, xPb = g.Pb[6].x, xQb = g.Qb[6].x;
  Pic_Line(xPa, 0, xPa, Wd, 2);
  Pic_Line(xPb, 0, xPb, Wd, 2);
  // The bands where the slanted joints cross the duct: from the upper line's joint point to the lower's.
  Pic_Line(xQa, 0, xQa, Wd, 6);
  Pic_Line(xQb, 0, xQb, Wd, 6);
  Pic_Line(xPa, Wd, xQa, 0, 6);
  Pic_Line(xPa, 0, xQa, Wd, 6);
  Pic_Line(xPb, Wd, xQb, 0, 6);
  Pic_Line(xPb, 0, xQb, Wd, 6);
  Setuzoku_Call(0, 0, 90, Wd, 1);
  Setuzoku_Call(L, Wd, 270, Wd, 2);
  Pic_SetuNum(1, -S - 30, Wd, 180, U);
  Pic_SetuNum(2, L + S + 30, Wd, 0, U);
}

}  // namespace

namespace {

// One run of the sketch's plan: drawn by Wrap_Figure, or its values alone by Wrap_Figure_Sizes.
Figure_Worked Hari_Bun_Run(const double (&v)[52], Figure_Worked (*finish)(const Wrap_Figure_Plan&)) {
  const Hari_Bun_Sizes s = Sizes_Of(v);
  Hari_Bun_Geometry g;
  try {
    // Sizes that cannot be worked out must not stop the run: it goes on with a default geometry,
    // and the handed sizes are still passed to the plan.
    g = Hari_Bun_Compute(s);
  } catch (const MathError&) {
    g = Hari_Bun_Geometry{};
  }
  std::vector<int16_t> slots;
  Wrap_Figure_Plan plan;
  // Slots and values are pushed in pairs and must stay the same length and order, since the value
  // at k belongs to the slot at k. An entry of -1 is left out of both.
  for (std::size_t k = 0; k < Hari_Bun_Arg_Slots.size(); ++k) {
    if (Hari_Bun_Arg_Slots[k] < 0) continue;
    slots.push_back(Hari_Bun_Arg_Slots[k]);
    plan.values.push_back(v[k]);
  }
  const double outer[4] = {g.rT1, g.rB2, g.rB3, g.rT4};
  for (int k = 0; k < 4; ++k) {
    slots.push_back(Outer_Radius_Slots[k]);
    plan.values.push_back(outer[k]);
  }
  plan.slots = slots;
  plan.extents = {s.F1 + s.H1, s.F2 + s.H2};
  plan.dx = 1000, plan.dy = 600;
  plan.third_bound = 650;
  // The callbacks hold s and g by reference, so the plan is good only until this function returns;
  // finish has to use them before then.
  plan.draw = [&](const Wrap_Offsets& off) {
    Dimensions(s, g, off);
    if (Print_Mode == vb::Text_True) Printed_Texts(s, g, off);
    else Entry_Form_Boxes(s, g, off);
    Outline(s, g);
    // Each symbol starts at one corner of the end and runs along its face: end 1 upwards from the
    // lower line, end 2 downwards from the upper line.
    Setuzoku_Call(g.Qa[1].x, g.Qa[1].y, 90, s.H1, 1);
    Setuzoku_Call(g.Pb[1].x, g.Pb[1].y, 270, s.H2, 2);
    Divisions(s, g);
    Byouga_Hari_Bun_Side(s, g, off);
  };
  plan.largest = {s.W1, s.H1, s.W1, s.H2};
  plan.legs = {{s.W1, s.H1}, {s.W1, s.H2}};
  plan.ends = {{s.W1, s.H1}, {s.W1, s.H2}};
  plan.area = [&] { return Hari_Bun_Area(s); };
  // Set before finish, so that the drawing and the values-only run both find the division data in
  // place.
  Division_State();
  return finish(plan);
}

}  // namespace

Figure_Worked Byouga_Hari_Bun(double (&v)[52]) {
  Figure_Worked worked = Hari_Bun_Run(v, Wrap_Figure);
  // The accessory list starts afresh in the run; the largest steel size of the ends stays for the item.
  Accessory_Steel_Max = Angle_Size_Max();
  return worked;
}

// Nothing is drawn by this call itself, but the shared division data is still written on the way
// through Hari_Bun_Run.
Figure_Worked Hari_Bun_Figure_Sizes(const double (&v)[52]) { return Hari_Bun_Run(v, Wrap_Figure_Sizes); }

namespace {
// A conversion operator cannot spell out an array type in its name, so the array needs this alias.
template <std::size_t N>
using Wrap_Array = double[N];
// The first N sizes handed over, as the array the sketch reads.
template <std::size_t N>
struct Wrap_Values {
  Wrap_Array<N> v;
  explicit Wrap_Values(Figure_Args a) {
    // The caller must hand over at least N sizes; further ones are ignored.
    for (std::size_t k = 0; k < N; ++k) v[k] = a[k];
  }
  // Lets a temporary stand where the sketch wants an array reference. The temporary lives until
  // the call it is written in has ended, so the array must not be kept beyond that.
  operator Wrap_Array<N>&() { return v; }
};

// The divided wrap's sizes by name: those its item keeps by the slots that keep them (the slots of
// Hari_Bun_Arg_Slots), and the values of this run alone (its free lengths, the largest radii of its
// second pair of bends, the inner corners' straights of both halves).
constexpr int16_t Hari_Bun_Names[52] = {
    Sym::W1,    Sym::H1,    Sym::H2,    Sym::H3,    Sym::L1,    Sym::L2,    Sym::L3,    Sym::L4,
    Sym::F1,    Sym::F2,    Sym::F3,    Sym::F4,    Sym::S1,    Sym::S2,    Sym::R1,    Sym::R2,
    Sym::R3,    Sym::R4,    Sym::Sita1, Sym::Sita2, Sym::C1,    Sym::C2,    Sym::C3,    Sym::C4,
    Sym::C5,    Sym::C6,    Sym::C7,    Sym::S3,    Handed::Lfree_A, Handed::Lfree_B,
    Size_Slot::R1_Max, Size_Slot::R2_Max, Handed::R3_Max, Handed::R4_Max, Sym::W3, Sym::W4,
    Handed::Ca1, Handed::Ca2, Handed::Ca3, Handed::Ca4, Handed::Cb4, Handed::Cb3, Handed::Cb1, Handed::Cb2,
    Size_Slot::SitaR1, Size_Slot::SitaR2, Size_Slot::SitaR3, Size_Slot::SitaR4,
    Size_Slot::SitaR5, Size_Slot::SitaR6, Size_Slot::SitaR7, Size_Slot::SitaR8};

// A wrap's sizes by the slots its item keeps them in, then its check's error state, which it keeps in
// none.
std::vector<int16_t> With_Error(std::span<const int16_t> slots) {
  std::vector<int16_t> names(slots.begin(), slots.end());
  names.push_back(Handed::Error);
  return names;
}
}  // namespace

void Register_Beam_Wrap_Figures() {
  // Only the number of entries is checked when compiling; that both tables name the same value at
  // the same position has to be kept by hand.
  static_assert(std::size(Hari_Bun_Names) == Hari_Bun_Arg_Slots.size());
  // The items keep the sizes handed, stored before the sketch runs: its scale reads L4.
  Register_Kept_Figure("ﾊﾘﾏｷ_分割", Hari_Bun_Names,
                       [](Figure_Args a) { return Byouga_Hari_Bun(Wrap_Values<52>(a)); });
  Register_Kept_Figure("ﾊﾘﾏｷ_R", With_Error(Hari_R_Handed_Slots()),
                       [](Figure_Args a) { return Byouga_Hari_R(Wrap_Values<31>(a)); });
  Register_Kept_Figure("ﾊﾘﾏｷ_内角", With_Error(Hari_Uchikaku_Handed_Slots()),
                       [](Figure_Args a) { return Byouga_Hari_Uchikaku(Wrap_Values<23>(a)); });
  // The same shape names again, for callers that want the worked values without a drawing. The
  // array sizes must match those of the drawing registrations above.
  Register_Figure_Sizes("ﾊﾘﾏｷ_分割", [](Figure_Args a) { return Hari_Bun_Figure_Sizes(Wrap_Values<52>(a)); });
  Register_Figure_Sizes("ﾊﾘﾏｷ_R", [](Figure_Args a) { return Hari_R_Figure_Sizes(Wrap_Values<31>(a)); });
  Register_Figure_Sizes("ﾊﾘﾏｷ_内角", [](Figure_Args a) { return Hari_Uchikaku_Figure_Sizes(Wrap_Values<23>(a)); });
}

}  // namespace mrx6
