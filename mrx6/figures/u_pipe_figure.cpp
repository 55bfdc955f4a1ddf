/*
 * Builds the sketch, developed sizes and sheet area of a U-shaped duct: a level middle part with
 * an elbow at each end and two legs rising from it. The sizes arrive as 23 positional values,
 * U_Pipe_Compute turns them into wall points, straights and drawn radii, and U_Pipe_Run packs
 * these into a plan with drawing and area callbacks. The same plan is finished either by drawing
 * it or by working out its values alone. Plan coordinates put the middle part's outer wall on y =
 * 0 and its inner wall on y = H3, from x = 0 to x = L1. The plan view is drawn before the side
 * view, because the side view moves the shared figure origin.
 */
#include <array>
#include <string>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/size_block.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/figure_sizes.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/beam_wrap/figure_frame.h"
#include "mrx6/figures/beam_wrap/wrap_figures.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

double RO3(double x) { return Round_Off(x, -3); }

// The tangent length of an elbow side: the radius itself at 90, R tan(a / 2) rounded otherwise.
double U_Tangent(double R, double a) { return a == 90 ? R : RO3(Mul_Tan(R, a / 2)); }
// A straight beside an arc: what is left of the length, 0 when the tangent takes it all.
double U_Straight(double length, double tangent) { return tangent < length ? length - tangent : 0; }
// The radius whose tangent length at the angle is the rounded one.
double U_Drawn_Radius(double R, double tangent, double a) { return a == 90 ? R : Div_Tan(tangent, a / 2); }

// The inner radius doubles as a choice of shape: 100 gives an arc, exactly 1 a single slanting
// line across the corner, and 0 a sharp corner. Values between 0 and 1 also fall to the corner.
U_Side Inner_Side(double R) { return R > 1 ? U_Side::Arc : R == 1 ? U_Side::Straight : U_Side::Corner; }
// An outer radius of 1 or less at an exact right angle has no arc to speak of: it is drawn as a corner.
U_Side Outer_Side(double R, double a) { return R > 1 || (R > 0 && a < 90) ? U_Side::Arc : U_Side::Corner; }

// One elbow's points along the middle part (x grows away from the corner by `sign`) and up its leg.
void Elbow_Points(Figure_Point* P, double x0, double y, double sign, double corner, double leg, double along_str,
                  double leg_str, Figure_Point d, bool arc) {
  // Points run from the middle part outwards: 1 where the wall leaves the middle part, 2 the arc's
  // start, 3 the sharp corner, 4 the arc's end, 5 the leg's outer end. Index 0 is not written, so
  // the arrays are read from 1.
  P[1] = {x0, y};
  P[3] = {x0 + sign * corner, y};
  if (arc) {
    P[2] = {x0 + sign * along_str, y};
    // Measured from the corner, the arc ends one tangent length up the leg, which is the leg
    // length less its straight. With a leg of 150 and a straight of 50, point 4 lies 100 from the
    // corner and point 5 another 50 on.
    P[4] = Plus(P[3], leg - leg_str, d);
    P[5] = Plus(P[4], leg_str, d);
  } else {
    // Without an arc, points 2 and 4 collapse onto the corner, so only 1, 3 and 5 differ.
    P[2] = P[3];
    P[4] = P[3];
    P[5] = Plus(P[3], leg, d);
  }
}

}  // namespace

U_Pipe_Geometry U_Pipe_Compute(const U_Pipe_Sizes& s) {
  U_Pipe_Geometry g;
  const double a = s.Sita1, b = s.Sita2;
  // Unit directions of the two legs, pointing outwards and up. At 90 degrees both point straight
  // up; a smaller angle leans leg 1 to the left and leg 2 to the right.
  g.d1 = {-Cos_Deg(a), Sin_Deg(a)};
  g.d2 = {Cos_Deg(b), Sin_Deg(b)};
  g.In_Tan1 = U_Tangent(s.R1, a);
  g.Out_Tan1 = U_Tangent(s.R2, a);
  g.In_Tan2 = U_Tangent(s.R3, b);
  g.Out_Tan2 = U_Tangent(s.R4, b);
  // Each side of an elbow loses the same tangent length: C1 = 150 with a tangent of 100 leaves 50,
  // while C1 = 80 leaves 0 rather than a negative straight.
  g.C1_Str = U_Straight(s.C1, g.In_Tan1);
  g.C2_Str = U_Straight(s.C2, g.In_Tan1);
  g.Outer_C1_Str = U_Straight(s.Outer_C1, g.Out_Tan1);
  g.Outer_C2_Str = U_Straight(s.Outer_C2, g.Out_Tan1);
  g.C3_Str = U_Straight(s.C3, g.In_Tan2);
  g.C4_Str = U_Straight(s.C4, g.In_Tan2);
  g.Outer_C3_Str = U_Straight(s.Outer_C3, g.Out_Tan2);
  g.Outer_C4_Str = U_Straight(s.Outer_C4, g.Out_Tan2);
  g.inner1 = Inner_Side(s.R1);
  g.outer1 = Outer_Side(s.R2, a);
  g.inner2 = Inner_Side(s.R3);
  g.outer2 = Outer_Side(s.R4, b);
  // The mirrored elbows take their sizes in a different order: C2 runs along the middle part and
  // C1 up leg 1, but C3 runs along the middle part and C4 up leg 2. Swapping a pair would still
  // draw, with the lengths exchanged.
  Elbow_Points(g.IL, 0, s.H3, -1, s.C2, s.C1, g.C2_Str, g.C1_Str, g.d1, g.inner1 == U_Side::Arc);
  Elbow_Points(g.OL, 0, 0, -1, s.Outer_C2, s.Outer_C1, g.Outer_C2_Str, g.Outer_C1_Str, g.d1, g.outer1 == U_Side::Arc);
  Elbow_Points(g.IR, s.L1, s.H3, 1, s.C3, s.C4, g.C3_Str, g.C4_Str, g.d2, g.inner2 == U_Side::Arc);
  Elbow_Points(g.OR, s.L1, 0, 1, s.Outer_C3, s.Outer_C4, g.Outer_C3_Str, g.Outer_C4_Str, g.d2, g.outer2 == U_Side::Arc);
  // The radii are worked back from the rounded tangents, because the points above were placed with
  // those. Using R directly could leave a small gap between arc and straight.
  g.r_in1 = U_Drawn_Radius(s.R1, g.In_Tan1, a);
  g.r_out1 = U_Drawn_Radius(s.R2, g.Out_Tan1, a);
  g.r_in2 = U_Drawn_Radius(s.R3, g.In_Tan2, b);
  g.r_out2 = U_Drawn_Radius(s.R4, g.Out_Tan2, b);
  return g;
}

// Sums perimeter times centre-line length for leg 1, the middle part and leg 2. With W1 500, all
// heights 300, all C 200, L1 1000 and both angles 90, each leg is 2·800·350 = 0.56 m² and the
// middle 2·800·1700 = 2.72 m², together 3.84.
double U_Pipe_Area(const U_Pipe_Sizes& s) {
  const double a = s.Sita1, b = s.Sita2;
  double A1, M1, M2, A2;
  if (a == 90) {
    A1 = s.H3 / 2 + s.C1;
    M1 = s.H1 / 2 + s.C2;
  } else {
    // The shorter side counts as taken up by the bend, and only the longer side's excess is added
    // as straight. The remaining term runs to where the two centre lines cross, measured from the
    // foot of the perpendicular from the centre of the R1max arc. It divides by the cosine, so 90
    // degrees needs its own branch.
    const double m = Min_Of(s.C1, s.C2);
    A1 = (s.C1 - m) + RO3(Mul_Tan(Div_Cos(s.R1max + s.H3 / 2, a) - (s.R1max + s.H1 / 2), 90 - a));
    M1 = (s.C2 - m) + RO3(Mul_Tan(Div_Cos(s.R1max + s.H1 / 2, a) - (s.R1max + s.H3 / 2), 90 - a));
  }
  if (b == 90) {
    M2 = s.H2 / 2 + s.C3;
    A2 = s.H3 / 2 + s.C4;
  } else {
    const double n = Min_Of(s.C3, s.C4);
    M2 = (s.C3 - n) + RO3(Mul_Tan(Div_Cos(s.R3max + s.H2 / 2, b) - (s.R3max + s.H3 / 2), 90 - b));
    A2 = (s.C4 - n) + RO3(Mul_Tan(Div_Cos(s.R3max + s.H3 / 2, b) - (s.R3max + s.H2 / 2), 90 - b));
  }
  const double leg1 = 2 * (s.W1 + s.H1) * A1 / 1000000;
  const double leg2 = 2 * (s.W1 + s.H2) * A2 / 1000000;
  const double middle = (M1 + s.L1 + M2) * 2 * (s.W1 + s.H3) / 1000000;
  return leg2 + leg1 + middle;
}

namespace {

// Entry k belongs to member k of U_Pipe_Order, so both lists must change together. The slot
// numbers do not simply rise: Outer_C4 sits in 23, after 35 to 37.
constexpr std::array<int16_t, 23> U_Pipe_Slots = {0,  1,  3,  5,  12, 31, 32, 33, 34, 35, 36, 37,
                                                  23, 16, 17, 18, 19, 38, 39, 49, 50, 24, 25};

void U_Line(Figure_Point p, Figure_Point q, int16_t pen) { Pic_Line(p.x, p.y, q.x, q.y, pen); }

// One side of one elbow: the straight beside the middle part, the arc (or corner) and the leg's straight.
void U_Elbow_Side(const Figure_Point* P, U_Side side, double r, double along_str, double leg_str, double cy,
                  double start, double end) {
  // P must come from Elbow_Points with the same choice of side, since the arc case relies on
  // points 2 and 4 standing apart from the corner.
  switch (side) {
    case U_Side::Arc:
      if (along_str > 0) U_Line(P[1], P[2], 2);
      // The middle part's wall is level, so the centre lies straight above point 2 and that point
      // is at 270 degrees on the circle. Elbow 1 sweeps from 270 - a to 270, elbow 2 from 270 to
      // 270 + b; at 90 degrees that is 180 to 270 and 270 to 360.
      Pic_Circle(P[2].x, cy + r, r, start, end, 1, 2);
      if (leg_str > 0) U_Line(P[4], P[5], 2);
      break;
    case U_Side::Straight:
      // Skips the corner at point 3 and joins the two ends directly.
      U_Line(P[1], P[5], 2);
      break;
    case U_Side::Corner:
      U_Line(P[1], P[3], 2);
      U_Line(P[3], P[5], 2);
      break;
  }
}

void Byouga_UjiKan_Side(const U_Pipe_Sizes& s, const U_Pipe_Geometry& g, const Wrap_Offsets& off) {
  const bool printed = Print_Mode == vb::Text_True;
  const float base = Scale_BaseSize;
  // Hs caps the drawn depth so that a wide duct does not outgrow its space. On the entry form a
  // base of 400 gives 500, so W1 = 600 is drawn 500 deep and W1 = 300 keeps its size.
  double Hs;
  if (printed) Hs = base <= 500 ? 400 : base <= 1000 ? 700 : 800;
  else Hs = base <= 200 ? 450 : base <= 500 ? 500 : base <= 1000 ? 700 : 800;
  const double D = s.W1 >= Hs ? Hs : s.W1;
  if (printed) {
    Figure_Origin_X = Print_Base_X + (s.L1 > 100 ? 200 : 450);
    Figure_Origin_Y = Print_Base_Y - 1400;
  } else {
    Figure_Origin_X = Figure_Base_X + 2700;
    Figure_Origin_Y = Figure_Base_Y - (s.H1 >= 400 ? 2800 : 2600);
  }
  // The x positions are taken from the plan's leg ends, so both views share the same horizontal
  // spacing.
  const double xo1 = g.OL[5].x, xi1 = g.IL[5].x, xi2 = g.IR[5].x, xo2 = g.OR[5].x;
  Pic_DimPair(Size_Box(Sym::W1), 0, xo1, 0, xo1, D, 99, 180, off.U, off.S);
  for (double x : {xo1, xi1, xi2, xo2}) Pic_Line(x, 0, x, D, 2);
  Pic_Line(xo1, D, xo2, D, 2);
  Pic_Line(xo1, 0, xo2, 0, 2);
  // Diagonals cross each leg's opening, between its outer and inner wall.
  Pic_Line(xo1, 0, xi1, D, 1);
  Pic_Line(xo1, D, xi1, 0, 1);
  Pic_Line(xi2, 0, xo2, D, 1);
  Pic_Line(xi2, D, xo2, 0, 1);
  // A sharp inner corner shows as a line at the corner itself, a slanting one as a line at x = 0
  // where it leaves the middle part; an arc gets no line.
  if (s.R1 == 0) Pic_Line(g.IL[3].x, 0, g.IL[3].x, D, 1);
  else if (s.R1 == 1) Pic_Line(0, 0, 0, D, 1);
  if (s.R3 == 0) Pic_Line(g.IR[3].x, 0, g.IR[3].x, D, 1);
  else if (s.R3 == 1) Pic_Line(s.L1, 0, s.L1, D, 1);
  Pic_SetuNum(1, xo1 - off.S - 30, Hs, 180, off.U);
  Pic_SetuNum(2, xo2 + off.S + 30, Hs, 0, off.U);
}

void U_Pipe_Draw(const U_Pipe_Sizes& s, const U_Pipe_Geometry& g, const Wrap_Offsets& off) {
  const double a = s.Sita1, b = s.Sita2, U = off.U, S = off.S;
  const bool printed = Print_Mode == vb::Text_True;
  // Dimension lines with their boxes.
  Pic_DimPair(Size_Box(Sym::H1), 0, g.OL[5].x, g.OL[5].y, g.IL[5].x, g.IL[5].y, 99, 180 - a, U, S);
  Pic_DimPair(Size_Box(Sym::H2), 0, g.OR[5].x, g.OR[5].y, g.IR[5].x, g.IR[5].y, 99, b, U, S);
  Pic_DimPair(Size_Box(Sym::H3), 0, s.L1 / 2, 0, s.L1 / 2, s.H3, 99, 0, 0, -5 * S);
  Pic_DimPair(Size_Box(Sym::L1), 0, g.OL[1].x, g.OL[1].y, g.OR[1].x, g.OR[1].y, 99, 270, U, S);
  Pic_Line(g.IL[1].x, g.IL[1].y, 0, 30 - U, Dim_Pen);
  Pic_Line(g.IR[1].x, g.IR[1].y, s.L1, 30 - U, Dim_Pen);
  // The sheet puts the C values along the walls and the angles as text. The form instead keeps its
  // entry boxes in fixed columns at the left and right edges, so the drawing carries bare names
  // that point to them.
  if (printed) {
    Pic_DimPair(Size_Box(Sym::C2), 0, g.IL[1].x, g.IL[1].y, g.IL[3].x, g.IL[3].y, 99, 270, 0, S);
    Pic_DimPair(Size_Box(Sym::C1), 0, g.IL[3].x, g.IL[3].y, g.IL[5].x, g.IL[5].y, 99, 90 - a, 0, S);
    Pic_DimPair(Size_Box(Sym::C3), 0, g.IR[1].x, g.IR[1].y, g.IR[3].x, g.IR[3].y, 99, 270, 0, S);
    Pic_DimPair(Size_Box(Sym::C4), 0, g.IR[3].x, g.IR[3].y, g.IR[5].x, g.IR[5].y, 99, b + 90, 0, S);
    const double P = Print_F->Pic1.Width;
    Pic_TextXY(std::string("左角度") + "\r" + vb::CStr(Round_Off(a, -1)), 0, 0);
    Pic_TextXY("右角度", P - 700, 0);
    Pic_TextXY(vb::CStr(Round_Off(b, -1)), P - 550, 200);
  } else {
    const double W = Input_F->Pic1.Width;
    Pic_SizeBoxAbs(Size_Box(Sym::Sita1), 100, 3200);
    Pic_TextAbs(200, 3500, Cap_LAngle);
    Pic_SizeBoxAbs(Size_Box(Sym::Sita2), W - 1300, 3200);
    Pic_TextAbs(W - 1000, 3500, Cap_RAngle);
    Pic_SizeBoxAbs(Size_Box(Sym::C1), 100, 2800);
    Pic_SizeBoxAbs(Size_Box(Sym::C2), 100, 2400);
    Pic_SizeBoxAbs(Size_Box(Sym::C3), W - 1100, 2800);
    Pic_SizeBoxAbs(Size_Box(Sym::C4), W - 1100, 2400);
    Pic_SizeBoxAbs(Size_Box(Sym::R1), 100, 2000);
    Pic_SizeBoxAbs(Size_Box(Sym::R2), 100, 1600);
    Pic_SizeBoxAbs(Size_Box(Sym::R3), W - 1100, 2000);
    Pic_SizeBoxAbs(Size_Box(Sym::R4), W - 1100, 1600);
    Pic_DimBare(g.IL[1].x, g.IL[1].y, g.IL[3].x, g.IL[3].y, 90, 0);
    Pic_TextCenter(-s.C2 / 2, s.H3 - S, "C2");
    // The bare dimension line runs 20 past the leg's end.
    const Figure_Point e1 = Plus(g.IL[5], 20, g.d1);
    Pic_DimBare(g.IL[3].x, g.IL[3].y, e1.x, e1.y, 90 - a, 0);
    const Figure_Point m1 = Mid(g.IL[3], g.IL[5]);
    Pic_TextCenter(m1.x - 40, m1.y, "C1");
    Pic_DimBare(g.IR[1].x, g.IR[1].y, g.IR[3].x, g.IR[3].y, 90, 0);
    Pic_TextCenter(s.L1 + s.C3 / 2, s.H3 - S, "C3");
    const Figure_Point e2 = Plus(g.IR[5], 20, g.d2);
    Pic_DimBare(g.IR[3].x, g.IR[3].y, e2.x, e2.y, b + 90, 0);
    const Figure_Point m2 = Mid(g.IR[3], g.IR[5]);
    Pic_TextCenter(m2.x + 40, m2.y, "C4");
    Pic_TextCenter(g.IL[3].x + 0.7 * U, s.H3 + U, "R1");
    Pic_TextCenter(g.OL[3].x, g.OL[3].y, "R2");
    Pic_TextCenter(g.IR[3].x - 0.7 * U, s.H3 + U, "R3");
    Pic_TextCenter(g.OR[3].x, g.OR[3].y, "R4");
  }
  // Outline, elbow 1 first.
  U_Elbow_Side(g.OL, g.outer1, g.r_out1, g.Outer_C2_Str, g.Outer_C1_Str, 0, 270 - a, 270);
  U_Elbow_Side(g.IL, g.inner1, g.r_in1, g.C2_Str, g.C1_Str, s.H3, 270 - a, 270);
  U_Line(g.IL[1], g.IR[1], 2);
  U_Line(g.OL[1], g.OR[1], 2);
  U_Elbow_Side(g.OR, g.outer2, g.r_out2, g.Outer_C3_Str, g.Outer_C4_Str, 0, 270, b + 270);
  U_Elbow_Side(g.IR, g.inner2, g.r_in2, g.C3_Str, g.C4_Str, s.H3, 270, b + 270);
  // Both legs rise: end 1 drawn across leg 1 from its outer end, end 2 from leg 2's inner end.
  Setuzoku_Call(g.OL[5].x, g.OL[5].y, 90 - a, s.H1, 1);
  Setuzoku_Call(g.IR[5].x, g.IR[5].y, b + 270, s.H2, 2);
  // Has to come last: it resets the figure origin, and anything drawn afterwards in plan
  // coordinates would land in the side view.
  Byouga_UjiKan_Side(s, g, off);
}

}  // namespace

namespace {
// This order is the meaning of the positional arguments, for reading and writing alike.
constexpr Size_Order<U_Pipe_Sizes, 23> U_Pipe_Order = {&U_Pipe_Sizes::W1, &U_Pipe_Sizes::H1, &U_Pipe_Sizes::H2,
    &U_Pipe_Sizes::H3, &U_Pipe_Sizes::L1, &U_Pipe_Sizes::C1, &U_Pipe_Sizes::C2, &U_Pipe_Sizes::C3, &U_Pipe_Sizes::C4,
    &U_Pipe_Sizes::Outer_C1, &U_Pipe_Sizes::Outer_C2, &U_Pipe_Sizes::Outer_C3, &U_Pipe_Sizes::Outer_C4,
    &U_Pipe_Sizes::R1, &U_Pipe_Sizes::R2, &U_Pipe_Sizes::R3, &U_Pipe_Sizes::R4, &U_Pipe_Sizes::Sita1,
    &U_Pipe_Sizes::Sita2, &U_Pipe_Sizes::R1max, &U_Pipe_Sizes::R2max, &U_Pipe_Sizes::R3max, &U_Pipe_Sizes::R4max};
}  // namespace

U_Pipe_Sizes U_Pipe_Sizes::From(std::span<const double> args) { return Sizes_From(U_Pipe_Order, args); }
std::array<double, 23> U_Pipe_Sizes::As_Args() const { return Sizes_As_Args(*this, U_Pipe_Order); }

namespace {
// One run of the sketch's plan: drawn by Wrap_Figure, or its values alone by Wrap_Figure_Sizes.
Figure_Worked U_Pipe_Run(const U_Pipe_Sizes& s, Figure_Worked (*finish)(const Wrap_Figure_Plan&)) {
  U_Pipe_Geometry g;
  try {
    // A failed calculation leaves a default geometry instead of a half-filled one, and the plan is
    // still built and finished.
    g = U_Pipe_Compute(s);
  } catch (const MathError&) {
    g = U_Pipe_Geometry{};
  }
  Wrap_Figure_Plan plan;
  plan.slots = U_Pipe_Slots;
  const std::array<double, 23> values = s.As_Args();
  plan.values.assign(values.begin(), values.end());
  plan.extents = {s.H1, s.H2};
  plan.dx = 2700, plan.dy = 750;
  plan.third_bound = 650;
  // The callbacks hold s and g by reference, so they may run only while this function is active,
  // that is, inside finish.
  plan.draw = [&](const Wrap_Offsets& off) { U_Pipe_Draw(s, g, off); };
  plan.largest = {s.W1, s.H1, s.W1, s.H2};
  plan.legs = {{s.W1, s.H1}, {s.W1, s.H2}};
  plan.ends = {{s.W1, s.H1}, {s.W1, s.H2}};
  plan.area = [&] { return U_Pipe_Area(s); };
  return finish(plan);
}
}  // namespace

Figure_Worked Byouga_UjiKan(const U_Pipe_Sizes& s) { return U_Pipe_Run(s, Wrap_Figure); }
Figure_Worked U_Pipe_Figure_Sizes(const U_Pipe_Sizes& s) { return U_Pipe_Run(s, Wrap_Figure_Sizes); }

void Register_U_Pipe_Figures() {
  // The item keeps the sizes handed, stored before the sketch runs: its scale reads L1.
  Register_Kept_Figure("U字管", U_Pipe_Slots, [](Figure_Args a) {
    return Byouga_UjiKan(U_Pipe_Sizes::From(a));
  });
  // A second entry under the same name gives the values without drawing, from the same 23
  // arguments in the same order.
  Register_Figure_Sizes("U字管", [](Figure_Args a) { return U_Pipe_Figure_Sizes(U_Pipe_Sizes::From(a)); });
}

}  // namespace mrx6
