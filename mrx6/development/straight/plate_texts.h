// The marking texts of the family's plates (the descriptor's marking rows): the straight ducts' by their
// plate taking, the sloped short duct's and the chamber's.
#pragma once
#include "mrx6/development/marking/texts.h"

namespace mrx6 {

struct Size_View;

Marking_Texts Straight_Plate_Texts(const Size_View& sizes);
Marking_Texts Sloped_Short_Plate_Texts(const Size_View& sizes);
Marking_Texts Chamber_Plate_Texts(const Size_View& sizes);

}  // namespace mrx6
