/*
 * Checks the anchor in both branches of the calculation, the right angle and the turned one,
 * against values worked by hand.
 */
#include "mrx6/development/u_pipe/marking_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/marking/texts_fixture.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace {

const std::string WH = Size_Key_WH, HW = Size_Key_HW;

// The U pipe: c = H/2 + 7 = 107; S31 100, S32 40, u1 −50, u2 300, u3 10.
TEST_F(Marking_Bends_Test, UPipeAnchorTurnsWithItsAngle) {
  Size(0, 400), Size(1, 200), Size(31, 100), Size(32, 40);
  Size(38, 90);
  // x = 50 - (100 - 10) + 70 = 30 and y = 300 - 40 - 107 = 153.
  EXPECT_EQ(UjiKan_Texts(Part_View, -50, 300, 10),
            (Marking_Texts{{1, HW, "12-T", 30, 153, 0},
                           {2, HW, "12-B", 30, 153, 0},
                           {3, WH, "12-L", 208, 0, 0},
                           {4, WH, "12-R", 208, 0, 0}}));
  Size(38, 0);
  const Marking_Texts at0 = UjiKan_Texts(Part_View, -50, 300, 10);
  // At 0 the run drops out of x: 107 + 0 - 50.
  EXPECT_DOUBLE_EQ(at0[0].X, 57);
  // Here the run counts in full: 0 - (90 - (300 - 40)).
  EXPECT_DOUBLE_EQ(at0[0].Y, 170);
}

}  // namespace
}  // namespace mrx6
