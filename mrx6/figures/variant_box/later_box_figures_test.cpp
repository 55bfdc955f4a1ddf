// The sketches of the separated BL six-face box, the box-type louvre chamber and the duct whose end
// faces choose their integral flange: points worked out by hand in both modes, areas by the faces a shop
// would cut, and the steel size, accessories and labels each run leaves behind.
#include "mrx6/figures/later_box/later_box_figures.h"

#include <cmath>
#include <string>
#include <utility>

#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/figures/later_frame/later_test_fixture.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/variant_box/rows.h"
#include "mrx6/sketch/accessory_list.h"
#include "mrx6/sketch/figure_origin.h"

namespace mrx6 {
namespace later_box_figures_test {
namespace {

using LaterBox = testing::With_Family_Rows<testing::LaterFigureTest, variant_box_rows::Family>;

// W1 300, H1 500, the short duct 100 × 1000 in plan and 200 high, 100 in from the right and the left end.
BL6Bunri_Sizes Bunri(double L1 = 1200, double L2 = 1000) {
  const double F2 = 100, F1 = 100, W1 = 300, W2 = 100;
  return {W1, 500, W2, 200, F1, F2, W1 - W2 - F1, L1 - L2 - F2, L1, L2, 60, 15, 1, 2, 0};
}

// ---- BL6面ﾎﾞｯｸｽ分離 ---------------------------------------------------------------------------------

TEST_F(LaterBox, BunriFrontAndSideOnTheEntryForm) {
  Shape("BL6面ﾎﾞｯｸｽ分離", 1);
  Setu_Names = {"ﾄﾞﾝ付FG"};
  Store_Figure_Worked(Byouga_BL6Box_Bunri(Bunri()), Entry_Sizes());
  // The side view stands 2800 right of and 300 under the figure base, at full length up to 1500.
  EXPECT_EQ(Figure_Origin_X, Figure_Base_X + 2800);
  EXPECT_EQ(Figure_Origin_Y, Figure_Base_Y - 300);
  EXPECT_TRUE(Outline(100, 0, 100, 200));    // Q1-Q2 at F2
  EXPECT_TRUE(Outline(0, 700, 1200, 700));   // Q4-Q5: the box's top, 200 + 500 up
  EXPECT_TRUE(Outline(1100, 200, 1100, 0));  // Q7-Q8 at F2 + L2
  EXPECT_TRUE(Dotted(100, 60, 1100, 60));    // C1 up the short duct
  Plan();
  EXPECT_TRUE(Outline(100, 0, 100, 200));   // P1-P2 at F3
  EXPECT_TRUE(Outline(100, 0, 120, 40));    // the inward slant at the short duct's foot
  EXPECT_TRUE(Outline(200, 0, 180, 40));    // P8-P9 at W1 - F1
  EXPECT_FALSE(Has_Line(100, 0, 200, 0));   // the short duct's bottom edge stays open
  for (int sym : {Sym::W1, Sym::H1, Sym::H2, Sym::F1, Sym::W2, Sym::L1, Sym::L2, Sym::F2, Sym::C1, Sym::R1, Sym::R2,
                  Sym::R3, Sym::R4})
    EXPECT_TRUE(Box_Shown(sym)) << sym;
  EXPECT_TRUE(Printed("折りシロ"));
  EXPECT_TRUE(Printed("1=1枚取 2=2枚取 4=4枚取"));
  EXPECT_FLOAT_EQ(Scale_BaseSize, 500);
  EXPECT_EQ(MaxSize_List[0], 500);
  // The area of the six faces and the short duct's four sides: 2.22 + 0.44.
  EXPECT_NEAR(BL6Bunri_Area(Bunri()), 2 * (300 * 1200 + 300 * 500 + 1200 * 500) / 1e6 + 2 * 1100 * 200 / 1e6, 1e-12);
  EXPECT_EQ(Caption(), "2.66");
  EXPECT_FLOAT_EQ(Item_Area, 2.66f);
  // One flange-angle entry for end 1, the box's W1 × H1.
  ASSERT_EQ(Accessory_Last, 0);
  EXPECT_EQ(Accessory_List[0].W, 300);
  EXPECT_EQ(Accessory_List[0].H, 500);
}

TEST_F(LaterBox, BunriLongBoxDrawnAtFifteenHundred) {
  Shape("BL6面ﾎﾞｯｸｽ分離", 1);
  const BL6Bunri_Sizes s = Bunri(3000, 2000);  // F4 = 900
  const BL6Bunri_Side_Lengths l = BL6Bunri_Side(s);
  EXPECT_EQ(l.L1, 1500);
  EXPECT_EQ(l.L2, 1000);
  EXPECT_EQ(l.F2, 50);
  EXPECT_EQ(l.F4, 450);
  const BL6Bunri_Side_Lengths full = BL6Bunri_Side(Bunri(1500, 1000));
  EXPECT_EQ(full.L1, 1500);
  EXPECT_EQ(full.F2, 100);
  Store_Figure_Worked(Byouga_BL6Box_Bunri(s), Entry_Sizes());
  // d = F2 - F2' = 50: the box from 50 to 1550, the short duct from F2 = 100 to 1100, heights true.
  EXPECT_TRUE(Outline(50, 700, 1550, 700));
  EXPECT_TRUE(Outline(1100, 200, 1100, 0));
  EXPECT_TRUE(Outline(100, 0, 1100, 0));
  EXPECT_TRUE(Dotted(100, 60, 1100, 60));
}

TEST_F(LaterBox, BunriLegendsInEnglish) {
  Lang_Words_Set("英語");
  UI_Language = "英語";
  Shape("BL6面ﾎﾞｯｸｽ分離", 1);
  Store_Figure_Worked(Byouga_BL6Box_Bunri(Bunri()), Entry_Sizes());
  for (const char* text : {"Fold seam", "Open adjust", "Duct seam", "1=BP 2=PITT 3=SPOT", "Duct piece",
                           "1=1piece 2=2piece 4=4pice"})
    EXPECT_TRUE(Printed(text)) << text;
  EXPECT_FALSE(Printed("折りシロ"));
  for (int sym : {Sym::R1, Sym::R2, Sym::R3, Sym::R4}) EXPECT_TRUE(Box_Shown(sym)) << sym;
}

TEST_F(LaterBox, BunriPrintedWithoutDimensionsOrLegends) {
  Printed_Item("BL6面ﾎﾞｯｸｽ分離", 1, {{Sym::W1, 300}, {Sym::H1, 500}, {Sym::L1, 1200}});
  Mark();
  Store_Figure_Worked(Byouga_BL6Box_Bunri(Bunri()), Entry_Sizes());
  EXPECT_TRUE(Marked());
  EXPECT_FALSE(Printed(" 300"));
  EXPECT_FALSE(Printed("折りシロ"));
  // Both views on the printed sheet's own origin.
  const double x = Figure_Origin_X, y = Figure_Origin_Y;
  Plan();
  EXPECT_EQ(x, Figure_Origin_X);
  EXPECT_EQ(y, Figure_Origin_Y);
  // (A printed sheet draws every line one wide.)
  EXPECT_TRUE(Has_Line(100, 0, 100, 200));  // P1-P2 and Q1-Q2 coincide there
  EXPECT_TRUE(Has_Line(0, 700, 1200, 700));
}

// The sizes part, which a stored item's load runs before the completion, gives the same steel size and
// largest size as the whole sketch, and the short duct's sizes in their slots, drawing nothing.
TEST_F(LaterBox, BunriEndSteelByTheShortDuctsLargerSide) {
  const struct {
    double W2, L2, leg;
  } cases[] = {{100, 1000, 1000}, {250, 200, 250}, {200, 200, 200}};
  for (const auto& c : cases) {
    Shape("BL6面ﾎﾞｯｸｽ分離", 1);
    Setu_Names = {"共板"};
    BL6Bunri_Sizes s = Bunri();
    s.W2 = c.W2, s.L2 = c.L2, s.F3 = s.W1 - s.W2 - s.F1, s.F4 = s.L1 - s.L2 - s.F2;
    const std::size_t drawn = Ops().size();
    Store_Figure_Worked(BL6Bunri_Figure_Sizes(s), Entry_Sizes());
    EXPECT_EQ(Leg_MaxSize[0], c.leg) << c.W2 << " " << c.L2;
    EXPECT_EQ(MaxSize_List[0], 500);  // H1 over W1 300; the length does not count
    EXPECT_EQ(Entry_Sizes()[Sym::W2], c.W2);
    EXPECT_EQ(Entry_Sizes()[Sym::F4], 1200 - c.L2 - 100);
    EXPECT_EQ(Ops().size(), drawn);
    Store_Figure_Worked(Byouga_BL6Box_Bunri(s), Entry_Sizes());
    EXPECT_EQ(Leg_MaxSize[0], c.leg) << c.W2 << " " << c.L2;
    EXPECT_EQ(Accessory_Last, -1);  // 共板: no flange angle
  }
}

// Sizes not yet completed: the sketch follows them, the area label keeps its text.
TEST_F(LaterBox, AreaLabelKeepsItsTextWithoutAnEntry) {
  Size_Entered = 0;
  Option_Changed = 0;
  Figure_Ready = 0;
  Input_F->LB_Heibei.Caption = "9.99";
  Shape("BL6面ﾎﾞｯｸｽ分離", 1);
  Store_Figure_Worked(Byouga_BL6Box_Bunri(Bunri()), Entry_Sizes());
  EXPECT_EQ(Caption(), "9.99");
  Shape("ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型", 1);
  // Called directly, the figure draws the item its dispatcher would hand it (its scale reads its H1).
  const Figure_Item item(Entry_Sizes());
  const Drawn_Item_Held drawn(item);
  Store_Figure_Worked(Byouga_Garari_Box({500, 400, 500, 400, 0, 0, 0, 0, 500, 300, 100, 100, 0, 0}), Entry_Sizes());
  EXPECT_EQ(Caption(), "9.99");
  Shape("内共板面指定", 2);
  Store_Figure_Worked(Byouga_UtiTomoMen({500, 300, 500, 300, 2000}, Figure_Item(Entry_Sizes())), Entry_Sizes());
  EXPECT_EQ(Caption(), "9.99");
}

// ---- ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型 ----------------------------------------------------------------------------

// The check's derived sizes: F2 = F1 + W2 - W1, F4 = F3 + H2 - H1, L2 = L1 - S1 - S2.
GarariBox_Sizes Garari(double W1, double H1, double W2, double H2, double F1, double F3, double L1, double S1,
                       double S2, double C1 = 0, double C2 = 0) {
  return {W1, H1, W2, H2, F1, F1 + W2 - W1, F3, F3 + H2 - H1, L1, L1 - S1 - S2, S1, S2, C1, C2};
}

TEST_F(LaterBox, GarariAreas) {
  // a1 = a2 = 1800 × 100, a3 = 300 × 1800, a4 = 500 × 400.
  Shape("ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型", 1);
  const Figure_Item item(Entry_Sizes());
  const Drawn_Item_Held drawn(item);
  const GarariBox_Sizes even = Garari(500, 400, 500, 400, 0, 0, 500, 100, 100);
  EXPECT_NEAR(GarariBox_Area(even), 0.18 + 0.18 + 0.54 + 0.2, 1e-12);
  Store_Figure_Worked(Byouga_Garari_Box(even), Entry_Sizes());
  EXPECT_EQ(Caption(), "1.10");
  // The far end 300 × 200, F3 100 (F4 = -100): a2 = 1000 × 100, a3 = (50 + 300) × 1400, a4 = 0.06.
  const GarariBox_Sizes narrow = Garari(500, 400, 300, 200, 0, 100, 500, 100, 100);
  EXPECT_NEAR(GarariBox_Area(narrow), 0.18 + 0.1 + 0.49 + 0.06, 1e-12);
  Store_Figure_Worked(Byouga_Garari_Box(narrow), Entry_Sizes());
  EXPECT_EQ(Caption(), "0.83");
  // The label alone: the item's area is not the louvre chamber's to keep.
  Item_Area = 7;
  Heibei_Keisu = {1.5f, 1, 1};
  Store_Figure_Worked(Byouga_Garari_Box(even), Entry_Sizes());
  EXPECT_EQ(Caption(), "1.65");
  EXPECT_EQ(Item_Area, 7);
}

TEST_F(LaterBox, GarariRaisedAndShiftedForNegativeShifts) {
  Shape("ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型", 1);
  Input_F->Size[Slot(Sym::H2)].Text = "300";
  // F1 -100 raises both views by 100; F3 -50 moves the end view 50 right.
  const GarariBox_Sizes s = Garari(500, 400, 400, 300, -100, -50, 1000, 200, 200);
  const std::array<Figure_Point, 8> p = GarariBox_Side_Points(s);
  Expect_Point(p[0], 0, 100);
  Expect_Point(p[5], 800, 0);    // P6 = (S1 + L2, y0 + F1)
  Expect_Point(p[4], 800, 400);  // P5: F2 = -200
  const std::array<Figure_Point, 8> e = GarariBox_End_Points(s);
  Expect_Point(e[0], 50, 100);  // R1
  Expect_Point(e[4], 0, 0);     // S5 = (x0 + F3, y0 + F1)
  Expect_Point(e[6], 300, 400);  // S7
  Store_Figure_Worked(Byouga_Garari_Box(s), Entry_Sizes());
  // The end view: far-end edges solid, end 1's left edge hidden behind it (R1x 50 > S5x 0).
  EXPECT_EQ(Figure_Origin_X, Figure_Base_X + 3950);
  EXPECT_EQ(Figure_Origin_Y, Figure_Base_Y - 400);
  EXPECT_TRUE(Outline(0, 0, 0, 400));        // S5-S6
  EXPECT_TRUE(Dotted(50, 100, 50, 600));     // R1-R2
  EXPECT_TRUE(Dotted(50, 100, 0, 0));        // R1-S5
  EXPECT_TRUE(Outline(50, 600, 450, 600));   // R2-R3: nothing of the far end above it
  EXPECT_TRUE(Outline(450, 600, 450, 100));  // R3-R4 beyond the far end's right edge at 300
  Plan();
  // The side view, on its own origin: the lower F1 box on end 1's side, the joints drawn (H1 ≠ H2).
  EXPECT_TRUE(Outline(200, 600, 200, 100));  // P3-P4
  EXPECT_TRUE(Outline(800, 400, 800, 0));    // P5-P6
  EXPECT_FALSE(Printed("地DN"));
  EXPECT_TRUE(Printed("板分割"));
}

TEST_F(LaterBox, GarariEndViewScaledAboveFifteenHundred) {
  Shape("ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型", 1);
  const GarariBox_Sizes s = Garari(500, 2000, 500, 1000, 0, 500, 1000, 200, 200, 1, 600);
  EXPECT_DOUBLE_EQ(GarariBox_End_Scale(s), 0.75);
  const std::array<Figure_Point, 8> e = GarariBox_End_Points(s);
  Expect_Point(e[2], 1500, 500);  // R3: H1 drawn 1500, W1 true
  Expect_Point(e[4], 375, 0);     // S5: F3 scaled
  Expect_Point(e[6], 1125, 500);  // S7: H2 drawn 750
  Store_Figure_Worked(Byouga_Garari_Box(s), Entry_Sizes());
  // The division line at C2 scaled from the far end's left edge, dash-dot; no "C2" text with H2 empty.
  const vb::DrawOp* line = Line_At(375 + 450, 500 + 30, 375 + 450, -30);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->state.DrawStyle, 3);
  EXPECT_FALSE(Printed("C2"));
}

TEST_F(LaterBox, GarariPrintedBottomAlignment) {
  const struct {
    double H1, H2, F3;
    const char* text;
    bool arrow;
  } cases[] = {
      {400, 400, 50, "上下芯", false},  // F4 = F3 = 50
      {400, 200, 200, "地平", false},   // F4 = 0, H1 ≠ H2
      {400, 430, 0, "地DN30", true},    // F4 = 30
      {400, 370, 0, "地UP30", true},    // F4 = -30
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Printed_Item("ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型", 1, {{Sym::W1, 500}, {Sym::H1, c.H1}});
    Target_Picture().Cls();
    Print_Setu_Texts[0][1] = "FG";
    const GarariBox_Sizes s = Garari(500, c.H1, 500, c.H2, 0, c.F3, 1000, 200, 200);
    Store_Figure_Worked(Byouga_Garari_Box(s), Entry_Sizes());
    EXPECT_TRUE(Printed(c.text));
    EXPECT_EQ(Printed("→"), c.arrow);
    EXPECT_FALSE(Printed("板分割"));
  }
  // Equal ends without a shift print nothing.
  EXPECT_TRUE(GarariBox_Bottom_Alignment(Garari(500, 400, 500, 400, 0, 0, 1000, 200, 200)).word.empty());
  // The printed joint code beside end 1.
  EXPECT_TRUE(Printed("FG"));
}

TEST_F(LaterBox, GarariEndSteelByTheLargerSide) {
  for (const auto& [W1, H1] : {std::pair{800.0, 400.0}, std::pair{400.0, 800.0}}) {
    Shape("ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型", 1);
    Store_Figure_Worked(Byouga_Garari_Box(Garari(W1, H1, W1, H1, 0, 0, 1000, 200, 200)), Entry_Sizes());
    EXPECT_EQ(Leg_MaxSize[0], 800);
    ASSERT_EQ(Accessory_Last, 0);  // end 1 joined FG by the fixture
    EXPECT_EQ(Accessory_List[0].W, W1);
  }
}

// ---- 内共板面指定 -----------------------------------------------------------------------------------

class UtiTomo : public testing::With_Family_Rows<testing::LaterFigureTest, variant_box_rows::Family> {
 protected:
  void SetUp() override {
    With_Family_Rows::SetUp();
  }
  // Whether the flange mark of a face stands at the line given.
  static bool Mark_At(double x1, double y1, double x2, double y2) {
    return Print_Mode == "True" ? Has_Line(x1, y1, x2, y2) : Outline(x1, y1, x2, y2);
  }
};

TEST_F(UtiTomo, AllOuterOnTheEntryForm) {
  Shape("内共板面指定", 2);
  Setu_Names = {"共板", "共板"};
  UtiTomoMen_Kaikou = 1;
  Store_Figure_Worked(Byouga_UtiTomoMen({500, 300, 500, 300, 2000}, Figure_Item(Entry_Sizes())), Entry_Sizes());
  EXPECT_EQ(UtiTomoMen_Kaikou, 0);
  // End 1's section from -750 to -500; every mark 35 outside its face.
  EXPECT_TRUE(Mark_At(-785, 0, -785, 400));  // 地
  EXPECT_TRUE(Mark_At(-465, 0, -465, 400));  // 天
  EXPECT_TRUE(Mark_At(-750, 435, -500, 435));  // 左
  EXPECT_TRUE(Mark_At(-750, -35, -500, -35));  // 右
  EXPECT_TRUE(Outline(-785, 0, -750, 0));      // joined to its corner
  // End 2's from 1300 to 1550: 天 faces the side view.
  EXPECT_TRUE(Mark_At(1265, 0, 1265, 400));
  EXPECT_TRUE(Mark_At(1585, 0, 1585, 400));
  EXPECT_TRUE(Thin(1300, 0, 1550, 400));
  EXPECT_TRUE(Printed("左板"));
  EXPECT_TRUE(Box_Shown(Sym::W1));
  EXPECT_TRUE(Box_Shown(Sym::L1));
  EXPECT_EQ(Caption(), "3.20");
  EXPECT_EQ(MaxSize_List[0], 500);
  EXPECT_EQ(Leg_MaxSize[0], 500);
  EXPECT_EQ(Leg_MaxSize[1], 500);
}

TEST_F(UtiTomo, OneInnerFaceEntryAndPrinted) {
  Shape("内共板面指定", 2);
  Setu_Names = {"内共板", "共板"};
  Entry_Sizes()[Sym::R3] = 1;
  Store_Figure_Worked(Byouga_UtiTomoMen({500, 300, 500, 300, 2000}, Figure_Item(Entry_Sizes())), Entry_Sizes());
  EXPECT_TRUE(Mark_At(-750, 365, -500, 365));  // 左 of end 1, 35 inside
  EXPECT_TRUE(Mark_At(-750, -35, -500, -35));  // 右 still outside
  EXPECT_TRUE(Mark_At(1300, 435, 1550, 435));  // end 2's 左 outside

  for (vb::TextBox& box : Input_F->Size) box.Visible = false;
  Printed_Item("内共板面指定", 2, {{Sym::W1, 500}, {Sym::H1, 300}, {Sym::L1, 2000}});
  Entry_Sizes()[Sym::R3] = 0;
  Print_Size[Sym::R3] = 1;
  Print_Setu_Texts[0][1] = "内T";
  Print_Setu_Texts[1][1] = "T";
  Store_Figure_Worked(Byouga_UtiTomoMen({500, 300, 500, 300, 2000}, Figure_Item(Entry_Sizes())), Entry_Sizes());
  // Printed: the sections 250 from the side view, marks 40 from the faces, single-character names.
  EXPECT_TRUE(Mark_At(-500, 360, -250, 360));
  EXPECT_TRUE(Mark_At(-500, -40, -250, -40));
  EXPECT_TRUE(Mark_At(1150, 440, 1400, 440));
  EXPECT_TRUE(Printed("左"));
  EXPECT_FALSE(Printed("左板"));
  EXPECT_TRUE(Printed("内T"));
  EXPECT_FALSE(Box_Shown(Sym::W1));
}

TEST_F(UtiTomo, EachSheetMarksEndsFromItsOwnJoints) {
  // The entry form goes by its joint methods, even with the codes of the last printed sheet left behind.
  Shape("内共板面指定", 2);
  Setu_Names = {"FG", "FG"};
  Print_Setu_Texts[0][1] = "内T";
  Print_Setu_Texts[1][1] = "T";
  EXPECT_FALSE(UtiTomoMen_End_Tomo(0));
  EXPECT_FALSE(UtiTomoMen_End_Tomo(1));
  Store_Figure_Worked(Byouga_UtiTomoMen({500, 300, 500, 300, 2000}, Figure_Item(Entry_Sizes())), Entry_Sizes());
  EXPECT_FALSE(Has_Line(-785, 0, -785, 400));
  EXPECT_TRUE(Outline(-750, 0, -750, 400));  // the section itself
  // Two FG ends: two flange-angle entries.
  ASSERT_EQ(Accessory_Last, 1);
  EXPECT_EQ(Accessory_List[1].W, 500);
  // A printed sheet goes by the printed item's codes, whatever the entry form holds.
  Setu_Names = {"共板", "内共板"};
  Printed_Item("内共板面指定", 2, {{Sym::W1, 500}});
  Print_Setu_Texts[0][1] = "FG";
  Print_Setu_Texts[1][1] = "T";
  EXPECT_FALSE(UtiTomoMen_End_Tomo(0));
  EXPECT_TRUE(UtiTomoMen_End_Tomo(1));
  Store_Figure_Worked(Byouga_UtiTomoMen({500, 300, 500, 300, 2000}, Figure_Item(Entry_Sizes())), Entry_Sizes());
  EXPECT_FALSE(Has_Line(-540, 0, -540, 400));
  EXPECT_TRUE(Has_Line(1110, 0, 1110, 400));  // end 2's 天 outside
}

}  // namespace
}  // namespace later_box_figures_test
}  // namespace mrx6
