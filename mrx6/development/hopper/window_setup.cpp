#include "mrx6/development/hopper/window_setup.h"

#include "mrx6/common/entry_ends_state.h"
#include "mrx6/entry/tenkai_setting_row.h"

namespace mrx6 {

int16_t Hopper_R_End_Plates() { return Window_End_2_Closed() ? 2 : 0; }

}  // namespace mrx6
