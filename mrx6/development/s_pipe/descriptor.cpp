#include "mrx6/development/catalogue.h"

namespace mrx6 {

namespace {

constexpr Family_Shape kS_Pipe_Shapes[] = {
    {.name = "S管_R", .mesh_variant = 1},
    {.name = "S管_内角", .mesh_variant = 2},
    {.name = "S管_両角", .mesh_variant = 3},
    {.name = "S管_ﾀｲｺ", .mesh_variant = 4},
    {.name = "S管_R_中直", .mesh_variant = 1},
    {"S管_2分割"},
    {"S管_3分割"},
};

}  // namespace

// The S pipes.
constinit const Shape_Family S_Pipe_Family{"s_pipe", Install_S_Pipe, kS_Pipe_Shapes};

}  // namespace mrx6
