// The square-to-round's steps of the development window's set-up (the descriptor's window rows).
#pragma once
#include "mrx6/development/core/window_panel.h"

namespace mrx6 {

// Its main frame in place of the common one: its seam margins, nipple and plate taking, and end 1's
// flange margins.
void Square_To_Round_Frame(Purazuma_F_Panel& f, const Size_View& sizes);

}  // namespace mrx6
