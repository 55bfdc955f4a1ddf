// The round T, Y and cross pipes of joint pattern A against streams worked out by hand and against what a
// shop measures: the hole closes, the branch outline closes, the girths are π·D, the developed branch edge
// and the hole are as long as the 3-D intersection curve, the areas come from the sheet's own sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/round/marking_texts.h"
#include "mrx6/development/round/branch_test_parts.h"
#include "mrx6/development/round/reducer.h"
#include "mrx6/development/round/round.h"
#include "mrx6/development/core/view.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/development/shapes_fixture.h"
#include "platform/geometry/point2.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace maru_tee_test {
namespace {

constexpr double Deg = PI / 180;
using Entries = std::vector<double>;

// The figures of an outline, each a list of contours (the start (code, x, y) and its moves (code, dx, dy)).
using maru_branch_test::Contour;
using maru_branch_test::Figure;
using maru_branch_test::Figures;

void Expect_Entries(const Entries& got, const Entries& want, double tol) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], tol) << "entry " << i;
}

class Maru_Tee_Test : public Tenkai_Shapes_Test {
 protected:
  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
    const double stock[] = {40, 40, 60, 60, 80, 80, 100, 100, 100, 100};
    for (std::size_t r = 1; r <= 10; ++r) EnkoBun_Tbl[r].丸ダクト分割数 = stock[r - 1];
    Maru_Cut = {};
    Maru_Marking_Mode = 0;
    Maru_Duct.T管開口補正ｻｲｽﾞ = Maru_Duct.Y管開口補正ｻｲｽﾞ = 0;
    Maru_Duct.丸T_Y管繋ぎ部ﾊﾟﾀｰﾝ設定 = 0;
    Seams(10, 10, 8);
  }
  static void Seams(double s1, double s2, double ss) { UchiHazeSiro_S_Org = s1, UchiHazeSiro_W_Org = s2, Maru_Haze_TY = ss; }
  // Strip V cuts 4 wide and 2 deep, corner cuts 3 on the single side and 5 on the double side.
  static void Cuts(int16_t cp) {
    Maru_Cut = {};
    Maru_Cut.重ねシロハゼカットパターン = cp;
    Maru_Cut.重ねシロVカット_W = 4, Maru_Cut.重ねシロVカット_H = 2;
    Maru_Cut.重ねシロコーナーカットS_W = 3, Maru_Cut.重ねシロコーナーカットW_W = 5;
  }
  static void Tee(double D1, double D2, double P, double H, double L1, double L2) {
    Entered_Sizes = {};
    Entered_Sizes[Sym::W1] = D1, Entered_Sizes[Sym::W2] = D2, Entered_Sizes[Sym::F1] = H;
    Entered_Sizes[Sym::F2] = P;
    Entered_Sizes[Sym::L1] = L1, Entered_Sizes[Sym::L2] = L2, Entered_Sizes[Sym::L3] = L1 + D2 + L2;
  }
  static void Wye(double D1, double D2, double P, double H, double L, double L1, double alpha) {
    Entered_Sizes = {};
    Entered_Sizes[Sym::W1] = D1, Entered_Sizes[Sym::W2] = D2, Entered_Sizes[Sym::F1] = H;
    Entered_Sizes[Sym::F2] = P;
    Entered_Sizes[Sym::L1] = L, Entered_Sizes[Sym::L2] = L1, Entered_Sizes[Sym::Sita1] = alpha;
  }
  struct Branch {
    double D, H, C, P, A;
  };
  static void Cross(double D1, double L, Branch u, Branch l) {
    Entered_Sizes = {};
    Entered_Sizes[Sym::W1] = D1, Entered_Sizes[Sym::L1] = L;
    Entered_Sizes[Sym::W2] = u.D, Entered_Sizes[Sym::F1] = u.H, Entered_Sizes[Sym::F3] = u.C, Entered_Sizes[Sym::C1] = u.P,
    Entered_Sizes[Sym::Sita1] = u.A;
    Entered_Sizes[Sym::W3] = l.D, Entered_Sizes[Sym::F2] = l.H, Entered_Sizes[Sym::F4] = l.C, Entered_Sizes[Sym::C2] = l.P,
    Entered_Sizes[Sym::Sita2] = l.A;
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

// ---- Worked by hand: D1 400, D2 200 in 8 arcs (n 2), centred, H 100, L1 = L2 = 300, seams 10/10, SS 8.
// Hole: H(φ) = 100 − 100·cos φ, S(φ) = 200·asin(sin φ / 2); branch: Len(φ) = 300 − √(40000 − 10000·sin² φ).

struct Hand {
  Entries hole;   // the hole's moves (code, dH, dS)
  Entries curve;  // the branch cut's moves (code, pitch, dLen)
};
Hand Hand_Tee() {
  Hand h;
  const double codes[] = {257, 513, 257, 1, 1, 513, 257, 513};
  auto H = [](double p) { return 100 - 100 * std::cos(p * Deg); };
  auto S = [](double p) { return 200 * std::asin(std::sin(p * Deg) / 2); };
  auto Len = [](double p) { return 300 - std::sqrt(40000 - 10000 * std::pow(std::sin(p * Deg), 2)); };
  for (int k = 1; k <= 8; ++k) {
    const double a = 45.0 * k, b = 45.0 * (k - 1);
    h.hole.insert(h.hole.end(), {codes[k - 1], H(a) - H(b), S(a) - S(b)});
    h.curve.insert(h.curve.end(), {codes[k - 1], PI * 200 / 8, Len(a) - Len(b)});
  }
  return h;
}

TEST_F(Maru_Tee_Test, AnEightArcTeeStreamByStreamForEachCutPattern) {
  EnkoBun_Tbl[4].丸ダクト分割数 = 8;
  const double G1 = PI * 400, G = PI * 200;
  const Hand hand = Hand_Tee();
  // The hand values themselves: the first hole step and the first branch step.
  EXPECT_NEAR(hand.hole[1], 29.2893, 1e-4);
  EXPECT_NEAR(hand.hole[2], 72.2734, 1e-4);
  EXPECT_NEAR(hand.curve[2], 12.9171, 1e-4);
  struct Case {
    int16_t cp;
    Entries main_contour, branch_left, branch_right;
    double main_y0, branch_y0;
  } cases[] = {
      {0,
       {1, 0, 10 + G1 + 10, 3073, 800, 0, 1, 0, -(10 + G1 + 10), 3073, -800, 0},
       {3073, 0, 108, 1, 10, 0},
       {1, 10, 0, 3073, 0, -108, 1, -10, 0, 1, -(10 + G), 0},
       0, 0},
      {1,
       {1, 0, 6, 1, 2, 4, 1, -2, 0, 1, 0, G1, 1, 2, 0, 1, -2, 4, 1, 0, 6, 3073, 800, 0, 1, 0, -6, 1, -2, -4, 1, 2, 0,
        1, 0, -G1, 1, -2, 0, 1, 2, -4, 1, 0, -6, 3073, -800, 0},
       {3073, 0, 108, 1, 6, 0, 1, 4, -2, 1, 0, 2},
       {1, 0, -2, 1, 4, 2, 1, 6, 0, 3073, 0, -108, 1, -6, 0, 1, -4, 2, 1, 0, -2, 1, -G, 0, 1, 0, 2, 1, -4, -2, 1, -6, 0},
       0, 0},
      {2,
       {1, 0, G1, 1, 5, 10, 3073, 790, 0, 1, 5, -10, 1, 0, -G1, 1, -3, -10, 3073, -794, 0, 1, -3, 10},
       {3073, 0, 102, 1, 10, 3},
       {1, 10, -5, 3073, 0, -98, 1, -10, -5, 1, -G, 0, 1, -10, 3},
       10, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cp);
    Cuts(c.cp);
    Tee(400, 200, 200, 100, 300, 300);
    Develop("丸T管", Tenkai_MaruTKan);
    Entries want = {99, 5, 300, 10 + G1 / 2};
    want.insert(want.end(), hand.hole.begin(), hand.hole.end());
    want.insert(want.end(), {4, 0, c.main_y0});
    want.insert(want.end(), c.main_contour.begin(), c.main_contour.end());
    want.insert(want.end(), {253, 99, 4, 0, c.branch_y0});
    want.insert(want.end(), c.branch_left.begin(), c.branch_left.end());
    want.insert(want.end(), hand.curve.begin(), hand.curve.end());
    want.insert(want.end(), c.branch_right.begin(), c.branch_right.end());
    want.push_back(253);
    Expect_Entries(Stream(Outline_List, Outline_Cnt), want, 1e-9);
  }
  // The inner shapes: the main pipe's body rectangle, the branch's intersection curve without SS.
  Entries kei = {99, 4, 0, 10, 1, 0, G1, 1, 800, 0, 1, 0, -G1, 1, -800, 0, 254, 99, 4, 10, 0, 1, 0, 100};
  for (std::size_t i = 0; i < hand.curve.size(); i += 3) kei.insert(kei.end(), {1, hand.curve[i + 1], hand.curve[i + 2]});
  kei.insert(kei.end(), {1, 0, -100, 20, -(20 + G), 0, 254});
  Expect_Entries(Stream(Kei_List, Kei_Cnt), kei, 1e-9);
  // Marking lines off: only the markers and the start points.
  Expect_Entries(Stream(Rib_List, Rib_Cnt), {99, 99, 4, 0, 10, 253, 99, 99, 4, 10, 0, 253}, 0);
  Expect_Entries(Stream(Ori_List, Ori_Cnt), {99, 253, 99, 253}, 0);
  EXPECT_EQ(Rib_Ari, -1);
  EXPECT_NEAR(Kind_Now[9], (20 + G1) * 800 / 1e6, 1e-12);
}

// The seam fold lines of both figures, by which strips there are, when the marking-line setting asks.
TEST_F(Maru_Tee_Test, SeamFoldLinesFollowTheStripsAndTheSetting) {
  EnkoBun_Tbl[4].丸ダクト分割数 = 8;
  const double G1 = PI * 400, G = PI * 200;
  struct Case {
    int16_t mk;
    double s1, s2;
    Entries rib;
  } cases[] = {
      {2, 10, 10, {99, 99, 4, 0, 10, 10, 800, 0, 4, 0, G1, 10, -800, 0, 253, 99, 99, 4, 10, 0, 10, 0, 108, 4, G, 0, 10, 0, -108, 253}},
      {3, 10, 0, {99, 99, 4, 0, 10, 10, 800, 0, 253, 99, 99, 4, 10, 0, 10, 0, 108, 253}},
      {2, 0, 10, {99, 99, 4, 0, 0, 4, 0, G1, 10, 800, 0, 253, 99, 99, 4, 0, 0, 4, G, 108, 10, 0, -108, 253}},
      {1, 10, 10, {99, 99, 4, 0, 10, 253, 99, 99, 4, 10, 0, 253}},
      {4, 10, 10, {99, 99, 4, 0, 10, 253, 99, 99, 4, 10, 0, 253}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mk) + " " + std::to_string(c.s1) + " " + std::to_string(c.s2));
    Maru_Marking_Mode = c.mk;
    Seams(c.s1, c.s2, 8);
    Tee(400, 200, 200, 100, 300, 300);
    Develop("丸T管", Tenkai_MaruTKan);
    Expect_Entries(Stream(Rib_List, Rib_Cnt), c.rib, 1e-9);
  }
}

// ---- The shop's worked T: D1 400, D2 200, centred, H 100, L1 = L2 = 300, HS 10/10, SS 8, N 60.

// The length of the 3-D intersection of the two cylinders, walked in a million steps.
double Saddle_Length(double R, double r) {
  const int steps = 1000000;
  double len = 0, px = r, py = 0, pz = R;
  for (int k = 1; k <= steps; ++k) {
    const double p = 2 * PI * k / steps;
    const double x = r * std::cos(p), y = r * std::sin(p), z = std::sqrt(R * R - y * y);
    len += std::sqrt((x - px) * (x - px) + (y - py) * (y - py) + (z - pz) * (z - pz));
    px = x, py = y, pz = z;
  }
  return len;
}

TEST_F(Maru_Tee_Test, TheWorkedTeeMeasuresAsTheShopWouldMeasureIt) {
  EnkoBun_Tbl[4].丸ダクト分割数 = 60;
  Tee(400, 200, 200, 100, 300, 300);
  Develop("丸T管", Tenkai_MaruTKan);
  const std::vector<Figure> f = Outline();
  ASSERT_EQ(f.size(), 2u);
  const Contour& hole = f[0][0];
  EXPECT_EQ(hole.code, 5);
  EXPECT_EQ(hole.x, 300);
  EXPECT_NEAR(hole.y, 638.319, 5e-4);
  ASSERT_EQ(hole.moves.size(), 60u);
  // The hole closes; it spans 0..200 along the main and ±104.720 round it.
  double x = 0, y = 0, xmax = 0, ymin = 0, ymax = 0;
  for (const auto& m : hole.moves) {
    x += m[1], y += m[2];
    xmax = std::max(xmax, x), ymin = std::min(ymin, y), ymax = std::max(ymax, y);
  }
  EXPECT_NEAR(x, 0, 1e-9);
  EXPECT_NEAR(y, 0, 1e-9);
  EXPECT_NEAR(xmax, 200, 1e-9);
  EXPECT_NEAR(ymax, 104.720, 5e-4);
  EXPECT_NEAR(ymin, -104.720, 5e-4);
  // The main girth is π·D1 exactly; the branch curve spans π·D2.
  EXPECT_EQ(f[0][1].moves[0][2], 10 + PI * 400 + 10);
  const Contour& branch = f[1][0];
  double girth = 0, edge = 0;
  for (std::size_t k = 2; k < 2 + 60; ++k) girth += branch.moves[k][1], edge += std::hypot(branch.moves[k][1], branch.moves[k][2]);
  EXPECT_NEAR(girth, PI * 200, 1e-9);
  const auto [ex, ey] = branch.End();
  EXPECT_NEAR(ex, branch.x, 1e-6);
  EXPECT_NEAR(ey, branch.y, 1e-6);
  // The generators at 0, 90, 180 and 270°.
  const auto& e = Maru_M.Kousa.Eda_Tbl;
  for (std::size_t q = 1; q <= 4; ++q) EXPECT_NEAR(e[q][0].Len, q % 2 == 1 ? 100 : 126.795, 5e-4) << q;
  // The developed branch edge and the hole are as long as the saddle curve in space, within 0.1 %.
  const double saddle = Saddle_Length(200, 100);
  EXPECT_NEAR(saddle, 639.449, 1e-3);
  EXPECT_NEAR(edge, 639.409, 1e-3);
  EXPECT_NEAR(hole.Length(), 639.156, 1e-3);
  EXPECT_NEAR(edge, saddle, saddle * 1e-3);
  EXPECT_NEAR(hole.Length(), saddle, saddle * 1e-3);
  // Areas: the main sheet (HS1 + G1 + HS2)·L; the branch strip against the integral of its height.
  EXPECT_NEAR(Kind_Now[9], 1.021310, 5e-7);
  EXPECT_NEAR(Kind_Now[10], 0.078285, 5e-7);
  double body = 0;
  const int steps = 100000;
  for (int k = 0; k < steps; ++k) {
    const double p = 2 * PI * (k + 0.5) / steps;
    body += (8 + 300 - std::sqrt(40000 - 10000 * std::sin(p) * std::sin(p))) * PI * 200 / steps;
  }
  EXPECT_NEAR(Kind_Now[10] * 1e6, body + 2 * 10 * 108, body * 5e-4);
  // The marks: the main pipe at (L/2, −10), the branch at (G2/2, −10).
  const Tenkai_Marking_Rec made = Marking_Now;
  Marking_Clear();
  Making_MaruTKan(Part_View, PI * 400, PI * 200);
  for (std::size_t k : {1, 2}) {
    EXPECT_FALSE(made.Marking[k].Text2.empty()) << k;
    EXPECT_EQ(made.Marking[k].X1, Marking_Now.Marking[k].X1) << k;
    EXPECT_EQ(made.Marking[k].Y1, Marking_Now.Marking[k].Y1) << k;
  }
  EXPECT_EQ(MaruTKan_Marks(Part_View, PI * 400, PI * 200).at(0).X, 400);
}

// T管開口補正ｻｲｽﾞ 10 enlarges the hole by 5 all round where the enlarged branch still fits.
TEST_F(Maru_Tee_Test, TheOpeningSettingEnlargesTheHoleOnlyWhereItFits) {
  EnkoBun_Tbl[4].丸ダクト分割数 = 60;
  struct Case {
    double setting, D2, P, e;
  } cases[] = {{10, 200, 200, 5}, {210, 200, 200, 0}, {10, 200, 102, 0}, {10, 200, 298, 0}, {-6, 200, 200, -3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    Maru_Duct.T管開口補正ｻｲｽﾞ = c.setting;
    Tee(400, c.D2, c.P, 100, 300, 300);
    Develop("丸T管", Tenkai_MaruTKan);
    EXPECT_EQ(Maru_M.BR.Maru_KaikouHosei1, c.e);
    const std::vector<Figure> f = Outline();
    const Contour& hole = f[0][0];
    EXPECT_EQ(hole.x, 300 - c.e);
    double x = 0, xmax = 0;
    for (const auto& m : hole.moves) x += m[1], xmax = std::max(xmax, x);
    EXPECT_NEAR(xmax, 2 * (100 + c.e), 1e-9);
    // The branch keeps its own size.
    EXPECT_NEAR(Maru_M.Kousa.Eda_Tbl[1][0].Len, 100 + 200 - std::sqrt(40000 - std::pow(c.P - 200, 2)), 1e-9);
  }
}

// ---- The Y pipe.

TEST_F(Maru_Tee_Test, AWyeAtFortyFiveDegrees) {
  EnkoBun_Tbl[4].丸ダクト分割数 = 60;
  Wye(400, 200, 200, 100, 1000, 300, 45);
  Develop("丸Y管", Tenkai_MaruYKan);
  const std::vector<Figure> f = Outline();
  const Contour& hole = f[0][0];
  EXPECT_EQ(hole.x, 300);
  double x = 0, y = 0, xmin = 0, xmax = 0;
  for (const auto& m : hole.moves) x += m[1], y += m[2], xmin = std::min(xmin, x), xmax = std::max(xmax, x);
  EXPECT_NEAR(xmax - xmin, 200 / std::sin(45 * Deg), 1e-9);
  EXPECT_NEAR(xmax - xmin, 282.843, 5e-4);
  EXPECT_NEAR(x, 0, 1e-9);
  EXPECT_NEAR(y, 0, 1e-9);
  const auto& e = Maru_M.Kousa.Eda_Tbl;
  EXPECT_NEAR(e[3][0].Len - e[1][0].Len, 200, 1e-9);
  // The main pipe is slot 12 long everywhere.
  EXPECT_EQ(f[0][1].moves[1][1], 1000);
  EXPECT_NEAR(Kind_Now[9], (20 + PI * 400) * 1000 / 1e6, 1e-12);
  const auto [ex, ey] = f[1][0].End();
  EXPECT_NEAR(ex, 0, 1e-6);
  EXPECT_NEAR(ey, 0, 1e-6);
}

// An off-centre inclined branch starts its hole earlier by (R − √(R² − c²)) / tan α; at 90° the Y is
// the T with L = L1 + D2 + L2, but for the opening setting it reads.
TEST_F(Maru_Tee_Test, AnOffCentreWyeStartsEarlierAndASquareWyeIsATee) {
  EnkoBun_Tbl[4].丸ダクト分割数 = 60;
  Maru_Duct.Y管開口補正ｻｲｽﾞ = 4;
  Wye(400, 200, 250, 100, 1000, 300, 60);
  Develop("丸Y管", Tenkai_MaruYKan);
  EXPECT_NEAR(Outline()[0][0].x, 300 - 2 - (200 - std::sqrt(40000 - 2500)) / std::tan(60 * Deg), 1e-9);
  // The hole sits 180 − asin(c / R) round the girth from the seam.
  EXPECT_NEAR(Outline()[0][0].y, 10 + 200 * (PI - std::asin(0.25)), 1e-9);

  Maru_Duct.Y管開口補正ｻｲｽﾞ = 0;
  Wye(400, 200, 150, 100, 800, 300, 90);
  Develop("丸Y管", Tenkai_MaruYKan);
  const Entries wye = Stream(Outline_List, Outline_Cnt);
  const double wye_area = Kind_Now[10];
  Tee(400, 200, 150, 100, 300, 300);
  Develop("丸T管", Tenkai_MaruTKan);
  Expect_Entries(Stream(Outline_List, Outline_Cnt), wye, 1e-9);
  EXPECT_NEAR(Kind_Now[10], wye_area, 1e-12);
}

// ---- The cross pipe.

TEST_F(Maru_Tee_Test, ACentredCrossCutsItsHolesAtAQuarterAndThreeQuartersOfTheGirth) {
  EnkoBun_Tbl[4].丸ダクト分割数 = 60;
  EnkoBun_Tbl[3].丸ダクト分割数 = 40;
  Cross(400, 1200, {200, 100, 200, 300, 60}, {100, 80, 200, 800, 90});
  Develop("丸ｸﾛｽ管", Tenkai_MaruCross);
  const std::vector<Figure> f = Outline();
  ASSERT_EQ(f.size(), 3u);
  ASSERT_EQ(f[0].size(), 3u);
  const Contour &upper = f[0][0], &lower = f[0][1];
  // No axial shift for branches on the main axis, whatever their angle.
  EXPECT_EQ(upper.x, 300);
  EXPECT_EQ(lower.x, 800);
  EXPECT_NEAR(upper.y, 10 + PI * 400 / 4, 1e-9);
  EXPECT_NEAR(lower.y, 10 + 3 * PI * 400 / 4, 1e-9);
  EXPECT_EQ(upper.moves.size(), 60u);
  EXPECT_EQ(lower.moves.size(), 40u);
  for (const Contour* h : {&upper, &lower}) {
    const auto [ex, ey] = h->End();
    EXPECT_NEAR(ex, h->x, 1e-9);
    EXPECT_NEAR(ey, h->y, 1e-9);
  }
  // The lower hole is the lower branch's own hole walked backward and mirrored: its first move is the
  // last step of its fourth quarter turned along the main axis.
  const auto& aL = Maru_M.Kousa.Cross_AnaL;
  EXPECT_EQ(lower.moves[0][1], -aL[4][10].DH);
  EXPECT_EQ(lower.moves[0][2], aL[4][10].DS);
  EXPECT_EQ(lower.moves[0][0], 257);
  EXPECT_EQ(lower.moves[39][0], 513);
  // The branches: their girths and their own heights.
  EXPECT_NEAR(Kind_Now[9], (20 + PI * 400) * 1200 / 1e6, 1e-12);
  for (std::size_t k : {1, 2}) {
    const Contour& b = f[k][0];
    const auto [ex, ey] = b.End();
    EXPECT_NEAR(ex, 0, 1e-6) << k;
    EXPECT_NEAR(ey, 0, 1e-6) << k;
    const double D = k == 1 ? 200 : 100;
    const std::size_t steps = k == 1 ? 60 : 40;
    double girth = 0;
    for (std::size_t i = 2; i < 2 + steps; ++i) girth += b.moves[i][1];
    EXPECT_NEAR(girth, PI * D, 1e-9) << k;
  }
  EXPECT_NEAR(Maru_M.Kousa.Cross_EdaU[1][0].Len, 100, 1e-9);
  EXPECT_NEAR(Maru_M.Kousa.Cross_EdaL[1][0].Len, 80, 1e-9);
  EXPECT_GT(Kind_Now[10], Kind_Now[11]);
  EXPECT_GT(Kind_Now[11], 0);
}

// Off the axis the holes move round the girth to arccos(o / R) and 360 − arccos(o / R) and back along it;
// each branch takes the opening setting of its own angle.
TEST_F(Maru_Tee_Test, OffCentreCrossBranchesAndTheirEnlargements) {
  EnkoBun_Tbl[4].丸ダクト分割数 = 60;
  Maru_Duct.T管開口補正ｻｲｽﾞ = 10;
  Maru_Duct.Y管開口補正ｻｲｽﾞ = 6;
  Cross(400, 1200, {200, 100, 250, 300, 90}, {200, 100, 160, 800, 89.9});
  Develop("丸ｸﾛｽ管", Tenkai_MaruCross);
  EXPECT_EQ(Maru_M.BR.Maru_KaikouHosei1, 5);
  EXPECT_EQ(Maru_M.BR.Maru_KaikouHosei2, 3);
  const std::vector<Figure> f = Outline();
  EXPECT_NEAR(f[0][0].y, 10 + 200 * std::acos(50.0 / 200), 1e-9);
  EXPECT_NEAR(f[0][1].y, 10 + 200 * (PI + std::acos(40.0 / 200)), 1e-9);
  EXPECT_NEAR(f[0][0].x, 295 - (200 - std::sqrt(40000 - 2500)) / std::tan(90 * Deg), 1e-9);
  EXPECT_NEAR(f[0][1].x, 797 - (200 - std::sqrt(40000 - 1600)) / std::tan(89.9 * Deg), 1e-9);
}

// A division of 4 leaves one row a quarter: the upper hole's single rows carry 256, 256, 512, 256 and
// the lower hole's 256, 256, 512, 512.
TEST_F(Maru_Tee_Test, OneRowQuartersCarryTheirOwnCurveFlags) {
  EnkoBun_Tbl[3].丸ダクト分割数 = 4;
  Cross(400, 800, {100, 50, 200, 200, 90}, {100, 50, 200, 500, 90});
  Develop("丸ｸﾛｽ管", Tenkai_MaruCross);
  const std::vector<Figure> f = Outline();
  const double upper[] = {257, 257, 513, 257}, lower[] = {257, 257, 513, 513};
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(f[0][0].moves[k][0], upper[k]) << k;
    EXPECT_EQ(f[0][1].moves[k][0], lower[k]) << k;
  }
}

// A fine division is no limit of the tables: a cross whose branches take 200 steps (past the 200 edges
// of a fixed area polygon) develops with areas by the closed form.
TEST_F(Maru_Tee_Test, AFineDivisionDevelopsWithItsAreas) {
  EnkoBun_Tbl[4].丸ダクト分割数 = 200;
  Seams(0, 0, 0);
  Cross(400, 1200, {200, 100, 200, 300, 90}, {200, 100, 200, 800, 90});
  Develop("丸ｸﾛｽ管", Tenkai_MaruCross);
  double body = 0;
  const int steps = 100000;
  for (int k = 0; k < steps; ++k) {
    const double p = 2 * PI * (k + 0.5) / steps;
    body += (300 - std::sqrt(40000 - 10000 * std::sin(p) * std::sin(p))) * PI * 200 / steps;
  }
  EXPECT_NEAR(Kind_Now[10] * 1e6, body, body * 1e-4);
  EXPECT_NEAR(Kind_Now[11] * 1e6, body, body * 1e-4);
  EXPECT_TRUE(std::isfinite(Kind_Now[9]));
}

// ---- As the program develops them.

class Maru_Tee_Run_Test : public Maru_Tee_Test {
 protected:
  void SetUp() override {
    Maru_Tee_Test::SetUp();
    Install_Catalogue();
  }
  static void Run(const std::string& shape) {
    Shape(shape);
    Tenkai_Call_Item();
  }
};

TEST_F(Maru_Tee_Run_Test, AJointPatternOtherThanAOrBAndABranchOutsideTheMainAreRefused) {
  Tee(400, 200, 200, 100, 300, 300);
  Run("丸T管");
  ASSERT_EQ(Tenkai_Error_Text, "");
  EXPECT_EQ(Part_Count[0], 1);
  EXPECT_GT(Item_Kind[1][9], 0);
  struct Case {
    std::string shape;
    double pattern, D2;
    std::string reason;
  } cases[] = {
      {"丸T管", 2, 200, "丸T管は丸T・Y管繋ぎ部ﾊﾟﾀｰﾝ設定が 2 のため"},
      {"丸ｸﾛｽ管", 0.5, 200, "丸ｸﾛｽ管は丸T・Y管繋ぎ部ﾊﾟﾀｰﾝ設定が 0.5 のため"},
      {"丸T管", 0, 500, "丸T管の枝管（径 500、位置 200）が主管（径 400）からはみ出す"},
      {"丸Y管", 0, 500, "丸Y管の枝管（径 500、位置 200）が主管（径 400）からはみ出す"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    Maru_Duct.丸T_Y管繋ぎ部ﾊﾟﾀｰﾝ設定 = c.pattern;
    if (c.shape == "丸ｸﾛｽ管") {
      Cross(400, 1200, {c.D2, 100, 200, 300, 90}, {c.D2, 100, 200, 800, 90});
    } else if (c.shape == "丸Y管") {
      Wye(400, c.D2, 200, 100, 1000, 300, 60);
    } else {
      Tee(400, c.D2, 200, 100, 300, 300);
    }
    Run(c.shape);
    EXPECT_EQ(Tenkai_Error_Text.find(c.reason), 0u) << Tenkai_Error_Text;
    EXPECT_EQ(Part_Count[0], 0);
    EXPECT_EQ(Item_Zahyou_Last[1], 0);
  }
}

// Pictures for a person: the T, the Y at 45° and a cross with two different branches, V-cut strips and
// both seam fold lines.
TEST_F(Maru_Tee_Run_Test, PicturesOfTheTeeTheWyeAndTheCross) {
  Cuts(1);
  Maru_Marking_Mode = 2;
  const auto picture = [&](const std::string& shape, const char* file) {
    Run(shape);
    ASSERT_EQ(Tenkai_Error_Text, "");
    Png(1, file);
  };
  Tee(400, 200, 250, 100, 300, 300);
  picture("丸T管", "maru_t_kan");
  Wye(400, 200, 200, 100, 1000, 300, 45);
  picture("丸Y管", "maru_y_kan_45");
  Cross(400, 1200, {250, 100, 200, 300, 90}, {150, 80, 260, 800, 60});
  picture("丸ｸﾛｽ管", "maru_cross");
}

// ---- The reducer and outlet pieces, the RT pipe and the round reducer.

class Maru_Reducer_Test : public Maru_Tee_Test {
 protected:
  void SetUp() override {
    Maru_Tee_Test::SetUp();
    for (auto& r : Maru_RCut) r = {};
    Seams(0, 0, 0);
    Joints(0, 0);
    Maru_Duct.R_RTﾊｾﾞ形式 = 0;
  }
  static void Joints(double a, double b) { HazeSiro_S_Org = a, HazeSiro_W_Org = b; }
  // The R-pipe corners: patterns of S側上, S側下, W側上, W側下, corner cuts 6/7/8/9 in band 1, V notch 4 × 3.
  static void R_Corners(int16_t psu, int16_t psd, int16_t pwu, int16_t pwd) {
    const int16_t p[] = {0, psu, psd, pwu, pwd};
    for (std::size_t k = 1; k <= 4; ++k) {
      Maru_RCut[k].カットパターン = p[k];
      Maru_RCut[k].コーナーカットW = {0, static_cast<int16_t>(5 + k), static_cast<int16_t>(15 + k)};
      Maru_RCut[k].上限サイズ = {0, 1000, 0};
    }
    Maru_RCut[1].Vカット_W = 4, Maru_RCut[1].Vカット_H = 3;
  }
  // A reducer D1 → D2 over L2, the small end's centre (F11, F10) off the large end's, built alone.
  static Maru_Rejyu& Cone(double D1, double D2, double L2, double F10, double F11, double Js, double Jr) {
    Maru_M = Maru_Module{};
    Maru_Strip_Settings_Copy();
    Maru_Rejyu& rj = Maru_M.RJ;
    Rejyu_Settings(rj, D1, D2, L2, F10, F11);
    rj.Js = Js, rj.Jr = Jr;
    Rejyu_Build(rj);
    return rj;
  }
  static double End_Length(const Maru_Rejyu& rj, std::size_t a, std::size_t b) {
    double l = 0;
    for (std::size_t i = 1; i <= static_cast<std::size_t>(rj.NH); ++i) l += rj.Rejyu_Ten[a][i].len + rj.Rejyu_Ten[b][i].len;
    return l;
  }
  static void Reducer_Sizes(double D1, double D2, double L2, double p8, double p9, double L28, double L29, double sheets) {
    Entered_Sizes = {};
    Entered_Sizes[Sym::W1] = D1, Entered_Sizes[Sym::W2] = D2, Entered_Sizes[Sym::L1] = L2;
    Entered_Sizes[Sym::F1] = p8, Entered_Sizes[Sym::F2] = p9, Entered_Sizes[Sym::S1] = L28;
    Entered_Sizes[Sym::S2] = L29;
    Entered_Sizes[Sym::C1] = sheets;
  }
  static void RT_Sizes(double L3) {
    Entered_Sizes = {};
    Entered_Sizes[Sym::W1] = 400, Entered_Sizes[Sym::W2] = 200, Entered_Sizes[Sym::W3] = 150;
    Entered_Sizes[Sym::F1] = 100, Entered_Sizes[Sym::F2] = 200, Entered_Sizes[Sym::F3] = 200;
    Entered_Sizes[Sym::F4] = 200;
    Entered_Sizes[Sym::L1] = 600, Entered_Sizes[Sym::L2] = 300, Entered_Sizes[Sym::L3] = L3;
    Entered_Sizes[Sym::C1] = 200, Entered_Sizes[Sym::Sita1] = 90;
  }
  static void Expect_Closed(const std::vector<Figure>& f) {
    for (std::size_t k = 0; k < f.size(); ++k) {
      for (const Contour& c : f[k]) {
        const auto [ex, ey] = c.End();
        EXPECT_NEAR(ex, c.x, 1e-9) << "figure " << k + 1;
        EXPECT_NEAR(ey, c.y, 1e-9) << "figure " << k + 1;
      }
    }
  }
};

// The concentric cone D1 400, D2 200, L2 300 in 80 arcs: a true cone with its apex 632.456 above the large
// end's generator 0, slant 316.228 on every generator.
TEST_F(Maru_Reducer_Test, AConcentricReducerIsATrueConeWithEndsAsLongAsItsCircles) {
  EnkoBun_Tbl[5].丸ダクト分割数 = 80;
  const Maru_Rejyu& rj = Cone(400, 200, 300, 0, 0, 0, 0);
  const double slant = std::sqrt(100.0 * 100 + 300 * 300), apex = 2 * slant;
  EXPECT_NEAR(slant, 316.228, 5e-4);
  for (std::size_t i = 0; i <= 40; ++i) {
    EXPECT_NEAR(rj.Rejyu_Tbl1[i].gen, slant, 1e-9) << i;
    if (i > 0) EXPECT_NEAR(rj.Rejyu_Tbl2[i].gen, slant, 1e-9) << i;
  }
  EXPECT_NEAR(End_Length(rj, 2, 4), PI * 400, 1e-6);
  EXPECT_NEAR(End_Length(rj, 1, 3), PI * 200, 1e-6);
  for (std::size_t k : {2, 4}) {
    for (const Rejyu_Point& b : rj.Rejyu_Ten[k]) {
      const double d = std::hypot(b.x, b.y - apex);
      EXPECT_GE(d, 632.456 - 1e-3);
      EXPECT_LE(d, 632.459 + 1e-3);
    }
  }
  const Rejyu_Point &b = rj.Rejyu_Ten[2][40], &b2 = rj.Rejyu_Ten[4][40];
  EXPECT_NEAR(b.x, -529.957, 1e-3);
  EXPECT_NEAR(b.y, 287.275, 1e-3);
  EXPECT_NEAR(b2.x, -b.x, 1e-9);
  EXPECT_NEAR(b2.y, b.y, 1e-9);
  const double sector = 2 * std::atan2(-b.x, apex - b.y) / Deg;
  EXPECT_NEAR(sector, 113.845, 1e-3);
  EXPECT_NEAR(sector, 360 * 200 / apex, 5e-3);  // the cone's own sector, 113.842°
  // The net's area against the cone's lateral area π(R1 + R2)·slant.
  Lists_Empty();
  const double area = Rejyu_Piece(rj);
  EXPECT_NEAR(area, 0.298015, 5e-7);
  EXPECT_NEAR(area, PI * 300 * slant / 1e6, PI * 300 * slant / 1e6 * 5e-4);
  for (const auto& [arcs, want] : {std::pair{40.0, 0.297946}, std::pair{200.0, 0.298034}}) {
    EnkoBun_Tbl[5].丸ダクト分割数 = arcs;
    Lists_Empty();
    EXPECT_NEAR(Rejyu_Piece(Cone(400, 200, 300, 0, 0, 0, 0)), want, 5e-7) << arcs;
  }
}

TEST_F(Maru_Reducer_Test, AnEccentricReducerKeepsItsEndsAndItsGeneratorZero) {
  EnkoBun_Tbl[5].丸ダクト分割数 = 80;
  const Maru_Rejyu& rj = Cone(400, 200, 300, 50, 0, 0, 0);
  EXPECT_NEAR(rj.Rejyu_Tbl1[0].gen, 304.138, 5e-4);
  EXPECT_NEAR(rj.Rejyu_Tbl1[40].gen, 335.410, 5e-4);
  EXPECT_NEAR(rj.Rejyu_Ten[1][0].y, rj.Rejyu_Tbl1[0].gen, 1e-12);
  EXPECT_NEAR(End_Length(rj, 2, 4), PI * 400, 1e-6);
  EXPECT_NEAR(End_Length(rj, 1, 3), PI * 200, 1e-6);
  // Every flat generator is as long as its true length.
  for (std::size_t i = 1; i <= 40; ++i) {
    const auto& T = rj.Rejyu_Ten;
    EXPECT_NEAR(std::hypot(T[1][i].x - T[2][i].x, T[1][i].y - T[2][i].y), rj.Rejyu_Tbl1[i].gen, 1e-9) << i;
    EXPECT_NEAR(std::hypot(T[3][i].x - T[4][i].x, T[3][i].y - T[4][i].y), rj.Rejyu_Tbl2[i].gen, 1e-9) << i;
  }
}

// Every corner pattern at every corner closes the outline; the strips run parallel to their cut edges at
// their widths; the allowances lie on the generators produced, at their widths from the ends.
TEST_F(Maru_Reducer_Test, EveryCornerCombinationClosesAndTheStripsAndAllowancesLieTrue) {
  EnkoBun_Tbl[5].丸ダクト分割数 = 16;
  Seams(10, 12, 0);
  int combos = 0;
  for (int16_t a = 0; a <= 2; ++a) {
    for (int16_t b = 0; b <= 2; ++b) {
      for (int16_t c = 0; c <= 2; ++c) {
        for (int16_t d = 0; d <= 2; ++d) {
          SCOPED_TRACE(std::to_string(a) + std::to_string(b) + std::to_string(c) + std::to_string(d));
          R_Corners(a, b, c, d);
          const Maru_Rejyu& rj = Cone(400, 200, 300, 30, -20, 7, 9);
          Lists_Empty();
          Rejyu_Piece(rj);
          Expect_Closed(Outline());
          ++combos;
        }
      }
    }
  }
  EXPECT_EQ(combos, 81);
  const Maru_Rejyu& rj = Cone(400, 200, 300, 30, -20, 7, 9);
  const auto& T = rj.Rejyu_Ten;
  const std::size_t n = 8;
  auto dist = [](double px, double py, const Rejyu_Point& a, const Rejyu_Point& b) {
    return std::fabs((b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x)) / std::hypot(b.x - a.x, b.y - a.y);
  };
  EXPECT_NEAR(dist(rj.C1s_x, rj.C1s_y, T[2][n], T[1][n]), 10, 1e-6);
  EXPECT_NEAR(dist(rj.C1b_x, rj.C1b_y, T[2][n], T[1][n]), 10, 1e-6);
  EXPECT_NEAR(dist(rj.C2s_x, rj.C2s_y, T[4][n], T[3][n]), 12, 1e-6);
  EXPECT_NEAR(dist(rj.C2b_x, rj.C2b_y, T[4][n], T[3][n]), 12, 1e-6);
  for (std::size_t i = 0; i <= n; ++i) {
    for (const auto& [s, b, w, J] : {std::tuple{1, 2, 1, 7.0}, std::tuple{2, 1, 2, 9.0}, std::tuple{3, 4, 3, 7.0},
                                     std::tuple{4, 3, 4, 9.0}}) {
      const Rejyu_Point &end = T[s][i], &other = T[b][i], &p = rj.Rejyu_Siro[w][i];
      EXPECT_NEAR(dist(p.x, p.y, other, end), 0, 1e-9) << i;
      EXPECT_NEAR(std::hypot(p.x - end.x, p.y - end.y), J, 1e-9) << i;
      EXPECT_GT(std::hypot(p.x - other.x, p.y - other.y), std::hypot(end.x - other.x, end.y - other.y));
    }
  }
}

// An eccentric cone in 8 arcs laid out as a shop would from its triangles: each flat triangle has the
// true lengths of its generator and diagonal and the girth steps of both ends; from the flat points the
// allowances 7 and 9 are set off along the generators, the strips 10 wide square to the cut edges, and the
// corners constructed for each corner pattern.
TEST_F(Maru_Reducer_Test, AnEightArcConeStreamByHandForEachCornerPattern) {
  EnkoBun_Tbl[5].丸ダクト分割数 = 8;
  Seams(10, 10, 0);
  const Maru_Rejyu& built = Cone(400, 200, 300, 30, -20, 7, 9);
  const auto& T = built.Rejyu_Ten;
  using P = vb::Point2;
  auto pt = [&](std::size_t k, int i) { return P{T[k][static_cast<std::size_t>(i)].x, T[k][static_cast<std::size_t>(i)].y}; };
  auto dist = [](P a, P b) { return std::hypot(b.x - a.x, b.y - a.y); };
  // The triangles: girth steps π·D / 8 at both ends, generators and diagonals at their true lengths.
  for (int i = 1; i <= 4; ++i) {
    for (const auto& [s, b, tbl] : {std::tuple{1, 2, &built.Rejyu_Tbl1}, std::tuple{3, 4, &built.Rejyu_Tbl2}}) {
      const Rejyu_Row& g = (*tbl)[static_cast<std::size_t>(i)];
      EXPECT_NEAR(dist(pt(b, i), pt(b, i - 1)), PI * 400 / 8, 1e-9);
      EXPECT_NEAR(dist(pt(s, i), pt(s, i - 1)), PI * 200 / 8, 1e-9);
      EXPECT_NEAR(dist(pt(s, i), pt(b, i)), std::hypot(g.gen_plan, 300.0), 1e-9);
      EXPECT_NEAR(dist(pt(s, i), pt(b, i - 1)), std::hypot(g.diag_plan, 300.0), 1e-9);
    }
  }
  auto add = [](P a, P b) { return P{a.x + b.x, a.y + b.y}; };
  auto mul = [](double k, P a) { return P{k * a.x, k * a.y}; };
  auto unit = [&](P a, P b) { return mul(1 / dist(a, b), P{b.x - a.x, b.y - a.y}); };
  auto meet = [](P a, P b, P c, P d) {
    const double ax = b.x - a.x, ay = b.y - a.y, bx = d.x - c.x, by = d.y - c.y;
    const double t = ((c.x - a.x) * by - (c.y - a.y) * bx) / (ax * by - ay * bx);
    return P{a.x + t * ax, a.y + t * ay};
  };
  // Allowance points: each end point moved along its generator away from the other end.
  auto small = [&](std::size_t s, std::size_t b, int i) { return add(pt(s, i), mul(7, unit(pt(b, i), pt(s, i)))); };
  auto large = [&](std::size_t s, std::size_t b, int i) { return add(pt(b, i), mul(9, unit(pt(s, i), pt(b, i)))); };
  const P s4 = pt(1, 4), b4 = pt(2, 4), s4b = pt(3, 4), b4b = pt(4, 4);
  const P g1 = unit(b4, s4), g2 = unit(b4b, s4b);
  const P n1{-g1.y, g1.x}, n2{g2.y, -g2.x};  // off the sheet, square to the cut edges
  const P S1s = small(1, 2, 4), S1b = large(1, 2, 4), S2s = small(3, 4, 4), S2b = large(3, 4, 4);
  const P C1s = meet(S1s, small(1, 2, 3), add(s4, mul(10, n1)), add(b4, mul(10, n1)));
  const P C1b = meet(S1b, large(1, 2, 3), add(s4, mul(10, n1)), add(b4, mul(10, n1)));
  const P C2s = meet(S2s, small(3, 4, 3), add(s4b, mul(10, n2)), add(b4b, mul(10, n2)));
  const P C2b = meet(S2b, large(3, 4, 3), add(s4b, mul(10, n2)), add(b4b, mul(10, n2)));
  struct Corner {
    P C, S, P1, P2, K;
  };
  // V notch 4 along the end edge continued and 3 along the cut edge; corner cut by the width along it.
  auto corner = [&](P C, P S, P end_from, P end_to, P gen, double w) {
    return Corner{C, S, add(S, mul(4, unit(end_from, end_to))), add(S, mul(3, gen)), add(C, mul(w, gen))};
  };
  const Corner cs1 = corner(C1s, S1s, pt(1, 3), s4, mul(-1, g1), 6);
  const Corner cb1 = corner(C1b, S1b, pt(2, 3), b4, g1, 7);
  const Corner cs2 = corner(C2s, S2s, pt(3, 3), s4b, mul(-1, g2), 8);
  const Corner cb2 = corner(C2b, S2b, pt(4, 3), b4b, g2, 9);

  for (int16_t pattern : {0, 1, 2}) {
    SCOPED_TRACE(pattern);
    R_Corners(pattern, pattern, pattern, pattern);
    // The path as the shop cuts it: the first strip, the small end, the second strip, the large end.
    std::vector<std::pair<P, double>> path;
    auto to = [&](P q, double code = 1) { path.push_back({q, code}); };
    const bool cut = pattern == 2, notch = pattern == 1;
    to(cut ? cb1.K : C1b, 0);
    to(cut ? cs1.K : C1s, 3073);
    if (cut) to(S1s);
    if (notch) to(cs1.P1), to(cs1.P2), to(S1s);
    to(small(1, 2, 3), 257);
    for (int i = 2; i >= 0; --i) to(small(1, 2, i));
    for (int i = 1; i <= 3; ++i) to(small(3, 4, i));
    to(cut || notch ? S2s : C2s, 513);
    if (cut) to(cs2.K);
    if (notch) to(cs2.P2), to(cs2.P1), to(C2s);
    to(cut ? cb2.K : C2b, 3073);
    if (cut) to(S2b);
    if (notch) to(cb2.P1), to(cb2.P2), to(S2b);
    to(large(3, 4, 3), 257);
    for (int i = 2; i >= 0; --i) to(large(3, 4, i));
    for (int i = 1; i <= 3; ++i) to(large(1, 2, i));
    to(cut || notch ? S1b : C1b, 513);
    if (cut) to(cb1.K);
    if (notch) to(cb1.P2), to(cb1.P1), to(C1b);
    Entries want = {99, 4, path[0].first.x - b4.x, path[0].first.y};
    for (std::size_t k = 1; k < path.size(); ++k)
      want.insert(want.end(), {path[k].second, path[k].first.x - path[k - 1].first.x, path[k].first.y - path[k - 1].first.y});
    want.push_back(253);
    const Maru_Rejyu& rj = Cone(400, 200, 300, 30, -20, 7, 9);
    Lists_Empty();
    Rejyu_Piece(rj);
    Expect_Entries(Stream(Outline_List, Outline_Cnt), want, 1e-9);
  }
}

// A flat reducer of a large D1 has its strip corners far out: they are the true crossings, still at the
// strip's width from the cut edge, and the outline closes.
TEST_F(Maru_Reducer_Test, AFlatReducerOfALargeDiameterKeepsItsTrueCorners) {
  EnkoBun_Tbl[10].丸ダクト分割数 = 40;
  Seams(10, 10, 0);
  R_Corners(0, 0, 0, 0);
  const Maru_Rejyu& rj = Cone(3000, 2800, 20, 0, 0, 7, 9);
  const auto& T = rj.Rejyu_Ten;
  const Rejyu_Point &b = T[2][20], &s = T[1][20];
  EXPECT_GT(std::hypot(rj.C1b_x, rj.C1b_y), 3000);
  const double d = std::fabs((s.x - b.x) * (rj.C1b_y - b.y) - (s.y - b.y) * (rj.C1b_x - b.x)) / std::hypot(s.x - b.x, s.y - b.y);
  EXPECT_NEAR(d, 10, 1e-6);
  Lists_Empty();
  Rejyu_Piece(rj);
  Expect_Closed(Outline());
  EXPECT_NEAR(End_Length(rj, 2, 4), PI * 3000, 1e-6);
}

// The outlet by hand: girth π·200, 100 long with a joint allowance 10, strips 10/10, V 4 × 2, corners 3/5.
TEST_F(Maru_Reducer_Test, TheOutletStreamByHandForEachCutPattern) {
  const double G = PI * 200;
  struct Case {
    int16_t cp;
    Entries outline;
  } cases[] = {
      {0, {99, 4, 0, 0, 3073, 0, 110, 1, 20 + G, 0, 3073, 0, -110, 1, -(20 + G), 0, 253}},
      {1, {99, 4, 0, 0, 3073, 0, 110, 1, 6, 0, 1, 4, -2, 1, 0, 2, 1, G, 0, 1, 0, -2, 1, 4, 2, 1, 6, 0, 3073, 0, -110,
           1, -6, 0, 1, -4, 2, 1, 0, -2, 1, -G, 0, 1, 0, 2, 1, -4, -2, 1, -6, 0, 253}},
      {2, {99, 4, 0, 3, 3073, 0, 104, 1, 10, 3, 1, G, 0, 1, 10, -5, 3073, 0, -100, 1, -10, -5, 1, -G, 0, 1, -10, 3, 253}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cp);
    Cuts(c.cp);
    Maru_M = Maru_Module{};
    Maru_Strip_Settings_Copy();
    Lists_Empty();
    EXPECT_NEAR(Outlet_Piece(G, 100, 10, 10, 10, false), (20 + G) * 110 / 1e6, 1e-12);
    Expect_Entries(Stream(Outline_List, Outline_Cnt), c.outline, 1e-9);
  }
  Expect_Entries(Stream(Kei_List, Kei_Cnt), {99, 4, 10 + G, 110, 1, 0, -100, 1, -G, 0, 1, 0, 100, 20, G, 0, 254}, 1e-9);
  // Without strips: sides on the outline, no rib run, no ribs for the part.
  Seams(0, 0, 0);
  Maru_M = Maru_Module{};
  Maru_Strip_Settings_Copy();
  Lists_Empty();
  Rib_Ari = -1;
  Outlet_Piece(G, 100, 10, 0, 0, true);
  Expect_Entries(Stream(Kei_List, Kei_Cnt), {99, 4, 0, 0, 20, 0, 100, 1, G, 0, 20, 0, -100, 20, -G, 0, 254}, 1e-9);
  Expect_Entries(Stream(Rib_List, Rib_Cnt), {99, 253}, 0);
  EXPECT_EQ(Rib_Ari, 0);
}

// The two half sheets add up to the one sheet and the two centre strips HZ·h, h = T0 + Js + Jr, and both
// close for every centre-strip pattern (one the settings do not know taken as square).
TEST_F(Maru_Reducer_Test, TwoHalfSheetsAddUpToTheOneSheetAndTheCentreStrips) {
  EnkoBun_Tbl[5].丸ダクト分割数 = 16;
  Seams(10, 12, 0);
  for (int16_t p : {0, 1, 2, 5}) {
    SCOPED_TRACE(p);
    R_Corners(p, 1, p, 2);
    const Maru_Rejyu& rj = Cone(400, 200, 300, 30, 0, 7, 9);
    Lists_Empty();
    const double one = Rejyu_Piece(rj);
    Lists_Empty();
    const std::array<double, 2> two = Rejyu_Two_Pieces(rj);
    const double h = rj.T0 + 7 + 9;
    EXPECT_NEAR((two[0] + two[1]) * 1e6, one * 1e6 + 10 * h + 12 * h, 1e-6);
    const std::vector<Figure> f = Outline();
    ASSERT_EQ(f.size(), 2u);
    Expect_Closed(f);
  }
}

// The round reducer as the program develops it: pieces, areas, marks and layout by plate taking and
// collars; R・RTﾊｾﾞ形式 1 turns the large joint round, any other value keeps the rule of 0.
TEST_F(Maru_Reducer_Test, TheRoundReducerItsCollarsAndItsJointAllowances) {
  EnkoBun_Tbl[5].丸ダクト分割数 = 16;
  Seams(10, 10, 0);
  Joints(7, 12);
  struct Case {
    double sheets, L28, L29;
    int16_t form;
    std::size_t figures;
    int16_t row1;
    double Jr, large_collar;
  } cases[] = {
      {1, 0, 0, 0, 1, 2, 12, 0}, {1, 50, 40, 0, 3, 2, 12, 7}, {2, 50, 40, 1, 4, 3, 7, 12},
      {2, 0, 40, 2, 3, 3, 12, 0}, {3, 50, 0, 0, 2, 2, 12, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.sheets) + " " + std::to_string(c.form));
    Maru_Duct.R_RTﾊｾﾞ形式 = c.form;
    Draw_Rows = {};
    Reducer_Sizes(400, 200, 300, 200, 200, c.L28, c.L29, c.sheets);
    Develop("丸R管", Tenkai_MaruRKan);
    const std::vector<Figure> f = Outline();
    ASSERT_EQ(f.size(), c.figures);
    Expect_Closed(f);
    EXPECT_EQ(Tenkai_DrawMode, "描画_WRTYB");
    EXPECT_EQ(Draw_Rows[1], c.row1);
    EXPECT_EQ(Draw_Rows[2], 10);
    EXPECT_EQ(Maru_M.RJ.Js, 7);
    EXPECT_EQ(Maru_M.RJ.Jr, c.Jr);
    for (std::size_t k = 1; k <= c.figures; ++k) EXPECT_GT(Kind_Now[8 + k], 0) << k;
    EXPECT_EQ(Kind_Now[9 + c.figures], 0);
    const Round_Marks want = MaruRKan_Marks(Part_View, PI * 400, PI * 200, Rejyu_Mark_X(Maru_M.RJ));
    EXPECT_EQ(want.size(), c.figures);
    for (const Round_Mark& m : want) EXPECT_FALSE(Marking_Now.Marking[static_cast<std::size_t>(m.N)].Text2.empty());
    if (c.L28 > 0) {
      // The large-end collar: the joint allowance on top of its height.
      const Contour& collar = f[c.sheets == 2 ? 2 : 1][0];
      EXPECT_NEAR(collar.moves[0][2], c.L28 + c.large_collar, 1e-9);
    }
    if (c.L29 > 0) EXPECT_NEAR(f.back()[0].moves[0][2], c.L29 + 12, 1e-9);
  }
}

TEST_F(Maru_Reducer_Test, AnRTPipeWithAndWithoutItsOutlet) {
  EnkoBun_Tbl[5].丸ダクト分割数 = 16;
  EnkoBun_Tbl[4].丸ダクト分割数 = 16;
  Seams(10, 10, 8);
  Joints(7, 12);
  for (const auto& [L3, form] : {std::pair{0.0, 0}, std::pair{250.0, 1}, std::pair{250.0, 3}}) {
    SCOPED_TRACE(L3);
    Maru_Duct.R_RTﾊｾﾞ形式 = static_cast<int16_t>(form);
    RT_Sizes(L3);
    Develop("丸RT管", Tenkai_MaruRTKan);
    const std::vector<Figure> f = Outline();
    ASSERT_EQ(f.size(), L3 > 0 ? 4u : 3u);
    Expect_Closed(f);
    EXPECT_EQ(Tenkai_DrawMode, "描画_任意上左");
    EXPECT_EQ(Draw_Count, 2);
    // The main pipe: L1 and its joint allowance (A, or B when exchanged), the hole at the branch.
    const double Jm = form == 1 ? 12 : 7;
    EXPECT_EQ(f[0][1].moves[1][1], 600 + Jm);
    EXPECT_EQ(f[0][0].x, 200);
    EXPECT_NEAR(f[0][0].y, 10 + PI * 200, 1e-9);
    EXPECT_EQ(Maru_M.RJ.Jr, form == 1 ? 7 : 12);
    EXPECT_NEAR(Kind_Now[9], (20 + PI * 400) * (600 + Jm) / 1e6, 1e-12);
    EXPECT_NEAR(Kind_Now[12], L3 > 0 ? (20 + PI * 200) * (L3 + 12) / 1e6 : 0, 1e-12);
    // The marks: main pipe, reducer at |x| of its large-end allowance point, branch, and the outlet only
    // when there is one.
    const Round_Marks marks = MaruRTKan_Marks(Part_View, PI * 200, PI * 150, Rejyu_Mark_X(Maru_M.RJ));
    ASSERT_EQ(marks.size(), L3 > 0 ? 4u : 3u);
    EXPECT_EQ(marks[1].X, std::fabs(Maru_M.RJ.Rejyu_Siro[2][8].x));
    const Tenkai_Marking_Rec made = Marking_Now;
    Marking_Clear();
    Making_MaruRTKan(Part_View, 0, PI * 400, PI * 200, PI * 150, Rejyu_Mark_X(Maru_M.RJ));
    for (std::size_t k = 1; k <= 4; ++k) EXPECT_EQ(made.Marking[k].X1, Marking_Now.Marking[k].X1) << k;
  }
}

class Maru_Reducer_Run_Test : public Maru_Reducer_Test {
 protected:
  void SetUp() override {
    Maru_Reducer_Test::SetUp();
    Install_Catalogue();
  }
};

TEST_F(Maru_Reducer_Run_Test, PicturesOfTheRTPipeAndTheReducers) {
  EnkoBun_Tbl[5].丸ダクト分割数 = 40;
  EnkoBun_Tbl[4].丸ダクト分割数 = 40;
  Seams(10, 10, 8);
  Joints(7, 12);
  R_Corners(1, 2, 1, 2);
  Maru_Marking_Mode = 2;
  const auto picture = [](const std::string& shape, const char* file) {
    Shape(shape);
    Tenkai_Call_Item();
    ASSERT_EQ(Tenkai_Error_Text, "");
    Png(1, file);
  };
  RT_Sizes(250);
  picture("丸RT管", "maru_rt_kan");
  Reducer_Sizes(400, 200, 300, 200, 200, 0, 0, 1);
  picture("丸R管", "maru_r_kan_concentric");
  Reducer_Sizes(400, 200, 300, 150, 230, 0, 0, 1);
  picture("丸R管", "maru_r_kan_eccentric");
  Reducer_Sizes(400, 200, 300, 150, 200, 50, 40, 2);
  picture("丸R管", "maru_r_kan_two_sheets");
}

}  // namespace
}  // namespace maru_tee_test
}  // namespace mrx6
