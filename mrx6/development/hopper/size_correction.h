// The hoppers' size corrections (the descriptors' size_correction).
#pragma once
#include "mrx6/common/size_correction.h"

namespace mrx6 {

// The paddle (ﾊｺﾞｲﾀ): box group 1, row 1 on both ends' W and half of it on the length where its
// shoulders (S1, S2) are measured, row 2 on both ends' H.
void Hagoita_Correct(const Size_Correction_Context& c);
// The two-plate hopper: the hopper section's values on the two heights by the channel plate's pattern.
void Hopper2_Correct(const Size_Correction_Context& c);

}  // namespace mrx6
