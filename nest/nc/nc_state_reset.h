// The state of every module of nest/nc back to where Ruza starts, the DXF library's first.
#pragma once

namespace nest {

void Reset_Nest_Nc_State();

}  // namespace nest
