// The state of every module of nest/shell (folders, message log, UI words, layout file, settings records)
// back to where Ruza starts, the data layer's first.
#pragma once

namespace nest {

void Reset_Nest_Shell_State();
// Everything Ruza holds, as at its start (the shell is the top of Ruza's libraries so far).
void Reset_All_State();

}  // namespace nest
