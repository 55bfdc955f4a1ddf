// The round elbow sketches on the entry form, the opening form and a printed sheet: what each mode
// clears, moves or prints, the stored gore values, the sheet area by its formula, and the guard against
// piece counts the edge lists cannot hold. Each run leaves an SVG and a PNG under the test output.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "mrx6/checks/heibei_coeff.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/figures/elbow/test_fixture.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/figures/round/elbow_figures.h"
#include "mrx6/figures/round/round_frame.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/round/rows.h"
#include "mrx6/sketch/figure_primitives.h"

namespace mrx6::testing {
namespace round_elbow_figures_test {
namespace {

using namespace Sym;
constexpr double kPi = 3.14159265358979323846;

class RoundElbowFigure : public ElbowFigureTest {
 protected:
  void SetUp() override {
    testing::Plain_Entry_Forms();
    ElbowFigureTest::SetUp();
    testing::Family_Shape_Rows(round_rows::Family);
    MaruInput_Pattern = 1;
    Size_Entered = -1;
  }
  void Shape(const char* name) {
    Shape_Name = name;
    Set_SizeSlots(Entry_Sizes());
  }
  void Erubo(std::vector<double> a) {
    Shape("丸ｴﾙﾎﾞ_内繋ぎ");
    Store_Figure_Worked(Byouga_MaruErubo(a), Entry_Sizes());
  }
  void Ikei(std::vector<double> a) {
    Shape("丸異径ｴﾙﾎﾞ");
    Store_Figure_Worked(Byouga_MaruIkeiErubo(a), Entry_Sizes());
  }
  static int Lines_Of_Width(double w) {
    int n = 0;
    for (const vb::DrawOp& op : Ops())
      if (std::holds_alternative<vb::LineOp>(op.op) && op.state.DrawWidth == w && op.state.DrawStyle == 0) ++n;
    return n;
  }
  static int Lines_Of_Style(int16_t style) {
    int n = 0;
    for (const vb::DrawOp& op : Ops())
      if (std::holds_alternative<vb::LineOp>(op.op) && op.state.DrawStyle == style) ++n;
    return n;
  }
  static void Expect_All_Finite() {
    for (const vb::DrawOp& op : Ops()) {
      if (const auto* l = std::get_if<vb::LineOp>(&op.op)) {
        EXPECT_TRUE(std::isfinite(l->x1) && std::isfinite(l->y1) && std::isfinite(l->x2) && std::isfinite(l->y2));
      } else if (const auto* c = std::get_if<vb::CircleOp>(&op.op)) {
        EXPECT_TRUE(std::isfinite(c->x) && std::isfinite(c->y) && std::isfinite(c->radius));
      }
    }
    for (double v : Input_F->Sizes()) EXPECT_TRUE(std::isfinite(v));
    EXPECT_TRUE(std::isfinite(Item_Area));
  }
  static vb::TextBox& Box(int sym) { return Input_F->Size[static_cast<std::size_t>(Slot(sym))]; }
};

TEST_F(RoundElbowFigure, RightAngleInFourPiecesStoresTheGoresAndTheArea) {
  Bunkatu_Enable = YokoHo_Enable = TateHo_Enable = 1;  // as a square elbow before it leaves them
  MaxSize_List = {900, 800, 700};
  Heibei_Keisu = {1.25f, 1, 1};
  Erubo({200, 100, 200, 60, 60, 90, 4});
  const double want[] = {200, 100, 200, 60, 60, 90, 4, 26.795, 53.590, 80.385, 160.770, 15};
  const int slots[] = {W1, R1, R2, S1, S2, Sita1, C1, L1, L2, L3, L4, Sita2};
  for (int i = 0; i < 12; ++i) EXPECT_NEAR(Entry_Sizes()[slots[i]], want[i], 5e-4) << slots[i];
  EXPECT_EQ(MaxSize_List, (std::array<double, 3>{200, 0, 0}));
  EXPECT_EQ(Bunkatu_Enable + YokoHo_Enable + TateHo_Enable, 0);
  EXPECT_FLOAT_EQ(Scale_BaseSize, 360);
  // π · 200 · (2 · 200 + 120) / 10⁶ = 0.3267, times the first leg's coefficient.
  EXPECT_NEAR(Item_Area, 1.25 * kPi * 200 * 520 / 1e6, 1e-6);
  EXPECT_EQ(Input_F->LB_Heibei.Caption, "0.41");
  // The end, six edges a side and six joints, of them two hidden where the legs meet the bend.
  EXPECT_EQ(Lines_Of_Width(2), 1 + 2 * 6 + 4);
  EXPECT_TRUE(Has_Line(160, 0, 360, 0));
  // The mitre at point 3 runs from the inner to the outer edge through the bend centre (60, 60).
  const double v = 300 / std::cos(15 * kPi / 180), a = 45 * kPi / 180;
  EXPECT_TRUE(Has_Line(133.20508075688772, 133.20508075688772, 60 + v * std::cos(a), 60 + v * std::sin(a)));
  // Centre lines: both legs' axes; the angle mark of the second band (B = 360) about the bend centre.
  EXPECT_EQ(Lines_Of_Style(3), 2);
  EXPECT_TRUE(Has_Line(-20, 260, 360, 260));
  EXPECT_TRUE(Has_Line(260, -20, 260, 360));
  EXPECT_NE(Arc(60, 60, 30), nullptr);
  // Inner-radius method: the R1 box is on the form, R2 has none; θ and the count at their places.
  EXPECT_TRUE(Box(R1).Visible);
  EXPECT_EQ(Slot(R2), 99);
  EXPECT_TRUE(Box(Sita1).Visible);
  EXPECT_EQ(Box(Sita1).Left, 100 + Input_F->LabelN[0].Width);
  EXPECT_EQ(Box(Sita1).Top, Sketch_Area_Height() - 2000);
  EXPECT_TRUE(Printed("θ"));
  EXPECT_TRUE(Printed(Cap_Pieces));
}

TEST_F(RoundElbowFigure, OneMitreAndWideAngleRows) {
  Erubo({200, 100, 200, 60, 60, 70, 2});
  EXPECT_DOUBLE_EQ(Entry_Sizes()[Sita2], 35);
  EXPECT_NEAR(Entry_Sizes()[L2], 2 * 100 * std::tan(35 * kPi / 180), 1e-9);
  // Below 90 the developed length runs along both tangents of the centre line.
  const double tc = 200 * std::tan(35 * kPi / 180);
  EXPECT_NEAR(Item_Area, kPi * 200 * (2 * tc + 120) / 1e6, 1e-6);
  EXPECT_EQ(Lines_Of_Style(3), 2);
  EXPECT_EQ(Lines_Of_Width(2), 1 + 2 * 4 + 2);

  Erubo({200, 100, 200, 60, 60, 120, 3});
  EXPECT_DOUBLE_EQ(Entry_Sizes()[Sita2], 30);
  EXPECT_EQ(Lines_Of_Style(3), 0);  // no centre lines above 90
  EXPECT_NEAR(Item_Area, kPi * 200 * (2 * 200 + 120) / 1e6, 1e-6);
}

TEST_F(RoundElbowFigure, TheRadiusMethodChoosesTheBoxAndTheDiameterOffset) {
  struct Case {
    int16_t method;
    int visible_radius;  // the box shown, or -1
  };
  for (const Case& c : {Case{1, R1}, Case{2, R2}, Case{3, -1}}) {
    SCOPED_TRACE(c.method);
    MaruInput_Pattern = c.method;
    for (vb::TextBox& b : Input_F->Size) b.Visible = false;
    Erubo({200, 100, 200, 60, 60, 90, 4});
    const bool w1_shown = c.method != 3;
    EXPECT_EQ(Slot(W1) != 99 && Box(W1).Visible, w1_shown);
    if (c.visible_radius >= 0) {
      EXPECT_TRUE(Box(c.visible_radius).Visible);
    }
    // The diameter line below the first end: 600 (method 1) or 450 (method 2) picture units down.
    if (c.method != 3) {
      const double y = PY(0) + (c.method == 1 ? 600 : 450);
      bool found = false;
      for (const vb::LineOp& l : Lines()) found |= std::fabs(l.y1 - y) < 1e-9 && std::fabs(l.x1 - PX(160)) < 1e-9 && std::fabs(l.x2 - PX(360)) < 1e-9;
      EXPECT_TRUE(found);
    }
  }
}

TEST_F(RoundElbowFigure, ModesClearMoveOrPrint) {
  struct Case {
    const char* name;
    bool print, kaikou;
    bool cleared;
  };
  for (const Case& c : {Case{"entry", false, false, true}, Case{"opening form", false, true, false},
                        Case{"printed sheet", true, false, false}}) {
    SCOPED_TRACE(c.name);
    if (c.print) Use_Print_Form();
    Kaikou_Mode = c.kaikou ? "True" : "False";
    Target_Picture().Line(1, 1, 2, 2, vb::vbBlack);  // what the picture showed before
    Input_F->LB_Heibei.Caption = "keep";
    Size_Entered = 0;
    Option_Changed = 0;
    for (vb::TextBox& b : Input_F->Size) b.Visible = false;
    Size_Value = {};
    Size_Value[static_cast<std::size_t>(Slot(S1))] = 60;  // S2, R1 and the rest stored as 0: skipped
    Erubo({200, 100, 200, 60, 60, 45.25, 3});
    const std::vector<vb::LineOp> lines = Lines();
    const bool marker = !lines.empty() && lines.front().x1 == 1 && lines.front().y2 == 2;
    EXPECT_EQ(marker, !c.cleared);
    EXPECT_EQ(Input_F->LB_Heibei.Caption, "keep");
    EXPECT_EQ(Box(S1).Visible, !c.print);
    EXPECT_EQ(Printed("角度") && Printed(" 45.3°"), c.print);
    EXPECT_EQ(Printed(" 3ﾋﾟｰｽ"), c.print);
    EXPECT_EQ(Printed("200φ"), c.print);
    if (c.print) {
      // The stored S1 is printed; the boxes stored as 0 print nothing.
      int values = 0;
      for (const vb::TextOp& t : Texts()) values += t.text.find("60") != std::string::npos;
      EXPECT_EQ(values, 1);
    }
    Target_Picture().Cls();
    Print_Mode = "False";
    Target_Form = &Input_F.Instance();
  }
  Kaikou_Mode = "False";
}

TEST_F(RoundElbowFigure, TheScaleBandHoldsItsUpperBound) {
  // D + Ri + S1 of 260 is the first band (angle mark 20), 260.5 the second (30).
  Erubo({100, 100, 150, 60, 60, 90, 4});
  EXPECT_NE(Arc(60, 60, 20), nullptr);
  Erubo({100, 100, 150, 60.5, 60, 90, 4});
  EXPECT_NE(Arc(60, 60.5, 30), nullptr);
  struct Band {
    float B;
    double elbow, branch;
  };
  for (const Band& b : {Band{260, 35, 60}, Band{260.5f, 40, 60}, Band{300, 40, 60}, Band{300.5f, 40, 80},
                        Band{860, 55, 130}, Band{860.5f, 70, 130}, Band{1800, 70, 180}, Band{1800.5f, 70, 200}}) {
    SCOPED_TRACE(b.B);
    EXPECT_EQ(Round_Elbow_Band_Of(b.B).Offset, b.elbow);
    EXPECT_EQ(Round_Branch_Band_Of(b.B).Offset, b.branch);
  }
}

TEST_F(RoundElbowFigure, ReducingElbowAtARightAngle) {
  Heibei_Keisu = {1.25f, 1, 1};  // the reducing elbow's area takes no coefficient
  Ikei({200, 150, 100, 200, 60, 60, 90, 4});
  EXPECT_EQ(Entry_Sizes()[F1], 100);
  EXPECT_EQ(Entry_Sizes()[F2], 125);
  EXPECT_EQ(Entry_Sizes()[S3], 200);
  EXPECT_NEAR(Entry_Sizes()[C2], (100 * kPi / 2 + 25) / 6, 1e-9);
  EXPECT_NEAR(Entry_Sizes()[C3], (275 * kPi / 2 + 25) / 6, 1e-9);
  EXPECT_EQ(MaxSize_List, (std::array<double, 3>{200, 0, 0}));
  EXPECT_NEAR(Item_Area, (200 * kPi / 4 + 120) * 175 * kPi / 1e6, 1e-6);
  EXPECT_EQ(Input_F->LB_Heibei.Caption, "0.15");
  EXPECT_EQ(Lines_Of_Width(2), 1 + 2 * 6 + 4);
  EXPECT_NE(Arc(60, 60, 200), nullptr);  // the centre line's arc
  EXPECT_TRUE(Has_Line(-20, 260, 360, 260));
  EXPECT_TRUE(Box(W2).Visible);
  EXPECT_TRUE(Box(S1).Visible);
  EXPECT_TRUE(Box(S2).Visible);

  // 100°: the centre at (0, S1), no straight centre line, only the arc.
  Ikei({200, 150, 100, 200, 60, 60, 100, 4});
  EXPECT_EQ(Lines_Of_Style(3), 0);
  EXPECT_NE(Arc(0, 60, 200), nullptr);
  // 45°: both axes, the radius dimension from (0, 0).
  Ikei({200, 150, 100, 200, 60, 60, 45, 3});
  EXPECT_EQ(Lines_Of_Style(3), 2);
  const double X = 200 * std::tan(22.5 * kPi / 180);
  EXPECT_NEAR(Item_Area, (2 * X + 120) * 175 * kPi / 1e6, 1e-6);
}

TEST_F(RoundElbowFigure, CountsTheListsCannotHoldDrawNoGores) {
  struct Case {
    bool reducing;
    double n;
  };
  for (const Case& c : {Case{false, 1}, Case{false, 8}, Case{false, 0}, Case{true, 1}, Case{true, 8}, Case{true, 0}}) {
    SCOPED_TRACE(::testing::Message() << (c.reducing ? "reducing " : "") << c.n);
    Entry_Sizes().fill(7);
    if (c.reducing) {
      Ikei({200, 150, 100, 200, 60, 60, 90, c.n});
      EXPECT_EQ(Entry_Sizes()[C2], 0);
      EXPECT_EQ(Entry_Sizes()[C3], 0);
    } else {
      Erubo({200, 100, 200, 60, 60, 90, c.n});
      for (int s : {L1, L2, L3, L4, Sita2}) EXPECT_EQ(Entry_Sizes()[s], 0) << s;
    }
    EXPECT_EQ(Entry_Sizes()[C1], c.n);
    EXPECT_EQ(Lines_Of_Width(2), 0);  // no outline, no joints
    EXPECT_TRUE(Box(S1).Visible);     // the rest is drawn
    EXPECT_EQ(Input_F->LB_Heibei.Caption, c.reducing ? "0.15" : "0.33");
    Expect_All_Finite();
  }
}

TEST_F(RoundElbowFigure, StoredSizesOutsideTheCheckStayFinite) {
  for (const std::vector<double>& a : {std::vector<double>{200, 100, 200, 60, 60, 180, 2},
                                       std::vector<double>{0, 0, 0, 0, 0, 0, 4}, std::vector<double>{-50, -10, 0, -5, 0, 10, 7},
                                       std::vector<double>{200, 100, 200, 60, 60, 0, 3}}) {
    Erubo(a);
    Expect_All_Finite();
  }
  for (const std::vector<double>& a : {std::vector<double>{200, 300, 100, 200, 60, 60, 100, 7},
                                       std::vector<double>{0, 0, 0, 0, 0, 0, 0, 4}, std::vector<double>{100, 150, 10, 0, 0, 0, 18, 3},
                                       std::vector<double>{200, 150, 100, 200, 60, 60, 0, 3},
                                       std::vector<double>{200, 150, 100, 200, 60, 60, 180, 7}}) {
    Ikei(a);
    Expect_All_Finite();
  }
}

TEST_F(RoundElbowFigure, PrintedSheetsOfBothElbows) {
  Use_Print_Form();
  Size_Value.fill(0);
  Shape("丸ｴﾙﾎﾞ_内繋ぎ");
  // The stored values by box: D 200, R1 100, S1 80, S2 50.
  for (auto [s, v] : {std::pair{W1, 200}, {R1, 100}, {S1, 80}, {S2, 50}})
    Size_Value[static_cast<std::size_t>(Slot(s))] = v;
  Erubo({200, 100, 200, 80, 50, 90, 4});
  for (const char* v : {" 100", " 80", " 50"}) EXPECT_TRUE(Printed(v)) << v;
  EXPECT_FALSE(Printed(" 200"));  // the diameter is printed as its own text
  EXPECT_TRUE(Printed("角度"));  // the line break starts the value's line
  EXPECT_TRUE(Printed(" 90°"));
  EXPECT_TRUE(Printed(" 4ﾋﾟｰｽ"));
  EXPECT_TRUE(Printed("200φ"));
  EXPECT_GE(Lines_Of_Width(1), 1 + 2 * 6 + 4);
  vb::WriteSvg(Target_Picture(), Elbow_Output("RoundElbowFigure.PrintedSegmented.svg"));
  vb::WritePng(Target_Picture(), Elbow_Output("RoundElbowFigure.PrintedSegmented.png"));
  Target_Picture().Cls();
  MaruInput_Pattern = 2;
  Ikei({200, 150, 100, 200, 60, 60, 90, 4});
  EXPECT_TRUE(Printed(" 4ﾋﾟｰｽ"));
  EXPECT_FALSE(Printed("200φ"));  // the reducing elbow prints the stored D1 value on its line
}

TEST_F(RoundElbowFigure, EntryFormPicturesOfBothMethods) {
  for (int16_t method : {1, 2}) {
    MaruInput_Pattern = method;
    const std::string m = std::to_string(method);
    Erubo({200, 100, 200, 60, 60, 90, 4});
    vb::WriteSvg(Target_Picture(), Elbow_Output("RoundElbowFigure.Segmented" + m + ".svg"));
    vb::WritePng(Target_Picture(), Elbow_Output("RoundElbowFigure.Segmented" + m + ".png"));
    Ikei({200, 150, 100, 200, 60, 60, 90, 4});
    vb::WriteSvg(Target_Picture(), Elbow_Output("RoundElbowFigure.Reducing" + m + ".svg"));
    vb::WritePng(Target_Picture(), Elbow_Output("RoundElbowFigure.Reducing" + m + ".png"));
    EXPECT_TRUE(Box(method == 1 ? R1 : R2).Visible);
  }
}

}  // namespace
}  // namespace round_elbow_figures_test
}  // namespace mrx6::testing
