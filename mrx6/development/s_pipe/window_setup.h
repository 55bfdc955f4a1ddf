// The S pipes' steps of the development window's set-up (the descriptor's window rows).
#pragma once
#include "mrx6/development/core/window_panel.h"

namespace mrx6 {

// The end plates' inner and outer lengths, always.
void S_Pipe_End_Lengths(Purazuma_F_Panel& f, const Size_View& sizes);

}  // namespace mrx6
