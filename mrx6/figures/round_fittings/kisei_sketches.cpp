// The ready-made round fittings drawn at fixed proportions: straight pipe, sleeve, 丸_1.6, the elbows,
// reducer, tees and crosses. Their dimension lines carry the boxes of the diameters (and the pipes'
// length); typed sizes never change the picture, and nothing is checked.
#include "mrx6/figures/round_fittings/round_fittings.h"

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/figures/round_fittings/sketch_plan.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

namespace round_fittings_kisei_sketches {
namespace {

using P = Sketch_Point;
// Each entry point draws one ready-made fitting: it puts nominal sizes into this shared state on
// the first pass, reads them back, collects dimensions, fitting ends and lines in a Sketch_Plan
// and hands that to Draw_Sketch_Plan. Elbows, tees and crosses each go through one parameterised
// routine, and the straight pieces share their dimension lines. The sizes must be set before a
// helper such as Tee or Pipe_Dimensions runs, since those take whatever the state holds. J, the
// length of a fitting end, is the margin that leaves room for the spigots, so bodies with fitting
// ends start at J instead of 0.
Maru_Sketch_State& N = Maru_Sketch;

// The straight pieces share their two dimension lines.
void Pipe_Dimensions(Sketch_Plan& plan) {
  plan.Dimension(Sym::C1, P{0, 0}, P{0, N.D1}, 180, 100);
  plan.Dimension(Sym::L1, P{0, 0}, P{N.L, 0}, 270, 100);
}

// The sleeve and 丸_1.6: a plate hatched with upward diagonals over the whole pipe, D 200 by L 400.
Sketch_Plan Hatched_Pipe() {
  // The comma keeps both assignments under the one if; with a semicolon between them, L would be
  // set again on every pass.
  if (Sketch_First_Pass()) N.D1 = 200, N.L = 400;
  Sketch_Plan plan;
  Pipe_Dimensions(plan);
  plan.Filled_Box(P{0, 0}, P{N.L, N.D1}, 4);
  return plan;
}

// theta counts on the first pass only; after that the angle comes from N.Theta. seams is the
// number of segments, so 4 gives three seam lines and 0 gives none.
void Elbow(double theta, int seams) {
  if (Sketch_First_Pass()) N.D1 = 200, N.R = 200, N.Theta = theta;
  const double J = Sketch_J(), D = N.D1, R = N.R, t = N.Theta;
  // The bend's centre lies J in from both axes, which leaves the first end's spigot room down to y
  // = 0, where C1 is measured. With J 70 and R and D 200, that end runs from x 270 to 470.
  const P O{J, J};
  Sketch_Plan plan;
  plan.Dimension(Sym::C1, P{J + R, 0}, P{J + R + D, 0}, 270, 100);
  plan.Fitting_End(P{J + R, J}, 0, D, "下");
  plan.Fitting_End(Along(O, R, t), t, D, "上");
  plan.Arc(O, R, 0, t, Pen_Body);
  plan.Arc(O, R + D, 0, t, Pen_Body);
  // The seams of a segmented elbow; the pressed elbows have none.
  for (int i = 1; i < seams; ++i) {
    // t * i is worked out first, in double; i / seams on its own would be an integer division
    // giving 0. For 90° in 4 segments the seams fall at 22.5, 45 and 67.5.
    const double phi = t * i / seams;
    plan.Line(Along(O, R, phi), Along(O, R + D, phi), Pen_Body);
  }
  plan.Arc(O, R + D / 2, 0, t, Pen_Centre);
  Draw_Sketch_Plan(plan);
}

// How the right-hand end of a tee or cross is drawn: a fitting end, a thick line standing for one, or a
// cone to a reduced end with its fitting end.
enum class Right_End { Fitting, Thick, Reduced };

// Sets no sizes itself, so the caller must have done so. c, b and D2, with the low and end_x made
// from them, count only for Reduced; the plain tees need not set them.
void Tee(Right_End right) {
  const double J = Sketch_J(), D1 = N.D1, Db = N.Db, H = N.H, L = N.L, a = N.a;
  const bool reduced = right == Right_End::Reduced;
  const double c = N.c, b = N.b, D2 = N.D2;
  // With D1 200, D2 150, J 70, L 300, c 100 and b 50, low is 25 and end_x 520; the C2 line stands
  // J further out, at 590.
  const double low = (D1 - D2) / 2, end_x = J + L + c + b;
  Sketch_Plan plan;
  plan.Dimension(Sym::C1, P{0, 0}, P{0, D1}, 180, 50);
  if (reduced) plan.Dimension(Sym::C2, P{2 * J + L + c + b, low}, P{2 * J + L + c + b, low + D2}, 0, 50);
  // C3 is taken at the branch's end line, not at its spigot tip J higher, unlike C1 and C2, which
  // are taken at the tips.
  plan.Dimension(Sym::C3, P{J + a, H + D1}, P{J + a + Db, H + D1}, 90, 100);
  plan.Fitting_End(P{J, 0}, 90, D1, "上");
  if (right == Right_End::Fitting) plan.Fitting_End(P{J + L, 0}, 90, D1, "下");
  if (reduced) plan.Fitting_End(P{end_x, low}, 90, D2, "下");
  // The side is relative to the direction: "下" is below at 0, to the right at 90 and above at 180.
  // This end therefore starts at the branch's right-hand corner and points up.
  plan.Fitting_End(P{J + a + Db, H + D1}, 180, Db, "下");
  plan.Line(P{J, 0}, P{J + L, 0}, Pen_Body);
  if (reduced) plan.Line(P{J + L + c, low}, P{end_x, low}, Pen_Body);
  // The top edge is broken between J + a and J + a + Db, where the branch opens into the main
  // pipe.
  plan.Line(P{J, D1}, P{J + a, D1}, Pen_Body);
  plan.Line(P{J + a + Db, D1}, P{J + L, D1}, Pen_Body);
  if (reduced) plan.Line(P{J + L + c, (D1 + D2) / 2}, P{end_x, (D1 + D2) / 2}, Pen_Body);
  plan.Line(P{J + a, D1}, P{J + a, H + D1}, Pen_Body);
  plan.Line(P{J + a + Db, D1}, P{J + a + Db, H + D1}, Pen_Body);
  if (reduced) {
    plan.Line(P{J + L, 0}, P{J + L + c, low}, Pen_Body);
    plan.Line(P{J + L, D1}, P{J + L + c, low + D2}, Pen_Body);
    plan.Line(P{J + L, 0}, P{J + L, D1}, Pen_Body);
    plan.Line(P{J + L + c, low}, P{J + L + c, (D1 + D2) / 2}, Pen_Body);
  }
  if (right == Right_End::Thick) plan.Line(P{J + L, -25}, P{J + L, D1 + 25}, Pen_Thick);
  // This is the middle of the main pipe, and it lies on the branch's axis only while a = (L - Db)
  // / 2. The defaults keep to that: 100 for L 400 and Db 200, 75 for L 300 and Db 150.
  const P meet{J + L / 2, D1 / 2};
  plan.Line(P{J + a, D1}, meet, Pen_Thin);
  plan.Line(P{J + a + Db, D1}, meet, Pen_Thin);
  plan.Line(P{J, D1 / 2}, P{reduced ? end_x : J + L, D1 / 2}, Pen_Centre);
  plan.Line(meet, P{J + L / 2, H + D1 + J}, Pen_Centre);
  Draw_Sketch_Plan(plan);
}

void Cross(Right_End right) {
  if (Sketch_First_Pass()) {
    N.D1 = N.Db = 200;
    N.a = 100;
    // Two margins of J + a around the 200 wide pipe: 2 * (70 + 100) + 200 = 540.
    N.Side = 2 * (Sketch_J() + N.a) + 200;
    if (right == Right_End::Reduced) N.D2 = 150, N.c = 100, N.b = 50;
  }
  const double J = Sketch_J(), a = N.a, S = N.Side, c = N.c, b = N.b, D2 = N.D2;
  // The picture is square, so lo and hi serve for x and y alike: 170 and 370 for a side of 540.
  // They lie 200 apart as long as J is the one Side was built with.
  const double lo = J + a, hi = S - J - a;
  const bool reduced = right == Right_End::Reduced;
  Sketch_Plan plan;
  plan.Dimension(Sym::C1, P{0, lo}, P{0, lo + 200}, 180, 50);
  if (reduced) plan.Dimension(Sym::C2, P{S + c + b, (S - D2) / 2}, P{S + c + b, (S + D2) / 2}, 0, 50);
  plan.Dimension(Sym::C3, P{lo, 0}, P{lo + 200, 0}, 270, 50);
  plan.Dimension(Sym::C4, P{lo, S}, P{lo + 200, S}, 90, 50);
  plan.Fitting_End(P{J, lo}, 90, 200, "上");
  if (right == Right_End::Fitting) plan.Fitting_End(P{S - J, lo}, 90, 200, "下");
  if (reduced) plan.Fitting_End(P{S - J + c + b, (S - D2) / 2}, 90, D2, "下");
  plan.Fitting_End(P{lo, J}, 0, 200, "下");
  plan.Fitting_End(P{lo, S - J}, 0, 200, "上");
  plan.Line(P{J, lo}, P{lo, lo}, Pen_Body);
  plan.Line(P{J, hi}, P{lo, hi}, Pen_Body);
  plan.Line(P{S - J, lo}, P{hi, lo}, Pen_Body);
  plan.Line(P{S - J, hi}, P{hi, hi}, Pen_Body);
  plan.Line(P{lo, 0}, P{lo, lo}, Pen_Body);
  plan.Line(P{hi, 0}, P{hi, lo}, Pen_Body);
  plan.Line(P{lo, S - J}, P{lo, hi}, Pen_Body);
  plan.Line(P{hi, S - J}, P{hi, hi}, Pen_Body);
  if (reduced) {
    plan.Line(P{S - J + c, (S - D2) / 2}, P{S - J + c + b, (S - D2) / 2}, Pen_Body);
    plan.Line(P{S - J + c, (S + D2) / 2}, P{S - J + c + b, (S + D2) / 2}, Pen_Body);
    plan.Line(P{S - J, lo}, P{S - J, hi}, Pen_Body);
    plan.Line(P{S - J + c, (S - D2) / 2}, P{S - J + c, (S + D2) / 2}, Pen_Body);
    plan.Line(P{S - J, lo}, P{S - J + c, (S - D2) / 2}, Pen_Body);
    plan.Line(P{S - J, hi}, P{S - J + c, (S + D2) / 2}, Pen_Body);
  }
  if (right == Right_End::Thick) plan.Line(P{S - J, lo - 25}, P{S - J, hi + 25}, Pen_Thick);
  // The joint lines stop 20 short of the centre: with side 540 the upper pair meets at (270, 290)
  // and the lower at (270, 250).
  plan.Line(P{lo, hi}, P{S / 2, S / 2 + 20}, Pen_Thin);
  plan.Line(P{hi, hi}, P{S / 2, S / 2 + 20}, Pen_Thin);
  plan.Line(P{lo, lo}, P{S / 2, S / 2 - 20}, Pen_Thin);
  plan.Line(P{hi, lo}, P{S / 2, S / 2 - 20}, Pen_Thin);
  plan.Line(P{0, S / 2}, P{S, S / 2}, Pen_Centre);
  plan.Line(P{S / 2, 0}, P{S / 2, S}, Pen_Centre);
  Draw_Sketch_Plan(plan);
}

void Plain_Tee_Defaults() {
  if (Sketch_First_Pass()) N.D1 = 200, N.Db = 200, N.H = 100, N.L = 400, N.a = 100;
}

}  // namespace
}  // namespace round_fittings_kisei_sketches

void Byouga_Maru_Choku() {
  using namespace round_fittings_kisei_sketches;
  // L 900 goes with the fixed seam loop below: its last slant starts at 800 and ends at 900,
  // exactly on the right-hand edge.
  if (Sketch_First_Pass()) N.D1 = 200, N.L = 900;
  const double D = N.D1, L = N.L;
  Sketch_Plan plan;
  Pipe_Dimensions(plan);
  plan.Line(P{0, 0}, P{L, 0}, Pen_Body);
  plan.Line(P{0, D}, P{L, D}, Pen_Body);
  plan.Line(P{0, 0}, P{0, D}, Pen_Body);
  plan.Line(P{L, 0}, P{L, D}, Pen_Body);
  plan.Line(P{0, D / 2}, P{L, D / 2}, Pen_Centre);
  // The spiral seam, five slants 100 wide every 200.
  for (double x = 0; x <= 800; x += 200) plan.Line(P{x, 0}, P{x + 100, D}, Pen_Body);
  Draw_Sketch_Plan(plan);
}

void Byouga_Maru_Sleeve() {
  using namespace round_fittings_kisei_sketches;
  Sketch_Plan plan = Hatched_Pipe();
  // Read only after Hatched_Pipe, which sets D1 on the first pass.
  const double D = N.D1;
  // The two stops at the left end, below and above.
  plan.Line(P{0, -10}, P{0, -30}, Pen_Body);
  plan.Line(P{0, -10}, P{20, -10}, Pen_Body);
  plan.Line(P{0, D + 10}, P{0, D + 30}, Pen_Body);
  plan.Line(P{0, D + 10}, P{20, D + 10}, Pen_Body);
  Draw_Sketch_Plan(plan);
}

void Byouga_Maru_Jikkan() {
  using namespace round_fittings_kisei_sketches;
  Draw_Sketch_Plan(Hatched_Pipe());
}

void Byouga_Maru_E90() {
  using namespace round_fittings_kisei_sketches;
  // Two kinds share this procedure, and the exact kind name decides whether seams are drawn.
  Elbow(90, MF_Kisei_Name == "丸_90" ? 4 : 0);
}
void Byouga_Maru_E45() {
  using namespace round_fittings_kisei_sketches;
  // Three segments give seams at 15 and 30 degrees.
  Elbow(45, MF_Kisei_Name == "丸_45" ? 3 : 0);
}

void Byouga_Maru_Reducer() {
  using namespace round_fittings_kisei_sketches;
  if (Sketch_First_Pass()) N.D1 = 300, N.D2 = 200, N.L = 300, N.a = 50, N.b = 50;
  const double J = Sketch_J(), D1 = N.D1, D2 = N.D2, L = N.L, a = N.a, b = N.b;
  // With J 70 and the defaults, low is 50 and the slope runs from x1 120 to x2 420, with the small
  // end at x3 470.
  const double low = (D1 - D2) / 2, x1 = J + a, x2 = J + a + L, x3 = J + a + L + b;
  Sketch_Plan plan;
  plan.Dimension(Sym::C1, P{0, 0}, P{0, D1}, 180, 50);
  plan.Dimension(Sym::C2, P{2 * J + a + L + b, low}, P{2 * J + a + L + b, low + D2}, 0, 50);
  plan.Fitting_End(P{J, 0}, 90, D1, "上");
  plan.Fitting_End(P{x3, low}, 90, D2, "下");
  plan.Straight_Slope_Straight(J, x1, x2, x3, D1, low, D2);
  plan.Line(P{J, D1 / 2}, P{x3, D1 / 2}, Pen_Centre);
  Draw_Sketch_Plan(plan);
}

void Byouga_Maru_T() {
  using namespace round_fittings_kisei_sketches;
  Plain_Tee_Defaults();
  Tee(Right_End::Fitting);
}

void Byouga_Maru_TM() {
  using namespace round_fittings_kisei_sketches;
  Plain_Tee_Defaults();
  Tee(Right_End::Thick);
}

void Byouga_Maru_RT() {
  using namespace round_fittings_kisei_sketches;
  if (Sketch_First_Pass()) N.D1 = 200, N.D2 = 150, N.Db = 150, N.H = 100, N.L = 300, N.c = 100, N.b = 50, N.a = 75;
  Tee(Right_End::Reduced);
}

void Byouga_Maru_Cross() {
  using namespace round_fittings_kisei_sketches;
  Cross(Right_End::Fitting);
}
void Byouga_Maru_CrossM() {
  using namespace round_fittings_kisei_sketches;
  Cross(Right_End::Thick);
}
void Byouga_Maru_RCross() {
  using namespace round_fittings_kisei_sketches;
  Cross(Right_End::Reduced);
}

}  // namespace mrx6
