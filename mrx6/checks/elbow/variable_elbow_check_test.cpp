#include "mrx6/checks/elbow/variable_elbow/variable_elbow_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "mrx6/checks/check_test_fixture.h"
#include "mrx6/checks/elbow/elbow_check.h"
#include "mrx6/common/numeric.h"
#include "mrx6/shapes/elbow/rows.h"
#include "mrx6/shapes/shape_rows_fixture.h"

namespace mrx6 {
namespace variable_elbow_check_test {
namespace {

using namespace Sym;

// The sizes handed to the figure, in its parameter order.
enum Arg { aW1, aH1, aW2, aH2, aF1, aF2, aR1, aR2, aSita, aC1, aC2, aC3, aC4, aC5, aC6, aL1, aL2, aR1Max, aR2Max,
           aS1, aS2, aS3, aS4 };

constexpr const char* kRadius = "可変ｴﾙﾎﾞ_半径";
constexpr const char* kInner = "可変ｴﾙﾎﾞ_内";
constexpr const char* kCentre = "可変ｴﾙﾎﾞ_芯";
constexpr const char* kHeight = "可変ｴﾙﾎﾞ_高さ";
constexpr const char* kDiagonal = "可変ｴﾙﾎﾞ_対角";

// tan 22.5° = √2 − 1, the half angle of the default bend.
const double kTanHalf = std::sqrt(2.0) - 1;
const double kSqrt2 = std::sqrt(2.0);

class VariableElbowCheckTest : public testing::CheckTest {
 protected:
  void SetUp() override {
    testing::Plain_Entry_Forms();
    testing::CheckTest::SetUp();
    testing::Family_Shape_Rows(elbow_rows::Family);
    Option_Choices_Taken();
  }
  VariableElbowCheckTest() : CheckTest({Register_Elbow_Checks}) {}
  double Arg(int k) { return Last_Figure().at(static_cast<std::size_t>(k)); }
  // A stored item re-evaluated silently: its boxes filled, a first pass with no box just entered.
  void Reload(const char* shape, std::initializer_list<std::pair<int, const char*>> boxes) {
    Shape_Name = shape;
    for (vb::TextBox& box : Input_F->Size) box.Text = "";
    Set_SizeSlots(Entry_Sizes());
    for (auto [sym, text] : boxes) Box(sym).Text = text;
    First_Pass = "True";
    Size_Index = 26;
    Next_Size_Index = 99;
    Silent_Check = -1;
    NumSet_Call(Entry_Sizes());
    Silent_Check = 0;
  }
  void Divide(int16_t pieces) { Input_F->CB_Bunkatu.ListIndex = static_cast<int16_t>(pieces - 1); }
  static constexpr const char* kRange = "の範囲で入力するか、\r角度を入力するか修正して下さい！";
};

TEST_F(VariableElbowCheckTest, FirstPassDefaultsOfTheAngleVariants) {
  // W1 = W2 = 400 at 45°. 半径: L1 = L2 = 300, so the inner edges are 300 tan 22.5° and the largest
  // radii are exactly L1 and L1 + W1. 内: C1 = C2 = Round_Up(300 tan 22.5° = 124.26) = 125 and
  // L = 125 + 125 √2. 芯: C3 = C4 = Round_Up(500 tan 22.5° = 207.1) = 208 and L = 208 + 208 √2 − 200.
  struct Case {
    const char* shape;
    double l, c1, c3;
  } cases[] = {
      {kRadius, 300, 300 * kTanHalf, 500 * kTanHalf},
      {kInner, 125 + 125 * kSqrt2, 125, (125 + 125 * kSqrt2 + 200) * kTanHalf},
      {kCentre, 8 + 208 * kSqrt2, (8 + 208 * kSqrt2) * kTanHalf, 208},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    Choose(c.shape);
    EXPECT_EQ(Arg(aSita), 45);
    EXPECT_NEAR(Arg(aL1), c.l, 1e-9);
    EXPECT_NEAR(Arg(aL2), c.l, 1e-9);
    EXPECT_NEAR(Arg(aC1), c.c1, 1e-9);
    EXPECT_NEAR(Arg(aC2), c.c1, 1e-9);
    EXPECT_NEAR(Arg(aC3), c.c3, 1e-9);
    EXPECT_NEAR(Arg(aC5), (c.l + 400) * kTanHalf, 1e-9);
    // The default radii: the inner one fits the inner edges, the outer one is R1 + W1.
    EXPECT_NEAR(Arg(aR1Max), c.l, 1e-9);
    EXPECT_NEAR(Arg(aR2Max), c.l + 400, 1e-9);
    EXPECT_NEAR(Arg(aR1), c.l, 1e-9);
    EXPECT_NEAR(Arg(aR2), c.l + 400, 1e-9);
    EXPECT_EQ(Regist_NG, 0);
  }
  Choose(kRadius);
  EXPECT_EQ(Arg(aR1Max), 300);  // the text round trip removes the shortfall of the raw quotient
  EXPECT_EQ(Arg(aR2Max), 700);
}

TEST_F(VariableElbowCheckTest, FirstPassDefaultsOfTheHeightAndDiagonalVariants) {
  // 高さ: S1 = 300 sin 45° = 212.132, S2 = S1 + 400 sin 45°, L2 = S1 / sin 45° = 299.999 (3 decimals
  // down), S3 = L2 − L2 cos 45° = 87.867, L1 = L2 cos 45° + S3 = 212.131 + 87.867.
  Choose(kHeight);
  EXPECT_EQ(Arg(aSita), 45);
  EXPECT_DOUBLE_EQ(Arg(aS1), 212.132);
  EXPECT_NEAR(Arg(aS2), 212.132 + 200 * kSqrt2, 1e-9);
  EXPECT_DOUBLE_EQ(Arg(aL2), 299.999);
  EXPECT_DOUBLE_EQ(Arg(aS3), 87.867);
  EXPECT_DOUBLE_EQ(Arg(aL1), 299.998);

  // 対角: the diagonals of a 45° bend with both leg distances 300: S1 = S2 = √(300² + 700² −
  // 2·300·700 cos 45°) = 531.99 → 532, S3 = 535.76 → 536 (whole numbers by Int(x + 0.9)). The shape
  // derived back from them is that bend again, give or take the whole-number diagonals; the inner chord
  // S4 = 2·300 sin 22.5° = 229.6 → 230.
  Choose(kDiagonal);
  EXPECT_EQ(Arg(aS1), 532);
  EXPECT_EQ(Arg(aS2), 532);
  EXPECT_EQ(Arg(aS3), 536);
  EXPECT_EQ(Arg(aS4), 230);
  EXPECT_NEAR(Arg(aSita), 45, 0.1);
  EXPECT_NEAR(Arg(aL1), 300, 1);
  EXPECT_NEAR(Arg(aL2), 300, 1);
  EXPECT_EQ(Arg(aR1Max), 300);
  EXPECT_EQ(Arg(aR2Max), 700);
  EXPECT_EQ(Arg(aR1), 300);
  EXPECT_EQ(Arg(aR2), 700);
  EXPECT_EQ(Regist_NG, 0);
}

TEST_F(VariableElbowCheckTest, AngleBoxAcceptsBelow90ButNot0) {
  struct Case {
    const char* typed;
    const char* message;  // nullptr: accepted
    double angle;
  } cases[] = {
      {"90", "90度未満を入力して下さい。", 45},
      {"89.9", nullptr, 89.9},
      {"0", "0値です。", 45},
      {"-10", nullptr, -10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Choose(kInner);
    if (c.message != nullptr) Expect_Box(c.message);
    Enter(Sita1, c.typed);
    EXPECT_EQ(Arg(aSita), c.angle);
    EXPECT_EQ(Shown(Sita1), c.message != nullptr ? "45" : c.typed);
    EXPECT_EQ(Regist_NG, c.message != nullptr ? -1 : 0);
  }
}

TEST_F(VariableElbowCheckTest, AStoredAngleOf0Or90IsRefusedSilently) {
  // Such an angle would divide by zero in the leg formulas: the run keeps 45°, shows no box and the
  // item cannot be registered as it stands.
  for (const char* angle : {"0", "90", "120"}) {
    SCOPED_TRACE(angle);
    Reload(kRadius, {{W1, "400"}, {W2, "400"}, {L1, "300"}, {L2, "300"}, {Sita1, angle}});
    EXPECT_EQ(Arg(aSita), 45);
    EXPECT_TRUE(std::isfinite(Arg(aC1)));
    EXPECT_NEAR(Arg(aC1), 300 * kTanHalf, 1e-9);
    EXPECT_EQ(Regist_NG, -1);
  }
  Reload(kRadius, {{W1, "400"}, {W2, "400"}, {L1, "300"}, {L2, "300"}, {Sita1, "60"}});
  EXPECT_EQ(Arg(aSita), 60);
  EXPECT_EQ(Regist_NG, 0);
}

TEST_F(VariableElbowCheckTest, WidthsAndHeightsAtLeast30AndEnd2FollowsEnd1) {
  // W2 follows W1 while its box holds nothing.
  Choose(kRadius);
  Enter(W1, "30");
  EXPECT_EQ(Arg(aW1), 30);
  EXPECT_EQ(Shown(W2), "30");
  Expect_Box("30以上を入力して下さい");
  Enter(W1, "29.9");
  EXPECT_EQ(Shown(W1), "30");
  EXPECT_EQ(Next_Size_Index, 0);
  EXPECT_EQ(Regist_NG, -1);
  Expect_Box("30以上を入力して下さい");
  Enter(H1, "29");
  EXPECT_EQ(Shown(H1), "200");

  Box(W2).Text = "0";
  Enter(W1, "500");
  EXPECT_EQ(Arg(aW2), 500);
  EXPECT_EQ(Shown(W2), "500");
  Box(H2).Text = "0";
  Enter(H1, "250");
  EXPECT_EQ(Shown(H2), "250");
  EXPECT_EQ(Arg(aH2), 250);
}

TEST_F(VariableElbowCheckTest, StraightInnerSideAllowsNoStraightExtensions) {
  // 内直 (R1 = 1) while F1 = F2 = 0 is taken, and R2 becomes its largest value.
  Choose(kRadius);
  Enter(R1, "1");
  EXPECT_EQ(Arg(aR1), 1);
  EXPECT_EQ(Shown(R2), "700");
  Expect_Box("内直の時は入力できません");
  Enter(F1, "100");
  EXPECT_EQ(Arg(aF1), 0);
  EXPECT_EQ(Shown(F1), "0");
  EXPECT_EQ(Next_Size_Index, Box_Index(F1));

  // With a straight extension 内直 is refused and R1 goes back to its largest value.
  Choose(kRadius);
  Enter(F1, "100");
  Expect_Box("F1・F2が0を超えてる時は内直の入力できません");
  Enter(R1, "1");
  EXPECT_EQ(Arg(aR1), 300);
  EXPECT_EQ(Shown(R1), "300");
  EXPECT_EQ(Regist_NG, -1);

  // A stored extension of an item whose inner side is straight: corrected without a box.
  Erubo_Work.R1 = 1;
  Reload(kRadius, {{F1, "100"}});
  EXPECT_EQ(Arg(aF1), 0);
  EXPECT_EQ(Shown(F1), "0");
}

TEST_F(VariableElbowCheckTest, RadiiAboveTheirLargestValuesAreLowered) {
  struct Case {
    int sym;
    const char* typed;
    const char* message;
    int arg;
    double kept;
  } cases[] = {
      {R1, "400", "R1 入力エラー  ～ 300", aR1, 300},
      {R2, "800", "R2 入力エラー  ～ 700", aR2, 700},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    Choose(kRadius);
    Expect_Box(c.message);
    Enter(c.sym, c.typed);
    EXPECT_EQ(Arg(c.arg), c.kept);
    EXPECT_EQ(Shown(c.sym), vb::CStr(c.kept));
    EXPECT_EQ(Next_Size_Index, Box_Index(c.sym));
  }
  // Below the job's minimum radius only a warning; the value stands.
  Choose(kRadius);
  R_Min = 150;
  Expect_Box("Ｒ値100です！", "Ｒ最低値");
  Enter(R1, "100");
  EXPECT_EQ(Arg(aR1), 100);
  EXPECT_EQ(Regist_NG, 0);
}

TEST_F(VariableElbowCheckTest, R2StaysWhileHorizontalReinforcementIsChosen) {
  Choose(kRadius);
  Yoko_Hokyo[0] = -1;
  Expect_Box("R2変更できません！\r横補強ﾎﾞﾀﾝを なし にして下さい！", "お知らせ");
  Enter(R2, "650");
  EXPECT_EQ(Arg(aR2), 700);
  EXPECT_EQ(Shown(R2), "700");
  EXPECT_EQ(Regist_NG, 0);
  EXPECT_EQ(Yoko_Hokyo[0], -1);  // a round, even elbow keeps its reinforcement
}

TEST_F(VariableElbowCheckTest, ReinforcementDroppedForDifferentWidths) {
  // The figure finds room for the reinforcement of an even elbow.
  Register_Figure(std::string(kRadius), [](Figure_Args) { Yoko_Hokyo_Su = 1; });
  Choose(kRadius);
  Input_F->F_Yoko_Ho.Visible = true;
  Input_F->OB_Ho_Yoko_Ari.Value = true;
  EXPECT_EQ(Yoko_Hokyo[0], -1);
  Enter(W2, "300");
  EXPECT_TRUE(Input_F->OB_Ho_Yoko_Nasi.Value);
  EXPECT_FALSE(Input_F->F_Yoko_Ho.Visible);
  EXPECT_EQ(Yoko_Hokyo[0], 0);
}

TEST_F(VariableElbowCheckTest, DivisionNeedsEachHalfLongerThanItsJoint) {
  // Half bends of 22.5° around R1 = 300: the tangent part is 300 tan 11.25° = 59.7, the straight parts
  // about 139. Joints of 60 ask for 70 and refuse the division; joints of 0 ask for 10.
  FG_Siro[1].FG_W = 60;
  FG_Siro[2].FG_W = 60;
  Choose(kRadius);
  Expect_Box("このｻｲｽﾞでは分割展開できません！", "MRX6");
  Divide(2);
  EXPECT_EQ(Bunkatu_Su[0], 1);
  EXPECT_EQ(Input_F->CB_Bunkatu.ListIndex, 0);

  FG_Siro[1].FG_W = 0;
  FG_Siro[2].FG_W = 0;
  Divide(2);
  EXPECT_EQ(Bunkatu_Su[0], 2);
}

TEST_F(VariableElbowCheckTest, SharpCornersLeaveNotesForTheDispatcher) {
  Choose(kRadius);
  Enter(R1, "0");
  EXPECT_EQ(Tenkai_NG, 0);
  Expect_Box("内角の時 \r H1とH2ｻｲｽﾞ違いはできません\r\r上記条件の形状は展開できません。", "入力チェック");
  Enter(H2, "150");
  EXPECT_EQ(Shown(H2), "200");
  EXPECT_EQ(Next_Size_Index, Box_Index(H2));
  EXPECT_EQ(Regist_NG, -1);

  Choose(kRadius);
  Enter(R2, "0");
  EXPECT_EQ(MRX_NG, -1);
  EXPECT_EQ(MRX_Reason, "外角 の時 ");
  EXPECT_EQ(Regist_NG, 0);  // the MRX message only for MRX jobs
  Expect_Box("外角の時 \rH1とH2ｻｲｽﾞ違いはできません\r\r上記条件の形状は展開できません。", "入力チェック");
  Enter(H2, "150");
}

TEST_F(VariableElbowCheckTest, ASilentRunTakesStoredSizesWithoutBoxesOrNotes) {
  // W1 below 30, L1 below 50 and an outer corner with a drop would all be refused or noted when typed.
  Reload(kRadius, {{W1, "29.9"}, {W2, "400"}, {H1, "200"}, {H2, "150"}, {L1, "49"}, {L2, "300"}, {R2, "0"}});
  ASSERT_FALSE(figures.empty());
  EXPECT_EQ(Arg(aW1), 29.9);
  EXPECT_EQ(Arg(aL1), 49);
  EXPECT_EQ(Arg(aR2), 0);
  EXPECT_EQ(Tenkai_NG, 0);
  EXPECT_EQ(MRX_NG, 0);
  EXPECT_EQ(First_Pass, "False");
}

TEST_F(VariableElbowCheckTest, PrintedItemChoosesItsCornerDefaults) {
  // The printed item's stored radii decide the corners the first pass starts from.
  Print_Mode = "True";
  Print_Sizes[R1] = 0;
  Print_Sizes[R2] = 500;
  Print_Sizes[F1] = 80;
  Choose(kRadius);
  EXPECT_EQ(Arg(aF1), 200);
  EXPECT_EQ(Arg(aF2), 0);
}

// ---- 可変ｴﾙﾎﾞ_芯

TEST_F(VariableElbowCheckTest, CentreLineOfTheNarrowerLegFollows) {
  struct Case {
    const char* w1;
    const char* w2;
    const char* c4;  // C3 + 100 when leg 1 is at least 150 wider
  } cases[] = {{"600", "400", "400"}, {"400", "600", "300"}, {"500", "400", "300"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.w1) + "/" + c.w2);
    Choose(kCentre);
    Enter(W1, c.w1);
    Enter(W2, c.w2);
    Enter(C3, "300");
    EXPECT_EQ(Shown(C4), c.c4);
    EXPECT_EQ(Arg(aC4), vb::Val(c.c4));
    EXPECT_EQ(Regist_NG, 0);
  }
}

TEST_F(VariableElbowCheckTest, CentreLineRefusals) {
  // 100 / tan 22.5° = 241.4 leaves less than W1/2 + 50 = 250; 104 leaves 251.1.
  struct Case {
    int sym;
    const char* typed;
    const char* message;
  } cases[] = {
      {C3, "0", "0値です。"},
      {C3, "100", "内Rが取れません。C3を長く入力して下さい！"},
      {C4, "100", "内Rが取れません。C4を長く入力して下さい！"},
      {C3, "104", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Choose(kCentre);
    if (c.message != nullptr) Expect_Box(c.message);
    Enter(c.sym, c.typed);
    EXPECT_EQ(Shown(c.sym), c.message != nullptr ? "208" : c.typed);
    EXPECT_EQ(Regist_NG, c.message != nullptr ? -1 : 0);
  }
}

TEST_F(VariableElbowCheckTest, CentreWidthRangeKeepsTheInnerEdgesAbove20) {
  // C3 = C4 = 208, W2 = 400, W1 = 150: L2 = 208 + 208 √2 − 200 = 302.16 and the lower bound
  // 2((200 + L2)√2 − 208 − L2 √2 + 20) + 1 = 190.7, the upper 2((200 + L2)√2 − 208 − (L2 + 20)/√2) = 548.7.
  Choose(kCentre);
  Enter(W2, "400");
  Expect_Box(std::string("W1 を 190 ～ 548") + kRange, "MRX6");
  Enter(W1, "150");
  EXPECT_EQ(Arg(aW1), 190);
  EXPECT_EQ(Shown(W1), "190");
  EXPECT_EQ(Next_Size_Index, Box_Index(W1));
}

TEST_F(VariableElbowCheckTest, CentreOuterLegsResetAlsoOnASilentRun) {
  // W1 = 2000 against W2 = 100 turns the outer leg C5 negative; C3 and C4 go back to
  // Round_Up(2000 tan 22.5° = 828.4) + 10 = 839 without a box, and the item is not registrable.
  Reload(kCentre, {{W1, "2000"}, {W2, "100"}, {C3, "208"}});
  EXPECT_EQ(Arg(aC3), 839);
  EXPECT_EQ(Arg(aC4), 839);
  EXPECT_EQ(Shown(C3), "839");
  EXPECT_EQ(Regist_NG, -1);
}

// A width that leaves an inner edge of 20 or less is set to the least of the range the message states,
// never below the least width an end is given (30): W1 100, C3 260, C4 160 at 44° put the lower end of
// W2's range at 1 + 100 / cos 44° - 2 tan 44° (160 - 20) = -131, which was set and developed (a plate
// whose end 2 is turned inside out); W1's range likewise.
TEST_F(VariableElbowCheckTest, CentreWidthRangeNeverSetsAWidthBelow30) {
  Choose(kCentre);
  Enter(W1, "100");
  Enter(Sita1, "44");
  Enter(C3, "260");
  Enter(C4, "160");
  Expect_Box(std::string("W2 を 30 ～ 405") + kRange, "MRX6");
  Enter(W2, "410");
  EXPECT_EQ(Arg(aW2), 30);
  EXPECT_EQ(Shown(W2), "30");
  EXPECT_EQ(Next_Size_Index, Box_Index(W2));
}

// Centre lines that leave an inner edge of about half a millimetre (W1 512, W2 390, θ 59, C3 550,
// C4 182: C2 0.54) leave no inner radius of 1 or more: the radius of 0.9 that was derived is neither a
// sharp corner nor a chamfer, and no plate is laid with it. They are refused as centre lines that leave
// an inner edge below 0 are, both back to a little more than their default.
TEST_F(VariableElbowCheckTest, CentreLinesLeavingNoInnerRadiusOf1AreRefused) {
  Choose(kCentre);
  Enter(W1, "512");
  Enter(H1, "503");
  Enter(W2, "390");
  Enter(H2, "107");
  Enter(Sita1, "59");
  Enter(C3, "550");
  Expect_Box("内Rが取れません。C3・C4を長く入力して下さい！");
  Enter(C4, "182");
  EXPECT_GE(Arg(aR1), 1);
  EXPECT_EQ(Arg(aC4), Arg(aC3));
  EXPECT_EQ(Shown(C4), Shown(C3));
  EXPECT_EQ(Next_Size_Index, Box_Index(C3));
}

// ---- 可変ｴﾙﾎﾞ_内

TEST_F(VariableElbowCheckTest, InnerEdgesAtLeastTheirJoints) {
  // Both legs at their joint lengths (0 here) leave no bend: the limit + 15.
  Choose(kInner);
  Enter(C2, "0");
  EXPECT_EQ(Arg(aC2), 0);
  Expect_Box("15以上入力して下さい。");
  Enter(C1, "0");
  EXPECT_EQ(Arg(aC1), 15);
  EXPECT_EQ(Shown(C1), "15");

  FG_Siro[1].FG_W = 40;
  FG_Siro[2].FG_W = 40;
  Choose(kInner);
  Expect_Box("40以上入力して下さい。");
  Enter(C1, "30");
  EXPECT_EQ(Arg(aC1), 40);
  Expect_Box("40以上入力して下さい。");
  Enter(C2, "39.5");
  EXPECT_EQ(Arg(aC2), 40);
  // A leg at its joint length gives no inner radius.
  EXPECT_EQ(Arg(aR1Max), 0);
  // C1 typed above its joint takes C2 along.
  Enter(C1, "150");
  EXPECT_EQ(Shown(C2), "150");
}

TEST_F(VariableElbowCheckTest, InnerWidthRangeKeepsTheOuterEdgesAbove20) {
  // C1 = C2 = 125 at 45°: L1 = L2 = 125 + 125 √2 = 301.78. W1 = 100 leaves C6 < 0; the bounds are
  // Int((L2 + 400 + 20)/√2 − L1) + 1 = 209 and Int((L2 + 400)√2 − 20 − L1) = 670.
  Choose(kInner);
  Enter(W2, "400");
  Expect_Box(std::string("W1 を209 ～ 670") + kRange, "MRX6");
  Enter(W1, "100");
  EXPECT_EQ(Arg(aW1), 209);
  EXPECT_EQ(Shown(W1), "209");
}

// An outer edge is the inner edge of its end plus (W_other / cos θ − W_own) / tan θ. Where that falls to 20
// or below (the outer corner past the end of the plate, no outer radius left), the inner edge is raised to
// the least whole value that keeps the outer edge above 20, and that value passes the next Enter.
TEST_F(VariableElbowCheckTest, InnerEdgesKeepTheOuterEdgesAbove20) {
  struct Case {
    const char *w1, *w2, *angle, *c1, *c2;
    int raised;
    double least;
  } cases[] = {
      // 37°: C6 = C2 + (126/cos 37° − 283)/tan 37° = C2 − 166.19, so C2 at least 187.
      {"126", "283", "37", "104", "104", C2, 187},
      // 5°: C5 = C1 + (209/cos 5° − 617)/tan 5° = C1 − 4654.34, so C1 at least 4675.
      {"617", "209", "5", "363", "811", C1, 4675},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    const std::initializer_list<std::pair<int, const char*>> boxes = {
        {W1, c.w1}, {H1, "426"}, {W2, c.w2}, {H2, "426"}, {Sita1, c.angle}, {C1, c.c1}, {C2, c.c2}};
    Choose(kInner);
    Reload(kInner, boxes);
    Expect_Box(Num_Text(c.least) + "以上入力して下さい。");
    Enter(c.raised, c.raised == C1 ? c.c1 : c.c2);
    EXPECT_EQ(Arg(c.raised == C1 ? aC1 : aC2), c.least);
    EXPECT_EQ(Shown(c.raised), Num_Text(c.least));
    EXPECT_EQ(Regist_NG, -1);
    EXPECT_GT(Arg(aC5), 20);
    EXPECT_GT(Arg(aC6), 20);
    Enter(c.raised, Num_Text(c.least).c_str());
    EXPECT_EQ(Regist_NG, 0);
    EXPECT_EQ(Arg(c.raised == C1 ? aC1 : aC2), c.least);
  }
}

// Of two heights the top or bottom plate drops, and the development divides it along its sides only up to
// 9999 on the inner side and 19998 on the outer. W1 685, W2 433 at 7° with the inner edges 3096 and 8131
// (no joints here) and the inner radius as large as C1 allows (its tangent C1, R1 = 3096 / tan 3.5°): the
// inner side is the arc, 3096 · (7π/180) / tan 3.5° = 6184.25, and the rest of C2, 5035, so 11219.25; the
// outer side is C5 + C6 = 1070 + 10225, less. C2 is lowered by the 1220.25 the inner side runs over, to
// 6910, and that passes; of one height nothing drops and the sizes pass as they stand.
TEST_F(VariableElbowCheckTest, InnerEdgesOfADroppingPlateWithinWhatItDivides) {
  for (const char* h2 : {"569", "566"}) {
    SCOPED_TRACE(h2);
    Choose(kInner);
    Reload(kInner, {{W1, "685"}, {H1, "566"}, {W2, "433"}, {H2, h2}, {Sita1, "7"}, {C1, "3096"}, {C2, "8131"}});
    ASSERT_NEAR(Arg(aR1), 3096 / std::tan(3.5 * PI / 180), 1);
    const bool drops = std::string(h2) == "569";
    if (drops) Expect_Box("6910以下入力して下さい。");
    Enter(C2, "8131");
    if (!drops) {
      EXPECT_EQ(Regist_NG, 0);
      EXPECT_EQ(Arg(aC2), 8131);
      continue;
    }
    EXPECT_EQ(Regist_NG, -1);
    EXPECT_EQ(Arg(aC2), 6910);
    EXPECT_EQ(Shown(C2), "6910");
    Enter(C2, "6910");
    EXPECT_EQ(Regist_NG, 0);
    EXPECT_EQ(Arg(aC2), 6910);
  }
}

// ---- 可変ｴﾙﾎﾞ_半径

TEST_F(VariableElbowCheckTest, LegDistanceL1AtLeast50ExceptWhenStored) {
  Choose(kRadius);
  Expect_Box("50以上を入力して下さい");
  Enter(L1, "49");
  EXPECT_EQ(Shown(L1), "300");
  EXPECT_EQ(Regist_NG, -1);
  Choose(kRadius);
  Enter(L1, "50");
  EXPECT_EQ(Arg(aL1), 50);
  EXPECT_EQ(Shown(L2), "50");  // an empty L2 follows L1
}

TEST_F(VariableElbowCheckTest, TooSmallAngleNamesTheLeastWholeAngle) {
  // L1 = 300, L2 = 250 at 30°: C1 = (250/cos 30° − 300)/tan 30° = −19.6. The least whole angles at which
  // C1, C2, C5, C6 reach 20 are 38, 1, 24 and 1. The legs are still those of 30°, but the joint test,
  // whose focus would take the angle box's refusal away, waits for a pass without one.
  Choose(kRadius);
  Enter(L1, "300");
  Enter(L2, "250");
  Expect_Box("θ 入力エラー 38 ～ ");
  Enter(Sita1, "30");
  EXPECT_EQ(Arg(aSita), 38);
  EXPECT_EQ(Shown(Sita1), "38");
  EXPECT_EQ(Next_Size_Index, Box_Index(Sita1));
  EXPECT_EQ(Regist_NG, -1);
}

TEST_F(VariableElbowCheckTest, AngleSearchStopsBelow90) {
  // With L2 = 1 the inner edge C1 = (1/cos θ − 300)/tan θ reaches 20 only above 89.8°: no whole angle
  // below 90 builds the shape, so the angle stays as typed and the item is refused.
  Reload(kRadius, {{W1, "400"}, {W2, "400"}, {L1, "300"}, {L2, "1"}});
  Expect_Box("形状が成立しません！", "MRX6");
  Enter(Sita1, "30");
  EXPECT_EQ(Arg(aSita), 30);
  EXPECT_EQ(Shown(Sita1), "30");
  EXPECT_EQ(Regist_NG, -1);
}

TEST_F(VariableElbowCheckTest, LegDistanceRanges) {
  // L2 = 300 at 45°, L1 = 500: C1 = 300 √2 − 500 < 0; L1 must lie in
  // Int((20 + 300)/√2 + 1) = 227 … Int(300 √2 − 20) = 404.
  Choose(kRadius);
  Enter(L1, "300");
  Expect_Box("L1 入力エラー 227 ～ 404");
  Enter(L1, "500");
  EXPECT_EQ(Shown(L2), "");  // emptied, so that L2 follows L1 next time
  EXPECT_EQ(Next_Size_Index, Box_Index(L1));  // the refusal keeps its focus

  // L1 = L2 = 100 at 20°: C1 = 100 tan 10° = 17.6; the legs reach 20 from 20/tan 10° = 113.4.
  Choose(kRadius);
  Enter(Sita1, "20");
  Expect_Box("L1 入力エラー 114 ～ ");
  Enter(L1, "100");
  EXPECT_EQ(Shown(L2), "");
  EXPECT_EQ(Next_Size_Index, Box_Index(L1));

  // L2 typed too short takes the lower bound of the same range, seen from L1 = 300.
  Choose(kRadius);
  Enter(L1, "300");
  Expect_Box("L2 入力エラー 227 ～ 404");
  Enter(L2, "50");
  EXPECT_EQ(Arg(aL2), 227);
  EXPECT_EQ(Shown(L2), "227");
}

TEST_F(VariableElbowCheckTest, RadiusWidthRangeEmptiesW2SoThatItFollowsW1) {
  // L1 = L2 = 300 at 45°, W2 = 400, W1 = 2000: C5 = (700 √2 − 2300) < 0. W1 must lie in
  // Int((700 + 20)/√2 − 300 + 1) = 210 … Int(700 √2 − 20 − 300) = 669.
  Choose(kRadius);
  Enter(L1, "300");
  Enter(W2, "400");
  Expect_Box(std::string("W1 を 210 ～ 669") + kRange, "MRX6");
  Enter(W1, "2000");
  EXPECT_EQ(Arg(aW1), 2000);
  EXPECT_EQ(Shown(W2), "");
  Enter(W1, "600");
  EXPECT_EQ(Arg(aW2), 600);
}

TEST_F(VariableElbowCheckTest, EveryLegLongerThanItsJointPlus5) {
  // The default inner edges are 300 tan 22.5° = 124.26: joints of 119 pass, 120 (limit 125) fail, and
  // are refused: told only, the sizes registered and their plates had legs shorter than the joint.
  for (double joint : {119.0, 120.0}) {
    SCOPED_TRACE(joint);
    FG_Siro[1].FG_W = joint;
    FG_Siro[2].FG_W = joint;
    if (joint == 120) Expect_Box("形状が成立しません！", "MRX6");
    Choose(kRadius);
    EXPECT_EQ(Next_Size_Index, joint == 120 ? Box_Index(Sita1) : 99);
    EXPECT_EQ(Regist_NG, joint == 120 ? -1 : 0);
  }
}

// ---- 可変ｴﾙﾎﾞ_高さ

TEST_F(VariableElbowCheckTest, HeightLimits) {
  Choose(kHeight);
  Expect_Box("70以上入力して下さい。");
  Enter(S1, "69");
  EXPECT_EQ(Shown(S1), "212.132");
  // S1 = 200 typed: S2 = 200 + 400 sin 45° = 482.8 shown as 482; end 2 between 1° and 89° gives
  // S2 from Round_Up(200 + 400 sin 1° = 206.98) = 207 to Round_Down(200 + 400 sin 89° = 599.94) = 599.
  Enter(S1, "200");
  EXPECT_EQ(Shown(S2), "482");
  struct Case {
    const char* typed;
    const char* message;
  } cases[] = {
      {"599", nullptr},
      {"600", "S2 599以下の入力して下さい。"},
      {"207", nullptr},
      {"206", "S2 207以上の入力して下さい。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const double before = Erubo_Work.S2;
    if (c.message != nullptr) Expect_Box(c.message);
    Enter(S2, c.typed);
    EXPECT_EQ(Arg(aS2), c.message != nullptr ? before : vb::Val(c.typed));
    // The angle of end 2 follows S2: asin((S2 − 200)/400).
    const double angle = std::asin((Arg(aS2) - 200) / 400) * 180 / PI;
    EXPECT_NEAR(Arg(aSita), angle, 0.0006);
    EXPECT_EQ(Regist_NG, c.message != nullptr ? -1 : 0);
  }
}

TEST_F(VariableElbowCheckTest, HeightOffsetRange) {
  // At 45° with L2 = 299.999: S3 from 40 sin 45° = 28.3 to L2 √2 − L2/√2 − 40 = 172.1; the box then
  // shows Int(L2 − L2 cos 45°) = 87.
  Choose(kHeight);
  Expect_Box("S3は､29～172の間で入力して下さい。");
  Enter(S3, "200");
  EXPECT_EQ(Shown(S3), "87");
  EXPECT_EQ(Regist_NG, -1);
  Enter(S3, "150");
  EXPECT_EQ(Arg(aS3), 150);
  EXPECT_DOUBLE_EQ(Arg(aL1), 212.131 + 150);  // L2 cos 45° to 3 decimals down, plus S3
}

TEST_F(VariableElbowCheckTest, AStoredHeightBeyondTheWidthKeepsTheStartAngle) {
  // S2 − S1 = 500 above W2 = 400 has no angle (the arcsine would fail): 45° stays and the item is
  // refused, without a box.
  Reload(kHeight, {{W1, "400"}, {W2, "400"}, {S1, "200"}, {S2, "700"}});
  EXPECT_EQ(Arg(aSita), 45);
  EXPECT_TRUE(std::isfinite(Arg(aC1)));
  EXPECT_EQ(Regist_NG, -1);
}

// ---- 可変ｴﾙﾎﾞ_対角

TEST_F(VariableElbowCheckTest, DiagonalsTooShortGoBackToTheirDefaults) {
  Choose(kDiagonal);
  Expect_Box("S1が短すぎます。", "MRX6");
  Enter(S1, "200");
  EXPECT_EQ(Shown(S1), "532");
  EXPECT_EQ(Next_Size_Index, Box_Index(S1));
  EXPECT_EQ(Regist_NG, 0);

  Expect_Box("S3が短すぎます。", "MRX6");
  Enter(S3, "100");
  EXPECT_EQ(Shown(S3), "536");

  // S2 below W1 + 50 keeps the previous S2.
  Expect_Box("S2が短すぎます。450以上入力して下さい！", "MRX6");
  Enter(S2, "449");
  EXPECT_EQ(Shown(S2), "532");
  EXPECT_EQ(Arg(aS2), 532);
}

TEST_F(VariableElbowCheckTest, ALongerDiagonalOpensTheBend) {
  // S1 = 560 against S2 = 532 and S3 = 536: end 2 leans back, the bend is about 40.7°.
  Choose(kDiagonal);
  Enter(S1, "560");
  EXPECT_EQ(Arg(aS1), 560);
  EXPECT_NEAR(Arg(aSita), 40.69, 0.01);
  EXPECT_EQ(Regist_NG, 0);
}

TEST_F(VariableElbowCheckTest, DiagonalsThatMakeNoTriangleFallBackToTheDefaults) {
  // S1 = 2000 with W1 = 400 and the chord S3 = 900 it brings (start angle 80°): no triangle, no corner.
  // The shape is refused and the diagonals go back to their defaults; S1 to its own of 45°, 532.
  Choose(kDiagonal);
  Expect_Box("形状が成立しません！S2かS3を修正して下さい。", "MRX6");
  Enter(S1, "2000");
  EXPECT_EQ(Shown(S1), "532");
  EXPECT_EQ(Arg(aS1), 532);
  EXPECT_EQ(Next_Size_Index, Box_Index(S2));
  // Even the short 201 (accepted as a diagonal) makes no triangle with W1 and the chord of 60°.
  Choose(kDiagonal);
  Expect_Box("形状が成立しません！S2かS3を修正して下さい。", "MRX6");
  Enter(S1, "201");
  EXPECT_EQ(Arg(aS1), 532);
}

TEST_F(VariableElbowCheckTest, DiagonalRadiiNotAboveTheirLargest) {
  Choose(kDiagonal);
  Expect_Box("R値が大きすぎます。", "MRX6");
  Enter(R1, "400");
  EXPECT_EQ(Arg(aR1), 300);
  EXPECT_EQ(Regist_NG, -1);
  // A typed sharp inner corner gives R2 = min(W1, W2) = 400 below R2_Max 700.
  Enter(R1, "0");
  EXPECT_EQ(Arg(aR1), 0);
  EXPECT_EQ(Arg(aR2), 400);
  EXPECT_EQ(Shown(R2), "400");
}

}  // namespace
}  // namespace variable_elbow_check_test
}  // namespace mrx6
