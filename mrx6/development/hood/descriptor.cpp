#include "mrx6/development/catalogue.h"

namespace mrx6 {

namespace {

constexpr Family_Shape kHood_Shapes[] = {
    {"ﾌｰﾄﾞ箱形"},
    {"ﾌｰﾄﾞ山形"},
};

}  // namespace

// The box and ridge hoods.
constinit const Shape_Family Hood_Family{"hood", Install_Hood, kHood_Shapes};

}  // namespace mrx6
