// The straight pieces' size corrections (the descriptors' size_correction and size_after_correction).
#pragma once
#include "mrx6/common/size_correction.h"

namespace mrx6 {

// The straight duct: by its plate taking (Teisyaku_Itadori), the length by the straight section's
// group 7.
void Straight_Correct(const Size_Correction_Context& c);
// The chamber: the four-plate group on W and H, the length as a straight duct's.
void Chamber_Correct(const Size_Correction_Context& c);
// The sloped short pipe: the four-plate group on both ends alike; whatever the seam, its top then runs
// along the slope (UP) and the end the slope falls to grows by it.
void Slope_Short_Correct(const Size_Correction_Context& c);
void Slope_Short_After_Correction(const Size_Correction_Context& c);

// What a straight duct hands on: W and H by its plate taking (one of the first two groups, or the four
// faces of the one-piece and U-shaped takings), and the length's.
void Straight_Duct_Corrections_Handed(const Handed_Corrections& c);
// What a chamber hands on: W and H of the first group, and the length's.
void Chamber_Corrections_Handed(const Handed_Corrections& c);

}  // namespace mrx6
