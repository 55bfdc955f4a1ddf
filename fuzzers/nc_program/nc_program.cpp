// NC programs as Ruza's NC viewer reads them back: the program beside its picture file, its first line
// naming the machine and the sheet, the information grid filled from it, and the whole program stepped
// through by the simulated head to its end. Seeds: programs Ruza wrote for a plate with a hole and a rib
// line on a sheet, for each controller kind.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <memory>

#include "fuzzers/fuzz_support.h"
#include "nest/draw/draw_class.h"
#include "nest/model/parts_model.h"
#include "nest/model/sheet_model.h"
#include "nest/nc/nc_front.h"
#include "nest/nc/nc_state_reset.h"
#include "nest/nc/torvex_offsets.h"
#include "nest/nc/torvex_writer.h"
#include "nest/shape/shape_data.h"
#include "nest/shell/machine_setting.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/ruza_folders.h"
#include "platform/files/text_file.h"
#include "platform/forms/forms.h"
#include "platform/forms/grids.h"

namespace {

namespace fs = std::filesystem;

class Viewer_Form : public vb::Form {
 public:
  vb::ListBox ListBox{this, "ListBox"};
  vb::StringGrid Grid{this, "Grid"};
  vb::TextBox Edits[nest::kViewerEditCount] = {{this, "E0"}, {this, "E1"}, {this, "E2"}, {this, "E3"},
                                               {this, "E4"}, {this, "E5"}, {this, "E6"}, {this, "E7"},
                                               {this, "E8"}, {this, "E9"}, {this, "E10"}};
};

// Ruza's state for one run: its folders under `home`, the default settings with machine 1 of `type`
// current, writing its programs below home/NC.
nest::T_MachineSettingClass& Start_Ruza(const fs::path& home, int type) {
  nest::Reset_Nest_Nc_State();
  nest::SetRuzaFolders(home);
  fs::create_directories(nest::NestFolder);
  nest::Register_Parts_Model_Services();
  nest::Register_Draw_Services();
  nest::MainSetting = std::make_unique<nest::T_MainSettingClass>();
  nest::MainSetting->SetDefault();
  nest::T_MachineSettingClass& machine = nest::MainSetting->GetMachine(1);
  machine.SetDefault();
  machine.Record().SetU16(nest::machine_offset::MachineType, static_cast<uint16_t>(type));
  fs::create_directories(home / "NC");
  machine.SetNCDataFolderName((home / "NC").string());
  return machine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace helmcam::fuzz;
  Answer_Every_Dialog();
  Start_Ruza(Work_Folder(), 1);
  const fs::path program = Put_Input(fs::path("NC") / "1" / "A1", data, size);
  vb::WriteFileBytes(program.string() + ".bmp", "");
  Read_Or_Named_Error(program, [&] {
    Viewer_Form form;
    form.Grid.ColCount = 2;
    form.Grid.RowCount = 16;
    nest::T_NCDataClass front;
    nest::T_NCDataMachineClass* reader = front.LoadNCFile(program.string() + ".bmp", form.ListBox);
    if (reader == nullptr) return;
    reader->LoadNCFile(form.Grid);
    nest::T_ShapeDataClass store;
    reader->ViewerStore = &store;
    for (int i = 0; i < nest::kViewerEditCount; ++i) reader->Status.Edits[static_cast<std::size_t>(i)] = &form.Edits[i];
    reader->RestartView();
    (void)reader->ExecuteToEnd();
    // Where the head ends is a place on the machine's table: a number beyond one is refused as it is read.
    if (!std::isfinite(reader->Status.CurrentX) || !std::isfinite(reader->Status.CurrentY)) std::abort();
  });
  nest::MainSetting.reset();
  nest::Reset_Nest_Nc_State();
  return 0;
}

// Each controller's program of one plate (a rectangle with a round hole and a rib line) on a sheet.
extern "C" void HelmcamFuzzMakeSeeds(const char* dir) {
  const fs::path home = fs::path(dir) / "home";
  for (int type : {0, 1, 2}) {
    fs::remove_all(home);
    fs::create_directories(home);
    ::setenv("HELMCAM_HOME", home.c_str(), 1);
    nest::T_MachineSettingClass& machine = Start_Ruza(home, type);
    // The older controller brings no set-up image of its own: the shop's file is there.
    vb::WriteFileBytes(nest::AppFolder / "Setup.Ent", std::string(3840, '\0'));
    auto sheet = std::make_unique<nest::T_DuctSheetDataClass>(&machine);
    sheet->Material = 1;
    sheet->Thickness = 1;
    sheet->SetSize(3600, 1830);
    sheet->FolderNumber = 3;
    nest::T_ShapeDataClass& s = *sheet->Store;
    nest::ShapeRecord t = s.NewPartsHeader();
    t.SetPen(0xFF);
    nest::ShapeRecord p = s.BeginParts(t);
    s.CurrentPen = nest::kNCPenRib;
    s.AddMove({20, 10}, 0);
    s.AddLineTo({0, 30}, 0);
    s.CurrentPen = nest::kNCPenCut;
    s.AddMove({60, 25}, 0);
    s.AddCircle(-10, 0, 10, 0);
    s.AddMove({0, 0}, 0);
    for (const nest::DPoint step : {nest::DPoint{100, 0}, nest::DPoint{0, 50}, nest::DPoint{-100, 0}, nest::DPoint{0, -50}}) {
      s.AddLineTo(step, nest::kJointCutLine);
    }
    s.EndParts();
    p.SetDouble(nest::kPartX, 10);
    p.SetDouble(nest::kPartY, 20);
    sheet->OrderIndex[1] = 1;
    sheet->OrderParts[1] = p;
    sheet->PartsCount = 1;
    sheet->UsedWidth = 110;
    sheet->UsedHeight = 70;
    nest::T_NCDataClass front;
    if (front.MakeNCData(sheet.get(), false, true)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(home / "NC")) {
      if (entry.is_regular_file() && entry.path().extension().empty()) {
        fs::copy_file(entry.path(), fs::path(dir) / ("type" + std::to_string(type) + "_" + entry.path().filename().string()),
                      fs::copy_options::overwrite_existing);
      }
    }
    sheet.reset();
    nest::MainSetting.reset();
  }
  fs::remove_all(home);
}
