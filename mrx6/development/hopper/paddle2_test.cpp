#include "mrx6/development/hopper/paddle2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "mrx6/common/numeric.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/hopper/paddle_fixture.h"
#include "mrx6/development/core/view.h"
#include "mrx6/sketch/arc_division.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace hagoita_two_test {

// The strip of the paddle fixture with end-plate seams of 8 (double) and 6 (single) and centre-joint
// allowances of 12 and 9 for the areas.
class Hagoita_Two_Test : public Tuma_Hagoita_Test {
 protected:
  void SetUp() override {
    Tuma_Hagoita_Test::SetUp();
    TumaHazeSiro_W = 8;
    TumaHazeSiro_S = 6;
    Tuma_Set.一般繋ぎﾊｾﾞ_ｾﾝﾀｰ_W = 12;
    Tuma_Set.一般繋ぎﾊｾﾞ_ｾﾝﾀｰ_S = 9;
    Tuma_Set.ハゼ抜きパターン = 0;
    Tuma_Set.Boxハゼ抜きパターン = 0;
  }
  void Center() { Strip(TumaIta_Hagoita_2Mai_Center); }
  void Corner() { Strip(TumaIta_Hagoita_2Mai_Corner); }
  // The entries of contour group g (1 or 2) of the outline: from its 99 to its 253.
  static Entries Group(int g) {
    const Entries s = Stream(Outline_List, Outline_Cnt);
    auto from = s.begin();
    for (int i = 1; i < g; ++i) from = std::find(from, s.end(), 253.0) + 1;
    const auto to = std::find(from, s.end(), 253.0);
    return {from, to == s.end() ? to : to + 1};
  }
};

// Joined at the centre, level, crossing part 1000 (990 after the correction, halves of 495) with one rib
// on each side: piece 2 starts on the centre cut with a square step out of its seam, runs up side 2, across
// the top end and back down to the cut, which it closes with the single centre seam (6).
TEST_F(Hagoita_Two_Test, CentreJoinedGoldenStreams) {
  Sides(0, 0, 0, 0);
  Part_Block[2] = 1000;
  One_Rib(215);
  Center();
  EXPECT_EQ(Closed_Contours(), 2);
  const double h = 495;

  Entries o{99, 4, 0, 0, 4097, -Shapes_D, 0, 1, 0, h - VRun, 4097, VRise, VRun};  // E4b: square, V
  Seam(o, +1, T2, true, false);
  Seam(o, +1, Taper, false, false);
  Seam(o, +1, T1, false, false);
  FG_Edge(o, +1, W, Shapes_D, Shapes_D, false, false, 3073);
  Seam(o, -1, T1, false, false);
  Seam(o, -1, Taper, false, false);
  Seam(o, -1, T2, false, true);
  Put(o, {4097, VRise, -VRun, 1, 0, -(h - VRun), 4097, -Shapes_D, 0});  // E11a: V, square
  Put(o, {4097, 0, -6, 3073, -W, 0, 4097, 0, 6, 253});                 // the centre cut
  Expect_Stream_Near(Group(2), o);

  // Piece 2's body: the bend into side 2 after the half, side 2's folds, round the top joint, back down
  // and across the cut without a line.
  const Entries k = Stream(Kei_List, Kei_Cnt);
  const auto second = static_cast<std::size_t>(std::find(k.begin() + 1, k.end(), 99.0) - k.begin());
  Expect_Stream_Near({k.begin() + static_cast<long>(second), k.end()},
                {99, 4, 0,  0,  1,  0,   h, 1,  W,  0,  20, -W, 0,  1,  0,   T2,  1, W,  0,  20, -W, 0,   1,  0,
                 Taper, 1, W, 0, 20, -W,  0, 1,  0,  T1, 1,  W,  0, 20, -W, 0,   1,  0, A1, 1,  W,  0,   1,  0,
                 -A1, 1, 0, -T1, 1, 0, -Taper, 1, 0, -T2, 1,  0,  -h, 1, -W, 0, 254});
  // n = Int(1000 / 300 + 0.9) - 1 = 3: margin (990 - 600) / 2 = 195; the middle line falls on the cut.
  // Piece 1 draws the line at 195, piece 2 the one 300 past the cut, then moves on to the bend.
  Expect_Stream_Near(Stream(Rib_List, Rib_Cnt),
                {99, 99, 4, Shapes_D, 0, 4, 0, 215, 10, W, 0, 4, -W, 215 + 195, 10, W, 0, 253,
                 99, 99, 4, 0,        0, 4, 0, 300, 10, W, 0, 4, -W, 195,       4,  0, 215, 10, W, 0, 253});
  Expect_Stream_Near(Stream(Ori_List, Ori_Cnt), {99, 253, 99, 253});
  // Each piece: 200 × (430 + 495), its end-1 strip 200 × 40 and its centre seam 200 × 12 or 200 × 9.
  EXPECT_NEAR(Plate_Area(3), 0.185 + 0.008 + 0.0024, 1e-12);
  EXPECT_NEAR(Plate_Area(4), 0.185 + 0.008 + 0.0018, 1e-12);
  EXPECT_EQ(Plate_Area(5), 0);
}

// The crossing ribs split at the centre: lines per half and where piece 2 starts them.
TEST_F(Hagoita_Two_Test, CentreJoinedCrossingRibs) {
  struct Case {
    double cross;
    int per_half;
    double first2;  // piece 2's first line from the cut
  };
  const Case cases[] = {{1000, 1, 300}, {1300, 2, 150}, {600, 0, 0}, {300, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cross);
    Lists_Empty();
    Sides(0, 0, 0, 0);
    Part_Block[2] = c.cross;
    One_Rib(215);
    Center();
    const Entries r = Stream(Rib_List, Rib_Cnt);
    const auto second = static_cast<std::size_t>(std::find(r.begin() + 2, r.end(), 99.0) - r.begin());
    int lines1 = 0, lines2 = 0;
    for (std::size_t i = 5; i < second; i += 3) lines1 += r[i] == 10 ? 1 : 0;
    for (std::size_t i = second + 5; i + 2 < r.size(); i += 3) lines2 += r[i] == 10 ? 1 : 0;
    EXPECT_EQ(lines1, 1 + c.per_half);
    EXPECT_EQ(lines2, c.per_half + 1);
    if (c.per_half > 0) {
      EXPECT_EQ(r[second + 7], c.first2);
    }
    // Piece 2 reaches the end of its half before side 2's rib: its y moves add up to 495 + 215 for 1000.
    double y = 0;
    for (std::size_t i = second + 5; i + 2 < r.size(); i += 3) y += r[i + 2];
    EXPECT_NEAR(y, (c.cross - 10) / 2 + 215, 1e-9);
  }
}

// Openings: face 3 on piece 1, face 4 on piece 2 from the centre cut, and the crossing part's openings on
// the half that holds them; one across the cut cannot be cut from either piece.
TEST_F(Hagoita_Two_Test, CentreJoinedOpeningsGoToTheirHalves) {
  Sides(0, 0, 0, 0);
  Part_Block[2] = 1000;  // halves of 495
  Kaikou_List[3][0] = {3, "丸", 0, 80, 100, 0, 40, 40, 2, 0, 0};
  Kaikou_List[4][0] = {4, "丸", 110, 50, 0, 0, 40, 40, 2, 0, 0};
  Kaikou_List[5][0] = {5, "丸", 0, 0, 200, 90, 100, 100, 2, 0, 0};  // 150 to 250 along: piece 1
  Kaikou_List[5][1] = {5, "丸", 0, 0, 700, 60, 100, 100, 2, 0, 0};  // 650 to 750: piece 2
  Center();
  // The openings stand between a piece's 99 and its start entry: a mark (5, x, y) and a circle (6, r) each.
  for (int g : {1, 2}) {
    SCOPED_TRACE(g);
    const Entries e = Group(g);
    std::size_t i = 1;
    int marks = 0;
    while (i < e.size() && e[i] != 4) {
      marks += e[i] == 5 ? 1 : 0;
      i += e[i] == 5 ? 3 : 2;
    }
    EXPECT_EQ(marks, 2);  // a side face and one crossing opening
    EXPECT_TRUE(Walk_Contour(e, i).closed);
  }
  // Piece 1 as on the whole strip: the crossing opening 10 + 90 across, 430 + 200 along.
  const Entries g1 = Group(1);
  EXPECT_EQ(g1[7], 100);
  EXPECT_EQ(g1[8], 630);
  EXPECT_EQ(Kaikou_PosTable[3][0].Y, 40);
  // Face 4 from the far end, offset by half the uncorrected crossing part: 500 + 70 + 300 + (100 - 50).
  EXPECT_EQ(Kaikou_PosTable[4][0].Y, 500 + T2 + Taper + 50);
  // The second crossing opening 700 - 495 from the cut, across by its Y2 from the start of piece 2.
  EXPECT_EQ(Kaikou_PosTable[5][1].X, 60);
  EXPECT_EQ(Kaikou_PosTable[5][1].Y, 205);

  Lists_Empty();
  Kaikou_List[5][2] = {5, "丸", 0, 0, 470, 60, 100, 100, 2, 0, 0};  // 420 to 520: across the cut at 495
  EXPECT_THROW(Center(), Tenkai_Error);
}

// With the S1 straights drawn without seam on a taper the halves' slanted pieces take slope cuts at their
// S1 ends; both pieces still close and their areas add up to the strip's with a centre seam each.
TEST_F(Hagoita_Two_Test, CentreJoinedTaperWithPlainStraights) {
  Sides(400, 400, 30, 10);
  Corner_RightCut_W[1] = -1;
  for (std::size_t row : {1, 2}) HazeCut_Table[row].勾配カット_ha1 = 1;  // the square end corners lean
  Center();
  EXPECT_EQ(Closed_Contours(), 2);
  const double s3 = 220, h = L2 / 2;
  const double half = T1 * W + 500 * (W + s3) / 2 + (T2 + h) * s3;
  EXPECT_NEAR(Plate_Area(3), (half + W * A1 + s3 * 12) / 1e6, 1e-9);
  EXPECT_NEAR(Plate_Area(4), (half + W * A1 + s3 * 9) / 1e6, 1e-9);
}

// The seam-free lengths at the joints by pattern, and none without both end-plate allowances.
TEST_F(Hagoita_Two_Test, SeamFreeLengthsByPattern) {
  Tuma_Set.ハゼ抜き長さ = 15;
  Tuma_Set.ハゼ抜き長さ_W = 16;
  Tuma_Set.ハゼ抜き長さ_重ね回避 = 25;
  Tuma_Set.ハゼ抜き長さ_重ね回避_W = 26;
  struct Case {
    int16_t pattern;
    double w, s;
    Hagoita_Nuki want;
  };
  const Case cases[] = {
      {0, 8, 6, {0, 0, 0, 0}},    {1, 8, 6, {15, 0, 16, 0}}, {2, 8, 6, {15, 25, 16, 26}},
      {3, 8, 6, {0, 0, 0, 0}},    {2, 0, 6, {0, 0, 0, 0}},   {2, 8, 0, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pattern) + " " + std::to_string(c.w) + " " + std::to_string(c.s));
    Tuma_Set.ハゼ抜きパターン = c.pattern;
    TumaHazeSiro_W = c.w;
    TumaHazeSiro_S = c.s;
    const Hagoita_Nuki hn = Hagoita_Nuki_Now();
    EXPECT_EQ(hn.HN1, c.want.HN1);
    EXPECT_EQ(hn.HN2, c.want.HN2);
    EXPECT_EQ(hn.HN1W, c.want.HN1W);
    EXPECT_EQ(hn.HN2W, c.want.HN2W);
  }
}

// Joined at a corner, level: side 1 alone and the crossing part with side 2. Both close; the cut edge of
// piece 2 leaves HN1 seam-free at both ends with pattern 1, and its crossing part's first edge leaves HN2
// at the cut with pattern 2.
TEST_F(Hagoita_Two_Test, CornerJoinedPiecesCloseAndMeasure) {
  Tuma_Set.ハゼ抜き長さ = 15;
  Tuma_Set.ハゼ抜き長さ_W = 16;
  Tuma_Set.ハゼ抜き長さ_重ね回避 = 25;
  Tuma_Set.ハゼ抜き長さ_重ね回避_W = 26;
  for (int16_t pattern : {0, 1, 2}) {
    SCOPED_TRACE(pattern);
    Lists_Empty();
    Kind_Now = {};
    Sides(0, 0, 0, 0);
    Tuma_Set.ハゼ抜きパターン = pattern;
    Corner();
    EXPECT_EQ(Closed_Contours(), 2);
    // Side 1: 200 × 430, its end-1 strip and its joining seam 200 × 8; piece 2: 200 × (590 + 430), its
    // end-1 strip and the single seam 200 × 6.
    EXPECT_NEAR(Plate_Area(3), 0.086 + 0.008 + 0.0016, 1e-12);
    EXPECT_NEAR(Plate_Area(4), 0.204 + 0.008 + 0.0012, 1e-12);
    const Entries p2 = Group(2);
    // The cut edge runs right to left into the start point: its last move is the seam-free end.
    const std::size_t last = p2.size() - 4;
    if (pattern == 0) {
      EXPECT_EQ(p2[last], 4097);
    } else {
      EXPECT_EQ(p2[last], 1);
      EXPECT_EQ(p2[last + 1], -15);
    }
    // The crossing part's first edge: a plain 25 along the plate from the cut with pattern 2.
    EXPECT_EQ(p2[4] == 1 && p2[5] == 0 && p2[6] == 25, pattern == 2);
  }
}

// Corner joined, level, without seam-free lengths: side 1 alone. Its S2 straight and the cut edge end in
// slope cuts; at a straight continuation (corner angle 180) a slope cut of rise r runs r / tan 88° along
// the edge. The cut edge carries the double joining seam (8) with both edge marks.
TEST_F(Hagoita_Two_Test, CornerJoinedSideOneGoldenStreams) {
  Sides(0, 0, 0, 0);
  One_Rib(215);
  Corner();
  const double r10 = Shapes_D / std::tan(88 * PI / 180), r8 = 8 / std::tan(88 * PI / 180);
  Entries o{99, 4, 0, 0};
  Seam(o, +1, T1, false, false);
  Seam(o, +1, Taper, false, false);
  Put(o, {1, 0, T2 - r10, 4097, Shapes_D, r10});                 // S2 up to the cut
  Put(o, {4097, r8, 8, 3073, W - 2 * r8, 0, 4097, r8, -8});      // the cut edge
  Put(o, {4097, Shapes_D, -r10, 1, 0, -(T2 - r10)});             // S2 down from the cut
  Seam(o, -1, Taper, false, false);
  Seam(o, -1, T1, false, false);
  FG_Edge(o, -1, W, Shapes_D, Shapes_D, false, false, 3073);
  Put(o, {253});
  Expect_Stream_Near(Group(1), o, 1e-6);
  // Fold lines at S1 and at the top of the taper; the pen crosses at the cut without a line.
  const Entries k = Stream(Kei_List, Kei_Cnt);
  const auto second = static_cast<std::size_t>(std::find(k.begin() + 1, k.end(), 99.0) - k.begin());
  Expect_Stream_Near({k.begin(), k.begin() + static_cast<long>(second)},
                {99, 4, Shapes_D, 0, 1, 0, T1, 1, W, 0, 20, -W, 0, 1, 0, Taper, 1, W, 0, 20, -W, 0, 1, 0, T2, 1, W,
                 0,  1, 0, -T2, 1, 0, -Taper, 1, 0, -T1, 1, -W, 0, 20, W, 0, 1, 0, -A1, 1, -W, 0, 1, 0, A1, 254});
  const Entries r = Stream(Rib_List, Rib_Cnt);
  Expect_Stream_Near({r.begin(), r.begin() + 12}, {99, 99, 4, Shapes_D, 0, 4, 0, 215, 10, W, 0, 253});
}

// Corner joined: openings of the crossing part shifted across by the flare when the first long edge leans
// in (slot 52 < 0), face 4 along by the uncorrected crossing part; piece 2 starts at the flare.
TEST_F(Hagoita_Two_Test, CornerJoinedOpeningsAndStart) {
  Sides(400, 400, -20, -20);
  Kaikou_List[5][0] = {5, "丸", 0, 0, 300, 90, 40, 40, 2, 0, 0};
  Kaikou_List[4][0] = {4, "丸", 110, 50, 0, 0, 40, 40, 2, 0, 0};
  Corner();
  EXPECT_EQ(Kaikou_PosTable[5][0].X, 20 + 90);
  EXPECT_EQ(Kaikou_PosTable[5][0].Y, 300);
  EXPECT_EQ(Kaikou_PosTable[4][0].Y, Cross + T2 + 500 + 50);
  const Entries p2 = Group(2);
  const auto at = static_cast<std::size_t>(std::find(p2.begin() + 1, p2.end(), 4.0) - p2.begin());
  // Past the two openings' marks and circles the contour starts at x = 20.
  EXPECT_EQ(p2[at + 1], 20);
  EXPECT_TRUE(Walk_Contour(p2, at).closed);
}

// Corner joined, crossing ribs: 900 gives two lines 300 apart centred on 890 and a move along the edge to
// the bend; 600 one line in the middle and a move back across.
TEST_F(Hagoita_Two_Test, CornerJoinedCrossingRibs) {
  struct Case {
    double cross;
    Entries ribs;  // piece 2's crossing part, before side 2's rib
  };
  const Case cases[] = {
      {900, {4, 0, 295, 10, W, 0, 4, 0, 300, 10, -W, 0, 4, 0, 295}},
      {600, {4, 0, 295, 10, W, 0, 4, -W, 295}},
      {300, {4, 0, 290}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cross);
    Lists_Empty();
    Sides(0, 0, 0, 0);
    Part_Block[2] = c.cross;
    One_Rib(215);
    Corner();
    const Entries r = Stream(Rib_List, Rib_Cnt);
    Entries want{99, 99, 4, 0, 0};
    want.insert(want.end(), c.ribs.begin(), c.ribs.end());
    Put(want, {4, 0, 215, 10, W, 0, 253});
    const auto second = static_cast<std::size_t>(std::find(r.begin() + 2, r.end(), 253.0) - r.begin()) + 1;
    Expect_Stream_Near({r.begin() + static_cast<long>(second), r.end()}, want);
  }
}

// The step case without S2: side 1's slanted edge runs into the cut and its step edge leaves it; both
// pieces close.
TEST_F(Hagoita_Two_Test, CornerJoinedStepWithoutS2Closes) {
  Part_Block[28] = 250;
  Part_Block[29] = A2;  // S2 = 0
  Part_Block[12] = 250 + A2;
  Sides(20, 20, 0, 0);
  Corner();
  EXPECT_EQ(Closed_Contours(), 2);
}

// Strips that could not be cut stop the development before anything is written: straights that overrun
// the item, more side ribs than the rib tables hold, and S1 straights whose seam flag is neither drawn
// nor plain (the pieces would be left out and the contour left open).
TEST_F(Hagoita_Two_Test, StripsThatCannotCloseAreRefused) {
  struct Case {
    const char* name;
    std::function<void()> set;
    bool written;  // the refusal comes only once the contour is drawn
  };
  const Case cases[] = {
      {"overrun", [&] { Part_Block[28] = Part_Block[29] = 300; }, false},
      {"21 ribs",
       [] {
         One_Rib(215);
         Rib_Pitch_Count = 21;
       },
       false},
      {"S1 seam flag 1", [] { Corner_RightCut_W[1] = 1; }, true},
  };
  for (const Case& c : cases) {
    for (const Hagoita_Routine& r : {Hagoita_Routine(TumaIta_Hagoita_1Mai),
                                     Hagoita_Routine(TumaIta_Hagoita_2Mai_Center),
                                     Hagoita_Routine(TumaIta_Hagoita_2Mai_Corner)}) {
      SCOPED_TRACE(c.name);
      Lists_Empty();
      Part_Block[28] = Part_Block[29] = 100;
      Rib_Ari = 0;
      Rib_Pitch_Count = 0;
      Corner_RightCut_W = {0, 0, 0};
      Sides(0, 0, 0, 0);
      c.set();
      EXPECT_THROW(Strip(r), Tenkai_Error);
      if (!c.written) {
        EXPECT_EQ(Outline_Cnt, 0);
      }
    }
  }
}

// PNG sheets of the paddle end plates for a person to look at: one piece, centre joined, corner joined.
TEST_F(Hagoita_Two_Test, PicturesOfPaddleEndPlates) {
  Sides(400, 400, 30, 10);
  for (std::size_t row : {1, 2}) HazeCut_Table[row].勾配カット_ha1 = 1;
  One_Rib(215);
  Kaikou_List[3][0] = {3, "四角", 0, 250, 100, 0, 60, 60, 1, 0, 0};
  Kaikou_List[5][0] = {5, "四角", 0, 0, 150, 100, 80, 40, 1, 0, 0};
  Parts_Clear();
  int16_t p = 1;
  for (const Hagoita_Routine& r : {Hagoita_Routine(TumaIta_Hagoita_1Mai), Hagoita_Routine(TumaIta_Hagoita_2Mai_Center),
                                   Hagoita_Routine(TumaIta_Hagoita_2Mai_Corner)}) {
    Begin_Part(3, p++);
    Strip(r);
    Part_Close(Part_View);
  }
  View_Scale = Preview_Scale(800, 800);
  Png(3, "hagoita_end_plates");
}

}  // namespace hagoita_two_test
}  // namespace mrx6
