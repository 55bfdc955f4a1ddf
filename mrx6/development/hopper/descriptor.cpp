#include "mrx6/development/catalogue.h"

#include <array>

namespace mrx6 {

namespace mrx4 {
namespace {

// The MRX4 transfer's writers of the hoppers and paddles.
constexpr Select_Row kHopper_Rows[] = {{{}, "Inp_Hopper_31"}};
constexpr Select_Row kPaddle_Rows[] = {{{}, "Inp_Hagoita_32"}};
constexpr Select_Row kGarari_Rows[] = {{{T(Eq("2工法ID", 13))}, "Inp_GarariChamber_32"}, {{}, "Inp_GarariChamber_31"}};
constexpr Select_Row kSloped_Hopper_Rows[] = {{{}, "Inp_KoubaiHopper_C6"}};

}  // namespace
}  // namespace mrx4

namespace {

constexpr Family_Shape kHopper_Shapes[] = {
    {.name = "ﾎｯﾊﾟｰ",
     .mirror = Mirror_By_Rule(Mirror_Faces::When::Hopper),
     .size_remap = Size_Remap::Hopper,
     .numbered_parts = true,
     .mrx4_rows = mrx4::kHopper_Rows,
     .mrx4_item = {.spot_element = 16},
     .link_ends = Link_All(Link_Ends::A)},
    {.name = "ﾊｺﾞｲﾀ",
     .mirror = Mirror_By_Rule(Mirror_Faces::When::Hagoita),
     .size_correction = Size_Correction::Hagoita,
     .correction_values = Correction_Values::Box,
     .opening_shift = Opening_Shift::Paddle,
     .joining_seam = Joining_Seam::Paddle,
     .sheet_rule = Sheet_Rule::Hagoita,
     .mrx4_rows = mrx4::kPaddle_Rows,
     .link_ends = Link_End_Lists{Link_Ends::A, Link_Ends::Close, Link_Ends::None, Link_Ends::None}},
    {.name = "ﾎｯﾊﾟｰ天地分割",
     .mirror = Mirror_Always(Piece_Bits({1, 2, 6}), Piece_Bits({3, 4, 5})),
     .size_remap = Size_Remap::Hopper_Top_Bottom,
     .numbered_parts = true,
     .link_ends = Link_All(Link_Ends::A)},
    {.name = "ﾎｯﾊﾟｰﾂﾏ分割",
     .mirror = Mirror_Always(Piece_Bits({1, 5, 6}), Piece_Bits({2, 3, 4})),
     .size_remap = Size_Remap::Hopper_Ends,
     .numbered_parts = true,
     .link_ends = Link_All(Link_Ends::A)},
    {.name = "ﾎｯﾊﾟｰ縦分割",
     .mirror = Mirror_Always(Piece_Bits({1, 2, 7, 8}), Piece_Bits({3, 4, 5, 6})),
     .size_remap = Size_Remap::Hopper_Lengthwise,
     .numbered_parts = true,
     .link_ends = Link_All(Link_Ends::A)},
    {.name = "勾配_ﾎｯﾊﾟｰ",
     .mirror = Mirror_Always(Piece_Bits({1, 4}), Piece_Bits({2, 3})),
     .mrx4_rows = mrx4::kSloped_Hopper_Rows,
     .link_ends = Link_All(Link_Ends::A)},
    {.name = "ﾎｯﾊﾟｰR",
     .mirror = Mirror_By_Rule(Mirror_Faces::When::Hopper_R),
     .size_remap = Size_Remap::Hopper_R,
     .bent_seams = true,
     .link_ends = Link_End_Lists{Link_Ends::A, Link_Ends::B, Link_Ends::A, Link_Ends::A}},
    {.name = "ﾎｯﾊﾟｰ2枚取り",
     .joined_as_duct = true,
     .size_correction = Size_Correction::Hopper2,
     .link_ends = Link_All(Link_Ends::A)},
    {.name = "ｶﾞﾗﾘﾁｬﾝﾊﾞｰ",
     .size_remap = Size_Remap::Garari_Chamber,
     .opening_shift = Opening_Shift::None,
     .joining_seam = Joining_Seam::Paddle,
     .mrx4_rows = mrx4::kGarari_Rows,
     .link_ends = Link_End_Lists{Link_Ends::A, Link_Ends::Close, Link_Ends::None, Link_Ends::None}},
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
