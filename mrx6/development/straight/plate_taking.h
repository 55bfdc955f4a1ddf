// The plate taking of the family's shapes (the descriptor's plate_taking): how the item's plates are laid
// on the shop's sheets, worked out from its entered sizes when the item is classified.
#pragma once
#include "mrx6/development/core/size_view.h"

namespace mrx6 {

// A straight duct: a wrapped one takes its end plate with the body, in two pieces once it outgrows one
// plate; another the shop's pattern up to the one-plate size, one plate beyond it.
void Straight_Duct_Plate_Taking(const Size_View& s);

}  // namespace mrx6
