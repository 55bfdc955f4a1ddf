// Where the branches' sketches stand on the printed sheet: by the item's stored W1, its side and its
// angle (its stored Sita1). A side other than "右" is drawn as "左" (the side a branch is first set up
// with), and a branch whose angle is not exactly 90 as a sloped one, so that every printed branch gets an
// origin of its own.
#pragma once
#include "mrx6/common/sketch_rows.h"

namespace mrx6 {

Sketch_Offset Fork_R_S_Print_Origin(const Printed_Item& item);
// The KR-S and R-C branches.
Sketch_Offset Fork_KR_S_Print_Origin(const Printed_Item& item);
Sketch_Offset Fork_KR_KR_Print_Origin(const Printed_Item& item);
Sketch_Offset Three_Way_Print_Origin(const Printed_Item& item);

}  // namespace mrx6
