// Ruza started on MRX6's sample hand-over (nest/exchange/testdata/handover_sample) in which some plates
// carry a material-and-thickness code the machine's sheet table has no row for: 19 (thickness index 9,
// a code the shop's own code table holds), 0 (a plate thickness the code table has no column for), 95
// (material 9) and 135 (material 13, whose row would lie past the end of the machine settings). "自動ネスティング　すべて" makes sheets of the plates of material 1 and thickness index
// 1 only; the others stay in the part list with all their pieces, and the shop is told which and why, in
// the language Ruza speaks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "formats/handover_files.h"
#include "nest/exchange/handover_reader.h"
#include "nest/model/parts_model.h"
#include "nest/model/sheet_model.h"
#include "nest/shell/message_log.h"
#include "nest/shell/nest_main.h"
#include "nest/windows/part_list_window.h"
#include "nest/windows/sheet_list_window.h"
#include "nest/windows/windows_install.h"
#include "nest/windows/windows_state_reset.h"
#include "platform/dialogs/dialog_host.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/test_folder.h"
#include "platform/files/text_file.h"
#include "platform/forms/form.h"

namespace nest {
namespace {

namespace fs = std::filesystem;

fs::path Sample() {
  const char* source = std::getenv("HELMCAM_SOURCE_DIR");
  return fs::path(source != nullptr ? source : ".") / "nest" / "exchange" / "testdata" / "handover_sample";
}

// The shop's user: the settings dialogs of a first start are not opened, every other box is taken, the
// print dialog cancelled; every box is kept.
class Answer_Go_On : public vb::DialogHost {
 public:
  int ShowMessage(const std::string& prompt, int buttons, const std::string&) override {
    shown.push_back(prompt);
    const bool settings = prompt.find("設定しますか") != std::string::npos;
    switch (buttons & 7) {
      case vb::vbYesNo:
      case vb::vbYesNoCancel: return settings ? vb::vbNo : vb::vbYes;
      case vb::vbOKCancel: return settings ? vb::vbCancel : vb::vbOK;
      default: return vb::vbOK;
    }
  }
  std::optional<std::string> OpenFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SaveFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SelectFolder(const std::string&, const std::string&) override { return std::nullopt; }
  std::optional<vb::PrintChoice> PrintDialog(const vb::PrintDialogRequest&) override { return std::nullopt; }
  std::vector<std::string> shown;
};

class SheetlessPlatesTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    setenv("HELMCAM_LANG", GetParam() ? "en" : "ja", 1);
    home = vb::testing::FreshTestFolder() / "home";
    folder = home / "NESTData" / "1";
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(Sample() / "handover"))
      fs::copy_file(entry.path(), folder / entry.path().filename());
    const fs::path job = home / "Data" / "Main" / "Data.mdb";
    fs::create_directories(job.parent_path());
    fs::copy_file(Sample() / "job" / "Data.mdb", job);
    std::string address = job.parent_path().string();
    address.resize(200, ' ');
    vb::WriteFileBytes(folder / "DBAddress.dat", address);
    vb::WriteFileBytes(home / "NestPath.dat", folder.string() + "\r\n");
    setenv("HELMCAM_HOME", home.c_str(), 1);
    setenv("HELMCAM_HEADLESS", "1", 1);
    Reset_All_State();
    Install_Ruza();
  }
  void TearDown() override {
    if (frmNestMain.IsLoaded()) vb::Unload(*frmNestMain);
    unsetenv("HELMCAM_HEADLESS");
    setenv("HELMCAM_LANG", "ja", 1);
    Reset_All_State();
  }

  // The material-and-thickness code (double 7) of plate `plate` (0-based) of 種類.dat set to `code`.
  void SetCode(std::size_t plate, double code) const {
    std::string bytes = vb::ReadFileBytes(folder / "種類.dat");
    const std::size_t at = (plate * formats::Kind_Record_Doubles + 7) * sizeof(double);
    ASSERT_LE(at + sizeof(double), bytes.size());
    std::memcpy(bytes.data() + at, &code, sizeof code);
    vb::WriteFileBytes(folder / "種類.dat", bytes);
  }

  fs::path home, folder;
  Answer_Go_On user;
  vb::ScopedDialogHost answering{user};
};

TEST_P(SheetlessPlatesTest, PlatesOfNoSheetRowStayInTheListAndTheNestingNamesThem) {
  // Plate (0-based) of the sample's six and the code it is given; the material and thickness index a
  // code means: code / 10 and code % 10.
  struct Case {
    std::size_t plate;
    double code;
    int32_t material, thickness;
  };
  const std::vector<Case> cases = {{1, 19, 1, 9}, {5, 0, 0, 0}, {0, 95, 9, 5}, {3, 135, 13, 5}};
  for (const Case& c : cases) ASSERT_NO_FATAL_FAILURE(SetCode(c.plate, c.code));

  TfrmNestMain& main = *frmNestMain;
  main.Show();
  main.StartupIdle();
  ASSERT_NE(DuctData, nullptr);
  ASSERT_EQ(DuctData->HeaderCount, 6);
  user.shown.clear();
  main.ActionOf("Action_自動ネスティングすべて").Run();

  // The plates of material 1 and thickness index 1 are nested whole, on sheets of that material and
  // thickness only.
  ASSERT_GT(frmDuctSheetList->ListView.ItemCount(), 0);
  for (int32_t row = 0; row < frmDuctSheetList->ListView.ItemCount(); ++row) {
    const T_DuctSheetDataClass* sheet = frmDuctSheetList->SheetOfRow(row);
    EXPECT_EQ(sheet->Material, 1);
    EXPECT_EQ(sheet->Thickness, 1);
  }
  const bool english = GetParam();
  const std::string told = english ? "Parts whose material and thickness have no sheet in the machine settings were not placed."
                                   : "機械設定に材質・板厚のシートがない部品は配置しませんでした。";
  ASSERT_FALSE(user.shown.empty());
  const std::string box = user.shown.back();
  EXPECT_EQ(box.rfind(told, 0), 0u) << box;
  std::map<const T_DuctPartsHeaderDataClass*, const Case*> sheetless;
  for (const Case& c : cases) sheetless[DuctData->Headers->Slots[c.plate + 1]] = &c;
  std::set<const Case*> seen;
  for (const T_DuctPartsDataClass* part : frmDuctPartsList->PartsList.Slots) {
    if (part == nullptr) continue;
    const auto it = sheetless.find(part->Header);
    SCOPED_TRACE(part->GetPartsKey());
    if (it == sheetless.end()) {
      EXPECT_EQ(part->Remaining, 0);
      continue;
    }
    const Case& c = *it->second;
    EXPECT_EQ(part->Header->Material, c.material);
    EXPECT_EQ(part->Header->Thickness, c.thickness);
    // Every piece stays in the list, none on a sheet; the box and a warning line of the log name it.
    EXPECT_EQ(part->Remaining, part->Header->Quantity);
    EXPECT_EQ(part->Placed, 0);
    const std::string named = part->GetPartsKey() + (english ? " material " : " 材質番号 ") + std::to_string(c.material) +
                              (english ? " thickness " : " 板厚番号 ") + std::to_string(c.thickness);
    EXPECT_NE(box.find(named), std::string::npos) << named << " not in: " << box;
    bool logged = false;
    for (const LogItem& item : MessageLog) {
      logged = logged || (item.ImageIndex == kLogImageWarning && item.Caption == told + " ( " + named + " )");
    }
    EXPECT_TRUE(logged) << named;
    seen.insert(&c);
  }
  EXPECT_EQ(seen.size(), cases.size());
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, SheetlessPlatesTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "English" : "Japanese"; });

}  // namespace
}  // namespace nest
