#include "mrx6/development/set5/silencer_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/common/opening_state.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/size_hosei.h"
#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/set5/fixture.h"
#include "mrx6/development/set5/strip_read.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/entry/item_load.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6::set5_test {
namespace {

const double kG1 = 50 * M_PI + 200;       // the first notch: a quarter of radius 100 and two straights 100
const double kG2 = 200 * std::sqrt(2.0);  // the second: a chamfer over 200 × 200
const double kStrip = 800 + 300 + kG2 + 400 + kG1 + 300;

class Silencer_Box_Test : public Set5_Test {
 protected:
  void SetUp() override {
    Set5_Test::SetUp();
    Tuma_Set = {};
    Tuma_Set.ﾂﾏ板長さ_1枚取 = 3000;
    TumaIta_Bunkatu = 0;
    TumaHazeSiro_S = 10, TumaHazeSiro_W = 15;
  }
  // W1 400 between the notches, W2 = W3 = 300, every notch length 200 (so W4 800, L1 500), the first notch
  // filleted by 100, the second chamfered; 250 deep.
  static void Worked() {
    Item("消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型", {{Sym::W1, 400}, {Sym::W2, 300}, {Sym::W3, 300}, {Sym::W4, 800}, {Sym::H1, 250},
                               {Sym::L1, 500}, {Sym::F1, 200}, {Sym::F2, 200}, {Sym::F3, 200}, {Sym::F4, 200},
                               {Sym::R1, 100}, {Sym::C1, 100}, {Sym::C2, 100}});
  }
  static double Sum(const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0); }
  static int Count_Code(const Plate_Read& p, double code) {
    return static_cast<int>(std::count_if(p.moves.begin(), p.moves.end(), [&](const auto& m) { return m[0] == code; }));
  }
};

// The notch-edge cuts by the notch's form.
TEST_F(Silencer_Box_Test, NotchCutsByForm) {
  const std::string corner = Tuma_Cut_Corner, none = Tuma_Cut_None, slope = Tuma_Cut_Slope;
  struct Case {
    double along, r, first, second;
    SirentE_Box_Cuts cuts;
  };
  const Case cases[] = {
      {200, 100, 100, 100, {corner, none, none, corner}},
      {200, 100, 0, 100, {slope, slope, none, corner}},
      {200, 100, 100, 0, {corner, none, slope, slope}},
      {200, 0, 200, 200, {slope, slope, slope, slope}},
      {0, 0, 0, 0, {corner, "", "", corner}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.along + c.r + c.first / 7 + c.second / 11);
    EXPECT_EQ(SirentE_Box_Notch_Cuts(c.along, c.r, c.first, c.second), c.cuts);
  }
}

// The worked elbow: both large faces from (200, 0) clockwise, their area the 800 × 500 box less the chamfer's
// triangle and the filleted corner; the strip as long as that outline, in one piece with the end-plate
// allowances of both joints.
TEST_F(Silencer_Box_Test, WorkedElbowInOnePiece) {
  Worked();
  Develop(Tenkai_SirentE_Box);
  const double plate = 800 * 500 - 200 * 200 / 2.0 - (200 * 200 - (100 * 100 - M_PI * 100 * 100 / 4));
  EXPECT_NEAR(plate / 1e6, 0.342146, 1e-6);
  const std::vector<Plate_Read> plates = Plates();
  ASSERT_EQ(plates.size(), 3u);
  for (const Plate_Read& p : plates) EXPECT_TRUE(Closes(p));
  const std::vector<Path_Read> paths = Paths();
  ASSERT_EQ(paths.size(), 3u);
  for (int k : {0, 1}) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(Kind_Now[9 + k], plate / 1e6, 1e-9);
    EXPECT_EQ(plates[k].x0, 200);
    EXPECT_EQ(paths[k].x0, 200);
    const std::vector<double> drawn = {100, 50 * M_PI, 100, 300, 800, 300, kG2, 400};
    ASSERT_EQ(paths[k].drawn.size(), drawn.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) EXPECT_NEAR(paths[k].drawn[i], drawn[i], 1e-9) << i;
    EXPECT_NEAR(paths[k].points[1].first, -100, 1e-9);  // the fillet ends 100 left, 100 up
    EXPECT_NEAR(paths[k].points[1].second, 200, 1e-9);
    EXPECT_NEAR(paths[k].jumps_x, 0, 1e-9);
    EXPECT_NEAR(paths[k].jumps_y, 0, 1e-9);
    // The top and the bottom are the connection edges.
    EXPECT_EQ(Count_Code(plates[k], 3073), 2);
  }
  EXPECT_NEAR(kG1, 357.080, 1e-3);
  EXPECT_NEAR(kG2, 282.843, 1e-3);
  EXPECT_NEAR(Dev5.TumaLen, kStrip, 1e-9);
  EXPECT_NEAR(Dev5.TumaLen, 2439.922, 1e-3);
  EXPECT_NEAR(Dev5.TumaLen, Sum(paths[0].drawn), 1e-9);
  EXPECT_EQ(TumaIta_Bunkatu, 1);
  // The strip's folds fall where the outline turns: top, right side, chamfer, bottom, fillet, left side.
  const std::vector<double> sections = Band_Sections(paths[2]);
  const std::vector<double> faces = {800, 300, kG2, 400, kG1, 300};
  ASSERT_EQ(sections.size(), faces.size());
  for (std::size_t i = 0; i < faces.size(); ++i) EXPECT_NEAR(sections[i], faces[i], 1e-9) << i;
  EXPECT_NEAR(Kind_Now[11], (kStrip * 250 + 250 * (10 + 15)) / 1e6, 1e-9);
  EXPECT_NEAR(Kind_Now[11], 0.616231, 1e-6);
  Picture("silencer_box_one_piece");
}

// Beyond the one-piece length the strip comes in two: the top, the right side and the chamfer with two
// single end-plate joints, the bottom, the fillet and the left side with two joining double ones. The two
// add up to the whole strip and one more pair of joints.
TEST_F(Silencer_Box_Test, WorkedElbowInTwoPieces) {
  Worked();
  Develop(Tenkai_SirentE_Box);
  const double whole = Kind_Now[11];
  Tuma_Set.ﾂﾏ板長さ_1枚取 = 2000;
  TumaIta_Bunkatu = 0;
  Develop(Tenkai_SirentE_Box);
  EXPECT_EQ(TumaIta_Bunkatu, 2);
  const std::vector<Plate_Read> plates = Plates();
  ASSERT_EQ(plates.size(), 4u);
  for (const Plate_Read& p : plates) EXPECT_TRUE(Closes(p));
  const std::vector<Path_Read> paths = Paths();
  const double p3 = 800 + 300 + kG2, p4 = 400 + kG1 + 300;
  EXPECT_NEAR(p3, 1382.843, 1e-3);
  EXPECT_NEAR(p4, 1057.080, 1e-3);
  EXPECT_NEAR(Sum(Band_Sections(paths[2])), p3, 1e-9);
  EXPECT_NEAR(Sum(Band_Sections(paths[3])), p4, 1e-9);
  EXPECT_NEAR(Kind_Now[11], (p3 * 250 + 2 * 250 * 10) / 1e6, 1e-9);
  EXPECT_NEAR(Kind_Now[12], (p4 * 250 + 2 * 250 * 15) / 1e6, 1e-9);
  EXPECT_NEAR(Kind_Now[11], 0.350711, 1e-6);
  EXPECT_NEAR(Kind_Now[12], 0.271770, 1e-6);
  EXPECT_NEAR(Kind_Now[11] + Kind_Now[12], whole + 250 * (10 + 15) / 1e6, 1e-9);
  Picture("silencer_box_two_pieces");
}

// A duct-size correction of 4 widens the large faces on W1-W4; the strip keeps the entered outline.
TEST_F(Silencer_Box_Test, CorrectionWidensThePlatesNotTheStrip) {
  Entered_Seam("BP");
  SizeHosei_Box[1][1][1][Tenkai_ItaAtsu_Code] = 4;
  Worked();
  Develop(Tenkai_SirentE_Box);
  EXPECT_EQ(Hosei_Applied, 4);
  const Path_Read p = Paths()[0];
  const std::vector<double> drawn = {100, 50 * M_PI, 100, 304, 804, 304, kG2, 404};
  ASSERT_EQ(p.drawn.size(), drawn.size());
  for (std::size_t i = 0; i < drawn.size(); ++i) EXPECT_NEAR(p.drawn[i], drawn[i], 1e-9) << i;
  EXPECT_NEAR(p.jumps_x, 0, 1e-9);
  EXPECT_NEAR(p.jumps_y, 0, 1e-9);
  const double plate = 804 * 504 - 200 * 200 / 2.0 - (200 * 200 - (100 * 100 - M_PI * 100 * 100 / 4));
  EXPECT_NEAR(Kind_Now[9], plate / 1e6, 1e-9);
  EXPECT_NEAR(Dev5.TumaLen, kStrip, 1e-9);
  EXPECT_NEAR(Sum(Band_Sections(Paths()[2])), kStrip, 1e-9);
}

// An absent notch: its side runs the full height, in the plates and as one section of the strip, and the
// strip is still the outline's perimeter.
TEST_F(Silencer_Box_Test, AbsentNotchRunsTheFullSide) {
  struct Case {
    double f2, f3;
    std::vector<double> plate_edges, sections;
  };
  const double c = 200 * std::sqrt(2.0);
  const Case cases[] = {
      {0, 200, {500, 800, 300, c, 600}, {800, 300, c, 600, 500}},
      {200, 0, {c, 300, 800, 500, 600}, {800, 500, 600, c, 300}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.f2);
    Item("消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型", {{Sym::W1, 600}, {Sym::W2, 300}, {Sym::W3, 300}, {Sym::W4, 800}, {Sym::H1, 250},
                               {Sym::L1, 500}, {Sym::F1, 200}, {Sym::F2, k.f2}, {Sym::F3, k.f3}, {Sym::F4, 200}});
    Develop(Tenkai_SirentE_Box);
    const std::vector<Plate_Read> plates = Plates();
    ASSERT_EQ(plates.size(), 3u);
    for (const Plate_Read& p : plates) EXPECT_TRUE(Closes(p));
    const std::vector<Path_Read> paths = Paths();
    ASSERT_EQ(paths[0].drawn.size(), k.plate_edges.size());
    for (std::size_t i = 0; i < k.plate_edges.size(); ++i) EXPECT_NEAR(paths[0].drawn[i], k.plate_edges[i], 1e-9);
    EXPECT_NEAR(paths[0].jumps_x, 0, 1e-9);
    EXPECT_NEAR(paths[0].jumps_y, 0, 1e-9);
    EXPECT_NEAR(Kind_Now[9], (800 * 500 - 200 * 200 / 2.0) / 1e6, 1e-9);
    const std::vector<double> s = Band_Sections(paths[2]);
    ASSERT_EQ(s.size(), k.sections.size());
    for (std::size_t i = 0; i < s.size(); ++i) EXPECT_NEAR(s[i], k.sections[i], 1e-9) << i;
    EXPECT_NEAR(Sum(s), Sum(paths[0].drawn), 1e-9);
  }
}

// The section edges beside the joint corners carry the marks that end the joint on the cutting route only
// while the end-plate allowance they take is 0: the top and right-hand sections the single allowance, the
// bottom and left-hand ones the double.
TEST_F(Silencer_Box_Test, JointCornerMarksOnlyWithoutAllowance) {
  struct Case {
    double s, w;
    int leaving, arriving;  // main runs marked 2049 and 1025 on the strip
  };
  const Case cases[] = {{10, 15, 0, 0}, {0, 15, 1, 1}, {10, 0, 1, 1}, {0, 0, 2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.s * 100 + c.w);
    TumaHazeSiro_S = c.s, TumaHazeSiro_W = c.w;
    Worked();
    Develop(Tenkai_SirentE_Box);
    const Plate_Read strip = Plates()[2];
    EXPECT_EQ(Count_Code(strip, 2049), c.leaving);
    EXPECT_EQ(Count_Code(strip, 1025), c.arriving);
    EXPECT_TRUE(Closes(strip));
  }
}

// The seam-free lengths by ハゼ抜きパターン: 1 leaves the joints' ends unseamed, 2 also the long edges beside the
// joints; other patterns, or an end-plate allowance of 0, none.
TEST_F(Silencer_Box_Test, UnseamedLengthsByPattern) {
  Tuma_Set.ハゼ抜き長さ_W = 5, Tuma_Set.ハゼ抜き長さ_重ね回避_W = 3;
  Worked();
  const auto strip = [&](int16_t pattern, double tuma_s) {
    Tuma_Set.ハゼ抜きパターン = pattern;
    TumaHazeSiro_S = tuma_s;
    Develop(Tenkai_SirentE_Box);
    const Plate_Read p = Plates()[2];
    EXPECT_TRUE(Closes(p));
    return p.moves;
  };
  const auto none = strip(0, 10);
  EXPECT_EQ(strip(3, 10), none);
  const auto joints = strip(1, 10);
  const auto sides = strip(2, 10);
  EXPECT_NE(joints, none);
  EXPECT_NE(sides, joints);
  EXPECT_EQ(strip(2, 0), strip(0, 0));
}

// The openings of the bottom (turned a quarter) and of the right side on the strip, from the reference edge
// 反転選択 chooses; any other choice cuts none.
TEST_F(Silencer_Box_Test, OpeningsOfBottomAndRightSideOnTheStrip) {
  const auto opening = [](int16_t face, double x, double y, double x2, double y2) {
    Kaikou_Rec& o = Kaikou_List[static_cast<std::size_t>(face)][0];
    o = {};
    o.Men = face, o.Keijyou = "丸", o.Keijyou_ID = 1;
    o.X = x, o.Y = y, o.X2 = x2, o.Y2 = y2, o.W = 40;
  };
  opening(1, 150, 100, 250, 150);
  opening(3, 50, 120, 200, 180);
  Worked();
  // A circle cut about its centre: (5, x, y) and its radius.
  const auto centres = [](const Plate_Read& p) {
    std::vector<std::pair<double, double>> c;
    for (std::size_t i = 0; i + 2 < p.before.size(); i += p.before[i] == Op::Circle ? 2 : 3)
      if (p.before[i] == Op::Opening_Start) c.push_back({p.before[i + 1], p.before[i + 2]});
    return c;
  };
  using C = std::vector<std::pair<double, double>>;
  Hanten_Sentaku = 0;
  Develop(Tenkai_SirentE_Box);
  EXPECT_EQ(centres(Plates()[2]), (C{{100, 1100 + kG2 + 250}, {50, 920}}));
  Hanten_Sentaku = -1;
  Develop(Tenkai_SirentE_Box);
  EXPECT_EQ(centres(Plates()[2]), (C{{150, 1100 + kG2 + 250}, {200, 920}}));
  Hanten_Sentaku = 1;
  Develop(Tenkai_SirentE_Box);
  EXPECT_TRUE(Plates()[2].before.empty());
  // In two pieces the right side stays on the first, the bottom starts the second.
  Hanten_Sentaku = 0;
  TumaIta_Bunkatu = 2;
  Develop(Tenkai_SirentE_Box);
  EXPECT_EQ(centres(Plates()[2]), (C{{50, 920}}));
  EXPECT_EQ(centres(Plates()[3]), (C{{100, 250}}));
}

// Without either notch the strip has no length rule: the run stops with an error naming F2 and F3 and
// stores nothing of the item.
TEST_F(Silencer_Box_Test, NoNotchIsADevelopmentError) {
  Item("消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型", {{Sym::W1, 400}, {Sym::W2, 300}, {Sym::W3, 300}, {Sym::W4, 400}, {Sym::H1, 250},
                             {Sym::L1, 300}});
  Run();
  EXPECT_EQ(Tenkai_Error_Text, Tenkai_Msg_Text(Tenkai_Msg::Notches_None, {"消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型", "0", "0"}));
  EXPECT_EQ(Item_Zahyou.Used_End(1), 0);
}

}  // namespace
}  // namespace mrx6::set5_test
