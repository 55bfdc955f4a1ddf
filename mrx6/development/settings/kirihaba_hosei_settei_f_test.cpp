#include "mrx6/development/settings/kirihaba_hosei_settei_f.h"

#include "mrx6/development/settings/seam_dialogs_fixture.h"

namespace mrx6 {
namespace {

constexpr const char* Hosei = "板厚別寸法補正";

class Kirihaba_Dialog_Test : public testing::Seam_Dialog_Test {
 protected:
  void Open() {
    Store(Hosei, "補正値", 0.5, 2);
    Store(Hosei, "補正値", 8, 7);
    Store(Hosei, "補正値（開口）", 9, 7);
    Load_All();
    展開切幅補正設定_F->Show();
  }
  static 展開切幅補正設定_F_Form& f() { return *展開切幅補正設定_F; }
};

TEST_F(Kirihaba_Dialog_Test, SavingCopiesTheOnePointSixRowIntoTheSeventh) {
  Open();
  EXPECT_EQ(f().Caption, "切幅補正設定");
  EXPECT_EQ(f().TB_Kirihaba[1].Text, "0.5");
  Type_Into(f().TB_Kirihaba[5], "1.27");    // 通常 1.6
  Type_Into(f().TB_Kirihaba[11], "-0.05");  // 開口 1.6
  Type_Into(f().TB_Kirihaba[6], "2mm");     // 開口 0.5
  f().CB_RePair.UserClick();
  EXPECT_DOUBLE_EQ(Stored(Hosei, "補正値", 6).AsDouble(), 1.2);
  EXPECT_DOUBLE_EQ(Stored(Hosei, "補正値（開口）", 6).AsDouble(), -0.1);
  EXPECT_DOUBLE_EQ(Stored(Hosei, "補正値", 7).AsDouble(), 1.2);
  EXPECT_DOUBLE_EQ(Stored(Hosei, "補正値（開口）", 7).AsDouble(), -0.1);
  EXPECT_DOUBLE_EQ(Stored(Hosei, "補正値（開口）", 1).AsDouble(), 2);
  EXPECT_DOUBLE_EQ(Stored(Hosei, "補正値", 2).AsDouble(), 0.5);
  EXPECT_EQ(ItaAtsu_Hosei[7], 1.2);
  EXPECT_EQ(f().TB_Kirihaba[5].Text, "1.2");
  EXPECT_EQ(f().TB_Kirihaba[11].Text, "-0.1");
}

TEST_F(Kirihaba_Dialog_Test, RingOverBothColumnsAndReturnWithoutSaving) {
  Open();
  EXPECT_TRUE(Selected_Whole(f().TB_Kirihaba[0]));
  f().TB_Kirihaba[5].UserClick();
  f().TB_Kirihaba[5].PressKey(vb::vbKeyReturn);
  EXPECT_TRUE(f().TB_Kirihaba[6].HasFocus());
  Expect_Ring_Closes(f().TB_Kirihaba, 11);
  Type_Into(f().TB_Kirihaba[0], "4");
  f().CB_Exit.UserClick();
  EXPECT_DOUBLE_EQ(Stored(Hosei, "補正値", 1).AsDouble(), 0);
  EXPECT_DOUBLE_EQ(Stored(Hosei, "補正値", 7).AsDouble(), 8);  // only a save makes it follow the 1.6 row
}

}  // namespace
}  // namespace mrx6
