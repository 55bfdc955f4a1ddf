// The five- and six-face boxes: the plan and the side view on the entry form, the single view of each
// printed sheet, the largest size and the sheet area.
#include "mrx6/checks/heibei_coeff.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/figures/box/box_figure.h"
#include "mrx6/figures/elbow/test_fixture.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/box/rows.h"

namespace mrx6 {
namespace box_figure_test {
namespace {

struct Box {
  double W1 = 0, H1 = 0, L1 = 0, C1 = 0, R1 = 0, S1 = 0, S2 = 0;
};

class BoxFigure : public testing::With_Family_Rows<testing::ElbowFigureTest, box_rows::Family> {
 protected:
  void SetUp() override {
    With_Family_Rows::SetUp();
  }
  void Run(const char* shape, Box b) {
    Shape_Name = shape;
    Set_SizeSlots(Entry_Sizes());
    Store_Figure_Worked(Byouga_Box(b.W1, b.H1, b.L1, b.C1, b.R1, b.S1, b.S2), Entry_Sizes());
  }
  // The dimension line of pen 21 between the two picture points, in either direction.
  static bool Has_Picture_Line(double x1, double y1, double x2, double y2) {
    for (const vb::LineOp& l : Lines()) {
      const bool forward = std::fabs(l.x1 - x1) < 1e-6 && std::fabs(l.y1 - y1) < 1e-6 && std::fabs(l.x2 - x2) < 1e-6 &&
                           std::fabs(l.y2 - y2) < 1e-6;
      const bool back = std::fabs(l.x1 - x2) < 1e-6 && std::fabs(l.y1 - y2) < 1e-6 && std::fabs(l.x2 - x1) < 1e-6 &&
                        std::fabs(l.y2 - y1) < 1e-6;
      if (forward || back) return true;
    }
    return false;
  }
  static bool Has_Model_Line(double x1, double y1, double x2, double y2) {
    return Has_Picture_Line(PX(x1), PY(y1), PX(x2), PY(y2));
  }
};

TEST_F(BoxFigure, OpenBoxPlanAndSideViewOnTheEntryForm) {
  Run("5面ﾎﾞｯｸｽ", {600, 800, 500, 100, 200, 250, 300});
  EXPECT_EQ(Entry_Sizes()[0], 600);
  EXPECT_EQ(Entry_Sizes()[1], 800);
  EXPECT_EQ(Entry_Sizes()[12], 500);
  EXPECT_EQ(Entry_Sizes()[31], 100);
  EXPECT_EQ(Entry_Sizes()[16], 200);
  EXPECT_EQ(Entry_Sizes()[28], 250);
  EXPECT_EQ(Entry_Sizes()[29], 300);
  EXPECT_FLOAT_EQ(Scale_BaseSize, 600);  // the top face governs, not the height
  EXPECT_EQ(MaxSize_List[0], 600);        // nor in the largest size
  const double side_x = Figure_Origin_X, side_y = Figure_Origin_Y;
  EXPECT_DOUBLE_EQ(side_x, Input_F->Pic1.Width.get() * 0.6);
  EXPECT_DOUBLE_EQ(side_y, Figure_Base_Y);

  Figure_Origin(0);
  // The plan: its outline, the opening of diameter 200 about (250, 300), the dimension lines W1 above
  // (100 off), L1 to the left, S1 below and S2 to the right, each as long as its value.
  EXPECT_TRUE(Has_Model_Line(0, 0, 0, 500));
  EXPECT_TRUE(Has_Model_Line(600, 0, 600, 500));
  EXPECT_TRUE(Has_Model_Line(0, 0, 600, 0));
  EXPECT_TRUE(Has_Model_Line(0, 500, 600, 500));
  EXPECT_NE(Arc(250, 300, 100), nullptr);
  EXPECT_TRUE(Has_Model_Line(0, 600, 600, 600));     // W1
  EXPECT_TRUE(Has_Model_Line(-100, 0, -100, 500));   // L1
  EXPECT_TRUE(Has_Model_Line(0, -100, 250, -100));   // S1
  EXPECT_TRUE(Has_Model_Line(700, 0, 700, 300));     // S2
  EXPECT_TRUE(Printed("天板開口φ"));
  for (int symbol : {Sym::W1, Sym::L1, Sym::H1, Sym::C1, Sym::R1, Sym::S1, Sym::S2})
    EXPECT_TRUE(Input_F->Size[Slot(symbol)].Visible.get()) << symbol;

  // The side view: H1 across, L1 up, the open face thin at x = H1, the depth dashed 100 inside it, the
  // tick at the middle of the closed face.
  Figure_Origin_X = side_x, Figure_Origin_Y = side_y;
  EXPECT_TRUE(Has_Model_Line(0, 0, 0, 500));
  EXPECT_TRUE(Has_Model_Line(0, 500, 800, 500));
  EXPECT_TRUE(Has_Model_Line(0, 0, 800, 0));
  EXPECT_TRUE(Has_Model_Line(800, 0, 800, 500));
  EXPECT_TRUE(Has_Model_Line(700, 0, 700, 500));
  EXPECT_TRUE(Has_Model_Line(0, 250, -50, 250));
  EXPECT_TRUE(Has_Model_Line(0, 600, 800, 600));     // H1
  EXPECT_TRUE(Has_Model_Line(700, -100, 800, -100)); // C1
  Write(Input_F->Pic1, "box_5_entry");
}

TEST_F(BoxFigure, OpenBoxWithoutOpeningShowsItsBoxButNoPosition) {
  Run("5面ﾎﾞｯｸｽ", {600, 400, 500, 0, 0, 0, 0});
  Figure_Origin(0);
  EXPECT_TRUE(Printed("天板開口φ"));
  EXPECT_TRUE(Input_F->Size[Slot(Sym::R1)].Visible.get());
  EXPECT_FALSE(Input_F->Size[Slot(Sym::S1)].Visible.get());
  EXPECT_FALSE(Input_F->Size[Slot(Sym::S2)].Visible.get());
  EXPECT_EQ(All<vb::CircleOp>().size(), 0u);
  // C1 of 0: no depth line, but its box stands on a line of no length.
  EXPECT_TRUE(Input_F->Size[Slot(Sym::C1)].Visible.get());
}

TEST_F(BoxFigure, ClosedBoxSideViewIsClosed) {
  Run("6面ﾎﾞｯｸｽ", {400, 300, 400, 0, 0, 0, 0});
  EXPECT_EQ(MaxSize_List[0], 400);
  // The far face of the side view is an outline, with no tick.
  EXPECT_TRUE(Has_Model_Line(300, 0, 300, 400));
  EXPECT_FALSE(Has_Model_Line(0, 200, -50, 200));
  EXPECT_FALSE(Printed("天板開口φ"));
  Write(Input_F->Pic1, "box_6_entry");
  // A tall closed box's height is its largest size.
  Run("6面ﾎﾞｯｸｽ", {400, 900, 400, 0, 0, 0, 0});
  EXPECT_EQ(MaxSize_List[0], 900);
}

TEST_F(BoxFigure, SheetArea) {
  Option_Changed = -1;
  struct Case {
    const char* shape;
    Box box;
    float coefficient;
    const char* caption;
  } cases[] = {
      {"6面ﾎﾞｯｸｽ", {1000, 1000, 1000}, 1.0f, "6.00"},  // 2 + 4
      {"5面ﾎﾞｯｸｽ", {1000, 1000, 1000}, 1.0f, "5.00"},  // 1 + 4
      {"6面ﾎﾞｯｸｽ", {600, 400, 500}, 1.0f, "1.48"},     // 2 x 0.3 + 2 x 1100 x 400 = 0.6 + 0.88
      {"6面ﾎﾞｯｸｽ", {600, 400, 500}, 1.1f, "1.63"},     // 1.628
      {"5面ﾎﾞｯｸｽ", {600, 400, 500, 0, 200, 300, 250}, 1.0f, "1.18"},  // the opening is not deducted
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.shape << " " << c.box.W1 << " x " << c.box.H1 << " x " << c.box.L1);
    Heibei_Keisu = {c.coefficient, 1, 1};
    Run(c.shape, c.box);
    EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), c.caption);
  }
  EXPECT_NEAR(Item_Area, 1.18, 1e-6);
}

TEST_F(BoxFigure, PrintedSheetsShowOneViewEach) {
  Use_Print_Form();
  Shape_Name = "6面ﾎﾞｯｸｽ";
  Set_SizeSlots(Entry_Sizes());
  const std::pair<int, double> values[] = {{Sym::W1, 600}, {Sym::L1, 500}, {Sym::H1, 400}};
  for (const auto& [symbol, v] : values) Size_Value[static_cast<std::size_t>(Slot(symbol))] = v;
  Box fixed{1000, 1000, 1000, 200};
  Run("6面ﾎﾞｯｸｽ", fixed);
  // The plan alone: W1 above, L1 x H1 beside it; no side view right of it.
  EXPECT_TRUE(Printed(" 600"));
  EXPECT_TRUE(Printed(" 500"));
  EXPECT_TRUE(Printed(" 400"));
  EXPECT_TRUE(Printed("×"));
  for (const vb::LineOp& l : Lines()) EXPECT_LT(l.x1, Print_F->Pic1.Width.get() * 0.6);
  Write(Print_F->Pic1, "box_6_print");

  // The open box prints its side view alone: L1 x W1 above, H1 left, C1 on the open side.
  Print_F->Pic1.Cls();
  Shape_Name = "5面ﾎﾞｯｸｽ";
  Set_SizeSlots(Entry_Sizes());
  Size_Value[static_cast<std::size_t>(Slot(Sym::C1))] = 80;
  double W1 = 500, H1 = 1000, L1 = 500, C1 = 200;
  Byouga_Box_Side(W1, H1, L1, C1);
  Figure_Origin(0);
  EXPECT_TRUE(Has_Model_Line(0, 0, 0, 1000));
  EXPECT_TRUE(Has_Model_Line(500, 0, 500, 1000));
  EXPECT_TRUE(Has_Model_Line(0, 1000, 500, 1000));
  EXPECT_TRUE(Has_Model_Line(250, 1000, 250, 1050));  // the tick on the closed face
  EXPECT_TRUE(Has_Model_Line(0, 0, 500, 0));          // the open face, thin
  EXPECT_TRUE(Has_Model_Line(0, 200, 500, 200));      // the depth, dashed
  EXPECT_TRUE(Printed(" 80"));
  EXPECT_TRUE(Printed(" 400"));
  Write(Print_F->Pic1, "box_5_print");
}

}  // namespace
}  // namespace box_figure_test
}  // namespace mrx6
