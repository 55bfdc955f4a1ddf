// The round cross: upright and leaning branches above and below, both meeting curves against the
// cylinders, the axis nearer or beyond the main axis, the end view, the L1 box's hold on the rest lengths,
// the printed sheet and sizes that never passed the check.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "mrx6/figures/round/branch_test_fixture.h"
#include "mrx6/figures/round/cross_figure.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/round/rows.h"
#include "mrx6/sketch/figure_origin.h"

namespace mrx6::testing {
namespace round_cross_figure_test {
namespace {

using namespace Sym;
constexpr double kPi = 3.14159265358979323846;

class RoundCrossFigure : public testing::With_Family_Rows<testing::RoundBranchFigureTest, round_rows::Family> {
 protected:
  struct X {
    double t1 = 90, t2 = 90, W1 = 250, W2 = 150, W3 = 100, L1 = 400, C1 = 100, C2 = 120, F1 = 110, F2 = 110,
           F3 = 125, F4 = 125;
  };
  // The feet and rest lengths as the check works them out: the span rounded up from a tenth.
  static double Span(double w, double t) { return std::floor(w / std::sin(t * kPi / 180) + 0.9); }
  void Run(const X& x) {
    Shape("丸ｸﾛｽ管");
    const double C4 = Span(x.W2, x.t1), C6 = Span(x.W3, x.t2);
    std::vector<double> a = {x.t1, x.t2, x.W1, x.W2, x.W3, x.L1, x.C1, x.C2, x.L1 - C4 - x.C1, C4,
                             x.L1 - C6 - x.C2, C6, x.F1, x.F2, x.F3, x.F4};
    Byouga_MaruCross(a);
  }
  static const vb::TextOp* Text(const std::string& s) {
    for (const vb::DrawOp& op : Ops())
      if (const auto* t = std::get_if<vb::TextOp>(&op.op); t && t->text == s) return t;
    return nullptr;
  }
};

TEST_F(RoundCrossFigure, UprightBranchesStandOnTheirFeet) {
  Run(X{});
  EXPECT_NEAR(Item_Area, kPi * (150 * 235 + 250 * 400 + 100 * 235) / 1e6, 1e-6);
  EXPECT_EQ(Area_Shown(), "0.50");
  EXPECT_EQ(Dotted_Lines(), 0);
  // The end view: both ends as lines, the lower branch below the circle.
  EXPECT_DOUBLE_EQ(Figure_Origin_Y, Figure_Base_Y - 900);
  EXPECT_TRUE(Has({50, 360}, {200, 360}));
  EXPECT_TRUE(Has({75, -110}, {175, -110}));
  EXPECT_TRUE(Has({75, -110}, {75, 125 - std::sqrt(125.0 * 125 - 50 * 50)}));
  EXPECT_TRUE(Has({125, -190}, {125, 30}));  // the lower axis from 80 beyond its end to 30 into the pipe
  EXPECT_TRUE(Box(F3).Visible);
  EXPECT_TRUE(Box(F4).Visible);
  Figure_Origin(0);
  EXPECT_TRUE(Has({100, 250}, {100, 360}));
  EXPECT_TRUE(Has({100, 360}, {250, 360}));
  EXPECT_TRUE(Has({220, 0}, {220, -110}));
  EXPECT_TRUE(Has({220, -110}, {120, -110}));
  EXPECT_TRUE(Touches({170, 125 - std::sqrt(125.0 * 125 - 50 * 50)}));  // the lower curve's middle
  const Round_Branch_Curve up = Round_Branch_Curve_Of(100, 75, 125, 125, 90, Station_Surface::Upper);
  const Round_Branch_Curve low = Round_Branch_Curve_Of(120, 50, 125, 125, 90, Station_Surface::Lower);
  EXPECT_GE(Expect_On_Both_Cylinders(up, 125, 75, 125, {175, 125}, 90, Station_Surface::Upper), 12);
  EXPECT_GE(Expect_On_Both_Cylinders(low, 125, 50, 125, {170, 125}, 90, Station_Surface::Lower), 12);
  Expect_Curve_Drawn(up, 125, 125, {250, 250});
  Expect_Curve_Drawn(low, 125, 125, {220, 0});
}

TEST_F(RoundCrossFigure, LeaningBranches) {
  X x;
  x.t1 = 45;
  x.t2 = 60;
  Run(x);
  // The upper end seen along the main pipe: an ellipse of half axes 75 and 75·cos 45° about its centre.
  const double hu = 250 + 110 * std::sin(kPi / 4) + 75 * std::cos(kPi / 4);
  EXPECT_TRUE(Touches({125, hu + 75 * std::cos(kPi / 4)}));
  EXPECT_TRUE(Touches({125, hu - 75 * std::cos(kPi / 4)}));
  EXPECT_TRUE(Has({30, hu}, {220, hu}));
  EXPECT_EQ(Dotted_Lines(), 4);
  Figure_Origin(0);
  // T1 = W2 / tan 45° = W2: the left edge is 150 longer than the right one.
  EXPECT_TRUE(Has({100, 250}, {100 + 260 * std::cos(kPi / 4), 250 + 260 * std::sin(kPi / 4)}));
  const Round_Cross c = Round_Cross_Of(45, 60, 250, 150, 100, 400, 100, 120, 213, 116, 110, 110);
  EXPECT_NEAR(c.T1, 150, 1e-9);
  EXPECT_NEAR(c.Gu, 125 / std::sin(kPi / 4) + 110 + 75, 1e-9);
  EXPECT_NEAR(c.Cu.y, 125, 1e-9);
  EXPECT_NEAR(c.Cl.y, 125, 1e-9);
  const Round_Branch_Curve up = Round_Branch_Curve_Of(100, 75, 125, 125, 45, Station_Surface::Upper);
  const Round_Branch_Curve low = Round_Branch_Curve_Of(120, 50, 125, 125, 60, Station_Surface::Lower);
  EXPECT_GE(Expect_On_Both_Cylinders(up, 125, 75, 125, c.Cu, 45, Station_Surface::Upper), 12);
  EXPECT_GE(Expect_On_Both_Cylinders(low, 125, 50, 125, c.Cl, 60, Station_Surface::Lower), 12);
  Expect_Curve_Drawn(low, 125, 125, c.P[8]);
  EXPECT_LE(std::fabs(low.Points[12].x - c.P[8].x), 1.0);
  EXPECT_NEAR(Item_Area, kPi * (150 * c.Gu + 250 * 400 + 100 * c.Gl) / 1e6, 1e-6);
}

TEST_F(RoundCrossFigure, AxesNearerOrBeyondTheMainAxis) {
  X x;
  x.F3 = 100;  // nearer: the upper curve ends on the foot P5
  x.F4 = 150;  // beyond: the lower curve's first two stations lie on the bottom line
  Run(x);
  Figure_Origin(0);
  const Round_Branch_Curve up = Round_Branch_Curve_Of(100, 75, 100, 125, 90, Station_Surface::Upper);
  EXPECT_TRUE(Has(up.Points[11], {250, 250}));
  EXPECT_FALSE(Touches(up.Points[12]));
  EXPECT_TRUE(Has({120, 0}, {120 + 50 * (1 - std::cos(15 * kPi / 180)), 0}));
  x.F3 = 150;
  Run(x);
  Figure_Origin(0);
  EXPECT_TRUE(Has({100, 250}, {100 + 75 * (1 - std::cos(15 * kPi / 180)), 250}));
}

TEST_F(RoundCrossFigure, RestLengthsFollowTheL1BoxOnTheEntryFormOnly) {
  X x;
  x.t1 = 45;
  x.t2 = 60;  // C4 213, C6 116, C3 87, C5 164
  Run(x);
  for (const char* t : {"87", "213", "164", "116"}) EXPECT_FALSE(Printed(t)) << t;
  Box(L1).Text = "400";
  Run(x);
  for (const char* t : {"87", "213", "164", "116"}) EXPECT_TRUE(Printed(t)) << t;

  Box(L1).Text = "";
  Use_Print_Form();
  Run(x);
  for (const char* t : {"87", "213", "164", "116"}) EXPECT_TRUE(Printed(t)) << t;
  // The angles at the sheet's top left, one below the other.
  const vb::TextOp* upper = Text("上側角度");
  const vb::TextOp* lower = Text("下側角度");
  ASSERT_NE(upper, nullptr);
  ASSERT_NE(lower, nullptr);
  EXPECT_DOUBLE_EQ(upper->y, 0);
  EXPECT_DOUBLE_EQ(lower->y, 450);
  EXPECT_TRUE(Printed(" 45°"));
  EXPECT_TRUE(Printed(" 60°"));
  EXPECT_TRUE(Printed("250φ"));
  EXPECT_FALSE(Printed("θ"));
}

TEST_F(RoundCrossFigure, SizesThatNeverPassedTheCheckStayFiniteAndTheLowerBranchIsNotListed) {
  X x;
  x.W3 = 300;   // wider than the main pipe
  x.F3 = 20;    // the upper axis outside its room
  x.F4 = 260;   // the lower one off the pipe
  x.t2 = 40;
  Run(x);
  Expect_Finite();
  EXPECT_EQ(MaxSize_List, (std::array<double, 3>{250, 0, 0}));
}

}  // namespace
}  // namespace round_cross_figure_test
}  // namespace mrx6::testing
