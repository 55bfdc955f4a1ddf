#include "mrx6/development/straight/guru.h"

#include <gtest/gtest.h>

#include <tuple>

#include <algorithm>
#include <string>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/development/core/select.h"
#include "mrx6/development/core/purazuma_f.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace straight_guru_test {

constexpr double W = Shapes_W, H = Shapes_H, L = Shapes_L, S = Shapes_S, D = Shapes_D, F = Shapes_F;

// The duct of the shapes fixture (400 × 300, 1000 long, FG ends of flange 15 and return 5) with one end
// wrapped; the one-piece wrap plate may be 2500 long.
class Straight_Guru_Test : public Tenkai_Shapes_Test {
 protected:
  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
    // Where a plate's ribs are measured from is the shape's descriptor row.
    Families();
    Enter(L);
    Word_Close = "ｸﾞﾙ巻き";
    Close_End(2);
    Tuma_Set.ﾂﾏ板長さ_1枚取 = 2500;
    Tuma_Set.繋ぎ箇所 = 1;
    Tuma_Set.ハゼ抜きパターン = 4;
    TumaIta_Bunkatu = 0;
    Teisyaku_Itadori = 0;
    Rib_Ari = 0;
  }
  // The duct as the form holds it: W and H, and a length that includes the open end's flange margin of 15
  // (the wrapped end has none), which the part set-up takes off to leave `length` between the ends.
  static void Enter(double length) {
    Entered_Sizes = {};
    Entered_Sizes[Sym::W1] = W;
    Entered_Sizes[Sym::H1] = H;
    Entered_Sizes[Sym::L1] = length + F;
  }
  static void Close_End(std::size_t closed) {
    const std::size_t open = closed == 1 ? 2 : 1;
    Entered_Joint(closed, Word_Close);
    FG_Siro[closed] = {Word_Close, 0, 0};
    Entered_Joint(open, "FG");
    FG_Siro[open] = {"FG", Shapes_F, Shapes_K};
  }
  void Run() {
    Lists_Empty();
    Kind_Now = {};
    Tenkai_Tyokkan_Guru(Part_View);
  }
  static bool Lit(int16_t k) { return vb::Color(Purazuma_F->CB_TumaBun[k].BackColor) == Purazuma_Chosen_Color; }
};

// The split by the wrap length d = 2·L + W against the one-piece length 2500, or as the item chose it; the
// plates are taken whole (5) or in two (6) as the run splits them, and the item's choice stays as it was,
// the run's own split beside it where it chose none.
TEST_F(Straight_Guru_Test, TheSplitFollowsTheWrapLengthOrTheItemsChoice) {
  struct Case {
    const char* name;
    int16_t bunkatu;
    double length;
    int16_t plates, run_split, taking_after;
    double wrap;  // the length of each wrap plate
  };
  const std::vector<Case> cases = {
      {"d 2400 under 2500: whole", 0, 1000, 3, 1, 5, 2400},
      {"d 2600 over 2500: halves", 0, 1100, 4, 2, 6, 1300},
      {"d equal to the limit: whole", 0, 1050, 3, 1, 5, 2500},
      {"chosen whole though long", 1, 1100, 3, 0, 5, 2600},
      {"chosen split though short", 2, 300, 4, 0, 6, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TumaIta_Bunkatu = c.bunkatu;
    Teisyaku_Itadori = 0;
    Tenkai_TumaIta_Split = 0;
    Enter(c.length);
    Run();
    EXPECT_EQ(TumaIta_Bunkatu, c.bunkatu);
    EXPECT_EQ(Tenkai_TumaIta_Split, c.run_split);
    EXPECT_EQ(Teisyaku_Itadori, c.taking_after);
    // Without ribs every plate still has its empty rib group.
    Entries rib;
    for (int p = 0; p < c.plates; ++p) Put(rib, {99, 253});
    EXPECT_EQ(Stream(Rib_List, Rib_Cnt), rib);
    EXPECT_EQ(Piece_Groups(Stream(Kei_List, Kei_Cnt), 254).size(), static_cast<std::size_t>(c.plates));
    // Cheek plates W × L, wrap plates H × their length (m²).
    EXPECT_DOUBLE_EQ(Kind_Now[9], W * c.length / 1e6);
    EXPECT_DOUBLE_EQ(Kind_Now[10], W * c.length / 1e6);
    for (int p = 3; p <= c.plates; ++p) EXPECT_DOUBLE_EQ(Kind_Now[static_cast<std::size_t>(8 + p)], H * c.wrap / 1e6) << "plate " << p;
    EXPECT_EQ(Kind_Now[static_cast<std::size_t>(9 + c.plates)], 0);
    // "なし" (0) for a whole plate, "あり" (1) for two halves, the other back to the button face.
    const int16_t lit = c.plates == 3 ? 0 : 1;
    EXPECT_TRUE(Lit(lit));
    EXPECT_EQ(vb::Color(Purazuma_F->CB_TumaBun[1 - lit].BackColor), vb::vbButtonFace);
  }
}

// An item that chose no split is split by each run's own length: a run of it lengthened past the one-piece
// length after a run that took its wrap whole takes it in two (d 2400, then 2600 over 2500), and one
// shortened again takes it whole.
TEST_F(Straight_Guru_Test, ARunOfAnItemThatChoseNoSplitSplitsByItsOwnLength) {
  TumaIta_Bunkatu = 0;
  for (const auto& [length, plates, taking] : {std::tuple{1000.0, 3, 5}, std::tuple{1100.0, 4, 6}, std::tuple{1000.0, 3, 5}}) {
    SCOPED_TRACE(length);
    Enter(length);
    Run();
    EXPECT_EQ(Piece_Groups(Stream(Kei_List, Kei_Cnt), 254).size(), static_cast<std::size_t>(plates));
    EXPECT_EQ(Teisyaku_Itadori, taking);
    EXPECT_EQ(TumaIta_Bunkatu, 0);
  }
}

TEST_F(Straight_Guru_Test, ASplitOutsideItsButtonsIsADevelopmentError) {
  for (int16_t bunkatu : {-1, 3}) {
    SCOPED_TRACE(bunkatu);
    TumaIta_Bunkatu = bunkatu;
    EXPECT_THROW(Run(), Tenkai_Error);
  }
  // A split wrap whose join place is neither of the two.
  TumaIta_Bunkatu = 2;
  for (int16_t join : {-1, 3}) {
    SCOPED_TRACE(join);
    Tuma_Set.繋ぎ箇所 = join;
    EXPECT_THROW(Run(), Tenkai_Error);
  }
}

// A new installation's settings leave the join place 0 and no dialog sets it: the split wrap is joined at
// the corner, stream for stream as with the corner chosen.
TEST_F(Straight_Guru_Test, AJoinPlaceLeftUnsetJoinsTheHalvesAtTheCorner) {
  TumaIta_Bunkatu = 2;
  Tuma_Set.繋ぎ箇所 = 1;
  Run();
  const Entries corner = Stream(Outline_List, Outline_Cnt), corner_kei = Stream(Kei_List, Kei_Cnt);
  TumaIta_Bunkatu = 2;
  Tuma_Set.繋ぎ箇所 = 0;
  Run();
  EXPECT_EQ(Stream(Outline_List, Outline_Cnt), corner);
  EXPECT_EQ(Stream(Kei_List, Kei_Cnt), corner_kei);
  EXPECT_EQ(Piece_Groups(corner, 253).size(), 4u);
}

// The whole wrap plate with end 2 closed, streams worked out from the plate's layout: the open end 1 has the
// allowance 15 at both ends of the strip, the bends at L and L + W.
TEST_F(Straight_Guru_Test, TheWholeWrapPlatesInnerShapeAndRibsRunAcrossItsBends) {
  Rib_Ari = -1;
  Run();
  const std::vector<Entries> kei = Piece_Groups(Stream(Kei_List, Kei_Cnt), 254);
  ASSERT_EQ(kei.size(), 3u);
  // Cheek plates from x = S: body 15 + 1000 + 0 high, the joint line of end 1 at 15, none at the closed end.
  const Entries cheek = {99, 4, S, 0, 1, 0, 1015, 1, W, 0, 1, 0, -1015, 1, -W, 0, 20, 0, F, 1, W, 0, 20, -W, 0,
                         20, 0, L, 20, 0, -L, 20, 0, -F, 254};
  EXPECT_EQ(kei[0], cheek);
  EXPECT_EQ(kei[1], cheek);
  // Wrap: body 15 + 2400 + 15 from x = D; joint line at 15; bends at 15 + 1000 and 15 + 1400; back down.
  EXPECT_EQ(kei[2], (Entries{99, 4, D, 0, 1, 0, 2430, 1, H, 0, 1, 0, -2430, 1, -H, 0, 20, 0, F, 1, H, 0, 20, -H, 0,
                             20, 0, L, 1, H, 0, 20, 0, W, 1, -H, 0, 20, 0, L, 1, H, 0, 20, 0, -2400, 20, -H, 0,
                             20, 0, -F, 254}));

  const std::vector<Entries> rib = Piece_Groups(Stream(Rib_List, Rib_Cnt), 253);
  ASSERT_EQ(rib.size(), 3u);
  // Cheeks: 3 ribs over the length entered, 1015, from the plate's foot: at (1015 - 600) / 2 = 207.5, 507.5
  // and 807.5, as far from the plate's top at 1015 as from its foot.
  EXPECT_EQ(rib[0], (Entries{99, 4, S, 0, 4, 0, 207.5, 10, W, 0, 4, 0, 300, 10, -W, 0, 4, 0, 300, 10, W, 0, 253}));
  // Wrap over (1000, 400, 1000): ribs at 200, 500, 800, 1200, 1600, 1900, 2200 above the joint line.
  EXPECT_EQ(rib[2], (Entries{99, 4, D, F, 4, 0, 200, 10, H, 0, 4, 0, 300, 10, -H, 0, 4, 0, 300, 10, H, 0,
                             4, 0, 400, 10, -H, 0, 4, 0, 400, 10, H, 0, 4, 0, 300, 10, -H, 0, 4, 0, 300, 10, H, 0, 253}));
}

TEST_F(Straight_Guru_Test, RibsOfShortSegmentsCarryOn) {
  struct Case {
    double s1, s2, s3;
    Entries steps;
  };
  // 300 has no rib and hands its length on; 301 has one in its middle (150.5).
  const std::vector<Case> cases = {
      {300, 301, 0, {300 + 150.5}},
      {301, 0, 0, {150.5}},
      {300, 0, 0, {}},
      {400, 300, 400, {200, 200 + 300 + 200}},
  };
  Rib_Ari = -1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.s1 + c.s2 + c.s3);
    Lists_Empty();
    Rib_Line_Guru(H, c.s1, c.s2, c.s3, 0);
    Entries want{99};
    double side = 1;
    for (double s : c.steps) {
      Put(want, {4, 0, s, 10, side * H, 0});
      side = -side;
    }
    want.push_back(253);
    EXPECT_EQ(Stream(Rib_List, Rib_Cnt), want);
  }
}

// What a shop measures, for every way of taking the wrap plate with either end closed: every contour
// closes, and the wrap plates together are as long as the perimeter they wrap, face 3, the closed end and
// face 4 (2·L + W), besides the open end's allowances.
TEST_F(Straight_Guru_Test, EveryPlateClosesAndTheWrapIsAsLongAsItsPath) {
  struct Case {
    const char* name;
    std::size_t closed;
    int16_t bunkatu, join, pattern;
  };
  const std::vector<Case> cases = {
      {"whole, end 2 closed", 2, 1, 1, 4},       {"whole, end 1 closed", 1, 1, 1, 4},
      {"corner, end 2 closed", 2, 2, 1, 4},      {"corner, end 1 closed", 1, 2, 1, 4},
      {"corner, pattern B, end 2", 2, 2, 1, 2},  {"corner, pattern B, end 1", 1, 2, 1, 2},
      {"centre, end 2 closed", 2, 2, 2, 4},      {"centre, end 1 closed", 1, 2, 2, 4},
      {"join unset, end 2 closed", 2, 2, 0, 2},  {"join unset, end 1 closed", 1, 2, 0, 2},
  };
  Tuma_Set.ハゼ抜き長さ_W = 30;
  Tuma_Set.ハゼ抜き長さ_重ね回避_W = 20;
  Tuma_Set.ハゼ抜き長さ = 25;
  Tuma_Set.ハゼ抜き長さ_重ね回避 = 15;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Close_End(c.closed);
    TumaIta_Bunkatu = c.bunkatu;
    Tuma_Set.繋ぎ箇所 = c.join;
    Tuma_Set.ハゼ抜きパターン = c.pattern;
    Run();
    const Entries s = Stream(Outline_List, Outline_Cnt);
    const std::vector<Entries> plates = Piece_Groups(s, 253);
    ASSERT_EQ(plates.size(), c.bunkatu == 1 ? 3u : 4u);
    for (std::size_t p = 0; p < plates.size(); ++p) {
      const Entries& g = plates[p];
      const auto at = static_cast<std::size_t>(std::find(g.begin(), g.end(), 4.0) - g.begin());
      EXPECT_TRUE(Walk_Contour(g, at).closed) << "plate " << p + 1;
    }
    EXPECT_EQ(Edge_Flag, 0);
    // The body of each wrap plate rises from its inner-shape start by the drawn lines up its left side; less
    // the open end's allowance at each end of the strip (one per half), the plates cover 2·L + W.
    const std::vector<Entries> kei = Piece_Groups(Stream(Kei_List, Kei_Cnt), 254);
    ASSERT_EQ(kei.size(), plates.size());
    double covered = 0;
    for (std::size_t p = 2; p < kei.size(); ++p) {
      const Entries& g = kei[p];
      for (std::size_t i = 4; i + 2 < g.size() && g[i] == 1 && g[i + 1] == 0 && g[i + 2] > 0; i += 3) covered += g[i + 2];
    }
    EXPECT_DOUBLE_EQ(covered - 2 * F, 2 * L + W);
  }
}

// Through the development run: the table's wrap-around row reaches this development by its registered name,
// and the part is stored.
TEST_F(Straight_Guru_Test, TheRunDevelopsAWrappedDuct) {
  for (const char* shape : {"定尺", "短管"}) {
    SCOPED_TRACE(shape);
    Shape(shape);
    TumaIta_Bunkatu = 0;
    Tenkai_Call_Item();
    EXPECT_EQ(Tenkai_Error_Text, "");
    EXPECT_EQ(Part_Count[0], 1);
    EXPECT_TRUE(Lit(0));
  }
  Png(1, "straight_guru_whole");
  TumaIta_Bunkatu = 3;
  Tenkai_Call_Item();
  EXPECT_NE(Tenkai_Error_Text, "");
  EXPECT_EQ(Part_Count[0], 0);
}

}  // namespace straight_guru_test
}  // namespace mrx6
namespace mrx6::straight_guru_test {

// The one-piece wrap plate as a shop measures it (end 2 closed, the open end's joint line at y = 15): the
// V notches of both long seams reach in to the plate's edge exactly at the two bends, L and L + W up the
// wrap, and nowhere else; the plate spans its height H and both double seams across, and the wrap length
// 2·L + W with the flange and return of the open end at both of its ends.
TEST_F(Straight_Guru_Test, TheWholeWrapPlatesNotchesStandOnItsBends) {
  Run();
  const std::vector<Entries> plates = Piece_Groups(Stream(Outline_List, Outline_Cnt), 253);
  ASSERT_EQ(plates.size(), 3u);
  const Entries& g = plates[2];
  const auto at = static_cast<std::size_t>(std::find(g.begin(), g.end(), 4.0) - g.begin());
  const Contour_Walk w = Walk_Contour(g, at);
  EXPECT_TRUE(w.closed);
  std::vector<double> left, right;
  double min_x = 0, max_x = 0, min_y = 0, max_y = 0;
  for (const auto& [x, y] : w.points) {
    if (x == D) left.push_back(y);
    if (x == D + H) right.push_back(y);
    min_x = std::min(min_x, x), max_x = std::max(max_x, x);
    min_y = std::min(min_y, y), max_y = std::max(max_y, y);
  }
  // Between the two ends of the strip the outline touches each edge line only at the notches.
  const std::vector<double> bends = {F + L, F + L + W};
  for (const std::vector<double>* side : {&left, &right}) {
    std::vector<double> inside;
    for (double y : *side)
      if (y > F && y < F + 2 * L + W) inside.push_back(y);
    std::sort(inside.begin(), inside.end());
    EXPECT_EQ(inside, bends);
  }
  EXPECT_DOUBLE_EQ(max_x - min_x, H + 2 * D);
  EXPECT_DOUBLE_EQ(max_y - min_y, 2 * L + W + 2 * (Shapes_F + Shapes_K));
}

}  // namespace mrx6::straight_guru_test
