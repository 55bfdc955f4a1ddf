#include "nest/windows/windows_install.h"

#include <algorithm>

#include "nest/draw/draw_class.h"
#include "nest/dxf/dxf_writer.h"
#include "nest/exchange/handover_reader.h"
#include "nest/exchange/job_csv.h"
#include "nest/exchange/ruza_records.h"
#include "nest/model/parts_model.h"
#include "nest/nc/nc_run_folders.h"
#include "nest/nc/sheet_dxf_output.h"
#include "nest/nc/sheet_operations.h"
#include "nest/nc/torvex_writer.h"
#include "nest/nesting/nesting_engine.h"
#include "nest/shell/global_setting_form.h"
#include "nest/shell/layout_file.h"
#include "nest/shell/machine_setting_form.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/nest_main.h"
#include "nest/shell/report_file_form.h"
#include "nest/shell/ruza_folders.h"
#include "nest/windows/csv_export_window.h"
#include "nest/windows/cut_summary_reports.h"
#include "nest/windows/dxf_import_window.h"
#include "nest/windows/maintenance_window.h"
#include "nest/windows/nc_viewer.h"
#include "nest/windows/new_sheet_dialog.h"
#include "nest/windows/part_list_window.h"
#include "nest/windows/property_window.h"
#include "nest/windows/sheet_list_window.h"
#include "nest/windows/sheet_window.h"
#include "nest/windows/stock_parts_window.h"
#include "nest/windows/vpn_connect.h"
#include "platform/db/db_error.h"

namespace nest {

std::unique_ptr<T_DuctDataClass> DuctData;

namespace {

// A row of the job database as the elbow pairing reads it: every column by its position, a blank or a
// text that is no number as 0.
std::optional<DuctFieldRow> FieldRow(DataSet* row) {
  if (row == nullptr) return std::nullopt;
  DuctFieldRow out(static_cast<std::size_t>(row->FieldCount()), 0.0);
  for (int i = 0; i < row->FieldCount(); ++i) {
    try {
      out[static_cast<std::size_t>(i)] = (*row)[i].AsDouble(0);
    } catch (const db::Error&) {
    }
  }
  return out;
}

// The sheet of the sheet list's current window, or null when no sheet window is current.
T_DuctSheetDataClass* CurrentWindowSheet() {
  if (!frmDuctSheetList.IsLoaded()) return nullptr;
  TfrmDuctDrawSheet* w = frmDuctSheetList->CurrentWindow;
  return w != nullptr ? w->Sheet : nullptr;
}

// The corner move's direction number of a step: 1 up, then clockwise to 8 up-left; 0 no direction.
int32_t CornerDirection(int16_t dx, int16_t dy) {
  static constexpr int16_t kSteps[9][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
  for (int32_t k = 1; k <= 8; ++k) {
    if (kSteps[k][0] == dx && kSteps[k][1] == dy) return k;
  }
  return 0;
}

void InstallCurrentSheetActions() {
  auto& C = Ruza_Actions.CurrentSheet;
  C.MirrorSelected = [] {
    if (T_DuctSheetDataClass* sheet = CurrentWindowSheet()) sheet->MirrorSelected();
  };
  C.UnmirrorSelected = [] {
    if (T_DuctSheetDataClass* sheet = CurrentWindowSheet()) sheet->UnmirrorSelected();
  };
  C.DeleteSelectedParts = [] {
    T_DuctSheetDataClass* sheet = CurrentWindowSheet();
    if (sheet == nullptr) return;
    if (sheet->Window != nullptr) {
      sheet->Window->DeleteSelectedParts();
    } else {
      sheet->DeleteSelectedParts();
    }
  };
  C.CornerMove = [](int16_t dx, int16_t dy) {
    if (T_DuctSheetDataClass* sheet = CurrentWindowSheet()) sheet->CornerMove(CornerDirection(dx, dy));
  };
  C.TestParts = [] {
    if (T_DuctSheetDataClass* sheet = CurrentWindowSheet()) sheet->TestParts();
  };
  // After a corner move the window's sink measures the selection again and draws the sheet anew.
  Sheet_Model_Hooks.RedrawAfterCornerMove = [](T_DuctSheetDataClass* sheet) {
    if (sheet->Window == nullptr || sheet->Window->Sink == nullptr) return;
    sheet->Window->Sink->UpdateSelectedBounds(false);
    sheet->Window->Sink->Redraw();
  };
}

}  // namespace

void Install_Ruza() {
  // What the shape store asks of the parts and of the drawing: without them no piece lands on a sheet
  // and no sheet draws its parts.
  Register_Parts_Model_Services();
  Register_Draw_Services();
  // The elbow pairing reads the item's rows of the job database through the hand-over reader.
  NestingSeams.GetKakuSizeFields = [](T_DuctDataClass* reader, int32_t id) {
    return FieldRow(reader ? reader->GetKakuSizeFields(id) : nullptr);
  };
  NestingSeams.GetKakuTenchiFields = [](T_DuctDataClass* reader, int32_t id) {
    return FieldRow(reader ? reader->GetKakuTenchiFields(id) : nullptr);
  };
  NestingSeams.GetKakuTantaiFields = [](T_DuctDataClass* reader, int32_t id) {
    return FieldRow(reader ? reader->GetKakuTantaiFields(id) : nullptr);
  };
  NestingSeams.MakeWorkSheet = MakeSheetModelWorkSheet;
  // The settings dialogs of a first start, as the menu shows them.
  Ruza_Seams.Show_First_Start_Dialogs = [] {
    frm全体設定->FormShow();
    frm全体設定->Show(vb::vbModal);
    frm機械設定->FormShow();
    frm機械設定->Show(vb::vbModal);
    if (frmNestMain.IsLoaded()) frmNestMain->SetMicroJointActions(MainSetting->GetCurrentMachine().IsLaser());
  };
  // The lists below add their dock forms one after the other; a second install starts the chain anew.
  Ruza_Seams.Create_Dock_Forms = nullptr;
  // At close the lists and their dock panel keep where they were docked.
  Ruza_Seams.Save_Dock_Forms = [](TfrmNestMain& main) {
    for (vb::Form* form : {frmDuctPartsList.Peek(), frmDuctSheetList.Peek(), frmDuctProperty.Peek()}) {
      if (form != nullptr) SaveDockState(*form);
    }
    SaveDockState(main.MyPanel);
  };
  InstallCurrentSheetActions();
  Ruza_Actions.Windows.ShowNewSheet = [] { return frmNewSheet->ShowModal() == vb::mrOk; };
  Ruza_Actions.Windows.CloseMagnifier = [] {
    if (frmLupe.IsLoaded()) frmLupe->Hide();
  };
  // The report file takes the job database of this run's hand-over and the DXF files read since start.
  Report_Seams.Open_Job_Database = []() -> std::filesystem::path {
    if (DuctData == nullptr || DuctData->GetDataBase() == nullptr) return {};
    return DuctData->GetDataBase()->FileName();
  };
  Report_Seams.Add_DXF_Copy_Steps = [](std::vector<FileStep>& steps, const std::filesystem::path& dxf_folder) {
    if (!frmDXFMain.IsLoaded() || frmDXFMain->Reader == nullptr) return;
    for (const std::filesystem::path& file : frmDXFMain->Reader->FileList) {
      steps.push_back({FileStep::Kind::CopyFile, file, dxf_folder / file.filename()});
    }
  };
  // The NC viewer shows through the sheet list's NC front and starts on its last program.
  NC_Viewer.NCFront = []() -> T_NCDataClass* {
    return frmDuctSheetList.IsLoaded() ? frmDuctSheetList->NCFront.get() : nullptr;
  };
  NC_Viewer.LastNCProgramPath = [] {
    return frmDuctSheetList.IsLoaded() ? frmDuctSheetList->LastNCFile : std::string();
  };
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
  // A writer gives no program name that a sheet of the list still shows in the same folder.
  Torvex_Writer_Seams.ForEachSheet = [](const std::function<void(const T_DuctSheetDataClass&)>& each) {
    if (!frmDuctSheetList.IsLoaded()) return;
    for (const auto& sheet : frmDuctSheetList->Sheets) {
      if (sheet) each(*sheet);
    }
  };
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
  Ruza_Seams.Clear_Output_Leftovers = [] {
    // A run killed on any machine leaves its folder in that machine's NC data folder, whichever machine
    // Ruza starts on now; NCTempSave is every machine's.
    std::vector<std::filesystem::path> parents{AppFolder / "NCTempSave"};
    for (int32_t m = 1; m <= 9; ++m) {
      // Read on a copy: a machine nobody chose keeps its settings as stored.
      T_MachineSettingClass machine(static_cast<int16_t>(m));
      machine.Assign(MainSetting->GetMachine(m));
      const std::string folder = machine.GetNCDataFolderName();
      if (folder.empty()) continue;
      const std::filesystem::path path = std::filesystem::u8path(folder).lexically_normal();
      if (std::find(parents.begin(), parents.end(), path) == parents.end()) parents.push_back(path);
    }
    Clear_Run_Leftovers(parents);
    // Ruza's own folder (its settings, layout, language file and database) and its default DXF folder:
    // every copy a swap left there is Ruza's.
    for (const std::filesystem::path& own : {NestFolder, NestFolder / "DXF"}) Clear_Swap_Temporaries(own);
  };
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
