// The U pipe's size correction (the descriptor's size_correction).
#pragma once
#include "mrx6/common/size_correction.h"

namespace mrx6 {

// The other shapes' values: row 1 on the three heights, row 2 on the width; the corner points of each
// bend move along their bent edges by half the row-1 value turned through half the bend's angle.
void U_Pipe_Correct(const Size_Correction_Context& c);

}  // namespace mrx6
