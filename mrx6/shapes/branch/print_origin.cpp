/*
 * Works out where a printed branch sketch stands, as a pair of offsets. Each public function picks
 * a ladder by the item's side, by whether its angle is exactly 90, or by both, and Ladder_Value
 * then reads that ladder at the stored W1 to give the first offset. The second offset is a
 * constant, or one of two constants chosen by the angle. Nothing is stored between calls, so the
 * functions can be called in any order.
 */
#include "mrx6/shapes/branch/print_origin.h"

#include <cstddef>
#include <limits>

#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

namespace {

// The offsets as ladders over the stored W1, "≤ upto: value", Else last.
constexpr double Else = std::numeric_limits<double>::infinity();
// One rung of a ladder. Limits must ascend because the first rung that holds W1 wins: with the
// 1000 rung ahead of the 300 one, a W1 of 250 would stop at 1000.
struct Step {
  double upto;
  double value;
};
// Limits are inclusive: a W1 of 300 gives +500, 301 gives 0 and 1001 gives -100.
constexpr Step RS_Left[] = {{300, +500}, {1000, 0}, {Else, -100}};
// Also read by Fork_KR_S_Print_Origin for right-hand branches at 90, so a change here moves those
// sketches too.
constexpr Step RS_Right[] = {{300, +100}, {650, -40}, {800, -150}, {Else, -250}};
constexpr Step KRS_Left_90[] = {{300, +450}, {1000, -100}, {Else, -200}};
constexpr Step KRS_Left_Other[] = {{300, +100}, {Else, -200}};
constexpr Step KRS_Right_Other[] = {{300, 0}, {800, -50}, {Else, -200}};
constexpr Step KRKR_90[] = {{300, +250}, {1000, -100}, {Else, -200}};
constexpr Step KRKR_Other[] = {{300, +100}, {Else, -200}};
// The sloped three-way branch has a middle rung that the 90 ladder lacks: at a W1 of 1200 this
// gives -300, where Sanmata_90 gives -30.
constexpr Step Sanmata_Sloped[] = {{300, +120}, {1000, -30}, {Else, -300}};
constexpr Step Sanmata_90[] = {{300, +160}, {Else, -30}};

// Taking the array by reference keeps its length N, so ladders of different lengths share this one
// function.
template <std::size_t N>
double Ladder_Value(const Step (&ladder)[N], const Printed_Item& item) {
  const double x = item.sizes[Sym::W1];
  for (const Step& step : ladder) {
    // Written as "not greater" so that a W1 that is not a number, which compares false with every
    // limit, takes the first rung. Zero and negative widths land there as well.
    if (!(x > step.upto)) return step.value;
  }
  // Not reached while a ladder ends in Else, since no value is greater than infinity; it gives the
  // compiler a result on every path.
  return ladder[N - 1].value;
}

bool Printed_Right(const Printed_Item& item) { return item.side == "右"; }
bool Printed_At_90(const Printed_Item& item) { return item.sizes[Sym::Sita1] == 90; }

}  // namespace

// The angle plays no part here. A right-hand branch with a W1 of 700 passes 300 and 650, stops at
// 800 and gets {-150, +20}.
Sketch_Offset Fork_R_S_Print_Origin(const Printed_Item& item) { return {Printed_Right(item) ? Ladder_Value(RS_Right, item) : Ladder_Value(RS_Left, item), +20}; }

Sketch_Offset Fork_KR_S_Print_Origin(const Printed_Item& item) {
  // The angle is settled before the side, because each angle case has its own left and right
  // ladders. A left-hand branch at 90 with a W1 of 500 gets {-100, +20}.
  if (Printed_At_90(item)) return {Printed_Right(item) ? Ladder_Value(RS_Right, item) : Ladder_Value(KRS_Left_90, item), +20};
  // For the other angles: with a W1 of 800 the right side gives -50 and the left side -200.
  return {Printed_Right(item) ? Ladder_Value(KRS_Right_Other, item) : Ladder_Value(KRS_Left_Other, item), +20};
}

Sketch_Offset Fork_KR_KR_Print_Origin(const Printed_Item& item) {
  // The side is not read. The angle switches both offsets together: a W1 of 300 gives {+250, -100}
  // at 90 and {+100, +20} otherwise.
  return {Printed_At_90(item) ? Ladder_Value(KRKR_90, item) : Ladder_Value(KRKR_Other, item), Printed_At_90(item) ? -100.0 : +20.0};
}

Sketch_Offset Three_Way_Print_Origin(const Printed_Item& item) {
  // As with the KR-KR fork, only the angle and W1 count: a W1 of 1000 gives {-30, +50} at 90 and
  // {-30, +70} when sloped.
  return {Printed_At_90(item) ? Ladder_Value(Sanmata_90, item) : Ladder_Value(Sanmata_Sloped, item), Printed_At_90(item) ? +50.0 : +70.0};
}

}  // namespace mrx6
