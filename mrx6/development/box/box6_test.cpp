#include "mrx6/common/entry_frame_state.h"
#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/box/box6.h"
#include "mrx6/development/core/body_plates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "mrx6/common/ui_language.h"
#include "mrx6/development/box_fixture.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/sizes.h"
#include "mrx6/entry/item_inputs.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace box6_tests {

constexpr double W = Box_W, L = Box_L, H = Box_H;

class Box6_Test : public Tenkai_Box_Test {
 protected:
  void SetUp() override {
    Tenkai_Box_Test::SetUp();
    // The part set-up reads the shape's remap and report rows from its family's descriptor.
    Families();
    Shape("6面ﾎﾞｯｸｽ");
    Box_Sizes(W, L, H);
    Part_Open();
  }
};

// An end plate W × L: four corner-cut edges of the single body seam (8), their runs marked as W edges.
Entries End_Plate() {
  Entries e{99, 4, 0, 0};
  Corner_Edge(e, 90, L, Box_S, 2049);
  Corner_Edge(e, 0, W, Box_S, 2049);
  Corner_Edge(e, 270, L, Box_S, 2049);
  Corner_Edge(e, 180, W, Box_S, 2049);
  Put(e, {253});
  return e;
}

// A side plate of faces W and L, corner joined, without fall prevention: up the first long side with the
// double body seam (slope at the plate end, V notch at the fold), across the top with the single joining
// seam, down the second side, back along the bottom with the double joining seam.
Entries Side_Plate_WL() {
  Entries e{99, 4, 0, 0};
  Strip(e, 90, W, Slope_Cut(Box_D), V_Cut(Box_D), 2049);
  Strip(e, 90, L, V_Cut(Box_D), Slope_Cut(Box_D), 1025);
  Strip(e, 0, H, Slope_Cut(Join_S), Slope_Cut(Join_S), 1);
  Strip(e, 270, L, Slope_Cut(Box_D), V_Cut(Box_D), 2049);
  Strip(e, 270, W, V_Cut(Box_D), Slope_Cut(Box_D), 1025);
  Strip(e, 180, H, Slope_Cut(Join_D), Slope_Cut(Join_D), 1);
  Put(e, {253});
  return e;
}

TEST_F(Box6_Test, Two_Side_Plates_Corner_Joined_Golden_Streams) {
  Box_ItaTori = 3;
  Tenkai_6Box(Part_View);
  const Entries end_plate = End_Plate(), side = Side_Plate_WL();
  Entries want{98, 1};
  for (const Entries* p : {&end_plate, &end_plate, &side, &side}) want.insert(want.end(), p->begin(), p->end());
  const Entries got = Stream(Outline_List, Outline_Cnt);
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << "entry " << i;

  // Net outlines: the end plates W × L; the side plates H × (W + L) with the fold after the W face.
  const auto kei = Kei_Plates();
  ASSERT_EQ(kei.size(), 4U);
  const Entries end_kei{99, 4, 0, 0, 1, 0, L, 1, W, 0, 1, 0, -L, 1, -W, 0, 254};
  const Entries side_kei{99, 4, 0, 0, 1, 0, W + L, 1, H, 0, 1, 0, -(W + L), 1, -H, 0,
                         20, 0, W, 1, H, 0, 20, -H, 0, 20, 0, -W, 254};
  EXPECT_EQ(kei[0], end_kei);
  EXPECT_EQ(kei[1], end_kei);
  EXPECT_EQ(kei[2], side_kei);
  EXPECT_EQ(kei[3], side_kei);
  // One empty fold and rib group per plate.
  EXPECT_EQ(Stream(Ori_List, Ori_Cnt), (Entries{98, 1, 99, 253, 99, 253, 99, 253, 99, 253}));
  EXPECT_EQ(Stream(Rib_List, Rib_Cnt), (Entries{98, 1, 99, 253, 99, 253, 99, 253, 99, 253}));
}

// Every plate taking: as many groups in every list as plates, each contour closed, each net outline the
// area of the faces it wraps.
TEST_F(Box6_Test, Every_Taking_Keeps_Its_Groups_In_Step_And_Closes) {
  struct Case {
    int16_t taking;
    std::vector<double> net_areas;  // m²
  };
  const double end = W * L / 1e6;
  const Case cases[] = {
      {1, {end, end, 2 * (W + L) * H / 1e6}},
      {2, {end, end, 2 * (W + L) * H / 1e6}},
      {3, {end, end, (W + L) * H / 1e6, (W + L) * H / 1e6}},
      {4, {end, end, (W + L) * H / 1e6, (W + L) * H / 1e6}},
      {5, {end, end, L * H / 1e6, L * H / 1e6, W * H / 1e6, W * H / 1e6}},
      {0, {end, end}},
      {6, {end, end}},
  };
  for (bool rakka : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE("taking " + std::to_string(c.taking) + (rakka ? " with fall prevention" : ""));
      Part_Open();
      Rakka_Haze = rakka ? -1 : 0;
      Box_ItaTori = c.taking;
      Tenkai_6Box(Part_View);
      const std::size_t n = c.net_areas.size();
      EXPECT_EQ(Group_Count(Outline_List, Outline_Cnt), n);
      EXPECT_EQ(Group_Count(Kei_List, Kei_Cnt), n);
      EXPECT_EQ(Group_Count(Rib_List, Rib_Cnt), n);
      EXPECT_EQ(Group_Count(Ori_List, Ori_Cnt), n);
      const auto plates = Plates();
      const auto kei = Kei_Plates();
      ASSERT_EQ(plates.size(), n);
      for (std::size_t k = 0; k < n; ++k) {
        EXPECT_TRUE(Plate_Contour(plates[k]).closed) << "plate " << k + 1;
        EXPECT_NEAR(Net_Area(kei[k]), c.net_areas[k], 1e-12) << "plate " << k + 1;
      }
      EXPECT_EQ(Edge_Flag, 0);
    }
  }
}

// Where the fall-prevention tab sits: at the upper end of each flagged face, on both long sides; the
// flags follow the ear check (pattern B with both joining seams) and need the item's switch.
TEST_F(Box6_Test, Fall_Prevention_Tabs_By_Taking_And_Ear) {
  struct Case {
    int16_t taking;
    bool ear;
    std::vector<std::vector<double>> tabs;  // per side plate: the heights of its tabs
    bool end_plate_ear = false;             // the ear setting of the end plates on, with an overlap length
  };
  const Case cases[] = {
      {1, false, {{W + L, 2 * (W + L)}}},
      {1, true, {{W + L}}},
      {2, false, {{W / 2 + L, W / 2 + L + W + L}}},
      {3, false, {{W + L}, {W + L}}},
      {3, true, {{}, {}}},
      {4, true, {{W / 2 + L}, {W / 2 + L}}},
      {5, false, {{}, {}, {W}, {W}}},
      // A single-face plate whose overlap-avoiding unseamed part carries the ear has no room for the tab.
      {5, true, {{}, {}, {}, {}}, true},
  };
  Rakka_Haze = -1;
  for (const Case& c : cases) {
    SCOPED_TRACE("taking " + std::to_string(c.taking) + (c.ear ? " with ear" : ""));
    Part_Open();
    Tuma_Set.Boxハゼ抜きパターン = c.ear ? 2 : 1;
    Tuma_Set.ﾊｾﾞ抜きミミ = c.end_plate_ear ? 1 : 0;
    Tuma_Set.ハゼ抜き長さ_重ね回避_W = c.end_plate_ear ? 25 : 0;
    Box_ItaTori = c.taking;
    Tenkai_6Box(Part_View);
    const auto plates = Plates();
    ASSERT_EQ(plates.size(), 2 + c.tabs.size());
    for (std::size_t k = 0; k < c.tabs.size(); ++k) {
      // The left tab (-6, 16), (0, 4), (6, 0) ends at the fold; the right one (6, 0), (0, -4), (-6, -16)
      // starts there.
      std::vector<double> left, right;
      const auto& g = plates[k + 2];
      double y = 0;
      for (std::size_t i = 4; i + 8 < g.size(); i += 3) {
        if (g[i + 1] == -6 && g[i + 2] == 16 && g[i + 4] == 0 && g[i + 5] == 4 && g[i + 7] == 6 && g[i + 8] == 0)
          left.push_back(y + 20);
        if (g[i + 1] == 6 && g[i + 2] == 0 && g[i + 4] == 0 && g[i + 5] == -4 && g[i + 7] == -6 && g[i + 8] == -16)
          right.push_back(y);
        y += g[i + 2];
      }
      std::sort(left.begin(), left.end());
      std::sort(right.begin(), right.end());
      EXPECT_EQ(left, c.tabs[k]) << "side plate " << k + 1;
      EXPECT_EQ(right, c.tabs[k]) << "side plate " << k + 1;
    }
  }
}

// One round opening on every face, its diameter ten times the face number: the end plates carry faces 1
// and 2 at the X2/Y pair shifted by the cut-width correction, the side plates their faces turned, from
// where each face starts along the plate; the half faces of a centre join carry none.
TEST_F(Box6_Test, Openings_Go_To_The_Plate_Of_Their_Face) {
  for (int16_t f = 1; f <= 6; ++f) Kaikou_List[static_cast<std::size_t>(f)][0] = {f, "丸", 50, 20, 60, 30, 10.0 * f, 0};
  ItaAtsu_Hosei2 = 1.5;
  struct Opening {
    double face, x, y;
  };
  struct Case {
    int16_t taking;
    std::vector<std::vector<Opening>> plates;
  };
  const Case cases[] = {
      {1, {{{1, 58.5, 20}}, {{2, 58.5, 20}}, {{6, 20, 50}, {3, 20, W + 50}, {5, 20, W + L + 50}, {4, 20, 2 * W + L + 50}}}},
      {2, {{{1, 58.5, 20}}, {{2, 58.5, 20}}, {{3, 20, W / 2 + 50}, {5, 20, W / 2 + L + 50}, {4, 20, 1.5 * W + L + 50}}}},
      {4, {{{1, 58.5, 20}}, {{2, 58.5, 20}}, {{3, 20, W / 2 + 50}}, {{4, 20, W / 2 + 50}}}},
      {5, {{{1, 58.5, 20}}, {{2, 58.5, 20}}, {{3, 20, 50}}, {{4, 20, 50}}, {{5, 20, 50}}, {{6, 20, 50}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("taking " + std::to_string(c.taking));
    Part_Open();
    Box_ItaTori = c.taking;
    Tenkai_6Box(Part_View);
    const auto plates = Plates();
    ASSERT_EQ(plates.size(), c.plates.size());
    for (std::size_t k = 0; k < plates.size(); ++k) {
      std::vector<Opening> got;
      const auto& g = plates[k];
      for (std::size_t i = 1; i + 4 < g.size() && g[i] == 5; i += 5) got.push_back({g[i + 4] / 5, g[i + 1], g[i + 2]});
      ASSERT_EQ(got.size(), c.plates[k].size()) << "plate " << k + 1;
      for (std::size_t j = 0; j < got.size(); ++j) {
        EXPECT_EQ(got[j].face, c.plates[k][j].face) << "plate " << k + 1;
        EXPECT_NEAR(got[j].x, c.plates[k][j].x, 1e-9) << "plate " << k + 1;
        EXPECT_NEAR(got[j].y, c.plates[k][j].y, 1e-9) << "plate " << k + 1;
      }
    }
  }
}

// The centre join leaves no unseamed part even with a pattern that gives them; a corner join keeps them
// at the joining ends.
TEST_F(Box6_Test, Centre_Join_Drops_The_Unseamed_Parts) {
  Tuma_Set.Boxハゼ抜きパターン = 1;
  Tuma_Set.ハゼ抜き長さ_W = 30;
  Tuma_Set.ハゼ抜き長さ = 20;
  auto top_end_starts_with_free_piece = [&](int16_t taking) {
    Part_Open();
    Box_ItaTori = taking;
    Tenkai_6Box(Part_View);
    const auto g = Plates()[2];
    // The top end follows the first long side: find its first move along +x.
    for (std::size_t i = 4; i + 2 < g.size(); i += 3)
      if (g[i + 2] == 0 && g[i + 1] > 0) return g[i + 1] == 20;
    return false;
  };
  EXPECT_TRUE(top_end_starts_with_free_piece(1));
  EXPECT_FALSE(top_end_starts_with_free_piece(2));
}

TEST_F(Box6_Test, Side_Plate_Lists_Must_Pair_Up) {
  const std::vector<double> lengths{400, 1000};
  const std::vector<int16_t> flags{0};
  EXPECT_THROW(Tenkai_6Box_Body(lengths, 300, "ﾎﾞｯｸｽ繋ぎﾊｾﾞｼﾝｸﾞﾙ", "ﾎﾞｯｸｽ繋ぎﾊｾﾞﾀﾞﾌﾞﾙ", {}, 0, flags, "ｺ-ﾅｰ繋ぎ"),
               Tenkai_Error);
  EXPECT_THROW(Tenkai_6Box_Side(lengths, 300, "ﾎﾞｯｸｽ繋ぎﾊｾﾞｼﾝｸﾞﾙ", "ﾎﾞｯｸｽ繋ぎﾊｾﾞｼﾝｸﾞﾙ", {}, 0, flags), Tenkai_Error);
}

// The development run: entered sizes in, the plate areas of the part by the textbook, a PNG of each taking.
class Box6_Run_Test : public Box6_Test {
 protected:
  void SetUp() override {
    Box6_Test::SetUp();
    Lang_Words_Set("日本語");
    Entered_Sizes = {};
    Entered_Sizes[0] = W;
    Entered_Sizes[1] = H;
    Entered_Sizes[12] = L;
    EnkoBun_Tbl[1].最大サイズ = 100000;
    EnkoBun_Tbl[1].分割数 = 72;
  }
};

TEST_F(Box6_Run_Test, Each_Taking_Develops_With_Its_Plate_Areas) {
  // m²: W·L = 0.4, (W + L)·H = 0.42, L·H = 0.3, W·H = 0.12.
  struct Case {
    int16_t taking;
    std::vector<double> areas;
  };
  const Case cases[] = {
      {1, {0.4, 0.4, 0.84}}, {2, {0.4, 0.4, 0.84}}, {3, {0.4, 0.4, 0.42, 0.42}},
      {4, {0.4, 0.4, 0.42, 0.42}}, {5, {0.4, 0.4, 0.3, 0.3, 0.12, 0.12}},
  };
  Rakka_Haze = -1;
  for (const Case& c : cases) {
    SCOPED_TRACE("taking " + std::to_string(c.taking));
    Box_ItaTori = c.taking;
    Shape_Name = Tenkai_Shape = "6面ﾎﾞｯｸｽ";
    Tenkai_Call_Item();
    ASSERT_EQ(Tenkai_Error_Text, "");
    ASSERT_EQ(Part_Count[0], 1);
    for (std::size_t k = 0; k < c.areas.size(); ++k) EXPECT_NEAR(Item_Kind[1][9 + k], c.areas[k], 1e-9) << "plate " << k + 1;
    EXPECT_EQ(Item_Kind[1][9 + c.areas.size()], 0);
    Png(1, "box6_taking" + std::to_string(c.taking));
  }
}

}  // namespace box6_tests
}  // namespace mrx6
