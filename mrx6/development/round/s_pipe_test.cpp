// The round S pipe and the one-stroke strips against streams worked out by hand from the mitre curve
// h(φ) = (D/2)(1 − cos φ)·tan α, and against what a shop measures: the bend and side lengths of the
// worked pipe, closed outlines, strips as wide as the girth plus seams and cut, strokes as long as the
// strip plus both run-outs, pieces as long between two strokes as their side lengths plus allowances,
// and areas that sum to π·D times the centre line.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/round/marking_texts.h"
#include "mrx6/development/round/round.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace maru_skan_test {
namespace {

constexpr double Deg = PI / 180;
using Entries = std::vector<double>;
const std::string SKan = "丸S管", SKan1 = "丸S管_一筆書き", Elbow1 = "丸ｴﾙﾎﾞ_一筆書き";

// The cut tables worked by hand for diameter D in N arcs at cut angle a: rises of A rows 1..n and of
// B rows 1..n (B walks A back from the heel), each over one arc s.
struct Hand {
  double D, G, s, h;
  int n;
  std::vector<double> a, b;  // index 1..n
  Hand(double D_, double N, double alpha) : D(D_), n(static_cast<int>(N / 2)) {
    G = PI * D / 2, s = G / n;
    auto H = [&](int i) { return D / 2 * (1 - std::cos(i * 180.0 / n * Deg)) * std::tan(alpha * Deg); };
    a.assign(n + 1, 0), b.assign(n + 1, 0);
    for (int i = 1; i <= n; ++i) a[i] = H(i) - H(i - 1);
    for (int j = 1; j <= n; ++j) b[j] = -a[n + 1 - j];
    h = H(n);
  }
  // A cut as outline entries: the tables in the order given, girth steps times gx, rises times hy,
  // 256 on the first and 512 on the last move.
  void Cut(Entries& e, bool ab, double gx, double hy) const {
    for (int k = 0; k < 2 * n; ++k) {
      const bool first_half = k < n;
      const int row = first_half ? k + 1 : k + 1 - n;
      const double rise = (first_half == ab) ? a[row] : b[row];
      e.insert(e.end(), {k == 0 ? 257.0 : (k == 2 * n - 1 ? 513.0 : 1.0), gx * s, hy * rise});
    }
  }
};

class Maru_SKan_Test : public Tenkai_Shapes_Test {
 protected:
  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
    for (std::size_t r = 1; r <= 10; ++r) EnkoBun_Tbl[r].丸ダクト分割数 = 8;
    Maru_Cut = {};
    Maru_Marking_Mode = 0;
    Maru_Duct.丸ｴﾙﾎﾞ板取りﾊﾟﾀｰﾝ = 0;
    Maru_Duct.切幅.fill(2);
    Maru_Bun = 1;
    Allowances(7, 8, 9, 11);
  }
  static void Allowances(double hs, double hw, double us, double uw) {
    HazeSiro_S_Org = hs, HazeSiro_W_Org = hw, UchiHazeSiro_S_Org = us, UchiHazeSiro_W_Org = uw;
  }
  // The S pipe as its check stores it: D, H, overall L, the legs L1 and L2, the middle run L3, the
  // straights, P and θ = atan(H / L3).
  static void Pipe(double D, double H, double L, double L1, double L2, double S, double P) {
    Entered_Sizes = {};
    Entered_Sizes[Sym::W1] = D, Entered_Sizes[Sym::F1] = H, Entered_Sizes[Sym::L1] = L;
    Entered_Sizes[Sym::L2] = L1;
    Entered_Sizes[Sym::L3] = L2, Entered_Sizes[Sym::L4] = L - L1 - L2, Entered_Sizes[Sym::S1] = S;
    Entered_Sizes[Sym::S2] = S, Entered_Sizes[Sym::C1] = P;
    Entered_Sizes[Sym::Sita1] = std::atan(H / (L - L1 - L2)) / Deg;
  }
  // The round elbow as its figure stores it.
  static void Elbow(double D, double R1, double theta, double P, double S) {
    const double a = theta / (2 * (P - 1));
    Entered_Sizes = {};
    Entered_Sizes[Sym::W1] = D, Entered_Sizes[Sym::R1] = R1, Entered_Sizes[Sym::S1] = S;
    Entered_Sizes[Sym::S2] = S;
    Entered_Sizes[Sym::C1] = P, Entered_Sizes[Sym::Sita1] = theta, Entered_Sizes[Sym::Sita2] = a;
    const double Lt = R1 * std::tan(a * Deg), Lh = (R1 + D) * std::tan(a * Deg);
    Entered_Sizes[Sym::L1] = Lt, Entered_Sizes[Sym::L2] = 2 * Lt, Entered_Sizes[Sym::L3] = Lh;
    Entered_Sizes[Sym::L4] = 2 * Lh;
  }
  void Develop(const std::string& shape) {
    Shape(shape);
    Lists_Empty();
    Maru_Piece_List = {};
    Kind_Now = {};
    if (shape == Elbow1) {
      Tenkai_MaruErubo(Part_View);
    } else {
      Tenkai_MaruSKan(Part_View);
    }
  }
  static Entries Outline() { return Stream(Outline_List, Outline_Cnt); }
  static Entries Kei() { return Stream(Kei_List, Kei_Cnt); }
};

void Expect_Entries(const Entries& got, const Entries& want, std::size_t from = 0) {
  ASSERT_GE(got.size(), from + want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[from + i], want[i], 1e-9) << "entry " << from + i;
}

// ---- 丸S管: the entry and the piece-by-piece layout --------------------------------------------------

TEST_F(Maru_SKan_Test, TheWorkedPipeHasItsBendSideLengthsAreasAndPlaces) {
  // D 200, H 300, legs 300, L 900, S 60: θ = 45°, Tg = 300, R1 = 300 / tan 22.5° − 100.
  Pipe(200, 300, 900, 300, 300, 60, 5);
  Develop(SKan);
  const Maru_Module& m = Maru_M;
  EXPECT_NEAR(m.Theta, 45, 1e-12);
  EXPECT_NEAR(m.R1, 300 / std::tan(22.5 * Deg) - 100, 1e-9);
  EXPECT_NEAR(m.R1, 624.264, 5e-4);
  EXPECT_NEAR(m.Lt, 124.174, 5e-4);
  EXPECT_NEAR(m.Lh, 163.956, 5e-4);
  EXPECT_NEAR(m.SK.M, 112.394, 5e-4);
  EXPECT_NEAR(m.Maru_CutTable_A[4].Height, 200 * std::tan(11.25 * Deg), 1e-9);  // h_n = 39.782
  EXPECT_EQ(Tenkai_DrawMode, "描画_上");
  const double areas[] = {0.13715, 0.19720, 0.08259, 0.19585, 0.13718};
  const double offsets[] = {0, 199.174, 310.130, 134.394, 310.130};
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(Kind_Now[static_cast<std::size_t>(8 + k)], areas[k - 1], 5e-6);
    const Maru_Piece_Rec& r = Maru_Piece_List[static_cast<std::size_t>(k)];
    EXPECT_EQ(r.Name, "丸S管");
    EXPECT_EQ(r.Count, 5);
    EXPECT_EQ(r.Index, k);
    EXPECT_NEAR(r.B, offsets[k - 1], 5e-4);
  }
  // The other piece counts of the worked pipe.
  struct Case {
    double P, Lt, Lh, M, h;
  } cases[] = {{3, 258.58, 341.42, 424.26, 82.84}, {7, 82.19, 108.52, 14.97, 200 * std::tan(7.5 * Deg)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.P);
    Pipe(200, 300, 900, 300, 300, 60, c.P);
    Develop(SKan);
    EXPECT_NEAR(Maru_M.Lt, c.Lt, 5e-3);
    EXPECT_NEAR(Maru_M.Lh, c.Lh, 5e-3);
    EXPECT_NEAR(Maru_M.SK.M, c.M, 5e-3);
    EXPECT_NEAR(Maru_M.Maru_CutTable_A.back().Height, c.h, 5e-3);
  }
  // Legs of 250 and 300: the second end keeps the 50 its bend does not use.
  Pipe(200, 300, 900, 250, 300, 60, 3);
  Develop(SKan);
  EXPECT_NEAR(Maru_M.SK.E2t - Maru_M.SK.E1t, 50, 1e-9);
  EXPECT_NEAR(Maru_M.SK.E2h - Maru_M.SK.E1h, 50, 1e-9);
}

TEST_F(Maru_SKan_Test, ThreePiecesGiveTheHandStreamsOfTheFirstTwoPieces) {
  Pipe(200, 300, 900, 300, 300, 60, 3);
  Develop(SKan);
  const Hand t(200, 8, 22.5);
  const double R1 = 300 / std::tan(22.5 * Deg) - 100, Lt = R1 * std::tan(22.5 * Deg);
  const double E1t = 60 + Lt, M = std::sqrt(2.0) * 300, G2 = 2 * t.G;
  const double Hl1 = 8 + E1t, Hl2 = M + 14;
  Entries p1{99, 4, 0, 0, 3073, 0, Hl1, 1, 9, 0};
  t.Cut(p1, true, 1, 1);
  p1.insert(p1.end(), {1, 11, 0, 3073, 0, -Hl1, 1, -11, 0, 1, -(G2 + 9), 0, 253});
  Entries p2{99, 4, 0, 0, 3073, 0, Hl2, 1, 9, 0};
  t.Cut(p2, true, 1, 1);
  p2.insert(p2.end(), {1, 11, 0, 3073, 0, -Hl2, 1, -11, 0});
  t.Cut(p2, true, -1, 1);  // the lower cut right to left, rises kept: AB again
  p2.insert(p2.end(), {1, -9, 0, 253});
  const Entries out = Outline();
  Expect_Entries(out, p1);
  Expect_Entries(out, p2, p1.size());
  // Inner shapes: piece 1 from the foot of its strip edge with the bend line S1 up; piece 2 from HS.
  Entries k1{99, 4, 9, 0, 20, 0, 60, 1, G2, 0, 20, -G2, -60, 1, 0, E1t};
  for (std::size_t i = 0; i < 2 * 4; ++i) k1.insert(k1.end(), {1, p1[10 + 3 * i + 1], p1[10 + 3 * i + 2]});
  k1.insert(k1.end(), {1, 0, -E1t, 1, -G2, 0, 254});
  const Entries kei = Kei();
  Expect_Entries(kei, k1);
  Expect_Entries(kei, {99, 4, 9, 7, 1, 0, M}, k1.size());
  // Piece 3 carries HW at its lower joint and starts its body there.
  const std::size_t third = kei.size() - (4 + 3 * 6 + 3 * 8 + 1);
  Expect_Entries(kei, {99, 4, 9, 8}, third);
  EXPECT_NEAR(Maru_Piece_List[3].B, M + 7 + 8 + 7, 1e-9);
}

// The outline's moves from each piece's start, walked: closed, as wide as the girth plus both strips.
TEST_F(Maru_SKan_Test, EveryPieceClosesSpansTheGirthAndTheAreasSumToTheCentreLine) {
  for (double P : {3.0, 5.0, 7.0}) {
    SCOPED_TRACE(P);
    Pipe(200, 300, 900, 300, 300, 60, P);
    Develop(SKan);
    const auto contours = Split_Contours(Outline());
    ASSERT_EQ(contours.size(), static_cast<std::size_t>(P));
    Expect_Contours_Closed(contours);
    for (const auto& c : contours) {
      double x = 0, right = 0;
      for (std::size_t i = 3; i + 2 < c.size(); i += 3) right = std::max(right, x += c[i + 1]);
      EXPECT_NEAR(right, PI * 200 + 9 + 11, 1e-9);
    }
  }
  // Without allowances the pieces are the cylinder cut at its joints: π·D times the centre line, which
  // is S1 + S2 + the straight middle leg + the centre line of the two bends' gores.
  Allowances(0, 0, 0, 0);
  for (std::size_t r = 1; r <= 10; ++r) EnkoBun_Tbl[r].丸ダクト分割数 = 60;
  struct Case {
    double P, m2;
  } cases[] = {{3, 0.718962}, {5, 0.689130}, {7, 0.683911}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.P);
    Pipe(200, 300, 900, 300, 300, 60, c.P);
    Develop(SKan);
    const double a = 45 / (c.P - 1), Lc = (300 / std::tan(22.5 * Deg)) * std::tan(a * Deg);
    const double centre = 120 + 2 * (c.P - 2) * Lc + (std::sqrt(2.0) * 300 - 600 + 2 * Lc);
    double sum = 0;
    for (int k = 1; k <= c.P; ++k) sum += Kind_Now[static_cast<std::size_t>(8 + k)];
    EXPECT_NEAR(sum, PI * 200 * centre / 1e6, 1e-9);
    EXPECT_NEAR(sum, c.m2, 5e-7);
  }
}

TEST_F(Maru_SKan_Test, APieceCountWithoutKindsIsRefusedByIt) {
  for (const std::string& shape : {SKan, SKan1}) {
    for (double P : {4.0, 9.0, 1.0}) {
      SCOPED_TRACE(shape + " " + std::to_string(P));
      Pipe(200, 300, 900, 300, 300, 60, P);
      try {
        Develop(shape);
        ADD_FAILURE() << "developed";
      } catch (const Tenkai_Error& e) {
        EXPECT_EQ(e.id(), Tenkai_Msg::Maru_No_Layout);
        EXPECT_EQ(e.values().at(1), "ﾋﾟｰｽ数");
      }
      EXPECT_EQ(Outline_Cnt, 0);
    }
  }
}

TEST_F(Maru_SKan_Test, TheCentreNotchAndTheCentreLinesFollowEachPiecesCuts) {
  // Five pieces: piece 2's upper cut has the form BA; the notch shortens B row n and A row 1 by CVW
  // along the heel slope with the signs of the form AB, so the cut still spans 2G and returns level.
  Pipe(200, 300, 900, 300, 300, 60, 5);
  Maru_Cut.センターカットパターン = 1;
  Maru_Cut.センターカットVカット_W = 10, Maru_Cut.センターカットVカット_H = 3;
  Maru_Marking_Mode = 1;
  Marking_Clear();
  Develop(SKan);
  const Hand t(200, 8, 11.25);
  const double ch = 10 * t.a[4] / t.s;  // tan of the heel slope times CVW
  const auto contours = Split_Contours(Outline());
  const std::vector<double>& c = contours.at(1);
  // (4, 0, 0), left edge, left strip, then the cut: B rows 1..3, the shortened B row 4, the V, A row 1...
  const std::size_t cut = 3 + 2 * 3;
  Expect_Entries(c, {257, t.s, t.b[1], 1, t.s, t.b[2], 1, t.s, t.b[3], 513, t.s - 10, t.b[4] - ch, 1, 10, -3, 1, 10, 3,
                     257, t.s - 10, t.a[1] + ch},
                 cut);
  double dx = 0, dy = 0;
  for (std::size_t i = cut; i < cut + 3 * 10; i += 3) dx += c[i + 1], dy += c[i + 2];
  EXPECT_NEAR(dx, 2 * t.G, 1e-9);
  EXPECT_NEAR(dy, 0, 1e-9);
  Expect_Contours_Closed(contours);
  // Centre lines on the middle of the girth, between the two cuts: the middle piece (BA both ends)
  // from −h_n to Hl − h_n, end piece P drawn down from its straight end to its cut's middle.
  const Entries rib = Stream(Rib_List, Rib_Cnt);
  const double Hl3 = Maru_M.SK.M + 15, Hl5 = Maru_M.SK.E2h + 7;
  const std::size_t per = 5 + 6 + 1;
  Expect_Entries(rib, {99, 99, 4, 9, 0, 4, t.G, -t.h, 10, 0, Hl3, 253}, 2 * per);
  Expect_Entries(rib, {99, 99, 4, 9, 0, 4, t.G, Hl5, 10, 0, t.h - Hl5, 253}, 4 * per);
  // The marking gets the seam strip plus half the girth and the heel height of the cut.
  const Tenkai_Marking_Rec made = Marking_Now;
  Marking_Clear();
  Making_MaruSKan(Part_View, 9 + t.G, t.h);
  ASSERT_EQ(made.Marking.size(), Marking_Now.Marking.size());
  for (std::size_t e = 0; e < made.Marking.size(); ++e) {
    EXPECT_EQ(made.Marking[e].Text2, Marking_Now.Marking[e].Text2) << e;
    EXPECT_NEAR(made.Marking[e].Y1, Marking_Now.Marking[e].Y1, 1e-9) << e;
  }
}

// ---- The one-stroke strips ----------------------------------------------------------------------------

// A strip's outline read back: its strokes (start point and moves) and its rectangle.
struct Polyline {
  double x, y;
  std::vector<std::array<double, 3>> moves;  // code, dx, dy
};
std::vector<std::vector<Polyline>> Plates(const Entries& s) {
  std::vector<std::vector<Polyline>> plates;
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] == Op::Piece_Start) {
      plates.emplace_back();
      ++i;
    } else if (s[i] == Op::Start_Point) {
      plates.back().push_back({s[i + 1], s[i + 2], {}});
      i += 3;
    } else if (s[i] == Op::Piece_End || s[i] == Op::Kei_Piece_End) {
      ++i;
    } else {
      plates.back().back().moves.push_back({s[i], s[i + 1], s[i + 2]});
      i += 3;
    }
  }
  return plates;
}

TEST_F(Maru_SKan_Test, TheThreePieceStripGivesTheHandStream) {
  Pipe(200, 300, 900, 300, 300, 60, 3);
  Tenkai_DrawMode = "描画_通常";
  Develop(SKan1);
  EXPECT_EQ(Tenkai_DrawMode, "描画_通常");
  const Hand t(200, 8, 22.5);
  const double R1 = 300 / std::tan(22.5 * Deg) - 100, Lt = R1 * std::tan(22.5 * Deg), Lh = (R1 + 200) * std::tan(22.5 * Deg);
  const double M = std::sqrt(2.0) * 300;
  const double L0[] = {0, 8 + 60 + Lt + 2, 7 + M + 7 + 2, 60 + Lh + 8 + 2};
  const double C1 = L0[1], C2 = L0[1] + L0[2], T = C2 + L0[3], W = 2 * t.G + 9 + 11 + 2;
  Entries want{99, 4, -(1 + 8), C1, 2049, 8 + 9 + 1, 0};
  t.Cut(want, true, 1, 1);
  want.insert(want.end(), {1, 8 + 11 + 1, 0, 4, W + 8 - 1, C2, 1, -(8 + 11 + 1), 0});
  t.Cut(want, true, -1, 1);
  want.insert(want.end(), {1, -(8 + 9 + 1), 0, 4, -1, 0, 1, 0, T, 1, W, 0, 1, 0, -T, 1, -W, 0, 253});
  Expect_Entries(Outline(), want);
  EXPECT_EQ(Outline().size(), want.size());
  // Stroke 2's seam lines start HS below it on three pieces; the fold lines stand at the girth ends.
  const Entries kei = Kei();
  Expect_Entries(kei, {99, 4, 9 - 1, C1 - 8, 1, 1, 0});
  const std::size_t second = 1 + 3 + 3 + 8 * 3 + 3 + 3 + 8 * 3;
  Expect_Entries(kei, {4, W - 11 - 1, C2 - 7, 1, -1, 0}, second);
  Expect_Entries(kei, {4, 8, 0, 1, 0, T, 20, W - 20, 0, 1, 0, -T, 20, -(W - 20), 0, 254}, kei.size() - 16);
  EXPECT_NEAR(Kind_Now[9], (T - 3 * 2) * (2 * t.G + 20) / 1e6, 1e-12);
}

TEST_F(Maru_SKan_Test, StripStrokesTakeTheirFormsAndSpanTheStrip) {
  // The form of each stroke from the piece below it: AB lowest at the strip edges.
  struct Case {
    double P;
    std::vector<bool> ab;
  } cases[] = {{3, {true, true}}, {5, {true, false, false, true}}, {7, {true, false, true, true, false, true}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.P);
    Pipe(200, 300, 900, 300, 300, 60, c.P);
    Develop(SKan1);
    const auto plates = Plates(Outline());
    ASSERT_EQ(plates.size(), 1u);
    const auto& strokes = plates[0];
    ASSERT_EQ(strokes.size(), c.ab.size() + 1);
    const double W = PI * 200 + 22, G = PI * 100;
    for (std::size_t i = 0; i < c.ab.size(); ++i) {
      SCOPED_TRACE(i + 1);
      const Polyline& st = strokes[i];
      const double dir = i % 2 == 0 ? 1 : -1;
      EXPECT_NEAR(st.x, i % 2 == 0 ? -9 : W + 7, 1e-9);
      double sx = 0, sy = 0, cx = 0, cy = 0, mid = 0;
      for (std::size_t k = 0; k < st.moves.size(); ++k) {
        sx += st.moves[k][1], sy += st.moves[k][2];
        if (k == 0 || k + 1 == st.moves.size()) continue;
        cx += st.moves[k][1], cy += st.moves[k][2];
        if (k == 8 / 2) mid = cy;  // the cut's height at the middle of the girth
      }
      EXPECT_NEAR(sx, dir * (W + 16), 1e-9);
      EXPECT_NEAR(sy, 0, 1e-9);
      EXPECT_NEAR(cx, dir * 2 * G, 1e-9);
      EXPECT_EQ(mid > 0, c.ab[i]);
      EXPECT_EQ(st.moves[0][0], i == 0 ? 2049 : 1);
    }
  }
}

// ---- 丸ｴﾙﾎﾞ_一筆書き ------------------------------------------------------------------------------------

TEST_F(Maru_SKan_Test, TheHeelFirstElbowStripHasTheWorkedLengths) {
  // D 300, R1 450, θ 90, P 4, S 50, pattern A with an even count: heel first.
  Elbow(300, 450, 90, 4, 50);
  Develop(Elbow1);
  const auto plates = Plates(Outline());
  ASSERT_EQ(plates.size(), 1u);
  const auto& st = plates[0];
  ASSERT_EQ(st.size(), 4u);
  const double C0[] = {260.962, 519.116, 938.040};
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(st[static_cast<std::size_t>(i)].y, C0[i], 5e-4) << i;
  EXPECT_NEAR(st[3].moves[0][2], 1117.617, 5e-4);
  EXPECT_NEAR(st[3].moves[1][1], 964.478, 5e-4);
  EXPECT_NEAR(st[3].moves[1][1] - 9 - 11 - 2, PI * 300, 1e-9);
  EXPECT_NEAR(Kind_Now[9], 1.067982, 5e-7);
  // Each stroke's middle lies on the 180° line: the gores' lengths there are L180.
  const double C180[] = {180.577, 599.501, 857.655};
  for (int i = 0; i < 3; ++i) {
    const auto& mv = st[static_cast<std::size_t>(i)].moves;
    double y = st[static_cast<std::size_t>(i)].y;
    for (std::size_t k = 1; k <= 4; ++k) y += mv[k][2];
    EXPECT_NEAR(y, C180[i], 5e-4) << i;
  }
  // The heel-first strip runs out 4 past the strip; the next throat-first one 8 again.
  EXPECT_NEAR(st[0].x, -(1 + 4), 1e-12);
  Elbow(300, 450, 90, 3, 50);
  Develop(Elbow1);
  EXPECT_NEAR(Plates(Outline())[0][0].x, -(1 + 8), 1e-12);
}

TEST_F(Maru_SKan_Test, TheThroatFirstElbowStripGivesTheHandStream) {
  Elbow(300, 450, 90, 3, 50);
  Develop(Elbow1);
  const Hand t(300, 8, 22.5);
  const double Lt = 450 * std::tan(22.5 * Deg), Lh = 750 * std::tan(22.5 * Deg);
  const double C1 = Lt + 50 + 8 + 2, C2 = C1 + 2 * Lh + 15 + 2, T = C2 + Lt + 50 + 7 + 2, W = 2 * t.G + 22;
  Entries want{99, 4, -9, C1, 2049, 18, 0};
  t.Cut(want, true, 1, 1);
  want.insert(want.end(), {1, 20, 0, 4, W + 7, C2, 1, -20, 0});
  t.Cut(want, true, -1, -1);
  want.insert(want.end(), {1, -18, 0, 4, -1, 0, 1, 0, T, 1, W, 0, 1, 0, -T, 1, -W, 0, 253});
  Expect_Entries(Outline(), want);
  EXPECT_NEAR(Kind_Now[9], (T - 6) * (2 * t.G + 20) / 1e6, 1e-12);
  // The seam lines of stroke 1: HW below the cut from the left fold line, back HS above it.
  const Entries kei = Kei();
  Expect_Entries(kei, {99, 4, 8, C1 - 8, 1, 1, 0});
  Expect_Entries(kei, {1, 1, 0, 20, 0, 15}, 7 + 8 * 3);
}

TEST_F(Maru_SKan_Test, TheSplitHeelFirstElbowGivesTwoHalfGirthPlates) {
  Maru_Bun = 2;
  Elbow(300, 450, 90, 4, 50);
  Develop(Elbow1);
  const Hand t(300, 8, 15);
  const double Lt = 450 * std::tan(15 * Deg), Lh = 750 * std::tan(15 * Deg);
  const double L0[] = {0, Lh + 60, 2 * Lt + 17, 2 * Lh + 17, Lt + 59};
  const double L180[] = {0, Lt + 60, 2 * Lh + 17, 2 * Lt + 17, Lh + 59};
  double C0[4] = {0}, C180[4] = {0};
  for (int i = 1; i <= 3; ++i) C0[i] = C0[i - 1] + L0[i], C180[i] = C180[i - 1] + L180[i];
  const double T = C0[3] + L0[4], W2 = t.G + 9 + 11 + 1;
  EXPECT_NEAR(T, C180[3] + L180[4], 1e-9);
  auto rows = [&](Entries& e, bool a, double sign) {
    for (int j = 1; j <= 4; ++j) e.insert(e.end(), {j == 1 ? 257.0 : (j == 4 ? 513.0 : 1.0), sign * t.s, sign * (a ? t.a[j] : t.b[j])});
  };
  Entries want;
  for (int plate = 1; plate <= 2; ++plate) {
    // Plate 1 spans 0°..180° and starts with B (the heel at 0°), plate 2 half a turn on.
    const double yL[] = {0, plate == 1 ? C0[1] : C180[1], 0, plate == 1 ? C0[3] : C180[3]};
    const double yR2 = plate == 1 ? C180[2] : C0[2];
    want.insert(want.end(), {99, 4, -(1 + 4), yL[1], 2049, 4 + 9 + 1, 0});
    rows(want, plate == 2, 1);
    want.insert(want.end(), {1, 4 + 11 + 1, 0, 4, W2 + 4 - 1, yR2, 1, -(4 + 11 + 1), 0});
    rows(want, plate == 1, -1);
    want.insert(want.end(), {1, -(4 + 9 + 1), 0, 4, -(1 + 4), yL[3], 1, 4 + 9 + 1, 0});
    rows(want, plate == 2, 1);
    want.insert(want.end(), {1, 4 + 11 + 1, 0, 4, -1, 0, 1, 0, T, 1, W2, 0, 1, 0, -T, 1, -W2, 0, 253});
  }
  Expect_Entries(Outline(), want);
  EXPECT_EQ(Outline().size(), want.size());
  // Each plate's strokes pass from its left baseline to its right one over half the girth.
  EXPECT_NEAR(C180[1] - C0[1], -(Lh - Lt), 1e-9);
  EXPECT_NEAR(Kind_Now[9], (T - 8) * (t.G + 20) / 1e6, 1e-12);
  EXPECT_NEAR(Kind_Now[10], Kind_Now[9], 1e-15);
  // The left-starting seam line of plate 2's even stroke steps onto the girth like the odd ones.
  const Entries kei = Kei();
  const auto plates = Plates(kei);
  ASSERT_EQ(plates.size(), 2u);
  EXPECT_NEAR(plates[1][1].x, 9 - 1, 1e-12);
  EXPECT_NEAR(plates[1][1].y, C180[2] - 8, 1e-9);
  EXPECT_NEAR(plates[1][1].moves[0][1], 1, 1e-12);
}

TEST_F(Maru_SKan_Test, MarkingLinesOfOneAndOfSplitPlates) {
  Elbow(300, 450, 90, 3, 50);
  const double G = PI * 150;
  struct Case {
    int16_t ms, bun;
    double us, uw;
    Entries lines;  // after the start (4, US − KW/2, 0)
  } cases[] = {
      {2, 1, 0, 0, {4, G, 0, 10, 0, 0}},
      {2, 2, 0, 0, {}},
      {1, 2, 9, 11, {4, G, 0, 10, 0, 0}},
      {3, 1, 9, 11, {10, 0, 0, 4, 2 * G, 0, 10, 0, 0}},
      {3, 2, 9, 0, {10, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.ms) + " " + std::to_string(c.bun) + " " + std::to_string(c.us));
    Maru_Marking_Mode = c.ms, Maru_Bun = c.bun;
    Allowances(7, 8, c.us, c.uw);
    Develop(Elbow1);
    const Entries rib = Stream(Rib_List, Rib_Cnt);
    const double T = Plates(Outline())[0].back().moves[0][2];
    Entries want{99, 99, 4, c.us - 1, 0};
    for (std::size_t i = 0; i < c.lines.size(); i += 3)
      want.insert(want.end(), {c.lines[i], c.lines[i + 1], c.lines[i] == 10 ? (i == 6 ? -T : T) : 0});
    want.push_back(253);
    Expect_Entries(rib, want);
    // Split plate 2 draws no centre line of its own.
    if (c.bun == 2 && c.ms == 1) Expect_Entries(rib, {99, 99, 4, c.us - 1, 0, 253}, want.size());
  }
}

TEST_F(Maru_SKan_Test, AnElbowStripBeyondEightPiecesIsRefused) {
  Elbow(300, 450, 90, 9, 50);
  try {
    Develop(Elbow1);
    ADD_FAILURE() << "developed";
  } catch (const Tenkai_Error& e) {
    EXPECT_EQ(e.id(), Tenkai_Msg::Maru_Pieces_Range);
  }
  EXPECT_EQ(Outline_Cnt, 0);
}

// ---- Through the run, for a person to look at -------------------------------------------------------

class Maru_SKan_Run_Test : public Maru_SKan_Test {
 protected:
  void SetUp() override {
    Maru_SKan_Test::SetUp();
    Install_Catalogue();
    for (std::size_t r = 1; r <= 10; ++r) EnkoBun_Tbl[r].丸ダクト分割数 = 32;
  }
};

TEST_F(Maru_SKan_Run_Test, PicturesOfTheStripsAndTheSPipe) {
  Maru_Marking_Mode = 2;
  struct Case {
    std::string shape;
    const char* file;
    int16_t bun;
    double pattern, P;
  } cases[] = {
      {Elbow1, "maru_erubo_hitofude_1a", 1, 0, 3}, {Elbow1, "maru_erubo_hitofude_1b", 1, 0, 4},
      {Elbow1, "maru_erubo_hitofude_2a", 2, 1.0, 4}, {Elbow1, "maru_erubo_hitofude_2b", 2, 0, 4},
      {SKan, "maru_skan", 1, 0, 5}, {SKan1, "maru_skan_hitofude", 1, 0, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Maru_Bun = c.bun;
    Maru_Duct.丸ｴﾙﾎﾞ板取りﾊﾟﾀｰﾝ = c.pattern;
    if (c.shape == Elbow1) {
      Elbow(300, 450, 90, c.P, 50);
    } else {
      Pipe(200, 300, 900, 300, 300, 60, c.P);
    }
    Shape(c.shape);
    Tenkai_Call_Item();
    ASSERT_EQ(Tenkai_Error_Text, "");
    ASSERT_EQ(Part_Count[0], 1);
    Png(1, c.file);
  }
  // A count the S pipe has no pieces for is refused through the run and stores nothing.
  Pipe(200, 300, 900, 300, 300, 60, 4);
  Shape(SKan);
  Tenkai_Call_Item();
  EXPECT_NE(Tenkai_Error_Text.find("ﾋﾟｰｽ数"), std::string::npos) << Tenkai_Error_Text;
  EXPECT_EQ(Part_Count[0], 0);
}

}  // namespace
}  // namespace maru_skan_test
}  // namespace mrx6
