// The boxes' steps of the development window's set-up (the descriptor's window rows).
#pragma once
#include "mrx6/development/core/window_panel.h"

namespace mrx6 {

// The six- and five-face boxes' and the T box's box frames: their plate taking.
void Box6_Frame(Purazuma_F_Panel& f, const Size_View& sizes);
void Box5_Frame(Purazuma_F_Panel& f, const Size_View& sizes);
void Box_T_Frame(Purazuma_F_Panel& f, const Size_View& sizes);

}  // namespace mrx6
