#include "mrx6/checks/elbow/elbow_check.h"

#include <gtest/gtest.h>

#include <utility>

#include "mrx6/checks/check_test_fixture.h"
#include "mrx6/shapes/elbow/rows.h"
#include "mrx6/shapes/shape_rows_fixture.h"

namespace mrx6 {
namespace elbow_check_test {
namespace {

using namespace Sym;

class ElbowCheckTest : public testing::CheckTest {
 protected:
  ElbowCheckTest() : CheckTest({Register_Elbow_Checks}) {}
  void SetUp() override {
    testing::Plain_Entry_Forms();
    CheckTest::SetUp();
    testing::Family_Shape_Rows(elbow_rows::Family);
    Option_Choices_Taken();
    Choose("ｴﾙﾎﾞ");
  }
  void Divide(int16_t pieces) { Input_F->CB_Bunkatu.ListIndex = static_cast<int16_t>(pieces - 1); }
};

TEST_F(ElbowCheckTest, FirstPassDrawsTheDefaultsWithEmptyBoxes) {
  // R2_Std = min(350, 350) + 175.
  EXPECT_EQ(Last_Figure(), (std::vector<double>{350, 200, 350, 200, 175, 175, 175, 525, 0, 0, 0, 525}));
  for (int sym : {W1, H1, W2, H2, F1, F2, R1, R2}) EXPECT_EQ(Shown(sym), "");
  EXPECT_EQ(Regist_NG, 0);
}

TEST_F(ElbowCheckTest, TypingW1DerivesTheOtherSizes) {
  struct Case {
    const char* w1;
    const char* f;    // half the width, at least 150
    const char* r1;   // the smaller straight part
    const char* r2;   // R2_Std = W + R1
  } cases[] = {{"400", "200", "200", "600"}, {"250", "150", "150", "400"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w1);
    Choose("ｴﾙﾎﾞ");
    Enter(W1, c.w1);
    EXPECT_EQ(Shown(W2), c.w1);
    EXPECT_EQ(Shown(F1), c.f);
    EXPECT_EQ(Shown(F2), c.f);
    EXPECT_EQ(Shown(R1), c.r1);
    EXPECT_EQ(Shown(R2), c.r2);
    EXPECT_EQ(Shown(H1), "");
    EXPECT_EQ(Shown(H2), "");
    EXPECT_EQ(Erubo_Work.H2, 200);
    EXPECT_EQ(R2_Std, vb::Val(c.r2));
  }
}

TEST_F(ElbowCheckTest, H1OverwritesAFilledH2) {
  Box(H2).Text = "300";
  Enter(H1, "250");
  EXPECT_EQ(Shown(H2), "250");
  EXPECT_EQ(Erubo_Work.H2, 250);
}

TEST_F(ElbowCheckTest, AStraightPartBelowTheFlangeMinimumKeepsThePreviousValue) {
  FG_Siro[2].FG_W = 44.5;  // rounds to 44 (half to even): F1 must be at least 59
  Enter(W1, "400");
  Expect_Box("59以上の入力をして下さい", "MRX6");
  Enter(F1, "50");
  EXPECT_EQ(Shown(F1), "200");
  EXPECT_EQ(Erubo_Work.F1, 200);
  EXPECT_EQ(Next_Size_Index, 4);
  EXPECT_EQ(Regist_NG, -1);
  // Enter on an emptied F1 box gives half of W1 again.
  Next_Size_Index = 99;
  Enter(F1, "");
  EXPECT_EQ(Shown(F1), "200");
  EXPECT_EQ(Regist_NG, 0);
}

TEST_F(ElbowCheckTest, AStraightPartBelowTheMinimumAfterItsRowIsRaised) {
  FG_Siro[1].FG_W = 190;  // F2 must be at least 205
  Expect_Box("F2を205以上の入力をして下さい", "MRX6");
  Enter(W1, "400");
  EXPECT_EQ(Shown(F2), "205");
  EXPECT_EQ(Next_Size_Index, 5);
  EXPECT_EQ(Shown(R1), "200");  // MinF = min(200, 205)
}

TEST_F(ElbowCheckTest, RadiusLimits) {
  Enter(W1, "400");
  // R2 above both F + W: the message names the smaller sum and R2 keeps the typed value.
  Expect_Box("R2入力エラー 600 以下");
  Enter(R2, "700");
  EXPECT_EQ(Erubo_Work.R2, 700);
  EXPECT_EQ(Shown(R2), "700");
  EXPECT_EQ(Next_Size_Index, 7);
  EXPECT_EQ(Regist_NG, -1);
  // R1 above a straight part is set back to it; R2 was derived from the typed R1 first
  // (R2_Std = 400 + 250 = 650), so it is above its limit too and keeps that value.
  Expect_Box("R1入力エラー 200 以下");
  Expect_Box("R2入力エラー 600 以下");
  Enter(R1, "250");
  EXPECT_EQ(Shown(R1), "200");
  EXPECT_EQ(Erubo_Work.R2, 650);
}

// An outer radius far beyond the inner one and the widths puts the outer arc's centre so far from the
// inner arc's that the outer arc cuts into it: on legs 31 and 69 wide round an inner radius 173 the
// outer arc clears the inner one only while R2 - 173 is at most 31 + 69 + √(2 · 31 · 69) = 165.41. R2 409
// passes the straights' limit (384 + 69 = 453) but is refused and set to 338, which is kept; at 173 + 31
// the arcs are concentric.
TEST_F(ElbowCheckTest, AnOuterArcCuttingIntoTheInnerOneIsRefused) {
  const std::pair<int, const char*> typed[] = {{W1, "31"},  {H1, "585"}, {W2, "69"},  {H2, "845"},
                                               {F1, "465"}, {F2, "384"}, {R1, "173"}};
  for (const auto& [sym, text] : typed) Enter(sym, text);
  EXPECT_EQ(Regist_NG, 0);
  Expect_Box("R2入力エラー 338 以下");
  Enter(R2, "409");
  EXPECT_EQ(Shown(R2), "338");
  EXPECT_EQ(Erubo_Work.R2, 338);
  EXPECT_EQ(Next_Size_Index, 7);
  EXPECT_EQ(Regist_NG, -1);
  for (const char* kept : {"338", "204"}) {
    SCOPED_TRACE(kept);
    Enter(R2, kept);
    EXPECT_EQ(Erubo_Work.R2, vb::Val(kept));
    EXPECT_EQ(Regist_NG, 0);
  }
  // Round an inner corner the limit is the widths' alone: 165.
  Enter(R1, "0");
  Expect_Box("R2入力エラー 165 以下");
  Enter(R2, "200");
  EXPECT_EQ(Shown(R2), "165");
}

TEST_F(ElbowCheckTest, RadiusBelowTheJobMinimumIsOnlyAWarning) {
  R_Min = 200;
  Enter(W1, "250");  // R1 = 150 derived, not typed: no warning
  Expect_Box("Ｒ値100です！", "Ｒ最低値");
  Enter(R1, "100");
  EXPECT_EQ(Erubo_Work.R1, 100);
  EXPECT_EQ(Shown(R2), "350");
  EXPECT_EQ(Regist_NG, 0);
}

TEST_F(ElbowCheckTest, InnerCornerCannotBeDivided) {
  Enter(W1, "400");
  Divide(2);
  EXPECT_EQ(Bunkatu_Su[0], 2);
  Expect_Box("内角時,分割出来ません！");
  Enter(R1, "0");
  EXPECT_EQ(Bunkatu_Su[0], 1);
  EXPECT_EQ(Input_F->CB_Bunkatu.ListIndex, 0);
  EXPECT_EQ(Shown(R2), "400");  // an inner corner takes the smaller width as R2
}

TEST_F(ElbowCheckTest, OuterCornerDivisionLimits) {
  Enter(W1, "400");
  Enter(R2, "0");
  Expect_Box("外角時,２分割までしか出来ません！\r２分割以下にして下さい！");
  Divide(3);
  EXPECT_EQ(Regist_NG, -1);

  Bunkatu_Su[0] = 2;
  Yoko_Hokyo[0] = -1;
  Expect_Box("外角時,分割と横補強同時に出来ません！\rどちらかを修正して下さい！");
  NumSet_Call(Entry_Sizes());
  EXPECT_EQ(Regist_NG, -1);
}

TEST_F(ElbowCheckTest, R2CannotChangeWhileDividedNotEvenSilently) {
  Enter(W1, "400");
  Divide(2);
  Expect_Box("R2変更できません！\r分割or横補強ﾎﾞﾀﾝを なし にして下さい！", "お知らせ");
  Enter(R2, "650");
  EXPECT_EQ(Shown(R2), "600");
  // A silent reload: no box any more, the correction stays.
  Silent_Check = -1;
  First_Pass = "True";
  Size_Index = Box_Index(R2);
  Box(R2).Text = "650";
  NumSet_Call(Entry_Sizes());
  EXPECT_EQ(Shown(R2), "525");  // the first pass's default, written back
}

TEST_F(ElbowCheckTest, NonStandardOuterRadiusCannotBeDivided) {
  Enter(W1, "400");
  Enter(R2, "500");
  Expect_Box("外Ｒ指定時分割出来ません！\r分割1 無 にして下さい！", "お知らせ");
  Divide(2);
  EXPECT_EQ(Regist_NG, -1);
}

TEST_F(ElbowCheckTest, GuideVanesOverlapAnEvenDivision) {
  Enter(W1, "400");
  Input_F->OB_Guide_Ari.Value = true;
  EXPECT_EQ(Guide_Ari, -1);
  Expect_Box("分割と重なる為\rｶﾞｲﾄﾞﾍﾞﾝ入力出来ません！");
  Divide(2);
  EXPECT_EQ(Guide_Ari, 0);
  EXPECT_TRUE(Input_F->OB_Guide_Nasi.Value);
}

TEST_F(ElbowCheckTest, OuterCornerWithADropPutsH2Back) {
  Enter(W1, "400");
  Box(H2).Text = "150";
  Expect_Box("外角の時は落ち付できません H2ｻｲｽﾞを変更して下さい", "MRX6");
  Enter(R2, "0");
  EXPECT_EQ(Shown(H2), "200");
  EXPECT_EQ(Next_Size_Index, 3);
}

TEST_F(ElbowCheckTest, DevelopmentAndMrxConditionsReachTheDispatcher) {
  Enter(W1, "250");  // R1 = 150: the inner arc 150 * 2 * 3.14 / 4 = 235.5 is short of 3 * 100
  Expect_Box("内Ｒの直がとれません\r\r上記条件の形状は展開できません。", "入力チェック");
  Divide(3);
  EXPECT_EQ(Tenkai_NG, -1);
  EXPECT_EQ(Regist_NG, -1);
  Divide(1);

  Choose("ｴﾙﾎﾞ");
  Input_F->CB_Kuti[0].Text = Word_Close;
  Box(H2).Text = "150";
  Expect_Box("ｸﾞﾙ巻き の時 \r  H1<>H2 or\r  天地ﾌﾚ有り\r\r上記条件の形状は展開できません。", "入力チェック");
  Enter(W2, "350");
  EXPECT_EQ(Tenkai_NG_Text, "ｸﾞﾙ巻き の時 \r  H1<>H2 or\r  天地ﾌﾚ有り");

  Choose("ｴﾙﾎﾞ");
  Input_F->CB_Kuti[0].Text = Word_Don_FG;
  Enter(R2, "0");
  EXPECT_EQ(MRX_NG, -1);
  EXPECT_EQ(MRX_Reason, "外角・ﾄﾞﾝ付き");
  EXPECT_EQ(Regist_NG, 0);  // shown only when the job asks for the MRX message
}

TEST_F(ElbowCheckTest, ASilentRunTakesTheBoxesAndDrawsWithoutBoxesOrCorrections) {
  Silent_Check = -1;
  First_Pass = "True";
  Size_Index = 26;
  const char* texts[] = {"400", "200", "400", "150", "10", "200", "300", "0"};
  int k = 0;
  for (int sym : {W1, H1, W2, H2, F1, F2, R1, R2}) Box(sym).Text = texts[k++];
  NumSet_Call(Entry_Sizes());
  // F1 = 10 below its minimum 15, R1 above F1, an outer corner with a drop: all kept as stored.
  EXPECT_EQ(Last_Figure(), (std::vector<double>{400, 200, 400, 150, 10, 200, 300, 0, 0, 0, 0, 700}));
  EXPECT_EQ(Tenkai_NG, 0);
  EXPECT_EQ(MRX_NG, 0);
}

}  // namespace
}  // namespace elbow_check_test
}  // namespace mrx6
