#include "mrx6/entry/branch/entry_hooks.h"

#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/item_load.h"
#include "mrx6/sketch/lang_spec.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace {

// A fork turned to the right and not lying takes its third end's stored top/bottom setting again after
// the redraw, and the end's offset is worked out again from the loaded heights H1 and H3.
void Fork_Right_Offsets(const Entry_Load_Item& item) {
  if (Muki_Tate == "横" || Muki_LR2 != "右") return;
  Restore_Tenchi_Box(2, item.tenchi_names[2], item.tenchi_values[2]);
  Input_F_Entry& f = item.form;
  Tenchi_Names[1] = Stored_Name(kTopBottom, f.CBox_Tenchi[2]);
  Tenchi_Values[1] = vb::Val(f.TB_Tenchi[2].Text.get());
  Tenchi_Offset(2, 2, item.sizes.H1, item.sizes.H3);
}

constexpr Entry_Shape_Hooks kBranch_Entry_Shapes[] = {
    {.name = "２又_R-R", .hooks = {.offsets_after_redraw = &Fork_Right_Offsets}},
};

}  // namespace

Entry_Family_Hooks Branch_Entry_Hooks() { return {.stem = "branch", .shapes = kBranch_Entry_Shapes}; }

}  // namespace mrx6
