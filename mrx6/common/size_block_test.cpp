#include "mrx6/common/size_block.h"

#include <gtest/gtest.h>

#include "mrx6/common/common_state_reset.h"
#include "mrx6/common/entry_satellites.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/report_state.h"

namespace mrx6 {
namespace {

class SizeBlockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Common_State();
    other.fill(-7);  // a marker no copy writes
  }
  void TearDown() override {
    Reset_Common_State();
    Print_Size.fill(0);
  }
  // A block beside the one handed, as the entry form's is beside a stored or printed item's.
  Item_Size other{};
};

TEST_F(SizeBlockTest, FromLoadPlacesEachNamedSizeInItsSlot) {
  // Each size gets a value that names it: W1 101 .. W4 104, H 201.., F 301.., L 401.., R 501..512,
  // C 701..707, S 801..803.
  for (int k = 0; k < 4; ++k) {
    Item_Args.W[k] = 101 + k;
    Item_Args.H[k] = 201 + k;
    Item_Args.F[k] = 301 + k;
    Item_Args.L[k] = 401 + k;
  }
  for (int k = 0; k < 12; ++k) Item_Args.R[k] = 501 + k;
  for (int k = 0; k < 7; ++k) Item_Args.C[k] = 701 + k;
  for (int k = 0; k < 3; ++k) Item_Args.S[k] = 801 + k;
  // The load fills the block it is handed (the entry form hands its own), and no other.
  Item_Size block;
  block.fill(-7);
  block[41] = 55;
  int kept = 0;
  Item_Size seen{};
  Sumi_Size_Keep = [&, real = Sumi_Size_Keep](const Item_Size& sizes) {
    ++kept;
    seen = sizes;
    real(sizes);
  };

  Size_Block_FromLoad(block);

  const struct { int slot; double value; } expect[] = {
      {0, 101}, {1, 201}, {2, 102}, {3, 202}, {4, 103}, {5, 203}, {6, 104}, {7, 204},
      {8, 301}, {11, 304}, {12, 401}, {15, 404}, {16, 501}, {24, 509},
      {25, -7}, {26, -7}, {27, -7},  // R10..R12 stay
      {28, 801}, {30, 803}, {31, 701}, {37, 707},
      {38, -7}, {41, 0}, {69, -7}};
  for (const auto& e : expect) {
    SCOPED_TRACE(e.slot);
    EXPECT_EQ(block[e.slot], e.value);
  }
  EXPECT_EQ(kept, 1);
  EXPECT_EQ(seen, block);  // the checks remember the block as filled
  for (int k = 0; k < Item_Size_Slots; ++k) EXPECT_EQ(other[k], -7) << k;
  // ... in the remembered sizes: W1 101, H2 202, F4 304, L1 401, R8 508, C7 707, S2 802.
  EXPECT_EQ(Sumi_Size.W1, 101);
  EXPECT_EQ(Sumi_Size.H2, 202);
  EXPECT_EQ(Sumi_Size.F4, 304);
  EXPECT_EQ(Sumi_Size.L1, 401);
  EXPECT_EQ(Sumi_Size.R8, 508);
  EXPECT_EQ(Sumi_Size.C7, 707);
  EXPECT_EQ(Sumi_Size.S2, 802);
}

TEST_F(SizeBlockTest, FromPrintCopiesOnlyItsSlots) {
  for (int k = 0; k < Item_Size_Slots; ++k) Print_Size[k] = 1000 + k;
  const Item_Size before = other;
  Item_Size block;
  block.fill(-7);
  Size_Block_FromPrint(block);
  for (int k = 0; k < Item_Size_Slots; ++k) {
    SCOPED_TRACE(k);
    const bool copied = k <= 19 || k == 28 || k == 29 || (k >= 31 && k <= 36);
    EXPECT_EQ(block[k], copied ? 1000 + k : -7);  // S3 (30) and C7 (37) stay
  }
  // The block handed is the one written: another is left as it stood.
  EXPECT_EQ(other, before);
}

// A sketch rereads every size it shows, so those slots go; the two angles (39, 40) and the slots past 51,
// which no size box fills, stay for it.
TEST_F(SizeBlockTest, ClearKeepsTheSlotsOfTheSketchInTheBlockItIsHanded) {
  Item_Size block;
  block.fill(7);
  Size_Block_Clear(block);
  for (int k = 0; k < Item_Size_Slots; ++k) {
    SCOPED_TRACE(k);
    const bool kept = k == 39 || k == 40 || k >= 52;
    EXPECT_EQ(block[k], kept ? 7 : 0);
    EXPECT_EQ(other[k], -7);  // another block is not the one handed
  }
}

}  // namespace
}  // namespace mrx6
