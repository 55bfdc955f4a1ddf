#include "mrx6/development/catalogue.h"
#include "mrx6/development/branch/print_origin.h"
#include "mrx6/development/branch/run_entry.h"
#include "mrx6/development/branch/side_bottoms.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/branch/sheet_sketch.h"
#include "mrx6/development/branch/sketch_scales.h"
#include "mrx6/development/branch/size_remap.h"
#include "mrx6/development/branch/size_slots.h"
#include "mrx6/development/core/joining_seam.h"
#include "mrx6/development/core/window_panel.h"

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
// twips from the sketch's right edge, their legs' captions following the direction (and the elbow
// direction).
constexpr Branch_Setup Direction_Frame_Only(bool inner_seam, bool legs_by_turn) {
  return {.muki_a = 3, .muki_b = 500, .turn_a = 0, .fure_a = 0, .show_muki = true, .show_haze2 = inner_seam,
          .legs_by_direction = true, .legs_by_turn = legs_by_turn};
}

constexpr Family_Shape kBranch_Shapes[] = {
    {.name = "２又_R-R",
     .check = "NumSet_2Mata_RR",
     .size_remap = &Branch_RR_Remap,
     .size_slots = {.boxes = "W1 H1 S1 S2 W2 H2 F1 F2 R1 R2 W3 H3 F3 F4 R3 R4"},
     .recalc = {.arguments = "S1 S2 W1 H1 W2 H2 W3 H3 F1 F2 F3 F4 R1 R2 R3 R4 0i"},
     .branch_setup = {.muki_b = 500,
                      .turn_a = 3,
                      .fure_a = 0,
                      .muki_when_rising = true,
                      .show_turn = true,
                      .show_haze2 = true,
                      .legs_fixed = true,
                      .turn_list = true},
     .joining_seam = &Joining_Seam_By_Outer_Radius,
     .straight_group = 9,
     .numbered_parts = true,
     .window = {.parts = &Branch_Margin_Part_Buttons, .bent_legs = true},
     .fork_parts = &Tenkai_Fork_RR,
     .entry_sketch = {.radius_legend = Legend_Labels({0, 1, 2, 3, 4})},
     .sketch_scale = {.entry = &scale::Entry_Fork_R_R, .print = &scale::Print_Fork_R_R},
     .sketch_origin = {.entry = Entry_At(200, -500), .print = {-200, 20}},
     .sheet_sketch = {.procedure = "Byouga_2Mata_RR",
                      .arguments = "S1 S2 W1 H1 W2 H2 W3 H3 F1 F2 F3 F4 R1 R2 R3 R4 0i",
                      .first_pass = true},
     .mrx4_rows = mrx4::kBranch_RR_Rows,
     .mrx4_item = {.straight_element = 9},
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true,
     .area_coefficient = {1, 1, 0},
     .spec_preset = {.thickness_legs = 2}},
    {.name = "２又_R-S",
     .check = "NumSet_2Mata_RS",
     .size_remap = &Branch_RS_Remap,
     .size_slots = {.boxes = "W1 H1 S1 S2 W2 H2 F1 F2 R1 R2 W3 H3 F3 F4 L1 C1 C2",
                    .more_boxes = &Two_Way_RS_More_Boxes},
     .recalc = {.arguments = "S1 S2 W1 H1 W2 H2 W3 H3 L1 F1 F2 F3 F4 R1 R2 R3 R4 R5 R6 0d C1 C2 C4 C3 C5 SitaR3 SitaR4 SitaR5 SitaR6 0i"},
     .branch_setup = {.muki_b = 700,
                      .turn_a = 3,
                      .turn_b = 600,
                      .fure_a = 0,
                      .show_muki = true,
                      .show_turn = true,
                      .show_haze2 = true,
                      .legs_by_direction = true,
                      .legs_by_turn = true,
                      .core_offset = true,
                      .turn_list = true},
     .joining_seam = &Joining_Seam_By_Outer_Radius,
     .straight_group = 9,
     .branch_bottom = &R_S_Side_Bottom,
     .numbered_parts = true,
     .window = {.parts = &Branch_Margin_Part_Buttons, .bent_legs = true},
     .fork_parts = &Tenkai_Fork_RS,
     .entry_ends = {3, 2},
     .entry_sketch = {.radius_legend = Legend_Labels({0, 1, 2})},
     .sketch_scale = {.entry = &scale::Entry_Fork_R_S, .print = &scale::Print_Fork_R_S},
     .sketch_origin = {.entry = Entry_At(200, -500), .print_rule = &Fork_R_S_Print_Origin},
     .sheet_sketch = {.procedure = "Byouga_2Mata_RS",
                      .arguments = "S1 S2 W1 H1 W2 H2 W3 H3 L1 F1 F2 F3 F4 R1 R2 R3 R4 R5 R6 0d C1 C2 C4 C3 C5 SitaR3 SitaR4 SitaR5 SitaR6 0i",
                      .first_pass = true},
     .mrx4_rows = mrx4::kBranch_RS_Rows,
     .mrx4_item = {.straight_element = 9},
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true,
     .area_coefficient = {1, 4, 0},
     .spec_preset = {.thickness_legs = 2},
     .division = {.outer_flare_two = true},
     .joined_pairs = {.dim_pair = true, .dim_pair_fix = true}},
    {.name = "２又_S-S",
     .check = "NumSet_2Mata_SS",
     .size_remap = &Branch_SS_Remap,
     .size_slots = {.boxes = "W1 H1 S1 S2 W2 H2 W3 H3 F1 L1 C1 C2 R1 R3 F3 F4 L2 C3 C4 R7 R8"},
     .recalc = {.arguments = "S1 S2 W1 H1 W2 H2 W3 H3 L1 L2 L3 F1 F2 F3 F4 C1 C2 C3 C4 C6 C7 R9 R1 R2 R3 R4 R5 R6 R7 R8 SitaR1 SitaR2 SitaR3 SitaR4 SitaR5 SitaR6 SitaR7 SitaR8 C5"},
     .branch_setup = Direction_Frame_Only(false, false),
     .straight_group = 9,
     .branch_bottom = &S_S_Side_Bottom,
     .numbered_parts = true,
     .window = {.parts = &Branch_Margin_Part_Buttons},
     .fork_parts = &Tenkai_Fork_SS,
     .sketch_scale = {.entry = &scale::Entry_Fork_S_S, .print = &scale::Print_Fork_S_S},
     .sketch_origin = {.entry = Entry_At(0, -500), .print = {-200, 20}},
     .sheet_sketch = {.procedure = "Byouga_2Mata_SS",
                      .arguments = "S1 S2 W1 H1 W2 H2 W3 H3 L1 L2 L3 F1 F2 F3 F4 C1 C2 C3 C4 C6 C7 "
                                   "R9 R1 R2 R3 R4 R5 R6 R7 R8 SitaR1 SitaR2 SitaR3 SitaR4 SitaR5 SitaR6 SitaR7 SitaR8 C5",
                      .first_pass = true},
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true,
     .area_coefficient = {4, 4, 0},
     .spec_preset = {.thickness_legs = 2},
     .joined_pairs = {.dim_pair = true, .dim_pair_fix = true}},
    {.name = "２又_C-C",
     .check = "NumSet_2Mata_CC",
     .size_remap = &Branch_CC_Remap,
     .size_slots = {.boxes = "W1 H1 S1 S2 W2 H2 W3 H3 F1 F2 L1 C1 C2 L2 C3 C4"},
     .recalc = {.arguments = "S1 S2 W1 H1 W2 H2 W3 H3 L1 L2 F1 F2 F3 F4 C1 C2 C3 C4"},
     .branch_setup = {.core_offset = true},
     .straight_group = 9,
     .numbered_parts = true,
     .window = {.parts = &Branch_Margin_Part_Buttons},
     .fork_parts = &Tenkai_Fork_CC,
     .sketch_scale = {.entry = &scale::Entry_Fork_C_C, .print = &scale::Print_Fork_C_C},
     .sketch_origin = {.entry = Entry_At(0, -500), .print = {-270, 250}},
     .sheet_sketch = {.procedure = "Byouga_2Mata_CC",
                      .arguments = "S1 S2 W1 H1 W2 H2 W3 H3 L1 L2 F1 F2 F3 F4 C1 C2 C3 C4",
                      .first_pass = true},
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true,
     .area_coefficient = {3, 3, 0},
     .spec_preset = {.thickness_legs = 2},
     .joined_pairs = {.dim_pair = true, .dim_pair_fix = true}},
    {.name = "２又_KR-KR",
     .check = "NumSet_2Mata_KRKR",
     .size_remap = &Branch_KRKR_Remap,
     .size_slots = {.boxes = "W1 H1 S1 S2 W2 H2 Sita1 C1 C2 R1 R2 W3 H3 Sita2 C3 C4 R3 R4"},
     .recalc = {.arguments = "S1 S2 W1 H1 W2 H2 W3 H3 Sita1 Sita2 R1 R2 R3 R4 C1 C2 C3 C4 C5 C6 C7 S3 R1_Max R2_Max 0d 0d 0i"},
     .branch_setup = {.show_haze2 = true,
                      .legs_fixed = true},
     .straight_group = 9,
     .branch_bottom = &KR_KR_Side_Bottom,
     .numbered_parts = true,
     .window = {.parts = &Branch_Margin_Part_Buttons},
     .fork_parts = &Tenkai_Fork_KRKR,
     .entry_sketch = {.radius_legend = Legend_Labels({0, 1, 2})},
     .sketch_scale = {.entry = &scale::Entry_Fork_KR_KR, .print = &scale::Print_Fork_KR_KR},
     .sketch_origin = {.entry = Entry_At(200, -500), .print_rule = &Fork_KR_KR_Print_Origin},
     .sheet_sketch = {.procedure = "Byouga_2Mata_KRKR",
                      .arguments = "S1 S2 W1 H1 W2 H2 W3 H3 Sita1 Sita2 R1 R2 R3 R4 C1 C2 C3 C4 C5 C6 C7 0d R1_Max R2_Max 0d 0d 0i",
                      .first_pass = true,
                      .prep = &Two_Way_KR_Sheet_Prep},
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true,
     .area_coefficient = {2, 2, 0},
     .spec_preset = {.thickness_legs = 2},
     .joined_pairs = {.dim_pair = true, .dim_pair_fix = true}},
    {.name = "２又_KR-S",
     .check = "NumSet_2Mata_KRS",
     .size_remap = &Branch_KRS_Remap,
     .size_slots = {.boxes = "W1 H1 S1 S2 W2 H2 Sita1 C1 C2 R1 R2 W3 H3 F1 F2 L1 C3 C4 R5 R6"},
     .recalc = {.arguments = "S1 S2 W1 H1 W2 H2 W3 H3 L1 F1 F2 R1 R2 R3 R4 R5 R6 R1_Max R2_Max 0d C1 C2 C3 C4 C5 C6 C7 R8 Sita1 SitaR3 SitaR4 SitaR5 SitaR6 0i"},
     .branch_setup = Direction_Frame_Only(true, true),
     .straight_group = 9,
     .branch_bottom = &KR_S_Side_Bottom,
     .numbered_parts = true,
     .window = {.parts = &Branch_Margin_Part_Buttons},
     .fork_parts = &Tenkai_Fork_KRS,
     .entry_sketch = {.radius_legend = Legend_Labels({0, 1, 2})},
     .sketch_scale = {.entry = &scale::Entry_Fork_KR_S, .print = &scale::Print_Fork_KR_S},
     .sketch_origin = {.entry = Entry_At(200, -500), .print_rule = &Fork_KR_S_Print_Origin},
     .sheet_sketch = {.procedure = "Byouga_2Mata_KRS",
                      .arguments = "S1 S2 W1 H1 W2 H2 W3 H3 L1 F1 F2 R1 R2 R3 R4 R5 R6 R1_Max R2_Max 0d "
                                   "C1 C2 C3 C4 C5 C6 C7 L1-C3-C4 Sita1 SitaR3 SitaR4 SitaR5 SitaR6 0i",
                      .first_pass = true},
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true,
     .area_coefficient = {2, 4, 0},
     .spec_preset = {.thickness_legs = 2},
     .half_row_line1_pairs = true,
     .joined_pairs = {.dim_pair = true, .dim_pair_fix = true}},
    {.name = "２又_R-C",
     .check = "NumSet_2Mata_RC",
     .size_remap = &Branch_RC_Remap,
     .size_slots = {.boxes = "W1 H1 S1 S2 W2 H2 Sita1 C1 C2 R1 R2 W3 H3 F1 F2 L1 C3 C4"},
     .recalc = {.arguments = "S1 S2 W1 H1 W2 H2 W3 H3 L1 F1 F2 R1 R2 C1 C2 C3 C4 C5 C6 Sita1 R1_Max R2_Max"},
     .branch_setup = Direction_Frame_Only(true, false),
     .straight_group = 9,
     .branch_bottom = &R_C_Side_Bottom,
     .numbered_parts = true,
     .window = {.parts = &Branch_Margin_Part_Buttons},
     .fork_parts = &Tenkai_Fork_RC,
     .entry_sketch = {.radius_legend = Legend_Labels({0, 1, 2})},
     .sketch_scale = {.entry = &scale::Entry_Fork_R_C, .print = &scale::Print_Fork_KR_S},
     .sketch_origin = {.entry = Entry_At(200, -500), .print_rule = &Fork_KR_S_Print_Origin},
     .sheet_sketch = {.procedure = "Byouga_2Mata_RC",
                      .arguments = "S1 S2 W1 H1 W2 H2 W3 H3 L1 F1 F2 R1 R2 C1 C2 C3 C4 C5 C6 Sita1 R1_Max R2_Max",
                      .first_pass = true},
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true,
     .area_coefficient = {2, 3, 0},
     .spec_preset = {.thickness_legs = 2},
     .joined_pairs = {.dim_pair = true, .dim_pair_fix = true}},
    {.name = "２又_S-C",
     .check = "NumSet_2Mata_SC",
     .size_remap = &Branch_SC_Remap,
     .size_slots = {.boxes = "W1 H1 S1 S2 W2 H2 W3 H3 F1 L1 C1 C2 R1 R3 F3 F4 L2 C3 C4"},
     .recalc = {.arguments = "S1 S2 W1 H1 W2 H2 W3 H3 L1 L2 L3 F1 F2 F3 F4 C1 C2 C3 C4 C5 C6 R1 R2 R3 R4 SitaR1 SitaR2 SitaR3 SitaR4"},
     .branch_setup = Direction_Frame_Only(false, false),
     .straight_group = 9,
     .branch_bottom = &S_C_Side_Bottom,
     .numbered_parts = true,
     .window = {.parts = &Branch_Margin_Part_Buttons},
     .fork_parts = &Tenkai_Fork_SC,
     .sketch_scale = {.entry = &scale::Entry_Fork_S_S, .print = &scale::Print_Fork_S_S},
     .sketch_origin = {.entry = Entry_At(0, -500), .print = {-200, 20}},
     .sheet_sketch = {.procedure = "Byouga_2Mata_SC",
                      .arguments = "S1 S2 W1 H1 W2 H2 W3 H3 L1 L2 L3 F1 F2 F3 F4 C1 C2 C3 C4 C5 C6 R1 R2 R3 R4 SitaR1 SitaR2 SitaR3 SitaR4",
                      .first_pass = true},
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true,
     .area_coefficient = {4, 3, 0},
     .spec_preset = {.thickness_legs = 2},
     .joined_pairs = {.dim_pair = true, .dim_pair_fix = true}},
    {.name = "３又",
     .check = "NumSet_3Mata",
     .size_remap = &Branch_3_Remap,
     .size_slots = {.boxes = "Sita1 Sita2 W1 H1 S1 S3 S2 W2 H2 C1 C2 R1 R2 W3 H3 C3 C4 R3 R4 W4 H4 F1 F2 L1 L2 L3"},
     .recalc = {.arguments = "S1 S2 S3 W1 H1 W2 H2 W3 H3 W4 H4 L1 L2 L3 F1 F2 F3 F4 Sita1 Sita2 R1 R2 R3 R4 R5 R6 R7 R8 C1 C2 C3 C4 C5 C6 C7 R10 SitaR5 SitaR6 SitaR7 SitaR8 R1_Max R2_Max 0d 0d 0d 0d 0i"},
     .joining_seam = &Joining_Seam_By_Outer_Radius,
     .straight_group = 10,
     .branch_bottom = &Three_Way_Side_Bottom,
     .numbered_parts = true,
     .window = {.parts = &Branch_Margin_Part_Buttons, .bent_legs = true},
     .fork_parts = &Tenkai_Fork_3,
     .entry_ends = {4, 3},
     .sketch_scale = {.entry = &scale::Entry_Three_Way, .print = &scale::Print_Three_Way},
     .sketch_origin = {.entry = Entry_At(0, -500), .print_rule = &Three_Way_Print_Origin},
     .sheet_sketch = {.procedure = "Byouga_3Mata",
                      .arguments = "S1 S2 S3 W1 H1 W2 H2 W3 H3 W4 H4 L1 L2 L3 F1 F2 F3 F4 Sita1 Sita2 R1 R2 R3 R4 R5 "
                                   "R6 R7 R8 C1 C2 C3 C4 C5 C6 C7 0d SitaR5 SitaR6 SitaR7 SitaR8 R1_Max R2_Max 0d 0d 0d 0d 0i",
                      .first_pass = true,
                      .prep = &Three_Way_Sheet_Prep},
     .mrx4_rows = mrx4::kThree_Way_Rows,
     .mrx4_item = {.straight_element = 10},
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true,
     .area_coefficient = {1, 1, 4},
     .spec_preset = {.thickness_legs = 3},
     .joined_pairs = {.dim_pair = true, .dim_pair_fix = true}},
};

// The development table's rows of the family: which procedure develops which of its shapes, how, and
// at which view scale.
constexpr auto kBranch_Tenkai = [] {
  using namespace tenkai_scale;
  return std::array<Tenkai_Row, 9>{{
      {{"２又_R-R"}, Branch_Entry, nullptr, nullptr, nullptr, Fixed(4)},
      {{"２又_R-S"}, Branch_Entry, nullptr, nullptr, nullptr, Fixed(4)},
      {{"２又_S-S"}, Branch_Entry, nullptr, nullptr, nullptr, Fixed(4)},
      {{"２又_S-C"}, Branch_Entry, nullptr, nullptr, nullptr, Fixed(4)},
      {{"２又_C-C"}, Branch_Entry, nullptr, nullptr, nullptr, Fixed(4)},
      {{"２又_KR-KR"}, Branch_Entry, nullptr, nullptr, nullptr, Fixed(4)},
      {{"２又_KR-S"}, Branch_Entry, nullptr, nullptr, nullptr, Fixed(4)},
      {{"２又_R-C"}, Branch_Entry, nullptr, nullptr, nullptr, Fixed(4)},
      {{"３又"}, Branch_Entry, nullptr, nullptr, nullptr, Fixed(4)},
  }};
}();

}  // namespace

// The two- and three-way branches.
constinit const Shape_Family Branch_Family{.stem = "branch",
                                           .install = Install_Branch,
                                           .shapes = kBranch_Shapes,
                                           .tenkai = kBranch_Tenkai};

}  // namespace mrx6
