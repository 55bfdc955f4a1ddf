// The later boxes' figures keep each size the check hands over in the slot of its symbol.
#include "mrx6/figures/later_box/store_figures.h"

#include <span>
#include <utility>
#include <vector>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/figures/elbow/test_fixture.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/variant_box/rows.h"

namespace mrx6 {
namespace store_figures_test {
namespace {

class LaterBoxStore : public testing::ElbowFigureTest {
 protected:
  void SetUp() override {
    testing::Plain_Entry_Forms();
    testing::ElbowFigureTest::SetUp();
    testing::Family_Shape_Rows(variant_box_rows::Family);
  }
};

TEST_F(LaterBoxStore, SizesLandInTheSlotsOfTheirSymbols) {
  Register_Later_Box_Figures();
  const struct {
    const char* shape;
    std::vector<double> sizes;
    std::vector<std::pair<int, double>> slots;
  } cases[] = {
      // W1 H1 W2 H2 F1 F2 F3 F4 L1 L2 C1 R1 R2 R3 R4
      {"BL6面ﾎﾞｯｸｽ分離", {300, 500, 100, 200, 100, 100, 100, 100, 1200, 1000, 70, 15, 3, 2, -9},
       {{Sym::H2, 200}, {Sym::F4, 100}, {Sym::L2, 1000}, {Sym::C1, 70}, {Sym::R1, 15}, {Sym::R4, -9}}},
      // W1 H1 W2 H2 F1 F2 F3 F4 L1 L2 S1 S2 C1 C2
      {"ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型", {800, 1000, 650, 800, 150, 0, 100, -100, 500, 400, 100, 0, 1, 400},
       {{Sym::F3, 100}, {Sym::F4, -100}, {Sym::S1, 100}, {Sym::S2, 0}, {Sym::C1, 1}, {Sym::C2, 400}}},
      {"内共板面指定", {250, 200, 250, 200, 60}, {{Sym::W2, 250}, {Sym::H2, 200}, {Sym::L1, 60}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shape);
    Shape_Name = c.shape;
    Set_SizeSlots(Entry_Sizes());
    Call_Figure(Shape_Name, std::span<const double>(c.sizes));
    for (const auto& [slot, value] : c.slots) EXPECT_EQ(Entry_Sizes()[static_cast<std::size_t>(slot)], value) << slot;
  }
}

}  // namespace
}  // namespace store_figures_test
}  // namespace mrx6
