#include "mrx6/development/catalogue.h"
#include "mrx6/development/hood/sketch_scales.h"

namespace mrx6 {

namespace {

constexpr Family_Shape kHood_Shapes[] = {
    {.name = "ﾌｰﾄﾞ箱形",
     .check = "NumSet_Hood",
     .size_slots = {.boxes = "W1 L1 H1"},
     .recalc = {.arguments = "W1 H1 L1"},
     .sketch_scale = {.entry = &scale::Entry_Hood_Box, .print = &scale::Print_Hood_Box},
     .sketch_origin = {.entry = Entry_At(0, 1000), .print = {-500, 300}},
     .sheet_sketch = {.procedure = "Byouga_Hood_Hako", .arguments = "W1 H1 L1", .first_pass = true}},
    {.name = "ﾌｰﾄﾞ山形",
     .check = "NumSet_Hood",
     .size_slots = {.boxes = "W1 L1 H1 C2 C5 C1 C3 C4 C6 S1 S2"},
     .recalc = {.arguments = "W1 H1 L1 C1 C2 C3 C4 C5 C6 S1 S2"},
     .sketch_scale = {.entry = &scale::Entry_Hood_Box, .print = &scale::Print_Hood_Box},
     .sketch_origin = {.entry = Entry_At(0, 1000), .print = {-500, 300}},
     .sheet_sketch = {.procedure = "Byouga_Hood_Yama",
                      .arguments = "W1 H1 L1 C1 C2 C3 C4 C5 C6 S1 S2",
                      .first_pass = true}},
};

}  // namespace

// The box and ridge hoods.
constinit const Shape_Family Hood_Family{.stem = "hood", .install = Install_Hood, .shapes = kHood_Shapes};

}  // namespace mrx6
