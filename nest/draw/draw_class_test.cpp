#include "nest/draw/draw_class.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <variant>

#include "nest/draw/draw_state_reset.h"
#include "nest/draw/elbow_cheek_fixture.h"
#include "nest/model/parts_model.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"

namespace nest {
namespace {

namespace fs = std::filesystem;

fs::path OutputDir() {
  const char* dir = std::getenv("HELMCAM_TEST_OUTPUT");
  fs::path p = dir && *dir ? fs::path(dir) : fs::path(::testing::TempDir());
  fs::create_directories(p);
  return p;
}

class DrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Nest_Draw_State();
    Register_Parts_Model_Services();
    Register_Draw_Services();
    pic.SetPictureSize(400 * 15, 300 * 15);  // 400 x 300 pixels
  }
  void TearDown() override { Reset_Nest_Draw_State(); }

  std::vector<vb::LineOp> Lines() const {
    std::vector<vb::LineOp> out;
    for (const auto& op : pic.DisplayList()) {
      if (const auto* l = std::get_if<vb::LineOp>(&op.op)) out.push_back(*l);
    }
    return out;
  }

  vb::Picture pic;
};

TEST_F(DrawTest, ZoomClampsAtBothEndsAndKeepsTheRatio) {
  T_DrawClass sink(&pic, nullptr);
  sink.SetViewSize(400, 300);
  EXPECT_EQ(sink.ZoomLevel, 14);
  EXPECT_TRUE(sink.Zoom(14));  // level 0: 1 mm is 80 pixels
  EXPECT_EQ(sink.PixelsPerUnit, 80);
  EXPECT_FALSE(sink.Zoom(1));
  EXPECT_EQ(sink.ZoomLevel, 0);
  EXPECT_EQ(sink.PixelsPerUnit, 80);
  sink.SetOrigin(7, 9);
  EXPECT_FALSE(sink.ZoomAtPoint(1, {100, 100}));
  EXPECT_EQ(sink.OriginX, 7);
  EXPECT_EQ(sink.OriginY, 9);
  EXPECT_TRUE(sink.Zoom(-28));
  EXPECT_EQ(sink.WorldPerPixel, 80);
  EXPECT_FALSE(sink.Zoom(-1));
  EXPECT_EQ(sink.ZoomLevel, 28);
  EXPECT_EQ(sink.WorldPerPixel, 80);

  // Zooming at a point keeps the world point under it: at 1:1 with origin (0, 0), pixel (100, 100) of a
  // 300-high view is world (100, 200); at 1:2 (level 13) it must still map there.
  sink.ResetView();
  sink.SetViewRect(0, 0, 400, 300);
  sink.ViewBottom = 300;
  EXPECT_TRUE(sink.ZoomAtPoint(1, {100, 100}));
  DPoint w;
  sink.ScreenToWorld(100, 100, w);
  EXPECT_DOUBLE_EQ(w.x, 100);
  EXPECT_DOUBLE_EQ(w.y, 200);

  // FitZoom never magnifies past 1:1, and stops at 80:1 when nothing fits.
  sink.FitZoom(100, 100);
  EXPECT_EQ(sink.ZoomLevel, 14);
  EXPECT_EQ(sink.OriginX, 150);  // (400 - 100) / 2
  sink.FitZoom(1000, 100);       // 1000 / 3 = 333 fits 400 at 3:1 (level 16)
  EXPECT_EQ(sink.ZoomLevel, 16);
  sink.FitZoom(100000, 100000);
  EXPECT_EQ(sink.ZoomLevel, 28);
  EXPECT_EQ(sink.ScaleA, 80);
}

TEST_F(DrawTest, WorldPointsMapToPixelsFromTheBottomLeft) {
  T_DrawClass sink(&pic, nullptr);
  sink.SetViewSize(400, 300);
  TPoint out[3];
  const DPoint world[3] = {{0, 0}, {10.996, 20}, {-3.5, 0.5}};
  sink.WorldToScreen(out, world, 3);
  EXPECT_EQ(out[0], (TPoint{0, 300}));
  EXPECT_EQ(out[1], (TPoint{11, 280}));   // 10.996 + 0.005 truncates to 11
  EXPECT_EQ(out[2], (TPoint{-3, 299}));   // truncation toward zero; 300 - 0.5 + 0.005 = 299.505
  sink.Zoom(1);  // 1:2
  sink.SetOrigin(5, 10);
  const DPoint p{10, 10};
  sink.WorldToScreen(out, &p, 1);
  EXPECT_EQ(out[0], (TPoint{25, 270}));  // 10 * 2 + 5; 300 - (20 + 10)
}

// A square part of 100 with a Pen primitive and a joint-marked edge.
ShapeRecord Square(T_ShapeDataClass& store, uint32_t flags, double x = 50, double y = 50) {
  ShapeRecord tmpl = store.NewPartsHeader();
  tmpl.SetPen(2);
  tmpl.SetDouble(kPartX, x);
  tmpl.SetDouble(kPartY, y);
  store.CurrentPen = 2;
  ShapeRecord part = store.BeginParts(tmpl);
  store.AddPen(8);
  store.AddMove({0, 0}, 0);
  store.AddLineTo({100, 0}, kJointCutLine);
  store.AddLineTo({0, 100}, kJointMark);
  store.AddLineTo({-100, 0}, kJointEligible);
  store.AddLineTo({0, -100}, 0);
  store.EndParts();
  part.SetFlags(flags);
  return part;
}

TEST_F(DrawTest, PartFlagsChooseThePenAndTheMode) {
  T_ShapeDataClass store;
  T_DrawClass sink(&pic, &store);
  sink.SetViewSize(400, 300);
  struct Case {
    uint32_t flags;
    TColor colour;
    int16_t mode;
    uint32_t flags_after;
  } cases[] = {
      {0, clLime, vb::vbCopyPen, 0},                                       // the part's own Pen primitive: 8
      {kPartSelected, clYellow, vb::vbXorPen, kPartSelected},              // pen 2, the Pen primitive ignored
      {kPartMoving | kPartSelected, clFuchsia, vb::vbXorPen, kPartMoving | kPartSelected},
      {kPartInterfering, clRed, vb::vbCopyPen, kPartInterfering},
      {kPartEraseRequest | kPartSelected, clBlack, vb::vbCopyPen, kPartSelected},
      {kPartRedrawSelected | kPartMoving, clYellow, vb::vbCopyPen, kPartMoving},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags);
    store.Clear();
    pic.Cls();
    const ShapeRecord part = Square(store, c.flags);
    sink.DrawParts(part);
    const auto& ops = pic.DisplayList();
    ASSERT_EQ(Lines().size(), 4u);
    EXPECT_EQ(Lines()[0].color, c.colour);
    EXPECT_EQ(ops.back().state.DrawMode, c.mode);
    EXPECT_EQ(part.Flags(), c.flags_after);
  }
  // A hidden part draws nothing: its chain is not walked.
  store.Clear();
  pic.Cls();
  sink.DrawParts(Square(store, kPartHidden | kPartSelected));
  EXPECT_TRUE(Lines().empty());
}

TEST_F(DrawTest, ASelectedPartDrawnTwiceLeavesThePictureAsItWas) {
  T_ShapeDataClass store;
  T_DrawClass sink(&pic, &store);
  sink.SetViewSize(400, 300);
  sink.ClearCanvas();
  const ShapeRecord fixed = Square(store, 0, 20, 20);
  const ShapeRecord moving = Square(store, kPartSelected, 80, 60);
  sink.DrawParts(fixed);
  const fs::path dir = OutputDir();
  vb::WritePng(pic, (dir / "draw_xor_before.png").string());
  sink.DrawParts(moving);
  vb::WritePng(pic, (dir / "draw_xor_once.png").string());
  sink.DrawParts(moving);
  vb::WritePng(pic, (dir / "draw_xor_twice.png").string());
  auto read = [](const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  };
  EXPECT_EQ(read(dir / "draw_xor_twice.png"), read(dir / "draw_xor_before.png"));
  EXPECT_NE(read(dir / "draw_xor_once.png"), read(dir / "draw_xor_before.png"));
}

TEST_F(DrawTest, JointMarkersFollowTheDisplaySwitch) {
  T_ShapeDataClass store;
  T_DrawClass sink(&pic, &store);
  sink.SetViewSize(400, 300);
  const ShapeRecord part = Square(store, 0);
  auto circles = [this] {
    std::vector<std::pair<vb::CircleOp, vb::DrawState>> out;
    for (const auto& op : pic.DisplayList()) {
      if (const auto* c = std::get_if<vb::CircleOp>(&op.op)) out.emplace_back(*c, op.state);
    }
    return out;
  };
  sink.DrawParts(part);
  EXPECT_TRUE(circles().empty());
  MainSetting = std::make_unique<T_MainSettingClass>();
  MainSetting->Record().SetFlag(main_offset::MicroJointShowChecked, true);
  pic.Cls();
  sink.DrawParts(part);
  const auto c = circles();
  // Cut line at the first edge's start (50, 50): radius 5, pen 15; joint mark at (150, 50): radius 2,
  // pen 17 filled; joint-eligible at (150, 150): pen 16, not filled.
  ASSERT_EQ(c.size(), 3u);
  EXPECT_EQ(c[0].first.x, 50);
  EXPECT_EQ(c[0].first.y, 250);
  EXPECT_EQ(c[0].first.radius, 5);
  EXPECT_EQ(c[0].second.ForeColor, clGreen);
  EXPECT_EQ(c[1].first.x, 150);
  EXPECT_EQ(c[1].first.radius, 2);
  EXPECT_EQ(c[1].second.FillStyle, bsSolid);
  EXPECT_EQ(c[2].first.y, 150);
  EXPECT_EQ(c[2].second.FillStyle, bsClear);
  EXPECT_EQ(c[2].second.ForeColor, clBlue);
  // The pen comes back after each marker: the edges keep the part's pen.
  EXPECT_EQ(Lines().back().color, clLime);
}

TEST_F(DrawTest, InterferenceMarkingRedrawsThePictureWithTheMarkedPartsInTheirPen) {
  T_ShapeDataClass store;
  T_DrawClass sink(&pic, &store);
  sink.SetViewSize(400, 300);
  // Two squares of 100 overlapping by 40 x 40, and a third well away from both.
  const ShapeRecord first = Square(store, 0, 20, 20);
  const ShapeRecord second = Square(store, 0, 80, 80);
  const ShapeRecord apart = Square(store, 0, 290, 20);
  const auto line_colours = [this] {
    std::vector<TColor> out;
    for (const vb::LineOp& l : Lines()) out.push_back(l.color);
    return out;
  };
  const std::vector<TColor> four_lime(4, clLime), four_red(4, clRed);
  auto concat = [](std::initializer_list<std::vector<TColor>> parts) {
    std::vector<TColor> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  };

  // What was drawn since the picture was last cleared.
  const auto drawn = [this] {
    std::vector<vb::DrawOp> out;
    for (const auto& op : pic.DisplayList()) {
      if (!std::holds_alternative<vb::ClsOp>(op.op)) out.push_back(op);
    }
    return out;
  };

  // Without a redraw the marking leaves the picture alone.
  EXPECT_TRUE(store.MarkInterference(2, false));
  EXPECT_TRUE(drawn().empty());
  store.ClearInterference(false);

  // With a redraw the picture is cleared first, then every part drawn in slot order: only the later of
  // the two crossing parts carries the mark and shows in the interference pen (red).
  EXPECT_TRUE(store.MarkInterference(2, true));
  const auto ops = drawn();
  EXPECT_FALSE(first.HasFlag(kPartInterfering));
  EXPECT_TRUE(second.HasFlag(kPartInterfering));
  EXPECT_FALSE(apart.HasFlag(kPartInterfering));
  ASSERT_FALSE(ops.empty());
  const auto* clear = std::get_if<vb::BoxOp>(&ops.front().op);
  ASSERT_NE(clear, nullptr);
  EXPECT_TRUE(clear->filled);
  EXPECT_EQ(clear->color, clBlack);
  EXPECT_EQ(clear->x2, 400);
  EXPECT_EQ(clear->y2, 300);
  EXPECT_EQ(line_colours(), concat({four_lime, four_red, four_lime}));
  // The red square is the one at (80, 80): its first edge runs along pixel row 300 - 80.
  EXPECT_EQ(Lines()[4].x1, 80);
  EXPECT_EQ(Lines()[4].y1, 220);

  // Clearing the marks draws over just the parts that had one, now in their own pen, without clearing.
  pic.Cls();
  EXPECT_TRUE(store.ClearInterference(true));
  EXPECT_EQ(line_colours(), four_lime);
  EXPECT_EQ(Lines()[0].y1, 220);
  ASSERT_FALSE(drawn().empty());
  EXPECT_FALSE(std::holds_alternative<vb::BoxOp>(drawn().front().op));

  // Nothing crossing: no redraw even when asked for.
  store.Clear();
  pic.Cls();
  Square(store, 0, 20, 20);
  Square(store, 0, 200, 20);
  EXPECT_FALSE(store.MarkInterference(2, true));
  EXPECT_TRUE(drawn().empty());
}

TEST_F(DrawTest, TheMarkingCheckMakesEachMarkedPartTheSinksCurrentPart) {
  T_ShapeDataClass store;
  T_DrawClass sink(&pic, &store);
  auto marked_part = [&store](DPoint at, double text_x) {
    ShapeRecord t = store.NewPartsHeader();
    t.SetPen(kPenMarkingArea);
    t.SetDouble(kPartX, at.x);
    t.SetDouble(kPartY, at.y);
    store.CurrentPen = kPenMarkingArea;
    const ShapeRecord part = store.BeginParts(t);
    store.AddTextV({text_x, 0}, 1.0, 2.0, 10, 0, "AB");
    store.EndParts();
    return part;
  };
  marked_part({10, 20}, 0);
  const ShapeRecord last = marked_part({300, 40}, 0);
  // The texts are 20 wide and 30 high: the second one reaches x 320, beyond an area 310 wide.
  EXPECT_EQ(store.CheckMarkingArea(310, 100), 1);
  EXPECT_EQ(sink.CurrentParts, last);
  EXPECT_EQ(sink.PartX, 300);
  EXPECT_EQ(sink.PartY, 40);
  EXPECT_EQ(sink.PenX, 300);
  EXPECT_EQ(sink.PenY, 40);
  // With a sink the check goes on past each part: no "no sink" line in the log.
  for (const auto& line : MessageLog) EXPECT_EQ(line.Caption.find("DrawClass = NULL"), std::string::npos);
}

TEST_F(DrawTest, AnElbowCheekIsOneClosedContourWithItsJointsOnIt) {
  using testing::ElbowCheek;
  T_ShapeDataClass store;
  const ElbowCheek cheek = testing::BuildElbowCheek(store, {20, 30});
  constexpr double r1 = ElbowCheek::kThroatRadius, r2 = ElbowCheek::kHeelRadius;

  // Follow the cut contour from its Move, as the cutting head does: the walks' visible records only.
  struct Segment {
    DPoint start, step;
    uint32_t joint;
  };
  std::vector<Segment> contour;
  DPoint at{cheek.move.Double(kStepX), cheek.move.Double(kStepY)};
  const DPoint start = at;
  int32_t texts = 0;
  for (ShapeRecord r = cheek.move.Next(); r && r.Kind() != kKindEnd; r = r.Next()) {
    if (r.Pen() < 0 || r.Kind() == kKindPen) continue;  // replaced by its pieces; the text's pen
    if (r.Kind() == kKindTextV) {
      ++texts;
      continue;
    }
    ASSERT_EQ(r.Kind(), kKindLineTo);
    const DPoint step{r.Double(kStepX), r.Double(kStepY)};
    contour.push_back({at, step, r.JointWord()});
    at = {at.x + step.x, at.y + step.y};
  }
  EXPECT_EQ(texts, 1);
  ASSERT_FALSE(contour.empty());
  EXPECT_NEAR(at.x, start.x, 1e-9);
  EXPECT_NEAR(at.y, start.y, 1e-9);

  // Where a point lies on the outline: on one of the two arcs of the quarter, or on a straight end.
  const auto on_outline = [&](DPoint p) {
    const double r = std::hypot(p.x, p.y);
    const bool in_quarter = p.x >= -1e-9 && p.y >= -1e-9;
    const bool on_arc = in_quarter && (std::abs(r - r1) < 1e-9 || std::abs(r - r2) < 1e-9);
    const bool on_end = (std::abs(p.y) < 1e-9 || std::abs(p.x) < 1e-9) && r >= r1 - 1e-9 && r <= r2 + 1e-9;
    return on_arc || on_end;
  };
  // Every step is cut, eligible for a joint and runs along the outline; the two straight ends of 350 are
  // split for joints (the split length of 300), the arcs' 5° steps are not.
  double length = 0, straight = 0, longest = 0;
  int32_t split_pieces = 0;
  for (const Segment& g : contour) {
    EXPECT_TRUE(on_outline(g.start)) << g.start.x << ", " << g.start.y;
    // A split end's later piece continues the cut of the piece before it rather than starting one.
    EXPECT_NE(g.joint & (kJointCutLine | kJointSplit), 0u);
    EXPECT_NE(g.joint & kJointEligible, 0u);
    const double l = std::hypot(g.step.x, g.step.y);
    length += l;
    longest = std::max(longest, l);
    if ((g.joint & kJointCurveSegment) == 0) straight += l;
    if ((g.joint & kJointSplit) != 0) ++split_pieces;
  }
  EXPECT_NEAR(straight, 2 * (r2 - r1), 1e-9);
  EXPECT_EQ(split_pieces, 2);
  // Chords of 5° are short of their arcs by the factor sin(2.5°) / (2.5° in radians).
  const double half = 2.5 * std::numbers::pi / 180;
  EXPECT_NEAR(length - straight, std::numbers::pi / 2 * (r1 + r2) * std::sin(half) / half, 1e-6);

  // Micro-joints at the pitch of 250 along the contour: each at least a pitch of cut after the previous one
  // (or the contour start), never a whole segment past it.
  std::vector<DPoint> joints;
  double since = 0;
  for (const Segment& g : contour) {
    if ((g.joint & kJointMark) != 0) {
      joints.push_back(g.start);
      EXPECT_GE(since, 250);
      EXPECT_LT(since, 250 + longest + 1);
      since = 0;
    }
    since += std::hypot(g.step.x, g.step.y);
  }
  // After the last joint the rest of the contour is too short for another.
  EXPECT_LT(since, 250 + longest + 1);
  EXPECT_GE(joints.size(), 4u);  // some 1,560 of cut

  // Drawn with the micro-joint display on, each joint shows as a filled joint marker where it lies.
  MainSetting = std::make_unique<T_MainSettingClass>();
  MainSetting->Record().SetFlag(main_offset::MicroJointShowChecked, true);
  T_DrawClass sink(&pic, &store);
  sink.SetViewSize(400, 300);
  sink.Zoom(-1);  // 2:1, the whole cheek in view
  sink.DrawParts(cheek.part);
  std::vector<vb::CircleOp> markers;
  for (const auto& op : pic.DisplayList()) {
    const auto* c = std::get_if<vb::CircleOp>(&op.op);
    if (c && op.state.ForeColor == clBlue && op.state.FillStyle == bsSolid) markers.push_back(*c);
  }
  ASSERT_EQ(markers.size(), joints.size());
  for (std::size_t i = 0; i < joints.size(); ++i) {
    EXPECT_NEAR(markers[i].x, (20 + joints[i].x) / 2, 1);
    EXPECT_NEAR(markers[i].y, 300 - (30 + joints[i].y) / 2, 1);
  }
}

TEST_F(DrawTest, AnUnknownRecordKindEndsThatPartsWalkWithError23) {
  T_ShapeDataClass store;
  T_DrawClass sink(&pic, &store);
  const ShapeRecord part = Square(store, 0);
  ShapeRecord second = FindNextRecord(part, 0x7FFF);
  second.SetKind(17);
  EXPECT_EQ(sink.DrawPartsChain(part, 2), kWalkError);
  EXPECT_EQ(LastSystemError, 23);
  EXPECT_TRUE(Lines().empty());
}

}  // namespace
}  // namespace nest
