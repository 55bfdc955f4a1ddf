// The viewer's state as the program starts with it.
#pragma once

namespace glimmark {

void Reset_Glimmark_State();
// Everything Glimmark holds, as at its start (its one library).
void Reset_All_State();

}  // namespace glimmark
