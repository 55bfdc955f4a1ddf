// The U pipe's shape rows: what the entry form, the checks and the sketches read of each shape. The
// development's part of each stands in mrx6/development/u_pipe/descriptor.cpp.
#pragma once
#include "mrx6/common/shape_family.h"
#include "mrx6/common/sketch_scales.h"
#include "mrx6/shapes/u_pipe/sketch_scales.h"

namespace mrx6::u_pipe_rows {

inline constexpr Family_Shape Rows[] = {
    {.name = "U字管", .check = "NumSet_UjiKan",
     .size_slots = {.boxes = "H1 H2 H3 L1 Sita1 C1 C2 R1 R2 Sita2 C3 C4 R3 R4 W1"},
     .recalc = {.arguments = "W1 H1 H2 H3 L1 C1 C2 C3 C4 C5 C6 C7 R8 R1 R2 R3 R4 Sita1 Sita2 R1_Max R2_Max R9 R10"},
     .entry_sketch = {.radius_legend = Legend_Labels({0, 1, 2, 3, 4})},
     .sketch_scale = {.entry = &scale::Entry_U_Pipe, .print = &scale::Print_U_Pipe},
     .sketch_origin = {.entry = Entry_At(0, 0), .print = {200, 550}},
     .link_ends = Link_All(Link_Ends::A),
     .area_coefficient = {5, 0, 0}},
};

// The family's rows as its check and figure tests register them (mrx6/shapes/shape_rows_fixture.h).
inline constexpr Shape_Family Family = {.stem = "u_pipe", .shapes = Rows};

}  // namespace mrx6::u_pipe_rows
