/*
 * Works out where the sketches of four branch forks are placed on the printed sheet. The first
 * offset value comes from a ladder over the printed W1, picked by side, by angle or by both, and
 * the second is a constant. Print_Size and Muki_LR are read at call time, so they must already
 * describe the item being printed.
 */
#include "mrx6/development/branch/print_origin.h"

#include <cstddef>
#include <limits>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/development/core/size_view.h"

namespace mrx6 {

namespace {

// The offsets as ladders over the stored W1, "≤ upto: value", Else last.
constexpr double Else = std::numeric_limits<double>::infinity();
// Steps must rise in upto and end with Else, because the first one that fits wins.
struct Step {
  double upto;
  double value;
};
constexpr Step RS_Left[] = {{300, +500}, {1000, 0}, {Else, -100}};
constexpr Step RS_Right[] = {{300, +100}, {650, -40}, {800, -150}, {Else, -250}};
constexpr Step KRS_Left_90[] = {{300, +450}, {1000, -100}, {Else, -200}};
constexpr Step KRS_Left_Other[] = {{300, +100}, {Else, -200}};
constexpr Step KRS_Right_Other[] = {{300, 0}, {800, -50}, {Else, -200}};
constexpr Step KRKR_90[] = {{300, +250}, {1000, -100}, {Else, -200}};
constexpr Step KRKR_Other[] = {{300, +100}, {Else, -200}};
constexpr Step Sanmata_Sloped[] = {{300, +120}, {1000, -30}, {Else, -300}};
constexpr Step Sanmata_90[] = {{300, +160}, {Else, -30}};

template <std::size_t N>
double Ladder_Value(const Step (&ladder)[N]) {
  const double x = Size_View{Print_Size}.W1;
  for (const Step& step : ladder) {
    // Limits are inclusive: on RS_Right a W1 of 300 gives +100, while 700 passes 300 and 650 and
    // gives -150.
    if (!(x > step.upto)) return step.value;
  }
  // Else stops every ladder above, so this return only completes the function.
  return ladder[N - 1].value;
}

bool Printed_Right() { return Muki_LR == "右"; }
bool Printed_At_90() { return Size_View{Print_Size}.Sita1 == 90; }

}  // namespace

Sketch_Offset Fork_R_S_Print_Origin() { return {Printed_Right() ? Ladder_Value(RS_Right) : Ladder_Value(RS_Left), +20}; }

// At 90 the right-hand print shares its ladder with R-S.
Sketch_Offset Fork_KR_S_Print_Origin() {
  if (Printed_At_90()) return {Printed_Right() ? Ladder_Value(RS_Right) : Ladder_Value(KRS_Left_90), +20};
  return {Printed_Right() ? Ladder_Value(KRS_Right_Other) : Ladder_Value(KRS_Left_Other), +20};
}

Sketch_Offset Fork_KR_KR_Print_Origin() {
  return {Printed_At_90() ? Ladder_Value(KRKR_90) : Ladder_Value(KRKR_Other), Printed_At_90() ? -100.0 : +20.0};
}

Sketch_Offset Three_Way_Print_Origin() {
  return {Printed_At_90() ? Ladder_Value(Sanmata_90) : Ladder_Value(Sanmata_Sloped), Printed_At_90() ? +50.0 : +70.0};
}

}  // namespace mrx6
