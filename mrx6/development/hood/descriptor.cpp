/*
 * Gives the two hood shapes their printed sheet sketches, both flagged for the first pass, and
 * publishes them with the hood installer as one family. No development rows are attached, so only
 * the sketches are described here.
 */
#include "mrx6/development/catalogue.h"
#include "mrx6/shapes/family_rows.h"
#include "mrx6/shapes/hood/rows.h"

namespace mrx6 {

namespace {

constexpr Family_Shape kHood_Shapes[] = {
    Developed(hood_rows::Rows, "ﾌｰﾄﾞ箱形", [](Family_Shape& r) {
      r.sheet_sketch = {.procedure = "Byouga_Hood_Hako", .arguments = "W1 H1 L1", .first_pass = true};
    }),
    Developed(hood_rows::Rows, "ﾌｰﾄﾞ山形", [](Family_Shape& r) {
      r.sheet_sketch = {.procedure = "Byouga_Hood_Yama", .arguments = "W1 H1 L1 C1 C2 C3 C4 C5 C6 S1 S2",
                        .first_pass = true};
    }),
};

}  // namespace

// Evaluated at compile time, so a mismatch stops the build.
static_assert(Same_Shapes(kHood_Shapes, hood_rows::Rows),
              "a shape row of the family without its development part");

// The box and ridge hoods.
constinit const Shape_Family Hood_Family{.stem = "hood", .install = Install_Hood, .shapes = kHood_Shapes};

}  // namespace mrx6
