// The divided beam wrap's check: the default lengths, the split-S angles, radii and straights, the
// right-angled S, the joint allowances, the refusals with their texts, and the silent re-evaluation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "mrx6/checks/check_test_fixture.h"
#include "mrx6/checks/beam_wrap/check_frame.h"
#include "mrx6/checks/beam_wrap/wrap_checks.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/beam_wrap/rows.h"

namespace mrx6 {
namespace divided_wrap_check_test {
namespace {

using namespace Sym;

class DividedWrapCheckTest : public testing::CheckTest {
 protected:
  DividedWrapCheckTest() : CheckTest({Register_Beam_Wrap_Checks}) {}
  void SetUp() override {
    testing::Plain_Entry_Forms();
    CheckTest::SetUp();
    testing::Family_Shape_Rows(beam_wrap_rows::Family);
    // The sketch's names of its 52 sizes: the slots its item keeps them in and the values of the run.
    using namespace Size_Slot;
    static constexpr int16_t names[] = {
        W1, H1, H2, H3, L1, L2, L3, L4, F1, F2, F3, F4, S1, S2, R1, R2, R3, R4, Sita1, Sita2, C1, C2, C3, C4,
        C5, C6, C7, S3, Handed::Lfree_A, Handed::Lfree_B, R1_Max, R2_Max, Handed::R3_Max, Handed::R4_Max, W3,
        W4, Handed::Ca1, Handed::Ca2, Handed::Ca3, Handed::Ca4, Handed::Cb4, Handed::Cb3, Handed::Cb1,
        Handed::Cb2, SitaR1, SitaR2, SitaR3, SitaR4, SitaR5, SitaR6, SitaR7, SitaR8};
    Register_Figure("ﾊﾘﾏｷ_分割", names, [this](Figure_Args args) {
      figures.push_back({"ﾊﾘﾏｷ_分割", std::vector<double>(args.begin(), args.end())});
    });
  }
  // The argument of the figure call at its 1-based position.
  double Arg(int position) { return Last_Figure().at(static_cast<std::size_t>(position - 1)); }
  std::size_t Shown_Count() { return dialogs.Transcript().size(); }
  const NumSet_M& s = Check_Sizes;
};

TEST_F(DividedWrapCheckTest, FirstPassSolvesBothSByTheSplitCalculation) {
  Choose("ﾊﾘﾏｷ_分割");
  EXPECT_EQ(Input_Error, 0);
  EXPECT_EQ(Shown_Count(), 0u);
  // L1 = max(1.3 · 200, 350), L3 = 1.3 · max(200, 400) = 520; an empty L2 is 300.
  EXPECT_EQ(s.L1, 350);
  EXPECT_EQ(s.L2, 300);
  EXPECT_EQ(s.L3, 520);
  EXPECT_EQ(s.L, 1170);
  // First S: Wa = 200, D = F1 - H3 = 0: R = (350² - 200²) / 800 = 103.125, angle atan(350 / 206.25)
  // = 59.48976 rounded to 59.49; the four inner straights 58.92857 cut to 58.928.
  EXPECT_EQ(s.R1, 103.125);
  EXPECT_EQ(s.R2, 103.125);
  EXPECT_NEAR(s.Sita1, 59.49, 1e-12);
  for (double c : {s.C1, s.C2, s.C3, s.C4}) EXPECT_NEAR(c, 58.928, 1e-12);
  // R1max = 58.928 / tan(59.49° / 2) = 103.1235 rounded half up.
  EXPECT_NEAR(s.R1max, 103.124, 1e-12);
  EXPECT_NEAR(s.R2max, 103.124, 1e-12);
  // Second S from (200, 200, 200, 400, 520): D = 200, R = (520² + 200² - 200²) / 1600 = 169,
  // angle atan(520 / 138) = 75.13718 rounded to 75.137.
  EXPECT_EQ(s.R4, 169);
  EXPECT_EQ(s.R3, 169);
  EXPECT_NEAR(s.Sita2, 75.137, 1e-12);
  // The figure call: 52 values; La, Lb, Wa, Wb in their places.
  ASSERT_EQ(Last_Figure().size(), 52u);
  EXPECT_EQ(Arg(1), 500);
  EXPECT_EQ(Arg(8), 1170);
  EXPECT_EQ(Arg(11), 200);  // F1 + H1 - H3
  EXPECT_EQ(Arg(12), 400);  // F2 + H2 - H3
  EXPECT_NEAR(Arg(19), 59.49, 1e-12);
  EXPECT_EQ(Arg(29), 350);
  EXPECT_EQ(Arg(30), 520);
  EXPECT_EQ(Arg(35), 200);
  EXPECT_EQ(Arg(36), 200);
  // The centre straight of the first S's end straight is the calculation's, cut: (h/2 + R) tan a less
  // the centre offset over cos(90 - a), a little longer than the inner one.
  EXPECT_GT(Arg(37), Arg(21));
  EXPECT_GT(Arg(45), Arg(37));
}

TEST_F(DividedWrapCheckTest, AnOffsetAsLongAsTheLengthMakesARightAngledS) {
  Choose("ﾊﾘﾏｷ_分割");
  Enter(F1, "400");
  EXPECT_LT(s.Sita1, 90);  // L1 follows the rule: 1.3 · 400 = 520 > F1
  Enter(L1, "300");
  // F1 400 at least La 300, 2·0 + 200 + 40 below F1: 90 degrees; the leg is two straights each way:
  // (300 - 200) / 2 = 50 along, (400 - 200) / 2 = 100 down.
  EXPECT_EQ(s.Sita1, 90);
  EXPECT_EQ(Shown(Sita1), "90");
  EXPECT_EQ(Arg(19), 90);
  const double inner[] = {50, 100, 100, 50}, centre[] = {150, 200, 200, 150}, outer[] = {250, 300, 300, 250};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k + 1);
    EXPECT_EQ(Arg(21 + k), inner[k]);
    EXPECT_EQ(Arg(37 + k), centre[k]);  // plus half of Wa, H1, H3, Wa
    EXPECT_EQ(Arg(45 + k), outer[k]);
  }
  EXPECT_EQ(s.R1, 50);
  EXPECT_EQ(s.R2, 50);
  EXPECT_EQ(s.R1max, 50);  // 50 / tan 45°
  EXPECT_EQ(Input_Error, 0);
}

TEST_F(DividedWrapCheckTest, JointAllowances) {
  struct Case {
    const char* joint;
    const char* steel;
    int expected;
  } cases[] = {{"FG", "3*25", 25},  {"内FG", "L-40", 40},      {"相FG", "3*30", 30},   {"ﾄﾞﾝ付FG", "5*40", 40},
               {"共板", "3*25", 20}, {"共板FG", "", 38}, {"ﾄﾞﾝ付共板", "", 38}, {"KDFG", "3*25", 0},
               {"ﾐﾐ付共板", "", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.joint);
    EXPECT_EQ(Hari_Bun_Joint_Allowance(c.joint, c.steel), c.expected);
  }
}

TEST_F(DividedWrapCheckTest, TypedAnglesGiveWayToTheCalculation) {
  Setu_Names = {"共板", "共板"};
  Choose("ﾊﾘﾏｷ_分割");
  const double calculated = s.Sita1;
  Enter(Sita1, "45");
  EXPECT_EQ(s.Sita1, calculated);
  EXPECT_EQ(Shown(Sita1).substr(0, 5), "59.48");  // the calculation's angle, before its rounding
  EXPECT_EQ(Input_Error, 0);

  dialogs.Answer(vb::vbOK, "90度以外の角度指定はできません。", "入力ｴﾗｰ");
  Next_Size_Index = 99;
  Enter(Sita1, "100");
  EXPECT_EQ(s.Sita1, calculated);
  EXPECT_EQ(Input_Error, 1);
  EXPECT_EQ(Next_Size_Index, 99);
  EXPECT_EQ(dialogs.Transcript().back().buttons, vb::vbOKOnly + 48);

  // 90 with F1 250, H3 200 and a 共板 end (20): the offset must be 2·20 + 200 + 40 = 280.
  Enter(F1, "250");
  Expect_Box("90度で分割できません！　F1を280以上で入力して下さい");
  Enter(Sita1, "90");
  EXPECT_LT(s.Sita1, 90);
  EXPECT_EQ(Next_Size_Index, Box_Index(Sita1));
  EXPECT_EQ(Input_Error, 1);
  // The same at the second S: its message names F2.
  Enter(F2, "250");
  Expect_Box("90度で分割できません！　F2を280以上で入力して下さい");
  Enter(Sita2, "90");
  EXPECT_LT(s.Sita2, 90);
  EXPECT_EQ(Next_Size_Index, Box_Index(Sita2));
}

TEST_F(DividedWrapCheckTest, MiddleHeightMustStayBelowBothTops) {
  Choose("ﾊﾘﾏｷ_分割");
  // F1 + H1 = 400, F2 + H2 = 600: at most 400 - 10.
  Expect_Box("390以下の入力をして下さい。");
  Enter(H3, "500");
  EXPECT_EQ(s.H3, 200);
  EXPECT_EQ(Shown(H3), "200");
  EXPECT_EQ(Next_Size_Index, Box_Index(H3));
  EXPECT_EQ(Input_Error, 1);
}

TEST_F(DividedWrapCheckTest, RadiiAreZeroOneOrFiftyAndAtMostTheLargest) {
  Choose("ﾊﾘﾏｷ_分割");
  Expect_Box("Rは50以上を入力して下さい");
  Enter(R1, "30");
  EXPECT_EQ(s.R1, 103.125);
  EXPECT_EQ(Shown(R1), "103.125");
  EXPECT_EQ(Input_Error, 1);
  for (const char* ok : {"0", "1"}) {
    SCOPED_TRACE(ok);
    Enter(R1, ok);
    EXPECT_EQ(Input_Error, 0);
    EXPECT_EQ(s.R1, std::stod(ok));
  }
  // R1 of 1 left by that run: the end straight S1 goes to 0 on the next.
  Enter(S1, "100");
  EXPECT_EQ(s.S1, 0);
  EXPECT_EQ(Shown(S1), "0");

  // A right-angled first S with straights 2 and 3 = (440.8 - 200) / 2 = 120.4 the shorter: R1max and
  // R2max 120.4. The middle bend takes 121, within the one millimetre spared there, not 122; the end bend,
  // which the end elbow lays no larger than its legs, takes no millimetre past its largest.
  Enter(F1, "440.8");
  Enter(Sita1, "90");
  EXPECT_NEAR(s.R1max, 120.4, 1e-9);
  EXPECT_NEAR(s.R2max, 120.4, 1e-9);
  Enter(R2, "121");
  EXPECT_EQ(Input_Error, 0);
  EXPECT_EQ(s.R2, 121);
  Expect_Box("Rは120以下で入力して下さい");
  Enter(R2, "122");
  EXPECT_EQ(s.R2, 120);
  Enter(R1, "120");
  EXPECT_EQ(Input_Error, 0);
  EXPECT_EQ(s.R1, 120);
  Expect_Box("Rは120以下で入力して下さい");
  Enter(R1, "121");
  EXPECT_EQ(s.R1, 120);
  EXPECT_EQ(Shown(R1), "120");
  EXPECT_EQ(Next_Size_Index, Box_Index(R1));

  // The second S has no millimetre to spare: R3max 120.4 refuses 121.
  Enter(F2, "440.8");
  Enter(Sita2, "90");
  EXPECT_NEAR(s.R3max, 120.4, 1e-3);  // cut, not rounded
  Expect_Box("Rは120以下で入力して下さい");
  Enter(R3, "121");
  EXPECT_EQ(s.R3, 120);
}

TEST_F(DividedWrapCheckTest, StraightsAtNinetyUpToTheLengthLessEighty) {
  Choose("ﾊﾘﾏｷ_分割");
  Enter(F1, "600");
  Enter(L1, "500");  // F1 ≥ La: 90 degrees, C1 = C4 = (500 - 200) / 2 = 150
  ASSERT_EQ(s.Sita1, 90);
  // Straight 4 is what C1 leaves beside the leg: up to 500 - 200 = 300 it holds, 0 at the most.
  Enter(C1, "300");
  EXPECT_EQ(Input_Error, 0);
  EXPECT_EQ(Arg(21), 300);
  EXPECT_EQ(Arg(24), 0);
  EXPECT_EQ(s.R1, 200);  // min(C1, straight 2 = (600 - 200) / 2)
  // Up to La - 80 = 420 straight 4 would fall below 0 (500 - 420 - 200 = -120); past it the design's own text.
  Expect_Box("C1が大きすぎます。C1は300以下で入力して下さい。");
  Enter(C1, "420");
  EXPECT_EQ(Shown(C1), "150");  // a refusal brings the proposal back, as past La - 80
  EXPECT_EQ(Input_Error, 1);
  Expect_Box("C1が大きすぎます。C1を修正して下さい。");
  Enter(C1, "421");
  EXPECT_EQ(Shown(C1), "150");
  EXPECT_EQ(dialogs.Transcript().back().buttons, vb::vbOKOnly + 48);

  // The second S: C7 over Lb - 80 names its own box.
  Enter(F2, "600");
  Enter(L3, "500");
  ASSERT_EQ(s.Sita2, 90);
  Enter(C5, "150");  // the boxes of the right-angled S are shown once typed
  Expect_Box("C7が大きすぎます。C7を修正して下さい。");
  Enter(C7, "421");
  EXPECT_EQ(Shown(C7), "150");
  EXPECT_EQ(Next_Size_Index, Box_Index(C7));
}

// A right-angled S's leg, the division joint, is what its two straights along leave of the free length:
// a straight typed that leaves it below 80 wide (below 0 it developed the U piece with a height below 0,
// "外側のRにマイナス"), or leaves its partner short of the end's joint, is refused with the most it may be.
TEST_F(DividedWrapCheckTest, StraightsAtNinetyLeaveTheLegItsWidth) {
  Setu_Names = {"共板", "共板"};
  Choose("ﾊﾘﾏｷ_分割");
  Enter(F2, "600");
  Enter(L3, "500");  // right-angled: C5 = C7 = (500 - 200) / 2 = 150, the leg Wb 200
  ASSERT_EQ(s.Sita2, 90);
  Enter(C5, "100");  // C7 follows: 500 - 100 - 200 = 200
  EXPECT_EQ(s.C7, 200);
  struct Case {
    int sym;
    const char* typed;
    const char* said;
  } cases[] = {
      // 500 - 100 - 80 = 320: C7 400 left a leg of 0.
      {C7, "400", "C7が大きすぎます。C7は320以下で入力して下さい。"},
      // C5 400 left C7 at 500 - 400 - 200 = -100; it must keep the joint's 20 and 1 more, the leg the
      // end bend needs beyond the joint's straight: 500 - 200 - 21.
      {C5, "400", "C5が大きすぎます。C5は279以下で入力して下さい。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Expect_Box(c.said);
    Enter(c.sym, c.typed);
    EXPECT_EQ(Shown(c.sym), "150");  // the proposal back
    EXPECT_EQ(Input_Error, 1);
    EXPECT_GE(Arg(36), 80);  // Wb
  }
  Enter(C7, "270");  // beside C5 150 again: 500 - 150 - 80
  EXPECT_EQ(Input_Error, 0);
  EXPECT_EQ(Arg(36), 80);
  // The first S's C4 likewise: C1 150 beside La 500 leaves C4 at most 270.
  Enter(F1, "600");
  Enter(L1, "500");
  ASSERT_EQ(s.Sita1, 90);
  Expect_Box("C4が大きすぎます。C4は270以下で入力して下さい。");
  Enter(C4, "300");
  EXPECT_EQ(Input_Error, 1);
  EXPECT_GE(Arg(35), 80);  // Wa
}

TEST_F(DividedWrapCheckTest, ARightAngledSWhoseLegOverrunsItsLengthIsRefused) {
  // 共板 ends (20); H2 = H3 = 200, so the leg of the second S is Wb = 200 wide. F2 600 at least Lb makes
  // it right-angled, and its end straight is (Lb - 200) / 2.
  Setu_Names = {"共板", "共板"};
  Choose("ﾊﾘﾏｷ_分割");
  Enter(F2, "600");
  Enter(L3, "250");  // (250 - 200) / 2 = 25 holds the 20 of the joint
  ASSERT_EQ(s.Sita2, 90);
  EXPECT_EQ(s.C7, 25);
  EXPECT_EQ(Input_Error, 0);
  // An end straight of 15, short of the joint, and one of -10, below 0.
  for (const char* L3_typed : {"230", "180"}) {
    SCOPED_TRACE(L3_typed);
    Expect_Box("形状成立しません！　L3かF2を修正して下さい");
    Enter(L3, L3_typed);
    // L3 goes back to its rule, 1.3 · 600, with the focus on it.
    EXPECT_EQ(s.L3, 780);
    EXPECT_EQ(Shown(L3), "780");
    EXPECT_EQ(Next_Size_Index, Box_Index(L3));
    EXPECT_EQ(Input_Error, 1);
  }
}

TEST_F(DividedWrapCheckTest, ATypedEndStraightHoldsItsJoint) {
  Setu_Names = {"共板", "共板"};
  Choose("ﾊﾘﾏｷ_分割");
  Enter(F1, "600");
  Enter(L1, "500");  // right-angled: C1 = C4 = (500 - 200) / 2 = 150
  ASSERT_EQ(s.Sita1, 90);
  // The end elbow takes the joint's 20 off the straight: the straight leaves it a leg of at least 1.
  for (const char* short_straight : {"0", "20"}) {
    SCOPED_TRACE(short_straight);
    Expect_Box("C1が小さすぎます。C1を21以上で入力して下さい。");
    Enter(C1, short_straight);
    EXPECT_EQ(Shown(C1), "150");
    EXPECT_EQ(Next_Size_Index, Box_Index(C1));
    EXPECT_EQ(Input_Error, 1);
  }
  Enter(C1, "21");
  EXPECT_EQ(Input_Error, 0);
  EXPECT_EQ(Arg(21), 21);

  Enter(F2, "600");
  Enter(L3, "500");
  ASSERT_EQ(s.Sita2, 90);
  Enter(C5, "150");
  Expect_Box("C7が小さすぎます。C7を21以上で入力して下さい。");
  Enter(C7, "0");
  EXPECT_EQ(Shown(C7), "150");
  EXPECT_EQ(Next_Size_Index, Box_Index(C7));
  EXPECT_EQ(Input_Error, 1);
}

TEST_F(DividedWrapCheckTest, LengthBoxes) {
  Choose("ﾊﾘﾏｷ_分割");
  Enter(L2, "");
  EXPECT_EQ(s.L2, 300);
  EXPECT_EQ(Shown(L2), "");  // shown only after L1 is entered
  Enter(L1, "0");
  EXPECT_EQ(s.L1, 350);  // a length of 0 is ignored
  EXPECT_EQ(Shown(L2), "300");
  EXPECT_EQ(Input_Error, 0);
}

TEST_F(DividedWrapCheckTest, SilentRunTakesLowSizesButNotLowOffsets) {
  Shape_Name = "ﾊﾘﾏｷ_分割";
  Set_SizeSlots(Entry_Sizes());
  for (vb::TextBox& box : Input_F->Size) box.Text = "";
  Box(W1).Text = "30";
  Box(F1).Text = "10";
  First_Pass = "True";
  Silent_Check = -1;
  NumSet_Call(Entry_Sizes());
  Silent_Check = 0;
  EXPECT_EQ(Shown_Count(), 0u);
  EXPECT_EQ(s.W1, 30);
  EXPECT_EQ(s.F1, 200);
  EXPECT_EQ(Arg(1), 30);
}

TEST_F(DividedWrapCheckTest, AnSWhoseOffsetCancelsItsLegHasNoRadius) {
  // D = F - Hm = -100 and W = 100: the radius formula would divide by 0; the S has none.
  const Split_S z = Split_S_Calc(200, 200, 100, 100, 300);
  EXPECT_EQ(z.R, 0);
  EXPECT_EQ(z.angle, 0);
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(z.outer[n], 0);
  // A stored item re-evaluated silently with such sizes draws with the zeros, as any S without radius.
  Shape_Name = "ﾊﾘﾏｷ_分割";
  Set_SizeSlots(Entry_Sizes());
  for (vb::TextBox& box : Input_F->Size) box.Text = "";
  Box(H1).Text = "0";  // a silent run takes it: Wa = (0 + 200) / 2 = 100
  Box(H2).Text = "200";
  Box(H3).Text = "200";
  Box(F1).Text = "100";
  Box(L1).Text = "300";
  First_Pass = "True";
  Silent_Check = -1;
  NumSet_Call(Entry_Sizes());
  Silent_Check = 0;
  EXPECT_EQ(s.R1, 0);
  EXPECT_EQ(s.Sita1, 0);
  EXPECT_EQ(Arg(15), 0);
}

}  // namespace
}  // namespace divided_wrap_check_test
}  // namespace mrx6
