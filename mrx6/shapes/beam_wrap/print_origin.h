// Where the square-bent beam wrap's sketch stands on the printed sheet.
#pragma once
#include "mrx6/common/sketch_rows.h"

namespace mrx6 {

// Further left for an item whose stored L4 is 1000 or more.
Sketch_Offset Beam_Wrap_Square_Print_Origin(const Printed_Item& item);

}  // namespace mrx6
