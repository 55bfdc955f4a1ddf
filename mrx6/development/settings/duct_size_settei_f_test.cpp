/*
 * Tests the duct size dialog against the stored tables: the order of its rows, the saving of typed
 * values, the key ring and the captions. Each test calls Open first, which seeds both tables,
 * loads them into memory and shows the form. Stored rows count from 1 and display rows from 0, in
 * a different order, so the expected row numbers differ from the ones passed to Box.
 */
#include "mrx6/development/settings/duct_size_settei_f.h"

#include "mrx6/development/settings/seam_dialogs_fixture.h"

namespace mrx6 {
namespace {

constexpr const char* BP = "ﾀﾞｸﾄｻｲｽﾞの寸法補正値_BP";
constexpr const char* Mitsui = "ﾀﾞｸﾄｻｲｽﾞの寸法補正値_三井ﾊｾﾞ";

class Duct_Size_Dialog_Test : public testing::Seam_Dialog_Test {
 protected:
  // The updates have no WHERE clause and so fill every row; Store then changes a single cell.
  // Loading comes before Show because the form reads the tables in memory.
  void Open() {
    Exec(std::string("UPDATE [") + BP + "] SET [12t] = 2.5, [S1] = 1.5, [S2] = 9");
    Exec(std::string("UPDATE [") + Mitsui + "] SET [12t] = 0.5, [S1] = -1.5");
    Store(BP, "05t", -3, 23);  // hoppers in two plates, S
    Load_All();
    展開ダクトサイズ設定_F->Show();
  }
  static 展開ダクトサイズ設定_F_Form& f() { return *展開ダクトサイズ設定_F; }
  static vb::TextBox& Box(int display_row, int column) { return f().TB_TenkaiTB[12 * display_row + column]; }
};

TEST_F(Duct_Size_Dialog_Test, HoppersAreListedAfterStraightDuctsThoughStoredLast) {
  Open();
  EXPECT_EQ(f().Caption, "W寸法補正値設定");
  EXPECT_EQ(Box(12, 0).Text, "-3");  // display row 12 is stored row 23
  EXPECT_EQ(Box(22, 4).Text, "2.5");
  EXPECT_EQ(Box(0, 10).Text, "0.5");
  // Every display row shows its own stored row: display 14-19 are the box rows 13-18, 20-23 rows 19-22.
  const int stored[24] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                          23, 24, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
  // Each row gets its own value, so a swapped pair would show: display row 12 expects 112, written
  // to stored row 23.
  for (int r = 0; r < 24; ++r) {
    SCOPED_TRACE(r);
    Store(Mitsui, "06t", 100 + r, stored[r]);
  }
  // The form is closed and the tables are loaded again, so that the next Show fills the boxes from
  // the new values.
  f().CB_Exit.UserClick();
  TenkaiSet_SizeHosei("LOAD");
  展開ダクトサイズ設定_F->Show();
  for (int r = 0; r < 24; ++r) EXPECT_EQ(Box(r, 7).Text, std::to_string(100 + r)) << r;
}

TEST_F(Duct_Size_Dialog_Test, AChangedMitsuiValueSavesItsRowAndLeavesTheOtherTableAsItWas) {
  Open();
  Type_Into(Box(17, 10), "1.27");  // 三井ハゼ, 5面 W, 1.2t
  Type_Into(Box(12, 0), "-0.05");  // ボタンパンチ, hoppers S, 0.5t
  Type_Into(Box(3, 1), "3mm");
  Type_Into(Box(23, 11), "xyz");
  f().CB_RePair.UserClick();
  EXPECT_DOUBLE_EQ(Stored(Mitsui, "12t", 16).AsDouble(), 1.2);
  EXPECT_DOUBLE_EQ(Stored(BP, "12t", 16).AsDouble(), 2.5);
  EXPECT_DOUBLE_EQ(Stored(BP, "05t", 23).AsDouble(), -0.1);
  EXPECT_DOUBLE_EQ(Stored(BP, "06t", 4).AsDouble(), 3);
  EXPECT_DOUBLE_EQ(Stored(Mitsui, "16t", 22).AsDouble(), 0);
  // The save must leave columns that have no box in the dialog unchanged; the rows tried are the
  // first, one in the middle and the last.
  for (int row : {1, 13, 24}) {
    SCOPED_TRACE(row);
    EXPECT_DOUBLE_EQ(Stored(BP, "S1", row).AsDouble(), 1.5);
    EXPECT_DOUBLE_EQ(Stored(BP, "S2", row).AsDouble(), 9);
    EXPECT_DOUBLE_EQ(Stored(Mitsui, "S1", row).AsDouble(), -1.5);
  }
  EXPECT_EQ(Box(17, 10).Text, "1.2");
  EXPECT_EQ(Box(12, 0).Text, "-0.1");
  EXPECT_EQ(SizeHosei_Box[2][2][2][5], 1.2);
  // Saving must neither add nor remove rows.
  EXPECT_EQ(Tenkai_Con.Scalar(std::string("SELECT COUNT(*) FROM [") + Mitsui + "]").AsInt32(), 24);
}

TEST_F(Duct_Size_Dialog_Test, RingWrapsOverAllBoxes) {
  Open();
  Expect_Ring_Closes(f().TB_TenkaiTB, 287);
  EXPECT_TRUE(Selected_Whole(f().TB_TenkaiTB[287]));
}

TEST_F(Duct_Size_Dialog_Test, Captions) {
  Open();
  EXPECT_EQ(f().Label1[0].Caption, " 直管");
  // The captions are set while the form loads, so it is closed before the language changes.
  f().CB_Exit.UserClick();
  UI_Language = "英語";
  展開ダクトサイズ設定_F->Show();
  EXPECT_EQ(f().Caption, "Adjustment of Width size");
  EXPECT_EQ(f().Label1[0].Caption, "Straigt");
  EXPECT_EQ(f().Label3[31].Caption, "Bottom");
  EXPECT_EQ(f().Label3[31].FontSize, 9);
  EXPECT_EQ(f().Label2[5].FontSize, 10);
  EXPECT_EQ(f().Label1[7].Caption, "※The adjustment values will automatically be reflected\r      in the duct size");
  EXPECT_EQ(f().Label2[6].Caption, " BL");  // not in the list
}

}  // namespace
}  // namespace mrx6
