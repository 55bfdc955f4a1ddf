// The state of every module of mrx6/sketch (the figure layer, the slot map, the entry-form reset, the top/bottom offsets and the accessory list) back to where the program starts.
// Each library's reset first resets the libraries below it, so a test of this library starts from
// Reset_Sketch_State() alone.
#pragma once

namespace mrx6 {

void Reset_Sketch_State();

}  // namespace mrx6
