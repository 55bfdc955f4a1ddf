// The two-way branches ２又_C-C (two straight legs) and ２又_KR-KR (two bends), driven box by box.
#include <gtest/gtest.h>

#include "mrx6/checks/branch/check_fixture.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/branch/rows.h"

namespace mrx6 {
namespace branch_straight_bend_checks_test {
namespace {

using namespace Sym;

constexpr std::initializer_list<int> kCCBoxes = {W1, H1, S1, S2, W2, H2, W3, H3, F1, F2, L1, C1, C2, L2, C3, C4};

class BranchCCTest : public testing::BranchCheckTest {
 protected:
  void SetUp() override {
    testing::Plain_Entry_Forms();
    testing::BranchCheckTest::SetUp();
    testing::Family_Shape_Rows(branch_rows::Family);
  }
  // W1 600, H1 300, W2 350, W3 350: F1 −150, F2 150, L1 600, L2 450.
  void Enter_Legs() {
    Choose("２又_C-C");
    for (auto [sym, typed] : {std::pair{W1, "600"}, std::pair{H1, "300"}, std::pair{W2, "350"}, std::pair{W3, "350"}})
      Enter(sym, typed);
  }
  // A silent re-evaluation of the item as it stands in the boxes.
  void Silent_Pass() {
    Silent_Check = -1;
    First_Pass = "True";
    Size_Index = 0;
    NumSet_Call(Entry_Sizes());
    Silent_Check = 0;
  }
};

// Fresh: W2 = Round_UpTo(300, 50) + 50 = 350, W3 the first pass's 300; F1 = 300 − 100 − 350 = −150;
// F3 = −150 + 350 − 300 = −100, so F4 = 100 and F2 = 100 + 300 − 300 = 100; the gap is
// 600 + 100 + 150 − 350 − 300 = 200.
TEST_F(BranchCCTest, AFreshBranchIsDrawnFromItsDefaults) {
  Choose("２又_C-C");
  Expect_Boxes({}, kCCBoxes);
  EXPECT_EQ(Last_Figure(), (std::vector<double>{300, 300, 600, 300, 350, 300, 300, 300, 600, 450, -150, 100, -100,
                                                 100, 0, 0, 0, 0}));
  EXPECT_EQ(MRX_Reason, "二又_直_直 の時");
  EXPECT_EQ(MRX_NG, -1);
  EXPECT_EQ(Input_Error, 0);
}

TEST_F(BranchCCTest, ATypicalEntryFillsTheBoxesAsTheirSizesAreEntered) {
  Choose("２又_C-C");
  const std::map<int, std::string> inlet = {{W1, "600"}, {H1, "300"}, {S1, "300"}, {S2, "300"},
                                            {W2, "350"}, {H2, "300"}, {W3, "350"}, {H3, "300"}};
  struct Step {
    int sym;
    const char* typed;
    std::map<int, std::string> more;
  } steps[] = {
      {H1, "300", {}},
      {W2, "350", {{F1, "-150"}, {L1, "600"}, {C1, "0"}, {C2, "0"}}},
      // F2 = 100 + 350 − 300.
      {W3, "350", {{F1, "-150"}, {L1, "600"}, {C1, "0"}, {C2, "0"}, {F2, "150"}, {L2, "450"}, {C3, "0"}, {C4, "0"}}},
  };
  Enter(W1, "600");
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(Size_Symbol_Name(step.sym)) + " " + step.typed);
    Enter(step.sym, step.typed);
    std::map<int, std::string> shown = inlet;
    shown.insert(step.more.begin(), step.more.end());
    Expect_Boxes(shown, kCCBoxes);
    EXPECT_EQ(Input_Error, 0);
  }
  EXPECT_EQ(Boxes_Shown(), 0u);
}

// W1 800: S1 = S2 = 400, W2 = W3 = 450, F1 = 400 − 100 − 450 = −150, F4 100, F2 = 100 + 450 − 400.
TEST_F(BranchCCTest, AWiderInletMovesBothLegs) {
  Choose("２又_C-C");
  Enter(W1, "800");
  Enter(H1, "300");
  EXPECT_EQ(Shown(W2), "450");
  EXPECT_EQ(Shown(W3), "450");
  EXPECT_EQ(Shown(F1), "");
  EXPECT_EQ(s.F1, -150);
  EXPECT_EQ(s.F4, 100);
  EXPECT_EQ(s.F2, 150);
}

TEST_F(BranchCCTest, StraightPartsLeave100OfTheirLeg) {
  Enter_Legs();
  Expect_Plain("C1値が大きすぎます。");
  Enter(C1, "550");
  EXPECT_EQ(Shown(C1), "500");
  EXPECT_EQ(Next_Size_Index, Box_Index(C1));
  EXPECT_EQ(Input_Error, 1);
  Expect_Plain("C2値が大きすぎます。");
  Enter(C2, "10");
  EXPECT_EQ(Shown(C2), "0");
  Expect_Plain("C4値が大きすぎます。");
  Enter(C4, "351");  // L2 450 − C3 0 − 100
  EXPECT_EQ(Shown(C4), "350");
  // Typed after C4, C3 leaves C4 and 100 of the leg too (450 − 350 − 100 = 0): a C3 of 200 beside C4
  // 350 would pass L2 450, and the straight leg's plates would not close. C1 likewise beside C2.
  Expect_Plain("C3値が大きすぎます。");
  Enter(C3, "200");
  EXPECT_EQ(Shown(C3), "0");
  Enter(C1, "100");
  Enter(C2, "300");  // at most 600 − 100 − 100
  Expect_Plain("C1値が大きすぎます。");
  Enter(C1, "250");  // L1 600 − C2 300 − 100
  EXPECT_EQ(Shown(C1), "200");
  EXPECT_LE(Box_Value(C1) + Box_Value(C2), Box_Value(L1));
  EXPECT_LE(Box_Value(C3) + Box_Value(C4), Box_Value(L2));
}

// A leg length typed after its straight parts leaves them and 100 between them: shorter, the parts would
// pass the leg (C1 223 and C2 202 beside L1 201) and its plates would not close.
TEST_F(BranchCCTest, ALegLengthTypedAfterItsStraightPartsHoldsThem) {
  struct Leg {
    int length, part1, part2;
    const char *typed1, *typed2, *short_length, *message, *least;
  } legs[] = {
      {L1, C1, C2, "200", "250", "400", "L1は550以上を入力して下さい", "550"},  // 200 + 250 + 100
      {L2, C3, C4, "150", "100", "300", "L2は350以上を入力して下さい", "350"},  // 150 + 100 + 100
  };
  for (const Leg& leg : legs) {
    SCOPED_TRACE(Size_Symbol_Name(leg.length));
    Enter_Legs();
    Enter(leg.part1, leg.typed1);
    Enter(leg.part2, leg.typed2);
    ASSERT_EQ(Input_Error, 0);
    Expect_Plain(leg.message);
    Enter(leg.length, leg.short_length);
    EXPECT_EQ(Shown(leg.length), leg.least);
    EXPECT_EQ(Next_Size_Index, Box_Index(leg.length));
    EXPECT_EQ(Input_Error, 1);
    // The least it stated is taken at the next Enter.
    Enter(leg.length, leg.least);
    EXPECT_EQ(Input_Error, 0);
    EXPECT_LE(Box_Value(leg.part1) + Box_Value(leg.part2) + 100, Box_Value(leg.length));
  }
}

// A leg that is not shifted (F1 0 and W2 = S1) has no straight parts.
TEST_F(BranchCCTest, AnUnshiftedLegHasNoStraightParts) {
  Enter_Legs();
  Enter(W2, "300");
  Enter(F1, "0");
  for (int sym : {C1, C2}) {
    SCOPED_TRACE(std::string(Size_Symbol_Name(sym)));
    Enter(sym, "120");
    EXPECT_EQ(Shown(sym), "0");
    EXPECT_EQ(Input_Error, 0);
  }
}

// The least gap is the end-3 flange margin plus 20, a negative margin counting only when both legs are
// equally long. Here the gap is 600 + F2 + 150 − 350 − 350 = F2 + 50.
TEST_F(BranchCCTest, TypedF2MustKeepTheJointClearance) {
  struct Case {
    double margin;
    const char* l2;
    const char* f2;
    bool refused;
  } cases[] = {
      {30, "450", "-10", true},   // gap 40 against 30 + 20
      {30, "450", "0", false},    // gap 50
      {-10, "600", "-35", false},  // equal lengths: clearance −10 + 20 = 10, gap 15
      {-10, "450", "-35", true},   // lengths differ: clearance 0 + 20
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.l2) + " " + c.f2);
    Enter_Legs();
    FG_Siro[3].FG_W = c.margin;
    Enter(L2, c.l2);
    if (c.refused) Expect_Plain("接合部があたる可能性があります！ F2かF1を修正して下さい。");
    Enter(F2, c.f2);
    EXPECT_EQ(Shown(F2), c.refused ? "150" : c.f2);
    EXPECT_EQ(Input_Error, c.refused ? 1 : 0);
    if (c.refused) {
      EXPECT_EQ(Next_Size_Index, Box_Index(F2));
    }
  }
}

TEST_F(BranchCCTest, LengthsOfZeroOrBelowAreIgnored) {
  Enter_Legs();
  for (const char* typed : {"0", "-5"}) {
    SCOPED_TRACE(typed);
    Enter(L1, typed);
    EXPECT_EQ(s.L1, 600);
    EXPECT_EQ(Shown(L1), typed);
    EXPECT_EQ(Input_Error, 0);
  }
  EXPECT_EQ(Boxes_Shown(), 0u);
}

// W3 600 leaves 600 + 150 + 150 − 350 − 600 = −50 between the legs: leg 2 moves out to the clearance 20,
// F2 = −150 + 350 + 20 + 600 − 600 = 220 and F4 = 220 + 300 − 600 = −80. A silent run moves nothing.
TEST_F(BranchCCTest, TheClosingCheckMovesLeg2OutToTheClearance) {
  Enter_Legs();
  Expect_Plain("接合部があたる可能性があります！ F2かF1を修正して下さい。");
  Enter(W3, "600");
  EXPECT_EQ(Shown(F2), "220");
  EXPECT_EQ(s.F4, -80);
  EXPECT_EQ(Next_Size_Index, Box_Index(F2));
  EXPECT_EQ(Input_Error, 1);

  Box(F2).Text = "-100";
  Silent_Pass();
  EXPECT_EQ(Shown(F2), "-100");
  EXPECT_EQ(s.F2, -100);
  EXPECT_EQ(MRX_Reason, "");
  EXPECT_EQ(Boxes_Shown(), 1u);
}

constexpr std::initializer_list<int> kKRBoxes = {W1, H1, S1, S2, W2, H2, Sita1, C1, C2,
                                                 R1, R2, W3, H3, Sita2, C3, C4, R3, R4};

class BranchKRKRTest : public testing::BranchCheckTest {
 protected:
  void SetUp() override {
    testing::Plain_Entry_Forms();
    testing::BranchCheckTest::SetUp();
    testing::Family_Shape_Rows(branch_rows::Family);
  }
  void Enter_Sizes(std::initializer_list<std::pair<int, const char*>> typed) {
    for (auto [sym, text] : typed) Enter(sym, text);
  }
  // W1 600, H1 300, W2 300, C1 125, C2 125: leg 1 as fresh, its boxes filled.
  void Enter_Leg1() {
    Choose("２又_KR-KR");
    Enter_Sizes({{W1, "600"}, {H1, "300"}, {W2, "300"}, {C1, "125"}, {C2, "125"}});
  }
};

// Fresh: S = W = 300, θ 45, C 125: Leg_RinMax = T(125 / tan 22.5°) = 301.776; the outer straight parts
// (601.776 / cos 45° − 601.776)·tan 45° = 249.263; Leg_RoutMax = T(249.263 / tan 22.5°) = 601.774;
// R = Int(301.776 − 50) = 251, outer 251 + 300 = 551.
TEST_F(BranchKRKRTest, AFreshBranchIsDrawnFromItsDefaults) {
  Choose("２又_KR-KR");
  Expect_Boxes({}, kKRBoxes);
  const std::vector<double>& f = Last_Figure();
  ASSERT_EQ(f.size(), 27u);
  EXPECT_EQ(std::vector<double>(f.begin(), f.begin() + 18),
            (std::vector<double>{300, 300, 600, 300, 300, 300, 300, 300, 45, 45, 251, 551, 251, 551, 125, 125,
                                 125, 125}));
  for (int k : {18, 19, 20, 21}) EXPECT_NEAR(f[static_cast<std::size_t>(k)], 249.263, 1e-9) << k;
  EXPECT_NEAR(f[22], 301.776, 1e-9);
  EXPECT_NEAR(f[23], 601.774, 1e-9);
  EXPECT_NEAR(f[24], 301.776, 1e-9);
  EXPECT_NEAR(f[25], 601.774, 1e-9);
  EXPECT_EQ(f[26], 0);
}

// A typical entry: the inlet fills the split and both outlets; W2 fills θ1 and C1; C1 fills C2, and with
// C2's box filled the radii follow in the same run (Int(301.776 − 50) = 251, 251 + 300 = 551); leg 2 alike.
TEST_F(BranchKRKRTest, ATypicalEntryFillsTheBoxesAsTheirSizesAreEntered) {
  Choose("２又_KR-KR");
  const std::map<int, std::string> inlet = {{W1, "600"}, {H1, "300"}, {S1, "300"}, {S2, "300"}, {W2, "300"},
                                            {H2, "300"}, {W3, "300"}, {H3, "300"}};
  const std::map<int, std::string> leg1 = {{Sita1, "45"}, {C1, "125"}, {C2, "125"}, {R1, "251"}, {R2, "551"}};
  struct Step {
    int sym;
    const char* typed;
    std::vector<std::map<int, std::string>> more;
  } steps[] = {
      {H1, "300", {}},
      {W2, "300", {{{Sita1, "45"}, {C1, "125"}}}},
      {C1, "125", {leg1}},
      {C2, "125", {leg1}},
      {W3, "300", {leg1, {{Sita2, "45"}, {C3, "125"}}}},
      {C3, "125", {leg1, {{Sita2, "45"}, {C3, "125"}, {C4, "125"}, {R3, "251"}, {R4, "551"}}}},
  };
  Enter(W1, "600");
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(Size_Symbol_Name(step.sym)) + " " + step.typed);
    Enter(step.sym, step.typed);
    std::map<int, std::string> shown = inlet;
    for (const auto& part : step.more) shown.insert(part.begin(), part.end());
    Expect_Boxes(shown, kKRBoxes);
    EXPECT_EQ(Input_Error, 0);
  }
  EXPECT_EQ(Boxes_Shown(), 0u);
}

// The limits of one leg. Two further rows beyond the four worked ones: S 350, W 400, θ 30, Ca 200, Cb 130:
// T(130 / tan 15°) = 485.166; x1 = (885.166 − 835.166·cos 30°) / sin 30° = 323.782, Co1 = 70 + x1;
// Co2 = (835.166 − 885.166·cos 30°) / sin 30° = 137.179; T(137.179 / tan 15°) = 511.958.
struct Limit_Row {
  double S, W, sita, Ca, Cb;
  double RinMax, Co1, Co2, RoutMax;
};
constexpr Limit_Row kLimitRows[] = {
    {300, 300, 45, 125, 125, 301.776, 249.263, 249.263, 601.774},
    {300, 350, 45, 174, 124, 299.362, 368.974, 198.263, 478.649},
    {400, 450, 60, 175, 150, 259.807, 463.674, 352.072, 609.806},
    {500, 450, 90, 250, 200, 200, 700, 700, 650},
    {350, 400, 30, 200, 130, 485.166, 393.782, 137.179, 511.958},
};

TEST_F(BranchKRKRTest, TheLimitsOfABendLeg) {
  for (const Limit_Row& r : kLimitRows) {
    SCOPED_TRACE(r.RinMax);
    const KR_Leg_Limits l = KR_Leg_Bend(r.S, r.W, r.sita, r.Ca, r.Cb);
    ASSERT_TRUE(l.valid);
    EXPECT_NEAR(l.RinMax, r.RinMax, 1e-9);
    EXPECT_NEAR(l.Co1, r.Co1, 1e-9);
    EXPECT_NEAR(l.Co2, r.Co2, 1e-9);
    EXPECT_NEAR(l.RoutMax, r.RoutMax, 1e-9);
  }
  EXPECT_FALSE(KR_Leg_Bend(300, 300, 91, 125, 125).valid);
}

// The same legs entered box by box (W1 = 2·S, so S1 = S): the radii come as Int(Leg_RinMax − 50) and
// Ri + S, or Leg_RoutMax when that is smaller.
TEST_F(BranchKRKRTest, TheRadiiOfABendLegEnteredBoxByBox) {
  struct Case {
    const char* w1;
    const char* w2;
    const char* sita;
    const char* ca;
    const char* cb;
    const char* ri;
    const char* ro;
  } cases[] = {
      {"600", "300", "45", "125", "125", "251", "551"},
      {"600", "350", "45", "174", "124", "249", "478.649"},
      {"800", "450", "60", "175", "150", "209", "609"},
      {"1000", "450", "90", "250", "200", "150", "650"},
      {"700", "400", "30", "200", "130", "435", "511.958"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.w1);
    Choose("２又_KR-KR");
    Enter_Sizes({{W1, c.w1}, {H1, "300"}, {W2, c.w2}, {Sita1, c.sita}, {C1, c.ca}, {C2, c.cb}});
    EXPECT_EQ(Shown(R1), c.ri);
    EXPECT_EQ(Shown(R2), c.ro);
    EXPECT_NEAR(Leg_RinMax[1], kLimitRows[i].RinMax, 1e-9);
    EXPECT_NEAR(s.C5, kLimitRows[i].Co1, 1e-9);
    EXPECT_NEAR(s.C6, kLimitRows[i].Co2, 1e-9);
    EXPECT_NEAR(Leg_RoutMax[1], kLimitRows[i].RoutMax, 1e-9);
    EXPECT_EQ(Input_Error, 0);
  }
  EXPECT_EQ(Boxes_Shown(), 0u);
}

// The least inner straights, 20 at 45°: Leg_RinMax = T(20 / tan 22.5°) = 48.284 leaves no 50 to stand below
// it, so the inner radius is its whole part, 48 (Int(48.284 - 50) would be -2, a radius no bend has); the
// outer straights (348.284 / cos 45° - 348.284) = 144.263 give Leg_RoutMax 348.281, above 48 + 300, so
// the outer radius is 348.
TEST_F(BranchKRKRTest, TheLeastStraightsProposeTheLargestInnerRadius) {
  Choose("２又_KR-KR");
  Enter_Sizes({{W1, "600"}, {H1, "300"}, {W2, "300"}, {Sita1, "45"}, {C1, "20"}, {C2, "20"}});
  EXPECT_NEAR(Leg_RinMax[1], 48.284, 1e-9);
  EXPECT_NEAR(Leg_RoutMax[1], 348.281, 1e-9);
  EXPECT_EQ(Shown(R1), "48");
  EXPECT_EQ(Shown(R2), "348");
  EXPECT_EQ(Input_Error, 0);
}

// W1 1000: S1 500, W2 500; at 45° a split of 500 takes the straight part 150; at 90° half the split.
TEST_F(BranchKRKRTest, StraightDefaultsFollowTheSplitAndTheAngle) {
  Choose("２又_KR-KR");
  Enter_Sizes({{W1, "1000"}, {H1, "300"}});
  EXPECT_EQ(Shown(W2), "500");
  EXPECT_EQ(Shown(W3), "500");
  Enter(W2, "500");
  EXPECT_EQ(Shown(Sita1), "45");
  EXPECT_EQ(Shown(C1), "150");
  Enter(Sita1, "90");
  Enter(W2, "500");
  EXPECT_EQ(Shown(C1), "250");

  struct Case {
    double S, sita, expected;
  } cases[] = {{400, 45, 125}, {401, 45, 150}, {700, 60, 175}, {900, 45, 225}, {901, 45, 275},
               {300, 90, 150}, {301, 90, 150.5}, {500, 100, 77}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.S);
    EXPECT_EQ(KR_Straight_Default(c.S, c.sita, 77), c.expected);
  }
}

TEST_F(BranchKRKRTest, AnglesAreKeptAboveZeroAndAtMost90) {
  struct Case {
    const char* typed;
    const char* message;
    const char* shown;
  } cases[] = {{"120", "角度入力エラー 90° 以下にして下さい", "90"},
               {"0", "角度入力エラー 0値です再度角度入力して下さい", "45"},
               {"-30", "角度入力エラー 0値です再度角度入力して下さい", "45"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Enter_Leg1();
    Expect_Box(c.message);
    Enter(Sita2, c.typed);
    EXPECT_EQ(Shown(Sita2), c.shown);
    EXPECT_EQ(Next_Size_Index, Box_Index(Sita2));
    EXPECT_EQ(Input_Error, 1);
  }
}

TEST_F(BranchKRKRTest, InnerStraightPartsAreAtLeast20) {
  Enter_Leg1();
  Expect_Box("C2は20以上を入力して下さい");
  Enter(C2, "15");
  EXPECT_EQ(Shown(C2), "125");
  EXPECT_EQ(s.C2, 125);
  EXPECT_EQ(Input_Error, 1);
}

// An inner corner leaves no room for a drop in height: a typed H2 goes back to H1. With the inner-radius
// box still empty the drop is taken, and the inner corner is then refused instead (at 45°, not at 90°).
TEST_F(BranchKRKRTest, AnInnerCornerAndADropExcludeEachOther) {
  Enter_Leg1();
  Enter(R1, "0");
  EXPECT_EQ(Input_Error, 0);
  Expect_Plain("内角の時、落ち付できません。");
  Enter(H2, "250");
  EXPECT_EQ(Shown(H2), "300");
  EXPECT_EQ(Input_Error, 1);

  Choose("２又_KR-KR");
  Enter_Sizes({{W1, "600"}, {H1, "300"}, {H2, "250"}, {W2, "300"}, {C1, "125"}, {C2, "125"}});
  EXPECT_EQ(Shown(H2), "250");
  Expect_Box("落ちがある時は内角できません！ 内RにするかH1・H2を修正して下さい。");
  Enter(R1, "0");
  EXPECT_EQ(Shown(R1), "301");
  EXPECT_EQ(Input_Error, 1);

  Enter(Sita1, "90");
  Enter(R1, "0");
  EXPECT_EQ(Shown(R1), "0");
  EXPECT_EQ(Input_Error, 0);
}

TEST_F(BranchKRKRTest, RadiiAboveTheirLimitsAndAZeroOuterRadius) {
  Enter_Leg1();
  Expect_Box("内Rが大きすぎます 301.776以下で入力して下さい");
  Enter(R1, "400");
  EXPECT_EQ(Shown(R1), "301");
  EXPECT_EQ(Shown(R2), "601");  // 301 + 300
  EXPECT_EQ(Input_Error, 1);

  Expect_Box("外Rが大きすぎます 601.774以下で入力して下さい");
  Enter(R2, "700");
  EXPECT_EQ(Shown(R2), "601");

  Expect_Box("0は入力できません");
  Enter(R2, "0");
  EXPECT_EQ(Shown(R2), "601.774");
  EXPECT_EQ(Next_Size_Index, Box_Index(R2));
}

// A right-angle leg split 31 wide beside W2 69, C1 384, C2 465: the straights allow an outer radius of
// 31 + 384 = 415, but beside R1 173 the outer arc clears the inner one only while R2 − 173 ≤ 31 + 69 +
// √(2·31·69) = 165.407, so up to 338; past it the walls cross in the bend. The square corner of code 1 asks
// for the largest radius and takes 0 + 165.
TEST_F(BranchKRKRTest, AnOuterArcCuttingIntoTheInnerOneIsRefused) {
  Choose("２又_KR-KR");
  Enter_Sizes({{W1, "62"}, {H1, "585"}, {W2, "69"}, {Sita1, "90"}, {C1, "384"}, {C2, "465"}, {R1, "173"}});
  EXPECT_EQ(Leg_RoutMax[1], 415);
  EXPECT_EQ(Shown(R2), "204");  // 173 + 31
  Expect_Box("外Rが大きすぎます 338以下で入力して下さい");
  Enter(R2, "409");
  EXPECT_EQ(Shown(R2), "338");
  EXPECT_EQ(Next_Size_Index, Box_Index(R2));
  EXPECT_EQ(Input_Error, 1);
  for (const char* kept : {"338", "204"}) {
    SCOPED_TRACE(kept);
    Enter(R2, kept);
    EXPECT_EQ(Shown(R2), kept);
    EXPECT_EQ(Input_Error, 0);
  }
  Enter(R1, "1");
  EXPECT_EQ(Shown(R2), "165");
  EXPECT_EQ(Boxes_Shown(), 1u);
}

// The code 1 survives a trigger and takes the largest outer radius.
TEST_F(BranchKRKRTest, TheInnerRadiusCode1TakesTheLargestOuterRadius) {
  Enter_Leg1();
  Enter(R1, "1");
  EXPECT_EQ(Shown(R2), "601.774");
  Enter(C1, "125");
  EXPECT_EQ(Shown(R1), "1");
  EXPECT_EQ(Shown(R2), "601.774");
}

// S 300, W 400, Ca 174, Cb 124 leave the outer straight part Co2 = (599.362 − 699.362·cos 45°) / sin 45°
// ≈ 148.3; an end-2 flange margin of 250 needs 260: W2 becomes S1 + 50. A silent run shows and changes
// nothing.
TEST_F(BranchKRKRTest, AnOuterStraightPartShortOfItsFlangeNarrowsTheOutlet) {
  Choose("２又_KR-KR");
  Enter_Sizes({{W1, "600"}, {H1, "300"}, {W2, "400"}, {C1, "174"}});
  FG_Siro[2].FG_W = 250;
  Expect_Box("外Rが取れません W2・C1・C2のいずれかを変更して下さい");
  Enter(C2, "124");
  // The leg worked out again with the outlet set back to S1 + 50: W2 350 gives the outer straight
  // 198.263 (148.3 with the refused 400), still short of 250 + 10, so the next run asks again.
  EXPECT_NEAR(s.C6, 198.263, 1e-9);
  EXPECT_EQ(Shown(W2), "350");
  EXPECT_EQ(s.W2, 350);
  EXPECT_EQ(Next_Size_Index, Box_Index(W2));
  EXPECT_EQ(Input_Error, 1);

  const std::size_t shown = Boxes_Shown();
  Silent_Check = -1;
  First_Pass = "True";
  Size_Index = 0;
  NumSet_Call(Entry_Sizes());
  Silent_Check = 0;
  EXPECT_EQ(Boxes_Shown(), shown);
  EXPECT_EQ(Shown(W2), "350");
  EXPECT_EQ(Input_Error, 0);
}

// W2 350 beside S1 300: at 45° Leg_RinMax 301.776 and the outer straights 319.974 and 199.263 give Leg_RoutMax
// T(199.263 / tan 22.5°) = 481.063, below 251 + 300, so R2 is 481.063. θ1 1 leaves the outlet side
// ((14323.581 + 300) / cos 1° − 14673.581)·tan 89° = −2736.881: no outer straight at all, refused, and the
// outlet widened to S1 + 50 is the 350 it was. The angle goes back to its 45, where the leg had the room:
// the radii stay, and no radius is taken from a leg without room (its Leg_RoutMax −313615.5 is none).
TEST_F(BranchKRKRTest, AnOuterRadiusIsNotTakenFromALegWithoutRoomForIt) {
  Choose("２又_KR-KR");
  Enter_Sizes({{W1, "600"}, {H1, "300"}, {W2, "350"}, {C1, "125"}, {C2, "125"}});
  EXPECT_EQ(Shown(R1), "251");
  EXPECT_EQ(Shown(R2), "481.063");
  Expect_Box("外Rが取れません W2・C1・C2のいずれかを変更して下さい");
  Enter(Sita1, "1");
  EXPECT_EQ(Shown(Sita1), "45");
  EXPECT_EQ(Shown(W2), "350");
  EXPECT_NEAR(Leg_RoutMax[1], 481.063, 1e-9);
  EXPECT_EQ(Shown(R1), "251");
  EXPECT_EQ(Shown(R2), "481.063");
  EXPECT_EQ(Next_Size_Index, Box_Index(W2));
  EXPECT_EQ(Input_Error, 1);

  Enter(Sita1, "45");
  EXPECT_EQ(Shown(R1), "251");
  EXPECT_EQ(Shown(R2), "481.063");
  EXPECT_EQ(Input_Error, 0);
}

}  // namespace
}  // namespace branch_straight_bend_checks_test
}  // namespace mrx6
