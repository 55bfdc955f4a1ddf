// The warped top plate of the sloped angle elbow with both radii, checked as a shop checks a triangulated
// layout: every flat step as long as the straight line in space it lays, every fan ray as long as its apex
// distance in space, the net outline closed, the ends as long as the ends they close, the flat plate
// the plan itself, and areas and radii against the textbook figures.
#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/angle_elbow/sloped.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/angle_elbow/drop_round.h"
#include "mrx6/development/angle_elbow/fixture.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/double_bend_state.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace koubai_plate_test {

constexpr double Deg = PI / 180;
const std::string Slope = Tuma_Cut_Slope, None = Tuma_Cut_None;

class Koubai_Plate_Test : public Kakudo_Test {
 protected:
  void SetUp() override {
    Kakudo_Test::SetUp();
    Shape("勾配角度ｴﾙﾎﾞ_R");
  }
  // A stored "勾配角度ｴﾙﾎﾞ_R" as its figure enters it: W at both ends, H high, the bend
  // θ placed by the straights L1 and L2, the corner offsets and the radius limits by the check's
  // formulas, the radii, the rise; direction and slope code.
  void Stored(double w, double th, double l1, double l2, double r1, double r2, double h, double up,
                     const char* lr, int16_t code) {
    Entered_Sizes = {};
    const double t = std::tan(th * Deg), c = std::cos(th * Deg);
    const auto C = [&](double a, double b) { return (a / c - b) / t; };
    Entered_Sizes[Sym::W1] = Entered_Sizes[Sym::W2] = w;
    Entered_Sizes[Sym::H1] = Entered_Sizes[Sym::H2] = h;
    Entered_Sizes[Sym::Sita1] = th;
    Entered_Sizes[Sym::L1] = l1, Entered_Sizes[Sym::L2] = l2;
    Entered_Sizes[Sym::R1] = r1, Entered_Sizes[Sym::R2] = r2;
    Entered_Sizes[Sym::C1] = C(l2, l1), Entered_Sizes[Sym::C2] = C(l1, l2);
    Entered_Sizes[Sym::C3] = C(w / 2 + l2, w / 2 + l1), Entered_Sizes[Sym::C4] = C(w / 2 + l1, w / 2 + l2);
    Entered_Sizes[Sym::C5] = C(l2 + w, l1 + w), Entered_Sizes[Sym::C6] = C(l1 + w, l2 + w);
    const double half = std::tan(th / 2 * Deg);
    Entered_Sizes[49] = std::min(Entered_Sizes[Sym::C1], Entered_Sizes[Sym::C2]) / half;
    Entered_Sizes[50] = std::min(Entered_Sizes[Sym::C5], Entered_Sizes[Sym::C6]) / half;
    Entered_Sizes[Sym::UP] = up;
    Muki_LR = lr;
    Entered_Slope(code);
    Tenchi_Top[0] = Tenchi_Bottom[0] = 0;  // it rises by its own slot, with no top or bottom drop
    // The sizes the part set-up makes, for the plates built without one.
    Tenkai_Size_Set(Development_Item(), Part_Block);
  }
  // The worked plate: W 400, θ 60, L 300 (straights 56.60 on every side, Ri 150, Ro 550), H 200.
  void Worked(double up, const char* lr, int16_t code) { Stored(400, 60, 300, 300, 150, 550, 200, up, lr, code); }
  void Develop() {
    Lists_Empty();
    Part_Next();
    Tenkai_KoubaiErubo(Part_View);
  }
  // Plate 1 again alone into a fresh part, with the top plate's values the run sets before it: the cut
  // kinds it leaves can be read before the side plates clear them.
  void Plate_Again() {
    SKan_Module& m = SKan_M;
    Koubai_M.DropIn = Koubai_M.UchiDrop, Koubai_M.DropOut = Koubai_M.SotoDrop;
    m.Kakudo_OutSlope = m.Kakudo_OutSlopeTop, m.Kakudo_InSlope = m.Kakudo_InSlopeTop;
    Lists_Empty();
    Part_Next();
    int16_t plate = 1;
    KoubaiErubo_PlateR(Part_View, plate);
  }

  // The plan point of an edge at plan length s from end 1 (x across end 1 towards the outer corner, y
  // along the run of end 1), the edge starting at x0 with a straight `s1`, an arc of radius r through θ.
  void Plan(double x0, double s1, double r, double s, double& x, double& y) {
    const double th = Part_Block[Sym::Sita1], arc = r * th * Deg;
    if (s <= s1) {
      x = x0, y = s;
    } else if (s <= s1 + arc) {
      const double phi = (s - s1) / r;
      x = x0 - r * (1 - std::cos(phi)), y = s1 + r * std::sin(phi);
    } else {
      const double t = s - s1 - arc;
      x = x0 - r * (1 - std::cos(th * Deg)) - t * std::sin(th * Deg);
      y = s1 + r * std::sin(th * Deg) + t * std::cos(th * Deg);
    }
  }
  // The outer and inner edge points in space: heights falling evenly along the plan length from the
  // end-1 corners' heights by each edge's fall.
  struct P3 {
    double x, y, z;
  };
  P3 Outer(double s) {
    const SKan_Module& m = SKan_M;
    P3 p{};
    Plan(Part_Block[Sym::W1], m.Kakudo_OutStr1, m.Kakudo_OutR, s, p.x, p.y);
    p.z = Koubai_M.HgtOut1 - Koubai_M.SotoDrop * s / m.Kakudo_OutLen;
    return p;
  }
  P3 Inner(double s) {
    const SKan_Module& m = SKan_M;
    P3 p{};
    Plan(0, m.Kakudo_InStr1, m.Kakudo_InR, s, p.x, p.y);
    p.z = Koubai_M.HgtIn1 - Koubai_M.UchiDrop * s / m.Kakudo_InLen;
    return p;
  }
  static double Dist(const P3& a, const P3& b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z)); }
  static std::vector<double> Positions(const Kakudo_Drop_Run& r) {
    std::vector<double> p;
    for (std::size_t j = 1; j < r.P.size(); ++j) p.push_back(r.P[j].Pos);
    return p;
  }
  static void Expect_Positions(const Kakudo_Drop_Run& r, const std::vector<double>& want) {
    const std::vector<double> got = Positions(r);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 5e-4) << i;
  }
  // Each flat step as long as the straight line in space between its two points of the edge, and each
  // fan ray as long as the apex distance in space. The outline's net shape and
  // the end lengths: the end-2 edge as long as the connection edge on the slope.
  void Expect_Exact(double end2_tol = 1e-9) {
    const SKan_Module& m = SKan_M;
    const Kakudo_Drop_Layout& L = Kakudo_DropW;
    const double Lo = m.Kakudo_OutLen, Li = m.Kakudo_InLen;
    const P3 O = Inner(0), M = Outer(Lo / 2), Qn = Inner(Li);
    const auto run = [&](const Kakudo_Drop_Run& r, double offset, bool outer, const P3& apex, double ax, double ay) {
      P3 prev = outer ? Outer(offset) : Inner(0);
      for (std::size_t j = 1; j < r.P.size(); ++j) {
        const Kakudo_Drop_Point& q = r.P[j];
        const P3 p = outer ? Outer(offset + q.Pos) : Inner(q.Pos);
        EXPECT_NEAR(q.Len, Dist(p, prev), 1e-9) << "step " << j;
        EXPECT_NEAR(std::hypot(q.FX - ax, q.FY - ay), Dist(p, apex), 1e-9) << "ray " << j;
        prev = p;
      }
    };
    const Kakudo_Drop_Point &Mf = L.Run_A.P.back(), &Qf = L.Run_B.P.back();
    EXPECT_NEAR(L.Run_A.P[0].FX, Dist(Outer(0), O), 1e-9);  // P′0: the end-1 edge in space
    run(L.Run_A, 0, true, O, 0, 0);
    run(L.Run_B, 0, false, M, Mf.FX, Mf.FY);
    run(L.Run_C, Lo / 2, true, Qn, Qf.FX, Qf.FY);
    const double ex = L.Run_C.P.back().FX - Qf.FX, ey = L.Run_C.P.back().FY - Qf.FY;
    EXPECT_NEAR(std::hypot(ex, ey), Koubai_M.EndLen2, end2_tol);
    EXPECT_NEAR(std::hypot(ex, ey), Dist(Outer(Lo), Qn), 1e-9);
    // The net outline of plate 1 (its shape lines up to the end-1 strip) comes back to O′.
    const std::vector<double> kei = Stream(Kei_List, Kei_Cnt);
    double x = 0, y = 0;
    for (std::size_t i = 4; i < kei.size() && kei[i] != Op::Kei_Piece_End; i += (kei[i] == 2 || kei[i] == 3) ? 5 : 3) {
      x += kei[i + 1], y += kei[i + 2];
    }
    EXPECT_NEAR(x, 0, 1e-9);
    EXPECT_NEAR(y, 0, 1e-9);
  }
  // The net area of plate 1 in m²: the polygon of its arcs' chords, the outer arcs' segments on, the
  // inner ones off.
  static double Net_Area() {
    const Kakudo_Drop_Layout& L = Kakudo_DropW;
    double a = L.Chord_Polygon;
    for (const Kakudo_Drop_Run* r : {&L.Run_A, &L.Run_B, &L.Run_C}) {
      for (int16_t k : r->Arc_At) {
        const Kakudo_Drop_Arc& c = r->Arcs[static_cast<std::size_t>(k)];
        const double seg = c.R * c.R * (c.Deg * Deg - std::sin(c.Deg * Deg)) / 2;
        a += r == &L.Run_B ? -seg : seg;
      }
    }
    return a / 1e6;
  }
  // The developed length of an edge drawn with its fitted arcs.
  static double Edge_Length(const std::vector<const Kakudo_Drop_Run*>& runs) {
    double len = 0;
    for (const Kakudo_Drop_Run* r : runs) {
      for (std::size_t j = 1; j < r->P.size(); ++j) {
        const bool on_arc = static_cast<int16_t>(j) > r->Tangent && static_cast<int16_t>(j) <= r->Tangent + r->Arc_Points;
        if (!on_arc || r->Arc_Points < 2) len += r->P[j].Len;
      }
      for (int16_t k : r->Arc_At) len += r->Arcs[static_cast<std::size_t>(k)].Len;
    }
    return len;
  }
  static void Outer_Radii(double& lo, double& hi) {
    lo = 1e9, hi = 0;
    for (const Kakudo_Drop_Run* r : {&Kakudo_DropW.Run_A, &Kakudo_DropW.Run_C}) {
      for (int16_t k : r->Arc_At) {
        lo = std::min(lo, r->Arcs[static_cast<std::size_t>(k)].R);
        hi = std::max(hi, r->Arcs[static_cast<std::size_t>(k)].R);
      }
    }
  }
};

// The worked plate, 左 code 1 (the outer end-2 corner 30 up), by hand: straights 56.60, Lo 689.159 (Lh
// 344.579, 86.145 a division), Li 270.280 (45.047 a division).
TEST_F(Koubai_Plate_Test, TheWorkedPlateByHand) {
  Worked(30, "左", 1);
  Develop();
  const SKan_Module& m = SKan_M;
  EXPECT_NEAR(m.Kakudo_InStr1, 56.60, 1e-9);
  EXPECT_NEAR(m.Kakudo_OutStr2, 56.60, 1e-9);
  EXPECT_NEAR(m.Kakudo_InR, 150, 1e-9);
  EXPECT_NEAR(m.Kakudo_OutR, 550, 1e-9);
  EXPECT_NEAR(m.Kakudo_OutLen, 689.159, 5e-4);
  EXPECT_NEAR(m.Kakudo_InLen, 270.280, 5e-4);
  const Kakudo_Drop_Layout& L = Kakudo_DropW;
  Expect_Positions(L.Run_A, {56.60, 86.145, 172.290, 258.434, 344.579});
  Expect_Positions(L.Run_B, {45.047, 56.60, 90.093, 135.140, 180.186, 213.680, 225.233, 270.280});
  Expect_Positions(L.Run_C, {86.145, 172.290, 258.434, 287.979, 344.579});
  EXPECT_EQ(L.Run_B.Arc_Points, 4);
  // |O′M′| = |OM|: M at the arc's middle (326.314, 331.600), 15 above O.
  const Kakudo_Drop_Point& Mf = L.Run_A.P.back();
  EXPECT_NEAR(std::hypot(Mf.FX, Mf.FY), 465.472, 5e-4);

  // The outline starts 50 right of Q′n's x: 99; 4, 174.167, 0 (drop_golden.py lays the plate out on its
  // own: the outer side rising 30 to end 2, the inner side level).
  const std::vector<double> all = Stream(Outline_List, Outline_Cnt);
  const std::vector<double> out(std::find(all.begin(), all.end(), 99.0), all.end());  // after the part head
  ASSERT_GE(out.size(), 4u);
  EXPECT_EQ(out[1], 4);
  EXPECT_NEAR(out[2], 174.167, 5e-4);
  EXPECT_EQ(out[3], 0);
  // The shape list takes the outline's steps without allowances: the first inner step, end 2 (D2 and its
  // strip 30 deep, square to it at 60.037°), then end 1 along the x axis.
  const std::vector<double> kei = Stream(Kei_List, Kei_Cnt);
  EXPECT_EQ(kei[4], 1);
  EXPECT_NEAR(kei[5], -0.04684, 5e-5);
  EXPECT_NEAR(kei[6], 45.0466, 5e-5);
  std::size_t i = 4;
  while (kei[i] != 20) i += (kei[i] == 2 || kei[i] == 3) ? 5 : 3;  // the end-2 edge line
  const double d2x = kei[i - 2], d2y = kei[i - 1];
  EXPECT_NEAR(d2x, 200.334, 5e-4);
  EXPECT_NEAR(d2y, 347.514, 5e-4);
  EXPECT_NEAR(std::atan2(d2y, d2x) / Deg + 90, 150.0375, 5e-4);
  EXPECT_NEAR(std::hypot(d2x, d2y), 401.123, 5e-4);
  EXPECT_NEAR(kei[i + 4], -30 * std::sin(std::atan2(d2y, d2x)), 1e-9);
  EXPECT_NEAR(kei[i + 5], 30 * std::cos(std::atan2(d2y, d2x)), 1e-9);
  const auto plate_end = std::find(kei.begin(), kei.end(), Op::Kei_Piece_End);
  const std::vector<double> end1(plate_end - 15, plate_end);
  EXPECT_EQ(end1, (std::vector<double>{1, -400, 0, 20, 400, 0, 1, 0, -30, 1, -400, 0, 1, 0, 30}));
  // The fold lines: 99 99, the pen at O′, fan 1 four thin rays and O′M′ strong, fan 2 seven thin and M′Q′n
  // strong, fan 3 four thin.
  const std::vector<double> all_ori = Stream(Ori_List, Ori_Cnt);
  const std::vector<double> ori(std::find(all_ori.begin(), all_ori.end(), 99.0), all_ori.end());
  EXPECT_EQ(std::vector<double>(ori.begin(), ori.begin() + 3), (std::vector<double>{99, 99, 4}));
  std::vector<int> thin, strong;
  int t = 0, s = 0;
  std::size_t j = 5;
  for (; j < ori.size() && ori[j] != Op::Piece_End; j += 3) {
    if (ori[j] == 10) ++t;
    if (ori[j] == 20) thin.push_back(t), strong.push_back(++s), t = 0;
  }
  thin.push_back(t);
  EXPECT_EQ(thin, (std::vector<int>{4, 7, 4}));
  EXPECT_EQ(strong, (std::vector<int>{1, 2}));
  ASSERT_LT(j, ori.size());  // the plate's fold lines end with 253

  // The plate's own cut kinds, read on plate 1 alone: every straight is cut sloped at its plate corner.
  Plate_Again();
  const auto& c = m.Edge_CutKind;
  const std::vector<std::string> want = {Slope, None, None, None, None, Slope, Slope, None, None, None, None, Slope};
  EXPECT_EQ(std::vector<std::string>(c.begin() + 1, c.end()), want);
  for (const std::string* k : {&m.Setu_CutKind_1S, &m.Setu_CutKind_1E, &m.Setu_CutKind_2S, &m.Setu_CutKind_2E}) {
    EXPECT_EQ(*k, Slope);
  }
  EXPECT_EQ(m.Kakudo_End1Deg, 0);
  EXPECT_EQ(m.Kakudo_End2Deg, 0);
  Expect_Exact();
}

// Every slope direction, both hands, the flat plate and the plates whose outer arc ends short of M or
// starts beyond it close exactly on their true lengths.
TEST_F(Koubai_Plate_Test, EveryCaseLiesOnItsTrueLengths) {
  struct Case {
    const char* name;
    const char* lr;
    int16_t code;
    double up, l1, l2;
  };
  const std::vector<Case> cases = {
      {"flat", "左", 1, 0, 300, 300},        {"左1", "左", 1, 30, 300, 300},   {"左2", "左", 2, 30, 300, 300},
      {"左3", "左", 3, -50, 300, 300},       {"左5", "左", 5, 30, 300, 300},   {"左6", "左", 6, 30, 300, 300},
      {"左7", "左", 7, 100, 300, 300},       {"右1", "右", 1, 30, 300, 300},   {"右6", "右", 6, 30, 300, 300},
      {"arc ends short of M", "左", 1, 30, 700, 400}, {"arc starts beyond M", "左", 7, 30, 400, 700},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stored(400, 60, c.l1, c.l2, 150, 550, 200, c.up, c.lr, c.code);
    Develop();
    Expect_Exact();
    const std::vector<std::vector<double>> contours = Split_Contours(Stream(Outline_List, Outline_Cnt));
    ASSERT_EQ(contours.size(), 4u);
    const Contour_Walk w = Walk_Contour(contours[0], 0);
    EXPECT_NEAR(w.points.back().first, w.points.front().first, 0.2);
    EXPECT_NEAR(w.points.back().second, w.points.front().second, 0.2);
  }
  // The two uneven plates: chain 3 one straight (So2 above Lh), or chain 1 one straight (So1 above Lh).
  Stored(400, 60, 700, 400, 150, 550, 200, 30, "左", 1);
  Develop();
  EXPECT_GT(SKan_M.Kakudo_OutStr2, SKan_M.Kakudo_OutLen / 2);
  EXPECT_EQ(Kakudo_DropW.Run_C.Arc_Points, 0);
  EXPECT_EQ(Kakudo_DropW.Run_C.P.size(), 5u);
  Stored(400, 60, 400, 700, 150, 550, 200, 30, "左", 1);
  Develop();
  EXPECT_GT(SKan_M.Kakudo_OutStr1, SKan_M.Kakudo_OutLen / 2);
  EXPECT_EQ(Kakudo_DropW.Run_A.Arc_Points, 0);
  EXPECT_EQ(Kakudo_DropW.Run_A.P.size(), 5u);
}

// The checks a shop trusts, with the fans' third sides the straight lines between the edge's points.
TEST_F(Koubai_Plate_Test, ShopChecksOfFlatCornerRaisedAndSideRaisedPlates) {
  // Flat: the plate laid from triangles with their true sides is the plan itself, its inner end-2 corner
  // at the plan's (-124.017, 214.804); the fitted radii within 1% of 150 and 550, the area within 0.2% of
  // (550² - 150²)·π/6 + 2·400·56.6 = 0.191888.
  Worked(0, "左", 1);
  Develop();
  const Kakudo_Drop_Point& Q = Kakudo_DropW.Run_B.P.back();
  EXPECT_NEAR(Q.FX, -124.017, 5e-4);
  EXPECT_NEAR(Q.FY, 214.804, 5e-4);
  for (int16_t k : Kakudo_DropW.Run_B.Arc_At) EXPECT_NEAR(Kakudo_DropW.Run_B.Arcs[static_cast<std::size_t>(k)].R, 150, 1.5);
  double lo = 0, hi = 0;
  Outer_Radii(lo, hi);
  EXPECT_NEAR(lo, 550, 5.5);
  EXPECT_NEAR(hi, 550, 5.5);
  const double plan_area = ((550.0 * 550 - 150.0 * 150) * PI / 6 + 2 * 400 * 56.6) / 1e6;
  EXPECT_NEAR(plan_area, 0.191888, 5e-7);
  EXPECT_NEAR(Net_Area(), plan_area, plan_area * 0.002);

  // Code 1: the curved edges within 1 mm of their lengths in space, 270.280 and √(689.159² + 30²).
  Worked(30, "左", 1);
  Develop();
  const Kakudo_Drop_Layout& L = Kakudo_DropW;
  EXPECT_NEAR(Edge_Length({&L.Run_B}), 270.280, 1);
  EXPECT_NEAR(Edge_Length({&L.Run_A, &L.Run_C}), std::hypot(689.159, 30), 1);

  // Code 6: the inner side 30 up along its whole length, a cone frustum: the outer arcs keep their radius
  // within 0.5% (a reference height of M at the inner corner's made one 512), the area within 0.2% of
  // π·700·401.123/6 + 2·56.6·401.123 = 0.192427.
  Worked(30, "左", 6);
  Develop();
  Outer_Radii(lo, hi);
  EXPECT_NEAR(lo, 550, 2.75);
  EXPECT_NEAR(hi, 550, 2.75);
  const double cone = (PI * 700 * 401.123 / 6 + 2 * 56.6 * 401.123) / 1e6;
  EXPECT_NEAR(cone, 0.192427, 1e-6);
  EXPECT_NEAR(Net_Area(), cone, cone * 0.002);
}

// Bends of 90 and beyond, which a stored item may carry past the lifted angle test: the end-2 edge keeps
// its quadrant and the plate closes.
TEST_F(Koubai_Plate_Test, BendsOfNinetyAndBeyondClose) {
  for (double th : {90.0, 120.0}) {
    SCOPED_TRACE(th);
    Stored(400, th, 300, 300, 150, 550, 200, 30, "左", 2);
    Entered_Sizes[Sym::C1] = Entered_Sizes[Sym::C2] = 300;
    Entered_Sizes[Sym::C5] = Entered_Sizes[Sym::C6] = 300 + 400 * std::tan(th / 2 * Deg);
    Develop();
    // The plan cuts its straights to hundredths: at these angles the inner and outer ones differ by 0.01,
    // and so does the end-2 edge from its width on the slope.
    Expect_Exact(0.011);
    const Contour_Walk w = Walk_Contour(Split_Contours(Stream(Outline_List, Outline_Cnt))[0], 0);
    EXPECT_NEAR(w.points.back().first, w.points.front().first, 0.2);
    EXPECT_NEAR(w.points.back().second, w.points.front().second, 0.2);
  }
}

// The inner chain's count search keeps its arc points even like the outer chains': Li 300 with straights
// 150 and 130 takes 9 divisions, not 6 with one arc point.
TEST(Koubai_Plate_Division, TheInnerChainHasAnEvenArcCount) {
  Kakudo_Drop_Run r;
  r.Length = 300, r.A = 150, r.C = 20, r.E = 130;
  Kakudo_Drop_Divide(r, 6, false);
  EXPECT_EQ(r.N, 9);
  EXPECT_EQ(r.Arc_Points, 2);
}

// A bend of 2° on R1 5 leaves so short an inner arc beside its straights that the even count would take
// hundreds of points, more than the lists hold: the inner side is laid with its arc as a short one, as
// the outer sides lay theirs, and the plate closes.
TEST_F(Koubai_Plate_Test, AShortInnerArcBesideLongStraightsIsLaidAsAShortArc) {
  Stored(400, 2, 300, 300, 5, 550, 200, 30, "左", 1);
  const double t = std::tan(1 * Deg);
  Entered_Sizes[Sym::C1] = 194, Entered_Sizes[Sym::C2] = 193;
  Entered_Sizes[Sym::C5] = 194 + 400 * t, Entered_Sizes[Sym::C6] = 193 + 400 * t;
  Develop();
  EXPECT_EQ(Expect_Contours_Return(Stream(Outline_List, Outline_Cnt), 0.1), 4);  // its four plates
}

// Chains the shop's lists cannot hold are development errors, and the part keeps nothing of the plate:
// an inner side above 9999 has no start count.
TEST_F(Koubai_Plate_Test, ChainsBeyondTheListsAreDevelopmentErrors) {
  struct Case {
    const char* name;
    double w, th, c1, c2, r1;
    Tenkai_Msg msg;
  };
  const std::vector<Case> cases = {
      {"inner side above 9999", 400, 60, 6000, 6000, 9000, Tenkai_Msg::Kakudo_Drop_Too_Long},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stored(c.w, c.th, 300, 300, c.r1, 550, 200, 30, "左", 1);
    const double t = std::tan(c.th / 2 * Deg);
    Entered_Sizes[Sym::C1] = c.c1, Entered_Sizes[Sym::C2] = c.c2;
    Entered_Sizes[Sym::C5] = c.c1 + c.w * t, Entered_Sizes[Sym::C6] = c.c2 + c.w * t;
    Tenkai_Size_Set(Development_Item(), Part_Block);
    Lists_Empty();
    Part_Next();
    const double counts[] = {Outline_Cnt, Kei_Cnt, Ori_Cnt, Rib_Cnt};
    try {
      Tenkai_KoubaiErubo(Part_View);
      ADD_FAILURE() << "developed";
    } catch (const Tenkai_Error& e) {
      EXPECT_EQ(e.id(), c.msg);
    }
    EXPECT_EQ(Outline_Cnt, counts[0]);
    EXPECT_EQ(Kei_Cnt, counts[1]);
    EXPECT_EQ(Ori_Cnt, counts[2]);
    EXPECT_EQ(Rib_Cnt, counts[3]);
  }
}

// The ribs of the warped plate are this item's, laid out along both edges: a sloped elbow developed after
// a variable elbow with other ribs draws the same rib lines as one developed first.
TEST_F(Koubai_Plate_Test, TheRibsAreTheItemsOwn) {
  Rib_Ari = -1;
  Worked(30, "左", 1);
  Develop();
  // The part's rib list after its head: plate 1's 99; 99, 4 at O′, then a move and a line per rib.
  const std::vector<double> ribs = Stream(Rib_List, Rib_Cnt, 2);
  const int16_t count = SKan_M.Kakudo_RibCount;
  EXPECT_EQ(count, 2);  // 689.159 at the pitch 300
  ASSERT_GE(ribs.size(), 5u);
  EXPECT_EQ(std::vector<double>(ribs.begin(), ribs.begin() + 3), (std::vector<double>{99, 99, 4}));
  int lines = 0;
  for (std::size_t i = 5; i < ribs.size() && ribs[i] != Op::Piece_End; i += 3) lines += ribs[i] == Op::Rib_Line;
  EXPECT_EQ(lines, count);

  Shape("可変ｴﾙﾎﾞ_半径");
  Piece(90, 300, 900, 900, 200, 500);
  Kakudo_Test::Develop();
  EXPECT_NE(SKan_M.Kakudo_RibCount, count);
  Shape("勾配角度ｴﾙﾎﾞ_R");
  Worked(30, "左", 1);
  Develop();
  EXPECT_EQ(Stream(Rib_List, Rib_Cnt, 2), ribs);
}

// The work-state resets: a sloped angle elbow developed right after a variable elbow finds the piece ends
// and cut kinds the reset leaves and draws what a fresh one draws; the S-bend work area after a failed
// solver is all 0, the failure flag too.
TEST_F(Koubai_Plate_Test, TheWorkStateResetsLeaveNothingOfTheLastItem) {
  Worked(30, "左", 1);
  Develop();
  // Each list after the part's head.
  const std::vector<double> fresh = Stream(Outline_List, Outline_Cnt, 2), fresh_kei = Stream(Kei_List, Kei_Cnt);

  Shape("可変ｴﾙﾎﾞ_半径");
  Piece(90, 300, 300, 300, 200, 500);
  Tenchi_Top[0] = 100;
  Kakudo_Test::Develop();
  SKan_Module& m = SKan_M;
  EXPECT_NE(m.Piece_EndNo[1], 0);
  m.Piece_Joint1 = m.Piece_Joint2 = "FG";
  m.Piece_SunDiff1 = m.Piece_SunDiff2 = 5;
  m.Piece_SetuEnds_Clear();
  EXPECT_EQ(m.Piece_EndNo[1], 0);
  EXPECT_EQ(m.Piece_EndNo[2], 0);
  EXPECT_EQ(m.Piece_TyokuSun1, 0);
  EXPECT_EQ(m.Piece_TyokuSun2, 0);
  EXPECT_EQ(m.Piece_SunDiff1, 0);
  EXPECT_EQ(m.Piece_SunDiff2, 0);
  EXPECT_EQ(m.Piece_Joint1, "");
  EXPECT_EQ(m.Piece_Joint2, "");
  m.Edge_CutKind_Clear();
  for (std::size_t k = 1; k <= 12; ++k) EXPECT_EQ(m.Edge_CutKind[k], "") << k;

  // The variable elbow once more, then the sloped elbow straight after it.
  Kakudo_Test::Develop();
  Shape("勾配角度ｴﾙﾎﾞ_R");
  Worked(30, "左", 1);
  Develop();
  EXPECT_EQ(Stream(Outline_List, Outline_Cnt, 2), fresh);
  EXPECT_EQ(Stream(Kei_List, Kei_Cnt), fresh_kei);

  // A failed S-bend solve leaves the flag at -1 and its results behind; the clear sets all to 0, so a
  // solver not called afterwards reports no failure.
  m.SKan_Err = -1;
  m.SKan_ArcA1.R = m.SKan_ArcB2.Ang = 12;
  m.SKan_DiagA.Len = m.SKan_DiagB.DX = 34;
  m.SKan_KakuA1 = m.SKan_KakuB2 = 56;
  m.SKan_Work_Clear();
  EXPECT_EQ(m.SKan_Err, 0);
  EXPECT_EQ(m.SKan_ArcA1.R, 0);
  EXPECT_EQ(m.SKan_ArcB2.Ang, 0);
  EXPECT_EQ(m.SKan_DiagA.Len, 0);
  EXPECT_EQ(m.SKan_DiagB.DX, 0);
  EXPECT_EQ(m.SKan_KakuA1, 0);
  EXPECT_EQ(m.SKan_KakuB2, 0);
}

}  // namespace koubai_plate_test
}  // namespace mrx6
