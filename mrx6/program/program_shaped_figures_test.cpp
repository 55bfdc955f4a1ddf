// The two-view sketches of the deformed short duct and the U- and L-shaped deformed boxes: points worked
// out by hand in both modes, areas by the faces a shop would cut, and what each run leaves behind.
#include "mrx6/figures/site_fittings/shaped_figures.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "mrx6/common/check_state.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/figures/later_frame/later_test_fixture.h"
#include "mrx6/program/shape_rows_fixture.h"
#include "mrx6/sketch/accessory_list.h"

namespace mrx6 {
namespace {

using Shaped = testing::With_Shape_Rows<testing::LaterFigureTest>;

// 変形短管 300 × 200, the bulge 100 out over 400 after 150 and before 150, the transitions C2 and C3.
HenkeiTankan_Sizes Duct(double C2, double C3, double R1 = 0, double R2 = 0, double C1 = 150, double H1 = 200) {
  return {300, H1, C1 + C2 + 400 + C3 + 150, 100, C1, C2, C3, 150, 400, R1, R2};
}

// ---- 変形短管 ---------------------------------------------------------------------------------------

TEST_F(Shaped, DuctSquareStepsWithoutFillets) {
  Shape("変形短管", 2);
  Store_Figure_Worked(Byouga_HenkeiTankan(Duct(0, 0)), Entry_Sizes());
  // The H-view beside it: the bulge's two fold lines, no transition lines.
  EXPECT_EQ(Figure_Origin_X, Figure_Base_X + 4900);
  EXPECT_EQ(Figure_Origin_Y, Figure_Base_Y - 500);
  EXPECT_TRUE(Outline(0, 150, 200, 150));
  EXPECT_TRUE(Outline(0, 550, 200, 550));
  EXPECT_FALSE(Thin(0, 150, 200, 150));
  Plan();
  EXPECT_TRUE(Outline(300, 0, 300, 150));    // P3-P5
  EXPECT_TRUE(Outline(300, 150, 400, 150));  // P5-P6: the square step
  EXPECT_TRUE(Outline(400, 150, 400, 550));  // P6-P7
  EXPECT_TRUE(Outline(300, 550, 300, 700));  // P8-P4
  EXPECT_TRUE(Outline(0, 0, 0, 700));        // P1-P2
  EXPECT_EQ(Arc_Count(), 0);
  // Both steps square: both fillet boxes offered, empty.
  EXPECT_TRUE(Box_Shown(Sym::R1));
  EXPECT_TRUE(Box_Shown(Sym::R2));
  EXPECT_TRUE(Printed("R1"));
  EXPECT_EQ(Leg_MaxSize[0], 300);
  EXPECT_EQ(Leg_MaxSize[1], 300);
  EXPECT_EQ(Accessory_Last, 0);  // end 1 FG, end 2 共板 (the fixture's ends)
  EXPECT_EQ(Accessory_List[0].H, 200);
}

TEST_F(Shaped, DuctFilletsAndTheirRuns) {
  Shape("変形短管", 2);
  // R1 50 < C1 and < F1: the side runs to 100, the step from 350.
  const HenkeiTankan_Sizes s = Duct(0, 0, 50, 60);
  const HenkeiTankan_Fillets f = HenkeiTankan_Fillet_Runs(s);
  EXPECT_EQ(f.e1, 100);
  EXPECT_EQ(f.f1, 50);
  EXPECT_EQ(f.e2, 90);
  EXPECT_EQ(f.f2, 40);
  Store_Figure_Worked(Byouga_HenkeiTankan(s), Entry_Sizes());
  Plan();
  EXPECT_TRUE(Outline(300, 0, 300, 100));    // P3-P9
  EXPECT_TRUE(Has_Arc(350, 100, 50, 90, 180));
  EXPECT_TRUE(Outline(350, 150, 400, 150));  // P10-P6
  EXPECT_TRUE(Outline(400, 550, 360, 550));  // P7-P12
  EXPECT_TRUE(Has_Arc(360, 610, 60, 180, 270));
  EXPECT_TRUE(Outline(300, 610, 300, 700));  // P11-P4
  // R1 at least C1 and F1: no side run and no step run, P9 = P3 and P10 = P6.
  const HenkeiTankan_Sizes big = Duct(0, 0, 200);
  const std::array<Figure_Point, 12> p = HenkeiTankan_Points(big);
  Expect_Point(p[8], 300, 0);
  Expect_Point(p[9], 400, 150);
  Store_Figure_Worked(Byouga_HenkeiTankan(big), Entry_Sizes());
  Plan();
  EXPECT_TRUE(Has_Arc(400, -50, 200, 90, 180));
}

TEST_F(Shaped, DuctAreaIsTheDevelopedPlates) {
  Shape("変形短管", 2);
  const HenkeiTankan_Sizes s = Duct(100, 100);  // L1 900
  const HenkeiTankan_Faces a = HenkeiTankan_Area(s);
  EXPECT_NEAR(a.A1, 0.54, 1e-12);
  EXPECT_NEAR(a.A2, 0.18, 1e-12);
  EXPECT_NEAR(a.A3, 0.1, 1e-12);
  EXPECT_NEAR(a.A4, 0.08, 1e-12);
  EXPECT_NEAR(a.A5, 0.05828427, 1e-8);
  EXPECT_NEAR(a.A6, 0.05828427, 1e-8);
  // The two W plates with their bulge (300 × 900 + 100 × 500 each), the flat H plate and the bulged H
  // plate run out flat: 0.32 × 2 + 0.18 + 200 × (150 + 141.42 + 400 + 141.42 + 150).
  EXPECT_NEAR(a.Total(), 2 * 0.32 + 0.18 + 0.2 * (300 + 400 + 2 * std::sqrt(20000.0)) / 1000, 1e-9);
  EXPECT_NEAR(a.Total(), 1.016569, 1e-6);
  Store_Figure_Worked(Byouga_HenkeiTankan(s), Entry_Sizes());
  EXPECT_EQ(Caption(), "1.02");
  // A fillet at a square step fills its corner of the bulge region and runs its arc along the H plate.
  const HenkeiTankan_Faces f = HenkeiTankan_Area(Duct(0, 100, 50));
  EXPECT_NEAR(f.A3, 2 * (100 * 450 + 2500 - 2500 * std::numbers::pi / 4) / 1e6, 1e-12);
  EXPECT_NEAR(f.A5, (25 * std::numbers::pi + 100 + 50) * 200 / 1e6, 1e-12);
}

TEST_F(Shaped, DuctLengthTextAndBottomCorner) {
  Shape("変形短管", 2);
  Store_Figure_Worked(Byouga_HenkeiTankan(Duct(100, 100, 0, 0, 0)), Entry_Sizes());  // C1 0, L1 750
  EXPECT_FALSE(Printed("750"));  // the C4 box is still empty
  // C1 0: its box sits at the duct's bottom corner, below the transition's.
  EXPECT_TRUE(Box_Shown(Sym::C1));
  EXPECT_GT(Input_F->Size[Slot(Sym::C1)].Top.get(), Input_F->Size[Slot(Sym::C2)].Top.get());
  Input_F->Size[Slot(Sym::C4)].Text = "150";
  Shape("変形短管", 2);
  Input_F->Size[Slot(Sym::C4)].Text = "150";
  Store_Figure_Worked(Byouga_HenkeiTankan(Duct(100, 100, 0, 0, 0)), Entry_Sizes());
  EXPECT_TRUE(Printed("750"));
  // Transitions: the H-view draws their fold lines thin, and no R box is offered.
  EXPECT_TRUE(Thin(0, 0, 200, 0));
  EXPECT_TRUE(Thin(0, 600, 200, 600));
  EXPECT_FALSE(Box_Shown(Sym::R1));
}

TEST_F(Shaped, DuctTallEndViewClippedAndPrinted) {
  Shape("変形短管", 2);
  const HenkeiTankan_Sizes tall = Duct(100, 100, 0, 0, 150, 1500);
  Store_Figure_Worked(Byouga_HenkeiTankan(tall), Entry_Sizes());
  EXPECT_TRUE(Outline(1200, 0, 1200, 900));
  EXPECT_FALSE(Has_Line(1500, 0, 1500, 900));
  EXPECT_EQ(MaxSize_List[0], 1500);
  EXPECT_NEAR(HenkeiTankan_Area(tall).A2, 1500 * 900 / 1e6, 1e-12);

  Printed_Item("変形短管", 2, {{Sym::W1, 300}, {Sym::H1, 200}, {Sym::C1, 150}, {Sym::W2, 400}});
  Print_Setu_Texts[0][1] = "FG";
  Print_Setu_Texts[1][1] = "共";
  Store_Figure_Worked(Byouga_HenkeiTankan(Duct(0, 0, 50)), Entry_Sizes());
  const double x = Figure_Origin_X;
  Plan();
  EXPECT_EQ(x, Figure_Origin_X);  // no H-view on the sheet
  EXPECT_TRUE(Printed("700"));    // L1 always
  EXPECT_TRUE(Printed("FG"));
  EXPECT_TRUE(Printed("共"));
  EXPECT_FALSE(Printed("R1"));
  EXPECT_FALSE(Printed("50"));
}

// ---- 変形ﾎﾞｯｸｽ_U and 変形ﾎﾞｯｸｽ_L -------------------------------------------------------------------

// The check's derived sizes: F3 = W1 - F1 + F2, F4 = W1 - F1, L1 = C1 + C2 + C3.
HBoxU_Sizes UBox(double W1, double H1, double F1, double F2, double C1, double C2, double C3, double R1, double R2) {
  return {W1, H1, F1, F2, W1 - F1 + F2, W1 - F1, C1, C2, C3, C1 + C2 + C3, R1, R2};
}

TEST_F(Shaped, UBoxAreaIsItsFacesAndBand) {
  const HBoxU_Sizes s = UBox(800, 300, 300, 200, 300, 400, 300, 100, 100);
  const HBox_Faces a = HBoxU_Area(s);
  EXPECT_NEAR(a.A, 645707.96, 0.01);
  EXPECT_NEAR(a.S, 3914.159, 0.001);
  EXPECT_NEAR(a.Total(s.H1), 2.465664, 1e-6);
  Shape("変形ﾎﾞｯｸｽ_U", 0);
  Store_Figure_Worked(Byouga_HBox_U(s), Entry_Sizes());
  EXPECT_EQ(Caption(), "2.47");
  EXPECT_EQ(MaxSize_List[0], 800);
  // The outline closes: P8 stands R2 up the right end, P11 R1 along the bottom.
  const std::array<Figure_Point, 12> p = HBoxU_Points(s);
  Expect_Point(p[7], 1000, 700);
  Expect_Point(p[8], 1000, 100);
  Expect_Point(p[11], 100, 0);
  Plan();
  EXPECT_TRUE(Has_Arc(100, 100, 100, 180, 270));
  EXPECT_TRUE(Has_Arc(900, 100, 100, 270, 359));
  EXPECT_TRUE(Outline(300, 800, 300, 500));  // P3-P4 down into the recess
  EXPECT_TRUE(Outline(100, 0, 900, 0));      // P11-P10
}

TEST_F(Shaped, UBoxRightPartHigherAndDeepSideView) {
  Shape("変形ﾎﾞｯｸｽ_U", 0);
  Input_F->Size[Slot(Sym::H1)].Text = "300";
  // F2 > F1: the right part stands 100 above the left (F3 900); L1 900 draws the side view 800 deep.
  Store_Figure_Worked(Byouga_HBox_U(UBox(800, 300, 200, 300, 300, 300, 300, 0, 0)), Entry_Sizes());
  EXPECT_EQ(HBox_Side_Depth(300, 900), 800);
  EXPECT_EQ(HBox_Side_Depth(300, 800), 300);
  EXPECT_EQ(HBox_Side_Depth(300, 1300), 1000);
  EXPECT_EQ(Figure_Origin_X, Figure_Base_X + 5450);
  EXPECT_EQ(Figure_Origin_Y, Figure_Base_Y - 100);
  EXPECT_TRUE(Dotted(0, 800, 800, 800));    // the left top edge, behind the right part
  EXPECT_TRUE(Outline(0, 900, 800, 900));   // Q2-Q5
  EXPECT_TRUE(Outline(0, 0, 800, 0));
  EXPECT_TRUE(Printed("300"));              // H1 true, though drawn 800
  Plan();
  EXPECT_TRUE(Outline(0, 0, 0, 800));       // square corner: P0-P2
  EXPECT_TRUE(Printed("R1"));
  EXPECT_EQ(Arc_Count(), 0);
}

TEST_F(Shaped, UBoxPrintedRadii) {
  Printed_Item("変形ﾎﾞｯｸｽ_U", 0, {{Sym::W1, 800}, {Sym::H1, 300}, {Sym::C1, 300}});
  Store_Figure_Worked(Byouga_HBox_U(UBox(800, 300, 300, 200, 300, 400, 300, 100, 0)), Entry_Sizes());
  EXPECT_TRUE(Printed("100R"));
  EXPECT_FALSE(Printed("0R"));
  EXPECT_FALSE(Printed("R1"));
  EXPECT_TRUE(Printed("1000"));  // L1 always on the sheet
  EXPECT_TRUE(Printed("500"));   // F4
  const double x = Figure_Origin_X;
  Plan();
  EXPECT_EQ(x, Figure_Origin_X);  // no side view on the sheet
}

// 変形ﾎﾞｯｸｽ_L: 600 high for 300, stepping 200 down to 400 high for 500 (L1 800), R1 50 and R2 100.
HBoxL_Sizes LBox(double R1 = 50, double R2 = 100) { return {600, 300, 200, 400, 300, 500, 800, R1, R2}; }

TEST_F(Shaped, LBoxPlanSideAndArea) {
  const HBox_Faces a = HBoxL_Area(LBox());
  EXPECT_NEAR(a.A, 378390.486, 0.001);
  EXPECT_NEAR(a.S, 2735.619, 0.001);
  const std::array<Figure_Point, 10> p = HBoxL_Points(LBox());
  Expect_Point(p[4], 300, 450);
  Expect_Point(p[6], 350, 400);
  Expect_Point(p[8], 800, 0);
  Expect_Point(p[9], 100, 0);
  Shape("変形ﾎﾞｯｸｽ_L", 0);
  Store_Figure_Worked(Byouga_HBox_L(LBox()), Entry_Sizes());
  EXPECT_EQ(Caption(), "1.58");  // (2 × 378390.486 + 2735.619 × 300) / 10^6
  EXPECT_TRUE(Outline(0, 0, 300, 0));  // L1 800: the side view true to H1
  EXPECT_TRUE(Outline(0, 400, 300, 400));  // Q1-Q4 at the lower part's height
  Plan();
  EXPECT_TRUE(Has_Arc(350, 450, 50, 180, 270));
  EXPECT_TRUE(Has_Arc(100, 100, 100, 180, 270));
  EXPECT_TRUE(Outline(350, 400, 800, 400));  // P6-P7
  EXPECT_TRUE(Outline(800, 0, 100, 0));      // P8-P9
  EXPECT_FALSE(Printed("800"));              // the C2 box is empty
}

// The entry form shows the length once the last length is typed (the plan test above); a printed sheet
// draws its stored item, whose boxes all hold a size, whatever the entry form's C2 box holds.
TEST_F(Shaped, LBoxPrintedLengthWhateverTheEntryFormsLastLengthHolds) {
  Printed_Item("変形ﾎﾞｯｸｽ_L", 0, {{Sym::W1, 600}, {Sym::C1, 300}, {Sym::C2, 500}});
  for (const char* typed : {"", "500"}) {
    Print_F->Pic1.Cls();
    Input_F->Size[Slot(Sym::C2)].Text = typed;
    Store_Figure_Worked(Byouga_HBox_L(LBox(0, 100)), Entry_Sizes());
    EXPECT_TRUE(Printed("800")) << "C2 box \"" << typed << "\"";
    EXPECT_TRUE(Printed("100R"));
  }
}

}  // namespace
}  // namespace mrx6
