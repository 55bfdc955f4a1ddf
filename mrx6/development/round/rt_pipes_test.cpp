// The RT pipe's main pipe in both joint patterns against contours worked out by hand: pattern A with the
// hole inside the sheet, pattern B with the hole cut open into both long edges (a centred branch) or
// inside (a branch clear of the seam line), the joint allowance at the reducer end and the fold lines up
// that end. Then what a shop measures: every outline closes, the hole halves end on the seam folds and
// bulge into the sheet, together they are as long as pattern A's hole and as the joint curve in space,
// the branch plate is π·D3 round and its saddle as long as the curve; the program develops 丸RT管 by
// pattern B when the joint pattern setting says B.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/round/marking_texts.h"
#include "mrx6/development/round/branch_3d_fixture.h"
#include "mrx6/development/round/branch_b.h"
#include "mrx6/development/round/branch_test_parts.h"
#include "mrx6/development/round/reducer.h"
#include "mrx6/development/round/round.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/development/core/view.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace maru_rt_test {
namespace {

using namespace maru_branch_test;

constexpr double Deg = PI / 180;
constexpr double G1 = PI * 400;
// The main pipe's body, 600 × G1 from (0, HS1): the inner shape of both patterns.
Entries Body() { return {99, 4, 0, 10, 1, 0, G1, 1, 600, 0, 1, 0, -G1, 1, -600, 0, 254}; }

class Maru_RT_Test : public Tenkai_Shapes_Test {
 protected:
  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
    // The branch (up to 300) in 8 arcs, the main pipe and its reducer (up to 500) in 16.
    const double stock[] = {40, 40, 60, 8, 16, 80, 100, 100, 100, 100};
    for (std::size_t r = 1; r <= 10; ++r) EnkoBun_Tbl[r].丸ダクト分割数 = stock[r - 1];
    Maru_Cut = {};
    for (auto& r : Maru_RCut) r = {};
    Maru_Marking_Mode = 0;
    Maru_Duct = {};
    Maru_Duct.T管開口補正ｻｲｽﾞ = 10;  // the hole 5 wider all round: e = 5
    Maru_Duct.丸T_Y管繋ぎ部ﾊﾟﾀｰﾝ設定 = 1;
    UchiHazeSiro_S_Org = UchiHazeSiro_W_Org = 10;
    HazeSiro_S_Org = 7, HazeSiro_W_Org = 12;  // the main pipe's joint allowance Jm = 7 under form 0
    Maru_Haze_TY = 8;
  }
  static void Cuts(int16_t cp) {
    Maru_Cut.重ねシロハゼカットパターン = cp;
    Maru_Cut.重ねシロVカット_W = 4, Maru_Cut.重ねシロVカット_H = 2;
    Maru_Cut.重ねシロコーナーカットS_W = 3, Maru_Cut.重ねシロコーナーカットW_W = 5;
  }
  // D1 400 600 long with the branch D3 at Pos across it, 200 from the start end, square to the main pipe
  // unless said; the concentric reducer to D2 200 over 300 and the outlet 250 long.
  static void RT(double Pos, double D3, double theta = 90) {
    Entered_Sizes = {};
    Entered_Sizes[Sym::W1] = 400, Entered_Sizes[Sym::W2] = 200, Entered_Sizes[Sym::W3] = D3;
    Entered_Sizes[Sym::F1] = 100, Entered_Sizes[Sym::F2] = Pos, Entered_Sizes[Sym::F3] = 200;
    Entered_Sizes[Sym::F4] = 200;
    Entered_Sizes[Sym::L1] = 600, Entered_Sizes[Sym::L2] = 300, Entered_Sizes[Sym::L3] = 250;
    Entered_Sizes[Sym::C1] = 200, Entered_Sizes[Sym::C2] = 600 - 200 - D3, Entered_Sizes[Sym::Sita1] = theta;
  }
  void Develop(void (*entry)(const Size_View&)) {
    Shape("丸RT管");
    Lists_Empty();
    Kind_Now = {};
    Marking_Clear();
    entry(Part_View);
  }
  static std::vector<Figure> Outline() { return Figures(Stream(Outline_List, Outline_Cnt)); }
  // The first figure's entries of a stream, up to and with its end marker.
  static Entries First(const Tenkai_List& list, double count, double end) {
    const Entries s = Stream(list, count);
    std::size_t i = 1;
    while (s[i] != end) i += (s[i] == 99) ? 1 : 3;
    return Entries(s.begin(), s.begin() + static_cast<long>(i + 1));
  }
};

// The hole of a branch ρ round (the branch's radius and the enlargement) whose axis is c off the main
// pipe's, on the main pipe of radius 200, at the branch angle φ: H along the main pipe from the hole's
// near side, S round the main pipe from the generator through the branch axis (the point c − ρ·sin φ
// across lies 200·(asin(c / 200) − asin((c − ρ·sin φ) / 200)) round from it).
struct Hole {
  double rho, c;
  double H(double p) const { return rho - rho * std::cos(p * Deg); }
  double S(double p) const { return 200 * (std::asin(c / 200) - std::asin((c - rho * std::sin(p * Deg)) / 200)); }
  // The moves from φ `from` over four steps of 45° the way `dir` turns, with the flags of a half cut open.
  Entries Half(double from, double dir) const {
    const double flags[] = {257, 513, 257, 513};
    Entries e;
    for (int k = 1; k <= 4; ++k) {
      const double a = from + dir * 45 * k, b = from + dir * 45 * (k - 1);
      e.insert(e.end(), {flags[k - 1], H(a) - H(b), S(a) - S(b)});
    }
    return e;
  }
  // The closed hole walked from φ 0 to 360 with the three curve runs' flags.
  Entries Closed() const {
    const double flags[] = {257, 513, 257, 1, 1, 513, 257, 513};
    Entries e;
    for (int k = 1; k <= 8; ++k) {
      const double a = 45.0 * k, b = 45.0 * (k - 1);
      e.insert(e.end(), {flags[k - 1], H(a) - H(b), S(a) - S(b)});
    }
    return e;
  }
};

Entries Join(std::initializer_list<Entries> parts) {
  Entries out;
  for (const Entries& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Pattern A: the hole inside the sheet from (S − e, HS1 + half the girth), the sheet 600 + Jm long.
TEST_F(Maru_RT_Test, PatternAMainPipeByHand) {
  Maru_Duct.丸T_Y管繋ぎ部ﾊﾟﾀｰﾝ設定 = 0;
  const Hole h{105, 0};
  // The hand values themselves: the first step of the hole.
  EXPECT_NEAR(h.H(45), 30.7538, 1e-4);
  EXPECT_NEAR(h.S(45), 76.0669, 1e-4);  // 200·asin(105·0.707107 / 200)
  RT(200, 200);
  Develop(Tenkai_MaruRTKan);
  const Entries want = Join({{99, 5, 195, 10 + G1 / 2},
                             h.Closed(),
                             {4, 0, 0, 1, 0, 20 + G1, 3073, 607, 0, 1, 0, -(20 + G1), 3073, -607, 0, 253}});
  Expect_Entries(First(Outline_List, Outline_Cnt, 253), want, 1e-9);
  Expect_Entries(First(Kei_List, Kei_Cnt, 254), Body(), 1e-9);
  EXPECT_NEAR(Kind_Now[9], (20 + G1) * 607 / 1e6, 1e-12);
}

// Pattern B, centred branch: a1 = S − e = 195 and a2 = S2 − e = 195 along the long edges, half 1 (φ 360
// down to 180) dropped into the top edge, half 2 (180 down to 0) into the bottom one, the reducer end
// 195 + 7 beyond the hole; for each strip-corner pattern and without the double-side strip.
TEST_F(Maru_RT_Test, PatternBCentredBranchCutsTheHoleOpenByHand) {
  const Hole h{105, 0};
  const Entries h1 = h.Half(360, -1), h2 = h.Half(180, -1);
  struct Case {
    int16_t cp;
    double HS2;
    Entries want;
  } cases[] = {
      {0, 10,
       Join({{99, 4, 0, 0, 1, 0, 20 + G1, 3073, 195, 0, 1, 0, -10}, h1,
             {1, 0, 10, 3073, 202, 0, 1, 0, -(20 + G1), 3073, -202, 0, 1, 0, 10}, h2,
             {1, 0, -10, 3073, -195, 0, 253}})},
      {1, 10,
       Join({{99, 4, 0, 0, 1, 0, 6, 1, 2, 4, 1, -2, 0, 1, 0, G1, 1, 2, 0, 1, -2, 4, 1, 0, 6},
             {3073, 195, 0, 1, 0, -10}, h1,
             {1, 0, 10, 3073, 202, 0, 1, 0, -6, 1, -2, -4, 1, 2, 0, 1, 0, -G1, 1, -2, 0, 1, 2, -4, 1, 0, -6},
             {3073, -202, 0, 1, 0, 10}, h2, {1, 0, -10, 3073, -195, 0, 253}})},
      {2, 10,
       Join({{99, 4, 0, 10, 1, 0, G1, 1, 5, 10, 3073, 190, 0, 1, 0, -10}, h1,
             {1, 0, 10, 3073, 197, 0, 1, 5, -10, 1, 0, -G1, 1, -3, -10, 3073, -199, 0, 1, 0, 10}, h2,
             {1, 0, -10, 3073, -192, 0, 1, -3, 10, 253}})},
      // Without the double-side strip the top edge runs straight into half 1 and on to the reducer end.
      {2, 0,
       Join({{99, 4, 0, 10, 1, 0, G1, 3073, 195, 0}, h1,
             {3073, 202, 0, 1, 0, -G1, 1, -3, -10, 3073, -199, 0, 1, 0, 10}, h2,
             {1, 0, -10, 3073, -192, 0, 1, -3, 10, 253}})},
      // The steps through a strip of no width are written all the same.
      {0, 0,
       Join({{99, 4, 0, 0, 1, 0, 10 + G1, 3073, 195, 0, 1, 0, 0}, h1,
             {1, 0, 0, 3073, 202, 0, 1, 0, -(10 + G1), 3073, -202, 0, 1, 0, 10}, h2,
             {1, 0, -10, 3073, -195, 0, 253}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cp) + " " + std::to_string(c.HS2));
    Cuts(c.cp);
    UchiHazeSiro_W_Org = c.HS2;
    RT(200, 200);
    Develop(Tenkai_MaruRTKan_B);
    ASSERT_EQ(Maru_M.Maru2.Maru2_HoleInner, 0);
    EXPECT_NEAR(Maru_M.Maru2.Maru2_SideLen1, 195, 1e-9);
    EXPECT_NEAR(Maru_M.Maru2.Maru2_SideLen2, 195, 1e-9);
    Expect_Entries(First(Outline_List, Outline_Cnt, 253), c.want, 1e-9);
    Expect_Entries(First(Kei_List, Kei_Cnt, 254), Body(), 1e-9);
    EXPECT_NEAR(Kind_Now[9], (20 + c.HS2 - 10 + G1) * 607 / 1e6, 1e-12);
    Expect_Closed(Outline());
  }
}

// Pattern B, a branch clear of the seam line (c 90 ≥ r 75): the hole inside the sheet from (S − e, HS1 +
// the girth less the arc of asin(c / R)), the long edges straight; everything else pattern A's figure.
TEST_F(Maru_RT_Test, PatternBBranchClearOfTheSeamLineByHand) {
  const Hole h{80, 90};
  RT(290, 150);
  Develop(Tenkai_MaruRTKan_B);
  ASSERT_EQ(Maru_M.Maru2.Maru2_HoleInner, 1);
  const double y0 = 10 + 200 * (2 * PI - std::asin(0.45));
  const Entries want = Join({{99, 5, 195, y0},
                             h.Closed(),
                             {4, 0, 0, 1, 0, 20 + G1, 3073, 607, 0, 1, 0, -(20 + G1), 3073, -607, 0, 253}});
  const Entries b = First(Outline_List, Outline_Cnt, 253);
  Expect_Entries(b, want, 1e-9);
  EXPECT_NEAR(Kind_Now[9], (20 + G1) * 607 / 1e6, 1e-12);
  // Pattern A puts the same hole half a girth round, opposite its seam.
  Maru_Duct.丸T_Y管繋ぎ部ﾊﾟﾀｰﾝ設定 = 0;
  Develop(Tenkai_MaruRTKan);
  Entries a = First(Outline_List, Outline_Cnt, 253);
  a[3] += G1 / 2;
  Expect_Entries(a, b, 1e-9);
}

// The fold lines (marking lines on): along the body's edges where a strip hangs, leaving out the hole
// when it is cut open, and across the reducer end.
TEST_F(Maru_RT_Test, FoldLinesRunUpTheReducerEndAndLeaveOutTheHole) {
  Maru_Marking_Mode = 2;
  struct Case {
    double Pos, D3, HS1, HS2;
    Entries rib;
  } cases[] = {
      // Hole cut open: 195 along, over the hole's 210, 195 on; up the end; back the same way.
      {200, 200, 10, 10,
       {99, 99, 4, 0, 10, 10, 195, 0, 4, 210, 0, 10, 195, 0, 10, 0, G1, 10, -195, 0, 4, -210, 0, 10, -195, 0, 253}},
      {200, 200, 10, 0, {99, 99, 4, 0, 10, 10, 195, 0, 4, 210, 0, 10, 195, 0, 10, 0, G1, 253}},
      {200, 200, 0, 10, {99, 99, 4, 0, 0, 4, 0, G1, 10, 195, 0, 4, 210, 0, 10, 195, 0, 10, 0, -G1, 253}},
      {200, 200, 0, 0, {99, 99, 4, 0, 0, 253}},
      // Hole inside: the edges whole.
      {290, 150, 10, 10, {99, 99, 4, 0, 10, 10, 600, 0, 10, 0, G1, 10, -600, 0, 253}},
      {290, 150, 10, 0, {99, 99, 4, 0, 10, 10, 600, 0, 10, 0, G1, 253}},
      {290, 150, 0, 10, {99, 99, 4, 0, 0, 4, 0, G1, 10, 600, 0, 10, 0, -G1, 253}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Pos) + " " + std::to_string(c.HS1) + " " + std::to_string(c.HS2));
    UchiHazeSiro_S_Org = c.HS1, UchiHazeSiro_W_Org = c.HS2;
    RT(c.Pos, c.D3);
    Develop(Tenkai_MaruRTKan_B);
    Expect_Entries(First(Rib_List, Rib_Cnt, 253), c.rib, 1e-9);
  }
  // Marking lines off: the markers and the start alone.
  Maru_Marking_Mode = 1;
  UchiHazeSiro_S_Org = UchiHazeSiro_W_Org = 10;
  RT(200, 200);
  Develop(Tenkai_MaruRTKan_B);
  Expect_Entries(First(Rib_List, Rib_Cnt, 253), {99, 99, 4, 0, 10, 253}, 0);
}

// The four pieces: the reducer and the outlet as pattern A builds them, the branch plate π·D3 round with
// its area in the third part value, and the marks on the four pieces.
TEST_F(Maru_RT_Test, TheReducerTheBranchPlateTheOutletAndTheMarks) {
  Maru_Haze_TY = 0;
  RT(200, 200);
  Develop(Tenkai_MaruRTKan_B);
  const std::vector<Figure> f = Outline();
  ASSERT_EQ(f.size(), 4u);
  Expect_Closed(f);
  EXPECT_EQ(Tenkai_DrawMode, "描画_任意上左");
  EXPECT_EQ(Draw_Count, 2);
  const Entries b = Stream(Outline_List, Outline_Cnt);
  const double reducer = Kind_Now[10], outlet = Kind_Now[12];
  // The branch plate without a take-off allowance: its top edge the saddle Len(φ) = 100 + 200 −
  // √(200² − (100·sin φ)²) over eight steps of π·200 / 8, the free end π·200 long; its sheet the strips
  // and the trapezoids under the saddle.
  auto Len = [](double p) { return 300 - std::sqrt(40000 - 10000 * std::pow(std::sin(p * Deg), 2)); };
  const Contour& plate = f[2][0];
  double area = 10 * Len(0) + 10 * Len(360);
  for (int k = 1; k <= 8; ++k) area += PI * 200 / 8 * (Len(45.0 * k) + Len(45.0 * (k - 1))) / 2;
  EXPECT_NEAR(plate.moves.back()[1], -(10 + PI * 200), 1e-9);
  EXPECT_NEAR(plate.moves.back()[2], 0, 1e-9);
  EXPECT_NEAR(Kind_Now[11], area / 1e6, 1e-12);
  EXPECT_NEAR(outlet, (20 + PI * 200) * (250 + 12) / 1e6, 1e-12);
  // Pattern A builds the same reducer and outlet, figure for figure.
  Maru_Duct.丸T_Y管繋ぎ部ﾊﾟﾀｰﾝ設定 = 0;
  Develop(Tenkai_MaruRTKan);
  const std::vector<Figure> a = Outline();
  const std::vector<Figure> bf = Figures(b);
  for (std::size_t k : {1, 3}) {
    ASSERT_EQ(a[k][0].moves.size(), bf[k][0].moves.size()) << k;
    for (std::size_t i = 0; i < a[k][0].moves.size(); ++i)
      for (std::size_t j = 0; j < 3; ++j) EXPECT_NEAR(a[k][0].moves[i][j], bf[k][0].moves[i][j], 1e-9) << k << " " << i;
  }
  EXPECT_NEAR(Kind_Now[10], reducer, 1e-12);
  // The marks: the main pipe in the middle of its length, the reducer at its large-end allowance point,
  // the branch (D3 150) and the outlet (D2 200) in the middle of their girths; without the outlet three
  // pieces and three marks.
  Maru_Duct.丸T_Y管繋ぎ部ﾊﾟﾀｰﾝ設定 = 1;
  for (double L3 : {250.0, 0.0}) {
    SCOPED_TRACE(L3);
    RT(200, 150);
    Entered_Sizes[Sym::L3] = L3;
    Develop(Tenkai_MaruRTKan_B);
    EXPECT_EQ(Outline().size(), L3 > 0 ? 4u : 3u);
    if (L3 == 0) {
      EXPECT_EQ(Kind_Now[12], 0);
    }
    const Tenkai_Marking_Rec made = Marking_Now;
    const double X2 = Rejyu_Mark_X(Maru_M.RJ);
    Marking_Clear();
    Making_MaruRTKan(Part_View, 0, G1, PI * 200, PI * 150, X2);
    for (std::size_t k = 1; k <= 4; ++k) {
      EXPECT_EQ(made.Marking[k].X1, Marking_Now.Marking[k].X1) << k;
      EXPECT_EQ(made.Marking[k].Y1, Marking_Now.Marking[k].Y1) << k;
    }
  }
}

// An off-centre branch that crosses the seam line (c 50 < r 100), square and inclined, in 60 arcs: both
// halves start and end on the seam folds and bulge into the sheet; together they are as long as pattern
// A's closed hole and as the enlarged branch's joint curve in space; the saddle of the branch plate is as
// long as the branch's own joint curve.
TEST_F(Maru_RT_Test, AnOffCentreHoleCutOpenMeasuresAsTheJointCurveInSpace) {
  EnkoBun_Tbl[4].丸ダクト分割数 = 60;
  Maru_Duct.Y管開口補正ｻｲｽﾞ = 10;
  for (double theta : {90.0, 60.0}) {
    SCOPED_TRACE(theta);
    RT(250, 200, theta);
    Develop(Tenkai_MaruRTKan_B);
    const Maru2_State& m = Maru_M.Maru2;
    ASSERT_EQ(m.Maru2_HoleInner, 0);
    double halves = 0;
    for (const auto* half : {&m.Kaikou_Half1, &m.Kaikou_Half2}) {
      const double side = half == &m.Kaikou_Half1 ? -1 : 1;  // the top edge's half dips, the bottom's rises
      double y = 0;
      for (std::size_t i = 1; i < half->size(); ++i) {
        halves += std::hypot((*half)[i].DH, (*half)[i].DS);
        y += (*half)[i].DS;
        EXPECT_GE(side * y, -1e-9) << i;
      }
      EXPECT_NEAR(y, 0, 1e-9);
    }
    const std::vector<Figure> f = Outline();
    ASSERT_EQ(f.size(), 4u);
    Expect_Closed(f);
    // The saddle: the inner shape of the branch plate between its two seam lines.
    const Entries kei = Stream(Kei_List, Kei_Cnt);
    std::size_t at = 0;
    for (int piece = 0; piece < 2; ++piece)
      while (kei[at++] != 254) {}
    double saddle = 0;
    for (std::size_t i = at + 7; kei[i] != 254; i += 3)
      if (kei[i + 1] > 0) saddle += std::hypot(kei[i + 1], kei[i + 2]);
    const double opening3d = branch_3d::Joint_Length(200, 105, 50, theta);
    const double saddle3d = branch_3d::Joint_Length(200, 100, 50, theta);
    EXPECT_LT(halves, opening3d);
    EXPECT_LT(opening3d - halves, opening3d * 1e-3);
    EXPECT_LT(saddle, saddle3d);
    EXPECT_LT(saddle3d - saddle, saddle3d * 1e-3);
    // Pattern A's closed hole of the same sizes.
    Maru_Duct.丸T_Y管繋ぎ部ﾊﾟﾀｰﾝ設定 = 0;
    Develop(Tenkai_MaruRTKan);
    const std::vector<Figure> a = Outline();
    const Contour& hole = a[0][0];
    ASSERT_EQ(hole.code, Op::Opening_Start);
    EXPECT_NEAR(halves, hole.Length(), hole.Length() * 1e-3);
    Maru_Duct.丸T_Y管繋ぎ部ﾊﾟﾀｰﾝ設定 = 1;
  }
}

class Maru_RT_Run_Test : public Maru_RT_Test {
 protected:
  void SetUp() override {
    Maru_RT_Test::SetUp();
    Install_Catalogue();
  }
  static void Run() {
    Shape("丸RT管");
    Tenkai_Call_Item();
  }
};

// The joint pattern setting B makes the program develop 丸RT管 by pattern B into its four pieces; pictures
// for a person.
TEST_F(Maru_RT_Run_Test, PatternBDevelopsTheRTPipe) {
  EnkoBun_Tbl[4].丸ダクト分割数 = 40;
  EnkoBun_Tbl[5].丸ダクト分割数 = 40;
  Cuts(1);
  Maru_Marking_Mode = 2;
  RT(200, 200);
  Run();
  ASSERT_EQ(Tenkai_Error_Text, "");
  EXPECT_EQ(Maru_M.Maru2.Maru2_HoleInner, 0);
  for (std::size_t k = 9; k <= 12; ++k) EXPECT_GT(Item_Kind[1][k], 0) << k;
  Png(1, "maru_rt_kan_b");
  RT(250, 150, 60);
  Maru_Duct.Y管開口補正ｻｲｽﾞ = 10;
  Run();
  ASSERT_EQ(Tenkai_Error_Text, "");
  Png(1, "maru_rt_kan_b_inclined");
  // The setting back at 0: pattern A develops it, which keeps no pattern-B state.
  Maru_Duct.丸T_Y管繋ぎ部ﾊﾟﾀｰﾝ設定 = 0;
  RT(200, 200);
  Run();
  ASSERT_EQ(Tenkai_Error_Text, "");
  EXPECT_EQ(Maru_M.Maru2.Maru2_SideLen1, 0);
  EXPECT_GT(Item_Kind[1][12], 0);
  // A negative seam strip folds nothing and would leave the outlines open: refused, naming the strip.
  Maru_Duct.丸T_Y管繋ぎ部ﾊﾟﾀｰﾝ設定 = 1;
  UchiHazeSiro_S_Org = -1;
  Run();
  EXPECT_NE(Tenkai_Error_Text.find("内ﾊｾﾞｼﾛ_S"), std::string::npos) << Tenkai_Error_Text;
}

}  // namespace
}  // namespace maru_rt_test
}  // namespace mrx6
