/*
 * Restores a stored slope by running the arrow's own click handler, so a loaded item takes the
 * same path as a click.
 */
#include "mrx6/entry/drain_slope/item_load.h"

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/entry/input_f_entry.h"

namespace mrx6 {

void Sloped_Elbow_Incline(int16_t code) {
  if (Muki_LR == "右") Input_F_E->CB_Incline_ER_Click(code);
  else if (Muki_LR == "左") Input_F_E->CB_Incline_E_Click(code);
}

void Standing_Sloped_Elbow_Incline(int16_t code) { Input_F_E->CB_Incline_Ekt_Click(code); }

}  // namespace mrx6
