// Shape recomputation: the working state of the current item rebuilt from its stored sizes (Load_Size)
// by the figure procedure of its shape, the one its input check draws with. The item load runs it last,
// after the entry form has been filled; the CAD-link import and the English names of the specification
// combos run it too.
// Callers reach it through the hook Shape_Recalc (mrx6/common/item_state.h), which
// Item_Records_Install points here.
#pragma once
#include <array>
#include <cstdint>

#include "mrx6/common/item_state.h"
#include "mrx6/entry/item_load.h"

namespace mrx6 {

// The working copy the figure procedures receive: every stored size but Sin_Fure (left 0) and two working
// values. All of it is set afresh at each call, so a figure that writes back into its arguments never
// reaches Load_Size; the working values are 0 at the call. The shape-error flag some figures take is an
// Integer 0 the shapes' rows hand over in its place.
struct Recalc_Sizes_Type {
  Load_Size_Type sizes;
  std::array<double, 2> Work{};
};
extern Recalc_Sizes_Type Recalc_Sizes;

namespace kaku_records {

// Copies Load_Size into Recalc_Sizes and, through Item_Args, into the size block `sizes` (the entry
// form's), then runs on that block the figure procedure of Shape_Name with the arguments of its
// descriptor's recalculation row, each handed by the name of the size it stands for. A shape without a row draws nothing and shows nothing; no
// message of its own in any case. A row item that names no size, or a size named twice, is a
// helmcam::Error (a fault of the row, which the start-up's test holds every row to).
void Shape_Recalc(Item_Size& sizes);
// The same stored sizes and arguments handed to what the shape's figure works out before it draws
// (Call_Figure_Sizes): true when the shape has such a part and it ran, false, with nothing worked out,
// when only its figure gives those values.
bool Shape_Sizes(Item_Size& sizes);

}  // namespace kaku_records

void Reset_Shape_Recalc_State();

}  // namespace mrx6
