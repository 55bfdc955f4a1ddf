#include "mrx6/common/item_state.h"

namespace mrx6 {

std::function<void()> Shape_Recalc = [] {};

std::array<std::string, 3> Hokyo_Sizes;

}  // namespace mrx6
