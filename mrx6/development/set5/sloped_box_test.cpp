#include "mrx6/development/set5/sloped_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/size_hosei.h"
#include "mrx6/development/set5/fixture.h"
#include "mrx6/development/set5/strip_read.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/entry/item_load.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6::set5_test {
namespace {

const double kSlope = std::sqrt(500.0 * 500 + 300 * 300);  // run 600 − 100, rise 500 − 200
const double kGirth = 200 + kSlope + 100 + 500 + 600;

class Sloped_Box_Test : public Set5_Test {
 protected:
  void SetUp() override {
    Set5_Test::SetUp();
    Tuma_Set = {};
    TumaHago_Set = {};
    TumaHago_Set.ﾂﾏ板長さ_1枚取 = 2000;
    TumaHago_Set.ﾂﾏ板長さ_2枚取 = 4000;
    TumaIta_Bunkatu = 0;
    TunagiHazeSiro_S = 20, TunagiHazeSiro_W = 30;
    TumaHazeSiro_S = TumaHazeSiro_W = 0;
  }
  // W1 600, H1 300, a low end 200, a high end 500, a flat top 100.
  static void Box(double l1 = 200, double c1 = 100) {
    Item("勾配ﾎﾞｯｸｽ", {{Sym::W1, 600}, {Sym::H1, 300}, {Sym::L1, l1}, {Sym::L2, 500}, {Sym::C1, c1}});
  }
  static double Sum(const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0); }
  // The centres of the circles cut before the plate's start: (5, x, y) and the radius.
  static std::vector<std::pair<double, double>> Centres(const Plate_Read& p) {
    std::vector<std::pair<double, double>> c;
    for (std::size_t i = 0; i + 2 < p.before.size(); i += p.before[i] == Op::Circle ? 2 : 3)
      if (p.before[i] == Op::Opening_Start) c.push_back({p.before[i + 1], p.before[i + 2]});
    return c;
  }
  static void Opening(int16_t face, std::size_t row, double x, double y, double x2, double y2) {
    Kaikou_Rec& o = Kaikou_List[static_cast<std::size_t>(face)][row];
    o = {};
    o.Men = face, o.Keijyou = "丸", o.Keijyou_ID = 1, o.W = 30;
    o.X = x, o.Y = y, o.X2 = x2, o.Y2 = y2;
  }
};

// The worked box: the side profile up the low end, the slope, the flat top, down the high end and back; its
// area the trapezoid under the slope and the rectangle under the flat top. The girth is the profile's
// perimeter and takes the body in one plate from the foot of the low end, with both joint allowances.
TEST_F(Sloped_Box_Test, WorkedBoxInOnePlate) {
  Box();
  Develop(Tenkai_KoubaiBox);
  EXPECT_NEAR(Dev5_KBoxSlope, 583.095, 1e-3);
  EXPECT_NEAR(Dev5_KBoxAngle, std::atan2(300.0, 500.0) * 180 / M_PI, 1e-9);
  EXPECT_NEAR(Dev5_KBoxAngle, 30.9638, 1e-4);
  const std::vector<Plate_Read> plates = Plates();
  ASSERT_EQ(plates.size(), 3u);
  for (const Plate_Read& p : plates) EXPECT_TRUE(Closes(p));
  const std::vector<Path_Read> paths = Paths();
  const double side = 500 * (200 + 500) / 2.0 + 100 * 500;
  for (int k : {0, 1}) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(Kind_Now[9 + k], side / 1e6, 1e-9);
    const std::vector<double> drawn = {200, kSlope, 100, 500, 600};
    ASSERT_EQ(paths[k].drawn.size(), drawn.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) EXPECT_NEAR(paths[k].drawn[i], drawn[i], 1e-9);
    EXPECT_NEAR(paths[k].jumps_x, 0, 1e-9);
    EXPECT_NEAR(paths[k].jumps_y, 0, 1e-9);
  }
  EXPECT_NEAR(Kind_Now[9], 0.225, 1e-12);
  EXPECT_NEAR(kGirth, 1983.095, 1e-3);
  EXPECT_NEAR(Sum(paths[0].drawn), kGirth, 1e-9);
  EXPECT_EQ(TumaIta_Bunkatu, 1);
  const std::vector<double> faces = Band_Sections(paths[2]);
  const std::vector<double> expected = {200, kSlope, 100, 500, 600};
  ASSERT_EQ(faces.size(), expected.size());
  for (std::size_t i = 0; i < faces.size(); ++i) EXPECT_NEAR(faces[i], expected[i], 1e-9);
  EXPECT_NEAR(Kind_Now[11], (kGirth + 20 + 30) * 300 / 1e6, 1e-9);
  EXPECT_NEAR(Kind_Now[11], 0.609929, 1e-6);
  Picture("sloped_box_pattern_1");
}

// The body plates of every pattern: the faces each carries in girth order and its joints, read back by the
// area (single 20, double 30); together the plates wrap the whole profile.
TEST_F(Sloped_Box_Test, BodyPlatesByPattern) {
  const double s0 = std::sqrt(600.0 * 600 + 500 * 500);  // without a low end or a flat top
  const double s1 = std::sqrt(600.0 * 600 + 300 * 300);  // low end 200, no flat top
  const double s2 = std::sqrt(500.0 * 500 + 500 * 500);  // no low end, flat top 100
  struct Plate {
    std::vector<double> faces;
    double joints;  // the allowances of its two joints
  };
  struct Case {
    int16_t pattern;
    double l1, c1;
    std::vector<Plate> plates;
  };
  const std::vector<Case> cases = {
      {1, 200, 100, {{{200, kSlope, 100, 500, 600}, 50}}},
      {1, 0, 100, {{{600, s2, 100, 500}, 50}}},
      {1, 200, 0, {{{200, s1, 500, 600}, 50}}},
      {2, 200, 100, {{{kSlope, 100, 500}, 60}, {{600, 200}, 40}}},
      {2, 0, 0, {{{s0, 500}, 60}, {{600}, 40}}},
      {3, 200, 100, {{{200, kSlope, 100, 500}, 60}, {{600}, 40}}},
      {3, 0, 100, {{{s2, 100}, 60}, {{500, 600}, 40}}},
      {4, 200, 100, {{{200}, 60}, {{kSlope, 100}, 40}, {{500}, 60}, {{600}, 40}}},
      {4, 0, 100, {{{s2, 100}, 60}, {{500}, 40}, {{600}, 50}}},
      {4, 0, 0, {{{s0}, 60}, {{500}, 40}, {{600}, 50}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pattern) + " L1 " + std::to_string(c.l1) + " C1 " + std::to_string(c.c1));
    TumaIta_Bunkatu = c.pattern;
    Box(c.l1, c.c1);
    Develop(Tenkai_KoubaiBox);
    const std::vector<Plate_Read> plates = Plates();
    ASSERT_EQ(plates.size(), 2 + c.plates.size());
    for (const Plate_Read& p : plates) EXPECT_TRUE(Closes(p));
    const std::vector<Path_Read> paths = Paths();
    double wrapped = 0;
    for (std::size_t k = 0; k < c.plates.size(); ++k) {
      SCOPED_TRACE(k);
      const std::vector<double> faces = Band_Sections(paths[2 + k]);
      ASSERT_EQ(faces.size(), c.plates[k].faces.size());
      for (std::size_t i = 0; i < faces.size(); ++i) EXPECT_NEAR(faces[i], c.plates[k].faces[i], 1e-9) << i;
      EXPECT_NEAR(Kind_Now[11 + k], (Sum(faces) + c.plates[k].joints) * 300 / 1e6, 1e-9);
      wrapped += Sum(faces);
    }
    EXPECT_NEAR(wrapped, Sum(paths[0].drawn), 1e-9);
    EXPECT_EQ(TumaIta_Bunkatu, c.pattern);
    if (c.l1 == 200 && c.c1 == 100) Picture("sloped_box_pattern_" + std::to_string(c.pattern));
  }
}

// The pattern by the girth 1983.095: at most the one-plate length gives 1, at most the two-plate length 2,
// beyond it 4; a pattern already chosen stays, 3 included.
TEST_F(Sloped_Box_Test, PatternByGirth) {
  struct Case {
    double one, two;
    int16_t preset, pattern;
  };
  const Case cases[] = {
      {kGirth, 4000, 0, 1}, {1983, kGirth, 0, 2}, {1000, 1983, 0, 4}, {4000, 4000, 3, 3}, {4000, 4000, 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.one);
    TumaHago_Set.ﾂﾏ板長さ_1枚取 = c.one;
    TumaHago_Set.ﾂﾏ板長さ_2枚取 = c.two;
    TumaIta_Bunkatu = c.preset;
    Box();
    Develop(Tenkai_KoubaiBox);
    EXPECT_EQ(TumaIta_Bunkatu, c.pattern);
  }
}

// A pattern outside 1-4 would leave the body undeveloped: the run stops naming it and stores nothing.
TEST_F(Sloped_Box_Test, PatternOutsideOneToFourIsADevelopmentError) {
  TumaIta_Bunkatu = 5;
  Box();
  Run();
  EXPECT_EQ(Tenkai_Error_Text, Tenkai_Msg_Text(Tenkai_Msg::Box_Body_Pattern, {"勾配ﾎﾞｯｸｽ", "5"}));
  EXPECT_EQ(Item_Zahyou.Used_End(1), 0);
}

// The top's openings, measured level from the low end, unroll onto the strip: on the slope in its true
// length (the end of the slope still on it), beyond it along the flat top. The scan of a face stops at its
// first empty row. The side plates take faces 3 and 4 as they stand.
TEST_F(Sloped_Box_Test, OpeningsAlongTheBody) {
  Opening(1, 0, 250, 100, 350, 200);
  Opening(1, 1, 500, 100, 100, 200);
  Opening(1, 2, 550, 100, 50, 200);
  Opening(1, 4, 300, 100, 300, 200);  // after the empty row 3: not cut
  Opening(5, 0, 80, 60, 220, 140);
  Opening(6, 0, 70, 90, 230, 410);
  Opening(2, 0, 100, 40, 500, 260);
  Opening(3, 0, 100, 150, 500, 150);
  Box();
  Develop(Tenkai_KoubaiBox);
  const std::vector<Plate_Read> plates = Plates();
  using C = std::vector<std::pair<double, double>>;
  EXPECT_EQ(Centres(plates[0]), (C{{500, 150}}));
  EXPECT_TRUE(Centres(plates[1]).empty());
  const C body = Centres(plates[2]);
  ASSERT_EQ(body.size(), 6u);
  // Low end: across from its second edge, along from its foot.
  EXPECT_EQ(body[0], (std::pair<double, double>{220, 60}));
  const double slope_y[] = {200 + 250 * kSlope / 500, 200 + kSlope, 200 + kSlope + 50};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(body[1 + i].first, 100, 1e-9);
    EXPECT_NEAR(body[1 + i].second, slope_y[i], 1e-9);
  }
  EXPECT_NEAR(slope_y[0], 491.548, 1e-3);
  EXPECT_NEAR(slope_y[1], 783.095, 1e-3);
  EXPECT_NEAR(slope_y[2], 833.095, 1e-3);
  // High end from its top, bottom from the high end's side.
  EXPECT_NEAR(body[4].first, 70, 1e-9);
  EXPECT_NEAR(body[4].second, 200 + kSlope + 100 + 410, 1e-9);
  EXPECT_NEAR(body[5].first, 260, 1e-9);
  EXPECT_NEAR(body[5].second, kGirth - 600 + 500, 1e-9);
  // In four plates each face's openings go to its own plate from its start.
  TumaIta_Bunkatu = 4;
  Develop(Tenkai_KoubaiBox);
  const std::vector<Plate_Read> four = Plates();
  EXPECT_EQ(Centres(four[2]), (C{{220, 60}}));
  EXPECT_NEAR(Centres(four[3])[0].second, 250 * kSlope / 500, 1e-9);
  EXPECT_EQ(Centres(four[4]), (C{{70, 410}}));
  EXPECT_EQ(Centres(four[5]), (C{{260, 500}}));
}

// Entered without a low end and without a flat top, with a box correction of 4: the prepared low end (4)
// and flat top (2) are too short to draw, so the slope rises the whole high end over the whole bottom and
// the side plate closes. The body lies as entered (bottom, slope, high end, no low end), and the openings
// follow it: the top's start at the entered bottom, the low end's none.
TEST_F(Sloped_Box_Test, EnteredZerosWithACorrection) {
  Entered_Seam("BP");
  SizeHosei_Box[1][1][1][Tenkai_ItaAtsu_Code] = 4;
  Opening(1, 0, 250, 100, 350, 200);
  Opening(5, 0, 80, 60, 220, 140);
  Box(0, 0);
  Develop(Tenkai_KoubaiBox);
  ASSERT_EQ(Hosei_Applied, 4);
  const std::vector<Plate_Read> plates = Plates();
  ASSERT_EQ(plates.size(), 3u);
  for (const Plate_Read& p : plates) EXPECT_TRUE(Closes(p));
  const Path_Read side = Paths()[0];
  ASSERT_EQ(side.drawn.size(), 3u);
  EXPECT_NEAR(side.drawn[0], std::hypot(604.0, 504.0), 1e-9);
  EXPECT_NEAR(side.jumps_x, 0, 1e-9);
  EXPECT_NEAR(side.jumps_y, 0, 1e-9);
  EXPECT_NEAR(Kind_Now[9], 604.0 * 504 / 2 / 1e6, 1e-9);
  // The prepared slope: run 604 − 2, rise 504 − 4.
  EXPECT_NEAR(Dev5_KBoxSlope, std::hypot(602.0, 500.0), 1e-9);
  const std::vector<double> faces = Band_Sections(Paths()[2]);
  ASSERT_EQ(faces.size(), 3u);
  EXPECT_NEAR(faces[0], 600, 1e-9);
  EXPECT_NEAR(faces[1], Dev5_KBoxSlope, 1e-9);
  EXPECT_NEAR(faces[2], 500, 1e-9);
  // One opening only, the top's, shifted by half the W correction as every corrected face's opening is.
  const auto body = Centres(plates[2]);
  ASSERT_EQ(body.size(), 1u);
  EXPECT_NEAR(body[0].second, 600 + 250 / std::cos(Dev5_KBoxAngle * M_PI / 180) + Hosei_W / 2, 1e-9);
}

// With Boxハゼ抜きパターン 2 the side edges at a double joint leave K unseamed at that corner; 1 leaves only the
// joints' ends unseamed, as 2 does. In four plates the low end (double at both ends) differs by it, the slope
// (single at both) does not.
TEST_F(Sloped_Box_Test, UnseamedSidesAtDoubleJoints) {
  TumaHazeSiro_S = 8, TumaHazeSiro_W = 12;
  Tuma_Set.ハゼ抜き長さ = 4, Tuma_Set.ハゼ抜き長さ_W = 5, Tuma_Set.ハゼ抜き長さ_重ね回避_W = 7;
  const auto plates = [&](int16_t p) {
    Tuma_Set.Boxハゼ抜きパターン = p;
    TumaIta_Bunkatu = 4;
    Box();
    Develop(Tenkai_KoubaiBox);
    std::vector<Plate_Read> r = Plates();
    for (const Plate_Read& q : r) EXPECT_TRUE(Closes(q));
    return r;
  };
  const std::vector<Plate_Read> none = plates(0), one = plates(1), two = plates(2);
  ASSERT_EQ(two.size(), 6u);
  EXPECT_NE(one[2].moves, none[2].moves);  // the joints' ends
  EXPECT_NE(two[2].moves, one[2].moves);   // and the low end's sides
  EXPECT_EQ(two[3].moves, one[3].moves);
  EXPECT_EQ(plates(3)[2].moves, none[2].moves);
}

// Each band shape develops through the program's run, and a second run writes the same streams.
TEST_F(Sloped_Box_Test, EveryBandShapeDevelopsTheSameTwice) {
  struct Case {
    const char* shape;
    std::vector<std::pair<int, double>> sizes;
  };
  const std::vector<Case> cases = {
      {"勾配ﾎﾞｯｸｽ", {{Sym::W1, 600}, {Sym::H1, 300}, {Sym::L1, 200}, {Sym::L2, 500}, {Sym::C1, 100}}},
      {"消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型", {{Sym::W1, 400}, {Sym::W2, 300}, {Sym::W3, 300}, {Sym::W4, 800}, {Sym::H1, 250},
                           {Sym::L1, 500}, {Sym::F1, 200}, {Sym::F2, 200}, {Sym::F3, 200}, {Sym::F4, 200},
                           {Sym::R1, 100}, {Sym::C1, 100}, {Sym::C2, 100}}},
      {"短管_管末勾配", {{Sym::W1, 500}, {Sym::H1, 300}, {Sym::L1, 900}, {Sym::L2, 400}}},
  };
  Tuma_Set.ﾂﾏ板長さ_1枚取 = 3000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    TumaIta_Bunkatu = 0;
    Item(c.shape, {});
    for (const auto& [slot, value] : c.sizes) Entered_Sizes[static_cast<std::size_t>(slot)] = value;
    Run();
    ASSERT_EQ(Tenkai_Error_Text, "");
    const std::vector<double> first = Stored_Part();
    ASSERT_GT(first.size(), 40u);
    Run();
    EXPECT_EQ(Stored_Part(), first);
  }
}

}  // namespace
}  // namespace mrx6::set5_test
