// The input check of the sleeves through a wall.
#pragma once

namespace mrx6 {

// Registers the checks of the sleeves under their routing names. The family's installer in the development
// calls it, and a test below the development calls it for the family it drives.
void Register_Sleeve_Checks();

}  // namespace mrx6
