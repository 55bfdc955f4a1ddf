// The state of every module of nest/draw back to where Ruza starts, the model's first.
#pragma once

namespace nest {

void Reset_Nest_Draw_State();
// Everything Ruza holds, as at its start (the drawing library is the top of Ruza's libraries so far).
void Reset_All_State();

}  // namespace nest
