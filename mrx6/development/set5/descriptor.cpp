#include "mrx6/development/catalogue.h"

namespace mrx6 {

namespace {

constexpr Family_Shape kSet5_Shapes[] = {
    {.name = "消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型",
     .mirror = Mirror_Always(Piece_Bits({1}), Piece_Bits({2})),
     .size_correction = Size_Correction::Silencer_Box},
    {.name = "広角ｴﾙﾎﾞ",
     .mirror = Mirror_By_Direction(Piece_Bits({2}), Piece_Bits({1}), Piece_Bits({1}), Piece_Bits({2})),
     .size_correction = Size_Correction::Wide_Elbow,
     .bent_seams = true,
     .link_ends = Link_All(Link_Ends::A)},
    {.name = "広角内角ｴﾙﾎﾞ",
     .mirror = Mirror_By_Direction(Piece_Bits({2}), Piece_Bits({1}), Piece_Bits({1}), Piece_Bits({2})),
     .size_correction = Size_Correction::Wide_Elbow,
     .bent_seams = true,
     .link_ends = Link_All(Link_Ends::A)},
    {.name = "短管_管末勾配",
     .mirror = Mirror_Always(Piece_Bits({1}), Piece_Bits({2})),
     .link_ends = Link_End_Lists{Link_Ends::A, Link_Ends::B, Link_Ends::A, Link_Ends::A}},
    {.name = "片Rﾊｺﾞｲﾀ",
     .mirror = Mirror_Always(Piece_Bits({1}), Piece_Bits({2})),
     .size_correction = Size_Correction::Nothing,
     .bent_seams = true,
     .link_ends = Link_All(Link_Ends::A)},
    {.name = "半円ﾊｺﾞｲﾀ",
     .mirror = Mirror_Always(Piece_Bits({1}), Piece_Bits({2})),
     .size_correction = Size_Correction::Nothing,
     .bent_seams = true,
     .link_ends = Link_All(Link_Ends::A)},
    {.name = "額縁", .size_correction = Size_Correction::Nothing},
    {.name = "Y管",
     .mirror = Mirror_Always(Piece_Bits({1}), Piece_Bits({2})),
     .bent_seams = true,
     .link_ends = Link_All(Link_Ends::A)},
    {.name = "勾配ﾎﾞｯｸｽ",
     .mirror = Mirror_Always(Piece_Bits({2}), Piece_Bits({1, 3, 4, 5, 6})),
     .size_correction = Size_Correction::Slope_Box,
     .opening_shift = Opening_Shift::Deformed_Box,
     .joining_seam = Joining_Seam::Box_Corner},
    {.name = "勾配閉止板_FG",
     .mirror = Mirror_Always(Piece_Bits({1}), 0),
     .size_correction = Size_Correction::Closing,
     .opening_shift = Opening_Shift::None},
    {.name = "勾配閉止板_共板",
     .mirror = Mirror_Always(Piece_Bits({1}), 0),
     .size_correction = Size_Correction::Closing,
     .opening_shift = Opening_Shift::None},
    {.name = "ﾌｰﾄﾞ角",
     .mirror = Mirror_Always(Piece_Bits({1}), Piece_Bits({2})),
     .size_correction = Size_Correction::Nothing,
     .link_ends = Link_All(Link_Ends::A)},
    {.name = "ﾌｰﾄﾞR",
     .mirror = Mirror_Always(Piece_Bits({1}), Piece_Bits({2})),
     .size_correction = Size_Correction::Nothing,
     .link_ends = Link_All(Link_Ends::A)},
    {.name = "陣笠_丸", .size_correction = Size_Correction::Nothing, .joining_seam = Joining_Seam::Centre},
    {.name = "陣笠_角", .size_correction = Size_Correction::Nothing, .joining_seam = Joining_Seam::Centre},
    {.name = "消音短管",
     .size_correction = Size_Correction::Silencer_Pipe,
     .link_ends = Link_All(Link_Ends::A)},
    {.name = "変形短管", .size_correction = Size_Correction::Deformed_Short, .bent_seams = true},
};

}  // namespace

// The later special shapes: the odd fittings and the fittings made to site sizes.
constinit const Shape_Family Set5_Family{"set5", Install_Set5, kSet5_Shapes};

}  // namespace mrx6
