#include "mrx6/development/hopper/paddle3.h"

#include <gtest/gtest.h>

#include "mrx6/development/entered_item_fixture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mrx6/development/core/error.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/hopper/paddle_fixture.h"
#include "mrx6/development/core/view.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/sketch/arc_division.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace hagoita_three_test {

// The strip of the ﾊｺﾞｲﾀ fixture in three pieces, with the end-plate seams 12 (double, the sides' joining
// seam) and 6 (single, the crossing piece's cuts) and slope cuts that run 1 along the edge.
class Hagoita_Three_Test : public Tuma_Hagoita_Test {
 protected:
  static constexpr double JW = 12, JS = 6, D = Shapes_D;

  void SetUp() override {
    Tuma_Hagoita_Test::SetUp();
    TumaIta_Bunkatu = 4;
    TumaHazeSiro_W = JW;
    TumaHazeSiro_S = JS;
    for (std::size_t row : {1, 2}) HazeCut_Table[row].勾配カット_ha1 = 1;
  }
  void Three() { Strip(TumaIta_Hagoita_3Mai); }
  // An FG tab with uncut corners, as FG_Edge of the shapes fixture, whose steps over the allowance follow
  // the seam slope: they climb the slope cut's run 1 over the allowance, so the flange below stands 1
  // shorter.
  static void FG_Sloped(Entries& e, double sign, double width) {
    const double s = sign, F = Shapes_F, K = Shapes_K;
    Put(e, {1, 0, s * (F - 1), 1, s * D, s * 1, 1, 0, s * K, 3073, s * width, 0});
    Put(e, {1, 0, -s * K, 1, s * D, -s * 1, 1, 0, -s * (F - 1)});
  }

  struct Move {
    double code, dx, dy;
  };
  // The moves of contour n (1-based, counted by their start entries) from its start entry to its 253.
  static std::vector<Move> Moves(int n) {
    const Entries s = Stream(Outline_List, Outline_Cnt);
    int seen = 0;
    std::vector<Move> m;
    for (std::size_t i = 0; i + 3 < s.size(); ++i) {
      if (s[i] == 99 && s[i + 1] == 4 && ++seen == n) {
        for (std::size_t j = i + 4; s[j] != 253; j += 3) m.push_back({s[j], s[j + 1], s[j + 2]});
        break;
      }
    }
    return m;
  }
  // The lengths of the runs marked as connection edges of both kinds (3073) in contour n.
  static std::vector<double> Marked_Runs(int n) {
    std::vector<double> r;
    for (const Move& m : Moves(n)) {
      if (m.code == 3073) r.push_back(std::hypot(m.dx, m.dy));
    }
    return r;
  }
};

// A level strip (no offsets, no flares): side 1 is S1 60, taper 300, S2 70 up to its cut, the crossing piece
// 590 × 200, side 2 the same as side 1 from its cut up. Every bend within a side runs straight through;
// the cut ends take slope cuts (run 1, rise the seam), so the contours meet the cut edges at the plate
// corners; the FG ends keep their uncut corners on the allowance, stepping over it along the seam slope.
TEST_F(Hagoita_Three_Test, LevelStripGoldenStreams) {
  Sides(0, 0, 0, 0);
  Three();

  Entries o{99, 4, 0, 0, 1, 0, T1, 1, 0, Taper, 1, 0, T2 - 1, 4097, D, 1};
  Put(o, {4097, 1, JW, 3073, W - 2, 0, 4097, 1, -JW});
  Put(o, {4097, D, -1, 1, 0, -(T2 - 1), 1, 0, -Taper, 1, 0, -T1});
  FG_Sloped(o, -1, W);
  Put(o, {253});
  // The crossing piece: slope cuts at all four corners, its cuts on the single seam 6.
  Put(o, {99, 4, 0, 0, 4097, -D, 1, 1, 0, L2 - 2, 4097, D, 1});
  Put(o, {4097, 1, JS, 3073, W - 2, 0, 4097, 1, -JS});
  Put(o, {4097, D, -1, 1, 0, -(L2 - 2), 4097, -D, -1});
  Put(o, {4097, -1, -JS, 3073, -(W - 2), 0, 4097, -1, JS, 253});
  // Side 2 from its cut.
  Put(o, {99, 4, 0, 0, 4097, -D, 1, 1, 0, T2 - 1, 1, 0, Taper, 1, 0, T1});
  FG_Sloped(o, +1, W);
  Put(o, {1, 0, -T1, 1, 0, -Taper, 1, 0, -(T2 - 1), 4097, -D, -1});
  Put(o, {4097, -1, -JW, 3073, -(W - 2), 0, 4097, -1, JW, 253});
  Expect_Stream_Near(Stream(Outline_List, Outline_Cnt), o);
  EXPECT_EQ(Closed_Contours(), 3);

  // Fold lines at the bends of each side (the cut is no fold), the joint lines of end 1 round their
  // allowance 40; the crossing piece has none.
  Expect_Stream_Near(Stream(Kei_List, Kei_Cnt),
                {99, 4,  D,  0,   1,  0,  T1, 1, W,  0,  20, -W, 0,  1, 0, Taper, 1, W, 0,   20, -W,  0,  1, 0,
                 T2, 1,  W,  0,   1,  0,  -T2, 1, 0, -Taper, 1, 0, -T1, 1, -W, 0,  20, W, 0, 1,   0,  -A1, 1, -W,
                 0,  1,  0,  A1,  254,
                 99, 4,  0,  0,   1,  0,  L2, 1, W,  0,  1,  0, -L2, 1, -W, 0,  254,
                 99, 4,  0,  0,   1,  0,  T2, 1, W,  0,  20, -W, 0,  1, 0, Taper, 1, W, 0,   20, -W,  0,  1, 0,
                 T1, 1,  W,  0,   20, -W, 0,  1, 0,  A1, 1,  W,  0, 1, 0, -A1,  1, 0, -T1, 1,  0,  -Taper, 1, 0,
                 -T2, 1, -W, 0,   254});
  Expect_Stream_Near(Stream(Rib_List, Rib_Cnt), {99, 253, 99, 253, 99, 253});
  Expect_Stream_Near(Stream(Ori_List, Ori_Cnt), {99, 253, 99, 253, 99, 253});
  // Sides: 200 × 430, the joint strip 200 × 40 and the joining seam 200 × 12; the crossing piece 590 × 200
  // and its two single seams 200 × 6.
  EXPECT_NEAR(Plate_Area(3), 0.086 + 0.008 + 0.0024, 1e-12);
  EXPECT_NEAR(Plate_Area(4), 0.118 + 0.0024, 1e-12);
  EXPECT_NEAR(Plate_Area(5), 0.086 + 0.008 + 0.0024, 1e-12);
  EXPECT_EQ(Edge_Flag, 0);
}

// The seam-free pattern: the cut edges lose HN1W (sides) and HN1 (crossing piece) at both ends from
// pattern 1 on; pattern 2 also frees HN2W of the sides' S2 edges at the cut and HN2 of the crossing piece's
// first long edge at both ends (its second only with the box pattern 2). Either end-plate seam 0 frees
// nothing.
TEST_F(Hagoita_Three_Test, SeamFreeLengthsAtTheCuts) {
  Sides(0, 0, 0, 0);
  Tuma_Set.ハゼ抜き長さ = 15;
  Tuma_Set.ハゼ抜き長さ_重ね回避 = 25;
  Tuma_Set.ハゼ抜き長さ_W = 20;
  Tuma_Set.ハゼ抜き長さ_重ね回避_W = 30;
  struct Case {
    int16_t pattern, box;
    double s;  // TumaHazeSiro_S
    double hn1, hn2, hn1w, hn2w;
    bool second_free;
  };
  const Case cases[] = {
      {0, 0, JS, 0, 0, 0, 0, false},     {1, 0, JS, 15, 0, 20, 0, false}, {2, 0, JS, 15, 25, 20, 30, false},
      {2, 2, JS, 15, 25, 20, 30, true},  {2, 2, 0, 0, 0, 0, 0, false},    {3, 2, JS, 0, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("pattern " + std::to_string(c.pattern) + " box " + std::to_string(c.box) + " S " +
                 std::to_string(c.s));
    Lists_Empty();
    Tuma_Set.ハゼ抜きパターン = c.pattern;
    Tuma_Set.Boxハゼ抜きパターン = c.box;
    TumaHazeSiro_S = c.s;
    Three();
    EXPECT_EQ(Closed_Contours(), 3);
    // The joining cuts' seams (the FG runs are 200).
    EXPECT_EQ(Marked_Runs(1), (std::vector<double>{W - 2 - 2 * c.hn1w, W}));
    EXPECT_EQ(Marked_Runs(2), (std::vector<double>{W - 2 - 2 * c.hn1, W - 2 - 2 * c.hn1}));
    EXPECT_EQ(Marked_Runs(3), (std::vector<double>{W, W - 2 - 2 * c.hn1w}));
    // Side 1's S2 edge: the seam, the slope cut, then the free length along the strip.
    const std::vector<Move> p1 = Moves(1);
    EXPECT_EQ(p1[2].dy, T2 - 1 - c.hn2w);
    if (c.hn2w > 0) { EXPECT_EQ(p1[4].dy, c.hn2w); }
    // The crossing piece's first long edge: free at both ends; its second only by the box pattern.
    const std::vector<Move> p2 = Moves(2);
    const std::size_t main1 = c.hn2 > 0 ? 2 : 1;
    EXPECT_EQ(p2[main1].dy, L2 - 2 - 2 * c.hn2);
    const double second = c.second_free ? L2 - 2 - 2 * c.hn2 : L2 - 2;
    EXPECT_NE(std::find_if(p2.begin(), p2.end(), [&](const Move& m) { return m.dy == -second; }), p2.end());
  }
}

// A tapered strip whose sides move 400 sideways over the 300 of the taper (slanted length 500) and whose long
// edges flare 30 and 10: every piece must close, and the areas are the trapezoids the pieces are made of.
TEST_F(Hagoita_Three_Test, FlaredTaperPiecesCloseAndMeasure) {
  Sides(400, 400, 30, 10);
  Three();
  EXPECT_EQ(Closed_Contours(), 3);
  const double s3 = 220, slope = 500;
  // The first piece starts at the flare 30, the third at 0 (the flare leans the other way there).
  EXPECT_EQ(Outline_List[2], 30);
  const double side = T1 * W + slope * (W + s3) / 2 + T2 * s3;
  EXPECT_NEAR(Plate_Area(3), (side + W * A1 + s3 * JW) / 1e6, 1e-9);
  EXPECT_NEAR(Plate_Area(4), (L2 * s3 + 2 * s3 * JS) / 1e6, 1e-9);
  EXPECT_NEAR(Plate_Area(5), (side + W * A1 + s3 * JW) / 1e6, 1e-9);
}

// Without S2 (slot 29 equal to end 2's allowance) the slanted parts run straight into the cuts, slope-cut
// there; the fold at the top of the taper is the cut, so the side's inner shape has no line there.
TEST_F(Hagoita_Three_Test, NoStraightBeforeTheCut) {
  Sides(0, 0, 0, 0);
  Part_Block[29] = A2;
  Three();
  EXPECT_EQ(Closed_Contours(), 3);
  const double taper = Len - T1 - A1 - A2;  // 370
  const std::vector<Move> p1 = Moves(1);
  // S1, the taper up to the slope cut, then the joining cut.
  EXPECT_EQ(p1[1].dy, taper - 1);
  EXPECT_EQ(p1[2].code, 4097);
  EXPECT_EQ(p1[3].dx, 1);
  EXPECT_EQ(p1[3].dy, JW);
  EXPECT_NEAR(Plate_Area(3), (W * (T1 + taper) + W * A1 + W * JW) / 1e6, 1e-12);
  // Side 1's inner shape: the fold above S1 only.
  const Entries k = Stream(Kei_List, Kei_Cnt);
  EXPECT_EQ(std::count(k.begin(), k.begin() + 40, 20.0), 2);  // the S1 fold and the end-1 joint line
}

// The step case (slot 28 + slot 29 = slot 12) with a side offset of 20 and the S1 straights drawn without
// seam: the S1 parts are plain moves, the step edges of side 1 are cut slope then V notch going up and V
// notch then slope going down, both end-1 corners of each side square-cut.
TEST_F(Hagoita_Three_Test, StepCaseWithShortStraightsAtEndOne) {
  Part_Block[28] = 250;
  Part_Block[29] = 250;
  Sides(20, 20, 0, 0);
  Corner_RightCut_W = {0, -1, 0};
  Three();
  EXPECT_EQ(Closed_Contours(), 3);
  const std::vector<Move> p1 = Moves(1);
  // S1 = 250 - 40 = 210, a plain move; then the step of 20 with its slope start.
  EXPECT_EQ(p1[0].code, 1);
  EXPECT_EQ(p1[0].dy, 210);
  EXPECT_EQ(p1[1].code, 4097);
  EXPECT_EQ(SetuCut_B_Sta, "ハゼ直角カット");
  EXPECT_EQ(SetuCut_B_End, "ハゼ直角カット");
}

// Openings go to the pieces whole, by face: face 3 on side 1 (from end 1, across from X2), face 5 on the
// crossing piece (turned a quarter), face 4 on side 2 (from the cut, across from X); a louvre chamber's
// face 1 on the crossing piece at its origin. Each is cut inside its piece's group.
TEST_F(Hagoita_Three_Test, OpeningsByFace) {
  Sides(0, 0, 0, 0);
  Kaikou_List[3][0] = {3, "丸", 50, 80, 150, 0, 40, 40, 2, 0, 0};
  Kaikou_List[5][0] = {5, "丸", 0, 0, 300, 90, 50, 50, 2, 0, 0};
  Kaikou_List[4][0] = {4, "丸", 70, 450, 130, 50, 40, 40, 2, 0, 0};
  Three();
  // Face 3: X = 150 + the allowance of the uncut corner 10; Y = 80 - 40 on S1 (80 <= slot 28).
  EXPECT_EQ(Kaikou_PosTable[3][0].X, 160);
  EXPECT_EQ(Kaikou_PosTable[3][0].Y, 40);
  // Face 5: X from Y2, Y from X2.
  EXPECT_EQ(Kaikou_PosTable[5][0].X, 90);
  EXPECT_EQ(Kaikou_PosTable[5][0].Y, 300);
  // Face 4 beyond the taper (450 > 100 + 300): Y = Y2 = 50 from the cut; X from X.
  EXPECT_EQ(Kaikou_PosTable[4][0].X, 70);
  EXPECT_EQ(Kaikou_PosTable[4][0].Y, 50);
  // Every piece's group holds its one opening before its start entry.
  const Entries s = Stream(Outline_List, Outline_Cnt);
  int groups = 0;
  for (std::size_t i = 0; i + 1 < s.size(); ++i) {
    if (s[i] == 99) {
      ++groups;
      EXPECT_NE(s[i + 1], 4) << "piece " << groups << " has no opening";
    }
  }
  EXPECT_EQ(groups, 3);

  Lists_Empty();
  Kaikou_List_Erase();
  Entered_Shape("ｶﾞﾗﾘﾁｬﾝﾊﾞｰ");  // developed under the name ﾊｺﾞｲﾀ
  Kaikou_List[1][0] = {1, "四角", 100, 200, 100, 390, 60, 80, 1, 0, 0};
  Three();
  const Entries t = Stream(Outline_List, Outline_Cnt);
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i + 1 < t.size(); ++i) {
    if (t[i] == 99) starts.push_back(i);
  }
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_EQ(t[starts[0] + 1], 4);
  EXPECT_NE(t[starts[1] + 1], 4);
  EXPECT_EQ(t[starts[2] + 1], 4);
}

// Ribs: one on each side in its middle (215 along S1 60 + 300 + 70), drawn on side 2 from the cut, and the
// crossing piece's own at the 300 pitch by slot 2: 600 and 629 one at the middle of 590, 630 two 300 apart,
// 330 one, 329 none.
TEST_F(Hagoita_Three_Test, RibsOfTheSidesAndTheCrossingPiece) {
  Sides(0, 0, 0, 0);
  One_Rib(215);
  struct Case {
    double cross;
    Entries ribs2;  // the crossing piece's rib group
  };
  const Case cases[] = {
      {600, {99, 99, 4, 0, 0, 4, 0, 295, 10, W, 0, 253}},
      {629, {99, 99, 4, 0, 0, 4, 0, 309.5, 10, W, 0, 253}},
      {630, {99, 99, 4, 0, 0, 4, 0, 160, 10, W, 0, 4, 0, 300, 10, -W, 0, 253}},
      {330, {99, 99, 4, 0, 0, 4, 0, 160, 10, W, 0, 253}},
      {329, {99, 99, 4, 0, 0, 253}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cross);
    Lists_Empty();
    Part_Block[2] = c.cross;
    Three();
    const Entries r = Stream(Rib_List, Rib_Cnt);
    const Entries side1{99, 99, 4, D, 0, 4, 0, 215, 10, W, 0, 253};
    Expect_Stream_Near(Entries(r.begin(), r.begin() + 12), side1);
    Expect_Stream_Near(Entries(r.begin() + 12, r.begin() + 12 + static_cast<long>(c.ribs2.size())), c.ribs2);
    // Side 2 from its cut: the rib 430 - 215 = 215 up, from the first long edge across.
    const Entries side3{99, 99, 4, 0, 0, 4, 0, 215, 10, W, 0, 253};
    Expect_Stream_Near(Entries(r.end() - 12, r.end()), side3);
  }
}

// Straights that overrun the item leave the sides undrawable, and more ribs than the tables hold overrun
// them: both stop the development.
TEST_F(Hagoita_Three_Test, StripsThatCannotBeDrawnAreDevelopmentErrors) {
  Sides(0, 0, 0, 0);
  Part_Block[28] = 300;
  Part_Block[29] = 201;
  EXPECT_THROW(Three(), Tenkai_Error);
  Part_Block[29] = 100;
  Rib_Ari = -1;
  Rib_Pitch_Count = 21;
  EXPECT_THROW(Three(), Tenkai_Error);
}

// Part 1: the level strip in three pieces; part 2: the flared taper with ribs.
TEST_F(Hagoita_Three_Test, PicturesOfTheThreePieces) {
  Parts_Clear();
  Begin_Part(2, 1);
  Sides(0, 0, 0, 0);
  One_Rib(215);
  Three();
  Part_Close(Part_View);
  Begin_Part(2, 2);
  Rib_Ari = 0;
  Sides(400, 400, 30, 10);
  Three();
  Part_Close(Part_View);
  View_Scale = Preview_Scale(3 * W + 600, 700);
  Png(2, "hagoita_three_pieces");
  SUCCEED();
}

}  // namespace hagoita_three_test
}  // namespace mrx6
