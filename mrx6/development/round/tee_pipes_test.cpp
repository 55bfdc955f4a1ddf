// The round T, Y and cross pipes of joint pattern A against streams worked out by hand and against what a
// shop measures: the hole closes, the branch outline closes, the girths are π·D, the developed branch edge
// and the hole are as long as the 3-D intersection curve, the areas come from the sheet's own sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/marking/round.h"
#include "mrx6/development/round/round.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/development/shapes_fixture.h"

namespace mrx6 {
namespace maru_tee_test {
namespace {

constexpr double Deg = PI / 180;
using Entries = std::vector<double>;

// One figure of a stream: its contours, each the start (code, x, y) and its moves (code, dx, dy).
struct Contour {
  double code = 0, x = 0, y = 0;
  std::vector<std::array<double, 3>> moves;
  std::pair<double, double> End() const {
    double ex = x, ey = y;
    for (const auto& m : moves) ex += m[1], ey += m[2];
    return {ex, ey};
  }
  double Length() const {
    double l = 0;
    for (const auto& m : moves) l += std::hypot(m[1], m[2]);
    return l;
  }
};
using Figure = std::vector<Contour>;

// The figures of an outline: 99 opens one, 4 and 5 start a contour, 253 closes the figure.
std::vector<Figure> Figures(const Entries& s) {
  std::vector<Figure> out;
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] == Op::Piece_Start) {
      out.emplace_back();
      ++i;
    } else if (s[i] == Op::Piece_End) {
      ++i;
    } else if (s[i] == Op::Start_Point || s[i] == Op::Opening_Start) {
      out.back().push_back({s[i], s[i + 1], s[i + 2], {}});
      i += 3;
    } else {
      out.back().back().moves.push_back({s[i], s[i + 1], s[i + 2]});
      i += 3;
    }
  }
  return out;
}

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
    Tenkai_Size = {};
    Tenkai_Size[Sym::W1] = D1, Tenkai_Size[Sym::W2] = D2, Tenkai_Size[Sym::F1] = H, Tenkai_Size[Sym::F2] = P;
    Tenkai_Size[Sym::L1] = L1, Tenkai_Size[Sym::L2] = L2, Tenkai_Size[Sym::L3] = L1 + D2 + L2;
  }
  static void Wye(double D1, double D2, double P, double H, double L, double L1, double alpha) {
    Tenkai_Size = {};
    Tenkai_Size[Sym::W1] = D1, Tenkai_Size[Sym::W2] = D2, Tenkai_Size[Sym::F1] = H, Tenkai_Size[Sym::F2] = P;
    Tenkai_Size[Sym::L1] = L, Tenkai_Size[Sym::L2] = L1, Tenkai_Size[Sym::Sita1] = alpha;
  }
  struct Branch {
    double D, H, C, P, A;
  };
  static void Cross(double D1, double L, Branch u, Branch l) {
    Tenkai_Size = {};
    Tenkai_Size[Sym::W1] = D1, Tenkai_Size[Sym::L1] = L;
    Tenkai_Size[Sym::W2] = u.D, Tenkai_Size[Sym::F1] = u.H, Tenkai_Size[Sym::F3] = u.C, Tenkai_Size[Sym::C1] = u.P,
    Tenkai_Size[Sym::Sita1] = u.A;
    Tenkai_Size[Sym::W3] = l.D, Tenkai_Size[Sym::F2] = l.H, Tenkai_Size[Sym::F4] = l.C, Tenkai_Size[Sym::C2] = l.P,
    Tenkai_Size[Sym::Sita2] = l.A;
  }
  static void Develop(const std::string& shape, void (*entry)()) {
    Shape(shape);
    Lists_Empty();
    Kind_Now = {};
    Marking_Clear();
    entry();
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
  Making_MaruTKan(PI * 400, PI * 200);
  for (std::size_t k : {1, 2}) {
    EXPECT_FALSE(made.Marking[k].Text2.empty()) << k;
    EXPECT_EQ(made.Marking[k].X1, Marking_Now.Marking[k].X1) << k;
    EXPECT_EQ(made.Marking[k].Y1, Marking_Now.Marking[k].Y1) << k;
  }
  EXPECT_EQ(MaruTKan_Marks(PI * 400, PI * 200).at(0).X, 400);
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
    Tenkai_Item_Setup_Install();
  }
  static void Run(const std::string& shape) {
    Input_Size = Tenkai_Size;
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
  const auto picture = [](const std::string& shape, const char* file) {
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

}  // namespace
}  // namespace maru_tee_test
}  // namespace mrx6
