// The sketches of the steel items, hoods, wire net and canvas of the secondary-material form, drawn
// through the form's dispatcher as the kind buttons and the single-item sheet draw them: what each draws
// by pen, the points the options move, the range checks and the gable hood's completions box by box, the
// largest sides, and the printed figures, which read nothing of the entry form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/round_fittings/sketch_state.h"
#include "mrx6/figures/round_fittings/sketch_test_fixture.h"

namespace mrx6 {
namespace {

using testing::Group;
using testing::Model_Line;

class SteelSketchTest : public testing::RoundSketchTest {
 protected:
  void SetUp() override {
    RoundSketchTest::SetUp();
    Lang_Words_Set("日本語");
    InputMF_F->TB_Ana_Pich.Text = "100";
    FG_HolePosW = "芯振分";
    FG_HolePosH = "ｾﾝﾀｰ";
    FG_HolePlace = "縦";
    Ami_Kouhou = "FG";
    Ami_Hokyo = "十字";
    Kyan_Spec = "WP2";
    Setu_Names.assign(2, std::string());
  }

  // The holes seen edge-on: strokes drawn 6 wide.
  static int Count_Strokes() {
    int n = 0;
    for (const vb::DrawOp& op : Target_Picture().DisplayList())
      if (std::holds_alternative<vb::LineOp>(op.op)) n += op.state.DrawWidth == 6 && op.state.DrawStyle == 0;
    return n;
  }
  // Every line but the grey dimension lines and the strokes.
  static int Count_Drawn_Lines() {
    int n = 0;
    for (const Model_Line& l : Lines()) n += l.pen != 21 && l.pen != 6;
    return n;
  }
  static bool Has_Circle(double x, double y, double r) {
    for (const Model_Circle& c : Circles())
      if (std::fabs(c.x - x) < 1e-6 && std::fabs(c.y - y) < 1e-6 && std::fabs(c.r - r) < 1e-6) return true;
    return false;
  }
  // The sizes typed into the slots' boxes without Enter.
  static void Type(const std::vector<std::pair<int, const char*>>& typed) {
    for (auto [slot, text] : typed) Box_Of(slot).Text = text;
  }
  // Every stored value of the kind's boxes 100, as a sheet prints them.
  static std::vector<std::pair<int, double>> All_Stored() {
    std::vector<std::pair<int, double>> values;
    for (int slot = 0; slot <= 38; ++slot)
      if (Box(slot) != 99) values.push_back({slot, 100});
    return values;
  }
};

// What each sketch draws on the entry form: lines by pen (the centre lines dotted), hole strokes,
// circles, filled boxes and the entry boxes shown; `leaders` of those lines the entry form alone shows.
// The options: holes 芯振分 on the W sides and ｾﾝﾀｰ on the H sides at pitch 100, bracket holes 縦, a net
// on FG with the cross bars, a canvas WP2 without joint methods.
struct Hood_Drawn_Row {
  Group group;
  const char* kind;
  int thin, body, thick, centre, strokes, circles, plates, boxes, leaders;
};

TEST_F(SteelSketchTest, EachSketchDrawsItsElementsByPen) {
  const Hood_Drawn_Row rows[] = {
      // Duct outline and flange band four lines each, two centre lines; 2 + 2 W-side and 2 H-side holes.
      {Group::FG, "FG_穴有", 0, 4, 4, 2, 0, 6, 0, 2, 0},
      {Group::FG, "FG_穴無", 0, 4, 4, 2, 0, 0, 0, 2, 0},
      {Group::FG, "共板ﾌﾗﾝｼﾞ", 0, 8, 0, 0, 0, 4, 0, 2, 0},
      {Group::FG, "合丸FG_穴有", 0, 0, 0, 0, 0, 2, 0, 2, 0},
      // The brackets: the outer outline in pen 3, the inner edges in pen 2, two holes each on the bottom
      // member and the post seen edge-on.
      {Group::FG, "ﾌﾞﾗｹｯﾄ1", 0, 3, 5, 0, 4, 0, 0, 6, 0},
      {Group::FG, "ﾌﾞﾗｹｯﾄ2", 0, 5, 5, 0, 4, 0, 0, 6, 0},
      {Group::FG, "ﾌﾞﾗｹｯﾄ3", 0, 5, 5, 0, 4, 0, 0, 8, 0},
      {Group::FG, "ﾌﾞﾗｹｯﾄ4", 0, 3, 5, 0, 4, 0, 0, 7, 0},
      {Group::FG, "L型", 0, 4, 2, 0, 4, 0, 0, 6, 0},
      {Group::FG, "ﾌﾚ止め", 0, 5, 3, 0, 0, 4, 0, 4, 0},
      {Group::FG, "ｽﾞﾘ止め", 0, 7, 0, 0, 0, 4, 0, 5, 0},
      {Group::FG, "Wｱﾝｸﾞﾙ3分", 0, 13, 0, 0, 0, 0, 0, 1, 0},
      {Group::FG, "Wｱﾝｸﾞﾙ4分", 0, 13, 0, 0, 0, 0, 0, 1, 0},
      // Stands: two foot plates; the two-leg beam with its holes, the four-leg frame with its top plate.
      {Group::FG, "ｳﾏ_2本足", 2, 3, 5, 0, 0, 2, 0, 5, 2},
      {Group::FG, "ｳﾏ_4本足", 2, 5, 3, 0, 0, 0, 0, 4, 2},
      {Group::FG, "ﾀﾞｸﾄ足", 1, 3, 1, 0, 0, 2, 0, 4, 1},
      // Box hoods: the plan, three sides of the front view and four flange stubs.
      {Group::Hoka, "ﾌｰﾄﾞ箱形", 0, 11, 0, 0, 0, 0, 0, 3, 0},
      {Group::Hoka, "ﾌｰﾄﾞ囲い", 0, 11, 0, 0, 0, 0, 0, 3, 0},
      {Group::Hoka, "ﾌｰﾄﾞ二重_下面ｽﾛｯﾄﾙ", 0, 11, 0, 0, 0, 0, 0, 3, 0},
      {Group::Hoka, "ﾌｰﾄﾞ二重_側面ｽﾛｯﾄﾙ", 0, 11, 0, 0, 0, 0, 0, 3, 0},
      // Plan 4, top face 4, hips 4, front sides 2, top 1, slopes 2, stubs 4.
      {Group::Hoka, "ﾌｰﾄﾞ山形", 0, 21, 0, 0, 0, 0, 0, 11, 0},
      // The net's two frames, 12 + 12 + 7 + 7 + 2 holes, the hatched net and two red bars.
      {Group::Hoka, "金網", 0, 8, 0, 0, 0, 40, 3, 2, 0},
      {Group::Hoka, "ｷｬﾝﾊﾞｽ", 2, 0, 0, 0, 0, 0, 1, 3, 0},
  };
  for (const Hood_Drawn_Row& row : rows) {
    SCOPED_TRACE(row.kind);
    On_Form();
    Choose(row.group, row.kind);
    Expect_Pen_Counts(row.thin, row.body, row.thick);
    EXPECT_EQ(Count_Lines(6) - Count_Strokes(), row.centre);
    EXPECT_EQ(Count_Strokes(), row.strokes);
    EXPECT_EQ(static_cast<int>(Circles().size()), row.circles);
    EXPECT_EQ(static_cast<int>(Plates().size()), row.plates);
    EXPECT_EQ(Shown_Boxes(), row.boxes);
    const int on_form = Count_Drawn_Lines();
    Write(std::string("SteelSketch.Form.") + row.kind);
    // Each size box of the form: shown, and where.
    const auto boxes = [] {
      std::vector<std::tuple<bool, double, double>> shown;
      for (int16_t i = 0; i <= 12; ++i)
        shown.emplace_back(InputMF_F->Size[i].Visible, InputMF_F->Size[i].Left, InputMF_F->Size[i].Top);
      return shown;
    };
    const auto form_boxes = boxes();
    // On a report picture, with every stored value 100: the same figure less the leaders; the form's
    // boxes stand as the form's sketch placed them (the sheet places, moves and hides none).
    Print(row.group, row.kind, All_Stored());
    EXPECT_EQ(Count_Drawn_Lines(), on_form - row.leaders);
    EXPECT_EQ(Count_Strokes(), row.strokes);
    EXPECT_EQ(static_cast<int>(Circles().size()), row.circles);
    EXPECT_EQ(boxes(), form_boxes);
    Write(std::string("SteelSketch.Sheet.") + row.kind);
  }
}

TEST_F(SteelSketchTest, SquareFlangeHolesFollowTheHoleOptionsAndPitch) {
  struct Row {
    const char* name;
    const char* kind;
    const char* w, *h, *pitch;
    std::vector<Sketch_Point> holes;
    int16_t pitch_after;
  };
  const Row rows[] = {
      // W 800, H 600: 芯振分 at (800 ∓ 100) / 2 = 350 and 450, the rows 25 outside the duct.
      {"both options", "FG_穴有", "芯振分", "ｾﾝﾀｰ", "100",
       {{350, -25}, {450, -25}, {350, 625}, {450, 625}, {-25, 300}, {825, 300}}, 100},
      // Pitch 0 puts a side's two holes on each other in its middle.
      {"pitch 0", "FG_穴有", "芯振分", "芯振分", "0",
       {{400, -25}, {400, -25}, {400, 625}, {400, 625}, {-25, 300}, {-25, 300}, {825, 300}, {825, 300}}, 0},
      // 102.5 rounds to the even 102: holes at 349 and 451.
      {"half pitch", "FG_穴有", "芯振分", "", "102.5", {{349, -25}, {451, -25}, {349, 625}, {451, 625}}, 102},
      {"no H side", "FG_穴有", "", "ｾﾝﾀｰ", "100", {{-25, 300}, {825, 300}}, 100},
      {"not a number", "FG_穴有", "芯振分", "", "ﾋﾟｯﾁ", {{400, -25}, {400, -25}, {400, 625}, {400, 625}}, 0},
      // Without holes the pitch is taken all the same.
      {"no holes", "FG_穴無", "芯振分", "ｾﾝﾀｰ", "250", {}, 250},
      // A pitch beyond what the pitch holds keeps the last one.
      {"too long", "FG_穴有", "", "", "40000", {}, 7},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    FG_HolePosW = row.w;
    FG_HolePosH = row.h;
    FG_HolePitch = 7;
    InputMF_F->TB_Ana_Pich.Text = row.pitch;
    Choose(Group::FG, row.kind);
    EXPECT_EQ(FG_HolePitch, row.pitch_after);
    const auto circles = Circles();
    ASSERT_EQ(circles.size(), row.holes.size());
    for (std::size_t i = 0; i < circles.size(); ++i) {
      EXPECT_NEAR(circles[i].x, row.holes[i].x, 1e-9) << i;
      EXPECT_NEAR(circles[i].y, row.holes[i].y, 1e-9) << i;
      EXPECT_NEAR(circles[i].r, 10, 1e-9);
      EXPECT_EQ(circles[i].pen, 2);
    }
  }
  // Typed sizes stand in the boxes only: the duct outline stays 800 × 600.
  FG_HolePosW = "芯振分";
  InputMF_F->TB_Ana_Pich.Text = "100";
  Choose(Group::FG, "FG_穴有");
  Type({{Sym::W1, "2000"}});
  Enter(Sym::H1, "300");
  EXPECT_TRUE(Has_Line(0, 0, 800, 0, 3));
  EXPECT_TRUE(Has_Line(800, 0, 800, 600, 3));
  EXPECT_EQ(Entry_Sizes()[Sym::W1], 2000);
  EXPECT_EQ(Entry_Sizes()[Sym::H1], 300);
  // A sheet takes the stored item's pitch and leaves the form's box alone.
  InputMF_F->TB_Ana_Pich.Text = "300";
  FG_HolePitch = 120;
  Print(Group::FG, "FG_穴有", {{Sym::W1, 800}, {Sym::H1, 600}});
  EXPECT_EQ(FG_HolePitch, 120);
  EXPECT_TRUE(Has_Circle(340, -25, 10));
  EXPECT_TRUE(Has_Circle(460, 625, 10));
}

TEST_F(SteelSketchTest, CommonPlateAndRoundFlanges) {
  Choose(Group::FG, "共板ﾌﾗﾝｼﾞ");
  for (const Sketch_Point p : {Sketch_Point{-25, -25}, {-25, 625}, {825, -25}, {825, 625}}) EXPECT_TRUE(Has_Circle(p.x, p.y, 10));
  EXPECT_TRUE(Has_Line(-50, 0, 850, 0, 2));
  EXPECT_TRUE(Has_Line(800, -50, 800, 650, 2));
  // The ring: bolt circle 500 and inside 400 about (250, 250); both names draw the same.
  for (const char* kind : {"合丸FG_穴有", "合丸FG_穴無"}) {
    SCOPED_TRACE(kind);
    Choose(Group::FG, kind);
    const auto circles = Circles();
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_TRUE(Has_Circle(250, 250, 250));
    EXPECT_TRUE(Has_Circle(250, 250, 200));
  }
  // The report names the two diameters beside their values.
  Print(Group::FG, "合丸FG_穴有", {{Sym::W1, 400}, {Sym::W2, 500}});
  std::vector<std::string> texts;
  for (const vb::DrawOp& op : Target_Picture().DisplayList())
    if (const auto* t = std::get_if<vb::TextOp>(&op.op)) texts.push_back(t->text);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "内径"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "ﾎﾞﾙﾄ穴径"), texts.end());
}

TEST_F(SteelSketchTest, BracketMembersHolesAndStrut) {
  // ﾌﾞﾗｹｯﾄ4: the bottom member 200 longer than W (1400) and the brace from x 700 to the post's top.
  Choose(Group::FG, "ﾌﾞﾗｹｯﾄ4");
  EXPECT_TRUE(Has_Line(0, 0, 1400, 0, 3));
  EXPECT_TRUE(Has_Line(700, 50, 1350, 900, 3));
  // Its W-side holes at R - W2/2 = 1250 and R - (W3 + W2)/2 = 950, the post's at H2 300 and 600.
  for (const auto& [a, b] : {std::pair{Sketch_Point{1245, 0}, Sketch_Point{1255, 0}}, {{945, 0}, {955, 0}},
                             {{1400, 295}, {1400, 305}}, {{1400, 595}, {1400, 605}}})
    EXPECT_TRUE(Has_Line(a.x, a.y, b.x, b.y, 6));
  // ﾌﾞﾗｹｯﾄ2: the strut at 2W/3 = 800 (and its other edge at 750) whatever W1 is typed, both edges ending
  // on the brace's inner edge, which runs from (d, 50) to (W - 50, H - 50/cos θ), θ = atan(850 / 1150).
  Choose(Group::FG, "ﾌﾞﾗｹｯﾄ2");
  Enter(Sym::W1, "3000");
  const double theta = std::atan(850.0 / 1150.0), d = 50 / std::sin(theta);
  const Sketch_Point inner_low{d, 50}, inner_high{1150, 900 - 50 / std::cos(theta)};
  const auto on_inner_edge = [&](double x) {
    return inner_low.y + (x - inner_low.x) * (inner_high.y - inner_low.y) / (inner_high.x - inner_low.x);
  };
  EXPECT_TRUE(Has_Line(800, 50, 800, on_inner_edge(800), 2));
  EXPECT_TRUE(Has_Line(750, 50, 750, on_inner_edge(750), 2));
  EXPECT_TRUE(Has_Line(inner_low.x, inner_low.y, inner_high.x, inner_high.y, 2));
  // 横: the W-side holes are circles inside the bottom member, 5 left of R - W2 = 900 and of 300; the
  // post's holes stay strokes.
  FG_HolePlace = "横";
  Choose(Group::FG, "ﾌﾞﾗｹｯﾄ1");
  EXPECT_TRUE(Has_Circle(895, 25, 10));
  EXPECT_TRUE(Has_Circle(295, 25, 10));
  EXPECT_EQ(Count_Strokes(), 2);
  // ﾌﾞﾗｹｯﾄ3: the brace from the end piece L2 150 high to the top piece L1 150 long.
  Choose(Group::FG, "ﾌﾞﾗｹｯﾄ3");
  EXPECT_TRUE(Has_Line(0, 150, 1050, 900, 3));
  EXPECT_TRUE(Has_Line(1200, 900, 1050, 900, 3));
}

TEST_F(SteelSketchTest, WAngleOfFourLiesTenFurtherRight) {
  struct Seen {
    double box_left;
    bool second_end, gap_edge;
  };
  const auto draw = [&](const char* kind, double g) {
    Choose(Group::FG, kind);
    return Seen{static_cast<double>(InputMF_F->Size[Box(Sym::L1)].Left), Has_Line(100 + g, 0, 200 + g, 0, 2),
                Has_Line(100, 0, 100 + g, g, 2)};  // θ 45: tan 1, the gap edge g long each way
  };
  const Seen three = draw("Wｱﾝｸﾞﾙ3分", 30), four = draw("Wｱﾝｸﾞﾙ4分", 40);
  EXPECT_TRUE(three.second_end && three.gap_edge);
  EXPECT_TRUE(four.second_end && four.gap_edge);
  EXPECT_NEAR(four.box_left - three.box_left, 10 * 3.5, 1e-6);  // 10 mm at the form's scale 3.5
}

TEST_F(SteelSketchTest, StandsAndDuctLeg) {
  // The four-leg stand shows W1 × H1 as one pair with its sign; the two-leg stand the beam's holes.
  Choose(Group::FG, "ｳﾏ_4本足");
  EXPECT_TRUE(InputMF_F->Fugou[0].Visible);
  EXPECT_TRUE(Box_Of(Sym::W1).Visible);
  EXPECT_TRUE(Box_Of(Sym::H1).Visible);
  EXPECT_TRUE(Has_Line(-25, 500, 825, 500, 3));  // the top plate overhangs like the feet, (100 - 50) / 2
  Choose(Group::FG, "ｳﾏ_2本足");
  EXPECT_FALSE(InputMF_F->Fugou[0].Visible);
  EXPECT_TRUE(Has_Circle(200, 475, 10));
  EXPECT_TRUE(Has_Circle(600, 475, 10));
  // The leader from the foot plate, (100 - 50) / 2 = 25 past the leg: 95 to 125, then down to (225, -100).
  EXPECT_TRUE(Has_Line(95, 0, 125, 0, 1));
  EXPECT_TRUE(Has_Line(125, 0, 225, -100, 1));
  // The duct leg's post in the middle of its 200 base: m = 75; holes 100 and 250 below the top.
  Choose(Group::FG, "ﾀﾞｸﾄ足");
  EXPECT_TRUE(Has_Line(75, 0, 75, 500, 2));
  EXPECT_TRUE(Has_Circle(100, 400, 10));
  EXPECT_TRUE(Has_Circle(100, 250, 10));
}

// The range checks as typed: the boxes filled (no Enter), then one box entered; the messages in their
// order, each 入力ｴﾗｰ with the exclamation mark, and nothing else: no box changed, no focus wanted.
struct Hood_Check_Row {
  Group group;
  const char* kind;
  std::vector<std::pair<int, const char*>> typed;
  int entered;
  const char* text;
  std::vector<const char*> messages;
};

TEST_F(SteelSketchTest, RangeChecksOfTheEnteredSizes) {
  const Hood_Check_Row rows[] = {
      {Group::FG, "ﾌﾞﾗｹｯﾄ1", {{Sym::W2, "400"}, {Sym::W3, "600"}}, Sym::W1, "1000", {"W2+W3がW1を超えています！"}},
      {Group::FG, "ﾌﾞﾗｹｯﾄ1", {{Sym::W2, "400"}, {Sym::W3, "600"}}, Sym::W1, "1001", {}},
      {Group::FG, "ﾌﾞﾗｹｯﾄ1", {}, Sym::W1, "1000", {}},
      {Group::FG, "ﾌﾞﾗｹｯﾄ1", {}, Sym::W1, "0", {"W2+W3がW1を超えています！"}},
      // W2 + W3 typed before W1: nothing until W1 is filled.
      {Group::FG, "ﾌﾞﾗｹｯﾄ1", {{Sym::W2, "400"}}, Sym::W3, "600", {}},
      {Group::FG, "L型", {{Sym::H2, "300"}, {Sym::H3, "300"}}, Sym::H1, "600", {"H2+H3がH1を超えています！"}},
      {Group::FG, "ﾌﾞﾗｹｯﾄ3", {{Sym::W1, "1000"}, {Sym::L1, "1000"}, {Sym::H1, "500"}}, Sym::L2, "500",
       {"L1がW1を超えています！", "L2がH1を超えています！"}},
      {Group::FG, "ﾌﾞﾗｹｯﾄ4", {{Sym::W1, "1000"}}, Sym::L1, "2000", {}},
      {Group::FG, "ﾌﾚ止め", {{Sym::L1, "500"}, {Sym::L2, "250"}}, Sym::L3, "250", {"L2+L3がL1を超えています！"}},
      {Group::FG, "ﾌﾚ止め", {{Sym::L1, "501"}, {Sym::L2, "250"}}, Sym::L3, "250", {}},
      // L1 empty: its own check is skipped, the C1 check reads it as 0.
      {Group::FG, "ｽﾞﾘ止め", {}, Sym::C1, "200", {"C1がL1を超えています！"}},
      {Group::FG, "ｽﾞﾘ止め", {{Sym::L1, "300"}, {Sym::L2, "200"}, {Sym::L3, "100"}, {Sym::C1, "300"}}, Sym::C2, "400",
       {"L2+L3がL1を超えています！", "C1がL1を超えています！", "C2がL1を超えています！"}},
      {Group::FG, "ｳﾏ_2本足", {{Sym::W1, "400"}, {Sym::C1, "200"}}, Sym::C2, "200", {"C1+C2がW1を超えています！"}},
      {Group::FG, "ｳﾏ_2本足", {{Sym::W1, "400"}}, Sym::W2, "400", {"W2がW1を超えています！"}},
      // The four-leg stand has no C1 and C2 to check, only its foot plates: a width of 0 fails both checks
      // of the two-leg stand but only the foot plates' of the four-leg one.
      {Group::FG, "ｳﾏ_4本足", {{Sym::W1, "400"}}, Sym::W2, "400", {"W2がW1を超えています！"}},
      {Group::FG, "ｳﾏ_2本足", {{Sym::W2, "0"}}, Sym::W1, "0", {"C1+C2がW1を超えています！", "W2がW1を超えています！"}},
      {Group::FG, "ｳﾏ_4本足", {{Sym::W2, "0"}}, Sym::W1, "0", {"W2がW1を超えています！"}},
      {Group::FG, "ﾀﾞｸﾄ足", {{Sym::L1, "250"}, {Sym::C1, "100"}}, Sym::C2, "150", {"C1+C2がL1を超えています！"}},
      {Group::FG, "Wｱﾝｸﾞﾙ3分", {}, Sym::L1, "0", {}},
      // The gable hood: equality passes, one more fails.
      {Group::Hoka, "ﾌｰﾄﾞ山形", {{Sym::L1, "1000"}, {Sym::C1, "400"}, {Sym::C2, "300"}, {Sym::C3, "300"}}, Sym::W1, "500", {}},
      {Group::Hoka, "ﾌｰﾄﾞ山形", {{Sym::L1, "1000"}, {Sym::C1, "400"}, {Sym::C2, "300"}, {Sym::C3, "301"}}, Sym::W1, "500",
       {"C1+C2+C3がL1を超えています！"}},
      // L1 empty with C1 + C2 + C3 2000: the first check is skipped, the other two are made.
      {Group::Hoka, "ﾌｰﾄﾞ山形",
       {{Sym::C1, "1000"}, {Sym::C2, "500"}, {Sym::C3, "500"}, {Sym::C4, "150"}, {Sym::H1, "100"}, {Sym::S2, "150"}},
       Sym::W1, "100", {"C4+C5+C6がW1を超えています！", "S1+S2がH1を超えています！"}},
      {Group::Hoka, "ﾌｰﾄﾞ箱形", {{Sym::W1, "0"}}, Sym::L1, "0", {}},
      {Group::Hoka, "金網", {}, Sym::W1, "0", {}},
  };
  for (const Hood_Check_Row& row : rows) {
    SCOPED_TRACE(std::string(row.kind) + " " + row.text);
    Choose(row.group, row.kind);
    Type(row.typed);
    for (const char* m : row.messages) dialogs.Answer(vb::vbOK, m, "入力ｴﾗｰ");
    const std::size_t before = dialogs.Transcript().size();
    Enter(row.entered, row.text);
    EXPECT_EQ(dialogs.Pending(), 0u);
    ASSERT_EQ(dialogs.Transcript().size() - before, row.messages.size());
    for (std::size_t i = before; i < dialogs.Transcript().size(); ++i)
      EXPECT_EQ(dialogs.Transcript()[i].buttons, vb::vbOKOnly | vb::vbExclamation);
    EXPECT_EQ(Next_Size_Index, 99);
    for (auto [slot, text] : row.typed) EXPECT_EQ(Box_Of(slot).Text.get(), text);
  }
  // The checks are made on every redraw: a later entry in another box repeats a standing message.
  Choose(Group::FG, "ﾌﾚ止め");
  Type({{Sym::L1, "500"}, {Sym::L2, "250"}, {Sym::L3, "250"}});
  dialogs.Answer(vb::vbOK, "L2+L3がL1を超えています！", "入力ｴﾗｰ");
  dialogs.Answer(vb::vbOK, "L2+L3がL1を超えています！", "入力ｴﾗｰ");
  Enter(Sym::W1, "500");
  Enter(Sym::W1, "600");
}

// The gable hood's completions, each for the box just confirmed: the whole less the parts, halved where
// two parts share it; the result is written into the boxes before the checks and the read-back.
TEST_F(SteelSketchTest, GableHoodCompletesThePartsOfTheBoxJustConfirmed) {
  struct Step {
    int slot;
    const char* text;
    std::vector<std::pair<int, const char*>> boxes;
  };
  const std::vector<Step> steps = {
      {Sym::L1, "1000", {{Sym::C1, ""}, {Sym::C3, ""}}},
      {Sym::C2, "300", {{Sym::C1, "350"}, {Sym::C3, "350"}}},
      {Sym::C1, "400", {{Sym::C3, "300"}}},
      {Sym::C3, "250", {{Sym::C1, "450"}}},
      {Sym::W1, "500", {}},
      {Sym::C5, "0", {{Sym::C4, "250"}, {Sym::C6, "250"}}},
      {Sym::C4, "100", {{Sym::C6, "400"}}},
      {Sym::C6, "150", {{Sym::C4, "350"}}},
      {Sym::H1, "500", {}},
      {Sym::S1, "200", {{Sym::S2, "300"}}},
      {Sym::S2, "100", {{Sym::S1, "400"}}},
      // A part larger than the whole leaves negative parts: written as they come.
      {Sym::C2, "1100", {{Sym::C1, "-50"}, {Sym::C3, "-50"}}},
  };
  Choose(Group::Hoka, "ﾌｰﾄﾞ山形");
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(step.text));
    Enter(step.slot, step.text);
    for (auto [slot, text] : step.boxes) EXPECT_EQ(Box_Of(slot).Text.get(), text);
  }
  EXPECT_EQ(Entry_Sizes()[Sym::C1], -50);
  EXPECT_EQ(Entry_Sizes()[Sym::S1], 400);
  EXPECT_EQ(Entry_Sizes()[Sym::C4], 350);
  // Only the box just confirmed completes: C2 typed without Enter leaves C1 and C3 alone.
  Choose(Group::Hoka, "ﾌｰﾄﾞ山形");
  Type({{Sym::L1, "1000"}, {Sym::C2, "300"}});
  Enter(Sym::W1, "500");
  EXPECT_EQ(Box_Of(Sym::C1).Text.get(), "");
  // The figure keeps its nominal proportions: top face from x 350 to 650 on the plan.
  EXPECT_TRUE(Has_Line(350, 150, 650, 150, 2));
  EXPECT_TRUE(Has_Line(1000, 0, 650, 150, 2));
}

TEST_F(SteelSketchTest, NetFrameHolesAndBarsByItsOptions) {
  struct Row {
    const char* method;
    int body, holes;
  };
  for (const Row& row : {Row{"FG", 8, 40}, Row{"共板", 8, 4}, Row{"差込", 0, 0}}) {
    SCOPED_TRACE(row.method);
    Ami_Kouhou = row.method;
    Choose(Group::Hoka, "金網");
    EXPECT_EQ(Count_Lines(2), row.body);
    EXPECT_EQ(static_cast<int>(Circles().size()), row.holes);
  }
  Ami_Kouhou = "FG";
  Choose(Group::Hoka, "金網");
  // FG: 12 holes 77 apart from x -25 along both W sides, 7 holes 82 apart from y 52 along both H sides.
  EXPECT_TRUE(Has_Circle(822, -25, 10));
  EXPECT_TRUE(Has_Circle(-25, 544, 10));
  EXPECT_TRUE(Has_Circle(825, 625, 10));
  struct Bars {
    const char* shape;
    std::vector<std::pair<Sketch_Point, Sketch_Point>> bars;
  };
  const Bars shapes[] = {
      {"なし", {}},
      {"縦-1", {{{375, 0}, {425, 600}}}},
      {"縦-2", {{{800.0 / 3 - 25, 0}, {800.0 / 3 + 25, 600}}, {{1600.0 / 3 - 25, 0}, {1600.0 / 3 + 25, 600}}}},
      {"十字", {{{375, 0}, {425, 600}}, {{0, 275}, {800, 325}}}},
      {"斜め", {}},
  };
  for (const Bars& b : shapes) {
    SCOPED_TRACE(b.shape);
    Ami_Hokyo = b.shape;
    Choose(Group::Hoka, "金網");
    std::vector<const vb::DrawOp*> boxes;
    for (const vb::DrawOp& op : Target_Picture().DisplayList())
      if (std::holds_alternative<vb::BoxOp>(op.op)) boxes.push_back(&op);
    ASSERT_EQ(boxes.size(), b.bars.size() + 1);
    // The net: black, cross-hatched; each bar solid red with a black outline.
    EXPECT_EQ(boxes[0]->state.FillStyle, 7);
    EXPECT_EQ(boxes[0]->state.FillColor, vb::RGB(0, 0, 0));
    for (std::size_t i = 0; i < b.bars.size(); ++i) {
      const auto& box = std::get<vb::BoxOp>(boxes[i + 1]->op);
      EXPECT_EQ(boxes[i + 1]->state.FillStyle, 0);
      EXPECT_EQ(boxes[i + 1]->state.FillColor, vb::RGB(255, 0, 0));
      EXPECT_EQ(box.color, vb::RGB(0, 0, 0));
      EXPECT_NEAR(MX(box.x1), b.bars[i].first.x, 1e-6);
      EXPECT_NEAR(MY(box.y1), b.bars[i].first.y, 1e-6);
      EXPECT_NEAR(MX(box.x2), b.bars[i].second.x, 1e-6);
      EXPECT_NEAR(MY(box.y2), b.bars[i].second.y, 1e-6);
    }
  }
}

TEST_F(SteelSketchTest, CanvasSplitLinesEndsAndPrintedJointCodes) {
  struct Row {
    const char* spec;
    std::vector<double> xs;
  };
  for (const Row& row : {Row{"S", {}}, Row{"W", {}}, Row{"WP1", {200}}, Row{"WP2", {400.0 / 3, 800.0 / 3}}}) {
    SCOPED_TRACE(row.spec);
    Kyan_Spec = row.spec;
    Choose(Group::Hoka, "ｷｬﾝﾊﾞｽ");
    EXPECT_EQ(Count_Lines(1), static_cast<int>(row.xs.size()));
    for (double x : row.xs) EXPECT_TRUE(Has_Line(x, 0, x, 800, 1));
  }
  // W1 × H1 stand as one pair left of the canvas.
  EXPECT_TRUE(InputMF_F->Fugou[0].Visible);
  // The joint symbols stand outside both ends: left of x 0 and right of x 400.
  Kyan_Spec = "S";
  Setu_Names = {"共板", "FG"};
  Choose(Group::Hoka, "ｷｬﾝﾊﾞｽ");
  bool left = false, right = false;
  for (const Model_Line& l : Lines()) {
    if (l.pen == 21) continue;
    left = left || std::max(l.x1, l.x2) < -1e-6;
    right = right || std::min(l.x1, l.x2) > 400 + 1e-6;
  }
  EXPECT_TRUE(left);
  EXPECT_TRUE(right);
  // A sheet prints the stored item's joint codes under the two ends.
  Print_Setu_Texts = {};
  Print_Setu_Texts[0] = {"共板", "TF", "False"};
  Print_Setu_Texts[1] = {"FG", "F", "False"};
  Print(Group::Hoka, "ｷｬﾝﾊﾞｽ", {{Sym::W1, 300}, {Sym::H1, 500}, {Sym::L1, 400}});
  std::vector<std::string> texts;
  for (const vb::DrawOp& op : Target_Picture().DisplayList())
    if (const auto* t = std::get_if<vb::TextOp>(&op.op)) texts.push_back(t->text);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "TF"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "F"), texts.end());
}

TEST_F(SteelSketchTest, NetAndCanvasHandTheirLargestSideToThePresets) {
  MaxSize_List = {7, 7, 7};
  Leg_MaxSize = {7, 7, 7, 7};
  Choose(Group::Hoka, "金網");
  Type({{Sym::W1, "1200"}});
  Enter(Sym::H1, "900");
  EXPECT_EQ(Leg_MaxSize, (std::array<double, 4>{1200, 0, 0, 0}));
  EXPECT_EQ(MaxSize_List, (std::array<double, 3>{7, 7, 7}));  // the net leaves the item's list alone
  Choose(Group::Hoka, "ｷｬﾝﾊﾞｽ");
  Type({{Sym::W1, "300"}});
  Enter(Sym::H1, "500");
  EXPECT_EQ(MaxSize_List, (std::array<double, 3>{500, 0, 0}));
  EXPECT_EQ(Leg_MaxSize, (std::array<double, 4>{500, 0, 0, 0}));
  // Negative sizes give 0.
  Type({{Sym::W1, "-300"}});
  Enter(Sym::H1, "-500");
  EXPECT_EQ(MaxSize_List[0], 0);
  // A sheet leaves them as the entry form left them.
  Print(Group::Hoka, "ｷｬﾝﾊﾞｽ", {{Sym::W1, 2000}, {Sym::H1, 3000}});
  Print(Group::Hoka, "金網", {{Sym::W1, 2000}, {Sym::H1, 3000}});
  EXPECT_EQ(MaxSize_List[0], 0);
  EXPECT_EQ(Leg_MaxSize[0], 0);
}

// The entry form holds sizes that fail every check, with the box last entered on a completion's
// trigger: a printed figure reads none of it, shows nothing and changes nothing; a silent pass on the
// form shows nothing and completes nothing, but still hands over the largest side.
TEST_F(SteelSketchTest, PrintedAndSilentFiguresReadAndShowNothingOfTheForm) {
  struct Kind {
    Group group;
    const char* kind;
  };
  const Kind kinds[] = {
      {Group::FG, "FG_穴有"},  {Group::FG, "共板ﾌﾗﾝｼﾞ"}, {Group::FG, "合丸FG_穴無"}, {Group::FG, "ﾌﾞﾗｹｯﾄ1"},
      {Group::FG, "ﾌﾞﾗｹｯﾄ2"}, {Group::FG, "ﾌﾞﾗｹｯﾄ3"},   {Group::FG, "ﾌﾞﾗｹｯﾄ4"},     {Group::FG, "L型"},
      {Group::FG, "ﾌﾚ止め"},   {Group::FG, "ｽﾞﾘ止め"},     {Group::FG, "Wｱﾝｸﾞﾙ4分"},  {Group::FG, "ｳﾏ_2本足"},
      {Group::FG, "ｳﾏ_4本足"}, {Group::FG, "ﾀﾞｸﾄ足"},     {Group::Hoka, "ﾌｰﾄﾞ箱形"}, {Group::Hoka, "ﾌｰﾄﾞ山形"},
      {Group::Hoka, "金網"},   {Group::Hoka, "ｷｬﾝﾊﾞｽ"},
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.kind);
    On_Form();
    Choose(k.group, k.kind);
    // Every box 1, the largest 9: each limit is below the sum of its parts.
    for (int16_t b = 0; b <= 12; ++b) InputMF_F->Size[b].Text = "1";
    const int16_t c2 = Box(Sym::C2) != 99 ? Box(Sym::C2) : int16_t{0};
    InputMF_F->Size[c2].Text = "9";
    Size_Index = c2;
    MaxSize_List = {7, 7, 7};
    Leg_MaxSize = {7, 7, 7, 7};
    Print(k.group, k.kind, All_Stored());
    for (int16_t b = 0; b <= 12; ++b) EXPECT_EQ(InputMF_F->Size[b].Text.get(), b == c2 ? "9" : "1");
    EXPECT_EQ(MaxSize_List[0], 7);
    EXPECT_EQ(Leg_MaxSize[0], 7);
    // The same boxes on the form, drawn silently.
    On_Form();
    Silent_Check = -1;
    Byouga_Maru_Call();
    Silent_Check = 0;
    for (int16_t b = 0; b <= 12; ++b) EXPECT_EQ(InputMF_F->Size[b].Text.get(), b == c2 ? "9" : "1");
    // Net and canvas have no C2: the 9 stands in box 0, their W1.
    if (k.group == Group::Hoka && std::string(k.kind) != "ﾌｰﾄﾞ箱形" && std::string(k.kind) != "ﾌｰﾄﾞ山形")
      EXPECT_EQ(Leg_MaxSize[0], 9);
  }
  EXPECT_TRUE(dialogs.Transcript().empty());
}

}  // namespace
}  // namespace mrx6
