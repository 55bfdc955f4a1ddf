#include "nest/windows/windows_install.h"

#include "nest/dxf/dxf_writer.h"
#include "nest/exchange/handover_reader.h"
#include "nest/exchange/job_csv.h"
#include "nest/exchange/ruza_records.h"
#include "nest/nc/sheet_dxf_output.h"
#include "nest/nc/sheet_operations.h"
#include "nest/nc/torvex_writer.h"
#include "nest/shell/message_log.h"
#include "nest/shell/nest_main.h"
#include "nest/windows/dxf_import_window.h"
#include "nest/windows/csv_export_window.h"
#include "nest/windows/cut_summary_reports.h"
#include "nest/windows/maintenance_window.h"
#include "nest/windows/nc_viewer.h"
#include "nest/windows/part_list_window.h"
#include "nest/windows/sheet_list_window.h"
#include "nest/windows/stock_parts_window.h"
#include "nest/windows/vpn_connect.h"
#include "platform/db/db_error.h"

namespace nest {

std::unique_ptr<T_DuctDataClass> DuctData;

void Install_Ruza_Windows() {
  Install_DXF_Writer();
  Install_Sheet_DXF_Output();
  Install_DXF_Import_Window();
  Install_Parts_List_Window();
  Install_Sheet_List_Window();
  Install_Stock_Parts_Window();
  Install_NC_Viewer();
  // The CSV export and the maintenance of Ruza.mdb are shown modally from the main window.
  Ruza_Actions.Windows.ShowCSVOutput = [] { frmCSV出力->Show(vb::vbModal); };
  Ruza_Actions.Windows.ShowMaintenance = [] { frm保守管理->Show(vb::vbModal); };
  Ruza_Actions.Windows.ShowSummary = [] { frm集計表->Show(vb::vbModal); };
  // The sheet list prints the ㎡ list of each NC folder it made.
  Sheet_List_NC.PrintCutSheet = [](int32_t folder, int32_t) { frm集計表->PrintCutSheet(folder, false); };
  Install_Ruza_Records();
  // A Torvex writer that starts a new folder has the sheet list start the machine's numbers again.
  Torvex_Writer_Seams.ClearSheetCounters = [](T_MachineSettingClass&) { frmDuctSheetList->ClearSheetCounters(); };
  // The run records look items up through the hand-over reader of this run.
  RecordsHandOverReader = [] { return DuctData.get(); };
  // A run of NC data opens its number and writes its duct rows; each sheet's row carries the number, and
  // the run's rows go when its last NC sheet does.
  Sheet_List_NC.NextNestIndex = [] {
    if (Yadome) Yadome->NextNestIndex();
  };
  Sheet_List_NC.WriteDuctcamRecords = [] {
    if (Yadome) Yadome->WriteDuctcamRecords();
  };
  Sheet_List_NC.DeleteCurrentNestRecords = [] { DeleteCurrentNestRecords(); };
  Sheet_Operations.NestIndex = [] { return Yadome ? Yadome->NestIndex : 0; };
  // The hand-over is read into the part list window, which the dock forms made just before.
  Ruza_Seams.Read_Hand_Over = [](const std::filesystem::path& folder, const std::string& folder_text) -> int32_t {
    if (folder_text.empty()) return 0;
    (void)*frmDuctPartsList;
    DuctData = std::make_unique<T_DuctDataClass>();
    return DuctData->Load(folder) ? 1 : 0;
  };
  Ruza_Seams.Release_Hand_Over = [] { DuctData.reset(); };
  Install_VPN_Connect();
  // The job CSV of the CSV mode, written as Ruza closes while the hand-over reader still holds Data.mdb.
  // A query the job database refuses is told in the log; the close goes on.
  Ruza_Seams.Export_CSV_At_Close = [] {
    if (DuctData == nullptr) return;
    BeginCursor(crHourGlass);
    try {
      OpenCSVQueries(*DuctData);
      ExportCSV(*DuctData);
    } catch (const db::Error& e) {
      LogError(e.what());
    }
    EndCursor();
  };
}

void Reset_Windows_Install_State() { DuctData.reset(); }

}  // namespace nest
