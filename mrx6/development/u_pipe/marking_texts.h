// The U pipe's marking texts: the top and bottom plates carry the H×W size text at an anchor that turns
// with the pipe's angle S38, the side plates the W×H one past the seam allowance.
#pragma once
#include "mrx6/development/marking/texts.h"

namespace mrx6 {

struct Size_View;

// u1 and u2 the development's far corner, u3 the straight length the anchor's run leaves out.
Marking_Texts UjiKan_Texts(const Size_View& s, double u1, double u2, double u3);

// Stores the rows above in the part's marking record; the development calls it once per part.
void Making_UjiKan(const Size_View& s, double u1, double u2, double u3);

}  // namespace mrx6
