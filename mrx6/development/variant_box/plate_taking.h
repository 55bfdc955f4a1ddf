// The plate taking of the family's shapes (the descriptor's plate_taking): how the item's plates are laid
// on the shop's sheets, worked out from its entered sizes when the item is classified.
#pragma once
#include "mrx6/development/core/size_view.h"

namespace mrx6 {

// The deformed U box, whose plates go round 2 × L1 + 2 × W1 + 2 × F1.
void Deformed_U_Box_Plate_Taking(const Size_View& s);

}  // namespace mrx6
