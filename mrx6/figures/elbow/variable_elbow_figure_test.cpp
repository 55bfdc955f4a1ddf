// The variable elbows' sketch: the values it works out, the display list it draws on the entry form
// and on a printed sheet, the lists it leaves for registration, and a picture of each variant.
#include <cmath>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/figures/elbow/figure_registry.h"
#include "mrx6/figures/elbow/test_fixture.h"
#include "mrx6/figures/variable_elbow/variable_elbow_figure.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/elbow/rows.h"
#include "mrx6/shell/division_defaults.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/accessory_list.h"
#include "mrx6/sketch/figure_primitives.h"

namespace mrx6 {
namespace variable_elbow_figure_test {
namespace {

const double r3 = std::sqrt(3.0);

// A plain variable elbow: legs 400 x 300, straights 100, a 60° bend with the inner edges C1 = C2 = 400.
// tan 30° = 1/√3, so the meeting point Q lies L1 = L2 = 400·√3 from the inner edges, the centre line
// is C3 = C4 = (L + 200)/√3 = 400 + 200/√3 long and the outer edge C5 = C6 = 400 + 400/√3. The largest
// radii: R1_Max = 400/tan 30° = 400·√3; R2_Max = (400 + 400/√3)·√3 = 1092.82, rounded up by the check
// to 1093. For the heights (高さ): leg 2's inner bend end lies 400·cos 60° + 400 = 600 above the bend
// start and 400·sin 60° = 200·√3 across; its outer bend end 600 + 200·√3 above it.
KhenEru_Sizes Sample() {
  KhenEru_Sizes s;
  s.W1 = s.W2 = 400;
  s.H1 = s.H2 = 300;
  s.F1 = s.F2 = 100;
  s.R1 = 100;
  s.R2 = 500;
  s.Sita1 = 60;
  s.C1 = s.C2 = 400;
  s.C3 = s.C4 = 400 + 200 / r3;
  s.C5 = s.C6 = 400 + 400 / r3;
  s.L1 = s.L2 = 400 * r3;
  s.R1_Max = 400 * r3;
  s.R2_Max = 1093;
  s.S1 = 600;
  s.S2 = 600 + 200 * r3;
  s.S3 = 200 * r3;
  s.S4 = 692.82;  // 対角: the inner chord B1i-B2i, √(346.41² + 600²)
  return s;
}

// The points of the sample on side 左 (D1 = D2 = 100).
const KhenEru_Point B2i{-200 * r3, 700};
const KhenEru_Point B2o{200 - 200 * r3, 700 + 200 * r3};  // B2i + 400·(cos 60°, sin 60°)
const KhenEru_Point E2i{-250 * r3, 750};                  // B2i + 100·(−sin 60°, cos 60°)
const KhenEru_Point E2o{200 - 250 * r3, 750 + 200 * r3};
const double Y1 = 500 - 100 / r3;    // D1 + (R1_Max − R1)·tan 30°
const double Y2 = 100 + 593 / r3;    // D1 + (R2_Max − R2)·tan 30°

class VariableElbowFigure : public testing::ElbowFigureTest {
 protected:
  void SetUp() override {
    testing::Plain_Entry_Forms();
    ElbowFigureTest::SetUp();
    testing::Family_Shape_Rows(elbow_rows::Family);
    Use_Shape("可変ｴﾙﾎﾞ_内");
    Size_Entered = -1;
    Figure_Ready = -1;
  }
  static void Use_Shape(const char* shape) {
    Shape_Name = shape;
    Set_SizeSlots(Input_F->Sizes());
  }
  // The figure as its check runs it, through the dispatcher, which keeps the sizes handed in the item.
  static void Draw(const KhenEru_Sizes& s) {
    Register_Elbow_Figures();
    const std::array<double, 23> args = s.As_Args();
    Call_Figure(Shape_Name, std::span<const double>(args));
  }
  // Runs the figure, keeps the elevation view's origin and puts back the plan's.
  void Run(KhenEru_Sizes s) {
    Draw(s);
    view_x = Figure_Origin_X, view_y = Figure_Origin_Y;
    if (Print_Mode == "True") {
      Figure_Origin(0);
    } else {
      Figure_Origin_X = Muki_LR == "右" ? Figure_Base_X - 200 : Figure_Base_X + (s.W1 > 200 ? 500 : 1500);
      Figure_Origin_Y = Figure_Base_Y - 300;
    }
  }
  // A line of the elevation view, drawn from its own origin.
  bool Has_View_Line(double x1, double y1, double x2, double y2) const {
    const double ox = Figure_Origin_X, oy = Figure_Origin_Y;
    Figure_Origin_X = view_x, Figure_Origin_Y = view_y;
    const bool found = Has_Line(x1, y1, x2, y2);
    Figure_Origin_X = ox, Figure_Origin_Y = oy;
    return found;
  }
  // The drawing state of the line between two model points (nullptr when there is none).
  static const vb::DrawState* Line_State(double x1, double y1, double x2, double y2) {
    for (const vb::DrawOp& op : Ops())
      if (const auto* l = std::get_if<vb::LineOp>(&op.op))
        if (std::fabs(l->x1 - PX(x1)) < 1e-6 && std::fabs(l->y1 - PY(y1)) < 1e-6 && std::fabs(l->x2 - PX(x2)) < 1e-6 &&
            std::fabs(l->y2 - PY(y2)) < 1e-6)
          return &op.state;
    return nullptr;
  }
  double view_x = 0, view_y = 0;
};

TEST_F(VariableElbowFigure, WorksOutThePointsOfTheSample) {
  const KhenEru_Geometry g = KhenEru_Compute("可変ｴﾙﾎﾞ_内", "左", Sample(), 1);
  EXPECT_EQ(g.D1, 100);
  EXPECT_EQ(g.D2, 100);
  EXPECT_EQ(g.Ki.y, 500);
  EXPECT_NEAR(g.Kc.y, 100 + 400 + 200 / r3, 1e-9);
  EXPECT_NEAR(g.Ko.y, 100 + 400 + 400 / r3, 1e-9);
  // B2i from the inner corner and C2 meets the one from Q and L2: both descriptions agree.
  EXPECT_NEAR(g.B2i.x, B2i.x, 1e-9);
  EXPECT_NEAR(g.B2i.y, B2i.y, 1e-9);
  EXPECT_NEAR(g.B2c.x, 100 - 200 * r3, 1e-9);  // −L1 + (L2 + 200)·cos 60°
  EXPECT_NEAR(g.B2o.x, B2o.x, 1e-9);
  EXPECT_NEAR(g.B2o.y, B2o.y, 1e-9);
  EXPECT_NEAR(g.E2o.x, E2o.x, 1e-9);
  EXPECT_NEAR(g.E2o.y, E2o.y, 1e-9);
  EXPECT_NEAR(g.Q.x, -400 * r3, 1e-9);
  // The inner arc (R1 100, not its largest) leaves leg 1 at Y1 and ends 100·(cos 60° − 1, sin 60°) on.
  EXPECT_NEAR(g.Y1, Y1, 1e-9);
  EXPECT_NEAR(g.A1e.x, -50, 1e-9);
  EXPECT_NEAR(g.A1e.y, Y1 + 50 * r3, 1e-9);
  EXPECT_NEAR(g.Ci.x, -100, 1e-12);
  EXPECT_NEAR(g.Y2, Y2, 1e-9);
  EXPECT_NEAR(g.A2e.x, 150, 1e-9);  // 400 − 500 + 500·cos 60°
  EXPECT_NEAR(g.Co.x, -100, 1e-12);
  // Governing size E2o.y = 1096.41: offset 130, gap 40; both legs wider than 200.
  EXPECT_FLOAT_EQ(g.Scale_Base, static_cast<float>(750 + 200 * r3));
  EXPECT_EQ(g.OFS, 130);
  EXPECT_EQ(g.GAP, 40);
  EXPECT_TRUE(g.Wide);
  // Outer wall of the bend: (Y2 − D1) + π·500·60/180 + (B2o.y − A2e.y)/cos 60°.
  EXPECT_NEAR(g.Item_Len, (Y2 - 100) + PI * 500 / 3 + (B2o.y - (Y2 + 250 * r3)) / 0.5, 1e-9);
  // Inner developed length: F1 + F2 + 2·(400 − 100·tan 30°) + 100·π/3 = 989.25.
  EXPECT_TRUE(g.Haze_Set);
  EXPECT_EQ(g.Haze_Len, 989);
  EXPECT_EQ(g.Max_Size, 400);
  // Outer length: T = 288.675 (500·tan 30° to three decimals, down), S1o = S2o = 630.940 − T + 100,
  // Arc = 500·π/3; the middle of it lies halfway round the arc at 30°.
  const double S1o = 630.940 - 288.675 + 100;
  EXPECT_NEAR(g.Lo, 2 * S1o + PI * 500 / 3, 1e-9);
  ASSERT_TRUE(g.Has_M);
  EXPECT_NEAR(g.M.x, 400 - (500 - 250 * r3), 1e-6);
  EXPECT_NEAR(g.M.y, S1o + 250, 1e-6);

  // 右 is the mirror image; its B2i comes from L1 and L2: (W1 + L1 − L2·cos 60°, D1 + L2·sin 60°).
  const KhenEru_Geometry r = KhenEru_Compute("可変ｴﾙﾎﾞ_内", "右", Sample(), 1);
  EXPECT_NEAR(r.B2i.x, 400 + 200 * r3, 1e-9);
  EXPECT_NEAR(r.B2i.y, 700, 1e-9);
  EXPECT_NEAR(r.E2o.x, 400 - E2o.x, 1e-9);
  EXPECT_NEAR(r.A1e.x, 450, 1e-9);  // W1 + R1 − R1·cos 60°
  EXPECT_NEAR(r.Ci.x, 500, 1e-12);
  EXPECT_NEAR(r.M.x, 500 - 250 * r3, 1e-6);
  // Any other side computes no point.
  const KhenEru_Geometry none = KhenEru_Compute("可変ｴﾙﾎﾞ_内", "", Sample(), 1);
  EXPECT_EQ(none.E2o.y, 0);
  EXPECT_FALSE(none.Has_M);
}

TEST_F(VariableElbowFigure, BandsOfTheDrawing) {
  struct Case {
    double W1, F1, D1, L1, L1d;
  } straights[] = {
      {300, 500, 350, 700, 600},    // a long straight is drawn short
      {300.5, 500, 500, 700, 700},  // 600 band: drawn as entered; L1 below the 800 band
      {1000, 0, 0, 2000, 900},
      {1600, 2000, 1000, 2000, 1600},  // above 1500 the drawn L1 is W1 itself
  };
  for (const Case& c : straights) {
    SCOPED_TRACE(::testing::Message() << "W1 " << c.W1);
    KhenEru_Sizes s = Sample();
    s.W1 = c.W1, s.F1 = c.F1, s.L1 = c.L1;
    const KhenEru_Geometry g = KhenEru_Compute("可変ｴﾙﾎﾞ_半径", "左", s, 1);
    EXPECT_EQ(g.D1, c.D1);
    EXPECT_EQ(g.L1d, c.L1d);
  }
  // Offset and gap by the governing size: W1 governs when the elbow is low.
  struct Scale {
    double W1, OFS, GAP;
  } scales[] = {{300, 60, 20}, {300.5, 80, 30}, {1400, 130, 40}, {1800, 180, 50}, {1900, 200, 50}};
  for (const Scale& c : scales) {
    SCOPED_TRACE(::testing::Message() << "size " << c.W1);
    KhenEru_Sizes s = Sample();
    s.W1 = c.W1;
    s.C1 = s.C2 = s.C5 = s.C6 = s.L1 = s.L2 = 0;
    s.F1 = s.F2 = 0;
    s.W2 = 10;  // E2o lies 10·sin 60° above the bend start, below W1
    const KhenEru_Geometry g = KhenEru_Compute("可変ｴﾙﾎﾞ_内", "左", s, 1);
    EXPECT_FLOAT_EQ(g.Scale_Base, static_cast<float>(c.W1));
    EXPECT_EQ(g.OFS, c.OFS);
    EXPECT_EQ(g.GAP, c.GAP);
  }
  // Elevation heights: the cap by W1, and the heights and top offset scaled to it.
  struct View {
    double W1, W2, H1, H2, TT, HV, h1, h2, e;
  } views[] = {
      {200, 200, 300, 300, 0, 400, 300, 300, 0},
      {200.5, 200, 300, 300, 0, 600, 300, 300, 0},
      {1500, 1500, 300, 300, 0, 1500, 300, 300, 0},
      {1600, 1800, 300, 300, 0, 1800, 300, 300, 0},
      {300, 300, 1000, 400, 100, 600, 600, 240, 60},  // k = 600/1000
      {300, 300, 400, 1000, -100, 600, 240, 600, -60},
  };
  for (const View& c : views) {
    SCOPED_TRACE(::testing::Message() << "W1 " << c.W1 << " H1 " << c.H1);
    KhenEru_Sizes s = Sample();
    s.W1 = c.W1, s.W2 = c.W2, s.H1 = c.H1, s.H2 = c.H2;
    const KhenEru_Elevation v = KhenEru_Elevation_Compute(s, KhenEru_Geometry{}, c.TT);
    EXPECT_EQ(v.HV, c.HV);
    EXPECT_DOUBLE_EQ(v.h1, c.h1);
    EXPECT_DOUBLE_EQ(v.h2, c.h2);
    EXPECT_DOUBLE_EQ(v.e, c.e);
    EXPECT_DOUBLE_EQ(v.e_plus, c.TT > 0 ? c.e : 0);
    EXPECT_DOUBLE_EQ(v.e_minus, c.TT > 0 ? 0 : -c.e);
  }
}

TEST_F(VariableElbowFigure, SummariesAndSeamLength) {
  // R1 = 0: C1 + C2 + F1 + F2, halves to the even number; R1 = 1 (inner straight): √(C1² + C2²) + F.
  struct Case {
    double R1, C1, F1;
    int32_t haze;
  } cases[] = {{0, 617, 0.25, 1234}, {0, 617, 0.75, 1236}, {1, 300, 0, 424}, {0, 30000, 0, 60000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "R1 " << c.R1 << " C1 " << c.C1);
    KhenEru_Sizes s = Sample();
    s.R1 = c.R1, s.C1 = s.C2 = c.C1, s.F1 = s.F2 = c.F1;
    // 617·2 + 0.5 = 1234.5 → 1234; 1235.5 → 1236; √(2·300²) = 424.26; 60000 is kept whole
    // past the 16-bit range.
    EXPECT_EQ(KhenEru_Compute("可変ｴﾙﾎﾞ_内", "左", s, 1).Haze_Len, c.haze);
  }
  KhenEru_Sizes s = Sample();
  s.R1 = 0.5;  // neither a radius nor a marker: the seam length is left as it was
  EXPECT_FALSE(KhenEru_Compute("可変ｴﾙﾎﾞ_内", "左", s, 1).Haze_Set);
  // A stored bend of exactly 90° runs leg 2 level: its straight is its run, not a division by cos 90°.
  s = Sample();
  s.Sita1 = 90;
  s.C1 = s.C2 = s.L1 = s.L2 = 400;
  s.C5 = s.C6 = 800;
  s.R1_Max = 400, s.R2_Max = 800;
  const KhenEru_Geometry g = KhenEru_Compute("可変ｴﾙﾎﾞ_内", "左", s, 1);
  // Y2 = 100 + (800 − 500)·tan 45° = 400; A2e = (400 − 500 + 0, 400 + 500) = (−100, 900); B2o = (−400, 900).
  EXPECT_NEAR(g.Item_Len, 300 + PI * 250 + 300, 1e-9);
}

TEST_F(VariableElbowFigure, InnerShapeOnTheEntryForm) {
  Heibei_Keisu[0] = 1;
  Run(Sample());
  EXPECT_EQ(Bunkatu_Enable, -1);
  EXPECT_EQ(YokoHo_Enable, -1);
  EXPECT_EQ(TateHo_Enable, -1);
  // The sizes in their slots.
  EXPECT_EQ(Entry_Sizes()[0], 400);
  EXPECT_EQ(Entry_Sizes()[38], 60);
  EXPECT_EQ(Entry_Sizes()[31], 400);
  EXPECT_NEAR(Entry_Sizes()[13], 400 * r3, 1e-9);
  EXPECT_EQ(Entry_Sizes()[50], 1093);
  EXPECT_FLOAT_EQ(Scale_BaseSize, static_cast<float>(750 + 200 * r3));
  EXPECT_EQ(Figure_Origin_X, Figure_Base_X + 500);
  // Outline in pen 2: the straights, the bend edges and both arcs from 0 to 60°.
  EXPECT_TRUE(Has_Line(0, 0, 0, 100));
  EXPECT_TRUE(Has_Line(400, 0, 400, 100));
  EXPECT_TRUE(Has_Line(B2i.x, B2i.y, E2i.x, E2i.y));
  EXPECT_TRUE(Has_Line(B2o.x, B2o.y, E2o.x, E2o.y));
  EXPECT_TRUE(Has_Line(400, 100, 400, Y2));
  EXPECT_TRUE(Has_Line(0, 100, 0, Y1));
  ASSERT_NE(Line_State(0, 0, 0, 100), nullptr);
  EXPECT_EQ(Line_State(0, 0, 0, 100)->DrawWidth, 2);
  const vb::CircleOp* inner = Arc(-100, Y1, 100);
  ASSERT_NE(inner, nullptr);
  EXPECT_DOUBLE_EQ(*inner->start, 0);
  EXPECT_NEAR(*inner->end, PI / 3, 1e-12);
  EXPECT_NE(Arc(-100, Y2, 500), nullptr);
  // The end pairs: end 1 under the face at 130, end 2 beside its face, turned by 60 + 90.
  EXPECT_TRUE(Has_Line(0, -130, 400, -130));
  const double ox = 130 * std::cos(150 * PI / 180), oy = 130 * std::sin(150 * PI / 180);
  EXPECT_TRUE(Has_Line(E2i.x + ox, E2i.y + oy, E2o.x + ox, E2o.y + oy));
  // F1 from (W1, −20) to the bend start, set off 130 to the right; C1 and C2 along the inner edges
  // (wide: the dimension form, offset 0).
  EXPECT_TRUE(Has_Line(530, -20, 530, 100));
  EXPECT_TRUE(Has_Line(0, 100, 0, 500));
  EXPECT_TRUE(Has_Line(0, 500, B2i.x, B2i.y));
  for (int symbol : {Sym::W1, Sym::H1, Sym::W2, Sym::H2, Sym::F1, Sym::F2, Sym::C1, Sym::C2, Sym::Sita1, Sym::R1,
                     Sym::R2})
    EXPECT_TRUE(Input_F->Size[Slot(symbol)].Visible.get()) << symbol;
  // The angle box 1800 left of the origin (an x below 0 is a picture offset), the group centred under it.
  const vb::Label& angle = Input_F->LabelN[Slot(Sym::Sita1)];
  EXPECT_NEAR(angle.Left + (SizeBox_Dims[0] + SizeBox_Dims[2]) / 2, Figure_Origin_X - 1800, 1e-6);
  // The R2 box at (Ko.x, Ko.y + 130): the label starts at the point (no further shift).
  EXPECT_NEAR(Input_F->LabelN[Slot(Sym::R2)].Left, PX(400), 1e-6);
  // The ends: FG at end 1 draws its symbol; end 2 共板.
  // Summaries: area (C3 + C4)·(400 + 400 + 300 + 300) / 10⁶ = 1030.94·1400 / 10⁶ = 1.4433 shown 1.44;
  // outer length 1408 (S1o + Arc + S2o).
  EXPECT_NEAR(Item_Area, static_cast<float>(2 * (400 + 200 / r3) * 1400 / 1e6), 1e-6);
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "1.44");
  EXPECT_EQ(SotoR_Text, "1408");
  EXPECT_EQ(MaxSize_List[0], 400);
  EXPECT_EQ(Leg_MaxSize[1], 400);
  EXPECT_EQ(Haze_CheckLen, 989);
  EXPECT_EQ(Haze_CheckLenKind, 1);
  EXPECT_EQ(TateHo_Count, 2);
  ASSERT_EQ(TateHo_Len.size(), 2u);
  EXPECT_EQ(TateHo_Len[1], 300);
  // One FG end (400 x 300) in the accessory list, joint flag 0 for equal ends.
  ASSERT_EQ(Accessory_Last, 0);
  EXPECT_EQ(Accessory_List[0].W, 400);
  EXPECT_EQ(Accessory_List[0].Flag, 0);
  // The elevation view at 2.1/3 of the picture: end 2's face from E2i.y to E2o.y, 0 to 300 across.
  EXPECT_NEAR(view_x, Input_F->Pic1.Width * 2.1 / 3, 1e-9);
  EXPECT_TRUE(Has_View_Line(0, 750, 0, E2o.y));
  EXPECT_TRUE(Has_View_Line(300, 0, 300, 100));  // end 1's straight, Q5-Q8
  EXPECT_TRUE(Input_F->L_SetuNum[1].Visible.get());
  Write(Input_F->Pic1, "variable_elbow_inner_entry");
}

TEST_F(VariableElbowFigure, NarrowInnerShapeUsesTheLabelForm) {
  // min(W1, W2) = 200 is not wide: C1 and C2 become fixed labels with their boxes at fixed places.
  KhenEru_Sizes s = Sample();
  s.W2 = 200;
  Run(s);
  EXPECT_TRUE(Printed("C1"));
  EXPECT_TRUE(Printed("C2"));
  const vb::Label& c1 = Input_F->LabelN[Slot(Sym::C1)];
  EXPECT_EQ(c1.Left.get(), 100);
  EXPECT_EQ(c1.Top.get(), Sketch_Area_Height() - 2500);
  EXPECT_EQ(Input_F->Size[Slot(Sym::C2)].Top.get(), Sketch_Area_Height() - 2200);
  // W1 = 200 puts the origin 1500 right of the figure base (above 200: 500).
  s.W1 = 200;
  Draw(s);
  EXPECT_NEAR(view_y, Figure_Base_Y - 300, 1e-9);
  EXPECT_EQ(Setu_Count, 2);
}

TEST_F(VariableElbowFigure, RightHandRadiusShape) {
  Use_Shape("可変ｴﾙﾎﾞ_半径");
  Muki_LR = "右";
  Run(Sample());
  EXPECT_EQ(Figure_Origin_X, Figure_Base_X - 200);
  // Arcs mirrored: the inner one round (W1 + R1, Y1) from 120° to 180°.
  const vb::CircleOp* inner = Arc(500, Y1, 100);
  ASSERT_NE(inner, nullptr);
  EXPECT_NEAR(*inner->start, 2 * PI / 3, 1e-12);
  EXPECT_NEAR(*inner->end, PI, 1e-12);
  EXPECT_TRUE(Has_Line(400, 0, 400, 100));  // E1i-B1i on x = W1
  // L1 along the line across leg 1 from B1i to Q, L2 from Q to B2i (offset 0).
  const KhenEru_Point q{400 + 400 * r3, 100};
  EXPECT_TRUE(Has_Line(400, 100, q.x, q.y));
  EXPECT_TRUE(Has_Line(q.x, q.y, 400 + 200 * r3, 700));
  // F1 on x = 0 set off 130 to the left.
  EXPECT_TRUE(Has_Line(-130, -20, -130, 100));
  EXPECT_TRUE(Input_F->Size[Slot(Sym::L1)].Visible.get());
  EXPECT_TRUE(Input_F->Size[Slot(Sym::R1)].Visible.get());
  Write(Input_F->Pic1, "variable_elbow_radius_right_entry");
}

TEST_F(VariableElbowFigure, HeightShapeShowsTheAngleAsText) {
  Use_Shape("可変ｴﾙﾎﾞ_高さ");
  KhenEru_Sizes s = Sample();
  s.Sita1 = 22.45;  // a text of one decimal, rounded half up
  Run(s);
  EXPECT_TRUE(Printed("角度 22.5"));
  EXPECT_EQ(Slot(Sym::Sita1), Spare_Box);  // no angle box: the angle is derived
  Run(Sample());
  EXPECT_TRUE(Printed("角度 60"));
  // S1 on x = B2i.x from the bend start up to B2i, set off 130 to the left; S2 on the outer edge of leg
  // 1 up to B2o's height, to the right; S3 under end 1 at 1.3·130 from B2i.x to the inner edge.
  EXPECT_TRUE(Has_Line(B2i.x - 130, 100, B2i.x - 130, 700));
  EXPECT_TRUE(Has_Line(530, 100, 530, B2o.y));
  EXPECT_TRUE(Has_Line(B2i.x, -169, 0, -169));
  // End 1's pair moves out to 1.3·130 = 169 as well.
  EXPECT_TRUE(Has_Line(0, -169, 400, -169));
  Write(Input_F->Pic1, "variable_elbow_height_entry");
}

TEST_F(VariableElbowFigure, DiagonalShapeDrawsItsChords) {
  Use_Shape("可変ｴﾙﾎﾞ_対角");
  Input_F->Size[Slot(Sym::S3)].Text = "346.41";
  Input_F->Size[Slot(Sym::S2)].Text = "";
  Run(Sample());
  // The four chords in the dimension pen.
  EXPECT_TRUE(Has_Line(0, 100, B2o.x, B2o.y));
  EXPECT_TRUE(Has_Line(400, 100, B2i.x, B2i.y));
  EXPECT_TRUE(Has_Line(400, 100, B2o.x, B2o.y));
  EXPECT_TRUE(Has_Line(0, 100, B2i.x, B2i.y));
  for (const char* label : {"S1", "S2", "S3", "S4", "S4 = 692.82"}) EXPECT_TRUE(Printed(label)) << label;
  EXPECT_FALSE(Printed("角度 60"));  // the S2 box is empty
  EXPECT_EQ(Input_F->LabelN[Slot(Sym::S2)].Top.get(), Sketch_Area_Height() - 1900);
  // No transition lines for the diagonal shape, and the outer length is worked out from the outer
  // straights: 1408.
  EXPECT_EQ(SotoR_Text, "1408");
  Input_F->Size[Slot(Sym::S3)].Text = "";
  Input_F->Size[Slot(Sym::S2)].Text = "1000";
  Run(Sample());
  EXPECT_FALSE(Printed("S4 = 692.82"));
  EXPECT_TRUE(Printed("角度 60"));
  Write(Input_F->Pic1, "variable_elbow_diagonal_entry");
}

TEST_F(VariableElbowFigure, CentreShapeMeasuresTheCentreLine) {
  Use_Shape("可変ｴﾙﾎﾞ_芯");
  Run(Sample());
  // C3 from B1c to the centre corner, C4 on to B2c.
  const double kc = 500 + 200 / r3;
  EXPECT_TRUE(Has_Line(200, 100, 200, kc));
  EXPECT_TRUE(Has_Line(200, kc, 100 - 200 * r3, 700 + 100 * r3));
  EXPECT_TRUE(Input_F->Size[Slot(Sym::C3)].Visible.get());
  Write(Input_F->Pic1, "variable_elbow_centre_entry");
}

TEST_F(VariableElbowFigure, PrintedSheetPrintsTheValues) {
  Use_Print_Form();
  Use_Shape("可変ｴﾙﾎﾞ_対角");
  Muki_LR = "右";
  KhenEru_Sizes s = Sample();
  s.H2 = 350;
  s.Sita1 = 37.25;
  const std::pair<int, double> values[] = {{Sym::W1, 400}, {Sym::H1, 300}, {Sym::W2, 400},
                                           {Sym::H2, 350}, {Sym::F1, 100}, {Sym::F2, 100}};
  for (const auto& [symbol, v] : values) Size_Value[static_cast<std::size_t>(Slot(symbol))] = v;
  Print_Setu_Texts[0] = {"FG", "F", "False"};
  Print_Setu_Texts[1] = {"共板", "T", "False"};
  Print_Tenchi_Texts[0] = "地平";
  Div_Joint_Count = 0;
  Run(s);
  EXPECT_TRUE(Printed(" 400"));
  EXPECT_TRUE(Printed(" 100"));
  // The angle in the top-left corner: "角度", a new line, 37.25 to one decimal (half up) after a blank.
  EXPECT_TRUE(Printed("角度"));
  EXPECT_TRUE(Printed(" 37.3"));
  for (const char* text : {"F", "T", "地平", "600", "692.82"}) EXPECT_TRUE(Printed(text)) << text;
  EXPECT_FALSE(Printed("S1"));
  // No elevation view: the origin stays the sheet's, the division-joint list untouched.
  EXPECT_EQ(view_x, Figure_Origin_X);
  EXPECT_EQ(Div_Joint_Count, 0);
  Write(Print_F->Pic1, "variable_elbow_diagonal_print");
}

TEST_F(VariableElbowFigure, OffsetLinesFollowTheTopAndBottom) {
  // Printed (the settings held, not read from the form): end 2's setting against the heights H1 = 300
  // and H2 gives end 1's offsets; the lines run from the inner corners of the end faces to the middle
  // M of the outer wall, halfway round the arc at 30°.
  Use_Print_Form();
  const double S1o = 630.940 - 288.675 + 100;
  const KhenEru_Point M{400 - (500 - 250 * r3), S1o + 250};
  struct Case {
    double H2;
    const char* setting;
    int style1, style2;  // 0 none; else the line styles: 1 solid, 3 dash-dot, 2 dotted
  } cases[] = {
      {350, "地平", 3, 1},  // top +50: end 1's line dash-dot (pen 5), end 2's thin (pen 1)
      {250, "地平", 1, 3},  // top −50: swapped
      {250, "天平", 2, 3},  // top 0, bottom +50: grey dotted (26) and grey dash-dot (25)
      {300, "なし", 0, 0},  // no offset: none
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.setting << " H2 " << c.H2);
    Target_Picture().Cls();
    Tenchi_Names[1] = c.setting;
    KhenEru_Sizes s = Sample();
    s.H2 = c.H2;
    Run(s);
    const vb::DrawState* first = Line_State(0, 0, M.x, M.y);
    const vb::DrawState* second = Line_State(E2i.x, E2i.y, M.x, M.y);
    if (c.style1 == 0) {
      EXPECT_EQ(first, nullptr);
      EXPECT_EQ(second, nullptr);
      continue;
    }
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    auto style = [](const vb::DrawState* st) { return st->DrawStyle == 0 ? 1 : static_cast<int>(st->DrawStyle); };
    EXPECT_EQ(style(first), c.style1);
    EXPECT_EQ(style(second), c.style2);
  }
}

TEST_F(VariableElbowFigure, ElevationViewCurvesToARaisedEnd) {
  // End 2 地平 and 50 taller than end 1: end 1's offsets are top +50, bottom 0. The view draws end 1 at
  // e⁺ = 50 (heights below the cap 800 of W1 = 400 are not scaled), end 2 from 0 to 350 across.
  Input_F->CBox_Tenchi[1].Click = nullptr;
  Input_F->CBox_Tenchi[1].AddItem("地平");
  Input_F->CBox_Tenchi[1].Text = "地平";
  KhenEru_Sizes s = Sample();
  s.H2 = 350;
  Run(s);
  EXPECT_EQ(Tenchi_Top[0], 50);
  Figure_Origin_X = view_x, Figure_Origin_Y = view_y;
  // The surface on the low side bends from Q4 = (50, F1) to Q2 = (0, 750) and Q3 = (0, E2o.y): quarter
  // ellipses round (0, F1), 50 across, 650 and E2o.y − 100 along (aspects −13 and −(E2o.y − 100)/50),
  // swept 0 to 90° as end 1 lies higher.
  const vb::CircleOp* to_q2 = nullptr;
  int curves = 0;
  for (const vb::DrawOp& op : Ops())
    if (const auto* c = std::get_if<vb::CircleOp>(&op.op))
      if (std::fabs(c->x - PX(0)) < 1e-6 && std::fabs(c->y - PY(100)) < 1e-6 && std::fabs(c->radius - Pic_Scale(50)) < 1e-6) {
        ++curves;
        if (std::fabs(c->aspect + 13) < 1e-9) to_q2 = c;
      }
  EXPECT_EQ(curves, 2);
  ASSERT_NE(to_q2, nullptr);
  EXPECT_DOUBLE_EQ(*to_q2->start, 0);
  EXPECT_DOUBLE_EQ(*to_q2->end, PI / 2);
  // The high side keeps its level (bottom offset 0): a straight line Q8-Q6 at 350.
  EXPECT_TRUE(Has_Line(350, 100, 350, 750));
  EXPECT_TRUE(Has_Line(50, 0, 50, 100));  // end 1's straight Q1-Q4
  Write(Input_F->Pic1, "variable_elbow_raised_entry");
}

TEST_F(VariableElbowFigure, DividedElbowInTwoPieces) {
  // Two pieces meet on the bisector (30°): R = R1 = 100, T = 100·tan 30°, d1 = d2 = 400 − T. Each piece
  // turns 30° at the same width 400: its inner tangents 100·tan 15°, its outer 500·tan 15° (the outer
  // arcs then have radius 500 again).
  const KhenEru_Sizes s = Sample();
  const KhenEru_Geometry g = KhenEru_Compute("可変ｴﾙﾎﾞ_内", "左", s, 2);
  const KhenEru_Division d = KhenEru_Divide(s, g, 2);
  const double t15 = std::tan(PI / 12), d1 = 400 - 100 / r3;
  EXPECT_EQ(d.Wm, 400);
  EXPECT_EQ(d.Hm, 300);
  EXPECT_NEAR(d.d1, d1, 1e-9);
  EXPECT_NEAR(d.A[0], 100 * t15 + d1, 1e-9);
  EXPECT_NEAR(d.A[1], 100 * t15, 1e-9);
  EXPECT_NEAR(d.B[0], 500 * t15 + d1, 1e-9);
  EXPECT_NEAR(d.B[1], 500 * t15, 1e-6);
  EXPECT_NEAR(d.B[3], 500 * t15 + d1, 1e-6);
  EXPECT_NEAR(d.r1, 500, 1e-6);
  EXPECT_NEAR(d.r2, 500, 1e-6);
  // The joint line from the inner bend at 30° out 400 along (cos 30°, sin 30°).
  EXPECT_NEAR(d.P1.x, -(100 - 50 * r3), 1e-9);
  EXPECT_NEAR(d.P1.y, 100 + d1 + 50, 1e-9);
  EXPECT_NEAR(d.P2.x, d.P1.x + 200 * r3, 1e-9);
  EXPECT_NEAR(d.Po[5].x, d.P2.x, 1e-6);  // the outer wall meets the joint line's end
  EXPECT_NEAR(d.Po[5].y, d.P2.y, 1e-6);
  // Outer length: two arcs of 500 over 30° and the two outer straights d1, plus F1 + F2.
  EXPECT_NEAR(d.Lo, PI * 500 / 3 + 2 * d1 + 200, 1e-6);
  ASSERT_EQ(d.Joint_Widths.size(), 1u);
  EXPECT_EQ(d.Joint_Widths[0], 400);

  // On the entry form with FG joints: one joint entry (400, 300), its two FG accessory entries, the
  // sizes for the development and the joint's width text; no horizontal reinforcement option.
  Bunkatu_Su[0] = 2;
  Bunkatu_Kouhou[0] = 2;
  Setu_Names = {"FG", "共板", "FG"};
  Run(s);
  EXPECT_EQ(YokoHo_Enable, 0);
  EXPECT_EQ(Entry_Sizes()[4], 400);
  EXPECT_EQ(Entry_Sizes()[5], 300);
  EXPECT_NEAR(Entry_Sizes()[18], 500, 1e-6);
  EXPECT_EQ(Entry_Sizes()[39], 30);
  EXPECT_NEAR(Entry_Sizes()[45], 500 * t15 + d1, 1e-9);
  EXPECT_EQ(Div_Lengths, std::vector<double>{400});
  EXPECT_EQ(Div_Joint_Count, 1);
  EXPECT_EQ(Div_Joint_Sizes[0].W, 400);
  EXPECT_EQ(Div_Joint_Sizes[0].H, 300);
  EXPECT_EQ(Accessory_Last, 2);
  EXPECT_EQ(Accessory_List[1].Name, "FG");
  EXPECT_EQ(Accessory_List[1].W, 400);
  EXPECT_TRUE(Printed("400"));
  // The FG band on the joint line carried 20 beyond both ends; the undivided outline is not drawn.
  const double c30 = r3 / 2;
  EXPECT_TRUE(Has_Line(d.P1.x - 20 * c30, d.P1.y - 10, d.P2.x + 20 * c30, d.P2.y + 10));
  EXPECT_FALSE(Has_Line(B2i.x, B2i.y, E2i.x, E2i.y));
  EXPECT_NE(Arc(-100, Y1, 100), nullptr);  // the inner arc stays whole
  EXPECT_TRUE(Has_Line(0, 0, 0, 100 + d1));
  EXPECT_TRUE(Input_F->L_Num[2].Visible.get());
  EXPECT_EQ(SotoR_Text, "1408");  // 523.60 + 684.53 + 200 = 1408.13
  Write(Input_F->Pic1, "variable_elbow_divided_entry");
}

// A piece widening faster than its half bend turns runs backwards at its far end. W1 400 beside W2 1000 (Wm
// 700) at 60° about R 100: piece 1 turns 30° from 400 to 700, its outer parts ((100 + 700)/cos 30° − 500)/tan 30°
// = 733.9 at end 1 and ((100 + 400)/cos 30° − 800)/tan 30° = −385.6 at the joint (the outer corner past the
// joint); piece 2 from 700 to 1000, ((1100)/cos 30° − 800)/tan 30° and (800/cos 30° − 1100)/tan 30° = −305.3,
// each end's outer part beside the rest of its edge d. The parts keep their signs (the calc gave them as
// square roots, 385.6), so that the item's pieces tell the development they cannot close, and a piece with a
// part below 0 has no outer arc.
TEST_F(VariableElbowFigure, ADividedPieceRunningBackwardsKeepsTheSignOfItsOuterParts) {
  KhenEru_Sizes s = Sample();
  s.W2 = 1000;
  const KhenEru_Geometry g = KhenEru_Compute("可変ｴﾙﾎﾞ_内", "左", s, 2);
  const KhenEru_Division d = KhenEru_Divide(s, g, 2);
  const double c30 = r3 / 2, t30 = 1 / r3;
  EXPECT_EQ(d.Wm, 700);
  EXPECT_NEAR(d.B[0], (800 / c30 - 500) / t30 + d.d1, 1e-9);
  EXPECT_NEAR(d.B[1], (500 / c30 - 800) / t30, 1e-9);
  EXPECT_LT(d.B[1], -385);
  EXPECT_NEAR(d.B[2], (1100 / c30 - 800) / t30, 1e-9);
  EXPECT_NEAR(d.B[3], (800 / c30 - 1100) / t30 + d.d2, 1e-9);
  EXPECT_EQ(d.t1, 0);
  EXPECT_EQ(d.r1, 0);
}

TEST_F(VariableElbowFigure, EveryJointOfManyPiecesHasItsWidth) {
  // Three pieces from 400 x 300 to 250 x 200: the joints lie a third and two thirds of the way, each
  // with its own width and height.
  KhenEru_Sizes s = Sample();
  s.W2 = 250, s.H2 = 200;
  Bunkatu_Su[0] = 3;
  Bunkatu_Kouhou[0] = 2;
  Run(s);
  ASSERT_EQ(Div_Joint_Count, 2);
  EXPECT_EQ(Div_Joint_Sizes[0].W, 350);
  EXPECT_EQ(Div_Joint_Sizes[1].W, 300);
  EXPECT_NEAR(Div_Joint_Sizes[0].H, 300 - 100 / 3.0, 1e-9);
  EXPECT_NEAR(Div_Joint_Sizes[1].H, 300 - 200 / 3.0, 1e-9);
  // End 1 FG, then two FG entries per joint with the joint flag set for unequal ends.
  ASSERT_EQ(Accessory_Last, 4);
  EXPECT_EQ(Accessory_List[3].W, 300);
  EXPECT_EQ(Accessory_List[3].Flag, -1);
  // 共板 joints leave the list as it was.
  Bunkatu_Kouhou[0] = 1;
  Div_Joint_Count = 0;
  Run(s);
  EXPECT_EQ(Div_Joint_Count, 0);
}

TEST_F(VariableElbowFigure, HorizontalReinforcements) {
  Job_Hokyo_Yoko = -1;
  Yoko_Hokyo = {-1, 300};
  Yoko_Hokyo_Need = -1;
  Yoko_Hokyo_Kind = "四方補強";
  Hokyo_RefLen = 1000;
  KhenEru_Sizes s = Sample();
  s.R2 = s.R2_Max;
  s.H2 = 200;
  Run(s);
  // 1000 / 300 = 3 reinforcements at 60 − k·15°: 45°, 30°, 15°, each 400 long (equal widths), their
  // heights 200 + 100·a/60.
  ASSERT_EQ(Yoko_Hokyo_Su, 3);
  ASSERT_EQ(Yoko_Hokyo_List.size(), 3u);
  const double heights[] = {275, 250, 225};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Yoko_Hokyo_List[i].Name, "四方補強      ");  // ten characters
    EXPECT_EQ(Yoko_Hokyo_List[i].W, 400);
    EXPECT_NEAR(Yoko_Hokyo_List[i].H, heights[i], 1e-9);
  }
  // The mark at 45° runs from the inner arc (radius 100 round Ci) out 400.
  const double c45 = std::sqrt(0.5);
  EXPECT_TRUE(Has_Line(-100 + 100 * c45, Y1 + 100 * c45, -100 + 500 * c45, Y1 + 500 * c45));
  EXPECT_EQ(Input_F->CB_Yoko_Ho.ListIndex.get(), 2);  // ends of different heights: ﾊﾞﾗ補強
  // End 1 FG, then the three reinforcements.
  EXPECT_EQ(Accessory_Last, 3);
  EXPECT_EQ(Accessory_List[3].H, 225);

  // More than ten: 1000 / 50 gives 20, every one in the list.
  Yoko_Hokyo[1] = 50;
  Run(s);
  EXPECT_EQ(Yoko_Hokyo_Su, 20);
  EXPECT_EQ(Accessory_Last, 20);
  // None with a spacing not below the reference length, with R2 other than its largest or with legs of
  // different widths: the previous list stays.
  for (auto change : {+[](KhenEru_Sizes& k) { k.R2 = 500; }, +[](KhenEru_Sizes& k) { k.W2 = 300; }}) {
    Yoko_Hokyo_Su = 0;
    KhenEru_Sizes t = s;
    change(t);
    Run(t);
    EXPECT_EQ(Yoko_Hokyo_Su, 0);
  }
  Yoko_Hokyo[1] = 1000;
  Run(s);
  EXPECT_EQ(Yoko_Hokyo_Su, 0);
}

TEST_F(VariableElbowFigure, VerticalReinforcements) {
  Job_Hokyo_Tate = {-1, 0};
  Tate_Hokyo = -1;
  TateHo_Num = {1, 2};
  Run(Sample());
  // One along the centre line E1c-Kc-E2c in red dots: (100 + C3) + (C4 + D2) = 200 + 2·(400 + 200/√3).
  const double kc = 500 + 200 / r3;
  EXPECT_TRUE(Has_Line(200, 0, 200, kc));
  EXPECT_EQ(Tate_Hokyo_Su, 1);
  EXPECT_NEAR(Tate_Hokyo_Len[0], 200 + 2 * (400 + 200 / r3), 1e-9);
  // Two along the height: twice the outer wall from end 1 to end 2, A2s.y + |A2e E2o| + 500·π·60/180,
  // with A2e = (150, Y2 + 250·√3).
  const double straight2 = std::hypot(E2o.x - 150, E2o.y - (Y2 + 250 * r3));
  EXPECT_NEAR(Tate_Hokyo_Len2, 2 * (Y2 + straight2 + PI * 500 / 3), 1e-9);
  // In the elevation view they stand at 1/3 and 2/3 of the equal heights: straight lines.
  EXPECT_TRUE(Has_View_Line(100, 0, 100, E2o.y));
  EXPECT_TRUE(Has_View_Line(200, 0, 200, E2o.y));
  // The vertical-reinforcement entry closes the accessory list: twice its whole length.
  EXPECT_EQ(Accessory_List[static_cast<std::size_t>(Accessory_Last)].Name, "縦補強");
  EXPECT_EQ(Accessory_List[static_cast<std::size_t>(Accessory_Last)].L, 2 * 1230);

  // A straight drawn short (F1 = 1000 is drawn 600 for W1 = 400) still counts in full.
  KhenEru_Sizes s = Sample();
  s.F1 = 1000;
  Run(s);
  EXPECT_NEAR(Tate_Hokyo_Len[0], 1100 + 2 * (400 + 200 / r3), 1e-9);
}

TEST_F(VariableElbowFigure, AreaAndOuterLength) {
  // C3 = C4 = 500, top/bottom value 100, all sides 500, coefficient 1: (1000 + 50)·2000 / 10⁶ = 2.1.
  KhenEru_Sizes s = Sample();
  s.C3 = s.C4 = 500;
  s.W1 = s.W2 = s.H1 = s.H2 = 500;
  EXPECT_NEAR(KhenEru_Base_Area(s, 100), 2.1, 1e-12);
  // A sharp outer corner shows the whole part of C5 + C6 + F1 + F2: 600 + 534.9 + 100 + 0 = 1234.9.
  s = Sample();
  s.R2 = 0;
  s.C5 = 600, s.C6 = 534.9, s.F2 = 0;
  Run(s);
  EXPECT_EQ(SotoR_Text, "1234");
  // Closing plate at end 2 (ｸﾞﾙ巻き with Guru_Flag): (C3 + C4)·1400/10⁶ + 400·300/10⁶.
  Setu_Names = {"FG", "ｸﾞﾙ巻き"};
  Guru_Flag = -1;
  Heibei_Keisu[0] = 1;
  Run(Sample());
  EXPECT_NEAR(Item_Area, static_cast<float>(2 * (400 + 200 / r3) * 1400 / 1e6 + 0.12), 1e-6);
  // Outside a completing pass the area and label are kept; the outer length empties while incomplete.
  Size_Entered = 0;
  Figure_Ready = 0;
  Item_Area = 7;
  Run(Sample());
  EXPECT_EQ(Item_Area, 7);
  EXPECT_EQ(SotoR_Text, "");
}

TEST_F(VariableElbowFigure, ChecksReachTheFigureByShapeName) {
  Register_Elbow_Figures();
  const KhenEru_Sizes s = Sample();
  for (const char* shape : {"可変ｴﾙﾎﾞ_半径", "可変ｴﾙﾎﾞ_内", "可変ｴﾙﾎﾞ_芯", "可変ｴﾙﾎﾞ_高さ", "可変ｴﾙﾎﾞ_対角"}) {
    SCOPED_TRACE(shape);
    Use_Shape(shape);
    Entry_Sizes() = {};
    Call_Figure(shape, {s.W1, s.H1, s.W2, s.H2, s.F1, s.F2, s.R1, s.R2, s.Sita1, s.C1, s.C2, s.C3, s.C4, s.C5, s.C6,
                        s.L1, s.L2, s.R1_Max, s.R2_Max, s.S1, s.S2, s.S3, s.S4});
    EXPECT_EQ(Entry_Sizes()[38], 60);
    EXPECT_EQ(Entry_Sizes()[15], 692.82);  // S4, the last
  }
  Entry_Sizes() = {};
  Call_Figure("可変ｴﾙﾎﾞ_内", {400, 300});  // too few sizes: nothing
  EXPECT_EQ(Entry_Sizes()[0], 0);
}

}  // namespace
}  // namespace variable_elbow_figure_test
}  // namespace mrx6
