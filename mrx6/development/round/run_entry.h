// The development entry of the round T and Y joints' rows.
#pragma once
#include "mrx6/common/tenkai_row.h"

namespace mrx6 {

// Pattern A (proc) or B (proc2) by the round T/Y joint pattern setting, one part; any other value of the
// setting is a development error.
void Round_Joint_Pattern_Entry(Tenkai_Run& run, const Tenkai_Row& row);

}  // namespace mrx6
