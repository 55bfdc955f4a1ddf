// The division, reinforcement and guide marks on the display list: each line in model millimetres and
// in drawing order, its pen, the width label of the elbow's division and the guide length it stores, on
// the shapes' rows the program's start-up registers.
#include "mrx6/figures/division_marks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/figures/elbow/test_fixture.h"
#include "mrx6/figures/figures_state_reset.h"
#include "mrx6/program/changed_row_fixture.h"
#include "mrx6/program/shape_rows_fixture.h"
#include "mrx6/sketch/figure_test_fixture.h"
#include "platform/geometry/curves.h"
#include "platform/picture/picture.h"

namespace mrx6 {
namespace {

using vb::Segment2;  // written {x1, y1, x2, y2} in the tables

const double c30 = std::sqrt(3.0) / 2;  // cos 30°; sin 30° is 0.5

class DivisionMarkTest : public testing::FigureTest {
 protected:
  void Reset_Tested_State() override { Reset_Figures_State(); }
  void SetUp() override {
    // Which shapes' marks turn with the direction, and how the label stands, are their rows.
    testing::Plain_Entry_Forms();
    FigureTest::SetUp();
    testing::Program_Shape_Rows();
    Shape_Name = "ｴﾙﾎﾞ";
    Muki_LR = "左";
    Muki_LR3 = "左";
    Input_Form_Name = "Input_F";
    Input_F->Pic1.Move(0, 0, 9000, 6500);
  }
  void Clear() { Target_Picture().Cls(); }
  static double PX(double x) { return Figure_Origin_X + Pic_Scale(x); }
  static double PY(double y) { return Figure_Origin_Y - Pic_Scale(y); }
  // The lines drawn so far, in model millimetres.
  static std::vector<Segment2> Model_Lines() {
    std::vector<Segment2> out;
    const double k = Pic_Scale(1);
    for (const vb::LineOp& l : Lines())
      out.push_back({(l.x1 - Figure_Origin_X) / k, (Figure_Origin_Y - l.y1) / k, (l.x2 - Figure_Origin_X) / k,
                     (Figure_Origin_Y - l.y2) / k});
    return out;
  }
  static void Expect_Lines(const std::vector<Segment2>& expected) {
    const std::vector<Segment2> got = Model_Lines();
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      SCOPED_TRACE("line " + std::to_string(i));
      EXPECT_NEAR(got[i].a.x, expected[i].a.x, 1e-6);
      EXPECT_NEAR(got[i].a.y, expected[i].a.y, 1e-6);
      EXPECT_NEAR(got[i].b.x, expected[i].b.x, 1e-6);
      EXPECT_NEAR(got[i].b.y, expected[i].b.y, 1e-6);
    }
  }
  // The model lines of a straight division mark of a shape drawn with the S pipe's direction given.
  std::vector<Segment2> Split_Lines(const char* shape, const char* muki, double a, int16_t code) {
    Clear();
    Shape_Name = shape;
    Muki_LR3 = muki;
    Bunkatu_Mark_LR(0, 0, 200 * c30, 100, a, code);
    return Model_Lines();
  }
  static void Expect_Same(const std::vector<Segment2>& p, const std::vector<Segment2>& q) {
    ASSERT_EQ(p.size(), q.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
      EXPECT_NEAR(p[i].a.x, q[i].a.x, 1e-9);
      EXPECT_NEAR(p[i].a.y, q[i].a.y, 1e-9);
      EXPECT_NEAR(p[i].b.x, q[i].b.x, 1e-9);
      EXPECT_NEAR(p[i].b.y, q[i].b.y, 1e-9);
    }
  }
  // Every line so far drawn as the primitive draws that pen.
  void Expect_Pen(int16_t pen) {
    const std::vector<vb::DrawOp> ops = Ops();
    Clear();
    Pic_Line(0, 0, 1, 1, pen);
    const vb::DrawOp reference = Ops().back();
    const auto& ref_line = std::get<vb::LineOp>(reference.op);
    for (const vb::DrawOp& op : ops) {
      const auto* l = std::get_if<vb::LineOp>(&op.op);
      if (!l) continue;
      EXPECT_EQ(l->color, ref_line.color);
      EXPECT_EQ(op.state.DrawWidth, reference.state.DrawWidth);
      EXPECT_EQ(op.state.DrawStyle, reference.state.DrawStyle);
    }
  }
};

// ---- Reinforcement brackets, pen 12.

TEST_F(DivisionMarkTest, ReinforcementBrackets) {
  Bunkatu_Mark(100, 0, 100, 500, 90);
  Expect_Lines({{100, 0, 100, 500}, {100, 0, 80, 0}, {100, 500, 80, 500}, {80, -20, 80, 520}});
  Expect_Pen(12);

  Clear();
  Bunkatu_Mark(0, 100, 400, 100, 0);  // n points up
  Expect_Lines({{0, 100, 400, 100}, {0, 100, 0, 120}, {400, 100, 400, 120}, {-20, 120, 420, 120}});

  // Radial from radius 100 at 30°, 200 long: P1 = 100·(c30, ½), P2 = 300·(c30, ½), n = (-½, c30).
  Clear();
  Bunkatu_Mark_R(0, 0, 100, 30, 200);
  const double p1x = 100 * c30, p2x = 300 * c30;
  Expect_Lines({{p1x, 50, p2x, 150},
                {p1x, 50, p1x - 10, 50 + 20 * c30},
                {p2x, 150, p2x - 10, 150 + 20 * c30},
                {p1x - 10 - 20 * c30, 50 + 20 * c30 - 10, p2x - 10 + 20 * c30, 150 + 20 * c30 + 10}});
  Expect_Pen(12);
}

// ---- Division joints, pen 2.

TEST_F(DivisionMarkTest, StraightJointBandAndBar) {
  struct Case {
    const char* name;
    Segment2 line;
    double a;
    int16_t code;
    std::vector<Segment2> lines;
  } cases[] = {
      {"FG at 0°", {0, 100, 400, 100}, 0, 2,
       {{0, 120, 400, 120}, {0, 80, 400, 80}, {0, 120, 0, 80}, {400, 120, 400, 80}, {-20, 100, 420, 100}}},
      {"共板 at 0°", {0, 100, 400, 100}, 0, 1, {{-20, 100, 420, 100}, {-20, 120, -20, 80}, {420, 120, 420, 80}}},
      // Upright: n = (-1, 0).
      {"FG at 90°", {100, 0, 100, 400}, 90, 2,
       {{80, 0, 80, 400}, {120, 0, 120, 400}, {80, 0, 120, 0}, {80, 400, 120, 400}, {100, -20, 100, 420}}},
      {"共板 at 90°", {100, 0, 100, 400}, 90, 1, {{100, -20, 100, 420}, {80, -20, 120, -20}, {80, 420, 120, 420}}},
      // 30°: u = (c30, ½), n = (-½, c30), on P1 = (0, 0), P2 = 200·u.
      {"FG at 30°", {0, 0, 200 * c30, 100}, 30, 2,
       {{-10, 20 * c30, 200 * c30 - 10, 100 + 20 * c30},
        {10, -20 * c30, 200 * c30 + 10, 100 - 20 * c30},
        {-10, 20 * c30, 10, -20 * c30},
        {200 * c30 - 10, 100 + 20 * c30, 200 * c30 + 10, 100 - 20 * c30},
        {-20 * c30, -10, 220 * c30, 110}}},
      {"共板 at 30°", {0, 0, 200 * c30, 100}, 30, 1,
       {{-20 * c30, -10, 220 * c30, 110},
        {-20 * c30 - 10, -10 + 20 * c30, -20 * c30 + 10, -10 - 20 * c30},
        {220 * c30 - 10, 110 + 20 * c30, 220 * c30 + 10, 110 - 20 * c30}}},
      {"code 0", {0, 100, 400, 100}, 0, 0, {}},
      {"code 3", {0, 100, 400, 100}, 0, 3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clear();
    Bunkatu_Mark_LR(c.line.a.x, c.line.a.y, c.line.b.x, c.line.b.y, c.a, c.code);
    Expect_Lines(c.lines);
    if (!c.lines.empty()) Expect_Pen(2);
  }
}

TEST_F(DivisionMarkTest, SplitPipesMirrorTheirJoints) {
  auto lines_of = [this](const char* shape, const char* muki, double a, int16_t code) {
    return Split_Lines(shape, muki, a, code);
  };
  auto same = Expect_Same;
  for (int16_t code : {1, 2}) {
    SCOPED_TRACE(code);
    same(lines_of("S管_2分割", "右", 30, code), lines_of("S管_2分割", "左", -30, code));
    same(lines_of("S管_3分割", "右", 30, code), lines_of("ｴﾙﾎﾞ", "", -30, code));
    // A split pipe without a direction gets no mark (it used to draw through the last mark's points).
    EXPECT_TRUE(lines_of("S管_2分割", "", 30, code).empty());
    EXPECT_TRUE(lines_of("S管_3分割", "上", 30, code).empty());
  }
  // The split wrap mirrors its 共板 bar only.
  same(lines_of("ﾊﾘﾏｷ_分割", "左", 30, 1), lines_of("ｴﾙﾎﾞ", "", -30, 1));
  same(lines_of("ﾊﾘﾏｷ_分割", "右", 30, 2), lines_of("ｴﾙﾎﾞ", "", 30, 2));
}

// Whose marks turn with the S pipe's direction, mirror the wrap's bar and take the taper elbows' label
// are the shapes' rows: given to the elbow, its marks and label turn and stand so too.
TEST_F(DivisionMarkTest, TheMarksAndTheLabelFollowTheShapesRows) {
  const std::vector<Segment2> turned = Split_Lines("ｴﾙﾎﾞ", "", -30, 1);
  const std::vector<Segment2> bar = Split_Lines("ｴﾙﾎﾞ", "", 30, 2);
  {
    testing::Catalogue_With_Row rows("ｴﾙﾎﾞ", [](Family_Shape& r) { r.marks_by_s_direction = true; });
    Expect_Same(Split_Lines("ｴﾙﾎﾞ", "右", 30, 1), turned);
    EXPECT_TRUE(Split_Lines("ｴﾙﾎﾞ", "", 30, 1).empty());
  }
  {
    testing::Catalogue_With_Row rows("ｴﾙﾎﾞ", [](Family_Shape& r) { r.mirrored_division_bar = true; });
    Expect_Same(Split_Lines("ｴﾙﾎﾞ", "", 30, 1), turned);
    Expect_Same(Split_Lines("ｴﾙﾎﾞ", "", 30, 2), bar);
  }
  testing::Catalogue_With_Row rows("ｴﾙﾎﾞ", [](Family_Shape& r) { r.tapered_division_label = true; });
  Clear();
  Shape_Name = "ｴﾙﾎﾞ";
  Muki_LR = "右";
  Scale_BaseSize = 800;
  Bunkatu_Mark_Erubo(0, 0, 0, 0, 300.7, 1);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_NEAR(Texts()[0].x, PX(320.7 - 200), 1e-6);
  EXPECT_NEAR(Texts()[0].y, PY(100), 1e-6);
}

TEST_F(DivisionMarkTest, ElbowJointOnTheRadius) {
  // From radius 100 at 30°, 200 wide: P1 = (100·c30, 50), P2 = (300·c30, 150); u = (c30, ½), n = (-½, c30).
  Bunkatu_Mark_Erubo(0, 0, 100, 30, 200, 2);
  const double p1x = 100 * c30, p2x = 300 * c30;
  Expect_Lines({{p1x - 10, 50 + 20 * c30, p2x - 10, 150 + 20 * c30},
                {p1x + 10, 50 - 20 * c30, p2x + 10, 150 - 20 * c30},
                {p1x - 10, 50 + 20 * c30, p1x + 10, 50 - 20 * c30},
                {p2x - 10, 150 + 20 * c30, p2x + 10, 150 - 20 * c30},
                {80 * c30, 40, 320 * c30, 160}});
  Expect_Pen(2);

  Clear();
  Bunkatu_Mark_Erubo(0, 0, 100, 90, 200, 1);  // upright: from (0, 100) to (0, 300), n = (-1, 0)
  Expect_Lines({{0, 80, 0, 320}, {-20, 80, 20, 80}, {-20, 320, 20, 320}});
  Clear();
  Bunkatu_Mark_Erubo(0, 0, 0, 0, 300, 2);  // level from the centre
  Expect_Lines({{0, 20, 300, 20}, {0, -20, 300, -20}, {0, 20, 0, -20}, {300, 20, 300, -20}, {-20, 0, 320, 0}});
  Clear();
  Bunkatu_Mark_Erubo(0, 0, 0, 0, 300, 0);
  EXPECT_TRUE(Lines().empty());
  EXPECT_TRUE(Texts().empty());
}

TEST_F(DivisionMarkTest, ElbowJointWidthLabel) {
  struct Case {
    const char* name;
    const char* shape;
    const char* muki;
    float base;
    double dx, dy;  // from the outer end of the extended line, (320, 0) here
    bool shown;
  } cases[] = {
      {"左", "ｴﾙﾎﾞ", "左", 800, 50, 50, true},
      {"右 up to 500", "ｴﾙﾎﾞ", "右", 500, -50, 50, true},
      {"右 up to 750", "ｴﾙﾎﾞ", "右", 750, -100, 50, true},
      {"右 up to 1100", "ｴﾙﾎﾞ", "右", 1100, -200, 50, true},
      {"右 up to 1500", "ｴﾙﾎﾞ", "右", 1500, -250, 50, true},
      {"右 above 1500", "ｴﾙﾎﾞ", "右", 1500.5f, -400, 50, true},
      {"no direction", "ｴﾙﾎﾞ", "", 800, 0, 50, true},
      {"outer taper 左", "外ﾃｰﾊﾟｰｴﾙﾎﾞ", "左", 800, 100, 100, true},
      {"double taper 右", "両ﾃｰﾊﾟｰｴﾙﾎﾞ", "右", 800, -200, 100, true},
      {"taper without direction", "外ﾃｰﾊﾟｰｴﾙﾎﾞ", "", 800, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clear();
    Shape_Name = c.shape;
    Muki_LR = c.muki;
    Scale_BaseSize = c.base;
    Bunkatu_Mark_Erubo(0, 0, 0, 0, 300.7, 1);  // the extended end is at (320.7, 0)
    EXPECT_EQ(Lines().size(), 3u);
    if (!c.shown) {
      EXPECT_TRUE(Texts().empty());
      continue;
    }
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0].text, " 300");
    EXPECT_NEAR(Texts()[0].x, PX(320.7 + c.dx), 1e-6);
    EXPECT_NEAR(Texts()[0].y, PY(c.dy), 1e-6);
  }
  // The whole millimetres of the width, with the leading blank of a positive number.
  Clear();
  Shape_Name = "ｴﾙﾎﾞ";
  Muki_LR = "左";
  Bunkatu_Mark_Erubo(0, 0, 0, 0, 1234.7, 2);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0].text, " 1234");
  // Neither on the block form nor on a printed sheet.
  for (int k = 0; k < 2; ++k) {
    Clear();
    Input_Form_Name = k == 0 ? "Input_Blk_K_F" : "Input_F";
    Print_Mode = k == 0 ? "False" : "True";
    Bunkatu_Mark_Erubo(0, 0, 0, 0, 1234.7, 2);
    EXPECT_EQ(Lines().size(), 5u);
    EXPECT_TRUE(Texts().empty());
  }
}

TEST_F(DivisionMarkTest, WrapJointOnTheNormal) {
  struct Case {
    const char* name;
    Segment2 line;
    double a;
    int16_t code, side;
    std::vector<Segment2> lines;
  } cases[] = {
      {"FG side 2 at 90", {0, 0, 300, 0}, 90, 2, 2,
       {{0, 20, 300, 20}, {0, -20, 300, -20}, {0, 20, 0, -20}, {300, 20, 300, -20}, {-20, 0, 320, 0}}},
      {"FG side 1 at 90", {300, 0, 0, 0}, 90, 2, 1,
       {{300, -20, 0, -20}, {300, 20, 0, 20}, {300, -20, 300, 20}, {0, -20, 0, 20}, {320, 0, -20, 0}}},
      {"共板 side 2 at 90", {0, 0, 300, 0}, 90, 1, 2, {{-20, 0, 320, 0}, {-20, 20, -20, -20}, {320, 20, 320, -20}}},
      // Normal (1, 0): the line runs downwards, u = (0, -1).
      {"FG side 2 at 0", {0, 300, 0, 0}, 0, 2, 2,
       {{20, 300, 20, 0}, {-20, 300, -20, 0}, {20, 300, -20, 300}, {20, 0, -20, 0}, {0, 320, 0, -20}}},
      // Side 1 at 30: built for -30, n = (c30, -½), u = dir(-120) = (-½, -c30).
      {"共板 side 1 at 30", {0, 0, -100, -200 * c30}, 30, 1, 1,
       {{10, 20 * c30, -110, -220 * c30},
        {10 + 20 * c30, 20 * c30 - 10, 10 - 20 * c30, 20 * c30 + 10},
        {-110 + 20 * c30, -220 * c30 - 10, -110 - 20 * c30, -220 * c30 + 10}}},
      // No point is computed for these: nothing is drawn.
      {"normal beyond 90", {0, 0, 300, 0}, 91, 2, 2, {}},
      {"side 0", {0, 0, 300, 0}, 90, 2, 0, {}},
      {"side 3", {0, 0, 300, 0}, 90, 1, 3, {}},
      {"code 0", {0, 0, 300, 0}, 90, 0, 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clear();
    Bunkatu_Mark_Hari(c.line.a.x, c.line.a.y, c.line.b.x, c.line.b.y, c.a, c.code, c.side);
    Expect_Lines(c.lines);
  }
}

// ---- Guides, pen 6.

TEST_F(DivisionMarkTest, GuideBandAndLength) {
  struct Case {
    const char* name;
    Segment2 edge;
    int32_t length;
    std::vector<Segment2> lines;  // empty: not checked
  } cases[] = {
      // u = (0.6, 0.8), Q1 = (30, 40), Q2 = (270, 360), n = (-0.8, 0.6).
      {"rising to the right", {0, 0, 300, 400}, 500,
       {{14, 52, 254, 372}, {46, 28, 286, 348}, {14, 52, 46, 28}, {254, 372, 286, 348}}},
      // Drawn right to left: the length is still 500. u = (-0.6, 0.8), n = (0.8, 0.6).
      {"rising to the left", {300, 0, 0, 400}, 500,
       {{286, 52, 46, 372}, {254, 28, 14, 348}, {286, 52, 254, 28}, {46, 372, 14, 348}}},
      // Level and upright edges (no division by zero).
      {"level", {0, 0, 300, 0}, 300, {{50, 20, 250, 20}, {50, -20, 250, -20}, {50, 20, 50, -20}, {250, 20, 250, -20}}},
      {"level leftwards", {300, 0, 0, 0}, 300, {}},
      {"upright", {0, 0, 0, 300}, 300, {{-20, 50, -20, 250}, {20, 50, 20, 250}, {-20, 50, 20, 50}, {-20, 250, 20, 250}}},
      {"downwards", {0, 300, 0, 0}, 300, {}},
      // √2·100 = 141.42.
      {"diagonal", {0, 0, 100, 100}, 141, {}},
      // Halves round to even.
      {"2.5", {0, 0, 2.5, 0}, 2, {}},
      {"3.5", {0, 0, 0, 3.5}, 4, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clear();
    Guide_Len = -1;
    Bunkatu_Mark_Edge(c.edge.a.x, c.edge.a.y, c.edge.b.x, c.edge.b.y);
    EXPECT_EQ(Guide_Len, c.length);
    EXPECT_EQ(Lines().size(), 4u);
    if (!c.lines.empty()) Expect_Lines(c.lines);
  }
  // The diagonal's band runs on the edge shortened by 50 each end: from 50/√2 to 100 - 50/√2.
  Clear();
  Bunkatu_Mark_Edge(0, 0, 100, 100);
  const double q = 50 / std::sqrt(2.0), h = 20 / std::sqrt(2.0);
  Expect_Lines({{q - h, q + h, 100 - q - h, 100 - q + h},
                {q + h, q - h, 100 - q + h, 100 - q - h},
                {q - h, q + h, q + h, q - h},
                {100 - q - h, 100 - q + h, 100 - q + h, 100 - q - h}});
  Expect_Pen(6);
  // A point is no edge.
  Clear();
  Bunkatu_Mark_Edge(10, 10, 10, 10);
  EXPECT_EQ(Guide_Len, 0);
  EXPECT_TRUE(Lines().empty());
}

TEST_F(DivisionMarkTest, PngSampler) {
  Scale_BaseSize = 1000;
  Bunkatu_Mark(-300, 0, -300, 500, 90);
  Bunkatu_Mark_R(0, 0, 200, 45, 300);
  Bunkatu_Mark_LR(100, -200, 500, -200, 0, 2);
  Bunkatu_Mark_LR(100, -300, 500, -300, 0, 1);
  Bunkatu_Mark_Erubo(0, 0, 200, 15, 300, 2);
  Bunkatu_Mark_Erubo(0, 0, 200, 75, 300, 1);
  Bunkatu_Mark_Hari(600, 0, 900, 0, 90, 2, 2);
  Bunkatu_Mark_Hari(600, 200, 900, 200, 90, 1, 2);
  Bunkatu_Mark_Edge(300, 300, 600, 700);
  vb::Picture& pic = Target_Picture();
  vb::WriteSvg(pic, testing::Elbow_Output("division_marks.svg"));
  vb::WritePng(pic, testing::Elbow_Output("division_marks.png"));
  EXPECT_EQ(Lines().size(), 4u + 4u + 5u + 3u + 5u + 3u + 5u + 3u + 4u);
}

}  // namespace
}  // namespace mrx6
