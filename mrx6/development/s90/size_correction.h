// The S90 pipe's size correction (the descriptor's size_correction).
#pragma once
#include "mrx6/common/size_correction.h"

namespace mrx6 {

// The other shapes' values, row 1 on the three widths (the middle length gives it back), row 2 on the
// two heights; the flanges' offsets and the bends' radii move by half the row-1 value.
void S90_Correct(const Size_Correction_Context& c);

}  // namespace mrx6
