// The wraps' marking texts: the top and bottom plates carry the H×W size text, the side plates the W×H
// one; a wrap square on both sides starts its top and bottom texts at the plate's middle and moves its
// side texts by half the overhang.
#pragma once
#include "mrx6/development/marking/texts.h"

namespace mrx6 {

struct Size_View;

Marking_Texts Hari_Texts(const Size_View& s);

// Stores the rows above in the part's marking record; the development calls it once per part.
void Making_Hari(const Size_View& s);

}  // namespace mrx6
