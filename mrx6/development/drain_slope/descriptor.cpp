#include "mrx6/development/catalogue.h"

namespace mrx6 {

namespace {

constexpr Family_Shape kDrain_Slope_Shapes[] = {
    {"ﾄﾞﾚﾝRR"},
    {"ﾄﾞﾚﾝ直直"},
    {"ﾄﾞﾚﾝR直"},
    {"勾配_ｴﾙﾎﾞ"},
    {"勾配ｴﾙﾎﾞ立"},
    {"角度ﾎｯﾊﾟｰ"},
    {"勾配_S管_R"},
};

}  // namespace

// The drains, sloped elbows, sloped S pipe and angle hopper.
constinit const Shape_Family Drain_Slope_Family{"drain_slope", Install_Drain_Slope, kDrain_Slope_Shapes};

}  // namespace mrx6
