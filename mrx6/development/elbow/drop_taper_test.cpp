#include "mrx6/development/elbow/drop_taper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "mrx6/development/elbow/drop_fixture.h"
#include "mrx6/development/elbow/plates.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace {

class Erubo_DropTaper_Test : public Erubo_Drop_Test {};

TEST_F(Erubo_DropTaper_Test, FoldModeByPlateAndDrop) {
  struct Case {
    int16_t plate;
    double drop;
    const char* mode;
  };
  for (const Case& c : std::vector<Case>{{1, 50, "Ori_A"}, {2, -50, "Ori_A"}, {1, -50, "Ori_B"}, {2, 50, "Ori_B"},
                                         {1, 0, ""}, {2, 0, ""}}) {
    EXPECT_EQ(Ochi_Fold_Mode(c.plate, c.drop), c.mode) << "plate " << c.plate << " drop " << c.drop;
  }
}

// Legs of 100 with the taper line from corner to corner, 100√2 = 141.421 in plan; a drop of 100 makes
// it √(141.421² + 100²) = 173.205 slant. With the apex at end A the heights rise from 0 and the first ray
// is end A's edge (200); with the apex at end B the heights fall to 0 at end B, the first ray runs from
// end A's outer corner to the apex, √(100² + 100² + 300²) = 331.662, as a main fold. Either way the fan
// keeps its true lengths, the shape lines close and the area is that of its triangles.
TEST_F(Erubo_DropTaper_Test, BothApexesKeepTrueLengths) {
  const double Lt = std::sqrt(2 * 100.0 * 100 + 100 * 100);
  for (const int16_t plate : {1, 2}) {
    SCOPED_TRACE("plate " + std::to_string(plate));
    Lists_Empty();
    Kind_Now = {};
    Elbow("内ﾃｰﾊﾟｰｴﾙﾎﾞ", 100, 100, 100);
    int16_t index = plate;
    double angle = 0, x = 0, y = 0;
    Tenkai_Erubo_OchiTaperR(Part_View, index, angle, x, y);
    const Ochi_Point_Rec& bo = Ochi_Point[Ochi_Div.N];
    double au = 0, av = -200, r0 = 200, closing = 0;
    if (plate == 1) {
      EXPECT_NEAR(bo.z, 100, 1e-6);
      closing = Tri(bo.r, Lt, 200);  // apex I_A, end B's outer and inner corner
    } else {
      EXPECT_EQ(bo.z, 0);
      r0 = std::sqrt(100.0 * 100 + 100 * 100 + 300 * 300);
      EXPECT_EQ(Ori_List[5], 20);
      au = Ori_List[6];
      av = Ori_List[7];
      EXPECT_NEAR(std::hypot(au, av), r0, 1e-6);
      EXPECT_NEAR(std::hypot(au, av + 200), Lt, 1e-6);  // I_B to I_A
      closing = Tri(Lt, 200, r0);                    // apex I_B, end A's inner and outer corner
      EXPECT_EQ(Folds(20), 1);
      EXPECT_EQ(Folds(10), Ochi_Div.N);
    }
    const double fan = Fan_Area(au, av, r0);
    if (plate == 2) {
      EXPECT_NEAR(bo.r, 200, 1e-9);  // the last ray lies on end B
    }
    const double expected = (fan + closing + Arc_Change() + 8000) / 1e6;
    EXPECT_NEAR(Kind_Now[8 + plate], expected, 1.1e-5);
    Kei_Returns();
  }
}

// The top plate folds about end A's inner corner and the bottom plate (rising) about end B's.
TEST_F(Erubo_DropTaper_Test, Pictures) {
  Elbow("内ﾃｰﾊﾟｰｴﾙﾎﾞ", 100, 150, 100);
  Png_Of("erubo_drop_inner_taper", Tenkai_Erubo_OchiTaperR);
  EXPECT_GT(Item_Kind[1][9], 0);
  EXPECT_GT(Item_Kind[1][10], 0);
}

TEST_F(Erubo_DropTaper_Test, FlatTaperPlateHasNoFoldAndIsADevelopmentError) {
  Elbow("内ﾃｰﾊﾟｰｴﾙﾎﾞ", 100, 100, 100);
  Erubo_Drop = 0;
  int16_t plate = 1;
  double angle = 0, x = 0, y = 0;
  EXPECT_THROW(Tenkai_Erubo_OchiTaperR(Part_View, plate, angle, x, y), Tenkai_Error);
  EXPECT_EQ(Outline_Cnt, 0);
}

}  // namespace
}  // namespace mrx6
