// The beam wraps' size correction (the descriptors' size_correction).
#pragma once
#include "mrx6/common/size_correction.h"

namespace mrx6 {

// The other shapes' values, row 1 on the three heights, row 2 on the three widths.
void Harimaki_Correct(const Size_Correction_Context& c);

}  // namespace mrx6
