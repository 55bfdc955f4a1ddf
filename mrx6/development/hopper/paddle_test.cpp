#include "mrx6/development/hopper/paddle.h"

#include <gtest/gtest.h>

#include "mrx6/development/entered_item_fixture.h"

#include <cmath>
#include <string>

#include "mrx6/common/numeric.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/hopper/paddle_fixture.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace hagoita_one_test {

class Hagoita_One_Test : public Tuma_Hagoita_Test {
 protected:
  void One() { Strip(TumaIta_Hagoita_1Mai); }
};

// A level strip without offsets: S1 60, taper 300, S2 70 on each side and the crossing part 590 between.
// The sides run straight through, so only the bends at the crossing part carry V notches; both ends are FG
// with uncut corners. One rib in the middle of each side and one across the middle of the crossing part.
TEST_F(Hagoita_One_Test, LevelStripGoldenStreams) {
  Sides(0, 0, 0, 0);
  One_Rib(215);  // half of 60 + 300 + 70
  One();

  Entries o{99, 4, 0, 0};
  Seam(o, +1, T1, false, false);
  Seam(o, +1, Taper, false, false);
  Seam(o, +1, T2, false, true);
  Seam(o, +1, L2, true, true);
  Seam(o, +1, T2, true, false);
  Seam(o, +1, Taper, false, false);
  Seam(o, +1, T1, false, false);
  FG_Edge(o, +1, W, Shapes_D, Shapes_D, false, false, 3073);
  Seam(o, -1, T1, false, false);
  Seam(o, -1, Taper, false, false);
  Seam(o, -1, T2, false, true);
  Seam(o, -1, L2, true, true);
  Seam(o, -1, T2, true, false);
  Seam(o, -1, Taper, false, false);
  Seam(o, -1, T1, false, false);
  FG_Edge(o, -1, W, Shapes_D, Shapes_D, false, false, 3073);
  Put(o, {253});
  Expect_Stream_Near(Stream(Outline_List, Outline_Cnt), o);
  EXPECT_EQ(Closed_Contours(), 1);

  // The body starts on the allowance (the bottom corner is uncut): fold lines at each bend, round the top
  // joint allowance, down the moves only, and the bottom end line with its allowance.
  Expect_Stream_Near(Stream(Kei_List, Kei_Cnt),
                {99, 4,  Shapes_D, 0,   1, 0,  T1,  1,  W, 0,  20, -W, 0,  1,  0, Taper, 1, W,  0, 20, -W, 0,
                 1,  0,  T2,       1,   W, 0,  20,  -W, 0, 1,  0,  L2, 1,  W,  0, 20,    -W, 0, 1,  0,  T2,
                 1,  W,  0,        20,  -W, 0, 1,   0,  Taper, 1, W, 0, 20, -W, 0, 1,     0, T1, 1, W,  0,
                 20, -W, 0,        1,   0, A1, 1,   W,  0, 1,  0,  -A1, 1, 0,  -T1, 1,    0, -Taper, 1, 0,
                 -T2, 1, 0,        -L2, 1, 0,  -T2, 1,  0, -Taper, 1, 0, -T1, 1, -W, 0, 20, W, 0, 1, 0, -A1,
                 1,  -W, 0,        1,   0, A1, 254});
  // Side 1's rib at 215; the crossing rib: n = Int(600 / 300 + 0.9) - 1 = 1 centred at 590 / 2 = 295,
  // reached from side 1's rib end (x 200, y 215) by (-200, 430 - 215 + 295); then on to the bend and side
  // 2's rib turned round (430 - 215 from the crossing part).
  Expect_Stream_Near(Stream(Rib_List, Rib_Cnt), {99, 99, 4, Shapes_D, 0, 4, 0, 215, 10, W, 0, 4, -W, 510, 10, W, 0, 4,
                                            -W, 295, 4, 0, 215, 10, W, 0, 253});
  Expect_Stream_Near(Stream(Ori_List, Ori_Cnt), {99, 253});
  // 200 × (2·60 + 2·300 + 2·70 + 590) and the two end-1 joint strips 200 × 40.
  EXPECT_NEAR(Plate_Area(3), 0.29 + 0.016, 1e-12);
}

// A tapered strip whose sides move 400 sideways over the 300 of the taper (slanted length 500) and whose
// long edges flare 30 and 10: it must close, its slanted edges must be as long as the item's, and its net
// area is that of the trapezoids it is made of.
TEST_F(Hagoita_One_Test, FlaredTaperClosesAndMeasures) {
  Sides(400, 400, 30, 10);
  One();
  EXPECT_EQ(Closed_Contours(), 1);
  // The contour starts at the flare of the first long edge.
  EXPECT_EQ(Outline_List[2], 30);
  // Crossing part 220 wide (200 + 30 - 10); each side 200 wide at S1, 220 from the top of the taper.
  const double s3 = 220, slope = 500;
  const double net = 2 * (T1 * W + slope * (W + s3) / 2 + T2 * s3) + L2 * s3;
  EXPECT_NEAR(Plate_Area(3), (net + 2 * W * A1) / 1e6, 1e-9);
  // The fold line at the top of side 1's taper lies 30 in from the start and spans slot 3.
  const Entries k = Stream(Kei_List, Kei_Cnt);
  EXPECT_EQ(k[2], 30 + Shapes_D);  // the bottom corner at the first long edge is uncut: on the allowance
  EXPECT_NEAR(std::hypot(k[14], k[15]), std::hypot(slope, 30), 1e-9);  // the slanted side, true length
  EXPECT_EQ(k[17], s3);
  // Side 1's bottom corners lean as its slanted edges, signed: arctan(30 / 500) and arctan(-10 / 500).
  EXPECT_NEAR(Setu_Ang1, std::atan(30.0 / 500) * 180 / PI, 1e-9);
  EXPECT_NEAR(Setu_Ang2, std::atan(-10.0 / 500) * 180 / PI, 1e-9);
}

// The corner angles of the pieces: 180 - the lean where the clockwise contour turns outward, 180 elsewhere.
TEST_F(Hagoita_One_Test, CornerAnglesOfThePieces) {
  const double slope = 500;
  const double la = std::atan(30.0 / slope) * 180 / PI, lb = std::atan(10.0 / slope) * 180 / PI;
  struct Case {
    const char* name;
    double f52, f53, t2;
    int piece;
    double start, end;
  };
  const Case cases[] = {
      {"E1 before an outward flare", 30, 10, 70, 1, 180, 180 - la},
      {"E2 outward flare", 30, 10, 70, 2, 180 - la, 180},
      {"E2 inward flare", -30, 10, 70, 2, 180, 180 - la},
      {"E3 after an inward flare", -30, 10, 70, 3, 180 - la, 180},
      {"E4 meets both slants", -30, 10, 0, 4, 180 - la, 180 - la},
      {"E4 with S2", -30, 10, 70, 4, 180, 180},
      {"E9 second edge leaning in", 30, -10, 70, 9, 180 - lb, 180},
      {"E11 meets both slants", 30, 10, 0, 11, 180 - lb, 180 - lb},
      {"E13 second edge leaning out", 30, 10, 70, 13, 180 - lb, 180},
      {"E14 after a second edge leaning in", 30, -10, 70, 14, 180 - lb, 180},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sides(400, 400, c.f52, c.f53);
    Hagoita_Args a = Args();
    a.Tyoku2 = c.t2;
    Hagoita_Angles(Part_View, c.piece, a);
    EXPECT_NEAR(Edge_Angle1, c.start, 1e-9);
    EXPECT_NEAR(Edge_Angle2, c.end, 1e-9);
  }
}

// Step case (28 + 29 = 12): side 1 steps 20 along the strip, side 2 does not step; with S1 drawn without
// seam the S1 pieces are plain moves along the plate's edge and the ends' corners are square, whether or
// not the side steps. Side 1 gets three fold lines, side 2 one.
TEST_F(Hagoita_One_Test, StepCaseWithPlainStraights) {
  Part_Block[28] = 250;
  Part_Block[29] = 250;
  Sides(20, 0, 0, 0);
  Corner_RightCut_W[1] = -1;
  One();
  EXPECT_EQ(Closed_Contours(), 1);
  const double t1 = 210, t2 = 220;  // 250 - 40, 250 - 30
  // First piece: the S1 straight, a plain move of 210.
  const Entries o = Stream(Outline_List, Outline_Cnt);
  EXPECT_EQ(o[4], 1);
  EXPECT_EQ(o[5], 0);
  EXPECT_EQ(o[6], t1);
  // The bottom end's corners: square on side 1 (it steps 20).
  EXPECT_EQ(SetuCut_B_Sta, "ハゼ直角カット");
  EXPECT_EQ(SetuCut_B_End, "ハゼ直角カット");
  // Fold lines: side 1 at 210, 230 and 450 along the strip; side 2 one line at 430 past the crossing part.
  const Entries k = Stream(Kei_List, Kei_Cnt);
  int folds = 0;
  for (std::size_t i = 4; i + 2 < k.size(); i += 3) folds += k[i] == 20 ? 1 : 0;
  EXPECT_EQ(folds, 3 + 1 + 1 + 1);  // side 1, crossing part, side 2, the bottom end line
  // Area: the net strip 200 wide and 2·(210 + 20 + 220) + 590 long, and the end-1 strips.
  EXPECT_NEAR(Plate_Area(3), (W * (2 * t1 + 20 + 2 * t2 + L2) + 2 * W * A1) / 1e6, 1e-9);
}

// Openings: side 1 (face 3) measured from connection end 1 and stretched onto the slanted side, the
// crossing part (face 5) turned a quarter, side 2 (face 4) measured from the far end; ｶﾞﾗﾘﾁｬﾝﾊﾞｰ places its
// louvre face on side 1 where S2 begins.
TEST_F(Hagoita_One_Test, OpeningsOfTheThreeFaces) {
  Sides(400, 400, 0, 0);
  auto open = [](int face, int k, double x, double y, double x2, double y2) {
    Kaikou_Rec& r = Kaikou_List[static_cast<std::size_t>(face)][static_cast<std::size_t>(k)];
    r = {static_cast<int16_t>(face), "丸", x, y, x2, y2, 50, 50, 2, 0, 0};
  };
  open(3, 0, 0, 80, 100, 0);    // on S1: 80 - 40
  open(3, 1, 0, 250, 120, 0);   // on the taper: 60 + 150 stretched by 500 / 300 = 250
  open(3, 2, 0, 450, 140, 0);   // on S2: 60 + 500 + (410 - 60 - 300)
  open(5, 0, 0, 0, 300, 90);    // crossing part: across by Y2, along by X2
  open(4, 0, 110, 50, 0, 0);    // side 2 on S1, from the far end: 70 + 500 + (100 - 50)
  open(4, 1, 130, 300, 0, 170); // side 2 on the taper: 70 + (170 - 70) · 500 / 300
  One();
  const double side1 = 500 + T1 + T2, haze = Shapes_D;
  const auto at = [](int face, int k) { return Kaikou_PosTable[static_cast<std::size_t>(face)][static_cast<std::size_t>(k)]; };
  EXPECT_NEAR(at(3, 0).X, haze + 100, 1e-9);
  EXPECT_NEAR(at(3, 0).Y, 40, 1e-9);
  EXPECT_NEAR(at(3, 1).Y, 60 + 250, 1e-9);
  EXPECT_NEAR(at(3, 2).Y, 60 + 500 + 50, 1e-9);
  EXPECT_NEAR(at(5, 0).X, haze + 90, 1e-9);
  EXPECT_NEAR(at(5, 0).Y, side1 + 300, 1e-9);
  EXPECT_NEAR(at(4, 0).X, haze + 110, 1e-9);
  EXPECT_NEAR(at(4, 0).Y, side1 + Cross + T2 + 500 + 50, 1e-9);
  EXPECT_NEAR(at(4, 1).Y, side1 + Cross + T2 + 100.0 * 500 / 300, 1e-9);

  // The louvre chamber: face 1 only, no placed positions.
  Lists_Empty();
  Kaikou_PosTable = {};
  Entered_Shape("ｶﾞﾗﾘﾁｬﾝﾊﾞｰ");
  open(1, 0, 100, 100, 100, 100);
  One();
  EXPECT_EQ(at(3, 0).X, 0);
  EXPECT_EQ(Outline_List[1], 5);  // the louvre opening comes first in the contour group
}

// Crossing ribs at the 300 pitch on the uncorrected slot 2: the count, the first line's place and where
// the pen stands for side 2.
TEST_F(Hagoita_One_Test, CrossingRibs) {
  struct Case {
    double cross;
    int lines;
    double first;  // from the start of the crossing part
  };
  const Case cases[] = {{1000, 3, 195}, {900, 2, 295}, {600, 1, 295}, {29, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cross);
    Lists_Empty();
    Sides(0, 0, 0, 0);
    Part_Block[2] = c.cross;
    One_Rib(215);
    One();
    const Entries r = Stream(Rib_List, Rib_Cnt);
    int lines = 0;
    for (std::size_t i = 5; i + 2 < r.size(); i += 3) lines += r[i] == 10 ? 1 : 0;
    EXPECT_EQ(lines, 1 + c.lines + 1);
    const double l2 = c.cross + Hosei;
    // The approach from side 1's rib end: back across and up to the crossing part, plus the margin.
    EXPECT_EQ(r[11], 4);
    EXPECT_NEAR(r[12], -W, 1e-9);
    EXPECT_NEAR(r[13], 215 + (c.lines > 0 ? c.first : 0), 1e-9);
    // The pen reaches the end of the crossing part before side 2's rib: the rib list's y moves add up to
    // side 1 + crossing part + side 2's rib place.
    double y = 0;
    for (std::size_t i = 5; i + 2 < r.size(); i += 3) y += r[i + 2];
    EXPECT_NEAR(y, 430 + l2 + 215, 1e-9);
  }
}

// An item whose straights overrun its length leaves the strip without sides: refused, nothing written.
TEST_F(Hagoita_One_Test, OverlongStraightsAreRefused) {
  Sides(0, 0, 0, 0);
  Part_Block[28] = 300;
  Part_Block[29] = 300;
  EXPECT_THROW(One(), Tenkai_Error);
  EXPECT_EQ(Outline_Cnt, 0);
}

// On a taper that leans (top offset 40, bottom offset 30, side 1 offset 400 along a taper of 300) the two
// sides' fold walks are mirror images: side 1 leans by -40 going up and comes back +30, side 2 by +40 and
// -30, each along its own slope; the leaning moves are as long as the 3D edges they wrap.
TEST_F(Tuma_Hagoita_Test, TheSidesFoldWalksMirrorEachOtherOnALeaningTaper) {
  Sides(400, 0, 40, 30);  // slot 3 = 200 + 40 - 30 = 210
  const Hagoita_Args a = Args();
  ASSERT_EQ(a.Slope1, 500);  // hypot(300, 400)
  ASSERT_EQ(a.Slope2, 300);
  const auto walk = [&](void (*run)(const Size_View&, const Hagoita_Args&), const Hagoita_Args& args) {
    Lists_Empty();
    run(Part_View, args);
    return Stream(Kei_List, Kei_Cnt);
  };
  const double M = Op::Line, P = Op::Kei_Pen_Move;
  EXPECT_EQ(walk(Hagoita_Kei_Side1_Up, a), (std::vector<double>{M, 0, T1,  M, 200, 0, P, -200, 0,  M, -40, 500,
                                                                 M, 210, 0, P, -210, 0,  M, 0, T2,  M, 210, 0,
                                                                 P, -210, 0}));
  EXPECT_EQ(walk(Hagoita_Kei_Side2_Up, a), (std::vector<double>{M, 0, T2,  M, 210, 0, P, -210, 0,  M, 40, 300,
                                                                 M, 200, 0, P, -200, 0,  M, 0, T1,  M, 200, 0,
                                                                 P, -200, 0}));
  EXPECT_EQ(walk(Hagoita_Kei_Side2_Down, a), (std::vector<double>{M, 0, -T1, M, -30, -300, M, 0, -T2}));
  EXPECT_EQ(walk(Hagoita_Kei_Side1_Down, a), (std::vector<double>{M, 0, -T2, M, 30, -500, M, 0, -T1}));
  EXPECT_DOUBLE_EQ(std::hypot(-40, 500), a.Edge1A);
  EXPECT_DOUBLE_EQ(std::hypot(30, -500), a.Edge1B);
  EXPECT_DOUBLE_EQ(std::hypot(40, 300), a.Edge2A);
  EXPECT_DOUBLE_EQ(std::hypot(-30, -300), a.Edge2B);
}

}  // namespace hagoita_one_test
}  // namespace mrx6
