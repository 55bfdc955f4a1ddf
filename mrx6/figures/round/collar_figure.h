// The sketch of the oval collar 丸Oｶﾗｰ: a round part that widens into an oval opening in a rectangular
// plate, seen from the side and, on the entry form, from the front with the plate's margins.
#pragma once
#include "mrx6/checks/shape_dispatch.h"

namespace mrx6 {

// W1, F1, S1, C1, C2-C5 (the plate's margins below, above, left and right), L1, L2 (the plate).
void Byouga_MaruOCollar(Figure_Args a);

void Register_Round_Collar_Figure();

}  // namespace mrx6
