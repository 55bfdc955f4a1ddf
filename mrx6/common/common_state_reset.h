// The state of every module of mrx6/common (the job database layer, the shared entry-form, report and development values, the language and messages) back to where the program starts.
// Each library's reset first resets the libraries below it, so a test of this library starts from
// Reset_Common_State() alone.
#pragma once

namespace mrx6 {

void Reset_Common_State();

}  // namespace mrx6
