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
     .recalc = {.arguments = "28 29 0 1 2 3 4 5 8 9 10 11 16 17 18 19 0i"},
     .load = {.offsets = Load_Rules::Offsets::Fork_Right},
     .joining_seam = Joining_Seam::Branch,
     .straight_group = 9,
     .numbered_parts = true,
     .window = {.parts = Window_Parts::Branch_Margins, .elbow_legs = true},
     .fork_legs = Fork_Legs::R_R,
     .sheet_sketch = {.procedure = "Byouga_2Mata_RR",
                      .arguments = "28 29 0 1 2 3 4 5 8 9 10 11 16 17 18 19 0i",
                      .first_pass = true},
     .mrx4_rows = mrx4::kBranch_RR_Rows,
     .mrx4_item = {.straight_element = 9},
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true,
     .area_coefficient = {1, 1, 0},
     .spec_preset = {.thickness_legs = 2}},
    {.name = "２又_R-S",
     .size_remap = Size_Remap::Branch_RS,
     .recalc = {.arguments = "28 29 0 1 2 3 4 5 12 8 9 10 11 16 17 18 19 20 21 0d 31 32 34 33 35 43 44 45 46 0i"},
     .joining_seam = Joining_Seam::Branch,
     .straight_group = 9,
     .branch_bottom = Branch_Bottom::R_S,
     .numbered_parts = true,
     .window = {.parts = Window_Parts::Branch_Margins, .elbow_legs = true},
     .fork_legs = Fork_Legs::R_S,
     .sheet_sketch = {.procedure = "Byouga_2Mata_RS",
                      .arguments = "28 29 0 1 2 3 4 5 12 8 9 10 11 16 17 18 19 20 21 0d 31 32 34 33 35 43 44 45 46 0i",
                      .first_pass = true},
     .mrx4_rows = mrx4::kBranch_RS_Rows,
     .mrx4_item = {.straight_element = 9},
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true,
     .area_coefficient = {1, 4, 0},
     .spec_preset = {.thickness_legs = 2}},
    {.name = "２又_S-S",
     .size_remap = Size_Remap::Branch_SS,
     .recalc = {.arguments = "28 29 0 1 2 3 4 5 12 13 14 8 9 10 11 31 32 33 34 36 37 24 16 17 18 19 20 21 22 23 41 42 43 44 45 46 47 48 35"},
     .straight_group = 9,
     .branch_bottom = Branch_Bottom::S_S,
     .numbered_parts = true,
     .window = {.parts = Window_Parts::Branch_Margins},
     .fork_legs = Fork_Legs::S_S,
     .sheet_sketch = {.procedure = "Byouga_2Mata_SS",
                      .arguments = "28 29 0 1 2 3 4 5 12 13 14 8 9 10 11 31 32 33 34 36 37 "
                                   "24 16 17 18 19 20 21 22 23 41 42 43 44 45 46 47 48 35",
                      .first_pass = true},
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true,
     .area_coefficient = {4, 4, 0},
     .spec_preset = {.thickness_legs = 2}},
    {.name = "２又_C-C",
     .size_remap = Size_Remap::Branch_CC,
     .recalc = {.arguments = "28 29 0 1 2 3 4 5 12 13 8 9 10 11 31 32 33 34"},
     .straight_group = 9,
     .numbered_parts = true,
     .window = {.parts = Window_Parts::Branch_Margins},
     .fork_legs = Fork_Legs::C_C,
     .sheet_sketch = {.procedure = "Byouga_2Mata_CC",
                      .arguments = "28 29 0 1 2 3 4 5 12 13 8 9 10 11 31 32 33 34",
                      .first_pass = true},
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true,
     .area_coefficient = {3, 3, 0},
     .spec_preset = {.thickness_legs = 2}},
    {.name = "２又_KR-KR",
     .size_remap = Size_Remap::Branch_KRKR,
     .recalc = {.arguments = "28 29 0 1 2 3 4 5 38 39 16 17 18 19 31 32 33 34 35 36 37 30 49 50 0d 0d 0i"},
     .straight_group = 9,
     .branch_bottom = Branch_Bottom::KR_KR,
     .numbered_parts = true,
     .window = {.parts = Window_Parts::Branch_Margins},
     .fork_legs = Fork_Legs::KR_KR,
     .sheet_sketch = {.procedure = "Byouga_2Mata_KRKR",
                      .arguments = "28 29 0 1 2 3 4 5 38 39 16 17 18 19 31 32 33 34 35 36 37 0d 49 50 0d 0d 0i",
                      .first_pass = true,
                      .prep = Sketch_Prep::Branch_Caps_A},
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true,
     .area_coefficient = {2, 2, 0},
     .spec_preset = {.thickness_legs = 2}},
    {.name = "２又_KR-S",
     .size_remap = Size_Remap::Branch_KRS,
     .recalc = {.arguments = "28 29 0 1 2 3 4 5 12 8 9 16 17 18 19 20 21 49 50 0d 31 32 33 34 35 36 37 23 38 43 44 45 46 0i"},
     .straight_group = 9,
     .branch_bottom = Branch_Bottom::KR_S,
     .numbered_parts = true,
     .window = {.parts = Window_Parts::Branch_Margins},
     .fork_legs = Fork_Legs::KR_S,
     .sheet_sketch = {.procedure = "Byouga_2Mata_KRS",
                      .arguments = "28 29 0 1 2 3 4 5 12 8 9 16 17 18 19 20 21 49 50 0d "
                                   "31 32 33 34 35 36 37 12-33-34 38 43 44 45 46 0i",
                      .first_pass = true},
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true,
     .area_coefficient = {2, 4, 0},
     .spec_preset = {.thickness_legs = 2}},
    {.name = "２又_R-C",
     .size_remap = Size_Remap::Branch_RC,
     .recalc = {.arguments = "28 29 0 1 2 3 4 5 12 8 9 16 17 31 32 33 34 35 36 38 49 50"},
     .straight_group = 9,
     .branch_bottom = Branch_Bottom::R_C,
     .numbered_parts = true,
     .window = {.parts = Window_Parts::Branch_Margins},
     .fork_legs = Fork_Legs::R_C,
     .sheet_sketch = {.procedure = "Byouga_2Mata_RC",
                      .arguments = "28 29 0 1 2 3 4 5 12 8 9 16 17 31 32 33 34 35 36 38 49 50",
                      .first_pass = true},
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true,
     .area_coefficient = {2, 3, 0},
     .spec_preset = {.thickness_legs = 2}},
    {.name = "２又_S-C",
     .size_remap = Size_Remap::Branch_SC,
     .recalc = {.arguments = "28 29 0 1 2 3 4 5 12 13 14 8 9 10 11 31 32 33 34 35 36 16 17 18 19 41 42 43 44"},
     .straight_group = 9,
     .branch_bottom = Branch_Bottom::S_C,
     .numbered_parts = true,
     .window = {.parts = Window_Parts::Branch_Margins},
     .fork_legs = Fork_Legs::S_C,
     .sheet_sketch = {.procedure = "Byouga_2Mata_SC",
                      .arguments = "28 29 0 1 2 3 4 5 12 13 14 8 9 10 11 31 32 33 34 35 36 16 17 18 19 41 42 43 44",
                      .first_pass = true},
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true,
     .area_coefficient = {4, 3, 0},
     .spec_preset = {.thickness_legs = 2}},
    {.name = "３又",
     .size_remap = Size_Remap::Branch_3,
     .recalc = {.arguments = "28 29 30 0 1 2 3 4 5 6 7 12 13 14 8 9 10 11 38 39 16 17 18 19 20 21 22 23 31 32 33 34 35 36 37 25 45 46 47 48 49 50 0d 0d 0d 0d 0i"},
     .joining_seam = Joining_Seam::Branch,
     .straight_group = 10,
     .branch_bottom = Branch_Bottom::Three_Way,
     .numbered_parts = true,
     .window = {.parts = Window_Parts::Branch_Margins, .elbow_legs = true},
     .fork_legs = Fork_Legs::Three,
     .sheet_sketch = {.procedure = "Byouga_3Mata",
                      .arguments = "28 29 30 0 1 2 3 4 5 6 7 12 13 14 8 9 10 11 38 39 16 17 18 19 20 "
                                   "21 22 23 31 32 33 34 35 36 37 0d 45 46 47 48 49 50 0d 0d 0d 0d 0i",
                      .first_pass = true,
                      .prep = Sketch_Prep::Branch_Caps_B},
     .mrx4_rows = mrx4::kThree_Way_Rows,
     .mrx4_item = {.straight_element = 10},
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true,
     .area_coefficient = {1, 1, 4},
     .spec_preset = {.thickness_legs = 3}},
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
