// The plate taking of the family's shapes (the descriptor's plate_taking): how the item's plates are laid
// on the shop's sheets, worked out from its entered sizes when the item is classified.
#pragma once
#include "mrx6/development/core/size_view.h"

namespace mrx6 {

// The square-to-round transition: its seams and nipple from the settings (none on thick plate), and its
// plates by the round 2 × (W1 + H1).
void Square_To_Round_Plate_Taking(const Size_View& s);

}  // namespace mrx6
