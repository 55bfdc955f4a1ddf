#include "mrx6/development/settings/heishiban_form.h"

#include <gtest/gtest.h>

#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/settings/settings_fixture.h"

namespace mrx6 {
namespace {

class Heishiban_Form_Test : public testing::Tenkai_Settings_Test {
 protected:
  void SetUp() override {
    Tenkai_Settings_Test::SetUp();
    Store("閉止板設定", "共板閉止板種類", 1.0);
    Store("閉止板設定", "穴（φ）", 12.5);
    Store("2股3股設定", "控え寸法10", 3);
    TenkaiSet_Heishiban("LOAD");
    TenkaiSet_Mata23("LOAD");
    f().Show();
  }
  static 展開形状別詳細設定_F_Form& f() { return *展開形状別詳細設定_F; }
};

TEST_F(Heishiban_Form_Test, LoadAndSaveBothTables) {
  EXPECT_TRUE(f().OB_Heisi_Kind[1].Value);  // pattern B
  EXPECT_EQ(f().TB_Heisi[4].Text.get(), "12.5");
  EXPECT_EQ(f().TB_23Mata[5].Text.get(), "3");
  EXPECT_EQ(f().CK_AutoFLag.Value.get(), vb::vbUnchecked);
  f().TB_Heisi[0].Text = "15.8";
  f().TB_Heisi[5].Text = "x";
  f().TB_23Mata[1].Text = "-2.5";
  f().OB_Heisi_Kind[0].UserClick();
  f().CK_AutoFLag.UserClick();
  f().CB_RePair.UserClick();
  EXPECT_EQ(Stored("閉止板設定", "共板立上シロ").AsDouble(), 15);
  EXPECT_EQ(Stored("閉止板設定", "フランジふかしシロ").AsDouble(), 0);
  EXPECT_EQ(Stored("閉止板設定", "穴（φ）").AsDouble(), 12);
  EXPECT_EQ(Stored("閉止板設定", "共板閉止板種類").AsDouble(), 0);
  EXPECT_EQ(Stored("閉止板設定", "自動発生フラグ").AsInt16(), -1);
  EXPECT_EQ(Stored("2股3股設定", "抱き合せ部_W").AsDouble(), -3);
  EXPECT_EQ(f().TB_Heisi[0].Text.get(), "15");
}

TEST_F(Heishiban_Form_Test, PatternWithoutAnOptionIsKept) {
  vb::Forms::Reset();
  Store("閉止板設定", "共板閉止板種類", 2.0);
  TenkaiSet_Heishiban("LOAD");
  f().Show();
  EXPECT_FALSE(f().OB_Heisi_Kind[0].Value);
  EXPECT_FALSE(f().OB_Heisi_Kind[1].Value);
  f().CB_RePair.UserClick();
  EXPECT_EQ(Stored("閉止板設定", "共板閉止板種類").AsDouble(), 2);
}

TEST_F(Heishiban_Form_Test, RingRunsThroughBothGroupsAndTypesTheStar) {
  f().TB_Heisi[5].SetFocus();
  f().TB_Heisi[5].PressKey(vb::vbKeyReturn);
  EXPECT_TRUE(f().TB_23Mata[0].HasFocus());
  f().TB_23Mata[7].SetFocus();
  f().TB_23Mata[7].PressKey(vb::vbKeyReturn);
  EXPECT_TRUE(f().TB_Heisi[0].HasFocus());
  const std::string before = f().TB_Heisi[0].Text;
  f().TB_Heisi[0].PressKey('*');
  EXPECT_EQ(f().TB_Heisi[0].Text.get(), before);  // the "*" only moves
  EXPECT_TRUE(f().TB_23Mata[7].HasFocus());
  EXPECT_EQ(f().TB_23Mata[7].SelLength.get(), 1);
}

TEST_F(Heishiban_Form_Test, EnglishCaptions) {
  vb::Forms::Reset();
  English();
  f().Show();
  EXPECT_EQ(f().Caption.get(), "Closure plate branch");
  EXPECT_EQ(f().L_Size[12].Top.get(), 3840);  // under the other note, clear of the set-back boxes
  EXPECT_EQ(f().CK_AutoFLag.FontSize.get(), 8);
  EXPECT_EQ(f().L_Size[11].Caption.get(), "Entered dimensions are subtracted\r          from the duct width.");
}

}  // namespace
}  // namespace mrx6
