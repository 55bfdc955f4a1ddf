#include "mrx6/sketch/item_working_state.h"

#include "mrx6/common/entry_option_state.h"
#include "mrx6/sketch/accessory_list.h"
#include "mrx6/sketch/tenchi_offsets.h"

namespace mrx6 {

void Item_Working_State_New() {
  Tenchi_Names = {};
  Tenchi_Values.fill(0);
  Tenchi_Top.fill(0);
  Tenchi_Bottom.fill(0);
  Div_Joint_Count = 0;
  Div_Joint_Sizes.clear();
  Bunkatu_Work_Clear();
  Bunkatu_Kouhou = {};
  Accessory_Clear();
  Hokyo_Sizes = {};
}

}  // namespace mrx6
