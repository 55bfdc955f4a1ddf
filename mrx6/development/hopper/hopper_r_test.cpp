#include "mrx6/development/hopper/hopper_r.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/shape3_state.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/development/hopper/sides_r.h"
#include "mrx6/sketch/arc_division.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "mrx6/development/part_block_fixture.h"
#include "mrx6/common/stored_names.h"

namespace mrx6 {
namespace hopper_r_test {

constexpr double Pi = std::numbers::pi;
const std::string N = Tuma_Cut_None, Sq = Tuma_Cut_Square, G = Tuma_Cut_Slope, K = Tuma_Cut_Corner;

// The flat hopper of the hand check: end 1 400 wide, end 2 600, each side swinging 100 over a body of
// 800 - 2 × 50 = 700 between the collars, straight runs of 150 at each end (100 beyond the collars), first
// radii 400. The curve runs 700 - 200 = 500 along and 100 across: θ = 2 (90 - atan(500 / 100)) = 22.6199 and
// the second radius (500 - 400 sin θ) / sin θ = 500 / (10 / 26) - 400 = 900.
constexpr double W1 = 400, W2 = 600, F = 100, L1 = 800, Collar = 50, Straight_Run = 150, R1 = 400, H = 300;
const double Theta = 2 * std::atan(0.2) * 180 / Pi;
constexpr double Rb = 900;

double Rad(double deg) { return deg * Pi / 180; }

class HopperR_Test : public Tenkai_Shapes_Test {
 protected:
  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
    for (int e = 1; e <= 3; ++e) Entered_End(e, "FG", Shapes_F, Shapes_K);
    TyokuSun_W1 = TyokuSun_W2 = TyokuSun_W3 = Collar;
    EnkoBun_Tbl[1].最大サイズ = 100000;
    EnkoBun_Tbl[1].分割数 = 72;
    Rib_Ari = -1;
    // The side plates of a sloped body lean: their slanted corners take a slope cut run of 5.
    for (std::size_t row : {1, 2}) HazeCut_Table[row].勾配カット_ha1 = 5;
    Muki_LR = "左";
    Muki_LR2 = "左";
    Muki_Tate = "横";
    Item("ﾎｯﾊﾟｰR", F, F, Straight_Run, Straight_Run, Straight_Run, Straight_Run, 0);
  }
  // The hopper's sizes: offsets, straight runs and the top rise; end 2 is taller by the rise so that the
  // side plates close (H2 = H1 + top rise - bottom rise).
  void Item(const std::string& shape, double f1, double f2, double c1, double c2, double c3, double c4,
                   double top, double bottom = 0) {
    Shape(shape);
    Entered_Sizes = {};
    Entered_Sizes[0] = W1, Entered_Sizes[2] = W1 + f1 + f2;
    Entered_Sizes[1] = H, Entered_Sizes[3] = H + top - bottom;
    Entered_Sizes[8] = f1, Entered_Sizes[9] = f2;
    Entered_Sizes[12] = L1;
    Entered_Sizes[16] = Entered_Sizes[18] = R1;
    Entered_Sizes[31] = c1, Entered_Sizes[32] = c2, Entered_Sizes[33] = c3, Entered_Sizes[34] = c4;
    // The stored bend angles, read only by a side without a straight run at end 1.
    Entered_Sizes[41] = Entered_Sizes[43] = Theta;
    Tenchi_Top[0] = top, Tenchi_Bottom[0] = bottom;
    // The sizes the part set-up makes, for the plates built without one.
    Tenkai_Size_Set(Development_Item(), Part_Block);
  }
  void Develop() {
    Lists_Empty();
    Kind_Now = {};
    Tenkai_HopperR(Part_View, 0, 0, 0, 0);
  }

  // Every contour of the outline from its start entry to its 253, and how many 253s the outline holds.
  static std::vector<Contour_Walk> Walks(int& ends) {
    const Entries s = Stream(Outline_List, Outline_Cnt);
    std::vector<Contour_Walk> out;
    ends = 0;
    for (std::size_t i = 0; i < s.size();) {
      const double c = s[i];
      if (c == 253) ++ends;
      if (c == 99 && i + 1 < s.size() && s[i + 1] == 4) {
        out.push_back(Walk_Contour(s, i + 1));
        i += 4;
        continue;
      }
      i += (c == 2 || c == 3) ? 5 : (c == 99 || c == 253) ? 1 : (c == 6) ? 2 : 3;
    }
    return out;
  }
  static double Gap(const Contour_Walk& w) {
    return std::hypot(w.points.back().first - w.points.front().first,
                      w.points.back().second - w.points.front().second);
  }

  // The 3D corner of a side: its plan point and the plate's height there, the rise spread over the side's
  // chords (hand model, from the plan's chords).
  struct P3 {
    double x, y, z;
  };
  static P3 Corner3(int side, int n, double rise) {
    const HopR_Plan& plan = side == 1 ? HopR_Plan1 : HopR_Plan2;
    return {plan[n][7], plan[n][8], rise * plan[n][10] / plan[5][10]};
  }
  static double Dist3(const P3& a, const P3& b) { return std::sqrt(std::pow(a.x - b.x, 2) + std::pow(a.y - b.y, 2) + std::pow(a.z - b.z, 2)); }
  static const HopR_DevPiece& Dev(int side, int n, int16_t p = 1) {
    return (side == 1 ? HopR_Piece1 : HopR_Piece2)[static_cast<std::size_t>(p)][static_cast<std::size_t>(n)];
  }
  // A developed corner: a start corner keeps its plan point (A1 at 0, 0; B1 at W1, 0).
  static std::pair<double, double> Flat(int side, int n, int16_t p = 1) {
    const HopR_DevPiece& d = Dev(side, n, p);
    return {d[7], d[8]};
  }
  static double Dist2(std::pair<double, double> a, std::pair<double, double> b) {
    return std::hypot(a.first - b.first, a.second - b.second);
  }
};

TEST_F(HopperR_Test, FlatPlateByHand) {
  Develop();
  // Plan of side 1: run 100, arcs 400 and 900 through 22.6199°, run 100; the curve rises 500 and swings 100.
  EXPECT_NEAR(HopR_Plan1[3][4], Theta, 1e-12);
  EXPECT_NEAR(HopR_Plan1[4][5], Rb, 1e-12);
  EXPECT_NEAR(HopR_Plan1[5][8], 700, 0.005);
  EXPECT_NEAR(HopR_Plan1[5][7], -F, 0.005);
  EXPECT_NEAR(HopR_Plan2[5][7], W1 + F, 0.005);
  const double Ls = 200 + (R1 + Rb) * Rad(Theta);
  EXPECT_NEAR(Ls, 713.228, 5e-4);
  EXPECT_NEAR(HopR_Plan1[5][9], Ls, 1e-9);
  EXPECT_NEAR(HopR_Plan2[5][9], Ls, 1e-9);

  // Both plates flat: every seam corner uncut.
  for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(Cut_Slots[i], N) << "slot " << i;

  // The contours close (top, bottom, two side plates), each ended once.
  int ends = 0;
  const auto walks = Walks(ends);
  ASSERT_EQ(walks.size(), 4u);
  EXPECT_EQ(ends, 4);
  for (const auto& w : walks) EXPECT_LT(Gap(w), 0.005);

  // Area: the plate is 400 + 2 shift(y) wide, shift the sideways swing of the reverse curve at y; the
  // integral over the body and the collars (400 × 50 + 600 × 50) is 0.406614 m² by Simpson's rule. The
  // chord polygon with the rounded segments gives 0.406621.
  auto shift = [](double y) {
    if (y <= 100) return 0.0;
    const double y1 = 100 + R1 * std::sin(Rad(Theta));
    if (y <= y1) return R1 - std::sqrt(R1 * R1 - std::pow(y - 100, 2));
    if (y <= 600) return F - (Rb - std::sqrt(Rb * Rb - std::pow(600 - y, 2)));
    return F;
  };
  double integral = 0;
  const int n = 7000;
  for (int i = 0; i <= n; ++i) {
    const double y = 700.0 * i / n;
    const double w = (i == 0 || i == n) ? 1 : (i % 2 == 1 ? 4 : 2);
    integral += w * (W1 + 2 * shift(y));
  }
  integral = integral * (700.0 / n) / 3 / 1e6 + (W1 * Collar + W2 * Collar) / 1e6;
  EXPECT_NEAR(integral, 0.406614, 2e-6);
  EXPECT_NEAR(Plate_Area(1), 0.406621, 2e-6);
  EXPECT_NEAR(Plate_Area(1), integral, 1e-5);
  EXPECT_EQ(Plate_Area(2), Plate_Area(1));
  // Each side plate is as long as the plate's side edge it wraps: H × Ls and its two collars.
  EXPECT_NEAR(Plate_Area(3), (H * Ls + H * Collar + H * Collar) / 1e6, 1e-9);
  EXPECT_NEAR(Plate_Area(4), Plate_Area(3), 1e-9);

  // Ribs: Lb 700 takes two at a 300 pitch centred, at 200 (on the first arc) and 500 (on the second).
  ASSERT_EQ(HopR_RibPos.size(), 3u);
  EXPECT_EQ(HopR_RibPos[1], 200);
  EXPECT_EQ(HopR_RibPos[2], 500);
  // Rib 1 meets side 1 where the 400 arc has risen 100: x = -(400 - √(400² - 100²)) = -12.702; rib 2 where
  // the 900 arc is 100 short of its end: x = -100 + 900 - √(900² - 100²) = -94.427. The plate is as wide
  // there: 400 + 2 × 12.702 = 425.403 and 400 + 2 × 94.427 = 588.854.
  const double x1 = -(R1 - std::sqrt(R1 * R1 - 100 * 100));
  const double x2 = -F + Rb - std::sqrt(Rb * Rb - 100 * 100);
  EXPECT_NEAR(W1 - 2 * x1, 425.403, 5e-4);
  EXPECT_NEAR(W1 - 2 * x2, 588.854, 5e-4);
  // Rib 1 from side 1 to side 2, rib 2 back from side 2; the pen starts at the plate's corner on end 1
  // beside the seam allowance.
  const Entries rib = Stream(Rib_List, Rib_Cnt);
  const Entries want = {99, 99, 4, Shapes_S + F, 0, 4, x1, 200, 10, 425.403, 0,
                        4, (W1 - x2) - (W1 - x1), 300, 10, -588.854, 0, 253};
  ASSERT_GE(rib.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(rib[i], want[i], 3e-3) << "rib entry " << i;
  // The side plates carry the same ribs where the plate's ribs meet their seam: at the developed length
  // along the side, 100 + 400 asin(100 / 400) on the first arc and 100 + 1300 θ - 900 asin(100 / 900) on
  // the second, straight across the plate's height.
  const double d1 = 100 + R1 * std::asin(0.25), d2 = 100 + (R1 + Rb) * Rad(Theta) - Rb * std::asin(100 / Rb);
  for (const auto* t : {&HopRRibL_Pt1, &HopRRibL_Pt2, &HopRRibR_Pt1, &HopRRibR_Pt2}) {
    EXPECT_NEAR((*t)[1].Y, d1, 1e-6);
    EXPECT_NEAR((*t)[2].Y, d2, 0.01);
    EXPECT_NEAR((*t)[2].dY, d2 - d1, 0.01);
  }
  EXPECT_EQ(HopRRibL_Pt1[1].X, 0);
  EXPECT_EQ(HopRRibL_Pt2[1].X, H);
}

// A body of 3,400 mm takes 11 ribs, from 200 to 3,200: the plates' rib records and both side plates hold
// them all. The curve runs 3,200 along and 100 across: θ = 2 (90 - atan 32), second radius 3200 / sin θ -
// 400, so each side is 100 + 400 θ + rb θ + 100 long and each side plate as high.
TEST_F(HopperR_Test, LongBodyRibsReachBothSidePlates) {
  Item("ﾎｯﾊﾟｰR", F, F, Straight_Run, Straight_Run, Straight_Run, Straight_Run, 0);
  Entered_Sizes[12] = 3500;
  Develop();
  ASSERT_EQ(HopR_RibPos.size(), 12u);
  EXPECT_EQ(HopR_RibPos[1], 200);
  EXPECT_EQ(HopR_RibPos[11], 3200);
  ASSERT_EQ(HopR_RibFlat2.size(), 12u);
  const double t = 2 * (Pi / 2 - std::atan(32.0)), rb = 3200 / std::sin(t) - R1;
  // Rib 11 lies on side 2's second arc, 100 before its end at 3,300.
  EXPECT_NEAR(HopR_RibFlat2[11][0], W1 + F - (rb - std::sqrt(rb * rb - 100 * 100)), 0.01);

  // Along each side plate: the first arc turns θ within 400 sin θ = 25 along, so every rib lies on the
  // second arc, the one at a along 3,300 - a before its end: 100 + (400 + rb) θ - rb asin((3300 - a) / rb)
  // from end 1; every rib straight across the plate, 0 to H.
  const double plate_h = 200 + (R1 + rb) * t;
  const auto along_side = [&](double a) { return 100 + (R1 + rb) * t - rb * std::asin((3300 - a) / rb); };
  const double y1 = along_side(200), y11 = along_side(3200);
  for (const auto* t1 : {&HopRRibL_Pt1, &HopRRibR_Pt1}) {
    const auto& t2 = t1 == &HopRRibL_Pt1 ? HopRRibL_Pt2 : HopRRibR_Pt2;
    ASSERT_GE(t1->size(), 12u);
    ASSERT_GE(t2.size(), 12u);
    EXPECT_NEAR((*t1)[1].Y, y1, 0.01);
    EXPECT_NEAR((*t1)[11].Y, y11, 0.01);
    for (std::size_t k = 1; k <= 11; ++k) {
      EXPECT_EQ((*t1)[k].X, 0) << "rib " << k;
      EXPECT_EQ(t2[k].X, H) << "rib " << k;
      EXPECT_EQ((*t1)[k].Y, t2[k].Y) << "rib " << k;
      EXPECT_GT((*t1)[k].Y, (*t1)[k - 1].Y) << "rib " << k;
    }
    EXPECT_LT((*t1)[11].Y, plate_h);
  }

  // The rib lines as drawn on the two side plates (the third and fourth rib groups): from the plate's
  // corner, each of the 11 lines runs from one long edge (x 0) to the other (x H) at its rib's height,
  // alternately across and back.
  const Entries rib = Stream(Rib_List, Rib_Cnt);
  std::vector<Entries> groups(1);
  for (double v : rib) {
    groups.back().push_back(v);
    if (v == 253) groups.emplace_back();
  }
  ASSERT_GE(groups.size(), 5u);
  for (std::size_t g : {2, 3}) {
    SCOPED_TRACE(g == 2 ? "left side plate" : "right side plate");
    const Entries& e = groups[g];
    ASSERT_GE(e.size(), 5u);
    ASSERT_EQ(e[2], 4);
    // Measured from the start point beside the seam allowance, which is the plate's corner.
    double x = 0, y = e[4];
    int lines = 0;
    for (std::size_t i = 5; i + 2 < e.size(); i += 3) {
      x += e[i + 1];
      y += e[i + 2];
      if (e[i] != 10) continue;
      ++lines;
      const double from = x - e[i + 1], to = x;
      EXPECT_NEAR(e[i + 2], 0, 1e-9) << "line " << lines;
      EXPECT_NEAR(std::fabs(to - from), H, 1e-9) << "line " << lines;
      EXPECT_NEAR(std::min(from, to), 0, 1e-9) << "line " << lines;
      EXPECT_GT(y, 0);
      EXPECT_LT(y, plate_h);
      if (lines == 1) {
        EXPECT_NEAR(y, y1, 0.01);
      }
      if (lines == 11) {
        EXPECT_NEAR(y, y11, 0.01);
      }
    }
    EXPECT_EQ(lines, 11);
  }
}

// The inner-shape lines of the flat plate worked by hand: side 1 up (run, arc 400 about its centre 400 to
// the left, arc 900 about its centre to the right, run), end 2 with its collar, side 2 down, end 1 with
// its collar. Both end-2 joints give the same lines; the wrapped one cuts the side-2 corners instead.
TEST_F(HopperR_Test, FlatPlateGoldenStreamsBothEnd2Joints) {
  const double s = std::sin(Rad(Theta)), c = std::cos(Rad(Theta));
  const double dx3 = R1 * c - R1, dy3 = R1 * s, dx4 = Rb * c - Rb, dy4 = Rb * s;
  Entries kei = {99, 4, Shapes_S + F, 0, 1, 0, 100, 2, dx3, dy3, -R1, 0, 3, dx4, dy4, Rb - std::fabs(dx4), dy4,
                 1, 0, 100};
  Put(kei, {1, W2, 0, 20, -W2, 0, 1, 0, Collar, 1, W2, 0, 1, 0, -Collar});
  Put(kei, {1, 0, -100, 3, dx4, -dy4, -Rb, 0, 2, dx3, -dy3, R1 - std::fabs(dx3), -dy3, 1, 0, -100});
  Put(kei, {1, -W1, 0, 20, W1, 0, 1, 0, -Collar, 1, -W1, 0, 1, 0, Collar, 254});
  struct Case {
    std::string joint;
    std::vector<std::string> slots;  // 0-15 after the bottom plate
  };
  for (const Case& c : {Case{"FG", std::vector<std::string>(16, N)},
                        Case{std::string(Stored_Close), {N, N, N, N, N, N, N, K, N, N, N, N, N, N, N, K}}}) {
    SCOPED_TRACE(c.joint);
    Entered_Joint(2, c.joint);
    TumaIta_Bunkatu = 1;
    Develop();
    const Entries got = Stream(Kei_List, Kei_Cnt);
    ASSERT_GE(got.size(), 2 * kei.size());
    for (std::size_t p = 0; p < 2; ++p)
      for (std::size_t i = 0; i < kei.size(); ++i)
        EXPECT_NEAR(got[p * kei.size() + i], kei[i], 1e-9) << "plate " << p + 1 << " entry " << i;
    for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(Cut_Slots[i], c.slots[i]) << "slot " << i;
    int ends = 0;
    const auto walks = Walks(ends);
    EXPECT_EQ(static_cast<std::size_t>(ends), walks.size());
    for (const auto& w : walks) EXPECT_LT(Gap(w), 0.005);
    EXPECT_NEAR(Plate_Area(1), 0.406621, 2e-6);
  }
  // Without straight runs at end 2 the wrapped plate's second arcs end in the sloped cut instead.
  Item("ﾎｯﾊﾟｰR", F, F, Straight_Run, 0, Straight_Run, 0, 0);
  Develop();
  EXPECT_EQ(Cut_Slots[5], G);
  EXPECT_EQ(Cut_Slots[13], G);
  EXPECT_EQ(Cut_Slots[7], N);
  EXPECT_EQ(Cut_Slots[15], N);
}

// The sloped plate laid out by triangles: every triangle of the strip keeps its three true lengths, the
// developed end-2 edge is as wide as end 2, and each developed side is as long as the seam of the side
// plate it meets (the plan side of 713.232 leaning by the rise: √(713.232² + 200²) = 740.74). One fixture
// per builder, with N at each of its three values (runs at end 2 both, one or none beyond the collars).
TEST_F(HopperR_Test, SlopedPlateStripKeepsTrueLengths) {
  struct Case {
    const char* builder;
    double f1, f2, c1, c3;
    // Corners placed by the strip besides corners 3 and 4, by (C2, C4): the start corners and corners 5.
    bool a2, b2;
  };
  const Case cases[] = {
      {"C1C3", F, F, Straight_Run, Straight_Run, true, true}, {"C3", F, F, 0, Straight_Run, false, true},   {"None", F, F, 0, 0, false, false},
      {"C1", F, F, Straight_Run, 0, true, false},    {"Straight", 0, F, Straight_Run, Straight_Run, true, true},
      {"Straight, no runs at end 1", 0, F, 0, 0, false, false},
  };
  for (const Case& c : cases) {
    for (const auto& [c2, c4] : {std::pair{Straight_Run, Straight_Run}, std::pair{Straight_Run, 0.0}, std::pair{0.0, Straight_Run}, std::pair{0.0, 0.0}}) {
      SCOPED_TRACE(std::string(c.builder) + " C2 " + std::to_string(c2) + " C4 " + std::to_string(c4));
      Item("ﾎｯﾊﾟｰR", c.f1, c.f2, c.c1, c2, c.c3, c4, 200);
      Develop();
      const double V = 200;
      // Corners placed: the strip's (field 6 set) against the builder's table.
      auto placed = [](int side, int n) { return Dev(side, n)[6] > 0; };
      EXPECT_EQ(placed(1, 2), c.a2);
      EXPECT_EQ(placed(2, 2), c.b2);
      for (int n : {3, 4}) EXPECT_TRUE(placed(1, n) && placed(2, n)) << "corner " << n;
      // A straight side takes the other side's runs, so both corners 5 follow the swinging side's runs.
      const bool straight = c.f1 == 0;
      const double last1 = straight ? c4 : c2, last2 = c4;
      EXPECT_EQ(placed(1, 5), last1 > 0);
      EXPECT_EQ(placed(2, 5), last2 > 0);
      // Each placed corner keeps its true distance to both corners it was placed from: its neighbour on
      // its own side (the piece's 3D chord) and a corner of the other side. The other corner is the one
      // its field 6 names; check it against every corner of the other side that lies at that distance
      // in 3D, of which exactly one must also lie at it in the flat.
      for (int side = 1; side <= 2; ++side) {
        for (int n = 2; n <= 5; ++n) {
          if (!placed(side, n)) continue;
          SCOPED_TRACE("corner " + std::string(side == 1 ? "A" : "B") + std::to_string(n));
          // Start corners keep their plan point (A2 = A1, B2 = B1 when there is no run at end 1).
          const P3 x3 = Corner3(side, n, V), p3 = Corner3(side, n - 1, V);
          auto flat_of = [&](int s, int k) { return Flat(s, k); };
          EXPECT_NEAR(Dist2(flat_of(side, n), flat_of(side, n - 1)), Dist3(x3, p3), 1e-6);
          int matches = 0;
          for (int k = 1; k <= 5; ++k) {
            const P3 o3 = Corner3(3 - side, k, V);
            if (std::fabs(Dist3(x3, o3) - Dev(side, n)[6]) > 1e-9) continue;
            if (!(placed(3 - side, k) || k <= 2)) continue;
            if (std::fabs(Dist2(flat_of(side, n), flat_of(3 - side, k)) - Dist3(x3, o3)) < 1e-6) ++matches;
          }
          EXPECT_GE(matches, 1);
        }
      }
      // The end-2 edge and the developed sides.
      const int a5 = placed(1, 5) ? 5 : 4, b5 = placed(2, 5) ? 5 : 4;
      if (a5 == b5) {
        EXPECT_NEAR(Dist2(Flat(1, a5), Flat(2, b5)), W1 + c.f1 + c.f2, 0.01);
      }
      // A developed side is as long as the 3D side: each plan piece rising by its share of the rise (its
      // chord's share of the side's chords) along its own developed length.
      for (int side = 1; side <= 2; ++side) {
        const HopR_Plan& plan = side == 1 ? HopR_Plan1 : HopR_Plan2;
        double true_side = 0;
        for (int k = 2; k <= 5; ++k) true_side += std::hypot(plan[k][3], V * plan[k][2] / plan[5][10]);
        EXPECT_NEAR(Dev(side, 5)[15], true_side, 0.05) << "side " << side;
      }
      // The hand check's hopper: √(713.232² + 200²) = 740.74, the seam of the side plate it meets.
      if (c.f1 == F && c.c1 == Straight_Run && c.c3 == Straight_Run && c2 > 0 && c4 > 0) {
        for (int side = 1; side <= 2; ++side) EXPECT_NEAR(Dev(side, 5)[15], 740.74, 0.05) << "side " << side;
        EXPECT_NEAR(std::hypot(HopR_Plan1[5][9], V), 740.74, 5e-3);
      }
    }
  }
}

// The sloped plate as the bottom plate: the top plate takes the plan, the bottom plate the developed pieces
// with the corner cuts at its ends; its contour closes and its rib lines run from side to side.
TEST_F(HopperR_Test, SlopedBottomPlateCutsAndContour) {
  Item("ﾎｯﾊﾟｰR", F, F, Straight_Run, Straight_Run, Straight_Run, Straight_Run, 0, 200);
  Develop();
  const std::vector<std::string> want = {Sq, N, N, N, N, N, N, Sq, Sq, N, N, N, N, N, N, Sq};
  for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(Cut_Slots[i], want[i]) << "slot " << i;
  int ends = 0;
  const auto walks = Walks(ends);
  ASSERT_EQ(walks.size(), 4u);
  EXPECT_EQ(ends, 4);
  for (const auto& w : walks) EXPECT_LT(Gap(w), 0.01);
  EXPECT_NEAR(Plate_Area(1), 0.406621, 2e-6);
  // The sloped plate is larger than its plan by about the slant of the sides.
  EXPECT_GT(Plate_Area(2), Plate_Area(1));
  // Its ribs lie on its developed sides: rib 1 of side 1 at its true length along the sloped side.
  ASSERT_EQ(HopR_RibDev1.size(), 3u);
  const double d = HopR_RibDev1[1][6];
  const double step = HopR_RibFlat1[1][7];
  EXPECT_NEAR(d, step * std::hypot(HopR_Plan1[5][9], 200) / HopR_Plan1[5][9], 1e-9);
  Mimi_Set[1] = 2;
  Develop();
  EXPECT_EQ(Cut_Slots[0], G);
  EXPECT_EQ(Cut_Slots[15], G);
  // With ears the tabs stand on the straights of their ends: the plate's collars are those very straight
  // lengths (ﾎｯﾊﾟｰR reads ends 1 and 2, a branch body ends 1 and 3), so every contour still closes when
  // the two ends' straights differ.
  for (const auto& [w1, w2, mimi] : {std::tuple<double, double, int16_t>{50, 30, 2}, {30, 60, 2}, {50, 30, 3}}) {
    SCOPED_TRACE(std::to_string(w1) + " / " + std::to_string(w2) + " ears " + std::to_string(mimi));
    TyokuSun_W1 = w1, TyokuSun_W2 = w2;
    Mimi_Set[1] = Mimi_Set[2] = mimi;
    Develop();
    EXPECT_EQ(Tyoku_Len1, w1);
    EXPECT_EQ(Tyoku_Len2, w2);
    int n = 0;
    const auto eared = Walks(n);
    ASSERT_EQ(eared.size(), 4u);
    for (const auto& w : eared) EXPECT_LT(Gap(w), 0.01);
  }
}

// The hopper body of a branch: the elbow before it hands over its first radius and its run at end 1;
// end 2 of the body is the branch's end 3.
TEST_F(HopperR_Test, BranchBodyTakesTheElbowsRadiusAndRun) {
  TyokuSun_W3 = 40;
  struct Case {
    const char* shape;
    const char* side;
    const char* tate;
    double rs1, c1, rs2, c3;
    double want_c1, want_rs1, want_c3, want_rs2;
  };
  // ２又_KR-S to the left: side 1 takes radius 300 and run 120 as given; side 2 keeps 150 - 50 = 100 and
  // its own radius 400. ２又_R-S takes the run less the collar (120 - 50 = 70), and the radius only when
  // the branch lies flat (横). ３又: both sides take the given pairs.
  const Case cases[] = {{"２又_KR-S", "左", "横", 300, 120, 0, 0, 120, 300, 100, R1},
                        {"２又_R-S", "左", "横", 300, 120, 0, 0, 70, 300, 100, R1},
                        {"２又_R-S", "左", "立上げ", 300, 120, 0, 0, 70, R1, 100, R1},
                        {"３又", "左", "横", 300, 120, 350, 80, 120, 300, 80, 350}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " " + c.tate);
    Item(c.shape, F, F, Straight_Run, Straight_Run, Straight_Run, Straight_Run, 0);
    Muki_LR = Muki_LR2 = c.side;
    Muki_Tate = c.tate;
    Lists_Empty();
    Kind_Now = {};
    Tenkai_HopperR(Part_View, c.rs1, c.c1, c.rs2, c.c3);
    EXPECT_EQ(Setu_No2, 3);
    EXPECT_EQ(Tyoku_Len2, 40);
    EXPECT_NEAR(HopR_Plan1[2][1], c.want_c1, 1e-12);
    EXPECT_NEAR(HopR_Plan1[3][5], c.want_rs1, 1e-12);
    EXPECT_NEAR(HopR_Plan2[2][1], c.want_c3, 1e-12);
    EXPECT_NEAR(HopR_Plan2[3][5], c.want_rs2, 1e-12);
    // Lb = 800 - 50 - 40 = 710; each side still ends F across and Lb along.
    const double tol = 1e-3;
    EXPECT_NEAR(HopR_Plan1[5][8], 710, tol);
    EXPECT_NEAR(HopR_Plan1[5][7], -F, tol);
    EXPECT_NEAR(HopR_Plan2[5][7], W1 + F, tol);
    int ends = 0;
    for (const auto& w : Walks(ends)) EXPECT_LT(Gap(w), tol);
  }
  // An elbow that hands over a run shorter than the collar would start the curve inside it.
  Item("２又_R-S", F, F, Straight_Run, Straight_Run, Straight_Run, Straight_Run, 0);
  Muki_LR2 = "左";
  EXPECT_THROW(Tenkai_HopperR(Part_View, 300, 20, 0, 0), Tenkai_Error);
}

// A side swung inwards, and a strip triangle that cannot be formed, stop the development: nothing of the
// item is stored and the reason names what failed.
TEST_F(HopperR_Test, RefusedPlatesStoreNothing) {
  Item("ﾎｯﾊﾟｰR", -F, 3 * F, Straight_Run, Straight_Run, Straight_Run, Straight_Run, 0);
  Shape_Name = "ﾎｯﾊﾟｰR";
  Tenkai_Call_Item();
  EXPECT_NE(Tenkai_Error_Text.find("の振れがマイナスです"), std::string::npos) << Tenkai_Error_Text;
  EXPECT_EQ(Item_Zahyou(1, 0), 0);

  Item("ﾎｯﾊﾟｰR", F, F, Straight_Run, Straight_Run, Straight_Run, Straight_Run, 200);
  Develop();
  // A piece whose true length no triangle can take, and two strip corners on one point.
  HopR_Piece2[1][2][5] = 5000;
  try {
    Tenkai_HopperR_Tri_C1C3(1, W1, W2, F, F, 100, 100, 100, 100);
    ADD_FAILURE() << "a triangle that cannot be formed was placed";
  } catch (const Tenkai_Error& e) {
    EXPECT_NE(std::string(e.what()).find("ﾎｯﾊﾟｰRの角B2が実長で三角形にならず"), std::string::npos) << e.what();
  }
  Develop();
  HopR_Piece2[1][1][0] = 0;
  EXPECT_THROW(Tenkai_HopperR_Tri_C1C3(1, W1, W2, F, F, 100, 100, 100, 100), Tenkai_Error);
}

// End 2 wrapped round: one strip of Ls + W2 + Ls = 2026.463 split by the lengths set for it; the type
// chosen is kept, and every contour, the strip's last piece included, is ended exactly once.
TEST_F(HopperR_Test, WrapAroundSplitChosenByLength) {
  Entered_Joint(2, std::string(Stored_Close));
  const double total = 2 * (200 + (R1 + Rb) * Rad(Theta)) + W2;
  struct Case {
    double one, two;
    int16_t join;
    int16_t want;
    std::size_t contours;
  };
  const Case cases[] = {{total + 1e-6, total + 10, 1, 1, 3},  {total - 1e-3, total + 1e-6, 1, 2, 4},
                        {total - 1e-3, total + 1e-6, 2, 3, 4}, {total - 1e-3, total - 1e-3, 1, 4, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want);
    TumaIta_Bunkatu = 0;
    TumaHago_Set = {c.one, c.two, c.join};
    Develop();
    EXPECT_EQ(TumaIta_Bunkatu, c.want);
    int ends = 0;
    const auto walks = Walks(ends);
    EXPECT_EQ(walks.size(), c.contours);
    EXPECT_EQ(static_cast<std::size_t>(ends), walks.size());
    for (const auto& w : walks) EXPECT_LT(Gap(w), 0.005);
    // Kept for the next run whatever the lengths say then.
    TumaHago_Set = {0, 0, 1};
    Develop();
    EXPECT_EQ(TumaIta_Bunkatu, c.want);
  }
}

// Through the development run: the "ﾎｯﾊﾟｰR" row develops one part of four plates, and with both offsets 0
// it hands the item to the plain hopper, which develops it without the R development. Pictures of flat and
// sloped plates with ribs and of a wrap-around item for a person to look at.
TEST_F(HopperR_Test, RunHandOverAndPictures) {
  Item("ﾎｯﾊﾟｰR", 0, 0, Straight_Run, Straight_Run, Straight_Run, Straight_Run, 0);
  Entered_Sizes[2] = W1;
  Shape_Name = "ﾎｯﾊﾟｰR";
  Tenkai_Call_Item();
  EXPECT_EQ(Tenkai_Error_Text, "");
  EXPECT_EQ(Item_Zahyou(1, 0), 98);
  EXPECT_EQ(HopR_Plan1[5][9], 0);

  struct Case {
    const char* name;
    double top;
    std::string joint;
  };
  for (const Case& c : {Case{"flat", 0, "FG"}, Case{"sloped", 200, "FG"}, Case{"wrapped", 0, std::string(Stored_Close)}}) {
    SCOPED_TRACE(c.name);
    Item("ﾎｯﾊﾟｰR", F, F, Straight_Run, Straight_Run, Straight_Run, Straight_Run, c.top);
    Entered_Joint(2, c.joint);
    TumaIta_Bunkatu = 1;
    Shape_Name = "ﾎｯﾊﾟｰR";
    Tenkai_Call_Item();
    ASSERT_EQ(Tenkai_Error_Text, "");
    EXPECT_EQ(Part_Count[0], 1);
    EXPECT_GT(Item_Kind[1][9], 0);
    Png(1, std::string("hopper_r_") + c.name);
  }
}

// Swings of a few degrees on radii of metres close their plates flat or sloped, and a sloped plate's sides
// stay as long as the sides in space: found 508 wide, swinging 30 and 514 over 1,950 with radii 27,630 and
// 1,246 (the first arcs 27,630 and 28,139 through under 2°), which missed its start by 0.3 flat and 0.55
// sloped; and 756 wide swinging 889 and 301 over 935 on radii 84 and 111 (0.009), whose arcs of 94° in
// plan, laid square to the plate's axis, turned by 85° only and came out 8.6 mm short of a side of 1,457.
TEST_F(HopperR_Test, LongSwingsOnLargeRadiiClose) {
  struct Case {
    double w1, f1, f2, l1, r1, r3, c1, c2, top, bottom;
  };
  const Case cases[] = {
      {508, 30, 514, 1950, 27630, 1246, 94, 27, 0, 0},  {508, 30, 514, 1950, 27630, 1246, 94, 27, 207, 0},
      {508, 30, 514, 1950, 27630, 1246, 94, 27, 0, 207}, {756, 889, 301, 935, 84, 111, 0, 11, 0, 506},
      {756, 889, 301, 935, 84, 111, 0, 11, -253, 253},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("W1 " + std::to_string(c.w1) + " rises " + std::to_string(c.top) + " " + std::to_string(c.bottom));
    Shape("ﾎｯﾊﾟｰR");
    Entered_Sizes = {};
    Entered_Sizes[0] = c.w1, Entered_Sizes[2] = c.w1 + c.f1 + c.f2;
    Entered_Sizes[1] = H, Entered_Sizes[3] = H + c.top - c.bottom;
    Entered_Sizes[8] = c.f1, Entered_Sizes[9] = c.f2, Entered_Sizes[12] = c.l1;
    Entered_Sizes[16] = c.r1, Entered_Sizes[18] = c.r3;
    Entered_Sizes[31] = Entered_Sizes[33] = c.c1, Entered_Sizes[32] = Entered_Sizes[34] = c.c2;
    Tenchi_Top[0] = c.top, Tenchi_Bottom[0] = c.bottom;
    Tenkai_Size_Set(Development_Item(), Part_Block);
    Develop();
    int ends = 0;
    const auto walks = Walks(ends);
    ASSERT_EQ(walks.size(), 4u);
    for (const auto& w : walks) EXPECT_LT(Gap(w), 0.005);
    for (int16_t p = 1; p <= 2; ++p) {
      const double V = p == 1 ? c.top : c.bottom;
      if (V == 0) continue;
      for (int side = 1; side <= 2; ++side) {
        const HopR_Plan& plan = side == 1 ? HopR_Plan1 : HopR_Plan2;
        double true_side = 0;
        for (int k = 2; k <= 5; ++k) true_side += std::hypot(plan[k][3], V * plan[k][2] / plan[5][10]);
        EXPECT_NEAR(Dev(side, 5, p)[15], true_side, 0.05) << "plate " << p << " side " << side;
      }
    }
  }
}

// A sloped plate's cut edges, walked as the shape lines give them: each arc of a side, drawn about its
// centre, is as long as that side's piece in space (its plan arc rising by its share of the rise), and
// end 2 runs between the laid corners, which on a large offset under a steep rise lean and stand apart by
// more or less than W2: found 756 wide swinging 400 and 100 over 1,200 with runs of 150, rising 900, whose
// end 2 drawn square missed its start by 0.26. Besides, the 85° arcs above.
TEST_F(HopperR_Test, SlopedPlatesArcsAndEnd2FollowTheirLaidCorners) {
  struct Case {
    double w1, f1, f2, l1, r1, r3, c1, c2, top, bottom;
  };
  const Case cases[] = {
      {756, 400, 100, 1200, 200, 200, 150, 150, 900, 0},
      {756, 400, 100, 1200, 200, 200, 150, 150, 0, 900},
      {756, 889, 301, 935, 84, 111, 0, 11, 0, 506},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("W1 " + std::to_string(c.w1) + " F1 " + std::to_string(c.f1) + " rises " + std::to_string(c.top) +
                 " " + std::to_string(c.bottom));
    Shape("ﾎｯﾊﾟｰR");
    Entered_Sizes = {};
    Entered_Sizes[0] = c.w1, Entered_Sizes[2] = c.w1 + c.f1 + c.f2;
    Entered_Sizes[1] = H, Entered_Sizes[3] = H + c.top - c.bottom;
    Entered_Sizes[8] = c.f1, Entered_Sizes[9] = c.f2, Entered_Sizes[12] = c.l1;
    Entered_Sizes[16] = c.r1, Entered_Sizes[18] = c.r3;
    Entered_Sizes[31] = Entered_Sizes[33] = c.c1, Entered_Sizes[32] = Entered_Sizes[34] = c.c2;
    Tenchi_Top[0] = c.top, Tenchi_Bottom[0] = c.bottom;
    Tenkai_Size_Set(Development_Item(), Part_Block);
    Develop();
    int ends = 0;
    const auto walks = Walks(ends);
    ASSERT_EQ(walks.size(), 4u);
    for (const auto& w : walks) EXPECT_LT(Gap(w), 0.005);
    // The shape lines of plates 1 and 2 in order: each arc's length about its centre (dx, dy, cx, cy from
    // its start), side 1 from end 1 (pieces 3, 4), side 2 back from end 2 (pieces 4, 3).
    const Entries k = Stream(Kei_List, Kei_Cnt);
    std::vector<std::vector<double>> arcs(1);
    for (std::size_t i = 0; i < k.size();) {
      const double code = k[i];
      if (code == Op::Arc_CCW || code == Op::Arc_CW) {
        const double cx = k[i + 3], cy = k[i + 4];
        const double sx = -cx, sy = -cy, ex = k[i + 1] - cx, ey = k[i + 2] - cy;
        double turn = std::atan2(sx * ey - sy * ex, sx * ex + sy * ey);
        if (code == Op::Arc_CW) turn = -turn;
        if (turn < 0) turn += 2 * Pi;
        arcs.back().push_back(std::hypot(sx, sy) * turn);
        i += 5;
      } else if (code == Op::Kei_Piece_End) {
        arcs.emplace_back();
        i += 1;
      } else {
        i += code == Op::Piece_Start ? 1 : 3;
      }
    }
    ASSERT_GE(arcs.size(), 2u);
    for (int16_t p = 1; p <= 2; ++p) {
      const double V = p == 1 ? c.top : c.bottom;
      if (V == 0) continue;
      SCOPED_TRACE("plate " + std::to_string(p));
      const auto in_space = [&](int side, int n) {
        const HopR_Plan& plan = side == 1 ? HopR_Plan1 : HopR_Plan2;
        return std::hypot(plan[n][3], V * plan[n][2] / plan[5][10]);
      };
      const std::vector<double> want = {in_space(1, 3), in_space(1, 4), in_space(2, 4), in_space(2, 3)};
      const std::vector<double>& got = arcs[static_cast<std::size_t>(p - 1)];
      ASSERT_EQ(got.size(), want.size());
      for (std::size_t a = 0; a < got.size(); ++a) EXPECT_NEAR(got[a], want[a], 0.05) << "arc " << a + 1;
      // End 2 between the last laid corners: as long in space as W2, whatever the lean.
      const auto last = [&](int side) { return Dev(side, 5, p)[6] > 0 ? Flat(side, 5, p) : Flat(side, 4, p); };
      EXPECT_NEAR(Dist2(last(1), last(2)), c.w1 + c.f1 + c.f2, 0.01);
      // Each rib of this plate (the one sloped plate of the case) that ends on an arc ends on it: as far
      // from the arc's centre as its radius.
      int on_arcs = 0;
      for (int side = 1; side <= 2; ++side) {
        const auto& ribs = side == 1 ? HopR_RibDev1 : HopR_RibDev2;
        for (std::size_t i = 1; i < ribs.size(); ++i) {
          for (int n : {3, 4}) {
            const HopR_DevPiece& d = Dev(side, n, p);
            const HopR_DevPiece& before = Dev(side, n - 1, p);
            if (!(ribs[i][6] > before[15] && ribs[i][6] < d[15])) continue;
            ++on_arcs;
            const double cx = before[7] + d[17], cy = before[8] + d[18];
            EXPECT_NEAR(std::hypot(ribs[i][0] - cx, ribs[i][1] - cy), d[11], 0.01) << "side " << side << " rib " << i;
          }
        }
      }
      EXPECT_GT(on_arcs, 0);
    }
  }
}

// A side 200 m long swinging 32 bends by 0.0185°: its first radius at the most that leaves its second arc
// about 10 (R3 = (F² + A²) / 2F − 10.5 over the curve's run A) leaves that arc 3.4 µm long. On the sloped
// plates each of its corners keeps its true distance to the corner before it, the tiny arc's included,
// and the plates close: laid from the corner of the other side some 150 m off, that arc's end came out a
// micrometre off, farther from its start than the arc is long, or made no triangle at all.
TEST_F(HopperR_Test, AFlatSideHundredsOfMetresLongKeepsItsMicrometreArc) {
  constexpr double w1 = 890, f1 = 268, f2 = 32, l1 = 198413, c1 = 283, c2 = 13, c3 = 81, c4 = 17;
  Rib_Ari = 0;
  // Side 2's curve runs between its run at end 1 (past the collar) and the collar at end 2 (past C4).
  const double run2 = l1 - c3 - Collar;
  const double r3 = std::floor((f2 * f2 + run2 * run2) / (2 * f2) - 10.5);
  for (const auto& [top, bottom] : {std::pair{0.0, 20.0}, std::pair{30.0, 0.0}}) {
    SCOPED_TRACE("rises " + std::to_string(top) + " " + std::to_string(bottom));
    Shape("ﾎｯﾊﾟｰR");
    Entered_Sizes = {};
    Entered_Sizes[0] = w1, Entered_Sizes[2] = w1 + f1 + f2;
    Entered_Sizes[1] = H, Entered_Sizes[3] = H + top - bottom;
    Entered_Sizes[8] = f1, Entered_Sizes[9] = f2, Entered_Sizes[12] = l1;
    Entered_Sizes[16] = 36613750, Entered_Sizes[18] = r3;
    Entered_Sizes[31] = c1, Entered_Sizes[32] = c2, Entered_Sizes[33] = c3, Entered_Sizes[34] = c4;
    Tenchi_Top[0] = top, Tenchi_Bottom[0] = bottom;
    Tenkai_Size_Set(Development_Item(), Part_Block);
    Develop();
    const int16_t p = top != 0 ? 1 : 2;
    const double V = top != 0 ? top : bottom;
    // The second arc of side 2: its plan length, micrometres.
    ASSERT_GT(HopR_Plan2[4][3], 1e-3);
    ASSERT_LT(HopR_Plan2[4][3], 1e-2);
    for (int side = 1; side <= 2; ++side)
      for (int n = 2; n <= 5; ++n) {
        if (!(Dev(side, n, p)[6] > 0)) continue;
        SCOPED_TRACE("corner " + std::string(side == 1 ? "A" : "B") + std::to_string(n));
        const double in_space = Dist3(Corner3(side, n, V), Corner3(side, n - 1, V));
        EXPECT_NEAR(Dist2(Flat(side, n, p), Flat(side, n - 1, p)), in_space, 1e-7);
      }
    int ends = 0;
    const auto walks = Walks(ends);
    ASSERT_EQ(walks.size(), 4u);
    for (const auto& w : walks) EXPECT_LT(Gap(w), 0.005);
  }
}

}  // namespace hopper_r_test
}  // namespace mrx6
