// The T-shaped deformed box in elevation, and the area label it shares with the cornered cut plates.
#include <cmath>

#include "mrx6/checks/heibei_coeff.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/figures/box/deformed_box_figure.h"
#include "mrx6/figures/sheet_area.h"
#include "mrx6/figures/elbow/test_fixture.h"
#include "mrx6/figures/plates/plate_figures.h"
#include "mrx6/program/shape_rows_fixture.h"

namespace mrx6 {
namespace {

class DeformedBoxFigure : public testing::ElbowFigureTest {
 protected:
  void SetUp() override {
    testing::Plain_Entry_Forms();
    ElbowFigureTest::SetUp();
    testing::Program_Shape_Rows();
    Shape_Name = "変形ﾎﾞｯｸｽ_T";
    Set_SizeSlots(Entry_Sizes());
    Figure_Ready = -1;
  }
  // The input check's default T box: W1 600, H1 500, C1 = C2 = C3 = 250, F1 = F2 = 300, L1 = 750.
  static void Defaults() {
    Input_F->Sizes()[0] = 600, Input_F->Sizes()[1] = 500, Input_F->Sizes()[8] = 300, Input_F->Sizes()[9] = 300, Input_F->Sizes()[12] = 750;
    Input_F->Sizes()[31] = Input_F->Sizes()[32] = Input_F->Sizes()[33] = 250;
  }
  void Type_Sections(const char* c1, const char* c2, const char* c3) {
    Input_F->Size[Slot(Sym::C1)].Text = c1;
    Input_F->Size[Slot(Sym::C2)].Text = c2;
    Input_F->Size[Slot(Sym::C3)].Text = c3;
  }
  // The drawn outline in model millimetres: the lines in the pen of the last one drawn, which closes it
  // (the dimension lines are grey).
  static double Outline_Length() {
    double total = 0;
    for (const vb::LineOp& l : Lines())
      if (l.color == Lines().back().color) total += std::hypot(l.x2 - l.x1, l.y2 - l.y1);
    return total / Pic_Scale(1);
  }
};

TEST_F(DeformedBoxFigure, DefaultTBox) {
  Defaults();
  Type_Sections("250", "250", "250");
  const Figure_Worked item = Byouga_HBox(Figure_Item(Entry_Sizes()));
  // The end heights W1 - F1 and W1 - F2 for F3, S1 and F4, S2, returned for the item.
  ASSERT_EQ(item.sizes.size(), 4u);
  for (int slot : {10, 11, 28, 29}) EXPECT_EQ(item.Of(static_cast<int16_t>(slot), -1), 300) << slot;
  EXPECT_FLOAT_EQ(Scale_BaseSize, 750);
  EXPECT_EQ(MaxSize_List[0], 750);
  EXPECT_TRUE(Printed("750 L"));
  // The profile: up the left end to 300, along C1, up to 600, along C2, down to 300, along C3, down, back.
  EXPECT_TRUE(Has_Line(0, 0, 0, 300));
  EXPECT_TRUE(Has_Line(0, 300, 250, 300));
  EXPECT_TRUE(Has_Line(250, 300, 250, 600));
  EXPECT_TRUE(Has_Line(250, 600, 500, 600));
  EXPECT_TRUE(Has_Line(500, 600, 500, 300));
  EXPECT_TRUE(Has_Line(500, 300, 750, 300));
  EXPECT_TRUE(Has_Line(750, 300, 750, 0));
  EXPECT_TRUE(Has_Line(750, 0, 0, 0));
  // Wrap 2 x (600 + 750) x 500 = 1.35 m², sides 2 x (300·250 + 600·250 + 300·250) = 0.6 m².
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "1.95");
  for (int symbol : {Sym::W1, Sym::H1, Sym::C1, Sym::C2, Sym::C3, Sym::F1, Sym::F2, Sym::F3, Sym::F4})
    EXPECT_TRUE(Input_F->Size[Slot(symbol)].Visible.get()) << symbol;
  Write(Input_F->Pic1, "deformed_box_t_entry");
}

TEST_F(DeformedBoxFigure, ProfilePerimeterIsWhatTheWrapPlateCounts) {
  struct Case {
    double W1, F1, F2, C1, C2, C3;
  } cases[] = {{600, 300, 300, 250, 250, 250}, {800, 100, 500, 300, 200, 400}, {500, 0, 0, 100, 300, 200}};
  Figure_Worked last;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.W1 << " " << c.F1 << " " << c.F2);
    Input_F->Pic1.Cls();
    Entry_Sizes()[0] = c.W1, Entry_Sizes()[8] = c.F1, Entry_Sizes()[9] = c.F2;
    Entry_Sizes()[31] = c.C1, Entry_Sizes()[32] = c.C2, Entry_Sizes()[33] = c.C3;
    Entry_Sizes()[12] = c.C1 + c.C2 + c.C3;
    last = Byouga_HBox_T(Figure_Item(Entry_Sizes()));
    // Only the outline is in the plain pen of the first line; the dimension lines are grey.
    EXPECT_NEAR(Outline_Length(), 2 * (c.W1 + Entry_Sizes()[12]), 1e-6);
  }
  // F1 = F2 = 0: a plain rectangle W1 high.
  EXPECT_EQ(last.Of(28), 500);
  EXPECT_EQ(last.Of(29), 500);
}

TEST_F(DeformedBoxFigure, LengthTextOnlyWhenEverySectionHoldsText) {
  Defaults();
  Type_Sections("250", "", "250");
  Store_Figure_Worked(Byouga_HBox(Figure_Item(Entry_Sizes())), Entry_Sizes());
  EXPECT_FALSE(Printed("750 L"));
}

TEST_F(DeformedBoxFigure, MountainBoxClearsAndDrawsNothing) {
  Shape_Name = "変形ﾎﾞｯｸｽ_山";
  Set_SizeSlots(Entry_Sizes());
  Defaults();
  Pic_Line(0, 0, 100, 100, 2);
  Store_Figure_Worked(Byouga_HBox(Figure_Item(Entry_Sizes())), Entry_Sizes());
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "0.00");
}

TEST_F(DeformedBoxFigure, AreaLabelFollowsFigureReady) {
  Defaults();
  Input_F->LB_Heibei.Caption = "9.99";
  Figure_Ready = 0;
  Store_Figure_Worked(Byouga_HBox(Figure_Item(Entry_Sizes())), Entry_Sizes());
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "9.99");
}

TEST_F(DeformedBoxFigure, CutPlateAreas) {
  struct Case {
    const char* shape;
    double W1, H1;
    std::vector<std::pair<int, double>> corners;  // slot, value
    float coefficient;
    const char* caption;
  } cases[] = {
      // 0.5 − 4·(100·50)/1e6 = 0.48
      {"切板_角角", 1000, 500, {{31, 100}, {32, 50}, {33, 100}, {34, 50}, {35, 100}, {36, 50}, {37, 100}, {23, 50}}, 1.0f, "0.48"},
      // triangles: half of each rectangle, 0.5 − 0.01
      {"切板_角直", 1000, 500, {{31, 100}, {32, 50}, {33, 100}, {34, 50}, {35, 100}, {36, 50}, {37, 100}, {23, 50}}, 1.0f, "0.49"},
      // 0.5 − 4·0.01 + 4·0.01·π/4 = 0.491416
      {"切板_角R", 1000, 500, {{31, 100}, {32, 100}, {33, 100}, {34, 100}}, 1.0f, "0.49"},
      {"切板_角角", 600, 400, {}, 1.0f, "0.24"},
      {"切板_角R", 1000, 500, {{31, 100}, {32, 100}, {33, 100}, {34, 100}}, 1.2f, "0.59"},  // 0.5897
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    Entry_Sizes().fill(0);
    Shape_Name = c.shape;
    Heibei_Keisu = {c.coefficient, 1, 1};
    Entry_Sizes()[0] = c.W1, Entry_Sizes()[1] = c.H1;
    for (const auto& [slot, v] : c.corners) Entry_Sizes()[static_cast<std::size_t>(slot)] = v;
    Kiriita_Kakukaku_Heibei(Figure_Item(Entry_Sizes()));
    EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), c.caption);
  }
  EXPECT_NEAR(Item_Area, 0.491416 * 1.2, 1e-5);
}

TEST_F(DeformedBoxFigure, ListsOfNothingLeaveZero) {
  const double none[] = {0, -5, -100};
  Scale_BaseSize = 77;
  MaxSize_List = {5, 5, 5};
  ScaleBase_FromList(none, 3);
  MaxSize_FromList(none, 3);
  EXPECT_FLOAT_EQ(Scale_BaseSize, 0);
  EXPECT_EQ(MaxSize_List[0], 0);
  EXPECT_EQ(MaxSize_List[1], 0);
}

}  // namespace
}  // namespace mrx6
