/*
 * Checks the marking texts of drains, hoppers, elbows and an S pipe by comparing the lists the
 * text functions return with literal plate numbers, keys, labels and positions. Inputs come partly
 * as arguments and partly from state the fixtures hold, such as the size slots, which carries over
 * between calls within a test, so the order of the blocks matters.
 */
#include "mrx6/development/drain_slope/marking_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/development/marking/texts_fixture.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace {

// The drain's plates shifted by a = 10 (top and bottom), b = 20 (left) and c = 30 (right): 200 + 10,
// 100 + 20 and 100 + 30.
TEST_F(Marking_Later_Test, DrainPlatesShiftedByTheirOwnOffsets) {
  EXPECT_EQ(Doren_Texts(Part_View, 10, 20, 30), (Marking_Texts{{1, Later_WH, "12-T", 210, 0, 0},
                                                                    {2, Later_WH, "12-B", 210, 0, 0},
                                                                    {3, Later_HW, "12-L", 120, 0, 0},
                                                                    {4, Later_HW, "12-R", 130, 0, 0}}));
}

TEST_F(Marking_Family_Test, SlopedAndAngledHoppers) {
  Part_Block[28] = 100;
  struct Case {
    const char* what;
    double left_off, right_off, ref;
    double left, right;
  };
  // Top 300 wide, offset -20: 170; bottom 400/2 + 50. Left 200 wide, right 180 wide.
  const Case cases[] = {
      {"no side offsets: the left keeps its seam", 0, 0, 500, 108, 90},
      {"negative offsets, straight run short", -30, -10, 500, 130, 100},
      {"positive offsets, straight run reaching", 10, 10, 100, 108, 98},
  };
  // Half widths are 100 left and 90 right. Without offsets the left adds 8 and the right nothing;
  // negative offsets add their size, 100 + 30 and 90 + 10; the positive row adds 8 to both.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(KoubaiHopper_Texts(Part_View, 300, -20, 200, 180, c.left_off, c.right_off, c.ref),
              (Marking_Texts{{1, Size_Key_WH, "12-T", 170, 0, 0},
                             {2, Size_Key_WH, "12-B", 250, 0, 0},
                             {3, Size_Key_HW, "12-L", c.left, 0, 0},
                             {4, Size_Key_HW, "12-R", c.right, 0, 0}}));
  }
  // Angled hopper without offsets: the top and left plates with uncut corners start past the seam.
  Part_Block[8] = 0;
  Part_Block[31] = 0;
  // Past the seam means 200 + 6 for the top and 100 + 8 for the left.
  EXPECT_EQ(KakudoHopper_Texts(Part_View, "カットなし", "カットなし", "カットなし", "カットなし"),
            (Marking_Texts{{1, Size_Key_WH, "12-T", 206, 0, 0},
                           {2, Size_Key_WH, "12-B", 200, 0, 0},
                           {3, Size_Key_HW, "12-L", 108, 0, 0},
                           {4, Size_Key_HW, "12-R", 100, 0, 0}}));
  Part_Block[8] = 30;
  Part_Block[31] = -15;
  EXPECT_EQ(KakudoHopper_Texts(Part_View, "ﾊｾﾞｶｯﾄ", "", "", ""),
            (Marking_Texts{{1, Size_Key_WH, "12-T", 200, 0, 0},
                           {2, Size_Key_WH, "12-B", 200, 0, 0},
                           {3, Size_Key_HW, "12-L", 115, 0, 0},
                           {4, Size_Key_HW, "12-R", 115, 0, 0}}));
}

// The sloped elbows and S pipe: every anchor from the widths and offsets the development passes.
TEST_F(Marking_Bends_Test, SlopedElbowsAndSPipeFromTheirPlateWidths) {
  const std::string WH = Size_Key_WH, HW = Size_Key_HW, W2H2 = "マーキングW2×H2";
  Size(0, 400), Size(1, 300), Size(2, 400), Size(3, 300), Size(38, 90);
  struct Case {
    double g, x3;
  };
  // Text 3 starts from 300 / 2 = 150: g = 0 adds 8, g = 15 nothing, and g = -15 its size and the
  // 20 passed before it, 150 + 15 + 20 = 185.
  for (const Case& c : std::vector<Case>{{0, 158}, {15, 150}, {-15, 185}}) {
    SCOPED_TRACE(c.g);
    EXPECT_EQ(KoubaiEruboTate_Texts(Part_View, 10, 0, 4, 200, 100, 300, 5, 6, 91, 92, 93, 94, 20, c.g),
              (Marking_Texts{{1, W2H2, "12-T", 106, 0, 5},
                             {2, W2H2, "12-B", 56, 0, 6},
                             {3, HW, "12-R", c.x3, 0, 0},
                             {4, HW, "12-L", 155, 0, 0}}));
  }
  Size(52, 40);
  // With slot 52 set, the top text stands at the point passed in, 91 and 92, instead of 106 and 0.
  EXPECT_EQ(KoubaiEruboTate_Texts(Part_View, 10, 0, 4, 200, 100, 300, 5, 6, 91, 92, 93, 94, 20, 0)[0],
            (Marking_Text{1, W2H2, "12-T", 91, 92, 5}));
  // The 40 replaces the 5 in 150 + 5.
  EXPECT_EQ(KoubaiEruboTate_Texts(Part_View, 10, 0, 4, 200, 100, 300, 5, 6, 91, 92, 93, 94, 20, 0)[3].X, 190);
  // The rows below expect positions without this size.
  Size(52, 0);

  struct Case2 {
    double g3, g4, s3, x3, x4;
  };
  // Text 3 is 300 / 2 plus 8 at g3 = 0, plus g3 when positive, plus nothing when negative. Text 4
  // follows g4 likewise from 250 / 2 with 5 for the 8, but gets no 5 where slot 3 is 200.
  // KoubaiErubo_TumaIta chooses its Offset_X by the same three signs.
  for (const Case2& c : std::vector<Case2>{
           {0, 0, 300, 158, 130}, {0, 0, 200, 158, 125}, {15, 20, 300, 165, 145}, {-15, -20, 300, 150, 125}}) {
    // The first two rows differ only in s3, so the trace carries all three values.
    SCOPED_TRACE(::testing::Message() << c.g3 << " " << c.g4 << " " << c.s3);
    Size(3, c.s3);
    EXPECT_EQ(
        KoubaiErubo_Texts(Part_View, 10, 0, 0, 0, 4, 0, 200, 0, 300, 0, 250, c.g3, c.g4, 5, 6, 91, 92, 93, 94),
        (Marking_Texts{{1, W2H2, "12-T", 106, 0, 5},
                       {2, W2H2, "12-B", 206, 0, 6},
                       {3, HW, "12-R", c.x3, 0, 0},
                       {4, HW, "12-L", c.x4, 0, 0}}));
  }

  EXPECT_EQ(KoubaiSKan_Texts(Part_View, 300, 200, 100), (Marking_Texts{{1, WH, "12-T", 157, 0, 0},
                                                                            {2, WH, "12-B", 157, 0, 0},
                                                                            {3, HW, "12-R", 108, 0, 0},
                                                                            {4, HW, "12-L", 58, 0, 0}}));
  Muki_LR = "右";
  Size(52, 10);
  // Facing right swaps the labels of texts 3 and 4, whose positions become 100 + 10 and 50 + 10
  // instead of 100 + 8 and 50 + 8.
  EXPECT_EQ(KoubaiSKan_Texts(Part_View, 300, 200, 100), (Marking_Texts{{1, WH, "12-T", 207, 0, 0},
                                                                            {2, WH, "12-B", 207, 0, 0},
                                                                            {3, HW, "12-L", 110, 0, 0},
                                                                            {4, HW, "12-R", 60, 0, 0}}));
}

}  // namespace
}  // namespace mrx6
