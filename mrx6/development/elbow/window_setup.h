// The elbows' steps of the development window's set-up (the descriptor's window rows).
#pragma once
#include <cstdint>

#include "mrx6/development/core/window_panel.h"

namespace mrx6 {

struct End_Plate_Item;

// The end plates' lengths by the radii: the inner one while R1 is above 1, the outer one while R2 is.
void Elbow_End_Lengths(Purazuma_F_Panel& f, const Size_View& sizes);

// The elbow's end-plate division: in one piece only, in three when end 2 is closed, else the plain one.
int16_t Elbow_End_Plates(const End_Plate_Item& item);
// The silencer elbows' end-plate division: the plain one for an item in one part.
int16_t One_Part_End_Plates(const End_Plate_Item& item);
// The part buttons when the elbow is divided.
void Elbow_Part_Buttons_When_Divided(Purazuma_F_Panel& f, const Size_View& sizes);
// The silencer elbows' option frame: the common joint frame hidden, the focus on the first seam margin.
void Silencer_Elbow_Option(Purazuma_F_Panel& f, const Size_View& sizes);

}  // namespace mrx6
