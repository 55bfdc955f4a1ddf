// The state of the development window's library back to where the program starts, after the development's
// (which leaves the entry's to its caller, as this one does).
#pragma once

namespace mrx6 {

void Reset_Development_Window_State();

}  // namespace mrx6
