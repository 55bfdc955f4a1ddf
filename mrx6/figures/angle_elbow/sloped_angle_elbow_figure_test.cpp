// The sloped angle elbows: the plan worked out by hand for both hands with the sizes the check leaves
// (its first-pass defaults of 勾配角度ｴﾙﾎﾞ_内), the outline checked as a fitter would check it (end lines
// as wide as the ends, arcs tangent to their straights), the ○ marks by slope direction, the end views'
// reduction, seam length and area by their formulas, and a picture of each hand at two angles.
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/figures/later_frame/later_test_fixture.h"
#include "mrx6/figures/sloped/sloped_figures.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/angle_elbow/rows.h"
#include "mrx6/sketch/figure_scale.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "mrx6/sketch/figure_primitives.h"
#include "platform/text/vb_string.h"

namespace mrx6 {
namespace sloped_angle_elbow_figure_test {
namespace {

constexpr double kPi = 3.14159265358979323846;

// 勾配角度ｴﾙﾎﾞ_内 as its check leaves the first pass: 350 × 200 at both ends, θ 45, the inner legs
// C1 = C2 = 125, the outer legs C5 = C6 = 269.975, the legs' area values C3 = C4 = 197.487, L 301.777,
// the largest radii 301 and 651 taken as R1 and R2, UP 30, no straights.
constexpr Sloped_Angle_Elbow_Sizes kDefaults{350, 200, 350, 200, 0, 0, 301, 651, 45, 125, 125, 197.487, 197.487,
                                             269.975, 269.975, 301.777, 301.777, 301, 651, 30};

double Dist(Figure_Point a, Figure_Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

class SlopedAngleElbow : public testing::LaterFigureTest {
 protected:
  void SetUp() override {
    testing::Plain_Entry_Forms();
    LaterFigureTest::SetUp();
    testing::Family_Shape_Rows(angle_elbow_rows::Family);
    Setu_Names = {"共板", "共板"};
    Tenchi_Top[0] = Tenchi_Bottom[0] = 0;
  }
  void Elbow(const char* name, const char* hand, int16_t code) {
    Shape(name, 2);
    Muki_LR = hand;
    Koubai_Muki = code;
  }
  // Back on the plan's origin after a run whose end views moved it.
  static void Plan_Origin() {
    if (Print_Mode == "True") {
      Figure_Origin(0);
    } else {
      View(600, 1600);
    }
  }
  // Where a text printed centred on a model point was centred, in model units of the current origin.
  static std::optional<Figure_Point> Centre_Of(const std::string& text) {
    const double F = Input_F->Pic1.FontSize, s = Figure_Scale();
    for (const vb::TextOp& t : Texts())
      if (t.text == text)
        return Figure_Point{(t.x + F * static_cast<double>(vb::Len(text)) * 5 - Figure_Origin_X) / s,
                            (Figure_Origin_Y - t.y - F / 2) / s};
    return std::nullopt;
  }
  static int Full_Circles() {
    int n = 0;
    for (const vb::DrawOp& op : Ops())
      if (const auto* c = std::get_if<vb::CircleOp>(&op.op)) n += c->start ? 0 : 1;
    return n;
  }
  static bool Full_Circle_At(double x, double y, double r) {
    const vb::CircleOp* c = Arc(x, y, r);
    return c != nullptr && !c->start;
  }
};

TEST_F(SlopedAngleElbow, PlanByHandForBothHands) {
  const Sloped_Angle_Elbow_Geometry r = Sloped_Angle_Elbow_Compute(kDefaults, "右");
  const Sloped_Angle_Elbow_Geometry l = Sloped_Angle_Elbow_Compute(kDefaults, "左");
  // t = R·tan 22.5° to 3 decimals; every leg keeps 0.322 of straight.
  EXPECT_DOUBLE_EQ(r.t1, 124.678);
  EXPECT_DOUBLE_EQ(r.t2, 269.653);
  for (double v : {r.a1, r.a2, r.b1, r.b2}) EXPECT_NEAR(v, 0.322, 1e-9);
  const struct {
    int k;
    double x, y;
  } points[] = {{1, 350, 0},          {2, 350, 0},          {3, 350, 0.322},      {4, 438.161, 213.161},
                {5, 438.389, 213.389}, {6, 438.389, 213.389}, {7, 0, 0},            {8, 0, 0},
                {9, 0, 0.322},        {10, 190.673, 460.649}, {11, 190.901, 460.876}, {12, 190.901, 460.876}};
  for (const auto& p : points) {
    SCOPED_TRACE(p.k);
    Expect_Point(r.P(p.k), p.x, p.y);
    Expect_Point(l.P(p.k), 350 - p.x, p.y);  // 左 is the mirror image about x = W1/2
  }
  Expect_Point(r.K, 350, 125);
  Expect_Point(r.K2, 350 + 125 * std::sin(kPi / 4), 125 + 125 * std::cos(kPi / 4));
  Expect_Point(l.K, 0, 125);
  for (const Sloped_Angle_Elbow_Geometry* g : {&r, &l}) {
    SCOPED_TRACE(g->right ? "右" : "左");
    // The end lines as wide as the ends the shop cuts.
    EXPECT_NEAR(Dist(g->P(6), g->P(12)), 350, 1e-3);
    EXPECT_NEAR(Dist(g->P(1), g->P(7)), 350, 1e-9);
    // Each arc leaves leg 1 square to its radius and meets leg 2 square to it.
    const double side = g->right ? 1 : -1;
    for (const auto& [k, radius] : {std::pair{3, 301.0}, std::pair{9, 651.0}}) {
      const Figure_Point start = g->P(k), end = g->P(k + 1);
      const Figure_Point c{start.x + side * radius, start.y};
      EXPECT_NEAR(Dist(c, end), radius, 1e-9);
      EXPECT_NEAR((end.x - c.x) * g->e.x + (end.y - c.y) * g->e.y, 0, 1e-9);
    }
    EXPECT_NEAR(std::hypot(g->d.x, g->d.y), 20, 1e-12);
  }
  // No hand: no point at all.
  const Sloped_Angle_Elbow_Geometry none = Sloped_Angle_Elbow_Compute(kDefaults, "");
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(Dist(none.P(k), {}), 0) << k;
  // A straight counts only above 0.1: C1 − t1 = 0.1 exactly gives none.
  Sloped_Angle_Elbow_Sizes s = kDefaults;
  s.R1 = 0;
  s.C1 = 0.1;
  s.C2 = 0.1000001;
  const Sloped_Angle_Elbow_Geometry square = Sloped_Angle_Elbow_Compute(s, "右");
  EXPECT_EQ(square.a1, 0);
  EXPECT_NEAR(square.a2, 0.1000001, 1e-12);
}

TEST_F(SlopedAngleElbow, EntryFormRunOfTheDefaults) {
  Elbow("勾配角度ｴﾙﾎﾞ_内", "右", 2);
  Store_Figure_Worked(Byouga_KoubaiErubo(kDefaults), Entry_Sizes());
  // The scale goes by Y(12) of the outer side; T 25, U 100, V 20.
  const Sloped_Angle_Elbow_Geometry g = Sloped_Angle_Elbow_Compute(kDefaults, "右");
  EXPECT_FLOAT_EQ(Scale_BaseSize, static_cast<float>(g.Y[12]));
  EXPECT_NEAR(Scale_BaseSize, 460.876, 5e-4);
  // Every size in its slot: the twenty the development of the item reads.
  const struct {
    int slot;
    double value;
  } slots[] = {{0, 350},  {1, 200},       {2, 350},       {3, 200},       {8, 0},         {9, 0},
               {12, 301.777}, {13, 301.777}, {16, 301},     {17, 651},      {31, 125},      {32, 125},
               {33, 197.487}, {34, 197.487}, {35, 269.975}, {36, 269.975}, {38, 45},       {40, 30},
               {49, 301},     {50, 651}};
  for (const auto& c : slots) EXPECT_EQ(Entry_Sizes()[static_cast<std::size_t>(c.slot)], c.value) << c.slot;
  // Arc 301 × 45° (236.405) and the two inner straights: 237, kind 1.
  EXPECT_EQ(Haze_CheckLen, 237);
  EXPECT_EQ(Haze_CheckLenKind, 1);
  // (197.487 + 197.487) × (350 + 350 + 200 + 200 + 30) mm².
  EXPECT_EQ(Caption(), "0.45");
  EXPECT_EQ(MaxSize_List[0], 350);
  EXPECT_EQ(Leg_MaxSize[0], 350);
  EXPECT_EQ(Leg_MaxSize[1], 350);
  // The end views leave the origin on the side view.
  EXPECT_EQ(Figure_Origin_X, Figure_Base_X + 6000);
  EXPECT_EQ(Figure_Origin_Y, Figure_Base_Y - 1600);

  Plan_Origin();
  EXPECT_TRUE(Has_Arc(350 + 301, 0.322, 301, 135, 180));
  EXPECT_TRUE(Has_Arc(651, 0.322, 651, 135, 180));
  EXPECT_TRUE(Outline(350, 0, 350, 0.322));
  EXPECT_TRUE(Outline(g.X[4], g.Y[4], g.X[5], g.Y[5]));
  EXPECT_TRUE(Outline(0, 0, 0, 0.322));
  // 勾配_右 marks both corners of the right-hand side, the inner one for 右: 20 below P1, 20 beyond P6.
  EXPECT_EQ(Full_Circles(), 2);
  EXPECT_TRUE(Full_Circle_At(350, -20, 20));
  EXPECT_TRUE(Full_Circle_At(g.X[6] + g.d.x, g.Y[6] + g.d.y, 20));
  // The arrow on leg 1's centre line 50 above the inner corner, the UP box under it.
  EXPECT_NEAR(Input_F->PBox_Incline.Left.get(), static_cast<float>(PX(175)), 1e-2);
  EXPECT_NEAR(Input_F->PBox_Incline.Top.get(), static_cast<float>(PY(175)), 1e-2);
  EXPECT_TRUE(Input_F->PBox_Incline.Visible.get());
  for (int sym : {Sym::UP, Sym::Sita1, Sym::C1, Sym::C2, Sym::R1, Sym::R2, Sym::W1, Sym::W2, Sym::F1, Sym::F2})
    EXPECT_TRUE(Box_Shown(sym)) << sym;
  // The variant boxes of 内 stand in the column at fixed picture positions.
  EXPECT_EQ(Input_F->Size[Slot(Sym::Sita1)].Top.get(), Sketch_Area_Height() - 3600);
  EXPECT_EQ(Input_F->Size[Slot(Sym::C2)].Top.get(), Sketch_Area_Height() - 3000);
  EXPECT_TRUE(Printed("C1"));
  EXPECT_TRUE(Printed("C2"));
  const auto r1 = Centre_Of("R1");
  ASSERT_TRUE(r1.has_value());
  EXPECT_NEAR(r1->x, g.X[4], 1e-6);
  EXPECT_NEAR(r1->y, 125, 1e-6);
  const auto r2 = Centre_Of("R2");
  ASSERT_TRUE(r2.has_value());
  EXPECT_NEAR(r2->x, -50, 1e-6);
  EXPECT_NEAR(r2->y, 269.975 - 50, 1e-6);
}

TEST_F(SlopedAngleElbow, InnerSideAndRadiusLabels) {
  // R1 exactly 1 stands for a straight inner side: one line P2-P5, "R1" at P5's x; R1 0 draws none.
  Sloped_Angle_Elbow_Sizes s = kDefaults;
  s.R1 = 1;
  Elbow("勾配角度ｴﾙﾎﾞ_内", "右", 0);
  Store_Figure_Worked(Byouga_KoubaiErubo(s), Entry_Sizes());
  Plan_Origin();
  const Sloped_Angle_Elbow_Geometry g = Sloped_Angle_Elbow_Compute(s, "右");
  EXPECT_TRUE(Outline(g.X[2], g.Y[2], g.X[5], g.Y[5]));
  EXPECT_EQ(Arc(351, g.Y[3], 1), nullptr);
  ASSERT_TRUE(Centre_Of("R1").has_value());
  EXPECT_NEAR(Centre_Of("R1")->x, g.X[5], 1e-6);
  s.R1 = 0;
  Elbow("勾配角度ｴﾙﾎﾞ_内", "右", 0);
  Store_Figure_Worked(Byouga_KoubaiErubo(s), Entry_Sizes());
  EXPECT_FALSE(Centre_Of("R1").has_value());

  // Below 40 degrees "R2" stands 100 below the end of C5 instead of 50.
  for (double turn : {40.0, 39.9}) {
    SCOPED_TRACE(turn);
    s = kDefaults;
    s.Sita = turn;
    Elbow("勾配角度ｴﾙﾎﾞ_R", "左", 0);
    Store_Figure_Worked(Byouga_KoubaiErubo(s), Entry_Sizes());
    Plan_Origin();
    const auto r2 = Centre_Of("R2");
    ASSERT_TRUE(r2.has_value());
    EXPECT_NEAR(r2->x, 350 + 50, 1e-6);
    EXPECT_NEAR(r2->y, 269.975 - (turn < 40 ? 100 : 50), 1e-6);
    // The R shape states its legs by L1 and L2 and has no C boxes.
    EXPECT_FALSE(Printed("C1"));
    EXPECT_EQ(Input_F->Size[Slot(Sym::Sita1)].Top.get(), Sketch_Area_Height() - 3000);
  }
}

TEST_F(SlopedAngleElbow, MarksBySlopeDirection) {
  // Which corner each code marks: end 1 20 below its corner, end 2 20 beyond its corner along leg 2.
  const Sloped_Angle_Elbow_Geometry r = Sloped_Angle_Elbow_Compute(kDefaults, "右");
  const Sloped_Angle_Elbow_Geometry l = Sloped_Angle_Elbow_Compute(kDefaults, "左");
  const auto end1 = [](const Sloped_Angle_Elbow_Geometry& g, int k) { return Figure_Point{g.X[k], g.Y[k] - 20}; };
  const auto end2 = [](const Sloped_Angle_Elbow_Geometry& g, int k) { return Plus(g.P(k), 1, g.d); };
  const struct {
    int16_t code;
    const char* hand;
    std::vector<Figure_Point> marks;
  } cases[] = {
      {0, "右", {}},
      {4, "左", {}},
      {1, "右", {end2(r, 6)}},               // 右上: the inner side is the right-hand one for 右
      {1, "左", {end2(l, 12)}},              // and the outer side for 左
      {3, "右", {end1(r, 1)}},
      {5, "右", {end1(r, 7)}},
      {6, "左", {end1(l, 1), end2(l, 6)}},
      {7, "右", {end2(r, 12)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + c.hand);
    Elbow("勾配角度ｴﾙﾎﾞ_内", c.hand, c.code);
    Store_Figure_Worked(Byouga_KoubaiErubo(kDefaults), Entry_Sizes());
    Plan_Origin();
    EXPECT_EQ(Full_Circles(), static_cast<int>(c.marks.size()));
    for (const Figure_Point& p : c.marks) EXPECT_TRUE(Full_Circle_At(p.x, p.y, 20));
    // UP raises the lists whatever the marks.
    EXPECT_EQ(MaxSize_List[0], 350);
  }
  // Heights above the widths: the raised height governs; a square end W1 = H1 keeps W1.
  Sloped_Angle_Elbow_Sizes s = kDefaults;
  s.H1 = 400;
  s.H2 = 350;
  Elbow("勾配角度ｴﾙﾎﾞ_内", "右", 0);
  Store_Figure_Worked(Byouga_KoubaiErubo(s), Entry_Sizes());
  EXPECT_EQ(MaxSize_List[0], 430);
  EXPECT_EQ(Leg_MaxSize[0], 430);
  EXPECT_EQ(Leg_MaxSize[1], 350);
}

TEST_F(SlopedAngleElbow, WithoutAHandOnlyTheBookkeeping) {
  Elbow("勾配角度ｴﾙﾎﾞ_内", "", 2);
  Input_F->PBox_Incline.Visible = false;
  View(-123, 456);
  Store_Figure_Worked(Byouga_KoubaiErubo(kDefaults), Entry_Sizes());
  // No plan: no outline, mark, joint symbol, arrow or box; the scale from the widths alone.
  EXPECT_FLOAT_EQ(Scale_BaseSize, 350);
  EXPECT_EQ(Arc_Count(), 0);
  EXPECT_FALSE(Input_F->PBox_Incline.Visible.get());
  EXPECT_FALSE(Box_Shown(Sym::W1));
  EXPECT_FALSE(Box_Shown(Sym::UP));
  EXPECT_EQ(Entry_Sizes()[Sym::C5], 269.975);
  EXPECT_EQ(Haze_CheckLen, 237);
  EXPECT_EQ(Caption(), "0.45");
  EXPECT_EQ(Leg_MaxSize[1], 350);
  // The end view still runs: its side view's texts and labels at its own origin.
  EXPECT_TRUE(Printed("天側→"));
  EXPECT_EQ(Figure_Origin_X, Figure_Base_X + 6000);

  // Printed without a hand: the two fixed texts only.
  Printed_Item("勾配角度ｴﾙﾎﾞ_内", 2, {});
  Muki_LR = "";
  Store_Figure_Worked(Byouga_KoubaiErubo(kDefaults), Entry_Sizes());
  EXPECT_TRUE(Printed("○印のHｻｲｽﾞ 30UP"));
  EXPECT_TRUE(Printed("角度") && Printed(" 45"));
  EXPECT_EQ(Arc_Count(), 0);
}

TEST_F(SlopedAngleElbow, PrintedSheet) {
  Printed_Item("勾配角度ｴﾙﾎﾞ_内", 2, {{Sym::W1, 350}, {Sym::W2, 350}, {Sym::H1, 200}, {Sym::H2, 200}});
  Muki_LR = "左";
  Koubai_Muki = 6;
  Print_Setu_Texts[0][1] = "K1";
  Print_Setu_Texts[1][1] = "K2";
  Sloped_Angle_Elbow_Sizes s = kDefaults;
  s.Sita = 44.96;
  Store_Figure_Worked(Byouga_KoubaiErubo(s), Entry_Sizes());
  Plan_Origin();
  // Marks 1.8 times larger and black; the slope and the angle (to one decimal) at fixed places.
  EXPECT_EQ(Full_Circles(), 2);
  // 勾配_左 marks the left-hand side, the inner one for 左 on x = 0.
  const vb::CircleOp* mark = Arc(0, -20, 36);
  ASSERT_NE(mark, nullptr);
  EXPECT_NE(mark->color, vb::vbRed);
  EXPECT_TRUE(Printed("○印のHｻｲｽﾞ 30UP"));
  EXPECT_TRUE(Printed("角度") && Printed(" 45"));
  EXPECT_TRUE(Printed("K1"));
  EXPECT_TRUE(Printed("K2"));
  // 内 prints its inner legs as dimensions with their values; no entry box is placed.
  EXPECT_TRUE(Printed("125"));
  EXPECT_FALSE(Box_Shown(Sym::UP));
  EXPECT_TRUE(Input_F->PBox_Incline.Visible.get());
  // Printed, end 1's top/bottom amount is not read: the area is the plain one.
  EXPECT_EQ(Caption(), "0.45");
}

TEST_F(SlopedAngleElbow, EndViewsReduceHeightsOnly) {
  const Sloped_Angle_Elbow_Geometry g = Sloped_Angle_Elbow_Compute(kDefaults, "右");
  const auto run = [&](double base, const char* r2) {
    Elbow("勾配角度ｴﾙﾎﾞ_内", "右", 2);
    Input_F->Size[Slot(Sym::R2)].Text = r2;
    Scale_BaseSize = static_cast<float>(base);
    Byouga_KoubaiErubo_End(350, 350, g.X, g.Y, 200, 200, 30);
  };
  // H1 200 + UP 30 = 230 within the 250 of a base of 400: drawn full size. 勾配_右 raises both inner
  // corners (the right-hand side of 右): the top of end 1's face runs from 230 at x 350 down to 200.
  run(400, "651");
  View(600, -1300);
  EXPECT_TRUE(Outline(350, 230, 0, 200));
  EXPECT_TRUE(Outline(0, 0, 350, 0));
  EXPECT_TRUE(Dotted(g.X[6], 230, g.X[12], 200));
  EXPECT_TRUE(Printed(" 230"));  // the inner height of end 1
  // The side view: end 2's face from its outer corner (200 high) to its inner one (230).
  View(6000, 1600);
  EXPECT_TRUE(Outline(0, g.Y[12], 200, g.Y[12]));
  EXPECT_TRUE(Outline(-30, g.Y[6], 200, g.Y[6]));
  EXPECT_TRUE(Printed("天側→"));

  // A base of 250 limits the view to 200: every height by 200/230, the widths as they are.
  run(250, "651");
  View(600, -1300);
  const double h = Round_Off(200 * 200.0 / 230, -3), raised = h + Round_Off(30 * 200.0 / 230, -3);
  EXPECT_TRUE(Outline(350, raised, 0, h));
  EXPECT_TRUE(Outline(0, 0, 350, 0));
  EXPECT_TRUE(Outline(0, 0, 0, h));
  EXPECT_TRUE(Printed(" 230"));  // the texts give the true heights

  // An empty R2 box: the views without any height.
  run(400, "");
  EXPECT_FALSE(Printed(" 230"));
  EXPECT_FALSE(Printed("200"));
  EXPECT_TRUE(Printed("天側→"));

  // Only the entry form has end views.
  Use_Print_Form();
  Mark();
  View(1, 2);
  Byouga_KoubaiErubo_End(350, 350, g.X, g.Y, 200, 200, 30);
  EXPECT_EQ(Figure_Origin_X, Figure_Base_X + 1);
  EXPECT_EQ(Ops().size(), 1u);
}

TEST_F(SlopedAngleElbow, RegisteredUnderBothNames) {
  Register_Sloped_Angle_Elbow_Figure();
  for (const char* name : {"勾配角度ｴﾙﾎﾞ_内", "勾配角度ｴﾙﾎﾞ_R"}) {
    SCOPED_TRACE(name);
    Elbow(name, "左", 0);
    const std::array<double, 20> in = kDefaults.As_Args();
    Call_Figure(name, in);
    EXPECT_EQ(Entry_Sizes()[Size_Slot::R2_Max], 651);
    EXPECT_EQ(Haze_CheckLen, 237);
  }
}

TEST_F(SlopedAngleElbow, PicturesOfBothHandsAtTwoAngles) {
  for (const char* name : {"勾配角度ｴﾙﾎﾞ_内", "勾配角度ｴﾙﾎﾞ_R"})
    for (double turn : {45.0, 75.0})
      for (const char* hand : {"左", "右"}) {
        Elbow(name, hand, 2);
        Input_F->Size[Slot(Sym::R2)].Text = "651";
        Sloped_Angle_Elbow_Sizes s = kDefaults;
        s.Sita = turn;
        s.F1 = s.F2 = 100;
        s.R1 = 150;
        s.R2 = 500;
        Store_Figure_Worked(Byouga_KoubaiErubo(s), Entry_Sizes());
        const std::string file = std::string(name == std::string("勾配角度ｴﾙﾎﾞ_内") ? "sloped_angle_elbow_inner_"
                                                                                      : "sloped_angle_elbow_r_") +
                                 std::to_string(static_cast<int>(turn)) + (std::string(hand) == "左" ? "_L" : "_R");
        Write(Input_F->Pic1, file);
      }
}

}  // namespace
}  // namespace sloped_angle_elbow_figure_test
}  // namespace mrx6
