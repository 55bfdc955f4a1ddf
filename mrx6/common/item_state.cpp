#include "mrx6/common/item_state.h"

namespace mrx6 {

std::function<void()> Shape_Recalc = [] {};

void Reset_Item_State() { Shape_Recalc = [] {}; }

}  // namespace mrx6
