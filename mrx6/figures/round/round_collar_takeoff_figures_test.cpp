// The take-off collars: the round collar's defaults worked by hand (axis, saddle angle and its developed
// width), the saddle's three heights, the leaning collar's curve on both cylinders, the texts that wait for
// the C2 box, the oval collar's shoe ending on its foot, the printed sheets and sizes that never passed the
// check.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "mrx6/figures/round/branch_test_fixture.h"
#include "mrx6/figures/round/collar_takeoff_figures.h"
#include "mrx6/figures/round/shoe_saddle.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/round/rows.h"
#include "mrx6/sketch/figure_origin.h"

namespace mrx6::testing {
namespace round_collar_takeoff_figures_test {
namespace {

using namespace Sym;
constexpr double kPi = 3.14159265358979323846;
double Rad(double a) { return a * kPi / 180; }

class RoundTakeoffFigure : public testing::With_Family_Rows<testing::RoundBranchFigureTest, round_rows::Family> {
 protected:
  void SetUp() override {
    With_Family_Rows::SetUp();
  }
  struct Collar {
    double theta = 90, W1 = 250, W2 = 200, C1 = 70, C2 = 70, C3 = 50, F1 = 110, F2 = 125;
    double C4() const { return std::floor(W2 / std::sin(Rad(theta)) + 0.9); }
    double L1() const { return C1 > 0 ? C1 + C4() + C2 : 0; }
  };
  void Run(const Collar& c) {
    Shape("丸ﾋﾟﾝｷｰ");
    std::vector<double> a = {c.theta, c.W1, c.W2, c.L1(), c.C1, c.C2, c.C3, c.C4(), c.F1, c.F2};
    Byouga_MaruPinky(a);
  }
  struct Oval {
    double W1 = 250, W2 = 200, F1 = 150, S1 = 110, C1 = 100, C2 = 100, C3 = 100, C4 = 50;
  };
  void Run(const Oval& o) {
    Shape("丸Oﾋﾟﾝｷｰ");
    std::vector<double> a = {o.W1, o.W2, o.F1, o.S1, o.C1, o.C2, o.C3, o.C4};
    Byouga_MaruOPinky(a);
  }
};

TEST_F(RoundTakeoffFigure, SaddleArcByTheHeightOfItsLowerEdges) {
  struct Case {
    double h, alpha, start, end, beta;
  };
  // R 125: h 25 leaves w = √(125² − 25²) = 122.474 and α = 90 − atan(122.474 / 25).
  for (const Case& c : {Case{25, 11.537, 11.537, 168.463, 156.926}, Case{0, 0, 0, 180, 180},
                        Case{-25, 11.537, 348.463, 191.537, 203.074}}) {
    SCOPED_TRACE(c.h);
    const Round_Saddle_Arc a = Round_Saddle_Arc_Of(125, c.h);
    EXPECT_NEAR(a.Alpha, c.alpha, 1e-3);
    EXPECT_NEAR(a.Start, c.start, 1e-3);
    EXPECT_NEAR(a.End, c.end, 1e-3);
    EXPECT_NEAR(a.Beta, c.beta, 1e-3);
    EXPECT_NEAR(a.Width, 125 * Rad(a.Beta), 1e-9);
  }
}

TEST_F(RoundTakeoffFigure, CollarDefaultsWorkedByHand) {
  Run(Collar{});
  // The axis 125 + 110; the saddle wraps 156.926° of the main pipe over L1 340.
  EXPECT_NEAR(Item_Area, (kPi * 200 * 235 + 125 * Rad(156.926) * 340) / 1e6, 1e-6);
  EXPECT_EQ(Area_Shown(), "0.26");
  EXPECT_EQ(MaxSize_List, (std::array<double, 3>{250, 0, 0}));
  EXPECT_EQ(Dotted_Lines(), 0);
  EXPECT_DOUBLE_EQ(Figure_Origin_X, Figure_Base_X + 5700);
  EXPECT_TRUE(Has({25, 360}, {225, 360}));  // the upright collar's end seen as a line
  Figure_Origin(0);
  EXPECT_TRUE(Has({140, 250}, {140, 360}));
  EXPECT_TRUE(Has({140, 360}, {340, 360}));
  // The saddle from 70 to 70 + 340, down to 125 + 75 − 50.
  EXPECT_TRUE(Has({70, 150}, {410, 150}));
  const Round_Branch_Curve c = Round_Branch_Curve_Of(140, 100, 125, 125, 90, Station_Surface::Upper);
  EXPECT_EQ(Expect_On_Both_Cylinders(c, 125, 100, 125, {240, 125}, 90, Station_Surface::Upper), 12);
  Expect_Curve_Drawn(c, 125, 125, c.Points[12]);
}

TEST_F(RoundTakeoffFigure, CollarSaddleBelowTheCentreAndNoSaddle) {
  Collar c;
  c.C3 = 100;  // 25 below the centre: the saddle wraps 180 + 2α
  Run(c);
  EXPECT_NEAR(Item_Area, (kPi * 200 * 235 + 125 * Rad(203.074) * 340) / 1e6, 1e-6);
  c.C1 = 0;  // no saddle: the collar alone, the scale from W1
  Run(c);
  EXPECT_NEAR(Item_Area, kPi * 200 * 235 / 1e6, 1e-7);
  EXPECT_FLOAT_EQ(Scale_BaseSize, 250);
  EXPECT_TRUE(Box(C1).Visible);
  EXPECT_FALSE(Box(C2).Visible);
  EXPECT_FALSE(Box(C3).Visible);
}

TEST_F(RoundTakeoffFigure, LeaningCollarAndTheTextsThatWaitForTheC2Box) {
  Collar c;
  c.theta = 45;  // C4 283, L1 423
  Run(c);
  EXPECT_EQ(Dotted_Lines(), 2);
  EXPECT_FALSE(Printed("283"));
  EXPECT_FALSE(Printed("423"));
  Box(C2).Text = "70";
  Run(c);
  EXPECT_TRUE(Printed("283"));
  EXPECT_TRUE(Printed("423"));
  Figure_Origin(0);
  const double R = 125, axis = R / std::sin(Rad(45)) + 110 + 100 / std::tan(Rad(45));
  EXPECT_NEAR(Item_Area, (kPi * 200 * axis + 125 * Rad(156.926) * 423) / 1e6, 1e-6);
  // The axis meets the main axis where the foot's perpendicular from the end centre lands.
  const Round_Pt P3{140 + (200 + 110) * std::cos(Rad(45)), 250 + (200 + 110) * std::sin(Rad(45))};
  const Round_Pt centre{P3.x + 100 * std::sin(Rad(45)), P3.y - 100 * std::cos(Rad(45))};
  const Round_Pt foot{centre.x - axis * std::cos(Rad(45)), centre.y - axis * std::sin(Rad(45))};
  EXPECT_NEAR(foot.y, 125, 1e-9);
  const Round_Branch_Curve curve = Round_Branch_Curve_Of(140, 100, 125, 125, 45, Station_Surface::Upper);
  EXPECT_EQ(Expect_On_Both_Cylinders(curve, 125, 100, 125, foot, 45, Station_Surface::Upper), 12);
  Expect_Curve_Drawn(curve, 125, 125, curve.Points[12]);
}

TEST_F(RoundTakeoffFigure, CollarPrintedSheet) {
  Use_Print_Form();
  Run(Collar{});
  EXPECT_TRUE(Printed("上側角度"));
  EXPECT_TRUE(Printed(" 90°"));
  EXPECT_TRUE(Printed("250φ"));
  EXPECT_FALSE(Printed("θ"));
  const double x = Figure_Origin_X;
  Figure_Origin(0);
  EXPECT_DOUBLE_EQ(Figure_Origin_X, x);
}

TEST_F(RoundTakeoffFigure, OvalCollarShoeEndsOnItsFoot) {
  Run(Oval{});
  // T 500; the hole's edge 75 above the centre; the saddle by the 2·atan(100 / 75) the hole spans.
  const double saddle = (125 * 2 * std::atan(100.0 / 75) + 2 * 50) * 500;
  EXPECT_NEAR(Item_Area, (kPi * 200 * 110 + (kPi * 200 + kPi * 200 + 200) / 2 * 150 + saddle) / 1e6, 1e-6);
  EXPECT_EQ(Area_Shown(), "0.34");
  Figure_Origin(0);
  const Round_Shoe s = Round_Shoe_Of(200, 250, 100, 125, 150, std::atan(100.0 / 150) * 180 / kPi, Station_Surface::Upper);
  EXPECT_NEAR(s.Points[6].x, 300, 1e-9);
  EXPECT_NEAR(s.Points[6].y, 200, 1e-9);
  EXPECT_NEAR(s.Points[7].x, 433.333, 1e-3);
  EXPECT_NEAR(s.Points[7].y, 200, 1e-9);
  EXPECT_NEAR(s.Points[13].x, 500, 1e-9);  // the foot P8
  EXPECT_NEAR(s.Points[13].y, 250, 1e-9);
  // Every generator meets the main pipe: its across position r·sin φ and its height on the circle.
  for (int i = 0; i <= 12; ++i) {
    const Round_Pt p = s.Points[static_cast<std::size_t>(i < 7 ? i : i + 1)];
    EXPECT_NEAR(std::hypot(100 * std::sin(Rad(15.0 * i)), p.y - 125), 125, 1e-9) << i;
  }
  for (int k = 0; k < 13; ++k) EXPECT_TRUE(Has(s.Points[static_cast<std::size_t>(k)], s.Points[static_cast<std::size_t>(k + 1)]));
  EXPECT_TRUE(Has({300, 400}, {300, 200}));      // the fold down to J6
  EXPECT_TRUE(Has({300, 400}, {433.333, 200}));  // and along the lean to J7
}

TEST_F(RoundTakeoffFigure, OvalCollarAsWideAsItsMainWrapsHalfTheCircumference) {
  Oval o;
  o.W2 = 250;  // the hole spans the whole upper half: the saddle is half the circumference plus C4 each side
  Run(o);
  const double saddle = (125 * kPi + 2 * 50) * (250 + 300);
  EXPECT_NEAR(Item_Area, (kPi * 250 * 110 + (kPi * 250 + kPi * 250 + 200) / 2 * 150 + saddle) / 1e6, 1e-6);
}

TEST_F(RoundTakeoffFigure, OvalCollarPrintedWithoutStraightPart) {
  Use_Print_Form();
  Oval o;
  o.S1 = 0;
  Run(o);
  const double x = Figure_Origin_X;
  Figure_Origin(0);
  EXPECT_DOUBLE_EQ(Figure_Origin_X, x);
  EXPECT_TRUE(Has({200, 400}, {400, 400}));  // the widening part's top is the collar's end
}

TEST_F(RoundTakeoffFigure, SizesThatNeverPassedTheCheckStayFinite) {
  Collar c;
  c.W2 = 300;  // wider than the main pipe
  c.theta = 60;
  Run(c);
  Expect_Finite();
  Oval o;
  o.W2 = 300;
  Run(o);
  Expect_Finite();
}

}  // namespace
}  // namespace round_collar_takeoff_figures_test
}  // namespace mrx6::testing
