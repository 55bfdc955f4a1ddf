// The elbows' steps of the development window's set-up (the descriptor's window rows).
#pragma once
#include <cstdint>

#include "mrx6/development/core/window_panel.h"

namespace mrx6 {

// The end plates' lengths by the radii: the inner one while R1 is above 1, the outer one while R2 is.
void Elbow_End_Lengths(Purazuma_F_Panel& f);

}  // namespace mrx6
