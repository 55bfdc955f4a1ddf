#include "mrx6/development/core/view.h"

#include <gtest/gtest.h>

#include "mrx6/development/entered_item_fixture.h"

#include <cmath>
#include <string>
#include <vector>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/state_reset_fixture.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/development_seams.h"
#include "mrx6/shell/startup.h"

namespace mrx6 {
namespace {

constexpr vb::Color Green = vb::RGB(0, 255, 0), Yellow = vb::RGB(255, 255, 0), Cyan = vb::RGB(0, 255, 255),
                    Red = vb::RGB(255, 0, 0), Magenta = vb::RGB(255, 0, 255);
constexpr int16_t Solid = 0, Dotted = 2;

struct Seg {
  double x1, y1, x2, y2;
  vb::Color color;
  int16_t style;
};

class Tenkai_View_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Development_And_Entry_State();
    // The one-stroke and wide-arc rules are the shapes' descriptor rows, which the start-up registers.
    Register_Shape_Families(MRX6_Catalogue());
    vb::Unload(Purazuma_F);
    Tenkai_Bun_No = 1;
    Tenkai_Line_Show = -1;
    // One band for every arc: 36 parts of a full circle, steps of 10 degrees.
    EnkoBun_Tbl[1] = {100000, 36, 36};
    View_Scale = 2;
    Tenkai_View_Reset();  // Pic1 is 8400 high: the base line stands at 8400 - 200·2 = 8000
  }
  void TearDown() override {
    vb::Unload(Purazuma_F);
    Reset_Development_And_Entry_State();
  }

  static void Fill(Tenkai_Item_Stream& s, int part, const std::vector<double>& values) {
    for (std::size_t j = 0; j < values.size(); ++j) s(part, static_cast<int>(j)) = values[j];
  }
  static std::vector<Seg> Segments() {
    std::vector<Seg> v;
    for (const vb::DrawOp& op : Purazuma_F->Pic1.DisplayList())
      if (const auto* l = std::get_if<vb::LineOp>(&op.op))
        v.push_back({l->x1, l->y1, l->x2, l->y2, l->color, op.state.DrawStyle});
    return v;
  }
  static std::vector<Seg> Segments(vb::Color color) {
    std::vector<Seg> v;
    for (const Seg& s : Segments())
      if (s.color == color) v.push_back(s);
    return v;
  }
  static std::vector<std::string> Listed() { return Purazuma_F->List1.Items(); }
  static void Expect_Seg(const Seg& s, double x1, double y1, double x2, double y2, vb::Color color, int16_t style) {
    EXPECT_NEAR(s.x1, x1, 1e-9);
    EXPECT_NEAR(s.y1, y1, 1e-9);
    EXPECT_NEAR(s.x2, x2, 1e-9);
    EXPECT_NEAR(s.y2, y2, 1e-9);
    EXPECT_EQ(s.color, color);
    EXPECT_EQ(s.style, style);
  }
  // A 100 × 50 rectangle from (x, y), closed.
  static std::vector<double> Rect(double x, double y) {
    return {99, 4, x, y, 1, 100, 0, 1, 0, 50, 1, -100, 0, 1, 0, -50, 253};
  }
};

// A 100 × 50 plate at scale 2: the part header puts the origin 200·2 from the left edge, the base line
// at 8000; the plate's y runs up the picture.
TEST_F(Tenkai_View_Test, AnOutlineIsDrawnSolidLightGreenAtTheViewScaleAndListed) {
  Fill(Item_Zahyou, 1, {98, 1, 99, 4, 10, 20, 1, 100, 0, 1, 0, 50, 1, -100, 0, 1, 0, -50, 253, 254});
  Tenkai_Byouga();
  const std::vector<Seg> s = Segments();
  ASSERT_EQ(s.size(), 4u);
  // Start (10, 20)·2 from the origin (400, 8000): (420, 7960).
  Expect_Seg(s[0], 420, 7960, 620, 7960, Green, Solid);
  Expect_Seg(s[1], 620, 7960, 620, 7860, Green, Solid);
  Expect_Seg(s[2], 620, 7860, 420, 7860, Green, Solid);
  Expect_Seg(s[3], 420, 7860, 420, 7960, Green, Solid);
  EXPECT_EQ(Listed(), (std::vector<std::string>{"形状　直線描画 X = 100   Y = 0", "形状　直線描画 X = 0   Y = 50",
                                                "形状　直線描画 X = -100   Y = 0", "形状　直線描画 X = 0   Y = -50",
                                                "個別開始", "座標　X=0  Y=0  内形状  X=0   Y=0"}));
  // The drawing ends with the view reset.
  EXPECT_EQ(View_OriginY, 8000);
  EXPECT_EQ(View_OffsetX, 0);
  EXPECT_EQ(View_OffsetY, 0);
}

TEST_F(Tenkai_View_Test, TheClosureLineShowsWhatAPieceLeavesOpen) {
  struct Case {
    const char* name;
    std::vector<double> outline;
    std::string closure;
  };
  const std::vector<Case> cases = {
      {"closed with every edge-mark code", {98, 1, 99, 4, 0, 0, 257, 30, 0, 513, 70, 0, 1025, 0, 25, 2049, 0, 25,
                                            3073, -100, 0, 4097, 0, -50, 253, 254},
       "座標　X=0  Y=0  内形状  X=0   Y=0"},
      {"last edge missing", {98, 1, 99, 4, 0, 0, 1, 100, 0, 1, 0, 50, 1, -100, 0, 253, 254},
       "座標　X=0  Y=50  内形状  X=0   Y=0"},
      {"decimals in general format", {98, 1, 99, 4, 0, 0, 1, 12.5, 0, 1, 0, 0.25, 253, 254},
       "座標　X=12.5  Y=0.25  内形状  X=0   Y=0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Item_Zahyou.Erase();
    Fill(Item_Zahyou, 1, c.outline);
    Tenkai_Byouga();
    ASSERT_FALSE(Listed().empty());
    EXPECT_EQ(Listed().back(), c.closure);
  }
}

// Under the outline of a piece: its inner-shape run (dotted yellow), its fold run (a plain fold dotted
// light cyan, a bend solid light red) and its rib run (solid light magenta), each from its own stream.
TEST_F(Tenkai_View_Test, ThePieceLayersAreDrawnInTheirStylesBeforeTheOutline) {
  Fill(Item_Zahyou, 1, {98, 1, 99, 4, 0, 0, 1, 100, 0, 1, 0, 50, 1, -100, 0, 1, 0, -50, 253, 254});
  Fill(Item_Kei, 1, {99, 4, 0, 10, 1, 100, 0, 20, 0, 5, 254});
  Fill(Item_Ori, 1, {98, 1, 99, 4, 30, 0, 10, 0, 50, 4, 20, -50, 20, 0, 50, 253, 254});
  Fill(Item_Rib, 1, {98, 1, 99, 4, 0, 25, 10, 100, 0, 253, 254});
  struct Case {
    int16_t fold_lines;
    std::size_t segments;
  };
  for (const Case c : {Case{-1, 8}, Case{0, 6}}) {
    SCOPED_TRACE(c.fold_lines);
    Tenkai_Line_Show = c.fold_lines;
    Tenkai_Byouga();
    const std::vector<Seg> s = Segments();
    ASSERT_EQ(s.size(), c.segments);
    std::size_t n = 0;
    // Inner shape: (0, 10) then a line 100 to the right: (400, 7980) to (600, 7980).
    Expect_Seg(s[n++], 400, 7980, 600, 7980, Yellow, Dotted);
    if (c.fold_lines == -1) {
      // Folds from the piece origin: moved 30 right, a fold 50 up; moved to (50, 0), a bend 50 up.
      Expect_Seg(s[n++], 460, 8000, 460, 7900, Cyan, Dotted);
      Expect_Seg(s[n++], 500, 8000, 500, 7900, Red, Solid);
    }
    // Rib: (0, 25) then 100 to the right.
    Expect_Seg(s[n++], 400, 7950, 600, 7950, Magenta, Solid);
    Expect_Seg(s[n++], 400, 8000, 600, 8000, Green, Solid);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"内形状", "空走移動 X = 0   Y = 10", "直線描画 X = 100   Y = 0",
                                                  "移動 X = 0   Y = 5", "形状　直線描画 X = 100   Y = 0",
                                                  "形状　直線描画 X = 0   Y = 50", "形状　直線描画 X = -100   Y = 0",
                                                  "形状　直線描画 X = 0   Y = -50", "個別開始",
                                                  "座標　X=0  Y=0  内形状  X=100   Y=5"}));
  }
}

// A one-stroke round development gives a piece several start entries; only the first draws the layers.
TEST_F(Tenkai_View_Test, AOneStrokePieceDrawsItsLayersOnce) {
  Fill(Item_Zahyou, 1, {98, 1, 99, 4, 0, 0, 1, 100, 0, 4, 0, 50, 1, 100, 0, 253, 254});
  Fill(Item_Kei, 1, {99, 1, 0, 50, 254, 99, 1, 0, 50, 254});
  struct Case {
    const char* shape;
    std::size_t inner_runs;
  };
  for (const Case c : {Case{"丸S管_一筆書き", 1}, Case{"丸ｴﾙﾎﾞ_一筆書き", 1}, Case{"定尺", 2}}) {
    SCOPED_TRACE(c.shape);
    Entered_Shape(c.shape);
    Tenkai_Byouga();
    EXPECT_EQ(Segments(Yellow).size(), c.inner_runs);
    // The second start only moves: the outline's second line starts at (0, 50).
    Expect_Seg(Segments(Green)[1], 400, 7900, 600, 7900, Green, Solid);
  }
}

// The arc from (100, 0) counter-clockwise about (100, 50) to (150, 50), at scale 2: radius 100 picture
// units, 90 degrees in steps of 10.
TEST_F(Tenkai_View_Test, AnArcIsDrawnAsItsDivisionStepsOnItsCircle) {
  struct Case {
    const char* name;
    std::vector<double> outline;
    double cx, cy;                // the centre in the picture
    double sx, sy, ex, ey;        // start and end in the picture
  };
  const std::vector<Case> cases = {
      // Start (0, 0) → picture (400, 8000), centre (0, 50) from there → (400, 7900), end (450, 50) →
      // (500, 7900).
      {"counter-clockwise", {98, 1, 99, 4, 0, 0, 2, 50, 50, 0, 50, 253, 254}, 400, 7900, 400, 8000, 500, 7900},
      // The same quarter walked clockwise back: from (50, 50) to (0, 0) about (0, 50).
      {"clockwise", {98, 1, 99, 4, 50, 50, 3, -50, -50, -50, 0, 253, 254}, 400, 7900, 500, 7900, 400, 8000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Item_Zahyou.Erase();
    Fill(Item_Zahyou, 1, c.outline);
    Tenkai_Byouga();
    const std::vector<Seg> s = Segments();
    ASSERT_EQ(s.size(), 9u);
    EXPECT_NEAR(s.front().x1, c.sx, 1e-6);
    EXPECT_NEAR(s.front().y1, c.sy, 1e-6);
    EXPECT_NEAR(s.back().x2, c.ex, 1e-6);
    EXPECT_NEAR(s.back().y2, c.ey, 1e-6);
    for (const Seg& seg : s) {
      EXPECT_NEAR(std::hypot(seg.x2 - c.cx, seg.y2 - c.cy), 100, 1e-6);
      EXPECT_EQ(seg.color, Green);
    }
    // An arc adds its end to the piece sums and lists no move.
    EXPECT_EQ(Listed().size(), 2u);
    EXPECT_EQ(Listed().back(), c.name == std::string("clockwise") ? "座標　X=-50  Y=-50  内形状  X=0   Y=0"
                                                                   : "座標　X=50  Y=50  内形状  X=0   Y=0");
  }
}

// A round port (5 x y, 6 r) is a full circle about (x, y); a small hole (8 x y) a filled marker; the
// line after a marker starts where the marker left the current point.
TEST_F(Tenkai_View_Test, PortsCirclesAndHoleMarkers) {
  Fill(Item_Zahyou, 1, {98, 1, 99, 5, 200, 100, 6, 25, 8, 30, 40, 1, 10, 0, 4, 0, 0, 253, 254});
  Tenkai_Byouga();
  // Centre (200, 100)·2 from (400, 8000): (800, 7800); radius 50; 36 steps of 10 degrees from the
  // circle's right-hand point, ending there.
  const std::vector<Seg> circle = Segments(Green);
  ASSERT_EQ(circle.size(), 37u);  // 36 steps and the line after the marker
  for (std::size_t k = 0; k < 36; ++k) EXPECT_NEAR(std::hypot(circle[k].x2 - 800, circle[k].y2 - 7800), 50, 1e-6);
  EXPECT_NEAR(circle.front().x1, 850, 1e-6);
  EXPECT_NEAR(circle.front().y1, 7800, 1e-6);
  EXPECT_NEAR(circle[35].x2, 850, 1e-6);
  EXPECT_NEAR(circle[35].y2, 7800, 1e-6);
  // The marker: radius 10 at (30, 40)·2, filled solid light green; the fill is transparent again after.
  const vb::CircleOp* marker = nullptr;
  vb::DrawState marker_state;
  for (const vb::DrawOp& op : Purazuma_F->Pic1.DisplayList())
    if (const auto* c = std::get_if<vb::CircleOp>(&op.op)) {
      marker = c;
      marker_state = op.state;
    }
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->x, 460);
  EXPECT_EQ(marker->y, 7920);
  EXPECT_EQ(marker->radius, 10);
  EXPECT_EQ(marker->color, Green);
  EXPECT_EQ(marker_state.FillStyle, 0);
  EXPECT_EQ(marker_state.FillColor, Green);
  EXPECT_EQ(Purazuma_F->Pic1.state.FillStyle, 1);
  // The line after the marker goes on from where the circle ended.
  Expect_Seg(circle[36], 850, 7800, 870, 7800, Green, Solid);
}

// Three 100 × 50 plates from (0, 0) at scale 2: the first at (400, 8000), 200 wide and 100 high on the
// picture. Where the next two start follows the layout.
TEST_F(Tenkai_View_Test, TheDrawModeLaysOutTheFollowingPieces) {
  struct Case {
    const char* mode;
    int16_t count;
    std::array<int16_t, 4> rows;
    double x2, y2, x3, y3;
  };
  const std::vector<Case> cases = {
      // Beside: 200·2 + R(600) = 1000, then 400 + R(1200) = 1600.
      {"描画_通常", 0, {}, 1000, 8000, 1600, 8000},
      // Above: the top reached (7900) − 20·2, then 7760 − 40.
      {"描画_上", 0, {}, 400, 7860, 400, 7720},
      // Piece 2 above; piece 3 starts the second column right of the widest (600) at the base less 40.
      {"描画_任意上左", 3, {}, 400, 7860, 1000, 7960},
      // Piece 2 beside; piece 3 starts the second column right of piece 2 (1200), at the base less 40.
      {"描画_任意右上", 3, {}, 1000, 8000, 1600, 7960},
      {"描画_その他", 0, {}, 400, 8000, 400, 8000},
      // Row 1 ends before piece 3: piece 2 beside, piece 3 above the first row from 200·2 + R(400).
      {"描画_WRTYB", 0, {0, 3, 0, 0}, 1000, 8000, 800, 7860},
  };
  std::vector<double> outline{98, 1};
  for (int k = 0; k < 3; ++k)
    for (double v : Rect(0, 0)) outline.push_back(v);
  outline.push_back(254);
  Fill(Item_Zahyou, 1, outline);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    Tenkai_DrawMode = c.mode;
    Draw_Count = c.count;
    Draw_Rows = c.rows;
    Tenkai_Byouga();
    const std::vector<Seg> s = Segments();
    ASSERT_EQ(s.size(), 12u);
    EXPECT_EQ(s[0].x1, 400);
    EXPECT_EQ(s[0].y1, 8000);
    EXPECT_EQ(s[4].x1, c.x2);
    EXPECT_EQ(s[4].y1, c.y2);
    EXPECT_EQ(s[8].x1, c.x3);
    EXPECT_EQ(s[8].y1, c.y3);
  }
  EXPECT_EQ(Draw_Rows[3], 99);  // kept from the 描画_WRTYB drawing
}

// How far each piece reaches left of and below its own start entry, scaled; the first piece's origin
// stands that far right of 200·s so its leftmost point is at 200·s.
TEST_F(Tenkai_View_Test, PieceExtentsPlaceTheFirstPieceAndTheNext) {
  Fill(Item_Zahyou, 1, {98, 1, 99, 4, -10, -5, 1, 100, 0, 1, 0, 50, 1, -100, 0, 1, 0, -50, 253,
                        99, 5, 0, 0, 1, -70, 0, 4, 0, 0, 1, -30, 0, 1, 0, -40, 1, 30, 0, 1, 0, 40, 253, 254});
  Piece_Extent_List ax{}, ay{};
  Piece_Extents(ax, ay);
  EXPECT_EQ(ax[1], 20);
  EXPECT_EQ(ay[1], 10);
  // The port run ahead of piece 2's start does not count: the start entry begins the piece's extents.
  EXPECT_EQ(ax[2], 60);
  EXPECT_EQ(ay[2], 80);
  Tenkai_Byouga();
  const std::vector<Seg> s = Segments();
  ASSERT_EQ(s.size(), 9u);
  // Origin 400 + 20: the start (-10, -5)·2 lands on (400, 8010).
  EXPECT_EQ(s[0].x1, 400);
  EXPECT_EQ(s[0].y1, 8010);
  // Piece 1 reached x 600; piece 2's origin 400 + R(600 + 60) = 400 + 700; its port starts there.
  EXPECT_EQ(s[4].x1, 1100);
  EXPECT_EQ(s[4].y1, 8000);
}

TEST_F(Tenkai_View_Test, AnEmptyOrUnknownPartDrawsAndListsNothingButShowsTheAreas) {
  M2表示 = -1;
  Fill(Item_Zahyou, 2, {98, 2, 99, 4, 0, 0, 1, 100, 0, 253, 254});
  for (int16_t part : {1, 0, 6}) {
    SCOPED_TRACE(part);
    Tenkai_Bun_No = part;
    Purazuma_F->F_M2.Visible = false;
    Tenkai_Byouga();
    EXPECT_TRUE(Segments().empty());
    EXPECT_TRUE(Listed().empty());
    EXPECT_TRUE(Purazuma_F->F_M2.Visible);
    EXPECT_EQ(Purazuma_F->L_M2[6].Caption, "0.00");
  }
  Tenkai_Bun_No = 2;
  Tenkai_Byouga();
  EXPECT_EQ(Segments().size(), 1u);
}

TEST_F(Tenkai_View_Test, ThePlateAreaFrameShowsThePlatesAboveZeroAndTheirTotal) {
  Item_Kind[1][9] = 0.5;
  Item_Kind[1][10] = 0.25;
  Item_Kind[1][15] = 1.234;  // plate ⑦
  Item_Kind[1][16] = 0;
  Purazuma_F->L_M2[3].Caption = "9.99";  // left from an earlier part
  M2表示 = -1;
  Area_Show();
  const Purazuma_F_Form& f = *Purazuma_F;
  EXPECT_TRUE(f.F_M2.Visible);
  const std::vector<std::string> values = {"0.50", "0.25", "", "", "", "", "1.98", "1.23", ""};
  const std::vector<bool> shown = {true, true, false, false, false, false, true, true, false};
  for (int16_t j = 0; j <= 8; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(f.L_M2[j].Caption, values[static_cast<std::size_t>(j)]);
    EXPECT_EQ(f.L_M2_Num[j].Visible, shown[static_cast<std::size_t>(j)]);
  }
  EXPECT_EQ(f.L_M2_Num[6].Caption, "合計");
  EXPECT_EQ(f.L_M2_Num[7].Caption, "⑦");
  M2表示 = 0;
  Area_Show();
  EXPECT_FALSE(f.F_M2.Visible);
}

// The zoom through the window's buttons: the scale changes by 1 but not to 0, the scroll bars go back to
// 0, the view is redrawn at the new scale and TB_Rate shows it.
TEST_F(Tenkai_View_Test, TheZoomButtonsChangeTheScaleWithinItsLimitAndRedraw) {
  Tenkai_View_Install();
  vb::Unload(Purazuma_F);
  Fill(Item_Zahyou, 1, {98, 1, 99, 4, 0, 0, 1, 100, 0, 253, 254});
  struct Case {
    double scale;
    int16_t button;
    double expected;
  };
  for (const Case c : {Case{2, 0, 3}, Case{2, 1, 1}, Case{1, 1, 1}, Case{1.5, 1, 0.5}}) {
    SCOPED_TRACE(c.scale);
    View_Scale = c.scale;
    Purazuma_F->HScroll.Value = 30;
    Purazuma_F->VScroll.Value = 20;
    Purazuma_F->List1.Clear();
    Purazuma_F->CB_Zoom[c.button].Value = true;
    EXPECT_EQ(View_Scale, c.expected);
    EXPECT_EQ(Purazuma_F->TB_Rate.Text, vb::CStr(c.expected));
    EXPECT_EQ(Purazuma_F->HScroll.Value, 0);
    EXPECT_EQ(Purazuma_F->VScroll.Value, 0);
    const std::vector<Seg> s = Segments();
    ASSERT_EQ(s.size(), 1u);
    // Redrawn unscrolled at the new scale: from 200·s, 100 mm long, on the base line 8400 − 200·s.
    EXPECT_DOUBLE_EQ(s[0].x1, 200 * c.expected);
    EXPECT_DOUBLE_EQ(s[0].x2 - s[0].x1, 100 * c.expected);
    EXPECT_DOUBLE_EQ(s[0].y1, 8400 - 200 * c.expected);
    EXPECT_EQ(Listed().size(), 3u);
  }
  // A direction that is no button keeps the scale.
  View_Scale = 2;
  Tenkai_Zoom(5);
  EXPECT_EQ(View_Scale, 2);
}

// The scroll bars move the drawing they trigger only: 4 on each bar at scale 2 shifts the drawing
// 4/10·2·250 = 200 left and 4/10·2·150 = 120 down.
TEST_F(Tenkai_View_Test, TheScrollBarsShiftOnlyTheDrawingTheyTrigger) {
  Tenkai_View_Install();
  vb::Unload(Purazuma_F);
  Fill(Item_Zahyou, 1, {98, 1, 99, 4, 0, 0, 1, 100, 0, 253, 254});
  Purazuma_F->VScroll.Value = 4;  // shifts down by 120 only
  Purazuma_F->HScroll.Value = 4;  // both bars now
  std::vector<Seg> s = Segments();
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].x1, 200);
  EXPECT_EQ(s[0].y1, 8120);
  EXPECT_EQ(View_OriginY, 8000);
  EXPECT_EQ(View_OffsetX, 0);
  Tenkai_Byouga();
  s = Segments();
  EXPECT_EQ(s[0].x1, 400);
  EXPECT_EQ(s[0].y1, 8000);
}

TEST_F(Tenkai_View_Test, AnArcTheBandsCannotDivideEndsTheDrawingWithADevelopmentError) {
  EnkoBun_Tbl[1] = {150, 36, 36};  // radius 100 at scale 2 is 200 across: no band covers it
  Fill(Item_Zahyou, 1, {98, 1, 99, 4, 0, 0, 2, 50, 50, 0, 50, 253, 254});
  EXPECT_THROW(Tenkai_Byouga(), Tenkai_Error);
}

}  // namespace
}  // namespace mrx6
