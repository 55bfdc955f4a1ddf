// The sketches of the frame collar, the sloped box, the Y pipe, the hoods, the rain caps, the silencer
// short duct and the sloped closing plates: points worked out by hand, areas by textbook formulas, and
// what each run leaves for the rest of the system.
#include "mrx6/figures/site_fittings/site_figures.h"

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/later_frame/later_test_fixture.h"
#include "mrx6/figures/odd_fittings/odd_fittings_figures.h"
#include "mrx6/figures/site_fittings/store_figures.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/set5/rows.h"
#include "mrx6/sketch/figure_origin.h"

namespace mrx6 {
namespace site_figures_test {
namespace {

using SiteFigure = testing::With_Family_Rows<testing::LaterFigureTest, set5_rows::Family>;

// 額縁 400 × 300 in 600 × 500, frames of 100, the knee 30 across and 20 along.
Gakubuchi_Sizes Collar(double S1 = 0, double S2 = 0) { return {400, 300, 600, 500, 100, 100, 100, 100, 30, 20, S1, S2}; }
// The Y pipe that closes: F1 + W1 + F2 = W2 + L1 + W3 = 600.
YKan_Sizes YPipe(double R1 = 50, double R2 = 80, double R3 = 40, double R4 = 60) {
  return {400, 300, 300, 300, 200, 300, 100, 100, 200, 150, 250, 300, 100, 600, 650, R1, R2, R3, R4};
}

// ---- The frame ---------------------------------------------------------------------------------------

TEST_F(SiteFigure, FrameByModeAndFlags) {
  const struct {
    const char* name;
    bool printed, opening;
    bool cleared, boxes, second_view;
  } cases[] = {
      {"entry form", false, false, true, true, true},
      {"opening form", false, true, false, true, true},
      {"printed sheet", true, false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (vb::TextBox& box : Input_F->Size) box.Visible = false;
    Kaikou_Mode = c.opening ? "True" : "False";
    if (c.printed) {
      Printed_Item("額縁", 0, {{Sym::W1, 400}, {Sym::H1, 300}, {Sym::F1, 0}, {Sym::F2, 100}, {Sym::F3, 100}});
    } else {
      Shape("額縁", 0);
    }
    Bunkatu_Enable = YokoHo_Enable = TateHo_Enable = -1;
    Mark();
    Store_Figure_Worked(Byouga_Gakubuchi({400, 300, 500, 500, 0, 100, 100, 100, 30, 20, 10, 10}), Entry_Sizes());
    EXPECT_EQ(Marked(), !c.cleared);
    EXPECT_EQ(Bunkatu_Enable, 0);
    EXPECT_EQ(YokoHo_Enable, 0);
    EXPECT_EQ(TateHo_Enable, 0);
    EXPECT_EQ(Box_Shown(Sym::W1), c.boxes);
    EXPECT_EQ(Box_Shown(Sym::S1), c.boxes);  // the loose box beside the seam's label
    const double x = Figure_Origin_X, y = Figure_Origin_Y;
    Plan();
    if (c.second_view) {
      EXPECT_EQ(x, Figure_Base_X + 5000);
      EXPECT_EQ(y, Figure_Base_Y - 500);
    } else {
      EXPECT_EQ(x, Figure_Origin_X);
      EXPECT_EQ(y, Figure_Origin_Y);
      // Values printed, and the frame of no width leaves no dimension behind.
      EXPECT_TRUE(Printed(" 400"));
      EXPECT_FALSE(Printed(" 0"));
    }
    // W2 = H2 = 500: the first of the equal largest sides.
    EXPECT_FLOAT_EQ(Scale_BaseSize, 500);
    EXPECT_EQ(MaxSize_List[0], 500);
    EXPECT_EQ(Entry_Sizes()[Sym::S2], 10);
  }
}

// The area is shown on the completing run, after an option change, and on any sketch of a complete item
// (a size typed again after the completion); a sketch of sizes not yet completed keeps the label.
TEST_F(SiteFigure, AreaLabelWhenEnteredChangedOrComplete) {
  const struct {
    int16_t entered, changed, ready;
    const char* caption;
  } cases[] = {{0, 0, 0, "kept"}, {-1, 0, 0, "0.18"}, {0, -1, 0, "0.18"}, {0, 0, -1, "0.18"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.caption) + " ready " + std::to_string(c.ready));
    Shape("額縁", 0);
    Size_Entered = c.entered;
    Option_Changed = c.changed;
    Figure_Ready = c.ready;
    Input_F->LB_Heibei.Caption = "kept";
    Store_Figure_Worked(Byouga_Gakubuchi(Collar()), Entry_Sizes());
    EXPECT_EQ(Caption(), c.caption);
  }
}

TEST_F(SiteFigure, FlangeAnglesOnlyForFgTypeEnds) {
  const struct {
    std::vector<std::string> joints;
    int16_t last;
  } cases[] = {{{"相FG", "共板", "切放"}, 0}, {{"共板", "共板", "共板"}, -1}, {{"FG", "内FG", "ﾄﾞﾝ付FG"}, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.joints[0]);
    Shape("Y管", 3);
    Setu_Names = c.joints;
    Store_Figure_Worked(Byouga_YKan(YPipe()), Entry_Sizes());
    ASSERT_EQ(Accessory_Last, c.last);
    if (c.last < 0) continue;
    EXPECT_EQ(Accessory_List[0].W, 400);
    EXPECT_EQ(Accessory_List[0].H, 300);
    if (c.last == 2) {
      EXPECT_EQ(Accessory_List[2].W, 200);
    }
  }
}

TEST_F(SiteFigure, YPipeCodesStandFartherOnLargerItems) {
  EXPECT_EQ(YKan_Code_Distance(500), 100);
  EXPECT_EQ(YKan_Code_Distance(500.5f), 160);
  EXPECT_EQ(YKan_Code_Distance(1000), 160);
  EXPECT_EQ(YKan_Code_Distance(1800), 500);
  EXPECT_EQ(YKan_Code_Distance(4000), 800);
  EXPECT_EQ(YKan_Code_Distance(4000.5f), 1500);
  // Printed: the three short codes beside the ends.
  Printed_Item("Y管", 3, {{Sym::W1, 400}, {Sym::H1, 300}, {Sym::W2, 300}, {Sym::W3, 200}});
  Print_Setu_Texts[0] = {"FG", "F1code", "False"};
  Print_Setu_Texts[1] = {"共板", "K2code", "False"};
  Print_Setu_Texts[2] = {"FG", "F3code", "False"};
  Store_Figure_Worked(Byouga_YKan(YPipe()), Entry_Sizes());
  for (const char* code : {"F1code", "K2code", "F3code"}) EXPECT_TRUE(Printed(code)) << code;
}

// The sketches take the dispatcher's table from their installers, in place of the size stores.
TEST_F(SiteFigure, InstalledUnderTheirShapeNames) {
  Register_Site_Fitting_Figures();
  Register_Odd_Fitting_Figures();
  const struct {
    const char* shape;
    std::size_t sizes;
  } cases[] = {{"額縁", 12}, {"Y管", 19}, {"勾配ﾎﾞｯｸｽ", 5}, {"ﾌｰﾄﾞR", 10}, {"ﾌｰﾄﾞ角", 10}, {"陣笠_丸", 4},
               {"陣笠_角", 4}, {"消音短管", 6}, {"勾配閉止板_FG", 3}, {"勾配閉止板_共板", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shape);
    EXPECT_EQ(Figure_Arg_Count(c.shape), c.sizes);
  }
  Shape("勾配ﾎﾞｯｸｽ", 0);
  Call_Figure("勾配ﾎﾞｯｸｽ", {600, 200, 500, 100, 300});
  Plan();
  EXPECT_TRUE(Outline(0, 200, 500, 500));
  EXPECT_EQ(Caption(), "1.04");
}

// ---- 額縁 and 勾配ﾎﾞｯｸｽ ------------------------------------------------------------------------------

TEST_F(SiteFigure, FrameCollarWithoutSeams) {
  Shape("額縁", 0);
  Input_F->Size[Slot(Sym::H1)].Text = "300";
  Store_Figure_Worked(Byouga_Gakubuchi(Collar()), Entry_Sizes());
  Plan();
  EXPECT_TRUE(Outline(0, 0, 600, 0));
  EXPECT_TRUE(Outline(100, 100, 500, 100));
  EXPECT_TRUE(Outline(100, 400, 100, 100));
  EXPECT_TRUE(Thin(0, 0, 100, 100));
  EXPECT_TRUE(Thin(500, 400, 600, 500));
  EXPECT_TRUE(Dotted(0, 0, 70, 80));     // knee (F1 − C1, F3 − C2)
  EXPECT_TRUE(Dotted(100, 100, 70, 80));  // pen 6
  EXPECT_TRUE(Dotted(500, 400, 530, 420));
  // The outer sizes as texts once the opening's height is typed.
  EXPECT_TRUE(Printed("600"));
  EXPECT_TRUE(Printed("500"));
  EXPECT_TRUE(Printed("内_折返ﾊｾﾞ"));
  EXPECT_TRUE(Printed("外_折返ﾊｾﾞ"));
  EXPECT_TRUE(Box_Shown(Sym::S1));
  EXPECT_TRUE(Box_Shown(Sym::S2));
  // Eight knee strokes in front; in the detail three construction lines, the plate's back, the chord.
  EXPECT_EQ(Dotted_Count(), 8 + 5);
  // The detail at three times the size: F2 300 across, F3 300 high, the knee at (90, 240).
  View(5000, 500);
  EXPECT_TRUE(Outline(0, 300, 90, 240));
  EXPECT_TRUE(Outline(90, 240, 300, 0));
  EXPECT_TRUE(Dotted(0, 300, 300, 0));
  EXPECT_TRUE(Printed("F2=100"));
  EXPECT_TRUE(Printed("F3=100"));
  EXPECT_TRUE(Box_Shown(Sym::C1));
  EXPECT_TRUE(Box_Shown(Sym::C2));
  EXPECT_EQ(Caption(), "0.18");  // 600 × 500 − 400 × 300
  EXPECT_EQ(MaxSize_List[0], 600);
  Write(Input_F->Pic1, "frame_collar_entry");
}

TEST_F(SiteFigure, FrameCollarWithSeamsAndEmptyHeight) {
  Shape("額縁", 0);
  Store_Figure_Worked(Byouga_Gakubuchi(Collar(20, 10)), Entry_Sizes());
  Plan();
  EXPECT_TRUE(Dotted(10, 10, 590, 10));    // outer seam inset S2
  EXPECT_TRUE(Dotted(100, 80, 500, 80));   // inner seam S1 outside the opening
  EXPECT_TRUE(Dotted(80, 100, 80, 400));
  EXPECT_EQ(Dotted_Count(), 16 + 5);
  EXPECT_FALSE(Printed("600"));
  EXPECT_FALSE(Printed("500"));
  View(5000, 500);
  EXPECT_TRUE(Thin(0, 300, -60, 360));  // the inner return, 3 × S1
  EXPECT_TRUE(Thin(300, 0, 330, 30));   // the outer return, 3 × S2
}

TEST_F(SiteFigure, PrintedFrameCollar) {
  Printed_Item("額縁", 0, {{Sym::W1, 400}, {Sym::H1, 300}, {Sym::F1, 100}, {Sym::F2, 100}, {Sym::F3, 100}, {Sym::F4, 100}});
  Store_Figure_Worked(Byouga_Gakubuchi(Collar(20, 10)), Entry_Sizes());
  EXPECT_TRUE(Printed(" 400"));
  EXPECT_TRUE(Printed(" 100"));
  EXPECT_TRUE(Printed("内_折返ﾊｾﾞ"));
  EXPECT_FALSE(Printed("F2=100"));  // no detail
  EXPECT_FALSE(Box_Shown(Sym::S1));
  Write(Print_F->Pic1, "frame_collar_printed");
}

TEST_F(SiteFigure, SlopedBox) {
  Shape("勾配ﾎﾞｯｸｽ", 0);
  Store_Figure_Worked(Byouga_KoubaiBox({600, 200, 500, 100, 300}), Entry_Sizes());
  Plan();
  EXPECT_TRUE(Outline(0, 0, 600, 0));
  EXPECT_TRUE(Outline(0, 0, 0, 200));
  EXPECT_TRUE(Outline(600, 0, 600, 500));
  EXPECT_TRUE(Outline(0, 200, 500, 500));
  EXPECT_TRUE(Outline(600, 500, 500, 500));
  for (int sym : {Sym::W1, Sym::L1, Sym::L2, Sym::C1, Sym::H1}) EXPECT_TRUE(Box_Shown(sym)) << sym;
  View(5000, 200);
  EXPECT_TRUE(Outline(0, 0, 300, 0));
  EXPECT_TRUE(Outline(300, 500, 0, 500));
  EXPECT_TRUE(Dotted(0, 200, 300, 200));
  // End plates 2 × 0.225 and the girth 600 + 200 + 500 + 100 + 583.095 over 300.
  EXPECT_NEAR(KoubaiBox_Area({600, 200, 500, 100, 300}), 1.044929, 1e-6);
  EXPECT_EQ(Caption(), "1.04");
  EXPECT_EQ(MaxSize_List[0], 600);
  Write(Input_F->Pic1, "sloped_box_entry");
}

TEST_F(SiteFigure, SlopedBoxWithoutLeftSide) {
  Shape("勾配ﾎﾞｯｸｽ", 0);
  Store_Figure_Worked(Byouga_KoubaiBox({400, 0, 700, 100, 300}), Entry_Sizes());
  EXPECT_FLOAT_EQ(Scale_BaseSize, 700);  // the length governs
  Plan();
  EXPECT_TRUE(Outline(0, 0, 0, 0));
  EXPECT_TRUE(Outline(0, 0, 300, 700));
  EXPECT_EQ(Dotted_Count(), 0);
  // The triangle 0.5 · 300 · 700 + the rectangle 100 · 700, twice; the girth with the slope √(300² + 700²).
  const double girth = 400 + 0 + 700 + 100 + std::sqrt(300.0 * 300 + 700.0 * 700);
  EXPECT_NEAR(KoubaiBox_Area({400, 0, 700, 100, 300}), 2 * (105000 + 70000) / 1e6 + girth * 300 / 1e6, 1e-9);
}

TEST_F(SiteFigure, PrintedSlopedBoxPairsWidthAndHeight) {
  Printed_Item("勾配ﾎﾞｯｸｽ", 0, {{Sym::W1, 600}, {Sym::L1, 200}, {Sym::L2, 500}, {Sym::C1, 100}, {Sym::H1, 300}});
  Store_Figure_Worked(Byouga_KoubaiBox({600, 200, 500, 100, 300}), Entry_Sizes());
  EXPECT_TRUE(Printed("600×300"));
  EXPECT_TRUE(Printed(" 200"));
  const double x = Figure_Origin_X;
  Plan();
  EXPECT_EQ(x, Figure_Origin_X);  // no side view
  Write(Print_F->Pic1, "sloped_box_printed");
}

// ---- Y管 -------------------------------------------------------------------------------------------

TEST_F(SiteFigure, YPipePointsStepByStep) {
  const std::array<Figure_Point, 20> P = YKan_Points(YPipe());
  const double want[20][2] = {{100, 0},   {100, 200}, {80, 200},  {0, 200},   {0, 280},   {0, 600},   {300, 600},
                              {300, 400}, {300, 350}, {350, 350}, {360, 350}, {400, 350}, {400, 390}, {400, 650},
                              {600, 650}, {600, 260}, {600, 200}, {540, 200}, {500, 200}, {500, 0}};
  for (std::size_t k = 0; k < 20; ++k) {
    SCOPED_TRACE(k + 1);
    Expect_Point(P[k], want[k][0], want[k][1]);
  }
  // A trunk wider than the branches leave: the right wall stands where the branches put it, the trunk's
  // corner where F2 puts it.
  YKan_Sizes open = YPipe();
  open.W1 = 500;
  const std::array<Figure_Point, 20> Q = YKan_Points(open);
  Expect_Point(Q[14], 600, 650);
  Expect_Point(Q[19], 500, 0);
}

TEST_F(SiteFigure, YPipeWithRoundedCorners) {
  Shape("Y管", 3);
  Setu_Names = {"FG", "FG", "FG"};
  Input_F->Size[Slot(Sym::C3)].Text = "250";
  Input_F->Size[Slot(Sym::C4)].Text = "300";
  Heibei_Keisu = {2, 1, 1};
  Store_Figure_Worked(Byouga_YKan(YPipe()), Entry_Sizes());
  EXPECT_FLOAT_EQ(Scale_BaseSize, 650);  // L3
  Plan();
  EXPECT_TRUE(Outline(100, 0, 100, 200));
  EXPECT_TRUE(Outline(100, 200, 80, 200));
  EXPECT_TRUE(Has_Arc(80, 280, 80, 180, 270));
  EXPECT_TRUE(Has_Arc(350, 400, 50, 180, 270));
  EXPECT_TRUE(Has_Arc(360, 390, 40, 270, 360));
  EXPECT_TRUE(Has_Arc(540, 260, 60, 270, 360));
  EXPECT_TRUE(Outline(0, 280, 0, 600));
  EXPECT_TRUE(Outline(350, 350, 360, 350));
  EXPECT_TRUE(Outline(500, 200, 500, 0));
  for (const char* r : {"R1", "R2", "R3", "R4"}) EXPECT_TRUE(Printed(r)) << r;
  for (int sym : {Sym::R1, Sym::R2, Sym::R3, Sym::R4, Sym::C1, Sym::C2, Sym::C3, Sym::C4}) EXPECT_TRUE(Box_Shown(sym)) << sym;
  // The branch heights, the right one since it differs.
  EXPECT_TRUE(Printed("600"));
  EXPECT_TRUE(Printed("650"));
  // Crotch 10 · 2 · 450, trunk 2 · 700 · 200, left (50 + 75 + 250 + 150) · 1050, right (40 + 75 + 300 + 100)
  // · 950: 1.3295 m², twice by the coefficient.
  EXPECT_NEAR(YKan_Area(YPipe()), 1.3295, 1e-9);
  EXPECT_EQ(Caption(), "2.66");
  EXPECT_EQ(MaxSize_List[0], 400);
  EXPECT_EQ(Leg_MaxSize[0], 400);
  EXPECT_EQ(Leg_MaxSize[1], 300);  // W2 = H1: W2
  EXPECT_EQ(Leg_MaxSize[2], 300);  // H1 over W3
  EXPECT_EQ(Entry_Sizes()[Sym::L3], 650);
  Write(Input_F->Pic1, "y_pipe_entry");
}

TEST_F(SiteFigure, YPipeWithSquareCorners) {
  Shape("Y管", 3);
  Store_Figure_Worked(Byouga_YKan(YPipe(0, 0, 0, 0)), Entry_Sizes());
  EXPECT_EQ(Arc_Count(), 0);
  Plan();
  EXPECT_TRUE(Outline(100, 200, 0, 200));  // P2 to P3, the corner itself
  EXPECT_TRUE(Outline(0, 200, 0, 600));
  EXPECT_TRUE(Outline(300, 600, 300, 350));
  EXPECT_TRUE(Outline(300, 350, 400, 350));
  for (const char* r : {"R1", "R2", "R3", "R4"}) EXPECT_TRUE(Printed(r)) << r;
  // Crotch 100 · 900, trunk 280000, left (75 + 250 + 300) · 1050, right (75 + 300 + 200) · 950.
  EXPECT_NEAR(YKan_Area(YPipe(0, 0, 0, 0)), (90000 + 280000 + 656250 + 546250) / 1e6, 1e-9);
  // A negative radius: no arc, no label, and its branch is left out of the area.
  Input_F->Pic1.Cls();
  Store_Figure_Worked(Byouga_YKan(YPipe(50, -1, 40, 60)), Entry_Sizes());
  EXPECT_FALSE(Printed("R2"));
  EXPECT_EQ(Arc_Count(), 3);
  EXPECT_NEAR(YKan_Area(YPipe(50, -1, 40, 60)), (9000 + 280000 + 489250) / 1e6, 1e-9);
}

TEST_F(SiteFigure, YPipeWithoutShoulders) {
  Shape("Y管", 3);
  // F1 = F2 = 0: the trunk as wide as both branches and the gap.
  YKan_Sizes s = YPipe();
  s.F1 = s.F2 = 0;
  s.W1 = 600;
  Store_Figure_Worked(Byouga_YKan(s), Entry_Sizes());
  EXPECT_TRUE(Box_Shown(Sym::C1));
  EXPECT_FALSE(Box_Shown(Sym::C2));
  EXPECT_FALSE(Box_Shown(Sym::R2));
  EXPECT_FALSE(Box_Shown(Sym::R4));
  EXPECT_TRUE(Box_Shown(Sym::R1));
  EXPECT_FALSE(Printed("R2"));
  // C1 on the left wall: its box left of the trunk.
  Plan();
  EXPECT_LT(Input_F->Size[Slot(Sym::C1)].Left.get(), PX(0));
  Write(Input_F->Pic1, "y_pipe_no_shoulders");
}

TEST_F(SiteFigure, PrintedYPipeWithShoulders) {
  Printed_Item("Y管", 3, {{Sym::W1, 400}, {Sym::H1, 300}, {Sym::C1, 200}, {Sym::C3, 250}, {Sym::C4, 300}});
  Input_F->Size[Slot(Sym::C3)].Text = "250";
  Input_F->Size[Slot(Sym::C4)].Text = "300";
  Store_Figure_Worked(Byouga_YKan(YPipe()), Entry_Sizes());
  EXPECT_TRUE(Printed(" 200"));
  EXPECT_FALSE(Printed("600"));  // no branch heights printed when F1 > 0
  EXPECT_FALSE(Printed("650"));
  EXPECT_FALSE(Printed("R1"));
  Write(Print_F->Pic1, "y_pipe_printed");
}

// ---- Hoods and rain caps ---------------------------------------------------------------------------

TEST_F(SiteFigure, RoundHoodSideAndFrontView) {
  Shape("ﾌｰﾄﾞR", 1);
  Setu_Names = {"FG"};
  Item_Area = 9;
  Store_Figure_Worked(Byouga_Hood_KakuR({500, 400, 300, 200, 100, 300, 0, 0, 10, 1}), Entry_Sizes());
  EXPECT_EQ(Entry_Sizes()[Sym::R1], 200);
  EXPECT_FLOAT_EQ(Scale_BaseSize, 500);
  Plan();
  EXPECT_TRUE(Outline(0, 500, 100, 500));
  EXPECT_TRUE(Has_Arc(100, 300, 200, 0, 90));
  EXPECT_TRUE(Outline(300, 300, 300, 0));
  EXPECT_TRUE(Outline(300, 0, 0, 0));
  EXPECT_TRUE(Dotted(0, 0, 350, 0));
  EXPECT_TRUE(Dotted(100, 500, 350, 500));
  EXPECT_TRUE(Printed("折返ﾊｾﾞ"));
  EXPECT_TRUE(Printed("0=ｶｯﾄ無 1=ｶｯﾄ有"));
  EXPECT_TRUE(Box_Shown(Sym::F1));
  EXPECT_TRUE(Box_Shown(Sym::F2));
  // ye = 0: two side plates of 0.141416 (the top strip, the quarter bend and C2 · L1) and the wrap
  // (100 + π · 100 + 300) · 400 = 0.285664; the label takes the double, the item's area stays.
  EXPECT_NEAR(Hood_Area({500, 400, 300, 200, 100, 300, 0, 0, 10, 1}, true), 0.568496, 1e-6);
  EXPECT_EQ(Caption(), "0.57");
  EXPECT_EQ(Item_Area, 9);
  // The end's steel by its larger side, W1.
  EXPECT_EQ(Leg_MaxSize[0], 500);
  EXPECT_EQ(MaxSize_List[0], 500);
  ASSERT_EQ(Accessory_Last, 0);
  EXPECT_EQ(Accessory_List[0].W, 500);
  EXPECT_EQ(Accessory_List[0].H, 400);
  View(5400, 1000);
  EXPECT_TRUE(Outline(0, 500, 400, 500));  // H1 400 under 900
  EXPECT_TRUE(Outline(0, 0, 400, 0));
  Write(Input_F->Pic1, "hood_round_entry");
}

TEST_F(SiteFigure, HoodLowerEdgeCases) {
  const struct {
    double C2;
    double ye, area;
  } cases[] = {{200, 100, 0.408496}, {300, 0, 0.568496}, {400, -100, 0.638496}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.C2);
    Shape("ﾌｰﾄﾞR", 1);
    const Hood_Sizes s = {500, 400, 300, 200, 100, c.C2, 0, 0, 10, 1};
    EXPECT_EQ(Hood_Lower_Edge(s, true), c.ye);
    EXPECT_NEAR(Hood_Area(s, true), c.area, 1e-6);
    Store_Figure_Worked(Byouga_Hood_KakuR(s), Entry_Sizes());
    View(5400, 1000);
    // The lower edge's own line where it differs from the duct bottom.
    if (c.ye != 0) {
      EXPECT_TRUE(Outline(0, c.ye, 400, c.ye));
    }
    EXPECT_EQ(Dotted(0, 0, 400, 0), c.ye < 0);
    EXPECT_EQ(Outline(0, 0, 0, c.ye), c.ye < 0);
    EXPECT_EQ(Outline(0, 0, 400, 0), c.ye >= 0);
    if (c.ye < 0) Write(Input_F->Pic1, "hood_below_duct");
  }
}

TEST_F(SiteFigure, HoodFrontWidthByDuctEnd) {
  EXPECT_EQ(Hood_Front_Width(1000, 1200), 900);
  EXPECT_EQ(Hood_Front_Width(1001, 1200), 1200);
  EXPECT_EQ(Hood_Front_Width(1001, 1600), 1500);
  EXPECT_EQ(Hood_Front_Width(500, 900), 900);
  Shape("ﾌｰﾄﾞR", 1);
  Store_Figure_Worked(Byouga_Hood_KakuR({1001, 1200, 300, 200, 100, 300, 0, 0, 10, 1}), Entry_Sizes());
  View(5400, 1000);
  EXPECT_TRUE(Outline(0, 1001, 1200, 1001));
  // The taller side governs the end's steel.
  Store_Figure_Worked(Byouga_Hood_KakuR({300, 400, 300, 200, 100, 100, 0, 0, 10, 1}), Entry_Sizes());
  EXPECT_EQ(Leg_MaxSize[0], 400);
}

TEST_F(SiteFigure, SquareHood) {
  Shape("ﾌｰﾄﾞ角", 1);
  const Hood_Sizes s = {500, 400, 300, 0, 100, 150, 350, 200, 10, 0};
  Store_Figure_Worked(Byouga_Hood_KakuR(s), Entry_Sizes());
  Plan();
  EXPECT_TRUE(Outline(100, 500, 300, 350));  // the slope to (C1 + C4, W1 − C2)
  EXPECT_TRUE(Outline(300, 350, 300, 0));
  EXPECT_EQ(Arc_Count(), 0);
  // Side plates 2 · (700 · 300 / 2 + 400 · 150 / 2), the wrap (100 + 250 + 350) · 400.
  EXPECT_NEAR(Hood_Area(s, false), 0.55, 1e-9);
  EXPECT_EQ(Caption(), "0.55");
  // A top of no length keeps its box; a negative one has none.
  Shape("ﾌｰﾄﾞ角", 1);
  Store_Figure_Worked(Byouga_Hood_KakuR({500, 400, 300, 0, 0, 150, 350, 300, 10, 0}), Entry_Sizes());
  EXPECT_TRUE(Box_Shown(Sym::C1));
  Shape("ﾌｰﾄﾞ角", 1);
  Store_Figure_Worked(Byouga_Hood_KakuR({500, 400, 300, 0, -10, 150, 350, 310, 10, 0}), Entry_Sizes());
  EXPECT_FALSE(Box_Shown(Sym::C1));
}

TEST_F(SiteFigure, PrintedHood) {
  Printed_Item("ﾌｰﾄﾞR", 1, {{Sym::W1, 500}, {Sym::H1, 400}, {Sym::L1, 300}, {Sym::R1, 200}, {Sym::C2, 300}});
  Print_Setu_Texts[0] = {"FG", "Fcode", "False"};
  Store_Figure_Worked(Byouga_Hood_KakuR({500, 400, 300, 200, 100, 300, 0, 0, 10, 1}), Entry_Sizes());
  EXPECT_TRUE(Printed("Fcode"));
  EXPECT_TRUE(Printed(" 300"));
  EXPECT_FALSE(Printed("折返ﾊｾﾞ"));
  const double x = Figure_Origin_X;
  Plan();
  EXPECT_EQ(x, Figure_Origin_X);
  Write(Print_F->Pic1, "hood_round_printed");
}

TEST_F(SiteFigure, RoundRainCap) {
  Shape("陣笠_丸", 0);
  Store_Figure_Worked(Byouga_Jingasa({600, 400, 0, 0}), Entry_Sizes());
  Plan();
  EXPECT_TRUE(Has_Arc(300, 300, 300, 0, 359));
  EXPECT_TRUE(Outline(300, 0, 300, 300));
  View(5000, 300);
  EXPECT_TRUE(Outline(400, 0, 400, 600));
  EXPECT_TRUE(Outline(0, 300, 400, 0));
  EXPECT_TRUE(Outline(0, 300, 400, 600));
  // The slant 500, the sector 216°: π · r · s = π · 0.3 · 0.5.
  EXPECT_NEAR(Jingasa_Area({600, 400, 0, 0}, true), kPi * 0.3 * 0.5, 1e-9);
  EXPECT_EQ(Caption(), "0.47");
  Write(Input_F->Pic1, "rain_cap_round_entry");
}

TEST_F(SiteFigure, SquareRainCapWithAndWithoutSkirt) {
  Shape("陣笠_角", 0);
  Store_Figure_Worked(Byouga_Jingasa({500, 200, 300, 50}), Entry_Sizes());
  View(5000, 300);
  EXPECT_TRUE(Outline(200, 0, 200, 300));
  EXPECT_TRUE(Outline(0, 150, 200, 0));
  EXPECT_TRUE(Outline(250, 0, 250, 300));  // the skirt
  EXPECT_EQ(Outline_Count(), 6 + 6);
  // Two triangles 500 wide at the slant 250, two 300 wide at the slant 320.156, the skirt 1.6 · 0.05.
  EXPECT_NEAR(Jingasa_Area({500, 200, 300, 50}, false), 0.301047, 1e-6);
  EXPECT_EQ(Caption(), "0.30");
  EXPECT_EQ(MaxSize_List[0], 500);
  Write(Input_F->Pic1, "rain_cap_square_entry");
  Shape("陣笠_角", 0);
  Store_Figure_Worked(Byouga_Jingasa({500, 200, 500, 0}), Entry_Sizes());
  EXPECT_EQ(Outline_Count(), 6 + 3);
  EXPECT_NEAR(Jingasa_Area({500, 200, 500, 0}, false), 0.320156, 1e-6);
}

TEST_F(SiteFigure, PrintedRainCapsShowOnlyTheSideView) {
  Printed_Item("陣笠_角", 0, {{Sym::W1, 500}, {Sym::L1, 300}, {Sym::H1, 200}, {Sym::S1, 50}});
  Store_Figure_Worked(Byouga_Jingasa({500, 200, 300, 50}), Entry_Sizes());
  // A printed sheet draws every pen one wide.
  Plan();
  EXPECT_TRUE(Line_At(0, 50, 500, 50));
  EXPECT_TRUE(Line_At(0, 50, 250, 250));
  EXPECT_TRUE(Line_At(0, 0, 0, 50));
  EXPECT_TRUE(Printed("500×300"));
  EXPECT_FALSE(Line_At(0, 0, 500, 300));  // no plan
  Write(Print_F->Pic1, "rain_cap_square_printed");
  Printed_Item("陣笠_丸", 0, {{Sym::W1, 600}, {Sym::H1, 400}});
  Print_F->Pic1.Cls();
  Store_Figure_Worked(Byouga_Jingasa({600, 400, 0, 0}), Entry_Sizes());
  Plan();
  EXPECT_TRUE(Line_At(0, 0, 300, 400));
  EXPECT_TRUE(Printed("600φ"));
  EXPECT_EQ(Arc_Count(), 0);
}

// ---- 消音短管 and 勾配閉止板 --------------------------------------------------------------------------

TEST_F(SiteFigure, SilencerShortDuct) {
  Shape("消音短管", 2);
  Setu_Names = {"FG", "相FG"};
  Store_Figure_Worked(Byouga_SirentTankan({600, 400, 1000, 100, 100, 50}), Entry_Sizes());
  EXPECT_EQ(Entry_Sizes()[Sym::L4], 800);
  EXPECT_EQ(Entry_Sizes()[Sym::S1], 50);
  Plan();
  EXPECT_TRUE(Outline(0, 50, 100, 50));
  EXPECT_TRUE(Outline(100, 0, 100, 700));
  EXPECT_TRUE(Outline(100, 700, 900, 700));
  EXPECT_TRUE(Outline(900, 650, 1000, 650));
  // The lining 50 inside the chamber's ends, on the duct's own walls.
  EXPECT_TRUE(Dotted(150, 650, 850, 650));
  EXPECT_TRUE(Dotted(150, 50, 850, 50));
  EXPECT_TRUE(Dotted(150, 650, 150, 50));
  EXPECT_TRUE(Dotted(850, 650, 850, 50));
  // The plain ends' girth 2000 over 200, the chamber's girth 2400 over 800, its two faces 700 × 500.
  EXPECT_NEAR(SirentTankan_Area({600, 400, 1000, 100, 100, 50}), 3.02, 1e-9);
  EXPECT_EQ(Caption(), "3.02");
  EXPECT_EQ(Leg_MaxSize[0], 600);
  ASSERT_EQ(Accessory_Last, 1);
  EXPECT_EQ(Accessory_List[1].W, 600);
  EXPECT_EQ(Accessory_List[1].H, 400);
  Write(Input_F->Pic1, "silencer_short_duct_entry");
}

TEST_F(SiteFigure, SilencerWithoutChamber) {
  Shape("消音短管", 2);
  Heibei_Keisu = {1.5, 1, 1};
  Store_Figure_Worked(Byouga_SirentTankan({600, 400, 200, 100, 100, 25}), Entry_Sizes());
  EXPECT_EQ(Entry_Sizes()[Sym::L4], 0);
  const std::array<Figure_Point, 12> P = SirentTankan_Points({600, 400, 200, 100, 100, 25});
  Expect_Point(P[3], 100, 650);
  Expect_Point(P[4], 100, 650);
  // Only the plain ends and the two faces 650 × 450: 0.4 + 0.585, by the coefficient.
  EXPECT_NEAR(SirentTankan_Area({600, 400, 200, 100, 100, 25}), 0.985, 1e-9);
  EXPECT_EQ(Caption(), "1.48");
}

TEST_F(SiteFigure, PrintedSilencerShortDuct) {
  Printed_Item("消音短管", 2, {{Sym::W1, 600}, {Sym::H1, 400}, {Sym::L1, 1000}, {Sym::L2, 100}, {Sym::L3, 100}});
  Print_Setu_Texts[0] = {"FG", "Acode", "False"};
  Print_Setu_Texts[1] = {"FG", "Bcode", "False"};
  Store_Figure_Worked(Byouga_SirentTankan({600, 400, 1000, 100, 100, 50}), Entry_Sizes());
  EXPECT_TRUE(Printed("Acode"));
  EXPECT_TRUE(Printed("Bcode"));
  EXPECT_TRUE(Printed(" 1000"));
  Write(Print_F->Pic1, "silencer_short_duct_printed");
}

// Shoelace area of a closed outline, mm².
double Polygon_Mm2(const std::vector<Figure_Point>& p) {
  double twice = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Figure_Point a = p[i], b = p[(i + 1) % p.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::fabs(twice) / 2;
}

TEST_F(SiteFigure, SlopedClosingPlateWithIntegralFlanges) {
  Heishi_TachiSiro = 30;
  Heishi_KaeshiSiro = 10;
  const KoubaiHeishi_Sizes s = {400, 300, 200};
  EXPECT_NEAR(KoubaiHeishi_Top_Edge(s, 30).theta, 14.0362, 1e-4);
  const std::array<Figure_Point, 12> Q = KoubaiHeishi_Tomo_Points(s, 30, 10);
  const double want[12][2] = {{-30, -30},       {-30, 338.423},   {430, 223.423}, {430, -30},
                              {-40, -30},       {-40, 338.423},   {-27.575, 348.125}, {432.425, 233.125},
                              {440, 223.423},   {440, -30},       {430, -40},     {-30, -40}};
  for (std::size_t k = 0; k < 12; ++k) {
    SCOPED_TRACE(k + 1);
    Expect_Point(Q[k], want[k][0], want[k][1]);
  }
  // The cut outline encloses the developed plate: the body with its rises and returns.
  std::vector<Figure_Point> cut;
  for (int k : {1, 5, 6, 2, 7, 8, 3, 9, 10, 4, 11, 12}) cut.push_back(Q[static_cast<std::size_t>(k - 1)]);
  EXPECT_NEAR(Polygon_Mm2(cut) / 1e6, 0.158585, 1e-6);

  Shape("勾配閉止板_共板", 0);
  Store_Figure_Worked(Byouga_KoubaiHeishiban(s), Entry_Sizes());
  Plan();
  EXPECT_TRUE(Dotted(0, 300, 400, 200));  // the nominal plate
  EXPECT_TRUE(Dotted(-30, -30, -30, Q[1].y));  // the fold Q1-Q2
  EXPECT_TRUE(Outline(-30, -30, -40, -30));
  EXPECT_TRUE(Outline(Q[1].x, Q[1].y, Q[6].x, Q[6].y));
  EXPECT_TRUE(Outline(Q[10].x, Q[10].y, Q[11].x, Q[11].y));
  EXPECT_EQ(Outline_Count(), 12);
  EXPECT_EQ(Caption(), "0.10");  // the nominal trapezoid
  EXPECT_EQ(MaxSize_List[0], 400);
  Write(Input_F->Pic1, "sloped_closing_plate_tomo");
}

TEST_F(SiteFigure, SlopedClosingPlateReturnsLeanWithTheSlope) {
  // Level: the top a above H1, the returns straight up.
  const std::array<Figure_Point, 12> level = KoubaiHeishi_Tomo_Points({400, 300, 300}, 30, 10);
  Expect_Point(level[1], -30, 330);
  Expect_Point(level[2], 430, 330);
  Expect_Point(level[6], -30, 340);
  Expect_Point(level[7], 430, 340);
  // Rising to the right: the returns lean to the left.
  const std::array<Figure_Point, 12> rising = KoubaiHeishi_Tomo_Points({400, 200, 300}, 30, 10);
  Expect_Point(rising[1], -30, 223.423);
  Expect_Point(rising[2], 430, 338.423);
  Expect_Point(rising[6], -32.425, 233.125);
  Expect_Point(rising[7], 427.575, 348.125);
}

TEST_F(SiteFigure, SlopedClosingPlateForAFlange) {
  Heishi_FlangeFukashi = 20;
  Shape("勾配閉止板_FG", 0);
  Store_Figure_Worked(Byouga_KoubaiHeishiban({400, 300, 200}), Entry_Sizes());
  const KoubaiHeishi_Top top = KoubaiHeishi_Top_Edge({400, 300, 200}, 20);
  Plan();
  EXPECT_TRUE(Outline(-20, -20, top.left.x, top.left.y));
  EXPECT_TRUE(Outline(top.left.x, top.left.y, top.right.x, top.right.y));
  EXPECT_TRUE(Outline(420, -20, -20, -20));
  EXPECT_EQ(Outline_Count(), 4);
  EXPECT_EQ(Dotted_Count(), 4);
  Write(Input_F->Pic1, "sloped_closing_plate_fg");
}

TEST_F(SiteFigure, PrintedSlopedClosingPlateStandsNearer) {
  Printed_Item("勾配閉止板_共板", 0, {{Sym::W1, 400}, {Sym::H1, 300}, {Sym::H2, 200}});
  Heishi_TachiSiro = 30;
  Heishi_KaeshiSiro = 10;
  Store_Figure_Worked(Byouga_KoubaiHeishiban({400, 300, 200}), Entry_Sizes());
  EXPECT_TRUE(Printed(" 400"));
  EXPECT_TRUE(Printed(" 200"));
  Write(Print_F->Pic1, "sloped_closing_plate_printed");
}

}  // namespace
}  // namespace site_figures_test
}  // namespace mrx6
