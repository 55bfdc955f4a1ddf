#include "mrx6/development/angle_elbow/marking_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/development/marking/texts_fixture.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace {

const std::string WH = Size_Key_WH, HW = Size_Key_HW;

// W 400, H 200: the variable elbow turns its straight length by 90° − S38 (exact at 90°).
TEST_F(Marking_Bends_Test, VariableElbowTurnsItsStraightLength) {
  Size(0, 400), Size(1, 200);
  Size(38, 90);
  EXPECT_EQ(KahenErubo_Texts(Part_View, 10, 20, 0, 100, 0, 0),
            (Marking_Texts{{1, WH, "12-T", 230, 0, 0},
                           {2, WH, "12-B", 230, 0, 0},
                           {3, HW, "12-R", 105, 0, 0},
                           {4, HW, "12-L", 108, 0, 0}}));
  Size(38, 0);
  EXPECT_DOUBLE_EQ(KahenErubo_Texts(Part_View, 10, 20, 0, 100, 0, 0)[0].X, 330);
}

// The sloped angle elbow: every anchor from the plate widths the development passes.
TEST_F(Marking_Bends_Test, SlopedAngleElbowFromItsPlateWidths) {
  Size(0, 400), Size(1, 300), Size(2, 400), Size(3, 300), Size(38, 90);
  EXPECT_EQ(KoubaiKakudoErubo_Texts(Part_View, 10, 20, 0, 100, 300, 150, 250),
            (Marking_Texts{{1, WH, "12-T", 180, 0, 0},
                           {2, WH, "12-B", 230, 0, 0},
                           {3, HW, "12-R", 125, 0, 0},
                           {4, HW, "12-L", 75, 0, 0}}));
}

}  // namespace
}  // namespace mrx6
