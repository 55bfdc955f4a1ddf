// The sketch of the round shoe outlet pipe 丸WOT: a straight round pipe carrying up to two shoe outlets, one
// on its upper side and one on its lower side (a diameter of 0: none). Each shoe stands square on the pipe
// on one side and leans out on the other, so that its foot is longer than its diameter; a straight collar
// follows it. The front view shows where the outlets are cut into the pipe; the entry form adds an end view.
#pragma once
#include "mrx6/checks/shape_dispatch.h"

namespace mrx6 {

// W1, W2, W3, F1, F2, S1, S2, C1-C6, L1.
void Byouga_MaruWOT(Figure_Args a);

void Register_Round_WOT_Figure();

}  // namespace mrx6
