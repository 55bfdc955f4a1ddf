// The hoods' shape rows: what the entry form, the checks and the sketches read of each shape. The
// development's part of each stands in mrx6/development/hood/descriptor.cpp.
#pragma once
#include "mrx6/common/shape_family.h"
#include "mrx6/common/sketch_scales.h"
#include "mrx6/shapes/hood/sketch_scales.h"

namespace mrx6::hood_rows {

inline constexpr Family_Shape Rows[] = {
    {.name = "ﾌｰﾄﾞ箱形", .check = "NumSet_Hood",
     .size_slots = {.boxes = "W1 L1 H1"},
     .recalc = {.arguments = "W1 H1 L1"},
     .sketch_scale = {.entry = &scale::Entry_Hood_Box, .print = &scale::Print_Hood_Box},
     .sketch_origin = {.entry = Entry_At(0, 1000), .print = {-500, 300}}},
    {.name = "ﾌｰﾄﾞ山形", .check = "NumSet_Hood",
     .size_slots = {.boxes = "W1 L1 H1 C2 C5 C1 C3 C4 C6 S1 S2"},
     .recalc = {.arguments = "W1 H1 L1 C1 C2 C3 C4 C5 C6 S1 S2"},
     .sketch_scale = {.entry = &scale::Entry_Hood_Box, .print = &scale::Print_Hood_Box},
     .sketch_origin = {.entry = Entry_At(0, 1000), .print = {-500, 300}}},
};

// The family's rows as its check and figure tests register them (mrx6/shapes/shape_rows_fixture.h).
inline constexpr Shape_Family Family = {.stem = "hood", .shapes = Rows};

}  // namespace mrx6::hood_rows
