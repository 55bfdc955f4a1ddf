// The drains and the angle hopper as a user draws them in the program: the shape buttons of the entry
// form run the check and the sketch, whose picture and size block the rest of the program reads.
#include <gtest/gtest.h>

#include <cstddef>
#include <variant>

#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/program/program_fixture.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/picture/picture.h"

namespace mrx6 {
namespace {

using testing::Picture_Arcs;
using testing::ProgramTest;

// ﾄﾞﾚﾝRR from its button: the check's defaults give the reverse curve of radius 187.5 over the rise 150
// and the run 300, which reaches the size block while the check keeps its own R3.
TEST_F(ProgramTest, TheDrainButtonDrawsTheReverseCurveDrain) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  f.CBb_Doren_Click();
  ASSERT_EQ(Shape_Name, "ﾄﾞﾚﾝRR");
  EXPECT_EQ(Input_Size[12], 900);
  EXPECT_EQ(Input_Size[13], 750);
  EXPECT_NEAR(Input_Size[18], 187.5, 1e-9);
  EXPECT_NEAR(Input_Size[19], 187.5, 1e-9);
  EXPECT_EQ(Haze_CheckLen, 393);
  EXPECT_EQ(Haze_CheckLenKind, 1);
  // The inner corner, R2 and the two arcs of the reverse curve.
  EXPECT_EQ(Picture_Arcs(f.Pic1), 4u);
  EXPECT_TRUE(f.Size[Size_Map[20]].Visible.get());  // R5 beside the floor view
}

TEST_F(ProgramTest, TheAngleHopperButtonDrawsBothViews) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  f.CB_Hopper_Click();
  f.CB_HopHago[4].UserClick();
  ASSERT_EQ(Shape_Name, "角度ﾎｯﾊﾟｰ");
  EXPECT_EQ(Input_Size[2], 500);   // W2 = W1 − 100
  EXPECT_EQ(Input_Size[15], 450);  // L4: corner 4 as high as corner 1 with H2 flat
  EXPECT_TRUE(f.Size[Size_Map[14]].Visible.get());  // L3, placed by the side view
  EXPECT_EQ(Figure_Origin_X, Figure_Base_X + 5300);
  EXPECT_GT(f.Pic1.DisplayList().size(), 20u);
}

}  // namespace
}  // namespace mrx6
