// The two-way branches with elbow legs, ２又_R-R and ２又_R-S, driven box by box as a user enters them,
// with the inlet and split rules and the elbow-leg rules they share.
#include <gtest/gtest.h>

#include "mrx6/checks/branch/check_fixture.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/branch/rows.h"

namespace mrx6 {
namespace branch_elbow_checks_test {
namespace {

using namespace Sym;

constexpr std::initializer_list<int> kRRBoxes = {W1, H1, S1, S2, W2, H2, F1, F2, R1, R2, W3, H3, F3, F4, R3, R4};

class BranchRRTest : public testing::BranchCheckTest {
 protected:
  void SetUp() override {
    testing::Plain_Entry_Forms();
    testing::BranchCheckTest::SetUp();
    testing::Family_Shape_Rows(branch_rows::Family);
  }
  // W1 640, H1 300 and S1 320 as a user enters them.
  void Enter_Inlet_And_Split() {
    Choose("２又_R-R");
    Enter(W1, "640");
    Enter(H1, "300");
    Enter(S1, "320");
  }
};

// A walk through a typical entry, each step checked on every box. W1 640: S1 = S2 = 320; W2 =
// Round_UpTo(320, 50) + 100 = 7·50 + 100 = 450; leg 1 turns on W2 450 > 300: F = 225; (225 + 450) −
// (225 + 320) = 130 ≥ 50, so R1 = min(F1, F2) = 225; R2 = 225 + min(320, 450) = 545. Leg 2 alike.
TEST_F(BranchRRTest, ATypicalEntryFillsTheBoxesAsTheirSizesAreEntered) {
  Choose("２又_R-R");
  Expect_Boxes({}, kRRBoxes);
  // The fresh sketch: W1 600, S1 = S2 = 300, W2 = W3 = 400, F 200, (200 + 400) − (200 + 300) = 100, so
  // R1 = 200 and R2 = 200 + 300.
  EXPECT_EQ(Last_Figure(), (std::vector<double>{300, 300, 600, 300, 400, 300, 400, 300, 200, 200, 200, 200, 200,
                                                 500, 200, 500, 0}));

  struct Step {
    int sym;
    const char* typed;
    std::map<int, std::string> shown;
  } steps[] = {
      {W1, "640", {{W1, "640"}}},
      {H1, "300", {{W1, "640"}, {H1, "300"}, {S1, "320"}, {S2, "320"}, {W2, "450"}, {H2, "300"}, {W3, "450"},
                   {H3, "300"}}},
      // F3 waits for W3; F4 fills on S1.
      {S1, "320", {{W1, "640"}, {H1, "300"}, {S1, "320"}, {S2, "320"}, {W2, "450"}, {H2, "300"}, {W3, "450"},
                   {H3, "300"}, {F1, "225"}, {F2, "225"}, {R1, "225"}, {R2, "545"}, {F4, "225"}, {R3, "225"},
                   {R4, "545"}}},
      {W3, "450", {{W1, "640"}, {H1, "300"}, {S1, "320"}, {S2, "320"}, {W2, "450"}, {H2, "300"}, {W3, "450"},
                   {H3, "300"}, {F1, "225"}, {F2, "225"}, {R1, "225"}, {R2, "545"}, {F3, "225"}, {F4, "225"},
                   {R3, "225"}, {R4, "545"}}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(Size_Symbol_Name(step.sym)) + " " + step.typed);
    Enter(step.sym, step.typed);
    Expect_Boxes(step.shown, kRRBoxes);
    EXPECT_EQ(Input_Error, 0);
    EXPECT_EQ(Next_Size_Index, 99);
  }
  EXPECT_EQ(Boxes_Shown(), 0u);
  EXPECT_EQ(Last_Figure(), (std::vector<double>{320, 320, 640, 300, 450, 300, 450, 300, 225, 225, 225, 225, 225,
                                                 545, 225, 545, 0}));
  EXPECT_EQ(Leg_RinMax[1], 225);
  EXPECT_EQ(Leg_RoutMax[1], 545);
  EXPECT_EQ(Leg_RoutMax[2], 545);
}

TEST_F(BranchRRTest, TheSplitMustAddUpToTheInlet) {
  Enter_Inlet_And_Split();
  Expect_Plain("W1ｻｲｽﾞと合いません！ S2かS1・W1を修正して下さい。");
  Enter(S2, "300");
  EXPECT_EQ(Last_Buttons(), vb::vbOKOnly);
  EXPECT_EQ(Shown(S2), "320");
  EXPECT_EQ(s.S2, 320);
  EXPECT_EQ(Next_Size_Index, Box_Index(S2));
  EXPECT_EQ(Input_Error, 1);

  Enter(S2, "320");
  EXPECT_EQ(Input_Error, 0);
  EXPECT_EQ(Boxes_Shown(), 1u);

  // A typed S1 moves S2; W1 entered again splits it in halves anew.
  Enter(S1, "300");
  EXPECT_EQ(Shown(S2), "340");
  Enter(W1, "700");
  EXPECT_EQ(Shown(S1), "350");
  EXPECT_EQ(Shown(S2), "350");
}

// A typed S1 must leave leg 2 at least 50 wide: with W1 640 it may be at most 590, as the box says.
TEST_F(BranchRRTest, AnS1ThatLeavesNoSecondLegIsRefused) {
  Enter_Inlet_And_Split();
  for (const char* typed : {"600", "640", "700"}) {
    SCOPED_TRACE(typed);
    Expect_Plain("S1は590以下を入力して下さい");
    Enter(S1, typed);
    EXPECT_EQ(Shown(S1), "320");
    EXPECT_EQ(Shown(S2), "320");
    EXPECT_EQ(s.S1, 320);
    EXPECT_EQ(Next_Size_Index, Box_Index(S1));
    EXPECT_EQ(Input_Error, 1);
  }
  Enter(S1, "590");
  EXPECT_EQ(Shown(S2), "50");
  EXPECT_EQ(Input_Error, 0);
}

TEST_F(BranchRRTest, StraightPartsOfAtLeast40AreWrittenBack) {
  Enter_Inlet_And_Split();
  Expect_Plain("F1は40以上を入力して下さい");
  Enter(F1, "39");
  EXPECT_EQ(Shown(F1), "225");
  EXPECT_EQ(Next_Size_Index, Box_Index(F1));
  EXPECT_EQ(Input_Error, 1);
  Enter(F1, "40.0");
  EXPECT_EQ(Shown(F1), "40");
  EXPECT_EQ(Input_Error, 0);
  Expect_Plain("F4は40以上を入力して下さい");
  Enter(F4, "10");
  EXPECT_EQ(Shown(F4), "225");
}

// A change of the straight parts keeps the inner-corner code 0 and the code 1 and gives a radius the new
// default. F1 260, F2 225: Leg_RinMax 225, (260 + 450) − (225 + 320) = 165 ≥ 50, so the default is
// 225; the leg width is min(320, 450) = 320, Leg_RoutMax(1) = 225 + 320 = 545.
TEST_F(BranchRRTest, InnerRadiusCodesSurviveAChangeOfTheStraightParts) {
  struct Case {
    const char* r1;
    const char* r1_after;
    const char* r2_after;
  } cases[] = {{"0", "0", "320"}, {"1", "1", "545"}, {"250", "225", "545"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.r1);
    Enter_Inlet_And_Split();
    Box(R1).Text = c.r1;
    Enter(F1, "260");
    EXPECT_EQ(Shown(R1), c.r1_after);
    EXPECT_EQ(Shown(R2), c.r2_after);
  }
}

// Straights shorter than 50 leave no radius 50 inside the largest: F1 40 beside F2 225 gives Leg_RinMax
// 40 and (40 + 450) - (225 + 320) = -55 < 50, so the proposal would be 40 - 50 = -10; the corner is
// proposed square instead (R2 then the leg width 320), and an inner radius typed below 0 is refused
// with that proposal in its box.
TEST_F(BranchRRTest, AnInnerRadiusIsNeverBelowZero) {
  Enter_Inlet_And_Split();
  Enter(F1, "40");
  EXPECT_EQ(Shown(R1), "0");
  EXPECT_EQ(s.R1, 0);
  EXPECT_EQ(Shown(R2), "320");
  Expect_Box("内R 0以上を入力して下さい");
  Enter(R1, "-5");
  EXPECT_EQ(Shown(R1), "0");
  EXPECT_EQ(s.R1, 0);
  EXPECT_EQ(Next_Size_Index, Box_Index(R1));
  EXPECT_EQ(Input_Error, 1);
}

TEST_F(BranchRRTest, RadiiAboveTheirLimitsAreRefused) {
  Enter_Inlet_And_Split();
  Expect_Box("内Rが大きすぎます 225以下で入力して下さい");
  Enter(R1, "250");
  EXPECT_EQ(Last_Buttons(), vb::vbOKOnly + vb::vbExclamation);
  EXPECT_EQ(Shown(R1), "225");
  EXPECT_EQ(Next_Size_Index, Box_Index(R1));
  EXPECT_EQ(Input_Error, 1);

  // The outer radius can only be lowered from what the inner radius gives: 225 + 320.
  Expect_Box("外Rが大きすぎます 545以下で入力して下さい");
  Enter(R2, "600");
  EXPECT_EQ(Shown(R2), "545");
  EXPECT_EQ(Input_Error, 1);
  Enter(R2, "500");
  EXPECT_EQ(s.R2, 500);
  EXPECT_EQ(Input_Error, 0);
}

TEST_F(BranchRRTest, AnInnerCornerTakesTheLegWidthAndCannotBeConverted) {
  Enter_Inlet_And_Split();
  Enter(R1, "0");
  EXPECT_EQ(Shown(R2), "320");
  EXPECT_EQ(MRX_Reason, "内角　の時");
  EXPECT_EQ(MRX_NG, -1);
  // The code 1 takes Leg_RoutMax(1) = 225 + 320.
  Enter(R1, "1");
  EXPECT_EQ(Shown(R2), "545");
  EXPECT_EQ(MRX_NG, 0);
}

// A straight part typed without Enter below the radius: the next Enter elsewhere lowers the radius to
// the shorter straight part, except in a silent run.
TEST_F(BranchRRTest, CrossCheckLowersAnInnerRadiusPastItsStraightPart) {
  Enter_Inlet_And_Split();
  Box(F1).Text = "100";
  Expect_Box("R1入力エラー 100 以下");
  Enter(H2, "300");
  EXPECT_EQ(Shown(R1), "100");
  EXPECT_EQ(s.R1, 100);
  EXPECT_EQ(Next_Size_Index, Box_Index(R1));
  EXPECT_EQ(Input_Error, 1);

  Box(R1).Text = "225";
  Silent_Check = -1;
  First_Pass = "True";
  Size_Index = 0;
  NumSet_Call(Entry_Sizes());
  Silent_Check = 0;
  EXPECT_EQ(Shown(R1), "225");
  EXPECT_EQ(s.R1, 225);
  EXPECT_EQ(MRX_Reason, "");
  EXPECT_EQ(Boxes_Shown(), 1u);
}

// In a rising branch Muki_LR2 names the leg that stays horizontal; the other turns on its height.
// W1 800, H1 400: S1 = S2 = 400, W2 = W3 = 500, H2 = H3 = 400; a side of 500 gives 250, 400 gives 200.
TEST_F(BranchRRTest, ARisingBranchTurnsOneLegOnItsHeight) {
  struct Case {
    const char* side;
    double f1, f3;
  } cases[] = {{"右", 200, 250}, {"左", 250, 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.side);
    Muki_Tate = "立上げ";
    Muki_LR2 = c.side;
    Choose("２又_R-R");
    Enter(W1, "800");
    Enter(H1, "400");
    EXPECT_EQ(Last_Figure()[8], c.f1);
    EXPECT_EQ(Last_Figure()[10], c.f3);
  }
}

// Legs 300 wide on both sides beside straights of 1000 lying: the straights allow an outer radius of
// 1000 + 300 = 1300, but the outer arc clears the square corner of the code 1 only while R2 ≤ 300 + 300 +
// √(2·300·300) = 1024.26; past it the walls cross in the bend. The code 1, which asks for the largest,
// takes 1024 on either leg, and a larger one typed is refused with it.
TEST_F(BranchRRTest, AnOuterArcCuttingIntoTheSquareCornerIsRefused) {
  Choose("２又_R-R");
  for (auto [sym, typed] : {std::pair{W1, "600"}, std::pair{H1, "300"}, std::pair{S1, "300"},
                            std::pair{W2, "300"}, std::pair{F1, "1000"}, std::pair{F2, "1000"},
                            std::pair{W3, "300"}, std::pair{F3, "1000"}, std::pair{F4, "1000"},
                            std::pair{R1, "1"}, std::pair{R3, "1"}})
    Enter(sym, typed);
  EXPECT_EQ(Boxes_Shown(), 0u);
  EXPECT_EQ(Leg_RoutMax[1], 1300);
  EXPECT_EQ(Leg_RoutMax[2], 1300);
  EXPECT_EQ(Shown(R2), "1024");
  EXPECT_EQ(Shown(R4), "1024");
  Expect_Box("外Rが大きすぎます 1024以下で入力して下さい");
  Enter(R2, "1300");
  EXPECT_EQ(Shown(R2), "1024");
  EXPECT_EQ(Next_Size_Index, Box_Index(R2));
  EXPECT_EQ(Input_Error, 1);
  for (const char* kept : {"1024", "800"}) {
    SCOPED_TRACE(kept);
    Enter(R2, kept);
    EXPECT_EQ(Shown(R2), kept);
    EXPECT_EQ(Input_Error, 0);
  }
  EXPECT_EQ(Last_Figure()[13], 800);  // R2
  EXPECT_EQ(Last_Figure()[15], 1024);  // R4
}

TEST_F(BranchRRTest, AFirstPassClearsTheLargestOuterRadiusOfLeg1) {
  Leg_RoutMax[1] = 99;
  Choose("２又_S-S");
  EXPECT_EQ(Leg_RoutMax[1], 0);
}

constexpr std::initializer_list<int> kRSBoxes = {W1, H1, S1, S2, W2, H2, F1, F2, R1, R2, W3, H3, F3, F4};

class BranchRSTest : public testing::BranchCheckTest {
 protected:
  void SetUp() override {
    testing::Plain_Entry_Forms();
    testing::BranchCheckTest::SetUp();
    testing::Family_Shape_Rows(branch_rows::Family);
  }
  // The typical entry up to W2: S1 = S2 = 300, W2 400, W3 400, F3 −50, F4 50, F1 = F2 = 200, R1 200,
  // R2 500.
  void Enter_To_W2() {
    Choose("２又_R-S");
    for (auto [sym, typed] : {std::pair{W1, "600"}, std::pair{H1, "300"}, std::pair{S2, "300"},
                              std::pair{W3, "400"}, std::pair{W2, "400"}})
      Enter(sym, typed);
  }
};

TEST_F(BranchRSTest, ATypicalEntryFillsTheBoxesAsTheirSizesAreEntered) {
  Choose("２又_R-S");
  Expect_Boxes({}, kRSBoxes);
  // F3 = (300 − 400) / 2 = −50 and F4 = −50 + 400 − 300 = 50: a centred offset.
  EXPECT_EQ(Fure_Kind, "芯ﾌﾚ");
  ASSERT_EQ(fits.size(), 1u);
  EXPECT_EQ(fits.back().fit, "Shin");

  const std::map<int, std::string> inlet = {{W1, "600"}, {H1, "300"}, {S1, "300"}, {S2, "300"},
                                            {W2, "400"}, {H2, "300"}, {H3, "300"}};
  struct Step {
    int sym;
    const char* typed;
    std::map<int, std::string> more;
  } steps[] = {
      {H1, "300", {}},
      // W3 waits for S2.
      {S2, "300", {{W3, "400"}}},
      {W3, "400", {{W3, "400"}, {F3, "-50"}, {F4, "50"}}},
      // F1 fills on W2 (a side of 400 gives 200), F2 at once with it; (200 + 400) − (200 + 300) = 100,
      // so R1 = 200 and R2 = 200 + min(300, 400).
      {W2, "400", {{W3, "400"}, {F3, "-50"}, {F4, "50"}, {F1, "200"}, {F2, "200"}, {R1, "200"}, {R2, "500"}}},
  };
  Enter(W1, "600");
  Expect_Boxes({{W1, "600"}}, kRSBoxes);
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(Size_Symbol_Name(step.sym)) + " " + step.typed);
    Enter(step.sym, step.typed);
    std::map<int, std::string> shown = inlet;
    shown.insert(step.more.begin(), step.more.end());
    Expect_Boxes(shown, kRSBoxes);
    EXPECT_EQ(Input_Error, 0);
  }
  EXPECT_EQ(Boxes_Shown(), 0u);
  // The fit: W1, W2, W3, S1, S2, F3, F4, F1, F2, R2, 90, X3, X2, X1, then the sizes it settles. X2 =
  // F1 + W2 = 600, X1 = 600 − R2 = 100, a = 500 − 50 − 50 = 400, X3 = 100 + √(500² − 400²) = 400.
  const std::vector<double>& v = fits.back().values;
  ASSERT_EQ(v.size(), 27u);
  EXPECT_EQ(std::vector<double>(v.begin(), v.begin() + 14),
            (std::vector<double>{600, 400, 400, 300, 300, -50, 50, 200, 200, 500, 90, 400, 600, 100}));
  const std::vector<double>& f = Last_Figure();
  ASSERT_EQ(f.size(), 30u);
  EXPECT_EQ(std::vector<double>(f.begin(), f.begin() + 15),
            (std::vector<double>{300, 300, 600, 300, 400, 300, 400, 300, s.L1, 200, 200, -50, 50, 200, 500}));
  EXPECT_EQ(f[19], 100);  // X1
  EXPECT_EQ(f[29], 0);    // Input_Error
}

// What the fit settles comes back into the held sizes; C5 follows C2 for a horizontal centred leg.
TEST_F(BranchRSTest, TheFitsResultsAreHeld) {
  Mata_SKan_Shin = [](std::span<double> v) {
    for (std::size_t i = 14; i < v.size(); ++i) v[i] = 1000 + static_cast<double>(i);
  };
  Choose("２又_R-S");
  EXPECT_EQ(s.L1, 1014);
  EXPECT_EQ(s.C1, 1015);
  EXPECT_EQ(s.C2, 1016);
  EXPECT_EQ(s.C3, 1017);
  EXPECT_EQ(s.C4, 1018);
  EXPECT_EQ(s.C5, 1016);
  EXPECT_EQ(s.R3, 1019);
  EXPECT_EQ(s.R6, 1022);
  EXPECT_EQ(s.Leg2_Angle[4], 1026);
  EXPECT_EQ(Last_Figure()[24], 1016);
}

TEST_F(BranchRSTest, TheOutletOfTheSLegIsAsWideAsS2OrAtLeast5Wider) {
  struct Case {
    const char* typed;
    const char* shown;
    bool refused;
  } cases[] = {{"300", "300", false}, {"305", "305", false}, {"302", "400", true}, {"250", "400", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Enter_To_W2();
    if (c.refused) Expect_Box("同径にするか305以上を入力して下さい");
    Enter(W3, c.typed);
    EXPECT_EQ(Shown(W3), c.shown);
    EXPECT_EQ(Input_Error, c.refused ? 1 : 0);
  }
}

// Less than 20 wider: the near side runs straight. W3 310: (300 − 310) / 2 = −5 is under 10, so F3 = 0
// and F4 = 10.
TEST_F(BranchRSTest, ASlightlyWiderOutletRunsTheNearSideStraight) {
  Enter_To_W2();
  Enter(W3, "310");
  EXPECT_EQ(Shown(F3), "0");
  EXPECT_EQ(Shown(F4), "10");
  EXPECT_EQ(Fure_Kind, "芯ﾌﾚ");
}

// Also an F4 that leaves F3 = F4 + S2 − W3 at 1 to 4: the near side would bend by an S of almost no angle.
// It goes straight (F3 0) and F4 back to W3 − S2 = 100.
TEST_F(BranchRSTest, OffsetsUnder5AreRefused) {
  struct Case {
    int sym;
    const char* typed;
    bool refused;
    const char *f3, *f4;
  } cases[] = {{F3, "3", true, "0", "100"},  {F3, "-3", true, "0", "100"}, {F3, "0", false, "0", "100"},
               {F4, "97", true, "0", "100"}, {F4, "103", true, "0", "100"}, {F4, "105", false, "5", "105"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(Size_Symbol_Name(c.sym)) + " " + c.typed);
    Enter_To_W2();
    if (c.refused) Expect_Box("5以上を入力して下さい！");
    Enter(c.sym, c.typed);
    EXPECT_EQ(Shown(F3), c.f3);
    EXPECT_EQ(Shown(F4), c.f4);  // F3 + 400 − 300
    EXPECT_EQ(Input_Error, c.refused ? 1 : 0);
  }
}

// A rising branch cannot take an inner offset: F4 −20 becomes 0 and F3 = S2 − W3 = −100, and the focus
// goes to F3. The centred leg then goes to the fit of a rising branch with C5 among its values.
TEST_F(BranchRSTest, ARisingBranchRefusesANegativeFarOffset) {
  Muki_Tate = "立上げ";
  Enter_To_W2();
  Expect_Box("立上・立下の時は、内ﾌﾚできません！");
  Enter(F4, "-20");
  EXPECT_EQ(Shown(F4), "0");
  EXPECT_EQ(Shown(F3), "-100");
  EXPECT_EQ(Next_Size_Index, Box_Index(F3));
  EXPECT_EQ(Input_Error, 1);
  EXPECT_EQ(fits.back().fit, "Shin_Tate");
  EXPECT_EQ(fits.back().values.size(), 28u);
}

TEST_F(BranchRSTest, TheOuterRadiusIsBoundedAndNeverZero) {
  Enter_To_W2();
  Expect_Box("0は入力できません");
  Enter(R2, "0");
  EXPECT_EQ(Shown(R2), "500");  // Leg_RoutMax(1) = 200 + 300
  EXPECT_EQ(Input_Error, 1);

  // F1 = F2 = 112.5: Leg_RoutMax(1) = 112.5 + 300 = 412.5; a larger R2 comes back as 412.
  Enter(F1, "112.5");
  Enter(F2, "112.5");
  Expect_Box("外Rが大きすぎます 412.5以下で入力して下さい");
  Enter(R2, "450");
  EXPECT_EQ(Shown(R2), "412");
  EXPECT_EQ(s.R2, 412);
  EXPECT_EQ(Input_Error, 1);
}

// Leg 1 on widths of 300 beside straights of 1000 and R1 100: the straights allow an outer radius of
// 1000 + 300 = 1300, but the outer arc clears the inner one only while R2 − 100 ≤ 300 + 300 + √(2·300·300)
// = 624.26, so up to 1124; past it the walls cross in the bend. Lying, the leg turns on S1 300 and W2 300;
// rising, on H1 and H2 300 (W2 400 there, which lying would allow up to 1289). The square corner of the
// code 1 takes 0 + 1024.26, so 1024, and so does an R2 of 0 beside it.
TEST_F(BranchRSTest, AnOuterArcCuttingIntoTheInnerOneIsRefused) {
  struct Case {
    const char* rise;
    const char* w2;
  } cases[] = {{"横", "300"}, {"立上げ", "400"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rise);
    Muki_Tate = c.rise;
    Enter_To_W2();
    for (auto [sym, typed] : {std::pair{W2, c.w2}, std::pair{F1, "1000"}, std::pair{F2, "1000"},
                              std::pair{R1, "100"}})
      Enter(sym, typed);
    const std::size_t boxes = Boxes_Shown();
    EXPECT_EQ(Input_Error, 0);
    EXPECT_EQ(Leg_RoutMax[1], 1300);
    Expect_Box("外Rが大きすぎます 1124以下で入力して下さい");
    Enter(R2, "1300");
    EXPECT_EQ(Shown(R2), "1124");
    EXPECT_EQ(s.R2, 1124);
    EXPECT_EQ(Next_Size_Index, Box_Index(R2));
    EXPECT_EQ(Input_Error, 1);
    for (const char* kept : {"1124", "700"}) {
      SCOPED_TRACE(kept);
      Enter(R2, kept);
      EXPECT_EQ(Shown(R2), kept);
      EXPECT_EQ(Input_Error, 0);
    }
    Enter(R1, "1");
    EXPECT_EQ(Shown(R2), "1024");
    Expect_Box("0は入力できません");
    Enter(R2, "0");
    EXPECT_EQ(Shown(R2), "1024");
    EXPECT_EQ(Last_Figure()[14], 1024);  // R2
    EXPECT_EQ(Boxes_Shown(), boxes + 2);
  }
}

// An offset past the outer arc: R2 100 and F3 −200 give a = 100 − 200 − 50 = −150 and 100² − 150² < 0;
// the clearance is the arc start X1 = F1 + W2 − R2 = 200 + 400 − 100 = 500. F4 = −100: inner offset.
// The clearances are worked out right after R2, from the offset the last run left: the run after the
// F3 entry sees −200.
TEST_F(BranchRSTest, AnOffsetPastTheOuterArcClearsAtTheArcStart) {
  Enter_To_W2();
  Enter(R2, "100");
  Enter(F3, "-200");
  Enter(H3, "300");
  ASSERT_EQ(fits.back().fit, "Uchi");
  const std::vector<double>& v = fits.back().values;
  EXPECT_EQ(v[11], 500);
  EXPECT_EQ(v[13], 500);
  EXPECT_EQ(Fure_Kind, "内ﾌﾚ");
}

// F3 0 with F4 −10 (W3 typed 290 without Enter beside S2 300) fits no kind: W3 is refused as when typed
// so narrow and S2 + 100 = 400 put back in its box; the far side follows, 0 + 400 − 300 = 100, and the
// leg is fitted centred, not left with the kind and sizes of the last item.
TEST_F(BranchRSTest, OffsetsThatFitNoKindAreRefusedOnTheOutlet) {
  Enter_To_W2();
  const std::size_t fitted = fits.size();
  Fure_Kind = "外ﾌﾚ";
  Box(W3).Text = "290";
  Expect_Box("同径にするか305以上を入力して下さい");
  Enter(F4, "-10");
  EXPECT_EQ(s.W3, 400);
  EXPECT_EQ(Box(W3).Text.get(), "400");
  EXPECT_EQ(s.F3, 0);
  EXPECT_EQ(s.F4, 100);
  EXPECT_EQ(Box(F4).Text.get(), "100");
  ASSERT_EQ(fits.size(), fitted + 1);
  EXPECT_EQ(fits.back().fit, "Shin");
  EXPECT_EQ(Fure_Kind, "芯ﾌﾚ");
  EXPECT_EQ(Next_Size_Index, Box_Index(W3));
  EXPECT_EQ(Input_Error, 1);
}

}  // namespace
}  // namespace branch_elbow_checks_test
}  // namespace mrx6
