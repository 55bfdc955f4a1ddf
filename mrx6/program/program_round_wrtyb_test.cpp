// The two-branch reducer 丸WRTYB管 as a user develops it in the program: the round palette, the sizes as
// the input check proposes them, and the development window with the cone, the collars and the branch
// pipes in one part.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/program/program_fixture.h"

namespace mrx6 {
namespace {

using testing::ProgramTest;

TEST_F(ProgramTest, TheTwoBranchReducerDevelopsFromTheEntryForm) {
  Round_Palette().CB_Maru_WRTYB[0].UserClick();
  ASSERT_EQ(Shape_Name, "丸WRTYB管");
  Proposed_Sizes_Developed();
  EXPECT_EQ(Tenkai_Error_Text, "");
  EXPECT_EQ(Part_Count[0], 1);
  // The cone in the sheets 主管板取り asks for, then each collar and pipe the item has.
  const auto& s = Entry_Sizes();
  const int pieces = (s[16] == 2 ? 2 : 1) + (s[28] > 0) + (s[29] > 0) + (s[4] > 0) + (s[6] > 0);
  EXPECT_GE(pieces, 3);
  EXPECT_EQ(Stored_Plates(), pieces);
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(Item_Kind[1][static_cast<std::size_t>(8 + k)] > 0, k <= pieces) << k;
}

}  // namespace
}  // namespace mrx6
