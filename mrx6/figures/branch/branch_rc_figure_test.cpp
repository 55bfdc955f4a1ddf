// The ２又_R-C sketch: its slots, its tangent lengths and points at θ 45 and 90, the end line of the bent
// leg, the display list on the entry form and the printed sheet for both sides, the size bands, the
// frames, the fold marks of the straight leg and the sheet area.
#include <cmath>
#include <string>
#include <vector>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/branch/figure_registry.h"
#include "mrx6/figures/branch/rc_figure.h"
#include "mrx6/figures/branch/test_fixture.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/branch/rows.h"

namespace mrx6 {
namespace branch_rc_figure_test {
namespace {

// The item as the check's first pass leaves it: W1 600 split 300 / 300, leg A to W2 350 at θ 45 on R1 301
// and R2 481.063, C1 = C2 = 125, the outer straights C5 319.974 and C6 199.263, Rf 301.776; leg B to W3
// 350 over L1 600 with F1 0, F2 50 and no end straights.
//   tan 22.5° = 0.414213562: T1 = cut(301 · t) = cut(124.6783) = 124.678, D1 = D2 = 0.322;
//   T2 = cut(481.063 · t) = cut(199.2628) = 199.262, E1 = 319.974 - 199.262 = 120.712, E2 = 0.001.
Branch_RC_Sizes RC_First_Pass() {
  Branch_RC_Sizes s;
  s.S1 = 300, s.S2 = 300, s.W1 = 600, s.H1 = 300, s.W2 = 350, s.H2 = 300, s.W3 = 350, s.H3 = 300, s.L1 = 600;
  s.F1 = 0, s.F2 = 50, s.R1 = 301, s.R2 = 481.063, s.C1 = 125, s.C2 = 125, s.C3 = 0, s.C4 = 0;
  s.C5 = 319.974, s.C6 = 199.263, s.Sita = 45, s.Rf = 301.776, s.Rm = 481.063;
  return s;
}

// Leg A square to end 1: W2 350 with C1 = C2 = 150 and R2 400; the end of leg A is then the line from
// (-150, 150) to (-150, 500) for 左, so C5 = C1 + W2 = 500 and C6 = S1 + C2 = 450.
Branch_RC_Sizes RC_Right_Angle(double R1) {
  Branch_RC_Sizes s = RC_First_Pass();
  s.Sita = 90, s.R1 = R1, s.R2 = 400, s.C1 = s.C2 = 150, s.C5 = 500, s.C6 = 450;
  return s;
}

class BranchRC : public testing::BranchFigureTest {
 protected:
  void SetUp() override {
    testing::Plain_Entry_Forms();
    BranchFigureTest::SetUp();
    testing::Family_Shape_Rows(branch_rows::Family);
    Use_Shape("２又_R-C");
    Muki_LR = Muki_LR2 = "左";
    for (vb::ComboBox& c : Input_F->CBox_Tenchi)
      for (const std::string* w : {&Word_Tenchi_None, &Word_Tenchi_Middle, &Word_Bot_Even, &Word_Top_Even}) c.AddItem(*w);
    for (vb::ComboBox& c : Input_F->CBox_Tenchi) c.Text = Word_Tenchi_None;
  }
  static void Run(Branch_RC_Sizes s) { Store_Figure_Worked(Byouga_2Mata_RC(s), Input_F->Sizes()); }
  static int Count_Line(Figure_Point p, Figure_Point q) {
    int n = 0;
    for (const vb::LineOp& l : Lines())
      if (std::fabs(l.x1 - PX(p.x)) < 1e-6 && std::fabs(l.y1 - PY(p.y)) < 1e-6 && std::fabs(l.x2 - PX(q.x)) < 1e-6 &&
          std::fabs(l.y2 - PY(q.y)) < 1e-6)
        ++n;
    return n;
  }
  static bool Line_Of(Figure_Point p, Figure_Point q) { return Has_Line(p.x, p.y, q.x, q.y); }
  // A control stands where the service would put it for the given arguments.
  template <class Place>
  static void Expect_Placed(vb::Control& c, Place place) {
    const double left = c.Left, top = c.Top;
    EXPECT_TRUE(c.Visible);
    place();
    EXPECT_EQ(c.Left, left);
    EXPECT_EQ(c.Top, top);
  }
  static std::string Side_Name() { return Muki_LR2 == "左" ? "left" : "right"; }
};

TEST_F(BranchRC, CopiesEachParameterIntoItsSlotFirst) {
  Register_Branch_Figures();
  Entry_Sizes().fill(-7);
  // Parameter n carries 100 + n, through the dispatcher's table as the check calls it.
  Call_Figure("２又_R-C", {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111,
                           112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122});
  const int slots[22] = {28, 29, 0, 1, 2, 3, 4, 5, 12, 8, 9, 16, 17, 31, 32, 33, 34, 35, 36, 38, 49, 50};
  for (int n = 0; n < 22; ++n) {
    SCOPED_TRACE(n + 1);
    EXPECT_EQ(Entry_Sizes()[static_cast<std::size_t>(slots[n])], 101 + n);
  }
  EXPECT_EQ(Entry_Sizes()[13], 109 - 116 - 117);  // L2 = L1 - C3 - C4
  for (int other : {6, 7, 10, 11, 14, 15, 18, 19, 30, 37, 39, 45, 48}) EXPECT_EQ(Entry_Sizes()[static_cast<std::size_t>(other)], -7);
}

TEST_F(BranchRC, TangentsAndTheEndOfTheBentLeg) {
  for (const char* side : {"左", "右"}) {
    SCOPED_TRACE(side);
    const Branch_RC_Sizes s = RC_First_Pass();
    const Branch_RC_Geometry g = Branch_RC_Compute(s, side);
    EXPECT_NEAR(g.T1, 124.678, 1e-9);
    EXPECT_NEAR(g.D1, 0.322, 1e-9);
    EXPECT_NEAR(g.D2, 0.322, 1e-9);
    EXPECT_NEAR(g.T2, 199.262, 1e-9);
    EXPECT_NEAR(g.E1, 120.712, 1e-9);
    EXPECT_NEAR(g.E2, 0.001, 1e-9);
    // End 2 is as wide as W2 and square to leg A, whose direction is (∓sin 45, cos 45).
    const double dx = g.A[10].x - g.A[5].x, dy = g.A[10].y - g.A[5].y;
    EXPECT_NEAR(std::hypot(dx, dy), 350.00, 0.01);
    EXPECT_NEAR(dx * g.u.x + dy * g.u.y, 0, 0.01);
    // End 3 is as wide as W3 and square to leg B.
    EXPECT_NEAR(g.B[8].x - g.B[4].x, side == std::string("左") ? 350 : -350, 1e-9);
    EXPECT_EQ(g.B[8].y, g.B[4].y);
    // 左: A5 = (0, 125) + 125·u = (-88.388, 213.388); 右 mirrors it about x = 300.
    EXPECT_NEAR(g.A[5].x, side == std::string("左") ? -88.388 : 688.388, 1e-3);
    EXPECT_NEAR(g.A[5].y, 213.388, 1e-3);
  }
  // θ 90: the end of leg A is the line (-150, 150)-(-150, 500) for every inner radius code.
  for (double R1 : {0.0, 1.0, 120.0}) {
    SCOPED_TRACE(R1);
    const Branch_RC_Geometry g = Branch_RC_Compute(RC_Right_Angle(R1), "左");
    EXPECT_EQ(g.A[5].x, -150);
    EXPECT_EQ(g.A[5].y, 150);
    EXPECT_EQ(g.A[10].x, -150);
    EXPECT_EQ(g.A[10].y, 500);
    if (R1 <= 1) { EXPECT_EQ(g.D1, 0); }
  }
  // A direction of neither side sets no point.
  const Branch_RC_Geometry none = Branch_RC_Compute(RC_First_Pass(), "");
  EXPECT_FALSE(none.sided);
  EXPECT_EQ(none.A[10].y, 0);
}

TEST_F(BranchRC, FirstPassOnTheEntryForm) {
  for (const char* side : {"左", "右"}) {
    SCOPED_TRACE(side);
    Muki_LR2 = side;
    const bool left = side == std::string("左");
    Run(RC_First_Pass());
    EXPECT_EQ(Figure_Origin_X, Figure_Base_X + 2000);
    EXPECT_EQ(Figure_Origin_Y, Figure_Base_Y - 200);
    EXPECT_FLOAT_EQ(Scale_BaseSize, 600);  // B8y and W1 above A10y 460.874
    const Branch_RC_Geometry g = Branch_RC_Compute(RC_First_Pass(), side);
    // The arcs of leg A: inner about (x0 ∓ 301, D1), outer about (300 ∓ 481.063, E1), 0..45 or 135..180.
    const double d = left ? -1 : 1, x0 = left ? 0 : 600;
    const vb::CircleOp* inner = Arc(x0 + d * 301, 0.322, 301);
    const vb::CircleOp* outer = Arc(300 + d * 481.063, 120.712, 481.063);
    ASSERT_NE(inner, nullptr);
    ASSERT_NE(outer, nullptr);
    EXPECT_NEAR(*inner->start, Deg_Rad(left ? 0 : 135), 1e-12);
    EXPECT_NEAR(*outer->end, Deg_Rad(left ? 45 : 180), 1e-12);
    EXPECT_TRUE(Has_Line(x0, 0, x0, 0.322));
    EXPECT_TRUE(Line_Of(g.A[4], g.A[5]));
    EXPECT_TRUE(Has_Line(300, 0, 300, -20));
    // Leg B: the near side straight up, the far side shifting 50 outwards over the whole length.
    const double xo = left ? 600 : 0, xt = left ? 650 : -50;
    EXPECT_TRUE(Has_Line(300, 0, 300, 600));
    EXPECT_TRUE(Has_Line(xo, 0, xt, 600));
    // The F2 guide from (B8x, -80) up to B8, and the dimensions outside the far side of leg B:
    // L1 from (m, -20) to (m, 620) 300 picture units off, m the outer of B5x and B8x.
    EXPECT_TRUE(Has_Line(xt, -80, xt, 600));
    EXPECT_TRUE(Has_Dim_Line(xt, -20, xt, 620, left ? 0 : 180, 300));
    EXPECT_TRUE(Has_Dim_Line(xo, 0, xt, 0, 270, 600));  // F2 below the base
    EXPECT_TRUE(Has_Dim_Line(x0, 0, xo, 0, 270, 600));  // W1 × H1
    // C1 and C2 name their lines; the angle block stands in its column.
    for (const char* t : {"C1", "C2", "R1", "R2"}) EXPECT_TRUE(Has_Text(t)) << t;
    const double w = Input_F->Pic1.Width;
    EXPECT_TRUE(Has_Text(left ? "左側角度" : "右側角度"));
    Expect_Box_At(Sym::Sita1, left ? 100 : w - 1250, 3600);
    Expect_Box_At(Sym::C2, left ? 100 : w - 1100, 2800);
    Expect_Box_At(Sym::R2, left ? 100 : w - 1100, 2000);
    // s 600: frame offset 200, frame 1 on end 2, frame 3 on end 3 at half (左) or 0.6 (右) of it.
    Expect_Placed(Input_F->F_Tenchi[0], [&] {
      Pic_TenchiFrame(1, g.A[5].x, g.A[5].y, g.A[10].x, g.A[10].y, 90, 200, left ? "左" : "右");
    });
    Expect_Placed(Input_F->F_Tenchi[2], [&] {
      Pic_TenchiFrame(3, g.B[4].x, g.B[4].y, g.B[8].x, g.B[8].y, 90, left ? 100 : 120, left ? "右" : "左");
    });
    // Labels (200, 120, 100) for s up to 700.
    Expect_Placed(Input_F->L_SetuNum[1], [&] { Pic_SetuNum(2, g.A[5].x - (left ? 120 : -120), g.A[5].y, left ? 180 : 0, 0); });
    Expect_Placed(Input_F->L_SetuNum[0], [&] { Pic_SetuNum(1, xt + (left ? 100 : -100), -200, 270, 0); });
    Keep("branch_rc_45_entry_" + Side_Name());
  }
}

TEST_F(BranchRC, InnerAndOuterCornerCodes) {
  struct Case {
    const char* name;
    Branch_RC_Sizes s;
    bool frame1;
  };
  Branch_RC_Sizes sharp45 = RC_First_Pass(), chamfer60 = RC_First_Pass(), square_out = RC_First_Pass();
  sharp45.R1 = 0;
  chamfer60.R1 = 1, chamfer60.Sita = 60;
  square_out.R2 = 0;
  const Case cases[] = {
      {"90 R1 0", RC_Right_Angle(0), true},  {"90 R1 1", RC_Right_Angle(1), true},   {"45 R1 0", sharp45, false},
      {"60 R1 1", chamfer60, true},       {"45 R2 0", square_out, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Run(c.s);
    const Branch_RC_Geometry g = Branch_RC_Compute(c.s, "左");
    const Figure_Point* A = g.A;
    EXPECT_EQ(Input_F->F_Tenchi[0].Visible, c.frame1);
    EXPECT_TRUE(Input_F->F_Tenchi[2].Visible);
    if (c.s.R1 == 0) {
      // A square inner corner: up to (0, C1) and along the leg to its end.
      EXPECT_TRUE(Has_Line(0, 0, 0, c.s.C1));
      EXPECT_TRUE(Line_Of(A[3], A[5]));
    }
    if (c.s.R1 == 1) {
      // One chamfer from end 1 to end 2, no straight before it; below 90 it has no tangent length.
      if (c.s.Sita < 90) { EXPECT_EQ(g.T1, 0); }
      EXPECT_TRUE(Line_Of(A[1], A[5]));
      EXPECT_FALSE(Line_Of(A[1], A[2]));
    }
    if (c.s.Sita == 90 && c.s.R1 <= 1) {
      EXPECT_TRUE(Has_Line(0, c.s.R1 == 0 ? 150 : 0, -150, 150));
    }
    if (c.s.Sita == 60) {
      // T1 0: A5 = (0, 125) + 125·(-sin 60, cos 60) = (-108.253, 187.5).
      EXPECT_NEAR(A[5].x, -108.253, 1e-3);
      EXPECT_NEAR(A[5].y, 187.5, 1e-9);
    }
    if (c.s.R2 == 0) {
      // The outer side turns at (300, C5) and runs C6 along the leg: (159.100, 460.874).
      EXPECT_TRUE(Has_Line(300, 0, 300, 319.974));
      EXPECT_NEAR(A[10].x, 300 - 199.263 * std::sqrt(0.5), 1e-9);
      EXPECT_NEAR(A[10].y, 319.974 + 199.263 * std::sqrt(0.5), 1e-9);
      EXPECT_TRUE(Line_Of(A[8], A[10]));
      EXPECT_EQ(Arc(300 - 481.063, 120.712, 481.063), nullptr);
    }
    Keep(std::string("branch_rc_") + (c.s.Sita == 90 ? "90" : c.s.Sita == 60 ? "60" : "45") + "_r1_" +
         std::to_string(static_cast<int>(c.s.R1)) + "_r2_" + std::to_string(static_cast<int>(c.s.R2)) + "_entry_left");
  }
}

TEST_F(BranchRC, StraightsAndOffsetsOfLegB) {
  // C3 100 and C4 50: B2 (300, 100), B3 (300, 550), B7 (650, 550); m = 650.
  Branch_RC_Sizes s = RC_First_Pass();
  s.C3 = 100, s.C4 = 50;
  Run(s);
  EXPECT_TRUE(Has_Line(600, 0, 600, 100));
  EXPECT_TRUE(Has_Line(600, 100, 650, 550));
  EXPECT_TRUE(Has_Dim_Line(650, -20, 650, 100, 0, 600));
  EXPECT_TRUE(Has_Dim_Line(650, 550, 650, 620, 0, 600));
  // C3 = C4 = 0: both boxes still stand, on zero-length lines at the foot and the head.
  Run(RC_First_Pass());
  EXPECT_TRUE(Box_Shown(Sym::C3));
  EXPECT_TRUE(Box_Shown(Sym::C4));
  EXPECT_TRUE(Has_Dim_Line(650, -20, 650, -20, 0, 600));
  EXPECT_TRUE(Has_Dim_Line(650, 620, 650, 620, 0, 600));
  // F2 -30: its dimension moves above the top (B8 to (B5x, B8y), 200 up) with a guide up from B5.
  s = RC_First_Pass();
  s.F2 = -30, s.W3 = 270;
  Run(s);
  EXPECT_TRUE(Has_Dim_Line(570, 600, 600, 600, 90, 200));
  EXPECT_FALSE(Has_Dim_Line(600, 0, 570, 0, 270, 600));
  EXPECT_TRUE(Has_Line(600, 0, 600, 650));
  // L1 stands outside B5, the outer of the two.
  EXPECT_TRUE(Has_Dim_Line(600, -20, 600, 620, 0, 300));
  // F1 20: the guide up from B1 to 50 above the top.
  s = RC_First_Pass();
  s.F1 = 20, s.F2 = 70;
  Run(s);
  EXPECT_TRUE(Has_Line(300, 0, 300, 650));
  EXPECT_TRUE(Has_Dim_Line(300, 600, 320, 600, 90, 200));
  Keep("branch_rc_offsets_entry_left");
}

TEST_F(BranchRC, BandEdges) {
  // W1 500 split 250 / 250, W2 250 at 90 on R1 0 and R2 200 (C1 = C2 = 100, C5 350, C6 350): end 2
  // is (-100, 100)-(-100, 350), so L1 governs the scale from 500 up.
  struct Case {
    double L1, D, frame;
  } cases[] = {{550, 60, 150}, {551, 80, 200}, {650, 80, 200}, {651, 100, 200},
               {800, 100, 200}, {801, 100, 300}, {1200, 100, 300}, {1201, 200, 400}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.L1);
    Branch_RC_Sizes s = RC_Right_Angle(0);
    s.W1 = 500, s.S1 = s.S2 = 250, s.W2 = 250, s.W3 = 250, s.F2 = 0;
    s.C1 = s.C2 = 100, s.R2 = 200, s.C5 = 350, s.C6 = 350, s.L1 = c.L1;
    Run(s);
    ASSERT_FLOAT_EQ(Scale_BaseSize, static_cast<float>(c.L1));
    // The W2 pair c.D model mm left of end 2 (direction θ + 90 = 180).
    EXPECT_TRUE(Has_Line(-100 - c.D, 100, -100 - c.D, 350));
    Expect_Placed(Input_F->F_Tenchi[0], [&] { Pic_TenchiFrame(1, -100, 100, -100, 350, 90, c.frame, "左"); });
  }
}

TEST_F(BranchRC, ConnectionLabelBands) {
  // The far side of leg B (B8x = 500) and end 2 (A5 (-100, 100)) place the labels by (d, w, v).
  struct Case {
    double L1, d, w, v;
  } cases[] = {{500, 170, 120, 100}, {550, 170, 120, 100}, {700, 200, 120, 100}, {900, 300, 120, 150},
               {1000, 350, 120, 150}, {1500, 450, 120, 150}, {1900, 550, 120, 150}, {1901, 650, 250, 250}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.L1);
    Branch_RC_Sizes s = RC_Right_Angle(0);
    s.W1 = 500, s.S1 = s.S2 = 250, s.W2 = 250, s.W3 = 250, s.F2 = 0;
    s.C1 = s.C2 = 100, s.R2 = 200, s.C5 = 350, s.C6 = 350, s.L1 = c.L1;
    Run(s);
    Expect_Placed(Input_F->L_SetuNum[0], [&] { Pic_SetuNum(1, 500 + c.d / 2, -c.d, 270, 0); });
    Expect_Placed(Input_F->L_SetuNum[1], [&] { Pic_SetuNum(2, -100 - c.w, 100, 180, 0); });
    Expect_Placed(Input_F->L_SetuNum[2], [&] { Pic_SetuNum(3, 500 + c.v / 2, c.L1 + c.v, 0, 0); });
  }
}

TEST_F(BranchRC, FoldMarksOfTheShiftingSection) {
  struct Case {
    const char* setting;
    double H3, C3, C4;
    int lines_low, lines_high;
  } cases[] = {
      {"なし", 300, 100, 50, 0, 0},    // the heights agree: no default setting, no offset
      {"なし", 250, 100, 50, 1, 1},    // H3 below H1: the default 地平 moves the top
      {"天平", 250, 100, 50, 1, 1},    // tops level: the bottom moves
      {"上下芯", 250, 100, 50, 2, 2},  // both move: each fold drawn with each pen
      {"地平", 250, 0, 50, 0, 1},      // no straight at the base: only the fold at the top
      {"地平", 250, 100, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.setting) + " " + std::to_string(c.C3) + " " + std::to_string(c.C4));
    Input_F->CBox_Tenchi[2].Text = c.setting;
    Branch_RC_Sizes s = RC_First_Pass();
    s.H3 = c.H3, s.C3 = c.C3, s.C4 = c.C4;
    Run(s);
    const double top = s.L1 - s.C4;
    EXPECT_EQ(Count_Line({300, c.C3}, {600, c.C3}), c.lines_low);
    EXPECT_EQ(Count_Line({300, top}, {650, top}), c.lines_high);
  }
}

TEST_F(BranchRC, PrintedSheet) {
  for (const char* side : {"左", "右"}) {
    SCOPED_TRACE(side);
    Muki_LR2 = side;
    Print_Sheet();
    Print_Tenchi_Texts = {"天1", "", "天3", ""};
    const Branch_RC_Sizes s = RC_First_Pass();
    const std::pair<int, double> v[] = {{Sym::W1, 600}, {Sym::H1, 300}, {Sym::S1, 300}, {Sym::S2, 300},
                                        {Sym::W2, 350}, {Sym::H2, 300}, {Sym::W3, 350}, {Sym::H3, 300},
                                        {Sym::F1, 0},   {Sym::F2, 50},  {Sym::L1, 600}, {Sym::C3, 0},
                                        {Sym::C4, 0}};
    for (auto [k, value] : v) Size_Value[static_cast<std::size_t>(Slot(k))] = value;
    Run(s);
    const bool left = side == std::string("左");
    const double xt = left ? 650 : -50;
    // Values on the lines: C1 and C2 as their own texts, the angle in the corner.
    EXPECT_TRUE(Has_Text("125"));
    if (left) {
      // One text of two lines: the caption and the rounded angle with its leading blank.
      bool found = false;
      for (const vb::TextOp& t : Texts()) found = found || t.text.find("左角度") != std::string::npos;
      EXPECT_TRUE(found);
      EXPECT_TRUE(Has_Text(" 45"));
    } else {
      EXPECT_TRUE(Has_Text("右角度"));
      EXPECT_TRUE(Has_Text(" 45"));
    }
    // L1 200 picture units off; an S1 of 300 is printed 150 below the base.
    EXPECT_TRUE(Has_Dim_Line(xt, -20, xt, 620, left ? 0 : 180, 200));
    EXPECT_TRUE(Has_Dim_Line(left ? 0 : 600, 0, 300, 0, 270, 150));
    // The values 0 (F1, C3, C4) draw no dimension at all.
    EXPECT_FALSE(Has_Dim_Line(xt, -20, xt, -20, left ? 0 : 180, 400));
    EXPECT_FALSE(Has_Dim_Line(300, 600, 300, 600, 90, 200));
    EXPECT_FALSE(Has_Text("0"));
    // The short joint codes and the top/bottom texts beside their ends; no entry-form captions.
    for (const char* t : {"端1", "端2", "端3", "天1", "天3"}) EXPECT_TRUE(Has_Text(t)) << t;
    for (const char* t : {"C1", "R1", "R2", "左側角度", "右側角度"}) EXPECT_FALSE(Has_Text(t)) << t;
    Keep("branch_rc_45_print_" + Side_Name());
  }
}

TEST_F(BranchRC, ListsAndSheetArea) {
  Setu_Names = {"FG", "共板", "内FG"};
  Size_Entered = -1;
  Run(RC_First_Pass());
  // Leg A: g1 = 476.776 / cos 45 - 451.776 = 222.487, g2 = 451.776 / cos 45 - 476.776 = 162.132;
  // (1200 · 0.322 + 384.619 · 1250 + 1300 · 0.322) / 10^6 = 0.481579. Leg B: 1250 · 600 / 10^6 = 0.75.
  EXPECT_EQ(std::string(Input_F->LB_Heibei.Caption), "1.23");
  EXPECT_NEAR(Item_Area, 1.231579, 1e-5);
  const Branch_RC_Sizes s = RC_First_Pass();
  const Branch_RC_Geometry g = Branch_RC_Compute(s, "左");
  EXPECT_NEAR(Branch_RC_LegA_Area(s, g, 0), 0.481579, 1e-6);
  // θ 90: (150 + 150 + (300 + 350) / 2) · 1250 = 781,250; a top/bottom value of 40 adds 20 · 1250.
  const Branch_RC_Sizes r = RC_Right_Angle(0);
  EXPECT_NEAR(Branch_RC_LegA_Area(r, Branch_RC_Compute(r, "左"), 0), 0.78125, 1e-6);
  EXPECT_NEAR(Branch_RC_LegA_Area(r, Branch_RC_Compute(r, "左"), 40), 0.80625, 1e-6);
  // Between 89 and 90 leg A keeps an area by the angled rule (it used to get none). The tangent
  // cut(301 · tan 44.75°) = 298.4 takes all of C1 and C2, so only the bend counts.
  Branch_RC_Sizes near = RC_First_Pass();
  near.Sita = 89.5;
  const double c = std::cos(89.5 * PI / 180), t = std::tan(0.5 * PI / 180);
  const double g1 = (476.776 / c - 451.776) * t, g2 = (451.776 / c - 476.776) * t;
  EXPECT_NEAR(Branch_RC_LegA_Area(near, Branch_RC_Compute(near, "左"), 0),
              (g1 + g2) * 1250 / 1e6, 1e-6);
  // Leg B with straights: 1250 · 450 + 2 · 600 · 100 + 2 · 650 · 50 = 747,500.
  Branch_RC_Sizes b = RC_First_Pass();
  b.C3 = 100, b.C4 = 50;
  EXPECT_NEAR(Branch_RC_LegB_Area(b), 0.7475, 1e-6);
  // The per-leg lists and the flanged ends in the accessory list (ends 1 and 3).
  EXPECT_EQ(MaxSize_List[0], 350);
  EXPECT_EQ(MaxSize_List[1], 350);
  EXPECT_EQ(MaxSize_List[2], 0);
  EXPECT_EQ(Leg_MaxSize[0], 600);
  EXPECT_EQ(Leg_MaxSize[2], 350);
  EXPECT_EQ(Accessory_Pos, 2);
  // Without a confirmed size or a changed option the area stands.
  Size_Entered = 0;
  Input_F->LB_Heibei.Caption = "x";
  Run(RC_First_Pass());
  EXPECT_EQ(std::string(Input_F->LB_Heibei.Caption), "x");
}

}  // namespace
}  // namespace branch_rc_figure_test
}  // namespace mrx6
