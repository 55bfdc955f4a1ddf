#include "mrx6/checks/s_pipe/s_pipe_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "mrx6/checks/offset_check_fixture.h"
#include "mrx6/checks/later_shapes/frame.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/s_pipe/rows.h"
#include "mrx6/shell/spec_refresh.h"
#include "platform/text/vb_number.h"

namespace mrx6 {
namespace s_pipe_check_test {
namespace {

using namespace Sym;

// The sizes handed to the sketch, in its argument order, and the names it takes them by.
enum Arg { aW1, aH1, aW2, aH2, aL1, aL2, aS1, aS2, aF2, aF1, aR1, aA1, aR2, aA2, aR3, aA3, aR4, aA4,
           aC1, aC2, aC3, aC4, aFlag, aX };
constexpr int16_t kArg_Names[] = {W1, H1, W2, H2, L1, L2, S1, S2, F2, F1, R1, Size_Slot::SitaR1,
                                  R2, Size_Slot::SitaR2, R3, Size_Slot::SitaR3, R4, Size_Slot::SitaR4,
                                  C1, C2, C3, C4, Handed::Error, Handed::Rise};

constexpr const char* kR = "S管_R";
constexpr const char* kMiddle = "S管_R_中直";
constexpr const char* kInner = "S管_内角";
constexpr const char* kSquare = "S管_両角";
constexpr const char* kDrum = "S管_ﾀｲｺ";

constexpr double kPi = 3.14159265358979323846;
double Deg(double rad) { return rad * 180 / kPi; }
double Rad(double deg) { return deg * kPi / 180; }

// The bend angle and tangent length of an arc of radius r that leaves the axis and is followed by a
// straight tangent to the point `along` further on and f across (r above f).
std::pair<double, double> Tangent_Bend(double f, double along, double r) {
  const double d = r - f;
  const double angle = Deg(std::atan(along / d)) - Deg(std::acos(r / std::hypot(along, d)));
  return {angle, r * std::tan(Rad(angle / 2))};
}

// Every figure call of a test must hand over finite sizes (the offset checks' fixture holds to it).
class SPipeCheckTest : public testing::OffsetCheckTest {
 protected:
  SPipeCheckTest() : OffsetCheckTest({Register_S_Pipe_Checks}) {}
  void SetUp() override {
    testing::Plain_Entry_Forms();
    OffsetCheckTest::SetUp();
    testing::Family_Shape_Rows(s_pipe_rows::Family);
    for (const char* name : {kR, kMiddle, kInner, kSquare, kDrum}) {
      const std::string shape = name;
      Register_Figure(shape, kArg_Names, [this, shape](Figure_Args args) {
        figures.push_back({shape, std::vector<double>(args.begin(), args.end())});
      });
    }
  }
  double Arg(int k) { return Last_Figure().at(static_cast<std::size_t>(k)); }
  int Last_Icon() { return dialogs.Transcript().back().buttons & 0x70; }
  // A stored item re-evaluated: the form reset, its boxes filled by the program, one silent first pass
  // run as for the last box filled.
  void Stored_Item(const std::string& shape, const std::vector<std::pair<int, std::string>>& boxes) {
    Shape_Name = shape;
    for (vb::TextBox& box : Input_F->Size) box.Text = "";
    Set_SizeSlots(Entry_Sizes());
    for (const auto& [sym, text] : boxes) Box(sym).Text = text;
    Silent_Run(Box_Index(boxes.back().first));
  }
};

TEST_F(SPipeCheckTest, ANewPipeOfEveryKindIsDrawnFromItsDefaultsWithEveryBoxEmpty) {
  // S管_R: L1 = 1.3 × 300 raised to 500; R1 = (500² + 200² − 2·300·200) / (4·200) = 212.5, the arcs
  // turn by asin(500 / (300 + 2·212.5)) and the outer radius is 725 − 212.5.
  const double a_r = Deg(std::asin(500.0 / 725));
  // S管_内角: run 500 − 50 − 50 = 400, outer radius W1 = 300 (L2 400 is above W1) over F 200.
  const auto [a_in, t_in] = Tangent_Bend(200, 400, 300);
  // S管_両角: corners at 50 (L1 below 600), middle 400, radius 300: tangent 87.87 to 88.
  const double a_sq = Deg(std::atan(88.0 / 300));
  // S管_ﾀｲｺ: one arc over L2 = 500 across 200: angle 2·atan(0.4), radius 200 / (2 sin²(angle / 2)) =
  // 200 · 1.16 / 0.32.
  const double a_drum = 2 * Deg(std::atan(0.4));
  struct Row {
    const char* shape;
    double H, L1, L2, S, R1, A1, R2, A2, R3, A3, R4, A4, C1, C2, C3, C4;
  } rows[] = {
      {kR, 250, 500, 500, 0, 212.5, a_r, 512.5, a_r, 212.5, a_r, 512.5, a_r, 0, 0, 0, 0},
      {kMiddle, 250, 500, 500, 0, 150, 0, 0, 0, 150, 0, 0, 0, 0, 0, 0, 0},
      {kInner, 200, 500, 400, 50, 0, 0, 300, a_in, 0, 0, 300, a_in, 50 + t_in, 50 + t_in, 0, 0},
      {kSquare, 200, 500, 500, 0, 0, a_sq, 0, a_sq, 0, a_sq, 0, a_sq, 50, 138, 50, 138},
      {kDrum, 200, 500, 500, 0, 0, 0, 725, a_drum, 0, 0, 725, a_drum, 0, 0, 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.shape);
    Reset_FT_Work_State();
    Choose(r.shape);
    const std::vector<double>& a = Last_Figure();
    ASSERT_EQ(a.size(), 24u);
    const double expected[24] = {300, r.H, 300, r.H, r.L1, r.L2, r.S, r.S, 200, 200, r.R1, r.A1, r.R2, r.A2,
                                 r.R3, r.A3, r.R4, r.A4, r.C1, r.C2, r.C3, r.C4, 0, 0};
    for (int k = 0; k < 24; ++k) EXPECT_NEAR(a[k], expected[k], 1e-9) << "argument " << k;
    for (int i = 0; i <= 25; ++i) EXPECT_EQ(std::string(Input_F->Size[i].Text), "") << "box " << i;
    EXPECT_EQ(std::string(Input_F->Size[99].Text), "");
    EXPECT_EQ(Next_Size_Index, 99);
  }
}

TEST_F(SPipeCheckTest, TheArcsOfAnSPipeReachTheOffsetAndTheLength) {
  // A fitter's check of both bends: the centre line radius Rc = R + W/2 = (L2² + F²) / (4F), and the two
  // arcs of Rc together go F across and L2 along.
  struct Row {
    const char *W1, *W2, *F1, *L1;
  } rows[] = {{"300", "300", "200", "500"}, {"400", "400", "300", "900"}, {"400", "300", "300", "1000"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.W1) + "/" + r.W2 + "/" + r.F1 + "/" + r.L1);
    Choose(kR);
    Enter(W1, r.W1);
    Enter(W2, r.W2);
    Enter(F1, r.F1);
    Enter(L1, r.L1);
    EXPECT_EQ(Shown(L1), r.L1);
    const double L2 = std::stod(r.L1);
    const double F1v = std::stod(r.F1), F2v = F1v + std::stod(r.W1) - std::stod(r.W2);
    EXPECT_EQ(Arg(aF2), F2v);
    const struct {
      int R, A;
      double W, F;
    } bends[] = {{aR1, aA1, std::stod(r.W1), F1v}, {aR3, aA3, std::stod(r.W2), F2v}};
    for (const auto& b : bends) {
      const double Rc = Arg(b.R) + b.W / 2;
      EXPECT_NEAR(Rc, (L2 * L2 + b.F * b.F) / (4 * b.F), 1e-9);
      EXPECT_NEAR(2 * Rc * (1 - std::cos(Rad(Arg(b.A)))), b.F, 1e-9);
      EXPECT_NEAR(2 * Rc * std::sin(Rad(Arg(b.A))), L2, 1e-9);
    }
    // The outer walls: the inner radius plus the width, turning with the other wall's bend.
    EXPECT_NEAR(Arg(aR4), Arg(aR1) + std::stod(r.W1), 1e-9);
    EXPECT_NEAR(Arg(aR2), Arg(aR3) + std::stod(r.W2), 1e-9);
    EXPECT_EQ(Arg(aA4), Arg(aA1));
    EXPECT_EQ(Arg(aA2), Arg(aA3));
  }
}

TEST_F(SPipeCheckTest, TheSecondWidthKeepsTheOtherWallOffsetAlsoInASilentRun) {
  Choose(kR);
  Enter(W1, "300");
  Enter(F1, "200");
  Expect_Box("490以下を入力して下さい。");
  Enter(W2, "500");
  EXPECT_EQ(Last_Icon(), 0);
  EXPECT_EQ(Shown(W2), "490");
  EXPECT_EQ(Arg(aW2), 490);
  EXPECT_EQ(Arg(aF2), 10);
  EXPECT_EQ(Next_Size_Index, Box_Index(W2));
  Next_Size_Index = 99;
  Enter(W2, "499");
  EXPECT_EQ(Arg(aF2), 1);
  EXPECT_EQ(Next_Size_Index, 99);

  // Silent: no word, the same correction.
  Stored_Item(kR, {{W1, "300"}, {H1, "250"}, {F1, "200"}, {W2, "500"}, {H2, "250"}, {L1, "600"}});
  EXPECT_EQ(Shown(W2), "490");
  EXPECT_EQ(Arg(aF2), 10);
  EXPECT_TRUE(dialogs.Transcript().size() == 1u);
}

TEST_F(SPipeCheckTest, TheLowerBoundsRefuseOnEntryAndAreLiftedInASilentRun) {
  struct Row {
    int sym;
    const char* typed;
    const char* message;
    const char* kept;
    int arg;
  } rows[] = {{W1, "49", "50以上入力して下さい。", "300", aW1},
              {H1, "abc", "50以上入力して下さい。", "250", aH1},  // no digits read as 0
              {F1, "9.5", "10以上入力して下さい。", "200", aF1},
              {W2, "20", "50以上入力して下さい。", "300", aW2},
              {H2, "30", "50以上入力して下さい。", "250", aH2}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.typed);
    Reset_FT_Work_State();
    Choose(kR);
    Expect_Box(r.message);
    Enter(r.sym, r.typed);
    EXPECT_EQ(Shown(r.sym), r.kept);
    EXPECT_EQ(Arg(r.arg), std::stod(r.kept));
    EXPECT_EQ(Next_Size_Index, Box_Index(r.sym));
  }
  // A number read up to its first other character.
  Choose(kR);
  Enter(W1, "400abc");
  EXPECT_EQ(Arg(aW1), 400);
  EXPECT_EQ(Shown(W1), "400abc");
  // Silent, every lower bound passes.
  Stored_Item(kR, {{W1, "40"}, {H1, "30"}, {F1, "5"}, {W2, "40"}, {H2, "30"}, {L1, "600"}});
  EXPECT_EQ(Arg(aW1), 40);
  EXPECT_EQ(Arg(aH1), 30);
  EXPECT_EQ(Arg(aF1), 5);
  EXPECT_EQ(Arg(aW2), 40);
  EXPECT_EQ(Arg(aH2), 30);
}

TEST_F(SPipeCheckTest, TwoRefusalsInOneRunShowInBoxOrderAndTheLaterTakesTheFocus) {
  Choose(kR);
  Input_Error = 0;
  Box(W1).Text = "20";
  Box(H1).Text = "30";
  Expect_Box("50以上入力して下さい。");
  Expect_Box("50以上入力して下さい。");
  Enter(F1, "200");
  ASSERT_EQ(dialogs.Transcript().size(), 2u);
  EXPECT_EQ(Shown(W1), "300");
  EXPECT_EQ(Shown(H1), "250");
  EXPECT_EQ(Next_Size_Index, Box_Index(H1));
  EXPECT_EQ(Input_Error, 0);
}

TEST_F(SPipeCheckTest, ADropNeedsBothRadiiOrNoStraightAndTheFlatArcsTakeNoDropWithAStraight) {
  // S管_ﾀｲｺ with a straight at end 1: the drop is refused and H2 goes back to the H1 box.
  Choose(kDrum);
  Enter(H1, "250");
  Enter(S1, "100");
  Expect_Box("直付の時は落ち付できません");
  Enter(H2, "300");
  EXPECT_EQ(Shown(H2), "250");
  EXPECT_EQ(Arg(aH2), 250);
  EXPECT_EQ(Next_Size_Index, Box_Index(H2));

  // S管_R_中直 whose last run left R1 = 0, with a straight: the drop is refused.
  Choose(kMiddle);
  Enter(H1, "250");
  Enter(L1, "600");
  Enter(S1, "100");
  Enter(R1, "0");
  EXPECT_EQ(Arg(aR1), 0);
  Expect_Box("内直で直付の時は落ち付できません");
  Enter(H2, "300");
  EXPECT_EQ(Shown(H2), "250");
  EXPECT_EQ(Arg(aH2), 250);

  // S管_R: both radii of the last run are above 0, the drop is taken with the straight.
  Choose(kR);
  Enter(H1, "250");
  Enter(L1, "700");
  Enter(S1, "100");
  Enter(H2, "300");
  EXPECT_EQ(Arg(aH2), 300);
  EXPECT_EQ(dialogs.Transcript().size(), 2u);
}

TEST_F(SPipeCheckTest, AnSPipeLengthTooShortForItsArcsIsReplaced) {
  // W1 = W2, F1 = F2 = 200 unless the row says so. SBendR(Run, 200, W) < 0 while Run² < 400·W − 40000.
  struct Row {
    const char* W;
    const char* L1;
    const char* message;  // nullptr: taken
    const char* shown;
  } rows[] = {
      {"300", "250", "L寸短すぎます！L寸長くするか、中直・内角で入力するかして下さい", "500"},
      {"1200", "300", "L寸短すぎます！L寸長くするか、中直・内角で入力するかして下さい", "1500"},
      {"1000", "300", "L寸短すぎます！L寸長くするか、中直・内角で入力するかして下さい", "1300"},
      // Run 150 below F1 200 with a radius of 150² / 800: the default 1.3 × 200 raised to 500.
      {"100", "150", "L寸短すぎます！L寸長くするか、F1を小さくして下さい", "500"},
      {"300", "700", nullptr, "700"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.W) + " " + r.L1);
    Choose(kR);
    Enter(W1, r.W);
    if (r.message != nullptr) Expect_Box(r.message);
    Enter(L1, r.L1);
    EXPECT_EQ(Shown(L1), r.shown);
    EXPECT_EQ(Arg(aL1), std::stod(r.shown));
    EXPECT_EQ(Next_Size_Index, r.message != nullptr ? Box_Index(L1) : 99);
    Next_Size_Index = 99;
  }
  // W1, W2 or F1 entered replaces a typed length by the default.
  Enter(W1, "400");
  EXPECT_EQ(Shown(L1), "520");
}

TEST_F(SPipeCheckTest, AnSPipeStraightThatLeavesNoRoomForTheArcsIsSetTo0) {
  // L1 500, F 200, W 300: S1 300 leaves Run 200 = F1 with a radius (40000 + 40000 − 120000) / 800 < 0.
  struct Row {
    int sym;
    const char* typed;
    const char* message;
  } rows[] = {{S1, "300", "S1が長すぎます！S1かL1を修正して下さい"},
              {S1, "350", "S1が長すぎます！"},
              {S2, "300", "S2が長すぎます！S2かL1を修正して下さい"},
              {S2, "301", "S2が長すぎます！"},
              {S1, "100", nullptr}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.typed);
    Choose(kR);
    if (r.message != nullptr) Expect_Box(r.message);
    Enter(r.sym, r.typed);
    EXPECT_EQ(Shown(r.sym), r.message != nullptr ? "0" : r.typed);
    EXPECT_EQ(Arg(r.sym == S1 ? aS1 : aS2), r.message != nullptr ? 0 : 100);
    EXPECT_EQ(Arg(aL2), r.message != nullptr ? 500 : 400);
  }
  // Enter in the empty box while the straight is 0 shows 0; with another straight it stays empty.
  Choose(kR);
  Enter(S1, "");
  EXPECT_EQ(Shown(S1), "0");
  Enter(S2, "100");
  Box(S2).Text = "";
  Enter(S2, "");
  EXPECT_EQ(Shown(S2), "");
  EXPECT_EQ(Arg(aS2), 100);
}

// W1 280, W2 380, F1 300, so F2 = 200: side B's inner radius over the run L is (L² + 300² − 2·280·300) /
// 1200, side A's (L² + 200² − 2·380·200) / 800, which is below 0 while L < √112000 = 334.66 although side
// B's is 10 at L 300. The least length is the run of 334.66 and what the ends take off it: their straights,
// or their joints' straights where those are longer. The joints, chosen after the length, are known on
// the next run, whichever box it is entered from.
TEST_F(SPipeCheckTest, AnSPipeLengthLeavingASideRadiusBelow0OverTheJointsRunIsRefused) {
  Choose(kR);
  Enter(W1, "280");
  Enter(W2, "380");
  Enter(F1, "300");
  Expect_Box("L1は335以上を入力して下さい");
  Enter(L1, "300");
  EXPECT_EQ(Shown(L1), "335");
  EXPECT_EQ(Arg(aL1), 335);
  EXPECT_EQ(Next_Size_Index, Box_Index(L1));
  Next_Size_Index = 99;
  Enter(L1, "340");
  EXPECT_EQ(Arg(aL1), 340);

  // Joints taking 18 at each end leave 304 of the 340: refused on the run of H1, to 36 + 334.66.
  TyokuSun_W1 = TyokuSun_W2 = 18;
  Expect_Box("L1は371以上を入力して下さい");
  Enter(H1, "250");
  EXPECT_EQ(Shown(L1), "371");
  EXPECT_EQ(Arg(aL1), 371);
  Enter(H1, "250");  // the next run takes it
  EXPECT_EQ(Arg(aL1), 371);
  // A straight of 30 at end 1, past its joint's 18, leaves 323.
  Expect_Box("S1が長すぎます！S1かL1を修正して下さい");
  Enter(S1, "30");
  EXPECT_EQ(Shown(S1), "0");
  EXPECT_EQ(Arg(aL1), 371);
  // Within its joint's straight it takes nothing more off the run.
  Enter(S1, "18");
  EXPECT_EQ(Arg(aS1), 18);
  EXPECT_EQ(Arg(aL1), 371);
  TyokuSun_W1 = TyokuSun_W2 = 0;
}

TEST_F(SPipeCheckTest, TheMiddleStraightPipeDefaultsItsRadiiAndTestsTypedOnes) {
  // New: run 500, Rlim1 = Rlim3 = 212.5, R1 = R3 = 150 (W1 = W2 = 300 is not above 300).
  Choose(kMiddle);
  Expect_Box("212以下を入力して下さい！");
  Enter(R1, "300");
  EXPECT_EQ(Last_Icon(), vb::vbExclamation);
  EXPECT_EQ(Shown(R1), "212");
  EXPECT_EQ(Arg(aR1), 212);
  EXPECT_EQ(Next_Size_Index, Box_Index(R1));
  Expect_Box("ﾏｲﾅｽ値入力できません");
  Enter(R3, "-10");
  EXPECT_EQ(Last_Icon(), 0);
  EXPECT_EQ(Shown(R3), "0");
  EXPECT_EQ(Arg(aR3), 0);
  Enter(R3, "120");
  EXPECT_EQ(Arg(aR3), 120);
  // A main box puts the defaults back: W1 400 gives L1 520, Rlim1 = (520² + 200² − 2·400·200) / 800 =
  // 188 and R1 = R3 = W / 2.
  Enter(W1, "400");
  EXPECT_EQ(Shown(R1), "200");
  EXPECT_EQ(Shown(R3), "200");
  EXPECT_EQ(Arg(aR1), 200);

  // R1 = 0 with a drop and a straight: the two-line message, R1 = 50.
  Choose(kMiddle);
  Enter(H1, "250");
  Enter(L1, "600");
  EXPECT_EQ(Shown(R1), "150");
  Enter(S1, "100");
  Enter(H2, "300");
  Expect_Box("落ちと直がある時、R1=0の入力できません\rS1・S2・H2を修正して下さい ");
  Enter(R1, "0");
  EXPECT_EQ(Last_Icon(), vb::vbExclamation);
  EXPECT_EQ(Shown(R1), "50");
  EXPECT_EQ(Arg(aR1), 50);
  // R1 = 0 with a drop blocks a straight at end 1 (and, with none, takes R3 to 0).
  Enter(S1, "0");
  Expect_Box("落ち付でR1=0の時、R3=0 になります。！");
  Enter(R1, "0");
  Expect_Box("R1=0で落ち付の時は、直取れません\rS1かR1を修正して下さい ");
  Enter(S1, "80");
  EXPECT_EQ(Shown(S1), "0");
  EXPECT_EQ(Arg(aS1), 0);
}

// Dropping without straights, one inner radius of 0 takes the other's too: the falling plate has an
// outline only with a square inner corner at both bends or at neither.
TEST_F(SPipeCheckTest, AMiddleStraightPipeDroppingWithoutStraightsTurnsBothBendsOrNeitherAtACorner) {
  for (const int zero : {R1, R3}) {
    const int other = zero == R1 ? R3 : R1;
    SCOPED_TRACE(zero == R1 ? "R1" : "R3");
    Choose(kMiddle);
    Enter(H1, "250");
    Enter(L1, "600");
    Enter(H2, "300");
    ASSERT_EQ(Shown(other), "150");
    const std::size_t before = dialogs.Transcript().size();
    Expect_Box(zero == R1 ? "落ち付でR1=0の時、R3=0 になります。！" : "落ち付でR3=0の時、R1=0 になります。！");
    Enter(zero, "0");
    ASSERT_EQ(dialogs.Transcript().size(), before + 1);
    EXPECT_EQ(Last_Icon(), vb::vbExclamation);
    EXPECT_EQ(Shown(other), "0");
    EXPECT_EQ(Arg(aR1), 0);
    EXPECT_EQ(Arg(aR3), 0);
    // The next Enter keeps both.
    const std::size_t told = dialogs.Transcript().size();
    Enter(zero, "0");
    EXPECT_EQ(dialogs.Transcript().size(), told);
  }
  // Without a drop one square inner corner is taken as it is.
  Choose(kMiddle);
  Enter(L1, "600");
  const std::size_t before = dialogs.Transcript().size();
  Enter(R1, "0");
  EXPECT_EQ(dialogs.Transcript().size(), before);
  EXPECT_EQ(Arg(aR1), 0);
  EXPECT_EQ(Arg(aR3), 150);
}

TEST_F(SPipeCheckTest, AMiddleStraightPipeShorterThanItsOffsetIsLengthenedWithoutMovingTheFocus) {
  Choose(kMiddle);
  Expect_Box("L寸はフレ以下を入力できません！S管90Rで入力できます", "MRX6");
  Enter(L1, "150");
  EXPECT_EQ(Last_Icon(), 0);
  EXPECT_EQ(Shown(L1), "300");  // F1 + 100
  EXPECT_EQ(Arg(aL1), 300);
  EXPECT_EQ(Arg(aL2), 300);
  EXPECT_EQ(Next_Size_Index, 99);
  // Both straights go when one of them leaves too short a run.
  Enter(L1, "400");
  Expect_Box("L寸はフレ以下を入力できません！S管90Rで入力できます", "MRX6");
  Enter(S2, "250");
  EXPECT_EQ(Shown(S1), "0");
  EXPECT_EQ(Shown(S2), "0");
  EXPECT_EQ(Arg(aL2), 400);
}

// What a box typed after the length and straights leaves is held to the same rules: an offset that a
// wider W1 pushes past the run takes the straights off (F2 = 46 + 329 − 300 = 75 over a run of 500 − 234
// − 200 = 66), and radii proposed as 0 for a run no longer than the wider end (W1 520 gives L1 1.3 × 520
// = 676, a run of 476 beside S1 200) take the drop back, as H2 typed beside them would be.
TEST_F(SPipeCheckTest, AMiddleStraightPipeKeepsItsRulesWhenALaterBoxMovesTheRun) {
  Choose(kMiddle);
  Enter(W2, "300");
  Enter(F1, "46");
  Enter(L1, "500");
  Enter(S1, "234");
  Enter(S2, "200");
  EXPECT_EQ(Arg(aS1), 234);
  EXPECT_EQ(Arg(aF2), 46);
  dialogs.Answer(vb::vbOK, "L寸はフレ以下を入力できません！S管90Rで入力できます", "MRX6");
  Enter(W1, "329");
  EXPECT_EQ(Arg(aF2), 75);
  EXPECT_EQ(Shown(S1), "0");
  EXPECT_EQ(Shown(S2), "0");
  EXPECT_EQ(Arg(aS1), 0);
  EXPECT_EQ(Arg(aS2), 0);
  EXPECT_EQ(Arg(aL1), 500);

  Choose(kMiddle);
  Enter(H1, "250");
  Enter(L1, "600");
  Enter(S1, "200");
  Enter(H2, "300");
  EXPECT_EQ(Arg(aH2), 300);
  EXPECT_GT(Arg(aR1), 0);
  Expect_Box("内直で直付の時は落ち付できません");
  Enter(W1, "520");
  EXPECT_EQ(Arg(aL1), 676);
  EXPECT_EQ(Arg(aR1), 0);
  EXPECT_EQ(Shown(H2), "250");
  EXPECT_EQ(Arg(aH2), 250);
  EXPECT_EQ(Next_Size_Index, Box_Index(H2));
  const std::size_t said = dialogs.Transcript().size();
  Enter(H2, "250");
  EXPECT_EQ(dialogs.Transcript().size(), said);
  EXPECT_EQ(Arg(aH2), 250);
}

// The drum's length proposed again by a wider end (1.2 × 400, raised to 500) leaves the straights typed
// before (287 and 259, 546 in all) no run: both are taken off, in box order, and the arc has the length.
TEST_F(SPipeCheckTest, ADrumWhoseLengthAWidthProposesAgainTakesOffTheStraightsItCannotHold) {
  Choose(kDrum);
  Enter(L1, "1000");
  Enter(S1, "287");
  Enter(S2, "259");
  EXPECT_EQ(Arg(aS2), 259);
  Expect_Box("S1が長すぎます！ ");
  Expect_Box("S2が長すぎます！ ");
  Enter(W1, "400");
  EXPECT_EQ(Arg(aL1), 500);
  EXPECT_EQ(Shown(S1), "0");
  EXPECT_EQ(Shown(S2), "0");
  EXPECT_EQ(Arg(aS1), 0);
  EXPECT_EQ(Arg(aS2), 0);
  EXPECT_EQ(Arg(aL2), 500);
}

TEST_F(SPipeCheckTest, TheInnerCornerPipeLimitsItsOuterRadiiAndStraights) {
  // Run 400 across 200 with the radius 300: the corner at 50 + tangent, the largest radius
  // corner / tan(angle / 2).
  const auto [angle, tangent] = Tangent_Bend(200, 400, 300);
  const double r2max = (50 + tangent) / std::tan(Rad(angle / 2));
  const double whole = std::floor(r2max);
  Choose(kInner);
  Expect_Box("R2ｻｲｽﾞが大きすぎます\r" + std::to_string(static_cast<int>(whole)) + "以下にして下さい ");
  Enter(R2, "1000");
  EXPECT_EQ(Last_Icon(), vb::vbExclamation);
  EXPECT_EQ(Arg(aR2), whole - 1);
  EXPECT_EQ(Shown(R2), std::to_string(static_cast<int>(whole) - 1));
  EXPECT_EQ(Next_Size_Index, Box_Index(R2));
  Enter(R4, "250");
  EXPECT_EQ(Arg(aR4), 250);
  // S2 follows S1 while its box is empty, and is tested against its own value.
  Enter(S1, "80");
  EXPECT_EQ(Arg(aS2), 80);
  Expect_Box("S2長すぎます。！");
  Enter(S2, "460");  // 500 − 80 − 460 < 50
  EXPECT_EQ(Shown(S2), "80");
  Expect_Box("L1短すぎます！");
  Enter(L1, "200");  // 200 − 80 − 80 < 50
  EXPECT_EQ(Shown(L1), "500");
  // An entry in L1, S1 or S2 puts the default radii back.
  Enter(L1, "600");
  EXPECT_EQ(Arg(aR4), 300);
}

// The development lays each outer arc after its end's joint straight: a corner stands past that straight
// where it is longer than the end's own (S1 = S2 50), on the next run once the joints are known. Run 400
// across 200 with the default radius 300 gives both bends one tangent.
TEST_F(SPipeCheckTest, TheInnerCornerPipeSetsEachCornerPastTheLongerOfItsStraightAndItsJoints) {
  const double tangent = Tangent_Bend(200, 400, 300).second;
  const struct {
    double joint1, joint2, c1, c2;
  } rows[] = {{0, 0, 50, 50}, {30, 20, 50, 50}, {80, 60, 80, 60}, {50, 70, 50, 70}};
  for (const auto& r : rows) {
    SCOPED_TRACE(std::to_string(r.joint1) + " " + std::to_string(r.joint2));
    Choose(kInner);
    TyokuSun_W1 = r.joint1;
    TyokuSun_W2 = r.joint2;
    Enter(R4, "250");
    EXPECT_NEAR(Arg(aC1), r.c1 + tangent, 1e-9);
    EXPECT_NEAR(Arg(aC2), r.c2 + tangent, 1e-9);
  }
  TyokuSun_W1 = TyokuSun_W2 = 0;
}

// A radius typed against a long L1 and kept when a width or the offset lays L1 out again stood past the
// corner the new length leaves (R2 772 beside W1 565, F1 169, L1 1924 laid out to 734.5): no tangent, no
// development. It takes the default radius, as an entry in L1 gives it; one that a typed radius still
// fits stays.
TEST_F(SPipeCheckTest, TheInnerCornerPipeGivesUpAKeptRadiusTheNewLengthLeavesNoRoomFor) {
  Choose(kInner);
  Enter(W1, "565");
  Enter(W2, "293");
  Enter(L1, "1924");
  Enter(R2, "772");
  Enter(R4, "250");
  EXPECT_EQ(Arg(aR2), 772);
  Enter(F1, "169");  // L1 back to 1.3 · 565 = 734.5, F2 = 169 + 565 − 293 = 441
  EXPECT_EQ(Arg(aL1), 734.5);
  // Run 734.5 − 50 − 50 = 634.5 across 441 with the default radius W1 = 565: the largest radius
  // (50 + tangent) / tan(angle / 2) is below 772 and above 565.
  const auto [angle, tangent] = Tangent_Bend(441, 634.5, 565);
  ASSERT_LT((50 + tangent) / std::tan(Rad(angle / 2)), 772);
  EXPECT_EQ(Arg(aR2), 565);
  EXPECT_EQ(Shown(R2), "565");
  EXPECT_EQ(Arg(aR4), 250);
}

TEST_F(SPipeCheckTest, TheHiddenBoxCarriesTheSecondHeightOfTheInnerCornerPipe) {
  Choose(kInner);
  ASSERT_EQ(Box_Index(H2), 99);
  Enter(H1, "250");
  EXPECT_EQ(std::string(Input_F->Size[99].Text), "250");
  EXPECT_EQ(Arg(aH2), 250);
  // Read back as a typed second height: against H1 300 it is a drop, refused while the last run of any
  // of these checks left a radius of 0 (S管_内角 gives none to R1, R3) and the straights stand.
  Expect_Box("内直で直付の時は落ち付できません");
  Enter(H1, "300");
  EXPECT_EQ(std::string(Input_F->Size[99].Text), "300");
  EXPECT_EQ(Arg(aH2), 300);
  EXPECT_EQ(Next_Size_Index, 99);
}

TEST_F(SPipeCheckTest, TheSquareCornerPipePlacesItsCornersFromTheLength) {
  // L1 600: corners at 100, middle 400, radius 300: angle 75.964 − 43.314, tangent 87.87 to 88.
  // L1 599: corners at 50, middle 499.
  const double t599 = std::floor(Tangent_Bend(200, 499, 300).second + 0.9);
  struct Row {
    const char* L1;
    double C1, C2;
  } rows[] = {{"600", 100, 188}, {"599", 50, 50 + t599}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.L1);
    Choose(kSquare);
    Enter(L1, r.L1);
    EXPECT_EQ(Shown(C1), vb::CStr(r.C1));
    EXPECT_EQ(Shown(C3), vb::CStr(r.C1));
    EXPECT_EQ(Shown(C2), vb::CStr(r.C2));
    EXPECT_EQ(Shown(C4), vb::CStr(r.C2));
    EXPECT_EQ(Arg(aC2), r.C2);
    EXPECT_NEAR(Arg(aA1), Deg(std::atan((r.C2 - r.C1) / 300)), 1e-9);
    EXPECT_EQ(Arg(aA3), Arg(aA1));
  }
  EXPECT_NEAR(Tangent_Bend(200, 400, 300).first, 32.650, 5e-4);
  EXPECT_NEAR(Deg(std::atan(88.0 / 300)), 16.348, 5e-4);
  // A typed corner stands until a main box is entered.
  Choose(kSquare);
  Enter(L1, "600");
  Enter(C2, "150");
  EXPECT_NEAR(Arg(aA1), Deg(std::atan(50.0 / 300)), 1e-9);
  Enter(H1, "250");
  EXPECT_EQ(Shown(C2), "188");
  EXPECT_EQ(dialogs.Transcript().size(), 0u);
}

TEST_F(SPipeCheckTest, TheFlatArcPipeTurnsEachWallInOneArc) {
  Choose(kDrum);
  Enter(L1, "400");
  // 2·atan(200 / 400) = 53.130; radius 200 / (2 sin²(26.565)) = 500.
  for (auto [R, A, F] : {std::tuple{aR2, aA2, aF2}, std::tuple{aR4, aA4, aF1}}) {
    EXPECT_NEAR(Arg(A), 2 * Deg(std::atan(0.5)), 1e-9);
    EXPECT_NEAR(Arg(R), 500, 1e-9);
    EXPECT_NEAR(Arg(R) * (1 - std::cos(Rad(Arg(A)))), Arg(F), 1e-9);
    EXPECT_NEAR(Arg(R) * std::sin(Rad(Arg(A))), Arg(aL2), 1e-9);
  }
  EXPECT_NEAR(Arg(aA2), 53.130, 5e-4);
  struct Row {
    int sym;
    const char* typed;
    const char* message;
    const char* shown;
  } rows[] = {{L1, "150", "200以上を入力して下さい ", "400"},
              {S1, "250", "S1が長すぎます！ ", "0"},
              {S2, "201", "S2が長すぎます！ ", "0"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.typed);
    Expect_Box(r.message);
    Enter(r.sym, r.typed);
    EXPECT_EQ(Last_Icon(), vb::vbExclamation);
    EXPECT_EQ(Shown(r.sym), r.shown);
  }
  // No straight with a drop.
  Enter(H2, "300");
  EXPECT_EQ(Arg(aH2), 300);
  Expect_Box("落ち付の時は直寸取れません\rS1を修正して下さい ");
  Enter(S1, "100");
  EXPECT_EQ(Shown(S1), "0");
  EXPECT_EQ(Arg(aS1), 0);
  // The straights are at least the joint dimensions of the ends, read on every run: 30 + 200 + 20.
  FG_Siro[1].FG_W = 30;
  FG_Siro[2].FG_W = 20;
  Expect_Box("250以上を入力して下さい ");
  Enter(L1, "240");
  EXPECT_EQ(Shown(L1), "400");
}

TEST_F(SPipeCheckTest, SilentRunsOverSizesOutsideEveryLimitRaiseNothing) {
  // The lifted bounds let offsets and lengths of 0 through: no arithmetic fault leaves the check, and a
  // derived size without a value keeps the last one.
  Choose(kR);
  const double a1 = Arg(aA1);
  Stored_Item(kR, {{W1, "0"}, {H1, "0"}, {F1, "0"}, {W2, "0"}, {H2, "0"}, {L1, "0"}, {S1, "0"}, {S2, "0"}});
  EXPECT_EQ(Arg(aA1), a1);
  Choose(kDrum);
  const double r2 = Arg(aR2);
  Stored_Item(kDrum, {{W1, "300"}, {H1, "200"}, {F1, "200"}, {W2, "300"}, {L1, "100"}, {S1, "50"},
                     {S2, "50"}, {H2, "200"}});
  EXPECT_EQ(Arg(aL2), 0);
  EXPECT_EQ(Arg(aR2), r2);

  const std::vector<const char*> texts = {"0", "-100", "99999", "5", "abc"};
  for (const char* shape : {kR, kMiddle, kInner, kSquare, kDrum}) {
    for (const char* text : texts) {
      SCOPED_TRACE(std::string(shape) + " " + text);
      Shape_Name = shape;
      Set_SizeSlots(Entry_Sizes());
      std::vector<std::pair<int, std::string>> boxes;
      for (int sym = 0; sym < Size_Symbol_Count; ++sym)
        if (Box_Index(sym) != 99) boxes.push_back({sym, text});
      boxes.push_back({F1, "0"});
      Stored_Item(shape, boxes);
    }
  }
  EXPECT_EQ(dialogs.Transcript().size(), 0u);
  EXPECT_EQ(Input_Error, 0);
}

}  // namespace
}  // namespace s_pipe_check_test
}  // namespace mrx6
