// The ２又_KR-KR sketch: its slots, the tangents and points of each leg for every inner-radius code at
// θ 45 and 90, the end lines square to their legs, the arcs meeting their straights, the boxes on the
// entry form and the values of the printed sheet, the hidden frames and the sheet area.
#include <cmath>
#include <string>
#include <vector>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/figures/branch/figure_registry.h"
#include "mrx6/figures/branch/krkr_figure.h"
#include "mrx6/figures/branch/test_fixture.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/branch/rows.h"

namespace mrx6 {
namespace branch_krkr_figure_test {
namespace {

const double KRKR_R2H = std::sqrt(0.5);  // sin 45 = cos 45

// W1 600 split 300 / 300, every end 300 x 300, both legs at 45 on inner arcs of 150 and heels of 450
// about the same centres. tan 22.5 = 0.41421356: ti = cut(150 t) = 62.132, to = cut(450 t) = 186.396;
// with C1 = C2 = 100 the straights e = f = 37.868, and the heel straights C5 = C6 = 37.868 + 186.396.
Branch_KRKR_Sizes KRKR_Angled(double R1) {
  Branch_KRKR_Sizes s;
  s.S1 = 300, s.S2 = 300, s.W1 = 600, s.H1 = 300, s.W2 = 300, s.H2 = 300, s.W3 = 300, s.H3 = 300;
  s.Sita1 = s.Sita2 = 45;
  s.R1 = R1, s.R2 = 450, s.R3 = R1, s.R4 = 450;
  s.C1 = s.C2 = s.C3 = s.C4 = 100;
  s.C5 = s.C6 = s.C7 = s.S3 = 224.264;
  s.R1_Max = s.R3_Max = 150, s.R2_Max = s.R4_Max = 450;
  return s;
}
// Both legs square: C1 = C2 = 200, R2 450 with heel straights 500, so every straight is 50 for R1 150.
Branch_KRKR_Sizes KRKR_Square(double R1) {
  Branch_KRKR_Sizes s = KRKR_Angled(R1);
  s.Sita1 = s.Sita2 = 90;
  s.C1 = s.C2 = s.C3 = s.C4 = 200;
  s.C5 = s.C6 = s.C7 = s.S3 = 500;
  return s;
}

class BranchKRKR : public testing::BranchFigureTest {
 protected:
  void SetUp() override {
    testing::Plain_Entry_Forms();
    BranchFigureTest::SetUp();
    testing::Family_Shape_Rows(branch_rows::Family);
    Use_Shape("２又_KR-KR");
    Muki_LR = Muki_LR2 = "左";
  }
  static void Run(Branch_KRKR_Sizes& s) {
    int16_t err = 0;
    Store_Figure_Worked(Byouga_2Mata_KRKR(s, err), Input_F->Sizes());
  }
  static void Expect_Point(Figure_Point p, double x, double y, double tol = 1e-9) {
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
  }
};

TEST_F(BranchKRKR, CopiesTheParametersIntoTheirSlots) {
  Register_Branch_Figures();
  Entry_Sizes().fill(-7);
  Call_Figure("２又_KR-KR", {101, 102, 103, 104, 105, 106, 107, 108, 45, 45, 111, 112, 113, 114, 115, 116, 117,
                             118, 119, 120, 121, 122, 123, 124, 125, 126, 0});
  const int slots[24] = {28, 29, 0, 1, 2, 3, 4, 5, 38, 39, 16, 17, 18, 19, 31, 32, 33, 34, 35, 36, 37, 30, 49, 50};
  for (int n = 0; n < 24; ++n) {
    SCOPED_TRACE(n + 1);
    EXPECT_EQ(Entry_Sizes()[static_cast<std::size_t>(slots[n])], n == 8 || n == 9 ? 45 : 101 + n);
  }
  for (int other : {6, 7, 8, 9, 10, 11, 12, 20, 41}) EXPECT_EQ(Entry_Sizes()[static_cast<std::size_t>(other)], -7);
}

TEST_F(BranchKRKR, PointsOfEachInnerCornerAtFortyFiveAndNinety) {
  const double t = 62.132, sx = 37.868;  // inner tangent and straights at 45
  struct Case {
    double sita, R1;
    Figure_Point P1, P2, P3, P4, Q3, Q4;
  } cases[] = {
      // θ 45: the tangent comes from R1_Max 150 whatever the code, so all three share the points.
      {45, 0, {0, sx}, {0, 100}, {-t * KRKR_R2H, 100 + t * KRKR_R2H}, {-100 * KRKR_R2H, 100 + 100 * KRKR_R2H},
       {300 - 186.396 * KRKR_R2H, sx + 186.396 + 186.396 * KRKR_R2H}, {300 - 224.264 * KRKR_R2H, 224.264 + 224.264 * KRKR_R2H}},
      {45, 1, {0, sx}, {0, 100}, {-t * KRKR_R2H, 100 + t * KRKR_R2H}, {-100 * KRKR_R2H, 100 + 100 * KRKR_R2H},
       {300 - 186.396 * KRKR_R2H, sx + 186.396 + 186.396 * KRKR_R2H}, {300 - 224.264 * KRKR_R2H, 224.264 + 224.264 * KRKR_R2H}},
      {45, 150, {0, sx}, {0, 100}, {-t * KRKR_R2H, 100 + t * KRKR_R2H}, {-100 * KRKR_R2H, 100 + 100 * KRKR_R2H},
       {300 - 186.396 * KRKR_R2H, sx + 186.396 + 186.396 * KRKR_R2H}, {300 - 224.264 * KRKR_R2H, 224.264 + 224.264 * KRKR_R2H}},
      // θ 90, R1 0 or 1: no straights, the square corner (0, C1) and across by C2.
      {90, 0, {0, 0}, {0, 200}, {-200, 200}, {-200, 200}, {-150, 500}, {-200, 500}},
      {90, 1, {0, 0}, {0, 200}, {-200, 200}, {-200, 200}, {-150, 500}, {-200, 500}},
      // θ 90, R1 150: straights of 50 before and after the arc.
      {90, 150, {0, 50}, {0, 200}, {-150, 200}, {-200, 200}, {-150, 500}, {-200, 500}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.sita) + " R1 " + std::to_string(c.R1));
    const Branch_KRKR_Sizes s = c.sita == 90 ? KRKR_Square(c.R1) : KRKR_Angled(c.R1);
    const Branch_KRKR_Geometry g = Branch_KRKR_Compute(s);
    const Branch_KRKR_Leg& L = g.leg1;
    Expect_Point(L.P[0], 0, 0);
    Expect_Point(L.P[1], c.P1.x, c.P1.y);
    Expect_Point(L.P[2], c.P2.x, c.P2.y);
    Expect_Point(L.P[3], c.P3.x, c.P3.y);
    Expect_Point(L.P[4], c.P4.x, c.P4.y, 1e-6);
    Expect_Point(L.Q[3], c.Q3.x, c.Q3.y, 1e-6);
    Expect_Point(L.Q[4], c.Q4.x, c.Q4.y, 1e-6);
    Expect_Point(L.Q[2], 0, 0);  // Q2 is no point of the heel
    // Leg 2 is leg 1 mirrored about the split line x = 300.
    for (int k = 0; k < 5; ++k) {
      SCOPED_TRACE(k);
      Expect_Point(g.leg2.P[static_cast<std::size_t>(k)], 600 - L.P[static_cast<std::size_t>(k)].x,
                   L.P[static_cast<std::size_t>(k)].y, 1e-6);
      if (k != 2)
        Expect_Point(g.leg2.Q[static_cast<std::size_t>(k)], 600 - L.Q[static_cast<std::size_t>(k)].x,
                     L.Q[static_cast<std::size_t>(k)].y, 1e-6);
    }
    // End 2 is W2 long and square to the leg, whose direction after the bend is (-sin θ, cos θ).
    const double dx = L.Q[4].x - L.P[4].x, dy = L.Q[4].y - L.P[4].y;
    EXPECT_NEAR(std::hypot(dx, dy), 300, 0.002);
    EXPECT_NEAR(-dx * Sin_Deg(c.sita) + dy * Cos_Deg(c.sita), 0, 0.002);
  }
  // Above 90 (refused by the check) only the first straights stand, C1 and C5 above the main end.
  Branch_KRKR_Sizes s = KRKR_Angled(150);
  s.Sita1 = 100;
  const Branch_KRKR_Geometry g = Branch_KRKR_Compute(s);
  Expect_Point(g.leg1.P[1], 0, 100);
  Expect_Point(g.leg1.Q[1], 300, 224.264);
  Expect_Point(g.leg1.P[4], 0, 0);
}

TEST_F(BranchKRKR, OutlineOfEachCodeOnTheEntryForm) {
  for (double sita : {45.0, 90.0}) {
    for (double R1 : {0.0, 1.0, 150.0}) {
      SCOPED_TRACE(std::to_string(sita) + " R1 " + std::to_string(R1));
      Branch_KRKR_Sizes s = sita == 90 ? KRKR_Square(R1) : KRKR_Angled(R1);
      Run(s);
      const Branch_KRKR_Geometry g = Branch_KRKR_Compute(s);
      const auto& P = g.leg1.P;
      const auto& Q = g.leg1.Q;
      EXPECT_EQ(Figure_Origin_X, Figure_Base_X + 1700);
      EXPECT_EQ(Figure_Origin_Y, Figure_Base_Y - 200);
      // Governing size: W1 600 above leg 1's reach (382.8 / 141.4 at 45, 500 / 200 at 90).
      EXPECT_FLOAT_EQ(Scale_BaseSize, 600);
      const bool arc = Arc(-R1, g.leg1.e, R1) != nullptr;
      EXPECT_EQ(arc, R1 > 1);
      EXPECT_EQ(Has_Line(P[0].x, P[0].y, P[4].x, P[4].y), R1 == 1);  // the diagonal
      EXPECT_EQ(Has_Line(P[1].x, P[1].y, P[2].x, P[2].y), R1 == 0);  // the square corner
      EXPECT_EQ(Has_Line(P[2].x, P[2].y, P[3].x, P[3].y), R1 == 0);
      if (R1 > 1) {
        // Each arc leaves its first straight and reaches the straight after it.
        const auto inner = Arc_Ends({-R1, g.leg1.e}, R1);
        ASSERT_TRUE(inner);
        EXPECT_TRUE(Near(inner->first, P[1], 0.002));
        EXPECT_TRUE(Near(inner->second, P[3], 0.002));
        const auto heel = Arc_Ends({300 - 450, g.leg1.g}, 450);
        ASSERT_TRUE(heel);
        EXPECT_TRUE(Near(heel->first, Q[1], 0.002));
        EXPECT_TRUE(Near(heel->second, Q[3], 0.002));
      }
      EXPECT_TRUE(Has_Line(300, 0, 300, -20));  // the split line through the main end
      // The C lines: bare with their names at 45, boxes on the sketch at 90.
      EXPECT_EQ(Has_Text("C1"), sita < 90);
      EXPECT_EQ(Has_Text("C4"), sita < 90);
      if (sita < 90) {
        Expect_Box_At(Sym::C1, 100, 3200);
        Expect_Box_At(Sym::R2, 100, 2000);
        Expect_Box_At(Sym::C3, Input_F->Pic1.Width - 1100, 3200);
      }
      Expect_Box_At(Sym::Sita1, 100, 3600);
      Expect_Box_At(Sym::Sita2, Input_F->Pic1.Width - 1250, 3600);
      EXPECT_TRUE(Has_Text("左側角度"));
      EXPECT_TRUE(Has_Text("右側角度"));
      // Frame 1 is hidden for a square inner corner of an angled leg; frame 3 likewise.
      EXPECT_EQ(Input_F->F_Tenchi[0].Visible, !(R1 == 0 && sita != 90));
      EXPECT_EQ(Input_F->F_Tenchi[2].Visible, !(R1 == 0 && sita < 90));
      Keep("branch_krkr_" + std::to_string(static_cast<int>(sita)) + "_r1_" + std::to_string(static_cast<int>(R1)) +
           "_entry");
    }
  }
}

TEST_F(BranchKRKR, DimensionLinesAtTheirBandDistances) {
  // Governing size 600: D 80, T 30. W1 x H1 two D below the main end, S1 and S2 one D below.
  Branch_KRKR_Sizes s = KRKR_Square(150);
  Run(s);
  EXPECT_TRUE(Has_Line(0, -160, 600, -160));
  EXPECT_TRUE(Has_Line(0, -80, 300, -80));
  EXPECT_TRUE(Has_Line(300, -80, 600, -80));
  // At 90 the W2 pair stands D left of end 2 (angle 180), C2 along the bottom to P4x - 20, C1 up the side.
  EXPECT_TRUE(Has_Line(-280, 200, -280, 500));
  EXPECT_TRUE(Has_Line(0, -80, -220, -80));
  EXPECT_TRUE(Has_Line(-280, 200, -280, -20));
  // Leg 2 mirrored: W3 pair D right of end 3, C4 to U4x + 20, C3 up its side.
  EXPECT_TRUE(Has_Line(880, 200, 880, 500));
  EXPECT_TRUE(Has_Line(600, -80, 820, -80));
  // Band edges: a wider main end moves the lines out.
  struct Case {
    double W1, D;
  } cases[] = {{550, 60}, {551, 80}, {650, 80}, {651, 100}, {1200, 100}, {1201, 150}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.W1);
    s = KRKR_Square(150);
    s.W1 = c.W1, s.S2 = c.W1 - 300;
    Run(s);
    ASSERT_FLOAT_EQ(Scale_BaseSize, static_cast<float>(c.W1));
    EXPECT_TRUE(Has_Line(0, -2 * c.D, c.W1, -2 * c.D));
  }
}

TEST_F(BranchKRKR, PrintedSheetWorksOutLegTwo) {
  Print_Sheet();
  for (int k : {Sym::W1, Sym::H1, Sym::S1, Sym::S2, Sym::W2, Sym::H2, Sym::Sita1, Sym::C1, Sym::C2, Sym::R1, Sym::R2,
                Sym::W3, Sym::H3, Sym::Sita2, Sym::C3, Sym::C4, Sym::R3, Sym::R4})
    Size_Value[static_cast<std::size_t>(Slot(k))] = 100;
  // θ2 45, C3 = C4 = 100: R3_Max = cut(100 / tan 22.5) = 241.421;
  // S3 = 0 + cut((241.421 + 300) / cos 45 - (300 + 241.421)) = cut(224.2638) = 224.263;
  // R4_Max = cut(min(C7 224.264, S3) / tan 22.5) = cut(224.263 x 2.41421356) = 541.418.
  Branch_KRKR_Sizes s = KRKR_Angled(150);
  s.S3 = 77, s.R3_Max = s.R4_Max = 0;
  Run(s);
  EXPECT_NEAR(s.R3_Max, 241.421, 1e-9);
  EXPECT_NEAR(s.S3, 224.263, 1e-9);
  EXPECT_NEAR(s.R4_Max, 541.418, 1e-9);
  EXPECT_EQ(Entry_Sizes()[30], 77);  // S3 stored as it came
  EXPECT_TRUE(Has_Text("端1"));
  EXPECT_TRUE(Has_Text("端2"));
  EXPECT_TRUE(Has_Text("端3"));
  for (const char* t : {"R1", "R2", "C1", "左側角度"}) EXPECT_FALSE(Has_Text(t)) << t;
  Keep("branch_krkr_45_print");
  // θ2 90: R3_Max = min(C3, C4), S3 = C4 + S2, R4_Max = min(S2, W3) + min(C3, C4).
  Print_F->Pic1.Cls();
  s = KRKR_Square(150);
  s.C3 = 180;
  Run(s);
  EXPECT_EQ(s.R3_Max, 180);
  EXPECT_EQ(s.S3, 500);
  EXPECT_EQ(s.R4_Max, 480);
  Keep("branch_krkr_90_print");
  // On the entry form nothing is assigned.
  Print_Mode = "False";
  Target_Form = &Input_F.Instance();
  s = KRKR_Angled(150);
  s.S3 = 77;
  Run(s);
  EXPECT_EQ(s.S3, 77);
  EXPECT_EQ(s.R3_Max, 150);
}

TEST_F(BranchKRKR, SheetArea) {
  Size_Entered = -1;
  // Leg 1 square: (S1/2 + C2 + W2/2 + C1) x (W2 + S1 + H1 + H2) = (150 + 200 + 150 + 200) x 1200 = 840,000.
  // Leg 2 at 45 with R3_Max 150: x = y = (300 / cos 45 - 300) x tan 45 = 124.264;
  // 37.868 x 2 x 600 + 248.528 x 1200 + 37.868 x 2 x 600 = 389,117 mm².
  Branch_KRKR_Sizes s = KRKR_Square(150);
  s.Sita2 = 45, s.C3 = s.C4 = 100, s.C7 = s.S3 = 224.264;
  Input_F->CK_Mekura[1].Visible = true;
  Input_F->CK_Mekura[1].Value = vb::vbChecked;  // no blanking plates on this shape
  Run(s);
  const Branch_KRKR_Geometry g = Branch_KRKR_Compute(s);
  EXPECT_NEAR(Branch_KRKR_Leg1_Area(s, g, 0), 0.84, 1e-12);
  EXPECT_NEAR(Branch_KRKR_Leg2_Area(s, g, 0), 0.389117, 1e-6);
  EXPECT_EQ(std::string(Input_F->LB_Heibei.Caption), "1.23");
  // A side angle between 89 and 90 takes the angled rule (it used to get no area).
  s = KRKR_Angled(150);
  s.Sita1 = 89.5;
  EXPECT_GT(Branch_KRKR_Leg1_Area(s, Branch_KRKR_Compute(s), 0), 0.3);
  s.Sita1 = 95;
  EXPECT_EQ(Branch_KRKR_Leg1_Area(s, Branch_KRKR_Compute(s), 0), 0);
}

}  // namespace
}  // namespace branch_krkr_figure_test
}  // namespace mrx6
