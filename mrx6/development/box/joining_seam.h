// The joining seam of the family's plates (the descriptor's joining_seam): which allowance pair of the
// end-plate settings the pieces of a plate taken in several pieces meet with.
#pragma once
#include "mrx6/common/shape_family.h"

namespace mrx6 {

// The five-face box: by its plate taking, the five-face centre pair for takings 2 and 4, the corner pair for
// 1, 3, 5 and 6, none for another.
Seam_Allowance_Pair Box5_Joining_Seam(const Joining_Seam_Pairs& p);

}  // namespace mrx6
