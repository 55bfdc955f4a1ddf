// The sloped elbow and the sloped S pipe as a user draws them in the program: the shape buttons run the
// check and the sketch with its end views, and the size block keeps what the sketch worked out.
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

TEST_F(ProgramTest, TheSlopedElbowButtonDrawsThePlanAndItsEndViews) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  f.CB_Erubo_K_Click(0);
  ASSERT_EQ(Shape_Name, "勾配_ｴﾙﾎﾞ");
  EXPECT_EQ(Input_Size[Sym::R2], 525);
  EXPECT_FLOAT_EQ(Scale_BaseSize, 525);
  // The seam round the inner wall, π·175/2 with no straights.
  EXPECT_EQ(Haze_CheckLen, 275);
  EXPECT_EQ(Haze_CheckLenKind, 1);
  EXPECT_GE(Picture_Arcs(f.Pic1), 2u);
  EXPECT_TRUE(f.PBox_Incline.Visible.get());
  // The end views leave the origin at the view along end 2.
  EXPECT_EQ(Figure_Origin_X, Figure_Base_X + 6000);
  EXPECT_EQ(Figure_Origin_Y, Figure_Base_Y - 2200);
}

TEST_F(ProgramTest, TheSlopedSPipeButtonSolvesBothWalls) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  f.CBb_S_K_Click();
  ASSERT_EQ(Shape_Name, "勾配_S管_R");
  // The button's run of 500 gives the inner radii 150; each outer radius is the inner one plus the width.
  EXPECT_EQ(Input_Size[Sym::L1], 500);
  EXPECT_EQ(Input_Size[Sym::R1], 150);
  EXPECT_EQ(Input_Size[Sym::R2], 450);
  EXPECT_EQ(Input_Size[Sym::R4], 450);
  // Both walls bend by the same angle, each arc of a wall by its wall's angle.
  EXPECT_GT(Input_Size[41], 0);
  EXPECT_EQ(Input_Size[41], Input_Size[44]);
  EXPECT_EQ(Input_Size[42], Input_Size[43]);
  EXPECT_NEAR(Input_Size[41], Input_Size[42], 1e-9);
  EXPECT_GE(Picture_Arcs(f.Pic1), 4u);
  EXPECT_EQ(Figure_Origin_X, Figure_Base_X + 6000);
  EXPECT_EQ(Figure_Origin_Y, Figure_Base_Y - 1200);
}

}  // namespace
}  // namespace mrx6
