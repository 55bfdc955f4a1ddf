// The state of every module of nest/dxf back to where Ruza starts, the data exchange's first.
#pragma once

namespace nest {

void Reset_Nest_Dxf_State();

}  // namespace nest
