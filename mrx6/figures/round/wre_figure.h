// The sketch of the round breeches 丸WRE管: a main piece ending in a V cut and two branch pieces leaving its
// end at θ to each side, all three meeting on plane mitre cuts. The front view carries the six seam places
// A-F with their allowances; the entry form adds a side view from the right with the right branch's end and
// its joint with the main piece.
#pragma once
#include "mrx6/checks/shape_dispatch.h"

namespace mrx6 {

// W1, W2, W3, θ, F1, F2, F3, β, C1-C7.
void Byouga_MaruWRE(Figure_Args a);

void Register_Round_WRE_Figure();

}  // namespace mrx6
