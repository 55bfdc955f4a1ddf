// The main menu in English: start-up's caption procedure gives the English captions only when the
// language is English; in Japanese the menu keeps its design.
#include <gtest/gtest.h>

#include "mrx6/common/form_captions.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/shell/shell_state_reset.h"
#include "mrx6/shell/shell_test_fixture.h"
#include "mrx6/shell/start_f.h"
#include "platform/forms/forms_fixture.h"

namespace mrx6 {
namespace {

class StartFCaptionsTest : public vb::FormsTest {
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

// Strict mode also proves every row names a control the menu has.
TEST_F(StartFCaptionsTest, EnglishGivesTheEnglishMenu) {
  Start_F_Form& menu = *Start_F;  // the menu exists, as it does when start-up runs
  UI_Language = "英語";
  Lang_Start_F();
  EXPECT_EQ(menu.CB_LoadBukken.Caption.get(), "Existed Properties");
  EXPECT_EQ(menu.CB_MFINput.Caption.get(), "Sub Parts");
  EXPECT_EQ(menu.Command1.Caption.get(), "Draw List");
  EXPECT_EQ(menu.CB_Exit.Caption.get(), "Close");
  EXPECT_EQ(menu.CB_TenkaiInf.Caption.get(), "Set Up Cut");
  EXPECT_EQ(menu.Label3.Caption.get(), "Spec / Data");
  // The designed fonts and places stay.
  EXPECT_EQ(menu.CB_Exit.FontSize.get(), 11.25);
  EXPECT_EQ(menu.CB_Exit.Left.get(), 2280);
  EXPECT_EQ(menu.CB_Exit.Top.get(), 8160);
  // The hand-over buttons the list leaves out are in English too.
  EXPECT_EQ(menu.CB_Tovan.Caption.get(), "Tovan transfer");
  EXPECT_EQ(menu.CB_TWCAD.Caption.get(), "Start VA-ZIV");
}

// Start-up sets Japanese and runs the procedure: the blank-padded design caption survives.
TEST_F(StartFCaptionsTest, StartUpInJapaneseKeepsTheDesign) {
  Start_F_Form& menu = *Start_F;  // the menu exists, as it does when start-up runs
  Lang_Init();
  EXPECT_EQ(UI_Language, "日本語");
  EXPECT_EQ(menu.CB_Bukken.Caption.get(), "新規物件");
  EXPECT_EQ(menu.CB_Exit.Caption.get(), "終　       了");
  EXPECT_EQ(menu.CB_Purazuma.Caption.get(), "プラズマ転送 （展開・ネスティングへ）");
  EXPECT_EQ(menu.Label5.Caption.get(), "展開設定");
}

// The duct button gives the entry form its English captions last, after the form is prepared: the
// preparation's own captions do not undo them.
class DuctButtonCaptionsTest : public testing::ShellTest {};

TEST_F(DuctButtonCaptionsTest, InEnglishOpensTheEnglishEntryForm) {
  Start_With_Shop_Data();
  Exec("INSERT INTO Data_ﾒｲﾝ_設定 (系統ID, 物件名ID, 仕様ID, 物件No) VALUES (2, 1, 1, 'A-1')");
  Bukken_ID = 1;
  Bukken_Name = "なし";
  Job_Keitou = "RA";
  UI_Language = "英語";
  Caption_Strict = true;
  Start_F->CB_KakuInput.UserClick();
  EXPECT_TRUE(Input_F->Visible);
  EXPECT_EQ(Input_F->Caption.get(), "Input shape");
  EXPECT_EQ(Input_F->LabelN[26].Caption.get(), "Quantity");
  EXPECT_EQ(Input_F->LabelN[26].Left.get(), 13330);  // widened for "Quantity" in its larger font
  EXPECT_EQ(Input_F->L_BName.Caption.get(), "なし");
}

}  // namespace
}  // namespace mrx6
