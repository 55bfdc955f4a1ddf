// The later shapes' frame, run through the paddle sketch and the box-type silencer elbow: the three
// places a sketch is drawn, the two labels, the flange angles of the ends and the rows of the departures.
#include "mrx6/figures/later_frame/later_frame.h"

#include <variant>

#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/figures/elbow/test_fixture.h"
#include "mrx6/figures/odd_fittings/later_figures.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/set5/rows.h"

namespace mrx6 {
namespace later_frame_figure_test {
namespace {

class LaterFrame : public testing::With_Family_Rows<testing::ElbowFigureTest, set5_rows::Family> {
 protected:
  void SetUp() override {
    With_Family_Rows::SetUp();
    Heibei_Keisu = {1, 1, 1};
    Shape_Name = "片Rﾊｺﾞｲﾀ";
    Setu_Count = 1;
    Setu_Names = {"FG"};
    Set_SizeSlots(Entry_Sizes());
  }
  // A mark left on the picture before the run.
  static void Mark() { Target_Picture().Line(1, 1, 2, 2); }
  static bool Marked() {
    for (const vb::LineOp& l : Lines())
      if (l.x1 == 1 && l.y1 == 1 && l.x2 == 2 && l.y2 == 2) return true;
    return false;
  }
  static void Paddle() { Store_Figure_Worked(Byouga_KataRHagoita({500, 200, 700, 450}), Input_F->Sizes()); }
};

TEST_F(LaterFrame, EntryFormClearsAndPlacesTheBoxes) {
  Bunkatu_Enable = YokoHo_Enable = TateHo_Enable = -1;
  Mark();
  Paddle();
  EXPECT_FALSE(Marked());
  EXPECT_TRUE(Input_F->Size[Slot(Sym::L1)].Visible.get());
  EXPECT_EQ(Bunkatu_Enable, 0);
  EXPECT_EQ(YokoHo_Enable, 0);
  EXPECT_EQ(TateHo_Enable, 0);
  // The second view leaves the origin where it drew.
  EXPECT_EQ(Figure_Origin_X, Figure_Base_X + 6000);
  EXPECT_EQ(Figure_Origin_Y, Figure_Base_Y - 500);
}

// The part a stored item's load runs before the completion: the enables, the size block with the
// straights beside the arc (L1 - R1 = 250 up, W1 - R1 = 50 across), the largest side and end 1's, and the
// scale's governing size (the larger of W1 and L1), without clearing, drawing, placing a box, listing a
// flange angle or touching the labels.
TEST_F(LaterFrame, SizesPartWorksOutWithoutDrawing) {
  Bunkatu_Enable = YokoHo_Enable = TateHo_Enable = -1;
  Size_Entered = -1;
  Figure_Ready = -1;
  Input_F->LB_Heibei.Caption = "kept";
  Mark();
  const std::size_t marked = Ops().size();
  Store_Figure_Worked(KataR_Hagoita_Figure_Sizes({500, 200, 700, 450}), Entry_Sizes());
  EXPECT_EQ(Ops().size(), marked);
  EXPECT_FALSE(Input_F->Size[Slot(Sym::L1)].Visible.get());
  EXPECT_EQ(Bunkatu_Enable, 0);
  EXPECT_EQ(YokoHo_Enable, 0);
  EXPECT_EQ(TateHo_Enable, 0);
  EXPECT_EQ(Entry_Sizes()[Sym::R1], 450);
  EXPECT_EQ(Entry_Sizes()[Sym::C1], 250);
  EXPECT_EQ(Entry_Sizes()[Sym::C2], 50);
  EXPECT_EQ(MaxSize_List[0], 500);
  EXPECT_EQ(Leg_MaxSize[0], 500);
  EXPECT_FLOAT_EQ(Scale_BaseSize, 700);
  EXPECT_EQ(Accessory_Last, -1);
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "kept");
  EXPECT_EQ(SotoR_Text, "");
}

TEST_F(LaterFrame, OpeningFormDrawsOverWithTheSecondView) {
  Kaikou_Mode = "True";
  Mark();
  Paddle();
  EXPECT_TRUE(Marked());
  EXPECT_EQ(Figure_Origin_X, Figure_Base_X + 6000);
}

TEST_F(LaterFrame, PrintedSheetPrintsValuesWithoutTheSecondView) {
  Use_Print_Form();
  Set_SizeSlots(Entry_Sizes());
  Size_Value[static_cast<std::size_t>(Slot(Sym::W1))] = 500;
  Size_Value[static_cast<std::size_t>(Slot(Sym::H1))] = 200;
  Size_Value[static_cast<std::size_t>(Slot(Sym::L1))] = 700;
  Print_Setu_Texts[0] = {"ﾄﾞﾝ付FG", "D", "False"};
  Mark();
  Paddle();
  EXPECT_TRUE(Marked());
  EXPECT_TRUE(Printed(" 500"));
  EXPECT_TRUE(Printed(" 700"));
  EXPECT_EQ(Figure_Origin_X, Print_Base_X - 280);
  // The lists are rebuilt all the same.
  EXPECT_EQ(MaxSize_List[0], 500);
  EXPECT_EQ(Accessory_Last, 0);
}

TEST_F(LaterFrame, AreaCaptionOnlyWhenEnteredOrChanged) {
  const struct {
    int16_t entered, changed;
    const char* caption;
  } cases[] = {{0, 0, "kept"}, {-1, 0, "1.08"}, {0, -1, "1.08"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    Size_Entered = c.entered;
    Option_Changed = c.changed;
    Input_F->LB_Heibei.Caption = "kept";
    Paddle();
    EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), c.caption);
  }
}

TEST_F(LaterFrame, OuterLengthOnlyOnceTheEntryIsComplete) {
  Figure_Ready = -1;
  Paddle();
  EXPECT_EQ(SotoR_Text, "1706");
  Figure_Ready = 0;
  Paddle();
  EXPECT_EQ(SotoR_Text, "");
}

TEST_F(LaterFrame, FlangeAnglesOfFgTypeEndsOnly) {
  const struct {
    const char* joint;
    int16_t last;
  } cases[] = {{"共板", -1}, {"ﾄﾞﾝ付FG", 0}, {"KDFG", 0}, {"切放", -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.joint);
    Setu_Names = {c.joint};
    Paddle();
    ASSERT_EQ(Accessory_Last, c.last);
    if (c.last < 0) continue;
    EXPECT_EQ(Accessory_List[0].Name, c.joint);
    EXPECT_EQ(Accessory_List[0].W, 500);
    EXPECT_EQ(Accessory_List[0].H, 200);
  }
}

TEST_F(LaterFrame, AllSizesZero) {
  Size_Entered = -1;
  Store_Figure_Worked(Byouga_KataRHagoita({0, 0, 0, 0}), Entry_Sizes());
  EXPECT_EQ(Scale_BaseSize, 0);
  EXPECT_EQ(Entry_Sizes()[Sym::C1], 0);
  EXPECT_EQ(Entry_Sizes()[Sym::C2], 0);
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "0.00");
}

TEST_F(LaterFrame, DeparturesByFigure) {
  using E = Later_Frame_Steps::Ends;
  const Later_Frame_Steps silencer = Later_Frame_Steps_Of("Byouga_SirentE_Box");
  EXPECT_FALSE(silencer.end_list);
  EXPECT_EQ(silencer.accessories, E::None);
  EXPECT_EQ(silencer.second_view_drop, 700);
  EXPECT_EQ(silencer.area_coefficient, 2);
  const Later_Frame_Steps sloped = Later_Frame_Steps_Of("Byouga_Tankan_KanmatuKoubai");
  EXPECT_EQ(sloped.second_view_drop, 0);
  EXPECT_EQ(sloped.accessories, E::All);
  EXPECT_FALSE(sloped.outer_length);
  EXPECT_EQ(Later_Frame_Steps_Of("Byouga_HanenHagoita").area_coefficient, No_Area_Coefficient);
  // The silencer elbow leaves the ends' lists as they were and draws its side view 700 down.
  Shape_Name = "消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型";
  Set_SizeSlots(Entry_Sizes());
  Leg_MaxSize = {1, 2, 3, 4};
  Accessory_Last = 5;
  Store_Figure_Worked(Byouga_SirentE_Box({400, 300, 400, 400, 800, 200, 200, 200, 200, 0, 0, 600}), Entry_Sizes());
  EXPECT_EQ(Leg_MaxSize[1], 2);
  EXPECT_EQ(Accessory_Last, 5);
  EXPECT_EQ(Figure_Origin_Y, Figure_Base_Y - 700);
}

}  // namespace
}  // namespace later_frame_figure_test
}  // namespace mrx6
