// The size remap of the family's shapes (the descriptor's size_remap): which entered sizes the slots
// of the part being developed take.
#pragma once

namespace mrx6 {

struct Size_Remap;

// The divided wrap by the part being developed.
void Harimaki_Split_Remap(Size_Remap& r);

}  // namespace mrx6
