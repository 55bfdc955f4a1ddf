#include "mrx6/development/hopper/marking_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/development/marking/texts_fixture.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace {

TEST_F(Marking_Family_Test, HopperTopBottomAndSides) {
  // Top and bottom past the offset: 400/2 + 50. Sides at 200/2: no offset, so no seam allowance, even
  // with the straight length beyond the reference.
  Part_Block[28] = 500;
  EXPECT_EQ(Hopper_Texts(Part_View, 100, 0, 0, 0), (Marking_Texts{{1, Size_Key_WH, "12-T", 250, 0, 0},
                                                      {2, Size_Key_WH, "12-B", 250, 0, 0},
                                                      {3, Size_Key_HW, "12-L", 100, 0, 0},
                                                      {4, Size_Key_HW, "12-R", 100, 0, 0}}));
}

TEST_F(Marking_Family_Test, SplitHoppers) {
  // First piece 220 wide: 110 + 50; second 180: 90. Side pieces 120 and 80 high: 60 and 40.
  EXPECT_EQ(HopperTenti_Texts(Part_View, 100, 0, 0, 0, 220, 180, 1, 1),
            (Marking_Texts{{1, Size_Key_WH, "12-T1", 160, 0, 0}, {2, Size_Key_WH, "12-T2", 90, 0, 0},
                           {3, Size_Key_WH, "12-B1", 160, 0, 0}, {4, Size_Key_WH, "12-B2", 90, 0, 0},
                           {5, Size_Key_HW, "12-L", 100, 0, 0}, {6, Size_Key_HW, "12-R", 100, 0, 0}}));
  EXPECT_EQ(HopperTuma_Texts(Part_View, 100, 0, 0, 0, 120, 80, 1, 1),
            (Marking_Texts{{1, Size_Key_WH, "12-T", 250, 0, 0}, {2, Size_Key_WH, "12-B", 250, 0, 0},
                           {3, Size_Key_HW, "12-L1", 60, 0, 0}, {4, Size_Key_HW, "12-L2", 40, 0, 0},
                           {5, Size_Key_HW, "12-R1", 60, 0, 0}, {6, Size_Key_HW, "12-R2", 40, 0, 0}}));
  EXPECT_EQ(HopperTate_Texts(Part_View, 100, 0, 0, 0, 220, 180, 1, 1, 120, 80, 1, 1),
            (Marking_Texts{{1, Size_Key_WH, "12-T1", 160, 0, 0}, {2, Size_Key_WH, "12-T2", 90, 0, 0},
                           {3, Size_Key_WH, "12-B1", 160, 0, 0}, {4, Size_Key_WH, "12-B2", 90, 0, 0},
                           {5, Size_Key_HW, "12-L1", 60, 0, 0}, {6, Size_Key_HW, "12-L2", 40, 0, 0},
                           {7, Size_Key_HW, "12-R1", 60, 0, 0}, {8, Size_Key_HW, "12-R2", 40, 0, 0}}));
}

// Paddle with H 200, S3 260, the straight run reaching the reference (seam 8 on the first wrap piece);
// extensions 50 and 60 and slant 300 put the last piece's text at 50 + 60 + 300 - 100 = 310 up the run.
TEST_F(Marking_Family_Test, PaddleWrapPiecesByDivision) {
  Part_Block[8] = 0;
  Part_Block[28] = 100;
  const Marking_Texts tenchi = {{1, Size_Key_WH, "12-T", 200, 0, 0}, {2, Size_Key_WH, "12-B", 200, 0, 0}};
  struct Case {
    int16_t division;
    Marking_Texts wrap;
  };
  const Case cases[] = {
      {1, {{3, Size_Key_HW, "12 W", 108, 0, 0}}},
      {2, {{3, Size_Key_HW, "12 W1", 108, 0, 0}, {4, Size_Key_HW, "12 W2", 100, 300 + 310, 0}}},
      {3, {{3, Size_Key_HW, "12 W1", 108, 0, 0}, {4, Size_Key_HW, "12 W2", 100, 150 + 310, 0}}},
      {4, {{3, Size_Key_HW, "12 W1", 108, 0, 0}, {4, Size_Key_HW, "12 W2", 130, 0, 0}, {5, Size_Key_HW, "12 W3", 100, 310, 0}}},
      {5, {}},
      {0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.division);
    Marking_Texts expected = tenchi;
    expected.insert(expected.end(), c.wrap.begin(), c.wrap.end());
    EXPECT_EQ(Hagoita_Texts(Part_View, c.division, 50, 60, 300, 100), expected);
  }
}

// Two-plate hopper, W 400 and H 200 at end 1: plate 1 marked on its second W face, 200 + 400 + 200 = 800,
// plus the allowance a = 10 only when a straight run (S28) is entered; lettered as the face the cut shows
// (bottom when cut outside face up), none for another setting. Plate 2 at 200/2 + b = 108.
TEST_F(Marking_Family_Test, TwoPlateHopper) {
  const struct {
    int16_t face;
    double straight;
    Marking_Texts rows;
  } cases[] = {
      {0, 0, {{1, Size_Key_WH, "12-T", 800, 0, 0}, {2, Size_Key_HW, "12-R", 108, 0, 0}}},
      {-1, 50, {{1, Size_Key_WH, "12-B", 810, 0, 0}, {2, Size_Key_HW, "12-R", 108, 0, 0}}},
      {1, 0, {{2, Size_Key_HW, "12-R", 108, 0, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.face);
    Hanten_Sentaku = c.face;
    Part_Block[28] = c.straight;
    EXPECT_EQ(Hopper2Mai_Texts(Part_View, 10, 8), c.rows);
  }
  Hanten_Sentaku = 0;
}

TEST_F(Marking_Family_Test, SeparatorBlankWhenTheSettingIsOn) {
  ItaNo_Hyphen = " ";
  const Marking_Texts rows = Hopper_Texts(Part_View, 100, 0, 0, 0);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].Text2, "12 T");
  EXPECT_EQ(rows[3].Text2, "12 R");
}

// S8 = 30: top and bottom at 200 + 30. The side plates take the double seam only without side offset.
TEST_F(Marking_Later_Test, RHoppersAndTheTwoPlateHopper) {
  Part_Block[8] = 30;
  const Marking_Texts tenchi = {{1, Later_WH, "12-T", 230, 0, 0}, {2, Later_WH, "12-B", 230, 0, 0}};
  auto plus = [&](const Marking_Texts& rest) {
    Marking_Texts all = tenchi;
    all.insert(all.end(), rest.begin(), rest.end());
    return all;
  };
  auto guru = [&](int16_t div) {
    return [this, div] {
      TumaIta_Bunkatu = div;
      Part_Block[52] = 0;
      return HopperR_Guru_Texts(Part_View);
    };
  };
  auto two = [&](int16_t hanten, double s28) {
    return [this, hanten, s28] {
      Hanten_Sentaku = hanten;
      Part_Block[28] = s28;
      return Hopper2Mai_Texts(Part_View, 12, 9);
    };
  };
  Check({
      {"R hopper", [&] { return HopperR_Texts(Part_View); }, plus({{3, Later_HW, "12-L", 108, 0, 0}, {4, Later_HW, "12-R", 108, 0, 0}})},
      {"R hopper with a side offset", [&] { Part_Block[52] = 15; return HopperR_Texts(Part_View); },
       plus({{3, Later_HW, "12-L", 100, 0, 0}, {4, Later_HW, "12-R", 100, 0, 0}})},
      {"wrapped end plate whole", guru(1), plus({{3, Later_HW, "12-L", 108, 0, 0}})},
      {"wrapped end plate in three", guru(3), plus({{3, Later_HW, "12-L", 108, 0, 0}, {4, Later_HW, "12-R", 100, 20, 0}})},
      {"wrapped end plate in four", guru(4),
       plus({{3, Later_HW, "12-L", 108, 0, 0}, {4, Later_HW, "12-F", 100, 20, 0}, {5, Later_HW, "12-R", 100, 20, 0}})},
      {"wrapped end plate of another division", guru(5), tenchi},
      // Plate 1 wraps side, bottom and side: 200 + 400 + 200, plus a = 12 past a straight run.
      {"two plates cut outside face up", two(-1, 0), {{1, Later_WH, "12-B", 800, 0, 0}, {2, Later_HW, "12-R", 109, 0, 0}}},
      {"two plates cut inside face up, straight run", two(0, 50),
       {{1, Later_WH, "12-T", 812, 0, 0}, {2, Later_HW, "12-R", 109, 0, 0}}},
      {"two plates, cut face unknown", two(1, 50), {{2, Later_HW, "12-R", 109, 0, 0}}},
  });
}

}  // namespace
}  // namespace mrx6
