#include "mrx6/development/catalogue.h"

#include <array>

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

// The development table's rows of the family: which procedure develops which of its shapes, how, and
// at which view scale.
constexpr auto kFixture_Pipe_Tenkai = [] {
  using namespace tenkai_scale;
  using E = Tenkai_Entry;
  return std::array<Tenkai_Row, 2>{{
      {{"器具短管", "器具短管内ﾋｮｯﾄｺ"}, E::Ears, "Tenkai_KiguTan", nullptr, nullptr, PS(s0, s0)},
      {{"器具短管ﾌﾚ", "器具短管ﾌﾚ内ﾋｮｯﾄｺ"}, E::Plain, "Tenkai_KiguTan_Fure", nullptr, nullptr, PS(s0, s2)},
  }};
}();

}  // namespace

// The fixture pipes.
constinit const Shape_Family Fixture_Pipe_Family{"fixture_pipe", Install_Fixture_Pipe, kFixture_Pipe_Shapes, kFixture_Pipe_Tenkai};

}  // namespace mrx6
