// The input check of the U pipe (U字管), on the frame of beam_wrap/check_frame.h.
#pragma once

namespace mrx6 {

// Registers the checks of the U pipe: U字管 under their routing names. The family's installer in the
// development calls it, and a test below the development calls it for the family it drives.
void Register_U_Pipe_Checks();

}  // namespace mrx6
