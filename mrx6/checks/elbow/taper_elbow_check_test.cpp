#include "mrx6/checks/elbow/taper_elbow_check.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "mrx6/checks/check_test_fixture.h"
#include "mrx6/checks/elbow/elbow_check.h"
#include "mrx6/shapes/elbow/rows.h"
#include "mrx6/shapes/shape_rows_fixture.h"

namespace mrx6 {
namespace taper_elbow_check_test {
namespace {

using namespace Sym;

class TaperElbowCheckTest : public testing::CheckTest {
 protected:
  void SetUp() override {
    testing::Plain_Entry_Forms();
    testing::CheckTest::SetUp();
    testing::Family_Shape_Rows(elbow_rows::Family);
    Option_Choices_Taken();
  }
  TaperElbowCheckTest() : CheckTest({Register_Elbow_Checks}) {}
};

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
  MRX_Flag = -1;
  Choose("外ﾃｰﾊﾟｰｴﾙﾎﾞ");
  EXPECT_EQ(Erubo_Work.R1, 0);
}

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

TEST_F(TaperElbowCheckTest, InnerTaperR2LimitKeepsTheTypedValue) {
  Choose("内ﾃｰﾊﾟｰｴﾙﾎﾞ");
  Expect_Box("R2入力エラー 450 以下");
  Enter(R2, "600");
  EXPECT_EQ(Erubo_Work.R2, 600);
  EXPECT_EQ(Erubo_Work.R2_Entered, 1);
  EXPECT_EQ(Regist_NG, -1);
}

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

// Straight parts typed while the ends are level go when a drop is typed, with the message that refuses
// them on a drop: their boxes are hidden on a drop, and the top/bottom settings that give the plates
// their drop are shown only without straights. A level H2 keeps them.
TEST_F(TaperElbowCheckTest, InnerTaperDropTypedAfterStraightPartsTakesThemAway) {
  Choose("内ﾃｰﾊﾟｰｴﾙﾎﾞ");
  Enter(S2, "41");
  Enter(S1, "30");
  Enter(H2, "200");
  EXPECT_EQ(Erubo_Work.S1, 30);
  EXPECT_EQ(Erubo_Work.S2, 41);
  Expect_Box("落ち付の時は直とれません。", "MRX6");
  Enter(H2, "437");
  EXPECT_EQ(Shown(S1), "0");
  EXPECT_EQ(Shown(S2), "0");
  const std::vector<double> figure = Last_Figure();
  EXPECT_EQ(figure[3], 437);  // the drop stands
  EXPECT_EQ(figure[10], 0);
  EXPECT_EQ(figure[11], 0);
  // With no straights left a drop asks nothing.
  Enter(H2, "300");
  EXPECT_EQ(Erubo_Work.H2, 300);
}

TEST_F(TaperElbowCheckTest, DoubleTaperDividedOnlyAt45Degrees) {
  Choose("両ﾃｰﾊﾟｰｴﾙﾎﾞ");
  Box(F1).Text = "200";
  Box(F2).Text = "150";
  Bunkatu_Su[0] = 2;
  Size_Index = 26;
  // F1 - S2 = 200 > F2 - S1 = 150: S2 becomes F1 - F2 + S1 = 50.
  Expect_Box("45°しか分割できません！\r(F1-S2) = (F2-S1) にして下さい。", "MRX6");
  NumSet_Call(Entry_Sizes());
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

// The wall limits of the inner straight parts and the outer taper, on a double taper with the first-pass
// sizes W1 = W2 = 300, F1 = F2 = 150, C1 = C2 = 100, S1 = S2 = 0. The inner straight part of one leg must
// end 50 short of the other leg's straight part; the outer taper and the inner straight part of one leg
// must fit along the other leg's straight part and width. Only the box just entered is corrected.
struct Wall_Case {
  const char* name;
  std::vector<std::pair<int, const char*>> filled;  // boxes holding text before the entry
  int entered;
  const char* typed;
  const char* message;  // nullptr: the entry stands
  const char* shown;    // the entered box afterwards
};

class TaperWallLimitTest : public testing::CheckTest, public ::testing::WithParamInterface<Wall_Case> {
 protected:
  void SetUp() override {
    testing::Plain_Entry_Forms();
    testing::CheckTest::SetUp();
    testing::Family_Shape_Rows(elbow_rows::Family);
    Option_Choices_Taken();
  }
  TaperWallLimitTest() : CheckTest({Register_Elbow_Checks}) {}
};

TEST_P(TaperWallLimitTest, EnteredBoxIsHeldToItsWall) {
  const Wall_Case& c = GetParam();
  Choose("両ﾃｰﾊﾟｰｴﾙﾎﾞ");
  for (auto [sym, text] : c.filled) Box(sym).Text = text;
  if (c.message != nullptr) Expect_Box(c.message);
  Enter(c.entered, c.typed);
  EXPECT_EQ(Shown(c.entered), c.shown);
  EXPECT_EQ(Input_Error, c.message != nullptr ? 1 : 0);
  if (c.message != nullptr) {
    EXPECT_EQ(Next_Size_Index, Box_Index(c.entered));
  }
}

INSTANTIATE_TEST_SUITE_P(
    DoubleTaper, TaperWallLimitTest,
    ::testing::Values(
        // S1 reaching F2 = 150 goes back to F2 - 50; one short of it stands.
        Wall_Case{"S1ReachesF2", {}, S1, "150", "S1入力エラー 100 以下", "100"},
        Wall_Case{"S1JustShortOfF2", {}, S1, "149", nullptr, "149"},
        // F2 typed down to S1 = 120 goes up to S1 + 50.
        Wall_Case{"F2DownToS1", {{S1, "120"}}, F2, "120", "F2入力エラー 170 以上", "170"},
        Wall_Case{"S2ReachesF1", {}, S2, "200", "S2入力エラー 100 以下", "100"},
        // F1 typed below S2 = 140 goes up to S2 + 50.
        Wall_Case{"F1BelowS2", {{S2, "140"}}, F1, "100", "F1入力エラー 190 以上", "190"},
        // C1 + S1 = 380 + 100 past F2 + W2 = 450: C1 back to 450 - 100; meeting it exactly stands.
        Wall_Case{"C1PastLeg2", {{S1, "100"}}, C1, "380", "C1入力エラー 350 以下", "350"},
        Wall_Case{"C1MeetingLeg2", {{S1, "100"}}, C1, "350", nullptr, "350"},
        // S1 = 120 with C1 = 350: S1 back to 450 - 350.
        Wall_Case{"S1PastLeg2BesideC1", {{C1, "350"}}, S1, "120", "S1入力エラー 100 以下", "100"},
        // C2 + S2 = 380 + 100 past F1 + W1 = 450: C2 back to 450 - 100.
        Wall_Case{"C2PastLeg1", {{S2, "100"}}, C2, "380", "C2入力エラー 350 以下", "350"},
        Wall_Case{"S2PastLeg1BesideC2", {{C2, "350"}}, S2, "120", "S2入力エラー 100 以下", "100"},
        // Beside an F1 (F2) below the gap of 50 the most is no straight at all, not 48 − 50 = −2: a
        // straight below 0 has no place in the sketch, whose box would hide with the focus in it.
        Wall_Case{"S2BesideAnF1Below50", {{F1, "48"}}, S2, "60", "S2入力エラー 0 以下", "0"},
        Wall_Case{"S1BesideAnF2Below50", {{F2, "41"}}, S1, "45", "S1入力エラー 0 以下", "0"}),
    [](const ::testing::TestParamInfo<Wall_Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace taper_elbow_check_test
}  // namespace mrx6
