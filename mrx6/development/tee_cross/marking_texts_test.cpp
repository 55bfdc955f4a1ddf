#include "mrx6/development/tee_cross/marking_texts.h"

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
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace {

TEST_F(Marking_Family_Test, TAndCrossPipes) {
  // T pipe: top at 400/2 - 20 + 6 (uncut corner); left piece 1 without seam (S12 - S31 = 0, S16 < 0),
  // piece 2 at 240/2 + 8 (S13 - S32 > 0), right at 100 + 8 (no branch sizes S10, S11).
  Part_Block[8] = -20;
  Part_Block[5] = 240;
  Part_Block[12] = 500, Part_Block[31] = 500, Part_Block[16] = -1;
  Part_Block[13] = 300, Part_Block[32] = 200, Part_Block[17] = -1;
  EXPECT_EQ(TKan_Texts(Part_View, "カットなし"),
            (Marking_Texts{{1, Size_Key_WH, "12-T", 186, 0, 0}, {2, Size_Key_WH, "12-B", 186, 0, 0},
                           {3, Size_Key_HW, "12-L1", 100, 0, 0}, {4, Size_Key_HW, "12-L2", 128, 0, 0},
                           {5, Size_Key_HW, "12-R", 108, 0, 0}}));
  // Cross pipe: 400/2 + 10 + 6 (S12 > S31); the first left piece sits below the base line by the
  // straight run of end 1.
  Part_Block[8] = 10;
  Part_Block[31] = 400;
  Part_Block[16] = 600;
  TyokuSun_W1 = 40;
  EXPECT_EQ(Cross_Texts(Part_View), (Marking_Texts{{1, Size_Key_WH, "12-T", 216, 0, 0}, {2, Size_Key_WH, "12-B", 216, 0, 0},
                                          {3, Size_Key_HW, "12 左1", 108, -40, 0}, {4, Size_Key_HW, "12 左2", 138, 0, 0},
                                          {5, Size_Key_HW, "12 右1", 108, 0, 0}, {6, Size_Key_HW, "12 右2", 128, 0, 0}}));
  TyokuSun_W1 = 0;
}

}  // namespace
}  // namespace mrx6
