// The size remap of the family's shapes (the descriptor's size_remap): which entered sizes the slots
// of the part being developed take.
#pragma once

namespace mrx6 {

struct Size_Remap;

// The sloped elbows.
void Sloped_Elbow_Remap(Size_Remap& r);

}  // namespace mrx6
