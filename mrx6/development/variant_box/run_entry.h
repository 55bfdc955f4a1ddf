// The development entry of the separated six-face box's row.
#pragma once
#include "mrx6/common/tenkai_row.h"

namespace mrx6 {

// Two parts, one by each procedure (proc, proc2).
void BL6_Box_Separated_Entry(Tenkai_Run& run, const Tenkai_Row& row);

}  // namespace mrx6
