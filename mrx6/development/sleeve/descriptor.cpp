#include "mrx6/development/catalogue.h"

namespace mrx6 {

namespace {

constexpr Family_Shape kSleeve_Shapes[] = {
    {.name = "ｽﾘｰﾌﾞ_ﾂﾊﾞ無", .plate_sketch = {"Byouga_Sleeb", "0 1 12"}},
    {.name = "ｽﾘｰﾌﾞ_ﾂﾊﾞ付", .plate_sketch = {"Byouga_Sleeb_Tsuba", "0 1 12 31"}},
};

}  // namespace

// The sleeves.
constinit const Shape_Family Sleeve_Family{"sleeve", Install_Sleeve, kSleeve_Shapes};

}  // namespace mrx6
