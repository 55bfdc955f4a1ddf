#include "mrx6/development/fixture_pipe/step_notch.h"

#include <gtest/gtest.h>

#include <vector>

#include "mrx6/development/state_reset_fixture.h"
#include "mrx6/development/core/streams.h"

namespace mrx6 {
namespace step_notch_test {

// A top edge 300 wide over an opening of 200, raised 15 with a further step of 5, 50 of raised edge on
// each side of the opening.
TEST(Step_Notch, ProfilesAndTheirAreas) {
  struct Case {
    const char* name;
    bool twenty;
    double flags;
    std::vector<double> moves;
    double area;
  };
  const Case cases[] = {
      // Rises over the whole left 50, falls over the last 7 of the right 50. Area under the profile:
      // 50 × 15 / 2 + 2 × 17.5 + 196 × 20 + 2 × 17.5 + 43 × 15 + 7 × 15 / 2 = 5062.5 mm².
      {"rise left, fall 7", false, 3072, {1, 50, 15, 1, 2, 5, 3073, 196, 0, 1, 2, -5, 1, 43, 0, 1, 7, -15}, 0.0050625},
      // Rises over the first 20, falls over the whole right 50:
      // 20 × 15 / 2 + 30 × 15 + 2 × 17.5 + 196 × 20 + 2 × 17.5 + 50 × 15 / 2 = 4965 mm².
      {"rise 20, fall right", true, 3072, {1, 20, 15, 1, 30, 0, 1, 2, 5, 3073, 196, 0, 1, 2, -5, 1, 50, -15}, 0.004965},
      // Only the run along the opening carries the flags.
      {"unflagged", false, 0, {1, 50, 15, 1, 2, 5, 1, 196, 0, 1, 2, -5, 1, 43, 0, 1, 7, -15}, 0.0050625},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset_Development_And_Entry_State();
    Outline_Cnt = 0;
    double area = -1;
    if (c.twenty) {
      Step_Notch20(300, 200, 50, 50, 15, 5, static_cast<int16_t>(c.flags), area);
    } else {
      Step_Notch7(300, 200, 50, 50, 15, 5, c.flags, area);
    }
    ASSERT_EQ(Outline_Cnt, 18);
    for (std::size_t i = 0; i < c.moves.size(); ++i) EXPECT_DOUBLE_EQ(Outline_List[i], c.moves[i]) << "entry " << i;
    EXPECT_NEAR(area, c.area, 1e-12);
  }
  Reset_Development_And_Entry_State();
}

// A collar of 100 with no lead and a tail of 50, rise 10 and a notch 5 deep. Area under the profile:
// 2 × 12.5 + 96 × 15 + 2 × 12.5 + 43 × 10 + 7 × 10 / 2 = 1955 mm², whatever the total width the closing
// move runs back along; the 20 profile over lead 50, tail 50:
// 20 × 10 / 2 + 30 × 10 + 2 × 12.5 + 96 × 15 + 2 × 12.5 + 50 × 10 / 2 = 2140 mm².
TEST(Step_Notch, AreaIsThatBetweenProfileAndItsBaseLine) {
  struct Case {
    const char* name;
    bool twenty;
    double total;
    std::vector<double> moves;
    double area;
  };
  const Case cases[] = {
      {"7, total 150", false, 150, {1, 0, 10, 1, 2, 5, 1025, 96, 0, 1, 2, -5, 1, 43, 0, 1, 7, -10}, 0.001955},
      {"7, total 999", false, 999, {1, 0, 10, 1, 2, 5, 1025, 96, 0, 1, 2, -5, 1, 43, 0, 1, 7, -10}, 0.001955},
      {"20, total 200", true, 200, {1, 20, 10, 1, 30, 0, 1, 2, 5, 1025, 96, 0, 1, 2, -5, 1, 50, -10}, 0.00214},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset_Development_And_Entry_State();
    Outline_Cnt = 0;
    double area = -1;
    if (c.twenty) {
      Step_Notch20(c.total, 100, 50, 50, 10, 5, 1024, area);
    } else {
      Step_Notch7(c.total, 100, 0, 50, 10, 5, 1024, area);
    }
    ASSERT_EQ(Outline_Cnt, 18);
    for (std::size_t i = 0; i < c.moves.size(); ++i) EXPECT_DOUBLE_EQ(Outline_List[i], c.moves[i]) << "entry " << i;
    EXPECT_NEAR(area, c.area, 1e-12);
  }
  Reset_Development_And_Entry_State();
}

}  // namespace step_notch_test
}  // namespace mrx6
