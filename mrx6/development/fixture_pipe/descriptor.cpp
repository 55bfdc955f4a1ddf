#include "mrx6/development/catalogue.h"

namespace mrx6 {

namespace {

constexpr Family_Shape kFixture_Pipe_Shapes[] = {
    {.name = "器具短管",
     .joined_as_duct = true,
     .mirror = Mirror_Always(0, 0),
     .size_correction = Size_Correction::Nothing,
     .stub_end = Stub_End::Own_Joint},
    {.name = "器具短管内ﾋｮｯﾄｺ",
     .joined_as_duct = true,
     .mirror = Mirror_Always(0, 0),
     .size_correction = Size_Correction::Nothing,
     .stub_end = Stub_End::Inner_Bend},
    {.name = "器具短管ﾌﾚ",
     .mirror = Mirror_Always(Piece_Bits({1, 4}), Piece_Bits({2, 3})),
     .size_correction = Size_Correction::Nothing,
     .stub_end = Stub_End::Own_Joint},
    {.name = "器具短管ﾌﾚ内ﾋｮｯﾄｺ",
     .mirror = Mirror_Always(Piece_Bits({1, 4}), Piece_Bits({2, 3})),
     .size_correction = Size_Correction::Nothing,
     .stub_end = Stub_End::Inner_Bend},
};

}  // namespace

// The fixture pipes.
constinit const Shape_Family Fixture_Pipe_Family{"fixture_pipe", Install_Fixture_Pipe, kFixture_Pipe_Shapes};

}  // namespace mrx6
