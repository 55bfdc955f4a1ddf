#include "mrx6/common/entry_satellites.h"

namespace mrx6 {

std::function<void()> Sumi_Size_Clear = [] {};

void Reset_Entry_Satellites_State() { Sumi_Size_Clear = [] {}; }

}  // namespace mrx6
