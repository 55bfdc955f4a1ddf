#include "mrx6/development/catalogue.h"

namespace mrx6 {

namespace {

constexpr Family_Shape kSleeve_Shapes[] = {
    {"ｽﾘｰﾌﾞ_ﾂﾊﾞ無"},
    {"ｽﾘｰﾌﾞ_ﾂﾊﾞ付"},
};

}  // namespace

// The sleeves.
constinit const Shape_Family Sleeve_Family{"sleeve", Install_Sleeve, kSleeve_Shapes};

}  // namespace mrx6
