// The ２又_S-S and ２又_S-C sketches: their slots, the offset kind, the S bends on both sides of both
// legs (each pair of arcs joins and meets its straights), the bands of labels and frames, the printed
// sheet, the taper's fold lines and the sheet areas.
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/branch/figure_registry.h"
#include "mrx6/figures/branch/s_figure.h"
#include "mrx6/figures/branch/test_fixture.h"
#include "mrx6/figures/figure_point.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/branch/rows.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/tenchi_offsets.h"

namespace mrx6 {
namespace branch_s_figure_test {
namespace {

// Every bend of these items sweeps a with cos a = 0.8, sin a = 0.6: a pair of arcs of radii adding up to
// 500 runs 300 along the duct and shifts 100 across; 250 runs 150 and shifts 50.
const double a = std::acos(0.8) * 180 / PI;

// End 1 800 wide, split 400 / 400. Leg 1 steps 100 outwards on both sides (F1 = F2 = 100) over C6 300
// with R1 + R4 = R2 + R3 = 500. Leg 2 of the centre kind: its inner side steps 50 towards leg 1
// (F3 = -50) over C7 150 with R5 + R6 = 250, its outer side 100 outwards (F4 = 100) over R9 300 with
// R7 + R8 = 500. All ends are 700 from end 1: Y2 = 200 + 300 + 200, Y3o = 200 + 300 + 200,
// Y3i = 350 + 150 + 200.
Branch_SS_Sizes Centre_Kind() {
  Branch_SS_Sizes s;
  s.S1 = 400, s.S2 = 400, s.W1 = 800, s.H1 = 300, s.W2 = 400, s.H2 = 300, s.W3 = 550, s.H3 = 300;
  s.L1 = 700, s.L2 = 700, s.L3 = 50, s.F1 = 100, s.F2 = 100, s.F3 = -50, s.F4 = 100;
  s.C1 = 200, s.C2 = 200, s.C3 = 200, s.C4 = 200, s.C6 = 300, s.C7 = 150, s.R9 = 300, s.C5 = 350;
  s.R = {0, 250, 200, 300, 250, 125, 125, 250, 250};
  s.Sita = {0, a, a, a, a, a, a, a, a};
  return s;
}

class BranchS : public testing::BranchFigureTest {
 protected:
  void SetUp() override {
    testing::Plain_Entry_Forms();
    BranchFigureTest::SetUp();
    testing::Family_Shape_Rows(branch_rows::Family);
    Use_Shape("２又_S-S");
    Muki_LR = Muki_LR2 = "左";
    for (vb::ComboBox& c : Input_F->CBox_Tenchi)
      for (const std::string* w : {&Word_Tenchi_None, &Word_Tenchi_Middle, &Word_Bot_Even, &Word_Top_Even}) c.AddItem(*w);
    for (vb::ComboBox& c : Input_F->CBox_Tenchi) c.Text = Word_Tenchi_None;
  }
  static void Run(Branch_SS_Sizes s) { Store_Figure_Worked(Byouga_2Mata_SS(s), Input_F->Sizes()); }
};

TEST_F(BranchS, CopiesTheParametersIntoTheirSlots) {
  Entry_Sizes().fill(-7);
  Branch_SS_Sizes s;
  double* p[] = {&s.S1, &s.S2, &s.W1, &s.H1, &s.W2, &s.H2, &s.W3, &s.H3, &s.L1, &s.L2, &s.L3, &s.F1, &s.F2,
                 &s.F3, &s.F4, &s.C1, &s.C2, &s.C3, &s.C4, &s.C6, &s.C7, &s.R9, &s.R[1], &s.R[2], &s.R[3], &s.R[4],
                 &s.R[5], &s.R[6], &s.R[7], &s.R[8], &s.Sita[1], &s.Sita[2], &s.Sita[3], &s.Sita[4], &s.Sita[5],
                 &s.Sita[6], &s.Sita[7], &s.Sita[8], &s.C5};
  for (int n = 0; n < 39; ++n) *p[n] = 101 + n;
  Run(s);
  // S1 S2 W1 H1 W2 H2 W3 H3 L1 L2 L3 F1-F4 C1-C4 C6 C7 R9(24) R1-R8 θR1-θR8 C5(35).
  const int ss[39] = {28, 29, 0,  1,  2,  3,  4,  5,  12, 13, 14, 8,  9,  10, 11, 31, 32, 33, 34, 36,
                      37, 24, 16, 17, 18, 19, 20, 21, 22, 23, 41, 42, 43, 44, 45, 46, 47, 48, 35};
  for (int n = 0; n < 39; ++n) {
    SCOPED_TRACE(n + 1);
    EXPECT_EQ(Entry_Sizes()[static_cast<std::size_t>(ss[n])], 101 + n);
  }
  EXPECT_EQ(Entry_Sizes()[6], -7);
  EXPECT_EQ(Entry_Sizes()[38], -7);

  Use_Shape("２又_S-C");
  Entry_Sizes().fill(-7);
  Register_Branch_Figures();
  std::vector<double> v(29);
  for (int n = 0; n < 29; ++n) v[static_cast<std::size_t>(n)] = 101 + n;
  // S1 ... F4 as S-S, then C1-C4, C5(35), C6(36), R1-R4, θR1-θR4.
  const int sc[29] = {28, 29, 0, 1, 2, 3, 4, 5, 12, 13, 14, 8, 9, 10, 11, 31, 32, 33, 34, 35, 36, 16, 17, 18, 19,
                      41, 42, 43, 44};
  Store_Figure_Worked(Byouga_2Mata_SC(Branch_SC_Sizes::From(v)), Entry_Sizes());
  for (int n = 0; n < 29; ++n) {
    SCOPED_TRACE(n + 1);
    EXPECT_EQ(Entry_Sizes()[static_cast<std::size_t>(sc[n])], 101 + n);
  }
  for (int other : {20, 21, 22, 23, 24, 37, 45, 48}) EXPECT_EQ(Entry_Sizes()[static_cast<std::size_t>(other)], -7);
  // Both reach the dispatcher's callers under their names.
  Entry_Sizes().fill(-7);
  Call_Figure("２又_S-C", {400, 400, 800, 300, 400, 300, 400, 300, 700, 700, 0, 0, 0, 0, 0, 200, 200, 200, 200, 300,
                           300, 0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(Entry_Sizes()[35], 300);
}

TEST_F(BranchS, OffsetKindFollowsTheSignsOfTheLegTwoShifts) {
  struct Case {
    double F3, F4;
    const char* before;
    const char* after;
  } cases[] = {
      {0, 0, "外ﾌﾚ", "芯ﾌﾚ"},     {-50, 100, "外ﾌﾚ", "芯ﾌﾚ"}, {-50, -100, "芯ﾌﾚ", "内ﾌﾚ"},
      {50, 100, "芯ﾌﾚ", "外ﾌﾚ"},  {50, -100, "内ﾌﾚ", "内ﾌﾚ"},  {50, 0, "外ﾌﾚ", "外ﾌﾚ"},
      {0, -100, "芯ﾌﾚ", "芯ﾌﾚ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.F3) + " " + std::to_string(c.F4));
    EXPECT_EQ(Branch_Fure_Kind(c.F3, c.F4, c.before), c.after);
    Fure_Kind = c.before;
    Branch_SS_Sizes s = Centre_Kind();
    s.F3 = c.F3, s.F4 = c.F4;
    Run(s);
    EXPECT_EQ(Fure_Kind, c.after);
  }
}

TEST_F(BranchS, CentreKindBendsJoinTheirStraightsOnBothSides) {
  for (const char* side : {"左", "右"}) {
    SCOPED_TRACE(side);
    Muki_LR2 = side;
    Type({Sym::W2, Sym::W3});
    Run(Centre_Kind());
    EXPECT_EQ(Figure_Origin_X, Figure_Base_X + 2000);
    EXPECT_EQ(Figure_Origin_Y, Figure_Base_Y - 100);
    EXPECT_FLOAT_EQ(Scale_BaseSize, 1000);  // W1 + F1 + F4 above L1 and L2
    if (side == std::string("左")) {
      // A 0, B -100, D 400, E 300, G 800, H 900, K 350.
      EXPECT_TRUE(Has_Line(0, 0, 0, 200));
      EXPECT_TRUE(Has_Line(-100, 500, -100, 700));
      EXPECT_TRUE(Has_Line(400, -20, 400, 200));
      EXPECT_TRUE(Has_Line(300, 500, 300, 700));
      EXPECT_TRUE(Has_Line(400, 0, 400, 350));
      EXPECT_TRUE(Has_Line(800, 0, 800, 200));
      EXPECT_TRUE(Has_Line(350, 500, 350, 700));
      EXPECT_TRUE(Has_Line(900, 500, 900, 700));
      EXPECT_TRUE(Has_Line(400, 0, 400, 770));
      EXPECT_TRUE(Has_Line(800, 0, 800, 770));
      Expect_S_Bend({-250, 200}, 250, {0, 200}, {150, 500}, 250, {-100, 500});   // R1, R4
      Expect_S_Bend({200, 200}, 200, {400, 200}, {600, 500}, 300, {300, 500});   // R2, R3
      Expect_S_Bend({275, 350}, 125, {400, 350}, {475, 500}, 125, {350, 500});   // R5, R6
      Expect_S_Bend({1050, 200}, 250, {800, 200}, {650, 500}, 250, {900, 500});  // R7, R8
      // The dimension lines: W1 x H1 650 below end 1, S1 200 below, L1 300 left of B, L2 right of M = 900.
      EXPECT_TRUE(Has_Dim_Line(0, 0, 800, 0, 270, 650));
      EXPECT_TRUE(Has_Dim_Line(0, 0, 400, 0, 270, 200));
      EXPECT_TRUE(Has_Dim_Line(-100, -20, -100, 720, 180, 300));
      EXPECT_TRUE(Has_Dim_Line(900, -20, 900, 720, 0, 300));
      EXPECT_TRUE(Has_Dim_Line(-100, -20, -100, 200, 180, 600));  // C1
      EXPECT_TRUE(Has_Dim_Line(-100, 720, -100, 500, 180, 600));  // C2
      EXPECT_TRUE(Has_Dim_Line(900, 720, 900, 500, 0, 600));      // C4 from Y3o + 20 to C3 + R9
      Expect_Box_At(Sym::R1, 100, 2400);
      Expect_Box_At(Sym::R3, 100, 2000);
      Expect_Box_At(Sym::R7, Input_F->Pic1.Width - 1100, 2400);
      Expect_Box_At(Sym::R8, Input_F->Pic1.Width - 1100, 2000);
    } else {
      // Mirrored from the share S2: A 800, B 900, D 400, E 500, G 0, H -100, K 450.
      Expect_S_Bend({1050, 200}, 250, {800, 200}, {650, 500}, 250, {900, 500});  // R1, R4
      Expect_S_Bend({600, 200}, 200, {400, 200}, {200, 500}, 300, {500, 500});   // R2, R3
      Expect_S_Bend({525, 350}, 125, {400, 350}, {325, 500}, 125, {450, 500});   // R5, R6
      Expect_S_Bend({-250, 200}, 250, {0, 200}, {150, 500}, 250, {-100, 500});   // R7, R8
      EXPECT_TRUE(Has_Dim_Line(900, -20, 900, 720, 0, 300));
      EXPECT_TRUE(Has_Dim_Line(-100, -20, -100, 720, 180, 300));
      Expect_Box_At(Sym::R1, Input_F->Pic1.Width - 1100, 2400);
      Expect_Box_At(Sym::R7, 100, 2400);
    }
    for (const char* t : {"R1", "R3", "R7", "R8", "50"}) EXPECT_TRUE(Has_Text(t)) << t;  // 50: the gap L3
    EXPECT_TRUE(Input_F->L_SetuNum[2].Visible);
    Keep(std::string("branch_ss_centre_entry_") + (side == std::string("左") ? "left" : "right"));
  }
}

TEST_F(BranchS, InnerAndOuterKindsBendBothSidesOfLegTwo) {
  // Inner kind: the outer side of leg 2 steps 100 inwards (F4 = -100, H = 700).
  Branch_SS_Sizes in = Centre_Kind();
  in.F4 = -100, in.W3 = 350;
  Run(in);
  EXPECT_EQ(Fure_Kind, "内ﾌﾚ");
  Expect_S_Bend({275, 350}, 125, {400, 350}, {475, 500}, 125, {350, 500});
  Expect_S_Bend({550, 200}, 250, {800, 200}, {950, 500}, 250, {700, 500});
  // With the inner kind the boxes of R7 and R8 change places.
  const double r7_top = Input_F->Size[Slot(Sym::R7)].Top, r8_top = Input_F->Size[Slot(Sym::R8)].Top;
  EXPECT_GT(r7_top, r8_top);  // R7 at 2000 from the bottom sits lower than R8 at 2400
  Keep("branch_ss_inner_entry_left");
  // Outer kind: the inner side of leg 2 steps 50 towards leg 2 (F3 = 50, K = 450).
  Branch_SS_Sizes out = Centre_Kind();
  out.F3 = 50, out.W3 = 450;
  Run(out);
  EXPECT_EQ(Fure_Kind, "外ﾌﾚ");
  Expect_S_Bend({525, 350}, 125, {400, 350}, {325, 500}, 125, {450, 500});
  Expect_S_Bend({1050, 200}, 250, {800, 200}, {650, 500}, 250, {900, 500});
  const vb::CircleOp* r5 = Arc(525, 350, 125);
  ASSERT_NE(r5, nullptr);
  EXPECT_NEAR(*r5->end, Deg_Rad(180.1), 1e-12);  // the trimmed angle is kept
  Keep("branch_ss_outer_entry_left");
}

TEST_F(BranchS, StraightSidesWithoutAShift) {
  // F3 = 0: the inner side of leg 2 is one straight line from (D, C5) to (K, C5 + C7).
  Branch_SS_Sizes s = Centre_Kind();
  s.F3 = 0;
  Run(s);
  EXPECT_TRUE(Has_Line(400, 350, 400, 500));
  EXPECT_EQ(Arc(275, 350, 125), nullptr);
  EXPECT_NE(Arc(1050, 200, 250), nullptr);
  // F4 = 0: the outer side is the line (G, C3)-(H, C3 + R9), and no R7 or R8 boxes are asked for.
  s = Centre_Kind();
  s.F4 = 0;
  Run(s);
  EXPECT_TRUE(Has_Line(800, 200, 800, 500));
  EXPECT_EQ(Arc(1050, 200, 250), nullptr);
  EXPECT_FALSE(Box_Shown(Sym::R7));
  EXPECT_FALSE(Box_Shown(Sym::R8));
  // A side that is neither 左 nor 右 draws no bends, no lengths and no R boxes.
  Muki_LR2 = "";
  Run(Centre_Kind());
  EXPECT_TRUE(All<vb::CircleOp>().empty());
  EXPECT_FALSE(Box_Shown(Sym::L1));
  EXPECT_FALSE(Box_Shown(Sym::R1));
  EXPECT_TRUE(Box_Shown(Sym::W1));
}

TEST_F(BranchS, LabelsAndFramesFollowTheBands) {
  // End 1 400 wide, split 200 / 200, no shifts: B 0, E 200, K 200, H 400, every end at 700.
  struct Case {
    double s;
    double d1, dist1, d3, dist3;
    double a3, b3;
  } cases[] = {
      {500, 0, 250, 0, 250, 250, 100},      {501, -100, 200, 150, 200, 250, 200},
      {800, -100, 200, 150, 200, 250, 200}, {801, -200, 200, 200, 200, 250, 200},
      {1000, -200, 200, 200, 200, 250, 200}, {1001, 0, 350, 0, 350, 250, 200},
      {1500, 0, 350, 0, 350, 250, 200},     {1501, 0, 450, 0, 450, 350, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.s);
    Branch_SS_Sizes s = Centre_Kind();
    s.S1 = s.S2 = 200, s.W1 = 400, s.W2 = s.W3 = 200, s.F1 = s.F2 = s.F3 = s.F4 = 0, s.L1 = s.L2 = c.s;
    Run(s);
    ASSERT_FLOAT_EQ(Scale_BaseSize, static_cast<float>(c.s));
    const double f1_left = Input_F->F_Tenchi[0].Left, f1_top = Input_F->F_Tenchi[0].Top;
    const double f3_left = Input_F->F_Tenchi[2].Left, f3_top = Input_F->F_Tenchi[2].Top;
    const double l3_left = Input_F->L_SetuNum[2].Left, l3_top = Input_F->L_SetuNum[2].Top;
    Pic_TenchiFrame(1, 0 + c.d1, 700, 200 + c.d1, 700, 90, c.dist1, "左");
    Pic_TenchiFrame(3, 200 + c.d3, 700, 400 + c.d3, 700, 90, c.dist3, "右");
    Pic_SetuNum(3, 400 + c.a3, 700 + c.b3, 90, 0);
    EXPECT_EQ(Input_F->F_Tenchi[0].Left, f1_left);
    EXPECT_EQ(Input_F->F_Tenchi[0].Top, f1_top);
    EXPECT_EQ(Input_F->F_Tenchi[2].Left, f3_left);
    EXPECT_EQ(Input_F->F_Tenchi[2].Top, f3_top);
    EXPECT_EQ(Input_F->L_SetuNum[2].Left, l3_left);
    EXPECT_EQ(Input_F->L_SetuNum[2].Top, l3_top);
  }
}

TEST_F(BranchS, PrintedSheetPrintsCodesAndNoRadiusBoxes) {
  for (const char* side : {"左", "右"}) {
    SCOPED_TRACE(side);
    Muki_LR2 = side;
    Print_Sheet();
    for (int k : {Sym::W1, Sym::H1, Sym::S1, Sym::S2, Sym::W2, Sym::H2, Sym::W3, Sym::H3, Sym::F1, Sym::L1, Sym::C1,
                  Sym::C2, Sym::R1, Sym::R3, Sym::F3, Sym::F4, Sym::L2, Sym::C3, Sym::C4, Sym::R7, Sym::R8})
      Size_Value[static_cast<std::size_t>(Slot(k))] = 100;
    Print_Tenchi_Texts[0] = "地平";
    Print_Tenchi_Texts[2] = "天平";
    Run(Centre_Kind());
    for (const char* t : {"端1", "端2", "端3", "地平", "天平"}) EXPECT_TRUE(Has_Text(t)) << t;
    for (const char* t : {"R1", "R3", "R7", "R8", "50"}) EXPECT_FALSE(Has_Text(t)) << t;
    EXPECT_FALSE(Box_Shown(Sym::R1));
    EXPECT_FALSE(Box_Shown(Sym::R7));
    // Sheet distances: W1 x H1 450 below end 1.
    EXPECT_TRUE(Has_Dim_Line(side == std::string("左") ? 0 : 800, 0, side == std::string("左") ? 800 : 0, 0, 270, 450));
    Keep(std::string("branch_ss_centre_print_") + (side == std::string("左") ? "left" : "right"));
  }
}

TEST_F(BranchS, SheetAreaOfEachOffsetKind) {
  Size_Entered = -1;
  // Leg 1: 1400 x (300 + 100 / 2) + 2 x 700 x 200 + 2 x 700 x 200 = 1,050,000 mm².
  // Leg 2 (S2 + W3 + H1 + H3 = 1550), centre kind, no shift term: 1550 x 300 + 2 x 700 x 200
  // + 2 x 850 x 200 = 1,085,000.
  Run(Centre_Kind());
  EXPECT_FLOAT_EQ(Item_Area, static_cast<float>(1.05 + 1.085));
  // Inner kind (W3 350, 1350): 1350 x (300 + 100 / 2) + 280,000 + 2 x 650 x 200 = 1,012,500.
  Branch_SS_Sizes in = Centre_Kind();
  in.F4 = -100, in.W3 = 350;
  Run(in);
  EXPECT_EQ(std::string(Input_F->LB_Heibei.Caption), "2.06");
  // Outer kind (W3 450, 1450): 1450 x (300 + 100 / 2) + 280,000 + 2 x 750 x 200 = 1,087,500.
  Branch_SS_Sizes out = Centre_Kind();
  out.F3 = 50, out.W3 = 450;
  Run(out);
  EXPECT_FLOAT_EQ(Item_Area, static_cast<float>(1.05 + 1.0875));
  // A sign pair of no kind keeps the kind; a kind the figure does not know gives leg 2 no area.
  Fure_Kind = "?";
  Branch_SS_Sizes odd = Centre_Kind();
  odd.F3 = 50, odd.F4 = -100;
  Run(odd);
  EXPECT_EQ(std::string(Input_F->LB_Heibei.Caption), "1.05");
  // The top/bottom value entered for leg 1 adds half of it to its length: 1400 x 40 / 2 more.
  const Branch_SS_Sizes leg1{.S1 = 400, .H1 = 300, .W2 = 400, .H2 = 300, .F1 = 100, .F2 = 100, .C1 = 200, .C2 = 200,
                             .C6 = 300};
  EXPECT_NEAR(Branch_S_Leg1_Area(leg1, 40) - 1.05, 0.028, 1e-12);
}

// ２又_S-C: leg 1 as S-S, leg 2 straight with a taper of C5 300 from (D, C3) / (G, C3) to K 350 and H 900.
Branch_SC_Sizes Taper() {
  Branch_SC_Sizes s;
  s.S1 = 400, s.S2 = 400, s.W1 = 800, s.H1 = 300, s.W2 = 400, s.H2 = 300, s.W3 = 550, s.H3 = 300;
  s.L1 = 700, s.L2 = 600, s.L3 = 50, s.F1 = 100, s.F2 = 100, s.F3 = -50, s.F4 = 100;
  s.C1 = 200, s.C2 = 200, s.C3 = 200, s.C4 = 100, s.C5 = 300, s.C6 = 300;
  s.R = {0, 250, 200, 300, 250};
  s.Sita = {0, a, a, a, a};
  return s;
}

class BranchSC : public BranchS {
 protected:
  void SetUp() override {
    BranchS::SetUp();
    Use_Shape("２又_S-C");
  }
  static void Run(Branch_SC_Sizes s) { Store_Figure_Worked(Byouga_2Mata_SC(s), Input_F->Sizes()); }
  static int Count_Line(double x1, double y1, double x2, double y2) {
    int n = 0;
    for (const vb::LineOp& l : Lines())
      if (std::fabs(l.x1 - PX(x1)) < 1e-6 && std::fabs(l.y1 - PY(y1)) < 1e-6 && std::fabs(l.x2 - PX(x2)) < 1e-6 &&
          std::fabs(l.y2 - PY(y2)) < 1e-6)
        ++n;
    return n;
  }
};

TEST_F(BranchSC, StraightLegTwoWithItsTaper) {
  for (const char* side : {"左", "右"}) {
    SCOPED_TRACE(side);
    Muki_LR2 = side;
    Fure_Kind = "外ﾌﾚ";
    Run(Taper());
    EXPECT_EQ(Fure_Kind, "外ﾌﾚ");  // neither read nor written
    if (side == std::string("左")) {
      EXPECT_TRUE(Has_Line(400, 0, 400, 200));
      EXPECT_TRUE(Has_Line(800, 0, 800, 200));
      EXPECT_TRUE(Has_Line(350, 500, 350, 600));
      EXPECT_TRUE(Has_Line(900, 500, 900, 600));
      EXPECT_TRUE(Has_Line(400, 0, 400, 770));  // Ytop = max(Y3 600, Y2 700) + 70
      EXPECT_TRUE(Has_Line(400, 200, 350, 500));
      EXPECT_TRUE(Has_Line(800, 200, 900, 500));
      Expect_S_Bend({-250, 200}, 250, {0, 200}, {150, 500}, 250, {-100, 500});
      EXPECT_TRUE(Has_Dim_Line(900, 620, 900, 500, 0, 600));  // C4 from Y3 + 20 to C3 + C5
    } else {
      // Mirrored: D 400, G 0, K 450, H -100.
      EXPECT_TRUE(Has_Line(400, 200, 450, 500));
      EXPECT_TRUE(Has_Line(0, 200, -100, 500));
      Expect_S_Bend({1050, 200}, 250, {800, 200}, {650, 500}, 250, {900, 500});
    }
    EXPECT_TRUE(All<vb::CircleOp>().size() == 4u);  // leg 1 only
    EXPECT_FALSE(Box_Shown(Sym::R7));
    Keep(std::string("branch_sc_entry_") + (side == std::string("左") ? "left" : "right"));
  }
}

TEST_F(BranchSC, FoldLinesFollowTheOffsetsOfLegTwo) {
  struct Case {
    const char* setting;
    double H3, C3, C4;
    int start_lines, end_lines;
  } cases[] = {
      {"なし", 300, 200, 100, 0, 0},   // the heights agree: no default, no offset, no fold
      {"なし", 250, 200, 100, 1, 1},   // H3 250 below H1 300: the default 地平 gives a top offset of -50
      {"地平", 250, 200, 100, 1, 1},
      {"天平", 250, 200, 100, 1, 1},   // tops level: bottom offset 50
      {"上下芯", 250, 200, 100, 2, 2},  // both: each fold drawn twice
      {"地平", 250, 0, 100, 0, 1},     // no straight before the taper: only the fold at its end
      {"地平", 250, 200, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.setting) + " " + std::to_string(c.C3) + " " + std::to_string(c.C4));
    Input_F->CBox_Tenchi[2].Text = c.setting;
    Branch_SC_Sizes s = Taper();
    s.H3 = c.H3, s.C3 = c.C3, s.C4 = c.C4;
    Run(s);
    EXPECT_EQ(Count_Line(400, c.C3, 800, c.C3), c.start_lines);
    EXPECT_EQ(Count_Line(350, c.C3 + 300, 900, c.C3 + 300), c.end_lines);
  }
  Keep("branch_sc_folds_entry_left");
}

TEST_F(BranchSC, PrintedSheetPrintsCodesBesideTheEnds) {
  for (const char* side : {"左", "右"}) {
    SCOPED_TRACE(side);
    Muki_LR2 = side;
    Print_Sheet();
    for (int k : {Sym::W1, Sym::H1, Sym::S1, Sym::S2, Sym::W2, Sym::H2, Sym::W3, Sym::H3, Sym::F1, Sym::L1, Sym::C1,
                  Sym::C2, Sym::F3, Sym::F4, Sym::L2, Sym::C3, Sym::C4})
      Size_Value[static_cast<std::size_t>(Slot(k))] = 100;
    Print_Tenchi_Texts[2] = "天平";
    Run(Taper());
    for (const char* t : {"端1", "端2", "端3", "天平"}) EXPECT_TRUE(Has_Text(t)) << t;
    for (const char* t : {"R1", "R3", "50"}) EXPECT_FALSE(Has_Text(t)) << t;
    // The taper and the sheet's distances: C4 350 beside M from Y3 + 20 to C3 + C5.
    const bool left = side == std::string("左");
    EXPECT_TRUE(Has_Line(400, 200, left ? 350 : 450, 500));
    EXPECT_TRUE(Has_Dim_Line(left ? 900 : -100, 620, left ? 900 : -100, 500, left ? 0 : 180, 250));
    Keep(std::string("branch_sc_print_") + (left ? "left" : "right"));
  }
}

TEST_F(BranchSC, SheetAreaTakesTheWholeLengthOfLegTwo) {
  Size_Entered = -1;
  // Leg 1 1,050,000 as S-S; leg 2 (400 + 550 + 300 + 300) x 600 + 2 x 700 x 200 + 2 x 850 x 100 = 1,380,000.
  Run(Taper());
  EXPECT_EQ(std::string(Input_F->LB_Heibei.Caption), "2.43");
  EXPECT_EQ(MaxSize_List[1], 550);  // S2, H1, W3, H3
  EXPECT_EQ(MaxSize_List[2], 0);
  EXPECT_EQ(Accessory_Last, 0);  // end 1 only is FG
}

}  // namespace
}  // namespace branch_s_figure_test
}  // namespace mrx6
