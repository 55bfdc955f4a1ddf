#include "mrx6/development/core/window_panel.h"

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/entry/tenkai_setting_row.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

bool Window_End_2_Closed() { return Tenkai_Setu_Names[2] == Word_Close; }

int16_t Taper_Elbow_End_Plates() {
  if (Bunkatu_Su[0] != 1) return 0;
  return Window_End_2_Closed() ? 2 : 1;
}

}  // namespace mrx6
