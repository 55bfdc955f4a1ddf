#include "mrx6/development/bl_box/bl_box5.h"
#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/core/body_plates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "mrx6/development/bl_box_fixture.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace {

// A box W 500, H 300, L 800 with a fold allowance f = 20 and an extension strip e = 40; the BL
// corrections c1 = 1 and c2 = 2 (slots 64-69: 501, 502, 301, 302, 801, 802).
class BL5_Box_Test : public BL_Box_Test {
 protected:
  void SetUp() override {
    BL_Box_Test::SetUp();
    Shape("BL5面ﾎﾞｯｸｽ");
    Entered_Sizes[0] = 500, Entered_Sizes[1] = 300, Entered_Sizes[12] = 800, Entered_Sizes[31] = 20;
    Entered_Sizes[64] = 501, Entered_Sizes[65] = 502, Entered_Sizes[66] = 301, Entered_Sizes[67] = 302;
    Entered_Sizes[68] = 801, Entered_Sizes[69] = 802;
    Sizes_M();
    Entered_Sizes[16] = 40;
  }
  void Develop(int16_t pattern) {
    Lists_Empty();
    Kind_Now = {};
    BLBox_Itadori = pattern;
    Tenkai_BL5Box(Part_View);
  }
};

TEST_F(BL5_Box_Test, PatternOneFoldedPlateAndItsTwoSides) {
  Develop(1);
  // The folded plate of faces 4, 3, 5 across Wc = 502: the fold allowance 20 left unseamed at the open
  // ends of its long sides.
  const Entries folded{99, 4, 0, 0, 1, 0, 20, 1, 0, 280, 1, 0, 800, 1, 0, 280, 1, 0, 20, 3073, 502, 0,
                       1, 0, -20, 1, 0, -280, 1, 0, -800, 1, 0, -280, 1, 0, -20, 3073, -502, 0, 253};
  // Faces 1 and 2, I = 802 along and K = 302 up (the double seam's corrections), with the strip of 40
  // below the open edge.
  const Entries side{99, 4, 0, 0, 1, 0, 20, 1, 0, 282, 3073, 802, 0, 1, 0, -282, 1, 0, -20,
                     1, 0, -40, 3073, -802, 0, 1, 0, 40, 253};
  Entries all = folded;
  for (int k = 0; k < 2; ++k) all.insert(all.end(), side.begin(), side.end());
  EXPECT_EQ(Stream(Outline_List, Outline_Cnt), all);

  const Entries kei_folded{99, 4, 0, 0, 1, 0, 300, 1, 0, 800, 1, 0, 300, 1, 502, 0, 1, 0, -300, 1, 0, -800,
                           1, 0, -300, 1, -502, 0, 20, 0, 300, 1, 502, 0, 1, 0, 800, 1, -502, 0, 20, 0, -1100, 254};
  const Entries kei_side{99, 4, 0, 0, 1, 0, 302, 1, 802, 0, 1, 0, -302, 1, -802, 0, 254};
  Entries kei = kei_folded;
  for (int k = 0; k < 2; ++k) kei.insert(kei.end(), kei_side.begin(), kei_side.end());
  EXPECT_EQ(Stream(Kei_List, Kei_Cnt), kei);
  EXPECT_EQ(Stream(Rib_List, Rib_Cnt), (Entries{99, 253, 99, 253, 99, 253}));
  EXPECT_EQ(Stream(Ori_List, Ori_Cnt), (Entries{99, 253, 99, 253, 99, 253}));
  // W·(L + 2H) = 0.5 × 1.4, then H·L twice.
  EXPECT_DOUBLE_EQ(Kind_Now[9], 0.7);
  EXPECT_DOUBLE_EQ(Kind_Now[10], 0.24);
  EXPECT_DOUBLE_EQ(Kind_Now[11], 0.24);
  EXPECT_EQ(Kind_Now[12], 0);
}

// Every pattern: its plate count, one group per plate in every list, closed contours, and the strip
// steps of faces 1 and 2 (appended even for e = 0 in patterns 1 to 3, left out in 4 and 5).
TEST_F(BL5_Box_Test, EachPatternGivesItsPlatesClosedAndInStep) {
  struct Case {
    int16_t pattern;
    std::size_t plates;
    std::vector<double> areas;
    // The open-edge moves of the last plate (face 2, or 5 in pattern 3) with e = 0.
    std::size_t open_moves;
  } cases[] = {
      {1, 3, {0.7, 0.24, 0.24}, 3},
      {2, 3, {0.7, 0.24, 0.24}, 3},
      {3, 3, {0.8 * 1.1, 0.15, 0.15}, 1},  // L·(W + 2H), H·W twice; faces 4 and 5 have no strip
      {4, 5, {0.4, 0.15, 0.15, 0.24, 0.24}, 1},
      {5, 5, {0.4, 0.15, 0.15, 0.24, 0.24}, 1},
  };
  for (const Case& c : cases) {
    for (double e : {40.0, 0.0}) {
      SCOPED_TRACE("pattern " + std::to_string(c.pattern) + " e " + std::to_string(e));
      Entered_Sizes[16] = e;
      Develop(c.pattern);
      const std::vector<double> outline = Stream(Outline_List, Outline_Cnt);
      const std::vector<std::size_t> starts = Plate_Starts(outline);
      ASSERT_EQ(starts.size(), c.plates);
      for (std::size_t s : starts) EXPECT_TRUE(Walk_Contour(outline, s).closed);
      EXPECT_EQ(Groups(Stream(Kei_List, Kei_Cnt)), static_cast<int>(c.plates));
      EXPECT_EQ(Groups(Stream(Rib_List, Rib_Cnt)), static_cast<int>(c.plates));
      EXPECT_EQ(Groups(Stream(Ori_List, Ori_Cnt)), static_cast<int>(c.plates));
      for (std::size_t k = 0; k < c.areas.size(); ++k) EXPECT_NEAR(Kind_Now[9 + k], c.areas[k], 1e-12);
      if (e == 0) {
        // The last plate's moves after its three seamed edges (f and the rest up, the top, the rest and f
        // down): its open edge.
        const Contour_Walk last = Walk_Contour(outline, starts.back());
        EXPECT_EQ(last.points.size() - 1 - 5, c.open_moves);
      }
    }
  }
}

TEST_F(BL5_Box_Test, UnseamedLengthsOnlyBesideADoubleSeam) {
  Tuma_Set.Box5面ハゼ抜きパターン = 2;
  Tuma_Set.ハゼ抜き長さ_W = 25, Tuma_Set.ハゼ抜き長さ_重ね回避_W = 30;
  // Pattern 1: faces 1 and 2 have the double seam: the fold allowance 20 and 30 unseamed on the side
  // edges, 25 at both ends of the edge to the folded plate (its main run 802 - 50).
  Develop(1);
  const Entries side{99, 4, 0, 0, 1, 0, 20, 1, 0, 252, 1, 0, 30, 1, 25, 0, 3073, 752, 0, 1, 25, 0,
                     1, 0, -30, 1, 0, -252, 1, 0, -20, 1, 0, -40, 3073, -802, 0, 1, 0, 40, 253};
  const std::vector<double> outline = Stream(Outline_List, Outline_Cnt);
  const std::vector<std::size_t> starts = Plate_Starts(outline);
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_EQ(std::vector<double>(outline.begin() + static_cast<long>(starts[1]) - 1,
                                outline.begin() + static_cast<long>(starts[2]) - 1),
            side);
  // Pattern 2: the single seam on faces 1 and 2 leaves only the fold allowance unseamed (K = 301, I = 801).
  Develop(2);
  const std::vector<double> single = Stream(Outline_List, Outline_Cnt);
  const std::vector<std::size_t> at = Plate_Starts(single);
  const Entries plain{99, 4, 0, 0, 1, 0, 20, 1, 0, 281, 3073, 801, 0, 1, 0, -281, 1, 0, -20,
                      1, 0, -40, 3073, -801, 0, 1, 0, 40, 253};
  EXPECT_EQ(std::vector<double>(single.begin() + static_cast<long>(at[1]) - 1,
                                single.begin() + static_cast<long>(at[2]) - 1),
            plain);
}

// Pattern 6 is the four-plate taking the variant boxes build: before the families are installed it is a
// development error; once they are, it lays out the plates of that taking, and the box's own entry adds
// no fold group of its own. Here W1 500, H1 300, L1 800, foot C1 20 and strip R1 40, every allowance 0,
// so each plate is the bare rectangle of the faces it wraps: the side and top folded together
// L1 × (R1 + H1 + W1) = 800 × 840, the other side L1 × (R1 + H1) = 800 × 340, the ends W1 × H1 = 500 × 300.
TEST_F(BL5_Box_Test, PatternSixGoesToTheVariantBoxesAndOtherValuesDevelopNothing) {
  BLBox_Itadori = 6;
  Lists_Empty();
  EXPECT_THROW(Tenkai_BL5Box(Part_View), Tenkai_Error);
  Install_Tenkai();
  Develop(6);
  const std::vector<double> outline = Stream(Outline_List, Outline_Cnt);
  const std::vector<std::size_t> starts = Plate_Starts(outline);
  const double plates[][2] = {{800, 840}, {800, 340}, {500, 300}, {500, 300}};
  ASSERT_EQ(starts.size(), std::size(plates));
  for (std::size_t k = 0; k < starts.size(); ++k) {
    SCOPED_TRACE("plate " + std::to_string(k + 1));
    const Contour_Walk walk = Walk_Contour(outline, starts[k]);
    EXPECT_TRUE(walk.closed);
    EXPECT_NEAR(Contour_Area(walk), plates[k][0] * plates[k][1], 1e-6);
    double wide = 0, high = 0;
    for (const auto& [x, y] : walk.points) wide = std::max(wide, x), high = std::max(high, y);
    EXPECT_NEAR(wide, plates[k][0], 1e-9);
    EXPECT_NEAR(high, plates[k][1], 1e-9);
    EXPECT_NEAR(Kind_Now[9 + k], plates[k][0] * plates[k][1] / 1e6, 1e-12);
  }
  EXPECT_EQ(Stream(Ori_List, Ori_Cnt), (Entries{99, 253, 99, 253, 99, 253, 99, 253}));
  Develop(7);
  EXPECT_EQ(Stream(Outline_List, Outline_Cnt), Entries{});
  EXPECT_EQ(Kind_Now[9], 0);
}

TEST_F(BL5_Box_Test, BoxesForAPersonToLookAt) {
  BoxHazeSiro_S = 6, BoxHazeSiro_W = 10;
  HazeCut_Table[1].Vノッチ_ha1 = HazeCut_Table[2].Vノッチ_ha1 = 6;
  Shape_Name = "BL5面ﾎﾞｯｸｽ";
  for (int16_t pattern : {1, 3, 4}) {
    BLBox_Itadori = pattern;
    Tenkai_Call_Item();
    ASSERT_EQ(Tenkai_Error_Text, "");
    Png(1, "bl5_box_pattern" + std::to_string(pattern));
  }
}

}  // namespace
}  // namespace mrx6
