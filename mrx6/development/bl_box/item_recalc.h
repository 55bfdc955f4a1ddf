// What follows the figure when the entry form redraws a stored divided six-face BL box (the descriptor's
// recalc.after).
#pragma once

namespace mrx6 {

struct Recalc_Item;

// The drawn division count counts as laid out.
void BL6_Split_Count_Laid_Out(const Recalc_Item& item);

}  // namespace mrx6
