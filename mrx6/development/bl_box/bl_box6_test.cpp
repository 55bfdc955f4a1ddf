#include "mrx6/development/bl_box/bl_box6.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/bl_box_fixture.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace {

// A box 600 wide, 300 high and 1000 long with a collar 400 × 100 × 700, set back F1 = 80 across (so the
// shoulders are w = 80 and t = 600 - 400 - 80 = 120) and F2 = 120 along (so E = 1000 - 700 - 120 = 180);
// the collar's fold margin is 15.
class BL6_Box_Test : public BL_Box_Test {
 protected:
  void SetUp() override {
    BL_Box_Test::SetUp();
    Shape("BL6面ﾎﾞｯｸｽ");
    Box(600, 300, 400, 100, 80, 120, 1000, 700);
    Entered_Sizes[16] = 15;
  }
  static void Box(double W1, double H1, double W2, double H2, double F1, double F2, double L1, double L2) {
    Entered_Sizes[0] = W1, Entered_Sizes[1] = H1, Entered_Sizes[2] = W2, Entered_Sizes[3] = H2;
    Entered_Sizes[8] = F1, Entered_Sizes[9] = F2, Entered_Sizes[12] = L1, Entered_Sizes[13] = L2;
    // The BL corrections c1 = 1 and c2 = 2.
    Entered_Sizes[64] = W1 + 1, Entered_Sizes[65] = W1 + 2, Entered_Sizes[68] = L1 + 1, Entered_Sizes[69] = L1 + 2;
  }
  void Develop(int16_t pattern) {
    Lists_Empty();
    Kind_Now = {};
    BLBox_Itadori = pattern;
    Tenkai_BL6Box(Part_View);
  }
};

TEST_F(BL6_Box_Test, WrapPlateAndEndPlatesOfPatternOne) {
  Develop(1);
  const std::vector<double> outline = Stream(Outline_List, Outline_Cnt);
  // The wrap plate from the collar's open end at x = E = 180: collar wall, the shoulder w crossed by a
  // plain step of E - 5 and a slant 5 along, the box walls and W1 face, the shoulder t, the far collar
  // wall with its fold margin, and back down the F2 side.
  const Entries wrap{99, 4, 180, 0,
                     1, 0, 100, 1, -175, 0, 1, -5, 80, 1, 0, 300, 1, 0, 600, 1, 0, 300, 1, 5, 120, 1, 175, 0,
                     1, 0, 100, 1, 0, 15, 3073, 700, 0, 1, 0, -15, 1, 0, -100,
                     1, 115, 0, 1, 5, -120, 1, 0, -300, 1, 0, -600, 1, 0, -300, 1, -5, -80, 1, -115, 0,
                     1, 0, -100, 1, 0, -15, 3073, -700, 0, 1, 0, 15, 253};
  // End plate 1: A = F1 = 80, B = 120, C = F2 = 120; end plate 2: A = 120, B = 80, C = E = 180.
  const Entries end1{99, 4, 80, 0, 1, 0, 100, 1, -80, 120, 1, 0, 300, 3073, 600, 0, 1, 0, -300, 1, -120, -120,
                     1, 0, -100, 1, 0, -15, 3073, -400, 0, 1, 0, 15, 253};
  const Entries end2{99, 4, 120, 0, 1, 0, 100, 1, -120, 180, 1, 0, 300, 3073, 600, 0, 1, 0, -300, 1, -80, -180,
                     1, 0, -100, 1, 0, -15, 3073, -400, 0, 1, 0, 15, 253};
  Entries all = wrap;
  all.insert(all.end(), end1.begin(), end1.end());
  all.insert(all.end(), end2.begin(), end2.end());
  EXPECT_EQ(outline, all);

  const Entries kei{
      // Wrap plate: net outline, then the fold lines of the collar ends and the four long box corners.
      99, 4, 180, 0, 1, 0, 100, 1, -175, 0, 1, -5, 80, 1, 0, 1200, 1, 5, 120, 1, 175, 0, 1, 0, 100, 1, 700, 0,
      1, 0, -100, 1, 115, 0, 1, 5, -120, 1, 0, -1200, 1, -5, -80, 1, -115, 0, 1, 0, -100, 1, -700, 0,
      20, 0, 100, 1, 700, 0, 20, -880, 80, 1, 1000, 0, 20, 0, 300, 1, -1000, 0, 20, 0, 600, 1, 1000, 0,
      20, 0, 300, 1, -1000, 0, 20, 180, 120, 1, 700, 0, 20, -700, -1500, 254,
      // End plates.
      99, 4, 80, 0, 1, 0, 100, 1, -80, 120, 1, 0, 300, 1, 600, 0, 1, 0, -300, 1, -120, -120, 1, 0, -100,
      1, -400, 0, 20, 0, 100, 1, 400, 0, 20, 120, 120, 1, -600, 0, 20, 80, -220, 254,
      99, 4, 120, 0, 1, 0, 100, 1, -120, 180, 1, 0, 300, 1, 600, 0, 1, 0, -300, 1, -80, -180, 1, 0, -100,
      1, -400, 0, 20, 0, 100, 1, 400, 0, 20, 80, 180, 1, -600, 0, 20, 120, -280, 254};
  EXPECT_EQ(Stream(Kei_List, Kei_Cnt), kei);
  EXPECT_EQ(Stream(Rib_List, Rib_Cnt), (Entries{99, 253, 99, 253, 99, 253}));
  EXPECT_EQ(Stream(Ori_List, Ori_Cnt), (Entries{99, 253, 99, 253, 99, 253}));

  // Wrap: box walls 1000 × 1200, collar walls 2 × 700 × 100, shoulder trapezoids (990 + 1000) / 2 × 80
  // and × 120, plus two fold strips 700 × 15.
  EXPECT_NEAR(Kind_Now[9], (1200000 + 140000 + 79600 + 119400 + 2 * 700 * 15) / 1e6, 1e-12);
  // End plates: wall 600 × 300, collar 400 × 100, shoulder (400 + 600) / 2 × C, fold strip 400 × 15.
  EXPECT_NEAR(Kind_Now[10], (180000 + 40000 + 500 * 120 + 400 * 15) / 1e6, 1e-12);
  EXPECT_NEAR(Kind_Now[11], (180000 + 40000 + 500 * 180 + 400 * 15) / 1e6, 1e-12);
  EXPECT_EQ(Kind_Now[12], 0);
  EXPECT_EQ(Edge_Angle1, 180);
  EXPECT_EQ(Edge_Flag, 0);
}

// The set-back rule on both sides of 0 and of 5: every plate of every whole-box pattern closes, and its
// outline (fold margins included, allowances 0) encloses the net outline's area plus the fold strips
// that the plate's area counts, so outline and net outline describe the same contour.
TEST_F(BL6_Box_Test, EverySetBackGivesClosedPlatesWhoseOutlineMatchesTheirArea) {
  struct Case {
    double F1, F2, L2;  // E = 1000 - L2 - F2
  } cases[] = {{80, 120, 700}, {80, 0, 1000}, {80, 3, 992}, {80, 5, 990}, {80, 5.1, 989.8}, {0, 0, 1000},
               {200, 0, 995}, {0, 4, 700}};
  for (const Case& c : cases) {
    for (int16_t pattern : {1, 2, 3}) {
      SCOPED_TRACE("F1 " + std::to_string(c.F1) + " F2 " + std::to_string(c.F2) + " L2 " + std::to_string(c.L2) +
                   " pattern " + std::to_string(pattern));
      Box(600, 300, 400, 100, c.F1, c.F2, 1000, c.L2);
      // The corrected sizes equal to the entered ones, so the W1 plate's area is W1 × L1.
      Entered_Sizes[64] = Entered_Sizes[65] = 600;
      Entered_Sizes[68] = Entered_Sizes[69] = 1000;
      Develop(pattern);
      const std::vector<double> outline = Stream(Outline_List, Outline_Cnt);
      const std::vector<std::size_t> starts = Plate_Starts(outline);
      ASSERT_EQ(starts.size(), pattern == 1 ? 3u : 5u);
      for (std::size_t k = 0; k < starts.size(); ++k) {
        SCOPED_TRACE("plate " + std::to_string(k + 1));
        const Contour_Walk walk = Walk_Contour(outline, starts[k]);
        EXPECT_TRUE(walk.closed);
        EXPECT_NEAR(Contour_Area(walk) / 1e6, Kind_Now[9 + k], 1e-9);
      }
      EXPECT_EQ(Groups(Stream(Kei_List, Kei_Cnt)), static_cast<int>(starts.size()));
      EXPECT_EQ(Groups(Stream(Rib_List, Rib_Cnt)), static_cast<int>(starts.size()));
      EXPECT_EQ(Groups(Stream(Ori_List, Ori_Cnt)), static_cast<int>(starts.size()));
    }
  }
}

// The plates of every pattern add up to the box a shop would measure: the W1 face, two end walls, two
// side walls, the face round the collar, the collar's four walls and its fold margin round the open end.
// The end plates' shoulders run out to the box corners, so the corner triangles under the slanted
// shoulder edges of the long plates are taken twice, and the long plates lose the four chamfers 5 long.
TEST_F(BL6_Box_Test, EveryPatternTotalsTheBoxSurface) {
  Entered_Sizes[64] = Entered_Sizes[65] = 600;
  Entered_Sizes[68] = Entered_Sizes[69] = 1000;
  // 2·(600·300) + 2·(1000·300) + 600·1000 + (600·1000 - 400·700) + 2·(400 + 700)·100 + 2·(400 + 700)·15
  // = 2 133 000; corner triangles (600 - 400)·(120 + 180)/2 = 30 000; chamfers 2·(5·80/2 + 5·120/2) = 1000.
  const double total = (2133000 + 30000 - 1000) / 1e6;
  for (int16_t pattern : {1, 2, 3}) {
    SCOPED_TRACE(pattern);
    Develop(pattern);
    double sum = 0;
    for (std::size_t k = 9; k <= 13; ++k) sum += Kind_Now[k];
    EXPECT_NEAR(sum, total, 1e-9);
  }
}

TEST_F(BL6_Box_Test, PatternTwoSeamsAndUnseamedLengths) {
  // The single body seam 3, the double 4, the joining seams 5 and 6; unseamed pattern B with 20 next to a
  // double seam and 30 overlap-avoiding, 7 and 9 next to a single.
  BoxHazeSiro_S = 3, BoxHazeSiro_W = 4, TunagiHazeSiro_S = 5, TunagiHazeSiro_W = 6;
  Tuma_Set.Boxハゼ抜きパターン = 2;
  Tuma_Set.ハゼ抜き長さ_W = 20, Tuma_Set.ハゼ抜き長さ_重ね回避_W = 30;
  Tuma_Set.ハゼ抜き長さ = 7, Tuma_Set.ハゼ抜き長さ_重ね回避 = 9;
  HazeCut_Table[1].コーナーカット_ha2 = HazeCut_Table[2].コーナーカット_ha2 = 0;
  Develop(2);
  const std::vector<double> outline = Stream(Outline_List, Outline_Cnt);
  const std::vector<std::size_t> starts = Plate_Starts(outline);
  ASSERT_EQ(starts.size(), 5u);
  // The W1 plate (601 × 1001, the first corrections) with the single body seam all round and no unseamed
  // part: its outline stands 3 out on every side.
  const Contour_Walk top = Walk_Contour(outline, starts[0]);
  double minx = 1e9, maxx = -1e9, miny = 1e9, maxy = -1e9;
  for (const auto& [x, y] : top.points) {
    minx = std::min(minx, x), maxx = std::max(maxx, x), miny = std::min(miny, y), maxy = std::max(maxy, y);
  }
  EXPECT_EQ(minx, -3);
  EXPECT_EQ(maxx, 1001 + 3);
  EXPECT_EQ(miny, -3);
  EXPECT_EQ(maxy, 601 + 3);
  // The side plates' L1 edge (the double body seam to the W1 plate) leaves 20 unseamed at each end: its
  // first move runs 20 along the plate edge before the seam rises.
  const std::size_t side1 = starts[3];
  bool found = false;
  for (std::size_t i = side1 + 3; outline[i] != 253; i += 3) {
    if (outline[i] == 1 && outline[i + 1] == 20 && outline[i + 2] == 0) found = true;
  }
  EXPECT_TRUE(found);
  for (const std::size_t s : starts) EXPECT_TRUE(Walk_Contour(outline, s).closed);
}

// The collar made apart from the box (kinds 4 to 6): the collar face with a hole where the collar
// stands, face 2, the four walls in one plate joined mid-face (4), at a corner (5) or in two plates (6),
// and the collar as one plate. Each plate closes, encloses what its area says, and is the size of the
// faces it covers: walls as long round as the box's girth, the collar's foot as long as the hole round.
TEST_F(BL6_Box_Test, CollarSeparatedKindsMakeTheClosedBoxAndTheCollarApart) {
  struct Case {
    int16_t pattern;
    std::vector<double> walls;  // each wall plate's faces, in plate order
  } cases[] = {{4, {300, 1000, 600, 1000, 300}}, {5, {600, 1000, 600, 1000}}, {6, {600, 1000, 600, 1000}}};
  // A square opening on face 1, 300 along from the E end and 150 down from the collar face, 100 × 50.
  Kaikou_List[1][0] = {1, "四角", 0, 150, 300, 0, 100, 50, 1, 1, 0};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    Develop(c.pattern);
    const std::vector<double> outline = Stream(Outline_List, Outline_Cnt);
    const std::vector<std::size_t> starts = Plate_Starts(outline);
    const std::size_t wallPlates = c.pattern == 6 ? 2 : 1;
    ASSERT_EQ(starts.size(), 3 + wallPlates);
    for (std::size_t k = 0; k < starts.size(); ++k) {
      SCOPED_TRACE("plate " + std::to_string(k + 1));
      const Contour_Walk walk = Walk_Contour(outline, starts[k]);
      EXPECT_TRUE(walk.closed);
      EXPECT_NEAR(Contour_Area(walk) / 1e6, Kind_Now[9 + k], 1e-9);
    }
    // The collar face and face 2 are W1 × L1; the walls 300 high round 2·(600 + 1000); the collar
    // 2·(400 + 700) round, 100 high, with the fold strip 15.
    EXPECT_NEAR(Kind_Now[9], 0.6, 1e-12);
    EXPECT_NEAR(Kind_Now[10], 0.6, 1e-12);
    double walls = 0;
    for (std::size_t k = 0; k < wallPlates; ++k) walls += Kind_Now[11 + k];
    EXPECT_NEAR(walls, 3200 * 300 / 1e6, 1e-12);
    EXPECT_NEAR(Kind_Now[11 + wallPlates], 2200 * 115 / 1e6, 1e-12);
    EXPECT_EQ(Kind_Now[12 + wallPlates], 0);

    // The hole: 700 along from E = 180 and 400 across from the shoulder t = 120, cut from the middle of
    // its left side.
    const Entries hole{5, 180, 320, 2049, 0, 200, 1, 700, 0, 1, 0, -400, 1, -700, 0, 1025, 0, 200};
    EXPECT_TRUE(std::equal(hole.begin(), hole.end(), outline.begin() + 1)) << "the collar face opens with its hole";

    // The wall plates: each one H1 = 300 across (x) and its faces along (y); together round the girth.
    double along = 0;
    for (std::size_t k = 0; k < wallPlates; ++k) {
      const Contour_Walk w = Walk_Contour(outline, starts[2 + k]);
      double maxx = -1e9, maxy = -1e9;
      for (const auto& [x, y] : w.points) maxx = std::max(maxx, x), maxy = std::max(maxy, y);
      EXPECT_NEAR(maxx, 300, 1e-9);
      along += maxy;
    }
    EXPECT_NEAR(along, 3200, 1e-9);
    // Face 1's opening sits on face 1 of the first wall plate: across 150 from the collar face's edge,
    // along 300 past the start of face 1, turned a quarter so its 100 runs along the plate.
    const Entries port{5, 150 - 25, c.walls[0] + 300, 2049, 0, 50};
    EXPECT_NE(std::search(outline.begin() + static_cast<long>(starts[2] - 30), outline.begin() + static_cast<long>(starts[2]),
                          port.begin(), port.end()),
              outline.begin() + static_cast<long>(starts[2]))
        << "face 1's opening on the wall plate";

    // The collar: its joint H2 = 100 high, the open end 2200 long, its foot 2200 as the hole round.
    const Contour_Walk collar = Walk_Contour(outline, starts.back());
    double minx = 1e9, maxx = -1e9, maxy = -1e9;
    for (const auto& [x, y] : collar.points) minx = std::min(minx, x), maxx = std::max(maxx, x), maxy = std::max(maxy, y);
    EXPECT_NEAR(maxx - minx, 2200, 1e-9);
    EXPECT_NEAR(maxy, 115, 1e-9);

    EXPECT_EQ(Groups(Stream(Kei_List, Kei_Cnt)), static_cast<int>(starts.size()));
    EXPECT_EQ(Groups(Stream(Rib_List, Rib_Cnt)), static_cast<int>(starts.size()));
    EXPECT_EQ(Groups(Stream(Ori_List, Ori_Cnt)), static_cast<int>(starts.size()));
  }
}

// The collar-separated kinds checked against the box in 3D: each face plate's edges are the edges of its
// face, the hole is where the collar stands, the walls fold at the box's vertical corners
// and stand as high as the box, and the collar's foot goes round the hole, its joint and folds as high as
// the collar.
TEST_F(BL6_Box_Test, CollarSeparatedPlatesAreAsLongAsTheBoxEdgesTheyWrap) {
  const BL6_Box_3D box(600, 300, 400, 100, 80, 120, 1000, 700);
  for (int16_t pattern : {4, 5, 6}) {
    SCOPED_TRACE(pattern);
    Develop(pattern);
    const std::vector<Kei_Plate> plates = Kei_Plates(Stream(Kei_List, Kei_Cnt));
    const std::size_t wallPlates = pattern == 6 ? 2 : 1;
    ASSERT_EQ(plates.size(), 3 + wallPlates);

    // The collar face and face 2: four sides each, the edges of the top and of the bottom face.
    Expect_Lengths(Sides(plates[0]), box.top);
    Expect_Lengths(Sides(plates[1]), box.bottom);
    // The hole in the collar face: its sides the collar's foot, its distances to the plate's sides those
    // of the collar to the box's ends and sides.
    const std::vector<double> outline = Stream(Outline_List, Outline_Cnt);
    ASSERT_EQ(outline[1], Op::Opening_Start);
    // The hole's contour runs from its start to the segment that ends its marked run.
    double x = outline[2], y = outline[3];
    double minx = x, maxx = x, miny = y, maxy = y;
    for (std::size_t i = 4; i < outline.size(); i += 3) {
      x += outline[i + 1], y += outline[i + 2];
      minx = std::min(minx, x), maxx = std::max(maxx, x), miny = std::min(miny, y), maxy = std::max(maxy, y);
      if (outline[i] == Op::Line_Mark_End) break;
    }
    EXPECT_NEAR(x, outline[2], 1e-9);
    EXPECT_NEAR(y, outline[3], 1e-9);
    Expect_Lengths({maxx - minx, maxy - miny, maxx - minx, maxy - miny}, box.hole);
    double plateX = 0, plateY = 0;
    for (const auto& [x, y] : plates[0].net) plateX = std::max(plateX, x), plateY = std::max(plateY, y);
    Expect_Lengths({minx, plateX - maxx}, {box.holeAlong[0], box.holeAlong[1]});
    Expect_Lengths({miny, plateY - maxy}, {box.holeAcross[0], box.holeAcross[1]});

    // The walls: across (x) as high as the box; along, round the top face's edges.
    std::vector<Kei_Plate> walls(plates.begin() + 2, plates.begin() + 2 + static_cast<long>(wallPlates));
    for (const Kei_Plate& w : walls) {
      for (const auto& f : w.folds) EXPECT_NEAR(std::hypot(f[2] - f[0], f[3] - f[1]), box.verticals[0], 1e-9);
      for (double piece : Edge_Pieces(w)) {
        if (std::fabs(piece - box.verticals[0]) < 1e-9) continue;
        bool face = false;
        for (double e : box.top) face = face || std::fabs(piece - e) < 1e-9 || std::fabs(2 * piece - e) < 1e-9;
        EXPECT_TRUE(face) << piece;
      }
    }
    Expect_Band_Wraps(walls, 1, box.top);

    // The collar: its foot round the hole (along x), its joint and its three folds as high as the collar,
    // its last fold the rim where the fold margin turns.
    const Kei_Plate& collar = plates.back();
    Expect_Band_Wraps({collar}, 0, box.hole);
    double rim = 0;
    for (double l : box.rim) rim += l;
    int high = 0, rims = 0;
    for (const auto& f : collar.folds) {
      const double len = std::hypot(f[2] - f[0], f[3] - f[1]);
      if (std::fabs(len - box.collarVerticals[0]) < 1e-9) ++high;
      if (std::fabs(len - rim) < 1e-9 && f[1] == f[3]) ++rims;
    }
    EXPECT_EQ(high, 3);
    EXPECT_GE(rims, 1);
    const std::vector<double> sides = Sides(collar);
    ASSERT_EQ(sides.size(), 4u);
    Expect_Lengths(sides, {rim, box.collarVerticals[0], rim, box.collarVerticals[1]});
  }
}

// A collar that reaches over an edge of its face has nothing to be fastened to once it is made apart: the
// development stops with the sizes named and draws no plate. Any pattern outside 1 to 6 draws nothing.
TEST_F(BL6_Box_Test, CollarSeparatedKindsRefuseACollarOverTheEdgeAndOtherValuesDevelopNothing) {
  Box(600, 300, 400, 100, 250, 120, 1000, 700);  // t = 600 - 400 - 250 < 0
  Lists_Empty();
  BLBox_Itadori = 5;
  try {
    Tenkai_BL6Box(Part_View);
    ADD_FAILURE() << "no error";
  } catch (const Tenkai_Error& e) {
    EXPECT_NE(std::string(e.what()).find("カラー 400×700"), std::string::npos) << e.what();
  }
  EXPECT_EQ(Groups(Stream(Outline_List, Outline_Cnt)), 0);
  Develop(0);
  EXPECT_EQ(Stream(Outline_List, Outline_Cnt), Entries{});
  EXPECT_EQ(Stream(Ori_List, Ori_Cnt), Entries{});
}

TEST_F(BL6_Box_Test, BoxesForAPersonToLookAt) {
  BoxHazeSiro_S = 6, BoxHazeSiro_W = 10, TunagiHazeSiro_S = 6, TunagiHazeSiro_W = 10;
  HazeCut_Table[1].勾配カット_ha1 = HazeCut_Table[2].勾配カット_ha1 = 3;
  HazeCut_Table[1].Vノッチ_ha1 = HazeCut_Table[2].Vノッチ_ha1 = 6;
  Shape_Name = "BL6面ﾎﾞｯｸｽ";
  for (int16_t pattern : {1, 2, 3, 4, 5, 6}) {
    BLBox_Itadori = pattern;
    Tenkai_Call_Item();
    ASSERT_EQ(Tenkai_Error_Text, "");
    Png(1, "bl6_box_pattern" + std::to_string(pattern));
  }
}

}  // namespace
}  // namespace mrx6
