// The box-type louvre chamber: end 1 W1 400 × H1 300, end 2 W2 600 × H2 500 offset F1 100 on the right
// and F3 100 at the top (so F2 300 and F4 300), L1 1000 with straight parts S1 200 and S2 100, end 1's
// straight 30 (the sloped part runs R 700). Seams and cuts are 0 unless a test gives them, so every seam
// edge is a move of its own length.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/bl_box_fixture.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/classify.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/variant_box/variant_box.h"
#include "mrx6/entry/item_load.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace {

struct Louvre {
  double W1 = 400, H1 = 300, W2 = 600, H2 = 500, F1 = 100, F3 = 100, L1 = 1000, S1 = 200, S2 = 100;
  double C1 = 0, C2 = 200;
  double F2() const { return F1 + W2 - W1; }
  double F4() const { return F3 + H2 - H1; }
};

class Louvre_Box_Test : public BL_Box_Test {
 protected:
  void SetUp() override {
    BL_Box_Test::SetUp();
    Install_Variant_Box();
    Shape("ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型");
    Lang_Words_Set("日本語");
    HazeSiro_S = HazeSiro_W = 0;
    TyokuSun_W1 = 30;
    Tuma_Set.ハゼ抜きパターン = 1;
    Tuma_Set.ハゼ抜き長さ = 20;
    Tuma_Set.ハゼ抜き長さ_W = 30;
    Tuma_Set.ハゼ抜き長さ_重ね回避 = 12;
    Tuma_Set.ハゼ抜き長さ_重ね回避_W = 15;
  }
  void Develop(const Louvre& b) {
    Part_Block = {};
    Part_Block[0] = b.W1, Part_Block[1] = b.H1, Part_Block[2] = b.W2, Part_Block[3] = b.H2;
    Part_Block[8] = b.F1, Part_Block[9] = b.F2(), Part_Block[10] = b.F3, Part_Block[11] = b.F4();
    Part_Block[12] = b.L1, Part_Block[13] = b.L1 - b.S1 - b.S2, Part_Block[28] = b.S1, Part_Block[29] = b.S2;
    Part_Block[31] = b.C1, Part_Block[32] = b.C2;
    Entered_Sizes = Part_Block;
    Sizes_M();
    Lists_Empty();
    Kind_Now = {};
    Corner_RightCut_Clear();
    Tenkai_Garari_Box(Part_View);
  }
  static std::vector<std::vector<double>> Outlines() { return Split_Contours(Stream(Outline_List, Outline_Cnt)); }
  // The corners of plate p's outline, and its sides with the collinear moves of one side merged.
  static std::vector<std::pair<double, double>> Points(std::size_t p) { return Walk_Contour(Outlines()[p], 0).points; }
  std::vector<double> Sides_Of(std::size_t p) {
    Kei_Plate k;
    k.net = Points(p);
    return Sides(k);
  }
  static std::string C(int n) { return Box_Unit.Garari_Cut[static_cast<std::size_t>(n)]; }
};

// Each sloped seam is as long on both plates it joins as the 3D edge √(R² + Fw² + Fh²); every outline
// closes; the areas are the plates' net outlines and joint strips; the front's edges are the end-2 edges.
TEST_F(Louvre_Box_Test, SlopedSeamsMatchOnBothPlatesAndTheAreasAreTheOutlines) {
  const Louvre b;
  Develop(b);
  ASSERT_EQ(Outlines().size(), 5u);
  // Each long side runs end-1 straight, sloped part, end-2 straight; end 2 across; and back: the sloped
  // edges are sides 1 and 5 of the outline, the end-2 edge side 3.
  const double tl = std::sqrt(700.0 * 700 + 300 * 300 + 100 * 100), tr = std::sqrt(700.0 * 700 + 100 * 100 + 100 * 100);
  const double bl = std::sqrt(700.0 * 700 + 300 * 300 + 300 * 300), br = std::sqrt(700.0 * 700 + 100 * 100 + 300 * 300);
  EXPECT_NEAR(tl, 768.1146, 1e-4);
  EXPECT_NEAR(tr, 714.1428, 1e-4);
  EXPECT_NEAR(bl, 818.5353, 1e-4);
  EXPECT_NEAR(br, 768.1146, 1e-4);
  struct Plate {
    const char* name;
    double up, down, end2;
  };
  const Plate plates[] = {{"top", tl, tr, 600}, {"bottom", bl, br, 600}, {"left", tl, bl, 500}, {"right", tr, br, 500}};
  for (std::size_t p = 0; p < 4; ++p) {
    SCOPED_TRACE(plates[p].name);
    const std::vector<double> sides = Sides_Of(p);
    ASSERT_GE(sides.size(), 6u);
    EXPECT_NEAR(sides[1], plates[p].up, 1e-5);
    EXPECT_NEAR(sides[5], plates[p].down, 1e-5);
    EXPECT_NEAR(sides[3], plates[p].end2, 1e-9);
  }
  // The front's sides are the end-2 edges of the top and bottom (600) and of the sides (500).
  EXPECT_EQ(Sides_Of(4), (std::vector<double>{600, 500, 600, 500}));
  Expect_Contours_Closed(Outlines());

  // Net outline by its trapezoids: the end-1 straight (170 beyond the joint), the sloped part, the
  // end-2 straight; plus the joint strip 30 deep.
  const auto plate = [](double w1, double w2, double q, double joint) {
    return (170 * w1 + (w1 + w2) / 2 * q + 100 * w2 + 30 * joint) / 1e6;
  };
  EXPECT_NEAR(Kind_Now[9], plate(400, 600, std::hypot(100, 700), 400), 1e-12);
  EXPECT_NEAR(Kind_Now[9], 0.493553, 1e-6);
  EXPECT_NEAR(Kind_Now[10], 0.520789, 1e-6);
  EXPECT_NEAR(Kind_Now[11], plate(300, 500, std::hypot(300, 700), 300), 1e-12);
  EXPECT_NEAR(Kind_Now[11], 0.414631, 1e-6);
  EXPECT_NEAR(Kind_Now[12], 0.392843, 1e-6);
  EXPECT_NEAR(Kind_Now[13], 0.3, 1e-12);
  EXPECT_EQ(Kind_Now[14], 0);
  // The sizes are the item's again after the run.
  EXPECT_EQ(Box_Unit.Box_W2, 600);
  EXPECT_EQ(Box_Unit.Box_H2, 500);
}

// The top plate move by move: end-1 straight, the sloped part across F2, the end-2 straight, end 2 with
// 20 unseamed at both corners (pattern 1), back down and along the FG connection edge.
TEST_F(Louvre_Box_Test, TopPlateByHand) {
  Develop(Louvre{});
  const std::vector<std::vector<double>> out = Outlines();
  ASSERT_EQ(out.size(), 5u);
  const double q = std::hypot(100, 700);
  const std::vector<double> want{4,    0,  0,    1, 0, 170, 1, -300, q,   1, 0, 100,  1,    20, 0,   3073, 560, 0,
                                 1,    20, 0,    1, 0, -100, 1, 100, -q, 1, 0, -170, 1, 0, -15, 1, 0, -5,
                                 3073, -400, 0, 1, 0, 5,   1, 0, 15,  253};
  ASSERT_EQ(out[0].size(), want.size());
  // The stored moves keep 6 decimals.
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(out[0][i], want[i], 1e-6) << i;
}

// The split side (C1 1, C2 200, H1 < H2): division heights from the top of end 1 (200 and 100 at the
// ends of the upper piece, 100 and 400 of the lower), the division edge q + D1 + S2 long on both pieces.
TEST_F(Louvre_Box_Test, SplitSidePiecesAndFront) {
  Louvre b;
  b.C1 = 1;
  Develop(b);
  const Box_Unit_Data& u = Box_Unit;
  EXPECT_EQ(u.Garari_Div1A, 200);
  EXPECT_EQ(u.Garari_Div2A, 100);
  EXPECT_EQ(u.Garari_Div2B, 400);
  EXPECT_EQ(u.Garari_Div1B, 100);
  ASSERT_EQ(Outlines().size(), 8u);
  Expect_Contours_Closed(Outlines());
  for (std::size_t side : {2, 4}) {
    const double fw = side == 2 ? 300 : 100;
    const double run = std::hypot(fw, 700) + 170 + 100;
    SCOPED_TRACE(side);
    // The upper piece comes down the division edge after its end-2 part, the lower goes up it first.
    const std::vector<std::pair<double, double>> upper = Points(side);
    EXPECT_NEAR(upper[5].second - upper[4].second, -run, 1e-5);
    EXPECT_NEAR(upper[5].first - upper[4].first, 0, 1e-9);
    EXPECT_NEAR(Sides_Of(side + 1)[0], run, 1e-5);
    // The pieces together are the whole side.
    const double q = std::hypot(fw, 700);
    const double whole = (170 * 300 + (300 + 500) / 2.0 * q + 100 * 500 + 30 * 300) / 1e6;
    EXPECT_NEAR(Kind_Now[9 + side] + Kind_Now[10 + side], whole, 1e-12);
  }
  // The left side's pieces move by move up to their end-1 edges (no allowances, so no unseamed parts):
  // the upper piece up D1, the slope across F3, S2, its end-2 part of 100 and down the division edge; the
  // lower piece up the division edge, its end-2 part of 400, down S2, the slope back across F4 and D1.
  const double q = std::hypot(300, 700), run = q + 170 + 100;
  const std::vector<std::vector<double>> out = Outlines();
  const std::vector<double> upper{4, 0, 0, 1, 0, 170, 1, 100, q, 1, 0, 100, 3073, 100, 0, 1, 0, -run};
  const std::vector<double> lower{4, 0, 0, 1, 0, run, 3073, 400, 0, 1, 0, -100, 1, -300, -q, 1, 0, -170};
  for (std::size_t i = 0; i < upper.size(); ++i) EXPECT_NEAR(out[2][i], upper[i], 1e-6) << i;
  for (std::size_t i = 0; i < lower.size(); ++i) EXPECT_NEAR(out[3][i], lower[i], 1e-6) << i;
  // The front in two pieces: the lower one (face 4) 400 high, the upper (face 1) 100.
  EXPECT_NEAR(Kind_Now[15], 0.6 * 0.4, 1e-12);
  EXPECT_NEAR(Kind_Now[16], 0.6 * 0.1, 1e-12);
  // H1 ≥ H2 measures the division from the top of end 2 instead.
  b.H1 = 600, b.H2 = 500;
  Develop(b);
  EXPECT_EQ(u.Garari_Div2A, 200);
  EXPECT_EQ(u.Garari_Div2B, 300);
  EXPECT_EQ(u.Garari_Div1A, 200 + b.F3);
  EXPECT_EQ(u.Garari_Div1B, 600 - 300);
  Expect_Contours_Closed(Outlines());
}

// The cut kinds at the ends of the long edges: tilted sides slope-cut, straight ones uncut; a side plate
// tilted by the width offset alone V-notched; no end-1 straight (D1 ≤ 0) and no end-2 straight (S2 ≤ 0)
// leave their cuts empty. C1 2 develops the top and bottom alone, so the bottom plate's cuts are left;
// C1 0 leaves the right side's.
TEST_F(Louvre_Box_Test, CutKindsByTiltAndStraights) {
  const std::string G = Tuma_Cut_Slope, CN = Tuma_Cut_None, Vn = Tuma_Cut_V, Co = Tuma_Cut_Corner;
  // A connection corner bevelled by the slope (D1 0) needs a slope cut to take.
  HazeCut_Table[1].勾配カット_ha1 = HazeCut_Table[2].勾配カット_ha1 = 1;
  struct Case {
    const char* name;
    Louvre b;
    std::vector<std::string> bottom, side;  // cuts 1-12
  };
  Louvre tilted;
  Louvre straight;
  straight.W2 = 400, straight.H2 = 300, straight.F1 = 0, straight.F3 = 0;
  Louvre width_only = straight;
  width_only.W2 = 500, width_only.F1 = 50;  // F2 150, no height offset
  Louvre no_d1;
  no_d1.S1 = 30;
  Louvre no_s2;
  no_s2.S2 = 0;
  Louvre step;
  step.H2 = 300, step.F3 = 0, step.S1 = 600, step.S2 = 400;  // no sloped part, offset F1 100 / F2 300
  const Case cases[] = {
      {"step", step, {CN, G, G, G, G, Co, Co, G, G, G, G, CN}, {CN, Vn, Vn, Vn, Vn, Co, Co, Vn, Vn, Vn, Vn, CN}},
      {"tilted", tilted, {CN, G, G, G, G, Co, Co, G, G, G, G, CN}, {CN, G, G, G, G, Co, Co, G, G, G, G, CN}},
      {"straight", straight, {CN, CN, CN, CN, CN, Co, Co, CN, CN, CN, CN, CN},
       {CN, CN, CN, CN, CN, Co, Co, CN, CN, CN, CN, CN}},
      {"width only", width_only, {CN, G, G, G, G, Co, Co, G, G, G, G, CN}, {CN, Vn, Vn, Vn, Vn, Co, Co, Vn, Vn, Vn, Vn, CN}},
      {"D1 0", no_d1, {"", "", G, G, G, Co, Co, G, G, G, "", ""}, {"", "", G, G, G, Co, Co, G, G, G, "", ""}},
      {"S2 0", no_s2, {CN, G, G, G, "", "", "", "", G, G, G, CN}, {CN, G, G, G, "", "", "", "", G, G, G, CN}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Louvre b = c.b;
    b.C1 = 2;
    Develop(b);
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(C(n), c.bottom[static_cast<std::size_t>(n - 1)]) << "bottom " << n;
    EXPECT_EQ(Kind_Now[11], 0);
    b.C1 = 0;
    Develop(b);
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(C(n), c.side[static_cast<std::size_t>(n - 1)]) << "side " << n;
    const bool d1 = b.S1 > 30;
    EXPECT_EQ(Box_Unit.Setu_Cut1, d1 ? CN : G);
    EXPECT_EQ(Box_Unit.Setu_Cut2, d1 ? CN : G);
    Expect_Contours_Closed(Outlines());
  }
}

// A BP item takes the five-face box corrections: the first widens the top and bottom at both ends and
// the front, the second heightens the sides; the front's height takes the first. Afterwards the sizes
// are the item's again.
TEST_F(Louvre_Box_Test, TheBoxCorrectionsWidenThePlatesTheyBelongTo) {
  Entered_Seam("BP");
  SizeHosei_Box[1][2][1][Tenkai_ItaAtsu_Code] = 4;
  SizeHosei_Box[1][2][2][Tenkai_ItaAtsu_Code] = 2;
  Develop(Louvre{});
  const auto plate = [](double w1, double w2, double q) {
    return (170 * w1 + (w1 + w2) / 2 * q + 100 * w2 + 30 * w1) / 1e6;
  };
  EXPECT_NEAR(Kind_Now[9], plate(404, 604, std::hypot(100, 700)), 1e-12);
  EXPECT_NEAR(Kind_Now[10], plate(404, 604, std::hypot(300, 700)), 1e-12);
  EXPECT_NEAR(Kind_Now[11], plate(302, 502, std::hypot(300, 700)), 1e-12);
  EXPECT_NEAR(Kind_Now[12], plate(302, 502, std::hypot(100, 700)), 1e-12);
  EXPECT_NEAR(Kind_Now[13], 0.604 * 0.504, 1e-12);
  const Box_Unit_Data& u = Box_Unit;
  EXPECT_EQ(u.Box_W1, 400);
  EXPECT_EQ(u.Box_W2, 600);
  EXPECT_EQ(u.Box_H1, 300);
  EXPECT_EQ(u.Box_H2, 500);
  // Another seam takes none, whatever an earlier item took.
  Entered_Seam("ｽﾎﾟｯﾄ溶接");
  Develop(Louvre{});
  EXPECT_NEAR(Kind_Now[13], 0.3, 1e-12);
}

// S1 + S2 = L1: no sloped part, the width offset becomes a step across the top and bottom (F2 on the
// first side, F1 on the second) and a straight of |Fw| along each side.
TEST_F(Louvre_Box_Test, AStepTurnsTheSlopedPartIntoTheOffset) {
  Louvre b;
  b.H2 = 300, b.F3 = 0, b.S1 = 600, b.S2 = 400;
  Develop(b);
  ASSERT_EQ(Outlines().size(), 5u);
  const auto step = [](std::size_t p, std::size_t k) {
    const auto pts = Points(p);
    return std::pair<double, double>{pts[k + 1].first - pts[k].first, pts[k + 1].second - pts[k].second};
  };
  EXPECT_EQ(step(0, 1), (std::pair<double, double>{-300, 0}));  // the top across F2 = 300
  EXPECT_EQ(step(0, 7), (std::pair<double, double>{100, 0}));   // and back across F1 (end 2 in three moves)
  EXPECT_EQ(step(2, 1), (std::pair<double, double>{0, 300}));   // the left side along |F2|
  EXPECT_EQ(step(3, 1), (std::pair<double, double>{0, 100}));
  Expect_Contours_Closed(Outlines());
}

// The straights drawn without seam: end 1's first straight when 0 < D1 < 10 (the joint takes no ear),
// both end-2 straights when S2 is shorter than 20 plus the overlap-avoiding length.
TEST_F(Louvre_Box_Test, StraightsTooShortForTheirSeam) {
  HazeSiro_S = HazeSiro_W = 8;
  struct Case {
    double S1, S2;
    bool no_s, no_w;
  };
  const Case cases[] = {{39.9, 100, true, false}, {40, 100, false, false}, {200, 19, false, true}, {200, 20, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.S1 << " " << c.S2);
    Louvre b;
    b.S1 = c.S1, b.S2 = c.S2;
    Develop(b);
    EXPECT_EQ(Corner_RightCut_S[1] == -1, c.no_s);
    EXPECT_EQ(Corner_RightCut_W[2] == -1, c.no_w);
    // The outline starts on the flap line of the first straight: a plain one steps in to the plate edge
    // by the allowance and runs up D1 there; a seamed one runs up D1 on the flap line.
    const std::vector<double> top = Outlines()[0];
    const Entries plain{1, 8, 0, 1, 0, c.S1 - 30}, seamed{1, 0, c.S1 - 30};
    const Entries first(top.begin() + 3, top.begin() + 3 + static_cast<long>(c.no_s ? 6 : 3));
    EXPECT_EQ(first, c.no_s ? plain : seamed);
    Expect_Contours_Closed(Outlines());
  }
  // A straight box: the sloped edges end and start on their flap lines (no cut), and the plain end-2
  // straights between them still close the outline; so does a plain end-1 straight with the step.
  Louvre straight;
  straight.W2 = 400, straight.H2 = 300, straight.F1 = 0, straight.F3 = 0, straight.S1 = 35, straight.S2 = 15;
  Develop(straight);
  EXPECT_EQ(Corner_RightCut_S[1], -1);
  EXPECT_EQ(Corner_RightCut_W[2], -1);
  Expect_Contours_Closed(Outlines());
  // Pattern 2 raises the limit by its overlap-avoiding length (15).
  Tuma_Set.ハゼ抜きパターン = 2;
  Louvre b;
  b.S2 = 34;
  Develop(b);
  EXPECT_EQ(Corner_RightCut_W[2], -1);
}

// A seam-omission pattern other than 1 and 2 leaves every end seamed, whatever an earlier development
// left in the unit.
TEST_F(Louvre_Box_Test, OtherPatternsLeaveNoUnseamedEnds) {
  Tuma_Set.ハゼ抜きパターン = 2;
  Develop(Louvre{});
  EXPECT_EQ(Box_Unit.Nuki_W, 30);
  for (int16_t p : {0, 3, 4}) {
    SCOPED_TRACE(p);
    Tuma_Set.ハゼ抜きパターン = p;
    Develop(Louvre{});
    const Box_Unit_Data& u = Box_Unit;
    EXPECT_EQ(u.Nuki_W + u.Nuki_S + u.Nuki_Kasane_W + u.Nuki_Kasane_S, 0);
  }
}

// As the development run develops it, whole and split, drawn for a person to look at.
TEST_F(Louvre_Box_Test, TheRunDevelopsItAndIsDrawn) {
  HazeSiro_S = 8, HazeSiro_W = 10;
  for (double c1 : {0.0, 1.0}) {
    Louvre b;
    b.C1 = c1;
    Entered_Sizes = {};
    Entered_Sizes[0] = b.W1, Entered_Sizes[1] = b.H1, Entered_Sizes[2] = b.W2, Entered_Sizes[3] = b.H2;
    Entered_Sizes[8] = b.F1, Entered_Sizes[9] = b.F2(), Entered_Sizes[10] = b.F3, Entered_Sizes[11] = b.F4();
    Entered_Sizes[12] = b.L1, Entered_Sizes[13] = b.L1 - b.S1 - b.S2, Entered_Sizes[28] = b.S1;
    Entered_Sizes[29] = b.S2;
    Entered_Sizes[31] = b.C1, Entered_Sizes[32] = b.C2;
    Tenkai_Call_Item();
    ASSERT_EQ(Tenkai_Error_Text, "");
    int plates = 0;
    for (int i = 0; i <= static_cast<int>(Item_Zahyou_Last[1]); ++i) plates += Item_Zahyou(1, i) == 253 ? 1 : 0;
    EXPECT_EQ(plates, c1 == 0 ? 5 : 8);
    Png(1, c1 == 0 ? "louvre_box_whole" : "louvre_box_split");
  }
}

}  // namespace
}  // namespace mrx6
