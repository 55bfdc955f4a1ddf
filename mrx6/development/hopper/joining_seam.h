// The joining seam of the family's plates (the descriptor's joining_seam): which allowance pair of the
// end-plate settings the pieces of a plate taken in several pieces meet with.
#pragma once
#include "mrx6/common/shape_family.h"

namespace mrx6 {

// The paddle: by its end-plate split, the centre pair for 2中 (3), the corner pair otherwise.
Seam_Allowance_Pair Paddle_Joining_Seam(const Joining_Seam_Pairs& p);

}  // namespace mrx6
