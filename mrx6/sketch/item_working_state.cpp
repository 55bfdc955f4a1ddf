#include "mrx6/sketch/item_working_state.h"

#include "mrx6/common/check_state.h"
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
  // The span the horizontal reinforcement is spaced over: the completion sets it where the job's
  // specification requires the reinforcement and a tee's figure sets its own; left from the item before,
  // it turned the next item's reinforcement on, which its check then refused and dropped, hiding the
  // reinforcement kinds (a 可変ｴﾙﾎﾞ_芯 after a hopper, a hopper after a tee).
  YokoHo_Span = 0;
}

}  // namespace mrx6
