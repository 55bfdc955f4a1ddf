/*
 * Compares the rows returned by the marking text builders with expected rows written out in full,
 * from plate number to position. The tests put sizes into the fixtures' part block, which the
 * builders read through Part_View, and set the shared division, shape and settings before each
 * call. Most go straight to the _Texts functions; one goes through Making_Gakubuchi and reads the
 * stored lengths from Marking_Now. Expected positions rest on the fixtures' sizes and seam
 * allowances, so a change there shifts many rows at once.
 */
#include "mrx6/development/set5/marking_texts.h"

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

// S8 = 30, S9 = 15, S10 = 40, S3 = 260.
TEST_F(Marking_Later_Test, SetShapesPlatesByDivisionAndCut) {
  // The builders see these three entries as F1, F2 and F3: 30 goes into the Y pipe's 236, 15 into
  // the silencer box's 215 and 40 into the frame's 270.
  Part_Block[8] = 30;
  Part_Block[9] = 15;
  Part_Block[10] = 40;
  // Sets the division when the case runs, not when the table is built; set earlier, the last value
  // would hold for every case. d and f are captured by value because the returned lambda outlives
  // this call.
  auto div = [&](int16_t d, Marking_Texts (*f)(const Size_View&)) {
    return [this, d, f] {
      TumaIta_Bunkatu = d;
      return f(Part_View);
    };
  };
  // Entry 12 is read as L1, whose sign decides which plates a box in four gets, so each case sets
  // it along with the division.
  auto sloped_box = [&](int16_t d, double s12) {
    return [this, d, s12] {
      TumaIta_Bunkatu = d;
      Part_Block[12] = s12;
      return KoubaiBox_Texts(Part_View);
    };
  };
  // The cut kind is kept as a bare pointer, which holds because the cases pass string literals.
  auto silencer_box = [&](int16_t d, const char* cut) {
    return [this, d, cut] {
      TumaIta_Bunkatu = d;
      return SirentE_Box_Texts(Part_View, cut);
    };
  };
  // Half of W 400, the anchor shared by the shapes whose top and bottom texts take no seam
  // allowance.
  const Marking_Texts tenchi = Top_And_Bottom(200);
  auto plus = [&](const Marking_Texts& rest) { return Joined(tenchi, rest); };
  // Cases that set no division call builders that do not read it, so a value left by another case
  // cannot change their rows.
  Check({
      // 200 + 15, plus the single seam 6 when the top and bottom are not cut; bottom 10 higher.
      {"silencer box, uncut, end plate in two", silencer_box(2, "カットなし"),
       {{1, Later_WH, "12-T", 221, 20, 0}, {2, Later_WH, "12-B", 221, 30, 0}, {3, Later_HW, "12-L1", 100, 30, 0},
        {4, Later_HW, "12-L2", 100, 30, 0}}},
      {"silencer box, cut, end plate whole", silencer_box(1, "ﾊｾﾞｶｯﾄ"),
       {{1, Later_WH, "12-T", 215, 20, 0}, {2, Later_WH, "12-B", 215, 30, 0}, {3, Later_HW, "12-L", 100, 30, 0}}},
      {"silencer box, other division", silencer_box(3, "カットなし"),
       {{1, Later_WH, "12-T", 221, 20, 0}, {2, Later_WH, "12-B", 221, 30, 0}}},
      {"sloped-end short pipe", [&] { return TankanKoubai_Texts(Part_View); },
       {{1, Later_WH, "12-T", 206, 0, 0}, {2, Later_WH, "12-B", 206, 0, 0}, {3, Later_HW, "12-L", 108, 0, 0}, {4, Later_HW, "12-R", 105, 0, 0}}},
      {"frame in four pieces", [&] { return Gakubuchi_Texts(Part_View, 0); },
       {Later_Own(1, "", "12-1", 150, -25), Later_Own(2, "", "12-2", 150, -25), Later_Own(3, "", "12-3", 130, -25),
        Later_Own(4, "", "12-4", 130, -25)}},
      // The second piece above the first: H + S10 + 30 = 270.
      {"frame in two pieces", [&] { return Gakubuchi_Texts(Part_View, 1); },
       {Later_Own(1, "", "12-1", 150, -25), Later_Own(2, "", "12-2", 150, 270)}},
      {"frame of another taking", [&] { return Gakubuchi_Texts(Part_View, 3); }, {}},
      {"Y pipe", [&] { return YKan_Texts(Part_View); },
       {{1, Later_WH, "12-T", 236, 0, 0}, {2, Later_WH, "12-B", 236, 0, 0}, {3, Later_HW, "12-L", 108, 0, 0},
        {4, Later_HW, "12-F", 108, 0, 0}, {5, Later_HW, "12-R", 108, 0, 0}}},
      {"sloped box in four, S12 above 0", sloped_box(4, 100),
       {{1, Later_WH, "12-L", 200, 0, 0}, {2, Later_WH, "12-R", 200, 0, 0}, {3, Later_HW, "12-F", 100, 0, 0},
        {4, Later_HW, "12-T", 100, 0, 0}, {5, Later_HW, "12-K", 100, 0, 0}, {6, Later_HW, "12-B", 100, 0, 0}}},
      {"sloped box in four, S12 of 0", sloped_box(4, 0),
       {{1, Later_WH, "12-L", 200, 0, 0}, {2, Later_WH, "12-R", 200, 0, 0}, {3, Later_HW, "12-T", 100, 0, 0},
        {4, Later_HW, "12-K", 100, 0, 0}, {5, Later_HW, "12-B", 100, 0, 0}}},
      {"sloped box in four, S12 below 0", sloped_box(4, -1),
       {{1, Later_WH, "12-L", 200, 0, 0}, {2, Later_WH, "12-R", 200, 0, 0}}},
      {"sloped box in two", sloped_box(2, 100),
       {{1, Later_WH, "12-L", 200, 0, 0}, {2, Later_WH, "12-R", 200, 0, 0}, {3, Later_HW, "12-T", 100, 0, 0}, {4, Later_HW, "12-B", 100, 0, 0}}},
      {"sloped box in one", sloped_box(1, 100),
       {{1, Later_WH, "12-L", 200, 0, 0}, {2, Later_WH, "12-R", 200, 0, 0}, {3, Later_HW, "12-T", 100, 0, 0}}},
      {"hood", [&] { return Hood_Texts(Part_View); }, plus({{3, Later_HW, "12-L", 100, 0, 0}})},
      // a + b + W/2: the part label and the separator, no letter.
      {"sloped closing plate", [&] { return KoubaiHeisiban_Texts(Part_View, 12, 8); }, {{1, Later_WH, "12-", 220, 0, 0}}},
      {"transition short pipe, end plate in three", div(3, HenkeiTankan_Texts),
       plus({{3, Later_HW, "12-L", 100, 0, 0}, {4, Later_HW, "12-R 1", 100, 0, 0}, {5, Later_HW, "12-R 2", 100, 0, 0},
             {6, Later_HW, "12-R 3", 100, 0, 0}})},
      {"transition short pipe, end plate whole", div(1, HenkeiTankan_Texts),
       plus({{3, Later_HW, "12-L", 100, 0, 0}, {4, Later_HW, "12-R", 100, 0, 0}})},
      {"transition short pipe, other division", div(0, HenkeiTankan_Texts), plus({{3, Later_HW, "12-L", 100, 0, 0}})},
  });
}

TEST_F(Marking_Later_Test, RainCapsAtTheGivenAnchor) {
  // Entry 0 is the width W1, the only size the round cap's text shows.
  Part_Block[0] = 500;
  // The square cap uses the current shape as its size key, so this string must come back in the
  // expected rows.
  Tenkai_Shape = "陣笠_角";
  auto round = [&](int16_t size_on) {
    return [this, size_on] {
      Marking_Settings.文字列2_サイズ = size_on;
      return JingasaMaru_Texts(Part_View, 120, 80);
    };
  };
  Check({
      {"round cap with the size in line 2", round(1), {Later_Own(1, "", "12 500", 120, 80)}},
      {"round cap, size on the bottom plate only", round(2), {Later_Own(1, "", "12", 120, 80)}},
      {"square cap in one plate", [] { return JingasaKaku_Texts(120, 80, 0); }, {{1, "陣笠_角", "12", 120, 80, 0}}},
      {"square cap in two pieces", [] { return JingasaKaku_Texts(120, 80, 1); },
       {{1, "陣笠_角", "12-1", 120, 80, 0}, {2, "陣笠_角", "12-2", 120, 80, 0}}},
      {"square cap, other piece flag", [] { return JingasaKaku_Texts(120, 80, 2); }, {}},
  });
}

// Stored through the record: the frame's empty line 1 stores no characters.
TEST_F(Marking_Later_Test, FrameEmptyLineOneIsStoredAsItStands) {
  Store_Line_One_As_Is();
  // Starts from an empty record, so that the zero checked for entry 3 below cannot come from an
  // earlier store.
  Marking_Now = {};
  Making_Gakubuchi(Part_View, 1);
  const auto& m = Marking_Now.Marking;
  EXPECT_EQ(m[1].Len1, 0);
  EXPECT_EQ(m[1].Len2, 4);
  EXPECT_EQ(m[2].Len2, 4);
  // Taking 1 gives two pieces only, so the third entry must stay untouched.
  EXPECT_EQ(m[3].Len2, 0);
}


TEST_F(Marking_Family_Test, ShortPipesAndRoundedPaddles) {
  // Entry 28 is read as S1: 400 / 2 + 30 = 230 for top and bottom, 200 / 2 + 30 = 130 for the
  // sides.
  Part_Block[28] = 30;
  EXPECT_EQ(SyouonTankan_Texts(Part_View), (Marking_Texts{{1, Size_Key_WH, "12-T", 230, 0, 0}, {2, Size_Key_WH, "12-B", 230, 0, 0},
                                                 {3, Size_Key_HW, "12-L", 130, 0, 0}, {4, Size_Key_HW, "12-R", 130, 0, 0}}));
  // The top and bottom rows do not depend on the division: 200 plus the seam of 6. Each case adds
  // just its end plate rows.
  const Marking_Texts tb = {{1, Size_Key_WH, "12-T", 206, 0, 0}, {2, Size_Key_WH, "12-B", 206, 0, 0}};
  struct Case {
    int16_t division;
    Marking_Texts sides;
  };
  // The first piece carries the allowance of 8, the second does not, hence 108 and 100. Division 3
  // has no end plate rows.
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
    EXPECT_EQ(KataRHagoita_Texts(Part_View), expected);
  }
  // The division is shared state, so it is put back for later tests. A failed EXPECT_EQ does not
  // end the test, so this line still runs after a mismatch.
  TumaIta_Bunkatu = 0;
}

// The wide-angle elbow W 400, H 200: end plate in two, the rise lifts the top and bottom texts at 180°.
TEST_F(Marking_Bends_Test, WideAngleElbowRiseAndEndPlateSplit) {
  const std::string WH = Size_Key_WH, HW = Size_Key_HW;
  Size(0, 400), Size(1, 200);
  // Entry 38 is the angle; at any value but 180 the rise of 25 would be ignored and y would be 0.
  Size(38, 180);
  TumaIta_Bunkatu = 2;
  // This fixture's single seam is 7, so top and bottom sit at 200 + 7 = 207.
  EXPECT_EQ(KoukakuErubo_Texts(Part_View, 25), (Marking_Texts{{1, WH, "12-T", 207, 25, 0},
                                                  {2, WH, "12-B", 207, 25, 0},
                                                  {3, HW, "12-L 1", 108, 0, 0},
                                                  {4, HW, "12-L 2", 100, 0, 0},
                                                  {5, HW, "12-R", 108, 0, 0}}));
  // With no case for 3, the right plate drops out together with the left one, leaving top and
  // bottom.
  TumaIta_Bunkatu = 3;
  EXPECT_EQ(KoukakuErubo_Texts(Part_View, 25).size(), 2u);
}

}  // namespace
}  // namespace mrx6
