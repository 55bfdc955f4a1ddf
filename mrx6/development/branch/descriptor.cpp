#include "mrx6/development/catalogue.h"

#include <array>

namespace mrx6 {

namespace {

constexpr Family_Shape kBranch_Shapes[] = {
    {.name = "２又_R-R", .joining_seam = Joining_Seam::Branch, .numbered_parts = true},
    {.name = "２又_R-S", .joining_seam = Joining_Seam::Branch, .numbered_parts = true},
    {.name = "２又_S-S", .numbered_parts = true},
    {.name = "２又_C-C", .numbered_parts = true},
    {.name = "２又_KR-KR", .numbered_parts = true},
    {.name = "２又_KR-S", .numbered_parts = true},
    {.name = "２又_R-C", .numbered_parts = true},
    {.name = "２又_S-C", .numbered_parts = true},
    {.name = "３又", .joining_seam = Joining_Seam::Branch, .numbered_parts = true},
};

// The development table's rows of the family: which procedure develops which of its shapes, how, and
// at which view scale.
constexpr auto kBranch_Tenkai = [] {
  using namespace tenkai_scale;
  using E = Tenkai_Entry;
  return std::array<Tenkai_Row, 9>{{
      {{"２又_R-R"}, E::Branch, nullptr, nullptr, nullptr, Fixed(4)},
      {{"２又_R-S"}, E::Branch, nullptr, nullptr, nullptr, Fixed(4)},
      {{"２又_S-S"}, E::Branch, nullptr, nullptr, nullptr, Fixed(4)},
      {{"２又_S-C"}, E::Branch, nullptr, nullptr, nullptr, Fixed(4)},
      {{"２又_C-C"}, E::Branch, nullptr, nullptr, nullptr, Fixed(4)},
      {{"２又_KR-KR"}, E::Branch, nullptr, nullptr, nullptr, Fixed(4)},
      {{"２又_KR-S"}, E::Branch, nullptr, nullptr, nullptr, Fixed(4)},
      {{"２又_R-C"}, E::Branch, nullptr, nullptr, nullptr, Fixed(4)},
      {{"３又"}, E::Branch, nullptr, nullptr, nullptr, Fixed(4)},
  }};
}();

}  // namespace

// The two- and three-way branches.
constinit const Shape_Family Branch_Family{"branch", Install_Branch, kBranch_Shapes, kBranch_Tenkai};

}  // namespace mrx6
