// The state of every module of nest/data (the pool of data sets) back to where Ruza starts.
#pragma once

namespace nest {

void Reset_Nest_Data_State();

}  // namespace nest
