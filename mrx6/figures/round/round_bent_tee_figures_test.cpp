// The round tees whose branch turns upright through a bend: a hand-worked case of the bend's polygon and
// centre, the meeting curve ending on the branch's lower foot, the joints in the end view, the top-line
// texts, the reducing variant, the printed sheet and sizes that never passed the check.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "mrx6/figures/round/bent_tee_figures.h"
#include "mrx6/figures/round/branch_test_fixture.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/round/rows.h"
#include "mrx6/sketch/figure_origin.h"

namespace mrx6::testing {
namespace round_bent_tee_figures_test {
namespace {

using namespace Sym;
constexpr double kPi = 3.14159265358979323846;
double Rad(double a) { return a * kPi / 180; }

class RoundBentTeeFigure : public testing::With_Family_Rows<testing::RoundBranchFigureTest, round_rows::Family> {
 protected:
  struct TY {
    double theta = 45, W1 = 350, W2 = 250, W3 = 0, F1 = 200, F2 = 400, F3 = 600, L1 = 1000, L2 = 0, L3 = 0,
           R1 = 250;
    double Wb() const { return W3 > 0 ? W3 : W2; }
    // What the check works out: the upright length, the foot and the top line's parts.
    double F4() const { return F3 - F2 * std::tan(Rad(theta)); }
    double C2() const { return Wb() / std::sin(Rad(theta)); }
    double C1() const { return F1 + W1 / 2 / std::tan(Rad(theta)) - C2() / 2; }
    double C3() const { return L1 - C1() - C2(); }
  };
  void Run(const TY& y) {
    Shape("丸TY管");
    std::vector<double> a = {y.theta, y.W1, y.W2, y.F1, y.F2, y.F3, y.F4(), y.C1(), y.C2(), y.C3(), y.L1, y.R1};
    Byouga_MaruTYKan(a);
  }
  void Run_Reducing(const TY& y) {
    Shape("丸RTY管");
    std::vector<double> a = {y.theta, y.W1, y.W2, y.W3, y.F1, y.F2, y.F3, y.F4(), y.C1(), y.C2(), y.C3(),
                             y.L1,    y.L2, y.L3, y.R1};
    Byouga_MaruRTYKan(a);
  }
  static double Dist(Round_Pt a, Round_Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }
};

TEST_F(RoundBentTeeFigure, WorkedExample) {
  const TY y;
  EXPECT_NEAR(y.C1(), 198.223, 1e-3);
  const Round_Bent_Tee g =
      Round_Bent_Tee_Of(45, 350, 250, 200, 400, 600, y.F4(), y.C1(), y.C2(), y.C3(), 1000, 250);
  EXPECT_NEAR(g.t, 103.553, 1e-3);
  EXPECT_NEAR(g.gi, 24.864, 1e-3);
  EXPECT_NEAR(g.go, 74.592, 1e-3);
  EXPECT_NEAR(g.s, 565.685, 1e-3);
  EXPECT_NEAR(g.d, 372.487, 1e-3);
  const struct {
    Round_Pt got, want;
  } points[] = {{g.P[7], {475, 775}},
                {g.P[8], {725, 775}},
                {g.P[12], {615.165, 413.388}},
                {g.P[13], {551.777, 350}},
                {g.Z, {350, 678.553}}};
  for (const auto& p : points) {
    EXPECT_NEAR(p.got.x, p.want.x, 1e-3);
    EXPECT_NEAR(p.got.y, p.want.y, 1e-3);
  }
  // The gores circumscribe the bend's edge arcs about Z: the inner side at Ri, the outer at Ro.
  EXPECT_NEAR(Dist(g.P[3], g.Z), 125, 1e-9);
  EXPECT_NEAR(Dist(g.P[9], g.Z), 375, 1e-9);
  EXPECT_NEAR(Dist(g.P[12], g.Z), 375, 1e-9);

  Run(y);
  EXPECT_NEAR(Item_Area, (kPi * 350 * 1000 + 765.685 * kPi * 250) / 1e6, 1e-5);
  EXPECT_EQ(Area_Shown(), "1.70");
  EXPECT_EQ(MaxSize_List, (std::array<double, 3>{350, 0, 0}));
  Figure_Origin(0);
  EXPECT_TRUE(Has(g.P[4], g.P[11]));  // the joints
  EXPECT_TRUE(Has(g.P[5], g.P[10]));
  EXPECT_TRUE(Has({475, 775}, {725, 775}));
  EXPECT_TRUE(Has({200, 175}, {600, 575}));  // the axis to the bend's vertex and on up to the end
  EXPECT_TRUE(Has({600, 575}, {600, 775}));
  // The curve runs from the upper foot to exactly the lower one, every station on both cylinders.
  const Round_Branch_Curve c = Round_Branch_Curve_Of(y.C1(), 125, 175, 175, 45, Station_Surface::Upper);
  EXPECT_NEAR(c.Points[12].x, g.P[13].x, 1e-9);
  EXPECT_NEAR(c.Points[12].y, 350, 1e-9);
  EXPECT_EQ(Expect_On_Both_Cylinders(c, 175, 125, 175, {200, 175}, 45, Station_Surface::Upper), 12);
  Expect_Curve_Drawn(c, 175, 175, g.P[13]);
}

TEST_F(RoundBentTeeFigure, EndViewJointsAsHalfEllipses) {
  Run(TY{});
  EXPECT_DOUBLE_EQ(Figure_Origin_X, Figure_Base_X + 5700);
  EXPECT_DOUBLE_EQ(Figure_Origin_Y, Figure_Base_Y - 200);
  EXPECT_TRUE(Has({50, 775}, {300, 775}));
  EXPECT_TRUE(Has({50, 775}, {50, 175 + std::sqrt(175.0 * 175 - 125 * 125)}));
  // The joints lean by α1 = 11.25° and α2 = 33.75°: each reaches P10 (P11) at the middle and rises by
  // rb·sin α to the branch's sides.
  const double p10 = 678.553 - 74.592, p11 = 466.133;
  for (const auto& [y, a] : {std::pair{p10, 11.25}, std::pair{p11, 33.75}}) {
    SCOPED_TRACE(a);
    EXPECT_TRUE(Touches({175, y}, 2e-3));
    EXPECT_TRUE(Touches({50, y + 125 * std::sin(Rad(a))}, 2e-3));
    EXPECT_TRUE(Touches({300, y + 125 * std::sin(Rad(a))}, 2e-3));
  }
}

TEST_F(RoundBentTeeFigure, TopLineTextsAndThePrintedSheet) {
  Run(TY{});
  for (const char* t : {"199", "354", "449"}) EXPECT_FALSE(Printed(t)) << t;
  Box(L1).Text = "1000";
  Run(TY{});
  for (const char* t : {"199", "354", "449"}) EXPECT_TRUE(Printed(t)) << t;
  EXPECT_TRUE(Printed("θ"));

  Box(L1).Text = "";
  Use_Print_Form();
  Run(TY{});
  EXPECT_TRUE(Printed("角度"));
  EXPECT_TRUE(Printed(" 45°"));
  EXPECT_TRUE(Printed("350φ"));
  EXPECT_TRUE(Printed("250φ"));
  for (const char* t : {"199", "200", "400", "1000", "600"}) EXPECT_TRUE(Printed(t)) << t;
  EXPECT_FALSE(Printed("354"));  // the sheet shows C1 only
  EXPECT_FALSE(Printed("250"));  // R1 is never printed
  const double x = Figure_Origin_X;
  Figure_Origin(0);
  EXPECT_DOUBLE_EQ(Figure_Origin_X, x);
}

TEST_F(RoundBentTeeFigure, ReducingVariantAddsTheReducerAndTheSecondCircle) {
  TY y;
  y.W3 = 200;
  y.L1 = 800;
  y.L2 = 200;
  y.L3 = 110;
  y.R1 = 200;
  Run_Reducing(y);
  const double s = 400 / std::cos(Rad(45));
  EXPECT_NEAR(Item_Area,
              kPi * (350 * 800 + (350 + 250) / 2.0 * 200 + 250 * 110 + (s + y.F4()) * 200) / 1e6, 1e-5);
  EXPECT_EQ(Area_Shown(), "1.64");
  EXPECT_NE(Arc(175, 175, 175), nullptr);
  EXPECT_NE(Arc(175, 175, 125), nullptr);
  Figure_Origin(0);
  const Round_Pt Q1{1000, 300}, Q2{1110, 300}, Q3{1000, 50}, Q4{1110, 50};
  EXPECT_TRUE(Has(Q1, {800, 350}));
  EXPECT_TRUE(Has(Q3, {800, 0}));
  EXPECT_TRUE(Has(Q1, Q3));
  EXPECT_TRUE(Has(Q1, Q2));
  EXPECT_TRUE(Has(Q3, Q4));
  EXPECT_TRUE(Has(Q2, Q4));
  EXPECT_TRUE(Has({800, 350}, {800, 0}));  // the main pipe's joint to the reducer
  EXPECT_TRUE(Has({-30, 175}, {1140, 175}));
}

TEST_F(RoundBentTeeFigure, SizesThatNeverPassedTheCheckStayFinite) {
  TY y;
  y.W2 = 500;  // wider than the main pipe
  y.R1 = 100;  // smaller than the branch's radius: the inner side folds back
  Run(y);
  Expect_Finite();
}

}  // namespace
}  // namespace round_bent_tee_figures_test
}  // namespace mrx6::testing
