#include "mrx6/development/core/plate_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mrx6/development/state_reset_fixture.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {
namespace {

using Entries = std::vector<double>;

const std::string Uncut = Tuma_Cut_None;
const std::string Square_Cut = Tuma_Cut_Square;

// Single seam 8, double seam 12, joined-end extensions 30 (single) and 40 (double); an end 200 wide with
// a run-out of 25.
class Tenkai_Plate_State_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Development_And_Entry_State();
    HazeSiro_S = 8;
    HazeSiro_W = 12;
    Mata23_Set.抱き合せ部_S = 30;
    Mata23_Set.抱き合せ部_W = 40;
    Outline_Cnt = 0;
  }
  void TearDown() override { Reset_Development_And_Entry_State(); }

  static Entries Outline() { return {Outline_List.begin(), Outline_List.begin() + static_cast<long>(Outline_Cnt)}; }
};

// Each helper's moves worked out by hand from its allowance, its extension and the order of the run-out
// (b = 25) and the extension (X) on the way down and back up.
TEST_F(Tenkai_Plate_State_Test, EndEdgesDrawTheirAllowanceRunOutAndExtensionInTheirOrder) {
  using Helper = void (*)(double, double, const std::string&, const std::string&);
  struct Case {
    const char* name;
    Helper helper;
    std::string cutStart, cutEnd;
    Entries expected;
  };
  const Case cases[] = {
      // Double seam: down b then X; up b then X past an uncut end, X then b past a cut one.
      {"EdgeW_A uncut", TumaIta_EdgeW_A, Uncut, Uncut, {1, -12, 0, 1,  0, -25, 1,  0, -30, 3073, -200,
                                                        0, 1,   0, 25, 1, 0,   30, 1, -12, 0}},
      {"EdgeW_A cut", TumaIta_EdgeW_A, Square_Cut, Square_Cut, {1, 0, -25, 1, 0, -30, 3073, -200, 0, 1, 0, 30, 1, 0, 25}},
      {"EdgeW_B uncut start, cut end",
       TumaIta_EdgeW_B,
       Uncut,
       Square_Cut,
       {1, -12, 0, 1, 0, -25, 1, 0, -40, 3073, -200, 0, 1, 0, 40, 1, 0, 25}},
      // Single seam: b next to an uncut corner's allowance on the way down, X next to it on the way up.
      {"Edge_A uncut", TumaIta_Edge_A, Uncut, Uncut, {1, -8, 0, 1,  0, -25, 1,  0, -30, 3073, -200,
                                                      0, 1,  0, 30, 1, 0,   25, 1, -8,  0}},
      {"Edge_A cut", TumaIta_Edge_A, Square_Cut, Square_Cut, {1, 0, -30, 1, 0, -25, 3073, -200, 0, 1, 0, 25, 1, 0, 30}},
      {"Edge_B cut start, uncut end",
       TumaIta_Edge_B,
       Square_Cut,
       Uncut,
       {1, 0, -40, 1, 0, -25, 3073, -200, 0, 1, 0, 40, 1, 0, 25, 1, -8, 0}},
      // An empty cut kind is a cut corner.
      {"Edge_B empty cuts", TumaIta_Edge_B, "", "", {1, 0, -40, 1, 0, -25, 3073, -200, 0, 1, 0, 25, 1, 0, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outline_Cnt = 0;
    c.helper(200, 25, c.cutStart, c.cutEnd);
    EXPECT_EQ(Outline(), c.expected);
  }
}

// Without an extension the end is a rectangle a × b: no extension moves, whatever the order.
TEST_F(Tenkai_Plate_State_Test, NoExtensionLeavesAPlainRectangularEnd) {
  for (double x : {0.0, -5.0}) {
    SCOPED_TRACE(x);
    Mata23_Set.抱き合せ部_S = Mata23_Set.抱き合せ部_W = x;
    for (auto helper : {TumaIta_EdgeW_A, TumaIta_EdgeW_B, TumaIta_Edge_A, TumaIta_Edge_B}) {
      Outline_Cnt = 0;
      helper(200, 25, Square_Cut, Square_Cut);
      EXPECT_EQ(Outline(), (Entries{1, 0, -25, 3073, -200, 0, 1, 0, 25}));
    }
  }
}

// The uncut end tab is a + 2W across: the moves across add up to -(200 + 2·8).
TEST_F(Tenkai_Plate_State_Test, UncutEndTabIsTheEndPlusTwoAllowancesWide) {
  TumaIta_Edge_A(200, 25, Uncut, Uncut);
  const Entries e = Outline();
  double across = 0, down = 0;
  for (std::size_t i = 0; i < e.size(); i += 3) {
    across += e[i + 1];
    down += e[i + 2];
  }
  EXPECT_DOUBLE_EQ(across, -216);
  EXPECT_DOUBLE_EQ(down, 0);
}

TEST_F(Tenkai_Plate_State_Test, TumaCutClearEmptiesAllTwentyEightCutKinds) {
  for (int k = 1; k <= 14; ++k) {
    TumaCut_Sta_Of(k) = Square_Cut;
    TumaCut_End_Of(k) = Uncut;
  }
  TumaCut_Clear();
  for (int k = 1; k <= 14; ++k) {
    EXPECT_EQ(TumaCut_Sta_Of(k), "") << k;
    EXPECT_EQ(TumaCut_End_Of(k), "") << k;
  }
  EXPECT_EQ(&TumaCut14_End, &TumaCut_End_Of(14));
}

// The plate areas are the kind record's elements 8 + n, and the joined-end extensions are the branch
// settings' values.
TEST_F(Tenkai_Plate_State_Test, PlateAreaAndExtensionsShareTheirStorage) {
  Plate_Area(3) = 1.25;
  EXPECT_EQ(Kind_Now[11], 1.25);
  EXPECT_EQ(Mata23_Set.抱き合せ部_S, 30);
  EXPECT_EQ(Mata23_Set.抱き合せ部_W, 40);
}

}  // namespace
}  // namespace mrx6
