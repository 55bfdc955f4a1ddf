// The state of every module of mrx6/checks (the shape dispatcher, the check passes and the working sizes of the checks) back to where the program starts.
// Each library's reset first resets the libraries below it, so a test of this library starts from
// Reset_Checks_State() alone.
#pragma once

namespace mrx6 {

void Reset_Checks_State();

}  // namespace mrx6
