#include "mrx6/checks/odd_fittings/odd_fittings_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/checks/later_shapes/frame.h"
#include "mrx6/checks/offset_check_fixture.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/figures/odd_fittings/odd_fittings_figures.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/set5/rows.h"

namespace mrx6 {
namespace odd_fittings_check_test {
namespace {

using namespace Sym;

constexpr const char* kWide = "広角ｴﾙﾎﾞ";
constexpr const char* kInner = "広角内角ｴﾙﾎﾞ";
constexpr const char* kKataR = "片Rﾊｺﾞｲﾀ";
constexpr const char* kHanen = "半円ﾊｺﾞｲﾀ";
constexpr const char* kSilencer = "消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型";
constexpr const char* kSloped = "短管_管末勾配";
constexpr const char* kCollar = "額縁";
constexpr const char* kY = "Y管";

// The sizes the figures that name theirs take, in their parameter order.
const std::map<std::string, std::vector<int16_t>> kNamed = {
    {kKataR, {W1, H1, L1, R1}},
    {kHanen, {W1, H1, L1, L2, R1}},
    {kSilencer, {W1, H1, W2, W3, W4, F1, F2, F3, F4, R1, R2, L1}},
    {kSloped, {W1, H1, W2, L1, L2}},
    {kWide, {W1, H1, W2, H2, L1, L2, Sita1, R1, R2, F1, F2, F3, C1, C2, C3, C4}},
    {kInner, {W1, H1, W2, H2, L1, L2, Sita1, R2, F1, F2, F3, C1, C2, C3, C4}},
    {kCollar, {W1, H1, W2, H2, F1, F2, F3, F4, C1, C2, S1, S2}},
    {kY, {W1, H1, W2, H2, W3, H3, F1, F2, C1, C2, C3, C4, L1, L2, L3, R1, R2, R3, R4}},
};

constexpr const char* kNoShape = "形状が成立しません、角度かWｻｲｽﾞを変更して下さい！";

constexpr double kPi = 3.14159265358979323846;
double Cos(double deg) { return std::cos(deg * kPi / 180); }
double Sin(double deg) { return std::sin(deg * kPi / 180); }

// The sizes each figure receives, in its argument order.
enum Wide { wW1, wH1, wW2, wH2, wL1, wL2, wSita, wR1, wR2, wF1, wF2, wF3, wC1, wC2, wC3, wC4 };
enum Inner { iW1, iH1, iW2, iH2, iL1, iL2, iSita, iR2, iF1, iF2, iF3, iC1, iC2, iC3, iC4 };
enum Box { bW1, bH1, bW2, bW3, bW4, bF1, bF2, bF3, bF4, bR1, bR2, bL1 };
enum Yp { yW1, yH1, yW2, yH2, yW3, yH3, yF1, yF2, yC1, yC2, yC3, yC4, yL1, yL2, yL3, yR1, yR2, yR3, yR4 };

class OddFittingCheckTest : public testing::OffsetCheckTest {
 protected:
  OddFittingCheckTest() : OffsetCheckTest({Register_Odd_Fitting_Checks}) {}
  void SetUp() override {
    testing::Plain_Entry_Forms();
    OffsetCheckTest::SetUp();
    testing::Family_Shape_Rows(set5_rows::Family);
    FG_Siro[1].FG_W = 0;
    FG_Siro[2].FG_W = 0;
    for (const char* name : {kWide, kInner, kKataR, kHanen, kSilencer, kSloped, kCollar, kY}) {
      const std::string shape = name;
      const auto record = [this, shape](Figure_Args args) {
        figures.push_back({shape, std::vector<double>(args.begin(), args.end())});
      };
      // The figures that name their sizes are handed them by name: the recorder names them as they do.
      const auto named = kNamed.find(shape);
      if (named != kNamed.end()) {
        Register_Figure(shape, std::span<const int16_t>(named->second), record);
      } else {
        Register_Figure(shape, record);
      }
    }
  }
  double Arg(int k) { return Last_Figure().at(static_cast<std::size_t>(k)); }
  void Expect_Args(const std::vector<std::pair<int, double>>& args, double tolerance = 0.005) {
    for (const auto& [k, v] : args) EXPECT_NEAR(Arg(k), v, tolerance) << "argument " << k;
  }
  // A stored item re-evaluated without a word, as for its last box.
  void Stored_Item(const std::string& shape, const testing::Offset_Boxes& boxes) {
    Shape_Name = shape;
    for (vb::TextBox& box : Input_F->Size) box.Text = "";
    Set_SizeSlots(Entry_Sizes());
    Type(boxes);
    Silent_Run(Box_Index(boxes.back().first));
  }
  // A new shape with `boxes` typed, then Enter in `entered` with `text`.
  void Enter_After(const std::string& shape, const testing::Offset_Boxes& boxes, int entered,
                   const std::string& text) {
    Choose(shape);
    Type(boxes);
    Enter(entered, text);
  }
  std::size_t Said() { return dialogs.Transcript().size(); }
};

// ---- 広角ｴﾙﾎﾞ -------------------------------------------------------------------------------------------

TEST_F(OddFittingCheckTest, WideAngleElbowDerivesItsSidesAndRadiiByAngleBand) {
  // W1 400, W2 600, L1 = L2 = 150 (the narrower leg is at most 600).
  struct Row {
    const char* name;
    const char* angle;
    double c1, c2, c3, c4, r1, r2;
  };
  const Row rows[] = {
      {"120 degrees", "120", 259.81, 259.81, 1183.57, 1068.10, 150, 616.67},
      {"a right angle", "90", 150, 150, 750, 550, 150, 550},
      {"80 degrees", "80", 125.86, 125.86, 664.59, 426.24, 150, 507.97},
      {"straight through", "180", 150, 300, 650, 1300, 150, 650},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Enter_After(kWide, {{W1, "400"}, {W2, "600"}}, Sita1, r.angle);
    EXPECT_EQ(Next_Size_Index, 99);
    Expect_Args({{wL1, 150}, {wL2, 150}, {wSita, std::stod(r.angle)}, {wC1, r.c1}, {wC2, r.c2},
                 {wC3, r.c3}, {wC4, r.c4}, {wR1, r.r1}, {wR2, r.r2}});
  }
  // A new elbow draws 120 degrees from its defaults with every box empty.
  Choose(kWide);
  Expect_Args({{wW1, 400}, {wW2, 600}, {wH2, 200}, {wC1, 259.81}, {wC3, 1183.57}, {wR2, 616.67}});
  for (int sym : {W1, H1, W2, L1, L2, Sita1, F1, F2, F3}) EXPECT_EQ(Shown(sym), "");
}

TEST_F(OddFittingCheckTest, WideAngleElbowRulesMeetAtARightAngleAndTendToStraightThrough) {
  Enter_After(kWide, {{W1, "400"}, {W2, "600"}}, Sita1, "90");
  const std::vector<double> right = Last_Figure();
  Enter_After(kWide, {{W1, "400"}, {W2, "600"}}, Sita1, "89.99");
  for (int k : {wC1, wC2, wC3, wC4, wR2}) EXPECT_NEAR(Arg(k), right[static_cast<std::size_t>(k)], 0.15) << k;
  Expect_Args({{wC1, 149.974}, {wC3, 749.904}, {wC4, 549.869}, {wR2, 549.965}});
  Enter_After(kWide, {{W1, "400"}, {W2, "600"}}, Sita1, "179.99");
  Expect_Args({{wR1, 150.000}, {wR2, 650.000}});
}

TEST_F(OddFittingCheckTest, WideAngleElbowThatCannotBeMadeFallsBackTo80Degrees) {
  // At 30 degrees the outer walls never meet (C3 = C4 = 0): the sides of 80 degrees are drawn.
  dialogs.Answer(vb::vbOK, kNoShape, vb::App_Title());
  Enter_After(kWide, {{W1, "400"}, {W2, "600"}}, Sita1, "30");
  EXPECT_EQ(Shown(Sita1), "80");
  EXPECT_EQ(Shown(L1), "150");
  EXPECT_EQ(Shown(L2), "150");
  EXPECT_EQ(Next_Size_Index, Box_Index(Sita1));
  Expect_Args({{wSita, 80}, {wC1, 125.86}, {wC3, 664.59}, {wC4, 426.24}, {wR2, 507.97}});
  // A stored item is put right the same way, without a word.
  const std::size_t said = Said();
  Stored_Item(kWide, {{W1, "400"}, {H1, "200"}, {W2, "600"}, {L1, "150"}, {L2, "150"}, {Sita1, "30"}});
  EXPECT_EQ(Said(), said);
  Expect_Args({{wSita, 80}, {wC4, 426.24}});
}

TEST_F(OddFittingCheckTest, WideAngleElbowsWithAnAngleOnlyASilentRunLetsThrough) {
  // Only a silent run lets such an angle through: the sides of the run before stand.
  Choose(kWide);
  Stored_Item(kWide, {{W1, "400"}, {H1, "200"}, {W2, "600"}, {L1, "300"}, {L2, "300"}, {Sita1, "200"}});
  Expect_Args({{wSita, 200}, {wL1, 300}, {wC1, 259.81}, {wC3, 1183.57}, {wR2, 616.67}});
  // An angle of 0 gives no sides at all: the shape test falls back to 80 degrees, without a word.
  const std::size_t said = Said();
  Stored_Item(kWide, {{W1, "400"}, {H1, "200"}, {W2, "600"}, {L1, "150"}, {L2, "150"}, {Sita1, "0"}});
  Expect_Args({{wSita, 80}, {wC1, 125.86}, {wR2, 507.97}});
  Choose(kInner);
  Stored_Item(kInner, {{W1, "400"}, {H1, "300"}, {W2, "550"}, {C1, "300"}, {C2, "250"}, {Sita1, "0"}});
  Expect_Args({{iSita, 80}, {iL1, 306.75}, {iC3, 787.95}, {iR2, 400}});
  EXPECT_EQ(Said(), said);
}

TEST_F(OddFittingCheckTest, WideAngleElbowBoxes) {
  const std::string& title = vb::App_Title();
  Run_Cases(kWide, {{W1, "400"}, {W2, "400"}}, {
      {"5 degrees is the least", {}, Sita1, "5", {}, {{Sita1, "5"}}, -1, 0},
      {"below 5 degrees", {}, Sita1, "4.9", {{"5度以上を入力して下さい！"}}, {{Sita1, "120"}}, Sita1, 0},
      {"straight through is the most", {}, Sita1, "180", {}, {{Sita1, "180"}}, -1, 0},
      {"beyond straight", {}, Sita1, "180.5", {{"180度以下を入力して下さい！"}}, {{Sita1, "120"}}, Sita1, 0},
      {"a short leg shows the derived length", {}, L1, "29", {{"30以上を入力して下さい！"}}, {{L1, "150"}}, L1, 0},
      {"F3 above F2", {{F2, "200"}, {F3, "50"}}, F3, "300", {{"F2を超える入力は出来ません！"}}, {{F3, "150"}},
       F3, 0},
      {"F3 follows a large F2", {{F3, "50"}}, F2, "200", {}, {{F3, "200"}}, -1, 0},
      // A small F2 leaves F3 only within it (typed through the form, see the catalogue's sizes test);
      // past it F3 goes where its own refusal puts it, 40 − 50 held at 0.
      {"F3 past a small F2 goes to 0", {{F3, "50"}}, F2, "40", {}, {{F3, "0"}}, -1, 0},
      {"a negative F1", {}, F1, "-1", {{"ﾏｲﾅｽ値の入力はできません！"}}, {{F1, "0"}}, F1, 0},
      {"W2 entered: L2 follows L1", {{L1, "200"}, {L2, "300"}}, W2, "400", {}, {{L2, "200"}}, -1, 0},
  });
  // Wider legs lengthen the default leg.
  Enter_After(kWide, {{W2, "700"}}, W1, "800");
  EXPECT_EQ(Arg(wL1), 250);
  EXPECT_EQ(Arg(wL2), 250);
  (void)title;
}

TEST_F(OddFittingCheckTest, WideAngleElbowFillsItsBoxesStageByStage) {
  Choose(kWide);
  Enter(H1, "200");
  EXPECT_EQ(Shown(W1), "400");
  EXPECT_EQ(Shown(W2), "400");  // an empty W2 takes W1 after the first pass
  EXPECT_EQ(Shown(L1), "");
  Enter(W2, "600");
  EXPECT_EQ(Shown(L1), "150");
  EXPECT_EQ(Shown(L2), "150");
  EXPECT_EQ(Shown(Sita1), "");
  Enter(L1, "150");
  EXPECT_EQ(Shown(Sita1), "120");
  EXPECT_EQ(Shown(F1), "");
  Enter(Sita1, "120");
  EXPECT_EQ(Shown(F1), "0");
  EXPECT_EQ(Shown(F2), "150");
  EXPECT_EQ(Shown(F3), "50");
}

// ---- 広角内角ｴﾙﾎﾞ -----------------------------------------------------------------------------------------

TEST_F(OddFittingCheckTest, InnerCornerElbowDerivesLegsOuterSidesAndRadius) {
  // W1 400, W2 550, C1 300, C2 250.
  struct Row {
    const char* name;
    const char* angle;
    double l1, l2, c3, c4, r2;
  };
  const Row rows[] = {
      {"105 degrees", "105", 178.43, 243.60, 976.58, 811.48, 400},
      {"a right angle", "90", 250, 300, 850, 650, 400},
      {"80 degrees: R2 capped by the narrower leg", "80", 306.75, 348.71, 787.95, 559.19, 400},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Enter_After(kInner, {{W2, "550"}}, Sita1, r.angle);
    Expect_Args({{iL1, r.l1}, {iL2, r.l2}, {iC3, r.c3}, {iC4, r.c4}, {iR2, r.r2}, {iC1, 300}, {iC2, 250}});
  }
  Enter_After(kInner, {{W2, "550"}}, Sita1, "30");
  Expect_Args({{iC4, 97.37}, {iR2, 363.40}});
  Enter_After(kInner, {{W2, "550"}}, Sita1, "89.99");
  EXPECT_NEAR(Arg(iC3), 849.9, 0.05);
  EXPECT_NEAR(Arg(iC4), 649.9, 0.05);
  Enter_After(kInner, {{W2, "550"}}, Sita1, "90.01");
  EXPECT_NEAR(Arg(iC3), 850.1, 0.05);
  EXPECT_NEAR(Arg(iC4), 650.1, 0.05);
}

TEST_F(OddFittingCheckTest, InnerCornerElbowOutlineClosesAboveARightAngle) {
  // The legs and outer sides a fitter finds from the corner: the walls of each leg are parallel.
  for (const char* angle : {"95", "105", "125"}) {
    SCOPED_TRACE(angle);
    Enter_After(kInner, {{W2, "550"}}, Sita1, angle);
    const double t = std::stod(angle), w1 = 400, w2 = 550, c1 = 300, c2 = 250;
    EXPECT_NEAR(Arg(iC3), c1 + (w2 - w1 * Cos(t)) / Sin(t), 1e-6);
    EXPECT_NEAR(Arg(iC4), c2 + (w1 - w2 * Cos(t)) / Sin(t), 1e-6);
    EXPECT_NEAR(Arg(iL1), (c2 + c1 * Cos(t)) / Sin(t), 1e-6);
    EXPECT_NEAR(Arg(iL2), (c1 + c2 * Cos(t)) / Sin(t), 1e-6);
  }
}

TEST_F(OddFittingCheckTest, InnerCornerElbowBoxes) {
  dialogs.Answer(vb::vbOK, kNoShape, vb::App_Title());
  Enter_After(kInner, {{W2, "550"}}, Sita1, "20");
  EXPECT_EQ(Shown(Sita1), "80");
  EXPECT_EQ(Shown(C1), "300");
  EXPECT_EQ(Shown(C2), "250");
  EXPECT_EQ(Next_Size_Index, Box_Index(Sita1));
  Expect_Args({{iSita, 80}, {iL1, 306.75}, {iC3, 787.95}});

  FG_Siro[1].FG_W = 35;
  Run_Cases(kInner, {{W2, "550"}}, {
      {"C1 below the joint", {}, C1, "49", {{"50以上入力して下さい！"}}, {{C1, "300"}}, C1, 0},
      {"C1 at the joint", {}, C1, "50", {}, {{C1, "50"}}, -1, 0},
      {"125 degrees is the most", {}, Sita1, "125", {}, {{Sita1, "125"}}, -1, 0},
      {"beyond 125", {}, Sita1, "125.5", {{"125度以下を入力して下さい！"}}, {{Sita1, "105"}}, Sita1, 0},
  });
  // The inner sides' defaults follow W1.
  Enter_After(kInner, {}, W1, "300");
  Expect_Args({{iC1, 200}, {iC2, 150}});
  Enter_After(kInner, {}, W1, "301");
  Expect_Args({{iC1, 300}, {iC2, 250}});
}

// ---- paddles ----------------------------------------------------------------------------------------------

TEST_F(OddFittingCheckTest, PaddlesFromTheirDefaults) {
  Choose(kKataR);
  EXPECT_EQ(Last_Figure(), (std::vector<double>{500, 200, 600, 450}));
  for (int sym : {W1, H1, L1, R1}) EXPECT_EQ(Shown(sym), "");
  Choose(kHanen);
  EXPECT_EQ(Last_Figure(), (std::vector<double>{500, 200, 350, 250, 250}));
  // The rounded end is a full semicircle once it is as long as half the width.
  Enter_After(kHanen, {{L2, "100"}}, H1, "200");
  EXPECT_EQ(Arg(4), 100);
  Enter_After(kHanen, {{L2, "300"}}, H1, "200");
  EXPECT_EQ(Arg(4), 250);
}

TEST_F(OddFittingCheckTest, PaddleBoxes) {
  FG_Siro[1].FG_W = 25;
  Run_Cases(kKataR, {}, {
      {"radius above the smaller side", {}, R1, "700", {{"500以下で入力して下さい！"}}, {{R1, "450"}}, R1, 0},
      {"radius at the smaller side", {}, R1, "500", {}, {{R1, "500"}}, -1, 0},
      {"radius below 10", {}, R1, "5", {{"10 以上を入力して下さい！"}}, {{R1, "450"}}, R1, 0},
      {"a narrower paddle re-derives the radius", {{R1, "300"}}, W1, "250", {}, {{R1, "200"}}, -1, 0},
      {"length below the joint", {}, L1, "30", {{"40以上を入力して下さい！"}}, {{L1, "600"}}, L1, 0},
  });
  Run_Cases(kHanen, {}, {
      {"no straight: the end takes the joint", {{L1, "0"}}, L2, "30", {{"40以上を入力して下さい！"}},
       {{L2, "250"}}, L2, 0},
      {"behind a straight 30 will do", {{L1, "100"}}, L2, "30", {}, {{L2, "30"}}, -1, 0},
      {"behind a straight, below 5", {{L1, "100"}}, L2, "3", {{"5以上を入力して下さい！"}}, {{L2, "250"}}, L2, 0},
      {"a negative length", {}, L1, "-1", {{"ﾏｲﾅｽ値の入力は出来ません！"}}, {{L1, "350"}}, L1, 0},
  });
}

// ---- 消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型 ------------------------------------------------------------------------------------

TEST_F(OddFittingCheckTest, BoxSilencerElbowFromItsDefaults) {
  Choose(kSilencer);
  Expect_Args({{bF1, 200}, {bF2, 200}, {bF3, 200}, {bF4, 200}, {bW4, 800}, {bL1, 600}, {bR1, 0}, {bR2, 0}});
  EXPECT_EQ(FT_Work.RL1, 200);
  EXPECT_EQ(FT_Work.RL2, 200);
  struct Row {
    const char* w2;
    double f1;
  };
  for (const Row& r : {Row{"300", 150}, Row{"301", 150.5}, Row{"500", 250}, Row{"501", 250}}) {
    SCOPED_TRACE(r.w2);
    Enter_After(kSilencer, {}, W2, r.w2);
    EXPECT_EQ(Arg(bF1), r.f1);
    // The box closes: across W4 = F2 + W1 + F3, along L1 = F1 + W2.
    EXPECT_EQ(Arg(bW4), Arg(bF2) + Arg(bW1) + Arg(bF3));
    EXPECT_EQ(Arg(bL1), Arg(bF1) + Arg(bW2));
  }
}

TEST_F(OddFittingCheckTest, BoxSilencerElbowBoxes) {
  Run_Cases(kSilencer, {{W3, "400"}}, {
      {"W3 within the length", {}, W3, "570", {}, {{W3, "570"}}, -1, 0},
      {"W3 leaves F4 too short", {}, W3, "571", {{"570以下を入力して下さい！"}}, {{W3, "400"}}, W3, 0},
      {"F4 at its room", {{F4, "100"}}, F4, "200", {}, {{F4, "200"}, {W3, "400"}}, -1, 0},
      {"a shorter F4 widens W3", {{F4, "100"}}, F4, "150", {}, {{F4, "150"}, {W3, "450"}}, -1, 0},
      {"F4 too long", {{F4, "100"}}, F4, "201", {{"F4が大きすぎます。！"}}, {{F4, "200"}}, F4, 0},
      {"F2 below 30", {}, F2, "20", {{"30以上を入力して下さい！"}}, {{F2, "200"}}, F2, 0},
      {"a negative F2", {}, F2, "-5", {{"ﾏｲﾅｽ値の入力できません！"}}, {{F2, "200"}}, F2, 0},
      {"R1 below 20", {{R1, "0"}}, R1, "10", {{"20以上を入力して下さい。！"}}, {{R1, "200"}}, R1, 0},
      {"R1 of 0", {{R1, "0"}}, R1, "0", {}, {{R1, "0"}}, -1, 0},
      {"R1 at its limit", {{R1, "0"}}, R1, "200", {}, {{R1, "200"}}, -1, 0},
      {"R1 above its limit", {{R1, "0"}}, R1, "201", {{"200以下を入力して下さい。！"}}, {{R1, "200"}}, R1, 0},
      {"F2 entered resets R1 to its limit", {{R1, "50"}, {F3, "200"}}, F2, "200", {}, {{R1, "200"}}, -1, 0},
  });
}

// F4 follows F1 + W2 − W3: a shorter F1 shrinks the second corner, and its radius, at the corner's limit
// 200, comes down to the new limit min(F3, F4) = 150 with it, as the first corner's does.
TEST_F(OddFittingCheckTest, BoxSilencerElbowRadiiStayInsideTheirCorners) {
  Choose(kSilencer);
  Type({{W2, "400"}, {W3, "400"}, {F1, "200"}, {F2, "200"}, {F3, "200"}, {F4, "200"}, {R1, "0"}, {R2, "200"}});
  Enter(R2, "200");
  EXPECT_EQ(Arg(bR2), 200);
  Enter(F1, "150");
  EXPECT_EQ(Arg(bF4), 150);
  EXPECT_EQ(Arg(bR2), 150);
  EXPECT_EQ(Shown(R2), "150");
  EXPECT_EQ(Arg(bL1), 550);
  // W3 at the length's 30 from its end (L1 550, W3 520): an F1 of 100 leaves the length 500, and W3
  // gives way to 470 so that F4 keeps its 30; its radius comes down to that corner too.
  Enter(W3, "520");
  EXPECT_EQ(Arg(bF4), 30);
  Enter(F1, "100");
  EXPECT_EQ(Shown(W3), "470");
  EXPECT_EQ(Arg(bF4), 30);
  EXPECT_EQ(Arg(bL1), 500);
  EXPECT_EQ(Arg(bR2), 30);
}

TEST_F(OddFittingCheckTest, BoxSilencerElbowWithoutF2FollowsTheOtherSide) {
  Choose(kSilencer);
  Type({{W2, "400"}, {W3, "400"}, {F1, "200"}, {F3, "200"}, {F4, "250"}, {R1, "100"}});
  Enter(F2, "0");
  EXPECT_EQ(Next_Size_Index, 99);
  // Without F2 the length runs along F4 + W3, F1 follows F4 and the corner R1 is gone.
  Expect_Args({{bF2, 0}, {bL1, 650}, {bF1, 250}, {bR1, 0}, {bW4, 600}});
  EXPECT_EQ(Shown(F1), "250");
  EXPECT_EQ(Shown(R1), "0");
  // From now on W2 follows W3.
  Type({{W3, "450"}});
  Enter(W3, "450");
  EXPECT_EQ(Shown(W2), "450");
  EXPECT_EQ(Arg(bL1), Arg(bF4) + Arg(bW3));
  // Both sides without their F make a six-face box.
  dialogs.Answer(vb::vbOK, "6面ﾎﾞｯｸｽで入力して下さい！", vb::App_Title());
  Enter(F3, "0");
  EXPECT_EQ(Shown(F3), "200");
  EXPECT_EQ(Arg(bF3), 200);
  EXPECT_EQ(Next_Size_Index, Box_Index(F3));
}

TEST_F(OddFittingCheckTest, BoxSilencerElbowWithANegativeF2MatchesNoFollowRule) {
  // Only a silent run lets a negative F2 through. The steps after it match none of their cases: F4 is
  // not read and the length of the run before stands (F1 + W2 would be 550).
  Choose(kSilencer);
  Stored_Item(kSilencer, {{W1, "400"}, {H1, "300"}, {W2, "350"}, {W3, "400"}, {F1, "200"}, {F2, "-50"},
                          {F3, "200"}, {F4, "150"}});
  EXPECT_EQ(Arg(bF2), -50);
  EXPECT_EQ(Arg(bF4), 200);
  EXPECT_EQ(Shown(F4), "150");
  EXPECT_EQ(Arg(bL1), 600);
}

// ---- 短管_管末勾配 --------------------------------------------------------------------------------------

TEST_F(OddFittingCheckTest, SlopedEndDuct) {
  Choose(kSloped);
  EXPECT_EQ(Last_Figure(), (std::vector<double>{500, 300, 707.1, 600, 100}));
  for (int sym : {W1, H1, L1, L2}) EXPECT_EQ(Shown(sym), "");
  FG_Siro[1].FG_W = 25;
  Run_Cases(kSloped, {}, {
      {"long side below the joint", {}, L1, "60", {{"75以上を入力して下さい！"}}, {{L1, "75"}}, L1, 0},
      {"short side below the joint", {{L1, "600"}}, L2, "20", {{"35以上を入力して下さい！"}}, {{L2, "35"}}, L2, 0},
      {"short side as long as the long", {{L1, "600"}}, L2, "600", {{"599以下を入力して下さい！"}}, {{L2, "100"}},
       L2, 0},
      {"a short long side re-derives the short", {{L2, "100"}}, L1, "120", {}, {{L2, "45"}}, -1, 0},
  });
  // The slant face squares with the width and the difference of the sides, to its 0.05 rounding.
  for (const auto& [l1, l2] : {std::pair{"600", "200"}, {"75", "35"}, {"1234", "567"}}) {
    Enter_After(kSloped, {{W1, "300"}, {L2, l2}}, L1, l1);
    const double w1 = Arg(0), w2 = Arg(2), d = Arg(3) - Arg(4);
    EXPECT_NEAR(w2, std::sqrt(w1 * w1 + d * d), 0.05);
  }
  Enter_After(kSloped, {{W1, "300"}, {L1, "600"}}, L2, "200");
  EXPECT_EQ(Arg(2), 500);
}

// ---- 額縁 -------------------------------------------------------------------------------------------------

TEST_F(OddFittingCheckTest, FrameCollar) {
  Choose(kCollar);
  EXPECT_EQ(Last_Figure(), (std::vector<double>{500, 500, 700, 700, 100, 100, 100, 100, 10, 30, 6, 6}));
  Enter_After(kCollar, {{F1, "50"}, {F2, "70"}}, W1, "600");
  EXPECT_EQ(Arg(2), 720);
  Enter_After(kCollar, {{F3, "0"}, {F4, "30"}}, H1, "400");
  EXPECT_EQ(Arg(3), 430);
  Run_Cases(kCollar, {}, {
      {"W1 below 30", {}, W1, "29", {{"30以上を入力して下さい！"}}, {{W1, "500"}}, W1, 0},
      {"F3 of 0", {}, F3, "0", {}, {{F3, "0"}}, -1, 0},
      {"a negative F3", {}, F3, "-1", {{"ﾏｲﾅｽ値の入力できません！"}}, {{F3, "100"}}, F3, 0},
      {"a negative outer seam shows the inner one", {{S1, "10"}}, S2, "-3", {{"ﾏｲﾅｽ値の入力できません！"}},
       {{S2, "10"}}, S2, 0},
      // Every test applies on every run: a low W1 is refused whichever box is entered.
      {"a low W1 on another Enter", {{W1, "20"}}, F1, "50", {{"30以上を入力して下さい！"}}, {{W1, "500"}}, W1, 0},
  });
  // A refused W1 still holds a number, so the same run fills the empty boxes after it.
  dialogs.Answer(vb::vbOK, "30以上を入力して下さい！", vb::App_Title());
  Enter_After(kCollar, {}, W1, "20");
  EXPECT_EQ(Shown(W1), "500");
  for (int sym : {H1, F1, S1, S2}) EXPECT_NE(Shown(sym), "") << sym;
  // A silent re-evaluation takes what it finds.
  const std::size_t said = Said();
  Stored_Item(kCollar, {{W1, "10"}, {H1, "500"}, {F1, "-5"}});
  EXPECT_EQ(Said(), said);
  EXPECT_EQ(Arg(0), 10);
  EXPECT_EQ(Arg(4), -5);
}

// ---- Y管 --------------------------------------------------------------------------------------------------

TEST_F(OddFittingCheckTest, YPipeFromItsDefaults) {
  Choose(kY);
  EXPECT_EQ(Last_Figure(), (std::vector<double>{500, 300, 400, 300, 400, 300, 500, 500, 150, 400, 150, 150,
                                                700, 700, 700, 0, 0, 0, 0}));
  for (const auto& [w1, w2] : {std::pair{"200", 150.0}, {"150", 150.0}, {"250", 200.0}, {"251", 151.0}}) {
    Enter_After(kY, {}, W1, w1);
    EXPECT_EQ(Arg(yW2), w2) << w1;
  }
}

TEST_F(OddFittingCheckTest, YPipeBoxes) {
  Run_Cases(kY, {{C3, "150"}, {C4, "150"}}, {
      {"F1 above what the widths leave", {{F1, "500"}, {F2, "500"}}, F1, "1001", {{"1000以上は入力できません！"}},
       {{F1, "500"}}, F1, 0},
      {"F1 taking it all", {{F1, "500"}, {F2, "500"}, {R4, "50"}}, F1, "1000", {}, {{F2, "0"}, {R4, "0"}}, -1, 0},
      {"F2 entered rewrites F1", {{F1, "500"}, {F2, "500"}}, F2, "300", {}, {{F1, "700"}}, -1, 0},
      {"F1 between 0 and 20", {{F1, "500"}}, F1, "10", {{"20以上を入力して下さい！"}}, {{F1, "500"}}, F1, 0},
      {"a negative F1", {{F1, "500"}}, F1, "-1", {{"ﾏｲﾅｽ値入力できません！"}}, {{F1, "500"}}, F1, 0},
      {"R1 above its limit", {{R1, "0"}}, R1, "200", {{"150を超えて入力できません！"}}, {{R1, "150"}}, R1, 0},
      {"a negative R2", {{R2, "0"}}, R2, "-1", {{"ﾏｲﾅｽ値入力はできません"}}, {{R2, "0"}}, R2, 0},
      {"L1 below 100", {}, L1, "99", {{"100以上を入力して下さい！"}}, {{L1, "700"}}, L1, 0},
      {"a low W1 on another Enter", {{W1, "20"}}, C1, "150", {{"30以上を入力して下さい！"}}, {{W1, "500"}}, W1, 0},
  });
  // The widths close across the branches and across the body on every run.
  for (const auto& [sym, text] : {std::pair{F2, "300"}, {W2, "350"}, {L1, "640"}, {F1, "0"}}) {
    Enter_After(kY, {{F1, "500"}, {F2, "500"}}, sym, text);
    EXPECT_EQ(Arg(yW2) + Arg(yL1) + Arg(yW3), Arg(yF1) + Arg(yW1) + Arg(yF2)) << text;
  }
}

TEST_F(OddFittingCheckTest, YPipeInnerRadiiShareTheGap) {
  // R1's limit takes the R3 of the last run: entered first it is limited by the older R3.
  Choose(kY);
  Type({{L1, "200"}, {C3, "150"}, {C4, "150"}, {R1, "0"}, {R3, "0"}});
  Enter(R3, "120");
  dialogs.Answer(vb::vbOK, "80を超えて入力できません！", vb::App_Title());
  Enter(R1, "100");
  EXPECT_EQ(Shown(R1), "80");
  Next_Size_Index = 99;
  Enter(R3, "120");  // its limit is now L1 − R1 = 120
  EXPECT_EQ(Shown(R3), "120");
  EXPECT_EQ(Next_Size_Index, 99);
}

// ---- the stored sizes ----------------------------------------------------------------------------------

TEST_F(OddFittingCheckTest, FiguresStoreEachSizeInTheSlotOfItsSymbol) {
  Register_Odd_Fitting_Figures();
  Choose(kY);
  EXPECT_EQ(Entry_Sizes()[W3], 400);
  EXPECT_EQ(Entry_Sizes()[L3], 700);
  EXPECT_EQ(Entry_Sizes()[C2], 400);
  Choose(kWide);
  EXPECT_EQ(Entry_Sizes()[Sita1], 120);
  EXPECT_NEAR(Entry_Sizes()[C3], 1183.57, 0.005);
  EXPECT_NEAR(Entry_Sizes()[R1], 150, 1e-9);
  // The straights the paddles and the silencer box derive beside their arcs, 0 when none is left.
  Choose(kKataR);
  EXPECT_EQ(Entry_Sizes()[C1], 150);  // L1 600 − R1 450
  EXPECT_EQ(Entry_Sizes()[C2], 50);   // W1 500 − R1 450
  Enter_After(kHanen, {{L2, "400"}}, H1, "200");
  EXPECT_EQ(Entry_Sizes()[C1], 0);    // a full semicircle
  EXPECT_EQ(Entry_Sizes()[C2], 150);  // L2 400 − R1 250
  Enter_After(kSilencer, {{F1, "200"}, {F2, "200"}}, R1, "50");
  EXPECT_EQ(Entry_Sizes()[W4], 800);
  EXPECT_EQ(Entry_Sizes()[C1], 150);
  EXPECT_EQ(Entry_Sizes()[C3], 200);  // no R2
}

}  // namespace
}  // namespace odd_fittings_check_test
}  // namespace mrx6
