#include "mrx6/common/item_state.h"

namespace mrx6 {

std::function<void()> Shape_Recalc = [] {};
int16_t BL6Bun_LastCount = 0;

void Reset_Item_State() {
  Shape_Recalc = [] {};
  BL6Bun_LastCount = 0;
}

}  // namespace mrx6
