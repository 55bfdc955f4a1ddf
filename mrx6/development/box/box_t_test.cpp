#include "mrx6/common/entry_frame_state.h"
#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/box/box_t.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "mrx6/development/box_fixture.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/sizes.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace box_t_tests {

// The T of the symmetric case: W 600 high, a base 1000 long and 350 high at both sides, shoulders of 300
// beside a stem 400 wide rising 250 above them; the body 200 high.
struct T_Sizes {
  double W, L, a_start, b_start, rise_start, stem, drop_far, b_far, a_far;
};
constexpr T_Sizes Symmetric{600, 1000, 350, 300, 250, 400, 250, 300, 350};
constexpr double T_H = 200;

class Box_T_Test : public Tenkai_Box_Test {
 protected:
  void SetUp() override {
    Tenkai_Box_Test::SetUp();
    // The body's unseamed pattern and ear check are the shape's descriptor row.
    Families();
    Shape("変形ﾎﾞｯｸｽ_T");
    T(Symmetric);
    Part_Open();
  }
  void T(const T_Sizes& t) {
    Entered_Sizes = {};
    Entered_Sizes[0] = t.W;
    Entered_Sizes[1] = T_H;
    Entered_Sizes[12] = t.L;
    Entered_Sizes[29] = t.a_start;
    Entered_Sizes[33] = t.b_start;
    Entered_Sizes[9] = t.rise_start;
    Entered_Sizes[32] = t.stem;
    Entered_Sizes[8] = t.drop_far;
    Entered_Sizes[31] = t.b_far;
    Entered_Sizes[28] = t.a_far;
    // The sizes the part set-up makes, for the plates built without one.
    Tenkai_Size_Set(Development_Item(), Part_Block);
  }
};

// The run of a slope cut where two edges meet at 90 degrees: it halves the corner less 4 degrees.
const double Slope_90 = Box_S / std::tan(41 * std::numbers::pi / 180);

// A T end plate's edges: corner cuts, slope cuts at the two inner corners, the base sides marked.
Entries T_End_Plate(double a1, double b1, double c1, double d, double c2, double b2, double a2, double L) {
  const double r = Slope_90, s = Box_S;
  Entries e{99, 4, 0, 0};
  Corner_Edge(e, 90, a1, s, 3073);
  Turned(e, 0, {{1, Cut_B, 0}, {4097, Cut_A, s}, {1, b1 - Cut_A - Cut_B - r, 0}, {4097, r, -s}});
  Turned(e, 90, {{4097, r, s}, {1, c1 - r - Cut_A - Cut_B, 0}, {4097, Cut_A, -s}, {1, Cut_B, 0}});
  Corner_Edge(e, 0, d, s, 1);
  Turned(e, 270, {{1, Cut_B, 0}, {4097, Cut_A, s}, {1, c2 - Cut_A - Cut_B - r, 0}, {4097, r, -s}});
  Turned(e, 0, {{4097, r, s}, {1, b2 - r - Cut_A - Cut_B, 0}, {4097, Cut_A, -s}, {1, Cut_B, 0}});
  Corner_Edge(e, 270, a2, s, 3073);
  Corner_Edge(e, 180, L, s, 1);
  Put(e, {253});
  return e;
}

// The fall-prevention tab ends a segment going up and starts one coming down.
void Tab_Up(Entries& e) { Put(e, {1, -6, 16, 1, 0, 4, 1, 6, 0}); }
void Tab_Down(Entries& e) { Put(e, {1, 6, 0, 1, 0, -4, 1, -6, -16}); }

TEST_F(Box_T_Test, Two_Body_Plates_With_Fall_Prevention_Golden_Streams) {
  Box_ItaTori = 2;
  Rakka_Haze = -1;  // and no ear: every fold of the base plate and the stem plate's end get the tab
  Tenkai_HBox_T(Part_View);
  const Cut sl = Slope_Cut(Box_D), v = V_Cut(Box_D);
  const double tab = 20;  // the tab makes up the last 20 of a flagged segment
  Entries want{98, 1};
  const Entries end_plate = T_End_Plate(350, 300, 250, 400, 250, 300, 350, 1000);
  want.insert(want.end(), end_plate.begin(), end_plate.end());
  want.insert(want.end(), end_plate.begin(), end_plate.end());

  // The base plate: the start-side base 350, the base 1000, the far-side base 350, all flagged. Going up
  // the first segment keeps its V notch, the next ones end in slopes; coming down both ends slope.
  Entries base{99, 4, 0, 0};
  Strip(base, 90, 350 - tab, sl, v, 2049);
  Tab_Up(base);
  Strip(base, 90, 1000 - tab, v, sl, 1);
  Tab_Up(base);
  Strip(base, 90, 350 - tab, sl, sl, 1025);
  Tab_Up(base);
  Strip(base, 0, T_H, Slope_Cut(Join_S), Slope_Cut(Join_S), 1);
  Tab_Down(base);
  Strip(base, 270, 350 - tab, sl, sl, 2049);
  Tab_Down(base);
  Strip(base, 270, 1000 - tab, sl, v, 1);
  Tab_Down(base);
  Strip(base, 270, 350 - tab, v, sl, 1025);
  Strip(base, 180, T_H, Slope_Cut(Join_D), Slope_Cut(Join_D), 1);
  Put(base, {253});
  want.insert(want.end(), base.begin(), base.end());

  // The stem plate: far shoulder 300, drop 250, stem 400, rise 250, start shoulder 300; only its end is
  // flagged.
  Entries stem{99, 4, 0, 0};
  Strip(stem, 90, 300, sl, v, 2049);
  Strip(stem, 90, 250, v, v, 1);
  Strip(stem, 90, 400, v, v, 1);
  Strip(stem, 90, 250, v, v, 1);
  Strip(stem, 90, 300 - tab, v, sl, 1025);
  Tab_Up(stem);
  Strip(stem, 0, T_H, Slope_Cut(Join_S), Slope_Cut(Join_S), 1);
  Tab_Down(stem);
  Strip(stem, 270, 300 - tab, sl, v, 2049);
  Strip(stem, 270, 250, v, v, 1);
  Strip(stem, 270, 400, v, v, 1);
  Strip(stem, 270, 250, v, v, 1);
  Strip(stem, 270, 300, v, sl, 1025);
  Strip(stem, 180, T_H, Slope_Cut(Join_D), Slope_Cut(Join_D), 1);
  Put(stem, {253});
  want.insert(want.end(), stem.begin(), stem.end());

  const Entries got = Stream(Outline_List, Outline_Cnt);
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 2e-6) << "entry " << i;

  // Four plates, four groups in every list; the end plates' net outline is the T.
  EXPECT_EQ(Stream(Ori_List, Ori_Cnt), (Entries{98, 1, 99, 253, 99, 253, 99, 253, 99, 253}));
  EXPECT_EQ(Stream(Rib_List, Rib_Cnt), (Entries{98, 1, 99, 253, 99, 253, 99, 253, 99, 253}));
  const auto kei = Kei_Plates();
  ASSERT_EQ(kei.size(), 4U);
  EXPECT_EQ(kei[0], (Entries{99, 4, 0, 0, 1, 0, 350, 1, 300, 0, 1, 0, 250, 1, 400, 0, 1, 0, -250, 1, 300, 0, 1, 0, -350,
                             1, -1000, 0, 254}));
  // W·L less the two rectangles beside the stem: 0.6 - 2 × 0.075.
  EXPECT_NEAR(Net_Area(kei[0], 8), 0.45, 1e-12);
  EXPECT_NEAR(Net_Area(kei[2]), (350 + 1000 + 350) * T_H / 1e6, 1e-12);
  EXPECT_NEAR(Net_Area(kei[3]), (300 + 250 + 400 + 250 + 300) * T_H / 1e6, 1e-12);
  // The working slots the body read.
  EXPECT_EQ(Part_Block[54], 300);
  EXPECT_EQ(Part_Block[63], 350);
  EXPECT_EQ(Part_Block[13], 1000);
  EXPECT_EQ(Part_Block[2], 600);
}

// Asymmetric shoulders: plate 1 starts at the start-side base (300), plate 2 at the far side (500) with
// its first shoulder 400; both close, and both are the same T turned over.
TEST_F(Box_T_Test, Asymmetric_T_Mirrors_Its_Second_End_Plate) {
  T({600, 1000, 300, 200, 300, 400, 100, 400, 500});
  Box_ItaTori = 1;
  Tenkai_HBox_T(Part_View);
  const auto kei = Kei_Plates();
  ASSERT_EQ(kei.size(), 3U);
  EXPECT_EQ(kei[0], (Entries{99, 4, 0, 0, 1, 0, 300, 1, 200, 0, 1, 0, 300, 1, 400, 0, 1, 0, -100, 1, 400, 0, 1, 0, -500,
                             1, -1000, 0, 254}));
  EXPECT_EQ(kei[1], (Entries{99, 4, 0, 0, 1, 0, 500, 1, 400, 0, 1, 0, 100, 1, 400, 0, 1, 0, -300, 1, 200, 0, 1, 0, -300,
                             1, -1000, 0, 254}));
  // 0.6 - (0.2 × 0.3 + 0.4 × 0.1) = 0.5 m² each.
  EXPECT_NEAR(Net_Area(kei[0], 8), 0.5, 1e-12);
  EXPECT_NEAR(Net_Area(kei[1], 8), 0.5, 1e-12);
  const auto plates = Plates();
  for (std::size_t k = 0; k < plates.size(); ++k) EXPECT_TRUE(Plate_Contour(plates[k]).closed) << "plate " << k + 1;
  // The one body plate runs round the whole T: 400 + 100 + 400 + 300 + 200 + 300 + 1000 + 500.
  EXPECT_NEAR(Net_Area(kei[2]), 3200 * T_H / 1e6, 1e-12);
}

// The one-plate body: the tabs after the start-side shoulder, the start-side base and the base, and at
// the plate end after the far-side base unless the ear takes its place; its openings at their faces.
TEST_F(Box_T_Test, One_Body_Plate_Tabs_And_Openings) {
  T({600, 1000, 300, 200, 300, 400, 100, 400, 500});
  for (int16_t f = 1; f <= 6; ++f) Kaikou_List[static_cast<std::size_t>(f)][0] = {f, "丸", 50, 20, 60, 30, 10.0 * f, 0};
  Rakka_Haze = -1;
  Box_ItaTori = 1;
  // Segments up the plate end at 400, 500, 900, 1200, 1400, 1700, 2700, 3200.
  struct Case {
    bool ear;
    std::vector<double> tabs;
  };
  for (const Case& c : {Case{false, {1400, 1700, 2700, 3200}}, Case{true, {1400, 1700, 2700}}}) {
    SCOPED_TRACE(c.ear ? "with ear" : "without ear");
    Tuma_Set.Boxハゼ抜きパターン = c.ear ? 2 : 4;
    Part_Open();
    Tenkai_HBox_T(Part_View);
    const auto plates = Plates();
    ASSERT_EQ(plates.size(), 3U);
    const auto& g = plates[2];
    std::vector<double> tabs;
    std::size_t i = 1;
    // The openings: face 6 turned at 500 (X2, Y2 pair), face 4 upright at 1400 (X, Y2), face 5 turned at
    // 1700 (X2, Y2), face 3 upright at 2700 (X2, Y).
    std::vector<std::vector<double>> openings;
    for (; g[i] == 5; i += 5) openings.push_back({g[i + 4] / 5, g[i + 1], g[i + 2]});
    EXPECT_EQ(openings, (std::vector<std::vector<double>>{{6, 30, 560}, {4, 50, 1430}, {5, 30, 1760}, {3, 60, 2720}}));
    double y = 0;
    for (i += 3; i + 8 < g.size(); i += 3) {
      if (g[i + 1] == -6 && g[i + 2] == 16 && g[i + 4] == 0 && g[i + 5] == 4 && g[i + 7] == 6) tabs.push_back(y + 20);
      y += g[i + 2];
    }
    EXPECT_EQ(tabs, c.tabs);
    // The end plates' openings: the X2 / Y pair, shifted by nothing here.
    EXPECT_EQ(plates[0][1], 5);
    EXPECT_EQ(plates[0][2], 60);
    EXPECT_EQ(plates[0][3], 20);
  }
}

// What cannot give a T box that fits together ends the run instead.
TEST_F(Box_T_Test, Takings_And_Sizes_That_Cannot_Close_Are_Development_Errors) {
  struct Case {
    const char* name;
    int16_t taking;
    T_Sizes sizes;
  };
  const Case cases[] = {
      {"taking 3", 3, Symmetric},
      {"taking 0", 0, Symmetric},
      {"shoulders and stem short of the base", 1, {600, 1000, 350, 300, 250, 350, 250, 300, 350}},
      {"sides of unequal height", 2, {600, 1000, 350, 300, 250, 400, 200, 300, 350}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Part_Open();
    T(c.sizes);
    Box_ItaTori = c.taking;
    EXPECT_THROW(Tenkai_HBox_T(Part_View), Tenkai_Error);
  }
}

TEST_F(Box_T_Test, Slot_Copy_Is_For_The_T_Box_Only) {
  Shape("変形ﾎﾞｯｸｽ_U");
  Tenkai_Size_Set(Development_Item(), Part_Block);  // the U box's sizes as its part set-up makes them
  HBox_Size_Copy(Part_View);
  EXPECT_EQ(Part_Block[54], 0);
  Shape("変形ﾎﾞｯｸｽ_T");
  HBox_Size_Copy(Part_View);
  EXPECT_EQ(Part_Block[54], 300);
  EXPECT_EQ(Part_Block[57], 0);
}

// Through the development run: the T box entered, its plate areas, the refused taking reported; a PNG of
// each taking.
TEST_F(Box_T_Test, Run_Develops_The_T_Box_And_Reports_A_Refused_Taking) {
  Lang_Words_Set("日本語");
  EnkoBun_Tbl[1].最大サイズ = 100000;
  EnkoBun_Tbl[1].分割数 = 72;
  struct Case {
    int16_t taking;
    std::vector<double> areas;
  };
  // The sheet area of an end plate is the net T, W·L less the rectangles above the shoulders (slot 8 · slot 31
  // and slot 9 · slot 33): 0.6 - 0.075 - 0.075 = 0.45; the body round the T (0.6 + 1) × 2 × 0.2 = 0.64; or the stem
  // plate (0.25 + 0.3 + 0.4 + 0.25 + 0.3) × 0.2 = 0.3 and the base plate (0.35 + 0.35 + 1) × 0.2 = 0.34.
  for (const Case& c : {Case{1, {0.45, 0.45, 0.64}}, Case{2, {0.45, 0.45, 0.3, 0.34}}}) {
    SCOPED_TRACE("taking " + std::to_string(c.taking));
    Box_ItaTori = c.taking;
    Shape_Name = Tenkai_Shape = "変形ﾎﾞｯｸｽ_T";
    Tenkai_Call_Item();
    ASSERT_EQ(Tenkai_Error_Text, "");
    for (std::size_t k = 0; k < c.areas.size(); ++k) EXPECT_NEAR(Item_Kind[1][9 + k], c.areas[k], 1e-9) << "plate " << k + 1;
    Png(1, "box_t_taking" + std::to_string(c.taking));
  }
  Box_ItaTori = 3;
  Tenkai_Call_Item();
  EXPECT_NE(Tenkai_Error_Text, "");
  EXPECT_EQ(Part_Count[0], 0);
}

}  // namespace box_t_tests
}  // namespace mrx6
