// The marking texts of the S90 pipe.
// Each builder gives the rows of the plates of the current part on the shared anchors and rows of
// marking/plate_anchors.h; its Making_ twin stores them in the part's marking record.
#pragma once
#include <string>

#include "mrx6/development/marking/texts.h"

namespace mrx6 {

struct Size_View;

// "S90": every text 10 mm up from the base line.
Marking_Texts S90_Texts(const Size_View& s);

// The builders the development calls once per part.
void Making_S90(const Size_View& s);

}  // namespace mrx6
