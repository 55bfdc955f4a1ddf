/*
 * Chains the view3d reset and the report modules' own resets into the single call ReportsTest
 * makes from Reset_Tested_State.
 */
#include "mrx6/reports/reports_state_reset.h"

#include "mrx6/reports/print_dates.h"
#include "mrx6/reports/print_size_call.h"
#include "mrx6/reports/report_rows.h"
#include "mrx6/reports/report_run.h"
#include "mrx6/reports/syukei_sheet.h"
#include "mrx6/view3d/view3d_state_reset.h"

namespace mrx6 {

void Reset_Reports_State() {
  Reset_View3d_State();
  // A reports module that gains global state needs its reset added here, or its values outlast
  // this call.
  Reset_Print_Dates_State();
  Reset_Report_Rows_State();
  Reset_Report_Run_State();
  Reset_Print_Size_Call_State();
  Reset_Syukei_Sheet_State();
}

}  // namespace mrx6
