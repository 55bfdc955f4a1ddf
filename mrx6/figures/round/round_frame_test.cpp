// The shared pieces of the round sketches that do not draw: the printed texts and the meeting curve of a
// round branch on a round main pipe, worked out by hand for a centred, an offset and a wide branch.
#include <gtest/gtest.h>

#include <cmath>

#include "mrx6/figures/round/round_frame.h"

namespace mrx6 {
namespace {

constexpr double kFramePi = 3.14159265358979323846;
double Frame_Sin(double a) { return std::sin(a * kFramePi / 180); }
double Frame_Cos(double a) { return std::cos(a * kFramePi / 180); }

TEST(RoundFrame, PrintedTexts) {
  EXPECT_EQ(Round_Diameter_Text(350), "350φ");
  EXPECT_EQ(Round_Diameter_Text(62.5), "62.5φ");
  EXPECT_EQ(Round_Angle_Text("角度", 45.25), "角度\r 45.3°");
  EXPECT_EQ(Round_Angle_Text("上側角度", 90), "上側角度\r 90°");
  EXPECT_EQ(Round_Angle_Text("角度", -30), "角度\r-30°");
  EXPECT_EQ(Round_Pieces_Text(4), " 4ﾋﾟｰｽ");
}

TEST(RoundStationCurve, ACentredBranchMeetsTheUpperSurface) {
  // A 100 branch centred on a 200 main pipe: r = 50, F = r1 = 100.
  const Round_Stations st = Round_Station_Curve(50, 100, 100, Station_Surface::Upper);
  for (int k = 1; k <= 13; ++k) {
    SCOPED_TRACE(k);
    const Round_Station& s = st[k - 1];
    EXPECT_DOUBLE_EQ(s.Phi, 15.0 * (k - 1));
    EXPECT_NEAR(s.K, 50 * (1 - Frame_Cos(s.Phi)), 1e-12);
    // The generator stands 50·sin φ off the axis plane, on the near half for k ≤ 7 and mirrored after.
    const double z = 50 * Frame_Sin(15.0 * (k <= 7 ? k - 1 : 13 - k));
    EXPECT_NEAR(s.H, 100 + std::sqrt(100 * 100 - z * z), 1e-9);
  }
  EXPECT_EQ(st[0].H, 200);
  EXPECT_NEAR(st[6].H, 100 + std::sqrt(7500.0), 1e-12);
  EXPECT_EQ(st[12].K, 100);
  EXPECT_EQ(st[12].H, st[0].H);
}

TEST(RoundStationCurve, StationsBeyondTheAxisFollowTheTopOrBottomLine) {
  // Branch axis 130 across a 200 main pipe: stations 1-3 lie beyond the axis (e > 100).
  const Round_Stations up = Round_Station_Curve(50, 130, 100, Station_Surface::Upper);
  const Round_Stations down = Round_Station_Curve(50, 130, 100, Station_Surface::Lower);
  for (int k = 1; k <= 7; ++k) {
    SCOPED_TRACE(k);
    const double e = 130 - 50 * Frame_Sin(15.0 * (k - 1));
    if (e > 100) {
      EXPECT_EQ(up[k - 1].H, 200);
      EXPECT_EQ(down[k - 1].H, 0);
    } else {
      const double root = std::sqrt(100 * 100 - (100 - e) * (100 - e));
      EXPECT_NEAR(up[k - 1].H, 100 + root, 1e-9);
      EXPECT_NEAR(down[k - 1].H, 100 - root, 1e-9);
    }
    EXPECT_EQ(up[13 - k].H, up[k - 1].H);
    EXPECT_EQ(down[13 - k].H, down[k - 1].H);
  }
  EXPECT_EQ(up[2].H, 200);   // e = 105
  EXPECT_LT(up[3].H, 200);   // e = 94.64
}

TEST(RoundStationCurve, CirclesThatDoNotMeetStayFinite) {
  // A stored branch placed outside its main pipe: the roots count as 0.
  const Round_Stations st = Round_Station_Curve(50, -80, 100, Station_Surface::Upper);
  for (const Round_Station& s : st) EXPECT_TRUE(std::isfinite(s.H));
  EXPECT_EQ(st[0].H, 100);
  EXPECT_EQ(Station_Depth(40, 50, 90), 40);
  EXPECT_NEAR(Station_Depth(100, 50, 90), 100 - std::sqrt(7500.0), 1e-12);
  EXPECT_EQ(Station_Depth(100, 50, 0), 0);
  EXPECT_EQ(Root0(-1), 0);
}

TEST(RoundStationCurve, ObliqueBranchFollowsTheGeneratorDown) {
  const Round_Stations st = Round_Station_Curve(50, 100, 100, Station_Surface::Upper);
  // Foot at 500, branch at 60°: the generator crosses the top line K / sin θ on and runs down along θ.
  const Round_Station& s = st[6];
  EXPECT_NEAR(Station_Follow_Down(500, s, 200, 60), 500 + 50 / Frame_Sin(60) - (200 - s.H) / std::tan(kFramePi / 3), 1e-9);
  // Station 1 stands on the foot itself on the top line; upright, the generator drops straight down.
  EXPECT_EQ(Station_Follow_Down(500, st[0], 200, 60), 500);
  EXPECT_NEAR(Station_Follow_Down(500, s, 200, 90), 550, 1e-9);
}

}  // namespace
}  // namespace mrx6
