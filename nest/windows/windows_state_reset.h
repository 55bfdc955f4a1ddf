// The state of every module of nest/windows back to where Ruza starts, the NC library's first.
#pragma once

namespace nest {

void Reset_Nest_Windows_State();
// Everything Ruza holds, as at its start (the windows are the top of Ruza's libraries).
void Reset_All_State();

}  // namespace nest
