// The input checks of the S-pipes made in two and in three pieces (S管_2分割, S管_3分割).
#pragma once

namespace mrx6 {

// Registers the checks of the split S pipes: S管_2分割, S管_3分割 under their routing names. The family's
// installer in the development calls it, and a test below the development calls it for the family it drives.
void Register_S_Pipe_Checks();

}  // namespace mrx6
