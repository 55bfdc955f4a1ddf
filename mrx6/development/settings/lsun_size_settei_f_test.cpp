#include "mrx6/development/settings/lsun_size_settei_f.h"

#include "mrx6/development/settings/seam_dialogs_fixture.h"

namespace mrx6 {
namespace {

constexpr const char* LSun = "L寸ｻｲｽﾞの補正値";

class LSun_Dialog_Test : public testing::Seam_Dialog_Test {
 protected:
  void Open() {
    Exec("UPDATE [L寸ｻｲｽﾞの補正値] SET [06t] = 3, [S1] = 4.5, [S2] = -2");
    Load_All();
    展開L寸サイズ設定_F->Show();
  }
  static 展開L寸サイズ設定_F_Form& f() { return *展開L寸サイズ設定_F; }
};

TEST_F(LSun_Dialog_Test, WholeNumbersBelowAreStoredForInnerAndOuterR) {
  Open();
  EXPECT_EQ(f().Caption, "L寸法補正値");
  EXPECT_EQ(f().TB_TenkaiTB[1].Text, "3");
  EXPECT_TRUE(Selected_Whole(f().TB_TenkaiTB[0]));
  Type_Into(f().TB_TenkaiTB[0], "12.9");   // 内Ｒ 0.5t
  Type_Into(f().TB_TenkaiTB[11], "-0.5");  // 外Ｒ 1.6t
  Type_Into(f().TB_TenkaiTB[8], "abc");    // 外Ｒ 0.8t
  f().CB_RePair.UserClick();
  EXPECT_EQ(Stored(LSun, "05t", 1).AsDouble(), 12);
  EXPECT_EQ(Stored(LSun, "16t", 2).AsDouble(), -1);
  EXPECT_EQ(Stored(LSun, "08t", 2).AsDouble(), 0);
  EXPECT_EQ(Stored(LSun, "06t", 2).AsDouble(), 3);
  for (int row : {1, 2}) {  // the spare columns are not the dialog's
    EXPECT_EQ(Stored(LSun, "S1", row).AsDouble(), 4.5);
    EXPECT_EQ(Stored(LSun, "S2", row).AsDouble(), -2);
  }
  EXPECT_EQ(f().TB_TenkaiTB[0].Text, "12");
  EXPECT_EQ(f().TB_TenkaiTB[11].Text, "-1");
  EXPECT_TRUE(Selected_Whole(f().TB_TenkaiTB[0]));
}

TEST_F(LSun_Dialog_Test, RingAndReturn) {
  Open();
  Expect_Ring_Closes(f().TB_TenkaiTB, 11);
  Type_Into(f().TB_TenkaiTB[1], "7");
  f().CB_Exit.UserClick();
  EXPECT_EQ(Stored(LSun, "06t", 1).AsDouble(), 3);
  EXPECT_EQ(LSun_Hosei[1][2], 3);
}

TEST_F(LSun_Dialog_Test, Captions) {
  Open();
  EXPECT_EQ(f().Label3[31].Caption, "内Ｒ");
  f().CB_Exit.UserClick();
  UI_Language = "英語";
  展開L寸サイズ設定_F->Show();
  EXPECT_EQ(f().Caption, "Length adjustment");
  EXPECT_EQ(f().Label1[10].Caption, "R pipe W seam\r   L dimension");
  EXPECT_EQ(f().Label1[10].Height, 495);
  EXPECT_EQ(f().Label3[30].FontSize, 10);
  EXPECT_EQ(f().Label3[31].Caption, "In R");
  EXPECT_EQ(f().Label1[7].Caption, "Only integers are reflected");
}

}  // namespace
}  // namespace mrx6
