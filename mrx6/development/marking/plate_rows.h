// The rows that the builders of several rectangular families write alike: a row at an anchor on its
// plate's base line, a row that carries its own line 1, and the usual four plates of a duct. Each builder
// picks the size key of line 1 from marking/plate_anchors.h (the W×H one for the top and bottom plates,
// the H×W one for the side, front and back plates) and writes line 2 with Plate_Label or Item_Label.
#pragma once
#include <cstdint>
#include <string>

#include "mrx6/development/marking/texts.h"

namespace mrx6 {

// Entry n: line 1 by size key, line 2 as given, anchored at (x, y), upright.
Marking_Text Plate_Row(int16_t n, const std::string& key, const std::string& text2, double x, double y = 0);
// Entry n whose line 1 the builder writes itself (a size in its own form, or an empty line).
Marking_Text Plate_Own_Row(int16_t n, const std::string& text1, const std::string& text2, double x, double y = 0);

// The usual four plates: top and bottom at one anchor with the W×H size text, left and right with H×W.
Marking_Texts Four_Plates_Texts(double top_bottom_x, double left_x, double right_x);

}  // namespace mrx6
