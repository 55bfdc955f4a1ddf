// The input checks of the five- and six-face boxes, their openings and the deformed T box.
#pragma once

namespace mrx6 {

// Registers the checks of the boxes, their openings and the deformed T box under their routing names. The
// family's installer in the development calls it, and a test below the development calls it for the family
// it drives.
void Register_Box_Checks();

}  // namespace mrx6
