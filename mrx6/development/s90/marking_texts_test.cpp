#include "mrx6/development/s90/marking_texts.h"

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

TEST_F(Marking_Family_Test, S90TextsTenUp) {
  // S90: every text 10 up; the bottom plate has an offset S53, so no seam allowance there.
  Part_Block[52] = 0, Part_Block[53] = 5;
  EXPECT_EQ(S90_Texts(Part_View), (Marking_Texts{{1, Size_Key_WH, "12-T", 206, 10, 0}, {2, Size_Key_WH, "12-B", 200, 10, 0},
                                        {3, Size_Key_HW, "12-L", 108, 10, 0}, {4, Size_Key_HW, "12-R", 108, 10, 0}}));
}

}  // namespace
}  // namespace mrx6
