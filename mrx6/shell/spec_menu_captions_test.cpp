// The settings menu in English: its load gives the English captions; in Japanese it keeps its design.
#include <gtest/gtest.h>

#include "mrx6/common/form_captions.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/shell/shell_state_reset.h"
#include "mrx6/shell/spec_menu_form.h"
#include "platform/forms/forms_fixture.h"

namespace mrx6 {
namespace {

class SpecMenuCaptionsTest : public vb::FormsTest {
 protected:
  void SetUp() override {
    vb::FormsTest::SetUp();
    Reset_Shell_State();
    Caption_Strict = true;
  }
  void TearDown() override {
    Reset_Shell_State();
    vb::FormsTest::TearDown();
  }
};

TEST_F(SpecMenuCaptionsTest, EnglishLoadGivesTheEnglishMenu) {
  UI_Language = "英語";
  Set_Start_F->Show();
  EXPECT_EQ(Set_Start_F->Caption.get(), "Various set");
  EXPECT_EQ(Set_Start_F->F_Spec.Caption.get(), "Set spec");
  EXPECT_EQ(Set_Start_F->CB_Main.Caption.get(), "Select spec");
  EXPECT_EQ(Set_Start_F->CB_Slit.Caption.get(), "Select standard");
  EXPECT_EQ(Set_Start_F->Frame6.Caption.get(), "㎡ Rate");
  EXPECT_EQ(Set_Start_F->CB_Heibei.Caption.get(), "㎡ coefficient");
  EXPECT_EQ(Set_Start_F->CB_Cancel.Caption.get(), "Return");
}

TEST_F(SpecMenuCaptionsTest, JapaneseLoadKeepsTheDesign) {
  UI_Language = "日本語";
  Set_Start_F->Show();
  EXPECT_EQ(Set_Start_F->Caption.get(), "各種設定");
  EXPECT_EQ(Set_Start_F->CB_Slit.Caption.get(), "定尺 設定");
  EXPECT_EQ(Set_Start_F->Frame6.Caption.get(), "㎡掛け率");
  EXPECT_EQ(Set_Start_F->CB_Cancel.Caption.get(), "戻る");
}

}  // namespace
}  // namespace mrx6
