/*
 * Runs the taper elbow checks through entries: choosing a shape makes a first pass on default
 * sizes, and further sizes are then entered one at a time. The passes leave their results in
 * shared state, so the tests read Erubo_Work, the boxes, Next_Size_Index, Regist_NG and the MRX
 * flags. An expected message is queued before the entry that raises it.
 */
#include "mrx6/checks/taper_elbow_check.h"

#include <gtest/gtest.h>

#include "mrx6/checks/check_test_fixture.h"

namespace mrx6 {
namespace {

using namespace Sym;

class TaperElbowCheckTest : public testing::CheckTest {};

TEST_F(TaperElbowCheckTest, FirstPassRadiiFollowTheVariant) {
  // 内: R2 is derived at once, min(150 + 300 - 0, 150 + 300 - 0) = 450, not the held 500.
  Choose("内ﾃｰﾊﾟｰｴﾙﾎﾞ");
  EXPECT_EQ(Last_Figure(), (std::vector<double>{300, 200, 300, 200, 150, 150, 0, 450, 0, 0, 0, 0}));
  // 外 chosen by its button counts W1 as entered: R1 = min(F1, F2) = 150, or 0 for an MRX job.
  Choose("外ﾃｰﾊﾟｰｴﾙﾎﾞ");
  EXPECT_EQ(Last_Figure(), (std::vector<double>{300, 200, 300, 200, 150, 150, 150, 0, 100, 100, 0, 0}));
  EXPECT_EQ(MRX_NG, 0);  // its R1 box is empty
  MRX_Flag = -1;
  Expect_Box("両ﾃｰﾊﾟｰ の時 \r\r上記条件の為MRX変換出来ません！", "入力ﾁｪｯｸ");
  Expect_Box("\r\r上記条件の形状は展開できません。", "入力チェック");
  Choose("両ﾃｰﾊﾟｰｴﾙﾎﾞ");
  // Set again so that 外 is chosen as an MRX job whatever the refusal of 両 left in the flag.
  MRX_Flag = -1;
  Choose("外ﾃｰﾊﾟｰｴﾙﾎﾞ");
  EXPECT_EQ(Erubo_Work.R1, 0);
}

// 260 / 2 = 130 is raised to 150, while 500 / 2 = 250 stands; W2 takes over W1 in both cases.
TEST_F(TaperElbowCheckTest, W1GivesHalfTheWidthAtLeast150) {
  for (auto [w1, f1] : {std::pair{"260", "150"}, std::pair{"500", "250"}}) {
    SCOPED_TRACE(w1);
    Choose("内ﾃｰﾊﾟｰｴﾙﾎﾞ");
    Enter(W1, w1);
    EXPECT_EQ(Shown(F1), f1);
    EXPECT_EQ(Shown(W2), w1);
  }
}

TEST_F(TaperElbowCheckTest, StraightPartBelow40KeepsThePreviousValue) {
  Choose("内ﾃｰﾊﾟｰｴﾙﾎﾞ");
  Expect_Box("40以上の入力をして下さい", "MRX6");
  Enter(F1, "30");
  EXPECT_EQ(Shown(F1), "150");
  EXPECT_EQ(Next_Size_Index, Box_Index(F1));
  EXPECT_EQ(Regist_NG, -1);
}

// Unlike a straight part below 40, the refused 600 stays in Erubo_Work as typed; the refusal shows
// in Regist_NG.
TEST_F(TaperElbowCheckTest, InnerTaperR2LimitKeepsTheTypedValue) {
  Choose("内ﾃｰﾊﾟｰｴﾙﾎﾞ");
  Expect_Box("R2入力エラー 450 以下");
  Enter(R2, "600");
  EXPECT_EQ(Erubo_Work.R2, 600);
  EXPECT_EQ(Erubo_Work.R2_Entered, 1);
  EXPECT_EQ(Regist_NG, -1);
}

// Against H1 = 200, H2 = 150 makes a drop, and R2 = 0 asks for an outer corner. Whichever is
// entered first stands: the later one is refused and returns to 450 or 200.
TEST_F(TaperElbowCheckTest, InnerTaperDropAndOuterCornerExcludeEachOther) {
  Choose("内ﾃｰﾊﾟｰｴﾙﾎﾞ");
  Enter(H2, "150");
  Expect_Box("落ち付の時は外角できません。", "お知らせ");
  Enter(R2, "0");
  EXPECT_EQ(Erubo_Work.R2, 450);
  EXPECT_EQ(Next_Size_Index, Box_Index(R2));

  Choose("内ﾃｰﾊﾟｰｴﾙﾎﾞ");
  Enter(R2, "0");
  EXPECT_EQ(Erubo_Work.R2, 0);
  Expect_Box("外角の時は、落ち付の入力できません。", "MRX6");
  Enter(H2, "150");
  EXPECT_EQ(Shown(H2), "200");
}

TEST_F(TaperElbowCheckTest, DoubleTaperDividedOnlyAt45Degrees) {
  Choose("両ﾃｰﾊﾟｰｴﾙﾎﾞ");
  Box(F1).Text = "200";
  Box(F2).Text = "150";
  Bunkatu_Su[0] = 2;
  Size_Index = 26;
  // F1 - S2 = 200 > F2 - S1 = 150: S2 becomes F1 - F2 + S1 = 50.
  Expect_Box("45°しか分割できません！\r(F1-S2) = (F2-S1) にして下さい。", "MRX6");
  NumSet_Call();
  EXPECT_EQ(Shown(S2), "50");
  EXPECT_EQ(Next_Size_Index, Box_Index(S2));
  EXPECT_EQ(Input_Error, 0);
  EXPECT_EQ(MRX_Reason, "両ﾃｰﾊﾟｰ の時 ");
}

TEST_F(TaperElbowCheckTest, OuterTaperLegs) {
  Choose("外ﾃｰﾊﾟｰｴﾙﾎﾞ");
  Box(C1).Text = "120";
  Enter(C2, "");
  EXPECT_EQ(Shown(C2), "120");
  Expect_Box("20以上の入力をして下さい。", "MRX6");
  Enter(C2, "10");
  EXPECT_EQ(Shown(C2), "20");
  // The limit F1 + W1 - 50 = 400.
  Expect_Box("400以下の入力をして下さい。", "MRX6");
  Enter(C2, "401");
  EXPECT_EQ(Shown(C2), "400");
  // Unequal outer legs refuse a division with a radius.
  Expect_Box("C1とC2のｻｲｽﾞ違いの時\r分割できません！");
  // C1 is 120 and C2 is 400 by now, so the choice falls back to the first list entry.
  Input_F->CB_Bunkatu.ListIndex = 1;
  EXPECT_EQ(Bunkatu_Su[0], 1);
  EXPECT_EQ(Input_F->CB_Bunkatu.ListIndex, 0);
}

TEST_F(TaperElbowCheckTest, ShortInnerStraightPartsBlockMrxConversion) {
  Choose("内ﾃｰﾊﾟｰｴﾙﾎﾞ");
  Enter(S2, "25");
  EXPECT_EQ(MRX_Reason, "直部分が　1 ～ 39  の時 ");
  EXPECT_EQ(Erubo_Work.R2, 425);  // min(150 + 300 - 25, 150 + 300 - 0)
  Enter(S2, "40");
  EXPECT_EQ(MRX_NG, 0);
}

}  // namespace
}  // namespace mrx6
