// The silencer elbows' marking texts: the top and bottom plates with the W×H size text, the end plates
// with the H×W one, lettered by the item's direction where the end plate is divided.
#pragma once
#include <cstdint>

#include "mrx6/development/marking/texts.h"

namespace mrx6 {

struct Size_View;

// The elbow in one piece: top and bottom only for a left- or right-hand item; the end plate whole or,
// divided in two, lettered for the side opposite the item's direction.
Marking_Texts SirentE_Texts(const Size_View& sizes);
// One of the two pieces (1 or 2) of an elbow divided in two; s shifts the side plates' texts.
Marking_Texts SirentE_Bun_Texts(const Size_View& sizes, int16_t piece, double s);

// Store the rows above in the part's marking record; the development calls them once per part.
void Making_SirentE(const Size_View& sizes);
void Making_SirentE_Bun(const Size_View& sizes, int16_t piece, double s);

}  // namespace mrx6
