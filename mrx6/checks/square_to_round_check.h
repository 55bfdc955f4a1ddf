// The input check of the square-to-round transition (角丸).
#pragma once

namespace mrx6 {

// Registers the checks of 角丸 under their routing names. The family's installer in the development calls it,
// and a test below the development calls it for the family it drives.
void Register_Square_To_Round_Checks();

}  // namespace mrx6
