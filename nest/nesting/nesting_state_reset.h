// The state of every module of nest/nesting back to where Ruza starts, the drawing library's first.
#pragma once

namespace nest {

void Reset_Nest_Nesting_State();

}  // namespace nest
