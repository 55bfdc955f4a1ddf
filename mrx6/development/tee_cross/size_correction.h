// The T and cross pipes' size corrections (the descriptors' size_correction).
#pragma once
#include "mrx6/common/size_correction.h"

namespace mrx6 {

// The other shapes' values, row 1 on every end's W, row 2 on its H; each branch's length gives back
// half the row-1 value the main run's width took.
void T_Pipe_Correct(const Size_Correction_Context& c);
void Cross_Pipe_Correct(const Size_Correction_Context& c);

}  // namespace mrx6
