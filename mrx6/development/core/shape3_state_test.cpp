#include "mrx6/development/core/shape3_state.h"

#include <gtest/gtest.h>

#include "mrx6/development/state_reset_fixture.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {
namespace shape3_state_test {

// A clear empties every slot but the T pipe's own 16 and 17, which keep the last development's words.
TEST(Cut_Slots, ClearKeepsOnlySlots16And17) {
  Reset_Development_And_Entry_State();
  for (std::size_t i = 0; i < Cut_Slot_Count; ++i) Cut_Slots[i] = Tuma_Cut_None;
  Cut_Slots[16] = Tuma_Cut_Slope;
  Cut_Slots_Clear();
  for (std::size_t i = 0; i < Cut_Slot_Count; ++i) {
    SCOPED_TRACE(i);
    if (i == 16) {
      EXPECT_EQ(Cut_Slots[i], "ハゼ勾配カット");
    } else if (i == 17) {
      EXPECT_EQ(Cut_Slots[i], "カットなし");
    } else {
      EXPECT_EQ(Cut_Slots[i], "");
    }
  }
  Reset_Development_And_Entry_State();
}

// Ears or half ears take the sloped cut, no ears the square cut; each seam reads its own setting.
TEST(Cut_Slots, EarWordFollowsTheSeamsEarSetting) {
  Reset_Development_And_Entry_State();
  const struct {
    int16_t s, w;
    const char* word_s;
    const char* word_w;
  } cases[] = {{1, 2, "ハゼ直角カット", "ハゼ勾配カット"},
               {2, 1, "ハゼ勾配カット", "ハゼ直角カット"},
               {3, 3, "ハゼ勾配カット", "ハゼ勾配カット"}};
  for (const auto& c : cases) {
    Mimi_Set = {0, c.s, c.w};
    EXPECT_EQ(Ear_Word(1), c.word_s);
    EXPECT_EQ(Ear_Word(2), c.word_w);
  }
  Mimi_Set = {0, 1, 1};
  Reset_Development_And_Entry_State();
}

}  // namespace shape3_state_test
}  // namespace mrx6
