#include "mrx6/development/core/size_view.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/sketch/size_slots.h"

namespace mrx6 {
namespace {

// Each member of the view is the slot of the symbol it is named for, as the symbol table spells the
// name: a member wired to its neighbour's slot would develop a part on the wrong size without a
// compile error. The view is the one every family reads, over a part's block of sizes.
TEST(Size_View, EachMemberIsTheSlotOfTheSymbolOfItsName) {
  std::array<double, 70> block{};
  const Size_View s{block};
  const std::vector<std::pair<const char*, const double*>> members = {
      {"W1", &s.W1},   {"H1", &s.H1},   {"W2", &s.W2},   {"H2", &s.H2},       {"W3", &s.W3},       {"H3", &s.H3},
      {"W4", &s.W4},   {"H4", &s.H4},   {"F1", &s.F1},   {"F2", &s.F2},       {"F3", &s.F3},       {"F4", &s.F4},
      {"L1", &s.L1},   {"L2", &s.L2},   {"L3", &s.L3},   {"L4", &s.L4},       {"R1", &s.R1},       {"R2", &s.R2},
      {"R3", &s.R3},   {"R4", &s.R4},   {"R5", &s.R5},   {"R6", &s.R6},       {"R7", &s.R7},       {"R8", &s.R8},
      {"R9", &s.R9},   {"R10", &s.R10}, {"R11", &s.R11}, {"R12", &s.R12},     {"S1", &s.S1},       {"S2", &s.S2},
      {"S3", &s.S3},   {"C1", &s.C1},   {"C2", &s.C2},   {"C3", &s.C3},       {"C4", &s.C4},       {"C5", &s.C5},
      {"C6", &s.C6},   {"C7", &s.C7},   {"Sita1", &s.Sita1}, {"Sita2", &s.Sita2}, {"UP", &s.UP}};
  ASSERT_EQ(members.size(), static_cast<std::size_t>(Size_Symbol_Count));
  for (const auto& [name, member] : members) {
    SCOPED_TRACE(name);
    const int k = Size_Symbol_Index(name);
    ASSERT_GE(k, 0);
    EXPECT_EQ(member, &block[static_cast<std::size_t>(k)]);
  }
  // The slots past the symbols: the angle radii, the radius limits, the swing, the part's offsets.
  EXPECT_EQ(&s.SitaR1, &block[41]);
  EXPECT_EQ(&s.SitaR8, &block[48]);
  EXPECT_EQ(&s.Sin_Fure, &block[51]);
  EXPECT_EQ(&s.Tenchi_Top, &block[52]);
  EXPECT_EQ(&s.Tenchi_Bottom, &block[53]);
}

}  // namespace
}  // namespace mrx6
