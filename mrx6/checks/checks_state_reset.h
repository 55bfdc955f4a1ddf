// The state of every module of mrx6/checks (the shape dispatcher, the check passes and the working sizes of the checks) back to where the program starts.
// Each library's reset first resets the libraries below it, so a test of this library starts from
// Reset_Checks_State() alone.
#pragma once

namespace mrx6 {

void Reset_Checks_State();

// The working sizes the checks keep from one pass to the next (the branch, wrap and fitting checks', the
// elbows' and the later shapes') back to where the program starts them. Run when a shape is chosen: a
// new shape is a new item, and its first pass must start from its own defaults, not from the sizes of
// whichever shape the check that shares them ran for last.
void Forget_Check_Sizes();

}  // namespace mrx6
