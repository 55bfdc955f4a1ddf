// The main program's state back to where it starts: every library of it, bottom up. The program's own
// folder keeps no state beyond its installer's, which reinstalling sets again.
#pragma once

namespace mrx6 {

void Reset_Program_State();

// Every library of the main program, bottom up: what each test starts from.
void Reset_All_State();

}  // namespace mrx6
