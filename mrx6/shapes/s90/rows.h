// The S90 pipes' shape rows: what the entry form, the checks and the sketches read of each shape. The
// development's part of each stands in mrx6/development/s90/descriptor.cpp.
#pragma once
#include "mrx6/common/shape_family.h"
#include "mrx6/common/sketch_scales.h"
#include "mrx6/common/ui_language.h"

namespace mrx6::s90_rows {

// The shape master holds the three 90°S管 names without the underscore. They show W1, H1, F1 and the
// radii R1, R3; every other size of the S follows from these, and no size of theirs is an S1 or S2.
// The joint kinds the specification offers at each end.
inline constexpr const std::string* kS90_Joints[] = {&Word_TFD,    &Word_FG,     &Word_TFD_FG, &Word_In_TFD, &Word_Free_Seam,
                                              &Word_Com_FG, &Word_Don_TFD, &Word_Don_FG, &Word_KD_TFD, &Word_KD_FG};

inline constexpr Family_Shape Rows[] = {
    {.name = "90°S管_R", .check = "NumSet_S90",
     .size_slots = {.boxes = "W1 H1 F1 R1 R3"},
     .master_name = "90°S管R",
     .entry_ends = {2, 1},
     .sketch_scale = {.entry = &scale::Entry_S_Pipe},
     .sketch_origin = {.entry = Entry_At(0, 0), .print = {-100, 0}},
     .link_ends = Link_All(Link_Ends::A)},
    {.name = "90°S管_内角", .check = "NumSet_S90",
     .size_slots = {.boxes = "W1 H1 F1 R1 R3"},
     .master_name = "90°S管内角",
     .sketch_scale = {.entry = &scale::Entry_S_Pipe},
     .sketch_origin = {.entry = Entry_At(0, 0), .print = {-100, 0}},
     .link_ends = Link_All(Link_Ends::A)},
    {.name = "90°S管_両角", .check = "NumSet_S90",
     .size_slots = {.boxes = "W1 H1 F1 R1 R3"},
     .master_name = "90°S管両角",
     .sketch_scale = {.entry = &scale::Entry_S_Pipe},
     .sketch_origin = {.entry = Entry_At(0, 0), .print = {-100, 0}},
     .link_ends = Link_All(Link_Ends::A)},
    {.name = "S90", .check = "NumSet_S90",
     .size_slots = {.boxes = "W1 H1 W2 H2 F1 W3 F2 L1 R1 R2 R3 R4"},
     .recalc = {.arguments = "W1 H1 W2 H2 W3 F1 F2 L1 L2 R1 R2 R3 R4"},
     .sketch_scale = {.entry = &scale::Entry_Divided_S_Pipe, .print = &scale::Print_S_Pipe_Square},
     .sketch_origin = {.entry = Entry_At(0, -500), .print = {0, -150}},
     .own_joint_kinds = {.words = kS90_Joints, .start = &Word_TFD},
     .joined_pairs = {.dim_pair_fix = true}},
};

// The family's rows as its check and figure tests register them (mrx6/shapes/shape_rows_fixture.h).
inline constexpr Shape_Family Family = {.stem = "s90", .shapes = Rows};

}  // namespace mrx6::s90_rows
