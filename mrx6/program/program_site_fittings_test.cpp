// The deformed short duct and the duct with chosen inner flange faces as a user draws them in the
// program: the straight-duct palette's buttons run the check and the two-view sketch, whose picture and
// size block the rest of the program reads.
#include <gtest/gtest.h>

#include <cstddef>
#include <variant>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/program/program_fixture.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/picture/picture.h"

namespace mrx6 {
namespace {

using testing::ProgramTest;

std::size_t Lines(const vb::Picture& pic) {
  std::size_t n = 0;
  for (const vb::DrawOp& op : pic.DisplayList()) n += std::holds_alternative<vb::LineOp>(op.op) ? 1 : 0;
  return n;
}

TEST_F(ProgramTest, TheDeformedShortDuctButtonDrawsBothViews) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  f.CB_Tyoku_Click();
  f.CBs_Choku_Click(3);
  ASSERT_EQ(Shape_Name, "変形短管");
  // The H-view stands beside the W-view, and the bulge's boxes are on their lines.
  EXPECT_EQ(Figure_Origin_X, Figure_Base_X + 4900);
  EXPECT_EQ(Figure_Origin_Y, Figure_Base_Y - 500);
  EXPECT_TRUE(f.Size[Size_Map[Sym::W2]].Visible.get());
  EXPECT_GT(Lines(f.Pic1), 20u);
}

TEST_F(ProgramTest, TheInnerFlangeFaceButtonDrawsTheSections) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  f.CB_Tyoku_Click();
  f.CBs_Choku_Click(4);
  ASSERT_EQ(Shape_Name, "内共板面指定");
  // The sketch always draws at its own scale and origin, whatever the opening button left.
  EXPECT_EQ(UtiTomoMen_Kaikou, 0);
  EXPECT_TRUE(f.Size[Size_Map[Sym::L1]].Visible.get());
  EXPECT_GT(Lines(f.Pic1), 20u);
}

}  // namespace
}  // namespace mrx6
