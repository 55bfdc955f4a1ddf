// The BL boxes' size corrections (the descriptors' size_correction).
#pragma once
#include "mrx6/common/size_correction.h"

namespace mrx6 {

// Box group 3: the corrected W, H and L go beside the entered ones, row 1's and row 2's (BL_Slot); the
// five-face box taken as one (BLBox_Itadori 1) takes no correction there.
void BL5_Correct(const Size_Correction_Context& c);
void BL6_Correct(const Size_Correction_Context& c);

// What the BL boxes hand on: W and H of box group 3.
void BL_Box_Corrections_Handed(const Handed_Corrections& c);

}  // namespace mrx6
