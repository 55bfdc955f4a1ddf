// The ２又_R-R sketch: the legs in the plane for every inner corner code, the turned leg of each
// direction and side with its folds, end rectangle and pens, the side view of the turned elbow, the
// developed heel lengths in every direction, the top/bottom offsets of a turned leg, the printed sheet
// and the sheet area.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/figures/branch/figure_registry.h"
#include "mrx6/figures/branch/rr_figure.h"
#include "mrx6/figures/branch/test_fixture.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/branch/rows.h"

namespace mrx6 {
namespace branch_rr_figure_test {
namespace {

// W1 600 divided 300 / 300; both ends 500 wide, 300 high; every F 250, inner radius codes as given,
// heel radii 100. In the plane: Li = 250 - 150 = 100 for R 150; Lh1 = 500 + 250 - 100 = 650 and
// Lh1b = 300 + 250 - 100 = 450, so end 2 runs from (-250, 250) to (-250, 750), 500 long.
Branch_RR_Sizes RR_Item(double R1 = 150, double R3 = 150) {
  Branch_RR_Sizes s;
  s.S1 = 300, s.S2 = 300, s.W1 = 600, s.H1 = 300, s.W2 = 500, s.H2 = 300, s.W3 = 500, s.H3 = 300;
  s.F1 = s.F2 = s.F3 = s.F4 = 250;
  s.R1 = R1, s.R2 = 100, s.R3 = R3, s.R4 = 100;
  return s;
}

class BranchRR : public testing::BranchFigureTest {
 protected:
  void SetUp() override {
    testing::Plain_Entry_Forms();
    BranchFigureTest::SetUp();
    testing::Family_Shape_Rows(branch_rows::Family);
    Use_Shape("２又_R-R");
    Muki_Tate = "横";
    Muki_LR = Muki_LR2 = "左";
    Item_Length.assign(2, 0.0);
  }
  static void Run(Branch_RR_Sizes s) {
    int16_t err = 0;
    Store_Figure_Worked(Byouga_2Mata_RR(s, err), Input_F->Sizes());
  }
  // After a run with a turned leg the origin is the side view's; the plan's for the readers.
  static void Plan_Origin() {
    Figure_Origin_X = Figure_Base_X + (Muki_LR2 == "左" ? 400 : -100);
    Figure_Origin_Y = Figure_Base_Y - 650;
  }
  static std::string Name(const std::string& tate, double R, const std::string& extra = "") {
    const std::string t = tate == "横" ? "flat" : tate == "立上げ" ? "up" : "down";
    return "branch_rr_" + t + "_" + (Muki_LR2 == "左" ? "left" : "right") + "_r" +
           std::to_string(static_cast<int>(R)) + extra;
  }
};

TEST_F(BranchRR, CopiesTheParametersIntoTheirSlots) {
  Register_Branch_Figures();
  Entry_Sizes().fill(-7);
  Call_Figure("２又_R-R", {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 0});
  const int slots[16] = {28, 29, 0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 16, 17, 18, 19};
  for (int n = 0; n < 16; ++n) {
    SCOPED_TRACE(n + 1);
    EXPECT_EQ(Entry_Sizes()[static_cast<std::size_t>(slots[n])], 101 + n);
  }
  for (int other : {6, 7, 12, 13, 20, 30, 31, 38}) EXPECT_EQ(Entry_Sizes()[static_cast<std::size_t>(other)], -7);
}

TEST_F(BranchRR, LegsInThePlaneForEachInnerCorner) {
  struct Case {
    double R;
    Figure_Point a1, a2, a4;
  } cases[] = {
      {0, {0, 0}, {-250, 250}, {-250, 250}},
      {1, {0, 0}, {-250, 250}, {-250, 250}},
      {150, {0, 100}, {-150, 250}, {-250, 250}},
  };
  for (const char* side : {"左", "右"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(side) + " R " + std::to_string(c.R));
      Muki_LR2 = side;
      Run(RR_Item(c.R, c.R));
      const Branch_RR_Geometry g = Branch_RR_Compute(RR_Item(c.R, c.R), "横", side);
      EXPECT_TRUE(g.leg1_plane && g.leg2_plane);
      EXPECT_TRUE(Near(g.a1, c.a1, 1e-9) && Near(g.a2, c.a2, 1e-9) && Near(g.a4, c.a4, 1e-9));
      EXPECT_TRUE(Near(g.b1, {300, 650}, 1e-9) && Near(g.b2, {200, 750}, 1e-9) && Near(g.b3, {-250, 750}, 1e-9));
      // Leg 2 mirrors it about the main duct: end 3 from (850, 250) to (850, 750).
      EXPECT_TRUE(Near(g.d4, {850, 250}, 1e-9) && Near(g.e3, {850, 750}, 1e-9));
      EXPECT_EQ(Figure_Origin_X, Figure_Base_X + 1700);
      EXPECT_EQ(Figure_Origin_Y, Figure_Base_Y - 450);
      EXPECT_FLOAT_EQ(Scale_BaseSize, 750);  // W2 + F1 and F3 + W3 above W1
      // The inner side by its code.
      EXPECT_EQ(Arc_Op({-c.R, g.a1.y}, c.R) != nullptr, c.R > 1);
      EXPECT_EQ(Line_Pen(g.a0, g.a4).has_value(), c.R == 1);
      EXPECT_EQ(Line_Pen({0, 0}, {0, 250}).has_value(), c.R == 0);      // a1-a3 of the square corner
      EXPECT_EQ(Line_Pen({0, 250}, {-250, 250}).has_value(), c.R == 0);  // a3-a2
      if (c.R > 1) {
        const auto inner = Arc_Ends({-150, 100}, 150);
        ASSERT_TRUE(inner);
        EXPECT_TRUE(Near(inner->first, g.a1, 1e-9) && Near(inner->second, g.a2, 1e-9));
        const auto inner2 = Arc_Ends({750, 100}, 150);
        ASSERT_TRUE(inner2);
        EXPECT_TRUE(Near(inner2->first, g.d2, 1e-9) && Near(inner2->second, g.d1, 1e-9));
      }
      // The heel arcs leave the dividing line and reach the heel along the end.
      const auto heel = Arc_Ends({200, 650}, 100);
      ASSERT_TRUE(heel);
      EXPECT_TRUE(Near(heel->first, {300, 650}, 1e-9) && Near(heel->second, {200, 750}, 1e-9));
      const auto heel2 = Arc_Ends({400, 650}, 100);
      ASSERT_TRUE(heel2);
      EXPECT_TRUE(Near(heel2->first, {400, 750}, 1e-9) && Near(heel2->second, {300, 650}, 1e-9));
      // Band of 750: D 100, T 30. End 2's W2 pair stands D left of it, F1 down from a4.
      EXPECT_TRUE(Has_Line(-350, 250, -350, 750));
      EXPECT_TRUE(Has_Line(950, 250, 950, 750));
      EXPECT_TRUE(Has_Line(0, -200, 600, -200));
      for (int sign = 0; sign < 3; ++sign) EXPECT_TRUE(Input_F->Fugou[sign].Visible) << sign;
      EXPECT_TRUE(Input_F->F_Tenchi[0].Visible);
      EXPECT_TRUE(Input_F->F_Tenchi[2].Visible);
      Keep(Name("横", c.R));
    }
  }
}

// The folds of a turned leg, row by row: for each direction, inner corner code and end width against
// its share, what the plan draws and with which pen (2 seen, 1 a fold of a leg going up, 6 hidden).
TEST_F(BranchRR, TurnedLegFoldsRowByRow) {
  for (const char* side : {"右", "左"}) {
    for (const Fold_Row& r : Fold_Rows) {
      const bool leg2 = side == std::string("左");  // "左" keeps leg 1 in the plane and turns leg 2
      SCOPED_TRACE(std::string(r.tate) + side + " R " + std::to_string(r.R) + " cmp " + std::to_string(r.cmp));
      Muki_Tate = r.tate;
      Muki_LR2 = side;
      // End width 200, 300 or 400 against the share 300; the fold radius is 100 except when equal.
      Branch_RR_Sizes s = RR_Item(r.R, r.R);
      (leg2 ? s.W3 : s.W2) = 300 + 100 * r.cmp;
      Run(s);
      Plan_Origin();
      const Branch_RR_Geometry g = Branch_RR_Compute(s, r.tate, side);
      // The turned leg's points: leg 1 from x = 0 leftwards, leg 2 from x = 600 rightwards.
      const double x0 = leg2 ? 600 : 0, d = leg2 ? 1 : -1, W = 300 + 100 * r.cmp;
      const Figure_Point a0{x0, 0}, a1{x0, r.R > 1 ? 100.0 : 0.0};
      const Figure_Point c0{300 + d * W, 250}, c1{300 + d * W, 550}, c2{300, 550}, c3{300, 250};
      EXPECT_TRUE(Near(leg2 ? g.g0 : g.c0, c0, 1e-9) && Near(leg2 ? g.g1 : g.c1, c1, 1e-9));
      const double Lh = 300 + 250 - 100;  // H + F - R of the turned leg
      Turned_Place t;
      t.a0 = a0, t.a1 = a1, t.c0 = c0, t.c1 = c1, t.c2 = c2, t.c3 = c3;
      t.ic = {c0.x, a1.y}, t.hc = {c0.x, Lh}, t.h = {x0, Lh}, t.m = {(x0 + c0.x) / 2, 250};
      t.r = 100;
      t.low = !leg2;  // leg 1's wider end folds over 0-90, leg 2's over 90-180
      Expect_Turned_Leg(r, t);
      if (r.ic != 0 && r.cmp != 0) {
        // Aspects from the fold radius 100: inner R 150 gives -(150 / 100).
        EXPECT_EQ(std::get<vb::CircleOp>(Arc_Op(t.ic, 100)->op).aspect, -1.5);
      }
      // Up the dividing line to where the other leg's heel leaves it: 500 + 250 - 100 = 650.
      Expect_Line_Pen(c3, {300, 650}, 2, "wall");
      if (!leg2) Expect_Line_Pen(c3, {300, 0}, 2, "c3-b0");
      Expect_Line_Pen({300, 0}, {300, -20}, 2, "dividing mark");
      Keep(Name(r.tate, r.R, r.cmp < 0 ? "_narrow" : r.cmp > 0 ? "_wide" : "_even"));
    }
  }
}

TEST_F(BranchRR, TurnedLegBoxesOffsetsAndFrames) {
  // "立上げ" with "左": leg 2 turns. The governing sizes W1 600, W2 + F1 750, (F3 + H3) / 2 = 275: 750,
  // band D 140, T 30 for a turned leg.
  Muki_Tate = "立上げ";
  Muki_LR2 = "左";
  Branch_RR_Sizes s = RR_Item();
  s.W3 = 400;  // 100 beyond its share
  Run(s);
  EXPECT_FLOAT_EQ(Scale_BaseSize, 750);
  EXPECT_EQ(Tenchi_Top[1], 100);  // W3 - S2
  EXPECT_EQ(Tenchi_Bottom[1], 0);
  EXPECT_FALSE(Input_F->F_Tenchi[2].Visible);
  EXPECT_TRUE(Input_F->F_Tenchi[0].Visible);
  Plan_Origin();
  // W3 along the end's far side (distance 0), H3 and F3 D right of the outer side x = 300 + 400.
  EXPECT_TRUE(Has_Line(700, 550, 300, 550));
  EXPECT_TRUE(Has_Line(840, 550, 840, 250));
  EXPECT_TRUE(Has_Line(840, 250, 840, -20));
  EXPECT_TRUE(Box_Shown(Sym::H3));
  // A narrower end measures on the main duct's side x = W1 instead.
  s.W3 = 200;
  Run(s);
  Plan_Origin();
  EXPECT_TRUE(Has_Line(740, 550, 740, 250));
}

TEST_F(BranchRR, SideViewOfTheTurnedElbow) {
  // F1 = F3 = 250, F2 = F4 = 400 (the rise), H1 300, ends 350 high, R 150 inner and 200 heel:
  // Li = 250 - 150 = 100, Lo = H + F - R = 350 + 250 - 200 = 400, and Lo + Ro = 600 = Fa + Hn.
  Branch_RR_Sizes s = RR_Item();
  s.F2 = s.F4 = 400, s.H2 = s.H3 = 350, s.R2 = s.R4 = 200;
  for (const char* tate : {"立上げ", "立下げ"}) {
    for (const char* side : {"左", "右"}) {
      SCOPED_TRACE(std::string(tate) + side);
      Muki_Tate = tate;
      Muki_LR2 = side;
      Run(s);
      const bool up = tate == std::string("立上げ"), leg2 = side == std::string("左");
      EXPECT_EQ(Figure_Origin_X, Input_F->Pic1.Width - (leg2 ? 3400 : 3000));
      EXPECT_EQ(Figure_Origin_Y, Figure_Base_Y - 650);
      // Going up the main duct lies at x = 400 .. 700 and the end plane on x = 0; going down the duct
      // lies at 0 .. 300 and the end plane on x = 700.
      const double xi = up ? 400 : 300, xh = up ? 700 : 0, xe = up ? 0 : 700, d = up ? -1 : 1;
      EXPECT_TRUE(Has_Line(xi, 0, xi, 100));          // inner straight
      EXPECT_TRUE(Has_Line(xi + d * 150, 250, xe, 250));  // inner straight along the leg to the end
      EXPECT_TRUE(Has_Line(xh, 0, xh, 400));          // heel straight
      EXPECT_TRUE(Has_Line(xh + d * 200, 600, xe, 600));  // heel along the leg, meeting the end plane
      const auto inner = Arc_Ends({xi + d * 150, 100}, 150);
      const auto heel = Arc_Ends({xh + d * 200, 400}, 200);
      ASSERT_TRUE(inner && heel);
      const Figure_Point p2{xi, 100}, p3{xi + d * 150, 250}, q2{xh, 400}, q3{xh + d * 200, 600};
      EXPECT_TRUE((Near(inner->first, p2, 1e-9) && Near(inner->second, p3, 1e-9)) ||
                  (Near(inner->first, p3, 1e-9) && Near(inner->second, p2, 1e-9)));
      EXPECT_TRUE((Near(heel->first, q2, 1e-9) && Near(heel->second, q3, 1e-9)) ||
                  (Near(heel->first, q3, 1e-9) && Near(heel->second, q2, 1e-9)));
      // The rise box of the turned leg, its radius boxes and its leg number label (7 for leg 2).
      EXPECT_TRUE(Box_Shown(leg2 ? Sym::F4 : Sym::F2));
      EXPECT_TRUE(Box_Shown(leg2 ? Sym::R3 : Sym::R1));
      EXPECT_TRUE(Box_Shown(leg2 ? Sym::R4 : Sym::R2));
      EXPECT_TRUE(Input_F->L_Num[leg2 ? 7 : 6].Visible);
      Keep(Name(tate, 150, "_side"));
    }
  }
  // A diagonal inner corner: the line p1-p4 and no inner straights; "立上げ" "左" puts p1 at (400, 0).
  Muki_Tate = "立上げ";
  Muki_LR2 = "左";
  s.R3 = 1;
  Run(s);
  EXPECT_TRUE(Has_Line(400, 0, 0, 250));
  EXPECT_FALSE(Has_Line(400, 0, 400, 0));
  // A square one: up to the corner (400, 250) and across.
  s.R3 = 0;
  Run(s);
  EXPECT_TRUE(Has_Line(400, 0, 400, 250));
  EXPECT_TRUE(Has_Line(400, 250, 0, 250));
  Keep("branch_rr_up_left_r0_side");
}

TEST_F(BranchRR, DevelopedHeelLengthsInEveryDirection) {
  // (300 + 250 - 100) + 50π + (500 + 250 - 100) = 450 + 157.08 + 650.
  for (const char* tate : {"横", "立上げ", "立下げ"}) {
    for (const char* side : {"左", "右"}) {
      SCOPED_TRACE(std::string(tate) + side);
      Muki_Tate = tate;
      Muki_LR2 = side;
      Item_Length.clear();  // a caller that did not size the list
      Run(RR_Item());
      ASSERT_GE(Item_Length.size(), 2u);
      EXPECT_NEAR(Item_Length[0], 1257.08, 0.005);
      EXPECT_NEAR(Item_Length[1], 1257.08, 0.005);
    }
  }
}

TEST_F(BranchRR, PrintedSheet) {
  for (const char* tate : {"横", "立上げ", "立下げ"}) {
    for (const char* side : {"左", "右"}) {
      SCOPED_TRACE(std::string(tate) + side);
      Muki_Tate = tate;
      Muki_LR2 = side;
      Print_Sheet();
      for (int k : {Sym::W1, Sym::H1, Sym::S1, Sym::S2, Sym::W2, Sym::H2, Sym::W3, Sym::H3, Sym::F1, Sym::F2, Sym::F3,
                    Sym::F4, Sym::R1, Sym::R2, Sym::R3, Sym::R4})
        Size_Value[static_cast<std::size_t>(Slot(k))] = 100;
      // The frames are not read on the printed sheet: the names kept from the item stand.
      Tenchi_Names[0] = "地平";
      Input_F->F_Tenchi[0].Visible = true;
      Branch_RR_Sizes s = RR_Item();
      s.H2 = 400;
      Run(s);
      const double ox = Figure_Origin_X, oy = Figure_Origin_Y;
      Figure_Origin(0);
      EXPECT_EQ(ox, Figure_Origin_X);  // no side view moved the origin
      EXPECT_EQ(oy, Figure_Origin_Y);
      const bool flat = tate == std::string("横"), left = side == std::string("左");
      EXPECT_EQ(Tenchi_Names[0], "地平");
      if (flat || left) {
        EXPECT_EQ(Tenchi_Top[0], 100);  // "地平": H2 - H1
      } else {
        EXPECT_EQ(Tenchi_Top[0], 200);  // turned leg 1: W2 - S1
      }
      for (const char* t : {"端1", "端2", "端3"}) EXPECT_TRUE(Has_Text(t)) << t;
      const std::string word = tate == std::string("立下げ") ? "ｴﾙﾎﾞ立下げ" : "ｴﾙﾎﾞ立上げ";
      // A turned leg 1 gets one text of two lines at the corner, a turned leg 2 the word and the rise
      // apart near the right edge; the picture keeps each line as printed.
      if (!flat) {
        EXPECT_TRUE(Has_Text(word));
        EXPECT_TRUE(Has_Text(" 250"));
      }
      if (flat) {
        EXPECT_FALSE(Has_Text("ｴﾙﾎﾞ立上げ"));
      }
      Keep(Name(tate, 150, "_print"));
    }
  }
}

TEST_F(BranchRR, SheetArea) {
  // Leg 1: (500 + 300) / 2 + 250 + 250 = 900 over the girth 500 + 300 + 300 + 300 = 1400: 1.26 m².
  // Leg 2 with H3 400, in the plane: (500 + 300) / 2 + 500 = 900 over 1500: 1.35 m²; a turned
  // direction measures it on H3 and H1: (400 + 300) / 2 + 500 = 850: 1.275 m².
  Branch_RR_Sizes s = RR_Item();
  s.H3 = 400;
  EXPECT_NEAR(Branch_RR_Leg1_Area(s, 0), 1.26, 1e-12);
  EXPECT_NEAR(Branch_RR_Leg2_Area(s, "横", 0), 1.35, 1e-12);
  EXPECT_NEAR(Branch_RR_Leg2_Area(s, "立上げ", 0), 1.275, 1e-12);
  EXPECT_NEAR(Branch_RR_Leg2_Area(s, "立下げ", 0), 1.275, 1e-12);
  // Square heel: the longer side (W3 + F3 650 against S2 + F4 550) with half the other:
  // 500 + 250 + 250 + 150 = 1150 over 1500: 1.725 m². Half a top/bottom value of 100 adds 0.075.
  s.R4 = 0;
  EXPECT_NEAR(Branch_RR_Leg2_Area(s, "横", 0), 1.725, 1e-12);
  EXPECT_NEAR(Branch_RR_Leg2_Area(s, "横", 100), 1.8, 1e-12);
  // Through the figure: a blanking plate on end 2 adds 500 x 300, an end 3 joined "ｸﾞﾙ巻き" 500 x 400.
  Size_Entered = -1;
  s.R4 = 100;
  Input_F->CK_Mekura[1].Visible = true;
  Input_F->CK_Mekura[1].Value = vb::vbChecked;
  Run(s);
  EXPECT_EQ(std::string(Input_F->LB_Heibei.Caption), "2.76");
  Setu_Names = {"FG", "共板", "ｸﾞﾙ巻き"};
  Guru_Flag = -1;
  Run(s);
  EXPECT_EQ(std::string(Input_F->LB_Heibei.Caption), "2.96");
}

}  // namespace
}  // namespace branch_rr_figure_test
}  // namespace mrx6
