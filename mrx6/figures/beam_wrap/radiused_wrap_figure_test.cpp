// The radiused and the inner-corner beam wraps' sketches: derived outer radii and angles, the outlines a
// shop can measure (arcs running on from their straights, both lines reaching end 2 at F2 and F2 + H2),
// a tangent solve without tangent, the stored slots, boxes, printed values, the plan's width and fold
// lines, and the areas by their faces.
#include <cmath>
#include <string>
#include <vector>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/bend_geometry.h"
#include "mrx6/figures/beam_wrap/beam_wrap_figures.h"
#include "mrx6/figures/beam_wrap/test_fixture.h"
#include "mrx6/figures/beam_wrap/wrap_figures.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/beam_wrap/rows.h"

namespace mrx6 {
namespace radiused_wrap_figure_test {
namespace {

using testing::Dist;

// The angle of an S-curve of a drop over a run: 2 atan(drop / run).
double S_Angle(double drop, double run) { return 2 * std::atan(drop / run) * 180 / PI; }

// ﾊﾘﾏｷ_R with S-curves of radius 100 everywhere: W 500, heights 200, L1 = L3 = 400, L2 300, F1 200,
// F2 300, end straights 50 (runs 350); the check passes each given radius's arc angle.
Hari_R_Sizes R_S_Curves() {
  Hari_R_Sizes s;
  s.W1 = s.W2 = s.W3 = 500, s.H1 = s.H2 = s.H3 = 200, s.L1 = 400, s.L2 = 300, s.L3 = 400, s.L = 1100;
  s.F1 = 200, s.F2 = 300, s.D1 = 200, s.D2 = 300, s.S1 = s.S2 = 50;
  s.R1 = s.R2 = s.R3 = s.R4 = 100;
  s.A1 = s.A2 = S_Angle(200, 350);
  s.A3 = s.A4 = S_Angle(300, 350);
  return s;
}
// Vertical transitions: θ 90, straights C 60 beside radii 40, no end straights.
Hari_R_Sizes R_Vertical() {
  Hari_R_Sizes s = R_S_Curves();
  s.S1 = s.S2 = 0, s.Sita1 = s.Sita2 = 90;
  s.F1 = 400, s.F2 = 500, s.D1 = 400, s.D2 = 500;
  s.C1 = s.C2 = s.C3 = s.C4 = 60;
  s.R1 = s.R2 = s.R3 = s.R4 = 40;
  s.A1 = s.A2 = s.A3 = s.A4 = 0;
  return s;
}

void Pack(const Hari_R_Sizes& s, double (&v)[31]) {
  const double a[31] = {s.W1, s.H1, s.W2, s.H2, s.W3, s.H3, s.L1, s.L2, s.L3, s.L,  s.F2,
                        s.F1, s.D1, s.D2, s.R1, s.A1, s.R2, s.A2, s.R3, s.A3, s.R4, s.A4,
                        s.S1, s.S2, s.Sita1, s.Sita2, s.C1, s.C2, s.C3, s.C4, 0};
  for (int k = 0; k < 31; ++k) v[k] = a[k];
}

// ﾊﾘﾏｷ_内角: outer radii 250 (top, at the ends) and 150 (bottom, at the middle run); C 50 at each end.
Hari_Uchikaku_Sizes Uchikaku_Slanted() {
  Hari_Uchikaku_Sizes s;
  s.W1 = s.W2 = s.W3 = 500, s.H1 = s.H2 = s.H3 = 200, s.L1 = 400, s.L2 = 300, s.L3 = 400, s.L = 1100;
  s.F1 = 200, s.F2 = 300, s.D1 = 200, s.D2 = 300, s.C1 = s.C2 = 50;
  s.R1 = s.R4 = 250, s.R2 = s.R3 = 150;
  return s;
}
Hari_Uchikaku_Sizes Uchikaku_Vertical() {
  Hari_Uchikaku_Sizes s = Uchikaku_Slanted();
  s.Sita1 = s.Sita2 = 90;
  s.R1 = s.R4 = 100, s.R2 = s.R3 = 80;
  return s;
}

void Pack(const Hari_Uchikaku_Sizes& s, double (&v)[23]) {
  const double a[23] = {s.W1, s.H1, s.W2, s.H2, s.W3, s.H3, s.L1, s.L2, s.L3, s.L,     s.F2,   s.F1,
                        s.D1, s.D2, s.R1, s.R2, s.R3, s.R4, s.C1, s.C2, s.Sita1, s.Sita2, 0};
  for (int k = 0; k < 23; ++k) v[k] = a[k];
}

// The angle of an arc leaving its line level with its straight tangent to a corner `drop` across and
// `run` along. With the centre R - drop off the corner's level and D from it: atan(run / (R - drop)) less
// acos(R / D) when the centre lies above the corner, 180 less both (taken positive) when below.
double Tangent_Angle(double drop, double run, double R) {
  const double d = R - drop, D = std::hypot(run, d);
  const double t = std::atan(run / d) * 180 / PI, u = std::acos(R / D) * 180 / PI;
  return d > 0 ? t - u : 180 - std::fabs(t) - std::fabs(u);
}

TEST(RadiusedWrapGeometry, CornerRadiiOfTheOtherLine) {
  struct Case {
    const char* name;
    double H1, H3, R1, R2, expected_rT1, expected_rB2;
  } cases[] = {
      // run1 = 300: the end's height while shorter than the run; else the smallest of heights and run,
      // nine tenths of it (whole mm) for an end of 350 or more.
      {"end shorter than the run", 250, 200, 100, 0, 250, 0},
      {"end of 349", 349, 200, 100, 0, 200, 0},
      {"end of 400", 400, 200, 100, 0, 180, 0},
      // The bottom line: the middle height while shorter than the run, else the run (nine tenths of it
      // for a middle of 350 or more).
      {"middle shorter", 200, 200, 0, 100, 0, 200},
      {"middle of 320", 200, 320, 0, 100, 0, 300},
      {"middle of 360", 200, 360, 0, 100, 0, 270},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hari_R_Sizes s = R_S_Curves();
    s.S1 = 0, s.L1 = 300, s.H1 = c.H1, s.H3 = c.H3, s.R1 = c.R1, s.R2 = c.R2;
    s.F1 = 500, s.D1 = s.F1 + s.H1 - s.H3;
    const Hari_R_Geometry g = Hari_R_Compute(s);
    if (c.expected_rT1 > 0) { EXPECT_EQ(g.T1.r, c.expected_rT1); }
    if (c.expected_rB2 > 0) { EXPECT_EQ(g.B2.r, c.expected_rB2); }
  }
}

TEST(RadiusedWrapGeometry, SCurvesAndVerticalRadii) {
  const Hari_R_Sizes s = R_S_Curves();
  const Hari_R_Geometry g = Hari_R_Compute(s);
  // Two arcs tangent to each other close the drop: (100 + r) sin a = 350, a = 2 atan(200 / 350).
  const double a = S_Angle(200, 350);
  EXPECT_NEAR(g.B2.a, a, 1e-9);
  EXPECT_NEAR(g.B2.r, 350 / std::sin(a * PI / 180) - 100, 1e-9);
  EXPECT_NEAR(g.B2.r * (1 - std::cos(a * PI / 180)) + 100 * (1 - std::cos(a * PI / 180)), 200, 1e-9);
  EXPECT_NEAR(g.T4.a, S_Angle(300, 350), 1e-9);
  // Vertical: C 60 each side of a run of 400 leave Vw = 280; the outer radii min(Vw, H) + R.
  const Hari_R_Geometry v = Hari_R_Compute(R_Vertical());
  EXPECT_EQ(v.Vw1, 280);
  EXPECT_EQ(v.Vh1, 100);
  EXPECT_EQ(v.T1.r, 240);
  EXPECT_EQ(v.B2.r, 240);
  EXPECT_EQ(v.T1.a, 0);
}

TEST(RadiusedWrapGeometry, AreasByTheirFaces) {
  // S-curves: end straights 2·700·50 each; transitions 1400·(350 + 100) and 1400·(150 + 350); middle
  // 2·700·300.
  EXPECT_NEAR(Hari_R_Area(R_S_Curves()), 0.07 + 0.63 + 0.42 + 0.7 + 0.07, 1e-12);
  // Vertical, no end straights: 1400·(200 + 400 + 400 - 200) and 1400·(500 + 200 + 400 - 200).
  EXPECT_NEAR(Hari_R_Area(R_Vertical()), 1.12 + 0.42 + 1.26, 1e-12);
  // 内角: the straights at the ends lie inside L1 and L3: 1400·(400 + 100), 1400·(400 + 150).
  EXPECT_NEAR(Hari_Uchikaku_Area(Uchikaku_Slanted()), 0.7 + 0.42 + 0.77, 1e-12);
  // Vertical: 1400·(200 + 200 + 400 - 200) and 1400·(300 + 200 + 400 - 200).
  EXPECT_NEAR(Hari_Uchikaku_Area(Uchikaku_Vertical()), 0.84 + 0.42 + 0.98, 1e-12);
}

TEST(RadiusedWrapGeometry, PlanWidthCaps) {
  struct Case {
    double W1;
    float base;
    bool printed;
    double expected;
  } cases[] = {{900, 900, false, 500},  {900, 450, false, 700},   {600, 250, false, 450}, {400, 250, false, 400},
               {900, 700, false, 750},  {1300, 1100, false, 1200}, {900, 450, true, 400}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.W1);
    EXPECT_EQ(Hari_R_Plan_Width(c.W1, c.base, c.printed), c.expected);
  }
}

TEST(InnerCornerWrapGeometry, AnglesOfTheFirstTransitionAreRounded) {
  const Hari_Uchikaku_Geometry g = Hari_Uchikaku_Compute(Uchikaku_Slanted());
  EXPECT_EQ(g.A1.a, Round_Off(Tangent_Angle(200, 350, 250), -3));
  EXPECT_EQ(g.A2.a, Round_Off(Tangent_Angle(200, 350, 150), -3));
  EXPECT_NEAR(g.A3.a, Tangent_Angle(300, 350, 150), 1e-9);
  EXPECT_NEAR(g.A4.a, Tangent_Angle(300, 350, 250), 1e-9);
  EXPECT_NE(g.A3.a, Round_Off(g.A3.a, -3));
  const Hari_Uchikaku_Geometry v = Hari_Uchikaku_Compute(Uchikaku_Vertical());
  EXPECT_EQ(v.A1.a, 90);
  EXPECT_EQ(v.A2.X, 80);
}

class RadiusedWrapFigure : public testing::BeamWrapFigureTest {
 protected:
  void SetUp() override {
    testing::Plain_Entry_Forms();
    testing::BeamWrapFigureTest::SetUp();
    testing::Family_Shape_Rows(beam_wrap_rows::Family);
  }
  void Run(const Hari_R_Sizes& s) {
    Shape_Name = "ﾊﾘﾏｷ_R";
    Set_SizeSlots(Entry_Sizes());
    double v[31];
    Pack(s, v);
    Draw(v);
  }
  void Run(const Hari_Uchikaku_Sizes& s) {
    Shape_Name = "ﾊﾘﾏｷ_内角";
    Set_SizeSlots(Entry_Sizes());
    double v[23];
    Pack(s, v);
    Draw(v);
  }
  // The sketch as its check runs it, through the dispatcher, which keeps the sizes handed in the item.
  static void Draw(std::span<const double> v) {
    Register_Beam_Wrap_Figures();
    Call_Figure(Shape_Name, v);
  }
  // Whether a line or an arc of the elevation ends at the model point.
  bool Reaches(Figure_Point p) {
    Main_Origin();
    for (const vb::LineOp& l : Lines())
      if (Dist(Model(l.x1, l.y1), p) < 1e-6 || Dist(Model(l.x2, l.y2), p) < 1e-6) return true;
    for (const vb::DrawOp& op : Ops()) {
      const auto* c = std::get_if<vb::CircleOp>(&op.op);
      if (c == nullptr || !c->start) continue;
      const Figure_Point centre = Model(c->x, c->y);
      const double r = c->radius / Pic_Scale(1);
      for (double a : {*c->start, *c->end})
        if (Dist({centre.x + r * std::cos(a), centre.y + r * std::sin(a)}, p) < 1e-6) return true;
    }
    return false;
  }
  // The loose ends the radiused wrap leaves: its top arc at bend 1 is drawn to the whole degrees of its
  // angle, so that arc's far end and, with a radius at bend 2, that arc's start stand apart.
  std::vector<Figure_Point> R_Loose(const Hari_R_Sizes& s) {
    const Hari_R_Geometry g = Hari_R_Compute(s);
    const double top1 = s.F1 + s.H1, a = (90 - vb::Int(g.T1.a)) * PI / 180, b = (270 - s.A2) * PI / 180;
    return {{s.S1 + g.T1.r * std::cos(a), top1 - g.T1.r + g.T1.r * std::sin(a)},
            {s.L1 + s.R2 * std::cos(b), s.H3 + s.R2 + s.R2 * std::sin(b)}};
  }
};

TEST_F(RadiusedWrapFigure, RadiusedOutlinesAShopCanMeasure) {
  Hari_R_Sizes corners = R_S_Curves();
  corners.R1 = corners.R2 = corners.R3 = corners.R4 = 0;
  Hari_R_Sizes one = R_S_Curves();
  one.R1 = one.R4 = 1;
  struct Case {
    const char* name;
    Hari_R_Sizes s;
  } cases[] = {{"hari_r_s_curves", R_S_Curves()}, {"hari_r_corners", corners}, {"hari_r_radius_1", one},
               {"hari_r_vertical", R_Vertical()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Run(c.s);
    Write(Input_F->Pic1, std::string(c.name) + "_entry");
    Expect_Arcs_Meet_Their_Straights(c.s.L, 1e-6, 1e-6, c.s.Sita1 == 0 ? R_Loose(c.s) : std::vector<Figure_Point>{});
    EXPECT_TRUE(Reaches({c.s.L, c.s.F2}));
    EXPECT_TRUE(Reaches({c.s.L, c.s.F2 + c.s.H2}));
    EXPECT_TRUE(Reaches({0, c.s.F1}));
    EXPECT_TRUE(Reaches({0, c.s.F1 + c.s.H1}));
  }
}

TEST_F(RadiusedWrapFigure, RadiusedSlotsBoxesAndPlan) {
  Size_Entered = -1;
  Hari_R_Sizes s = R_S_Curves();
  s.R2 = 0;  // a sharp corner on the top line: its fold line on the plan at L1 - C2
  s.C2 = 30;
  Run(s);
  const Hari_R_Geometry g = Hari_R_Compute(s);
  EXPECT_EQ(Entry_Sizes()[20], g.T1.r);
  EXPECT_EQ(Entry_Sizes()[45], g.T1.a);
  EXPECT_EQ(Entry_Sizes()[21], g.B2.r);
  EXPECT_EQ(Entry_Sizes()[48], g.T4.a);
  EXPECT_EQ(Entry_Sizes()[41], s.A1);
  EXPECT_EQ(Entry_Sizes()[10], 200);  // D1
  EXPECT_EQ(Entry_Sizes()[9], 300);   // F2
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "1.89");
  EXPECT_EQ(MaxSize_List[0], 500);
  EXPECT_EQ(Haze_CheckLen, 9999);
  // Boxes: R2 and R3 always, R1 and the first θ with F1 above 0, C boxes only for a vertical transition.
  struct Box_Case {
    int sym;
    double left, up;
  } boxes[] = {{Sym::R2, 100, 2000}, {Sym::R1, 100, 1600}, {Sym::Sita1, 100, 3200}, {Sym::R3, 7900, 2000},
               {Sym::R4, 7900, 1600}, {Sym::Sita2, 7700, 3200}};
  for (const Box_Case& b : boxes) {
    SCOPED_TRACE(b.sym);
    EXPECT_TRUE(Input_F->Size[Slot(b.sym)].Visible.get());
    EXPECT_NEAR(Input_F->LabelN[Slot(b.sym)].Left, b.left, 1e-9);
    EXPECT_NEAR(Input_F->LabelN[Slot(b.sym)].Top, 6500 - 450 - b.up, 1e-9);  // over the frame strip
  }
  EXPECT_FALSE(Input_F->Size[Slot(Sym::C1)].Visible.get());
  // The plan: governing extent 400 (U 75), width cap 700, W1 500 drawn as it is; origin 2600 above the
  // base for H1 below 400.
  Figure_Origin_X = Figure_Base_X + 1000;
  Figure_Origin_Y = Figure_Base_Y - 2600;
  EXPECT_TRUE(Has_Line(0, 500, 1100, 500));
  EXPECT_TRUE(Has_Line(370, 0, 370, 500));   // fold line at L1 - C2
  EXPECT_FALSE(Has_Line(730, 0, 730, 500));  // R3 is not a corner

  // F1 of 0: one straight bottom line; no R1 or first θ box.
  Hari_R_Sizes flat = R_Vertical();
  flat.F1 = 0, flat.D1 = 200, flat.H1 = 400;
  Run(flat);
  Main_Origin();
  EXPECT_TRUE(Has_Line(0, 0, 400, 0));
  EXPECT_FALSE(Input_F->Size[Slot(Sym::R1)].Visible.get());
  EXPECT_FALSE(Input_F->Size[Slot(Sym::Sita1)].Visible.get());
  EXPECT_TRUE(Input_F->Size[Slot(Sym::C3)].Visible.get());
  EXPECT_TRUE(Printed(" 280"));  // the vertical part's width Vw2
  Write(Input_F->Pic1, "hari_r_flat_end_entry");
}

TEST_F(RadiusedWrapFigure, RadiusedPrintedSheet) {
  Use_Print_Form();
  Shape_Name = "ﾊﾘﾏｷ_R";
  Set_SizeSlots(Entry_Sizes());
  Size_Value.fill(0);
  Size_Value[Slot(Sym::C4)] = 77;
  Size_Value[Slot(Sym::R1)] = 40;
  Size_Value[Slot(Sym::L1)] = 400;
  Size_Value[Slot(Sym::L2)] = 300;
  Size_Value[Slot(Sym::L3)] = 400;
  // The entry form's boxes are the last item's (here empty): the sheet takes the printed item's lengths.
  Run(R_Vertical());
  EXPECT_TRUE(Printed(" 77"));
  EXPECT_FALSE(Printed(" 40"));
  EXPECT_TRUE(Printed(" 1100L"));  // written on printed sheets too
  EXPECT_FALSE(Input_F->Size[Slot(Sym::R1)].Visible.get());
  Write(Print_F->Pic1, "hari_r_vertical_printed");
  Size_Value[Slot(Sym::L2)] = 0;
  Input_F->Size[Slot(Sym::L2)].Text = "300";
  Print_F->Pic1.Cls();  // the report run clears the sheet; the figure draws onto it
  Run(R_Vertical());
  EXPECT_FALSE(Printed(" 1100L"));
}

TEST_F(RadiusedWrapFigure, InnerCornerOutlinesAShopCanMeasure) {
  Hari_Uchikaku_Sizes corners = Uchikaku_Slanted();
  corners.R1 = corners.R2 = corners.R3 = corners.R4 = 0;
  Hari_Uchikaku_Sizes one = Uchikaku_Slanted();
  one.R2 = one.R3 = 1;
  struct Case {
    const char* name;
    Hari_Uchikaku_Sizes s;
    double at;
  } cases[] = {{"hari_uchikaku_slanted", Uchikaku_Slanted(), 2e-3},
               {"hari_uchikaku_corners", corners, 2e-3},
               {"hari_uchikaku_radius_1", one, 2e-3},
               {"hari_uchikaku_vertical", Uchikaku_Vertical(), 1e-6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Run(c.s);
    Write(Input_F->Pic1, std::string(c.name) + "_entry");
    // The first transition's solves are kept to 0.001, so its arcs meet their straights within that.
    Expect_Arcs_Meet_Their_Straights(c.s.L, c.at, 5e-5);
    EXPECT_TRUE(Reaches({c.s.L, c.s.F2}));
    EXPECT_TRUE(Reaches({c.s.L, c.s.F2 + c.s.H2}));
    EXPECT_TRUE(Reaches({0, c.s.F1}));
    EXPECT_TRUE(Reaches({0, c.s.F1 + c.s.H1}));
  }
}

TEST_F(RadiusedWrapFigure, InnerCornerSlotsHintAndPlan) {
  Size_Entered = -1;
  Haze_CheckLen = 9999, Haze_CheckLenKind = 0;
  const Hari_Uchikaku_Sizes s = Uchikaku_Slanted();
  Run(s);
  EXPECT_EQ(Entry_Sizes()[41], Round_Off(Tangent_Angle(200, 350, 250), -3));
  EXPECT_NEAR(Entry_Sizes()[44], Tangent_Angle(300, 350, 250), 1e-9);
  EXPECT_EQ(Entry_Sizes()[31], 50);
  EXPECT_EQ(Entry_Sizes()[39], 0);
  EXPECT_EQ(Haze_CheckLen, 0);  // always the seam hint
  EXPECT_EQ(Haze_CheckLenKind, 2);
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "1.89");
  // Fold lines at L1 and L1 + L2 whatever the radii.
  Figure_Origin_X = Figure_Base_X + 1000;
  Figure_Origin_Y = Figure_Base_Y - 2600;
  EXPECT_TRUE(Has_Line(400, 0, 400, 500));
  EXPECT_TRUE(Has_Line(700, 0, 700, 500));
  // R1 and R4 boxes always; the C1 box on its dimension line below end 1.
  for (int sym : {Sym::R1, Sym::R2, Sym::R3, Sym::R4, Sym::C1, Sym::C2, Sym::Sita1})
    EXPECT_TRUE(Input_F->Size[Slot(sym)].Visible.get()) << sym;

  // F1 of 0: no C1 dimension, no first θ, no R2; R1 still placed; the top straight over end 1 is kept.
  Hari_Uchikaku_Sizes flat = s;
  flat.F1 = 0, flat.H1 = 400, flat.D1 = 200;
  Run(flat);
  EXPECT_FALSE(Input_F->Size[Slot(Sym::C1)].Visible.get());
  EXPECT_FALSE(Input_F->Size[Slot(Sym::Sita1)].Visible.get());
  EXPECT_FALSE(Input_F->Size[Slot(Sym::R2)].Visible.get());
  EXPECT_TRUE(Input_F->Size[Slot(Sym::R1)].Visible.get());
  Main_Origin();
  EXPECT_TRUE(Has_Line(0, 0, 400, 0));
  EXPECT_TRUE(Has_Line(0, 400, 50, 400));
}

TEST_F(RadiusedWrapFigure, ATangentSolveWithoutTangentDrawsOnlyTheEndStraights) {
  // R1 600 at the top of a 200 drop over a run of 350: the corner lies inside the arc's circle.
  Hari_Uchikaku_Sizes s = Uchikaku_Slanted();
  s.R1 = 600;
  Run(s);
  EXPECT_EQ(Entry_Sizes()[41], 0);
  Main_Origin();
  EXPECT_TRUE(Has_Line(0, 400, 50, 400));  // the top straight over end 1
  for (const vb::DrawOp& op : Ops())
    if (const auto* c = std::get_if<vb::CircleOp>(&op.op)) { EXPECT_NE(c->radius, Pic_Scale(600)); }
  EXPECT_FALSE(Has_Line(400, 200, 50, 400));
  Write(Input_F->Pic1, "hari_uchikaku_no_tangent_entry");
}

TEST_F(RadiusedWrapFigure, InnerCornerPrintedSheet) {
  Use_Print_Form();
  Shape_Name = "ﾊﾘﾏｷ_内角";
  Set_SizeSlots(Entry_Sizes());
  Size_Value.fill(0);
  Size_Value[Slot(Sym::H1)] = 200;
  Input_F->Size[Slot(Sym::L1)].Text = "400";
  Input_F->Size[Slot(Sym::L2)].Text = "300";
  Input_F->Size[Slot(Sym::L3)].Text = "400";
  Run(Uchikaku_Vertical());
  EXPECT_TRUE(Printed(" 200"));
  EXPECT_FALSE(Printed(" 1100L"));  // entry form only
  EXPECT_FALSE(Printed(" 350"));    // nor the vertical parts' widths
  Write(Print_F->Pic1, "hari_uchikaku_vertical_printed");
}

TEST_F(RadiusedWrapFigure, ChecksReachBothByShapeName) {
  Register_Wrap_Figures();
  Shape_Name = "ﾊﾘﾏｷ_R";
  Set_SizeSlots(Entry_Sizes());
  double r[31];
  Pack(R_Vertical(), r);
  Call_Figure("ﾊﾘﾏｷ_R", {r[0],  r[1],  r[2],  r[3],  r[4],  r[5],  r[6],  r[7],  r[8],  r[9],  r[10],
                         r[11], r[12], r[13], r[14], r[15], r[16], r[17], r[18], r[19], r[20], r[21],
                         r[22], r[23], r[24], r[25], r[26], r[27], r[28], r[29], r[30]});
  EXPECT_EQ(Entry_Sizes()[20], 240);
  Shape_Name = "ﾊﾘﾏｷ_内角";
  Set_SizeSlots(Entry_Sizes());
  double u[23];
  Pack(Uchikaku_Vertical(), u);
  Call_Figure("ﾊﾘﾏｷ_内角", {u[0],  u[1],  u[2],  u[3],  u[4],  u[5],  u[6],  u[7],  u[8],  u[9],  u[10], u[11],
                            u[12], u[13], u[14], u[15], u[16], u[17], u[18], u[19], u[20], u[21], u[22]});
  EXPECT_EQ(Entry_Sizes()[42], 90);
}

}  // namespace
}  // namespace radiused_wrap_figure_test
}  // namespace mrx6
