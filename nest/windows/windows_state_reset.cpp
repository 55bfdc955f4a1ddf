/*
 * Puts global state back through one reset per module, called in a fixed order. Nothing is
 * installed here, so the test fixture calls Install_Ruza after it.
 */
#include "nest/windows/windows_state_reset.h"

#include "nest/nc/nc_state_reset.h"
#include "nest/windows/csv_export_window.h"
#include "nest/windows/cut_summary_reports.h"
#include "nest/windows/maintenance_window.h"
#include "nest/windows/nc_viewer.h"
#include "nest/windows/part_list_window.h"
#include "nest/windows/property_window.h"
#include "nest/windows/sheet_list_seams.h"
#include "nest/windows/sheet_list_window.h"
#include "nest/windows/vpn_connect.h"
#include "nest/windows/windows_install.h"

namespace nest {

void Reset_Nest_Windows_State() {
  Reset_Nest_Nc_State();
  Reset_CSV_Export_Window_State();
  Reset_Maintenance_Window_State();
  Reset_Cut_Summary_Reports_State();
  Reset_NC_Viewer_State();
  Reset_Part_List_Window_State();
  Reset_Property_Window_State();
  Reset_Sheet_List_Seams_State();
  // Releases DuctData, so a hand-over reader loaded in one test is gone before the next.
  Reset_Windows_Install_State();
  Reset_Sheet_List_Window_State();
  Reset_VPN_Connect_State();
}

void Reset_All_State() { Reset_Nest_Windows_State(); }

}  // namespace nest
