/*
 * Replays the split-button clicks on the entry form through Input_F_E, which must already point to
 * it.
 */
#include "mrx6/development/hopper/item_load.h"

#include "mrx6/entry/input_f_entry.h"

namespace mrx6 {

void Hopper_Split_Top_Bottom() { Input_F_E->CB_Tenbun_Click(1); }
void Hopper_Split_Ends() { Input_F_E->CB_TumaBun_Click(1); }
void Hopper_Split_Both() {
  Hopper_Split_Top_Bottom();
  Hopper_Split_Ends();
}

}  // namespace mrx6
