// The development window arranged for the item just developed: which option frames its shape uses,
// every value box filled from the item's development values, the chosen button of each group lit through
// the window's own highlights, and the first box to edit focused along the window's Enter chain (only
// while the window is on screen). It runs after each development run that prepares the window (the entry
// form's 展開図 and the 3D preparation), writes no value of its own, and ends with the window's captions
// in the UI language.
#pragma once

namespace mrx6 {

// Needs the window's handlers (Purazuma_F_Install); the entry form reaches it through Purazuma_Setup.
void Purazuma_Setup_Run();

}  // namespace mrx6
