// The straight ducts' steps of the development window's set-up (the descriptor's window rows).
#pragma once
#include "mrx6/development/core/window_panel.h"

namespace mrx6 {

// Their main frame: the common one without the joint-cut frame, and the end-plate division while no
// plate taking is set.
void Straight_Duct_Frame(Purazuma_F_Panel& f, const Size_View& sizes);

}  // namespace mrx6
