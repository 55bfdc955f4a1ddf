#include "mrx6/development/elbow/sides_split.h"

#include <gtest/gtest.h>

#include "mrx6/development/entered_item_fixture.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "mrx6/common/numeric.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/elbow/sides.h"
#include "mrx6/development/elbow/sides_fixture.h"
#include "mrx6/development/core/view.h"
#include "mrx6/sketch/arc_division.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace tuma_split_test {
namespace {

const std::string Slope = Tuma_Cut_Slope;
const std::string Square = Tuma_Cut_Square;
const std::string Uncut = Tuma_Cut_None;
const std::string D = Tuma_Seam_Double;

// The outer plate of the fixture's elbow taken in two: cut at the middle of its 600 arc (split length 50 +
// 300 = 350, rest 50 + 600 + 40 - 350 = 340), so each piece has 300 of the long edges. Centre joint
// allowances 12 (double) and 8 (single).
class Tuma_Erubo_Split_Test : public Tuma_Erubo_Test {
 protected:
  void SetUp() override {
    Tuma_Erubo_Test::SetUp();
    Tuma_Set.一般繋ぎﾊｾﾞ_ｾﾝﾀｰ_W = 12;
    Tuma_Set.一般繋ぎﾊｾﾞ_ｾﾝﾀｰ_S = 8;
    TumaIta_Bunkatu = 2;
  }

  // The outline moves one seam edge appends with the edge mark `flag` on level edges (corner angles 180),
  // worked out on a scratch outline and the part's lists emptied again.
  static Entries Edge(double flag, const std::function<void()>& edge) {
    Lists_Empty();
    Edge_Angle1 = Edge_Angle2 = 180;
    Edge_Flag = flag;
    edge();
    Edge_Flag = 0;
    Entries e = Stream(Outline_List, Outline_Cnt);
    Lists_Empty();
    return e;
  }
  static void Append(Entries& e, const Entries& more) { e.insert(e.end(), more.begin(), more.end()); }

  double shift_ = -1, width_ = -1;
  void Split(int16_t n, double splitPos = TA + 300, double splitRest = 340, int16_t ribs = 0) {
    TumaIta_Erubo_SotoBun(Part_View, {n, Hgt, Hgt, "Soto", L, 0, 0, ribs, TA, TB, 2, 1}, splitPos, splitRest,
                          shift_, width_);
  }
  // The start entries of the two pieces' contours.
  static std::vector<std::size_t> Starts() { return Contour_Starts(Stream(Outline_List, Outline_Cnt)); }
};

// The level plate without joint allowances (the joint edges are plain 3073 runs, the edges beside them
// carry the marks 1024 before and 2048 after the joint on their seamed lines), three ribs at 100, 300 and
// 500 along the plate: the middle one lies on the joint and is drawn in neither piece.
TEST_F(Tuma_Erubo_Split_Test, LevelPlateSplitAtTheMiddleGoldenStreams) {
  Entries lower{99, 4, 0, 0}, upper{99, 4, 0, 0};
  Append(lower, Edge(4096, [] { Haze_Edge(0, 300, Uncut, Slope, D, 300); }));
  Append(lower, {3073, 300, 0});
  Append(lower, Edge(5120, [] { Haze_Edge(0, -300, Square, Uncut, D, 300); }));
  FG_Edge(lower, -1, Hgt, Shapes_D, Shapes_D, false, false, 3073);
  Put(lower, {253});
  Append(upper, Edge(5120, [] { Haze_Edge(0, 300, Slope, Uncut, D, 300); }));
  FG_Edge(upper, +1, Hgt, Shapes_D, Shapes_D, false, false, 3073);
  Append(upper, Edge(4096, [] { Haze_Edge(0, -300, Uncut, Slope, D, 300); }));
  Append(upper, {3073, -300, 0});
  Put(upper, {253});
  // The marks sit on the seamed lines of the edges beside the joint.
  EXPECT_NE(std::find(lower.begin(), lower.end(), 1025.0), lower.end());
  EXPECT_NE(std::find(lower.begin(), lower.end(), 2049.0), lower.end());

  Rib_Ari = -1;
  Erubo_RibOut[1].pos = 100;
  Erubo_RibOut[2].pos = 300;
  Erubo_RibOut[3].pos = 500;
  Split(1, TA + 300, 340, 3);
  Entries outline = lower;
  Append(outline, upper);
  Expect_Stream_Near(Stream(Outline_List, Outline_Cnt), outline);
  for (std::size_t at : Starts()) EXPECT_TRUE(Walk_Contour(Stream(Outline_List, Outline_Cnt), at).closed);

  Expect_Stream_Near(
      Stream(Kei_List, Kei_Cnt),
      {99,   4,   Shapes_D, 0,    1,  0, 300, 1,  Hgt, 0,  1,   0,        -300, 1,    -Hgt, 0,    20, Hgt, 0, 1,
       0,    -TB, 1,        -Hgt, 0,  1, 0,   TB, 254, 99, 4,   Shapes_D, 0,    1,    0,    300,  1,  Hgt, 0, 20,
       -Hgt, 0,   1,        0,    TA, 1, Hgt, 0,  1,   0,  -TA, 1,        0,    -300, 1,    -Hgt, 0,  254});
  // Ribs at 600 - 500 = 100 (lower), 300 (on the joint) and 500 (upper, 200 above the joint).
  Expect_Stream_Near(Stream(Rib_List, Rib_Cnt), {99, 99, 4, Shapes_D, 0, 4, 0, 100, 10, Hgt, 0, 253,
                                            99, 99, 4, Shapes_D, 0, 4, 0, 200, 10, Hgt, 0, 253});
  Expect_Stream_Near(Stream(Ori_List, Ori_Cnt), {99, 253, 99, 253});
  // Lower: 300 × 300, the straight 40 × 300 and the centre joint 12 × 300; upper: 300 × 300, 50 × 300
  // and 8 × 300.
  EXPECT_NEAR(Kind_Now[11], 0.09 + 0.012 + 0.0036, 1e-12);
  EXPECT_NEAR(Kind_Now[12], 0.09 + 0.015 + 0.0024, 1e-12);
  EXPECT_EQ(shift_, 0);
  EXPECT_EQ(width_, Hgt);
}

// With a joint allowance the joint is the marked edge and the edges beside it are plain; the marks of the
// double side belong to the lower piece, those of the single side to the upper piece.
TEST_F(Tuma_Erubo_Split_Test, EdgeMarksBesideTheJointFollowTheJointAllowances) {
  struct Case {
    double w, s;
    long marks_before, marks_after;  // 1025 and 2049 codes in the outline
  };
  const Case cases[] = {{0, 0, 2, 2}, {9, 0, 1, 1}, {0, 7, 1, 1}, {9, 7, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " / " + std::to_string(c.s));
    Lists_Empty();
    TumaHazeSiro_W = c.w;
    TumaHazeSiro_S = c.s;
    Split(1);
    const Entries s = Stream(Outline_List, Outline_Cnt);
    EXPECT_EQ(std::count(s.begin(), s.end(), 1025.0), c.marks_before);
    EXPECT_EQ(std::count(s.begin(), s.end(), 2049.0), c.marks_after);
    for (std::size_t at : Starts()) EXPECT_TRUE(Walk_Contour(s, at).closed);
  }
}

// The plate of a sharp outer corner, two pieces (400 at end 2, 300 at end 1), cut at their boundary. With
// both joint allowances (9 and 7) the seam-free pattern leaves its lengths unseamed: pattern 2 the joint
// ends (30 double, 20 single) and the long edges' joint ends (35 double, 25 single), pattern 1 the joint
// ends only.
TEST_F(Tuma_Erubo_Split_Test, TwoPiecePlateLeavesTheSeamFreeLengthsAtTheJoint) {
  Part_Block[17] = 0;
  TumaHazeSiro_W = 9;
  TumaHazeSiro_S = 7;
  Tuma_Set.ハゼ抜き長さ_W = 30;
  Tuma_Set.ハゼ抜き長さ = 20;
  Tuma_Set.ハゼ抜き長さ_重ね回避_W = 35;
  Tuma_Set.ハゼ抜き長さ_重ね回避 = 25;
  for (int16_t pattern : {1, 2}) {
    SCOPED_TRACE(pattern);
    Tuma_Set.ハゼ抜きパターン = pattern;
    const double uow = pattern == 2 ? 35 : 0, uo = pattern == 2 ? 25 : 0;
    auto& t = Erubo_SotoEdge;
    t = {};
    for (std::size_t e : {1, 2}) {
      t[1][e] = {0, 400, 400, "", "", 180, 180};
      t[2][e] = {0, 300, 300, "", "", 180, 180};
    }
    Entries lower{99, 4, 0, 0}, upper{99, 4, 0, 0};
    Append(lower, Edge(0, [&] { Haze_EdgeR_Box(0, 400, Uncut, Slope, D, 400, 0, uow); }));
    Append(lower, Edge(3072, [] { Haze_EdgeR_Box(300, 0, Slope, Slope, "ﾊｾﾞﾂﾏ板ﾀﾞﾌﾞﾙ", 300, 30, 30); }));
    Append(lower, Edge(0, [&] { Haze_EdgeR_Box(0, -400, Slope, Uncut, D, 400, uow, 0); }));
    FG_Edge(lower, -1, Hgt, Shapes_D, Shapes_D, false, false, 3073);
    Put(lower, {253});
    Append(upper, Edge(0, [&] { Haze_EdgeR_Box(0, 300, Slope, Uncut, D, 300, uo, 0); }));
    FG_Edge(upper, +1, Hgt, Shapes_D, Shapes_D, false, false, 3073);
    Append(upper, Edge(0, [&] { Haze_EdgeR_Box(0, -300, Uncut, Slope, D, 300, 0, uo); }));
    Append(upper, Edge(3072, [] { Haze_EdgeR(-300, 0, Slope, Slope, "ﾊｾﾞﾂﾏ板ｼﾝｸﾞﾙ", 300, 20, 20); }));
    Put(upper, {253});
    Kind_Now = {};
    Split(2);
    Entries outline = lower;
    Append(outline, upper);
    Expect_Stream_Near(Stream(Outline_List, Outline_Cnt), outline);
    for (std::size_t at : Starts()) EXPECT_TRUE(Walk_Contour(Stream(Outline_List, Outline_Cnt), at).closed);
    // The joint seams of a plate without outer radius take the end-plate allowances: 400 × 300 + 40 × 300
    // + 300 × 9 below, 300 × 300 + 50 × 300 + 300 × 7 above.
    EXPECT_NEAR(Kind_Now[11], 0.12 + 0.012 + 0.0027, 1e-12);
    EXPECT_NEAR(Kind_Now[12], 0.09 + 0.015 + 0.0021, 1e-12);
  }
}

// Where each kind of plate is cut, worked out from the drops and the edge angles.
TEST_F(Tuma_Erubo_Split_Test, SplitGeometryByPieceCount) {
  const double deg = 180 / PI;
  {
    SCOPED_TRACE("one arc piece, top dropping 70 over 700: a tenth of each length across");
    Part_Block[52] = 70;
    Part_Block[1] = 370;
    const Tuma_Split_Geometry g =
        Tuma_Erubo_Split(Part_View, 1, 370, Hgt, std::atan(700.0 / 70) * deg, 0, TA, TB, TA + 400, 340);
    EXPECT_DOUBLE_EQ(g.L1, 400);
    EXPECT_DOUBLE_EQ(g.L2, 300);
    EXPECT_NEAR(g.X1a, -40, 1e-9);
    EXPECT_NEAR(g.X1b, -30, 1e-9);
    EXPECT_EQ(g.X2a, 0);
    EXPECT_EQ(g.X2b, 0);
    // Slots 1 and 3 differ: 300 - (-40) - 0.
    EXPECT_NEAR(g.W, 340, 1e-9);
    EXPECT_NEAR(g.la1, std::sqrt(40.0 * 40 + 400 * 400), 1e-9);
    EXPECT_NEAR(g.lb2, 300, 1e-9);
  }
  {
    SCOPED_TRACE("two pieces: the lower drops kept to hundredths, the upper the rest");
    Part_Block[52] = 300;
    Part_Block[53] = -100;
    Erubo_SotoEdge[1][1].dy = 400;
    Erubo_SotoEdge[2][1].dy = 300;
    // 400 / tan 60° = 230.940..., 400 / tan 80° = 70.530...
    const Tuma_Split_Geometry g = Tuma_Erubo_Split(Part_View, 2, 500, Hgt, 60, 80, TA, TB, 0, 0);
    EXPECT_DOUBLE_EQ(g.L1, 400);
    EXPECT_DOUBLE_EQ(g.L2, 300);
    EXPECT_NEAR(g.X1a, -230.94, 1e-9);
    EXPECT_NEAR(g.X1b, -69.06, 1e-9);
    EXPECT_NEAR(g.X2a, -70.53, 1e-9);
    EXPECT_NEAR(g.X2b, -29.47, 1e-9);
    // Top dropping, bottom rising: 500 - 69.06 - 29.47.
    EXPECT_NEAR(g.W, 401.47, 1e-9);
  }
  {
    SCOPED_TRACE("three pieces: the middle of the arc, half of each drop");
    Part_Block[52] = 40;
    Part_Block[53] = -20;
    Erubo_SotoEdge[2][1].dy = 600;
    const Tuma_Split_Geometry g = Tuma_Erubo_Split(Part_View, 3, 340, 280, 0, 0, TA, TB, 0, 0);
    EXPECT_EQ(g.L1, 300);
    EXPECT_EQ(g.L2, 300);
    EXPECT_EQ(g.X1a, -20);
    EXPECT_EQ(g.X1b, -20);
    EXPECT_EQ(g.X2a, -10);
    EXPECT_EQ(g.X2b, -10);
    EXPECT_EQ(g.W, 310);
  }
}

// A three-piece outer taper plate, level: the arc cut in its middle, the lower piece carrying the straight
// at end 2 (100) and the upper one the straight at end 1 (80), joined by the end-plate seams.
TEST_F(Tuma_Erubo_Split_Test, ThreePieceTaperPlateClosesAndKeepsItsLengths) {
  Seam_Cuts();
  Shape("外ﾃｰﾊﾟｰｴﾙﾎﾞ");
  auto& t = Erubo_SotoEdge;
  t = {};
  for (std::size_t e : {1, 2}) {
    t[1][e] = {0, 100, 100, "", "", 180, 180};
    t[2][e] = {0, 400, 400, "", "", 180, 180};
    t[3][e] = {0, 80, 80, "", "", 180, 180};
  }
  Split(3, 0, 0);
  EXPECT_EQ(width_, Hgt);
  const Entries s = Stream(Outline_List, Outline_Cnt);
  const std::vector<std::size_t> starts = Starts();
  ASSERT_EQ(starts.size(), 2u);
  for (std::size_t at : starts) EXPECT_TRUE(Walk_Contour(s, at).closed);
  // Lower: (100 + 200) × 300 + 40 × 300 + the centre joint 12 × 300; upper: (200 + 80) × 300 + 50 × 300 +
  // 8 × 300.
  EXPECT_NEAR(Kind_Now[11], 0.09 + 0.012 + 0.0036, 1e-12);
  EXPECT_NEAR(Kind_Now[12], 0.084 + 0.015 + 0.0024, 1e-12);
  Expect_Groups(2);
}

// A branch piece's lower piece ends in the joined end; the split plate chooses a ２又_R-C end as a ２又_R-S
// end, and every rise of a ２又_R-R other than "横" as "立上げ". A ２又_R-C loaded back holds no direction
// ("なし", its stored row has none): it lies flat, as it was entered.
TEST_F(Tuma_Erubo_Split_Test, JoinedEndsOfSplitBranchPlates) {
  struct Case {
    const char* shape;
    const char* tate;
    int16_t piece;
    int16_t split_kind, whole_kind;
  };
  const Case cases[] = {
      {"２又_R-C", "立上げ", 1, 3, 2},
      {"２又_R-C", "横", 1, 2, 2},
      {"２又_R-C", "なし", 1, 2, 2},
      {"２又_R-R", "斜め", 2, 3, 0},
      {"２又_R-S", "横", 1, 2, 2},
  };
  Muki_LR2 = "左";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + c.tate);
    Entered_Shape(c.shape);
    Muki_Tate = c.tate;
    Part_Count = {2, c.piece};
    EXPECT_EQ(Tuma_Erubo_End2Kind("Soto", true), c.split_kind);
    EXPECT_EQ(Tuma_Erubo_End2Kind("Soto", false), c.whole_kind);
  }
  Entered_Shape("２又_R-S");
  Muki_Tate = "横";
  Split(1);
  for (std::size_t at : Starts()) EXPECT_TRUE(Walk_Contour(Stream(Outline_List, Outline_Cnt), at).closed);
  // The golden lower piece's area and the double extension 40 × 300.
  EXPECT_NEAR(Kind_Now[11], 0.1056 + 0.012, 1e-12);
}

TEST_F(Tuma_Erubo_Split_Test, PlatesWithoutAJointOrBeyondTheTablesAreDevelopmentErrors) {
  Part_Block[17] = -1;
  EXPECT_THROW(Split(1), Tenkai_Error);
  Part_Block[17] = 500;
  Shape("可変ｴﾙﾎﾞ");
  EXPECT_THROW(Split(1), Tenkai_Error);
  Shape("ｴﾙﾎﾞ");
  EXPECT_THROW(Split(4), Tenkai_Error);
  EXPECT_THROW(Split(1, TA + 300, 340, 21), Tenkai_Error);
}

TEST_F(Tuma_Erubo_Split_Test, PicturesOfSplitOuterPlates) {
  Rib_Ari = -1;
  Parts_Clear();
  Begin_Part(2, 1);
  Erubo_RibOut[1].pos = 100;
  Erubo_RibOut[2].pos = 300;
  Erubo_RibOut[3].pos = 500;
  TumaIta_Erubo_SotoBun(Part_View, {1, Hgt, Hgt, "Soto", L, 0, 0, 3, Shapes_F, Shapes_F, 2, 1}, Shapes_F + 300,
                        Shapes_F + 300, shift_, width_);
  Part_Close(Part_View);
  Seam_Cuts();
  Begin_Part(2, 2);
  Part_Block[17] = 0;
  TumaHazeSiro_W = 9;
  TumaHazeSiro_S = 7;
  Tuma_Set.ハゼ抜きパターン = 2;
  Tuma_Set.ハゼ抜き長さ_W = Tuma_Set.ハゼ抜き長さ = 30;
  Tuma_Set.ハゼ抜き長さ_重ね回避_W = Tuma_Set.ハゼ抜き長さ_重ね回避 = 40;
  auto& t = Erubo_SotoEdge;
  t = {};
  for (std::size_t e : {1, 2}) {
    t[1][e] = {0, 400, 400, "", "", 180, 180};
    t[2][e] = {0, 300, 300, "", "", 180, 180};
  }
  TumaIta_Erubo_SotoBun(Part_View, {2, Hgt, Hgt, "Soto", 700, 0, 0, 0, Shapes_F, Shapes_F, 2, 1}, 0, 0, shift_,
                        width_);
  Part_Close(Part_View);
  View_Scale = Preview_Scale(L, L);
  Png(2, "erubo_split_outer_plates");
  SUCCEED();
}

}  // namespace
}  // namespace tuma_split_test
}  // namespace mrx6
