// Where the R and two-plate hoppers' sketches stand on the printed sheet.
#pragma once
#include "mrx6/common/sketch_rows.h"

namespace mrx6 {

// Left of the base, and lower for an item whose stored W2 is 300 or less.
Sketch_Offset Hopper_R_Print_Origin(const Printed_Item& item);

}  // namespace mrx6
