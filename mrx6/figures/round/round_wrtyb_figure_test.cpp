// The reducer with two ports: the defaults worked by hand (the ports' corners on the cone, their axes and
// the large circle's gaps), the far edge on the cone side, the station curve against the cone and the
// port, a missing port, the printed sheet and sizes that never passed the check.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "mrx6/figures/round/branch_test_fixture.h"
#include "mrx6/figures/round/wrtyb_figure.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/round/rows.h"
#include "mrx6/sketch/figure_origin.h"

namespace mrx6::testing {
namespace round_wrtyb_figure_test {
namespace {

using namespace Sym;
constexpr double kPi = 3.14159265358979323846;
double Rad(double a) { return a * kPi / 180; }

class RoundWRTYBFigure : public testing::With_Family_Rows<testing::RoundBranchFigureTest, round_rows::Family> {
 protected:
  void SetUp() override {
    With_Family_Rows::SetUp();
  }
  struct W {
    double t3 = 45, t4 = 45, W1 = 350, W2 = 200, W3 = 150, W4 = 150, L1 = 450, S1 = 110, S2 = 110, C1 = 133,
           C2 = 133, F1 = 150, F2 = 150;
    // What the check works out: the taper, the slant side, the spans and rests on it.
    double tau() const { return std::atan((W1 - W2) / 2 / L1) * 180 / kPi; }
    double L2() const { return L1 / std::cos(Rad(tau())); }
    double span(double w, double t) const { return w == 0 ? 0 : w / std::cos(Rad(90 - t - tau())); }
  };
  void Run(const W& w) {
    Shape("丸WRTYB管");
    const double C3 = w.span(w.W3, w.t3), C5 = w.span(w.W4, w.t4);
    std::vector<double> a = {w.t3, w.t4, w.W1, w.W2, w.W3, w.W4, w.L1, w.L2(), w.S1, w.S2, w.C1,
                             w.C2, C3,   w.L2() - C3 - w.C1, C5, w.L2() - C5 - w.C2, w.F1, w.F2, w.W1 / 2,
                             w.W1 / 2, 1, w.tau()};
    Byouga_MaruWRTYB(a);
  }
};

TEST_F(RoundWRTYBFigure, DefaultsWorkedByHand) {
  const W w;
  EXPECT_NEAR(w.tau(), 9.4623, 1e-4);
  EXPECT_NEAR(w.span(150, 45), 184.336, 1e-3);
  const double C3 = w.span(150, 45), C4 = w.L2() - C3 - 133;
  EXPECT_NEAR(C4, 138.872, 1e-3);
  const Round_WRTYB g = Round_WRTYB_Of(45, 45, 350, 200, 150, 150, 450, 110, 110, 133, C3, C4, 150, 150, w.tau());
  const struct {
    Round_Pt got, want;
  } points[] = {{g.P[5], {241.190, 328.135}},  {g.P[6], {423.018, 509.962}}, {g.P[7], {529.084, 403.896}},
                {g.P[8], {423.018, 297.830}},  {g.P[13], {423.018, 52.170}}, {g.P[16], {241.190, 21.865}},
                {g.M[3], {194.121, 175}}};
  for (const auto& p : points) {
    EXPECT_NEAR(p.got.x, p.want.x, 1e-3);
    EXPECT_NEAR(p.got.y, p.want.y, 1e-3);
  }
  EXPECT_NEAR(g.cl3, 398.708, 1e-3);
  EXPECT_NEAR(g.cl4, 398.708, 1e-3);
  // The far edge stands on the upper cone side, C1 + C3 along it from the cone's start.
  const double t = Rad(w.tau());
  EXPECT_NEAR(g.P[8].x, 110 + (133 + C3) * std::cos(t), 1e-9);
  EXPECT_NEAR(g.P[8].y, 350 - (133 + C3) * std::sin(t), 1e-9);
  // ... where the cone is as wide as its small end plus twice the rest's fall.
  EXPECT_NEAR(2 * (g.P[8].y - 175), 200 + 2 * C4 * std::sin(t), 1e-9);

  Run(w);
  const double area = kPi * (350 * 110 + 200 * 110 + (350 + 200) / 2.0 * 450 + 2 * 398.708 * 150) / 1e6;
  EXPECT_NEAR(Item_Area, area, 1e-5);
  EXPECT_EQ(Area_Shown(), "0.95");
  EXPECT_EQ(MaxSize_List, (std::array<double, 3>{350, 0, 0}));
  EXPECT_DOUBLE_EQ(Figure_Origin_Y, Figure_Base_Y - 1200);
  // The large circle opens at α3 = asin(75 / 175) = 25.377° either side of the top and the bottom.
  int arcs = 0;
  for (const vb::DrawOp& op : Ops())
    if (const auto* c = std::get_if<vb::CircleOp>(&op.op); c && std::fabs(c->radius - Pic_Scale(175)) < 1e-6) {
      ++arcs;
      ASSERT_TRUE(c->start && c->end);
      const double gap = 25.377 * kPi / 180;
      EXPECT_TRUE(std::fabs(*c->start - (kPi / 2 + gap)) < 1e-4 || std::fabs(*c->start - (1.5 * kPi + gap)) < 1e-4);
    }
  EXPECT_EQ(arcs, 2);
  Figure_Origin(0);
  EXPECT_TRUE(Has(g.P[5], g.P[6]));
  EXPECT_TRUE(Has(g.P[16], g.P[3]));
  EXPECT_EQ(Dotted_Lines(), 4);
}

TEST_F(RoundWRTYBFigure, PortStationsOnTheConeAndThePort) {
  // The station heights √(R_k² − w_k²) of the upper port, R_k falling evenly over its span: station 0 is its
  // near edge P5, station 12 on its far edge (a = W3, b = W3 / sin θ3), each at the half width 75 sin φ.
  const W w;
  const double C3 = w.span(150, 45), C4 = w.L2() - C3 - 133;
  const Round_WRTYB g = Round_WRTYB_Of(45, 45, 350, 200, 150, 150, 450, 110, 110, 133, C3, C4, 150, 150, w.tau());
  Run(w);
  Figure_Origin(0);
  const double t = Rad(w.tau()), R5 = 175 - 133 * std::sin(t);
  Round_Pt prev = g.P[5];
  for (int k = 1; k <= 12; ++k) {
    const double phi = Rad(15.0 * k), wk = 75 * std::sin(phi), Rk = R5 - k * C3 * std::sin(t) / 12;
    const double d = R5 - std::sqrt(Rk * Rk - wk * wk), ak = 75 - 75 * std::cos(phi);
    const Round_Pt q{g.P[5].x + ak / std::sin(Rad(45)) - d / std::tan(Rad(45)), g.P[5].y - d};
    EXPECT_TRUE(Has(prev, q)) << k;
    // On the port's cylinder: w_k across and h3·cos φ in the side view off its axis through M4.
    const double side = (q.x - g.M[4].x) * std::sin(Rad(45)) - (q.y - g.M[4].y) * std::cos(Rad(45));
    EXPECT_NEAR(std::hypot(side, wk), 75, 1e-9) << k;
    prev = q;
  }
  EXPECT_NEAR(prev.x - g.P[5].x, 150 / std::sin(Rad(45)) - (R5 - (R5 - C3 * std::sin(t))), 1e-9);
}

TEST_F(RoundWRTYBFigure, WithoutTheUpperPort) {
  W w;
  w.W3 = 0;
  w.t3 = 0;
  Run(w);
  // The large circle is open only at the bottom: from 0 round to 270 − α4 and from 270 + α4 back to 0.
  int arcs = 0;
  for (const vb::DrawOp& op : Ops())
    if (const auto* c = std::get_if<vb::CircleOp>(&op.op); c && std::fabs(c->radius - Pic_Scale(175)) < 1e-6) {
      ++arcs;
      ASSERT_TRUE(c->start && c->end);
      EXPECT_TRUE(*c->start == 0 || *c->end == 0);
    }
  EXPECT_EQ(arcs, 2);
  EXPECT_TRUE(Box(W3).Visible);  // waiting above the cone for a port to be entered
  EXPECT_FALSE(Box(C1).Visible);
  Figure_Origin(0);
  EXPECT_TRUE(Has({110, 350}, {560, 275}));  // the upper side is one line P4-P9
  EXPECT_EQ(Dotted_Lines(), 2);
}

TEST_F(RoundWRTYBFigure, PrintedSheet) {
  Use_Print_Form();
  W w;
  w.t3 = 90;
  Run(w);
  EXPECT_TRUE(Printed("上側角度"));
  EXPECT_TRUE(Printed(" 90°"));
  EXPECT_TRUE(Printed("下側角度"));
  EXPECT_TRUE(Printed(" 45°"));
  EXPECT_TRUE(Printed("350φ"));
  EXPECT_TRUE(Printed("200φ"));
  EXPECT_TRUE(Printed("450"));  // the length chain
  EXPECT_TRUE(Printed("133"));  // C1 and C2 as values
  EXPECT_FALSE(Printed("W3角度"));
  const double x = Figure_Origin_X;
  Figure_Origin(0);
  EXPECT_DOUBLE_EQ(Figure_Origin_X, x);
}

TEST_F(RoundWRTYBFigure, SizesThatNeverPassedTheCheckStayFinite) {
  W w;
  w.W3 = 500;  // wider than the large end
  w.W4 = 400;
  Run(w);
  Expect_Finite();
}

}  // namespace
}  // namespace round_wrtyb_figure_test
}  // namespace mrx6::testing
