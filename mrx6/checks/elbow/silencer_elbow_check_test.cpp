#include "mrx6/checks/elbow/silencer_elbow_check.h"

#include <gtest/gtest.h>

#include "mrx6/checks/check_test_fixture.h"
#include "mrx6/checks/elbow/elbow_check.h"
#include "mrx6/shapes/elbow/rows.h"
#include "mrx6/shapes/shape_rows_fixture.h"

namespace mrx6 {
namespace silencer_elbow_check_test {
namespace {

using namespace Sym;

// The sizes handed to the figure, in its parameter order.
enum Arg { aW1, aH1, aW2, aH2, aF1, aF2, aR, aL1, aL2, aT, aC1, aC2, aC3, aC4 };

constexpr const char* kRound = "消音ｴﾙﾎﾞ内Ｒ";
constexpr const char* kSquare = "消音ｴﾙﾎﾞ内角";
constexpr const char* kTaper = "消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ";

class SilencerElbowCheckTest : public testing::CheckTest {
 protected:
  void SetUp() override {
    testing::Plain_Entry_Forms();
    testing::CheckTest::SetUp();
    testing::Family_Shape_Rows(elbow_rows::Family);
    Option_Choices_Taken();
  }
  SilencerElbowCheckTest() : CheckTest({Register_Elbow_Checks}) {}
  double Arg(int k) { return Last_Figure().at(static_cast<std::size_t>(k)); }
  void Divide(int16_t pieces) { Input_F->CB_Bunkatu.ListIndex = static_cast<int16_t>(pieces - 1); }
  void Steel_Sizes(const char* end1, const char* end2) {
    Input_F->CB_Kuti[1].Text = end1;
    Input_F->CB_Kuti[4].Text = end2;
  }
};

TEST_F(SilencerElbowCheckTest, FirstPassDefaultsAndTheInnerRadius) {
  // 内Ｒ: F1 − L2 = 350 and F2 − L1 = 250; the shorter lined wall gives R = 250 − t.
  struct Case {
    const char* shape;
    int16_t lining;
    double r;
  } cases[] = {{kRound, 25, 225}, {kRound, 50, 200}, {kSquare, 25, 0}, {kTaper, 50, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " t=" + std::to_string(c.lining));
    Uchibari_Atsu = c.lining;
    Choose(c.shape);
    EXPECT_EQ(Last_Figure(), (std::vector<double>{400, 200, 400, 200, 400, 300, c.r, 50, 50, static_cast<double>(c.lining),
                                                  100, 200, 0, 0}));
    // Undivided: the outer-corner cuts are 0 in their boxes.
    EXPECT_EQ(Shown(C3), "0");
    EXPECT_EQ(Shown(C4), "0");
    EXPECT_EQ(Regist_NG, 0);
  }
}

TEST_F(SilencerElbowCheckTest, H1FillsBothWidthsAndTheLegsFollowTheWidths) {
  Choose(kRound);
  Enter(H1, "250");
  EXPECT_EQ(Shown(W1), "400");
  EXPECT_EQ(Shown(W2), "400");
  EXPECT_EQ(Arg(aH2), 250);
  // Half of a width of 400 or more, else 200; the F boxes fill when W2 is entered.
  for (auto [width, half] : {std::pair{"399", "200"}, std::pair{"400", "200"}, std::pair{"600", "300"}}) {
    SCOPED_TRACE(width);
    Choose(kRound);
    Enter(W1, width);
    Enter(W2, width);
    EXPECT_EQ(Shown(F1), half);
    EXPECT_EQ(Shown(F2), half);
    EXPECT_EQ(Shown(C1), "0");
    EXPECT_EQ(Shown(C2), "0");
  }
}

TEST_F(SilencerElbowCheckTest, StraightPartsAgainstTheLegsAndTheirMinimum) {
  // Defaults: F1 400, F2 300, L1 = L2 = 50, t = 25.
  struct Case {
    int sym;
    const char* typed;
    const char* message;  // nullptr: accepted
    double kept;
  } cases[] = {
      {L1, "30", nullptr, 30},
      {L1, "29.9", "30以上の入力して下さい ", 30},
      {L1, "300", "F2かL1の入力値を変更して下さい ", 225},  // F2 − t − 50
      {L2, "10", "30以上の入力して下さい ", 30},
      {L2, "400", "F1かL2の入力値を変更して下さい ", 325},  // F1 − t − 50
      {F1, "50", "F1かL2の入力値を変更して下さい ", 125},   // t + L2 + 50
      {F2, "40", "F2かL1の入力値を変更して下さい ", 125},   // t + L1 + 50
      // Past L but short of the lining and 50: the leg's plates would not close.
      {F2, "124", "F2かL1の入力値を変更して下さい ", 125},
      {F2, "125", nullptr, 125},
      {L1, "226", "F2かL1の入力値を変更して下さい ", 225},
      {L1, "225", nullptr, 225},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Choose(kRound);
    if (c.message != nullptr) Expect_Box(c.message, "お知らせ");
    Enter(c.sym, c.typed);
    const int arg = c.sym == L1 ? aL1 : c.sym == L2 ? aL2 : c.sym == F1 ? aF1 : aF2;
    EXPECT_EQ(Arg(arg), c.kept);
    EXPECT_EQ(Shown(c.sym), vb::CStr(c.kept));
    EXPECT_EQ(Regist_NG, c.message != nullptr ? -1 : 0);
    if (c.message != nullptr) {
      EXPECT_EQ(Next_Size_Index, Box_Index(c.sym));
    }
  }
}

TEST_F(SilencerElbowCheckTest, TaperStraightsStayShortOfTheLining) {
  // C1 up to F2 − L1 − t − 20 = 205, C2 up to F1 − L2 − t − 20 = 305.
  struct Case {
    int sym;
    const char* typed;
    double kept;
  } cases[] = {{C1, "205", 205}, {C1, "206", 205}, {C2, "306", 305}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Choose(kTaper);
    const bool refused = vb::Val(c.typed) != c.kept;
    if (refused) Expect_Box(vb::CStr(c.kept) + "を超えない値にして下さい ");
    Enter(c.sym, c.typed);
    EXPECT_EQ(Arg(c.sym == C1 ? aC1 : aC2), c.kept);
    EXPECT_EQ(Regist_NG, refused ? -1 : 0);
  }
}

TEST_F(SilencerElbowCheckTest, DividedItemCutsItsOuterCorner) {
  // A cut below 50 takes the default: 80 with an FG joint at end 3, else 50.
  struct Case {
    const char* typed;
    bool fg;
    const char* cut;
  } cases[] = {{"49", false, "50"}, {"49", true, "80"}, {"50", true, "50"}, {"120", false, "120"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + (c.fg ? " FG" : ""));
    FG_Siro[3].Kouhou = c.fg ? Word_FG : "";
    Choose(kRound);
    Divide(2);
    Enter(C3, c.typed);
    EXPECT_EQ(Shown(C3), c.cut);
    EXPECT_EQ(Shown(C4), c.cut);
    EXPECT_EQ(Arg(aC4), vb::Val(c.cut));
    Divide(1);
    EXPECT_EQ(Arg(aC3), 0);
  }
}

TEST_F(SilencerElbowCheckTest, DivisionRefusedForDifferentWidthsAfterTheFigure) {
  Choose(kRound);
  Enter(W2, "500");
  figures.clear();
  Expect_Box("W1とW2のｻｲｽﾞ違いの時\r分割できません！");
  Divide(2);
  // Drawn divided first; the combo back at its first entry runs the item through once more undivided.
  ASSERT_GE(figures.size(), 2u);
  EXPECT_EQ(figures.front().sizes[aC3], 50);
  EXPECT_EQ(Arg(aC3), 0);
  EXPECT_EQ(Bunkatu_Su[0], 1);
  EXPECT_EQ(Input_F->CB_Bunkatu.ListIndex, 0);
}

TEST_F(SilencerElbowCheckTest, TaperDividedOnlyAt45Degrees) {
  // Defaults with t = 25: F2 − C1 − L1 − t = 300 − 100 − 50 − 25 = 125 = F1 − C2 − L2 − t.
  Choose(kTaper);
  Divide(2);
  EXPECT_EQ(Bunkatu_Su[0], 2);
  // C1 = 90 makes the first 135: no longer 45 degrees.
  Expect_Box("ﾃｰﾊﾟｰ角度\r45度しか分割できません！");
  Enter(C1, "90");
  EXPECT_EQ(Bunkatu_Su[0], 1);
  EXPECT_EQ(Input_F->CB_Bunkatu.ListIndex, 0);
  EXPECT_EQ(Regist_NG, 0);  // the after-figure tests set no error
}

TEST_F(SilencerElbowCheckTest, DivisionAgainstReinforcementAndGuideVanes) {
  Choose(kSquare);
  Divide(2);
  Yoko_Hokyo[0] = -1;
  Expect_Box("分割と横補強同時に出来ません！\rどちらかを修正して下さい！");
  Enter(W1, "400");
  EXPECT_EQ(Regist_NG, -1);

  // Choosing guide vanes runs a pass, which takes them back.
  Yoko_Hokyo[0] = 0;
  Expect_Box("分割と重なる為\rｶﾞｲﾄﾞﾍﾞﾝ入力出来ません！");
  Input_F->OB_Guide_Ari.Value = true;
  EXPECT_TRUE(Input_F->OB_Guide_Nasi.Value);
  EXPECT_EQ(Guide_Ari, 0);
  EXPECT_EQ(Regist_NG, 0);
}

TEST_F(SilencerElbowCheckTest, AngleSizeOfTheSteelAtTheLastEnd) {
  struct Case {
    const char* steel;
    int size;
  } cases[] = {{"L40", 40}, {"L-65", 65}, {"40x40x5", 0}, {"ｱﾝｸﾞﾙ", 0}, {"", 0}, {"5", 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steel);
    EXPECT_EQ(Angle_Size_Of(c.steel), c.size);
  }
}

TEST_F(SilencerElbowCheckTest, AngleSizeRuleOnlyWhenTheItemIsCompleted) {
  Choose(kRound);
  Enter(L1, "50");
  // The last end's steel decides: 60 asks more than the straight parts of 50.
  Steel_Sizes("L40", "L60");
  Size_Entered = -1;
  Expect_Box("ｱﾝｸﾞﾙｻｲｽﾞがとれません！\rL1  60 ～ ");
  Expect_Box("ｱﾝｸﾞﾙｻｲｽﾞがとれません！\rL2  60 ～ ");
  Enter(L1, "50");
  EXPECT_EQ(Next_Size_Index, Box_Index(L2));
  EXPECT_EQ(Regist_NG, -1);
  EXPECT_EQ(Arg(aL1), 50);  // nothing is corrected
  // A steel size that does not end in a number asks nothing, and does not stop the check.
  Steel_Sizes("L60", "ﾌﾗｯﾄﾊﾞｰ");
  Enter(L1, "50");
  EXPECT_EQ(Regist_NG, 0);
  // Outside the completion run the rule is not applied.
  Size_Entered = 0;
  Steel_Sizes("L40", "L60");
  Enter(L1, "50");
  EXPECT_EQ(Regist_NG, 0);
}

TEST_F(SilencerElbowCheckTest, ASilentRunTakesTheBoxesWithoutBoxesOrCorrections) {
  // L1 below 30, F1 not beyond L2, a C1 above its limit and a division of unequal widths.
  Shape_Name = kTaper;
  Set_SizeSlots(Entry_Sizes());
  const std::pair<int, const char*> boxes[] = {{W1, "400"}, {H1, "200"}, {W2, "500"}, {F1, "40"}, {F2, "300"},
                                               {L1, "10"},  {L2, "50"},  {C1, "250"}, {C2, "200"}};
  for (auto [sym, text] : boxes) Box(sym).Text = text;
  Bunkatu_Su[0] = 2;
  First_Pass = "True";
  Size_Index = 26;
  Silent_Check = -1;
  NumSet_Call(Entry_Sizes());
  EXPECT_EQ(Last_Figure(), (std::vector<double>{400, 200, 500, 200, 40, 300, 0, 10, 50, 25, 250, 200, 50, 50}));
  EXPECT_EQ(Bunkatu_Su[0], 2);
  EXPECT_EQ(Regist_NG, 0);
}

}  // namespace
}  // namespace silencer_elbow_check_test
}  // namespace mrx6
