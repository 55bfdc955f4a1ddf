// The round short pipes and the flange ring on the entry form and a printed sheet: the outline and
// marks at their worked-out places, the texts each mode shows, the end view's origin, the bolt holes
// round the ring, and the sheet areas by their formulas. Each run leaves an SVG and a PNG behind.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "mrx6/common/check_state.h"
#include "mrx6/figures/elbow/test_fixture.h"
#include "mrx6/figures/round/straight_figures.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/round/rows.h"

namespace mrx6::testing {
namespace round_straight_figures_test {
namespace {

using namespace Sym;
constexpr double kPi = 3.14159265358979323846;

class RoundStraightFigure : public testing::With_Family_Rows<testing::ElbowFigureTest, round_rows::Family> {
 protected:
  void SetUp() override {
    With_Family_Rows::SetUp();
    Size_Entered = -1;
  }
  void Shape(const char* name) {
    Shape_Name = name;
    Set_SizeSlots(Entry_Sizes());
  }
  // Through the dispatcher, as a check calls it: the item keeps the sizes it hands the figure.
  static void Run(std::vector<double> a) {
    Register_Round_Straight_Figures();
    ASSERT_EQ(Figure_Arg_Count(Shape_Name), a.size()) << "the figure of " << Shape_Name;
    Call_Figure(Shape_Name, std::span<const double>(a));
  }
  static vb::TextBox& Box(int sym) { return Input_F->Size[static_cast<std::size_t>(Slot(sym))]; }
  static int Full_Circles_Of(double r) {
    int n = 0;
    for (const vb::DrawOp& op : Ops())
      if (const auto* c = std::get_if<vb::CircleOp>(&op.op))
        if (std::fabs(c->radius - Pic_Scale(r)) < 1e-6) ++n;
    return n;
  }
};

TEST_F(RoundStraightFigure, ShortPipeSquareCut) {
  Shape("丸短管");
  Box(W1).Text = "200";
  MaxSize_List = {900, 800, 700};
  Run({200, 300, 300, 90, 10, 20});
  const double want[] = {200, 300, 300, 90, 10, 20};
  const int slots[] = {W1, L1, L2, Sita1, C1, C2};
  for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(Entry_Sizes()[slots[i]], want[i]) << slots[i];
  EXPECT_EQ(MaxSize_List, (std::array<double, 3>{200, 0, 0}));
  EXPECT_NEAR(Item_Area, kPi * 200 * 300 / 1e6, 1e-6);
  EXPECT_EQ(Input_F->LB_Heibei.Caption, "0.19");
  // The end view moved the origin; measure the side view from the shape's own origin.
  const double end_x = Figure_Origin_X, end_y = Figure_Origin_Y;
  EXPECT_DOUBLE_EQ(end_x, Figure_Base_X + 5000);
  EXPECT_DOUBLE_EQ(end_y, Figure_Base_Y - 600);
  const vb::CircleOp* end = Arc(100, 100, 100);
  ASSERT_NE(end, nullptr);
  Figure_Origin(0);
  // θ 90: the cut end stands upright at L1, the break marks at L1/2 ± 5, the angle mark a quarter arc.
  EXPECT_TRUE(Has_Line(300, 0, 300, 200));
  for (double x : {145.0, 155.0}) {
    EXPECT_TRUE(Has_Line(x, 0, x, 200)) << x;
    EXPECT_TRUE(Has_Line(x, 200, 150, 210)) << x;
    EXPECT_TRUE(Has_Line(x, 0, 150, -10)) << x;
  }
  EXPECT_TRUE(Has_Line(0, 0, 145, 0));
  EXPECT_TRUE(Has_Line(155, 200, 300, 200));
  EXPECT_TRUE(Has_Line(-30, 100, 330, 100));
  EXPECT_TRUE(Has_Line(300, 0, 370, 0));
  ASSERT_NE(Arc(300, 0, 40), nullptr);
  EXPECT_TRUE(Printed("300"));  // the long side, while the D box holds text
  EXPECT_TRUE(Printed("θ"));
  EXPECT_TRUE(Printed("キザミシロはL寸にプラスされます"));
  EXPECT_TRUE(Box(C1).Visible);
  EXPECT_EQ(Box(C1).Left, Input_F->Pic1.Width - 1100 + Input_F->LabelN[0].Width);
  Figure_Origin_X = end_x, Figure_Origin_Y = end_y;  // the picture is kept as drawn
}

TEST_F(RoundStraightFigure, ShortPipeCutEndWithoutTheDiameterText) {
  Shape("丸短管");
  Box(W1).Text = "";
  // 45°: the long side is L1 + D / tan 45.
  Run({200, 300, 500, 45, 10, 20});
  EXPECT_NEAR(Item_Area, kPi * 200 * 400 / 1e6, 1e-6);
  Figure_Origin(0);
  EXPECT_TRUE(Has_Line(300, 0, 500, 200));
  EXPECT_TRUE(Has_Line(155, 200, 500, 200));
  EXPECT_TRUE(Has_Line(-30, 100, 430, 100));
  EXPECT_FALSE(Printed("500"));
}

TEST_F(RoundStraightFigure, BothEndsCut) {
  Shape("丸両角度短管");
  Box(L1).Text = "300";
  // θ1 0 (square left end), θ2 30: L3 = 200 tan 30; L4 the sum.
  const double L3v = 200 * std::tan(30 * kPi / 180);
  const double L4v = 300 + L3v;
  Run({200, 300, 0, L3v, L4v, 0, 30, 10, 10, 1});
  EXPECT_DOUBLE_EQ(Entry_Sizes()[L4], L4v);
  EXPECT_DOUBLE_EQ(Entry_Sizes()[Sita2], 30);
  EXPECT_DOUBLE_EQ(Entry_Sizes()[C3], 1);
  EXPECT_NEAR(Item_Area, kPi * 200 * (300 + L3v / 2) / 1e6, 1e-6);
  EXPECT_DOUBLE_EQ(Figure_Origin_X, Figure_Base_X + 5000);
  EXPECT_DOUBLE_EQ(Figure_Origin_Y, Figure_Base_Y - 800);
  Figure_Origin(0);
  EXPECT_TRUE(Has_Line(0, 0, 0, 200));                 // P1–P2: the square left end
  EXPECT_TRUE(Has_Line(0, 200, 300 + L3v, 200));       // P2–P5
  EXPECT_TRUE(Has_Line(300 + L3v, 200, 300, 0));       // P5–P6
  EXPECT_TRUE(Has_Line(300, 200, 300, 0));             // P4–P6 the square section
  EXPECT_EQ(Arc(0, 0, 60), nullptr);                   // no left angle mark
  const vb::CircleOp* right = Arc(300, 0, 60);
  ASSERT_NE(right, nullptr);
  EXPECT_TRUE(Printed("416"));  // 415.47 shown as its whole part of + 0.9

  // The long side's text: the whole part of L4 + 0.9.
  for (auto [l4, text] : {std::pair{250.05, "250"}, std::pair{250.2, "251"}}) {
    Run({200, 150, 50, 50, l4, 14, 14, 10, 10, 2});
    EXPECT_TRUE(Printed(text)) << l4;
  }
  Box(L1).Text = "";
  Run({200, 150, 50, 50, 250.2, 14, 14, 10, 10, 2});
  EXPECT_FALSE(Printed("251"));
}

TEST_F(RoundStraightFigure, PrintedShortPipesKeepTheShapesOrigin) {
  Use_Print_Form();
  Shape("丸両角度短管");
  Run({200, 150, 50, 50, 250.2, 14, 14, 10, 10, 2});
  const double x = Figure_Origin_X, y = Figure_Origin_Y;
  Figure_Origin(0);
  EXPECT_DOUBLE_EQ(Figure_Origin_X, x);
  EXPECT_DOUBLE_EQ(Figure_Origin_Y, y);
  for (const char* t : {"200φ", "251", "14°"}) EXPECT_TRUE(Printed(t)) << t;
  EXPECT_FALSE(Printed("左角度"));
  Shape("丸短管");
  Print_F->Pic1.Cls();
  Run({200, 300, 500, 45, 10, 20});
  for (const char* t : {"200φ", "45°"}) EXPECT_TRUE(Printed(t)) << t;
  EXPECT_FALSE(Printed("キザミ幅"));
}

TEST_F(RoundStraightFigure, FlangeDefaults) {
  Shape("丸FG");
  MaxSize_List = {900, 800, 700};
  Run({300, 350, 325, 0, 12, 9});
  EXPECT_EQ(MaxSize_List, (std::array<double, 3>{300, 0, 0}));
  EXPECT_FLOAT_EQ(Scale_BaseSize, 350);
  EXPECT_NEAR(Item_Area, 175.0 * 175.0 * kPi / 1e6, 1e-6);
  EXPECT_EQ(Input_F->LB_Heibei.Caption, "0.10");
  // Twelve holes every 30°: the first at the left, the fourth at the top, the seventh at the right.
  EXPECT_EQ(Full_Circles_Of(4.5), 12);
  for (auto [x, y] : {std::pair{12.5, 175.0}, std::pair{175.0, 337.5}, std::pair{337.5, 175.0}})
    EXPECT_NE(Arc(x, y, 4.5), nullptr) << x << "," << y;
  const double r = 162.5, a = 30 * kPi / 180;
  EXPECT_NE(Arc(175 - r * std::cos(a), 175 + r * std::sin(a), 4.5), nullptr);  // the second, clockwise
  EXPECT_NE(Arc(175, 175, 150), nullptr);
  EXPECT_NE(Arc(175, 175, 175), nullptr);
  EXPECT_NE(Arc(175, 175, 162.5), nullptr);
  EXPECT_TRUE(Has_Line(175, 337.5, 380, 337.5));  // the bolt circle's extension lines on the entry form
  EXPECT_TRUE(Box(W3).Visible);
  EXPECT_TRUE(Box(C2).Visible);
  EXPECT_TRUE(Printed(Cap_BoltHoles));
  // No cut on an undivided ring.
  EXPECT_FALSE(Has_Line(0, 175, 25, 175));
}

TEST_F(RoundStraightFigure, FlangeHolesAndCuts) {
  Shape("丸FG");
  // A count the check never lets through: the step keeps the fraction, the holes are whole.
  Run({300, 350, 325, 0, 4.5, 9});
  EXPECT_EQ(Full_Circles_Of(4.5), 4);
  for (int k = 0; k < 4; ++k) {
    const double a = k * 80 * kPi / 180;
    EXPECT_NE(Arc(175 - 162.5 * std::cos(a), 175 + 162.5 * std::sin(a), 4.5), nullptr) << k;
  }
  struct Case {
    double C1;
    std::vector<std::array<double, 4>> cuts;
  } cases[] = {
      {2, {{0, 175, 25, 175}, {350, 175, 325, 175}}},
      {4, {{0, 175, 25, 175}, {350, 175, 325, 175}, {175, 350, 175, 325}, {175, 0, 175, 25}}},
      {3, {{0, 175, 25, 175},
           {175 + 175 * 0.5, 175 + 175 * std::sin(120 * kPi / 180), 175 + 150 * 0.5, 175 + 150 * std::sin(120 * kPi / 180)}}},
  };
  for (const Case& c : cases) {
    Run({300, 350, 325, c.C1, 0, 9});
    for (const auto& l : c.cuts) EXPECT_TRUE(Has_Line(l[0], l[1], l[2], l[3])) << c.C1 << " " << l[0] << "," << l[1];
    EXPECT_EQ(Full_Circles_Of(4.5), 0);
  }
  Run({300, 350, 325, 2, 0, 9});
  EXPECT_FALSE(Has_Line(175, 350, 175, 325));  // two pieces: left and right only
}

TEST_F(RoundStraightFigure, PrintedFlange) {
  Use_Print_Form();
  Shape("丸FG");
  Run({350, 450, 400, 2, 0, 0});
  EXPECT_TRUE(Printed("2分割"));
  EXPECT_FALSE(Has_Line(225, 425, 550, 425));  // no bolt circle extension lines on a divided ring
  Print_F->Pic1.Cls();
  Run({350, 450, 400, 0, 8, 12});
  EXPECT_TRUE(Printed("穴数8個"));
  EXPECT_TRUE(Printed("穴径12φ"));
  EXPECT_TRUE(Has_Line(225, 425, 550, 425));
  EXPECT_EQ(MaxSize_List[0], 350);
}

}  // namespace
}  // namespace round_straight_figures_test
}  // namespace mrx6::testing
