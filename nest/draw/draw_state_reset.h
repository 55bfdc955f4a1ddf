// The state of every module of nest/draw back to where Ruza starts, the model's first.
#pragma once

namespace nest {

void Reset_Nest_Draw_State();

}  // namespace nest
