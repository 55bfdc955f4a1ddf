#include "mrx6/development/variant_box/marking_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/development/marking/texts_fixture.h"
#include "platform/text/vb_string.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace {

// The louvre box's side and front plates whole or in two; the inner common faces as four plates.
TEST_F(Marking_Later_Test, LouvreBoxAndInnerCommonFaces) {
  auto garari = [&](double s31) {
    return [this, s31] {
      Part_Block[31] = s31;
      return GarariBox_Texts(Part_View, 300, 200, 120, 140);
    };
  };
  const Marking_Texts tenchi = Top_And_Bottom(200);
  auto plus = [&](const Marking_Texts& rest) { return Joined(tenchi, rest); };
  Check({
      {"louvre box, sides whole", garari(0),
       plus({{3, Later_HW, "12-L", 100, 0, 0}, {4, Later_HW, "12-R", 100, 0, 0}, {5, Later_HW, "12-F", 130, 0, 0}})},
      // Side pieces 300 and 200 wide, front pieces d = 140 first and c = 120 second.
      {"louvre box, sides in two", garari(1),
       plus({{3, Later_HW, "12-L 1", 150, 0, 0}, {4, Later_HW, "12-L 2", 100, 0, 0}, {5, Later_HW, "12-R 1", 150, 0, 0},
             {6, Later_HW, "12-R 2", 100, 0, 0}, {7, Later_HW, "12-F 1", 70, 0, 0}, {8, Later_HW, "12-F 2", 60, 0, 0}})},
      {"louvre box, other division", garari(2), tenchi},
      {"inner common plate faces", [&] { return UchiTomoMen_Texts(Part_View); },
       plus({{3, Later_HW, "12-L", 100, 0, 0}, {4, Later_HW, "12-R", 100, 0, 0}})},
  });
}

// The variant boxes number their plates: 1 and 2 the body at L1/2 = 450, the end plates from 3 at H/2.
TEST_F(Marking_Later_Test, VariantBoxesNumberTheirPlates) {
  Part_Block[12] = 900;
  struct Variant {
    const char* what;
    bool u;
    int16_t taking;
    double s16, s17;
    int16_t plates;
  };
  const Variant cases[] = {
      {"U, taking 4, S16 and S17 both 0: one more end plate", true, 4, 0, 0, 8},
      {"U, taking 4, S16 not 0", true, 4, 50, 0, 7},
      {"U, taking 3, S16 and S17 both 0", true, 3, 0, 0, 6},
      {"U, taking 3, S17 not 0", true, 3, 0, 30, 5},
      {"U, taking 2", true, 2, 0, 0, 4},
      {"U, taking 1", true, 1, 0, 0, 3},
      {"U, taking 5: body only", true, 5, 0, 0, 2},
      {"L, taking 4, S16 and S17 both 0", false, 4, 0, 0, 7},
      {"L, taking 3, S16 and S17 both 0", false, 3, 0, 0, 5},
  };
  for (const Variant& c : cases) {
    SCOPED_TRACE(c.what);
    Box_ItaTori = c.taking;
    Part_Block[16] = c.s16;
    Part_Block[17] = c.s17;
    Marking_Texts expected;
    for (int16_t n = 1; n <= c.plates; ++n) {
      expected.push_back({n, n <= 2 ? Later_WH : Later_HW, "12-" + std::to_string(n), n <= 2 ? 450.0 : 100.0, 0, 0});
    }
    EXPECT_EQ(c.u ? HenkeiBoxU_Texts(Part_View) : HenkeiBoxL_Texts(Part_View), expected);
  }
}

// The BL boxes write their working sizes in centimetres: H 300, W 450, L1 1200 → 30ｘ120 and 30ｘ45.
TEST_F(Marking_Later_Test, BLBoxesWriteTheirSizesInCentimetres) {
  Sizes(450, 300, 400, 0);
  Part_Block[12] = 1200;
  Part_Block[13] = 700;
  auto split = [&](int16_t taking, double w) {
    return [this, taking, w] {
      Box_ItaTori = taking;
      Part_Block[0] = w;
      return BL6BoxBunri_Texts(Part_View);
    };
  };
  auto second = [&](double kind) {
    return [this, kind] {
      Part_Block[18] = kind;
      return BL6BoxBunri2_Texts(Part_View);
    };
  };
  Check({
      {"five-face box of five plates", [&] { return BL5Box_Texts(Part_View); },
       {Later_Own(1, "30ｘ120", "12-1", 600), Later_Own(2, "30ｘ120", "12-2", 600), Later_Own(3, "30ｘ45", "12-3", 225),
        Later_Own(4, "30ｘ45", "12-4", 225)}},
      // 305 mm is 30.5 cm.
      {"separated six-face box, six plates", split(5, 305),
       {Later_Own(1, "30.5ｘ120", "12-T", 600), Later_Own(2, "30.5ｘ120", "12-B", 600), Later_Own(3, "30.5ｘ120", "12-L", 150),
        Later_Own(4, "30.5ｘ120", "12-K", 150), Later_Own(5, "30.5ｘ120", "12-R", 150), Later_Own(6, "30.5ｘ120", "12-F", 150)}},
      {"separated six-face box, four plates", split(3, 450),
       {Later_Own(1, "45ｘ120", "12-T", 600), Later_Own(2, "45ｘ120", "12-B", 600), Later_Own(3, "45ｘ120", "12-L", 150),
        Later_Own(4, "45ｘ120", "12-R", 150)}},
      {"separated six-face box, three plates", split(2, 450),
       {Later_Own(1, "45ｘ120", "12-T", 600), Later_Own(2, "45ｘ120", "12-B", 600), Later_Own(3, "45ｘ120", "12-L", 150)}},
      {"separated six-face box, other taking", split(6, 450),
       {Later_Own(1, "45ｘ120", "12-T", 600), Later_Own(2, "45ｘ120", "12-B", 600)}},
      // The second part: S2 400 and L2 700 → 40ｘ70, texts at 700/2 across and 400/2 along.
      {"second part in one plate", second(1), {Later_Own(1, "40ｘ70", "12-", 350)}},
      {"second part in two", second(2), {Later_Own(1, "40ｘ70", "12", 350), Later_Own(2, "40ｘ70", "12-", 350)}},
      {"second part in four", second(4),
       {Later_Own(1, "40ｘ70", "12-L", 350), Later_Own(2, "40ｘ70", "12-T", 200), Later_Own(3, "40ｘ70", "12-R", 350),
        Later_Own(4, "40ｘ70", "12-B", 200)}},
      {"second part of kind 3", second(3), {}},
  });
}
// Stored through the record: the BL box keeps its own line 1 when the size setting is off (the free text
// keeps line 1 shown).
TEST_F(Marking_Later_Test, BLBoxOwnLineOneIsStoredAsItStands) {
  Store_Line_One_As_Is();
  Making_BL5Box(Part_View);
  const auto& m = Marking_Now.Marking;
  EXPECT_EQ(m[1].Len1, 6);
  EXPECT_EQ(vb::Left(m[1].Text1, 6), "３０ｘ１２０");
  EXPECT_EQ(m[3].Len1, 5);
  EXPECT_EQ(vb::Left(m[3].Text1, 5), "３０ｘ４５");
  EXPECT_EQ(m[4].Len2, 4);  // 12-4
  EXPECT_EQ(m[5].Len2, 0);
}

}  // namespace
}  // namespace mrx6
