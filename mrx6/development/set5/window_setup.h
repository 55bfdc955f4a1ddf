// The later special shapes' steps of the development window's set-up (the descriptor's window rows).
#pragma once
#include <cstdint>

#include "mrx6/development/core/window_panel.h"

namespace mrx6 {

// The sloped-end short duct's end-plate division: the plain one when end 2 is closed, else none.
int16_t Sloped_End_Duct_End_Plates();

}  // namespace mrx6
