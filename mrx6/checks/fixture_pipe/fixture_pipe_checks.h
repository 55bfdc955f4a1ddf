// The input checks of the short pipes to a fixture (器具短管, 器具短管ﾌﾚ).
#pragma once

namespace mrx6 {

// Registers the checks of 器具短管 and 器具短管ﾌﾚ under their routing names. The family's installer in the
// development calls it, and a test below the development calls it for the family it drives.
void Register_Fixture_Pipe_Checks();

}  // namespace mrx6
