// The marking texts of the family's plates (the descriptor's marking rows): the six- and five-face
// boxes' by the boxes' plate taking.
#pragma once
#include "mrx6/development/marking/texts.h"

namespace mrx6 {

struct Size_View;

Marking_Texts Box6_Plate_Texts(const Size_View& sizes);
Marking_Texts Box5_Plate_Texts(const Size_View& sizes);

}  // namespace mrx6
