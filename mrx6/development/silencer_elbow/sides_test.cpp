#include "mrx6/development/silencer_elbow/sides.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/development/core/view.h"
#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/sketch/arc_division.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace tuma_sirent_test {
namespace {

const std::string Slope = Tuma_Cut_Slope;
const std::string Square = Tuma_Cut_Square;
const std::string VCut = Tuma_Cut_V;
const std::string Uncut = Tuma_Cut_None;

// A silencer elbow 300 wide at both ends, lined 25 thick, double seam 10: the outer plate has a leg of 500
// from end 1 to the outer corner and one of 400 on to end 2. End 1 is 共板 (flange 15, return 5), end 2
// FG (flange 12, return 4), the division flange (end 3) FG 15 and 5. Seam cuts: slope run 1 (rise the full
// 10), V notch 10 wide and 7 deep, which on a 10 allowance is a notch 5 across and 5 up.
class Tuma_Sirent_Test : public Tenkai_Shapes_Test {
 protected:
  static constexpr double W = 300, T = 25, Leg1 = 500, Leg2 = 400, Neck1 = 40, Neck2 = 30;

  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
    Lang_Words_All();
    Shape("消音ｴﾙﾎﾞ内Ｒ");
    Part_Block[1] = Part_Block[3] = W;
    Part_Block[28] = T;
    Entered_End(1, "共板", 15, 5);
    Entered_End(2, "FG", 12, 4);
    Entered_End(3, "FG", 15, 5);
    for (std::size_t row : {1, 2}) {
      HazeCut_Table[row].Vノッチ_ha1 = 10;
      HazeCut_Table[row].Vノッチ_ha2 = 7;
      HazeCut_Table[row].勾配カット_ha1 = 1;
    }
    UchiHazeSiro_W = 6;
    TumaIta_Bunkatu = 1;
    Edge_Angle1 = Edge_Angle2 = 180;
    Lists_Empty();
    Kind_Now = {};
    Outer_Legs();
  }

  // The two legs of the outer plate, each long edge in its own order of travel: slope cut at the plate
  // ends, V notch at the bend.
  static void Outer_Legs() {
    auto& t = SirentE_RPiece_Soto;
    t = {};
    t[1][1] = {0, Leg1, Leg1, Slope, VCut, 180, 180};
    t[2][1] = {0, Leg2, Leg2, VCut, Slope, 180, 180};
    t[2][2] = {0, Leg2, Leg2, Slope, VCut, 180, 180};
    t[1][2] = {0, Leg1, Leg1, VCut, Slope, 180, 180};
  }

  // Seam edges by hand on the fixture's cuts, up (edge 1) or down (edge 2) a length: a slope or square
  // step is 1 along and the full allowance out, a V notch 5 and 5; the main line runs between.
  static void Up(Entries& e, double len, const std::string& a, const std::string& b, double w = 10) {
    const double ra = a == VCut ? 5 : 1, ha = a == VCut ? 5 : w;
    const double rb = b == VCut ? 5 : b == Uncut ? 0 : 1, hb = b == VCut ? 5 : w;
    Put(e, {4097, -ha, ra, 1, 0, len - ra - rb});
    if (b != Uncut) Put(e, {4097, hb, rb});
  }
  static void Down(Entries& e, double len, const std::string& a, const std::string& b, double w = 10) {
    const double ra = a == VCut ? 5 : a == Uncut ? 0 : 1, ha = a == VCut ? 5 : w;
    const double rb = b == VCut ? 5 : 1, hb = b == VCut ? 5 : w;
    if (a != Uncut) Put(e, {4097, ha, -ra});
    Put(e, {1, 0, -(len - ra - rb), 4097, -hb, -rb});
  }
  static void Moves(Entries& e, std::initializer_list<std::pair<double, double>> m) {
    for (auto [x, y] : m) Put(e, {1, x, y});
  }
  // The outline moves a core edge appends, worked out on a scratch outline that is emptied again.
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
  // The start entries of the outline's contours.
  static std::vector<std::size_t> Starts() { return Contour_Starts(Stream(Outline_List, Outline_Cnt)); }
  static void Expect_Closed(std::size_t contours) {
    const auto at = Starts();
    ASSERT_EQ(at.size(), contours);
    for (std::size_t a : at) EXPECT_TRUE(Walk_Contour(Stream(Outline_List, Outline_Cnt), a).closed);
  }
};

// The outer plate of the fixture in one piece. Across: the necks span 0 to 340 (20 + 300 + 20), the body
// -5 to 345 (20 - 25 to 20 + 300 + 25).
TEST_F(Tuma_Sirent_Test, OuterPlateInOneGoldenStreams) {
  TumaIta_SirentE(Part_View, 2, Neck2, Neck1, 0, 0, "Soto");
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  Entries o{99, 4, 0, T + Neck1};
  Moves(o, {{0, 35}, {20, 5}, {-25, 0}, {0, 25}});
  Up(o, Leg1, Slope, VCut);
  Up(o, Leg2, VCut, Slope);
  Moves(o, {{0, 25}, {25, 0}, {-20, 5}, {0, 25}});
  // The FG tab at end 2: the flange margin spans the neck, only the return narrows to the duct.
  Moves(o, {{0, 12}, {20, 0}, {0, 4}});
  Put(o, {3073, 300, 0});
  Moves(o, {{0, -4}, {20, 0}, {0, -12}});
  Moves(o, {{0, -25}, {-20, -5}, {25, 0}, {0, -25}});
  Down(o, Leg2, Slope, VCut);
  Down(o, Leg1, VCut, Slope);
  Moves(o, {{0, -25}, {-25, 0}, {20, -5}, {0, -35}});
  // The 共板 tab at end 1: only the duct width, over flange and return.
  Moves(o, {{-20, 0}, {0, -20}});
  Put(o, {3073, -300, 0});
  Moves(o, {{0, 20}, {-20, 0}});
  Put(o, {253});
  Expect_Stream_Near(Stream(Outline_List, Outline_Cnt), o);
  Expect_Closed(1);
  EXPECT_EQ(Sirent_NeckEar, 20);

  // Kei_Move appends code 1, Kei_Line code 20.
  Expect_Stream_Near(Stream(Kei_List, Kei_Cnt),
                {99, 4, 20, 65,   1, 300, 0,   20, -300, 0, 1, 0, 40,   1, 300, 0, 20, -300, 0, 20, -25, 25,
                 1,  350, 0,      20, -350, 0, 1, 0, 500,   1, 350, 0,  20, -350, 0, 1, 0, 400, 1, 350, 0,
                 20, -350, 0,     20, 25, 25,  1, 300, 0,   20, -300, 0, 1, 0, 30, 1, 300, 0, 20, -300, 0,
                 1,  0, 12,       1, 300, 0,   1, 0, -12,   1, 0, -30,  20, 25, -25, 1, 0, -400, 1, 0, -500,
                 20, -25, -25,    1, 0, -40,   1, 0, -15,   1, -300, 0, 1, 0, 15,   254});
  Expect_Stream_Near(Stream(Rib_List, Rib_Cnt), {99, 253});
  Expect_Stream_Near(Stream(Ori_List, Ori_Cnt), {99, 253});

  // Body 350 × 950 (y 40 to 990 from the start), the bottom neck 340 × 35 with the step's trapezoid
  // (300 + 340) / 2 × 5, the top step's trapezoid, neck 340 × 25 and the FG tab's flange margin 340 × 12.
  const double body = 350.0 * 950, bottom = 340.0 * 35 + 1600, top = 1600 + 340.0 * 25 + 340.0 * 12;
  EXPECT_NEAR(Kind_Now[11], (body + bottom + top) / 1e6, 1e-12);
}

// Counting the connection strips adds the 共板 tab (300 × 20) and the FG tab's return (300 × 4); the inner
// plate's element follows the outer plate's one or two.
TEST_F(Tuma_Sirent_Test, AreaElementsAndConnectionStrips) {
  const double base = (350.0 * 950 + 340.0 * 35 + 1600 + 1600 + 340.0 * 25 + 340.0 * 12) / 1e6;
  接続口M2 = -1;
  TumaIta_SirentE(Part_View, 2, Neck2, Neck1, 0, 0, "Soto");
  EXPECT_NEAR(Kind_Now[11], base + (6000 + 1200) / 1e6, 1e-12);

  接続口M2 = 0;
  SirentE_RPiece_Uchi = {};
  SirentE_RPiece_Uchi[1][1] = {0, 900, 900, Slope, Slope, 180, 180};
  SirentE_RPiece_Uchi[1][2] = {0, 900, 900, Slope, Slope, 180, 180};
  struct Case {
    int16_t split;
    std::size_t element;
  };
  for (const Case& c : {Case{1, 12}, Case{2, 13}}) {
    SCOPED_TRACE(c.split);
    Kind_Now = {};
    Lists_Empty();
    TumaIta_Bunkatu = c.split;
    TumaIta_SirentE(Part_View, 1, Neck2, Neck1, 0, 0, "Uchi");
    EXPECT_NEAR(Kind_Now[c.element], base, 1e-12);
    Expect_Closed(1);
  }
}

// The unseamed body runs: Plain2 and Plain1 only on the inner plate of the inner taper; the body grows by
// the runs, 350 wide.
TEST_F(Tuma_Sirent_Test, UnseamedRunsOfTheInnerTaper) {
  struct Case {
    const char* shape;
    const char* side;
    double ta, tb;
  };
  const Case cases[] = {{"消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ", "Uchi", 10, 15},
                        {"消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ", "Soto", T, T},
                        {"消音ｴﾙﾎﾞ内角", "Uchi", T, T}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " " + c.side);
    Shape(c.shape);
    Kind_Now = {};
    Lists_Empty();
    auto& t = std::string(c.side) == "Soto" ? SirentE_RPiece_Soto : SirentE_RPiece_Uchi;
    t = {};
    t[1][1] = t[1][2] = {0, 900, 900, Slope, Slope, 180, 180};
    TumaIta_SirentE(Part_View, 1, Neck2, Neck1, 10, 15, c.side);
    const Entries s = Stream(Outline_List, Outline_Cnt);
    EXPECT_EQ(s[4 + 3 * 3 + 2], c.tb);  // the fourth move: up the bottom run
    Expect_Closed(1);
    const double area = 350.0 * (c.tb + 900 + c.ta) + 340.0 * 35 + 1600 + 1600 + 340.0 * 25 + 340.0 * 12;
    EXPECT_NEAR(Kind_Now[std::string(c.side) == "Soto" ? 11 : 12], area / 1e6, 1e-12);
  }
}

// A plate that would not close or has no body is refused before anything is appended.
TEST_F(Tuma_Sirent_Test, PlatesThatCannotBeCutAreDevelopmentErrors) {
  struct Case {
    const char* what;
    std::function<void()> draw;
  };
  double ear = 0;
  const Case cases[] = {
      {"ends differ", [&] { Part_Block[1] = 320; TumaIta_SirentE(Part_View, 2, Neck2, Neck1, 0, 0, "Soto"); }},
      {"split ends differ", [&] { Part_Block[1] = 320; TumaIta_SirentE_SotoBun(Part_View, 2, Neck2, Neck1, 0, 0, "Soto"); }},
      {"divided piece 2 ends differ",
       [&] { Part_Block[1] = 320; TumaIta_SirentE_Bun(Part_View, 2, Neck2, Neck1, 0, 0, "Soto", 2, ear); }},
      {"no pieces", [&] { TumaIta_SirentE(Part_View, 0, Neck2, Neck1, 0, 0, "Soto"); }},
      {"four pieces", [&] { TumaIta_SirentE(Part_View, 4, Neck2, Neck1, 0, 0, "Uchi"); }},
      {"other side", [&] { TumaIta_SirentE(Part_View, 2, Neck2, Neck1, 0, 0, "Hidari"); }},
      {"divided piece 3", [&] { TumaIta_SirentE_Bun(Part_View, 2, Neck2, Neck1, 0, 0, "Soto", 3, ear); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Part_Block[1] = W;
    Lists_Empty();
    EXPECT_THROW(c.draw(), Tenkai_Error);
    EXPECT_EQ(Outline_Cnt, 0);
  }
  // Piece 1 of a divided elbow ends in the division flange as wide as end 2, so its ends may differ.
  Part_Block[3] = 280;
  SirentBun_RPiece_Soto1 = {};
  SirentBun_RPiece_Soto1[1][1] = {0, 300, 300, Slope, Uncut, 180, 180};
  SirentBun_RPiece_Soto1[1][2] = {0, 300, 300, Uncut, Slope, 180, 180};
  Lists_Empty();
  TumaIta_SirentE_Bun(Part_View, 1, Neck2, Neck1, 0, 0, "Soto", 1, ear);
  Expect_Closed(1);
}

// The outer plate split at the outer corner, seam-free pattern 0: plate 1 the end-1 leg closed by the
// single end-plate seam across 350, plate 2 the end-2 leg from the same start point closed by the double
// joining seam.
TEST_F(Tuma_Sirent_Test, SplitOuterPlateGoldenStreams) {
  TumaHazeSiro_S = 7;
  TumaHazeSiro_W = 9;
  Tuma_Set.ハゼ抜きパターン = 0;
  const Entries join1 = Edge(3072, [] { Haze_EdgeR(350, 0, Square, Square, "ﾊｾﾞﾂﾏ板ｼﾝｸﾞﾙ", 350, 0, 0); });
  const Entries join2 = Edge(3072, [] { Haze_EdgeR_Box(-350, 0, Square, Square, "繋ぎﾊｾﾞﾀﾞﾌﾞﾙ", 350, 0, 0); });
  TumaIta_SirentE_SotoBun(Part_View, 2, Neck2, Neck1, 0, 0, "Soto");

  Entries o{99, 4, 0, T + Neck1};
  Moves(o, {{0, 35}, {20, 5}, {-25, 0}, {0, 25}});
  Up(o, Leg1, Slope, Square);
  o.insert(o.end(), join1.begin(), join1.end());
  Down(o, Leg1, Square, Slope);
  Moves(o, {{0, -25}, {-25, 0}, {20, -5}, {0, -35}, {-20, 0}, {0, -20}});
  Put(o, {3073, -300, 0});
  Moves(o, {{0, 20}, {-20, 0}});
  Put(o, {253, 99, 4, 0, T + Neck1});
  Up(o, Leg2, Square, Slope);
  Moves(o, {{0, 25}, {25, 0}, {-20, 5}, {0, 25}, {0, 12}, {20, 0}, {0, 4}});
  Put(o, {3073, 300, 0});
  Moves(o, {{0, -4}, {20, 0}, {0, -12}, {0, -25}, {-20, -5}, {25, 0}, {0, -25}});
  Down(o, Leg2, Slope, Square);
  o.insert(o.end(), join2.begin(), join2.end());
  Put(o, {253});
  Expect_Stream_Near(Stream(Outline_List, Outline_Cnt), o);
  Expect_Closed(2);

  // Plate 2's lines go on from where plate 1's ended (20, 65), without a new start.
  Expect_Stream_Near(Stream(Kei_List, Kei_Cnt),
                {99, 4,    20, 65, 1,  300, 0, 20, -300, 0,  1,  0,   40, 1,   300,  0,   20, -300, 0, 20, -25, 25,
                 1,  350,  0,  20, -350, 0,  1,  0,    500, 1,  350, 0,  1,   0,    -500, 20, -25, -25, 1,  0, -40,
                 1,  0,    -15, 1, -300, 0,  1,  0,    15,  254,
                 1,  0,    400, 1, 350,  0,  20, -350, 0,   20, 25,  25, 1,   300,  0,   20, -300, 0,  1,  0, 30,
                 1,  300,  0,  20, -300, 0,  1,  0,    12,  1,  300, 0,  1,   0,    -12, 1,  0,   -30, 20, 25, -25,
                 1,  0,    -400, 1, -350, 0, 254});
  Expect_Stream_Near(Stream(Rib_List, Rib_Cnt), {99, 253, 99, 253});

  // Plate 1: body 350 × 525, bottom neck and notch 340 × 35 + 1600, and the single joint strip 300 × 7.
  // Plate 2: body 350 × 425, the step, neck and FG margin above it, and the double strip 300 × 9.
  EXPECT_NEAR(Kind_Now[11], (350.0 * 525 + 340.0 * 35 + 1600 + 300 * 7) / 1e6, 1e-12);
  EXPECT_NEAR(Kind_Now[12], (350.0 * 425 + 1600 + 340.0 * 25 + 340.0 * 12 + 300 * 9) / 1e6, 1e-12);
}

// The seam-free lengths by pattern: pattern 1 leaves them at the joints only, pattern 2 also at the long
// edges' joint ends with slope cuts on plate 1; none at all when an end-plate allowance is 0.
TEST_F(Tuma_Sirent_Test, SplitOuterPlateSeamFreeLengths) {
  Tuma_Set.ハゼ抜き長さ = 20;
  Tuma_Set.ハゼ抜き長さ_W = 30;
  Tuma_Set.ハゼ抜き長さ_重ね回避 = 25;
  Tuma_Set.ハゼ抜き長さ_重ね回避_W = 35;
  struct Case {
    int16_t pattern;
    double s, w;               // end-plate allowances
    double ns, nw, os, ow;     // the seam-free lengths they give
  };
  const Case cases[] = {{1, 7, 9, 20, 30, 0, 0}, {2, 7, 9, 20, 30, 25, 35}, {2, 0, 9, 0, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern * 100 + c.s);
    Tuma_Set.ハゼ抜きパターン = c.pattern;
    TumaHazeSiro_S = c.s;
    TumaHazeSiro_W = c.w;
    Entries plate1 = Edge(0, [&] {
      if (c.pattern == 2) {
        Haze_EdgeR_Box(0, Leg1, Slope, Slope, "ﾊｾﾞﾀﾞﾌﾞﾙ", Leg1, 0, c.os);
      } else {
        Haze_Edge(0, Leg1, Slope, Square, "ﾊｾﾞﾀﾞﾌﾞﾙ", Leg1);
      }
    });
    const Entries join1 = Edge(3072, [&] { Haze_EdgeR(350, 0, Square, Square, "ﾊｾﾞﾂﾏ板ｼﾝｸﾞﾙ", 350, c.ns, c.ns); });
    const Entries join2 = Edge(3072, [&] { Haze_EdgeR_Box(-350, 0, Square, Square, "繋ぎﾊｾﾞﾀﾞﾌﾞﾙ", 350, c.nw, c.nw); });
    plate1.insert(plate1.end(), join1.begin(), join1.end());
    TumaIta_SirentE_SotoBun(Part_View, 2, Neck2, Neck1, 0, 0, "Soto");
    const Entries s = Stream(Outline_List, Outline_Cnt);
    // Plate 1's first long edge and its joint follow the four left-side moves.
    const Entries got1(s.begin() + 4 + 12, s.begin() + 4 + 12 + static_cast<long>(plate1.size()));
    Expect_Stream_Near(got1, plate1);
    EXPECT_TRUE(std::search(s.begin(), s.end(), join2.begin(), join2.end()) != s.end());
    Expect_Closed(2);
  }
}

// Piece 1 of a divided silencer elbow: its connection end (end 2: neck 30, FG 12 and 4) at the bottom, the
// division flange (FG 15 and 5, ears of the double allowance 10) across the top. The run next to the
// division line ends uncut, so the seam allowance runs on to the division line and the flange starts from
// the allowance line.
TEST_F(Tuma_Sirent_Test, DividedPlateGoldenStreams) {
  auto& t = SirentBun_RPiece_Soto1;
  t = {};
  t[1][1] = {0, Leg1, Leg1, Slope, VCut, 180, 180};
  t[2][1] = {0, 200, 200, VCut, Uncut, 180, 180};
  t[2][2] = {0, 200, 200, Uncut, VCut, 180, 180};
  t[1][2] = {0, Leg1, Leg1, VCut, Slope, 180, 180};
  double ear = 0;
  TumaIta_SirentE_Bun(Part_View, 2, Neck2, Neck1, 0, 0, "Soto", 1, ear);
  EXPECT_EQ(ear, 20);

  Entries o{99, 4, 0, 0};
  Moves(o, {{0, 25}, {20, 5}, {-25, 0}, {0, 25}});
  Up(o, Leg1, Slope, VCut);
  Up(o, 200, VCut, Uncut);
  Moves(o, {{0, 15}, {10, 0}, {0, 5}});
  Put(o, {3073, 350, 0});
  Moves(o, {{0, -5}, {10, 0}, {0, -15}});
  Down(o, 200, Uncut, VCut);
  Down(o, Leg1, VCut, Slope);
  Moves(o, {{0, -25}, {-25, 0}, {20, -5}, {0, -25}, {0, -12}, {-20, 0}, {0, -4}});
  Put(o, {3073, -300, 0});
  Moves(o, {{0, 4}, {-20, 0}, {0, 12}});
  Expect_Stream_Near(Stream(Outline_List, Outline_Cnt), o);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  Expect_Closed(1);

  Expect_Stream_Near(Stream(Kei_List, Kei_Cnt),
                {99, 4,    20, 0,   1,  0,   30,  1,  300, 0,  20, -300, 0,  20, -25, 25,  1,  350, 0,
                 20, -350, 0,  1,   0,  500, 1,   350, 0,  20, -350, 0,  1,  0,   200, 1,  350, 0,  20,
                 -350, 0,  1,  0,   15, 1,   350, 0,   1,  0,  -15, 1,  0,  -200, 1,  0,  -500, 20, -25,
                 -25,  1,  0,  -30, 1,  -300, 0,  20,  300, 0, 1,  0,  -12, 1,  -300, 0, 1,  0,  12,  254});

  // The polygon of the plain edges with both whole tabs: its division flange ears shift the right side
  // out by 2 × 10, which the open polygon counts. Points (0, 0) … (20, 0); worked out edge by edge:
  // (55)(-20) + (60)(25) + (1540)(-10) + (1550)(-350) + (1540)(-10) + (60)(25) + (55)(-20) + (-24)(20)
  // + (-32)(300) + (-24)(20) = -583 060, half of it 291 530 mm².
  EXPECT_NEAR(Kind_Now[11], 0.29153, 1e-12);
}

// A divided plate's 共板 tabs always count their flange margin and their return only with 接続口㎡; the
// inner plate's division ears are the inner allowance; piece 2 uses end 1's neck, width and tab.
TEST_F(Tuma_Sirent_Test, DividedPlateTabsAndPieces) {
  Entered_End(3, "共板", 15, 5);
  auto& u = SirentBun_RPiece_Uchi2;
  u = {};
  u[1][1] = {0, 600, 600, Slope, Uncut, 180, 180};
  u[1][2] = {0, 600, 600, Uncut, Slope, 180, 180};
  // Piece 2, inner: start (0,0); up 35, notch 20/5, back 25, up 25 + 600 to y 665; division tab 共板 with
  // ears 6 at y 665: (6,0), (0,h), (350,0), (0,-h), (6,0); down 600 + 25, steps, down 35; end-1 共板 tab
  // (-20,0), (0,-k), (-300,0), (0,k), (-20,0). Shoelace of the horizontal edges:
  // (75)(-20) + (80)(25) + (1330)(-6) + (1330+2h)(-350) + (1330)(-6) + (80)(25) + (75)(-20) + (-2k)(300).
  for (int16_t strips : {0, -1}) {
    SCOPED_TRACE(strips);
    接続口M2 = strips;
    const double h = strips == -1 ? 20 : 15, k = strips == -1 ? 20 : 15;
    const double sum = 75.0 * -20 + 80.0 * 25 + 1330.0 * -6 + (1330 + 2 * h) * -350 + 1330.0 * -6 + 80.0 * 25 +
                       75.0 * -20 + (-2 * k) * 300;
    Kind_Now = {};
    Lists_Empty();
    double ear = 0;
    TumaIta_SirentE_Bun(Part_View, 1, Neck2, Neck1, 0, 0, "Uchi", 2, ear);
    Expect_Closed(1);
    EXPECT_NEAR(Kind_Now[12], -sum / 2 / 1e6, 1e-12);
  }
}

// Pictures: the outer and inner plate in one piece, the outer plate split, and both plates of piece 1 of
// a divided elbow.
TEST_F(Tuma_Sirent_Test, PicturesOfTheSilencerPlates) {
  SirentE_RPiece_Uchi = {};
  SirentE_RPiece_Uchi[1][1] = SirentE_RPiece_Uchi[1][2] = {0, 900, 900, Slope, Slope, 180, 180};
  auto& b = SirentBun_RPiece_Soto1;
  b = {};
  b[1][1] = {0, Leg1, Leg1, Slope, VCut, 180, 180};
  b[2][1] = {0, 200, 200, VCut, Uncut, 180, 180};
  b[2][2] = {0, 200, 200, Uncut, VCut, 180, 180};
  b[1][2] = {0, Leg1, Leg1, VCut, Slope, 180, 180};
  SirentBun_RPiece_Uchi1 = {};
  SirentBun_RPiece_Uchi1[1][1] = {0, 500, 500, Slope, Uncut, 180, 180};
  SirentBun_RPiece_Uchi1[1][2] = {0, 500, 500, Uncut, Slope, 180, 180};
  TumaHazeSiro_S = 7;
  TumaHazeSiro_W = 9;
  Parts_Clear();
  const std::vector<std::function<void()>> parts = {
      [&] {
        TumaIta_SirentE(Part_View, 2, Neck2, Neck1, 0, 0, "Soto");
        Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
        TumaIta_SirentE(Part_View, 1, Neck2, Neck1, 0, 0, "Uchi");
        Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
      },
      [&] {
        TumaIta_Bunkatu = 2;
        TumaIta_SirentE_SotoBun(Part_View, 2, Neck2, Neck1, 0, 0, "Soto");
        TumaIta_SirentE(Part_View, 1, Neck2, Neck1, 0, 0, "Uchi");
        Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
      },
      [&] {
        double ear = 0;
        TumaIta_SirentE_Bun(Part_View, 2, Neck2, Neck1, 0, 0, "Soto", 1, ear);
        Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
        TumaIta_SirentE_Bun(Part_View, 1, Neck2, Neck1, 0, 0, "Uchi", 1, ear);
        Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
      }};
  for (std::size_t p = 0; p < parts.size(); ++p) {
    Begin_Part(static_cast<int16_t>(parts.size()), static_cast<int16_t>(p + 1));
    parts[p]();
    Part_Close(Part_View);
  }
  View_Scale = Preview_Scale(1200, 1200);
  Png(static_cast<int16_t>(parts.size()), "sirent_plates");
  EXPECT_GT(Item_Zahyou_Last[3], 0);
}

}  // namespace
}  // namespace tuma_sirent_test
}  // namespace mrx6
