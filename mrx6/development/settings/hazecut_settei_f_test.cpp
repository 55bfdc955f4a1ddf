/*
 * Drives the seam-cut dialog by simulated typing, clicks and keys, then compares the boxes, the
 * settings in memory and the database rows. The fixture writes known values straight into the
 * table, and Open loads them and shows the form. Anything a test wants to be different at opening,
 * such as a stored flag or the UI language, therefore has to be set before Open.
 */
#include "mrx6/development/settings/hazecut_settei_f.h"

#include "mrx6/development/settings/seam_dialogs_fixture.h"

namespace mrx6 {
namespace {

// The table's name is spelled in half-width kana, unlike the form's caption.
constexpr const char* Cut = "ﾊｾﾞｶｯﾄ設定";

class HazeCut_Dialog_Test : public testing::Seam_Dialog_Test {
 protected:
  void SetUp() override {
    Seam_Dialog_Test::SetUp();
    // Values the dialog does not edit, set by the shop or the box dialog.
    Exec("UPDATE [ﾊｾﾞｶｯﾄ設定] SET [短管かぶせシロ] = 25, [KNカット上限サイズ] = 300, [勾配斜めカット] = -1, "
         "[勾配斜めカット　控え角度] = 30, [落ち防止カット ha2] = 4, [勾配カット ha1] = 3, [Vノッチ ha1] = 7");
    // Writes 1 to row 3 of this column. That row holds the zero-seam flag, while row 1 of the same
    // column holds the size of box 11.
    Store(Cut, "折線Ｖノッチ ha1", 1, 3);
  }
  // Kept apart from SetUp so that a test can still change the stored values or the language first.
  void Open() {
    Load_All();
    展開ハゼカット設定_F->Show();
  }
  static 展開ハゼカット設定_F_Form& f() { return *展開ハゼカット設定_F; }
};

TEST_F(HazeCut_Dialog_Test, OpensWithTheSeamCutsAndTheZeroSeamChoice) {
  Open();
  EXPECT_EQ(f().Caption, "ハゼカット設定");
  EXPECT_EQ(f().TB_TenkaiTB[0].Text, "7");
  // Box 9 is the W side's slope cut; the UPDATE has no WHERE, so that row holds 3 as well.
  EXPECT_EQ(f().TB_TenkaiTB[9].Text, "3");
  EXPECT_TRUE(f().OB_HazeCut_0[1].Value);  // "カットしない"
  EXPECT_FALSE(f().OB_HazeCut_0[0].Value);
  EXPECT_FALSE(f().TB_TenkaiTB[6].Visible);
  EXPECT_TRUE(Selected_Whole(f().TB_TenkaiTB[0]));
}

TEST_F(HazeCut_Dialog_Test, SavingStoresWholeNumbersAndTheSharedAndMinimumSizes) {
  Open();
  Type_Into(f().TB_TenkaiTB[0], "2.7");
  // Tells rounding down from cutting off the fraction: the result is -1, not 0.
  Type_Into(f().TB_TenkaiTB[3], "-0.5");
  Type_Into(f().TB_TenkaiTB[4], "5");
  Type_Into(f().TB_TenkaiTB[5], "6.9");
  Type_Into(f().TB_TenkaiTB[8], "-3");
  // Empty reads as 0, which the minimum then lifts to 1.
  Type_Into(f().TB_TenkaiTB[9], "");
  Type_Into(f().TB_TenkaiTB[11], "4mm");
  Type_Into(f().TB_TenkaiTB[13], "8");
  // Also reads as 0, but this size has no minimum and stays 0.
  Type_Into(f().TB_TenkaiTB[14], "x");
  f().OB_HazeCut_0[0].UserClick();  // "カットする"
  f().CB_RePair.UserClick();

  EXPECT_EQ(Stored(Cut, "Vノッチ ha1", 1).AsDouble(), 2);
  EXPECT_EQ(Stored(Cut, "Vノッチ ha2", 2).AsDouble(), -1);
  // The W side takes the S side's corner cut and zero-seam V notch.
  for (int row : {1, 2}) {
    SCOPED_TRACE(row);
    EXPECT_EQ(Stored(Cut, "コーナーカット　ha1", row).AsDouble(), 5);
    EXPECT_EQ(Stored(Cut, "コーナーカット　ha2", row).AsDouble(), 6);
    EXPECT_EQ(Stored(Cut, "勾配カット ha1", row).AsDouble(), 1);  // 0 or less is saved as 1
    EXPECT_EQ(Stored(Cut, "Vノッチハゼ0 ha1", row).AsDouble(), 8);
    EXPECT_EQ(Stored(Cut, "Vノッチハゼ0 ha2", row).AsDouble(), 0);
    // Columns this dialog does not edit keep their values.
    EXPECT_EQ(Stored(Cut, "短管かぶせシロ", row).AsDouble(), 25);
    EXPECT_EQ(Stored(Cut, "KNカット上限サイズ", row).AsDouble(), 300);
    EXPECT_EQ(Stored(Cut, "勾配斜めカット", row).AsInt16(), -1);
    EXPECT_EQ(Stored(Cut, "勾配斜めカット　控え角度", row).AsDouble(), 30);
    EXPECT_EQ(Stored(Cut, "落ち防止カット ha2", row).AsDouble(), 4);
  }
  EXPECT_EQ(Stored(Cut, "折線Ｖノッチ ha1", 1).AsDouble(), 4);
  // Row 3 is the flag, now 0 for "カットする"; the 4 typed in box 11 went to row 1 only.
  EXPECT_EQ(Stored(Cut, "折線Ｖノッチ ha1", 3).AsDouble(), 0);
  EXPECT_EQ(HazeCut_ZeroCut, 0);
  // Saving changes the three existing rows and adds none.
  EXPECT_EQ(Tenkai_Con.Scalar("SELECT COUNT(*) FROM [ﾊｾﾞｶｯﾄ設定]").AsInt32(), 3);
  // Shown as stored.
  EXPECT_EQ(f().TB_TenkaiTB[0].Text, "2");
  // Box 7 is hidden, yet after the reload it holds the S side's 6.
  EXPECT_EQ(f().TB_TenkaiTB[7].Text, "6");
  EXPECT_EQ(f().TB_TenkaiTB[8].Text, "1");
  EXPECT_EQ(f().TB_TenkaiTB[9].Text, "1");
  EXPECT_TRUE(f().OB_HazeCut_0[0].Value);
}

TEST_F(HazeCut_Dialog_Test, AStoredZeroSeamFlagOutsideTheChoicesShowsNeitherAndIsKept) {
  // A flag of 2 matches neither option.
  Store(Cut, "折線Ｖノッチ ha1", 2, 3);
  Open();
  EXPECT_FALSE(f().OB_HazeCut_0[0].Value);
  EXPECT_FALSE(f().OB_HazeCut_0[1].Value);
  // Saves with no option chosen, which must leave the flag alone.
  f().CB_RePair.UserClick();
  EXPECT_EQ(Stored(Cut, "折線Ｖノッチ ha1", 3).AsDouble(), 2);
}

TEST_F(HazeCut_Dialog_Test, ReturnDropsTheEdits) {
  Open();
  Type_Into(f().TB_TenkaiTB[0], "9");
  f().OB_HazeCut_0[0].UserClick();
  f().CB_Exit.UserClick();
  EXPECT_FALSE(vb::Forms::IsLoaded("展開ハゼカット設定_F"));
  EXPECT_EQ(Stored(Cut, "Vノッチ ha1", 1).AsDouble(), 7);
  // The settings in memory must be unchanged too, not only the stored row.
  EXPECT_EQ(HazeCut_Table[1].Vノッチ_ha1, 7);
  EXPECT_EQ(HazeCut_ZeroCut, 1);
}

TEST_F(HazeCut_Dialog_Test, TheRingPassesOverTheHiddenCornerBoxes) {
  Open();
  f().TB_TenkaiTB[5].UserClick();
  f().TB_TenkaiTB[5].PressKey(vb::vbKeyReturn);
  EXPECT_TRUE(f().TB_TenkaiTB[8].HasFocus());
  EXPECT_TRUE(Selected_Whole(f().TB_TenkaiTB[8]));
  // '*' steps backwards, again over boxes 7 and 6.
  f().TB_TenkaiTB[8].PressKey('*');
  EXPECT_TRUE(f().TB_TenkaiTB[5].HasFocus());
  Expect_Ring_Closes(f().TB_TenkaiTB, 14);
  // The keys that move the focus leave no character behind in the box.
  EXPECT_EQ(f().TB_TenkaiTB[0].Text, "7");
}

TEST_F(HazeCut_Dialog_Test, EnglishCaptions) {
  // Set before opening, because the captions are applied while the form loads.
  UI_Language = "英語";
  Open();
  EXPECT_EQ(f().Caption, "Cutting Seam");
  EXPECT_EQ(f().Frame7.Caption, "Set up gradient cuttimg size");
  // This label is hidden but still gets its English caption.
  EXPECT_EQ(f().Label2[17].Caption, "W");
  EXPECT_EQ(f().Label1[0].Caption, "Set up broken line\r  display cutting size");
  EXPECT_EQ(f().Label3[0].Caption, " B will be half the seam");
  EXPECT_EQ(f().CB_Exit.Caption, "Return");
  EXPECT_EQ(f().Frame10.Caption, "Cut at seam 0");  // not in the list: English of its own
}

TEST_F(HazeCut_Dialog_Test, JapaneseCaptionsStayAsDesigned) {
  Open();
  EXPECT_EQ(f().Label1[7].Caption, "整数のみ反映");
  EXPECT_EQ(f().Frame12.Caption, "Ｖノッチサイズ（ハゼ無し）設定");
  EXPECT_EQ(f().Label2[5].Caption, "S側");
}

}  // namespace
}  // namespace mrx6
