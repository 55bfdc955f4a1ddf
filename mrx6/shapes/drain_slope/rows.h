// The drains', sloped elbows' and sloped S pipes' shape rows: what the entry form, the checks and the sketches
// read of each shape. The development's part of each stands in mrx6/development/drain_slope/descriptor.cpp.
#pragma once
#include "mrx6/common/shape_family.h"
#include "mrx6/common/sketch_scales.h"
#include "mrx6/shapes/drain_slope/sketch_scales.h"

namespace mrx6::drain_slope_rows {

// The entry form's redraw of the drains.
inline constexpr Recalc_Row kDoren_Recalc = {.arguments = "W1 H1 W2 H2 F1 F2 F3 R1 R2 R3 C1 C2 C3 C4 R5 S1 S2"};

// The entry form's redraw of the sloped elbows.
inline constexpr Recalc_Row kEruboK_Recalc = {.arguments = "W1 H1 W2 H2 F1 F2 R1 R2 UP"};

// What the drains share; each one's row lists what differs.
inline constexpr Family_Shape kDrain = {
    .recalc = kDoren_Recalc,
    .entry_sketch = {.radius_legend = Legend_Labels({0, 1, 2})},
    .sketch_scale = {.entry = &scale::Entry_Drain, .print = &scale::Print_Sloped_Elbow},
    .sketch_origin = {.entry = Entry_At(300, -1700), .print = {0, -100}},
    .link_ends = Link_All(Link_Ends::A),
    .own_joint_kinds = {.bare = true},
};

// What the sloped elbows, lying and standing, share; each one's row lists what differs.
inline constexpr Family_Shape kSloped_Elbow = {
    .size_slots = {.boxes = "W1 H1 W2 H2 F1 F2 R1 R2 UP"},
    .recalc = kEruboK_Recalc,
    .sketch_scale = {.entry = &scale::Entry_Sloped_Elbow, .print = &scale::Print_Sloped_Elbow},
    .sketch_origin = {.entry = Entry_At(400, -2200), .print = {0, -100}},
    .link_ends = Link_All(Link_Ends::A),
};

inline constexpr Family_Shape Rows[] = {
    Shape_Row(kDrain, {.name = "ﾄﾞﾚﾝRR", .check = "NumSet_Doren"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 F1 F2 R1 F3 R2 C1 C2 R5 S1 S2"};
                r.entry_ends = {2, 1};
              }),
    Shape_Row(kDrain, {.name = "ﾄﾞﾚﾝ直直", .check = "NumSet_Doren"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 F1 F2 R1 F3 C1 C2 C3 R5 S1 S2"};
              }),
    Shape_Row(kDrain, {.name = "ﾄﾞﾚﾝR直", .check = "NumSet_Doren"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 F1 F2 R1 F3 R2 C1 C2 R3 R5 S1 S2"};
              }),
    Shape_Row(kSloped_Elbow, {.name = "勾配_ｴﾙﾎﾞ", .check = "NumSet_EruboK"},
              [](Family_Shape& r) {
                r.master_name = "勾配_ｴﾙﾎ";
                r.entry_ends = {2, 1};
                r.area_coefficient = {1, 0, 0};
              }),
    Shape_Row(kSloped_Elbow, {.name = "勾配ｴﾙﾎﾞ立", .check = "NumSet_EruboK"}),
    {.name = "角度ﾎｯﾊﾟｰ", .check = "NumSet_KakudoHopper",
     .size_slots = {.boxes = "W1 H1 W2 H2 L1 L2 F1 S1 S2 L3 C2"},
     .recalc = {.arguments = "W1 H1 W2 H2 L1 L2 L3 F1 F2 S1 S2 C1 C2"},
     .sketch_scale = {.entry = &scale::Entry_Hopper, .print = &scale::Print_Hopper},
     .sketch_origin = {.entry = Entry_At(0, -500), .print = {-280, 15}},
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true},
    {.name = "勾配_S管_R", .check = "NumSet_KoubaiSKan",
     .size_slots = {.boxes = "W1 H1 F1 W2 H2 L1 S1 S2 R1 R3 UP"},
     .recalc = {.arguments = "W1 H1 W2 H2 L1 L2 S1 S2 F1 F2 R1 R2 R3 R4 UP"},
     .entry_ends = {2, 1},
     .sketch_scale = {.entry = &scale::Entry_Sloped_S_Pipe, .print = &scale::Print_S_Pipe},
     .sketch_origin = {.entry = Entry_At(0, -500), .print = {0, -150}},
     .link_ends = Link_All(Link_Ends::A),
     .area_coefficient = {4, 0, 0}},
};

// The family's rows as its check and figure tests register them (mrx6/shapes/shape_rows_fixture.h).
inline constexpr Shape_Family Family = {.stem = "drain_slope", .shapes = Rows};

}  // namespace mrx6::drain_slope_rows
