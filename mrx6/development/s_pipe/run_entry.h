// The development entries of the divided S pipes' rows.
#pragma once
#include "mrx6/common/tenkai_row.h"

namespace mrx6 {

// Two variable-elbow parts (proc), the first to the side chosen, the second to the other side.
void S_Pipe_In_Two_Entry(Tenkai_Run& run, const Tenkai_Row& row);
// As S_Pipe_In_Two_Entry with a hopper part (proc2) between them.
void S_Pipe_In_Three_Entry(Tenkai_Run& run, const Tenkai_Row& row);

}  // namespace mrx6
