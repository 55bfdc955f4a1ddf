#include "mrx6/checks/beam_wrap/wrap_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "mrx6/checks/check_test_fixture.h"
#include "mrx6/checks/beam_wrap/check_frame.h"
#include "mrx6/checks/u_pipe_check.h"
#include "mrx6/program/shape_rows_fixture.h"

namespace mrx6 {
namespace {

using namespace Sym;

class UPipeCheckTest : public testing::CheckTest {
 protected:
  UPipeCheckTest() : CheckTest({Register_U_Pipe_Checks}) {}
  void SetUp() override {
    testing::Plain_Entry_Forms();
    CheckTest::SetUp();
    testing::Program_Shape_Rows();
    Choose("U字管");
  }
  const NumSet_M& s = Check_Sizes;
};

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
  Enter(Sita1, "0");
  EXPECT_EQ(s.Sita1, 45);
  EXPECT_EQ(Shown(Sita1), "45");

  const std::size_t shown = dialogs.Transcript().size();
  Enter(Sita1, "-10");
  EXPECT_EQ(dialogs.Transcript().size(), shown);
  EXPECT_EQ(s.Sita1, 45);
  EXPECT_EQ(Shown(Sita1), "-10");
}

TEST_F(UPipeCheckTest, OuterCornerRepairsTheMiddleHeight) {
  // H1 600, H3 200, C1 = C2 = 125 at 45°: Outer_C1 = RO((301.777 + 200) / cos 45° - 901.777) = -192.157;
  // H3 becomes Int((301.777 + 610) cos 45° - 301.777) = 342, and the bend is that of H3 342:
  // Outer_C1 = RO(643.777 / cos 45° - 901.777) = 8.661, R2max = RD(8.661 / tan 22.5°) = 20.909.
  Box(H1).Text = "600";
  Box(H2).Text = "200";
  Box(H3).Text = "200";
  Box(C2).Text = "125";
  Expect_Box("外Rが取れません H3・C1・C2のいずれかを変更して下さい");
  Enter(C1, "125");
  EXPECT_NEAR(s.Outer_C1, 8.661, 1e-9);
  EXPECT_NEAR(s.R2max, 20.909, 1e-9);
  EXPECT_EQ(s.H3, 342);
  EXPECT_EQ(Shown(H3), "342");
  EXPECT_EQ(Next_Size_Index, Box_Index(H3));
  EXPECT_EQ(Input_Error, 1);
  EXPECT_EQ(Last_Figure()[3], 342);
  EXPECT_EQ(dialogs.Transcript().back().buttons, vb::vbOKOnly + 48);
}

TEST_F(UPipeCheckTest, OuterCornerOfTheMiddleSideRepairsToo) {
  // H1 200, H3 600: Outer_C2 = -192.157; H3 = Int(501.777 / cos 45° - 301.777 - 5) = 402. The repair is
  // silent-proof: a silent pass repairs as well. The radii are those of H3 402: Outer_C2 =
  // RO(501.777 / cos 45° - 703.777) = 5.843, R2max = RD(5.843 / tan 22.5°) = 14.106, and the empty R2
  // takes it (R1 + H1 = 501.777 is above it), not the -463.909 of the refused H3 600.
  Box(H1).Text = "200";
  Box(H2).Text = "200";
  Box(H3).Text = "600";
  Box(C2).Text = "125";
  First_Pass = "True";
  Silent_Check = -1;
  Size_Index = Box_Index(C1);
  Box(C1).Text = "125";
  NumSet_Call(Entry_Sizes());
  Silent_Check = 0;
  EXPECT_NEAR(s.Outer_C2, 5.843, 1e-9);
  EXPECT_NEAR(s.R2max, 14.106, 1e-9);
  EXPECT_NEAR(s.R2, 14.106, 1e-9);
  EXPECT_EQ(s.H3, 402);
  EXPECT_EQ(Shown(H3), "402");
  EXPECT_EQ(Input_Error, 1);
}

TEST_F(UPipeCheckTest, InnerRadiusAboveItsLargestIsCut) {
  Enter(C2, "125");  // the R boxes are shown once C2 holds a value
  EXPECT_EQ(Shown(R1), "301.777");
  Expect_Box("内Rが大きすぎます 301.777以下で入力して下さい");
  Enter(R1, "400");
  EXPECT_EQ(s.R1, 301);
  EXPECT_EQ(Shown(R1), "301");
  EXPECT_EQ(Next_Size_Index, Box_Index(R1));
}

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
  for (const char* typed : {"0", "1"}) {
    Enter(R1, typed);
    EXPECT_EQ(s.R1, vb::Val(typed));
    EXPECT_EQ(Input_Error, 0);
  }
}

TEST_F(UPipeCheckTest, WidthBelowFiftyIsTakenOnlyInASilentPass) {
  Expect_Box("50以上入力して下さい。");
  Size_Index = Box_Index(H1);
  Box(W1).Text = "30";
  NumSet_Call(Entry_Sizes());
  EXPECT_EQ(s.W1, 300);
  EXPECT_EQ(Shown(W1), "300");
  EXPECT_EQ(dialogs.Transcript().back().buttons, vb::vbOKOnly);

  First_Pass = "True";
  Silent_Check = -1;
  Box(W1).Text = "30";
  NumSet_Call(Entry_Sizes());
  Silent_Check = 0;
  EXPECT_EQ(s.W1, 30);
}

TEST_F(UPipeCheckTest, StraightsBelowFortyAreRefused) {
  Expect_Box("C1は40以上を入力して下さい");
  Enter(C1, "30");
  EXPECT_EQ(s.C1, 125);
  EXPECT_EQ(Shown(C1), "125");
  Enter(C1, "40");
  EXPECT_EQ(s.C1, 40);
  EXPECT_EQ(s.C2, 40);  // the empty C2 follows a valid C1
}

// One entry against one limit, from a fresh shape: the message and icon shown (none when empty), the
// size and its box afterwards, and Input_Error. Each limit has a row on either side of it; a silent row
// re-evaluates the typed text as a stored item would (from the defaults, no box entered).
struct Guard_Row {
  const char* name;
  std::function<void()> prepare;
  int sym;
  const char* typed;
  bool silent;
  const char* message;
  int icon;
  double NumSet_M::*size;
  double expected;
  const char* shown;
  int16_t error;
};

void Run_Guard_Rows(testing::CheckTest& t, vb::ScriptedDialogHost& dialogs, const char* shape,
                    std::initializer_list<Guard_Row> rows, const std::function<void(const std::string&)>& choose,
                    const std::function<void(int, const std::string&)>& enter) {
  for (const Guard_Row& r : rows) {
    SCOPED_TRACE(r.name);
    choose(shape);
    if (r.prepare) r.prepare();
    const std::size_t before = dialogs.Transcript().size();
    if (*r.message) dialogs.Answer(vb::vbOK, r.message, "入力ｴﾗｰ");
    if (r.silent) {
      Box(r.sym).Text = r.typed;
      First_Pass = "True";
      Silent_Check = -1;
      Size_Index = 99;
      Input_Error = 0;
      NumSet_Call(Input_F->Sizes());
      Silent_Check = 0;
    } else {
      Input_Error = 0;
      enter(r.sym, r.typed);
    }
    if (*r.message) {
      EXPECT_EQ(dialogs.Transcript().size(), before + 1);
      if (dialogs.Transcript().size() > before) {
        EXPECT_EQ(dialogs.Transcript().back().buttons, vb::vbOKOnly + r.icon);
      }
      EXPECT_EQ(Next_Size_Index, Box_Index(r.sym));
    } else {
      EXPECT_EQ(dialogs.Transcript().size(), before);
    }
    EXPECT_NEAR(Check_Sizes.*(r.size), r.expected, 1e-9);
    EXPECT_EQ(std::string(Box(r.sym).Text), r.shown);
    EXPECT_EQ(Input_Error, r.error);
  }
  (void)t;
}

TEST_F(UPipeCheckTest, EveryGuardOnBothSidesOfItsLimit) {
  // Heights at 90°, where no outer corner can fail (Outer_C1 = H3 + C1), so the height limit alone speaks.
  auto right_angles = [this] {
    Enter(Sita1, "90");
    Enter(Sita2, "90");
  };
  const char* fifty = "50以上入力して下さい。";
  using M = NumSet_M;
  Run_Guard_Rows(
      *this, dialogs, "U字管",
      {
          {"W1 49", nullptr, W1, "49", false, fifty, 0, &M::W1, 300, "300", 1},
          {"W1 50", nullptr, W1, "50", false, "", 0, &M::W1, 50, "50", 0},
          {"W1 49 silent", nullptr, W1, "49", true, "", 0, &M::W1, 49, "49", 0},
          {"H1 49", right_angles, H1, "49", false, fifty, 0, &M::H1, 200, "200", 1},
          {"H1 50", right_angles, H1, "50", false, "", 0, &M::H1, 50, "50", 0},
          {"H2 49", right_angles, H2, "49", false, fifty, 0, &M::H2, 200, "200", 1},
          {"H2 50", right_angles, H2, "50", false, "", 0, &M::H2, 50, "50", 0},
          {"H3 49", right_angles, H3, "49", false, fifty, 0, &M::H3, 200, "200", 1},
          {"H3 50", right_angles, H3, "50", false, "", 0, &M::H3, 50, "50", 0},
          // Angles: above 0 and at most 90; above 90 refused in every run; 0 only in its own box.
          {"右角度 90", nullptr, Sita2, "90", false, "", 0, &M::Sita2, 90, "90", 0},
          {"右角度 91", nullptr, Sita2, "91", false, "角度入力エラー 90° 以下にして下さい", 48, &M::Sita2, 90, "90", 1},
          // A silent run shows no box, but the angle above 90 is still replaced.
          {"右角度 91 silent", nullptr, Sita2, "91", true, "", 0, &M::Sita2, 90, "90", 1},
          {"右角度 0", nullptr, Sita2, "0", false, "角度入力エラー 0値です再度角度入力して下さい", 48, &M::Sita2, 45,
           "45", 1},
          {"右角度 0 silent", nullptr, Sita2, "0", true, "", 0, &M::Sita2, 45, "0", 0},
          {"右角度 0.5", nullptr, Sita2, "0.5", false, "", 0, &M::Sita2, 0.5, "0.5", 0},
          // Straights: at least 40 when typed into their own box.
          {"C1 39", nullptr, C1, "39", false, "C1は40以上を入力して下さい", 48, &M::C1, 125, "125", 1},
          {"C1 40", nullptr, C1, "40", false, "", 0, &M::C1, 40, "40", 0},
          {"C2 39", nullptr, C2, "39", false, "C2は40以上を入力して下さい", 48, &M::C2, 125, "125", 1},
          {"C2 40", nullptr, C2, "40", false, "", 0, &M::C2, 40, "40", 0},
          {"C3 39", nullptr, C3, "39", false, "C3は40以上を入力して下さい", 48, &M::C3, 125, "125", 1},
          {"C3 40", nullptr, C3, "40", false, "", 0, &M::C3, 40, "40", 0},
          {"C4 39", nullptr, C4, "39", false, "C4は40以上を入力して下さい", 48, &M::C4, 125, "125", 1},
          {"C4 40", nullptr, C4, "40", false, "", 0, &M::C4, 40, "40", 0},
          // Radii: at most the largest of their bend (301.777 inner, 501.777 outer at 45° with defaults),
          // the values compared as they are; a refused radius falls back to the largest's whole millimetres.
          {"R1 301.777", nullptr, R1, "301.777", false, "", 0, &M::R1, 301.777, "301.777", 0},
          {"R1 301.778", nullptr, R1, "301.778", false, "内Rが大きすぎます 301.777以下で入力して下さい", 48, &M::R1, 301,
           "301", 1},
          {"R1 302", nullptr, R1, "302", false, "内Rが大きすぎます 301.777以下で入力して下さい", 48, &M::R1, 301, "301",
           1},
          {"R2 501.777", nullptr, R2, "501.777", false, "", 0, &M::R2, 501.777, "501.777", 0},
          {"R2 501.9", nullptr, R2, "501.9", false, "外Rが大きすぎます 501.777以下で入力して下さい", 48, &M::R2, 501,
           "501", 1},
          {"R2 502", nullptr, R2, "502", false, "外Rが大きすぎます 501.777以下で入力して下さい", 48, &M::R2, 501, "501",
           1},
          {"R3 302", nullptr, R3, "302", false, "内Rが大きすぎます 301.777以下で入力して下さい", 48, &M::R3, 301, "301",
           1},
          {"R4 502", nullptr, R4, "502", false, "外Rが大きすぎます 501.777以下で入力して下さい", 48, &M::R4, 501, "501",
           1},
          {"R1 1", nullptr, R1, "1", false, "", 0, &M::R1, 1, "1", 0},
          {"R1 1.5", nullptr, R1, "1.5", false, "", 0, &M::R1, 1.5, "1.5", 0},
          // The middle straight has no test at all.
          {"L1 0", nullptr, L1, "0", false, "", 0, &M::L1, 0, "0", 0},
      },
      [this](const std::string& shape) { Choose(shape); }, [this](int sym, const std::string& text) { Enter(sym, text); });
}

// Which boxes a run rewrites from their variables, by the box just entered.
TEST_F(UPipeCheckTest, RefillsFollowTheirKeyBoxes) {
  struct Case {
    const char* name;
    std::function<void()> before;
    int entered;
    const char* typed;
    int sym;
    const char* shown;
  };
  const Case cases[] = {
      // A box emptied and confirmed shows its last accepted value again.
      {"W1 emptied", nullptr, W1, "", W1, "300"},
      {"H1 emptied", nullptr, H1, "", H1, "200"},
      // An empty H2 takes H1, shown only while the H1 box holds a number above 0.
      {"H2 emptied, H1 box empty", [] { Box(H1).Text = ""; }, H2, "", H2, ""},
      {"H2 emptied, H1 box 250", [] { Box(H1).Text = "250"; }, H2, "", H2, "250"},
      // A typed C1 is put back to its default when a box it depends on is entered, kept otherwise.
      {"C1 on key H1", [] { Box(C1).Text = "130"; }, H1, "200", C1, "125"},
      {"C1 on key W1", [] { Box(C1).Text = "130"; }, W1, "300", C1, "130"},
      // An empty C1 is written only when its angle box is entered.
      {"empty C1 on key 左角度", nullptr, Sita1, "45", C1, "125"},
      {"empty C1 on key W1", nullptr, W1, "300", C1, ""},
      {"empty C3 on key 右角度", nullptr, Sita2, "90", C3, "150"},
      // An empty C2 follows a filled C1 whatever was entered.
      {"empty C2 after C1", [] { Box(C1).Text = "130"; }, W1, "300", C2, "130"},
      // A typed C2 follows C1 when C1 is entered.
      {"C2 on key C1", [] { Box(C2).Text = "60"; }, C1, "140", C2, "140"},
      // A radius above 1 goes back to the largest on a key of its bend; 0 and 1 stay.
      {"R1 on key H1", [] { Box(R1).Text = "100"; }, H1, "200", R1, "301.777"},
      {"R1 0 on key H1", [] { Box(R1).Text = "0"; }, H1, "200", R1, "0"},
      {"R1 on key W1", [] { Box(R1).Text = "100"; }, W1, "300", R1, "100"},
      // A radius left above its bend's largest by another box (H2 puts the straights of bend 1 back to
      // 125) comes down to that largest.
      {"R1 past straights H2 shortened", [] { Box(C1).Text = "300"; Box(C2).Text = "300"; Box(R1).Text = "700"; },
       H2, "200", R1, "301.777"},
      {"R2 past straights H2 shortened", [] { Box(C1).Text = "300"; Box(C2).Text = "300"; Box(R2).Text = "1500"; },
       H2, "200", R2, "501.777"},
      // An outer radius beside an inner corner becomes the smaller height.
      {"R2 beside a corner", [] { Box(R1).Text = "0"; Box(R2).Text = "400"; }, H1, "200", R2, "200"},
      // An empty R4 is written once the R3 box is filled, whatever was entered.
      {"empty R4 after R3", [] { Box(R3).Text = "100"; }, W1, "300", R4, "300"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Choose("U字管");
    if (c.before) c.before();
    Enter(c.entered, c.typed);
    EXPECT_EQ(Shown(c.sym), c.shown);
    EXPECT_EQ(Input_Error, 0);
  }
}

class SquareWrapCheckTest : public testing::CheckTest {
 protected:
  SquareWrapCheckTest() : CheckTest({Register_Beam_Wrap_Checks}) {}
  void SetUp() override {
    testing::Plain_Entry_Forms();
    CheckTest::SetUp();
    testing::Program_Shape_Rows();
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
  EXPECT_EQ(Next_Size_Index, Box_Index(H3));
  EXPECT_EQ(Input_Error, 1);
}

TEST_F(SquareWrapCheckTest, NegativeRiseIsRefusedEvenSilently) {
  Expect_Box("F2はﾏｲﾅｽ値入力できません！");
  Enter(F2, "-5");
  EXPECT_EQ(s.F2, 100);
  EXPECT_EQ(Shown(F2), "100");
  First_Pass = "True";
  Silent_Check = -1;
  Box(F2).Text = "-5";
  NumSet_Call(Entry_Sizes());
  Silent_Check = 0;
  EXPECT_EQ(s.F2, 100);
}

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

TEST_F(SquareWrapCheckTest, EmptyLegLengthFollowsTheHeight) {
  struct Case {
    const char* h1;
    double l1;
  } cases[] = {{"200", 350}, {"600", 660}, {"1000", 700}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.h1);
    Choose("ﾊﾘﾏｷ_両角");
    Enter(H1, c.h1);
    Box(L1).Text = "";
    Enter(H1, c.h1);
    EXPECT_NEAR(s.L1, c.l1, 1e-9);
  }
}

TEST_F(SquareWrapCheckTest, ShiftRefusedWhileTheTopRunsLevel) {
  Enter(L1, "400");
  Enter(C1, "400");
  EXPECT_EQ(s.W3, s.W1);
  Expect_Box("0を超える入力できません。");
  Enter(F3, "20");
  EXPECT_EQ(s.F3, 0);
  EXPECT_EQ(Shown(F3), "0");
  EXPECT_EQ(Next_Size_Index, Box_Index(F3));
}

TEST_F(SquareWrapCheckTest, EveryGuardOnBothSidesOfItsLimit) {
  // Defaults: H1 = H2 = H3 = 200, F1 150, F2 200, so H3 must stay below F1 + H1 = 350 (and F2 + H2 = 400).
  const char* fifty = "50以上入力して下さい。";
  auto leg1 = [this] { Enter(L1, "400"); };  // L1 400: C2 = 50
  auto leg3 = [this] { Enter(L3, "400"); };  // L3 400: C5 = 50
  auto low_middle = [] { Box(H3).Text = "150"; };
  auto level_top = [this] {  // C1 = L1 = 400
    Enter(L1, "400");
    Enter(C1, "400");
  };
  using M = NumSet_M;
  Run_Guard_Rows(
      *this, dialogs, "ﾊﾘﾏｷ_両角",
      {
          {"H1 49", nullptr, H1, "49", false, fifty, 0, &M::H1, 200, "200", 1},
          {"H1 50", nullptr, H1, "50", false, "", 0, &M::H1, 50, "50", 0},
          {"H1 49 silent", nullptr, H1, "49", true, "", 0, &M::H1, 49, "49", 0},
          {"H2 49", nullptr, H2, "49", false, fifty, 0, &M::H2, 200, "200", 1},
          {"H2 50", nullptr, H2, "50", false, "", 0, &M::H2, 50, "50", 0},
          {"H3 49", nullptr, H3, "49", false, fifty, 0, &M::H3, 200, "200", 1},
          {"H3 349", nullptr, H3, "349", false, "", 0, &M::H3, 349, "349", 0},
          {"H3 350", nullptr, H3, "350", false, "340以下の入力をして下さい。", 0, &M::H3, 200, "200", 1},
          {"H3 350 silent", nullptr, H3, "350", true, "", 0, &M::H3, 350, "350", 0},
          {"W1 49", nullptr, W1, "49", false, fifty, 0, &M::W1, 400, "400", 1},
          {"W1 50", nullptr, W1, "50", false, "", 0, &M::W1, 50, "50", 0},
          {"W1 49 silent", nullptr, W1, "49", true, "", 0, &M::W1, 49, "49", 0},
          // Rises: never below 0, in any run; 0 is a level leg, allowed while the end is higher than the middle.
          {"F1 -1", nullptr, F1, "-1", false, "F1はﾏｲﾅｽ値入力できません！", 0, &M::F1, 100, "100", 1},
          {"F1 -1 silent", nullptr, F1, "-1", true, "", 0, &M::F1, 100, "100", 1},
          {"F1 0", low_middle, F1, "0", false, "", 0, &M::F1, 0, "0", 0},
          {"F2 -1", nullptr, F2, "-1", false, "F2はﾏｲﾅｽ値入力できません！", 0, &M::F2, 100, "100", 1},
          {"F2 0", low_middle, F2, "0", false, "", 0, &M::F2, 0, "0", 0},
          {"F2 0, H2 not above H3", nullptr, F2, "0", false, "H2かH3のｻｲｽﾞを変更して下さい", 0, &M::F2, 100, "100", 1},
          // Level lengths against their legs.
          {"C1 400", leg1, C1, "400", false, "", 0, &M::C1, 400, "400", 0},
          {"C1 401", leg1, C1, "401", false, "C1のｻｲｽﾞを400以下に変更して下さい", 0, &M::C1, 400, "400", 0},
          {"C3 350", leg1, C3, "350", false, "", 0, &M::C3, 350, "350", 0},
          {"C3 351", leg1, C3, "351", false, "C3のｻｲｽﾞを350以下に変更して下さい", 0, &M::C3, 350, "350", 1},
          // The top level length reaches at least as far as the bottom one beside the middle part (C2 = 50).
          {"C1 49", leg1, C1, "49", false, "C1のｻｲｽﾞを50以上に変更して下さい", 0, &M::C1, 50, "50", 1},
          {"C1 50", leg1, C1, "50", false, "", 0, &M::C1, 50, "50", 0},
          {"C6 400", leg3, C6, "400", false, "", 0, &M::C6, 400, "400", 0},
          {"C6 401", leg3, C6, "401", false, "C6のｻｲｽﾞを400以下に変更して下さい", 0, &M::C6, 400, "400", 1},
          {"C4 350", leg3, C4, "350", false, "", 0, &M::C4, 350, "350", 0},
          {"C4 351", leg3, C4, "351", false, "C4のｻｲｽﾞを350以下に変更して下さい", 0, &M::C4, 350, "350", 1},
          // Widths and shifts while the top of leg 1 runs level (C1 = L1): W2 and W3 must be W1's, the
          // shifts 0; with a sloping top any width or shift is taken.
          {"W2 500, level top", level_top, W2, "500", false, "W1と同じｻｲｽﾞにして下さい", 0, &M::W2, 400, "400", 1},
          {"W2 400, level top", level_top, W2, "400", false, "", 0, &M::W2, 400, "400", 0},
          {"W2 500", leg1, W2, "500", false, "", 0, &M::W2, 500, "500", 0},
          {"W3 600, level top", level_top, W3, "600", false, "W1と同じｻｲｽﾞにして下さい", 0, &M::W3, 400, "400", 1},
          {"W3 400, level top", level_top, W3, "400", false, "", 0, &M::W3, 400, "400", 0},
          {"W3 600", leg1, W3, "600", false, "", 0, &M::W3, 600, "600", 0},
          {"F4 20, level top", level_top, F4, "20", false, "0を超える入力できません。", 0, &M::F4, 0, "0", 1},
          {"F4 0, level top", level_top, F4, "0", false, "", 0, &M::F4, 0, "0", 0},
          {"F4 20", leg1, F4, "20", false, "", 0, &M::F4, 20, "20", 0},
          // Lengths of 0 or below are ignored without a message.
          {"L2 0", nullptr, L2, "0", false, "", 0, &M::L2, 300, "0", 0},
          {"L2 1", nullptr, L2, "1", false, "", 0, &M::L2, 1, "1", 0},
      },
      [this](const std::string& shape) { Choose(shape); }, [this](int sym, const std::string& text) { Enter(sym, text); });
}

// A rise of 0 makes its leg level at the bottom: the two level-length boxes beside it are locked (and
// show 0) until a rise above 0 is entered; a refused negative rise leaves the locks as they were.
TEST_F(SquareWrapCheckTest, ZeroRiseLocksItsLevelLengthBoxes) {
  struct Case {
    const char* name;
    int F;
    const char* first;
    const char* then;  // nullptr: one entry only
    int c_a, c_b;
    bool locked;
  } cases[] = {
      {"F2 0", F2, "0", nullptr, C4, C5, true},
      {"F2 0 then 50", F2, "0", "50", C4, C5, false},
      {"F2 0 then -1", F2, "0", "-1", C4, C5, true},
      {"F1 0", F1, "0", nullptr, C2, C3, true},
      {"F1 0 then 50", F1, "0", "50", C2, C3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Choose("ﾊﾘﾏｷ_両角");
    Enter(L1, "400");
    Enter(L3, "400");
    Box(H3).Text = "150";  // lower than both ends, so a level end is allowed
    Enter(c.F, c.first);
    EXPECT_TRUE(Box(c.c_a).Locked.get());
    EXPECT_TRUE(Box(c.c_b).Locked.get());
    EXPECT_EQ(Shown(c.c_a), "0");
    EXPECT_EQ(Shown(c.c_b), "0");
    if (c.then) {
      if (std::string(c.then) == "-1") Expect_Box(c.F == F2 ? "F2はﾏｲﾅｽ値入力できません！" : "F1はﾏｲﾅｽ値入力できません！");
      Enter(c.F, c.then);
    }
    EXPECT_EQ(Box(c.c_a).Locked.get(), c.locked);
    EXPECT_EQ(Box(c.c_b).Locked.get(), c.locked);
  }
}

// The level length at an end follows its leg's length in bands; between 200 and 250 it keeps its value.
TEST_F(SquareWrapCheckTest, EndLevelLengthBands) {
  struct Case {
    const char* L1;
    double C2;
    const char* shown;
  } cases[] = {{"350", 50, "50"}, {"349", 30, "30"}, {"250", 30, "30"},
               {"249", 50, "50"}, {"200", 50, "50"}, {"199", 0, "0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.L1);
    Choose("ﾊﾘﾏｷ_両角");
    Enter(L1, "400");  // C2 = 50 before the band is tried
    Enter(L1, c.L1);
    EXPECT_EQ(s.C2, c.C2);
    EXPECT_EQ(Shown(C2), c.shown);
  }
}

// Which boxes a run rewrites from their variables, by the box just entered.
TEST_F(SquareWrapCheckTest, RefillsFollowTheirKeyBoxes) {
  struct Case {
    const char* name;
    std::function<void()> before;
    int entered;
    const char* typed;
    int sym;
    const char* shown;
  };
  const Case cases[] = {
      {"H1 emptied keeps its box empty", nullptr, H1, "", H1, ""},
      {"H2 emptied writes H1 too", nullptr, H2, "", H1, "200"},
      {"H2 emptied", nullptr, H2, "", H2, "200"},
      {"L1 emptied", nullptr, L1, "", L1, "350"},
      {"L2 emptied", nullptr, L2, "", L2, "300"},
      {"W1 emptied", nullptr, W1, "", W1, "400"},
      // A typed C2 is put back on a key of its leg, read back on any other key.
      {"C2 on key L1", [] { Box(L1).Text = "400"; Box(C2).Text = "70"; }, L1, "400", C2, "50"},
      {"C2 on key W1", [] { Box(L1).Text = "400"; Box(C2).Text = "70"; }, W1, "400", C2, "70"},
      // An empty level-length box is written once its leg's length box holds a number.
      {"empty C1 after L1", nullptr, L1, "400", C1, "97"},
      {"empty C6 before L3", nullptr, L1, "400", C6, ""},
      // C3 follows a typed C1 along the slope: Int(200 · tan(atan(150 / 200)) + 0.9) = 150.
      {"C3 on key C1", [] { Box(L1).Text = "400"; Box(C3).Text = "47"; Box(C2).Text = "50"; }, C1, "200", C3,
       "150"},
      // An empty W3 is the wider end plus 200 when it is entered.
      {"W3 emptied", nullptr, W3, "", W3, "600"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Choose("ﾊﾘﾏｷ_両角");
    if (c.before) c.before();
    Enter(c.entered, c.typed);
    EXPECT_EQ(Shown(c.sym), c.shown);
    EXPECT_EQ(Input_Error, 0);
  }
}

}  // namespace
}  // namespace mrx6
