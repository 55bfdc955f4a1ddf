// The closing and cut plates' steps of the development window's set-up (the descriptor's window rows).
#pragma once
#include "mrx6/development/core/window_panel.h"

namespace mrx6 {

// Their main frame: none, the plates have no options.
void Plate_Frame(Purazuma_F_Panel& f, const Size_View& sizes);

}  // namespace mrx6
