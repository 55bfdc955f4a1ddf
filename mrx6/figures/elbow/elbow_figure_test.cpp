// The plain elbow's sketch: the values it works out, the display list it draws on the entry form and
// on a printed sheet, and its side view.
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/figures/elbow/elbow_figure.h"
#include "mrx6/figures/elbow/figure_registry.h"
#include "mrx6/figures/elbow/side_view.h"
#include "mrx6/figures/elbow/test_fixture.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/elbow/rows.h"
#include "mrx6/shell/division_defaults.h"
#include "mrx6/shell/spec_refresh.h"

namespace mrx6 {
namespace elbow_figure_test {
namespace {

// A standard elbow: 400 x 300 both ends, legs 250, R1 150, R2 = R1 + W = 550.
// Both arcs then share the centre Ci = Co = (F1 - R1, F2 - R1) = (100, 100) and len(θ) = 400 everywhere.
Erubo_Sizes Standard() {
  Erubo_Sizes s;
  s.W1 = s.W2 = 400;
  s.H1 = s.H2 = 300;
  s.F1 = s.F2 = 250;
  s.R1 = 150;
  s.R2 = s.R2_Std = 550;
  return s;
}

class ElbowFigure : public testing::With_Family_Rows<testing::ElbowFigureTest, elbow_rows::Family> {
 protected:
  void SetUp() override {
    With_Family_Rows::SetUp();
    Shape_Name = "ｴﾙﾎﾞ";
    Set_SizeSlots(Entry_Sizes());
  }
  // The figure's run as the dispatcher makes it: what it works out is stored into the item.
  void Run(Erubo_Sizes s) {
    Store_Figure_Worked(Byouga_Erubo(s, Figure_Item(Entry_Sizes())), Entry_Sizes());
    Plan_Origin(600);
  }
};

TEST_F(ElbowFigure, WorksOutTheSizesOfTheStandardElbow) {
  const Erubo_Geometry g = Erubo_Compute(Standard(), 1, 0, 0, true);
  EXPECT_EQ(g.Ci_x, 100);
  EXPECT_EQ(g.Ci_y, 100);
  EXPECT_EQ(g.Co_x, 100);  // 400 + 250 - 550
  EXPECT_EQ(g.Co_y, 100);
  EXPECT_FLOAT_EQ(g.Scale_Base, 650);  // W1 + F1 = F2 + W2 = 650 above H1, H2 = 300
  EXPECT_NEAR(g.Outer_Length, 1063.938, 1e-3);  // π·550/2 = 863.938, plus the two straights of 100
  EXPECT_TRUE(g.Haze_Set);
  EXPECT_EQ(g.Haze_Len, 436);  // π·150/2 = 235.62, plus 100 + 100
  EXPECT_EQ(g.Max_Size, 400);
  EXPECT_EQ(g.Leg_Max[0], 400);
  EXPECT_EQ(g.Leg_Max[1], 400);
  for (double theta : {0.0, 30.0, 45.0, 77.0, 90.0}) EXPECT_NEAR(Erubo_Len(Standard(), theta), 400, 1e-9);
  // Different widths: W1 500, W2 300, R1 100, so Ro = 400 and g = 200. At 30°: √(400² − 100²) + 200·cos 30 − 100.
  Erubo_Sizes wide = Standard();
  wide.W1 = 500, wide.W2 = 300, wide.R1 = 100;
  EXPECT_NEAR(Erubo_Len(wide, 30), std::sqrt(150000.0) + 173.205080757 - 100, 1e-6);
  // A very long inner wall keeps its true length past the 16-bit range.
  Erubo_Sizes huge = Standard();
  huge.R1 = 30000, huge.F1 = huge.F2 = 30100;
  EXPECT_EQ(Erubo_Compute(huge, 1, 0, 0, true).Haze_Len, 47324);  // π·15000 + 200 = 47323.9
  // The printed sheet's scale ignores the heights.
  Erubo_Sizes tall = Standard();
  tall.H1 = 900;
  EXPECT_FLOAT_EQ(Erubo_Compute(tall, 1, 0, 0, true).Scale_Base, 900);
  EXPECT_FLOAT_EQ(Erubo_Compute(tall, 1, 0, 0, false).Scale_Base, 650);
}

TEST_F(ElbowFigure, OptionsFollowTheCorners) {
  struct Case {
    double R1, R2;
    int16_t bunkatu, yoko, tate;
  } cases[] = {
      {150, 550, -1, -1, -1},  // standard outer radius
      {150, 600, 0, 0, -1},    // other outer radius: no division, no horizontal reinforcement
      {150, 0, 0, -1, 0},      // outer corner
      {0, 0, 0, -1, 0},        // both corners square
      {0, 550, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "R1 " << c.R1 << " R2 " << c.R2);
    Erubo_Sizes s = Standard();
    s.R1 = c.R1, s.R2 = c.R2;
    const Erubo_Geometry g = Erubo_Compute(s, 1, 0, 0, true);
    EXPECT_EQ(g.Bunkatu_Enable, c.bunkatu);
    EXPECT_EQ(g.YokoHo_Enable, c.yoko);
    EXPECT_EQ(g.TateHo_Enable, c.tate);
  }
}

// With equal widths every piece of angle α leaves s·tan(α/2) of straight cut (s = R1 + W): the piece
// fails at 40 or less.
TEST_F(ElbowFigure, PieceTestRefusesTooShortCuts) {
  struct Case {
    double W, R1;
    int16_t n;
    int16_t failed;
  } cases[] = {
      {400, 150, 6, 0},  // 550·tan 7.5° = 72.4
      {200, 100, 5, 0},  // 300·tan 9° = 47.5
      {200, 100, 6, 1},  // 300·tan 7.5° = 39.5: the first piece already fails
      {200, 100, 2, 0},  // 300·tan 22.5° = 124.3
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "W " << c.W << " R1 " << c.R1 << " n " << c.n);
    Erubo_Sizes s = Standard();
    s.W1 = s.W2 = c.W, s.R1 = c.R1, s.R2 = s.R2_Std = c.R1 + c.W;
    const double a = 90.0 / c.n;
    const Erubo_Geometry g = Erubo_Compute(s, c.n, a, a, true);
    ASSERT_EQ(g.Div_Lengths.size(), static_cast<std::size_t>(c.n - 1));
    for (std::size_t i = 0; i < g.Div_Angles.size(); ++i) EXPECT_NEAR(g.Div_Angles[i], a * (i + 1), 1e-9);
    EXPECT_EQ(g.Failed_Piece, c.failed);
  }
}

TEST_F(ElbowFigure, OuterCornerDivisionIsOneDiagonalCut) {
  // R1 150, W 400, F 250, R2 = 0: Ci (100, 100), the cut starts at y = 100 + 150·sin 45 = 206.07 and
  // ends 30 short of the corner at y 650: (650 − 206.07) / sin 45 − 30 = 597.82.
  Erubo_Sizes s = Standard();
  s.R2 = 0;
  const Erubo_Geometry g = Erubo_Compute(s, 2, 0, 0, true);
  ASSERT_EQ(g.Div_Lengths.size(), 1u);
  EXPECT_EQ(g.Div_Angles[0], 45);
  EXPECT_NEAR(g.Div_Lengths[0], (650 - (100 + 150 * std::sqrt(0.5))) / std::sqrt(0.5) - 30, 1e-9);
  EXPECT_EQ(g.Failed_Piece, 0);  // accepted, as the check accepts two pieces
}

TEST_F(ElbowFigure, HorizontalReinforcementPlan) {
  // Outer length 1063.94 over one piece against a spacing of 400: m = 2 at 90/3 = 30° steps.
  Erubo_Sizes s = Standard();
  s.H2 = 200;
  std::vector<Erubo_Yoko> plan = Erubo_Yoko_Plan(s, 1, 400, 1063.938);
  ASSERT_EQ(plan.size(), 2u);
  EXPECT_NEAR(plan[0].Angle, 60, 1e-9);
  EXPECT_NEAR(plan[1].Angle, 30, 1e-9);
  EXPECT_NEAR(plan[0].Length, 400, 1e-9);
  EXPECT_NEAR(plan[0].Height, 300 - 100 * 60 / 90.0, 1e-9);  // H1 + (H2 − H1)·θ/90
  EXPECT_NEAR(plan[1].Height, 300 - 100 * 30 / 90.0, 1e-9);
  // Two pieces of 531.97 against 100: m = 5 each, 45/6 = 7.5° apart, skipping the piece boundary at 45°.
  plan = Erubo_Yoko_Plan(s, 2, 100, 1063.938);
  ASSERT_EQ(plan.size(), 10u);
  EXPECT_NEAR(plan[4].Angle, 52.5, 1e-9);
  EXPECT_NEAR(plan[5].Angle, 37.5, 1e-9);
  // Beyond ten reinforcements the list simply grows: 1063.94 / 50 gives 21.
  EXPECT_EQ(Erubo_Yoko_Plan(s, 1, 50, 1063.938).size(), 21u);
  // No spacing from the job 仕様, or a piece within it: none.
  EXPECT_TRUE(Erubo_Yoko_Plan(s, 1, 0, 1063.938).empty());
  EXPECT_TRUE(Erubo_Yoko_Plan(s, 1, 1100, 1063.938).empty());
}

TEST_F(ElbowFigure, AreaTakesTheLengthByTheOuterCorner) {
  Erubo_Sizes s = Standard();
  // R2 > 0: L = (400 + 400)/2 + 250 + 250 = 900, girth 1400.
  EXPECT_NEAR(Erubo_Base_Area(s, 0), 900 * 1400 / 1e6, 1e-12);
  // R2 = 0 with end 2 reaching further (F2 + W2 = 750 > 650): L = W2 + F1 + F2 + W1/2 = 400 + 250 + 350 + 200.
  s.R2 = 0, s.F2 = 350;
  EXPECT_NEAR(Erubo_Base_Area(s, 0), 1200 * 1400 / 1e6, 1e-12);
  s.F2 = 250, s.F1 = 350;  // end 1 further: L = W1 + F1 + F2 + W2/2
  EXPECT_NEAR(Erubo_Base_Area(s, 100), (1200 + 50) * 1400 / 1e6, 1e-12);
}

TEST_F(ElbowFigure, DividedElbowOnTheEntryForm) {
  Bunkatu_Su[0] = 3;
  Bunkatu_Kouhou[0] = 2;  // FG joints
  Size_Entered = -1;
  Heibei_Keisu[0] = 1.2f;
  Figure_Ready = -1;
  Erubo_Sizes s = Standard();
  s.H2 = 200;
  Run(s);
  // Sizes reach the size block; the equal split of 90° over three pieces is stored and shown.
  EXPECT_EQ(Entry_Sizes()[0], 400);
  EXPECT_EQ(Entry_Sizes()[3], 200);
  EXPECT_EQ(Entry_Sizes()[8], 250);
  EXPECT_EQ(Entry_Sizes()[17], 550);
  EXPECT_EQ(Entry_Sizes()[50], 550);
  EXPECT_EQ(Entry_Sizes()[38], 30);
  EXPECT_EQ(Entry_Sizes()[39], 30);
  EXPECT_EQ(Div_Angle_List[0], 30);
  EXPECT_EQ(Input_F->TB_BunSita[0].Text.get(), "30");
  EXPECT_EQ(Bunkatu_Enable, -1);
  EXPECT_FLOAT_EQ(Scale_BaseSize, 650);
  EXPECT_NEAR(Item_Length[0], 1063.938, 1e-3);
  EXPECT_EQ(Haze_CheckLen, 436);
  EXPECT_EQ(Haze_CheckLenKind, 1);
  // Outline: both arcs round Ci (100, 100) from 0 to 90°, the straights of the legs.
  const vb::CircleOp* inner = Arc(100, 100, 150);
  ASSERT_NE(inner, nullptr);
  EXPECT_DOUBLE_EQ(*inner->start, 0);
  EXPECT_DOUBLE_EQ(*inner->end, PI / 2);
  EXPECT_NE(Arc(100, 100, 550), nullptr);
  EXPECT_TRUE(Has_Line(0, 250, 100, 250));   // (0, F2) → (F1 − R1, F2)
  EXPECT_TRUE(Has_Line(0, 650, 100, 650));   // (0, F2 + W2) → (W1 + F1 − R2, F2 + W2)
  EXPECT_TRUE(Has_Line(250, 0, 250, 100));   // (F1, 0) → (F1, F2 − R1)
  EXPECT_TRUE(Has_Line(650, 0, 650, 100));   // (W1 + F1, 0) → (W1 + F1, F2 + W2 − R2)
  // The FG division band at 30°: the line from radius 150 − 20 to 150 + 400 + 20 round Ci.
  const double c = std::cos(PI / 6), sn = 0.5;
  EXPECT_TRUE(Has_Line(100 + 130 * c, 100 + 130 * sn, 100 + 570 * c, 100 + 570 * sn));
  // Two FG joints of width 400 at the heights 300 − 100/3 and 300 − 200/3.
  EXPECT_EQ(Div_Joint_Count, 2);
  EXPECT_EQ(DivJoint_Count2, 2);
  EXPECT_EQ(Div_Joint_Sizes[1].W, 400);
  EXPECT_NEAR(Div_Joint_Sizes[0].H, 300 - 100 / 3.0, 1e-9);
  EXPECT_NEAR(Div_Joint_Sizes[1].H, 300 - 200 / 3.0, 1e-9);
  // Entry boxes on their dimension lines; the F1 box centred under (−20 .. 250).
  for (int symbol : {Sym::W1, Sym::H1, Sym::W2, Sym::H2, Sym::F1, Sym::F2, Sym::R1, Sym::R2})
    EXPECT_TRUE(Input_F->Size[Slot(symbol)].Visible.get()) << symbol;
  EXPECT_EQ(Slot(Sym::W1), 0);
  EXPECT_EQ(Slot(Sym::R2), 7);
  const vb::Label& f1 = Input_F->LabelN[Slot(Sym::F1)];
  EXPECT_NEAR(f1.Left + (SizeBox_Dims[0] + SizeBox_Dims[2]) / 2, PX(115), 1e-6);
  // Piece numbers: 1 at (F1 + W1/2, 100), 3 at (100, F2 + W2/2), 2 on the middle of the 45° piece.
  EXPECT_TRUE(Input_F->L_Num[2].Visible.get());
  EXPECT_NEAR(Input_F->L_Num[1].Left + Input_F->L_Num[1].Width / 2, PX(450), 1e-6);
  // Area: (900 · 1300 / 10⁶) · 1.2 = 1.404, shown as 1.40 (no closing plates); outer length 1063.
  EXPECT_NEAR(Item_Area, 1.404f, 1e-6);
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "1.40");
  EXPECT_EQ(SotoR_Text, "1063");
  // Accessories: end 1 is FG (400 x 300), end 2 is not; then two entries per FG division joint.
  ASSERT_GE(Accessory_List.size(), 5u);
  EXPECT_EQ(Accessory_List[0].Name, "FG");
  EXPECT_EQ(Accessory_List[0].W, 400);
  EXPECT_EQ(Accessory_List[0].H, 300);
  EXPECT_EQ(Accessory_Last, 4);
  // The side view stands in the right third: 9000·2/3 + 400.
  EXPECT_EQ(side_x, 6400);
  EXPECT_EQ(side_y, Figure_Base_Y - 620);
  Write(Input_F->Pic1, "elbow_divided_entry");
}

TEST_F(ElbowFigure, RightHandElbowIsTheMirrorImage) {
  Muki_LR = "右";
  Bunkatu_Su[0] = 2;
  Size_Entered = -1;
  Run(Standard());
  // Ci becomes (W1 + R1, F2 − R1) = (550, 100); the arcs run from 90 to 180°.
  const vb::CircleOp* inner = Arc(550, 100, 150);
  ASSERT_NE(inner, nullptr);
  EXPECT_DOUBLE_EQ(*inner->start, PI / 2);
  EXPECT_DOUBLE_EQ(*inner->end, PI);
  EXPECT_TRUE(Has_Line(650, 250, 550, 250));  // end 2's straight now starts on x = W1 + F1
  EXPECT_TRUE(Has_Line(400, 0, 400, 100));    // (F1, 0) mirrors to (W1, 0)
  EXPECT_EQ(Figure_Origin_X, Figure_Base_X - 400);
}

TEST_F(ElbowFigure, PieceTestMessageOnTheEntryFormOnly) {
  Erubo_Sizes s = Standard();
  s.W1 = s.W2 = 200, s.R1 = 100, s.R2 = s.R2_Std = 300;
  Bunkatu_Su[0] = 6;
  Size_Entered = -1;
  Input_F->CB_Bunkatu.ListIndex = 5;
  dialogs.Answer(vb::vbOK, std::string("この分割数では形状成立しません\r分割をなくすか、分割数を少なくして下さい。"));
  Run(s);
  EXPECT_EQ(dialogs.Transcript().size(), 1u);
  EXPECT_EQ(Input_F->CB_Bunkatu.ListIndex.get(), 0);
  // A silent run (item reload) takes the stored angles and shows nothing.
  Silent_Check = -1;
  Entry_Sizes()[38] = Entry_Sizes()[39] = 15;
  Input_F->CB_Bunkatu.ListIndex = 5;
  Run(s);
  EXPECT_EQ(dialogs.Transcript().size(), 1u);
  EXPECT_EQ(Input_F->CB_Bunkatu.ListIndex.get(), 5);
  EXPECT_EQ(Input_F->TB_BunSita[1].Text.get(), "15");
  // Stored angles that leave no bend (0, or 90 and above) are split evenly: 90/6 = 15 each.
  for (const auto& [a, b] : {std::pair{0.0, 15.0}, {90.0, 0.0}, {45.0, 50.0}}) {
    SCOPED_TRACE(::testing::Message() << a << " / " << b);
    Entry_Sizes()[38] = a, Entry_Sizes()[39] = b;
    Run(s);
    EXPECT_EQ(Entry_Sizes()[38], 15);
    EXPECT_EQ(Entry_Sizes()[39], 15);
    EXPECT_EQ(Div_Lengths.size(), 5u);
  }
  EXPECT_EQ(dialogs.Transcript().size(), 1u);
}

TEST_F(ElbowFigure, PrintedSheetPrintsTheValues) {
  Use_Print_Form();
  Set_SizeSlots(Entry_Sizes());
  Bunkatu_Su[0] = 3;
  const std::pair<int, double> values[] = {{Sym::W1, 400}, {Sym::H1, 300}, {Sym::W2, 400}, {Sym::H2, 300},
                                           {Sym::F1, 250}, {Sym::F2, 250}, {Sym::R1, 150}, {Sym::R2, 550}};
  for (const auto& [symbol, v] : values) Size_Value[static_cast<std::size_t>(Slot(symbol))] = v;
  Print_Setu_Texts[0] = {"FG", "F", "False"};
  Print_Setu_Texts[1] = {"共板", "T", "False"};
  Print_Tenchi_Texts[0] = "地平";
  Erubo_Sizes s = Standard();
  s.DivA1 = 25, s.DivA2 = 35.27;
  Run(s);
  EXPECT_TRUE(Printed(" 400"));
  EXPECT_TRUE(Printed(" 250"));
  EXPECT_FALSE(Printed(" 150"));  // radii are not printed
  EXPECT_FALSE(Printed(" 550"));
  // Two lines each: the caption, then the angle cut to one decimal.
  EXPECT_TRUE(Printed("元角度"));
  EXPECT_TRUE(Printed("25"));
  EXPECT_TRUE(Printed("先角度"));
  EXPECT_TRUE(Printed("35.2"));
  EXPECT_TRUE(Printed("F"));
  EXPECT_TRUE(Printed("T"));
  EXPECT_TRUE(Printed("地平"));
  EXPECT_EQ(Div_Angle_List[0], 25);
  // The middle line at 25 + 30/1 ... with three pieces the step is (90 − 25 − 35.27) = 29.73.
  EXPECT_EQ(Div_Lengths.size(), 2u);
  Write(Print_F->Pic1, "elbow_divided_print");
}

TEST_F(ElbowFigure, SquareCornersAndReinforcement) {
  Job_Hokyo_Yoko = -1;
  Yoko_Hokyo[0] = -1;
  Yoko_Hokyo_Need = -1;
  Job_Hokyo_Tate = {-1, 0};
  Tate_Hokyo = -1;
  TateHo_Num = {1, 0};
  Yoko_Hokyo_Kind = "三方H抜き補強";
  Erubo_Sizes s = Standard();
  s.R1 = s.R2 = 0;
  Run(s);
  // One reinforcement along the centre of end 1: W2 + F2 = 650 long, height H1, kind 三方H抜き補強.
  EXPECT_EQ(Yoko_Hokyo_Su, 1);
  ASSERT_EQ(Yoko_Hokyo_List.size(), 1u);
  EXPECT_EQ(Yoko_Hokyo_List[0].Name, "三方H抜き補強   ");  // the kind as a text of ten characters
  EXPECT_EQ(Yoko_Hokyo_List[0].W, 650);
  EXPECT_EQ(Yoko_Hokyo_List[0].H, 300);
  EXPECT_EQ(Input_F->CB_Yoko_Ho.ListIndex.get(), 4);
  EXPECT_TRUE(Has_Line(450, 0, 450, 650));  // from (F1 + W1/2, 0) up
  // One vertical reinforcement at half the widths: (0, 450) → (450, 450) and (450, 0) → (450, 450).
  EXPECT_TRUE(Has_Line(0, 450, 450, 450));
  EXPECT_EQ(Tate_Hokyo_Su, 1);
  // (0.5·400 + 0)·π/2 + (250 + 250) = 814.16
  EXPECT_NEAR(Tate_Hokyo_Len[0], 200 * PI / 2 + 500, 1e-9);
  ASSERT_EQ(TateHo_Len.size(), 2u);
  EXPECT_EQ(TateHo_Len[0], 400);
  EXPECT_EQ(TateHo_Len[1], 300);
  EXPECT_EQ(Bunkatu_Enable, 0);
  Write(Input_F->Pic1, "elbow_square_entry");
}

TEST_F(ElbowFigure, SideViewHeights) {
  // Outer radius, top offset 100 (end 2 lies 100 higher), H1 300, H2 200, F2 250, W2 400, L = F1 + F2 − R1.
  Erubo_Side_Geometry g = Erubo_Side_Compute(
      {.W1 = 400, .H1 = 300, .W2 = 400, .H2 = 200, .F1 = 250, .F2 = 250, .R1 = 150, .R2 = 550}, 100, 0);
  EXPECT_EQ(g.a0, 0);
  EXPECT_EQ(g.a1, 300);
  EXPECT_EQ(g.b0, 100);
  EXPECT_EQ(g.b1, 300);
  EXPECT_DOUBLE_EQ(g.q1, -2.5);      // 250/100, taller than wide
  EXPECT_DOUBLE_EQ(g.q2, -6.5);      // 650/100
  EXPECT_FLOAT_EQ(g.angle1, static_cast<float>(90 - std::atan(350.0 / 100) * 180 / PI));
  EXPECT_FLOAT_EQ(g.angle2, 0);      // a1 = b1
  // A height difference larger than F2 + W2 keeps the aspect positive.
  g = Erubo_Side_Compute({.W1 = 400, .H1 = 300, .W2 = 400, .H2 = 1100, .F1 = 250, .F2 = 250, .R1 = 150, .R2 = 550},
                         -800, 0);
  EXPECT_EQ(g.a0, 800);
  EXPECT_DOUBLE_EQ(g.q2, -650.0 / 800);  // T < 0 always passes it negated
  EXPECT_DOUBLE_EQ(g.q1, 250.0 / 800);
  // Outer corner: the sides cross the near side of end 2 at F2·sin(atan(T / (F1 + F2))).
  g = Erubo_Side_Compute({.W1 = 400, .H1 = 300, .W2 = 400, .H2 = 300, .F1 = 250, .F2 = 250, .R1 = 150, .R2 = 0},
                         100, 0);
  EXPECT_NEAR(g.pL, 250 * std::sin(std::atan(100.0 / 500)), 1e-9);
  EXPECT_NEAR(g.qL, 650 * std::sin(std::atan(100.0 / 1300)), 1e-9);
  EXPECT_EQ(g.pH, 300);  // B = 0
}

TEST_F(ElbowFigure, SideViewDrawsTheLegWithItsOffsets) {
  Tenchi_Top[0] = 100;
  Tenchi_Bottom[0] = 0;
  double W1 = 400, W2 = 400, H1 = 300, F1 = 250, F2 = 250, R1 = 150, R2 = 550, H2 = 200;
  float a1 = -1, a2 = -1;
  Byouga_Erubo_Side({.W1 = W1, .H1 = H1, .W2 = W2, .H2 = H2, .F1 = F1, .F2 = F2, .R1 = R1, .R2 = R2}, a1, a2);
  EXPECT_EQ(Figure_Origin_X, Input_F->Pic1.Width * 2 / 3 + 400);
  // Low side, 左, R1 > 0, T > 0: two quarter ellipses centred (b0, 0) = (100, 0), radius 100, 90 → 180°.
  int ellipses = 0;
  for (const vb::DrawOp& op : Ops())
    if (const auto* c = std::get_if<vb::CircleOp>(&op.op))
      if (std::fabs(c->x - PX(100)) < 1e-6 && std::fabs(c->radius - Pic_Scale(100)) < 1e-6) {
        EXPECT_DOUBLE_EQ(*c->start, PI / 2);
        ++ellipses;
      }
  EXPECT_EQ(ellipses, 2);
  // High side: B = 0 gives the straight line (a1, 0) → (b1, F2) = (300, 0) → (300, 250).
  EXPECT_TRUE(Has_Line(300, 0, 300, 250));
  // Far side of end 2: (c0, 650) → (c1, 650) = 100 → 300.
  EXPECT_TRUE(Has_Line(100, 650, 300, 650));
  EXPECT_TRUE(Input_F->L_SetuNum[0].Visible.get());
  EXPECT_TRUE(Input_F->L_SetuNum[1].Visible.get());
  // A negative R2 leaves the views and the 接合2 label out.
  Input_F->L_SetuNum[1].Visible = false;
  R2 = -1;
  Byouga_Erubo_Side({.W1 = W1, .H1 = H1, .W2 = W2, .H2 = H2, .F1 = F1, .F2 = F2, .R1 = R1, .R2 = R2}, a1, a2);
  EXPECT_FALSE(Input_F->L_SetuNum[1].Visible.get());
}

TEST_F(ElbowFigure, ChecksReachTheFiguresByShapeName) {
  Register_Elbow_Figures();
  Call_Figure("ｴﾙﾎﾞ", {400, 300, 400, 300, 250, 250, 150, 550, 0, 0, 0, 550});
  EXPECT_EQ(Entry_Sizes()[17], 550);
  Shape_Name = "両ﾃｰﾊﾟｰｴﾙﾎﾞ";
  Call_Figure(Shape_Name, {300, 200, 300, 200, 150, 150, 0, 0, 100, 90, 0, 0});
  EXPECT_EQ(Entry_Sizes()[32], 90);  // C2
  Shape_Name = "消音ｴﾙﾎﾞ内角";
  Call_Figure(Shape_Name, {400, 200, 400, 200, 400, 300, 0, 50, 60, 25, 0, 0, 0, 0});
  EXPECT_EQ(Entry_Sizes()[13], 60);  // L2
  Call_Figure("ｴﾙﾎﾞ", {1, 2});    // too few sizes: nothing drawn or stored
  EXPECT_EQ(Entry_Sizes()[0], 400);
}

}  // namespace
}  // namespace elbow_figure_test
}  // namespace mrx6
