// The recomputation of the item on the entry form, of the sizes it is handed (the form's block), which
// the language module calls after the language changes. The item records of mrx6/entry point it at their procedure when installed
// (Item_Records_Install); it stands in common because its caller does. Beside it the division count a
// shape's own step after the recomputation writes (a family of the development, above the entry).
#pragma once
#include <cstdint>
#include <functional>

#include "mrx6/common/figure_state.h"  // Item_Size

namespace mrx6 {

// Recomputes the geometry of the item on the entry form through its shape's figure, without messages.
// Does nothing until the item records are installed.
extern std::function<void(Item_Size& sizes)> Shape_Recalc;

// The division count for which the "BL6面ﾎﾞｯｸｽ分割" check last laid out its part lengths; a redrawn
// stored item of that shape counts as laid out. The BL box check, not built yet, writes it; the
// recomputation is its only reader so far.
extern int16_t BL6Bun_LastCount;

void Reset_Item_State();

}  // namespace mrx6
