// The square-to-round pieces' shape rows: what the entry form, the checks and the sketches read of each shape.
// The development's part of each stands in mrx6/development/square_to_round/descriptor.cpp.
#pragma once
#include "mrx6/common/shape_family.h"
#include "mrx6/common/sketch_scales.h"
#include "mrx6/shapes/square_to_round/sketch_scales.h"

namespace mrx6::square_to_round_rows {

inline constexpr Family_Shape Rows[] = {
    {.name = "角丸", .check = "NumSet_Kakumaru",
     .size_slots = {.boxes = "W1 H1 R1 F1 F2 L1 C1 C2"},
     .recalc = {.arguments = "W1 H1 L1 R1 F1 F2 C1 C2"},
     .entry_ends = {1, 0},
     .entry_sketch = {.view3d = true},
     .sketch_scale = {.entry = &scale::Entry_Square_To_Round, .print = &scale::Print_Square_To_Round},
     .sketch_origin = {.entry = Entry_At(0, 0), .print = {0, -300}},
     .link_ends = Link_All(Link_Ends::C),
     .fg_joint_first = true,
     .insert_joints = true,
     .area_coefficient = {8, 0, 0},
     .spec_preset = {.end1_joint = 2}},
};

// The family's rows as its check and figure tests register them (mrx6/shapes/shape_rows_fixture.h).
inline constexpr Shape_Family Family = {.stem = "square_to_round", .shapes = Rows};

}  // namespace mrx6::square_to_round_rows
