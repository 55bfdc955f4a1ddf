// The drains' sketches: the pocket's curves and points worked out by hand from the check's defaults, the
// outline closed and tangent where a fitter would look, the views on the entry form, the printed sheet and
// what each run leaves for the rest of the system.
#include "mrx6/figures/drain_slope/drain_figure.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <span>
#include <string>
#include <variant>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/check_state.h"
#include "mrx6/figures/drain_slope/drain_geometry.h"
#include "mrx6/figures/elbow/test_fixture.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/drain_slope/rows.h"
#include "mrx6/sketch/figure_origin.h"

namespace mrx6 {
namespace drain_figure_test {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The check's defaults: W1 = W2 500, H1 = H2 400, F1 = F2 = R1 250, F3 150 over the run T 750.
Doren_Sizes RR_Defaults() { return {500, 400, 500, 400, 250, 250, 150, 250, 200, 0, 250, 300, 0, 0, 0, 0, 0}; }
Doren_Sizes Straight_Defaults() {
  return {500, 400, 500, 400, 250, 250, 150, 250, 0, 0, 100, 400, 200, 50, 0, 0, 0};
}
Doren_Sizes RStraight_Defaults() {
  Doren_Sizes s = RR_Defaults();
  s.R3 = 200;
  return s;
}

class DrainFigure : public testing::With_Family_Rows<testing::ElbowFigureTest, drain_slope_rows::Family> {
 protected:
  void SetUp() override {
    With_Family_Rows::SetUp();
    Size_Entered = -1;
    Heibei_Keisu = {1, 1, 1};
  }
  void Shape(const char* name, const char* hand) {
    Shape_Name = name;
    Muki_LR = hand;
    Set_SizeSlots(Entry_Sizes());
    Input_F->Pic1.Cls();
  }
  void Fill_Boxes() {
    for (int sym : {Sym::R2, Sym::C2, Sym::C3}) Input_F->Size[Slot(sym)].Text = "1";
  }
  // The main view's origin on the entry form.
  static void Main(bool left) {
    Figure_Origin_X = Figure_Base_X + (left ? 300 : 0);
    Figure_Origin_Y = Figure_Base_Y - 1700;
  }
  static void Floor(bool left) {
    Figure_Origin_X = Figure_Base_X + (left ? 300 : 0);
    Figure_Origin_Y = Figure_Base_Y + 1000;
  }
  static void End_View() {
    Figure_Origin_X = Figure_Base_X + 5400;
    Figure_Origin_Y = Figure_Base_Y - 1700;
  }
  static bool Has_Arc(double x, double y, double r, double from, double to) {
    for (const vb::DrawOp& op : Ops())
      if (const auto* c = std::get_if<vb::CircleOp>(&op.op))
        if (std::fabs(c->x - PX(x)) < 1e-6 && std::fabs(c->y - PY(y)) < 1e-6 &&
            std::fabs(c->radius - Pic_Scale(r)) < 1e-6 && c->start && c->end &&
            std::fabs(*c->start - from * kPi / 180) < 1e-9 && std::fabs(*c->end - to * kPi / 180) < 1e-9)
          return true;
    return false;
  }
  static const vb::CircleOp* Whole_Circle(double x, double y) {
    for (const vb::DrawOp& op : Ops())
      if (const auto* c = std::get_if<vb::CircleOp>(&op.op))
        if (!c->start && std::fabs(c->x - PX(x)) < 1e-6 && std::fabs(c->y - PY(y)) < 1e-6) return c;
    return nullptr;
  }
  static std::size_t Drawn() {
    std::size_t n = 0;
    for (const vb::DrawOp& op : Ops())
      if (!std::holds_alternative<vb::ClsOp>(op.op)) ++n;
    return n;
  }
};

double Dist(Figure_Point a, Figure_Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST(DrainCurves, ReverseCurveOfTwoEqualArcs) {
  struct Case {
    double a, b, R, Sita, O, M;
  } cases[] = {
      // atan(300 / 150) = 63.435°: θ = 53.130°, R = (335.410 / 4) / cos 63.435° = 187.5, O = 187.5 × 0.8,
      // M = 187.5 × (1 − 0.6).
      {150, 300, 187.5, 53.130102354, 150, 75},
      // A rise without a run (or a run without a rise): two half circles, a quarter of the chord each.
      {150, 0, 37.5, 180, 0, 75},
      {0, 300, 75, 180, 0, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a * 1000 + c.b);
    double R = 0, Sita = 0, O = 0, M = 0;
    Doren_RR_Calc(c.a, c.b, R, Sita, O, M);
    EXPECT_NEAR(R, c.R, 1e-9);
    EXPECT_NEAR(Sita, c.Sita, 1e-8);
    EXPECT_NEAR(O, c.O, 1e-9);
    EXPECT_NEAR(M, c.M, 1e-9);
    // The two arcs together rise a and run b whenever both are given.
    if (c.a > 0 && c.b > 0) {
      EXPECT_NEAR(2 * M, c.a, 1e-9);
      EXPECT_NEAR(2 * O, c.b, 1e-9);
    }
  }
}

TEST(DrainCurves, ArcAndStraightTangentReachThePoint) {
  const struct {
    double a, b, R;
  } cases[] = {{150, 300, 200}, {150, 300, 100}, {100, 250, 60}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.R);
    double O = 0, M = 0, Sita = 0, S = 0;
    Doren_RC_Calc(c.a, c.b, c.R, O, M, Sita, S);
    // The arc's end lies at angle θ on the circle about (0, R); the straight from there to (b, a) runs
    // along the arc's tangent (cos θ, sin θ) and is S long.
    const double t = Sita * kPi / 180;
    EXPECT_NEAR(O, c.R * std::sin(t), 1e-9);
    EXPECT_NEAR(M, c.R - c.R * std::cos(t), 1e-9);
    const double dx = c.b - O, dy = c.a - M;
    EXPECT_NEAR(dx * std::sin(t) - dy * std::cos(t), 0, 1e-9);
    EXPECT_GT(dx * std::cos(t) + dy * std::sin(t), 0);
    EXPECT_NEAR(std::hypot(dx, dy), S, 1e-9);
  }
}

// The bends of both drain forms, worked by hand: RR's quarter chord over the cosine of the chord's
// angle; RC's bearing of the end point from the centre less arccos(R / L), the straight √(L² − R²).
TEST(DrainCurves, SolverTable) {
  {
    SCOPED_TRACE("RR 400, 300");
    double R = 0, angle = 0, rise = 0, offset = 0;
    Doren_RR_Calc(400, 300, R, angle, rise, offset);
    EXPECT_NEAR(R, 156.25, 1e-9);  // 125 / cos 36.8699°
    EXPECT_NEAR(angle, 106.2602047, 1e-6);
    EXPECT_NEAR(rise, 150, 1e-9);
    EXPECT_NEAR(offset, 200, 1e-9);
  }
  {
    SCOPED_TRACE("RR 400, 0");
    double R = 0, angle = 0, rise = 0, offset = 0;
    Doren_RR_Calc(400, 0, R, angle, rise, offset);
    EXPECT_EQ(R, 100);
    EXPECT_EQ(angle, 180);
    EXPECT_EQ(rise, 0);
    EXPECT_EQ(offset, 200);
  }
  const struct {
    double x, y, R, angle, rise, offset, straight;
  } cases[] = {
      {200, 300, 150, 39.0132, 94.4250, 33.4499, 264.5751},
      {100, 300, 200, 20.7966, 71.0102, 13.0306, 244.9490},
      // R equal to the run: the end point straight above the centre, bearing 90°, less arccos(200 / 300).
      {200, 300, 200, 41.8103, 133.3333, 50.9288, 223.6068},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.R * 1000 + c.x);
    double rise = 0, offset = 0, angle = 0, straight = 0;
    Doren_RC_Calc(c.x, c.y, c.R, rise, offset, angle, straight);
    EXPECT_NEAR(angle, c.angle, 1e-4);
    EXPECT_NEAR(rise, c.rise, 1e-4);
    EXPECT_NEAR(offset, c.offset, 1e-4);
    EXPECT_NEAR(straight, c.straight, 1e-4);
    // The tangent from the centre (R, 0) to (x, y) is √(L² − R²) long.
    const double L2 = (c.R - c.x) * (c.R - c.x) + c.y * c.y;
    EXPECT_NEAR(straight, std::sqrt(L2 - c.R * c.R), 1e-9);
  }
}

TEST_F(DrainFigure, ReverseCurveDrainFromTheDefaults) {
  Shape("ﾄﾞﾚﾝRR", "左");
  Doren_Sizes s = RR_Defaults();
  const Doren_Plan p = Doren_Compute(s, Doren_Kind::RR, "左");
  EXPECT_NEAR(p.Sita, 53.130102354, 1e-8);
  EXPECT_NEAR(p.R, 187.5, 1e-9);
  EXPECT_NEAR(p.O, 150, 1e-9);
  EXPECT_NEAR(p.M, 75, 1e-9);
  const Figure_Point expected[] = {{0, 150},   {0, 650},   {0, 650},  {250, 900}, {250, 900}, {750, 900},
                                   {750, 200}, {550, 0},   {300, 0},  {150, 75},  {0, 150}};
  for (int k = 1; k <= 11; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(p.P[static_cast<std::size_t>(k)].x, expected[k - 1].x, 1e-9);
    EXPECT_NEAR(p.P[static_cast<std::size_t>(k)].y, expected[k - 1].y, 1e-9);
  }
  // The floor parts make up the width: R2 + C1 + 2·O + C3 = 200 + 250 + 300 + 0 = 750 = L2; the curve
  // rises 2·M = F3.
  EXPECT_NEAR(s.R2 + s.C1 + 2 * p.O + s.C3, p.L2, 1e-9);
  EXPECT_NEAR(2 * p.M, s.F3, 1e-9);
  EXPECT_LT(Dist(p.P[11], p.P[1]), 1e-9);

  Store_Figure_Worked(Byouga_Doren(s), Entry_Sizes());
  EXPECT_NEAR(s.R3, 187.5, 1e-9);
  EXPECT_EQ(Entry_Sizes()[Sym::L1], 900);
  EXPECT_EQ(Entry_Sizes()[Sym::L2], 750);
  EXPECT_NEAR(Entry_Sizes()[Sym::R3], 187.5, 1e-9);
  EXPECT_NEAR(Entry_Sizes()[Sym::R4], 187.5, 1e-9);
  EXPECT_FLOAT_EQ(Scale_BaseSize, 900);
  // A quarter arc of 250: 392.699 rounds to 393.
  EXPECT_EQ(Haze_CheckLen, 393);
  EXPECT_EQ(Haze_CheckLenKind, 1);
  // (900 × 2 × 900 + 500 × 2 × 900) / 10⁶.
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "2.52");
  EXPECT_EQ(MaxSize_List[0], 500);
  EXPECT_EQ(Leg_MaxSize[0], 500);
  EXPECT_EQ(Leg_MaxSize[1], 500);
  ASSERT_EQ(Accessory_Last, 0);  // end 1 FG, end 2 共板
  EXPECT_EQ(Accessory_List[0].W, 500);

  Main(true);
  EXPECT_TRUE(Has_Arc(0, 900, 250, 270, 0));     // the inner corner R1 about (x3, y3 + R1)
  EXPECT_TRUE(Has_Line(750, 900, 750, 200));     // the outer wall down to the arc R2
  EXPECT_TRUE(Has_Arc(550, 200, 200, 270, 0));   // R2 into the floor
  EXPECT_TRUE(Has_Line(550, 0, 300, 0));         // the floor C1
  // Both arcs of the reverse curve: each ends on the floor or the lower wall with a level tangent (at
  // 270° and 90°) and they meet at P10 (150, 75), where their tangents are parallel (angles 180° apart).
  const double t = p.Sita;
  EXPECT_TRUE(Has_Arc(300, 187.5, 187.5, 270 - t, 270));
  EXPECT_TRUE(Has_Arc(0, -37.5, 187.5, 90 - t, 90));
  const double a1 = (270 - t) * kPi / 180, a2 = (90 - t) * kPi / 180;
  EXPECT_NEAR(300 + 187.5 * std::cos(a1), 150, 1e-9);
  EXPECT_NEAR(187.5 + 187.5 * std::sin(a1), 75, 1e-9);
  EXPECT_NEAR(0 + 187.5 * std::cos(a2), 150, 1e-9);
  EXPECT_NEAR(-37.5 + 187.5 * std::sin(a2), 75, 1e-9);
  EXPECT_FALSE(Has_Line(0, 150, 0, 150));  // C3 = 0: no straight to end 1
  EXPECT_FALSE(Printed("R 187"));          // the C2 box still empty
  Fill_Boxes();
  Store_Figure_Worked(Byouga_Doren(s), Entry_Sizes());
  EXPECT_TRUE(Printed("R 187"));
  EXPECT_TRUE(Printed("200"));  // R2 as a text under the floor
  Write(Input_F->Pic1, "drain_rr_left");
}

TEST_F(DrainFigure, RightHandIsTheMirrorAboutTheMiddle) {
  for (Doren_Kind kind : {Doren_Kind::RR, Doren_Kind::Straight, Doren_Kind::RStraight}) {
    const Doren_Sizes s = kind == Doren_Kind::Straight ? Straight_Defaults()
                          : kind == Doren_Kind::RR     ? RR_Defaults()
                                                       : RStraight_Defaults();
    const Doren_Plan l = Doren_Compute(s, kind, "左"), r = Doren_Compute(s, kind, "右");
    const int last = kind == Doren_Kind::Straight ? 10 : 11;
    for (int k = 1; k <= last; ++k) {
      SCOPED_TRACE(k);
      EXPECT_NEAR(r.P[static_cast<std::size_t>(k)].x, 750 - l.P[static_cast<std::size_t>(k)].x, 1e-9);
      EXPECT_NEAR(r.P[static_cast<std::size_t>(k)].y, l.P[static_cast<std::size_t>(k)].y, 1e-9);
    }
  }
  Shape("ﾄﾞﾚﾝRR", "右");
  Doren_Sizes s = RR_Defaults();
  Store_Figure_Worked(Byouga_Doren(s), Entry_Sizes());
  Main(false);
  EXPECT_TRUE(Has_Arc(750, 900, 250, 180, 270));
  EXPECT_TRUE(Has_Arc(200, 200, 200, 180, 270));
  EXPECT_TRUE(Has_Arc(450, 187.5, 187.5, 270, 270 + 53.130102354));
  Write(Input_F->Pic1, "drain_rr_right");
}

TEST_F(DrainFigure, StraightDrainFromTheDefaults) {
  Shape("ﾄﾞﾚﾝ直直", "左");
  Doren_Sizes s = Straight_Defaults();
  const Doren_Plan p = Doren_Compute(s, Doren_Kind::Straight, "左");
  const Figure_Point expected[] = {{750, 150}, {650, 0}, {250, 0}, {50, 150}};
  for (int k = 7; k <= 10; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(p.P[static_cast<std::size_t>(k)].x, expected[k - 7].x, 1e-9);
    EXPECT_NEAR(p.P[static_cast<std::size_t>(k)].y, expected[k - 7].y, 1e-9);
  }
  // C1 + C2 + C3 + C4 = 750 along the floor's level.
  EXPECT_NEAR(p.P[7].x - p.P[10].x + s.C4, p.L2, 1e-9);
  Store_Figure_Worked(Byouga_Doren(s), Entry_Sizes());
  EXPECT_EQ(Entry_Sizes()[Sym::R4], 0);
  Main(true);
  EXPECT_TRUE(Has_Line(750, 900, 750, 150));
  EXPECT_TRUE(Has_Line(750, 150, 650, 0));
  EXPECT_TRUE(Has_Line(650, 0, 250, 0));
  EXPECT_TRUE(Has_Line(250, 0, 50, 150));
  EXPECT_TRUE(Has_Line(50, 150, 0, 150));  // the rest C4 back to P1
  EXPECT_FALSE(Printed("50"));             // C4's text waits for the C3 box
  Fill_Boxes();
  Store_Figure_Worked(Byouga_Doren(s), Entry_Sizes());
  EXPECT_TRUE(Printed("50"));
  // The pocket's two edges cross the floor view at P8 and P9.
  Floor(true);
  EXPECT_TRUE(Has_Line(650, 0, 650, 400));
  EXPECT_TRUE(Has_Line(250, 0, 250, 400));
  Write(Input_F->Pic1, "drain_straight_left");
  Shape("ﾄﾞﾚﾝ直直", "右");
  Store_Figure_Worked(Byouga_Doren(s), Entry_Sizes());
  Main(false);
  EXPECT_TRUE(Has_Line(0, 900, 0, 150));
  EXPECT_TRUE(Has_Line(700, 150, 750, 150));
  Write(Input_F->Pic1, "drain_straight_right");
}

TEST_F(DrainFigure, ArcAndStraightDrainCloses) {
  Shape("ﾄﾞﾚﾝR直", "左");
  Doren_Sizes s = RStraight_Defaults();
  const Doren_Plan p = Doren_Compute(s, Doren_Kind::RStraight, "左");
  // The straight from P10 to P11 = (C3, F3) = (0, 150) runs along the arc R3's tangent at P10.
  EXPECT_NEAR(p.P[11].x, 0, 1e-12);
  EXPECT_NEAR(p.P[11].y, 150, 1e-12);
  const double t = p.Sita * kPi / 180;
  const double dx = p.P[11].x - p.P[10].x, dy = p.P[11].y - p.P[10].y;
  EXPECT_NEAR(dx * std::sin(t) + dy * std::cos(t), 0, 1e-9);  // mirrored: the rise runs towards −x
  Store_Figure_Worked(Byouga_Doren(s), Entry_Sizes());
  EXPECT_EQ(s.R3, 200);  // a given radius stays
  EXPECT_EQ(Entry_Sizes()[Sym::R4], 0);
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "2.52");
  Main(true);
  EXPECT_TRUE(Has_Arc(300, 200, 200, 270 - p.Sita, 270));
  EXPECT_TRUE(Has_Line(p.P[10].x, p.P[10].y, 0, 150));
  EXPECT_TRUE(Printed("R3"));
  EXPECT_TRUE(Input_F->Size[Slot(Sym::R3)].Visible.get());
  Write(Input_F->Pic1, "drain_r_straight_left");
  Shape("ﾄﾞﾚﾝR直", "右");
  Store_Figure_Worked(Byouga_Doren(s), Entry_Sizes());
  Write(Input_F->Pic1, "drain_r_straight_right");
}

TEST_F(DrainFigure, FloorViewKeepsItsDepthAndHoleReadable) {
  Shape("ﾄﾞﾚﾝRR", "左");
  Doren_Sizes s = RR_Defaults();
  s.H1 = s.H2 = 700;
  s.R5 = 20, s.S1 = 300, s.S2 = 350;
  Store_Figure_Worked(Byouga_Doren(s), Entry_Sizes());
  // s = 900: the view shows at most 500 deep (S2 scaled by 5/7) and holes no smaller than 30.
  Floor(true);
  EXPECT_TRUE(Has_Line(0, 0, 750, 0));
  EXPECT_TRUE(Has_Line(750, 0, 750, 500));
  EXPECT_TRUE(Has_Line(0, 500, 750, 500));
  const vb::CircleOp* hole = Whole_Circle(450, 350.0 * 5 / 7);
  ASSERT_NE(hole, nullptr);
  EXPECT_NEAR(hole->radius, Pic_Scale(15), 1e-9);
  EXPECT_TRUE(Printed("700"));  // the true depth beside the view
  EXPECT_TRUE(Input_F->Size[Slot(Sym::S1)].Visible.get());
  // The end view 500 deep with end 1's opening crossed, dotted.
  End_View();
  EXPECT_TRUE(Has_Line(0, 0, 500, 0));
  EXPECT_TRUE(Has_Line(500, 0, 500, 900));
  EXPECT_TRUE(Has_Line(0, 150, 500, 650));
  EXPECT_EQ(Figure_Origin_X, Figure_Base_X + 5400);  // left at the end view
  // Without a hole no hole, no S1/S2 lines and no depth text.
  s.R5 = 0;
  Input_F->Pic1.Cls();
  Store_Figure_Worked(Byouga_Doren(s), Entry_Sizes());
  Floor(true);
  EXPECT_EQ(Whole_Circle(450, 250), nullptr);
  EXPECT_FALSE(Printed("700"));
}

TEST_F(DrainFigure, DistancesAndFloorDepthFollowTheSizeBands) {
  // L1 = 250 + W1 + 150 is the governing size (L2 = 100 + 250 stays below it); the F3 line stands K
  // left of end 1, and a deep drain's floor view is Hmax deep.
  const struct {
    double s, K, Hmax;
  } cases[] = {{450, 70, 200},    {451, 100, 200},   {500, 100, 200},   {501, 100, 450},
               {600, 100, 450},   {601, 100, 500},   {900, 100, 500},   {901, 150, 600},
               {1500, 150, 600},  {1501, 200, 1000}, {2100, 200, 1000}, {2101, 250, 1300}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.s);
    Shape("ﾄﾞﾚﾝRR", "左");
    Doren_Sizes s = RR_Defaults();
    s.W1 = c.s - 400, s.W2 = 100, s.H1 = s.H2 = 5000;
    Store_Figure_Worked(Byouga_Doren(s), Entry_Sizes());
    Main(true);
    EXPECT_TRUE(Has_Line(-c.K, 150, -c.K, 0));
    Floor(true);
    EXPECT_TRUE(Has_Line(0, c.Hmax, 350, c.Hmax));
  }
}

TEST_F(DrainFigure, InnerSideAsDiagonalOrSquare) {
  Shape("ﾄﾞﾚﾝRR", "左");
  Doren_Sizes s = RR_Defaults();
  s.R1 = 1;
  Store_Figure_Worked(Byouga_Doren(s), Entry_Sizes());
  Main(true);
  // P3 = (249, 650), P4 = (250, 651): the one diagonal from P2 to P5.
  EXPECT_TRUE(Has_Line(0, 650, 250, 900));
  EXPECT_EQ(Haze_CheckLen, 354);  // √(250² + 250²) = 353.553
  for (double r1 : {0.0, 0.5}) {
    SCOPED_TRACE(r1);
    s.R1 = r1;
    Input_F->Pic1.Cls();
    Store_Figure_Worked(Byouga_Doren(s), Entry_Sizes());
    Main(true);
    EXPECT_EQ(Arc(r1 == 0 ? 250 : 249.5, 650 + r1, r1), nullptr);
    EXPECT_TRUE(Has_Line(0, 650, 250 - r1, 650));
    EXPECT_TRUE(Has_Line(250 - r1 + r1, 650 + r1, 250, 900));
  }
}

TEST_F(DrainFigure, PrintedSheetShowsTheDerivedTextsWhateverTheEntryForm) {
  Use_Print_Form();
  Print_Setu_Texts[0] = {"FG", "F", "False"};
  Print_Setu_Texts[1] = {"共板", "T", "False"};
  for (const char* shape : {"ﾄﾞﾚﾝRR", "ﾄﾞﾚﾝ直直"}) {
    SCOPED_TRACE(shape);
    Shape_Name = shape;
    Muki_LR = "左";
    Set_SizeSlots(Entry_Sizes());
    // The entry form's boxes hold another item's state: empty here.
    for (vb::TextBox& box : Input_F->Size) box.Text = "";
    Print_F->Pic1.Cls();
    Doren_Sizes s = Shape_Name == "ﾄﾞﾚﾝRR" ? RR_Defaults() : Straight_Defaults();
    s.R5 = 25;
    Store_Figure_Worked(Byouga_Doren(s), Entry_Sizes());
    EXPECT_TRUE(Printed(Shape_Name == "ﾄﾞﾚﾝRR" ? "R 187" : "50"));
    // The hole's size and the words under it, on two lines at the sheet's corner.
    EXPECT_TRUE(Printed("φ 25"));
    EXPECT_TRUE(Printed("水抜開口付"));
    EXPECT_TRUE(Printed("F"));
    EXPECT_TRUE(Printed("T"));
    Write(Print_F->Pic1, std::string("drain_printed_") + (Shape_Name == "ﾄﾞﾚﾝRR" ? "rr" : "straight"));
  }
}

TEST_F(DrainFigure, NoSizeToScaleByDrawsNothing) {
  Shape("ﾄﾞﾚﾝRR", "左");
  Doren_Sizes s{};
  s.W1 = -100, s.F1 = 50, s.F2 = -10;  // L1 = −50, L2 = −10
  Store_Figure_Worked(Byouga_Doren(s), Entry_Sizes());
  EXPECT_EQ(Drawn(), 0u);
  EXPECT_EQ(Entry_Sizes()[Sym::L1], -50);
  EXPECT_EQ(Entry_Sizes()[Sym::L2], -10);
  EXPECT_EQ(Haze_CheckLen, 50);  // the straight F1 of the inner side
  EXPECT_EQ(Haze_CheckLenKind, 1);
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "0.00");  // (−10) × 2 × (−100) / 10⁶
  for (double v : Entry_Sizes()) EXPECT_TRUE(std::isfinite(v));
}

TEST_F(DrainFigure, ChecksReachTheSketchByShapeNameWithACopy) {
  Register_Drain_Figures();
  Shape("ﾄﾞﾚﾝRR", "左");
  const Doren_Sizes s = RR_Defaults();
  const std::array<double, 17> args = s.As_Args();
  Call_Figure("ﾄﾞﾚﾝRR", std::span<const double>(args));
  EXPECT_EQ(args[9], 0);  // the check's own R3 stays
  EXPECT_NEAR(Entry_Sizes()[Sym::R3], 187.5, 1e-9);
  EXPECT_NEAR(Entry_Sizes()[Sym::R4], 187.5, 1e-9);
  EXPECT_EQ(Figure_Arg_Count("ﾄﾞﾚﾝ直直"), 17u);
}

}  // namespace
}  // namespace drain_figure_test
}  // namespace mrx6
