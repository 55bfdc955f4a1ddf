#include "mrx6/development/catalogue.h"

#include <array>

namespace mrx6 {

namespace {

constexpr Family_Shape kStraight_Shapes[] = {
    {.name = "定尺",
     .joined_as_duct = true,
     .mirror = Mirror_Always(0, Piece_Bits({1, 2, 3, 4, 5, 6})),
     .size_correction = Size_Correction::Straight,
     .ears_one = true,
     .plate_taking = Plate_Taking::Straight_Duct,
     .opening_shift = Opening_Shift::Straight_Duct},
    {.name = "短管",
     .joined_as_duct = true,
     .mirror = Mirror_Always(0, Piece_Bits({1, 2, 3, 4, 5, 6})),
     .size_correction = Size_Correction::Straight,
     .ears_one = true,
     .plate_taking = Plate_Taking::Straight_Duct,
     .opening_shift = Opening_Shift::Straight_Duct},
    {"勾配_直管"},
    {.name = "勾配_短管", .size_correction = Size_Correction::Slope_Short},
    {.name = "ﾁｬﾝﾊﾞｰ",
     .mirror = Mirror_Always(0, Piece_Bits({1, 2, 3, 4, 5, 6})),
     .size_correction = Size_Correction::Chamber,
     .opening_shift = Opening_Shift::Chamber},
};

// The development table's rows of the family: which procedure develops which of its shapes, how, and
// at which view scale.
constexpr auto kStraight_Tenkai = [] {
  using namespace tenkai_scale;
  using E = Tenkai_Entry;
  return std::array<Tenkai_Row, 3>{{
      {{"定尺", "短管"}, E::Straight, "Tenkai_Tyokkan", "Tenkai_Tyokkan_Guru", nullptr, PS(s0, Sl(12))},
      {{"ﾁｬﾝﾊﾞｰ"}, E::Chamber, "Tenkai_Tyokkan", "Tenkai_Tyokkan_Guru", nullptr, PS(s0, Sl(12))},
      {{"勾配_短管"}, E::Plain, "Tenkai_KoubaiTankan", nullptr, nullptr, Fixed(4.5)},
  }};
}();

}  // namespace

// The straight ducts and chambers, with the sloped straight pieces.
constinit const Shape_Family Straight_Family{"straight", Install_Straight, kStraight_Shapes, kStraight_Tenkai};

}  // namespace mrx6
