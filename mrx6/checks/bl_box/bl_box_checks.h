// The input checks of the BL boxes, whole and divided, and of their openings.
#pragma once

namespace mrx6 {

// Registers the checks of the BL boxes and their openings under their routing names. The family's installer
// in the development calls it, and a test below the development calls it for the family it drives.
void Register_BL_Box_Checks();

}  // namespace mrx6
