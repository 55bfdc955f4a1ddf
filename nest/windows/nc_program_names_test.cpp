// The programs of NC runs on every machine maker, as a shop makes them from the sheet list: sheets of
// every material and thickness of the machine's sheet table, nested from the part list, made into NC data
// in one action and then, with the first ones still holding their programs, a second set in a second
// action. Beside them, a plate of each material with a thickness index the table has no row for, which
// gets no sheet: it stays in the part list, and the nesting says so, naming it. Whatever the numbering options (one counter for every thickness, the numbers started again in
// each folder, a new folder for another material), every sheet made keeps a program of its own: no two
// sheets name one file, and each file holds its own sheet's parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "nest/model/parts_model.h"
#include "nest/model/sheet_model.h"
#include "nest/nc/nc_front.h"
#include "nest/nc/torvex_writer.h"
#include "nest/shape/part_table.h"
#include "nest/shape/shape_data.h"
#include "nest/shell/machine_setting.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/ruza_folders.h"
#include "nest/windows/part_list_window.h"
#include "nest/windows/property_window.h"
#include "nest/windows/sheet_list_window.h"
#include "nest/windows/windows_test_fixture.h"
#include "platform/files/text_file.h"

namespace nest {
namespace {

namespace fs = std::filesystem;
namespace mo = machine_offset;

// The machine options of the numbering, as the machine settings store them.
constexpr std::size_t kSingleCounter = 5601;
constexpr std::size_t kNumberingNormal = 5612;
constexpr std::size_t kNumberingPerFolder = 5613;
constexpr std::size_t kSameFolderPerMaterial = 5624;
constexpr std::size_t kNewFolderPerMaterial = 5621;

constexpr int32_t kMaterials = kSheetMaterials;
constexpr int32_t kThicknesses = kSheetThicknesses;

// The plate of a group: 100 mm high, its width telling its group and its action apart.
int32_t PlateWidth(int32_t action, int32_t material, int32_t thickness) {
  return 100 + 2 * ((action - 1) * kMaterials * kThicknesses + (material - 1) * kThicknesses + (thickness - 1));
}

using NamesCase = std::tuple<int16_t, bool, bool, bool>;

class NCProgramNamesTest : public testing::WindowsTest, public ::testing::WithParamInterface<NamesCase> {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    const auto [type, single, per_folder, per_material] = GetParam();
    machine = &MainSetting->GetCurrentMachine();
    CurrentMachineSetting = machine;
    RecordImage& m = machine->Record();
    m.SetU16(mo::MachineType, static_cast<uint16_t>(type));
    m.SetFlag(kSingleCounter, single);
    m.SetFlag(kNumberingNormal, !per_folder);
    m.SetFlag(kNumberingPerFolder, per_folder);
    m.SetFlag(kSameFolderPerMaterial, !per_material);
    m.SetFlag(kNewFolderPerMaterial, per_material);
    m.SetFlag(5594, false);  // the nested parts stay where the engine put them
    m.SetFlag(5614, false);  // no interference check before NC
    fs::create_directories(home / "NC");
    machine->SetNCDataFolderName((home / "NC").string());
    // The shop's controller file, which the older controller cannot do without.
    vb::WriteFileBytes(AppFolder / "Setup.Ent", std::string(kSetupEntSize, '\0'));
    Install_Sheet_List_Window();
    frmDuctPartsList->FormCreate();
    frmDuctSheetList->FormCreate();
    frmDuctProperty->FormCreate();
  }

  // One plate of every material and thickness of the sheet table, as the hand-over builds it, and one of
  // each material with the thickness index 9, which the table has no row for.
  void AddPlates(int32_t action) {
    TfrmDuctPartsList& parts = *frmDuctPartsList;
    outside.clear();
    for (int32_t material = 1; material <= kMaterials; ++material) {
      for (int32_t thickness = 1; thickness <= kThicknesses + 1; ++thickness) {
        const bool sheetless = thickness > kThicknesses;
        const double w = sheetless ? 300 : PlateWidth(action, material, thickness), h = 100;
        T_DuctPartsHeaderDataClass* header = parts.Headers.AddLocal();
        header->SetMaterialThicknessID(material * 10 + thickness);
        header->GenbaName.Set("東雲現場");
        header->DuctPartsNumber = static_cast<uint16_t>(parts.PartsList.PartsCount + 1);
        header->Quantity = 1;
        header->DuctKindID = 37;  // 切板角
        header->W1 = static_cast<uint16_t>(w);
        header->H1 = static_cast<uint16_t>(h);
        header->Area[1] = w * h / 1e6;
        T_DuctPartsDataClass* part = parts.BeginParts(header, 1);
        if (sheetless) outside.push_back(part);
        T_ShapeDataClass& s = parts.Store;
        s.AddMove({0, 0}, 0);
        for (const DPoint step : {DPoint{w, 0}, DPoint{0, h}, DPoint{-w, 0}, DPoint{0, -h}}) {
          s.AddLineTo(step, kJointCutLine);
        }
        // A part name well inside the plate, so that the older controller writes a marking program too.
        s.CurrentPen = 0x12;
        s.AddTextV({20, 20}, 1, 1, 10, 0, "1");
        parts.EndParts();
        parts.Store.FindMinRectAngle();
      }
    }
  }

  // "自動ネスティング　すべて" over the part list: the plates without a sheet row stay in the list, each
  // named in the one box the nesting shows at its end.
  void NestAll() {
    dialogs.Answer(vb::vbOK);
    frmDuctSheetList->AutoNestingAll();
    ASSERT_FALSE(dialogs.Transcript().empty());
    const std::string said = dialogs.Transcript().back().prompt;
    EXPECT_NE(said.find("機械設定に材質・板厚のシートがない部品は配置しませんでした。"), std::string::npos) << said;
    for (const T_DuctPartsDataClass* part : outside) {
      EXPECT_EQ(part->Remaining, 1);
      EXPECT_EQ(part->Placed, 0);
      const std::string named = part->GetPartsKey() + " 材質番号 " + std::to_string(part->Header->Material) + " 板厚番号 9";
      EXPECT_NE(said.find(named), std::string::npos) << named << " not in: " << said;
    }
  }

  static std::vector<T_DuctSheetDataClass*> Sheets() {
    std::vector<T_DuctSheetDataClass*> sheets;
    for (int32_t row = 0; row < frmDuctSheetList->ListView.ItemCount(); ++row) {
      sheets.push_back(frmDuctSheetList->SheetOfRow(row));
    }
    return sheets;
  }

  // The box of a program's cut moves, the shorter side first: on the Torvex family the head's moves
  // while it is down, in pulses, up to the end of the sheet's last part (before the last cut); on a DXF
  // machine its LINE entities in sheet millimetres.
  std::pair<double, double> CutBox(const T_DuctSheetDataClass& sheet) const {
    const int16_t type = std::get<0>(GetParam());
    const std::vector<std::string> lines = Lines(fs::u8path(sheet.NCProgramPath));
    double lo_x = 1e18, hi_x = -1e18, lo_y = 1e18, hi_y = -1e18;
    auto take = [&](double x, double y) {
      lo_x = std::min(lo_x, x);
      hi_x = std::max(hi_x, x);
      lo_y = std::min(lo_y, y);
      hi_y = std::max(hi_y, y);
    };
    double rate_x = 1, rate_y = 1;
    if (type == kMachineTypeDXF) {
      for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i] != "LINE") continue;
        std::map<std::string, double> value;
        for (std::size_t k = i + 1; k + 1 < lines.size() && lines[k] != "  0"; k += 2) {
          value[lines[k]] = std::atof(lines[k + 1].c_str());
        }
        take(value[" 10"], value[" 20"]);
        take(value[" 11"], value[" 21"]);
      }
    } else {
      rate_x = std::fabs(machine->Record().Double(mo::PulseRateX));
      rate_y = std::fabs(machine->Record().Double(mo::PulseRateY));
      std::size_t end = lines.size();
      while (end > 0 && !lines[end - 1].ends_with(" G4 T2")) --end;
      double x = 0, y = 0;
      bool down = false;
      for (std::size_t i = 0; i < end; ++i) {
        const std::string& line = lines[i];
        if (line.ends_with(" M04") || line.ends_with(" M10")) down = true;
        if (line.ends_with(" M20") || line.ends_with(" M08")) down = false;
        const std::size_t g = line.find("G1X");
        if (g == std::string::npos) continue;
        if (down) take(x, y);
        x += std::atof(line.c_str() + g + 3);
        y += std::atof(line.c_str() + line.find('Y', g) + 1);
        if (down) take(x, y);
      }
    }
    const double w = (hi_x - lo_x) / rate_x, h = (hi_y - lo_y) / rate_y;
    return {std::min(w, h), std::max(w, h)};
  }

  static std::vector<std::string> Lines(const fs::path& path) {
    const std::string text = vb::ReadTextFile(path, vb::TextEncoding::CP932);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      std::size_t stop = end;
      if (stop > start && text[stop - 1] == '\r') --stop;
      lines.push_back(text.substr(start, stop - start));
      start = end + 1;
    }
    return lines;
  }

  // Every sheet made into NC data has a program of its own, with its picture and its temporary copy
  // (and, on the older controller, its marking program and that one's copy), holding its own plate.
  void ExpectProgramsOfTheirOwn(const std::map<const T_DuctSheetDataClass*, int32_t>& width_of) const {
    const int16_t type = std::get<0>(GetParam());
    std::set<std::string> programs, companions;
    for (const auto& [sheet, width] : width_of) {
      SCOPED_TRACE(sheet->GetSheetName() + " " + sheet->NCProgramPath);
      ASSERT_TRUE(sheet->IsNCMade());
      EXPECT_TRUE(programs.insert(fs::u8path(sheet->NCProgramPath).lexically_normal().string()).second)
          << "two sheets name one program";
      ASSERT_TRUE(fs::is_regular_file(fs::u8path(sheet->NCProgramPath)));
      EXPECT_TRUE(fs::is_regular_file(fs::u8path(sheet->NCProgramPath + ".bmp")));
      // The copy kept in NCTempSave, under the sheet's folder number.
      const fs::path copy = AppFolder / "NCTempSave" / std::to_string(sheet->FolderNumber) /
                            fs::u8path(sheet->NCProgramPath).filename();
      EXPECT_TRUE(companions.insert(copy.string()).second) << "two sheets share one temporary copy";
      EXPECT_TRUE(fs::is_regular_file(copy));
      if (type == kMachineTypeBrenmore1) {
        // The older controller's marking program beside it, with its own temporary copy.
        EXPECT_TRUE(companions.insert(fs::u8path(sheet->MarkingProgramPath).lexically_normal().string()).second);
        EXPECT_EQ(sheet->MarkingProgramPath, sheet->NCProgramPath + "P");
        EXPECT_TRUE(fs::is_regular_file(fs::u8path(sheet->MarkingProgramPath)));
        EXPECT_TRUE(fs::is_regular_file(copy.string() + "PP"));
      }
      // Its own plate of width x 100: the outline's box is the plate's, each side longer by the few
      // millimetres the cut runs on past the corner it started from, so the box's two sides differ by the
      // plate's width less 100, which no other sheet's plate has.
      const auto [shorter, longer] = CutBox(*sheet);
      EXPECT_NEAR(longer - shorter, width - 100, 0.01) << "the program cuts another sheet's plate";
      EXPECT_GE(shorter, 100 - 0.01);
      EXPECT_LT(shorter, 110);
    }
  }

  // One action of NC data over a new set of plates; the plate width of each sheet it nested.
  void NestAndMake(int32_t action, std::map<const T_DuctSheetDataClass*, int32_t>& width_of) {
    AddPlates(action);
    const std::vector<T_DuctSheetDataClass*> before = Sheets();
    ASSERT_NO_FATAL_FAILURE(NestAll());
    std::vector<T_DuctSheetDataClass*> fresh;
    for (T_DuctSheetDataClass* sheet : Sheets()) {
      if (std::find(before.begin(), before.end(), sheet) == before.end()) fresh.push_back(sheet);
    }
    ASSERT_EQ(fresh.size(), static_cast<std::size_t>(kMaterials * kThicknesses));
    for (T_DuctSheetDataClass* sheet : fresh) {
      ASSERT_EQ(sheet->PartsCount, 1);
      width_of[sheet] = PlateWidth(action, sheet->Material, sheet->Thickness);
    }
    ASSERT_TRUE(frmDuctSheetList->MakeNCDataAll());
  }

  T_MachineSettingClass* machine = nullptr;
  // The plates of the last AddPlates whose thickness the sheet table has no row for.
  std::vector<T_DuctPartsDataClass*> outside;
};

TEST_P(NCProgramNamesTest, EverySheetOfTwoActionsKeepsAProgramOfItsOwn) {
  std::map<const T_DuctSheetDataClass*, int32_t> width_of;
  for (int32_t action = 1; action <= 2; ++action) {
    SCOPED_TRACE(action);
    ASSERT_NO_FATAL_FAILURE(NestAndMake(action, width_of));
  }
  ExpectProgramsOfTheirOwn(width_of);
}

std::string CaseName(const ::testing::TestParamInfo<NamesCase>& info) {
  const auto [type, single, per_folder, per_material] = info.param;
  return "type" + std::to_string(type) + (single ? "_single" : "_perThickness") + (per_folder ? "_reset" : "_goOn") +
         (per_material ? "_folderPerMaterial" : "_oneFolder");
}

INSTANTIATE_TEST_SUITE_P(EveryMakerAndNumbering, NCProgramNamesTest,
                         ::testing::Combine(::testing::Range<int16_t>(0, kMachineTypeCount), ::testing::Bool(),
                                            ::testing::Bool(), ::testing::Bool()),
                         CaseName);

class NCFolderCycleTest : public NCProgramNamesTest {};

// A shop whose folder numbers run 1 to 2 only, with a new folder for each material: the seven materials
// of one run go to folders 1, 2, 1, 2, ... A folder the run comes back to already holds programs of this
// run's sheets; whatever the numbering, they stay, and every sheet keeps a program of its own.
TEST_P(NCFolderCycleTest, AFolderTheRunComesBackToKeepsTheRunsPrograms) {
  MainSetting->Record().SetU16(main_offset::NCDataFolderNoStart, 1);
  MainSetting->Record().SetU16(main_offset::NCDataFolderNoEnd, 2);
  MainSetting->Record().SetU16(main_offset::NewNCDataFolderNo, 1);
  std::map<const T_DuctSheetDataClass*, int32_t> width_of;
  ASSERT_NO_FATAL_FAILURE(NestAndMake(1, width_of));
  std::set<int32_t> folders;
  for (const auto& [sheet, width] : width_of) folders.insert(sheet->FolderNumber);
  EXPECT_EQ(folders, (std::set<int32_t>{1, 2}));
  ExpectProgramsOfTheirOwn(width_of);
}

// The makers that move on to a new folder number, with the numbers going on or started again.
INSTANTIATE_TEST_SUITE_P(FolderMakers, NCFolderCycleTest,
                         ::testing::Combine(::testing::Values(kMachineTypeBrenmore2, kMachineTypeLaser, kMachineTypeDXF),
                                            ::testing::Bool(), ::testing::Bool(), ::testing::Values(true)),
                         CaseName);

class NCFolderInUseTest : public NCProgramNamesTest {
 protected:
  // The names and contents of a folder's files.
  static std::map<std::string, std::string> FilesIn(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.is_regular_file()) files[entry.path().filename().string()] = vb::ReadFileBytes(entry.path());
    }
    return files;
  }
};

// Folder numbers that come round again over separate actions: with one folder an action, the numbers run
// 1 to 2, so the third action comes back to folder 1; with a folder a material, they run 1 to 9, so the
// second action fills folders 8 and 9 and comes back to folder 1 at its third material. The sheets of the
// first action still show their programs in folder 1: the makers that start a folder anew refuse the
// sheet that would start it, naming the folder and a sheet of it, and leave the folder as it was; the
// older makers, whose fixed folder is never emptied, make every sheet. Once every sheet is released, the
// folders are taken again and every sheet keeps a program of its own.
TEST_P(NCFolderInUseTest, AFolderEarlierSheetsStillShowIsNeverEmptied) {
  const auto [type, single, per_folder, per_material] = GetParam();
  const bool starts_folders = type != kMachineTypeBrenmore1 && type != kMachineTypeBrenmore3;
  MainSetting->Record().SetU16(main_offset::NCDataFolderNoStart, 1);
  MainSetting->Record().SetU16(main_offset::NCDataFolderNoEnd, per_material ? 9 : 2);
  MainSetting->Record().SetU16(main_offset::NewNCDataFolderNo, 1);
  const int32_t coming_back = per_material ? 2 : 3;
  std::map<const T_DuctSheetDataClass*, int32_t> width_of;
  for (int32_t action = 1; action < coming_back; ++action) {
    SCOPED_TRACE(action);
    ASSERT_NO_FATAL_FAILURE(NestAndMake(action, width_of));
  }
  const fs::path folder_1 = fs::u8path(machine->GetNCDataFolderName()) / "1";
  std::set<std::string> first_action_names;
  for (const auto& [sheet, width] : width_of) {
    if (width < PlateWidth(2, 1, 1)) first_action_names.insert(sheet->GetSheetName());
  }
  if (starts_folders) ASSERT_EQ(fs::u8path(Sheets().front()->NCProgramPath).parent_path(), folder_1);
  const std::map<std::string, std::string> folder_1_before = FilesIn(folder_1);

  AddPlates(coming_back);
  const std::vector<T_DuctSheetDataClass*> before = Sheets();
  ASSERT_NO_FATAL_FAILURE(NestAll());
  std::vector<T_DuctSheetDataClass*> fresh;
  for (T_DuctSheetDataClass* sheet : Sheets()) {
    if (std::find(before.begin(), before.end(), sheet) == before.end()) fresh.push_back(sheet);
  }
  ASSERT_EQ(fresh.size(), static_cast<std::size_t>(kMaterials * kThicknesses));
  if (starts_folders) dialogs.Answer(vb::vbOK);
  EXPECT_EQ(frmDuctSheetList->MakeNCDataAll(), !starts_folders);
  for (T_DuctSheetDataClass* sheet : fresh) {
    if (sheet->IsNCMade()) width_of[sheet] = PlateWidth(coming_back, sheet->Material, sheet->Thickness);
  }
  ExpectProgramsOfTheirOwn(width_of);
  if (starts_folders) {
    // The box names the folder, a sheet of the first action and the sheet refused, the first one that
    // would have gone to folder 1.
    ASSERT_FALSE(dialogs.Transcript().empty());
    const std::string said = dialogs.Transcript().back().prompt;
    EXPECT_NE(said.find(folder_1.string()), std::string::npos) << said;
    EXPECT_TRUE(std::any_of(first_action_names.begin(), first_action_names.end(),
                            [&](const std::string& name) { return said.find("シート " + name + " のプログラム") != std::string::npos; }))
        << said;
    const auto refused = std::find_if(fresh.begin(), fresh.end(), [](const auto* s) { return !s->IsNCMade(); });
    ASSERT_NE(refused, fresh.end());
    EXPECT_NE(said.find("シート " + (*refused)->GetSheetName() + " のNCデータを作成できません"), std::string::npos) << said;
    // Nothing of the sheets refused is written, and the folder stands as it was.
    for (auto it = refused; it != fresh.end(); ++it) EXPECT_FALSE((*it)->IsNCMade()) << (*it)->GetSheetName();
    EXPECT_EQ(FilesIn(folder_1), folder_1_before);
    // With a folder a material, the two materials before it went to folders 8 and 9.
    std::set<int32_t> folders_made;
    for (const T_DuctSheetDataClass* sheet : fresh) {
      if (sheet->IsNCMade()) folders_made.insert(sheet->FolderNumber);
    }
    EXPECT_EQ(folders_made, (per_material ? std::set<int32_t>{8, 9} : std::set<int32_t>{}));
  } else {
    for (T_DuctSheetDataClass* sheet : fresh) EXPECT_TRUE(sheet->IsNCMade()) << sheet->GetSheetName();
  }
  if (!starts_folders) return;

  // Every sheet released and made again: the folders are started anew from folder 1.
  frmDuctSheetList->SelectAll();
  ASSERT_TRUE(frmDuctSheetList->ReleaseNCData());
  ASSERT_TRUE(frmDuctSheetList->MakeNCDataAll());
  for (T_DuctSheetDataClass* sheet : fresh) width_of[sheet] = PlateWidth(coming_back, sheet->Material, sheet->Thickness);
  ExpectProgramsOfTheirOwn(width_of);
}

// Every maker with each numbering: one folder an action or a folder a material, numbers going on or
// started again in each folder.
INSTANTIATE_TEST_SUITE_P(EveryMakerComingBack, NCFolderInUseTest,
                         ::testing::Combine(::testing::Range<int16_t>(0, kMachineTypeCount), ::testing::Values(false),
                                            ::testing::Bool(), ::testing::Bool()),
                         CaseName);

}  // namespace
}  // namespace nest
