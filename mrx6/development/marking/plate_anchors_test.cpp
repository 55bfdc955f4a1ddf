/*
 * Checks the three anchor rules against a table of part sizes, writing each row into Part_Block
 * and reading it back through Part_View.
 */
#include "mrx6/development/marking/plate_anchors.h"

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

TEST_F(Marking_Family_Test, AnchorRules) {
  struct Case {
    const char* what;
    double s0, s2, s8, s52, s28, ref;
    double t, s, h;  // rule T with h = 300, rules S and H with h = 200
  };
  // The expected values count HazeSiro_W as 8. In the fifth row S28 equals ref, which already
  // counts as reaching it, so S and H give 100 + 20 + 8 = 128; at 99 the 8 drops out.
  const Case cases[] = {
      {"wide end 1, offset toward end 2", 400, 300, -50, 0, 500, 100, 200, 100, 108},
      {"wide end 1, positive offset stays", 400, 300, 50, 0, 0, 100, 150, 100, 100},
      {"narrow end 1, positive offset", 300, 400, 30, 0, 0, 100, 180, 100, 100},
      {"narrow end 1, negative offset stays", 300, 400, -30, 0, 0, 100, 150, 100, 100},
      {"side offset with the straight run reaching", 400, 300, 0, 20, 100, 100, 150, 128, 128},
      {"side offset, straight run short", 400, 300, 0, 20, 99, 100, 150, 120, 120},
      {"negative side offset still takes the seam", 400, 300, 0, -20, 100, 100, 150, 108, 108},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // These slots are what the rules read as W1, W2, F1, Tenchi_Top and S1. Every row sets all
    // five, so no value carries over from the row before.
    Part_Block[0] = c.s0, Part_Block[2] = c.s2, Part_Block[8] = c.s8;
    Part_Block[52] = c.s52, Part_Block[28] = c.s28;
    EXPECT_EQ(Marking_Rule_T(Part_View, 300), c.t);
    EXPECT_EQ(Marking_Rule_S(Part_View, 200, c.ref), c.s);
    EXPECT_EQ(Marking_Rule_H(Part_View, 200, c.ref), c.h);
  }
}

}  // namespace
}  // namespace mrx6
