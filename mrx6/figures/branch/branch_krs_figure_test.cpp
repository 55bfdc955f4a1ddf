// The ２又_KR-S sketch: its slots, tangents and points for each inner-radius code at θ 45 and 90, the
// end line of the angled leg, the S bends of the offset leg, the annotation on the entry form and the
// printed sheet, the common run worked out anew, the size bands and the sheet area.
#include <cmath>
#include <vector>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/figures/branch/figure_registry.h"
#include "mrx6/figures/branch/krs_figure.h"
#include "mrx6/figures/branch/test_fixture.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/branch/rows.h"

namespace mrx6 {
namespace branch_krs_figure_test {
namespace {

// An item as the check leaves it on its first pass: W1 600 split 300 / 300, leg 1 to W2 350 at θ 45 on
// R1 301 and R2 481.063, C1 = C2 = 125, the outer straights 319.975 and 199.264 (they put the end of
// leg 1 square across it); leg 2 of the centre kind to W3 400, F1 -50 and F2 50, no end straights,
// side B bending over its whole length 600.
//   tan 22.5° = 0.41421356: ti = cut(301 · t) = 124.678, to = cut(481.063 · t) = 199.262,
//   ai = bi = 0.322, ao = 120.713, bo = 0.002, common run = 120.713.
Branch_KRS_Sizes First_Pass() {
  Branch_KRS_Sizes s;
  s.S1 = 300, s.S2 = 300, s.W1 = 600, s.H1 = 300, s.W2 = 350, s.H2 = 300, s.W3 = 400, s.H3 = 300, s.L1 = 600;
  s.F1 = -50, s.F2 = 50, s.R1 = 301, s.R2 = 481.063, s.R1_Max = 301, s.R2_Max = 481.063;
  s.Common_Run = 120.713, s.C1 = 125, s.C2 = 125, s.C3 = 0, s.C4 = 0;
  s.Leg1_Straight = 319.975, s.Leg2_Straight = 199.264;
  s.Sita = 45;
  // Each S bend: two equal arcs with (Ra + Rb) = (run² + F²) / (2F) and sin a = run / (Ra + Rb).
  s.Run_A = 600 - 120.713, s.Run_B = 600;
  const double RA = (s.Run_A * s.Run_A + 2500) / 100, RB = (600.0 * 600 + 2500) / 100;  // RB = 3625
  s.R3 = s.R4 = RA / 2, s.R5 = s.R6 = RB / 2;
  s.Sita_A1 = s.Sita_A2 = std::asin(s.Run_A / RA) * 180 / PI;
  s.Sita_B1 = s.Sita_B2 = std::asin(600 / RB) * 180 / PI;
  return s;
}

// A right-angled leg 1: W2 300 with C1 = C2 = 200 and R2 400, so the outer straights are
// 200 + 300 = 500 and 300 + 200 = 500; end 2 is the line from (-200, 200) to (-200, 500) for 左.
Branch_KRS_Sizes Right_Angle(double R1) {
  Branch_KRS_Sizes s = First_Pass();
  s.W2 = 300, s.Sita = 90, s.R1 = R1, s.R2 = 400, s.C1 = s.C2 = 200;
  s.Leg1_Straight = 500, s.Leg2_Straight = 500, s.Common_Run = 100;  // 500 - to 400
  s.Run_A = 500;
  const double RA = (500.0 * 500 + 2500) / 100;
  s.R3 = s.R4 = RA / 2;
  s.Sita_A1 = s.Sita_A2 = std::asin(500 / RA) * 180 / PI;
  return s;
}

class BranchKRS : public testing::BranchFigureTest {
 protected:
  void SetUp() override {
    testing::Plain_Entry_Forms();
    BranchFigureTest::SetUp();
    testing::Family_Shape_Rows(branch_rows::Family);
    Use_Shape("２又_KR-S");
    Muki_LR = Muki_LR2 = "左";
  }
  static void Run(Branch_KRS_Sizes& s) {
    int16_t err = 0;
    Store_Figure_Worked(Byouga_2Mata_KRS(s, err), Input_F->Sizes());
  }
  static void Run_Copy(Branch_KRS_Sizes s) { Run(s); }
  static std::string Side_Name() { return Muki_LR2 == "左" ? "left" : "right"; }
};

TEST_F(BranchKRS, CopiesTheParametersIntoTheirSlots) {
  Entry_Sizes().fill(-7);
  std::vector<double> v(34);
  for (int n = 0; n < 33; ++n) v[static_cast<std::size_t>(n)] = 101 + n;
  v[33] = 0;
  Register_Branch_Figures();
  Entry_Sizes().fill(-7);
  // Through the dispatcher's table, as the check calls it.
  Call_Figure("２又_KR-S", {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117,
                            118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 0});
  // Parameters 1-19 and 21-33; 20 (the common run) has no slot. 23-28 go to 33, 34, 35, 36, 37, 23.
  const int slots[33] = {28, 29, 0,  1,  2,  3,  4,  5,  12, 8,  9,  16, 17, 18, 19, 20, 21,
                         49, 50, -1, 31, 32, 33, 34, 35, 36, 37, 23, 38, 43, 44, 45, 46};
  for (int n = 0; n < 33; ++n) {
    if (slots[n] < 0) continue;
    SCOPED_TRACE(n + 1);
    EXPECT_EQ(Entry_Sizes()[static_cast<std::size_t>(slots[n])], 101 + n);
  }
  for (int other : {6, 7, 10, 11, 13, 22, 24, 30, 39, 41, 42, 47, 48}) EXPECT_EQ(Entry_Sizes()[static_cast<std::size_t>(other)], -7);
}

TEST_F(BranchKRS, EndOfTheAngledLegIsItsWidthAndSquareToIt) {
  for (const char* side : {"左", "右"}) {
    SCOPED_TRACE(side);
    const Branch_KRS_Sizes s = First_Pass();
    const Branch_KRS_Geometry g = Branch_KRS_Compute(s, side, "芯ﾌﾚ", s.Common_Run);
    EXPECT_NEAR(g.ti, 124.678, 1e-9);
    EXPECT_NEAR(g.to, 199.262, 1e-9);
    EXPECT_NEAR(g.ai, 0.322, 1e-9);
    EXPECT_NEAR(g.ao, 120.713, 1e-9);
    EXPECT_NEAR(Branch_KRS_Common_Run(s, g), 120.713, 1e-9);
    const double dx = g.Ko3.x - g.Ki3.x, dy = g.Ko3.y - g.Ki3.y;
    EXPECT_NEAR(std::hypot(dx, dy), 350.00, 0.01);
    // Square to the leg, whose direction after the bend is (d·sin 45, cos 45).
    EXPECT_NEAR(dx * g.d * std::sin(PI / 4) + dy * std::cos(PI / 4), 0, 0.01);
    // Side A leaves the split at the common run and ends 50 towards leg 1; side B ends 50 outwards.
    EXPECT_NEAR(g.Si1.y, 120.713, 1e-9);
    EXPECT_NEAR(g.Si3.x, g.xs + g.d * 50, 1e-9);
    EXPECT_NEAR(g.So3.x, g.xb - g.d * 50, 1e-9);
    EXPECT_NEAR(g.So3.y, 600, 1e-9);
  }
  // θ 90: the end of leg 2 is the line (-200, 200)-(-200, 500) for each inner-radius code.
  for (double R1 : {0.0, 1.0, 150.0}) {
    SCOPED_TRACE(R1);
    const Branch_KRS_Sizes s = Right_Angle(R1);
    const Branch_KRS_Geometry g = Branch_KRS_Compute(s, "左", "芯ﾌﾚ", s.Common_Run);
    EXPECT_NEAR(g.Ki3.x, -200, 1e-9);
    EXPECT_NEAR(g.Ki3.y, 200, 1e-9);
    EXPECT_NEAR(g.Ko3.x, -200, 1e-9);
    EXPECT_NEAR(g.Ko3.y, 500, 1e-9);
  }
}

TEST_F(BranchKRS, AngledLegOnTheEntryForm) {
  for (const char* side : {"左", "右"}) {
    SCOPED_TRACE(side);
    Muki_LR2 = side;
    Branch_KRS_Sizes s = First_Pass();
    Run(s);
    EXPECT_EQ(s.Common_Run, 120.713);  // the check's value stands on the entry form
    EXPECT_EQ(Figure_Origin_X, Figure_Base_X + 1700);
    EXPECT_EQ(Figure_Origin_Y, Figure_Base_Y - 200);
    EXPECT_FLOAT_EQ(Scale_BaseSize, 600);  // So3y and W1 above Ko3y 460.9 and the reach
    const bool left = side == std::string("左");
    const double d = left ? -1 : 1, x0 = left ? 0 : 600;
    // The inner arc about (x0 + d·301, ai) and the outer about (300 + d·481.063, ao), 0..45 or 135..180.
    const vb::CircleOp* inner = Arc(x0 + d * 301, 0.322, 301);
    const vb::CircleOp* outer = Arc(300 + d * 481.063, 120.713, 481.063);
    ASSERT_NE(inner, nullptr);
    ASSERT_NE(outer, nullptr);
    EXPECT_NEAR(*inner->start, Deg_Rad(left ? 0 : 135), 1e-12);
    EXPECT_NEAR(*inner->end, Deg_Rad(left ? 45 : 180), 1e-12);
    EXPECT_TRUE(Has_Line(x0, 0, x0, 0.322));
    EXPECT_TRUE(Has_Line(300, 0, 300, 120.713));
    EXPECT_TRUE(Has_Line(300, 0, 300, -20));
    // Both S bends of leg 2 leave their straights and join (side A at the common run, side B at end 1).
    const double RA = s.R3, RB = s.R5, xb = left ? 600 : 0;
    if (left) {
      Expect_S_Bend({300 - RA, 120.713}, RA, {300, 120.713}, {250 + RA, 600}, RA, {250, 600});
      Expect_S_Bend({600 + RB, 0}, RB, {600, 0}, {650 - RB, 600}, RB, {650, 600});
    } else {
      Expect_S_Bend({300 + RA, 120.713}, RA, {300, 120.713}, {350 - RA, 600}, RA, {350, 600});
      Expect_S_Bend({0 - RB, 0}, RB, {0, 0}, {-50 + RB, 600}, RB, {-50, 600});
    }
    EXPECT_TRUE(Has_Line(300, 0, 300, 670));  // reference line of side A to Si3y + 70
    EXPECT_TRUE(Has_Line(xb, 0, xb, 670));
    // Boxes of the angle block, texts on the sketch, the W2 pair only for 右 below 90 on the sketch.
    const double w = Input_F->Pic1.Width;
    Expect_Box_At(Sym::Sita1, left ? 100 : w - 1250, 3600);
    Expect_Box_At(Sym::C1, left ? 100 : w - 1100, 3200);
    Expect_Box_At(Sym::R2, left ? 100 : w - 1100, 2000);
    Expect_Box_At(Sym::R5, left ? w - 1100 : 100, left ? 3200 : 2400);
    for (const char* t : {"C1", "C2", "R1", "R2", "R5", "R6"}) EXPECT_TRUE(Has_Text(t)) << t;
    EXPECT_TRUE(Has_Text(left ? "左側角度" : "右側角度"));
    EXPECT_TRUE(Box_Shown(Sym::C3));  // F2 is not 0
    EXPECT_TRUE(Input_F->F_Tenchi[0].Visible);
    Keep("branch_krs_45_entry_" + Side_Name());
  }
}

TEST_F(BranchKRS, InnerRadiusCodesAtFortyFiveAndNinety) {
  struct Case {
    double sita, R1;
  } cases[] = {{45, 0}, {45, 1}, {45, 301}, {90, 0}, {90, 1}, {90, 150}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.sita) + " R1 " + std::to_string(c.R1));
    Branch_KRS_Sizes s = c.sita == 90 ? Right_Angle(c.R1) : First_Pass();
    s.R1 = c.R1;
    Run(s);
    const Branch_KRS_Geometry g = Branch_KRS_Compute(s, "左", "芯ﾌﾚ", s.Common_Run);
    const bool arc = Arc(-c.R1, g.ai, c.R1) != nullptr;
    EXPECT_EQ(arc, c.R1 > 1);
    if (c.R1 == 1) {
      // A straight diagonal inner side: one line from end 1 to end 2.
      EXPECT_TRUE(Has_Line(0, 0, g.Ki3.x, g.Ki3.y));
      EXPECT_FALSE(Has_Line(0, 0, 0, g.ai));
    }
    if (c.R1 == 0) {
      // A square corner: up to KiC and across to Ki2.
      EXPECT_TRUE(Has_Line(g.Ki1.x, g.Ki1.y, g.KiC.x, g.KiC.y));
      EXPECT_TRUE(Has_Line(g.KiC.x, g.KiC.y, g.Ki2.x, g.Ki2.y));
    }
    if (c.sita == 90) {
      if (c.R1 <= 1) {
        EXPECT_EQ(g.ai, 0);
        EXPECT_EQ(g.KiC.y, 200);
      }
      // The straights stand on dimension lines, not in the block.
      EXPECT_TRUE(Box_Shown(Sym::C1));
      EXPECT_TRUE(Input_F->F_Tenchi[0].Visible);
    } else {
      // At 45 the tangents of a radius code 0 or 1 come from R1_Max: Ki3 as for R1 301.
      EXPECT_NEAR(g.Ki3.x, -88.388, 1e-3);
      EXPECT_EQ(Input_F->F_Tenchi[0].Visible, c.R1 != 0);  // a sharp corner below 90 has no frame 1
    }
    Keep("branch_krs_" + std::to_string(static_cast<int>(c.sita)) + "_r1_" + std::to_string(static_cast<int>(c.R1)) +
         "_entry_left");
  }
}

TEST_F(BranchKRS, RightAngleStraightsStandOnTheSketch) {
  Branch_KRS_Sizes s = Right_Angle(150);
  Run(s);
  // Scale: Ko3y 500, So3y 600, W1 600, reach 200: 600, band D 80, T 30.
  // C2 from Ki0 to (Ki3x - 20, 0) 80 below, C1 from Ki3 to (Ki3x, -20) 80 to the left.
  EXPECT_TRUE(Has_Line(0, -80, -220, -80));
  EXPECT_TRUE(Has_Line(-280, 200, -280, -20));
  // The W2 pair at θ + 90 = 180 for 左: 80 left of the end line.
  EXPECT_TRUE(Has_Line(-280, 200, -280, 500));
  Expect_Box_At(Sym::Sita1, 100, 3600);
  EXPECT_FALSE(Has_Text("C1"));
  // R2 = 0: the outer side turns at a square corner (Ko1 = KoC = Ko2 at 90).
  s = Right_Angle(150);
  s.R2 = 0;
  Run(s);
  EXPECT_TRUE(Has_Line(300, 500, -200, 500));  // Ko2-Ko3 along the leg from the corner
  EXPECT_TRUE(Has_Line(300, 0, 300, 500));
  // And at 45: to is the whole outer straight, the corner at (300, 319.975).
  s = First_Pass();
  s.R2 = 0;
  Run(s);
  const Branch_KRS_Geometry g = Branch_KRS_Compute(s, "左", "芯ﾌﾚ", s.Common_Run);
  EXPECT_TRUE(Has_Line(300, 0, 300, 319.975));
  EXPECT_TRUE(Has_Line(g.KoC.x, g.KoC.y, g.Ko2.x, g.Ko2.y));
  Keep("branch_krs_square_outer_entry_left");
}

TEST_F(BranchKRS, BandEdgesSetTheDimensionDistances) {
  // W1 500 split 250 / 250, W2 250 at 90 with C1 = C2 = 100, R2 200: Ko3 (-100, 350), so side B's run
  // (end 3 at its height) governs the scale.
  struct Case {
    double s, D;
  } cases[] = {{550, 60}, {551, 80}, {650, 80}, {651, 100}, {1200, 100}, {1201, 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.s);
    Branch_KRS_Sizes s = Right_Angle(0);
    s.W1 = 500, s.S1 = s.S2 = 250, s.W2 = 250, s.C1 = s.C2 = 100, s.R2 = 200;
    s.Leg1_Straight = 350, s.Leg2_Straight = 350, s.Common_Run = 150;
    s.Run_A = c.s - 150, s.Run_B = c.s;
    Run(s);
    ASSERT_FLOAT_EQ(Scale_BaseSize, static_cast<float>(c.s));
    EXPECT_TRUE(Has_Line(0, -c.D, -120, -c.D));  // C2 to (Ki3x - 20, 0)
  }
}

TEST_F(BranchKRS, PrintedSheetWorksOutTheCommonRun) {
  for (const char* side : {"左", "右"}) {
    for (double sita : {45.0, 90.0}) {
      SCOPED_TRACE(std::string(side) + " " + std::to_string(sita));
      Muki_LR2 = side;
      Print_Sheet();
      for (int k : {Sym::W1, Sym::H1, Sym::S1, Sym::S2, Sym::W2, Sym::H2, Sym::Sita1, Sym::C1, Sym::C2, Sym::R1,
                    Sym::R2, Sym::W3, Sym::H3, Sym::F1, Sym::F2, Sym::L1, Sym::C3, Sym::C4, Sym::R5, Sym::R6})
        Size_Value[static_cast<std::size_t>(Slot(k))] = 100;
      Branch_KRS_Sizes s = sita == 90 ? Right_Angle(150) : First_Pass();
      s.Common_Run = 0;  // the report run passes 0
      Run(s);
      EXPECT_NEAR(s.Common_Run, sita == 90 ? 100 : 120.713, 1e-9);  // Leg1_Straight - to, cut
      EXPECT_TRUE(Has_Line(300, 0, 300, s.Common_Run));       // side A follows it
      const bool left = side == std::string("左");
      if (left) {
        // One text of two lines; the picture keeps each line as it is printed.
        bool found = false;
        for (const vb::TextOp& t : Texts())
          found = found || t.text.find(std::string("左角度")) != std::string::npos;
        EXPECT_TRUE(found);
        EXPECT_TRUE(Has_Text(sita == 90 ? " 90" : " 45"));
      } else {
        EXPECT_EQ(Has_Text("右角度"), sita < 90);
        EXPECT_EQ(Has_Text(" 45"), sita < 90);
      }
      EXPECT_TRUE(Has_Text("端2"));
      for (const char* t : {"R1", "R2", "C1", "R5", "左側角度"}) EXPECT_FALSE(Has_Text(t)) << t;
      Keep("branch_krs_" + std::to_string(static_cast<int>(sita)) + "_print_" + Side_Name());
    }
  }
  // A silent reload works it out too.
  Print_Mode = "False";
  Target_Form = &Input_F.Instance();
  Silent_Check = -1;
  Branch_KRS_Sizes s = First_Pass();
  s.Common_Run = 0;
  Run(s);
  EXPECT_NEAR(s.Common_Run, 120.713, 1e-9);
}

TEST_F(BranchKRS, OffsetKindAndTheBendsOfLegTwo) {
  // F1 8 and F2 -7 fit no kind: the kind of the last run stays and leg 2 is drawn by it.
  Fure_Kind = "内ﾌﾚ";
  Branch_KRS_Sizes s = First_Pass();
  s.F1 = 8, s.F2 = -7;
  Run(s);
  EXPECT_EQ(Fure_Kind, "内ﾌﾚ");
  // Inner kind, 左: both sides towards -x; side B's first arc about (600 - R5, 0).
  EXPECT_NE(Arc(600 - s.R5, 0, s.R5), nullptr);
  // F1 0 of the centre kind: side A is one straight line.
  s = First_Pass();
  s.F1 = 0;
  Run(s);
  EXPECT_EQ(Fure_Kind, "芯ﾌﾚ");
  EXPECT_TRUE(Has_Line(300, 120.713, 300, 600));
  // F2 0 on the entry form: no R5, R6 or C3 boxes.
  s = First_Pass();
  s.F2 = 0;
  Run(s);
  EXPECT_FALSE(Box_Shown(Sym::R5));
  EXPECT_FALSE(Box_Shown(Sym::R6));
  EXPECT_FALSE(Box_Shown(Sym::C3));
  // Outer kind: side A bends at C3 like side B, whatever the common run.
  s = First_Pass();
  s.F1 = 50, s.C3 = 30;
  Run(s);
  EXPECT_EQ(Fure_Kind, "外ﾌﾚ");
  EXPECT_TRUE(Has_Line(300, 0, 300, 30));
}

TEST_F(BranchKRS, SheetArea) {
  Size_Entered = -1;
  // Leg 1 (m1 = 300 + 300 + 350 + 300 = 1250): g1 = 476 / cos 45 - 451 = 222.166, g2 = 451 / cos 45 - 476
  // = 161.810; (g1 + g2) x 1250 + 2 x 600 x 0.322 + 2 x 650 x 0.322 = 480,775 mm².
  // Leg 2, centre kind (m2 = 400 + 300 + 300 + 300 = 1300): 600 x 1300 = 780,000 mm².
  Branch_KRS_Sizes s = First_Pass();
  Input_F->CK_Mekura[1].Visible = true;
  Input_F->CK_Mekura[1].Value = vb::vbChecked;  // a blanking plate adds nothing on this shape
  Run(s);
  EXPECT_EQ(std::string(Input_F->LB_Heibei.Caption), "1.26");
  // θ 90: (150 + 200 + 150 + 200) x (300 + 300 + 300 + 300) = 840,000 mm² for leg 1.
  const Branch_KRS_Sizes r = Right_Angle(150);
  const Branch_KRS_Geometry gr = Branch_KRS_Compute(r, "左", "芯ﾌﾚ", r.Common_Run);
  EXPECT_NEAR(Branch_KRS_Leg1_Area(r, gr, 0), 0.84, 1e-12);
  // Between 89 and 90 leg 1 keeps an area by the angled rule (it used to get none).
  Branch_KRS_Sizes near = First_Pass();
  near.Sita = 89.5;
  const Branch_KRS_Geometry gn = Branch_KRS_Compute(near, "左", "芯ﾌﾚ", near.Common_Run);
  EXPECT_GT(Branch_KRS_Leg1_Area(near, gn, 0), 0.2);
  // Outer and inner kinds add half the larger offset to side B's run: 1300 x 25 more.
  EXPECT_NEAR(Branch_KRS_Leg2_Area(s, "外ﾌﾚ", 0) - Branch_KRS_Leg2_Area(s, "芯ﾌﾚ", 0), 0.0325, 1e-12);
  EXPECT_EQ(Branch_KRS_Leg2_Area(s, "?", 0), 0);
}

}  // namespace
}  // namespace branch_krs_figure_test
}  // namespace mrx6
