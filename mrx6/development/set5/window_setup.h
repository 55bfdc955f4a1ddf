// The later special shapes' steps of the development window's set-up (the descriptor's window rows).
#pragma once
#include <cstdint>

#include "mrx6/development/core/window_panel.h"

namespace mrx6 {

struct End_Plate_Item;

// The sloped-end short duct's end-plate division: the plain one when end 2 is closed, else none.
int16_t Sloped_End_Duct_End_Plates(const End_Plate_Item& item);
// The frame's option frame: its plate taking, the common frame hidden.
void Frame_Collar_Option(Purazuma_F_Panel& f, const Size_View& sizes);
// The rain caps' option frame, the common frame hidden: the seam margins, and the square cap's plate
// taking besides.
void Round_Rain_Cap_Option(Purazuma_F_Panel& f, const Size_View& sizes);
void Square_Rain_Cap_Option(Purazuma_F_Panel& f, const Size_View& sizes);
// The sloped box's box frame: its end-plate division, no fall-guard seam.
void Sloped_Box_Frame(Purazuma_F_Panel& f, const Size_View& sizes);

}  // namespace mrx6
