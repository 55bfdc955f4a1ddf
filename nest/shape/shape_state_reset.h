// The state of every module of nest/shape (block numbering, arc division, part iteration, registered
// services) back to where Ruza starts, the shell's first.
#pragma once

namespace nest {

void Reset_Nest_Shape_State();
// Everything Ruza holds, as at its start (the shape store is the top of Ruza's libraries so far).
void Reset_All_State();

}  // namespace nest
