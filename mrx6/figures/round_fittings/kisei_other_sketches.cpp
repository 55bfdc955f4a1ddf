// The other ready-made round fittings (nipple, neck, cap, collar, ﾋﾟﾝｷｰ, the Y branches with and without
// an upright bend and a reduced end, the S pipe) and the two flexible ducts, drawn at fixed proportions.
// Only the flexible ducts write a size: the length chosen in metres, as millimetres in L1.
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/figures/round_fittings/round_fittings.h"
#include "mrx6/figures/round_fittings/sketch_plan.h"
#include "mrx6/forms/inputmf_f.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace round_fittings_kisei_other_sketches {
namespace {

using P = Sketch_Point;
// N aliases shared state: defaults and typed sizes are read from it, and Maru_Y_Points leaves its
// points there.
Maru_Sketch_State& N = Maru_Sketch;

void Short_Piece_Defaults() {
  if (Sketch_First_Pass()) N.D1 = 250;
}

// The nipple, neck and ﾋﾟﾝｷｰ draw their own spigot of 100 whatever was drawn before: their diameter and
// their first fitting end.
Sketch_Plan Long_Spigot_Piece() {
  // These are shared values rather than locals, so they stay set after the sketch is drawn.
  End_Siro = 100;
  End_Length = End_Bead + 100;
  Short_Piece_Defaults();
  // The plan is handed back undrawn; the caller adds its own body and passes it to
  // Draw_Sketch_Plan.
  Sketch_Plan plan;
  plan.Dimension(Sym::C1, P{0, 0}, P{0, N.D1}, 180, 100);
  plan.Fitting_End(P{Sketch_J(), 0}, 90, N.D1, "上");
  return plan;
}

// The cap and the collar: an open box 3J long closed by a line at the right.
void Closed_Piece(double overhang, int16_t pen) {
  Short_Piece_Defaults();
  const double J = Sketch_J(), D = N.D1;
  Sketch_Plan plan;
  plan.Dimension(Sym::C1, P{0, 0}, P{0, D}, 180, 100);
  plan.Filled_Box(P{0, 0}, P{3 * J, D}, 1);
  // The closing line runs past both edges by the overhang: with D 250 and an overhang of 25 it
  // goes from -25 to 275.
  plan.Line(P{3 * J, -overhang}, P{3 * J, D + overhang}, pen);
  plan.Line(P{0, D / 2}, P{3 * J, D / 2}, Pen_Centre);
  Draw_Sketch_Plan(plan);
}

// What distinguishes the four Y branches.
struct Y_Kind {
  bool reduced, bend;
};

// D2, c, b and R get defaults just for the kinds that use them; for the others they keep whatever
// the shared state holds.
void Y_Defaults(Y_Kind kind) {
  if (!Sketch_First_Pass()) return;
  N.D1 = 200, N.Db = 150, N.L = 400, N.a = 100, N.h = 50, N.Theta = 45;
  if (kind.reduced) N.D2 = 150, N.c = 100, N.b = 50;
  if (kind.bend) N.R = 100;
}

void Y_Branch(Y_Kind kind) {
  Y_Defaults(kind);
  // Must follow Y_Defaults, whose sizes it reads, and precede the plan, which takes P1 to P4, Q,
  // M, E and O from N.
  Maru_Y_Points(Sketch_J());
  const double J = Sketch_J(), D1 = N.D1, D2 = N.D2, Db = N.Db, L = N.L, c = N.c, b = N.b, t = N.Theta;
  // Half the difference in diameters centres the reduced end on the main axis: (200 - 150) / 2 =
  // 25, so it spans 25 to 175. Both values depend on sizes that may be left over in the plain
  // kinds, so use them under kind.reduced.
  const double low = (D1 - D2) / 2, end_x = J + L + c + b;
  Sketch_Plan plan;
  plan.Dimension(Sym::C1, P{0, 0}, P{0, D1}, 180, 50);
  if (kind.reduced) plan.Dimension(Sym::C2, P{2 * J + L + c + b, low}, P{2 * J + L + c + b, (D1 + D2) / 2}, 0, 50);
  // With a bend the branch ends level at E and its diameter is measured horizontally; without one
  // it ends square to its slope, from P3 to P4.
  if (kind.bend)
    plan.Dimension(Sym::C3, N.E, P{N.E.x + Db, N.E.y}, 90, J + 100);
  else
    plan.Dimension(Sym::C3, N.P3, N.P4, t, J + 100);
  plan.Fitting_End(P{J, 0}, 90, D1, "上");
  if (kind.reduced)
    plan.Fitting_End(P{end_x, low}, 90, D2, "下");
  else
    plan.Fitting_End(P{J + L, 0}, 90, D1, "下");
  if (kind.bend)
    plan.Fitting_End(N.E, 0, Db, "上");
  else
    plan.Fitting_End(N.P4, t + 90, Db, "下");
  plan.Line(P{J, 0}, P{J + L, 0}, Pen_Body);
  if (kind.reduced) plan.Line(P{J + L + c, low}, P{end_x, low}, Pen_Body);
  // The main pipe's top edge is drawn in two parts, leaving the gap from P1 to P2 open for the
  // branch.
  plan.Line(P{J, D1}, N.P1, Pen_Body);
  plan.Line(N.P2, P{J + L, D1}, Pen_Body);
  if (kind.reduced) plan.Line(P{J + L + c, (D1 + D2) / 2}, P{end_x, (D1 + D2) / 2}, Pen_Body);
  plan.Line(N.P1, N.P3, Pen_Body);
  plan.Line(N.P2, N.P4, Pen_Body);
  // The direction from O to P3, and also to P4. At θ 45 it is 315, so the arcs turn 45 degrees and
  // finish upright at 360, the inner one at E and the outer one Db to its right.
  const double bend_from = 360 - (90 - t);
  if (kind.bend) {
    plan.Line(N.P3, N.P4, Pen_Body);
    plan.Arc(N.O, N.R, bend_from, 360, Pen_Body);
    plan.Arc(N.O, N.R + Db, bend_from, 360, Pen_Body);
  }
  // The reducer falls from D1 to D2 over the length c, between two upright seams.
  if (kind.reduced) {
    plan.Line(P{J + L, 0}, P{J + L, D1}, Pen_Body);
    plan.Line(P{J + L + c, low}, P{J + L + c, (D1 + D2) / 2}, Pen_Body);
    plan.Line(P{J + L, 0}, P{J + L + c, low}, Pen_Body);
    plan.Line(P{J + L, D1}, P{J + L + c, (D1 + D2) / 2}, Pen_Body);
  }
  // The two strokes meeting at Q on the main axis show the join of branch and main pipe.
  plan.Line(N.P1, N.Q, Pen_Thin);
  plan.Line(N.P2, N.Q, Pen_Thin);
  plan.Line(P{J, D1 / 2}, P{kind.reduced ? end_x : J + L, D1 / 2}, Pen_Centre);
  if (kind.bend) plan.Arc(N.O, N.R + Db / 2, bend_from, 360, Pen_Centre);
  plan.Line(N.Q, N.M, Pen_Centre);
  Draw_Sketch_Plan(plan);
}

// A flexible duct's length, chosen in metres on the entry form, in millimetres, for the item's L1.
Figure_Worked Flexible_Length() {
  // The item's L1 comes from the form on each call, while the drawing uses N.L, so the chosen
  // length does not stretch the sketch. A choice of 5 gives 5000.
  Figure_Worked item;
  item.Set(Sym::L1, vb::Val(InputMF_F->CB_Fureki_L.Text.get()) * 1000);
  if (Sketch_First_Pass()) N.D1 = 200, N.L = 900;
  return item;
}

}  // namespace
}  // namespace round_fittings_kisei_other_sketches

// Works from N's sizes, with J as the x where the main pipe's body starts. The branch leaves the
// top edge at θ, and sin θ must not be 0 because P2 and Q divide by it.
void Maru_Y_Points(double J) {
  using namespace round_fittings_kisei_other_sketches;
  const double t = N.Theta, R = N.R;
  N.P1 = {J + N.a, N.D1};
  // The slanted branch cuts a gap wider than its diameter, Db / sin θ: 150 at 45 degrees opens
  // about 212.
  N.P2 = {N.P1.x + N.Db / Cos_Deg(90 - t), N.D1};
  N.P4 = Along(N.P2, N.h, t);
  // Turning back square to the branch puts P3 on the slope through P1, which makes that edge Db /
  // tan θ longer than h: 50 + 150 = 200 at 45 degrees.
  N.P3 = Along(N.P4, N.Db, t + 90);
  // Going back down the slope from the middle of the gap to half of D1 finds where the two axes
  // cross.
  N.Q = {(N.P1.x + N.P2.x) / 2 - (N.D1 / 2) * Cos_Deg(t) / Sin_Deg(t), N.D1 / 2};
  N.M = Midpoint(N.P3, N.P4);
  // E is where the bend's inner arc turns upright. O lies R to its left, at distance R from P3 and
  // R + Db from P4, so both arcs join the branch edges smoothly.
  N.E = {N.P3.x + R - R * Cos_Deg(90 - t), N.P3.y + R * Sin_Deg(90 - t)};
  N.O = {N.E.x - R, N.E.y};
}

void Byouga_Maru_Nipple() {
  using namespace round_fittings_kisei_other_sketches;
  Sketch_Plan plan = Long_Spigot_Piece();
  // Read D1 after Long_Spigot_Piece, which may just have set its first-pass default.
  const double J = Sketch_J(), S = Sketch_Siro(), D = N.D1;
  plan.Line(P{J, 0}, P{J + S, 0}, Pen_Body);
  plan.Line(P{J, D}, P{J + S, D}, Pen_Body);
  plan.Line(P{J + S, 0}, P{J + S, D}, Pen_Body);
  plan.Line(P{J, D / 2}, P{J + S, D / 2}, Pen_Centre);
  Draw_Sketch_Plan(plan);
}

void Byouga_Maru_Neck() {
  using namespace round_fittings_kisei_other_sketches;
  Sketch_Plan plan = Long_Spigot_Piece();
  const double J = Sketch_J(), S = Sketch_Siro(), D = N.D1;
  plan.Fitting_End(P{2 * J, 0}, 90, D, "上");
  // The 20 wide strip starts at the second fitting end's line, 2J from the left.
  plan.Filled_Box(P{2 * J, 0}, P{2 * J + 20, D}, 2);
  plan.Line(P{J, D / 2}, P{J + S, D / 2}, Pen_Centre);
  Draw_Sketch_Plan(plan);
}

void Byouga_Maru_Cap() {
  using namespace round_fittings_kisei_other_sketches;
  Closed_Piece(25, Pen_Thick);
}
void Byouga_Maru_Collar() {
  using namespace round_fittings_kisei_other_sketches;
  Closed_Piece(20, Pen_Body);
}

void Byouga_Maru_Pinky() {
  using namespace round_fittings_kisei_other_sketches;
  Sketch_Plan plan = Long_Spigot_Piece();
  const double J = Sketch_J(), S = Sketch_Siro(), D = N.D1;
  // The cone tapers over 0.75 S beyond the straight part and comes to a point on the axis.
  const P tip{J + 1.75 * S, D / 2};
  plan.Dimension(Sym::C2, P{J + S, 0}, P{J + S, D}, 0, 200);
  plan.Line(P{J, 0}, P{J + S, 0}, Pen_Body);
  plan.Line(P{J, D}, P{J + S, D}, Pen_Body);
  plan.Line(P{J + S, 0}, tip, Pen_Body);
  plan.Line(P{J + S, D}, tip, Pen_Body);
  plan.Line(P{J, D / 2}, tip, Pen_Centre);
  Draw_Sketch_Plan(plan);
}

void Byouga_Maru_Y() {
  using namespace round_fittings_kisei_other_sketches;
  // The flags are positional, reduced first and bend second.
  Y_Branch({false, false});
}
void Byouga_Maru_RY() {
  using namespace round_fittings_kisei_other_sketches;
  Y_Branch({true, false});
}
void Byouga_Maru_TY() {
  using namespace round_fittings_kisei_other_sketches;
  Y_Branch({false, true});
}
void Byouga_Maru_RTY() {
  using namespace round_fittings_kisei_other_sketches;
  Y_Branch({true, true});
}

void Byouga_Maru_S() {
  using namespace round_fittings_kisei_other_sketches;
  if (Sketch_First_Pass()) N.D1 = 200, N.F = 200, N.a = 100, N.K = 500, N.b = 100;
  const double J = Sketch_J(), D = N.D1, F = N.F, a = N.a, K = N.K, b = N.b;
  // The corners along the axis: the first straight ends at x1, the slope at x2 and the second
  // straight at x3. L1 is measured from J to x3, leaving out the left fitting end: 100 + 500 + 100
  // = 700 at the defaults.
  const double x1 = J + a, x2 = J + a + K, x3 = J + a + K + b;
  Sketch_Plan plan;
  plan.Dimension(Sym::C1, P{0, 0}, P{0, D}, 180, 100);
  plan.Dimension(Sym::F1, P{0, D}, P{0, D + F}, 180, 100);
  plan.Dimension(Sym::L1, P{J, 0}, P{x3, 0}, 270, 100);
  plan.Fitting_End(P{J, 0}, 90, D, "上");
  plan.Fitting_End(P{x3, F}, 90, D, "下");
  plan.Straight_Slope_Straight(J, x1, x2, x3, D, F, D);
  plan.Path({P{J, D / 2}, P{x1, D / 2}, P{x2, F + D / 2}, P{x3, F + D / 2}}, Pen_Centre);
  Draw_Sketch_Plan(plan);
}

Figure_Worked Byouga_Maru_Fureki1() {
  using namespace round_fittings_kisei_other_sketches;
  // Comes before D1 and L are read, since it sets their first-pass defaults.
  Figure_Worked item = Flexible_Length();
  const double D = N.D1, L = N.L;
  Sketch_Plan plan;
  plan.Dimension(Sym::C1, P{0, 0}, P{0, D}, 180, 100);
  plan.Line(P{0, 0}, P{L, 0}, Pen_Body);
  plan.Line(P{0, D}, P{L, D}, Pen_Body);
  plan.Line(P{0, 0}, P{0, D}, Pen_Body);
  plan.Line(P{L, 0}, P{L, D}, Pen_Body);
  plan.Line(P{0, D / 2}, P{L, D / 2}, Pen_Centre);
  // One rib per 100, less the one that would fall on the right end: L 900 gives 8, at 100 to 800.
  // Below 200 there are none.
  const int n = static_cast<int>(L / 100) - 1;
  for (int i = 1; i <= n; ++i) plan.Line(P{100.0 * i, 0}, P{100.0 * i, D}, Pen_Thin);
  Draw_Sketch_Plan(plan);
  return item;
}

Figure_Worked Byouga_Maru_Fureki2() {
  using namespace round_fittings_kisei_other_sketches;
  Figure_Worked item = Flexible_Length();
  const double D = N.D1, L = N.L;
  Sketch_Plan plan;
  plan.Dimension(Sym::C1, P{0, 25}, P{0, D + 25}, 180, 100);
  plan.Filled_Box(P{0, 25}, P{25, D + 25}, 1);
  plan.Filled_Box(P{L - 25, 25}, P{L, D + 25}, 1);
  // The corner arcs carry the outline from the 25 wide end pieces to a body standing 15 outside
  // them, at y 10 and D + 40.
  plan.Arc(P{40, 25}, 15, 180, 270, Pen_Body);
  plan.Arc(P{40, D + 25}, 15, 90, 180, Pen_Body);
  plan.Arc(P{L - 40, D + 25}, 15, 0, 90, Pen_Body);
  plan.Arc(P{L - 40, 25}, 15, 270, 360, Pen_Body);
  plan.Line(P{40, 10}, P{L - 40, 10}, Pen_Body);
  plan.Line(P{40, D + 40}, P{L - 40, D + 40}, Pen_Body);
  plan.Line(P{0, D / 2 + 25}, P{L, D / 2 + 25}, Pen_Centre);
  // Ribs stand 150 apart here: L 900 gives 5, at 150 to 750. They stop at the end pieces' height,
  // short of the body's outer edges.
  const int n = static_cast<int>(L / 150) - 1;
  for (int i = 1; i <= n; ++i) plan.Line(P{150.0 * i, 25}, P{150.0 * i, D + 25}, Pen_Thin);
  Draw_Sketch_Plan(plan);
  return item;
}

}  // namespace mrx6
