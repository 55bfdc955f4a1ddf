// The five- and six-face boxes' shape rows: what the entry form, the checks and the sketches read of each
// shape. The development's part of each stands in mrx6/development/box/descriptor.cpp.
#pragma once
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/sketch_scales.h"
#include "mrx6/shapes/box/sketch_scales.h"
#include "mrx6/sketch/opening_faces.h"

namespace mrx6::box_rows {

// The entry form's redraw of the six- and five-face boxes.
inline constexpr Recalc_Row kBox_Recalc = {.arguments = "W1 H1 L1 C1 R1 S1 S2"};

// The size string and the redraw's argument string are separate orders: the five-face box lists W1
// L1 H1 while kBox_Recalc takes W1 H1 L1, so neither can be edited by copying the other. One
// argument list serves both plain boxes, though the six-face row offers only three of its seven
// sizes. Button count and listed_faces move together, 6 or 5. Rows of one face count share their
// area coefficient, 9 for six faces and 10 for five, and the two deformed boxes take 9 too. Those
// two also share a check and a size string, so a change to either string has to suit NumSet_HBox_T
// for both.
inline constexpr Family_Shape Rows[] = {
    {.name = "6面ﾎﾞｯｸｽ", .check = "NumSet_Box",
     .size_slots = {.boxes = "W1 L1 H1"},
     .recalc = kBox_Recalc,
     .setting_row = {.plates_column = &Box_ItaTori},
     .openings = {.faces = &Kaikou_Men_SixBox, .buttons = Opening_Faces_Upto(6), .listed_faces = 6,
                  .picture = "6面ﾎﾞｯｸｽ開口.jpg"},
     .entry_sketch = {.openings = Openings(Openings_Rule::Always), .view3d = true},
     .sketch_scale = {.entry = &scale::Entry_Box, .print = &scale::Print_Box},
     .sketch_origin = {.entry = Entry_At(0, 0), .print = {-100, 0}},
     .area_coefficient = {9, 0, 0},
     .spec_preset = {.seam_setting = &ItaTori6Men_Haze}},
    {.name = "5面ﾎﾞｯｸｽ", .check = "NumSet_Box",
     .size_slots = {.boxes = "W1 L1 H1 C1 R1 S1 S2"},
     .recalc = kBox_Recalc,
     .setting_row = {.plates_column = &Box_ItaTori},
     .openings = {.faces = &Kaikou_Men_FiveBox, .buttons = Opening_Faces_Upto(5), .listed_faces = 5,
                  .picture = "5面ﾎﾞｯｸｽ開口.jpg"},
     .entry_sketch = {.openings = Openings(Openings_Rule::Always), .view3d = true},
     .sketch_scale = {.entry = &scale::Entry_Box, .print = &scale::Print_Box},
     .sketch_origin = {.entry = Entry_At(0, 0), .print = {-100, 0}},
     .area_coefficient = {10, 0, 0},
     .spec_preset = {.seam_setting = &ItaTori5Men_Haze}},
    {.name = "6面ﾎﾞｯｸｽ_開口", .check = "NumSet_Box_Kaikou",
     .size_slots = {.boxes = "W1 L1 H1 R1 F1 F2"},
     .sketch_scale = {.entry = &scale::Entry_Box, .print = &scale::Print_Box},
     .sketch_origin = {.entry = Entry_At(0, 0), .print = {-100, 0}},
     .area_coefficient = {9, 0, 0}},
    {.name = "5面ﾎﾞｯｸｽ_開口", .check = "NumSet_Box_Kaikou",
     .size_slots = {.boxes = "W1 L1 H1 C1 R1 F1 F2"},
     .sketch_scale = {.entry = &scale::Entry_Box, .print = &scale::Print_Box},
     .sketch_origin = {.entry = Entry_At(0, 0), .print = {-100, 0}},
     .area_coefficient = {10, 0, 0}},
    {.name = "変形ﾎﾞｯｸｽ_T", .check = "NumSet_HBox_T",
     .size_slots = {.boxes = "W1 H1 C1 C2 C3 F1 F2 F3 F4"},
     .recalc = {.arguments = ""},
     .setting_row = {.plates_column = &Box_ItaTori},
     .openings = {.faces = &Kaikou_Men_HenkeiBoxT, .buttons = Opening_Faces_Upto(6), .listed_faces = 6,
                  .picture = "T型ﾎﾞｯｸｽ開口.jpg"},
     .entry_sketch = {.openings = Openings(Openings_Rule::Always)},
     .sketch_scale = {.entry = &scale::Entry_Deformed_Box_T, .print = &scale::Print_Deformed_Box},
     .sketch_origin = {.entry = Entry_At(0, 0), .print = {-100, 0}},
     .area_coefficient = {9, 0, 0}},
    {.name = "変形ﾎﾞｯｸｽ_山", .check = "NumSet_HBox_T",
     .size_slots = {.boxes = "W1 H1 C1 C2 C3 F1 F2 F3 F4"},
     .sketch_scale = {.print = &scale::Print_Deformed_Box},
     .sketch_origin = {.entry = Entry_At(0, 0), .print = {-100, 0}},
     .area_coefficient = {9, 0, 0}},
};

// The family's rows as its check and figure tests register them (mrx6/shapes/shape_rows_fixture.h).
inline constexpr Shape_Family Family = {.stem = "box", .shapes = Rows};

}  // namespace mrx6::box_rows
