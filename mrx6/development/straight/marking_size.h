// Line 1 of the family's marking texts (the descriptor's marking rows): the part's size text, and
// whether a small piece gives line 1 up on its first part.
#pragma once
#include <string>

#include "mrx6/development/core/size_view.h"

namespace mrx6 {

// A straight duct shorter than 70 with a wrapped end gives up line 1, its line 2 moved to 0.
void Straight_Small_Piece(double length);

}  // namespace mrx6
