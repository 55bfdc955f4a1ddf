// The sketch of a stored item redrawn for its single-item sheet. The sheet has loaded the item into the
// item globals, Print_Size (its stored sizes by item-size slot) and Size_Value (the values printed in
// place of the entry boxes); the redraw takes the sheet sketch of the shape's descriptor row, adjusts the
// few sizes that keep the sketch in proportion, and hands the figure registered for the shape its sizes by
// the names its sheet sketch gives them, on a size block of the printed item's own. A shape without a
// sheet sketch, or whose figure is not registered, draws nothing.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/shape_family.h"

namespace mrx6 {

// The sketch the sheet redraws for a shape: the sheet sketch of the shape's descriptor row, or nullptr
// when no registered family gives the shape one.
const Sheet_Sketch* Sheet_Sketch_Of(std::string_view shape_name);

// Redraws the current item (Shape_Name) on the picture of Target_Form. The adjustments work on
// Print_Size in place (the figures' scale and origin read those slots); Size_Value is not touched, nor
// the entry form's size block.
void PrintSize_Call(int16_t unused = 0);

// The block sketch of the current block item, drawn by its block kind (Byouga_Blk_Call).
void PrintSize_Blk(int16_t unused = 0);

// The sizes a sketch hands its figure, by name, worked out from Print_Size as the preparation left it; an
// item of its text that names no size, or a size named twice, is a helmcam::Error naming the shape.
Figure_Sizes Redraw_Sizes(const Sheet_Sketch& sketch);

void Reset_Print_Size_Call_State();

}  // namespace mrx6
