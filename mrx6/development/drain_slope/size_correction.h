// The drains' and sloped pieces' size corrections (the descriptors' size_correction).
#pragma once
#include "mrx6/common/size_correction.h"

namespace mrx6 {

// All start with the other shapes' values on both ends. The drains: the flanges move back by half the
// row-1 value and the outer radius (R2) grows by it; the straight-ended drain grows its C1 instead, when
// it has one.
void Drain_Correct(const Size_Correction_Context& c);
void Drain_Straight_Correct(const Size_Correction_Context& c);
// The sloped elbow, as an elbow: its radii and flanges move by half the row-1 value.
void Sloped_Elbow_Correct(const Size_Correction_Context& c);
// The sloped S pipe, as an S pipe: its bends' radii move by half the row-1 value.
void Sloped_S_Pipe_Correct(const Size_Correction_Context& c);

}  // namespace mrx6
