// The T-shaped deformed box, 変形ﾎﾞｯｸｽ_T, drawn in elevation from the item's sizes (the mountain-shaped
// 変形ﾎﾞｯｸｽ_山 goes through the same selector and draws nothing yet), and its area label.
#pragma once
#include <cstdint>

#include "mrx6/checks/shape_dispatch.h"

namespace mrx6 {

// The selector the checks and the recalculation call: picture cleared unless the opening form draws or
// a sheet is printed, the origin, the T box's figure, the area label. Returns what the T box worked out.
Figure_Worked Byouga_HBox(const Figure_Item& s);
// The T box: left section C1 long with its top F1 below the full height W1, middle section C2 at W1,
// right section C3 with its top F2 below W1; the depth H1 is shown beside W1. Returns the end heights
// W1 - F1 and W1 - F2 for F3, S1 and F4, S2.
Figure_Worked Byouga_HBox_T(const Figure_Item& s);
// What the T box works out from the item's sizes before it draws, and runs first: the end heights it
// returns for the item and the largest size.
Figure_Worked HBox_T_Sizes(const Figure_Item& s);
// The sheet area of the T box from the item's sizes (the mountain-shaped box has none yet), times the
// coefficient, into LB_Heibei; while Figure_Ready is 0 the label keeps its text.
void KeiKind_Heibei(const Figure_Item& s);

void Register_Deformed_Box_Figures();

}  // namespace mrx6
