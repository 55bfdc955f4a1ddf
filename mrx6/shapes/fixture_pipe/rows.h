// The fixture stubs' shape rows: what the entry form, the checks and the sketches read of each shape. The
// development's part of each stands in mrx6/development/fixture_pipe/descriptor.cpp.
#pragma once
#include "mrx6/common/shape_family.h"
#include "mrx6/common/sketch_scales.h"
#include "mrx6/shapes/fixture_pipe/sketch_scales.h"

namespace mrx6::fixture_pipe_rows {

// The entry form's redraw of the fixture stubs.
inline constexpr Recalc_Row kKiguTan_Recalc = {.arguments = "W1 H1 L1 W2 H2 C1 C2 C3 C4 C5 C6"};

// The entry form's redraw of the offset fixture stubs.
inline constexpr Recalc_Row kKiguTan_Fure_Recalc = {.arguments = "W1 H1 W2 H2 W3 H3 F1 F2 L1 L2 S1 S2 C1 C2 C3 C4 C5 C6"};

// What the family's stubs share; each stub's row lists what differs.
inline constexpr Family_Shape kFixture_Pipe = {
    .sketch_origin = {.entry = Entry_At(200, -500), .print = {100, -1000}},
    .link_ends = Link_All(Link_Ends::A),
    .area_coefficient = {12, 0, 0},
    .spec_preset = {.joints_by_band = 0, .joints_first = 0b1111},
    .joined_pairs = {.dim_pair = true, .dim_pair_fix = true},
};

// The straight fixture stubs, joined as ducts.
inline constexpr Family_Shape kStub = With(kFixture_Pipe, [](Family_Shape& r) {
  r.recalc = kKiguTan_Recalc;
  r.sketch_scale = {.entry = &scale::Entry_Fixture_Pipe, .print = &scale::Print_Fixture_Pipe};
});

// The offset fixture stubs.
inline constexpr Family_Shape kOffset_Stub = With(kFixture_Pipe, [](Family_Shape& r) {
  r.recalc = kKiguTan_Fure_Recalc;
  r.sketch_scale = {.entry = &scale::Entry_Fixture_Pipe_Flex, .print = &scale::Print_Fixture_Pipe};
});

inline constexpr Family_Shape Rows[] = {
    Shape_Row(kStub, {.name = "器具短管", .check = "NumSet_KiguTan"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 L1 C1"};
              }),
    Shape_Row(kStub, {.name = "器具短管内ﾋｮｯﾄｺ", .check = "NumSet_KiguTan"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 C2 W2 C3 C4 H2 C5 L1 C6 C1"};
                r.entry_ends = {1, 0};
                r.link_ends = Link_All(Link_Ends::In_Bend2);
              }),
    Shape_Row(kOffset_Stub, {.name = "器具短管ﾌﾚ", .check = "NumSet_KiguTan_Fure"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 H2 L1 F1 F2 S1 C1 S2"};
              }),
    Shape_Row(kOffset_Stub, {.name = "器具短管ﾌﾚ内ﾋｮｯﾄｺ", .check = "NumSet_KiguTan_Fure"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 C2 W3 H2 C3 H3 L1 C4 F1 F2 S1 C1 S2"};
                r.link_ends = Link_All(Link_Ends::In_Bend2);
              }),
    // The clasp flange has no entry of its own on the form; its row holds the pieces the mirroring turns
    // over when it lies on its side.
    {.name = "抱きフレ", .sketch_figure = false},
};

// The family's rows as its check and figure tests register them (mrx6/shapes/shape_rows_fixture.h).
inline constexpr Shape_Family Family = {.stem = "fixture_pipe", .shapes = Rows};

}  // namespace mrx6::fixture_pipe_rows
