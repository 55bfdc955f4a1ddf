// The faces of the paddle, the hopper and the radiused hopper on their display lists, in item
// millimetres from the face's drawing origin, and the printed position of an opening on a paddle.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/checks/hopper/hopper_checks.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/check_state.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/sketch/opening_faces.h"
#include "mrx6/figures/hopper/hopper_figure.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/program/shape_rows_fixture.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/program/opening_fixture.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/geometry/curves.h"
#include "platform/text/vb_number.h"

namespace mrx6::testing {
namespace paddle_face_tests {

class PaddleFacesTest : public OpeningTest {
 protected:
  void SetUp() override {
    Input_F_Install();
    OpeningTest::SetUp();
    testing::Program_Shape_Rows();
    Setu_Names.clear();  // no joint symbols on the ends: the outline lines alone
  }
  // W1 600 → W2 500 over L1 1040 (drawn 1000), straights S1 120 and S2 220 (drawn 100 and 200), the left
  // edge in by F1 50 and the right by F2 −50; ends 300 × 300 and 300 × 250.
  static void Item(double W1 = 600, double W2 = 500, double F1 = 50, double F2 = -50) {
    Kaikou_Size = {};
    Kaikou_Size_Rec& k = Kaikou_Size;
    k.W1 = W1, k.W2 = W2, k.H1 = 300, k.H2 = 250, k.L1 = 1040, k.S1 = 120, k.S2 = 220, k.F1 = F1, k.F2 = F2;
  }
  void Face(int16_t index) {
    Kaikou_Men_Index = index;
    Target_Picture().Cls();
    Kaikou_Men_Set(Input_F->Sizes());
  }
  std::string Box_Text(int sym) { return Form().Size[Box(sym)].Text; }
  static double Text_X(const std::string& text) {
    for (const vb::DrawOp& op : Ops())
      if (const auto* t = std::get_if<vb::TextOp>(&op.op); t && t->text == text) return t->x;
    return NAN;
  }
  static std::vector<vb::CircleOp> Arcs() {
    std::vector<vb::CircleOp> out;
    for (const vb::DrawOp& op : Ops())
      if (const auto* c = std::get_if<vb::CircleOp>(&op.op)) out.push_back(*c);
    return out;
  }
  void Print_On() {
    Print_Mode = "True";
    Target_Form = &Print_F.Instance();
    Size_Value.fill(1);
  }
};

TEST_F(PaddleFacesTest, TopPlateOutlineSizesAndState) {
  Shape("ﾊｺﾞｲﾀ");
  Hago_FGHeight[0] = 38;
  Item();
  Face(0);
  // s1 = 100, yb = 1000 − 200 = 800; the left edge moves in by F1, the right by F2 (−50: inwards too).
  Expect_Segments(Outlines(), {{0, 0, 0, 100}, {0, 100, 50, 800}, {50, 800, 50, 1000},
                               {600, 0, 600, 100}, {600, 100, 550, 800}, {550, 800, 550, 1000}});
  const auto dims = Dim_Lines();
  EXPECT_TRUE(Has_Segment(dims, {0, -100, 600, -100}));     // W1 below end 1
  EXPECT_TRUE(Has_Segment(dims, {50, 1100, 550, 1100}));    // W2 above end 2
  EXPECT_TRUE(Has_Segment(dims, {-100, -20, -100, 1020}));  // L1 from face to face of the ends
  EXPECT_TRUE(Has_Segment(dims, {700, -20, 700, 100}));     // S1 beside c + x0 = 600
  EXPECT_TRUE(Has_Segment(dims, {700, 800, 700, 1020}));    // S2 beside the right edge's 600
  // F1 50 > 0 with W1 > W2 stands on the top edge from 0; F2 −50 on the bottom edge from W1.
  EXPECT_TRUE(Has_Segment(dims, {0, 1200, 50, 1200}));
  EXPECT_TRUE(Has_Segment(dims, {600, -200, 650, -200}));
  EXPECT_EQ(Box_Text(Sym::F2), "-50");
  EXPECT_EQ(Box_Text(Sym::S2), "220");
  EXPECT_EQ(Texts(), (std::vector<std::string>{"↓5面", "3面→", "←4面"}));
  EXPECT_EQ(Kaikou_Men_W, 650);  // rule A: W1, plus |F2| as F2 < 0
  EXPECT_EQ(Kaikou_Men_H, 1040);
  EXPECT_EQ(Kaikou_Min_Y, 38);  // no top offset: the FG seam of end 1 is out of bounds
  EXPECT_EQ(Kaikou_Mark_DY, -20);
  EXPECT_DOUBLE_EQ(Kaikou_PicOfs_Y, 20 * K());
  // The edge lists hold the three segments of each edge.
  EXPECT_EQ(Hago_EdgeL[2], (std::array<double, 4>{0, 100, 50, 800}));
  EXPECT_EQ(Hago_EdgeR[3], (std::array<double, 4>{550, 800, 550, 1000}));

  // With a top offset the seam is no limit and the bends are drawn at y = s1 and yb.
  Tenchi_Top[0] = 15;
  Face(0);
  EXPECT_EQ(Kaikou_Min_Y, 0);
  EXPECT_TRUE(Has_Segment(Outlines(), {0, 100, 600, 100}));
  EXPECT_TRUE(Has_Segment(Outlines(), {50, 800, 550, 800}));
}

TEST_F(PaddleFacesTest, WidthPlateCases) {
  Shape("ﾊｺﾞｲﾀ");
  struct Case {
    const char* name;
    double W1, W2, F1, F2, T, S1;
    int16_t face;
    double men_w;
  };
  const Case cases[] = {
      // W1 < W2: the wider W2, plus |F1| when T is 0 (F1 tested first), |F2| when T is not.
      {"narrow end 1, T 0", 400, 500, -10, -20, 0, 120, 0, 510},
      {"narrow end 1, T 15", 400, 500, -10, -20, 15, 120, 0, 520},
      {"equal widths", 600, 600, 0, 0, 0, 120, 0, 600},
      {"short straight S1 15", 600, 600, 0, 0, 0, 15, 0, 600},
      {"bottom plate, offsets by B", 600, 500, 50, -50, 15, 120, 1, 650},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tenchi_Top[0] = c.T;
    Item(c.W1, c.W2, c.F1, c.F2);
    Kaikou_Size.S1 = c.S1;
    Face(c.face);
    EXPECT_EQ(Kaikou_Men_W, c.men_w);
  }
  // S1 15: no straight is drawn (s1 = 0) yet S1 is dimensioned from −20 to −5; equal widths with no F
  // are a plain W1 × (L1 − 40) plate whose F sizes have no length, on the top edge.
  Tenchi_Top[0] = 0;
  Item(600, 600, 0, 0);
  Kaikou_Size.S1 = 15;
  Face(0);
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {700, -20, 700, -5}));
  EXPECT_TRUE(Has_Segment(Outlines(), {0, 0, 0, 800}));
  EXPECT_TRUE(Has_Segment(Outlines(), {600, 0, 600, 800}));
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {0, 1200, 0, 1200}));
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {600, 1200, 600, 1200}));  // F2 from W2 + |F1| = 600
  // The bottom plate mirrors the top: face 2 with F1 30, F2 0 draws face 1 with F1 0, F2 30.
  Item(400, 430, 30, 0);
  Kaikou_Size.S1 = Kaikou_Size.S2 = 0;
  Face(1);
  const auto bottom = Outlines();
  Item(400, 430, 0, 30);
  Kaikou_Size.S1 = Kaikou_Size.S2 = 0;
  Face(0);
  Expect_Segments(Outlines(), bottom);
  EXPECT_TRUE(Has_Segment(bottom, {400, 0, 430, 1000}));
  // On the bottom plate L1 stands right of the plate (x = 430 + 100) and S1, S2 to its left.
  Face(1);
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {530, -20, 530, 1020}));
}

TEST_F(PaddleFacesTest, OffsetSizesStartByWidthsAndSigns) {
  Shape("ﾊｺﾞｲﾀ");
  struct Case {
    double W1, W2, F1, F2;
    double f2_start, f2_y;  // face 1: the far edge's F2, from x, on the bottom (−200) or top (1200) line
    double f1_start, f1_y;  // face 2: the far edge's F1
  };
  // |F1| 30, |F2| 40; the line stands below end 1 where that edge widens there, else above end 2.
  const Case cases[] = {
      {600, 500, 30, 40, 530, 1200, 540, 1200},   {600, 500, 30, -40, 600, -200, 500, 1200},
      {600, 500, -30, 40, 500, 1200, 600, -200},  {600, 500, -30, -40, 630, -200, 500, -200},
      {500, 600, 30, 40, 530, -200, 540, -200},   {500, 600, 30, -40, 600, 1200, 500, -200},
      {500, 600, -30, 40, 500, -200, 600, 1200},  {500, 600, -30, -40, 630, 1200, 500, 1200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.W1 << "/" << c.W2 << " F1 " << c.F1 << " F2 " << c.F2);
    Item(c.W1, c.W2, c.F1, c.F2);
    Face(0);
    EXPECT_TRUE(Has_Segment(Dim_Lines(), {c.f2_start, c.f2_y, c.f2_start + 40, c.f2_y}));
    Face(1);
    EXPECT_TRUE(Has_Segment(Dim_Lines(), {c.f1_start, c.f1_y, c.f1_start + 30, c.f1_y}));
    EXPECT_EQ(Box_Text(Sym::F1), vb::CStr(c.F1));  // as entered, sign included
  }
}

TEST_F(PaddleFacesTest, SidePlatesBendsAndRuleB) {
  Shape("ﾊｺﾞｲﾀ");
  Tenchi_Top[0] = 20, Tenchi_Bottom[0] = -10;
  Item(600, 500, 50, 0);
  Face(2);
  // Face 3: x0 = |B| = 10, u = 0, v = T = 20; the right edge from 310 out to 330 at the top.
  EXPECT_TRUE(Has_Segment(Outlines(), {10, 0, 10, 100}));
  EXPECT_TRUE(Has_Segment(Outlines(), {10, 100, 0, 800}));
  EXPECT_TRUE(Has_Segment(Outlines(), {310, 100, 330, 800}));
  // W1 ≠ W2 and F1 ≠ 0: bends at s1 and yb.
  EXPECT_TRUE(Has_Segment(Outlines(), {10, 100, 310, 100}));
  EXPECT_TRUE(Has_Segment(Outlines(), {0, 800, 330, 800}));
  EXPECT_EQ(Outlines().size(), 8u);
  EXPECT_EQ(Kaikou_EdgeXMin, 0);
  EXPECT_EQ(Kaikou_EdgeXMax, 330);
  EXPECT_EQ(Kaikou_Men_W, 320);  // H1 ≥ H2 and T ≥ 0: H1 + |T|
  EXPECT_EQ(Kaikou_Min_Y, 0);
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {10, -100, 310, -100}));  // H1
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {410, -20, 410, 100}));   // S1 beside c = H1 + x0 = 310
  EXPECT_EQ(Texts(), (std::vector<std::string>{"↓5面", "2面→", "←1面"}));
  // The 1面 label stands at c + 250 = 560 (600 picture units right of it).
  EXPECT_NEAR(MX(Text_X("←1面") - 600), 560, 1e-9);

  Face(3);
  // Face 4: x0 = T = 20, u = 0, v = −B = 10; F2 = 0: no bends, and rule B's second row:
  // max(H1, H2) + u = 300.
  EXPECT_TRUE(Has_Segment(Outlines(), {20, 100, 0, 800}));
  EXPECT_TRUE(Has_Segment(Outlines(), {320, 100, 330, 800}));
  EXPECT_EQ(Outlines().size(), 6u);
  EXPECT_EQ(Kaikou_Men_W, 300);
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {440, -20, 440, 1020}));  // L1 right of c + x0 = 340
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {-100, 800, -100, 1020}));  // S2 on the left

  // Equal widths: no bends whatever the straights.
  Item(600, 600, 50, 50);
  Face(2);
  EXPECT_EQ(Outlines().size(), 6u);
  EXPECT_EQ(Kaikou_Men_W, 300);  // the larger of H1 and H2
}

TEST_F(PaddleFacesTest, EndFaceAndFacesBeyond) {
  Shape("ﾊｺﾞｲﾀ");
  Item();
  Face(4);
  Expect_Segments(Outline_Boxes(), {{0, 0, 500, 250}});
  EXPECT_EQ(Kaikou_Men_W, 500);
  EXPECT_EQ(Kaikou_Men_H, 250);
  EXPECT_EQ(Kaikou_Mark_DY, 0);  // the end face's openings from its own corner
  EXPECT_EQ(Kaikou_PicOfs_Y, 0);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"↓1面", "4面→", "←3面"}));
  Face(5);
  EXPECT_EQ(Ops().size(), 1u);  // the Cls alone
  EXPECT_EQ(Kaikou_Men_W, 500);
}

TEST_F(PaddleFacesTest, HopperOriginRuleD) {
  Shape("ﾎｯﾊﾟｰ");
  struct Case {
    const char* name;
    double W1, W2, F1, F2, B, S1;
    double dx, dy;
  };
  // Face 2 (offset B). yb = 1000 − 200 = 800. With F2 −30 the drawn plate starts at x0 = 30, so the
  // left edge's p4 is (30, 800) when W1 < W2.
  const Case cases[] = {
      {"F1 ≥ 0, W1 ≥ W2", 500, 400, 20, -30, 15, 120, 0, -20},
      {"F1 < 0", 500, 400, -20, -30, 15, 120, 0, 800},
      {"F1 > 0, W1 < W2", 400, 500, 20, -30, 15, 120, 0, 800},
      {"F1 = 0, W1 < W2", 400, 500, 0, -30, 15, 120, 30, 800},
      {"no offset, S1 0", 400, 500, 0, -30, 0, 0, 0, -20},
      {"no offset, S1 > 0", 400, 500, 0, -30, 0, 120, 30, -20},
      {"no offset, S1 < 0", 400, 500, 0, -30, 0, -5, 30, 800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tenchi_Bottom[0] = c.B;
    Item(c.W1, c.W2, c.F1, c.F2);
    Kaikou_Size.S1 = c.S1;
    Face(1);
    EXPECT_EQ(Kaikou_Mark_DX, c.dx);
    EXPECT_EQ(Kaikou_Mark_DY, c.dy);
  }
  // No end face and no label above: index 4 draws nothing.
  Face(4);
  EXPECT_EQ(Ops().size(), 1u);
  Face(0);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"3面→", "←4面"}));
}

TEST_F(PaddleFacesTest, HopperPrintsItsEnd1WidthJustBelow230AndRuleBPrime) {
  Shape("ﾎｯﾊﾟｰ");
  Tenchi_Top[0] = 20, Tenchi_Bottom[0] = -10;
  Item(600, 500, 50, 0);
  Face(3);
  // Rule B′ has no row for F = 0: W1 ≠ W2, H1 ≥ H2, T ≥ 0 gives H1 + |T|.
  EXPECT_EQ(Kaikou_Men_W, 320);
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {20, -100, 320, -100}));  // H1 100 below on screen
  Face(0);
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {0, -100, 600, -100}));
  // S1 of the hopper's top plate stands beside the right edge (600), not c + x0.
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {700, -20, 700, 100}));
  Print_On();
  Face(0);
  bool found = false;
  for (const Seg& s : Dim_Lines()) found = found || (std::fabs(s.y1 + 230) < 1e-6 && std::fabs(s.y2 + 230) < 1e-6);
  EXPECT_TRUE(found) << "W1 printed 230 below end 1";
}

// ---- Radiused hopper.

class HopperRTest : public PaddleFacesTest {
 protected:
  // W1 600 between F1 100 and F2 300 (W2 = 1000); straights C1 100, C2 50 left, C3 80, C4 60 right;
  // transitions C5 150 and C6 90 high; radii 200, 100, 150, 120 with sweeps 30°, 40°, 25°, 35°.
  void SetUp() override {
    PaddleFacesTest::SetUp();
    Shape("ﾎｯﾊﾟｰR");
    Item_Size& s = Entry_Sizes();
    s.fill(0);
    s[0] = 600, s[2] = 1000, s[12] = 340, s[8] = 100, s[9] = 300;
    s[31] = 100, s[32] = 50, s[33] = 80, s[34] = 60, s[35] = 150, s[36] = 90;
    s[16] = 200, s[17] = 100, s[18] = 150, s[19] = 120;
    s[41] = 30, s[42] = 40, s[43] = 25, s[44] = 35;
  }
  void Copy() {
    const Item_Size& s = Entry_Sizes();
    Kaikou_Size = {};
    Kaikou_Size_Rec& k = Kaikou_Size;
    k.W1 = s[0], k.W2 = s[2], k.L1 = s[12], k.F1 = s[8], k.F2 = s[9];
    k.C1 = s[31], k.C2 = s[32], k.C3 = s[33], k.C4 = s[34], k.C5 = s[35], k.C6 = s[36];
    k.R1 = s[16], k.R[2] = s[17], k.R[3] = s[18], k.R[4] = s[19];
    k.Slot41_44 = {s[41], s[42], s[43], s[44]};
  }
  static double Deg(double rad) { return rad * 180 / std::numbers::pi; }
};

TEST_F(HopperRTest, OutlineArcsAndDimensionBands) {
  Copy();
  Face(0);
  // A (100, 0), B (100, 100), C (700, 0), D (700, 80), E (0, 250), P (0, 300), G (1000, 170),
  // Q (1000, 230).
  Expect_Segments(Outlines(), {{100, 0, 100, 100}, {700, 0, 700, 80}, {0, 250, 0, 300}, {1000, 170, 1000, 230}});
  const vb::Arc2 want[] = {{-100, 100, 200, 0, 30}, {100, 250, 100, 180.1, 220},
                      {850, 80, 150, 155, 180}, {880, 170, 120, 324.9, 359.9}};
  const auto arcs = Arcs();
  ASSERT_EQ(arcs.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(MX(arcs[i].x), want[i].centre.x, 1e-9);
    EXPECT_NEAR(MY(arcs[i].y), want[i].centre.y, 1e-9);
    EXPECT_NEAR(arcs[i].radius, want[i].radius * K(), 1e-9);
    EXPECT_NEAR(Deg(*arcs[i].start), want[i].start, 1e-9);
    EXPECT_NEAR(Deg(*arcs[i].end), want[i].end, 1e-9);
  }
  // M = 1000 → (a, b) = (30, 95): W1 240 below, L1 240 left, C1 335 left.
  EXPECT_EQ(Scale_BaseSize, 1000);
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {100, -240, 700, -240}));
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {-240, -20, -240, 320}));
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {-335, -20, -335, 100}));
  EXPECT_EQ(Form().Size[Box(Sym::C4)].Text.get(), "60");
  EXPECT_EQ(Kaikou_Men_W, 1000);
  EXPECT_EQ(Kaikou_Men_H, 340);
  EXPECT_EQ(Kaikou_Mark_DY, -20);
  EXPECT_DOUBLE_EQ(Kaikou_PicOfs_Y, 20 * K());
  EXPECT_TRUE(Texts().empty());

  // The band edges: an extent of exactly 400 keeps (25, 50), 400.5 takes (25, 60); straight sides
  // without offsets have no arcs.
  struct Band_Case {
    double W1, offset;
  };
  for (const Band_Case& c : {Band_Case{400, 150}, Band_Case{400.5, 170}}) {
    SCOPED_TRACE(c.W1);
    Copy();
    Kaikou_Size.W1 = Kaikou_Size.W2 = c.W1, Kaikou_Size.F1 = Kaikou_Size.F2 = 0;
    Face(0);
    EXPECT_TRUE(Arcs().empty());
    EXPECT_TRUE(Has_Segment(Outlines(), {0, 100, 0, 250}));           // B–E
    EXPECT_TRUE(Has_Segment(Outlines(), {c.W1, 80, c.W1, 170}));      // D–G
    EXPECT_TRUE(Has_Segment(Dim_Lines(), {0, -c.offset, c.W1, -c.offset}));
  }
}

// The ﾎｯﾊﾟｰR check works out the bends of a new item and its sketch stores them: the face draws the
// bends the check gave, not values set by hand.
TEST_F(HopperRTest, TheFaceDrawsTheBendsTheCheckWorkedOut) {
  Register_Hopper_Checks();
  Register_Hopper_Figures();
  Entry_Sizes().fill(0);
  Target_Form = &Input_F.Instance();
  for (vb::TextBox& box : Input_F->Size) box.Text = "";
  First_Pass = "True";
  Size_Index = 0;
  Next_Size_Index = 99;
  Set_SizeSlots(Entry_Sizes());
  NumSet_Call(Entry_Sizes());
  Target_Form = &Kaikou_F_E();
  // The new item: 400 to 700 over 770, each side bending 150 outwards over C5 = C6 = 770.
  ASSERT_EQ(Entry_Sizes()[35], 770);
  ASSERT_EQ(Entry_Sizes()[36], 770);
  ASSERT_GT(Entry_Sizes()[41], 0);
  Copy();
  Face(0);
  const auto arcs = Arcs();
  ASSERT_EQ(arcs.size(), 4u);
  EXPECT_NEAR(Deg(*arcs[0].end), Entry_Sizes()[41], 1e-9);
  EXPECT_NEAR(Deg(*arcs[1].end), 180 + Entry_Sizes()[42], 1e-9);
  EXPECT_NEAR(Deg(*arcs[2].start), 180 - Entry_Sizes()[43], 1e-9);
  EXPECT_NEAR(Deg(*arcs[3].start), 359.9 - Entry_Sizes()[44], 1e-9);
  EXPECT_NEAR(arcs[0].radius, Entry_Sizes()[16] * K(), 1e-9);
  // The left side's straight ends at C1 + C5 + C2 = L1.
  Expect_Segments(Outlines(), {{150, 0, 150, 0}, {550, 0, 550, 0}, {0, 770, 0, 770}, {700, 770, 700, 770}});
}

TEST_F(HopperRTest, TheOppositePlateExchangesTheSides) {
  Copy();
  Face(1);
  // F1 300, F2 100, C1 80, C2 60, C3 100, C4 50: A (300, 0), B (300, 80), C (900, 0), D (900, 100),
  // E (0, 230), P (0, 290), G (1000, 190), Q (1000, 240).
  Expect_Segments(Outlines(), {{300, 0, 300, 80}, {900, 0, 900, 100}, {0, 230, 0, 290}, {1000, 190, 1000, 240}});
  const auto arcs = Arcs();
  ASSERT_EQ(arcs.size(), 4u);
  EXPECT_NEAR(arcs[0].radius, 150 * K(), 1e-9);  // R3 now on the left, sweeping slot 43's 25°
  EXPECT_NEAR(Deg(*arcs[0].end), 25, 1e-9);
  EXPECT_EQ(Kaikou_Size.F1, 300);  // the copies stay exchanged
  EXPECT_EQ(Kaikou_Size.C3, 100);
  EXPECT_EQ(Kaikou_Men_W, 1000);
}

TEST_F(HopperRTest, ANegativeStraightIsDrawnWithoutLength) {
  Copy();
  Kaikou_Size.C1 = -30;
  Kaikou_Size.C3 = -10;
  Face(0);
  // B = A = (100, 0), E (0, 150), P (0, 200); D = C, G (1000, 90), Q (1000, 150): nothing runs to the
  // drawing origin.
  Expect_Segments(Outlines(), {{100, 0, 100, 0}, {700, 0, 700, 0}, {0, 150, 0, 200}, {1000, 90, 1000, 150}});
}

TEST_F(HopperRTest, PrintedOpeningPositionAlongTheTop) {
  Copy();
  Print_On();
  Kaikou_Rows[0] = {1, "四角", 200, 100, 800, 240, 50, 50, 1, 1, 1};
  Kaikou_Org_X = Kaikou_Org_Y = 0;
  Face(0);
  // X and the rest along y = L1 (340), 250 above it; Y and the rest at X + X2 = 1000, 100 out.
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {0, 590, 200, 590}));
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {200, 590, 1000, 590}));
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {1100, 0, 1100, 100}));
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {1100, 100, 1100, 340}));
}

// ---- The printed position of the first opening on a paddle.

TEST_F(PaddleFacesTest, PrintedOpeningPositionOnPaddleFaces) {
  Shape("ﾊｺﾞｲﾀ");
  Print_On();
  Tenchi_Top[0] = 20, Tenchi_Bottom[0] = -10;
  Kaikou_Rows[0] = {1, "四角", 100, 200, 500, 840, 50, 50, 1, 1, 1};
  Item();
  Face(0);
  // X and the rest along y = Y + Y2 = 1040, 240 above; Y from the joint end (−20) at x = X + X2 = 600.
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {0, 1280, 100, 1280}));
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {100, 1280, 600, 1280}));
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {700, -20, 700, 180}));
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {700, 180, 700, 1020}));
  EXPECT_EQ(Size_Value[91], 1);  // raised by Kaikou_Mark_DY + 20 = 0

  // A side plate: across its top (p5.y 1000 + 300, 20 back down) from the edge the openings start at:
  // with a negative B the left edge's p4.x = 0, to the right edge's p0.x = 310; Y at the rightmost 330.
  Item(600, 500, 50, 0);
  Face(2);
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {0, 1280, 100, 1280}));
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {100, 1280, 310, 1280}));
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {430, -20, 430, 180}));

  // The end face: X along Y + Y2 − 200, 450 above; the Y value not raised.
  Kaikou_Rows[0] = {5, "四角", 100, 100, 400, 150, 50, 50, 1, 1, 1};
  Size_Value[91] = 7;
  Face(4);
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {0, 500, 100, 500}));
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {600, -20, 600, 100}));
  EXPECT_EQ(Size_Value[91], 7);

  // The Y value of faces 1 to 4 is raised by the mark shift + 20.
  Kaikou_Men_Index = 0;
  Kaikou_Mark_DY = 30;
  Kaikou_Rows[0] = {1, "四角", 100, 200, 500, 840, 50, 50, 1, 1, 1};
  Kaikou_PrintDims();
  EXPECT_EQ(Size_Value[91], 57);
}

}  // namespace paddle_face_tests
}  // namespace mrx6::testing
