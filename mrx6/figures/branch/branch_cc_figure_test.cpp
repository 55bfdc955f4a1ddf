// The ２又_C-C sketch: its slots, its points, the display list on the entry form and on a printed
// sheet at the band edges, its end lines, and its sheet area.
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/branch/cc_figure.h"
#include "mrx6/figures/branch/figure_registry.h"
#include "mrx6/figures/branch/test_fixture.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/branch/rows.h"
#include "platform/text/vb_string.h"

namespace mrx6 {
namespace branch_cc_figure_test {
namespace {

// Leg 1 steps out: its outer side is 50 left of the main end (F1 = -50) and it narrows to 250 over
// C1 100 and C2 150 straights; F3 = F1 + W2 - S1 = -100. Leg 2 runs straight (F2 = 0, W3 = S2).
Branch_CC_Sizes Stepped_Out() {
  Branch_CC_Sizes s;
  s.S1 = 300, s.S2 = 300, s.W1 = 600, s.H1 = 300, s.W2 = 250, s.H2 = 300, s.W3 = 300, s.H3 = 300;
  s.L1 = 500, s.L2 = 400, s.F1 = -50, s.F2 = 0, s.F3 = -100, s.F4 = 0;
  s.C1 = 100, s.C2 = 150, s.C3 = 0, s.C4 = 0;
  return s;
}

// Leg 1 steps in: F1 = 50, W2 250, so F3 = 0; the F1 line runs above the legs.
Branch_CC_Sizes Stepped_In() {
  Branch_CC_Sizes s = Stepped_Out();
  s.F1 = 50, s.F3 = 0;
  return s;
}

class BranchCC : public testing::BranchFigureTest {
 protected:
  void SetUp() override {
    testing::Plain_Entry_Forms();
    BranchFigureTest::SetUp();
    testing::Family_Shape_Rows(branch_rows::Family);
    Use_Shape("２又_C-C");
  }
  // The figure as its check runs it, through the dispatcher, which keeps the sizes handed in the item.
  static void Run(Branch_CC_Sizes s) {
    Register_Branch_Figures();
    const auto args = s.As_Args();
    Call_Figure("２又_C-C", std::span<const double>(args));
  }
  // The printed item's values by box, as the report run reads them back.
  static void Print_Values(const Branch_CC_Sizes& s) {
    const std::pair<int, double> v[] = {{Sym::W1, s.W1}, {Sym::H1, s.H1}, {Sym::S1, s.S1}, {Sym::S2, s.S2},
                                        {Sym::W2, s.W2}, {Sym::H2, s.H2}, {Sym::W3, s.W3}, {Sym::H3, s.H3},
                                        {Sym::F1, s.F1}, {Sym::F2, s.F2}, {Sym::L1, s.L1}, {Sym::C1, s.C1},
                                        {Sym::C2, s.C2}, {Sym::L2, s.L2}, {Sym::C3, s.C3}, {Sym::C4, s.C4}};
    for (auto [k, value] : v) Size_Value[static_cast<std::size_t>(Slot(k))] = value;
  }
};

TEST_F(BranchCC, CopiesEachParameterIntoItsSlotFirst) {
  Entry_Sizes().fill(-7);
  Branch_CC_Sizes s;
  // Parameter n carries 100 + n, so a slot that gets the wrong parameter shows which one it got.
  double* p[] = {&s.S1, &s.S2, &s.W1, &s.H1, &s.W2, &s.H2, &s.W3, &s.H3, &s.L1,
                 &s.L2, &s.F1, &s.F2, &s.F3, &s.F4, &s.C1, &s.C2, &s.C3, &s.C4};
  for (int n = 0; n < 18; ++n) *p[n] = 101 + n;
  Run(s);
  const int slots[18] = {28, 29, 0, 1, 2, 3, 4, 5, 12, 13, 8, 9, 10, 11, 31, 32, 33, 34};
  for (int n = 0; n < 18; ++n) {
    SCOPED_TRACE(n + 1);
    EXPECT_EQ(Entry_Sizes()[static_cast<std::size_t>(slots[n])], 101 + n);
  }
  // Slots of symbols the shape does not have keep their values.
  for (int other : {6, 7, 14, 15, 16, 30, 35, 38, 41, 49, 50}) EXPECT_EQ(Entry_Sizes()[static_cast<std::size_t>(other)], -7);
  // The figure reaches the dispatcher's callers under its exact name, with a copy of the sizes.
  Entry_Sizes().fill(-7);
  Register_Branch_Figures();
  Call_Figure("２又_C-C", {300, 300, 600, 300, 300, 300, 300, 300, 500, 500, 0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(Entry_Sizes()[12], 500);
  EXPECT_EQ(Entry_Sizes()[28], 300);
  EXPECT_EQ(Entry_Sizes()[31], 0);
}

TEST_F(BranchCC, WorksOutThePointsOfBothLegs) {
  const Branch_CC_Geometry g = Branch_CC_Compute(Stepped_Out());
  // x = 0 is the top-left corner of leg 1; the main end starts at -F1 = 50.
  EXPECT_EQ(g.A[1].x, 50);
  EXPECT_EQ(g.A[3].x, 0);
  EXPECT_EQ(g.A[3].y, 350);  // L1 - C2
  EXPECT_EQ(g.A[5].x, 250);  // b + W2
  EXPECT_EQ(g.A[8].x, 350);  // a + S1
  EXPECT_EQ(g.B[5].x, 650);  // a + S1 + S2 + F2
  EXPECT_EQ(g.B[4].y, 400);
  EXPECT_EQ(g.Lmax, 500);
  EXPECT_EQ(g.Overall, 650);  // W1 - F1
  EXPECT_EQ(g.xa, 0);
  EXPECT_EQ(g.xb, 650);
  EXPECT_EQ(g.Gap, 100);  // 600 + 50 + 0 - 250 - 300
  EXPECT_TRUE(g.Leg1_Shifted);
  EXPECT_FALSE(g.Leg2_Shifted);
  const Branch_CC_Geometry in = Branch_CC_Compute(Stepped_In());
  EXPECT_EQ(in.A[1].x, 0);
  EXPECT_EQ(in.A[4].x, 50);
  EXPECT_EQ(in.xa, 0);
  EXPECT_EQ(in.Overall, 600);  // W1 when F1 > 0 and F2 <= 0
  Branch_CC_Sizes both = Stepped_In();
  both.F2 = 40;
  EXPECT_EQ(Branch_CC_Compute(both).Overall, 640);  // W1 + F2
  both.F1 = -10;
  EXPECT_EQ(Branch_CC_Compute(both).Overall, 650);  // W1 - F1 + F2
}

TEST_F(BranchCC, DrawsTheSteppedOutLegOnTheEntryForm) {
  for (const char* side : {"左", "右"}) {
    SCOPED_TRACE(side);
    Muki_LR = Muki_LR2 = side;
    Type({Sym::W2, Sym::W3});
    Run(Stepped_Out());
    EXPECT_EQ(Figure_Origin_X, Figure_Base_X + 1400);
    EXPECT_EQ(Figure_Origin_Y, Figure_Base_Y - 300);
    EXPECT_FLOAT_EQ(Scale_BaseSize, 650);  // the overall width 650 above L1 500
    // D 60, T 20 up to 650: the W1 x H1 line 150 below the main end, S1 and S2 60 below.
    EXPECT_TRUE(Has_Line(50, -150, 650, -150));
    EXPECT_TRUE(Has_Line(50, -60, 350, -60));
    EXPECT_TRUE(Has_Line(350, -60, 650, -60));
    // W2 x H2 and W3 x H3 at Lmax + 150, and the line between them from A5 to B4.
    EXPECT_TRUE(Has_Line(0, 650, 250, 650));
    EXPECT_TRUE(Has_Line(350, 650, 650, 650));
    EXPECT_TRUE(Has_Line(250, 650, 350, 650));
    // F1 <= 0: at the main end from A1 to (A4x, 0), 150 below; F2 = 0: a line of no length at B8.
    EXPECT_TRUE(Has_Line(50, -150, 0, -150));
    EXPECT_TRUE(Has_Line(650, -150, 650, -150));
    // L1 60 left of xa = 0, L2 60 right of xb = 650; C1 and C2 120 left of xa.
    EXPECT_TRUE(Has_Line(-60, -20, -60, 520));
    EXPECT_TRUE(Has_Line(710, -20, 710, 420));
    EXPECT_TRUE(Has_Line(-120, -20, -120, 80));
    EXPECT_TRUE(Has_Line(-120, 520, -120, 370));
    // The outline of leg 1 with both straights, the seam through the main end, leg 2 without straights.
    EXPECT_TRUE(Has_Line(50, 0, 50, 100));
    EXPECT_TRUE(Has_Line(350, 100, 350, 0));
    EXPECT_TRUE(Has_Line(50, 100, 0, 350));
    EXPECT_TRUE(Has_Line(350, 100, 250, 350));
    EXPECT_TRUE(Has_Line(0, 350, 0, 500));
    EXPECT_TRUE(Has_Line(250, 350, 250, 500));
    EXPECT_TRUE(Has_Line(350, 0, 350, -20));
    EXPECT_TRUE(Has_Line(350, 0, 350, 400));
    EXPECT_TRUE(Has_Line(650, 0, 650, 400));
    EXPECT_FALSE(Has_Line(350, 0, 350, 0));  // C3 = 0: no B1-B2 stub
    // A leg that does not step asks for no straights.
    EXPECT_TRUE(Box_Shown(Sym::C1));
    EXPECT_TRUE(Box_Shown(Sym::C2));
    EXPECT_FALSE(Box_Shown(Sym::C3));
    EXPECT_FALSE(Box_Shown(Sym::C4));
    EXPECT_TRUE(Box_Shown(Sym::W1));
    EXPECT_TRUE(Box_Shown(Sym::F2));
    // The gap between the legs' ends: 600 + 50 + 0 - 250 - 300.
    EXPECT_TRUE(Has_Text(" 100"));
    // Frames 1 and 3 over the ends, no connection labels on this shape.
    EXPECT_TRUE(Input_F->F_Tenchi[0].Visible);
    EXPECT_TRUE(Input_F->F_Tenchi[2].Visible);
    for (const vb::Label& l : Input_F->L_SetuNum) EXPECT_FALSE(l.Visible);
    Keep(std::string("branch_cc_stepped_out_entry_") + (side == std::string("左") ? "left" : "right"));
  }
}

TEST_F(BranchCC, SteppedInLegPutsItsShiftAboveTheLegs) {
  Run(Stepped_In());
  // F1 > 0: from (A1x, Lmax) to (A4x, Lmax), 150 above, box 3.5 T back towards the legs.
  EXPECT_TRUE(Has_Line(0, 650, 50, 650));
  EXPECT_FALSE(Has_Line(0, -150, 50, -150));
  // xa = A1x = 0 for the L1 line; the F line above moves the frames out to 2.5 D.
  EXPECT_TRUE(Has_Line(-60, -20, -60, 520));
  const double frame_top_in = Input_F->F_Tenchi[0].Top;
  Run(Stepped_Out());
  EXPECT_GT(Input_F->F_Tenchi[0].Top, frame_top_in);  // 1.5 D sits lower on the picture than 2.5 D
  EXPECT_FALSE(Has_Text(" 100"));  // boxes W2 and W3 are empty: no gap text
  Keep("branch_cc_stepped_in_entry");
}

TEST_F(BranchCC, ZeroStraightCarriesOnlyItsBox) {
  Branch_CC_Sizes s = Stepped_Out();
  s.C2 = 0;
  Run(s);
  EXPECT_TRUE(Has_Line(-120, 520, -120, 520));  // C2's box on a line of no length at (xa, L1 + 20)
  EXPECT_TRUE(Box_Shown(Sym::C2));
  EXPECT_FALSE(Has_Line(0, 500, 0, 500));
  EXPECT_TRUE(Has_Line(50, 100, 0, 500));  // A3 = A4: the sloped side runs to the end
  // A negative straight has neither line nor box.
  s.C2 = -1;
  Run(s);
  EXPECT_FALSE(Box_Shown(Sym::C2));
}

TEST_F(BranchCC, BandEdgesSetTheDimensionDistances) {
  struct Case {
    double L1;
    double D;
  } cases[] = {{650, 60}, {651, 80}, {1200, 80}, {1201, 100}, {1500, 100}, {1501, 150}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.L1);
    Branch_CC_Sizes s = Stepped_Out();
    s.L1 = c.L1;
    Run(s);
    EXPECT_FLOAT_EQ(Scale_BaseSize, static_cast<float>(c.L1 > 650 ? c.L1 : 650));
    EXPECT_TRUE(Has_Line(50, -2.5 * c.D, 650, -2.5 * c.D));
    EXPECT_TRUE(Has_Line(-c.D, -20, -c.D, c.L1 + 20));
  }
}

TEST_F(BranchCC, PrintedSheetShowsValuesAndLeavesOutZeroDimensions) {
  for (const char* side : {"左", "右"}) {
    SCOPED_TRACE(side);
    Muki_LR = Muki_LR2 = side;
    Print_Sheet();
    const std::size_t entry_ops = Input_F->Pic1.DisplayList().size();
    Print_F->Pic1.Cls();
    const Branch_CC_Sizes s = Stepped_Out();
    Print_Values(s);
    Run(s);
    EXPECT_EQ(Input_F->Pic1.DisplayList().size(), entry_ops);  // the entry form's picture is left alone
    EXPECT_TRUE(Has_Line(50, -150, 650, -150));
    EXPECT_TRUE(Has_Text(" 500"));                // L1 printed in place of its box
    EXPECT_FALSE(Has_Line(650, -150, 650, -150));  // F2 = 0 printed: no line at all
    EXPECT_FALSE(Box_Shown(Sym::L1));
    Keep(std::string("branch_cc_stepped_out_print_") + (side == std::string("左") ? "left" : "right"));
  }
}

TEST_F(BranchCC, KeepsSizeListsAccessoriesAndSheetArea) {
  // Both legs straight: F1 = F2 = 0, S = W = 300, H 300, L 500, end 2 blanked.
  Branch_CC_Sizes s;
  s.S1 = s.S2 = s.W2 = s.W3 = 300, s.W1 = 600, s.H1 = s.H2 = s.H3 = 300, s.L1 = s.L2 = 500;
  Setu_Names = {"FG", "FG", "共板"};
  Input_F->CK_Mekura[1].Visible = true;
  Input_F->CK_Mekura[1].Value = vb::vbChecked;
  Input_F->LB_Heibei.Caption = "kept";
  Run(s);
  EXPECT_EQ(std::string(Input_F->LB_Heibei.Caption), "kept");  // nothing entered, no option changed
  Size_Entered = -1;
  Run(s);
  // Each leg 500 x (300 + 300 + 300 + 300) = 0.6 m², the plate 300 x 300 = 0.09 m².
  EXPECT_EQ(std::string(Input_F->LB_Heibei.Caption), "1.29");
  EXPECT_FLOAT_EQ(Item_Area, 1.29f);
  // End 3 wrapped (ｸﾞﾙ巻き) adds its face once more.
  Setu_Names[2] = Word_Close;
  Guru_Flag = -1;
  Run(s);
  EXPECT_EQ(std::string(Input_F->LB_Heibei.Caption), "1.38");
  // Both legs straight: no straights asked for, the F lines of no length at the main end.
  EXPECT_FALSE(Box_Shown(Sym::C1));
  EXPECT_FALSE(Box_Shown(Sym::C3));
  EXPECT_TRUE(Has_Line(0, -150, 0, -150));
  EXPECT_TRUE(Has_Line(600, -150, 600, -150));
  // Flange angles of the two FG ends, main end first.
  ASSERT_EQ(Accessory_Last, 1);
  EXPECT_EQ(Accessory_List[0].W, 600);
  EXPECT_EQ(Accessory_List[1].W, 300);
  EXPECT_EQ(MaxSize_List[0], 300);
  EXPECT_EQ(MaxSize_List[2], 0);
  EXPECT_EQ(Leg_MaxSize[0], 600);
  EXPECT_EQ(Leg_MaxSize[2], 300);
  // A shifted leg's area takes half its smaller shift: leg 1 of Stepped_Out has min(F1, F3) = -100.
  const Branch_CC_Sizes o = Stepped_Out();
  EXPECT_NEAR(Branch_CC_Leg1_Area(o, 40), (-50 + 500 + 20) * (250 + 300 + 300 + 300) / 1e6, 1e-12);
  Keep("branch_cc_straight_entry");
}

}  // namespace
}  // namespace branch_cc_figure_test
}  // namespace mrx6
