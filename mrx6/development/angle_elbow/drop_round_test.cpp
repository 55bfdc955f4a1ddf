// The dropping plate with both sides radiused, checked as a shop checks a triangulated layout: every
// flat triangle has its true sides, the flat outer edge is as long as the developed top edge of the outer
// side plate it is seamed to, the ends keep their widths, the fan triangles fill the chord polygon.
#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/angle_elbow/drop_round.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "mrx6/common/numeric.h"
#include "mrx6/development/angle_elbow/fixture.h"
#include "mrx6/development/core/arc_edges.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace kakudo_drop_test {

double Dist3(const Kakudo_Drop_Point& a, double x, double y, double z) {
  return std::sqrt((a.X - x) * (a.X - x) + (a.Y - y) * (a.Y - y) + (a.Z - z) * (a.Z - z));
}
double Flat(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }
double Heron(double a, double b, double c) {
  const double s = (a + b + c) / 2;
  return std::sqrt(std::max(0.0, s * (s - a) * (s - b) * (s - c)));
}

std::vector<double> Positions(const Kakudo_Drop_Run& r) {
  std::vector<double> p;
  for (std::size_t j = 1; j < r.P.size(); ++j) p.push_back(r.P[j].Pos);
  return p;
}
void Expect_Positions(const Kakudo_Drop_Run& r, const std::vector<double>& want) {
  const std::vector<double> got = Positions(r);
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 5e-4) << i;
}

// The entries an outline op takes, its code included.
std::size_t Op_Size(double code) {
  if (code == Op::Piece_Start || code == Op::Piece_End || code == Op::List_End) return 1;
  if (code == Op::Part_Head || code == Op::Circle) return 2;
  if (code == Op::Arc_CCW || code == Op::Arc_CW) return 5;
  return 3;
}
// The developed outline matched against the same edges drawn by hand from `at`: the short moves that
// join the seam lines of two elements (shorter than half a millimetre, where the hand-drawn edges have
// none) left out. The count of joins left out is returned through `joins`.
std::vector<double> Without_Joins(const std::vector<double>& got, const std::vector<double>& want, std::size_t at,
                                  int& joins) {
  std::vector<double> out(got.begin(), got.begin() + static_cast<std::ptrdiff_t>(at));
  joins = 0;
  std::size_t i = at, j = 0;
  while (i < got.size()) {
    const std::size_t n = Op_Size(got[i]);
    bool same = j < want.size() && got[i] == want[j] && j + n <= want.size() && i + n <= got.size();
    for (std::size_t k = 1; same && k < n; ++k) same = std::fabs(got[i + k] - want[j + k]) < 1e-6;
    if (!same && got[i] == Op::Line && i + 2 < got.size() && std::hypot(got[i + 1], got[i + 2]) < 0.5) {
      ++joins, i += 3;
      continue;
    }
    for (std::size_t k = 0; k < n && i < got.size(); ++k) out.push_back(got[i++]);
    j += n;
  }
  return out;
}

class Kakudo_Drop_Test : public Kakudo_Test {
 protected:
  // The worked piece (90°, W 300, R1 200, R2 500, all four straights 69.99) with its top plate dropping.
  void Worked(double top) {
    Piece(90, 300, 300, 300, 200, 500);
    Tenchi_Top[0] = top;
  }
  // The top plate's net outline (its shape lines up to the end-1 strip) comes back to O.
  void Expect_Net_Closed() {
    const std::vector<double> kei = Stream(Kei_List, Kei_Cnt);
    ASSERT_GE(kei.size(), 4u);
    double x = kei[2], y = kei[3];
    const double x0 = x, y0 = y;
    std::size_t i = 4;
    while (i < kei.size() && kei[i] != 254) {
      x += kei[i + 1], y += kei[i + 2];
      i += (kei[i] == 2 || kei[i] == 3) ? 5 : 3;
    }
    EXPECT_NEAR(x, x0, 1e-6);
    EXPECT_NEAR(y, y0, 1e-6);
  }
};

// The worked piece with a top drop of 100: half the outer side 462.689, the inner side 454.139.
TEST_F(Kakudo_Drop_Test, TheWorkedPieceLaidFlat) {
  Worked(100);
  Develop();
  const Kakudo_Drop_Layout& L = Kakudo_DropW;
  EXPECT_NEAR(L.H, 462.689, 5e-4);
  EXPECT_EQ(L.Run_A.N, 4);
  EXPECT_NEAR(L.Run_A.W, 115.672, 5e-4);
  Expect_Positions(L.Run_A, {69.99, 115.672, 231.345, 347.017, 462.689});
  EXPECT_EQ(L.Run_B.N, 8);
  EXPECT_NEAR(L.Run_B.W, 56.767, 5e-4);
  EXPECT_EQ(L.Run_B.P.size(), 11u);
  Expect_Positions(L.Run_C, {115.672, 231.345, 347.017, 392.699, 462.689});
  const Kakudo_Drop_Point &M = L.Run_A.P.back(), &E = L.Run_B.P.back(), &F = L.Run_C.P.back();
  EXPECT_NEAR(M.FX, 153.529, 5e-4);
  EXPECT_NEAR(M.FY, 426.493, 5e-4);
  EXPECT_NEAR(E.FX, -276.259, 5e-4);
  EXPECT_NEAR(E.FY, 282.444, 5e-4);
  EXPECT_NEAR(F.FX, -269.617, 5e-4);
  EXPECT_NEAR(F.FY, 582.371, 5e-4);
  EXPECT_NEAR(L.X0, 326.259, 5e-4);
  EXPECT_NEAR(L.Point_Polygon, 208645.43, 5e-3);
  // The area's polygon takes each fitted arc's chord: the triangles under the outer pairs off, those
  // over the inner pairs on.
  double pairs = 0;
  for (const Kakudo_Drop_Run* r : {&L.Run_A, &L.Run_B, &L.Run_C}) {
    for (int16_t k : r->Arc_At) {
      const std::size_t i = static_cast<std::size_t>(k);
      // Inner arcs through k - 1, k, k + 1; outer ones through k - 2, k - 1, k.
      const bool in = r == &L.Run_B;
      const std::size_t a = in ? i - 1 : i - 2, mid = in ? i : i - 1, end = in ? i + 1 : i;
      const Kakudo_Drop_Point &p = r->P[a], &q = r->P[mid], &t = r->P[end];
      const double tri = Heron(Flat(p.FX, p.FY, q.FX, q.FY), Flat(q.FX, q.FY, t.FX, t.FY), Flat(p.FX, p.FY, t.FX, t.FY));
      pairs += r == &L.Run_B ? tri : -tri;
    }
  }
  EXPECT_NEAR(L.Chord_Polygon, 208645.43 + pairs, 5e-3);
  // The sheet area: that polygon, the outer arcs' segments on, the inner ones off, the joints' straights.
  double seg_out = 0, seg_in = 0;
  for (const Kakudo_Drop_Run* r : {&L.Run_A, &L.Run_B, &L.Run_C}) {
    for (int16_t k : r->Arc_At) {
      const Kakudo_Drop_Arc& c = r->Arcs[static_cast<std::size_t>(k)];
      const double seg = c.R * c.R * (c.Deg * PI / 180 - std::sin(c.Deg * PI / 180)) / 2;
      (r == &L.Run_B ? seg_in : seg_out) += seg;
    }
  }
  EXPECT_NEAR(Plate_Area(1), (L.Chord_Polygon + seg_out - seg_in + 2 * 30 * 300) / 1e6, 2e-5);
  // The flat points lie on the developed sides, so the chords between them fall short of them: the
  // outer side plate's developed top edge is √(925.378² + 100²) = 930.766, the inner one's
  // √(454.139² + 100²) = 465.019.
  double outer = 0, inner = 0, outer_arcs = 0, inner_arcs = 0;
  for (const Kakudo_Drop_Run* r : {&L.Run_A, &L.Run_C}) {
    outer += r->P.back().Cum;
    for (int16_t k : r->Arc_At) outer_arcs += r->Arcs[static_cast<std::size_t>(k)].Len;
  }
  inner = L.Run_B.P.back().Cum;
  EXPECT_NEAR(outer, 929.196, 5e-4);
  EXPECT_NEAR(inner, 464.107, 5e-4);
  // Drawn with its fitted arcs each edge is as long as its side plate's, within what arcs through three
  // points leave (a few thousandths outside, about a hundredth inside).
  for (int16_t k : L.Run_B.Arc_At) inner_arcs += L.Run_B.Arcs[static_cast<std::size_t>(k)].Len;
  double outer_straight = 0, inner_straight = 0;
  for (const Kakudo_Drop_Run* r : {&L.Run_A, &L.Run_C}) {
    for (std::size_t j = 1; j < r->P.size(); ++j) {
      const bool on_arc = static_cast<int16_t>(j) > r->Tangent && static_cast<int16_t>(j) <= r->Tangent + r->Arc_Points;
      if (!on_arc) outer_straight += r->P[j].Len;
    }
  }
  for (std::size_t j = 1; j < L.Run_B.P.size(); ++j) {
    const bool on_arc = static_cast<int16_t>(j) > L.Run_B.Tangent && static_cast<int16_t>(j) <= L.Run_B.Tangent + L.Run_B.Arc_Points;
    if (!on_arc) inner_straight += L.Run_B.P[j].Len;
  }
  EXPECT_NEAR(outer_straight + outer_arcs, 930.766, 0.005);
  EXPECT_NEAR(inner_straight + inner_arcs, 465.019, 0.015);
}

// The count search: the first count from the base whose step leaves an even number of arc points.
TEST(Kakudo_Drop_Division, AnArcPartGetsAnEvenNumberOfPoints) {
  Kakudo_Drop_Run r;
  r.Length = 400, r.A = 150, r.C = 250, r.E = 0;
  Kakudo_Drop_Divide(r, 4, true);
  EXPECT_EQ(r.N, 5);
  EXPECT_EQ(r.W, 80);
  EXPECT_EQ(r.Arc_Points, 4);
  const std::vector<double> p = Kakudo_Drop_Positions(r);
  const std::vector<double> want = {80, 150, 160, 240, 320, 400};
  ASSERT_EQ(p.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(p[i], want[i], 1e-9);
  // An arc no longer than one step gets its middle and its end, on the outer runs only.
  Kakudo_Drop_Run s;
  s.Length = 400, s.A = 320, s.C = 60, s.E = 20;
  Kakudo_Drop_Divide(s, 4, true);
  EXPECT_TRUE(s.Short_Arc);
  EXPECT_EQ(s.N, 4);
  const std::vector<double> q = Kakudo_Drop_Positions(s);
  const std::vector<double> want_s = {100, 200, 300, 320, 350, 380, 400};
  ASSERT_EQ(q.size(), want_s.size());
  for (std::size_t i = 0; i < want_s.size(); ++i) EXPECT_NEAR(q[i], want_s[i], 1e-9);
  Kakudo_Drop_Divide(s, 4, false);
  EXPECT_FALSE(s.Short_Arc);
  EXPECT_EQ(s.Arc_Points % 2, 0);
}

// An arc a hair long at the end of a long straight leaves one arc point at every count up to millions: the
// search stops where its count would wrap, with a positive step, and the arc is then laid short.
TEST(Kakudo_Drop_Division, ACountThatStaysOddStopsBeforeItWraps) {
  Kakudo_Drop_Run r;
  r.Length = 9000, r.A = 9000 - 1e-4, r.C = 1e-4, r.E = 0;
  Kakudo_Drop_Divide(r, 16, false);
  EXPECT_GT(r.N, 0);
  EXPECT_GT(r.W, 0);
  Kakudo_Drop_Divide(r, 16, true);
  EXPECT_TRUE(r.Short_Arc);
  EXPECT_EQ(r.N, 16);
  EXPECT_EQ(Kakudo_Drop_Positions(r).size(), 18u);  // 15 steps of 562.5, the straight's end, the arc's middle and end
}

// Every drop plate of these cases passes the shop's checks.
TEST_F(Kakudo_Drop_Test, EveryFlatTriangleHasItsTrueSides) {
  struct Case {
    const char* name;
    double angle, in1, in2, r1, drop;
    double plan = 1e-6;  // how far the plan's straights, kept to hundredths, put F from end 2's width
  };
  const double t45 = 30 + 200 * std::tan(22.5 * PI / 180);
  const std::vector<Case> cases = {
      {"worked piece, drop 100", 90, 300, 300, 200, 100},
      {"worked piece, drop -100", 90, 300, 300, 200, -100},
      {"45 degrees with straights", 45, 400, 500, 200, 150},
      {"45 degrees without inner straights", 45, t45, t45, 200, 80},
      {"90 degrees without inner straights", 90, 230, 230, 200, -60},
      {"chamfer, 90 degrees", 90, 300, 300, 1, 100},
      {"chamfer, 45 degrees, rising", 45, 400, 500, 1, -150},
      {"chamfer, 90 degrees, no outer straights", 90, 230, 230, 1, 80},
      // A small bend falling steeply, and a wide one: each step of the flat sides turns a little, and
      // the seam lines of the steps have to be joined for the outline to close.
      {"7 degrees, steep", 7.221, 120, 120, 321, -250, 0.005},
      {"19 degrees, steep", 19, 250, 250, 974, 258, 0.005},
      {"chamfer, 30 degrees, steep", 30, 300, 300, 1, 280},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bool chamfer = c.r1 == 1;
    Piece(c.angle, 300, c.in1, c.in2, c.r1, 500);
    // Both plates drop alike, so the side plates keep their heights.
    Tenchi_Top[0] = c.drop;
    Tenchi_Bottom[0] = c.drop;
    Develop();
    const SKan_Module& m = SKan_M;
    const Kakudo_Drop_Layout& L = Kakudo_DropW;
    const double d = std::fabs(c.drop);
    const Kakudo_Drop_Point &M = L.Run_A.P.back(), &E = L.Run_B.P.back(), &F = L.Run_C.P.back();
    double fans = 0;
    // Each triangle: apex, previous point, point.
    const auto check = [&](const Kakudo_Drop_Run& r, double ax, double ay, double az, double fx, double fy,
                           double px, double py, double pz, double pfx, double pfy) {
      for (std::size_t j = 1; j < r.P.size(); ++j) {
        const Kakudo_Drop_Point& q = r.P[j];
        const double qx = j == 1 ? px : r.P[j - 1].X, qy = j == 1 ? py : r.P[j - 1].Y, qz = j == 1 ? pz : r.P[j - 1].Z;
        const double qfx = j == 1 ? pfx : r.P[j - 1].FX, qfy = j == 1 ? pfy : r.P[j - 1].FY;
        EXPECT_NEAR(Flat(fx, fy, q.FX, q.FY), Dist3(q, ax, ay, az), 1e-6);
        EXPECT_NEAR(Flat(fx, fy, qfx, qfy), std::sqrt((qx - ax) * (qx - ax) + (qy - ay) * (qy - ay) + (qz - az) * (qz - az)), 1e-6);
        EXPECT_NEAR(Flat(qfx, qfy, q.FX, q.FY), Dist3(q, qx, qy, qz), 1e-6);
        fans += Heron(Flat(fx, fy, q.FX, q.FY), Flat(fx, fy, qfx, qfy), Flat(qfx, qfy, q.FX, q.FY));
      }
    };
    const double W1 = Part_Block[Sym::W1];
    check(L.Run_A, 0, 0, 0, 0, 0, W1, 0, 0, W1, 0);
    if (chamfer) {
      // The middle triangle: O'E' the chamfer's true length, M'E' the true |ME|.
      EXPECT_NEAR(Flat(0, 0, E.FX, E.FY), std::hypot(m.Kakudo_DiagLen, d), 1e-6);
      EXPECT_NEAR(Flat(M.FX, M.FY, E.FX, E.FY), Dist3(M, -m.Kakudo_DiagX, m.Kakudo_DiagY, d), 1e-6);
      fans += Heron(Flat(0, 0, E.FX, E.FY), Flat(M.FX, M.FY, E.FX, E.FY), Flat(0, 0, M.FX, M.FY));
    } else {
      check(L.Run_B, M.X, M.Y, M.Z, M.FX, M.FY, 0, 0, 0, 0, 0);
    }
    check(L.Run_C, E.X, E.Y, E.Z, E.FX, E.FY, M.X, M.Y, M.Z, M.FX, M.FY);
    // The three fans tile the polygon of all flat points (the contour with a chord for every step).
    double poly = 0;
    std::vector<std::pair<double, double>> pts = {{0, 0}};
    for (std::size_t j = 1; j < L.Run_B.P.size(); ++j) pts.push_back({L.Run_B.P[j].FX, L.Run_B.P[j].FY});
    for (std::size_t j = L.Run_C.P.size() - 1; j >= 1; --j) pts.push_back({L.Run_C.P[j].FX, L.Run_C.P[j].FY});
    for (std::size_t j = L.Run_A.P.size() - 1; j >= 1; --j) pts.push_back({L.Run_A.P[j].FX, L.Run_A.P[j].FY});
    pts.push_back({W1, 0});
    for (std::size_t i = 0; i < pts.size(); ++i) {
      const auto& a = pts[i];
      const auto& b = pts[(i + 1) % pts.size()];
      poly += a.first * b.second - b.first * a.second;
    }
    EXPECT_NEAR(std::fabs(poly) / 2, fans, 1e-4);
    // The flat sides, straights as laid and arcs as fitted, are the developed sides; the ends keep their
    // widths.
    const auto drawn = [](const Kakudo_Drop_Run& r) {
      double len = 0;
      for (std::size_t j = 1; j < r.P.size(); ++j) {
        const bool on_arc = static_cast<int16_t>(j) > r.Tangent && static_cast<int16_t>(j) <= r.Tangent + r.Arc_Points;
        if (!on_arc || r.Arc_At.empty()) len += r.P[j].Len;
      }
      for (int16_t k : r.Arc_At) len += r.Arcs[static_cast<std::size_t>(k)].Len;
      return len;
    };
    EXPECT_NEAR(drawn(L.Run_A) + drawn(L.Run_C), std::hypot(m.Kakudo_OutLen, d), 0.02);
    EXPECT_NEAR(drawn(L.Run_B), std::hypot(m.Kakudo_InLen, d), 0.02);
    EXPECT_NEAR(L.Point_Polygon, fans, 1e-4);
    EXPECT_NEAR(Flat(E.FX, E.FY, F.FX, F.FY), Dist3(F, E.X, E.Y, E.Z), 1e-6);
    if (!chamfer) {
      EXPECT_NEAR(Flat(E.FX, E.FY, F.FX, F.FY), 300, c.plan);
    }
    // The net plate closes, and so does the outline of both drop plates, its seam strips joined where
    // the flat side turns between steps, but for what the plan's straights kept to hundredths leave
    // between the end-2 corners and the end's width; the side plates within a tenth.
    const std::vector<std::vector<double>> contours = Split_Contours(Stream(Outline_List, Outline_Cnt));
    ASSERT_EQ(contours.size(), 4u);
    for (std::size_t k = 0; k < contours.size(); ++k) {
      const Contour_Walk w = Walk_Contour(contours[k], 0);
      const double miss = std::hypot(w.points.back().first - w.points.front().first,
                                     w.points.back().second - w.points.front().second);
      EXPECT_LE(miss, k < 2 ? std::fabs(Flat(E.FX, E.FY, F.FX, F.FY) - 300) + 0.005 : 0.1) << "contour " << k;
    }
    Expect_Net_Closed();
  }
}

// A drop of -d gives the plate of d; the top plate (element 1) and the bottom (element 2) alike.
TEST_F(Kakudo_Drop_Test, ARiseGivesThePlateOfTheSameDrop) {
  Worked(100);
  Tenchi_Bottom[0] = 100;
  Develop();
  const std::vector<double> down = Stream(Outline_List, Outline_Cnt);
  const double area = Plate_Area(1);
  Worked(-100);
  Tenchi_Bottom[0] = -100;
  Develop();
  const std::vector<double> up = Stream(Outline_List, Outline_Cnt);
  const std::vector<std::vector<double>> a = Split_Contours(down), b = Split_Contours(up);
  ASSERT_EQ(a.size(), 4u);
  ASSERT_EQ(b.size(), 4u);
  ASSERT_EQ(a[0].size(), b[0].size());
  for (std::size_t i = 0; i < a[0].size(); ++i) EXPECT_NEAR(a[0][i], b[0][i], 1e-9) << i;
  EXPECT_NEAR(Plate_Area(1), area, 1e-12);
  EXPECT_NEAR(Plate_Area(2), area, 1e-12);
}

// The fold lines of the worked piece's top plate, drop 100, with both radii and with the chamfer, as
// drop_golden.py lays them out on its own: every ray of the three fans (the chamfered plate: two fans
// and the middle triangle) from its apex and back.
TEST_F(Kakudo_Drop_Test, TheFoldLinesOfBothKindsAsWorkedOutByHand) {
  // radius, 114 values
  const std::vector<double> golden_radius = {
      99, 99, 4, 326.258655388, 0, 10, 300, 70.397478893, 4, -300, -70.397478893, 10, 297.914581322, 116.282549055,
      4, -297.914581322, -116.282549055, 10, 274.189744696, 229.921834388, 4, -274.189744696, -229.921834388, 10,
      225.195944802, 335.166134071, 4, -225.195944802, -335.166134071, 20, 153.529183297, 426.493185589, 10,
      -154.312150738, -368.371110675, 4, 154.312150738, 368.371110675, 10, -154.494524026, -354.832982061, 4,
      154.494524026, 354.832982061, 10, -159.690837047, -310.633335631, 4, 159.690837047, 310.633335631, 10,
      -180.061943927, -256.391011344, 4, 180.061943927, 256.391011344, 10, -214.467522954, -209.770545116, 4,
      214.467522954, 209.770545116, 10, -260.31480757, -174.341203704, 4, 260.31480757, 174.341203704, 10,
      -314.092810858, -152.774143129, 4, 314.092810858, 152.774143129, 10, -358.166574182, -146.600505628, 4,
      358.166574182, 146.600505628, 10, -371.697346391, -146.118437342, 4, 371.697346391, 146.118437342, 20,
      -429.787838686, -144.048815323, 10, 340.069905473, 217.720027501, 4, -340.069905473, -217.720027501, 10,
      235.936146974, 269.031969431, 4, -235.936146974, -269.031969431, 10, 122.849995499, 295.267010662, 4,
      -122.849995499, -295.267010662, 10, 77.022345116, 298.36783236, 4, -77.022345116, -298.36783236, 253};
  // chamfer, 61 values
  const std::vector<double> golden_chamfer = {
      99, 99, 4, 326.131935279, 0, 10, 300, 70.397478893, 4, -300, -70.397478893, 10, 297.914581322, 116.282549055,
      4, -297.914581322, -116.282549055, 10, 274.189744696, 229.921834388, 4, -274.189744696, -229.921834388, 10,
      225.195944802, 335.166134071, 4, -225.195944802, -335.166134071, 20, 153.529183297, 426.493185589, 20,
      -429.661118576, -144.445043743, 10, 339.87354968, 218.031370703, 4, -339.87354968, -218.031370703, 10,
      235.691306364, 269.244798838, 4, -235.691306364, -269.244798838, 10, 122.580391396, 295.37286725, 4,
      -122.580391396, -295.37286725, 10, 76.749828615, 298.430341692, 4, -76.749828615, -298.430341692, 254, 253};
  for (const double r1 : {200.0, 1.0}) {
    SCOPED_TRACE(r1);
    Worked(100);
    Entered_Sizes[Sym::R1] = r1;
    Tenchi_Bottom[0] = 100;
    Develop();
    const std::vector<double>& want = r1 == 1 ? golden_chamfer : golden_radius;
    const std::vector<double> ori = Stream(Ori_List, Ori_Cnt);
    std::size_t at = 0;
    while (at < ori.size() && ori[at] != Op::Piece_Start) ++at;
    ASSERT_LE(at + want.size(), ori.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(ori[at + i], want[i], 1e-6) << i;
  }
}

// The top plate of the worked piece, drop 100, ribs on, with both radii and with the chamfer, as
// drop_golden.py writes it from the layout it works out on its own: the outline as the seam and
// connection edges that draw it (replayed here into a fresh part), the shape lines, the rib points and
// the rib lines, the sheet area. The piece has all four straights, so the seam ends that meet a
// connection edge take the square cut of the ear setting "ミミなし" and the other group ends are uncut;
// the two seam edges that meet at M (an arc either side) carry the fold-line V notch there.
TEST_F(Kakudo_Drop_Test, OutlineShapeAndRibLinesOfBothKindsAsWorkedOutByHand) {
  const std::string Seam_Inner = Edge_Seam_InnerSingle, Seam_Single = Edge_Seam_Single, No_Cut = Tuma_Cut_None;
  const std::string Fold_V = "ハゼ折り線Vノッチカット", End_Cut = Tuma_Cut_Square, Chamfer_Cut = End_Cut;
  std::array<std::string, 13> c;
  c.fill(No_Cut);
  c[1] = c[6] = c[7] = c[12] = End_Cut;
  const SKan_Module& m = SKan_M;
  // Both radii: the inner side in two straight steps, three arcs and two steps; the outer side from F.
    const std::vector<double> kei_radius = {
        99, 4, 326.258655388, 0, 1, -0.78296744, 58.122074914, 1, -0.182373288, 13.538128614, 2, -25.567419901,
        98.441970717, -211.991583704, -2.517427829, 2, -80.252863643, 82.04980764, -184.363194768, -100.052980478, 2,
        -97.851766613, 27.740698075, -105.0621577, -184.143183484, 1, -13.530772209, 0.482068287, 1, -58.090492295,
        2.069622019, 1, 6.642122679, 299.926461331, 20, -6.642122679, -299.926461331, 1, -29.992646133, 0.664212268, 1,
        6.642122679, 299.926461331, 1, 29.992646133, -0.664212268, 1, 70.380222437, -1.55862897, 3, 158.913801858,
        -29.33586293, -11.203790204, -505.781321976, 3, 193.851691712, -124.983154108, -170.366738612, -477.068405835,
        3, 120.660561399, -196.571351202, -360.062890445, -356.33383841, 3, 25.810255304, -159.524355494,
        -480.095141551, -159.527194028, 1, 0, -70.397478893, 1, -300, 0, 20, 300, 0, 1, 0, -30, 1, -300, 0, 1, 0, 30,
        254};
    const auto outline_radius = [&] {
      Haze_Edge(-0.78296744, 58.122074914, c[1], No_Cut, Seam_Inner, 58.127348385);
      Haze_Edge(-0.182373288, 13.538128614, No_Cut, c[2], Seam_Inner, 13.539356942);
      ArcHaze_Uchi = -1;
      Haze_Arc(-211.991583704, -2.517427829, -25.567419901, 98.441970717, c[3], No_Cut, "2", 0, 0);
      ArcHaze_Uchi = 0;
      ArcHaze_Uchi = -1;
      Haze_Arc(-184.363194768, -100.052980478, -80.252863643, 82.04980764, No_Cut, No_Cut, "2", 0, 0);
      ArcHaze_Uchi = 0;
      ArcHaze_Uchi = -1;
      Haze_Arc(-105.0621577, -184.143183484, -97.851766613, 27.740698075, No_Cut, c[4], "2", 0, 0);
      ArcHaze_Uchi = 0;
      Haze_Edge(-13.530772209, 0.482068287, c[5], No_Cut, Seam_Inner, 13.539356942);
      Haze_Edge(-58.090492295, 2.069622019, No_Cut, c[6], Seam_Inner, 58.127348385);
      Setu_Edge_Uchi(178.731344349, m.Piece_EndNo[2], Seam_Single, 0, 0, End_Cut, End_Cut, 300, -1, 0);
      Haze_Edge(70.380222437, -1.55862897, c[7], c[8], Seam_Single, 70.397478893);
      Haze_Arc(-11.203790204, -505.781321976, 158.913801858, -29.33586293, No_Cut, No_Cut, "3", 0, 0);
      Haze_Arc(-170.366738612, -477.068405835, 193.851691712, -124.983154108, No_Cut, Fold_V, "3", 0, 0);
      Haze_Arc(-360.062890445, -356.33383841, 120.660561399, -196.571351202, Fold_V, No_Cut, "3", 0, 0);
      Haze_Arc(-480.095141551, -159.527194028, 25.810255304, -159.524355494, No_Cut, No_Cut, "3", 0, 0);
      Haze_Edge(0, -70.397478893, No_Cut, c[12], Seam_Single, 70.397478893);
      Setu_Edge_Uchi(270, m.Piece_EndNo[1], Seam_Single, 0, 0, End_Cut, End_Cut, 300, 0, -1);
    };
    const std::vector<double> rib_radius = {
        99, 99, 4, 326.258655388, 0, 4, -4.804269726, 109.382573694, 10, 296.236051846, 53.726687863, 4, -137.90367964,
        263.385042091, 10, -214.47060566, -209.767406547, 4, -106.078399145, 58.495124491, 10, 60.280900446,
        294.972024212, 253};
    const std::vector<double> rib_out_radius = {
        291.431782121, 163.109261557, 153.52810248, 426.494303649, -106.740001878, 570.194045805};
    const std::vector<double> rib_in_radius = {
        -4.804269726, 109.382573694, -60.94250318, 216.726897102, -167.020902325, 275.222021593};
  // The chamfer: one seam edge from O to E.
    const std::vector<double> kei_chamfer = {
        99, 4, 326.131935279, 0, 1, -276.131935279, 282.048141847, 1, 6.368163437, 299.922401121, 20, -6.368163437,
        -299.922401121, 1, -29.99323987, 0.636837571, 1, 6.368163437, 299.922401121, 1, 29.99323987, -0.636837571, 1,
        70.381665178, -1.49205943, 3, 158.941477749, -29.185542854, -10.725392563, -505.791667049, 3, 193.969812212,
        -124.799755095, -169.91540318, -477.229240252, 3, 120.660561399, -196.571351202, -360.062890445, -356.33383841,
        3, 25.810255304, -159.524355494, -480.095141551, -159.527194028, 1, 0, -70.397478893, 1, -300, 0, 20, 300, 0,
        1, 0, -30, 1, -300, 0, 1, 0, 30, 254};
    const auto outline_chamfer = [&] {
      Haze_Edge(-276.131935279, 282.048141847, Chamfer_Cut, Chamfer_Cut, Seam_Inner, 394.71508712);
      Setu_Edge_Uchi(178.783638466, m.Piece_EndNo[2], Seam_Single, 0, 0, End_Cut, End_Cut, 300, -1, 0);
      Haze_Edge(70.381665178, -1.49205943, c[7], c[8], Seam_Single, 70.397478893);
      Haze_Arc(-10.725392563, -505.791667049, 158.941477749, -29.185542854, No_Cut, No_Cut, "3", 0, 0);
      Haze_Arc(-169.91540318, -477.229240252, 193.969812212, -124.799755095, No_Cut, Fold_V, "3", 0, 0);
      Haze_Arc(-360.062890445, -356.33383841, 120.660561399, -196.571351202, Fold_V, No_Cut, "3", 0, 0);
      Haze_Arc(-480.095141551, -159.527194028, 25.810255304, -159.524355494, No_Cut, No_Cut, "3", 0, 0);
      Haze_Edge(0, -70.397478893, No_Cut, c[12], Seam_Single, 70.397478893);
      Setu_Edge_Uchi(270, m.Piece_EndNo[1], Seam_Single, 0, 0, End_Cut, End_Cut, 300, 0, -1);
    };
    const std::vector<double> rib_chamfer = {
        99, 99, 4, 326.131935279, 0, 4, -48.546262226, 49.586379933, 10, 339.978044346, 113.522881624, 4,
        -137.903680697, 263.385041069, 10, -291.594069063, -285.470231703, 4, -89.519705414, 91.43769099, 10,
        120.709876723, 337.486056491, 253};
    const std::vector<double> rib_out_chamfer = {
        291.431782121, 163.109261557, 153.528101423, 426.494302626, -106.875796331, 569.947818405};
    const std::vector<double> rib_in_chamfer = {
        -48.546262226, 49.586379933, -138.065967639, 141.024070923, -227.585673053, 232.461761914};
  struct Case {
    double r1;
    const std::vector<double>&kei, &rib, &rib_out, &rib_in;
    std::function<void()> outline;
    double area;
  };
  const std::vector<Case> cases = {
      {200, kei_radius, rib_radius, rib_out_radius, rib_in_radius, outline_radius, 0.227843507},
      {1, kei_chamfer, rib_chamfer, rib_out_chamfer, rib_in_chamfer, outline_chamfer, 0.256467974},
  };
  const auto expect_at = [](const std::vector<double>& got, const std::vector<double>& want, const char* what) {
    std::size_t at = 0;
    while (at < got.size() && got[at] != Op::Piece_Start) ++at;
    ASSERT_LE(at + want.size(), got.size()) << what;
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[at + i], want[i], 1e-6) << what << " " << i;
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.r1);
    Worked(100);
    Entered_Sizes[Sym::R1] = k.r1;
    Tenchi_Bottom[0] = 100;
    Rib_Ari = -1;
    Develop();
    const std::vector<double> outline = Split_Contours(Stream(Outline_List, Outline_Cnt)).at(0);
    expect_at(Stream(Kei_List, Kei_Cnt), k.kei, "shape lines");
    expect_at(Stream(Rib_List, Rib_Cnt), k.rib, "rib lines");
    EXPECT_NEAR(Plate_Area(1), k.area, 1e-9);
    // Both plates drop alike: the layout left is the bottom plate's, the same as the top plate's.
    const Kakudo_Drop_Layout& L = Kakudo_DropW;
    ASSERT_EQ(L.Rib_Out.size(), 4u);
    ASSERT_EQ(L.Rib_In.size(), 4u);
    for (std::size_t i = 1; i <= 3; ++i) {
      EXPECT_NEAR(L.Rib_Out[i].X, k.rib_out[2 * i - 2], 1e-6) << i;
      EXPECT_NEAR(L.Rib_Out[i].Y, k.rib_out[2 * i - 1], 1e-6) << i;
      EXPECT_NEAR(L.Rib_In[i].X, k.rib_in[2 * i - 2], 1e-6) << i;
      EXPECT_NEAR(L.Rib_In[i].Y, k.rib_in[2 * i - 1], 1e-6) << i;
    }
    // The same edges drawn by hand into a fresh part, through the points they were laid out to.
    Lists_Empty();
    Part_Next();
    const int16_t through = Arc_Through;
    Arc_Through = -1;
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, k.kei[2], 0});
    Edge_Angle1 = Edge_Angle2 = 90;
    k.outline();
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
    Arc_Through = through;
    const std::vector<double> want = Split_Contours(Stream(Outline_List, Outline_Cnt)).at(0);
    // Drawn one by one, the seam lines of two elements meeting at a turn of the flat side do not meet:
    // the developed outline joins them.
    int joins = 0;
    const std::vector<double> drawn = Without_Joins(outline, want, 0, joins);
    EXPECT_GT(joins, 0);
    ASSERT_EQ(drawn.size(), want.size());
    // The plan's straights, kept to hundredths, leave the end-2 corners a little more or less than the
    // end's width apart; the outline's last straight takes that up, so that it closes: that one move
    // differs from the edge drawn by hand by the gap, every other value is the same.
    const Kakudo_Drop_Point &E = L.Run_B.P.back(), &F = L.Run_C.P.back();
    const double gap = std::fabs(Flat(E.FX, E.FY, F.FX, F.FY) - 300);
    int moved = 0;
    for (std::size_t i = 0; i < want.size(); ++i) {
      if (std::fabs(drawn[i] - want[i]) <= 1e-6) continue;
      ++moved;
      EXPECT_LE(std::fabs(drawn[i] - want[i]), gap + 0.002) << i;
    }
    EXPECT_LE(moved, 2);
    const Contour_Walk w = Walk_Contour(outline, 0);
    EXPECT_NEAR(std::hypot(w.points.back().first - w.points.front().first, w.points.back().second - w.points.front().second),
                0, 1e-9);
  }
}

// Where M lies on a straight, the two seam edges that meet there still carry the fold-line V notch at M
// and no other outer edge does: M on the outer straight of end 2 (a long second leg) and of end 1, for
// both plate kinds. The outer side is drawn here from the plate's own layout with the cut kinds that
// drop_golden.py gives each element by the plate kinds' tables, from F back to P0 (S the square end cut,
// V the notch, N uncut), and must stand whole within the developed outline. The radiused plate keeps M
// on a straight only where the inner side's far leg does not pass behind it (a 30° piece): on the 90°
// piece M moves onto the arc, the fan from a straight folding over itself.
TEST_F(Kakudo_Drop_Test, TheVNotchAtMOnAStraight) {
  struct Case {
    const char* name;
    double angle, in1, in2, r1;
    std::vector<std::string> cuts;
  };
  const std::vector<Case> cases = {
      {"radius, M on the end-2 straight", 30, 300, 1200, 200, {}},
      {"radius, M on the end-1 straight", 30, 1200, 300, 200, {}},
      {"chamfer, M on the end-2 straight", 90, 300, 1500, 1,
       {"SN", "NN", "NN", "NN", "NN", "NN", "NN", "NV", "VN", "NN", "NN", "NN", "NN", "NN", "NS"}},
      {"chamfer, M on the end-1 straight", 90, 1500, 300, 1,
       {"SN", "NN", "NN", "NN", "NN", "NN", "NV", "VN", "NN", "NN", "NN", "NN", "NN", "NN", "NS"}},
  };
  const std::string Single = Edge_Seam_Single;
  const auto cut = [](char k) -> std::string {
    return k == 'S' ? "ハゼ直角カット" : k == 'V' ? "ハゼ折り線Vノッチカット" : "カットなし";
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Piece(c.angle, 300, c.in1, c.in2, c.r1, 500);
    Tenchi_Top[0] = Tenchi_Bottom[0] = 100;
    Develop();
    const std::vector<double> outline = Split_Contours(Stream(Outline_List, Outline_Cnt)).at(0);
    const Kakudo_Drop_Layout& L = Kakudo_DropW;
    // The same cut kinds on the other pieces, over their own count of elements: S where the outer side
    // leaves F and where it reaches P0, V on either side of M.
    EXPECT_TRUE(L.Run_A.C <= 0 || L.Run_C.C <= 0) << "M on a straight";
    Case want = c;
    if (want.cuts.empty()) {
      const auto elements = [](const Kakudo_Drop_Run& r) {
        const std::size_t n = r.P.size() - 1;
        return r.Arc_Points >= 2 ? n - static_cast<std::size_t>(r.Arc_Points) + r.Arc_At.size() : n;
      };
      const std::size_t nc = elements(L.Run_C), na = elements(L.Run_A);
      ASSERT_GE(nc, 2u);
      ASSERT_GE(na, 2u);
      want.cuts.assign(nc + na, "NN");
      want.cuts.front() = "SN", want.cuts[nc - 1] = "NV", want.cuts[nc] = "VN", want.cuts.back() = "NS";
    }
    Lists_Empty();
    const int16_t through = Arc_Through;
    Arc_Through = -1;
    Edge_Angle1 = Edge_Angle2 = 90;
    std::size_t e = 0;
    const auto next = [&](std::string& s, std::string& t) {
      ASSERT_LT(e, want.cuts.size());
      s = cut(want.cuts[e][0]), t = cut(want.cuts[e][1]);
      ++e;
    };
    for (const Kakudo_Drop_Run* r : {&L.Run_C, &L.Run_A}) {
      const std::size_t n = r->P.size() - 1, ta = static_cast<std::size_t>(r->Tangent);
      const std::size_t ae = r->Arc_Points >= 2 ? ta + static_cast<std::size_t>(r->Arc_Points) : 0;
      std::string s, t;
      for (std::size_t j = n; j > ae; --j) {
        next(s, t);
        Haze_Edge(-r->P[j].DX, -r->P[j].DY, s, t, Single, r->P[j].Len);
      }
      if (ae == 0) continue;
      std::vector<int16_t> arcs = r->Arc_At;
      std::sort(arcs.rbegin(), arcs.rend());
      for (int16_t k : arcs) {
        const Kakudo_Drop_Arc& a = r->Arcs[static_cast<std::size_t>(k)];
        next(s, t);
        Haze_Arc(a.CX, -a.CY, a.ChordX, a.ChordY, s, t, "3", 0, 0);
      }
      for (std::size_t j = ta; j >= 1; --j) {
        next(s, t);
        Haze_Edge(-r->P[j].DX, -r->P[j].DY, s, t, Single, r->P[j].Len);
      }
    }
    Arc_Through = through;
    EXPECT_EQ(e, want.cuts.size());
    const std::vector<double> side = Stream(Outline_List, Outline_Cnt);
    ASSERT_GT(side.size(), 0u);
    bool found = false;
    for (std::size_t at = 0; !found && at + side.size() <= outline.size(); ++at) {
      if (outline[at] != side[0]) continue;
      int joins = 0;
      const std::vector<double> drawn = Without_Joins(outline, side, at, joins);
      std::size_t i = 0;
      while (i < side.size() && at + i < drawn.size() && std::fabs(drawn[at + i] - side[i]) < 1e-6) ++i;
      found = i == side.size();
    }
    EXPECT_TRUE(found);
  }
}

// A plan whose end-2 corners are not the end's width apart (here the legs of a 300 wide elbow with an end
// 2 of 310) lays a plate that cannot close: the run stops with a development error that says by how much,
// before the plate is written.
TEST_F(Kakudo_Drop_Test, APlateThatDoesNotCloseIsADevelopmentError) {
  for (const double r1 : {200.0, 1.0}) {
    SCOPED_TRACE(r1);
    Piece(90, 300, 300, 300, r1, 500);
    Entered_Sizes[Sym::W2] = 310;
    Tenkai_Size_Set(Development_Item(), Part_Block);
    Tenchi_Top[0] = Tenchi_Bottom[0] = 100;
    try {
      Develop();
      ADD_FAILURE() << "developed";
    } catch (const Tenkai_Error& e) {
      EXPECT_EQ(e.id(), Tenkai_Msg::Plate_Open) << e.what();
      ASSERT_EQ(e.values().size(), 3u);
      EXPECT_NEAR(std::hypot(std::stod(e.values()[1]), std::stod(e.values()[2])), 10, 0.02) << e.what();
    }
  }
}

}  // namespace kakudo_drop_test
}  // namespace mrx6
