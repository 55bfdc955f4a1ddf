// The size remap of the family's shapes (the descriptor's size_remap): which entered sizes the slots
// of the part being developed take.
#pragma once

namespace mrx6 {

struct Size_Remap;

// A straight duct loses the flange margins of both ends; end 2 takes the size of end 1.
void Straight_Remap(Size_Remap& r);

}  // namespace mrx6
