// The round duct checks run through the dispatcher as the entry form runs them, with the round figures
// the program installs: what a check hands its figure is read back from the item size block.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/checks/round/round_checks.h"
#include "mrx6/checks/round/round_values.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/figures/round/store_figures.h"
#include "mrx6/figures/round/round_check_fixture.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/round/rows.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/dialogs/msgbox.h"

namespace mrx6::testing {
namespace round_check_test {
namespace {

using namespace Sym;

// The round checks' fixture with the shapes' rows the program registers.
class RoundCheckTest : public mrx6::testing::RoundCheckTest {
 protected:
  void SetUp() override {
    testing::Plain_Entry_Forms();
    mrx6::testing::RoundCheckTest::SetUp();
    Family_Shape_Rows(round_rows::Family);
  }
};

constexpr std::initializer_list<int> kTankanArgs = {W1, L1, L2, Sita1, C1, C2};

TEST_F(RoundCheckTest, ShortPipeFirstPassDrawsTheDefaultsAndFillsNoBox) {
  Choose("丸短管");
  EXPECT_EQ(Stored(kTankanArgs), (std::vector<double>{200, 150, 150, 90, 0, 0}));
  Expect_Empty({W1, L1, Sita1, C1, C2});
  EXPECT_EQ(MaxSize_List[0], 200);
  Enter(W1, "200");
  EXPECT_EQ(Shown(L1), "150");
  EXPECT_EQ(Shown(Sita1), "90");
  Expect_Empty({C1, C2});
  EXPECT_TRUE(dialogs.Transcript().empty());
}

TEST_F(RoundCheckTest, ShortPipeLongSideFollowsTheAngle) {
  struct Case {
    const char* angle;
    double l2;
  };
  // 200 / tan 60 = 115.47 and 200 / tan 30 = 346.41, in whole millimetres; a square end adds nothing.
  for (const Case& c : {Case{"60", 265}, Case{"30", 496}, Case{"90", 150}, Case{"15", 150 + 746}}) {
    SCOPED_TRACE(c.angle);
    Choose("丸短管");
    Enter(W1, "200");
    Enter(Sita1, c.angle);
    EXPECT_EQ(Entry_Sizes()[L2], c.l2);
  }
}

TEST_F(RoundCheckTest, ShortPipeRefusals) {
  Choose("丸短管");
  Enter(W1, "200");
  Expect_Refusal("15°～ 90°内で入力して下さい！");
  Enter(Sita1, "10");
  EXPECT_EQ(Shown(Sita1), "90");
  Expect_Focus(Sita1);
  // Tested only in its own box: standing there while L1 is entered it is taken.
  Box(Sita1).Text = "10";
  Enter(L1, "150");
  EXPECT_EQ(Entry_Sizes()[Sita1], 10);
  EXPECT_EQ(Next_Size_Index, 99);
  // W1 is tested on every run.
  Box(W1).Text = "15";
  Expect_Refusal("20以上を入力して下さい！");
  Enter(L1, "150");
  EXPECT_EQ(Shown(W1), "250");
  Expect_Focus(W1);
}

TEST_F(RoundCheckTest, ShortPipeNotchAndItsAllowance) {
  Choose("丸短管");
  Enter(W1, "200");
  Expect_Refusal("5 以上を入力してください !!");
  Enter(C1, "3");
  EXPECT_EQ(Shown(C1), "0");
  EXPECT_EQ(Entry_Sizes()[C1], 0);
  Expect_Focus(C1);
  Enter(C1, "0");
  EXPECT_EQ(Next_Size_Index, 99);
  Enter(C1, "8");
  EXPECT_EQ(Shown(C2), "15");
  Expect_Refusal("5 以上を入力してください !!");
  Enter(C2, "4");
  EXPECT_EQ(Shown(C2), "15");
  Expect_Focus(C2);
  Box(C2).Text = "4";
  Enter(L1, "150");
  EXPECT_EQ(Entry_Sizes()[C2], 4);
  EXPECT_EQ(Next_Size_Index, 99);
}

TEST_F(RoundCheckTest, AStoredNotchBelow5IsCorrectedWithoutABoxOnASilentRun) {
  Choose("丸短管");
  Fill({{W1, "200"}, {L1, "150"}, {Sita1, "90"}, {C1, "3"}, {C2, "20"}});
  Silently(C2);
  EXPECT_EQ(Shown(C1), "0");
  EXPECT_EQ(Entry_Sizes()[C2], 0);  // no notch, no allowance
  EXPECT_EQ(Next_Size_Index, Box_Index(C1));
  Fill({{C1, "8"}, {C2, "4"}});
  Silently(C2);
  EXPECT_EQ(Shown(C2), "15");
  EXPECT_EQ(Next_Size_Index, Box_Index(C2));
  EXPECT_TRUE(dialogs.Transcript().empty());
}

TEST_F(RoundCheckTest, BothEndsAngled) {
  Choose("丸両角度短管");
  // 200 tan 12.5° on each end, unrounded.
  EXPECT_NEAR(Entry_Sizes()[L2], 44.338932528588, 1e-9);
  EXPECT_NEAR(Entry_Sizes()[L3], 44.338932528588, 1e-9);
  EXPECT_NEAR(Entry_Sizes()[L4], 238.677865057176, 1e-9);
  EXPECT_EQ(Stored({C1, C2, C3}), (std::vector<double>{0, 0, 1}));
  Enter(Sita1, "0");
  EXPECT_EQ(Entry_Sizes()[L2], 0);
  Expect_Refusal("70°以内で入力して下さい！");
  Enter(Sita1, "75");
  EXPECT_EQ(Shown(Sita1), "12.5");
  Expect_Focus(Sita1);
  Enter(C1, "0");
  Expect_Refusal("1～60以内で入力して下さい！");
  Enter(C1, "61");
  EXPECT_EQ(Shown(C1), "0");
  Expect_Focus(C1);
  Enter(C3, "2");
  EXPECT_EQ(Entry_Sizes()[C3], 2);
  for (const char* bad : {"1.5", "3"}) {
    Expect_Refusal("1か2を入力して下さい！");
    Enter(C3, bad);
    EXPECT_EQ(Shown(C3), "1");
    Expect_Focus(C3);
  }
}

constexpr std::initializer_list<int> kHArgs = {W1, W2, W3, W4, L1, L2, L3, L4, C1, C2, C3, C4, C5, C6, S1, S2, S3};

TEST_F(RoundCheckTest, HPipeFollowsFromW1) {
  Choose("丸H管");
  EXPECT_EQ(Stored(kHArgs),
            (std::vector<double>{250, 250, 250, 250, 550, 550, 550, 250, 150, 150, 150, 150, 150, 150, 1, 1, 1}));
  Expect_Empty({W1, W2, W3, W4, C1, C2, C3, C4, L3, C5, L4, S1, S2, S3});
  EXPECT_TRUE(dialogs.Transcript().empty());
  // Enter in W3 fills the boxes that follow from it.
  Enter(W3, "250");
  for (int sym : {W2, W4, C1, C3, C4, L3, S1, S2, S3}) EXPECT_NE(Shown(sym), "") << sym;
  Expect_Empty({C2, C5, L4});
  Enter(L3, "550");
  EXPECT_EQ(Shown(C5), "150");
  EXPECT_EQ(Shown(L4), "250");
}

TEST_F(RoundCheckTest, HPipeLimitsTiedToOtherBoxes) {
  Choose("丸H管");
  Fill({{W1, "300"}, {W2, "200"}});
  Expect_Refusal("W3 - 200以下を入力して下さい！");
  Enter(W3, "250");
  EXPECT_EQ(Entry_Sizes()[W3], 200);
  Expect_Focus(W3);
  Box(W2).Text = "0";
  Enter(W3, "300");
  EXPECT_EQ(Entry_Sizes()[W3], 300);
  EXPECT_EQ(Next_Size_Index, 99);

  Choose("丸H管");
  Enter(W4, "100");
  Expect_Refusal("L3 - 140以上を入力して下さい！");
  Enter(L3, "120");
  EXPECT_EQ(Shown(L3), "400");
  Expect_Focus(L3);
  Expect_Refusal("C5 - 280以下を入力して下さい！");
  Enter(C5, "300");
  EXPECT_EQ(Shown(C5), "150");
  EXPECT_EQ(Entry_Sizes()[C6], 150);
  Expect_Focus(C5);
  Enter(L4, "0");  // 100 + the longer of C2 and C4
  EXPECT_EQ(Shown(L4), "250");
  Expect_Refusal("S2は0か1を入力して下さい！");
  Enter(S2, "2");
  EXPECT_EQ(Shown(S2), "1");
  Expect_Focus(S2);
  Enter(S2, "0");
  EXPECT_EQ(Entry_Sizes()[S2], 0);
}

TEST_F(RoundCheckTest, HPipeZeroSwitchesAPartOff) {
  Choose("丸H管");
  Fill({{C3, "200"}, {C4, "210"}, {S2, "1"}});
  Enter(W2, "0");
  EXPECT_EQ(Stored({C3, C4, S2, L2}), (std::vector<double>{0, 0, 0, 0}));
  EXPECT_EQ(Shown(C3), "0");
  EXPECT_EQ(Shown(S2), "0");
  Choose("丸H管");
  Enter(W2, "0");  // empty boxes keep their empty rules
  EXPECT_EQ(Stored({C3, C4, S2, L2}), (std::vector<double>{150, 150, 1, 0}));

  Choose("丸H管");
  Fill({{L3, "30"}, {C5, "100"}, {L4, "300"}, {S3, "1"}});
  Enter(W4, "0");
  EXPECT_EQ(Stored({L3, C5, C6, L4, S3}), (std::vector<double>{30, 0, 0, 0, 0}));
  EXPECT_EQ(Next_Size_Index, 99);
}

TEST_F(RoundCheckTest, AStoredHPipeTooWideIsNarrowedWithoutABox) {
  Choose("丸H管");
  Fill({{W1, "10"}, {W2, "200"}, {W3, "250"}});
  Silently(W1);
  EXPECT_EQ(Entry_Sizes()[W1], 10);
  EXPECT_EQ(Shown(W3), "10");  // the limit: the narrower of W1 and W2, as stored
  EXPECT_EQ(Next_Size_Index, Box_Index(W3));
  EXPECT_TRUE(dialogs.Transcript().empty());
}

constexpr std::initializer_list<int> kFGArgs = {W1, W2, W3, C1, C2, C3};

TEST_F(RoundCheckTest, FlangeDefaultsAndRefusals) {
  Choose("丸FG");
  EXPECT_EQ(Stored(kFGArgs), (std::vector<double>{300, 350, 325, 0, 12, 9}));
  EXPECT_EQ(MaxSize_List[0], 300);  // the inner diameter chooses the plate
  Enter(W1, "0");
  EXPECT_EQ(Stored({W1, W2, W3, C2}), (std::vector<double>{0, 300, 150, 4}));
  Choose("丸FG");
  Expect_Refusal("10以上を入力して下さい！");
  Enter(W1, "5");
  EXPECT_EQ(Entry_Sizes()[W1], 300);
  Expect_Focus(W1);
  Expect_Refusal("310以上で入力して下さい！");
  Enter(W2, "309");
  EXPECT_EQ(Shown(W2), "350");
  Expect_Focus(W2);
  Expect_Refusal("350以下で入力して下さい！");
  Enter(W3, "360");
  EXPECT_EQ(Shown(W3), "325");
  Expect_Focus(W3);
  Enter(W3, "340");
  Enter(W1, "200");  // a diameter entered centres the bolt circle anew
  EXPECT_EQ(Shown(W3), "275");
  Choose("丸FG");
  Enter(W3, "300");
  Expect_Refusal("25以下にして下さい！");
  Enter(C3, "25.5");
  EXPECT_EQ(Shown(C3), "9");
  Expect_Focus(C3);
  Enter(C3, "25");
  EXPECT_EQ(Entry_Sizes()[C3], 25);
  Expect_Refusal("1以上をして下さい！");
  Enter(C3, "0");
  EXPECT_EQ(Shown(C3), "9");
  Expect_Focus(C3);
  // A negative hole diameter takes the usual 9, not a hole count.
  Expect_Refusal("ﾏｲﾅｽ値入力できません！");
  Enter(C3, "-1");
  EXPECT_EQ(Shown(C3), "9");
  Expect_Focus(C3);
  Expect_Refusal("150を超えて入力できません！");
  Enter(C2, "151");
  EXPECT_EQ(Shown(C2), "12");
  Expect_Focus(C2);
  Enter(C2, "8.5");
  EXPECT_EQ(Entry_Sizes()[C2], 8.5);
}

TEST_F(RoundCheckTest, FlangeDivisionTakesNoHoles) {
  Choose("丸FG");
  Fill({{C2, "12"}, {C3, "9"}});
  Expect_Refusal("0・2・4 しか入力できません！");
  Enter(C1, "3");
  EXPECT_EQ(Shown(C1), "0");
  Expect_Focus(C1);
  Enter(C1, "2");
  EXPECT_EQ(Shown(C2), "0");
  EXPECT_EQ(Shown(C3), "0");
  Expect_Refusal("分割時は、ﾎﾞﾙﾄ穴つけれません！");
  Enter(C2, "8");
  EXPECT_EQ(Shown(C2), "0");
  Expect_Focus(C2);
  Box(C2).Text = "8";
  Enter(W3, "325");
  EXPECT_EQ(Shown(C2), "0");
  EXPECT_EQ(Next_Size_Index, 99);
}

TEST_F(RoundCheckTest, AStoredFlangeWithHolesWithoutDiameterIsCorrectedWithoutABox) {
  Choose("丸FG");
  Fill({{W1, "300"}, {W2, "350"}, {W3, "325"}, {C1, "0"}, {C2, "12"}, {C3, "0"}});
  Silently(W1);
  EXPECT_EQ(Shown(C3), "9");
  EXPECT_EQ(Next_Size_Index, Box_Index(C3));
  EXPECT_TRUE(dialogs.Transcript().empty());
}

TEST(RoundFlange, HoleCountByDiameter) {
  struct Case {
    double d;
    int count;
  };
  for (const Case& c : {Case{0, 4}, Case{75, 4}, Case{75.5, 6}, Case{125, 6}, Case{225, 8}, Case{350, 12}, Case{525, 16},
                        Case{750, 20}, Case{1000, 24}, Case{1500, 28}, Case{1500.5, 30}})
    EXPECT_EQ(MaruFG_HoleCount(c.d), c.count) << c.d;
}

TEST_F(RoundCheckTest, OvalPinky) {
  Choose("丸Oﾋﾟﾝｷｰ");
  EXPECT_EQ(Stored({W1, W2, F1, S1, C1, C2, C3, C4}), (std::vector<double>{250, 200, 150, 110, 100, 100, 100, 50}));
  Expect_Empty({W1, W2, F1, S1, C1, C2, C3, C4});
  Box(W1).Text = "250";
  Expect_Refusal("250以下を入力して下さい！");
  Enter(W2, "300");
  EXPECT_EQ(Shown(W2), "200");
  Expect_Focus(W2);
  Expect_Refusal("20以上を入力して下さい！");
  Enter(W2, "10");
  EXPECT_EQ(Shown(W2), "225");
  Expect_Focus(W2);
  Enter(W2, "250");
  EXPECT_EQ(Next_Size_Index, 99);
  Expect_Refusal("10以上を入力して下さい！");
  Enter(C2, "5");
  EXPECT_EQ(Shown(C2), "50");
  Expect_Focus(C2);

  // Without an outlet width the straight part is 0, without a word.
  Choose("丸Oﾋﾟﾝｷｰ");
  Box(S1).Text = "120";
  Enter(F1, "150");
  EXPECT_EQ(Shown(S1), "0");
  EXPECT_EQ(Next_Size_Index, 99);
  Choose("丸Oﾋﾟﾝｷｰ");
  Enter(W2, "");  // every box filled in one run
  for (int sym : {W1, W2, F1, S1, C1, C2, C3, C4}) EXPECT_NE(Shown(sym), "") << sym;
  EXPECT_EQ(Shown(W2), "200");
}

TEST_F(RoundCheckTest, OvalCollar) {
  Choose("丸Oｶﾗｰ");
  EXPECT_EQ(Stored({W1, C1, F1, S1, C2, C3, C4, C5, L1, L2}),
            (std::vector<double>{250, 100, 150, 110, 50, 50, 50, 50, 450, 350}));
  Enter(F1, "");
  Expect_Empty({W1, C1, F1, S1, C2, C3, C4, C5});
  Enter(C1, "");  // C1 entered: every empty box filled in one run
  EXPECT_EQ(Shown(W1), "250");
  for (int sym : {C1, F1, S1, C2, C3, C4, C5}) EXPECT_NE(Shown(sym), "") << sym;

  Fill({{W1, "300"}, {C1, "120"}, {C2, "60"}, {C3, "40"}, {C4, "70"}, {C5, "80"}});
  Enter(F1, "150");
  EXPECT_EQ(Stored({L1, L2}), (std::vector<double>{520, 450}));
  // Tested on every run: out of range in S1 and C4 while F1 is entered, two boxes in box order.
  Fill({{S1, "10"}, {C4, "3"}});
  Expect_Refusal("20以上を入力して下さい！");
  Expect_Refusal("5以上を入力して下さい！");
  Enter(F1, "150");
  EXPECT_EQ(Shown(S1), "110");
  EXPECT_EQ(Shown(C4), "50");
  Expect_Focus(C4);
  Enter(S1, "0");
  EXPECT_EQ(Entry_Sizes()[S1], 0);
}

TEST_F(RoundCheckTest, AFieldKeepsItsValueAcrossShapes) {
  Choose("丸Oｶﾗｰ");
  Choose("丸FG");
  // The flange does not use L1: it keeps the collar's oval size.
  EXPECT_EQ(Maru_Value.L1, 450);
  Choose("丸H管");
  Enter(C3, "180");
  Choose("丸両角度短管");
  // The short pipe's empty C3 box gives it its own value; C4, which it does not use, keeps the H pipe's.
  EXPECT_EQ(Maru_Value.C3, 1);
  EXPECT_EQ(Maru_Value.C4, 180);
}

}  // namespace
}  // namespace round_check_test
}  // namespace mrx6::testing
