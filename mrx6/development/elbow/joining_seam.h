// The joining seam of the family's plates (the descriptor's joining_seam): which allowance pair of the
// end-plate settings the pieces of a plate taken in several pieces meet with.
#pragma once
#include "mrx6/common/shape_family.h"

namespace mrx6 {

// The elbows: the corner pair when end 2 is wrapped, else by the outer radius.
Seam_Allowance_Pair Elbow_Joining_Seam(const Joining_Seam_Pairs& p);

}  // namespace mrx6
