// The beam wraps' shape rows: what the entry form, the checks and the sketches read of each shape. The
// development's part of each stands in mrx6/development/beam_wrap/descriptor.cpp.
#pragma once
#include "mrx6/common/shape_family.h"
#include "mrx6/common/sketch_scales.h"
#include "mrx6/shapes/beam_wrap/print_origin.h"
#include "mrx6/shapes/beam_wrap/sketch_scales.h"

namespace mrx6::beam_wrap_rows {

// Designators must keep Family_Shape's declaration order to compile, and a field a row leaves out
// keeps its default, as entry_ends does in all but the first row. No row lists L4 among its boxes,
// yet each recalc passes it and the ﾊﾘﾏｷ_両角 print origin tests its stored value. That row takes
// the square ladders and a print_rule because its x depends on the item; the others give fixed
// print offsets. ﾊﾘﾏｷ_分割 boxes only C1, C4, C5 and C7 of the seven C values it passes, and derives
// Lfree_A as L1-S1, so 400 and 150 give 250.
inline constexpr Family_Shape Rows[] = {
    {.name = "ﾊﾘﾏｷ_R", .check = "NumSet_Hari_R",
     .size_slots = {.boxes = "H1 H2 H3 F1 F2 L1 L2 L3 S1 S2 Sita1 C1 C2 R2 R1 Sita2 C3 C4 R3 R4 W1"},
     .recalc = {.arguments = "W1 H1 W2 H2 W3 H3 L1 L2 L3 L4 F2 F1 F3 F4 R1 SitaR1 R2 SitaR2 R3 SitaR3 R4 SitaR4 S1 S2 Sita1 Sita2 C1 C2 C3 C4 Error=0i"},
     .entry_ends = {2, 3},
     .sketch_scale = {.entry = &scale::Entry_Beam_Wrap, .print = &scale::Print_Beam_Wrap},
     .sketch_origin = {.entry = Entry_At(0, 0), .print = {-500, 550}},
     .link_ends = Link_All(Link_Ends::A),
     .area_coefficient = {5, 0, 0}},
    {.name = "ﾊﾘﾏｷ_内角", .check = "NumSet_Hari_Uchikaku",
     .size_slots = {.boxes = "H1 H2 H3 F1 F2 L1 L2 L3 Sita1 C1 R1 R2 Sita2 C2 R4 R3 W1"},
     .recalc = {.arguments = "W1 H1 W2 H2 W3 H3 L1 L2 L3 L4 F2 F1 F3 F4 R1 R2 R3 R4 C1 C2 Sita1 Sita2 Error=0i"},
     .sketch_scale = {.entry = &scale::Entry_Beam_Wrap, .print = &scale::Print_Beam_Wrap},
     .sketch_origin = {.entry = Entry_At(0, 0), .print = {-500, 550}},
     .link_ends = Link_All(Link_Ends::A),
     .area_coefficient = {5, 0, 0}},
    {.name = "ﾊﾘﾏｷ_両角", .check = "NumSet_Hari_Ryoukaku",
     .size_slots = {.boxes = "H1 H2 H3 F1 F2 L1 L2 L3 C2 C1 C3 C5 C6 C4 W1 W2 W3 F3 F4"},
     .recalc = {.arguments = "W1 H1 W2 H2 W3 H3 L1 L2 L3 L4 F2 F1 F3 F4 C1 C2 C3 C4 C5 C6 Error=0i"},
     .sketch_scale = {.entry = &scale::Entry_Beam_Wrap_Square, .print = &scale::Print_Beam_Wrap_Square},
     .sketch_origin = {.entry = Entry_At(0, 0), .print_rule = &Beam_Wrap_Square_Print_Origin},
     .link_ends = Link_All(Link_Ends::A),
     .area_coefficient = {5, 0, 0}},
    {.name = "ﾊﾘﾏｷ_分割", .check = "NumSet_Hari_Bun",
     .size_slots = {.boxes = "H1 H2 H3 F1 F2 L1 L2 L3 S1 S2 Sita1 C1 C4 R2 R1 Sita2 C5 C7 R3 R4 W1"},
     .recalc = {.arguments = "W1 H1 H2 H3 L1 L2 L3 L4 F1 F2 F3 F4 S1 S2 R1 R2 R3 R4 Sita1 Sita2 C1 C2 C3 C4 C5 C6 C7 S3 Lfree_A=L1-S1 Lfree_B=L3-S2 R1_Max R2_Max R3_Max=0d R4_Max=0d W3 W4 Ca1=0d Ca2=0d Ca3=0d Ca4=0d Cb4=0d Cb3=0d Cb1=0d Cb2=0d SitaR1 SitaR2 SitaR3 SitaR4 SitaR5 SitaR6 SitaR7 SitaR8"},
     .entry_sketch = {.radius_legend = Legend_Labels({0, 1, 2})},
     .sketch_scale = {.entry = &scale::Entry_Beam_Wrap, .print = &scale::Print_Beam_Wrap},
     .sketch_origin = {.entry = Entry_At(0, 0), .print = {-600, 550}},
     .link_ends = Link_All(Link_Ends::A),
     .area_coefficient = {5, 0, 0},
     .division = {.split = true, .split_pieces = 3, .split_undeveloped = true, .drawn_pieces = 3},
     .mirrored_division_bar = true},
};

// The family's rows as its check and figure tests register them (mrx6/shapes/shape_rows_fixture.h).
inline constexpr Shape_Family Family = {.stem = "beam_wrap", .shapes = Rows};

}  // namespace mrx6::beam_wrap_rows
