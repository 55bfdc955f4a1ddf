// The BL boxes' shape rows: what the entry form, the checks and the sketches read of each shape. The
// development's part of each stands in mrx6/development/bl_box/descriptor.cpp.
#pragma once
#include "mrx6/common/development_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/sketch_scales.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/shapes/bl_box/sketch_scales.h"
#include "mrx6/sketch/opening_faces.h"

namespace mrx6::bl_box_rows {

// The entry form's redraw of the BL boxes.
inline constexpr Recalc_Row kBLBox_Recalc = {.arguments = "W1 L1 H1 W2 L2 H2 F1 F2 C1 R1"};

// A member that a row leaves out keeps its Family_Shape default, and members must stay in
// declaration order, as designated initialisers require. The place of a name in the size string
// matters: R1 is the fifth box of the five-face row but the ninth of the undivided six-face one.
// The scales, plates column and seam settings are held by address, so a row carries no copy of
// their values. Both full six-face rows point at ItaToriBL_Haze[1] and the five-face row at [0],
// which ties them to that array's order. Each 開口 row repeats its parent's area coefficient, 10 for
// five faces and 11 for six.
inline constexpr Family_Shape Rows[] = {
    {.name = "BL5面ﾎﾞｯｸｽ", .check = "NumSet_BLBox",
     .size_slots = {.boxes = "W1 H1 L1 C1 R1"},
     .recalc = kBLBox_Recalc,
     .setting_row = {.plates_column = &BLBox_Itadori},
     .openings = {.faces = &Kaikou_Men_BL5Box, .mark_shift = &Kaikou_Marks_BL_Box,
                  .buttons = Opening_Faces_Upto(5), .listed_faces = 5, .picture = "BL5面ﾎﾞｯｸｽ開口.jpg",
                  .division_from_list = true},
     .entry_sketch = {.openings = Openings(Openings_Rule::Always), .view3d = true},
     .sketch_scale = {.entry = &scale::Entry_Box, .print = &scale::Print_Box},
     .sketch_origin = {.entry = Entry_At(-200, 0), .print = {-600, 500}},
     .area_coefficient = {10, 0, 0},
     .spec_preset = {.seam_setting = &ItaToriBL_Haze[0]}},
    {.name = "BL6面ﾎﾞｯｸｽ", .check = "NumSet_BLBox",
     .size_slots = {.boxes = "W1 H1 W2 F1 H2 L1 L2 F2 R1"},
     .recalc = kBLBox_Recalc,
     .setting_row = {.plates_column = &BLBox_Itadori},
     .openings = {.faces = &Kaikou_Men_BL6Box, .mark_shift = &Kaikou_Marks_BL_Box,
                  .buttons = Opening_Faces_Upto(2), .listed_faces = 2, .picture = "BL6面ﾎﾞｯｸｽ開口.jpg",
                  .division_from_list = true},
     .entry_sketch = {.openings = Openings(Openings_Rule::Always)},
     .sketch_scale = {.entry = &scale::Entry_Box, .print = &scale::Print_BL6_Box},
     .sketch_origin = {.entry = Entry_At(-200, 0), .print = {-600, 500}},
     .area_coefficient = {11, 0, 0},
     .spec_preset = {.seam_setting = &ItaToriBL_Haze[1]}},
    {.name = "BL6面ﾎﾞｯｸｽ分割", .check = "NumSet_BLBox_Bun",
     .size_slots = {.boxes = "W1 H1 W2 F1 H2 L1 L2 F2 C1 C2 R1"},
     .recalc = {.arguments = ""},
     .load = {.division_from_two = true},
     .setting_row = {.plates_column = &BLBox_Itadori},
     .openings = {.faces = &Kaikou_Men_BL6SplitBox, .mark_shift = &Kaikou_Marks_BL_Box,
                  .buttons = Opening_Faces_Upto(2), .listed_faces = 2, .picture = "BL6面ﾎﾞｯｸｽ開口.jpg"},
     .entry_sketch = {.openings = Openings(Openings_Rule::Always)},
     .sketch_scale = {.print = &scale::Print_BL6_Split_Box},
     .sketch_origin = {.entry = Entry_At(-200, 0), .print = {-600, 500}},
     .link_ends = Link_All(Link_Ends::TFD_FG),
     .first_end_list = First_End_List::TFD_FG,
     .area_coefficient = {11, 0, 0},
     .spec_preset = {.seam_setting = &ItaToriBL_Haze[1]},
     .division = {.own_count = true}},
    {.name = "BL5面ﾎﾞｯｸｽ_開口", .check = "NumSet_BLBox_Kaikou",
     .size_slots = {.boxes = "W1 L1 H1 R1 S1 S2"},
     .sketch_scale = {.entry = &scale::Entry_Box, .print = &scale::Print_Box},
     .sketch_origin = {.entry = Entry_At(-200, 0), .print = {-600, 500}},
     .area_coefficient = {10, 0, 0}},
    {.name = "BL6面ﾎﾞｯｸｽ_開口", .check = "NumSet_BLBox_Kaikou",
     .size_slots = {.boxes = "W1 L1 H1 W2 L2 H2 F1 F2 R1 S1 S2"},
     .sketch_scale = {.entry = &scale::Entry_Box, .print = &scale::Print_BL6_Box},
     .sketch_origin = {.entry = Entry_At(-200, 0), .print = {-600, 500}},
     .area_coefficient = {11, 0, 0}},
};

// The family's rows as its check and figure tests register them (mrx6/shapes/shape_rows_fixture.h).
inline constexpr Shape_Family Family = {.stem = "bl_box", .shapes = Rows};

}  // namespace mrx6::bl_box_rows
