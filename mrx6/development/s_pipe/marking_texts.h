// The S pipes' marking texts: the top and bottom plates carry the W×H size text past the top seam, the
// side plates the H×W one past the offset and seam; a direction other than left or right marks nothing.
#pragma once
#include "mrx6/development/marking/texts.h"

namespace mrx6 {

struct Size_View;

Marking_Texts SKan_Texts(const Size_View& s);

// Stores the rows above in the part's marking record; the development calls it once per part.
void Making_SKan(const Size_View& s);

}  // namespace mrx6
