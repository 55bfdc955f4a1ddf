#include "mrx6/development/catalogue.h"

namespace mrx6 {

namespace {

constexpr Family_Shape kS_Pipe_Shapes[] = {
    {"S管_R"},
    {"S管_内角"},
    {"S管_両角"},
    {"S管_ﾀｲｺ"},
    {"S管_R_中直"},
    {"S管_2分割"},
    {"S管_3分割"},
};

}  // namespace

// The S pipes.
constinit const Shape_Family S_Pipe_Family{"s_pipe", Install_S_Pipe, kS_Pipe_Shapes};

}  // namespace mrx6
