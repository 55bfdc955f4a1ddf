#include "mrx6/common/item_working_state.h"

namespace mrx6 {

Item_Working_State Item_Work;

void Reset_Item_Working_State() { Item_Work = Item_Working_State{}; }

}  // namespace mrx6
