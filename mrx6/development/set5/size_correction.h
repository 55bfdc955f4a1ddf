// The size corrections of the fifth set's shapes (the descriptors' size_correction).
#pragma once
#include "mrx6/common/size_correction.h"

namespace mrx6 {

// The box-type silencer elbow: box group 1, row 1 on the four widths, row 2 on H.
void Silencer_Box_Correct(const Size_Correction_Context& c);
// The wide elbows: the other shapes' values on both ends, the lengths give back half the row-1 value,
// the bend's corner points move along the bent edges.
void Wide_Elbow_Correct(const Size_Correction_Context& c);
// The sloped box: box group 1, row 1 on W and both lengths, half of it on C1; row 2 on H.
void Slope_Box_Correct(const Size_Correction_Context& c);
// The sloped closing plates: the closing section's values on W and H, and on the second H when set.
void Sloped_Closing_Correct(const Size_Correction_Context& c);
// The silencer short pipe: the other shapes' values on both ends.
void Silencer_Pipe_Correct(const Size_Correction_Context& c);
// The deformed short duct: the other shapes' values on the first end.
void Deformed_Short_Correct(const Size_Correction_Context& c);

}  // namespace mrx6
