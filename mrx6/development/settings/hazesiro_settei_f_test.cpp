/*
 * Drives the seam-margin dialog through material changes, saving, copying, clearing and key moves,
 * and checks the boxes against memory and the four database tables. The fixture gives each
 * material its own 0.5t margin and has the dialog already open when a test begins. A test that
 * needs other conditions at opening therefore has to close the dialog and show it again. Spare
 * columns are filled too, to show that saving leaves them alone.
 */
#include "mrx6/development/settings/hazesiro_settei_f.h"

#include "mrx6/development/settings/seam_dialogs_fixture.h"

namespace mrx6 {
namespace {

// Box of thickness k (1-6) of seam class n (1-9) on side 1 (S) or 2 (W); its table row is (n - 1) * 2 + side.
int16_t Box(int n, int side, int k) { return static_cast<int16_t>(((n - 1) * 2 + (side - 1)) * 6 + (k - 1)); }

class HazeSiro_Dialog_Test : public testing::Seam_Dialog_Test {
 protected:
  void SetUp() override {
    Seam_Dialog_Test::SetUp();
    // Each material's margins differ, and every table carries spare values the dialog never shows.
    const char* tables[] = {"ﾊｾﾞｼﾛｻｲｽﾞ設定_亜鉛鉄板", "ﾊｾﾞｼﾛｻｲｽﾞ設定_SUS", "ﾊｾﾞｼﾛｻｲｽﾞ設定_塩ﾋﾞ",
                            "ﾊｾﾞｼﾛｻｲｽﾞ設定_鋼板"};
    // The number added per table tells the materials apart: 0.5t is 5, 6, 7 and 8, and S1 is 70 to
    // 73. All rows of one table get the same values.
    for (int m = 0; m < 4; ++m) {
      Exec(std::string("UPDATE [") + tables[m] + "] SET [05t] = " + std::to_string(5 + m) + ", [06t] = 0, [08t] = 0, " +
           "[10t] = 0, [12t] = 0, [16t] = 9.5, [S1] = " + std::to_string(70 + m) + ", [S2] = 8.25");
    }
    // Has to follow the updates, as the dialog shows the margins held in memory.
    Load_All();
    f().Show();
  }
  static 展開ハゼシロ設定_F_Form& f() { return *展開ハゼシロ設定_F; }
};

TEST_F(HazeSiro_Dialog_Test, OpensOnZincWithTheFirstBoxSelected) {
  EXPECT_EQ(f().Caption, "ハゼシロサイズ設定");
  EXPECT_TRUE(f().OB_Zai[0].Value);
  EXPECT_EQ(f().Zai_Select, 0);
  EXPECT_EQ(f().TB_TenkaiTB[0].Text, "5");
  // This is box 107, the last one, so the whole grid has been filled.
  EXPECT_EQ(f().TB_TenkaiTB[Box(9, 2, 6)].Text, "9.5");
  EXPECT_EQ(f().TB_TenkaiTB[Box(1, 1, 2)].Text, "0");
  EXPECT_TRUE(Selected_Whole(f().TB_TenkaiTB[0]));
  EXPECT_FALSE(f().CK_Copy[6].Visible);
}

TEST_F(HazeSiro_Dialog_Test, SteelSavedToOneDecimalBelowInItsOwnTable) {
  f().OB_Zai[3].UserClick();
  // 5 + 3, the fourth material's own margin.
  EXPECT_EQ(f().TB_TenkaiTB[0].Text, "8");
  Type_Into(f().TB_TenkaiTB[Box(8, 2, 6)], "3.27");  // ドテハゼ W, 1.6t: row 16 of 鋼板
  // A negative value shows that rounding goes down: the result is -1.3, not -1.2.
  Type_Into(f().TB_TenkaiTB[Box(1, 1, 1)], "-1.21");
  Type_Into(f().TB_TenkaiTB[Box(5, 1, 3)], "abc");
  Type_Into(f().TB_TenkaiTB[Box(2, 2, 4)], "2.45mm");
  f().CB_RePair.UserClick();

  // Row 16 is class 8 on side 2: (8 - 1) * 2 + 2.
  EXPECT_DOUBLE_EQ(Stored("ﾊｾﾞｼﾛｻｲｽﾞ設定_鋼板", "16t", 16).AsDouble(), 3.2);
  EXPECT_DOUBLE_EQ(Stored("ﾊｾﾞｼﾛｻｲｽﾞ設定_鋼板", "05t", 1).AsDouble(), -1.3);
  EXPECT_DOUBLE_EQ(Stored("ﾊｾﾞｼﾛｻｲｽﾞ設定_鋼板", "08t", 9).AsDouble(), 0);
  EXPECT_DOUBLE_EQ(Stored("ﾊｾﾞｼﾛｻｲｽﾞ設定_鋼板", "10t", 4).AsDouble(), 2.4);
  EXPECT_EQ(f().TB_TenkaiTB[Box(8, 2, 6)].Text, "3.2");
  EXPECT_EQ(f().TB_TenkaiTB[Box(5, 1, 3)].Text, "0");
  EXPECT_EQ(f().TB_TenkaiTB[Box(2, 2, 4)].Text, "2.4");
  EXPECT_TRUE(f().OB_Zai[3].Value);
  // The indexes are material, class, side and thickness, each counted from 1. Memory holds the
  // rounded value, not the typed 3.27.
  EXPECT_EQ(HazeSiro_Table[4][8][2][6], 3.2);
  // The other materials keep their margins, and every table its spare columns.
  EXPECT_DOUBLE_EQ(Stored("ﾊｾﾞｼﾛｻｲｽﾞ設定_亜鉛鉄板", "16t", 16).AsDouble(), 9.5);
  const char* tables[] = {"ﾊｾﾞｼﾛｻｲｽﾞ設定_亜鉛鉄板", "ﾊｾﾞｼﾛｻｲｽﾞ設定_SUS", "ﾊｾﾞｼﾛｻｲｽﾞ設定_塩ﾋﾞ", "ﾊｾﾞｼﾛｻｲｽﾞ設定_鋼板"};
  for (int m = 0; m < 4; ++m)
    for (int row : {1, 18}) {
      SCOPED_TRACE(std::string(tables[m]) + " row " + std::to_string(row));
      EXPECT_DOUBLE_EQ(Stored(tables[m], "S1", row).AsDouble(), 70 + m);
      EXPECT_DOUBLE_EQ(Stored(tables[m], "S2", row).AsDouble(), 8.25);
    }
  EXPECT_EQ(Tenkai_Con.Scalar("SELECT COUNT(*) FROM [ﾊｾﾞｼﾛｻｲｽﾞ設定_鋼板]").AsInt32(), 18);
}

TEST_F(HazeSiro_Dialog_Test, SwitchingMaterialDropsUnsavedEditsAndSavesTheLastChosen) {
  Type_Into(f().TB_TenkaiTB[0], "12");
  f().OB_Zai[1].UserClick();
  // 5 + 1, the margin of SUS; the typed 12 is gone.
  EXPECT_EQ(f().TB_TenkaiTB[0].Text, "6");
  f().OB_Zai[0].UserClick();
  // Coming back shows the stored 5, so the 12 was not kept anywhere.
  EXPECT_EQ(f().TB_TenkaiTB[0].Text, "5");

  f().OB_Zai[1].UserClick();
  Type_Into(f().TB_TenkaiTB[0], "6.5");
  f().CB_RePair.UserClick();
  EXPECT_DOUBLE_EQ(Stored("ﾊｾﾞｼﾛｻｲｽﾞ設定_SUS", "05t", 1).AsDouble(), 6.5);
  EXPECT_DOUBLE_EQ(Stored("ﾊｾﾞｼﾛｻｲｽﾞ設定_亜鉛鉄板", "05t", 1).AsDouble(), 5);
  EXPECT_EQ(f().TB_TenkaiTB[0].Text, "6.5");

  // Opened anew, the dialog shows 亜鉛鉄板 again.
  f().CB_Exit.UserClick();
  EXPECT_FALSE(vb::Forms::IsLoaded("展開ハゼシロ設定_F"));
  展開ハゼシロ設定_F->Show();
  // SUS was the last choice before closing, yet the dialog starts from the first material.
  EXPECT_TRUE(f().OB_Zai[0].Value);
  EXPECT_EQ(f().TB_TenkaiTB[0].Text, "5");
}

TEST_F(HazeSiro_Dialog_Test, CopyWithOnlyOnePointSixTickedAndClearThenReturnStoreNothing) {
  // Makes one row differ, so that a copy taken from the wrong row would show.
  Type_Into(f().TB_TenkaiTB[Box(3, 1, 1)], "2.5");
  // Element 5 is the 1.6t column.
  f().CK_Copy[5].UserClick();
  f().CB_Copy.UserClick();
  for (int n = 1; n <= 9; ++n)
    for (int side = 1; side <= 2; ++side) {
      // A trace of 31 means class 3 on side S.
      SCOPED_TRACE(n * 10 + side);
      const std::string first = f().TB_TenkaiTB[Box(n, side, 1)].Text;
      EXPECT_EQ(f().TB_TenkaiTB[Box(n, side, 6)].Text, first);
      EXPECT_EQ(f().TB_TenkaiTB[Box(n, side, 5)].Text, "0");  // not ticked
    }
  EXPECT_EQ(f().TB_TenkaiTB[Box(3, 1, 6)].Text, "2.5");

  f().CB_0Clear.UserClick();
  for (int16_t b = 0; b <= 107; ++b) ASSERT_EQ(f().TB_TenkaiTB[b].Text, "0") << b;
  f().CB_Exit.UserClick();
  // Row 5 is class 3 on side S, the row edited, copied over and cleared above; its table still has
  // the values from SetUp.
  EXPECT_DOUBLE_EQ(Stored("ﾊｾﾞｼﾛｻｲｽﾞ設定_亜鉛鉄板", "16t", 5).AsDouble(), 9.5);
  EXPECT_DOUBLE_EQ(Stored("ﾊｾﾞｼﾛｻｲｽﾞ設定_亜鉛鉄板", "05t", 5).AsDouble(), 5);
  // The margins in memory are untouched as well, since only a save changes them.
  EXPECT_EQ(HazeSiro_Table[1][3][1][1], 5);
}

TEST_F(HazeSiro_Dialog_Test, TheRingRunsOverAllHundredAndEightBoxes) {
  Expect_Ring_Closes(f().TB_TenkaiTB, 107);
  EXPECT_TRUE(Selected_Whole(f().TB_TenkaiTB[107]));
  // Going round the ring typed nothing into the first box.
  EXPECT_EQ(f().TB_TenkaiTB[0].Text, "5");
}

TEST_F(HazeSiro_Dialog_Test, EnglishCaptions) {
  // SetUp has already opened the dialog, and captions are applied only while it loads, so it is
  // closed and shown again under the new language.
  f().CB_Exit.UserClick();
  UI_Language = "英語";
  展開ハゼシロ設定_F->Show();
  EXPECT_EQ(f().Caption, "Seam overlap size set up");
  EXPECT_EQ(f().OB_Zai[2].Caption, "PVC 2");
  EXPECT_EQ(f().Label1[2].Caption, "Spot welding\r    (overlay)");
  EXPECT_EQ(f().Label3[10].Caption, "Cu");
  // This label is hidden but captioned all the same.
  EXPECT_EQ(f().Label3[23].Caption, "St");
  EXPECT_EQ(f().Label8.Caption, "※Both corners of an S and a Harimaki will be      straibht pipes");
  EXPECT_EQ(f().CB_RePair.Caption, "Modification");
  EXPECT_EQ(f().CB_RePair.FontSize, 9);
  EXPECT_EQ(f().CK_Copy[0].Caption, "0.5t");  // not in the list: as designed
  EXPECT_EQ(f().TB_TenkaiTB[0].Text, "5");    // loaded after the captions
}

// Leaves UI_Language as the fixture has it, so the captions set in the constructor must still
// stand.
TEST_F(HazeSiro_Dialog_Test, JapaneseCaptionsStayAsDesigned) {
  EXPECT_EQ(f().Label1[7].Caption, "小数点第1位まで反映");
  EXPECT_EQ(f().Label1[2].Caption, "スポット溶接 　（重ね合せ）");
  EXPECT_EQ(f().Label3[3].Caption, "曲管");
  EXPECT_EQ(f().OB_Zai[2].Caption, "塩ビ両面");
  EXPECT_EQ(f().CB_RePair.Caption, "修　正");
}

}  // namespace
}  // namespace mrx6
