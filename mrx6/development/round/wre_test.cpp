// The round breeches piece against the values worked out from its sizes, against a model of the fitting
// in space (the main pipe cut by its two mitre planes, each branch between its free-end circle and its
// junction: the main pipe's cut below the crotch, a W1 cylinder on the branch axis meeting the plane of
// symmetry above it), and against what a shop checks on the flat pieces: edges laid against each other
// are as long as each other step for step, every triangle as long as its edges in space, every contour
// closed.
#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/round/wre.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "mrx6/common/numeric.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/round/reducing_fixture.h"
#include "mrx6/development/round/round.h"
#include "mrx6/development/settings/round_settings.h"
#include "platform/geometry/point3.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace maru_wre_test {
namespace {

using namespace reducing_test;
const std::string WRE = "丸WRE管";

using V3 = vb::Point3;

// The fitting in space: x across the main pipe from its W2-side generator, y up its axis from the free
// end, z square to the plane of the axes. The crotch point K lies on the main axis at F1; the W2 axis
// leans by θ towards x = 0, the W3 axis towards x = W1.
struct Model {
  double W1, W2, W3, th, F1, F2, F3;
  int H;
  double r1() const { return W1 / 2; }
  double d() const { return 180.0 / H; }
  V3 K() const { return {r1(), F1, 0}; }
  V3 Axis(int k) const {
    const double s = k == 2 ? -1 : 1;
    return {s * std::sin(th * Deg), std::cos(th * Deg), 0};
  }
  // Square to the branch axis in the plane of the axes, towards the other branch.
  V3 Inward(int k) const {
    const double s = k == 2 ? 1 : -1;
    return {s * std::cos(th * Deg), std::sin(th * Deg), 0};
  }
  // The main pipe's surface at girth division g (0 the W2-side generator, H the W3 side), cut by the
  // mitre plane through K whose normal bisects the main axis and the branch axis of that side.
  V3 Main_Cut(double g) const {
    const double a = g * d() * Deg;
    V3 p{r1() - r1() * std::cos(a), 0, r1() * std::sin(a)};
    const V3 u{0, 1, 0}, n = u + Axis(p.x <= r1() ? 2 : 3);
    p.y = F1 - n.x * (p.x - r1()) / n.y;
    return p;
  }
  // Branch k's end circle point i (0 outer, H inner, front half).
  V3 End(int k, int i) const {
    const double r = (k == 2 ? W2 : W3) / 2, F = k == 2 ? F2 : F3, a = i * d() * Deg;
    const V3 c = K() + F * Axis(k), m = Inward(k);
    return c + (-r * std::cos(a)) * m + V3{0, 0, r * std::sin(a)};
  }
  // Branch k's junction point i: the main cut up to the crotch line, then the W1 cylinder about the
  // branch axis where it meets the plane of symmetry x = r1; `along` gives its position along the axis.
  V3 Join(int k, int i, double* along = nullptr) const {
    const int Q = H / 2;
    if (i <= Q) return Main_Cut(k == 2 ? i : H - i);
    const double a = i * d() * Deg;
    const V3 v = Axis(k), m = Inward(k), off = (-r1() * std::cos(a)) * m + V3{0, 0, r1() * std::sin(a)};
    const double s = (r1() - K().x - off.x) / v.x;
    if (along != nullptr) *along = s;
    return K() + s * v + off;
  }
  // The junction segment i − 1 → i measured on the W1 cylinder: one W1 pitch round it and the rise along
  // its axis (the main axis below the crotch, the branch axis above).
  double Join_Segment(int k, int i) const {
    const double p1 = PI * W1 / 2 / H;
    const int Q = H / 2;
    double rise;
    if (i <= Q) {
      rise = Join(k, i).y - Join(k, i - 1).y;
    } else {
      double s1 = 0, s0 = 0;
      Join(k, i, &s1);
      if (i - 1 > Q) Join(k, i - 1, &s0);
      rise = s1 - s0;
    }
    return std::hypot(p1, rise);
  }
};

// The points of a branch's net (inner shape, from J(H) round to it again): E(i) and J(i) of the front
// half and of the mirrored half.
struct Net {
  std::vector<Pt2> E, J, EB, JB;
};
Net Net_Of(const Entries& kei, int H) {
  std::vector<Pt2> p{{kei[1], kei[2]}};
  for (std::size_t i = 3; i + 2 < kei.size(); i += 3) p.push_back({p.back().x + kei[i + 1], p.back().y + kei[i + 2]});
  const auto h = static_cast<std::size_t>(H);
  Net n;
  n.E.resize(h + 1), n.J.resize(h + 1), n.EB.resize(h + 1), n.JB.resize(h + 1);
  for (std::size_t i = 0; i <= h; ++i) {
    n.E[i] = p[h + 1 - i];
    n.EB[i] = p[h + 1 + i];
    n.JB[i] = p[3 * h + 2 - i];
    n.J[i] = p[3 * h + 2 + i];
  }
  return n;
}

// The half perimeter of an ellipse with semi-axes a and b, by many chords.
double Half_Ellipse(double a, double b) {
  double len = 0;
  const int n = 200000;
  for (int k = 0; k < n; ++k) {
    const double t0 = PI * k / n, t1 = PI * (k + 1) / n;
    len += std::hypot(a * (std::cos(t1) - std::cos(t0)), b * (std::sin(t1) - std::sin(t0)));
  }
  return len;
}

class Wre_Test : public Reducing_Test {
 protected:
  void SetUp() override {
    Reducing_Test::SetUp();
    Shape(WRE);
  }
  // The sizes as the check stores them: slot 41 = (180 − θ) / 2, C1 = r1 / sin θ.
  static void Item(double W1, double W2, double W3, double th, double F1, double F2, double F3,
                   std::array<double, 6> C = {}) {
    Entered_Sizes = {};
    Entered_Sizes[Sym::W1] = W1, Entered_Sizes[Sym::W2] = W2, Entered_Sizes[Sym::W3] = W3;
    Entered_Sizes[Sym::Sita1] = th;
    Entered_Sizes[Sym::F1] = F1, Entered_Sizes[Sym::F2] = F2, Entered_Sizes[Sym::F3] = F3;
    Entered_Sizes[Size_Slot::SitaR1] = (180 - th) / 2;
    Entered_Sizes[Sym::C1] = W1 / 2 / std::sin(th * Deg);
    const int slots[] = {Sym::C2, Sym::C3, Sym::C4, Sym::C5, Sym::C6, Sym::C7};
    for (std::size_t k = 0; k < 6; ++k) Entered_Sizes[static_cast<std::size_t>(slots[k])] = C[k];
  }
  void Default_Item(std::array<double, 6> C = {}) { Item(400, 300, 300, 30, 300, 400, 400, C); }
  void Develop() {
    Lists_Clear();
    Tenkai_MaruWRE(Part_View);
  }
  static const Maru_Wre& S() { return Maru_M.WRE; }
  static std::vector<Entries> Kei_Blocks() { return Blocks(Kei_List, Kei_Cnt, Op::Kei_Piece_End); }
  static double Step_Len(const Entries& e, std::size_t i) { return std::hypot(e[i + 1], e[i + 2]); }
};

// ---- State and tables.

TEST_F(Wre_Test, StateAndCutCurveOfTheDefaultItem) {
  Default_Item();
  Develop();
  const Maru_Wre& s = S();
  EXPECT_EQ(s.N, 60);
  EXPECT_EQ(s.Maru_DivHalf, 30);
  EXPECT_EQ(s.Maru_DivQuarter, 15);
  EXPECT_DOUBLE_EQ(s.Maru_StepAng, 6);
  EXPECT_NEAR(s.Maru_Pitch1, 20.944, 5e-4);
  EXPECT_NEAR(s.t, 15, 1e-12);
  EXPECT_NEAR(s.h0, 246.410, 5e-4);  // 300 − 200·tan 15°
  EXPECT_NEAR(s.C[1], 400, 1e-9);
  EXPECT_NEAR(s.Maru_WreCutW1[0][1], 246.410, 5e-4);
  EXPECT_NEAR(s.Maru_WreCutW1[30][1], 246.410, 5e-4);
  EXPECT_NEAR(s.Maru_WreCutW1[15][1], 300, 1e-9);
  EXPECT_NEAR(s.Maru_WreCutW1[15][0], 200, 1e-9);
  // The cut is V-shaped about row Q: rows Q − j and Q + j stand equally high.
  for (int j = 1; j <= 15; ++j) EXPECT_NEAR(s.Maru_WreCutW1[15 - j][1], s.Maru_WreCutW1[15 + j][1], 1e-9) << j;
  // The division follows W2 alone.
  EnkoBun_Tbl[5].丸ダクト分割数 = 40;  // W1 400 and W3 400 lie in band 5, W2 300 in band 4
  Item(400, 300, 400, 30, 300, 400, 400);
  Develop();
  EXPECT_EQ(S().Maru_DivHalf, 30);
  Item(400, 400, 300, 30, 300, 400, 400);
  Develop();
  EXPECT_EQ(S().Maru_DivHalf, 20);
}

// ---- What a shop checks.

TEST_F(Wre_Test, TrianglesAreAsLongAsTheirEdgesInSpace) {
  for (const auto& [W2, W3, F2, F3] : {std::array<double, 4>{300, 300, 400, 400}, {300, 200, 400, 350}, {400, 400, 500, 500}}) {
    SCOPED_TRACE(W3);
    Item(400, W2, W3, 30, 300, F2, F3);
    Develop();
    const Model m{400, W2, W3, 30, 300, F2, F3, S().Maru_DivHalf};
    const std::vector<Entries> kei = Kei_Blocks();
    ASSERT_EQ(kei.size(), 3u);
    for (int k : {2, 3}) {
      SCOPED_TRACE(k);
      const Net n = Net_Of(kei[static_cast<std::size_t>(k - 1)], m.H);
      const double pk = PI * (k == 2 ? W2 : W3) / 2 / m.H;
      for (const bool mirror : {false, true}) {
        const std::vector<Pt2>& E = mirror ? n.EB : n.E;
        const std::vector<Pt2>& J = mirror ? n.JB : n.J;
        for (int i = 0; i <= m.H; ++i) {
          const auto u = static_cast<std::size_t>(i);
          EXPECT_NEAR(Dist(E[u], J[u]), Length(m.End(k, i) - m.Join(k, i)), 1e-6) << "generator " << i;
          if (i == 0) continue;
          EXPECT_NEAR(Dist(E[u - 1], J[u]), Length(m.End(k, i - 1) - m.Join(k, i)), 1e-6) << "diagonal " << i;
          EXPECT_NEAR(Dist(J[u - 1], J[u]), m.Join_Segment(k, i), 1e-6) << "junction " << i;
          EXPECT_NEAR(Dist(E[u - 1], E[u]), pk, 1e-6) << "end " << i;
        }
      }
    }
  }
}

TEST_F(Wre_Test, MainCutEdgeMatchesEachBranchJunctionStepForStep) {
  Default_Item();
  Develop();
  const int H = 30, Q = 15;
  const std::vector<Entries> kei = Kei_Blocks();
  // The main pipe's net: start, the rise at girth 0, then the cut's 2H steps.
  const Entries& main = kei[0];
  auto cut = [&](int g) { return Step_Len(main, static_cast<std::size_t>(6 + 3 * (g - 1))); };  // girth g − 1 → g
  auto join = [&](int k, bool mirror, int i) {
    const Net n = Net_Of(kei[static_cast<std::size_t>(k - 1)], H);
    const auto& J = mirror ? n.JB : n.J;
    return Dist(J[static_cast<std::size_t>(i - 1)], J[static_cast<std::size_t>(i)]);
  };
  double w2 = 0, w3 = 0;
  for (int i = 1; i <= Q; ++i) {
    SCOPED_TRACE(i);
    // W2 side: girth 0..Q at the front, 2H − Q..2H at the back; W3 side: H − Q..H and H..H + Q.
    EXPECT_NEAR(join(2, false, i), cut(i), 1e-9);
    EXPECT_NEAR(join(2, true, i), cut(2 * H + 1 - i), 1e-9);
    EXPECT_NEAR(join(3, false, i), cut(H + 1 - i), 1e-9);
    EXPECT_NEAR(join(3, true, i), cut(H + i), 1e-9);
    w2 += cut(i) + cut(2 * H + 1 - i);
    w3 += cut(H + 1 - i) + cut(H + i);
  }
  EXPECT_NEAR(w2, 639.439, 5e-4);
  EXPECT_NEAR(w3, 639.439, 5e-4);
  // The half ellipse of the mitre: semi-axes 200 and 200 / cos 15° = 207.055.
  EXPECT_NEAR(Half_Ellipse(200, 200 / std::cos(15 * Deg)), 639.449, 5e-4);
  EXPECT_NEAR(w2, Half_Ellipse(200, 200 / std::cos(15 * Deg)), 0.02);
  // Each end curve is π·W2 long.
  for (int k : {2, 3}) {
    const Net n = Net_Of(kei[static_cast<std::size_t>(k - 1)], H);
    double end = 0;
    for (std::size_t i = 1; i <= 30; ++i) end += Dist(n.E[i - 1], n.E[i]) + Dist(n.EB[i - 1], n.EB[i]);
    EXPECT_NEAR(end, 942.478, 5e-4);
  }
}

TEST_F(Wre_Test, TheBranchesSeamEdgesAreEqualAlsoForUnequalBranches) {
  Item(400, 300, 200, 30, 300, 400, 400);
  Develop();
  const int H = 30, Q = 15;
  const std::vector<Entries> kei = Kei_Blocks();
  const Net n2 = Net_Of(kei[1], H), n3 = Net_Of(kei[2], H);
  double len = 0;
  for (std::size_t i = Q + 1; i <= H; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(Dist(n2.J[i - 1], n2.J[i]), Dist(n3.J[i - 1], n3.J[i]), 1e-9);
    EXPECT_NEAR(Dist(n2.JB[i - 1], n2.JB[i]), Dist(n3.JB[i - 1], n3.JB[i]), 1e-9);
    len += Dist(n2.J[i - 1], n2.J[i]) + Dist(n2.JB[i - 1], n2.JB[i]);
  }
  EXPECT_NEAR(len, 968.599, 5e-4);
  EXPECT_NEAR(Half_Ellipse(200, 400), 968.845, 5e-4);  // 200 and 200 / sin 30°
}

TEST_F(Wre_Test, EqualBranchesGiveCongruentPiecesAndEveryBlockCloses) {
  Allowances(0, 0, 13, 17);
  Cuts(1, 0, 1, 2, 2, 1);
  Default_Item({10, 10, 10, 10, 10, 10});
  Develop();
  const std::vector<Entries> o = Outlines();
  ASSERT_EQ(o.size(), 3u);
  Expect_Entries(o[1], o[2], 1e-9);
  Expect_Closed(o);
  Expect_Finite();
  for (const Entries& k : Kei_Blocks()) {
    double x = k[1], y = k[2];
    for (std::size_t i = 3; i + 2 < k.size(); i += 3) x += k[i + 1], y += k[i + 2];
    EXPECT_NEAR(x, k[1], 1e-9);
    EXPECT_NEAR(y, k[2], 1e-9);
  }
  // Every corner treatment of the main pipe and of the four branch corners, and one strip left off on
  // either side.
  Expect_Closed_For_Every_Corner([&] { Develop(); });
}

// ---- Allowances and corners, by hand.

// A contour's points and the code of the move that reaches each (the start point has 4).
struct Walk {
  std::vector<Pt2> p;
  std::vector<double> code;
};
Walk Walk_Of(const Entries& c) {
  Walk w{{{c[1], c[2]}}, {4}};
  for (std::size_t i = 3; i + 2 < c.size(); i += 3) {
    w.p.push_back({w.p.back().x + c[i + 1], w.p.back().y + c[i + 2]});
    w.code.push_back(c[i]);
  }
  return w;
}
std::size_t Find(const Walk& w, Pt2 q, std::size_t from = 0) {
  for (std::size_t i = from; i < w.p.size(); ++i)
    if (Dist(w.p[i], q) < 1e-7) return i;
  return w.p.size();
}
Pt2 Unit2(Pt2 a, Pt2 b) {
  const double l = Dist(a, b);
  return {(b.x - a.x) / l, (b.y - a.y) / l};
}
Pt2 Plus(Pt2 a, double k, Pt2 u) { return {a.x + k * u.x, a.y + k * u.y}; }

TEST_F(Wre_Test, JunctionAllowancesAndTheCrotchSteps) {
  struct Case {
    const char* label;
    double Am, Ab;
    std::size_t moves;
  } cases[] = {{"both alike", 10, 10, 4 * 30 + 2}, {"main pipe only", 10, 0, 4 * 30 + 4}, {"other branch only", 0, 10, 4 * 30 + 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Default_Item({0, 7, c.Ab, c.Ab, c.Am, c.Am});
    Develop();
    const Net n = Net_Of(Kei_Blocks()[1], 30);
    const Walk w = Walk_Of(Outlines()[1]);
    ASSERT_EQ(w.p.size(), c.moves + 1);
    EXPECT_NEAR(Dist(w.p.back(), w.p.front()), 0, 1e-9);
    const Pt2 P = n.J[15];
    // Each junction point moved away from its end point along its generator; the end points by B = 7.
    for (std::size_t i : {std::size_t{3}, std::size_t{20}}) {
      const double a = i < 15 ? c.Am : c.Ab;
      EXPECT_LT(Find(w, Plus(n.J[i], a, Unit2(n.E[i], n.J[i]))), w.p.size()) << i;
      EXPECT_LT(Find(w, Plus(n.E[i], 7, Unit2(n.J[i], n.E[i]))), w.p.size()) << i;
    }
    if (c.Am > 0 && c.Ab > 0) {
      EXPECT_LT(Find(w, Plus(P, 10, Unit2(n.E[15], P))), w.p.size());  // row Q offset like its neighbours
      EXPECT_EQ(Find(w, P), w.p.size());                                 // no step back to the crotch
      continue;
    }
    // The run meets the crotch point once on each half, stepping square to the segment beside it.
    const std::size_t at = Find(w, P, w.p.size() / 2);
    ASSERT_LT(at, w.p.size());
    if (c.Am > 0) {
      const Pt2 U = w.p[at - 1];
      EXPECT_NEAR(Dist(U, P), 10, 1e-9);
      // Square to the last main-pipe segment, on the side away from the end curve.
      EXPECT_NEAR((U.x - P.x) * (n.J[14].x - P.x) + (U.y - P.y) * (n.J[14].y - P.y), 0, 1e-7);
      EXPECT_LT(U.y, P.y);
      EXPECT_EQ(w.code[at - 1], Op::Line_Curve_Last);
      EXPECT_EQ(w.code[at], Op::Line);
      EXPECT_EQ(w.code[at + 1], Op::Line_Curve_First);
      EXPECT_NEAR(Dist(w.p[at + 1], n.J[16]), 0, 1e-9);
    } else {
      const Pt2 V = w.p[at + 1];
      EXPECT_NEAR(Dist(V, P), 10, 1e-9);
      // Square to the first segment of the seam with the other branch, away from the end curve.
      EXPECT_NEAR((V.x - P.x) * (n.J[16].x - P.x) + (V.y - P.y) * (n.J[16].y - P.y), 0, 1e-7);
      EXPECT_LT(V.y, P.y);
      EXPECT_EQ(w.code[at], Op::Line_Curve_Last);
      EXPECT_EQ(w.code[at + 1], Op::Line);
      EXPECT_EQ(w.code[at + 2], Op::Line_Curve_First);
      EXPECT_NEAR(Dist(w.p[at - 1], n.J[14]), 0, 1e-9);
    }
    // The mirrored half steps the same way.
    EXPECT_LT(Find(w, n.JB[15]), w.p.size());
  }
}

TEST_F(Wre_Test, SeamLinesAndCornerTreatments) {
  const Maru_Wre& s = S();
  // S = 0: no corner pattern of the S side applies; the piece starts at J'(H) and runs to E'(H).
  Default_Item({10, 7, 10, 10, 10, 10});
  Allowances(0, 0, 0, 17);
  Cuts(0, 0, 0, 0, 1, 2);
  Develop();
  const Entries plain = Outlines()[1];
  Cuts(0, 0, 1, 2, 1, 2);
  Develop();
  Expect_Entries(Outlines()[1], plain, 0);
  EXPECT_NEAR(plain[3 + 1], s.Maru_WreEnd2[30][7] - s.Maru_WreJoin2[30][11], 1e-9);
  EXPECT_EQ(plain[3], Op::Line_Mark_Both);

  // Strips: the seam line S out from the seam generator, its corners on the allowance curves' last
  // segments; a corner-cut width of 0 leaves the cut point on the corner; V cuts by the S側上 record.
  Allowances(0, 0, 13, 17);
  Cuts(0, 0, 2, 1, 1, 2);
  Maru_RCut[1].コーナーカットW = {0, 0, 0};
  Develop();
  const Net n = Net_Of(Kei_Blocks()[1], 30);
  const Wre_Corners& K = s.K2;
  const Pt2 sh{s.Maru_WreJoin2[30][1], s.Maru_WreJoin2[15][2]};  // layout to piece coordinates
  auto pc = [&](Wre_Pt p) { return Pt2{p.x - sh.x, p.y - sh.y}; };
  const Pt2 Ea = pc({s.Maru_WreEnd2[30][7], s.Maru_WreEnd2[30][8]}), Ea1 = pc({s.Maru_WreEnd2[29][7], s.Maru_WreEnd2[29][8]});
  const Pt2 Ja = pc({s.Maru_WreJoin2[30][11], s.Maru_WreJoin2[30][12]}), Ja1 = pc({s.Maru_WreJoin2[29][11], s.Maru_WreJoin2[29][12]});
  EXPECT_EQ(K.sig_H, 1);
  EXPECT_NEAR(Side(n.J[30], n.E[30], pc(K.S_up)), 13, 1e-9);   // 13 outward (left of the generator)
  EXPECT_NEAR(Side(n.J[30], n.E[30], pc(K.S_low)), 13, 1e-9);
  EXPECT_NEAR(Side(Ea1, Ea, pc(K.S_up)), 0, 1e-7);             // on the last end-allowance segment
  EXPECT_NEAR(Side(Ja1, Ja, pc(K.S_low)), 0, 1e-7);
  EXPECT_NEAR(Dist(pc(K.LSU), pc(K.S_up)), 0, 1e-12);
  const Walk w = Walk_Of(Outlines()[1]);
  EXPECT_NEAR(Dist(w.p[0], pc(K.S_low)), 0, 1e-9);   // S側下 notch: the piece starts at the corner
  EXPECT_NEAR(Dist(w.p[1], pc(K.S_up)), 0, 1e-9);    // the seam line to the (zero) cut point
  EXPECT_NEAR(Dist(w.p[2], Ea), 0, 1e-9);            // the cut down to the allowance end
  EXPECT_EQ(w.code[3], Op::Line_Curve_First);
  // The closing notch at S側下: J'(H) → V2 → V1 → S_low, V1 on the allowance edge 6 beyond J'(H), V2 on
  // the seam generator 2 from it.
  const std::size_t last = w.p.size() - 1;
  EXPECT_NEAR(Dist(w.p[last - 3], Ja), 0, 1e-9);
  const Pt2 V2 = w.p[last - 2], V1 = w.p[last - 1];
  EXPECT_NEAR(Dist(V2, Ja), 2, 1e-9);
  EXPECT_NEAR(Side(n.J[30], n.E[30], V2), Side(n.J[30], n.E[30], Ja), 1e-9);
  EXPECT_NEAR(Dist(V1, Ja), 6, 1e-9);
  EXPECT_NEAR(Side(Ja1, Ja, V1), 0, 1e-7);
  EXPECT_NEAR(Dist(Ja, V1) + Dist(V1, pc(K.S_low)), Dist(Ja, pc(K.S_low)), 1e-7);
  // W側上 notch and W側下 corner cut: W2 300 is not above the S側上 limit 350, so the widths of class 1
  // (W側下 2 + 4 = 6).
  EXPECT_EQ(s.class2, 1);
  EXPECT_NEAR(Dist(pc(K.LWL), pc(K.W_low)), 6, 1e-9);
  EXPECT_LT(Find(w, pc(K.LWL)), w.p.size());
  EXPECT_LT(Find(w, pc(K.V1[2])), w.p.size());
  Expect_Closed(Outlines());
}

TEST_F(Wre_Test, ASeamGeneratorPointingDownTurnsTheOffsetsWithIt) {
  // A wide main pipe with a thin, short branch: the branch unrolls past a quarter turn and its seam
  // generator points down.
  for (std::size_t r = 1; r <= 10; ++r) EnkoBun_Tbl[r].丸ダクト分割数 = 24;
  Allowances(0, 0, 13, 17);
  Cuts(0, 0, 1, 2, 2, 1);
  Item(1000, 20, 20, 80, 500, 500, 500, {10, 7, 10, 10, 10, 10});
  Develop();
  const Maru_Wre& s = S();
  const Wre_Corners& K = s.K2;
  ASSERT_EQ(K.sig_H, -1);
  const auto& E = s.Maru_WreEnd2;
  const auto& J = s.Maru_WreJoin2;
  const Pt2 EH{E[12][1], E[12][2]}, JH{J[12][1], J[12][2]}, E1{E[11][1], E[11][2]};
  // The strip lies on the far side of the seam generator from the body (generator H − 1).
  EXPECT_LT(Side(JH, EH, {K.P1.x, K.P1.y}) * Side(JH, EH, E1), 0);
  EXPECT_NEAR(std::fabs(Side(JH, EH, {K.P1.x, K.P1.y})), 13, 1e-9);
  // The end allowance still moves away from the junction: B = 7 beyond E(H) along the generator.
  const Pt2 Ea{E[12][7], E[12][8]};
  EXPECT_NEAR(Dist(Ea, JH), Dist(EH, JH) + 7, 1e-9);
  Expect_Closed(Outlines());
  Expect_Finite();
}

// ---- Streams.

TEST_F(Wre_Test, TheMainPipeStreamByHand) {
  for (std::size_t r = 1; r <= 10; ++r) EnkoBun_Tbl[r].丸ダクト分割数 = 8;
  Allowances(0, 0, 13, 17);
  Maru_Marking_Mode = 2;
  Default_Item({10, 10, 10, 10, 10, 10});
  // H 4, Q 2: the cut rises r1·(cos a(i−1) − cos a(i))·tan 15° over rows 1, 2 and falls as much over 3, 4.
  const double G = 400 * PI, p = G / 8, h0 = 300 - 200 * std::tan(15 * Deg), y0 = h0 + 10;
  const std::vector<double> d = Rises(400, 15, 4);  // rows 1..4 of a cut rising all the way
  const double up[] = {0, d[1], d[2], -d[2], -d[1]};
  struct Case {
    int16_t kp;
    Entries left, right, bottom;
    double start;
  } cases[] = {
      {0, {3073, 0, y0, 1, 13, 0}, {1, 17, 0, 3073, 0, -y0, 1, -17, 0}, {1, -(13 + G), 0}, 0},
      {1, {3073, 0, y0, 1, 13 - 4, 0, 1, 4, -2, 1, 0, 2},
       {1, 0, -2, 1, 4, 2, 1, 17 - 4, 0, 3073, 0, -y0, 1, -(17 - 4), 0, 1, -4, 2, 1, 0, -2},
       {1, -G, 0, 1, 0, 2, 1, -4, -2, 1, -(13 - 4), 0}, 0},
      {2, {3073, 0, y0 - 6, 1, 13, 3}, {1, 17, -5, 3073, 0, -(y0 - 10), 1, -17, -5}, {1, -G, 0, 1, -13, 3}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kp);
    Cuts(c.kp, 0);
    Develop();
    Entries want{4, 0, c.start};
    want.insert(want.end(), c.left.begin(), c.left.end());
    const double f1[] = {0, 257, 513, 257, 1}, f2[] = {0, 1, 513, 257, 513};
    for (const double* f : {f1, f2})
      for (int i = 1; i <= 4; ++i) Put(want, {f[i], p, up[i]});
    want.insert(want.end(), c.right.begin(), c.right.end());
    want.insert(want.end(), c.bottom.begin(), c.bottom.end());
    want.push_back(Op::Piece_End);
    Expect_Entries(Outlines()[0], want);
    // The net, the joint lines of both strips and the area of the sheet with its strips.
    Entries kei{4, 13, 0, 1, 0, h0};
    for (int pass = 0; pass < 2; ++pass)
      for (int i = 1; i <= 4; ++i) Put(kei, {1, p, up[i]});
    Put(kei, {1, 0, -h0, 1, -G, 0, 254});
    Expect_Entries(Kei_Blocks()[0], kei);
    Expect_Entries(Blocks(Rib_List, Rib_Cnt, Op::Piece_End)[0], {4, 13, 0, 10, 0, h0, 4, G, 0, 10, 0, -h0, 253});
    // The sheet (13 + G + 17) × y0 and, over the girth, the strip under the cut's rises.
    double cap = 0, y = 0;
    for (int pass = 0; pass < 2; ++pass)
      for (int i = 1; i <= 4; ++i) cap += p * (y + up[i] / 2), y += up[i];
    EXPECT_NEAR(Kind_Now[9], ((13 + G + 17) * y0 + cap) / 1e6, 1e-12);
  }
}

// The codes of a branch outline with strips 13 and 17, allowances 10 and each R管等 corner pattern: S側上
// V cut, S側下 corner cut, W側上 corner cut, W側下 V cut (N 8: H 4, Q 2).
TEST_F(Wre_Test, TheBranchOutlineCodesForEachCornerPattern) {
  for (std::size_t r = 1; r <= 10; ++r) EnkoBun_Tbl[r].丸ダクト分割数 = 8;
  Allowances(0, 0, 13, 17);
  Cuts(0, 0, 1, 2, 2, 1);
  Default_Item({10, 10, 10, 10, 10, 10});
  Develop();
  const std::vector<Entries> o = Outlines();
  ASSERT_EQ(o.size(), 3u);
  const Entries codes = {3073,                      // S seam line, from the S側下 cut point
                         1, 1, 1, 257, 1, 1, 513,   // S側上 notch, front end curve rows 4..1
                         257, 1, 1, 513, 1,         // mirror end curve rows 1..4, W側上 cut
                         3073,                      // W seam line, to the W側下 corner
                         1, 1, 1, 257, 513, 257, 513,  // W側下 notch, mirror junction rows 4..1
                         257, 513, 257, 513, 1};    // front junction rows 1..4, S側下 cut
  for (std::size_t k : {1, 2}) {
    SCOPED_TRACE(k);
    Entries got;
    for (std::size_t i = 3; i + 2 < o[k].size(); i += 3) got.push_back(o[k][i]);
    Expect_Entries(got, codes, 0);
    EXPECT_EQ(o[k].back(), Op::Piece_End);
  }
  Expect_Closed(o);
  // The rib blocks: 99, 99 4 (start at J(H)) and, with marking lines, both seam generators; folds empty.
  Maru_Marking_Mode = 3;
  Develop();
  const Maru_Wre& s = S();
  const auto& E = s.Maru_WreEnd2;
  const auto& J = s.Maru_WreJoin2;
  const Entries ori = Stream(Ori_List, Ori_Cnt);
  Entries want_ori;
  for (int k = 0; k < 3; ++k) Put(want_ori, {99, 253});
  Expect_Entries(ori, want_ori, 0);
  const std::vector<Entries> rb = Blocks(Rib_List, Rib_Cnt, Op::Piece_End);
  ASSERT_EQ(rb.size(), 3u);
  Expect_Entries(rb[1], {4, 0, J[4][2] - J[2][2], 10, E[4][1] - J[4][1], E[4][2] - J[4][2], 4, -2 * E[4][1], 0, 10,
                         E[4][1] - J[4][1], J[4][2] - E[4][2], 253});
}

// ---- As the program develops it.

class Wre_Run_Test : public Wre_Test {
 protected:
  void SetUp() override {
    Wre_Test::SetUp();
    Install_Catalogue();
  }
  static void Run() {
    Shape(WRE);
    Tenkai_Call_Item();
  }
};

TEST_F(Wre_Run_Test, ThreePiecesTheirAreasAndThreeMarkPlaces) {
  Allowances(0, 0, 13, 17);
  Cuts(1, 0, 1, 2, 2, 1);
  Maru_Marking_Mode = 2;
  Default_Item({10, 10, 10, 10, 10, 10});
  Run();
  ASSERT_EQ(Tenkai_Error_Text, "");
  ASSERT_EQ(Part_Count[0], 1);
  for (std::size_t k = 9; k <= 11; ++k) EXPECT_GT(Item_Kind[1][k], 0) << k;
  EXPECT_NEAR(Item_Kind[1][10], Item_Kind[1][11], 1e-12);
  EXPECT_EQ(Item_Kind[1][12], 0);
  const Tenkai_Marking_Rec& mk = Item_Marking[1];
  // Three entries, one per piece; no fourth.
  EXPECT_EQ(mk.Marking[4].X1, 0);
  EXPECT_EQ(mk.Marking[4].Y1, 0);
  EXPECT_NEAR(mk.Marking[1].X1, 200 * PI, 1e-9);
  EXPECT_NEAR(mk.Marking[1].Y1, -30, 1e-9);
  const Maru_Wre& s = S();
  EXPECT_NEAR(mk.Marking[2].X1, std::fabs(s.Maru_WreJoin2[30][1]), 1e-9);
  EXPECT_NEAR(mk.Marking[2].Y1, std::fabs(s.Maru_WreJoin2[15][2]) - 20, 1e-9);
  // The mark sits 20 below generator 0's junction point in the piece.
  EXPECT_LT(s.Maru_WreJoin2[30][1], 0);
  EXPECT_LT(s.Maru_WreJoin2[15][2], 0);
  Png(1, "maru_wre");
}

TEST_F(Wre_Test, NoStripsLeaveTheRibBlocksEmptyAndTheRibFlagOff) {
  Default_Item({10, 10, 10, 10, 10, 10});
  Maru_Marking_Mode = 2;
  Develop();
  Entries want;
  for (int k = 0; k < 3; ++k) Put(want, {99, 253});
  Expect_Entries(Stream(Rib_List, Rib_Cnt), want, 0);
  EXPECT_EQ(Rib_Ari, 0);
}

// A branch as wide as a big main pipe lays its W corners beyond 3000 from generator 0: the true crossings,
// on the allowance edges and the seam line.
TEST_F(Wre_Test, CornersOfALargeBranchAreTheTrueCrossings) {
  Allowances(0, 0, 13, 17);
  Item(2600, 2600, 2600, 30, 1500, 2500, 2500, {10, 10, 10, 10, 10, 10});
  Develop();
  const Maru_Wre& s = S();
  const Wre_Corners& K = s.K2;
  const auto& JB = s.Maru_WreJoin2B;
  const std::size_t h = static_cast<std::size_t>(s.Maru_DivHalf);
  EXPECT_GT(K.W_low.x, 3000);
  EXPECT_NEAR(Side({JB[h - 1][11], JB[h - 1][12]}, {JB[h][11], JB[h][12]}, {K.W_low.x, K.W_low.y}), 0, 1e-6);
  EXPECT_NEAR(Side({K.P3.x, K.P3.y}, {K.P4.x, K.P4.y}, {K.W_low.x, K.W_low.y}), 0, 1e-6);
  EXPECT_GT(Dist({K.W_low.x, K.W_low.y}, {K.P4.x, K.P4.y}), 1);  // not the seam line's own end
  Expect_Closed(Outlines());
}

TEST_F(Wre_Run_Test, RefusedItemsStoreNothingAndSayWhy) {
  struct Case {
    const char* label;
    double arcs, us, c4;
    double F2;
    std::string reason;
  } cases[] = {
      {"no division", 0, 13, 10, 400, "円弧分割設定の4行目は分割数が0のため"},
      {"a negative strip", 60, -1, 10, 400, "丸WRE管の内ﾊｾﾞｼﾛ_Sが -1 とマイナスのため"},
      {"a negative allowance", 60, 13, -2, 400, "丸WRE管のC_W2W3ﾊｾﾞが -2 とマイナスのため"},
      // W2 = W1 ending 300 along its axis, short of the top of the seam between the branches (346): its
      // inner generators have no length and their triangles cannot close.
      {"a branch cut off inside the other", 60, 13, 10, 300, "丸WRE管の2枚目の板は寸法どおりの実長で三角形が閉じない"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EnkoBun_Tbl[4].丸ダクト分割数 = c.arcs;
    Allowances(0, 0, c.us, 17);
    Item(400, c.F2 == 300 ? 400 : 300, 300, 30, 300, c.F2, 400, {10, 10, c.c4, c.c4, c.c4, c.c4});
    Run();
    EXPECT_EQ(Tenkai_Error_Text.find(c.reason), 0u) << Tenkai_Error_Text;
    EXPECT_EQ(Part_Count[0], 0);
    EXPECT_EQ(Item_Zahyou_Last[1], 0);
  }
}

// A division finer than the old fixed tables held (H 120: 4H + 4 polygon entries, rows past 100).
TEST_F(Wre_Test, AFineDivisionSizesItsTables) {
  EnkoBun_Tbl[4].丸ダクト分割数 = 240;
  Allowances(0, 0, 13, 17);
  Default_Item({10, 10, 10, 0, 10, 10});
  Develop();
  EXPECT_EQ(S().Maru_DivHalf, 120);
  Expect_Closed(Outlines());
  Expect_Finite();
  double end = 0;
  const Net n = Net_Of(Kei_Blocks()[1], 120);
  for (std::size_t i = 1; i <= 120; ++i) end += Dist(n.E[i - 1], n.E[i]) + Dist(n.EB[i - 1], n.EB[i]);
  EXPECT_NEAR(end, 300 * PI, 1e-9);
}

}  // namespace
}  // namespace maru_wre_test
}  // namespace mrx6
