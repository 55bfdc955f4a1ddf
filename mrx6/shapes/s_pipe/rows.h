// The S pipes' shape rows: what the entry form, the checks and the sketches read of each shape. The
// development's part of each stands in mrx6/development/s_pipe/descriptor.cpp.
#pragma once
#include "mrx6/common/shape_family.h"
#include "mrx6/common/sketch_scales.h"
#include "mrx6/shapes/s_pipe/sketch_scales.h"

namespace mrx6::s_pipe_rows {

// The entry form's redraw of the S pipes.
inline constexpr Recalc_Row kSKan_Recalc = {.arguments = "W1 H1 W2 H2 L1 L2 S1 S2 F2 F1 R1 SitaR1 R2 "
                                                         "SitaR2 R3 SitaR3 R4 SitaR4 C1 C2 C3 C4 Error=0i Rise=UP"};

// What the undivided S pipes share whatever the shape of their bends; each one's row lists what differs.
inline constexpr Family_Shape kS_Pipe = {
    .recalc = kSKan_Recalc,
    .entry_sketch = {.view3d = true},
    .sketch_scale = {.entry = &scale::Entry_S_Pipe, .print = &scale::Print_S_Pipe},
    .sketch_origin = {.entry = Entry_At(0, -500), .print = {0, -150}},
    .link_ends = Link_All(Link_Ends::A),
    .insert_joints = true,
    .area_coefficient = {4, 0, 0},
    .mesh_model = true,
    .joined_pairs = {.dim_line = true, .dim_pair = true, .dim_pair_fix = true},
};

// The S pipes divided into two or three pieces along the bends: their parts are numbered and their
// division marks turn with the pipe's direction. Each one's row lists what differs.
inline constexpr Family_Shape kDivided_S_Pipe = {
    .entry_sketch = {.radius_legend = Legend_Labels({0, 1, 2})},
    .sketch_scale = {.entry = &scale::Entry_Divided_S_Pipe, .print = &scale::Print_Divided_S_Pipe},
    .sketch_origin = {.entry = Entry_At(0, -500), .print = {-300, 200}},
    .link_ends = Link_All(Link_Ends::A),
    .insert_joints = true,
    .marks_by_s_direction = true,
    .joined_pairs = {.dim_pair = true, .dim_pair_fix = true},
};

inline constexpr Family_Shape Rows[] = {
    Shape_Row(kS_Pipe, {.name = "S管_R", .check = "NumSet_SKan"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 F1 W2 H2 L1 S1 S2"};
                r.entry_ends = {2, 3};
              }),
    Shape_Row(kS_Pipe, {.name = "S管_内角", .check = "NumSet_SKan"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 F1 W2 L1 S1 S2 R2 R4"};
              }),
    // Square bends on both sides: no seam runs along a bend.
    Shape_Row(kS_Pipe, {.name = "S管_両角", .check = "NumSet_SKan"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 F1 W2 H2 L1 C1 C3 C2 C4"};
                r.sketch_scale.print = &scale::Print_S_Pipe_Square;
              }),
    Shape_Row(kS_Pipe, {.name = "S管_ﾀｲｺ", .check = "NumSet_SKan"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 F1 W2 H2 L1 S1 S2"};
              }),
    Shape_Row(kS_Pipe, {.name = "S管_R_中直", .check = "NumSet_SKan"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 F1 W2 H2 L1 S1 S2 R1 R3"};
              }),
    Shape_Row(kDivided_S_Pipe, {.name = "S管_2分割", .check = "NumSet_SKan_2Bun"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 H2 F1 L1 S1 S2 W3 H3 R1 R2"};
                r.recalc = {.arguments = "W1 H1 W2 H2 W3 H3 L1 L2 L3 L4 S1 S2 F1 F2 R1 R2 R1_Max R2_Max SitaR1 SitaR2 SitaR3 SitaR4 C1 C2 C3 C4"};
                r.division = {.split = true, .split_pieces = 2, .split_undeveloped = true};
              }),
    Shape_Row(kDivided_S_Pipe, {.name = "S管_3分割", .check = "NumSet_SKan_3Bun"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 F1 W2 H2 L1 C1 C4 W3 H3 W4 H4 R1 R2"};
                r.recalc = {.arguments = "W1 H1 W2 H2 W3 H3 W4 H4 L1 L2 L3 L4 F1 F2 R1 R2 R3 R4 R5 R6 R7 R8 R9 R10 R11 R12 R1_Max R2_Max SitaR1 SitaR2 SitaR3 SitaR4 C1 C2 C3 C4"};
                r.division = {.split = true, .split_pieces = 3, .split_undeveloped = true, .drawn_pieces = 3};
              }),
};

// The family's rows as its check and figure tests register them (mrx6/shapes/shape_rows_fixture.h).
inline constexpr Shape_Family Family = {.stem = "s_pipe", .shapes = Rows};

}  // namespace mrx6::s_pipe_rows
