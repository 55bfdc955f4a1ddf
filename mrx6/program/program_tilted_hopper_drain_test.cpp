// The drains and the angle hopper as a user draws them in the program: the shape buttons of the entry
// form run the check and the sketch, whose picture and size block the rest of the program reads.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <string>
#include <variant>

#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/streams.h"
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
  EXPECT_EQ(Entry_Sizes()[12], 900);
  EXPECT_EQ(Entry_Sizes()[13], 750);
  EXPECT_NEAR(Entry_Sizes()[18], 187.5, 1e-9);
  EXPECT_NEAR(Entry_Sizes()[19], 187.5, 1e-9);
  EXPECT_EQ(Haze_CheckLen, 393);
  EXPECT_EQ(Haze_CheckLenKind, 1);
  // The inner corner, R2 and the two arcs of the reverse curve.
  EXPECT_EQ(Picture_Arcs(f.Pic1), 4u);
  EXPECT_TRUE(f.Size[Size_Map[20]].Visible.get());  // R5 beside the floor view
}

// The same drain developed from the entry form: one part of the two side plates and the two wraps.
TEST_F(ProgramTest, TheDrainDevelopsIntoItsFourPlates) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  f.CBb_Doren_Click();
  ASSERT_EQ(Shape_Name, "ﾄﾞﾚﾝRR");
  const std::map<std::string, std::string> typed{
      {"W1", "500"}, {"H1", "400"}, {"W2", "500"}, {"F1", "250"}, {"F2", "250"}, {"R1", "250"}, {"F3", "150"},
      {"R2", "200"}, {"C1", "250"}, {"C2", "300"}, {"R5", "0"},  {"S1", "0"},  {"S2", "0"}};
  while (Size_Index <= 25) {
    const auto it = typed.find(f.LabelN[Size_Index].Caption.get());
    if (it != typed.end()) f.Size[Size_Index].Text = "";
    f.Size[Size_Index].Type((it == typed.end() ? std::string() : it->second) + "\r");
  }
  f.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1);
  f.CB_Tenkai.UserClick();
  EXPECT_EQ(Tenkai_Error_Text, "");
  EXPECT_EQ(Part_Count[0], 1);
  // Plates 1-4 have their areas, a fifth none.
  for (int p = 1; p <= 4; ++p) EXPECT_GT(Item_Kind[1][static_cast<std::size_t>(8 + p)], 0) << p;
  EXPECT_EQ(Item_Kind[1][13], 0);
}

TEST_F(ProgramTest, TheAngleHopperButtonDrawsBothViews) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  f.CB_Hopper_Click();
  f.CB_HopHago[4].UserClick();
  ASSERT_EQ(Shape_Name, "角度ﾎｯﾊﾟｰ");
  EXPECT_EQ(Entry_Sizes()[2], 500);   // W2 = W1 − 100
  EXPECT_EQ(Entry_Sizes()[15], 450);  // L4: corner 4 as high as corner 1 with H2 flat
  EXPECT_TRUE(f.Size[Size_Map[14]].Visible.get());  // L3, placed by the side view
  EXPECT_EQ(Figure_Origin_X, Figure_Base_X + 5300);
  EXPECT_GT(f.Pic1.DisplayList().size(), 20u);
}

}  // namespace
}  // namespace mrx6
