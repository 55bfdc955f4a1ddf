#include "mrx6/development/elbow/drop_inner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "mrx6/development/elbow/cuts.h"
#include "mrx6/development/elbow/drop_fixture.h"
#include "mrx6/development/elbow/drop_taper.h"
#include "mrx6/development/elbow/plates.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace {

class Erubo_DropInner_Test : public Erubo_Drop_Test {};

// The division of the outer edge, worked from the pitch rule. The arc is a quarter of radius 200,
// 100π = 314.159 long.
//  - straights 100 and 100: P = 514.159 / 12 = 42.847, m = 2, rem = 14.307, first = 28.540,
//    (314.159 - 28.540) / 42.847 = 6.67: q = 6, last = 28.540, I = 4 + 6 + 1 = 11, J = 8 (even);
//    offset = 14.307, 2 more pitches reach the end: N = 14.
//  - straight A 10 (shorter than a pitch), B 100: P = 424.159 / 12 = 35.347, m = 0, point 1 on the
//    arc's start, first = 25.347, q = 8, I = 11, J = 10; offset = 29.307, N = 14.
//  - no straights: P = 26.180 = first, 11 more pitches: I = N = 12, six arcs from end A's corner.
TEST_F(Erubo_DropInner_Test, DivisionOfTheOuterEdgeByHand) {
  struct Case {
    double legA, legB;
    int16_t n, m, c1, c2, I, N;
    double P, rem, first, last, offset;
  };
  const std::vector<Case> cases = {
      {100, 100, 12, 2, 3, 4, 11, 14, 42.846605, 14.306789, 28.539816, 28.539816, 14.306789},
      {10, 100, 12, 0, 1, 2, 11, 14, 35.346605, 10, 25.346605, 6.039816, 29.306789},
      {0, 0, 12, 0, 0, 1, 12, 12, 26.179939, 0, 26.179939, 26.179939, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("straights " + std::to_string(c.legA) + " and " + std::to_string(c.legB));
    Elbow("ｴﾙﾎﾞ", c.legA, c.legB, 100);
    Ochi_Division_Set();
    EXPECT_EQ(Ochi_Div.n, c.n);
    EXPECT_EQ(Ochi_Div.m, c.m);
    EXPECT_EQ(Ochi_Div.c1, c.c1);
    EXPECT_EQ(Ochi_Div.c2, c.c2);
    EXPECT_EQ(Ochi_Div.I, c.I);
    EXPECT_EQ(Ochi_Div.N, c.N);
    EXPECT_NEAR(Ochi_Div.P, c.P, 1e-6);
    EXPECT_NEAR(Ochi_Div.rem, c.rem, 1e-6);
    EXPECT_NEAR(Ochi_Div.first, c.first, 1e-6);
    if (c.legB > 0) {
      EXPECT_NEAR(Ochi_Div.last, c.last, 1e-6);
      EXPECT_NEAR(Ochi_Div.offset, c.offset, 1e-6);
    }
  }
}

// Laid about the sharp corner, the arc is divided on its own: 16 equal pieces of 314.159 / 16 = 19.635
// in place of the pitch's 8, 10 or 12, the points of the straights where the pitch puts them (the same
// cases as above): straights 100 and 100 end the arc at point 3 + 16 = 19, and the 3 points of straight B
// follow at 14.307 and whole pitches after it (N = 22); straight A 10 and B 100 end it at 17 (N = 20);
// without straight A (P = 414.159 / 12 = 34.513, the pitch's arc in 10 pieces, the last 3.540) it ends
// at 16, and straight B's 3 points follow at 34.513 - 3.540 = 10 P - 100π = 30.973 (N = 19).
TEST_F(Erubo_DropInner_Test, TheArcBesideTheSharpCornerIsDividedOnItsOwn) {
  struct Case {
    double legA, legB;
    int16_t c1, I, N;
    double offset;
  };
  const double piece = PI * 200 / 2 / 16;
  for (const Case& c : {Case{100, 100, 3, 19, 22, 14.306789}, Case{10, 100, 1, 17, 20, 29.306789},
                        Case{0, 100, 0, 16, 19, 10 * (100 + 100 * PI) / 12 - 100 * PI}}) {
    SCOPED_TRACE("straights " + std::to_string(c.legA) + " and " + std::to_string(c.legB));
    Elbow("ｴﾙﾎﾞ", c.legA, c.legB, 100);
    int16_t plate = 1;
    double angle = 0, x = 0, y = 0;
    Tenkai_Erubo_OchiKakuR(Part_View, plate, angle, x, y);
    const Ochi_Division& D = Ochi_Div;
    EXPECT_EQ(D.c1, c.c1);
    EXPECT_EQ(D.I, c.I);
    EXPECT_EQ(D.N, c.N);
    EXPECT_NEAR(D.first, piece, 1e-9);
    EXPECT_NEAR(D.last, piece, 1e-9);
    EXPECT_NEAR(D.arc_piece, piece, 1e-9);
    EXPECT_NEAR(D.offset, c.offset, 1e-6);
    // Every point inside the arc lies on it, 5.625° on from the one before; its end is end B's tangent point.
    for (int16_t i = static_cast<int16_t>(D.c1 + 1); i <= D.I; ++i) {
      const Ochi_Point_Rec& p = Ochi_Point[static_cast<std::size_t>(i)];
      EXPECT_NEAR(p.theta, 5.625 * (i - D.c1), 1e-9) << i;
      EXPECT_NEAR(std::hypot(p.x - c.legA, p.y + 200), 200, 1e-9) << i;
    }
    EXPECT_NEAR(Ochi_Point[static_cast<std::size_t>(D.I)].x, c.legA + 200, 1e-9);
    EXPECT_EQ(Ochi_ArcCount, 8);
  }
}

// A drop of 100 on legs of 100: the inner corner lies half way along the inner edge (200), 50 below end
// A; end B is 100 below end A, 50 below the apex. End A's and end B's outer corners are both
// √(100² + 200² + 50²) = √(200² + 100² + 50²) = 229.129 from the apex in space; both inner straights are
// √(100² + 50²) = 111.803 slant and meet their ends square. Laid flat, the fan keeps every true length,
// the shape lines run round the plate back to their start and the area is that of the triangles, the
// arcs' segments and the two strips (20 deep on 200).
TEST_F(Erubo_DropInner_Test, FanKeepsTrueLengthsAndArea) {
  for (const double drop : {100.0, -100.0}) {
    SCOPED_TRACE("drop " + std::to_string(drop));
    Lists_Empty();
    Elbow("ｴﾙﾎﾞ", 100, 100, drop);
    int16_t plate = 1;
    double angle = 0, x = 0, y = 0;
    Tenkai_Erubo_OchiKakuR(Part_View, plate, angle, x, y);
    const double Da = std::sqrt(100.0 * 100 + 50 * 50);
    const Ochi_Point_Rec& bo = Ochi_Point[Ochi_Div.N];
    EXPECT_NEAR(bo.x, 300, 1e-9);
    EXPECT_NEAR(bo.y, -300, 1e-6);
    EXPECT_NEAR(bo.z, -50, 1e-6);
    EXPECT_NEAR(bo.r, std::sqrt(52500.0), 1e-6);
    // The apex lies Da along end A's inner edge: (111.803, -200).
    const double au = Da, av = -200;
    const double r0 = std::sqrt(52500.0);
    const double fan = Fan_Area(au, av, r0);
    // End B's triangle: apex, Bo, Bi with sides r_N, Db and W2; end A's: apex, end A's corners.
    const double ends = Tri(bo.r, Da, 200) + Tri(Da, 200, r0);
    const double expected = (fan + ends + Arc_Change() + 2 * 200 * 20) / 1e6;
    EXPECT_NEAR(Kind_Now[9], expected, 1.1e-5);
    EXPECT_EQ(Kind_Now[10], 0);
    Kei_Returns();
    // End B turns by the angle whose sine is the drop of Bi below Bo over W2, and (x, y) is its middle.
    const Ochi_Dev_Rec& b = Ochi_Dev[Ochi_Div.N];
    EXPECT_NEAR(x, b.u - 100 * std::cos(angle * PI / 180), 1e-9);
    EXPECT_NEAR(y, 120 + 200 + b.v - 100 * std::sin(angle * PI / 180), 1e-9);
  }
}

// The lists of the plate: the outline, shape lines and fold lines start at end A's outer corner on the
// seam line (y0 = 120 + 200 + 8 - 20 = 308); the fold lines run from end A's corner to the apex (main
// fold, code 20), from the apex to each of the points between and back (code 10), and to end B's outer
// corner (main fold): the pitch puts 3 points on straight A and 3 on straight B (see the division
// above), and the quarter arc of 200 takes 16 pieces of its own, 15 points inside it and one on its end:
// 21 between; without ribs the rib group is empty.
TEST_F(Erubo_DropInner_Test, ListsOfThePlate) {
  Elbow("ｴﾙﾎﾞ", 100, 100, 100);
  int16_t plate = 2;
  double angle = 0, x = 0, y = 0;
  Tenkai_Erubo_OchiKakuR(Part_View, plate, angle, x, y);
  const double y0 = 308;
  EXPECT_EQ(Stream(Outline_List, 4), (std::vector<double>{99, 4, 0, y0}));
  EXPECT_EQ(Outline_List[static_cast<std::size_t>(Outline_Cnt) - 1], 253);
  EXPECT_EQ(Stream(Kei_List, 4), (std::vector<double>{99, 4, 0, y0}));
  EXPECT_EQ(Kei_List[static_cast<std::size_t>(Kei_Cnt) - 1], 254);
  EXPECT_EQ(Stream(Rib_List, Rib_Cnt), (std::vector<double>{99, 253}));
  ASSERT_GE(Ori_Cnt, 8);
  EXPECT_EQ(Stream(Ori_List, 5), (std::vector<double>{99, 99, 4, 0, y0}));
  EXPECT_EQ(Ori_List[5], 20);
  EXPECT_NEAR(Ori_List[6], std::sqrt(100.0 * 100 + 50 * 50), 1e-6);
  EXPECT_NEAR(Ori_List[7], -200, 1e-6);
  EXPECT_EQ(Folds(20), 2);
  EXPECT_EQ(Folds(10), 21);
  EXPECT_EQ(Ori_List[static_cast<std::size_t>(Ori_Cnt) - 1], 253);
  // Bottom plate: the area goes to plate 2.
  EXPECT_EQ(Kind_Now[9], 0);
  EXPECT_GT(Kind_Now[10], 0);
  // Eight arcs on the outer edge, each with its seam, and one in the shape lines each.
  int arcs = 0;
  for (std::size_t i = 0; i < static_cast<std::size_t>(Kei_Cnt); ++i)
    if (Kei_List[i] == 3 && i > 3) ++arcs;
  EXPECT_EQ(Ochi_ArcCount, 8);
  EXPECT_GE(arcs, 8);
}

// A drop of a thousandth of a millimetre lays the plate out nearly as its plan: the L plate 300 × 300
// less the 100 × 100 inside the corner and the corner outside the quarter arc (200² - π·200²/4),
// 71415.93 mm², and the two strips of 4000 mm²; end B level, its middle at x = 100 + 200 / 2. Nearly:
// the fan takes each arc piece's length for the side of its triangle, so the laid-out arc runs a little
// long (under a tenth of a millimetre per piece here) and turns end B by a few tenths of a degree.
TEST_F(Erubo_DropInner_Test, SmallDropIsThePlan) {
  Elbow("ｴﾙﾎﾞ", 100, 100, 0.001);
  int16_t plate = 1;
  double angle = 0, x = 0, y = 0;
  Tenkai_Erubo_OchiKakuR(Part_View, plate, angle, x, y);
  EXPECT_NEAR(Kind_Now[9], (300.0 * 300 - 100 * 100 - (200.0 * 200 - PI * 200 * 200 / 4) + 8000) / 1e6, 1e-4);
  EXPECT_NEAR(angle, 0, 0.2);
  EXPECT_NEAR(x, 200, 0.3);
  EXPECT_NEAR(y, 20, 0.3);  // 120 + 200 + (-300)
  for (int16_t i = 1; i <= Ochi_Div.c1; ++i) {
    EXPECT_NEAR(Ochi_Dev[i].u, Ochi_Point[i].x, 1e-3) << i;
    EXPECT_NEAR(Ochi_Dev[i].v, Ochi_Point[i].y, 1e-3) << i;
  }
  for (int16_t i = Ochi_Div.c2; i <= Ochi_Div.N; ++i) {
    // Each of the 16 arc pieces of 19.63 on radius 200 lays out s³ / (24 R²) = 0.008 long.
    EXPECT_NEAR(Ochi_Dev[i].u, Ochi_Point[i].x, 0.6) << i;
    EXPECT_NEAR(Ochi_Dev[i].v, Ochi_Point[i].y, 0.6) << i;
  }
}

// A top and a bottom plate of the same drop, up or down, have the same outline.
TEST_F(Erubo_DropInner_Test, SignOfTheDropDoesNotChangeThePlate) {
  std::vector<std::vector<double>> outlines;
  for (const double drop : {80.0, -80.0}) {
    Lists_Empty();
    Elbow("ｴﾙﾎﾞ", 100, 150, drop);
    int16_t plate = 1;
    double angle = 0, x = 0, y = 0;
    Tenkai_Erubo_OchiKakuR(Part_View, plate, angle, x, y);
    outlines.push_back(Stream(Outline_List, Outline_Cnt));
  }
  EXPECT_EQ(outlines[0], outlines[1]);
}

// One rib at the middle of the outer edge and at the inner corner: its inner end is the apex; its outer
// end the developed middle of the outer edge, the middle of the arc: point 3 + 8 = 11 of 22 (straight A
// ends at point 3, the arc takes 16 pieces).
TEST_F(Erubo_DropInner_Test, RibFromTheOuterMiddleToTheInnerCorner) {
  Elbow("ｴﾙﾎﾞ", 100, 100, 100);
  Rib_Ari = -1;
  Erubo_RibCount = 1;
  Erubo_RibOut[1].pos = Erubo_OutLen / 2;
  Erubo_RibIn[1].pos = 100;
  int16_t plate = 1;
  double angle = 0, x = 0, y = 0;
  Tenkai_Erubo_OchiKakuR(Part_View, plate, angle, x, y);
  const double Da = std::sqrt(100.0 * 100 + 50 * 50);
  EXPECT_NEAR(Ochi_RibIn[1].u, Da, 1e-6);
  EXPECT_NEAR(Ochi_RibIn[1].v, -200, 1e-6);
  // The fitted arcs run a little shorter than the slant pieces they replace (about 0.06 each).
  EXPECT_NEAR(Ochi_RibOut[1].u, Ochi_Dev[11].u, 0.3);
  EXPECT_NEAR(Ochi_RibOut[1].v, Ochi_Dev[11].v, 0.3);
  const std::vector<double> rib = Stream(Rib_List, Rib_Cnt);
  ASSERT_EQ(rib.size(), 12u);
  EXPECT_EQ((std::vector<double>{rib[0], rib[1], rib[2], rib[3], rib[4], rib[5], rib[8]}),
            (std::vector<double>{99, 99, 4, 0, 308, 4, 10}));
  EXPECT_NEAR(rib[6] + rib[9], Da, 1e-6);
  EXPECT_NEAR(rib[7] + rib[10], -200, 1e-6);
  EXPECT_EQ(rib[11], 253);
}

// The outline closes with the cut kinds the edge cut step gives a dropping plate, square at the
// connection corners without ears and sloped with the S ears: there each seam strip comes back to the
// plate corner and the connection edge spans its end alone. What stays is the fitted arcs' share: each
// arc's radius is kept to four decimals and its angles to three, and it meets the next arc at a slight
// angle while its seam line stands square to itself; a tenth of a millimetre at most on these plates.
TEST_F(Erubo_DropInner_Test, TheOutlineCloses) {
  struct Case {
    const char* shape;
    double legA, legB;
  };
  const Case cases[] = {{"ｴﾙﾎﾞ", 100, 100}, {"ｴﾙﾎﾞ", 10, 100}, {"ｴﾙﾎﾞ", 100, 150}, {"ｴﾙﾎﾞ", 0, 100},
                        {"内ﾃｰﾊﾟｰｴﾙﾎﾞ", 100, 100}, {"内ﾃｰﾊﾟｰｴﾙﾎﾞ", 100, 150}};
  for (const Case& c : cases) {
    for (const int16_t ears : {int16_t{1}, int16_t{2}}) {
      for (const double drop : {100.0, -100.0}) {
        for (const int16_t plate : {int16_t{1}, int16_t{2}}) {
          SCOPED_TRACE(std::string(c.shape) + " legs " + std::to_string(c.legA) + ", " + std::to_string(c.legB) +
                       " ears " + std::to_string(ears) + " drop " + std::to_string(drop) + " plate " +
                       std::to_string(plate));
          Lists_Empty();
          Elbow(c.shape, c.legA, c.legB, drop);
          Mimi_Set[1] = ears;
          Part_Block[plate == 1 ? 52 : 53] = drop;
          Edge_CutKind_Clear();
          Erubo_EdgeCut_Set(Part_View, plate == 1 ? "Ten" : "Chi");
          EXPECT_EQ(ErCut_EndA_Out, ears == 2 ? "ハゼ勾配カット" : "ハゼ直角カット");
          int16_t index = plate;
          double angle = 0, x = 0, y = 0;
          if (std::string(c.shape) == "ｴﾙﾎﾞ") {
            Tenkai_Erubo_OchiKakuR(Part_View, index, angle, x, y);
          } else {
            Tenkai_Erubo_OchiTaperR(Part_View, index, angle, x, y);
          }
          const Entries s = Stream(Outline_List, Outline_Cnt);
          ASSERT_EQ(s.back(), 253);
          const Contour_Walk w = Walk_Contour(s, 1);
          EXPECT_LT(Dist(w.points.front().first, w.points.front().second, w.points.back().first,
                         w.points.back().second),
                    0.1);
        }
      }
    }
  }
}

// Both plates, the top one dropping 100 and the bottom one rising 100, for a person to look at.
TEST_F(Erubo_DropInner_Test, Pictures) {
  Elbow("ｴﾙﾎﾞ", 100, 150, 100);
  Png_Of("erubo_drop_sharp_inner", Tenkai_Erubo_OchiKakuR);
  EXPECT_GT(Item_Kind[1][9], 0);
  EXPECT_GT(Item_Kind[1][10], 0);
}

// A sharp inner corner with no inner straight on either leg is one point at the heights of both ends: no
// edge of the plate can take the drop, so the plate is refused with its drop named, before anything is
// drawn. One leg of 0 still leaves the other to take the drop (see the closing outlines above).
TEST_F(Erubo_DropInner_Test, SharpInnerCornerWithoutLegsIsADevelopmentError) {
  Elbow("ｴﾙﾎﾞ", 0, 0, 100);
  int16_t plate = 1;
  double angle = 0, x = 0, y = 0;
  try {
    Tenkai_Erubo_OchiKakuR(Part_View, plate, angle, x, y);
    ADD_FAILURE() << "developed";
  } catch (const Tenkai_Error& e) {
    EXPECT_NE(std::string(e.what()).find("落ち 100 が取れません"), std::string::npos) << e.what();
  }
  EXPECT_EQ(Outline_Cnt, 0);
}

TEST_F(Erubo_DropInner_Test, PlateWithoutOuterRadiusIsADevelopmentError) {
  Elbow("ｴﾙﾎﾞ", 100, 100, 100);
  Erubo_Ro = 0;
  int16_t plate = 1;
  double angle = 0, x = 0, y = 0;
  EXPECT_THROW(Tenkai_Erubo_OchiKakuR(Part_View, plate, angle, x, y), Tenkai_Error);
}

// The developed outer edge, its straights as laid and its arcs as fitted, is as long as the edge it wraps:
// √(plan² + drop²) for an edge that climbs the drop evenly along its plan; the outline closes. Leg A from
// the least to long straights, for which the pitch (a twelfth of the whole edge, or more) lays pieces of
// the arc several tenths of its radius long: laid with the curve's length as their side, they stretched
// the developed edge by up to 5 mm. An outer radius of 100 on legs of 230 and 527 leaves the arc an even
// count of pieces only at 19 pitches: 21 points, one more than the plate's tables held (P = 1114.16 / 19
// = 58.64, 5 pitches and the tangent point on straight A, 4 pieces on the arc); about the sharp corner
// and about the taper line alike the arc takes 16 pieces of its own instead, 12 points more: 33.
TEST_F(Erubo_DropInner_Test, TheDevelopedOuterEdgeIsAsLongAsTheEdgeItWraps) {
  struct Plate {
    const char* shape;
    void (*develop)(const Size_View&, int16_t&, double&, double&, double&);
  };
  struct Plan {
    double legA, legB, Ro;
  };
  for (const Plate& c : {Plate{"ｴﾙﾎﾞ", Tenkai_Erubo_OchiKakuR}, Plate{"内ﾃｰﾊﾟｰｴﾙﾎﾞ", Tenkai_Erubo_OchiTaperR}}) {
    for (const Plan& p : {Plan{20, 100, Drop_Ro}, Plan{300, 100, Drop_Ro}, Plan{1000, 100, Drop_Ro},
                          Plan{2000, 100, Drop_Ro}, Plan{230, 527, 100}}) {
      SCOPED_TRACE(std::string(c.shape) + " legs " + std::to_string(p.legA) + ", " + std::to_string(p.legB) +
                   " Ro " + std::to_string(p.Ro));
      Lists_Empty();
      const double drop = 100;
      Elbow(c.shape, p.legA, p.legB, drop);
      // The outer edge round the radius: each straight what the leg and the width leave beside it.
      Part_Block[Sym::R2] = Erubo_Ro = p.Ro;
      Erubo_OutStraightA = p.legA + Drop_W - p.Ro;
      Erubo_OutStraightB = p.legB + Drop_W - p.Ro;
      Erubo_OutArc = PI * p.Ro / 2;
      Erubo_OutLen = Erubo_OutStraightA + Erubo_OutStraightB + Erubo_OutArc;
      Erubo_OutSlope = std::atan(Erubo_OutLen / drop) * 180 / PI;
      int16_t index = 1;
      double angle = 0, x = 0, y = 0;
      c.develop(Part_View, index, angle, x, y);
      const Ochi_Division& D = Ochi_Div;
      double len = 0;
      for (int16_t i = 1; i <= D.N; ++i)
        if (i <= D.c1 || i > D.I) len += Ochi_Dev[static_cast<std::size_t>(i)].len;
      for (int16_t j = 0; j < Ochi_ArcCount; ++j) {
        const Ochi_Arc_Rec& a = Ochi_Arc[static_cast<std::size_t>(j)];
        len += a.r * a.angle * PI / 180;
      }
      EXPECT_NEAR(len, std::hypot(Erubo_OutLen, drop), 0.05);
      if (p.Ro == 100) EXPECT_EQ(D.N, 33);
      const Contour_Walk w = Walk_Contour(Stream(Outline_List, Outline_Cnt), 1);
      EXPECT_LT(Dist(w.points.front().first, w.points.front().second, w.points.back().first, w.points.back().second),
                0.1);
    }
  }
}

}  // namespace
}  // namespace mrx6
