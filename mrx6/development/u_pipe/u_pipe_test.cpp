// The U pipe as its driver develops it: the turns, clearances and lengths worked out by hand, the U plate's
// inner shape entry by entry, the side-plate edges, and every plate measured as a shop would (closed
// contours, both edges walked as drawn against the developed lengths and the side-plate edges, the area by
// the shoelace over the drawn plate).
#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/u_pipe/u_pipe.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/common/entry_shape_state.h"
#include "mrx6/development/plate_fixture.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/detour_edges.h"
#include "mrx6/development/core/detour_state.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/detour_sides.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace ukan_test {
namespace {

const std::string N = Tuma_Cut_None, Q = Tuma_Cut_Square, V = Tuma_Cut_V;
using Pt = std::pair<double, double>;

// The U plate's inner shape walked as drawn: the inner edge (from the start up to end 2, and again after
// end 1 back to the start), the outer edge between the ends, arcs as R·θ sampled every 0.05°, and the
// shoelace area of the whole walk, which goes round the plate and round the joint boxes of both ends.
struct U_Walk {
  double inner = 0, outer = 0, area = 0;
  Pt end{};
};

U_Walk Walk(const std::vector<double>& kei) {
  U_Walk w;
  std::vector<Pt> all{{kei.at(2), kei.at(3)}};
  int part = 1;  // 1 inner edge to end 2, 2 outer edge, 3 inner edge after end 1
  for (std::size_t i = 4; i < kei.size() && kei[i] != 254;) {
    const double c = kei[i];
    const auto [x, y] = all.back();
    // A move followed by the same move back is a connection edge; its joint box follows.
    if (c == 1 && i + 3 < kei.size() && kei[i + 3] == 20) {
      for (int k = 0; k < 5; ++k, i += 3) all.push_back({all.back().first + kei[i + 1], all.back().second + kei[i + 2]});
      ++part;
      continue;
    }
    const double len = Walk_Stream_Step(kei, i, x, y, 0.05 * PI / 180, all);
    (part == 2 ? w.outer : w.inner) += len;
  }
  double sum = 0;
  for (std::size_t k = 0; k + 1 < all.size(); ++k) sum += all[k].first * all[k + 1].second - all[k + 1].first * all[k].second;
  w.area = std::fabs(sum) / 2;
  w.end = {all.back().first - all.front().first, all.back().second - all.front().second};
  return w;
}

class UKan_Test : public Erubo_Plate_Test {
 protected:
  // The module the test's last development returned.
  Hari_Module module_;
  void SetUp() override {
    Erubo_Plate_Test::SetUp();
    TyokuSun_W1 = TyokuSun_W2 = TyokuSun_W3 = TyokuSun_W4 = 0;
    Wrap_Item_Plain();
    Hand_Item();
  }
  // The U pipe worked by hand: arms 200 wide turning by 90 on both sides, a middle of 300 along the inner
  // edge, inner straights 125 and outer 325 beside each turn, radii 100 inside and 200 outside, no joint
  // allowances. Each inner arc leaves 25 of its straights, each outer arc 125.
  void Hand_Item() {
    Shape("U字管");
    auto& s = Entered_Sizes;
    s = {};
    s[0] = s[2] = 400;
    s[1] = s[3] = 200;
    s[12] = 300;
    s[31] = s[32] = s[33] = s[34] = 125;
    s[35] = s[36] = s[37] = s[23] = 325;
    s[16] = s[18] = 100;
    s[17] = s[19] = 200;
    s[38] = s[39] = 90;
    Sizes_M();
  }

  // Both turns sloped (a1, a2) with sharp-corner sizes that close: inner straights 125 from each inner
  // corner, arms 200 wide and a middle 200 wide. The outer corner of a turn by a lies beyond the inner one
  // by h_mid / sin a - h_leg / tan a along the leg and h_leg / sin a - h_mid / tan a along the middle.
  void Sloped(double a1, double a2) {
    auto& s = Entered_Sizes;
    const double h = 200, r1 = a1 * PI / 180, r2 = a2 * PI / 180;
    s[5] = h;
    s[38] = a1, s[39] = a2;
    s[35] = s[36] = 125 + h / std::sin(r1) - h / std::tan(r1);
    s[23] = s[37] = 125 + h / std::sin(r2) - h / std::tan(r2);
    Sizes_M();
  }

  // The driver into a fresh part: the U plate twice and the two side plates, each a closed contour; the U
  // plates measured as a shop would.
  void Develop(const std::string& picture = "") {
    Part_Next();
    module_ = Develop_UjiKan(Part_View);
    const Hari_Module& m = module_;
    EXPECT_EQ(Outline_List[static_cast<std::size_t>(Outline_Cnt)], 254);
    EXPECT_EQ(Expect_Contours_Return(Stream(Outline_List, Outline_Cnt), 0.005), 4);
    kei_ = Stream(Kei_List, Kei_Cnt);
    area_ = {Plate_Area(1), Plate_Area(2)};
    for (int p = 1; p <= 2; ++p) {
      SCOPED_TRACE("U plate " + std::to_string(p));
      walk_ = Walk(Nth_Block(kei_, p, 254));
      // Closed to what the set-backs, kept to 0.001, leave on a sloped turn.
      EXPECT_LT(std::hypot(walk_.end.first, walk_.end.second), 0.005);
      // Four arc segments booked to 5 decimals of a square metre.
      EXPECT_NEAR(area_[p - 1], walk_.area / 1e6, 2.5e-5);
      // A turn without arc books the quarter arc of its unit radius into the inner length; its side
      // plate edges are the diagonals.
      const bool diagonal = m.Hari_Rad[1] == 1 || m.Hari_Rad[3] == 1;
      if (!diagonal) {
        EXPECT_NEAR(walk_.inner, m.Hari_DevLen1, 0.01);
      }
      EXPECT_NEAR(walk_.outer, m.Hari_DevLen2, 0.01);
    }
    // Each side plate's long edges run the length of the U plate's edge they are seamed to.
    for (int l = 1; l <= 2; ++l) {
      EXPECT_NEAR(Hari_Edge_Sum(1, l, m.Hari_PlateOut[2]), walk_.inner, 0.01);
      EXPECT_NEAR(Hari_Edge_Sum(2, l, m.Hari_PlateOut[3]), walk_.outer, 0.01);
    }
    if (!picture.empty()) {
      Part_Close(Part_View);
      View_Scale = Preview_Scale(Part_Block[0] + 2 * Part_Block[1], Part_Block[12] + 2 * Part_Block[3] + 600);
      Png(1, picture);
    }
  }

  static void Expect_Stream(const std::vector<double>& got, const std::vector<double>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-6) << i;
  }
  struct Edge {
    double len;
    std::string s, e;
  };
  static void Expect_Line(int side, int line, const std::vector<Edge>& edges) {
    double sum = 0;
    for (std::size_t k = 1; k <= edges.size(); ++k) {
      SCOPED_TRACE("side " + std::to_string(side) + " line " + std::to_string(line) + " edge " + std::to_string(k));
      const Hari_EdgeRec& r = Hari_Edge[side][line][k];
      const Edge& e = edges[k - 1];
      sum += e.len;
      EXPECT_EQ(r.dx, 0);
      EXPECT_NEAR(r.dy, e.len, 1e-3);
      EXPECT_NEAR(r.length, std::fabs(e.len), 1e-3);
      EXPECT_EQ(r.Cut_S, e.s);
      EXPECT_EQ(r.Cut_E, e.e);
      EXPECT_EQ(r.Ang_S, 180);
      EXPECT_EQ(r.Ang_E, 180);
      EXPECT_NEAR(r.LengthSum, sum, 1e-3);
    }
  }

  std::vector<double> kei_;
  std::array<double, 2> area_{};  // as the driver left them, before the part is closed and stored
  U_Walk walk_;
};

// ---- Worked by hand.

// Radii 100 / 200 inside and out at both 90° turns: set-backs equal to the radii, clearances 25 and 125.
// The inner edge is 4·25 + 300 + two quarter arcs of 100 = 400 + 100π; the outer 300 + 4·125 + two of 200.
// The plate is the outer box 325 × 950 less the notch 125 × 550 (240,000 mm²) less the two outer corners
// (200² - π·200²/4 each) plus the two inner fillets (100² - π·100²/4): 227,124 mm². The chords close on
// 0.21 m², and the segments booked to 5 decimals give 0.21 + 2·0.01142 - 2·0.00285 = 0.22714.
TEST_F(UKan_Test, UPipeWithArcTurnsByHand) {
  Develop("ukan_arcs");
  const Hari_Module& m = module_;
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(m.Hari_Rad[k], k % 2 == 1 ? 100 : 200) << k;
  EXPECT_EQ(m.Hari_Gap[5], 25);
  EXPECT_EQ(m.Hari_Gap[6], 25);
  EXPECT_EQ(m.Hari_Gap[9], 25);
  EXPECT_EQ(m.Hari_Gap[10], 25);
  for (int k : {3, 4, 13, 14}) EXPECT_EQ(m.Hari_Gap[k], 125) << k;
  EXPECT_NEAR(m.Hari_DevLen1, 400 + 100 * PI, 1e-9);
  EXPECT_NEAR(m.Hari_DevLen1, 714.159, 1e-3);
  EXPECT_NEAR(m.Hari_DevLen2, 800 + 200 * PI, 1e-9);
  EXPECT_NEAR(m.Hari_DevLen2, 1428.319, 1e-3);
  const double exact = (240000 - 2 * (40000 - PI * 40000 / 4) + 2 * (10000 - PI * 10000 / 4)) / 1e6;
  EXPECT_NEAR(exact, 0.227124, 1e-6);
  EXPECT_NEAR(area_[0], 0.21 + 2 * 0.01142 - 2 * 0.00285, 1e-12);
  EXPECT_NEAR(area_[0], exact, 2e-5);
  EXPECT_EQ(area_[1], area_[0]);

  // The plate from (125, 325), the corner of the inner edge at end 1 (end 1's arm reaches 125 left, the
  // outer arc of turn 1 325 down): up the inner edge, the inner arc of turn 2, the end-2 edge with its
  // (empty) joint box, the outer edge round both turns, end 1, the inner arc of turn 1 back to the start.
  const double HS = HazeSiro_S;
  Expect_Stream(Nth_Block(kei_, 1, 254), {99, 4, 125 + HS, 325,
                                 1, 0, 325,
                                 2, -100, 100, -100, 0,
                                 1, -25, 0,
                                 1, 0, 200, 20, 0, -200, 1, 0, 0, 1, 0, 200, 1, 0, 0,
                                 1, 125, 0,
                                 3, 200, -200, 0, -200,
                                 1, 0, -550,
                                 3, -200, -200, -200, 0,
                                 1, -125, 0,
                                 1, 0, 200, 20, 0, -200, 1, 0, 0, 1, 0, 200, 1, 0, 0,
                                 1, 25, 0,
                                 2, 100, 100, 0, 100,
                                 1, 0, 25,
                                 254});
  EXPECT_EQ(Nth_Block(kei_, 2, 254), Nth_Block(kei_, 1, 254));
  // No ribs and no folds: each U plate's groups are empty.
  EXPECT_EQ(Stream(Rib_List, 6, 2), (std::vector<double>{99, 253, 99, 253}));
  EXPECT_EQ(Stream(Ori_List, 6, 2), (std::vector<double>{99, 253, 99, 253}));

  // One edge per side plate, as long as its edge of the U plate, plain at both ends.
  EXPECT_EQ(m.Hari_PlateOut[2], 1);
  EXPECT_EQ(m.Hari_PlateOut[3], 1);
  Expect_Line(1, 1, {{m.Hari_DevLen1, N, N}});
  Expect_Line(1, 2, {{-m.Hari_DevLen1, N, N}});
  Expect_Line(2, 1, {{m.Hari_DevLen2, N, N}});
  Expect_Line(2, 2, {{-m.Hari_DevLen2, N, N}});
  EXPECT_EQ(m.Hari_SetuNo1, 1);
  EXPECT_EQ(m.Hari_SetuNo2, 2);
}

// Both inner turns without arc (radius 1) and both outer turns sharp (0): the inner edge runs the middle
// 300 between two corner diagonals (−125, 125) and (125, 125), 176.777 each; the outer edge is the three
// straights 325, 950, 325. The plate is the outer box 325 × 950 less the trapezoid notch (550 + 300) / 2 ·
// 125 = 53,125: 255,625 mm², with no segments.
TEST_F(UKan_Test, UPipeWithTurnsWithoutArcAndSharpTurnsByHand) {
  auto& s = Entered_Sizes;
  s[16] = s[18] = 1;
  s[17] = s[19] = 0;
  Develop("ukan_diagonals");
  const Hari_Module& m = module_;
  const double d = std::hypot(125, 125);
  EXPECT_NEAR(m.UKan_Work[11], d, 1e-9);
  EXPECT_NEAR(m.UKan_Work[14], d, 1e-9);
  EXPECT_NEAR(m.Hari_DevLen1, 300 + 2 * d + 2 * (PI / 2), 1e-9);
  EXPECT_NEAR(m.Hari_DevLen2, 1600, 1e-9);
  EXPECT_NEAR(area_[0], 0.255625, 1e-9);

  // A turn without arc starts the inner shape on the plate's corner itself (no seam step); the origin is
  // taken from the unit arcs the radius 1 stands for.
  Expect_Stream(Nth_Block(kei_, 1, 254), {99, 4, 1, 325,
                                 1, 0, 300,
                                 1, -125, 125,
                                 1, 0, 200, 20, 0, -200, 1, 0, 0, 1, 0, 200, 1, 0, 0,
                                 1, 325, 0,
                                 1, 0, -950,
                                 1, -325, 0,
                                 1, 0, 200, 20, 0, -200, 1, 0, 0, 1, 0, 200, 1, 0, 0,
                                 1, 125, 125,
                                 254});

  // Three edges per side plate: notches where the diagonals meet the middle, the square base cut where a
  // diagonal meets a connection edge; notches at the sharp outer turns.
  EXPECT_EQ(m.Hari_PlateOut[2], 3);
  EXPECT_EQ(m.Hari_PlateOut[3], 3);
  Expect_Line(1, 1, {{d, Q, V}, {300, V, V}, {d, V, Q}});
  Expect_Line(1, 2, {{-d, Q, V}, {-300, V, V}, {-d, V, Q}});
  Expect_Line(2, 1, {{325, N, V}, {950, V, V}, {325, V, N}});
  Expect_Line(2, 2, {{-325, N, V}, {-950, V, V}, {-325, V, N}});
}

// ---- Measured: the mixed turns and sloped arms, each developed plate checked as a shop would.

TEST_F(UKan_Test, MixedTurnsAndSlopedArmsMeasured) {
  struct Case {
    const char* name;
    double r1, r2, r3, r4, a1, a2, allow;
    int count1, count2;
  };
  const Case cases[] = {
      {"ukan_inner1_arc_inner2_sharp", 100, 200, 0, 0, 90, 90, 0, 2, 2},
      {"ukan_inner1_sharp_outer_arcs", 0, 200, 100, 200, 90, 90, 0, 2, 1},
      {"ukan_sloped_arms", 100, 200, 100, 200, 60, 75, 15, 1, 1},
      {"ukan_sloped_without_arc", 1, 0, 100, 200, 60, 45, 15, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto& s = Entered_Sizes;
    s[16] = c.r1, s[17] = c.r2, s[18] = c.r3, s[19] = c.r4;
    Sloped(c.a1, c.a2);
    TyokuSun_W1 = TyokuSun_W2 = c.allow;
    Develop(c.name);
    EXPECT_EQ(module_.Hari_PlateOut[2], c.count1);
    EXPECT_EQ(module_.Hari_PlateOut[3], c.count2);
  }
}

// ---- Sizes.

// A straight shorter than its end's straight length stays that length; a radius larger than its straights
// allow is cut to min(straight) / tan(angle / 2), rounded to 3 decimals.
TEST_F(UKan_Test, StraightsAndRadiusLimits) {
  auto& s = Entered_Sizes;
  s[31] = 10;
  s[38] = 60;
  s[18] = 500;
  TyokuSun_W1 = TyokuSun_W2 = 15;
  Part_Next();
  module_ = Develop_UjiKan(Part_View);
  const Hari_Module& m = module_;
  EXPECT_EQ(m.Hari_Str[1], 15);
  EXPECT_EQ(m.Hari_Str[4], 110);
  EXPECT_EQ(m.Hari_Str[8], 310);
  EXPECT_EQ(m.Hari_Str[3], 125);  // unreduced
  EXPECT_NEAR(m.Hari_Rad[1], 15 / std::tan(PI / 6), 5e-4);
  EXPECT_EQ(m.Hari_Rad[1], Round_Off(15 / std::tan(PI / 6), -3));
  EXPECT_EQ(m.Hari_Rad[3], 110);
}

// The middle piece of a divided wrap takes connection ends 3 and 4 and their straight lengths.
TEST_F(UKan_Test, DividedWrapMiddleTakesEnds3And4) {
  Entered_Shape("ﾊﾘﾏｷ_分割");
  TyokuSun_W1 = TyokuSun_W2 = 50;
  TyokuSun_W3 = 10, TyokuSun_W4 = 20;
  Part_Next();
  module_ = Develop_UjiKan(Part_View);
  const Hari_Module& m = module_;
  EXPECT_EQ(m.Hari_SetuNo1, 3);
  EXPECT_EQ(m.Hari_SetuNo2, 4);
  EXPECT_EQ(m.Hari_SetuAllow1, 10);
  EXPECT_EQ(m.Hari_SetuAllow2, 20);
  EXPECT_EQ(m.Hari_Str[1], 115);
  EXPECT_EQ(m.Hari_Str[4], 105);
}

// Both U plates are one plate cut twice, and both are marked at the same point of their end-1 leg: the
// end-1 straight allowance moves that point along the leg, the end-2 allowance (which shortens only the
// end-2 leg) moves no mark. With the turns of 90° the mark stands at |X0| - (S31 - A1) + 70 across.
TEST_F(UKan_Test, BothUPlatesAreMarkedOnTheirEnd1Leg) {
  const auto marks = [&] {
    Part_Next();
    Tenkai_UjiKan(Part_View);
    std::vector<Pt> out;
    for (int n = 1; n <= 4; ++n) out.push_back({Marking_Now.Marking[n].X1, Marking_Now.Marking[n].Y1});
    return out;
  };
  const std::vector<Pt> plain = marks();
  EXPECT_EQ(plain[0], plain[1]);
  TyokuSun_W2 = 20;
  EXPECT_EQ(marks(), plain);
  // X0 stays -125 and Y0 -325 with either allowance of 20 (the arcs of 100 and 200 still fit the legs).
  TyokuSun_W2 = 0, TyokuSun_W1 = 20;
  const std::vector<Pt> moved = marks();
  for (int n = 0; n < 2; ++n) {
    EXPECT_DOUBLE_EQ(moved[n].first, plain[n].first + 20) << n;
    EXPECT_DOUBLE_EQ(moved[n].second, plain[n].second) << n;
  }
  EXPECT_EQ(moved[2], plain[2]);
  EXPECT_EQ(moved[3], plain[3]);
}

// Radii that match no side-plate layout are development errors naming the case.
TEST_F(UKan_Test, RadiiWithoutASidePlateLayoutAreDevelopmentErrors) {
  struct Case {
    double r1, r3, r2;
    const char* says;  // the reason the user reads
  };
  for (const Case& c : {Case{0, 1, 200, "U字管の内側の曲げ R1 0 と R3 1 の組み合わせでは側板が割り付けられません。"},
                        Case{1, 0, 200, "U字管の内側の曲げ R1 1 と R3 0 の組み合わせでは側板が割り付けられません。"},
                        Case{-5, 100, 200, "U字管の内側のRにマイナスの寸法があります。"},
                        Case{100, 100, -1, "U字管の外側のRにマイナスの寸法があります。"}}) {
    SetUp();
    Entered_Sizes[16] = c.r1, Entered_Sizes[18] = c.r3, Entered_Sizes[17] = c.r2;
    Part_Next();
    try {
      module_ = Develop_UjiKan(Part_View);
      ADD_FAILURE() << c.says;
    } catch (const Tenkai_Error& e) {
      EXPECT_EQ(std::string(e.what()), c.says);
    }
  }
}

// The divided wrap whose second S runs 300 m for an offset of 206 (H1 505 H2 50 H3 187 F1 351 F2 206 L1
// 530 L2 673 L3 300590), as its check stores it: the angle of the second S kept as 0.052, its straights
// and radii those of the 0.0524180° the split S works out (tan of half that angle over the inner radius
// of 164,280,608 mm is its straight of 75,147.488). Laid at 0.052 the U piece's legs of 75 m and 150 m
// ran off those straights: the piece missed its start by -0.54 mm across. Developed through the run,
// every piece closes, and each side plate of the U piece runs the length of the edge it wraps: along the
// inner and the outer line of the piece, the straights to the bends' corners less each bend's two
// set-backs, plus its arc.
TEST_F(UKan_Test, ANearlyStraightDividedWrapsUPieceClosesOnItsEdges) {
  Entered_Shape("ﾊﾘﾏｷ_分割");
  const double stored[51] = {500, 505, 0, 50, 346, 187, 118.5, 0, 351, 206, 669, 69, 530, 673, 300590, 301793,
                             73, 92.196, 164280608.034, 164280608.034, 431.834655441756, 279.196, 164280726.534,
                             164280658.034, 0, 0, 0, 0, 0, 0, 75147.488, 88.716, 88.716, 88.716, 88.716, 75147.488,
                             75147.488, 75147.488, 87.797, 0.052, 0, 415.542, 580.778, 262.542, 427.778, 273.322,
                             150021.794, 150021.763, 273.29, 73.489, 92.194};
  auto& s = Entered_Sizes;
  s = {};
  for (int k = 0; k < 51; ++k) s[k] = stored[k];
  Tenkai_Call_Item();
  EXPECT_EQ(Tenkai_Error_Text, "");
  ASSERT_EQ(Part_Count[0], 3);
  for (int part = 1; part <= 3; ++part) {
    const int last = static_cast<int>(Item_Zahyou_Last[static_cast<std::size_t>(part)]);
    int contours = 0;
    for (int i = 2; i < last; ++i) {
      if (Item_Zahyou(part, i) != Op::Piece_Start || Item_Zahyou(part, i + 1) != Op::Start_Point) continue;
      double x = 0, y = 0;
      int j = i + 4;
      for (; j <= last && Item_Zahyou(part, j) != Op::Piece_End;) {
        const int kind = static_cast<int>(Item_Zahyou(part, j)) % 256;
        x += Item_Zahyou(part, j + 1), y += Item_Zahyou(part, j + 2);
        j += kind == 2 || kind == 3 ? 5 : 3;
      }
      ++contours;
      EXPECT_LT(std::hypot(x, y), 0.01) << "part " << part << " contour " << contours;
      i = j;
    }
    EXPECT_GT(contours, 0) << "part " << part;
  }
  // The U piece: turn 1 by 87.797° on the first S's inner straights 88.716 (its radius 92.196 held by them
  // to 88.716 / tan(43.8985°)) and outer straights 262.542 and 427.778 (radius 279.196); turn 2 by the
  // worked-out angle on the inner straights of 75,147.488 and the outer of 273.322 and 150,021.794; the
  // middle run of 673 between them on both lines.
  const double a1 = 87.797 * PI / 180, a2 = 0.05241803874751722 * PI / 180;
  const auto line = [](double c1, double c2, double r, double a) {
    const double held = std::min(r, std::min(c1, c2) / std::tan(a / 2));
    return c1 + c2 - 2 * held * std::tan(a / 2) + held * a;
  };
  const double inner = line(88.716, 88.716, 92.196, a1) + 673 + line(75147.488, 75147.488, 164280608.034, a2);
  const double outer = line(262.542, 427.778, 279.196, a1) + 673 + line(273.322, 150021.794, 164280726.534, a2);
  double side1 = 0, side2 = 0;
  for (int k = 1; k <= 3; ++k) side1 += Hari_Edge[1][1][k].length, side2 += Hari_Edge[2][1][k].length;
  EXPECT_NEAR(side1, inner, 0.01);
  EXPECT_NEAR(side2, outer, 0.01);
}

// Through the development run: the U pipe row develops one part of four plates.
TEST_F(UKan_Test, TheRunDevelopsAUPipe) {
  Tenkai_Call_Item();
  EXPECT_EQ(Tenkai_Error_Text, "");
  EXPECT_EQ(Part_Count[0], 1);
}

}  // namespace
}  // namespace ukan_test
}  // namespace mrx6
