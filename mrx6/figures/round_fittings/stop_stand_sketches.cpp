// The other steel items of the flange-type group: the sway stop ﾌﾚ止め (a U channel), the sliding stop
// ｽﾞﾘ止め and the double angle Wｱﾝｸﾞﾙ (angles 100 a leg in oblique view), the stands on two or four legs
// and the duct leg. Steel is drawn 50 wide at fixed proportions; the hole distances are checked
// against the member they lie on, as typed.
#include <cmath>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/figures/round_fittings/round_fittings.h"
#include "mrx6/figures/round_fittings/sketch_plan.h"
#include "mrx6/figures/round_fittings/steel_sketch.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

namespace round_fittings_stop_stand_sketches {
namespace {

using P = Sketch_Point;
// A reference, not a copy: the defaults the figures write through it land in the shared
// Maru_Sketch, and Receding reads its angle from there.
Maru_Sketch_State& N = Maru_Sketch;

// Guard and limit are both L1, so nothing is compared until L1 holds a text; an empty L2 or L3
// then counts as 0. The figure passes equal_fails as true, so with L1 800, holes at 300 + 500 give
// the message just as 300 + 501 do.
constexpr Steel_Check FureDome_Checks[] = {
    {Sym::L1, Sym::L1, {Sym::L2, Sym::L3, -1}, "L2+L3がL1を超えています！"},
};
// Each row has its own guard: C1 and C2 are compared only once their own box is filled, each alone
// against L1, while the L2 + L3 row waits for L1. One entry can therefore fail several rows.
constexpr Steel_Check ZuriDome_Checks[] = {
    {Sym::L1, Sym::L1, {Sym::L2, Sym::L3, -1}, "L2+L3がL1を超えています！"},
    {Sym::C1, Sym::L1, {Sym::C1, -1, -1}, "C1がL1を超えています！"},
    {Sym::C2, Sym::L1, {Sym::C2, -1, -1}, "C2がL1を超えています！"},
};
// Used for the two-legged stand only, the one that draws the C1 and C2 holes.
constexpr Steel_Check Uma2_Checks[] = {
    {Sym::W1, Sym::W1, {Sym::C1, Sym::C2, -1}, "C1+C2がW1を超えています！"},
};
// Guarded by W2, so an empty foot plate width raises no message even when W1 is filled.
constexpr Steel_Check Uma_Checks[] = {
    {Sym::W2, Sym::W1, {Sym::W2, -1, -1}, "W2がW1を超えています！"},
};
constexpr Steel_Check DuctAsi_Checks[] = {
    {Sym::L1, Sym::L1, {Sym::C1, Sym::C2, -1}, "C1+C2がL1を超えています！"},
};

// A point `along` the receding direction of the oblique views from p.
P Receding(P p, double along) { return {p.x + along * Cos_Deg(N.Theta), p.y + along * Sin_Deg(N.Theta)}; }

}  // namespace
}  // namespace round_fittings_stop_stand_sketches

void Byouga_Maru_FureDome() {
  using namespace round_fittings_stop_stand_sketches;
  // The defaults must be in place before the sizes are copied into locals below, or a first pass
  // would draw with the old values.
  if (Sketch_First_Pass()) N.W1 = 500, N.L1 = 800, N.L2 = 150, N.L3 = 200;
  Steel_Origin(2000, -1000);
  const double W = N.W1, L1 = N.L1, L2 = N.L2, L3 = N.L3;
  // W1 is the clear width between the legs: each leg adds 50, so 500 gives a channel 600 wide
  // overall.
  Steel_Dim(Sym::W1, P{50, 0}, P{W + 50, 0}, 270, 100);
  Steel_Dim(Sym::L1, P{W + 100, 0}, P{W + 100, L1}, 0, 400);
  // L2 runs down from the open top and L3 on from where L2 ends, both at 100, inside the L1 line
  // set off by 400.
  Steel_Dim(Sym::L2, P{W + 100, L1}, P{W + 100, L1 - L2}, 0, 100);
  Steel_Dim(Sym::L3, P{W + 100, L1 - L2}, P{W + 100, L1 - L2 - L3}, 0, 100);
  Steel_Line(P{0, 0}, P{0, L1}, Pen_Body);
  Steel_Line(P{W + 100, 0}, P{W + 100, L1}, Pen_Body);
  Steel_Line(P{0, 0}, P{W + 100, 0}, Pen_Body);
  Steel_Line(P{50, 50}, P{50, L1}, Pen_Thick);
  Steel_Line(P{W + 50, 50}, P{W + 50, L1}, Pen_Thick);
  Steel_Line(P{50, 50}, P{W + 50, 50}, Pen_Thick);
  Steel_Line(P{0, L1}, P{50, L1}, Pen_Body);
  Steel_Line(P{W + 50, L1}, P{W + 100, L1}, Pen_Body);
  // Both legs carry the same pair of holes, centred in the 50 wide leg. With the defaults they
  // stand at x 25 and 575, at heights 800 - 150 = 650 and 650 - 200 = 450.
  for (const double x : {25.0, W + 75}) {
    Steel_Hole(P{x, L1 - L2}, Pen_Body);
    Steel_Hole(P{x, L1 - L2 - L3}, Pen_Body);
  }
  Steel_Checks(FureDome_Checks, true);
}

void Byouga_Maru_ZuriDome() {
  using namespace round_fittings_stop_stand_sketches;
  // Theta belongs with the size defaults because Receding takes it from the shared state at each
  // call. At 45 degrees a length of 1000 runs about 707 right and 707 up.
  if (Sketch_First_Pass()) N.L1 = 1000, N.L2 = 333, N.L3 = 334, N.C1 = 100, N.C2 = 100, N.Theta = 45;
  Steel_Origin(2000, -1000);
  const double L1 = N.L1, L2 = N.L2, L3 = N.L3, C1 = N.C1, C2 = N.C2;
  // The near end at the origin: the C leg along x, the L leg up y, both 100.
  const P O{0, 0}, Cx{100, 0}, Ly{0, 100};
  Steel_Dim(Sym::L1, Cx, Receding(Cx, L1), 0, 400);
  Steel_Dim(Sym::C1, Cx, Receding(Cx, C1), 0, 100);
  // C2 is measured back from the far end, unlike C1, L2 and L3, which start from the near end.
  Steel_Dim(Sym::C2, Receding(Cx, L1), Receding(Cx, L1 - C2), 0, 100);
  Steel_Dim(Sym::L2, Ly, Receding(Ly, L2), 90, 100);
  Steel_Dim(Sym::L3, Receding(Ly, L2), Receding(Ly, L2 + L3), 90, 100);
  Steel_Line(O, Cx, Pen_Body);
  Steel_Line(O, Ly, Pen_Body);
  Steel_Line(Ly, Receding(Ly, L1), Pen_Body);
  Steel_Line(O, Receding(O, L1), Pen_Body);
  Steel_Line(Cx, Receding(Cx, L1), Pen_Body);
  Steel_Line(Receding(Ly, L1), Receding(O, L1), Pen_Body);
  Steel_Line(Receding(O, L1), Receding(Cx, L1), Pen_Body);
  // Holes lie on the middle of their 100 wide leg, hence the start at 50. With the defaults the C
  // leg's are 100 and 1000 - 100 = 900 along, the upright leg's 333 and 333 + 334 = 667.
  Steel_Hole(Receding(P{50, 0}, C1), Pen_Body);
  Steel_Hole(Receding(P{50, 0}, L1 - C2), Pen_Body);
  Steel_Hole(Receding(P{0, 50}, L2), Pen_Body);
  Steel_Hole(Receding(P{0, 50}, L2 + L3), Pen_Body);
  Steel_Checks(ZuriDome_Checks, true);
}

void Byouga_Maru_WAngle() {
  using namespace round_fittings_stop_stand_sketches;
  if (Sketch_First_Pass()) N.L1 = 1000, N.Theta = 45;
  Steel_Origin(1000, -1000);
  const double L1 = N.L1, c = Cos_Deg(N.Theta), s = Sin_Deg(N.Theta), t = std::tan(N.Theta * PI / 180);
  // The gap between the two angles' upright legs: 30 for the 3分 angle, 40 for the 4分 one.
  const double g = MF_FG_Name == "Wｱﾝｸﾞﾙ4分" ? 40 : 30;
  // The second angle's corner: 130 for a gap of 30, 140 for a gap of 40. Everything of that angle
  // is placed from here.
  const double X2 = 100 + g;
  Steel_Dim(Sym::L1, P{X2 + 100, 0}, P{X2 + 100 + c * L1, s * L1}, 0, 100);
  Steel_Line(P{0, 0}, P{100, 0}, Pen_Body);
  Steel_Line(P{100, 0}, P{100, 100}, Pen_Body);
  Steel_Line(P{X2, 0}, P{X2 + 100, 0}, Pen_Body);
  Steel_Line(P{X2, 0}, P{X2, 100}, Pen_Body);
  Steel_Line(P{0, 0}, P{100 / t, 100 * t}, Pen_Body);
  Steel_Line(P{100, 100}, P{100 + c * L1, 100 + s * L1}, Pen_Body);
  Steel_Line(P{100, 0}, P{100 + g / t, g * t}, Pen_Body);
  // The left angle's far upright edge shows only above the right angle's top edge, which at this x
  // lies g * t lower. At 45 degrees with a gap of 30, the top 30 is drawn.
  Steel_Line(P{100 + c * L1, 100 + s * L1}, P{100 + c * L1, 100 + s * L1 - g * t}, Pen_Body);
  Steel_Line(P{X2, 100}, P{X2 + c * L1, 100 + s * L1}, Pen_Body);
  Steel_Line(P{X2, 0}, P{X2 + c * L1, s * L1}, Pen_Body);
  Steel_Line(P{X2 + 100, 0}, P{X2 + 100 + c * L1, s * L1}, Pen_Body);
  Steel_Line(P{X2 + c * L1, 100 + s * L1}, P{X2 + c * L1, s * L1}, Pen_Body);
  Steel_Line(P{X2 + c * L1, s * L1}, P{X2 + 100 + c * L1, s * L1}, Pen_Body);
}

void Byouga_Maru_Uma() {
  using namespace round_fittings_stop_stand_sketches;
  if (Sketch_First_Pass()) N.W1 = 800, N.H1 = 800, N.L1 = 500, N.W2 = 100, N.C1 = 200, N.C2 = 200;
  Steel_Origin(2000, -1000);
  // Any other name is drawn as the two-legged stand.
  const bool four = MF_FG_Name == "ｳﾏ_4本足";
  const double W = N.W1, L1 = N.L1, W2 = N.W2, C1 = N.C1, C2 = N.C2;
  // The foot plates are W2 wide, centred under the 50 wide legs.
  const double over = (W2 - 50) / 2;
  if (four) {
    // The four-legged stand shows two sizes on this line, and has no C1 or C2 line to keep clear
    // of.
    Steel_Dim_Pair(Sym::W1, P{0, L1}, P{W, L1}, 90, 100);
  } else {
    // Set off 300 so that the C1 and C2 lines at 100 fit beneath it.
    Steel_Dim(Sym::W1, P{0, L1}, P{W, L1}, 90, 300);
    Steel_Dim(Sym::C1, P{0, L1}, P{C1, L1}, 90, 100);
    Steel_Dim(Sym::C2, P{W - C2, L1}, P{W, L1}, 90, 100);
  }
  Steel_Dim(Sym::L1, P{W, 0}, P{W, L1}, 0, 100);
  Steel_Dim(Sym::W2, P{-over, 0}, P{over + 50, 0}, 270, 100);
  Steel_Line(P{-over, 0}, P{over + 50, 0}, Pen_Thick);
  // The right foot mirrors the left: W2 100 gives an overhang of 25, so with W1 800 the plates run
  // from -25 to 75 and from 725 to 825.
  Steel_Line(P{(W - 50) - over, 0}, P{over + W, 0}, Pen_Thick);
  if (four) {
    Steel_Line(P{0, 0}, P{0, L1}, Pen_Body);
    Steel_Line(P{50, 0}, P{50, L1 - 50}, Pen_Body);
    Steel_Line(P{W, 0}, P{W, L1}, Pen_Body);
    Steel_Line(P{W - 50, 0}, P{W - 50, L1 - 50}, Pen_Body);
    Steel_Line(P{0, L1 - 50}, P{W, L1 - 50}, Pen_Body);
    // The top plate overhangs the legs by the same amount as the foot plates.
    Steel_Line(P{-over, L1}, P{over + W, L1}, Pen_Thick);
  } else {
    Steel_Line(P{0, 0}, P{0, L1}, Pen_Thick);
    Steel_Line(P{W, 0}, P{W, L1}, Pen_Thick);
    Steel_Line(P{50, 0}, P{50, L1 - 50}, Pen_Body);
    Steel_Line(P{W - 50, 0}, P{W - 50, L1 - 50}, Pen_Body);
    Steel_Line(P{50, L1 - 50}, P{W - 50, L1 - 50}, Pen_Body);
    Steel_Line(P{0, L1}, P{W, L1}, Pen_Thick);
    // Halfway down the 50 deep top rail. C1 counts from the left edge and C2 from the right, so
    // the defaults put the holes at 200 and 800 - 200 = 600.
    Steel_Hole(P{C1, L1 - 25}, Pen_Body);
    Steel_Hole(P{W - C2, L1 - 25}, Pen_Body);
  }
  // The leader to the foot plate's hole note, on the entry form only.
  if (!Sketch_Printing()) {
    // Starts 20 clear of the left foot plate's right end, which is at over + 50.
    Steel_Line(P{over + 70, 0}, P{over + 100, 0}, Pen_Thin);
    Steel_Line(P{over + 100, 0}, P{over + 200, -100}, Pen_Thin);
  }
  if (!four) Steel_Checks(Uma2_Checks, true);
  // The foot plate check applies to both stands and comes after the hole check where that is made.
  Steel_Checks(Uma_Checks, true);
}

void Byouga_Maru_DuctAsi() {
  using namespace round_fittings_stop_stand_sketches;
  if (Sketch_First_Pass()) N.W1 = 200, N.L1 = 500, N.C1 = 100, N.C2 = 150;
  Steel_Origin(2000, -1000);
  const double W = N.W1, L1 = N.L1, C1 = N.C1, C2 = N.C2;
  // The post, 50 wide, stands in the middle of the base plate.
  const double m = (W - 50) / 2;
  Steel_Dim(Sym::W1, P{0, 0}, P{W, 0}, 270, 100);
  // L1 goes to the right of the post because the C1 and C2 chain takes the left side.
  Steel_Dim(Sym::L1, P{m, 0}, P{m, L1}, 0, 200);
  Steel_Dim(Sym::C1, P{m, L1 - C1}, P{m, L1}, 180, 100);
  Steel_Dim(Sym::C2, P{m, L1 - C1 - C2}, P{m, L1 - C1}, 180, 100);
  Steel_Line(P{0, 0}, P{W, 0}, Pen_Thick);
  Steel_Line(P{m, 0}, P{m, L1}, Pen_Body);
  Steel_Line(P{m + 50, 0}, P{m + 50, L1}, Pen_Body);
  Steel_Line(P{m, L1}, P{m + 50, L1}, Pen_Body);
  // W / 2 is also the post's middle, as the post is centred: W1 200 puts the post from 75 to 125
  // and the holes at 100. C2 is counted down from the first hole, so the defaults give heights 400
  // and 250.
  Steel_Hole(P{W / 2, L1 - C1}, Pen_Body);
  Steel_Hole(P{W / 2, L1 - C1 - C2}, Pen_Body);
  if (!Sketch_Printing()) Steel_Line(P{W + 20, 0}, P{W + 50, -100}, Pen_Thin);
  // Compares the texts in the boxes, not the locals drawn above, so the check does not alter the
  // sketch.
  Steel_Checks(DuctAsi_Checks, true);
}

}  // namespace mrx6
