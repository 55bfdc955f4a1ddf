#include "mrx6/development/fixture_pipe/sides.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/geometry.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/view.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace tuma_kigutan_test {

const std::string N = Tuma_Cut_None, R = Tuma_Cut_Square, K = Tuma_Cut_Slope, S = Tuma_Cut_Skew,
                  V = Tuma_Cut_V, E = "";

// A fixture short pipe on the shapes fixture's FG end (flange 15, return 5, double seam 10): plate body 300
// wide at the bottom (slot 1), 250 long (slot 12) with a top straight of 40 (TyokuSun_W1) at connection
// end 1. The raised "内ﾋｮｯﾄｺ" top edge sits over an opening of 200 with 50 of raised edge on each side and a
// step of 5. V notches of the double seam 10 wide and 4 deep leave a rise of 10 - 4 = 6 over a run of 5;
// square and slope cuts of the general seam edge run 1 along the edge.
class Tuma_KiguTan_Test : public Tenkai_Shapes_Test {
 protected:
  static constexpr double W = 300, Len = 250, T1 = 40, NL = 50, NR = 50, Step = 5;

  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
    Shape("器具短管");
    Part_Block[1] = W;
    Part_Block[3] = 200;
    Part_Block[5] = 200;
    Part_Block[12] = Len;
    TyokuSun_W1 = T1;
    for (std::size_t row : {1, 2}) {
      HazeCut_Table[row].Vノッチ_ha1 = 10;
      HazeCut_Table[row].Vノッチ_ha2 = 4;
      HazeCut_Table[row].勾配カット_ha1 = 1;
    }
    Lang_Words_Set("日本語");
    Lists_Empty();
    Kind_Now = {};
    Edge_Flag = 0;
  }

  // The FG top edge over `width` with both corners uncut: each corner's tab climbs over the seam allowance
  // 10 on the slope of the slope cut (run 1), so it stands 15 - 1 before the climb and 5 after it.
  static void FG_Top(Entries& e, double width) {
    Put(e, {1, 0, Shapes_F - 1, 1, Shapes_D, 1, 1, 0, Shapes_K, 3073, width, 0, 1, 0, -Shapes_K, 1, Shapes_D, -1, 1,
            0, -(Shapes_F - 1)});
  }

  static void Raised_Top() { Entered_Joint(1, "内ﾋｮｯﾄｺ"); }

  // The straight pipe's development: plate length slot 12 less the top straight, profile 1 on both plates,
  // each plate ended by 253.
  void Straight_Pipe(double rise1, double rise2) {
    const double len = Part_Block[12] - TyokuSun_W1;
    TumaIta_KiguTan(Part_View, TyokuSun_W1, 1, len, {1, NL, NR, rise1, Step}, 1);
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
    TumaIta_KiguTan(Part_View, TyokuSun_W1, 1, len, {1, NL, NR, rise2, Step}, 2);
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  }
  // The flared pipe's part of the straight under the top edge beyond the connection end's own straight, and
  // the flared part's length along the pipe.
  double Top_Straight() { return Part_Block[29] > TyokuSun_W1 ? Part_Block[29] - TyokuSun_W1 : 0; }
  double Flare_Run() { return Part_Block[12] - TyokuSun_W1 - Top_Straight() - Part_Block[28]; }
  // The developed height of a flared part: its run along the pipe and the offset across the duct.
  double Fure_H(const std::string& side) {
    return std::hypot(Flare_Run(), Part_Block[side == "Hidari" ? 8 : 9]);
  }
  void Flared_Plate(const std::string& side, double rise) {
    const int16_t kind = side == "Hidari" ? 1 : 2;
    TumaIta_KiguTanFure(Part_View, side, TyokuSun_W1, 1, Part_Block[28], Top_Straight(), Fure_H(side),
                        {kind, NL, NR, rise, Step});
  }
  // The flared pipe's development: left plate with profile 1, right plate with profile 2, each ended by 253.
  void Flared_Pipe(double riseL, double riseR) {
    Flared_Plate("Hidari", riseL);
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
    Flared_Plate("Migi", riseR);
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  }

  // Every plate contour of the outline (99, start entry, moves, 253).
  static std::vector<Contour_Walk> Plates() {
    const Entries s = Stream(Outline_List, Outline_Cnt);
    std::vector<Contour_Walk> out;
    for (std::size_t i = 0; i < s.size(); ++i) {
      if (s[i] != 99) continue;
      out.push_back(Walk_Contour(s, i + 1));
      std::size_t j = i + 4;
      while (j < s.size() && s[j] != 253) j += s[j] == 2 || s[j] == 3 ? 5 : s[j] == 6 ? 2 : 3;
      i = j;
    }
    return out;
  }
  static std::vector<std::string> Cuts() {
    std::vector<std::string> c;
    for (int k = 1; k <= 6; ++k) {
      c.push_back(TumaCut_Sta_Of(k));
      c.push_back(TumaCut_End_Of(k));
    }
    return c;
  }
  // A 器具短管ﾌﾚ that widens to the top (left flare 60, right flare -40: top 300 + 60 + 40 = 400) and is offset
  // 30 left and 50 right, with a bottom straight 50 and a top straight 100, 40 + 60 + 240 + 50 long.
  void Leaning_Offset_Pipe() {
    Shape("器具短管ﾌﾚ");
    Part_Block[3] = 400;
    Part_Block[52] = 60;
    Part_Block[53] = -40;
    Part_Block[8] = 30;
    Part_Block[9] = 50;
    Part_Block[28] = 50;
    Part_Block[29] = 100;
    Part_Block[12] = 40 + 60 + 240 + 50;
  }
};

// ---- The straight pipe.

// Plate 1 with an FG top edge and a seam-free run of 30 at the bottom: the left seam runs free 30, squares
// out to the allowance line and runs on to the top, where the uncut FG corners step back over it; the
// right seam mirrors it; the bottom edge is a cut edge (both marks). Body 300 × 210 and the straight
// 300 × 40.
TEST_F(Tuma_KiguTan_Test, StraightPlateWithAConnectionEdgeGoldenStreams) {
  Part_Block[31] = 30;
  const double len = Len - T1;  // 210
  TumaIta_KiguTan(Part_View, T1, 1, len, {1, NL, NR, 15, Step}, 1);

  Entries outline{99, 4, 0, 0, 1, 0, 30, 4097, -Shapes_D, 0, 1, 0, len - 30};
  FG_Top(outline, W);
  Put(outline, {1, 0, -(len - 30), 4097, -Shapes_D, 0, 1, 0, -30, 3073, -W, 0});
  Expect_Stream_Near(Stream(Outline_List, Outline_Cnt), outline);
  EXPECT_TRUE(Walk_Contour(outline, 1).closed);
  // The end of the free run, the top of the body twice, the straight's outline, back down.
  Expect_Stream_Near(Stream(Kei_List, Kei_Cnt),
                {99, 4, 0, 0, 1, 0, 30, 1, W, 0, 20, -W, 0, 1, 0, len - 30, 1, W, 0, 20, -W, 0, 1, W, 0,
                 20, -W, 0, 1, 0, T1, 1, W, 0, 1, 0, -T1, 1, 0, -len, 254});
  Expect_Stream_Near(Stream(Rib_List, Rib_Cnt), {99, 253});
  Expect_Stream_Near(Stream(Ori_List, Ori_Cnt), {99, 253});
  EXPECT_DOUBLE_EQ(Plate_Area(3), 0.063 + 0.012);
  EXPECT_EQ(Plate_Area(4), 0);
}

// Plate 2 with the raised top edge and no seam-free run: both seams square at both ends (the top corners
// too, so the profile starts and ends at the plate's corners), their main runs marked as the plate's left
// (2048) and right (1024) edges, the bottom edge plain. Profile 1, raised 10: area 300 × 210 + 300 × 40 and
// under the profile 50 × 10 / 2 + 2 × 12.5 + 196 × 15 + 2 × 12.5 + 43 × 10 + 7 × 10 / 2 = 3705 mm².
TEST_F(Tuma_KiguTan_Test, StraightPlateWithTheRaisedTopGoldenStreams) {
  Raised_Top();
  const double len = Len - T1;
  TumaIta_KiguTan(Part_View, T1, 1, len, {1, NL, NR, 10, Step}, 2);

  // Left seam: square out, the marked run, square back to the corner; the profile (rises 10 over 50, steps
  // 5 at the opening, falls 10 over the last 7); the right seam the same way down; the plain bottom.
  const Entries outline{99, 4, 0, 0, 4097, -Shapes_D, 0, 2049, 0, len, 4097, Shapes_D, 0,
                        1, NL, 10, 1, 2, Step, 3073, 196, 0, 1, 2, -Step, 1, 43, 0, 1, 7, -10,
                        4097, Shapes_D, 0, 1025, 0, -len, 4097, -Shapes_D, 0, 1, -W, 0};
  Expect_Stream_Near(Stream(Outline_List, Outline_Cnt), outline);
  EXPECT_TRUE(Walk_Contour(outline, 1).closed);
  Expect_Stream_Near(Stream(Kei_List, Kei_Cnt), {99, 4, 0, 0, 1, 0, len, 1, W, 0, 20, -W, 0, 1, W, 0, 20, -W, 0, 20, NL,
                                            10, 1, 200, 0, 20, NR, -10, 1, 0, -len, 254});
  EXPECT_NEAR(Plate_Area(4), 0.063 + 0.012 + 0.003705, 1e-12);
  EXPECT_EQ(Plate_Area(3), 0);
}

// The straight pipe's development draws plate 1 and plate 2, each closed by the caller; the raised top's
// area follows each plate's own rise (15: 5062.5 mm², 10: 3705 mm²).
TEST_F(Tuma_KiguTan_Test, StraightPipeDevelopsBothPlates) {
  Raised_Top();
  Part_Block[31] = 20;
  Straight_Pipe(15, 10);
  const std::vector<Contour_Walk> plates = Plates();
  ASSERT_EQ(plates.size(), 2u);
  for (const Contour_Walk& p : plates) EXPECT_TRUE(p.closed);
  EXPECT_NEAR(Plate_Area(3), 0.075 + 0.0050625, 1e-12);
  EXPECT_NEAR(Plate_Area(4), 0.075 + 0.003705, 1e-12);
  const Entries kei = Stream(Kei_List, Kei_Cnt);
  EXPECT_EQ(std::count(kei.begin(), kei.end(), 254.0), 2);
}

// ---- The cut chooser of the flared plates.

TEST_F(Tuma_KiguTan_Test, FlaredPlateCutChooser) {
  struct Case {
    const char* name;
    double f1, f2, s28, s29, k, offset;
    bool raised;
    int16_t ear;
    std::vector<std::string> cuts;  // pieces 1-6, start and end
  };
  const Case cases[] = {
      {"upright, no offset", 0, 0, 50, 100, 20, 0, false, 1, {R, N, N, N, N, N, N, N, N, N, N, R}},
      {"upright, raised top", 0, 0, 50, 100, 20, 0, true, 1, {R, N, N, N, N, R, R, N, N, N, N, R}},
      // Under 10 beyond the free run the bottom straight is drawn plain and the flared pieces square their
      // bottom corners; from 10 on it is seamed and they run on in its seam.
      {"short free run", 0, 0, 29, 100, 20, 0, false, 1, {R, N, R, N, N, N, N, N, N, R, N, R}},
      {"free run 10 short of the straight", 0, 0, 30, 100, 20, 0, false, 1, {R, N, N, N, N, N, N, N, N, N, N, R}},
      {"offset: folds", 0, 0, 50, 100, 20, 70, false, 1, {R, V, V, V, V, N, N, V, V, V, V, R}},
      // No bottom straight: the right flared piece squares its top corner too.
      {"offset, no bottom straight", 0, 0, 0, 100, 0, 70, false, 1, {E, E, R, V, V, N, N, V, R, R, E, E}},
      {"offset, no top straight, ears", 0, 0, 50, 0, 20, 70, false, 3, {R, V, V, K, E, E, E, E, K, V, V, R}},
      {"offset, no top straight, raised", 0, 0, 50, 0, 20, 70, true, 3, {R, V, V, R, E, E, E, E, R, V, V, R}},
      {"no straights, no offset", 0, 0, 0, 0, 0, 0, false, 1, {E, E, R, N, E, E, E, E, N, R, E, E}},
      {"no straights, raised", 0, 0, 0, 0, 0, 0, true, 1, {E, E, R, R, E, E, E, E, R, R, E, E}},
      {"no top straight", 0, 0, 50, 0, 20, 0, false, 1, {R, N, N, N, E, E, E, E, N, N, N, R}},
      {"no top straight, raised", 0, 0, 50, 0, 20, 0, true, 1, {R, N, N, R, E, E, E, E, R, N, N, R}},
      // Leaning flared pieces: slope where the outline turns outward, skew where it turns inward.
      {"widening", 60, -40, 50, 100, 20, 0, false, 1, {R, K, K, S, K, N, N, K, S, K, K, R}},
      {"narrowing, raised", -60, 40, 50, 100, 20, 30, true, 1, {R, K, S, K, K, R, R, K, K, S, K, R}},
      // Meeting the connection edge directly: the ear's cut (square without ears, slope with them).
      {"widening, no top straight", 60, -40, 50, 0, 20, 0, false, 1, {R, K, K, R, E, E, E, E, R, K, K, R}},
      {"widening, no top straight, ears", 60, -40, 50, 0, 20, 0, false, 2, {R, K, K, K, E, E, E, E, K, K, K, R}},
      {"widening, no top straight, raised", 60, -40, 50, 0, 20, 0, true, 2, {R, K, K, S, E, E, E, E, S, K, K, R}},
      // A negative straight leaves the flared pieces unchosen.
      {"negative bottom straight", 60, -40, -5, 100, 0, 0, false, 1, {E, E, E, E, K, N, N, K, E, E, E, E}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Part_Block[52] = c.f1;
    Part_Block[53] = c.f2;
    Part_Block[28] = c.s28;
    Part_Block[29] = c.s29;
    Part_Block[31] = c.k;
    Entered_Joint(1, c.raised ? "内ﾋｮｯﾄｺ" : "FG");
    Mimi_Set[2] = c.ear;
    TumaCut_Clear();
    Tuma_Cuts cuts = Tuma_Cuts::Now();
    TumaHaze_KiguTanFure(Part_View, c.offset, cuts);
    cuts.Keep();
    EXPECT_EQ(Cuts(), c.cuts);
  }
}

// ---- The flared pipe.

// The right plate of a pipe that offsets 70 across the duct with upright long edges (no flare): straight
// 50 at the bottom (free run 20), a flared part running 240 along the pipe, so 250 developed (7-24-25),
// and a straight 100 - 40 = 60 under the FG top edge. Every bend between an upright straight part and the
// offset part is a fold: V notches on both sides.
TEST_F(Tuma_KiguTan_Test, OffsetRightPlateGoldenStreams) {
  Shape("器具短管ﾌﾚ");
  Part_Block[3] = W;
  Part_Block[9] = 70;
  Part_Block[28] = 50;
  Part_Block[29] = 100;
  Part_Block[31] = 20;
  Part_Block[12] = 40 + 60 + 240 + 50;
  ASSERT_DOUBLE_EQ(Fure_H("Migi"), 250);
  Flared_Plate("Migi", 10);
  EXPECT_EQ(Cuts(), (std::vector<std::string>{R, V, V, V, V, N, N, V, V, V, V, R}));

  // Up: free 20, square out 10, seam 25 to the V (run 5, rise 6); the offset part 250 between two Vs; the
  // top straight 60 from a V to the uncut corner.
  Entries outline{99, 4, 0, 0, 1, 0, 20, 4097, -10, 0, 1, 0, 25, 4097, 6, 5,
                  4097, -6, 5, 1, 0, 240, 4097, 6, 5, 4097, -6, 5, 1, 0, 55};
  FG_Top(outline, W);
  Put(outline, {1, 0, -55, 4097, -6, -5, 4097, 6, -5, 1, 0, -240, 4097, -6, -5, 4097, 6, -5, 1, 0, -25,
                4097, -10, 0, 1, 0, -20, 3073, -W, 0});
  Expect_Stream_Near(Stream(Outline_List, Outline_Cnt), outline);
  EXPECT_TRUE(Walk_Contour(outline, 1).closed);
  // The end of the free run and the bends, the top of the body, the straight, back down, the bottom line.
  Expect_Stream_Near(Stream(Kei_List, Kei_Cnt),
                {99, 4, 0, 0, 1, 0, 20, 1, W, 0, 20, -W, 0, 1, 0, 30, 1, W, 0, 20, -W, 0, 1, 0, 250,
                 1, W, 0, 20, -W, 0, 1, 0, 60, 1, W, 0, 20, -W, 0, 1, 0, T1, 1, W, 0, 1, 0, -T1,
                 1, 0, -60, 1, 0, -250, 1, 0, -50, 20, -W, 0, 254});
  Expect_Stream_Near(Stream(Rib_List, Rib_Cnt), {99, 253});
  Expect_Stream_Near(Stream(Ori_List, Ori_Cnt), {99, 253});
  // 300 × (50 + 250 + 60) and the straight 300 × 40.
  EXPECT_DOUBLE_EQ(Plate_Area(4), 0.108 + 0.012);
  EXPECT_EQ(Plate_Area(3), 0);
  EXPECT_EQ(Hop_FureX2, 0);
  EXPECT_EQ(SetuCut_A_Sta, N);
  EXPECT_EQ(SetuCut_A_End, N);
}

// The left plate under a raised top with no bottom straight and no seam-free run: the flared part (200
// along the pipe, no offset) rises from the bottom corner marked as the left edge, squared at its foot;
// the top straight 60 squares into the profile's corner; the right side mirrors it, marked as the right
// edge; the bottom edge is plain. Profile 1 raised 15: area 300 × 260 + 300 × 40 + 5062.5 mm².
TEST_F(Tuma_KiguTan_Test, RaisedLeftPlateWithoutBottomStraightGoldenStreams) {
  Shape("器具短管ﾌﾚ内ﾋｮｯﾄｺ");
  Raised_Top();
  Part_Block[3] = W;
  Part_Block[29] = 100;
  Part_Block[12] = 300;
  Flared_Plate("Hidari", 15);
  EXPECT_EQ(Cuts(), (std::vector<std::string>{E, E, R, N, N, R, R, N, N, R, E, E}));

  // Up: square out over a run of 1, the marked flared run 199, the top straight's run 59 and its square
  // cut back (run 1) into the profile's corner; profile 1; then the mirror image down and the bottom.
  const Entries outline{99, 4, 0, 0, 4097, -10, 1, 2049, 0, 199, 1, 0, 59, 4097, 10, 1,
                        1, NL, 15, 1, 2, Step, 3073, 196, 0, 1, 2, -Step, 1, 43, 0, 1, 7, -15,
                        4097, 10, -1, 1, 0, -59, 1025, 0, -199, 4097, -10, -1, 1, -W, 0};
  Expect_Stream_Near(Stream(Outline_List, Outline_Cnt), outline);
  EXPECT_TRUE(Walk_Contour(outline, 1).closed);
  Expect_Stream_Near(Stream(Kei_List, Kei_Cnt),
                {99, 4, 0, 0, 1, 0, 200, 1, W, 0, 20, -W, 0, 1, 0, 60, 1, W, 0, 20, -W, 0, 20, NL, 15, 1, 200, 0,
                 20, NR, -15, 1, 0, -60, 1, 0, -200, 20, -W, 0, 254});
  EXPECT_NEAR(Plate_Area(3), 0.078 + 0.012 + 0.0050625, 1e-12);
}

// Both plates of a pipe that widens to the top (left flare 60, right flare -40: top 300 + 60 + 40 = 400)
// and offsets 30 left and 50 right, with a bottom straight 50 (free 20) and a top straight 60. A shop
// trusts the plates when they close, when each flared edge is as long as the pipe edge it wraps (240
// along the pipe, the offset across the duct and the flare in the plate) and when the areas are the
// rectangles and the trapezoid of the body plus the connection end's straight.
TEST_F(Tuma_KiguTan_Test, LeaningOffsetPlatesCloseAndMeasureTrue) {
  Leaning_Offset_Pipe();
  Part_Block[31] = 20;
  for (const char* side : {"Hidari", "Migi"}) {
    SCOPED_TRACE(side);
    Lists_Empty();
    Kind_Now = {};
    Flared_Plate(side, 10);
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
    const std::vector<Contour_Walk> plates = Plates();
    ASSERT_EQ(plates.size(), 1u);
    EXPECT_TRUE(plates[0].closed);
    // The plate starts where the left flared part's top lands on x = 0.
    EXPECT_EQ(plates[0].points.front(), (std::pair<double, double>{60, 0}));
    const double offset = std::string(side) == "Hidari" ? 30 : 50;
    // The flared part's line in the inner shape, after the free-run and bend lines (six entries from index 4).
    const auto at = static_cast<std::size_t>(4 + 3 * 6);
    ASSERT_EQ(Kei_List[at], 1);
    EXPECT_NEAR(std::hypot(Kei_List[at + 1], Kei_List[at + 2]), std::sqrt(240.0 * 240 + offset * offset + 60 * 60),
                1e-9);
    const double fure = std::hypot(240, offset);
    const double area = 300 * 50 + (300 + 400) / 2.0 * fure + 400 * 60 + 400 * T1;
    EXPECT_NEAR(Plate_Area(std::string(side) == "Hidari" ? 3 : 4), area / 1e6, 1e-12);
  }
  EXPECT_EQ(Hop_FureX1, -60);
  EXPECT_EQ(Hop_FureX2, -40);
}

// The edge cases of the flared plate's long edges, each drawn through the whole plate (which must close).
TEST_F(Tuma_KiguTan_Test, FlaredPlateEdgeCases) {
  Shape("器具短管ﾌﾚ");
  struct Case {
    const char* name;
    double f1, f2, s28, s29, k, offset;
    bool raised;
    Entries first;  // the first moves after the start entry
    std::string cut2_sta, cut5_end, setu_sta, setu_end;
    double ang1, ang2;  // the top edge's corner angles
  };
  const double lean = Vec_Deg(240, 60);  // the left flared part's lean with no offset
  const Case cases[] = {
      // A bottom straight too short for its seam beyond the free run is plain, marked as the left edge;
      // the flared parts slope in at the bend.
      {"short bottom straight", 0, 0, 25, 100, 20, 0, false, {2049, 0, 25}, K, K, N, N, 0, 0},
      // A top straight of 10 or less is plain, its corners uncut where nothing leans or offsets beside it.
      {"short top straight", 0, 0, 50, 50, 20, 0, false, {1, 0, 20, 4097, -10, 0, 1, 0, 30}, N, N, N, N, 0, 0},
      {"short top straight, leaning", 60, 0, 50, 50, 20, 0, false, {1, 0, 20, 4097, -10, 0}, K, N, R, N, 0, 0},
      // No top straight: a zero move where it would stand; the top edge takes the flared pieces' cuts and
      // the lean of the side that widens upward.
      {"no top straight, widening", 60, -40, 50, 40, 20, 0, false, {1, 0, 20, 4097, -10, 0}, K, K, S, S, lean, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lists_Empty();
    Part_Block[52] = c.f1;
    Part_Block[53] = c.f2;
    Part_Block[3] = W + c.f1 - c.f2;
    Part_Block[28] = c.s28;
    Part_Block[29] = c.s29;
    Part_Block[31] = c.k;
    Part_Block[12] = 40 + Top_Straight() + 240 + c.s28;
    Part_Block[8] = c.offset;
    Flared_Plate("Hidari", 10);
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
    EXPECT_TRUE(Plates().at(0).closed);
    const Entries s = Stream(Outline_List, Outline_Cnt);
    Expect_Stream_Near(Entries(s.begin() + 4, s.begin() + 4 + static_cast<long>(c.first.size())), c.first);
    EXPECT_EQ(TumaCut2_Sta, c.cut2_sta);
    EXPECT_EQ(TumaCut5_End, c.cut5_end);
    EXPECT_EQ(SetuCut_A_Sta, c.setu_sta);
    EXPECT_EQ(SetuCut_A_End, c.setu_end);
    EXPECT_NEAR(Setu_Ang1, c.ang1, 1e-12);
    EXPECT_NEAR(Setu_Ang2, c.ang2, 1e-12);
    // A top straight of 0 leaves a zero move on each long edge.
    int zero_moves = 0;
    for (std::size_t i = 4; i + 2 < s.size(); ++i) zero_moves += s[i] == 1 && s[i + 1] == 0 && s[i + 2] == 0;
    EXPECT_EQ(zero_moves, Top_Straight() == 0 ? 2 : 0);
  }
}

// The reason a development stops, or "" when it runs through.
std::string Stop_Reason(const std::function<void()>& develop) {
  try {
    develop();
  } catch (const Tenkai_Error& e) {
    return e.what();
  }
  return "";
}

// Plates that could not be cut stop the development: arguments no plate has, before anything is drawn;
// contours that would not close, instead of the part.
TEST_F(Tuma_KiguTan_Test, PlatesThatWouldNotCloseAreDevelopmentErrors) {
  const double len = Len - T1;
  struct Case {
    const char* name;
    std::function<void()> set_up, develop;
    const char* reason;
  };
  const Case cases[] = {
      {"a side the pipe has not", [] {}, [&] { TumaIta_KiguTanFure(Part_View, "Soto", T1, 1, 0, 0, 200, {1, NL, NR, 10, Step}); },
       "Tuma_KiguTan_Side Soto"},
      {"a third straight plate", [] {}, [&] { TumaIta_KiguTan(Part_View, T1, 1, len, {1, NL, NR, 10, Step}, 3); },
       "Tuma_KiguTan_Plate 3"},
      {"negative free run, straight", [&] { Part_Block[31] = -5; },
       [&] { TumaIta_KiguTan(Part_View, T1, 1, len, {1, NL, NR, 10, Step}, 1); }, "マイナス（-5）"},
      {"negative free run, flared", [&] { Part_Block[31] = -5; },
       [&] { TumaIta_KiguTanFure(Part_View, "Hidari", T1, 1, 50, 0, 200, {1, NL, NR, 10, Step}); }, "マイナス（-5）"},
      // A raised top with no profile kind leaves the top open; a profile narrower than the plate too.
      {"raised top without profile", [] { Raised_Top(); },
       [&] { TumaIta_KiguTan(Part_View, T1, 1, len, {3, NL, NR, 10, Step}, 1); }, "閉じません"},
      {"raised profile too narrow", [] { Raised_Top(); },
       [&] { TumaIta_KiguTan(Part_View, T1, 1, len, {1, NL, NR - 10, 10, Step}, 1); }, "閉じません"},
      // An upright flared plate whose bottom straight is seamed with no free run but shorter than 10: the
      // straight's seam runs through at the bend while the flared part slopes out again.
      {"short seamed bottom straight",
       [&] {
         Shape("器具短管ﾌﾚ");
         Part_Block[3] = W;
         Part_Block[28] = 8;
         Part_Block[29] = 100;
         Part_Block[12] = 40 + 60 + 240 + 8;
       },
       [&] { Flared_Plate("Hidari", 10); }, "閉じません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lists_Empty();
    Entered_Joint(1, "FG");
    Part_Block[31] = 0;
    c.set_up();
    EXPECT_NE(Stop_Reason(c.develop).find(c.reason), std::string::npos) << Stop_Reason(c.develop);
  }
}

// Parts 1 and 2: the straight pipe with an FG top and with the raised top; part 3 and 4: the flared pipe
// leaning and offset with an FG top, and upright under a raised top.
TEST_F(Tuma_KiguTan_Test, PicturesOfTheFixturePipes) {
  Parts_Clear();
  auto part = [&](int16_t p, const std::function<void()>& draw) {
    Begin_Part(4, p);
    draw();
    Part_Close(Part_View);
  };
  Part_Block[31] = 20;
  part(1, [&] { Straight_Pipe(15, 10); });
  part(2, [&] {
    Raised_Top();
    Straight_Pipe(15, 10);
  });
  Entered_Joint(1, "FG");
  Leaning_Offset_Pipe();
  part(3, [&] { Flared_Pipe(15, 10); });
  Shape("器具短管ﾌﾚ内ﾋｮｯﾄｺ");
  Raised_Top();
  Part_Block[3] = W;
  Part_Block[52] = Part_Block[53] = Part_Block[8] = Part_Block[9] = 0;
  part(4, [&] { Flared_Pipe(15, 10); });
  for (int16_t p = 1; p <= 4; ++p) EXPECT_GT(Item_Zahyou_Last[static_cast<std::size_t>(p)], 0) << "part " << p;
  View_Scale = 6;
  Png(4, "tuma_kigutan");
}

}  // namespace tuma_kigutan_test
}  // namespace mrx6
