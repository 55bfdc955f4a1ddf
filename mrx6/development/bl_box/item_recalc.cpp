#include "mrx6/development/bl_box/item_recalc.h"

#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/item_state.h"

namespace mrx6 {

void BL6_Split_Count_Laid_Out() { BL6Bun_LastCount = Bunkatu_Su[0]; }

}  // namespace mrx6
