#include "mrx6/development/settings/m2_settei_f.h"

#include <gtest/gtest.h>

#include "mrx6/common/ui_language.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/development_window/settei_f_handlers.h"
#include "mrx6/development/settings/settings_fixture.h"

namespace mrx6 {
namespace {

using M2SetteiFormTest = testing::Tenkai_Settings_Test;

// The choices come from memory; 修　正 saves them at once and the dialog stays open.
TEST_F(M2SetteiFormTest, RepairSavesAtOnceAndStaysOpen) {
  // -1 stands for yes and selects button 0, while 0 stands for no and selects button 1.
  ハゼM2 = -1;
  接続口M2 = 0;
  M2表示 = -1;
  auto& f = *展開M2設定1_F;
  f.Show();
  EXPECT_EQ(f.Caption.get(), "展開㎡設定");
  EXPECT_TRUE(f.OB_Haze_M2[0].Value.get());
  EXPECT_TRUE(f.OB_Setu_M2[1].Value.get());
  EXPECT_TRUE(f.OB_App_M2[0].Value.get());

  f.OB_Haze_M2[1].UserClick();
  f.OB_Setu_M2[0].UserClick();
  f.OB_App_M2[1].UserClick();
  f.CB_RePair.UserClick();
  EXPECT_TRUE(vb::Forms::IsLoaded("展開㎡設定1_F"));
  EXPECT_EQ(ハゼM2, 0);
  EXPECT_EQ(接続口M2, -1);
  EXPECT_EQ(M2表示, 0);
  EXPECT_FALSE(Stored("設定_㎡", "ハゼ㎡").AsBool());
  EXPECT_TRUE(Stored("設定_㎡", "接続口㎡").AsBool());
  EXPECT_FALSE(Stored("設定_㎡", "㎡表示").AsBool());
}

// 戻　る saves nothing of what was changed.
TEST_F(M2SetteiFormTest, ExitLeavesTheSettingsAsTheyWere) {
  ハゼM2 = -1;
  // Writes -1 to the store first, so the last check compares against a known row.
  TenkaiSet_M2("SAVE");
  展開M2設定1_F->Show();
  展開M2設定1_F->OB_Haze_M2[1].UserClick();
  展開M2設定1_F->CB_Exit.UserClick();
  EXPECT_FALSE(vb::Forms::IsLoaded("展開㎡設定1_F"));
  EXPECT_EQ(ハゼM2, -1);
  EXPECT_TRUE(Stored("設定_㎡", "ハゼ㎡").AsBool());
}

// Only -1 and 0 have a button, so 1, 5 and -2 leave both buttons of each pair off.
TEST_F(M2SetteiFormTest, AValueThatIsNeitherChoosesNothing) {
  ハゼM2 = 1;
  接続口M2 = 5;
  M2表示 = -2;
  展開M2設定1_F->Show();
  for (auto* pair : {&展開M2設定1_F->OB_Haze_M2, &展開M2設定1_F->OB_Setu_M2, &展開M2設定1_F->OB_App_M2}) {
    EXPECT_FALSE((*pair)[0].Value.get());
    EXPECT_FALSE((*pair)[1].Value.get());
  }
  // An unknown mode changes nothing.
  展開M2設定1_F->OB_Haze_M2[0].UserClick();
  // The mode is matched by case: "save" is not "SAVE", so the click on button 0 does not turn the
  // 1 in memory into -1.
  展開M2設定1_F->展開M2設定_Set("save");
  EXPECT_EQ(ハゼM2, 1);
}

TEST_F(M2SetteiFormTest, TheHubOpensIt) {
  // The hub's handlers are installed before its button is clicked.
  展開設定_F_Install();
  展開設定_F->Show();
  展開設定_F->CB_Heibei.UserClick();
  EXPECT_TRUE(vb::Forms::IsLoaded("展開㎡設定1_F"));
}

TEST_F(M2SetteiFormTest, CaptionsByLanguage) {
  English();
  展開M2設定1_F->Show();
  auto& f = *展開M2設定1_F;
  EXPECT_EQ(f.Caption.get(), "Expansion ㎡ set up");
  EXPECT_EQ(f.Label2[0].Caption.get(), "Select whether to include expansion ㎡\r  ,seam ㎡,and connection port ㎡");
  EXPECT_EQ(f.Label2[1].Caption.get(), "Select whether to display ㎡ according\r  to plasma from plate");
  EXPECT_EQ(f.Frame1.Caption.get(), "Seam ㎡");
  EXPECT_EQ(f.Frame2.Caption.get(), "Connection port ㎡");
  EXPECT_EQ(f.OB_Setu_M2[1].Caption.get(), "No");
  EXPECT_EQ(f.OB_App_M2[1].Caption.get(), "No display");
  EXPECT_EQ(f.CB_RePair.Caption.get(), "Modification");
  EXPECT_EQ(f.CB_Exit.Caption.get(), "Return");
  f.CB_Exit.UserClick();

  UI_Language = "日本語";
  展開M2設定1_F->Show();
  EXPECT_EQ(展開M2設定1_F->Frame1.Caption.get(), "ハゼ㎡");
  EXPECT_EQ(展開M2設定1_F->OB_App_M2[1].Caption.get(), "非表示");
  EXPECT_EQ(展開M2設定1_F->CB_RePair.Caption.get(), "修　正");
}

}  // namespace
}  // namespace mrx6
