/*
 * Restores a fork's third end in a fixed order: box first, then the shared name and value, then
 * the offset.
 */
#include "mrx6/entry/branch/item_load.h"

#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/entry/item_load.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

void Fork_Right_Offsets(const std::array<std::string, 4>& tenchi_names, const std::array<double, 4>& tenchi_values) {
  if (Muki_Tate == "横" || Muki_LR2 != "右") return;
  Restore_Tenchi_Box(2, tenchi_names[2], tenchi_values[2]);
  auto& f = *Input_F;
  // The third end is box 2 but element 1 here, read back from the box just restored.
  Tenchi_Names[1] = f.CBox_Tenchi[2].Text;
  Tenchi_Values[1] = vb::Val(f.TB_Tenchi[2].Text.get());
  Tenchi_Offset(2, 2, Load_Size.H1, Load_Size.H3);
}

}  // namespace mrx6
