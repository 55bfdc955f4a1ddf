#include "mrx6/common/entry_frame_state.h"
#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/box/box5.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mrx6/development/box_fixture.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/size_hosei.h"
#include "mrx6/development/core/sizes.h"
#include "mrx6/entry/item_load.h"
#include "mrx6/development/part_block_fixture.h"
#include "mrx6/common/stored_names.h"

namespace mrx6 {
namespace box5_tests {

constexpr double W = Box_W, L = Box_L, H = Box_H;
constexpr double A = 50;      // the open-edge size
constexpr double Nuki = 8;    // the cut-out at a fold of the open edge runs half of it along the edge

class Box5_Test : public Tenkai_Box_Test {
 protected:
  void SetUp() override {
    Tenkai_Box_Test::SetUp();
    // The part set-up reads the shape's remap and report rows from its family's descriptor.
    Families();
    Shape("5面ﾎﾞｯｸｽ");
    Box_Sizes(W, L, H);
    Entered_Sizes[31] = A;
    Tenkai_Size_Set(Development_Item(), Part_Block);
    HazeCut_Table[2].ﾊｾﾞ抜きｶｯﾄ_ha1 = Nuki;
    Part_Open();
  }
};

Entries Top_Plate() {
  Entries e{99, 4, 0, 0};
  Corner_Edge(e, 90, L, Box_S, 2049);
  Corner_Edge(e, 0, W, Box_S, 2049);
  Corner_Edge(e, 270, L, Box_S, 2049);
  Corner_Edge(e, 180, W, Box_S, 2049);
  Put(e, {253});
  return e;
}

// A body plate of a W face and an L face, corner joined: up the open edge, cut out 50 deep on both sides
// of the fold; across the top with the single joining seam, its first 50 (the open-edge corner)
// unseamed; down the second side with the double body seam; back along the bottom with the double joining
// seam, its last 50 unseamed.
Entries Body_Plate_WL() {
  const double r = Nuki / 2;
  Entries e{99, 4, 0, 0};
  Turned(e, 90, {{2049, W - r, 0}, {4097, r, -A}});
  Turned(e, 90, {{4097, r, A}, {1025, L - r, 0}});
  Turned(e, 0, {{1, A, 0}, {4097, Slope_Run1, Join_S}, {1, H - 2 * Slope_Run1 - A, 0}, {4097, Slope_Run1, -Join_S}});
  Strip(e, 270, L, Slope_Cut(Box_D), V_Cut(Box_D), 2049);
  Strip(e, 270, W, V_Cut(Box_D), Slope_Cut(Box_D), 1025);
  Turned(e, 180, {{4097, Slope_Run1, Join_D}, {1, H - 2 * Slope_Run1 - A, 0}, {4097, Slope_Run1, -Join_D}, {1, A, 0}});
  Put(e, {253});
  return e;
}

TEST_F(Box5_Test, Two_Side_Plates_Golden_Streams) {
  // The body's joining strips take their ears by the box's descriptor row.
  Box_ItaTori = 3;
  Tenkai_5Box(Part_View);
  Entries want{98, 1};
  for (const Entries& p : {Top_Plate(), Body_Plate_WL(), Body_Plate_WL()}) want.insert(want.end(), p.begin(), p.end());
  Expect_Stream_Near(Stream(Outline_List, Outline_Cnt), want);
  const auto kei = Kei_Plates();
  ASSERT_EQ(kei.size(), 3U);
  EXPECT_EQ(kei[0], (Entries{99, 4, 0, 0, 1, 0, L, 1, W, 0, 1, 0, -L, 1, -W, 0, 254}));
  EXPECT_EQ(kei[1], (Entries{99, 4, 0, 0, 1, 0, W + L, 1, H, 0, 1, 0, -(W + L), 1, -H, 0, 20, 0, W, 1, H, 0, 20, -H, 0,
                             20, 0, -W, 254}));
  EXPECT_EQ(Stream(Ori_List, Ori_Cnt), (Entries{98, 1, 99, 253, 99, 253, 99, 253}));
  EXPECT_EQ(Stream(Rib_List, Rib_Cnt), (Entries{98, 1, 99, 253, 99, 253, 99, 253}));
}

// Taking 5: faces 4, 1 and 5 folded from one plate W across (300 + 1000 + 300 along), seamed on both long
// sides with the double body seam, slope cuts at the plate ends and V notches at the two folds, the first
// and last 50 unseamed, the open edges plain; then faces 2 and 3, H × L, with the single body seam and
// corner cuts on three sides, the open edge plain.
TEST_F(Box5_Test, Folded_Plate_Golden_Streams) {
  Box_ItaTori = 5;
  Tenkai_5Box(Part_View);
  const Cut sl = Slope_Cut(Box_D), v = V_Cut(Box_D);
  Entries folded{99, 4, 0, 0};
  for (int deg : {90, 270}) {
    if (deg == 270) Put(folded, {3073, W, 0});
    Turned(folded, deg, {{1, A, 0}, {4097, sl.run, sl.rise}, {1, H - A - sl.run - v.run, 0}, {4097, v.run, -v.rise}});
    Turned(folded, deg, {{4097, v.run, v.rise}, {1, L - 2 * v.run, 0}, {4097, v.run, -v.rise}});
    Turned(folded, deg, {{4097, v.run, v.rise}, {1, H - A - sl.run - v.run, 0}, {4097, sl.run, -sl.rise}, {1, A, 0}});
  }
  Put(folded, {3073, -W, 0, 253});
  Entries side{99, 4, 0, 0};
  const double c = Cut_A + Cut_B;
  Turned(side, 90, {{1, A, 0}, {1, Cut_B, 0}, {4097, Cut_A, Box_S}, {1, H - A - 2 * c, 0}, {4097, Cut_A, -Box_S}, {1, Cut_B, 0}});
  Corner_Edge(side, 0, L, Box_S, 3073);
  Turned(side, 270, {{1, Cut_B, 0}, {4097, Cut_A, Box_S}, {1, H - A - 2 * c, 0}, {4097, Cut_A, -Box_S}, {1, Cut_B, 0}, {1, A, 0}});
  Put(side, {3073, -L, 0, 253});
  Entries want{98, 1};
  for (const Entries* p : {&folded, &side, &side}) want.insert(want.end(), p->begin(), p->end());
  Expect_Stream_Near(Stream(Outline_List, Outline_Cnt), want);

  const auto kei = Kei_Plates();
  ASSERT_EQ(kei.size(), 3U);
  EXPECT_EQ(kei[0], (Entries{99, 4, 0, 0, 1, 0, H, 1, 0, L, 1, 0, H, 1, W, 0, 1, 0, -H, 1, 0, -L, 1, 0, -H, 1, -W, 0,
                             20, 0, H, 1, W, 0, 20, 0, L, 1, -W, 0, 20, 0, -(H + L), 254}));
  EXPECT_EQ(kei[1], (Entries{99, 4, 0, 0, 1, 0, H, 1, L, 0, 1, 0, -H, 1, -L, 0, 254}));
}

TEST_F(Box5_Test, Every_Taking_Keeps_Its_Groups_In_Step_And_Closes) {
  struct Case {
    int16_t taking;
    std::vector<double> net_areas;  // m²
    int steps;                      // the steps of the first plate's net outline
  };
  const double top = W * L / 1e6;
  const Case cases[] = {
      {1, {top, 2 * (W + L) * H / 1e6}, 4},
      {2, {top, 2 * (W + L) * H / 1e6}, 4},
      {3, {top, (W + L) * H / 1e6, (W + L) * H / 1e6}, 4},
      {4, {top, (W + L) * H / 1e6, (W + L) * H / 1e6}, 4},
      {5, {W * (L + 2 * H) / 1e6, L * H / 1e6, L * H / 1e6}, 8},
      {6, {top, L * H / 1e6, L * H / 1e6, W * H / 1e6, W * H / 1e6}, 4},
      {0, {top}, 4},
  };
  for (bool rakka : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE("taking " + std::to_string(c.taking) + (rakka ? " with fall prevention" : ""));
      Part_Open();
      Rakka_Haze = rakka ? -1 : 0;
      Box_ItaTori = c.taking;
      Tenkai_5Box(Part_View);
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
        EXPECT_NEAR(Net_Area(kei[k], k == 0 ? c.steps : 4), c.net_areas[k], 1e-12) << "plate " << k + 1;
      }
    }
  }
}

// The faces split at a centre join carry no openings; the top plate and the folded plate carry the round
// top opening shifted by half the size correction.
TEST_F(Box5_Test, Openings_By_Taking_And_The_Round_Top_Opening) {
  for (int16_t f = 1; f <= 5; ++f) Kaikou_List[static_cast<std::size_t>(f)][0] = {f, "丸", 50, 20, 60, 30, 10.0 * f, 0};
  Entered_Sizes[16] = 100;  // φ
  Entered_Sizes[28] = 150;  // X
  Entered_Sizes[29] = 200;  // Y
  struct Opening {
    double d, x, y;
  };
  struct Case {
    int16_t taking;
    std::vector<std::vector<Opening>> plates;
  };
  // Side faces turned: across at Y (20), along at the face's start + X (50). The top: face 1 at X2, Y
  // (60, 20), the top opening at (150, 200). Folded: faces 4, 1 at X2, Y from 0 and from 300, face 5 at
  // X, Y2 from 1300; the top opening at (150, 300 + 200).
  const Case cases[] = {
      {1, {{{10, 60, 20}, {100, 150, 200}}, {{50, 20, 50}, {20, 20, W + 50}, {40, 20, W + L + 50}, {30, 20, 2 * W + L + 50}}}},
      {2, {{{10, 60, 20}, {100, 150, 200}}, {{20, 20, W / 2 + 50}, {40, 20, W / 2 + L + 50}, {30, 20, 1.5 * W + L + 50}}}},
      {4, {{{10, 60, 20}, {100, 150, 200}}, {{20, 20, W / 2 + 50}}, {{30, 20, W / 2 + 50}}}},
      {5, {{{40, 60, 20}, {10, 60, H + 20}, {50, 50, H + L + 30}, {100, 150, H + 200}}, {{20, 60, 20}}, {{30, 60, 20}}}},
      {6, {{{10, 60, 20}, {100, 150, 200}}, {{20, 20, 50}}, {{30, 20, 50}}, {{40, 20, 50}}, {{50, 20, 50}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("taking " + std::to_string(c.taking));
    Part_Open();
    Box_ItaTori = c.taking;
    Tenkai_5Box(Part_View);
    const auto plates = Plates();
    ASSERT_EQ(plates.size(), c.plates.size());
    for (std::size_t k = 0; k < plates.size(); ++k) {
      std::vector<Opening> got;
      const auto& g = plates[k];
      for (std::size_t i = 1; i + 4 < g.size() && g[i] == 5; i += 5) got.push_back({2 * g[i + 4], g[i + 1], g[i + 2]});
      ASSERT_EQ(got.size(), c.plates[k].size()) << "plate " << k + 1;
      for (std::size_t j = 0; j < got.size(); ++j) {
        EXPECT_EQ(got[j].d, c.plates[k][j].d) << "plate " << k + 1;
        EXPECT_NEAR(got[j].x, c.plates[k][j].x, 1e-9) << "plate " << k + 1;
        EXPECT_NEAR(got[j].y, c.plates[k][j].y, 1e-9) << "plate " << k + 1;
      }
    }
  }
  // The top opening stays where the shop measured it on a corrected plate: half the width correction
  // across and along on the top plate, half the height correction across the folded plate. Along the
  // folded plate it is measured from the fold where the top face begins, and on the wrapped plate that
  // fold stands at the corrected height, H plus the row-one correction 4.
  Kaikou_List_Erase();
  SizeHosei_Box[1][2][1][Tenkai_ItaAtsu_Code] = 4;  // the five-face box's width and height corrections
  SizeHosei_Box[1][2][2][Tenkai_ItaAtsu_Code] = 6;
  for (int16_t taking : {1, 5}) {
    Part_Open();
    Box_ItaTori = taking;
    Tenkai_5Box(Part_View);
    const auto g = Plates()[0];
    EXPECT_EQ((std::vector<double>(g.begin() + 1, g.begin() + 4)),
              taking == 1 ? (std::vector<double>{5, 152, 202}) : (std::vector<double>{5, 153, H + 4 + 200}));
  }
  // Without a diameter there is no top opening.
  Entered_Sizes[16] = 0;
  Kaikou_List_Erase();
  Part_Open();
  Box_ItaTori = 1;
  Tenkai_5Box(Part_View);
  EXPECT_EQ(Plates()[0][1], 4);
}

// A spot-welded item cuts the folds of the folded plate at 45 degrees: the notch runs as far as it rises.
TEST_F(Box5_Test, Spot_Welded_Folded_Plate_Cuts_Its_Folds_At_45_Degrees) {
  Box_ItaTori = 5;
  Entered_Seam(std::string(Stored_SpotWeld));
  Tenkai_5Box(Part_View);
  const auto g = Plates()[0];
  // Up the first long side: the unseamed 50, the slope, the run, then the fold's cut (10 across, 10 up).
  EXPECT_EQ((std::vector<double>(g.begin() + 13, g.begin() + 16)), (std::vector<double>{4097, 10, 10}));
}

class Box5_Run_Test : public Box5_Test {
 protected:
  void SetUp() override {
    Box5_Test::SetUp();
    Entered_Sizes = {};
    Entered_Sizes[0] = W;
    Entered_Sizes[1] = H;
    Entered_Sizes[12] = L;
    Entered_Sizes[31] = A;
    EnkoBun_Tbl[1].最大サイズ = 100000;
    EnkoBun_Tbl[1].分割数 = 72;
  }
};

TEST_F(Box5_Run_Test, Each_Taking_Develops_With_Its_Plate_Areas) {
  // m²: W·L 0.4, 2(W + L)·H 0.84, (W + L)·H 0.42, W·(L + 2H) 0.64, L·H 0.3, W·H 0.12.
  struct Case {
    int16_t taking;
    std::vector<double> areas;
  };
  const Case cases[] = {
      {1, {0.4, 0.84}}, {2, {0.4, 0.84}}, {3, {0.4, 0.42, 0.42}}, {4, {0.4, 0.42, 0.42}},
      {5, {0.64, 0.3, 0.3}}, {6, {0.4, 0.3, 0.3, 0.12, 0.12}},
  };
  Rakka_Haze = -1;
  for (const Case& c : cases) {
    SCOPED_TRACE("taking " + std::to_string(c.taking));
    Box_ItaTori = c.taking;
    Shape_Name = Tenkai_Shape = "5面ﾎﾞｯｸｽ";
    Tenkai_Call_Item();
    ASSERT_EQ(Tenkai_Error_Text, "");
    for (std::size_t k = 0; k < c.areas.size(); ++k) EXPECT_NEAR(Item_Kind[1][9 + k], c.areas[k], 1e-9) << "plate " << k + 1;
    EXPECT_EQ(Item_Kind[1][9 + c.areas.size()], 0);
    Png(1, "box5_taking" + std::to_string(c.taking));
  }
}

}  // namespace box5_tests
}  // namespace mrx6
