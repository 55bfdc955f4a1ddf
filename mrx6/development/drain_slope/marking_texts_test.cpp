#include "mrx6/development/drain_slope/marking_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/development/marking/texts_fixture.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/entry/tenkai_setting_row.h"
#include "mrx6/shell/spec_refresh.h"

namespace mrx6 {
namespace {

// The drain's plates shifted by a = 10 (top and bottom), b = 20 (left) and c = 30 (right): 200 + 10,
// 100 + 20 and 100 + 30.
TEST_F(Marking_Later_Test, DrainPlatesShiftedByTheirOwnOffsets) {
  EXPECT_EQ(Doren_Texts(10, 20, 30), (Marking_Texts{{1, Later_WH, "12-T", 210, 0, 0}, {2, Later_WH, "12-B", 210, 0, 0},
                                                   {3, Later_HW, "12-L", 120, 0, 0}, {4, Later_HW, "12-R", 130, 0, 0}}));
}

TEST_F(Marking_Family_Test, SlopedAndAngledHoppers) {
  Tenkai_Size[28] = 100;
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
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(KoubaiHopper_Texts(300, -20, 200, 180, c.left_off, c.right_off, c.ref),
              (Marking_Texts{{1, Size_Key_WH, "12-T", 170, 0, 0}, {2, Size_Key_WH, "12-B", 250, 0, 0},
                             {3, Size_Key_HW, "12-L", c.left, 0, 0}, {4, Size_Key_HW, "12-R", c.right, 0, 0}}));
  }
  // Angled hopper without offsets: the top and left plates with uncut corners start past the seam.
  Tenkai_Size[8] = 0;
  Tenkai_Size[31] = 0;
  EXPECT_EQ(KakudoHopper_Texts("カットなし", "カットなし", "カットなし", "カットなし"),
            (Marking_Texts{{1, Size_Key_WH, "12-T", 206, 0, 0}, {2, Size_Key_WH, "12-B", 200, 0, 0},
                           {3, Size_Key_HW, "12-L", 108, 0, 0}, {4, Size_Key_HW, "12-R", 100, 0, 0}}));
  Tenkai_Size[8] = 30;
  Tenkai_Size[31] = -15;
  EXPECT_EQ(KakudoHopper_Texts("ﾊｾﾞｶｯﾄ", "", "", ""),
            (Marking_Texts{{1, Size_Key_WH, "12-T", 200, 0, 0}, {2, Size_Key_WH, "12-B", 200, 0, 0},
                           {3, Size_Key_HW, "12-L", 115, 0, 0}, {4, Size_Key_HW, "12-R", 115, 0, 0}}));
}

}  // namespace
}  // namespace mrx6
