#include "mrx6/development/elbow/sides.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/elbow/plates.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/development/core/side_cuts.h"
#include "mrx6/development/elbow/sides_fixture.h"
#include "mrx6/development/core/view.h"
#include "mrx6/sketch/arc_division.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace {

// The level outer plate of a round elbow, one arc piece: every corner uncut, so the seams are plain runs
// on the allowance line and the FG ends carry the allowance steps; two ribs at 150 and 450 from end A.
TEST_F(Tuma_Erubo_Test, LevelOuterPlateGoldenStreams) {
  Level(Erubo_SotoEdge, L);
  Rib_Ari = -1;
  Erubo_RibOut[1].pos = 150;
  Erubo_RibOut[2].pos = 450;
  Plate("Soto", 1, 2);

  Entries outline{99, 4, 0, 0, 1, 0, L};
  FG_Edge(outline, +1, Hgt, Shapes_D, Shapes_D, false, false, 3073);
  Put(outline, {1, 0, -L});
  FG_Edge(outline, -1, Hgt, Shapes_D, Shapes_D, false, false, 3073);
  Put(outline, {253});
  Expect_Stream_Near(Stream(Outline_List, Outline_Cnt), outline);
  EXPECT_TRUE(Contour().closed);

  // The body starts on the seam allowance 10: up the plate, the end-1 joint line and its straight of 50,
  // down, the end-2 joint line and its straight of 40.
  Expect_Stream_Near(Stream(Kei_List, Kei_Cnt),
                {99,  4, Shapes_D, 0,  1, 0,    L, 1,  Hgt, 0, 20, -Hgt, 0,   1, 0,    TA, 1, Hgt, 0,  1,  0,
                 -TA, 1, 0,        -L, 1, -Hgt, 0, 20, Hgt, 0, 1,  0,    -TB, 1, -Hgt, 0,  1, 0,   TB, 254});
  // Ribs from end 2: 600 - 450 = 150 and 600 - 150 = 450, across to slot 3 and back.
  Expect_Stream_Near(Stream(Rib_List, Rib_Cnt),
                {99, 99, 4, Shapes_D, 0, 4, 0, 150, 10, Hgt, 0, 4, 0, 300, 10, -Hgt, 0, 253});
  Expect_Stream_Near(Stream(Ori_List, Ori_Cnt), {99, 253});
  // 300 × 600 and the straights 50 × 300 + 40 × 300, in m².
  EXPECT_DOUBLE_EQ(Kind_Now[11], 0.18 + 0.027);
  EXPECT_EQ(Kind_Now[12], 0);
  // Level edges: straight continuations at both ends, square corners at the ends.
  EXPECT_EQ(Edge_Angle1, 180);
  EXPECT_EQ(Edge_Angle2, 180);
  EXPECT_EQ(Setu_Ang1, 0);
  EXPECT_EQ(Setu_Ang2, 0);
}

// The inner plate seams on the inner allowance 6, its ends step over it, and its shape points and ribs
// start on it too.
TEST_F(Tuma_Erubo_Test, LevelInnerPlateStandsOnTheInnerAllowance) {
  Level(Erubo_UchiEdge, L);
  Rib_Ari = -1;
  Erubo_RibIn[1].pos = 200;
  Plate("Uchi", 1, 1);

  Entries outline{99, 4, 0, 0, 1, 0, L};
  FG_Edge(outline, +1, Hgt, Inner, Inner, false, false, 3073);
  Put(outline, {1, 0, -L});
  FG_Edge(outline, -1, Hgt, Inner, Inner, false, false, 3073);
  Put(outline, {253});
  Expect_Stream_Near(Stream(Outline_List, Outline_Cnt), outline);
  EXPECT_EQ(Kei_List[2], Inner);
  Expect_Stream_Near(Stream(Rib_List, Rib_Cnt), {99, 99, 4, Inner, 0, 4, 0, 400, 10, Hgt, 0, 253});
  EXPECT_DOUBLE_EQ(Kind_Now[12], 0.207);
  // The inner plate of a split outer plate takes the third plate's area.
  Lists_Empty();
  Kind_Now = {};
  TumaIta_Bunkatu = 2;
  Plate("Uchi", 1);
  EXPECT_DOUBLE_EQ(Kind_Now[13], 0.207);
  EXPECT_EQ(Kind_Now[12], 0);
}

// Without ribs, and on plates that take none, the rib group is only its marks.
TEST_F(Tuma_Erubo_Test, RibGroupsWithoutRibs) {
  Level(Erubo_SotoEdge, L);
  struct Case {
    const char* name;
    int16_t rib_ari;
    std::string shape;
    double r2;
    Entries ribs;
  };
  const Case cases[] = {
      {"item without ribs", 0, "ｴﾙﾎﾞ", 500, {99, 253}},
      {"ribs, none stationed", -1, "ｴﾙﾎﾞ", 500, {99, 99, 4, Shapes_D, 0, 253}},
      {"outer taper takes none", -1, "外ﾃｰﾊﾟｰｴﾙﾎﾞ", 500, {99, 253}},
      {"sharp outer corner takes none", -1, "ｴﾙﾎﾞ", 0, {99, 253}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lists_Empty();
    Rib_Ari = c.rib_ari;
    Shape(c.shape);
    Part_Block[17] = c.r2;
    Plate("Soto", 1, 0);
    Expect_Stream_Near(Stream(Rib_List, Rib_Cnt), c.ribs);
  }
}

// A branch piece's outer plate ends in the joined end: the end edge with its straight 40 and the
// extension, single (30) or double (40) by piece and direction; the area takes the extension.
TEST_F(Tuma_Erubo_Test, JoinedEndOfABranchPiece) {
  Level(Erubo_SotoEdge, L);
  Entered_Shape("２又_R-R");
  struct Case {
    int16_t piece;
    const char* tate;
    const char* lr2;
    double ext;  // 0: an ordinary connection end
  };
  const Case cases[] = {
      {1, "横", "左", 40},    {2, "横", "左", 30},    {1, "立上げ", "左", 40},
      {2, "立上げ", "左", 0}, {1, "立下げ", "右", 0}, {2, "立下げ", "右", 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.piece) + c.tate + c.lr2);
    Lists_Empty();
    Kind_Now = {};
    Part_Count = {2, c.piece};
    Muki_Tate = c.tate;
    Muki_LR2 = c.lr2;
    Plate("Soto", 1);
    Entries outline{99, 4, 0, 0, 1, 0, L};
    FG_Edge(outline, +1, Hgt, Shapes_D, Shapes_D, false, false, 3073);
    Put(outline, {1, 0, -L});
    if (c.ext > 0) {
      // Uncut corners: the allowance, down the straight then the extension, the end, back up.
      Put(outline, {1, -Shapes_D, 0, 1, 0, -TB, 1, 0, -c.ext, 3073, -Hgt, 0, 1, 0, TB, 1, 0, c.ext, 1, -Shapes_D, 0});
    } else {
      FG_Edge(outline, -1, Hgt, Shapes_D, Shapes_D, false, false, 3073);
    }
    Put(outline, {253});
    Expect_Stream_Near(Stream(Outline_List, Outline_Cnt), outline);
    EXPECT_TRUE(Contour().closed);
    EXPECT_DOUBLE_EQ(Kind_Now[11], 0.207 + c.ext * Hgt / 1e6);
  }
  // The inner plate always ends in an ordinary connection end.
  Lists_Empty();
  Level(Erubo_UchiEdge, L);
  Plate("Uchi", 1);
  EXPECT_TRUE(Contour().closed);
}

// An outer plate whose top side drops 60 over two pieces (400 then 300 along the plate): it starts 60 in,
// leans to the left edge at end 1 and is 360 wide there, 300 at end 2. A shop checks that it closes, that
// the lean runs over the whole plate, and the trapezoid's area.
TEST_F(Tuma_Erubo_Test, LeaningOuterPlateClosesAndMeasuresAsATrapezoid) {
  Seam_Cuts();
  Part_Block[52] = 60;
  Part_Block[17] = 0;
  Part_Block[1] = 360;
  auto& t = Erubo_SotoEdge;
  t = {};
  t[1][1] = {-60.0 * 400 / 700, 400, std::hypot(60.0 * 400 / 700, 400), "", "", 180, 180};
  t[2][1] = {-60.0 * 300 / 700, 300, std::hypot(60.0 * 300 / 700, 300), "", "", 180, 180};
  t[1][2] = {0, 400, 400, "", "", 180, 180};
  t[2][2] = {0, 300, 300, "", "", 180, 180};
  TumaIta_Erubo_R(Part_View, {2, 360, 300, "Soto", 700, std::atan2(700, 60) * 180 / PI, 0, 0, TA, TB, 2, 1});
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  const Contour_Walk w = Contour();
  EXPECT_TRUE(w.closed);
  EXPECT_EQ(w.points.front(), (std::pair<double, double>{60, 0}));
  // The lean cuts: plain at the low corner, slope between the pieces, skew at the high corner.
  EXPECT_EQ(t[1][1].Cut_S, "ハゼ直角カット");
  EXPECT_EQ(t[1][1].Cut_E, "ハゼ勾配カット");
  EXPECT_EQ(t[2][1].Cut_E, "ハゼ勾配斜めカット");
  EXPECT_EQ(SetuCut_B_Sta, "ハゼ勾配斜めカット");
  EXPECT_EQ(SetuCut_A_End, "ハゼ直角カット");
  // (360 + 300) / 2 × 700 + the straights 50 × 360 + 40 × 300.
  EXPECT_NEAR(Kind_Now[11], 0.231 + 0.018 + 0.012, 1e-12);
  // The body starts where the plate does: the offset, not the allowance.
  EXPECT_EQ(Kei_List[2], 60);
  // The boundary line between the pieces spans the top width with both edges' lean of the last piece.
  EXPECT_NEAR(Kei_List[8], -60.0 * 300 / 700 + 360, 1e-12);
}

// The inner plate of an inner taper elbow whose straight at an end is too short for its seam (the end's
// flag -1, square-cut corners there): that straight is a plain move on the plate edge, the taper beside
// it is seamed on both long edges and cut square where it meets the straight, so its seam comes back to
// the plate edge. The plate is 300 wide, its body drawn from where the shape points start (6 in, on the
// inner allowance, when end B's first corner is uncut; on the contour's start when it is cut). Straights
// of 7 where short and 80 where long, the taper 500; slots 28 and 29 say which legs have a straight.
TEST_F(Tuma_Erubo_Test, InnerTaperPlateWithShortStraightsCloses) {
  Seam_Cuts();
  Shape("内ﾃｰﾊﾟｰｴﾙﾎﾞ");
  struct Case {
    const char* name;
    int16_t n1, n2;               // the flags of end A (plate end 1) and end B (plate end 2)
    std::vector<double> pieces;   // from end B to end A
  };
  const Case cases[] = {
      {"short straight at end A", -1, 0, {80, 500, 7}},
      {"short straight at end B", 0, -1, {7, 500, 80}},
      {"short straights at both ends", -1, -1, {7, 500, 7}},
      {"two pieces, short straight at end B", 0, -1, {7, 500}},
      {"two pieces, short straight at end A", -1, 0, {500, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lists_Empty();
    Corner_RightCut_W = {0, c.n1, c.n2};
    const auto n = static_cast<int16_t>(c.pieces.size());
    const bool straightA = n == 3 || c.n1 == -1, straightB = n == 3 || c.n2 == -1;
    Part_Block[28] = straightA ? TA + c.pieces.back() : 0;
    Part_Block[29] = straightB ? TB + c.pieces.front() : 0;
    auto& t = Erubo_UchiEdge;
    t = {};
    double len = 0;
    for (int16_t h = 1; h <= n; ++h) {
      const double d = c.pieces[static_cast<std::size_t>(h - 1)];
      len += d;
      for (std::size_t e : {1, 2}) t[static_cast<std::size_t>(h)][e] = {0, d, d, "", "", 180, 180};
    }
    ASSERT_NO_THROW(TumaIta_Erubo_R(Part_View, {n, Hgt, Hgt, "Uchi", len, 0, 0, 0, TA, TB, 2, 1}));
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
    const Contour_Walk w = Contour();
    EXPECT_TRUE(w.closed);
    // The short straights: plain moves of 7 up the left plate edge and down the right one, where the
    // shape points put the body's edges: their start and 300 to the right of it.
    const bool shortA = c.n1 == -1, shortB = c.n2 == -1;
    const double body = Kei_List[2];
    EXPECT_EQ(body, shortB || !straightB ? 0 : Inner);  // end B cut square, or where the taper meets it
    int plain = 0;
    for (std::size_t i = 1; i < w.points.size(); ++i) {
      const double dx = w.points[i].first - w.points[i - 1].first, dy = w.points[i].second - w.points[i - 1].second;
      if (dx != 0 || std::fabs(dy) != 7) continue;
      ++plain;
      EXPECT_NEAR(w.points[i].first, dy > 0 ? body : body + Hgt, 1e-9) << "plain move " << plain;
    }
    EXPECT_EQ(plain, 2 * (shortA + shortB));
    // The cuts between the taper and a short straight are square on both edges; an end with a short
    // straight is cut square at both its corners.
    const std::size_t taper = shortB ? 2 : 1;
    const std::string Sq = Tuma_Cut_Square;
    if (shortA) {
      EXPECT_EQ(t[static_cast<std::size_t>(n - 1)][1].Cut_E, Sq);
      EXPECT_EQ(t[static_cast<std::size_t>(n - 1)][2].Cut_S, Sq);
      EXPECT_EQ(SetuCut_B_Sta, Sq);
      EXPECT_EQ(SetuCut_B_End, Sq);
    }
    if (shortB) {
      EXPECT_EQ(t[taper][1].Cut_S, Sq);
      EXPECT_EQ(t[taper][2].Cut_E, Sq);
      EXPECT_EQ(SetuCut_A_Sta, Sq);
      EXPECT_EQ(SetuCut_A_End, Sq);
    }
    // The shape points take the whole plate: 300 × the developed length.
    EXPECT_NEAR(Kind_Now[12], (Hgt * len + TA * Hgt + TB * Hgt) / 1e6, 1e-12);
  }
}

// Combinations that would leave the contour open, and tables that would overrun, end the development.
TEST_F(Tuma_Erubo_Test, PlatesThatCannotCloseAreDevelopmentErrors) {
  Level(Erubo_SotoEdge, L);
  Level(Erubo_UchiEdge, L);
  EXPECT_THROW(TumaIta_Erubo_R(Part_View, {4, Hgt, Hgt, "Soto", L, 0, 0, 0, TA, TB, 2, 1}), Tenkai_Error);
  EXPECT_THROW(TumaIta_Erubo_R(Part_View, {1, Hgt, Hgt, "Soto", L, 0, 0, 21, TA, TB, 2, 1}), Tenkai_Error);
  EXPECT_THROW(TumaIta_Erubo_R(Part_View, {1, Hgt, Hgt, "Hidari", L, 0, 0, 0, TA, TB, 2, 1}), Tenkai_Error);
  // A branch piece lying in a direction the joined ends have no rule for.
  Entered_Shape("２又_R-S");
  Muki_Tate = "斜め";
  EXPECT_THROW(TumaIta_Erubo_R(Part_View, {1, Hgt, Hgt, "Soto", L, 0, 0, 0, TA, TB, 2, 1}), Tenkai_Error);
}

// The openings of face 3 on the outer plate, measured from X for a left-hand item: the seam allowance
// across (uncut corner), along less the straight of end 2; face 4 on the inner plate from X2.
TEST_F(Tuma_Erubo_Test, OpeningsArePlacedFromTheSideTheItemMeasuresThem) {
  Level(Erubo_SotoEdge, L);
  Level(Erubo_UchiEdge, L);
  Kaikou_List[3][0] = {3, "丸", 100, 250, 200, 0, 60, 60, 2, 0, 0};
  Kaikou_List[4][0] = {4, "丸", 120, 300, 180, 0, 50, 50, 2, 0, 0};
  Plate("Soto", 1);
  EXPECT_EQ(Kaikou_PosTable[3][0].X, 100 + Shapes_D);
  EXPECT_EQ(Kaikou_PosTable[3][0].Y, 250 - TB);
  EXPECT_EQ(Tuma_KaikouSide, 1);
  // The opening is cut inside the plate's group, before its start entry.
  EXPECT_EQ(Outline_List[1], 5);
  Plate("Uchi", 1);
  EXPECT_EQ(Kaikou_PosTable[4][0].X, 180 + Shapes_D);
  EXPECT_EQ(Tuma_KaikouSide, 2);
  Expect_Groups(2);
}

// A blank row ends the face's openings on the plate: a row entered after it is placed nowhere, so it is not
// cut either, least of all at the plate's origin (0, 0). The first row stands where it was measured.
TEST_F(Tuma_Erubo_Test, AnOpeningAfterABlankRowIsNotCutAtTheOrigin) {
  Level(Erubo_SotoEdge, L);
  Kaikou_List[3][0] = {3, "丸", 100, 250, 200, 0, 60, 60, 2, 1, 1};
  Kaikou_List[3][2] = {3, "丸", 150, 400, 150, 0, 80, 80, 2, 1, 1};
  Plate("Soto", 1);
  const Entries s = Stream(Outline_List, Outline_Cnt);
  // 99, then the one opening: its mark at (100 + 10, 250 - 40), the circle of radius 30; then the plate's
  // start.
  Expect_Stream_Near(Entries(s.begin(), s.begin() + 7), {99, 5, 100 + Shapes_D, 250 - TB, 6, 30, 4});
}

// Part 1: the level outer and inner plate of a round elbow with ribs; part 2: an outer plate whose top side
// drops 60, and the outer plate of a branch piece ending in its joined end. FG ends whose straights are
// the flange margin.
TEST_F(Tuma_Erubo_Test, PicturesOfTheOuterAndInnerPlates) {
  Rib_Ari = -1;
  Parts_Clear();
  Begin_Part(2, 1);
  Level(Erubo_SotoEdge, L);
  Level(Erubo_UchiEdge, L);
  Erubo_RibOut[1].pos = 150;
  Erubo_RibOut[2].pos = 450;
  Erubo_RibIn[1].pos = 200;
  for (const char* side : {"Soto", "Uchi"}) {
    const int16_t ribs = side == std::string("Soto") ? 2 : 1;
    TumaIta_Erubo_R(Part_View, {1, Hgt, Hgt, side, L, 0, 0, ribs, Shapes_F, Shapes_F, 2, 1});
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  }
  Part_Close(Part_View);

  Seam_Cuts();
  Begin_Part(2, 2);
  Part_Block[52] = 60;
  Part_Block[1] = 360;
  auto& t = Erubo_SotoEdge;
  t = {};
  t[1][1] = {-60, L, std::hypot(60, L), "", "", 180, 180};
  t[1][2] = {0, L, L, "", "", 180, 180};
  TumaIta_Erubo_R(Part_View,
                  {1, 360, Hgt, "Soto", L, std::atan2(L, 60) * 180 / PI, 0, 0, Shapes_F, Shapes_F, 2, 1});
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  Part_Block[52] = 0;
  Part_Block[1] = Hgt;
  Level(Erubo_SotoEdge, L);
  Entered_Shape("２又_R-S");
  TumaIta_Erubo_R(Part_View, {1, Hgt, Hgt, "Soto", L, 0, 0, 0, Shapes_F, Shapes_F, 2, 1});
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  Part_Close(Part_View);
  View_Scale = Preview_Scale(L, L);
  Png(2, "erubo_side_plates");
  SUCCEED();
}

}  // namespace
}  // namespace mrx6
