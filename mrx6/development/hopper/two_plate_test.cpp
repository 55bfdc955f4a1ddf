#include "mrx6/development/hopper/two_plate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/shape3_state.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/sketch/arc_division.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace hopper_2mai_test {

const std::string N = Tuma_Cut_None, G = Tuma_Cut_Slope, Sq = Tuma_Cut_Square;

// The hopper of the shop check: W faces 400 at end 1 and 300 at end 2, H faces 300, the sloped face
// offset by F1 = 100 (2·400 + 300 = 2·300 + 300 + 2·100), 600 long, collars of 30 at both ends, no
// straight runs; the W pattern (double seam on plate 1). Developed through the run, which sets no ears.
class Hopper2Mai_Test : public Tenkai_Shapes_Test {
 protected:
  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
    TyokuSun_W1 = TyokuSun_W2 = 30;
    Hopper2Mai_Pattern = 0;
    // The run of a sloped corner cut on both seams.
    for (std::size_t row : {1, 2}) HazeCut_Table[row].勾配カット_ha1 = 20;
    EnkoBun_Tbl[1].最大サイズ = 100000;
    EnkoBun_Tbl[1].分割数 = 72;
    Hopper(400, 300, 300, 300, 100, 600, 0, 0);
  }
  void Hopper(double w1, double h1, double w2, double h2, double f1, double l1, double s1, double s2) {
    Shape("ﾎｯﾊﾟｰ2枚取り");
    Entered_Sizes = {};
    Entered_Sizes[0] = w1, Entered_Sizes[1] = h1, Entered_Sizes[2] = w2, Entered_Sizes[3] = h2;
    Entered_Sizes[8] = f1, Entered_Sizes[12] = l1, Entered_Sizes[28] = s1, Entered_Sizes[29] = s2;
    Sizes_M();
  }
  // The development on its own, with the ears the run sets.
  void Develop() {
    Lists_Empty();
    Kind_Now = {};
    Mimi_Set = {0, 1, 1};
    Tenkai_Hopper_2Mai(Part_View);
  }
  // The two contours, each from its start entry to its 253.
  static std::vector<Contour_Walk> Walks() { return Walk_Contours(Stream(Outline_List, Outline_Cnt)); }
  static void Expect_Closed() {
    const auto walks = Walks();
    ASSERT_EQ(walks.size(), 2u);
    for (const Contour_Walk& w : walks) {
      EXPECT_NEAR(w.points.back().first, w.points.front().first, 0.01);
      EXPECT_NEAR(w.points.back().second, w.points.front().second, 0.01);
    }
  }
};

// Lb = Lr = 600 - 60 = 540, Slant = √(100² + 540²) = 549.181. Plate 1 is the trapezoid 1100 wide at end 1
// and 900 at end 2 over 540, with the collars of its six faces; plate 2 the rectangle 300 × Slant with its
// two collars. Plate 2's long edges are as long as plate 1's sloped seams.
TEST_F(Hopper2Mai_Test, OffsetTowardsEnd2AreasSeamsAndCuts) {
  Develop();
  const Hopper2Mai_Sizes s = Hopper2Mai_Sizes_Of(Part_View);
  const double slant = std::hypot(100.0, 540.0);
  EXPECT_NEAR(slant, 549.181, 5e-4);
  EXPECT_EQ(s.Lr, 540);
  EXPECT_NEAR(s.Slant, slant, 1e-9);
  EXPECT_NEAR(s.dev, std::atan(100.0 / 540) * 180 / std::numbers::pi, 1e-9);
  // Without straight runs the sloped seams run into the ends: the corner cut of the double seam's ear
  // setting (none) at slots 2, 3, 8, 9; the other slots empty.
  for (int i = 0; i <= 11; ++i) {
    const bool corner = i == 2 || i == 3 || i == 8 || i == 9;
    EXPECT_EQ(Cut_Slots[static_cast<std::size_t>(i)], corner ? Sq : "") << "slot " << i;
  }
  EXPECT_NEAR(Plate_Area(1), ((1100.0 + 900) / 2 * 540 + 30.0 * (2 * 400 + 300 + 2 * 300 + 300)) / 1e6, 1e-12);
  EXPECT_NEAR(Plate_Area(1), 0.60, 1e-12);
  EXPECT_NEAR(Plate_Area(2), (slant * 300 + 18000) / 1e6, 1e-12);
  EXPECT_NEAR(Plate_Area(2), 0.182754, 1e-6);

  // Plate 1's inner-shape lines: the sloped side as one move (100, 540), then the three faces of end 2
  // with the two folds; plate 2's: its long side as one move of the seam's true length.
  const Entries kei = Stream(Kei_List, Kei_Cnt);
  const Entries plate1_head{99, 4, 0, 0, 1, 100, 540, 1, 300, 0, 20, -300, 0, 1, 0, 30, 1, 300, 0, 1, 0, -30,
                            1, 0, -540, 20, 0, 540};
  for (std::size_t i = 0; i < plate1_head.size(); ++i) EXPECT_NEAR(kei[i], plate1_head[i], 1e-9) << "entry " << i;
  std::size_t p2 = 0;
  for (std::size_t i = 1; i < kei.size(); ++i)
    if (kei[i - 1] == 254 && kei[i] == 99) p2 = i;
  ASSERT_GT(p2, 0u);
  // The end-1 cut of plate 2 is the corner cut, so its lines start at 0.
  const Entries plate2_head{99, 4, 0, 0, 1, 0, slant, 1, 300, 0, 20, -300, 0};
  for (std::size_t i = 0; i < plate2_head.size(); ++i)
    EXPECT_NEAR(kei[p2 + i], plate2_head[i], 1e-9) << "plate 2 entry " << i;
  Expect_Closed();
}

// F1 < 0 with a straight run of 70 at end 1: plate 1 starts at |F1| so that its widest corner is at x = 0;
// the straight run's ends take the sloped cut, the sloped seam of plate 2 V notches against it.
TEST_F(Hopper2Mai_Test, OffsetTowardsEnd1WithStraightRun) {
  // 2·300 + 300 = 2·400 + 300 - 200; S1 = 100 leaves C1' = 70, Lr = 540 - 70 = 470.
  Hopper(300, 300, 400, 300, -100, 600, 100, 0);
  Hopper2Mai_Pattern = 1;
  Develop();
  const Hopper2Mai_Sizes s = Hopper2Mai_Sizes_Of(Part_View);
  EXPECT_EQ(s.C1, 70);
  EXPECT_EQ(s.Lr, 470);
  const double slant = std::hypot(100.0, 470.0);
  EXPECT_EQ(Outline_List[2], 100);
  const std::vector<std::pair<int, std::string>> slots{{0, N}, {6, N}, {1, G}, {7, G}, {2, G}, {8, G},
                                                       {3, Sq}, {9, Sq}, {4, ""}, {5, ""}, {10, ""}, {11, ""}};
  for (const auto& [i, w] : slots) EXPECT_EQ(Cut_Slots[static_cast<std::size_t>(i)], w) << "slot " << i;
  // Plate 1: 900 × 70 below the sloped part, the trapezoid 900 to 1100 over 470 above, collars
  // 30 × (600 + 300 + 800 + 300).
  EXPECT_NEAR(Plate_Area(1), (900.0 * 70 + (900.0 + 1100) / 2 * 470 + 60000) / 1e6, 1e-12);
  EXPECT_NEAR(Plate_Area(2), ((70 + slant) * 300 + 18000) / 1e6, 1e-12);
  EXPECT_EQ(ShortRun_Flag[1], 0);
  Expect_Closed();
}

// A straight run under 10 cannot carry a seam: a plain edge, the end's cuts square.
TEST_F(Hopper2Mai_Test, ShortStraightRunIsAPlainEdge) {
  Hopper(400, 300, 300, 300, 100, 600, 35, 0);
  Develop();
  EXPECT_EQ(ShortRun_Flag[1], -1);
  EXPECT_EQ(ShortRun_Flag[2], 0);
  const Entries plate1{99, 4, 0, 0, 1, 0, 5};
  for (std::size_t i = 0; i < plate1.size(); ++i) EXPECT_EQ(Outline_List[i], plate1[i]) << "entry " << i;
  EXPECT_EQ(Setu_Cut1, Sq);  // plate 2's end-1 edge
  Expect_Closed();
  // The next run clears the flags before it develops.
  Hopper(400, 300, 300, 300, 100, 600, 0, 0);
  Shape_Name = "ﾎｯﾊﾟｰ2枚取り";
  Tenkai_Call_Item();
  ASSERT_EQ(Tenkai_Error_Text, "");
  EXPECT_EQ(ShortRun_Flag[1], 0);
}

// The seam kinds follow the pattern: W puts the double seam on plate 1, S the single; any other value
// neither, and no allowance.
TEST_F(Hopper2Mai_Test, PatternChoosesTheSeams) {
  const struct {
    int16_t pattern;
    double plate2_start;  // plate 1's end-1 cut is a corner cut: its lines start at 0; F1 = 0 shows plate 2's
  } cases[] = {{0, Shapes_S}, {1, Shapes_D}, {2, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pattern);
    Hopper(300, 300, 300, 300, 0, 600, 0, 0);
    Hopper2Mai_Pattern = c.pattern;
    Develop();
    for (int i = 0; i <= 11; ++i) EXPECT_EQ(Cut_Slots[static_cast<std::size_t>(i)], N);
    std::size_t p2 = 0;
    for (std::size_t i = 1; i < static_cast<std::size_t>(Kei_Cnt); ++i)
      if (Kei_List[i - 1] == 254 && Kei_List[i] == 99) p2 = i;
    EXPECT_EQ(Kei_List[p2 + 2], c.plate2_start);
    Expect_Closed();
  }
}

// Sizes that do not close either plate stop the run with the reason; nothing is stored.
TEST_F(Hopper2Mai_Test, PlatesThatDoNotCloseAreADevelopmentError) {
  for (const auto& [w1, h2] : {std::pair{420.0, 300.0}, std::pair{400.0, 320.0}}) {
    Hopper(w1, 300, 300, h2, 100, 600, 0, 0);
    Shape_Name = "ﾎｯﾊﾟｰ2枚取り";
    Tenkai_Call_Item();
    EXPECT_NE(Tenkai_Error_Text.find("が閉じません"), std::string::npos) << Tenkai_Error_Text;
    EXPECT_EQ(Part_Count[0], 0);
    EXPECT_EQ(Item_Zahyou(1, 0), 0);
  }
}

// Both offsets through the run, for a person to look at.
TEST_F(Hopper2Mai_Test, RunPictures) {
  Shape_Name = "ﾎｯﾊﾟｰ2枚取り";
  Tenkai_Call_Item();
  ASSERT_EQ(Tenkai_Error_Text, "");
  EXPECT_EQ(Mimi_Set[1], 1);
  EXPECT_EQ(Mimi_Set[2], 1);
  Png(1, "hopper_2mai_offset_end2");
  Hopper(300, 300, 400, 300, -100, 600, 100, 0);
  Tenkai_Call_Item();
  ASSERT_EQ(Tenkai_Error_Text, "");
  Png(1, "hopper_2mai_offset_end1");
}

}  // namespace hopper_2mai_test
}  // namespace mrx6
