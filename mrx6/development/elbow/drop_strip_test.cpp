// The dropping plates of the inner taper elbow with a sharp outer corner and of the elbow tapered inside and
// out, checked as a shop checks a triangulated plate: the net outline closes, every edge piece and both ends
// lie flat as long as they are in space, every fold line is as long as the space distance between the two
// corners it joins, and the plate's area is the sum of its triangles by Heron's formula plus the two
// connection strips.
#include "mrx6/development/elbow/drop_strip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/development/plate_fixture.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace {

struct P3 {
  double x, y, z;
};
double Space(P3 a, P3 b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z)); }
double Heron(double a, double b, double c) {
  const double s = (a + b + c) / 2;
  return std::sqrt(std::max(0.0, s * (s - a) * (s - b) * (s - c)));
}

class Erubo_Drop_Strip_Test : public Erubo_Plate_Test {
 protected:
  // The plan of a taper elbow without radii: the outer taper legs (0 on an inner taper elbow), the inner
  // straights before the inner taper at end A and end B.
  void Plan_Taper(const std::string& shape, double outTaper, double TA, double TB) {
    Shape(shape);
    Part_Block[16] = Part_Block[17] = 0;
    Erubo_Ri = Erubo_Ro = 0;
    Erubo_OutTaperLegA = Erubo_OutTaperLegB = outTaper;
    Erubo_OutStraightA = Erubo_OutStraightB = Erubo_W + Erubo_Leg - outTaper;
    Erubo_OutTaperLen = outTaper * std::sqrt(2.0);
    Erubo_OutLen = 2 * Erubo_OutStraightA + Erubo_OutTaperLen;
    Erubo_TaperLegA = Erubo_InStraightA = TA;
    Erubo_TaperLegB = Erubo_InStraightB = TB;
    Erubo_TaperLen = std::hypot(Erubo_Leg - TA, Erubo_Leg - TB);
    Erubo_InLen = Erubo_TaperLen + TA + TB;
    Cuts_None();
  }

  // The plate's corners in space, end A's outer corner at the origin: the outer edge's and the inner edge's
  // corners from end A to end B, each dropping in proportion to its plan length along its edge.
  static std::vector<P3> Edge(const std::vector<std::pair<double, double>>& steps, double y0, double len, double drop) {
    std::vector<P3> c{{0, y0, 0}};
    double run = 0;
    for (const auto& [dx, dy] : steps) {
      if (std::hypot(dx, dy) == 0) continue;
      run += std::hypot(dx, dy);
      c.push_back({c.back().x + dx, c.back().y + dy, drop * run / len});
    }
    return c;
  }
};

// The groups of a stream from index `from`: the moves (code, dx, dy) of group 1 after its start (99, 4, x, y)
// or (99, 99, 4, x, y).
std::vector<std::pair<double, std::pair<double, double>>> Moves(const std::vector<double>& s, std::size_t at,
                                                                 double end) {
  std::vector<std::pair<double, std::pair<double, double>>> m;
  for (std::size_t i = at; i < s.size() && s[i] != end; i += 3) m.push_back({s[i], {s[i + 1], s[i + 2]}});
  return m;
}

TEST_F(Erubo_Drop_Strip_Test, EveryEdgeFoldAndTriangleKeepsItsTrueSize) {
  struct Case {
    const char* name;
    const char* shape;
    double outTaper, TA, TB, drop;
  };
  const Case cases[] = {
      {"inner taper corner to corner", "内ﾃｰﾊﾟｰｴﾙﾎﾞ", 0, 0, 0, 200},
      {"inner taper after straights", "内ﾃｰﾊﾟｰｴﾙﾎﾞ", 0, 100, 30, -150},
      {"tapers inside and out", "両ﾃｰﾊﾟｰｴﾙﾎﾞ", 400, 100, 100, 300},
      {"outer taper over the whole legs", "両ﾃｰﾊﾟｰｴﾙﾎﾞ", 850, 0, 0, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Plan_Taper(c.shape, c.outTaper, c.TA, c.TB);
    Drop(c.drop);
    Lists_Empty();
    Kind_Now = {};
    int16_t index = 1;
    double angle = 0, mx = 0, my = 0;
    Tenkai_Erubo_OchiStrip(Part_View, index, angle, mx, my);

    const double D = std::fabs(c.drop), S = Erubo_OutStraightA, T = c.outTaper, L = Erubo_Leg, W = Erubo_W;
    const std::vector<P3> O = Edge({{S, 0}, {T, -T}, {0, -S}}, 0, Erubo_OutLen, D);
    const std::vector<P3> I = Edge({{c.TA, 0}, {L - c.TA, -(L - c.TB)}, {0, -c.TB}}, -W, Erubo_InLen, D);

    // The net outline: the outer pieces, end B's strip and its end line, the inner pieces back, end A's.
    const std::vector<double> kei = Stream(Kei_List, Kei_Cnt);
    ASSERT_EQ(kei[0], 99);
    const auto moves = Moves(kei, 4, 254);
    ASSERT_EQ(moves.size(), (O.size() - 1) + 5 + (I.size() - 1) + 5);
    std::vector<std::pair<double, double>> flatO{{0, 0}}, flatI;
    std::size_t k = 0;
    for (std::size_t n = 1; n < O.size(); ++n, ++k) {
      const auto [dx, dy] = moves[k].second;
      EXPECT_NEAR(std::hypot(dx, dy), Space(O[n - 1], O[n]), 1e-9) << "outer piece " << n;
      flatO.push_back({flatO.back().first + dx, flatO.back().second + dy});
    }
    // The strip of end B, Erubo_StraightB deep and W2 wide, ends on end B's inner corner.
    double x = flatO.back().first, y = flatO.back().second;
    for (int n = 0; n < 5; ++n, ++k) x += moves[k].second.first, y += moves[k].second.second;
    EXPECT_NEAR(std::hypot(x - flatO.back().first, y - flatO.back().second), W, 1e-9) << "end B";
    flatI.push_back({x, y});
    for (std::size_t n = I.size() - 1; n > 0; --n, ++k) {
      const auto [dx, dy] = moves[k].second;
      EXPECT_NEAR(std::hypot(dx, dy), Space(I[n - 1], I[n]), 1e-9) << "inner piece " << n;
      flatI.insert(flatI.begin(), {flatI.front().first + dx, flatI.front().second + dy});
    }
    EXPECT_NEAR(flatI.front().first, 0, 1e-9) << "end A stands straight up";
    EXPECT_NEAR(flatI.front().second, -W, 1e-9);
    x = flatI.front().first, y = flatI.front().second;
    for (int n = 0; n < 5; ++n, ++k) x += moves[k].second.first, y += moves[k].second.second;
    EXPECT_NEAR(x, 0, 1e-9);
    EXPECT_NEAR(y, 0, 1e-9) << "the contour comes back to end A's outer corner";

    // Folds: each runs between an outer and an inner corner, as long as they are apart in space. With end A
    // and end B they bound the triangles, whose areas add up to the plate's.
    const std::vector<double> ori = Stream(Ori_List, Ori_Cnt);
    ASSERT_EQ(ori[0], 99);
    ASSERT_EQ(ori[1], 99);
    auto corner = [&](double px, double py, bool& outer) {
      for (std::size_t n = 0; n < O.size(); ++n)
        if (std::hypot(px - flatO[n].first, py - flatO[n].second) < 1e-7) return outer = true, n;
      for (std::size_t n = 0; n < I.size(); ++n)
        if (std::hypot(px - flatI[n].first, py - flatI[n].second) < 1e-7) return outer = false, n;
      ADD_FAILURE() << "fold end (" << px << ", " << py << ") is no corner of the plate";
      return outer = false, std::size_t{0};
    };
    std::vector<std::pair<std::size_t, std::size_t>> diagonals{{0, 0}};
    double px = 0, py = 0;
    for (const auto& [code, d] : Moves(ori, 5, 253)) {
      if (code == 4) {
        px += d.first, py += d.second;
        continue;
      }
      EXPECT_EQ(code, 20);
      bool o1 = false, o2 = false;
      const std::size_t a = corner(px, py, o1);
      px += d.first, py += d.second;
      const std::size_t b = corner(px, py, o2);
      ASSERT_NE(o1, o2) << "a fold joins the outer and the inner edge";
      const std::size_t on = o1 ? a : b, in = o1 ? b : a;
      EXPECT_NEAR(std::hypot(d.first, d.second), Space(O[on], I[in]), 1e-9);
      diagonals.push_back({on, in});
    }
    diagonals.push_back({O.size() - 1, I.size() - 1});
    ASSERT_EQ(diagonals.size(), O.size() + I.size() - 1) << "one triangle per edge piece";
    double heron = 0;
    for (std::size_t n = 1; n < diagonals.size(); ++n) {
      const auto [o0, i0] = diagonals[n - 1];
      const auto [o1, i1] = diagonals[n];
      ASSERT_EQ((o1 - o0) + (i1 - i0), 1u) << "each triangle moves one corner on";
      heron += Heron(Space(O[o0], I[i0]), Space(O[o1], I[i1]), o1 != o0 ? Space(O[o0], O[o1]) : Space(I[i0], I[i1]));
    }
    EXPECT_NEAR(Kind_Now[9], (heron + 2 * W * Erubo_Tyoku) / 1e6, 1e-9);

    // The marking at the middle of end B, in the outline's frame.
    EXPECT_NEAR(mx, (flatO.back().first + flatI.back().first) / 2, 1e-9);
    EXPECT_NEAR(my, kei[3] + (flatO.back().second + flatI.back().second) / 2, 1e-9);
  }
}

// With next to no drop the plate lies as its plan: the outer corner square, end B level 850 along and 850 down
// from end A's outer corner, the area the plan's 850 × 850 less the triangle the taper cuts off, 450 × 450 / 2,
// plus the two connection strips 400 × 15; the marking at the middle of end B.
TEST_F(Erubo_Drop_Strip_Test, WithNoDropThePlateIsItsPlan) {
  Plan_Taper("内ﾃｰﾊﾟｰｴﾙﾎﾞ", 0, 0, 0);
  Drop(1e-6);
  int16_t index = 2;
  double angle = 1, mx = 0, my = 0;
  Tenkai_Erubo_OchiStrip(Part_View, index, angle, mx, my);
  const auto moves = Moves(Stream(Kei_List, Kei_Cnt), 4, 254);
  EXPECT_NEAR(moves[0].second.first, 850, 1e-6);
  EXPECT_NEAR(moves[0].second.second, 0, 1e-6);
  EXPECT_NEAR(moves[1].second.first, 0, 1e-6);
  EXPECT_NEAR(moves[1].second.second, -850, 1e-6);
  EXPECT_NEAR(angle, 0, 1e-6);
  EXPECT_NEAR(Kind_Now[10], (850.0 * 850 - 450.0 * 450 / 2 + 2 * 400 * 15) / 1e6, 1e-9);
  EXPECT_EQ(Kind_Now[9], 0);
  EXPECT_NEAR(mx, 450 + 200, 1e-6);
  EXPECT_NEAR(my, Stream(Kei_List, Kei_Cnt)[3] - 850, 1e-6);
}

// A taper longer than the leg it stands on would run an edge backwards: the plate is refused.
TEST_F(Erubo_Drop_Strip_Test, ATaperLongerThanItsLegIsRefused) {
  Plan_Taper("両ﾃｰﾊﾟｰｴﾙﾎﾞ", 900, 0, 0);  // outer straights 850 - 900
  Drop(100);
  int16_t index = 1;
  double angle = 0, mx = 0, my = 0;
  EXPECT_THROW(Tenkai_Erubo_OchiStrip(Part_View, index, angle, mx, my), Tenkai_Error);
}

}  // namespace
}  // namespace mrx6
