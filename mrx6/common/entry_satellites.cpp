/*
 * Moves sizes between Sumi_Size and an item size block by walking one table of member pointers and
 * slots, so field and slot are paired in one place.
 */
#include "mrx6/common/entry_satellites.h"

#include "mrx6/common/figure_state.h"

namespace mrx6 {

Sumi_Size_Rec Sumi_Size;

void Sumi_Size_Set(Item_Size& sizes) {
  // Stopping at 33 leaves out UP, the last tie; an entry placed after it would be skipped as well.
  for (std::size_t k = 0; k < Sumi_Size_Copy_Count; ++k) {
    const Sumi_Size_Tie& tie = Sumi_Size_Ties[k];
    sizes[static_cast<std::size_t>(tie.slot)] = Sumi_Size.*tie.field;
  }
}

void Sumi_Size_Clear_Fields() {
  for (std::size_t k = 0; k < Sumi_Size_Copy_Count; ++k) Sumi_Size.*Sumi_Size_Ties[k].field = 0;
}

void Sumi_Size_Keep_Slots(const Item_Size& sizes) {
  for (const Sumi_Size_Tie& tie : Sumi_Size_Ties) Sumi_Size.*tie.field = sizes[static_cast<std::size_t>(tie.slot)];
}

std::function<void()> Sumi_Size_Clear = Sumi_Size_Clear_Fields;

void Reset_Entry_Satellites_State() {
  Sumi_Size = {};
  Sumi_Size_Clear = Sumi_Size_Clear_Fields;
}

}  // namespace mrx6
