// The deformed boxes' size corrections (the descriptors' size_correction).
#pragma once
#include "mrx6/common/size_correction.h"

namespace mrx6 {

// The U and L boxes: box group 1, row 1 on W, L and the body's legs and flanges, half of it on the
// corner radii; row 2 on H.
void HBox_U_Correct(const Size_Correction_Context& c);
void HBox_L_Correct(const Size_Correction_Context& c);
// The separated BL six-face box: box group 3, row 1 on W and L, row 2 on H.
void BL6_Split_Correct(const Size_Correction_Context& c);
// The duct with chosen inner-flange faces: the straight section's four-plate group on both ends.
void Inner_Face_Correct(const Size_Correction_Context& c);

}  // namespace mrx6
