// The input check of the plain rectangular elbow ｴﾙﾎﾞ.
#pragma once

namespace mrx6 {

// One pass of the ｴﾙﾎﾞ check (run by the dispatcher for "ｴﾙﾎﾞ").
void NumSet_Erubo();

// Registers the checks of the elbow family: ｴﾙﾎﾞ, the taper, silencer and variable elbows under their
// routing names. The family's installer in the development calls it, and a test below the development calls
// it for the family it drives.
void Register_Elbow_Checks();

}  // namespace mrx6
