#include "mrx6/development/tee_cross/tee_cross.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/arc_edges.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/handover/files.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/shape3_state.h"
#include "mrx6/development/core/sizes.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/development/core/view.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/sketch/arc_division.h"
#include "platform/files/text_file.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace tkan_test {

constexpr double Pi = std::numbers::pi;
const std::string N = Tuma_Cut_None, G = Tuma_Cut_Slope, Sq = Tuma_Cut_Square, V = Tuma_Cut_V;
constexpr double Inner_S = 6;  // the inner single-seam allowance
// The rounded segments of the arcs are kept to five decimals of a square metre: each may be off by up to
// 0.000005 against the true circular segment.
constexpr double Seg_Rounding = 5e-6;

// The T pipe of the shop check: ends 1 and 2 500 wide, the branch (end 3) 300 wide; the branch 300 from the
// run's near side on both sides, the run 400 from each end face to the branch; both corners of radius
// 100; every collar 30; no back offset. End 1 is on the bottom edge of the top plate from x = 300.
class TKan_Test : public Tenkai_Shapes_Test {
 protected:
  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
    UchiHazeSiro_S = Inner_S;
    UchiHazeSiro_W = Inner_S;
    for (std::size_t e = 1; e <= 4; ++e) {
      FG_Siro[e] = {"FG", Shapes_F, Shapes_K};
      Entered_Joint(e, "FG");
    }
    TyokuSun_W1 = TyokuSun_W2 = TyokuSun_W3 = TyokuSun_W4 = 30;
    // One arc-division band for drawing the developed arcs.
    EnkoBun_Tbl[1].最大サイズ = 100000;
    EnkoBun_Tbl[1].分割数 = 72;
    T_Sizes("T管両R", 500, 500, 300, 300, 300, 400, 400, 100, 100);
  }
  void T_Sizes(const std::string& shape, double w1, double w2, double w3, double f1, double f2, double l1,
                      double l2, double r1, double r2) {
    Shape(shape);
    Entered_Sizes = {};
    Entered_Sizes[0] = w1, Entered_Sizes[2] = w2, Entered_Sizes[4] = w3;
    Entered_Sizes[1] = Entered_Sizes[3] = Entered_Sizes[5] = Entered_Sizes[7] = 200;
    Entered_Sizes[8] = f1, Entered_Sizes[9] = f2;
    Entered_Sizes[12] = l1, Entered_Sizes[13] = l2;
    Entered_Sizes[16] = r1, Entered_Sizes[17] = r2;
    // The sizes the part set-up makes, for the tables read without one.
    Tenkai_Size_Set(Development_Item(), Part_Block);
  }
  // The cross pipe of the shop check; the taper sizes of 200 serve the tapered corners.
  void Cross_Sizes(const std::string& shape) {
    Shape(shape);
    Entered_Sizes = {};
    Entered_Sizes[0] = Entered_Sizes[6] = 500;
    Entered_Sizes[2] = Entered_Sizes[4] = 300;
    for (std::size_t k : {1, 3, 5, 7}) Entered_Sizes[k] = 200;
    for (std::size_t k : {8, 9, 10, 11}) Entered_Sizes[k] = 300;
    Entered_Sizes[12] = Entered_Sizes[13] = Entered_Sizes[14] = 400;
    Entered_Sizes[16] = Entered_Sizes[17] = Entered_Sizes[19] = 100;
    Entered_Sizes[31] = Entered_Sizes[33] = 200;
    // The sizes the part set-up makes, for the tables read without one.
    Tenkai_Size_Set(Development_Item(), Part_Block);
  }
  void Develop(void (*proc)(const Size_View&)) {
    Lists_Empty();
    Kind_Now = {};
    proc(Part_View);
  }

  // The body's corner points from (F1, 0), arcs by their ends.
  static std::vector<std::pair<double, double>> Points(const std::vector<TKan_Edge>& body, double x0) {
    std::vector<std::pair<double, double>> p{{x0, 0}};
    for (const TKan_Edge& e : body) p.push_back({p.back().first + e.dx, p.back().second + e.dy});
    return p;
  }
  static void Expect_Points(const std::vector<std::pair<double, double>>& got,
                            const std::vector<std::pair<double, double>>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].first, want[i].first, 1e-9) << "point " << i;
      EXPECT_NEAR(got[i].second, want[i].second, 1e-9) << "point " << i;
    }
  }
  // Every contour of the outline: from each start entry (99, 4, x, y) to its 253.
  static std::vector<std::vector<double>> Contours() { return Split_Contours(Stream(Outline_List, Outline_Cnt)); }
  // Shop check: every contour comes back to its start within 0.01 mm; the top and bottom plates are the
  // same contour.
  static void Expect_Closed(std::size_t count) { Expect_Closed_Top_Bottom_Alike(count); }
  using Seg = Straight_Seg;
  static void Expect_Table(const Tuma_Seg_Table& t, const std::vector<Seg>& want) { Expect_Straight_Segments(t, want); }
  static double Table_Sum(const Tuma_Seg_Table& t) { return t[1][1].length + t[2][1].length + t[3][1].length; }
  static void Expect_Slots(const std::vector<std::pair<int, std::string>>& want) {
    for (const auto& [i, w] : want) EXPECT_EQ(Cut_Slots[static_cast<std::size_t>(i)], w) << "slot " << i;
  }
};

// The shop check's T pipe. dF = 300 - 30 = 270, dL = 400 - 30 = 370, Span = 370 + 370 + 300 = 1040; the
// radius 100 fits (L 400 > F 300, 100 < dF), so U = 370 - 100 = 270 and B = 270 - 100 = 170 at both corners.
TEST_F(TKan_Test, BothRoundGoldenAndShopChecks) {
  const TKan_Sizes s = TKan_Sizes_Of(Part_View, "T管両R");
  EXPECT_EQ(s.Span, 1040);
  EXPECT_EQ(s.R1e, 100);
  EXPECT_EQ(s.R2e, 100);
  EXPECT_EQ(s.U1, 270);
  EXPECT_EQ(s.B1, 170);
  EXPECT_EQ(s.B2, 170);
  EXPECT_EQ(s.U2, 270);
  EXPECT_EQ(s.O, 1040);
  EXPECT_EQ(s.Len4, 1040);
  EXPECT_NEAR(s.AL1, 50 * Pi, 1e-9);

  Develop(Tenkai_TKan);
  ASSERT_EQ(Tenkai_Error_Text, "");
  Expect_Points(Points(TKan_Body(s), 300), {{300, 0},
                                            {300, 270},
                                            {200, 370},
                                            {30, 370},
                                            {30, 670},
                                            {200, 670},
                                            {300, 770},
                                            {300, 1040},
                                            {800, 1040},
                                            {800, 0},
                                            {300, 0}});
  Expect_Slots({{0, N}, {1, N}, {2, N}, {3, N}, {4, N}, {5, N}, {6, N}, {7, N}, {8, N}, {9, N}, {10, N}, {11, N},
                {12, ""}, {13, ""}, {14, N}, {15, N}, {16, ""}, {17, ""}});

  // The inner-shape lines of both plates: the body from F1 + the inner allowance, the arcs by chord and
  // centre, each end's joint line and its collar of 30.
  Entries kei;
  for (int p = 0; p < 2; ++p) {
    Put(kei, {99, 4, 300 + Inner_S, 0, 1, 0, 270, 2, -100, 100, -100, 0, 1, -170, 0});
    Put(kei, {1, 0, 300, 20, 0, -300, 1, -30, 0, 1, 0, 300, 1, 30, 0});
    Put(kei, {1, 170, 0, 2, 100, 100, 0, 100, 1, 0, 270});
    Put(kei, {1, 500, 0, 20, -500, 0, 1, 0, 30, 1, 500, 0, 1, 0, -30});
    Put(kei, {1, 0, -1040});
    Put(kei, {1, -500, 0, 20, 500, 0, 1, 0, -30, 1, -500, 0, 1, 0, 30, 254});
  }
  const Entries got = Stream(Kei_List, Kei_Cnt);
  ASSERT_GE(got.size(), kei.size());
  for (std::size_t i = 0; i < kei.size(); ++i) EXPECT_NEAR(got[i], kei[i], 1e-9) << "kei entry " << i;

  // Areas: 770 × 1040 less the two corners of 270 × 370, plus the fillets (1 - π/4)·100² beyond each arc's
  // corner, plus the collars 30 × (500 + 500 + 300).
  const double textbook = (770.0 * 1040 - 2 * 270.0 * 370 + 2 * (1 - Pi / 4) * 100 * 100 + 30.0 * 1300) / 1e6;
  EXPECT_NEAR(textbook, 0.644292, 1e-6);
  EXPECT_NEAR(Plate_Area(1), textbook, 1e-5);
  EXPECT_NEAR(Plate_Area(1), 0.6443, 1e-12);  // 0.611 + 0.039 - 2 × 0.00285
  EXPECT_EQ(Plate_Area(2), Plate_Area(1));

  // The corner plates wrap the plate's edges: LD = B1 + U1 + the arc, RZ the back side.
  Expect_Table(Tuma_Seg_LD, {{170 + 270 + 50 * Pi, N, N, N, N}});
  Expect_Table(Tuma_Seg_LU, {{170 + 270 + 50 * Pi, N, N, N, N}});
  Expect_Table(Tuma_Seg_RZ, {{1040, N, N, N, N}});
  EXPECT_NEAR(Table_Sum(Tuma_Seg_LD), 597.080, 5e-4);
  Expect_Closed(5);
  EXPECT_EQ(ArcHaze_Uchi, 0);
}

// The variants of the T pipe on the same run: a sharp corner, a taper flush with the run, a taper with a
// straight before it.
TEST_F(TKan_Test, VariantsSlotsTablesAndAreas) {
  const std::string ES = Sq, EW = Sq;  // no ears on either seam
  struct Case {
    std::string shape;
    double r1, r2, c1, c2;
    std::vector<std::pair<double, double>> points;
    std::vector<std::pair<int, std::string>> slots;
    std::vector<Seg> ld, lu;
    double textbook;  // m²
    int fillets;
    double kei_x0;
  };
  const double TL1 = std::hypot(370.0, 270.0), TL2 = std::hypot(200.0, 270.0);
  const Case cases[] = {
      // R1 = 0: the two straights 370 and 270 meet at a right angle; the corner plate takes them apart
      // with a V notch between. No arc is laid, and its slots stay empty.
      {"T管両R",
       0,
       100,
       0,
       0,
       {{300, 0}, {300, 370}, {30, 370}, {30, 670}, {200, 670}, {300, 770}, {300, 1040}, {800, 1040}, {800, 0}, {300, 0}},
       {{1, G}, {4, G}, {2, ""}, {3, ""}, {5, N}},
       {{370, N, V, V, N}, {270, V, N, N, V}},
       {{170 + 270 + 50 * Pi, N, N, N, N}},
       (770.0 * 1040 - 2 * 270.0 * 370 + (1 - Pi / 4) * 100 * 100 + 39000) / 1e6,
       1,
       300 + Inner_S},
      // Both tapered; C1 = 370 takes the whole run side, so the taper starts at end 1 (U1 = 0) and the
      // lines start at F1; C2 = 200 leaves U2 = 170. Cut away: the triangle 270 × 370 / 2 at end 1 and
      // 270 × 200 / 2 + 270 × 170 at end 2.
      {"T管両ﾃｰﾊﾟｰ",
       0,
       0,
       370,
       200,
       {{300, 0}, {30, 370}, {30, 670}, {300, 870}, {300, 1040}, {800, 1040}, {800, 0}, {300, 0}},
       {{1, G}, {2, ES}, {3, ES}, {4, ""}, {5, ""}, {6, ""}, {7, ""}, {8, ES}, {9, G}, {10, G}, {11, N}},
       {{TL1, EW, EW, EW, EW}},
       {{TL2, ES, V, V, ES}, {170, V, N, N, V}},
       (770.0 * 1040 - 270.0 * 370 / 2 - (270.0 * 200 / 2 + 270.0 * 170) + 39000) / 1e6,
       0,
       300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape + " R1 " + std::to_string(c.r1));
    T_Sizes(c.shape, 500, 500, 300, 300, 300, 400, 400, c.r1, c.r2);
    Entered_Sizes[31] = c.c1;
    Entered_Sizes[32] = c.c2;
    Develop(Tenkai_TKan);
    const TKan_Sizes s = TKan_Sizes_Of(Part_View, c.shape);
    Expect_Points(Points(TKan_Body(s), 300), c.points);
    Expect_Slots(c.slots);
    Expect_Table(Tuma_Seg_LD, c.ld);
    Expect_Table(Tuma_Seg_LU, c.lu);
    EXPECT_NEAR(Plate_Area(1), c.textbook, c.fillets * Seg_Rounding + 1e-12);
    EXPECT_EQ(Kei_List[2], c.kei_x0);
    Expect_Closed(5);
  }
}

// A back side without offset but with a straight part entered: one straight edge the length of the run,
// its cuts uncut, and the back plate one segment; the contour closes.
TEST_F(TKan_Test, StraightPartWithoutOffsetGivesOneBackEdge) {
  Entered_Sizes[28] = 100;
  Entered_Sizes[29] = 80;
  Develop(Tenkai_TKan);
  const TKan_Sizes s = TKan_Sizes_Of(Part_View, "T管両R");
  EXPECT_EQ(s.S1e, 70);
  EXPECT_EQ(s.Sb1, 0);
  EXPECT_EQ(s.Len4, 1040);
  const std::vector<TKan_Edge> body = TKan_Body(s);
  EXPECT_EQ(body[body.size() - 2].dx, 0);
  EXPECT_EQ(body[body.size() - 2].dy, -1040);
  Expect_Slots({{12, ""}, {13, ""}, {14, N}, {15, N}, {16, ""}, {17, ""}});
  Expect_Table(Tuma_Seg_RZ, {{1040, N, N, N, N}});
  Expect_Closed(5);
}

// An offset back side with straight parts at both ends: the straights, the sloped middle between them, and
// the back plate in three segments notched between them.
TEST_F(TKan_Test, OffsetBackSideWithStraights) {
  // End 2 is 100 narrower than end 1, so the back side leans out by F4 = 100 towards end 1.
  T_Sizes("T管両R", 500, 400, 300, 300, 300, 400, 400, 100, 100);
  Entered_Sizes[11] = 100;
  Entered_Sizes[28] = 130;
  Entered_Sizes[29] = 230;
  Develop(Tenkai_TKan);
  const TKan_Sizes s = TKan_Sizes_Of(Part_View, "T管両R");
  // S1e = 100, S2e = 200, o = 1040 - 300 = 740, O = √(740² + 100²).
  const double O = std::hypot(740.0, 100.0);
  EXPECT_NEAR(s.O, O, 1e-9);
  const auto p = Points(TKan_Body(s), 300);
  EXPECT_EQ(p[8], std::make_pair(700.0, 1040.0));
  EXPECT_EQ(p[9], std::make_pair(700.0, 840.0));
  EXPECT_EQ(p[10], std::make_pair(800.0, 100.0));
  EXPECT_EQ(p[11], std::make_pair(800.0, 0.0));
  Expect_Slots({{12, N}, {13, G}, {14, G}, {15, G}, {16, G}, {17, N}});
  Expect_Table(Tuma_Seg_RZ, {{100, N, V, V, N}, {O, V, V, V, V}, {200, V, N, N, V}});
  Expect_Closed(5);
}

// The cross pipe of the shop check: ends 1 and 4 500 wide, the branches 300; both branches 300 from the run
// on either side, the run 400 from end 1 to each branch and from branch 2 to end 4 (so L4 = 1100 - 700 =
// 400); corners 1, 2, 4 of radius 100 and a taper of 200 at corner 3.
TEST_F(TKan_Test, CrossRoundAndTaperGoldenAndShopChecks) {
  Cross_Sizes("ｸﾛｽ管Rﾃｰﾊﾟｰ");
  Develop(Tenkai_Cross);
  const TKan_Sizes s = TKan_Sizes_Of(Part_View, "ｸﾛｽ管Rﾃｰﾊﾟｰ");
  EXPECT_EQ(s.L4, 400);
  EXPECT_EQ(s.C3e, 200);
  EXPECT_EQ(s.U3, 170);
  const double TL3 = std::hypot(200.0, 270.0);
  EXPECT_NEAR(s.TL3, TL3, 1e-9);
  Expect_Points(Points(TKan_Body(s), 300), {{300, 0},     {300, 270},   {200, 370},  {30, 370},  {30, 670},
                                            {200, 670},   {300, 770},   {300, 1040}, {800, 1040}, {800, 770},
                                            {900, 670},   {1070, 670},  {1070, 370}, {800, 170}, {800, 0},
                                            {300, 0}});
  const std::string ES = Sq;
  Expect_Slots({{0, N},   {1, N},   {2, N},   {3, N},   {4, N},   {5, N},   {6, N},   {7, N},
                {8, N},   {9, N},   {10, N},  {11, N},  {18, N},  {19, N},  {20, N},  {21, N},
                {22, N},  {23, N},  {24, ""}, {25, ""}, {26, ES}, {27, G},  {28, G},  {29, N}});
  const double round = 170 + 270 + 50 * Pi;
  Expect_Table(Tuma_Seg_LD, {{round, N, N, N, N}});
  Expect_Table(Tuma_Seg_LU, {{round, N, N, N, N}});
  Expect_Table(Tuma_Seg_RU, {{round, N, N, N, N}});
  Expect_Table(Tuma_Seg_RD, {{170, N, V, V, N}, {TL3, V, ES, ES, V}});
  // 1040 × 1040 less four corners of 270 × 370, plus three fillets, plus the triangle 270 × 200 / 2 the
  // taper keeps, plus the collars 30 × (500 + 300 + 300 + 500).
  const double textbook =
      (1040.0 * 1040 - 4 * 270.0 * 370 + 3 * (1 - Pi / 4) * 100 * 100 + 270.0 * 200 / 2 + 30.0 * 1600) / 1e6;
  EXPECT_NEAR(Plate_Area(1), textbook, 3 * Seg_Rounding);
  EXPECT_EQ(Plate_Area(2), Plate_Area(1));
  EXPECT_EQ(Kei_List[2], 300 + Shapes_S);
  Expect_Closed(6);
}

// The cross pipe with every corner sharp, and with both end-1 corners tapered flush with the run (C = 370 =
// dL, so U1 = U3 = 0): the sharp corners split their plates with a V notch, a flush taper is one segment cut
// with the single seam's ear word at both ends and the lines start at F1.
TEST_F(TKan_Test, CrossSharpAndFlushTaperVariants) {
  const std::string ES = Sq;
  const double TL = std::hypot(370.0, 270.0);
  struct Case {
    std::string shape;
    double r, c;
    std::vector<std::pair<double, double>> points;
    std::vector<std::pair<int, std::string>> slots;
    std::vector<Seg> ld, lu, rd, ru;
    double textbook;
    int fillets;
    double kei_x0;
  };
  const Case cases[] = {
      // 1040 × 1040 less four corners of 270 × 370, plus the collars 30 × 1600.
      {"ｸﾛｽ管両R",
       0,
       0,
       {{300, 0}, {300, 370}, {30, 370}, {30, 670}, {300, 670}, {300, 1040}, {800, 1040}, {800, 670}, {1070, 670},
        {1070, 370}, {800, 370}, {800, 0}, {300, 0}},
       {{1, G}, {4, G}, {7, G}, {10, G}, {19, G}, {22, G}, {25, G}, {28, G}, {2, ""}, {8, ""}, {20, ""}, {26, ""}},
       {{370, N, V, V, N}, {270, V, N, N, V}},
       {{270, N, V, V, N}, {370, V, N, N, V}},
       {{370, N, V, V, N}, {270, V, N, N, V}},
       {{270, N, V, V, N}, {370, V, N, N, V}},
       (1040.0 * 1040 - 4 * 270.0 * 370 + 48000) / 1e6,
       0,
       300 + Shapes_S},
      // The tapered corners keep the triangles 270 × 370 / 2; corners 2 and 4 keep their fillets; the radius
      // of 100 the sizes also hold for corners 1 and 3 takes nothing off a tapered corner.
      {"ｸﾛｽ管両ﾃｰﾊﾟｰ",
       100,
       370,
       {{300, 0}, {30, 370}, {30, 670}, {200, 670}, {300, 770}, {300, 1040}, {800, 1040}, {800, 770}, {900, 670},
        {1070, 670}, {1070, 370}, {800, 0}, {300, 0}},
       {{1, ""}, {2, ES}, {3, ES}, {26, ES}, {27, ES}, {28, ""}},
       {{TL, ES, ES, ES, ES}},
       {{170 + 270 + 50 * Pi, N, N, N, N}},
       {{TL, ES, ES, ES, ES}},
       {{170 + 270 + 50 * Pi, N, N, N, N}},
       (1040.0 * 1040 - 4 * 270.0 * 370 + 2 * 270.0 * 370 / 2 + 2 * (1 - Pi / 4) * 100 * 100 + 48000) / 1e6,
       2,
       300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    Cross_Sizes(c.shape);
    for (std::size_t k : {16, 17, 18, 19}) Entered_Sizes[k] = c.r;
    Entered_Sizes[31] = Entered_Sizes[33] = c.c;
    Develop(Tenkai_Cross);
    Expect_Points(Points(TKan_Body(TKan_Sizes_Of(Part_View, c.shape)), 300), c.points);
    Expect_Slots(c.slots);
    Expect_Table(Tuma_Seg_LD, c.ld);
    Expect_Table(Tuma_Seg_LU, c.lu);
    Expect_Table(Tuma_Seg_RD, c.rd);
    Expect_Table(Tuma_Seg_RU, c.ru);
    EXPECT_NEAR(Plate_Area(1), c.textbook, c.fillets * Seg_Rounding + 1e-12);
    EXPECT_EQ(Kei_List[2], c.kei_x0);
    Expect_Closed(6);
  }
}

// A sharp corner whose straight on one side is taken up whole by the end's collar (the length beside the
// end as long as the collar, 30): the side plate has no bend there and folds at the end itself, so it is
// one straight as long as the top plate's edge it wraps, uncut at both ends, and every plate closes. With
// a V notch before a straight of 0 the side plate's seam allowance was cut back at the end and never stood
// out again: the plate missed its start by both allowances across the end.
TEST_F(TKan_Test, SharpCornerWhoseStraightTheCollarTakesFoldsAtTheEnd) {
  const Seg sharp_lu = {270, N, V, V, N}, sharp_lu2 = {370, V, N, N, V};
  const Seg sharp_ld = {370, N, V, V, N}, sharp_ld2 = {270, V, N, N, V};
  struct Case {
    const char* what;
    std::vector<std::pair<std::size_t, double>> sizes;  // size slot, value
    std::vector<Seg> ld, lu, rd, ru;
  };
  // The run 1100 long between ends 1 and 4 (W2 300 + L1 400 + L2 400), the branches 300 wide; every
  // branch-side length 300 - 30 = 270 and every run-side length 400 - 30 = 370 unless the case makes it 0.
  const Case cases[] = {
      // L1 = L3 = 30: corners 1 and 3 keep only their branch sides; L4 = 730 - 300 - 30 = 400.
      {"beside end 1", {{12, 30}, {14, 30}}, {{270, N, N, N, N}}, {sharp_lu, sharp_lu2}, {{270, N, N, N, N}},
       {sharp_lu, sharp_lu2}},
      // L2 = 30, so L4 = 730 - 300 - 400 = 30: corners 2 and 4 keep only their branch sides.
      {"beside end 4", {{13, 30}}, {sharp_ld, sharp_ld2}, {{270, N, N, N, N}}, {sharp_ld, sharp_ld2},
       {{270, N, N, N, N}}},
      // F1 to F4 = 30: every corner keeps only its run side.
      {"beside the branches", {{8, 30}, {9, 30}, {10, 30}, {11, 30}}, {{370, N, N, N, N}}, {{370, N, N, N, N}},
       {{370, N, N, N, N}}, {{370, N, N, N, N}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Cross_Sizes("ｸﾛｽ管両R");
    for (std::size_t k : {16, 17, 18, 19}) Entered_Sizes[k] = 0;
    for (const auto& [slot, v] : c.sizes) Entered_Sizes[slot] = v;
    Tenkai_Size_Set(Development_Item(), Part_Block);
    try {
      Develop(Tenkai_Cross);
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
      continue;
    }
    Expect_Table(Tuma_Seg_LD, c.ld);
    Expect_Table(Tuma_Seg_LU, c.lu);
    Expect_Table(Tuma_Seg_RD, c.rd);
    Expect_Table(Tuma_Seg_RU, c.ru);
    // Each side plate as long as the top plate's edges between its two ends.
    const TKan_Sizes s = TKan_Sizes_Of(Part_View, "ｸﾛｽ管両R");
    EXPECT_NEAR(Table_Sum(Tuma_Seg_LD), s.U1 + s.B1, 1e-9);
    EXPECT_NEAR(Table_Sum(Tuma_Seg_LU), s.B2 + s.U2, 1e-9);
    EXPECT_NEAR(Table_Sum(Tuma_Seg_RD), s.U3 + s.B3, 1e-9);
    EXPECT_NEAR(Table_Sum(Tuma_Seg_RU), s.B4 + s.U4, 1e-9);
    Expect_Closed(6);
  }
  // The T pipe's corner beside end 1 (L1 = 30) alike.
  T_Sizes("T管両R", 500, 500, 300, 300, 300, 30, 400, 0, 0);
  ASSERT_NO_THROW(Develop(Tenkai_TKan));
  Expect_Table(Tuma_Seg_LD, {{270, N, N, N, N}});
  Expect_Closed(5);
}

// A radius that fits the shorter length less its collar but not the longer length less a longer collar:
// the arc is held to the straight it stands on. The corner's run side 320 less a collar of 60 leaves 260,
// its branch side 300 less 30 leaves 270, and a radius of 280 (below the shorter length, 300) is laid as
// 260, leaving no straight on the run side and 10 on the branch side. Laid as 270, it left the run side
// -10 long and the top plate 10 open.
TEST_F(TKan_Test, RadiusIsHeldToBothStraightsLessTheirCollars) {
  const struct {
    const char* shape;
    void (*proc)(const Size_View&);
    std::size_t plates;
  } cases[] = {{"ｸﾛｽ管両R", Tenkai_Cross, 6}, {"T管両R", Tenkai_TKan, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shape);
    if (c.proc == Tenkai_Cross) {
      // Corner 2: L2 320 beside end 4 (collar 60), F3 300 beside end 2.
      Cross_Sizes(c.shape);
      Entered_Sizes[13] = 320;
      Entered_Sizes[17] = 280;
      Tenkai_Size_Set(Development_Item(), Part_Block);
      TyokuSun_W4 = 60;
    } else {
      // Corner 1: L1 320 beside end 1 (collar 60), F1 300 beside the branch.
      T_Sizes(c.shape, 500, 500, 300, 300, 300, 320, 400, 280, 100);
      TyokuSun_W1 = 60;
    }
    try {
      Develop(c.proc);
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
      continue;
    }
    const TKan_Sizes s = TKan_Sizes_Of(Part_View, c.shape);
    const bool cross = c.proc == Tenkai_Cross;
    EXPECT_EQ(cross ? s.R2e : s.R1e, 260);
    EXPECT_EQ(cross ? s.U2 : s.U1, 0);
    EXPECT_EQ(cross ? s.B2 : s.B1, 10);
    // The side plate wraps the branch-side straight and the quarter arc of 260.
    EXPECT_NEAR(Table_Sum(cross ? Tuma_Seg_LU : Tuma_Seg_LD), 10 + 130 * Pi, 1e-9);
    Expect_Closed(c.plates);
    TyokuSun_W1 = TyokuSun_W4 = 30;
  }
}

// A radius longer than the shorter of its corner's lengths leaves no arc (its effective radius is 0): the
// corner is sharp, developed as one with no radius is, and the plate closes. Laid as a straight run, its
// seam allowances missed each other and the top and bottom plates missed their start by the allowance
// both ways (8, 8), as on these sizes a shop may type. In the shop check's sizes every corner's shorter
// length is F = 300 (L = 400), so a radius of 350 fits none.
TEST_F(TKan_Test, RadiusTooLongForItsCornerGivesASharpCornerThatCloses) {
  struct Case {
    std::string shape;
    std::size_t radius;  // the size slot of the corner's radius: R1 16 ... R4 19
    void (*proc)(const Size_View&);
  };
  const Case cases[] = {
      {"ｸﾛｽ管両R", 16, Tenkai_Cross},    {"ｸﾛｽ管両R", 17, Tenkai_Cross},    {"ｸﾛｽ管両R", 18, Tenkai_Cross},
      {"ｸﾛｽ管両R", 19, Tenkai_Cross},    {"ｸﾛｽ管Rﾃｰﾊﾟｰ", 16, Tenkai_Cross}, {"ｸﾛｽ管ﾃｰﾊﾟｰR", 18, Tenkai_Cross},
      {"ｸﾛｽ管両ﾃｰﾊﾟｰ", 19, Tenkai_Cross}, {"T管両R", 16, Tenkai_TKan},      {"T管両R", 17, Tenkai_TKan},
  };
  const auto develop = [&](const Case& c, double r) {
    if (c.proc == Tenkai_Cross) {
      Cross_Sizes(c.shape);
    } else {
      T_Sizes(c.shape, 500, 500, 300, 300, 300, 400, 400, 100, 100);
    }
    Entered_Sizes[c.radius] = r;
    Tenkai_Size_Set(Development_Item(), Part_Block);
    Develop(c.proc);
    return std::vector<double>(Outline_List.begin(), Outline_List.begin() + static_cast<long>(Outline_Cnt));
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape + " radius slot " + std::to_string(c.radius));
    const std::vector<double> sharp = develop(c, 0);
    const double sharp_area = Plate_Area(1);
    const std::vector<double> too_long = develop(c, 350);
    Expect_Contours_Closed(Split_Contours(too_long));
    EXPECT_EQ(too_long, sharp);
    EXPECT_EQ(Plate_Area(1), sharp_area);
  }
}

// Widths and offsets that disagree leave the plate open: the run stops with the reason and stores nothing.
// The reason names the item's shape, in the words of the language the user reads and no other.
TEST_F(TKan_Test, PlateThatDoesNotCloseIsADevelopmentError) {
  struct Case {
    const char* shape;
    std::size_t narrowed;  // the end made 50 narrower with no offset to take it: end 2 of the T, end 4 of the cross
    const char* language;
    std::string starts;
  };
  const Case cases[] = {
      {"T管両R", 2, "日本語", "T管両Rの天板が閉じません（"},
      {"T管両R", 2, "英語", "The top plate of T管両R does not close ("},
      {"ｸﾛｽ管Rﾃｰﾊﾟｰ", 6, "日本語", "ｸﾛｽ管Rﾃｰﾊﾟｰの天板が閉じません（"},
      {"ｸﾛｽ管Rﾃｰﾊﾟｰ", 6, "英語", "The top plate of ｸﾛｽ管Rﾃｰﾊﾟｰ does not close ("},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " " + c.language);
    if (std::string(c.shape) == "T管両R") {
      T_Sizes("T管両R", 500, 500, 300, 300, 300, 400, 400, 100, 100);
    } else {
      Cross_Sizes(c.shape);
    }
    Entered_Sizes[c.narrowed] -= 50;
    UI_Language = c.language;
    Shape_Name = c.shape;
    Tenkai_Call_Item();
    UI_Language = "日本語";
    EXPECT_EQ(Tenkai_Error_Text.rfind(c.starts, 0), 0u) << Tenkai_Error_Text;
    EXPECT_EQ(Part_Count[0], 0);
    EXPECT_EQ(Item_Zahyou(1, 0), 0);
  }
}

// The top plate is held to the tolerance every part is held to at its close (0.5 mm): end 2 narrower by
// 0.3 with no back offset to take it is closed with the part, as any plate that misses by so little; by
// 0.6 or 50 the run stops.
TEST_F(TKan_Test, ATopPlateIsHeldToTheOneClosingTolerance) {
  const struct {
    double w2;
    bool develops;
  } cases[] = {{450, false}, {499.4, false}, {499.7, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.w2);
    Entered_Sizes[2] = c.w2;
    Shape_Name = "T管両R";
    Tenkai_Error_Text.clear();
    Tenkai_Call_Item();
    if (c.develops) {
      ASSERT_EQ(Tenkai_Error_Text, "");
      EXPECT_EQ(Part_Count[0], 1);
      continue;
    }
    EXPECT_NE(Tenkai_Error_Text.find("の天板が閉じません"), std::string::npos) << Tenkai_Error_Text;
    EXPECT_EQ(Part_Count[0], 0);
    EXPECT_EQ(Item_Zahyou(1, 0), 0);
  }
}

// Double from eight little-endian bytes.
double Le_Double_At(const std::string& bytes, std::size_t at) {
  uint64_t u = 0;
  for (int b = 7; b >= 0; --b) u = (u << 8) | static_cast<unsigned char>(bytes.at(at + static_cast<std::size_t>(b)));
  return std::bit_cast<double>(u);
}

// Each variant through the run for a person to look at; the shop check's T pipe handed over and read back.
TEST_F(TKan_Test, RunPicturesAndHandOver) {
  struct Case {
    const char* shape;
    double r1, c1, c2;
  };
  for (const Case& c : {Case{"T管両R", 100, 0, 0}, Case{"T管Rﾃｰﾊﾟｰ", 100, 0, 200}, Case{"T管ﾃｰﾊﾟｰR", 100, 200, 0},
                        Case{"T管両ﾃｰﾊﾟｰ", 0, 370, 200}}) {
    SCOPED_TRACE(c.shape);
    T_Sizes(c.shape, 500, 500, 300, 300, 300, 400, 400, c.r1, 100);
    Entered_Sizes[31] = c.c1;
    Entered_Sizes[32] = c.c2;
    Shape_Name = c.shape;
    Tenkai_Call_Item();
    ASSERT_EQ(Tenkai_Error_Text, "");
    EXPECT_EQ(Part_Count[0], 1);
    // A third of the run's scale, so that the side plates beside the top and bottom plates are in the picture.
    View_Scale /= 3;
    Png(1, std::string("tkan_") + c.shape);
  }
  for (const char* shape : {"ｸﾛｽ管両R", "ｸﾛｽ管Rﾃｰﾊﾟｰ", "ｸﾛｽ管ﾃｰﾊﾟｰR", "ｸﾛｽ管両ﾃｰﾊﾟｰ"}) {
    SCOPED_TRACE(shape);
    Cross_Sizes(shape);
    Shape_Name = shape;
    Tenkai_Call_Item();
    ASSERT_EQ(Tenkai_Error_Text, "");
    View_Scale /= 3;
    Png(1, std::string("cross_") + shape);
  }

  T_Sizes("T管両R", 500, 500, 300, 300, 300, 400, 400, 100, 100);
  Shape_Name = "T管両R";
  Tenkai_Call_Item();
  ASSERT_EQ(Tenkai_Error_Text, "");
  const std::filesystem::path work = home_ / "NESTWORK";
  std::filesystem::create_directories(work);
  Nest_Folder = work.string();
  TenkaiFile_Open("OPEN");
  TenkaiFile_Append();
  TenkaiFile_Open("CLOSE");
  const std::string zahyou = vb::ReadFileBytes(work / "座標.dat");
  const int last = static_cast<int>(Item_Zahyou_Last[1]);
  ASSERT_EQ(zahyou.size(), 8u * static_cast<std::size_t>(last + 2));
  for (int j = 0; j <= last; ++j) ASSERT_EQ(Le_Double_At(zahyou, 8u * static_cast<std::size_t>(j)), Item_Zahyou(1, j));
  EXPECT_EQ(Le_Double_At(zahyou, 8u * static_cast<std::size_t>(last + 1)), 255.0);
  // Five plates, each closed by 253.
  int plates = 0;
  for (int j = 0; j <= last; ++j) plates += Item_Zahyou(1, j) == 253 ? 1 : 0;
  EXPECT_EQ(plates, 5);
  const std::string kind = vb::ReadFileBytes(work / "種類.dat");
  ASSERT_EQ(kind.size(), 312u + 8u);
  for (std::size_t k = 9; k <= 13; ++k) EXPECT_EQ(Le_Double_At(kind, 8 * k), Item_Kind[1][k]) << "area " << k;
  EXPECT_GT(Item_Kind[1][9], 0);
  EXPECT_EQ(Item_Kind[1][10], Item_Kind[1][9]);  // top and bottom alike
}

}  // namespace tkan_test
}  // namespace mrx6
