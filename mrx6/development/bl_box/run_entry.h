// The development entry of the divided six-face box's row.
#pragma once
#include "mrx6/common/tenkai_row.h"

namespace mrx6 {

// As many parts as Bunkatu_Su: the procedure develops, closes and advances them itself.
void BL6_Box_Divided_Entry(Tenkai_Run& run, const Tenkai_Row& row);

}  // namespace mrx6
