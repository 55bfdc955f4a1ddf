// The boxes with a round opening: the opening face and its fit check, the opening written as the first
// record of its face, the compressed BL face with its division lines, and the printed opening faces.
#include <cmath>

#include "mrx6/checks/fitting_checks.h"
#include "mrx6/checks/heibei_coeff.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/figures/box_opening/box_opening_figure.h"
#include "mrx6/figures/elbow/test_fixture.h"
#include "mrx6/program/shape_rows_fixture.h"

namespace mrx6 {
namespace {

class BoxOpeningFigure : public testing::With_Shape_Rows<testing::ElbowFigureTest> {
 protected:
  void SetUp() override {
    With_Shape_Rows::SetUp();
  }
  // 6面ﾎﾞｯｸｽ_開口 / 5面ﾎﾞｯｸｽ_開口: W1 H1 L1 C1 F1 F2 R1.
  void Run_Box(const char* shape, double W1, double H1, double L1, double C1, double F1, double F2, double R1) {
    Shape_Name = shape;
    Set_SizeSlots(Entry_Sizes());
    Store_Figure_Worked(Byouga_Box_Kaikou(W1, H1, L1, C1, F1, F2, R1), Entry_Sizes());
  }
  // The BL boxes: W1 1000, H1 500 and, for the six-face one, a neck 300 × 2400 × 100 set 200 and 300 in.
  void Run_BL(const char* shape, double L1, double S1, double S2, double R1) {
    Shape_Name = shape;
    Set_SizeSlots(Entry_Sizes());
    const bool six = std::string(shape) == "BL6面ﾎﾞｯｸｽ_開口";
    double W1 = 1000, H1 = 500, W2 = six ? 300 : 0, L2 = six ? L1 - 600 : 0, H2 = six ? 100 : 0;
    double F1 = six ? 200 : 0, F2 = six ? 300 : 0;
    Store_Figure_Worked(Byouga_BLBox_Kaikou(W1, L1, H1, W2, L2, H2, F1, F2, S1, S2, R1), Entry_Sizes());
  }
  static bool Near(double a, double b) { return std::fabs(a - b) < 1e-6; }
  static bool Has_Model_Line(double x1, double y1, double x2, double y2) {
    const double X1 = PX(x1), Y1 = PY(y1), X2 = PX(x2), Y2 = PY(y2);
    for (const vb::LineOp& l : Lines()) {
      if (Near(l.x1, X1) && Near(l.y1, Y1) && Near(l.x2, X2) && Near(l.y2, Y2)) return true;
      if (Near(l.x1, X2) && Near(l.y1, Y2) && Near(l.x2, X1) && Near(l.y2, Y1)) return true;
    }
    return false;
  }
};

TEST_F(BoxOpeningFigure, OpeningKeepsTenFromEveryEdgeOfItsFace) {
  struct Case {
    double F1, F2;
    bool fits;
  } cases[] = {
      {110, 250, true},   // 110 − 100 = 10: exactly the margin
      {109, 250, false},
      {890, 250, true},   // 890 + 100 = 990 = L1 − 10
      {891, 250, false},
      {500, 390, true},   // 390 + 100 = 490 = H1 − 10
      {500, 391, false},
      {500, 110, true},
      {500, 109, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "F1 " << c.F1 << " F2 " << c.F2);
    Kaikou_NG = c.fits ? -1 : 0;
    Run_Box("6面ﾎﾞｯｸｽ_開口", 800, 500, 1000, 0, c.F1, c.F2, 200);
    EXPECT_EQ(Kaikou_NG, c.fits ? 0 : -1);
  }
}

TEST_F(BoxOpeningFigure, OpeningIsTheFirstRecordOfItsFace) {
  Kaikou_Rec other;
  other.Men = 3, other.Keijyou = "四角", other.X = 700, other.W = 50, other.H = 50;
  Kaikou_List[3][1] = other;
  Run_Box("6面ﾎﾞｯｸｽ_開口", 800, 500, 1000, 0, 110, 250, 200);
  const Kaikou_Rec& r = Kaikou_List[3][0];
  EXPECT_EQ(r.Men, 3);
  EXPECT_EQ(r.Keijyou, "丸");
  EXPECT_EQ(r.X, 110);
  EXPECT_EQ(r.Y, 250);
  EXPECT_EQ(r.X2, 890);
  EXPECT_EQ(r.Y2, 250);
  EXPECT_EQ(r.W, 200);
  EXPECT_EQ(r.H, 0);
  EXPECT_EQ(Kaikou_List[3][1].Keijyou, "四角");  // the other openings stay
  EXPECT_EQ(Kaikou_List[3][1].X, 700);

  // The opening face right of the plan: the circle about (F1, F2), the R1 box on its centre, the
  // dimension lines as long as their boxes.
  Figure_Origin_X = Input_F->Pic1.Width.get() * 0.6, Figure_Origin_Y = Figure_Base_Y;
  EXPECT_NE(Arc(110, 250, 100), nullptr);
  EXPECT_TRUE(Has_Model_Line(0, 0, 1000, 0));
  EXPECT_TRUE(Has_Model_Line(0, -100, 110, -100));  // F1
  EXPECT_TRUE(Has_Model_Line(-50, 0, -50, 250));    // F2
  EXPECT_TRUE(Has_Model_Line(-1000, 0, -1000, 500));  // H1, 1000 off for a face 1000 long
  EXPECT_TRUE(Input_F->Size[Slot(Sym::R1)].Visible.get());
  Write(Input_F->Pic1, "box6_opening_entry");
  // The plan: the closed box's dashed inset and its diagonals.
  Figure_Origin(0);
  EXPECT_TRUE(Has_Model_Line(100, 100, 700, 900));
  EXPECT_TRUE(Has_Model_Line(100, 900, 700, 100));
}

TEST_F(BoxOpeningFigure, HeightLineMovesAwayAsTheFaceGrows) {
  struct Case {
    double L1, d;
  } cases[] = {{999, 400}, {1000, 1000}, {1999, 1000}, {2000, 1300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.L1);
    Run_Box("5面ﾎﾞｯｸｽ_開口", 600, 500, c.L1, 100, 300, 250, 200);
    EXPECT_TRUE(Has_Model_Line(-c.d, 0, -c.d, 500));
  }
  // The open box: the tick on the closed face, the depth dashed, its centre marked in the plan.
  EXPECT_TRUE(Has_Model_Line(1000, 500, 1000, 550));
  EXPECT_TRUE(Has_Model_Line(0, 100, 2000, 100));
  EXPECT_TRUE(Has_Model_Line(2050, 0, 2050, 100));  // C1 on the open side
  Write(Input_F->Pic1, "box5_opening_entry");
  Figure_Origin(0);
  EXPECT_NE(Arc(300, 1000, 10), nullptr);
}

TEST_F(BoxOpeningFigure, BLOpeningAlongTheCompressedLength) {
  // L1 3000 drawn 1500: the margin of 10 is 5 drawn units, the circle's radius R1 / 4.
  struct Case {
    double S1, S2;
    bool fits;
  } cases[] = {
      {110, 250, true},  // 55 − 50 = 5, not less than 5
      {109, 250, false},
      {2890, 250, true},
      {2891, 250, false},
      {1500, 390, true},  // up the height the margin is 10 of true size
      {1500, 391, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "S1 " << c.S1 << " S2 " << c.S2);
    Run_BL("BL6面ﾎﾞｯｸｽ_開口", 3000, c.S1, c.S2, 200);
    EXPECT_EQ(Kaikou_NG, c.fits ? 0 : -1);
  }
  Run_BL("BL6面ﾎﾞｯｸｽ_開口", 3000, 1500, 250, 200);
  Figure_Origin_X = Figure_Base_X + 2800, Figure_Origin_Y = Figure_Base_Y;
  EXPECT_NE(Arc(750, 350, 50), nullptr);
  EXPECT_TRUE(Has_Model_Line(0, 600, 1500, 600));
  EXPECT_TRUE(Has_Model_Line(150, 0, 1350, 0));   // the neck, 2400 from 300 in, compressed
  EXPECT_TRUE(Has_Model_Line(150, 40, 1350, 40));  // its fold seam
  EXPECT_TRUE(Has_Model_Line(0, 650, 750, 650));   // S1 to the drawn centre
  EXPECT_TRUE(Has_Model_Line(1550, 100, 1550, 350));  // S2
  const Kaikou_Rec& r = Kaikou_List[1][0];
  EXPECT_EQ(r.Men, 1);
  EXPECT_EQ(r.Keijyou, "丸");
  EXPECT_EQ(r.X, 1500);
  EXPECT_EQ(r.Y, 250);
  EXPECT_EQ(r.X2, 1500);
  EXPECT_EQ(r.Y2, 250);
  EXPECT_EQ(r.W, 200);
  Write(Input_F->Pic1, "bl6_opening_entry");
}

TEST_F(BoxOpeningFigure, DivisionLineNearTheOpeningRefusesIt) {
  // Two parts of the five-face box: one line at x 750; the opening drawn 100 across may reach to 10 of it.
  BL_Bunkatu[0] = 2;
  struct Case {
    double S1;
    bool fits;
  } cases[] = {
      {1378, true},   // drawn 689 + 50 + 10 = 749
      {1380, false},  // 690 + 50 + 10 = 750 touches the line's margin
      {1500, false},  // through the opening
      {1620, false},  // 810 − 50 − 10 = 750
      {1622, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.S1);
    Run_BL("BL5面ﾎﾞｯｸｽ_開口", 3000, c.S1, 250, 200);
    EXPECT_EQ(Kaikou_NG, c.fits ? 0 : -1);
  }
  Figure_Origin_X = Figure_Base_X + 2800, Figure_Origin_Y = Figure_Base_Y;
  EXPECT_TRUE(Has_Model_Line(750, 0, 750, 500));
  EXPECT_TRUE(Has_Model_Line(0, 40, 1500, 40));
  // The six-face box divides its neck: 150 + 1200 / 2 = 750 again.
  Run_BL("BL6面ﾎﾞｯｸｽ_開口", 3000, 1380, 250, 200);
  EXPECT_EQ(Kaikou_NG, -1);
  EXPECT_TRUE(Has_Model_Line(750, 0, 750, 600));
  Write(Input_F->Pic1, "bl5_opening_divided_entry");
}

TEST_F(BoxOpeningFigure, SheetArea) {
  Option_Changed = -1;
  Heibei_Keisu = {1, 1, 1};
  Run_Box("6面ﾎﾞｯｸｽ_開口", 1000, 1000, 1000, 0, 500, 500, 400);
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "6.00");
  Run_Box("5面ﾎﾞｯｸｽ_開口", 1000, 1000, 1000, 0, 500, 500, 400);
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "5.00");
  Run_BL("BL5面ﾎﾞｯｸｽ_開口", 1000, 500, 250, 200);
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "3.00");
  Run_BL("BL6面ﾎﾞｯｸｽ_開口", 1000, 500, 250, 200);  // neck 300 × 400 × 100: 0.14
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "4.14");
}

TEST_F(BoxOpeningFigure, PrintedFacesLeaveTheOpeningListAlone) {
  Kaikou_List[3][0].Keijyou = "四角";
  Kaikou_List[1][0].Keijyou = "四角";
  Use_Print_Form();
  Shape_Name = "6面ﾎﾞｯｸｽ_開口";
  Set_SizeSlots(Entry_Sizes());
  Size_Value[static_cast<std::size_t>(Slot(Sym::R1))] = 350;
  Size_Value[static_cast<std::size_t>(Slot(Sym::H1))] = 450;
  double W1 = 1000, H1 = 1000, L1 = 1000, C1 = 0, F1 = 500, F2 = 500, R1 = 400;
  Byouga_Box_Kaikou_Side(W1, H1, L1, C1, F1, F2, R1);
  EXPECT_EQ(Kaikou_List[3][0].Keijyou, "四角");
  EXPECT_TRUE(Printed(" 350"));
  EXPECT_TRUE(Printed(" 450"));
  Figure_Origin(0);
  EXPECT_TRUE(Has_Model_Line(-400, 0, -400, 1000));  // H1 400 off on paper
  Write(Print_F->Pic1, "box6_opening_print");

  Print_F->Pic1.Cls();
  Shape_Name = "BL6面ﾎﾞｯｸｽ_開口";
  Set_SizeSlots(Entry_Sizes());
  double BL1 = 3000, BL2 = 2400, BH1 = 500, BH2 = 100, BF1 = 200, BF2 = 300, S1 = 1500, S2 = 250, BR1 = 200;
  Byouga_BLBox_Kaikou_Side(BL1, BL2, BH1, BH2, BF1, BF2, S1, S2, BR1);
  EXPECT_EQ(Kaikou_List[1][0].Keijyou, "四角");
  Figure_Origin(0);
  EXPECT_NE(Arc(750, 350, 50), nullptr);
  Write(Print_F->Pic1, "bl6_opening_print");
}

}  // namespace
}  // namespace mrx6
