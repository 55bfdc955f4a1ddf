// The reducing round S pipe against streams worked out by hand from the mitre c(φ) = (D/2)(1 − cos φ)·tan α,
// against the input form's default pipe, and against what a shop measures: closed outlines for every
// corner treatment, flat generators and edge steps as long as the true lengths they wrap, the middle
// piece's edges as long as the cuts of the pieces beside it, a symmetric piece when both axes lie in one
// plane, and strip corners where the strip line truly meets the cut edge.
#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/round/reducing_s_pipe.h"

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
namespace maru_ikeis_test {
namespace {

using namespace reducing_test;
const std::string IkeiS = "丸異径S管";

Pt2 P(const IkeiS_DevPt& d) { return {d.X, d.Y}; }

class IkeiS_Test : public Reducing_Test {
 protected:
  void SetUp() override {
    Reducing_Test::SetUp();
    Shape(IkeiS);
  }
  // The figure's slots of a reducing S pipe, its derived sizes worked as the figure forms them.
  static void Pipe(double D1, double D2, double H, double e, double L, double L1, double L2, double S, double P) {
    const double L3 = L - L1 - L2, theta = std::atan(H / L3) / Deg, a = theta / (P - 1);
    const double R1 = L1 / std::tan(theta / 2 * Deg) - D1 / 2, R2 = L2 / std::tan(theta / 2 * Deg) - D2 / 2;
    const double t = std::tan(a * Deg);
    Entered_Sizes = {};
    Entered_Sizes[Sym::W1] = D1, Entered_Sizes[Sym::W2] = D2, Entered_Sizes[Sym::F1] = H;
    Entered_Sizes[Sym::F2] = e;
    Entered_Sizes[Sym::L1] = L, Entered_Sizes[Sym::L2] = L1, Entered_Sizes[Sym::L3] = L2;
    Entered_Sizes[Sym::L4] = L3;
    Entered_Sizes[Sym::R1] = R1, Entered_Sizes[Sym::R2] = R2, Entered_Sizes[Sym::S1] = S;
    Entered_Sizes[Sym::S2] = S;
    Entered_Sizes[Sym::C1] = P, Entered_Sizes[Sym::Sita1] = theta, Entered_Sizes[Sym::Sita2] = a;
    Entered_Sizes[Sym::C2] = R1 * t, Entered_Sizes[Sym::C3] = (R1 + D1) * t;
    Entered_Sizes[Sym::C4] = R2 * t, Entered_Sizes[Sym::C5] = (R2 + D2) * t;
  }
  // The input form's defaults for D1 200.
  static void Defaults(double e = 25, double P = 3) { Pipe(200, 150, 200, e, 400, 125, 125, 60, P); }
  void Develop() {
    Lists_Clear();
    Tenkai_MaruIkeiSKan(Part_View);
  }
  static const Maru_IkeiSKan_Tables& IS() { return Maru_M.IS; }
};

// ---- The default pipe.

TEST_F(IkeiS_Test, TheDefaultPipeHasItsLengthsAndEndPieceAreas) {
  Defaults();
  Develop();
  const Maru_IkeiSKan_Tables& t = IS();
  EXPECT_NEAR(Part_Block[Sym::Sita1], 53.130, 5e-4);
  EXPECT_NEAR(t.Alpha, 26.565, 5e-4);
  EXPECT_NEAR(t.Lt1, 75, 1e-9);
  EXPECT_NEAR(t.Lh1, 175, 1e-9);
  EXPECT_NEAR(t.Lt2, 87.5, 1e-9);
  EXPECT_NEAR(t.Lh2, 162.5, 1e-9);
  EXPECT_NEAR(t.IkeiS_Cut1[30], 100, 1e-9);
  EXPECT_NEAR(t.IkeiS_Cut2[30], 75, 1e-9);
  const std::vector<Entries> pieces = Outlines();
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_NEAR(pieces[0][5], 135, 1e-9);    // the D1 piece's left edge, no allowance
  EXPECT_NEAR(pieces[2][5], 222.5, 1e-9);  // the D2 piece's
  // π·D times the centre-line length: the mean of the seam and centre lengths.
  EXPECT_NEAR(Kind_Now[9], PI * 200 * (135 + 235) / 2 / 1e6, 1e-9);
  EXPECT_NEAR(Kind_Now[9], 0.116239, 5e-7);
  EXPECT_NEAR(Kind_Now[11], PI * 150 * (222.5 + 147.5) / 2 / 1e6, 1e-9);
  EXPECT_NEAR(Kind_Now[11], 0.087179, 5e-7);
  // The centre lines: 235 on the D1 piece, 147.5 on the D2 piece, both on x = US + G1.
  Allowances(0, 8, 9, 11);
  Maru_Marking_Mode = 1;
  Develop();
  const std::vector<Entries> ribs = Blocks(Rib_List, Rib_Cnt, Op::Piece_End);
  EXPECT_NEAR(ribs[0][8], 235, 1e-9);
  EXPECT_NEAR(ribs[2][8], 147.5, 1e-9);
  for (std::size_t i : {0, 2}) EXPECT_NEAR(ribs[i][1] + ribs[i][4], 9 + 100 * PI, 1e-9) << i;
  EXPECT_NEAR(Outlines()[0][5], 8 + 135, 1e-9);
  EXPECT_NEAR(Outlines()[2][5], 8 + 222.5, 1e-9);
}

// ---- The cylinders, entry by entry, on 8 arcs.

TEST_F(IkeiS_Test, TheEndPiecesGiveTheHandStreams) {
  for (std::size_t r = 1; r <= 10; ++r) EnkoBun_Tbl[r].丸ダクト分割数 = 8;
  Defaults();
  Allowances(7, 8, 9, 11);
  Cuts(1, 1);
  Maru_Marking_Mode = 2;
  Develop();
  const double a = IS().Alpha;
  const double G1 = 100 * PI, G2 = 75 * PI, s1 = G1 / 4, s2 = G2 / 4, h1 = 8 + 135, h3 = 8 + 222.5;
  const std::vector<double> d1 = Rises(200, a, 4), d2 = Rises(150, a, 4);
  const double ch1 = 10 * d1[4] / s1, ch2 = 10 * d2[4] / s2;
  Expect_Entries(Outlines().at(0),
                 {4, 0, 0, 3073, 0, h1, 1, 5, 0, 1, 4, -2, 1, 0, 2, 257, s1, d1[1], 1, s1, d1[2], 1, s1, d1[3],
                  513, s1 - 10, d1[4] - ch1, 1, 10, -3, 1, 10, 3, 257, s1 - 10, -(d1[4] - ch1), 1, s1, -d1[3],
                  1, s1, -d1[2], 513, s1, -d1[1], 1, 0, -2, 1, 4, 2, 1, 7, 0, 3073, 0, -h1, 1, -7, 0, 1, -4, 2,
                  1, 0, -2, 1, -2 * G1, 0, 1, 0, 2, 1, -4, -2, 1, -5, 0, 253});
  Expect_Entries(Outlines().at(2),
                 {4, G1 - G2, 0, 3073, 0, h3, 1, 5, 0, 1, 4, -2, 1, 0, 2, 1, 2 * G2, 0, 1, 0, -2, 1, 4, 2, 1, 7, 0,
                  3073, 0, -h3, 1, -7, 0, 1, -4, 2, 1, 0, -2, 257, -s2, d2[1], 1, -s2, d2[2], 1, -s2, d2[3],
                  513, -(s2 - 10), d2[4] - ch2, 1, -10, 3, 1, -10, -3, 257, -(s2 - 10), -(d2[4] - ch2),
                  1, -s2, -d2[3], 1, -s2, -d2[2], 513, -s2, -d2[1], 1, 0, 2, 1, -4, -2, 1, -5, 0, 253});
  // The net pieces with the line where each straight end meets its gore part.
  const std::vector<Entries> kei = Blocks(Kei_List, Kei_Cnt, Op::Kei_Piece_End);
  Expect_Entries(kei.at(0), {4, 9, 0, 1, 0, 60, 1, 2 * G1, 0, 20, -2 * G1, 0, 1, 0, 75, 1, s1, d1[1], 1, s1, d1[2],
                             1, s1, d1[3], 1, s1, d1[4], 1, s1, -d1[4], 1, s1, -d1[3], 1, s1, -d1[2], 1, s1, -d1[1],
                             1, 0, -135, 1, -2 * G1, 0, 254});
  Expect_Entries(kei.at(2), {4, 9 + G1 - G2, 8, 1, 0, 162.5, 1, 2 * G2, 0, 20, -2 * G2, 0, 1, 0, 60, 1, 2 * G2, 0,
                             1, 0, -222.5, 1, -s2, d2[1], 1, -s2, d2[2], 1, -s2, d2[3], 1, -s2, d2[4], 1, -s2, -d2[4],
                             1, -s2, -d2[3], 1, -s2, -d2[2], 1, -s2, -d2[1], 254});
  // Both seam lines and the centre line, between the net cuts.
  const std::vector<Entries> ribs = Blocks(Rib_List, Rib_Cnt, Op::Piece_End);
  Expect_Entries(ribs.at(0), {4, 9, 0, 10, 0, 135, 4, G1, 100, 10, 0, -235, 4, G1, 0, 10, 0, 135, 253});
  Expect_Entries(ribs.at(2), {4, 9 + G1 - G2, 8, 10, 0, 222.5, 4, G2, 0, 10, 0, -147.5, 4, G2, -75, 10, 0, 222.5, 253});
  // Sheet: the strips' rectangle with the body and the cut's bulge, trapezoid by trapezoid.
  double bulge1 = 0, bulge2 = 0, z1 = 0, z2 = 0;
  for (int k = 1; k <= 4; ++k) {
    bulge1 += 2 * s1 * (2 * z1 + d1[k]) / 2, z1 += d1[k];
    bulge2 += 2 * s2 * (2 * z2 + d2[k]) / 2, z2 += d2[k];
  }
  EXPECT_NEAR(Kind_Now[9], ((2 * G1 + 20) * h1 + bulge1) / 1e6, 1e-12);
  EXPECT_NEAR(Kind_Now[11], ((2 * G2 + 20) * h3 - bulge2) / 1e6, 1e-12);
}

TEST_F(IkeiS_Test, TheFullGoreGivesTheHandStream) {
  for (std::size_t r = 1; r <= 10; ++r) EnkoBun_Tbl[r].丸ダクト分割数 = 8;
  Defaults(25, 5);
  Allowances(7, 8, 9, 11);
  Cuts(2, 0);
  Develop();
  const Maru_IkeiSKan_Tables& t = IS();
  const double G1 = 100 * PI, s1 = G1 / 4, E = 2 * t.Lh1 + 7 + 8;
  const std::vector<double> d = Rises(200, t.Alpha, 4);
  // Its seam on the outer side of the first bend: both cuts bulge towards each other at the centre.
  Expect_Entries(Outlines().at(1),
                 {4, 0, 3, 3073, 0, E - 6, 1, 9, 3, 257, s1, -d[4], 1, s1, -d[3], 1, s1, -d[2], 1, s1, -d[1],
                  1, s1, d[1], 1, s1, d[2], 1, s1, d[3], 513, s1, d[4], 1, 11, -5, 3073, 0, -(E - 10), 1, -11, -5,
                  257, -s1, d[1], 1, -s1, d[2], 1, -s1, d[3], 1, -s1, d[4], 1, -s1, -d[4], 1, -s1, -d[3],
                  1, -s1, -d[2], 513, -s1, -d[1], 1, -9, 3, 253});
  EXPECT_NEAR(t.Lh1x2 - t.Lt1x2, 2 * 200 * std::tan(t.Alpha * Deg), 1e-9);
  double bulge = 0, z = 0;
  for (int k = 1; k <= 4; ++k) bulge += 2 * s1 * (2 * z + d[k]) / 2, z += d[k];
  EXPECT_NEAR(Kind_Now[10], ((2 * G1 + 20) * E - 2 * bulge) / 1e6, 1e-12);
}

// ---- What a shop measures.

struct Case {
  const char* label;
  double e, P;
};
const Case kCases[] = {{"P 3, e 25", 25, 3}, {"P 3, e 10", 10, 3}, {"P 5, e 25", 25, 5}, {"P 5, e 10", 10, 5}};

TEST_F(IkeiS_Test, TheMiddlePieceKeepsTheTrueLengthsAndMeetsItsNeighbours) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.label);
    Defaults(c.e, c.P);
    Develop();
    const Maru_IkeiSKan_Tables& t = IS();
    const int n = 30, mid = c.P == 3 ? 1 : 2;
    const std::vector<Entries> pieces = Outlines();
    ASSERT_EQ(pieces.size(), static_cast<std::size_t>(c.P));
    const Contour_Walk w = Walk_Contour(pieces[mid], 0);
    ASSERT_EQ(w.points.size(), static_cast<std::size_t>(4 * n + 3));
    auto at = [&](int k) { return Pt2{w.points[k].first - t.G1, w.points[k].second}; };
    auto L1 = [&](int i) { return at(i == 0 ? 0 : 4 * n + 2 - i); };
    auto L2 = [&](int i) { return at(1 + i); };
    auto R2 = [&](int i) { return at(2 * n + 1 - i); };
    auto R1 = [&](int i) { return at(2 * n + 2 + i); };
    for (int i = 0; i <= n; ++i) {
      EXPECT_NEAR(Dist(L1(i), L2(i)), t.gL[i], 1e-6) << i;
      EXPECT_NEAR(Dist(R1(i), R2(i)), t.gR[i], 1e-6) << i;
      if (i == n) continue;
      EXPECT_NEAR(Dist(L1(i), L1(i + 1)), t.e1[i], 1e-6) << i;
      EXPECT_NEAR(Dist(R1(i), R1(i + 1)), t.e1[i], 1e-6) << i;
      EXPECT_NEAR(Dist(L2(i), L2(i + 1)), t.e2[i], 1e-6) << i;
      EXPECT_NEAR(Dist(R2(i), R2(i + 1)), t.e2[i], 1e-6) << i;
      EXPECT_NEAR(Dist(L1(i + 1), L2(i)), t.kL[i], 1e-6) << i;
      EXPECT_NEAR(Dist(R1(i + 1), R2(i)), t.kR[i], 1e-6) << i;
    }
    EXPECT_NEAR(L1(n).x, 0, 1e-9);  // line n on the centre line x = G1
    EXPECT_NEAR(t.gL[n], t.gR[n], 1e-9);
    EXPECT_NEAR(t.gL[0], t.gR[0], 1e-9);
    // The edges against the cuts beside them: the D1 piece (or the D1 gore's upper cut) and the D2
    // piece (or the D2 gore's lower cut).
    const std::vector<double> middle = Runs(pieces[mid]);
    const double d1_cut = c.P == 3 ? Runs(pieces[0]).at(0) : Runs(pieces[1]).at(0);
    const double d2_cut = c.P == 3 ? Runs(pieces[2]).at(0) : Runs(pieces[3]).at(1);
    EXPECT_NEAR(middle.at(1), d1_cut, 0.01);
    EXPECT_NEAR(middle.at(0), d2_cut, 0.01);
    if (c.P == 5) {
      EXPECT_NEAR(Runs(pieces[0]).at(0), Runs(pieces[1]).at(1), 1e-9);
      EXPECT_NEAR(Runs(pieces[3]).at(0), Runs(pieces[4]).at(0), 1e-9);
    }
    // Both axes in one plane: the right half mirrors the left.
    if (c.e == 25) {
      for (int i = 0; i <= n; ++i) {
        EXPECT_NEAR(R1(i).x, -L1(i).x, 1e-9) << i;
        EXPECT_NEAR(R1(i).y, L1(i).y, 1e-9) << i;
        EXPECT_NEAR(R2(i).x, -L2(i).x, 1e-9) << i;
        EXPECT_NEAR(R2(i).y, L2(i).y, 1e-9) << i;
      }
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) EXPECT_NEAR(Kind_Now[9 + i], Shoelace(pieces[i]) / 1e6, 1e-12) << i;
  }
}

TEST_F(IkeiS_Test, EveryOutlineClosesForEveryCornerTreatment) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.label);
    Defaults(c.e, c.P);
    Expect_Closed_For_Every_Corner([&] { Develop(); });
  }
}

// The strip corners where the strip line meets the extended edge: the outline starts at the lower left
// one and runs straight to the upper left one; the right ones end the D2 edge's right half and the
// right strip edge. Each lies at the strip's width outside line 0 and on the first segment of its edge
// produced, also on a pipe so large that they lie beyond 3000.
TEST_F(IkeiS_Test, StripCornersLieOnTheStripLineAndTheExtendedEdge) {
  struct Pipe_Case {
    const char* label;
    double D1, D2, H, e, L, L1, S, P;
  } cases[] = {{"default", 200, 150, 200, 25, 400, 125, 60, 3},
               {"off the plane", 200, 150, 200, 10, 400, 125, 60, 5},
               {"large", 2000, 1800, 2000, 100, 4000, 1250, 600, 3}};
  for (const Pipe_Case& c : cases) {
    SCOPED_TRACE(c.label);
    Pipe(c.D1, c.D2, c.H, c.e, c.L, c.L1, c.L1, c.S, c.P);
    Allowances(7, 8, 9, 11);
    Cuts(0, 0);
    Develop();
    const Maru_IkeiSKan_Tables& t = IS();
    const int n = 30, mid = c.P == 3 ? 1 : 2;
    const Contour_Walk w = Walk_Contour(Outlines().at(mid), 0);
    auto at = [&](std::size_t k) { return Pt2{w.points[k].first - t.G1, w.points[k].second}; };
    const Pt2 K1L = at(0), K2L = at(1), K2R = at(2 * n + 1), K1R = at(2 * n + 2);
    const auto &L1 = t.IkeiS_DevL1, &L2 = t.IkeiS_DevL2, &R1 = t.IkeiS_DevR1, &R2 = t.IkeiS_DevR2;
    EXPECT_NEAR(Side(P(L1[0]), P(L2[0]), K1L), 9, 1e-6);  // left of the upward line 0: outward
    EXPECT_NEAR(Side(P(L1[0]), P(L2[0]), K2L), 9, 1e-6);
    EXPECT_NEAR(Side(P(R2[0]), P(R1[0]), K1R), 11, 1e-6);
    EXPECT_NEAR(Side(P(R2[0]), P(R1[0]), K2R), 11, 1e-6);
    EXPECT_NEAR(Side(P(t.IkeiS_ExtL1[0]), P(t.IkeiS_ExtL1[1]), K1L), 0, 1e-6);
    EXPECT_NEAR(Side(P(t.IkeiS_ExtL2[0]), P(t.IkeiS_ExtL2[1]), K2L), 0, 1e-6);
    EXPECT_NEAR(Side(P(t.IkeiS_ExtR1[0]), P(t.IkeiS_ExtR1[1]), K1R), 0, 1e-6);
    EXPECT_NEAR(Side(P(t.IkeiS_ExtR2[0]), P(t.IkeiS_ExtR2[1]), K2R), 0, 1e-6);
    // The extended edges lie HS beyond the net ones along line 0.
    EXPECT_NEAR(Dist(P(t.IkeiS_ExtL2[0]), P(L2[0])), 7, 1e-9);
    EXPECT_NEAR(Side(P(L1[0]), P(L2[0]), P(t.IkeiS_ExtL2[0])), 0, 1e-9);
    if (c.D1 == 2000) {
      EXPECT_GT(K1R.x, 3000);  // where a crossing once gave way to the strip's end
    }
  }
}

// Corner cuts run along the strip line towards the strip's other end and V cuts open outside line 0,
// also where every line is parallel to line n (equal diameters) and rounding decides the sign of its
// angle.
TEST_F(IkeiS_Test, CornerAndVCutsLieOnTheStripSide) {
  struct Pipe_Case {
    const char* label;
    double D1, D2, e;
  } cases[] = {{"reducing", 200, 150, 25}, {"equal", 200, 200, 0}};
  for (const Pipe_Case& c : cases) {
    SCOPED_TRACE(c.label);
    Pipe(c.D1, c.D2, 200, c.e, 400, 125, 125, 60, 3);
    Allowances(7, 8, 9, 11);
    Cuts(0, 0);
    Develop();
    const Maru_IkeiSKan_Tables& t = IS();
    const Entries plain = Outlines().at(1);
    const Pt2 a0 = P(t.IkeiS_DevL1[0]), b0 = P(t.IkeiS_DevL2[0]);
    Cuts(0, 0, 1, 2);  // left: V cut at the D2 corner, corner cut at the D1 corner
    Develop();
    const Entries cut = Outlines().at(1);
    // The start moves from K1L up the strip line by CSD (4).
    const double ux = (b0.x - a0.x) / Dist(a0, b0), uy = (b0.y - a0.y) / Dist(a0, b0);
    EXPECT_NEAR(cut[1] - plain[1], 4 * ux, 1e-9);
    EXPECT_NEAR(cut[2] - plain[2], 4 * uy, 1e-9);
    EXPECT_GT(uy, 0.5);
    // The V cut's first point lies outside line 0, its second on line 0 inside the piece.
    const Contour_Walk w = Walk_Contour(cut, 0);
    const Pt2 P1{w.points[2].first - t.G1, w.points[2].second}, P2{w.points[3].first - t.G1, w.points[3].second};
    EXPECT_GT(Side(a0, b0, P1), 0);
    EXPECT_LT(Side(a0, b0, P1), 9);
    EXPECT_NEAR(Side(a0, b0, P2), 0, 1e-9);
    EXPECT_LT(P2.y, t.IkeiS_ExtL2[0].Y);
    // The right strip the same way: a corner cut at its D2 end (CWU 5), a V cut at its D1 end.
    const int n = 30;
    const Pt2 r1{t.IkeiS_DevR1[0].X, t.IkeiS_DevR1[0].Y}, r2{t.IkeiS_DevR2[0].X, t.IkeiS_DevR2[0].Y};
    const Contour_Walk wp = Walk_Contour(plain, 0);
    const Pt2 K2R{wp.points[2 * n + 1].first - t.G1, wp.points[2 * n + 1].second};
    Cuts(0, 0, 1, 2, 2, 1);
    Develop();
    const Contour_Walk wr = Walk_Contour(Outlines().at(1), 0);
    auto at = [&](int k) { return Pt2{wr.points[k].first - t.G1, wr.points[k].second}; };
    const Pt2 C2R = at(2 * n + 5), Q1 = at(2 * n + 7), Q2 = at(2 * n + 8);
    const double vx = (r2.x - r1.x) / Dist(r1, r2), vy = (r2.y - r1.y) / Dist(r1, r2);
    EXPECT_NEAR(C2R.x - K2R.x, -5 * vx, 1e-9);
    EXPECT_NEAR(C2R.y - K2R.y, -5 * vy, 1e-9);
    EXPECT_NEAR(Side(r2, r1, C2R), 11, 1e-6);
    EXPECT_GT(Side(r2, r1, Q1), 0);
    EXPECT_LT(Side(r2, r1, Q1), 11);
    EXPECT_NEAR(Side(r2, r1, Q2), 0, 1e-9);
    EXPECT_GT(Q2.y, t.IkeiS_ExtR1[0].Y);
  }
}

// ---- Refusals and limits.

TEST_F(IkeiS_Test, PieceCountsWithoutMiddlePieceAreRefused) {
  for (double P : {4.0, 7.0, 3.5}) {
    SCOPED_TRACE(P);
    Defaults(25, P);
    try {
      Develop();
      ADD_FAILURE();
    } catch (const Tenkai_Error& e) {
      EXPECT_EQ(e.id(), Tenkai_Msg::Maru_No_Layout);
      EXPECT_EQ(e.values().at(1), "ﾋﾟｰｽ数");
      EXPECT_EQ(e.values().at(2), vb::CStr(P));
    }
    EXPECT_EQ(Outline_Cnt, 0);
  }
}

TEST_F(IkeiS_Test, TablesFollowTheDivisionAndATriangleThatCannotCloseIsAMathError) {
  for (std::size_t r = 1; r <= 10; ++r) EnkoBun_Tbl[r].丸ダクト分割数 = 200;  // n = 100, past the 90 rows of old
  Defaults();
  Develop();
  EXPECT_EQ(IS().IkeiS_DevL1.size(), 101u);
  const std::vector<Entries> pieces = Outlines();
  EXPECT_NEAR(Runs(pieces[1]).at(1), Runs(pieces[0]).at(0), 0.01);
  for (std::size_t r = 1; r <= 10; ++r) EnkoBun_Tbl[r].丸ダクト分割数 = 60;
  Develop();
  // A generator line longer than the diagonal and the edge step it closes with.
  Maru_M.IS.gL[10] = 1e4;
  EXPECT_THROW(MaruIkeiSKan_Triangulate(), MathError);
}

// ---- As the program develops it.

class IkeiS_Run_Test : public IkeiS_Test {
 protected:
  void SetUp() override {
    IkeiS_Test::SetUp();
    Install_Catalogue();
  }
  static void Run() {
    Shape(IkeiS);
    Tenkai_Call_Item();
  }
};

// Pictures for a person: three and five pieces with strips, R-pipe corner cuts and V cuts, strip V cuts
// on the cylinders, centre notches and both marking lines; a count without a middle piece is refused
// through the run and stores nothing.
TEST_F(IkeiS_Run_Test, PicturesOfThreeAndFivePieces) {
  for (std::size_t r = 1; r <= 10; ++r) EnkoBun_Tbl[r].丸ダクト分割数 = 32;
  Allowances(7, 8, 9, 11);
  Cuts(1, 1, 1, 2, 2, 1);
  Maru_Marking_Mode = 2;
  for (const auto& [P, file] : {std::pair{3.0, "maru_ikei_skan_3"}, {5.0, "maru_ikei_skan_5"}}) {
    SCOPED_TRACE(file);
    Defaults(10, P);
    Run();
    ASSERT_EQ(Tenkai_Error_Text, "");
    ASSERT_EQ(Part_Count[0], 1);
    EXPECT_EQ(Tenkai_DrawMode, "描画_上");
    for (std::size_t k = 1; k <= static_cast<std::size_t>(P); ++k) EXPECT_GT(Item_Kind[1][8 + k], 0) << k;
    Png(1, file);
  }
  Defaults(25, 4);
  Run();
  EXPECT_EQ(Tenkai_Error_Text.find("丸異径S管はﾋﾟｰｽ数が 4 のため"), 0u) << Tenkai_Error_Text;
  EXPECT_EQ(Part_Count[0], 0);
}

}  // namespace
}  // namespace maru_ikeis_test
}  // namespace mrx6
