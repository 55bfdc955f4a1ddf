// The size remap of the family's shapes (the descriptor's size_remap): which entered sizes the slots
// of the part being developed take.
#pragma once

namespace mrx6 {

struct Size_Remap;

// The louvre box.
void Garari_Box_Remap(Size_Remap& r);
// The separate BL six-face box.
void BL6_Split_Remap(Size_Remap& r);

}  // namespace mrx6
