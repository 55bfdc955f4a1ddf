#include "mrx6/development/settings/itatori_form.h"

#include <gtest/gtest.h>

#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/settings/settings_fixture.h"

namespace mrx6 {
namespace {

class ItaTori_Form_Test : public testing::Tenkai_Settings_Test {
 protected:
  void SetUp() override {
    Tenkai_Settings_Test::SetUp();
    Store("形状別設定", "直管・短管板取りﾊﾟﾀｰﾝ", 4);
    Store("形状別設定", "板取り1最大サイズ", 1200.5);
    Store("形状別設定", "器具短管板取りﾊﾟﾀｰﾝ", 5);
    Store("形状別設定", "器具短管板取り1最大サイズ", 600);
    Store("形状別設定", "直管・短管接続サイズ（共板）", 12);
    Store("板取設定_角丸", "1枚取", 2000);
    Store("板取設定_角丸", "2枚取", 3600);
    Store("板取設定_角丸", "4枚取", 9000);
    Store("板取設定_角丸", "口径ﾏｲﾅｽ寸法", 2.5);
    Store("板取設定_角丸", "ﾆｯﾌﾟﾙ差込ｼﾛ", 30);
    Store("板取設定_角丸", "4枚取り種類", 3);
    Store("板取設定_角丸", "折線印字設定", 0);
    Reload();
  }
  static void Reload() {
    TenkaiSet_KeijoBetu("LOAD");
    TenkaiSet_ItaToriKakuMaru("LOAD");
  }
  static 展開板取り設定_F_Form& f() { return *展開板取り設定_F; }
};

TEST_F(ItaTori_Form_Test, LoadShowsPatternsSizesBandsAndOptions) {
  f().Show();
  EXPECT_EQ(f().CB_Ita_Tyoku.Text.get(), "1枚取り");
  EXPECT_EQ(f().TB_Tyoku[0].Text.get(), "1200.5");
  EXPECT_EQ(f().L_Tyoku[1].Caption.get(), "1201.5");
  EXPECT_EQ(f().L_KakuMaru[1].Caption.get(), "2001");
  EXPECT_EQ(f().L_KakuMaru[2].Caption.get(), "3601");
  EXPECT_EQ(f().TB_KakuMaru_Size[3].Text.get(), "2.5");  // 本体径補正
  EXPECT_EQ(f().TB_KakuMaru_Size[4].Text.get(), "30");   // ﾆｯﾌﾟﾙ差込ｼﾛ
  EXPECT_TRUE(f().OB_Kakumaru_Link[0].Value);            // 中繋ぎ
  EXPECT_TRUE(f().OB_Kakumaru_App[0].Value);             // 印字する
  // A fixture-pipe pattern above the list is folded into it, in memory too: 5 is 2枚取り.
  EXPECT_EQ(f().CB_Ita_KiguTan.Text.get(), "2枚取り");
  EXPECT_EQ(KeijoBetu_Set.器具短管板取りﾊﾟﾀｰﾝ, 2);
  EXPECT_EQ(f().L_KiguTan[1].Caption.get(), "601");
  EXPECT_EQ(f().TB_Tyoku[0].SelLength.get(), 6);
}

// Every box keeps the whole number below its leading number; the columns the dialog does not edit go
// back as memory holds them at the save, so a connection cut saved meanwhile by the joint dialog stands.
TEST_F(ItaTori_Form_Test, SaveStoresWholeNumbersAndKeepsTheJointDialogsColumns) {
  f().Show();
  struct Case {
    vb::TextBox& box;
    const char* typed;
    const char* table;
    const char* column;
    double stored;
  };
  const Case cases[] = {
      {f().TB_Tyoku[0], "1500.9", "形状別設定", "板取り1最大サイズ", 1500},
      {f().TB_KiguTan, " 8 00mm", "形状別設定", "器具短管板取り1最大サイズ", 800},
      {f().TB_KakuMaru[0], "-0.5", "板取設定_角丸", "1枚取", -1},
      {f().TB_KakuMaru[1], "abc", "板取設定_角丸", "2枚取", 0},
      {f().TB_KakuMaru_Size[0], "7.99", "板取設定_角丸", "繋ぎﾊｾﾞ_S", 7},
      {f().TB_KakuMaru_Size[1], "8", "板取設定_角丸", "繋ぎﾊｾﾞ_W", 8},
      {f().TB_KakuMaru_Size[2], "9", "板取設定_角丸", "円弧ﾊｾﾞ", 9},
      {f().TB_KakuMaru_Size[3], "3.2", "板取設定_角丸", "口径ﾏｲﾅｽ寸法", 3},
      {f().TB_KakuMaru_Size[4], "25", "板取設定_角丸", "ﾆｯﾌﾟﾙ差込ｼﾛ", 25},
      {f().TB_KakuMaru_Size[5], "1e1", "板取設定_角丸", "ﾆｯﾌﾟﾙ重ねｼﾛ", 10},
      {f().TB_KakuMaru_Size[6], "-2", "板取設定_角丸", "ﾆｯﾌﾟﾙ補正", -2},
  };
  for (const Case& c : cases) c.box.Text = c.typed;
  KeijoBetu_Set.直管短管接続サイズ_共板 = 15;
  TenkaiSet_KeijoBetu("SAVE");
  f().OB_Kakumaru_Link[1].UserClick();
  f().OB_Kakumaru_App[1].UserClick();
  f().CB_RePair.UserClick();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    EXPECT_EQ(Stored(c.table, c.column).AsDouble(), c.stored);
  }
  EXPECT_EQ(Stored("板取設定_角丸", "4枚取り種類").AsDouble(), 4);  // 角繋ぎ
  EXPECT_EQ(Stored("板取設定_角丸", "折線印字設定").AsDouble(), 1);  // 印字しない
  EXPECT_EQ(Stored("板取設定_角丸", "4枚取").AsDouble(), 9000);
  EXPECT_EQ(Stored("形状別設定", "直管・短管接続サイズ（共板）").AsInt16(), 15);
  EXPECT_EQ(Stored("形状別設定", "器具短管板取りﾊﾟﾀｰﾝ").AsInt16(), 2);  // the folded pattern
  EXPECT_EQ(f().TB_Tyoku[0].Text.get(), "1500");
  EXPECT_EQ(f().L_Tyoku[1].Caption.get(), "1501");

  // Opened anew over what the file holds, the dialog shows the stored values.
  vb::Unload(f());
  KeijoBetu_Set = {};
  ItaToriKakuMaru_Set = {};
  Reload();
  f().Show();
  EXPECT_EQ(f().TB_KiguTan.Text.get(), "800");
  EXPECT_EQ(f().L_KakuMaru[1].Caption.get(), "0");
  EXPECT_EQ(f().TB_KakuMaru_Size[5].Text.get(), "10");
  EXPECT_TRUE(f().OB_Kakumaru_Link[1].Value);
  EXPECT_TRUE(f().OB_Kakumaru_App[1].Value);
}

// A list writes its pattern into memory when it loses the focus, whatever happens to the dialog after;
// the file gets it with the next save.
TEST_F(ItaTori_Form_Test, ListsWriteThePatternWhenLeft) {
  f().Show();
  f().CB_Ita_Tyoku.UserSelect("コ型");
  f().CB_Ita_KiguTan.UserSelect("1枚取り");
  f().TB_Tyoku[0].UserClick();
  EXPECT_EQ(KeijoBetu_Set.直管短管板取りﾊﾟﾀｰﾝ, 3);
  EXPECT_EQ(KeijoBetu_Set.器具短管板取りﾊﾟﾀｰﾝ, 3);
  f().CB_Exit.UserClick();
  EXPECT_EQ(KeijoBetu_Set.直管短管板取りﾊﾟﾀｰﾝ, 3);
  EXPECT_EQ(Stored("形状別設定", "直管・短管板取りﾊﾟﾀｰﾝ").AsInt16(), 4);
  // Four plates (1) shows no choice; leaving the list without picking keeps it.
  Store("形状別設定", "直管・短管板取りﾊﾟﾀｰﾝ", 1);
  Reload();
  f().Show();
  EXPECT_EQ(f().CB_Ita_Tyoku.ListIndex.get(), -1);
  f().CB_Ita_Tyoku.SetFocus();
  f().CB_RePair.UserClick();
  EXPECT_EQ(Stored("形状別設定", "直管・短管板取りﾊﾟﾀｰﾝ").AsInt16(), 1);
}

// A join or fold-line value without an option shows none chosen and is kept by a save.
TEST_F(ItaTori_Form_Test, ValuesWithoutAnOptionAreKept) {
  Store("板取設定_角丸", "4枚取り種類", 5);
  Store("板取設定_角丸", "折線印字設定", 2.5);  // halves to even: 2, no option
  Store("形状別設定", "直管・短管板取りﾊﾟﾀｰﾝ", 7);
  Reload();
  f().Show();
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(f().OB_Kakumaru_Link[i].Value);
    EXPECT_FALSE(f().OB_Kakumaru_App[i].Value);
  }
  EXPECT_EQ(f().CB_Ita_Tyoku.ListIndex.get(), -1);
  f().CB_RePair.UserClick();
  EXPECT_EQ(Stored("板取設定_角丸", "4枚取り種類").AsDouble(), 5);
  EXPECT_EQ(Stored("板取設定_角丸", "折線印字設定").AsDouble(), 2.5);
  EXPECT_EQ(Stored("形状別設定", "直管・短管板取りﾊﾟﾀｰﾝ").AsInt16(), 7);
}

// One ring through the visible boxes; "*" is never typed; Enter and "*" in a band box refresh the next
// band's lower bound, as does leaving a square-to-round band box.
TEST_F(ItaTori_Form_Test, KeyboardRingAndBandLabels) {
  f().Show();
  f().TB_Tyoku[0].Text = "1500.7";
  f().TB_Tyoku[0].SetFocus();
  f().TB_Tyoku[0].PressKey(vb::vbKeyReturn);
  EXPECT_EQ(f().L_Tyoku[1].Caption.get(), "1501.7");
  EXPECT_TRUE(f().TB_KakuMaru[0].HasFocus());
  f().TB_KakuMaru[0].Text = "2400";
  f().TB_KakuMaru[0].PressKey(vb::vbKeyReturn);
  EXPECT_EQ(f().L_KakuMaru[1].Caption.get(), "2401");
  EXPECT_TRUE(f().TB_KakuMaru[1].HasFocus());
  f().TB_KakuMaru[1].PressKey(vb::vbKeyReturn);
  EXPECT_TRUE(f().TB_KakuMaru_Size[0].HasFocus());
  f().TB_KakuMaru_Size[0].PressKey('*');
  EXPECT_TRUE(f().TB_KakuMaru[1].HasFocus());
  EXPECT_EQ(f().TB_KakuMaru_Size[0].Text.get(), "0");
  f().TB_KakuMaru[1].Text = "5000";
  f().TB_KakuMaru_Size[2].UserClick();  // leaving the box
  EXPECT_EQ(f().L_KakuMaru[2].Caption.get(), "5001");

  f().TB_KiguTan.SetFocus();
  f().TB_KiguTan.Text = "700";
  f().TB_KiguTan.PressKey('*');
  EXPECT_TRUE(f().TB_KakuMaru_Size[6].HasFocus());
  EXPECT_EQ(f().TB_KiguTan.Text.get(), "700");
  EXPECT_EQ(f().L_KiguTan[1].Caption.get(), "701");
  f().TB_KakuMaru_Size[6].PressKey(vb::vbKeyReturn);
  EXPECT_TRUE(f().TB_KiguTan.HasFocus());
  f().TB_KiguTan.PressKey(vb::vbKeyReturn);
  EXPECT_TRUE(f().TB_Tyoku[0].HasFocus());
  EXPECT_EQ(f().TB_Tyoku[0].SelLength.get(), 6);
  f().TB_Tyoku[0].PressKey('*');
  EXPECT_TRUE(f().TB_KiguTan.HasFocus());
  EXPECT_EQ(f().TB_KiguTan.SelLength.get(), 3);
  // Nothing reached the file.
  EXPECT_EQ(Stored("板取設定_角丸", "1枚取").AsDouble(), 2000);
}

TEST_F(ItaTori_Form_Test, EnglishCaptions) {
  f().Show();
  EXPECT_EQ(f().Caption.get(), "形状別板取り設定");
  EXPECT_EQ(f().L_Size[9].Caption.get(), "ＷとＨの長辺サイズ");
  EXPECT_EQ(f().Label2[21].Caption.get(), "本体径補正");
  const double japanese_font = f().Label2[21].FontSize.get();
  vb::Forms::Reset();
  English();
  f().Show();
  EXPECT_EQ(f().Caption.get(), "Cutting depends on shape");
  EXPECT_EQ(f().L_Size[9].Caption.get(), "Size of W and H long side");
  EXPECT_EQ(f().L_Size[1].Caption.get(), "1 plate ");
  EXPECT_EQ(f().Label2[18].Caption.get(), "Joint se am W");
  EXPECT_EQ(f().Label2[21].Caption.get(), "Body\r   adjustment");
  EXPECT_EQ(f().Label2[21].FontSize.get(), 8);
  EXPECT_NE(japanese_font, 8);
  EXPECT_EQ(f().CB_RePair.Caption.get(), "Modification");
  // The lists keep their Japanese items.
  EXPECT_EQ(f().CB_Ita_Tyoku.Text.get(), "1枚取り");
}

}  // namespace
}  // namespace mrx6
