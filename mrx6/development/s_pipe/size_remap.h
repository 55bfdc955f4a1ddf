// The size remap of the family's shapes (the descriptor's size_remap): which entered sizes the slots
// of the part being developed take.
#pragma once

namespace mrx6 {

struct Size_Remap;

// The divided S pipes by the part being developed, in two and in three parts.
void S_Split2_Remap(Size_Remap& r);
void S_Split3_Remap(Size_Remap& r);

}  // namespace mrx6
