// The size remap of the family's shapes (the descriptor's size_remap): which entered sizes the slots
// of the part being developed take.
#pragma once

namespace mrx6 {

struct Size_Remap;

// A flat closing plate: H1 as its W, W1 as its length.
void Closing_Plate_Remap(Size_Remap& r);

}  // namespace mrx6
