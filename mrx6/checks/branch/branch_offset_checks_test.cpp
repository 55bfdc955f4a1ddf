// The two-way branches whose leg 1 is an S-shaped offset piece, ２又_S-S and ２又_S-C, driven box by box.
#include <gtest/gtest.h>

#include <cmath>

#include "mrx6/checks/branch/check_fixture.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/branch/rows.h"

namespace mrx6 {
namespace branch_offset_checks_test {
namespace {

using namespace Sym;

constexpr std::initializer_list<int> kSSBoxes = {W1, H1, S1, S2, W2, H2, W3, H3, F1, L1, C1,
                                                 C2, R1, R3, F3, F4, L2, C3, C4, R7, R8};

class BranchSSTest : public testing::BranchCheckTest {
 protected:
  void SetUp() override {
    testing::Plain_Entry_Forms();
    testing::BranchCheckTest::SetUp();
    testing::Family_Shape_Rows(branch_rows::Family);
  }
  // W1 600, H1 300, S2 300, W2 300, F1 200 and L1 750 as a user enters them.
  void Enter_Leg1() {
    Choose("２又_S-S");
    for (auto [sym, typed] : {std::pair{W1, "600"}, std::pair{H1, "300"}, std::pair{S2, "300"},
                              std::pair{W2, "300"}, std::pair{F1, "200"}, std::pair{L1, "750"}})
      Enter(sym, typed);
    // Leg 2 as long as leg 1 (the recording fits settle nothing): the least duct gap g is 100.
    s.L2 = s.L1;
  }
};

// Fresh: W2 = Round_UpTo(300, 50) = 300, W3 = 300 + 100 = 400, h = 50, g = 100 (no lengths held yet);
// F1 = 300 + 100 + 50 − 300 + 50 = 200, F2 = 200; L1 750 (W1 600); Ls = Lm = 750;
// R1 = R3 = (200² + 750² − 2·300·200) / 800 = 603.125, R4 = R2 = 300 + 603.125. g + h = 150 ≤ F2, so
// F3 = −50, F4 = −50 + 400 − 300 = 50 (centred) and L3 = 150. H1 300, and H2 = H3 = H1.
TEST_F(BranchSSTest, AFreshBranchIsDrawnFromItsDefaults) {
  Choose("２又_S-S");
  Expect_Boxes({}, kSSBoxes);
  const std::vector<double>& f = Last_Figure();
  ASSERT_EQ(f.size(), 39u);
  EXPECT_EQ(std::vector<double>(f.begin(), f.begin() + 22),
            (std::vector<double>{300, 300, 600, 300, 300, 300, 400, 300, 750, 0, 150, 200, 200, -50, 50, 0, 0, 0,
                                 0, 750, 0, 0}));
  EXPECT_NEAR(f[22], 603.125, 1e-9);  // R1
  EXPECT_NEAR(f[23], 903.125, 1e-9);  // R2
  EXPECT_NEAR(f[24], 603.125, 1e-9);  // R3
  EXPECT_NEAR(f[25], 903.125, 1e-9);  // R4
  EXPECT_NEAR(std::sin(f[30] * M_PI / 180), 750 / 1506.25, 1e-12);  // θ1
  EXPECT_EQ(f[30], f[33]);
  EXPECT_EQ(f[31], f[32]);
  EXPECT_EQ(Fure_Kind, "芯ﾌﾚ");
  ASSERT_EQ(fits.back().fit, "Shin");
  // W1, W2, W3, S1, S2, F3, F4, then C1, C2, R2, θ2, 0, L1, C1.
  const std::vector<double>& v = fits.back().values;
  ASSERT_EQ(v.size(), 27u);
  EXPECT_EQ(std::vector<double>(v.begin(), v.begin() + 9), (std::vector<double>{600, 300, 400, 300, 300, -50, 50, 0, 0}));
  EXPECT_DOUBLE_EQ(v[9], 903.125);
  EXPECT_EQ(v[10], f[31]);
  EXPECT_EQ(v[11], 0);
  EXPECT_EQ(v[12], 750);
}

TEST_F(BranchSSTest, ATypicalEntryFillsTheBoxesAsTheirSizesAreEntered) {
  Choose("２又_S-S");
  const std::map<int, std::string> inlet = {{W1, "600"}, {H1, "300"}, {S1, "300"}, {S2, "300"},
                                            {W2, "300"}, {H2, "300"}, {H3, "300"}};
  struct Step {
    int sym;
    const char* typed;
    std::map<int, std::string> more;
  } steps[] = {
      {H1, "300", {}},
      {S2, "300", {{W3, "400"}}},
      {W2, "300", {{W3, "400"}, {F1, "200"}, {L1, "750"}, {C1, "0"}, {C2, "0"}}},
      {F1, "200", {{W3, "400"}, {F1, "200"}, {L1, "750"}, {C1, "0"}, {C2, "0"}, {F3, "-50"}, {F4, "50"}}},
      // The radii fill when L1 is entered.
      {L1, "750", {{W3, "400"}, {F1, "200"}, {L1, "750"}, {C1, "0"}, {C2, "0"}, {F3, "-50"}, {F4, "50"},
                   {R1, "603.125"}, {R3, "603.125"}}},
  };
  Enter(W1, "600");
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(Size_Symbol_Name(step.sym)) + " " + step.typed);
    Enter(step.sym, step.typed);
    std::map<int, std::string> shown = inlet;
    shown.insert(step.more.begin(), step.more.end());
    Expect_Boxes(shown, kSSBoxes);
    EXPECT_EQ(Input_Error, 0);
  }
  EXPECT_EQ(Boxes_Shown(), 0u);
}

TEST_F(BranchSSTest, TheOutletOfLeg2IsAsWideAsS2OrAtLeast5Wider) {
  struct Case {
    const char* typed;
    const char* shown;
    bool refused;
  } cases[] = {{"300", "300", false}, {"305", "305", false}, {"302", "400", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Enter_Leg1();
    if (c.refused) Expect_Box("同径にするか305以上を入力して下さい");
    Enter(W3, c.typed);
    EXPECT_EQ(Shown(W3), c.shown);
    EXPECT_EQ(Input_Error, c.refused ? 1 : 0);
  }
}

// W2 300, S1 300 and g 100: F1 must be at least 300 + 100 − 300.
TEST_F(BranchSSTest, F1MustKeepTheDuctGap) {
  Enter_Leg1();
  Expect_Box("F1は､100以上を入力して下さい");
  Enter(F1, "99");
  EXPECT_EQ(Shown(F1), "200");
  EXPECT_EQ(Next_Size_Index, Box_Index(F1));
  EXPECT_EQ(Input_Error, 1);
  Enter(F1, "100");
  EXPECT_EQ(s.F1, 100);
  EXPECT_EQ(s.F2, 100);
  EXPECT_EQ(Input_Error, 0);
}

// With F1 = F2 = 100 and no flange margins a typed 150 clears the offsets, but is under 200. With
// margins 30 and 30 and F1 = F2 = 200, a typed 250 leaves 190 for the offset of 200: the least whole
// length that passes is 261.
TEST_F(BranchSSTest, TypedLengthsMustClearTheOffsetsAndBeAtLeast200) {
  Enter_Leg1();
  Enter(F1, "100");
  Expect_Box("L1は､200以上を入力して下さい");
  Enter(L1, "150");
  EXPECT_EQ(Shown(L1), "750");
  EXPECT_EQ(Input_Error, 1);

  FG_Siro[1].FG_W = 30;
  FG_Siro[2].FG_W = 29.5;  // rounds half to even: 30
  Enter(F1, "200");
  Expect_Box("L1は､261以上を入力して下さい");
  Enter(L1, "250");
  EXPECT_EQ(Shown(L1), "750");
  EXPECT_EQ(Next_Size_Index, Box_Index(L1));
  Enter(L1, "400");
  EXPECT_EQ(s.L1, 400);
  EXPECT_EQ(Input_Error, 0);
}

TEST_F(BranchSSTest, AnInletStraightPartLeaves200OfTheLength) {
  Enter_Leg1();
  Expect_Box("C1は､550以下を入力して下さい");
  Enter(C1, "600");
  EXPECT_EQ(Shown(C1), "0");
  EXPECT_EQ(Input_Error, 1);
}

// F1 = F2 = 400 (W2 300 = S1 − 0: F2 = F1): C2 400 leaves Lm = 350 below 400, while the S radius over Lm
// stays positive ((400² + 350² − 2·300·400) / 1600 = 26.5). The leg is reset: L1 750, C1 50, C2 0,
// Ls 700, R1 = R3 = Int((400² + 700² − 2·300·400) / 1600) = Int(256.25) = 256; the focus on L1 and no
// input error.
TEST_F(BranchSSTest, NoRoomForTheBendsResetsLeg1) {
  Enter_Leg1();
  Enter(F1, "400");
  Expect_Box("L1･C1・C2・F1を変更して下さい");
  Enter(C2, "400");
  EXPECT_EQ(Shown(L1), "750");
  EXPECT_EQ(Shown(C1), "50");
  EXPECT_EQ(Shown(C2), "0");
  EXPECT_EQ(Shown(R1), "256");
  EXPECT_EQ(Shown(R3), "256");
  EXPECT_EQ(s.C6, 700);
  EXPECT_EQ(Next_Size_Index, Box_Index(L1));
  EXPECT_EQ(Input_Error, 0);
  // The larger radius from the whole-number one: sin θ1 = 700 / (300 + 512).
  EXPECT_NEAR(s.R4, 700 / (700.0 / 812) - 256, 1e-9);
}

// W2 100 makes the derived F1 = 100 + 100 + 50 − 300 + 50 = 0: a side that does not move has no bend, and
// no S pipe dropping between its ends is laid with one. It is refused as an offset below 0 is, with the
// least that bends and keeps the gap, max(100 + 100 − 300, 5) = 5: F2 = 5 + 300 − 100 = 205, and both
// sides bend over L1 750 (no straight ends), R1 = (5² + 750² − 2·300·5) / 20 = 27976.25 and R3 = (205² +
// 750² − 2·100·205) / 820 = 687.23; every size stays a number.
TEST_F(BranchSSTest, AZeroOffsetIsRefusedToTheLeastThatBends) {
  Enter_Leg1();
  Expect_Box("F1は､5以上を入力して下さい");
  Enter(W2, "100");
  EXPECT_EQ(s.F1, 5);
  EXPECT_EQ(s.F2, 205);
  EXPECT_EQ(Shown(F1), "5");
  EXPECT_EQ(Input_Error, 1);
  EXPECT_NEAR(s.R1, 27976.25, 1e-9);
  EXPECT_NEAR(s.R3, 563525.0 / 820, 1e-9);
  for (double v : Last_Figure()) EXPECT_TRUE(std::isfinite(v));
}

TEST_F(BranchSSTest, OffsetsOfLeg2KeepTheDuctGap) {
  Enter_Leg1();
  Expect_Box("5以上を入力して下さい！");
  Enter(F3, "3");
  EXPECT_EQ(Shown(F3), "0");
  EXPECT_EQ(Input_Error, 1);
  // F2 200: an F3 of −150 leaves 50 between the legs.
  Expect_Box("ﾀﾞｸﾄ間が100以上になるように入力して下さい！");
  Enter(F3, "-150");
  EXPECT_EQ(Next_Size_Index, Box_Index(F3));
  EXPECT_EQ(Input_Error, 1);
  // F4 −30: F1 + W1 + F4 − (W3 + W2) = 200 + 600 − 30 − 700 = 70.
  Expect_Box("ﾀﾞｸﾄ間が100以上になるように入力して下さい！");
  Enter(F4, "-30");
  EXPECT_EQ(Next_Size_Index, Box_Index(F4));
  // F4 10: 110, taken; F3 = 10 + 300 − 400 = −90.
  Enter(F4, "10");
  EXPECT_EQ(Shown(F3), "-90");
  EXPECT_EQ(Input_Error, 0);
}

// Both offsets positive: the outer fit with F2, F1 and the angle 90, and the figure's last size C3. Both
// negative (W3 = S2, F3 −20): the inner fit.
TEST_F(BranchSSTest, TheOffsetKindChoosesTheFit) {
  Enter_Leg1();
  Enter(F3, "20");
  EXPECT_EQ(Shown(F4), "120");
  EXPECT_EQ(Fure_Kind, "外ﾌﾚ");
  ASSERT_EQ(fits.back().fit, "Soto");
  const std::vector<double>& v = fits.back().values;
  EXPECT_EQ(std::vector<double>(v.begin(), v.begin() + 14),
            (std::vector<double>{600, 300, 400, 300, 300, 20, 120, 200, 200, s.R2, 90, 0, 750, 0}));
  EXPECT_EQ(Last_Figure()[38], s.C3);

  Enter(W3, "300");
  EXPECT_EQ(Shown(F3), "0");
  Enter(F3, "-20");
  EXPECT_EQ(Shown(F4), "-20");
  EXPECT_EQ(Fure_Kind, "内ﾌﾚ");
  EXPECT_EQ(fits.back().fit, "Uchi");
}

// The length of leg 1 by the inlet width, each width entered after a fresh first pass (W1 600, L1 750).
TEST_F(BranchSSTest, TheLengthOfLeg1GoesByTheInletWidth) {
  struct Case {
    const char* shape;
    const char* w1;
    double l1;
  } cases[] = {{"２又_S-S", "300", 500},  {"２又_S-S", "301", 750},  {"２又_S-S", "800", 750},
               {"２又_S-S", "900", 750},  {"２又_S-S", "1001", 1000}, {"２又_S-C", "800", 700},
               {"２又_S-C", "300", 500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " " + c.w1);
    Choose(c.shape);
    Enter(W1, c.w1);
    EXPECT_EQ(s.L1, c.l1);
  }
}

constexpr std::initializer_list<int> kSCBoxes = {W1, H1, S1, S2, W2, H2, W3, H3, F1, L1,
                                                 C1, C2, R1, R3, F3, F4, L2, C3, C4};

class BranchSCTest : public testing::BranchCheckTest {
 protected:
  void SetUp() override {
    testing::Plain_Entry_Forms();
    testing::BranchCheckTest::SetUp();
    testing::Family_Shape_Rows(branch_rows::Family);
  }
  void Enter_Leg1() {
    Choose("２又_S-C");
    for (auto [sym, typed] : {std::pair{W1, "600"}, std::pair{H1, "300"}, std::pair{S2, "300"},
                              std::pair{W2, "300"}, std::pair{W3, "350"}})
      Enter(sym, typed);
  }
};

// Fresh: W3 = 300 + 50, F1 200, F2 = 200, F3 0 (F2 ≥ g), F4 50, L1 700, L2 800; R1 = R3 =
// Int((200² + 700² − 2·300·200) / 800) = Int(512.5) = 512 and R4 = R2 = 300 + 512; L3 = 200 + 600 +
// 50 − 650 = 200; C5 = 800. H1 300, and H2 = H3 = H1.
TEST_F(BranchSCTest, AFreshBranchIsDrawnFromItsDefaults) {
  Choose("２又_S-C");
  Expect_Boxes({}, kSCBoxes);
  const std::vector<double>& f = Last_Figure();
  ASSERT_EQ(f.size(), 29u);
  EXPECT_EQ(std::vector<double>(f.begin(), f.begin() + 22),
            (std::vector<double>{300, 300, 600, 300, 300, 300, 350, 300, 700, 800, 200, 200, 200, 0, 50, 0, 0, 0,
                                 0, 800, 700, 512}));
  EXPECT_NEAR(f[22], 812, 1e-9);
  EXPECT_EQ(f[23], 512);
  EXPECT_NEAR(f[24], 812, 1e-9);
  EXPECT_TRUE(fits.empty());
}

// The radii fill when L1 is entered: Int((200² + 700² − 2·300·200) / 800) = 512; L2 = L1 + 100.
TEST_F(BranchSCTest, ATypicalEntryFillsTheBoxesAsTheirSizesAreEntered) {
  Choose("２又_S-C");
  const std::map<int, std::string> inlet = {{W1, "600"}, {H1, "300"}, {S1, "300"}, {S2, "300"},
                                            {W2, "300"}, {H2, "300"}, {H3, "300"}};
  const std::map<int, std::string> leg1 = {{W3, "350"}, {F1, "200"}, {L1, "700"}, {C1, "0"}, {C2, "0"}};
  const std::map<int, std::string> leg2 = {{F3, "0"}, {F4, "50"}, {L2, "800"}};
  struct Step {
    int sym;
    const char* typed;
    std::vector<std::map<int, std::string>> more;
  } steps[] = {
      {H1, "300", {}},
      {S2, "300", {{{W3, "350"}}}},
      {W2, "300", {leg1}},
      {W3, "350", {leg1, leg2}},
      {L1, "700", {leg1, leg2, {{R1, "512"}, {R3, "512"}}}},
      {L2, "800", {leg1, leg2, {{R1, "512"}, {R3, "512"}, {C4, "0"}}}},
      {C1, "0", {leg1, leg2, {{R1, "512"}, {R3, "512"}, {C4, "0"}, {C3, "0"}}}},
  };
  Enter(W1, "600");
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(Size_Symbol_Name(step.sym)) + " " + step.typed);
    Enter(step.sym, step.typed);
    std::map<int, std::string> shown = inlet;
    for (const auto& part : step.more) shown.insert(part.begin(), part.end());
    Expect_Boxes(shown, kSCBoxes);
    EXPECT_EQ(Input_Error, 0);
  }
  EXPECT_EQ(Boxes_Shown(), 0u);
}

TEST_F(BranchSCTest, TheStraightLegsOutletIsAtLeast50) {
  Enter_Leg1();
  Expect_Box("50以上を入力して下さい");
  Enter(W3, "49");
  EXPECT_EQ(Shown(W3), "350");
  EXPECT_EQ(Input_Error, 1);
  Enter(W3, "50");
  EXPECT_EQ(s.W3, 50);
  EXPECT_EQ(Input_Error, 0);
}

// S1 300, W2 400: F1 100 gives F2 0, under 10; the box shows 400 + 10 − 300 = 110. Neither refusal marks
// the run as failed.
TEST_F(BranchSCTest, ShortOffsetsOfLeg1AreRaisedWithoutAnError) {
  Enter_Leg1();
  Enter(W2, "400");
  struct Case {
    const char* typed;
    const char* message;
    const char* shown;
  } cases[] = {{"100", "110以上を入力して下さい", "110"}, {"5", "10以上を入力して下さい", "200"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Expect_Box(c.message);
    Enter(F1, c.typed);
    EXPECT_EQ(Shown(F1), c.shown);
    EXPECT_EQ(Next_Size_Index, Box_Index(F1));
    EXPECT_EQ(Input_Error, 0);
  }
}

// The lengths 700 and 800 differ by more than 20, so the least gap g is 70. F1 60 (W2 = S1): F2 60 is
// short of it, so F3 = 70 − 60 = 10; F4 follows F3: 10 + 350 − 300 = 60 (kept at 50, the straight leg's
// widths would differ by other than its offsets and its plates would not close).
TEST_F(BranchSCTest, TheStraightLegKeepsTheDuctGap) {
  Enter_Leg1();
  EXPECT_EQ(Shown(F3), "0");
  Enter(F1, "60");
  EXPECT_EQ(Shown(F3), "10");
  EXPECT_EQ(Shown(F4), "60");
  EXPECT_EQ(Box_Value(W3) - Box_Value(S2), Box_Value(F4) - Box_Value(F3));

  Expect_Plain("ﾏｲﾅｽ値の入力はできません。");
  Enter(F3, "-10");
  EXPECT_EQ(Shown(F3), "10");
  EXPECT_EQ(Input_Error, 1);
  EXPECT_EQ(Last_Buttons(), vb::vbOKOnly);

  // F4 20 would make F3 = 20 + 300 − 350 < 0: F4 back to 10 + 350 − 300, no error.
  Expect_Plain("F3がﾏｲﾅｽ値にならないようにして下さい！");
  Enter(F4, "20");
  EXPECT_EQ(Shown(F4), "60");
  EXPECT_EQ(Next_Size_Index, Box_Index(F4));
  EXPECT_EQ(Input_Error, 0);
}

TEST_F(BranchSCTest, LengthAndPartsOfTheStraightLeg) {
  Enter_Leg1();
  Expect_Plain("200以上を入力してください。");
  Enter(L2, "150");
  EXPECT_EQ(Shown(L2), "800");
  EXPECT_EQ(Input_Error, 1);

  Enter(C1, "100");
  EXPECT_EQ(Shown(C3), "100");
  // C4 at most 800 − (100 + 50).
  Expect_Plain("650以下を入力してください。");
  Enter(C4, "700");
  EXPECT_EQ(Shown(C4), "0");
  Enter(C4, "650");
  EXPECT_EQ(s.C5, 800 - 100 - 650);
}

// The straight leg keeps 50 between its parts C3 and C4 whichever size comes last: an L2 typed shorter
// than C3 + C4 + 50 is refused with that least in its box, and a C3 worked out again from C1 takes C4
// down. (Found drawn: C3 275 and C4 267 over an L2 of 510, the hopper's straights past its length.)
TEST_F(BranchSCTest, TheStraightLegKeepsItsMiddle) {
  Enter_Leg1();
  Enter(C1, "100");
  Enter(C4, "650");
  ASSERT_EQ(s.C5, 50);
  Expect_Plain("800以上を入力してください。");
  Enter(L2, "700");
  EXPECT_EQ(Shown(L2), "800");
  EXPECT_EQ(s.L2, 800);
  EXPECT_EQ(Next_Size_Index, Box_Index(L2));
  EXPECT_EQ(Input_Error, 1);
  Enter(L2, "800");
  EXPECT_EQ(Input_Error, 0);
  // C3 follows C1 300: C4 comes down to 800 - (300 + 50).
  Enter(C1, "300");
  EXPECT_EQ(Shown(C3), "300");
  EXPECT_EQ(Shown(C4), "450");
  EXPECT_EQ(s.C5, 50);
}

}  // namespace
}  // namespace branch_offset_checks_test
}  // namespace mrx6
