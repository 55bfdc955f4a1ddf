#include "mrx6/sketch/item_working_state.h"

#include "mrx6/common/item_working_state.h"
#include "mrx6/sketch/accessory_list.h"
#include "mrx6/sketch/tenchi_offsets.h"

namespace mrx6 {

void Item_Working_State_New() {
  Item_Work_New();
  Div_Joint_Count = 0;
  Div_Joint_Sizes.clear();
  Bunkatu_Work_Clear();
  Accessory_Clear();
}

}  // namespace mrx6
