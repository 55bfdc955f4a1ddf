#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/tee_cross/sides.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "mrx6/development/core/error.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/development/core/view.h"
#include "mrx6/sketch/arc_division.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace tuma_tkan_test {

const std::string None = Tuma_Cut_None;
const std::string Square = Tuma_Cut_Square;

// The corner plates of a T or cross pipe 500 long between its ends, with the plate widths 300, 340, 380
// and 420 at ends 1 to 4 (slots 1, 3, 5, 7) and their straight lengths 40, 50, 60 and 70; all ends FG
// (flange 15, return 5), double seam 10, inner double seam 6.
class Tuma_TKan_Test : public Tenkai_Shapes_Test {
 protected:
  static constexpr double L = 500, Inner = 6;
  static constexpr double W[5] = {0, 300, 340, 380, 420};
  static constexpr double T[5] = {0, 40, 50, 60, 70};

  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
    Shape("ｸﾛｽ管両R");
    for (std::size_t e = 1; e <= 4; ++e) {
      Part_Block[2 * e - 1] = W[e];
      FG_Siro[e] = {"FG", Shapes_F, Shapes_K};
      Entered_Joint(e, "FG");
    }
    TyokuSun_W1 = T[1];
    TyokuSun_W2 = T[2];
    TyokuSun_W3 = T[3];
    TyokuSun_W4 = T[4];
    UchiHazeSiro_W = Inner;
    Lists_Empty();
    Kind_Now = {};
  }

  // One edge per long side: long side 1 straight up, long side 2 slanting so that the plate is w1 wide at
  // its top and w2 at its bottom; every corner uncut.
  static void Trapezoid(Tuma_Seg_Table& t, double w1, double w2) {
    t = {};
    t[1][1] = {0, L, L, None, None};
    const double dx = w2 - w1;
    t[1][2] = {dx, L, std::hypot(dx, L), None, None};
  }
  static Contour_Walk Contour() {
    const Entries s = Stream(Outline_List, Outline_Cnt);
    return Walk_Contour(s, 1);
  }
};

// Cross pipe corner LD (end 2 at the top, end 1 at the bottom), 340 wide at both ends: two straight edges
// on each long side (200 and 300), the corners at end 2 square-cut, those at end 1 uncut. The seams of the
// uncut corners run on the allowance line into the FG tab, which steps over the allowance; at the cut
// corners the seam steps back to the plate and the tab starts there.
TEST_F(Tuma_TKan_Test, CrossCornerGoldenStreams) {
  const double w = W[2];
  Part_Block[1] = w;
  auto& t = Tuma_Seg_LD;
  t = {};
  t[1][1] = {0, 200, 200, None, None};
  t[2][1] = {0, 300, 300, None, Square};
  t[1][2] = {0, 200, 200, None, None};
  t[2][2] = {0, 300, 300, Square, None};
  std::string s2e = "x", s1s = "x", s1e = "x", s2s = "x";
  TumaIta_Cross(Part_View, 2, "LD", s2e, s1s, s1e, s2s, 3);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  EXPECT_EQ(s1s, None);
  EXPECT_EQ(s1e, Square);
  EXPECT_EQ(s2s, Square);
  EXPECT_EQ(s2e, None);
  const double D = Shapes_D, F = Shapes_F, K = Shapes_K;
  Entries outline{99, 4, 0, 0, 1, 0, 200, 1, 0, 300, 4097, D, 0};
  // End 2, both corners cut: out to the seam line, the flange, back over the allowance, the return.
  Put(outline, {1, -D, 0, 1, 0, F, 1, D, 0, 1, 0, K, 3073, w, 0, 1, 0, -K, 1, D, 0, 1, 0, -F, 1, -D, 0});
  Put(outline, {4097, D, 0, 1, 0, -300, 1, 0, -200});
  FG_Edge(outline, -1, w, D, D, false, false, 3073);
  Put(outline, {253});
  Expect_Stream_Near(Stream(Outline_List, Outline_Cnt), outline);
  EXPECT_TRUE(Contour().closed);

  // The body starts on the allowance of the uncut start corner; a line across 340 after each edge of long
  // side 1, round end 2's straight 50, down, end 1's joint line round its straight 40.
  Expect_Stream_Near(Stream(Kei_List, Kei_Cnt),
                {99, 4, D,  0, 1, 0, 200, 1, w, 0, 20, -w, 0, 1, 0, 300, 1,  w, 0, 20, -w, 0, 1, 0, T[2], 1,  w,
                 0,  1, 0, -T[2], 1, 0, -300, 1, 0, -200, 1, -w, 0, 20, w, 0, 1, 0, -T[1], 1, -w, 0, 1, 0, T[1], 254});
  Expect_Stream_Near(Stream(Rib_List, Rib_Cnt), {99, 253});
  Expect_Stream_Near(Stream(Ori_List, Ori_Cnt), {99, 253});
  // 340 × 500, and the straights 50 × 340 and 40 × 340.
  EXPECT_NEAR(Kind_Now[11], 0.17 + 0.017 + 0.0136, 1e-12);
  EXPECT_EQ(Edge_Angle1, 180);
  EXPECT_EQ(Setu_Ang2, 0);
}

// T pipe corner LD: long side 1 up to end 3 (380 wide), long side 2 slanting down to end 1 (300 wide). The
// seams fold inwards, the FG tabs step over the inner allowance 6, and the area counts each end's straight
// once: (380 + 300) / 2 × 500 + 60 × 380 + 40 × 300.
TEST_F(Tuma_TKan_Test, TPipeCornerFoldsInwardsAndCountsEachStraightOnce) {
  Shape("T管両R");
  Trapezoid(Tuma_Seg_LD, W[3], W[1]);
  std::string a, b, c, d;
  TumaIta_TKan(Part_View, 1, "LD", a, b, c, d, 3);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  Entries outline{99, 4, 0, 0, 1, 0, L};
  FG_Edge(outline, +1, W[3], Inner, Inner, false, false, 3073);
  Put(outline, {1, W[1] - W[3], -L});
  FG_Edge(outline, -1, W[1], Inner, Inner, false, false, 3073);
  Put(outline, {253});
  Expect_Stream_Near(Stream(Outline_List, Outline_Cnt), outline);
  EXPECT_TRUE(Contour().closed);
  EXPECT_EQ(Kei_List[2], Inner);
  EXPECT_NEAR(Kind_Now[11], 0.17 + 0.0228 + 0.012, 1e-12);
}

// Every corner of both families: which ends its connection edges take (told by the flange, 10 + the end
// number), the line width across long side 1 (c), the width the pen crosses beyond the straight at the end
// of long side 1 (u, that end's width), the straights round both ends, and the area over a trapezoid plate.
TEST_F(Tuma_TKan_Test, CornerRowsOfBothFamilies) {
  for (std::size_t e = 1; e <= 4; ++e) FG_Siro[e].FG_W = 10 + static_cast<double>(e);
  struct Case {
    bool cross;
    const char* corner;
    Tuma_Seg_Table* table;
    int end1, end2;
    double c, u;
  };
  const Case cases[] = {
      {true, "LD", &Tuma_Seg_LD, 2, 1, W[2], W[2]}, {true, "LU", &Tuma_Seg_LU, 4, 2, W[4], W[4]},
      {true, "RD", &Tuma_Seg_RD, 3, 1, W[3], W[3]}, {true, "RU", &Tuma_Seg_RU, 4, 3, W[4], W[4]},
      {false, "LD", &Tuma_Seg_LD, 3, 1, W[1], W[3]}, {false, "LU", &Tuma_Seg_LU, 2, 3, W[3], W[2]},
      {false, "RZ", &Tuma_Seg_RZ, 2, 1, W[1], W[2]},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.cross ? "cross " : "T ") + k.corner);
    Lists_Empty();
    Kind_Now = {};
    const double w1 = W[k.end1], w2 = W[k.end2], t1 = T[k.end1], t2 = T[k.end2];
    Trapezoid(*k.table, w1, w2);
    std::string a, b, c, d;
    const int16_t area = k.cross ? 6 : 5;
    if (k.cross) {
      TumaIta_Cross(Part_View, 1, k.corner, a, b, c, d, area);
    } else {
      TumaIta_TKan(Part_View, 1, k.corner, a, b, c, d, area);
    }
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
    EXPECT_TRUE(Contour().closed);
    EXPECT_EQ(Outline_List[9], 10 + k.end1);
    EXPECT_EQ(Outline_List[33], -(10 + k.end2));
    EXPECT_EQ(Kei_List[8], k.c);
    EXPECT_EQ(Kei_List[15], t1);
    EXPECT_EQ(Kei_List[17], k.u);
    EXPECT_EQ(Kei_List[26], -w2);
    EXPECT_EQ(Kei_List[33], -t2);
    // The inner shape closes: across the first connection end the pen crosses that end's own width, so
    // long side 2 and the joint line of the second end lie where the outline has them.
    EXPECT_EQ(k.u, w1);
    double kx = 0, ky = 0;
    for (std::size_t i = 4; i + 2 < Kei_List.size() && Kei_List[i] != 254; i += 3) {
      kx += Kei_List[i + 1];
      ky += Kei_List[i + 2];
    }
    EXPECT_NEAR(kx, 0, 1e-9);
    EXPECT_NEAR(ky, 0, 1e-9);
    EXPECT_NEAR(Plate_Area(area), ((w1 + w2) / 2 * L + t1 * w1 + t2 * w2) / 1e6, 1e-12);
  }
}

// A corner the family does not have, more edges than the tables hold and an edge table whose sides do not
// meet end the development; an edge count of 0 leaves the caller's cut kinds and books the straights only.
TEST_F(Tuma_TKan_Test, CornersTheFamilyCannotDrawAreDevelopmentErrors) {
  Trapezoid(Tuma_Seg_RZ, W[2], W[1]);
  std::string a = "a", b = "b", c = "c", d = "d";
  EXPECT_THROW(TumaIta_Cross(Part_View, 1, "RZ", a, b, c, d, 3), Tenkai_Error);
  EXPECT_THROW(TumaIta_TKan(Part_View, 1, "RD", a, b, c, d, 3), Tenkai_Error);
  EXPECT_THROW(TumaIta_TKan(Part_View, 4, "RZ", a, b, c, d, 3), Tenkai_Error);
  Tuma_Seg_RZ[1][2].dx = 0;  // long side 2 misses the start by 40
  EXPECT_THROW(TumaIta_TKan(Part_View, 1, "RZ", a, b, c, d, 3), Tenkai_Error);

  Lists_Empty();
  a = "a", b = "b", c = "c", d = "d";
  TumaIta_TKan(Part_View, 0, "RZ", a, b, c, d, 4);
  EXPECT_EQ(a + b + c + d, "abcd");
  EXPECT_NEAR(Kind_Now[12], (50 * 340 + 40 * 300) / 1e6, 1e-12);
}

// Part 1: the four corner plates of a cross pipe; part 2: the three of a T pipe; both corners of the straight
// long side 1 square-cut.
TEST_F(Tuma_TKan_Test, PicturesOfTheCornerPlates) {
  Parts_Clear();
  auto draw = [&](bool cross, const char* corner, Tuma_Seg_Table& t, double w1, double w2, int16_t area) {
    Trapezoid(t, w1, w2);
    t[1][1].Cut_S = t[1][1].Cut_E = Square;
    std::string a, b, c, d;
    if (cross) {
      TumaIta_Cross(Part_View, 1, corner, a, b, c, d, area);
    } else {
      TumaIta_TKan(Part_View, 1, corner, a, b, c, d, area);
    }
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  };
  Begin_Part(2, 1);
  draw(true, "LD", Tuma_Seg_LD, W[2], W[1], 3);
  draw(true, "LU", Tuma_Seg_LU, W[4], W[2], 4);
  draw(true, "RD", Tuma_Seg_RD, W[3], W[1], 5);
  draw(true, "RU", Tuma_Seg_RU, W[4], W[3], 6);
  Part_Close(Part_View);
  Shape("T管両R");
  Begin_Part(2, 2);
  draw(false, "LD", Tuma_Seg_LD, W[3], W[1], 3);
  draw(false, "LU", Tuma_Seg_LU, W[2], W[3], 4);
  draw(false, "RZ", Tuma_Seg_RZ, W[2], W[1], 5);
  Part_Close(Part_View);
  View_Scale = Preview_Scale(4 * W[4], L);
  Png(2, "tkan_cross_side_plates");
  SUCCEED();
}

}  // namespace tuma_tkan_test
}  // namespace mrx6
