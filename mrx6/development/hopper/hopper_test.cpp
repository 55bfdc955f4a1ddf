// The hoppers as the program develops them: the families' installers and the part set-up of the start-up,
// the entered sizes and ends in, the development run, the parts stored.
#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/hopper/hopper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/mirror.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/hopper/piece.h"
#include "mrx6/development/hopper/plate.h"
#include "mrx6/development/hopper/plate_split.h"
#include "mrx6/development/hopper/work_state.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/entry/item_load.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/arc_division.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace {

const std::string N = Tuma_Cut_None, G = Tuma_Cut_Slope, GS = Tuma_Cut_Skew;

// The worked hopper: 600 × 300 at end 1, 400 × 250 at end 2, 1000 long, both sides stepping in by 100,
// straights of 100 at both ends, end 2 地平 (the top plate falls 50, the bottom stays level), FG joints
// whose straight length is 30. So the straight parts beyond the joints are 70, the sloped part runs
// 1000 - 2·70 - 2·30 = 800 along the axis, the top plate slants √(800² + 50²) = 801.561 and the bottom
// plate 800; the four sloped corners are √(800² + 100² + 50²) = 807.775 (top) and √(800² + 100²) = 806.226
// (bottom) long in 3D.
constexpr double W1 = 600, H1 = 300, W2 = 400, H2 = 250, L1 = 1000, F = 100, S = 100, T = -50, A = 30;
const double Slant1 = std::sqrt(800.0 * 800 + 50 * 50);
const double Corner_Top = std::sqrt(800.0 * 800 + 100 * 100 + 50 * 50), Corner_Bottom = std::sqrt(800.0 * 800 + 100 * 100);

class Hopper_Run_Test : public Tenkai_Shapes_Test {
 protected:
  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
    Lang_Words_Set("日本語");
    Install_Catalogue();
    for (int e = 1; e <= 3; ++e) Entered_End(e, "FG", Shapes_F, Shapes_K);
    TyokuSun_W1 = TyokuSun_W2 = TyokuSun_W3 = A;
    // The side plates lean: their slanted corners take a slope cut run of 5.
    for (std::size_t row : {1, 2}) HazeCut_Table[row].勾配カット_ha1 = 5;
    Bunkatu_Su = {1, 0};
    Rib_Ari = -1;
    TumaIta_Bunkatu = 0;
    TumaHago_Set = {3000, 4000, 1};
    Item("ﾎｯﾊﾟｰ");
  }
  static void Item(const std::string& shape, double s1 = S, double s2 = S, double l1 = L1, double w2 = W2) {
    Tenkai_Shape = shape;
    Entered_Shape(Tenkai_Shape);
    Entered_Sizes = {};
    Entered_Sizes[Sym::W1] = W1, Entered_Sizes[Sym::H1] = H1, Entered_Sizes[Sym::W2] = w2;
    Entered_Sizes[Sym::H2] = H2;
    Entered_Sizes[Sym::F1] = Entered_Sizes[Sym::F2] = F;
    Entered_Sizes[Sym::L1] = l1;
    Entered_Sizes[Sym::S1] = s1, Entered_Sizes[Sym::S2] = s2;
    Entered_Sizes[Sym::C1] = 150, Entered_Sizes[Sym::C2] = 100;
    Tenchi_Top[0] = T, Tenchi_Bottom[0] = 0;
  }
  static void Develop() {
    Tenkai_Call_Item();
    ASSERT_EQ(Tenkai_Error_Text, "");
  }
  static std::vector<double> Stored(const Tenkai_Item_Stream& s, int part, double last = -1) {
    std::vector<double> out;
    const int end = last >= 0 ? static_cast<int>(last) : s.Used_End(part) - 1;
    for (int i = 0; i <= end; ++i) out.push_back(s(part, i));
    return out;
  }
  // Every contour of the stored part comes back onto its start; returns how many there are.
  // The same over the working outline of the plates just developed.
  static std::size_t Closed_Contours_Now() {
    const auto contours = Split_Contours(Stream(Outline_List, Outline_Cnt));
    Expect_Contours_Closed(contours);
    return contours.size();
  }
  std::size_t Closed_Contours(int part) {
    const auto contours = Split_Contours(Stored(Item_Zahyou, part, Item_Zahyou_Last[static_cast<std::size_t>(part)]));
    Expect_Contours_Closed(contours);
    return contours.size();
  }
  // The block of plate k (1-based) of a stream: from its k-th 99 that opens a block to its end mark.
  static std::vector<double> Block(const std::vector<double>& s, int k, double end_mark) {
    int seen = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
      if (s[i] != Op::Piece_Start) continue;
      if (++seen < k) continue;
      std::size_t j = i + 1;
      while (j < s.size() && s[j] != end_mark) j += s[j] == Op::Piece_Start ? 1 : 3;
      return {s.begin() + static_cast<long>(i), s.begin() + static_cast<long>(j + 1)};
    }
    return {};
  }
  // The stored areas are rounded to 0.01 m² by the part's close; the plate routines' own areas are read
  // by developing the plates of the piece again from the piece data the run left.
  double Plate_Again(int16_t plate) {
    // The part's sizes as the run's set-up made them from the item.
    Tenkai_Size_Set(Development_Item(), Part_Block);
    Hopper_Module& m = Hop_M;
    const bool top = plate == 1;
    m.Hop_PlateNo = plate;
    m.Hop_Slant = top ? m.Hop_Slant1 : m.Hop_Slant2;
    m.Hop_EdgeLenL = top ? m.Hop_TopEdgeL : m.Hop_BotEdgeL;
    m.Hop_EdgeLenR = top ? m.Hop_TopEdgeR : m.Hop_BotEdgeR;
    Lists_Empty();
    Tenkai_HopperPlate(Part_View, m.Hop_PlateNo);
    return Plate_Area(plate);
  }
  std::pair<double, double> Halves_Again(int16_t plate) {
    Hopper_Module& m = Hop_M;
    Plate_Again(plate);  // the plate's values; its whole outline is not looked at
    int16_t n1 = plate == 1 ? 1 : 3, n2 = static_cast<int16_t>(n1 + 1);
    Lists_Empty();
    TenchiIta_Hopper_Bun1(Part_View, m.Tenbun_A1, m.Tenbun_A2, n1);
    TenchiIta_Hopper_Bun2(Part_View, m.Tenbun_B1, m.Tenbun_B2, n2);
    return {Plate_Area(n1), Plate_Area(n2)};
  }
};

void Expect_Near(const std::vector<double>& got, const std::vector<double>& want, double tol = 1e-3) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], tol) << "entry " << i;
}

// The worked hopper, whole: piece data, cut kinds, the top plate's body and ribs, the areas, and the side
// plate's rib ends, each against the hand calculation; every contour of the part closes.
TEST_F(Hopper_Run_Test, TheWorkedHopperDevelopsAsWorkedByHand) {
  Develop();
  const Hopper_Module& m = Hop_M;
  EXPECT_EQ(m.Piece_EndNo[1], 1);
  EXPECT_EQ(m.Piece_EndNo[2], 2);
  EXPECT_DOUBLE_EQ(m.Hop_Straight1, 70);
  EXPECT_DOUBLE_EQ(m.Hop_Straight2, 70);
  EXPECT_DOUBLE_EQ(m.Hop_SlopeLen, 800);
  EXPECT_NEAR(m.Hop_Slant1, 801.561, 5e-4);
  // The corner the top plate and the side plate share is one edge, seen from either plate.
  EXPECT_NEAR(m.Hop_TopEdgeL, Corner_Top, 1e-9);
  EXPECT_NEAR(m.Hop_SideEdgeLT, Corner_Top, 1e-9);
  EXPECT_NEAR(m.Hop_TopEdgeR, m.Hop_SideEdgeRT, 1e-9);
  EXPECT_NEAR(m.Hop_BotEdgeL, Corner_Bottom, 1e-9);
  EXPECT_NEAR(m.Hop_SideEdgeLB, Corner_Bottom, 1e-9);
  const std::vector<std::string> cuts(m.Edge_CutKind.begin() + 1, m.Edge_CutKind.end());
  EXPECT_EQ(cuts, (std::vector<std::string>{N, G, GS, G, G, N, N, G, G, GS, G, N}));

  ASSERT_EQ(Part_Count[0], 1);
  EXPECT_EQ(Closed_Contours(1), 4u);
  EXPECT_EQ(Item_Kind[1][9], 0.5);  // stored rounded

  // The top plate's body from its start past the seam allowance (the end-1 corner at side 1 is uncut):
  // up 70, the bend line, the slant (100, 801.561), up 70, the end-2 joint strip, down side 2, the
  // end-1 edge and its strip.
  const std::vector<double> kei = Block(Stored(Item_Kei, 1), 1, Op::Kei_Piece_End);
  Expect_Near(kei, {99, 4, Shapes_S, 0,
                    1, 0, 70, 1, 600, 0, 20, -600, 0, 1, 100, Slant1, 1, 400, 0, 20, -400, 0, 1, 0, 70,
                    1, 400, 0, 20, -400, 0, 1, 0, A, 1, 400, 0, 1, 0, -A,
                    1, 0, -70, 1, 100, -Slant1, 1, 0, -70,
                    1, -600, 0, 20, 600, 0, 1, 0, -A, 1, -600, 0, 1, 0, A, 254});

  // Ribs at 200, 500 and 800 from end 1 of the piece: 170, 470, 770 from the plate body's end-1 edge.
  // Rib u into the slope meets each corner at u/800 of its length: 100·u/800 across, 70 + u·801.561/800
  // up, and runs across the plate W1 - 200·u/800 long: 575, 500, 425.
  const std::vector<double> ribs = Block(Stored(Item_Rib, 1), 2, Op::Piece_End);
  auto y = [](double u) { return 70 + u * Slant1 / 800; };
  Expect_Near(ribs, {99, 4, Shapes_S, 0,
                     4, 12.5, y(100), 10, 575, 0,
                     4, 550 - 587.5, y(400) - y(100), 10, -500, 0,
                     4, 87.5 - 50, y(700) - y(400), 10, 425, 0, 253});
  EXPECT_NEAR(y(100), 170.195, 5e-4);
  EXPECT_NEAR(y(400), 470.780, 5e-4);
  EXPECT_NEAR(y(700), 771.366, 5e-4);

  // Side plate 1 meets the ribs on its top edge: u stretched onto the slanted side (806.226/800) and
  // shifted across by the fall 50 over that side.
  const double stretch = Corner_Bottom / 800;
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    const double u = 100 + (i - 1) * 300;
    const TumaRib_Rec& r = HopRib_Pt1[HopRib_Index(i, 1)];
    EXPECT_NEAR(r.X, u * stretch * 50 / Corner_Bottom, 1e-9);
    EXPECT_NEAR(r.Y, 70 + u * stretch, 1e-9);
  }
  EXPECT_NEAR(HopRib_Pt1[HopRib_Index(1, 1)].Y, 170.778, 5e-4);
  EXPECT_NEAR(HopRib_Pt1[HopRib_Index(3, 1)].X, 43.75, 1e-9);
  EXPECT_NEAR(HopRib_Pt1[HopRib_Index(3, 1)].Y, 775.448, 5e-4);
  Png(1, "hopper");

  // Net plate = trapezoid over the slant + the two straights + the joint strips of 30.
  EXPECT_NEAR(Plate_Again(1), ((W1 + W2) / 2 * Slant1 + 70 * (W1 + W2) + A * (W1 + W2)) / 1e6, 1e-9);
  EXPECT_NEAR(Plate_Area(1), 0.500780, 5e-7);
  EXPECT_NEAR(Plate_Again(2), 0.5, 1e-9);
}

// The top plate again from the piece data the run left: its end-1 edge leans with the sides, −atan(100 /
// 801.561) = −7.111°; the bend whose inner angle exceeds 180° takes 180 less the lean.
TEST_F(Hopper_Run_Test, TheTopPlateLeansAndBendsWithItsSides) {
  Develop();
  const Hopper_Module& m = Hop_M;
  Plate_Again(1);
  const double lean = std::atan(100 / Slant1) * 180 / PI;
  EXPECT_NEAR(lean, 7.111, 5e-4);
  EXPECT_NEAR(m.Hop_AngL, -lean, 1e-9);
  EXPECT_NEAR(m.Hop_AngR, -lean, 1e-9);
  double low = 0, up = 0;
  Hopper_Bends(lean, false, low, up);
  EXPECT_EQ(low, 180);
  EXPECT_NEAR(up, 172.889, 5e-4);
  Hopper_Bends(lean, true, low, up);
  EXPECT_NEAR(low, 172.889, 5e-4);
  EXPECT_EQ(up, 180);
}

// Split top and bottom plates: C1 150 at the narrower end, so the side-1 halves are 250 wide at end 1
// and 150 at end 2, the side-2 halves 350 and 250; the halves add up to the whole plate.
TEST_F(Hopper_Run_Test, SplitTopAndBottomPlatesAddUpToTheWholePlate) {
  Item("ﾎｯﾊﾟｰ天地分割");
  Develop();
  const Hopper_Module& m = Hop_M;
  EXPECT_DOUBLE_EQ(m.Tenbun_A1, 250);
  EXPECT_DOUBLE_EQ(m.Tenbun_A2, 150);
  EXPECT_DOUBLE_EQ(m.Tenbun_B1, 350);
  EXPECT_DOUBLE_EQ(m.Tenbun_B2, 250);
  EXPECT_EQ(m.Tenbun_A1 + m.Tenbun_B1, W1);
  EXPECT_EQ(m.Tenbun_A2 + m.Tenbun_B2, W2);
  EXPECT_EQ(Closed_Contours(1), 6u);
  // The side-2 half of the bottom plate, developed last, ends its ribs on its split line, its left edge
  // at x = 0; the side-1 half of the top plate on its split line at x = A = 250.
  ASSERT_EQ(m.Rib_PointL.size(), 4u);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(m.Rib_PointL[static_cast<std::size_t>(i)].X, 0) << i;
  const std::vector<double> ribs1 = Block(Stored(Item_Rib, 1), 2, Op::Piece_End);
  ASSERT_GT(ribs1.size(), 10u);
  EXPECT_NEAR(ribs1[4 + 1] + ribs1[4 + 4], 250, 1e-9);  // rib 1 of the side-1 half ends at x = A
  Png(1, "hopper_tenchi_split");

  // Side-1 half of the top plate: 250·70 + (250 + 150)/2·801.561 + 150·70 + 30·(250 + 150).
  const auto [top1, top2] = Halves_Again(1);
  EXPECT_NEAR(top1, (250 * 70 + 200 * Slant1 + 150 * 70 + A * 400) / 1e6, 1e-9);
  EXPECT_NEAR(top1, 0.200312, 5e-7);
  EXPECT_NEAR(top2, 0.300468, 5e-7);
  EXPECT_NEAR(top1 + top2, 0.500780, 1e-6);
  const auto [bottom1, bottom2] = Halves_Again(2);
  EXPECT_NEAR(bottom1 + bottom2, 0.5, 1e-9);
  EXPECT_EQ(Closed_Contours_Now(), 2u);
}

// Split side plates: C2 100 measured down from the top edge at the lower end; the top falls 50 toward
// end 2, so the upper pieces are 150 high at end 1 and 100 at end 2, the lower pieces 150 and 150.
TEST_F(Hopper_Run_Test, SplitSidePlatesAddUpToTheEndHeights) {
  for (const char* shape : {"ﾎｯﾊﾟｰﾂﾏ分割", "ﾎｯﾊﾟｰ縦分割"}) {
    SCOPED_TRACE(shape);
    Item(shape);
    Develop();
    const Hopper_Module& m = Hop_M;
    EXPECT_DOUBLE_EQ(m.Tumabun_A1, 150);
    EXPECT_DOUBLE_EQ(m.Tumabun_A2, 100);
    EXPECT_DOUBLE_EQ(m.Tumabun_B1, 150);
    EXPECT_DOUBLE_EQ(m.Tumabun_B2, 150);
    EXPECT_EQ(m.Tumabun_A1 + m.Tumabun_B1, H1);
    EXPECT_EQ(m.Tumabun_A2 + m.Tumabun_B2, H2);
    EXPECT_EQ(Closed_Contours(1), std::string(shape) == "ﾎｯﾊﾟｰﾂﾏ分割" ? 6u : 8u);
    // The upper piece's rib ends on the split line lie 150 across at end 1 (its height there).
    EXPECT_EQ(HopRibBun1_Pt2[HopRib_Index(1, 1)].X, 150);
    EXPECT_EQ(HopRibBun2_Pt1[HopRib_Index(1, 1)].X, 0);
    Png(1, std::string("hopper_") + (std::string(shape) == "ﾎｯﾊﾟｰﾂﾏ分割" ? "tuma_split" : "tate_split"));
  }
}

// A hopper divided in two along its length develops two parts, the first with ends 1 and 3, the second
// with ends 3 and 2.
TEST_F(Hopper_Run_Test, ADividedHopperDevelopsTwoPartsWithTheMiddleEnd) {
  // The middle end 3 is 500 × 275 with offsets of 50 and a fall of 25 from end 1: each part is 500 long,
  // the first keeps the straight at end 1, the second the one at end 2.
  Bunkatu_Su = {2, 0};
  TyokuSun_W3 = 40;
  Entered_Sizes[4] = 500, Entered_Sizes[5] = 275;
  Entered_Sizes[16] = Entered_Sizes[17] = 50;
  Entered_Sizes[18] = -25, Entered_Sizes[19] = 0;
  Develop();
  ASSERT_EQ(Part_Count[0], 2);
  EXPECT_EQ(Hop_M.Piece_EndNo[1], 3);
  EXPECT_EQ(Hop_M.Piece_EndNo[2], 2);
  EXPECT_EQ(Hop_M.Piece_TyokuSun1, 40);
  EXPECT_EQ(Closed_Contours(1), 4u);
  EXPECT_EQ(Closed_Contours(2), 4u);
}

// ﾊｺﾞｲﾀ with S1 100 and S2 0: the end plate runs 2·100 + 2·√(870² + 100²) + 400 = 2,351.457; the
// settings take it in one piece up to 3,000, in two up to 4,000 (joined as the setting says), else in
// three; a split chosen in the development window is kept.
TEST_F(Hopper_Run_Test, TheHagoitaEndPlateIsSplitByItsLength) {
  struct Case {
    double one, two;
    int16_t join, chosen, want;
  };
  const Case cases[] = {{3000, 4000, 1, 0, 1}, {2000, 4000, 1, 0, 2}, {2000, 4000, 2, 0, 3},
                        {2000, 2300, 1, 0, 4}, {3000, 4000, 1, 3, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.one << " " << c.two << " " << c.join << " " << c.chosen);
    Item("ﾊｺﾞｲﾀ", 100, 0);
    TumaHago_Set = {c.one, c.two, c.join};
    TumaIta_Bunkatu = c.chosen;
    Develop();
    const Hopper_Module& m = Hop_M;
    EXPECT_NEAR(2 * 100 + m.Hop_SideLenL + 400 + m.Hop_SideLenR, 2351.457, 5e-4);
    EXPECT_EQ(TumaIta_Bunkatu, c.want);
    Closed_Contours(1);
    if (c.chosen == 0) Png(1, "hagoita_" + std::to_string(c.want));
  }
}

// The plate cases beside the worked one, each closing and with its net area by hand: a hopper without
// sloped part (S1 + S2 = L1: each side steps 100 between two straights of 470), a widening hopper (end 1
// 400, end 2 600: side 1 leans outward, its sloped piece ends on the skew cut), and straights no longer
// than the joints (no straight parts, the sloped part 1000 - 2·30 long).
TEST_F(Hopper_Run_Test, EveryPlateCaseCloses) {
  struct Case {
    const char* name;
    double w1, w2, s1, s2, top, h2, area;
    const char* cut4;  // the cut where side 1's sloped piece meets end 2 (or its step)
  };
  const double slant_940 = std::sqrt(940.0 * 940 + 50 * 50);
  const Case cases[] = {
      {"stepped", 600, 400, 500, 500, 0, 300, (600 * 470 + 400 * 470 + A * 1000) / 1e6, "ハゼ勾配カット"},
      {"widening", 400, 600, S, S, T, H2, (500 * Slant1 + 70 * 1000 + A * 1000) / 1e6, "ハゼ勾配斜めカット"},
      {"no_straights", 600, 400, A, A, T, H2, (500 * slant_940 + A * 1000) / 1e6, "ハゼ直角カット"},
      // Stepped with S1 20 inside end 1's joint straight of 30: the joint's 30 at 600, then the step,
      // then 1000 - 30 - 30 = 940 of straight at 400 and end 2's joint.
      {"stepped_in_joint", 600, 400, 20, 980, 0, 300, (400 * 940 + A * 1000) / 1e6, "ハゼ勾配カット"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Item("ﾎｯﾊﾟｰ", c.s1, c.s2, L1, c.w2);
    Entered_Sizes[Sym::W1] = c.w1;
    Entered_Sizes[Sym::H2] = c.h2;
    Tenchi_Top[0] = c.top;
    Develop();
    EXPECT_EQ(Closed_Contours(1), 4u);
    const Hopper_Module& m = Hop_M;
    if (std::string(c.name) == "stepped") {
      EXPECT_EQ(m.Hop_SlopeLen, 0);
      // Ribs at 170 and 470 run across at their height; the one at 770 lies past the step, 100 in on
      // both sides: as long as end 2 is wide.
      const std::vector<double> ribs = Block(Stored(Item_Rib, 1), 2, Op::Piece_End);
      ASSERT_EQ(ribs.size(), 4u + 3 * 6 + 1);
      EXPECT_EQ(ribs[8], 600);
      EXPECT_EQ(ribs[14], -600);
      EXPECT_EQ(ribs[20], 400);
    }
    if (std::string(c.name) == "no_straights") {
      EXPECT_EQ(m.Hop_Straight1, 0);
      EXPECT_EQ(m.Edge_CutKind[1], "");
      EXPECT_EQ(m.Edge_CutKind[12], "");
    }
    EXPECT_EQ(m.Edge_CutKind[4], c.cut4);
    EXPECT_NEAR(Plate_Again(1), c.area, 1e-9);
    Png(1, std::string("hopper_") + c.name);
  }
}

// Sides without an offset beside a straight part that has no seam: a stepped hopper (S1 + S2 = L1) whose
// step is on one side only, with the straight of one end within its joint's straight (30), or with the S
// ears off and an end-1 straight 5 beyond its joint, too short for a seam and run out plain; and a sloped
// hopper with neither offset and that short straight. The side without an offset meets each end as the
// end's edge expects, and the end-1 edge is cut square beside plain straights on both sides, so every
// plate closes (the top plate of W1 902, W2 898, F1 4, F2 0, S1 23, S2 199, L1 222 was 8 mm open, its side
// plates 20). The divided hoppers' plates and end plates and the ﾊｺﾞｲﾀ's plates and end plate close on the
// same sizes. The top plate's area is each end's width over its straight part and its joint's straight.
TEST_F(Hopper_Run_Test, SidesWithoutAnOffsetBesideAStraightWithoutSeamClose) {
  struct Case {
    double w1, w2, f1, f2, s1, s2;
    int16_t ears;
    double area;  // m²
  } const cases[] = {
      // T1 = 0, T2 = 1000 - 2·30 = 940: W2·940 + 30·(W1 + W2).
      {600, 596, 4, 0, 20, 980, 2, (596 * 940 + 30 * 1196) / 1e6},
      {600, 400, 200, 0, 20, 980, 2, (400 * 940 + 30 * 1000) / 1e6},
      {600, 500, 0, 100, 20, 980, 2, (500 * 940 + 30 * 1100) / 1e6},
      {500, 600, 100, 0, 20, 980, 2, (600 * 940 + 30 * 1100) / 1e6},
      {902, 898, 4, 0, 23, 977, 2, (898 * 940 + 30 * 1800) / 1e6},
      // T2 = 0, T1 = 940.
      {500, 600, 0, 100, 980, 20, 2, (500 * 940 + 30 * 1100) / 1e6},
      {500, 600, 100, 0, 980, 20, 2, (500 * 940 + 30 * 1100) / 1e6},
      // Ears off, T1 = 5 run out plain, T2 = 935.
      {600, 596, 4, 0, 35, 965, 1, (600 * 5 + 596 * 935 + 30 * 1196) / 1e6},
      {600, 400, 0, 200, 35, 965, 1, (600 * 5 + 400 * 935 + 30 * 1000) / 1e6},
      // Sloped, neither offset: a plate 600 wide over its whole 940 and the joints.
      {600, 600, 0, 0, 35, 100, 1, (600 * 940 + 30 * 1200) / 1e6},
      // The same with the end-2 straight within its joint's.
      {600, 600, 0, 0, 35, 20, 1, (600 * 940 + 30 * 1200) / 1e6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w1) + " " + std::to_string(c.w2) + " F1 " + std::to_string(c.f1) + " F2 " +
                 std::to_string(c.f2) + " S1 " + std::to_string(c.s1) + " ears " + std::to_string(c.ears));
    Item("ﾎｯﾊﾟｰ", c.s1, c.s2, L1, c.w2);
    Entered_Sizes[Sym::W1] = c.w1;
    Entered_Sizes[Sym::F1] = c.f1, Entered_Sizes[Sym::F2] = c.f2;
    Entered_Sizes[Sym::H2] = H1;
    Tenchi_Top[0] = 0;
    Mimi_Set[1] = c.ears;
    Develop();
    EXPECT_EQ(Closed_Contours(1), 4u);
    EXPECT_NEAR(Plate_Again(1), c.area, 1e-9);
    // The divided hoppers and the ﾊｺﾞｲﾀ lay the same sides, their end plates too.
    for (const std::string divided : {"ﾎｯﾊﾟｰ天地分割", "ﾎｯﾊﾟｰﾂﾏ分割", "ﾎｯﾊﾟｰ縦分割", "ﾊｺﾞｲﾀ"}) {
      SCOPED_TRACE(divided);
      Tenkai_Shape = divided;
      Entered_Shape(Tenkai_Shape);
      Develop();
      for (int part = 1; part <= 2; ++part) Closed_Contours(part);
    }
  }
}

// An inner flange (内FG) at one end of a divided hopper stands inside the plate, and the corner there is
// cut square; the bends further along the side stay seamed as on any other end. A side that turns only by
// its offset (no lean: the heights differ with neither top nor bottom falling) bends off its end-1 run-out
// with a slope cut, and the slanted part beside it must start cut too; a top or bottom plate's slanted
// part starts at the end-2 corner where there is no end-2 straight, and beside a straight that turns into
// a leaning side where there is one. Each was open by the seam allowance at that bend (15, 0 on the side
// parts, 8 across the slanted part on the halves). Every piece of the two parts closes, and the halves of
// the top and bottom plates still add up to the whole plate.
TEST_F(Hopper_Run_Test, AnInnerFlangeAtEitherEndOfADividedHopperLeavesItsBendsSeamed) {
  struct Case {
    const char* name;
    int end;         // the end joined 内FG
    double s1, s2;   // the straights, the joints' straight 30 within them
    double top, h2;  // the top plate's fall toward end 2 and end 2's height (H1 less the fall)
  } const cases[] = {
      // The sides turn by their offset of 100 alone: 300 high at both ends, neither plate falling.
      {"end 1, sides offset", 1, S, S, 0, H1},
      // No straight at end 2: the halves' slanted part meets the inner flange; the top falls 50 or not.
      {"end 2, no end-2 straight", 2, S, 0, 0, H1},
      {"end 2, no end-2 straight, top falling", 2, S, 0, T, H2},
      // An end-2 straight of 70, cut square at the inner flange, beside the halves' sides leaning in by 100.
      {"end 2, end-2 straight", 2, S, S, 0, H1},
  };
  for (const Case& c : cases) {
    for (const char* shape : {"ﾎｯﾊﾟｰ天地分割", "ﾎｯﾊﾟｰﾂﾏ分割", "ﾎｯﾊﾟｰ縦分割"}) {
      SCOPED_TRACE(std::string(c.name) + ", " + shape);
      Item(shape, c.s1, c.s2);
      Entered_Sizes[Sym::H2] = c.h2;
      Tenchi_Top[0] = c.top;
      Entered_End(c.end, "内FG", Shapes_F, Shapes_K);
      Develop();
      Closed_Contours(1);
      if (std::string(shape) != "ﾎｯﾊﾟｰﾂﾏ分割") {
        // The top plate and its halves: (W1 + W2)/2 over the plate's run, the two joints' strips.
        const double whole = Plate_Again(1);
        const auto [half1, half2] = Halves_Again(1);
        EXPECT_NEAR(half1 + half2, whole, 1e-9);
        EXPECT_EQ(Closed_Contours_Now(), 2u);
      }
      Entered_End(c.end, "FG", Shapes_F, Shapes_K);
    }
  }
}

// The ﾊｺﾞｲﾀ's end plate, whole and divided (two pieces joined at the corner or at the centre, three
// pieces), beside an S1 part drawn without seam and beside a stepped side without an offset: sloped with
// neither offset (600 wide, S1 35 beside the joint of 30 with the S ears off, so T1 = 5 run out plain,
// S2 100 or 20; S1 100 seamed beside them), and stepped on one side (S1 980, S2 20: T1 = 940, T2 = 0).
// Every piece comes back onto its start and is as wide as the item is high with its two seam allowances
// (the whole plate beside a plain S1 part was 20 wider), and the pieces' bodies along the strip (their
// fold lines, bend to bend, with the end-1 joint straights) add up to the whole strip's: twice a side (940,
// or 940 + the step of 100 on the stepped side), the crossing part and the two joint straights.
TEST_F(Hopper_Run_Test, TheHagoitasDividedEndPlatesCloseBesideAPlainStraight) {
  struct Case {
    double w1, w2, f1, f2, s1, s2;
    int16_t ears;
    double sides;  // side 1 + side 2 along the strip
  } const cases[] = {
      {600, 600, 0, 0, 100, 100, 1, 2 * 940},
      {600, 600, 0, 0, 35, 100, 1, 2 * 940},
      {600, 600, 0, 0, 35, 20, 1, 2 * 940},
      {500, 600, 0, 100, 980, 20, 2, 940 + 1040},
      {500, 600, 100, 0, 980, 20, 2, 1040 + 940},
  };
  // The end plate's pieces follow the two plates in the part. The y-extent of each piece's fold lines:
  auto bodies = [&]() {
    const std::vector<double> s = Stored(Item_Kei, 1);
    std::vector<double> out;
    for (std::size_t i = 0; i + 3 < s.size(); ++i) {
      if (s[i] != Op::Piece_Start || s[i + 1] != Op::Start_Point) continue;
      double y = s[i + 3], lo = y, hi = y;
      std::size_t j = i + 4;
      for (; j + 2 < s.size() && s[j] != Op::Kei_Piece_End; j += 3) {
        y += s[j + 2];
        lo = std::min(lo, y), hi = std::max(hi, y);
      }
      out.push_back(hi - lo);
      i = j;
    }
    return out.size() < 2 ? std::vector<double>{} : std::vector<double>(out.begin() + 2, out.end());
  };
  // Each piece back at its start within half a millimetre, and across the strip as wide as the item is
  // high (level, 300) with the seam allowance of 10 on either long edge.
  auto closed = [&]() {
    const auto contours = Split_Contours(Stored(Item_Zahyou, 1, Item_Zahyou_Last[1]));
    if (contours.size() < 2) return std::size_t{0};
    for (std::size_t c = 2; c < contours.size(); ++c) {
      const Contour_Walk w = Walk_Contour(contours[c], 0);
      EXPECT_NEAR(w.points.back().first, w.points.front().first, 0.5) << "piece " << c - 1;
      EXPECT_NEAR(w.points.back().second, w.points.front().second, 0.5) << "piece " << c - 1;
      double lo = w.points.front().first, hi = lo;
      for (const auto& [x, y] : w.points) lo = std::min(lo, x), hi = std::max(hi, x);
      EXPECT_NEAR(hi - lo, H1 + 2 * Shapes_D, 0.01) << "piece " << c - 1;
    }
    return contours.size() - 2;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w1) + " " + std::to_string(c.w2) + " F1 " + std::to_string(c.f1) + " F2 " +
                 std::to_string(c.f2) + " S1 " + std::to_string(c.s1) + " S2 " + std::to_string(c.s2));
    Item("ﾊｺﾞｲﾀ", c.s1, c.s2, L1, c.w2);
    Entered_Sizes[Sym::W1] = c.w1;
    Entered_Sizes[Sym::F1] = c.f1, Entered_Sizes[Sym::F2] = c.f2;
    Entered_Sizes[Sym::H2] = H1;
    Tenchi_Top[0] = 0;
    Mimi_Set[1] = c.ears;
    TumaIta_Bunkatu = 1;
    Develop();
    EXPECT_EQ(closed(), 1u);
    const std::vector<double> whole = bodies();
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_NEAR(whole[0], c.sides + c.w2 + 2 * A, 0.01);
    // Two pieces joined at the corner (2) or at the centre (3), three pieces (4).
    for (const int16_t split : {2, 3, 4}) {
      SCOPED_TRACE(split);
      TumaIta_Bunkatu = split;
      Tenkai_Call_Item();
      EXPECT_EQ(Tenkai_Error_Text, "");
      if (!Tenkai_Error_Text.empty()) continue;
      const std::size_t pieces = split == 4 ? 3 : 2;
      EXPECT_EQ(closed(), pieces);
      const std::vector<double> b = bodies();
      ASSERT_EQ(b.size(), pieces);
      double sum = 0;
      for (double x : b) sum += x;
      EXPECT_NEAR(sum, whole[0], 0.01);
    }
  }
}

// ﾊｺﾞｲﾀ on a BP seam with a box correction of 4: the size set-up widens the item by 4 and lengthens its
// end-2 straight and its length by half of it; the end plate takes the half back off the end-2 straight,
// so its sloped part keeps its length.
TEST_F(Hopper_Run_Test, TheHagoitaEndPlateTakesHalfTheBoxCorrectionBack) {
  // The seam and the thickness class (0.8 mm) as the item's preparation leaves them.
  Entered_Seam("BP");
  Tenkai_ItaAtsu_Code = 3;
  SizeHosei_Box[1][1][1][3] = 4;
  Item("ﾊｺﾞｲﾀ", 0, 470, 700);
  Develop();
  const Hopper_Module& m = Hop_M;
  // The part's sizes, made from the item as the run's set-up makes them.
  Tenkai_Size_Set(Development_Item(), Part_Block);
  ASSERT_EQ(Part_Block[Sym::W1], W1 + 4);
  EXPECT_EQ(Part_Block[Sym::S2], 472);
  EXPECT_EQ(m.Hop_Straight2, 472 - 2 - A);
  EXPECT_EQ(m.Hop_SlopeLen, 702 - 442 - 2 * A);
  Closed_Contours(1);
}

// Openings of faces 1 and 2 go onto the top and bottom plate: an axial place on the sloped part is
// stretched onto the slanted plate (600 from end 1: 70 + 500·801.561/800 up the top plate), one past it
// runs on one for one (950: 70 + 800 + 50 up the bottom plate); across, the plate starts past the seam
// allowance of its uncut end-1 corner, and the bottom plate takes the second horizontal place.
TEST_F(Hopper_Run_Test, OpeningsFollowTheSlantedPlate) {
  EnkoBun_Tbl[1].最大サイズ = 100000;  // one arc-division band for the round openings
  EnkoBun_Tbl[1].分割数 = 72;
  Kaikou_List[1][0] = {1, "丸", 300, 600, 250, 0, 100, 100, 1, 1, 1};
  Kaikou_List[2][0] = {2, "丸", 300, 950, 250, 0, 80, 80, 1, 1, 1};
  Develop();
  const std::vector<double> s = Stored(Item_Zahyou, 1, Item_Zahyou_Last[1]);
  std::vector<std::pair<double, double>> marks;
  for (std::size_t i = 0; i + 2 < s.size(); ++i) {
    if (s[i] == Op::Piece_Start && s[i + 1] == Op::Opening_Start) marks.push_back({s[i + 2], s[i + 3]});
  }
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_NEAR(marks[0].first, Shapes_S + 300, 1e-9);
  EXPECT_NEAR(marks[0].second, 70 + 500 * Slant1 / 800, 1e-9);
  // The bottom plate is stored mirrored for the cut face: back in its own frame first.
  const Mirror_Rec& mirror = Mirror_List[2];
  EXPECT_NEAR(mirror.Mirrored == -1 ? mirror.Width - marks[1].first : marks[1].first, Shapes_S + 250, 1e-9);
  EXPECT_NEAR(marks[1].second, 920, 1e-9);
}

// ｶﾞﾗﾘﾁｬﾝﾊﾞｰ develops as ﾊｺﾞｲﾀ; a ﾎｯﾊﾟｰR without radii as ﾎｯﾊﾟｰ, with the hopper's ends 1 and 2 (without
// them its plates would have no joint straights and no end numbers).
TEST_F(Hopper_Run_Test, RemappedShapesDevelopWithTheirEnds) {
  Item("ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", 100, 0);
  Develop();
  EXPECT_EQ(Tenkai_Shape, "ﾊｺﾞｲﾀ");
  Closed_Contours(1);
  // A ﾎｯﾊﾟｰR item holds its radii where a ﾎｯﾊﾟｰ holds its offsets, and straights of its own: both 0 here,
  // a straight body 600 wide between ends 1 and 2.
  Item("ﾎｯﾊﾟｰR", 0, 0, L1, W1);
  Entered_Sizes[Sym::F1] = Entered_Sizes[Sym::F2] = 0;
  Develop();
  EXPECT_EQ(Tenkai_Shape, "ﾎｯﾊﾟｰ");
  EXPECT_EQ(Hop_M.Piece_EndNo[1], 1);
  EXPECT_EQ(Hop_M.Piece_EndNo[2], 2);
  EXPECT_EQ(Hop_M.Piece_TyokuSun1, A);
  // The body between the joints (1000 - 2·30 along, falling 50) and both joint strips of 30.
  EXPECT_NEAR(Plate_Again(1), (W1 * std::sqrt(940.0 * 940 + 50 * 50) + 2 * A * W1) / 1e6, 1e-9);
  EXPECT_EQ(Closed_Contours(1), 4u);
  Png(1, "hopper_r_plain");
}

// Sizes that cannot close stop the development with the sizes named, and the item keeps nothing:
// straights longer than the piece, widths that differ by other than the offsets.
TEST_F(Hopper_Run_Test, SizesThatCannotCloseAreADevelopmentError) {
  struct Case {
    const char* shape;
    double s1, s2, l1, w2;
    const char* named;
  };
  const Case cases[] = {{"ﾎｯﾊﾟｰ", 600, 500, 1000, W2, "L1 1000"},
                        {"ﾎｯﾊﾟｰ天地分割", 600, 500, 1000, W2, "L1 1000"},
                        {"ﾊｺﾞｲﾀ", 600, 500, 1000, W2, "L1 1000"},
                        {"ﾎｯﾊﾟｰ", S, S, L1, 420, "W2 420"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    Item(c.shape, c.s1, c.s2, c.l1, c.w2);
    Tenkai_Call_Item();
    EXPECT_NE(Tenkai_Error_Text.find(c.named), std::string::npos) << Tenkai_Error_Text;
    EXPECT_EQ(Part_Count[0], 0);
    EXPECT_EQ(Item_Zahyou_Last[1], 0);
  }
}

// A long hopper with ribs keeps every rib: 7,000 mm gives 23 ribs, more than the 20 the side-plate tables
// held, and each side plate draws all of them.
TEST_F(Hopper_Run_Test, ALongHopperKeepsEveryRib) {
  Item("ﾎｯﾊﾟｰ", S, S, 7000);
  Develop();
  EXPECT_EQ(Rib_Pitch_Count, 23);
  EXPECT_EQ(Closed_Contours(1), 4u);
  const std::vector<double> side = Block(Stored(Item_Rib, 1), 5, Op::Piece_End);  // side plate 1's block
  int lines = 0;
  for (std::size_t i = 0; i + 2 < side.size(); i += side[i] == Op::Piece_Start ? 1 : 3) lines += side[i] == Op::Rib_Line;
  EXPECT_EQ(lines, 23);
}

// A straight part of 5 beyond its joint is too short for a seam: drawn plain on the top and bottom plates
// without ears, and with ears only beside a 共板 joint whose own straight is short too.
TEST_F(Hopper_Run_Test, AShortStraightIsDrawnWithoutSeam) {
  struct Case {
    int16_t ears;
    const char* joint;
    double fg;
    int16_t want;
  };
  const Case cases[] = {{1, "FG", 15, -1}, {2, "FG", 15, 0}, {2, "共板", 22, -1}, {2, "共板", 15, 0}};
  // The item holds its joints by their stored names: the program's words shown in English ("TFD") change
  // nothing.
  for (const char* language : {"日本語", "英語"})
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << language << " " << c.ears << c.joint << c.fg);
    Lang_Words_Set(language);
    Item("ﾎｯﾊﾟｰ", A + 5, S);
    Mimi_Set[1] = c.ears;
    Entered_End(1, c.joint, c.fg, Shapes_K);
    Develop();
    EXPECT_EQ(Corner_RightCut_S[1], c.want);
    EXPECT_EQ(Corner_RightCut_S[2], 0);
    continue;
    for (int k = 1; k <= 12; ++k) std::printf("  K%d=[%s]", k, Hop_M.Edge_CutKind[k].c_str());
    std::printf("\n");
    for (int k = 1; k <= 4; ++k) std::printf("  C%d=[%s]", k, Hop_M.Setu_CutKind[k].c_str());
    std::printf("  none=[%s] slope=[%s] square=[%s] corner=[%s] skew=[%s] RC1=%d RC2=%d\n", Tuma_Cut_None.c_str(), Tuma_Cut_Slope.c_str(), Tuma_Cut_Square.c_str(), Tuma_Cut_Corner.c_str(), Tuma_Cut_Skew.c_str(), (int)Corner_RightCut_S[1], (int)Corner_RightCut_S[2]);
    const std::vector<double> o = Stream(Outline_List, Outline_Cnt);
    double x = 0, y = 0;
    for (std::size_t k = 0; k < o.size();) {
      if (o[k] == Op::Piece_Start || o[k] == Op::Piece_End) { std::printf("  op %g\n", o[k]); ++k; continue; }
      if (k + 2 >= o.size()) break;
      if (o[k] == Op::Start_Point) { x = o[k+1]; y = o[k+2]; } else { x += o[k+1]; y += o[k+2]; }
      std::printf("  op %g d %.3f %.3f -> %.3f %.3f\n", o[k], o[k+1], o[k+2], x, y);
      k += 3;
    }
  }
}

// A stepped hopper (S1 + S2 = L1, both sides stepping 100) whose straight at one end is 5 beyond its
// joint, drawn without seam where the ears do not take it: the side plates' step meets that plain
// run-out square and every plate closes, at either end.
TEST_F(Hopper_Run_Test, AStepBesideAShortStraightCloses) {
  for (const bool at_end_1 : {true, false}) {
    SCOPED_TRACE(at_end_1 ? "end 1" : "end 2");
    const double shorter = A + 5;
    Item("ﾎｯﾊﾟｰ", at_end_1 ? shorter : L1 - shorter, at_end_1 ? L1 - shorter : shorter);
    Entered_Sizes[Sym::H2] = H1;
    Tenchi_Top[0] = 0;
    Mimi_Set[2] = 1;
    Develop();
    EXPECT_EQ(Corner_RightCut_W[at_end_1 ? 1 : 2], -1);
    EXPECT_EQ(Closed_Contours(1), 4u);
  }
}

}  // namespace
}  // namespace mrx6
