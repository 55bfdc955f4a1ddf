/*
 * Runs the reset of the reports library and then those of the CAD-link modules in one fixed
 * sequence, so a caller needs a single call; a module that gains state of its own needs its reset
 * added here.
 */
#include "mrx6/cadlink/cadlink_state_reset.h"

#include "mrx6/cadlink/cadewa_load.h"
#include "mrx6/cadlink/cadlink_soft_f.h"
#include "mrx6/cadlink/fill/fill_frame.h"
#include "mrx6/cadlink/import/cadlink_f.h"
#include "mrx6/cadlink/import/import_run.h"
#include "mrx6/cadlink/import/link_member.h"
#include "mrx6/cadlink/csv_select.h"
#include "mrx6/cadlink/csv_settings.h"
#include "mrx6/cadlink/link_table.h"
#include "mrx6/cadlink/rebro_geometry.h"
#include "mrx6/cadlink/rebro_read.h"
#include "mrx6/cadlink/revit_read.h"
#include "mrx6/cadlink/settei_csv.h"
#include "mrx6/cadlink/tfas_load.h"
#include "mrx6/reports/reports_state_reset.h"

namespace mrx6 {

void Reset_CADLink_State() {
  Reset_Reports_State();
  Reset_LinkTable_State();
  Reset_CADEWA_Load_State();
  // This also empties CADLink_Hooks, so CADLink_Install must follow before the source window is
  // used again.
  Reset_CADLink_Soft_State();
  Reset_Tfas_Load_State();
  Reset_SetteiCSV_State();
  Reset_CSV_Settings_State();
  Reset_CSV_Select_State();
  Reset_Revit_Read_State();
  Reset_Rebro_Read_State();
  Reset_Rebro_Geometry_State();
  Reset_Link_Member_State();
  Reset_CADLink_F_State();
  Reset_Import_Run_State();
  Reset_Fill_Frame_State();
}

}  // namespace mrx6
