// The round H pipe on the entry form and a printed sheet: the base height by the branch's reach, the
// meeting curves on both pipes, dotted pieces the development leaves out, the end view's variants and
// stored sizes that never passed the check.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "mrx6/common/check_state.h"
#include "mrx6/figures/elbow/test_fixture.h"
#include "mrx6/figures/round/h_pipe_figure.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/round/rows.h"

namespace mrx6::testing {
namespace round_h_pipe_figure_test {
namespace {

using namespace Sym;
constexpr double kPi = 3.14159265358979323846;

class RoundHPipeFigure : public testing::With_Family_Rows<testing::ElbowFigureTest, round_rows::Family> {
 protected:
  void SetUp() override {
    With_Family_Rows::SetUp();
    Size_Entered = -1;
    Shape_Name = "丸H管";
    Set_SizeSlots(Entry_Sizes());
  }
  static vb::TextBox& Box(int sym) { return Input_F->Size[static_cast<std::size_t>(Slot(sym))]; }
  struct H {
    double W1 = 200, W2 = 200, W3 = 150, W4 = 100, L3 = 600, L4 = 500, C1 = 100, C2 = 100, C3 = 100, C4 = 150,
           C5 = 200, S1 = 1, S2 = 1, S3 = 1;
  };
  // The lengths the check works out: L1, L2 and C6.
  static void Run(const H& h) {
    std::vector<double> a = {h.W1, h.W2, h.W3, h.W4, h.C1 + h.W3 + h.C2, h.C3 + h.W3 + h.C4, h.L3, h.L4,
                             h.C1, h.C2, h.C3, h.C4, h.C5, h.L3 - h.W4 - h.C5, h.S1, h.S2, h.S3};
    Byouga_MaruHKan(a);
  }
  static double MX(double X) { return (X - Figure_Origin_X) / Pic_Scale(1); }
  static double MY(double Y) { return (Figure_Origin_Y - Y) / Pic_Scale(1); }
  static const vb::DrawOp* Line_Op(double x1, double y1, double x2, double y2) {
    for (const vb::DrawOp& op : Ops())
      if (const auto* l = std::get_if<vb::LineOp>(&op.op))
        if (std::fabs(l->x1 - PX(x1)) < 1e-6 && std::fabs(l->y1 - PY(y1)) < 1e-6 && std::fabs(l->x2 - PX(x2)) < 1e-6 &&
            std::fabs(l->y2 - PY(y2)) < 1e-6)
          return &op;
    return nullptr;
  }
};

TEST_F(RoundHPipeFigure, TheBranchReachSetsTheBaseHeight) {
  Run({});  // 200 + max(100, 150) ≤ 500: D = L4 − C2 = 400
  Figure_Origin(0);
  EXPECT_TRUE(Has_Line(0, 400, 200, 400));   // the left upright's lower end
  EXPECT_TRUE(Has_Line(400, 0, 500, 0));     // the branch end on y 0
  EXPECT_TRUE(Has_Line(200, 650, 800, 650));  // the cross pipe's upper side
  EXPECT_EQ(MaxSize_List, (std::array<double, 3>{200, 0, 0}));
  const double area = kPi * (200 * 400 + 200 * 350 + 150 * 600 + 100 * 500) / 1e6;
  EXPECT_NEAR(Item_Area, area, 1e-6);

  H low;
  low.L4 = 250;  // 350 > 250: D = 200, the branch end at 200 + 100 − 250
  Run(low);
  Figure_Origin(0);
  EXPECT_TRUE(Has_Line(0, 200, 200, 200));
  EXPECT_TRUE(Has_Line(400, 50, 500, 50));
}

TEST_F(RoundHPipeFigure, MeetingCurvesLieOnBothPipes) {
  H h;
  h.W3 = 180;
  h.W4 = 120;
  Run(h);
  Figure_Origin(0);
  const double D = 400, yC = D + h.C2 + h.W3 / 2, r1 = h.W1 / 2, r3 = h.W3 / 2, r4 = h.W4 / 2, xB = h.W1 + h.C5 + r4;
  const double yL = yC - r3;
  int left = 0, branch = 0;
  for (const vb::LineOp& l : Lines()) {
    for (auto [X, Y] : {std::pair{l.x1, l.y1}, std::pair{l.x2, l.y2}}) {
      const double x = MX(X), y = MY(Y);
      // Off the straight edges, a point of a curve is where the two cylinders' z agree.
      if (x > r1 + 1e-6 && x < h.W1 - 1e-6 && y > yL - 1e-9 && y < yC + r3 + 1e-9) {
        EXPECT_NEAR(r1 * r1 - (x - r1) * (x - r1), r3 * r3 - (y - yC) * (y - yC), 1e-6) << x << "," << y;
        ++left;
      }
      if (x > xB - r4 + 1e-6 && x < xB + r4 - 1e-6 && y > yL + 1e-6 && y < yC) {
        EXPECT_NEAR(r4 * r4 - (x - xB) * (x - xB), r3 * r3 - (y - yC) * (y - yC), 1e-6) << x << "," << y;
        ++branch;
      }
    }
  }
  EXPECT_GE(left, 11 * 2);
  EXPECT_GE(branch, 11 * 2);
}

TEST_F(RoundHPipeFigure, ASwitchedOffUprightIsDottedAndKeepsTheArea) {
  Run({});
  const double area = Item_Area;
  H off;
  off.S1 = 0;
  Run(off);
  EXPECT_FLOAT_EQ(Item_Area, area);
  // The end view: the upright's left side from its upper end down to its lower end.
  const vb::DrawOp* end_side = Line_Op(-100, 750, -100, 400);
  ASSERT_NE(end_side, nullptr);
  EXPECT_EQ(end_side->state.DrawStyle, 2);
  Figure_Origin(0);
  const vb::DrawOp* side = Line_Op(0, 400, 0, 750);
  ASSERT_NE(side, nullptr);
  EXPECT_EQ(side->state.DrawStyle, 2);
  const vb::DrawOp* cross = Line_Op(200, 650, 800, 650);
  ASSERT_NE(cross, nullptr);
  EXPECT_EQ(cross->state.DrawStyle, 0);
}

TEST_F(RoundHPipeFigure, EndViewOfABranchAsWideAsTheUpright) {
  H h;
  h.W4 = 200;
  h.C5 = 100;
  Run(h);
  EXPECT_DOUBLE_EQ(Figure_Origin_X, Figure_Base_X + 6800);
  EXPECT_DOUBLE_EQ(Figure_Origin_Y, Figure_Base_Y - 400);
  // yC = 400 + 100 + 75; the upright runs down only to the cross pipe's axis, its lower end dotted.
  EXPECT_TRUE(Has_Line(-100, 750, -100, 575));
  const vb::DrawOp* lower = Line_Op(-100, 400, 100, 400);
  ASSERT_NE(lower, nullptr);
  EXPECT_EQ(lower->state.DrawStyle, 2);
  EXPECT_NE(Arc(0, 575, 75), nullptr);
}

TEST_F(RoundHPipeFigure, NoRightUprightAndNoBranch) {
  Box(C1).Text = "100";
  Box(W3).Text = "150";
  H h;
  h.W2 = 0;
  h.W4 = 0;
  h.C3 = h.C4 = 0;
  h.L4 = 0;
  Run(h);
  EXPECT_TRUE(Box(W2).Visible);
  EXPECT_FALSE(Box(C3).Visible);
  EXPECT_TRUE(Printed("350"));  // L1, while the C1 box holds a number
  Figure_Origin(0);
  EXPECT_TRUE(Has_Line(800, 450, 800, 300));  // the cross pipe's open end, D 200
}

TEST_F(RoundHPipeFigure, StoredSizesOutsideTheCheckStayFinite) {
  H h;
  h.W1 = h.W2 = 100;
  h.W3 = 200;  // wider than the uprights
  h.W4 = 300;  // wider than the cross pipe
  Run(h);
  for (const vb::DrawOp& op : Ops()) {
    if (const auto* l = std::get_if<vb::LineOp>(&op.op))
      EXPECT_TRUE(std::isfinite(l->x1) && std::isfinite(l->y1) && std::isfinite(l->x2) && std::isfinite(l->y2));
    if (const auto* c = std::get_if<vb::CircleOp>(&op.op)) EXPECT_TRUE(std::isfinite(c->x) && std::isfinite(c->y));
  }
  EXPECT_TRUE(std::isfinite(Item_Area));
}

TEST_F(RoundHPipeFigure, PrintedSheet) {
  Use_Print_Form();
  Run({});
  EXPECT_TRUE(Printed("150"));  // the W3 text on the right upright
  EXPECT_TRUE(Printed("500"));  // the branch length
  EXPECT_FALSE(Printed("0でW1展開削除"));
  const double x = Figure_Origin_X;
  Figure_Origin(0);
  EXPECT_DOUBLE_EQ(Figure_Origin_X, x);
}

}  // namespace
}  // namespace round_h_pipe_figure_test
}  // namespace mrx6::testing
