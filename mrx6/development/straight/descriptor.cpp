#include "mrx6/development/catalogue.h"

namespace mrx6 {

namespace {

constexpr Family_Shape kStraight_Shapes[] = {
    {.name = "定尺", .joined_as_duct = true},
    {.name = "短管", .joined_as_duct = true},
    {"勾配_直管"},
    {"勾配_短管"},
    {"ﾁｬﾝﾊﾞｰ"},
};

}  // namespace

// The straight ducts and chambers, with the sloped straight pieces.
constinit const Shape_Family Straight_Family{"straight", Install_Straight, kStraight_Shapes};

}  // namespace mrx6
