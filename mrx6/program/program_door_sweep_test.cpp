// Every door of the main menu on a new installation, as a new shop goes through them: the first
// specification set and job made, a small CAD-link file imported into the job, and then each button the
// menu offers pressed in turn, every message answered with its default button and every file dialog
// cancelled, as a user who only looks would. The doors are the menu's own buttons; what each needs ships
// with the installation or is made at its first use, so no door may say that a file, a folder or a
// setting is missing or cannot be opened, and none may end in an unexpected error. In Japanese and in
// English, where no message of the program's catalogue (each has its English text) shows in Japanese.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <zip.h>

#include "mrx6/cadlink/cadlink_inf_f.h"
#include "mrx6/cadlink/cadlink_soft_f.h"
#include "mrx6/cadlink/daitec_inf_f.h"
#include "mrx6/cadlink/link_table.h"
#include "mrx6/cadlink/rebro_read.h"
#include "mrx6/cadlink/tfas_test_blocks.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/forms/mrx4_select_f.h"
#include "mrx6/development/core/purazuma_f.h"
#include "mrx6/program/cadlink_fresh_fixture.h"
#include "mrx6/shell/dataapp_form.h"
#include "mrx6/transfers/transfer_state.h"
#include "platform/dialogs/headless_dialog_host.h"
#include "platform/forms/form.h"
#include "platform/files/text_file.h"
#include "platform/process/testing/path_first.h"
#include "platform/text/cp932.h"

namespace mrx6 {
namespace {

using testing::Cadewa_Header;

// The user who only looks: each message that only tells is taken with OK, each question answered with
// its way out (Cancel, No), so that nothing is deleted or overwritten; each file and print dialog cancelled; what
// was shown is kept.
class Looking_User : public vb::DialogHost {
 public:
  int ShowMessage(const std::string& prompt, int buttons, const std::string& title) override {
    shown.push_back(title + ": " + prompt);
    switch (buttons & 7) {
      case vb::vbOKCancel:
      case vb::vbYesNoCancel:
      case vb::vbRetryCancel: return vb::vbCancel;
      case vb::vbYesNo: return vb::vbNo;
      case vb::vbAbortRetryIgnore: return vb::vbAbort;
      default: return vb::Default_Answer(buttons);
    }
  }
  std::optional<std::string> OpenFileDialog(const vb::FileDialogRequest&) override {
    std::optional<std::string> chosen = file;
    file.reset();
    return chosen;
  }
  std::optional<std::string> SaveFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SelectFolder(const std::string&, const std::string&) override { return std::nullopt; }
  std::optional<vb::PrintChoice> PrintDialog(const vb::PrintDialogRequest&) override { return std::nullopt; }
  std::vector<std::string> shown;
  std::optional<std::string> file;  // the one file the user chooses in the next file dialog
};

// A message that tells of a file, folder, database or setting the installation should have brought or
// made. A program outside MRX6 that cannot be started is named by its launch message, which is its own.
// What the shop makes itself is named when it is not made yet: the report workbook before the first
// print (印刷 makes it), and Ruza's database before Ruza's first start (Ruza makes it and records its NC
// sheets there).
bool Tells_Of_A_Missing_Thing(const std::string& text) {
  // A program of the maker's that a new installation does not bring (the CAD) is the shop's to install.
  if (text.rfind("起動エラー: ", 0) == 0 || text.rfind("Start error: ", 0) == 0) return false;
  for (const char* made_by_the_shop : {"帳票.xlsxがありません", "Ruza.mdbを開けません", "Ruza.mdb cannot be opened",
                                       "帳票.xlsx does not exist"})
    if (text.find(made_by_the_shop) != std::string::npos) return false;
  bool thing = false, missing = false;
  for (const char* word : {"ファイル", "フォルダ", "保存先", "設定", ".txt", ".mdb", ".xlsx", "file", "File", "folder", "Folder"})
    thing = thing || text.find(word) != std::string::npos;
  for (const char* word : {"がありません", "見つかりません", "開けません", "読めません", "書けません", "not found",
                           "missing", "cannot", "Cannot", "No such"})
    missing = missing || text.find(word) != std::string::npos;
  return thing && missing;
}

// The Japanese texts of the program's message catalogue, every message of which has its English text: on an
// English desktop none of them may show, as a message shown by its text instead of its number would.
std::vector<std::string> Catalogue_Japanese_Texts() {
  const std::string language = UI_Language;
  UI_Language = "日本語";
  std::vector<std::string> texts;
  for (const int16_t n : Msg_Numbers())
    if (std::string text = Msg_Text(n); text.size() > 6) texts.push_back(std::move(text));
  UI_Language = language;
  return texts;
}

// Whether a message shown (title, ": ", text) is one of those texts, in Japanese on an English desktop.
bool Japanese_On_An_English_Desktop(const std::string& shown) {
  if (UI_Language != "英語") return false;
  static const std::vector<std::string> japanese = Catalogue_Japanese_Texts();
  for (const std::string& text : japanese)
    if (shown.size() >= text.size() + 2 && shown.compare(shown.size() - text.size() - 2, std::string::npos, ": " + text) == 0)
      return true;
  return false;
}

// A button a user can press: it and every frame it stands in shown and enabled.
bool Reachable(const vb::CommandButton& b) {
  for (const vb::Control* c = &b; c != nullptr; c = c->Container.get())
    if (!c->Visible || !c->Enabled) return false;
  return true;
}

class DoorSweepTest : public testing::FreshCADLinkTest {
 protected:
  void Every_Import();
  void Every_Door() {
    // The installation's shipped files, found beside MRX6, the suite's folder on PATH.
    const vb::testing::Path_First suite(MRX6_PROGRAM_FOLDER);
    First_Specification();
    First_Job();
    const Cadewa_Header straight{.code = "140101", .name = "SA", .number = "1", .end1 = "1", .end2 = "1"};
    Read_PL2({{straight, {"400", "250", "400", "250", "1500"}}});
    EXPECT_EQ(Transfer(false), std::vector<std::string>{});
    CADLink_F->CB_Exit.UserClick();
    MRX4_Run();

    std::vector<std::string> doors;
    for (vb::Control* c : Start_F->Controls())
      if (auto* b = dynamic_cast<vb::CommandButton*>(c); b && b != &Start_F->CB_Exit && Reachable(*b))
        doors.push_back(Key(*b));
    ASSERT_GE(doors.size(), 15u);
    for (const std::string& door : doors) Walk({door});
    std::cout << "door sweep: " << walked << " doors and buttons behind them\n";
  }

  // The MRX4 transfer's run, which a press of buttons alone does not reach: the job's first transfer group
  // chosen in the list and sent, then 変換開始. A new installation's first run writes the transfer's
  // files to its default folder without a message of a missing thing.
  static void MRX4_Run() {
    SCOPED_TRACE("MRX4 transfer run");
    Looking_User user;
    {
      const vb::ScopedDialogHost guard(user);
      Start_F->CB_MRX4.UserClick();
      ASSERT_TRUE(SelectPurazuma_F.IsLoaded());
      ASSERT_GT(SelectPurazuma_F->List_Data.ListCount(), 0);
      SelectPurazuma_F->List_Data.UserSelect(int16_t{0});
      SelectPurazuma_F->CB_Send.UserClick();
      ASSERT_TRUE(frmMRX変換.IsLoaded());
      frmMRX変換->cmd変換開始.UserClick();
      EXPECT_EQ(mrx4::Tensou_End_Flag, -1);
      for (vb::Form* f : vb::Forms::Loaded())
        if (f != &*Start_F) vb::Unload(*f);
    }
    EXPECT_TRUE(std::filesystem::exists(vb::HomeFolder() / "MRX4転送" / "Inpfile.ent"));
    for (const std::string& text : user.shown) {
      EXPECT_FALSE(Tells_Of_A_Missing_Thing(text)) << text;
      EXPECT_FALSE(Japanese_On_An_English_Desktop(text)) << text;
    }
    Start_F->Enabled = true;
  }

  // A button as a path names it: its form, its name and its index.
  static std::string Key(const vb::CommandButton& b) {
    return b.Parent().Name + "." + b.Name + (b.Index >= 0 ? "(" + std::to_string(b.Index) + ")" : "");
  }
  static vb::CommandButton* Find(const std::string& key) {
    for (vb::Form* f : vb::Forms::Loaded())
      if (f == &*Start_F || f->Visible)
        for (vb::Control* c : f->Controls())
          if (auto* b = dynamic_cast<vb::CommandButton*>(c); b && Key(*b) == key && Reachable(*b)) return b;
    return nullptr;
  }

  // From the main menu, presses the buttons of `path` in turn, each on the window the one before opened,
  // and checks what the user was shown; then, up to three presses deep, walks on through every button of
  // the windows the last press opened, each walk from the main menu afresh.
  void Walk(const std::vector<std::string>& path) {
    std::string trace;
    for (const std::string& k : path) trace += (trace.empty() ? "" : " > ") + k;
    SCOPED_TRACE(trace);
    ++walked;
    // A door that left no current job (既存物件クリア, データ関連) is followed by the job chosen again in
    // the job list, switched back to its 通常 pattern when a door switched it.
    for (int attempt = 0; Bukken_ID == 0 && attempt < 2; ++attempt) {
      Looking_User chooser;
      const vb::ScopedDialogHost guard(chooser);
      Start_F->CB_LoadBukken.UserClick();
      if (!DataApp_F.IsLoaded()) continue;
      if (DataApp_F->List_Data.ListCount() > 0) DataApp_F->CB_Load.UserClick();
      else DataApp_F->CB_App_Pattern.UserClick();
      if (DataApp_F.IsLoaded()) vb::Unload(*DataApp_F);
    }
    ASSERT_GT(Bukken_ID, 0);
    Looking_User user;
    std::vector<std::string> next;
    {
      const vb::ScopedDialogHost guard(user);
      std::vector<vb::Form*> before;
      try {
        for (const std::string& key : path) {
          before.clear();
          for (vb::Form* f : vb::Forms::Loaded())
            if (f->Visible) before.push_back(f);
          vb::CommandButton* b = Find(key);
          if (b == nullptr) break;  // an earlier press closed its window
          b->UserClick();
        }
      } catch (const helmcam::Error& e) {
        ADD_FAILURE() << "the door ends in " << e.what();
      }
      if (path.size() < 3)
        for (vb::Form* f : vb::Forms::Loaded())
          if (f != &*Start_F && f->Visible && std::find(before.begin(), before.end(), f) == before.end())
            for (vb::Control* c : f->Controls())
              if (auto* b = dynamic_cast<vb::CommandButton*>(c); b && Reachable(*b)) next.push_back(Key(*b));
      for (vb::Form* f : vb::Forms::Loaded())
        if (f != &*Start_F) vb::Unload(*f);
    }
    for (const std::string& text : user.shown) {
      EXPECT_FALSE(Tells_Of_A_Missing_Thing(text)) << text;
      EXPECT_FALSE(Japanese_On_An_English_Desktop(text)) << text;
    }
    if (!Start_F->Enabled) ADD_FAILURE() << "the main menu stays disabled";
    Start_F->Enabled = true;
    for (const std::string& key : next) {
      std::vector<std::string> deeper = path;
      deeper.push_back(key);
      Walk(deeper);
    }
  }

  int walked = 0;
};

// One import door of the CAD-link window: the file a shop would read through it, one member each.
struct Import_Door {
  const char* button;  // of CADLink_SOFT_F
  const char* file;
  std::string (*bytes)();
  const char* outcome;  // the member's item registered (empty), or the reason its error line gives
  void (*before)() = nullptr;  // what the user sets first on the CAD-link window, if anything
};

// POWER-SP's export of LINKBUZAI for one straight duct SA-6 of 400 x 300, 1000 long, FG at both ends, as
// mdb-export prints it: the table's columns in order, the cells the member fills, the rest empty.
std::string PowerSP_Export() {
  const std::map<std::string, std::string> cells = {
      {"ID", "1"},  {"Buzai_Code", "30001"}, {"Keitou_Name", "\"SA\""}, {"Keitou_No", "6"},
      {"WA", "400"}, {"HA", "300"},          {"WB", "400"},              {"HB", "300"},
      {"La", "1000"}, {"Windward_Shape_Fg1", "1"}, {"Windward_Shape_Fg2", "1"}, {"Board_Thickness", "0.8"}};
  std::string header, record;
  const db::TableDef def = LinkBuzai_Def(false);
  for (std::size_t i = 0; i < def.columns.size(); ++i) {
    const std::string& name = def.columns[i].name;
    const auto it = cells.find(name);
    header += (i == 0 ? "" : ",") + name;
    record += (i == 0 ? "" : ",") + (it != cells.end() ? it->second : std::string());
  }
  return header + "\n" + record + "\n";
}

std::string Rebro_Archive_Xml() {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n  <Header v=\"1\"/>\n  <Parts><g><p n=\"x\" v=\"SA\"/>"
         "<p n=\"x\" v=\"3\"/></g><g><p n=\"x\" v=\"-\"/><p n=\"x\" v=\"1\"/><p n=\"x\" v=\"-\"/><p n=\"x\" v=\"1\"/>"
         "<p n=\"x\" v=\"1\"/><p n=\"x\" v=\"0\"/><p n=\"x\" v=\"0\"/><p n=\"x\" v=\"0.8\"/><p n=\"x\" v=\"3\"/>"
         "<p n=\"x\" v=\"-\"/></g><g><p n=\"x\" v=\"1\"/><p n=\"x\" v=\"\"/><p n=\"x\" v=\"\"/></g><g>"
         "<p n=\"x\" v=\"400\"/><p n=\"x\" v=\"300\"/><p n=\"x\" v=\"1000\"/></g></Parts>\n</root>\n";
}

const Import_Door Import_Doors[] = {
    {"CB_Select", "JOB.PL2",
     [] {
       const Cadewa_Header h{.code = "140101", .name = "SA", .number = "1", .end1 = "1", .end2 = "1"};
       return testing::Cadewa_Head() + testing::Cadewa_Header_Line(h) + "\r\n" +
              testing::Cadewa_Value_Line({"400", "250", "400", "250", "1500"}) + "\r\n";
     },
     ""},
    {"CB_Dai", "JOB.DCD",
     [] {
       testing::Tfas_Block duct{.name = "SA", .number = "2", .type = {3, 1}, .keys = {"WA=400", "HA=300"}};
       duct.P = "0,0,0";
       duct.E2 = "-1500,0,0";
       duct.V1 = "1,0,0";
       duct.windward = "1,0,0,0";
       return testing::Tfas_File({duct});
     },
     ""},
    {"CB_CSV", "LINK.CSV",
     [] { return vb::ToCP932("形状ID,,系統,番号,材質,はぜ,工法1,,,,工法2\r\n20,,SA,4,GI0.8,ピッツ,TF,,,,TF\r\n"); },
     "設定CSV.mdbのCSV_形状名に「20」がありません"},
    {"CB_Revit", "LINK.XML",
     [] {
       return std::string("<informations><duct><v>30</v><v>-</v><v>SA</v><v>5</v><v>-</v><v>右</v><v>400</v><v>300</v>"
                          "<v>1000</v><v>-</v><v>0.8</v><v>GI</v><v>FG</v><v>FG</v></duct></informations>");
     },
     "Link設定.mdbのCSV_形状名に「30」がありません"},
    {"CB_Rebro", "link.RebroLinkToBrenmore",
     [] {
       const std::filesystem::path zip = vb::HomeFolder() / "rebro.zip";
       int err = 0;
       zip_t* z = zip_open(zip.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
       const std::string xml = Rebro_Archive_Xml();
       zip_source_t* src = zip_source_buffer(z, xml.data(), xml.size(), 0);
       const zip_int64_t i = zip_file_add(z, "RebroLinkToBrenmore.xml", src, ZIP_FL_ENC_UTF_8);
       zip_file_set_encryption(z, static_cast<zip_uint64_t>(i), ZIP_EM_AES_256,
                               vb::ReadTextFile(std::filesystem::path(MRX6_PROGRAM_FOLDER) / Rebro_Password_File,
                                                vb::TextEncoding::Utf8)
                                   .substr(0, 14)
                                   .c_str());
       zip_close(z);
       return vb::ReadFileBytes(zip);
     },
     "Link設定_Rebro.mdbのRebro_形状名に「1」がありません"},
    // POWER-SP's Access file, read through the machine's mdbtools once the link settings choose the file
    // (POWER-SP転送ファイル選択: 選択, saved with 修正).
    {"CB_Power_SP", "LINK.mdb", [] { return std::string("Standard Jet DB"); }, "",
     [] {
       CADLink_SOFT_F->CB_Inf_Chg.UserClick();
       CADLinkInf_F->OB_PowerSP[1].UserClick();
       CADLinkInf_F->CB_RePair.UserClick();
       CADLinkInf_F->CB_Exit.UserClick();
     }},
};

// Every reader of the CAD-link window on a new installation, each given a file of one straight duct:
// the member either becomes its item or is named in the error list with the mapping row the site must
// add; nothing is dropped without a line. POWER-SP's Access file is read through the machine's mdbtools:
// a stand-in mdb-export on PATH prints its export of the file it is given.
void DoorSweepTest::Every_Import() {
  First_Specification();
  First_Job();
  const std::filesystem::path tools = vb::HomeFolder() / "tools";
  std::filesystem::create_directories(tools);
  vb::WriteFileBytes(tools / "export.csv", PowerSP_Export());
  vb::WriteFileBytes(tools / "mdb-export", "#!/bin/sh\n[ \"$2\" = LINKBUZAI ] && [ -f \"$1\" ] || exit 1\nexec cat \"" +
                                               (tools / "export.csv").string() + "\"\n");
  std::filesystem::permissions(tools / "mdb-export", std::filesystem::perms::owner_all);
  const vb::testing::Path_First mdbtools(tools);
  for (const Import_Door& door : Import_Doors) {
    SCOPED_TRACE(door.button);
    const std::filesystem::path file = vb::HomeFolder() / door.file;
    vb::WriteFileBytes(file, door.bytes());
    const int before = Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32();
    Looking_User user;
    {
      const vb::ScopedDialogHost guard(user);
      user.file = file.string();
      Start_F->CB_CADLink.UserClick();
      if (door.before != nullptr) door.before();
      for (vb::Control* c : CADLink_SOFT_F->Controls())
        if (c->Name == door.button) static_cast<vb::CommandButton*>(c)->UserClick();
      if (DAITEC_Inf_F.IsLoaded() && DAITEC_Inf_F->Visible) DAITEC_Inf_F->CB_DataMade.UserClick();
      std::vector<std::string> errors;
      if (CADLinkERR_F.IsLoaded()) {
        errors = CADLinkERR_F->L_CADLinkERR.Items();
        CADLinkERR_F->CB_OK.UserClick();
      }
      if (*door.outcome != 0) {
        ASSERT_EQ(errors.size(), 1u) << (user.shown.empty() ? std::string() : user.shown.back());
        EXPECT_NE(errors[0].find(door.outcome), std::string::npos) << errors[0];
      } else {
        EXPECT_EQ(errors, std::vector<std::string>{});
        ASSERT_TRUE(CADLink_F.IsLoaded());
        CADLink_F->CB_Start.UserClick();
        if (CADLinkERR_F.IsLoaded())
          for (const std::string& e : CADLinkERR_F->L_CADLinkERR.Items()) ADD_FAILURE() << e;
        EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32(), before + 1);
      }
      for (vb::Form* f : vb::Forms::Loaded())
        if (f != &*Start_F) vb::Unload(*f);
    }
    for (const std::string& text : user.shown) {
      EXPECT_FALSE(Tells_Of_A_Missing_Thing(text)) << text;
      EXPECT_FALSE(Japanese_On_An_English_Desktop(text)) << text;
    }
    Start_F->Enabled = true;
  }
}

TEST_F(DoorSweepTest, EveryImportDoorTakesItsMemberOrNamesWhyNot) {
  const vb::testing::Path_First suite(MRX6_PROGRAM_FOLDER);
  Every_Import();
}

TEST_F(DoorSweepTest, EveryMenuDoorOfANewInstallationOpensWithoutAMissingThing) { Every_Door(); }

class EnglishDoorSweepTest : public DoorSweepTest {
 protected:
  void SetUp() override {
    ::setenv("HELMCAM_LANG", "en", 1);
    DoorSweepTest::SetUp();
  }
  void TearDown() override {
    DoorSweepTest::TearDown();
    ::unsetenv("HELMCAM_LANG");
  }
};

TEST_F(EnglishDoorSweepTest, EveryImportDoorTakesItsMemberOrNamesWhyNot) {
  ASSERT_EQ(UI_Language, "英語");
  const vb::testing::Path_First suite(MRX6_PROGRAM_FOLDER);
  Every_Import();
}

TEST_F(EnglishDoorSweepTest, EveryMenuDoorOfANewInstallationOpensWithoutAMissingThing) {
  ASSERT_EQ(UI_Language, "英語");
  Every_Door();
}

}  // namespace
}  // namespace mrx6
