// The round T of joint pattern B with its branch clear of the seam line on the crown: the main pipe's
// whole figure worked out by hand for each corner pattern of the seam strips, the double-side strip left
// out too, on both sides of the crown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/round/branch_b.h"
#include "mrx6/development/round/branch_test_parts.h"
#include "mrx6/development/round/round.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace maru_tee_b_offset_test {
namespace {

using namespace maru_branch_test;

constexpr double Deg = PI / 180;
// The main pipe: D1 400 (R 200), 300 before and after a branch D2 100, so L = 300 + 100 + 300.
constexpr double R = 200, L = 700, G1 = PI * 400;
// The hole's radius: the branch's 50 widened by half the T setting 10, which fits (50 + 5 ≤ 200 and
// P ± 55 stays within 0..400 for both branch places below).
constexpr double Rh = 55, E = 5;

class Maru_Tee_B_Offset_Test : public Tenkai_Shapes_Test {
 protected:
  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
    // D2 100 divides into 8: two steps of 45° a quarter.
    const double stock[] = {40, 40, 8, 60, 80, 80, 100, 100, 100, 100};
    for (std::size_t r = 1; r <= 10; ++r) EnkoBun_Tbl[r].丸ダクト分割数 = stock[r - 1];
    Maru_Duct = {};
    Maru_Duct.丸T_Y管繋ぎ部ﾊﾟﾀｰﾝ設定 = 1;
    Maru_Duct.T管開口補正ｻｲｽﾞ = 10;
    Maru_Cut = {};
    Maru_Cut.重ねシロVカット_W = 4, Maru_Cut.重ねシロVカット_H = 2;
    Maru_Cut.重ねシロコーナーカットS_W = 3, Maru_Cut.重ねシロコーナーカットW_W = 5;
    Maru_Marking_Mode = 2;
    Maru_Haze_TY = 0;
  }
  void Develop(double P, int16_t pattern, double HS1, double HS2) {
    Entered_Sizes = {};
    Entered_Sizes[Sym::W1] = 400, Entered_Sizes[Sym::W2] = 100, Entered_Sizes[Sym::F1] = 100;
    Entered_Sizes[Sym::F2] = P;
    Entered_Sizes[Sym::L1] = 300, Entered_Sizes[Sym::L2] = 300, Entered_Sizes[Sym::L3] = L;
    Maru_Cut.重ねシロハゼカットパターン = pattern;
    UchiHazeSiro_S_Org = HS1, UchiHazeSiro_W_Org = HS2;
    Shape("丸T管");
    Lists_Empty();
    Kind_Now = {};
    Marking_Clear();
    Tenkai_MaruTKan_B(Part_View);
  }
};

// The hole of a square branch of radius Rh whose axis stands c off the main axis, at branch angle φ:
// H = Rh·(1 − cos φ) along the pipe from the leading generator, and round the pipe the main circle's arc
// from the generator under the axis (X = c) to that under the point (X = c − Rh·sin φ), positive as X
// falls: S = R·(asin(c / R) − asin((c − Rh·sin φ) / R)).
Entries Hole(double c) {
  auto H = [](double p) { return Rh * (1 - std::cos(p * Deg)); };
  auto S = [c](double p) { return R * (std::asin(c / R) - std::asin((c - Rh * std::sin(p * Deg)) / R)); };
  // Three curve runs, 0-90°, 90-270° and 270-360°: each opens with 256 and closes with 512 (+1, a line).
  const double code[] = {257, 513, 257, 1, 1, 513, 257, 513};
  Entries e;
  for (int k = 1; k <= 8; ++k) Put(e, {code[k - 1], H(45 * k) - H(45 * (k - 1)), S(45 * k) - S(45 * (k - 1))});
  return e;
}

// The main pipe's figure: the hole first, from its leading point x0 = L1 − e = 295 and y0 round the girth
// from the seam on the crown, then the outer contour from (0, ys).
struct Case {
  double P;
  int16_t pattern;
  double HS1, HS2;
  double ys;
  Entries contour;
  Entries ribs;  // the seam fold lines after the rib list's start (0, HS1)
};

TEST_F(Maru_Tee_B_Offset_Test, TheMainPipeOfABranchClearOfTheSeamLineByHand) {
  const double g = G1;
  const Case cases[] = {
      // V cuts 4 across by 2 deep at both ends of both folds.
      {300, 1, 10, 10, 0,
       {1, 0, 6, 1, 2, 4, 1, -2, 0, 1, 0, g, 1, 2, 0, 1, -2, 4, 1, 0, 6, 3073, L, 0,
        1, 0, -6, 1, -2, -4, 1, 2, 0, 1, 0, -g, 1, -2, 0, 1, 2, -4, 1, 0, -6, 3073, -L, 0},
       {10, L, 0, 4, 0, g, 10, -L, 0}},
      {100, 1, 10, 0, 0,
       {1, 0, 6, 1, 2, 4, 1, -2, 0, 1, 0, g, 3073, L, 0, 1, 0, -g, 1, -2, 0, 1, 2, -4, 1, 0, -6, 3073, -L, 0},
       {10, L, 0}},
      {300, 1, 0, 10, 0,
       {1, 0, g, 1, 2, 0, 1, -2, 4, 1, 0, 6, 3073, L, 0, 1, 0, -6, 1, -2, -4, 1, 2, 0, 1, 0, -g, 3073, -L, 0},
       {4, 0, g, 10, L, 0}},
      // Corner cuts: 5 on the double-side strip, 3 on the single-side one; the contour starts on the fold.
      {300, 2, 10, 10, 10,
       {1, 0, g, 1, 5, 10, 3073, L - 10, 0, 1, 5, -10, 1, 0, -g, 1, -3, -10, 3073, -(L - 6), 0, 1, -3, 10},
       {10, L, 0, 4, 0, g, 10, -L, 0}},
      {100, 2, 10, 0, 10,
       {1, 0, g, 3073, L, 0, 1, 0, -g, 1, -3, -10, 3073, -(L - 6), 0, 1, -3, 10},
       {10, L, 0}},
      // Square corners.
      {100, 0, 10, 10, 0, {1, 0, 20 + g, 3073, L, 0, 1, 0, -(20 + g), 3073, -L, 0}, {10, L, 0, 4, 0, g, 10, -L, 0}},
      {300, 0, 10, 0, 0, {1, 0, 10 + g, 3073, L, 0, 1, 0, -(10 + g), 3073, -L, 0}, {10, L, 0}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("P " + std::to_string(k.P) + " pattern " + std::to_string(k.pattern) + " HS1 " + std::to_string(k.HS1) +
                 " HS2 " + std::to_string(k.HS2));
    Develop(k.P, k.pattern, k.HS1, k.HS2);
    ASSERT_EQ(Maru_M.Maru2.Maru2_HoleInner, 1);
    const double c = k.P - R;
    // The branch axis lies asin(|c| / R) = 30° from the crown: going round the girth from the seam the
    // near side (c < 0) comes first; the far side (c > 0) is reached the other way, back from the girth's end.
    const double y0 = k.HS1 + (c < 0 ? R * 30 * Deg : G1 - R * 30 * Deg);
    Entries want{99, 5, 300 - E, y0};
    const Entries hole = Hole(c);
    want.insert(want.end(), hole.begin(), hole.end());
    Put(want, {4, 0, k.ys});
    want.insert(want.end(), k.contour.begin(), k.contour.end());
    want.push_back(253);
    const Entries got = Stream(Outline_List, Outline_Cnt);
    ASSERT_GE(got.size(), want.size());
    Expect_Entries(Entries(got.begin(), got.begin() + static_cast<long>(want.size())), want, 1e-9);

    // The body L × G1 above the single-side strip; the fold lines of the strips that are there.
    const Entries kei{99, 4, 0, k.HS1, 1, 0, G1, 1, L, 0, 1, 0, -G1, 1, -L, 0, 254};
    const Entries kgot = Stream(Kei_List, Kei_Cnt);
    ASSERT_GE(kgot.size(), kei.size());
    Expect_Entries(Entries(kgot.begin(), kgot.begin() + static_cast<long>(kei.size())), kei, 1e-9);
    Entries ribs{99, 99, 4, 0, k.HS1};
    ribs.insert(ribs.end(), k.ribs.begin(), k.ribs.end());
    ribs.push_back(253);
    const Entries rgot = Stream(Rib_List, Rib_Cnt);
    ASSERT_GE(rgot.size(), ribs.size());
    Expect_Entries(Entries(rgot.begin(), rgot.begin() + static_cast<long>(ribs.size())), ribs, 1e-9);
    const Entries ogot = Stream(Ori_List, Ori_Cnt);
    ASSERT_GE(ogot.size(), 2u);
    EXPECT_EQ(ogot[0], 99);
    EXPECT_EQ(ogot[1], 253);

    // The sheet with both strips, the hole not taken off.
    EXPECT_NEAR(Kind_Now[9], (k.HS1 + G1 + k.HS2) * L / 1e6, 1e-12);

    // A shop's checks: every contour closes, and the hole stays within the body between the two folds,
    // 2·Rh along the pipe from x0.
    const std::vector<Figure> f = Figures(got);
    ASSERT_EQ(f.size(), 2u);
    Expect_Closed(f);
    const Contour& h = f[0][0];
    double x = h.x, y = h.y, lo = y, hi = y, left = x, right = x;
    for (const auto& m : h.moves) {
      x += m[1], y += m[2];
      lo = std::min(lo, y), hi = std::max(hi, y), left = std::min(left, x), right = std::max(right, x);
    }
    EXPECT_GT(lo, k.HS1);
    EXPECT_LT(hi, k.HS1 + G1);
    EXPECT_NEAR(left, 300 - E, 1e-9);
    EXPECT_NEAR(right, 300 - E + 2 * Rh, 1e-9);
  }
}

}  // namespace
}  // namespace maru_tee_b_offset_test
}  // namespace mrx6
