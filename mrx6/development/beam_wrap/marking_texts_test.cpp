#include "mrx6/development/beam_wrap/marking_texts.h"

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

// The both-angled wrap W 300, H 200: its right anchor moves by half the overhang S4 − S0 + S10.
TEST_F(Marking_Bends_Test, BothAngledWrapMovesItsSideTexts) {
  Size(1, 200);
  Tenkai_Shape = "ﾊﾘﾏｷ_両角";
  Size(0, 300), Size(4, 400), Size(10, 20);
  EXPECT_EQ(Hari_Texts(Part_View), (Marking_Texts{{1, HW, "12-T", 100, 0, 0},
                                         {2, HW, "12-B", 100, 0, 0},
                                         {3, WH, "12-L", 218, 0, 0},
                                         {4, WH, "12-R", 218, 0, 0}}));
}

}  // namespace
}  // namespace mrx6
