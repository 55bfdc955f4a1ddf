// The radiused wrap's check hands its figure the sizes by name: those the check calls by names of its
// own (the whole length, the legs' offsets, the bends' angles) by the slots its item keeps them in, and
// its error state, which the item keeps nowhere. Each must reach the parameter the figure reads it as.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mrx6/checks/beam_wrap/check_frame.h"
#include "mrx6/checks/beam_wrap/wrap_checks.h"
#include "mrx6/checks/check_test_fixture.h"
#include "mrx6/figures/beam_wrap/beam_wrap_figures.h"
#include "mrx6/shapes/beam_wrap/rows.h"
#include "mrx6/shapes/shape_rows_fixture.h"

namespace mrx6 {
namespace wrap_named_sizes_test {
namespace {

class WrapNamedSizesTest : public testing::CheckTest {
 protected:
  WrapNamedSizesTest() : CheckTest({Register_Beam_Wrap_Checks}) {}
  void SetUp() override {
    testing::Plain_Entry_Forms();
    CheckTest::SetUp();
    testing::Family_Shape_Rows(beam_wrap_rows::Family);
    FG_Siro[1].FG_W = 25;
    FG_Siro[2].FG_W = 25;
    // The recorder stands in the figure and is handed the sizes by the names the figure gives them.
    Register_Beam_Wrap_Figures();
    Register_Figure("ﾊﾘﾏｷ_R", [this](Figure_Args args) {
      figures.push_back({"ﾊﾘﾏｷ_R", std::vector<double>(args.begin(), args.end())});
    });
  }
};

TEST_F(WrapNamedSizesTest, TheRadiusedWrapsFigureReadsEachSizeAtItsParameter) {
  Choose("ﾊﾘﾏｷ_R");
  const NumSet_M& s = Check_Sizes;
  // The first pass: widths 500, heights 200, L1 = L3 = 350, L2 300, the whole length 1000, the faces
  // moving 150, radii 141 on arcs of asin(350 / 482).
  ASSERT_EQ(s.L, 1000);
  ASSERT_EQ(s.R1, 141);
  const std::vector<double>& f = Last_Figure();
  ASSERT_EQ(f.size(), 31u);
  // The figure reads its whole length tenth, its offsets after the flanges, each radius before its angle
  // and the error state last.
  EXPECT_EQ(f[9], 1000);
  EXPECT_EQ(f[12], s.D1);
  EXPECT_EQ(f[13], s.D2);
  for (std::size_t k : {14u, 16u, 18u, 20u}) EXPECT_EQ(f[k], 141) << k;
  for (std::size_t k : {15u, 17u, 19u, 21u}) EXPECT_NEAR(f[k], 46.564, 5e-4) << k;
  EXPECT_EQ(f[6], 350);
  EXPECT_EQ(f[7], 300);
  EXPECT_EQ(f[30], 0);
}

}  // namespace
}  // namespace wrap_named_sizes_test
}  // namespace mrx6
