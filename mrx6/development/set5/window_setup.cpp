#include "mrx6/development/set5/window_setup.h"

#include <cstdint>

#include "mrx6/common/entry_ends_state.h"
#include "mrx6/entry/tenkai_setting_row.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

int16_t Sloped_End_Duct_End_Plates() { return Window_End_2_Closed() ? 1 : 0; }

}  // namespace mrx6
