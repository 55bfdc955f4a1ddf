// 丸TY管 and 丸RTY管 in joint pattern B against the bend's own geometry and what a shop measures: the state of the
// item, the gore cut as long as the ellipse the cut plane leaves on the branch, the stub's saddle and the
// opening as long as the joint curves in space, the seam edge of the main plate as long as the pipe,
// every plate its girth wide, every block closed.
#include <gtest/gtest.h>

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
#include "mrx6/development/round/branch_3d_fixture.h"
#include "mrx6/development/round/branch_b.h"
#include "mrx6/development/round/cone.h"
#include "mrx6/development/round/round.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/development/core/view.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace maru2_ty_test {
namespace {

constexpr double Deg = PI / 180;
using Entries = std::vector<double>;

struct Contour {
  double x = 0, y = 0;
  std::vector<std::array<double, 3>> moves;
};
// The plates of an outline: each from its 99 to its 253, split into contours at their start entries.
std::vector<std::vector<Contour>> Plates(const Entries& s) {
  std::vector<std::vector<Contour>> out;
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] == Op::Piece_Start) {
      out.emplace_back();
      ++i;
    } else if (s[i] == Op::Piece_End) {
      ++i;
    } else if (s[i] == Op::Start_Point || s[i] == Op::Opening_Start) {
      out.back().push_back({s[i + 1], s[i + 2], {}});
      i += 3;
    } else {
      out.back().back().moves.push_back({s[i], s[i + 1], s[i + 2]});
      i += 3;
    }
  }
  return out;
}

class Maru_TY_B_Test : public Tenkai_Shapes_Test {
 protected:
  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
    for (std::size_t r = 1; r <= 10; ++r) EnkoBun_Tbl[r].丸ダクト分割数 = 60;
    Maru_Cut = {};
    Maru_Duct = {};
    Maru_Duct.Y管開口補正ｻｲｽﾞ = 20;
    Maru_Duct.丸T_Y管繋ぎ部ﾊﾟﾀｰﾝ設定 = 1;
    Maru_Marking_Mode = 0;
    UchiHazeSiro_S_Org = UchiHazeSiro_W_Org = 0;
    HazeSiro_S_Org = HazeSiro_W_Org = 0;
    Maru_Haze_TY = 0;
    Item();
  }
  // W1 350, W2 250, θ 45, R1 250, F1 300, F2 400, F3 700, L1 1000, with the computed F4, C1, C2, C3.
  static void Item(double F2 = 400) {
    Entered_Sizes = {};
    Entered_Sizes[Sym::W1] = 350, Entered_Sizes[Sym::W2] = 250, Entered_Sizes[Sym::Sita1] = 45;
    Entered_Sizes[Sym::R1] = 250, Entered_Sizes[Sym::F1] = 300, Entered_Sizes[Sym::F2] = F2;
    Entered_Sizes[Sym::F3] = 700;
    Entered_Sizes[Sym::F4] = 700 - F2;
    Entered_Sizes[Sym::L1] = 1000;
    const double C1 = 300 + 175 - 125 / std::sin(45 * Deg), C2 = 250 / std::sin(45 * Deg);
    Entered_Sizes[Sym::C1] = C1, Entered_Sizes[Sym::C2] = C2, Entered_Sizes[Sym::C3] = 1000 - C1 - C2;
  }
  void Develop() {
    Shape("丸TY管");
    Lists_Empty();
    Kind_Now = {};
    Marking_Clear();
    Tenkai_MaruTYKan_B(Part_View);
  }
  static const Maru2_State& M() { return Maru_M.Maru2; }
  static double Width(const Contour& c) {
    double x = c.x, lo = x, hi = x;
    for (const auto& m : c.moves) x += m[1], lo = std::min(lo, x), hi = std::max(hi, x);
    return hi - lo;
  }
};

TEST_F(Maru_TY_B_Test, TheItemsStateAndItsBranchTables) {
  Develop();
  const Maru2_State& m = M();
  EXPECT_EQ(m.Maru2_DivHalf, 30);
  EXPECT_NEAR(m.Maru2_Pitch2, 13.0900, 5e-5);
  EXPECT_EQ(m.Maru2_HoleCorrY, 10);
  EXPECT_NEAR(m.Maru2_BendTan, 103.553, 5e-4);
  EXPECT_NEAR(m.Maru2_GoreIn, 24.864, 5e-4);
  EXPECT_NEAR(m.Maru2_GoreOut, 74.592, 5e-4);
  EXPECT_NEAR(m.Maru2_StubLenIn, 89.645, 5e-4);
  EXPECT_NEAR(m.Maru2_StubLenOut, 339.645, 5e-4);
  EXPECT_NEAR(m.Maru2_C1, 298.223, 5e-4);
  EXPECT_NEAR(m.Maru2_C3, 348.223, 5e-4);
  // The gore cut falls by g over the first half of the girth and rises by g over the second.
  const auto& t = Maru_M.Kousa.TY_Eda_Tbl;
  const double g = m.Maru2_GoreOut - m.Maru2_GoreIn;
  EXPECT_NEAR(g, 49.728, 5e-4);
  double first = 0, second = 0, cut = 0;
  for (std::size_t i = 1; i <= 15; ++i) {
    first += t[1][i].DShift + t[2][i].DShift;
    second += t[3][i].DShift + t[4][i].DShift;
    for (std::size_t q = 1; q <= 4; ++q) cut += std::hypot(m.Maru2_Pitch2, t[q][i].DShift);
  }
  EXPECT_NEAR(first, -g, 1e-9);
  EXPECT_NEAR(second, g, 1e-9);
  // The gore end is a plane cut at q = 11.25° through the branch: an ellipse of semi-axes 125 and
  // 125 / cos q (Ramanujan's perimeter), the 60-step polyline a little shorter.
  const double a = 125, b = 125 / std::cos(11.25 * Deg);
  const double ellipse = PI * (3 * (a + b) - std::sqrt((3 * a + b) * (a + 3 * b)));
  EXPECT_NEAR(cut, 793.103, 5e-4);
  EXPECT_NEAR(ellipse, 793.110, 5e-4);
  EXPECT_LT(cut, ellipse);
  // The saddle rises all through its first quarter: one allowance row per saddle row.
  EXPECT_EQ(m.Maru2_Cnt[1], 15);
}

TEST_F(Maru_TY_B_Test, ThePlatesMeetOnTheirCutLinesAndCloseAtTheirGirths) {
  UchiHazeSiro_S_Org = 13, UchiHazeSiro_W_Org = 17;
  HazeSiro_S_Org = 7, HazeSiro_W_Org = 9;
  for (const int16_t cp : {0, 1, 2}) {
    SCOPED_TRACE(cp);
    Maru_Cut = {};
    Maru_Cut.重ねシロハゼカットパターン = cp;
    Maru_Cut.重ねシロVカット_W = 4, Maru_Cut.重ねシロVカット_H = 2;
    Maru_Cut.重ねシロコーナーカットS_W = 3, Maru_Cut.重ねシロコーナーカットW_W = 5;
    Maru_Cut.センターカットパターン = 1, Maru_Cut.センターカットVカット_W = 6, Maru_Cut.センターカットVカット_H = 4;
    Develop();
    const auto plates = Plates(Stream(Outline_List, Outline_Cnt));
    ASSERT_EQ(plates.size(), 4u);
    for (const auto& pl : plates)
      for (const auto& c : pl) {
        double dx = 0, dy = 0;
        for (const auto& v : c.moves) dx += v[1], dy += v[2];
        EXPECT_NEAR(dx, 0, 1e-9);
        EXPECT_NEAR(dy, 0, 1e-9);
      }
    EXPECT_NEAR(Width(plates[1][0]), 13 + PI * 250 + 17, 1e-9);
    EXPECT_NEAR(Width(plates[2][0]), 13 + PI * 250 + 17, 1e-9);
    EXPECT_NEAR(Width(plates[3][0]), 13 + PI * 250 + 17, 1e-9);
    // The main plate's seam edge: the straight runs and the opening, the pipe's length in all.
    const Maru2_State& m = M();
    EXPECT_NEAR(m.Maru2_SideLen1, 284.081, 5e-4);
    EXPECT_NEAR(m.Maru2_SideLen2, 334.081, 5e-4);
    const double extent = m.Kaikou_Half1.back().H - m.Kaikou_Half1.front().H;
    EXPECT_NEAR(extent, 381.838, 5e-4);
    EXPECT_NEAR(m.Maru2_SideLen1 + extent + m.Maru2_SideLen2, 1000, 1e-9);
    double x = plates[0][0].x, lo = x, hi = x;
    for (const auto& v : plates[0][0].moves) x += v[1], lo = std::min(lo, x), hi = std::max(hi, x);
    EXPECT_NEAR(hi - lo, 1000, 1e-9);
    // The outlet stands Hw + the outer straight at its seam, the middle gore 2·GI plus both allowances.
    EXPECT_NEAR(plates[1][0].moves[0][2] + (cp == 2 ? 6 : 0), 9 + 271.039, 5e-4);
    EXPECT_NEAR(plates[2][0].moves[0][2] + (cp == 2 ? 6 : 0), 7 + 49.728 + 9, 5e-4);
    EXPECT_NEAR(Kind_Now[9], (13 + PI * 350 + 17) * 1000 / 1e6, 1e-12);
    for (std::size_t k = 10; k <= 12; ++k) EXPECT_GT(Kind_Now[k], 0);
    // The middle gore's net shape: 2·GI at its seam, 2·GO at the outer generator half way round, and its
    // two cut lines as long as each other.
    const Entries kei = Stream(Kei_List, Kei_Cnt);
    std::vector<Entries> kb;
    for (std::size_t i = 0; i < kei.size(); ++i) {
      if (kei[i] == 99) kb.emplace_back();
      kb.back().push_back(kei[i]);
    }
    ASSERT_EQ(kb.size(), 4u);
    const Entries& gore = kb[2];
    EXPECT_NEAR(gore[6], 49.728, 5e-4);
    double rise = 0, up_len = 0, low_len = 0;
    for (std::size_t k = 0; k < 60; ++k) {
      const double dx = gore[7 + 3 * k + 1], dy = gore[7 + 3 * k + 2];
      if (k < 30) rise += dy;
      up_len += std::hypot(dx, dy);
      const std::size_t j = 7 + 3 * 60 + 3 + 3 * k;
      low_len += std::hypot(gore[j + 1], gore[j + 2]);
    }
    EXPECT_NEAR(gore[6] + 2 * rise, 149.184, 5e-4);  // the lower line falls as far as the upper one rises
    EXPECT_NEAR(up_len, low_len, 1e-9);
  }
}

TEST_F(Maru_TY_B_Test, TheSaddleAndTheOpeningAreAsLongAsTheJointCurvesInSpace) {
  Develop();
  const Maru2_State& m = M();
  const auto& t = Maru_M.Kousa.TY_Eda_Tbl;
  double saddle = 0;
  for (std::size_t q = 1; q <= 4; ++q)
    for (std::size_t i = 1; i <= 15; ++i) saddle += std::hypot(t[q][i].DX, t[q][i].DY);
  const double saddle3d = branch_3d::Joint_Length(175, 125, 0, 45);
  EXPECT_NEAR(saddle, 993.661, 5e-4);
  EXPECT_LT(saddle, saddle3d);
  EXPECT_LT(saddle3d - saddle, saddle3d * 1e-3);
  double notches = 0;
  for (const auto* h : {&m.Kaikou_Half1, &m.Kaikou_Half2})
    for (std::size_t i = 1; i < h->size(); ++i) notches += std::hypot((*h)[i].DH, (*h)[i].DS);
  const double opening3d = branch_3d::Joint_Length(175, 135, 0, 45);
  EXPECT_NEAR(notches, 1083.432, 5e-4);
  EXPECT_LT(notches, opening3d);
  EXPECT_LT(opening3d - notches, opening3d * 1e-3);

  // Without strips and allowances the stub's sheet is the integral of its generators' heights: the stub
  // from the main pipe's surface and the half gore.
  const double L0 = m.Maru2_StubLenIn, q = m.Maru2_BendQuarter, GI = m.Maru2_GoreIn;
  double area = 0;
  const int steps = 200000;
  for (int k = 0; k < steps; ++k) {
    const double psi = 360.0 * (k + 0.5) / steps;
    const double drop = 175 - std::sqrt(175.0 * 175 - std::pow(125 * std::sin(psi * Deg), 2));
    const double h = L0 + 125 * (1 - std::cos(psi * Deg)) / std::tan(45 * Deg) + drop / std::sin(45 * Deg) +
                     125 * (1 + std::cos(psi * Deg)) * std::tan(q * Deg) + GI;
    area += h * PI * 250 / steps;
  }
  EXPECT_NEAR(Kind_Now[12], 0.235518, 5e-7);
  EXPECT_NEAR(Kind_Now[12] * 1e6, area, area * 1e-4);
}

TEST_F(Maru_TY_B_Test, TheCentreAndJointLinesFollowTheMarkingSetting) {
  UchiHazeSiro_S_Org = 13, UchiHazeSiro_W_Org = 17;
  HazeSiro_S_Org = 7, HazeSiro_W_Org = 9;
  // The heights the lines stand on: the outlet at its seam Hw + SO, the gore Hs + 2·GI + Hw, the stub h0 at
  // its seam (the shortest stub and the outer half gore) and hc opposite (the longest stub, the inner one).
  const double tan_q = std::tan(11.25 * Deg), GI = 125 * tan_q, GO = 375 * tan_q, g = GO - GI;
  const double SO = 300 - 250 * std::tan(22.5 * Deg) + GO, h2 = 9 + SO, H3 = 7 + 2 * GI + 9;
  const double s45 = std::sin(45 * Deg);
  const double L0 = 400 / std::cos(45 * Deg) - 175 / s45 - 250 * std::tan(22.5 * Deg) - 125;
  const double A2 = PI * 250, E = 270 / s45;
  const double h0 = L0 + GO, hc = L0 + 250 / std::tan(45 * Deg) + GI;
  const double C1 = 475 - 125 / s45, C3 = 1000 - C1 - 250 / s45;
  const double L1s = C1 - 10 / s45, L2s = C3 - 10 / s45;
  struct Case {
    int16_t M;
    Entries main, outlet, gore, stub;
  } cases[] = {
      {1, {}, {4, A2 / 2, h2 - g, 10, 0, -(h2 - g)}, {4, A2 / 2, H3 + g, 10, 0, -(H3 + 2 * g)},
       {4, A2 / 2, hc + g, 10, 0, -hc}},
      {2, {10, L1s, 0, 4, E, 0, 10, L2s, 0, 4, 0, PI * 350, 10, -L2s, 0, 4, -E, 0, 10, -L1s, 0},
       {10, 0, h2, 4, A2 / 2, -g, 10, 0, -(h2 - g), 4, A2 / 2, 0, 10, 0, h2},
       {10, 0, H3, 4, A2 / 2, g, 10, 0, -(H3 + 2 * g), 4, A2 / 2, g, 10, 0, H3},
       {10, 0, h0, 4, A2 / 2, g + hc - h0, 10, 0, -hc, 4, A2 / 2, -g, 10, 0, h0}},
      {3, {10, L1s, 0, 4, E, 0, 10, L2s, 0, 4, 0, PI * 350, 10, -L2s, 0, 4, -E, 0, 10, -L1s, 0},
       {10, 0, h2, 4, A2, 0, 10, 0, -h2}, {10, 0, H3, 4, A2, 0, 10, 0, -H3}, {10, 0, h0, 4, A2, 0, 10, 0, -h0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.M);
    Maru_Marking_Mode = c.M;
    Develop();
    // The rib blocks, each 99, 99, its start and its strokes up to 253.
    const Entries rib = Stream(Rib_List, Rib_Cnt);
    std::vector<Entries> blocks;
    for (std::size_t i = 0; i + 1 < rib.size(); ++i) {
      if (rib[i] == 99 && rib[i + 1] == 99) {
        std::size_t j = i + 5;
        Entries b;
        while (rib[j] != 253) b.push_back(rib[j++]);
        blocks.push_back(b);
        i = j;
      }
    }
    ASSERT_EQ(blocks.size(), 4u);
    const Entries* want[] = {&c.main, &c.outlet, &c.gore, &c.stub};
    for (std::size_t p = 0; p < 4; ++p) {
      SCOPED_TRACE(p + 1);
      ASSERT_EQ(blocks[p].size(), want[p]->size());
      for (std::size_t i = 0; i < blocks[p].size(); ++i) EXPECT_NEAR(blocks[p][i], (*want[p])[i], 1e-9) << i;
    }
  }
}

TEST_F(Maru_TY_B_Test, TheBranchPlatesOutlinesMoveByMove) {
  // Plain strips S 13, W 17, joint allowances Hs 7, Hw 9, no centre notch. The gore cut and the saddle from
  // the bend and the cylinders: G(ψ) = r·(1 + cos ψ)·tan q + GI, Lst(ψ) = L0 + r·(1 − cos ψ) / tan θ +
  // (R − √(R² − (r·sin ψ)²)) / sin θ, ψ = 6° a row.
  UchiHazeSiro_S_Org = 13, UchiHazeSiro_W_Org = 17;
  HazeSiro_S_Org = 7, HazeSiro_W_Org = 9;
  Develop();
  const double s45 = std::sin(45 * Deg), tan_q = std::tan(11.25 * Deg), GI = 125 * tan_q, GO = 375 * tan_q;
  const double L0 = 400 / std::cos(45 * Deg) - 175 / s45 - 250 * std::tan(22.5 * Deg) - 125;
  const double p = PI * 250 / 60, A2 = PI * 250, SO = 300 - 250 * std::tan(22.5 * Deg) + GO;
  auto G = [&](double psi) { return 125 * (1 + std::cos(psi * Deg)) * tan_q + GI; };
  auto Lst = [&](double psi) {
    const double y = 125 * std::sin(psi * Deg);
    return L0 + 125 * (1 - std::cos(psi * Deg)) / std::tan(45 * Deg) + (175 - std::sqrt(175.0 * 175 - y * y)) / s45;
  };
  auto c5 = [&](int k) { return G(6.0 * k) - G(6.0 * (k - 1)); };  // k = 1..60 round the girth
  auto put = [](Entries& e, std::initializer_list<double> v) { e.insert(e.end(), v); };
  const auto plates = Plates(Stream(Outline_List, Outline_Cnt));
  ASSERT_EQ(plates.size(), 4u);
  auto flat = [](const Contour& c) {
    Entries e{c.x, c.y};
    for (const auto& m : c.moves) e.insert(e.end(), {m[0], m[1], m[2]});
    return e;
  };

  // The outlet: up the S seam h2 = Hw + SO, the cut line, down the W seam, back along the free end.
  const double h2 = 9 + SO;
  Entries outlet{0, 0};
  put(outlet, {3073, 0, h2, 1, 13, 0});
  for (int k = 1; k <= 60; ++k) {
    const int q = (k - 1) / 15 + 1, i = (k - 1) % 15 + 1;
    const double f = (q == 1 || q == 3) && i == 1 ? 256 : (q == 2 || q == 4) && i == 15 ? 512 : 0;
    put(outlet, {f + 1, p, c5(k)});
  }
  put(outlet, {1, 17, 0, 3073, 0, -h2, 1, -17, 0, 1, -(13 + A2), 0});
  // The middle gore: H3 = Hs + 2·GI + Hw at its seam on the inner generator, the upper cut from there
  // round to the outer generator and back, the lower one mirrored.
  const double H3 = 7 + 2 * GI + 9;
  Entries gore{0, 0};
  put(gore, {3073, 0, H3, 1, 13, 0});
  // Q2 back (ψ 180 → 90), Q1 back (90 → 0), Q1, Q2: the step of row i of a quarter is c5 at its k.
  std::vector<std::array<double, 2>> up;
  for (int i = 15; i >= 1; --i) up.push_back({i == 15 ? 256.0 : 0.0, -c5(15 + i)});
  for (int i = 15; i >= 1; --i) up.push_back({i == 1 ? 512.0 : 0.0, -c5(i)});
  for (int i = 1; i <= 15; ++i) up.push_back({i == 1 ? 256.0 : 0.0, c5(i)});
  for (int i = 1; i <= 15; ++i) up.push_back({i == 15 ? 512.0 : 0.0, c5(15 + i)});
  for (const auto& u : up) put(gore, {u[0] + 1, p, u[1]});
  put(gore, {1, 17, 0, 3073, 0, -H3, 1, -17, 0});
  for (const auto& u : up) put(gore, {u[0] + 1, -p, -u[1]});
  put(gore, {1, -13, 0});
  // The stub: H = Ht + h0 + Hs at its seam, the saddle's steps, down the W seam, the gore cut back.
  const double h0 = Lst(0) + G(0), H = 0 + h0 + 7;
  Entries stub{0, 0};
  put(stub, {3073, 0, H, 1, 13, 0});
  for (int k = 1; k <= 60; ++k) {
    const int q = (k - 1) / 15 + 1, i = (k - 1) % 15 + 1;
    double f = 0;
    if (i == 1 && (q == 2 || q == 4)) f = 256;
    else if (i == 15 && q != 2) f = 512;
    put(stub, {f + 1, p, Lst(6.0 * k) - Lst(6.0 * (k - 1))});
  }
  put(stub, {1, 17, 0, 3073, 0, -H, 1, -17, 0});
  for (int k = 60; k >= 1; --k) {
    const int q = (k - 1) / 15 + 1, i = (k - 1) % 15 + 1;
    const double f = (q == 4 || q == 2) && i == 15 ? 256 : (q == 3 || q == 1) && i == 1 ? 512 : 0;
    put(stub, {f + 1, -p, c5(k)});
  }
  put(stub, {1, -13, 0});

  const Entries* want[] = {&outlet, &gore, &stub};
  for (std::size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k + 2);
    const Entries got = flat(plates[k + 1][0]);
    ASSERT_EQ(got.size(), want[k]->size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], (*want[k])[i], 1e-9) << i;
  }
}

TEST_F(Maru_TY_B_Test, ABendTooLargeForItsStubOrOutletIsRefused) {
  Item(150);  // the stub from the crown to the bend is shorter than the bend's tangent
  Shape("丸TY管");
  try {
    Develop();
    ADD_FAILURE() << "no error";
  } catch (const Tenkai_Error& e) {
    EXPECT_EQ(e.id(), Tenkai_Msg::Maru_TY_Bend_Long);
    EXPECT_EQ(e.values().at(1), "150");
  }
}

class Maru_TY_B_Run_Test : public Maru_TY_B_Test {
 protected:
  void SetUp() override {
    Maru_TY_B_Test::SetUp();
    Install_Catalogue();
  }
};

TEST_F(Maru_TY_B_Run_Test, TheRunDevelopsItInPatternBIntoFourPlates) {
  UchiHazeSiro_S_Org = 13, UchiHazeSiro_W_Org = 17, HazeSiro_S_Org = 7, HazeSiro_W_Org = 9, Maru_Haze_TY = 8;
  Maru_Cut.重ねシロハゼカットパターン = 1;
  Maru_Cut.重ねシロVカット_W = 4, Maru_Cut.重ねシロVカット_H = 2;
  Maru_Cut.センターカットパターン = 1, Maru_Cut.センターカットVカット_W = 6, Maru_Cut.センターカットVカット_H = 4;
  Maru_Marking_Mode = 2;
  Shape("丸TY管");
  Tenkai_Call_Item();
  ASSERT_EQ(Tenkai_Error_Text, "");
  EXPECT_EQ(Part_Count[0], 1);
  EXPECT_EQ(Tenkai_DrawMode, "描画_任意上左");
  EXPECT_EQ(Draw_Count, 2);
  for (std::size_t k = 9; k <= 12; ++k) EXPECT_GT(Item_Kind[1][k], 0) << k;
  Png(1, "maru_ty_kan_b");
}

// W1 350 to W2 250 over 200, in 60 (H 30).
Maru_Cone_Input Cone_350_250() {
  Maru_Cone_Input in;
  in.L = 200, in.r1 = 175, in.r2 = 125, in.H = 30, in.StepAng = 6;
  in.Pitch1 = PI * 350 / 60, in.Pitch2 = PI * 250 / 60;
  return in;
}

TEST(Maru_Cone, TheTriangulatedConeLiesOnItsFan) {
  Maru_Cone_Tables t;
  Maru_ConeTable(Cone_350_250(), t);
  // The slant height √(50² + 200²) = 206.155; the fan's radii 175·s/50 and 125·s/50 about the apex, which
  // lies on generator 0.
  const double s = std::sqrt(50.0 * 50 + 200 * 200), rho1 = 175 * s / 50, rho2 = 125 * s / 50;
  EXPECT_NEAR(s, 206.155, 5e-4);
  EXPECT_NEAR(rho1, 721.543, 5e-4);
  const double apex_y = rho1;
  double w1 = 0, w2 = 0;
  for (std::size_t i = 0; i <= 30; ++i) {
    for (const auto& pair : {std::array{&t.Dev1L, &t.Dev2L}, std::array{&t.Dev1R, &t.Dev2R}}) {
      const Cone_Dev_Row& a = (*pair[0])[i];
      const Cone_Dev_Row& b = (*pair[1])[i];
      EXPECT_NEAR(std::hypot(b.x - a.x, b.y - a.y), s, 1e-9) << i;
      EXPECT_NEAR(std::hypot(a.x, a.y - apex_y), rho1, 0.02) << i;
      EXPECT_NEAR(std::hypot(b.x, b.y - apex_y), rho2, 0.02) << i;
      if (i > 0) w1 += a.len, w2 += b.len;
    }
  }
  EXPECT_NEAR(w1, PI * 350, 1e-9);
  EXPECT_NEAR(w2, PI * 250, 1e-9);
  // The end generators: the fan's angle 360·175 / ρ1 = 87.313°, the triangulation 87.315°.
  const double aL = std::atan2(t.Dev2L[30].y - t.Dev1L[30].y, t.Dev2L[30].x - t.Dev1L[30].x);
  const double aR = std::atan2(t.Dev2R[30].y - t.Dev1R[30].y, t.Dev2R[30].x - t.Dev1R[30].x);
  EXPECT_NEAR((aR - aL) / Deg, 87.315, 5e-4);
  EXPECT_NEAR(360 * 175 / rho1, 87.313, 5e-4);
  EXPECT_NEAR(t.Dev1L[30].x, -498.121, 5e-4);
  // The net sheet by the shoelace formula against the frustum's π·(r1 + r2)·s.
  std::vector<std::array<double, 2>> poly;
  for (std::size_t i = 30; i >= 1; --i) poly.push_back({t.Dev1L[i].x, t.Dev1L[i].y});
  for (std::size_t i = 0; i <= 30; ++i) poly.push_back({t.Dev1R[i].x, t.Dev1R[i].y});
  for (std::size_t i = 30; i >= 1; --i) poly.push_back({t.Dev2R[i].x, t.Dev2R[i].y});
  for (std::size_t i = 0; i <= 30; ++i) poly.push_back({t.Dev2L[i].x, t.Dev2L[i].y});
  double area = 0;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const auto& p = poly[i];
    const auto& q = poly[(i + 1) % poly.size()];
    area += p[0] * q[1] - q[0] * p[1];
  }
  EXPECT_NEAR(std::fabs(area) / 2 / 1e6, 0.194281, 5e-7);
  EXPECT_NEAR(PI * 300 * s / 1e6, 0.194297, 5e-7);
}

TEST(Maru_Cone, TheCornersAreTheTrueCrossingsOfTheEdgesWithTheStripLines) {
  Maru_Cone_Input in = Cone_350_250();
  in.e1 = 7, in.e2 = 12, in.sS = 13, in.sW = 17;
  Maru_Cone_Tables t;
  Maru_ConeTable(in, t);
  // Each corner lies on its end's strip line: sS (sW) off the end generator, and on its edge's last
  // segment line.
  auto off_line = [](Cone_Pt p, const Cone_Dev_Row& a, const Cone_Dev_Row& b) {
    return std::fabs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / std::hypot(b.x - a.x, b.y - a.y);
  };
  EXPECT_NEAR(off_line(t.Cor1L, t.Dev1L[30], t.Dev2L[30]), 13, 1e-9);
  EXPECT_NEAR(off_line(t.Cor2L, t.Dev1L[30], t.Dev2L[30]), 13, 1e-9);
  EXPECT_NEAR(off_line(t.Cor1R, t.Dev1R[30], t.Dev2R[30]), 17, 1e-9);
  EXPECT_NEAR(off_line(t.Cor2R, t.Dev1R[30], t.Dev2R[30]), 17, 1e-9);
  EXPECT_NEAR(off_line(t.Cor2L, t.Edge2L[29], t.Edge2L[30]), 0, 1e-9);
  EXPECT_NEAR(off_line(t.Cor1R, t.Edge1R[29], t.Edge1R[30]), 0, 1e-9);
  // The edges stand their allowances off the net edges, along the generators.
  EXPECT_NEAR(std::hypot(t.Edge1L[15].x - t.Dev1L[15].x, t.Edge1L[15].y - t.Dev1L[15].y), 7, 1e-9);
  EXPECT_NEAR(std::hypot(t.Edge2R[15].x - t.Dev2R[15].x, t.Edge2R[15].y - t.Dev2R[15].y), 12, 1e-9);
}

// ---- 丸RTY管: the TY's branch W3 on a main pipe that runs on into a reducer cone and a collar.

class Maru_RTY_B_Test : public Maru_TY_B_Test {
 protected:
  void SetUp() override {
    Maru_TY_B_Test::SetUp();
    Maru_Marking_Mode = 2;
    Maru_RCut = {};
    UchiHazeSiro_S_Org = 13, UchiHazeSiro_W_Org = 17;
    HazeSiro_S_Org = 7, HazeSiro_W_Org = 12;
    RTY_Item(110);
  }
  // The TY's item with the branch as W3 250, the cone to W2 250 over L2 200 and the collar L3.
  void RTY_Item(double L3) {
    Item();
    Entered_Sizes[Sym::W3] = 250, Entered_Sizes[Sym::L2] = 200, Entered_Sizes[Sym::L3] = L3;
  }
  void Develop() {
    Shape("丸RTY管");
    Lists_Empty();
    Kind_Now = {};
    Marking_Clear();
    Tenkai_MaruRTYKan_B(Part_View);
  }
};

TEST_F(Maru_RTY_B_Test, SixPlatesEachClosedTheMainPlateOverTheConeAndTheCollar) {
  for (const int16_t cp : {0, 1, 2}) {
    SCOPED_TRACE(cp);
    Maru_Cut.重ねシロハゼカットパターン = cp;
    Maru_Cut.重ねシロVカット_W = 4, Maru_Cut.重ねシロVカット_H = 2;
    Maru_Cut.重ねシロコーナーカットS_W = 3, Maru_Cut.重ねシロコーナーカットW_W = 5;
    for (std::size_t k = 1; k <= 4; ++k) {
      Maru_RCut[k].カットパターン = cp;
      Maru_RCut[k].Vカット_W = 4, Maru_RCut[k].Vカット_H = 2;
      Maru_RCut[k].コーナーカットW = {0, 6, 6};
    }
    Develop();
    const auto plates = Plates(Stream(Outline_List, Outline_Cnt));
    ASSERT_EQ(plates.size(), 6u);
    for (std::size_t p = 0; p < plates.size(); ++p)
      for (const auto& c : plates[p]) {
        double dx = 0, dy = 0;
        for (const auto& v : c.moves) dx += v[1], dy += v[2];
        EXPECT_NEAR(dx, 0, 1e-9) << "plate " << p + 1;
        EXPECT_NEAR(dy, 0, 1e-9) << "plate " << p + 1;
      }
    const Maru2_State& m = Maru_M.Maru2;
    // R・RTﾊｾﾞ形式 0: the main pipe and the cone's W2 edge take ﾊｾﾞｼﾛ_S, the cone's W1 edge and the collar
    // ﾊｾﾞｼﾛ_W.
    EXPECT_EQ(m.Maru2_SeamC1, 7);
    EXPECT_EQ(m.Maru2_SeamC2, 12);
    // The main plate reaches 7 over the cone: 1007 long.
    double x = plates[0][0].x, lo = x, hi = x;
    for (const auto& v : plates[0][0].moves) x += v[1], lo = std::min(lo, x), hi = std::max(hi, x);
    EXPECT_NEAR(hi - lo, 1007, 1e-9);
    EXPECT_NEAR(Kind_Now[9], (13 + PI * 350 + 17) * 1007 / 1e6, 1e-12);
    // The collar: 13 + π·250 + 17 = 815.398 by 12 + 110 = 122.
    EXPECT_NEAR(Kind_Now[14], 815.398 * 122 / 1e6, 1e-6);
    EXPECT_NEAR(Kind_Now[14], 0.099479, 5e-7);
    EXPECT_GT(Kind_Now[13], 0.194);
  }
  // Without a collar: five plates, no sixth area, no sixth mark.
  RTY_Item(0);
  Develop();
  EXPECT_EQ(Plates(Stream(Outline_List, Outline_Cnt)).size(), 5u);
  EXPECT_EQ(Kind_Now[14], 0);
  // The cone's mark at |x| of the left end of its W1 allowance edge; none for a sixth plate.
  EXPECT_NEAR(Marking_Now.Marking[5].X1, std::fabs(Maru_M.Maru2.Cone.Edge1L[30].x), 1e-12);
  EXPECT_GT(Marking_Now.Marking[5].X1, 498);
  EXPECT_EQ(Marking_Now.Marking[6].X1, 0);
}

TEST_F(Maru_RTY_B_Test, TheRunDevelopsItInPatternB) {
  Install_Catalogue();
  Maru_Cut.重ねシロハゼカットパターン = 1;
  Maru_Cut.重ねシロVカット_W = 4, Maru_Cut.重ねシロVカット_H = 2;
  Shape("丸RTY管");
  Tenkai_Call_Item();
  ASSERT_EQ(Tenkai_Error_Text, "");
  for (std::size_t k = 9; k <= 14; ++k) EXPECT_GT(Item_Kind[1][k], 0) << k;
  Png(1, "maru_rty_kan_b");
}

}  // namespace
}  // namespace maru2_ty_test
}  // namespace mrx6
