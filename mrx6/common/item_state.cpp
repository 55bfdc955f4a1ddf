/*
 * Keeps a no-op in the recalculation hook, since calling an empty std::function throws.
 */
#include "mrx6/common/item_state.h"

namespace mrx6 {

std::function<void(Item_Size&)> Shape_Recalc = [](Item_Size&) {};
int16_t BL6Bun_LastCount = 0;

void Reset_Item_State() {
  Shape_Recalc = [](Item_Size&) {};
  BL6Bun_LastCount = 0;
}

}  // namespace mrx6
