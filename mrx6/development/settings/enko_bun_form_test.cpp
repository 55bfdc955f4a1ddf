/*
 * Tests the arc division dialog from the stored table through EnkoBun_Tbl to the boxes and back.
 * The fixture seeds counts that differ from band to band and loads them before a test shows the
 * form. The tests cover loading, a save that succeeds, saves that are refused, the key ring and
 * the captions in both languages.
 */
#include "mrx6/development/settings/enko_bun_form.h"

#include <gtest/gtest.h>

#include "mrx6/common/ui_language.h"
#include "mrx6/development/settings/settings_fixture.h"
#include "mrx6/development/settings/other_settings.h"
#include "platform/dialogs/msgbox.h"

namespace mrx6 {
namespace {

class EnkoBunFormTest : public testing::Tenkai_Settings_Test {
 protected:
  // The base set-up runs first, as the counts are stored into tables it has to provide. Band k
  // gets 4k and 8k, so a box filled from the wrong band shows a wrong number; band 10 has 40 and
  // 80. The final load brings them into EnkoBun_Tbl, which the form reads.
  void SetUp() override {
    testing::Tenkai_Settings_Test::SetUp();
    for (int k = 1; k <= 10; ++k) {
      Store("設定_円弧分割数", "分割数", 4 * k, k);
      Store("設定_円弧分割数", "丸ダクト分割数", 8 * k, k);
    }
    TenkaiSet_EnkoBun("LOAD");
  }
};

TEST_F(EnkoBunFormTest, LoadShowsTheBandsAndCounts) {
  auto& f = *展開円弧分割設定_F;
  f.Show();
  EXPECT_EQ(f.Caption.get(), "円周分割設定");
  EXPECT_EQ(f.L_MaxSize[0].Caption.get(), "～15");
  EXPECT_EQ(f.L_MaxSize[8].Caption.get(), "～1500");
  EXPECT_EQ(f.L_MaxSize[9].Caption.get(), "1501～");  // the ninth bound + 1, open above
  EXPECT_EQ(f.TB_TenkaiTB[0].Text.get(), "4");
  EXPECT_EQ(f.TB_TenkaiTB[9].Text.get(), "40");
  // Box 10 is the round count of band 1, 8 * 1; box 19 is that of band 10, 8 * 10.
  EXPECT_EQ(f.TB_TenkaiTB[10].Text.get(), "8");
  EXPECT_EQ(f.TB_TenkaiTB[19].Text.get(), "80");
  // The one character of "4" is selected, so typing replaces it.
  EXPECT_EQ(f.TB_TenkaiTB[0].SelLength.get(), 1);
  EXPECT_EQ(f.Label1[33].Caption.get(), "分割");
}

// Whole numbers are cut to the one below; the stored counts come back in the boxes.
TEST_F(EnkoBunFormTest, RepairStoresWholeCountsAndShowsThem) {
  auto& f = *展開円弧分割設定_F;
  f.Show();
  // Three forms that are accepted: a fraction, which is cut off, blanks around the number, and an
  // exponent.
  f.TB_TenkaiTB[0].Text = "12.9";
  f.TB_TenkaiTB[9].Text = " 36 ";
  f.TB_TenkaiTB[15].Text = "1e2";
  f.CB_RePair.UserClick();
  EXPECT_EQ(Stored("設定_円弧分割数", "分割数").AsInt16(), 12);
  EXPECT_EQ(Stored("設定_円弧分割数", "分割数", 10).AsInt16(), 36);
  // Box 15 belongs to band 6, since its index is k + 9.
  EXPECT_EQ(Stored("設定_円弧分割数", "丸ダクト分割数", 6).AsDouble(), 100);
  EXPECT_EQ(Stored("設定_円弧分割数", "最大サイズ", 4).AsDouble(), 300);  // shown, never edited
  EXPECT_EQ(f.TB_TenkaiTB[0].Text.get(), "12");
  EXPECT_EQ(f.TB_TenkaiTB[15].Text.get(), "100");
  EXPECT_EQ(EnkoBun_Tbl[1].分割数, 12);
}

// A box without one complete whole number of at least 1 refuses the whole store: message 85 with the
// range, the box focused, not one row written, the typed texts kept.
TEST_F(EnkoBunFormTest, RefusedBoxStoresNothing) {
  struct Case {
    int16_t box;
    const char* text;
  };
  // Covers empty text, text without a number, a number with text after it, values below 1, one
  // above the int16_t range and a comma. 0.5 is refused too, as no whole part of at least 1
  // remains.
  for (const Case& c : {Case{0, ""}, Case{3, "abc"}, Case{5, "12abc"}, Case{7, "0"}, Case{9, "-3"},
                        Case{12, "0.5"}, Case{19, "40000"}, Case{14, "1,5"}}) {
    SCOPED_TRACE(c.text);
    auto& f = *展開円弧分割設定_F;
    f.Show();
    // The good box is checked first and passes, which proves that passing the check alone stores
    // nothing.
    f.TB_TenkaiTB[1].Text = "99";  // a good box before the bad one
    f.TB_TenkaiTB[c.box].Text = c.text;
    // The answer is set up before the click, because the message appears while the click is being
    // handled.
    dialogs.Answer(vb::vbOK, "入力サイズを 1 ～ 32767 にして下さい。", "入力エラー");
    f.CB_RePair.UserClick();
    EXPECT_TRUE(f.TB_TenkaiTB[c.box].HasFocus());
    EXPECT_EQ(f.TB_TenkaiTB[c.box].Text.get(), c.text);
    EXPECT_EQ(f.TB_TenkaiTB[1].Text.get(), "99");
    // Band 2 still has its seeded 4 * 2 in the store, and the next line expects the same in
    // memory.
    EXPECT_EQ(Stored("設定_円弧分割数", "分割数", 2).AsInt16(), 8);
    EXPECT_EQ(EnkoBun_Tbl[2].分割数, 8);
    // Closing drops the typed text, so the next case starts from boxes loaded afresh.
    f.CB_Exit.UserClick();
  }
}

// Enter goes forward and wraps from box 19 to box 0, and the star goes back the same way. The box
// reached is selected whole, two characters for "80". The star itself must not land in box 0,
// which keeps its "4".
TEST_F(EnkoBunFormTest, EnterAndStarRing) {
  auto& f = *展開円弧分割設定_F;
  f.Show();
  f.TB_TenkaiTB[19].SetFocus();
  f.TB_TenkaiTB[19].PressKey(vb::vbKeyReturn);
  EXPECT_TRUE(f.TB_TenkaiTB[0].HasFocus());
  f.TB_TenkaiTB[0].PressKey('*');
  EXPECT_TRUE(f.TB_TenkaiTB[19].HasFocus());
  EXPECT_EQ(f.TB_TenkaiTB[19].SelLength.get(), 2);
  EXPECT_EQ(f.TB_TenkaiTB[0].Text.get(), "4");
}

TEST_F(EnkoBunFormTest, EnglishCaptions) {
  // Set before Show, because the captions are applied while the form loads.
  UI_Language = "英語";
  auto& f = *展開円弧分割設定_F;
  f.Show();
  EXPECT_EQ(f.Caption.get(), "Set up");
  EXPECT_EQ(f.Label1[2].Caption.get(), "Only integers are reflected");
  EXPECT_EQ(f.L_Size[6].Caption.get(), "Number of divisions according\r   to circumference size");
  EXPECT_EQ(f.L_Size[6].Top.get(), 360);
  EXPECT_EQ(f.L_Size[6].Height.get(), 375);
  EXPECT_EQ(f.Label1[32].Caption.get(), "R Divisions");
  EXPECT_EQ(f.Label1[8].Caption.get(), "SP Divisions");
  EXPECT_EQ(f.Label1[33].Caption.get(), "Divisions");
  EXPECT_EQ(f.CB_RePair.Caption.get(), "Modification");
  EXPECT_EQ(f.CB_RePair.FontSize.get(), 9);
  EXPECT_EQ(f.CB_Exit.Caption.get(), "Return");
  // The values are loaded after the captions, into the same boxes.
  EXPECT_EQ(f.TB_TenkaiTB[0].Text.get(), "4");
}

TEST_F(EnkoBunFormTest, JapaneseKeepsTheDesignCaptions) {
  UI_Language = "日本語";
  auto& f = *展開円弧分割設定_F;
  f.Show();
  EXPECT_EQ(f.Caption.get(), "円周分割設定");
  EXPECT_EQ(f.Label1[32].Caption.get(), "R分割数");
  // The constructor's position; the English table would move the title down to 360.
  EXPECT_EQ(f.L_Size[6].Top.get(), 240);
  EXPECT_EQ(f.CB_RePair.Caption.get(), "修　正");
}

}  // namespace
}  // namespace mrx6
