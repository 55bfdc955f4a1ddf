// The development entry of the R hopper's row.
#pragma once
#include "mrx6/common/tenkai_row.h"

namespace mrx6 {

// "ﾎｯﾊﾟｰ" by the plain hopper's procedure (remapped) when both R sizes are 0, else the R hopper (proc2);
// one part.
void Hopper_R_Entry(Tenkai_Run& run, const Tenkai_Row& row);

}  // namespace mrx6
