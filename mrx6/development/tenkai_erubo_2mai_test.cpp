#include "mrx6/development/tenkai_erubo_2mai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/numeric.h"

#include "mrx6/development/tenkai_erubo_plates.h"
#include "mrx6/development/tenkai_erubo_state.h"
#include "mrx6/development/tenkai_error.h"
#include "mrx6/development/tenkai_run.h"
#include "mrx6/development/tenkai_shapes_fixture.h"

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
    Tenkai_Size = {};
    Tenkai_Size[0] = Tenkai_Size[2] = 300;
    Tenkai_Size[1] = Tenkai_Size[3] = 200;
    Tenkai_Size[8] = Tenkai_Size[9] = 400;
    Tenkai_Size[16] = 100;
    Tenkai_Size[31] = Tenkai_Size[32] = 200;
    TyokuSun_W1 = TyokuSun_W2 = TyokuSun_W3 = 30;
    Setu_Kouhou[3] = "FG";
    FG_Siro[3] = {"FG", Shapes_F, Shapes_K};
    UchiHazeSiro_S = 6;
    UchiHazeSiro_W = 7;
    EnkoBun_Tbl[1] = {100000, 36, 36};
    Lists_Empty();
    Kind_Now = {};
  }
};

TEST_F(Erubo_2Mai_Test, PlatesOfAnOuterTaperPiece) {
  std::vector<double> marking;
  Making_Erubo2Mai = [&](double a, double b, double c, double t1, double t2, double t3) {
    marking = {a, b, c, t1, t2, t3};
  };
  Tenkai_Erubo_2Mai(1);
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
  Input_Size = Tenkai_Size;
  Tenkai_Call_Item();
  EXPECT_EQ(Tenkai_Error_Text, "");
  EXPECT_EQ(Part_Count[0], 2);
  EXPECT_GT(Item_Kind[1][9], 0);
  EXPECT_NEAR(Item_Kind[1][9], Item_Kind[2][9], 1e-6);
  EXPECT_NEAR(Item_Kind[1][12], Item_Kind[2][12], 1e-6);
  Png(2, "erubo_2mai_outer_taper");
}

TEST_F(Erubo_2Mai_Test, OtherShapeOrPieceIsADevelopmentError) {
  EXPECT_THROW(Tenkai_Erubo_2Mai(3), Tenkai_Error);
  Shape("内ﾃｰﾊﾟｰｴﾙﾎﾞ");
  EXPECT_THROW(Tenkai_Erubo_2Mai(1), Tenkai_Error);
}

}  // namespace
}  // namespace mrx6
