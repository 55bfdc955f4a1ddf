#include "mrx6/entry/bl_box/entry_hooks.h"

#include "mrx6/common/item_state.h"

namespace mrx6 {

namespace {

// The drawn division count counts as laid out.
void BL6_Split_Count_Laid_Out(const Recalc_Item& item) { BL6Bun_LastCount = item.division; }

constexpr Entry_Shape_Hooks kBL_Box_Entry_Shapes[] = {
    {.name = "BL6面ﾎﾞｯｸｽ分割", .hooks = {.after_redraw = &BL6_Split_Count_Laid_Out}},
};

}  // namespace

Entry_Family_Hooks BL_Box_Entry_Hooks() { return {.stem = "bl_box", .shapes = kBL_Box_Entry_Shapes}; }

}  // namespace mrx6
