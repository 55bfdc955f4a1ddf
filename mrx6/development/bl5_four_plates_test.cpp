// The BL five-face box taken in four plates, developed through the box's own entry as the program
// installs it: W1 450, H1 300, L1 1200, strip R1 50, foot C1 20.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/bl_box/bl_box5.h"
#include "mrx6/development/bl_box_fixture.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/variant_box/variant_box.h"
#include "mrx6/development/marking/marking.h"
#include "mrx6/development/settings/nest_settings.h"
#include "platform/text/vb_string.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace {

class BL5_Four_Plates_Test : public BL_Box_Test {
 protected:
  void SetUp() override {
    BL_Box_Test::SetUp();
    Install_Variant_Box();
    Shape("BL5面ﾎﾞｯｸｽ");
    Box_Sizes(20);
    // The unseamed lengths of the box seams stay only where the joining seams have allowances.
    TunagiHazeSiro_S = TunagiHazeSiro_W = 1;
    TumaHazeSiro_S = TumaHazeSiro_W = 5;
    Tuma_Set.ハゼ抜き長さ_W = 30;
    Tuma_Set.ハゼ抜き長さ = 20;
    Tuma_Set.ハゼ抜き長さ_重ね回避_W = 15;
    Tuma_Set.ハゼ抜き長さ_重ね回避 = 12;
    Tuma_Set.Box5面ハゼ抜きパターン = 1;
  }
  void Box_Sizes(double c1) {
    Entered_Sizes[0] = 450, Entered_Sizes[1] = 300, Entered_Sizes[12] = 1200, Entered_Sizes[16] = 50;
    Entered_Sizes[31] = c1;
    Sizes_M();
  }
  void Develop() {
    Lists_Empty();
    Kind_Now = {};
    BLBox_Itadori = 6;
    Tenkai_BL5Box(Part_View);
  }
  static std::vector<Entries> Plates(const Tenkai_List& list, double cnt, double end) {
    return Blocks_Ended_By(Stream(list, cnt), end);
  }
};

TEST_F(BL5_Four_Plates_Test, PatternOneWithAFootAndWithout) {
  for (double c1 : {20.0, 0.0}) {
    SCOPED_TRACE(c1);
    Box_Sizes(c1);
    Develop();
    const double foot = 50 + c1;
    const std::vector<Entries> out = Plates(Outline_List, Outline_Cnt, 253);
    ASSERT_EQ(out.size(), 4u);
    // Plate 1: up the side R1 + H1 with R1 + C1 unseamed at the foot, up the top W1, across L1 with the
    // double seam's unseamed length 30 at both ends, down again, back along the open foot.
    EXPECT_EQ(out[0], (Entries{99, 4, 0, 0, 1, 0, foot, 1, 0, 350 - foot, 1, 0, 450, 1, 30, 0, 3073, 1140, 0, 1, 30, 0,
                               1, 0, -450, 1, 0, -(350 - foot), 1, 0, -foot, 3073, -1200, 0, 253}));
    // Plate 2: the other side, its seam plain across the top.
    EXPECT_EQ(out[1], (Entries{99, 4, 0, 0, 1, 0, foot, 1, 0, 350 - foot, 3073, 1200, 0, 1, 0, -(350 - foot), 1, 0,
                               -foot, 3073, -1200, 0, 253}));
    // Plates 3 and 4: the plain foot C1, the side seams over H1 − C1, the single seam across with 20 at
    // both ends.
    Entries end{99, 4, 0, 0};
    if (c1 > 0) Put(end, {1, 0, c1});
    Put(end, {1, 0, 300 - c1, 1, 20, 0, 3073, 410, 0, 1, 20, 0, 1, 0, -(300 - c1)});
    if (c1 > 0) Put(end, {1, 0, -c1});
    Put(end, {3073, -450, 0, 253});
    EXPECT_EQ(out[2], end);
    EXPECT_EQ(out[3], end);

    const std::vector<Entries> kei = Plates(Kei_List, Kei_Cnt, 254);
    ASSERT_EQ(kei.size(), 4u);
    Entries k1{99, 4, 0, 0, 1, 0, 50, 1, 1200, 0, 20, -1200, 0};
    if (c1 > 0) Put(k1, {1, 0, c1, 1, 1200, 0, 20, -1200, 0});
    Put(k1, {1, 0, 300 - c1, 1, 1200, 0, 20, -1200, 0, 1, 0, 450, 1, 1200, 0, 1, 0, -450, 1, 0, -350, 1, -1200, 0, 254});
    EXPECT_EQ(kei[0], k1);
    Entries k2{99, 4, 0, 0, 1, 0, 50, 1, 1200, 0, 20, -1200, 0};
    if (c1 > 0) Put(k2, {1, 0, c1, 1, 1200, 0, 20, -1200, 0});
    Put(k2, {1, 0, 300 - c1, 1, 1200, 0, 1, 0, -350, 1, -1200, 0, 254});
    EXPECT_EQ(kei[1], k2);
    // The ends draw their foot line even when the foot is 0 (then on the bottom edge).
    const Entries k3{99, 4, 0, 0, 1, 0, c1, 1, 450, 0, 20, -450, 0, 1, 0, 300 - c1, 1, 450, 0, 1, 0, -300, 1, -450, 0, 254};
    EXPECT_EQ(kei[2], k3);
    EXPECT_EQ(kei[3], k3);

    // No rib lines, and one empty fold group per plate and none more from the box's entry.
    EXPECT_EQ(Stream(Rib_List, Rib_Cnt), (Entries{99, 253, 99, 253, 99, 253, 99, 253}));
    EXPECT_EQ(Stream(Ori_List, Ori_Cnt), (Entries{99, 253, 99, 253, 99, 253, 99, 253}));
    // Bare areas: (R1 + H1 + W1)·L1, (R1 + H1)·L1, H1·W1 twice.
    EXPECT_NEAR(Kind_Now[9], 0.96, 1e-12);
    EXPECT_NEAR(Kind_Now[10], 0.42, 1e-12);
    EXPECT_NEAR(Kind_Now[11], 0.135, 1e-12);
    EXPECT_NEAR(Kind_Now[12], 0.135, 1e-12);
    Expect_Contours_Closed(Split_Contours(Stream(Outline_List, Outline_Cnt)));
  }
}

TEST_F(BL5_Four_Plates_Test, FoldBetweenSideAndTopAndTheMarkings) {
  Marking_Values& m = Marking_Settings;
  m.ﾏｰｷﾝｸﾞ横 = 1, m.ﾏｰｷﾝｸﾞ縦 = 1, m.ﾏｰｷﾝｸﾞ移動距離 = 10, m.ﾏｰｷﾝｸﾞ行間 = 5;
  m.印刷_表示横 = 1, m.印刷_表示縦 = 1, m.印刷_表示移動距離 = 10, m.印刷_表示行間 = 5;
  m.文字列1 = -1, m.文字列2 = -1, m.文字列2_サイズ = 0, m.文字列2_自由文字 = 1, m.ﾏｰｷﾝｸﾞ印字設定 = 1;
  Develop();
  // The fold between face 2 and the top lies at R1 + H1 = 350: the third line across plate 1.
  const std::vector<double> kei = Stream(Kei_List, Kei_Cnt);
  double y = 0;
  std::vector<double> across;
  for (std::size_t i = 4; i + 2 < kei.size() && kei[i] != 254; i += 3) {
    if ((kei[i] == 1) && kei[i + 1] == 1200) across.push_back(y);
    y += kei[i + 2];
  }
  ASSERT_GE(across.size(), 3u);
  EXPECT_EQ(across[0], 50);
  EXPECT_EQ(across[1], 70);
  EXPECT_EQ(across[2], 350);
  // H1 × L1 on the sides, H1 × W1 on the ends, in centimetres (the record stores them full-width).
  for (int n : {1, 2}) EXPECT_EQ(vb::Left(Marking_Now.Marking[static_cast<std::size_t>(n)].Text1, 6), "３０ｘ１２０");
  for (int n : {3, 4}) EXPECT_EQ(vb::Left(Marking_Now.Marking[static_cast<std::size_t>(n)].Text1, 5), "３０ｘ４５");
}

// Under pattern 2 with ears on, the ears stand where each box edge names them: plate 1's top side at its
// end, its across edge at both ends, its far top side at its start; plate 3's rising side at its end and
// plate 4's falling side at its start. A pattern other than 1 and 2 leaves every seam whole even when an
// earlier development left unseamed lengths.
TEST_F(BL5_Four_Plates_Test, EarsWhereTheEdgesNameThemAndNoLengthsOutsideThePatterns) {
  Tuma_Set.Box5面ハゼ抜きパターン = 2;
  Tuma_Set.Box5面ﾊｾﾞ抜きミミ = 1;
  Tuma_Set.ﾊｾﾞ抜きミミ高さHB_W = 4;
  Develop();
  const std::vector<Entries> out = Plates(Outline_List, Outline_Cnt, 253);
  ASSERT_EQ(out.size(), 4u);
  // An ear on an unseamed end piece of n: up by the ear height, along n as a cut, and down again, turned
  // onto the edge (the seam lies to the left of the edge's direction).
  EXPECT_EQ(out[0], (Entries{99, 4, 0, 0, 1, 0, 70, 1, 0, 280,
                             1, 0, 435, 1, -4, 0, 4097, 0, 15, 1, 4, 0,                              // W1 up, ear at end
                             1, 0, 4, 4097, 30, 0, 1, 0, -4, 3073, 1140, 0, 1, 0, 4, 4097, 30, 0, 1, 0, -4,  // across
                             1, 4, 0, 4097, 0, -15, 1, -4, 0, 1, 0, -435,                            // W1 down, ear at start
                             1, 0, -280, 1, 0, -70, 3073, -1200, 0, 253}));
  Entries p3{99, 4, 0, 0, 1, 0, 20, 1, 0, 268, 1, -4, 0, 4097, 0, 12, 1, 4, 0, 1, 20, 0, 3073, 410, 0, 1, 20, 0,
             1, 0, -12, 1, 0, -268, 1, 0, -20, 3073, -450, 0, 253};
  EXPECT_EQ(out[2], p3);
  Entries p4{99, 4, 0, 0, 1, 0, 20, 1, 0, 268, 1, 0, 12, 1, 20, 0, 3073, 410, 0, 1, 20, 0,
             1, 4, 0, 4097, 0, -12, 1, -4, 0, 1, 0, -268, 1, 0, -20, 3073, -450, 0, 253};
  EXPECT_EQ(out[3], p4);
  EXPECT_EQ(Box_Edge_Sel, 0);

  Tuma_Set.Box5面ハゼ抜きパターン = 4;
  Develop();
  const std::vector<Entries> plain = Plates(Outline_List, Outline_Cnt, 253);
  EXPECT_EQ(plain[0], (Entries{99, 4, 0, 0, 1, 0, 70, 1, 0, 280, 1, 0, 450, 3073, 1200, 0, 1, 0, -450, 1, 0, -280, 1,
                               0, -70, 3073, -1200, 0, 253}));
  EXPECT_EQ(Box_Unit.Nuki_W, 0);
  EXPECT_EQ(Box_Unit.Nuki_Kasane_S, 0);
}

TEST_F(BL5_Four_Plates_Test, BoxesForAPersonToLookAt) {
  BoxHazeSiro_S = 6, BoxHazeSiro_W = 10;
  Shape_Name = "BL5面ﾎﾞｯｸｽ";
  BLBox_Itadori = 6;
  Tenkai_Call_Item();
  ASSERT_EQ(Tenkai_Error_Text, "");
  Png(1, "bl5_four_plates");
}

}  // namespace
}  // namespace mrx6
