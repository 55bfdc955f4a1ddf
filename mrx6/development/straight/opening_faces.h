// The chamber's faces on the opening sketch: the marks of its duct faces stand at their corner, its end
// plates' where the end plate left them; its blanked ends are faces of their own.
#pragma once
#include <cstdint>

namespace mrx6 {

struct Opening_Mark;

struct Opening_Item;

void Chamber_Mark_Shift(Opening_Mark& mark);
// Faces 5 and 6, the end plates, when the entry form blanks end 1 or end 2.
uint8_t Chamber_More_Faces(const Opening_Item& item);

}  // namespace mrx6
