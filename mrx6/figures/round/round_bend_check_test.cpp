// The round bends' checks through the dispatcher: the segmented and reducing elbows, the S pipes. The
// figure's arguments are read back from the item size block the round figures store.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "mrx6/checks/round/round_values.h"
#include "mrx6/common/development_state.h"
#include "mrx6/figures/round/round_check_fixture.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/round/rows.h"

namespace mrx6::testing {
namespace round_bend_check_test {
namespace {

using namespace Sym;

constexpr std::initializer_list<int> kErubo = {W1, R1, R2, S1, S2, Sita1, C1};
constexpr std::initializer_list<int> kIkeiErubo = {W1, W2, R1, R2, S1, S2, Sita1, C1};
constexpr std::initializer_list<int> kSKan = {W1, F1, L1, L2, L3, L4, S1, S2, C1, Sita1};
constexpr const char* kSegmented = "丸ｴﾙﾎﾞ_内繋ぎ";

class RoundBendTest : public RoundCheckTest {
 protected:
  void SetUp() override {
    testing::Plain_Entry_Forms();
    RoundCheckTest::SetUp();
    testing::Family_Shape_Rows(round_rows::Family);
  }
  static double Tan_Deg(double a) { return std::tan(a * M_PI / 180); }
  // No message box opened in the test so far (an unscripted one fails the test where it opens).
  void Expect_No_Box() { EXPECT_TRUE(dialogs.Transcript().empty()); }
  // W2 typed with W1 standing in its box: each refused with its message, the box and focus corrected.
  struct W2_Case {
    const char* w1;
    const char* w2;
    const char* message;
    const char* after;
  };
  void W2_Refusals(std::initializer_list<W2_Case> cases) {
    for (const W2_Case& c : cases) {
      SCOPED_TRACE(c.w2);
      Box(W1).Text = c.w1;
      Expect_Refusal(c.message);
      Enter(W2, c.w2);
      EXPECT_EQ(Shown(W2), c.after);
      Expect_Focus(W2);
    }
  }
};

// ---- The elbows --------------------------------------------------------------------------------------

TEST_F(RoundBendTest, AFirstPassDrawsTheDefaultsUnderEitherMethodAndFillsNoBox) {
  for (int16_t method : {1, 2}) {
    SCOPED_TRACE(method);
    MaruInput_Pattern = method;
    Choose(kSegmented);
    EXPECT_EQ(Stored(kErubo), (std::vector<double>{200, 100, 200, 60, 60, 90, 4}));
    Expect_Empty({W1, R1, R2, S1, S2, Sita1, C1});
    // The reducing elbow's empty W2 box sets W2 by W1 over the first pass's 100.
    Choose("丸異径ｴﾙﾎﾞ");
    EXPECT_EQ(Stored(kIkeiErubo), (std::vector<double>{200, 150, 100, 200, 60, 60, 90, 4}));
    Expect_Empty({W1, W2, R1, R2, S1, S2, Sita1, C1});
  }
  Expect_No_Box();
}

TEST_F(RoundBendTest, ANewDiameterBringsItsRadiusUnderTheInnerRadiusMethod) {
  Choose(kSegmented);
  Enter(W1, "300");
  EXPECT_EQ(Shown(R1), "150");
  EXPECT_EQ(Shown(S1), "60");
  EXPECT_EQ(Shown(S2), "60");
  EXPECT_EQ(Shown(Sita1), "90");
  EXPECT_EQ(Shown(C1), "4");
  EXPECT_EQ(Maru_Value.R2, 300);
  // Whatever the radius box held.
  Box(R1).Text = "90";
  Enter(W1, "120");
  EXPECT_EQ(Shown(R1), "75");
  EXPECT_EQ(Stored({R1, R2}), (std::vector<double>{75, 135}));
  Expect_No_Box();
}

TEST_F(RoundBendTest, TheCentreLineMethodReadsTheR2BoxAndDerivesR1) {
  MaruInput_Pattern = 2;
  Choose(kSegmented);
  EXPECT_EQ(Box_Index(R2), 1);
  EXPECT_EQ(Box_Index(R1), 99);
  Enter(W1, "120");
  EXPECT_EQ(Shown(R2), "180");
  EXPECT_EQ(Maru_Value.R1, 120);
  Box(R2).Text = "300";
  Enter(W1, "120");
  EXPECT_EQ(Stored({R1, R2}), (std::vector<double>{240, 300}));
  // Below W1/2 + 30, whichever box was entered.
  Box(R2).Text = "120";
  Expect_Refusal("130以上を入力して下さい！");
  Enter(W1, "200");
  EXPECT_EQ(Shown(R2), "200");
  EXPECT_EQ(Stored({R1, R2}), (std::vector<double>{100, 200}));
  Expect_Focus(R2);
}

TEST_F(RoundBendTest, AnInnerRadiusBelow50IsRefusedOnlyInItsOwnBoxOnTheSegmentedElbow) {
  Choose(kSegmented);
  Enter(W1, "200");
  Expect_Refusal("50以上を入力して下さい！");
  Enter(R1, "40");
  EXPECT_EQ(Shown(R1), "100");
  Expect_Focus(R1);
  Box(R1).Text = "40";
  Enter(W1, "200");  // a new diameter brings its radius, without a word
  EXPECT_EQ(Maru_Value.R1, 100);
  EXPECT_EQ(Shown(R1), "100");
  Box(R1).Text = "40";
  Enter(S2, "60");  // taken as it stands
  EXPECT_EQ(Maru_Value.R1, 40);
  EXPECT_EQ(Maru_Value.R2, 140);
  // The reducing elbow refuses it whichever box was entered, with its own default.
  Choose("丸異径ｴﾙﾎﾞ");
  Enter(W1, "120");
  Box(R1).Text = "40";
  Expect_Refusal("50以上を入力して下さい！");
  Enter(S2, "60");
  EXPECT_EQ(Shown(R1), "70");
  Expect_Focus(R1);
}

TEST_F(RoundBendTest, TheAngleSetsThePieceCountAndTheCountBoxIsTestedInItsOwnBox) {
  Choose(kSegmented);
  Enter(W1, "200");
  struct Case {
    const char* angle;
    const char* count;
  };
  for (const Case& c : {Case{"15", "3"}, Case{"11", "2"}, Case{"90", "4"}}) {
    SCOPED_TRACE(c.angle);
    Box(C1).Text = "6";
    Enter(Sita1, c.angle);
    EXPECT_EQ(Shown(C1), c.count);
  }
  Box(C1).Text = "6";
  Expect_Refusal("10度を下回る入力は、できません！");
  Enter(Sita1, "5");
  EXPECT_EQ(Shown(Sita1), "90");
  EXPECT_EQ(Shown(C1), "4");
  Expect_Focus(Sita1);
  for (const char* count : {"8", "1"}) {
    SCOPED_TRACE(count);
    Expect_Refusal("2～7の範囲で入力してください！");
    Enter(C1, count);
    EXPECT_EQ(Shown(C1), "4");
    Expect_Focus(C1);
  }
  Enter(C1, "6.9");  // the whole part
  EXPECT_EQ(Shown(C1), "6");
}

// A count that stands in its box while another box is entered, or that a stored item brings back, never
// reaches the pieces outside the rule.
TEST_F(RoundBendTest, ACountOutsideTheRuleIsReplacedBeforeThePiecesAreWorkedOut) {
  Choose(kSegmented);
  Enter(W1, "200");
  for (const char* count : {"1", "0", "-3", "9"}) {
    SCOPED_TRACE(count);
    Box(C1).Text = count;
    Enter(S2, "60");
    EXPECT_EQ(Shown(C1), "4");
    EXPECT_EQ(Entry_Sizes()[C1], 4);
    EXPECT_TRUE(std::isfinite(Maru_Value.Piece_Sita));
    EXPECT_GT(Maru_Value.Piece_Sita, 0);
  }
  Box(C1).Text = "12";
  Silently(S1);
  EXPECT_EQ(Entry_Sizes()[C1], 4);
  // The reducing elbow below a right angle: only 3 pieces.
  Choose("丸異径ｴﾙﾎﾞ");
  Enter(W1, "200");
  Enter(Sita1, "60");
  Box(C1).Text = "5";
  Enter(S2, "60");
  EXPECT_EQ(Shown(C1), "3");
  Expect_No_Box();
}

TEST_F(RoundBendTest, PiecesTooShortAlongTheInnerSideAreRefusedAfterTheirBoxes) {
  struct Case {
    const char* w1;
    const char* sita;
    const char* s1;
    const char* s2;
    int method;
    const char* message;
    int focus;
    std::vector<double> after;  // W1 R1 R2 S1 S2 Sita1 C1 as the figure gets them
    int16_t error;
  };
  // 2 × 50 tan 2.5° = 4.366 (seven pieces of 5° at R1 50); 50 tan 7.5° = 6.58 (seven pieces of 15°).
  const Case cases[] = {
      {"200", "30", "60", "60", 1, "ピース数かR1を修正して下さい！", C1, {200, 100, 200, 60, 60, 30, 4}, 1},
      {"120", "30", "60", "60", 1, "ピース数かR1を修正して下さい！", C1, {120, 70, 130, 60, 60, 30, 4}, 1},
      {"200", "90", "0", "60", 1, "S1 を修正して下さい！", S1, {200, 50, 150, 60, 60, 90, 7}, 3},
      {"200", "90", "60", "0", 1, "S2 を修正して下さい！", S2, {200, 50, 150, 60, 60, 90, 7}, 4},
      {"200", "90", "0", "0", 1, "S1・S2 を修正して下さい！", S1, {200, 50, 150, 60, 60, 90, 7}, 2},
      // Under the centre-line method the reset radius is shown in the R2 box, R2 derived at once.
      {"200", "30", "60", "60", 2, "ピース数かR1を修正して下さい！", C1, {200, 100, 200, 60, 60, 30, 4}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.w1) + " " + c.sita + " " + c.s1 + " " + c.s2 + " method " + std::to_string(c.method));
    MaruInput_Pattern = static_cast<int16_t>(c.method);
    Choose(kSegmented);
    Fill({{W1, c.w1}, {S1, c.s1}, {S2, c.s2}, {Sita1, c.sita}});
    Box(c.method == 1 ? R1 : R2).Text = c.method == 1 ? "50" : std::to_string(std::atoi(c.w1) / 2 + 50).c_str();
    Expect_Refusal(c.message);
    Enter(C1, "7");
    EXPECT_EQ(Stored(kErubo), c.after);
    EXPECT_EQ(Maru_Value.Len_Error, c.error);
    EXPECT_EQ(Shown(C1), vb::CStr(c.after[6]));
    if (c.method == 1) EXPECT_EQ(Shown(R1), vb::CStr(c.after[1]));
    if (c.method == 2) EXPECT_EQ(Shown(R2), vb::CStr(c.after[2]));
    Expect_Focus(c.focus);
  }
  EXPECT_NEAR(2 * 50 * Tan_Deg(2.5), 4.366, 5e-4);
}

TEST_F(RoundBendTest, ShortPiecesPassWithoutAWordWhenTheDiameterOrRadiusWasEnteredOrSilently) {
  Choose(kSegmented);
  Fill({{W1, "200"}, {S1, "60"}, {S2, "60"}, {Sita1, "30"}, {C1, "4"}});
  Enter(R1, "50");  // four pieces of 10° at R1 50: 2 × 50 tan 5° = 8.75 along the inner side
  EXPECT_NEAR(Maru_Value.Inner_LenMid, 2 * 50 * Tan_Deg(5), 1e-9);
  EXPECT_EQ(Maru_Value.Len_Error, 0);
  Silently(C1);
  EXPECT_EQ(Maru_Value.Len_Error, 0);
  // The reducing elbow: W2 entered.
  Choose("丸異径ｴﾙﾎﾞ");
  Fill({{W1, "200"}, {R1, "50"}, {S1, "60"}, {S2, "60"}, {Sita1, "18"}, {C1, "3"}});
  Enter(W2, "150");
  EXPECT_NEAR(Maru_Value.Inner_LenMid, 2 * 50 * Tan_Deg(4.5), 1e-9);
  Expect_No_Box();
  // ... and the angle entered: three pieces of 9° at R1 50 are 2 × 50 tan 4.5° = 7.87 along the inner
  // side; the radius the refusal brings, 100, gives them 15.74.
  EXPECT_NEAR(2 * 50 * Tan_Deg(4.5), 7.87, 5e-3);
  Expect_Refusal("ピース数かR1を修正して下さい！");
  Enter(Sita1, "18");
  EXPECT_NEAR(Maru_Value.Inner_LenMid, 15.74, 5e-3);
  EXPECT_EQ(Stored({C1, R1, R2}), (std::vector<double>{3, 100, 200}));
}

TEST_F(RoundBendTest, TheReducingElbowTestsW2AgainstW1) {
  Choose("丸異径ｴﾙﾎﾞ");
  Enter(W1, "200");
  W2_Refusals({{"200", "250", "199以下を入力して下さい！", "150"},
               {"200", "90", "100以上を入力して下さい！", "150"},
               {"120", "40", "50以上を入力して下さい！", "50"}});
}

TEST_F(RoundBendTest, TheReducingElbowsPieceCountFollowsTheAngleAndTheDiameter) {
  Choose("丸異径ｴﾙﾎﾞ");
  Enter(W1, "200");
  Enter(Sita1, "60");
  EXPECT_EQ(Shown(C1), "3");
  Expect_Refusal("90度を下回る時は3ﾋﾟｰｽのみです。！");
  Enter(C1, "4");
  EXPECT_EQ(Shown(C1), "3");
  Expect_Focus(C1);
  Enter(C1, "3");
  EXPECT_EQ(Shown(C1), "3");
  Choose("丸異径ｴﾙﾎﾞ");
  Enter(W1, "500");
  EXPECT_EQ(Shown(C1), "5");
  for (const auto& [count, message] : {std::pair{"3", "4～7の範囲で入力してください！"}, std::pair{"9", "7以下で入力してください！"}}) {
    SCOPED_TRACE(count);
    Expect_Refusal(message);
    Enter(C1, count);
    EXPECT_EQ(Shown(C1), "5");
    Expect_Focus(C1);
  }
  // Refused also while a stored item is re-read, without a box.
  Box(C1).Text = "9";
  Size_Index = Box_Index(C1);
  Silent_Check = -1;
  First_Pass = "True";
  NumSet_Call(Entry_Sizes());
  Silent_Check = 0;
  EXPECT_EQ(Entry_Sizes()[C1], 5);
  EXPECT_EQ(Next_Size_Index, Box_Index(C1));
}

// ---- S pipes -----------------------------------------------------------------------------------------

TEST_F(RoundBendTest, ANewSPipeRunsTwoBendsOfTwiceAtanHalf) {
  Choose("丸S管");
  const std::vector<double> got = Stored(kSKan);
  ASSERT_EQ(got.size(), 10u);
  EXPECT_EQ(std::vector<double>(got.begin(), got.begin() + 9),
            (std::vector<double>{200, 200, 400, 125, 125, 150, 60, 60, 3}));
  EXPECT_NEAR(got[9], 2 * std::atan(0.5) * 180 / M_PI, 1e-9);
  Expect_Empty({W1, F1, L1, L2, L3, S1, S2, C1});
  for (const auto& [w1, l1] : {std::pair{"150", 300.0}, std::pair{"150.5", 301.0}}) {
    Choose("丸S管");
    Enter(W1, w1);
    EXPECT_EQ(Entry_Sizes()[L1], l1) << w1;
  }
  Expect_No_Box();
}

TEST_F(RoundBendTest, TheSecondLegFollowsTheFirstAndARightAngleTakesThreePieces) {
  Choose("丸S管");
  Enter(W1, "200");
  Enter(L2, "200");
  EXPECT_EQ(Shown(L3), "200");
  EXPECT_EQ(Entry_Sizes()[L4], 0);
  EXPECT_EQ(Entry_Sizes()[Sita1], 90);
  Expect_Refusal("90°の時は、3ﾋﾟ-ｽだけです");
  Enter(C1, "5");
  EXPECT_EQ(Shown(C1), "3");
  Expect_Focus(C1);
  // A leg of 30 is taken, one below is refused and both legs return to the equal run.
  Enter(L2, "30");
  EXPECT_EQ(Stored({L2, L3}), (std::vector<double>{30, 30}));
  Expect_Refusal("30以上を入力して下さい！");
  Enter(L2, "29.9");
  EXPECT_EQ(Shown(L2), "125");
  EXPECT_EQ(Stored({L2, L3}), (std::vector<double>{125, 125}));
}

TEST_F(RoundBendTest, ARunTooShortForTheBendsIsReplacedByTheStandardRun) {
  struct Case {
    const char* w1;
    const char* l1;
    std::vector<double> after;  // L1 L2 L3 L4
    double sita;
  };
  // W1 400, F1 200, L1 250: legs 102.5, middle 45, 77.32°, bend radius 128.13 < 205. L1 200 = F1: no
  // middle leg, a bend radius of 100 at 45°, not 5 above W1/2.
  for (const Case& c : {Case{"400", "250", {800, 212.5, 212.5, 375}, std::atan(200.0 / 375) * 180 / M_PI},
                        Case{"200", "200", {400, 125, 125, 150}, 2 * std::atan(0.5) * 180 / M_PI}}) {
    SCOPED_TRACE(c.l1);
    Choose("丸S管");
    Fill({{W1, c.w1}, {F1, "200"}});
    Expect_Refusal("L寸法が短すぎます。L1・L2・L3を修正して下さい！");
    Enter(L1, c.l1);
    EXPECT_EQ(Stored({L1, L2, L3, L4}), c.after);
    EXPECT_NEAR(Entry_Sizes()[Sita1], c.sita, 1e-9);
    EXPECT_EQ(Shown(L1), vb::CStr(c.after[0]));
    EXPECT_EQ(Shown(L3), vb::CStr(c.after[2]));
    Expect_Focus(L1);
  }
  // Also while a stored item is re-read: corrected without a box.
  Choose("丸S管");
  Fill({{W1, "400"}, {F1, "200"}, {L1, "250"}});
  Silently(W1);
  EXPECT_EQ(Entry_Sizes()[L1], 800);
  EXPECT_EQ(Next_Size_Index, Box_Index(L1));
}

// Where both legs take the equal run the two bends meet with no straight between them: the middle leg's
// diagonal is twice that run, and each bend turns by twice atan(F1 / L1).
TEST_F(RoundBendTest, EqualLegsMeetWithNoMiddleStraight) {
  struct Case {
    const char* l1;
    const char* f1;
  };
  for (const Case& c : {Case{"400", "200"}, Case{"800", "200"}, Case{"1000", "999"}, Case{"300", "10.5"},
                        Case{"2500", "1200"}}) {
    SCOPED_TRACE(std::string(c.l1) + " " + c.f1);
    Choose("丸S管");
    Fill({{W1, "50"}, {F1, c.f1}});
    Enter(L1, c.l1);
    const double l1 = std::atof(c.l1), f1 = std::atof(c.f1);
    const Maru_Values& m = Maru_Value;
    EXPECT_NEAR(m.L2, (l1 * l1 + f1 * f1) / (4 * l1), 1e-9);
    EXPECT_NEAR(std::sqrt(f1 * f1 + m.L4 * m.L4), 2 * m.L2, 1e-9);
    EXPECT_NEAR(m.Sita1, 2 * std::atan(f1 / l1) * 180 / M_PI, 1e-9);
  }
  Expect_No_Box();
}

TEST_F(RoundBendTest, PieceCountsOfTheSPipes) {
  Choose("丸S管");
  Enter(W1, "200");
  Expect_Refusal("3・5・7 しかありません！");
  Enter(C1, "4");
  EXPECT_EQ(Shown(C1), "3");
  Expect_Focus(C1);
  Enter(C1, "7.8");
  EXPECT_EQ(Shown(C1), "7");
  Choose("丸異径S管");
  Enter(W1, "200");
  for (const char* count : {"4", "7"}) {
    Expect_Refusal("3・5 しかありません！");
    Enter(C1, count);
    EXPECT_EQ(Shown(C1), "3");
    Expect_Focus(C1);
  }
}

TEST_F(RoundBendTest, TheReducingSPipesSecondDiameterAndOffset) {
  Choose("丸異径S管");
  EXPECT_EQ(Stored({W1, W2, F2}), (std::vector<double>{200, 150, 25}));
  W2_Refusals({{"200", "210", "200 以下を入力して下さい！", "150"},
               {"80", "90", "80 以下を入力して下さい！", "80"},
               {"200", "15", "20以上を入力して下さい！", "150"}});
  // A new W1 works F2 out anew over what its box held, and tests the W2 standing in its box.
  Fill({{W2, "150"}, {F2, "40"}});
  Enter(W1, "200");
  EXPECT_EQ(Shown(F2), "25");
  Expect_Refusal("120 以下を入力して下さい！");
  Enter(W1, "120");
  EXPECT_EQ(Shown(W2), "70");
  Expect_Focus(W2);
}

// An empty W2 box below a W1 of 100 takes W1, not the W2 another round shape left.
TEST_F(RoundBendTest, AnEmptyW2BelowW1Of100TakesW1) {
  Choose("丸異径ｴﾙﾎﾞ");
  Enter(W1, "300");
  ASSERT_EQ(Maru_Value.W2, 250);
  Choose("丸異径S管");
  Enter(W1, "80");
  EXPECT_EQ(Stored({W1, W2, F2}), (std::vector<double>{80, 80, 0}));
  Expect_No_Box();
}

}  // namespace
}  // namespace round_bend_check_test
}  // namespace mrx6::testing
