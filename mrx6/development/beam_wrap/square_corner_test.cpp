// The square-cornered beam wrap's triangulated geometry and wrap-plate edges: an unskewed plate worked by
// hand edge by edge, and skewed plates checked as a shop would: every developed edge and every diagonal
// between the corners of the two long edges as long as the true distance between those corners of the
// folded wrap, and the plate's corners closing through the end-2 edge as drawn.
#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/beam_wrap/square_corner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/common/entry_shape_state.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/plate_fixture.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/beam_wrap/beam_wrap.h"
#include "mrx6/development/core/detour_edges.h"
#include "mrx6/development/core/detour_state.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace hari_ryo_test {
namespace {

const std::string N = Tuma_Cut_None, G = Tuma_Cut_Slope, C = Tuma_Cut_Corner, KO = Tuma_Cut_Skew;

class Hari_Ryo_Test : public Erubo_Plate_Test {
 protected:
  // The module the test's last development returned.
  Hari_Module module_;
  struct Pt {
    double x, y;
  };
  void SetUp() override {
    Erubo_Plate_Test::SetUp();
    folds_ = 0;
    TyokuSun_W1 = TyokuSun_W2 = 0;
    Rib_Ari = 0;
    Mimi_Set = {0, 1, 1};
    Corner_RightCut_S = {0, 0, 0};
    Corner_RightCut_W = {0, 0, 0};
    Shape("ﾊﾘﾏｷ_両角");
    // Ends 400 × 200, the middle 400 × 200, drops of 300 over runs of 500 on both sides, the middle run
    // 300; collars of 100 at all four ends and no straights beside the middle: every slope is a 300-400-500
    // triangle.
    auto& s = Entered_Sizes;
    s = {};
    s[0] = s[2] = s[4] = 400;
    s[1] = s[3] = s[5] = 200;
    s[8] = s[9] = 300;
    s[12] = s[14] = 500, s[13] = 300;
    s[31] = s[32] = s[35] = s[36] = 100;
    Sizes_M();
  }

  // The driver into a fresh part: two wrap plates and two side plates, each plate checked as a shop would:
  // every contour closed; a wrap plate's area the shoelace of its inner shape and every fold line from one
  // edge of the plate to another; each side plate's long edges as long as the wrap-plate lines they are
  // seamed to (the top plate's line 1 to line 1 of wrap plate 2, its line 2 to line 1 of wrap plate 1; the
  // bottom plate's to the lines 2).
  void Develop(const std::string& picture = "") {
    Part_Next();
    module_ = Develop_Hari(Part_View);
    EXPECT_EQ(Outline_List[static_cast<std::size_t>(Outline_Cnt)], 254);
    const Hari_Module& m = module_;
    const auto wrap_line = [&](int side, int line) {
      const int n = m.Hari_PlateOut[side == 1 ? (line == 1 ? 6 : 9) : (line == 1 ? 12 : 15)];
      double sum = 0;
      for (int k = 1; k <= n; ++k) sum += std::hypot(m.Hari_WrapEdgeTbl[side][line][k].dx, m.Hari_WrapEdgeTbl[side][line][k].dy);
      return sum;
    };
    const auto side_line = [&](int side, int line, int n) {
      double sum = 0;
      for (int k = 1; k <= n; ++k) {
        const Hari_EdgeRec& r = Hari_Edge[side][line][k];
        EXPECT_NEAR(r.length, std::hypot(r.dx, r.dy), 1e-9);
        sum += r.length;
      }
      return sum;
    };
    const int16_t top = m.Hari_PlateOut[2];
    EXPECT_NEAR(side_line(1, 1, top), wrap_line(2, 1), 1e-6);
    EXPECT_NEAR(side_line(1, 2, top), wrap_line(1, 1), 1e-6);
    int16_t countA = 0, countB = 0;
    for (int k = 1; k <= 5; ++k) {
      if (Hari_Edge[2][1][k].length > 0) countA = static_cast<int16_t>(k);
      if (Hari_Edge[2][2][k].length > 0) countB = static_cast<int16_t>(k);
    }
    EXPECT_NEAR(side_line(2, 1, countA), wrap_line(2, 2), 1e-6);
    EXPECT_NEAR(side_line(2, 2, countB), wrap_line(1, 2), 1e-6);
    const std::vector<double> out = Stream(Outline_List, Outline_Cnt);
    int contours = 0;
    for (std::size_t i = 0; i + 1 < out.size(); ++i) {
      if (out[i] != 99 || out[i + 1] != 4) continue;
      ++contours;
      const Contour_Walk w = Walk_Contour(out, i + 1);
      EXPECT_LT(std::hypot(w.points.front().first - w.points.back().first,
                           w.points.front().second - w.points.back().second), 0.005) << "contour " << contours;
    }
    EXPECT_EQ(contours, 4);
    const std::vector<double> kei = Stream(Kei_List, Kei_Cnt), ori = Stream(Ori_List, Ori_Cnt);
    std::size_t ki = 0, oi = 0;
    for (int p = 1; p <= 2; ++p) {
      SCOPED_TRACE("wrap plate " + std::to_string(p));
      while (ki + 1 < kei.size() && !(kei[ki] == 99 && kei[ki + 1] == 4)) ++ki;
      ASSERT_LT(ki + 3, kei.size());
      std::vector<Pt> shape{{kei[ki + 2], kei[ki + 3]}};
      for (ki += 4; ki < kei.size() && kei[ki] != 254; ki += 3) {
        shape.push_back({shape.back().x + kei[ki + 1], shape.back().y + kei[ki + 2]});
      }
      EXPECT_LT(Dist(shape.front(), shape.back()), 1e-6);
      double sum = 0;
      for (std::size_t k = 0; k + 1 < shape.size(); ++k) sum += shape[k].x * shape[k + 1].y - shape[k + 1].x * shape[k].y;
      EXPECT_NEAR(Plate_Area(p), std::fabs(sum) / 2 / 1e6, 1e-9);
      // The fold group: 99, then its start (99, 4, x, y), moves (4) and lines (10, 20) until 253.
      while (oi + 1 < ori.size() && !(ori[oi] == 99 && ori[oi + 1] == 4)) ++oi;
      ASSERT_LT(oi + 3, ori.size());
      Pt pen{ori[oi + 2], ori[oi + 3]};
      for (oi += 4; oi < ori.size() && ori[oi] != 253; oi += 3) {
        const Pt to{pen.x + ori[oi + 1], pen.y + ori[oi + 2]};
        if (ori[oi] == 10 || ori[oi] == 20) {
          EXPECT_LT(On_Edge(shape, pen), 1e-6) << "fold line from (" << pen.x << ", " << pen.y << ")";
          EXPECT_LT(On_Edge(shape, to), 1e-6) << "fold line to (" << to.x << ", " << to.y << ")";
          ++folds_;
        }
        pen = to;
      }
    }
    if (!picture.empty()) {
      Part_Close(Part_View);
      View_Scale = Preview_Scale(1600, 1400);
      Png(1, picture);
    }
  }
  static double On_Edge(const std::vector<Pt>& line, Pt p) {
    double best = 1e300;
    for (std::size_t k = 0; k + 1 < line.size(); ++k) {
      const double dx = line[k + 1].x - line[k].x, dy = line[k + 1].y - line[k].y, l2 = dx * dx + dy * dy;
      double t = l2 > 0 ? ((p.x - line[k].x) * dx + (p.y - line[k].y) * dy) / l2 : 0;
      t = std::max(0.0, std::min(1.0, t));
      best = std::min(best, std::hypot(line[k].x + t * dx - p.x, line[k].y + t * dy - p.y));
    }
    return best;
  }
  static inline int folds_ = 0;

  // The corners of one long edge: the start and the end of every edge.
  std::vector<Pt> Corners(int side, int line, int count, Pt start) {
    std::vector<Pt> p{start};
    for (int k = 1; k <= count; ++k) {
      const Hari_EdgeRec& r = module_.Hari_WrapEdgeTbl[side][line][k];
      p.push_back({p.back().x + r.dx, p.back().y + r.dy});
      EXPECT_NEAR(r.EndX, p.back().x, 1e-9) << side << "/" << line << "/" << k;
      EXPECT_NEAR(r.EndY, p.back().y, 1e-9) << side << "/" << line << "/" << k;
    }
    return p;
  }
  static double Dist(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }
};

struct Edge {
  double dx, dy, len;
  std::string cs, ce;
  double as, ae;
};

void Expect_Edges(const Hari_Module& m, int side, int line, const std::vector<Edge>& want) {
  double sum = 0;
  for (std::size_t k = 1; k <= want.size(); ++k) {
    SCOPED_TRACE("side " + std::to_string(side) + " line " + std::to_string(line) + " edge " + std::to_string(k));
    const Hari_EdgeRec& r = m.Hari_WrapEdgeTbl[side][line][k];
    const Edge& e = want[k - 1];
    sum += e.len;
    EXPECT_NEAR(r.dx, e.dx, 1e-9);
    EXPECT_NEAR(r.dy, e.dy, 1e-9);
    EXPECT_NEAR(r.length, e.len, 1e-9);
    EXPECT_EQ(r.Cut_S, e.cs);
    EXPECT_EQ(r.Cut_E, e.ce);
    EXPECT_NEAR(r.Ang_S, e.as, 1e-9);
    EXPECT_NEAR(r.Ang_E, e.ae, 1e-9);
    EXPECT_NEAR(r.LengthSum, sum, 1e-9);
  }
}

// No skew, collars at all four ends: five edges per line. Line 1 rises the collar 100, the slope (300, 400)
// of 500, the middle 300, the slope (-300, 400) and the collar; line 2 comes back from (200, 1300), beyond
// the level end-2 edge, the same way on the other side. The slopes meet the collars and the middle at
// 180 - atan(3/4) = 143.130°.
TEST_F(Hari_Ryo_Test, UnskewedPlateWithAllCollarsByHand) {
  Develop("hari_ryo_square");
  const Hari_Module& m = module_;
  EXPECT_EQ(m.Hari_RyoA1, 300);
  EXPECT_EQ(m.Hari_RyoB1, 0);
  EXPECT_EQ(m.Hari_RyoB2, 0);
  for (int k = 1; k <= 4; ++k) EXPECT_NEAR(m.Hari_Tan[k], 500, 1e-9) << k;
  EXPECT_NEAR(m.Hari_DevLen1, 1500, 1e-9);
  EXPECT_NEAR(m.Hari_DevLen2, 1500, 1e-9);
  const std::vector<int16_t> numbers = {2, 3, 5, 2, 3, 5};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(m.Hari_PlateOut[4 + i], numbers[i]) << i;
    EXPECT_EQ(m.Hari_PlateOut[10 + i], numbers[i]) << i;
  }
  const double t = 180 - std::atan(0.75) * 180 / PI;
  for (int side = 1; side <= 2; ++side) {
    Expect_Edges(module_, side, 1, {{0, 100, 100, N, G, 180, 180}, {300, 400, 500, G, G, 180, t}, {0, 300, 300, G, G, t, t},
                           {-300, 400, 500, G, G, t, 180}, {0, 100, 100, G, N, 180, 180}});
    // Line 2 books its middle and its end-1 collar with negative lengths.
    Expect_Edges(module_, side, 2, {{0, -100, 100, N, G, 180, t}, {300, -400, 500, G, G, t, 180}, {0, -300, -300, G, G, 180, 180},
                           {-300, -400, 500, G, G, 180, t}, {0, -100, -100, G, N, t, 180}});
    const Hari_EdgeRec& first2 = m.Hari_WrapEdgeTbl[side][2][1];
    EXPECT_NEAR(first2.EndX, 200, 1e-9);
    EXPECT_NEAR(first2.EndY, 1200, 1e-9);
    const Hari_EdgeRec& last2 = m.Hari_WrapEdgeTbl[side][2][5];
    EXPECT_NEAR(last2.EndX, 200, 1e-9);  // the end-1 edge of 200 closes the plate at the origin
    EXPECT_NEAR(last2.EndY, 0, 1e-9);
  }
  // Every level cut across the plate is 200 wide over its 1300: 0.26 m², no joint allowances.
  EXPECT_NEAR(Plate_Area(1), 0.26, 1e-12);
  EXPECT_NEAR(Plate_Area(2), 0.26, 1e-12);
  // The inner shape: line 1, the end-2 edge with its (empty) joint box, line 2, end 1 with its box.
  const double HS = HazeSiro_S;
  const std::vector<double> want = {99, 4, HS, 0, 1, 0, 100, 1, 300, 400, 1, 0, 300, 1, -300, 400, 1, 0, 100,
                                    1, 200, 0, 20, -200, 0, 1, 0, 0, 1, 200, 0, 1, 0, 0,
                                    1, 0, -100, 1, 300, -400, 1, 0, -300, 1, -300, -400, 1, 0, -100,
                                    1, -200, 0, 20, 200, 0, 1, 0, 0, 1, -200, 0, 1, 0, 0, 254};
  const std::vector<double> kei = Stream(Kei_List, static_cast<double>(want.size()));
  ASSERT_EQ(kei.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(kei[i], want[i], 1e-9) << i;
  // An unskewed plate folds nowhere: its fold groups only move.
  EXPECT_EQ(folds_, 0);
  // Both side plates: five edges per line, V notches at the four bends, plain ends, straight angles.
  EXPECT_EQ(m.Hari_PlateOut[2], 5);
  const std::string V = Tuma_Cut_V;
  const double len[5] = {100, 500, 300, 500, 100};
  for (int side = 1; side <= 2; ++side) {
    for (int k = 1; k <= 5; ++k) {
      SCOPED_TRACE("side plate " + std::to_string(side) + " edge " + std::to_string(k));
      const Hari_EdgeRec& r1 = Hari_Edge[side][1][k];
      const Hari_EdgeRec& r2 = Hari_Edge[side][2][k];
      EXPECT_EQ(r1.dx, 0);
      EXPECT_NEAR(r1.dy, len[k - 1], 1e-9);
      EXPECT_NEAR(r2.dy, -len[5 - k], 1e-9);
      for (const Hari_EdgeRec* r : {&r1, &r2}) {
        EXPECT_EQ(r->Cut_S, k == 1 ? N : V);
        EXPECT_EQ(r->Cut_E, k == 5 ? N : V);
        EXPECT_EQ(r->Ang_S, 180);
        EXPECT_EQ(r->Ang_E, 180);
      }
    }
  }
}

// A collar as long as its run leaves a square corner: the slope of line 1 becomes the drop (300, 0) with a
// corner cut at its start and a square end, and the middle starts at 90. Without the collar the slope
// starts the line with the oblique cut.
TEST_F(Hari_Ryo_Test, CollarAsLongAsItsRunAndNoCollar) {
  Entered_Sizes[31] = 500;
  Develop();
  Expect_Edges(module_, 1, 1, {{0, 500, 500, N, C, 180, 180}, {300, 0, 300, C, G, 180, 90}});
  EXPECT_EQ(module_.Hari_WrapEdgeTbl[1][1][3].Ang_S, 90);

  SetUp();
  Entered_Sizes[31] = 0;
  Develop();
  const double t = 180 - std::atan(300.0 / 500) * 180 / PI;
  Expect_Edges(module_, 1, 1, {{300, 500, std::hypot(300, 500), KO, G, 180, t}});
  EXPECT_EQ(module_.Hari_PlateOut[4], 1);
  EXPECT_EQ(module_.Hari_PlateOut[6], 4);
}

// Skewed sides: the beam sits 50 off the wrap at end 1 and 30 at end 2, or at one end alone. On each plate every developed edge
// and every diagonal between the corners of its two long edges is as long as the true distance between
// those corners on the folded wrap.
TEST_F(Hari_Ryo_Test, SkewedPanelsHaveTheirTrueLengths) {
  struct Case {
    const char* name;
    double s10, s11, s33, s34;
  };
  const Case cases[] = {{"both ends skewed", 50, 30, 0, 0}, {"with straights beside the middle", 50, 30, 40, 60},
                        {"skewed the other way", -40, -20, 40, 60}, {"skewed at end 1 alone", 50, 0, 0, 0},
                        {"skewed at end 1 alone, with straights", 50, 0, 40, 60},
                        {"skewed at end 2 alone", 0, 30, 40, 60}, {"skewed at end 2 alone, no straights", 0, 30, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto& s = Entered_Sizes;
    s[10] = c.s10, s[11] = c.s11, s[33] = c.s33, s[34] = c.s34;
    s[32] = 80, s[35] = 70;  // collars of line 2 unlike those of line 1
    Sizes_M();
    Develop(std::string("hari_ryo_skewed_") + std::to_string(&c - cases));
    const Hari_Module& m = module_;
    const double s1 = 200, s3 = 200, s5 = 200, F1 = 300, F2 = 300, Ra = 500, Rm = 300, Rb = 500;
    const double S1 = 100, S2 = 80, S3 = c.s33, S4 = c.s34, S5 = 70, S6 = 100, D1 = F1 + s1 - s5, D2 = F2 + s3 - s5;
    for (int side = 1; side <= 2; ++side) {
      SCOPED_TRACE("side " + std::to_string(side));
      const double a = side == 1 ? c.s10 : 400 - (c.s10 + 400), b = side == 1 ? c.s11 : 400 - (c.s11 + 400);
      const auto& o = m.Hari_PlateOut;
      const std::size_t base = side == 1 ? 4 : 10;
      const int first1 = o[base], mid1 = o[base + 1], last1 = o[base + 2], mid2 = o[base + 4], last2 = o[base + 5];
      ASSERT_EQ(first1, 2);
      ASSERT_EQ(last1, 5);
      ASSERT_EQ(last2, 5);
      const std::vector<Pt> A = Corners(side, 1, last1, {0, 0});
      const double p64 = m.Hari_Pt[64] * PI / 180;
      const Pt e2{A.back().x + s3 * std::cos(p64), A.back().y + s3 * std::sin(p64)};
      const std::vector<Pt> B = Corners(side, 2, last2, e2);
      // The plate closes through the end-1 edge of height s1.
      EXPECT_NEAR(Dist(B.back(), {s1, 0}), 0, 1e-6);
      // The folded wrap's corners in 3D are worked from the sizes: along the run, across the plate, and
      // out of it by the skew. Each pair below is one panel edge or one fold-line diagonal.
      struct Pair {
        Pt p, q;
        double len;
        const char* what;
      };
      const std::vector<Pair> pairs = {
          {A[1], B[last2 - 1], std::hypot(s1, S1 - S2), "end-1 panel across the collars"},
          {A[1], A[2], std::sqrt(a * a + D1 * D1 + (Ra - S1) * (Ra - S1)), "line 1 slope at end 1"},
          {A[2], B[last2 - 1], std::sqrt(a * a + (s1 - D1) * (s1 - D1) + (Ra - S2) * (Ra - S2)), "end-1 slope diagonal"},
          {B[mid2], B[last2 - 1], std::sqrt(a * a + F1 * F1 + (Ra - S2 - S3) * (Ra - S2 - S3)), "line 2 slope at end 1"},
          {A[2], B[mid2], std::hypot(s5, S3), "middle panel at end 1"},
          {A[mid1], B[mid2], std::hypot(s5, S3 + Rm), "middle panel diagonal"},
          {A[mid1], B[mid2 - 1], std::hypot(s5, S4), "middle panel at end 2"},
          {B[1], B[2], std::sqrt(b * b + F2 * F2 + (Rb - S4 - S5) * (Rb - S4 - S5)), "line 2 slope at end 2"},
          {A[mid1], B[1], std::sqrt(b * b + (s3 - D2) * (s3 - D2) + (Rb - S5) * (Rb - S5)), "end-2 slope diagonal"},
          {A[mid1], A[mid1 + 1], std::sqrt(b * b + D2 * D2 + (Rb - S6) * (Rb - S6)), "line 1 slope at end 2"},
          {A[mid1 + 1], B[1], std::hypot(s3, S6 - S5), "end-2 panel across the collars"},
          {A[1], A[0], S1, "collar of line 1 at end 1"},
          {A[last1], A[last1 - 1], S6, "collar of line 1 at end 2"},
      };
      for (const Pair& p : pairs) EXPECT_NEAR(Dist(p.p, p.q), p.len, 1e-6) << p.what;
    }
    EXPECT_GT(folds_, 0);
  }
}

// A skew at one end alone (s4 450: plate 1 is skewed at end 1 only, plate 2 at end 2 only), the collar of
// line 2 at end 1 shorter (80) than that of line 1, so the end-1 panel across them leans. Plate 2 keeps its
// middle straight up from its level end-1 edge, between the angles its slopes left. Plate 1, laid out from
// its end-1 edge, finds its middle panel turned by the skewed end-1 panels and turns the unskewed end-2
// part with it: both middle edges stay parallel, 300 and 300 long, and the end-2 edge square to them.
TEST_F(Hari_Ryo_Test, SkewAtOneEndAloneTurnsTheSquarePartAsOne) {
  Entered_Sizes[10] = 50;
  Entered_Sizes[4] = 450;
  Entered_Sizes[32] = 80;
  Sizes_M();
  Develop();
  const auto& p2 = module_.Hari_WrapEdgeTbl[2];
  EXPECT_EQ(p2[1][3].dx, 0);
  EXPECT_EQ(p2[1][3].dy, 300);
  EXPECT_EQ(p2[1][3].Ang_S, p2[1][2].Ang_E);
  EXPECT_EQ(p2[1][3].Ang_E, p2[1][4].Ang_S);
  EXPECT_EQ(p2[2][3].dx, 0);
  const auto& p1 = module_.Hari_WrapEdgeTbl[1];
  const Hari_EdgeRec &m1 = p1[1][3], &m2 = p1[2][3];
  EXPECT_GT(std::fabs(m1.dx), 0.1);  // turned by about 0.04°: enough to leave the plate 0.14 open if ignored
  EXPECT_NEAR(std::hypot(m1.dx, m1.dy), 300, 1e-9);
  EXPECT_NEAR(std::hypot(m2.dx, m2.dy), 300, 1e-9);
  EXPECT_NEAR(m1.dx * m2.dy - m1.dy * m2.dx, 0, 1e-6);
  // The end-2 edge as drawn, from the top of line 1 to the start of line 2.
  const double ex = p1[2][1].EndX - p1[2][1].dx - p1[1][5].EndX, ey = p1[2][1].EndY - p1[2][1].dy - p1[1][5].EndY;
  EXPECT_NEAR(std::hypot(ex, ey), 200, 1e-6);
  EXPECT_NEAR(ex * m1.dx + ey * m1.dy, 0, 1e-6);
}

// A skewed end whose collars the joint's straight takes (C6 20 and C5 0 beside a straight of 38 at end 2,
// as TFD's 18 takes them on a new installation; C1 and C2 0 at end 1) while the bottom runs level past
// the middle (C4 60, C3 40): the panel from the middle to that end's edge is not flat, and is folded along
// its diagonal from the middle's top corner to the end's bottom corner. Every edge and that diagonal are
// as long as on the folded wrap, and the plate closes through its end edges. Laid as one flat panel,
// line 2 came short by what the skew takes from the level part's run (0.6 mm at end 2 here, 4.4 on the
// swept W1 319, W2 1000, W3 356, F3 251, F4 51), and at end 1 the middle's bottom edge was not laid.
TEST_F(Hari_Ryo_Test, ASkewedEndWithoutCollarsFoldsAcrossItsPanel) {
  struct Case {
    int end;
    double f3, f4;
  };
  for (const Case& c : {Case{2, 50, 30}, Case{2, 50, -45}, Case{2, 0, 30}, Case{1, 50, 30}, Case{1, -40, 0}}) {
    SCOPED_TRACE("end " + std::to_string(c.end) + ", F3 " + std::to_string(c.f3) + ", F4 " + std::to_string(c.f4));
    SetUp();
    // The side plate's end beside a skewed end without collars is an angled connection corner, cut with
    // the slope cut of a new installation's seam table.
    HazeCut_Table[1].勾配カット_ha1 = HazeCut_Table[2].勾配カット_ha1 = 1;
    auto& s = Entered_Sizes;
    s[10] = c.f3, s[11] = c.f4;
    s[33] = 40, s[34] = 60;
    if (c.end == 2) {
      TyokuSun_W2 = 38;
      s[35] = 0, s[36] = 20;
    } else {
      s[31] = s[32] = 0;
    }
    Sizes_M();
    Develop();
    const Hari_Module& m = module_;
    const double s1 = 200, s3 = 200, s5 = 200, F1 = 300, F2 = 300, Ra = 500, Rb = c.end == 2 ? 462 : 500;
    const double S3 = 40, S4 = 60, D1 = F1 + s1 - s5, D2 = F2 + s3 - s5;
    for (int side = 1; side <= 2; ++side) {
      SCOPED_TRACE("side " + std::to_string(side));
      const double a = side == 1 ? c.f3 : 400 - (c.f3 + 400), b = side == 1 ? c.f4 : 400 - (c.f4 + 400);
      const auto& o = m.Hari_PlateOut;
      const std::size_t base = side == 1 ? 4 : 10;
      const int first1 = o[base], mid1 = o[base + 1], last1 = o[base + 2], first2 = o[base + 3], last2 = o[base + 5];
      const std::vector<Pt> A = Corners(side, 1, last1, {0, 0});
      const double p64 = m.Hari_Pt[64] * PI / 180;
      const Pt e2{A.back().x + s3 * std::cos(p64), A.back().y + s3 * std::sin(p64)};
      const std::vector<Pt> B = Corners(side, 2, last2, e2);
      EXPECT_NEAR(Dist(B.back(), {s1, 0}), 0, 1e-6);
      if (c.end == 2) {
        ASSERT_EQ(last1, mid1 + 1);  // no collar of line 1 at end 2
        ASSERT_EQ(first2, 1);        // nor of line 2
        EXPECT_NEAR(Dist(A[mid1], B[1]), std::hypot(s5, S4), 1e-6) << "middle panel at end 2";
        EXPECT_NEAR(Dist(B[0], B[1]), std::sqrt(b * b + F2 * F2 + (Rb - S4) * (Rb - S4)), 1e-6) << "line 2 slope";
        EXPECT_NEAR(Dist(A[mid1], B[0]), std::sqrt(b * b + (s3 - D2) * (s3 - D2) + Rb * Rb), 1e-6) << "diagonal";
        EXPECT_NEAR(Dist(A[mid1], A[last1]), std::sqrt(b * b + D2 * D2 + Rb * Rb), 1e-6) << "line 1 slope";
      } else {
        ASSERT_EQ(first1, 1);  // no collar of line 1 at end 1
        ASSERT_EQ(last2, o[base + 4] + 1);  // nor of line 2
        const Pt end1_bottom{s1, 0};
        EXPECT_NEAR(Dist(A[1], B[last2 - 1]), std::hypot(s5, S3), 1e-6) << "middle panel at end 1";
        EXPECT_NEAR(Dist(B[last2 - 1], end1_bottom), std::sqrt(a * a + F1 * F1 + (Ra - S3) * (Ra - S3)), 1e-6) << "line 2 slope";
        EXPECT_NEAR(Dist(A[1], end1_bottom), std::sqrt(a * a + (s1 - D1) * (s1 - D1) + Ra * Ra), 1e-6) << "diagonal";
        EXPECT_NEAR(Dist(A[0], A[1]), std::sqrt(a * a + D1 * D1 + Ra * Ra), 1e-6) << "line 1 slope";
      }
    }
    EXPECT_GT(folds_, 0);
  }
}

// Skewed at both ends without a rise at end 2 (F2 0, H2 300 over the middle's 200): the end-2 part is
// flat, its bottom level and its top falling over the skew, and square to the middle's end, so it turns
// with the middle the skewed end-1 panels turned (the collar of line 2 there, 80, shorter than that of
// line 1); the end-2 edge is drawn along that turn. Laid square to the duct beside the turned middle, the
// plate missed its start by the turn over the plate's length.
TEST_F(Hari_Ryo_Test, ASkewedEndWithoutARiseTurnsWithTheMiddle) {
  auto& s = Entered_Sizes;
  s[3] = 300, s[9] = 0;
  s[32] = 80;
  s[34] = s[35] = 0;
  s[10] = 50, s[11] = 30;
  Sizes_M();
  Develop();
  const Hari_Module& m = module_;
  for (int side = 1; side <= 2; ++side) {
    SCOPED_TRACE("side " + std::to_string(side));
    const auto& o = m.Hari_PlateOut;
    const std::size_t base = side == 1 ? 4 : 10;
    const int mid1 = o[base + 1], last1 = o[base + 2], mid2 = o[base + 4];
    const Hari_EdgeRec &top = m.Hari_WrapEdgeTbl[side][1][mid1], &bottom = m.Hari_WrapEdgeTbl[side][2][mid2];
    EXPECT_GT(std::fabs(top.dx), 0.1);
    EXPECT_NEAR(top.dx * bottom.dy - top.dy * bottom.dx, 0, 1e-6);  // both middle edges turned alike
    // The end-2 edge, 300 high, square to the middle as the flat part is.
    const Hari_EdgeRec& first2 = m.Hari_WrapEdgeTbl[side][2][1];
    const double ex = first2.EndX - first2.dx - m.Hari_WrapEdgeTbl[side][1][last1].EndX;
    const double ey = first2.EndY - first2.dy - m.Hari_WrapEdgeTbl[side][1][last1].EndY;
    EXPECT_NEAR(std::hypot(ex, ey), 300, 1e-6);
    EXPECT_NEAR(ex * top.dx + ey * top.dy, 0, 1e-6);
  }
}

// Without the collar of line 2 at end 2 the slope of line 2 starts the line, cut at the plate end by the
// ear setting: square without an ear, sloped with one.
// A plate skewed at one end whose line-2 collar there takes the whole run (C1 = C2 = L1 208, as the
// random sizes sweep drew it on W 324, H 259 / 384 / 366, F1 202, F2 350, L2 236, L3 610, F3 166; and its
// mirror, skewed at end 2 with C5 = C6 = L3): the slope the skew lays beside the collar meets the middle
// with its slope cut, and the middle takes that cut at the corner. With the cut of the edge laid last
// (the collar's "カットなし") the seam rose at that corner and never fell back, and the plate missed its
// start by the seam's allowance, 8 mm.
TEST_F(Hari_Ryo_Test, ASkewedSlopeBesideACollarFillingItsRunMeetsTheMiddleWithItsCut) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::size_t, double>> slots;
  };
  const Case cases[] = {
      {"skewed at end 1",
       {{1, 259}, {3, 384}, {8, 202}, {9, 350}, {10, 166}, {11, 0}, {12, 208}, {14, 610},
        {31, 208}, {32, 208}, {33, 0}, {34, 139}, {35, 45}, {36, 190}}},
      {"skewed at end 2",
       {{1, 384}, {3, 259}, {8, 350}, {9, 202}, {10, 0}, {11, 166}, {12, 610}, {14, 208},
        {31, 190}, {32, 45}, {33, 139}, {34, 0}, {35, 208}, {36, 208}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& s = Entered_Sizes;
    s = {};
    s[0] = s[2] = s[4] = 324;
    s[5] = 366, s[13] = 236, s[15] = 1054;
    for (const auto& [slot, v] : c.slots) s[slot] = v;
    Sizes_M();
    Develop();
    const Hari_Module& m = module_;
    for (int side = 1; side <= 2; ++side) {
      const auto& line2 = m.Hari_WrapEdgeTbl[static_cast<std::size_t>(side)][2];
      const int mid = m.Hari_PlateOut[side == 1 ? 8 : 14];
      EXPECT_EQ(line2[static_cast<std::size_t>(mid)].Cut_S, line2[static_cast<std::size_t>(mid - 1)].Cut_E) << side;
      EXPECT_EQ(line2[static_cast<std::size_t>(mid)].Cut_E, line2[static_cast<std::size_t>(mid + 1)].Cut_S) << side;
      EXPECT_EQ(line2[static_cast<std::size_t>(mid)].Cut_E, G) << side;
    }
  }
}

TEST_F(Hari_Ryo_Test, PlateEndCutByTheEarSetting) {
  for (const auto& [ear, cut] : {std::pair<int16_t, std::string>{1, "ハゼ直角カット"}, {2, G}, {3, G}}) {
    SetUp();
    Mimi_Set[2] = ear;
    Entered_Sizes[35] = 0;
    Develop();
    const Hari_EdgeRec& r = module_.Hari_WrapEdgeTbl[1][2][1];
    EXPECT_EQ(module_.Hari_PlateOut[7], 1) << ear;
    EXPECT_NEAR(r.dx, 300, 1e-9);
    EXPECT_NEAR(r.dy, -500, 1e-9);
    EXPECT_EQ(r.Cut_S, cut) << ear;
    EXPECT_EQ(r.Cut_E, G) << ear;
  }
}

// Sizes that match no edge layout are development errors naming the case.
TEST_F(Hari_Ryo_Test, SizesWithoutAnEdgeLayoutAreDevelopmentErrors) {
  struct Case {
    int slot;
    double value;
    Tenkai_Msg says;
    int end;
  };
  for (const Case& c : {Case{31, 600, Tenkai_Msg::Hari_Collar_Long, 1}, Case{9, 0, Tenkai_Msg::Hari_Collar_No_Drop, 2},
                        Case{31, 0, Tenkai_Msg::Hari_Skew_No_Collar, 1}}) {
    SetUp();
    Entered_Sizes[10] = 50;
    Entered_Sizes[static_cast<std::size_t>(c.slot)] = c.value;
    Part_Next();
    try {
      module_ = Develop_Hari(Part_View);
      ADD_FAILURE() << static_cast<int>(c.says);
    } catch (const Tenkai_Error& e) {
      EXPECT_EQ(e.id(), c.says) << e.what();
      EXPECT_EQ(e.values(), (std::vector<std::string>{Development_Item().shape, std::to_string(c.end)}));
    }
  }
}

// A joint whose straight (38) is longer than the bottom's level length at end 2 (20) takes that level
// length up, the slope starting after it: the level length beside the middle part (C4) leaves the slope
// L3 less both. Up to a slope of no run, a square step of F2, every plate closes with its edges as long
// as the wrap's; one millimetre more and the straights pass the leg.
TEST_F(Hari_Ryo_Test, AJointStraightPastTheEndLevelLengthLeavesTheSlopeTheRest) {
  for (const double c4 : {450.0, 462.0}) {
    SCOPED_TRACE(c4);
    SetUp();
    TyokuSun_W2 = 38;
    Entered_Sizes[35] = 20;
    Entered_Sizes[34] = c4;
    Develop();
    EXPECT_EQ(module_.Hari_Str[5], 0);
    EXPECT_NEAR(module_.Hari_Tan[4], std::hypot(300, 500 - 38 - c4), 1e-9);
  }
  SetUp();
  TyokuSun_W2 = 38;
  Entered_Sizes[35] = 20;
  Entered_Sizes[34] = 463;
  Part_Next();
  int16_t flag = 0;
  EXPECT_THROW(Tenkai_Hari(Part_View, flag), Tenkai_Error);
}

}  // namespace
}  // namespace hari_ryo_test
}  // namespace mrx6
