// The five-face box's joining strip (the descriptor's box strip): ears at the ends the edge asks them at,
// and without the joining seams the end piece the ear is not asked at kept.
#pragma once
#include "mrx6/common/shape_family.h"

namespace mrx6 {

void Box5_Strip_Ends(double freeStart, double freeEnd, Strip_Ends& out);

}  // namespace mrx6
