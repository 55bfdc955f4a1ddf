// The sketches of the round reducer 丸R管 (a straight, a cone and a smaller straight whose axis may stand
// off the large one's in both directions) and the round tee 丸T管 (an upright branch on a straight main
// pipe, with the curve where it meets the main pipe). Both draw a side view and, on the entry form, an end
// view along the main axis.
#pragma once
#include "mrx6/checks/shape_dispatch.h"

namespace mrx6 {

// W1, W2, S1, S2, L1, F1, F2, F3, F4, R1, R2, C1.
void Byouga_MaruRKan(Figure_Args a);
// W1, W2, L1, L2, L3, F1, F2.
void Byouga_MaruTKan(Figure_Args a);

void Register_Round_Reducer_Tee_Figures();

}  // namespace mrx6
