// The pattern-B branch state, the branch plate's cut curve with its joint-allowance line, and the opening
// on the main plate, each against values worked out by hand or by the geometry a shop would check.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "mrx6/development/core/error.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/round/branch_b.h"
#include "mrx6/development/round/round.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace maru2_test {
namespace {

constexpr double Deg = PI / 180;

class Maru2_Test : public Tenkai_Shapes_Test {
 protected:
  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
    Maru_M = Maru_Module{};
    UchiHazeSiro_S_Org = UchiHazeSiro_W_Org = 0;
    HazeSiro_S_Org = HazeSiro_W_Org = 0;
    Maru_Haze_TY = 0;
  }
  static Maru2_State& M() { return Maru_M.Maru2; }
};

// ---- The state.

TEST_F(Maru2_Test, TheTYCorrectionIsDroppedWhenTheWidenedBranchPassesTheMainRadius) {
  Shape("丸TY管");
  Maru_Duct.Y管開口補正ｻｲｽﾞ = 20;
  // h = 10: 10 + 125 ≤ 175 keeps it, 10 + 170 > 175 drops it.
  for (const auto& [W2, want] : {std::pair{250.0, 10.0}, std::pair{340.0, 0.0}}) {
    SCOPED_TRACE(W2);
    Part_Block = {};
    Part_Block[Sym::W1] = 350, Part_Block[Sym::W2] = W2;
    M() = {};
    Maru2_Copy_Sizes(Part_View);
    Maru2_Derive(24);
    Maru2_HoleCorr_TY(M().Maru2_Rad2);
    EXPECT_EQ(M().Maru2_HoleCorrY, want);
  }
  // A count of 24: 12 to the half, 6 to the quarter, 15° a division.
  EXPECT_EQ(M().Maru2_DivHalf, 12);
  EXPECT_EQ(M().Maru2_DivQuarter, 6);
  EXPECT_EQ(M().Maru2_StepAng, 15);
  EXPECT_DOUBLE_EQ(M().Maru2_Pitch2, PI * 340 / 24);
}

TEST_F(Maru2_Test, EachShapeCopiesOnlyTheSizesItHasAndTheTYBendFollows) {
  Part_Block = {};
  for (std::size_t s = 0; s < 40; ++s) Part_Block[s] = 1000 + static_cast<double>(s);
  Shape("丸ﾋﾟﾝｷｰ");
  Maru2_Copy_Sizes(Part_View);
  EXPECT_EQ(M().Maru2_C4, 1034);
  EXPECT_EQ(M().Maru2_Sita1, 1038);
  EXPECT_EQ(M().Maru2_L2, 0);  // a pad has no second length
  EXPECT_EQ(M().Maru2_W3, 0);
  EXPECT_EQ(M().Maru2_R1, 0);

  // The TY: W2 250 at 45°, bend radius 250, outlet 300: tangent 250·tan 22.5°, gores (250 ∓ 125)·tan
  // 11.25°, the stub from the crown F2 / cos 45° − R / sin 45° − the tangent.
  Part_Block = {};
  Part_Block[Sym::W1] = 350, Part_Block[Sym::W2] = 250, Part_Block[Sym::Sita1] = 45;
  Part_Block[Sym::R1] = 250, Part_Block[Sym::F2] = 400, Part_Block[Sym::F4] = 300;
  Shape("丸TY管");
  M() = {};
  Maru2_Copy_Sizes(Part_View);
  Maru2_Derive(60);
  Maru2_Bend_Fields(M().Maru2_Rad2);
  const double tan_half = std::tan(22.5 * Deg), tan_q = std::tan(11.25 * Deg);
  EXPECT_NEAR(M().Maru2_BendTan, 250 * tan_half, 1e-9);
  EXPECT_NEAR(M().Maru2_GoreIn, 125 * tan_q, 1e-9);
  EXPECT_NEAR(M().Maru2_GoreOut, 375 * tan_q, 1e-9);
  EXPECT_NEAR(M().Maru2_Straight, 300 - 250 * tan_half, 1e-9);
  const double stub = 400 / std::cos(45 * Deg) - 175 / std::sin(45 * Deg) - 250 * tan_half;
  EXPECT_NEAR(M().Maru2_StubLen, stub, 1e-9);
  EXPECT_NEAR(M().Maru2_StubLenIn, stub - 125 * std::sin(45 * Deg) / std::sin(45 * Deg), 1e-9);
  EXPECT_NEAR(M().Maru2_StubLenIn, 89.645, 5e-4);
  EXPECT_NEAR(M().Maru2_StubLenOut, 339.645, 5e-4);
}

TEST_F(Maru2_Test, TheReducingTYSeamsFollowTheRRTFormAnyOtherFormTakingTheFirstRule) {
  Shape("丸RTY管");
  HazeSiro_S_Org = 7, HazeSiro_W_Org = 12;
  struct Case {
    int16_t form;
    double c1, e1, e2, c2;
  } cases[] = {{0, 7, 12, 7, 12}, {1, 12, 7, 7, 12}, {2, 7, 12, 7, 12}, {-1, 7, 12, 7, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    Maru_Duct.R_RTﾊｾﾞ形式 = c.form;
    M().Maru2_DivHalf = 12;
    Maru2_RTY_Fields();
    EXPECT_EQ(M().Maru2_SeamC1, c.c1);
    EXPECT_EQ(M().Maru2_SeamE1, c.e1);
    EXPECT_EQ(M().Maru2_SeamE2, c.e2);
    EXPECT_EQ(M().Maru2_SeamC2, c.c2);
  }
  // The corner cut's size class changes only above the S側上 limit.
  Maru_RCut[1].上限サイズ[1] = 500;
  for (std::size_t s = 1; s <= 4; ++s) Maru_RCut[s].コーナーカットW = {0, static_cast<int16_t>(s), static_cast<int16_t>(10 + s)};
  for (const auto& [W1, cls] : {std::pair{500.0, 1}, std::pair{501.0, 2}}) {
    M().Maru2_W1 = W1;
    Maru2_RTY_Fields();
    EXPECT_EQ(M().Maru2_SizeClass, cls);
    EXPECT_EQ(M().Maru2_RCornerWL, cls == 1 ? 4 : 14);
  }
}

TEST_F(Maru2_Test, ANegativeStripOrAllowanceIsRefusedByName) {
  Shape("丸TY管");
  struct Case {
    double* value;
    const char* name;
  } cases[] = {{&UchiHazeSiro_S_Org, "内ﾊｾﾞｼﾛ_S"}, {&UchiHazeSiro_W_Org, "内ﾊｾﾞｼﾛ_W"}, {&Maru_Haze_TY, "取出口ﾊｾﾞ"},
               {&HazeSiro_S_Org, "ﾊｾﾞｼﾛ_S"}, {&HazeSiro_W_Org, "ﾊｾﾞｼﾛ_W"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    *c.value = -1;
    try {
      Maru2_Allowances();
      ADD_FAILURE() << "no error";
    } catch (const Tenkai_Error& e) {
      EXPECT_EQ(e.id(), Tenkai_Msg::Kakumaru_Negative);
      EXPECT_EQ(e.values().at(1), c.name);
    }
    *c.value = 0;
  }
  EXPECT_NO_THROW(Maru2_Allowances());
}

// ---- The cut curve and the allowance line.

// Quarters of hand-made points (X, Y) per quarter, rows 0..n, with the steps and directions the cut table
// keeps: rows 1..n the step from the row before, row 0 of a later quarter the last point of the one before.
Maru_Quarters<Eda_Row> Hand_Quarters(const std::array<std::vector<std::array<double, 2>>, 5>& pts) {
  Maru_Quarters<Eda_Row> e;
  for (std::size_t k = 1; k <= 4; ++k) {
    for (std::size_t i = 0; i < pts[k].size(); ++i) {
      Eda_Row r;
      r.X = pts[k][i][0], r.Len = pts[k][i][1];
      if (i > 0) {
        r.DX = r.X - e[k][i - 1].X, r.DLen = r.Len - e[k][i - 1].Len;
        r.Alpha = r.DLen == 0 ? 90 : std::atan(r.DX / r.DLen) / Deg;
      }
      e[k].push_back(r);
    }
  }
  return e;
}

TEST_F(Maru2_Test, TheAllowanceLineKeepsItsWidthOverPeaksJunctionsAndLevelSteps) {
  // Up at 45° to a peak at the Q1/Q2 junction, down at 45°, a level step into Q3, up at 45° and at
  // atan(2) to the end. h = 2, k = 2√2 (the 45° offset's shift along y).
  const auto e = Hand_Quarters({{{},
                                 {{{0, 10}, {10, 20}, {20, 30}}},
                                 {{{20, 30}, {30, 20}, {40, 10}}},
                                 {{{40, 10}, {50, 10}, {60, 20}}},
                                 {{{60, 20}, {70, 30}, {80, 35}}}}});
  Maru_Quarters<EdaOfs_Row> o;
  std::array<int16_t, 5> count{};
  Maru2_Allowance_Line(e, 2, o, count);
  const double s = std::sqrt(2.0), k = 2 * std::sqrt(2.0);
  // The corner after the 45° rise (its parallel y = x − 40 + k) and the rise of 1 in 2 (its parallel
  // y = x/2 − 5 + 2·√1.25).
  const double x4 = 2 * (35 - k + 2 * std::sqrt(1.25));
  const std::array<std::vector<std::array<double, 2>>, 5> want{{
      {},
      {{{0, 12}, {10 - s, 20 + s}, {20 - s, 30 + s}, {20, 32}}},          // the peak's first two points
      {{{20, 32}, {20 + s, 30 + s}, {30 + s, 20 + s}, {38 + k, 12}}},     // its third opens the piece
      {{{38 + k, 12}, {52 - k, 12}, {60 - s, 20 + s}}},                   // the level step keeps y = 12
      {{{60 - s, 20 + s}, {x4, x4 - 40 + k}, {80, 37}}},
  }};
  for (std::size_t q = 1; q <= 4; ++q) {
    SCOPED_TRACE(q);
    ASSERT_EQ(count[q], static_cast<int16_t>(want[q].size() - 1));
    for (std::size_t i = 0; i < want[q].size(); ++i) {
      EXPECT_NEAR(o[q][i].X, want[q][i][0], 1e-6) << i;
      EXPECT_NEAR(o[q][i].Y, want[q][i][1], 1e-6) << i;
      if (i > 0) {
        EXPECT_NEAR(o[q][i].DX, o[q][i].X - o[q][i - 1].X, 1e-12);
      }
    }
  }
}

// A centred square branch: W1 300, W2 200 in 24 (n 6, 15°), F1 110, F2 150, allowance h.
class Maru2_Cut_Test : public Maru2_Test {
 protected:
  static double Y(double phi) { return 110 + 150 - std::sqrt(150.0 * 150 - std::pow(100 * std::sin(phi * Deg), 2)); }
  static void Cut(double h, double F2 = 150, double theta = 90, double R = 150, double r = 100) {
    int16_t c1 = 0, c2 = 0, c3 = 0, c4 = 0;
    Maru2_BranchCutTable(R, r, 110, F2, theta, 6, 15, PI * 2 * r / 24, h, c1, c2, c3, c4);
    M().Maru2_Cnt = {0, c1, c2, c3, c4};
  }
};

TEST_F(Maru2_Cut_Test, ACentredSquareBranchCutsASymmetricSaddleAndAZeroAllowanceFollowsIt) {
  Cut(0);
  const auto& e = Maru_M.Kousa.Eda_Tbl;
  const double pitch = PI * 200 / 24;
  for (std::size_t q = 1; q <= 4; ++q) {
    for (std::size_t i = 0; i <= 6; ++i) {
      SCOPED_TRACE(std::to_string(q) + "/" + std::to_string(i));
      const double phi = 90.0 * static_cast<double>(q - 1) + 15.0 * static_cast<double>(i);
      EXPECT_NEAR(e[q][i].Len, Y(phi), 1e-9);
      EXPECT_NEAR(e[q][i].Base, 110, 1e-9);  // the tangent of 90° is huge
      EXPECT_NEAR(e[q][i].X, pitch * (6.0 * static_cast<double>(q - 1) + static_cast<double>(i)), 1e-9);
    }
    for (std::size_t i = 1; i <= 6; ++i) EXPECT_NEAR(e[q][i].DLen, Y(90.0 * static_cast<double>(q - 1) + 15.0 * static_cast<double>(i)) - Y(90.0 * static_cast<double>(q - 1) + 15.0 * static_cast<double>(i - 1)), 1e-9);
  }
  // Q2 mirrors Q1 and Q4 mirrors Q3; the highest points at 90° and 270°.
  for (std::size_t i = 0; i <= 6; ++i) {
    EXPECT_NEAR(e[2][i].Len, e[1][6 - i].Len, 1e-9);
    EXPECT_NEAR(e[4][i].Len, e[3][6 - i].Len, 1e-9);
  }
  EXPECT_NEAR(e[1][6].Len, 110 + 150 - std::sqrt(12500.0), 1e-9);
  // Row 0 of a later quarter repeats the last step of the one before.
  EXPECT_EQ(e[2][0].DLen, e[1][6].DLen);
  EXPECT_EQ(e[2][0].Alpha, 0);

  // With no allowance the line is the curve itself: its distinct points are the curve's, first and last.
  const auto& o = M().EdaOfs;
  std::vector<std::array<double, 2>> pts;
  for (std::size_t q = 1; q <= 4; ++q)
    for (std::size_t i = q == 1 ? 0 : 1; i <= static_cast<std::size_t>(M().Maru2_Cnt[q == 3 ? 4 : q == 4 ? 3 : q]); ++i)
      if (pts.empty() || std::hypot(o[q][i].X - pts.back()[0], o[q][i].Y - pts.back()[1]) > 1e-9) pts.push_back({o[q][i].X, o[q][i].Y});
  ASSERT_EQ(pts.size(), 25u);
  for (std::size_t j = 0; j < pts.size(); ++j) {
    EXPECT_NEAR(pts[j][0], pitch * static_cast<double>(j), 1e-9) << j;
    EXPECT_NEAR(pts[j][1], Y(15.0 * static_cast<double>(j)), 1e-9) << j;
  }
}

TEST_F(Maru2_Cut_Test, TheAllowanceBandIsEverywhereAsWideAsTheAllowance) {
  // The last case is a branch of 1200 on a main pipe of 1600: its corners lie beyond 3000 round the
  // girth, where they are still the true crossings.
  struct Case {
    double F2, theta, R, r;
  } cases[] = {{150, 90, 150, 100}, {120, 90, 150, 100}, {150, 60, 150, 100}, {800, 75, 800, 600}};
  for (const auto& [F2, theta, R, r] : cases) {
    SCOPED_TRACE(std::to_string(F2) + " " + std::to_string(theta));
    Cut(8, F2, theta, R, r);
    const auto& e = Maru_M.Kousa.Eda_Tbl;
    std::vector<std::array<double, 2>> curve;
    for (std::size_t q = 1; q <= 4; ++q)
      for (std::size_t i = q == 1 ? 0 : 1; i <= 6; ++i) curve.push_back({e[q][i].X, e[q][i].Len});
    auto distance = [&](double x, double y) {
      double best = 1e30;
      for (std::size_t j = 1; j < curve.size(); ++j) {
        const double ax = curve[j - 1][0], ay = curve[j - 1][1], bx = curve[j][0], by = curve[j][1];
        const double t = std::clamp(((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / (std::pow(bx - ax, 2) + std::pow(by - ay, 2)), 0.0, 1.0);
        best = std::min(best, std::hypot(x - (ax + t * (bx - ax)), y - (ay + t * (by - ay))));
      }
      return best;
    };
    const auto& o = M().EdaOfs;
    const std::array<int16_t, 5> last{0, M().Maru2_Cnt[1], M().Maru2_Cnt[2], M().Maru2_Cnt[4], M().Maru2_Cnt[3]};
    // (The first and the last point stand straight above the curve's ends, checked below.)
    for (std::size_t q = 1; q <= 4; ++q)
      for (std::size_t i = q == 1 ? 1 : 0; i <= static_cast<std::size_t>(last[q]) - (q == 4 ? 1 : 0); ++i) {
        const double d = distance(o[q][i].X, o[q][i].Y);
        EXPECT_GE(d, 8 - 1e-6) << q << "/" << i;
        EXPECT_LE(d, 8 * 1.02) << q << "/" << i;
        EXPECT_GT(o[q][i].Y, 0);
      }
    // Straight above the curve's first and last points, the last at the branch's girth.
    EXPECT_NEAR(o[1][0].X, 0, 1e-12);
    EXPECT_NEAR(o[1][0].Y, e[1][0].Len + 8, 1e-12);
    EXPECT_NEAR(o[4][static_cast<std::size_t>(last[4])].X, PI * 2 * r, 1e-9);
    EXPECT_NEAR(o[4][static_cast<std::size_t>(last[4])].Y, e[4][6].Len + 8, 1e-12);
  }
}

TEST_F(Maru2_Cut_Test, TheCrossPipesTwoBranchesEachGetTheirOwnPlateAndArea) {
  // First branch 200 in 24 (n 6), second 120 in 16 (n 4); strips 10 and 12; both as true lines and with
  // an allowance of 5.
  Shape("丸ｸﾛｽ管");
  Maru2_State& m = M();
  m.Maru2_UchiHazeS = 10, m.Maru2_UchiHazeW = 12;
  m.Maru2_DivQuarter = 6, m.Maru2_DivQuarter3 = 4, m.Maru2_Circ2 = PI * 200, m.Maru2_Circ3 = PI * 120;
  int16_t c[13]{};
  Maru2_BranchCutTable(150, 100, 110, 150, 90, 6, 15, PI * 200 / 24, 5, c[5], c[6], c[7], c[8]);
  Maru_M.Kousa.Cross_EdaU = Maru_M.Kousa.Eda_Tbl;
  m.Eda2Ofs = m.EdaOfs;
  Maru2_BranchCutTable(150, 60, 90, 150, 90, 4, 22.5, PI * 120 / 16, 5, c[9], c[10], c[11], c[12]);
  Maru_M.Kousa.Cross_EdaL = Maru_M.Kousa.Eda_Tbl;
  m.Eda3Ofs = m.EdaOfs;
  for (std::size_t k = 5; k <= 12; ++k) m.Maru2_Cnt[k] = c[k];
  for (const bool haze : {false, true}) {
    SCOPED_TRACE(haze);
    Lists_Empty();
    Kind_Now = {};
    haze ? Maru2_CrossPlate1_Haze() : Maru2_CrossPlate1();
    const double kei1 = Kei_Cnt;
    haze ? Maru2_CrossPlate2_Haze() : Maru2_CrossPlate2();
    // Each inner shape: 99, its start, the left seam, 4n saddle steps, the right seam, the return, 254.
    EXPECT_EQ(kei1, 4 + 3 * (1 + 24 + 1 + 1) + 1);
    EXPECT_EQ(Kei_Cnt - kei1, 4 + 3 * (1 + 16 + 1 + 1) + 1);
    // The sheets: the second at least its width times its lowest height, into the second and third areas.
    EXPECT_GT(Kind_Now[10], (10 + PI * 200 + 12) * 110 / 1e6);
    EXPECT_GT(Kind_Now[11], (10 + PI * 120 + 12) * 90 / 1e6);
    EXPECT_LT(Kind_Now[11], (10 + PI * 120 + 12) * (90 + 150 + 5) / 1e6);
    EXPECT_EQ(Kind_Now[9], 0);
  }
}

// ---- The opening on the main plate.

class Maru2_Opening_Test : public Maru2_Test {
 protected:
  // A 丸T管 state by hand: main W1 350 (R 175), branch radius r at F across, lengths 300 before and 400
  // after, divided in 48 (n 12, 7.5°), the opening widened by corr.
  static void Tee(double r, double F, double corr = 0) {
    Shape("丸T管");
    Maru2_State& m = M();
    m = {};
    m.Maru2_Rad1 = 175, m.Maru2_Rad2 = r, m.Maru2_F2 = F;
    m.Maru2_L1 = 300, m.Maru2_L2 = 400, m.Maru2_L3 = 300 + 2 * r + 400;
    m.Maru2_DivQuarter = 12, m.Maru2_HoleCorrT = corr, m.Maru2_Sita1 = 90;
    Maru_KousaTable(175, r + corr, 0, F, 90, 12, 7.5);
    Offset(F);
    Maru2_KaikouSet();
  }
  static void Offset(double F) {
    Maru2_State& m = M();
    m.Maru2_Offset = F - m.Maru2_Rad1;
    m.Maru2_OffsetAng = Asin_Deg(m.Maru2_Offset, m.Maru2_Rad1);
    m.Maru2_OffsetArc = Arc_Len(m.Maru2_Rad1, m.Maru2_OffsetAng);
  }
  static double Perimeter(const std::vector<Ana_Row>& h) {
    double l = 0;
    for (std::size_t i = 1; i < h.size(); ++i) l += std::hypot(h[i].DH, h[i].DS);
    return l;
  }
  static double Opening_Perimeter() {
    double l = 0;
    for (std::size_t q = 1; q <= 4; ++q)
      for (std::size_t i = 1; i <= 12; ++i) l += Maru_M.Kousa.Ana_Tbl[q][i].Seg;
    return l;
  }
};

TEST_F(Maru2_Opening_Test, TheCaseFollowsTheBranchAsEntered) {
  Tee(100, 100);
  EXPECT_EQ(M().Maru2_HoleInner, 0);
  // asin(−75 / 175) on R 175.
  EXPECT_NEAR(M().Maru2_OffsetArc, 175 * std::asin(-75.0 / 175), 1e-9);
  EXPECT_NEAR(M().Maru2_OffsetArc, -77.509, 5e-4);
  EXPECT_NEAR(M().Maru2_HoleY, 77.509, 5e-4);
  struct Case {
    double r, F;
    int16_t inner;
    double hole_y;
  } cases[] = {
      {70, 100, 1, 175 * std::asin(75.0 / 175)},               // C: 170 short of 175
      {75, 100, 1, 175 * std::asin(75.0 / 175)},               // F + r = R touches the seam line: inner
      {75, 250, 1, 2 * PI * 175 - 175 * std::asin(75.0 / 175)},  // E: F − r = R, measured the other way round
      {100, 250, 0, 175 * std::asin(75.0 / 175)},              // D
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.r) + " at " + std::to_string(c.F));
    Tee(c.r, c.F);
    EXPECT_EQ(M().Maru2_HoleInner, c.inner);
    EXPECT_NEAR(M().Maru2_HoleY, c.hole_y, 1e-9);
    EXPECT_EQ(M().Maru2_HoleX, 300);
    if (c.inner == 1) {
      EXPECT_EQ(M().Maru2_EdgeCnt1 + M().Maru2_EdgeCnt2, 0);
    }
  }
}

TEST_F(Maru2_Opening_Test, ACentredOpeningIsCutIntoTwoHalvesOfTwoNPlusOneRows) {
  Tee(100, 175, 5);
  const Maru2_State& m = M();
  EXPECT_EQ(m.Maru2_HoleInner, 0);
  ASSERT_EQ(m.Maru2_EdgeCnt1, 24);
  ASSERT_EQ(m.Maru2_EdgeCnt2, 24);
  EXPECT_EQ(m.Maru2_EdgeMid1, 12);
  EXPECT_EQ(m.Maru2_EdgeMid2, 12);
  const auto& a = Maru_M.Kousa.Ana_Tbl;
  // Half 1: Q4 row n (the start) round through Q3 to Q2 row n (the far end); half 2 back by Q2 and Q1.
  EXPECT_EQ(m.Kaikou_Half1[0].H, a[4][12].H);
  EXPECT_EQ(m.Kaikou_Half1[12].S, a[3][12].S);
  EXPECT_EQ(m.Kaikou_Half1[24].H, a[2][12].H);
  EXPECT_EQ(m.Kaikou_Half2[12].S, a[1][12].S);
  EXPECT_NEAR(m.Kaikou_Half1[24].H, 210, 1e-9);
  for (const auto* h : {&m.Kaikou_Half1, &m.Kaikou_Half2})
    for (std::size_t i = 1; i < h->size(); ++i) EXPECT_EQ((*h)[i].DH, (*h)[i].H - (*h)[i - 1].H);
  EXPECT_NEAR(Perimeter(m.Kaikou_Half1) + Perimeter(m.Kaikou_Half2), Opening_Perimeter(), 1e-9);
  // Square branch: the seam edge loses the correction at each end and keeps the entered total.
  EXPECT_EQ(m.Maru2_SideLen1, 295);
  EXPECT_EQ(m.Maru2_SideLen2, 395);
  EXPECT_NEAR(m.Maru2_SideLen1 + 210 + m.Maru2_SideLen2, m.Maru2_L3, 1e-9);
}

TEST_F(Maru2_Opening_Test, StraddlingHalvesMeetOnTheSeamLineForEveryOffset) {
  // Every branch position that cuts the opening open, both sides of the centre, the seam line falling
  // anywhere within a division step (also within the last step of a quarter).
  // (The widened branch, radius 103, must stay within the main pipe: |F − 175| ≤ 72.)
  for (double F = 103; F <= 247; F += 0.5) {
    if (F == 175) continue;
    SCOPED_TRACE(F);
    Tee(100, F, 3);
    const Maru2_State& m = M();
    const double a = m.Maru2_OffsetArc;
    ASSERT_EQ(m.Maru2_HoleInner, 0);
    const auto& h1 = m.Kaikou_Half1;
    const auto& h2 = m.Kaikou_Half2;
    ASSERT_EQ(static_cast<std::size_t>(m.Maru2_EdgeCnt1), h1.size() - 1);
    ASSERT_EQ(static_cast<std::size_t>(m.Maru2_EdgeCnt2), h2.size() - 1);
    EXPECT_NEAR(h1.front().S, a, 1e-9);
    EXPECT_NEAR(h1.back().S, a, 1e-9);
    EXPECT_EQ(h1.back().H, h2.front().H);
    EXPECT_EQ(h1.front().H, h2.back().H);
    for (const auto& r : h1) EXPECT_LE(r.S, a + 1e-9);
    for (const auto& r : h2) EXPECT_GE(r.S, a - 1e-9);
    EXPECT_NEAR(Perimeter(h1) + Perimeter(h2), Opening_Perimeter(), 1e-6);
    // The middle rows are the ends of Q3 and Q1.
    EXPECT_EQ(h1[static_cast<std::size_t>(m.Maru2_EdgeMid1)].S, Maru_M.Kousa.Ana_Tbl[3][12].S);
    EXPECT_EQ(h2[static_cast<std::size_t>(m.Maru2_EdgeMid2)].S, Maru_M.Kousa.Ana_Tbl[1][12].S);
    EXPECT_EQ(m.Maru2_HoleX, 300 - 3);
    EXPECT_NEAR(m.Maru2_SideLen1 + (h1.back().H - h1.front().H) + m.Maru2_SideLen2, m.Maru2_L3, 1e-9);
  }
}

TEST_F(Maru2_Opening_Test, ACentredInclinedOpeningWidenedByTheCorrectionKeepsTheSeamEdgeAtL1) {
  // 丸TY管: R 175, r 125 at 45° and 30°, corr 10; C1 and C3 are the lengths before and after the opening
  // of the branch as entered, 2r / sin θ long. The widened opening is 2(r + corr) / sin θ long, so each
  // straight end gives up corr / sin θ (not corr: that would leave the plate 2·corr·(1/sin θ − 1), 8.284
  // mm at 45°, too long).
  for (const double theta : {45.0, 30.0, 90.0}) {
    SCOPED_TRACE(theta);
    Shape("丸TY管");
    Maru2_State& m = M();
    m = {};
    const double L = 2 * 125 / std::sin(theta * Deg);
    m.Maru2_Rad1 = 175, m.Maru2_Rad2 = 125, m.Maru2_Sita1 = theta, m.Maru2_C1 = 300, m.Maru2_C3 = 350;
    m.Maru2_L1 = 300 + L + 350, m.Maru2_DivQuarter = 12, m.Maru2_HoleCorrY = 10;
    Maru_KousaTable(175, 135, 0, 175, theta, 12, 7.5);
    Offset(175);
    Maru2_KaikouSet();
    const double extent = m.Kaikou_Half1.back().H - m.Kaikou_Half1.front().H;
    EXPECT_NEAR(extent, 2 * 135 / std::sin(theta * Deg), 1e-9);
    EXPECT_NEAR(m.Maru2_SideLen1 + extent + m.Maru2_SideLen2, m.Maru2_L1, 1e-9);
    EXPECT_NEAR(m.Maru2_SideLen1, 300 - 10 / std::sin(theta * Deg), 1e-9);
  }
}


TEST_F(Maru2_Opening_Test, TheCrossPipesTwinReadsItsFirstBranchsCopyAndItsOwnCorrection) {
  // 丸ｸﾛｽ管: the first branch r 100 at F3 120 (s −55, straddling), 60°, corr 4; its quarters copied to
  // Cross_AnaU, the shared quarters then holding another branch.
  Shape("丸ｸﾛｽ管");
  Maru2_State& m = M();
  m = {};
  m.Maru2_Rad1 = 175, m.Maru2_Rad2 = 100, m.Maru2_F3 = 120, m.Maru2_Sita1 = 60;
  m.Maru2_C1 = 300, m.Maru2_C3 = 400, m.Maru2_L1 = 300 + 200 / std::sin(60 * Deg) + 400;
  m.Maru2_DivQuarter = 12, m.Maru2_HoleCorrX1 = 4;
  Maru_KousaTable(175, 104, 0, 120, 60, 12, 7.5);
  Maru_M.Kousa.Cross_AnaU = Maru_M.Kousa.Ana_Tbl;
  const double perimeter = Opening_Perimeter();
  Maru_KousaTable(175, 50, 0, 175, 90, 12, 7.5);
  Offset(120);
  Maru2_KaikouSet_Cross();
  ASSERT_EQ(m.Maru2_HoleInner, 0);
  EXPECT_NEAR(Perimeter(m.Kaikou_Half1) + Perimeter(m.Kaikou_Half2), perimeter, 1e-6);
  // Always the inclined start: the correction along the pipe and the drop of the surface under the axis.
  const double drop = 175 - std::sqrt(175.0 * 175 - 55 * 55);
  EXPECT_NEAR(m.Maru2_HoleX, 300 - 4 / std::sin(60 * Deg) - drop / std::tan(60 * Deg), 1e-9);
  EXPECT_NEAR(m.Maru2_SideLen1 + (m.Kaikou_Half1.back().H - m.Kaikou_Half1.front().H) + m.Maru2_SideLen2, m.Maru2_L1, 1e-9);
}

}  // namespace
}  // namespace maru2_test
}  // namespace mrx6
