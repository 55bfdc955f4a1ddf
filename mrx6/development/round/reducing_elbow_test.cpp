// The reducing round elbow against streams worked out by hand from the cut h(φ) = (D/2)(1 − cos φ)·tan τ,
// against the plain round elbow it must equal when both diameters are alike, and against what a shop
// measures on real reducing elbows: closed outlines for every corner treatment, flat generators as long
// as the 3-D generators they wrap, the two edges of every joint equally long and as long as the joint's
// elliptic section, and every piece centred on one line.
#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/round/reducing_elbow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "mrx6/common/numeric.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/round/round.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/development/round/reducing_fixture.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace maru_ikei_test {
namespace {

using namespace reducing_test;
const std::string Ikei = "丸異径ｴﾙﾎﾞ";

double Dist3(const MaruIkei_JointPt& a, const MaruIkei_JointPt& b) {
  return std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z));
}
// Ramanujan's second formula for the perimeter of an ellipse.
double Ellipse(double a, double b) {
  const double h = (a - b) * (a - b) / ((a + b) * (a + b));
  return PI * (a + b) * (1 + 3 * h / (10 + std::sqrt(4 - 3 * h)));
}

class Ikei_Test : public Reducing_Test {
 protected:
  void SetUp() override {
    Reducing_Test::SetUp();
    Shape(Ikei);
  }
  // The reducing-elbow figure's slots.
  static void Elbow(double D1, double D2, double R1, double S1, double S2, double theta, double P) {
    Entered_Sizes = {};
    Entered_Sizes[Sym::W1] = D1, Entered_Sizes[Sym::W2] = D2, Entered_Sizes[Sym::R1] = R1;
    Entered_Sizes[Sym::S1] = S1, Entered_Sizes[Sym::S2] = S2, Entered_Sizes[Sym::C1] = P;
    Entered_Sizes[Sym::Sita1] = theta;
  }
  void Develop() {
    Lists_Clear();
    Tenkai_MaruIkeiErubo(Part_View);
  }
  static const Maru_IkeiErubo_Tables& IE() { return Maru_M.IE; }
};

// ---- The end pieces, entry by entry.

// The plain elbow's sizes as a reducing elbow: D 300 both ends, 90° in four pieces on R 450; the joints
// are radial at 15°, 45° and 75°, so piece 1 is cut at 15° and piece 4 at 90° − 75°.
TEST_F(Ikei_Test, TheFirstPieceGivesTheHandStreamsInBothForms) {
  EnkoBun_Tbl[4].丸ダクト分割数 = 8;
  Elbow(300, 300, 450, 50, 50, 90, 4);
  Allowances(7, 8, 9, 11);
  Maru_Marking_Mode = 2;
  const double G = 150 * PI, e = G / 4, t15 = std::tan(15 * Deg);
  const double Lt = 50 + 450 * t15, Lh = 50 + 750 * t15, H = Lt + 7;  // HS on the cut of four pieces
  const std::vector<double> dz = Rises(300, 15, 4);

  Cuts(0, 0);
  Develop();
  EXPECT_NEAR(IE().MaruIkei_Tau1, 15, 1e-9);
  EXPECT_NEAR(IE().MaruIkei_Lt1, Lt, 1e-9);
  Entries want{4, 0, 0, 3073, 0, H, 1, 9, 0, 257, e, dz[1], 1, e, dz[2], 1, e, dz[3], 1, e, dz[4],
               1, e, -dz[4], 1, e, -dz[3], 1, e, -dz[2], 513, e, -dz[1], 1, 11, 0, 3073, 0, -H,
               1, -(2 * G + 20), 0, 253};
  Expect_Entries(Outlines().at(0), want);
  // The net piece with the line where the inlet straight ends, and both seam lines and the heel line.
  Expect_Entries(Blocks(Kei_List, Kei_Cnt, Op::Kei_Piece_End).at(0),
                 {4, 9, 0, 1, 0, Lt, 1, e, dz[1], 1, e, dz[2], 1, e, dz[3], 1, e, dz[4], 1, e, -dz[4], 1, e, -dz[3],
                  1, e, -dz[2], 1, e, -dz[1], 1, 0, -(Lt - 50), 1, -2 * G, 0, 20, 2 * G, 0, 1, 0, -50, 1, -2 * G, 0,
                  254});
  Expect_Entries(Blocks(Rib_List, Rib_Cnt, Op::Piece_End).at(0),
                 {4, 9, 0, 10, 0, 7 + Lt, 4, G, Lh - Lt, 10, 0, -(7 + Lh), 4, G, 0, 10, 0, 7 + Lt, 253});
  EXPECT_EQ(Rib_Ari, -1);
  // The sheet: the strips' rectangle and the body under the cut, trapezoid by trapezoid.
  double under = 0, z = 0;
  for (int k = 1; k <= 4; ++k) under += 2 * e * (z + (z + dz[k])) / 2, z += dz[k];
  EXPECT_NEAR(Kind_Now[9], ((2 * G + 20) * H + under) / 1e6, 1e-12);

  // Corner cuts and the centre notch: the two steps beside the heel stop 10 short on their own line.
  Cuts(2, 1);
  Develop();
  const double ch = 10 * dz[4] / e;
  want = {4, 0, 3, 3073, 0, H - 6, 1, 9, 3, 257, e, dz[1], 1, e, dz[2], 1, e, dz[3], 513, e - 10, dz[4] - ch,
          1, 10, -3, 1, 10, 3, 257, e - 10, -(dz[4] - ch), 1, e, -dz[3], 1, e, -dz[2], 513, e, -dz[1],
          1, 11, -5, 3073, 0, -(H - 10), 1, -11, -5, 1, -2 * G, 0, 1, -9, 3, 253};
  Expect_Entries(Outlines().at(0), want);
}

// A reducing case: D 400 to 300, 90° in four pieces; piece 4 has its seam on the heel and stands centred
// over piece 1 at x = G1 − G2.
TEST_F(Ikei_Test, TheEvenLastPieceGivesTheHandStreamsInBothForms) {
  for (std::size_t r : {4, 5}) EnkoBun_Tbl[r].丸ダクト分割数 = 8;
  Elbow(400, 300, 150, 100, 120, 90, 4);
  Allowances(7, 8, 9, 11);
  Maru_Marking_Mode = 2;
  Cuts(0, 0);
  Develop();
  const Maru_IkeiErubo_Tables& t = IE();
  const double G2 = 150 * PI, e = G2 / 4, x0 = 50 * PI, Lt = t.MaruIkei_LtP, Lh = t.MaruIkei_LhP, H = Lh + 8;
  const double gamma = 90 - t.MaruIkei_TauP;
  // The oblique end rises from the heel seam to the throat by D2·tan γ: the side view's two lengths.
  EXPECT_NEAR(Lh - Lt, 300 * std::tan(gamma * Deg), 1e-9);
  const std::vector<double> dz = Rises(300, gamma, 4);
  Entries want{4, x0, 0, 3073, 0, H, 1, 2 * G2 + 20, 0, 3073, 0, -H, 1, -11, 0, 257, -e, dz[1], 1, -e, dz[2],
               1, -e, dz[3], 1, -e, dz[4], 1, -e, -dz[4], 1, -e, -dz[3], 1, -e, -dz[2], 513, -e, -dz[1],
               1, -9, 0, 253};
  Expect_Entries(Outlines().at(3), want);
  Expect_Entries(Blocks(Kei_List, Kei_Cnt, Op::Kei_Piece_End).at(3),
                 {4, x0 + 9, 8, 1, 0, Lh - 120, 1, 2 * G2, 0, 20, -2 * G2, 0, 1, 0, 120, 1, 2 * G2, 0, 1, 0, -Lh,
                  1, -e, dz[1], 1, -e, dz[2], 1, -e, dz[3], 1, -e, dz[4], 1, -e, -dz[4], 1, -e, -dz[3], 1, -e, -dz[2],
                  1, -e, -dz[1], 254});
  Expect_Entries(Blocks(Rib_List, Rib_Cnt, Op::Piece_End).at(3),
                 {4, x0 + 9, 0, 10, 0, 8 + Lh, 4, G2, 0, 10, 0, -(8 + Lt), 4, G2, -(Lh - Lt), 10, 0, 8 + Lh, 253});
  double over = 0, z = 0;
  for (int k = 1; k <= 4; ++k) over += 2 * e * (z + (z + dz[k])) / 2, z += dz[k];
  EXPECT_NEAR(Kind_Now[12], ((2 * G2 + 20) * H - over) / 1e6, 1e-12);

  Cuts(2, 1);
  Develop();
  const double ch = 10 * dz[4] / e;
  want = {4, x0, 3, 3073, 0, H - 6, 1, 9, 3, 1, 2 * G2, 0, 1, 11, -5, 3073, 0, -(H - 10), 1, -11, -5,
          257, -e, dz[1], 1, -e, dz[2], 1, -e, dz[3], 513, -(e - 10), dz[4] - ch, 1, -10, 3, 1, -10, -3,
          257, -(e - 10), -(dz[4] - ch), 1, -e, -dz[3], 1, -e, -dz[2], 513, -e, -dz[1], 1, -9, 3, 253};
  Expect_Entries(Outlines().at(3), want);
}

// The marking lines by setting and strips, on piece 1 and on the cone gore 2: the seam lines are the net
// seam lines (on the gore its seam generator, as long as its true length), a strip of negative width
// fits no case.
TEST_F(Ikei_Test, MarkingLinesFollowTheSettingAndTheStrips) {
  Elbow(400, 300, 150, 100, 120, 90, 4);
  struct Case {
    int16_t M;
    double us, uw;
    std::size_t lines;  // drawn rib lines on each piece
  } cases[] = {{3, 9, 11, 2}, {3, 9, 0, 1}, {3, 0, 11, 1}, {3, 0, 0, 0}, {1, -2, 11, 1}, {2, -2, 11, 0}, {0, 9, 11, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.M << " " << c.us << " " << c.uw);
    Maru_Marking_Mode = c.M;
    Allowances(7, 8, c.us, c.uw);
    Develop();
    const std::vector<Entries> ribs = Blocks(Rib_List, Rib_Cnt, Op::Piece_End);
    ASSERT_EQ(ribs.size(), 4u);
    for (std::size_t i : {0, 1}) {
      std::vector<double> lengths;
      for (std::size_t k = 3; k + 2 < ribs[i].size(); k += 3)
        if (ribs[i][k] == Op::Rib_Line) lengths.push_back(std::hypot(ribs[i][k + 1], ribs[i][k + 2]));
      ASSERT_EQ(lengths.size(), c.lines) << i;
      if (c.M != 3) continue;
      // Piece 2's seam generator, as the even gore's tables keep it (the generator table holds piece 3).
      const MaruIkei_DevPt &u = IE().MaruIkei_EvenUpper[30], &l = IE().MaruIkei_EvenLower[30];
      const double seam = i == 0 ? 7 + IE().MaruIkei_Lt1 : std::hypot(u.X - l.X, u.Y - l.Y);
      for (double drawn : lengths) EXPECT_NEAR(drawn, seam, 1e-9) << i;
    }
  }
}

// ---- Against the plain elbow.

TEST_F(Ikei_Test, EqualDiametersDevelopAsThePlainElbow) {
  Elbow(300, 300, 450, 50, 50, 90, 4);
  Develop();
  const Maru_IkeiErubo_Tables& t = IE();
  EXPECT_NEAR(t.MaruIkei_Lt1, 170.577, 5e-4);
  EXPECT_NEAR(t.MaruIkei_Lh1, 250.962, 5e-4);
  EXPECT_NEAR(t.MaruIkei_Tau1, 15, 1e-9);
  for (std::size_t j = 1; j <= 3; ++j) EXPECT_NEAR(t.MaruIkei_JointDir[j], 30.0 * j - 15, 1e-9) << j;
  EXPECT_NEAR(t.MaruIkei_JointTilt[2], 15, 1e-9);
  EXPECT_NEAR(t.MaruIkei_JointDia[2], 300, 1e-9);
  EXPECT_NEAR(Kind_Now[9], 0.198646, 5e-7);  // π·300 times the centre line of piece 1
  // Piece 2, even: the throat generator in the middle, the heel at the seam, half the girth wide.
  const std::vector<Entries> pieces = Outlines();
  EXPECT_NEAR(t.MaruIkei_TriLen[0].TrueLen, 241.154, 5e-4);
  EXPECT_NEAR(t.MaruIkei_TriLen[30].TrueLen, 401.924, 5e-4);
  EXPECT_NEAR(t.MaruIkei_EvenUpper[30].X, 150 * PI, 0.005);
  const double Lc2 = 2 * 600 * std::tan(15 * Deg);
  EXPECT_NEAR(Kind_Now[10], PI * 300 * Lc2 / 1e6, 5e-6);
  EXPECT_NEAR(Kind_Now[10], 0.303043, 5e-7);
  double upper = 0;
  for (std::size_t k = 1; k <= 30; ++k) upper += 2 * t.MaruIkei_TriLen[k].UpperSeg;
  EXPECT_NEAR(upper, 959.158, 5e-4);
  EXPECT_NEAR(Runs(pieces[1]).at(0), upper, 1e-6);
  EXPECT_NEAR(upper, Ellipse(150 / std::cos(15 * Deg), 150), 959.173 * 1e-3);

  // Piece 1 is the inner-seam elbow's piece 1, step for step, strips, V cuts and notch included.
  Allowances(8, 8, 9, 11);
  Cuts(1, 1);
  Develop();
  const Entries reducing = Outlines().at(0);
  Entered_Sizes[Sym::Sita2] = 15;
  Entered_Sizes[Sym::L1] = 450 * std::tan(15 * Deg), Entered_Sizes[Sym::L2] = 900 * std::tan(15 * Deg);
  Entered_Sizes[Sym::L3] = 750 * std::tan(15 * Deg), Entered_Sizes[Sym::L4] = 1500 * std::tan(15 * Deg);
  Shape("丸ｴﾙﾎﾞ_内繋ぎ");
  Lists_Empty();
  Tenkai_MaruErubo(Part_View);
  Expect_Entries(reducing, Outlines().at(0));
}

// ---- What a shop measures, on real reducing elbows.

struct Real_Case {
  const char* label;
  double D1, D2, R1, S1, S2, theta, P;
};
const Real_Case kReal[] = {
    {"100° in 7", 400, 300, 150, 100, 120, 100, 7},
    {"60° in 3", 400, 300, 150, 100, 120, 60, 3},
    {"95° in 5", 400, 300, 150, 100, 120, 95, 5},
    {"90° in 4", 400, 300, 150, 100, 120, 90, 4},
};

TEST_F(Ikei_Test, TheLastJointOfAHundredDegreesLeansPastTheSquare) {
  Elbow(400, 300, 150, 100, 120, 100, 7);
  Develop();
  EXPECT_LT(IE().MaruIkei_JointDX[6], 0);
  EXPECT_NEAR(IE().MaruIkei_JointDir[6], -89.59, 0.01);
  EXPECT_NEAR(IE().MaruIkei_TauP, -89.59, 0.01);
  EXPECT_NEAR(IE().MaruIkei_JointTilt[6], 189.59, 0.01);
}

// With no allowances or strips the outline is the net piece: the joint points stand at the throat and
// heel vertices, each flat generator and diagonal is its 3-D length, each flat edge step the joint
// curve's, neighbouring edges of a joint are equally long and as long as its section ellipse, and every
// centre generator stands on x = US + G1.
TEST_F(Ikei_Test, FlatPiecesKeepTheLengthsOfTheElbow) {
  for (const Real_Case& c : kReal) {
    SCOPED_TRACE(c.label);
    Elbow(c.D1, c.D2, c.R1, c.S1, c.S2, c.theta, c.P);
    Develop();
    const Maru_IkeiErubo_Tables& t = IE();
    const int P = static_cast<int>(c.P), n = 30;
    ASSERT_GT(Outline_Cnt, 0);
    for (int j = 1; j < P; ++j) {
      const MaruIkei_JointPt &p0 = t.MaruIkei_JointPts[0][j], &pn = t.MaruIkei_JointPts[n][j];
      EXPECT_NEAR(p0.X, t.IkeiErubo_InnerPts[j + 1].Pt_X, 1e-9) << j;
      EXPECT_NEAR(p0.Y, t.IkeiErubo_InnerPts[j + 1].Pt_Y, 1e-9) << j;
      EXPECT_NEAR(pn.X, t.IkeiErubo_OuterPts[j + 1].Pt_X, 1e-6) << j;
      EXPECT_NEAR(pn.Y, t.IkeiErubo_OuterPts[j + 1].Pt_Y, 1e-6) << j;
      EXPECT_EQ(p0.SegLen, t.MaruIkei_JointStep[j]);
    }
    const std::vector<Entries> pieces = Outlines();
    ASSERT_EQ(pieces.size(), static_cast<std::size_t>(P));
    // Edge lengths: piece 1 its cut at the top, a middle piece upper then lower, piece P its cut.
    for (int j = 1; j < P; ++j) {
      SCOPED_TRACE(j);
      const double below = Runs(pieces[j - 1]).at(0);
      const std::vector<double> above_runs = Runs(pieces[j]);
      const double above = j + 1 == P ? above_runs.at(0) : above_runs.at(1);
      EXPECT_NEAR(below, above, 0.01);
      double half = 0;
      for (int k = 1; k <= n; ++k) half += t.MaruIkei_JointPts[k][j].SegLen;
      EXPECT_NEAR(below, 2 * half, 1e-6);
      double a = 0, b = 0;
      if (j == 1) {
        a = c.D1 / 2 / std::cos(t.MaruIkei_Tau1 * Deg), b = c.D1 / 2;
      } else if (j == P - 1) {
        a = std::fabs(c.D2 / 2 / std::cos((c.theta - t.MaruIkei_JointDir[j]) * Deg)), b = c.D2 / 2;
      } else {
        a = t.MaruIkei_JointLen[j] / 2, b = t.MaruIkei_JointDia[j] / 2;
      }
      EXPECT_NEAR(2 * half, Ellipse(a, b), Ellipse(a, b) * 1e-3);
    }
    // The middle pieces, generator by generator, read off the outline: the right half's upper points
    // U(k(j)) follow the centre point, its lower points L(k(j)) run back to it.
    const double x0 = t.G1;
    for (int i = 2; i < P; ++i) {
      SCOPED_TRACE(i);
      const bool odd = i % 2 == 1;
      auto K = [&](int j) { return odd ? n - j : j; };
      const Contour_Walk w = Walk_Contour(pieces[i - 1], 0);
      ASSERT_EQ(w.points.size(), static_cast<std::size_t>(4 * n + 3));
      auto U = [&](int j) { return Pt2{w.points[n + 1 + j].first, w.points[n + 1 + j].second}; };
      auto L = [&](int j) { return Pt2{w.points[3 * n + 2 - j].first, w.points[3 * n + 2 - j].second}; };
      EXPECT_NEAR(U(0).x, x0, 1e-9);
      EXPECT_NEAR(L(0).x, x0, 1e-9);
      for (int j = 0; j <= n; ++j) {
        const int k = K(j);
        const auto &p = t.MaruIkei_JointPts[k][i], &q = t.MaruIkei_JointPts[k][i - 1];
        EXPECT_NEAR(Dist(U(j), L(j)), Dist3(p, q), 1e-6) << "generator " << k;
        if (j == 0) continue;
        const int hi = std::max(k, K(j - 1)), lo = std::min(k, K(j - 1));
        const bool hi_is_j = hi == k;
        EXPECT_NEAR(Dist(U(j), U(j - 1)), t.MaruIkei_JointPts[hi][i].SegLen, 1e-6) << k;
        EXPECT_NEAR(Dist(L(j), L(j - 1)), t.MaruIkei_JointPts[hi][i - 1].SegLen, 1e-6) << k;
        EXPECT_NEAR(Dist(hi_is_j ? U(j) : U(j - 1), hi_is_j ? L(j - 1) : L(j)),
                    Dist3(t.MaruIkei_JointPts[hi][i], t.MaruIkei_JointPts[lo][i - 1]), 1e-6) << k;
      }
    }
    // The centre lines of all pieces on one line.
    Maru_Marking_Mode = 1;
    Allowances(0, 0, 9, 11);
    Develop();
    for (const Entries& r : Blocks(Rib_List, Rib_Cnt, Op::Piece_End)) {
      ASSERT_EQ(r[3], Op::Pen_Move);
      EXPECT_NEAR(r[1] + r[4], 9 + IE().G1, 1e-9);
    }
    Maru_Marking_Mode = 0;
    Allowances(0, 0, 0, 0);
  }
}

// The allowance edges stand on every generator produced: HS beyond its upper end, HW beyond its lower
// end (HS on the one middle piece of a three-piece elbow), whichever way the generator leans.
TEST_F(Ikei_Test, AllowancesLieOnTheGeneratorsProduced) {
  for (const Real_Case& c : kReal) {
    SCOPED_TRACE(c.label);
    Elbow(c.D1, c.D2, c.R1, c.S1, c.S2, c.theta, c.P);
    Develop();
    const std::vector<Entries> net = Outlines();
    Allowances(7, 8, 0, 0);
    Develop();
    const std::vector<Entries> cut = Outlines();
    Allowances(0, 0, 0, 0);
    const int n = 30;
    const double Al = c.P == 3 ? 7 : 8;
    for (std::size_t i = 1; i + 1 < net.size(); ++i) {
      SCOPED_TRACE(i + 1);
      const Contour_Walk a = Walk_Contour(net[i], 0), b = Walk_Contour(cut[i], 0);
      for (int j = 0; j <= n; ++j) {
        const auto at = [](const Contour_Walk& w, int idx) { return Pt2{w.points[idx].first, w.points[idx].second}; };
        const Pt2 U = at(a, n + 1 + j), L = at(a, 3 * n + 2 - j), E1 = at(b, n + 1 + j), E2 = at(b, 3 * n + 2 - j);
        const double gx = (U.x - L.x) / Dist(L, U), gy = (U.y - L.y) / Dist(L, U);
        EXPECT_NEAR(E1.x - U.x, 7 * gx, 1e-9) << j;
        EXPECT_NEAR(E1.y - U.y, 7 * gy, 1e-9) << j;
        EXPECT_NEAR(L.x - E2.x, Al * gx, 1e-9) << j;
        EXPECT_NEAR(L.y - E2.y, Al * gy, 1e-9) << j;
      }
    }
  }
}

// Every corner treatment of the seam strips, with and without the centre notch: every outline comes back
// to its start, nothing that is not a number reaches a stream, and without cuts the stored areas are the
// outlines'.
TEST_F(Ikei_Test, EveryOutlineClosesForEveryCornerTreatment) {
  for (const Real_Case& c : kReal) {
    SCOPED_TRACE(c.label);
    Elbow(c.D1, c.D2, c.R1, c.S1, c.S2, c.theta, c.P);
    Expect_Closed_For_Every_Corner([&] { Develop(); });
    // The area polygons close: with plain corners, no notch and no strips on the middle pieces, each is
    // its outline.
    Cuts(0, 0);
    Allowances(7, 8, 0, 0);
    Develop();
    const std::vector<Entries> pieces = Outlines();
    for (std::size_t i = 0; i < pieces.size(); ++i) EXPECT_NEAR(Kind_Now[9 + i], Shoelace(pieces[i]) / 1e6, 1e-12) << i;
  }
}

// The corner cuts of the middle pieces: lengths of size row 2 above the row-1 limit (350), measured along
// the seam generator into the strip from its corner, also where the generator stands upright.
TEST_F(Ikei_Test, CornerCutsTakeTheSizeRowAndRunIntoTheStrip) {
  struct Case {
    double D1, D2;
    int16_t row;
  } cases[] = {{400, 300, 2}, {300, 250, 1}, {300, 300, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.D1 - c.D2);
    Elbow(c.D1, c.D2, 150, 100, 120, 90, 4);
    Allowances(7, 8, 9, 11);
    Cuts(0, 0);
    Develop();
    EXPECT_EQ(IE().RC.Maru_CornerCutClass, c.row);
    const Entries plain = Outlines().at(1);
    Cuts(0, 0, 0, 2);  // S側下 cut: the outline of piece 2 starts at the cut point
    Develop();
    const Entries cut = Outlines().at(1);
    const double length = c.row == 2 ? 7 : 4;
    EXPECT_NEAR(std::hypot(cut[1] - plain[1], cut[2] - plain[2]), length, 1e-9);
    EXPECT_GT(cut[2] - plain[2], 0.9 * length);  // up the seam, into the strip
  }
}

// ---- Refusals and limits.

TEST_F(Ikei_Test, PieceCountsWithoutJointsAreRefusedByCountAndAngle) {
  struct Case {
    double theta, P;
  } cases[] = {{60, 4}, {60, 5}, {95, 2}, {95, 8}, {120, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.P);
    Elbow(400, 300, 150, 100, 120, c.theta, c.P);
    try {
      Develop();
      ADD_FAILURE();
    } catch (const Tenkai_Error& e) {
      EXPECT_EQ(e.id(), Tenkai_Msg::Maru_Ikei_Pieces_Angle);
      EXPECT_EQ(e.values().at(1), vb::CStr(c.P));
      EXPECT_EQ(e.values().at(2), vb::CStr(c.theta));
    }
    EXPECT_EQ(Outline_Cnt, 0);
  }
}

TEST_F(Ikei_Test, TablesFollowTheDivisionBeyondTheOldFixedSizes) {
  // 320 arcs: n = 160, past the 150 point rows, 90 end-piece rows and 400 area increments of old.
  for (std::size_t r = 1; r <= 10; ++r) EnkoBun_Tbl[r].丸ダクト分割数 = 320;
  Elbow(400, 300, 150, 100, 120, 60, 3);
  Develop();
  EXPECT_EQ(IE().MaruIkei_JointPts.size(), 161u);
  EXPECT_EQ(IE().MaruIkei_EvenEdge.size(), 161u);
  const std::vector<Entries> pieces = Outlines();
  ASSERT_EQ(pieces.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(Kind_Now[9 + i], Shoelace(pieces[i]) / 1e6, 1e-12);
  EXPECT_NEAR(Runs(pieces[0]).at(0), Runs(pieces[1]).at(1), 0.01);
}

TEST_F(Ikei_Test, CirclesThatDoNotMeetAreAMathErrorBeforeAnythingIsWritten) {
  Elbow(400, 300, 150, 100, 120, 90, 4);
  Develop();
  Maru_M.IE.MaruIkei_JointPts[5][2].SegLen = 1e4;  // an upper edge step no triangle can close
  Lists_Empty();
  EXPECT_THROW(MaruIkeiErubo_Layout5(2), MathError);
  EXPECT_EQ(Outline_Cnt, 0);
  EXPECT_EQ(Kei_Cnt, 0);
}

// ---- As the program develops it.

class Ikei_Run_Test : public Ikei_Test {
 protected:
  void SetUp() override {
    Ikei_Test::SetUp();
    Install_Catalogue();
  }
  static void Run() {
    Shape(Ikei);
    Tenkai_Call_Item();
  }
};

TEST_F(Ikei_Run_Test, RefusedItemsStoreNothingAndKeepTheReason) {
  struct Case {
    const char* label;
    double arcs, theta, P;
    std::string reason;
  } cases[] = {
      {"60° in 4", 60, 60, 4, "丸異径ｴﾙﾎﾞはﾋﾟｰｽ数 4、角度 60 では"},
      {"a division past the lists", 4000, 95, 7, "展開データが上限を超えました"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    for (std::size_t r = 1; r <= 10; ++r) EnkoBun_Tbl[r].丸ダクト分割数 = c.arcs;
    Elbow(400, 300, 150, 100, 120, c.theta, c.P);
    Run();
    EXPECT_EQ(Tenkai_Error_Text.find(c.reason), 0u) << Tenkai_Error_Text;
    EXPECT_EQ(Part_Count[0], 0);
    EXPECT_EQ(Item_Zahyou_Last[1], 0);
  }
}

// Pictures for a person: the three reducing cases with strips, R-pipe corner cuts and V cuts, strip
// V cuts on the end pieces, centre notches and both marking lines.
TEST_F(Ikei_Run_Test, PicturesOfTheThreeCases) {
  for (std::size_t r = 1; r <= 10; ++r) EnkoBun_Tbl[r].丸ダクト分割数 = 32;
  Allowances(7, 8, 9, 11);
  Cuts(1, 1, 2, 1, 1, 2);
  Maru_Marking_Mode = 2;
  const std::pair<Real_Case, const char*> cases[] = {
      {kReal[0], "maru_ikei_erubo_100_7"}, {kReal[1], "maru_ikei_erubo_60_3"}, {kReal[2], "maru_ikei_erubo_95_5"}};
  for (const auto& [c, file] : cases) {
    SCOPED_TRACE(file);
    Elbow(c.D1, c.D2, c.R1, c.S1, c.S2, c.theta, c.P);
    Run();
    ASSERT_EQ(Tenkai_Error_Text, "");
    ASSERT_EQ(Part_Count[0], 1);
    EXPECT_EQ(Tenkai_DrawMode, "描画_上");
    for (std::size_t k = 1; k <= static_cast<std::size_t>(c.P); ++k) EXPECT_GT(Item_Kind[1][8 + k], 0) << k;
    Png(1, file);
  }
}

}  // namespace
}  // namespace maru_ikei_test
}  // namespace mrx6
