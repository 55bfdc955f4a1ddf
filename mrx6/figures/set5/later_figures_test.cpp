// The sketches of the paddles, the box-type silencer elbow and the sloped-end short duct: points worked
// out by hand, areas by textbook formulas, and what each run leaves for the rest of the system.
#include "mrx6/figures/odd_fittings/later_figures.h"

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <variant>

#include "mrx6/common/check_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/figures/later_frame/later_test_fixture.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/set5/rows.h"
#include "mrx6/sketch/figure_origin.h"

namespace mrx6 {
namespace later_figures_test {
namespace {

constexpr double kPi = 3.14159265358979323846;

class LaterOddFigure : public testing::With_Family_Rows<testing::LaterFigureTest, set5_rows::Family> {
 protected:
  void SetUp() override {
    With_Family_Rows::SetUp();
  }
  // On the side view's origin, drop picture units below the figure base.
  static void Side(double drop) {
    Figure_Origin_X = Figure_Base_X + 6000;
    Figure_Origin_Y = Figure_Base_Y - drop;
  }
};

// ---- 片Rﾊｺﾞｲﾀ and 半円ﾊｺﾞｲﾀ ----------------------------------------------------------------------------

TEST_F(LaterOddFigure, OneRoundedCornerPaddle) {
  Shape("片Rﾊｺﾞｲﾀ", 1);
  Setu_Names = {"FG"};
  Store_Figure_Worked(Byouga_KataRHagoita({500, 200, 700, 450}), Entry_Sizes());
  EXPECT_EQ(Entry_Sizes()[Sym::C1], 250);  // L1 − R1
  EXPECT_EQ(Entry_Sizes()[Sym::C2], 50);   // W1 − R1
  EXPECT_FLOAT_EQ(Scale_BaseSize, 700);
  Plan();
  EXPECT_TRUE(Has_Line(0, 0, 0, 700));
  EXPECT_TRUE(Has_Line(0, 700, 50, 700));
  EXPECT_TRUE(Has_Arc(50, 250, 450, 0, 90));
  EXPECT_TRUE(Has_Line(500, 250, 500, 0));
  // A quarter arc of 450 (706.858), the straights 250 and 50 beside it and the length 700.
  EXPECT_EQ(SotoR_Text, "1706");
  // 500 × 200 for the end and 2 × 700 × 700 for the walls, without a coefficient.
  Heibei_Keisu = {2, 2, 2};
  Store_Figure_Worked(Byouga_KataRHagoita({500, 200, 700, 450}), Entry_Sizes());
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "1.08");
  EXPECT_EQ(MaxSize_List[0], 500);
  EXPECT_EQ(Leg_MaxSize[0], 500);
  ASSERT_EQ(Accessory_Last, 0);
  EXPECT_EQ(Accessory_List[0].W, 500);
  EXPECT_EQ(Accessory_List[0].H, 200);
  for (const char* box : {"W1", "H1", "L1", "R1"}) {
    const int sym = box[0] == 'W' ? Sym::W1 : box[0] == 'H' ? Sym::H1 : box[0] == 'L' ? Sym::L1 : Sym::R1;
    EXPECT_TRUE(Input_F->Size[Slot(sym)].Visible.get()) << box;
  }
  // The side view of the depth over the length, 200 wide.
  Side(500);
  EXPECT_TRUE(Has_Line(0, 0, 0, 700));
  EXPECT_TRUE(Has_Line(200, 0, 200, 700));
  EXPECT_TRUE(Has_Line(0, 700, 200, 700));
  Write(Input_F->Pic1, "paddle_one_corner");
}

TEST_F(LaterOddFigure, HalfRoundPaddleMeetsAtTheTop) {
  Shape("半円ﾊｺﾞｲﾀ", 1);
  // The check's defaults: W1 500, L1 350, the end L2 = W1 / 2 and R1 = the smaller of W1 / 2 and L2.
  Store_Figure_Worked(Byouga_HanenHagoita({500, 200, 350, 250, 250}), Entry_Sizes());
  EXPECT_EQ(Entry_Sizes()[Sym::C1], 0);  // no top straight
  EXPECT_EQ(Entry_Sizes()[Sym::C2], 0);  // no side straight above L1
  Plan();
  EXPECT_TRUE(Has_Arc(250, 350, 250, 90, 180));
  EXPECT_TRUE(Has_Arc(250, 350, 250, 0, 90));
  EXPECT_TRUE(Has_Line(250, 600, 250, 600));  // the top of no length where the arcs meet
  EXPECT_TRUE(Has_Line(0, 0, 0, 350));
  EXPECT_TRUE(Has_Line(500, 0, 500, 350));
  // Two quarter arcs (785.398) and the straight 350: the run of one side.
  EXPECT_EQ(SotoR_Text, "1135");
  Write(Input_F->Pic1, "paddle_half_round");
}

TEST_F(LaterOddFigure, HalfRoundPaddleWithoutStraight) {
  Shape("半円ﾊｺﾞｲﾀ", 1);
  Store_Figure_Worked(Byouga_HanenHagoita({500, 200, 0, 300, 250}), Entry_Sizes());
  // The L1 box on a line of no length at (0, −20), its label centred on that height.
  Plan();
  EXPECT_TRUE(Input_F->LabelN[Slot(Sym::L1)].Visible.get());
  EXPECT_LT(std::fabs(Input_F->LabelN[Slot(Sym::L1)].Top - (PY(-20) - 150)), 1e-6);
  EXPECT_TRUE(Input_F->Size[Slot(Sym::L2)].Visible.get());
  EXPECT_EQ(Entry_Sizes()[Sym::C2], 50);  // L2 300 − R1 250
}

TEST_F(LaterOddFigure, PaddleSideViewDepthIsCapped) {
  const struct {
    double W1, H1, width;
  } cases[] = {{900, 1200, 900}, {1100, 1200, 1200}, {1100, 1600, 1500}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.W1);
    Shape("片Rﾊｺﾞｲﾀ", 1);
    Store_Figure_Worked(Byouga_KataRHagoita({c.W1, c.H1, 1000, 100}), Entry_Sizes());
    Side(500);
    EXPECT_TRUE(Has_Line(c.width, 0, c.width, 1000));
  }
}

TEST_F(LaterOddFigure, PrintedPaddlePrintsTheOuterRadius) {
  Printed_Item("片Rﾊｺﾞｲﾀ", 1, {{Sym::W1, 500}, {Sym::H1, 200}, {Sym::L1, 700}});
  Print_Setu_Texts[0] = {"FG", "F", "False"};
  Store_Figure_Worked(Byouga_KataRHagoita({500, 200, 700, 450}), Entry_Sizes());
  bool radius = false;
  for (const vb::TextOp& t : Texts())
    if (t.text == "外R= 450") radius = t.x == 2700 && t.y == 0;
  EXPECT_TRUE(radius);
  EXPECT_TRUE(Printed("F"));
  EXPECT_TRUE(Printed(" 700"));  // a value at its dimension line, signed by a blank
  // No side view: the origin stays on the printed plan.
  EXPECT_EQ(Figure_Origin_X, Print_Base_X - 280);
  EXPECT_EQ(Figure_Origin_Y, Print_Base_Y - 280);
  Write(Print_F->Pic1, "paddle_one_corner_printed");
}

TEST_F(LaterOddFigure, PrintedHalfRoundPaddle) {
  Printed_Item("半円ﾊｺﾞｲﾀ", 1, {{Sym::W1, 500}, {Sym::H1, 200}, {Sym::L1, 350}, {Sym::L2, 250}});
  Print_Setu_Texts[0] = {"共板", "T", "False"};
  Store_Figure_Worked(Byouga_HanenHagoita({500, 200, 350, 250, 250}), Entry_Sizes());
  EXPECT_TRUE(Printed("外R= 250"));
  EXPECT_TRUE(Printed(" 350"));
  EXPECT_TRUE(Printed(" 250"));
  EXPECT_TRUE(Printed("T"));
  EXPECT_TRUE(Has_Arc(250, 350, 250, 90, 180));
  Write(Print_F->Pic1, "paddle_half_round_printed");
}

// ---- 消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型 ----------------------------------------------------------------------------------

TEST_F(LaterOddFigure, BoxSilencerElbowWithStraightCorners) {
  Shape("消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型", 2);
  Input_F->Size[Slot(Sym::F3)].Text = "200";
  // The check's defaults: W1 = W2 = W3 400, H1 300, F1-F4 200, no radii; W4 800 and L1 600.
  const SirentE_Box_Sizes s{400, 300, 400, 400, 800, 200, 200, 200, 200, 0, 0, 600};
  Store_Figure_Worked(Byouga_SirentE_Box(s), Entry_Sizes());
  Plan();
  EXPECT_TRUE(Has_Line(0, 200, 200, 0));
  EXPECT_TRUE(Has_Line(800, 200, 600, 0));
  EXPECT_TRUE(Has_Line(0, 600, 800, 600));
  EXPECT_TRUE(Has_Line(200, 0, 600, 0));
  EXPECT_TRUE(Printed("800"));  // the overall width, once F3 holds text
  EXPECT_TRUE(Printed("R1"));
  EXPECT_TRUE(Printed("R2"));
  // Walls 400 + 400 + 400 + 800 and two diagonals of 282.843 over the depth 300, and twice the plan
  // (shoelace of the outline: 600 × 800 less two triangles of 200 × 200 / 2 = 0.44 m²).
  const double perimeter = 2000 + 2 * std::sqrt(80000.0);
  EXPECT_NEAR(perimeter, 2565.685, 5e-4);
  const double outline[][2] = {{0, 200}, {0, 600}, {800, 600}, {800, 200}, {600, 0}, {200, 0}};
  double twice = 0;
  for (std::size_t i = 0; i < 6; ++i) {
    const double* p = outline[i];
    const double* q = outline[(i + 1) % 6];
    twice += p[0] * q[1] - q[0] * p[1];
  }
  const double plan = std::fabs(twice) / 2;
  EXPECT_NEAR(plan / 1e6, 0.44, 1e-12);
  EXPECT_NEAR(SirentE_Box_Area(s), perimeter * 300 / 1e6 + 2 * 0.44, 1e-9);
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "1.65");
  EXPECT_EQ(MaxSize_List[0], 400);
  // The third thickness combo's coefficient.
  Heibei_Keisu = {1, 1, 2};
  Store_Figure_Worked(Byouga_SirentE_Box(s), Entry_Sizes());
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "3.30");
  // The side view 300 deep with the right floor solid and the left one dotted.
  Side(700);
  EXPECT_TRUE(Has_Line(0, 0, 300, 0));
  EXPECT_TRUE(Has_Line(300, 0, 300, 600));
  EXPECT_TRUE(Has_Line(0, 200, 300, 200));
  Write(Input_F->Pic1, "silencer_box");
}

TEST_F(LaterOddFigure, BoxSilencerElbowCorners) {
  Shape("消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型", 2);
  // R1 0 with F1 300, F2 400: the 3-4-5 diagonal cuts 0.06 m² and is 500 long.
  const SirentE_Box_Sizes cut{400, 300, 400, 400, 1000, 300, 400, 200, 200, 0, 0, 700};
  const SirentE_Box_Sizes none{400, 300, 400, 400, 1000, 300, 400, 200, 200, -1, 0, 700};
  EXPECT_NEAR(SirentE_Box_Area(none) - SirentE_Box_Area(cut), -500 * 300 / 1e6 + 2 * 0.06, 1e-12);
  // R1 = F1 = F2: a single quarter arc and no straights, π R² / 4 cut.
  const SirentE_Box_Sizes round{400, 300, 400, 400, 900, 300, 300, 200, 200, 300, 0, 700};
  const SirentE_Box_Sizes round_none{400, 300, 400, 400, 900, 300, 300, 200, 200, -1, 0, 700};
  EXPECT_NEAR(SirentE_Box_Area(round_none) - SirentE_Box_Area(round),
              -(kPi * 300 / 2) * 300 / 1e6 + 2 * kPi * 90000 / 4 / 1e6, 1e-12);
  Store_Figure_Worked(Byouga_SirentE_Box(round), Entry_Sizes());
  Plan();
  EXPECT_TRUE(Has_Arc(0, 0, 300, 0, 90));
  EXPECT_EQ(Entry_Sizes()[Sym::C1], 0);
  EXPECT_EQ(Entry_Sizes()[Sym::C2], 0);
  // A rounded right corner R2 100 under F3 200, F4 200: straights of 100 each side of the arc.
  const SirentE_Box_Sizes right{400, 300, 400, 400, 800, 200, 200, 200, 200, 0, 100, 600};
  Store_Figure_Worked(Byouga_SirentE_Box(right), Entry_Sizes());
  Plan();
  EXPECT_TRUE(Has_Arc(700, 100, 100, 90, 180));
  EXPECT_TRUE(Has_Line(600, 0, 600, 100));
  EXPECT_TRUE(Has_Line(800, 200, 700, 200));
  EXPECT_EQ(Entry_Sizes()[Sym::C3], 100);
  EXPECT_EQ(Entry_Sizes()[Sym::C4], 100);
}

TEST_F(LaterOddFigure, BoxSilencerElbowWithoutLeftFloor) {
  Shape("消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型", 2);
  Store_Figure_Worked(Byouga_SirentE_Box({400, 300, 400, 400, 600, 200, 0, 200, 200, 0, 0, 600}), Entry_Sizes());
  EXPECT_FALSE(Input_F->Size[Slot(Sym::W2)].Visible.get());
  EXPECT_FALSE(Input_F->Size[Slot(Sym::R1)].Visible.get());
  EXPECT_TRUE(Input_F->Size[Slot(Sym::R2)].Visible.get());
  EXPECT_FALSE(Printed("R1"));
  EXPECT_FALSE(Printed("600"));  // F3 still empty: no overall width
  for (const vb::DrawOp& op : Ops())  // no dotted floor in the side view
    if (std::holds_alternative<vb::LineOp>(op.op)) {
      EXPECT_NE(op.state.DrawStyle, 2);
    }
}

TEST_F(LaterOddFigure, PrintedBoxSilencerElbowPairsW1WithH1) {
  Printed_Item("消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型", 2, {{Sym::W1, 400}, {Sym::H1, 300}});
  Store_Figure_Worked(Byouga_SirentE_Box({400, 300, 400, 400, 800, 200, 200, 200, 200, 0, 0, 600}), Entry_Sizes());
  EXPECT_TRUE(Printed(" 300"));  // H1 in the pair under the neck
  EXPECT_TRUE(Printed("800"));
  EXPECT_FALSE(Printed("R1"));
  EXPECT_EQ(Figure_Origin_X, Print_Base_X - 100);
  Write(Print_F->Pic1, "silencer_box_printed");
}

// ---- 短管_管末勾配 -------------------------------------------------------------------------------------

TEST_F(LaterOddFigure, SlopedEndDuct) {
  Shape("短管_管末勾配", 2);
  Setu_Names = {"FG", "FG"};
  Input_F->Size[Slot(Sym::L2)].Text = "300";
  const Tankan_Kanmatu_Sizes s{600, 400, 632.5, 500, 300};
  Store_Figure_Worked(Byouga_Tankan_KanmatuKoubai(s), Entry_Sizes());
  EXPECT_TRUE(Has_Line(0, 0, 300, 0));
  EXPECT_TRUE(Has_Line(0, 600, 500, 600));
  EXPECT_TRUE(Printed("632.5"));
  // End 2 runs from (500, 600) down the slope to (300, 0): 270° less atan(200 / 600), √(600² + 200²) long.
  const double angle = 270 - std::atan(200.0 / 600) * 180 / kPi;
  EXPECT_NEAR(angle, 251.565, 5e-4);
  EXPECT_NEAR(std::sqrt(600.0 * 600 + 200 * 200), 632.456, 5e-4);
  // The FG symbol of end 2 draws its face first: from (500, 600) that angle and length reach (300, 0).
  EXPECT_TRUE(Has_Line(500, 600, 300, 0));
  // The girth 2000 over the mean length 400.
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "0.80");
  Heibei_Keisu = {1.1f, 1, 1};
  Store_Figure_Worked(Byouga_Tankan_KanmatuKoubai(s), Entry_Sizes());
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "0.88");
  EXPECT_EQ(Leg_MaxSize[0], 600);
  EXPECT_EQ(Leg_MaxSize[1], 632.5);
  ASSERT_EQ(Accessory_Last, 1);
  EXPECT_EQ(Accessory_List[1].W, 632.5);
  EXPECT_EQ(Accessory_List[1].H, 400);
  Write(Input_F->Pic1, "sloped_end_duct");
}

TEST_F(LaterOddFigure, SlopedEndDuctFreeEndAndStraightEnd) {
  Shape("短管_管末勾配", 2);
  Setu_Names = {"FG", "切放"};
  Store_Figure_Worked(Byouga_Tankan_KanmatuKoubai({600, 400, 632.5, 500, 300}), Entry_Sizes());
  EXPECT_TRUE(Has_Line(500, 600, 300, 0));  // the cut face, thin
  EXPECT_TRUE(Input_F->L_SetuNum[1].Visible.get());
  EXPECT_FALSE(Printed("632.5"));  // the L2 box is empty
  // L1 = L2: the end drops straight down over W1.
  Input_F->Pic1.Cls();
  Setu_Names = {"FG", "FG"};
  Store_Figure_Worked(Byouga_Tankan_KanmatuKoubai({600, 400, 600, 400, 400}), Entry_Sizes());
  EXPECT_TRUE(Has_Line(400, 600, 400, 0));
}

TEST_F(LaterOddFigure, PrintedSlopedEndDuct) {
  Printed_Item("短管_管末勾配", 2, {{Sym::W1, 600}, {Sym::H1, 400}, {Sym::L1, 500}, {Sym::L2, 300}});
  Print_Setu_Texts[0] = {"FG", "F", "False"};
  Print_Setu_Texts[1] = {"共板", "T", "False"};
  Store_Figure_Worked(Byouga_Tankan_KanmatuKoubai({600, 400, 632.5, 500, 300}), Entry_Sizes());
  // The sloped face's length in whole millimetres as the sheet rounds it (up from 0.1).
  EXPECT_TRUE(Printed("633"));
  EXPECT_TRUE(Printed(" 500"));
  EXPECT_TRUE(Printed(" 300"));
  EXPECT_TRUE(Printed("F"));
  EXPECT_TRUE(Printed("T"));
  EXPECT_EQ(Figure_Origin_X, Print_Base_X - 100);
  Write(Print_F->Pic1, "sloped_end_duct_printed");
}

TEST_F(LaterOddFigure, SlopedEndSeamLengthFollowsThisItemsEndTwo) {
  Shape("短管_管末勾配", 2);
  // The last development had end 2 joined ｸﾞﾙ巻き; this item's end 2 is FG and its seam is checked.
  Tenkai_Setu_Names = {"", "FG", "ｸﾞﾙ巻き", "", ""};
  Setu_Names = {"FG", "FG"};
  Haze_CheckLen = 9999;
  Haze_CheckLenKind = 0;
  Store_Figure_Worked(Byouga_Tankan_KanmatuKoubai({600, 400, 632.5, 500, 300.5}), Entry_Sizes());
  EXPECT_EQ(Haze_CheckLen, 300);  // halves to even
  EXPECT_EQ(Haze_CheckLenKind, 1);
  // This item's end 2 closed round, whatever the last development had: nothing to check.
  Tenkai_Setu_Names = {"", "FG", "FG", "", ""};
  Setu_Names = {"FG", "ｸﾞﾙ巻き"};
  Haze_CheckLen = 9999;
  Haze_CheckLenKind = 0;
  Store_Figure_Worked(Byouga_Tankan_KanmatuKoubai({600, 400, 632.5, 500, 300}), Entry_Sizes());
  EXPECT_EQ(Haze_CheckLen, 9999);
  EXPECT_EQ(Haze_CheckLenKind, 0);
  // A printed item goes by its stored joint.
  Printed_Item("短管_管末勾配", 2, {});
  Print_Setu_Texts[1] = {"共板", "T", "False"};
  Store_Figure_Worked(Byouga_Tankan_KanmatuKoubai({600, 400, 632.5, 500, 300}), Entry_Sizes());
  EXPECT_EQ(Haze_CheckLen, 300);
}

// The seam is checked along a bottom edge of any length: one of 40 m counts whole, past what 16 bits hold.
TEST_F(LaterOddFigure, SlopedEndSeamLengthCountsPastSixteenBits) {
  Shape("短管_管末勾配", 2);
  Setu_Names = {"FG", "FG"};
  Store_Figure_Worked(Byouga_Tankan_KanmatuKoubai({600, 400, 600, 40000, 40000}), Entry_Sizes());
  EXPECT_EQ(Haze_CheckLen, 40000);
  EXPECT_EQ(Haze_CheckLenKind, 1);
}

}  // namespace
}  // namespace later_figures_test
}  // namespace mrx6
