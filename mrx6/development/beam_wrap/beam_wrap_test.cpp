// The radiused and inner-corner beam wraps as their driver develops them: the bend geometry, the cut kinds,
// the wrap plates and side-plate edges, the short-end flags and the rib layout, checked against values
// worked out by hand and against the geometry a shop trusts (closed contours, side plates as long as the
// wrap-plate lines they are seamed to, areas by the shoelace, rib lines ending on both long edges).
#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/beam_wrap/beam_wrap.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/plate_fixture.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/detour_edges.h"
#include "mrx6/development/beam_wrap/geometry.h"
#include "mrx6/development/beam_wrap/ribs.h"
#include "mrx6/development/beam_wrap/side_plates.h"
#include "mrx6/development/core/detour_state.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/sizes.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/double_bend_state.h"
#include "mrx6/development/core/detour_sides.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace hari_test {
namespace {

const std::string N = Tuma_Cut_None, G = Tuma_Cut_Slope, Q = Tuma_Cut_Square, V = Tuma_Cut_V, E = "";
using Pt = std::pair<double, double>;

// A plate's inner shape walked as a shop would measure it: both long lines as drawn (straights, and arcs
// as R·θ) with their points (arcs sampled every 0.05°), and the shoelace area of the whole walk, which goes
// round the plate and round the boxes of the joint allowances at both ends.
struct Plate_Walk {
  double line1 = 0, line2 = 0, area = 0;
  std::vector<Pt> pts1, pts2;
};

Plate_Walk Walk(const std::vector<double>& kei) {
  Plate_Walk w;
  std::vector<Pt> all{{kei.at(2), kei.at(3)}};
  int part = 1;  // 1 line 1, 2 line 2, 3 done
  w.pts1.push_back(all.back());
  for (std::size_t i = 4; i < kei.size() && kei[i] != 254;) {
    const double c = kei[i];
    const auto [x, y] = all.back();
    // A move across followed by a line back is the edge of an end; its joint box follows, and line 2
    // starts at the box's last point, the far corner of the end edge.
    if (c == 1 && i + 3 < kei.size() && kei[i + 3] == 20) {
      for (int k = 0; k < 5; ++k, i += 3) all.push_back({all.back().first + kei[i + 1], all.back().second + kei[i + 2]});
      if (part == 1) w.pts2.push_back(all.back());
      ++part;
      continue;
    }
    std::vector<Pt> added;
    const double len = Walk_Stream_Step(kei, i, x, y, 0.05 * PI / 180, added);
    all.insert(all.end(), added.begin(), added.end());
    if (part == 1) w.line1 += len, w.pts1.insert(w.pts1.end(), added.begin(), added.end());
    if (part == 2) w.line2 += len, w.pts2.insert(w.pts2.end(), added.begin(), added.end());
  }
  double sum = 0;
  for (std::size_t k = 0; k + 1 < all.size(); ++k) sum += all[k].first * all[k + 1].second - all[k + 1].first * all[k].second;
  sum += all.back().first * all.front().second - all.front().first * all.back().second;
  w.area = std::fabs(sum) / 2;
  return w;
}

double Dist_To(const std::vector<Pt>& line, Pt p) {
  double best = 1e300;
  for (std::size_t k = 0; k + 1 < line.size(); ++k) {
    const auto [ax, ay] = line[k];
    const auto [bx, by] = line[k + 1];
    const double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((p.first - ax) * dx + (p.second - ay) * dy) / l2 : 0;
    t = std::max(0.0, std::min(1.0, t));
    best = std::min(best, std::hypot(ax + t * dx - p.first, ay + t * dy - p.second));
  }
  return best;
}

class Hari_Test : public Erubo_Plate_Test {
 protected:
  // The module the test's last development returned.
  Hari_Module module_;
  void SetUp() override {
    Erubo_Plate_Test::SetUp();
    TyokuSun_W1 = TyokuSun_W2 = 0;
    Wrap_Item_Plain();
    Uchi_Item();
  }
  static void Base(const std::string& shape) {
    Shape(shape);
    Entered_Sizes = {};
    Entered_Sizes[0] = Entered_Sizes[2] = Entered_Sizes[4] = 400;
    Entered_Sizes[1] = Entered_Sizes[3] = Entered_Sizes[5] = 200;
  }
  // ﾊﾘﾏｷ_内角 with both sides at 90: runs of 500, 300 and 500, offsets 300, radii 100 / 50 / 50 / 100, end
  // straights 100, no allowances.
  void Uchi_Item() {
    Base("ﾊﾘﾏｷ_内角");
    auto& s = Entered_Sizes;
    s[8] = s[9] = s[10] = s[11] = 300;
    s[12] = s[14] = 500, s[13] = 300;
    s[16] = 100, s[17] = 50, s[18] = 50, s[19] = 100;
    s[31] = s[32] = 100;
    s[38] = s[39] = 90;
    Sizes_M();
  }
  // ﾊﾘﾏｷ_R with S-bends on both sides: offsets 300 over runs of 400 (415 less the joint's 15), radii 100.
  // tan(θ/2) = 300 / 400 gives θ = 73.740°, sin θ = 0.96, cos θ = 0.28; the outer radius (400 - 96) / 0.96 =
  // 316.667 travels (228, 304), the inner one of 100 travels (72, 96).
  void Curve_Item(double middle = 500) {
    Base("ﾊﾘﾏｷ_R");
    auto& s = Entered_Sizes;
    s[8] = s[9] = s[10] = s[11] = 300;
    s[12] = s[14] = 415, s[13] = middle;
    s[16] = s[17] = s[18] = s[19] = 100;
    s[38] = s[39] = 45;
    TyokuSun_W1 = TyokuSun_W2 = 15;
    Sizes_M();
  }
  // The same with side 1 square (angle 90), its wrap-plate bend sharp (R2 0) and R1 40: half offset (300 -
  // 200) / 2 = 50, straights 115 - 15 = 100 and 100, outer radii min(200, 200) + 40 = 240 and min(500, 400 -
  // 100 - 100) = 200; clearances G1 60, G2 10, G3 50, G4 100, G5 60, G6 10, G7 50, G8 100.
  void Square_Item() {
    Curve_Item();
    auto& s = Entered_Sizes;
    s[38] = 90;
    s[16] = 40, s[17] = 0;
    s[20] = s[21] = 500;
    s[31] = 115, s[32] = 100;
    Sizes_M();
  }

  // The driver into a fresh part: two wrap plates and two side plates, each a closed contour and each with
  // its groups; the wrap plates measured as a shop would.
  void Develop(const std::string& picture = "", double shrink = 1) {
    Part_Next();
    module_ = Develop_Hari(Part_View);
    Expect_Plate_Groups(4);
    EXPECT_EQ(Outline_List[static_cast<std::size_t>(Outline_Cnt)], 254);
    EXPECT_EQ(Expect_Contours_Return(Stream(Outline_List, Outline_Cnt), 0.005), 4);
    kei_ = Stream(Kei_List, Kei_Cnt);
    rib_ = Stream(Rib_List, Rib_Cnt);
    ori_ = Stream(Ori_List, Ori_Cnt);
    area_ = {Plate_Area(1), Plate_Area(2)};
    Shop_Checks();
    if (!picture.empty()) {
      Part_Close(Part_View);
      View_Scale = shrink * Preview_Scale(Part_Block[0] + Part_Block[8] + Part_Block[10],
                                          Part_Block[12] + Part_Block[13] + Part_Block[14]);
      Png(1, picture);
    }
  }

  // Both wrap plates: the area stored is the walk's with the end boxes; each side plate's lines run the
  // length of the wrap-plate line they are seamed to (side plate 1 line 1, side plate 2 line 2); every rib
  // line runs from one long line of the inner shape to the other.
  void Shop_Checks() {
    const Hari_Module& m = module_;
    for (int p = 1; p <= 2; ++p) {
      SCOPED_TRACE("wrap plate " + std::to_string(p));
      const Plate_Walk w = Walk(Nth_Block(kei_, p, 254));
      walk_[p - 1] = w;
      // The arc segments are booked to 5 decimals of a square metre: four of them 2·10⁻⁵ m² at most.
      EXPECT_NEAR(area_[p - 1], w.area / 1e6, 2.5e-5);
      EXPECT_NEAR(w.line1, m.Hari_DevLen1, 0.01);
      EXPECT_NEAR(w.line2, m.Hari_DevLen2, 0.01);
      for (int l = 1; l <= 2; ++l) {
        EXPECT_NEAR(Hari_Edge_Sum(1, l, m.Hari_PlateOut[2]), w.line1, 0.01);
        EXPECT_NEAR(Hari_Edge_Sum(2, l, m.Hari_PlateOut[3]), w.line2, 0.01);
      }
      const std::vector<double> r = Nth_Block(rib_, p, 253);
      // The rib lines start after the header 99, 4 and the start point.
      std::size_t i = 0;
      while (i + 1 < r.size() && !(r[i] == 99 && r[i + 1] == 4)) ++i;
      if (i + 3 >= r.size()) continue;
      Pt pen{r[i + 2], r[i + 3]};
      int lines = 0;
      for (i += 4; i + 2 < r.size(); i += 3) {
        const Pt to{pen.first + r[i + 1], pen.second + r[i + 2]};
        if (r[i] == 10) {
          ++lines;
          const double a1 = Dist_To(w.pts1, pen), a2 = Dist_To(w.pts2, pen);
          const double b1 = Dist_To(w.pts1, to), b2 = Dist_To(w.pts2, to);
          EXPECT_LT(std::min(std::max(a1, b2), std::max(a2, b1)), 0.01) << "rib " << lines;
        }
        pen = to;
      }
      ribs_drawn_[p - 1] = lines;
    }
  }

  std::vector<double> kei_, rib_, ori_;
  std::array<double, 2> area_{};
  std::array<Plate_Walk, 2> walk_{};
  std::array<int, 2> ribs_drawn_{};
};

// ---- The wraps worked by hand.

// ﾊﾘﾏｷ_内角, both sides at 90: line 1 rises the end straight 100 and 300 to a quarter arc of 100, crosses the
// 200 left of the offset, runs the middle 300 and comes back the same way; 1814.159 long. Line 2 is longer by
// the drops' radii: 1857.080. The area is the elevation 500,000 mm² less the four rounded corners (R² - πR²/4
// each), with every arc segment booked by its turn: all four bulge outwards.
TEST_F(Hari_Test, InnerCornerWrapBothSidesSquareByHand) {
  Develop("hari_uchi_square");
  const Hari_Module& m = module_;
  EXPECT_NEAR(m.Hari_DevLen1, 2 * (600 + 50 * PI) + 300, 1e-9);
  EXPECT_NEAR(m.Hari_DevLen1, 1814.159, 1e-3);
  EXPECT_NEAR(m.Hari_DevLen2, 1857.080, 1e-3);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(m.Hari_Ang[k], 90);

  const double HS = HazeSiro_S;
  const std::vector<double> line1 = {99, 4, HS, 0, 1, 0, 100, 1, 0, 300, 3, 100, 100, 100, 0, 1, 200, 0, 1, 0, 300,
                                     1, -200, 0, 3, -100, 100, 0, 100, 1, 0, 300, 1, 0, 100};
  const std::vector<double> kei = Nth_Block(kei_, 1, 254);
  ASSERT_GE(kei.size(), line1.size());
  for (std::size_t i = 0; i < line1.size(); ++i) EXPECT_NEAR(kei[i], line1[i], 0.01) << i;

  // Side plate 1: 757.080 N/V, 300 V/V, 757.080 V/N; side plate 2: 100 N/V, 1657.080 V/V, 100 V/N; line 2
  // of each the same backwards.
  ASSERT_EQ(m.Hari_PlateOut[2], 3);
  ASSERT_EQ(m.Hari_PlateOut[3], 3);
  struct Row {
    int side;
    double len[3];
  };
  for (const Row& r : {Row{1, {757.080, 300, 757.080}}, Row{2, {100, 1657.080, 100}}}) {
    const std::string cuts[3][2] = {{N, V}, {V, V}, {V, N}};
    for (int k = 1; k <= 3; ++k) {
      const Hari_EdgeRec& a = Hari_Edge[r.side][1][k];
      const Hari_EdgeRec& b = Hari_Edge[r.side][2][k];
      EXPECT_NEAR(a.dy, r.len[k - 1], 1e-3);
      EXPECT_NEAR(b.dy, -r.len[3 - k], 1e-3);
      EXPECT_EQ(a.Cut_S, cuts[k - 1][0]);
      EXPECT_EQ(a.Cut_E, cuts[k - 1][1]);
      EXPECT_EQ(b.Cut_S, cuts[k - 1][0]);
      EXPECT_EQ(b.Cut_E, cuts[k - 1][1]);
      EXPECT_EQ(a.Ang_S, 180);
    }
    EXPECT_NEAR(Hari_Edge[r.side][1][3].LengthSum, r.len[0] + r.len[1] + r.len[2], 1e-3);
  }

  // 0.4875 m² of chords, plus 2 · 0.00285 (R 100) and 2 · 0.00071 (R 50) of segments kept to 5 decimals.
  const double exact = (500000 - 2 * (10000 - PI * 10000 / 4) - 2 * (2500 - PI * 2500 / 4)) / 1e6;
  EXPECT_NEAR(exact, 0.494635, 1e-6);
  EXPECT_NEAR(area_[0], 0.4875 + 2 * 0.00285 + 2 * 0.00071, 1e-9);
  EXPECT_NEAR(area_[0], exact, 2e-5);
  EXPECT_EQ(area_[1], area_[0]);
  // No ribs and no folds on an inner-corner wrap: each plate's groups are empty.
  for (const std::vector<double>* list : {&rib_, &ori_}) {
    const std::vector<double> g1 = Nth_Block(*list, 1, 253);
    ASSERT_GE(g1.size(), 2u);
    EXPECT_EQ(std::vector<double>(g1.end() - 2, g1.end()), (std::vector<double>{99, 253}));
    EXPECT_EQ(Nth_Block(*list, 2, 253), (std::vector<double>{99, 253}));
  }
}

// ﾊﾘﾏｷ_内角 whose side 2 stands at 90 with both radii equal to the offsets they turn across (F2 = D2 = R3 =
// R4 = 50): the quarter arcs reach the middle part's corner with no tangent left, and the seam edges of no
// length there rise at the corner square to the way the side crosses over, so the plate closes. Line 1:
// 100 + 300 + 50π + 200 on side 1, 300, 0 + 25π + 350 + 100 on side 2; line 2: 100 + 0 + 25π + 350, 300,
// 350 + 25π + 250 + 100.
TEST_F(Hari_Test, InnerCornerRadiusAsWideAsItsOffsetLeavesNoTangent) {
  auto& s = Entered_Sizes;
  s[9] = s[11] = 50;
  s[18] = s[19] = 50;
  Sizes_M();
  Develop("hari_uchi_no_tangent");
  const Hari_Module& m = module_;
  EXPECT_EQ(m.Hari_Tan[3], 0);
  EXPECT_EQ(m.Hari_Tan[4], 0);
  EXPECT_NEAR(m.Hari_DevLen1, 1350 + 75 * PI, 1e-9);
  EXPECT_NEAR(m.Hari_DevLen2, 1450 + 50 * PI, 1e-9);
}

// ﾊﾘﾏｷ_内角 with sloped sides: the tangent arcs solved per bend, the plate measured as a shop would.
TEST_F(Hari_Test, InnerCornerWrapSlopedSidesMeasured) {
  Entered_Sizes[38] = Entered_Sizes[39] = 45;
  Develop("hari_uchi_sloped");
  const Hari_Module& m = module_;
  // Each tangent leaves its arc along the tangent and reaches the offset at the end of the run.
  const double a = m.Hari_Ang[1] * PI / 180, R = m.Hari_Rad[1];
  EXPECT_NEAR(m.Hari_Ofs[1] + m.Hari_Tan[1] * std::sin(a), 300, 1e-6);
  EXPECT_NEAR(m.Hari_Ofs[2] + m.Hari_Tan[1] * std::cos(a), m.Hari_Run1, 1e-6);
  EXPECT_NEAR(m.Hari_Ofs[1], R - R * std::cos(a), 1e-9);
}

// ﾊﾘﾏｷ_R with S-bends on both sides (θ 73.740°, outer radius 316.667 travelling (228, 304), inner 100
// travelling (72, 96)), joints of 15 at both ends: the inner shape element by element.
TEST_F(Hari_Test, RadiusedWrapWithSBendsByHand) {
  Curve_Item();
  Develop("hari_r_curves");
  const Hari_Module& m = module_;
  const double S = 304 / 0.96, th = 2 * (90 - std::atan(4.0 / 3) * 180 / PI), HS = HazeSiro_S;
  EXPECT_NEAR(m.Hari_Ang[2], th, 1e-9);
  EXPECT_NEAR(m.Hari_Rad2[2], S, 1e-9);
  EXPECT_NEAR(m.Hari_Ofs[9], 228, 1e-9);
  EXPECT_NEAR(m.Hari_Ofs[10], 304, 1e-9);
  // Each line: four arcs of the same angle, two of 316.667 and two of 100, and the middle 500.
  const double arcs = 2 * (S + 100) * th * PI / 180;
  EXPECT_NEAR(m.Hari_DevLen1, arcs + 500, 1e-9);
  EXPECT_NEAR(m.Hari_DevLen2, arcs + 500, 1e-9);

  const double c = S * 0.28;  // the outer arc's centre across, seen from its start at side 2
  const std::vector<double> expected = {
      99, 4, HS, 0,
      3, 228, 304, S, 0,            // outer arc of side 1
      2, 72, 96, -28, 96,           // inner arc of side 1
      1, 0, 500,                    // the middle
      2, -72, 96, -100, 0,          // inner arc of side 2
      3, -228, 304, c, 304,         // outer arc of side 2
      1, 200, 0, 20, -200, 0, 1, 0, 15, 1, 200, 0, 1, 0, -15,   // end 2 and its joint box
      2, 72, -96, 100, 0,           // line 2: inner arc at end 2
      3, 228, -304, -c, -304,
      1, 0, -500,
      3, -228, -304, -S, 0,
      2, -72, -96, 28, -96,
      1, -200, 0, 20, 200, 0, 1, 0, -15, 1, -200, 0, 1, 0, 15, 254};
  const std::vector<double> kei = Nth_Block(kei_, 1, 254);
  ASSERT_EQ(kei.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(kei[i], expected[i], 0.01) << i;

  // All radii above 0: one edge per line on both side plates, uncut ends.
  EXPECT_EQ(m.Hari_PlateOut[2], 1);
  EXPECT_EQ(m.Hari_PlateOut[3], 1);
  EXPECT_EQ(Hari_Edge[2][1][1].Cut_S, N);
  EXPECT_EQ(Hari_Edge[2][1][1].Cut_E, N);
  // The joint boxes: 15 × 200 at each end.
  EXPECT_NEAR(area_[0] - walk_[0].area / 1e6, 0, 2.5e-5);
}

// ﾊﾘﾏｷ_R with a square side 1 whose wrap-plate bend is sharp: line 1 climbs the clearance 60, turns the
// quarter arc of 240, crosses 60 to the sharp corner and rises 100; line 2 comes down 100, turns the quarter
// of 200, crosses 60, turns the quarter of 40 and drops 60 to end 1, its last straight seamed at end 1.
TEST_F(Hari_Test, RadiusedWrapWithSquareSideByHand) {
  Square_Item();
  Develop("hari_r_square");
  const Hari_Module& m = module_;
  EXPECT_EQ(m.Hari_Rad2[2], 240);
  EXPECT_EQ(m.Hari_Rad2[1], 200);
  EXPECT_EQ(m.Hari_Rad[1], 40);
  const std::array<double, 9> gaps = {0, 60, 10, 50, 100, 60, 10, 50, 100};
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(m.Hari_Gap[k], gaps[k]) << k;
  EXPECT_NEAR(m.Hari_DevLen1a, 220 + 120 * PI, 1e-9);
  EXPECT_NEAR(m.Hari_Extra1, 220 + 120 * PI, 1e-9);

  const double S = 304 / 0.96, c = S * 0.28, HS = HazeSiro_S;
  const std::vector<double> expected = {
      99, 4, HS, 0,
      1, 0, 60, 3, 240, 240, 240, 0, 1, 60, 0, 1, 0, 100,   // square side 1
      1, 0, 500,
      2, -72, 96, -100, 0, 3, -228, 304, c, 304,           // S-bend of side 2
      1, 200, 0, 20, -200, 0, 1, 0, 15, 1, 200, 0, 1, 0, -15,
      2, 72, -96, 100, 0, 3, 228, -304, -c, -304,
      1, 0, -500,
      1, 0, -100, 3, -200, -200, -200, 0, 1, -60, 0, 2, -40, -40, 0, -40, 1, 0, -60,
      1, -200, 0, 20, 200, 0, 1, 0, -15, 1, -200, 0, 1, 0, 15, 254};
  const std::vector<double> kei = Nth_Block(kei_, 1, 254);
  ASSERT_EQ(kei.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(kei[i], expected[i], 0.01) << i;

  // The sharp bend splits side plate 1 at a V notch where line 1 turns there: 60 + 120π + 60 from end 1,
  // the rise of 100 beyond it going with the rest of the line (it was notched 100 late, past the rise).
  ASSERT_EQ(m.Hari_PlateOut[2], 2);
  EXPECT_NEAR(Hari_Edge[1][1][1].dy, 120 + 120 * PI, 1e-9);
  EXPECT_EQ(Hari_Edge[1][1][1].Cut_E, V);
  EXPECT_EQ(Hari_Edge[1][1][2].Cut_S, V);
  EXPECT_EQ(Hari_Edge[1][2][1].Cut_S, N);
  EXPECT_EQ(Hari_Edge[1][2][1].Cut_E, V);
}

// Ribs on a long radiused wrap with end straights of 300 (315 less the joint's 15): T = 300 + 4 · 316.667 ·
// 1.28700 + 5000 + 300 = 7230.2 gives N = Int(24.1 + 0.9) - 1 = 24, more than the 15 the tables once held,
// from m = 165.1. The first rib lies on both end-1 straights; on edge B the next step runs the rest of the
// straight and converts the remainder by zone 1's ratio (the inner arc of 100 to the outer of 316.667); the
// last rib lies on edge B's end-2 straight, which runs on along +y from the end of its last bend. Every rib
// line crosses the plate from edge to edge and both side plates carry the ribs at their positions.
TEST_F(Hari_Test, RibsOfALongWrapEndOnBothEdges) {
  Curve_Item(5000);
  auto& s = Entered_Sizes;
  s[28] = s[29] = 315;
  s[12] = s[14] = 715;
  Sizes_M();
  Rib_Ari = -1;
  Develop("hari_r_ribs", 0.35);
  const Hari_Module& m = module_;
  const double S = 304 / 0.96, th = (2 * (90 - std::atan(4.0 / 3) * 180 / PI)) * PI / 180;
  const double T = 600 + 4 * S * th + 5000, mid = (T - 23 * 300) / 2;
  EXPECT_EQ(m.Hari_RibCount, 24);
  EXPECT_EQ(ribs_drawn_[0], 24);
  EXPECT_EQ(ribs_drawn_[1], 24);
  EXPECT_NEAR(m.Hari_RibA[1].Pos, mid, 1e-9);
  EXPECT_NEAR(m.Hari_RibB[1].Y, mid, 1e-9);
  EXPECT_EQ(m.Hari_RibB[1].X, 200);
  const double rest = 300 - mid;
  EXPECT_NEAR(m.Hari_RibB[2].Step, rest + (300 - rest) * 100 / S, 1e-9);
  EXPECT_NEAR(m.Hari_RibA[2].Step, 300, 1e-9);
  const Hari_RibRec& last = m.Hari_RibB[24];
  EXPECT_NEAR(last.X, 200, 1e-9);
  EXPECT_NEAR(last.Y, 300 + 400 + 5000 + 400 + last.Off, 1e-9);
  EXPECT_GT(last.Off, 0);
  // Side plates: edge 1 along x = 0, edge 2 along x = W1, each rib at its Pos, the slant its pitch.
  for (int k = 1; k <= 24; ++k) {
    EXPECT_NEAR(HariRib1_Pt1[k].Y, m.Hari_RibA[k].Pos, 1e-9);
    EXPECT_EQ(HariRib1_Pt1[k].X, 0);
    EXPECT_EQ(HariRib1_Pt2[k].X, 400);
    EXPECT_NEAR(HariRib2_Pt2[k].Y, m.Hari_RibB[k].Pos, 1e-9);
    EXPECT_EQ(m.Hari_RibE[k].Slant, m.Hari_RibE[k].Pitch);
  }
}

// ﾊﾘﾏｷ_R with both sides square, the wrap-plate bends sharp and the drop bends of 40: side 2 mirrors side 1,
// so both lines run 2 · (220 + 120π) + 500 and the sharp bends split side plate 1 into three edges.
TEST_F(Hari_Test, RadiusedWrapWithBothSidesSquareMeasured) {
  Square_Item();
  auto& s = Entered_Sizes;
  s[39] = 90;
  s[18] = 0, s[19] = 40;
  s[22] = s[23] = 500;
  s[34] = 115, s[33] = 100;
  Sizes_M();
  Develop("hari_r_both_square");
  const Hari_Module& m = module_;
  EXPECT_NEAR(m.Hari_DevLen1, 2 * (220 + 120 * PI) + 500, 1e-9);
  EXPECT_NEAR(m.Hari_DevLen2, 2 * (220 + 120 * PI) + 500, 1e-9);
  EXPECT_EQ(m.Hari_PlateOut[2], 3);
  EXPECT_EQ(m.Hari_PlateOut[3], 1);
}

// ﾊﾘﾏｷ_R with sharp bends at the wrap plates (all radii 0, outer radii the whole runs): tangent bends on
// both sides, measured as a shop would; the tangent angles are cut down to 3 decimals.
TEST_F(Hari_Test, RadiusedWrapWithSharpBendsMeasured) {
  Curve_Item();
  auto& s = Entered_Sizes;
  for (std::size_t k = 16; k <= 19; ++k) s[k] = 0;
  for (std::size_t k = 20; k <= 23; ++k) s[k] = 1000;
  Sizes_M();
  Develop("hari_r_sharp");
  const Hari_Module& m = module_;
  // The arc of 400 from the start, then the tangent to (300, 400): d = 100, D = √(100² + 400²), tangent 100.
  const double D = std::hypot(100, 400);
  const double exact = std::atan2(400, 100) * 180 / PI - std::acos(400 / D) * 180 / PI;
  EXPECT_EQ(m.Hari_Rad2[2], 400);
  EXPECT_NEAR(m.Hari_Tan[2], 100, 1e-9);
  EXPECT_LE(m.Hari_Ang2[2], exact);
  EXPECT_GT(m.Hari_Ang2[2], exact - 0.001);
  EXPECT_NEAR(m.Hari_Ang2[2] * 1000, std::round(m.Hari_Ang2[2] * 1000), 1e-6);
  EXPECT_EQ(m.Hari_PlateOut[2], 3);
}

// The side-plate edges of side 2 of a ﾊﾘﾏｷ_R on a module set by hand: three edges with the end-1 straight too
// short for the W seam's ear (the long edge squared there); two edges at a square side 1 whose end straight
// lies within the joint (the base cut); one edge with a sharp bend at end 1 (the base cut there).
TEST_F(Hari_Test, SidePlateEdgesOfTheDropPlate) {
  struct Case {
    const char* name;
    double r1, r4, e1, g5, s38, s31;
    int16_t mimi, offW1;
    std::vector<double> len;
    std::vector<std::string> cuts1, cuts2;  // start and end cut of each edge, line 1 then line 2
  };
  const Case cases[] = {
      {"three edges", 0, 0, 10, 0, 45, 0, 1, -1, {10, 240, 10}, {N, V, Q, V, V, N}, {N, V, V, Q, V, N}},
      {"square side 1", 0, 0, 0, 5, 90, 10, 1, 0, {5, 200}, {Q, V, V, Q}, {Q, V, V, Q}},
      {"one edge", 0, 100, 0, 0, 45, 0, 2, 0, {700}, {G, N}, {N, G}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Shape("ﾊﾘﾏｷ_R");
    Hari_Module& m = module_;
    m = Hari_Module{};
    Mimi_Set[2] = c.mimi;
    Corner_RightCut_W = {0, c.offW1, 0};
    m.Hari_F1 = m.Hari_F2 = 300;
    m.Hari_R1 = c.r1, m.Hari_R4 = c.r4;
    m.Hari_R2 = m.Hari_R3 = 100;
    m.Hari_Sita1 = c.s38, m.Hari_Sita2 = 45, m.Hari_C1 = c.s31;
    m.Hari_SetuAllow1 = 15;
    m.Hari_EndCut1 = m.Hari_EndCut2 = c.e1;
    m.Hari_Gap[5] = c.g5;
    m.Hari_Tan[1] = 20, m.Hari_ArcLen[6] = 30, m.Hari_RunM = 100, m.Hari_ArcLen[7] = 40, m.Hari_Tan[4] = 50;
    m.Hari_Extra2 = 50, m.Hari_DevLen2 = 700;
    int16_t n1 = 0, n2 = 0;
    Hari_EdgeTbl_R(m, 2, n1, n2);
    ASSERT_EQ(n2, static_cast<int16_t>(c.len.size()));
    EXPECT_EQ(n1, 0);
    const std::size_t n = c.len.size();
    for (std::size_t k = 1; k <= n; ++k) {
      const Hari_EdgeRec& a = Hari_Edge[2][1][k];
      const Hari_EdgeRec& b = Hari_Edge[2][2][k];
      EXPECT_NEAR(a.dy, c.len[k - 1], 1e-9) << k;
      EXPECT_NEAR(b.dy, -c.len[n - k], 1e-9) << k;
      EXPECT_EQ(a.Cut_S, c.cuts1[2 * k - 2]) << k;
      EXPECT_EQ(a.Cut_E, c.cuts1[2 * k - 1]) << k;
      EXPECT_EQ(b.Cut_S, c.cuts2[2 * k - 2]) << k;
      EXPECT_EQ(b.Cut_E, c.cuts2[2 * k - 1]) << k;
    }
  }
}

// ---- The rib layout on a module set by hand.

// Equal bends on both edges (every arc 50 long) make every ratio 1. T = 15 + 50 + 50 + 100 + 50 + 50 + 15 =
// 330: one rib at 165, on the middle straight of both edges (x = s10 on edge A, x = s1 + s8 on edge B).
// Every arc 400 long and no straights: T 1600, five ribs 300 apart from 200 on both edges. An outer first
// bend of 50 with an inner second one of 25 (r2 = 0.5) and a middle of 200: T 400, m 200 lies beyond the
// first bend (a3 = 50), so edge A starts at 50 + 150 · 0.5 = 125.
TEST_F(Hari_Test, RibLayoutByHand) {
  struct Case {
    const char* name;
    double ec, arc, inner2, runM;
    int n;
    std::vector<double> a_pos, b_pos;
  };
  const Case cases[] = {
      {"T 330", 15, 50, 50, 100, 1, {165}, {165}},
      {"equal bends", 0, 400, 400, 0, 5, {200, 500, 800, 1100, 1400}, {200, 500, 800, 1100, 1400}},
      {"m beyond the first bend", 0, 50, 25, 200, 1, {125}, {200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Curve_Item();
    // The ribs are laid out without a part set-up: its sizes as it makes them.
    Tenkai_Size_Set(Development_Item(), Part_Block);
    module_ = Hari_Module{};
    Hari_Module& m = module_;
    m.Hari_EndCut1 = m.Hari_EndCut2 = c.ec;
    m.Hari_Run1 = m.Hari_Run2 = 400;
    m.Hari_RunM = c.runM;
    for (int k = 1; k <= 4; ++k) m.Hari_Rad[k] = m.Hari_Rad2[k] = 100;
    for (int k = 1; k <= 8; ++k) m.Hari_ArcLen[k] = c.arc;
    m.Hari_ArcLen[2] = c.inner2;
    int16_t n = 0;
    Hari_R_Ribs(Part_View, module_, n);
    ASSERT_EQ(n, c.n);
    for (int i = 1; i <= n; ++i) {
      EXPECT_NEAR(m.Hari_RibA[i].Pos, c.a_pos[i - 1], 1e-9) << i;
      EXPECT_NEAR(m.Hari_RibB[i].Pos, c.b_pos[i - 1], 1e-9) << i;
      EXPECT_NEAR(m.Hari_RibA[i].Step, i == 1 ? c.a_pos[0] : 300, 1e-9);
    }
    if (std::string(c.name) == "T 330") {
      EXPECT_EQ(m.Hari_RibA[1].X, 300);
      EXPECT_EQ(m.Hari_RibA[1].Y, 15 + 400 + 50);
      EXPECT_EQ(m.Hari_RibB[1].X, 200 + 300);
    }
  }
  // T 329: no rib.
  module_.Hari_EndCut1 = module_.Hari_EndCut2 = 14.5;
  module_.Hari_RunM = 100;
  module_.Hari_ArcLen.fill(50);
  int16_t n = 5;
  Hari_R_Ribs(Part_View, module_, n);
  EXPECT_EQ(n, 0);
}

// ﾊﾘﾏｷ_内角 whose first tangent comes out exactly 0 (offset 100 over a run of 100 with R1 100: the point lies
// on the arc's circle) develops with R1 85: d = -15, D = √(15² + 100²), tangent √(D² - 85²) = √(10225 - 7225).
TEST_F(Hari_Test, InnerCornerZeroTangentRetriedWithSmallerRadius) {
  Hari_Module& m = module_;
  m.Hari_F3 = 100, m.Hari_L1 = 100, m.Hari_L3 = 500, m.Hari_F4 = 300;
  m.Hari_R1 = 100, m.Hari_R4 = 100;
  m.Hari_Sita1 = m.Hari_Sita2 = 45;
  Hari_Geometry_Uchi(m);
  EXPECT_EQ(m.Hari_Rad[1], 85);
  EXPECT_NEAR(m.Hari_Tan[1], std::sqrt(10225.0 - 7225.0), 1e-9);
  EXPECT_EQ(m.Hari_Rad[4], 100);
}

// ---- Cut kinds and short ends.

TEST_F(Hari_Test, CutKindsByShapeAndSizes) {
  struct Case {
    const char* name;
    const char* shape;
    double s32, rad2, rad1, s28, f1;
    int16_t mimi;
    std::array<std::string, 10> k;  // kinds 1-9 (element 0 unused)
  };
  const Case cases[] = {
      {"R, square side, sharp bend, straight 5", "ﾊﾘﾏｷ_R", 5, 0, 100, 0, 300, 1, {E, N, N, N, N, E, N, N, N, N}},
      {"R, square side, sharp bend, no straight", "ﾊﾘﾏｷ_R", 0, 0, 100, 0, 300, 1, {E, N, N, N, N, E, G, N, N, N}},
      {"R, sharp end bend, ears 1", "ﾊﾘﾏｷ_R", 5, 100, 0, 0, 300, 1, {E, Q, N, N, N, E, N, N, N, N}},
      {"R, sharp end bend, ears 2", "ﾊﾘﾏｷ_R", 5, 100, 0, 0, 300, 2, {E, G, N, N, N, E, N, N, N, N}},
      {"R, sharp end bend behind a straight", "ﾊﾘﾏｷ_R", 5, 100, 0, 30, 300, 1, {E, G, N, N, N, E, N, N, N, N}},
      {"R, negative radius stops", "ﾊﾘﾏｷ_R", 5, -1, 100, 0, 300, 1, {E, E, N, N, E, E, E, E, E, E}},
      {"内角, no drop at end 1", "ﾊﾘﾏｷ_内角", 0, 0, 0, 0, 0, 1, {E, N, N, N, Q, E, G, G, Q, E}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Shape(c.shape);
    Hari_Module& m = module_;
    m = Hari_Module{};
    m.Hari_Sita1 = 90, m.Hari_Sita2 = 45;
    m.Hari_C2 = c.s32, m.Hari_C3 = 100, m.Hari_Straight_S2 = 0, m.Hari_Straight_S1 = c.s28;
    m.Hari_F1 = c.f1, m.Hari_F2 = 300;
    m.Hari_Rad = {0, c.rad1, c.rad2, 100, 100};
    m.Hari_Str[2] = 0;
    Mimi_Set[2] = c.mimi;
    m.Hari_EdgeCut[10] = "old";
    Hari_CutKinds(m);
    for (int k = 1; k <= 9; ++k) {
      if (k == 5) continue;
      EXPECT_EQ(m.Hari_EdgeCut[k], c.k[k]) << "kind " << k;
    }
    EXPECT_EQ(m.Hari_CutBase(), c.mimi == 1 ? Q : G);
    EXPECT_EQ(m.Hari_EdgeCut[10], E);
  }
}

// A straight of 9.9 at an end raises the short-end flags, one of 10 does not; with ears set on both seams a
// close common-plate joint (its straight less than 10 past the flange margin) still raises them, another
// joint keeps the ear.
TEST_F(Hari_Test, ShortEndFlags) {
  struct Case {
    const char* name;
    double s31;
    int16_t mimiS, mimiW;
    bool tfd;
    int16_t s, w;
  };
  const Case cases[] = {
      {"9.9, no ears", 9.9, 1, 1, false, -1, -1},
      {"10, no ears", 10, 1, 1, false, 0, 0},
      {"9.9, ears, FG", 9.9, 2, 3, false, 0, 0},
      {"9.9, ears, 共板", 9.9, 2, 2, true, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Uchi_Item();
    Entered_Sizes[31] = c.s31;
    Mimi_Set = {0, c.mimiS, c.mimiW};
    Entered_Joint(1, c.tfd ? Word_TFD : "FG");
    Corner_RightCut_S = {0, 0, 0};
    Corner_RightCut_W = {0, 0, 0};
    Part_Next();
    module_ = Develop_Hari(Part_View);
    EXPECT_EQ(Corner_RightCut_S[1], c.s);
    EXPECT_EQ(Corner_RightCut_W[1], c.w);
    EXPECT_EQ(Corner_RightCut_S[2], 0);
  }
}

// ---- Failures and the clears.

TEST_F(Hari_Test, BendsThatCannotBeFormedAreDevelopmentErrors) {
  // Side 1's sharp bend with an outer radius of 310 over a run of 300 (315 less the joint's 15) and an
  // offset of 300: the point lies inside the arc's circle, √(10² + 300²) < 310, so there is no tangent.
  Curve_Item();
  Entered_Sizes[17] = 0;
  Entered_Sizes[12] = 315;
  Entered_Sizes[20] = 310;
  Part_Next();
  try {
    module_ = Develop_Hari(Part_View);
    ADD_FAILURE() << "no error";
  } catch (const Tenkai_Error& e) {
    EXPECT_NE(std::string(e.what()).find("の1側の"), std::string::npos) << e.what();
  }
  // Side 2 of two edges with both end bends sharp while both side angles are not 90 has no layout.
  Curve_Item();
  Entered_Sizes[16] = Entered_Sizes[19] = 0;
  Entered_Sizes[21] = Entered_Sizes[22] = 500;
  Entered_Sizes[28] = 30;
  try {
    Develop();
    ADD_FAILURE() << "no error";
  } catch (const Tenkai_Error& e) {
    EXPECT_EQ(e.id(), Tenkai_Msg::Hari_Side2_Sharp_Not90) << e.what();
  }
}

// Through the development run: the wrap rows develop one part of four plates; a wrap whose bends cannot be
// formed stores nothing and leaves the reason.
TEST_F(Hari_Test, TheRunDevelopsWrapsAndStoresNothingOfAFailedOne) {
  Tenkai_Call_Item();
  EXPECT_EQ(Tenkai_Error_Text, "");
  EXPECT_EQ(Part_Count[0], 1);
  Curve_Item();
  Entered_Sizes[17] = 0;
  Entered_Sizes[12] = 315;
  Entered_Sizes[20] = 310;
  Tenkai_Call_Item();
  EXPECT_NE(Tenkai_Error_Text.find("の1側の"), std::string::npos) << Tenkai_Error_Text;
  EXPECT_EQ(Part_Count[0], 0);
  EXPECT_EQ(Item_Zahyou(1, 0), 0);
}

TEST_F(Hari_Test, ClearsEmptyWhatTheyOwn) {
  Hari_Module& m = module_;
  for (auto& c : m.Hari_EdgeCut) c = "x";
  Hari_Edge[2][2][5] = {1, 2, 3, 4, 5, "a", "b", 6, 7, 8};
  m.Edge_CutKind_Clear2();
  Hari_EdgeTable_Clear();
  for (std::size_t k = 1; k <= 13; ++k) EXPECT_EQ(m.Hari_EdgeCut[k], k == 5 ? "x" : "") << k;
  const Hari_EdgeRec& r = Hari_Edge[2][2][5];
  EXPECT_EQ(r.dx, 0);
  EXPECT_EQ(r.length, 0);
  EXPECT_EQ(r.Cut_E, "");
  EXPECT_EQ(r.LengthSum, 0);
  EXPECT_EQ(r.EndX, 3);
  EXPECT_EQ(r.EndY, 4);
}

// The edge table's reset walks the records in use only: plates, sides and edges from 1. A record at index
// 0 of any of them keeps what it holds, and every cleared record keeps its end point (the third and
// fourth Doubles).
TEST_F(Hari_Test, EdgeTableResetLeavesIndexZeroAndTheEndPoints) {
  const Hari_Edge_Rec full{1, 2, 3, 4, 5, "a", "b", 6, 7, 8};
  Hari_Edge[0][1][1] = full;
  Hari_Edge[1][0][1] = full;
  Hari_Edge[1][1][0] = full;
  Hari_Edge[1][1][1] = full;
  Hari_Edge[2][1][5] = full;
  Hari_EdgeTable_Clear();
  for (const Hari_Edge_Rec* r : {&Hari_Edge[0][1][1], &Hari_Edge[1][0][1], &Hari_Edge[1][1][0]}) {
    EXPECT_EQ(r->dx, 1);
    EXPECT_EQ(r->Cut_E, "b");
    EXPECT_EQ(r->LengthSum, 8);
  }
  for (const Hari_Edge_Rec* r : {&Hari_Edge[1][1][1], &Hari_Edge[2][1][5]}) {
    EXPECT_EQ(r->dx, 0);
    EXPECT_EQ(r->length, 0);
    EXPECT_EQ(r->Cut_E, "");
    EXPECT_EQ(r->LengthSum, 0);
    EXPECT_EQ(r->EndX, 3);
    EXPECT_EQ(r->EndY, 4);
  }
  Hari_Edge = {};
}

// ﾊﾘﾏｷ_R sides at 90° with bends laid with no radius: outer quarters with no room (outer radii 0, as the
// figure gives them where the straights take the whole run), and an end bend beside an end straight the
// joint takes whole. Each such corner is sharp: the wrap plates lay it as two straights meeting square,
// as long as the 3D outline (the run and the offset whole), and the side plates take a V notch where the
// line folds. The outer corners were laid as arcs of radius 0 and the item did not develop. The S side
// beside them is Curve_Item's: outer radius S = 316.667 and inner 100 over θ = 73.740°.
TEST_F(Hari_Test, RadiusedWrapLaysSharpCornersAtASideAt90) {
  const double S = 304 / 0.96, th = 2 * (90 - std::atan(4.0 / 3) * 180 / PI) * PI / 180, curve = (S + 100) * th;
  const double HS = HazeSiro_S;
  struct Case {
    const char* name;
    bool square1;                                   // side 1 as Square_Item's, else Curve_Item's S
    std::vector<std::pair<std::size_t, double>> sizes;  // slots set over it
    double line1a, line1b, line2a, line2b;  // the developed lengths beside sides 1 and 2
    std::vector<double> side1, side2;       // side plate edges along line 1 and line 2 from end 1
    std::vector<Pt> corners;                // points line 1 of the inner shape passes through
  };
  // Square_Item's side 1 (straights 100 and 100 on the run of 400, half offset 50, R1 40, R2 0) with both
  // outer radii 0. Line 1 rises 400 − 100 = 300, crosses the offset 300 and rises 100 (700); line 2 rises
  // 100, crosses 300 and rises 300, the R1 corner rounded: 700 − 80 + 20π. Side plate 1 folds at the
  // outer corner (300) and the inner (600); side plate 2 at the outer corner, 60 + 20π + 10 + 250.
  const Case cases[] = {
      {"side 1 at 90°, outer radii 0",
       true, {{20, 0}, {21, 0}},
       700, curve, 620 + 20 * PI, curve,
       {300, 300, 100 + 500 + curve},
       {320 + 20 * PI, 300 + curve + 500},
       {{HS, 300}, {HS + 300, 300}, {HS + 300, 400}}},
      // Side 2 the mirror of side 1 (R3 0, R4 40): five edges on side plate 1, three on side plate 2.
      {"both sides at 90°, outer radii 0",
       true, {{20, 0}, {21, 0}, {22, 0}, {23, 0}, {39, 90}, {18, 0}, {19, 40}, {33, 100}, {34, 115}},
       700, 700, 620 + 20 * PI, 620 + 20 * PI,
       {300, 300, 700, 300, 300},
       {320 + 20 * PI, 300 + 500 + 300, 320 + 20 * PI},
       {{HS, 300}, {HS + 300, 300}, {HS + 300, 1000}, {HS, 1000}, {HS, 1300}}},
      // Side 2 at 90° with both bends sharp and its straights taking the whole run (C3 150 + 250 = 400,
      // no riser), side 1 the S: line 1 beside side 2 runs 150, crosses 300 and runs 250; line 2 runs 250,
      // crosses 300 and runs 150. Side plate 2 takes the notch of its sharp end bend (250 from end 2) and
      // the outer corner's (550).
      {"side 2 at 90°, sharp bends, no riser",
       false, {{39, 90}, {18, 0}, {19, 0}, {22, 0}, {23, 0}, {33, 150}, {34, 265}},
       curve, 700, curve, 700,
       {curve + 500 + 150, 300, 250},
       {curve + 500 + 150, 300, 250},
       {{HS + 300, 1050}, {HS, 1050}, {HS, 1300}}},
      // Side 1 at 90° whose end straight the joint takes whole (C1 15 beside the joint's 15): the end bend
      // has nothing to turn on and is laid sharp though R1 asks 40, its outer quarter min(300, 200) = 200
      // as the figure gives it (and 240 beside R2 0). Line 1 rises 100, turns the quarter of 200,
      // crosses 100 to the sharp bend R2 and rises 100; line 2 leaves end 1 at its sharp corner, crosses
      // 100, turns the quarter of 200 and rises 200. The plate cut that corner as a rounded one and was
      // open by its seam allowance.
      {"side 1 at 90°, its end straight taken by the joint",
       true, {{31, 15}, {20, 240}, {21, 200}},
       300 + 100 * PI, curve, 300 + 100 * PI, curve,
       {200 + 100 * PI, 100 + 500 + curve},
       {300 + 100 * PI + 500 + curve},
       {{HS, 100}, {HS + 300, 300}, {HS + 300, 400}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.square1) {
      Square_Item();
    } else {
      Curve_Item();
    }
    for (const auto& [slot, v] : c.sizes) Entered_Sizes[slot] = v;
    Sizes_M();
    Develop();
    const Hari_Module& m = module_;
    EXPECT_NEAR(m.Hari_DevLen1, c.line1a + 500 + c.line1b, 1e-9);
    EXPECT_NEAR(m.Hari_DevLen2, c.line2a + 500 + c.line2b, 1e-9);
    for (int side = 1; side <= 2; ++side) {
      const std::vector<double>& want = side == 1 ? c.side1 : c.side2;
      ASSERT_EQ(m.Hari_PlateOut[side + 1], static_cast<int16_t>(want.size())) << "side plate " << side;
      for (std::size_t k = 1; k <= want.size(); ++k) {
        const Hari_EdgeRec& a = Hari_Edge[side][1][k];
        const Hari_EdgeRec& b = Hari_Edge[side][2][want.size() + 1 - k];
        EXPECT_NEAR(a.dy, want[k - 1], 1e-9) << "side plate " << side << " edge " << k;
        EXPECT_NEAR(b.dy, -want[k - 1], 1e-9) << "side plate " << side << " edge " << k;
        if (k > 1) EXPECT_EQ(a.Cut_S, V) << "side plate " << side << " edge " << k;
        if (k < want.size()) EXPECT_EQ(a.Cut_E, V) << "side plate " << side << " edge " << k;
      }
    }
    for (const Pt& p : c.corners) EXPECT_LT(Dist_To(walk_[0].pts1, p), 0.01) << p.first << ", " << p.second;
  }
}

}  // namespace
}  // namespace hari_test
}  // namespace mrx6
