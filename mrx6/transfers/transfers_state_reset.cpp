/*
 * Calls one reset function per module in a fixed sequence, holding no state and returning no
 * result; a module added later is covered only once its own reset is called here.
 */
#include "mrx6/transfers/transfers_state_reset.h"

#include "mrx6/cadlink/cadlink_state_reset.h"
#include "mrx6/transfers/hole_file.h"
#include "mrx6/transfers/mrx4_records.h"
#include "mrx6/transfers/mrx4_select.h"
#include "mrx6/transfers/takeoff_build.h"
#include "mrx6/transfers/takeoff_secondary.h"
#include "mrx6/transfers/transfer_run.h"
#include "mrx6/transfers/transfer_settings.h"
#include "mrx6/transfers/transfer_state.h"

namespace mrx6 {

void Reset_Transfers_State() {
  // CADLink goes first, so the transfer resets below run with its state already reset.
  Reset_CADLink_State();
  mrx4::Reset_Transfer_Settings_State();
  mrx4::Reset_Transfer_State();
  mrx4::Reset_MRX4_Records_State();
  mrx4::Reset_Hole_File_State();
  mrx4::Reset_Transfer_Run_State();
  Reset_MRX4_Select_State();
  Reset_Takeoff_Build_State();
  Reset_Takeoff_Secondary_State();
}

}  // namespace mrx6
