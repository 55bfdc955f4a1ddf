#include "mrx6/sketch/figure_origin.h"

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/shape_family.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

double Figure_Origin_X = 0;
double Figure_Origin_Y = 0;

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
    const Sketch_Offset at = origin.print_rule == nullptr ? origin.print : origin.print_rule({Print_Size, Muki_LR});
    Figure_Origin_X = Print_Base_X + at.dx;
    Figure_Origin_Y = Print_Base_Y + at.dy;
  }
}

void Reset_Figure_Origin_State() {
  Figure_Origin_X = 0;
  Figure_Origin_Y = 0;
}

}  // namespace mrx6
