// The louvre box's faces on the opening sketch.
#pragma once
#include <cstdint>

namespace mrx6 {

// Its top and bottom (faces 2, 3) where they have no deflection F3, F4, and face 4 when C1 is 1.
uint8_t Louvre_Box_More_Faces();

}  // namespace mrx6
