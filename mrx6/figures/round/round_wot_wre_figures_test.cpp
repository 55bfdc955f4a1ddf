// The shoe outlet pipe and the breeches: the outlet pipe's defaults worked by hand with both shoes ending on
// their feet, a pipe without outlets, the rest lengths that wait for the L1 box; the breeches' outline
// closing for equal diameters, its cut angle text, its plate by W1 and W2 alone, and sizes that never passed
// the check.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "mrx6/figures/round/branch_test_fixture.h"
#include "mrx6/figures/round/shoe_saddle.h"
#include "mrx6/figures/round/wot_figure.h"
#include "mrx6/figures/round/wre_figure.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/round/rows.h"
#include "mrx6/sketch/figure_origin.h"

namespace mrx6::testing {
namespace round_wot_wre_figures_test {
namespace {

using namespace Sym;
constexpr double kPi = 3.14159265358979323846;
double Rad(double a) { return a * kPi / 180; }

class RoundOutletFigure : public testing::With_Family_Rows<testing::RoundBranchFigureTest, round_rows::Family> {
 protected:
  void SetUp() override {
    With_Family_Rows::SetUp();
  }
  struct WOT {
    double W1 = 300, W2 = 250, W3 = 250, F1 = 150, F2 = 150, S1 = 110, S2 = 110, C1 = 125, C2 = 100, C4 = 150,
           C5 = 100, L1 = 600;
  };
  void Run(const WOT& w) {
    Shape("丸WOT");
    // The rests as the check works them out.
    std::vector<double> a = {w.W1, w.W2, w.W3, w.F1, w.F2, w.S1, w.S2, w.C1, w.C2, w.L1 - w.C1 - w.W2 - w.C2,
                             w.C4, w.C5, w.L1 - w.C4 - w.W3 - w.C5, w.L1};
    Byouga_MaruWOT(a);
  }
  struct WRE {
    double W1 = 200, W2 = 200, W3 = 200, theta = 45, F1 = 300, F2 = 250, F3 = 250;
  };
  void Run(const WRE& w) {
    Shape("丸WRE管");
    std::vector<double> a = {w.W1, w.W2, w.W3, w.theta, w.F1, w.F2, w.F3, (180 - w.theta) / 2,
                             w.W1 / 2 / std::sin(Rad(w.theta)), 10, 10, 10, 10, 10, 10};
    Byouga_MaruWRE(a);
  }
};

TEST_F(RoundOutletFigure, OutletPipeDefaultsWorkedByHand) {
  Run(WOT{});
  const double shoe = ((200 + kPi * 250) + kPi * 250) / 2 * 150;
  EXPECT_NEAR(Item_Area, (2 * kPi * 250 * 110 + kPi * 300 * 600 + 2 * shoe) / 1e6, 1e-6);
  EXPECT_EQ(Area_Shown(), "1.00");
  EXPECT_DOUBLE_EQ(Figure_Origin_Y, Figure_Base_Y - 900);
  Figure_Origin(0);
  // The upper shoe: its generator under the axis 150 − √(150² − 125²) deep; its last on the foot.
  EXPECT_TRUE(Touches({250, 300 - (150 - std::sqrt(150.0 * 150 - 125 * 125))}));
  const double lean = std::atan(100.0 / 150) * 180 / kPi;
  const Round_Shoe up = Round_Shoe_Of(125, 300, 125, 150, 150, lean, Station_Surface::Upper);
  const Round_Shoe low = Round_Shoe_Of(150, 0, 125, 150, 150, lean, Station_Surface::Lower);
  EXPECT_NEAR(up.Points[6].y, 232.916, 1e-3);
  EXPECT_NEAR(up.Points[13].x, 475, 1e-9);
  EXPECT_NEAR(up.Points[13].y, 300, 1e-9);
  EXPECT_NEAR(low.Points[13].x, 500, 1e-9);  // point 11, L1 − C6
  EXPECT_NEAR(low.Points[13].y, 0, 1e-9);
  for (int k = 0; k < 13; ++k) {
    EXPECT_TRUE(Has(up.Points[static_cast<std::size_t>(k)], up.Points[static_cast<std::size_t>(k + 1)]));
    EXPECT_TRUE(Has(low.Points[static_cast<std::size_t>(k)], low.Points[static_cast<std::size_t>(k + 1)]));
  }
  EXPECT_TRUE(Has({250, 450}, up.Points[6]));  // the fold lines from the shoe's top on its axis
  EXPECT_TRUE(Has({275, -150}, low.Points[7]));
  EXPECT_EQ(Dotted_Lines(), 4);
}

TEST_F(RoundOutletFigure, OutletPipeWithoutOutletsAndItsRestTexts) {
  WOT w;
  w.W2 = w.W3 = 0;
  w.C2 = w.C5 = 0;
  Run(w);
  EXPECT_NEAR(Item_Area, kPi * 300 * 600 / 1e6, 1e-7);
  EXPECT_TRUE(Box(W2).Visible);
  EXPECT_TRUE(Box(W3).Visible);
  EXPECT_FALSE(Box(C1).Visible);
  EXPECT_FALSE(Box(F2).Visible);
  EXPECT_EQ(Dotted_Lines(), 0);

  Run(WOT{});
  EXPECT_FALSE(Printed("125"));  // C3, without the L1 box's text
  Box(L1).Text = "600";
  Run(WOT{});
  EXPECT_TRUE(Printed("125"));
  EXPECT_TRUE(Printed("100"));  // C6
  Use_Print_Form();
  Box(L1).Text = "";
  Run(WOT{});
  EXPECT_TRUE(Printed("125"));
  const double x = Figure_Origin_X;
  Figure_Origin(0);
  EXPECT_DOUBLE_EQ(Figure_Origin_X, x);
}

TEST_F(RoundOutletFigure, BreechesOutlineClosesForEqualDiameters) {
  Run(WRE{});
  // β 67.5: the cuts drop 100 · tan 22.5° = 41.421 at the main piece's edges; the crotch 141.421 up.
  EXPECT_NEAR(100 / std::tan(Rad(67.5)), 41.421, 1e-3);
  EXPECT_EQ(MaxSize_List, (std::array<double, 3>{200, 0, 0}));
  EXPECT_NEAR(Item_Area, kPi * (200 * 250 + 200 * 300 + 200 * 250) / 1e6, 1e-7);
  Figure_Origin(0);
  const double yE = 300 - 100 * std::tan(Rad(22.5));
  const Round_Pt c3{100 - 250 * std::sin(Rad(45)), 300 + 250 * std::cos(Rad(45))};
  const Round_Pt p7{c3.x - 100 * std::cos(Rad(45)), c3.y - 100 * std::sin(Rad(45))};
  const Round_Pt p8{c3.x + 100 * std::cos(Rad(45)), c3.y + 100 * std::sin(Rad(45))};
  EXPECT_TRUE(Has({0, yE}, p7));
  EXPECT_TRUE(Has({100, 300}, {100, 300 + 141.421}, 2e-3));
  // The left branch's outer edge, along its axis from its end, passes through point 3; its inner edge
  // through the crotch.
  const double ax = -std::sin(Rad(45)), ay = std::cos(Rad(45));
  EXPECT_NEAR((0 - p7.x) * ay - (yE - p7.y) * ax, 0, 1e-9);
  EXPECT_NEAR((100 - p8.x) * ay - (300 + 100 / std::sin(Rad(45)) - p8.y) * ax, 0, 1e-9);
}

TEST_F(RoundOutletFigure, BreechesPrintedAngleIsCutToOneDecimal) {
  Use_Print_Form();
  WRE w;
  w.theta = 37.56;
  w.W3 = 400;  // a wider right branch does not choose the plate
  Run(w);
  EXPECT_TRUE(Printed("角度"));
  EXPECT_TRUE(Printed(" 37.5°"));
  EXPECT_TRUE(Printed("200"));
  EXPECT_FALSE(Printed("A"));
  EXPECT_EQ(MaxSize_List, (std::array<double, 3>{200, 0, 0}));
}

TEST_F(RoundOutletFigure, BreechesSeamBoxesOnTheEntryForm) {
  Run(WRE{});
  for (int sym : {C2, C3, C4, C5, C6, C7, F1, F2, F3, Sita1}) EXPECT_TRUE(Box(sym).Visible) << sym;
  for (const char* t : {"A", "B", "C", "D", "E", "F", "A_W1ﾊｾﾞ", "F_W3W1ﾊｾﾞ", "角度"}) EXPECT_TRUE(Printed(t)) << t;
  EXPECT_DOUBLE_EQ(Figure_Origin_X, Figure_Base_X + 5700);
  EXPECT_DOUBLE_EQ(Figure_Origin_Y, Figure_Base_Y + 300);
}

TEST_F(RoundOutletFigure, SizesThatNeverPassedTheCheckStayFinite) {
  WOT w;
  w.W2 = 400;  // outlets wider than the pipe
  w.W3 = 500;
  Run(w);
  Expect_Finite();
}

}  // namespace
}  // namespace round_wot_wre_figures_test
}  // namespace mrx6::testing
