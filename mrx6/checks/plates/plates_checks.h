// The input check of the flat plates: the closing plates and the cut plates.
#pragma once

namespace mrx6 {

// Registers the checks of the closing and cut plates under their routing names. The family's installer in
// the development calls it, and a test below the development calls it for the family it drives.
void Register_Plates_Checks();

}  // namespace mrx6
