// The BL boxes' steps of the development window's set-up (the descriptor's window rows).
#pragma once
#include "mrx6/development/core/window_panel.h"

namespace mrx6 {

// The BL boxes' box frames: their plate taking, no fall-guard seam; the five-face one without the
// joining seams, the six-face one with them unless taken in one; the divided one with its part buttons
// and division margin besides.
void BL5_Box_Frame(Purazuma_F_Panel& f, const Size_View& sizes);
void BL6_Box_Frame(Purazuma_F_Panel& f, const Size_View& sizes);
void BL6_Split_Box_Frame(Purazuma_F_Panel& f, const Size_View& sizes);

}  // namespace mrx6
