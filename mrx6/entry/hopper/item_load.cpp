/*
 * Restores hopper settings on the entry form by running its own button procedures, and gives end 2
 * of the louvre chamber the setting of end 1.
 */
#include "mrx6/entry/hopper/item_load.h"

#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/item_load.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

void Hopper_Split_Top_Bottom() { Input_F_E->CB_Tenbun_Click(1); }
void Hopper_Split_Ends() { Input_F_E->CB_TumaBun_Click(1); }
void Hopper_Split_Both() {
  Hopper_Split_Top_Bottom();
  Hopper_Split_Ends();
}

void End2_Offsets_From_End1() {
  auto& f = *Input_F;
  Tenchi_Names[1] = f.CBox_Tenchi[0].Text;
  Tenchi_Values[1] = vb::Val(f.TB_Tenchi[0].Text.get());
  // The arrays count from 0, so index 1 is end 2; at() throws if a height's slot lies outside the
  // loaded values.
  const double h1 = Load_BoxValues.at(Size_Map[Sym::H1]), h2 = Load_BoxValues.at(Size_Map[Sym::H2]);
  Tenchi_Offset(1, 2, h1, h2);
  f.TB_Tenchi[1].Text = f.TB_Tenchi[0].Text.get();
}

}  // namespace mrx6
