// The round elbows' edge points against values worked out by hand, and checked as a fitter checks a
// segmented bend: each mitre line runs through the bend centre with its ends at the polygon's vertex
// radii, each reducing contour starts and ends on its leg edges.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "mrx6/figures/round/elbow_geometry.h"
#include "platform/geometry/point2.h"

namespace mrx6 {
namespace {

constexpr double kPi = 3.14159265358979323846;
double Tan(double a) { return std::tan(a * kPi / 180); }
double Cos(double a) { return std::cos(a * kPi / 180); }
double Sin(double a) { return std::sin(a * kPi / 180); }

using vb::Point2;
void Expect_Points(const Maru_Pts& pts, const std::vector<Point2>& want, double tol) {
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(pts[i].Pt_X, want[i].x, tol);
    EXPECT_NEAR(pts[i].Pt_Y, want[i].y, tol);
  }
}

TEST(MaruEruboCalc, RightAngleInFourPiecesEndsOnTheLeftLine) {
  const MaruErubo_Geometry g = MaruErubo_Calc(200, 100, 60, 60, 90, 4);
  EXPECT_EQ(g.N, 4);
  EXPECT_DOUBLE_EQ(g.Half, 15);
  EXPECT_NEAR(g.t1, 100 * Tan(15), 1e-12);
  EXPECT_NEAR(g.t2, 300 * Tan(15), 1e-12);
  Expect_Points(g.Maru_InPts, {{160, 0}, {160, 60}, {160, 86.795}, {133.205, 133.205}, {86.795, 160}, {60, 160}, {0, 160}},
                1e-3);
  // The last two steps are level at a right angle: the far end lies on x = 0.
  EXPECT_EQ(g.Maru_InPts[6].Pt_DY, 0);
  EXPECT_EQ(g.Maru_InPts[5].Pt_DY, 0);
  EXPECT_NEAR(g.Maru_InPts[6].Pt_X, 0, 1e-12);
  EXPECT_NEAR(g.Maru_OutPts[6].Pt_X, 0, 1e-12);
  EXPECT_NEAR(g.Maru_OutPts[6].Pt_Y, 360, 1e-12);
  EXPECT_DOUBLE_EQ(g.Maru_InPts[3].Pt_DX, -2 * g.t1 * Sin(30));
}

TEST(MaruEruboCalc, OneMitreAndWideAngles) {
  // One mitre: points 0 to 4, both pieces θ/2; at 90° the edge turns at the radius itself.
  const MaruErubo_Geometry two = MaruErubo_Calc(200, 100, 60, 60, 90, 2);
  EXPECT_DOUBLE_EQ(two.Half, 45);
  EXPECT_EQ(two.Maru_InPts[2].Pt_DY, 100);
  Expect_Points(two.Maru_InPts, {{160, 0}, {160, 60}, {160, 160}, {60, 160}, {0, 160}}, 1e-9);
  EXPECT_EQ(two.Maru_InPts[5].Pt_X, 0);  // nothing past N + 2
  const MaruErubo_Geometry wide = MaruErubo_Calc(200, 100, 60, 60, 120, 3);
  EXPECT_DOUBLE_EQ(wide.Half, 30);
  // Leg 2 leaves at 120°: its far end is S2 beyond the end of the bend along (−sin θ, cos θ).
  const Maru_PtRec& a = wide.Maru_InPts[4];
  const Maru_PtRec& b = wide.Maru_InPts[5];
  EXPECT_NEAR(b.Pt_X - a.Pt_X, -60 * Sin(120), 1e-9);
  EXPECT_NEAR(b.Pt_Y - a.Pt_Y, 60 * Cos(120), 1e-9);
}

TEST(MaruEruboCalc, EveryMitreLineRunsThroughTheBendCentre) {
  for (double theta : {30.0, 90.0, 135.0, 180.0})
    for (int N = 2; N <= 7; ++N) {
      if (theta == 180 && N == 2) continue;  // one mitre cannot turn a duct back on itself
      SCOPED_TRACE(testing::Message() << theta << "° " << N);
      const double D = 250, Ri = 120, S1 = 80, S2 = 40;
      const MaruErubo_Geometry g = MaruErubo_Calc(D, Ri, S1, S2, theta, N);
      for (int k = 2; k <= N; ++k) {
        const Maru_PtRec& i = g.Maru_InPts[k];
        const Maru_PtRec& o = g.Maru_OutPts[k];
        const double ri = std::hypot(i.Pt_X - S2, i.Pt_Y - S1), ro = std::hypot(o.Pt_X - S2, o.Pt_Y - S1);
        EXPECT_NEAR(ri, Ri / Cos(g.Half), 1e-9);
        EXPECT_NEAR(ro, (Ri + D) / Cos(g.Half), 1e-9);
        // Collinear with the centre: the cross product of the two radii is 0.
        EXPECT_NEAR((i.Pt_X - S2) * (o.Pt_Y - S1) - (i.Pt_Y - S1) * (o.Pt_X - S2), 0, 1e-6);
      }
      // The legs' joints: at the start of the bend level with the centre, at its end along θ.
      EXPECT_NEAR(g.Maru_InPts[1].Pt_Y, S1, 1e-12);
      const Maru_PtRec& e = g.Maru_InPts[N + 1];
      EXPECT_NEAR(e.Pt_X - S2, Ri * Cos(theta), 1e-9);
      EXPECT_NEAR(e.Pt_Y - S1, Ri * Sin(theta), 1e-9);
    }
}

TEST(MaruEruboCalc, ACountTheListsCannotHoldGivesOnlyTheFirstLeg) {
  for (double N : {0.0, 1.0, 8.0, 12.0, -3.0}) {
    SCOPED_TRACE(N);
    const MaruErubo_Geometry g = MaruErubo_Calc(200, 100, 60, 60, 90, N);
    EXPECT_EQ(g.N, 0);
    EXPECT_EQ(g.Half, 0);
    EXPECT_EQ(g.t1, 0);
    Expect_Points(g.Maru_InPts, {{160, 0}, {160, 60}, {0, 0}}, 0);
  }
}

// ---- 丸異径ｴﾙﾎﾞ ---------------------------------------------------------------------------------------

TEST(IkeiEruboCalc, RightAngleUsesTheClosedForms) {
  const IkeiErubo_Result g = IkeiErubo_Calc(200, 150, 100, 60, 60, 90, 4);
  EXPECT_EQ(g.Ox, 60);
  EXPECT_EQ(g.Oy, 60);
  EXPECT_EQ(g.Ikei_Rc, 200);
  EXPECT_EQ(g.Ikei_R2, 125);
  EXPECT_EQ(g.Ikei_InArcR, 100);
  EXPECT_EQ(g.Ikei_InStraight1, 25);
  EXPECT_EQ(g.Ikei_OutArcR, 275);
  EXPECT_EQ(g.Ikei_OutStraight2, 25);
  EXPECT_EQ(g.Ikei_HalfCount, 6);
  EXPECT_NEAR(g.Ikei_InStep, (100 * kPi / 2 + 25) / 6, 1e-9);
  EXPECT_NEAR(g.Ikei_OutStep, (275 * kPi / 2 + 25) / 6, 1e-9);
  Expect_Points(g.Maru_InPts, {{160, 0}, {160, 60}, {160, 90.35}, {142.76, 149.28}, {91.31, 185}, {60, 185}, {0, 185}},
                0.006);
  Expect_Points(g.Maru_OutPts,
                {{360, 0}, {360, 60}, {360, 138.17}, {277.76, 271.13}, {136.76, 335}, {60, 335}, {0, 335}}, 0.006);
  // The first seam still lies within half a step of the bend start: on the leg-1 edge's tangent.
  EXPECT_NEAR(g.Maru_InPts[2].Pt_Ang, (g.Ikei_InStep - 25) * 180 / (100 * kPi), 1e-9);
}

TEST(IkeiEruboCalc, AboveARightAngleTheLegsFollowTheBend) {
  const IkeiErubo_Result g = IkeiErubo_Calc(200, 150, 100, 60, 60, 100, 4);
  EXPECT_EQ(g.Ox, 0);
  EXPECT_DOUBLE_EQ(g.Ikei_Over, 10);
  EXPECT_NEAR(g.Ikei_InArcR, 103.70, 0.005);
  EXPECT_NEAR(g.Ikei_InStraight1, 20.98, 0.005);
  EXPECT_NEAR(g.Ikei_OutArcR, 278.70, 0.005);
  EXPECT_NEAR(g.Ikei_OutStraight2, 20.98, 0.005);
  Expect_Points(g.Maru_InPts, {{100, 0}, {100, 60}}, 0);
  EXPECT_NEAR(g.Maru_InPts[5].Pt_X, -21.71, 0.005);
  EXPECT_NEAR(g.Maru_InPts[5].Pt_Y, 183.10, 0.005);
  EXPECT_NEAR(g.Maru_OutPts[5].Pt_X, -47.75, 0.005);
  EXPECT_NEAR(g.Maru_OutPts[5].Pt_Y, 330.82, 0.005);
  EXPECT_NEAR(g.Maru_InPts[6].Pt_X, -80.79, 0.005);
  EXPECT_NEAR(g.Maru_InPts[6].Pt_Y, 172.68, 0.005);
  EXPECT_NEAR(g.Maru_OutPts[6].Pt_X, -106.84, 0.005);
  EXPECT_NEAR(g.Maru_OutPts[6].Pt_Y, 320.40, 0.005);
}

TEST(IkeiEruboCalc, BelowARightAngleThePiecesFollowFixedAngles) {
  const IkeiErubo_Result g = IkeiErubo_Calc(200, 150, 100, 60, 60, 45, 3);
  EXPECT_NEAR(g.Ikei_InArcR, 39.6447, 5e-5);
  EXPECT_NEAR(g.Ikei_InStraight1, 60.36, 0.005);
  Expect_Points(g.Maru_InPts, {{100, 0}, {100, 60}, {100, 79.89}, {105.97, 130.81}, {88.39, 148.39}, {45.96, 190.81}},
                0.006);
  const double angles[] = {0, 0, 11.25, 33.75, 45, 45};
  for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(g.Maru_InPts[i].Pt_Ang, angles[i]) << i;
  // The first half piece touches the circle of R at the bend start, the last that of R2 at the end.
  EXPECT_NEAR(g.Maru_OutPts[2].Pt_Y, 60 + 300 * Tan(11.25), 1e-9);
  EXPECT_NEAR(std::hypot(g.Maru_OutPts[4].Pt_X, g.Maru_OutPts[4].Pt_Y - 60), 275, 1e-9);
}

TEST(IkeiEruboCalc, ContoursStartAndEndOnTheirLegEdges) {
  struct Case {
    double D1, D2, R, S1, S2, theta, n;
  };
  for (const Case& c : {Case{200, 150, 100, 60, 60, 90, 4}, Case{400, 320, 200, 80, 50, 100, 6},
                        Case{300, 250, 150, 0, 100, 95, 7}, Case{200, 150, 100, 60, 60, 45, 3},
                        Case{500, 450, 250, 60, 60, 90, 5}, Case{200, 200, 100, 60, 60, 100, 4}}) {
    SCOPED_TRACE(testing::Message() << c.theta << "° n " << c.n);
    const IkeiErubo_Result g = IkeiErubo_Calc(c.D1, c.D2, c.R, c.S1, c.S2, c.theta, c.n);
    const int n = static_cast<int>(c.n);
    const double ux = Cos(c.theta), uy = Sin(c.theta), wx = -uy, wy = ux;
    for (int list = 0; list < 2; ++list) {
      const Maru_Pts& p = list == 0 ? g.Maru_InPts : g.Maru_OutPts;
      const double leg1_x = g.Ox + c.R + (list == 0 ? 0 : c.D1);
      const double leg2_r = g.Ikei_R2 + (list == 0 ? 0 : c.D2);
      EXPECT_NEAR(p[0].Pt_X, leg1_x, 1e-9);
      EXPECT_NEAR(p[1].Pt_X, leg1_x, 1e-9);
      EXPECT_NEAR(p[1].Pt_Y, c.S1, 1e-9);
      // The last two entries lie on the leg-2 edge (distance leg2_r from O along u), the far end S2 along
      // w from the edge's foot.
      for (int i : {n + 1, n + 2})
        EXPECT_NEAR((p[i].Pt_X - g.Ox) * ux + (p[i].Pt_Y - g.Oy) * uy, leg2_r, 1e-9) << i;
      EXPECT_NEAR(p[n + 2].Pt_X, g.Ox + leg2_r * ux + c.S2 * wx, 1e-9);
      EXPECT_NEAR(p[n + 2].Pt_Y, g.Oy + leg2_r * uy + c.S2 * wy, 1e-9);
    }
    if (c.D1 == c.D2 && c.theta >= 90) {
      // Equal ends: no straights inside the bend, an ordinary segmented elbow.
      EXPECT_NEAR(g.Ikei_InStraight1, 0, 1e-9);
      EXPECT_NEAR(g.Ikei_OutStraight2, 0, 1e-9);
    }
  }
}

TEST(IkeiEruboCalc, ACountOfOneOrAboveSevenDividesNothing) {
  for (double n : {1.0, 0.0, 8.0, 10.0}) {
    SCOPED_TRACE(n);
    const IkeiErubo_Result g = IkeiErubo_Calc(200, 150, 100, 60, 60, 90, n);
    EXPECT_EQ(g.n, 0);
    EXPECT_EQ(g.Ikei_InStep, 0);
    EXPECT_EQ(g.Ikei_OutStep, 0);
    EXPECT_TRUE(std::isfinite(g.Ikei_InVertexR));
    EXPECT_EQ(g.Ikei_InArcR, 100);  // the radii stay what they are
    Expect_Points(g.Maru_InPts, {{160, 0}, {160, 60}, {0, 0}}, 0);
  }
}

}  // namespace
}  // namespace mrx6
