// The BL boxes' joining strips (the descriptor's box strip): the divided six-face BL box's, by the double
// joining seam, and the five-face BL box's, by the ends the edge asks ears at.
#pragma once
#include "mrx6/common/shape_family.h"

namespace mrx6 {

void BL6_Split_Strip_Ends(double freeStart, double freeEnd, Strip_Ends& out);
void BL5_Strip_Ends(double freeStart, double freeEnd, Strip_Ends& out);

}  // namespace mrx6
