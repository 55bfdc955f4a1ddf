#include "mrx6/development/catalogue.h"

namespace mrx6 {

namespace {

constexpr Family_Shape kHood_Shapes[] = {
    {.name = "ﾌｰﾄﾞ箱形",
     .recalc = {.arguments = "0 1 12"},
     .sheet_sketch = {.procedure = "Byouga_Hood_Hako", .arguments = "0 1 12", .first_pass = true}},
    {.name = "ﾌｰﾄﾞ山形",
     .recalc = {.arguments = "0 1 12 31 32 33 34 35 36 28 29"},
     .sheet_sketch = {.procedure = "Byouga_Hood_Yama",
                      .arguments = "0 1 12 31 32 33 34 35 36 28 29",
                      .first_pass = true}},
};

}  // namespace

// The box and ridge hoods.
constinit const Shape_Family Hood_Family{"hood", Install_Hood, kHood_Shapes};

}  // namespace mrx6
