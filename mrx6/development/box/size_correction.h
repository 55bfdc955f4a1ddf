// The boxes' size corrections (the descriptors' size_correction and size_after_correction).
#pragma once
#include "mrx6/common/size_correction.h"

namespace mrx6 {

// The six-face box: box group 1, row 1 on W and L, row 2 on H.
void Box6_Correct(const Size_Correction_Context& c);
// The five-face box: box group 2 as the six-face box's, but a box wrapped in three plates (Box_ItaTori 5)
// takes row 1 on H and L, row 2 on W; whatever the seam, a wrapped box then has equal ends.
void Box5_Correct(const Size_Correction_Context& c);
void Box5_After_Correction(const Size_Correction_Context& c);
// The deformed T box: box group 1 on the body's sizes, the uncorrected sizes kept for the plates that are
// not corrected (the slots of box_t.h).
void Box_T_Correct(const Size_Correction_Context& c);

// What the five-face box hands on: W and H of box group 2.
void Box5_Corrections_Handed(const Handed_Corrections& c);

}  // namespace mrx6
