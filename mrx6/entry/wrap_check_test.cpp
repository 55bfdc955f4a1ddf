/*
 * Checks the sizes that the wrap shapes U字管 and ﾊﾘﾏｷ_両角 derive, repair or refuse. Choosing the
 * shape makes a first pass on defaults; each later entry makes another pass, which leaves its
 * sizes in Check_Sizes and its verdict in Input_Error and Next_Size_Index. The held size and the
 * text in its box are tested separately, because a pass may change one without the other. Some
 * tests also make a silent pass, by setting First_Pass and Silent_Check before NumSet_Call, to
 * show which rules still hold when no message appears.
 */
#include "mrx6/checks/wrap_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "mrx6/checks/check_test_fixture.h"
#include "mrx6/checks/wrap_check_frame.h"

namespace mrx6 {
namespace {

using namespace Sym;

class UPipeCheckTest : public testing::CheckTest {
 protected:
  void SetUp() override {
    CheckTest::SetUp();
    Choose("U字管");
  }
  // A reference to the shared sizes, so it shows the values of the latest pass without being read
  // again.
  const NumSet_M& s = Check_Sizes;
};

// Derived lengths are held to three decimals: 125 / tan 22.5° = 301.7767 becomes 301.777, which is
// why a tolerance of 1e-9 is enough. The R1 box stays empty although R1 is already worked out.
TEST_F(UPipeCheckTest, FirstPassDerivesTheLargestRadiiAndOuterStraights) {
  // m = 125 at 45°: R1max = 125 / tan 22.5° = 301.777; the outer straight (301.777 + 200)(1/cos 45° - 1)
  // = 207.843; R2max = 207.843 / tan 22.5° cut to 501.777; R2 = R1 + H1.
  EXPECT_NEAR(s.R1max, 301.777, 1e-9);
  EXPECT_NEAR(s.Outer_C1, 207.843, 1e-9);
  EXPECT_NEAR(s.Outer_C2, 207.843, 1e-9);
  EXPECT_NEAR(s.R2max, 501.777, 1e-9);
  EXPECT_NEAR(s.R1, 301.777, 1e-9);
  EXPECT_NEAR(s.R2, 501.777, 1e-9);
  EXPECT_NEAR(s.R3max, 301.777, 1e-9);
  EXPECT_NEAR(s.R4max, 501.777, 1e-9);
  EXPECT_NEAR(s.R4, 501.777, 1e-9);
  for (double c : {s.C1, s.C2, s.C3, s.C4}) EXPECT_EQ(c, 125);
  EXPECT_EQ(Input_Error, 0);
  ASSERT_EQ(Last_Figure().size(), 23u);
  EXPECT_EQ(Last_Figure()[0], 300);
  EXPECT_EQ(Last_Figure()[17], 45);
  EXPECT_EQ(Shown(R1), "");
}

// With tan 45° = 1 the largest inner radius equals the straight. The 45° rule for the outer
// straight divides by cos θ, which is 0 here, so H3 + C1 = 200 + 150 takes its place.
TEST_F(UPipeCheckTest, RightAnglesGiveTheStraightsAsRadii) {
  Enter(Sita1, "90");
  Enter(Sita2, "90");
  // At 90 the C defaults are 150 (H 200 is not above 300): R1max = 150, Outer_C1 = H3 + C1 = 350.
  EXPECT_EQ(s.C1, 150);
  EXPECT_EQ(s.R1max, 150);
  EXPECT_EQ(s.Outer_C1, 350);
  EXPECT_EQ(s.Outer_C2, 350);
  EXPECT_EQ(s.R2max, 350);
  EXPECT_EQ(s.R3max, 150);
  EXPECT_EQ(s.R4max, 350);
}

// At 45° the default steps up just past 400 and just past 900, so both limits are tested with
// their next whole number. At 90° it is half of H but at least 150: 301 gives 150.5.
TEST_F(UPipeCheckTest, StraightDefaultBands) {
  struct Case {
    double H, angle, expected;
  } cases[] = {{400, 45, 125}, {401, 45, 150}, {900, 45, 225}, {901, 45, 275},
               {300, 90, 150}, {301, 90, 150.5}, {400, 90, 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.H);
    EXPECT_EQ(C_Default(c.H, c.angle), c.expected);
  }
}

TEST_F(UPipeCheckTest, AnglesAreRefusedAboveNinetyAndAtZero) {
  Expect_Box("角度入力エラー 90° 以下にして下さい");
  Enter(Sita1, "120");
  EXPECT_EQ(s.Sita1, 90);
  EXPECT_EQ(Shown(Sita1), "90");
  EXPECT_EQ(Next_Size_Index, Box_Index(Sita1));
  EXPECT_EQ(Input_Error, 1);
  EXPECT_EQ(dialogs.Transcript().back().buttons, vb::vbOKOnly + 48);

  Expect_Box("角度入力エラー 0値です再度角度入力して下さい");
  // Zero brings back the default 45, not the 90 held from the refusal before it.
  Enter(Sita1, "0");
  EXPECT_EQ(s.Sita1, 45);
  EXPECT_EQ(Shown(Sita1), "45");

  const std::size_t shown = dialogs.Transcript().size();
  // A negative angle raises no message: the size stays 45 while the box keeps the typed text, so
  // here the two differ.
  Enter(Sita1, "-10");
  EXPECT_EQ(dialogs.Transcript().size(), shown);
  EXPECT_EQ(s.Sita1, 45);
  EXPECT_EQ(Shown(Sita1), "-10");
}

TEST_F(UPipeCheckTest, OuterCornerRepairsTheMiddleHeight) {
  // H1 600, H3 200, C1 = C2 = 125 at 45°: Outer_C1 = RO((301.777 + 200) / cos 45° - 901.777) = -192.157;
  // H3 becomes Int((301.777 + 610) cos 45° - 301.777) = 342.
  Box(H1).Text = "600";
  Box(H2).Text = "200";
  Box(H3).Text = "200";
  Box(C2).Text = "125";
  Expect_Box("外Rが取れません H3・C1・C2のいずれかを変更して下さい");
  // The other sizes are in their boxes before this entry, so its pass judges the whole
  // combination.
  Enter(C1, "125");
  EXPECT_NEAR(s.Outer_C1, -192.157, 1e-9);
  EXPECT_EQ(s.H3, 342);
  EXPECT_EQ(Shown(H3), "342");
  EXPECT_EQ(Next_Size_Index, Box_Index(H3));
  EXPECT_EQ(Input_Error, 1);
  EXPECT_EQ(Last_Figure()[3], 342);
  EXPECT_EQ(dialogs.Transcript().back().buttons, vb::vbOKOnly + 48);
}

TEST_F(UPipeCheckTest, OuterCornerOfTheMiddleSideRepairsToo) {
  // H1 200, H3 600: Outer_C2 = -192.157; H3 = Int(501.777 / cos 45° - 301.777 - 5) = 402. The repair is
  // silent-proof: a silent pass repairs as well.
  Box(H1).Text = "200";
  Box(H2).Text = "200";
  Box(H3).Text = "600";
  Box(C2).Text = "125";
  First_Pass = "True";
  Silent_Check = -1;
  Size_Index = Box_Index(C1);
  Box(C1).Text = "125";
  NumSet_Call();
  // The flag is shared state that outlives the call; left at -1 it would keep later passes silent.
  Silent_Check = 0;
  EXPECT_NEAR(s.Outer_C2, -192.157, 1e-9);
  EXPECT_EQ(s.H3, 402);
  EXPECT_EQ(Shown(H3), "402");
  EXPECT_EQ(Input_Error, 1);
}

// A radius above the limit becomes the whole number below it, Int(301.777) = 301, not the limit
// itself.
TEST_F(UPipeCheckTest, InnerRadiusAboveItsLargestIsCut) {
  Enter(C2, "125");  // the R boxes are shown once C2 holds a value
  EXPECT_EQ(Shown(R1), "301.777");
  Expect_Box("内Rが大きすぎます 301.777以下で入力して下さい");
  Enter(R1, "400");
  EXPECT_EQ(s.R1, 301);
  EXPECT_EQ(Shown(R1), "301");
  EXPECT_EQ(Next_Size_Index, Box_Index(R1));
}

// The entries before R1 set up the other conditions and are meant to pass without a message. R1 =
// 50 would put an arc opposite the straight side R3 = 1, so it is replaced by 1.
TEST_F(UPipeCheckTest, OneSidedStraightInnerSideAtRightAngles) {
  Enter(Sita1, "90");
  Enter(Sita2, "90");
  Enter(L1, "0");
  Enter(R3, "1");
  Expect_Box("L1=0・R3=1・90度・片側内直の時は、内直・内角にして下さい！");
  Enter(R1, "50");
  EXPECT_EQ(s.R1, 1);
  EXPECT_EQ(Shown(R1), "1");
}

TEST_F(UPipeCheckTest, RadiiWithoutADrawingRuleAreRefused) {
  for (const char* typed : {"-5", "0.5"}) {
    SCOPED_TRACE(typed);
    Expect_Box("Rは 0(角)・1(直)・1を超える値 のいずれかを入力して下さい");
    Enter(R1, typed);
    EXPECT_NEAR(s.R1, 301.777, 1e-9);
    EXPECT_EQ(Shown(R1), "301.777");
    EXPECT_EQ(Input_Error, 1);
  }
  // The two special values below an arc are accepted, and each pass clears the Input_Error that
  // the refusals left.
  for (const char* typed : {"0", "1"}) {
    Enter(R1, typed);
    EXPECT_EQ(s.R1, vb::Val(typed));
    EXPECT_EQ(Input_Error, 0);
  }
}

TEST_F(UPipeCheckTest, WidthBelowFiftyIsTakenOnlyInASilentPass) {
  Expect_Box("50以上入力して下さい。");
  // The pass is made for H1, yet it still finds the width of 30: W1 is judged even when another
  // box was entered.
  Size_Index = Box_Index(H1);
  Box(W1).Text = "30";
  NumSet_Call();
  EXPECT_EQ(s.W1, 300);
  EXPECT_EQ(Shown(W1), "300");
  EXPECT_EQ(dialogs.Transcript().back().buttons, vb::vbOKOnly);

  First_Pass = "True";
  Silent_Check = -1;
  Box(W1).Text = "30";
  NumSet_Call();
  Silent_Check = 0;
  // The silent pass keeps the 30 that the pass with messages put back to 300.
  EXPECT_EQ(s.W1, 30);
}

// 40 itself is accepted; 30 is refused and the default 125 returns.
TEST_F(UPipeCheckTest, StraightsBelowFortyAreRefused) {
  Expect_Box("C1は40以上を入力して下さい");
  Enter(C1, "30");
  EXPECT_EQ(s.C1, 125);
  EXPECT_EQ(Shown(C1), "125");
  Enter(C1, "40");
  EXPECT_EQ(s.C1, 40);
  EXPECT_EQ(s.C2, 40);  // the empty C2 follows a valid C1
}

class SquareWrapCheckTest : public testing::CheckTest {
 protected:
  void SetUp() override {
    CheckTest::SetUp();
    Choose("ﾊﾘﾏｷ_両角");
  }
  const NumSet_M& s = Check_Sizes;
};

TEST_F(SquareWrapCheckTest, DefaultsEnteredInH1GiveTheLevelLengths) {
  // The first pass itself proposes L1 = L3 = 350 (1.3 x 200 raised to 350). With the default sizes typed
  // and H1 entered: leg 1 runs 350 and drops 150 past an arc of R 200: bend 26.3°, tangent 46.8,
  // t = Int(46.8 + 0.9) = 47, C1 = 50 + 47, C3 = 47. Leg 3 drops 200 = R: bend 34.85°, tangent 62.8,
  // t = 63, C6 = 50 + 63, C4 = 63.
  EXPECT_EQ(s.L1, 350);
  const std::pair<int, const char*> typed[] = {{W1, "400"}, {H1, "200"}, {W2, "400"}, {H2, "200"},
                                               {W3, "500"}, {H3, "200"}, {L1, "400"}, {L2, "300"},
                                               {L3, "400"}, {F1, "150"}, {F2, "200"}, {F3, "100"}, {F4, "100"}};
  for (const auto& [sym, text] : typed) Box(sym).Text = text;
  // Leg 1 runs L1 - C2 = 400 - 50 = 350, the length the tangent is worked from. L below is the sum
  // 400 + 300 + 400.
  Enter(H1, "200");
  EXPECT_EQ(s.C2, 50);
  EXPECT_EQ(s.C1, 97);
  EXPECT_EQ(s.C3, 47);
  EXPECT_EQ(s.C5, 50);
  EXPECT_EQ(s.C6, 113);
  EXPECT_EQ(s.C4, 63);
  EXPECT_EQ(Shown(C1), "97");
  EXPECT_EQ(s.L, 1100);
  EXPECT_EQ(Input_Error, 0);
  ASSERT_EQ(Last_Figure().size(), 21u);
  EXPECT_EQ(Last_Figure()[14], 97);
}

// 340 is both the limit and the size held before, so the refused 350 ends there either way.
TEST_F(SquareWrapCheckTest, MiddleHeightBelowBothEnds) {
  Enter(H3, "340");
  EXPECT_EQ(s.H3, 340);
  Expect_Box("340以下の入力をして下さい。");
  Enter(H3, "350");
  EXPECT_EQ(s.H3, 340);
  EXPECT_EQ(Shown(H3), "340");
  EXPECT_EQ(Input_Error, 1);
  EXPECT_EQ(dialogs.Transcript().back().buttons, vb::vbOKOnly);
}

TEST_F(SquareWrapCheckTest, LevelEndWithoutRoomSendsTheFocusToH3) {
  Expect_Box("H1かH3のｻｲｽﾞを変更して下さい");
  Enter(F1, "0");
  EXPECT_EQ(s.F1, 100);
  EXPECT_EQ(Shown(F1), "100");
  // The focus goes to H3, not back to the refused F1, since the message asks for H1 or H3 to be
  // changed.
  EXPECT_EQ(Next_Size_Index, Box_Index(H3));
  EXPECT_EQ(Input_Error, 1);
}

TEST_F(SquareWrapCheckTest, NegativeRiseIsRefusedEvenSilently) {
  Expect_Box("F2はﾏｲﾅｽ値入力できません！");
  Enter(F2, "-5");
  EXPECT_EQ(s.F2, 100);
  EXPECT_EQ(Shown(F2), "100");
  // Unlike the width of a U字管, a negative F2 is replaced in a silent pass too.
  First_Pass = "True";
  Silent_Check = -1;
  Box(F2).Text = "-5";
  NumSet_Call();
  Silent_Check = 0;
  EXPECT_EQ(s.F2, 100);
}

// C1 may take up the whole of L1 = 400, while C4 must end 50 short of L3 = 400. The two refusals
// also differ in Input_Error.
TEST_F(SquareWrapCheckTest, LevelLengthLimits) {
  Enter(L1, "400");
  Expect_Box("C1のｻｲｽﾞを400以下に変更して下さい");
  Enter(C1, "500");
  EXPECT_EQ(s.C1, 400);
  EXPECT_EQ(Shown(C1), "400");
  EXPECT_EQ(Next_Size_Index, Box_Index(C1));
  EXPECT_EQ(Input_Error, 0);  // this refusal alone lets the item be registered

  Enter(L3, "400");
  Expect_Box("C4のｻｲｽﾞを350以下に変更して下さい");
  Enter(C4, "360");
  EXPECT_EQ(s.C4, 350);
  EXPECT_EQ(Input_Error, 1);
}

// 200 gives 1.3 x 200 = 260, raised to 350; 600 gives 660 and 1000 gives 700, so the proposal does
// not grow in proportion to H1.
TEST_F(SquareWrapCheckTest, EmptyLegLengthFollowsTheHeight) {
  struct Case {
    const char* h1;
    double l1;
  } cases[] = {{"200", 350}, {"600", 660}, {"1000", 700}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.h1);
    Choose("ﾊﾘﾏｷ_両角");
    Enter(H1, c.h1);
    // Emptied after H1 is in place, so that the second entry proposes a length for this height
    // instead of keeping one already in the box.
    Box(L1).Text = "";
    Enter(H1, c.h1);
    EXPECT_NEAR(s.L1, c.l1, 1e-9);
  }
}

TEST_F(SquareWrapCheckTest, ShiftRefusedWhileTheTopRunsLevel) {
  Enter(L1, "400");
  // C1 = L1 makes leg 1 level over its whole length, the condition under which a shift F3 above 0
  // is refused.
  Enter(C1, "400");
  EXPECT_EQ(s.W3, s.W1);
  Expect_Box("0を超える入力できません。");
  Enter(F3, "20");
  EXPECT_EQ(s.F3, 0);
  EXPECT_EQ(Shown(F3), "0");
  EXPECT_EQ(Next_Size_Index, Box_Index(F3));
}

}  // namespace
}  // namespace mrx6
