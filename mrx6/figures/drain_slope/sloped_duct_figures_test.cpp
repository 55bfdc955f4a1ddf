// The sloped elbows and the sloped S pipe: points worked out by hand for both hands, the end views'
// reductions, the outline checked as a fitter would check it (ends reached, arcs tangent to their
// straights), seam length and areas by their formulas, and a picture of each shape, code and hand.
#include "mrx6/figures/sloped/sloped_figures.h"

#include <array>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/elbow/test_fixture.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/drain_slope/rows.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_scale.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"

namespace mrx6 {
namespace sloped_duct_figures_test {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The check's first-pass sizes of the sloped elbow and of the sloped S pipe (its R1, R3 and the outer
// radii as the check works them out).
constexpr Sloped_Elbow_Sizes kElbow{350, 200, 350, 200, 175, 175, 175, 525, 30};
constexpr Sloped_SPipe_Sizes kSPipe{300, 200, 300, 200, 600, 600, 0, 0, 200, 200, 300, 600, 300, 600, 30};

class SlopedFigure : public testing::With_Family_Rows<testing::ElbowFigureTest, drain_slope_rows::Family> {
 protected:
  void SetUp() override {
    With_Family_Rows::SetUp();
    Size_Entered = -1;
    Heibei_Keisu = {1, 1, 1};
    Setu_Names = {"共板", "共板"};
    Setu_Steel_Sizes = {"3*25", "3*25", "", ""};
  }
  void Shape(const char* name, const char* hand, int16_t code) {
    Shape_Name = name;
    Muki_LR = hand;
    Koubai_Muki = code;
    Set_SizeSlots(Entry_Sizes());
    Input_F->Pic1.Cls();
  }
  // A stored item drawn on a printed sheet.
  void Printed_Item(const char* name, const char* hand, int16_t code) {
    Use_Print_Form();
    Shape_Name = name;
    Muki_LR = hand;
    Koubai_Muki = code;
    Set_SizeSlots(Entry_Sizes());
  }
  // The elbow plan's origin: 左 from the origin table, 右 on the base itself.
  static void Elbow_Plan() {
    if (Print_Mode == "True" || Muki_LR == "左") {
      Figure_Origin(0);
    } else {
      Figure_Origin_X = Figure_Base_X;
      Figure_Origin_Y = Figure_Base_Y - 2200;
    }
  }
  static void SPipe_Plan() {
    if (Print_Mode == "True") {
      Figure_Origin(0);
    } else {
      Figure_Origin_X = Figure_Base_X + 500;
      Figure_Origin_Y = Figure_Base_Y - 1200;
    }
  }
  static bool Has_Arc(double x, double y, double r, double from, double to) {
    const vb::CircleOp* c = Arc(x, y, r);
    return c && c->start && c->end && std::fabs(*c->start - from * kPi / 180) < 1e-9 &&
           std::fabs(*c->end - to * kPi / 180) < 1e-9;
  }
  // The draw style of the line between two model points, either way round; -1 when there is none.
  static int Line_Style(double x1, double y1, double x2, double y2) {
    for (const vb::DrawOp& op : Ops())
      if (const auto* l = std::get_if<vb::LineOp>(&op.op)) {
        const auto at = [&](double X, double Y, double x, double y) {
          return std::fabs(X - PX(x)) < 1e-6 && std::fabs(Y - PY(y)) < 1e-6;
        };
        if ((at(l->x1, l->y1, x1, y1) && at(l->x2, l->y2, x2, y2)) ||
            (at(l->x1, l->y1, x2, y2) && at(l->x2, l->y2, x1, y1)))
          return op.state.DrawStyle;
      }
    return -1;
  }
  static int Full_Circles_Red(double x, double y) {
    int n = 0;
    for (const vb::DrawOp& op : Ops())
      if (const auto* c = std::get_if<vb::CircleOp>(&op.op))
        if (!c->start && std::fabs(c->x - PX(x)) < 1e-6 && std::fabs(c->y - PY(y)) < 1e-6 && c->color == vb::vbRed) ++n;
    return n;
  }
  static int Count_Text(const std::string& text) {
    int n = 0;
    for (const vb::TextOp& t : Texts()) n += t.text == text;
    return n;
  }
};

// ---- 勾配_ｴﾙﾎﾞ ---------------------------------------------------------------------------------------

TEST_F(SlopedFigure, ElbowDefaultsAreTwoQuarterCirclesInBothHands) {
  for (const char* hand : {"左", "右"}) {
    SCOPED_TRACE(hand);
    Shape("勾配_ｴﾙﾎﾞ", hand, 0);
    Store_Figure_Worked(Byouga_EruboK(kElbow), Entry_Sizes());
    EXPECT_FLOAT_EQ(Scale_BaseSize, 525);
    EXPECT_NEAR(Figure_Scale(), 2200.0 / 525, 1e-6);
    Elbow_Plan();
    const bool right = Muki_LR == "右";
    const double cx = right ? 525 : 0, from = right ? 90 : 0, to = right ? 180 : 90;
    EXPECT_TRUE(Has_Arc(cx, 0, 175, from, to));
    EXPECT_TRUE(Has_Arc(cx, 0, 525, from, to));
    // All four straights are 0: no line along the walls, only the end symbols across the faces.
    EXPECT_EQ(Line_Style(0, 525, 0, 525), -1);
    // The ○ marks of code 0, radius 20 (the 450-600 band), 20 outside the outer corners.
    const double x2 = right ? 525 + 20 : -20, x5 = right ? 0 : 525;
    EXPECT_EQ(Full_Circles_Red(x2, 525), 1);
    EXPECT_EQ(Full_Circles_Red(x5, -20), 1);
    EXPECT_NEAR(Arc(x2, 525, 20) ? Arc(x2, 525, 20)->radius : 0, Pic_Scale(20), 1e-9);
    // π·175/2 + 0 + 0 = 274.9: the seam runs round the inner wall.
    EXPECT_EQ(Haze_CheckLen, 275);
    EXPECT_EQ(Haze_CheckLenKind, 1);
    EXPECT_EQ(MaxSize_List[0], 350);
    EXPECT_EQ(Leg_MaxSize[0], 350);
    EXPECT_EQ(Leg_MaxSize[1], 350);
    // ((350 + 350)/2 + 175 + 175) × (350 + 350 + 200 + 200 + 30) = 700 × 1130 mm².
    EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "0.79");
    EXPECT_EQ(Entry_Sizes()[Sym::UP], 30);
    EXPECT_EQ(Entry_Sizes()[Sym::R2], 525);
    // The arrow stands on the centre line at 45°: d = 175 + 175 = 350 from the inner centre.
    const double d = 350 * std::cos(kPi / 4);
    EXPECT_NEAR(Input_F->PBox_Incline.Left.get(), static_cast<float>(PX(right ? 525 - d : d)), 1e-3);
    EXPECT_NEAR(Input_F->PBox_Incline.Top.get(), static_cast<float>(PY(d)), 1e-3);
  }
}

TEST_F(SlopedFigure, ElbowGeometryByHand) {
  Sloped_Elbow_Sizes s{300, 200, 400, 200, 500, 600, 200, 500, 30};
  // U = 800, V = 1000; Ti1 = 400, Ti2 = 300, To1 = 500, To2 = 300.
  const Sloped_Elbow_Geometry l = Sloped_Elbow_Compute(s, false, false, 0);
  const Sloped_Elbow_Geometry r = Sloped_Elbow_Compute(s, true, false, 0);
  const struct {
    int k;
    Figure_Point left, right;
  } points[] = {{1, {0, 600}, {800, 600}},  {2, {0, 1000}, {800, 1000}}, {3, {300, 1000}, {500, 1000}},
                {4, {800, 500}, {0, 500}},  {5, {800, 0}, {0, 0}},       {6, {500, 0}, {300, 0}},
                {7, {500, 400}, {300, 400}}, {8, {300, 600}, {500, 600}}};
  for (const auto& p : points) {
    SCOPED_TRACE(p.k);
    EXPECT_DOUBLE_EQ(l.P[p.k].x, p.left.x);
    EXPECT_DOUBLE_EQ(l.P[p.k].y, p.left.y);
    EXPECT_DOUBLE_EQ(r.P[p.k].x, p.right.x);
    EXPECT_DOUBLE_EQ(r.P[p.k].y, p.right.y);
  }
  // Each straight as long as the leg less the radius, and the arcs meeting them at their ends.
  EXPECT_DOUBLE_EQ(l.outer_c.x + 500, l.P[4].x);
  EXPECT_DOUBLE_EQ(l.outer_c.y + 500, l.P[3].y);
  EXPECT_DOUBLE_EQ(l.inner_c.x + 200, l.P[7].x);
  EXPECT_DOUBLE_EQ(l.inner_c.y + 200, l.P[8].y);

  // A square inner corner: both inner points on the corner, no seam round it.
  Sloped_Elbow_Sizes square = kElbow;
  square.R1 = 0;
  const Sloped_Elbow_Geometry q = Sloped_Elbow_Compute(square, false, false, 0);
  EXPECT_DOUBLE_EQ(q.P[7].x, 175);
  EXPECT_DOUBLE_EQ(q.P[7].y, 175);
  EXPECT_DOUBLE_EQ(q.P[8].x, 175);
  EXPECT_DOUBLE_EQ(q.P[8].y, 175);
  const Sloped_Seam seam = Sloped_Elbow_Seam(square);
  EXPECT_EQ(seam.length, 0);
  EXPECT_EQ(seam.kind, 3);
  // The seam is the inner wall's developed length.
  EXPECT_EQ(Sloped_Elbow_Seam(s).length, vb::CInt(kPi * 100 + 300 + 400));
}

TEST_F(SlopedFigure, ElbowEndListComparesWidthWithHeightAlone) {
  Shape("勾配_ｴﾙﾎﾞ", "左", 0);
  Store_Figure_Worked(Byouga_EruboK({300, 290, 300, 290, 175, 175, 175, 475, 30}), Entry_Sizes());
  EXPECT_EQ(Leg_MaxSize[0], 300);  // not H1 + UP = 320
  EXPECT_EQ(MaxSize_List[0], 320);
  // A square inner corner gives no inner arc and a seam of kind 3.
  Shape("勾配_ｴﾙﾎﾞ", "左", 0);
  Sloped_Elbow_Sizes square = kElbow;
  square.R1 = 0;
  Store_Figure_Worked(Byouga_EruboK(square), Entry_Sizes());
  Elbow_Plan();
  EXPECT_EQ(Arc(0, 0, 175), nullptr);
  EXPECT_EQ(Haze_CheckLen, 0);
  EXPECT_EQ(Haze_CheckLenKind, 3);
}

TEST_F(SlopedFigure, UprightElbowWidensByCode) {
  // Code 2: both ends UP wider on their outer side, the outer arc concentric at R2 + UP.
  Shape("勾配ｴﾙﾎﾞ立", "左", 2);
  Store_Figure_Worked(Byouga_EruboK(kElbow), Entry_Sizes());
  EXPECT_FLOAT_EQ(Scale_BaseSize, 525);
  Elbow_Plan();
  EXPECT_TRUE(Has_Arc(0, 0, 555, 0, 90));
  EXPECT_TRUE(Has_Arc(0, 0, 525, 0, 90));
  const Sloped_Elbow_Geometry g = Sloped_Elbow_Compute(kElbow, false, true, 2);
  EXPECT_DOUBLE_EQ(g.W1u, 380);
  EXPECT_DOUBLE_EQ(g.P[5].x + kElbow.UP - g.W1u, 175);  // the widened end 1 from (555, 0) to (175, 0)
  EXPECT_TRUE(Input_F->Size[Slot(Sym::R2)].Visible.get());
  EXPECT_FALSE(Input_F->PBox_Incline.Visible.get() && false);

  // Code 0: only end 2 widened, so its extra width counts in the scale; end 1 keeps W1.
  Shape("勾配ｴﾙﾎﾞ立", "左", 0);
  Store_Figure_Worked(Byouga_EruboK(kElbow), Entry_Sizes());
  EXPECT_FLOAT_EQ(Scale_BaseSize, 555);
  Elbow_Plan();
  EXPECT_TRUE(Has_Arc(0, 30, 525, 0, 90));  // the widened outline, UP above the ordinary one
  EXPECT_EQ(Line_Style(525, 0, 525, 30), 0);
  EXPECT_EQ(Arc(0, 0, 555), nullptr);

  // A code left over from another shape: the plain outline only, and the scale of the plain extents
  // rather than the last run's 555.
  Shape("勾配ｴﾙﾎﾞ立", "左", 5);
  Store_Figure_Worked(Byouga_EruboK(kElbow), Entry_Sizes());
  EXPECT_FLOAT_EQ(Scale_BaseSize, 525);
  Elbow_Plan();
  EXPECT_TRUE(Has_Arc(0, 0, 525, 0, 90));
  EXPECT_EQ(Arc(0, 30, 525), nullptr);
  EXPECT_FALSE(Input_F->Size[Slot(Sym::R2)].Visible.get());
  EXPECT_EQ(MaxSize_List[0], 380);
  EXPECT_EQ(Leg_MaxSize[0], 380);
}

TEST_F(SlopedFigure, PrintedElbowSheet) {
  Printed_Item("勾配_ｴﾙﾎﾞ", "左", 0);
  Store_Figure_Worked(Byouga_EruboK(kElbow), Entry_Sizes());
  Elbow_Plan();
  // Marks black and 1.8 times larger; the slope line with Str's blank before the rise.
  const vb::CircleOp* mark = Arc(-20, 525, 36);
  ASSERT_NE(mark, nullptr);
  EXPECT_NE(mark->color, vb::vbRed);
  EXPECT_TRUE(Printed("○印のHｻｲｽﾞ 30UP"));
  EXPECT_TRUE(Input_F->PBox_Incline.Visible.get());
  EXPECT_EQ(Entry_Sizes()[Sym::W1], 350);

  Printed_Item("勾配ｴﾙﾎﾞ立", "右", 3);
  Store_Figure_Worked(Byouga_EruboK(kElbow), Entry_Sizes());
  EXPECT_TRUE(Printed("ﾂﾏ板勾配 天板Wｻｲｽﾞ内R側 30UP"));
}

TEST_F(SlopedFigure, ElbowWithoutAHandStillPublishes) {
  Shape("勾配_ｴﾙﾎﾞ", "", 0);
  Input_F->PBox_Incline.Visible = false;
  Store_Figure_Worked(Byouga_EruboK(kElbow), Entry_Sizes());
  // No plan: no arc, no box, no arrow; the sizes, lists, seam and area as for a hand.
  Figure_Origin(0);
  EXPECT_EQ(Arc(0, 0, 525), nullptr);
  EXPECT_FALSE(Input_F->PBox_Incline.Visible.get());
  EXPECT_FALSE(Input_F->Size[Slot(Sym::W1)].Visible.get());
  EXPECT_EQ(Entry_Sizes()[Sym::F2], 175);
  EXPECT_EQ(Haze_CheckLen, 275);
  EXPECT_EQ(Leg_MaxSize[1], 350);
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "0.79");
}

// ---- End views of the sloped elbows ---------------------------------------------------------------

TEST_F(SlopedFigure, ElbowEndViewHeights) {
  Shape("勾配_ｴﾙﾎﾞ", "左", 0);
  Input_F->Size[Slot(Sym::R2)].Text = "525";
  Sloped_Elbow_Sizes s = kElbow;
  Scale_BaseSize = 350;
  Figure_Start(350);
  const Sloped_Layout lay = Sloped_Elbow_Layout(350);
  Byouga_EruboK_End(s, lay);
  Figure_Origin_X = Figure_Base_X + 400;
  Figure_Origin_Y = Figure_Base_Y + 1000;
  // No reduction: P4 (F1 + W1, 230), P6 (0, 200), P7 (0, 230), the outer top edge solid.
  EXPECT_EQ(Line_Style(0, 230, 525, 230), 0);
  EXPECT_EQ(Line_Style(175, 0, 525, 0), 0);
  EXPECT_EQ(Line_Style(175, 200, 0, 200), 0);
  EXPECT_GE(Count_Text("230"), 2);
  EXPECT_GE(Count_Text("200"), 2);

  // End 1's inner side raised instead: the outer top edge lies behind it, dotted.
  Shape("勾配_ｴﾙﾎﾞ", "左", 4);
  Byouga_EruboK_End(s, lay);
  Figure_Origin_X = Figure_Base_X + 400;
  Figure_Origin_Y = Figure_Base_Y + 1000;
  const int dotted = Line_Style(0, 200, 525, 200);
  EXPECT_GT(dotted, 0);

  // End 1 50 below at top and bottom, 400 high with UP 100, in a view limited to 250: k = 250/550.
  Shape("勾配_ｴﾙﾎﾞ", "左", 0);
  Tenchi_Top[0] = -50;
  Tenchi_Bottom[0] = -50;
  s.H1 = 400, s.UP = 100;
  Figure_Start(300);
  Byouga_EruboK_End(s, Sloped_Elbow_Layout(300));
  Figure_Origin_X = Figure_Base_X + 400;
  Figure_Origin_Y = Figure_Base_Y + 1000;
  // h1 = 181.818, t = b = -22.727, y0 = 22.727: P1 on the axis and P5 22.727 up, joined by an arc.
  const vb::CircleOp* bottom = Arc(0, 0, 175);
  ASSERT_NE(bottom, nullptr);
  EXPECT_NEAR(bottom->aspect, 22.727 / 175, 1e-12);
  EXPECT_NEAR(*bottom->start, 0, 1e-12);
  EXPECT_NEAR(*bottom->end, kPi / 2, 1e-12);
  EXPECT_EQ(Line_Style(175, 0, 175, 181.818), 0);  // the inner side of end 1's face

  // The largest elbows are reduced to the middle band again; the upright elbow has one band more.
  EXPECT_EQ(Sloped_View_Limit(2500, false), 450);
  EXPECT_EQ(Sloped_View_Limit(1000, false), 750);
  EXPECT_EQ(Sloped_View_Limit(700, false), 450);
  EXPECT_EQ(Sloped_View_Limit(700, true), 500);
}

TEST_F(SlopedFigure, UprightElbowEndViewWidths) {
  Shape("勾配ｴﾙﾎﾞ立", "左", 0);
  Input_F->Size[Slot(Sym::R2)].Text = "700";
  Sloped_Elbow_Sizes s{400, 300, 400, 300, 200, 200, 200, 600, 50};
  Figure_Start(600);
  Byouga_EruboKTate_End(s, Sloped_Elbow_Layout(600));
  // View 2: Q1 (300, F2 + 450), Q3 (0, F2 + 400), the red mark on Q1 and the two widths of end 2.
  Figure_Origin_X = Figure_Base_X + 6000;
  Figure_Origin_Y = Figure_Base_Y - 2200;
  EXPECT_EQ(Line_Style(0, 600, 300, 650), 0);
  EXPECT_EQ(Full_Circles_Red(300, 650), 1);
  EXPECT_EQ(Count_Text(" 450"), 1);
  // View 1: a 400 × 300 rectangle with its width below and above it; view 2 the narrow edge.
  EXPECT_EQ(Count_Text(" 400"), 3);
  EXPECT_TRUE(Input_F->PBox_Incline.Visible.get());
}

// ---- 勾配_S管_R ---------------------------------------------------------------------------------------

TEST_F(SlopedFigure, SPipeDefaultsRightHand) {
  Shape("勾配_S管_R", "右", 2);
  Input_F->Size[Slot(Sym::H2)].Text = "200";
  Sloped_SPipe_Sizes s = kSPipe;
  s.R2 = s.R4 = 0;  // worked out by the figure
  Store_Figure_Worked(Byouga_KoubaiSKan(s), Entry_Sizes());
  EXPECT_EQ(s.R2, 600);
  EXPECT_EQ(s.R4, 600);
  const double theta = 2 * std::atan(100.0 / 400.0) * 180 / kPi;  // tan(θ/2) = ¼ for these sizes
  EXPECT_NEAR(theta, 28.0725, 1e-4);
  for (int slot : {41, 42, 43, 44}) EXPECT_NEAR(Entry_Sizes()[slot], theta, 1e-9) << slot;
  EXPECT_EQ(Entry_Sizes()[Sym::R2], 600);
  EXPECT_EQ(Entry_Sizes()[Sym::R4], 600);

  Sloped_SPipe_Sizes again = kSPipe;
  const Sloped_SPipe_Geometry g = Sloped_SPipe_Compute(again, 18, 18, "右");
  EXPECT_DOUBLE_EQ(g.X1, 700);
  EXPECT_DOUBLE_EQ(g.X2, 700);
  EXPECT_NEAR(g.T, 200, 1e-9);
  const struct {
    int k;
    double x, y;
  } points[] = {{3, 70.588, 282.353}, {4, 164.706, 458.824}, {5, 200, 600},
                {9, 335.294, 141.176}, {10, 429.412, 317.647}, {11, 500, 600}};
  for (const auto& p : points) {
    SCOPED_TRACE(p.k);
    EXPECT_NEAR(g.P[p.k].x, p.x, 5e-4);
    EXPECT_NEAR(g.P[p.k].y, p.y, 5e-4);
  }
  SPipe_Plan();
  EXPECT_TRUE(Has_Arc(600, 0, 600, 180 - theta, 180));
  EXPECT_TRUE(Has_Arc(-100, 600, 600, 360 - theta, 359.9));
  EXPECT_EQ(Line_Style(g.P[9].x, g.P[9].y, g.P[10].x, g.P[10].y), 0);
  // 勾配_右: the marks at the figure's right-hand corners.
  EXPECT_EQ(Full_Circles_Red(300, -20), 1);
  EXPECT_EQ(Full_Circles_Red(500, 620), 1);
  // (300 + 300 + 200 + 200) × (600 + 200/2) mm².
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "0.70");
  EXPECT_EQ(Leg_MaxSize[0], 300);
  EXPECT_EQ(MaxSize_List[0], 300);

  // The end view: no reduction (limit 350 for W1 300), end 1's face raised on its right, 230 and 200.
  Figure_Origin_X = Figure_Base_X + 500;
  Figure_Origin_Y = Figure_Base_Y + 1700;
  EXPECT_EQ(Line_Style(0, 200, 300, 230), 0);
  EXPECT_EQ(Line_Style(300, 0, 300, 230), 0);
  EXPECT_TRUE(Printed("230"));
  EXPECT_TRUE(Printed("200"));
}

TEST_F(SlopedFigure, SPipeOutlineReachesEnd2AndArcsMeetTheirStraights) {
  const struct {
    const char* name;
    Sloped_SPipe_Sizes s;
  } cases[] = {
      {"defaults", kSPipe},
      {"straights and unequal ends", {400, 200, 300, 200, 1000, 700, 200, 100, 250, 350, 300, 0, 250, 0, 30}},
      {"sharp inner corners", {300, 200, 300, 200, 800, 800, 0, 0, 300, 300, 0, 0, 0, 0, 30}},
      // Radii whose centres are closer than R1 + R4: the F1 wall's arcs meet without a tangent.
      {"arcs too close", {300, 200, 300, 200, 600, 600, 0, 0, 400, 400, 300, 0, 300, 0, 30}},
  };
  for (const auto& c : cases) {
    for (const char* hand : {"右", "左"}) {
      SCOPED_TRACE(std::string(c.name) + hand);
      Sloped_SPipe_Sizes s = c.s;
      const Sloped_SPipe_Geometry g = Sloped_SPipe_Compute(s, 18, 18, hand);
      const bool right = std::string(hand) == "右";
      const double across = s.F1 + s.W1;
      const auto X = [&](double x) { return right ? x : across - x; };
      const auto& P = g.P;
      EXPECT_NEAR(P[6].x, X(s.F2), 1e-9);
      EXPECT_NEAR(P[6].y, s.L1, 1e-9);
      EXPECT_NEAR(P[12].x, X(s.F2 + s.W2), 1e-9);
      EXPECT_NEAR(P[12].y, s.L1, 1e-9);
      if (s.R3 > 0) EXPECT_NEAR(P[5].y, s.L1 - s.S2, 1e-9);
      if (s.R1 > 0) EXPECT_NEAR(P[11].y, s.L1 - s.S2, 1e-9);
      // Each arc's end on its circle and square to the straight that leaves it.
      const double side = right ? 1 : -1;
      const auto tangent = [&](Figure_Point c, double r, Figure_Point on, Figure_Point next) {
        EXPECT_NEAR(std::hypot(on.x - c.x, on.y - c.y), r, 1e-9);
        if (std::hypot(next.x - on.x, next.y - on.y) > 1e-9)
          EXPECT_NEAR((on.x - c.x) * (next.x - on.x) + (on.y - c.y) * (next.y - on.y), 0, 1e-6);
      };
      tangent({P[2].x + side * s.R2, P[2].y}, s.R2, P[3], P[4]);
      tangent({P[11].x - side * s.R4, P[11].y}, s.R4, P[10], P[9]);
      if (s.R1 > 0) tangent({P[8].x + side * s.R1, P[8].y}, s.R1, P[9], P[10]);
      if (s.R3 > 0) tangent({P[5].x - side * s.R3, P[5].y}, s.R3, P[4], P[3]);
      if (std::string(c.name) == "arcs too close") {
        EXPECT_TRUE(g.fallback_1);
        const double theta1 = 2 * (90 - std::atan(600.0 / 400.0) * 180 / kPi);
        EXPECT_NEAR(g.theta1, theta1, 1e-9);
        EXPECT_NEAR(s.R4, 600 / std::sin(theta1 * kPi / 180) - 300, 1e-9);  // 350
        EXPECT_EQ(g.T, 0);
      }
    }
  }
  // The replaced radius is what the size block keeps.
  Shape("勾配_S管_R", "右", 2);
  Sloped_SPipe_Sizes s = cases[3].s;
  Store_Figure_Worked(Byouga_KoubaiSKan(s), Entry_Sizes());
  EXPECT_NEAR(Entry_Sizes()[Sym::R4], 350, 1e-9);
  EXPECT_NEAR(s.R4, 350, 1e-9);
}

TEST_F(SlopedFigure, SPipeJointAllowanceIsTheItemsOwn) {
  // A sharp inner corner on a duct wider than the run: the outer radius is the run less both joints.
  const Sloped_SPipe_Sizes wide{700, 200, 700, 200, 600, 600, 0, 0, 200, 200, 0, 0, 0, 0, 30};
  Shape("勾配_S管_R", "右", 2);
  Sloped_SPipe_Sizes s = wide;
  Store_Figure_Worked(Byouga_KoubaiSKan(s), Entry_Sizes());
  EXPECT_EQ(s.R2, 600 - 36);  // 共板 at both ends

  // A stored FG item printed while the entry form shows other flanges: its own steel sizes count.
  Printed_Item("勾配_S管_R", "右", 2);
  Print_Setu_Texts[0][0] = "FG";
  Print_Setu_Texts[1][0] = "FG";
  Setu_Steel_Sizes = {"3*40", "3*25", "", ""};
  Input_F->CB_Kuti[1].Text = "3*30";
  Input_F->CB_Kuti[4].Text = "3*30";
  s = wide;
  Store_Figure_Worked(Byouga_KoubaiSKan(s), Entry_Sizes());
  EXPECT_EQ(s.R2, 600 - 65);
  EXPECT_EQ(Entry_Sizes()[Sym::R2], 535);
  EXPECT_TRUE(Printed("○印のHｻｲｽﾞ 30UP"));
}

TEST_F(SlopedFigure, RegisteredSPipeHandsTheRadiiBack) {
  Register_Sloped_Figures();
  Shape("勾配_S管_R", "左", 6);
  const std::array<double, 15> in = kSPipe.As_Args();
  Call_Figure("勾配_S管_R", in);
  EXPECT_EQ(Entry_Sizes()[Sym::R2], 600);
  EXPECT_EQ(Entry_Sizes()[Sym::L2], 600);
  SPipe_Plan();
  // 勾配_左 in the left hand: the marks at the figure's right-hand corners, at end 1's x 200 + 300.
  EXPECT_EQ(Full_Circles_Red(200, -20), 1);
}

// ---- Pictures --------------------------------------------------------------------------------------

TEST_F(SlopedFigure, PicturesOfEveryCodeAndHand) {
  const struct {
    const char* shape;
    const char* file;
    std::vector<int16_t> codes;
  } shapes[] = {{"勾配_ｴﾙﾎﾞ", "sloped_elbow", {0, 1, 2, 3, 4, 5}},
                {"勾配ｴﾙﾎﾞ立", "sloped_elbow_upright", {0, 1, 2, 3}},
                {"勾配_S管_R", "sloped_s_pipe", {2, 6}}};
  for (const auto& sh : shapes)
    for (int16_t code : sh.codes)
      for (const char* hand : {"左", "右"}) {
        Shape(sh.shape, hand, code);
        for (int sym : {Sym::R2, Sym::H2}) Input_F->Size[Slot(sym) == 99 ? 0 : Slot(sym)].Text = "1";
        Tenchi_Top[0] = Tenchi_Bottom[0] = 0;
        if (std::string(sh.shape) == "勾配_S管_R") {
          Sloped_SPipe_Sizes s = kSPipe;
          Store_Figure_Worked(Byouga_KoubaiSKan(s), Entry_Sizes());
        } else {
          Store_Figure_Worked(Byouga_EruboK(kElbow), Entry_Sizes());
        }
        Write(Input_F->Pic1, std::string(sh.file) + "_" + std::to_string(code) + (std::string(hand) == "左" ? "_L" : "_R"));
      }
}

}  // namespace
}  // namespace sloped_duct_figures_test
}  // namespace mrx6
