// The hoppers' steps of the development window's set-up (the descriptor's window rows).
#pragma once
#include <cstdint>

#include "mrx6/development/core/window_panel.h"

namespace mrx6 {

// The R hopper's end-plate division: in two when end 2 is closed, else none.
int16_t Hopper_R_End_Plates();

}  // namespace mrx6
