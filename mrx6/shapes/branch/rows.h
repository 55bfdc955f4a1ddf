// The branches' shape rows (the two- and three-way forks): the boxes, redraws, entry set-up, sketch scales and
// origins and the ends' joint lists the entry form, the checks and the sketches read. The development's part
// of each (its remaps, side bottoms, fork parts, window and printed sketch) stands in
// mrx6/development/branch/descriptor.cpp.
#pragma once
#include "mrx6/common/shape_family.h"
#include "mrx6/common/sketch_scales.h"
#include "mrx6/shapes/branch/print_origin.h"
#include "mrx6/shapes/branch/size_slots.h"
#include "mrx6/shapes/branch/sketch_scales.h"

namespace mrx6::branch_rows {

// The entry form's set-up of the branches that show the direction frame alone, 3 frame widths and 500
// twips from the sketch's right edge, their legs' captions following the direction (and the elbow
// direction).
constexpr Branch_Setup Direction_Frame_Only(bool inner_seam, bool legs_by_turn) {
  // The two flags are what sets the four calling rows apart: S-S and S-C pass neither, R-C asks
  // for the second seam setting alone, and KR-S asks for it and also lets the legs' captions
  // follow the elbow direction. The direction itself steers the captions in all four, so
  // legs_by_direction is fixed here. show_turn is left at its default. A change to the 3 or the
  // 500 moves the frame for all four forks at once.
  return {.muki_a = 3, .muki_b = 500, .turn_a = 0, .fure_a = 0, .show_muki = true, .show_haze2 = inner_seam,
          .legs_by_direction = true, .legs_by_turn = legs_by_turn};
}

// A row gives its printed origin either as a fixed .print pair or as a .print_rule function from
// print_origin.cpp. R-C borrows both the printed scale and the origin rule of KR-S, so changing
// those for one changes the other. The R-S list holds 17 names, filling boxes 0 to 16, and
// Two_Way_RS_More_Boxes carries on from 17: F3 of -20 and F4 of 50 give "芯ﾌﾚ", which with "立上げ"
// adds C5 R3 R5 as boxes 17 to 19. Lengthening that list would shift the added boxes.
// thickness_legs is the number of legs, 2 or 3.
inline constexpr Family_Shape Rows[] = {
    {.name = "２又_R-R", .check = "NumSet_2Mata_RR",
     .size_slots = {.boxes = "W1 H1 S1 S2 W2 H2 F1 F2 R1 R2 W3 H3 F3 F4 R3 R4"},
     .recalc = {.arguments = "S1 S2 W1 H1 W2 H2 W3 H3 F1 F2 F3 F4 R1 R2 R3 R4 Error=0i"},
     .branch_setup = {.muki_b = 500, .turn_a = 3, .fure_a = 0, .muki_when_rising = true, .show_turn = true,
                      .show_haze2 = true, .legs_fixed = true, .turn_list = true},
     .entry_sketch = {.radius_legend = Legend_Labels({0, 1, 2, 3, 4})},
     .sketch_scale = {.entry = &scale::Entry_Fork_R_R, .print = &scale::Print_Fork_R_R},
     .sketch_origin = {.entry = Entry_At(200, -500), .print = {-200, 20}},
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true,
     .area_coefficient = {1, 1, 0},
     .spec_preset = {.thickness_legs = 2}},
    {.name = "２又_R-S", .check = "NumSet_2Mata_RS",
     .size_slots = {.boxes = "W1 H1 S1 S2 W2 H2 F1 F2 R1 R2 W3 H3 F3 F4 L1 C1 C2",
                    .more_boxes = &Two_Way_RS_More_Boxes},
     .recalc = {.arguments = "S1 S2 W1 H1 W2 H2 W3 H3 L1 F1 F2 F3 F4 R1 R2 R3 R4 R5 R6 Split_Length=0d C1 C2 C3=C4 C4=C3 C5 Offset_Angle1=SitaR3 Offset_Angle2=SitaR4 Offset_Angle3=SitaR5 Offset_Angle4=SitaR6 Error=0i"},
     .branch_setup = {.muki_b = 700, .turn_a = 3, .turn_b = 600, .fure_a = 0, .show_muki = true, .show_turn = true,
                      .show_haze2 = true, .legs_by_direction = true, .legs_by_turn = true, .core_offset = true,
                      .turn_list = true},
     .entry_ends = {3, 2},
     .entry_sketch = {.radius_legend = Legend_Labels({0, 1, 2})},
     .sketch_scale = {.entry = &scale::Entry_Fork_R_S, .print = &scale::Print_Fork_R_S},
     .sketch_origin = {.entry = Entry_At(200, -500), .print_rule = &Fork_R_S_Print_Origin},
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true,
     .area_coefficient = {1, 4, 0},
     .spec_preset = {.thickness_legs = 2},
     .division = {.outer_flare_two = true},
     .joined_pairs = {.dim_pair = true, .dim_pair_fix = true}},
    {.name = "２又_S-S", .check = "NumSet_2Mata_SS",
     .size_slots = {.boxes = "W1 H1 S1 S2 W2 H2 W3 H3 F1 L1 C1 C2 R1 R3 F3 F4 L2 C3 C4 R7 R8"},
     .recalc = {.arguments = "S1 S2 W1 H1 W2 H2 W3 H3 L1 L2 L3 F1 F2 F3 F4 C1 C2 C3 C4 C6 C7 C8=R9 R1 R2 R3 R4 R5 R6 R7 R8 SitaR1 SitaR2 SitaR3 SitaR4 Offset_Angle1=SitaR5 Offset_Angle2=SitaR6 Offset_Angle3=SitaR7 Offset_Angle4=SitaR8 Offset_Side=C5"},
     .branch_setup = Direction_Frame_Only(false, false),
     .sketch_scale = {.entry = &scale::Entry_Fork_S_S, .print = &scale::Print_Fork_S_S},
     .sketch_origin = {.entry = Entry_At(0, -500), .print = {-200, 20}},
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true,
     .area_coefficient = {4, 4, 0},
     .spec_preset = {.thickness_legs = 2},
     .joined_pairs = {.dim_pair = true, .dim_pair_fix = true}},
    {.name = "２又_C-C", .check = "NumSet_2Mata_CC",
     .size_slots = {.boxes = "W1 H1 S1 S2 W2 H2 W3 H3 F1 F2 L1 C1 C2 L2 C3 C4"},
     .recalc = {.arguments = "S1 S2 W1 H1 W2 H2 W3 H3 L1 L2 F1 F2 F3 F4 C1 C2 C3 C4"},
     .branch_setup = {.core_offset = true},
     .sketch_scale = {.entry = &scale::Entry_Fork_C_C, .print = &scale::Print_Fork_C_C},
     .sketch_origin = {.entry = Entry_At(0, -500), .print = {-270, 250}},
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true,
     .area_coefficient = {3, 3, 0},
     .spec_preset = {.thickness_legs = 2},
     .joined_pairs = {.dim_pair = true, .dim_pair_fix = true}},
    {.name = "２又_KR-KR", .check = "NumSet_2Mata_KRKR",
     .size_slots = {.boxes = "W1 H1 S1 S2 W2 H2 Sita1 C1 C2 R1 R2 W3 H3 Sita2 C3 C4 R3 R4"},
     .recalc = {.arguments = "S1 S2 W1 H1 W2 H2 W3 H3 Sita1 Sita2 R1 R2 R3 R4 C1 C2 C3 C4 C5 C6 C7 C8=S3 R1_Max R2_Max R3_Max=0d R4_Max=0d Error=0i"},
     .branch_setup = {.show_haze2 = true, .legs_fixed = true},
     .entry_sketch = {.radius_legend = Legend_Labels({0, 1, 2})},
     .sketch_scale = {.entry = &scale::Entry_Fork_KR_KR, .print = &scale::Print_Fork_KR_KR},
     .sketch_origin = {.entry = Entry_At(200, -500), .print_rule = &Fork_KR_KR_Print_Origin},
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true,
     .area_coefficient = {2, 2, 0},
     .spec_preset = {.thickness_legs = 2},
     .joined_pairs = {.dim_pair = true, .dim_pair_fix = true}},
    {.name = "２又_KR-S", .check = "NumSet_2Mata_KRS",
     .size_slots = {.boxes = "W1 H1 S1 S2 W2 H2 Sita1 C1 C2 R1 R2 W3 H3 F1 F2 L1 C3 C4 R5 R6"},
     .recalc = {.arguments = "S1 S2 W1 H1 W2 H2 W3 H3 L1 F1 F2 R1 R2 R3 R4 R5 R6 R1_Max R2_Max Common_Run=0d C1 C2 C3 C4 Leg1_Straight=C5 Leg2_Straight=C6 Run_A=C7 Run_B=R8 Sita1 Offset_Angle1=SitaR3 Offset_Angle2=SitaR4 Offset_Angle3=SitaR5 Offset_Angle4=SitaR6 Error=0i"},
     .branch_setup = Direction_Frame_Only(true, true),
     .entry_sketch = {.radius_legend = Legend_Labels({0, 1, 2})},
     .sketch_scale = {.entry = &scale::Entry_Fork_KR_S, .print = &scale::Print_Fork_KR_S},
     .sketch_origin = {.entry = Entry_At(200, -500), .print_rule = &Fork_KR_S_Print_Origin},
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true,
     .area_coefficient = {2, 4, 0},
     .spec_preset = {.thickness_legs = 2},
     .half_row_line1_pairs = true,
     .joined_pairs = {.dim_pair = true, .dim_pair_fix = true}},
    {.name = "２又_R-C", .check = "NumSet_2Mata_RC",
     .size_slots = {.boxes = "W1 H1 S1 S2 W2 H2 Sita1 C1 C2 R1 R2 W3 H3 F1 F2 L1 C3 C4"},
     .recalc = {.arguments = "S1 S2 W1 H1 W2 H2 W3 H3 L1 F1 F2 R1 R2 C1 C2 C3 C4 Leg1_Straight=C5 Leg2_Straight=C6 Sita1 R1_Max R2_Max"},
     .branch_setup = Direction_Frame_Only(true, false),
     .entry_sketch = {.radius_legend = Legend_Labels({0, 1, 2})},
     .sketch_scale = {.entry = &scale::Entry_Fork_R_C, .print = &scale::Print_Fork_KR_S},
     .sketch_origin = {.entry = Entry_At(200, -500), .print_rule = &Fork_KR_S_Print_Origin},
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true,
     .area_coefficient = {2, 3, 0},
     .spec_preset = {.thickness_legs = 2},
     .joined_pairs = {.dim_pair = true, .dim_pair_fix = true}},
    {.name = "２又_S-C", .check = "NumSet_2Mata_SC",
     .size_slots = {.boxes = "W1 H1 S1 S2 W2 H2 W3 H3 F1 L1 C1 C2 R1 R3 F3 F4 L2 C3 C4"},
     .recalc = {.arguments = "S1 S2 W1 H1 W2 H2 W3 H3 L1 L2 L3 F1 F2 F3 F4 C1 C2 C3 C4 C5 C6 R1 R2 R3 R4 SitaR1 SitaR2 SitaR3 SitaR4"},
     .branch_setup = Direction_Frame_Only(false, false),
     .sketch_scale = {.entry = &scale::Entry_Fork_S_S, .print = &scale::Print_Fork_S_S},
     .sketch_origin = {.entry = Entry_At(0, -500), .print = {-200, 20}},
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true,
     .area_coefficient = {4, 3, 0},
     .spec_preset = {.thickness_legs = 2},
     .joined_pairs = {.dim_pair = true, .dim_pair_fix = true}},
    {.name = "３又", .check = "NumSet_3Mata",
     .size_slots = {.boxes = "Sita1 Sita2 W1 H1 S1 S3 S2 W2 H2 C1 C2 R1 R2 W3 H3 C3 C4 R3 R4 W4 H4 F1 F2 L1 L2 L3"},
     .recalc = {.arguments = "S1 S2 S3 W1 H1 W2 H2 W3 H3 W4 H4 L1 L2 L3 F1 F2 F3 F4 Sita1 Sita2 R1 R2 R3 R4 R5 R6 R7 R8 C1 C2 C3 C4 Leg1_Straight=C5 Leg2_Straight=C6 Leg3_Straight=C7 Leg4_Straight=R10 Offset_Angle1=SitaR5 Offset_Angle2=SitaR6 Offset_Angle3=SitaR7 Offset_Angle4=SitaR8 R1_Max R2_Max R3_Max=0d R4_Max=0d Bend1_Rest=0d Bend2_Rest=0d Error=0i"},
     .entry_ends = {4, 3},
     .sketch_scale = {.entry = &scale::Entry_Three_Way, .print = &scale::Print_Three_Way},
     .sketch_origin = {.entry = Entry_At(0, -500), .print_rule = &Three_Way_Print_Origin},
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true,
     .area_coefficient = {1, 1, 4},
     .spec_preset = {.thickness_legs = 3},
     .joined_pairs = {.dim_pair = true, .dim_pair_fix = true}},
};

// The family's rows as its check and figure tests register them (mrx6/shapes/shape_rows_fixture.h).
inline constexpr Shape_Family Family = {.stem = "branch", .shapes = Rows};

}  // namespace mrx6::branch_rows
