// Beam wraps whose sizes the check lets through develop: on a new installation with the shop's first
// specification and job, the proposed sizes are taken (Enter in each box), then each case's sizes are typed
// box by box (a click into the box, the size, Enter); a size the check refuses is refused with its bound,
// the value it leaves is taken by the next Enter, and the item registered is developed for its plasma area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mrx6/program/sizes_develop_fixture.h"

namespace mrx6 {
namespace wrap_sizes_develop_test {
namespace {

using Typed = testing::Typed_Size;
using WrapSizesDevelopTest = testing::SizesDevelopTest;

// ﾊﾘﾏｷ_内角 on its proposals (H 200, F1 = F2 = 200, L1 = L3 = 350) with both sides at right angles and
// their straights typed to 250: each side leaves a run of 100 for its quarter arcs, and the radii the
// boxes hold above it (200) are refused down to it as the straight is typed. A
// radius of 150 typed on a line (R1, R2 of side 1, R4, R3 of side 2) turned past the run, and the plate
// missed its start by the excess; it is refused down to the run too, and the item develops.
TEST_F(WrapSizesDevelopTest, InnerCornerRadiiAtRightAnglesStayWithinTheRun) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const char* bound = "Rは100以下で入力して下さい";
  const struct {
    const char* name;
    std::vector<Typed> typed;
  } cases[] = {
      {"R1, R4", {{"θ", 1, "90", ""}, {"C1", 1, "250", bound}, {"R1", 1, "150", bound},
                  {"θ", 2, "90", ""}, {"C2", 1, "250", bound}, {"R4", 1, "150", bound}}},
      {"R2, R3", {{"θ", 1, "90", ""}, {"C1", 1, "250", bound}, {"R2", 1, "150", bound},
                  {"θ", 2, "90", ""}, {"C2", 1, "250", bound}, {"R3", 1, "150", bound}}},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("ﾊﾘﾏｷ_内角", c.typed);
    const std::string shown = Shown();
    host.undeveloped.clear();
    EXPECT_TRUE(Registered()) << shown;
    EXPECT_TRUE(host.undeveloped.empty()) << shown << host.undeveloped.front();
  }
}

}  // namespace
}  // namespace wrap_sizes_develop_test
}  // namespace mrx6
