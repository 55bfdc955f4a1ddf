// The elbows' (ｴﾙﾎﾞ, the taper, silencer and variable elbows) shape rows: what the entry form, the checks and
// the sketches read of each shape. The development's part of each stands in
// mrx6/development/elbow/descriptor.cpp.
#pragma once
#include "mrx6/common/shape_family.h"
#include "mrx6/common/sketch_scales.h"
#include "mrx6/shapes/elbow/sketch_scales.h"
#include "mrx6/sketch/opening_faces.h"

namespace mrx6::elbow_rows {

// The entry form's redraw of the variable elbows.
inline constexpr Recalc_Row kKhenEru_Recalc = {.arguments = "W1 H1 W2 H2 F1 F2 R1 R2 Sita1 C1 C2 C3 C4 "
                                                            "C5 C6 L1 L2 R1_Max R2_Max S1 S2 S3 L4"};

// The entry form's redraw of the taper elbows.
inline constexpr Recalc_Row kEruTeper_Recalc = {.arguments = "W1 H1 W2 H2 F1 F2 R1 R2 C1 C2 S1 S2"};

// The entry form's redraw of the silencer elbows.
inline constexpr Recalc_Row kSirentE_Recalc = {.arguments = "W1 H1 W2 H2 F1 F2 R1 L1 L2 S1 C1 C2 C3 C4"};

// What the silencer elbows share; each one's row lists what differs.
inline constexpr Family_Shape kSilencer_Elbow = {
    .size_slots = {.boxes = "W1 H1 W2 F1 F2 L1 C1 C3 C4 C2 L2"},
    .recalc = kSirentE_Recalc,
    .entry_ends = {2, 2},
    .sketch_scale = {.entry = &scale::Entry_Silencer_Elbow, .print = &scale::Print_Silencer_Elbow},
    .sketch_origin = {.entry = Entry_At(0, -500), .print = {-100, 0}},
    .link_ends = Link_All(Link_Ends::A),
    .area_coefficient = {6, 0, 0},
    .guide_vanes = true,
};

// What the variable elbows' kinds share; each kind's row lists what differs.
inline constexpr Family_Shape kVariable_Elbow = {
    .recalc = kKhenEru_Recalc,
    .entry_sketch = {.view3d = true, .radius_legend = Legend_Labels({0, 1, 2, 3, 4})},
    .sketch_scale = {.entry = &scale::Entry_Variable_Elbow, .print = &scale::Print_Variable_Elbow},
    .sketch_origin = {.entry = Entry_At(0, -250)},
    .link_ends = Link_All(Link_Ends::A),
    .insert_joints = true,
    .area_coefficient = {2, 0, 0},
    .mesh_model = true,
};

// The kinds the entry form divides along the bend (by radius, inner side, centre line): their sizes are
// remapped, the division turns the reinforcement off, and the window offers a button per part.
inline constexpr Family_Shape kDivided_Variable_Elbow = With(kVariable_Elbow, [](Family_Shape& r) {
  r.division_options = {.reinforcement_while_undivided = true, .reinforcement_off_when_divided = true};
});

// What the inner, outer and double taper elbows share; each one's row lists what differs.
inline constexpr Family_Shape kTaper_Elbow = {
    .recalc = kEruTeper_Recalc,
    .openings = {.buttons = Opening_Faces_Upto(4), .listed_faces = 4, .base_points_form_only = true},
    .direction_keeps_tenchi = true,
    .entry_ends = {2, 2},
    .sketch_scale = {.entry = &scale::Entry_Elbow, .print = &scale::Print_Elbow},
    .sketch_origin = {.entry = Entry_At(0, -500), .print = {0, -150}},
    .link_ends = Link_All(Link_Ends::A),
    .insert_joints = true,
    .area_coefficient = {1, 0, 0},
    .guide_vanes = true,
};

// The outer and double taper elbows, which the entry form divides by their bend count: their parts are
// numbered and the division's width label stands as a tapered elbow's does.
inline constexpr Family_Shape kDivided_Taper_Elbow = With(kTaper_Elbow, [](Family_Shape& r) {
  r.division = {.count_shown = true};
  r.tapered_division_label = true;
});

inline constexpr Family_Shape Rows[] = {
    {.name = "ｴﾙﾎﾞ", .check = "NumSet_Erubo",
     .size_slots = {.boxes = "W1 H1 W2 H2 F1 F2 R1 R2"},
     .recalc = {.arguments = "W1 H1 W2 H2 F1 F2 R1 R2 UP Sita1=0d Sita2=0d R2_Max"},
     .load = {.end_plate_split = true},
     .division_options = {.angles = true},
     .openings = {.buttons = Opening_Faces_Upto(4), .listed_faces = 4, .listed_more_faces = true,
                  .base_points_form_only = true, .drawn_picture = 4},
     .direction_keeps_tenchi = true,
     .entry_ends = {2, 2},
     .entry_sketch = {.openings = Openings(Openings_Rule::By_Division_Level_End1), .view3d = true,
                      .radius_legend = Legend_Labels({0, 1, 3, 4})},
     .sketch_scale = {.entry = &scale::Entry_Elbow, .print = &scale::Print_Elbow},
     .sketch_origin = {.entry = Entry_At(300, -600), .print = {0, -150}},
     .link_ends = Link_End_Lists{Link_Ends::A, Link_Ends::B, Link_Ends::A, Link_Ends::A},
     .insert_joints = true,
     .area_coefficient = {1, 0, 0},
     .division = {.split = true, .count_shown = true},
     .keep_end_split = {.on_register = true, .on_copies = true},
     .guide_vanes = true},
    Shape_Row(kSilencer_Elbow, {.name = "消音ｴﾙﾎﾞ内Ｒ", .check = "NumSet_SirentE"},
              [](Family_Shape& r) {
                r.load = {.lining_lengths = true};
                r.division = {.count_shown = true};
              }),
    Shape_Row(kSilencer_Elbow, {.name = "消音ｴﾙﾎﾞ内角", .check = "NumSet_SirentE"}),
    Shape_Row(kSilencer_Elbow, {.name = "消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ", .check = "NumSet_SirentE"},
              [](Family_Shape& r) {
                r.load = {.lining_lengths = true};
                r.division = {.count_shown = true};
              }),
    Shape_Row(kDivided_Variable_Elbow, {.name = "可変ｴﾙﾎﾞ_半径", .check = "NumSet_KhenEru"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 H2 L1 L2 Sita1 R1 R2 F1 F2"};
              }),
    Shape_Row(kDivided_Variable_Elbow, {.name = "可変ｴﾙﾎﾞ_内", .check = "NumSet_KhenEru"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 H2 C1 C2 Sita1 R1 R2 F1 F2"};
                r.entry_ends = {2, 2};
              }),
    Shape_Row(kDivided_Variable_Elbow, {.name = "可変ｴﾙﾎﾞ_芯", .check = "NumSet_KhenEru"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 H2 C3 C4 Sita1 R1 R2 F1 F2"};
              }),
    Shape_Row(kVariable_Elbow, {.name = "可変ｴﾙﾎﾞ_高さ", .check = "NumSet_KhenEru"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 H2 S1 S2 S3 R1 R2 F1 F2"};
              }),
    // The diagonal kind's sides take no straight length and draw no ribs worked out from the bend.
    Shape_Row(kVariable_Elbow, {.name = "可変ｴﾙﾎﾞ_対角", .check = "NumSet_KhenEru"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 H2 S1 S3 S2 R1 R2 F1 F2"};
              }),
    {.name = "ﾃｰﾊﾟｰｴﾙﾎﾞ", .check = "NumSet_EruTeper",
     .recalc = kEruTeper_Recalc,
     .direction_keeps_tenchi = true,
     .sketch_figure = false,
     .sketch_scale = {.print = &scale::Print_Elbow},
     .insert_joints = true,
     .area_coefficient = {1, 0, 0}},
    Shape_Row(kTaper_Elbow, {.name = "内ﾃｰﾊﾟｰｴﾙﾎﾞ", .check = "NumSet_EruTeper"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 H2 F1 F2 S1 S2 R2"};
                r.load = {.end_plate_split = true};
                r.openings.drawn_picture = 5;
                r.entry_sketch = {.openings = Openings(Openings_Rule::Level_End1), .view3d = true,
                                  .radius_legend = Legend_Labels({3, 4})};
                r.keep_end_split = {.on_register = true};
              }),
    Shape_Row(kDivided_Taper_Elbow, {.name = "外ﾃｰﾊﾟｰｴﾙﾎﾞ", .check = "NumSet_EruTeper"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 F1 F2 R1 C1 C2"};
                r.openings.drawn_picture = 6;
                r.entry_sketch = {.openings = Openings(Openings_Rule::By_Division), .view3d = true,
                                  .radius_legend = Legend_Labels({0, 1})};
              }),
    Shape_Row(kDivided_Taper_Elbow, {.name = "両ﾃｰﾊﾟｰｴﾙﾎﾞ", .check = "NumSet_EruTeper"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 F1 F2 S1 S2 C1 C2"};
                r.openings.drawn_picture = 7;
                r.entry_sketch = {.openings = Openings(Openings_Rule::By_Division), .view3d = true};
              }),
};

// The family's rows as its check and figure tests register them (mrx6/shapes/shape_rows_fixture.h).
inline constexpr Shape_Family Family = {.stem = "elbow", .shapes = Rows};

}  // namespace mrx6::elbow_rows
