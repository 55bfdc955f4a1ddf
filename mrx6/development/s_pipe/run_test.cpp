// The S pipe as the program develops it: the families' installers and the part set-up of the start-up,
// the entered sizes, drops and ends in, the development run, the part stored.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/development/core/double_bend_state.h"
#include "mrx6/entry/item_inputs.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace {

// The shapes fixture's FG ends, the S-pipe family and the size set-up installed as the start-up installs
// them, one arc-division band for the drawing, and the double seams of the side plates slope-cut by a run
// of 10, as a shop sets them: a dropping plate tilts the side plates' ends.
class SKan_Run_Test : public Tenkai_Shapes_Test {
 protected:
  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
    Install_Catalogue();
    EnkoBun_Tbl[1].最大サイズ = 100000;
    EnkoBun_Tbl[1].分割数 = 72;
    HazeCut_Table[2].勾配カット_ha1 = 10;
  }
  static std::vector<double> Stored_Outline(int p) {
    std::vector<double> s;
    for (int i = 0; i <= static_cast<int>(Item_Zahyou_Last[static_cast<std::size_t>(p)]); ++i) s.push_back(Item_Zahyou(p, i));
    return s;
  }
};

// An S管_内角 entered as its sketch stores it: 500 × 300 at end 1, offsets 300 over 1000, bends of R 200 at
// 90° with corner straights of 400, the bottom plate rising 60 towards end 2 (so the side plates stand 240
// high there). The run develops it into one stored part: the flat top plate, the dropping bottom plate laid
// out by triangles, the two side plates, each outline back onto its start; the dropping plate's end 2 is as
// wide as the plate.
TEST_F(SKan_Run_Test, ADroppingInnerCornerSPipeIsDevelopedAndStored) {
  Entered_Sizes = {};
  Entered_Sizes[0] = Entered_Sizes[2] = 500;
  Entered_Sizes[1] = 300, Entered_Sizes[3] = 240;
  Entered_Sizes[8] = Entered_Sizes[9] = 300, Entered_Sizes[12] = 1000;
  Entered_Sizes[17] = Entered_Sizes[19] = 200, Entered_Sizes[42] = Entered_Sizes[44] = 90;
  Entered_Sizes[31] = Entered_Sizes[32] = 400;
  Tenchi_Top[0] = 0, Tenchi_Bottom[0] = 60;
  Tenkai_Shape = "S管_内角";
  Entered_Shape(Tenkai_Shape);
  Tenkai_Call_Item();
  ASSERT_EQ(Tenkai_Error_Text, "");
  // The part's sizes, made from the item as the run's set-up makes them.
  Tenkai_Size_Set(Development_Item(), Part_Block);
  EXPECT_EQ(Part_Block[53], 60);
  ASSERT_EQ(Part_Count[0], 1);
  const std::vector<std::vector<double>> contours = Split_Contours(Stored_Outline(1));
  ASSERT_EQ(contours.size(), 4u);
  for (std::size_t c = 0; c < contours.size(); ++c) {
    const Contour_Walk w = Walk_Contour(contours[c], 0);
    EXPECT_NEAR(w.points.back().first, w.points.front().first, 1e-9) << "contour " << c + 1;
    EXPECT_NEAR(w.points.back().second, w.points.front().second, 1e-9) << "contour " << c + 1;
  }
  const SKan_Module& m = SKan_M;
  const SKan_DevPt &a = m.SKan_DevA[static_cast<std::size_t>(m.SKan_PathCntA)],
                   &b = m.SKan_DevB[static_cast<std::size_t>(m.SKan_PathCntB)];
  EXPECT_GT(a.Y, 1000);  // laid out by triangles of true lengths, longer than the plan
  EXPECT_NEAR(std::hypot(b.X - a.X, b.Y - a.Y), 500, 1e-6);
  for (std::size_t k = 9; k <= 12; ++k) EXPECT_GT(Item_Kind[1][k], 0) << "plate area " << k - 8;
}

}  // namespace
}  // namespace mrx6
