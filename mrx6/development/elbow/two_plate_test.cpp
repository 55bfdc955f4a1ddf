#include "mrx6/development/elbow/two_plate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/numeric.h"

#include "mrx6/development/catalogue.h"
#include "mrx6/development/elbow/plates.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace {

// An outer taper elbow 300 wide and 200 high at both ends, legs F1 = F2 = 400, inner radius 100, outer
// taper legs 200, all three straights 30, taken in two pieces. Worked by hand:
//   D3 = RD(√(2·30²)) = 42.426; CR = 200 - 42.426 = 157.574; K = RD(√2 · 78.787) = 111.421;
//   Dsub = √(100² + 100²) = 141.421; J = RD(√2 · 400 - 100 - 141.421) = 324.264, Jx = Jy = 229.289;
//   T = RD(100 tan 22.5) = 41.421; P = 300 + 41.421 - 30 = 311.421; Q = 41.421 - 30 = 11.421;
//   r = RD(11.421 / tan 22.5) = 27.572; ay = 19.496, ax = 8.075; Ea = P - Q = 300;
//   Lin = 27.572 π / 4 + 300 = 321.655; O = 400 + 300 - 157.574 - 42.426 - 30 = 470; Kx = Ky = 78.786.
class Erubo_2Mai_Test : public Tenkai_Shapes_Test {
 protected:
  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
    Shape("外ﾃｰﾊﾟｰｴﾙﾎﾞ");
    Entered_Sizes = {};
    Entered_Sizes[0] = Entered_Sizes[2] = 300;
    Entered_Sizes[1] = Entered_Sizes[3] = 200;
    Entered_Sizes[8] = Entered_Sizes[9] = 400;
    Entered_Sizes[16] = 100;
    Entered_Sizes[31] = Entered_Sizes[32] = 200;
    TyokuSun_W1 = TyokuSun_W2 = TyokuSun_W3 = 30;
    Entered_Joint(3, "FG");
    Entered_End(3, "FG", Shapes_F, Shapes_K);
    UchiHazeSiro_S = 6;
    UchiHazeSiro_W = 7;
    EnkoBun_Tbl[1] = {100000, 36, 36};
    Lists_Empty();
    Kind_Now = {};
  }
  // The seam cuts a shop sets, for the tapers' slope cuts and the side plates' V notches: slope runs of
  // 10, V notches 10 wide and 7 deep, skew cuts set back 30 degrees.
  static void Seam_Cuts() {
    for (std::size_t row : {1, 2}) {
      HazeCut_Rec& c = HazeCut_Table[row];
      c.勾配カット_ha1 = c.円弧勾配カット_ha1 = 10;
      c.Vノッチ_ha1 = 10;
      c.Vノッチ_ha2 = 7;
      c.勾配斜めカット_控え角度 = 30;
    }
  }
  // The outline groups of the piece, each from its start entry: the n-th is plate n.
  static std::vector<Contour_Walk> Plate_Contours() { return Walk_Contours(Stream(Outline_List, Outline_Cnt)); }
};

TEST_F(Erubo_2Mai_Test, PlatesOfAnOuterTaperPiece) {
  std::vector<double> marking;
  // The marking builder is watched on its way through: the call is recorded and goes on to the builder.
  Making_Erubo2Mai = [&, real = Making_Erubo2Mai](const Size_View& s, double a, double b, double c, double t1,
                                                  double t2, double t3) {
    marking = {a, b, c, t1, t2, t3};
    if (real) real(s, a, b, c, t1, t2, t3);
  };
  Tenkai_Erubo_2Mai(Part_View, 1);
  // Areas: plates 1 and 2 the polygon (0, 300), (-8.075, 19.496), (229.289, 229.289), (78.786, -78.786),
  // (0, -470), (-300, 0) of 137175.684 mm², the strips 300·30 + 324.264·30, less the inner arc's segment
  // 27.572²/2 (π/4 - sin 45) = 29.76 mm², rounded to 0.00003 m².
  EXPECT_NEAR(Kind_Now[9], 0.155873604, 1e-8);
  EXPECT_EQ(Kind_Now[9], Kind_Now[10]);
  // Plate 3: (470 + 111.421) × 200 and the two straights 200 × 30; plate 4: 321.655 × 200 and the same.
  EXPECT_NEAR(Kind_Now[11], 0.1282842, 1e-9);
  EXPECT_NEAR(Kind_Now[12], (321.65499816 * 200 + 12000) / 1e6, 1e-9);
  // The outer side plate's shape lines: the outer straight, the fold to the taper part, the split
  // straight 30 deep, back down, the end line and the end's straight 30 deep.
  const std::vector<double> kei = Stream(Kei_List, Kei_Cnt);
  const std::vector<double> plate3 = {99, 4, Shapes_D, 0, 1, 0, 470, 1, 200, 0, 20, -200, 0,
                                      1, 0, 111.421, 1, 200, 0, 20, -200, 0, 1, 0, 30, 1, 200, 0,
                                      1, 0, -30, 1, 0, -111.421, 1, 0, -470, 1, -200, 0, 20, 200, 0,
                                      1, 0, -30, 1, -200, 0, 1, 0, 30, 254};
  const auto at = std::search(kei.begin(), kei.end(), plate3.begin(), plate3.begin() + 4);
  ASSERT_NE(at, kei.end());
  const std::vector<double> got(at, at + static_cast<long>(plate3.size()));
  ASSERT_EQ(got.size(), plate3.size());
  for (std::size_t i = 0; i < plate3.size(); ++i) EXPECT_NEAR(got[i], plate3[i], 1e-9) << i;
  // The top plate's shape lines start at x0 + 6 (x0 = 11.421 cos 45) and go up the inner straight Ea.
  EXPECT_NEAR(kei[2], 11.421 * std::cos(PI / 4) + 6, 1e-9);
  EXPECT_EQ((std::vector<double>{kei[4], kei[5], kei[6]}), (std::vector<double>{1, 0, 300}));
  // Four plates: one group each in every list.
  EXPECT_EQ(Stream(Rib_List, Rib_Cnt), (std::vector<double>{99, 253, 99, 253, 99, 253, 99, 253}));
  EXPECT_EQ(Stream(Ori_List, Ori_Cnt), (std::vector<double>{99, 253, 99, 253, 99, 253, 99, 253}));
  int outlines = 0, keis = 0;
  for (double v : Stream(Outline_List, Outline_Cnt)) outlines += v == 253;
  for (double v : kei) keis += v == 254;
  EXPECT_EQ(outlines, 4);
  EXPECT_EQ(keis, 4);
  // The marking gets the top plate's, the outer and the inner side plate's shape-line starts.
  ASSERT_EQ(marking.size(), 6u);
  EXPECT_NEAR(marking[0], 11.421 * std::cos(PI / 4) + 6, 1e-9);
  EXPECT_EQ(marking[1], Shapes_D);
  EXPECT_EQ(marking[2], 7);
  EXPECT_EQ((std::vector<double>{marking[3], marking[4], marking[5]}), (std::vector<double>{30, 30, 30}));
}

// The two pieces through the development run: piece 1 and piece 2 stored, four plates each; piece 2's
// end edge is W1 long, piece 1's W2, equal here, so both pieces have the same areas.
TEST_F(Erubo_2Mai_Test, RunDevelopsTwoPieces) {
  Bunkatu_Su[0] = 2;
  Tenkai_Call_Item();
  EXPECT_EQ(Tenkai_Error_Text, "");
  EXPECT_EQ(Part_Count[0], 2);
  EXPECT_GT(Item_Kind[1][9], 0);
  EXPECT_NEAR(Item_Kind[1][9], Item_Kind[2][9], 1e-6);
  EXPECT_NEAR(Item_Kind[1][12], Item_Kind[2][12], 1e-6);
  Png(2, "erubo_2mai_outer_taper");
}

TEST_F(Erubo_2Mai_Test, OtherShapeOrPieceIsADevelopmentError) {
  EXPECT_THROW(Tenkai_Erubo_2Mai(Part_View, 3), Tenkai_Error);
  Shape("内ﾃｰﾊﾟｰｴﾙﾎﾞ");
  EXPECT_THROW(Tenkai_Erubo_2Mai(Part_View, 1), Tenkai_Error);
}

// Both pieces of the outer taper and of the double taper, with inner straights (P = 70) and without
// (P = 0): the top and bottom plates come back to their start within the thousandths the RD rounding of
// J, K and the taper step leaves (the sum of the edge steps is (-0.001, -0.001) by hand: -128.786 +
// 349.999 + 78.786 - 300 and 70 + 128.786 + 349.999 - 78.786 - 470 for the double taper), the side plates
// exactly.
TEST_F(Erubo_2Mai_Test, EveryPlateOfBothPiecesCloses) {
  struct Case {
    const char* shape;
    double S;  // the inner straights S1 = S2 of the double taper
  };
  Seam_Cuts();
  for (const Case& c : {Case{"外ﾃｰﾊﾟｰｴﾙﾎﾞ", 0}, Case{"両ﾃｰﾊﾟｰｴﾙﾎﾞ", 100}, Case{"両ﾃｰﾊﾟｰｴﾙﾎﾞ", 0}}) {
    for (int16_t piece : {int16_t{1}, int16_t{2}}) {
      SCOPED_TRACE(std::string(c.shape) + " S " + std::to_string(c.S) + " piece " + std::to_string(piece));
      Shape(c.shape);
      Entered_Sizes[28] = Entered_Sizes[29] = c.S;
      Lists_Empty();
      Kind_Now = {};
      Tenkai_Erubo_2Mai(Part_View, piece);
      const std::vector<Contour_Walk> plates = Plate_Contours();
      ASSERT_EQ(plates.size(), 4u);
      for (std::size_t n = 0; n < 4; ++n) {
        const auto& p = plates[n].points;
        const double gap = std::hypot(p.back().first - p.front().first, p.back().second - p.front().second);
        EXPECT_LT(gap, n < 2 ? 0.002 : 1e-9) << "plate " << n + 1;
      }
    }
  }
}

// The double taper with inner straights S1 = S2 = 100 (slots 28, 29), piece 1, worked by hand from the
// fixture's sizes (W 300, H 200, F 400, C 200, straights 30):
//   G1 = G2 = 370; U1 = U2 = 70; Lx = Ly = 300; Ch = 300√2 = 424.264; D3 = 42.426, CR = 157.574,
//   K = 111.421, Kx = Ky = 78.786; Dsub = 100√2; J = RD(600√2 - 150√2 - 100√2) = RD(350√2) = 494.974,
//   Jx = Jy = RD(494.974 cos 45) = 349.999; P = 370 - 300 = 70; Q = RD(212.132) - 30 = 182.132,
//   cx = cy = RD(182.132 cos 45) = 128.786; O = 470. The inner shape starts at Q cos 45 + 6 (the inner
//   single allowance, P > 0).
// With S1 = S2 = 0: Lx = Ly = 370, Ch = 370√2, P = 0, Q = RD(185√2) - 30 = 231.629, cx = 163.786,
// J = RD(670√2 - 185√2 - 100√2) = RD(385√2) = 544.472; the inner shape starts at Q cos 45 itself.
TEST_F(Erubo_2Mai_Test, DoubleTaperPieceByHand) {
  Seam_Cuts();
  Shape("両ﾃｰﾊﾟｰｴﾙﾎﾞ");
  Entered_Sizes[28] = Entered_Sizes[29] = 100;
  Tenkai_Erubo_2Mai(Part_View, 1);
  const double c45 = std::cos(PI / 4), J = 349.999, K = 78.786, t = 30 * c45;
  const std::vector<double> top = {99,   4,  182.132 * c45 + 6, 0,     1,      0,  70, 1, -128.786, 128.786,
                                   1,    J,  J,                 20,    -J,     -J, 1,  -t, t,       1,
                                   J,    J,  1,                 t,     -t,     1,  K,  -K, 1,       0,
                                   -470, 1,  -300,              0,     20,     300, 0, 1,  0,       -30,
                                   1,    -300, 0,               1,     0,      30, 254};
  const std::vector<double> kei = Stream(Kei_List, Kei_Cnt);
  ASSERT_GE(kei.size(), top.size());
  for (std::size_t i = 0; i < top.size(); ++i) EXPECT_NEAR(kei[i], top[i], 1e-9) << i;
  // Plates 1 and 2: the polygon of the steps (0, 70), (-128.786, 128.786), (J, J), (78.786, -78.786),
  // (0, -470), (-300, 0) by the shoelace sum, 153649.872 mm², and the strips 300·30 + 494.974·30; no arc
  // segment.
  EXPECT_NEAR(Kind_Now[9], 0.177499092428, 1e-9);
  EXPECT_EQ(Kind_Now[10], Kind_Now[9]);
  // Plate 3: (470 + 111.421) × 200 and the straights 200 × 30 twice; plate 4: (70 + 182.132) × 200 and the
  // same straights.
  EXPECT_NEAR(Kind_Now[11], (581.421 * 200 + 12000) / 1e6, 1e-12);
  EXPECT_NEAR(Kind_Now[12], (252.132 * 200 + 12000) / 1e6, 1e-12);

  Entered_Sizes[28] = Entered_Sizes[29] = 0;
  Lists_Empty();
  Kind_Now = {};
  Tenkai_Erubo_2Mai(Part_View, 1);
  EXPECT_NEAR(Kei_List[2], 231.629 * c45, 1e-9);
  EXPECT_NEAR(Kind_Now[12], (231.629 * 200 + 12000) / 1e6, 1e-12);
  EXPECT_NEAR(Kind_Now[9], 0.189224052428, 1e-9);
}

// The side plates are H1 across at the split joint and H2 at the piece's end, between straight long
// edges: different heights would leave them open, so they are refused before anything is drawn.
TEST_F(Erubo_2Mai_Test, DifferentHeightsAreRefused) {
  Entered_Sizes[3] = 250;
  EXPECT_THROW(Tenkai_Erubo_2Mai(Part_View, 1), Tenkai_Error);
  EXPECT_EQ(Outline_Cnt, 0);
}

}  // namespace
}  // namespace mrx6
