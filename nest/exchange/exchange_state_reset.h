// The state of every module of nest/exchange back to where Ruza starts, the nesting engine's first.
#pragma once

namespace nest {

void Reset_Nest_Exchange_State();

}  // namespace nest
