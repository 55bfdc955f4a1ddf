// The drains developed, on the worked items of the shop: the side plates' areas by the chord polygon and
// the segments, the wraps' lengths and areas, the hole, and the checks a shop trusts (the net profile
// closes, the wraps are as long as the walls they close, the areas match a finely sampled profile).
#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/drain_slope/drain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/common/numeric.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/sizes.h"
#include "mrx6/development/drain_slope/frame.h"
#include "mrx6/development/drain_slope/set4_fixture.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace {

constexpr double Uchi_S = testing::Set4_Uchi_S, Uchi_W = testing::Set4_Uchi_W;

// A drain item as entered (slots by symbol), the joint straights 50 at both ends.
struct Drain_Item {
  const char* shape;
  double W1 = 300, H1 = 200, W2 = 250, F1 = 450, F2 = 550, F3 = 100, L1 = 850;
  double R1 = 100, R2 = 50, R3 = 0, R5 = 50, C1 = 370, C2 = 300, C3 = 80, C4 = 0, S1 = 400, S2 = 100;
};

// The worked ﾄﾞﾚﾝRR: a 400, b 500, e 100, t 750, E1 30; the bend of two arcs R 250, φ 36.8699°.
constexpr Drain_Item RR{"ﾄﾞﾚﾝRR"};
// The worked ﾄﾞﾚﾝ直直: square inner corner, slopes of 100 × 100 and 100 × 150, E1 30.
constexpr Drain_Item Tyoku{"ﾄﾞﾚﾝ直直", 300, 200, 250, 450, 550, 100, 0, 0, 0, 0, 50, 100, 470, 150, 80, 300, 100};

class Drain_Test : public testing::Set4_Test {
 protected:
  void SetUp() override { Set4_SetUp(50); }

  static void Item(const Drain_Item& d) {
    Shape(d.shape);
    Entered_Sizes = {};
    const std::pair<int, double> slots[] = {
        {Sym::W1, d.W1}, {Sym::H1, d.H1}, {Sym::W2, d.W2}, {Sym::H2, d.H1}, {Sym::F1, d.F1}, {Sym::F2, d.F2},
        {Sym::F3, d.F3}, {Sym::L1, d.L1}, {Sym::R1, d.R1}, {Sym::R2, d.R2}, {Sym::R3, d.R3}, {Sym::R5, d.R5},
        {Sym::C1, d.C1}, {Sym::C2, d.C2}, {Sym::C3, d.C3}, {Sym::C4, d.C4}, {Sym::S1, d.S1}, {Sym::S2, d.S2}};
    for (const auto& [slot, value] : slots) Entered_Sizes[static_cast<std::size_t>(slot)] = value;
  }
  // The entry alone on a part headed as the run heads it; the areas stay as the entry wrote them.
  void Develop(const Drain_Item& d) {
    Item(d);
    Lists_Empty();
    Stream_Put(Outline_List, Outline_Cnt, {Op::Part_Head, 1});
    Stream_Put(Rib_List, Rib_Cnt, {Op::Part_Head, 1});
    Stream_Put(Ori_List, Ori_Cnt, {Op::Part_Head, 1});
    Kind_Now = {};
    if (std::string(d.shape) == "ﾄﾞﾚﾝ直直") {
      Tenkai_Doren_Tyoku(Part_View);
    } else {
      Tenkai_Doren_R(Part_View);
    }
  }
};

// ---- Reading the lists back.

struct Step {
  double code, dx, dy, cx = 0, cy = 0;
};
struct Plate_Lines {
  double x0 = 0, y0 = 0;
  std::vector<Step> steps;
  std::vector<std::vector<double>> before;  // outline only: the openings before the start entry
};

std::size_t Width(double code) { return code == Op::Arc_CCW || code == Op::Arc_CW ? 5 : code == Op::Circle ? 2 : 3; }

// The plates of the outline (from 99 to 253) or of the inner-shape lines (from 99 to 254).
std::vector<Plate_Lines> Read(const Tenkai_List& list, double count, double end_code) {
  std::vector<Plate_Lines> out;
  std::size_t i = 0;
  const auto n = static_cast<std::size_t>(count);
  while (i < n) {
    if (list[i] != Op::Piece_Start) {
      i += list[i] == Op::Part_Head ? 2 : 1;
      continue;
    }
    Plate_Lines p;
    ++i;
    while (list[i] != Op::Start_Point) {
      const std::size_t w = Width(list[i]);
      p.before.emplace_back(list.begin() + static_cast<long>(i), list.begin() + static_cast<long>(i + w));
      i += w;
    }
    p.x0 = list[i + 1];
    p.y0 = list[i + 2];
    i += 3;
    while (list[i] != end_code) {
      Step s{list[i], list[i + 1], list[i + 2]};
      if (Width(list[i]) == 5) s.cx = list[i + 3], s.cy = list[i + 4];
      p.steps.push_back(s);
      i += Width(list[i]);
    }
    ++i;
    out.push_back(p);
  }
  return out;
}

double Sum_X(const std::vector<Step>& s) {
  double x = 0;
  for (const Step& t : s) x += t.dx;
  return x;
}
double Sum_Y(const std::vector<Step>& s) {
  double y = 0;
  for (const Step& t : s) y += t.dy;
  return y;
}

// The length of a drawn step: a line's, or an arc's R·φ from its centre and end.
double Length(const Step& s) {
  if (s.code != Op::Arc_CCW && s.code != Op::Arc_CW) return std::hypot(s.dx, s.dy);
  const double r = std::hypot(s.cx, s.cy);
  const double a0 = std::atan2(-s.cy, -s.cx), a1 = std::atan2(s.dy - s.cy, s.dx - s.cx);
  double turn = std::fabs(a1 - a0);
  if (turn > PI) turn = 2 * PI - turn;
  return r * turn;
}

// The points of the steps with every arc sampled in 4000 pieces.
std::vector<std::pair<double, double>> Sampled(double x, double y, const std::vector<Step>& steps) {
  std::vector<std::pair<double, double>> pts{{x, y}};
  for (const Step& s : steps) {
    if (s.code == Op::Arc_CCW || s.code == Op::Arc_CW) {
      const double cx = x + s.cx, cy = y + s.cy, r = std::hypot(s.cx, s.cy);
      const double a0 = std::atan2(-s.cy, -s.cx);
      double a1 = std::atan2(s.dy - s.cy, s.dx - s.cx);
      if (s.code == Op::Arc_CCW && a1 < a0) a1 += 2 * PI;
      if (s.code == Op::Arc_CW && a1 > a0) a1 -= 2 * PI;
      for (int k = 1; k <= 4000; ++k) {
        const double a = a0 + (a1 - a0) * k / 4000;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
      }
    } else {
      pts.push_back({x + s.dx, y + s.dy});
    }
    x += s.dx;
    y += s.dy;
  }
  return pts;
}

double Shoelace(const std::vector<std::pair<double, double>>& p) {
  double a = 0;
  for (std::size_t i = 0; i + 1 < p.size(); ++i) a += p[i].first * p[i + 1].second - p[i + 1].first * p[i].second;
  return std::fabs(a) / 2;
}

// The side plate's net profile split at its two joint boxes: the inner wall (before end 2's box), the
// outer wall (between the boxes) and the profile itself without the boxes.
struct Profile {
  std::vector<Step> inner, outer, net;
};
Profile Split_Side(const Plate_Lines& kei) {
  // Each box is a line out, the pen back (20), then three lines round the joint straight.
  std::vector<std::size_t> pens;
  for (std::size_t i = 0; i < kei.steps.size(); ++i)
    if (kei.steps[i].code == Op::Kei_Pen_Move) pens.push_back(i);
  EXPECT_EQ(pens.size(), 2u);
  Profile p;
  if (pens.size() != 2) return p;
  p.inner.assign(kei.steps.begin(), kei.steps.begin() + static_cast<long>(pens[0] - 1));
  p.outer.assign(kei.steps.begin() + static_cast<long>(pens[0] + 4),
                 kei.steps.begin() + static_cast<long>(pens[1] - 1));
  p.net = p.inner;
  p.net.push_back(kei.steps[pens[0] - 1]);
  p.net.insert(p.net.end(), p.outer.begin(), p.outer.end());
  p.net.push_back(kei.steps[pens[1] - 1]);
  return p;
}

double Total(const std::vector<Step>& s) {
  double l = 0;
  for (const Step& t : s) l += Length(t);
  return l;
}

TEST_F(Drain_Test, ReverseCurveDrainOfTheShop) {
  // Typed openings stay in the item and are not cut into the drain's plates.
  Kaikou_List[2][0] = {2, "四角", 100, 200, 100, 200, 60, 40};
  Kaikou_List[1][0] = {1, "丸", 50, 50, 50, 50, 30, 30};
  const auto typed = Kaikou_List;
  Develop(RR);
  EXPECT_NEAR(Plate_Area(1), 0.41111, 1e-9);
  EXPECT_NEAR(Plate_Area(2), 0.41111, 1e-9);
  // Li = 400 + 50π + 300 = 857.0796; Lo = 25π + 750 + 2 · 250 · 0.6435 + 370 + 30 = 1550.2904.
  EXPECT_NEAR(Plate_Area(3), 0.1914159, 1e-7);
  EXPECT_NEAR(Plate_Area(4), 0.3300581, 1e-7);
  const auto plates = Read(Outline_List, Outline_Cnt, Op::Piece_End);
  ASSERT_EQ(plates.size(), 4u);
  EXPECT_TRUE(plates[2].before.empty());
  // The hole on the outer wrap: 100 in from the net edge (x offset ﾊｾﾞｼﾛ_W 10), 371.7506 up from end 1:
  // the second arc 160.875, E1 30, the first arc 160.875 and 20 of C1 below the hole's height.
  ASSERT_EQ(plates[3].before.size(), 2u);
  EXPECT_EQ(plates[3].before[0][0], Op::Opening_Start);
  EXPECT_NEAR(plates[3].before[0][1], 10 + 100, 1e-9);
  EXPECT_NEAR(plates[3].before[0][2], 371.7506, 1e-4);
  EXPECT_EQ(plates[3].before[1], (std::vector<double>{Op::Circle, 25}));
  // The rest of the outer wall beyond the hole.
  const double Lo = (Plate_Area(4) - 0.02) * 1000000 / 200;
  EXPECT_NEAR(Lo - 371.7506, 1178.5398, 1e-4);
  for (std::size_t f = 0; f < Kaikou_List.size(); ++f)
    for (std::size_t n = 0; n < Kaikou_List[f].size(); ++n) {
      EXPECT_EQ(Kaikou_List[f][n].Men, typed[f][n].Men);
      EXPECT_EQ(Kaikou_List[f][n].Keijyou, typed[f][n].Keijyou);
      EXPECT_EQ(Kaikou_List[f][n].Y, typed[f][n].Y);
    }
}

// The streams of the worked ﾄﾞﾚﾝRR, worked by hand: the inner-shape lines (the net profile from the foot
// of the inner wall (F1, 0) with the joint boxes of both ends, 50 deep, and each wrap's net strip with its
// end boxes) and the outlines.
TEST_F(Drain_Test, ReverseCurveDrainStreamsWorkedByHand) {
  Develop(RR);
  const std::vector<double> side = {
      99, 4, 450, 0,
      1, 0, 400,                                // b'
      2, -100, 100, -100, 0,                    // the inner corner, R 100 about (350, 400)
      1, -300, 0,                               // a'
      1, 0, 250, 20, 0, -250, 1, -50, 0, 1, 0, 250, 1, 50, 0,  // end 2: its line and joint box
      1, 750, 0,                                // t
      3, 50, -50, 0, -50,                       // the top corner R 50
      1, 0, -370,                               // C1
      3, -50, -150, -250, 0,                    // the first arc, R 250 about (600, 330)
      2, -50, -150, 200, -150,                  // the second arc, about (1000, 30)
      1, 0, -30,                                // E1
      1, -300, 0, 20, 300, 0, 1, 0, -50, 1, -300, 0, 1, 0, 50,  // end 1
      254};
  const auto strip = [](double x0, double L) {
    return std::vector<double>{99, 4, x0, 0, 1, 0, L,
                               1, 200, 0, 20, -200, 0, 1, 0, 50, 1, 200, 0, 1, 0, -50,
                               1, 0, -L,
                               1, -200, 0, 20, 200, 0, 1, 0, -50, 1, -200, 0, 1, 0, 50, 254};
  };
  // Li = 400 + 50π + 300; Lo = 25π + 750 + two arcs of 250 turning φ (cos φ = 0.8) + C1 370 + E1 30.
  const double Li = 700 + 50 * PI, Lo = 25 * PI + 750 + 2 * 250 * std::atan2(3.0, 4.0) + 400;
  std::vector<double> expect = side;
  expect.insert(expect.end(), side.begin(), side.end());
  const std::vector<double> in = strip(Uchi_W, Li), out = strip(10, Lo);
  expect.insert(expect.end(), in.begin(), in.end());
  expect.insert(expect.end(), out.begin(), out.end());
  const std::vector<double> kei = Stream(Kei_List, Kei_Cnt);
  ASSERT_EQ(kei.size(), expect.size());
  for (std::size_t i = 0; i < kei.size(); ++i) EXPECT_NEAR(kei[i], expect[i], 1e-9) << "at " << i;

  // The outlines, on the seam lines: single seams 8 off the net profile (the inner corner's 5), double
  // seams 10 (the inner wrap's 6). An FG end stands its flange 15, steps over the corner's allowance and
  // stands its return 5, the run between marked as a connection edge (3073).
  const auto fg = [](double ux, double uy, double width, double s1, double s2) {
    // Along the edge's direction (ux, uy); the flange stands out along (-uy, ux).
    const double nx = -uy, ny = ux;
    return std::vector<double>{1, 15 * nx, 15 * ny, 1, s1 * ux, s1 * uy, 1, 5 * nx, 5 * ny,
                               3073, width * ux, width * uy,
                               1, -5 * nx, -5 * ny, 1, s2 * ux, s2 * uy, 1, -15 * nx, -15 * ny};
  };
  const auto cat = [](std::vector<double> a, const std::vector<double>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  std::vector<double> side_cut = {99, 4, 445, 0, 1, 0, 400, 2, -95, 95, -95, 0, 1, -300, 0};
  side_cut = cat(side_cut, fg(0, 1, 250, 5, 8));  // end 2, its start corner on the inner seam
  side_cut = cat(side_cut, {1, 750, 0, 3, 58, -58, 0, -58, 1, 0, -370,
                            3, -50 * 1.032, -150 * 1.032, -258, 0,           // R 250 + 8
                            2, -50 * 0.968, -150 * 0.968, 242 * 0.8, -242 * 0.6,  // R 250 − 8
                            1, 0, -30});
  side_cut = cat(side_cut, fg(-1, 0, 300, 8, 5));  // end 1, its end corner on the inner seam
  side_cut.push_back(253);
  const auto strip_cut = [&](double seam, double L) {
    std::vector<double> s = {99, 4, 0, 0, 1, 0, L};
    s = cat(s, fg(1, 0, 200, seam, seam));
    s = cat(s, {1, 0, -L});
    s = cat(s, fg(-1, 0, 200, seam, seam));
    s.push_back(253);
    return s;
  };
  std::vector<double> cut = cat(cat(side_cut, side_cut), strip_cut(Uchi_W, Li));
  // The outer wrap's hole before its start: its centre S2 = 100 in from the net edge at x 10.
  cut = cat(cut, {99, 5, 110, 30 + 2 * 250 * std::atan2(3.0, 4.0) + 20, 6, 25});
  const std::vector<double> outer = strip_cut(10, Lo);
  cut.insert(cut.end(), outer.begin() + 1, outer.end());
  const std::vector<double> got = Stream(Outline_List, Outline_Cnt, 2);
  ASSERT_EQ(got.size(), cut.size());
  // Seam edges are turned onto the outline with six decimals.
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], cut[i], 1e-6) << "at " << i;

  // The marking: the side plates at W1 / 2 + their start x, the wraps at H1 / 2 + their net offsets.
  EXPECT_EQ(Marking_Now.Marking[1].X1, 150 + 450);
  EXPECT_EQ(Marking_Now.Marking[3].X1, 100 + Uchi_W);
  EXPECT_EQ(Marking_Now.Marking[4].X1, 100 + 10);
  // The part's outline ends with 254 after the last plate, the count left on it for the run's close.
  EXPECT_EQ(Outline_List[static_cast<std::size_t>(Outline_Cnt)], Op::List_End);
  EXPECT_EQ(Outline_List[static_cast<std::size_t>(Outline_Cnt) - 1], Op::Piece_End);
}

TEST_F(Drain_Test, StraightDrainOfTheShop) {
  Develop(Tyoku);
  EXPECT_NEAR(Plate_Area(1), 0.412, 1e-9);
  EXPECT_NEAR(Plate_Area(2), 0.412, 1e-9);
  EXPECT_NEAR(Plate_Area(3), 0.2, 1e-9);
  // Lo = 141.4214 + 700 + 470 + 180.2776 + 30.
  EXPECT_NEAR(Plate_Area(4), 0.3243398, 1e-7);
  const auto plates = Read(Outline_List, Outline_Cnt, Op::Piece_End);
  ASSERT_EQ(plates.size(), 4u);
  // u2 180.2776 + E1 30 + the climb to 750 − 300: 450 − 150 − 30 = 270.
  ASSERT_FALSE(plates[3].before.empty());
  EXPECT_NEAR(plates[3].before[0][2], 480.2776, 1e-4);
  // The outer wall's five segments: a fold line across after each but the last (each drawn across and
  // returned by the pen), and end 2's line returned the same way.
  const auto kei = Read(Kei_List, Kei_Cnt, Op::Kei_Piece_End);
  ASSERT_EQ(kei.size(), 4u);
  int returns = 0;
  for (const Step& s : kei[3].steps) returns += s.code == Op::Kei_Pen_Move && s.dx == -200;
  EXPECT_EQ(returns, 4 + 1);
  // The inner wall of a square corner: b and a with one fold between.
  returns = 0;
  for (const Step& s : kei[2].steps) returns += s.code == Op::Kei_Pen_Move && s.dx == -200;
  EXPECT_EQ(returns, 1 + 1);

  // Without the upper slope the top runs the step F3 further and ends in a corner cut.
  Drain_Item flat = Tyoku;
  flat.C1 = 0;
  flat.C2 = 570;
  Develop(flat);
  const auto kei2 = Read(Kei_List, Kei_Cnt, Op::Kei_Piece_End);
  const Profile p = Split_Side(kei2[0]);
  ASSERT_FALSE(p.outer.empty());
  EXPECT_EQ(p.outer[0].dx, 800);
  EXPECT_EQ(Dev4.Edge_Cut4[7], "ハゼコーナーカット");
  EXPECT_EQ(Dev4.Edge_Cut4[10], "ハゼコーナーカット");
  EXPECT_EQ(Dev4.Edge_Cut4[8], "");
}

// The checks a shop trusts, over drains of every form and inner corner.
TEST_F(Drain_Test, ProfilesCloseAndWrapsAreAsLongAsTheirWalls) {
  Drain_Item rc_e0{"ﾄﾞﾚﾝR直"};
  rc_e0.R3 = 200, rc_e0.C3 = 40, rc_e0.C1 = 410;  // E1 0: the bend rises 290
  Drain_Item rc_short{"ﾄﾞﾚﾝR直"};
  rc_short.R3 = 200, rc_short.C3 = 55, rc_short.C1 = 395;  // E1 5
  Drain_Item chamfer = RR, square = RR, rc_square = rc_short;
  // R3 0: the bend a sharp corner into the tangent, below C1 or straight below the top corner.
  Drain_Item sharp_e0 = rc_e0, sharp_short = rc_short, sharp_no_c1{"ﾄﾞﾚﾝR直"};
  sharp_e0.R3 = sharp_short.R3 = 0;
  sharp_no_c1.C1 = 0, sharp_no_c1.C3 = 450;  // E1 400
  chamfer.R1 = 1;
  square.R1 = 0.5;  // develops as a square corner
  rc_square.R1 = 0;
  const Drain_Item tyoku_flat = [] {
    Drain_Item d = Tyoku;
    d.C1 = 0, d.C2 = 570, d.R1 = 100;
    return d;
  }();
  const struct {
    const char* name;
    Drain_Item item;
    int16_t ears;  // ﾐﾐ設定 of both seams
  } cases[] = {
      {"RR", RR, 2},           {"RR chamfer", chamfer, 2}, {"RR square", square, 2},
      {"R直 E1 0", rc_e0, 2},  {"R直 E1 5 ears 1", rc_short, 1}, {"R直 E1 5 ears 2", rc_short, 2},
      {"R直 square", rc_square, 1}, {"直直", Tyoku, 2},      {"直直 no upper slope", tyoku_flat, 1},
      {"R直 R3 0 E1 0", sharp_e0, 2}, {"R直 R3 0 E1 5 ears 1", sharp_short, 1},
      {"R直 R3 0 no C1", sharp_no_c1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Mimi_Set = {0, c.ears, c.ears};
    Develop(c.item);
    const auto kei = Read(Kei_List, Kei_Cnt, Op::Kei_Piece_End);
    const auto outline = Read(Outline_List, Outline_Cnt, Op::Piece_End);
    ASSERT_EQ(kei.size(), 4u);
    ASSERT_EQ(outline.size(), 4u);
    for (std::size_t p = 0; p < 4; ++p) {
      SCOPED_TRACE(p + 1);
      EXPECT_NEAR(Sum_X(kei[p].steps), 0, 1e-9);
      EXPECT_NEAR(Sum_Y(kei[p].steps), 0, 1e-9);
      EXPECT_NEAR(Sum_X(outline[p].steps), 0, 0.01);
      EXPECT_NEAR(Sum_Y(outline[p].steps), 0, 0.01);
    }
    // One group per plate in every list.
    int rib = 0, ori = 0;
    for (int i = 0; i < Rib_Cnt; ++i) rib += Rib_List[static_cast<std::size_t>(i)] == Op::Piece_Start;
    for (int i = 0; i < Ori_Cnt; ++i) ori += Ori_List[static_cast<std::size_t>(i)] == Op::Piece_Start;
    EXPECT_EQ(rib, 4);
    EXPECT_EQ(ori, 4);
    const Profile side = Split_Side(kei[0]);
    EXPECT_NEAR(Sum_X(side.net), 0, 1e-9);
    EXPECT_NEAR(Sum_Y(side.net), 0, 1e-9);
    // Each wrap is as long as the wall it closes: its area less the joint strips, over its width.
    const double strips = (50 * 200 + 50 * 200) / 1e6;
    EXPECT_NEAR((Plate_Area(3) - strips) * 1e6 / 200, Total(side.inner), 1e-6);
    EXPECT_NEAR((Plate_Area(4) - strips) * 1e6 / 200, Total(side.outer), 1e-6);
    // The side plate's area against its profile sampled finely, plus the joint strips 50 × (300 + 250).
    const double sampled = Shoelace(Sampled(0, 0, side.net)) / 1e6 + 50 * (300 + 250) / 1e6;
    EXPECT_NEAR(Plate_Area(1), sampled, 1e-5);
    EXPECT_EQ(Plate_Area(2), Plate_Area(1));
  }
}

// R3 0 lays the bend as a sharp corner: the wall runs straight from C1 into the tangent, both edges cut
// for the slope there, and the outer wrap is notched and folded at the corner, the tangent's length from
// end 1.
TEST_F(Drain_Test, RisingArcOfRadiusZeroIsASharpCorner) {
  Drain_Item d{"ﾄﾞﾚﾝR直"};
  d.R3 = 0, d.C3 = 40, d.C1 = 410;  // E1 0: the tangent runs 100 across and 300 - (50 - 40) = 290 down
  Develop(d);
  const double s = std::hypot(100, 290);
  EXPECT_EQ(Dev4.Edge_Cut4[11], "ハゼ勾配カット");
  EXPECT_EQ(Dev4.Edge_Cut4[14], "ハゼ勾配カット");
  const auto kei = Read(Kei_List, Kei_Cnt, Op::Kei_Piece_End);
  ASSERT_EQ(kei.size(), 4u);
  const Profile side = Split_Side(kei[0]);
  // The top, the top corner's arc, C1, the tangent.
  ASSERT_EQ(side.outer.size(), 4u);
  EXPECT_EQ(side.outer[2].dy, -410);
  EXPECT_NEAR(side.outer[3].dx, -100, 1e-9);
  EXPECT_NEAR(side.outer[3].dy, -290, 1e-9);
  // Lo = 25π + 750 + s + 410 over the wrap's width 200, with the joint strips.
  EXPECT_NEAR(Plate_Area(4), ((25 * PI + 750 + s + 410) * 200 + 2 * 50 * 200) / 1e6, 1e-9);
  // The outer wrap's net strip: the tangent up from end 1, the fold across, then the rest of the wall.
  const std::vector<Step>& wrap = kei[3].steps;
  ASSERT_GE(wrap.size(), 3u);
  EXPECT_NEAR(wrap[0].dy, s, 1e-9);
  EXPECT_EQ(wrap[1].dx, 200);
  EXPECT_EQ(wrap[1].code, 1);
  EXPECT_EQ(wrap[2].code, Op::Kei_Pen_Move);
  EXPECT_EQ(wrap[2].dx, -200);
  const auto outline = Read(Outline_List, Outline_Cnt, Op::Piece_End);
  ASSERT_EQ(outline.size(), 4u);
  // The side plate's arcs are the inner and the top corner, none of no radius.
  int arcs = 0;
  for (const Step& step : outline[0].steps)
    if (step.code == Op::Arc_CCW || step.code == Op::Arc_CW) {
      ++arcs;
      EXPECT_GT(std::hypot(step.cx, step.cy), 1);
    }
  EXPECT_EQ(arcs, 2);
}

TEST_F(Drain_Test, ShortStraightAboveEndOneDropsTheEars) {
  Drain_Item d{"ﾄﾞﾚﾝR直"};
  d.R3 = 200, d.C3 = 55, d.C1 = 395;  // E1 5
  Mimi_Set = {0, 1, 1};
  Develop(d);
  EXPECT_EQ(Dev4.Mimi_Off_S[1], -1);
  EXPECT_EQ(Dev4.Mimi_Off_W[1], -1);
  EXPECT_EQ(Dev4.Edge_Cut4[15], "ハゼ勾配カット");
  EXPECT_EQ(Dev4.Edge_Cut4[16], "");
  EXPECT_EQ(Dev4.Edge_Cut4[17], "");
  // The outer wrap's first segment (E1) is plain, and its net edge lies on the plate's edge.
  const auto outline = Read(Outline_List, Outline_Cnt, Op::Piece_End);
  ASSERT_EQ(outline.size(), 4u);
  ASSERT_FALSE(outline[3].steps.empty());
  EXPECT_EQ(outline[3].steps[0].code, 1);
  EXPECT_EQ(outline[3].steps[0].dy, 5);
  EXPECT_NEAR(outline[3].before[0][1], 0 + 100, 1e-9);
}

// The ear-off rule, by ear setting, joint and straight.
TEST_F(Drain_Test, EarOffRule) {
  const struct {
    int16_t ears_s, ears_w;
    const char* joint;
    double net_straight;  // TyokuSun_W1 less the flange margin
    double E;
    int16_t off_s, off_w;
  } cases[] = {
      {1, 1, "FG", 35, 5, -1, -1},   {1, 1, "FG", 35, 10, 0, 0},  {1, 1, "FG", 35, 0, 0, 0},
      {2, 2, "FG", 35, 5, 0, 0},     {2, 3, "共板", 5, 5, -1, -1}, {2, 3, "共板", 10, 5, 0, 0},
      {1, 3, "FG", 35, 5, -1, 0},    {2, 1, "FG", 35, 9.5, 0, -1},
  };
  // The joint is the item's stored name, whatever language the program's words are shown in.
  for (const char* language : {"日本語", "英語"})
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(language) + " " + c.joint + " " + std::to_string(c.E));
    Lang_Words_Set(language);
    Mimi_Set = {0, c.ears_s, c.ears_w};
    Dev4 = {};
    Dev4.Setu_Kind1 = c.joint;
    Dev4.Tyoku_Net1 = c.net_straight;
    Dev4_Mimi_Off(1, c.E);
    EXPECT_EQ(Dev4.Mimi_Off_S[1], c.off_s);
    EXPECT_EQ(Dev4.Mimi_Off_W[1], c.off_w);
    EXPECT_EQ(Dev4.Mimi_Off_S[2], 0);
  }
}

// A drain gives the same part whatever was developed before it.
TEST_F(Drain_Test, EveryDrainSetsWhatItReads) {
  const auto stored = [] {
    Tenkai_Call_Item();
    EXPECT_EQ(Tenkai_Error_Text, "");
    std::vector<double> s;
    for (const Tenkai_Item_Stream* st : {&Item_Zahyou, &Item_Kei, &Item_Rib, &Item_Ori})
      for (int i = 0; i < st->Used_End(1); ++i) s.push_back((*st)(1, i));
    s.insert(s.end(), Item_Kind[1].begin() + 8, Item_Kind[1].begin() + 13);
    return s;
  };
  Item(Tyoku);
  const std::vector<double> fresh = stored();
  ASSERT_FALSE(fresh.empty());
  // An R直 with its ears dropped and its cut kinds in every slot, and a sloped hopper.
  Mimi_Set = {0, 1, 1};
  Drain_Item d{"ﾄﾞﾚﾝR直"};
  d.R3 = 200, d.C3 = 55, d.C1 = 395;
  Item(d);
  stored();
  Shape("勾配_ﾎｯﾊﾟｰ");
  Tenkai_Call_Item();
  Mimi_Set = {0, 2, 2};
  Item(Tyoku);
  EXPECT_EQ(stored(), fresh);
}

// Sizes whose geometry has no value end as a development error, with nothing stored.
TEST_F(Drain_Test, SizesWithoutABendStoreNothing) {
  // R3 equal to the run with no rise: the bend's end point is the arc's centre.
  Drain_Item d{"ﾄﾞﾚﾝR直"};
  d.R3 = 100, d.C2 = 0, d.C1 = 670;
  Item(d);
  Tenkai_Call_Item();
  EXPECT_EQ(Tenkai_Error_Text, "ﾄﾞﾚﾝR直はこの寸法では展開できません。寸法を見直してください。");
  EXPECT_EQ(Item_Zahyou.Used_End(1), 0);
}

// A part whose outline has no room left for the drain's plates ends the development, never writing past
// the list.
TEST_F(Drain_Test, AFullOutlineEndsTheDevelopment) {
  Item(RR);
  Lists_Empty();
  Outline_Cnt = static_cast<double>(Tenkai_List_Size) - 11;
  EXPECT_THROW(Tenkai_Doren_R(Part_View), Tenkai_Error);
  EXPECT_LE(Outline_Cnt, static_cast<double>(Tenkai_List_Size));
}

TEST_F(Drain_Test, PicturesOfTheThreeDrains) {
  Drain_Item rc{"ﾄﾞﾚﾝR直"};
  rc.R3 = 200, rc.C3 = 55, rc.C1 = 395;
  for (const auto& [item, name] :
       {std::pair{RR, "drain_rr"}, std::pair{rc, "drain_r_straight"}, std::pair{Tyoku, "drain_straight"}}) {
    SCOPED_TRACE(name);
    Item(item);
    Tenkai_Call_Item();
    ASSERT_EQ(Tenkai_Error_Text, "");
    // Zoomed out as the user would, so that all four plates are in the picture.
    for (const double shown = View_Scale; View_Scale > shown * 0.4;) Tenkai_Zoom(1);
    Png(1, name);
  }
}

}  // namespace
}  // namespace mrx6
