// The marking texts of the family's plates (the descriptor's marking rows): the straight ducts' by their
// plate taking, the sloped short duct's and the chamber's.
#pragma once
#include "mrx6/development/marking/texts.h"

namespace mrx6 {

Marking_Texts Straight_Plate_Texts();
Marking_Texts Sloped_Short_Plate_Texts();
Marking_Texts Chamber_Plate_Texts();

}  // namespace mrx6
