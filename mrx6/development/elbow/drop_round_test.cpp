#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/development/core/error.h"
#include "mrx6/development/elbow/cuts.h"
#include "mrx6/development/plate_fixture.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6::erubo_drop_round_test {

// The rounded elbow on the fixture's legs: R1 = 150, R2 = 550, every straight 300; the outer edge
// 600 + 275π long in plan, the inner one 600 + 75π.
class Erubo_Drop_Round_Test : public Erubo_Plate_Test {
 protected:
  void SetUp() override {
    Erubo_Plate_Test::SetUp();
    Plan_R(150, 550);
    // The edge cut step's kinds for a dropping plate with both radii and no ears: square cuts at the
    // connection corners, the seams running on uncut into and out of the arcs.
    Part_Block[52] = 100;
    Edge_CutKind_Clear();
    Erubo_EdgeCut_Set(Part_View, "Ten");
  }
  double angle = 0, x = 0, y = 0;
  void Develop(int16_t plate) { Tenkai_Erubo_OchiRyoR(Part_View, plate, angle, x, y); }

  static int Count(const Entries& s, double code, std::size_t from = 0) {
    int n = 0;
    for (std::size_t i = from; i < s.size(); ++i)
      if (s[i] == code) ++n;
    return n;
  }
  // The fold list's two main folds (code 20): O to S and S to E, as relative moves.
  static std::vector<std::pair<double, double>> Main_Folds(const Entries& ori) {
    std::vector<std::pair<double, double>> f;
    for (std::size_t i = 4; i + 2 < ori.size(); i += 3)
      if (ori[i] == 20) f.push_back({ori[i + 1], ori[i + 2]});
    return f;
  }
};

// Where S falls and how far it lies from O and from E in space: S on the outer arc at the angle th1 from
// its start, at the height of its path SA + s1 along the outer edge.
struct Split {
  double sx, sy, sz;
};
Split Split_At(double SA, double Ro, double W1, double th1, double drop, double outLen) {
  const double t = th1 * PI / 180;
  return {SA + Ro * std::sin(t), W1 - Ro * (1 - std::cos(t)), (SA + Ro * t) * drop / outLen};
}

// The symmetric plate: the middle of the outer edge lies on the arc at 45 degrees and stays there. The
// divisions, worked out by hand: first half 300 + 431.97 = 731.97, 8 pitches leave 5 arc pieces (odd),
// 9 pitches of 81.33 leave 9 - 3 = 6: three arcs; the second half likewise; the inner edge 835.62 in 12
// pitches of 69.63, 4 of them on each straight, 4 on the arc: two arcs. Fans: 10 points before S (9
// pitch points and the tangent point), 14 on the inner edge, 10 after S.
TEST_F(Erubo_Drop_Round_Test, SymmetricPlateSplitsAtTheMiddleAndDividesByHand) {
  const double drop = 200;
  Drop(drop);
  Develop(1);
  const Entries s = Stream(Outline_List, Outline_Cnt);
  const Entries k = Stream(Kei_List, Kei_Cnt);
  const Entries ori = Stream(Ori_List, Ori_Cnt);
  EXPECT_EQ(Count(s, 3), 6);
  EXPECT_EQ(Count(s, 2), 2);
  EXPECT_EQ(Count(k, 3), 6);
  EXPECT_EQ(Count(k, 2), 2);
  EXPECT_EQ(Count(ori, 10), 9 + 13 + 10);
  // The two main folds are as long as O-S and S-E in space.
  const auto f = Main_Folds(ori);
  ASSERT_EQ(f.size(), 2u);
  const Split S = Split_At(300, 550, 400, 45, drop, Erubo_OutLen);
  EXPECT_NEAR(std::hypot(f[0].first, f[0].second), std::sqrt(S.sx * S.sx + S.sy * S.sy + S.sz * S.sz), 1e-9);
  EXPECT_NEAR(std::hypot(f[1].first, f[1].second),
              std::sqrt((S.sx - 450) * (S.sx - 450) + (S.sy + 450) * (S.sy + 450) + (S.sz - drop) * (S.sz - drop)),
              1e-9);
  // Besides the square cuts of the four seams at the connection corners, the fold-line V notch stands at
  // S only: the end of the last arc before S, the start of the first after.
  EXPECT_EQ(Count(s, 4097), 4 + 2);
  // O stands HazeSiro_S above the net leg B: 450 + 8.
  EXPECT_EQ(ori[1], 4);
  EXPECT_EQ(ori[3], 458);
  EXPECT_EQ(s[3], 858);
  // Without ribs the rib group is still opened and closed.
  EXPECT_EQ(Stream(Rib_List, Rib_Cnt), (Entries{99, 253}));
  // The bottom plate follows with one group in every list.
  Develop(2);
  Expect_Plate_Groups(2);
  EXPECT_DOUBLE_EQ(Kind_Now[10], Kind_Now[9]);
}

// The midpoint of the outer edge on a long straight A: S is placed by the smaller width, the plate's
// half width W1/2 = 200 from the outer line, θ1 = acos(350/550).
TEST_F(Erubo_Drop_Round_Test, MidpointOnAStraightMovesSByTheWidth) {
  Part_Block[9] = 1465;
  Erubo_LegA = 1450;
  Erubo_OutStraightA = Erubo_InStraightA = 1300;
  Erubo_OutLen = 1600 + Erubo_OutArc;
  Erubo_InLen = 1600 + Erubo_InArc;
  Drop(300);
  Develop(1);
  const auto f = Main_Folds(Stream(Ori_List, Ori_Cnt));
  ASSERT_EQ(f.size(), 2u);
  const Split S = Split_At(1300, 550, 400, std::acos(350.0 / 550) * 180 / PI, 300, Erubo_OutLen);
  EXPECT_NEAR(S.sy, 200, 1e-9);
  EXPECT_NEAR(std::hypot(f[0].first, f[0].second), std::sqrt(S.sx * S.sx + S.sy * S.sy + S.sz * S.sz), 1e-6);
}

// The developed plate keeps its sizes: the straights of end A as long as their true lengths, end B as
// wide as the duct, the area between the plan's and the plan's stretched by the steeper slope; the
// outline closes, its connection corners cut square, to within what the fitted arcs leave: each arc's
// radius is kept to four decimals and its angles to three, and each meets the next at a slight angle
// while its seam line stands square to itself (about 0.04 at a drop of 100, 0.15 at 300).
TEST_F(Erubo_Drop_Round_Test, DevelopedPlateKeepsItsSizes) {
  for (double drop : {100.0, 300.0}) {
    SCOPED_TRACE(drop);
    Lists_Empty();
    Kind_Now = {};
    Drop(drop);
    Develop(2);
    const Entries s = Stream(Outline_List, Outline_Cnt);
    const Contour_Walk w = Walk_Contour(s, 1);
    EXPECT_LT(Dist(w.points.front(), w.points.back()), 0.2);
    // Inner shape: the first outer straight segments from A run level (the strip A-O-straight A is a
    // plane whose corner at A is square) and add up to 300 stretched by the outer slope.
    const Entries k = Stream(Kei_List, Kei_Cnt);
    const double stretch = std::sqrt(1 + (drop / Erubo_OutLen) * (drop / Erubo_OutLen));
    double run = 0;
    std::size_t i = 4;
    for (; k[i] == 1; i += 3) {
      EXPECT_NEAR(k[i + 2], 0, 1e-9);
      run += k[i + 1];
    }
    EXPECT_NEAR(run, 300 * stretch, 1e-9);
    // The end-B line: drawn from B to E and moved back.
    for (; !(k[i] == 1 && k[i + 3] == 20); i += (k[i] == 3 || k[i] == 2) ? 5 : 3) {
    }
    EXPECT_NEAR(std::hypot(k[i + 1], k[i + 2]), 400, 0.05);
    const double plan = (850.0 * 850 - 450 * 450 - (1 - PI / 4) * 550 * 550 + (1 - PI / 4) * 150 * 150) / 1e6;
    EXPECT_GT(Kind_Now[10], plan + 0.012);
    EXPECT_LT(Kind_Now[10], plan * std::sqrt(1 + (drop / Erubo_InLen) * (drop / Erubo_InLen)) + 0.012);
    // The marking stands at the middle of end B, measured with O at (0, Erubo_LegB).
    EXPECT_NEAR(std::hypot(std::cos(angle * PI / 180), std::sin(angle * PI / 180)), 1, 1e-12);
  }
  // The sign of the drop changes nothing.
  Lists_Empty();
  Drop(300);
  Develop(1);
  const Entries up = Stream(Outline_List, Outline_Cnt);
  Lists_Empty();
  Drop(-300);
  Develop(1);
  EXPECT_EQ(Stream(Outline_List, Outline_Cnt), up);
}

// Ribs: a station 200 along straight A lies on the developed straight, 200 stretched by each edge's slope
// from the corners A and O; the rib line runs from the outer point to the inner one.
TEST_F(Erubo_Drop_Round_Test, RibOnTheStraightLiesAtItsStretchedPosition) {
  Rib_Ari = -1;
  Erubo_RibCount = 1;
  Erubo_RibOut[1] = {200, 850, 200, 0, 200};
  Erubo_RibIn[1] = {200, 450, 200, 0, 200};
  const double drop = 200;
  Drop(drop);
  Develop(1);
  const Entries r = Stream(Rib_List, Rib_Cnt);
  ASSERT_EQ(r.size(), 11u);
  EXPECT_EQ((Entries{r[0], r[1], r[2], r[3]}), (Entries{99, 4, 0, 858}));
  const double Do = 200 * std::sqrt(1 + std::pow(drop / Erubo_OutLen, 2));
  const double Di = 200 * std::sqrt(1 + std::pow(drop / Erubo_InLen, 2));
  EXPECT_EQ(r[4], 4);
  EXPECT_NEAR(r[5], Do, 1e-9);
  EXPECT_NEAR(r[6], 0, 1e-9);
  EXPECT_EQ(r[7], 10);
  // The inner point lies Di from O, 400 below A, on the inner straight, which the fan about S lays
  // within a degree of level (three triangles of a warped plate do not add up to its square corner at O).
  const double ix = Do + r[8], iy = r[9] + 400;
  EXPECT_NEAR(std::hypot(ix, iy), Di, 0.05);
  EXPECT_LT(std::fabs(iy), Di * std::tan(PI / 180));
  EXPECT_EQ(r[10], 253);
}

// Geometry the plate cannot be laid with ends the development with the reason instead of a wrong plate.
TEST_F(Erubo_Drop_Round_Test, DegenerateGeometryIsADevelopmentError) {
  Drop(100);
  Erubo_Ri = 0;
  EXPECT_THROW(Develop(1), Tenkai_Error);
  Plan_R(150, 550);
  Erubo_Drop = 0;
  EXPECT_THROW(Develop(1), Tenkai_Error);
}

// The middle of the outer edge on a long straight A (2000): S would be set at half the width (200) from
// the outer line, a point the quarter arc reaches short of its end only while its radius is more than
// that. For a radius no larger S takes the middle of the arc: the plate develops, its outline closed, its outer and inner edges
// as long as the edges they wrap, the main fold O-S as long as O to the arc's middle in space.
TEST_F(Erubo_Drop_Round_Test, AWidthBeyondTheRadiusSplitsAtTheMiddleOfTheArc) {
  for (const double Ro : {90.0, 150.0, 200.0}) {
    SCOPED_TRACE(Ro);
    Lists_Empty();
    Plan_R(100, Ro);
    Erubo_LegA = 2000 + Ro - Erubo_W;
    Part_Block[9] = Erubo_LegA + Erubo_Tyoku;
    Erubo_OutStraightA = 2000;
    Erubo_InStraightA = Erubo_LegA - 100;
    Erubo_OutLen = 2000 + Erubo_OutStraightB + Erubo_OutArc;
    Erubo_InLen = Erubo_InStraightA + Erubo_InStraightB + Erubo_InArc;
    const double drop = 100;
    Drop(drop);
    Develop(1);
    const Entries s = Stream(Outline_List, Outline_Cnt);
    const Contour_Walk w = Walk_Contour(s, 1);
    EXPECT_LT(Dist(w.points.front(), w.points.back()), 0.2);
    const Drop_Edges e = Drop_Plate_Edges(Stream(Kei_List, Kei_Cnt));
    EXPECT_NEAR(e.outer, std::hypot(Erubo_OutLen, drop), 0.1);
    EXPECT_NEAR(e.inner, std::hypot(Erubo_InLen, drop), 0.1);
    const auto f = Main_Folds(Stream(Ori_List, Ori_Cnt));
    ASSERT_EQ(f.size(), 2u);
    const Split S = Split_At(2000, Ro, Erubo_W, 45, drop, Erubo_OutLen);
    EXPECT_NEAR(std::hypot(f[0].first, f[0].second), std::sqrt(S.sx * S.sx + S.sy * S.sy + S.sz * S.sz), 1e-6);
  }
}

// The inner edge divided in 12 pitches of its length whose straights fall a hair past whole pitches: with
// the inner radius at 3600 / (8 + π) each net leg's inner straight 450 - Ri is two pitches exactly; a
// hair below that radius leaves each straight a remainder of 5e-6, 9e-8 or 1.9e-4 mm past its second
// pitch. Laid as a piece of its own, that remainder is a fan triangle's side next to nothing beside
// sides of some 600, whose height the rounding of the other two sides swallows: the triangle could not
// be laid and the plate did not develop (found as a branch leg, R 226 beside a net leg of 261). The
// division takes the next pitch count instead, and the plate develops closed with its edges as long as
// the edges they wrap.
TEST_F(Erubo_Drop_Round_Test, AnInnerStraightAHairPastWholePitchesDevelops) {
  const double exact = 3600 / (8 + PI);
  for (const double hair : {5.4e-6, 1e-7, 2e-4}) {
    for (const int16_t plate : {int16_t{1}, int16_t{2}}) {
      SCOPED_TRACE(std::to_string(hair) + " plate " + std::to_string(plate));
      Lists_Empty();
      Plan_R(exact - hair, 550);
      Part_Block[plate == 1 ? 52 : 53] = 300;
      Edge_CutKind_Clear();
      Erubo_EdgeCut_Set(Part_View, plate == 1 ? "Ten" : "Chi");
      Drop(300);
      ASSERT_NO_THROW(Develop(plate));
      const Contour_Walk w = Walk_Contour(Stream(Outline_List, Outline_Cnt), 1);
      EXPECT_LT(Dist(w.points.front(), w.points.back()), 0.01);
      const Drop_Edges e = Drop_Plate_Edges(Stream(Kei_List, Kei_Cnt));
      EXPECT_NEAR(e.outer, std::hypot(Erubo_OutLen, 300), 0.1);
      EXPECT_NEAR(e.inner, std::hypot(Erubo_InLen, 300), 0.1);
    }
  }
}

// A split point close to the end of a very long straight A changes the parity of the first half's arc
// pieces only after some forty pitches (S at 484.6 on the arc after a straight of 19850). Past the
// points its search may reach, the straight takes the first count's whole pitches of 20334.6 / 8 =
// 2541.8, seven of them (its remainder 2057.2 next to the arc), and the arc to S its own even count of
// pieces no longer than a pitch: two. The plate develops with a fold to each of those points, its
// outline closed.
TEST_F(Erubo_Drop_Round_Test, AStraightTooLongForThePitchSearchIsDividedApartFromItsArc) {
  Part_Block[9] = 20015;
  Erubo_LegA = 20000;
  Erubo_OutStraightA = Erubo_InStraightA = 19850;
  Erubo_OutLen = 19850 + 300 + Erubo_OutArc;
  Erubo_InLen = 19850 + 300 + Erubo_InArc;
  Drop(300);
  Develop(1);
  const Entries s = Stream(Outline_List, Outline_Cnt);
  EXPECT_LT(Dist(Walk_Contour(s, 1).points.front(), Walk_Contour(s, 1).points.back()), 0.2);
  // The fan about O: one fold to each point between A and S.
  const Entries ori = Stream(Ori_List, Ori_Cnt);
  std::size_t folds = 0;
  for (std::size_t i = 4; i + 2 < ori.size() && ori[i] != 20; i += 6) ++folds;
  EXPECT_EQ(folds, 7 + 1 + 1);
}

TEST_F(Erubo_Drop_Round_Test, PictureOfADroppedPlate) {
  Rib_Ari = -1;
  Erubo_RibCount = 2;
  Erubo_RibOut[1] = {200, 850, 200, 0, 200};
  Erubo_RibIn[1] = {200, 450, 200, 0, 200};
  Erubo_RibOut[2] = {0, 0, 0, 0, 500};
  Erubo_RibIn[2] = {0, 0, 0, 0, 340};
  Part_Next();
  Drop(300);
  Develop(1);
  Drop(150);
  Develop(2);
  Part_Close(Part_View);
  Picture("erubo_drop_round");
}

// The seam strips run into each other where the laid plate turns between two fitted arcs or two steps of
// a straight, and each fitted arc ends on the point it was fitted through, so the outline comes back to
// its start within a hundredth on tight and wide radii, small and large drops (drops past the leg lay the
// inner edge nearly straight, on arcs of tens of metres). Drawn each from where the one before ended, the
// strips left these plates 0.6 to 0.9 mm open; arcs drawn from angles kept to three decimals left up to
// 0.15 mm here, and 4.16, 4.06 mm on a branch leg dropping 5.7 m.
TEST_F(Erubo_Drop_Round_Test, TheOutlineClosesOnEveryBend) {
  struct Case {
    double R1, R2, drop;
  };
  const Case cases[] = {{150, 550, 200}, {150, 550, 900}, {10, 420, 600},  {300, 700, 1500}, {50, 400, 50},
                        {150, 550, 2500}, {200, 600, 5700}, {150, 550, 8000}};
  for (const Case& c : cases) {
    for (const int16_t plate : {int16_t{1}, int16_t{2}}) {
      SCOPED_TRACE("R " + std::to_string(c.R1) + ", " + std::to_string(c.R2) + " drop " + std::to_string(c.drop) +
                   " plate " + std::to_string(plate));
      Lists_Empty();
      Plan_R(c.R1, c.R2);
      Part_Block[plate == 1 ? 52 : 53] = c.drop;
      Edge_CutKind_Clear();
      Erubo_EdgeCut_Set(Part_View, plate == 1 ? "Ten" : "Chi");
      Drop(c.drop);
      Develop(plate);
      const Contour_Walk w = Walk_Contour(Stream(Outline_List, Outline_Cnt), 1);
      EXPECT_LT(Dist(w.points.front(), w.points.back()), 0.01);
    }
  }
}

}  // namespace mrx6::erubo_drop_round_test
