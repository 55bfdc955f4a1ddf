// The wide-angle elbows' sketches with sizes worked out by hand at the angles where the check's rules
// meet (a right angle and straight through) and an oblique end 2: the points of both hands, the outline
// as a fitter checks it (end-2 line as wide as the opening, arcs tangent to their straights), the rows
// that change at 90 and 180 degrees, the areas by their formulas, and the sketches that have no bend to
// draw. The check's own runs at 120 and 105 degrees are the program's tests.
#include "mrx6/figures/odd_fittings/wide_angle_figures.h"

#include <cmath>
#include <string>
#include <variant>

#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/elbow_calc.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/later_frame/later_test_fixture.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/set5/rows.h"
#include "mrx6/sketch/accessory_list.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_scale.h"

namespace mrx6 {
namespace wide_angle_figures_test {
namespace {

constexpr double kPi = 3.14159265358979323846;

// 広角ｴﾙﾎﾞ of W 400/600, H 200, L 150/150 as the check works it out at a right angle (inner tangents
// 150/150 and R1 150, outer 750/550 and R2 550) and straight through (R1 = C1 = 150, C2 300, R2 = C3 =
// 650, C4 1300), with F1 100 and an oblique end 2 of F2 150 over F3 50.
constexpr Koukaku_Sizes kRight{400, 200, 600, 200, 150, 150, 90, 150, 550, 100, 150, 50, 150, 150, 750, 550};
constexpr Koukaku_Sizes kStraight{400, 200, 600, 200, 150, 150, 180, 150, 650, 100, 150, 50, 150, 300, 650, 1300};
// 広角内角ｴﾙﾎﾞ of W 400/550, C 300/250 at a right angle: L1 = C2, L2 = C1, C3 = C1 + W2, C4 = C2 + W1,
// R2 the narrower leg.
constexpr Uchikaku_Sizes kInnerRight{400, 300, 550, 300, 250, 300, 90, 400, 0, 150, 50, 300, 250, 850, 650};

class WideAngleFigure : public testing::LaterFigureTest {
 protected:
  void SetUp() override {
    testing::Plain_Entry_Forms();
    LaterFigureTest::SetUp();
    testing::Family_Shape_Rows(set5_rows::Family);
    Setu_Names = {"共板", "FG"};
  }
  void Elbow(const char* name, const char* hand) {
    Shape(name, 2);
    Muki_LR = hand;
  }
  // An outline stroke between two model points, wherever it stands in the display list.
  static bool Drawn(Figure_Point a, Figure_Point b) {
    for (const vb::DrawOp& op : Ops())
      if (const auto* l = std::get_if<vb::LineOp>(&op.op))
        if (std::fabs(l->x1 - PX(a.x)) < 1e-6 && std::fabs(l->y1 - PY(a.y)) < 1e-6 && std::fabs(l->x2 - PX(b.x)) < 1e-6 &&
            std::fabs(l->y2 - PY(b.y)) < 1e-6 && op.state.DrawWidth == 2 && op.state.DrawStyle == 0)
          return true;
    return false;
  }
  // The dimension line of a box: the two points moved by `offset` mm along the angle, drawn grey.
  static bool Dim_Line(Figure_Point a, Figure_Point b, double angle, double offset) {
    const double c = std::cos(angle * kPi / 180) * offset, s = std::sin(angle * kPi / 180) * offset;
    return Line_At(a.x + c, a.y + s, b.x + c, b.y + s) != nullptr;
  }
};

TEST_F(WideAngleFigure, WideElbowAtARightAngleByHand) {
  for (const char* hand : {"左", "右"}) {
    SCOPED_TRACE(hand);
    const Koukaku_Geometry g = Koukaku_Compute(kRight, hand);
    const bool right = std::string(hand) == "右";
    // 左 stands from x0 = W2 + L1 + L2 = 900; 右 is its mirror about x = 1300 / 2.
    const auto X = [&](double x) { return right ? 1300 - x : x; };
    EXPECT_DOUBLE_EQ(g.tIn, 150);
    EXPECT_DOUBLE_EQ(g.tOut, 550);
    EXPECT_NEAR(g.rOut1, 200, 1e-9);  // C3 750 is the longer outer leg
    EXPECT_EQ(g.rOut2, 0);
    EXPECT_EQ(g.rIn1 + g.rIn2, 0);
    const struct {
      const char* name;
      Figure_Point p;
      double x, y;
    } points[] = {{"I1", g.I[1], 900, 0},   {"I2", g.I[2], 900, 100},  {"I4", g.I[4], 750, 250},
                  {"I6", g.I[6], 700, 250}, {"O1", g.O[1], 1300, 0},   {"O2", g.O[2], 1300, 300},
                  {"O4", g.O[4], 750, 850}, {"O6", g.O[6], 600, 850},  {"Q", g.Q, 600, 250},
                  {"K", g.K, 750, 100}};
    for (const auto& p : points) {
      SCOPED_TRACE(p.name);
      Expect_Point(p.p, X(p.x), p.y);
    }
    EXPECT_DOUBLE_EQ(g.d.x, right ? 1 : -1);
    EXPECT_DOUBLE_EQ(g.d.y, 0);
    // The oblique opening: √(600² + 100²) = 608.28, stated as 609 and tilted by 9.462°.
    EXPECT_NEAR(vb::Distance(g.I[6], g.O[6]), std::sqrt(600.0 * 600 + 100 * 100), 1e-9);
    EXPECT_EQ(g.end.W, 609);
    EXPECT_DOUBLE_EQ(g.end.Angle, 9.462);
    // Each arc square to the straights at both its ends.
    const double side = right ? 1 : -1;
    const Figure_Point outer_c{g.O[2].x + side * 550, g.O[2].y}, inner_c{g.I[2].x + side * 150, g.I[2].y};
    EXPECT_NEAR(vb::Distance(outer_c, g.O[4]), 550, 1e-9);
    EXPECT_NEAR(Dot(g.O[4] - outer_c, g.d), 0, 1e-9);
    EXPECT_NEAR(vb::Distance(inner_c, g.I[4]), 150, 1e-9);
    EXPECT_NEAR(Dot(g.I[4] - inner_c, g.d), 0, 1e-9);
  }
  // (A + B) = 350 + 450 with both straights: 2·800·150 + 2·600·100 + 800·1400 mm².
  EXPECT_NEAR(Koukaku_Area(kRight), (2 * 800 * 150 + 2 * 600 * 100 + 800 * 1400) / 1e6, 1e-12);
  // A quarter of 550 and the straights 200 + 100 + 150.
  const Koukaku_Geometry g = Koukaku_Compute(kRight, "左");
  EXPECT_NEAR(Koukaku_Outer_Length(kRight, g), kPi * 550 / 2 + 450, 1e-9);
}

TEST_F(WideAngleFigure, WideElbowRowsAtARightAngle) {
  Elbow("広角ｴﾙﾎﾞ", "左");
  Input_F->Size[Slot(Sym::F3)].Text = "50";
  Store_Figure_Worked(Byouga_KoukakuErubo(kRight), Entry_Sizes());
  EXPECT_FLOAT_EQ(Scale_BaseSize, 1400);  // W1 + W2 + L1 + L2 + F1
  View(600, 400);
  EXPECT_EQ(Figure_Origin_X, Figure_Base_X + 600);
  const Koukaku_Geometry g = Koukaku_Compute(kRight, "左");
  // Base 1400: G 40, D 80. W2 at θ + 90 = 180, 80 off; L2 at 180 from I5 to K.
  EXPECT_TRUE(Dim_Line(g.Q, g.O[6], 180, 80));
  EXPECT_TRUE(Outline(g.O[1].x, g.O[1].y, g.O[2].x, g.O[2].y));
  EXPECT_TRUE(Has_Arc(750, 300, 550, 0, 90));
  EXPECT_TRUE(Has_Arc(750, 100, 150, 0, 90));
  EXPECT_TRUE(Outline(g.O[4].x, g.O[4].y, g.O[6].x, g.O[6].y));
  EXPECT_TRUE(Outline(g.I[4].x, g.I[4].y, g.I[6].x, g.I[6].y));
  // The seam across where F2 begins, dotted grey.
  EXPECT_TRUE(Dotted(g.O[5].x, g.O[5].y, g.I[5].x, g.I[5].y));
  // The angle mark about K, the end width beside end 2, every box of the shape.
  EXPECT_TRUE(Has_Arc(750, 100, 50, 0, 90));
  EXPECT_TRUE(Printed("609"));
  for (int sym : {Sym::W1, Sym::H1, Sym::W2, Sym::L1, Sym::L2, Sym::Sita1, Sym::F1, Sym::F2, Sym::F3})
    EXPECT_TRUE(Box_Shown(sym)) << sym;
  // An FG end 2 is listed with the opening's width; end 2's governing side too.
  ASSERT_EQ(Accessory_Last, 0);
  EXPECT_EQ(Accessory_List[0].W, 609);
  EXPECT_EQ(Leg_MaxSize[1], 609);
  EXPECT_EQ(MaxSize_List[0], 609);
  EXPECT_EQ(SotoR_Text, std::to_string(static_cast<int>(kPi * 550 / 2 + 450)));
  EXPECT_EQ(Caption(), "1.48");

  // 右 at 90: W2 at 450 − 90 = 360, the L2 line at 0.
  Elbow("広角ｴﾙﾎﾞ", "右");
  Store_Figure_Worked(Byouga_KoukakuErubo(kRight), Entry_Sizes());
  View(600, 400);
  const Koukaku_Geometry r = Koukaku_Compute(kRight, "右");
  EXPECT_TRUE(Dim_Line(r.Q, r.O[6], 0, 80));
  EXPECT_TRUE(Has_Arc(1300 - 750, 300, 550, 90, 180));
  // The end-2 width is shown only once F3 has been entered.
  Input_F->Size[Slot(Sym::F3)].Text = "";
  Elbow("広角ｴﾙﾎﾞ", "右");
  Store_Figure_Worked(Byouga_KoukakuErubo(kRight), Entry_Sizes());
  EXPECT_FALSE(Printed("609"));
}

TEST_F(WideAngleFigure, WideElbowStraightThrough) {
  for (const char* hand : {"左", "右"}) {
    SCOPED_TRACE(hand);
    const bool right = std::string(hand) == "右";
    const auto X = [&](double x) { return right ? 1300 - x : x; };
    const Koukaku_Geometry g = Koukaku_Compute(kStraight, hand);
    // Leg 2 runs straight down; half circles of 650 and 150 from the top of F1.
    EXPECT_EQ(g.tIn + g.tOut + g.rOut1 + g.rOut2, 0);
    Expect_Point(g.O[4], X(0), 100);
    Expect_Point(g.O[6], X(0), -50);
    Expect_Point(g.I[4], X(600), 100);
    Expect_Point(g.I[6], X(600), 50);
    EXPECT_DOUBLE_EQ(g.d.y, -1);
    EXPECT_EQ(g.d.x, 0);
    Elbow("広角ｴﾙﾎﾞ", hand);
    Store_Figure_Worked(Byouga_KoukakuErubo(kStraight), Entry_Sizes());
    View(600, 400);
    EXPECT_TRUE(Has_Arc(650, 100, 650, 0, 180));
    EXPECT_TRUE(Has_Arc(X(750), 100, 150, 0, 180));
    // W2 across the straight leg at 270 (both hands), with the gap G of the squared angles.
    EXPECT_TRUE(Dim_Line(g.Q, g.O[6], 270, 80));
    // π·650 + F1 + F2, and the centre legs W1/2 + W2/2 + L1 + L2 and (R1 + R2)/2.
    EXPECT_EQ(SotoR_Text, std::to_string(static_cast<int>(kPi * 650 + 250)));
    const double area = (2 * 800 * 150 + 2 * 600 * 100 + (800 + 400) * 1400) / 1e6;
    EXPECT_NEAR(Koukaku_Area(kStraight), area, 1e-12);
  }
}

TEST_F(WideAngleFigure, EndOpeningWidthAndTilt) {
  const struct {
    double W2, F2, F3, W, angle;
  } cases[] = {{400, 150, 50, 413, 14.036}, {300, 100, 40, 306, 11.31}, {550, 150, 50, 559, 10.305},
               {600, 150, 150, 600, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.W2);
    const Wide_End e = Wide_End_Of(c.W2, c.F2, c.F3);
    EXPECT_EQ(e.W, c.W);
    EXPECT_DOUBLE_EQ(e.Angle, c.angle);
  }
}

TEST_F(WideAngleFigure, InnerCornerElbowAtARightAngleByHand) {
  for (const char* hand : {"左", "右"}) {
    SCOPED_TRACE(hand);
    const bool right = std::string(hand) == "右";
    const double s = right ? 1 : -1;
    const Uchikaku_Geometry g = Uchikaku_Compute(kInnerRight, hand, false);
    // t = 400·tan 45° = 400; the outer straights 850 − 400 and 650 − 400.
    EXPECT_DOUBLE_EQ(g.t, 400);
    EXPECT_NEAR(g.rOut1, 450, 1e-9);
    EXPECT_NEAR(g.rOut2, 250, 1e-9);
    const double xi = right ? 400 : 0, xo = right ? 0 : 400;
    Expect_Point(g.I[3], xi, 300);
    Expect_Point(g.I[4], xi + s * 250, 300);
    Expect_Point(g.I[5], xi + s * 300, 300);
    Expect_Point(g.O[4], xo + s * 400, 850);
    Expect_Point(g.O[6], xo + s * 800, 850);
    Expect_Point(g.P, xi + s * 250, 0);
    // The oblique end 2 as wide as the opening: √(550² + 100²).
    EXPECT_NEAR(vb::Distance(g.I[5], g.O[6]), std::sqrt(550.0 * 550 + 100 * 100), 1e-9);
    EXPECT_EQ(g.end.W, 559);
    // The outer arc about K, square to both straights.
    EXPECT_NEAR(vb::Distance(g.K, g.O[2]), 400, 1e-9);
    EXPECT_NEAR(vb::Distance(g.K, g.O[4]), 400, 1e-9);
    EXPECT_NEAR(Dot(g.O[4] - g.K, g.d), 0, 1e-9);
    EXPECT_NEAR(Uchikaku_Outer_Length(kInnerRight, g), kPi * 200 + 450 + 250 + 150, 1e-9);
  }
  // Centre legs W1/2 + L1 and W2/2 + L2: 450 + 575.
  EXPECT_NEAR(Uchikaku_Area(kInnerRight), (2 * 850 * 150 + 1025.0 * 1550) / 1e6, 1e-12);
  // The printed sketch of 左 starts W1 + C2 right of its origin.
  EXPECT_DOUBLE_EQ(Uchikaku_Compute(kInnerRight, "左", true).I[1].x, 650);

  // On the entry form: 左 stands 4000 right of the base, 右 700; W2 at 180 for 左 and 0 for 右.
  for (const char* hand : {"左", "右"}) {
    SCOPED_TRACE(hand);
    const bool right = std::string(hand) == "右";
    Elbow("広角内角ｴﾙﾎﾞ", hand);
    Store_Figure_Worked(Byouga_KoukakuUchikakuErubo(kInnerRight), Entry_Sizes());
    EXPECT_EQ(Figure_Origin_X, Figure_Base_X + (right ? 700 : 4000));
    const Uchikaku_Geometry g = Uchikaku_Compute(kInnerRight, hand, false);
    EXPECT_FLOAT_EQ(Scale_BaseSize, 950);  // W1 + C1 + C2 + F1: G 40, D 70
    EXPECT_TRUE(Dim_Line(g.Q, g.O[6], right ? 0 : 180, 70));
    EXPECT_TRUE(Has_Arc(g.K.x, g.K.y, 400, right ? 90 : 0, right ? 180 : 90));
    EXPECT_TRUE(Drawn(g.I[1], g.I[3]));  // under the C1 line of the same ends, as F1 is 0
    EXPECT_TRUE(Drawn(g.I[3], g.I[5]));
    EXPECT_TRUE(Printed("C1"));
    EXPECT_TRUE(Printed("F3"));
  }
}

TEST_F(WideAngleFigure, PrintedSheets) {
  Printed_Item("広角ｴﾙﾎﾞ", 2, {{Sym::W1, 400}, {Sym::H1, 200}, {Sym::W2, 600}, {Sym::F2, 150}});
  Muki_LR = "左";
  Print_Setu_Texts[0][1] = "K1";
  Print_Setu_Texts[1][1] = "K2";
  Store_Figure_Worked(Byouga_KoukakuErubo(kRight), Entry_Sizes());
  // The fixed lines (caption and value each on its line) with Str's sign position, no entry box, the F3 value outside the inner side.
  EXPECT_TRUE(Printed("角度") && Printed(" 90"));
  EXPECT_TRUE(Printed("管末Wｻｲｽﾞ") && Printed(" 609× 200"));
  EXPECT_TRUE(Printed("外R= 550"));
  EXPECT_TRUE(Printed("内R= 150"));
  EXPECT_TRUE(Printed("50"));
  EXPECT_TRUE(Printed("K1"));
  EXPECT_TRUE(Printed("K2"));
  EXPECT_FALSE(Box_Shown(Sym::L1));
  EXPECT_FALSE(Printed("L1"));

  Printed_Item("広角内角ｴﾙﾎﾞ", 2, {{Sym::W1, 400}, {Sym::H1, 300}, {Sym::W2, 550}});
  Muki_LR = "左";
  Uchikaku_Sizes s = kInnerRight;
  s.F3 = 150;  // a square end 2
  Store_Figure_Worked(Byouga_KoukakuUchikakuErubo(s), Entry_Sizes());
  EXPECT_TRUE(Printed(" 550× 300"));
  EXPECT_TRUE(Printed("外R= 400"));
  EXPECT_FALSE(Printed("内R= 0"));
  // The inner sides with their values, on the sketch 650 right of the origin.
  EXPECT_TRUE(Printed("300"));
  EXPECT_TRUE(Printed("250"));
  Figure_Origin(0);
  EXPECT_NE(Line_At(650, 300, 250, 300), nullptr);  // the inner side of leg 2, I3 to I5 (C2 + F3)
}

// A bend that cannot be drawn, or no size to scale by: end 1's dimension and the printed lines, the
// sizes, lists and accessories all the same, and nothing left at odd points.
TEST_F(WideAngleFigure, NoBendToDraw) {
  const struct {
    const char* name;
    const char* shape;
    const char* hand;
    double turn;
    bool zero;
  } cases[] = {
      {"広角 beyond 180", "広角ｴﾙﾎﾞ", "左", 200, false},
      {"広角 of no size", "広角ｴﾙﾎﾞ", "右", 90, true},
      {"広角 without a hand", "広角ｴﾙﾎﾞ", "", 90, false},
      {"内角 straight through", "広角内角ｴﾙﾎﾞ", "左", 180, false},
      {"内角 beyond 180", "広角内角ｴﾙﾎﾞ", "右", 190, false},
      {"内角 of no size", "広角内角ｴﾙﾎﾞ", "左", 90, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Elbow(c.shape, c.hand);
    if (std::string(c.shape) == "広角ｴﾙﾎﾞ") {
      Koukaku_Sizes s = c.zero ? Koukaku_Sizes{} : kRight;
      s.Sita = c.turn;
      Store_Figure_Worked(Byouga_KoukakuErubo(s), Entry_Sizes());
      EXPECT_EQ(Entry_Sizes()[Sym::Sita1], c.turn);
    } else {
      Uchikaku_Sizes s = c.zero ? Uchikaku_Sizes{} : kInnerRight;
      s.Sita = c.turn;
      Store_Figure_Worked(Byouga_KoukakuUchikakuErubo(s), Entry_Sizes());
      EXPECT_EQ(Entry_Sizes()[Sym::Sita1], c.turn);
    }
    EXPECT_EQ(Arc_Count(), 0);
    EXPECT_EQ(Outline_Count(), 0);
    EXPECT_TRUE(Box_Shown(Sym::W1));
    EXPECT_FALSE(Box_Shown(Sym::F1));
    EXPECT_FALSE(Box_Shown(Sym::W2));
    if (!c.zero) {
      EXPECT_EQ(Leg_MaxSize[0], 400);
      ASSERT_EQ(Accessory_Last, 0);  // the FG end 2 is listed whatever is drawn
    }
  }
  // Printed: the fixed lines still stand.
  Printed_Item("広角内角ｴﾙﾎﾞ", 2, {{Sym::W1, 400}});
  Muki_LR = "右";
  Uchikaku_Sizes s = kInnerRight;
  s.Sita = 180;
  Store_Figure_Worked(Byouga_KoukakuUchikakuErubo(s), Entry_Sizes());
  EXPECT_TRUE(Printed("角度") && Printed(" 180"));
  EXPECT_EQ(Arc_Count(), 0);
}

TEST_F(WideAngleFigure, PicturesOfBothHands) {
  // 広角ｴﾙﾎﾞ at 120 degrees with the tangents as the check takes them from the legs, and 広角内角ｴﾙﾎﾞ at
  // 60 degrees with the legs and outer sides that close its outline.
  Koukaku_Sizes wide = kRight;
  wide.Sita = 120;
  double k1 = 0, k2 = 0;
  KoukakuErubo_Calc2(wide.W1, wide.L1, wide.W2, wide.L2, 120, k1, k2, wide.C4, wide.C3, wide.R2);
  KoukakuErubo_Calc2(0, wide.L1, 0, wide.L2, 120, k1, k2, wide.C2, wide.C1, wide.R1);
  Uchikaku_Sizes inner = kInnerRight;
  const double c = std::cos(kPi / 3), sn = std::sin(kPi / 3);
  inner.Sita = 60;
  inner.L1 = (inner.C2 + inner.C1 * c) / sn;
  inner.L2 = (inner.C1 + inner.C2 * c) / sn;
  inner.C3 = inner.C1 + (inner.W2 - inner.W1 * c) / sn;
  inner.C4 = inner.C2 + (inner.W1 - inner.W2 * c) / sn;
  const Uchikaku_Geometry closed = Uchikaku_Compute(inner, "左", false);
  EXPECT_NEAR(vb::Distance(closed.I[4], closed.P), inner.L2, 1e-9);  // the line across leg 2 reaches P
  for (const char* hand : {"左", "右"}) {
    const std::string h = std::string(hand) == "左" ? "_L" : "_R";
    Elbow("広角ｴﾙﾎﾞ", hand);
    Input_F->Size[Slot(Sym::F3)].Text = "50";
    Store_Figure_Worked(Byouga_KoukakuErubo(wide), Entry_Sizes());
    Write(Input_F->Pic1, "wide_angle_elbow_120" + h);
    Elbow("広角内角ｴﾙﾎﾞ", hand);
    Input_F->Size[Slot(Sym::F3)].Text = "50";
    Store_Figure_Worked(Byouga_KoukakuUchikakuErubo(inner), Entry_Sizes());
    Write(Input_F->Pic1, "wide_angle_inner_elbow_60" + h);
  }
  for (const char* hand : {"左", "右"}) {
    const std::string h = std::string(hand) == "左" ? "_L" : "_R";
    Elbow("広角ｴﾙﾎﾞ", hand);
    Input_F->Size[Slot(Sym::F3)].Text = "50";
    Store_Figure_Worked(Byouga_KoukakuErubo(kRight), Entry_Sizes());
    Write(Input_F->Pic1, "wide_angle_elbow_90" + h);
    Elbow("広角ｴﾙﾎﾞ", hand);
    Input_F->Size[Slot(Sym::F3)].Text = "50";
    Store_Figure_Worked(Byouga_KoukakuErubo(kStraight), Entry_Sizes());
    Write(Input_F->Pic1, "wide_angle_elbow_180" + h);
    Elbow("広角内角ｴﾙﾎﾞ", hand);
    Input_F->Size[Slot(Sym::F3)].Text = "50";
    Store_Figure_Worked(Byouga_KoukakuUchikakuErubo(kInnerRight), Entry_Sizes());
    Write(Input_F->Pic1, "wide_angle_inner_elbow_90" + h);
  }
}

}  // namespace
}  // namespace wide_angle_figures_test
}  // namespace mrx6
