// The sketches of the take-off collars cut into existing mains on site: the round collar 丸ﾋﾟﾝｷｰ (a short
// pipe leaving the main at θ, with a saddle plate round the hole) and the oval collar 丸Oﾋﾟﾝｷｰ (upright,
// its foot widened to one side into a shoe). The main pipe is drawn only as a reference; the entry form
// adds an end view along the main pipe.
#pragma once
#include "mrx6/checks/shape_dispatch.h"

namespace mrx6 {

// θ, W1, W2, L1, C1, C2, C3, C4, F1, F2.
void Byouga_MaruPinky(Figure_Args a);
// W1, W2, F1, S1, C1, C2, C3, C4.
void Byouga_MaruOPinky(Figure_Args a);

void Register_Round_Takeoff_Figures();

}  // namespace mrx6
