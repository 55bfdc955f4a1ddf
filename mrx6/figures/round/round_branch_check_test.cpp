// The round branches' checks through the dispatcher: the tee, the wye, the take-off collar, the cross, the
// reducing tee and the bent-branch tees. The figure's arguments are read back from the item size block the
// round figures store.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mrx6/checks/round/round_values.h"
#include "mrx6/figures/round/round_check_fixture.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/round/rows.h"
#include "platform/text/vb_number.h"

namespace mrx6::testing {
namespace round_branch_check_test {
namespace {

using namespace Sym;

constexpr std::initializer_list<int> kTKan = {W1, W2, L1, L2, L3, F1, F2};
constexpr std::initializer_list<int> kYKan = {Sita1, W1, W2, L1, L2, L3, L4, F1, F2};
constexpr std::initializer_list<int> kPinky = {Sita1, W1, W2, L1, C1, C2, C3, C4, F1, F2};
constexpr std::initializer_list<int> kCross = {Sita1, Sita2, W1, W2, W3, L1, C1, C2, C3, C4, C5, C6, F1, F2, F3, F4};
constexpr std::initializer_list<int> kRTKan = {Sita1, W1, W2, W3, L1, L2, L3, C1, C2, C3, F1, F2, F3, F4, S1, S2};
constexpr std::initializer_list<int> kTYKan = {Sita1, W1, W2, F1, F2, F3, F4, C1, C2, C3, L1, R1};
constexpr std::initializer_list<int> kRTY = {Sita1, W1, W2, W3, F1, F2, F3, F4, C1, C2, C3, L1, L2, L3, R1};

class RoundBranchTest : public RoundCheckTest {
 protected:
  void SetUp() override {
    testing::Plain_Entry_Forms();
    RoundCheckTest::SetUp();
    testing::Family_Shape_Rows(round_rows::Family);
  }
  static double Rad(double a) { return a * M_PI / 180; }
  void Expect_No_Box() { EXPECT_TRUE(dialogs.Transcript().empty()); }
  // The bent-branch tee with its boxes holding the first pass's values, as a user who kept them has them.
  void Typed_TY_First_Pass() {
    Choose("丸TY管");
    Fill({{Sita1, "45"}, {W1, "350"}, {W2, "250"}, {F1, "202"}, {F2, "408"}, {L1, "760"}, {F3, "572"}, {R1, "250"}});
  }
};

// ---- The shared span and saddle ------------------------------------------------------------------------

TEST_F(RoundBranchTest, TheSpanRoundsUpFromATenthAndTheSaddleNeverTakesANegativeRoot) {
  struct Case {
    double w, sita, span;
  };
  // 150 / sin 45° = 212.13, / sin 89° = 150.02, 100 / sin 15° = 386.37.
  for (const Case& c : {Case{150, 45, 213}, Case{150, 89, 150}, Case{100, 15, 387}, Case{200, 90, 200},
                        Case{150, 0, 150}, Case{0, 45, 0}}) {
    SCOPED_TRACE(std::to_string(c.w) + " at " + std::to_string(c.sita));
    EXPECT_EQ(Branch_Span(c.w, c.sita), c.span);
  }
  EXPECT_DOUBLE_EQ(Saddle_Depth(250, 200), 50);  // 125 − √(125² − 100²)
  EXPECT_DOUBLE_EQ(Saddle_Depth(250, 250), 125);
  EXPECT_DOUBLE_EQ(Saddle_Depth(250, 300), 125);  // wider than the main pipe: no root of a negative number
}

// ---- 丸T管 ----------------------------------------------------------------------------------------------

TEST_F(RoundBranchTest, TeeFirstPassDrawsItsDefaultsAndAnEnteredBranchBoxFillsTheMainPipe) {
  Choose("丸T管");
  EXPECT_EQ(Stored(kTKan), (std::vector<double>{250, 200, 110, 110, 420, 110, 125}));
  Expect_Empty({W1, W2, L1, L2, F1, F2});
  Enter(W2, "");
  EXPECT_EQ(Shown(W1), "250");
  EXPECT_EQ(Shown(W2), "200");
  EXPECT_EQ(Shown(L1), "110");
  EXPECT_EQ(Shown(L2), "110");
  Expect_Empty({F1, F2});
  Expect_No_Box();
}

TEST_F(RoundBranchTest, AnEmptyBranchBoxTakesItsDiameterByTheMainDiameter) {
  struct Case {
    const char* w1;
    double tee, collar;  // the tee and wye; the take-off collar
  };
  for (const Case& c : {Case{"90", 90, 65}, Case{"120", 100, 95}, Case{"125", 100, 100}, Case{"126", 76, 76},
                        Case{"250", 200, 200}}) {
    SCOPED_TRACE(c.w1);
    for (const char* shape : {"丸T管", "丸Y管", "丸ﾋﾟﾝｷｰ"}) {
      SCOPED_TRACE(shape);
      Choose(shape);
      Enter(W1, c.w1);
      const double expected = std::string(shape) == "丸ﾋﾟﾝｷｰ" ? c.collar : c.tee;
      EXPECT_EQ(Maru_Value.W2, expected);
      EXPECT_EQ(Shown(W2), vb::CStr(expected));
    }
  }
  Expect_No_Box();
}

TEST_F(RoundBranchTest, TeeBranchDiameterAndOffsetAreHeldWithinTheMainPipe) {
  Choose("丸T管");
  Enter(W1, "250");
  Expect_Refusal("250以下を入力して下さい！");
  Enter(W2, "300");
  EXPECT_EQ(Shown(W2), "250");
  Expect_Focus(W2);
  Expect_Refusal("20以上を入力して下さい！");  // one message: the upper bound is not tested after it
  Enter(W2, "10");
  EXPECT_EQ(Shown(W2), "225");
  Expect_Focus(W2);
  Enter(W2, "150");
  for (const char* ok : {"75", "175"}) {
    Enter(F2, ok);
    EXPECT_EQ(Maru_Value.F2, std::stod(ok));
  }
  struct Case {
    const char* typed;
    const char* message;
  };
  for (const Case& c : {Case{"50", "75以上を入力して下さい！"}, Case{"200", "175以下を入力して下さい！"}}) {
    Expect_Refusal(c.message);
    Enter(F2, c.typed);
    EXPECT_EQ(Shown(F2), "125");
    Expect_Focus(F2);
  }
  // A main pipe length below 10 is refused only in its own box.
  Expect_Refusal("10 以上を入力して下さい！");
  Enter(L1, "5");
  EXPECT_EQ(Shown(L1), "110");
  Expect_Focus(L1);
}

TEST_F(RoundBranchTest, TeeLengthsFollowANewDiameterOrAnEarlierLength) {
  Choose("丸T管");
  Fill({{W1, "250"}, {W2, "150"}, {L1, "300"}, {L2, "400"}, {F1, "50"}, {F2, "90"}});
  Enter(W1, "300");
  EXPECT_EQ(Stored(kTKan), (std::vector<double>{300, 150, 110, 110, 370, 110, 150}));
  for (int sym : {L1, L2, F1}) EXPECT_EQ(Shown(sym), "110");
  EXPECT_EQ(Shown(F2), "150");
  Fill({{L2, "400"}, {F1, "50"}, {F2, "90"}});
  Enter(L1, "300");
  EXPECT_EQ(Stored(kTKan), (std::vector<double>{300, 150, 300, 300, 750, 110, 150}));
  Fill({{F1, "50"}, {F2, "90"}});
  Enter(L2, "200");
  EXPECT_EQ(Stored(kTKan), (std::vector<double>{300, 150, 300, 200, 650, 110, 150}));
  // A later box entered keeps what the earlier ones hold.
  Fill({{F1, "50"}});
  Enter(F2, "90");
  EXPECT_EQ(Stored({F1, F2}), (std::vector<double>{50, 90}));
  Expect_No_Box();
}

// ---- 丸Y管 ----------------------------------------------------------------------------------------------

TEST_F(RoundBranchTest, WyeMainPipeLengthsMakeRoomForTheBranchSpan) {
  Choose("丸Y管");
  Fill({{Sita1, "45"}, {W1, "250"}});
  Enter(W2, "150");
  EXPECT_EQ(Shown(L1), "513");  // span 213 + 300
  EXPECT_EQ(Stored(kYKan), (std::vector<double>{45, 250, 150, 513, 150, 150, 213, 110, 125}));
  Expect_Refusal("233以上を入力して下さい！");
  Enter(L1, "200");
  EXPECT_EQ(Shown(L1), "233");
  Expect_Focus(L1);
  Enter(L1, "513");
  EXPECT_EQ(Shown(L2), "150");
  Expect_Refusal("290以下にして下さい！");
  Enter(L2, "300");
  EXPECT_EQ(Shown(L2), "110");
  EXPECT_EQ(Stored({L2, L3}), (std::vector<double>{110, 190}));
  Expect_Focus(L2);
  // The angle's span: a new angle re-defaults both lengths.
  Fill({{L1, "900"}, {L2, "300"}});
  Enter(Sita1, "89");
  EXPECT_EQ(Stored({L1, L2, L4}), (std::vector<double>{450, 150, 150}));
  Expect_Refusal("15°～　89°の範囲で入力して下さい！");
  Enter(Sita1, "90");
  EXPECT_EQ(Shown(Sita1), "45");
  Expect_Focus(Sita1);
}

// A stored wye re-read without the user: only the room after the opening is corrected, without a box, and
// the focus is handed back to the length.
TEST_F(RoundBranchTest, WyeRoomAfterTheOpeningIsCorrectedAlsoWhenReReadSilently) {
  Choose("丸Y管");
  Fill({{Sita1, "45"}, {W1, "250"}, {W2, "300"}, {L1, "513"}, {L2, "5"}});
  Silently(L2);  // W2 above W1 and L2 below 10 are taken as read
  EXPECT_EQ(Stored({W2, L2}), (std::vector<double>{300, 5}));
  Box(W2).Text = "150";
  Box(L2).Text = "300";
  Silently(L2);
  EXPECT_EQ(Shown(L2), "110");
  EXPECT_EQ(Stored({L2, L3}), (std::vector<double>{110, 190}));
  Expect_Focus(L2);
  Expect_No_Box();
}

// ---- 丸ﾋﾟﾝｷｰ --------------------------------------------------------------------------------------------

TEST_F(RoundBranchTest, CollarFirstPassAndItsDepthDownTheMainPipe) {
  Choose("丸ﾋﾟﾝｷｰ");
  EXPECT_EQ(Stored(kPinky), (std::vector<double>{90, 250, 200, 340, 70, 70, 50, 200, 110, 125}));
  Expect_Empty({Sita1, W1, W2, F1, C1, C2, C3});
  Fill({{Sita1, "90"}, {W1, "250"}, {W2, "200"}, {C1, "70"}, {C2, "70"}});
  Enter(C3, "195");
  EXPECT_EQ(Maru_Value.C3, 195);
  Expect_Refusal("195以下を入力して下さい！");
  Enter(C3, "200");
  EXPECT_EQ(Shown(C3), "50");
  Expect_Focus(C3);
  Expect_Refusal("247以下を入力して下さい！");
  Enter(W2, "248");
  EXPECT_EQ(Shown(W2), "247");
  Expect_Focus(W2);
  EXPECT_EQ(Shown(C1), "70");  // re-defaulted by the diameter entered
  Expect_Refusal("15°～　90°の範囲で入力して下さい！");
  Box(W2).Text = "200";
  Enter(Sita1, "10");
  EXPECT_EQ(Shown(Sita1), "45");
  Expect_Focus(Sita1);
  // At 45° the opening runs 200 / sin 45° = 282.8, rounded up to 283.
  EXPECT_EQ(Stored({L1, C4}), (std::vector<double>{70 + 283 + 70, 283}));
}

TEST_F(RoundBranchTest, CollarWithoutMainPipeByAZeroLength) {
  Choose("丸ﾋﾟﾝｷｰ");
  Fill({{Sita1, "90"}, {W1, "250"}, {W2, "200"}, {C1, "70"}, {C2, "70"}, {C3, "50"}, {F1, "110"}});
  Enter(C1, "0");
  EXPECT_EQ(Stored({C1, C2, C3, L1}), (std::vector<double>{0, 0, 0, 0}));
  EXPECT_EQ(Shown(C2), "0");
  EXPECT_EQ(Shown(C3), "0");
  // A zero in C3 clears the lengths and shows them; C2 likewise shows C1.
  Fill({{C1, "70"}, {C2, "80"}});
  Enter(C3, "0");
  EXPECT_EQ(Stored({C1, C2, C3, L1}), (std::vector<double>{0, 0, 0, 0}));
  EXPECT_EQ(Shown(C1), "0");
  EXPECT_EQ(Shown(C2), "0");
  Fill({{C1, "70"}, {C3, "40"}});
  Enter(C2, "0");
  EXPECT_EQ(Shown(C1), "0");
  EXPECT_EQ(Stored({C1, C2, C3}), (std::vector<double>{0, 0, 0}));
  // An emptied depth box after a zero takes its own default, not 0.
  Box(C3).Text = "";
  Enter(C2, "0");
  EXPECT_EQ(Maru_Value.C3, 50);
  for (const char* low : {"5", "-5"}) {
    Expect_Refusal("10 以上を入力して下さい！");
    Enter(C1, low);
    EXPECT_EQ(Shown(C1), "10");
    Expect_Focus(C1);
  }
  // Re-read silently, a zero stays in its own field only.
  Fill({{C1, "70"}, {C2, "0"}, {C3, "50"}});
  Silently(C2);
  EXPECT_EQ(Stored({C1, C2, C3, L1}), (std::vector<double>{70, 0, 50, 270}));
}

TEST_F(RoundBranchTest, ACollarWiderThanItsMainPipeReReadSilentlyIsDrawnWithoutAnError) {
  Choose("丸ﾋﾟﾝｷｰ");
  Fill({{Sita1, "90"}, {W1, "250"}, {W2, "300"}, {C1, "70"}, {C2, "70"}, {C3, "50"}, {F1, "110"}});
  Silently(C3);
  EXPECT_EQ(Stored({W1, W2, C3, C4, L1}), (std::vector<double>{250, 300, 50, 300, 440}));
  Expect_No_Box();
}

// ---- 丸ｸﾛｽ管 --------------------------------------------------------------------------------------------

TEST_F(RoundBranchTest, CrossFirstPassPlacesBothBranchesOnTheirSpans) {
  Choose("丸ｸﾛｽ管");
  EXPECT_EQ(Stored(kCross),
            (std::vector<double>{90, 90, 250, 200, 200, 420, 110, 110, 110, 200, 110, 200, 110, 110, 125, 125}));
  Expect_Empty({Sita1, Sita2, W1, W2, W3, L1, C1, C2, F1, F2, F3, F4});
  Expect_No_Box();
}

TEST_F(RoundBranchTest, CrossMainLengthFollowsTheLargerSpan) {
  Choose("丸ｸﾛｽ管");
  Fill({{Sita1, "45"}, {Sita2, "90"}, {W1, "250"}, {W2, "200"}});
  Enter(W3, "200");
  EXPECT_EQ(Shown(L1), "503");  // 283 + 220
  Expect_Refusal("303以上を入力して下さい！");
  Enter(L1, "302");
  EXPECT_EQ(Shown(L1), "303");
  Expect_Focus(L1);
  // C1 and C2 follow the entered L1; each branch's rest of the main pipe follows its own C.
  EXPECT_EQ(Stored({C1, C3, C4, C2, C5, C6}), (std::vector<double>{10, 10, 283, 51.5, 51.5, 200}));
  Box(L1).Text = "900";
  Enter(Sita2, "90");
  EXPECT_EQ(Shown(L1), "503");
  // The lower branch must pass the upper one's offset across the main pipe.
  Enter(W2, "250");
  EXPECT_EQ(Maru_Value.W2, 250);
  Expect_Refusal("230以下を入力して下さい！");
  Enter(W3, "240");
  EXPECT_EQ(Shown(W3), "225");
  Expect_Focus(W3);
  // The angles are tested whichever box was entered.
  Box(Sita1).Text = "14";
  Box(Sita2).Text = "14";
  Expect_Refusal("15°～　90°の範囲で入力して下さい！");
  Expect_Refusal("15°～　90°の範囲で入力して下さい！");
  Enter(F1, "110");
  EXPECT_EQ(Stored({Sita1, Sita2}), (std::vector<double>{45, 90}));
  Expect_Focus(Sita2);
}

TEST_F(RoundBranchTest, CrossRoomAfterEachBranchIsCorrectedAlsoWhenReReadSilently) {
  for (int sym : {C1, C2}) {
    SCOPED_TRACE(sym);
    Choose("丸ｸﾛｽ管");
    Enter(W1, "250");
    Box(sym).Text = "300";  // 420 − 200 − 300 leaves no main pipe after the branch
    Silently(sym);
    EXPECT_EQ(Shown(sym), "110");
    Expect_Focus(sym);
    Expect_Refusal("210以下にして下さい！");
    Enter(sym, "300");
    EXPECT_EQ(Shown(sym), "110");
    Expect_Focus(sym);
  }
}

// ---- 丸RT管 ---------------------------------------------------------------------------------------------

TEST_F(RoundBranchTest, ReducingTeeFirstPassAndItsLengths) {
  Choose("丸RT管");
  EXPECT_EQ(Stored(kRTKan),
            (std::vector<double>{90, 250, 200, 200, 360, 100, 110, 110, 50, 200, 110, 125, 125, 125, 140, 125}));
  Expect_No_Box();
  // The message names the least length; the box takes the default run.
  Expect_Refusal("220以上を入力して下さい！");
  Enter(L1, "100");
  EXPECT_EQ(Shown(L1), "360");
  Expect_Focus(L1);
  Expect_Refusal("249以下を入力して下さい！");
  Enter(W2, "250");
  EXPECT_EQ(Shown(W2), "225");
  Expect_Focus(W2);
  // The reducing part: twice the fall, at least 100 by default, the bare fall after a refusal, but never
  // below the 50 the refusal states (the 40 of this fall would be refused again): 50.
  Box(L2).Text = "";
  Enter(W2, "230");
  EXPECT_EQ(Shown(L2), "100");
  Expect_Refusal("50以上を入力して下さい！");
  Enter(L2, "30");
  EXPECT_EQ(Shown(L2), "50");
  Expect_Focus(L2);
  Box(L2).Text = "30";
  Enter(F1, "110");  // taken as it stands
  EXPECT_EQ(Maru_Value.L2, 30);
}

TEST_F(RoundBranchTest, ReducingTeeDiametersByTheMainAndUntestedOffsets) {
  struct Case {
    const char* w1;
    double w2;
  };
  for (const Case& c : {Case{"100", 75}, Case{"101", 51}}) {
    Choose("丸RT管");
    Enter(W1, c.w1);
    EXPECT_EQ(Maru_Value.W2, c.w2) << c.w1;
  }
  Choose("丸RT管");
  Enter(W1, "250");
  Fill({{F3, "-40"}, {F4, "900"}, {L3, "-1"}});
  Expect_Refusal("ﾏｲﾅｽ値の入力できません！");  // the rest of the main pipe is tested whichever box was entered
  Enter(F1, "110");
  EXPECT_EQ(Stored({F3, F4, L3}), (std::vector<double>{-40, 900, 110}));
  Expect_Focus(L3);
  Box(L3).Text = "0";
  Enter(W1, "250");  // a new diameter centres the offsets again
  EXPECT_EQ(Stored({F3, F4, L3}), (std::vector<double>{125, 125, 0}));
  EXPECT_EQ(Shown(F3), "125");
  // The branch position: S values are the main diameter less the offsets.
  Enter(F1, "60");
  Enter(F2, "150");
  EXPECT_EQ(Stored({S1, S2}), (std::vector<double>{190, 100}));
}

TEST_F(RoundBranchTest, ReducingTeeRoomAfterTheBranchIsCorrectedAlsoWhenReReadSilently) {
  Choose("丸RT管");
  Enter(W1, "250");
  Box(C1).Text = "200";  // 360 − 200 − 200 leaves no main pipe after the branch
  Silently(C1);
  EXPECT_EQ(Stored({C1, C2}), (std::vector<double>{110, 50}));
  Expect_Focus(C1);
  Expect_Refusal("150以下にして下さい！");
  Enter(C1, "200");
  EXPECT_EQ(Shown(C1), "110");
  Expect_Focus(C1);
}

// ---- 丸TY管, 丸RTY管 ------------------------------------------------------------------------------------

TEST_F(RoundBranchTest, BentTeeFirstPassWorksOutTheBranchFromTheDiametersAndAngle) {
  Choose("丸TY管");
  const std::vector<double> got = Stored(kTYKan);
  // Sita1 W1 W2 F1 F2 F3 F4 C1 C2 C3 L1 R1
  const std::vector<double> want = {45, 350, 250, 202, 408, 572, 164, 200.223, 353.553, 206.223, 760, 250};
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-3) << "argument " << i;
  EXPECT_EQ(vb::CStr(Maru_Value.F4), "164");
  Expect_Empty({Sita1, W1, W2, F1, F2, L1, F3, R1});

  // A fitter's checks on the values drawn. The branch section has left the main pipe at 175 / sin 45° +
  // 125 / tan 45° along the branch axis; the bend at radius 250 takes 250 tan 22.5° of the straight leg.
  const double clear = 175 / std::sin(Rad(45)) + 125 / std::tan(Rad(45));
  const double tangent = 250 * std::tan(Rad(22.5));
  EXPECT_NEAR(Maru_Value.F2 / std::cos(Rad(45)) - clear - tangent, 100.959, 1e-3);
  // The largest radius, 395: its tangent fits both the outlet leg F4 and that straight; 396 does not.
  const double straight = Maru_Value.F2 / std::cos(Rad(45)) - clear;
  EXPECT_LE(395 * std::tan(Rad(22.5)), std::min(Maru_Value.F4, straight));
  EXPECT_GT(396 * std::tan(Rad(22.5)), std::min(Maru_Value.F4, straight));
  // The main pipe closes up: C1 + C2 + C3 = L1.
  EXPECT_NEAR(Maru_Value.C1 + Maru_Value.C2 + Maru_Value.C3, Maru_Value.L1, 1e-9);
  Expect_No_Box();
}

TEST_F(RoundBranchTest, BentTeeOpeningStartsTheLeadFromTheStartOfTheMainPipe) {
  struct Case {
    const char* w1;
    double lead;
  };
  for (const Case& c : {Case{"350", 200}, Case{"351", 250}, Case{"500", 250}, Case{"501", 300}}) {
    SCOPED_TRACE(c.w1);
    Choose("丸TY管");
    Enter(W1, c.w1);
    EXPECT_GE(Maru_Value.C1, c.lead - 0.1);
    EXPECT_LT(Maru_Value.C1, c.lead + 0.9);
  }
  // An empty branch box with W1 126 gives 26, below what a typed branch must reach, without a word.
  Choose("丸TY管");
  Enter(W1, "126");
  EXPECT_EQ(Shown(W2), "26");
  Expect_No_Box();
}

TEST_F(RoundBranchTest, BentTeeRefusalsNameTheirLimitsAfterTheBoxName) {
  struct Case {
    int sym;
    const char* typed;
    const char* message;
    double after;
  };
  const Case cases[] = {
      {Sita1, "29.9", "角度は､30°～　65°の範囲で入力して下さい！", 45},
      {Sita1, "65.1", "角度は､30°～　65°の範囲で入力して下さい！", 45},
      {W1, "74", "W1は75以上を入力して下さい！", 250},
      {W2, "351", "W2は､350以下を入力して下さい！", 350},
      {W2, "49", "W2は50以上を入力して下さい！", 325},
      {F1, "51", "F1は､52以上を入力して下さい！", 202},
      {F2, "286", "F2は､287以上を入力して下さい！", 408},
      {L1, "579", "L1は､580以上を入力して下さい！", 760},
      {F3, "420", "F3は､421以上を入力して下さい！", 572},
      {R1, "29", "R1は､30以上を入力して下さい！", 250},
      {R1, "396", "R1は､395以下を入力して下さい！", 250},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.message) + " from " + c.typed);
    Typed_TY_First_Pass();
    Expect_Refusal(c.message);
    Enter(c.sym, c.typed);
    EXPECT_EQ(Shown(c.sym), vb::CStr(c.after));
    Expect_Focus(c.sym);
  }
  // The branch of the same run is worked out from the W1 after the refusal: the crossing by default
  // 353.55 / 2 + 200 − 125 / tan 45°, rounded up.
  Typed_TY_First_Pass();
  Expect_Refusal("W1は75以上を入力して下さい！");
  Enter(W1, "74");
  EXPECT_EQ(Shown(F1), "252");
  Expect_Focus(W1);
  // The bounds themselves are accepted.
  struct Bound {
    int sym;
    const char* typed;
  };
  for (const Bound& b : {Bound{Sita1, "30"}, Bound{Sita1, "65"}, Bound{R1, "30"}, Bound{R1, "395"}, Bound{F1, "52"}}) {
    SCOPED_TRACE(b.typed);
    Typed_TY_First_Pass();
    Enter(b.sym, b.typed);
    EXPECT_EQ(Shown(b.sym), b.typed);
  }
  // While re-read silently no test refuses.
  const std::size_t boxes = dialogs.Transcript().size();
  Typed_TY_First_Pass();
  Fill({{W1, "74"}, {R1, "999"}});
  Silently(R1);
  EXPECT_EQ(Stored({W1, R1}), (std::vector<double>{74, 999}));
  EXPECT_EQ(Next_Size_Index, 99);
  EXPECT_EQ(dialogs.Transcript().size(), boxes);
}

TEST_F(RoundBranchTest, BentTeeTypedLengthsGiveWayToTheBoxesTheyFollow) {
  struct Case {
    int typed;        // the box holding a typed number (within its limits)
    const char* text;
    int entered;      // the box entered next, with what it holds
    bool redefaults;  // whether the typed number gives way to the default
  };
  const Case cases[] = {
      {F1, "300", Sita1, true}, {F1, "300", W1, true}, {F1, "300", W2, true}, {F1, "300", L1, false},
      {F2, "500", W2, true},    {L1, "800", W1, true}, {L1, "800", F2, false},
      {F3, "600", F2, true},    {F3, "600", L1, false},
      {R1, "100", F2, true},    {R1, "100", F3, true}, {R1, "100", L1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.typed) + " then " + std::to_string(c.entered));
    Typed_TY_First_Pass();
    const std::string before = Shown(c.typed);
    Box(c.typed).Text = c.text;
    Enter(c.entered, Shown(c.entered));
    EXPECT_EQ(Shown(c.typed), c.redefaults ? before : std::string(c.text));
  }
  Expect_No_Box();
}

TEST_F(RoundBranchTest, BentTeeOnAWideMainAtAShallowAngleAcceptsANegativeCrossing) {
  Choose("丸TY管");
  Fill({{Sita1, "30"}, {W1, "600"}, {W2, "300"}});
  Enter(F1, "-100");  // the least F1 is −169, the default 81
  EXPECT_EQ(Maru_Value.F1, -100);
  Box(L1).Text = "";  // the main pipe the crossing at −100 left would be too short for the default crossing
  Expect_Refusal("F1は､-169以上を入力して下さい！");
  Enter(F1, "-170");
  EXPECT_EQ(Shown(F1), "81");
  Expect_Focus(F1);
}

TEST_F(RoundBranchTest, ReducingBentTeeRunsOnAfterTheBranchAtTheSmallerDiameter) {
  Choose("丸RTY管");
  std::vector<double> got = Stored(kRTY);
  std::vector<double> want = {45, 350, 250, 250, 202, 408, 572, 164, 200.223, 353.553, 106.223, 660, 200, 110, 250};
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-3) << "argument " << i;
  Expect_Empty({Sita1, W1, W2, W3, F1, F2, L1, L2, L3, F3, R1});

  Enter(W1, "350");
  Box(W2).Text = "120";
  Enter(W3, "200");
  got = Stored(kRTY);
  want = {45, 350, 120, 200, 167, 375, 518, 143, 200.579, 282.843, 106.579, 590, 460, 110, 200};
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-3) << "argument " << i;
  Expect_Refusal("R1は､345以下を入力して下さい！");
  Enter(R1, "346");
  EXPECT_EQ(Shown(R1), "200");
  Expect_Focus(R1);

  struct Case {
    int sym;
    const char* typed;
    const char* message;
    const char* after;
  };
  for (const Case& c : {Case{W2, "350", "349以下を入力して下さい！", "325"},
                        Case{W3, "351", "W3は､350以下を入力して下さい！", "350"},
                        Case{W3, "49", "W3は50以上を入力して下さい！", "325"}}) {
    SCOPED_TRACE(c.message);
    Expect_Refusal(c.message);
    Enter(c.sym, c.typed);
    EXPECT_EQ(Shown(c.sym), c.after);
    Expect_Focus(c.sym);
    Enter(W2, "120");
    Enter(W3, "200");
  }
  // The reducing part: raised to 100 by default, tested only in its own box.
  Box(L2).Text = "";
  Enter(W2, "340");
  EXPECT_EQ(Shown(L2), "100");
  Expect_Refusal("50以上を入力して下さい！");
  Enter(L2, "30");
  EXPECT_EQ(Shown(L2), "50");  // the least the refusal states: the 20 of this fall is below it
  Expect_Focus(L2);
  Box(L2).Text = "30";
  Box(L3).Text = "-1";
  Expect_Refusal("ﾏｲﾅｽ値の入力できません！");
  Enter(F1, Shown(F1));
  EXPECT_EQ(Stored({L2, L3}), (std::vector<double>{30, 110}));
  Expect_Focus(L3);
}

}  // namespace
}  // namespace round_branch_check_test
}  // namespace mrx6::testing
