// Ruza's start-up leaves no hook or registry of its libraries empty: this process runs the install that
// main() runs, with no state reset before it (a reset installs nothing), then Ruza itself on the screen.
// The table lists every std::function hook and every registry of nest/ (found by grep for std::function
// and Register_/Install_ in nest/); a member found empty names itself in the failure. The one hook left
// out is the screen pointer's (nest/draw/screen_cursor.h): the forms layer has no pointer to give, and
// Ruza keeps its own cursor.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "apps/ruza/ruza_screen_run.h"
#include "nest/exchange/job_csv.h"
#include "nest/exchange/parts_list_services.h"
#include "nest/exchange/ruza_records.h"
#include "nest/model/parts_model.h"
#include "nest/model/sheet_model.h"
#include "nest/nc/sheet_operations.h"
#include "nest/nc/torvex_writer.h"
#include "nest/nesting/nesting_engine.h"
#include "nest/shape/shape_data.h"
#include "nest/shell/message_log.h"
#include "nest/shell/nest_main.h"
#include "nest/shell/report_file_form.h"
#include "nest/windows/csv_export_window.h"
#include "nest/windows/cut_summary_reports.h"
#include "nest/windows/nc_viewer.h"
#include "nest/windows/property_window.h"
#include "nest/windows/sheet_list_seams.h"
#include "nest/windows/sheet_list_window.h"
#include "nest/windows/vpn_connect.h"
#include "nest/windows/windows_install.h"
#include "nest/windows/windows_state_reset.h"
#include "platform/files/test_folder.h"

namespace nest {
namespace {

struct Hook {
  const char* name;
  std::function<bool()> set;
};
#define HOOK(h) Hook{#h, [] { return static_cast<bool>(h); }}

// What Install_Ruza sets.
std::vector<Hook> InstalledHooks() {
  const auto& S = Ruza_Actions.SheetList;
  const auto& C = Ruza_Actions.CurrentSheet;
  const auto& P = Ruza_Actions.PartsList;
  const auto& W = Ruza_Actions.Windows;
  return {
      HOOK(GetShapeModelServices()), HOOK(GetShapeDrawServices()),
      HOOK(Sheet_Model_Hooks.RefreshSheetRow), HOOK(Sheet_Model_Hooks.RedrawAfterCornerMove),
      HOOK(Ruza_Seams.Load_Yadome), HOOK(Ruza_Seams.Save_Yadome), HOOK(Ruza_Seams.Show_First_Start_Dialogs),
      HOOK(Ruza_Seams.Create_Dock_Forms), HOOK(Ruza_Seams.Save_Dock_Forms), HOOK(Ruza_Seams.Read_Hand_Over),
      HOOK(Ruza_Seams.Check_Parts_Size), HOOK(Ruza_Seams.Write_DXF_Header), HOOK(Ruza_Seams.Export_CSV_At_Close),
      HOOK(Ruza_Seams.Release_Hand_Over), HOOK(Ruza_Seams.Clear_Output_Leftovers),
      HOOK(S.OpenSelectedSheet), HOOK(S.CloseSheetWindow), HOOK(S.CloseAllSheetWindows), HOOK(S.SelectAll),
      HOOK(S.PrintSelectedSheets), HOOK(S.PrintAreaList), HOOK(S.DeleteSelectedSheets), HOOK(S.PrintNCData),
      HOOK(S.ReleaseNCData), HOOK(S.CheckInterference), HOOK(S.ClearInterference), HOOK(S.AutoNestingSelected),
      HOOK(S.AutoNestingAll), HOOK(S.MakeNCDataSelected), HOOK(S.MakeNCDataAll), HOOK(S.CountOpenSheets),
      HOOK(S.ResetSheetPage), HOOK(S.NextSheetPage), HOOK(S.PrevSheetPage), HOOK(S.OutputDXFSheets),
      HOOK(S.SplitSheetLines), HOOK(S.TestAction), HOOK(S.DebugOutput),
      HOOK(C.MirrorSelected), HOOK(C.UnmirrorSelected), HOOK(C.DeleteSelectedParts), HOOK(C.CornerMove),
      HOOK(C.TestParts),
      HOOK(P.DeleteSelectedParts), HOOK(P.UpdatePartsActions), HOOK(P.SaveStockParts), HOOK(P.OutputDXFParts),
      HOOK(W.ShowNewSheet), HOOK(W.ShowDXFMain), HOOK(W.ShowNCDataView), HOOK(W.ShowSummary),
      HOOK(W.ShowMaintenance), HOOK(W.ShowCSVOutput), HOOK(W.ShowStockParts), HOOK(W.CloseMagnifier),
      HOOK(Report_Seams.Open_Job_Database), HOOK(Report_Seams.Add_DXF_Copy_Steps),
      HOOK(LogClock), HOOK(RecordsHandOverReader), HOOK(RecordsClock), HOOK(Job_CSV.ConnectUploadVPN), HOOK(CSVClock),
      HOOK(NestingSeams.GetKakuSizeFields), HOOK(NestingSeams.GetKakuTenchiFields),
      HOOK(NestingSeams.GetKakuTantaiFields), HOOK(NestingSeams.FreeSheetCount), HOOK(NestingSeams.AddNestedSheet),
      HOOK(NestingSeams.MakeWorkSheet),
      HOOK(NC_Viewer.NCFront), HOOK(NC_Viewer.LastNCProgramPath),
      HOOK(Sheet_List.GetFreeSheet), HOOK(Sheet_List.NextSheetNumber), HOOK(Sheet_List.OpenNewSheet),
      HOOK(Sheet_List.SelectSheet), HOOK(Sheet_List.SheetWindowClosed),
      HOOK(RuzaToday), HOOK(SetClipboardText), HOOK(VPNWaitSleep), HOOK(ShowReportPreview),
      HOOK(Sheet_Windows.Create), HOOK(Sheet_Windows.Show), HOOK(Sheet_Windows.Raise), HOOK(Sheet_Windows.Close),
      HOOK(Sheet_Windows.Redraw),
      HOOK(Sheet_List_NC.NextNestIndex), HOOK(Sheet_List_NC.WriteDuctcamRecords),
      HOOK(Sheet_List_NC.DeleteCurrentNestRecords), HOOK(Sheet_List_NC.AssignNCNumber),
      HOOK(Sheet_List_NC.PrintCutSheet),
      HOOK(Property_Sheet.Values), HOOK(Property_Sheet.ClearNeedsSave),
      HOOK(Torvex_Writer_Seams.ClearSheetCounters),
      HOOK(Sheet_Operations.MakeRoute), HOOK(Sheet_Operations.MakeNCData), HOOK(Sheet_Operations.PrintOnPrinters),
      HOOK(Sheet_Operations.WriteSheet), HOOK(Sheet_Operations.NestIndex),
  };
}

// What the windows set as they are made at the start-up, and the run itself.
std::vector<Hook> StartedHooks() {
  return {HOOK(GetDuctPartsListServices()), HOOK(PartsCountChanged), HOOK(Parts_List.SelectPartOfRecord),
          HOOK(Ruza_Terminate)};
}

std::vector<std::string> Empty(const std::vector<Hook>& hooks) {
  std::vector<std::string> out;
  for (const Hook& h : hooks) {
    if (!h.set()) out.push_back(h.name);
  }
  return out;
}

TEST(RuzaInstallTest, TheStartUpLeavesNoHookOrRegistryEmpty) {
  const std::filesystem::path home = vb::testing::FreshTestFolder();
  setenv("HELMCAM_HOME", home.c_str(), 1);
  unsetenv("HELMCAM_HEADLESS");
  Install_Ruza();
  EXPECT_EQ(Empty(InstalledHooks()), std::vector<std::string>{});
  Run_Ruza_And_Look([](TfrmNestMain&, QWidget* window) {
    EXPECT_EQ(Empty(InstalledHooks()), std::vector<std::string>{});
    EXPECT_EQ(Empty(StartedHooks()), std::vector<std::string>{});
    window->close();
  });
  Reset_All_State();
}

}  // namespace
}  // namespace nest
