#include "mrx6/development/hopper/sides.h"

#include <gtest/gtest.h>

#include "mrx6/development/entered_item_fixture.h"

#include <cmath>
#include <string>
#include <vector>

#include "mrx6/common/numeric.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/hopper/sides_fixture.h"
#include "mrx6/development/core/view.h"
#include "mrx6/sketch/arc_division.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace tuma_hopper_test {

const std::string N = Tuma_Cut_None, K = Tuma_Cut_Slope, S = Tuma_Cut_Skew, Q = Tuma_Cut_Square;

TEST(Tuma_Hopper_Cuts, ChooserRules) {
  std::array<double, 70> Part_Block{};
  const Size_View Part_View{Part_Block};
  struct Case {
    const char* what;
    double offset, s52, s53;
    std::string variant, left, right;
    double t1, t2;
    int16_t ears;
    int16_t nohaze1, nohaze2;
    std::vector<std::string> want;  // pieces 1-6, start and end
  };
  const std::vector<Case> cases = {
      // Both edges lean out, both run-outs: the run-outs turn off on the slope, the slanted parts meet
      // them on the slope at end 1 and on the slanted slope at end 2.
      {"flared out", 0, 50, -30, "S1直_S2直", "左辺_左ﾌﾚ", "右辺_右ﾌﾚ", 60, 40, 1, 0, 0,
       {N, K, K, S, K, N, N, K, S, K, K, N}},
      // Both lean in, no run-outs: where a slanted part meets a connection end directly it is cut square
      // without ears.
      {"flared in, no run-outs", 0, -20, 20, "S1無_S2無", "左辺_右ﾌﾚ", "右辺_左ﾌﾚ", 0, 0, 1, 0, 0,
       {"", "", S, Q, "", "", "", "", Q, S, "", ""}},
      // The same with ears: on the slope.
      {"flared in, ears", 0, -20, 20, "S1無_S2無", "左辺_右ﾌﾚ", "右辺_左ﾌﾚ", 0, 0, 2, 0, 0,
       {"", "", S, K, "", "", "", "", K, S, "", ""}},
      {"flared in, half ears, run-out at end 1", 0, -20, 20, "S1直_S2無", "左辺_右ﾌﾚ", "右辺_左ﾌﾚ", 60, 0, 3, 0, 0,
       {N, K, S, K, "", "", "", "", K, S, K, N}},
      // Upright edges of an offset plate: the upright pieces are cut on the slope at their junctions.
      {"offset, end-2 run-out", 120, 0, 0, "S1無_S2直", "左辺_直", "右辺_直", 0, 40, 1, 0, 0,
       {"", "", Q, K, K, N, N, K, K, Q, "", ""}},
      // Upright edges without offset: uncut, or square where a run-out has no seam allowance.
      {"upright", 0, 0, 0, "S1直_S2直", "左辺_直", "右辺_直", 60, 40, 1, 0, 0, {N, N, N, N, N, N, N, N, N, N, N, N}},
      {"upright, end 1 without seam", 0, 0, 0, "S1直_S2直", "左辺_直", "右辺_直", 60, 40, 1, -1, 0,
       {N, N, Q, N, N, N, N, N, N, Q, N, N}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Part_Block[52] = c.s52;
    Part_Block[53] = c.s53;
    Mimi_Set[2] = c.ears;
    Corner_RightCut_W = {0, c.nohaze1, c.nohaze2};
    TumaCut_Clear();
    Tuma_Cuts cuts = Tuma_Cuts::Now();
    TumaHaze_Hopper(Part_View, c.offset, c.variant, c.left, c.right, c.t1, c.t2, cuts);
    cuts.Keep();
    const std::vector<std::string> got = {TumaCut1_Sta, TumaCut1_End, TumaCut2_Sta, TumaCut2_End,
                                          TumaCut3_Sta, TumaCut3_End, TumaCut4_Sta, TumaCut4_End,
                                          TumaCut5_Sta, TumaCut5_End, TumaCut6_Sta, TumaCut6_End};
    EXPECT_EQ(got, c.want);
  }
  Part_Block = {};
  Mimi_Set = {0, 1, 1};
  Corner_RightCut_W = {0, 0, 0};
}

// A straight piece (slot 28 + slot 29 = slot 12) without offset: one uncut seam edge per side on the
// allowance line, FG ends stepping over the allowance at every corner; a plain rectangle.
TEST_F(Tuma_Hopper_Test, StraightSideGoldenStreams) {
  Piece(300, 0, 300, 500, 200, 210);
  Hopper_Plate(1);

  Entries outline{99, 4, 0, 0, 1, 0, 410};
  // A double seam with a slope run of 5 reaches the allowance over the rise 10 - 5 at its corners.
  Put(outline, {1, 0, 10, 1, 10, 5, 1, 0, 5, 3073, 300, 0, 1, 0, -5, 1, 10, -5, 1, 0, -10});
  Put(outline, {1, 0, -410});
  Put(outline, {1, 0, -10, 1, -10, -5, 1, 0, -5, 3073, -300, 0, 1, 0, 5, 1, -10, 5, 1, 0, 10, 253});
  Expect_Stream_Near(Stream(Outline_List, Outline_Cnt), outline);
  EXPECT_EQ(Closed_Contours(), 1);

  // From the allowance: up the plate, the end-2 joint line and round its allowance of 50, down, the end-1
  // joint line and round its allowance of 40.
  Expect_Stream_Near(Stream(Kei_List, Kei_Cnt),
                {99, 4, 10, 0, 1, 0, 410, 1, 300, 0, 20, -300, 0, 1, 0, 50, 1, 300, 0, 1, 0, -50, 1, 0, -410,
                 1, -300, 0, 20, 300, 0, 1, 0, -40, 1, -300, 0, 1, 0, 40, 254});
  Expect_Stream_Near(Stream(Rib_List, Rib_Cnt), {99, 253});
  Expect_Stream_Near(Stream(Ori_List, Ori_Cnt), {99, 253});
  // 300 × 410 and the joint strips 300 × 40 + 300 × 50.
  EXPECT_DOUBLE_EQ(Plate_Area(3), 0.123 + 0.027);
}

// A taper piece with a plate offset of 120 and upright edges, a run-out of 60 at end 1 and none at end 2:
// the plate is 370 long (350 axial, 120 across). The run-outs are cut on the slope where the plate
// folds, the slanted part square at end 2 (no ears).
TEST_F(Tuma_Hopper_Test, TaperSideGoldenStreams) {
  Piece(300, 0, 300, 500, 60, 0, 120);
  Hopper_Plate(1);
  EXPECT_DOUBLE_EQ(Hop_Len, 370);
  EXPECT_DOUBLE_EQ(Hop_TaperLen, 350);

  Entries outline{99, 4, 0, 0};
  // Run-out: on the allowance 55, then the slope cut (5, 10) back to the plate edge.
  Put(outline, {1, 0, 55, 4097, 10, 5});
  // Slanted part 370: out on the slope, 360 on the allowance, back on the square cut of run 5.
  Put(outline, {4097, -10, 5, 1, 0, 360, 4097, 10, 5});
  // End 2 with square-cut corners: out to the seam line, the flange 15, in, the return 5.
  Put(outline, {1, -10, 0, 1, 0, 15, 1, 10, 0, 1, 0, 5, 3073, 300, 0, 1, 0, -5, 1, 10, 0, 1, 0, -15, 1, -10, 0});
  // Right slanted part and run-out, mirrored.
  Put(outline, {4097, 10, -5, 1, 0, -360, 4097, -10, -5, 4097, 10, -5, 1, 0, -55});
  // End 1, uncut corners.
  Put(outline, {1, 0, -10, 1, -10, -5, 1, 0, -5, 3073, -300, 0, 1, 0, 5, 1, -10, 5, 1, 0, 10, 253});
  Expect_Stream_Near(Stream(Outline_List, Outline_Cnt), outline);
  EXPECT_EQ(Closed_Contours(), 1);

  Expect_Stream_Near(Stream(Kei_List, Kei_Cnt),
                {99, 4, 10, 0, 1, 0, 60, 1, 300, 0, 20, -300, 0, 1, 0, 370, 1, 300, 0, 20, -300, 0, 1, 0, 50, 1, 300, 0,
                 1, 0, -50, 1, 0, -370, 1, 0, -60, 1, -300, 0, 20, 300, 0, 1, 0, -40, 1, -300, 0, 1, 0, 40, 254});
  // 300 × (60 + 370) and the joint strips.
  EXPECT_DOUBLE_EQ(Plate_Area(3), 0.129 + 0.027);
}

// Both edges lean outwards: 300 wide at end 1, 380 at end 2 (left flare 50, right 30), run-outs 60 and 40,
// 410 of taper. The plate closes, its slanted seams run the true slanted lengths and its area is the
// rectangles of the run-outs and the trapezoid.
TEST_F(Tuma_Hopper_Test, FlaredTaperClosesWithItsTrapezoidArea) {
  Piece(300, 50, 380, 600, 60, 40);
  Hopper_Plate(2);
  EXPECT_EQ(Closed_Contours(), 1);
  EXPECT_EQ(TumaCut2_Sta, K);
  EXPECT_EQ(TumaCut2_End, S);
  EXPECT_EQ(TumaCut5_Sta, S);
  EXPECT_EQ(TumaCut5_End, K);
  // The outline starts at x = 50 so that the top-left corner lands on x = 0.
  EXPECT_EQ(Outline_List[2], 50);
  // 60 × 300 + (300 + 380) / 2 × 410 + 40 × 380, and the joint strips 300 × 40 + 380 × 50.
  EXPECT_NEAR(Plate_Area(4), (18000 + 139400 + 15200 + 12000 + 19000) / 1e6, 1e-12);
  // The seam strips are booked on the true lengths: 60, √(410² + 50²), 40 on the left; 40, √(410² + 30²), 60
  // on the right, each 10 wide.
  const double seams = 10 * (60 + std::hypot(410, 50) + 40 + 40 + std::hypot(410, 30) + 60) / 1e6;
  EXPECT_NEAR(Heibei_Haze[1], seams, 1e-12);
}

// A straight piece whose plate steps 80 sideways: each long edge is three seams with V notches at the two
// folds, the middle one upright and 80 long; two fold lines besides the joint lines.
TEST_F(Tuma_Hopper_Test, StraightSideWithAnOffsetStep) {
  Piece(300, 0, 300, 500, 200, 210, 80);
  Hopper_Plate(1);
  EXPECT_EQ(Closed_Contours(), 1);
  EXPECT_EQ(TumaCut1_End, K);
  EXPECT_EQ(TumaCut3_Sta, K);
  const Entries k = Stream(Kei_List, Kei_Cnt);
  std::vector<double> folds;
  for (std::size_t i = 4; i + 2 < k.size(); i += 3) {
    if (k[i] == 20) folds.push_back(k[i + 1]);
  }
  // Fold lines at 200 and 280 back across end 1's and end 2's width, then the two joint lines.
  EXPECT_EQ(folds, (std::vector<double>{-300, -300, -300, 300}));
  // 300 × (200 + 80 + 210) and the joint strips.
  EXPECT_DOUBLE_EQ(Plate_Area(3), 0.147 + 0.027);
}

TEST_F(Tuma_Hopper_Test, OpeningsStretchOntoTheSlantedPlate) {
  Piece(300, 0, 300, 500, 60, 0, 120);
  Kaikou_List[3][0] = {3, "丸", 100, 80, 150, 0, 20, 20, 2, 0, 0};   // in the end-1 straight part
  Kaikou_List[3][1] = {3, "丸", 100, 300, 160, 0, 20, 20, 2, 0, 0};  // on the taper
  Kaikou_List[3][2] = {3, "丸", 100, 470, 170, 0, 20, 20, 2, 0, 0};  // in the end-2 straight part
  Hopper_Plate(1);
  const auto& p = Kaikou_PosTable[3];
  // Plate 1 measures across from X2, from the allowance 10 of its uncut corner; along from end 1's
  // joint line: 80 - 40; 60 + (300 - 40 - 60) × 370 / 350 stretched; 60 + 370 + (470 - 40 - 60 - 350).
  EXPECT_DOUBLE_EQ(p[0].X, 160);
  EXPECT_DOUBLE_EQ(p[0].Y, 40);
  EXPECT_DOUBLE_EQ(p[1].X, 170);
  EXPECT_NEAR(p[1].Y, 60 + 200.0 * 370 / 350, 1e-9);
  EXPECT_DOUBLE_EQ(p[2].Y, 450);
  // The openings are cut before the plate's start entry.
  EXPECT_EQ(Outline_List[1], 5);
  // Another hopper shape places none.
  Lists_Empty();
  Kaikou_PosTable = {};
  Entered_Shape("ﾎｯﾊﾟｰ天地分割");
  Hopper_Plate(1);
  EXPECT_EQ(Kaikou_PosTable[3][1].Y, 0);
  EXPECT_EQ(Outline_List[1], 4);
}

// The bottom edge by shape: a connection end, or the joined end of a branch piece with the single (30)
// or double (40) extension, whose strip joins the area; the split-top hopper books plates 5 and 6.
TEST_F(Tuma_Hopper_Test, BottomEdgeAndAreaByShape) {
  struct Case {
    const char* shape;
    const char* muki;
    int16_t piece, plate;
    double branch;  // extension of the joined end
    int area_slot;
  };
  const Case cases[] = {
      {"ﾎｯﾊﾟｰ", "左", 1, 1, 0, 3},      {"３又", "左", 1, 2, 30, 4},       {"２又_R-S", "左", 1, 1, 30, 3},
      {"２又_R-S", "左", 1, 2, 0, 4},  {"２又_S-C", "右", 1, 2, 30, 4},   {"２又_C-C", "左", 1, 2, 40, 4},
      {"２又_C-C", "左", 2, 1, 30, 3}, {"２又_C-C", "左", 2, 2, 0, 4},    {"ﾎｯﾊﾟｰ天地分割", "左", 1, 2, 0, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " plate " + std::to_string(c.plate));
    Lists_Empty();
    Kind_Now = {};
    Shape(c.shape);
    Muki_LR = c.muki;
    Part_Count = {2, c.piece};
    Piece(300, 0, 300, 500, 200, 210);
    Hopper_Plate(c.plate);
    EXPECT_EQ(Closed_Contours(), 1);
    EXPECT_NEAR(Plate_Area(c.area_slot), 0.150 + 300 * c.branch / 1e6, 1e-12);
    if (c.branch > 0) {
      // The joined end: the allowance, down the straight 40 and the extension, across with both marks.
      const Entries s = Stream(Outline_List, Outline_Cnt);
      const Entries tail(s.end() - 22, s.end());
      Expect_Stream_Near(tail, {1, -10, 0, 1, 0, -40, 1, 0, -c.branch, 3073, -300, 0, 1, 0, 40, 1, 0, c.branch, 1, -10, 0,
                           253});
    }
  }
}

TEST_F(Tuma_Hopper_Test, RibsAlternateAcrossThePlate) {
  Piece(300, 0, 300, 500, 200, 210);
  Rib_Ari = -1;
  Rib_Pitch_Count = 3;
  for (int i = 1; i <= 3; ++i) {
    // Side 1 at (0, 100 i), side 2 at (300, 100 i); each pen move goes up 100 from the last line's end.
    HopRib_Pt1[HopRib_Index(i, 1)] = {0, 100.0 * i, 0, 100};
    HopRib_Pt2[HopRib_Index(i, 1)] = {300, 100.0 * i, 0, 100};
  }
  Hopper_Plate(1);
  Expect_Stream_Near(Stream(Rib_List, Rib_Cnt),
                {99, 99, 4, 10, 0, 4, 0, 100, 10, 300, 0, 4, 0, 100, 10, -300, 0, 4, 0, 100, 10, 300, 0, 253});
  Lists_Empty();
  Rib_Pitch_Count = 21;
  EXPECT_THROW(Hopper_Plate(1), Tenkai_Error);
}

TEST_F(Tuma_Hopper_Test, RefusesWhatCannotClose) {
  // Straight parts of 250 + 260 on a piece of 500.
  Piece(300, 0, 300, 500, 210, 210);
  EXPECT_THROW(TumaIta_Hopper(Part_View, {210, 0, 210, 0, 0, 0, 1, A1, A2, 1, 2}), Tenkai_Error);
  Piece(300, 0, 300, 500, 200, 210);
  EXPECT_THROW(TumaIta_Hopper(Part_View, {200, 0, 210, 0, 0, 0, 3, A1, A2, 1, 2}), Tenkai_Error);
}

// First a flared taper hopper's two side plates, then an offset taper plate and a straight one.
TEST_F(Tuma_Hopper_Test, PicturesOfHopperSidePlates) {
  Parts_Clear();
  Begin_Part(2, 1);
  Piece(300, 50, 380, 600, 60, 40, 80, -80);
  Hopper_Plate(1);
  Hopper_Plate(2);
  Part_Close(Part_View);
  Begin_Part(2, 2);
  Piece(300, 0, 300, 500, 60, 0, 120);
  Hopper_Plate(1);
  Piece(300, 0, 300, 500, 200, 210);
  Hopper_Plate(2);
  Part_Close(Part_View);
  View_Scale = Preview_Scale(350, 350);
  Png(2, "hopper_side_plates");
  SUCCEED();
}

}  // namespace tuma_hopper_test
}  // namespace mrx6
