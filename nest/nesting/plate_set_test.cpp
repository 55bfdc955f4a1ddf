// The generated set of the nesting benchmark: past the 500 items the header list holds, the plates go on
// on the headers of the first ones, so that a set of 4,000 copies is made whole, and a smaller set stays
// the plates it always was.
#include <gtest/gtest.h>

#include <cstdint>

#include "nest/nesting/bench/plate_set.h"

namespace nest {
namespace {

struct Plate {
  double w, h;
  uint16_t copies;
};

Plate PlateOf(const PartSet& set, int32_t i) {
  const T_DuctPartsDataClass* p = set.parts.Slots[static_cast<std::size_t>(i) + 1];
  return {p->Width, p->Height, p->Remaining};
}

void ClearRecords(PartSet& set) {
  for (int32_t i = 1; i <= set.parts.PartsCount; ++i) set.parts.Slots[i]->PartsRecord = ShapeRecord();
}

TEST(PlateSet, FourThousandCopiesAreMadeWholeOnSharedHeadersAndTheSmallerSetsStayAsTheyWere) {
  PartSet large;
  BuildSet(large, 4000);
  PartSet small;
  BuildSet(small, 2000);
  ASSERT_EQ(large.parts.PartsCount, 800);  // five copies a plate
  ASSERT_EQ(small.parts.PartsCount, 400);
  int32_t copies = 0;
  for (int32_t i = 0; i < 800; ++i) copies += PlateOf(large, i).copies;
  EXPECT_EQ(copies, 4000);
  // Plate i is 150 + (337 i mod 1650) + 0.4 by 100 + (211 i mod 800) + 0.7 mm.
  EXPECT_DOUBLE_EQ(PlateOf(large, 0).w, 150.4);
  EXPECT_DOUBLE_EQ(PlateOf(large, 0).h, 100.7);
  EXPECT_DOUBLE_EQ(PlateOf(large, 500).w, 350.4);
  EXPECT_DOUBLE_EQ(PlateOf(large, 500).h, 800.7);
  EXPECT_DOUBLE_EQ(PlateOf(large, 799).w, 150 + (799 * 337) % 1650 + 0.4);
  // The 501st plate is on the first plate's header, the 800th on the 300th's.
  EXPECT_EQ(large.parts.Slots[501]->Header, large.parts.Slots[1]->Header);
  EXPECT_EQ(large.parts.Slots[800]->Header, large.parts.Slots[300]->Header);
  EXPECT_NE(large.parts.Slots[500]->Header, large.parts.Slots[1]->Header);
  for (int32_t i = 0; i < 400; ++i) {
    EXPECT_EQ(PlateOf(small, i).w, PlateOf(large, i).w) << i;
    EXPECT_EQ(PlateOf(small, i).h, PlateOf(large, i).h) << i;
    EXPECT_EQ(PlateOf(small, i).copies, 5) << i;
  }
  ClearRecords(large);
  ClearRecords(small);
}

}  // namespace
}  // namespace nest
