#include "mrx6/sketch/figure_origin.h"

#include <limits>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/shape_family.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

double Figure_Origin_X = 0;
double Figure_Origin_Y = 0;

namespace {

// Printed offsets that depend on the item: ladders over a stored size, "≤t: value", Else last.
constexpr double Else = std::numeric_limits<double>::infinity();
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

template <size_t N>
double Pick(const Step (&ladder)[N], double x) {
  for (const Step& step : ladder) {
    if (!(x > step.upto)) return step.value;
  }
  return ladder[N - 1].value;
}

// The printed offsets that depend on the stored sizes, by the rule of the shape's kind. A side other than
// "右" is drawn as "左" (the side a branch is first set up with), and a three-way branch whose angle is not
// exactly 90 as a sloped one, so that every printed branch gets an origin of its own.
Sketch_Offset Print_Item_Offset(Print_Origin_Rule rule) {
  const double ps0 = Print_Size[0];
  const bool right = Muki_LR == "右";
  const bool angle_90 = Print_Size[38] == 90;
  switch (rule) {
    case Print_Origin_Rule::Fixed:
      break;
    case Print_Origin_Rule::Hopper_R:
      return {-100, Print_Size[2] > 300 ? -50.0 : -150.0};
    case Print_Origin_Rule::Beam_Wrap_Square:
      return {Print_Size[15] >= 1000 ? -500.0 : -300.0, +350};
    case Print_Origin_Rule::Fork_R_S:
      return {right ? Pick(RS_Right, ps0) : Pick(RS_Left, ps0), +20};
    case Print_Origin_Rule::Fork_KR_S:
      if (angle_90) return {right ? Pick(RS_Right, ps0) : Pick(KRS_Left_90, ps0), +20};
      return {right ? Pick(KRS_Right_Other, ps0) : Pick(KRS_Left_Other, ps0), +20};
    case Print_Origin_Rule::Fork_KR_KR:
      return {angle_90 ? Pick(KRKR_90, ps0) : Pick(KRKR_Other, ps0), angle_90 ? -100.0 : +20.0};
    case Print_Origin_Rule::Three_Way:
      return {angle_90 ? Pick(Sanmata_90, ps0) : Pick(Sanmata_Sloped, ps0), angle_90 ? +50.0 : +70.0};
  }
  return {};
}

}  // namespace

void Figure_Origin(int16_t) {
  const Sketch_Origin& origin = Family_Rows_Of(Shape_Name).sketch_origin;
  if (Print_Mode == vb::Text_False) {
    if (origin.entry.placed) {
      const Sketch_Offset at = origin.faces_at_base && UtiTomoMen_Kaikou == 1 ? Sketch_Offset{} : origin.entry.offset;
      Figure_Origin_X = Figure_Base_X + at.dx;
      Figure_Origin_Y = Figure_Base_Y + at.dy;
    }
  } else if (Print_Mode == vb::Text_True) {
    // Every printed item starts from the sheet's base, so no sketch inherits the origin of the item
    // printed before it; a shape without an offset stands at the base itself.
    const Sketch_Offset at =
        origin.print_rule == Print_Origin_Rule::Fixed ? origin.print : Print_Item_Offset(origin.print_rule);
    Figure_Origin_X = Print_Base_X + at.dx;
    Figure_Origin_Y = Print_Base_Y + at.dy;
  }
}

void Reset_Figure_Origin_State() {
  Figure_Origin_X = 0;
  Figure_Origin_Y = 0;
}

}  // namespace mrx6
