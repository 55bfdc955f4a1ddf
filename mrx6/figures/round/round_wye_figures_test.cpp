// The round wye and reducing tee: the check's defaults worked by hand, the meeting curve checked against
// both cylinders, the last segment to the rounded foot, the upright and leaning layouts of the reducing
// tee, the printed sheet and sizes that never passed the check.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "mrx6/figures/round/branch_test_fixture.h"
#include "mrx6/figures/round/wye_figures.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/round/rows.h"
#include "mrx6/sketch/figure_origin.h"

namespace mrx6::testing {
namespace round_wye_figures_test {
namespace {

using namespace Sym;
constexpr double kPi = 3.14159265358979323846;

class RoundWyeFigure : public testing::With_Family_Rows<testing::RoundBranchFigureTest, round_rows::Family> {
 protected:
  struct Y {
    double theta = 45, W1 = 250, W2 = 150, L1 = 513, L2 = 150, L3 = 150, L4 = 213, F1 = 110, F2 = 125;
  };
  void Run(const Y& y) {
    Shape("丸Y管");
    std::vector<double> a = {y.theta, y.W1, y.W2, y.L1, y.L2, y.L3, y.L4, y.F1, y.F2};
    Store_Figure_Worked(Byouga_MaruYKan(a), Entry_Sizes());
  }
  struct RT {
    double theta = 90, W1 = 250, W2 = 200, W3 = 200, L1 = 360, L2 = 100, L3 = 110, C1 = 110, C2 = 50, C3 = 200,
           F1 = 110, F2 = 125, F3 = 125, F4 = 125;
  };
  void Run(const RT& t) {
    Shape("丸RT管");
    // S1 and S2 close the list: the check works them out and the sketch only stores them.
    std::vector<double> a = {t.theta, t.W1, t.W2, t.W3, t.L1, t.L2, t.L3, t.C1, t.C2, t.C3,
                             t.F1,    t.F2, t.F3, t.F4, t.W1 - t.F1, t.W1 - t.F2};
    Byouga_MaruRTKan(a);
  }
};

TEST_F(RoundWyeFigure, DefaultsWorkedByHand) {
  const Round_Oblique_Branch b = Round_Oblique_Branch_Of(45, 250, 150, 150, 213, 110);
  EXPECT_NEAR(b.Run, 150, 1e-9);
  EXPECT_NEAR(b.Near_End.x, 333.848, 1e-3);
  EXPECT_NEAR(b.Near_End.y, 433.848, 1e-3);
  EXPECT_NEAR(b.Far_End.x, 440.782, 1e-3);
  EXPECT_NEAR(b.Far_End.y, 327.782, 1e-3);
  EXPECT_NEAR(b.End_Centre.x, 386.881, 1e-3);
  EXPECT_NEAR(b.End_Centre.y, 380.815, 1e-3);
  EXPECT_NEAR(b.Reach, 361.777, 1e-3);

  Run(Y{});
  EXPECT_DOUBLE_EQ(Entry_Sizes()[F3], 150);  // W2 / tan 45°
  EXPECT_NEAR(Item_Area, (kPi * 250 * 513 + kPi * 150 * 361.777) / 1e6, 1e-5);
  EXPECT_EQ(Area_Shown(), "0.57");
  EXPECT_EQ(MaxSize_List, (std::array<double, 3>{250, 0, 0}));
  EXPECT_DOUBLE_EQ(Figure_Origin_X, Figure_Base_X + 5700);  // left on the end view
  EXPECT_TRUE(Box(F2).Visible);
  Figure_Origin(0);
  EXPECT_TRUE(Has({150, 250}, {333.848, 433.848}));
  EXPECT_TRUE(Has({333.848, 433.848}, {440.782, 327.782}));
  // The axis centred: the curve's middle station is 25 below the top line and its last reaches the
  // top line 0.868 short of the rounded foot 363, where the outline goes on.
  EXPECT_TRUE(Touches({231.066, 225}));
  EXPECT_TRUE(Touches({362.132, 250}));
  EXPECT_TRUE(Has({363, 250}, {440.782, 327.782}));
}

TEST_F(RoundWyeFigure, MeetingCurveLiesOnBothCylinders) {
  struct Case {
    double theta, F;
  };
  for (const Case& c : {Case{45, 125}, Case{45, 100}, Case{45, 160}, Case{30, 90}, Case{75, 125}}) {
    SCOPED_TRACE(std::to_string(c.theta) + " at " + std::to_string(c.F));
    Y y;
    y.theta = c.theta;
    y.F2 = c.F;
    y.L4 = std::ceil(150 / std::sin(c.theta * kPi / 180));
    Run(y);
    Figure_Origin(0);
    const Round_Oblique_Branch b = Round_Oblique_Branch_Of(c.theta, 250, 150, 150, y.L4, 110);
    EXPECT_NEAR(b.Axis_Foot.y, 125, 1e-9);
    const Round_Branch_Curve curve = Round_Branch_Curve_Of(150, 75, c.F, 125, c.theta, Station_Surface::Upper);
    EXPECT_GE(Expect_On_Both_Cylinders(curve, c.F, 75, 125, b.Axis_Foot, c.theta, Station_Surface::Upper), 8);
    Expect_Curve_Drawn(curve, c.F, 125, b.Far_Foot);
    // Station 13 stands within the rounding of the span from the foot the sketch dimensions (nearer than
    // the main axis the last segment goes to the foot itself).
    if (c.F >= 125) {
      EXPECT_LE(std::fabs(curve.Points[12].x - b.Far_Foot.x), 1.0);
    }
  }
}

TEST_F(RoundWyeFigure, AnAxisNearerThanTheMainAxisEndsOnTheRoundedFoot) {
  Y y;
  y.F2 = 100;
  Run(y);
  Figure_Origin(0);
  const Round_Branch_Curve c = Round_Branch_Curve_Of(150, 75, 100, 125, 45, Station_Surface::Upper);
  EXPECT_TRUE(Has(c.Points[11], {363, 250}));
  EXPECT_FALSE(Touches(c.Points[12]));
  // Beyond the main axis the generators are hidden: with F2 160 the first two stations lie on the top line.
  y.F2 = 160;
  Run(y);
  Figure_Origin(0);
  EXPECT_TRUE(Has({150, 250}, {150 + 75 * (1 - std::cos(15 * kPi / 180)) / std::sin(kPi / 4), 250}));
}

TEST_F(RoundWyeFigure, LengthTextsFollowTheL1BoxOnTheEntryFormOnly) {
  Run(Y{});
  EXPECT_FALSE(Printed("150"));
  EXPECT_FALSE(Printed("213"));
  Box(L1).Text = "513";
  Run(Y{});
  EXPECT_TRUE(Printed("150"));
  EXPECT_TRUE(Printed("213"));
  EXPECT_TRUE(Printed("θ"));
}

TEST_F(RoundWyeFigure, PrintedSheetShowsTheAngleAndNoEndView) {
  Use_Print_Form();
  Run(Y{});
  EXPECT_TRUE(Printed("角度"));
  EXPECT_TRUE(Printed(" 45°"));
  EXPECT_TRUE(Printed("250φ"));
  EXPECT_TRUE(Printed("150"));
  EXPECT_TRUE(Printed("213"));
  EXPECT_FALSE(Printed("θ"));
  const double x = Figure_Origin_X;
  Figure_Origin(0);
  EXPECT_DOUBLE_EQ(Figure_Origin_X, x);
}

TEST_F(RoundWyeFigure, ReducingTeeUprightDefaults) {
  Shape("丸RT管");
  Box(L1).Text = "360";
  Run(RT{});
  EXPECT_NEAR(Item_Area, kPi * (225 * 100 + 200 * 110 + 250 * 360 + 200 * 235) / 1e6, 1e-5);  // 0.5702
  EXPECT_EQ(Area_Shown(), "0.57");
  EXPECT_EQ(MaxSize_List, (std::array<double, 3>{250, 0, 0}));
  EXPECT_TRUE(Printed("50"));    // C2 beside the upright branch's end
  EXPECT_FALSE(Printed("200"));  // no C3 for an upright branch
  EXPECT_DOUBLE_EQ(Figure_Origin_Y, Figure_Base_Y - 500);
  EXPECT_NE(Arc(125, 125, 100), nullptr);  // the W2 straight, concentric
  Figure_Origin(0);
  EXPECT_TRUE(Has({110, 250}, {110, 360}));
  EXPECT_TRUE(Has({110, 360}, {310, 360}));
  EXPECT_TRUE(Has({310, 360}, {310, 250}));
  EXPECT_TRUE(Has({360, 250}, {460, 225}));
  EXPECT_TRUE(Has({570, 225}, {570, 25}));
  EXPECT_TRUE(Has({460, 225}, {460, 25}));  // the reducer's joint to the small straight
  EXPECT_EQ(Dotted_Lines(), 0);             // no extension lines for an upright branch
  const Round_Branch_Curve c = Round_Branch_Curve_Of(110, 100, 125, 125, 90, Station_Surface::Upper);
  EXPECT_GE(Expect_On_Both_Cylinders(c, 125, 100, 125, {210, 125}, 90, Station_Surface::Upper), 11);
  Expect_Curve_Drawn(c, 125, 125, {310, 250});
  EXPECT_TRUE(Touches({210, 125 + 75}));  // the middle station: √(125² − 100²) above the axis
}

TEST_F(RoundWyeFigure, ReducingTeeLeaningBranchAndAnOffsetSmallStraight) {
  Shape("丸RT管");
  Box(L1).Text = "373";
  RT t;
  t.theta = 45;
  t.W3 = 150;
  t.C3 = 213;
  t.L1 = 373;
  t.F4 = 100;
  Run(t);
  EXPECT_NEAR(Item_Area, kPi * (225 * 100 + 200 * 110 + 250 * 373 + 150 * 361.777) / 1e6, 1e-5);  // 0.6032
  EXPECT_EQ(Area_Shown(), "0.60");
  EXPECT_TRUE(Printed("50"));
  EXPECT_TRUE(Printed("213"));
  EXPECT_NE(Arc(150, 125, 100), nullptr);  // F4 moves the small circle of the end view only
  Figure_Origin(0);
  EXPECT_TRUE(Has({110, 250}, {293.848, 433.848}));
  EXPECT_TRUE(Has({293.848, 433.848}, {400.782, 327.782}));
  EXPECT_TRUE(Has({373, 250}, {473, 225}));
  EXPECT_EQ(Dotted_Lines(), 2);
  const Round_Oblique_Branch b = Round_Oblique_Branch_Of(45, 250, 150, 110, 213, 110);
  EXPECT_NEAR(b.Reach, 361.777, 1e-3);
  const Round_Branch_Curve c = Round_Branch_Curve_Of(110, 75, 125, 125, 45, Station_Surface::Upper);
  EXPECT_GE(Expect_On_Both_Cylinders(c, 125, 75, 125, b.Axis_Foot, 45, Station_Surface::Upper), 11);
}

TEST_F(RoundWyeFigure, SizesThatNeverPassedTheCheckStayFinite) {
  Y y;
  y.W2 = 300;  // wider than the main pipe
  y.F2 = 10;   // and its axis outside the branch's room
  Run(y);
  Expect_Finite();
  RT t;
  t.W3 = 400;
  t.F2 = -20;
  t.theta = 60;
  Run(t);
  Expect_Finite();
}

}  // namespace
}  // namespace round_wye_figures_test
}  // namespace mrx6::testing
