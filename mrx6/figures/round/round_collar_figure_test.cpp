// The oval collar on the entry form and a printed sheet: the side view's points, the front view of the
// plate with its opening, the boxes shown by condition, and the area shown but not kept.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "mrx6/common/check_state.h"
#include "mrx6/figures/elbow/test_fixture.h"
#include "mrx6/figures/round/collar_figure.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/round/rows.h"

namespace mrx6::testing {
namespace round_collar_figure_test {
namespace {

using namespace Sym;
constexpr double kPi = 3.14159265358979323846;

class RoundCollarFigure : public testing::With_Family_Rows<testing::ElbowFigureTest, round_rows::Family> {
 protected:
  void SetUp() override {
    With_Family_Rows::SetUp();
    Size_Entered = -1;
    Shape_Name = "丸Oｶﾗｰ";
    Set_SizeSlots(Entry_Sizes());
  }
  static vb::TextBox& Box(int sym) { return Input_F->Size[static_cast<std::size_t>(Slot(sym))]; }
  // W1 200, F1 100, S1, C1 100, margins 20/30/40/50, plate 350 × 290.
  // Through the dispatcher, as the check calls it: the item keeps the sizes it hands the figure.
  static void Collar(double S1v) {
    const std::vector<double> a = {200, 100, S1v, 100, 20, 30, 40, 50, 350, 290};
    Register_Round_Collar_Figure();
    Call_Figure(Shape_Name, std::span<const double>(a));
  }
};

TEST_F(RoundCollarFigure, SideAndFrontViews) {
  Item_Area = 7;
  Box(C5).Text = "50";
  Collar(60);
  const int slots[] = {W1, F1, S1, C1, C2, C3, C4, C5, L1, L2};
  const double want[] = {200, 100, 60, 100, 20, 30, 40, 50, 350, 290};
  for (int i = 0; i < 10; ++i) EXPECT_DOUBLE_EQ(Entry_Sizes()[slots[i]], want[i]) << slots[i];
  EXPECT_EQ(MaxSize_List, (std::array<double, 3>{300, 0, 0}));  // the oval's height
  // Round part π·200·60, widening part by the mean girth (π·200 + π·200 + 200)/2 over 100, plate.
  const double area = (kPi * 200 * 60 + (kPi * 200 + 100) * 100 + 350 * 290) / 1e6;
  EXPECT_EQ(Input_F->LB_Heibei.Caption, vb::Format(area, "0.00"));
  EXPECT_EQ(Input_F->LB_Heibei.Caption, "0.21");
  EXPECT_EQ(Item_Area, 7);  // shown, not kept
  // The front view: its own origin, the round part's circle and the opening's upper half circle.
  EXPECT_DOUBLE_EQ(Figure_Origin_X, Figure_Base_X + 4500);
  EXPECT_DOUBLE_EQ(Figure_Origin_Y, Figure_Base_Y - 600);
  const vb::CircleOp* lower = Arc(140, 100, 100);
  const vb::CircleOp* upper = Arc(140, 200, 100);
  ASSERT_NE(lower, nullptr);
  ASSERT_NE(upper, nullptr);
  EXPECT_TRUE(Has_Line(40, 100, 40, 200));
  EXPECT_TRUE(Has_Line(240, 100, 240, 200));
  EXPECT_TRUE(Has_Line(0, -20, 0, 330));  // the plate's left edge
  EXPECT_TRUE(Has_Line(290, 330, 290, -20));
  EXPECT_TRUE(Printed("350"));
  EXPECT_TRUE(Printed("290"));
  EXPECT_TRUE(Box(C4).Visible && Box(C5).Visible && Box(S1).Visible);
  // Back on the side view: the widening part rises by C1 to the plate at S1 + F1.
  Figure_Origin(0);
  EXPECT_TRUE(Has_Line(60, 200, 160, 300));
  EXPECT_TRUE(Has_Line(160, 300, 160, 0));
  EXPECT_TRUE(Has_Line(160, 330, 160, -20));
  EXPECT_TRUE(Has_Line(160, 200, 60, 100));  // the path of the upper half circle's centre
}

TEST_F(RoundCollarFigure, NoRoundPartAndAnEmptyMarginBox) {
  Box(C5).Text = "";
  Collar(0);
  EXPECT_FALSE(Box(S1).Visible);
  EXPECT_FALSE(Printed("350"));
  EXPECT_EQ(Input_F->LB_Heibei.Caption, vb::Format(((kPi * 200 + 100) * 100 + 350 * 290) / 1e6, "0.00"));
}

TEST_F(RoundCollarFigure, PrintedSheet) {
  Use_Print_Form();
  Collar(60);
  EXPECT_TRUE(Printed("350×290"));
  const double x = Figure_Origin_X;
  Figure_Origin(0);
  EXPECT_DOUBLE_EQ(Figure_Origin_X, x);  // no front view
  EXPECT_EQ(Arc(140, 200, 100), nullptr);
}

}  // namespace
}  // namespace round_collar_figure_test
}  // namespace mrx6::testing
