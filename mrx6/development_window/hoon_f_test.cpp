#include "mrx6/development/settings/hoon_f_handlers.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "mrx6/common/data_folders.h"
#include "mrx6/common/tenkai_store.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/state_reset_fixture.h"
#include "mrx6/development/install.h"
#include "mrx6/development_window/install.h"
#include "mrx6/development_window/settei_f_handlers.h"
#include "platform/files/test_folder.h"
#include "platform/forms/forms_fixture.h"
#include "platform/text/vb_string.h"

namespace mrx6 {
namespace {

// The settings store installed and its default file open, as after start-up; the insulation form opened
// from the hub's 保温設定.
class Hoon_F_Test : public vb::FormsTest {
 protected:
  void SetUp() override {
    ::setenv("HELMCAM_HOME", vb::testing::FreshTestFolder().c_str(), 1);
    Reset_Development_And_Entry_State();
    UI_Language = "日本語";
    Tenkai_Settings_Install();
    Development_Window_Install();
    Tenkai_Folder = Default_Tenkai_Folder();
    std::string mode = "Open";
    TenkaiDB_Open(mode);
    展開設定_F->Show();
    展開設定_F->CB_Hoon.UserClick();
  }
  void TearDown() override {
    vb::FormsTest::TearDown();
    Reset_Development_And_Entry_State();
    ::unsetenv("HELMCAM_HOME");
  }
  static Hoon_F_Form& Form() { return *Hoon_F; }
  static bool Selected_Whole(vb::TextBox& t) { return t.SelStart == 0 && t.SelLength == vb::Len(t.Text); }
};

TEST_F(Hoon_F_Test, OpensModelessFromTheHubWithItsBoxesAsDesigned) {
  ASSERT_TRUE(vb::Forms::IsLoaded("Hoon_F"));
  EXPECT_TRUE(Form().Visible);
  EXPECT_TRUE(展開設定_F->Visible);
  EXPECT_EQ(展開設定_F->CB_Hoon.Caption.get(), "保温設定");
  EXPECT_EQ(展開設定_F->F_Hoon.Caption.get(), "保温設定");
  EXPECT_EQ(Form().Caption.get(), "保温設定");
  EXPECT_EQ(Form().TB_Hoon.Count(), 22);
  for (int i = 0; i <= 21; ++i) EXPECT_EQ(Form().TB_Hoon[i].Text.get(), "Text1") << i;
}

// Enter goes on to the next box with its text selected, from box 21 round to box 0; "*" goes back, from
// box 0 round to 21, and is not typed into the box.
TEST_F(Hoon_F_Test, EnterAndStarMoveRoundTheBoxes) {
  Hoon_F_Form& f = Form();
  struct Case {
    int from;
    int16_t key;
    int to;
  };
  const Case cases[] = {{3, 13, 4}, {21, 13, 0}, {5, '*', 4}, {0, '*', 21}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.from << " " << c.key);
    f.TB_Hoon[c.from].SetFocus();
    f.TB_Hoon[c.from].PressKey(c.key);
    EXPECT_TRUE(f.TB_Hoon[c.to].HasFocus());
    EXPECT_TRUE(Selected_Whole(f.TB_Hoon[c.to]));
    EXPECT_EQ(f.TB_Hoon[c.from].Text.get(), "Text1");
    EXPECT_EQ(f.TB_Hoon[c.to].Text.get(), "Text1");
  }
  // Any other key is taken by the box as typed.
  f.TB_Hoon[7].Text = "";
  f.TB_Hoon[7].Type("1.5a");
  EXPECT_EQ(f.TB_Hoon[7].Text.get(), "1.5a");
}

// A click selects the whole text; 修　正 changes nothing; 戻　る drops what was typed, so the next opening
// shows "Text1" again.
TEST_F(Hoon_F_Test, ClickSelectsRepairDoesNothingAndReturnUnloads) {
  Hoon_F_Form& f = Form();
  f.TB_Hoon[10].Text = "12.5";
  f.TB_Hoon[10].SelStart = 2;
  f.TB_Hoon[10].SelLength = 0;
  f.TB_Hoon[10].UserClick();
  EXPECT_TRUE(Selected_Whole(f.TB_Hoon[10]));
  EXPECT_EQ(f.TB_Hoon[10].SelLength, 4);
  f.CB_RePair.UserClick();
  EXPECT_TRUE(vb::Forms::IsLoaded("Hoon_F"));
  EXPECT_EQ(f.TB_Hoon[10].Text.get(), "12.5");
  f.CB_Exit.UserClick();
  EXPECT_FALSE(vb::Forms::IsLoaded("Hoon_F"));
  EXPECT_TRUE(展開設定_F->Visible);
  展開設定_F->CB_Hoon.UserClick();
  EXPECT_EQ(Form().TB_Hoon[10].Text.get(), "Text1");
}

}  // namespace
}  // namespace mrx6
