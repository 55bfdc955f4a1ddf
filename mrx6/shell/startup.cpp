// The start-up sequence of MRX6 (Start_F.Form_Initialize) and the single-instance rule.
#include "mrx6/shell/startup.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "mrx6/common/current_job.h"
#include "mrx6/common/data_copy.h"
#include "mrx6/common/data_folders.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/tenkai_store.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/forms/inputmf_f.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/shell/start_f.h"
#include "formats/handover_files.h"
#include "platform/files/error_log.h"
#include "platform/files/file_error.h"
#include "platform/files/paths.h"
#include "platform/forms/runtime.h"
#include "platform/process/launch.h"

namespace mrx6 {

double Tenkai_Item_Seq = 1;
int16_t Tenkai_Line_Show = 0;
std::string Kaikou_Form;
std::array<std::string, 4> Tomo_Men_Names;
std::array<std::string, 4> UchiTomo_Men_Names;

namespace {
vb::InstanceLock instance_lock;
}

std::filesystem::path Instance_Lock_Path() { return vb::HomeFolder() / "MRX6.lock"; }

bool Instance_Lock_Take() { return instance_lock.Held() || instance_lock.Acquire(Instance_Lock_Path()); }

void Instance_Lock_Release() { instance_lock.Release(); }

namespace {

// The large forms, loaded hidden: they stay so until a menu button shows them. A form that something
// has loaded already is left as it stands.
void Large_Forms_Load() {
  for (const char* name : {"Input_F", "InputMF_F", "Purazuma_F", "Print_F"})
    if (vb::Forms::Exists(name) && !vb::Forms::IsLoaded(name)) vb::Forms::Get(name).Visible = false;
  SizeBox_Dims = {Input_F->Size[0].Width, Input_F->Size[0].Height, Input_F->LabelN[0].Width,
                  Input_F->LabelN[0].Height, Input_F->Fugou[0].Width, Input_F->Fugou[0].Height};
  if (Data3D_Open == 0) {
    Input_F->CB_3D.Visible = false;
    if (Input_F->Frame1.Exists(0)) Input_F->Frame1[0].Visible = true;
  }
}

}  // namespace

void Put_Right_At_Start() {
  // A copy of a data or settings folder that a kill or a power cut stopped last time is cleared up
  // before any folder is opened; only this program copies there, and the lock is ours.
  for (const char* copies : {"Data", "TenkaiData"}) Copy_Leftovers_Clear(vb::JoinPath(vb::HomeFolder(), {copies}));
  // What a cut-off output left beside its file goes before anything is written again.
  Output_Temporaries_Clear();
  for (const auto* step : {&Start_Put_Right.Handover_Old_Folders, &Start_Put_Right.MRX4_Transfer}) {
    try {
      if (*step) (*step)();
    } catch (const vb::FileError& e) {
      // Left for the next start or the next run of that work, which finish it the same way.
      vb::Error_Log_Write("MRX6", e.what());
    }
  }
}

void Output_Temporaries_Clear() {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path home = vb::HomeFolder();
  const auto remove_new = [&ec](const fs::path& file) {
    const fs::path copy = file.parent_path() / (file.filename().string() + ".new");
    if (fs::is_regular_file(copy, ec)) fs::remove(copy, ec);
  };
  // The line data with its shearing list (kept as a PDF where no printer takes it), the hand-over's
  // pointers.
  for (const char* name : {"直管.dat", "シャーリングリスト.pdf", "展開Path.dat"}) remove_new(home / name);
  remove_new(home / std::string(formats::NestPath_File_Name));
  for (const char* name : {"FolderNo.dat", "Making.dat"}) remove_new(home / "NESTData" / name);
  remove_new(home / "DXF" / "DXFLink.dxf");
  // The CSV lists in their default folder.
  for (const char* name : {"CSVIta.csv", "CSVSheet.csv"}) remove_new(home / "CSV" / name);
  // The report workbooks of the job folders: a workbook is packed beside its name as ".~save.<name>.*",
  // a name no other file takes.
  std::vector<fs::path> packs;
  for (fs::recursive_directory_iterator it(home / "Data", ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec) && it->path().filename().string().starts_with(".~save.")) packs.push_back(it->path());
  }
  for (const fs::path& pack : packs) fs::remove(pack, ec);
  ec.clear();
  // TovanData is the take-off's own folder: every copy there is one of its files'.
  const fs::path tovan = vb::Documents_Folder() / "TovanData";
  std::vector<fs::path> copies;
  for (fs::directory_iterator it(tovan, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec) && it->path().filename().string().ends_with(".new")) copies.push_back(it->path());
  }
  for (const fs::path& copy : copies) fs::remove(copy, ec);
}

bool Start_F_Form::Form_Initialize() {
  // The language comes first, so that the message of a second copy is shown in it.
  Lang_Init();
  if (!Instance_Lock_Take()) {
    vb::App.PrevInstance = true;
    Msg_Show(8);
    return false;
  }

  Init_PI();

  Bukken_Edit_Mode = 0;

  // First run: the default data folders are made, where a Windows installation left them in place.
  vb::MkDirs(Default_Data_Folder());
  vb::MkDirs(Default_Tenkai_Folder());
  Put_Right_At_Start();
  int16_t read = 0;
  Load_DBTxt(read);

  Tanpin_No2_Next = 1;
  Tenkai_Item_Seq = 1;
  // The hand-over's work folder is the program's own until a hand-over chooses another.
  Nest_Folder = vb::HomeFolder().string();

  try {
    DB_OpenClose("Open");
  } catch (const Program_End&) {
    return false;
  }
  try {
    std::string open = "Open";
    TenkaiDB_Open(open);
  } catch (const Program_End&) {
    return false;
  }
  DB3D_OpenClose("Open");
  Tenkai_Line_Show = -1;
  // Nothing on the menu needs the large forms before its first event: they are built once the menu is
  // on the screen, so that it does not wait for them.
  vb::WhenWindowDrawn(Large_Forms_Load);

  Kaikou_Form = vb::File_Exists(vb::HomeFolder() / "Kaikou.txt") ? "Kaikou2_F" : "Kaikou_F";
  Tomo_Men_Names = {"共板　天", "共板　地", "共板　左", "共板　右"};
  UchiTomo_Men_Names = {"内共　天", "内共　地", "内共　左", "内共　右"};

  L_Date.Caption = MRX6_Release_Date;
  Label2.Caption = MRX6_Version;
  return true;
}

Start_Put_Right_Steps Start_Put_Right;

void Reset_Startup_State() {
  Start_Put_Right = {};
  Instance_Lock_Release();
  vb::App.PrevInstance = false;
  Tenkai_Item_Seq = 1;
  Tenkai_Line_Show = 0;
  Kaikou_Form.clear();
  Tomo_Men_Names = {};
  UchiTomo_Men_Names = {};
}

}  // namespace mrx6
