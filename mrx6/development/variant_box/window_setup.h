// The variant boxes' steps of the development window's set-up (the descriptor's window rows).
#pragma once
#include <cstdint>

#include "mrx6/development/core/window_panel.h"

namespace mrx6 {

// The louvre box's option frame: the division seams when its C1 is 1.
void Louvre_Box_Option(Purazuma_F_Panel& f);

}  // namespace mrx6
