// The fixture stubs' marking texts: the top and bottom plates with the W×H size text, the side plates with
// the H×W one; a plain stub taken in one or two sheets carries one text per sheet.
#pragma once
#include "mrx6/development/marking/texts.h"

namespace mrx6 {

struct Size_View;

// The plates' texts of the flanged stubs (the descriptor's marking rows).
Marking_Texts Flanged_Stub_Plate_Texts(const Size_View& s);
// The plates' texts of the plain stubs, by Kigu_Itadori.
Marking_Texts Stub_Plate_Texts(const Size_View& s);

// The plates' texts of the developed shape, as its descriptor row names them.
Marking_Texts KiguTan_Texts(const Size_View& s);

// Stores the rows above in the part's marking record; the development calls it once per part.
void Making_KiguTan(const Size_View& s);

}  // namespace mrx6
