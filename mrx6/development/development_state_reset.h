// The state of every module of mrx6/development (the development settings, the development core and the
// shape developments, each family's by the reset its descriptor names) back to where the program starts.
// Each library's reset first resets the libraries below it, so a test of this library starts from
// Reset_Development_State() alone.
#pragma once

namespace mrx6 {

void Reset_Development_State();

}  // namespace mrx6
