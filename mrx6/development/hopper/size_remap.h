// The size remap of the family's shapes (the descriptor's size_remap): which entered sizes the slots
// of the part being developed take.
#pragma once

namespace mrx6 {

struct Size_Remap;

// The hoppers by their split into two parts (none, top and bottom, ends, lengthwise).
void Hopper_Remap(Size_Remap& r);
void Hopper_Top_Bottom_Remap(Size_Remap& r);
void Hopper_Ends_Remap(Size_Remap& r);
void Hopper_Lengthwise_Remap(Size_Remap& r);
// The round-cornered hopper.
void Hopper_R_Remap(Size_Remap& r);
// The louvre chamber.
void Garari_Chamber_Remap(Size_Remap& r);

}  // namespace mrx6
