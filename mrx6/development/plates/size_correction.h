// The closing and cut plates' size corrections (the descriptors' size_correction).
#pragma once
#include "mrx6/common/size_correction.h"

namespace mrx6 {

// The closing plate: the closing section's values on W and H, and on the second H of a plate that has one.
void Closing_Correct(const Size_Correction_Context& c);
// The cut plates, by the cut section's values: a square plate on W and H; a round plate on its radius;
// a round-cornered plate on W and H, its corner radii by the smaller value; a chamfered plate on W and H,
// its chamfers cut again by the moved edges.
void Cut_Square_Correct(const Size_Correction_Context& c);
void Cut_Round_Correct(const Size_Correction_Context& c);
void Cut_R_Correct(const Size_Correction_Context& c);
void Cut_Chamfer_Correct(const Size_Correction_Context& c);

// What the closing and the cut plates hand on: the plate's W and H of their own sections.
void Closing_Plate_Corrections_Handed(const Handed_Corrections& c);
void Cut_Plate_Corrections_Handed(const Handed_Corrections& c);

}  // namespace mrx6
