#include "mrx6/development/catalogue.h"

namespace mrx6 {

namespace {

constexpr Family_Shape kHopper_Shapes[] = {
    {.name = "ﾎｯﾊﾟｰ", .numbered_parts = true},
    {.name = "ﾊｺﾞｲﾀ",
     .size_correction = Size_Correction::Hagoita,
     .opening_shift = Opening_Shift::Paddle,
     .joining_seam = Joining_Seam::Paddle,
     .sheet_rule = Sheet_Rule::Hagoita},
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

}  // namespace

// The hoppers, ﾊｺﾞｲﾀ and ｶﾞﾗﾘﾁｬﾝﾊﾞｰ.
constinit const Shape_Family Hopper_Family{"hopper", Install_Hopper, kHopper_Shapes};

}  // namespace mrx6
