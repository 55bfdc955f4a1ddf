/*
 * Drives the marking dialog as a user would, by clicks, typing and key presses, and checks the
 * controls, the stored row and the settings in memory. Each test starts from the same stored row,
 * loaded into memory before the dialog opens. Between them the tests cover loading, saving with
 * rounding, the frames that appear and vanish, the Enter ring, leaving without saving and the
 * English captions.
 */
#include "mrx6/development/settings/marking_settei_f.h"

#include <gtest/gtest.h>

#include <string>

#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/development/settings/settings_fixture.h"

namespace mrx6 {
namespace {

// Gives each test a known row that differs from column to column, so a value shown in the wrong
// box is noticed.
class Marking_Settei_F_Test : public testing::Tenkai_Settings_Test {
 protected:
  // The row as a shop might keep it: both lines, size on every plate, letters and ribs on the plasma.
  void SetUp() override {
    Tenkai_Settings_Test::SetUp();
    const std::pair<const char*, db::Value> row[] = {
        {"ﾏｰｷﾝｸﾞ横", 1.5},        {"ﾏｰｷﾝｸﾞ縦", 2},           {"ﾏｰｷﾝｸﾞ移動距離", 10},
        {"ﾏｰｷﾝｸﾞ行間", 5},        {"印刷・表示横", 0.8},     {"印刷・表示縦", 1.2},
        {"印刷・表示移動距離", 20}, {"印刷・表示行間", 4},     {"文字列1", true},
        {"文字列2", true},        {"ハゼ面積", 1.0},         {"接続口面積", 0.0},
        {"ﾏｰｷﾝｸﾞ文字（天板）", "T"}, {"ﾏｰｷﾝｸﾞ文字（地板）", "B"}, {"ﾏｰｷﾝｸﾞ文字（ツマ）", "Z"},
        {"ﾏｰｷﾝｸﾞ文字（系統間）", false}, {"ﾏｰｷﾝｸﾞ文字（板間）", true}, {"文字列②　サイズ", 1},
        {"文字列②　自由文字", 0}, {"系統名表示", 1},         {"ﾏｰｷﾝｸﾞ印字設定", 3},
    };
    for (const auto& [column, value] : row) Store("ﾏｰｷﾝｸﾞ設定", column, value);
    // The dialog reads memory and not the table, so the stored row must be loaded before a test
    // shows the form.
    TenkaiSet_Marking("LOAD");
  }
};

TEST_F(Marking_Settei_F_Test, ShowsTheStoredRow) {
  展開マーキング設定_F->Show();
  展開マーキング設定_F_Form& f = *展開マーキング設定_F;
  EXPECT_EQ(f.Caption.get(), "マーキング設定");
  EXPECT_EQ(f.TB_FontSize[0].Text.get(), "1.5");
  EXPECT_EQ(f.TB_FontSize[2].Text.get(), "0.8");
  EXPECT_EQ(f.TB_AppSize[1].Text.get(), "20");
  EXPECT_EQ(f.TB_SpaceSize[0].Text.get(), "5");
  EXPECT_TRUE(f.OB_Marking[0].Value);
  EXPECT_EQ(f.CK_M2App[0].Value.get(), 1);
  EXPECT_EQ(f.CK_M2App[1].Value.get(), 0);
  EXPECT_EQ(f.TB_strMoji[0].Text.get(), "T");
  EXPECT_EQ(f.TB_strMoji[6].Text.get(), "Z");
  EXPECT_TRUE(f.OB_MojiKind[1].Value);  // 系統間 "-": with hyphen
  EXPECT_TRUE(f.OB_MojiKind[2].Value);  // 板間 " ": without
  EXPECT_EQ(f.CK_Marking[0].Value.get(), 1);
  EXPECT_EQ(f.CK_Marking_App[1].Value.get(), 1);
  EXPECT_EQ(f.CK_Marking_App[2].Value.get(), 1);
  EXPECT_TRUE(f.F_2_Inf.Visible);
  EXPECT_EQ(f.CK_Marking[1].Value.get(), 1);
  EXPECT_TRUE(f.F_SizeApp.Visible);
  EXPECT_TRUE(f.OB_Size_App[0].Value);
  EXPECT_EQ(f.CB_RePair.Caption.get(), "修　正");
}

TEST_F(Marking_Settei_F_Test, OnlyTheSystemNameLineSavedAndReloaded) {
  展開マーキング設定_F->Show();
  展開マーキング設定_F_Form& f = *展開マーキング設定_F;
  f.OB_Marking[1].UserClick();
  EXPECT_FALSE(f.F_2_Inf.Visible);
  Type_Into(f.TB_FontSize[0], "1.99");
  // A negative number tells rounding down from cutting off digits: -1.25 must become -1.3, where
  // plain truncation would give -1.2.
  Type_Into(f.TB_SpaceSize[1], "-1.25");
  Type_Into(f.TB_strMoji[1], "ﾁ");
  f.OB_MojiKind[0].UserClick();
  f.CB_RePair.UserClick();

  EXPECT_EQ(Stored("ﾏｰｷﾝｸﾞ設定", "文字列1").AsBool(), false);
  EXPECT_EQ(Stored("ﾏｰｷﾝｸﾞ設定", "文字列2").AsBool(), true);
  EXPECT_EQ(Stored("ﾏｰｷﾝｸﾞ設定", "ﾏｰｷﾝｸﾞ横").AsDouble(), 1.9);
  EXPECT_EQ(Stored("ﾏｰｷﾝｸﾞ設定", "印刷・表示行間").AsDouble(), -1.3);
  EXPECT_EQ(Stored("ﾏｰｷﾝｸﾞ設定", "ﾏｰｷﾝｸﾞ文字（地板）").AsString(), "ﾁ");
  // The column holds true for no hyphen. The fixture stored false, which showed as あり; choosing なし
  // turns it to true.
  EXPECT_EQ(Stored("ﾏｰｷﾝｸﾞ設定", "ﾏｰｷﾝｸﾞ文字（系統間）").AsBool(), true);
  EXPECT_EQ(Stored("ﾏｰｷﾝｸﾞ設定", "ﾏｰｷﾝｸﾞ印字設定").AsInt32(), 3);
  // Shown as stored, the frame of line 1 still hidden.
  EXPECT_EQ(f.TB_FontSize[0].Text.get(), "1.9");
  EXPECT_TRUE(f.OB_Marking[1].Value);
  EXPECT_FALSE(f.F_2_Inf.Visible);
  EXPECT_TRUE(f.Visible);
}

TEST_F(Marking_Settei_F_Test, BottomPlateOnlyNeedsItsFrameShown) {
  struct Case {
    const char* name;
    bool frame_shown;
    int size;
  };
  // The second pass opens on the 2 saved by the first and must still store 1, because the frame is
  // hidden.
  for (const Case& c : {Case{"shown", true, 2}, Case{"hidden", false, 1}}) {
    SCOPED_TRACE(c.name);
    展開マーキング設定_F->Show();
    展開マーキング設定_F_Form& f = *展開マーキング設定_F;
    f.OB_Size_App[1].UserClick();
    // Set directly, leaving the check boxes alone, so that the frame's visibility is the only
    // difference between the two cases.
    f.F_SizeApp.Visible = c.frame_shown;
    f.CB_RePair.UserClick();
    EXPECT_EQ(Stored("ﾏｰｷﾝｸﾞ設定", "文字列②　サイズ").AsInt32(), c.size);
    // Free text is unticked in the fixture row, so it stays 0 whatever the plate choice says.
    EXPECT_EQ(Stored("ﾏｰｷﾝｸﾞ設定", "文字列②　自由文字").AsInt32(), 0);
    f.CB_Exit.UserClick();
    // Clears away the unloaded form before the next pass shows the dialog again.
    vb::Forms::DisposeUnloaded();
  }
}

TEST_F(Marking_Settei_F_Test, LettersOffHidesTheLineChoicesButNotNone) {
  展開マーキング設定_F->Show();
  展開マーキング設定_F_Form& f = *展開マーキング設定_F;
  f.CK_Marking_App[1].UserClick();
  EXPECT_FALSE(f.F_2_Inf.Visible);
  EXPECT_FALSE(f.CK_Marking[0].Visible);
  EXPECT_FALSE(f.OB_Marking[0].Visible);
  EXPECT_FALSE(f.OB_Marking[1].Visible);
  EXPECT_TRUE(f.OB_Marking[2].Visible);
  f.CB_RePair.UserClick();
  // The fixture's 3 was letters 1 plus ribs 2; without letters only the 2 remains.
  EXPECT_EQ(Stored("ﾏｰｷﾝｸﾞ設定", "ﾏｰｷﾝｸﾞ印字設定").AsInt32(), 2);
  // Letters back on with line 1 chosen: its frame returns. Both line-1 boxes unticked: the plate choice
  // goes away; ticking one brings it back on "すべて".
  f.CK_Marking_App[1].UserClick();
  EXPECT_TRUE(f.F_2_Inf.Visible);
  EXPECT_TRUE(f.OB_Marking[0].Visible);
  // Choosing 地板のみ first gives the last check its meaning: すべて can be selected at the end only if
  // showing the frame again resets the choice.
  f.OB_Size_App[1].UserClick();
  f.CK_Marking[1].UserClick();
  EXPECT_FALSE(f.F_SizeApp.Visible);
  f.CK_Marking[2].UserClick();
  EXPECT_TRUE(f.F_SizeApp.Visible);
  EXPECT_TRUE(f.OB_Size_App[0].Value);
}

TEST_F(Marking_Settei_F_Test, EnterWalksTheBoxesAndReturnDropsTheEdits) {
  展開マーキング設定_F->Show();
  展開マーキング設定_F_Form& f = *展開マーキング設定_F;
  // The first box is repeated at the end, so the 15 steps of the loop also check the wrap from the
  // last plate letter.
  vb::TextBox* ring[] = {&f.TB_FontSize[0], &f.TB_FontSize[1], &f.TB_AppSize[0], &f.TB_SpaceSize[0],
                         &f.TB_FontSize[2], &f.TB_FontSize[3], &f.TB_AppSize[1], &f.TB_SpaceSize[1],
                         &f.TB_strMoji[0], &f.TB_strMoji[1], &f.TB_strMoji[2], &f.TB_strMoji[3],
                         &f.TB_strMoji[4], &f.TB_strMoji[5], &f.TB_strMoji[6], &f.TB_FontSize[0]};
  ring[0]->UserClick();
  for (std::size_t k = 0; k + 1 < std::size(ring); ++k) {
    SCOPED_TRACE(k);
    ring[k]->PressKey(vb::vbKeyReturn);
    EXPECT_EQ(f.ActiveControl(), ring[k + 1]);
  }
  f.Move_TextBox_Marking("行間　B", 1);
  EXPECT_EQ(f.ActiveControl(), &f.TB_SpaceSize[1]);

  Type_Into(f.TB_FontSize[1], "9");
  f.CB_Exit.UserClick();
  EXPECT_FALSE(vb::Forms::IsLoaded("展開マーキング設定_F"));
  // Memory is checked as well as the table: the typed 9 must have reached neither.
  EXPECT_EQ(Marking_Settings.ﾏｰｷﾝｸﾞ縦, 2);
  EXPECT_EQ(Stored("ﾏｰｷﾝｸﾞ設定", "ﾏｰｷﾝｸﾞ縦").AsDouble(), 2);
}

TEST_F(Marking_Settei_F_Test, EnglishCaptions) {
  // Must come before Show, because the captions are applied while the form loads.
  English();
  展開マーキング設定_F->Show();
  展開マーキング設定_F_Form& f = *展開マーキング設定_F;
  EXPECT_EQ(f.Caption.get(), "Marking set up");
  EXPECT_EQ(f.CK_Marking[0].Caption.get(), "System\r name");
  EXPECT_EQ(f.Label3[3].Caption.get(), "Plasma print and\r   screen display");
  EXPECT_EQ(f.Label3[3].Height.get(), 450);  // two lines of the screen font
  EXPECT_EQ(f.Label3[10].Width.get(), 735);
  EXPECT_EQ(f.OB_MojiKind[3].Caption.get(), "Yes");
  EXPECT_EQ(f.CB_RePair.Caption.get(), "Modification");
}

}  // namespace
}  // namespace mrx6
