// The S pipes' size corrections (the descriptors' size_correction).
#pragma once
#include "mrx6/common/size_correction.h"

namespace mrx6 {

// All start with the other shapes' values on both ends. The S pipe: its bends' radii move by half the
// row-1 value, the inner ones in, the outer ones out.
void S_Pipe_Correct(const Size_Correction_Context& c);
// The divided S pipe in two: each part's bend corners move along the bent edges; in three: only the
// first and the third part's, which hold the bends.
void S_Split2_Correct(const Size_Correction_Context& c);
void S_Split3_Correct(const Size_Correction_Context& c);

}  // namespace mrx6
