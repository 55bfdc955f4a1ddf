// The angle hopper's sketch: the tilted end worked out by hand from the check's defaults, its true width
// in the front view and its true depth in the side view, the hidden back edges, the printed sheet, and
// the stored sizes that have no tilted end at all.
#include "mrx6/figures/drain_slope/angle_hopper_figure.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <span>
#include <string>
#include <variant>

#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/elbow/test_fixture.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/drain_slope/rows.h"
#include "mrx6/sketch/figure_origin.h"
#include "platform/text/vb_number.h"

namespace mrx6 {
namespace angle_hopper_figure_test {
namespace {

constexpr double kPi = 3.14159265358979323846;
// The line styles of the display list: solid, and dotted for hidden edges.
constexpr int kSolid = 0, kDot = 2;

// The check's defaults: W1 600 × H1 250 to W2 500 × H2 250, L1 450, L2 = L3 500, F1 (600 − 500) / 2, and
// F2 = F1 + √(500² − 50²) − W1, the C offsets 0 (H2 = H1, no tilt across the depth).
Kakudo_Hopper_Sizes Defaults() {
  const double F2 = 50 + std::sqrt(500.0 * 500 - 50 * 50) - 600;
  return {600, 250, 500, 250, 450, 500, 500, 50, F2, 0, 0, 0, 0};
}

// The sizes the check makes for the heights L1, L2, L3 over the defaults' ends: F2 from the width's
// projection, C2 = −Round_Off((H1 − G) / 2, −1) and C1 = H1 + C2 − G from the depth's projection G.
Kakudo_Hopper_Sizes Heights(double L1, double L2, double L3) {
  Kakudo_Hopper_Sizes s = Defaults();
  s.L1 = L1, s.L2 = L2, s.L3 = L3;
  s.F2 = s.F1 + std::sqrt(s.W2 * s.W2 - (L2 - L1) * (L2 - L1)) - s.W1;
  const double G = std::sqrt(s.H2 * s.H2 - (L3 - L2) * (L3 - L2));
  s.C2 = -std::floor((s.H1 - G) / 2 * 10 + 0.5) / 10;
  s.C1 = s.H1 + s.C2 - G;
  return s;
}

double Dist(Figure_Point a, Figure_Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

class AngleHopperFigure : public testing::With_Family_Rows<testing::ElbowFigureTest, drain_slope_rows::Family> {
 protected:
  void SetUp() override {
    With_Family_Rows::SetUp();
    Size_Entered = -1;
    Heibei_Keisu = {1, 1, 1};
    Shape_Name = "角度ﾎｯﾊﾟｰ";
    Set_SizeSlots(Entry_Sizes());
    Setu_Names = {"FG", "FG"};
    FG_Siro[1].FG_W = 0;
    FG_Siro[2].FG_W = 0;
  }
  static void Front() {
    Figure_Origin_X = Figure_Base_X - 200;
    Figure_Origin_Y = Figure_Base_Y - 400;
  }
  static void Side() {
    Figure_Origin_X = Figure_Base_X + 5300;
    Figure_Origin_Y = Figure_Base_Y - 400;
  }
  static bool Has(Figure_Point a, Figure_Point b) { return Has_Line(a.x, a.y, b.x, b.y); }
  // The line style of the line from a to b, or -1 when there is none.
  static int Style(Figure_Point a, Figure_Point b) {
    for (const vb::DrawOp& op : Ops())
      if (const auto* l = std::get_if<vb::LineOp>(&op.op))
        if (std::fabs(l->x1 - PX(a.x)) < 1e-6 && std::fabs(l->y1 - PY(a.y)) < 1e-6 &&
            std::fabs(l->x2 - PX(b.x)) < 1e-6 && std::fabs(l->y2 - PY(b.y)) < 1e-6)
          return op.state.DrawStyle;
    return -1;
  }
  static std::size_t Line_Count() { return Lines().size(); }
};

TEST_F(AngleHopperFigure, TiltedEndFromTheDefaultsShowsItsTrueWidth) {
  const Kakudo_Hopper_Sizes s = Defaults();
  const Kakudo_Hopper_Plan p = Kakudo_Hopper_Compute(s, 0, 0);
  ASSERT_TRUE(p.real);
  EXPECT_NEAR(p.Alpha, std::atan(50 / std::sqrt(247500.0)) * 180 / kPi, 1e-12);
  EXPECT_NEAR(p.Alpha, 5.739, 5e-4);
  EXPECT_EQ(p.Beta, 0);
  EXPECT_EQ(p.L4, 450);
  EXPECT_NEAR(p.FL3.x, 50, 1e-12);
  EXPECT_NEAR(p.FL3.y, 450, 1e-12);
  EXPECT_NEAR(p.FL4.x, 50, 1e-12);
  EXPECT_NEAR(p.FL4.y, 450, 1e-12);
  EXPECT_NEAR(p.FR4.x, 547.494, 5e-4);
  EXPECT_NEAR(p.FR4.y, 500, 1e-12);
  EXPECT_NEAR(Dist(p.FL4, p.FR4), 500, 1e-9);  // = W2

  Store_Figure_Worked(Byouga_KakudoHopper(s), Entry_Sizes());
  EXPECT_EQ(Entry_Sizes()[Sym::L4], 450);
  EXPECT_EQ(Entry_Sizes()[Sym::L3], 500);
  EXPECT_EQ(Entry_Sizes()[Sym::C2], 0);
  // (450 + 500) / 2 over the girths 600 + 500 + 250 + 250.
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "0.76");
  EXPECT_FLOAT_EQ(Scale_BaseSize, 600);
  EXPECT_EQ(MaxSize_List[0], 600);
  EXPECT_EQ(Leg_MaxSize[0], 600);
  EXPECT_EQ(Leg_MaxSize[1], 500);
  ASSERT_EQ(Accessory_Last, 1);
  EXPECT_EQ(Accessory_List[1].W, 500);
  EXPECT_EQ(Accessory_List[1].H, 250);
  Front();
  EXPECT_TRUE(Has(p.FL1, p.FL2));
  EXPECT_TRUE(Has(p.FL2, p.FL3));
  EXPECT_TRUE(Has(p.FR2, p.FR3));
  // End 2 flat across the depth: its FG symbol stands at FL4, α up, W2 long.
  EXPECT_TRUE(Has(p.FL4, p.FR4));
  EXPECT_TRUE(Input_F->Size[Slot(Sym::L3)].Visible.get());  // placed by the side view
  Write(Input_F->Pic1, "angle_hopper_defaults");
}

TEST_F(AngleHopperFigure, StraightsDrawnPastTheFlangeMargins) {
  Kakudo_Hopper_Sizes s = Defaults();
  s.S1 = s.S2 = 100;
  FG_Siro[1].FG_W = 25;
  FG_Siro[2].FG_W = 25;
  Store_Figure_Worked(Byouga_KakudoHopper(s), Entry_Sizes());
  const Kakudo_Hopper_Plan p = Kakudo_Hopper_Compute(s, 25, 25);
  EXPECT_EQ(p.e1, 75);
  EXPECT_EQ(p.e2, 75);
  EXPECT_NEAR(Dist(p.FL3, p.FL4), 75, 1e-9);
  EXPECT_NEAR(Dist(p.FR3, p.FR4), 75, 1e-9);
  Front();
  EXPECT_TRUE(Has({0, 0}, {0, 75}));
  EXPECT_TRUE(Has(p.FL3, p.FL4));
  // 0.76 + 2 × 750 × 100 / 10⁶ + 2 × 850 × 100 / 10⁶.
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "1.08");
  // The margins are this item's own ends', in whole millimetres (25.5 to 26, 24.5 to 24).
  FG_Siro[1].FG_W = 25.5;
  FG_Siro[2].FG_W = 24.5;
  Input_F->Pic1.Cls();
  Store_Figure_Worked(Byouga_KakudoHopper(s), Entry_Sizes());
  Front();
  EXPECT_TRUE(Has({0, 0}, {0, 74}));
  const Kakudo_Hopper_Plan q = Kakudo_Hopper_Compute(s, 26, 24);
  EXPECT_NEAR(Dist(q.FL3, q.FL4), 76, 1e-9);
  EXPECT_TRUE(Has(q.FL3, q.FL4));
}

TEST(AngleHopperPlan, EndTiltedAlongTheWidthAloneStopsAMarginShort) {
  // No straight at end 2, margins 25: sin α = 50 / 500 = 0.1, so ms = 2.5 and mc = 25 × √0.99.
  const Kakudo_Hopper_Plan p = Kakudo_Hopper_Compute(Defaults(), 25, 25);
  const double mc = 25 * std::sqrt(0.99);
  EXPECT_NEAR(p.ms, 2.5, 1e-12);
  EXPECT_NEAR(p.mc, mc, 1e-12);
  EXPECT_NEAR(p.FL3.x, 52.5, 1e-12);  // F1 + ms, as L1 < L2
  EXPECT_NEAR(p.FL3.y, 450 - 25 - mc, 1e-12);
  EXPECT_NEAR(p.FR3.y, 500 - 25 - mc, 1e-12);
  EXPECT_EQ(p.e1, 0);
  // With a straight at end 2 the body goes up to the heights less the end-1 margin.
  Kakudo_Hopper_Sizes s = Defaults();
  s.S2 = 10;
  const Kakudo_Hopper_Plan q = Kakudo_Hopper_Compute(s, 25, 25);
  EXPECT_NEAR(q.FL3.x, 50, 1e-12);
  EXPECT_NEAR(q.FL3.y, 425, 1e-12);
  EXPECT_EQ(q.e2, 25);  // a straight no longer than the margin is drawn as the margin
}

TEST_F(AngleHopperFigure, LowerBackCornersAreHiddenAndDotted) {
  const Kakudo_Hopper_Sizes s = Heights(450, 500, 400);
  const Kakudo_Hopper_Plan p = Kakudo_Hopper_Compute(s, 0, 0);
  // H2 spans the drop of 100: β = atan(100 / √(250² − 100²)), corner 4 that much below corner 1.
  EXPECT_NEAR(p.Beta, std::atan(100 / std::sqrt(52500.0)) * 180 / kPi, 1e-12);
  EXPECT_NEAR(p.L4, 350, 1e-9);
  EXPECT_NEAR(p.FT1.y, p.FL4.y - 100, 1e-12);
  EXPECT_NEAR(p.FT1.x, p.FL4.x + 100 * std::tan(p.Alpha * kPi / 180), 1e-9);
  Store_Figure_Worked(Byouga_KakudoHopper(s), Entry_Sizes());
  EXPECT_NEAR(Entry_Sizes()[Sym::L4], 350, 1e-9);
  Front();
  EXPECT_EQ(Style(p.FT1, p.FT2), kDot);
  EXPECT_EQ(Style(p.FL4, p.FT2), kDot);
  EXPECT_EQ(Style(p.FL4, p.FR4), kSolid);  // the top edge in place of end 2's symbol
  // The side view: corner 3 on the right lies 100 lower; ST1-ST2 behind is dotted as L1 < L2.
  Side();
  EXPECT_TRUE(Has(p.SL1, p.SL2));
  EXPECT_TRUE(Has(p.SR3, p.SR4));
  EXPECT_EQ(Style(p.ST1, p.ST2), kDot);
  EXPECT_TRUE(Has(p.SL4, p.SR4));  // L1 ≠ L2: the top edge
  Write(Input_F->Pic1, "angle_hopper_lower_back");
}

TEST_F(AngleHopperFigure, SideViewShowsTheTrueDepthOfTheTiltedEnd) {
  const Kakudo_Hopper_Sizes s = Heights(450, 450, 500);
  const Kakudo_Hopper_Plan p = Kakudo_Hopper_Compute(s, 0, 0);
  EXPECT_EQ(p.Alpha, 0);
  EXPECT_NEAR(p.L4, 500, 1e-9);
  EXPECT_NEAR(Dist(p.SL4, p.SR4), 250, 1e-9);  // = H2
  EXPECT_NEAR(p.FT1.y, p.FL4.y + 50, 1e-12);  // the back corners higher
  Store_Figure_Worked(Byouga_KakudoHopper(s), Entry_Sizes());
  Side();
  // L1 = L2: end 2's FG symbol at SL4, β up, H2 long.
  EXPECT_TRUE(Has(p.SL4, p.SR4));
  Front();
  EXPECT_EQ(Style(p.FT1, p.FT2), kSolid);
  Write(Input_F->Pic1, "angle_hopper_side_true_depth");
}

TEST_F(AngleHopperFigure, TopEndLineStandsOffByTheSizeBand) {
  // A flat end 2 (L1 = L2 = L3 300) under W1 = s: the W2 × H2 line stands d2 above the top edge.
  const struct {
    double s, d2;
  } cases[] = {{450, 70}, {451, 100}, {600, 100}, {900, 100}, {901, 150}, {2100, 200}, {2101, 250}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.s);
    const Kakudo_Hopper_Sizes s{c.s, 100, c.s - 100, 100, 300, 300, 300, 50, -50, 0, 0, 0, 0};
    Input_F->Pic1.Cls();
    Store_Figure_Worked(Byouga_KakudoHopper(s), Entry_Sizes());
    EXPECT_FLOAT_EQ(Scale_BaseSize, static_cast<float>(c.s));
    const Kakudo_Hopper_Plan p = Kakudo_Hopper_Compute(s, 0, 0);
    Front();
    EXPECT_TRUE(Has_Line(p.FL4.x, p.FL4.y + c.d2, p.FR4.x, p.FR4.y + c.d2));
  }
}

// A hopper whose end 2 cannot tilt so far is sketched with end 2 level, to keep its boxes where the user
// corrects the sizes; the sizes stay as they are.
TEST_F(AngleHopperFigure, StoredSizesWithoutATiltedEndKeepTheirBoxesAndStay) {
  const struct {
    double L1, L2, L3;
  } cases[] = {{450, 1050, 1050}, {450, 500, 900}};  // W2 500 under a rise of 600; H2 250 under 400
  for (const auto& c : cases) {
    SCOPED_TRACE(c.L3);
    Kakudo_Hopper_Sizes s = Defaults();
    s.L1 = c.L1, s.L2 = c.L2, s.L3 = c.L3;
    Input_F->Pic1.Cls();
    Store_Figure_Worked(Byouga_KakudoHopper(s), Entry_Sizes());
    for (const int sym : {Sym::W1, Sym::W2, Sym::L1, Sym::L2, Sym::L3, Sym::F1})
      EXPECT_TRUE(Input_F->Size[Slot(sym)].Visible.get()) << sym;
    EXPECT_EQ(Entry_Sizes()[Sym::L2], c.L2);
    EXPECT_EQ(Entry_Sizes()[Sym::L4], c.L1 + c.L3 - c.L2);
    for (double v : Entry_Sizes()) EXPECT_TRUE(std::isfinite(v));
    EXPECT_EQ(Leg_MaxSize[1], 500);
    // (L1 + L2) / 2 over the girths.
    EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), vb::Format((c.L1 + c.L2) / 2 * 1600 / 1e6, "0.00"));
  }
}

// A side of end 2 that spans its whole height stands upright, at 90°: H2 250 over L3 − L2 = ±250 puts
// corner 4 that far from corner 1, L4 = L1 + L3 − L2 (a safe arctangent of the rise over no run gave a
// slope of 0 and L4 = L1); W2 500 over L2 − L1 = 500 likewise, its end tilted by 90°.
TEST_F(AngleHopperFigure, AnEndSideSpanningItsWholeHeightStandsUpright) {
  const struct {
    double L1, L2, L3, alpha, beta;
  } cases[] = {{450, 450, 700, 0, 90}, {450, 450, 200, 0, 90}, {450, 950, 950, 90, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.L2) + " " + std::to_string(c.L3));
    Kakudo_Hopper_Sizes s = Defaults();
    s.L1 = c.L1, s.L2 = c.L2, s.L3 = c.L3;
    const Kakudo_Hopper_Plan p = Kakudo_Hopper_Compute(s, 0, 0);
    ASSERT_TRUE(p.real);
    EXPECT_EQ(p.Alpha, c.alpha);
    EXPECT_EQ(p.Beta, c.beta);
    EXPECT_EQ(p.L4, c.L1 + c.L3 - c.L2);
  }
}

TEST_F(AngleHopperFigure, PrintedSheetScalesByItsOwnLengthAndShowsTheSetting) {
  Use_Print_Form();
  Print_Setu_Texts[0] = {"FG", "F", "False"};
  Print_Setu_Texts[1] = {"共板", "T", "False"};
  // Another hopper printed before left a long length: 1 in the small band.
  Hopper_PrintLength = 5000;
  Kakudo_Hopper_Sizes s{400, 250, 300, 250, 450, 480, 480, 50, 0, 0, 0, 0, -12.3};
  s.F2 = s.F1 + std::sqrt(300.0 * 300 - 30 * 30) - s.W1;  // −51.504
  Store_Figure_Worked(Byouga_KakudoHopper(s), Entry_Sizes());
  // The base is the largest of W1, W2, L1, L2 (480, not above 500): by this item's 450 − 40 = 410, 2.5.
  EXPECT_FLOAT_EQ(Scale_BaseSize, 480);
  EXPECT_EQ(Hopper_PrintLength, 410);
  EXPECT_DOUBLE_EQ(Pic_Scale(1), 2.5);
  EXPECT_TRUE(Printed("地下12"));
  EXPECT_TRUE(Printed("-51"));  // F2 whole: −51.504 + 0.9 taken down
  EXPECT_TRUE(Printed("F"));
  EXPECT_TRUE(Printed("T"));
  Write(Print_F->Pic1, "angle_hopper_printed");
  s.C2 = 0;
  Print_F->Pic1.Cls();
  Store_Figure_Worked(Byouga_KakudoHopper(s), Entry_Sizes());
  EXPECT_TRUE(Printed("地平"));
  EXPECT_FALSE(Printed("H2"));
}

TEST_F(AngleHopperFigure, ChecksReachTheSketchByShapeName) {
  Register_Angle_Hopper_Figure();
  const std::array<double, 13> args = Defaults().As_Args();
  Call_Figure("角度ﾎｯﾊﾟｰ", std::span<const double>(args));
  EXPECT_EQ(Entry_Sizes()[Sym::L4], 450);
  EXPECT_EQ(Figure_Arg_Count("角度ﾎｯﾊﾟｰ"), 13u);
}

}  // namespace
}  // namespace angle_hopper_figure_test
}  // namespace mrx6
