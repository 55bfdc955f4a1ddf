// The S90 offset pipe developed: the plan values of the crank worked by hand, the flat and warped S plates
// and the side plates measured as a shop would (closed contours, each drawn side as long as the side plate
// seamed to it, areas by textbook formulas), the cut kinds of the corners, and the sizes whose warped
// plate could not be rolled to fit ending in a development error with nothing stored.
#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/s90/s90.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/plate_fixture.h"
#include "mrx6/development/s90/state.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace s90_test {
namespace {

const std::string N = Tuma_Cut_None, Slope = Tuma_Cut_Slope, Square = Tuma_Cut_Square;

class S90_Test : public Erubo_Plate_Test {
 protected:
  void SetUp() override {
    Erubo_Plate_Test::SetUp();
    Shape("S90");
    TyokuSun_W1 = TyokuSun_W2 = 30;
    Mimi_Set = {0, 1, 1};
    Part_Count = {1, 1};
    // The double-seam cuts as the single-seam ones: a rising top slopes the side plates' corners.
    HazeCut_Table[2] = HazeCut_Table[1];
    Item(300, 300, 300, 300, 500, 500, 900, 100, 400, 100, 400);
  }
  // A plain crank: legs and middle run 300 wide, legs 500 long with 30 of straight at
  // each end, the legs 900 apart (600 clear), inner radii 100 and outer 400 at both bends.
  void Item(double w1, double h1, double w2, double w3, double f1, double f2, double l1, double r1,
                   double r2, double r3, double r4, double top_up = 0, double bottom_up = 0) {
    auto& s = Entered_Sizes;
    s.fill(0);
    s[Sym::W1] = w1, s[Sym::H1] = h1, s[Sym::W2] = w2, s[Sym::H2] = h1 + top_up - bottom_up, s[Sym::W3] = w3;
    s[Sym::F1] = f1, s[Sym::F2] = f2, s[Sym::L1] = l1, s[Sym::L2] = l1 - w2;
    s[Sym::R1] = r1, s[Sym::R2] = r2, s[Sym::R3] = r3, s[Sym::R4] = r4;
    Tenchi_Top[0] = top_up, Tenchi_Bottom[0] = bottom_up;
    // The sizes the part set-up makes, for the plates built without one.
    Tenkai_Size_Set(Development_Item(), Part_Block);
  }
  void Develop() {
    Part_Next();
    Kind_Now = {};
    Tenkai_S90(Part_View);
  }
  // The n-th plate (1-4) of a list: from its 99 to the code that ends it (253, or 254 for the inner
  // shape), entries stepped by their widths so that no coordinate is read as a code.
  static std::vector<double> Plate(const Tenkai_List& list, double count, int n, double end) {
    int seen = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(count);) {
      if (list[i] == Op::Part_Head) {
        i += 2;
        continue;
      }
      if (list[i] != Op::Piece_Start) return {};
      const std::size_t from = i++;
      while (i < static_cast<std::size_t>(count) && list[i] == Op::Piece_Start) ++i;  // a fold block
      while (i < static_cast<std::size_t>(count) && list[i] != end) i += (list[i] == 2 || list[i] == 3) ? 5 : 3;
      if (++seen == n) return {list.begin() + static_cast<long>(from), list.begin() + static_cast<long>(i + 1)};
      ++i;
    }
    return {};
  }
};

// An inner-shape plate walked as drawn: the length of each run between the connection-end boxes (each box
// a move followed by the same move back without drawing, then three moves), and where the walk ends.
struct Kei_Walk {
  std::vector<double> runs{0};
  std::pair<double, double> start{}, end{};
};
Kei_Walk Walk(const std::vector<double>& kei) {
  Kei_Walk w;
  std::vector<std::pair<double, double>> pts{{kei.at(2), kei.at(3)}};
  w.start = pts.back();
  for (std::size_t i = 4; i < kei.size() && kei[i] != Op::Kei_Piece_End;) {
    const auto [x, y] = pts.back();
    if (kei[i] == 1 && i + 3 < kei.size() && kei[i + 3] == Op::Kei_Pen_Move) {
      for (int k = 0; k < 5; ++k, i += 3) pts.push_back({pts.back().first + kei[i + 1], pts.back().second + kei[i + 2]});
      w.runs.push_back(0);
      continue;
    }
    w.runs.back() += Walk_Stream_Step(kei, i, x, y, 0.05 * PI / 180, pts);
  }
  w.end = pts.back();
  return w;
}

// The unfolded length of one side: every step of its stretches.
double Unfolded(std::initializer_list<const S90_Stretch*> stretches) {
  double sum = 0;
  for (const S90_Stretch* t : stretches)
    for (int i = 1; i <= t->N; ++i) sum += t->Fl[static_cast<std::size_t>(i)].Step;
  return sum;
}

// The plain crank's plan: no radius reduced, no shift, no extra; both sides 1925.3982 long.
TEST_F(S90_Test, ThePlanOfTheWorkedCrank) {
  Develop();
  const S90_Module& m = S90_M;
  EXPECT_EQ(m.S90_F1Net, 470);
  EXPECT_EQ(m.S90_Rad1, 100);
  EXPECT_EQ(m.S90_Rad2, 400);
  EXPECT_EQ(m.S90_Leg1In, 370);
  EXPECT_EQ(m.S90_Leg1Out, 370);
  EXPECT_EQ(m.S90_Leg2In, 370);
  EXPECT_EQ(m.S90_Leg2Out, 370);
  EXPECT_EQ(m.S90_Shift1, 0);
  EXPECT_EQ(m.S90_Extra1, 0);
  EXPECT_EQ(m.S90_Mid, 400);
  EXPECT_NEAR(m.S90_SideA, 370 + 200 * PI + 400 + 50 * PI + 370, 1e-9);
  EXPECT_NEAR(m.S90_SideA, 1925.3982, 1e-4);
  EXPECT_NEAR(m.S90_SideB, m.S90_SideA, 1e-9);
}

// Radii above their limits are reduced to them, at the limit they stay; a leg narrower than the middle
// run carries the difference of its straights as the extra.
TEST_F(S90_Test, RadiusLimitsAndExtras) {
  struct Case {
    double w1, w3, r1, r2;
    double rad1, rad2, extra1, shift1;
  };
  // F1 − T1 = 470: R1 limit 470; R2 limit 470 + min(W1, W3).
  for (const Case& c : {Case{300, 300, 470, 770, 470, 770, 0, 0}, Case{300, 300, 471, 771, 470, 770, 0, 0},
                        Case{200, 300, 100, 300, 100, 300, 100, 0}, Case{300, 200, 100, 500, 100, 500, 0, -100}}) {
    Item(c.w1, 300, 300, c.w3, 500, 500, 1500, c.r1, c.r2, 100, 400);
    Develop();
    EXPECT_EQ(S90_M.S90_Rad1, c.rad1) << c.r1;
    EXPECT_EQ(S90_M.S90_Rad2, c.rad2) << c.r2;
    EXPECT_EQ(S90_M.S90_Extra1, c.extra1) << c.w1;
    EXPECT_EQ(S90_M.S90_Shift1, c.shift1) << c.r2;
  }
  // R1 beyond the leg: the side-B straight of leg 1 is gone from the flat plate.
  Item(300, 300, 300, 300, 500, 500, 1200, 500, 600, 100, 400);
  Develop();
  EXPECT_EQ(S90_M.S90_Leg1In, 0);
  const Kei_Walk w = Walk(Plate(Kei_List, Kei_Cnt, 1, Op::Kei_Piece_End));
  EXPECT_NEAR(w.runs.at(1), S90_M.S90_SideB, 1e-3);
}

// The flat plate: its inner shape entry by entry, the outline closed, each drawn side as long as the side
// plate's edge, and the area of a strip 300 wide along its 1925.3982 long middle line (Pappus) plus the
// two end strips.
TEST_F(S90_Test, FlatPlateMeasured) {
  Develop();
  // The inner shape by hand: from one single seam in from the outline's start, side A up (leg 370, the
  // outer arc of bend 1 about (400, 0), the middle 400, the inner arc of bend 2 about (0, 100), leg 370),
  // the end-2 line with its flange margin of 15, side B back, the end-1 line and its margin.
  const std::vector<double> kei = Plate(Kei_List, Kei_Cnt, 1, Op::Kei_Piece_End);
  const std::vector<double> hand{99, 4, Shapes_S, 0,                                     //
                                 1, 0, 370, 3, 400, 400, 400, 0, 1, 400, 0, 2, 100, 100, 0, 100, 1, 0, 370,
                                 1, 300, 0, 20, -300, 0, 1, 0, 15, 1, 300, 0, 1, 0, -15,  //
                                 1, 0, -370, 3, -400, -400, -400, 0, 1, -400, 0, 2, -100, -100, 0, -100, 1, 0, -370,
                                 1, -300, 0, 20, 300, 0, 1, 0, -15, 1, -300, 0, 1, 0, 15, 254};
  ASSERT_EQ(kei.size(), hand.size());
  for (std::size_t i = 0; i < hand.size(); ++i) EXPECT_NEAR(kei[i], hand[i], 1e-9) << i;
  // No rib or fold line on a flat plate.
  EXPECT_EQ(Plate(Rib_List, Rib_Cnt, 1, Op::Piece_End), (std::vector<double>{99, 253}));
  EXPECT_EQ(Plate(Ori_List, Ori_Cnt, 1, Op::Piece_End), (std::vector<double>{99, 253}));
  const Kei_Walk w = Walk(kei);
  ASSERT_EQ(w.runs.size(), 3u);
  EXPECT_NEAR(w.runs[0], S90_M.S90_SideA, 1e-3);
  EXPECT_NEAR(w.runs[1], S90_M.S90_SideB, 1e-3);
  EXPECT_NEAR(w.end.first, w.start.first, 1e-9);
  EXPECT_NEAR(w.end.second, w.start.second, 1e-9);
  Expect_Contours_Closed(Split_Contours(Stream(Outline_List, Outline_Cnt)));
  EXPECT_NEAR(Kind_Now[9], 300 * S90_M.S90_SideA / 1e6 + 0.018, 2e-5);
  EXPECT_NEAR(Kind_Now[9], 0.59562, 1e-5);
  EXPECT_EQ(Kind_Now[10], Kind_Now[9]);
  // The side plates of a flat crank are rectangles: the side length by the mean height, plus the strips.
  EXPECT_NEAR(Kind_Now[11], S90_M.S90_SideA * 300 / 1e6 + 0.018, 1e-12);
  EXPECT_NEAR(Kind_Now[12], S90_M.S90_SideB * 300 / 1e6 + 0.018, 1e-12);
}

// The side plate of a crank whose top rises 100 (H2 400): the top edge is the side's hypotenuse, the end-1
// corner takes the slope's angle, the area is the trapezium plus the strips.
TEST_F(S90_Test, SidePlateUnderARisingTop) {
  Item(300, 300, 300, 300, 500, 500, 900, 100, 400, 100, 400, 100);
  Develop();
  const S90_Module& m = S90_M;
  EXPECT_NEAR(m.S90_SideA_TopHyp, std::hypot(m.S90_SideA, 100), 1e-9);
  EXPECT_NEAR(m.S90_SideA_TopHyp, 1927.9933, 1e-4);
  // The side-A plate's inner shape by hand: the top edge starts cut, so it starts on the corner itself; the
  // top rises 100 over the side's length, end 2 is 400 high, the bottom runs level back to end 1 (300).
  const std::vector<double> kei = Plate(Kei_List, Kei_Cnt, 3, Op::Kei_Piece_End);
  const double L = m.S90_SideA;
  EXPECT_EQ(kei, (std::vector<double>{99, 4, 0, 0, 1, -100, L, 1, 400, 0, 20, -400, 0, 1, 0, 15, 1, 400, 0, 1, 0, -15,
                                      1, 0, -L, 1, -300, 0, 20, 300, 0, 1, 0, -15, 1, -300, 0, 1, 0, 15, 254}));
  // The last plate's end-1 edge: its corner at the top takes the slope (dT < 0).
  EXPECT_NEAR(m.S90_Corner2, std::atan(100 / m.S90_SideB) * 180 / PI, 1e-9);
  EXPECT_NEAR(m.S90_Corner2, 2.9731, 1e-4);
  EXPECT_EQ(m.S90_Corner1, 0);
  EXPECT_NEAR(Kind_Now[11], m.S90_SideA * (300 + 400) / 2 / 1e6 + (30 * 400 + 30 * 300) / 1e6, 1e-12);
  EXPECT_NEAR(Kind_Now[11], 0.694889, 1e-6);
  Expect_Contours_Closed(Split_Contours(Stream(Outline_List, Outline_Cnt)));
}

// The side plates' corner cuts: only the corners whose edge slopes are cut, by the ear setting.
TEST_F(S90_Test, SidePlateCornerCutsByTheEarSetting) {
  for (const auto& [ear, cut] : {std::pair{int16_t{1}, Square}, std::pair{int16_t{2}, Slope}, std::pair{int16_t{3}, Slope}}) {
    Mimi_Set = {0, ear, 1};
    Item(300, 300, 300, 300, 500, 500, 900, 100, 400, 100, 400, 100);
    Develop();
    const auto& C = S90_M.S90_Cut;
    EXPECT_EQ(C[1], cut) << ear;
    EXPECT_EQ(C[2], cut) << ear;
    EXPECT_EQ(C[3], N) << ear;
    EXPECT_EQ(C[4], N) << ear;
  }
}

TEST_F(S90_Test, DivisionBands) {
  struct Case {
    double p;
    int16_t part, arc;
  };
  for (const Case& c : {Case{30, 2, 4}, Case{30.001, 4, 8}, Case{100, 4, 8}, Case{500, 6, 12}, Case{500.5, 8, 16},
                        Case{1000, 8, 16}, Case{1000.5, 10, 20}}) {
    EXPECT_EQ(S90_Part_Div(c.p), c.part) << c.p;
    EXPECT_EQ(S90_Arc_Div(c.p), c.arc) << c.p;
  }
}

// The warped top of the worked crank rising 100: the divisions, the drawn sides as long as the side
// plates' top edges, the end-2 edge exactly W2 wide and square to the plate (the crank is point-symmetric,
// so a wrong intersection choice would show in the fold lines), and the area.
TEST_F(S90_Test, WarpedTopPlateUnfolded) {
  Item(300, 300, 300, 300, 500, 500, 900, 100, 400, 100, 400, 100);
  Develop();
  const S90_Module& m = S90_M;
  EXPECT_EQ((std::vector<int>{m.S90_Div1A, m.S90_Div1B, m.S90_Div2A, m.S90_Div2B, m.S90_DivR1, m.S90_DivR3}),
            (std::vector<int>{6, 6, 6, 6, 12, 12}));
  for (double d : {m.S90_Deg1A, m.S90_Deg1B, m.S90_Deg2A, m.S90_Deg2B, m.S90_DegR1, m.S90_DegR3}) EXPECT_NEAR(d, 7.5, 1e-9);
  // The unfolded steps are the straight lines in space between the sides' points: the chords of the arcs
  // fall short of the side plates' edges, which the fitted arcs make up.
  EXPECT_LT(Unfolded({&m.S90_A1, &m.S90_A2, &m.S90_A3}), m.S90_SideA_TopHyp);
  EXPECT_LT(Unfolded({&m.S90_B1, &m.S90_B2, &m.S90_B3}), m.S90_SideB_TopHyp);
  const S90_FlatPoint &endA = m.S90_A3.Fl[static_cast<std::size_t>(m.S90_A3.N)],
                      &endB = m.S90_B3.Fl[static_cast<std::size_t>(m.S90_B3.N)];
  EXPECT_NEAR(std::hypot(endB.X - endA.X, endB.Y - endA.Y), 300, 1e-9);
  EXPECT_NEAR(m.S90_End2Ang, 0, 1e-9);
  const S90_FlatPoint &mid2 = m.S90_A2.Fl[0], &mid4 = m.S90_B3.Fl[0];
  // As s90_golden.py lays the crank out on its own, each triangle with its true sides.
  EXPECT_NEAR(mid2.X, 117.161, 1e-3);
  EXPECT_NEAR(mid2.Y, 653.814, 1e-3);
  EXPECT_NEAR(mid4.X, 1083.556, 1e-3);
  EXPECT_NEAR(mid4.Y, 590.412, 1e-3);
  // The fold lines, kinds 30000 / 20000 / 30000 (codes 20, 10, 20) from the pen at the B start.
  const std::vector<double> ori = Plate(Ori_List, Ori_Cnt, 1, Op::Piece_End);
  ASSERT_EQ(ori.size(), 18u);
  EXPECT_EQ(std::vector<double>(ori.begin(), ori.begin() + 8), (std::vector<double>{99, 99, 4, 0, 0, 4, 300, 0}));
  const double folds[][3] = {{20, -182.839, 653.814}, {10, 966.395, -63.402}, {20, -182.839, 653.814}};
  for (int f = 0; f < 3; ++f) {
    EXPECT_EQ(ori[static_cast<std::size_t>(8 + 3 * f)], folds[f][0]);
    EXPECT_NEAR(ori[static_cast<std::size_t>(9 + 3 * f)], folds[f][1], 1e-3);
    EXPECT_NEAR(ori[static_cast<std::size_t>(10 + 3 * f)], folds[f][2], 1e-3);
  }
  EXPECT_NEAR(Kind_Now[9], 0.018 + 0.5764 + 4 * 0.0008 - 2 * 0.0001, 1e-9);
  // Ten straights, forty arcs and two ends would pass the fifty increments a fixed table held: the area
  // work takes as many as the plate has (here 32; the side plates that follow leave their own four).
  EXPECT_EQ(m.S90_AreaN, 4);
  Part_Next();
  Tenkai_S90_RisePlate(1, 100);
  EXPECT_EQ(m.S90_AreaN, 32);
  // The drawn sides, straights and arcs fitted through the unfolded points, are as long as the side plates'
  // edges (laid with the side's length over each step, the arcs ran 0.56 past them).
  const std::vector<double> kei = Plate(Kei_List, Kei_Cnt, 1, Op::Kei_Piece_End);
  const Kei_Walk w = Walk(kei);
  ASSERT_EQ(w.runs.size(), 3u);
  EXPECT_NEAR(w.runs[0], m.S90_SideA_TopHyp, 0.02);
  EXPECT_NEAR(w.runs[1], m.S90_SideB_TopHyp, 0.02);
  EXPECT_NEAR(w.end.first, w.start.first, 1e-6);
  EXPECT_NEAR(w.end.second, w.start.second, 1e-6);
  Expect_Contours_Closed(Split_Contours(Stream(Outline_List, Outline_Cnt)));
  // The bottom plate stays flat.
  EXPECT_NEAR(Kind_Now[10], 0.59562, 1e-5);
}

// A big crank at the top division bands with every straight present: ten straights, forty fitted arcs
// and two ends, 52 area increments; the sides still unfold to the side plates' lengths.
TEST_F(S90_Test, TopDivisionsWithEveryStraight) {
  Item(300, 300, 300, 400, 1400, 1400, 3300, 1250, 1500, 1250, 1500, 120);
  Develop();
  const S90_Module& m = S90_M;
  EXPECT_EQ((std::vector<int>{m.S90_Div1A, m.S90_Div1B, m.S90_Div2A, m.S90_Div2B, m.S90_DivR1, m.S90_DivR3}),
            (std::vector<int>{10, 10, 10, 10, 20, 20}));
  EXPECT_EQ(m.S90_Extra1, 150);
  EXPECT_EQ(m.S90_Shift1, 50);
  // The unfolded steps are the straight lines in space between the sides' points: the chords of the arcs
  // fall short of the side plates' edges, which the fitted arcs make up.
  EXPECT_LT(Unfolded({&m.S90_A1, &m.S90_A2, &m.S90_A3}), m.S90_SideA_TopHyp);
  EXPECT_LT(Unfolded({&m.S90_B1, &m.S90_B2, &m.S90_B3}), m.S90_SideB_TopHyp);
  Part_Next();
  Tenkai_S90_RisePlate(1, 120);
  EXPECT_EQ(m.S90_AreaN, 52);
  const Contour_Walk w = Walk_Contour(Split_Contours(Stream(Outline_List, Outline_Cnt)).at(0), 0);
  EXPECT_LT(Dist(w.points.back(), w.points.front()), 0.05);
  const Kei_Walk k = Walk(Plate(Kei_List, Kei_Cnt, 1, Op::Kei_Piece_End));
  ASSERT_EQ(k.runs.size(), 3u);
  EXPECT_NEAR(k.runs[0], m.S90_SideA_TopHyp, 0.05);
  EXPECT_NEAR(k.runs[1], m.S90_SideB_TopHyp, 0.05);
  EXPECT_NEAR(k.end.first, k.start.first, 1e-6);
  EXPECT_NEAR(k.end.second, k.start.second, 1e-6);
}

// The corner cuts of the warped plate when a leg has no inner straight: the arcs or the extra carry the
// slope cut on the corner instead.
TEST_F(S90_Test, WarpedPlateCornerCutsWithoutLegStraights) {
  struct Case {
    double w1, w3, r1, r2;
    std::vector<std::string> cuts;  // 1, 2, 3, 4, 11, 12
  };
  // R1 = 470 takes all of leg 1 (F1 − T1); W1 < W3 leaves an extra of W3 − W1 when the corners are concentric.
  for (const Case& c : {Case{300, 300, 470, 770, {"", "", "", Slope, Slope, ""}},
                        Case{200, 300, 470, 670, {"", "", Slope, N, Slope, ""}},
                        Case{300, 300, 100, 400, {Slope, N, "", N, N, Slope}}}) {
    Item(c.w1, 300, 300, c.w3, 500, 500, 1500, c.r1, c.r2, 100, 400, 50);
    Develop();
    // The side plates reuse the first four cut kinds: the warped plate once more on its own.
    Part_Next();
    Tenkai_S90_RisePlate(1, 50);
    const auto& C = S90_M.S90_Cut;
    EXPECT_EQ((std::vector<std::string>{C[1], C[2], C[3], C[4], C[11], C[12]}), c.cuts) << c.w1 << " " << c.r1;
    // Neighbouring fitted arcs meet at a slight kink, so their seam lines part by a few hundredths of a
    // millimetre there; the contour still closes well inside the cut's width.
    const Contour_Walk w = Walk_Contour(Split_Contours(Stream(Outline_List, Outline_Cnt)).at(0), 0);
    EXPECT_LT(Dist(w.points.back(), w.points.front()), 0.05) << c.w1 << " " << c.r1;
  }
}

// A bend whose sides differ otherwise than on the plain crank lays each difference out on the side that
// has it. Leg 1's straights are F1 - T1 - R1 = 370 inside and 470 + W3 - R2 outside, the shift
// R1 + W1 - R2: a leg wider than the middle run (W1 300, W3 200, R2 250: outer 420, 50 on side A, shift
// 150), a leg as wide as it with unequal straights (W3 300, R2 350: 50 on A and a shift of 50), an outer
// radius past the inner plus the width (R2 450: the outer straight 320 leaves side B 50 of leg and its
// middle run 50 of its own), and both on a narrow leg (W1 200, R2 450: 50 and 150 on B). Each warped
// plate's sides unfold to the side plates' lengths, its contours close, and the run stores the part.
TEST_F(S90_Test, BendsWhoseSidesDifferTheOtherWayDevelop) {
  struct Case {
    double w1, w3, r1, r2;
    double exA1, exB1, shA1, shB1;
  };
  for (const Case& c : {Case{300, 200, 100, 250, 50, 0, 150, 0}, Case{300, 300, 100, 450, 0, 50, 0, 50},
                        Case{300, 300, 100, 350, 50, 0, 50, 0}, Case{200, 300, 100, 450, 0, 50, 0, 150}}) {
    SCOPED_TRACE(std::to_string(c.w1) + " " + std::to_string(c.w3) + " " + std::to_string(c.r2));
    Item(c.w1, 300, 300, c.w3, 500, 500, 1500, c.r1, c.r2, 100, 400, 100);
    Tenkai_Call_Item();
    ASSERT_EQ(Tenkai_Error_Text, "");
    EXPECT_EQ(Part_Count[0], 1);
    const S90_Module& m = S90_M;
    // Leg 1's straights are 470 - R1 inside and 470 + W3 - R2 outside; the shift R1 + W1 - R2.
    EXPECT_NEAR(m.S90_ExA1, c.exA1, 1e-9);
    EXPECT_NEAR(m.S90_ExB1, c.exB1, 1e-9);
    EXPECT_NEAR(m.S90_ShA1, c.shA1, 1e-9);
    EXPECT_NEAR(m.S90_ShB1, c.shB1, 1e-9);
    Part_Next();
    Tenkai_S90_RisePlate(1, 100);
    EXPECT_LT(Unfolded({&m.S90_A1, &m.S90_A2, &m.S90_A3}), m.S90_SideA_TopHyp);
    EXPECT_LT(Unfolded({&m.S90_B1, &m.S90_B2, &m.S90_B3}), m.S90_SideB_TopHyp);
    const Contour_Walk w = Walk_Contour(Split_Contours(Stream(Outline_List, Outline_Cnt)).at(0), 0);
    EXPECT_LT(Dist(w.points.back(), w.points.front()), 0.05);
    const Kei_Walk k = Walk(Plate(Kei_List, Kei_Cnt, 1, Op::Kei_Piece_End));
    ASSERT_EQ(k.runs.size(), 3u);
    EXPECT_NEAR(k.runs[0], m.S90_SideA_TopHyp, 0.05);
    EXPECT_NEAR(k.runs[1], m.S90_SideB_TopHyp, 0.05);
    EXPECT_NEAR(k.end.first, k.start.first, 1e-6);
    EXPECT_NEAR(k.end.second, k.start.second, 1e-6);
  }
}

// Sizes whose warped plate has no layout end the run with the reason, nothing stored.
TEST_F(S90_Test, UnsettledSizesAreDevelopmentErrors) {
  Item(10, 300, 300, 300, 500, 500, 1500, 0, 10, 100, 400, 100);
  Tenkai_Call_Item();
  EXPECT_EQ(Tenkai_Error_Text, "S90の曲がり1の外側の円弧が 15.708 と30以下のため、勾配のある天地板を展開できません。Rを大きくしてください。");
  EXPECT_EQ(Part_Count[0], 0);
  // A sharp inner corner under a rising plate gives its fan no arc to fit (three points on one spot): a
  // development error too, never a number that is none.
  Item(300, 300, 300, 300, 500, 500, 1500, 0, 300, 100, 400, 100);
  Tenkai_Call_Item();
  EXPECT_NE(Tenkai_Error_Text, "");
  EXPECT_EQ(Part_Count[0], 0);
}

// Through the development run and its window: a flat, a rising-top and a rising-both crank, four plates
// each, drawn for a person to look at.
TEST_F(S90_Test, TheRunDevelopsAndDrawsTheFourPlates) {
  struct Case {
    double top, bottom;
    const char* name;
  };
  for (const Case& c : {Case{0, 0, "s90_flat"}, Case{100, 0, "s90_rising_top"}, Case{100, 60, "s90_rising_both"}}) {
    Item(300, 300, 300, 300, 500, 500, 900, 100, 400, 100, 400, c.top, c.bottom);
    Tenkai_Call_Item();
    EXPECT_EQ(Tenkai_Error_Text, "") << c.name;
    EXPECT_EQ(Part_Count[0], 1) << c.name;
    Png(1, c.name);
  }
}

}  // namespace
}  // namespace s90_test
}  // namespace mrx6
