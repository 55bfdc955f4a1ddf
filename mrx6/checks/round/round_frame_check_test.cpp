// The box rule of the round checks on a small check of its own: three boxes of the slot map of 丸短管
// (W1 0, L1 1, Sita1 2, C1 3, C2 4) read by rows made for the test.
#include "mrx6/checks/round/frame.h"

#include <gtest/gtest.h>

#include <string>

#include "mrx6/checks/check_test_fixture.h"
#include "mrx6/checks/round/round_values.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/round/rows.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/dialogs/msgbox.h"

namespace mrx6 {
namespace round_frame_check_test {
namespace {

using namespace Sym;

// The fixture maps the boxes but enters nothing: a test fills box texts itself, hands its rows to
// Run and reads back Maru_Value, the texts and Next_Size_Index.
class RoundFrameTest : public testing::CheckTest {
 protected:
  void SetUp() override {
    testing::Plain_Entry_Forms();
    CheckTest::SetUp();
    testing::Family_Shape_Rows(round_rows::Family);
    Shape_Name = "丸短管";
    Set_SizeSlots(Entry_Sizes());
    // Tests start outside the first pass; the one that needs the rows' first defaults turns it on
    // itself.
    First_Pass = "False";
    // 99 stands for an untouched focus, so a test that still finds 99 after a run knows no refusal
    // moved it.
    Next_Size_Index = 99;
  }
  // Only marks a box as the one entered; its text stays as the test left it, even empty.
  void Run(std::span<const Maru_Row> rows, int entered) {
    Size_Index = Box_Index(entered);
    Maru_Run(rows);
  }
  void Expect_Refusal(const std::string& text) { Expect_Box(text, vb::App_Title()); }
};

// Reads the shared W1 at the moment its row is worked out, so the W1 row has to come earlier in
// the table.
double Twice_W1() { return 2 * Maru_Value.W1; }

TEST_F(RoundFrameTest, EachKindOfEmptyRule) {
  const Maru_Row rows[] = {
      {.sym = W1, .first = Default(200), .empty = Keep_Quiet()},
      {.sym = L1, .first = Default(150), .empty = Keep_Show(If_Entered(C2))},
      {.sym = Sita1, .first = Default(90), .empty = Keep_Show(If_Not_Empty(C2))},
      {.sym = C1, .first = Default(7), .empty = Keep_Show(If_Above_0(C2))},
      {.sym = C2, .empty = Set_Show(Twice_W1, If_Entered(W1))},
  };
  First_Pass = "True";
  Run(rows, W1);
  // Every box empty, W1 entered: only the box whose rule names W1 shows its value, set first.
  EXPECT_EQ(Maru_Value.C2, 400);
  EXPECT_EQ(Shown(C2), "400");
  // Sita1 and C1 stay empty although C2 now shows 400: their rows ran before the last row filled
  // it.
  for (int sym : {W1, L1, Sita1, C1}) EXPECT_EQ(Shown(sym), "") << sym;

  // C2 holding text that reads 0: "not empty" holds, "above 0" does not; C2 entered shows L1.
  Box(C2).Text = "x";
  Run(rows, C2);
  EXPECT_EQ(Shown(W1), "");
  EXPECT_EQ(Shown(L1), "150");
  EXPECT_EQ(Shown(Sita1), "90");
  EXPECT_EQ(Shown(C1), "");
  EXPECT_EQ(Maru_Value.C2, 0);  // a text that starts with no number reads 0
  Box(C2).Text = "12.5mm";
  Run(rows, W1);
  // The leading digits of the text read as 12.5, so "above 0" now holds and C1 shows its default
  // 7.
  EXPECT_EQ(Shown(C1), "7");
  EXPECT_EQ(Maru_Value.C2, 12.5);
}

TEST_F(RoundFrameTest, ReDefaultReplacesATypedValueWithoutAWordAlsoWhenSilent) {
  const Maru_Row rows[] = {
      {.sym = W1, .tests = {{{[](double v) { return v >= 20; }, Says("20以上"), 250}}}},
      {.sym = L1, .redefault_by = {W1, -1}, .redefault = Twice_W1,
       .tests = {{{[](double v) { return v >= 1000; }, Says("never shown"), 1}}}},
  };
  Box(W1).Text = "60";
  Box(L1).Text = "5";
  // W1 60 makes L1 2 × 60 = 120, which is below the row's own limit of 1000; the silence proves
  // that a re-defaulted value goes untested.
  Run(rows, W1);
  EXPECT_EQ(Maru_Value.L1, 120);
  EXPECT_EQ(Shown(L1), "120");
  EXPECT_EQ(Next_Size_Index, 99);
  Silent_Check = -1;
  Box(L1).Text = "7";
  Run(rows, W1);
  EXPECT_EQ(Shown(L1), "120");
  Silent_Check = 0;
  EXPECT_TRUE(dialogs.Transcript().empty());
}

TEST_F(RoundFrameTest, OnlyIfEnteredTakesTheValueUntestedWhenAnotherBoxWasEntered) {
  const Maru_Row rows[] = {
      {.sym = L1, .tests = {{{[](double v) { return v >= 20; }, Says("20以上を入力して下さい！"), 300}}},
       .only_if_entered = true},
  };
  Box(L1).Text = "5";
  // 5 is under the limit of 20, yet entering W1 leaves it alone; entering L1 below refuses the
  // same text and puts 300.
  Run(rows, W1);
  EXPECT_EQ(Maru_Value.L1, 5);
  EXPECT_EQ(Next_Size_Index, 99);
  Expect_Refusal("20以上を入力して下さい！");
  Run(rows, L1);
  EXPECT_EQ(Maru_Value.L1, 300);
  EXPECT_EQ(Shown(L1), "300");
  EXPECT_EQ(Next_Size_Index, Box_Index(L1));
  EXPECT_EQ(dialogs.Transcript().at(0).buttons, vb::vbOKOnly);
}

TEST_F(RoundFrameTest, ASilentRunTakesValuesAsReadAndCorrectsOnlyTheRowsMarkedSo) {
  const Maru_Row rows[] = {
      {.sym = W1, .tests = {{{[](double v) { return v >= 20; }, Says("20以上"), 250}}}},
      {.sym = C1, .tests = {{{[](double v) { return v == 0 || v >= 5; }, Says("5 以上"), 0.0, true}}}},
  };
  Box(W1).Text = "10";
  Box(C1).Text = "3";
  Silent_Check = -1;
  // W1 10 fails its test but stays; C1 3 is corrected to 0 because its test ends in true, and the
  // focus index moves to C1 although no message appears.
  Run(rows, W1);
  Silent_Check = 0;
  EXPECT_EQ(Maru_Value.W1, 10);
  EXPECT_EQ(Shown(W1), "10");
  EXPECT_EQ(Maru_Value.C1, 0);
  EXPECT_EQ(Shown(C1), "0");
  EXPECT_EQ(Next_Size_Index, Box_Index(C1));
  EXPECT_TRUE(dialogs.Transcript().empty());
}

double Limit_Of_W1() { return Maru_Value.W1 / 2; }

TEST_F(RoundFrameTest, TwoRefusalsShowTwoBoxesInBoxOrderAndTheFocusGoesToTheLater) {
  const Maru_Row rows[] = {
      {.sym = W1, .tests = {{{[](double v) { return v >= 20; }, Says("20以上"), 125.00000000000001}}}},
      {.sym = L1, .tests = {{{[](double v) { return v <= Maru_Value.W1 / 2; }, Says("L1 - ", Limit_Of_W1, "以下"), Limit_Of_W1}}}},
  };
  Box(W1).Text = "10";
  Box(L1).Text = "100";
  Expect_Refusal("20以上");
  Expect_Refusal("L1 - 62.5以下");
  // W1 10 is replaced by 125 first, so L1 100 is held to 125 / 2 = 62.5 and not to 5. Both rows
  // are tested although Sita1 is the entered box, as neither sets only_if_entered.
  Run(rows, Sita1);
  EXPECT_EQ(Shown(W1), "125");
  EXPECT_EQ(Shown(L1), "62.5");
  EXPECT_EQ(Next_Size_Index, Box_Index(L1));
  EXPECT_EQ(dialogs.Pending(), 0u);
}

TEST_F(RoundFrameTest, DefaultsByDiameter) {
  struct Case {
    double w1, less_50_above_125, up_to_100;
  };
  // The drop of 50 starts just above 125: 125 still gives 100 in both rules, while 125.5 gives
  // 75.5.
  for (const Case& c : {Case{80, 55, 80}, Case{100, 75, 100}, Case{125, 100, 100}, Case{125.5, 75.5, 75.5}, Case{300, 250, 250}}) {
    Maru_Value.W1 = c.w1;
    EXPECT_EQ(Maru_Rule::W1_Less_50_Above_125(), c.less_50_above_125) << c.w1;
    EXPECT_EQ(Maru_Rule::W1_Up_To_100_Then_Less_50(), c.up_to_100) << c.w1;
  }
}

}  // namespace
}  // namespace round_frame_check_test
}  // namespace mrx6
