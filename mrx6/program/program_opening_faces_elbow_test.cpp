// The faces of the variant short pipe, the elbow and the taper elbows on their display lists, in item
// millimetres from the face's drawing origin.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/sketch/opening_faces.h"
#include "mrx6/program/opening_fixture.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/program/shape_rows_fixture.h"

namespace mrx6::testing {
namespace elbow_face_tests {

class BentFacesTest : public OpeningTest {
 protected:
  void SetUp() override {
    Input_F_Install();
    OpeningTest::SetUp();
    testing::Program_Shape_Rows();
    Setu_Names.clear();
  }
  void Face(int16_t index) {
    Kaikou_Men_Index = index;
    Target_Picture().Cls();
    Kaikou_Men_Set(Input_F->Sizes());
  }
  std::string Box_Text(int sym) { return Form().Size[Box(sym)].Text; }
  static std::vector<vb::CircleOp> Arcs() {
    std::vector<vb::CircleOp> out;
    for (const vb::DrawOp& op : Ops())
      if (const auto* c = std::get_if<vb::CircleOp>(&op.op)) out.push_back(*c);
    return out;
  }
  static void Expect_Arc(const vb::CircleOp& a, double cx, double cy, double r, double start, double end) {
    EXPECT_NEAR(MX(a.x), cx, 1e-9);
    EXPECT_NEAR(MY(a.y), cy, 1e-9);
    EXPECT_NEAR(a.radius, r * K(), 1e-9);
    EXPECT_NEAR(*a.start * 180 / std::numbers::pi, start, 1e-9);
    EXPECT_NEAR(*a.end * 180 / std::numbers::pi, end, 1e-9);
  }
  // The texts that name a face: none on a printed sheet.
  static int Face_Labels() {
    int n = 0;
    for (const std::string& t : Texts()) n += t.find("面") != std::string::npos;
    return n;
  }
  static std::pair<double, double> Text_At(const std::string& text) {
    for (const vb::DrawOp& op : Ops())
      if (const auto* t = std::get_if<vb::TextOp>(&op.op); t && t->text == text) return {t->x, t->y};
    return {NAN, NAN};
  }
};

// ---- Variant short pipe.

class VariantPipeTest : public BentFacesTest {
 protected:
  // W1 400 × H1 300, L1 1000; the wall pushed out F1 100 over W2; C1 + C2 + W2 + C3 + C4 = L1.
  static void Item(double C1, double C2, double W2, double C3, double C4, double R1 = 0, double R2 = 0) {
    Kaikou_Size = {};
    Kaikou_Size_Rec& k = Kaikou_Size;
    k.W1 = 400, k.H1 = 300, k.L1 = 1000, k.F1 = 100;
    k.C1 = C1, k.C2 = C2, k.W2 = W2, k.C3 = C3, k.C4 = C4, k.R1 = R1, k.R[2] = R2;
  }
};

TEST_F(VariantPipeTest, SlantedTransitionsOnBothWidthPlates) {
  Shape("変形短管");
  Item(200, 100, 300, 100, 300);
  Face(0);
  // Straights less their 20 of joint allowance: A1 180, A4 280; slants B2 = B3 = 100.
  Expect_Segments(Outlines(), {{0, 20, 0, 980}, {400, 980, 400, 700}, {400, 700, 500, 600}, {500, 600, 500, 300},
                               {500, 300, 400, 200}, {400, 200, 400, 20}});
  const auto dims = Dim_Lines();
  EXPECT_TRUE(Has_Segment(dims, {0, -80, 400, -80}));      // W1
  EXPECT_TRUE(Has_Segment(dims, {400, -130, 500, -130}));  // F1
  EXPECT_TRUE(Has_Segment(dims, {550, 0, 550, 200}));      // C1 from the pipe end
  EXPECT_TRUE(Has_Segment(dims, {850, 200, 850, 300}));    // C2, out at 350
  EXPECT_TRUE(Has_Segment(dims, {550, 300, 550, 600}));    // W2
  EXPECT_TRUE(Has_Segment(dims, {850, 600, 850, 700}));    // C3
  EXPECT_TRUE(Has_Segment(dims, {550, 700, 550, 1000}));   // C4 to the pipe end
  EXPECT_EQ(Box_Text(Sym::C4), "300");
  EXPECT_EQ(Texts(), (std::vector<std::string>{"1000", "←3面", "4面→"}));
  EXPECT_EQ(Kaikou_Men_W, 500);
  EXPECT_EQ(Kaikou_Men_H, 1000);
  EXPECT_EQ(Scale_BaseSize, 1000);

  Face(1);  // the mirror: the offset wall on the left
  Expect_Segments(Outlines(), {{100, 20, 100, 200}, {100, 200, 0, 300}, {0, 300, 0, 600}, {0, 600, 100, 700},
                               {100, 700, 100, 980}, {500, 980, 500, 20}});
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {0, -130, 100, -130}));  // F1 from P1 to the offset wall
  EXPECT_EQ(Texts(), (std::vector<std::string>{"1000", "←4面", "3面→"}));
  EXPECT_EQ(Kaikou_Men_W, 500);
}

TEST_F(VariantPipeTest, RoundedStepsAndAStraightThatTakesTheAllowance) {
  Shape("変形短管");
  // R1 30 beside C1 40: the radius is held to the straight's 20 and the straight is drawn 0 long;
  // R2 50 beside C4 460 (440 drawn) leaves 390 of straight.
  Item(40, 0, 500, 0, 460, 30, 50);
  Face(0);
  Expect_Segments(Outlines(), {{0, 20, 0, 980}, {400, 980, 400, 590}, {450, 540, 500, 540}, {500, 540, 500, 40},
                               {500, 40, 420, 40}, {400, 20, 400, 20}});
  const auto arcs = Arcs();
  ASSERT_EQ(arcs.size(), 2u);
  Expect_Arc(arcs[0], 450, 590, 50, 180, 270);
  Expect_Arc(arcs[1], 420, 20, 20, 90, 180);
  Face(1);
  ASSERT_EQ(Arcs().size(), 2u);
  Expect_Arc(Arcs()[1], 50, 540 + 50, 50, 270, 359);  // P6 (50, 540): ends at 359°, not a whole turn

  // C1 0 and C2 50: the slant carries the joint allowance (30 long), and C2 is measured from y = 0.
  Item(0, 50, 500, 50, 400);
  Face(0);
  EXPECT_TRUE(Has_Segment(Outlines(), {500, 50, 400, 20}));
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {850, 0, 850, 50}));
  // C2 0 and R1 0: a square step of F1 at end 1's side.
  Item(200, 0, 400, 100, 300);
  Face(0);
  EXPECT_TRUE(Has_Segment(Outlines(), {500, 200, 400, 200}));
}

TEST_F(VariantPipeTest, SideWallAndOffsetPlate) {
  Shape("変形短管");
  Item(200, 100, 300, 100, 300);
  Kaikou_Size.L1 = 1000.5;
  Face(2);
  Expect_Segments(Outlines(), {{0, 20, 0, 980.5}, {300, 980.5, 300, 20}});
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {0, -80, 300, -80}));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"1000.5", "2面→", "←1面"}));  // the length as entered
  EXPECT_EQ(Kaikou_Men_W, 300);
  EXPECT_EQ(Kaikou_Men_H, 1000.5);
  Face(3);  // the offset plate, scaled by the pipe's length
  Expect_Segments(Outlines(), {{0, 0, 0, 300}, {0, 300, 300, 300}, {300, 300, 300, 0}, {300, 0, 0, 0}});
  EXPECT_EQ(Scale_BaseSize, 1000.5f);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"300", "1面→", "←2面"}));
  EXPECT_EQ(Kaikou_Men_H, 300);
  Scale_BaseSize = 77;
  Face(4);
  EXPECT_EQ(Ops().size(), 1u);
  EXPECT_EQ(Scale_BaseSize, 77);
  EXPECT_EQ(Kaikou_Men_H, 300);
  // On paper: H1 above, the length text on the left, no labels.
  Print_Mode = "True";
  Target_Form = &Print_F.Instance();
  Size_Value.fill(1);
  Face(2);
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {0, 1080.5, 300, 1080.5}));
  const auto texts = Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "1000.5"), texts.end());
  EXPECT_EQ(Face_Labels(), 0);
}

// ---- Elbows.

class ElbowFacesTest : public BentFacesTest {
 protected:
  // W1 300, W2 400, H1 200, H2 250, legs F1 500 and F2 600, inner radius 100, square outer corner;
  // flange margins 30 at end 1 and 35 at end 2.
  void SetUp() override {
    BentFacesTest::SetUp();
    FG_Siro[1].FG_W = 30;
    FG_Siro[2].FG_W = 35;
    Muki_LR = "左";
  }
  static void Item() {
    Kaikou_Size = {};
    Kaikou_Size_Rec& k = Kaikou_Size;
    k.W1 = 300, k.W2 = 400, k.H1 = 200, k.H2 = 250, k.F1 = 500, k.F2 = 600, k.R1 = 100, k.R[2] = 0;
  }
};

TEST_F(ElbowFacesTest, FlatPlatesByDirection) {
  Shape("ｴﾙﾎﾞ");
  Item();
  Face(0);
  // Flat set: F1a 480, F2a 580, Ra 100, Rb 0; I1 480, I2 380. Layout A from X0 = 20.
  Expect_Segments(Outlines(), {{500, 20, 500, 500}, {400, 600, 20, 600}, {20, 1000, 800, 1000}, {800, 1000, 800, 20}});
  ASSERT_EQ(Arcs().size(), 1u);
  Expect_Arc(Arcs()[0], 400, 500, 100, 0, 90);
  const auto dims = Dim_Lines();
  EXPECT_TRUE(Has_Segment(dims, {500, -80, 800, -80}));   // W1
  EXPECT_TRUE(Has_Segment(dims, {20, -130, 500, -130}));  // F1
  EXPECT_TRUE(Has_Segment(dims, {-80, 600, -80, 1000}));  // W2
  EXPECT_TRUE(Has_Segment(dims, {-130, 20, -130, 600}));  // F2
  EXPECT_EQ(Box_Text(Sym::F1), "500");
  EXPECT_EQ(Texts(), (std::vector<std::string>{"←3面", "4面→"}));
  EXPECT_EQ(Kaikou_Men_W, 800);
  EXPECT_EQ(Kaikou_Men_H, 1000);
  EXPECT_EQ(Scale_BaseSize, 1000);

  Face(1);  // layout B: O1 980, O2 780
  Expect_Segments(Outlines(), {{0, 20, 0, 1000}, {0, 1000, 780, 1000}, {780, 600, 400, 600}, {300, 500, 300, 20}});
  ASSERT_EQ(Arcs().size(), 1u);
  Expect_Arc(Arcs()[0], 400, 500, 100, 90, 180);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"3面→", "←4面"}));

  // A right elbow: face 1 is layout B, with its labels.
  Muki_LR = "右";
  Face(0);
  EXPECT_TRUE(Has_Segment(Outlines(), {0, 20, 0, 1000}));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"3面→", "←4面"}));
  // Neither direction: no flat plate, the extent and scale kept.
  Muki_LR = "";
  Kaikou_Men_W = 7;
  Scale_BaseSize = 77;
  Face(0);
  EXPECT_EQ(Ops().size(), 1u);
  EXPECT_EQ(Kaikou_Men_W, 7);
  EXPECT_EQ(Scale_BaseSize, 77);
}

TEST_F(ElbowFacesTest, PlateLengthRules) {
  Shape("ｴﾙﾎﾞ");
  struct Case {
    const char* name;
    double F1, R1;
    bool closed;
    double F1a, Ra, Rig;
  };
  const Case cases[] = {
      {"plain", 500, 100, false, 480, 100, 100},
      {"end 2 wrapped: leg 2 to end 2 itself", 500, 100, true, 500, 100, 100},
      {"short leg 2 drawn 20", 15, 0, false, 20, 0, 0},
      {"leg 2 of 35", 35, 0, false, 15, 0, 0},
      // the arc held to the shorter leg: min(480, 580) flat, min(465, 570) wrapped
      {"radius beyond the legs", 500, 1000, false, 480, 480, 465},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tenkai_Setu_Names[2] = c.closed ? Word_Close : "";
    Item();
    Kaikou_Size.F1 = c.F1, Kaikou_Size.R1 = c.R1;
    Face(0);
    EXPECT_EQ(Kaikou_Erubo_Len.F1a, c.F1a);
    EXPECT_EQ(Kaikou_Erubo_Len.Ra, c.Ra);
    EXPECT_EQ(Kaikou_Erubo_Len.Rig, c.Rig);
  }
  // Wrapped end 2: layout A starts at x = 0, end 2's face itself; the wrap plates keep their margins.
  Tenkai_Setu_Names[2] = Word_Close;
  Item();
  Face(0);
  EXPECT_TRUE(Has_Segment(Outlines(), {400, 600, 0, 600}));
  Face(2);
  EXPECT_EQ(Kaikou_Men_H, 1800);
}

TEST_F(ElbowFacesTest, WrapPlatesAndEndFace) {
  Shape("ｴﾙﾎﾞ");
  Item();
  Face(2);
  // Wrap set: F1g 465, F2g 570, Rog 0: Og1 970, Og2 765; Lout = 970 + 765 + 30 + 35 = 1800.
  Expect_Segments(Outlines(), {{0, 20, 0, 1780}, {200, 1780, 200, 20}, {0, 1000, 200, 1000}});  // fold at W2 + F2
  EXPECT_EQ(Texts(), (std::vector<std::string>{"1800", "1面→", "←2面"}));
  EXPECT_EQ(Kaikou_Men_W, 200);
  EXPECT_EQ(Kaikou_Men_H, 1800);
  EXPECT_EQ(Scale_BaseSize, 1800);
  Face(3);
  // Lin = 50π + 30 + 35 + 470 + 365 = 1057.08: rounded inner corner, no fold; its whole part written.
  Expect_Segments(Outlines(), {{0, 20, 0, 900 + 50 * std::numbers::pi - 20},
                               {200, 900 + 50 * std::numbers::pi - 20, 200, 20}});
  EXPECT_EQ(Texts(), (std::vector<std::string>{"1057", "2面→", "←1面"}));
  EXPECT_DOUBLE_EQ(Kaikou_Men_H, 900 + 50 * std::numbers::pi);
  // The left and right labels stand 110 and 70 left of the plate.
  EXPECT_NEAR(MX(Text_At("2面→").first + Form_Picture("Input_F").FontSize * 3 * 5), -70, 1e-9);

  Face(4);
  Expect_Segments(Outlines(), {{0, 0, 0, 250}, {0, 250, 400, 250}, {400, 250, 400, 0}, {0, 0, 400, 0}});
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {0, -100, 400, -100}));
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {500, 250, 500, 0}));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"↓1面", "↑2面", "3面→"}));
  Muki_LR = "右";
  Face(4);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"↓1面", "↑2面", "4面→"}));
  Face(2);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"1800", "2面→", "←1面"}));
  Face(5);
  EXPECT_EQ(Ops().size(), 1u);
  EXPECT_EQ(Kaikou_Men_H, 1800);
}

TEST_F(ElbowFacesTest, BothCornersCutStraight) {
  Shape("両ﾃｰﾊﾟｰｴﾙﾎﾞ");
  Item();
  Kaikou_Size.S1 = 0, Kaikou_Size.S2 = 200, Kaikou_Size.C1 = 100, Kaikou_Size.C2 = 150;
  Face(0);
  // S1a 0, S2a 180, T1 = F2a 580, T2 = 480 − 180 = 300; K1 = 400 + 580 − 100 = 880, K2 = 300 + 480 − 150 = 630.
  Expect_Segments(Outlines(), {{500, 20, 500, 20},
                               {500, 20, 200, 600},
                               {200, 600, 20, 600},
                               {20, 1000, 650, 1000},
                               {650, 1000, 800, 900},
                               {800, 900, 800, 20}});
  EXPECT_TRUE(Arcs().empty());
  EXPECT_EQ(Texts(), (std::vector<std::string>{"←3面", "4面→"}));
  EXPECT_NEAR(MY(Text_At("4面→").second + Form_Picture("Input_F").FontSize / 2), 290, 1e-9);  // F2a / 2

  // Inner wrap: S1g 0, S2g 165, Tg1 570, Tg2 300, TIg = √(300² + 570²); one fold, at G1 + TIg.
  const double TIg = std::sqrt(300.0 * 300 + 570.0 * 570);
  Face(3);
  EXPECT_DOUBLE_EQ(Kaikou_Men_H, 165 + TIg + 65);
  EXPECT_TRUE(Has_Segment(Outlines(), {0, 30 + TIg, 200, 30 + TIg}));
  EXPECT_EQ(Outlines().size(), 3u);
  // Outer wrap: Kg1 870, Kg2 615, TO = √(150² + 100²); folds at both ends of the cut.
  const double TO = std::sqrt(150.0 * 150 + 100.0 * 100);
  Face(2);
  EXPECT_DOUBLE_EQ(Kaikou_Men_H, 615 + 870 + TO + 65);
  EXPECT_TRUE(Has_Segment(Outlines(), {0, 900, 200, 900}));
  EXPECT_TRUE(Has_Segment(Outlines(), {0, 900 + TO, 200, 900 + TO}));
}

TEST_F(ElbowFacesTest, LengthsAShapeDoesNotWorkOutKeepTheLastElbows) {
  Shape("外ﾃｰﾊﾟｰｴﾙﾎﾞ");
  Item();
  Kaikou_Size.C1 = 100, Kaikou_Size.C2 = 150;
  Face(2);
  EXPECT_EQ(Kaikou_Erubo_Len.K1, 880);  // W2 + F2a − C1 = 400 + 580 − 100
  Shape("ｴﾙﾎﾞ");
  Item();
  Face(2);
  EXPECT_EQ(Kaikou_Erubo_Len.K1, 880);
  EXPECT_EQ(Kaikou_Erubo_Len.Rb, 0);  // worked out again: R2 0
}

TEST_F(ElbowFacesTest, PrintedFlatPlateDimensions) {
  Shape("ｴﾙﾎﾞ");
  Item();
  Print_Mode = "True";
  Target_Form = &Print_F.Instance();
  Size_Value.fill(1);
  Face(1);  // layout B on paper: W2 and F2 stand left of the plate, 100 out
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {-100, 1000, -100, 600}));
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {-100, 600, -100, 20}));
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {0, -280, 300, -280}));  // W1 300 below
  EXPECT_EQ(Face_Labels(), 0);
}

}  // namespace elbow_face_tests
}  // namespace mrx6::testing
