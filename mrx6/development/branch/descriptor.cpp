#include "mrx6/development/catalogue.h"

#include <array>

namespace mrx6 {

namespace mrx4 {
namespace {

// The MRX4 transfer's writers of the branches.
constexpr Term Nimata_Elbow = T(Eq("二又ｴﾙﾎﾞ向きID", 1));
constexpr Term Nimata_Fure = T(Eq("二又ﾌﾚ設定ID", 1), Eq("二又ﾌﾚ設定ID", 2), Eq("二又ﾌﾚ設定ID", 3));
constexpr Select_Row kBranch_RS_Rows[] = {
    {{Nimata_Elbow, Nimata_Fure, T(Eq("向きID", 0))}, "Inp_Nimata_RS_52"},
    {{Nimata_Elbow, Nimata_Fure, T(Eq("向きID", 1))}, "Inp_Nimata_RS_51"},
};
constexpr Select_Row kBranch_RR_Rows[] = {{{Nimata_Elbow}, "Inp_Nimata_RR_51"}};
constexpr Select_Row kThree_Way_Rows[] = {{{}, "Inp_Sanmata_51"}};

}  // namespace
}  // namespace mrx4

namespace {

constexpr Family_Shape kBranch_Shapes[] = {
    {.name = "２又_R-R",
     .size_remap = Size_Remap::Branch_RR,
     .joining_seam = Joining_Seam::Branch,
     .numbered_parts = true,
     .mrx4_rows = mrx4::kBranch_RR_Rows,
     .mrx4_item = {.straight_element = 9},
     .link_ends = Link_All(Link_Ends::A)},
    {.name = "２又_R-S",
     .size_remap = Size_Remap::Branch_RS,
     .joining_seam = Joining_Seam::Branch,
     .numbered_parts = true,
     .mrx4_rows = mrx4::kBranch_RS_Rows,
     .mrx4_item = {.straight_element = 9},
     .link_ends = Link_All(Link_Ends::A)},
    {.name = "２又_S-S", .size_remap = Size_Remap::Branch_SS, .numbered_parts = true, .link_ends = Link_All(Link_Ends::A)},
    {.name = "２又_C-C", .size_remap = Size_Remap::Branch_CC, .numbered_parts = true, .link_ends = Link_All(Link_Ends::A)},
    {.name = "２又_KR-KR",
     .size_remap = Size_Remap::Branch_KRKR,
     .numbered_parts = true,
     .link_ends = Link_All(Link_Ends::A)},
    {.name = "２又_KR-S",
     .size_remap = Size_Remap::Branch_KRS,
     .numbered_parts = true,
     .link_ends = Link_All(Link_Ends::A)},
    {.name = "２又_R-C", .size_remap = Size_Remap::Branch_RC, .numbered_parts = true, .link_ends = Link_All(Link_Ends::A)},
    {.name = "２又_S-C", .size_remap = Size_Remap::Branch_SC, .numbered_parts = true, .link_ends = Link_All(Link_Ends::A)},
    {.name = "３又",
     .size_remap = Size_Remap::Branch_3,
     .joining_seam = Joining_Seam::Branch,
     .numbered_parts = true,
     .mrx4_rows = mrx4::kThree_Way_Rows,
     .mrx4_item = {.straight_element = 10},
     .link_ends = Link_All(Link_Ends::A)},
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
