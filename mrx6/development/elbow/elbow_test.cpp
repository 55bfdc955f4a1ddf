#include "mrx6/development/elbow/elbow.h"

#include <gtest/gtest.h>

#include "mrx6/development/entered_item_fixture.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/state_reset_fixture.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/development/core/size_view.h"

namespace mrx6 {
namespace erubo_driver_test {
namespace {

double Deg(double rad) { return rad * 180 / PI; }

// An elbow 400 wide at end A (leg A) and 300 at end B, 250 high; end 2 (end A) has a straight of 40,
// end 1 (end B) one of 50, both FG with a flange of 15. The inner straights entered are 640 on leg A and
// 550 on leg B, so the legs without the straights are 600 and 500.
void Elbow(const std::string& shape, std::array<double, 70>& Part_Block) {
  Reset_Development_And_Entry_State();
  Part_Block = {};
  Lang_Words_Set("日本語");
  Tenkai_Shape = shape;
  Entered_Shape(Tenkai_Shape);
  Part_Block[0] = 400;
  Part_Block[2] = 300;
  Part_Block[1] = Part_Block[3] = 250;
  Part_Block[9] = 640;
  Part_Block[8] = 550;
  TyokuSun_W1 = 50;
  TyokuSun_W2 = 40;
  Entered_End(1, "FG", 15, 5);
  Entered_End(2, "FG", 15, 5);
  Mimi_Set = {0, 2, 2};
}

struct Geometry_Case {
  const char* name;
  const char* shape;
  std::function<void()> sizes;
  double Ri, Ro, OSA, OSB, ISA, ISB, OutLen, InLen;
  double slope_out_top, slope_in_top, slope_out_bot, slope_in_bot;
  const char* kind_top;
  const char* kind_bottom;
};

TEST(Tenkai_Erubo, PieceGeometryAndPlateKinds) {
  std::array<double, 70> Part_Block{};
  const Size_View Part_View{Part_Block};
  const double q = PI / 2;  // a quarter arc per unit radius
  const Geometry_Case cases[] = {
      // Ri = min(500, 200); Ro = min(500 + 300, 500); OSA = 300 + 600 - 500, OSB = 400 + 500 - 500;
      // ISA = 600 - 200, ISB = 500 - 200.
      {"round elbow, flat", "ｴﾙﾎﾞ", [&] { Part_Block[16] = 200, Part_Block[17] = 500; },
       200, 500, 400, 400, 400, 300, 800 + 500 * q, 700 + 200 * q, 0, 0, 0, 0, "平ｴﾙﾎﾞ", "平ｴﾙﾎﾞ"},
      // R1 above the shorter leg is held to it; R2 to the leg plus the narrower width (500 + 300). The
      // top drops 300: its edges climb 300 over their developed lengths.
      {"radii clamped, top drop", "ｴﾙﾎﾞ",
       [&] { Part_Block[16] = 900, Part_Block[17] = 2000, Part_Block[52] = 300; },
       500, 800, 100, 100, 100, 0, 200 + 800 * q, 100 + 500 * q,
       Deg(std::atan((200 + 800 * q) / 300)), Deg(std::atan((100 + 500 * q) / 300)), 0, 0, "落ち両R", "平ｴﾙﾎﾞ"},
      // Sharp corners: the edges are the straights alone.
      {"sharp elbow, top drop", "ｴﾙﾎﾞ", [&] { Part_Block[52] = 200; },
       0, 0, 900, 900, 600, 500, 1800, 1100, Deg(std::atan(1800.0 / 200)), Deg(std::atan(1100.0 / 200)), 0, 0,
       "落ち両角", "平ｴﾙﾎﾞ"},
      {"sharp inside, round outside, bottom drop up", "ｴﾙﾎﾞ",
       [&] { Part_Block[17] = 500, Part_Block[53] = -150; },
       0, 500, 400, 400, 600, 500, 800 + 500 * q, 1100, 0, 0, Deg(std::atan((800 + 500 * q) / 150)),
       Deg(std::atan(1100.0 / 150)), "平ｴﾙﾎﾞ", "落ち内角外R"},
      // A round inner corner with a sharp outer one has no dropping plate: flat even with a drop.
      {"round inside, sharp outside, drop", "ｴﾙﾎﾞ", [&] { Part_Block[16] = 200, Part_Block[52] = 100; },
       200, 0, 900, 900, 400, 300, 1800, 700 + 200 * q, Deg(std::atan(1800.0 / 100)),
       Deg(std::atan((700 + 200 * q) / 100)), 0, 0, "平ｴﾙﾎﾞ", "平ｴﾙﾎﾞ"},
      // Outer taper: leg A's taper entered as the whole outer edge 300 + 640 = 940 loses the straight
      // (940 - 40 = 900); leg B's 300 is taken as it is. Taper line √(300² + 900²).
      {"outer taper", "外ﾃｰﾊﾟｰｴﾙﾎﾞ",
       [&] { Part_Block[16] = 200, Part_Block[31] = 940, Part_Block[32] = 300, Part_Block[52] = 50; },
       200, 0, 0, 600, 400, 300, 600 + std::sqrt(900000.0), 700 + 200 * q,
       Deg(std::atan((600 + std::sqrt(900000.0)) / 50)), Deg(std::atan((700 + 200 * q) / 50)), 0, 0, "平ｴﾙﾎﾞ",
       "平ｴﾙﾎﾞ"},
      // Inner taper: inner straights 45 - 40 = 5 and 250 - 50 = 200, taper line √(595² + 300²).
      {"inner taper, bottom drop", "内ﾃｰﾊﾟｰｴﾙﾎﾞ",
       [&] { Part_Block[16] = 1, Part_Block[17] = 500, Part_Block[28] = 45, Part_Block[29] = 250,
            Part_Block[53] = 100; },
       1, 500, 400, 400, 5, 200, 800 + 500 * q, 205 + std::sqrt(444025.0), 0, 0,
       Deg(std::atan((800 + 500 * q) / 100)), Deg(std::atan((205 + std::sqrt(444025.0)) / 100)), "平ｴﾙﾎﾞ",
       "落ち内ﾃｰﾊﾟｰ外R"},
      {"inner taper, sharp outside, drop", "内ﾃｰﾊﾟｰｴﾙﾎﾞ",
       [&] { Part_Block[16] = 1, Part_Block[28] = 240, Part_Block[29] = 250, Part_Block[52] = 100; },
       1, 0, 900, 900, 200, 200, 1800, 400 + 500, Deg(std::atan(1800.0 / 100)), Deg(std::atan(900.0 / 100)), 0,
       0, "落ち内ﾃｰﾊﾟｰ外角", "平ｴﾙﾎﾞ"},
      {"double taper, drop", "両ﾃｰﾊﾟｰｴﾙﾎﾞ",
       [&] { Part_Block[16] = 1, Part_Block[28] = 240, Part_Block[29] = 250, Part_Block[31] = 400,
            Part_Block[32] = 300, Part_Block[53] = 100; },
       1, 0, 500, 600, 200, 200, 1100 + 500, 900, 0, 0, Deg(std::atan(1600.0 / 100)), Deg(std::atan(900.0 / 100)),
       "平ｴﾙﾎﾞ", "落ち両ﾃｰﾊﾟｰ"},
  };
  for (const Geometry_Case& c : cases) {
    SCOPED_TRACE(c.name);
    Elbow(c.shape, Part_Block);
    c.sizes();
    double ri = -1, ro = -1, leg = 7;
    Erubo_Piece_Geometry(Part_View, ri, ro, leg);
    EXPECT_EQ(Erubo_StraightA, 40);
    EXPECT_EQ(Erubo_StraightB, 50);
    EXPECT_EQ(Erubo_LegA, 600);
    EXPECT_EQ(Erubo_LegB, 500);
    EXPECT_EQ(ri, c.Ri);
    EXPECT_EQ(ro, c.Ro);
    EXPECT_EQ(leg, 7);  // no branch piece: the caller's value stays
    EXPECT_EQ(Erubo_Ri, c.Ri);
    EXPECT_EQ(Erubo_Ro, c.Ro);
    EXPECT_NEAR(Erubo_OutStraightA, c.OSA, 1e-9);
    EXPECT_NEAR(Erubo_OutStraightB, c.OSB, 1e-9);
    EXPECT_NEAR(Erubo_InStraightA, c.ISA, 1e-9);
    EXPECT_NEAR(Erubo_InStraightB, c.ISB, 1e-9);
    EXPECT_NEAR(Erubo_OutLen, c.OutLen, 1e-9);
    EXPECT_NEAR(Erubo_InLen, c.InLen, 1e-9);
    EXPECT_NEAR(Erubo_OutSlopeTop, c.slope_out_top, 1e-9);
    EXPECT_NEAR(Erubo_InSlopeTop, c.slope_in_top, 1e-9);
    EXPECT_NEAR(Erubo_OutSlopeBot, c.slope_out_bot, 1e-9);
    EXPECT_NEAR(Erubo_InSlopeBot, c.slope_in_bot, 1e-9);
    EXPECT_EQ(Erubo_Plate_Kind(c.shape, Part_Block[16], Part_Block[17], Part_Block[52]), c.kind_top);
    EXPECT_EQ(Erubo_Plate_Kind(c.shape, Part_Block[16], Part_Block[17], Part_Block[53]), c.kind_bottom);
  }
}

// The connection ends by shape and piece, and the leg the branch's next piece starts from.
TEST(Tenkai_Erubo, PieceEndsAndBranchLeg) {
  std::array<double, 70> Part_Block{};
  const Size_View Part_View{Part_Block};
  struct Ends_Case {
    const char* shape;
    int16_t piece;
    const char* tate;
    int16_t a, b;
    double straight_a, straight_b, leg_out;
  };
  // Straights 10, 20, 30, 40 on ends 1-4; the round elbow of the fixture with Ri 200, Ro 500 gives
  // OSB = 400 + LegB - 500, LegB = 550 - straight B.
  const Ends_Case cases[] = {
      {"ｴﾙﾎﾞ", 0, "横", 2, 1, 20, 10, 7},
      {"２又_R-R", 2, "横", 3, 1, 30, 10, 7},
      {"２又_KR-KR", 1, "横", 2, 1, 20, 10, 7},
      {"３又", 2, "横", 4, 1, 40, 10, 400 + 540 - 500 + 10},
      {"ﾊﾘﾏｷ_分割", 1, "横", 3, 1, 30, 10, 7},
      {"ﾊﾘﾏｷ_分割", 3, "横", 2, 4, 20, 40, 7},
      {"２又_R-S", 1, "横", 2, 1, 20, 10, 400 + 540 - 500 + 10},
      {"２又_R-S", 1, "立上げ", 2, 1, 20, 10, 400 + 540 + 10},
      {"２又_R-S", 1, "立下げ", 2, 1, 20, 10, 400 + 540 + 10},
      {"２又_R-C", 1, "横", 2, 1, 20, 10, 400 + 540 - 500 + 10},
      // A piece the table has no row for keeps the cleared ends.
      {"ﾊﾘﾏｷ_分割", 2, "横", 0, 0, 0, 0, 7},
  };
  for (const Ends_Case& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " " + std::to_string(c.piece) + " " + c.tate);
    Elbow(c.shape, Part_Block);
    TyokuSun_W1 = 10;
    TyokuSun_W2 = 20;
    TyokuSun_W3 = 30;
    TyokuSun_W4 = 40;
    Entered_End(c.a == 0 ? 1 : c.a, "共板", 4, 0);
    Tenkai_Shape = "ｴﾙﾎﾞ";
    Part_Count[1] = c.piece;
    Muki_Tate = c.tate;
    Part_Block[16] = 200;
    Part_Block[17] = 500;
    double ri = 0, ro = 0, leg = 7;
    Erubo_Piece_Geometry(Part_View, ri, ro, leg);
    EXPECT_EQ(Erubo_EndNo[0], c.a);
    EXPECT_EQ(Erubo_EndNo[1], c.b);
    EXPECT_EQ(Erubo_StraightA, c.straight_a);
    EXPECT_EQ(Erubo_StraightB, c.straight_b);
    if (c.a != 0) {
      EXPECT_EQ(Erubo_StraightNetA, c.straight_a - 4);
      EXPECT_EQ(Erubo_EndKindA, "共板");
      EXPECT_EQ(Erubo_StraightNetB, c.straight_b - (c.b == 1 ? 15 : 0));  // end 4 has no flange
    }
    EXPECT_NEAR(leg, c.leg_out, 1e-9);
  }
}

// An inner straight under 10 beside the inner taper leaves no room for an ear: the corner is cut square
// when that side has no ears, or when a common-plate joint's flange leaves less than 10 of the straight.
TEST(Tenkai_Erubo, ShortInnerStraightCutsTheCornerSquare) {
  std::array<double, 70> Part_Block{};
  const Size_View Part_View{Part_Block};
  struct Corner_Case {
    const char* name;
    int16_t mimi_s, mimi_w;
    const char* joint;
    double flange;
    int16_t S1, W1;
  };
  const Corner_Case cases[] = {
      {"no S ears", 1, 2, "FG", 15, -1, 0},
      {"no W ears", 2, 1, "FG", 15, 0, -1},
      {"half W ears are ears", 2, 3, "FG", 15, 0, 0},
      {"ears, 共板 with 20 left", 2, 2, "共板", 20, 0, 0},   // 40 - 20
      {"ears, 共板 with 5 left", 2, 2, "共板", 35, -1, -1},  // 40 - 35
  };
  for (const Corner_Case& c : cases) {
    SCOPED_TRACE(c.name);
    Elbow("内ﾃｰﾊﾟｰｴﾙﾎﾞ", Part_Block);
    Mimi_Set = {0, c.mimi_s, c.mimi_w};
    Entered_End(2, c.joint, c.flange, 0);
    Part_Block[16] = 1;
    Part_Block[28] = 45;   // 5 after the straight of 40
    Part_Block[29] = 250;  // 200: room for an ear at end B
    double ri = 0, ro = 0, leg = 0;
    Erubo_Piece_Geometry(Part_View, ri, ro, leg);
    EXPECT_EQ(Corner_RightCut_S[1], c.S1);
    EXPECT_EQ(Corner_RightCut_W[1], c.W1);
    EXPECT_EQ(Corner_RightCut_S[2], 0);
    EXPECT_EQ(Corner_RightCut_W[2], 0);
  }
  // Only set here, never cleared: a later piece with room keeps the flag.
  Part_Block[28] = 240;
  Mimi_Set = {0, 2, 2};
  Corner_RightCut_S[1] = -1;
  double ri = 0, ro = 0, leg = 0;
  Erubo_Piece_Geometry(Part_View, ri, ro, leg);
  EXPECT_EQ(Corner_RightCut_S[1], -1);
}

// Without ribs an elbow has no stations, whatever an earlier elbow left (its count would refuse this
// elbow's side plates past 20); with ribs they are placed anew, and a kind without outer stations has no
// rib lines.
TEST(Tenkai_Erubo, RibStationsOnlyForRibbedItems) {
  std::array<double, 70> Part_Block{};
  const Size_View Part_View{Part_Block};
  Elbow("ｴﾙﾎﾞ", Part_Block);
  Part_Block[16] = 200;
  Part_Block[17] = 500;
  Erubo_RibCount = 9;
  Erubo_RibOut[1].x = 123;
  Rib_Ari = 0;
  double ri = 0, ro = 0, leg = 0;
  Erubo_Piece_Geometry(Part_View, ri, ro, leg);
  EXPECT_EQ(Erubo_RibCount, 0);
  EXPECT_EQ(Erubo_RibOut[1].x, 0);

  Rib_Ari = -1;
  Erubo_Piece_Geometry(Part_View, ri, ro, leg);
  // OutLen = 800 + 250π = 1585.4: Int(5.28 + 0.99999) - 1 = 5 stations, m = (1585.4 - 1200) / 2.
  EXPECT_EQ(Erubo_RibCount, 5);
  EXPECT_NEAR(Erubo_RibOut[1].x, (800 + 250 * PI - 1200) / 2, 1e-9);
  EXPECT_NEAR(Erubo_RibIn[1].x, (800 + 250 * PI - 1200) / 2, 1e-9);  // on inner straight A, square across

  Elbow("外ﾃｰﾊﾟｰｴﾙﾎﾞ", Part_Block);
  Part_Block[31] = 940;
  Part_Block[32] = 300;
  Rib_Ari = -1;
  Erubo_RibCount = 9;
  Erubo_Piece_Geometry(Part_View, ri, ro, leg);
  EXPECT_EQ(Erubo_RibCount, 0);
}

}  // namespace
}  // namespace erubo_driver_test
}  // namespace mrx6
