// The hoppers' steps of the development window's set-up (the descriptor's window rows).
#pragma once
#include <cstdint>

#include "mrx6/development/core/window_panel.h"

namespace mrx6 {

struct End_Plate_Item;

// The R hopper's end-plate division: in two when end 2 is closed, else none.
int16_t Hopper_R_End_Plates(const End_Plate_Item& item);
// The two-plate hopper's option frame: its seam pattern.
void Two_Plate_Hopper_Option(Purazuma_F_Panel& f, const Size_View& sizes);
// The divided hoppers' option frame: the division seams.
void Divided_Hopper_Option(Purazuma_F_Panel& f, const Size_View& sizes);

}  // namespace mrx6
