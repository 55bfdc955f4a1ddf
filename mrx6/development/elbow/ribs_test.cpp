#include "mrx6/development/elbow/ribs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "mrx6/common/development_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/state_reset_fixture.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/core/error.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace erubo_ribs_test {
namespace {

struct Pt {
  double x, y;
};

// An elbow 400 wide on both legs with inner legs of 600 and an outer radius of 700: the outer edge runs
// 300 along leg A from (0, 1000), a quarter of radius 700 about (300, 300), 300 down leg B to (1000, 0).
// OutLen = 600 + 350π = 1699.56: five stations, margin m = (OutLen - 1200) / 2 = 249.78, the third at
// the middle of the arc.
class Erubo_Ribs : public ::testing::Test, public Part_Block_Fixture {
 protected:
  void SetUp() override {
    Reset_Development_And_Entry_State();
    Part_Block[0] = Part_Block[2] = 400;
    Erubo_LegA = Erubo_LegB = 600;
    Erubo_Ro = 700;
    Erubo_OutStraightA = Erubo_OutStraightB = 300;
    Erubo_OutArc = PI * 700 / 2;
    Erubo_OutLen = 600 + Erubo_OutArc;
  }
  static double Margin() { return (Erubo_OutLen - 1200) / 2; }
  static double OuterPos(int k) { return Margin() + 300 * (k - 1); }
  // The outer edge's point at a position from end A.
  static Pt Outer(double p) {
    if (p <= 300) return {p, 1000};
    if (p <= 300 + Erubo_OutArc) {
      const double a = (p - 300) / 700;  // radians
      return {300 + 700 * std::sin(a), 300 + 700 * std::cos(a)};
    }
    return {1000, 300 - (p - 300 - Erubo_OutArc)};
  }
  // Checks the stations against points and positions, and each step against the previous station
  // (station 1 against the edge's start).
  static void Expect_Stations(const std::array<Erubo_Rib_Rec, 21>& t, int n, Pt start,
                              const std::function<double(int)>& pos, const std::function<Pt(double)>& at) {
    Pt prev = start;
    for (int k = 1; k <= n; ++k) {
      SCOPED_TRACE(k);
      const Pt p = at(pos(k));
      EXPECT_NEAR(t[k].pos, pos(k), 1e-9);
      EXPECT_NEAR(t[k].x, p.x, 1e-9);
      EXPECT_NEAR(t[k].y, p.y, 1e-9);
      EXPECT_NEAR(t[k].dx, p.x - prev.x, 1e-9);
      EXPECT_NEAR(t[k].dy, p.y - prev.y, 1e-9);
      prev = p;
    }
  }
};

TEST_F(Erubo_Ribs, OuterStationsAtThePitchCentredOnTheOuterEdge) {
  int16_t count = 0;
  Erubo_RibOut_Set(Part_View, count);
  EXPECT_EQ(count, 5);
  EXPECT_EQ(Erubo_RibCount, 5);
  Expect_Stations(Erubo_RibOut, 5, {0, 1000}, OuterPos, Outer);
  // Symmetric about the middle: the third on the 45° radius, the fifth as far up leg B as the first
  // is along leg A.
  EXPECT_NEAR(Erubo_RibOut[3].x, 300 + 700 * std::sqrt(0.5), 1e-9);
  EXPECT_NEAR(Erubo_RibOut[5].y, Erubo_RibOut[1].x, 1e-9);
}

TEST_F(Erubo_Ribs, SevenHundredGivesTwoStations) {
  Erubo_OutStraightA = 700;
  Erubo_OutArc = 0;
  Erubo_OutStraightB = 0;
  Erubo_OutLen = 700;
  int16_t count = 0;
  Erubo_RibOut_Set(Part_View, count);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(Erubo_RibOut[1].pos, 200);
  EXPECT_EQ(Erubo_RibOut[2].pos, 500);
}

// A round inner corner of radius 300 about the same centre: the rib lines run along the radii, and on the
// straights square across the legs.
TEST_F(Erubo_Ribs, InnerRoundCornerStationsFaceTheOuterOnes) {
  Erubo_Ri = 300;
  Erubo_InStraightA = Erubo_InStraightB = 300;
  Erubo_InArc = PI * 300 / 2;
  Erubo_RibIn_R(5);
  const double r = 3.0 / 7.0;  // 150π / 350π
  auto inner_pos = [&](int k) {
    const double P = OuterPos(k);
    if (P <= 300) return P;
    if (P <= 300 + Erubo_OutArc) return 300 + r * (P - 300);
    return 300 + Erubo_InArc + (P - 300 - Erubo_OutArc);
  };
  auto inner = [&](double p) -> Pt {
    if (p <= 300) return {p, 600};
    if (p <= 300 + Erubo_InArc) {
      const double a = (p - 300) / 300;
      return {300 + 300 * std::sin(a), 300 + 300 * std::cos(a)};
    }
    return {600, 300 - (p - 300 - Erubo_InArc)};
  };
  Expect_Stations(Erubo_RibIn, 5, {0, 600}, inner_pos, inner);
  // Station 2 lies on the radius through outer station 2.
  const Pt o = Outer(OuterPos(2));
  EXPECT_NEAR((Erubo_RibIn[2].x - 300) * (o.y - 300), (Erubo_RibIn[2].y - 300) * (o.x - 300), 1e-6);
}

// A sharp inner corner: c = min(600, 400 / 2 - 0) = 200 either side of the corner at (600, 600); the zone
// runs from 400 to 800 along the inner edge and faces the outer edge from 400 to OutLen - 400.
TEST_F(Erubo_Ribs, InnerSharpCornerStationsFanOverTheCorner) {
  TyokuSun_W1 = TyokuSun_W2 = 0;
  Erubo_RibIn_Kaku(Part_View, 5);
  const double r = 400 / (Erubo_OutLen - 800);
  auto inner_pos = [&](int k) {
    const double P = OuterPos(k);
    if (P <= 400) return P;
    if (P <= Erubo_OutLen - 400) return 400 + r * (P - 400);
    return 800 + (P - (Erubo_OutLen - 400));
  };
  auto inner = [](double p) -> Pt { return p <= 600 ? Pt{p, 600} : Pt{600, 600 - (p - 600)}; };
  Expect_Stations(Erubo_RibIn, 5, {0, 600}, inner_pos, inner);
  // The middle rib ends in the corner; the fifth is square across leg B, as the first across leg A.
  EXPECT_NEAR(Erubo_RibIn[3].x, 600, 1e-9);
  EXPECT_NEAR(Erubo_RibIn[3].y, 600, 1e-9);
  EXPECT_NEAR(Erubo_RibIn[5].y, Outer(OuterPos(5)).y, 1e-9);
}

// An inner taper from (400, 600) to (600, 400): the last station lies beyond the taper, on inner straight
// B, square across from the outer station.
TEST_F(Erubo_Ribs, InnerTaperStationsRunOnDownStraightB) {
  Erubo_TaperLegA = Erubo_TaperLegB = 400;
  Erubo_TaperLen = std::sqrt(2.0) * 200;
  Erubo_TaperAngle = 45;
  Erubo_RibIn_Taper(5);
  const double r = Erubo_TaperLen / (Erubo_OutLen - 800);
  const double c2 = 400 + Erubo_TaperLen;
  auto inner_pos = [&](int k) {
    const double P = OuterPos(k);
    if (P <= 400) return P;
    if (P <= Erubo_OutLen - 400) return 400 + r * (P - 400);
    return c2 + (P - (Erubo_OutLen - 400));
  };
  auto inner = [&](double p) -> Pt {
    if (p <= 400) return {p, 600};
    if (p <= c2) return {400 + (p - 400) * std::sqrt(0.5), 600 - (p - 400) * std::sqrt(0.5)};
    return {600, 400 - (p - c2)};
  };
  Expect_Stations(Erubo_RibIn, 5, {0, 600}, inner_pos, inner);
  EXPECT_NEAR(Erubo_RibIn[3].x, 500, 1e-9);  // the middle of the taper line
  EXPECT_NEAR(Erubo_RibIn[5].y, Outer(OuterPos(5)).y, 1e-9);
}

// Twenty stations fill the table; an edge long enough for a twenty-first ends the development.
TEST_F(Erubo_Ribs, MoreThanTwentyStationsIsADevelopmentError) {
  Erubo_OutStraightA = 6300;
  Erubo_OutArc = Erubo_OutStraightB = 0;
  Erubo_OutLen = 6300;
  int16_t count = 0;
  Erubo_RibOut_Set(Part_View, count);
  EXPECT_EQ(count, 20);
  EXPECT_NEAR(Erubo_RibOut[20].pos, 6000, 1e-9);  // m = (6300 - 19·300) / 2 = 300, then 19 pitches
  Erubo_OutStraightA = Erubo_OutLen = 6301;
  EXPECT_THROW(Erubo_RibOut_Set(Part_View, count), Tenkai_Error);
  EXPECT_THROW(Erubo_RibIn_R(21), Tenkai_Error);
}

}  // namespace
}  // namespace erubo_ribs_test
}  // namespace mrx6
