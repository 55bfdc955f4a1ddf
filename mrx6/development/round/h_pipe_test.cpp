// The round H pipe against streams worked out by hand on eight arcs, and against what a shop measures:
// every outline closes, the end of the joining pipe and the hole it goes into are as long as the 3-D
// intersection curve, the areas come from the sheets' own sizes, and sizes that cannot meet are refused.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/round/marking_texts.h"
#include "mrx6/development/round/branch_test_parts.h"
#include "mrx6/development/round/round.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace maru_hkan_test {
namespace {

constexpr double Deg = PI / 180;

using namespace maru_branch_test;

class Maru_HKan_Test : public Tenkai_Shapes_Test {
 protected:
  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
    const double stock[] = {40, 40, 60, 60, 80, 80, 100, 100, 100, 100};
    for (std::size_t r = 1; r <= 10; ++r) EnkoBun_Tbl[r].丸ダクト分割数 = stock[r - 1];
    Maru_Cut = {};
    Maru_Marking_Mode = 0;
    Maru_Duct = {};
    UchiHazeSiro_S_Org = UchiHazeSiro_W_Org = 10;
    Maru_Haze_TY = 8;
  }
  struct Pipes {
    double W1 = 400, W2 = 0, W3 = 200, W4 = 0;
    double L1 = 800, L2 = 0, L3 = 500, L4 = 0;
    double S1 = 1, S2 = 0, S3 = 0;
    double C1 = 300, C3 = 0, C5 = 0;
  };
  static void Sizes(const Pipes& p) {
    Entered_Sizes = {};
    auto& t = Entered_Sizes;
    t[Sym::W1] = p.W1, t[Sym::W2] = p.W2, t[Sym::W3] = p.W3, t[Sym::W4] = p.W4;
    t[Sym::L1] = p.L1, t[Sym::L2] = p.L2, t[Sym::L3] = p.L3, t[Sym::L4] = p.L4;
    t[Sym::S1] = p.S1, t[Sym::S2] = p.S2, t[Sym::S3] = p.S3;
    t[Sym::C1] = p.C1, t[Sym::C3] = p.C3, t[Sym::C5] = p.C5;
  }
  static Pipes Four() {
    Pipes p;
    p.W2 = 300, p.W4 = 100, p.L2 = 700, p.L4 = 200, p.S2 = p.S3 = 1, p.C3 = 250, p.C5 = 150;
    return p;
  }
  void Develop(const Pipes& p) {
    Sizes(p);
    Shape("丸H管");
    Lists_Empty();
    Kind_Now = {};
    Marking_Clear();
    Tenkai_MaruHKan(Part_View);
  }
  static std::vector<std::vector<Contour>> Outline() { return Figures(Stream(Outline_List, Outline_Cnt)); }
};

// ---- By hand: the hole of a pipe r in a pipe R is a = r − r·cos θ along the pipe and R·asin(r·sin θ / R)
// round it; the end of a pipe r on a pipe R is longer than its generators in the plane of the axes by
// d = R − √(R² − r²·sin² θ).

double Hole_A(double r, double th) { return r - r * std::cos(th * Deg); }
double Hole_S(double r, double R, double th) { return R * std::asin(r * std::sin(th * Deg) / R); }
double Depth(double r, double R, double th) {
  const double b = r * std::sin(th * Deg);
  return R - std::sqrt(R * R - b * b);
}

// The hole from (x0, y0) on eight arcs: three curve runs, the first quarter, the far half, the last quarter.
void Put_Hole(Entries& e, double r, double R, double x0, double y0) {
  e.insert(e.end(), {5, x0, y0});
  const double first[] = {0, 257, 513, 257, 1}, second[] = {0, 513, 257, 513, 1};
  auto dA = [&](int i) { return Hole_A(r, 45 * i) - Hole_A(r, 45 * (i - 1)); };
  auto dS = [&](int i) { return Hole_S(r, R, 45 * i) - Hole_S(r, R, 45 * (i - 1)); };
  for (int i = 1; i <= 4; ++i) e.insert(e.end(), {first[i], dA(i), dS(i)});
  for (int i = 4; i >= 1; --i) e.insert(e.end(), {second[i], -dA(i), dS(i)});
}
// A cut end over the girth: rows 1..4 then 4..1 (or 4..1 then 1..4), the step along the pipe signed by
// sx and by the pass, `round` the girth step, four curve runs.
void Put_End(Entries& e, double r, double R, double sx, double round, bool forward_first, bool across) {
  auto dD = [&](int i) { return Depth(r, R, 45 * i) - Depth(r, R, 45 * (i - 1)); };
  const double fw[] = {0, 257, 513, 257, 513}, bw[] = {0, 513, 257, 513, 257};
  auto put = [&](double flag, double along) {
    if (across) {
      e.insert(e.end(), {flag, round, along});
    } else {
      e.insert(e.end(), {flag, along, round});
    }
  };
  if (forward_first) {
    for (int i = 1; i <= 4; ++i) put(fw[i], sx * dD(i));
    for (int i = 4; i >= 1; --i) put(bw[i], -sx * dD(i));
  } else {
    for (int i = 4; i >= 1; --i) put(bw[i], sx * dD(i));
    for (int i = 1; i <= 4; ++i) put(fw[i], -sx * dD(i));
  }
}
void Put_Sheet(Entries& e, double L, double G) {
  e.insert(e.end(), {4, 0, 0, 1, 0, 20 + G, 3073, L, 0, 1, 0, -(20 + G), 3073, -L, 0, 253});
}

TEST_F(Maru_HKan_Test, FourPipesOnEightArcsStreamByStream) {
  EnkoBun_Tbl[4].丸ダクト分割数 = 8;
  Develop(Four());
  const double G1 = PI * 400, G2 = PI * 300, G3 = PI * 200, G4 = PI * 100, p3 = G3 / 8, p4 = G4 / 8;
  const double dmax1 = 200 - std::sqrt(40000.0 - 10000), E = 500 + 16, H4 = 8 + 200;
  Entries want{99};
  Put_Hole(want, 100, 200, 300, 10 + G1 / 2);
  Put_Sheet(want, 800, G1);
  // W3: the W4 hole C5 along from the W1 end's intersection line, the W1 end, the strips, the W2 end.
  want.push_back(99);
  Put_Hole(want, 50, 100, dmax1 + 8 + 150, 10 + G3 / 2);
  want.insert(want.end(), {4, dmax1, 10});
  Put_End(want, 100, 200, -1, p3, true, false);
  want.insert(want.end(), {1, 0, 10, 3073, E, 0, 1, 0, -10});
  Put_End(want, 100, 150, -1, -p3, false, false);
  want.insert(want.end(), {1, 0, -10, 3073, -E, 0, 1, 0, 10, 253});
  want.push_back(99);
  Put_Hole(want, 100, 150, 250, 10 + G2 / 2);
  Put_Sheet(want, 700, G2);
  // W4: S + L4 at its seam, cut at the top to W3.
  want.insert(want.end(), {99, 4, 0, 0, 3073, 0, H4, 1, 10, 0});
  Put_End(want, 50, 100, 1, p4, true, true);
  want.insert(want.end(), {1, 10, 0, 3073, 0, -H4, 1, -10, 0, 1, -(10 + G4), 0, 253});
  const Entries got = Stream(Outline_List, Outline_Cnt);
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << "entry " << i;
  Expect_Closed(Outline());
  // The areas in figure order; the parallel pipes are their sheets with both strips.
  EXPECT_NEAR(Kind_Now[9], (20 + G1) * 800 / 1e6, 1e-12);
  EXPECT_NEAR(Kind_Now[11], (20 + G2) * 700 / 1e6, 1e-12);
  for (std::size_t k = 9; k <= 12; ++k) EXPECT_GT(Kind_Now[k], 0) << k;
  // The W3 tube between its intersection lines, S inside the cut edges.
  const Entries kei = Stream(Kei_List, Kei_Cnt);
  const Entries w1_kei{99, 4, 0, 0, 254, 99, 4, 8 + dmax1, 10};
  for (std::size_t i = 0; i < w1_kei.size(); ++i) EXPECT_NEAR(kei[i], w1_kei[i], 1e-9) << i;
  // The marks, numbered in figure order, half along each figure.
  const Tenkai_Marking_Rec made = Marking_Now;
  Marking_Clear();
  Making_MaruHKan(Part_View, 400, 250, 350, G4 / 2);
  for (std::size_t k = 1; k <= 4; ++k) {
    EXPECT_NE(made.Marking[k].Text2, std::string(40, '\0')) << k;
    EXPECT_EQ(made.Marking[k].X1, Marking_Now.Marking[k].X1) << k;
  }
}

// The case a shop checks: W1 400, W3 200, C1 300, L3 500 on 60 arcs. The W3 end and the W1 hole are within
// 0.1 % of the 3-D curve where the two pipes meet.
TEST_F(Maru_HKan_Test, TheJoiningPipesEndAndItsHoleAreAsLongAsTheIntersection) {
  Develop(Pipes{});
  const auto f = Outline();
  ASSERT_EQ(f.size(), 2u);
  Expect_Closed(f);
  const Maru_HKan_Values& h = Maru_M.HK;
  EXPECT_NEAR(h.HKan_Eda_Tbl[1][h.M].d, 26.795, 5e-4);
  const Contour& hole = f[0][0];
  EXPECT_EQ(hole.x, 300);
  EXPECT_NEAR(hole.y, 638.319, 5e-4);
  EXPECT_NEAR(h.HKan_Ana_Tbl[1][30].a, 200, 1e-9);
  EXPECT_NEAR(h.HKan_Ana_Tbl[1][15].s, 104.720, 5e-4);
  EXPECT_NEAR(Kind_Now[9], 1.021310, 5e-7);
  EXPECT_NEAR(Kind_Now[10], 0.342799, 5e-7);
  // The curve x = r·cos t, y = r·sin t, z = √(R² − y²) walked finely.
  const double r = 100, R = 200;
  double curve = 0;
  const int steps = 200000;
  for (int k = 0; k < steps; ++k) {
    const double t = 2 * PI * (k + 0.5) / steps;
    const double z = std::sqrt(R * R - r * r * std::sin(t) * std::sin(t));
    const double dz = -r * r * std::sin(t) * std::cos(t) / z;
    curve += std::sqrt(r * r + dz * dz) * 2 * PI / steps;
  }
  EXPECT_NEAR(curve, 639.449, 5e-4);
  const double end = Run_Length(f[1][0], 0, 60), cut = Run_Length(hole, 0, 60);
  EXPECT_NEAR(end, curve, curve * 1e-3);
  EXPECT_NEAR(cut, curve, curve * 1e-3);
  EXPECT_NEAR(end, 639.409, 5e-3);
  EXPECT_NEAR(cut, 639.156, 5e-3);
}

TEST_F(Maru_HKan_Test, WhichPipesAreDevelopedAndWhereTheirAreasGo) {
  EnkoBun_Tbl[4].丸ダクト分割数 = 8;
  // W1 left out: W3, W2, W4 into [9], [10], [11]; a switch of 0.5 leaves its pipe out like 0.
  Pipes p = Four();
  p.S1 = 0;
  Develop(p);
  ASSERT_EQ(Outline().size(), 3u);
  EXPECT_NEAR(Kind_Now[10], (20 + PI * 300) * 700 / 1e6, 1e-12);
  EXPECT_GT(Kind_Now[11], 0);
  EXPECT_EQ(Kind_Now[12], 0);
  p.S1 = 1, p.S3 = 0.5;
  Develop(p);
  ASSERT_EQ(Outline().size(), 3u);
  EXPECT_EQ(Kind_Now[12], 0);
  // W2 0: no W2 figure whatever S2 says, W3's second end straight; W4 0: no hole in W3.
  p = Pipes{};
  p.S2 = p.S3 = 1;
  Develop(p);
  const auto f = Outline();
  ASSERT_EQ(f.size(), 2u);
  ASSERT_EQ(f[1].size(), 1u);
  const auto& w3 = f[1][0].moves;
  EXPECT_EQ(w3[8 + 3][1], 0);
  EXPECT_NEAR(w3[8 + 3][2], -PI * 200, 1e-9);
  EXPECT_EQ(Marking_Now.Marking[3].Text2, std::string(40, '\0'));
  // W3 as wide as W1: at 90° the hole reaches exactly a quarter of W1's girth either side of its middle.
  EnkoBun_Tbl[5].丸ダクト分割数 = 8;
  p = Pipes{};
  p.W3 = 400;
  Develop(p);
  EXPECT_EQ(Maru_M.HK.HKan_Ana_Tbl[1][2].beta, 90);
  EXPECT_NEAR(Maru_M.HK.HKan_Ana_Tbl[1][2].s, PI * 400 / 4, 1e-12);
  Expect_Closed(Outline());
  // Every corner pattern closes every figure.
  for (int16_t cp : {1, 2}) {
    SCOPED_TRACE(cp);
    Maru_Cut.重ねシロハゼカットパターン = cp;
    Maru_Cut.重ねシロVカット_W = 4, Maru_Cut.重ねシロVカット_H = 2;
    Maru_Cut.重ねシロコーナーカットS_W = 3, Maru_Cut.重ねシロコーナーカットW_W = 5;
    Develop(Four());
    ASSERT_EQ(Outline().size(), 4u);
    Expect_Closed(Outline());
  }
}

// A division finer than the shop's old fixed tables (150 rows): the tables follow the count.
TEST_F(Maru_HKan_Test, AFineDivisionDevelopsWithItsAreas) {
  EnkoBun_Tbl[4].丸ダクト分割数 = 320;
  Develop(Pipes{});
  ASSERT_EQ(Maru_M.HK.HKan_Eda_Tbl[1].size(), 161u);
  const auto f = Outline();
  Expect_Closed(f);
  // W3: the strip plus the region the end reaches beyond it, as deep as each generator is longer.
  double region = 0;
  const int steps = 100000;
  for (int k = 0; k < steps; ++k) {
    const double t = 2 * PI * (k + 0.5) / steps;
    region += (200 - std::sqrt(40000 - 10000 * std::sin(t) * std::sin(t))) * PI * 200 / steps;
  }
  EXPECT_NEAR(Kind_Now[10] * 1e6, 516 * (20 + PI * 200) + region, 1);
}

// ---- As the program develops it.

class Maru_HKan_Run_Test : public Maru_HKan_Test {
 protected:
  void SetUp() override {
    Maru_HKan_Test::SetUp();
    Install_Catalogue();
  }
  void Run(const Pipes& p) {
    Sizes(p);
    Shape("丸H管");
    Tenkai_Call_Item();
  }
};

// Pipes that do not meet take no roots of negatives: refused, naming the two diameters.
TEST_F(Maru_HKan_Run_Test, PipesWiderThanThePipeTheyJoinAreRefused) {
  Run(Four());
  ASSERT_EQ(Tenkai_Error_Text, "");
  EXPECT_EQ(Part_Count[0], 1);
  EXPECT_GT(Item_Kind[1][12], 0);
  struct Case {
    double W1, W2, W3, W4;
    std::string reason;
  } cases[] = {
      {180, 300, 200, 100, "丸H管のW3 200 がW1 180 より大きく"},
      {400, 150, 200, 100, "丸H管のW3 200 がW2 150 より大きく"},
      {400, 300, 200, 250, "丸H管のW4 250 がW3 200 より大きく"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    Pipes p = Four();
    p.W1 = c.W1, p.W2 = c.W2, p.W3 = c.W3, p.W4 = c.W4;
    Run(p);
    EXPECT_EQ(Tenkai_Error_Text.find(c.reason), 0u) << Tenkai_Error_Text;
    EXPECT_EQ(Part_Count[0], 0);
  }
}

TEST_F(Maru_HKan_Run_Test, PictureOfTheFourPipeH) {
  Maru_Cut.重ねシロハゼカットパターン = 1;
  Maru_Cut.重ねシロVカット_W = 4, Maru_Cut.重ねシロVカット_H = 2;
  Maru_Marking_Mode = 2;
  Run(Four());
  ASSERT_EQ(Tenkai_Error_Text, "");
  Png(1, "maru_h_kan");
}

}  // namespace
}  // namespace maru_hkan_test
}  // namespace mrx6
