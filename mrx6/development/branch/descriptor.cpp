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

// The entry form's set-up of the branches that show the direction frame alone, 3 frame widths and 500
// twips from the sketch's right edge.
constexpr Branch_Setup Direction_Frame_Only(bool inner_seam, Branch_Setup::Legs legs) {
  return {.muki_a = 3, .muki_b = 500, .erubo_a = 0, .fure_a = 0, .show_muki = true, .show_haze2 = inner_seam,
          .legs = legs};
}

constexpr Family_Shape kBranch_Shapes[] = {
    {.name = "２又_R-R",
     .check = "NumSet_2Mata_RR",
     .size_remap = Size_Remap::Branch_RR,
     .size_slots = {.boxes = "W1 H1 S1 S2 W2 H2 F1 F2 R1 R2 W3 H3 F3 F4 R3 R4"},
     .branch_setup = {.muki_b = 500,
                      .erubo_a = 3,
                      .fure_a = 0,
                      .muki_when_rising = true,
                      .show_erubo = true,
                      .show_haze2 = true,
                      .legs = Branch_Setup::Legs::Fixed,
                      .elbow_list = true},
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
     .check = "NumSet_2Mata_RS",
     .size_remap = Size_Remap::Branch_RS,
     .size_slots = {.boxes = "W1 H1 S1 S2 W2 H2 F1 F2 R1 R2 W3 H3 F3 F4 L1 C1 C2",
                    .rule = Size_Slot_Row::Rule::Two_Way_RS},
     .branch_setup = {.muki_b = 700,
                      .erubo_a = 3,
                      .erubo_b = 600,
                      .fure_a = 0,
                      .show_muki = true,
                      .show_erubo = true,
                      .show_haze2 = true,
                      .legs = Branch_Setup::Legs::By_Direction_And_Elbow,
                      .core_offset = true,
                      .elbow_list = true},
     .joining_seam = Joining_Seam::Branch,
     .straight_group = 9,
     .branch_bottom = Branch_Bottom::R_S,
     .numbered_parts = true,
     .window = {.parts = Window_Parts::Branch_Margins, .elbow_legs = true},
     .fork_legs = Fork_Legs::R_S,
     .entry_ends = {3, 2},
     .sheet_sketch = {.procedure = "Byouga_2Mata_RS",
                      .arguments = "28 29 0 1 2 3 4 5 12 8 9 10 11 16 17 18 19 20 21 0d 31 32 34 33 35 43 44 45 46 0i",
                      .first_pass = true},
     .mrx4_rows = mrx4::kBranch_RS_Rows,
     .mrx4_item = {.straight_element = 9},
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true,
     .area_coefficient = {1, 4, 0},
     .spec_preset = {.thickness_legs = 2},
     .division = {.outer_flare_two = true}},
    {.name = "２又_S-S",
     .check = "NumSet_2Mata_SS",
     .size_remap = Size_Remap::Branch_SS,
     .size_slots = {.boxes = "W1 H1 S1 S2 W2 H2 W3 H3 F1 L1 C1 C2 R1 R3 F3 F4 L2 C3 C4 R7 R8"},
     .branch_setup = Direction_Frame_Only(false, Branch_Setup::Legs::By_Direction),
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
     .check = "NumSet_2Mata_CC",
     .size_remap = Size_Remap::Branch_CC,
     .size_slots = {.boxes = "W1 H1 S1 S2 W2 H2 W3 H3 F1 F2 L1 C1 C2 L2 C3 C4"},
     .branch_setup = {.core_offset = true},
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
     .check = "NumSet_2Mata_KRKR",
     .size_remap = Size_Remap::Branch_KRKR,
     .size_slots = {.boxes = "W1 H1 S1 S2 W2 H2 Sita1 C1 C2 R1 R2 W3 H3 Sita2 C3 C4 R3 R4"},
     .branch_setup = {.show_haze2 = true,
                      .legs = Branch_Setup::Legs::Fixed},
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
     .check = "NumSet_2Mata_KRS",
     .size_remap = Size_Remap::Branch_KRS,
     .size_slots = {.boxes = "W1 H1 S1 S2 W2 H2 Sita1 C1 C2 R1 R2 W3 H3 F1 F2 L1 C3 C4 R5 R6"},
     .branch_setup = Direction_Frame_Only(true, Branch_Setup::Legs::By_Direction_And_Elbow),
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
     .check = "NumSet_2Mata_RC",
     .size_remap = Size_Remap::Branch_RC,
     .size_slots = {.boxes = "W1 H1 S1 S2 W2 H2 Sita1 C1 C2 R1 R2 W3 H3 F1 F2 L1 C3 C4"},
     .branch_setup = Direction_Frame_Only(true, Branch_Setup::Legs::By_Direction),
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
     .check = "NumSet_2Mata_SC",
     .size_remap = Size_Remap::Branch_SC,
     .size_slots = {.boxes = "W1 H1 S1 S2 W2 H2 W3 H3 F1 L1 C1 C2 R1 R3 F3 F4 L2 C3 C4"},
     .branch_setup = Direction_Frame_Only(false, Branch_Setup::Legs::By_Direction),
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
     .check = "NumSet_3Mata",
     .size_remap = Size_Remap::Branch_3,
     .size_slots = {.boxes = "Sita1 Sita2 W1 H1 S1 S3 S2 W2 H2 C1 C2 R1 R2 W3 H3 C3 C4 R3 R4 W4 H4 F1 F2 L1 L2 L3"},
     .joining_seam = Joining_Seam::Branch,
     .straight_group = 10,
     .branch_bottom = Branch_Bottom::Three_Way,
     .numbered_parts = true,
     .window = {.parts = Window_Parts::Branch_Margins, .elbow_legs = true},
     .fork_legs = Fork_Legs::Three,
     .entry_ends = {4, 3},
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
