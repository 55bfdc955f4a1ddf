// The round S pipes on the entry form and a printed sheet: the outline points worked out by hand for a
// 3-4-5 offset, the gore lengths the development reads, the joints through the bend vertices, both bends
// turning by the angle, the texts each mode shows and the reducing pipe's end view.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/checks/heibei_coeff.h"
#include "mrx6/common/check_state.h"
#include "mrx6/figures/elbow/test_fixture.h"
#include "mrx6/figures/round/s_pipe_figures.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/round/rows.h"

namespace mrx6::testing {
namespace round_s_pipe_figures_test {
namespace {

using namespace Sym;
constexpr double kPi = 3.14159265358979323846;
// The angle of a 3-4-5 offset: F1 200 over a run of 150; tan θ/2 is then exactly 1/2.
const double kTheta = std::atan2(200.0, 150.0) * 180 / kPi;

class RoundSPipeFigure : public testing::With_Family_Rows<testing::ElbowFigureTest, round_rows::Family> {
 protected:
  void SetUp() override {
    With_Family_Rows::SetUp();
    Size_Entered = -1;
    Heibei_Keisu = {1, 1, 1};
  }
  void Shape(const char* name) {
    Shape_Name = name;
    Set_SizeSlots(Entry_Sizes());
    for (int s : {F1, L2, L3}) Box(s).Text = "1";
  }
  // The figure's run as the dispatcher makes it: what it works out is stored into the item.
  static void Run(Figure_Worked (*figure)(Figure_Args), std::vector<double> a) { Store_Figure_Worked(figure(a), Input_F->Sizes()); }
  static vb::TextBox& Box(int sym) { return Input_F->Size[static_cast<std::size_t>(Slot(sym))]; }
  // W1, F1, L1, L2, L3, L4, S1, S2, C1, θ.
  void SKan(double L2v, double L3v, double pieces, double theta = kTheta, double F1v = 200) {
    Shape("丸S管");
    Run(Byouga_MaruSKan, {200, F1v, 400, L2v, L3v, 400 - L2v - L3v, 60, 60, pieces, theta});
  }
  static double Dir(const S_Outline& o, int i, int j) {
    return std::atan2(o.Y[j] - o.Y[i], o.X[j] - o.X[i]) * 180 / kPi;
  }
  static double Len(const S_Outline& o, int i, int j) { return std::hypot(o.X[j] - o.X[i], o.Y[j] - o.Y[i]); }
  static int Outline_Lines() {
    int n = 0;
    for (const vb::DrawOp& op : Ops())
      if (std::holds_alternative<vb::LineOp>(op.op) && op.state.DrawWidth == 2 && op.state.DrawStyle == 0) ++n;
    return n;
  }
  static bool Has_Polygon(const S_Outline& o) {
    for (int i = 0; i < o.Count; ++i) {
      const int j = (i + 1) % o.Count;
      if (!Has_Line(o.X[i], o.Y[i], o.X[j], o.Y[j])) return false;
    }
    return true;
  }
};

TEST_F(RoundSPipeFigure, ThreePiecesOfAThreeFourFiveOffset) {
  SKan(125, 125, 3);
  EXPECT_NEAR(Entry_Sizes()[R1], 150, 1e-9);     // R 250 less half the diameter
  EXPECT_NEAR(Entry_Sizes()[Sita2], kTheta / 2, 1e-12);
  EXPECT_NEAR(Entry_Sizes()[C2], 75, 1e-9);      // P
  EXPECT_NEAR(Entry_Sizes()[C3], 175, 1e-9);     // Q
  EXPECT_DOUBLE_EQ(Entry_Sizes()[C4], 0);
  EXPECT_DOUBLE_EQ(Entry_Sizes()[C5], 0);
  const S_Outline o = S_Outline_Points({200, 400, 200, 75, 175, 75, 175, 0, 0, 60, 400, 60}, kTheta, 3);
  ASSERT_EQ(o.Count, 12);
  const double want[12][2] = {{0, 200},   {0, 400},   {60, 400}, {235, 400}, {385, 200}, {460, 200},
                              {520, 200}, {520, 0},   {460, 0},  {285, 0},   {135, 200}, {60, 200}};
  for (int i = 0; i < 12; ++i) {
    EXPECT_NEAR(o.X[i], want[i][0], 1e-9) << i;
    EXPECT_NEAR(o.Y[i], want[i][1], 1e-9) << i;
  }
  EXPECT_TRUE(Has_Polygon(o));
  EXPECT_TRUE(Has_Line(235, 400, 135, 200));  // the joints
  EXPECT_TRUE(Has_Line(385, 200, 285, 0));
  // Each mitre passes through its bend's vertex: (185, 300) and (335, 100).
  EXPECT_NEAR((o.X[3] + o.X[10]) / 2, 185, 1e-9);
  EXPECT_NEAR((o.Y[3] + o.Y[10]) / 2, 300, 1e-9);
  EXPECT_NEAR((o.X[4] + o.X[9]) / 2, 335, 1e-9);
  EXPECT_NEAR((o.Y[4] + o.Y[9]) / 2, 100, 1e-9);
  // Centre line along the legs and the diagonal between the vertices.
  EXPECT_TRUE(Has_Line(185, 300, 335, 100));
  // π · 200 · (125 + 125 + 60 + 60 + √(200² + 150²)) / 10⁶.
  EXPECT_NEAR(Item_Area, kPi * 200 * 620 / 1e6, 1e-6);
  EXPECT_EQ(Input_F->LB_Heibei.Caption, "0.39");
  EXPECT_EQ(MaxSize_List, (std::array<double, 3>{200, 0, 0}));
  // The run of the middle part and the inner lengths of the end pieces, while their boxes hold text.
  EXPECT_TRUE(Printed("150"));
  EXPECT_TRUE(Printed("75"));
  EXPECT_TRUE(Printed(Cap_Angle));
  EXPECT_TRUE(Printed("53.1"));
  EXPECT_TRUE(Box(C1).Visible);
}

TEST_F(RoundSPipeFigure, FiveAndSevenPiecesTurnByTheAngleInEachBend) {
  // θ 60 over a run of 200 / tan 60.
  const double run = 200 / std::tan(60 * kPi / 180);
  const double leg = (400 - run) / 2;
  for (int pieces : {5, 7}) {
    SCOPED_TRACE(pieces);
    SKan(leg, leg, pieces, 60);
    const double h = 60.0 / (pieces - 1);
    EXPECT_NEAR(Entry_Sizes()[Sita2], h, 1e-12);
    const double R = leg / std::tan(30 * kPi / 180), Ri = R - 100;
    const double P = Ri * std::tan(h * kPi / 180), Q = (Ri + 200) * std::tan(h * kPi / 180);
    EXPECT_NEAR(Entry_Sizes()[C2], P, 1e-9);
    EXPECT_NEAR(Entry_Sizes()[C3], Q, 1e-9);
    const S_Outline o = S_Outline_Points({200, 400, 200, P, Q, P, Q, 0, 0, 60, 400, 60}, 60, pieces);
    ASSERT_EQ(o.Count, 2 * pieces + 6);
    EXPECT_TRUE(Has_Polygon(o));
    const int k = (pieces - 1) / 2, n = o.Count;
    // The top edge turns down by θ over the first bend and back over the second; the full gores are
    // 2Q on the first bend's outer side and 2P on its inner side.
    EXPECT_NEAR(Dir(o, 2, 3), 0, 1e-9);
    EXPECT_NEAR(Dir(o, 2 + k, 3 + k), -60, 1e-9);
    EXPECT_NEAR(Dir(o, 2 + 2 * k, 3 + 2 * k), 0, 1e-9);
    EXPECT_NEAR(Len(o, 3, 4), 2 * Q, 1e-9);
    EXPECT_NEAR(Len(o, n - 3, n - 2), 2 * P, 1e-9);
    // The middle part's edges lie half the diameter off the diagonal centre line.
    const double vx = 60 + leg, vy = 300, ux = std::cos(-60 * kPi / 180), uy = std::sin(-60 * kPi / 180);
    for (int i : {2 + k, 3 + k}) EXPECT_NEAR(std::fabs((o.X[i] - vx) * uy - (o.Y[i] - vy) * ux), 100, 1e-9) << i;
    // Each joint: pieces − 1 of them, from the top edge to the bottom.
    for (int j = 0; j < pieces - 1; ++j) EXPECT_TRUE(Has_Line(o.X[3 + j], o.Y[3 + j], o.X[n - 2 - j], o.Y[n - 2 - j])) << j;
  }
}

TEST_F(RoundSPipeFigure, TheShorterLegSetsTheRadiusAndOddCountsDrawNoOutline) {
  SKan(175, 125, 3, std::atan2(200.0, 100.0) * 180 / kPi);
  EXPECT_DOUBLE_EQ(Entry_Sizes()[C4], 50);  // E1 = L2 − L3
  EXPECT_DOUBLE_EQ(Entry_Sizes()[C5], 0);
  EXPECT_NEAR(Entry_Sizes()[R1], 125 / std::tan(std::atan2(200.0, 100.0) / 2) - 100, 1e-9);

  EXPECT_EQ(Outline_Lines(), 12 + 2);
  const int texts = static_cast<int>(Texts().size());
  SKan(175, 125, 4, std::atan2(200.0, 100.0) * 180 / kPi);
  for (int s : {C2, C3, Sita2}) EXPECT_DOUBLE_EQ(Entry_Sizes()[s], 0) << s;
  EXPECT_DOUBLE_EQ(Entry_Sizes()[C4], 50);
  EXPECT_NEAR(Entry_Sizes()[R1], 125 / std::tan(std::atan2(200.0, 100.0) / 2) - 100, 1e-9);
  EXPECT_EQ(Outline_Lines(), 0);  // neither the outline nor its joints
  EXPECT_EQ(static_cast<int>(Texts().size()), texts - 2);  // nor the inner lengths of the end pieces
}

TEST_F(RoundSPipeFigure, EmptyBoxesHideTheirTextsAndRightAngleUsesTheOffset) {
  Shape("丸S管");
  for (int s : {F1, L2, L3}) Box(s).Text = "";
  // θ 90: L2 + L3 = L1, the middle part stands upright.
  Run(Byouga_MaruSKan, {200, 200, 400, 200, 200, 0, 60, 60, 3, 90});
  EXPECT_FALSE(Printed(Cap_Angle));
  EXPECT_FALSE(Printed("0"));  // no L4 text
  EXPECT_TRUE(Has_Line(260, 300, 260, 100));
  EXPECT_NEAR(Item_Area, kPi * 200 * (400 + 120 + 200) / 1e6, 1e-6);
}

TEST_F(RoundSPipeFigure, PrintedSheetTexts) {
  Use_Print_Form();
  for (const char* name : {"丸S管", "丸S管_一筆書き"}) {
    Shape(name);
    Print_F->Pic1.Cls();
    Run(Byouga_MaruSKan, {200, 200, 400, 125, 125, 150, 60, 60, 5, kTheta});
    EXPECT_TRUE(Printed("角度"));  // the line break starts the value's line
    EXPECT_TRUE(Printed(" 53.1°"));
    EXPECT_TRUE(Printed(" 5ﾋﾟｰｽ"));
    EXPECT_TRUE(Printed("200φ"));
    EXPECT_FALSE(Printed(Cap_Pieces));
  }
}

TEST_F(RoundSPipeFigure, ReducingPipeBendsOnTheirOwnLegs) {
  Shape("丸異径S管");
  // D1, D2, F1, F2, L1, L2, L3, L4, S1, S2, C1, θ.
  const double theta = std::atan2(200.0, 100.0) * 180 / kPi, t = std::tan(theta / 2 * kPi / 180);
  Run(Byouga_MaruIkeiSKan, {300, 200, 200, 50, 400, 175, 125, 100, 60, 60, 3, theta});
  EXPECT_NEAR(Entry_Sizes()[R1], 175 / t - 150, 1e-9);
  EXPECT_NEAR(Entry_Sizes()[R2], 125 / t - 100, 1e-9);
  EXPECT_NEAR(Entry_Sizes()[C2], (175 / t - 150) * t, 1e-9);
  EXPECT_NEAR(Entry_Sizes()[C3], (175 / t + 150) * t, 1e-9);
  EXPECT_NEAR(Entry_Sizes()[C4], (125 / t - 100) * t, 1e-9);
  EXPECT_NEAR(Entry_Sizes()[C5], (125 / t + 100) * t, 1e-9);
  EXPECT_EQ(MaxSize_List[0], 300);
  const double M = std::sqrt(200.0 * 200 + 100 * 100);
  EXPECT_NEAR(Item_Area, ((175 + 60) * kPi * 300 + (125 + 60) * kPi * 200 + M * kPi * 250) / 1e6, 1e-6);
  // F2 = (D1 − D2) / 2 puts both end circles on one vertical line through x = D1 / 2.
  EXPECT_DOUBLE_EQ(Figure_Origin_X, Figure_Base_X + 6000);
  EXPECT_DOUBLE_EQ(Figure_Origin_Y, Figure_Base_Y - 200);
  EXPECT_NE(Arc(150, 300, 150), nullptr);
  EXPECT_NE(Arc(150, 100, 100), nullptr);
  EXPECT_TRUE(Has_Line(150, -10, 150, 210));
  EXPECT_TRUE(Box(F2).Visible);

  Run(Byouga_MaruIkeiSKan, {300, 200, 200, 50, 400, 175, 125, 100, 60, 60, 6, theta});
  for (int s : {C2, C3, C4, C5, Sita2}) EXPECT_DOUBLE_EQ(Entry_Sizes()[s], 0) << s;
}

TEST_F(RoundSPipeFigure, ReducingPipeOfOneDiameterIsThePlainOffset) {
  Shape("丸異径S管");
  Run(Byouga_MaruIkeiSKan, {200, 200, 200, 0, 400, 125, 125, 150, 60, 60, 3, kTheta});
  Figure_Origin(0);
  const S_Outline o = S_Outline_Points({200, 400, 200, 75, 175, 75, 175, 0, 0, 60, 400, 60}, kTheta, 3);
  EXPECT_TRUE(Has_Polygon(o));
  EXPECT_NEAR(o.X[3], 235, 1e-9);
}

TEST_F(RoundSPipeFigure, PrintedReducingPipe) {
  Use_Print_Form();
  Shape("丸異径S管");
  Run(Byouga_MaruIkeiSKan, {300, 200, 200, 50, 400, 175, 125, 100, 60, 60, 3, 63.4});
  EXPECT_TRUE(Printed("300φ"));
  EXPECT_TRUE(Printed("200φ"));
  EXPECT_TRUE(Printed(" 3ﾋﾟｰｽ"));
  const double x = Figure_Origin_X;
  Figure_Origin(0);
  EXPECT_DOUBLE_EQ(Figure_Origin_X, x);  // no end view on a sheet
}

}  // namespace
}  // namespace round_s_pipe_figures_test
}  // namespace mrx6::testing
