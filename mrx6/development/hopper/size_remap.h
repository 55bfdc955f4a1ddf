// The size remap of the family's shapes (the descriptor's size_remap): which entered sizes the slots
// of the part being developed take.
#pragma once

namespace mrx6 {

// The hoppers by their split into two parts (none, top and bottom, ends, lengthwise).
void Hopper_Remap();
void Hopper_Top_Bottom_Remap();
void Hopper_Ends_Remap();
void Hopper_Lengthwise_Remap();
// The round-cornered hopper.
void Hopper_R_Remap();
// The louvre chamber.
void Garari_Chamber_Remap();

}  // namespace mrx6
