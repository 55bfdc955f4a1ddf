// The hopper family's sketches: the plan's corners and lines in both modes, the division joint, the
// horizontal reinforcements, the radiused and two-plate hoppers and their areas, checked against values
// worked out by hand and against the geometry a shop would measure.
#include "mrx6/figures/hopper/hopper_figure.h"

#include <cmath>
#include <string>

#include "mrx6/checks/heibei_coeff.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/elbow/test_fixture.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/hopper/rows.h"
#include "mrx6/shell/division_defaults.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"

namespace mrx6 {
namespace hopper_figure_test {
namespace {

class HopperFigure : public testing::ElbowFigureTest {
 protected:
  void SetUp() override {
    testing::Plain_Entry_Forms();
    ElbowFigureTest::SetUp();
    testing::Family_Shape_Rows(hopper_rows::Family);
    Setu_Names = {"FG", "FG", "FG"};
    Koubai_Muki = 9;
    Heibei_Keisu = {1, 1, 1};
    Size_Entered = -1;
  }
  void Run(const char* shape, const Hopper_Sizes& s) {
    Shape_Name = shape;
    Set_SizeSlots(Entry_Sizes());
    Store_Figure_Worked(Byouga_Hopper(s), Entry_Sizes());
    // The side view moved the origin last; the checks below read the plan.
    if (Print_Mode == "True") {
      Figure_Origin(0);
    } else if (Shape_Name == "勾配_ﾎｯﾊﾟｰ") {
      Figure_Origin_X = Figure_Base_X + 250, Figure_Origin_Y = Figure_Base_Y - 1700;
    } else {
      Figure_Origin_X = Figure_Base_X - 100, Figure_Origin_Y = Figure_Base_Y - 500;
    }
  }
  void Printed_Sheet() {
    Print_Mode = "True";
    Target_Form = &Print_F.Instance();
  }
  // A line drawn from picture point (X1, Y1) to (X2, Y2), either way round.
  static bool Has_Pic_Line(double X1, double Y1, double X2, double Y2) {
    auto near = [](double a, double b) { return std::fabs(a - b) < 1e-6; };
    for (const vb::LineOp& l : Lines())
      if ((near(l.x1, X1) && near(l.y1, Y1) && near(l.x2, X2) && near(l.y2, Y2)) ||
          (near(l.x1, X2) && near(l.y1, Y2) && near(l.x2, X1) && near(l.y2, Y1)))
        return true;
    return false;
  }
  static bool Has_Segment(double x1, double y1, double x2, double y2) {
    return Has_Pic_Line(PX(x1), PY(y1), PX(x2), PY(y2));
  }
  static bool Has_Text_At(const std::string& text, double x, double y) {
    for (const vb::TextOp& t : Texts())
      if (t.text == text && std::fabs(t.x - PX(x)) < 1e-6 && std::fabs(t.y - PY(y)) < 1e-6) return true;
    return false;
  }
  static void Ask_For_Reinforcement(double run_length, double pitch) {
    Job_Hokyo_Yoko = -1;
    Yoko_Hokyo = {-1, static_cast<int16_t>(pitch)};
    Yoko_Hokyo_Need = -1;
    YokoHo_Span = run_length;
    Yoko_Hokyo_Kind = "四方補強";
  }
};

Hopper_Sizes Sizes(double W1, double H1, double L1, double W2, double H2, double F1, double F2, double S1 = 0,
                   double S2 = 0) {
  Hopper_Sizes s;
  s.W1 = W1, s.H1 = H1, s.L1 = L1, s.W2 = W2, s.H2 = H2, s.F1 = F1, s.F2 = F2, s.S1 = S1, s.S2 = S2;
  return s;
}

TEST(HopperPlan, CornersByWhichEndIsWiderAndHowTheEdgesMove) {
  struct Case {
    const char* what;
    Hopper_Sizes s;
    double Ld, S1d, S2d;
    std::array<double, 8> x;
  } cases[] = {
      // F measured inwards from the wider end 1: the narrow end runs 100 ... 500.
      {"narrowing", Sizes(600, 400, 1000, 400, 400, 100, 100, 15, 0), 960, 20, 0, {0, 600, 0, 600, 100, 500, 100, 500}},
      // Widening with F1 >= 0: x0 = F1, so end 2's left edge lies at x 0.
      {"widening", Sizes(400, 300, 800, 600, 300, 100, 100, 0, 50), 760, 0, 30, {100, 500, 100, 500, 0, 600, 0, 600}},
      // Narrowing with the left edge moving outwards: end 1 is shifted right by |F1|.
      {"outwards", Sizes(600, 300, 800, 400, 300, -50, 250, 300, 20), 760, 280, 20, {50, 650, 50, 650, 0, 400, 0, 400}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Hopper_Plan p = Hopper_Compute(c.s);
    EXPECT_EQ(p.Ld, c.Ld);
    EXPECT_EQ(p.S1d, c.S1d);
    EXPECT_EQ(p.S2d, c.S2d);
    EXPECT_EQ(p.x, c.x);
    // The ends are as wide as the sizes say.
    EXPECT_DOUBLE_EQ(p.x[1] - p.x[0], c.s.W1);
    EXPECT_DOUBLE_EQ(p.x[7] - p.x[6], c.s.W2);
    EXPECT_EQ(p.y[2], c.S1d);
    EXPECT_EQ(p.y[4], c.Ld - c.S2d);
  }
}

TEST_F(HopperFigure, OutlineClosesAndTheDimensionsStandWhereTheyBelong) {
  const Hopper_Sizes s = Sizes(600, 400, 1000, 400, 400, 100, 100, 15, 0);
  for (bool printed : {false, true}) {
    SCOPED_TRACE(printed ? "printed" : "entry form");
    if (printed) Printed_Sheet();
    Run("ﾎｯﾊﾟｰ", s);
    const Hopper_Plan p = Hopper_Compute(s);
    // Both sides run from corner to corner: the outline is closed by the end lines P0-P1 and P6-P7.
    EXPECT_TRUE(Has_Segment(0, 0, 0, 20));
    EXPECT_TRUE(Has_Segment(0, 20, 100, 960));
    EXPECT_TRUE(Has_Segment(100, 960, 100, 960));
    EXPECT_TRUE(Has_Segment(600, 0, 600, 20));
    EXPECT_TRUE(Has_Segment(600, 20, 500, 960));
    EXPECT_DOUBLE_EQ(p.x[1] - p.x[0], 600);
    EXPECT_DOUBLE_EQ(p.x[7] - p.x[6], 400);
    // S2 is 0: its line has no length, at the right edge 20 beyond end 2, 400 picture units out.
    if (!printed) {
      EXPECT_TRUE(Has_Pic_Line(PX(600) + 400, PY(980), PX(600) + 400, PY(980)));
    }
    // The S1 line from the joint below end 1 up to the drawn straight part (a printed sheet shows
    // it only with the stored value).
    if (!printed) {
      EXPECT_TRUE(Has_Pic_Line(PX(600) + 400, PY(-20), PX(600) + 400, PY(20)));
    }
    EXPECT_EQ(Entry_Sizes()[28], 15);
    EXPECT_EQ(Haze_CheckLen, 1000);
    EXPECT_EQ(Haze_CheckLenKind, 0);
    EXPECT_EQ(MaxSize_List[0], 600);
  }
}

TEST_F(HopperFigure, EqualInLineHagoitaShowsNoStraightPartsAndNoFrames) {
  Run("ﾊｺﾞｲﾀ", Sizes(500, 300, 900, 500, 300, 0, 0, 100, 100));
  EXPECT_FALSE(Input_F->Size[Slot(Sym::S1)].Visible.get());
  EXPECT_FALSE(Input_F->F_Tenchi[0].Visible.get());
  Run("ﾎｯﾊﾟｰ", Sizes(500, 300, 900, 500, 300, 0, 0, 100, 100));
  EXPECT_TRUE(Input_F->Size[Slot(Sym::S1)].Visible.get());
  // S1 + S2 = L1 has no slope to set a top/bottom offset on.
  Run("ﾎｯﾊﾟｰ", Sizes(500, 300, 900, 400, 300, 50, 50, 450, 450));
  EXPECT_FALSE(Input_F->F_Tenchi[0].Visible.get());
}

TEST_F(HopperFigure, SplitShapesPlaceTheirSplitLines) {
  Hopper_Sizes s = Sizes(600, 400, 1000, 400, 300, 100, 100);
  s.C1 = 250, s.C2 = 120;
  struct Case {
    const char* shape;
    bool top, side;
  } cases[] = {{"ﾎｯﾊﾟｰ天地分割", true, false}, {"ﾎｯﾊﾟｰﾂﾏ分割", false, true}, {"ﾎｯﾊﾟｰ縦分割", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    Input_F->Pic1.Cls();
    Run(c.shape, s);
    EXPECT_EQ(Bunkatu_Enable, -1);
    EXPECT_EQ(YokoHo_Enable, 0);
    EXPECT_EQ(Entry_Sizes()[31], 250);
    EXPECT_EQ(Entry_Sizes()[32], 120);
    if (c.top) {
      EXPECT_TRUE(Input_F->Size[Slot(Sym::C1)].Visible.get());
    }
    if (c.side) {
      EXPECT_TRUE(Input_F->Size[Slot(Sym::C2)].Visible.get());
    }
    EXPECT_EQ(Printed("天地板分割"), c.top);
    EXPECT_EQ(Printed("ﾂﾏ板分割"), c.side);
  }
  // The top/bottom split runs the whole length 250 from the narrower end's left corner (x 100).
  Input_F->Pic1.Cls();
  Run("ﾎｯﾊﾟｰ天地分割", s);
  EXPECT_TRUE(Has_Segment(350, -20, 350, 980));
}

TEST_F(HopperFigure, SlopedHopperMarksTheRaisedCorners) {
  Hopper_Sizes s = Sizes(600, 400, 1000, 400, 400, 100, 100);
  s.UP = 30;
  struct Case {
    int16_t muki;
    int circles;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 1}, {4, 0}, {5, 1}, {6, 2}, {7, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.muki);
    Input_F->Pic1.Cls();
    Koubai_Muki = c.muki;
    Run("勾配_ﾎｯﾊﾟｰ", s);
    int n = 0;
    for (const vb::DrawOp& op : Ops()) n += std::holds_alternative<vb::CircleOp>(op.op);
    EXPECT_EQ(n, c.circles);
    EXPECT_EQ(Entry_Sizes()[40], 30);
    EXPECT_EQ(MaxSize_List[0], 600);
    EXPECT_TRUE(Input_F->PBox_Incline.Visible.get());
  }
}

TEST_F(HopperFigure, DivisionJointSizesMarkAndArea) {
  Bunkatu_Su[0] = 2;
  Bunkatu_Kouhou[0] = 2;
  Run("ﾎｯﾊﾟｰ", Sizes(600, 250, 1000, 400, 250, 100, 100));
  // w = 960, J = 480: each side moves 50 by the division.
  const double slots[] = {Entry_Sizes()[4], Entry_Sizes()[5], Entry_Sizes()[16], Entry_Sizes()[17], Entry_Sizes()[18], Entry_Sizes()[19]};
  const double want[] = {500, 250, 50, 50, 0, 0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(slots[i], want[i]) << i;
  ASSERT_EQ(Div_Joint_Count, 1);
  EXPECT_EQ(Div_Joint_Sizes[0].W, 500);
  EXPECT_EQ(Div_Joint_Sizes[0].H, 250);
  EXPECT_TRUE(Has_Text_At(" 500", 650, 500));
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "1.50");
  // The sides are broken 20 each way of J, and each break lies on its sloped side: (0, 0)-(100, 960)
  // passes x 50 at J.
  EXPECT_TRUE(Has_Segment(0, 0, 50, 460));
  EXPECT_TRUE(Has_Segment(50, 500, 100, 960));
  EXPECT_TRUE(Has_Segment(600, 0, 550, 460));
  EXPECT_TRUE(Has_Segment(550, 500, 500, 960));
  EXPECT_FALSE(Has_Segment(0, 0, 100, 960));
}

// The division's whole offsets R1 and R2 (rounded down on a narrowing side, up on a widening one) leave the
// width at the division, so that both parts close: part 1's widths differ by R1 + R2, part 2's by what is
// left of F1 and F2. L1 1000 draws Ld 960, J 480; with S1 = 100, w = 860 and h = 380, each side moving by
// 380 · F / 860 (0.44186 · F) at the division.
TEST_F(HopperFigure, TheOffsetsAtTheDivisionAddUpToTheWidthsDifference) {
  struct Case {
    const char* what;
    Hopper_Sizes s;
    double Wd, R1, R2;
  } cases[] = {
      // 26.51 each side: R1 26, R2 27, the division 600 - 53 wide (its line measures 546.98).
      {"narrowing, both rounding away", Sizes(600, 250, 1000, 480, 250, 60, 60, 100), 547, 26, 27},
      {"widening", Sizes(480, 250, 1000, 600, 250, 60, 60, 100), 533, 27, 26},
      // 13.26 and 30.93: R1 13, R2 31.
      {"unequal offsets", Sizes(600, 250, 1000, 500, 250, 30, 70, 100), 556, 13, 31},
      // S1 300, S2 20: w 640, h 180; the left side moves out by 14.06 (R1 -15), the right in by 70.31 (R2 71).
      {"one side outwards", Sizes(600, 250, 1000, 400, 250, -50, 250, 300, 20), 544, -15, 71},
  };
  Bunkatu_Su[0] = 2;
  Bunkatu_Kouhou[0] = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Input_F->Pic1.Cls();
    Run("ﾎｯﾊﾟｰ", c.s);
    const double Wd = Entry_Sizes()[4], R1 = Entry_Sizes()[16], R2 = Entry_Sizes()[17];
    EXPECT_EQ(Wd, c.Wd);
    EXPECT_EQ(R1, c.R1);
    EXPECT_EQ(R2, c.R2);
    const double sign = c.s.W1 >= c.s.W2 ? 1 : -1;
    EXPECT_EQ(sign * (c.s.W1 - Wd), R1 + R2);
    EXPECT_EQ(sign * (Wd - c.s.W2), (c.s.F1 - R1) + (c.s.F2 - R2));
    EXPECT_EQ(Div_Joint_Sizes[0].W, c.Wd);
  }
}

TEST_F(HopperFigure, DivisionGapByTheJointKind) {
  Bunkatu_Su[0] = 2;
  const Hopper_Sizes s = Sizes(600, 250, 1000, 400, 250, 100, 100);
  // 共板: 18 each way and the flange turned on each side.
  Bunkatu_Kouhou[0] = 1;
  Setu_Names[2] = "共板";
  Run("ﾎｯﾊﾟｰ", s);
  EXPECT_TRUE(Has_Segment(0, 0, 50, 462));
  EXPECT_TRUE(Has_Segment(50, 462, 50, 480));
  EXPECT_TRUE(Has_Segment(550, 498, 550, 480));
  EXPECT_EQ(Div_Joint_Count, 0);
  // Another joint: 20 and no mark; the pieces' sizes are still written.
  Input_F->Pic1.Cls();
  Bunkatu_Kouhou[0] = 3;
  Setu_Names[2] = "ﾎﾞﾙﾄ";
  Run("ﾎｯﾊﾟｰ", s);
  EXPECT_TRUE(Has_Segment(0, 0, 50, 460));
  EXPECT_FALSE(Has_Segment(50, 460, 50, 480));
  EXPECT_EQ(Entry_Sizes()[4], 500);
  // A printed sheet does not rebuild the FG joint list.
  Bunkatu_Kouhou[0] = 2;
  Setu_Names[2] = "FG";
  Printed_Sheet();
  Run("ﾎｯﾊﾟｰ", s);
  EXPECT_EQ(Div_Joint_Count, 0);
  // Undivided: the six slots are 0.
  Print_Mode = "False";
  Target_Form = &Input_F.Instance();
  Bunkatu_Su[0] = 1;
  Run("ﾎｯﾊﾟｰ", s);
  for (int slot : {4, 5, 16, 17, 18, 19}) EXPECT_EQ(Entry_Sizes()[slot], 0) << slot;
}

TEST_F(HopperFigure, HorizontalReinforcementsAcrossTheSlope) {
  Ask_For_Reinforcement(940, 400);
  Run("ﾎｯﾊﾟｰ", Sizes(600, 300, 940, 400, 300, 100, 100));
  ASSERT_EQ(Yoko_Hokyo_Su, 2);
  ASSERT_EQ(Yoko_Hokyo_List.size(), 2u);
  // Ld 900: at 300 and 600; each side moves 100 over 900, so 33.3 and 66.7 in from each side.
  EXPECT_EQ(Yoko_Hokyo_List[0].W, 533);
  EXPECT_EQ(Yoko_Hokyo_List[1].W, 466);
  // The heights do not change; through the program's pi a side at 90° stays whole (a library pi
  // would give 299 for the second).
  EXPECT_EQ(Yoko_Hokyo_List[0].H, 300);
  EXPECT_EQ(Yoko_Hokyo_List[1].H, 300);
  // Each mark runs from side to side at its height.
  const Hopper_Plan p = Hopper_Compute(Sizes(600, 300, 940, 400, 300, 100, 100));
  const auto marks = Hopper_Yoko_Place(Sizes(600, 300, 940, 400, 300, 100, 100), p, 2, 0, 0);
  ASSERT_EQ(marks.size(), 2u);
  for (const Hopper_Yoko& m : marks) {
    EXPECT_NEAR(m.xl, m.y * 100 / 900, 1e-9);
    EXPECT_NEAR(m.xr, 600 - m.y * 100 / 900, 1e-9);
    EXPECT_TRUE(Has_Segment(m.xl, m.y, m.xr, m.y));
  }
  EXPECT_EQ(marks[0].y, 300);
  EXPECT_EQ(marks[1].y, 600);
}

TEST_F(HopperFigure, ThreeReinforcementsAreAllListedAndMarked) {
  Ask_For_Reinforcement(1300, 400);
  const Hopper_Sizes s = Sizes(600, 300, 1340, 400, 300, 100, 100);
  Run("ﾎｯﾊﾟｰ", s);
  ASSERT_EQ(Yoko_Hokyo_Su, 3);
  ASSERT_EQ(Yoko_Hokyo_List.size(), 3u);
  // Ld 1300: at 325, 650 and 975, each side moving 100 over 1300; each drawn from side to side, and
  // bought as the whole millimetres of its drawn length.
  const auto marks = Hopper_Yoko_Place(s, Hopper_Compute(s), 3, 0, 0);
  ASSERT_EQ(marks.size(), 3u);
  const double y[] = {325, 650, 975};
  for (int j = 0; j < 3; ++j) {
    SCOPED_TRACE(j);
    EXPECT_DOUBLE_EQ(marks[j].y, y[j]);
    EXPECT_NEAR(marks[j].xr - marks[j].xl, 600 - 2 * y[j] * 100 / 1300, 1e-9);
    EXPECT_EQ(Yoko_Hokyo_List[j].W, std::floor(marks[j].xr - marks[j].xl));
    EXPECT_TRUE(Has_Segment(marks[j].xl, y[j], marks[j].xr, y[j]));
  }
}

TEST_F(HopperFigure, VerticalBarsFromEndToEnd) {
  Job_Hokyo_Tate[0] = -1;
  Tate_Hokyo = -1;
  TateHo_Num = {2, 0};
  Tate_Hokyo_Len[0] = 0;
  Run("ﾎｯﾊﾟｰ", Sizes(600, 300, 940, 400, 300, 100, 100));
  // Thirds of each end: 200, 400 on end 1; 100 + 133, 100 + 267 on end 2 (pitch 133 rounded).
  EXPECT_TRUE(Has_Segment(200, 0, 233, 900));
  EXPECT_TRUE(Has_Segment(400, 0, 366, 900));
  EXPECT_EQ(Tate_Hokyo_Su, 2);
  EXPECT_NEAR(Tate_Hokyo_Len[0], std::hypot(33, 900) + std::hypot(34, 900), 1e-9);
  EXPECT_EQ(TateHo_Len[0], 600);
  EXPECT_EQ(TateHo_Len[1], 300);
}

HopperR_Sizes Radiused(double W1, double H1, double W2, double H2, double L1, double C1, double C2) {
  // Both sides the same S bend of two arcs of radius R: the bend rises C5 = sqrt((2R)^2 - (2R - F)^2).
  HopperR_Sizes s;
  s.W1 = W1, s.H1 = H1, s.W2 = W2, s.H2 = H2, s.L1 = L1, s.C1 = C1, s.C2 = C2, s.C3 = C1, s.C4 = C2;
  s.F1 = s.F2 = (W2 - W1) / 2;
  s.C5 = s.C6 = L1 - C1 - C2;
  const double F = s.F1, C5 = s.C5;
  // (2R)^2 = (2R - F)^2 + C5^2 gives R = (F^2 + C5^2) / (4F).
  const double R = (F * F + C5 * C5) / (4 * F);
  s.R1 = s.R2 = s.R3 = s.R4 = R;
  const double theta = std::atan2(C5, 2 * R - F) * 180 / PI;
  s.T1 = s.T2 = s.T3 = s.T4 = theta;
  return s;
}

TEST_F(HopperFigure, RadiusedHopperArcsMeetTangentially) {
  const HopperR_Sizes s = Radiused(400, 300, 700, 300, 770, 100, 100);
  Shape_Name = "ﾎｯﾊﾟｰR";
  Set_SizeSlots(Entry_Sizes());
  Store_Figure_Worked(Byouga_HopperR(s), Entry_Sizes());
  Figure_Origin_X = Figure_Base_X + 500, Figure_Origin_Y = Figure_Base_Y - 500;
  const HopperR_Points p = HopperR_Compute(s);
  // The ends lie W1 + F1 + F2 = W2 apart at the top.
  EXPECT_DOUBLE_EQ(p.x[6] - p.x[3], 700);
  EXPECT_DOUBLE_EQ(p.Bx - p.Ax, 400);
  // The lower left arc starts on P1 going straight up (centre level with it, to the left) and ends
  // where the upper arc starts, the two centres R1 + R2 apart on the line through that point.
  const double a = s.T1 * PI / 180;
  const double c1x = s.F1 - s.R1, c1y = s.C1, c2x = s.R2, c2y = s.C1 + s.C5;
  EXPECT_NEAR(std::hypot(c2x - c1x, c2y - c1y), s.R1 + s.R2, 1e-9);
  const double tx = c1x + s.R1 * std::cos(a), ty = c1y + s.R1 * std::sin(a);
  EXPECT_NEAR(c2x - s.R2 * std::cos(a), tx, 1e-9);
  EXPECT_NEAR(c2y - s.R2 * std::sin(a), ty, 1e-9);
  // The upper arc ends on P2, level with its centre: tangent to the straight P2-P3.
  EXPECT_EQ(p.x[2], 0);
  EXPECT_EQ(p.y[2], c2y);
  EXPECT_NE(Arc(c1x, c1y, s.R1), nullptr);
  EXPECT_NE(Arc(c2x, c2y, s.R2), nullptr);
  EXPECT_NE(Arc(s.W1 + s.F1 + s.R3, s.C3, s.R3), nullptr);
  EXPECT_NE(Arc(s.W1 + s.F1 + s.F2 - s.R4, s.C3 + s.C6, s.R4), nullptr);
  // The stored bends for the development and the opening faces.
  EXPECT_EQ(Entry_Sizes()[35], s.C5);
  EXPECT_EQ(Entry_Sizes()[36], s.C6);
  EXPECT_EQ(Entry_Sizes()[41], s.T1);
  EXPECT_EQ(Entry_Sizes()[44], s.T4);
  EXPECT_TRUE(Has_Segment(s.F1, 0, s.F1, 100));
  EXPECT_TRUE(Has_Segment(0, s.C1 + s.C5, 0, 770));
}

TEST_F(HopperFigure, RadiusedHopperArea) {
  const HopperR_Sizes s = Radiused(400, 300, 700, 300, 770, 100, 100);
  Shape_Name = "ﾎｯﾊﾟｰR";
  Set_SizeSlots(Entry_Sizes());
  Heibei_Keisu = {1.5f, 1, 1};
  Store_Figure_Worked(Byouga_HopperR(s), Entry_Sizes());
  // (140,000 + 969,000 + 200,000) / 1e6, by the coefficient of element 1.
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "1.31");
  Guru_Flag = -1;
  Setu_Names = {"FG", Word_Close};
  Store_Figure_Worked(Byouga_HopperR(s), Entry_Sizes());
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "1.52");
}

TEST_F(HopperFigure, RadiusedHopperPrintedKeepsTheStoredOffsets) {
  const HopperR_Sizes s = Radiused(400, 300, 700, 400, 770, 100, 100);
  Shape_Name = "ﾎｯﾊﾟｰR";
  Set_SizeSlots(Entry_Sizes());
  // The report run set the stored offsets; the entry form's frames belong to whatever it shows.
  Printed_Sheet();
  Tenchi_Top[0] = 40;
  Tenchi_Bottom[0] = -60;
  Store_Figure_Worked(Byouga_HopperR(s), Entry_Sizes());
  EXPECT_EQ(Tenchi_Top[0], 40);
  EXPECT_EQ(Tenchi_Bottom[0], -60);
  // The side view takes them: its sides end at -T and H1 - B.
  Figure_Origin_X = Input_F->Pic1.Width - 3200, Figure_Origin_Y = Figure_Base_Y - 500;
  EXPECT_TRUE(Has_Segment(0, 0, -40, 770));
  EXPECT_TRUE(Has_Segment(300, 0, 360, 770));
}

TEST_F(HopperFigure, TwoPlateHopperIgnoresTheOffsetsLeftBehind) {
  Shape_Name = "ﾎｯﾊﾟｰ2枚取り";
  Set_SizeSlots(Entry_Sizes());
  Tenchi_Top[0] = 50;
  Tenchi_Bottom[0] = 20;
  Tenchi_Values[0] = 80;
  Store_Figure_Worked(Byouga_Hopper_2Mai(500, 300, 400, 300, 0, 1000, 600, 200, 200), Entry_Sizes());
  // A rectangle H1 wide beside the front view.
  Figure_Origin_X = Input_F->Pic1.Width - 3200, Figure_Origin_Y = Figure_Base_Y - 500;
  EXPECT_TRUE(Has_Segment(0, 0, 0, 1000));
  EXPECT_TRUE(Has_Segment(300, 0, 300, 1000));
  EXPECT_EQ(Tenchi_Top[0], 0);
  // 2 × 800 × 200 + 1500 × 600 + 2 × 700 × 200 = 320,000 + 900,000 + 280,000.
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "1.50");
  EXPECT_EQ(Entry_Sizes()[13], 600);
}

// Every shape's sketch, on the entry form and on a printed sheet, as pictures to look at.
TEST_F(HopperFigure, PicturesOfEveryShapeInBothModes) {
  Hopper_Sizes s = Sizes(600, 400, 1000, 400, 300, 100, 100, 100, 100);
  s.C1 = 250, s.C2 = 120, s.UP = 40;
  Koubai_Muki = 2;
  Input_F->Size[Slot(Sym::H2)].Text = "300";
  const HopperR_Sizes r = Radiused(400, 300, 700, 300, 770, 100, 100);
  for (bool printed : {false, true}) {
    if (printed) Printed_Sheet();
    const std::string mode = printed ? "print" : "entry";
    for (const char* shape : {"ﾎｯﾊﾟｰ", "ﾊｺﾞｲﾀ", "勾配_ﾎｯﾊﾟｰ", "ﾎｯﾊﾟｰ天地分割", "ﾎｯﾊﾟｰﾂﾏ分割", "ﾎｯﾊﾟｰ縦分割"}) {
      Target_Picture().Cls();
      Run(shape, s);
      EXPECT_FALSE(Ops().empty()) << shape;
      Write(Target_Picture(), std::string("hopper-") + mode + "-" + shape);
    }
    Target_Picture().Cls();
    Shape_Name = "ﾎｯﾊﾟｰR";
    Set_SizeSlots(Entry_Sizes());
    Store_Figure_Worked(Byouga_HopperR(r), Entry_Sizes());
    Write(Target_Picture(), "hopper-" + mode + "-ﾎｯﾊﾟｰR");
    Target_Picture().Cls();
    Shape_Name = "ﾎｯﾊﾟｰ2枚取り";
    Set_SizeSlots(Entry_Sizes());
    Store_Figure_Worked(Byouga_Hopper_2Mai(500, 300, 400, 300, 0, 1000, 600, 200, 200), Entry_Sizes());
    Write(Target_Picture(), "hopper-" + mode + "-ﾎｯﾊﾟｰ2枚取り");
  }
}

}  // namespace
}  // namespace hopper_figure_test
}  // namespace mrx6
