// The RT pipe 丸RT管 as a user develops it in the program with the round-duct setting of the branch joint
// at pattern B: the round palette, the sizes as the input check proposes them, and the development window
// with the main pipe, the reducer, the branch plate and the outlet in one part.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/round/round.h"
#include "mrx6/development/settings/db.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/program/program_fixture.h"

namespace mrx6 {
namespace {

using testing::ProgramTest;

TEST_F(ProgramTest, TheRTPipeDevelopsInJointPatternBFromTheEntryForm) {
  Tenkai_Con.Execute("UPDATE 丸ダクト設定 SET \"丸T・Y管繋ぎ部ﾊﾟﾀｰﾝ設定\" = 1");
  TenkaiSet_MaruDuct("LOAD");
  Round_Palette().CB_Maru_RTKan[0].UserClick();
  ASSERT_EQ(Shape_Name, "丸RT管");
  Proposed_Sizes_Developed();
  EXPECT_EQ(Tenkai_Error_Text, "");
  EXPECT_EQ(Part_Count[0], 1);
  // Pattern B's state holds the main pipe's girth: pattern A keeps none.
  EXPECT_NEAR(Maru_M.Maru2.Maru2_Circ1, PI * Entry_Sizes()[0], 1e-9);
  // Main pipe, reducer and branch plate, and the outlet when it has a length; an area for each.
  const int pieces = 3 + (Entry_Sizes()[14] > 0);
  EXPECT_EQ(Stored_Plates(), pieces);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(Item_Kind[1][static_cast<std::size_t>(8 + k)] > 0, k <= pieces) << k;
}

}  // namespace
}  // namespace mrx6
