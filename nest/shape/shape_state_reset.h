// The state of every module of nest/shape (block numbering, arc division, part iteration, registered
// services) back to where Ruza starts, the shell's first.
#pragma once

namespace nest {

void Reset_Nest_Shape_State();

}  // namespace nest
