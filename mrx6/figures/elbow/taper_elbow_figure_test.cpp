// The taper elbows' sketch: wall points, lengths and division from the sizes, and what it draws on the
// entry form and the printed sheet.
#include <cmath>

#include "mrx6/figures/elbow/test_fixture.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/figures/elbow/taper_elbow_figure.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/elbow/rows.h"

namespace mrx6 {
namespace taper_elbow_figure_test {
namespace {

// 300 wide both ends, 200 high, legs 150, no straights on the inner wall, outer legs 100.
EruTeper_Sizes Typical() {
  EruTeper_Sizes s;
  s.W1 = s.W2 = 300;
  s.H1 = s.H2 = 200;
  s.F1 = s.F2 = 150;
  s.C1 = s.C2 = 100;
  return s;
}

class TaperElbow : public testing::With_Family_Rows<testing::ElbowFigureTest, elbow_rows::Family> {
 protected:
  void SetUp() override {
    With_Family_Rows::SetUp();
  }
  void Use(const char* shape) {
    Shape_Name = shape;
    Set_SizeSlots(Entry_Sizes());
  }
  void Run(EruTeper_Sizes s) {
    Store_Figure_Worked(Byouga_EruTeper(s), Entry_Sizes());
    Plan_Origin(400);
  }
};

TEST_F(TaperElbow, WallPointsAndLengths) {
  // Both walls tapered: P1 (F1, S1) = (150, 0), P3 (S2, F2) = (0, 150); Q1 (450, 450 − 100), Q3 (450 − 100, 450).
  EruTeper_Geometry g = EruTeper_Compute("両ﾃｰﾊﾟｰｴﾙﾎﾞ", Typical(), true);
  EXPECT_EQ(g.P[1].x, 150);
  EXPECT_EQ(g.P[1].y, 0);
  EXPECT_EQ(g.P[2].x, 75);
  EXPECT_EQ(g.P[2].y, 75);
  EXPECT_EQ(g.Q[1].y, 350);
  EXPECT_EQ(g.Q[3].x, 350);
  EXPECT_EQ(g.Q[2].x, 400);
  EXPECT_EQ(g.Q[4].y, 450);
  // √(450² + 450²) − √(75² + 75²) − √(50² + 50²) = 636.40 − 106.07 − 70.71
  ASSERT_TRUE(g.Has_Division);
  EXPECT_NEAR(g.Div_Length, 459.619, 1e-3);
  EXPECT_NEAR(g.Label_Length, 141.421 + 350 + 350, 1e-3);  // √(100² + 100²) + (450 − 100) + (450 − 100)
  EXPECT_EQ(g.Haze_Len, 212);                                // the inner taper √(150² + 150²)

  // Outer taper on an inner radius of 150: √(450² + 450²) − 150 − 70.71.
  EruTeper_Sizes s = Typical();
  s.R1 = 150;
  g = EruTeper_Compute("外ﾃｰﾊﾟｰｴﾙﾎﾞ", s, true);
  EXPECT_NEAR(g.Div_Length, 415.685, 1e-3);
  EXPECT_NEAR(g.P[2].x, 150 * std::sqrt(0.5), 1e-9);  // Ci (0, 0) plus R1 along 45°
  EXPECT_EQ(g.Haze_Len, 236);                          // π·150/2 = 235.6

  // Inner taper with an outer radius of 450: the outer wall is an arc, no division line.
  s = Typical();
  s.R2 = 450;
  g = EruTeper_Compute("内ﾃｰﾊﾟｰｴﾙﾎﾞ", s, true);
  EXPECT_EQ(g.outer, Wall_Kind::R);
  EXPECT_NEAR(g.Outer_Length, 706.858, 1e-3);  // π·450/2
  EXPECT_NEAR(g.Label_Length, 706.858, 1e-3);
  EXPECT_FALSE(g.Has_Division);
  s.S1 = 30;  // a straight on the inner wall: the seam length stays as the dispatcher set it
  EXPECT_FALSE(EruTeper_Compute("内ﾃｰﾊﾟｰｴﾙﾎﾞ", s, true).Haze_Set);
  // A name outside the family leaves every point at the origin.
  g = EruTeper_Compute("ｴﾙﾎﾞ", Typical(), true);
  EXPECT_FALSE(g.known);
  EXPECT_EQ(g.Q[1].y, 0);
}

TEST_F(TaperElbow, DivisionIsOfferedByWidthsAndInnerCorner) {
  struct Case {
    const char* shape;
    double W2, R1;
    int16_t enable;
  } cases[] = {
      {"内ﾃｰﾊﾟｰｴﾙﾎﾞ", 300, 150, 0}, {"外ﾃｰﾊﾟｰｴﾙﾎﾞ", 300, 150, -1}, {"外ﾃｰﾊﾟｰｴﾙﾎﾞ", 300, 0, 0},
      {"外ﾃｰﾊﾟｰｴﾙﾎﾞ", 250, 150, 0}, {"両ﾃｰﾊﾟｰｴﾙﾎﾞ", 300, 0, -1},   {"両ﾃｰﾊﾟｰｴﾙﾎﾞ", 250, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.shape << " W2 " << c.W2 << " R1 " << c.R1);
    EruTeper_Sizes s = Typical();
    s.W2 = c.W2, s.R1 = c.R1;
    EXPECT_EQ(EruTeper_Compute(c.shape, s, true).Bunkatu_Enable, c.enable);
  }
}

TEST_F(TaperElbow, DividedDoubleTaperOnTheEntryForm) {
  Use("両ﾃｰﾊﾟｰｴﾙﾎﾞ");
  Bunkatu_Su[0] = 2;
  Bunkatu_Kouhou[0] = 2;
  Size_Entered = -1;
  Figure_Ready = -1;
  Run(Typical());
  EXPECT_EQ(Entry_Sizes()[28], 0);    // S1
  EXPECT_EQ(Entry_Sizes()[31], 100);  // C1
  EXPECT_EQ(Bunkatu_Enable, -1);
  EXPECT_EQ(YokoHo_Enable, 0);
  // Outline: the two tapers and the straights of the legs.
  EXPECT_TRUE(Has_Line(150, 0, 0, 150));    // P1 → P3
  EXPECT_TRUE(Has_Line(450, 350, 350, 450));  // Q1 → Q3
  EXPECT_TRUE(Has_Line(450, 0, 450, 350));  // Q0 → Q1
  // The FG band along 45° from P2 (75, 75), carried 20 beyond both ends.
  const double r = std::sqrt(0.5);
  const double L = std::sqrt(2 * 450.0 * 450) - std::sqrt(2 * 75.0 * 75) - std::sqrt(2 * 50.0 * 50);
  EXPECT_TRUE(Has_Line(75 - 20 * r, 75 - 20 * r, 75 + (L + 20) * r, 75 + (L + 20) * r));
  EXPECT_EQ(Div_Joint_Count, 1);
  EXPECT_EQ(Div_Joint_Sizes[0].W, 459);  // whole millimetres
  EXPECT_EQ(Div_Joint_Sizes[0].H, 200);
  // The taper boxes are on their lines (equal heights), the pieces are numbered.
  for (int symbol : {Sym::S1, Sym::S2, Sym::C1, Sym::C2})
    EXPECT_TRUE(Input_F->Size[Slot(symbol)].Visible.get()) << symbol;
  EXPECT_TRUE(Input_F->L_Num[1].Visible.get());
  EXPECT_TRUE(Input_F->L_Num[2].Visible.get());
  // R2 = 0: L = W2 + F1 + F2 + W1/2 = 750 (F2 + W2 = F1 + W1), girth 1000: 0.75.
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "0.75");
  EXPECT_EQ(SotoR_Text, "841");
  Write(Input_F->Pic1, "taper_both_entry");
}

TEST_F(TaperElbow, InnerTaperFramesAndHeights) {
  Use("内ﾃｰﾊﾟｰｴﾙﾎﾞ");
  EruTeper_Sizes s = Typical();
  s.R2 = 450;
  Run(s);
  EXPECT_TRUE(Input_F->F_Tenchi[0].Visible.get());
  EXPECT_TRUE(Input_F->F_Tenchi[1].Visible.get());
  EXPECT_NE(Arc(0, 0, 450), nullptr);  // outer arc about Co (W1 + F1 − R2, F2 + W2 − R2) = (0, 0)
  // A straight on the inner wall hides the frames; different heights place no S boxes.
  s.S1 = 30;
  s.H2 = 150;
  Run(s);
  EXPECT_FALSE(Input_F->F_Tenchi[0].Visible.get());
  EXPECT_FALSE(Input_F->Size[Slot(Sym::S1)].Visible.get());
  EXPECT_FALSE(Input_F->Size[Slot(Sym::S2)].Visible.get());
}

TEST_F(TaperElbow, SquareInnerCornerRefusesTheDivision) {
  Use("外ﾃｰﾊﾟｰｴﾙﾎﾞ");
  Bunkatu_Su[0] = 2;
  Input_F->CB_Bunkatu.ListIndex = 1;
  dialogs.Answer(vb::vbOK, std::string("内角の時は分割できません！\r両直で入力して下さい"), std::string("入力ｴﾗｰ"));
  Run(Typical());
  EXPECT_EQ(Bunkatu_Su[0], 1);
  EXPECT_EQ(Input_F->CB_Bunkatu.ListIndex.get(), 0);
  EXPECT_EQ(Div_Joint_Count, 0);
  // Recomputed silently: nothing shown, the division stays.
  Silent_Check = -1;
  Bunkatu_Su[0] = 2;
  Run(Typical());
  EXPECT_EQ(Bunkatu_Su[0], 2);
  EXPECT_EQ(dialogs.Transcript().size(), 1u);
}

TEST_F(TaperElbow, RightHandOuterTaper) {
  Use("外ﾃｰﾊﾟｰｴﾙﾎﾞ");
  Muki_LR = "右";
  EruTeper_Sizes s = Typical();
  s.R1 = 150;
  Run(s);
  // Ci (W1 + R1, F2 − R1) = (450, 0); the arc from 90° to 180°; the taper Q1-Q3 mirrored: (0, 350) → (100, 450).
  const vb::CircleOp* inner = Arc(450, 0, 150);
  ASSERT_NE(inner, nullptr);
  EXPECT_DOUBLE_EQ(*inner->start, PI / 2);
  EXPECT_DOUBLE_EQ(*inner->end, PI);
  EXPECT_TRUE(Has_Line(0, 350, 100, 450));
  EXPECT_EQ(side_y, Figure_Base_Y - 400);
}

TEST_F(TaperElbow, PrintedSheet) {
  Use("両ﾃｰﾊﾟｰｴﾙﾎﾞ");
  Use_Print_Form();
  Set_SizeSlots(Entry_Sizes());
  const std::pair<int, double> values[] = {{Sym::W1, 300}, {Sym::H1, 200}, {Sym::W2, 300}, {Sym::H2, 200},
                                           {Sym::F1, 150}, {Sym::F2, 150}, {Sym::C1, 100}, {Sym::C2, 100}};
  for (const auto& [symbol, v] : values) Size_Value[static_cast<std::size_t>(Slot(symbol))] = v;
  Print_Setu_Texts[0] = {"FG", "F", "False"};
  Print_Setu_Texts[1] = {"共板", "T", "False"};
  Print_Tenchi_Texts[1] = "天平";
  Run(Typical());
  EXPECT_TRUE(Printed(" 300"));
  EXPECT_TRUE(Printed(" 100"));
  EXPECT_TRUE(Printed("F"));
  EXPECT_TRUE(Printed("T"));
  EXPECT_TRUE(Printed("天平"));  // end 2's top/bottom text
  Write(Print_F->Pic1, "taper_both_print");
}

TEST_F(TaperElbow, SideViewOfAnInnerTaper) {
  Use("内ﾃｰﾊﾟｰｴﾙﾎﾞ");
  Tenchi_Top[0] = 100;
  Tenchi_Bottom[0] = 0;
  double W1 = 300, W2 = 300, H1 = 200, F1 = 150, F2 = 150, R1 = 0, R2 = 450, H2 = 100, S1 = 0, S2 = 0, C1 = 0,
         C2 = 0;
  Byouga_EruTeper_Side({W1, H1, W2, H2, F1, F2, R1, R2, C1, C2, S1, S2});
  EXPECT_EQ(Figure_Origin_X, Input_F->Pic1.Width * 2 / 3);
  // t = 100: u = 0, v = 100. The low edge is a quarter ellipse about (100, 0), radius 100, with the
  // aspect −D/t = −450/100; d = (0 + 200) − (100 + 100) = 0 keeps the high edge straight.
  const vb::CircleOp* low = Arc(100, 0, 100);
  ASSERT_NE(low, nullptr);
  EXPECT_DOUBLE_EQ(low->aspect, -4.5);
  EXPECT_TRUE(Has_Line(200, 0, 200, 150));
  EXPECT_TRUE(Has_Line(100, 450, 200, 450));  // the far edge of end 2
}

}  // namespace
}  // namespace taper_elbow_figure_test
}  // namespace mrx6
