/*
 * Publishes nine site fitting shapes and their installer as one family; each row sets a name and
 * leaves other settings at defaults.
 */
#include "mrx6/development/catalogue.h"

namespace mrx6 {

namespace {

constexpr Family_Shape kSite_Fittings_Shapes[] = {
    {"勾配ﾎﾞｯｸｽ"},
    {"勾配閉止板_FG"},
    {"勾配閉止板_共板"},
    {"ﾌｰﾄﾞ角"},
    {"ﾌｰﾄﾞR"},
    {"陣笠_丸"},
    {"陣笠_角"},
    {"消音短管"},
    {"変形短管"},
};

}  // namespace

// The site fittings.
constinit const Shape_Family Site_Fittings_Family{"site_fittings", Install_Site_Fittings, kSite_Fittings_Shapes};

}  // namespace mrx6
