// The ２又_R-S sketch: its slots, the offset kind, leg 1 in the plane for every inner corner and side,
// the turned leg 1 row by row with its pens, the S bends of leg 2 by kind and side, the dividing wall
// worked out on a printed sheet and a reload, the side view of the turned elbow as exact drawing
// entries, and the sheet area.
#include <cmath>
#include <string>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/figures/branch/figure_registry.h"
#include "mrx6/figures/branch/rs_figure.h"
#include "mrx6/figures/branch/test_fixture.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/branch/rows.h"

namespace mrx6 {
namespace branch_rs_figure_test {
namespace {

// W1 1000 divided 600 (leg 1) / 400 (leg 2), H1 400; end 2 500 x 450 with F1 = F2 = 300, R1 150 and
// R2 250: in the plane Li1 = Li1b = 150, Lh1 = 300 + 500 - 250 = 550, Lh1b = 600 + 300 - 250 = 650, so
// end 2 runs from (-300, 300) to (-300, 800) with "左". Leg 2 straight to end 3 (400 x 400) at L1 1500:
// its side along the dividing wall bends nowhere after the wall of 550 and runs on 950; its outer side
// runs 200 and then 1300.
Branch_RS_Sizes RS_Item(double R1 = 150) {
  Branch_RS_Sizes s;
  s.S1 = 600, s.S2 = 400, s.W1 = 1000, s.H1 = 400, s.W2 = 500, s.H2 = 450, s.W3 = 400, s.H3 = 400, s.L1 = 1500;
  s.F1 = 300, s.F2 = 300, s.R1 = R1, s.R2 = 250;
  s.Split_Length = 550, s.C1 = 200, s.C2 = 1300, s.C5 = 950;
  return s;
}
// An S bend of 30 degrees over a shift of 100 with equal arcs: 2R(1 - cos 30) = 100, and it rises
// 2R sin 30 = R.
const double RS_Bend_R = 50 / (1 - std::cos(PI / 6));

class BranchRS : public testing::BranchFigureTest {
 protected:
  void SetUp() override {
    testing::Plain_Entry_Forms();
    BranchFigureTest::SetUp();
    testing::Family_Shape_Rows(branch_rows::Family);
    Fure_Kind = "芯ﾌﾚ";
    Direction("横", "左");
  }
  // The entry form's boxes of this shape follow its direction, as the direction buttons set them.
  void Direction(const char* tate, const char* side) {
    Muki_Tate = tate;
    Muki_LR = Muki_LR2 = side;
    Use_Shape("２又_R-S");
  }
  static void Run(Branch_RS_Sizes& s) {
    int16_t err = 0;
    Store_Figure_Worked(Byouga_2Mata_RS(s, err), Input_F->Sizes());
  }
  static void Plan_Origin() {
    Figure_Origin_X = Figure_Base_X + (Muki_Tate == "横" ? 1700 : 200);
    Figure_Origin_Y = Figure_Base_Y - 250;
  }
  static std::string Name(const std::string& extra) {
    const std::string t = Muki_Tate == "横" ? "flat" : Muki_Tate == "立上げ" ? "up" : "down";
    return "branch_rs_" + t + "_" + (Muki_LR2 == "左" ? "left" : "right") + extra;
  }
};

TEST_F(BranchRS, CopiesTheParametersIntoTheirSlots) {
  Register_Branch_Figures();
  Entry_Sizes().fill(-7);
  Call_Figure("２又_R-S", {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115,
                           116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 0});
  // Parameter 20 (the dividing wall) has no slot; 23 is C4 and 24 is C3.
  const int slots[29] = {28, 29, 0,  1,  2,  3,  4,  5,  12, 8,  9,  10, 11, 16, 17,
                         18, 19, 20, 21, -1, 31, 32, 34, 33, 35, 43, 44, 45, 46};
  for (int n = 0; n < 29; ++n) {
    if (slots[n] < 0) continue;
    SCOPED_TRACE(n + 1);
    EXPECT_EQ(Entry_Sizes()[static_cast<std::size_t>(slots[n])], 101 + n);
  }
  for (int other : {6, 7, 13, 22, 30, 36, 38, 41}) EXPECT_EQ(Entry_Sizes()[static_cast<std::size_t>(other)], -7);
}

TEST_F(BranchRS, OffsetKindFromTheShifts) {
  struct Case {
    double F3, F4;
    const char* before;
    const char* after;
  } cases[] = {
      {-100, 80, "外ﾌﾚ", "芯ﾌﾚ"}, {0, 0, "内ﾌﾚ", "芯ﾌﾚ"},     {100, 100, "芯ﾌﾚ", "外ﾌﾚ"},
      {-80, -80, "芯ﾌﾚ", "内ﾌﾚ"}, {50, -50, "内ﾌﾚ", "内ﾌﾚ"}, {0, -50, "外ﾌﾚ", "外ﾌﾚ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.F3) + " " + std::to_string(c.F4));
    Fure_Kind = c.before;
    Branch_RS_Sizes s = RS_Item();
    s.F3 = c.F3, s.F4 = c.F4;
    Run(s);
    EXPECT_EQ(Fure_Kind, c.after);
  }
}

TEST_F(BranchRS, LegOneInThePlaneForEachInnerCornerAndSide) {
  struct Case {
    const char* side;
    double R1;
    Figure_Point a1, a2, a4, b1, b2, b3;
  } cases[] = {
      {"左", 0, {0, 0}, {-300, 300}, {-300, 300}, {600, 550}, {350, 800}, {-300, 800}},
      {"左", 1, {0, 0}, {-300, 300}, {-300, 300}, {600, 550}, {350, 800}, {-300, 800}},
      {"左", 150, {0, 150}, {-150, 300}, {-300, 300}, {600, 550}, {350, 800}, {-300, 800}},
      // Mirrored: leg 1 from x = 1000 turning right, its heel from the dividing point (400, 0).
      {"右", 0, {1000, 0}, {1300, 300}, {1300, 300}, {400, 550}, {650, 800}, {1300, 800}},
      {"右", 1, {1000, 0}, {1300, 300}, {1300, 300}, {400, 550}, {650, 800}, {1300, 800}},
      {"右", 150, {1000, 150}, {1150, 300}, {1300, 300}, {400, 550}, {650, 800}, {1300, 800}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.side) + " R1 " + std::to_string(c.R1));
    Direction("横", c.side);
    Branch_RS_Sizes s = RS_Item(c.R1);
    Run(s);
    const Branch_RS_Geometry g = Branch_RS_Compute(s, "横", c.side, "芯ﾌﾚ");
    EXPECT_TRUE(Near(g.a1, c.a1, 1e-9) && Near(g.a2, c.a2, 1e-9) && Near(g.a4, c.a4, 1e-9));
    EXPECT_TRUE(Near(g.b1, c.b1, 1e-9) && Near(g.b2, c.b2, 1e-9) && Near(g.b3, c.b3, 1e-9));
    // End 2 is W2 long, across the leg that runs along x.
    EXPECT_EQ(g.b3.x, g.a4.x);
    EXPECT_EQ(g.b3.y - g.a4.y, 500);
    EXPECT_EQ(Figure_Origin_X, Figure_Base_X + 1700);
    EXPECT_EQ(Figure_Origin_Y, Figure_Base_Y - 250);
    EXPECT_FLOAT_EQ(Scale_BaseSize, 1500);  // end 3's height above b3y 800, W1 and |b3x|
    const bool left = c.side == std::string("左");
    const double d = left ? -1 : 1;
    // Inner corner by its code; the arcs meet the straights on both sides.
    EXPECT_EQ(Arc_Op({c.a1.x + d * c.R1, c.a1.y}, c.R1) != nullptr, c.R1 > 1);
    EXPECT_EQ(Line_Pen(g.a0, g.a4).has_value(), c.R1 == 1);
    EXPECT_EQ(Line_Pen(g.a1, g.a3).has_value(), c.R1 == 0);
    if (c.R1 > 1) {
      const auto inner = Arc_Ends({c.a1.x + d * 150, 150}, 150);
      ASSERT_TRUE(inner);
      EXPECT_TRUE((Near(inner->first, c.a1, 1e-9) && Near(inner->second, c.a2, 1e-9)) ||
                  (Near(inner->first, c.a2, 1e-9) && Near(inner->second, c.a1, 1e-9)));
    }
    const auto heel = Arc_Ends({c.b1.x + d * 250, 550}, 250);
    ASSERT_TRUE(heel);
    EXPECT_TRUE((Near(heel->first, c.b1, 1e-9) && Near(heel->second, c.b2, 1e-9)) ||
                (Near(heel->first, c.b2, 1e-9) && Near(heel->second, c.b1, 1e-9)));
    // The R labels: under the middle of a diagonal, else at the middle of the arc's ends.
    EXPECT_TRUE(Has_Text("R1"));
    EXPECT_TRUE(Has_Text("R2"));
    const double w = Input_F->Pic1.Width;
    Expect_Box_At(Sym::R1, left ? 100 : w - 1100, 2400);
    Expect_Box_At(Sym::R2, left ? 100 : w - 1100, 2000);
    // A straight leg 2 asks for no S-bend radii and no C1; the mirrored sketch still carries C2.
    EXPECT_FALSE(Box_Shown(Sym::R5));
    EXPECT_FALSE(Box_Shown(Sym::C1));
    EXPECT_EQ(Box_Shown(Sym::C2), !left);
    EXPECT_TRUE(Input_F->F_Tenchi[0].Visible);
    Keep(Name("_r" + std::to_string(static_cast<int>(c.R1))));
  }
}

TEST_F(BranchRS, TurnedLegOneRowByRow) {
  for (const char* side : {"左", "右"}) {
    for (const Fold_Row& r : Fold_Rows) {
      SCOPED_TRACE(std::string(r.tate) + side + " R " + std::to_string(r.R) + " cmp " + std::to_string(r.cmp));
      Direction(r.tate, side);
      // End 2 500, 600 or 700 wide against the share 600: a fold radius of 100.
      Branch_RS_Sizes s = RS_Item(r.R);
      s.W2 = 600 + 100 * r.cmp;
      Run(s);
      Plan_Origin();
      const bool left = side == std::string("左");
      // Turned: Lh1 = F1 + H2 - R2 = 300 + 450 - 250 = 500; the end from F1 300 to F1 + H2 750.
      const double x0 = left ? 0 : 1000, xb = left ? 600 : 400, d = left ? -1 : 1, Li1 = r.R > 1 ? 150 : 0;
      Turned_Place t;
      t.a0 = {x0, 0}, t.a1 = {x0, Li1};
      t.c0 = {xb + d * s.W2, 300}, t.c1 = {xb + d * s.W2, 750}, t.c2 = {xb, 750}, t.c3 = {xb, 300};
      t.ic = {t.c0.x, Li1}, t.hc = {t.c0.x, 500}, t.h = {x0, 500}, t.m = {(x0 + t.c0.x) / 2, 300};
      t.r = 100;
      t.low = left;
      t.c3c2_down = left ? 2 : 6;  // behind leg 2 when leg 2 lies on the left
      Expect_Turned_Leg(r, t);
      Expect_Line_Pen(t.c3, {xb, 0}, 2, "c3-b0");
      EXPECT_FALSE(Input_F->F_Tenchi[0].Visible);  // no frame for the turned leg
      Keep(Name("_r" + std::to_string(static_cast<int>(r.R)) +
                (r.cmp < 0 ? "_narrow" : r.cmp > 0 ? "_wide" : "_even")));
    }
  }
}

TEST_F(BranchRS, SBendsOfLegTwoByKindAndSide) {
  struct Case {
    double F3, F4;
    const char* kind;
  } cases[] = {{-100, 100, "芯ﾌﾚ"}, {100, 100, "外ﾌﾚ"}, {-100, -100, "内ﾌﾚ"}};
  const double R = RS_Bend_R;
  for (const char* side : {"左", "右"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(side) + c.kind);
      Direction("横", side);
      Branch_RS_Sizes s = RS_Item();
      s.F3 = c.F3, s.F4 = c.F4;
      s.R3 = s.R4 = s.R5 = s.R6 = R;
      s.Sita_R3 = s.Sita_R4 = s.Sita_R5 = s.Sita_R6 = 30;
      s.C3 = s.C4 = R;  // each side rises R over its bend
      s.C2 = 1500 - 200 - R;
      s.C5 = 1500 - 550 - R;
      Run(s);
      EXPECT_EQ(Fure_Kind, c.kind);
      const bool left = side == std::string("左");
      const double e = left ? 1 : -1, xs = left ? 600 : 400, xo = left ? 1000 : 0;
      // The side along the dividing wall bends after the wall (550), or after C1 (200) for an outward
      // offset; the outer side after C1. Positive shifts run away from leg 1.
      const double u0 = c.kind == std::string("外ﾌﾚ") ? 200 : 550;
      auto bend = [&](double x, double y, double shift) {
        const double dir = e * shift > 0 ? 1 : -1;
        const Figure_Point p{x, y}, q{x + e * shift, y + R};
        Expect_S_Bend({p.x + dir * R, p.y}, R, p, {q.x - dir * R, q.y}, R, q);
      };
      bend(xs, u0, c.F3);
      bend(xo, 200, c.F4);
      // The straights before and after each bend, and end 3 between the two sides at L1.
      EXPECT_TRUE(Has_Line(xs, 0, xs, u0));
      EXPECT_TRUE(Has_Line(xo, 0, xo, 200));
      EXPECT_TRUE(Has_Line(xs + e * c.F3, u0 + R, xs + e * c.F3, 1500));
      EXPECT_TRUE(Has_Line(xo + e * c.F4, 200 + R, xo + e * c.F4, 1500));
      // Entry boxes of the bends: R5 and C1 with an outer shift.
      EXPECT_TRUE(Box_Shown(Sym::R5));
      EXPECT_TRUE(Box_Shown(Sym::C1));
      Keep(Name(std::string("_") + (c.kind == std::string("芯ﾌﾚ") ? "centre" : c.kind == std::string("外ﾌﾚ") ? "out" : "in")));
    }
  }
}

TEST_F(BranchRS, DividingWallOnThePrintedSheetAndReloads) {
  struct Case {
    const char* tate;
    double wall;
  } cases[] = {{"横", 550}, {"立上げ", 750}, {"立下げ", 750}};  // F1 + W2 - R2; F1 + H2
  for (const char* side : {"左", "右"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.tate) + side);
      Direction(c.tate, side);
      Print_Sheet();
      for (int k : {Sym::W1, Sym::H1, Sym::S1, Sym::S2, Sym::W2, Sym::H2, Sym::W3, Sym::H3, Sym::F1, Sym::F2, Sym::F3,
                    Sym::F4, Sym::L1, Sym::C1, Sym::C2})
        Size_Value[static_cast<std::size_t>(Slot(k))] = 100;
      Branch_RS_Sizes s = RS_Item();
      s.Split_Length = 0;  // the report run passes 0
      Run(s);
      EXPECT_EQ(s.Split_Length, c.wall);
      EXPECT_TRUE(Has_Line(side == std::string("左") ? 600 : 400, 0, side == std::string("左") ? 600 : 400, c.wall));
      // No side view: the origin stays the printed sheet's.
      const double ox = Figure_Origin_X, oy = Figure_Origin_Y;
      Figure_Origin(0);
      EXPECT_EQ(ox, Figure_Origin_X);
      EXPECT_EQ(oy, Figure_Origin_Y);
      for (const char* t : {"端1", "端2", "端3"}) EXPECT_TRUE(Has_Text(t)) << t;
      for (const char* t : {"R1", "R2", "R5"}) EXPECT_FALSE(Has_Text(t)) << t;
      if (c.tate != std::string("横")) {
        EXPECT_TRUE(Has_Text(c.tate == std::string("立上げ") ? "ｴﾙﾎﾞ立上げ" : "ｴﾙﾎﾞ立下げ"));
        EXPECT_TRUE(Has_Text(" 300"));
      }
      Keep(Name("_print"));
    }
  }
  // A reload works it out too; the entry form keeps the check's value.
  Print_Mode = "False";
  Target_Form = &Input_F.Instance();
  Direction("横", "左");
  Silent_Check = -1;
  Branch_RS_Sizes s = RS_Item();
  s.Split_Length = 0;
  Run(s);
  EXPECT_EQ(s.Split_Length, 550);
  Silent_Check = 0;
  s.Split_Length = 123;
  Run(s);
  EXPECT_EQ(s.Split_Length, 123);
}

TEST_F(BranchRS, SideViewOfTheTurnedElbowAsDrawn) {
  // R1 150, F1 700, F2 1300 (the rise), H1 400, H2 450, R2 650: Li1 = 550, Lh1 = 700 + 450 - 650 = 500.
  Shape_Name = "２又_R-S";
  Scale_BaseSize = 1500;
  Tenchi_Top[1] = 10, Tenchi_Bottom[1] = 10;
  for (const char* tate : {"立上げ", "立下げ"}) {
    SCOPED_TRACE(tate);
    Direction(tate, "左");
    Input_F->Pic1.Cls();
    double H1 = 400, H2 = 450, H3 = 400, F1 = 700, F2 = 1300, L1 = 1000, R1 = 150, R2 = 650;
    double Li1 = 550, Lh1 = 500, T = 50, D = 230;
    const Branch_RS_Sizes sizes{.H1 = H1, .H2 = H2, .H3 = H3, .L1 = L1, .F1 = F1, .F2 = F2, .R1 = R1, .R2 = R2};
    Byouga_2Mata_RS_Side(sizes, Li1, Lh1, T, D);
    EXPECT_EQ(Figure_Origin_X, Input_F->Pic1.Width - 3200);
    EXPECT_EQ(Figure_Origin_Y, Figure_Base_Y - 250);
    const bool up = tate == std::string("立上げ");
    auto expect_arc = [&](double x, double y, double r, double a0, double a1) {
      const vb::DrawOp* op = Arc_Op({x, y}, r);
      ASSERT_NE(op, nullptr);
      const auto& arc = std::get<vb::CircleOp>(op->op);
      EXPECT_NEAR(*arc.start, Deg_Rad(a0), 1e-12);
      EXPECT_NEAR(*arc.end, Deg_Rad(a1), 1e-12);
      EXPECT_EQ(arc.aspect, 1);
      EXPECT_EQ(Pen(*op), 2);
    };
    if (up) {
      // The inner side rises from (1300, 0) to (1300, 550), turns about (1150, 550) to (1150, 700) and
      // runs on to end 2 at (0, 700); the heel rises to (1700, 500), turns about (1050, 500) to
      // (1050, 1150) and runs to (0, 1150).
      EXPECT_EQ(Line_Pen({1300, 0}, {1300, 550}), 2);
      expect_arc(1150, 550, 150, 0, 90);
      EXPECT_EQ(Line_Pen({1150, 700}, {0, 700}), 2);
      EXPECT_EQ(Line_Pen({1700, 0}, {1700, 500}), 2);
      expect_arc(1050, 500, 650, 0, 90);
      EXPECT_EQ(Line_Pen({1050, 1150}, {0, 1150}), 2);
      // Leg 2 behind, both sides ten to the left at its far end, and its end bar.
      EXPECT_EQ(Line_Pen({1300, 0}, {1290, 1000}), 6);
      EXPECT_EQ(Line_Pen({1700, 0}, {1690, 1000}), 6);
      EXPECT_EQ(Line_Pen({1290, 1020}, {1690, 1020}), 6);
      EXPECT_EQ(Line_Pen({1290, 1020}, {1270, 1020}), 6);
    } else {
      // The main duct at x = 0 .. 400; the leg leaves to the right, its end plane on x = 1700.
      EXPECT_EQ(Line_Pen({400, 0}, {400, 550}), 2);
      expect_arc(550, 550, 150, 90, 180);
      EXPECT_EQ(Line_Pen({550, 700}, {1700, 700}), 2);
      EXPECT_EQ(Line_Pen({0, 0}, {0, 500}), 2);
      expect_arc(650, 500, 650, 90, 180);
      EXPECT_EQ(Line_Pen({650, 1150}, {1700, 1150}), 2);
      EXPECT_EQ(Line_Pen({0, 0}, {-10, 1000}), 6);
      EXPECT_EQ(Line_Pen({400, 0}, {390, 1000}), 6);
    }
    // The heel and the inner side meet end 2's plane, end 2 H2 high: 1150 - 700 = 450.
    // The leg number "1" in the middle of the main duct.
    vb::Control& label = Input_F->L_Num[6];
    EXPECT_TRUE(label.Visible);
    EXPECT_EQ(label.Left, PX(up ? 1500 : 200) - label.Width / 2);
    EXPECT_EQ(label.Top, PY(35) - label.Height / 2);
    // The boxes of the rise and the radii: the heel box at (F2 + H1, F1 + H2) going up, (-150, 1150)
    // going down; the inner box at the middle of the corner, going up 100 to the left of it.
    vb::TextBox& r2 = Input_F->Size[Slot(Sym::R2)];
    const double r2_left = r2.Left, r2_top = r2.Top;
    Pic_SizeBox(Slot(Sym::R2), up ? 1700 : -150, 1150, up ? "左" : "右");
    EXPECT_EQ(r2.Left, r2_left);
    EXPECT_EQ(r2.Top, r2_top);
    vb::TextBox& r1 = Input_F->Size[Slot(Sym::R1)];
    const double r1_left = r1.Left, r1_top = r1.Top;
    Pic_SizeBox(Slot(Sym::R1), up ? 1225 - 100 : 475, 625 - 20, up ? "左" : "右");
    EXPECT_EQ(r1.Left, r1_left);
    EXPECT_EQ(r1.Top, r1_top);
    EXPECT_TRUE(Box_Shown(Sym::F2));
    Keep(std::string("branch_rs_side_") + (up ? "up" : "down"));
  }
}

TEST_F(BranchRS, SheetArea) {
  // Leg 1, girth 600 + 500 + 400 + 450 = 1950: in the plane 300 + 300 + 300 + 250 = 1150 long,
  // 2.2425 m²; turned 300 + 300 + 200 + 225 = 1025 long, 1.99875 m².
  Branch_RS_Sizes s = RS_Item();
  EXPECT_NEAR(Branch_RS_Leg1_Area(s, "横", 0), 2.2425, 1e-6);
  EXPECT_NEAR(Branch_RS_Leg1_Area(s, "立上げ", 0), 1.99875, 1e-6);
  EXPECT_NEAR(Branch_RS_Leg1_Area(s, "立下げ", 0), 1.99875, 1e-6);
  EXPECT_EQ(Branch_RS_Leg1_Area(s, "", 0), 0);
  // Leg 2, girth 400 + 400 + 400 + 400 = 1600, with C2 300: (1500 - 200 - 300) x 1600 + 2 (400 + 400) x 200
  // + 2 (400 + 400) x 300 = 1,600,000 + 320,000 + 480,000 mm². An outward or inward offset adds half the
  // smaller shift: 40 for F3 100 and F4 80, 25 for F3 50 and F4 80 (1600 x 40 and 1600 x 25).
  s.C2 = 300;
  EXPECT_NEAR(Branch_RS_Leg2_Area(s, "芯ﾌﾚ", 0), 2.4, 1e-6);
  s.F3 = 100, s.F4 = 80;
  EXPECT_NEAR(Branch_RS_Leg2_Area(s, "外ﾌﾚ", 0), 2.464, 1e-6);
  s.F3 = 50;
  EXPECT_NEAR(Branch_RS_Leg2_Area(s, "外ﾌﾚ", 0), 2.44, 1e-6);
  EXPECT_EQ(Branch_RS_Leg2_Area(s, "?", 0), 0);
  // Through the figure, turned: 1.99875 + (0 x 1600 + 320,000 + 1600 x 1300) / 10^6 = 4.39875.
  Size_Entered = -1;
  Direction("立上げ", "左");
  s = RS_Item();
  Run(s);
  EXPECT_EQ(std::string(Input_F->LB_Heibei.Caption), "4.40");
}

}  // namespace
}  // namespace branch_rs_figure_test
}  // namespace mrx6
