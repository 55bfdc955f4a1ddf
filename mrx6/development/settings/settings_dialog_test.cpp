/*
 * Checks the number rules as plain functions, and the keyboard ring, copying and range checks on a
 * real form with twelve boxes. The fixture shows the form and gives each box its own text, so a
 * box that changed by mistake is noticed. The tests press keys or call the shared functions
 * directly and then look at text, focus and selection.
 */
#include "mrx6/development/settings/settings_dialog.h"

#include <gtest/gtest.h>

#include "mrx6/development/settings/settings_fixture.h"
#include "platform/dialogs/msgbox.h"

namespace mrx6 {
namespace {

// Two rows of six boxes with the copy check boxes, wired as the settings dialogs wire theirs.
class Box_Form : public vb::Form {
 public:
  Box_Form() {
    Name = "Box_Form";
    // skip and last are looked up at each key press, so a test can change them on a form that is
    // already shown.
    TB.KeyPress = [this](int16_t i, int16_t& k) {
      if (skip == Skip::Corner)
        Box_Ring_KeyPress(TB, i, k, last, {6, 7});
      else if (skip == Skip::Last)
        Box_Ring_KeyPress(TB, i, k, last, {11});
      else
        Box_Ring_KeyPress(TB, i, k, last);
    };
  }
  vb::ControlArray<vb::TextBox> TB{this, "TB", {vb::Range(0, 11)}};
  vb::ControlArray<vb::CheckBox> CK{this, "CK", {vb::Range(0, 5)}};
  int16_t last = 11;
  // The boxes the ring passes over: none, 6 and 7, or the last.
  enum class Skip { None, Corner, Last } skip = Skip::None;
};

class Settings_Dialog_Test : public testing::Tenkai_Home_Test {
 protected:
  void SetUp() override {
    Tenkai_Home_Test::SetUp();
    form.Show();
    // Texts such as "v3" start with no number, so they read as 0, and each one tells which box it
    // belongs to.
    for (int i = 0; i <= 11; ++i) form.TB[i].Text = "v" + std::to_string(i);
  }

  Box_Form form;
};

TEST(Settings_Box_Rules, TypedTextsAndWhatEachRoundingStores) {
  struct Case {
    const char* typed;
    double tenth;  // "小数点第1位まで反映"
    double whole;  // "整数のみ反映"
  };
  // Negative numbers move away from zero: "-0.05" gives -0.1 and -1. Blanks are skipped even
  // inside a number, an exponent is read, and "1.2.3" ends at its second point.
  const Case cases[] = {
      {"2.45", 2.4, 2},  {"2.9", 2.9, 2},    {"-0.5", -0.5, -1}, {"1.29", 1.2, 1},  {"-1.21", -1.3, -2},
      {"12.9", 12.9, 12}, {"-0.05", -0.1, -1}, {"3mm", 3, 3},      {"3.27", 3.2, 3},  {"abc", 0, 0},
      {"", 0, 0},         {"  7.75", 7.7, 7},  {"1 2.5", 12.5, 12}, {"+4.56", 4.5, 4}, {"1.2.3", 1.2, 1},
      {"1e2", 100, 100},  {"x5", 0, 0},       {"0", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_DOUBLE_EQ(Box_Tenth(c.typed), c.tenth);
    EXPECT_DOUBLE_EQ(Box_Whole(c.typed), c.whole);
  }
}

TEST(Settings_Box_Rules, StoredValuesShowPlainly) {
  EXPECT_EQ(Box_Text(0), "0");
  EXPECT_EQ(Box_Text(1.5), "1.5");
  EXPECT_EQ(Box_Text(2), "2");
  EXPECT_EQ(Box_Text(-0.1), "-0.1");
  // The sum in binary is 0.30000000000000004; the stray digit lies beyond the fifteenth and
  // disappears.
  EXPECT_EQ(Box_Text(0.1 + 0.2), "0.3");  // 15 significant digits
  EXPECT_EQ(Box_Text(123456.7), "123456.7");
  EXPECT_EQ(Box_Text(Box_Tenth("2.45")), "2.4");
}

TEST_F(Settings_Dialog_Test, EnterAndStarGoRoundTheRingWithTheTextSelected) {
  // Starting at the last box tests the wrap at once: Enter goes from 11 to 0, and "*" from 0 back
  // to 11.
  form.TB[11].SetFocus();
  form.TB[11].PressKey(vb::vbKeyReturn);
  EXPECT_TRUE(form.TB[0].HasFocus());
  EXPECT_TRUE(Selected_Whole(form.TB[0]));
  form.TB[0].PressKey('*');
  EXPECT_TRUE(form.TB[11].HasFocus());
  EXPECT_TRUE(Selected_Whole(form.TB[11]));
  EXPECT_EQ(form.TB[0].Text, "v0");  // the "*" is swallowed, not typed
  form.TB[11].PressKey('*');
  EXPECT_TRUE(form.TB[10].HasFocus());
  form.TB[10].PressKey('5');  // any other key is typed as it is; the focus stays
  EXPECT_TRUE(form.TB[10].HasFocus());
  EXPECT_NE(form.TB[10].Text->find('5'), std::string::npos);
}

TEST_F(Settings_Dialog_Test, TheRingPassesOverHiddenBoxesBothWays) {
  form.skip = Box_Form::Skip::Corner;
  // The ring goes by its skip list and does not look at Visible, so hiding the boxes and setting
  // skip are two separate steps.
  form.TB[6].Visible = false;
  form.TB[7].Visible = false;
  form.TB[5].SetFocus();
  form.TB[5].PressKey(vb::vbKeyReturn);
  EXPECT_TRUE(form.TB[8].HasFocus());
  EXPECT_TRUE(Selected_Whole(form.TB[8]));
  form.TB[8].PressKey('*');
  EXPECT_TRUE(form.TB[5].HasFocus());
  // A skipped box at the end of the ring: wrapping backwards from box 0 lands before it.
  form.skip = Box_Form::Skip::Last;
  form.TB[0].SetFocus();
  // The step back from 0 wraps to 11, which is skipped, and ends on 10. Enter from 10 then passes
  // 11, goes beyond last and wraps to 0.
  form.TB[0].PressKey('*');
  EXPECT_TRUE(form.TB[10].HasFocus());
  form.TB[10].PressKey(vb::vbKeyReturn);
  EXPECT_TRUE(form.TB[0].HasFocus());
}

TEST_F(Settings_Dialog_Test, ClearAndCopyChangeOnlyTheBoxes) {
  form.TB[0].Text = "2.50mm";
  form.TB[6].Text = "x";
  // Tick 5 selects the sixth box of each row, which is box 5 in the first row and box 6 + 5 = 11
  // in the second.
  form.CK[5].Value = vb::vbChecked;  // only "1.6t"
  Boxes_Copy_First_Column(form.TB, 0, 2, 6, form.CK);
  EXPECT_EQ(form.TB[5].Text, "2.5");
  EXPECT_EQ(form.TB[11].Text, "0");  // the row's first box holds no number
  for (int i : {1, 2, 3, 4, 7, 8, 9, 10}) EXPECT_EQ(form.TB[i].Text, "v" + std::to_string(i)) << i;
  // The source box keeps its typed text because its own column isn't ticked.
  EXPECT_EQ(form.TB[0].Text, "2.50mm");
  Boxes_Clear(form.TB, 0, 11);
  for (int i = 0; i <= 11; ++i) EXPECT_EQ(form.TB[i].Text, "0") << i;
}

TEST_F(Settings_Dialog_Test, WholeNumberBoxesRefuseWhatIsNotACompleteNumberInRange) {
  form.TB[3].Text = " 12.9 ";
  EXPECT_EQ(Box_Whole_Checked(form.TB[3], 0, 100), std::optional<int16_t>(12));
  // Rounding down gives -1, which the range -5 to 5 admits.
  form.TB[3].Text = "-0.5";
  EXPECT_EQ(Box_Whole_Checked(form.TB[3], -5, 5), std::optional<int16_t>(-1));
  // The list mixes two reasons for refusal: texts that aren't one complete number, and complete
  // numbers outside 0 to 100. "3mm" and "1.2.3" would pass the lenient reading, and 40000 doesn't
  // even fit int16_t.
  for (const char* typed : {"", "abc", "3mm", "101", "-1", "40000", "1.2.3"}) {
    SCOPED_TRACE(typed);
    form.TB[3].Text = typed;
    // The focus is first moved elsewhere, so finding it on box 3 afterwards proves that the check
    // put it there.
    form.TB[0].SetFocus();
    // The answer has to be registered before the call, since the message appears inside
    // Box_Whole_Checked.
    dialogs.Answer(vb::vbOK, "入力サイズを 0 ～ 100 にして下さい。", "入力エラー");
    EXPECT_EQ(Box_Whole_Checked(form.TB[3], 0, 100), std::nullopt);
    EXPECT_TRUE(form.TB[3].HasFocus());
    EXPECT_TRUE(Selected_Whole(form.TB[3]));
    EXPECT_EQ(form.TB[3].Text, typed);
  }
}

}  // namespace
}  // namespace mrx6
