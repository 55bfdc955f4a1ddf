// The state of every module of mrx6/shell (the main menu, start-up, job header and the specification editors and presets) back to where the program starts.
// Each library's reset first resets the libraries below it, so a test of this library starts from
// Reset_Shell_State() alone.
#pragma once

namespace mrx6 {

void Reset_Shell_State();

}  // namespace mrx6
