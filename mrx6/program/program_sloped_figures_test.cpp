// The sloped elbow, the sloped S pipe and the sloped hopper as a user draws them in the program: the shape
// buttons run the check and the sketch with its end views, and the size block keeps what the sketch worked
// out; the S pipe and the hoppers then develop. It starts the program (a new job, the main menu's button)
// and develops what it drew, so it stands with the program's tests, not with the family's figures.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <string>
#include <variant>

#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/program/program_fixture.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/picture/picture.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/entry/shape_reselect.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_number.h"

namespace mrx6 {
namespace program_sloped_figures_test {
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

// A sloped shape from its button in a new job, typed through with the straights given (every other size
// as the check proposes it), developed from the entry form: one part of its four plates.
void Expect_Four_Plates(void (*button)(Input_F_Entry&), const std::string& shape, const std::string& straights) {
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  button(f);
  ASSERT_EQ(Shape_Name, shape);
  while (Size_Index <= 25) {
    const std::string symbol = f.LabelN[Size_Index].Caption.get();
    const bool straight = !straights.empty() && (symbol == "S1" || symbol == "S2");
    if (straight) f.Size[Size_Index].Text = "";
    f.Size[Size_Index].Type((straight ? straights : std::string()) + "\r");
  }
  f.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1);
  f.CB_Tenkai.UserClick();
  EXPECT_EQ(Tenkai_Error_Text, "");
  EXPECT_EQ(Part_Count[0], 1);
  for (int p = 1; p <= 4; ++p) EXPECT_GT(Item_Kind[1][static_cast<std::size_t>(8 + p)], 0) << p;
}

TEST_F(ProgramTest, TheSlopedSPipeDevelopsIntoItsFourPlates) {
  New_Job();
  Expect_Four_Plates([](Input_F_Entry& f) { f.CBb_S_K_Click(); }, "勾配_S管_R", "");
}

// The hoppers with straights of 100 at both ends, which their end edges meet square.
TEST_F(ProgramTest, TheAngleHopperDevelopsIntoItsFourPlates) {
  New_Job();
  Expect_Four_Plates(
      [](Input_F_Entry& f) {
        f.CB_Hopper_Click();
        f.CB_HopHago[4].UserClick();
      },
      "角度ﾎｯﾊﾟｰ", "100");
}

// An angle hopper whose top rises along both its sides, as a shop typed it: the check lays the top as the
// rectangle W2 × H2 its joint meets, so that every plate is laid from the true lengths of its edges, and it
// develops into its four plates.
void Expect_Angle_Hopper_Develops(const std::map<std::string, std::string>& typed) {
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  f.CB_Hopper_Click();
  f.CB_HopHago[4].UserClick();
  ASSERT_EQ(Shape_Name, "角度ﾎｯﾊﾟｰ");
  while (Size_Index <= 25) {
    const auto it = typed.find(f.LabelN[Size_Index].Caption.get());
    if (it != typed.end()) f.Size[Size_Index].Text = it->second;
    f.Size[Size_Index].Type("\r");
  }
  // Every size stands as typed: the check took the item.
  for (int16_t i = 0; i <= 25; ++i) {
    const auto it = typed.find(f.LabelN[i].Caption.get());
    if (f.Size[i].Visible && it != typed.end()) EXPECT_EQ(f.Size[i].Text.get(), it->second) << it->first;
  }
  f.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1);
  f.CB_Tenkai.UserClick();
  EXPECT_EQ(Tenkai_Error_Text, "");
  EXPECT_EQ(Part_Count[0], 1);
}

TEST_F(ProgramTest, AnAngleHopperRisingAlongBothSidesDevelops) {
  New_Job();
  Expect_Angle_Hopper_Develops({{"W1", "1085"}, {"H1", "210"}, {"W2", "1038"}, {"H2", "119"}, {"L1", "494"},
                                {"L2", "341"}, {"F1", "53"}, {"S1", "233"}, {"S2", "54"}, {"L3", "445"},
                                {"C2", "119"}});
}

// Steeper: the top falling along W2 and rising along H2 by nearly all its side can.
TEST_F(ProgramTest, AnAngleHopperFallingAlongW2AndRisingSteeplyAlongH2Develops) {
  New_Job();
  Expect_Angle_Hopper_Develops({{"W1", "1011"}, {"H1", "156"}, {"W2", "2289"}, {"H2", "492"}, {"L1", "1126"},
                                {"L2", "906"}, {"F1", "111"}, {"S1", "226"}, {"S2", "129"}, {"L3", "1391"},
                                {"C2", "254"}});
}

// No straight at the top: the joint stands square on the tilted top.
TEST_F(ProgramTest, AnAngleHopperRisingAlongBothSidesWithoutStraightsDevelops) {
  New_Job();
  Expect_Angle_Hopper_Develops({{"W1", "1085"}, {"H1", "210"}, {"W2", "1038"}, {"H2", "119"}, {"L1", "494"},
                                {"L2", "341"}, {"F1", "53"}, {"S1", "0"}, {"S2", "0"}, {"L3", "445"},
                                {"C2", "119"}});
}

TEST_F(ProgramTest, TheSlopedHopperDevelopsIntoItsFourPlates) {
  New_Job();
  Expect_Four_Plates([](Input_F_Entry& f) { f.CB_Hopper_K_Click(); }, "勾配_ﾎｯﾊﾟｰ", "100");
}

// A sloped elbow whose ends differ in height: the plan lays the ends' top and bottom offsets so that the
// side strips close over the difference (地平 where the combo showed なし). A user who picks なし again is
// given those offsets back, and the item develops.
void Expect_Nashi_Keeps_Closing_Offsets(const std::string& shape) {
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  Shape_Name = shape;
  Silent_Check = -1;
  Shape_Reselect();
  Silent_Check = 0;
  ASSERT_EQ(Shape_Name, shape);
  ASSERT_TRUE(f.CBox_Tenchi[0].Visible.get());
  while (Size_Index <= 25) {
    if (f.LabelN[Size_Index].Caption.get() == "H2")
      f.Size[Size_Index].Text = vb::CStr(vb::Val(f.Size[Size_Map[Sym::H1]].Text.get()) + 150);
    f.Size[Size_Index].Type("\r");
  }
  const double H1 = vb::Val(f.Size[Size_Map[Sym::H1]].Text.get());
  const double H2 = vb::Val(f.Size[Size_Map[Sym::H2]].Text.get());
  ASSERT_EQ(H2, H1 + 150);
  f.CBox_Tenchi[0].UserSelect(std::string_view(Word_Tenchi_None));
  EXPECT_NE(f.CBox_Tenchi[0].Text.get(), Word_Tenchi_None);
  // The top edge of end 1 stands that much higher than its bottom edge does, against end 2.
  EXPECT_EQ(Tenchi_Top[0] - Tenchi_Bottom[0], H1 - H2);
  f.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1);
  EXPECT_EQ(Tenchi_Top[0] - Tenchi_Bottom[0], H1 - H2);
  f.CB_Tenkai.UserClick();
  EXPECT_EQ(Tenkai_Error_Text, "");
  EXPECT_EQ(Part_Count[0], 1);
}

TEST_F(ProgramTest, ASlopedElbowOfUnequalEndsKeepsOffsetsThatCloseWhenNashiIsPicked) {
  New_Job();
  Expect_Nashi_Keeps_Closing_Offsets("勾配_ｴﾙﾎﾞ");
}

TEST_F(ProgramTest, ASideSlopedElbowOfUnequalEndsKeepsOffsetsThatCloseWhenNashiIsPicked) {
  New_Job();
  Expect_Nashi_Keeps_Closing_Offsets("勾配ｴﾙﾎﾞ立");
}

TEST_F(ProgramTest, SlopedAngleElbowsOfUnequalEndsKeepOffsetsThatCloseWhenNashiIsPicked) {
  New_Job();
  Expect_Nashi_Keeps_Closing_Offsets("勾配角度ｴﾙﾎﾞ_R");
}

TEST_F(ProgramTest, SlopedInnerCornerAngleElbowsOfUnequalEndsKeepOffsetsThatCloseWhenNashiIsPicked) {
  New_Job();
  Expect_Nashi_Keeps_Closing_Offsets("勾配角度ｴﾙﾎﾞ_内");
}

}  // namespace
}  // namespace program_sloped_figures_test
}  // namespace mrx6
