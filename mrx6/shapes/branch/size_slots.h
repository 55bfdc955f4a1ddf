// How the entry form's size boxes follow the family's box lists (the descriptor's size slots).
#pragma once

namespace mrx6 {

struct Size_Slot_Item;

// The boxes of "２又_R-S" past its list (boxes 17 on), by its offset kind, which the signs of F3 and F4
// give first (a sign pair that fits no kind keeps it), and its direction; nullptr when they fit no row.
const char* Two_Way_RS_More_Boxes(const Size_Slot_Item& item);

}  // namespace mrx6
