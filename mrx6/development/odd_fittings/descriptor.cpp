#include "mrx6/development/catalogue.h"

namespace mrx6 {

namespace {

constexpr Family_Shape kOdd_Fittings_Shapes[] = {
    {"消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型"},
    {"広角ｴﾙﾎﾞ"},
    {"広角内角ｴﾙﾎﾞ"},
    {"短管_管末勾配"},
    {"片Rﾊｺﾞｲﾀ"},
    {"半円ﾊｺﾞｲﾀ"},
    {"額縁"},
    {"Y管"},
};

}  // namespace

// The wide-angle elbows, paddles, box silencer elbow, sloped-end short pipe, frame collar and Y pipe.
constinit const Shape_Family Odd_Fittings_Family{"odd_fittings", Install_Odd_Fittings, kOdd_Fittings_Shapes};

}  // namespace mrx6
