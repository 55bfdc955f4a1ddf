#include "mrx6/development/catalogue.h"

namespace mrx6 {

namespace {

constexpr Family_Shape kHopper_Shapes[] = {
    {"ﾎｯﾊﾟｰ"},
    {"ﾊｺﾞｲﾀ"},
    {"ﾎｯﾊﾟｰ天地分割"},
    {"ﾎｯﾊﾟｰﾂﾏ分割"},
    {"ﾎｯﾊﾟｰ縦分割"},
    {"勾配_ﾎｯﾊﾟｰ"},
    {"ﾎｯﾊﾟｰR"},
    {.name = "ﾎｯﾊﾟｰ2枚取り", .joined_as_duct = true},
    {"ｶﾞﾗﾘﾁｬﾝﾊﾞｰ"},
};

}  // namespace

// The hoppers, ﾊｺﾞｲﾀ and ｶﾞﾗﾘﾁｬﾝﾊﾞｰ.
constinit const Shape_Family Hopper_Family{"hopper", Install_Hopper, kHopper_Shapes};

}  // namespace mrx6
