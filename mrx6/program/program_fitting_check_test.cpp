// The input checks of the boxes with an opening, the square-to-round transition, the sleeves, the
// fixture pipes, the hoppers and the hoods, driven as the user drives them: a shape chosen, sizes typed
// with Enter, the boxes answered. The figures are the real store-only ones, so the size block shows what
// each check handed its figure; the entry form's own handlers run the split buttons and the division
// combo.
#include "mrx6/checks/fitting_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/checks/bl_box/bl_box_checks.h"
#include "mrx6/checks/box/box_checks.h"
#include "mrx6/checks/check_test_fixture.h"
#include "mrx6/checks/beam_wrap/check_frame.h"
#include "mrx6/checks/fixture_pipe/fixture_pipe_checks.h"
#include "mrx6/checks/hood/hood_check.h"
#include "mrx6/checks/hopper/hopper_checks.h"
#include "mrx6/checks/sleeve/sleeve_check.h"
#include "mrx6/checks/square_to_round_check.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/figures/fitting_store_figures.h"
#include "mrx6/figures/hood_sleeve_figures.h"
#include "mrx6/figures/hopper/hopper_figure.h"
#include "mrx6/program/shape_rows_fixture.h"
#include "mrx6/shell/spec_refresh.h"

namespace mrx6 {
namespace {

using namespace Sym;

constexpr const char* kErrorTitle = "入力ｴﾗｰ";

class FittingCheckTest : public testing::CheckTest {
 protected:
  FittingCheckTest()
      : CheckTest({Register_Hopper_Checks, Register_Square_To_Round_Checks, Register_Fixture_Pipe_Checks,
                   Register_Hood_Checks, Register_Sleeve_Checks, Register_Box_Checks, Register_BL_Box_Checks}) {}
  void SetUp() override {
    Input_F_Install();
    CheckTest::SetUp();
    testing::Program_Shape_Rows();
    Register_Box_Opening_Figures();
    Register_BL_Box_Opening_Figures();
    Register_Square_To_Round_Figure();
    Register_Fixture_Pipe_Figures();
    Register_Hopper_Figures();
    Register_Hood_Figures();
    Register_Sleeve_Figures();
    Entry_Sizes().fill(0);
    FG_Siro = {};
  }
  void TearDown() override {
    Silent_Check = 0;
    TyokuSun_W1 = TyokuSun_W2 = 0;
    CheckTest::TearDown();
  }
  // The value the check handed its figure for a symbol (the figure stores it in the symbol's slot).
  double Slot(int sym) { return Entry_Sizes()[static_cast<std::size_t>(sym)]; }
  // Form A: titled "入力ｴﾗｰ" with the warning icon.
  void Expect_A(const std::string& text) { dialogs.Answer(vb::vbOK, text, kErrorTitle); }
  // Form B: the program's own title, no icon.
  void Expect_B(const std::string& text) { dialogs.Answer(vb::vbOK, text, vb::App_Title()); }
  int Last_Buttons() { return dialogs.Transcript().back().buttons; }
  std::size_t Boxes_Shown() { return dialogs.Transcript().size(); }
  // A stored item re-evaluated without a word: the boxes as stored, a first pass, silent.
  void Reload(const std::string& shape, const std::vector<std::pair<int, std::string>>& boxes) {
    Shape_Name = shape;
    Set_SizeSlots(Entry_Sizes());
    for (vb::TextBox& box : Input_F->Size) box.Text = "";
    for (const auto& [sym, text] : boxes) Box(sym).Text = text;
    Silent_Check = -1;
    First_Pass = "True";
    Size_Index = 0;
    Next_Size_Index = 99;
    NumSet_Call(Entry_Sizes());
  }
  NumSet_M& s = Check_Sizes;
};

// ---- Boxes with an opening.

TEST_F(FittingCheckTest, SixFaceBoxCentresTheOpeningOnTheEnteredLength) {
  Choose("6面ﾎﾞｯｸｽ_開口");
  EXPECT_EQ(std::vector<double>({Slot(W1), Slot(H1), Slot(L1), Slot(R1), Slot(F1), Slot(F2)}),
            std::vector<double>({500, 400, 500, 200, 250, 200}));  // empty boxes centre the opening
  Enter(L1, "300");
  // R1 = min(300, 400) / 2; F1 = 300 / 2 written because box L1 holds a number.
  EXPECT_EQ(Slot(R1), 150);
  EXPECT_EQ(Shown(F1), "150");
  EXPECT_EQ(Boxes_Shown(), 0u);
}

TEST_F(FittingCheckTest, AnOpeningTouchingAnEdgeSendsTheUserBack) {
  Choose("6面ﾎﾞｯｸｽ_開口");
  // Diameter 200 centred 100 along L1: its edge lies on the face's edge, inside the margin of 10.
  Expect_A(std::string("開口が入れれません！") + "\r" + "寸法修正して下さい");
  Enter(F1, "100");
  EXPECT_EQ(Kaikou_NG, -1);
  EXPECT_EQ(Last_Buttons(), vb::vbOKOnly + vb::vbExclamation);
  EXPECT_EQ(Next_Size_Index, Box_Index(F1));
  EXPECT_EQ(Input_Error, 1);
  Enter(F1, "110");  // 110 - 100 = 10 keeps the margin
  EXPECT_EQ(Kaikou_NG, 0);
  EXPECT_EQ(Input_Error, 0);
}

TEST_F(FittingCheckTest, FiveFaceBoxHeightOnTheOpeningFaceLeavesTen) {
  Choose("5面ﾎﾞｯｸｽ_開口");
  Expect_A(std::string("C1入力エラー") + "\r" + " ～ 440");
  Enter(C1, "441");
  EXPECT_EQ(Next_Size_Index, Box_Index(C1));
  EXPECT_EQ(Input_Error, 1);
  Enter(C1, "440");
  EXPECT_EQ(Input_Error, 0);
  EXPECT_EQ(Slot(C1), 440);
  EXPECT_EQ(Boxes_Shown(), 1u);
}

TEST_F(FittingCheckTest, BL6BoxKeepsItsMarginsAndStopsAtTheFirstBadRange) {
  Choose("BL6面ﾎﾞｯｸｽ_開口");
  Enter(W1, "600");  // the margin F1 = 100 stays, the inner width moves
  EXPECT_EQ(Shown(W2), "400");
  EXPECT_EQ(Shown(F1), "100");
  EXPECT_EQ(Slot(W2), 400);
  // F2 = -5 alone is refused with its own range (L1 - L2 = 1500 - 1300).
  Expect_A("F2入力エラー 0 ～ 200");
  Enter(F2, "-5");
  EXPECT_EQ(Next_Size_Index, Box_Index(F2));
  // With W2 = 10 as well only the first row of the chain speaks (W1 - 40 = 560).
  Expect_A("W2入力エラー 20 ～ 560");
  Enter(W2, "10");
  EXPECT_EQ(Next_Size_Index, Box_Index(W2));
  EXPECT_EQ(Shown(F1), "295");  // (600 - 10) / 2
  EXPECT_EQ(Boxes_Shown(), 2u);
}

// ---- The square-to-round transition.

TEST_F(FittingCheckTest, TransitionLengthAndRoundEndFollowTheWidthInBands) {
  struct Case {
    const char* w1;
    const char* l1;
    const char* r1;
  } cases[] = {{"150", "200", "100"}, {"550", "300", "275"}, {"600", "450", "300"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w1);
    Choose("角丸");
    Box(L1).Text = "500";
    Box(R1).Text = "250";
    Enter(W1, c.w1);
    EXPECT_EQ(Shown(L1), c.l1);  // a typed length gives way in the run where W1 is entered
    EXPECT_EQ(Shown(R1), c.r1);
    EXPECT_EQ(Slot(L1), std::stod(c.l1));
    EXPECT_EQ(Slot(R1), std::stod(c.r1));
  }
  Choose("角丸");
  Enter(W1, "600");
  EXPECT_EQ(Shown(R1), "");  // an empty round-end box is not filled by W1
  EXPECT_EQ(Slot(R1), 300);
}

TEST_F(FittingCheckTest, TransitionNotchWidth) {
  Choose("角丸");
  Expect_B("5 以上を入力してください !!");
  Enter(C2, "3");
  EXPECT_EQ(Last_Buttons(), vb::vbOKOnly);
  EXPECT_EQ(Shown(C2), "15");
  EXPECT_EQ(Slot(C2), 15);
  EXPECT_EQ(Next_Size_Index, Box_Index(C2));
  EXPECT_EQ(Input_Error, 0);  // repaired, not an input error
  Enter(C2, "0");
  EXPECT_EQ(Slot(C2), 0);
  // Without the length C1 no notch at all: both boxes, C2 back to 0, an input error.
  Enter(C1, "0");
  Expect_B("5 以上を入力してください !!");
  Expect_B("C1=0です。キザミはできません！");
  Enter(C2, "3");
  EXPECT_EQ(Shown(C2), "0");
  EXPECT_EQ(Input_Error, 1);
}

// ---- Sleeves.

TEST_F(FittingCheckTest, SleeveFlangeBeyondTheLength) {
  Choose("ｽﾘｰﾌﾞ_ﾂﾊﾞ付");
  Expect_A("C1が大きすぎます！");
  Enter(L1, "300");  // C1 = 300 is not below L1
  EXPECT_EQ(Input_Error, 1);
  EXPECT_EQ(Next_Size_Index, 99);
  EXPECT_EQ(Slot(C1), 300);  // reported, not moved
  Enter(L1, "800");
  Enter(C1, "250");
  Enter(C1, "0");  // positive rule: 250 stays
  EXPECT_EQ(Slot(C1), 250);
  Choose("ｽﾘｰﾌﾞ_ﾂﾊﾞ無");
  Enter(L1, "100");  // the sleeve without flange has C1 = 0
  EXPECT_EQ(Input_Error, 0);
  Reload("ｽﾘｰﾌﾞ_ﾂﾊﾞ付", {{L1, "200"}, {C1, "300"}});
  EXPECT_EQ(Input_Error, 0);
  EXPECT_EQ(Boxes_Shown(), 1u);
}

TEST_F(FittingCheckTest, PrintSheetRedrawsASleeveAndAHoodWithTheirDefaults) {
  Choose("ｽﾘｰﾌﾞ_ﾂﾊﾞ付");
  Enter(W1, "650");
  First_Pass = "True";
  Box(W1).Text = "";
  NumSet_Sleeb();
  EXPECT_EQ(Slot(W1), 500);
  EXPECT_EQ(Slot(C1), 300);
  Choose("ﾌｰﾄﾞ山形");
  Enter(L1, "2000");
  // A print run reads no gable-hood box: it draws the defaults it has just written.
  Size_Index = Spare_Box;  // the print sheet has no box just entered
  First_Pass = "True";
  NumSet_Hood();
  EXPECT_EQ(Slot(L1), 1600);
  EXPECT_EQ(Slot(C2), 400);
}

// ---- Fixture short pipes.

TEST_F(FittingCheckTest, CollaredFixturePipeKeepsItsWidthsAddingUp) {
  // The first pass starts at box W1, so box C3 already shows 300 - 260 - 20 = 20: a change of C2 or W2
  // that leaves no room for it is reported again at C3.
  constexpr const char* kC3Sum = "10以下の入力をするか、W2を修正して下さい";
  struct Case {
    int sym;
    const char* typed;
    std::vector<std::string> messages;  // form B
    const char* c2;
    const char* w2;
    const char* c3;
  } cases[] = {
      {C2, "30", {}, "30", "250", "20"},
      // 300 - 50 = 250; the opening follows at 300 - 10 - 250 and C3 takes what is left.
      {C2, "260", {"250以下の入力して下さい", kC3Sum}, "250", "40", "10"},
      // 300 - 20 - 10 = 270.
      {W2, "290", {"270以下の入力して下さい", kC3Sum}, "", "270", "10"},
      {C3, "50", {"20以下の入力をするか、W2を修正して下さい"}, "", "", "20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(Size_Symbol_Name(c.sym)) + " " + c.typed);
    Choose("器具短管内ﾋｮｯﾄｺ");
    EXPECT_EQ(Shown(C3), "20");
    for (const std::string& m : c.messages) Expect_B(m);
    Enter(c.sym, c.typed);
    EXPECT_EQ(Shown(C2), c.c2);
    EXPECT_EQ(Shown(W2), c.w2);
    EXPECT_EQ(Shown(C3), c.c3);
    EXPECT_EQ(Slot(C2) + Slot(W2) + Slot(C3), 300);
    EXPECT_EQ(Input_Error, c.messages.empty() ? 0 : 1);
  }
  // A wider side typed after the second collar: the opening takes the side less the first collar and
  // 20, and the second collar the rest, so that the three still span the side (the development refuses a
  // collar that does not span its face). W2 260 and C3 10 make C2 300 - 260 - 10 = 30; W1 400 then
  // gives W2 400 - 30 - 20 = 350 and C3 20, not 10 with the three 390.
  Choose("器具短管内ﾋｮｯﾄｺ");
  Enter(W2, "260");
  Enter(C3, "10");
  EXPECT_EQ(Shown(C2), "30");
  Enter(W1, "400");
  EXPECT_EQ(Shown(W2), "350");
  EXPECT_EQ(Shown(C3), "20");
  EXPECT_EQ(Slot(C2) + Slot(W2) + Slot(C3), 400);

  Choose("器具短管内ﾋｮｯﾄｺ");
  Expect_B("0値以上の入力して下さい");
  Enter(W1, "0");
  EXPECT_EQ(Slot(W1), 300);
  EXPECT_EQ(Next_Size_Index, Box_Index(W1));
}

TEST_F(FittingCheckTest, OffsetFixturePipeSecondEndFollowsTheFirst) {
  struct Case {
    const char* w1;
    double w2, w3;
  } cases[] = {{"500", 400, 360}, {"150", 100, 60}, {"120", 100, 60}, {"90", 90, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w1);
    Choose("器具短管ﾌﾚ");
    Enter(W1, c.w1);
    EXPECT_EQ(Shown(W2), Num_Text(c.w2));
    EXPECT_EQ(Slot(W2), c.w2);
    EXPECT_EQ(Slot(W3), c.w3);
  }
  Choose("器具短管ﾌﾚ");
  Expect_B("30以上の入力して下さい");
  Enter(W1, "30");
  EXPECT_EQ(Slot(W1), 400);
  EXPECT_EQ(Shown(W1), "30");  // the refused entry is left for the user to correct
  Enter(W1, "400");
  EXPECT_EQ(Shown(F1), "50");  // both widths shown: the offsets centre the second end
  Enter(F1, "20");
  EXPECT_EQ(Shown(F2), "80");  // 400 - (20 + 300)
  EXPECT_EQ(Slot(F2), 80);
}

TEST_F(FittingCheckTest, OffsetFixturePipeStraightParts) {
  Choose("器具短管ﾌﾚ");
  Box(S2).Text = "50";
  Expect_B("S1かS2かL1を修正して下さい");
  Enter(S1, "300");  // 50 + 300 + 10 > 350
  EXPECT_EQ(Shown(S1), "10");
  EXPECT_EQ(Slot(L2), 350 - 10 - 50);
  Box(S1).Text = "100";
  Expect_B("S1以下の入力して下さい");
  Enter(C1, "120");
  EXPECT_EQ(Shown(C1), "100");
  EXPECT_EQ(Next_Size_Index, Box_Index(C1));
}

// ---- The two-plate hopper.

TEST_F(FittingCheckTest, TwoPlateHopper) {
  struct Case {
    const char* w1;
    double w2;
  } cases[] = {{"180", 150}, {"200", 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w1);
    Choose("ﾎｯﾊﾟｰ2枚取り");
    Enter(W1, c.w1);
    EXPECT_EQ(Slot(W2), c.w2);
    EXPECT_EQ(Slot(F1), std::stod(c.w1) - c.w2);
  }
  Choose("ﾎｯﾊﾟｰ2枚取り");
  Expect_A("L1が0です。");
  Enter(L1, "-50");
  EXPECT_EQ(Shown(L1), "400");
  Box(S1).Text = "50";
  Box(S2).Text = "50";
  Enter(L1, "400");
  EXPECT_EQ(Slot(L2), 300);
  Enter(W2, "400");  // no narrowing: the straights go to 0
  EXPECT_EQ(Shown(S1), "0");
  EXPECT_EQ(Shown(S2), "0");
}

// Each end lays the longer of its straight part and its joint's straight (18, from the straight lengths of
// the development settings, or the flange margin where that is longer), and the slope must keep at least
// 1 of L1: a straight part, a length or a joint chosen afterwards that leaves none is refused to the bound.
TEST_F(FittingCheckTest, TwoPlateHopperKeepsASlopeBesideTheJointsStraights) {
  TyokuSun_W1 = 18;
  TyokuSun_W2 = 18;
  Choose("ﾎｯﾊﾟｰ2枚取り");
  // S2 is 0, so end 2 lays 18: S1 at most 400 − 18 − 1.
  Expect_A("S1のｻｲｽﾞを381以下に変更して下さい");
  Enter(S1, "390");
  EXPECT_EQ(Shown(S1), "381");
  EXPECT_EQ(Next_Size_Index, Box_Index(S1));
  EXPECT_EQ(Input_Error, 1);
  Enter(S1, "381");  // the value left in the box is taken
  EXPECT_EQ(Input_Error, 0);
  EXPECT_EQ(Slot(L2), 400 - 381);
  // A shorter length: the ends need 381 + 18 + 1.
  Expect_A("L1のｻｲｽﾞを400以上に変更して下さい");
  Enter(L1, "390");
  EXPECT_EQ(Shown(L1), "400");
  EXPECT_EQ(Next_Size_Index, Box_Index(L1));
  EXPECT_EQ(Input_Error, 1);
  // A joint at end 2 whose flange margin, 30, passes its straight: the next run gives L1 381 + 30 + 1.
  FG_Siro[2].FG_W = 30;
  Expect_A("L1のｻｲｽﾞを412以上に変更して下さい");
  Enter(W1, "400");
  EXPECT_EQ(Shown(L1), "412");
  EXPECT_EQ(Slot(L1), 412);
  EXPECT_EQ(Input_Error, 1);
  Enter(L1, "412");
  EXPECT_EQ(Input_Error, 0);
}

// ---- The hopper family.

TEST_F(FittingCheckTest, NewHopperDrawsItsDefaultsWithEmptyBoxes) {
  Choose("ﾎｯﾊﾟｰ");
  EXPECT_EQ(std::vector<double>({Slot(W1), Slot(H1), Slot(W2), Slot(H2), Slot(L1), Slot(F1), Slot(F2)}),
            std::vector<double>({600, 250, 400, 250, 500, 100, 100}));
  for (int sym : {W1, H1, W2, H2, L1, F1, F2, S1, S2}) EXPECT_EQ(Shown(sym), "") << Size_Symbol_Name(sym);
}

TEST_F(FittingCheckTest, HopperSecondWidthFollowsTheFirstInBands) {
  struct Case {
    const char* shape;
    const char* w1;
    const char* w2;
  } cases[] = {{"ﾎｯﾊﾟｰ", "150", "100"}, {"ﾎｯﾊﾟｰ", "300", "200"}, {"ﾎｯﾊﾟｰ", "301", "101"}, {"ﾊｺﾞｲﾀ", "300", "600"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " " + c.w1);
    Choose(c.shape);
    Enter(W1, c.w1);
    EXPECT_EQ(Shown(W2), c.w2);
    // Entering W1 with both offsets shown centres them: (W1 - W2) / 2 either way round.
    const double w1 = std::stod(c.w1), w2 = std::stod(c.w2);
    EXPECT_EQ(Slot(F1) + Slot(F2) + std::min(w1, w2), std::max(w1, w2));
  }
}

TEST_F(FittingCheckTest, HopperLengthMinimumFromTheFlangeMargins) {
  FG_Siro[1].FG_W = 30;
  FG_Siro[2].FG_W = 30;  // Lmin = 30 + 30 + 20
  Choose("ﾎｯﾊﾟｰ");
  Expect_B("L1は、80以上入力して下さい！");  // offsets 100 / 100
  Enter(L1, "79");
  EXPECT_EQ(Shown(L1), "110");
  EXPECT_EQ(Next_Size_Index, Box_Index(L1));
  EXPECT_EQ(Input_Error, 1);
  Enter(W2, "600");  // no offset left
  Expect_B(std::string("L1は、80以上入力するか") + "\r" + "短管でｸﾞﾙ巻き入力して下さい！");
  Enter(L1, "79");
  EXPECT_EQ(Slot(L1), 110);
  Enter(L1, "80");
  EXPECT_EQ(Slot(L1), 80);
  // Re-evaluated silently the short length is still repaired, without a box.
  Reload("ﾎｯﾊﾟｰ", {{W1, "600"}, {W2, "600"}, {L1, "79"}});
  EXPECT_EQ(Shown(L1), "110");
  EXPECT_EQ(Slot(L1), 110);
  EXPECT_EQ(Boxes_Shown(), 2u);
}

TEST_F(FittingCheckTest, SlopedHopperRise) {
  Choose("勾配_ﾎｯﾊﾟｰ");
  EXPECT_EQ(Slot(UP), 30);
  Enter(UP, "-5");
  EXPECT_EQ(Slot(UP), -5);
  Expect_B("UPは、 5以上の入力をして下さい！");
  Enter(UP, "4.9");
  EXPECT_EQ(Shown(UP), "-5");
  EXPECT_EQ(Slot(UP), -5);
  EXPECT_EQ(Next_Size_Index, Box_Index(UP));
  EXPECT_EQ(Input_Error, 0);
}

// Straights typed over the whole length leave the sloped hopper no slope: the check gives the slope 100
// back from S2, and from S1 where S2 has less (S1 980 and S2 20 on L1 1000 set S2 to -80).
TEST_F(FittingCheckTest, SlopedHopperStraightsOverItsLengthGiveTheSlopeBackWithoutGoingNegative) {
  struct Case {
    const char *s1, *s2;
    double s1_after, s2_after;
  } const cases[] = {{"200", "800", 200, 700}, {"980", "20", 900, 0}, {"999", "1", 900, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.s1) + " + " + c.s2);
    Choose("勾配_ﾎｯﾊﾟｰ");
    Enter(L1, "1000");
    Enter(S2, "0");
    Enter(S1, c.s1);
    Expect_A("展開出来ません！　S1かS2を変更して下さい");
    Enter(S2, c.s2);
    Enter(S2, Shown(S2).c_str());  // what the refusal leaves is taken
    EXPECT_EQ(Slot(S1), c.s1_after);
    EXPECT_EQ(Slot(S2), c.s2_after);
    EXPECT_EQ(Next_Size_Index, Box_Index(S2));
  }
}

TEST_F(FittingCheckTest, DividedHopperWithLongStraightsIsUndivided) {
  Choose("ﾎｯﾊﾟｰ");
  Input_F->CB_Bunkatu.ListIndex = 2;
  ASSERT_EQ(Bunkatu_Su[0], 3);
  Enter(L1, "600");
  Expect_B(std::string("直寸が長すぎて分割できません！") + "\r" + "分割時は、S1・S2を250以下にして下さい！");
  Enter(S1, "260");
  EXPECT_EQ(Input_F->CB_Bunkatu.ListIndex, 0);
  EXPECT_EQ(Bunkatu_Su[0], 1);
  EXPECT_EQ(Next_Size_Index, Box_Index(S1));
  EXPECT_EQ(Slot(S1), 260);
}

class HopperSplitTest : public FittingCheckTest {
 protected:
  void SetUp() override {
    FittingCheckTest::SetUp();
    Choose("ﾎｯﾊﾟｰ");
  }
  void Split_Top_Bottom() { Input_F->CB_Tenbun[1].Value = true; }
};

TEST_F(HopperSplitTest, CutPositionDefaultsToHalfTheNarrowerWidth) {
  Split_Top_Bottom();
  ASSERT_EQ(Shape_Name, "ﾎｯﾊﾟｰ天地分割");
  // W1 600 > W2 400, F1 = F2 = 100: the range 20 .. 380 holds 400 / 2.
  EXPECT_EQ(Slot(C1), 200);
  Expect_B("C1は、20 以上の入力をして下さい！");
  Enter(C1, "10");
  EXPECT_EQ(Shown(C1), "200");
  EXPECT_EQ(Next_Size_Index, Box_Index(C1));
  EXPECT_EQ(Input_Error, 0);
  Expect_B("C1は、380 以下の入力をして下さい！");
  Enter(C1, "381");
  Enter(C1, "380");
  EXPECT_EQ(Slot(C1), 380);
}

TEST_F(HopperSplitTest, AnOffsetTooLargeSwitchesTheSplitOff) {
  Split_Top_Bottom();
  // F1 < 0: the limit is the narrower width less 40 = 360.
  Expect_B("フレが大きすぎて天地板分割できません！");
  Enter(F1, "-570");
  EXPECT_EQ(Shape_Name, "ﾎｯﾊﾟｰ");
  EXPECT_EQ(Input_Error, 0);
  Enter(F1, "560");
  Split_Top_Bottom();  // F1 >= 0: the limit is 600 - 40
  EXPECT_EQ(Shape_Name, "ﾎｯﾊﾟｰ天地分割");
  // Re-evaluated silently nothing is switched off.
  Reload("ﾎｯﾊﾟｰ天地分割", {{W1, "600"}, {W2, "400"}, {F1, "-570"}});
  EXPECT_EQ(Shape_Name, "ﾎｯﾊﾟｰ天地分割");
  EXPECT_EQ(Boxes_Shown(), 1u);
}

// Each run inside a run completes, figure included, before the outer run goes on; the outer run draws
// the final shape last.
class NestedRunTest : public FittingCheckTest {
 protected:
  static inline std::vector<std::string> log;
  static void Logged_Hopper() {
    log.push_back("check " + Shape_Name);
    NumSet_Hopper();
    log.push_back("end " + Shape_Name);
  }
  void SetUp() override {
    FittingCheckTest::SetUp();
    log.clear();
    Register_Check("NumSet_Hopper", Logged_Hopper);
    for (const char* name : {"ﾎｯﾊﾟｰ", "ﾎｯﾊﾟｰ天地分割"}) {
      const std::string shape = name;
      Register_Figure(shape, [shape](Figure_Args) { log.push_back("figure " + shape); });
    }
    Choose("ﾎｯﾊﾟｰ");
  }
};

TEST_F(NestedRunTest, SplitSwitchedOff) {
  Input_F->CB_Tenbun[1].Value = true;
  log.clear();
  Expect_B("フレが大きすぎて天地板分割できません！");
  Enter(F1, "-570");
  EXPECT_EQ(log, (std::vector<std::string>{"check ﾎｯﾊﾟｰ天地分割", "check ﾎｯﾊﾟｰ", "figure ﾎｯﾊﾟｰ", "end ﾎｯﾊﾟｰ",
                                           "figure ﾎｯﾊﾟｰ", "end ﾎｯﾊﾟｰ"}));
}

TEST_F(NestedRunTest, DivisionUndone) {
  Input_F->CB_Bunkatu.ListIndex = 2;
  Enter(L1, "600");
  log.clear();
  Expect_B(std::string("直寸が長すぎて分割できません！") + "\r" + "分割時は、S1・S2を250以下にして下さい！");
  Enter(S1, "260");
  EXPECT_EQ(log, (std::vector<std::string>{"check ﾎｯﾊﾟｰ", "check ﾎｯﾊﾟｰ", "figure ﾎｯﾊﾟｰ", "end ﾎｯﾊﾟｰ", "figure ﾎｯﾊﾟｰ",
                                           "end ﾎｯﾊﾟｰ"}));
}

// ---- The radiused hopper.

// The straight between the two arcs of an S curve of offset b over the run a with radius r, and the
// bend angle: θ = 2 (90 - atan(a / b)), straight = (a - r sin θ) / sin θ.
double Between(double a, double b, double r, double& theta) {
  theta = 2 * (90 - std::atan(a / b) * 180 / M_PI);
  const double sn = std::sin(theta * M_PI / 180);
  return (a - r * sn) / sn;
}

TEST_F(FittingCheckTest, NewRadiusedHopperFitsItsCurves) {
  Choose("ﾎｯﾊﾟｰR");
  // F = (700 - 400) / 2; L1 = Int(1.1 · 700); R = Int((770² + 150² - 2·150·400) / (4·150)) = Int(825.67).
  EXPECT_EQ(std::vector<double>({Slot(W1), Slot(W2), Slot(F1), Slot(F2), Slot(L1), Slot(C5), Slot(C6)}),
            std::vector<double>({400, 700, 150, 150, 770, 770, 770}));
  EXPECT_EQ(Slot(R1), 825);
  EXPECT_EQ(Slot(R3), 825);
  double theta = 0;
  const double between = Between(770, 150, 825, theta);
  EXPECT_NEAR(Slot(R2), between, 1e-9);
  EXPECT_NEAR(Entry_Sizes()[41], theta, 1e-9);
  EXPECT_NEAR(Entry_Sizes()[43], theta, 1e-9);
}

TEST_F(FittingCheckTest, RadiusedHopperRunMustHoldTheLeastRadius) {
  Choose("ﾎｯﾊﾟｰR");
  // Lmin = Int(√(4·150·50 - 150² + 2·400·150)) + 1 = Int(357.07) + 1 = 358: C1 = 412 leaves 358.
  Enter(C1, "412");
  EXPECT_EQ(Slot(C5), 358);
  EXPECT_EQ(Shown(C3), "412");
  Expect_A(std::string("Rが取れません") + "\r" + "L1・C1・C2のいずれかを修正して下さい");
  Enter(C1, "413");
  EXPECT_EQ(Shown(C1), "412");  // 770 - 358 - 0
  EXPECT_EQ(Shown(C3), "412");
  EXPECT_EQ(Next_Size_Index, Box_Index(C1));
  EXPECT_EQ(Input_Error, 1);
}

TEST_F(FittingCheckTest, RadiusedHopperEntries) {
  Choose("ﾎｯﾊﾟｰR");
  // RmaxL = (150² + 770²) / (2 · 150) = 2051.333...; the radius goes 30 below it.
  Expect_A("Rが大きすぎます。");
  Enter(R1, "2100");
  EXPECT_NEAR(Slot(R1), 615400.0 / 300 - 30, 1e-9);
  EXPECT_EQ(Shown(R1).substr(0, 8), "2021.333");
  Expect_A("Rが10以下の入力はできません。");
  Enter(R1, "8");
  EXPECT_EQ(Shown(R1), "50");
  Expect_A("410以上を入力して下さい");
  Enter(W2, "405");
  EXPECT_EQ(Shown(W2), "700");
  Expect_A("10以上を入力して下さい！");
  Enter(F1, "-5");
  EXPECT_EQ(Shown(F1), "150");
}

TEST_F(FittingCheckTest, RadiusedHopperWrappedEndCannotDrop) {
  Choose("ﾎｯﾊﾟｰR");
  Input_F->CB_Kuti[3].Text = "ｸﾞﾙ巻き";
  // No box of the check's own: the dispatcher shows the development verdict.
  dialogs.Answer(vb::vbOK, std::string("ｸﾞﾙ巻き の時 ") + "\r" + " 落ち付はできません！落ち無にして下さい" + "\r\r" +
                               "上記条件の形状は展開できません。",
                 "入力チェック");
  Enter(H2, "300");
  EXPECT_EQ(Tenkai_NG, -1);
  EXPECT_EQ(Shown(H2), "250");
  EXPECT_EQ(Input_Error, 1);
  EXPECT_EQ(Boxes_Shown(), 1u);
}

TEST_F(FittingCheckTest, RadiusedHopperReloadWithOffsetsBeyondTheCurve) {
  // Both offsets negative: the shortest run has no value; the reload goes on and draws.
  Reload("ﾎｯﾊﾟｰR", {{W1, "400"}, {W2, "700"}, {F1, "-900"}, {F2, "-900"}, {L1, "500"}});
  EXPECT_EQ(Slot(F1), -900);
  EXPECT_EQ(Slot(L1), 500);
  EXPECT_EQ(Boxes_Shown(), 0u);
}

// ---- Hoods.

TEST_F(FittingCheckTest, GableHoodKeepsItsPartsAddingUp) {
  Choose("ﾌｰﾄﾞ山形");
  EXPECT_EQ(std::vector<double>({Slot(C1), Slot(C2), Slot(C3), Slot(C4), Slot(C5), Slot(C6), Slot(S1), Slot(S2)}),
            std::vector<double>({600, 400, 600, 300, 300, 300, 400, 400}));
  Enter(L1, "2000");
  EXPECT_EQ(std::vector<double>({Slot(C1), Slot(C2), Slot(C3)}), std::vector<double>({750, 500, 750}));
  for (int sym : {C1, C2, C3}) EXPECT_EQ(Shown(sym), "");
  Enter(L1, "1600");
  Enter(C2, "400");
  struct Case {
    int sym;
    const char* typed;
    const char* message;
    double c1, c2, c3;
  } cases[] = {
      // The repaired part passes to its partner: the parts still add up to L1.
      {C1, "1300", "C1入力エラー  ～ 1200", 1200, 400, 0},
      {C3, "1300", "C3入力エラー  ～ 1200", 0, 400, 1200},
      {C2, "1600", "C2入力エラー  ～ 1599", 0.5, 1599, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    Enter(C2, "400");
    Expect_A(c.message);
    Enter(c.sym, c.typed);
    EXPECT_EQ(std::vector<double>({Slot(C1), Slot(C2), Slot(C3)}), std::vector<double>({c.c1, c.c2, c.c3}));
    EXPECT_EQ(Shown(c.sym), Num_Text(c.sym == C1 ? c.c1 : c.sym == C2 ? c.c2 : c.c3));
    EXPECT_EQ(Next_Size_Index, Box_Index(c.sym));
    EXPECT_EQ(Input_Error, 1);
  }
  EXPECT_EQ(Shown(C3), "0.5");
  Enter(S1, "300");
  EXPECT_EQ(Shown(S2), "500");
}

TEST_F(FittingCheckTest, BoxHoodTakesPositiveSizesOnly) {
  Choose("ﾌｰﾄﾞ箱形");
  Enter(W1, "0");
  Enter(L1, "1200");
  EXPECT_EQ(std::vector<double>({Slot(W1), Slot(H1), Slot(L1)}), std::vector<double>({900, 800, 1200}));
}

// ---- Silent re-evaluation of stored items with sizes outside every limit.

TEST_F(FittingCheckTest, SilentReloadsShowNothingAndNeverStop) {
  const char* shapes[] = {"6面ﾎﾞｯｸｽ_開口", "5面ﾎﾞｯｸｽ_開口", "BL5面ﾎﾞｯｸｽ_開口", "BL6面ﾎﾞｯｸｽ_開口", "角丸", "ｽﾘｰﾌﾞ_ﾂﾊﾞ無",
                          "ｽﾘｰﾌﾞ_ﾂﾊﾞ付", "器具短管", "器具短管内ﾋｮｯﾄｺ", "器具短管ﾌﾚ", "器具短管ﾌﾚ内ﾋｮｯﾄｺ", "ﾎｯﾊﾟｰ2枚取り",
                          "ﾎｯﾊﾟｰ", "ﾊｺﾞｲﾀ", "勾配_ﾎｯﾊﾟｰ", "ﾎｯﾊﾟｰ天地分割", "ﾎｯﾊﾟｰﾂﾏ分割", "ﾎｯﾊﾟｰ縦分割", "ﾎｯﾊﾟｰR",
                          "ﾌｰﾄﾞ箱形", "ﾌｰﾄﾞ山形"};
  for (const char* value : {"-5000", "0", "3", "99999"}) {
    for (const char* shape : shapes) {
      SCOPED_TRACE(std::string(shape) + " " + value);
      Entry_Sizes().fill(0);
      std::vector<std::pair<int, std::string>> boxes;
      boxes.reserve(Size_Symbol_Count);
      for (int sym = 0; sym < Size_Symbol_Count; ++sym) boxes.push_back({sym, value});
      EXPECT_NO_THROW(Reload(shape, boxes));
      EXPECT_EQ(Shape_Name, shape);
      EXPECT_EQ(Boxes_Shown(), 0u);
      EXPECT_TRUE(std::isfinite(Slot(W1)));
    }
  }
}

TEST_F(FittingCheckTest, SilentRepairsThatStillAct) {
  // The sum of a collar, its opening and the other collar beyond the side is repaired silently too.
  Reload("器具短管内ﾋｮｯﾄｺ", {{C3, "50"}});
  EXPECT_EQ(Shown(C3), "20");
  // So is a notch narrower than 5.
  Reload("角丸", {{C2, "3"}});
  EXPECT_EQ(Slot(C2), 15);
  // A straight part making the sloped hopper's slope vanish.
  Reload("勾配_ﾎｯﾊﾟｰ", {{L1, "500"}, {S1, "200"}, {S2, "300"}});
  EXPECT_EQ(Shown(S2), "200");  // 500 - 200 - 100
  EXPECT_EQ(Boxes_Shown(), 0u);
}

}  // namespace
}  // namespace mrx6
