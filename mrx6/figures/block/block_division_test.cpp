// The division of a block's runs and its piece list, worked out by hand from the standard length, the
// duct extension and the short-pipe minimum.
#include "mrx6/figures/block/block_division.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/figures_state_reset.h"
#include "mrx6/forms/input_blk_k_f.h"
#include "mrx6/shell/spec_presets.h"
#include "mrx6/sketch/block_sketch.h"
#include "mrx6/sketch/figure_test_fixture.h"
#include "platform/text/error.h"

namespace mrx6 {
namespace {

class BlockDivisionTest : public testing::FigureTest {
 protected:
  void Reset_Tested_State() override { Reset_Figures_State(); }
  void SetUp() override {
    FigureTest::SetUp();
    Blk_ChokuSize = 1820;
    Blk_Nobi = 0;
    Blk_TankanMin = 300;
    auto& f = *Input_Blk_K_F;
    f.TB_TanpinNbr1.Text = "A1";
    f.TB_TanpinNbr2.Text = "5";
    f.Size[13].Text = "2";
    Blk_W1 = 600;
    Blk_H1 = 400;
    Blk_R1 = 300;
  }
  // The pieces as a sketch numbers them: one number per piece of the skeleton.
  static void Make() {
    Blk_Number_Count = static_cast<int16_t>(Blk_Piece_Skeleton().size());
    Blk_Piece_Make();
  }
  static std::vector<std::string> Kinds_And_L1() {
    std::vector<std::string> v;
    for (int16_t i = 1; i <= Blk_Piece_Count; ++i) {
      const Blk_Piece_Rec& p = Blk_Piece_List[static_cast<std::size_t>(i)];
      v.push_back(p.Kind + " " + std::to_string(static_cast<int>(p.L1)));
    }
    return v;
  }
};

// Straight blocks: n = Int(L / (standard + extension)), the rest, a rest below the minimum shared with
// the last standard piece in two halves (the odd millimetre to the first).
TEST_F(BlockDivisionTest, StraightBlocksDivideIntoStandardPiecesAndShortEnds) {
  const struct {
    const char* what;
    float f1;
    int32_t standard, minimum;
    int16_t nobi;
    std::vector<std::string> pieces;
  } cases[] = {
      {"10000: five standard pieces, rest 900", 10000, 1820, 300, 0,
       {"定尺 1820", "定尺 1820", "定尺 1820", "定尺 1820", "定尺 1820", "短管 900"}},
      {"9300: rest 200 < 300, T = 2020 in two", 9300, 1820, 300, 0,
       {"定尺 1820", "定尺 1820", "定尺 1820", "定尺 1820", "短管 1010", "短管 1010"}},
      {"2021: rest 201, T = 2021 odd", 2021, 1820, 300, 0, {"短管 1011", "短管 1010"}},
      {"910 standard, minimum 600, rest 100: two of 505 though short", 1010, 910, 600, 0, {"短管 505", "短管 505"}},
      {"extension 10: 3660 / 1830 = 2, rest 0, split", 3660, 1820, 300, 10, {"定尺 1820", "短管 910", "短管 910"}},
      {"shorter than a standard piece and the minimum: one short of the block", 200, 1820, 300, 0, {"短管 200"}},
      {"minimum 0: a rest of 0 is no piece", 3640, 1820, 0, 0, {"定尺 1820", "定尺 1820"}},
  };
  Shape_Name = "角ﾌﾞﾛｯｸ_直管";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Blk_ChokuSize = c.standard;
    Blk_TankanMin = c.minimum;
    Blk_Nobi = c.nobi;
    Blk_Short_L = {};
    Blk_Divide_Run(0, c.f1);
    Blk_Straight_Split();
    Make();
    EXPECT_EQ(Kinds_And_L1(), c.pieces);
    // The pieces and the extension of each standard piece make up the run (a split piece gives up its
    // extension: the halves are short pieces).
    double total = c.nobi != 0 && c.f1 == 3660 ? c.nobi : 0;
    for (int16_t i = 1; i <= Blk_Piece_Count; ++i) {
      const Blk_Piece_Rec& p = Blk_Piece_List[static_cast<std::size_t>(i)];
      total += p.L1 + (p.Kind == "定尺" ? c.nobi : 0);
    }
    EXPECT_NEAR(total, c.f1, 1.0);
  }
}

// ｴﾙﾎﾞ2 W1 600, H1 400, R1 300, F1 3000, F2 2300, F3 800: run 0 = 2300 - 300 = 2000 (one standard, rest
// 180 into the first elbow), run 1 = 3000 - 600 - 600 = 1800 (a short piece), run 2 = 800 - 300 = 500.
TEST_F(BlockDivisionTest, ATwoElbowBlockListsItsPiecesInRunOrder) {
  Shape_Name = "角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ2";
  Blk_Divide_Run(0, 2000);
  Blk_Divide_Run(1, 1800);
  Blk_Divide_Run(2, 500);
  Make();
  ASSERT_EQ(Blk_Piece_Count, 5);
  EXPECT_EQ(Kinds_And_L1(), (std::vector<std::string>{"定尺 1820", "ｴﾙﾎﾞ 0", "短管 1800", "ｴﾙﾎﾞ 0", "短管 500"}));
  const Blk_Piece_Rec& e1 = Blk_Piece_List[2];
  EXPECT_EQ(e1.F1, 480);
  EXPECT_EQ(e1.F2, 300);
  EXPECT_EQ(e1.R1, 300);
  EXPECT_EQ(e1.R2, 900);
  const Blk_Piece_Rec& e2 = Blk_Piece_List[4];
  EXPECT_EQ(e2.F1, 300);
  EXPECT_EQ(e2.F2, 300);
  for (int16_t i = 1; i <= 5; ++i) {
    const Blk_Piece_Rec& p = Blk_Piece_List[static_cast<std::size_t>(i)];
    EXPECT_EQ(p.Piece_No1, "A15b");
    EXPECT_EQ(p.Piece_No2, i);
    EXPECT_EQ(p.Blk_No1, "A1");
    EXPECT_EQ(p.Blk_No2, 5);
    EXPECT_EQ(p.Suryo, 2);
    EXPECT_EQ(p.W1, 600);
    EXPECT_EQ(p.H1, 400);
  }
}

// Rests below the minimum go into the elbows: the L's one elbow takes both its runs' rests; the S bend
// the fractional rest of its straight.
TEST_F(BlockDivisionTest, SmallRestsGoIntoTheNeighbouringBends) {
  Shape_Name = "角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ1";
  Blk_Divide_Run(0, 150);
  Blk_Divide_Run(1, 1820 + 120);
  Make();
  EXPECT_EQ(Kinds_And_L1(), (std::vector<std::string>{"ｴﾙﾎﾞ 0", "定尺 1820"}));
  EXPECT_EQ(Blk_Piece_List[1].F1, 450);
  EXPECT_EQ(Blk_Piece_List[1].F2, 420);

  Shape_Name = "角ﾌﾞﾛｯｸ_S管";
  Blk_Theta = 41.8103;
  Blk_Short_L = {};
  Blk_Seg_Count = {};
  Blk_Divide_Run(0, 1820 + 299.5f);  // a rest between minimum - 1 and the minimum
  Make();
  EXPECT_EQ(Kinds_And_L1(), (std::vector<std::string>{"可変ｴﾙﾎﾞ_半径 300", "定尺 1820", "可変ｴﾙﾎﾞ_半径 300"}));
  EXPECT_EQ(Blk_Piece_List[1].F1, 0);
  EXPECT_FLOAT_EQ(static_cast<float>(Blk_Piece_List[3].F1), 299.5f);
  EXPECT_EQ(Blk_Piece_List[3].Sita1, 41.8103);
  EXPECT_EQ(Blk_Piece_List[3].L2, 300);
  EXPECT_EQ(Blk_Piece_List[3].R2, 900);
  // A rest below 1 mm is no piece and goes nowhere.
  Blk_Divide_Run(0, 1820 + 0.5f);
  Make();
  EXPECT_EQ(Blk_Piece_List[3].F1, 0);
}

// With ﾌﾟﾗｽﾞﾏ the standard pieces are short pipes of the typed length and each short piece keeps its own
// rest: typed 1820, a Z block with rests 380, 1800 and 500.
TEST_F(BlockDivisionTest, ATypedLengthMakesShortPipesEachWithItsOwnRest) {
  Shape_Name = "角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ2";
  Choku_Free = -1;
  Blk_Divide_Run(0, 1820 + 380);
  Blk_Divide_Run(1, 1800);
  Blk_Divide_Run(2, 500);
  Make();
  EXPECT_EQ(Kinds_And_L1(),
            (std::vector<std::string>{"短管 1820", "短管 380", "ｴﾙﾎﾞ 0", "短管 1800", "ｴﾙﾎﾞ 0", "短管 500"}));
}

TEST_F(BlockDivisionTest, APrintedDrawingLeavesTheListAndAMiscountIsRefused) {
  Shape_Name = "角ﾌﾞﾛｯｸ_直管";
  Blk_Divide_Run(0, 10000);
  Make();
  ASSERT_EQ(Blk_Piece_Count, 6);
  Print_Mode = "True";
  Blk_Divide_Run(0, 2000);
  Blk_Piece_Make();
  EXPECT_EQ(Blk_Piece_Count, 6);
  Print_Mode = "False";
  Blk_Number_Count = 3;  // a sketch that numbered fewer pieces than it divided
  EXPECT_THROW(Blk_Piece_Make(), vb::RuntimeError);
  EXPECT_EQ(Blk_Piece_Count, 6);
}

}  // namespace
}  // namespace mrx6
