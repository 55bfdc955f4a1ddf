// The plate taking of the family's shapes (the descriptor's plate_taking): how the item's plates are laid
// on the shop's sheets, worked out from its entered sizes when the item is classified.
#pragma once
#include "mrx6/development/core/size_view.h"

namespace mrx6 {

// The five-face box: its join pattern by how many end-plate lengths its round (2 × (L1 + W1)) takes, and
// the fall-guard cut of the five-face settings.
void Box5_Plate_Taking(const Size_View& s);

}  // namespace mrx6
