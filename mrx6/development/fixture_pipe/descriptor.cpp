#include "mrx6/development/catalogue.h"

namespace mrx6 {

namespace {

constexpr Family_Shape kFixture_Pipe_Shapes[] = {
    {.name = "器具短管", .joined_as_duct = true},
    {.name = "器具短管内ﾋｮｯﾄｺ", .joined_as_duct = true},
    {"器具短管ﾌﾚ"},
    {"器具短管ﾌﾚ内ﾋｮｯﾄｺ"},
};

}  // namespace

// The fixture pipes.
constinit const Shape_Family Fixture_Pipe_Family{"fixture_pipe", Install_Fixture_Pipe, kFixture_Pipe_Shapes};

}  // namespace mrx6
