#include "mrx6/common/item_working_state.h"

namespace mrx6 {

Item_Working_State Item_Work;
std::array<int16_t, 2>& Yoko_Hokyo_Siyo = Item_Work.spec_reinforcement;

void Reset_Item_Working_State() { Item_Work = Item_Working_State{}; }

}  // namespace mrx6
