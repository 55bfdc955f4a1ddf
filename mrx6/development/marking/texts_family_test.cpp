#include "mrx6/development/marking/texts_family.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/development/marking/texts_fixture.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/entry/tenkai_setting_row.h"
#include "mrx6/shell/spec_refresh.h"

namespace mrx6 {
namespace {


// Seam allowances 6 (S) and 8 (W); a hopper narrowing from W 400 to 300 with its top offset -50, H 200.
class Marking_Family_Test : public Marking_Texts_Test {
 protected:
  void SetUp() override {
    Marking_Texts_Test::SetUp();
    HazeSiro_S = 6;
    HazeSiro_W = 8;
    Sizes(400, 200, 300, 260);
    Tenkai_Size[8] = -50;
  }
};

TEST_F(Marking_Family_Test, HopperTopBottomAndSides) {
  // Top and bottom past the offset: 400/2 + 50. Sides at 200/2: no offset, so no seam allowance, even
  // with the straight length beyond the reference.
  Tenkai_Size[28] = 500;
  EXPECT_EQ(Hopper_Texts(100, 0, 0, 0), (Marking_Texts{{1, Size_Key_WH, "12-T", 250, 0, 0},
                                                      {2, Size_Key_WH, "12-B", 250, 0, 0},
                                                      {3, Size_Key_HW, "12-L", 100, 0, 0},
                                                      {4, Size_Key_HW, "12-R", 100, 0, 0}}));
}

TEST_F(Marking_Family_Test, AnchorRules) {
  struct Case {
    const char* what;
    double s0, s2, s8, s52, s28, ref;
    double t, s, h;  // rule T with h = 300, rules S and H with h = 200
  };
  const Case cases[] = {
      {"wide end 1, offset toward end 2", 400, 300, -50, 0, 500, 100, 200, 100, 108},
      {"wide end 1, positive offset stays", 400, 300, 50, 0, 0, 100, 150, 100, 100},
      {"narrow end 1, positive offset", 300, 400, 30, 0, 0, 100, 180, 100, 100},
      {"narrow end 1, negative offset stays", 300, 400, -30, 0, 0, 100, 150, 100, 100},
      {"side offset with the straight run reaching", 400, 300, 0, 20, 100, 100, 150, 128, 128},
      {"side offset, straight run short", 400, 300, 0, 20, 99, 100, 150, 120, 120},
      {"negative side offset still takes the seam", 400, 300, 0, -20, 100, 100, 150, 108, 108},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tenkai_Size[0] = c.s0, Tenkai_Size[2] = c.s2, Tenkai_Size[8] = c.s8;
    Tenkai_Size[52] = c.s52, Tenkai_Size[28] = c.s28;
    EXPECT_EQ(Marking_Rule_T(300), c.t);
    EXPECT_EQ(Marking_Rule_S(200, c.ref), c.s);
    EXPECT_EQ(Marking_Rule_H(200, c.ref), c.h);
  }
}

TEST_F(Marking_Family_Test, SplitHoppers) {
  // First piece 220 wide: 110 + 50; second 180: 90. Side pieces 120 and 80 high: 60 and 40.
  EXPECT_EQ(HopperTenti_Texts(100, 0, 0, 0, 220, 180, 1, 1),
            (Marking_Texts{{1, Size_Key_WH, "12-T1", 160, 0, 0}, {2, Size_Key_WH, "12-T2", 90, 0, 0},
                           {3, Size_Key_WH, "12-B1", 160, 0, 0}, {4, Size_Key_WH, "12-B2", 90, 0, 0},
                           {5, Size_Key_HW, "12-L", 100, 0, 0}, {6, Size_Key_HW, "12-R", 100, 0, 0}}));
  EXPECT_EQ(HopperTuma_Texts(100, 0, 0, 0, 120, 80, 1, 1),
            (Marking_Texts{{1, Size_Key_WH, "12-T", 250, 0, 0}, {2, Size_Key_WH, "12-B", 250, 0, 0},
                           {3, Size_Key_HW, "12-L1", 60, 0, 0}, {4, Size_Key_HW, "12-L2", 40, 0, 0},
                           {5, Size_Key_HW, "12-R1", 60, 0, 0}, {6, Size_Key_HW, "12-R2", 40, 0, 0}}));
  EXPECT_EQ(HopperTate_Texts(100, 0, 0, 0, 220, 180, 1, 1, 120, 80, 1, 1),
            (Marking_Texts{{1, Size_Key_WH, "12-T1", 160, 0, 0}, {2, Size_Key_WH, "12-T2", 90, 0, 0},
                           {3, Size_Key_WH, "12-B1", 160, 0, 0}, {4, Size_Key_WH, "12-B2", 90, 0, 0},
                           {5, Size_Key_HW, "12-L1", 60, 0, 0}, {6, Size_Key_HW, "12-L2", 40, 0, 0},
                           {7, Size_Key_HW, "12-R1", 60, 0, 0}, {8, Size_Key_HW, "12-R2", 40, 0, 0}}));
}

TEST_F(Marking_Family_Test, SlopedAndAngledHoppers) {
  Tenkai_Size[28] = 100;
  struct Case {
    const char* what;
    double left_off, right_off, ref;
    double left, right;
  };
  // Top 300 wide, offset -20: 170; bottom 400/2 + 50. Left 200 wide, right 180 wide.
  const Case cases[] = {
      {"no side offsets: the left keeps its seam", 0, 0, 500, 108, 90},
      {"negative offsets, straight run short", -30, -10, 500, 130, 100},
      {"positive offsets, straight run reaching", 10, 10, 100, 108, 98},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(KoubaiHopper_Texts(300, -20, 200, 180, c.left_off, c.right_off, c.ref),
              (Marking_Texts{{1, Size_Key_WH, "12-T", 170, 0, 0}, {2, Size_Key_WH, "12-B", 250, 0, 0},
                             {3, Size_Key_HW, "12-L", c.left, 0, 0}, {4, Size_Key_HW, "12-R", c.right, 0, 0}}));
  }
  // Angled hopper without offsets: the top and left plates with uncut corners start past the seam.
  Tenkai_Size[8] = 0;
  Tenkai_Size[31] = 0;
  EXPECT_EQ(KakudoHopper_Texts("カットなし", "カットなし", "カットなし", "カットなし"),
            (Marking_Texts{{1, Size_Key_WH, "12-T", 206, 0, 0}, {2, Size_Key_WH, "12-B", 200, 0, 0},
                           {3, Size_Key_HW, "12-L", 108, 0, 0}, {4, Size_Key_HW, "12-R", 100, 0, 0}}));
  Tenkai_Size[8] = 30;
  Tenkai_Size[31] = -15;
  EXPECT_EQ(KakudoHopper_Texts("ﾊｾﾞｶｯﾄ", "", "", ""),
            (Marking_Texts{{1, Size_Key_WH, "12-T", 200, 0, 0}, {2, Size_Key_WH, "12-B", 200, 0, 0},
                           {3, Size_Key_HW, "12-L", 115, 0, 0}, {4, Size_Key_HW, "12-R", 115, 0, 0}}));
}

// Paddle with H 200, S3 260, the straight run reaching the reference (seam 8 on the first wrap piece);
// extensions 50 and 60 and slant 300 put the last piece's text at 50 + 60 + 300 - 100 = 310 up the run.
TEST_F(Marking_Family_Test, PaddleWrapPiecesByDivision) {
  Tenkai_Size[8] = 0;
  Tenkai_Size[28] = 100;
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
    EXPECT_EQ(Hagoita_Texts(c.division, 50, 60, 300, 100), expected);
  }
}

TEST_F(Marking_Family_Test, TAndCrossPipes) {
  // T pipe: top at 400/2 - 20 + 6 (uncut corner); left piece 1 without seam (S12 - S31 = 0, S16 < 0),
  // piece 2 at 240/2 + 8 (S13 - S32 > 0), right at 100 + 8 (no branch sizes S10, S11).
  Tenkai_Size[8] = -20;
  Tenkai_Size[5] = 240;
  Tenkai_Size[12] = 500, Tenkai_Size[31] = 500, Tenkai_Size[16] = -1;
  Tenkai_Size[13] = 300, Tenkai_Size[32] = 200, Tenkai_Size[17] = -1;
  EXPECT_EQ(TKan_Texts("カットなし"),
            (Marking_Texts{{1, Size_Key_WH, "12-T", 186, 0, 0}, {2, Size_Key_WH, "12-B", 186, 0, 0},
                           {3, Size_Key_HW, "12-L1", 100, 0, 0}, {4, Size_Key_HW, "12-L2", 128, 0, 0},
                           {5, Size_Key_HW, "12-R", 108, 0, 0}}));
  // Cross pipe: 400/2 + 10 + 6 (S12 > S31); the first left piece sits below the base line by the
  // straight run of end 1.
  Tenkai_Size[8] = 10;
  Tenkai_Size[31] = 400;
  Tenkai_Size[16] = 600;
  TyokuSun_W1 = 40;
  EXPECT_EQ(Cross_Texts(), (Marking_Texts{{1, Size_Key_WH, "12-T", 216, 0, 0}, {2, Size_Key_WH, "12-B", 216, 0, 0},
                                          {3, Size_Key_HW, "12 左1", 108, -40, 0}, {4, Size_Key_HW, "12 左2", 138, 0, 0},
                                          {5, Size_Key_HW, "12 右1", 108, 0, 0}, {6, Size_Key_HW, "12 右2", 128, 0, 0}}));
  TyokuSun_W1 = 0;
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
    Tenkai_Size[28] = c.straight;
    EXPECT_EQ(Hopper2Mai_Texts(10, 8), c.rows);
  }
  Hanten_Sentaku = 0;
}

TEST_F(Marking_Family_Test, ShortPipesAndRoundedPaddles) {
  Tenkai_Size[28] = 30;
  EXPECT_EQ(SyouonTankan_Texts(), (Marking_Texts{{1, Size_Key_WH, "12-T", 230, 0, 0}, {2, Size_Key_WH, "12-B", 230, 0, 0},
                                                 {3, Size_Key_HW, "12-L", 130, 0, 0}, {4, Size_Key_HW, "12-R", 130, 0, 0}}));
  // S90: every text 10 up; the bottom plate has an offset S53, so no seam allowance there.
  Tenkai_Size[52] = 0, Tenkai_Size[53] = 5;
  EXPECT_EQ(S90_Texts(), (Marking_Texts{{1, Size_Key_WH, "12-T", 206, 10, 0}, {2, Size_Key_WH, "12-B", 200, 10, 0},
                                        {3, Size_Key_HW, "12-L", 108, 10, 0}, {4, Size_Key_HW, "12-R", 108, 10, 0}}));
  const Marking_Texts tb = {{1, Size_Key_WH, "12-T", 206, 0, 0}, {2, Size_Key_WH, "12-B", 206, 0, 0}};
  struct Case {
    int16_t division;
    Marking_Texts sides;
  };
  const Case cases[] = {
      {1, {{3, Size_Key_HW, "12-L", 108, 0, 0}}},
      {2, {{3, Size_Key_HW, "12-L1", 108, 0, 0}, {4, Size_Key_HW, "12-L2", 100, 0, 0}}},
      {3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.division);
    TumaIta_Bunkatu = c.division;
    Marking_Texts expected = tb;
    expected.insert(expected.end(), c.sides.begin(), c.sides.end());
    EXPECT_EQ(KataRHagoita_Texts(), expected);
  }
  TumaIta_Bunkatu = 0;
}

TEST_F(Marking_Family_Test, SeparatorBlankWhenTheSettingIsOn) {
  ItaNo_Hyphen = " ";
  const Marking_Texts rows = Hopper_Texts(100, 0, 0, 0);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].Text2, "12 T");
  EXPECT_EQ(rows[3].Text2, "12 R");
}

}  // namespace
}  // namespace mrx6
