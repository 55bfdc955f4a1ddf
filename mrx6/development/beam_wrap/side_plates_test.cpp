#include "mrx6/development/beam_wrap/side_plates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "mrx6/development/core/detour_sides.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/development/core/side_cuts.h"
#include "mrx6/development/core/view.h"
#include "mrx6/sketch/arc_division.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace tuma_hari_test {

const std::string None = Tuma_Cut_None;
const std::string Square = Tuma_Cut_Square;
const std::string Slope = Tuma_Cut_Slope;

// The side plates of a beam wrap or U-pipe 400 wide at both ends (slots 0 and 2), straights 40 at end 1
// and 50 at end 2; both ends FG (flange 15, return 5), double seam 10, no ears.
class Tuma_Hari_Test : public Tenkai_Shapes_Test {
 protected:
  static constexpr double Wd = 400, T1 = 40, T2 = 50;

  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
    Shape("ﾊﾘﾏｷ_R");
    Hari_EdgeTable_Clear();
    Corner_RightCut_W = {0, 0, 0};
    Lists_Empty();
    Kind_Now = {};
  }

  static void Edge(int p, int s, int k, double dx, double dy, const std::string& cs, const std::string& ce) {
    Hari_Edge_Rec& e = Hari_Edge[static_cast<std::size_t>(p)][static_cast<std::size_t>(s)][static_cast<std::size_t>(k)];
    e = {};
    e.dx = dx;
    e.dy = dy;
    e.length = std::hypot(dx, dy);
    e.Cut_S = cs;
    e.Cut_E = ce;
    e.Ang_S = e.Ang_E = 180;
  }
  static Contour_Walk Contour() { return Walk_Contour(Stream(Outline_List, Outline_Cnt), 1); }
  // An FG tab across the bottom, right to left, whose two corners are seam-cut: the tab starts and ends at
  // the plate corners, out to the seam line and back over the allowance round the flange.
  static void Cut_Tab_Down(Entries& e, double w) {
    const double D = Shapes_D, F = Shapes_F, K = Shapes_K;
    Put(e, {1, D, 0, 1, 0, -F, 1, -D, 0, 1, 0, -K, 3073, -w, 0, 1, 0, K, 1, -D, 0, 1, 0, F, 1, D, 0});
  }
};

// Plate 1 of a round beam wrap: long side 1 up 200, across the detour (-100, 300), up 200; long side 2
// parallel, back down. Every corner of plate 1 is uncut, so the seams run on the allowance line and both
// FG tabs step over it. Two ribs, the second drawn back from side 2.
TEST_F(Tuma_Hari_Test, RoundWrapPlateOneGoldenStreams) {
  Edge(1, 1, 1, 0, 200, None, None);
  Edge(1, 1, 2, -100, 300, None, None);
  Edge(1, 1, 3, 0, 200, None, None);
  Edge(1, 2, 1, 0, -200, None, None);
  Edge(1, 2, 2, 100, -300, None, None);
  Edge(1, 2, 3, 0, -200, None, None);
  for (std::size_t s : {8, 9}) Part_Block[s] = 100;
  for (std::size_t s : {38, 39}) Part_Block[s] = 45;
  Rib_Ari = -1;
  HariRib1_Pt1[1] = {0, 100, 0, 100};
  HariRib1_Pt2[1] = {Wd, 100, Wd, 100};
  HariRib1_Pt1[2] = {-50, 350, -50, 250};
  HariRib1_Pt2[2] = {Wd - 50, 350, -50, 250};
  TumaIta_Harimaki(Part_View, {3, 3, Wd, Wd, 1, 0, 0, 0, T1, T2, 2});
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  const double D = Shapes_D;
  Entries outline{99, 4, 0, 0, 1, 0, 200, 1, -100, 300, 1, 0, 200};
  FG_Edge(outline, +1, Wd, D, D, false, false, 3073);
  Put(outline, {1, 0, -200, 1, 100, -300, 1, 0, -200});
  FG_Edge(outline, -1, Wd, D, D, false, false, 3073);
  Put(outline, {253});
  Expect_Stream_Near(Stream(Outline_List, Outline_Cnt), outline);
  EXPECT_TRUE(Contour().closed);
  // Lines across the plate at both bends of long side 1 and at end 2, round end 2's straight 50, down
  // long side 2, end 1's joint line round its straight 40.
  Expect_Stream_Near(Stream(Kei_List, Kei_Cnt),
                {99, 4, D,   0,   1, 0,   200, 1, Wd,  0,   20, -Wd, 0,  1, -100, 300, 1,   Wd, 0,   20,  -Wd,
                 0,  1, 0,   200, 1, Wd,  0,   20, -Wd, 0,   1,  0,   T2, 1, Wd,   0,   1,   0,  -T2, 1,   0,
                 -200, 1, 100, -300, 1, 0, -200, 1, -Wd, 0, 20, Wd,  0,  1, 0,    -T1, 1,   -Wd, 0, 1,   0,   T1, 254});
  Expect_Stream_Near(Stream(Rib_List, Rib_Cnt), {99, 99, 4, D, 0, 4, 0, 100, 10, Wd, 0, 4, -50, 250, 10, -Wd, 0, 253});
  Expect_Stream_Near(Stream(Ori_List, Ori_Cnt), {99, 253});
  // The sheared plate keeps 400 × 700; the straights 50 × 400 and 40 × 400.
  EXPECT_NEAR(Kind_Now[11], 0.28 + 0.02 + 0.016, 1e-12);
  EXPECT_EQ(Kind_Now[12], 0);
}

// Plate 2 of a round wrap whose straight part next to end 1 (8 long) is too short for its seam: that edge
// of long side 1 and the matching last edge of long side 2 are plain moves on the plate line, and both
// corners of end 1 are square-cut whatever the rules say; end 2 (an arc at its end, slot 19) stays uncut.
TEST_F(Tuma_Hari_Test, RoundWrapPlateTwoWithAShortStraightAtEndOne) {
  Corner_RightCut_W = {0, -1, 0};
  Part_Block[19] = 100;
  Edge(2, 1, 1, 0, 8, Square, Square);
  Edge(2, 1, 2, 0, 500, Square, None);
  Edge(2, 2, 1, 0, -500, None, Square);
  Edge(2, 2, 2, 0, -8, Square, Square);
  TumaIta_Harimaki(Part_View, {2, 2, Wd, Wd, 2, 0, 0, 0, T1, T2, 0});
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  const double D = Shapes_D;
  Entries outline{99, 4, 0, 0, 1, 0, 8, 4097, -D, 0, 1, 0, 500};
  FG_Edge(outline, +1, Wd, D, D, false, false, 3073);
  Put(outline, {1, 0, -500, 4097, -D, 0, 1, 0, -8});
  Cut_Tab_Down(outline, Wd);
  Put(outline, {253});
  Expect_Stream_Near(Stream(Outline_List, Outline_Cnt), outline);
  EXPECT_TRUE(Contour().closed);
  // The body starts at the cut corner; 400 × 508 and both straights.
  EXPECT_EQ(Kei_List[2], 0);
  EXPECT_NEAR(Kind_Now[12], 0.2032 + 0.02 + 0.016, 1e-12);
  EXPECT_EQ(Kind_Now[11], 0);
}

// The corner cut rules of the three wraps. Plate 1 of ﾊﾘﾏｷ_R and ﾊﾘﾏｷ_内角 is never cut; plate 1 of
// ﾊﾘﾏｷ_両角 is cut where its first or last straight (slot 31, slot 36) is not longer than the joint's
// straight. Plate 2 goes by its shape's rule per end; a negative size where the rules know only zero and
// above leaves the corner without a cut kind. "cut" is the seam cut: square without ears, sloped with them.
TEST_F(Tuma_Hari_Test, CornerCutRules) {
  struct Case {
    const char* name;
    const char* shape;
    int16_t plate;
    int16_t mimi;
    std::initializer_list<std::pair<int, double>> slots;
    const char *a1, *a2, *b1, *b2;  // "" none, "c" cut, "-" empty
  };
  const Case cases[] = {
      {"R plate 1, any sizes", "ﾊﾘﾏｷ_R", 1, 1, {{16, 0}, {28, 0}, {8, 50}}, "", "", "", ""},
      {"両角 plate 1, slot 31 equal to Tyoku1 is cut", "ﾊﾘﾏｷ_両角", 1, 1, {{31, 40}, {36, 51}}, "c", "c", "", ""},
      {"両角 plate 1 with ears", "ﾊﾘﾏｷ_両角", 1, 2, {{31, 39}, {36, 50}}, "c", "c", "c", "c"},
      {"R plate 2, arcs at both ends", "ﾊﾘﾏｷ_R", 2, 1, {{16, 100}, {19, 100}}, "", "", "", ""},
      {"R plate 2, straights 41 and 50", "ﾊﾘﾏｷ_R", 2, 1, {{28, 41}, {29, 50}}, "", "", "c", "c"},
      {"R plate 2, square ends by slots 31 and 34", "ﾊﾘﾏｷ_R", 2, 3, {{38, 90}, {39, 90}, {31, 40}, {34, 60}},
       "c", "c", "", ""},
      {"R plate 2, slanted ends by the offsets", "ﾊﾘﾏｷ_R", 2, 1, {{38, 80}, {39, 80}, {8, 30}, {9, 0}},
       "c", "c", "", ""},
      {"R plate 2, negative sizes", "ﾊﾘﾏｷ_R", 2, 1, {{16, -1}, {29, -5}}, "-", "-", "-", "-"},
      {"内角 plate 2", "ﾊﾘﾏｷ_内角", 2, 1, {{31, 41}, {32, 50}, {9, 20}}, "", "", "c", "c"},
      {"内角 plate 2, no straights, offsets 0 and -1", "ﾊﾘﾏｷ_内角", 2, 1, {{8, 0}, {9, -1}}, "", "", "-", "-"},
      // End 1: Q = 400 + 0 - 500 (|Q| = 100 > 0) and slot 8 > 0 take P = slot 32 = 45 > 40: none on long side
      // 1; T = slot 10 = 0 and P = 45 > 40: none on long side 2. End 2: Q = 400 + 30 - 500 (70 > 0), slot 9 = 0
      // takes N = slot 36 = 50, not above 50: cut; T = slot 11 = 30 > 0, N again: cut.
      {"両角 plate 2", "ﾊﾘﾏｷ_両角", 2, 1, {{4, 500}, {8, 10}, {32, 45}, {11, 30}, {35, 20}, {36, 50}},
       "", "", "c", "c"},
      // No steps (Q = T = 0 at both ends): P decides, then the offset.
      {"両角 plate 2 without steps", "ﾊﾘﾏｷ_両角", 2, 1, {{4, 400}, {32, 30}, {8, 5}, {35, 51}}, "c", "c", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Shape(c.shape);
    for (std::size_t s = 4; s < 70; ++s) Part_Block[s] = 0;
    for (auto [s, v] : c.slots) Part_Block[static_cast<std::size_t>(s)] = v;
    Mimi_Set[2] = c.mimi;
    const std::string cut = c.mimi == 1 ? Square : Slope;
    auto want = [&](const char* k) { return std::string(k) == "" ? None : std::string(k) == "c" ? cut : ""; };
    std::string a1 = "x", a2 = "x", b1 = "x", b2 = "x";
    Hari_Corner_Cuts(Part_View, c.plate, T1, T2, a1, a2, b1, b2);
    EXPECT_EQ(a1, want(c.a1));
    EXPECT_EQ(a2, want(c.a2));
    EXPECT_EQ(b1, want(c.b1));
    EXPECT_EQ(b2, want(c.b2));
    EXPECT_EQ(Tuma_HazeCut, cut);
  }
}

// ﾊﾘﾏｷ_両角 plate 1 whose end-1 width steps out (slot 4 - slot 0 + slot 10 = 600 - 400 + 0 = 200): the
// contour and the body start half the step in, and the slanted edges that meet the ends hand their
// corner angles to the connection edges (180 - 150 = 30); the lines across the plate follow SegA and SegB.
// Long side 1: up 100, out (-100, 100), up 300, in (100, 100), up 100; long side 2 straight down 700.
TEST_F(Tuma_Hari_Test, TwoCorneredWrapStartsHalfItsStepIn) {
  Shape("ﾊﾘﾏｷ_両角");
  Part_Block[4] = 600;
  Part_Block[31] = Part_Block[36] = 100;  // straights longer than the joints': uncut
  Edge(1, 1, 1, 0, 100, None, None);
  Edge(1, 1, 2, -100, 100, None, None);
  Edge(1, 1, 3, 0, 300, None, None);
  Edge(1, 1, 4, 100, 100, None, None);
  Edge(1, 1, 5, 0, 100, None, None);
  Edge(1, 2, 1, 0, -700, None, None);
  Hari_Edge[1][1][1].Ang_E = 150;
  TumaIta_Harimaki(Part_View, {5, 1, Wd, Wd, 1, 2, 1, 1, T1, T2, 0});
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  EXPECT_EQ(Outline_List[2], 100);
  EXPECT_TRUE(Contour().closed);
  EXPECT_EQ(Kei_List[2], 100 + Shapes_D);
  // The end-1 edge: Z1 = slot 31 is not 0, so both corners square.
  EXPECT_EQ(Setu_Ang1, 0);
  EXPECT_EQ(Setu_Ang2, 0);
  // SegA 2, SegB 1: edge 1 (k <= SegA - 1) a line across slot 0; edge 2 (SegA) and edge 3 (SegA + SegB)
  // across slot 4; edge 4 (SegA + SegB + 1) across slot 2; edge 5 (the last) none; then end 2's line.
  const Entries k = Stream(Kei_List, Kei_Cnt);
  const Entries want{1, 0,   100, 1, 400, 0, 20, -400, 0, 1, -100, 100, 1, 600, 0,    20,  -600, 0,
                     1, 0,   300, 1, 600, 0, 20, -600, 0, 1, 100,  100, 1, 400, 0,    20,  -400, 0,
                     1, 0,   100, 1, 400, 0, 20, -400, 0};
  Expect_Stream_Near(Entries(k.begin() + 4, k.begin() + 4 + static_cast<long>(want.size())), want);
  // The net plate: 400 × 700 and the bulge of the detour, 300 × 100 and two triangles 100 × 100 / 2; the
  // straights 50 × 400 and 40 × 400.
  EXPECT_NEAR(Kind_Now[11], 0.32 + 0.02 + 0.016, 1e-12);

  // Plate 2 without a straight of its own at end 1 (slot 32 = 0; slot 31 keeps the corners uncut): the
  // corner takes the slant of edge 1's end.
  Lists_Empty();
  Hari_Edge[2] = Hari_Edge[1];
  Part_Block[32] = 0;
  TumaIta_Harimaki(Part_View, {5, 1, Wd, Wd, 2, 2, 1, 1, T1, T2, 0});
  EXPECT_EQ(Setu_Ang2, 30);
  EXPECT_EQ(Setu_Ang1, 0);
}

// Plate 1 of a U-pipe with its corner at end A formed (slot 16 = 1): end A's corners are square-cut and the
// body starts at the plate corner; end B's stay uncut. One edge per side, so no line across the plate but
// the one at end B.
TEST_F(Tuma_Hari_Test, UPipePlateGoldenStreams) {
  Shape("U字管");
  Part_Block[16] = 1;
  Edge(1, 1, 1, 0, 600, Square, None);
  Edge(1, 2, 1, 0, -600, None, Square);
  TumaIta_UKan(Part_View, 1, 1, Wd, Wd, 1, T1, T2, 1, 2);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  const double D = Shapes_D;
  Entries outline{99, 4, 0, 0, 4097, -D, 0, 1, 0, 600};
  FG_Edge(outline, +1, Wd, D, D, false, false, 3073);
  Put(outline, {1, 0, -600, 4097, -D, 0});
  Cut_Tab_Down(outline, Wd);
  Put(outline, {253});
  Expect_Stream_Near(Stream(Outline_List, Outline_Cnt), outline);
  EXPECT_TRUE(Contour().closed);
  Expect_Stream_Near(Stream(Kei_List, Kei_Cnt),
                {99, 4, 0,  0,   1, 0,   600, 1, Wd, 0,  20, -Wd, 0,  1,  0,   T2, 1,   Wd, 0,  1, 0,
                 -T2, 1, 0, -600, 1, -Wd, 0,   20, Wd, 0, 1,   0,   -T1, 1, -Wd, 0,  1,  0, T1, 254});
  Expect_Stream_Near(Stream(Rib_List, Rib_Cnt), {99, 253});
  EXPECT_NEAR(Kind_Now[11], 0.24 + 0.02 + 0.016, 1e-12);

  // Plate 2 is uncut everywhere and starts on the allowance.
  Lists_Empty();
  Edge(2, 1, 1, 0, 600, None, None);
  Edge(2, 2, 1, 0, -600, None, None);
  TumaIta_UKan(Part_View, 1, 1, Wd, Wd, 2, T1, T2, 1, 2);
  EXPECT_EQ(Kei_List[2], D);
  EXPECT_NEAR(Kind_Now[12], 0.276, 1e-12);
}

TEST_F(Tuma_Hari_Test, PlatesTheTablesCannotHoldAreDevelopmentErrors) {
  Edge(1, 1, 1, 0, 500, None, None);
  Edge(1, 2, 1, 0, -500, None, None);
  EXPECT_THROW(TumaIta_Harimaki(Part_View, {6, 1, Wd, Wd, 1, 0, 0, 0, T1, T2, 0}), Tenkai_Error);
  EXPECT_THROW(TumaIta_Harimaki(Part_View, {1, 1, Wd, Wd, 3, 0, 0, 0, T1, T2, 0}), Tenkai_Error);
  EXPECT_THROW(TumaIta_Harimaki(Part_View, {1, 1, Wd, Wd, 1, 0, 0, 0, T1, T2, 16}), Tenkai_Error);
  EXPECT_THROW(TumaIta_UKan(Part_View, 1, 6, Wd, Wd, 1, T1, T2, 1, 2), Tenkai_Error);
  Shape("ﾊﾘﾏｷ_分割");
  EXPECT_THROW(TumaIta_Harimaki(Part_View, {1, 1, Wd, Wd, 1, 0, 0, 0, T1, T2, 0}), Tenkai_Error);
  // Long side 2 shorter than long side 1: the contour stays open by 100.
  Shape("ﾊﾘﾏｷ_R");
  Edge(1, 2, 1, 0, -400, None, None);
  EXPECT_THROW(TumaIta_Harimaki(Part_View, {1, 1, Wd, Wd, 1, 0, 0, 0, T1, T2, 0}), Tenkai_Error);
}

// Part 1: both plates of a round beam wrap; part 2: both plates of a U-pipe.
TEST_F(Tuma_Hari_Test, PicturesOfTheWrapAndUPipePlates) {
  Parts_Clear();
  for (int p : {1, 2}) {
    Edge(p, 1, 1, 0, 200, None, Square);
    Edge(p, 1, 2, -100, 300, Square, Square);
    Edge(p, 1, 3, 0, 200, Square, None);
    Edge(p, 2, 1, 0, -200, None, Square);
    Edge(p, 2, 2, 100, -300, Square, Square);
    Edge(p, 2, 3, 0, -200, Square, None);
  }
  Part_Block[19] = Part_Block[16] = 100;
  Begin_Part(2, 1);
  for (int16_t p : {1, 2}) {
    TumaIta_Harimaki(Part_View, {3, 3, Wd, Wd, p, 0, 0, 0, T1, T2, 0});
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  }
  Part_Close(Part_View);
  Shape("U字管");
  Part_Block[16] = 0;
  Begin_Part(2, 2);
  for (int16_t p : {1, 2}) {
    TumaIta_UKan(Part_View, 3, 3, Wd, Wd, p, T1, T2, 1, 2);
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  }
  Part_Close(Part_View);
  View_Scale = Preview_Scale(3 * Wd, 800);
  Png(2, "hari_ukan_side_plates");
  SUCCEED();
}

}  // namespace tuma_hari_test
}  // namespace mrx6
