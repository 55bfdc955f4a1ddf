// The sleeves' shape rows: what the entry form, the checks and the sketches read of each shape. The
// development's part of each stands in mrx6/development/sleeve/descriptor.cpp.
#pragma once
#include "mrx6/common/shape_family.h"
#include "mrx6/common/sketch_scales.h"

namespace mrx6::sleeve_rows {

inline constexpr Family_Shape Rows[] = {
    {.name = "ｽﾘｰﾌﾞ_ﾂﾊﾞ無", .check = "NumSet_Sleeb",
     .size_slots = {.boxes = "W1 H1 L1"},
     .recalc = {.arguments = "W1 H1 L1"},
     .entry_ends = {2, 1},
     .sketch_scale = {.entry = &scale::Entry_Straight, .print = &scale::Print_Sleeve_Tee},
     .sketch_origin = {.entry = Entry_At(0, 0), .print = {-100, 0}},
     .link_ends = Link_All(Link_Ends::A),
     .spec_preset = {.thickness_legs = 0, .joints_by_band = 0, .joints_first = 0b1111, .sixth_material = true},
     .ends_sized_as_end1 = 0b0010},
    {.name = "ｽﾘｰﾌﾞ_ﾂﾊﾞ付", .check = "NumSet_Sleeb",
     .size_slots = {.boxes = "W1 H1 L1 C1"},
     .recalc = {.arguments = "W1 H1 L1 C1"},
     .sketch_scale = {.entry = &scale::Entry_Straight, .print = &scale::Print_Sleeve_Tee},
     .sketch_origin = {.entry = Entry_At(0, 0), .print = {-100, 0}},
     .link_ends = Link_All(Link_Ends::A),
     .spec_preset = {.thickness_legs = 0, .joints_by_band = 0, .joints_first = 0b1111, .sixth_material = true},
     .ends_sized_as_end1 = 0b0010},
};

// The family's rows as its check and figure tests register them (mrx6/shapes/shape_rows_fixture.h).
inline constexpr Shape_Family Family = {.stem = "sleeve", .shapes = Rows};

}  // namespace mrx6::sleeve_rows
