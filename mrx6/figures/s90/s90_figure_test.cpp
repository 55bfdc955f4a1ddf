// The 90° S pipes' sketch: the plan to the right and mirrored to the left, the side view's curved sides
// for each way the ends' heights part, its fit, and the area with end 1's top/bottom amount.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <tuple>
#include <variant>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/figures/later_frame/later_test_fixture.h"
#include "mrx6/figures/site_fittings/shaped_figures.h"
#include "mrx6/figures/site_fittings/store_figures.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/s90/rows.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_number.h"

namespace mrx6 {
namespace s90_figure_test {
namespace {

class S90Figure : public testing::With_Family_Rows<testing::LaterFigureTest, s90_rows::Family> {
 protected:
  void SetUp() override {
    With_Family_Rows::SetUp();
    for (vb::ComboBox& c : Input_F->CBox_Tenchi) {
      for (const std::string* w : {&Word_Tenchi_None, &Word_Tenchi_Middle, &Word_Bot_Even, &Word_Top_Even,
                                   &Word_Bot_Up, &Word_Bot_Down, &Word_Top_Up, &Word_Top_Down})
        c.AddItem(*w);
      c.Text = Word_Tenchi_None;
    }
    Shape("S90", 2);
  }
  static void Tenchi(int k, const std::string& setting, double value) {
    Input_F->CBox_Tenchi[k].Text = setting;
    Input_F->TB_Tenchi[k].Text = vb::CStr(value);
  }
  // The side view's origin.
  static void Side() {
    Figure_Origin_X = Figure_Base_X + 5100;
    Figure_Origin_Y = Figure_Base_Y - 500;
  }
  // The pen of an arc (2 solid, 6 dotted), 0 when it is not drawn.
  static int Arc_Pen(double x, double y, double r, double from, double to) {
    for (const vb::DrawOp& op : Ops())
      if (const auto* c = std::get_if<vb::CircleOp>(&op.op))
        if (std::fabs(c->x - PX(x)) < 1e-6 && std::fabs(c->y - PY(y)) < 1e-6 &&
            std::fabs(c->radius - Pic_Scale(r)) < 1e-6 && c->start && std::fabs(*c->start - from * kPi / 180) < 1e-9 &&
            std::fabs(*c->end - to * kPi / 180) < 1e-9)
          return op.state.DrawStyle == 2 ? 6 : 2;
    return 0;
  }
  static int Line_Pen(double x1, double y1, double x2, double y2) {
    const vb::DrawOp* op = Line_At(x1, y1, x2, y2);
    return op ? (op->state.DrawStyle == 2 ? 6 : 2) : 0;
  }
};

// L1 600, all widths 300, F1 = F2 400, H1 = H2 200; the bends 100 inside and 400 outside.
S90_Sizes Pipe(double H1 = 200, double H2 = 200) { return {300, H1, 300, H2, 300, 400, 400, 600, 0, 100, 400, 100, 400}; }

TEST_F(S90Figure, PlanToTheRightAndMirroredToTheLeft) {
  const S90_Sizes s = Pipe();
  const std::array<Figure_Point, 12> r = S90_Points(s, "右"), l = S90_Points(s, "左");
  Expect_Point(r[1], 0, 300);    // P2: the outer arc of bend 1 starts R2 before the cross leg's far side
  Expect_Point(r[6], 500, 700);  // P7 = (B - R3 - W2, W3 + F1)
  Expect_Point(r[9], 900, 800);  // P10
  for (std::size_t k = 0; k < 12; ++k) {
    EXPECT_EQ(l[k].x, 900 - r[k].x) << k;
    EXPECT_EQ(l[k].y, r[k].y) << k;
  }
  for (const Figure_Point& p : S90_Points(s, "上")) Expect_Point(p, 0, 0);

  Muki_LR = "右";
  Store_Figure_Worked(Byouga_S90(s), Entry_Sizes());
  Plan();
  EXPECT_TRUE(Outline(0, 0, 0, 300));                    // P1-P2
  EXPECT_TRUE(Has_Arc(400, 300, 400, 90, 180));          // bend 1 outside
  EXPECT_TRUE(Has_Arc(500, 800, 100, 270, 360));         // bend 2 inside
  EXPECT_TRUE(Has_Arc(400, 300, 100, 90, 180));          // bend 1 inside: P4 = (300, 300), R1 100
  EXPECT_TRUE(Box_Shown(Sym::R4));
  EXPECT_FALSE(Printed("1100"));  // no overall length before L1 is entered
  EXPECT_EQ(Caption(), "1.70");
  EXPECT_EQ(Leg_MaxSize[0], 300);
  EXPECT_EQ(Leg_MaxSize[1], 300);
  EXPECT_EQ(Accessory_Last, 0);  // end 1 FG

  Shape("S90", 2);
  Muki_LR = "左";
  Input_F->Size[Slot(Sym::L1)].Text = "600";
  Store_Figure_Worked(Byouga_S90(s), Entry_Sizes());
  Plan();
  EXPECT_TRUE(Outline(900, 0, 900, 300));
  EXPECT_TRUE(Has_Arc(500, 300, 400, 0, 90));
  EXPECT_TRUE(Has_Arc(400, 800, 100, 180, 270));
  EXPECT_TRUE(Printed("1100"));
}

TEST_F(S90Figure, AreaTakesHalfOfEndOnesAmount) {
  EXPECT_NEAR(S90_Area(Pipe(), 0), (600 + 400 + 300 + 400) * 1000 / 1e6, 1e-12);
  EXPECT_NEAR(S90_Area(Pipe(), 100), 1.75, 1e-12);
  Muki_LR = "右";
  Tenchi(0, Word_Bot_Up, 100);
  Store_Figure_Worked(Byouga_S90(Pipe()), Entry_Sizes());
  EXPECT_EQ(Tenchi_Values[0], 100);
  EXPECT_EQ(Caption(), "1.75");
  // The label alone: the item's area stays.
  Item_Area = 5;
  Store_Figure_Worked(Byouga_S90(Pipe()), Entry_Sizes());
  EXPECT_EQ(Item_Area, 5);
}

TEST_F(S90Figure, SideViewArcsByHowTheHeightsPart) {
  // End 1's top and bottom follow end 2's setting: 地DN 50 lowers both (t = b = 50), 地UP raises both,
  // 芯 with end 1 higher parts them outwards at the top (t 50, b -50), with end 2 higher the other way.
  const struct {
    const char* name;
    const std::string* setting;
    double H1, H2;
    double tx, bx;       // the x of the t and b sides' arc centres
    bool t_positive, b_positive;
  } cases[] = {
      {"down", &Word_Bot_Down, 200, 200, 25, 225, true, true},
      {"up", &Word_Bot_Up, 200, 200, 25, 225, false, false},
      {"end 1 higher", &Word_Tenchi_Middle, 300, 200, 25, 275, true, false},
      {"end 2 higher", &Word_Tenchi_Middle, 200, 300, 25, 275, false, true},
  };
  // e1, e2, middle, e3, e4 as the way the S offsets shows them.
  using Pens = std::array<int, 5>;
  const Pens all = {2, 2, 2, 2, 2}, near_half = {6, 2, 6, 2, 0}, far_half = {2, 0, 6, 6, 2};
  for (const char* way : {"右", "左"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(way) + " " + c.name);
      Shape("S90", 2);
      Muki_LR = way;
      const bool right = std::string(way) == "右";
      Tenchi(1, *c.setting, 50);
      Store_Figure_Worked(Byouga_S90(Pipe(c.H1, c.H2)), Entry_Sizes());
      Side();
      const Pens t_pens = c.t_positive ? (right ? all : near_half) : (right ? far_half : all);
      const Pens b_pens = c.b_positive ? (right ? far_half : all) : (right ? all : near_half);
      for (const auto& [x, positive, pens] : {std::tuple{c.tx, c.t_positive, t_pens}, std::tuple{c.bx, c.b_positive, b_pens}}) {
        const double low = positive ? 90 : 0, high = positive ? 270 : 180;
        EXPECT_EQ(Arc_Pen(x, 0, 400, low, low + 90), pens[0]) << x;
        EXPECT_EQ(Arc_Pen(x, 0, 700, low, low + 90), pens[1]) << x;
        EXPECT_EQ(Line_Pen(x, 400, x, 700), pens[2]) << x;
        EXPECT_EQ(Arc_Pen(x, 1100, 400, high, positive ? 359 : 270), pens[3]) << x;
        EXPECT_EQ(Arc_Pen(x, 1100, 700, high, positive ? 359 : 270), pens[4]) << x;
      }
      EXPECT_EQ(Line_Pen(c.tx, 400, c.bx, 400), right ? 2 : 6);  // the cross leg's near side
      EXPECT_EQ(Line_Pen(c.tx, 700, c.bx, 700), right ? 6 : 2);
    }
  }
}

TEST_F(S90Figure, SideViewStraightAndFitted) {
  Muki_LR = "右";
  Store_Figure_Worked(Byouga_S90(Pipe()), Entry_Sizes());
  Side();
  // Level ends: a rectangle with the crossed leg end on.
  EXPECT_TRUE(Outline(0, 0, 0, 400));
  EXPECT_TRUE(Outline(200, 700, 200, 1100));
  EXPECT_TRUE(Dotted(0, 400, 200, 700));
  EXPECT_EQ(Arc_Count(), 4);  // the plan's bends alone
  // Q = 1000 + 800 above the limit 1650 of a 1100 pipe: drawn at 1650 / 1800 rounded up at the fifth place.
  EXPECT_EQ(S90_Side_Limit(1100), 1650);
  EXPECT_EQ(S90_Side_Limit(500), 800);
  EXPECT_EQ(S90_Side_Limit(3001), 2000);
  EXPECT_NEAR(S90_Side_Factor(Pipe(1000, 1000), 1100, 800, 800), 0.91667, 1e-12);
  EXPECT_EQ(S90_Side_Factor(Pipe(), 1100, 50, 50), 1);
  Shape("S90", 2);
  Tenchi(1, Word_Bot_Up, 800);
  Store_Figure_Worked(Byouga_S90(Pipe(1000, 1000)), Entry_Sizes());
  Side();
  // t = b = -733.336: the view moves right by |t| and end 1 is drawn 916.67 wide.
  const double k = 0.91667, t = -k * 800;
  EXPECT_NEAR(Tenchi_Top[0], 800, 1e-9);
  EXPECT_TRUE(Has_Arc(std::fabs(t) + t / 2, 0, 400, 0, 90));
  EXPECT_TRUE(Has_Arc(std::fabs(t) + k * 1000 + t / 2, 1100, 700, 180, 270));
}

TEST_F(S90Figure, PrintedSheetCodesAndNoSideView) {
  Printed_Item("S90", 2, {{Sym::W1, 300}, {Sym::H1, 200}, {Sym::L1, 600}});
  Muki_LR = "右";
  Print_Setu_Texts[0][1] = "FG";
  Print_Setu_Texts[1][1] = "共";
  Print_Tenchi_Texts[0] = "地平";
  Store_Figure_Worked(Byouga_S90(Pipe()), Entry_Sizes());
  const double x = Figure_Origin_X;
  Plan();
  EXPECT_EQ(x, Figure_Origin_X);
  EXPECT_TRUE(Printed("1100"));  // the overall length, always on the sheet
  EXPECT_TRUE(Printed("FG"));
  EXPECT_TRUE(Printed("共"));
  EXPECT_TRUE(Printed("地平"));
  EXPECT_FALSE(Printed("R1"));
  EXPECT_FALSE(Box_Shown(Sym::R1));
}

TEST_F(S90Figure, EveryNameDrawsThroughTheTable) {
  Register_S90_Sketch();
  Muki_LR = "右";
  for (const char* name : {"S90", "90°S管_R", "90°S管_内角", "90°S管_両角"}) {
    SCOPED_TRACE(name);
    Shape(name, 2);
    const std::array<double, 13> a = Pipe().As_Args();
    std::array<double, 13> args = a;
    Call_Figure(Shape_Name, std::span<double>(args));
    EXPECT_EQ(Entry_Sizes()[Sym::R4], 400);
    EXPECT_EQ(Entry_Sizes()[Sym::W3], 300);
    EXPECT_EQ(Caption(), "1.70");
  }
}

// The part of the figure a stored item's load runs before the completion: it shows the frames of a handed
// S where the figure shows them, presets end 1's setting where the heights differ (地平: the S's ends are
// not centred), reads the offsets (end 2 at 芯 with end 1 100 higher: the side view's t 50 and b -50 above,
// which it draws at minus the offsets) and leaves the size block, and it neither clears nor draws.
TEST_F(S90Figure, SizesPartShowsTheFramesAndReadsTheOffsetsWithoutDrawing) {
  Register_S90_Sketch();
  for (const char* hand : {"右", "左"}) {
    SCOPED_TRACE(hand);
    Muki_LR = hand;
    for (int k = 0; k < 2; ++k) Input_F->F_Tenchi[k].Visible = false;
    Tenchi(0, Word_Tenchi_None, 0);
    Tenchi(1, Word_Tenchi_Middle, 0);
    std::fill(Entry_Sizes().begin(), Entry_Sizes().end(), 0.0);
    const S90_Sizes s = Pipe(300, 200);
    const std::array<double, 13> args = s.As_Args();
    Input_F->Pic1.Cls();
    Mark();
    const std::size_t marked = Ops().size();
    ASSERT_TRUE(Call_Figure_Sizes("S90", std::span<const double>(args)));
    EXPECT_TRUE(Marked());
    EXPECT_EQ(Ops().size(), marked);
    EXPECT_EQ(Input_F->CBox_Tenchi[0].Text.get(), Word_Bot_Even);
    EXPECT_EQ(Tenchi_Top[0], -50);
    EXPECT_EQ(Tenchi_Bottom[0], 50);
    EXPECT_EQ(Entry_Sizes()[Sym::H1], 300);
    EXPECT_EQ(Entry_Sizes()[Sym::R4], 400);
    const auto frames = [] {
      std::array<std::tuple<bool, double, double>, 2> at{};
      for (int k = 0; k < 2; ++k) {
        const vb::Frame& f = Input_F->F_Tenchi[k];
        at[static_cast<std::size_t>(k)] = {f.Visible.get(), f.Left.get(), f.Top.get()};
      }
      return at;
    };
    const auto shown = frames();
    EXPECT_TRUE(std::get<0>(shown[0]) && std::get<0>(shown[1]));
    // The whole figure, from frames hidden and moved off, leaves them where its sizes part did.
    for (int k = 0; k < 2; ++k) {
      Input_F->F_Tenchi[k].Visible = false;
      Input_F->F_Tenchi[k].Left = 0;
      Input_F->F_Tenchi[k].Top = 0;
    }
    Store_Figure_Worked(Byouga_S90(s), Entry_Sizes());
    EXPECT_EQ(frames(), shown);
    EXPECT_EQ(Tenchi_Top[0], -50);
    EXPECT_EQ(Tenchi_Bottom[0], 50);
  }
}

}  // namespace
}  // namespace s90_figure_test
}  // namespace mrx6
