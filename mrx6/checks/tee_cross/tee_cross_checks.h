// The input checks of the T pipe (T管) and the cross pipe (ｸﾛｽ管).
#pragma once

namespace mrx6 {

// Registers the checks of T管 and ｸﾛｽ管 under their routing names. The family's installer in the development
// calls it, and a test below the development calls it for the family it drives.
void Register_Tee_Cross_Checks();

}  // namespace mrx6
