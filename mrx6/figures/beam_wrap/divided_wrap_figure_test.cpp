// The divided beam wrap's sketch: outer radii and free parts by their rules, the outline a shop can
// measure (both lines reaching the middle run, the division joints square to the leg and as long as the
// leg is wide, every arc meeting its straights tangentially), the division data and marks, the stored
// slots, the area by its faces, the plan width, and pictures for a person to look at.
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/checks/beam_wrap/wrap_checks.h"
#include "mrx6/figures/beam_wrap/beam_wrap_figures.h"
#include "mrx6/figures/beam_wrap/test_fixture.h"
#include "mrx6/figures/beam_wrap/wrap_figures.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/beam_wrap/rows.h"
#include "mrx6/sketch/tenchi_offsets.h"

namespace mrx6 {
namespace divided_wrap_figure_test {
namespace {

double Cut3(double x) { return Round_Down(x, -3); }

// The sizes as the check hands them over on a first pass with empty boxes: W1 500, heights 200, F1 200,
// F2 400, L1 350, L2 300, L3 520; both S by the split-S calculation, cut to 0.001, angles rounded.
Hari_Bun_Sizes Bun_First_Pass() {
  Hari_Bun_Sizes s;
  s.W1 = 500, s.H1 = s.H2 = s.H3 = 200, s.L1 = 350, s.L2 = 300, s.L3 = 520, s.L = 1170;
  s.F1 = 200, s.F2 = 400, s.D1 = 200, s.D2 = 400;
  s.La = 350, s.Lb = 520, s.Wa = s.Wb = 200;
  const Split_S a = Split_S_Calc(200, 200, 200, 200, 350), b = Split_S_Calc(200, 200, 200, 400, 520);
  s.Sita1 = Round_Off(a.angle, -3), s.Sita2 = Round_Off(b.angle, -3);
  for (int n = 1; n <= 4; ++n) {
    s.ia[n] = Cut3(a.inner[n]), s.ca[n] = Cut3(a.centre[n]), s.oa[n] = Cut3(a.outer[n]);
    s.ib[n] = Cut3(b.inner[n]), s.cb[n] = Cut3(b.centre[n]), s.ob[n] = Cut3(b.outer[n]);
  }
  s.R1 = s.R2 = Cut3(a.R), s.R3 = s.R4 = Cut3(b.R);
  s.R1max = Round_Off(Div_Tan(Min_Of(s.ia[1], s.ia[2]), s.Sita1 / 2), -3);
  s.R2max = Round_Off(Div_Tan(Min_Of(s.ia[3], s.ia[4]), s.Sita1 / 2), -3);
  s.R3max = Cut3(Div_Tan(Min_Of(s.ib[4], s.ib[3]), s.Sita2 / 2));
  s.R4max = Cut3(Div_Tan(Min_Of(s.ib[1], s.ib[2]), s.Sita2 / 2));
  return s;
}

// Both S at right angles, as the check leaves them for F1 400 over L1 300 and F2 400 over L3 300: each
// leg two straights of (300 - 200) / 2 = 50 along and (400 - 200) / 2 = 100 down, outer straights the
// inner plus the width across (Wa or H1 and H3).
Hari_Bun_Sizes Bun_Right_Angles() {
  Hari_Bun_Sizes s;
  s.W1 = 500, s.H1 = s.H2 = s.H3 = 200, s.L1 = 300, s.L2 = 300, s.L3 = 300, s.L = 900;
  s.F1 = s.F2 = 400, s.D1 = s.D2 = 400, s.La = s.Lb = 300, s.Wa = s.Wb = 200;
  s.Sita1 = s.Sita2 = 90;
  const double inner[5] = {0, 50, 100, 100, 50}, across[5] = {0, 200, 200, 200, 200};
  for (int n = 1; n <= 4; ++n) {
    s.ia[n] = s.ib[n] = inner[n];
    s.ca[n] = s.cb[n] = inner[n] + across[n] / 2;
    s.oa[n] = s.ob[n] = inner[n] + across[n];
  }
  s.R1 = s.R2 = s.R3 = s.R4 = 50;
  s.R1max = s.R2max = s.R3max = s.R4max = 50;
  return s;
}

void Pack(const Hari_Bun_Sizes& s, double (&v)[52]) {
  const double head[20] = {s.W1, s.H1, s.H2, s.H3, s.L1, s.L2, s.L3, s.L, s.F1, s.F2,
                           s.D1, s.D2, s.S1, s.S2, s.R1, s.R2, s.R3, s.R4, s.Sita1, s.Sita2};
  for (int k = 0; k < 20; ++k) v[k] = head[k];
  for (int n = 1; n <= 4; ++n) v[19 + n] = s.ia[n], v[35 + n] = s.ca[n], v[43 + n] = s.oa[n];
  v[24] = s.ib[4], v[25] = s.ib[3], v[26] = s.ib[1], v[27] = s.ib[2];
  v[28] = s.La, v[29] = s.Lb, v[30] = s.R1max, v[31] = s.R2max, v[32] = s.R3max, v[33] = s.R4max;
  v[34] = s.Wa, v[35] = s.Wb;
  v[40] = s.cb[4], v[41] = s.cb[3], v[42] = s.cb[1], v[43] = s.cb[2];
  v[48] = s.ob[4], v[49] = s.ob[3], v[50] = s.ob[1], v[51] = s.ob[2];
}

TEST(DividedWrapGeometry, OuterRadiusRules) {
  struct Case {
    const char* name;
    double R, angle, Rmax, outer_min, h, expected;
  } cases[] = {
      // 300 / tan 30° = 519.6 beats R2 + min(H3, Wa) = 400; with R2 400 the 600 wins.
      {"straight allows more", 200, 60, 0, 300, 200, 300 * std::sqrt(3.0)},
      {"radius and height need more", 400, 60, 0, 300, 200, 600},
      {"right angle", 200, 90, 0, 300, 200, 400},
      {"sharp inner corner", 0, 60, 0, 300, 150, 150},
      {"largest radius from Rmax", 1, 60, 400, 300, 200, 600},
      {"largest radius at 90 too", 1, 90, 50, 250, 200, 250},
      {"no rule", 0.5, 60, 0, 300, 200, 0},
      {"beyond 90", 200, 100, 0, 300, 200, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(Hari_Bun_Outer_Radius(c.R, c.angle, c.Rmax, c.outer_min, c.h), c.expected, 1e-9);
  }
}

TEST(DividedWrapGeometry, FreePartsCompareWholeMillimetres) {
  struct Case {
    double x, t, expected;
  } cases[] = {{100.9, 100.4, 0}, {100.2, 99.9, 0.3}, {58.928, 28.571, 30.357}, {50, 0, 50}, {0.5, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_NEAR(Hari_Free_Part(c.x, c.t), c.expected, 1e-9);
  }
}

TEST(DividedWrapGeometry, BothLinesReachTheMiddleRunAndTheJointsAreSquare) {
  struct Case {
    const char* name;
    Hari_Bun_Sizes s;
  } cases[] = {{"first pass", Bun_First_Pass()}, {"right angles", Bun_Right_Angles()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Hari_Bun_Sizes& s = c.s;
    const Hari_Bun_Geometry g = Hari_Bun_Compute(s);
    // The lengths are cut to 0.001, so the lines close to within a few thousandths.
    const double tol = 5e-3;
    EXPECT_NEAR(g.Pa[10].x, s.L1, tol);
    EXPECT_NEAR(g.Pa[10].y, s.H3, tol);
    EXPECT_NEAR(g.Qa[10].x, s.L1, tol);
    EXPECT_NEAR(g.Qa[10].y, 0, tol);
    EXPECT_NEAR(g.Pb[10].x, s.L1 + s.L2, tol);
    EXPECT_NEAR(g.Pb[10].y, s.H3, tol);
    EXPECT_NEAR(g.Qb[10].x, s.L1 + s.L2, tol);
    EXPECT_NEAR(g.Qb[10].y, 0, tol);
    // The division joint runs across the leg (square to its direction) and is the leg's width long.
    for (const auto& [P, Q, d, W] : {std::tuple{g.Pa[6], g.Qa[6], g.da, s.Wa}, std::tuple{g.Pb[6], g.Qb[6], g.db, s.Wb}}) {
      EXPECT_NEAR(testing::Dist(P, Q), W, tol);
      EXPECT_NEAR(((Q.x - P.x) * d.x + (Q.y - P.y) * d.y) / W, 0, 1e-5);
    }
    // The ends: the faces at x = 0 and x = L, F1 (F2) up to the top.
    EXPECT_EQ(g.Qa[1].y, s.F1);
    EXPECT_EQ(g.Pa[1].y, s.F1 + s.H1);
    EXPECT_EQ(g.Pb[1].x, s.L);
  }
  // The first pass's joint: 200.000 across a leg at 59.49°.
  const Hari_Bun_Geometry g = Hari_Bun_Compute(Bun_First_Pass());
  EXPECT_NEAR(Round_Off(testing::Dist(g.Pa[6], g.Qa[6]), -3), 200.000, 1e-9);
  EXPECT_NEAR(std::atan2(-g.da.y, g.da.x) * 180 / PI, 59.49, 1e-9);
}

TEST(DividedWrapGeometry, AreaOfFiveFaces) {
  // First pass: (500 + 700 + 200)(350 + 100) + 2·700·300 + (500 + 700 + 200)(520 + 200), / 10^6.
  EXPECT_NEAR(Hari_Bun_Area(Bun_First_Pass()), 0.63 + 0.42 + 1.008, 1e-12);
  // Right angles: the S faces are F + H + La - H/2 - H3/2 = 700 long; end straights of 50 add
  // 2·700·50 each.
  Hari_Bun_Sizes s = Bun_Right_Angles();
  s.S1 = s.S2 = 50;
  EXPECT_NEAR(Hari_Bun_Area(s), 2 * (1400 * 700 + 1400 * 50) / 1e6 + 0.42, 1e-12);
}

TEST(DividedWrapGeometry, PlanWidthByDrawingSize) {
  struct Case {
    double W1;
    float base;
    bool printed;
    double expected;
  } cases[] = {{900, 450, false, 700}, {600, 250, false, 600}, {500, 250, false, 500}, {900, 900, false, 800},
               {1300, 1100, false, 1200}, {900, 450, true, 400}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.W1);
    EXPECT_EQ(Hari_Bun_Plan_Width(c.W1, c.base, c.printed), c.expected);
  }
}

class DividedWrapFigure : public testing::BeamWrapFigureTest {
 protected:
  void SetUp() override {
    testing::Plain_Entry_Forms();
    BeamWrapFigureTest::SetUp();
    testing::Family_Shape_Rows(beam_wrap_rows::Family);
    Shape_Name = "ﾊﾘﾏｷ_分割";
    Set_SizeSlots(Entry_Sizes());
    Setu_Count = 4;
    Setu_Names = {"FG", "共板", "FG", "共板"};
  }
  void Run(const Hari_Bun_Sizes& s) {
    double v[52];
    Pack(s, v);
    // Through the dispatcher, as its check runs it: the item keeps the sizes handed.
    Register_Beam_Wrap_Figures();
    Call_Figure("ﾊﾘﾏｷ_分割", std::span<const double>(v));
  }
};

TEST_F(DividedWrapFigure, EveryArcLeavesItsStraightTangentially) {
  // Whole-millimetre right angles: every arc meets its straights exactly.
  Run(Bun_Right_Angles());
  Expect_Arcs_Meet_Their_Straights(900, 1e-6, 1e-6);
  // Split-S sizes: the straights are cut to 0.001 and the outer arcs are the largest their straights
  // allow, so an arc meets the straight beside it to within the cut.
  Hari_Bun_Sizes smaller = Bun_First_Pass();
  smaller.R1 = smaller.R2 = 60, smaller.R3 = smaller.R4 = 100;
  Hari_Bun_Sizes ends = smaller;
  ends.S1 = ends.S2 = 50, ends.L1 = 400, ends.L3 = 570, ends.L = 1270;
  for (const Hari_Bun_Sizes& s : {Bun_First_Pass(), smaller, ends}) {
    SCOPED_TRACE(s.R1);
    Run(s);
    Expect_Arcs_Meet_Their_Straights(s.L, 2e-3, 5e-5);  // a kink below 0.003°
  }
  // With straights left beside an inner arc, the arc starts exactly where its straight ends.
  const Hari_Bun_Geometry g = Hari_Bun_Compute(smaller);
  const double r = Div_Tan(g.t[1], smaller.Sita1 / 2);
  EXPECT_GT(g.ia_[1], 0);
  EXPECT_NEAR(testing::Dist({g.Qa[3].x + r * Sin_Deg(smaller.Sita1), g.Qa[3].y - r + r * Cos_Deg(smaller.Sita1)}, g.Qa[5]), 0,
              1e-9);
}

TEST_F(DividedWrapFigure, StoresItsSlotsAndDivisionData) {
  Size_Entered = -1;
  Setu_Names = {"ﾐﾐ付共板", "共板", "FG", "共板"};
  Bunkatu_Kouhou = {0, 0, 0};
  const Hari_Bun_Sizes s = Bun_First_Pass();
  Run(s);
  struct Slot_Case {
    int slot;
    double value;
  } slots[] = {{0, 500},        {3, 200},         {15, 1170},       {10, 200},        {11, 400},
               {4, 200},        {6, 200},         {31, s.ia[1]},    {34, s.ia[4]},    {35, s.ib[4]},
               {36, s.ib[3]},   {37, s.ib[1]},    {30, s.ib[2]},    {38, s.Sita1},    {39, s.Sita2},
               {49, s.R1max},   {50, s.R2max},    {41, s.oa[1]},    {44, s.oa[4]},    {45, s.ob[4]},
               {47, s.ob[1]},   {48, s.ob[2]},    {16, s.R1},       {19, s.R4}};
  for (const Slot_Case& c : slots) {
    SCOPED_TRACE(c.slot);
    EXPECT_EQ(Entry_Sizes()[static_cast<std::size_t>(c.slot)], c.value);
  }
  // The derived outer radius of bend 2: min(oa3, oa4) / tan(θ1 / 2) against R2 + min(H3, Wa).
  const double rB2 = Hari_Bun_Outer_Radius(s.R2, s.Sita1, s.R2max, Min_Of(s.oa[3], s.oa[4]), 200);
  EXPECT_EQ(Entry_Sizes()[21], rB2);
  EXPECT_EQ(Bunkatu_Su[0], 3);
  EXPECT_EQ(Div_Joint_Count, 2);
  EXPECT_EQ(Bunkatu_Kouhou[0], 1);  // end 1 ﾐﾐ付共板
  EXPECT_EQ(MaxSize_List[0], 500);
  EXPECT_EQ(Leg_MaxSize[0], 500);
  EXPECT_EQ(Leg_MaxSize[1], 500);
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "2.06");  // 2.058 m²
  // Four empty division-joint places, and one for the FG-type joint of the division row; neither end is
  // FG-type, so nothing is written.
  EXPECT_EQ(Accessory_Count, 5);
  EXPECT_EQ(Accessory_Last, -1);
  EXPECT_EQ(Haze_CheckLen, 9999);
  Write(Input_F->Pic1, "divided_wrap_first_pass_entry");

  Setu_Names[0] = "内FG";
  Run(s);
  EXPECT_EQ(Bunkatu_Kouhou[0], 1);  // unchanged by a joint of neither kind
}

TEST_F(DividedWrapFigure, OuterArcOfTheMiddleBendOnTheDisplayList) {
  // R2 200 at 60° with outer straights of 300, H3 200 and Wa 250: 300 / tan 30° = 519.6 against
  // R2 + min(H3, Wa) = 400; with R2 400 the 600 wins.
  struct Case {
    double R2, expected;
  } cases[] = {{200, 300 * std::sqrt(3.0)}, {400, 600}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.R2);
    Hari_Bun_Sizes s = Bun_First_Pass();
    s.Sita1 = 60, s.Wa = 250, s.oa[3] = s.oa[4] = 300, s.R2 = c.R2, s.R2max = 600;
    Run(s);
    EXPECT_NEAR(Entry_Sizes()[21], c.expected, 1e-9);
    Main_Origin();
    const Hari_Bun_Geometry g = Hari_Bun_Compute(s);
    // Drawn about Qa9, above it by the radius of its cut tangent: within 0.01 of the bend's radius.
    bool drawn = false;
    for (const vb::DrawOp& op : Ops())
      if (const auto* arc = std::get_if<vb::CircleOp>(&op.op))
        drawn = drawn || (std::fabs(arc->radius / Pic_Scale(1) - c.expected) < 0.01 &&
                          std::fabs(Model(arc->x, arc->y).x - g.Qa[9].x) < 1e-6);
    EXPECT_TRUE(drawn);
  }
}

TEST_F(DividedWrapFigure, DivisionMarksByJointKind) {
  const Hari_Bun_Sizes s = Bun_First_Pass();
  auto lines_with = [&](const char* first, const char* second) {
    Setu_Names = {"FG", "共板", first, second};
    Run(s);
    return Lines().size();
  };
  const std::size_t none = lines_with("内FG", "内FG");
  // An FG mark is a band of four sides and the joint line carried through; a 共板 mark the carried
  // line and a stroke at each end.
  EXPECT_EQ(lines_with("FG", "内FG"), none + 5);
  EXPECT_EQ(lines_with("内FG", "共板"), none + 3);
  EXPECT_EQ(lines_with("FG", "共板"), none + 8);
}

TEST_F(DividedWrapFigure, BoxesOnTheEntryForm) {
  Hari_Bun_Sizes s = Bun_First_Pass();
  Run(s);
  // S1 of 0: its box stands on a zero-length line at x = -20; the angle and radius boxes in the two
  // fixed columns (picture 9000 wide, 6500 high, its drawing area 450 less over the frame strip).
  EXPECT_TRUE(Input_F->Size[Slot(Sym::S1)].Visible.get());
  struct Box_Case {
    int sym;
    double left, up;
  } boxes[] = {{Sym::Sita1, 100, 3200}, {Sym::Sita2, 7700, 3200}, {Sym::R1, 100, 1600},
               {Sym::R2, 100, 2000},    {Sym::R3, 7900, 2000},   {Sym::R4, 7900, 1600}};
  for (const Box_Case& b : boxes) {
    SCOPED_TRACE(b.sym);
    EXPECT_TRUE(Input_F->Size[Slot(b.sym)].Visible.get());
    EXPECT_NEAR(Input_F->LabelN[Slot(b.sym)].Left, b.left, 1e-9);
    EXPECT_NEAR(Input_F->LabelN[Slot(b.sym)].Top, 6500 - 450 - b.up, 1e-9);
  }
  EXPECT_FALSE(Input_F->Size[Slot(Sym::C1)].Visible.get());  // C boxes only at 90
  // Both L boxes empty: no whole-length text.
  EXPECT_FALSE(Printed(" 1170L"));
  Input_F->Size[Slot(Sym::L1)].Text = "350";
  Input_F->Size[Slot(Sym::L2)].Text = "300";
  Input_F->Size[Slot(Sym::L3)].Text = "520";
  Run(s);
  EXPECT_TRUE(Printed(" 1170L"));

  // Right angles: no S dimension, the C boxes at the edges with the leg widths written.
  Run(Bun_Right_Angles());
  EXPECT_FALSE(Input_F->Size[Slot(Sym::S1)].Visible.get());
  for (int sym : {Sym::C1, Sym::C4, Sym::C5, Sym::C7}) EXPECT_TRUE(Input_F->Size[Slot(sym)].Visible.get()) << sym;
  EXPECT_NEAR(Input_F->LabelN[Slot(Sym::C5)].Top, 6500 - 450 - 2800, 1e-9);
  EXPECT_TRUE(Printed(" 200"));
  EXPECT_TRUE(Printed("C7"));
  Write(Input_F->Pic1, "divided_wrap_right_angles_entry");
}

TEST_F(DividedWrapFigure, CornersAndLargestRadiusChords) {
  Hari_Bun_Sizes s = Bun_First_Pass();
  s.R1 = 0, s.R4 = 0, s.R2 = 1, s.R3 = 1;
  Run(s);
  Main_Origin();
  const Hari_Bun_Geometry g = Hari_Bun_Compute(s);
  // A sharp inner corner: the outer radius is the height across, the inner line two straights.
  EXPECT_EQ(g.rT1, 200);
  EXPECT_EQ(g.t[1], 0);
  EXPECT_TRUE(Has_Line(g.Qa[3].x, g.Qa[3].y, g.Qa[4].x, g.Qa[4].y));
  EXPECT_TRUE(Has_Line(g.Qa[4].x, g.Qa[4].y, g.Qa[5].x, g.Qa[5].y));
  // The largest radius: a chord from the middle run to 20 before the joint along the leg, and that
  // 20-long piece.
  const Figure_Point p{g.Pa[6].x + 20 * g.da.x, g.Pa[6].y + 20 * g.da.y};
  EXPECT_TRUE(Has_Line(g.Pa[10].x, g.Pa[10].y, p.x, p.y));
  EXPECT_TRUE(Has_Line(g.Pa[6].x, g.Pa[6].y, p.x, p.y));
  // The outer radius of a largest-radius bend comes from its Rmax.
  EXPECT_EQ(g.rB2, Hari_Bun_Outer_Radius(1, s.Sita1, s.R2max, Min_Of(s.oa[3], s.oa[4]), 200));
  Write(Input_F->Pic1, "divided_wrap_corners_and_chords_entry");

  Hari_Bun_Sizes r = Bun_Right_Angles();
  r.R1 = r.R3 = 1;
  Run(r);
  Write(Input_F->Pic1, "divided_wrap_right_angles_chords_entry");
}

TEST_F(DividedWrapFigure, PrintedSheet) {
  Use_Print_Form();
  Size_Value.fill(0);
  Size_Value[Slot(Sym::L2)] = 300;
  Size_Value[Slot(Sym::C1)] = 50;
  Size_Value[Slot(Sym::R1)] = 103;
  Run(Bun_First_Pass());
  // The angles to one decimal in the sheet's top corners; no radius is printed.
  EXPECT_TRUE(Printed("左角度"));
  EXPECT_TRUE(Printed(" 59.5"));
  EXPECT_TRUE(Printed("右角度"));
  EXPECT_TRUE(Printed(" 75.1"));
  EXPECT_TRUE(Printed(" 300"));
  EXPECT_FALSE(Printed("R1"));
  EXPECT_FALSE(Printed(" 103"));
  EXPECT_FALSE(Input_F->Size[Slot(Sym::R1)].Visible.get());
  Write(Print_F->Pic1, "divided_wrap_printed");
  Run(Bun_Right_Angles());
  EXPECT_TRUE(Printed(" 50"));  // C1 at 90
  Write(Print_F->Pic1, "divided_wrap_right_angles_printed");
}

TEST_F(DividedWrapFigure, TheCheckReachesItByShapeName) {
  Register_Wrap_Figures();
  double v[52];
  Pack(Bun_Right_Angles(), v);
  Call_Figure("ﾊﾘﾏｷ_分割", {v[0],  v[1],  v[2],  v[3],  v[4],  v[5],  v[6],  v[7],  v[8],  v[9],  v[10], v[11], v[12],
                            v[13], v[14], v[15], v[16], v[17], v[18], v[19], v[20], v[21], v[22], v[23], v[24], v[25],
                            v[26], v[27], v[28], v[29], v[30], v[31], v[32], v[33], v[34], v[35], v[36], v[37], v[38],
                            v[39], v[40], v[41], v[42], v[43], v[44], v[45], v[46], v[47], v[48], v[49], v[50], v[51]});
  EXPECT_EQ(Entry_Sizes()[15], 900);
  EXPECT_EQ(Entry_Sizes()[20], 250);  // rT1 = R1 + min(H1, Wa) at 90
}

}  // namespace
}  // namespace divided_wrap_figure_test
}  // namespace mrx6
