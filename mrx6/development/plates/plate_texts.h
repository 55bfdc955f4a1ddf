// The marking texts of the family's plates (the descriptor's marking rows): the round cut plate's, the
// closing plates' (共板 or FG) and the square cut plates'.
#pragma once
#include "mrx6/development/marking/texts.h"

namespace mrx6 {

struct Size_View;

Marking_Texts Round_Plate_Texts(const Size_View& sizes);
Marking_Texts Closing_TFD_Plate_Texts(const Size_View& sizes);
Marking_Texts Closing_FG_Plate_Texts(const Size_View& sizes);
Marking_Texts Cut_Plate_Texts(const Size_View& sizes);

}  // namespace mrx6
