/*
 * Puts the NC modules back to their starting state; this also empties the Sheet_Operations seams,
 * so their installers must run again before further use.
 */
#include "nest/nc/nc_state_reset.h"

#include "nest/dxf/dxf_state_reset.h"
#include "nest/nc/cutting_route.h"
#include "nest/nc/nc_front.h"
#include "nest/nc/nc_run_folders.h"
#include "nest/nc/sheet_operations.h"
#include "nest/nc/torvex_writer.h"

namespace nest {

void Reset_Nest_Nc_State() {
  Reset_Nest_Dxf_State();
  Reset_NC_Front_State();
  Reset_NC_Run_Folders_State();
  Reset_Cutting_Route_State();
  Reset_Sheet_Operations_State();
  Reset_Torvex_Writer_State();
}

}  // namespace nest
