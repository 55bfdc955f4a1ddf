// The round T and Y pipes of joint pattern B: the main pipe's contour with the hole cut open into both long
// edges worked out by hand, the halves ending on the seam folds and as long together as the closed hole of
// pattern A, a hole clear of the seam line cut inside the sheet as pattern A cuts it, and the Y pipe's
// enlargement kept within the main pipe.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/round/branch_b.h"
#include "mrx6/development/round/branch_test_parts.h"
#include "mrx6/development/round/round.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace maru_tee_b_test {
namespace {

using namespace maru_branch_test;

constexpr double Deg = PI / 180;

class Maru_Tee_B_Test : public Tenkai_Shapes_Test {
 protected:
  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
    const double stock[] = {40, 40, 60, 60, 80, 80, 100, 100, 100, 100};
    for (std::size_t r = 1; r <= 10; ++r) EnkoBun_Tbl[r].丸ダクト分割数 = stock[r - 1];
    Maru_Cut = {};
    Maru_Marking_Mode = 0;
    Maru_Duct = {};
    Maru_Duct.丸T_Y管繋ぎ部ﾊﾟﾀｰﾝ設定 = 1;
    UchiHazeSiro_S_Org = UchiHazeSiro_W_Org = 10;
    Maru_Haze_TY = 8;
  }
  static void Cuts(int16_t cp) {
    Maru_Cut.重ねシロハゼカットパターン = cp;
    Maru_Cut.重ねシロVカット_W = 4, Maru_Cut.重ねシロVカット_H = 2;
    Maru_Cut.重ねシロコーナーカットS_W = 3, Maru_Cut.重ねシロコーナーカットW_W = 5;
  }
  // D1 400, D2 200 at P across the main pipe, H 100, 300 before and after the branch.
  static void Tee(double P) {
    Entered_Sizes = {};
    Entered_Sizes[Sym::W1] = 400, Entered_Sizes[Sym::W2] = 200, Entered_Sizes[Sym::F1] = 100;
    Entered_Sizes[Sym::F2] = P;
    Entered_Sizes[Sym::L1] = 300, Entered_Sizes[Sym::L2] = 300, Entered_Sizes[Sym::L3] = 800;
  }
  static void Wye(double D2, double P, double alpha) {
    Entered_Sizes = {};
    Entered_Sizes[Sym::W1] = 400, Entered_Sizes[Sym::W2] = D2, Entered_Sizes[Sym::F1] = 100;
    Entered_Sizes[Sym::F2] = P;
    Entered_Sizes[Sym::L1] = 1000, Entered_Sizes[Sym::L2] = 300, Entered_Sizes[Sym::L3] = 1000 - 300 - D2;
    Entered_Sizes[Sym::Sita1] = alpha;
  }
  void Develop(const std::string& shape, void (*entry)(const Size_View&)) {
    Shape(shape);
    Lists_Empty();
    Kind_Now = {};
    Marking_Clear();
    entry(Part_View);
  }
  static std::vector<Figure> Outline() { return Figures(Stream(Outline_List, Outline_Cnt)); }
};

// The centred T on eight arcs: the hole H(φ) = 100 − 100·cos φ along the pipe, S(φ) = 200·asin(sin φ / 2)
// round it, split at the crown into the top edge (φ 360 down to 180) and the bottom edge (180 down to 0).
TEST_F(Maru_Tee_B_Test, ACentredTeeCutsItsHoleOpenIntoBothLongEdges) {
  EnkoBun_Tbl[4].丸ダクト分割数 = 8;
  Tee(200);
  Develop("丸T管", Tenkai_MaruTKan_B);
  auto H = [](double p) { return 100 - 100 * std::cos(p * Deg); };
  auto S = [](double p) { return 200 * std::asin(std::sin(p * Deg) / 2); };
  const double flags[] = {257, 513, 257, 513};
  auto half = [&](double from) {
    Entries e;
    for (int k = 1; k <= 4; ++k) {
      const double a = from - 45 * k, b = from - 45 * (k - 1);
      e.insert(e.end(), {flags[k - 1], H(a) - H(b), S(a) - S(b)});
    }
    return e;
  };
  const double G1 = PI * 400;
  Entries want{99, 4, 0, 0, 1, 0, 20 + G1, 3073, 300, 0, 1, 0, -10};
  const Entries h1 = half(360), h2 = half(180);
  want.insert(want.end(), h1.begin(), h1.end());
  want.insert(want.end(), {1, 0, 10, 3073, 300, 0, 1, 0, -(20 + G1), 3073, -300, 0, 1, 0, 10});
  want.insert(want.end(), h2.begin(), h2.end());
  want.insert(want.end(), {1, 0, -10, 3073, -300, 0, 253});
  const Entries got = Stream(Outline_List, Outline_Cnt);
  Expect_Entries(Entries(got.begin(), got.begin() + static_cast<long>(want.size())), want, 1e-9);
  const std::vector<Figure> f = Outline();
  ASSERT_EQ(f.size(), 2u);
  Expect_Closed(f);
  EXPECT_NEAR(Kind_Now[9], (20 + G1) * 800 / 1e6, 1e-12);
  EXPECT_GT(Kind_Now[10], 0);
}

// Both halves end on the seam folds, and together they are as long as pattern A's closed hole.
TEST_F(Maru_Tee_B_Test, TheTwoHalvesAreThePatternAHoleCutAtTheCrown) {
  for (int16_t cp : {0, 1, 2}) {
    SCOPED_TRACE(cp);
    Cuts(cp);
    Tee(200);
    Develop("丸T管", Tenkai_MaruTKan_B);
    const Maru2_State& m = Maru_M.Maru2;
    ASSERT_EQ(m.Maru2_HoleInner, 0);
    double halves = 0, y1 = 0, y2 = 0;
    for (int16_t i = 1; i <= m.Maru2_EdgeCnt1; ++i) {
      const Ana_Row& r = m.Kaikou_Half1[static_cast<std::size_t>(i)];
      halves += std::hypot(r.DH, r.DS), y1 += r.DS;
    }
    for (int16_t i = 1; i <= m.Maru2_EdgeCnt2; ++i) {
      const Ana_Row& r = m.Kaikou_Half2[static_cast<std::size_t>(i)];
      halves += std::hypot(r.DH, r.DS), y2 += r.DS;
    }
    EXPECT_NEAR(y1, 0, 1e-9);
    EXPECT_NEAR(y2, 0, 1e-9);
    Expect_Closed(Outline());
    Develop("丸T管", Tenkai_MaruTKan);
    const std::vector<Figure> a = Outline();
    EXPECT_NEAR(halves, Run_Length(a[0][0], 0, a[0][0].moves.size()), halves * 1e-3);
  }
  // Without the double-side strip the corner-cut contour's top edge runs straight into the hole.
  Cuts(2);
  UchiHazeSiro_W_Org = 0;
  Tee(200);
  Develop("丸T管", Tenkai_MaruTKan_B);
  const std::vector<Figure> f = Outline();
  EXPECT_EQ(f[0][0].moves[1][0], 3073);
  EXPECT_NEAR(f[0][0].moves[1][1], 300, 1e-9);
  Expect_Closed(f);
}

// A branch clear of the seam line (|c| ≥ r): the hole inside the sheet, figure 1 that of pattern A but for
// the hole's start, which lies round the girth from the seam on the crown.
TEST_F(Maru_Tee_B_Test, ABranchClearOfTheSeamLineIsCutInsideAsPatternACutsIt) {
  Tee(300);
  Develop("丸T管", Tenkai_MaruTKan_B);
  ASSERT_EQ(Maru_M.Maru2.Maru2_HoleInner, 1);
  const Entries b = Stream(Outline_List, Outline_Cnt);
  const double area = Kind_Now[9];
  Develop("丸T管", Tenkai_MaruTKan);
  const Entries a = Stream(Outline_List, Outline_Cnt);
  std::size_t end = 0;
  while (a[end] != 253) end += end == 0 ? 1 : 3;
  ASSERT_GE(b.size(), end);
  for (std::size_t i = 0; i <= end; ++i)
    if (i != 3) EXPECT_NEAR(b[i], a[i], 1e-9) << i;
  EXPECT_NEAR(b[3], 10 + 2 * PI * 200 - 200 * std::asin(100.0 / 200), 1e-9);
  EXPECT_EQ(area, Kind_Now[9]);
}

// The Y pipe's enlargement stays within the main pipe: the whole half setting where the enlarged branch
// fits, else as much as reaches the pipe's side.
TEST_F(Maru_Tee_B_Test, TheWyesEnlargementKeepsTheHoleWithinTheMainPipe) {
  struct Case {
    double setting, D2, P, e;
  } cases[] = {
      {210, 200, 200, 100},  // centred: the full main diameter
      {210, 200, 250, 50},   // 50 off the axis: as far as the side
      {10, 200, 299, 1},     // 99 off: one millimetre left
      {10, 200, 200, 5},
      {-10, 200, 250, -5},   // a negative setting narrows the hole as it is
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.P);
    Maru_Duct.Y管開口補正ｻｲｽﾞ = c.setting;
    Wye(c.D2, c.P, 60);
    Develop("丸Y管", Tenkai_MaruYKan_B);
    EXPECT_DOUBLE_EQ(Maru_M.Maru2.Maru2_HoleCorrY, c.e);
    Expect_Closed(Outline());
  }
}

// The cross pipe: the upper branch's hole cut open at the crown, the lower branch's hole half a girth round
// from the seam; the lower branch is enlarged only where it stays clear of both sides of the main pipe.
TEST_F(Maru_Tee_B_Test, ACrossCutsItsUpperHoleOpenAndItsLowerOneOppositeIt) {
  auto cross = [](double C1, double C2, double D3) {
    Entered_Sizes = {};
    Entered_Sizes[Sym::W1] = 400, Entered_Sizes[Sym::W2] = 200, Entered_Sizes[Sym::W3] = D3;
    Entered_Sizes[Sym::L1] = 1200;
    Entered_Sizes[Sym::C1] = 300, Entered_Sizes[Sym::C2] = 700, Entered_Sizes[Sym::C3] = 700;
    Entered_Sizes[Sym::F1] = 100, Entered_Sizes[Sym::F2] = 100, Entered_Sizes[Sym::F3] = C1;
    Entered_Sizes[Sym::F4] = C2;
    Entered_Sizes[Sym::Sita1] = 90, Entered_Sizes[Sym::Sita2] = 90;
  };
  Maru_Duct.T管開口補正ｻｲｽﾞ = 10;
  cross(200, 200, 200);
  Develop("丸ｸﾛｽ管", Tenkai_MaruCross_B);
  const Maru2_State& m = Maru_M.Maru2;
  EXPECT_EQ(m.Maru2_HoleInner, 0);
  std::vector<Figure> f = Outline();
  ASSERT_EQ(f.size(), 3u);
  Expect_Closed(f);
  // The lower hole (the only one inside the sheet) from C2 less its enlargement, half the girth round.
  ASSERT_EQ(f[0][0].code, Op::Opening_Start);
  EXPECT_NEAR(f[0][0].x, 700 - 5, 1e-9);
  EXPECT_NEAR(f[0][0].y, 10 + PI * 200, 1e-9);
  EXPECT_EQ(m.Maru2_HoleCorrX1, 5);
  EXPECT_EQ(m.Maru2_HoleCorrX2, 5);
  for (std::size_t k = 9; k <= 11; ++k) EXPECT_GT(Kind_Now[k], 0) << k;
  // Both branches touching the main pipe's side once enlarged: the upper is enlarged, the lower not.
  cross(105, 105, 200);
  Develop("丸ｸﾛｽ管", Tenkai_MaruCross_B);
  EXPECT_EQ(m.Maru2_HoleCorrX1, 5);
  EXPECT_EQ(m.Maru2_HoleCorrX2, 0);
  // An upper branch clear of the seam line: its hole closed inside the sheet too.
  cross(300, 200, 150);
  Develop("丸ｸﾛｽ管", Tenkai_MaruCross_B);
  EXPECT_EQ(m.Maru2_HoleInner, 1);
  f = Outline();
  ASSERT_EQ(f[0].size(), 3u);
  Expect_Closed(f);
}

class Maru_Tee_B_Run_Test : public Maru_Tee_B_Test {
 protected:
  void SetUp() override {
    Maru_Tee_B_Test::SetUp();
    Install_Catalogue();
  }
  static void Run(const std::string& shape) {
    Shape(shape);
    Tenkai_Call_Item();
  }
};

// The pattern setting B makes the program develop the T, the Y and the cross by pattern B; pictures for a
// person.
TEST_F(Maru_Tee_B_Run_Test, PatternBDevelopsTheTeeTheWyeAndTheCross) {
  Cuts(1);
  Maru_Marking_Mode = 2;
  Tee(200);
  Run("丸T管");
  ASSERT_EQ(Tenkai_Error_Text, "");
  EXPECT_EQ(Maru_M.Maru2.Maru2_HoleInner, 0);
  EXPECT_GT(Item_Kind[1][10], 0);
  Png(1, "maru_t_kan_b");
  Wye(200, 250, 45);
  Run("丸Y管");
  ASSERT_EQ(Tenkai_Error_Text, "");
  Png(1, "maru_y_kan_b");
  Entered_Sizes = {};
  Entered_Sizes[Sym::W1] = 400, Entered_Sizes[Sym::W2] = 200, Entered_Sizes[Sym::W3] = 150;
  Entered_Sizes[Sym::L1] = 1200;
  Entered_Sizes[Sym::C1] = 300, Entered_Sizes[Sym::C2] = 700, Entered_Sizes[Sym::C3] = 700;
  Entered_Sizes[Sym::F1] = 100, Entered_Sizes[Sym::F2] = 80, Entered_Sizes[Sym::F3] = 200;
  Entered_Sizes[Sym::F4] = 230;
  Entered_Sizes[Sym::Sita1] = 90, Entered_Sizes[Sym::Sita2] = 60;
  Run("丸ｸﾛｽ管");
  ASSERT_EQ(Tenkai_Error_Text, "");
  EXPECT_GT(Item_Kind[1][11], 0);
  Png(1, "maru_cross_b");
}

}  // namespace
}  // namespace maru_tee_b_test
}  // namespace mrx6
