// The U pipe's and the square-corner wrap's sketches: the outline geometry a shop can measure, the
// sheet areas by the textbook face formulas, and a run's display list and outputs.
#include <cmath>
#include <vector>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/elbow/test_fixture.h"
#include "mrx6/figures/beam_wrap/figure_frame.h"
#include "mrx6/figures/beam_wrap/wrap_figures.h"
#include "mrx6/program/shape_rows_fixture.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/entry_reset.h"
#include "mrx6/sketch/figure_origin.h"

namespace mrx6 {
namespace {

// The U pipe as its check hands it over at 45° with the default sizes (R = the largest radii).
U_Pipe_Sizes U_Default_45() {
  U_Pipe_Sizes s;
  s.W1 = 300, s.H1 = s.H2 = s.H3 = 200, s.L1 = 300;
  s.C1 = s.C2 = s.C3 = s.C4 = 125;
  s.Outer_C1 = s.Outer_C2 = s.Outer_C3 = s.Outer_C4 = 207.843;
  s.R1max = s.R3max = 301.777, s.R2max = s.R4max = 501.777;
  s.R1 = s.R3 = 301.777, s.R2 = s.R4 = 501.777;
  s.Sita1 = s.Sita2 = 45;
  return s;
}
U_Pipe_Sizes U_Default_90() {
  U_Pipe_Sizes s = U_Default_45();
  s.Outer_C1 = s.Outer_C2 = s.Outer_C3 = s.Outer_C4 = 325;
  s.R1max = s.R3max = 125, s.R2max = s.R4max = 325;
  s.R1 = s.R3 = 125, s.R2 = s.R4 = 325;
  s.Sita1 = s.Sita2 = 90;
  return s;
}

double Dist(Figure_Point p, Figure_Point q) { return std::hypot(p.x - q.x, p.y - q.y); }

// An arc centred at c of radius r leaves P2 along the middle part and reaches P4, where the leg's
// straight goes on in the direction d: both ends on the circle, each radius at right angles to its straight.
void Expect_Tangent_Arc(const Figure_Point* P, Figure_Point c, double r, Figure_Point d) {
  EXPECT_NEAR(Dist(P[2], c), r, 1e-6);
  EXPECT_NEAR(Dist(P[4], c), r, 1e-6);
  EXPECT_NEAR(P[2].x - c.x, 0, 1e-6);  // the radius at P2 is vertical: the middle part is horizontal
  EXPECT_NEAR((P[4].x - c.x) * d.x + (P[4].y - c.y) * d.y, 0, 1e-6);
  // The straights end where the arc starts and ends.
  EXPECT_NEAR(P[1].y, P[2].y, 1e-9);
  EXPECT_NEAR(Dist(P[4], P[5]) + Dist(P[3], P[4]), Dist(P[3], P[5]), 1e-6);
}

TEST(UPipeGeometry, EveryArcIsTangentToItsStraights) {
  struct Case {
    const char* name;
    U_Pipe_Sizes s;
  } cases[] = {{"45° largest radii", U_Default_45()}, {"90° largest radii", U_Default_90()}};
  U_Pipe_Sizes small = U_Default_45();
  small.R1 = small.R3 = 200, small.R2 = small.R4 = 400;  // straights left beside the arcs
  for (const Case& c : {cases[0], cases[1], Case{"45° smaller radii", small}}) {
    SCOPED_TRACE(c.name);
    const U_Pipe_Geometry g = U_Pipe_Compute(c.s);
    EXPECT_EQ(g.inner1, U_Side::Arc);
    EXPECT_EQ(g.outer2, U_Side::Arc);
    Expect_Tangent_Arc(g.IL, {g.IL[2].x, c.s.H3 + g.r_in1}, g.r_in1, g.d1);
    Expect_Tangent_Arc(g.OL, {g.OL[2].x, g.r_out1}, g.r_out1, g.d1);
    Expect_Tangent_Arc(g.IR, {g.IR[2].x, c.s.H3 + g.r_in2}, g.r_in2, g.d2);
    Expect_Tangent_Arc(g.OR, {g.OR[2].x, g.r_out2}, g.r_out2, g.d2);
    // The drawn radius differs from the entered one only by the rounding of the tangent length.
    EXPECT_NEAR(g.r_in1, c.s.R1, 2e-3);
  }
  // 45° with the largest radius: the tangent 301.777 tan 22.5° rounds to 125 = C2, so no straight is left
  // and the arc starts at the end of L1.
  const U_Pipe_Geometry g = U_Pipe_Compute(U_Default_45());
  EXPECT_EQ(g.In_Tan1, 125);
  EXPECT_EQ(g.C2_Str, 0);
  EXPECT_EQ(g.IL[2].x, 0);
}

TEST(UPipeGeometry, CornersAndStraightInnerSides) {
  U_Pipe_Sizes s = U_Default_90();
  s.R1 = 0, s.R3 = 1, s.R2 = 0;
  const U_Pipe_Geometry g = U_Pipe_Compute(s);
  EXPECT_EQ(g.inner1, U_Side::Corner);
  EXPECT_EQ(g.IL[3].x, -125);
  EXPECT_EQ(g.IL[3].y, 200);
  EXPECT_NEAR(g.IL[5].x, -125, 1e-12);
  EXPECT_NEAR(g.IL[5].y, 325, 1e-12);
  EXPECT_EQ(g.outer1, U_Side::Corner);
  EXPECT_EQ(g.OL[3].x, -325);
  EXPECT_NEAR(g.OL[5].y, 325, 1e-12);  // the outer line of leg 1 runs up to Outer_C1
  EXPECT_EQ(g.inner2, U_Side::Straight);
  EXPECT_NEAR(g.IR[5].x, 425, 1e-12);
  EXPECT_NEAR(g.IR[5].y, 325, 1e-12);
}

TEST(UPipeGeometry, AreaByCentreLines) {
  // 90°: A1 = M1 = M2 = A2 = 100 + 125 = 225; legs 2·500·225 / 10^6 = 0.225 each, middle 750·1000 / 10^6.
  EXPECT_NEAR(U_Pipe_Area(U_Default_90()), 1.2, 1e-12);
  // 45°: A1 = M1 = RO((301.777 + 100)(√2 - 1)) = 166.421; legs 2·500·166.421 / 10^6 each, middle
  // (2·166.421 + 300)·1000 / 10^6: 0.965684.
  EXPECT_NEAR(U_Pipe_Area(U_Default_45()), 0.332842 + 0.632842, 1e-9);
}

Square_Wrap_Sizes Wrap_Default() {
  Square_Wrap_Sizes s;
  s.W1 = s.W2 = 400, s.W3 = 500, s.H1 = s.H2 = s.H3 = 200;
  s.L1 = 400, s.L2 = 300, s.L3 = 400, s.L = 1100;
  s.F1 = 150, s.F2 = 200, s.F3 = s.F4 = 100;
  s.C1 = 97, s.C2 = 50, s.C3 = 47, s.C4 = 63, s.C5 = 50, s.C6 = 113;
  return s;
}

TEST(SquareWrapGeometry, AreaAndPlanFactor) {
  // P1 = P3 = 2·400 + 400 = 1200: leg 1 (400 + 75)·1200, middle 2·600·300, leg 3 (400 + 100)·1200.
  EXPECT_NEAR(Square_Wrap_Area(Wrap_Default()), 0.57 + 0.36 + 0.6, 1e-12);
  // Level top and bottom on leg 1: (200 + 150 + 400 - 100 - 100)·1200.
  Square_Wrap_Sizes level = Wrap_Default();
  level.C1 = 400, level.C2 = 350, level.C3 = 50;
  EXPECT_NEAR(Square_Wrap_Area(level), 0.66 + 0.36 + 0.6, 1e-12);
  Square_Wrap_Sizes wide = Wrap_Default();
  wide.W3 = 800, wide.F3 = 200;
  EXPECT_DOUBLE_EQ(Square_Wrap_Plan_Factor(wide, 700), 0.875);
  EXPECT_DOUBLE_EQ(Square_Wrap_Plan_Factor(Wrap_Default(), 700), 1);
}

TEST(WrapFigureFrame, OffsetBands) {
  struct Case {
    float base;
    double third, U, S;
  } cases[] = {{550, 650, 75, 20}, {551, 650, 80, 30}, {650, 650, 80, 30}, {651, 650, 100, 30},
               {760, 750, 100, 30}, {1200, 750, 100, 30}, {1201, 750, 200, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base);
    const Wrap_Offsets o = Wrap_Offsets_For(c.base, c.third);
    EXPECT_EQ(o.U, c.U);
    EXPECT_EQ(o.S, c.S);
  }
}

class WrapFigure : public testing::ElbowFigureTest {
 protected:
  void SetUp() override {
    testing::Plain_Entry_Forms();
    testing::ElbowFigureTest::SetUp();
    testing::Program_Shape_Rows();
  }
  void Choose(const char* shape) {
    Shape_Name = shape;
    Set_SizeSlots(Entry_Sizes());
  }
  void Run_U(U_Pipe_Sizes s) {
    Choose("U字管");
    Register_U_Pipe_Figures();
    const auto args = s.As_Args();
    Call_Figure("U字管", std::span<const double>(args));
  }
  void Run_Wrap(Square_Wrap_Sizes s) {
    Choose("ﾊﾘﾏｷ_両角");
    Register_Wrap_Figures();
    const auto sizes = s.As_Args();
    std::vector<double> args(sizes.begin(), sizes.end());
    args.push_back(0);  // the check's error flag
    Call_Figure("ﾊﾘﾏｷ_両角", std::span<const double>(args));
  }
  // The main view's origin on the entry form.
  void Main_Origin(double dx, double dy) {
    Figure_Origin_X = Figure_Base_X + dx;
    Figure_Origin_Y = Figure_Base_Y + dy;
  }
};

TEST_F(WrapFigure, UPipeOnTheEntryForm) {
  Size_Entered = -1;
  U_Pipe_Sizes s = U_Default_90();
  s.R1 = 0, s.R3 = 1;
  Run_U(s);
  // Slots, largest sizes, area.
  EXPECT_EQ(Entry_Sizes()[35], 325);  // Outer_C1
  EXPECT_EQ(Entry_Sizes()[38], 90);
  EXPECT_EQ(Entry_Sizes()[24], 125);  // R3max
  EXPECT_EQ(MaxSize_List[0], 300);
  EXPECT_EQ(Leg_MaxSize[0], 300);
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "1.20");
  EXPECT_EQ(Haze_CheckLen, 9999);
  // One accessory row for the FG end 1 (W1 × H1).
  ASSERT_FALSE(Accessory_List.empty());
  EXPECT_EQ(Accessory_List[0].W, 300);
  EXPECT_EQ(Accessory_List[0].H, 200);
  // The plan: depth W1 = 300 below the cap of 450 for a governing height of 200.
  EXPECT_TRUE(Has_Line(-325, 0, -325, 300));
  Write(Input_F->Pic1, "u_pipe_90_corner_straight_entry");
  Main_Origin(2700, 750);
  EXPECT_TRUE(Has_Line(0, 200, -125, 200));      // 内角: two lines meeting at (-C2, H3)
  EXPECT_TRUE(Has_Line(-125, 200, -125, 325));
  EXPECT_TRUE(Has_Line(300, 200, 425, 325));     // 内直: one line to the inner end of leg 2
  EXPECT_NE(Arc(300 + 0, 325, 325), nullptr);    // outer arc of elbow 2 about (L1 + 0, R4)
  EXPECT_TRUE(Input_F->Size[Slot(Sym::R1)].Visible.get());
}

TEST_F(WrapFigure, UPipeSketchesForAPerson) {
  struct Case {
    const char* name;
    double angle, r_in, r_out;
  } cases[] = {{"u_pipe_45_radius", 45, 301.777, 501.777}, {"u_pipe_45_corner", 45, 0, 0},
               {"u_pipe_45_straight", 45, 1, 0},          {"u_pipe_90_radius", 90, 125, 325}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    U_Pipe_Sizes s = c.angle == 45 ? U_Default_45() : U_Default_90();
    s.R1 = s.R3 = c.r_in, s.R2 = s.R4 = c.r_out;
    Run_U(s);
    Write(Input_F->Pic1, c.name);
  }
  Use_Print_Form();
  // The report run's values by box; C2 stored as 0 is not printed.
  Size_Value.fill(0);
  Size_Value[0] = 200, Size_Value[3] = 300, Size_Value[5] = 125;  // H1, L1, C1 boxes of U字管
  Run_U(U_Default_45());
  std::vector<std::string> printed;
  for (const vb::TextOp& t : Texts()) printed.push_back(t.text);
  EXPECT_TRUE(Printed(" 125")) << ::testing::PrintToString(printed);
  EXPECT_TRUE(Printed(" 300"));
  EXPECT_FALSE(Printed(" 0") || Printed("0"));
  Write(Print_F->Pic1, "u_pipe_45_printed");
}

TEST_F(WrapFigure, UPipeFixedBoxesAndEndSymbolsOnTheEntryForm) {
  Run_U(U_Default_45());
  // The angle, straight and radius boxes stand at fixed places from the bottom left of the drawing area
  // (picture 9000 wide and 6500 high, the frame strip of 450 under the drawing area): left column at x 100,
  // right column at 9000 − 1100, angles at 9000 − 1300.
  struct Box_Case {
    int box;
    double left, up;
  } boxes[] = {{4, 100, 3200},  {9, 7700, 3200},  {5, 100, 2800},  {6, 100, 2400},  {10, 7900, 2800},
               {11, 7900, 2400}, {7, 100, 2000},  {8, 100, 1600},  {12, 7900, 2000}, {13, 7900, 1600}};
  for (const Box_Case& b : boxes) {
    SCOPED_TRACE(b.box);
    EXPECT_TRUE(Input_F->Size[b.box].Visible.get());
    EXPECT_NEAR(Input_F->LabelN[b.box].Left, b.left, 1e-9);
    EXPECT_NEAR(Input_F->LabelN[b.box].Top, 6500 - 450 - b.up, 1e-9);
    EXPECT_NEAR(Input_F->Size[b.box].Left, b.left + 400, 1e-9);  // right of its 400-wide label
  }
  // The boxes on dimension lines: H1, H2, H3, L1 and the plan's W1.
  for (int box : {0, 1, 2, 3, 14}) EXPECT_TRUE(Input_F->Size[box].Visible.get()) << box;
  bool left_caption = false, right_caption = false;
  for (const vb::TextOp& t : Texts()) {
    left_caption = left_caption || (t.text == "左側角度" && t.x == 200 && t.y == 3000 - 450);
    right_caption = right_caption || (t.text == "右側角度" && t.x == 8000 && t.y == 3000 - 450);
  }
  EXPECT_TRUE(left_caption);
  EXPECT_TRUE(right_caption);
  EXPECT_FALSE(Printed("左角度"));  // the printed angle texts belong to the sheet
  // The end symbols: end 1 (FG) across leg 1 from its outer end at angle 90 − 45, end 2 (共板) across
  // leg 2 from its inner end at angle 45 + 270. Leg 1's outer end: the outer corner (−207.843, 0) moved
  // Outer_C1 = 207.843 along (−cos 45°, sin 45°); leg 2's inner end: (300 + C3, 200) moved C4 = 125 along
  // (cos 45°, sin 45°).
  const double h = std::sqrt(0.5);
  const Figure_Point OL5{-207.843 - 207.843 * h, 207.843 * h}, IR5{425 + 125 * h, 200 + 125 * h};
  Main_Origin(2700, 750);
  const std::vector<vb::LineOp> drawn = Lines();
  auto contains = [&](const std::vector<vb::LineOp>& part) {
    for (const vb::LineOp& p : part) {
      bool found = false;
      for (const vb::LineOp& l : drawn)
        found = found || (std::fabs(l.x1 - p.x1) < 1e-6 && std::fabs(l.y1 - p.y1) < 1e-6 &&
                          std::fabs(l.x2 - p.x2) < 1e-6 && std::fabs(l.y2 - p.y2) < 1e-6);
      if (!found) return false;
    }
    return !part.empty();
  };
  Pic_Clear();
  Setuzoku_Call(OL5.x, OL5.y, 45, 200, 1);
  EXPECT_TRUE(contains(Lines()));
  Pic_Clear();
  Setuzoku_Call(IR5.x, IR5.y, 315, 200, 2);
  EXPECT_TRUE(contains(Lines()));
}

TEST_F(WrapFigure, UPipePrintsStraightsAndAnglesButNotRadii) {
  Use_Print_Form();
  Choose("U字管");
  Size_Value.fill(0);
  Size_Value[5] = 131, Size_Value[6] = 122, Size_Value[10] = 143, Size_Value[11] = 114;  // C1, C2, C3, C4
  Size_Value[7] = 777, Size_Value[8] = 888, Size_Value[12] = 666, Size_Value[13] = 555;  // R1, R2, R3, R4
  U_Pipe_Sizes s = U_Default_45();
  s.Sita1 = 44.96, s.Sita2 = 60.04;  // printed to one decimal: 45 and 60
  Run_U(s);
  for (const char* v : {" 131", " 122", " 143", " 114"}) EXPECT_TRUE(Printed(v)) << v;
  for (const char* v : {" 777", " 888", " 666", " 555", "777", "888", "666", "555"}) EXPECT_FALSE(Printed(v)) << v;
  // The angles in the top corners of the 6000-wide sheet picture; the carriage return puts the left
  // angle's value on the line below its word.
  bool left = false, left_value = false, right = false, right_value = false;
  for (const vb::TextOp& t : Texts()) {
    left = left || (t.text == "左角度" && t.x == 0 && t.y == 0);
    left_value = left_value || (t.text == "45" && t.x == 0 && t.y > 0);
    right = right || (t.text == "右角度" && t.x == 5300 && t.y == 0);
    right_value = right_value || (t.text == "60" && t.x == 5450 && t.y == 200);
  }
  EXPECT_TRUE(left);
  EXPECT_TRUE(left_value);
  EXPECT_TRUE(right);
  EXPECT_TRUE(right_value);
  // No entry box is shown for the sheet.
  EXPECT_FALSE(Input_F->Size[5].Visible.get());
  EXPECT_FALSE(Printed("C1"));
}

TEST_F(WrapFigure, SquareWrapOnTheEntryForm) {
  Size_Entered = -1;
  Run_Wrap(Wrap_Default());
  EXPECT_EQ(Entry_Sizes()[15], 1100);
  EXPECT_EQ(Entry_Sizes()[9], 200);  // F2
  EXPECT_EQ(Entry_Sizes()[8], 150);  // F1
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "1.53");
  EXPECT_EQ(Haze_CheckLen, 0);  // widths differ: the seam hint
  EXPECT_EQ(Haze_CheckLenKind, 2);
  EXPECT_EQ(MaxSize_List[0], 500);
  Write(Input_F->Pic1, "square_wrap_entry");
  Main_Origin(1000, 350);
  EXPECT_TRUE(Has_Line(0, 150, 50, 150));    // bottom of leg 1: level C2, slope, level C3
  EXPECT_TRUE(Has_Line(50, 150, 353, 0));
  EXPECT_TRUE(Has_Line(0, 350, 97, 350));    // top of leg 1
  EXPECT_TRUE(Has_Line(97, 350, 400, 200));
  EXPECT_TRUE(Has_Line(50, 150, 97, 350));   // bend line, F3 not 0
}

TEST_F(WrapFigure, SquareWrapPlanViewIsScaledToItsLimit) {
  Square_Wrap_Sizes s = Wrap_Default();
  s.H1 = 600, s.F1 = 160;  // governing extent 760: U 100, plan limit 700
  s.W3 = 800, s.F3 = 200;
  Run_Wrap(s);
  // The plan's origin: H1 of 400 or more puts it 3000 above the base.
  Figure_Origin_X = Figure_Base_X + 1000;
  Figure_Origin_Y = Figure_Base_Y - 3000;
  EXPECT_TRUE(Has_Line(0, 0.875 * 200, 97, 0.875 * 200));
  EXPECT_TRUE(Has_Line(400, 0, 400, 700));
  Write(Input_F->Pic1, "square_wrap_wide_plan");
  Use_Print_Form();
  Size_Value.fill(0);
  Size_Value[0] = 600, Size_Value[5] = 400;  // H1 and L1 boxes of ﾊﾘﾏｷ_両角
  Run_Wrap(s);
  Write(Print_F->Pic1, "square_wrap_printed");
}

TEST_F(WrapFigure, SquareWrapBoxesEndsAndSeamHint) {
  // Equal widths, no shift: no seam hint and no bend line on the side view.
  Square_Wrap_Sizes s = Wrap_Default();
  s.W3 = 400, s.F3 = s.F4 = 0;
  s.C1 = 0;  // its box still stands on a zero-length line outside end 1
  Haze_CheckLen = 9999, Haze_CheckLenKind = 0;
  Run_Wrap(s);
  EXPECT_EQ(Haze_CheckLen, 9999);
  EXPECT_EQ(Haze_CheckLenKind, 0);
  Main_Origin(1000, 350);
  EXPECT_FALSE(Has_Line(50, 150, 0, 350));
  EXPECT_FALSE(Has_Line(353, 0, 400, 200));
  // Boxes centred on their lines: L1 from −20 to 400, L2 from 400 to 700, C6 from L + 20 = 1120 to
  // L − 113 = 987, C1 at −20.
  const double half = (SizeBox_Dims[0] + SizeBox_Dims[2]) / 2;
  struct Box_Case {
    int sym;
    double x;
  } boxes[] = {{Sym::L1, 190}, {Sym::L2, 550}, {Sym::L3, 910}, {Sym::C6, 1053.5}, {Sym::C1, -20}};
  for (const Box_Case& b : boxes) {
    SCOPED_TRACE(b.sym);
    EXPECT_TRUE(Input_F->Size[Slot(b.sym)].Visible.get());
    EXPECT_NEAR(Input_F->LabelN[Slot(b.sym)].Left + half, PX(b.x), 1e-6);
  }
  // End 1 (FG) carries the FG symbol on its face from (0, F1) up over H1; end 2 (共板) its own on the
  // face from (L, F2 + H2) down over H2.
  const std::vector<vb::LineOp> drawn = Lines();
  auto contains = [&](const std::vector<vb::LineOp>& part) {
    for (const vb::LineOp& p : part) {
      bool found = false;
      for (const vb::LineOp& l : drawn)
        found = found || (std::fabs(l.x1 - p.x1) < 1e-6 && std::fabs(l.y1 - p.y1) < 1e-6 &&
                          std::fabs(l.x2 - p.x2) < 1e-6 && std::fabs(l.y2 - p.y2) < 1e-6);
      if (!found) return false;
    }
    return !part.empty();
  };
  Pic_Clear();
  Setu_FG(0, 150, 90, 200);
  EXPECT_TRUE(contains(Lines()));
  Pic_Clear();
  Setuzoku_Call(1100, 400, 270, 200, 2);
  EXPECT_TRUE(contains(Lines()));
}

TEST_F(WrapFigure, SquareWrapPrintsStoredValuesButNotZero) {
  Use_Print_Form();
  Choose("ﾊﾘﾏｷ_両角");  // the slot map of the shape, for the report run's values by box
  Size_Value.fill(0);
  Size_Value[Slot(Sym::L2)] = 300;
  Size_Value[Slot(Sym::F1)] = 150;
  Size_Value[Slot(Sym::C6)] = 113;
  Square_Wrap_Sizes s = Wrap_Default();
  s.C1 = 0;
  Run_Wrap(s);
  EXPECT_TRUE(Printed(" 300"));
  EXPECT_TRUE(Printed(" 150"));
  EXPECT_TRUE(Printed(" 113"));
  EXPECT_FALSE(Printed(" 0") || Printed("0"));
  EXPECT_FALSE(Printed(" 1100L"));  // the whole length is written on the entry form only
}

// What the job-specification check reads back on its next run: the largest side of the item and the
// larger side of each leg, rebuilt by every run (nothing kept from an earlier, bigger item), and the
// seam-length hint, which only a square wrap with unequal widths sets.
TEST_F(WrapFigure, LeavesTheLargestSidesForTheSpecificationCheck) {
  auto stale = [] {
    MaxSize_List.fill(9000);
    Leg_MaxSize.fill(9000);
    Haze_CheckLen = 9999, Haze_CheckLenKind = 0;
  };
  stale();
  U_Pipe_Sizes u = U_Default_90();
  u.W1 = 300, u.H1 = 600, u.H2 = 250;  // leg 1 taller than wide, leg 2 wider than tall
  Run_U(u);
  EXPECT_EQ(MaxSize_List[0], 600);
  EXPECT_EQ(MaxSize_List[1], 0);
  EXPECT_EQ(Leg_MaxSize[0], 600);
  EXPECT_EQ(Leg_MaxSize[1], 300);
  EXPECT_EQ(Leg_MaxSize[2], 0);
  EXPECT_EQ(Haze_CheckLen, 9999);
  EXPECT_EQ(Haze_CheckLenKind, 0);

  stale();
  Square_Wrap_Sizes w = Wrap_Default();
  w.W2 = 450, w.H2 = 700;  // end 2 the largest side; the middle part (W3 500) is not a leg
  Run_Wrap(w);
  EXPECT_EQ(MaxSize_List[0], 700);
  EXPECT_EQ(MaxSize_List[2], 0);
  EXPECT_EQ(Leg_MaxSize[0], 400);
  EXPECT_EQ(Leg_MaxSize[1], 700);
  EXPECT_EQ(Leg_MaxSize[2], 0);
  EXPECT_EQ(Haze_CheckLen, 0);
  EXPECT_EQ(Haze_CheckLenKind, 2);

  stale();
  w = Wrap_Default();
  w.W3 = 1200, w.F3 = w.F4 = 400;  // the wide middle part is the largest side of the item
  Run_Wrap(w);
  EXPECT_EQ(MaxSize_List[0], 1200);
  EXPECT_EQ(Leg_MaxSize[0], 400);
  EXPECT_EQ(Leg_MaxSize[1], 400);
}

TEST_F(WrapFigure, ChecksReachTheFiguresByShapeName) {
  Register_Wrap_Figures();
  Register_U_Pipe_Figures();
  Choose("U字管");
  Call_Figure("U字管", {300, 200, 200, 200, 300, 125, 125, 125, 125, 207.843, 207.843, 207.843, 207.843,
                        0, 0, 0, 0, 45, 45, 301.777, 501.777, 301.777, 501.777});
  EXPECT_EQ(Entry_Sizes()[23], 207.843);  // Outer_C4
  Choose("ﾊﾘﾏｷ_両角");
  Call_Figure("ﾊﾘﾏｷ_両角", {400, 200, 400, 200, 500, 200, 400, 300, 400, 1100, 200, 150, 100, 100, 97, 50, 47,
                            63, 50, 113, 0});
  EXPECT_EQ(Entry_Sizes()[36], 113);  // C6
}

}  // namespace
}  // namespace mrx6
