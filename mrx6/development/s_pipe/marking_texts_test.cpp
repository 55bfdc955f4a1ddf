/*
 * Checks the S pipe marking rows for a square-bend pipe on the left hand, a radiused one on the
 * right, and an empty direction. The cases run in order on the same sizes, so each changes only
 * what differs from the one before.
 */
#include "mrx6/development/s_pipe/marking_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/development/marking/texts_fixture.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace {

const std::string WH = Size_Key_WH, HW = Size_Key_HW;

// W 400, H 200. The both-angled pipe without offset loses the top allowance on the left hand.
TEST_F(Marking_Bends_Test, SPipesByDirection) {
  Size(0, 400), Size(1, 200);
  Tenkai_Shape = "S管_両角";
  Size(31, 0), Size(52, 10);
  // Half of W 400 is 200 with no allowance added; the side plates get 100 + 10 + 8 = 118.
  EXPECT_EQ(SKan_Texts(Part_View), (Marking_Texts{{1, WH, "12-T", 200, 0, 0},
                                                       {2, WH, "12-B", 200, 0, 0},
                                                       {3, HW, "12-R", 118, 0, 0},
                                                       {4, HW, "12-L", 118, 0, 0}}));
  Tenkai_Shape = "S管_R";
  Muki_LR = "右";
  Size(52, 0);
  // The allowance of 7 now counts, giving 207, and without a drop the sides are at 100 + 8 = 108.
  EXPECT_EQ(SKan_Texts(Part_View), (Marking_Texts{{1, WH, "12-T", 207, 0, 0},
                                                       {2, WH, "12-B", 207, 0, 0},
                                                       {3, HW, "12-L", 108, 0, 0},
                                                       {4, HW, "12-R", 108, 0, 0}}));
  Muki_LR = "";
  EXPECT_TRUE(SKan_Texts(Part_View).empty());
}

}  // namespace
}  // namespace mrx6
