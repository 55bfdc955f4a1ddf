#include "mrx6/development/catalogue.h"

namespace mrx6 {

namespace {

constexpr Family_Shape kHood_Shapes[] = {
    {.name = "ﾌｰﾄﾞ箱形", .plate_sketch = {"Byouga_Hood_Hako", "0 1 12"}},
    {.name = "ﾌｰﾄﾞ山形", .plate_sketch = {"Byouga_Hood_Yama", "0 1 12 31 32 33 34 35 36 28 29"}},
};

}  // namespace

// The box and ridge hoods.
constinit const Shape_Family Hood_Family{"hood", Install_Hood, kHood_Shapes};

}  // namespace mrx6
