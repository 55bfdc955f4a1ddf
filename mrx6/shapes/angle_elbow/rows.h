// The sloped angle elbows' shape rows: what the entry form, the checks and the sketches read of each shape.
// The development's part of each stands in mrx6/development/angle_elbow/descriptor.cpp.
#pragma once
#include "mrx6/common/shape_family.h"
#include "mrx6/common/sketch_scales.h"

namespace mrx6::angle_elbow_rows {

// The entry form's redraw of the sloped angle elbows.
inline constexpr Recalc_Row kKoubaiErubo_Recalc = {.arguments = "W1 H1 W2 H2 F1 F2 R1 R2 Sita1 C1 C2 C3 C4 C5 C6 L1 L2 R1_Max R2_Max UP"};

// What the sloped angle elbows share: all but their size boxes.
inline constexpr Family_Shape kSloped_Angle_Elbow = {
    .recalc = kKoubaiErubo_Recalc,
    .entry_ends = {2, 2},
    .entry_sketch = {.radius_legend = Legend_Labels({0, 2})},
    .sketch_scale = {.entry = &scale::Entry_Sloped_Elbow, .print = &scale::Print_Sloped_Elbow},
    .sketch_origin = {.entry = Entry_At(400, -2200), .print = {0, -100}},
    .link_ends = Link_All(Link_Ends::A),
};

inline constexpr Family_Shape Rows[] = {
    // The pieces of the divided elbows and S pipes develop under this name.
    {.name = "可変ｴﾙﾎﾞ",
     .entry_sketch = {.view3d = true, .radius_legend = Legend_Labels({0, 1, 2, 3, 4})},
     .insert_joints = true,
     .mesh_model = true},
    Shape_Row(kSloped_Angle_Elbow, {.name = "勾配角度ｴﾙﾎﾞ_R", .check = "NumSet_KoubaiErubo"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 H2 Sita1 L1 L2 R1 R2 F1 F2 UP"};
              }),
    Shape_Row(kSloped_Angle_Elbow, {.name = "勾配角度ｴﾙﾎﾞ_内", .check = "NumSet_KoubaiErubo"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 H2 Sita1 C1 C2 R1 R2 F1 F2 UP"};
              }),
};

// The family's rows as its check and figure tests register them (mrx6/shapes/shape_rows_fixture.h).
inline constexpr Shape_Family Family = {.stem = "angle_elbow", .shapes = Rows};

}  // namespace mrx6::angle_elbow_rows
