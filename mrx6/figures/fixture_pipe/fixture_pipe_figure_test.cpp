// The fixture short pipes: the drawn length caps and stretches, the offset plan's corners, the widths
// at both ends and the sheet areas.
#include "mrx6/figures/fixture_pipe/fixture_pipe_figure.h"

#include <cmath>

#include "mrx6/checks/heibei_coeff.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/elbow/test_fixture.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/fixture_pipe/rows.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {
namespace fixture_pipe_figure_test {
namespace {

class FixturePipeFigure : public testing::ElbowFigureTest {
 protected:
  void SetUp() override {
    testing::Plain_Entry_Forms();
    ElbowFigureTest::SetUp();
    testing::Family_Shape_Rows(fixture_pipe_rows::Family);
    Setu_Count = 1;
    Setu_Names = {"FG"};
    Heibei_Keisu = {1, 1, 1};
    Size_Entered = -1;
  }
};

KiguFure_Sizes Fure(double W1, double H1, double W2, double H2, double F1, double F2, double L1, double S1,
                    double S2, double C1 = 0) {
  KiguFure_Sizes s;
  s.W1 = W1, s.H1 = H1, s.W2 = W2, s.H2 = H2, s.F1 = F1, s.F2 = F2, s.L1 = L1, s.S1 = S1, s.S2 = S2, s.C1 = C1;
  return s;
}

TEST_F(FixturePipeFigure, StraightPieceDrawnShortenedWithItsArea) {
  Shape_Name = "器具短管";
  Set_SizeSlots(Entry_Sizes());
  Store_Figure_Worked(Byouga_KiguTan(300, 300, 1000, 0, 0, 100, 0, 0, 0, 0, 0), Entry_Sizes());
  // 2 × 600 × 1000.
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "1.20");
  EXPECT_EQ(Entry_Sizes()[12], 1000);
  EXPECT_FLOAT_EQ(Scale_BaseSize, 300);
  // The side view is drawn 550 long; the seam-free boundary stands C1 before its fixture end.
  Figure_Origin_X = Figure_Base_X + 600 + 300 + 4500, Figure_Origin_Y = Figure_Base_Y - 100;
  EXPECT_TRUE(Has_Line(0, 300, 550, 300));
  EXPECT_TRUE(Has_Line(0, 0, 550, 0));
  EXPECT_TRUE(Has_Line(450, 0, 450, 300));
  EXPECT_TRUE(Input_F->Size[Slot(Sym::L1)].Visible.get());
  EXPECT_EQ(MaxSize_List[0], 300);
  // A small section: at most 350, its side view further left.
  Input_F->Pic1.Cls();
  Store_Figure_Worked(Byouga_KiguTan(100, 100, 1000, 0, 0, 50, 0, 0, 0, 0, 0), Entry_Sizes());
  Figure_Origin_X = Figure_Base_X + 600 + 100 + 3500;
  EXPECT_TRUE(Has_Line(0, 100, 350, 100));
}

TEST_F(FixturePipeFigure, OffsetPlanKeepsItsLeftEdgeAtZero) {
  struct Case {
    KiguFure_Sizes s;
    double Fo, Xa, Xb;
  } cases[] = {
      {Fure(400, 300, 300, 300, -20, 120, 300, 50, 50), 20, 0, 300},
      {Fure(300, 300, 400, 300, 50, 50, 300, 50, 50), 50, 0, 400},
      {Fure(400, 300, 380, 300, 30, -10, 200, 20, 30), 0, 30, 410},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.s.F1);
    const KiguFure_Plan p = KiguFure_Compute(c.s, 400);
    EXPECT_EQ(p.Fo, c.Fo);
    EXPECT_EQ(p.Xa, c.Xa);
    EXPECT_EQ(p.Xb, c.Xb);
    // W1 at the fixture end, W2 at the connection end.
    EXPECT_DOUBLE_EQ(p.Xb - p.Xa, c.s.W2);
  }
}

TEST_F(FixturePipeFigure, DrawnLengthByTheSizeBand) {
  struct Case {
    float base;
    double L1, Ld, S1d;
  } cases[] = {
      {150, 500, 350, 70},   // capped at 350: 100 × 0.7
      {900, 200, 250, 125},  // stretched to 250: 100 × 1.25
      {2000, 300, 350, 116}, // stretched to 350: Int(116.67)
      {600, 500, 500, 100},  // within its band: as entered
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base);
    const KiguFure_Plan p = KiguFure_Compute(Fure(c.base, 300, c.base, 300, 0, 0, c.L1, 100, 0), c.base);
    EXPECT_EQ(p.Ld, c.Ld);
    EXPECT_EQ(p.S1d, c.S1d);
    EXPECT_EQ(p.Lm, c.Ld - c.S1d);
  }
}

TEST_F(FixturePipeFigure, OffsetPieceAreaTakesTheInwardShift) {
  Shape_Name = "器具短管ﾌﾚ";
  Set_SizeSlots(Entry_Sizes());
  const KiguFure_Sizes s = Fure(400, 300, 380, 300, 30, -10, 200, 20, 30);
  Store_Figure_Worked(Byouga_KiguTan_Fure(s), Entry_Sizes());
  // m = 10: 28,000 + 40,800 + 1380 × 155.
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "0.28");
  EXPECT_EQ(Entry_Sizes()[8], 30);
  EXPECT_EQ(Entry_Sizes()[9], -10);
  // The plan: the fixture end W1 long on y 0, the connection end from Xa to Xb at the drawn length.
  Figure_Origin_X = Figure_Base_X + 400, Figure_Origin_Y = Figure_Base_Y + 330;
  EXPECT_TRUE(Has_Line(0, 0, 400, 0));
  EXPECT_TRUE(Has_Line(0, 20, 30, 170));
  EXPECT_TRUE(Has_Line(400, 20, 410, 170));
  EXPECT_TRUE(Has_Line(410, 170, 410, 200));
}

TEST_F(FixturePipeFigure, PrintedSheetsOfBothProcedures) {
  Print_Mode = "True";
  Target_Form = &Print_F.Instance();
  Shape_Name = "器具短管内ﾋｮｯﾄｺ";
  Store_Figure_Worked(Byouga_KiguTan(400, 300, 600, 200, 150, 50, 100, 100, 80, 70, 30), Entry_Sizes());
  EXPECT_FALSE(Ops().empty());
  Shape_Name = "器具短管ﾌﾚ内ﾋｮｯﾄｺ";
  KiguFure_Sizes s = Fure(400, 300, 380, 300, 30, -10, 200, 20, 30);
  s.W3 = 200, s.H3 = 150, s.C2 = 60, s.C3 = 50, s.C4 = 40, s.C5 = 120, s.C6 = 100;
  Store_Figure_Worked(Byouga_KiguTan_Fure(s), Entry_Sizes());
  EXPECT_EQ(Entry_Sizes()[4], 200);
  EXPECT_EQ(Entry_Sizes()[36], 100);
}

// Every variant on the entry form and on a printed sheet, as pictures to look at.
TEST_F(FixturePipeFigure, PicturesOfEveryVariantInBothModes) {
  KiguFure_Sizes f = Fure(400, 300, 380, 300, 30, -10, 200, 20, 30, 40);
  f.W3 = 200, f.H3 = 150, f.C2 = 60, f.C3 = 50, f.C4 = 40, f.C5 = 120, f.C6 = 100;
  for (bool printed : {false, true}) {
    if (printed) {
      Print_Mode = "True";
      Target_Form = &Print_F.Instance();
    }
    const std::string mode = printed ? "print" : "entry";
    for (const char* shape : {"器具短管", "器具短管内ﾋｮｯﾄｺ"}) {
      Target_Picture().Cls();
      Shape_Name = shape;
      Set_SizeSlots(Entry_Sizes());
      Store_Figure_Worked(Byouga_KiguTan(400, 300, 600, 200, 150, 50, 100, 100, 80, 70, 30), Entry_Sizes());
      EXPECT_FALSE(Ops().empty()) << shape;
      Write(Target_Picture(), std::string("fixture-") + mode + "-" + shape);
    }
    for (const char* shape : {"器具短管ﾌﾚ", "器具短管ﾌﾚ内ﾋｮｯﾄｺ"}) {
      Target_Picture().Cls();
      Shape_Name = shape;
      Set_SizeSlots(Entry_Sizes());
      Store_Figure_Worked(Byouga_KiguTan_Fure(f), Entry_Sizes());
      EXPECT_FALSE(Ops().empty()) << shape;
      Write(Target_Picture(), std::string("fixture-") + mode + "-" + shape);
    }
  }
}

}  // namespace
}  // namespace fixture_pipe_figure_test
}  // namespace mrx6
