// The tees' and crosses' shape rows: what the entry form, the checks and the sketches read of each shape. The
// development's part of each stands in mrx6/development/tee_cross/descriptor.cpp.
#pragma once
#include "mrx6/common/shape_family.h"
#include "mrx6/common/sketch_scales.h"
#include "mrx6/shapes/tee_cross/sketch_scales.h"

namespace mrx6::tee_cross_rows {

// The entry form's redraw of the T pipes, which reads the size block.
inline constexpr Recalc_Row kTKan_Recalc = {.arguments = ""};

// The entry form's redraw of the cross pipes, on their body length W2 + L1 + L2.
inline constexpr Recalc_Row kCross_Recalc = {.arguments = "Body_Length=W2+L1+L2"};

// What the T pipes with bent or tapered sides share; each one's row lists what differs.
inline constexpr Family_Shape kBent_Tee = {
    .recalc = kTKan_Recalc,
    .entry_sketch = {.radius_legend = Legend_Labels({0, 1})},
    .sketch_scale = {.entry = &scale::Entry_Tee, .print = &scale::Print_Sleeve_Tee},
    .sketch_origin = {.entry = Entry_At(0, -500), .print = {-100, -100}},
    .link_ends = Link_End_Lists{Link_Ends::A, Link_Ends::A, Link_Ends::B, Link_Ends::A},
    .insert_joints = true,
    .area_coefficient = {7, 0, 0},
};

// What the cross pipes with bent or tapered sides share; each one's row lists what differs.
inline constexpr Family_Shape kBent_Cross = {
    .recalc = kCross_Recalc,
    .entry_sketch = {.radius_legend = Legend_Labels({0, 1})},
    .sketch_scale = {.entry = &scale::Entry_Cross, .print = &scale::Print_Cross},
    .sketch_origin = {.entry = Entry_At(600, -500), .print = {0, -200}},
    .link_ends = Link_All(Link_Ends::A),
    .insert_joints = true,
    .area_coefficient = {7, 0, 0},
    .ends_sized_as_end1 = 0b1000,
};

inline constexpr Family_Shape Rows[] = {
    {.name = "T管", .check = "NumSet_TKan",
     .size_slots = {.boxes = "W1 H1 W2 W3 L1 L2 S1 S2 F1 F2"},
     .recalc = kTKan_Recalc,
     .sketch_origin = {.entry = Entry_At(0, -500), .print = {-100, -100}},
     .link_ends = Link_End_Lists{Link_Ends::A, Link_Ends::A, Link_Ends::B, Link_Ends::A},
     .insert_joints = true,
     .area_coefficient = {7, 0, 0}},
    Shape_Row(kBent_Tee, {.name = "T管両R", .check = "NumSet_TKan"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 W3 L1 L2 S1 S2 F1 F2 R1 R2"};
              }),
    Shape_Row(kBent_Tee, {.name = "T管Rﾃｰﾊﾟｰ", .check = "NumSet_TKan"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 W3 L1 L2 S1 S2 F1 F2 R1 C2"};
              }),
    Shape_Row(kBent_Tee, {.name = "T管ﾃｰﾊﾟｰR", .check = "NumSet_TKan"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 W3 L1 L2 S1 S2 F1 F2 R2 C1"};
                r.entry_ends = {3, 2};
              }),
    // Both sides tapered: no radius to label.
    Shape_Row(kBent_Tee, {.name = "T管両ﾃｰﾊﾟｰ", .check = "NumSet_TKan"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 W3 L1 L2 S1 S2 F1 F2 C1 C2"};
                r.entry_sketch = {};
              }),
    {.name = "ｸﾛｽ管", .check = "NumSet_Cross",
     .recalc = kCross_Recalc,
     .sketch_origin = {.entry = Entry_At(600, -500), .print = {0, -200}},
     .link_ends = Link_All(Link_Ends::A),
     .area_coefficient = {7, 0, 0},
     .ends_sized_as_end1 = 0b1000},
    Shape_Row(kBent_Cross, {.name = "ｸﾛｽ管両R", .check = "NumSet_Cross"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 W3 W4 L1 L2 L3 F1 F2 F3 R1 R2 R3 R4"};
              }),
    Shape_Row(kBent_Cross, {.name = "ｸﾛｽ管Rﾃｰﾊﾟｰ", .check = "NumSet_Cross"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 W3 W4 L1 L2 L3 F1 F2 F3 R1 R2 C3 R4"};
              }),
    Shape_Row(kBent_Cross, {.name = "ｸﾛｽ管ﾃｰﾊﾟｰR", .check = "NumSet_Cross"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 W3 W4 L1 L2 L3 F1 F2 F3 C1 R2 R3 R4"};
              }),
    // Both sides tapered: no radius to label.
    Shape_Row(kBent_Cross, {.name = "ｸﾛｽ管両ﾃｰﾊﾟｰ", .check = "NumSet_Cross"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 W3 W4 L1 L2 L3 F1 F2 F3 C1 R2 C3 R4"};
                r.entry_ends = {4, 3};
                r.entry_sketch = {};
              }),
};

// The family's rows as its check and figure tests register them (mrx6/shapes/shape_rows_fixture.h).
inline constexpr Shape_Family Family = {.stem = "tee_cross", .shapes = Rows};

}  // namespace mrx6::tee_cross_rows
