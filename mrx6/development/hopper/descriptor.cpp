#include "mrx6/development/catalogue.h"

#include <array>

namespace mrx6 {

namespace {

constexpr Family_Shape kHopper_Shapes[] = {
    {.name = "ﾎｯﾊﾟｰ", .numbered_parts = true},
    {.name = "ﾊｺﾞｲﾀ",
     .size_correction = Size_Correction::Hagoita,
     .opening_shift = Opening_Shift::Paddle,
     .joining_seam = Joining_Seam::Paddle},
    {.name = "ﾎｯﾊﾟｰ天地分割",
     .mirror = Mirror_Always(Piece_Bits({1, 2, 6}), Piece_Bits({3, 4, 5})),
     .numbered_parts = true},
    {.name = "ﾎｯﾊﾟｰﾂﾏ分割",
     .mirror = Mirror_Always(Piece_Bits({1, 5, 6}), Piece_Bits({2, 3, 4})),
     .numbered_parts = true},
    {.name = "ﾎｯﾊﾟｰ縦分割",
     .mirror = Mirror_Always(Piece_Bits({1, 2, 7, 8}), Piece_Bits({3, 4, 5, 6})),
     .numbered_parts = true},
    {.name = "勾配_ﾎｯﾊﾟｰ", .mirror = Mirror_Always(Piece_Bits({1, 4}), Piece_Bits({2, 3}))},
    {.name = "ﾎｯﾊﾟｰR", .bent_seams = true},
    {.name = "ﾎｯﾊﾟｰ2枚取り", .joined_as_duct = true, .size_correction = Size_Correction::Hopper2},
    {.name = "ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", .opening_shift = Opening_Shift::None, .joining_seam = Joining_Seam::Paddle},
};

// The development table's rows of the family: which procedure develops which of its shapes, how, and
// at which view scale.
constexpr auto kHopper_Tenkai = [] {
  using namespace tenkai_scale;
  using E = Tenkai_Entry;
  return std::array<Tenkai_Row, 6>{{
      {{"ﾎｯﾊﾟｰ", "ﾎｯﾊﾟｰ天地分割", "ﾎｯﾊﾟｰﾂﾏ分割", "ﾎｯﾊﾟｰ縦分割"}, E::Hopper_Div, "Tenkai_Hopper", nullptr, nullptr, PS(s0, s2)},
      {{"ﾎｯﾊﾟｰ2枚取り"}, E::Ears, "Tenkai_Hopper_2Mai", nullptr, nullptr, PS(s0, s2)},
      {{"勾配_ﾎｯﾊﾟｰ"}, E::Plain, "Tenkai_KoubaiHopper", nullptr, nullptr, PS(s0, s2)},
      {{"ﾊｺﾞｲﾀ"}, E::Plain, "Tenkai_Hopper", nullptr, nullptr, PS(s0, s2)},
      {{"ﾎｯﾊﾟｰR"}, E::HopperR, "Tenkai_Hopper", "Tenkai_HopperR", nullptr, PS(s0, s2)},
      {{"ｶﾞﾗﾘﾁｬﾝﾊﾞｰ"}, E::Remap, "Tenkai_Hopper", nullptr, "ﾊｺﾞｲﾀ", PS(s0, s2)},
  }};
}();

}  // namespace

// The hoppers, ﾊｺﾞｲﾀ and ｶﾞﾗﾘﾁｬﾝﾊﾞｰ.
constinit const Shape_Family Hopper_Family{"hopper", Install_Hopper, kHopper_Shapes, kHopper_Tenkai};

}  // namespace mrx6
