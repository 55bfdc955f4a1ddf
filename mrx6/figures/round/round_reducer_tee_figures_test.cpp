// The round reducer and the round tee: the reducer's three bottom-height cases and its option box, the
// tee's meeting curve (lowest point, the corners when the axis stands near, the top line beyond the main
// axis), its end view on the circle, the overall-length text and sizes that never passed the check.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "mrx6/figures/round/branch_test_fixture.h"
#include "mrx6/figures/round/reducer_tee_figures.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/round/rows.h"
#include "mrx6/sketch/figure_origin.h"

namespace mrx6::testing {
namespace round_reducer_tee_figures_test {
namespace {

using namespace Sym;
constexpr double kPi = 3.14159265358979323846;

class RoundReducerTeeFigure : public testing::With_Family_Rows<testing::RoundBranchFigureTest, round_rows::Family> {
 protected:
  void SetUp() override {
    With_Family_Rows::SetUp();
  }
  // W1 250, W2 150, S1 = S2 = 50, L1 100; F3 = W1 − F1, F4 = W1 − F2 as the check works them out.
  void Run_R(double F1, double F2) {
    Shape("丸R管");
    std::vector<double> a = {250, 150, 50, 50, 100, F1, F2, 250 - F1, 250 - F2, 125, 75, 1};
    Byouga_MaruRKan(a);
  }
  void Run_T(double W1, double W2, double F2, double L1 = 110, double L2 = 110, double F1 = 110) {
    Shape("丸T管");
    std::vector<double> a = {W1, W2, L1, L2, L1 + W2 + L2, F1, F2};
    Byouga_MaruTKan(a);
  }
};

TEST_F(RoundReducerTeeFigure, ReducerBottomHeightsKeepTheLowerEndOnTheBaseLine) {
  struct Case {
    double F1;
    double large_bottom, small_bottom, scale;
  };
  // F1 125: concentric, the small end 50 up. F1 −50: its axis 50 above the large top line, F3 300 + R2 is
  // the height. F1 200: F1 + R2 = 275 reaches below the large end, which is lifted 25.
  for (const Case& c : {Case{125, 0, 50, 250}, Case{-50, 0, 225, 375}, Case{200, 25, 0, 250}}) {
    SCOPED_TRACE(c.F1);
    Run_R(c.F1, 125);
    EXPECT_FLOAT_EQ(Scale_BaseSize, c.scale);
    EXPECT_NEAR(Item_Area, kPi * (150 * 50 + 250 * 50 + 200 * 100) / 1e6, 1e-7);
    EXPECT_DOUBLE_EQ(Figure_Origin_X, Figure_Base_X + 4700);
    EXPECT_DOUBLE_EQ(Figure_Origin_Y, Figure_Base_Y - 600);
    EXPECT_NE(Arc(125, c.large_bottom + 125, 125), nullptr);
    EXPECT_NE(Arc(125, c.small_bottom + 75, 75), nullptr);
    Figure_Origin(0);
    EXPECT_TRUE(Has({0, c.large_bottom}, {0, c.large_bottom + 250}));
    EXPECT_TRUE(Has({50, c.large_bottom + 250}, {150, c.small_bottom + 150}));
    EXPECT_TRUE(Has({200, c.small_bottom}, {200, c.small_bottom + 150}));
  }
  EXPECT_EQ(MaxSize_List, (std::array<double, 3>{250, 0, 0}));
}

TEST_F(RoundReducerTeeFigure, ReducerOptionBoxOnTheEntryFormItsWordsInEveryMode) {
  Run_R(125, 100);
  const vb::Label& label = Input_F->LabelN[static_cast<std::size_t>(Slot(C1))];
  EXPECT_TRUE(label.Visible);
  EXPECT_DOUBLE_EQ(label.Left, Input_F->Pic1.Width - 1100);
  EXPECT_TRUE(Printed("主管板取り"));
  EXPECT_TRUE(Printed("1枚取・2枚取"));
  EXPECT_NE(Arc(150, 125, 75), nullptr);  // F2 100 from the right edge: centre at F4 150

  Use_Print_Form();
  Input_F->LabelN[static_cast<std::size_t>(Slot(C1))].Visible = false;
  Run_R(125, 100);
  EXPECT_TRUE(Printed("主管板取り"));
  EXPECT_TRUE(Printed("1枚取・2枚取"));
  EXPECT_TRUE(Printed("250φ"));
  EXPECT_TRUE(Printed("150φ"));
  EXPECT_FALSE(Input_F->LabelN[static_cast<std::size_t>(Slot(C1))].Visible);
}

TEST_F(RoundReducerTeeFigure, TeeCurveOnTheMainPipe) {
  Run_T(250, 150, 125);
  EXPECT_NEAR(Item_Area, kPi * (150 * (125 + 110) + 250 * 370) / 1e6, 1e-6);
  EXPECT_EQ(Area_Shown(), "0.40");
  Figure_Origin(0);
  // Centred: from the top corner down to √(125² − 75²) above the axis under the branch axis and back.
  EXPECT_TRUE(Touches({110, 250}));
  EXPECT_TRUE(Touches({185, 225}));
  EXPECT_TRUE(Touches({260, 250}));
  EXPECT_FALSE(Has({110, 250}, {260, 250}));  // no top line under the branch
  const Round_Branch_Curve c = Round_Branch_Curve_Of(110, 75, 125, 125, 90, Station_Surface::Upper);
  EXPECT_GE(Expect_On_Both_Cylinders(c, 125, 75, 125, {185, 125}, 90, Station_Surface::Upper), 12);
  Expect_Curve_Drawn(c, 125, 125, {260, 250});

  // A branch as wide as the main pipe reaches the main axis at its middle.
  Run_T(250, 250, 125);
  Figure_Origin(0);
  EXPECT_TRUE(Touches({235, 125}));
}

TEST_F(RoundReducerTeeFigure, TeeAxisNearOrBeyondTheMainAxis) {
  Run_T(250, 150, 100);
  Figure_Origin(0);
  // Nearer: the curve starts and ends on the top corners, not on stations 1 and 13 at 125 + √(125² − 25²).
  EXPECT_TRUE(Touches({110, 250}));
  EXPECT_TRUE(Touches({260, 250}));
  EXPECT_FALSE(Touches({110, 125 + std::sqrt(125.0 * 125 - 25 * 25)}));
  EXPECT_FALSE(Touches({260, 125 + std::sqrt(125.0 * 125 - 25 * 25)}));
  // Beyond: stations 1 and 2 (150 and 130.6 across) lie on the top line.
  Run_T(250, 150, 150);
  Figure_Origin(0);
  EXPECT_TRUE(Has({110, 250}, {110 + 75 * (1 - std::cos(15 * kPi / 180)), 250}));
}

TEST_F(RoundReducerTeeFigure, TeeEndViewSidesEndOnTheCircle) {
  Run_T(250, 150, 125);
  EXPECT_DOUBLE_EQ(Figure_Origin_X, Figure_Base_X + 5700);
  EXPECT_DOUBLE_EQ(Figure_Origin_Y, Figure_Base_Y);
  EXPECT_NE(Arc(125, 125, 125), nullptr);
  EXPECT_TRUE(Has({50, 360}, {200, 360}));
  EXPECT_TRUE(Has({50, 360}, {50, 225}));
  EXPECT_TRUE(Has({200, 360}, {200, 225}));
  EXPECT_TRUE(Has({125, 360}, {125, 220}));  // the branch axis down to 30 into the main pipe
  EXPECT_TRUE(Box(F2).Visible);
}

// On the entry form the overall length waits for the L2 box; a printed sheet draws its stored item, whose
// boxes all hold a size, whatever the entry form's L2 box holds.
TEST_F(RoundReducerTeeFigure, TeeOverallLengthOnceTheL2BoxHoldsTextAndAlwaysOnASheet) {
  Run_T(250, 150, 125);
  EXPECT_FALSE(Printed("370"));
  Box(L2).Text = "110";
  Run_T(250, 150, 125);
  EXPECT_TRUE(Printed("370"));
  Use_Print_Form();
  Box(L2).Text = "";
  Run_T(250, 150, 125);
  EXPECT_TRUE(Printed("370"));
  EXPECT_TRUE(Printed("250φ"));
  EXPECT_TRUE(Printed("150φ"));
  const double x = Figure_Origin_X;
  Figure_Origin(0);
  EXPECT_DOUBLE_EQ(Figure_Origin_X, x);  // no end view on a sheet
}

TEST_F(RoundReducerTeeFigure, TeeSizesThatNeverPassedTheCheckStayFinite) {
  Run_T(250, 300, 125);  // wider than the main pipe
  Expect_Finite();
  Run_T(250, 150, -40);  // its axis off the main pipe
  Expect_Finite();
  Run_T(250, 150, 400);
  Expect_Finite();
}

}  // namespace
}  // namespace round_reducer_tee_figures_test
}  // namespace mrx6::testing
