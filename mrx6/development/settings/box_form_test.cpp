/*
 * Checks the box dialog against a test database, from the stored rows through memory to the
 * controls and back. The tests cover the folding of numbers at load, the save into four tables,
 * leaving without a save, the keyboard ring and the captions in both languages. They act through
 * the controls as a user would, then compare the controls, the shared settings and the stored
 * columns.
 */
#include "mrx6/development/settings/box_form.h"

#include <gtest/gtest.h>

#include "mrx6/common/development_state.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/settings/settings_fixture.h"

namespace mrx6 {
namespace {

// Starts each test from known rows that include numbers above their lists, sizes with a fraction
// and a seam of 0, and reads them into the shared settings before a form is shown.
class Box_Form_Test : public testing::Tenkai_Settings_Test {
 protected:
  void SetUp() override {
    Tenkai_Settings_Test::SetUp();
    Lang_Words_Set("日本語");
    // Above the list of five, so it folds to 2. The 5 stored below for the five-face 3枚繋ぎ is above
    // a list of four and folds to 1.
    Store("板取設定_6面ﾎﾞｯｸｽ", "3枚繋ぎ", 7);
    Store("板取設定_6面ﾎﾞｯｸｽ", "4枚繋ぎ", 2);
    Store("板取設定_6面ﾎﾞｯｸｽ", "ﾂﾏ板長さ　3枚取", 2000);
    Store("板取設定_6面ﾎﾞｯｸｽ", "ﾂﾏ板長さ　4枚取", 3000.5);
    // The dialog has no box for this column; its odd value lets the save test see that it is left
    // alone.
    Store("板取設定_6面ﾎﾞｯｸｽ", "ﾂﾏ板長さ　6枚取", 4444.5);
    Store("板取設定_6面ﾎﾞｯｸｽ", "本体ﾊｾﾞ", 4);
    Store("板取設定_6面ﾎﾞｯｸｽ", "繋ぎﾊｾﾞ", 1);
    Store("板取設定_6面ﾎﾞｯｸｽ", "落ち防止カット", -1);
    Store("板取設定_5面ﾎﾞｯｸｽ", "2枚繋ぎ", 6);
    Store("板取設定_5面ﾎﾞｯｸｽ", "3枚繋ぎ", 5);
    Store("板取設定_5面ﾎﾞｯｸｽ", "ﾂﾏ板長さ　2枚取", 1800);
    Store("板取設定_5面ﾎﾞｯｸｽ", "ﾂﾏ板長さ　5枚取", 5555.5);
    Store("板取設定_5面ﾎﾞｯｸｽ", "本体ﾊｾﾞ", 0);
    // Each row gets values of its own, so that using the wrong row shows up: row 2 has 20 and 2.5,
    // row 1 has 10 and 1.5.
    Tenkai_Con.Execute("UPDATE [ﾊｾﾞｶｯﾄ設定] SET [落ち防止カット ha1] = rowid * 10, [ﾊｾﾞ抜きｶｯﾄ ha2] = rowid + 0.5");
    Reload();
  }
  // Reads the tables into the shared settings, which the form's own load leaves to its caller.
  static void Reload() {
    TenkaiSet_ItaTori6Men("LOAD");
    TenkaiSet_ItaTori5Men("LOAD");
    TenkaiSet_HazeCut("LOAD");
    TenkaiSet_HenkeiBox("LOAD");
  }
  static 展開ボックス板取り設定_F_Form& f() { return *展開ボックス板取り設定_F; }
};

// A stored number above its list is folded back into it, in memory too; a list of six and one of four
// fold by their own sizes. Sizes, band bounds, check boxes and the W-side cut sizes show as stored.
TEST_F(Box_Form_Test, LoadFoldsPatternsAndShowsTheSettings) {
  f().Show();
  EXPECT_EQ(f().CB_6Box_Ita[0].Text.get(), "B");  // 7 mod 5
  // The fold is written to memory as well, not just shown in the list.
  EXPECT_EQ(ItaTori6Men_Set.繋ぎ_3枚, 2);
  EXPECT_EQ(f().CB_6Box_Ita[1].Text.get(), "D");
  EXPECT_EQ(f().CB_6Box_Haze[0].Text.get(), "三井");
  EXPECT_EQ(f().CB_6Box_Haze[1].Text.get(), "ｽﾎﾟｯﾄ溶接");
  EXPECT_EQ(f().CB_5Box_Ita[0].Text.get(), "F");
  EXPECT_EQ(f().CB_5Box_Ita[1].Text.get(), "C");  // 5 mod 4
  EXPECT_EQ(ItaTori5Men_Set.繋ぎ_3枚, 1);
  EXPECT_EQ(f().CB_5Box_Haze[0].ListIndex.get(), -1);  // 0: none
  EXPECT_EQ(f().CB_6Box_Ita[0].ListCount(), 5);
  EXPECT_EQ(f().CB_5Box_Ita[1].ListCount(), 4);
  EXPECT_EQ(f().CB_5Box_Haze[0].ListCount(), 4);
  EXPECT_EQ(f().CB_5Box_Haze[1].ListCount(), 3);
  EXPECT_EQ(f().TB_6Box_TumaSize[1].Text.get(), "3000.5");
  EXPECT_EQ(f().L_Box_Size[0].Caption.get(), "0");
  EXPECT_EQ(f().L_Box_Size[1].Caption.get(), "2001");
  // Loading does not round: the bound 3000.5 keeps its fraction, and so does the label one above
  // it.
  EXPECT_EQ(f().L_Box_Size[2].Caption.get(), "3001.5");
  EXPECT_EQ(f().L_5Box_Size[1].Caption.get(), "1801");
  EXPECT_EQ(f().CK_Rakka.Value.get(), vb::vbChecked);
  EXPECT_EQ(f().CK_Rakka_5.Value.get(), vb::vbUnchecked);
  EXPECT_EQ(f().CK_Rakka_HBox.Value.get(), vb::vbUnchecked);
  EXPECT_EQ(f().TB_TenkaiTB[0].Text.get(), "20");  // row 2, not row 1's 10
  EXPECT_EQ(f().TB_TenkaiTB[4].Text.get(), "2.5");
  // The first size box opens with all four characters of "2000" selected.
  EXPECT_EQ(f().TB_6Box_TumaSize[0].SelLength.get(), 4);
}

// 修　正 writes the two box tables, the W-side row of the seam cuts and the variant-box flag, in whole
// numbers; the columns the dialog does not edit and the other seam-cut rows stay as they were.
TEST_F(Box_Form_Test, SaveWritesTheFourTables) {
  f().Show();
  f().CB_6Box_Ita[0].UserSelect("E");
  f().CB_6Box_Haze[0].UserSelect("BP");
  f().CB_5Box_Ita[1].UserSelect("F");
  f().CB_5Box_Haze[0].UserSelect("溶接");
  f().CB_5Box_Haze[1].UserSelect("三井");
  // The six-face flag is stored as -1, so this click clears it; the two boxes clicked next start
  // unchecked and become set.
  f().CK_Rakka.UserClick();
  f().CK_Rakka_5.UserClick();
  f().CK_Rakka_HBox.UserClick();
  struct Case {
    vb::TextBox& box;
    const char* typed;
    const char* table;
    const char* column;
    int row;
    double stored;
  };
  // Each typed text stands beside the number it must be stored as. Fractions go down, not towards
  // zero, so -0.5 becomes -1; text that is no number gives 0, and blanks within a number are
  // skipped.
  const Case cases[] = {
      {f().TB_6Box_TumaSize[0], "1500.7", "板取設定_6面ﾎﾞｯｸｽ", "ﾂﾏ板長さ　3枚取", 1, 1500},
      {f().TB_6Box_TumaSize[1], "-0.5", "板取設定_6面ﾎﾞｯｸｽ", "ﾂﾏ板長さ　4枚取", 1, -1},
      {f().TB_5Box_TumaSize[0], "x", "板取設定_5面ﾎﾞｯｸｽ", "ﾂﾏ板長さ　2枚取", 1, 0},
      {f().TB_5Box_TumaSize[1], " 2 500", "板取設定_5面ﾎﾞｯｸｽ", "ﾂﾏ板長さ　3枚取", 1, 2500},
      {f().TB_TenkaiTB[0], "15.9", "ﾊｾﾞｶｯﾄ設定", "落ち防止カット ha1", 2, 15},
      {f().TB_TenkaiTB[1], "16", "ﾊｾﾞｶｯﾄ設定", "落ち防止カット ha2", 2, 16},
      {f().TB_TenkaiTB[2], "17", "ﾊｾﾞｶｯﾄ設定", "落ち防止カット ha3", 2, 17},
      {f().TB_TenkaiTB[3], "18", "ﾊｾﾞｶｯﾄ設定", "ﾊｾﾞ抜きｶｯﾄ ha1", 2, 18},
      {f().TB_TenkaiTB[4], "19.5", "ﾊｾﾞｶｯﾄ設定", "ﾊｾﾞ抜きｶｯﾄ ha2", 2, 19},
  };
  // All texts are typed before the one click, because the load that follows the save rewrites
  // these boxes.
  for (const Case& c : cases) c.box.Text = c.typed;
  f().CB_RePair.UserClick();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    EXPECT_EQ(Stored(c.table, c.column, c.row).AsDouble(), c.stored);
  }
  EXPECT_EQ(Stored("板取設定_6面ﾎﾞｯｸｽ", "3枚繋ぎ").AsInt16(), 5);
  // This list was not touched, so its code goes back as it was loaded.
  EXPECT_EQ(Stored("板取設定_6面ﾎﾞｯｸｽ", "4枚繋ぎ").AsInt16(), 2);
  EXPECT_EQ(Stored("板取設定_6面ﾎﾞｯｸｽ", "本体ﾊｾﾞ").AsInt16(), 1);
  EXPECT_EQ(Stored("板取設定_6面ﾎﾞｯｸｽ", "落ち防止カット").AsInt16(), 0);
  EXPECT_EQ(Stored("板取設定_6面ﾎﾞｯｸｽ", "ﾂﾏ板長さ　6枚取").AsDouble(), 4444.5);
  // F is the fourth item here, as this list starts at C.
  EXPECT_EQ(Stored("板取設定_5面ﾎﾞｯｸｽ", "3枚繋ぎ").AsInt16(), 4);
  EXPECT_EQ(Stored("板取設定_5面ﾎﾞｯｸｽ", "本体ﾊｾﾞ").AsInt16(), 3);
  EXPECT_EQ(Stored("板取設定_5面ﾎﾞｯｸｽ", "繋ぎﾊｾﾞ").AsInt16(), 3);
  EXPECT_EQ(Stored("板取設定_5面ﾎﾞｯｸｽ", "落ち防止カット").AsInt16(), -1);
  EXPECT_EQ(Stored("板取設定_5面ﾎﾞｯｸｽ", "ﾂﾏ板長さ　5枚取").AsDouble(), 5555.5);
  EXPECT_EQ(Stored("設定_変形ボックス", "落ち防止カット").AsInt16(), -1);
  // Row 1 keeps its values and the table its three rows: the save changes the W-side row in place.
  EXPECT_EQ(Stored("ﾊｾﾞｶｯﾄ設定", "落ち防止カット ha1", 1).AsDouble(), 10);
  EXPECT_EQ(Stored("ﾊｾﾞｶｯﾄ設定", "ﾊｾﾞ抜きｶｯﾄ ha2", 1).AsDouble(), 1.5);
  EXPECT_EQ(Tenkai_Con.Scalar("SELECT COUNT(*) FROM [ﾊｾﾞｶｯﾄ設定]").AsInt32(), 3);
  EXPECT_EQ(ItaTori6Men_Haze, 1);
  // Follows the stored 1500, not the typed 1500.7.
  EXPECT_EQ(f().L_Box_Size[1].Caption.get(), "1501");

  // Opened anew over what the file holds.
  vb::Unload(f());
  // Blanks these settings, so that the sizes and choices checked below must come from the tables.
  ItaTori6Men_Set = {};
  ItaTori5Men_Set = {};
  HazeCut_Table = {};
  Reload();
  f().Show();
  EXPECT_EQ(f().TB_6Box_TumaSize[0].Text.get(), "1500");
  EXPECT_EQ(f().CB_6Box_Ita[0].Text.get(), "E");
  EXPECT_EQ(f().CB_5Box_Haze[1].Text.get(), "三井");
  EXPECT_EQ(f().CK_Rakka_HBox.Value.get(), vb::vbChecked);
  EXPECT_EQ(f().TB_TenkaiTB[4].Text.get(), "19");
}

// "戻　る" drops the edits.
TEST_F(Box_Form_Test, ReturnKeepsTheSettings) {
  f().Show();
  f().TB_6Box_TumaSize[0].Text = "999";
  f().CB_6Box_Ita[1].UserSelect("E");
  f().CB_Exit.UserClick();
  // Memory is checked as well as the table, because a later save would store whatever had been
  // left in memory.
  EXPECT_EQ(ItaTori6Men_Set.ﾂﾏ板長さ_3枚取, 2000);
  EXPECT_EQ(ItaTori6Men_Set.繋ぎ_4枚, 2);
  EXPECT_EQ(Stored("板取設定_6面ﾎﾞｯｸｽ", "ﾂﾏ板長さ　3枚取").AsDouble(), 2000);
}

// One ring: both 6面 bounds, both 5面 bounds, the five cut sizes. Enter or "*" in a bound box shows the
// next band's lower bound from the typed text; the "*" only moves, the size it was pressed in stays.
TEST_F(Box_Form_Test, KeyboardRingAndBandLabels) {
  f().Show();
  f().TB_6Box_TumaSize[0].SetFocus();
  f().TB_6Box_TumaSize[0].Text = "1500.7";
  f().TB_6Box_TumaSize[0].PressKey(vb::vbKeyReturn);
  // The label takes the text as typed, fraction included, since nothing has been saved yet.
  EXPECT_EQ(f().L_Box_Size[1].Caption.get(), "1501.7");
  EXPECT_TRUE(f().TB_6Box_TumaSize[1].HasFocus());
  f().TB_6Box_TumaSize[1].PressKey(vb::vbKeyReturn);
  EXPECT_TRUE(f().TB_5Box_TumaSize[0].HasFocus());
  f().TB_5Box_TumaSize[0].Text = "1900";
  // Position 2 goes back to 1, which crosses from the 5面 boxes to the second 6面 box.
  f().TB_5Box_TumaSize[0].PressKey('*');
  EXPECT_EQ(f().L_5Box_Size[1].Caption.get(), "1901");
  EXPECT_TRUE(f().TB_6Box_TumaSize[1].HasFocus());
  EXPECT_EQ(f().TB_6Box_TumaSize[1].SelLength.get(), 6);
  // Neither the box that was left nor the one entered has taken in the "*".
  EXPECT_EQ(f().TB_5Box_TumaSize[0].Text.get(), "1900");
  EXPECT_EQ(f().TB_6Box_TumaSize[1].Text.get(), "3000.5");
  f().TB_5Box_TumaSize[1].SetFocus();
  // Position 3 leads on to 4, the first of the cut sizes.
  f().TB_5Box_TumaSize[1].PressKey(vb::vbKeyReturn);
  EXPECT_TRUE(f().TB_TenkaiTB[0].HasFocus());
  f().TB_TenkaiTB[4].SetFocus();
  // Enter in the last box wraps round to the first, and "*" in the first wraps back to the last.
  f().TB_TenkaiTB[4].PressKey(vb::vbKeyReturn);
  EXPECT_TRUE(f().TB_6Box_TumaSize[0].HasFocus());
  EXPECT_EQ(f().TB_6Box_TumaSize[0].SelLength.get(), 6);
  f().TB_6Box_TumaSize[0].PressKey('*');
  EXPECT_TRUE(f().TB_TenkaiTB[4].HasFocus());
  // The first box still shows 1500.7, but moving along the ring stores nothing.
  EXPECT_EQ(Stored("板取設定_6面ﾎﾞｯｸｽ", "ﾂﾏ板長さ　3枚取").AsDouble(), 2000);
}

TEST_F(Box_Form_Test, EnglishCaptions) {
  f().Show();
  EXPECT_EQ(f().Caption.get(), "ボックス板取り設定");
  EXPECT_EQ(f().Label1[2].Caption.get(), "ツマ板ハゼ抜き部のカット設定");
  // The Japanese captions come from the constructor and the English ones are put over them at
  // load, so a new form is needed after the language changes.
  vb::Forms::Reset();
  English();
  f().Show();
  EXPECT_EQ(f().Caption.get(), "Cutting plate for Box");
  EXPECT_EQ(f().L_Box_Size[5].Caption.get(), "Circumference size ( ( W + L ) × 2 ) ");
  EXPECT_EQ(f().Label1[2].Caption.get(), "Cutting set up for W\r     no seam area");
  // The English table also changes properties other than captions, here the smaller font of the
  // long note.
  EXPECT_EQ(f().Label2[16].FontSize.get(), 8);
  EXPECT_EQ(f().CK_Rakka_HBox.Caption.get(), "Fall prevention seam");
  EXPECT_EQ(f().CB_RePair.FontSize.get(), 9);
}

}  // namespace
}  // namespace mrx6
