// The state of every module of mrx6/figures (the values the shape figures leave for their callers) back to where the program starts.
// Each library's reset first resets the libraries below it, so a test of this library starts from
// Reset_Figures_State() alone.
#pragma once

namespace mrx6 {

void Reset_Figures_State();

}  // namespace mrx6
