// The elbows' size corrections (the descriptors' size_correction).
#pragma once
#include "mrx6/common/size_correction.h"

namespace mrx6 {

// All start with the other shapes' values on both ends. The elbow: its radii and flanges move by half
// the row-1 value.
void Elbow_Correct(const Size_Correction_Context& c);
// The silencer elbows: the flanges move back by half the row-1 value, the lining corners along their
// 45° cuts; the inner-taper one moves its taper corners along the taper besides.
void Silencer_Elbow_Correct(const Size_Correction_Context& c);
void Silencer_Taper_Correct(const Size_Correction_Context& c);
// The variable elbows: the bend's corner points move along the bent edges.
void Variable_Elbow_Correct(const Size_Correction_Context& c);

}  // namespace mrx6
