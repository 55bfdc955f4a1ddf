#include "mrx6/handover/handover_state_reset.h"

#include "mrx6/development_window/development_window_state_reset.h"
#include "mrx6/entry/entry_state_reset.h"
#include "mrx6/handover/dxf_output.h"
#include "mrx6/handover/nest_folders.h"
#include "mrx6/handover/nest_items.h"
#include "mrx6/handover/nest_transfer.h"
#include "mrx6/handover/select_nest_f.h"
#include "mrx6/handover/tline_output.h"

namespace mrx6 {

void Reset_Handover_State() {
  // The development's reset leaves the entry's to its caller.
  Reset_Entry_State();
  Reset_Development_Window_State();
  Reset_Nest_Folders_State();
  Reset_Nest_Items_State();
  Reset_Nest_Transfer_State();
  Reset_SelectNest_State();
  Reset_DXF_Output_State();
  Reset_TLine_State();
}

}  // namespace mrx6
