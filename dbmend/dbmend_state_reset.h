// Dbmend's state as the program starts with it.
#pragma once

namespace dbmend {

// Everything Dbmend holds, as at its start (its one library).
void Reset_All_State();

}  // namespace dbmend
