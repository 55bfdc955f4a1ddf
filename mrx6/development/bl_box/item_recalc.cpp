/*
 * Records the redrawn item's division count in BL6Bun_LastCount as the last one laid out.
 */
#include "mrx6/development/bl_box/item_recalc.h"

#include "mrx6/common/shape_family.h"
#include "mrx6/common/item_state.h"

namespace mrx6 {

void BL6_Split_Count_Laid_Out(const Recalc_Item& item) { BL6Bun_LastCount = item.division; }

}  // namespace mrx6
