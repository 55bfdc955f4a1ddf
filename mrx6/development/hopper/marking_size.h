// Line 1 of the family's marking texts (the descriptor's marking rows): the part's size text, and
// whether a small piece gives line 1 up on its first part.
#pragma once
#include <string>

#include "mrx6/development/core/size_view.h"

namespace mrx6 {

// A paddle shorter than 100 gives up line 1, its line 2 moved down to -20.
void Paddle_Small_Piece(double length);

}  // namespace mrx6
