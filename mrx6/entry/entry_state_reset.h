// The state of every module of mrx6/entry (the entry forms' satellites, the item records and the registration) back to where the program starts.
// Each library's reset first resets the libraries below it, so a test of this library starts from
// Reset_Entry_State() alone.
#pragma once

namespace mrx6 {

void Reset_Entry_State();

}  // namespace mrx6
