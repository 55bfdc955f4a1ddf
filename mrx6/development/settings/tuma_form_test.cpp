#include "mrx6/development/settings/tuma_form.h"

#include <gtest/gtest.h>

#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/settings/settings_fixture.h"

namespace mrx6 {
namespace {

class Tuma_Form_Test : public testing::Tenkai_Settings_Test {
 protected:
  void SetUp() override {
    Tenkai_Settings_Test::SetUp();
    Store("ﾂﾏ板設定", "ﾂﾏ板長さ　1枚取", 1500.5);
    Store("ﾂﾏ板設定", "天地板分割長さ", 800.7);
    Store("ﾂﾏ板設定", "ﾊｾﾞ抜きミミ高さHB", 4.5);
    Store("ﾂﾏ板設定", "ハゼ抜きパターン", 2);
    Store("ﾂﾏ板設定", "Boxハゼ抜きパターン", 3);
    Store("ﾂﾏ板設定", "5面Boxﾊｾﾞ抜きミミ", 1);
    Store("ﾂﾏ板_ﾊｺﾞｲﾀ設定", "ﾂﾏ板長さ　2枚取", 2400);
    Store("ﾂﾏ板_ﾊｺﾞｲﾀ設定", "2枚取 繋ぎ種類", 2);
    TenkaiSet_Tuma("LOAD");
    TenkaiSet_TumaHago("LOAD");
    f().Show();
  }
  static 展開ツマ板設定_F_Form& f() { return *展開ツマ板設定_F; }
};

TEST_F(Tuma_Form_Test, LoadShowsTheSettingsAndTheRangeLabels) {
  EXPECT_EQ(f().TB_TumaLong[0].Text.get(), "1500.5");
  EXPECT_EQ(f().L_TumaBun[0].Caption.get(), "1501.5");
  EXPECT_EQ(f().TB_TumaLong[2].Text.get(), "2400");
  EXPECT_EQ(f().L_TumaBun[2].Caption.get(), "2401");
  EXPECT_EQ(f().TB_TumaLong[3].Text.get(), "800.7");
  EXPECT_TRUE(f().OB_Tuma_2[2].Value);  // ｾﾝﾀｰ
  EXPECT_TRUE(f().OB_HazeNUki[1].Value);  // Ｂﾊﾟﾀｰﾝ
  EXPECT_TRUE(f().OB_NUkiMimi_5Box[1].Value);
  // Box 0's text is selected.
  EXPECT_EQ(f().TB_TumaLong[0].SelLength.get(), 6);
}

// Every box stores the whole number below its leading number; the columns the dialog does not edit and
// the hidden 45° pattern are written back as loaded.
TEST_F(Tuma_Form_Test, SaveStoresWholeNumbersAndKeepsWhatItDoesNotEdit) {
  struct Case {
    int box;
    const char* typed;
    const char* table;
    const char* column;
    double stored;
  };
  const Case cases[] = {
      {0, "1200.7", "ﾂﾏ板設定", "ﾂﾏ板長さ　1枚取", 1200},
      {1, "abc", "ﾂﾏ板_ﾊｺﾞｲﾀ設定", "ﾂﾏ板長さ　1枚取", 0},
      {2, "-0.5", "ﾂﾏ板_ﾊｺﾞｲﾀ設定", "ﾂﾏ板長さ　2枚取", -1},
      {5, " 1 2.9mm", "ﾂﾏ板設定", "一般繋ぎﾊｾﾞ_ｺｰﾅｰ_S", 12},
      {8, "7", "ﾂﾏ板設定", "一般繋ぎﾊｾﾞ_ｾﾝﾀｰ_W", 7},
      {12, "9.99", "ﾂﾏ板設定", "Box繋ぎﾊｾﾞ_ｾﾝﾀｰ_W", 9},
      {15, "5", "ﾂﾏ板設定", "5面Box繋ぎﾊｾﾞ_ｾﾝﾀｰ_S", 5},
      {19, "3", "ﾂﾏ板設定", "ハゼ抜き長さ(重ね回避)", 3},
      {21, "8", "ﾂﾏ板設定", "ﾊｾﾞ抜きミミ高さ_W", 8},
      {22, "11", "ﾂﾏ板設定", "ﾊｾﾞ抜きミミ高さHB_W", 11},
  };
  for (const Case& c : cases) f().TB_TumaLong[c.box].Text = c.typed;
  f().OB_Tuma_2[1].UserClick();
  f().OB_HazeNUki[3].UserClick();
  f().OB_NUkiMimi_Box[1].UserClick();
  f().CB_RePair.UserClick();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    EXPECT_EQ(Stored(c.table, c.column).AsDouble(), c.stored);
  }
  EXPECT_EQ(Stored("ﾂﾏ板_ﾊｺﾞｲﾀ設定", "2枚取 繋ぎ種類").AsInt16(), 1);
  EXPECT_EQ(Stored("ﾂﾏ板設定", "ハゼ抜きパターン").AsInt16(), 4);
  EXPECT_EQ(Stored("ﾂﾏ板設定", "Boxﾊｾﾞ抜きミミ").AsInt16(), 1);
  EXPECT_EQ(Stored("ﾂﾏ板設定", "Boxハゼ抜きパターン").AsInt16(), 3);  // no visible option: kept
  EXPECT_EQ(Stored("ﾂﾏ板設定", "ﾊｾﾞ抜きミミ高さHB").AsDouble(), 4.5);  // not edited
  EXPECT_EQ(Stored("ﾂﾏ板設定", "天地板分割長さ").AsDouble(), 800);   // hidden, still whole
  // The dialog shows what was stored.
  EXPECT_EQ(f().TB_TumaLong[0].Text.get(), "1200");
  EXPECT_EQ(f().L_TumaBun[0].Caption.get(), "1201");
  EXPECT_EQ(f().TB_TumaLong[1].Text.get(), "0");
  EXPECT_EQ(Tuma_Set.ﾂﾏ板長さ_1枚取, 1200);
}

TEST_F(Tuma_Form_Test, ReturnDropsEdits) {
  f().TB_TumaLong[0].Text = "99";
  f().OB_Tuma_2[1].UserClick();
  f().CB_Exit.UserClick();
  EXPECT_EQ(Tuma_Set.ﾂﾏ板長さ_1枚取, 1500.5);
  EXPECT_EQ(TumaHago_Set.繋ぎ種類_2枚取, 2);
  EXPECT_EQ(Stored("ﾂﾏ板設定", "ﾂﾏ板長さ　1枚取").AsDouble(), 1500.5);
}

TEST_F(Tuma_Form_Test, EnterAndStarWalkTheVisibleBoxes) {
  std::vector<int> visited;
  f().TB_TumaLong[0].SetFocus();
  for (int n = 0; n < 21; ++n) {
    for (int16_t i : f().TB_TumaLong.Indexes())
      if (f().TB_TumaLong[i].HasFocus()) {
        f().TB_TumaLong[i].PressKey(vb::vbKeyReturn);
        break;
      }
    for (int16_t i : f().TB_TumaLong.Indexes())
      if (f().TB_TumaLong[i].HasFocus()) visited.push_back(i);
  }
  const std::vector<int> ring = {1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 0};
  EXPECT_EQ(visited, ring);
  f().TB_TumaLong[0].PressKey('*');
  EXPECT_TRUE(f().TB_TumaLong[22].HasFocus());
  EXPECT_EQ(f().TB_TumaLong[0].Text.get(), "1500.5");  // the "*" is not typed
  f().TB_TumaLong[5].SetFocus();
  f().TB_TumaLong[5].PressKey('*');
  EXPECT_TRUE(f().TB_TumaLong[2].HasFocus());
}

TEST_F(Tuma_Form_Test, LeavingARangeBoxRefreshesTheNextRangesLowerBound) {
  f().TB_TumaLong[1].SetFocus();
  f().TB_TumaLong[1].Text = "600.5";
  f().TB_TumaLong[5].SetFocus();
  EXPECT_EQ(f().L_TumaBun[1].Caption.get(), "601.5");
}

TEST_F(Tuma_Form_Test, EnglishCaptions) {
  vb::Forms::Reset();
  English();
  f().Show();
  EXPECT_EQ(f().Caption.get(), "W seam set up");
  EXPECT_EQ(f().Frame7.Caption.get(), f().Frame8.Caption.get());
  EXPECT_EQ(f().Label1[26].Caption.get(), "No seam");
  EXPECT_EQ(f().OB_Tuma_2[2].Top.get(), 960);
  EXPECT_TRUE(f().L_Eng[0].Visible);
  EXPECT_EQ(f().CB_RePair.Caption.get(), "Modification");
}

TEST_F(Tuma_Form_Test, JapaneseKeepsTheDesign) {
  EXPECT_EQ(f().Caption.get(), "ツマ板設定");
  EXPECT_FALSE(f().L_Eng[0].Visible);
  EXPECT_EQ(f().CB_Exit.Caption.get(), "戻　る");
}

}  // namespace
}  // namespace mrx6
