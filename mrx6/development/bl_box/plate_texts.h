// The marking texts of the family's plates (the descriptor's marking rows): the five- and six-face BL
// boxes' by the BL boxes' plate taking, the divided six-face one's by part.
#pragma once
#include "mrx6/development/marking/texts.h"

namespace mrx6 {

struct Size_View;

Marking_Texts BL5_Plate_Texts(const Size_View& sizes);
Marking_Texts BL6_Plate_Texts(const Size_View& sizes);
Marking_Texts BL6_Split_Plate_Texts(const Size_View& sizes);

}  // namespace mrx6
