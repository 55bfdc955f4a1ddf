// The size remap of the family's shapes (the descriptor's size_remap): which entered sizes the slots
// of the part being developed take.
#pragma once

namespace mrx6 {

struct Size_Remap;

// The six- and five-face boxes.
void Box_Remap(Size_Remap& r);

}  // namespace mrx6
