// 角丸: the plan's hidden edges where the round end passes the rectangle, the dimension lines that move
// with it, the side views and the developed area.
#include "mrx6/figures/square_to_round/kakumaru_figure.h"
#include "mrx6/figures/fitting_store_figures.h"

#include <cmath>
#include <string>

#include "mrx6/checks/heibei_coeff.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/elbow/test_fixture.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {
namespace {

class KakumaruFigure : public testing::ElbowFigureTest {
 protected:
  void SetUp() override {
    ElbowFigureTest::SetUp();
    Setu_Count = 2;
    Setu_Names = {"FG", "FG"};
    Heibei_Keisu = {1, 1, 1};
    Size_Entered = -1;
  }
  void Run(const Kakumaru_Sizes& s) {
    Shape_Name = "角丸";
    Set_SizeSlots(Entry_Sizes());
    // Through the dispatcher, as the check calls it: the item keeps the sizes it hands the figure.
    Register_Square_To_Round_Figure();
    const std::array<double, 8> a = s.As_Args();
    Call_Figure(Shape_Name, std::span<const double>(a));
  }
  void Plan_Origin(double W) {
    Figure_Origin_X = Figure_Base_X + 200;
    Figure_Origin_Y = Figure_Base_Y - (W > 150 ? 2300 : 2600);
  }
  // The dash style of the line drawn between two model points, -1 when there is none.
  static int Style_Of(double x1, double y1, double x2, double y2) {
    auto near = [](double a, double b) { return std::fabs(a - b) < 1e-6; };
    for (const vb::DrawOp& op : Ops())
      if (const auto* l = std::get_if<vb::LineOp>(&op.op))
        if (near(l->x1, PX(x1)) && near(l->y1, PY(y1)) && near(l->x2, PX(x2)) && near(l->y2, PY(y2)))
          return op.state.DrawStyle;
    return -1;
  }
};

Kakumaru_Sizes Sizes(double W, double H, double L, double D, double F1, double F2, double C1) {
  Kakumaru_Sizes s;
  s.W = W, s.H = H, s.L = L, s.D = D, s.F1 = F1, s.F2 = F2, s.C1 = C1, s.C2 = 10;
  return s;
}

TEST_F(KakumaruFigure, EdgesTheRoundEndPassesAreHidden) {
  Run(Sizes(400, 300, 300, 200, 200, 150, 70));
  Plan_Origin(400);
  const int solid = Style_Of(0, 0, 0, 300);
  ASSERT_NE(solid, -1);
  EXPECT_EQ(Style_Of(400, 0, 400, 300), solid);
  EXPECT_EQ(Style_Of(0, 300, 400, 300), solid);
  EXPECT_EQ(Entry_Sizes()[16], 200);
  EXPECT_FLOAT_EQ(Scale_BaseSize, 400);
  EXPECT_EQ(MaxSize_List[0], 400);
  // Moved right so that the circle passes the right edge: that edge is hidden.
  Input_F->Pic1.Cls();
  Run(Sizes(400, 300, 300, 200, 350, 150, 70));
  Plan_Origin(400);
  EXPECT_EQ(Style_Of(0, 0, 0, 300), solid);
  const int hidden = Style_Of(400, 0, 400, 300);
  EXPECT_NE(hidden, -1);
  EXPECT_NE(hidden, solid);
  EXPECT_FLOAT_EQ(Scale_BaseSize, 450);
  // The corners' lines reach the circle's extreme points.
  EXPECT_NE(Style_Of(400, 0, 450, 150), -1);
  EXPECT_NE(Style_Of(0, 0, 250, 150), -1);
}

TEST_F(KakumaruFigure, SideViewsFollowTheRoundEnd) {
  const Kakumaru_Sizes s = Sizes(400, 300, 300, 200, 200, 150, 70);
  Run(s);
  // The side view across H: the collar from the round face to C1, the transition out to the corners.
  Figure_Origin_X = Figure_Base_X + 5800, Figure_Origin_Y = Figure_Base_Y - 2300;
  EXPECT_TRUE(Has_Line(70, 50, 370, 0));
  EXPECT_TRUE(Has_Line(70, 250, 370, 300));
  // The side view across W: from the rectangular end at y 20 to the round end at L + 20, then the collar.
  Figure_Origin_X = Figure_Base_X + 200, Figure_Origin_Y = Figure_Base_Y + 1400;
  EXPECT_TRUE(Has_Line(0, 20, 100, 320));
  EXPECT_TRUE(Has_Line(400, 20, 300, 320));
  EXPECT_TRUE(Has_Line(100, 390, 300, 390));
  // The slant edges are as long as the transition's sides: sqrt(100^2 + 300^2).
  EXPECT_NEAR(std::hypot(100 - 0, 320 - 20), std::sqrt(100000.0), 1e-9);
}

TEST_F(KakumaruFigure, AreaOfTheTransitionAndItsCollar) {
  // c = 628.3, g = 314.16 + 700 = 1014.16, s = 300: 0.3042 + 0.0440.
  Run(Sizes(400, 300, 300, 200, 200, 150, 70));
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "0.35");
  EXPECT_NEAR(Kakumaru_Area(Sizes(400, 300, 300, 200, 200, 150, 70)), (PI * 100 + 700) * 300 / 1e6 + PI * 200 * 70 / 1e6, 1e-6);
  // A closed end 1 adds its face; a closed round end adds nothing.
  Input_F->CK_Mekura[0].Visible = true;
  Input_F->CK_Mekura[0].Value = vb::vbChecked;
  Run(Sizes(400, 300, 300, 200, 200, 150, 70));
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "0.47");
  Input_F->CK_Mekura[0].Value = vb::vbUnchecked;
  Input_F->CK_Mekura[1].Visible = true;
  Input_F->CK_Mekura[1].Value = vb::vbChecked;
  Run(Sizes(400, 300, 300, 200, 200, 150, 70));
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "0.35");
  // Off centre the slant is longer: dx 100, dy 0 → sqrt(100^2 + 300^2).
  EXPECT_NEAR(Kakumaru_Area(Sizes(400, 300, 300, 200, 300, 150, 0)), (PI * 100 + 700) * std::sqrt(100000.0) / 1e6, 1e-5);
}

// The part a stored item's load runs before the completion: the size block and the largest sizes (the
// round end's diameter where it is the largest, the rectangle's larger side for end 1), the values the
// whole figure leaves, and nothing drawn.
TEST_F(KakumaruFigure, SizesPartLeavesTheFiguresValuesWithoutDrawing) {
  const Kakumaru_Sizes s = Sizes(300, 500, 400, 600, 150, 250, 70);
  Shape_Name = "角丸";
  Set_SizeSlots(Entry_Sizes());
  Target_Picture().Line(1, 1, 2, 2);  // what a clear would take away
  const std::size_t marked = Ops().size();
  Register_Square_To_Round_Figure();
  ASSERT_TRUE(Call_Figure_Sizes(Shape_Name, s.As_Args()));
  EXPECT_EQ(Ops().size(), marked);
  EXPECT_EQ(MaxSize_List[0], 600);
  EXPECT_EQ(Leg_MaxSize[0], 500);
  EXPECT_EQ(Leg_MaxSize[1], 0);
  EXPECT_EQ(Entry_Sizes()[16], 600);
  EXPECT_EQ(Entry_Sizes()[31], 70);
  const auto sizes = Entry_Sizes();
  Run(s);
  EXPECT_EQ(Entry_Sizes(), sizes);
  EXPECT_EQ(MaxSize_List[0], 600);
  EXPECT_EQ(Leg_MaxSize[0], 500);
}

TEST_F(KakumaruFigure, PrintedSheetShowsThePlanAndOneSideView) {
  Print_Mode = "True";
  Target_Form = &Print_F.Instance();
  Run(Sizes(400, 300, 300, 200, 200, 150, 70));
  bool diameter = false, length = false;
  for (const vb::TextOp& t : Texts()) {
    diameter = diameter || t.text == "φ200";
    length = length || t.text == "300";
  }
  EXPECT_TRUE(diameter);
  EXPECT_TRUE(length);
  EXPECT_FLOAT_EQ(Scale_BaseSize, 400);
  Write(Target_Picture(), "kakumaru-print");
  // And the entry form's three views of an off-centre end.
  Print_Mode = "False";
  Target_Form = &Input_F.Instance();
  Run(Sizes(400, 300, 300, 200, 330, 200, 70));
  Write(Target_Picture(), "kakumaru-entry");
}

}  // namespace
}  // namespace mrx6
