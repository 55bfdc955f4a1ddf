// The variant boxes' steps of the development window's set-up (the descriptor's window rows).
#pragma once
#include <cstdint>

#include "mrx6/development/core/window_panel.h"

namespace mrx6 {

// The louvre box's option frame: the division seams when the item's C1 is 1.
void Louvre_Box_Option(Purazuma_F_Panel& f, const Size_View& sizes);
// The separated BL six-face box's box frame: the six-face plate taking, the separation margin and the
// part buttons, no fall-guard seam.
void BL6_Separate_Box_Frame(Purazuma_F_Panel& f, const Size_View& sizes);
// The U and L boxes' box frames: their plate taking, no fall-guard seam.
void Box_U_Frame(Purazuma_F_Panel& f, const Size_View& sizes);
void Box_L_Frame(Purazuma_F_Panel& f, const Size_View& sizes);

}  // namespace mrx6
