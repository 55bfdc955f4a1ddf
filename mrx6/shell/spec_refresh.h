// A spec refresh that follows every size entry on an entry form, and the copy of the size boxes into
// the item size block.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "mrx6/common/item_working_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/item.h"

namespace mrx6 {

// -1 while the seam chosen on the block form cannot be developed; the entry forms then refuse to
// register the item. The refresh clears it; the block form's seam combo sets it again.
extern int16_t Haze_NG;
// The straight lengths (直寸法_W1 .. W4) of connection ends 1-4 of the current square item.
extern double TyokuSun_W1, TyokuSun_W2, TyokuSun_W3, TyokuSun_W4;

// Classifies the square item it is given for development (materials, per-end joints, straight lengths,
// seam allowances). The development owns it; a hook that does nothing until it is set. The entry form
// calls it through Classify_Entry_Item (mrx6/shell/entry_item.h) with the item it holds.
extern std::function<void(const Item&)> Kei_Classify;
// The ends of the square item only (joints, margins, straight lengths, seam allowances), its material
// as classified last; a hook that does nothing until the development sets it. A new shape runs it
// before its first check (Siyo_Set, spec_apply.h), its material not chosen yet.
extern std::function<void(const Item&)> Kei_Classify_Ends;

// Haze_NG = 0; the refresh of the active form (Siyo_Apply_Input, Siyo_Apply_MF or Siyo_Apply_Blk of
// spec_presets.h, by Input_Form_Name); then, for Input_F or no form, the straight lengths cleared and the item classified
// again (Classify_Entry_Item). `sizes` is the size block of the form refreshed, which the division presets
// of Input_F read.
void Siyo_Refresh(const Item_Size& sizes);

// Slots 0-38 of Target_Form's own size block (Target_Form_Sizes) from the form's size boxes through
// Size_Map (a slot the shape lacks reads the spare box 99): the number at the start of each box's text,
// 0 for none. Slots 39-69 stay.
void Input_Size_Read();

// The size block of the form the figures draw on (Target_Form), an entry form's own; a RuntimeError
// naming `who` when there is no such form or it holds no block (a sheet or an opening form).
Item_Size& Target_Form_Sizes(std::string_view who);

// ---- What the job-specification check leaves for the figures' next pass and for the item records.
// The check itself is not built yet, so these keep what the item load (or a test) put in them.
// (Whether the item needs horizontal reinforcement and the vertical reinforcements per panel are the
// check's Yoko_Hokyo_Need and TateHo_Num, division_defaults.h.)
// The reference length of the reinforcement rule: the developed length divided by the division count.
extern double Hokyo_RefLen;
// (The vertical-reinforcement counts 縦補強数1-3 of the header row are the check's TateHo_Num.)
// (Whether the job's specification requires the item's horizontal reinforcement is Yoko_Hokyo_Siyo,
// item_working_state.h.)
// The length along which horizontal reinforcements are laid out (the piece length; a load takes L1).
extern double Yoko_Hokyo_Len;

void Reset_Spec_Refresh_State();

}  // namespace mrx6
