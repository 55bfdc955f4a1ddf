// Ruza on a screen making the NC data of the sample hand-over MRX6 made for a small job (its sheets
// nested automatically), as a shop does it from the menu and the machine settings' NC file page: where
// the programs of a run go, what the page shows after it, what a run made again after the release asks and
// writes, which machine parameter file (Setup.Ent) a run writes beside them, and what Ruza's start clears
// of a killed run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractButton>
#include <QMessageBox>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "apps/ruza/ruza_handover_screen_fixture.h"
#include "apps/ruza/ruza_screen_run.h"
#include "nest/model/sheet_model.h"
#include "nest/nc/nc_front.h"
#include "nest/nc/torvex_writer.h"
#include "nest/shape/part_table.h"
#include "nest/shape/shape_data.h"
#include "nest/shape/shape_record.h"
#include "nest/shell/machine_setting.h"
#include "nest/shell/machine_setting_form.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/nest_main.h"
#include "nest/shell/ruza_folders.h"
#include "nest/windows/sheet_list_window.h"
#include "platform/files/text_file.h"

namespace nest {
namespace {

namespace fs = std::filesystem;

// A box answered as OK (or Yes) is.
void Click_Ok(QMessageBox& box) {
  QAbstractButton* ok = box.button(QMessageBox::Ok);
  if (ok == nullptr) ok = box.button(QMessageBox::Yes);
  if (ok != nullptr) {
    ok->click();
  } else {
    box.accept();
  }
}

class NCRunScreenTest : public testing::RuzaSampleScreenTest {
 protected:
  // The machine settings as a shop sets them on the dialog: the NC maker and, on the NC file page, the
  // folder number of the newer makers and the fixed folder of the older ones (1 to 15).
  static void Set_Machine(int16_t type, const std::string& folder_number, int16_t fixed_folder) {
    Tfrm機械設定& f = *frm機械設定;
    f.FormShow();
    f.ComboBox_MachineTypeID.ListIndex = type;
    f.Edit_NCDataFolderNo.Text = folder_number;
    f.ComboBox_NCDataFolderNo.ListIndex = static_cast<int16_t>(fixed_folder - 1);
    f.Button_OK.Click();
  }
  static std::string Shown_Folder_Number() {
    frm機械設定->FormShow();
    const std::string shown = frm機械設定->Edit_NCDataFolderNo.Text.get();
    frm機械設定->Button_Cansel.Click();
    return shown;
  }
  static bool Go_On(QMessageBox& box) { return Ruza_Go_On_With_NC(box); }
  static void Run(TfrmNestMain& main, const char* action) {
    main.ActionOf(action).Run();
    QCoreApplication::processEvents();
  }
  static void Nest_Everything(TfrmNestMain& main) {
    MainSetting->Record().SetFlag(main_offset::ConfirmTable + 1, false);
    MainSetting->Record().SetFlag(main_offset::ConfirmTable + 2, false);
    Run(main, "Action_自動ネスティングすべて");
  }
  static std::vector<T_DuctSheetDataClass*> Sheets() {
    std::vector<T_DuctSheetDataClass*> sheets;
    for (int32_t row = 0; row < frmDuctSheetList->ListView.ItemCount(); ++row) sheets.push_back(frmDuctSheetList->SheetOfRow(row));
    return sheets;
  }
  static fs::path NC_Folder(int32_t n) {
    return fs::u8path(MainSetting->GetCurrentMachine().GetNCDataFolderName()) / std::to_string(n);
  }
  // The names of the files in a folder, sorted.
  static std::vector<std::string> Names_In(const fs::path& folder) {
    std::vector<std::string> names;
    if (fs::is_directory(folder))
      for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // The first 64 bytes of a file; "(none)" when it is not there.
  static std::string Head_Of(const fs::path& file) {
    if (!fs::is_regular_file(file)) return "(none)";
    return vb::ReadFileBytes(file).substr(0, 64);
  }
  // A Setup.Ent of a shop's controller: 3,840 bytes with the byte `mark` at its first bytes, where Ruza
  // patches nothing (it patches the sheet sizes from byte 1,064 on).
  static std::string Shop_Setup_Ent(char mark) {
    std::string image(kSetupEntSize, '\0');
    for (std::size_t i = 0; i < 64; ++i) image[i] = mark;
    return image;
  }
};

struct FolderCase {
  int16_t type;
  // Where the programs made again go, and the number the page shows after that run, with 7 typed on it
  // and the fixed folder of the older makers set to 5.
  int32_t folder;
  const char* shown_after;
};

class NCFolderScreenTest : public NCRunScreenTest, public ::testing::WithParamInterface<FolderCase> {};

// The sheets made into NC data, released and made again after 7 was typed on the NC file page: the newer
// makers put them in folder 7, leave folder 1 of the first run as it was, and move the page on to 8; the
// older ones keep to their fixed folder 5 and leave the 7 the user typed.
TEST_P(NCFolderScreenTest, ProgramsMadeAgainGoWhereThePageSaysAndThePageKeepsTheUsersNumber) {
  const FolderCase c = GetParam();
  vb::WriteFileBytes(home / "Setup.Ent", Shop_Setup_Ent('S'));
  Run_Ruza_And_Look([&](TfrmNestMain& main, QWidget* window) {
    // An assertion that stops the look still closes the window.
    [&] {
    const bool newer = c.type != kMachineTypeBrenmore1 && c.type != kMachineTypeBrenmore3;
    Set_Machine(c.type, "1", 5);
    Nest_Everything(main);
    ASSERT_GE(Sheets().size(), 1u);
    Run(main, "Action_NCデータ作成すべて");
    const int32_t first_folder = newer ? 1 : 5;
    for (T_DuctSheetDataClass* sheet : Sheets()) ASSERT_TRUE(sheet->IsNCMade());
    const std::vector<std::string> first_run = Names_In(NC_Folder(first_folder));
    ASSERT_FALSE(first_run.empty());
    EXPECT_EQ(Shown_Folder_Number(), newer ? "2" : "1");

    Run(main, "Action_シートすべてNC化解除");
    for (T_DuctSheetDataClass* sheet : Sheets()) ASSERT_FALSE(sheet->IsNCMade());
    Set_Machine(c.type, "7", 5);
    Run(main, "Action_NCデータ作成すべて");
    for (T_DuctSheetDataClass* sheet : Sheets()) {
      SCOPED_TRACE(sheet->SheetNumber);
      ASSERT_TRUE(sheet->IsNCMade());
      EXPECT_EQ(sheet->FolderNumber, c.folder);
      EXPECT_EQ(fs::u8path(sheet->NCProgramPath).parent_path(), NC_Folder(c.folder));
      EXPECT_TRUE(fs::is_regular_file(fs::u8path(sheet->NCProgramPath)));
    }
    // The first run's folder stands as it was where the second run did not go.
    if (c.folder != first_folder) EXPECT_EQ(Names_In(NC_Folder(first_folder)), first_run);
    EXPECT_EQ(Shown_Folder_Number(), c.shown_after);
    }();
    window->close();
  }, {}, Go_On);
}

INSTANTIATE_TEST_SUITE_P(EveryMaker, NCFolderScreenTest,
                         ::testing::Values(FolderCase{kMachineTypeBrenmore1, 5, "7"}, FolderCase{kMachineTypeBrenmore2, 7, "8"},
                                           FolderCase{kMachineTypeBrenmore3, 5, "7"}, FolderCase{kMachineTypeLaser, 7, "8"},
                                           FolderCase{kMachineTypeDXF, 7, "8"}),
                         [](const auto& info) { return "type" + std::to_string(info.param.type); });

// The texts of every box that came up, with their details.
struct Boxes {
  std::vector<std::string> texts;
  Ruza_Box_Answer Answer() {
    return [this](QMessageBox& box) {
      texts.push_back(box.text().toStdString() + "\n" + box.informativeText().toStdString() + "\n" +
                      box.detailedText().toStdString());
      // A box that only tells is taken; a question goes on with the NC data or is answered No.
      const bool tells = box.button(QMessageBox::No) == nullptr && box.button(QMessageBox::Cancel) == nullptr;
      if (!tells) return Ruza_Go_On_With_NC(box);
      Click_Ok(box);
      return true;
    };
  }
};

struct MissingCase {
  const char* language;  // HELMCAM_LANG
  const char* says;      // what the box says of the file, in that language
  const char* marking;   // what the question about a marking outside the sheet says, in that language
  const char* off_part;  // and the one about a marking outside its part
};

class MissingSetupEntScreenTest : public NCRunScreenTest, public ::testing::WithParamInterface<MissingCase> {
 protected:
  void SetUp() override {
    NCRunScreenTest::SetUp();
    const char* v = std::getenv("HELMCAM_LANG");
    saved = v ? std::optional<std::string>(v) : std::nullopt;
    ::setenv("HELMCAM_LANG", GetParam().language, 1);
  }
  void TearDown() override {
    if (saved) ::setenv("HELMCAM_LANG", saved->c_str(), 1);
    else ::unsetenv("HELMCAM_LANG");
    NCRunScreenTest::TearDown();
  }
  std::optional<std::string> saved;
};

// The older controller (type 0) on a new home, which has no Setup.Ent: one box before the run says, in
// the user's language, that the controller's own parameter file is missing and in which folder it goes;
// no sheet is tried, no system error is logged and no program is written. The file put in that folder
// is taken by the next run of the same Ruza, and written as found beside its programs.
TEST_P(MissingSetupEntScreenTest, OneBoxSaysWhereTheControllersFileGoesAndTheNextRunTakesIt) {
  Boxes boxes;
  Run_Ruza_And_Look(
      [&](TfrmNestMain& main, QWidget* window) {
    // An assertion that stops the look still closes the window.
    [&] {
        Set_Machine(kMachineTypeBrenmore1, "1", 1);
        Nest_Everything(main);
        ASSERT_GE(Sheets().size(), 1u);
        const std::size_t log_before = MessageLog.size();
        boxes.texts.clear();
        Run(main, "Action_NCデータ作成すべて");
        ASSERT_EQ(boxes.texts.size(), 1u);
        const std::string& box = boxes.texts.front();
        EXPECT_NE(box.find("Setup.Ent"), std::string::npos) << box;
        EXPECT_NE(box.find(GetParam().says), std::string::npos) << box;
        EXPECT_NE(box.find(home.string()), std::string::npos) << box;
        for (T_DuctSheetDataClass* sheet : Sheets()) EXPECT_FALSE(sheet->IsNCMade());
        EXPECT_TRUE(Names_In(NC_Folder(1)).empty());
        // The log holds its newest lines first.
        for (std::size_t i = 0; i < MessageLog.size() - log_before; ++i) {
          EXPECT_EQ(MessageLog[i].Caption.find("( 16 )"), std::string::npos) << MessageLog[i].Caption;
          EXPECT_EQ(MessageLog[i].Caption.find("作成できません"), std::string::npos) << MessageLog[i].Caption;
        }
        EXPECT_FALSE(fs::exists(home / "Setup.Ent"));

        // The shop's file, put where the box said.
        vb::WriteFileBytes(home / "Setup.Ent", Shop_Setup_Ent('K'));
        boxes.texts.clear();
        Run(main, "Action_NCデータ作成すべて");
        // Only the sample's marking beyond its sheet and its parts is asked about, nothing of the file.
        for (const std::string& box : boxes.texts) {
          EXPECT_TRUE(box.find(GetParam().marking) == 0 || box.find(GetParam().off_part) == 0) << box;
        }
        for (T_DuctSheetDataClass* sheet : Sheets()) EXPECT_TRUE(sheet->IsNCMade());
        const std::string written = vb::ReadFileBytes(NC_Folder(1) / "Setup.Ent");
        ASSERT_EQ(written.size(), kSetupEntSize);
        EXPECT_EQ(written.substr(0, 64), std::string(64, 'K'));
        }();
        window->close();
      },
      {}, boxes.Answer());
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, MissingSetupEntScreenTest,
                         ::testing::Values(MissingCase{"ja", "パラメータファイル", "マーキングがシート外にあります。",
                                                       "マーキングが部品の外にあります。"},
                                           MissingCase{"en", "parameter file", "A marking lies outside the sheet.",
                                                       "A marking lies outside its part."}),
                         [](const auto& info) { return std::string(info.param.language); });

class SetupEntPerRunScreenTest : public NCRunScreenTest, public ::testing::WithParamInterface<int16_t> {};

// Every maker writes Setup.Ent beside its programs from the home folder's file as it stands when the run
// starts: a shop that puts its controller's file there between two runs gets it with the second run.
TEST_P(SetupEntPerRunScreenTest, TheNextRunWritesTheFileAsItStandsInTheHomeFolder) {
  const int16_t type = GetParam();
  vb::WriteFileBytes(home / "Setup.Ent", Shop_Setup_Ent('A'));
  Run_Ruza_And_Look([&](TfrmNestMain& main, QWidget* window) {
    // An assertion that stops the look still closes the window.
    [&] {
    const bool newer = type != kMachineTypeBrenmore1 && type != kMachineTypeBrenmore3;
    Set_Machine(type, "1", 1);
    Nest_Everything(main);
    ASSERT_GE(Sheets().size(), 1u);
    Run(main, "Action_NCデータ作成すべて");
    EXPECT_EQ(Head_Of(NC_Folder(1) / "Setup.Ent"), std::string(64, 'A'));
    Run(main, "Action_シートすべてNC化解除");
    vb::WriteFileBytes(home / "Setup.Ent", Shop_Setup_Ent('B'));
    Run(main, "Action_NCデータ作成すべて");
    const fs::path second = NC_Folder(newer ? 2 : 1);
    for (T_DuctSheetDataClass* sheet : Sheets()) EXPECT_EQ(fs::u8path(sheet->NCProgramPath).parent_path(), second);
    EXPECT_EQ(Head_Of(second / "Setup.Ent"), std::string(64, 'B'));
    }();
    window->close();
  }, {}, Go_On);
}

INSTANTIATE_TEST_SUITE_P(EveryMaker, SetupEntPerRunScreenTest,
                         ::testing::Values(kMachineTypeBrenmore1, kMachineTypeBrenmore2, kMachineTypeBrenmore3,
                                           kMachineTypeLaser, kMachineTypeDXF),
                         [](const auto& info) { return "type" + std::to_string(info.param); });

struct RemakeCase {
  int16_t type;
  uint16_t corner;  // the machine's origin corner as the NC file page offers it: 0 lower left .. 3 upper right
};

class RemakeScreenTest : public NCRunScreenTest, public ::testing::WithParamInterface<RemakeCase> {
 protected:
  static void Set_Origin_Corner(uint16_t corner) {
    Tfrm機械設定& f = *frm機械設定;
    f.FormShow();
    vb::OptionButton* corners[] = {&f.RadioButton_左下, &f.RadioButton_左上, &f.RadioButton_右下, &f.RadioButton_右上};
    corners[corner]->Value = true;
    f.Button_OK.Click();
  }
  // Every file of a folder with its bytes; the job file's third field, the time of the run, left out.
  static std::map<std::string, std::string> Files_In(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const std::string& name : Names_In(folder)) {
      std::string bytes = vb::ReadFileBytes(folder / name);
      if (name == "Location.txt") {
        const std::size_t second = bytes.find(',', bytes.find(',') + 1);
        const std::size_t third = bytes.find(',', second + 1);
        if (third != std::string::npos) bytes.erase(second, third - second);
      }
      files[name] = bytes;
    }
    return files;
  }
  struct Place {
    double x, y, angle;
    bool operator==(const Place&) const = default;
  };
  static std::vector<std::vector<Place>> Places() {
    std::vector<std::vector<Place>> places;
    for (T_DuctSheetDataClass* sheet : Sheets()) {
      places.emplace_back();
      sheet->Store->ForEachParts([&](ShapeRecord p) {
        if (PartsDataOf(p) != nullptr) places.back().push_back({p.Double(kPartX), p.Double(kPartY), p.Double(kPartAngle)});
      });
    }
    return places;
  }
};

// The sample's round piece on its first sheet stands turned a quarter at (3,043.08, 1,566) of the
// 3,600 x 1,830 sheet, its label of 8 characters of size 10 at 3 times the width (240 mm) running up from
// 44 mm above its position to 1,850: beyond the sheet's top edge. Every run of the NC data asks about it,
// the first as well as one made again after the NC data was released, on whichever corner the machine
// starts: the release puts every part back where it stood (the round piece's box starts at a fraction of
// a millimetre), so the programs made again are those made the first time, byte for byte.
TEST_P(RemakeScreenTest, ReleasedSheetsMadeAgainAskAndWriteAsTheFirstTime) {
  const RemakeCase c = GetParam();
  vb::WriteFileBytes(home / "Setup.Ent", Shop_Setup_Ent('S'));
  Boxes boxes;
  Run_Ruza_And_Look([&](TfrmNestMain& main, QWidget* window) {
    // An assertion that stops the look still closes the window.
    [&] {
    Set_Machine(c.type, "1", 1);
    Set_Origin_Corner(c.corner);
    Nest_Everything(main);
    const std::vector<T_DuctSheetDataClass*> sheets = Sheets();
    ASSERT_GE(sheets.size(), 2u);
    const std::vector<std::vector<Place>> nested = Places();
    boxes.texts.clear();
    Run(main, "Action_NCデータ作成すべて");
    const std::vector<std::string> first_boxes = boxes.texts;
    std::vector<std::string> off_sheet, off_part;
    for (const std::string& box : first_boxes) {
      (box.rfind("マーキングが部品の外にあります。", 0) == 0 ? off_part : off_sheet).push_back(box);
    }
    // One question of a marking off its sheet, naming the sheet with the round piece: the first on the
    // lower corners; the corners counted from the top edge nest the other way up and put the piece on
    // another sheet.
    ASSERT_EQ(off_sheet.size(), 1u);
    const auto asks_of = [](T_DuctSheetDataClass* sheet) {
      return "マーキングがシート外にあります。NCデータ作成を継続しますか？ ( " + sheet->GetSheetName() + " )\n\n";
    };
    if (c.corner == 0 || c.corner == 2) {
      EXPECT_EQ(off_sheet[0], asks_of(sheets[0]));
    } else {
      EXPECT_TRUE(std::any_of(sheets.begin(), sheets.end(), [&](auto* s) { return off_sheet[0] == asks_of(s); }))
          << off_sheet[0];
    }
    // The older controller marks the sample's mirrored straight plates too (it leaves out only parts
    // turned over on the sheet): the last stroke of their labels' "／" runs out past the plate, and each
    // such sheet is asked about. The newer makers leave those plates unmarked.
    if (c.type == kMachineTypeBrenmore1) {
      ASSERT_EQ(off_part.size(), 2u);
      EXPECT_NE(off_part[0].find("SA1直管_Ｌ )"), std::string::npos) << off_part[0];
      EXPECT_NE(off_part[1].find("SA2直管_Ｒ )"), std::string::npos) << off_part[1];
    } else {
      EXPECT_TRUE(off_part.empty()) << off_part.front();
    }
    for (T_DuctSheetDataClass* sheet : sheets) ASSERT_TRUE(sheet->IsNCMade());
    const std::map<std::string, std::string> first_run = Files_In(NC_Folder(1));
    ASSERT_FALSE(first_run.empty());

    Run(main, "Action_シートすべてNC化解除");
    EXPECT_EQ(Places(), nested);
    // The same folder number again, so that nothing of the run's number differs.
    Set_Machine(c.type, "1", 1);
    boxes.texts.clear();
    Run(main, "Action_NCデータ作成すべて");
    EXPECT_EQ(boxes.texts, first_boxes);
    for (T_DuctSheetDataClass* sheet : sheets) ASSERT_TRUE(sheet->IsNCMade());
    const std::map<std::string, std::string> second_run = Files_In(NC_Folder(1));
    ASSERT_EQ(second_run.size(), first_run.size());
    for (const auto& [name, bytes] : first_run) {
      SCOPED_TRACE(name);
      ASSERT_TRUE(second_run.count(name));
      EXPECT_TRUE(second_run.at(name) == bytes);
    }
    }();
    window->close();
  }, {}, boxes.Answer());
}

INSTANTIATE_TEST_SUITE_P(MakersAndCorners, RemakeScreenTest,
                         ::testing::Values(RemakeCase{kMachineTypeBrenmore2, 0}, RemakeCase{kMachineTypeBrenmore2, 1},
                                           RemakeCase{kMachineTypeBrenmore2, 2}, RemakeCase{kMachineTypeBrenmore2, 3},
                                           RemakeCase{kMachineTypeBrenmore1, 0}, RemakeCase{kMachineTypeBrenmore3, 0},
                                           RemakeCase{kMachineTypeLaser, 0}, RemakeCase{kMachineTypeDXF, 0}),
                         [](const auto& info) {
                           return "type" + std::to_string(info.param.type) + "_corner" + std::to_string(info.param.corner);
                         });

using StartScreenTest = NCRunScreenTest;

// Ruza started on what a killed NC run left: the program folder it was building beside folder 3, the
// copies folder it was building beside NCTempSave/3, the copies a swap left beside a program and beside
// Ruza's settings. The start clears them and leaves the programs of folder 3, the shop's sub-folder that
// the run had taken over into the built folder, and a file of the shop's own outside the program folders.
TEST_F(StartScreenTest, TheStartClearsWhatAKilledNCRunLeftAndKeepsTheShopsFiles) {
  const fs::path nc = home / "MRX" / "Data";
  fs::create_directories(nc / "3");
  vb::WriteFileBytes(nc / "3" / "A1", "old program\r\n");
  vb::WriteFileBytes(nc / "3" / "A2.new", "half a program");
  fs::create_directories(nc / ".3.~run" / "工場");
  vb::WriteFileBytes(nc / ".3.~run" / "A1", "new program\r\n");
  vb::WriteFileBytes(nc / ".3.~run" / "工場" / "図.dxf", "shop drawing");
  vb::WriteFileBytes(nc / "メモ.new", "the shop's note");
  fs::create_directories(home / "NCTempSave" / ".3.~run");
  vb::WriteFileBytes(home / "NCTempSave" / ".3.~run" / "A1", "new program\r\n");
  fs::create_directories(home / "Ruza");
  vb::WriteFileBytes(home / "Ruza" / "Ruza.ini.new", "half a layout");
  Run_Ruza_And_Look([&](TfrmNestMain&, QWidget* window) {
    EXPECT_EQ(Head_Of(nc / "3" / "A1"), "old program\r\n");
    EXPECT_FALSE(fs::exists(nc / "3" / "A2.new"));
    EXPECT_FALSE(fs::exists(nc / ".3.~run"));
    EXPECT_EQ(Head_Of(nc / "3" / "工場" / "図.dxf"), "shop drawing");
    EXPECT_EQ(Head_Of(nc / "メモ.new"), "the shop's note");
    EXPECT_FALSE(fs::exists(home / "NCTempSave" / ".3.~run"));
    EXPECT_FALSE(fs::exists(home / "Ruza" / "Ruza.ini.new"));
    window->close();
  });
}

// A run killed on machine 2 left its folder beside folder 4 of machine 2's NC data folder; Ruza starts on
// machine 1 (the machine a start selects). The start clears that leftover too, and leaves machine 2's
// programs of folder 4 and its stored folder name as they were.
TEST_F(StartScreenTest, TheStartClearsAKilledRunOfEveryMachineNotOnlyTheFirst) {
  const fs::path nc2 = home / "NC2";
  fs::create_directories(nc2 / "4");
  vb::WriteFileBytes(nc2 / "4" / "A1", "old program\r\n");
  fs::create_directories(nc2 / ".4.~run");
  vb::WriteFileBytes(nc2 / ".4.~run" / "A1", "new program\r\n");
  SetRuzaFolders(home);
  fs::create_directories(NestFolder);
  T_MachineSettingClass second(2);
  second.SetDefault();
  second.SetNCDataFolderName(nc2.string());
  second.SaveToFile();
  Run_Ruza_And_Look([&](TfrmNestMain&, QWidget* window) {
    EXPECT_FALSE(fs::exists(nc2 / ".4.~run"));
    EXPECT_EQ(Head_Of(nc2 / "4" / "A1"), "old program\r\n");
    EXPECT_EQ(MainSetting->GetMachine(2).GetNCDataFolderName(), nc2.string());
    window->close();
  });
}

}  // namespace
}  // namespace nest
