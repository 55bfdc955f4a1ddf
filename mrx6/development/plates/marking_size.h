// Line 1 of the family's marking texts (the descriptor's marking rows): the part's size text, and
// whether a small piece gives line 1 up on its first part.
#pragma once
#include <string>

#include "mrx6/development/core/size_view.h"

namespace mrx6 {

// The round cut plate: its diameter R1.
std::string Diameter_Size_Text(const Size_View& cm);

}  // namespace mrx6
