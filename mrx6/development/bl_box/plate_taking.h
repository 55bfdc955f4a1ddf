// The plate taking of the family's shapes (the descriptor's plate_taking): how the item's plates are laid
// on the shop's sheets, worked out from its entered sizes when the item is classified.
#pragma once
#include "mrx6/development/core/size_view.h"

namespace mrx6 {

// The BL boxes take the development pattern of their settings, the five-face one and the six-face one.
void BL5_Plate_Taking(const Size_View& s);
void BL6_Plate_Taking(const Size_View& s);

}  // namespace mrx6
