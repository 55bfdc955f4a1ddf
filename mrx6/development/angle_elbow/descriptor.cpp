#include "mrx6/development/catalogue.h"

namespace mrx6 {

namespace {

constexpr Family_Shape kAngle_Elbow_Shapes[] = {
    {"勾配角度ｴﾙﾎﾞ_R"},
    {"勾配角度ｴﾙﾎﾞ_内"},
};

}  // namespace

// The bent pieces of the variable elbows and the sloped angle elbow.
constinit const Shape_Family Angle_Elbow_Family{"angle_elbow", Install_Angle_Elbow, kAngle_Elbow_Shapes};

}  // namespace mrx6
