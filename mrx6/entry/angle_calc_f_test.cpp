#include <gtest/gtest.h>

#include "mrx6/entry/angle_calc_f.h"
#include "mrx6/entry/input_f_entry.h"
#include "platform/dialogs/msgbox.h"
#include "platform/forms/forms_fixture.h"

namespace mrx6::testing {
namespace {

class AngleCalcTest : public vb::FormsTest {
 protected:
  // Opens the dialog as the entry form's "60" button does.
  F_60進法計算_Form& Open() {
    Input_F_E->CB_60進法_Click();
    return *F_60進法計算;
  }
  static std::string Result(int16_t k) { return F_60進法計算->L_Ans[k].Caption; }
};

TEST_F(AngleCalcTest, DecimalDegreesToDegreesMinutesSeconds) {
  struct Case {
    const char* input;
    const char* shown;
  };
  // The fraction of a degree is cut to three decimals before it becomes minutes, and so is the
  // fraction of a minute: 0.1234 -> 0.123 -> 7.38 minutes -> 0.38 * 60 = 22.8 seconds.
  const Case cases[] = {
      {"12.5", "12度30分0秒"},     {"10.25", "10度15分0秒"}, {"45.1234", "45度7分22.8秒"},
      {"1.9999", "1度59分56.4秒"}, {"7.1", "7度6分0秒"},     {"-12.5", "-13度30分0秒"},
      {"30", "30度0分0秒"},        {"abc", "0度0分0秒"},
  };
  auto& d = Open();
  for (const Case& c : cases) {
    d.TB_Time[3].Text = c.input;
    d.Command1[1].UserClick();
    EXPECT_EQ(Result(1), c.shown) << c.input;
  }
  EXPECT_EQ(Result(0), "");
}

TEST_F(AngleCalcTest, DegreesMinutesSecondsToDecimalDegrees) {
  struct Case {
    const char* d;
    const char* m;
    const char* s;
    const char* shown;
  };
  // Minutes / 60 to two decimals and seconds / 3600 to four, a tie to the even digit, then the sum
  // half-up to two decimals: 20/60 -> 0.33 and 42/3600 -> 0.0117 give 12.3417 -> 12.34.
  const Case cases[] = {
      {"12", "20", "42", "12.34度"}, {"90", "59", "59", "91度"},  // 90 + 0.98 + 0.0164 = 90.9964
      {"0", "7.5", "0", "0.12度"},   // 0.125 is a tie and goes to 0.12
      {"0", "7", "30", "0.13度"},    // 0.12 + 0.0083
      {"0", "0", "30", "0.01度"},    // 0.0083 -> 0.01
      {"5", "abc", "0", "5度"},      // text without a number counts as 0
  };
  auto& d = Open();
  for (const Case& c : cases) {
    d.TB_Time[0].Text = c.d;
    d.TB_Time[1].Text = c.m;
    d.TB_Time[2].Text = c.s;
    d.Command1[0].UserClick();
    EXPECT_EQ(Result(0), c.shown) << c.d << " " << c.m << " " << c.s;
  }
}

TEST_F(AngleCalcTest, AnEmptyBoxOfThePressedDirectionIsRefusedAndKeepsTheResult) {
  auto& d = Open();
  d.TB_Time[3].Text = "12.5";
  d.Command1[1].UserClick();
  d.TB_Time[0].Text = "12";
  d.TB_Time[2].Text = "42";
  dialogs.Answer(vb::vbOK, "未入力の項目があるため変換できません。", "入力エラー");
  d.Command1[0].UserClick();
  EXPECT_EQ(Result(0), "");
  d.TB_Time[3].Text = "";
  dialogs.Answer(vb::vbOK, "未入力の項目があるため変換できません。", "入力エラー");
  d.Command1[1].UserClick();
  EXPECT_EQ(Result(1), "12度30分0秒");
}

TEST_F(AngleCalcTest, OpensEmptyAndEnterWalksTheBoxesWithoutConverting) {
  auto& d = Open();
  EXPECT_TRUE(d.Visible);
  for (int16_t k = 0; k < 4; ++k) EXPECT_EQ(std::string(d.TB_Time[k].Text), "") << k;
  EXPECT_EQ(Result(0), "");
  d.TB_Time[0].Type("12\r");
  EXPECT_TRUE(d.TB_Time[1].HasFocus());
  d.TB_Time[1].Type("20\r");
  d.TB_Time[2].Type("42\r");
  EXPECT_TRUE(d.TB_Time[3].HasFocus());
  d.TB_Time[3].Type("1.5\r");
  EXPECT_TRUE(d.TB_Time[0].HasFocus());
  EXPECT_EQ(d.TB_Time[0].SelLength, 2);  // its whole text selected
  EXPECT_EQ(Result(0), "");
  EXPECT_EQ(Result(1), "");
  // Showing it again keeps what it holds.
  Open();
  EXPECT_EQ(std::string(d.TB_Time[1].Text), "20");
}

}  // namespace
}  // namespace mrx6::testing
