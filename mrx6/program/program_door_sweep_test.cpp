// Every door of the main menu on a new installation, as a new shop goes through them: the first
// specification set and job made, a small CAD-link file imported into the job, and then each button the
// menu offers pressed in turn, every message answered with its default button and every file dialog
// cancelled, as a user who only looks would. The doors are the menu's own buttons; what each needs ships
// with the installation or is made at its first use, so no door may say that a file, a folder or a
// setting is missing or cannot be opened, and none may end in an unexpected error. In Japanese and in
// English.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "mrx6/common/ui_language.h"
#include "mrx6/program/cadlink_fresh_fixture.h"
#include "mrx6/shell/dataapp_form.h"
#include "platform/dialogs/headless_dialog_host.h"
#include "platform/forms/form.h"

namespace mrx6 {
namespace {

using testing::Cadewa_Header;

// The user who only looks: each message answered as Enter answers it, each file dialog cancelled; what
// was shown is kept.
class Looking_User : public vb::DialogHost {
 public:
  int ShowMessage(const std::string& prompt, int buttons, const std::string& title) override {
    shown.push_back(title + ": " + prompt);
    return vb::Default_Answer(buttons);
  }
  std::optional<std::string> OpenFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SaveFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SelectFolder(const std::string&, const std::string&) override { return std::nullopt; }
  std::vector<std::string> shown;
};

// A message that tells of a file, folder, database or setting the installation should have brought or
// made. A program outside MRX6 that cannot be started is named by its launch message, which is its own.
bool Tells_Of_A_Missing_Thing(const std::string& text) {
  if (text.rfind("起動エラー: ", 0) == 0) return false;
  for (const char* word : {"ファイル", "フォルダ", "保存先", ".txt", ".mdb", ".xlsx", "file", "File", "folder", "Folder",
                           "エラーが発生", "error occurred"})
    if (text.find(word) != std::string::npos) return true;
  return false;
}

class DoorSweepTest : public testing::FreshCADLinkTest {
 protected:
  void Every_Door() {
    First_Specification();
    First_Job();
    const Cadewa_Header straight{.code = "140101", .name = "SA", .number = "1", .end1 = "1", .end2 = "1"};
    Read_PL2({{straight, {"400", "250", "400", "250", "1500"}}});
    EXPECT_EQ(Transfer(false), std::vector<std::string>{});
    CADLink_F->CB_Exit.UserClick();

    std::vector<vb::CommandButton*> doors;
    for (vb::Control* c : Start_F->Controls())
      if (auto* b = dynamic_cast<vb::CommandButton*>(c); b && b != &Start_F->CB_Exit && b->Visible && b->Enabled)
        doors.push_back(b);
    ASSERT_GE(doors.size(), 15u);
    for (vb::CommandButton* door : doors) {
      SCOPED_TRACE(door->Name + " " + door->Caption.get());
      // A door that left no current job (既存物件クリア) is followed by the job chosen again in the job list.
      if (Bukken_ID == 0) {
        Start_F->CB_LoadBukken.UserClick();
        DataApp_F->CB_Load.UserClick();
        ASSERT_GT(Bukken_ID, 0);
      }
      Looking_User user;
      {
        const vb::ScopedDialogHost guard(user);
        try {
          door->UserClick();
        } catch (const helmcam::Error& e) {
          ADD_FAILURE() << "the door ends in " << e.what();
        }
        for (vb::Form* f : vb::Forms::Loaded())
          if (f != &*Start_F) vb::Unload(*f);
      }
      for (const std::string& text : user.shown) {
        std::cout << "[door " << door->Name << "] " << text << "\n";
        EXPECT_FALSE(Tells_Of_A_Missing_Thing(text)) << text;
      }
      if (!Start_F->Enabled) ADD_FAILURE() << "the main menu stays disabled";
      Start_F->Enabled = true;
    }
  }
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
