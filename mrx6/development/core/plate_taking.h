// The plate takings that more than one family's boxes share (the descriptors' plate_taking): how the
// item's plates are laid on the shop's sheets, worked out when the item is classified from its entered
// sizes, read through the named view of them.
#pragma once
#include "mrx6/development/core/size_view.h"

namespace mrx6 {

// A six-face box: its join pattern by how many end-plate lengths its round (2 × (L1 + W1)) takes, and the
// fall-guard cut of the six-face settings.
void Six_Face_Box_Plate_Taking(const Size_View& s);
// A deformed box whose plates go round 2 × L1 + 2 × W1.
void Deformed_Box_Plate_Taking(const Size_View& s);
// A deformed box whose plates go round `around`: one plate up to the one-plate end-plate length, two
// beyond it; a plate taking chosen in the development window stays.
void Deformed_Box_Plates(double around);

}  // namespace mrx6
