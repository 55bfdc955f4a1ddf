// Every door of the main menu on a new installation, as a new shop goes through them: the first
// specification set and job made, a small CAD-link file imported into the job, and then each button the
// menu offers pressed in turn, every message answered with its default button and every file dialog
// cancelled, as a user who only looks would. The doors are the menu's own buttons; what each needs ships
// with the installation or is made at its first use, so no door may say that a file, a folder or a
// setting is missing or cannot be opened, and none may end in an unexpected error. In Japanese and in
// English.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "mrx6/common/shipped_files.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/program/cadlink_fresh_fixture.h"
#include "mrx6/shell/dataapp_form.h"
#include "platform/dialogs/headless_dialog_host.h"
#include "platform/forms/form.h"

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
  std::optional<std::string> OpenFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SaveFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SelectFolder(const std::string&, const std::string&) override { return std::nullopt; }
  std::optional<vb::PrintChoice> PrintDialog(const vb::PrintDialogRequest&) override { return std::nullopt; }
  std::vector<std::string> shown;
};

// A message that tells of a file, folder, database or setting the installation should have brought or
// made. A program outside MRX6 that cannot be started is named by its launch message, which is its own.
// What the shop makes itself is named when it is not made yet: the report workbook before the first
// print (印刷 makes it), and Ruza's database before Ruza's first start (Ruza makes it and records its NC
// sheets there).
bool Tells_Of_A_Missing_Thing(const std::string& text) {
  if (text.rfind("起動エラー: ", 0) == 0) return false;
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

// A button a user can press: it and every frame it stands in shown and enabled.
bool Reachable(const vb::CommandButton& b) {
  for (const vb::Control* c = &b; c != nullptr; c = c->Container.get())
    if (!c->Visible || !c->Enabled) return false;
  return true;
}

class DoorSweepTest : public testing::FreshCADLinkTest {
 protected:
  void Every_Door() {
    // The installation's shipped files, found by the program beside itself (the build places them there).
    Shipped_Files_Folder = MRX6_PROGRAM_FOLDER;
    First_Specification();
    First_Job();
    const Cadewa_Header straight{.code = "140101", .name = "SA", .number = "1", .end1 = "1", .end2 = "1"};
    Read_PL2({{straight, {"400", "250", "400", "250", "1500"}}});
    EXPECT_EQ(Transfer(false), std::vector<std::string>{});
    CADLink_F->CB_Exit.UserClick();

    std::vector<std::string> doors;
    for (vb::Control* c : Start_F->Controls())
      if (auto* b = dynamic_cast<vb::CommandButton*>(c); b && b != &Start_F->CB_Exit && Reachable(*b))
        doors.push_back(Key(*b));
    ASSERT_GE(doors.size(), 15u);
    for (const std::string& door : doors) Walk({door});
    std::cout << "door sweep: " << walked << " doors and buttons behind them\n";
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
    for (const std::string& text : user.shown) EXPECT_FALSE(Tells_Of_A_Missing_Thing(text)) << text;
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

TEST_F(EnglishDoorSweepTest, EveryMenuDoorOfANewInstallationOpensWithoutAMissingThing) {
  ASSERT_EQ(UI_Language, "英語");
  Every_Door();
}

}  // namespace
}  // namespace mrx6
