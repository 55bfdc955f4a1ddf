// 丸ﾋﾟﾝｷｰ in joint pattern B against streams worked out from the collar's geometry and against what a shop
// measures: the opening and the saddle as long as the joint curves built in space, every block closed,
// the collar S + π·d + W wide, the opening inside the pad, the areas from the sheets' own sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/round/marking_texts.h"
#include "mrx6/development/round/branch_3d_fixture.h"
#include "mrx6/development/round/branch_b.h"
#include "mrx6/development/round/round.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace maru2_pinky_test {
namespace {

constexpr double Deg = PI / 180;
using Entries = std::vector<double>;

// Blocks of a list: each from its 99 to its 253 (or 254 in the inner-shape list).
std::vector<Entries> Blocks(const Entries& s, double end) {
  std::vector<Entries> out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == Op::Piece_Start && (out.empty() || out.back().back() == end)) out.emplace_back();
    if (!out.empty()) out.back().push_back(s[i]);
  }
  return out;
}

// The moves (code, dx, dy) of an outline block after the start entry at `from`, up to the next start
// entry or the block's end.
struct Contour {
  double x = 0, y = 0;
  std::vector<std::array<double, 3>> moves;
};
std::vector<Contour> Contours(const Entries& b) {
  std::vector<Contour> out;
  for (std::size_t i = 1; i + 1 < b.size();) {
    if (b[i] == Op::Start_Point || b[i] == Op::Opening_Start) {
      out.push_back({b[i + 1], b[i + 2], {}});
    } else {
      out.back().moves.push_back({b[i], b[i + 1], b[i + 2]});
    }
    i += 3;
  }
  return out;
}

class Maru_Pinky_B_Test : public Tenkai_Shapes_Test {
 protected:
  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
    for (std::size_t r = 1; r <= 10; ++r) EnkoBun_Tbl[r].丸ダクト分割数 = 60;
    Maru_Cut = {};
    Maru_Cut.重ねシロVカット_W = 4, Maru_Cut.重ねシロVカット_H = 2;
    Maru_Cut.重ねシロコーナーカットS_W = 3, Maru_Cut.重ねシロコーナーカットW_W = 5;
    Maru_Marking_Mode = 2;
    Maru_Duct = {};
    Maru_Duct.T管開口補正ｻｲｽﾞ = 10;
    Maru_Duct.丸T_Y管繋ぎ部ﾊﾟﾀｰﾝ設定 = 1;
    UchiHazeSiro_S_Org = 13, UchiHazeSiro_W_Org = 17, Maru_Haze_TY = 0;
    Item(90, 70);
  }
  // W1 300, W2 200, F1 110, F2 = D / 2, pad C1 = C2 = c, C3 50, L1 340.
  static void Item(double theta, double c) {
    Entered_Sizes = {};
    Entered_Sizes[Sym::W1] = 300, Entered_Sizes[Sym::W2] = 200, Entered_Sizes[Sym::Sita1] = theta;
    Entered_Sizes[Sym::F1] = 110, Entered_Sizes[Sym::F2] = 150;
    Entered_Sizes[Sym::C1] = c, Entered_Sizes[Sym::C2] = c, Entered_Sizes[Sym::C3] = c == 0 ? 0 : 50;
    Entered_Sizes[Sym::L1] = c == 0 ? 0 : 340;
  }
  void Develop() {
    Shape("丸ﾋﾟﾝｷｰ");
    Lists_Empty();
    Kind_Now = {};
    Marking_Clear();
    Tenkai_MaruPinky_B(Part_View);
  }
  static std::vector<Entries> Outline() { return Blocks(Stream(Outline_List, Outline_Cnt), Op::Piece_End); }
  // The collar's saddle height at φ (square, centred): F1 and the main pipe's drop under the generator.
  static double Y(double phi) { return 110 + 150 - std::sqrt(150.0 * 150 - std::pow(100 * std::sin(phi * Deg), 2)); }
  static double Flag(int q, int i) {
    if (i == 1 && q != 3) return 256;
    return i == 15 && q != 2 ? 512 : 0;
  }
  static double Moves_Length(const std::vector<std::array<double, 3>>& m, std::size_t from, std::size_t to) {
    double l = 0;
    for (std::size_t i = from; i < to; ++i) l += std::hypot(m[i][1], m[i][2]);
    return l;
  }
};

TEST_F(Maru_Pinky_B_Test, ThePadCarriesTheWidenedOpeningAndItsArea) {
  Develop();
  const auto blocks = Outline();
  ASSERT_EQ(blocks.size(), 2u);
  // r' = 100 + 10 / 2 = 105: the opening 210 long, Sa = Sb = 150·asin(0.7) = 116.310 round the pipe.
  const double rp = 105, Sa = 150 * std::asin(0.7), Yh = Sa + 50;
  EXPECT_NEAR(Sa, 116.310, 5e-4);
  Entries want{99, 5, 70, Yh};
  double P0 = 0, S0 = 0;
  for (int q = 1; q <= 4; ++q)
    for (int i = 1; i <= 15; ++i) {
      const double phi = 6.0 * ((q - 1) * 15 + i);
      const double P = rp - rp * std::cos(phi * Deg), S = 150 * std::asin(rp * std::sin(phi * Deg) / 150);
      want.insert(want.end(), {Flag(q, i) + 1, P - P0, S - S0});
      P0 = P, S0 = S;
    }
  want.insert(want.end(), {4, 0, 0, 1, 0, 2 * Sa + 100, 3073, 350, 0, 1, 0, -(2 * Sa + 100), 3073, -350, 0, 253});
  ASSERT_EQ(blocks[0].size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(blocks[0][i], want[i], 1e-9) << i;
  EXPECT_NEAR(2 * Sa + 100, 332.619, 5e-4);
  EXPECT_NEAR(Kind_Now[9], 2 * Yh * 340 / 1e6, 1e-15);
  EXPECT_NEAR(Kind_Now[9], 0.113091, 5e-7);

  // Both contours close, and the opening lies inside the pad.
  const auto c = Contours(blocks[0]);
  ASSERT_EQ(c.size(), 2u);
  double x = c[0].x, y = c[0].y;
  for (const auto& m : c[0].moves) {
    x += m[1], y += m[2];
    EXPECT_TRUE(x > 0 && x < 350 && y > 0 && y < 2 * Sa + 100) << x << ", " << y;
  }
  EXPECT_NEAR(x, c[0].x, 1e-9);
  EXPECT_NEAR(y, c[0].y, 1e-9);
  // The pad's other lists: an empty inner shape, the strip's rib start, an empty fold group.
  const Entries kei = Stream(Kei_List, Kei_Cnt);
  EXPECT_EQ(Entries(kei.begin(), kei.begin() + 5), (Entries{99, 4, 0, 0, 254}));
  const Entries rib = Stream(Rib_List, Rib_Cnt);
  EXPECT_EQ(Entries(rib.begin(), rib.begin() + 6), (Entries{99, 99, 4, 0, 13, 253}));
  EXPECT_EQ(Entries(Ori_List.begin(), Ori_List.begin() + 2), (Entries{99, 253}));
}

TEST_F(Maru_Pinky_B_Test, TheCollarFollowsTheTrueSaddleWithItsStripsByTheCutPattern) {
  const double a = PI * 200, pitch = a / 60, t = 110;
  Entries saddle;
  for (int q = 1; q <= 4; ++q)
    for (int i = 1; i <= 15; ++i) {
      const double phi = 6.0 * ((q - 1) * 15 + i);
      saddle.insert(saddle.end(), {Flag(q, i) + 1, pitch, Y(phi) - Y(phi - 6)});
    }
  struct Case {
    int16_t P;
    double y0;
    Entries left, right, back;
  } cases[] = {
      {0, 0, {3073, 0, t, 1, 13, 0}, {1, 17, 0, 3073, 0, -t, 1, -17, 0}, {1, -(13 + a), 0}},
      {1, 0, {3073, 0, t, 1, 9, 0, 1, 4, -2, 1, 0, 2},
       {1, 0, -2, 1, 4, 2, 1, 13, 0, 3073, 0, -t, 1, -13, 0, 1, -4, 2, 1, 0, -2},
       {1, -a, 0, 1, 0, 2, 1, -4, -2, 1, -9, 0}},
      {2, 3, {3073, 0, t - 6, 1, 13, 3}, {1, 17, -5, 3073, 0, -(t - 10), 1, -17, -5}, {1, -a, 0, 1, -13, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.P);
    Maru_Cut.重ねシロハゼカットパターン = c.P;
    Develop();
    const auto blocks = Outline();
    ASSERT_EQ(blocks.size(), 2u);
    Entries want{99, 4, 0, c.y0};
    for (const Entries* part : std::array<const Entries*, 4>{&c.left, &saddle, &c.right, &c.back}) want.insert(want.end(), part->begin(), part->end());
    want.push_back(253);
    ASSERT_EQ(blocks[1].size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(blocks[1][i], want[i], 1e-9) << i;
    // Every block closes.
    for (const auto& b : blocks)
      for (const auto& k : Contours(b)) {
        double dx = 0, dy = 0;
        for (const auto& m : k.moves) dx += m[1], dy += m[2];
        EXPECT_NEAR(dx, 0, 1e-9);
        EXPECT_NEAR(dy, 0, 1e-9);
      }
  }
  // The inner shape runs up the left seam line, along the saddle and down the right one; the joint lines
  // stand on both seam lines up to the saddle.
  const auto kei = Blocks(Stream(Kei_List, Kei_Cnt), Op::Kei_Piece_End);
  ASSERT_EQ(kei.size(), 2u);
  Entries want_kei{99, 4, 13, 0, 1, 0, t};
  for (std::size_t i = 0; i < saddle.size(); i += 3) want_kei.insert(want_kei.end(), {1, saddle[i + 1], saddle[i + 2]});
  want_kei.insert(want_kei.end(), {1, 0, -t, 20, -(13 + a + 17), 0, 254});
  ASSERT_EQ(kei[1].size(), want_kei.size());
  for (std::size_t i = 0; i < want_kei.size(); ++i) EXPECT_NEAR(kei[1][i], want_kei[i], 1e-9) << i;
  const Entries rib = Stream(Rib_List, Rib_Cnt);
  const Entries want_rib{99, 99, 4, 13, 0, 10, 0, t, 4, a, 0, 10, 0, -t, 253};
  ASSERT_EQ(Entries(rib.begin() + 6, rib.end()).size(), want_rib.size());
  for (std::size_t i = 0; i < want_rib.size(); ++i) EXPECT_NEAR(rib[6 + i], want_rib[i], 1e-9) << i;

  // The collar sheet: the strips up to t and the body up to the saddle, ∫ Y over the girth.
  double body = 0;
  const int steps = 200000;
  for (int k = 0; k < steps; ++k) body += Y(360.0 * (k + 0.5) / steps) * a / steps;
  EXPECT_NEAR(Kind_Now[10] * 1e6, 13 * t + 17 * t + body, (13 * t + 17 * t + body) * 1e-4);

  // Marking lines only for the joint-line settings.
  Maru_Marking_Mode = 1;
  Develop();
  const Entries rib1 = Stream(Rib_List, Rib_Cnt);
  EXPECT_EQ(Entries(rib1.begin() + 6, rib1.end()), (Entries{99, 99, 4, 13, 0, 253}));
}

TEST_F(Maru_Pinky_B_Test, TheCollarWithATakeOffSeamFollowsTheAllowanceLine) {
  Maru_Haze_TY = 8;
  for (const int16_t P : {0, 1, 2}) {
    SCOPED_TRACE(P);
    Maru_Cut.重ねシロハゼカットパターン = P;
    Develop();
    const auto blocks = Outline();
    ASSERT_EQ(blocks.size(), 2u);
    const auto c = Contours(blocks[1]);
    ASSERT_EQ(c.size(), 1u);
    const auto& m = c[0].moves;
    // The left strip rises by the allowance line's start, 110 + 8 (less the corner cuts with pattern 2).
    EXPECT_NEAR(m[0][2], P == 2 ? 118 - 6 : 118, 1e-9);
    // The collar is S + π·d + W wide and closes; its allowance edge stays 8 off the saddle.
    double x = c[0].x, y = c[0].y, lo = 0, hi = 0, dx = 0, dy = 0;
    for (const auto& v : m) {
      x += v[1], y += v[2], dx += v[1], dy += v[2];
      lo = std::min(lo, x), hi = std::max(hi, x);
    }
    EXPECT_NEAR(hi - lo, 13 + PI * 200 + 17, 1e-9);
    EXPECT_NEAR(dx, 0, 1e-9);
    EXPECT_NEAR(dy, 0, 1e-9);
    const Entries rib = Stream(Rib_List, Rib_Cnt);
    EXPECT_NEAR(rib[6 + 7], 118, 1e-9);  // the joint line up to the allowance edge
  }
}

TEST_F(Maru_Pinky_B_Test, OpeningAndSaddleAreAsLongAsTheJointCurvesInSpace) {
  // (θ, N, the developed opening and saddle, the curves in space): the polylines through points on the
  // curves are a little shorter, the error falling with the square of the step.
  struct Case {
    double theta;
    double opening, saddle;
  } cases[] = {{90, 686.113, 650.564}, {60, 739.884, 701.541}};
  Maru_Duct.Y管開口補正ｻｲｽﾞ = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.theta);
    Item(c.theta, 70);
    const double opening3d = branch_3d::Joint_Length(150, 105, 0, c.theta);
    const double saddle3d = branch_3d::Joint_Length(150, 100, 0, c.theta);
    double err60 = 0;
    for (const double N : {60.0, 240.0}) {
      for (std::size_t r = 1; r <= 10; ++r) EnkoBun_Tbl[r].丸ダクト分割数 = N;
      Develop();
      const auto blocks = Outline();
      const auto pad = Contours(blocks[0]);
      const double opening = Moves_Length(pad[0].moves, 0, pad[0].moves.size());
      const auto kei = Blocks(Stream(Kei_List, Kei_Cnt), Op::Kei_Piece_End)[1];
      double saddle = 0;
      for (std::size_t i = 7; i + 3 + 7 <= kei.size(); i += 3) saddle += std::hypot(kei[i + 1], kei[i + 2]);
      EXPECT_LT(opening, opening3d);
      EXPECT_LT(saddle, saddle3d);
      EXPECT_LT(opening3d - opening, opening3d * 1e-3);
      EXPECT_LT(saddle3d - saddle, saddle3d * 1e-3);
      if (N == 60) {
        EXPECT_NEAR(opening, c.opening, 5e-4);
        EXPECT_NEAR(saddle, c.saddle, 5e-4);
        err60 = opening3d - opening;
      } else {
        const double ratio = err60 / (opening3d - opening);
        EXPECT_GT(ratio, 14);
        EXPECT_LT(ratio, 18);
      }
    }
  }
}

TEST_F(Maru_Pinky_B_Test, WithoutAPadTheCollarIsThePartAloneAndCarriesThePlainMark) {
  Develop();
  Tenkai_Marking_Rec with_pad = Marking_Now;
  EXPECT_EQ(with_pad.Marking[1].X1, 170);
  EXPECT_EQ(with_pad.Marking[1].Y1, -30);
  EXPECT_NEAR(with_pad.Marking[2].X1, PI * 100, 1e-12);
  Item(90, 0);
  Develop();
  const auto blocks = Outline();
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0][1], 4);
  EXPECT_EQ(Kind_Now[9], 0);
  EXPECT_GT(Kind_Now[10], 0);
  EXPECT_NEAR(Marking_Now.Marking[1].X1, PI * 100, 1e-12);
  EXPECT_EQ(Marking_Now.Marking[1].Y1, -10);
  EXPECT_EQ(Marking_Now.Marking[2].X1, 0);
}

TEST_F(Maru_Pinky_B_Test, ADivisionFinerThanSixtyRowsAQuarterStillDevelops) {
  for (std::size_t r = 1; r <= 10; ++r) EnkoBun_Tbl[r].丸ダクト分割数 = 320;
  Develop();
  const auto blocks = Outline();
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(Contours(blocks[0])[0].moves.size(), 320u);
  EXPECT_NEAR(Kind_Now[9], 2 * (150 * std::asin(0.7) + 50) * 340 / 1e6, 1e-12);
}

// ---- As the program develops it.

class Maru_Pinky_B_Run_Test : public Maru_Pinky_B_Test {
 protected:
  void SetUp() override {
    Maru_Pinky_B_Test::SetUp();
    Install_Catalogue();
  }
  static void Run() {
    Shape("丸ﾋﾟﾝｷｰ");
    Tenkai_Call_Item();
  }
};

TEST_F(Maru_Pinky_B_Run_Test, TheRunDevelopsItInPatternBAndRefusesANegativeStrip) {
  Maru_Cut.重ねシロハゼカットパターン = 1;
  Maru_Haze_TY = 8;
  Run();
  ASSERT_EQ(Tenkai_Error_Text, "");
  EXPECT_EQ(Part_Count[0], 1);
  // The item keeps its sheet areas to the hundredth of a m²: the pad's 0.113091, the collar's over
  // (13 + π·200 + 17) × 118 mm.
  EXPECT_EQ(Item_Kind[1][9], 0.11);
  EXPECT_GE(Item_Kind[1][10], 0.08);
  Png(1, "maru_pinky_b");

  UchiHazeSiro_W_Org = -2;
  Run();
  EXPECT_EQ(Tenkai_Error_Text.find("丸ﾋﾟﾝｷｰの内ﾊｾﾞｼﾛ_Wが -2"), 0u) << Tenkai_Error_Text;
  EXPECT_EQ(Part_Count[0], 0);
  EXPECT_EQ(Item_Zahyou_Last[1], 0);
}

}  // namespace
}  // namespace maru2_pinky_test
}  // namespace mrx6
