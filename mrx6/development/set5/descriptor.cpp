#include "mrx6/development/catalogue.h"

#include <array>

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
     .correction_values = Correction_Values::Box,
     .opening_shift = Opening_Shift::Deformed_Box,
     .joining_seam = Joining_Seam::Box_Corner},
    {.name = "勾配閉止板_FG",
     .mirror = Mirror_Always(Piece_Bits({1}), 0),
     .size_correction = Size_Correction::Closing,
     .correction_values = Correction_Values::None,
     .opening_shift = Opening_Shift::None},
    {.name = "勾配閉止板_共板",
     .mirror = Mirror_Always(Piece_Bits({1}), 0),
     .size_correction = Size_Correction::Closing,
     .correction_values = Correction_Values::None,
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
    {.name = "変形短管",
     .mirror = Mirror_By_Rule(Mirror_Faces::When::Deformed_Short),
     .size_correction = Size_Correction::Deformed_Short,
     .bent_seams = true},
};

// The development table's rows of the family: which procedure develops which of its shapes, how, and
// at which view scale.
constexpr auto kSet5_Tenkai = [] {
  using namespace tenkai_scale;
  using E = Tenkai_Entry;
  return std::array<Tenkai_Row, 15>{{
      {{"勾配閉止板_FG", "勾配閉止板_共板"}, E::Ears, "Tenkai_KoubaiHeishiban", nullptr, nullptr, {Scale_Kind::PS_Max, s0, Sl(1, 3), 0}},
      {{"広角ｴﾙﾎﾞ"}, E::Plain, "Tenkai_KoukakuErubo", nullptr, nullptr, PS2(s0, s2)},
      {{"広角内角ｴﾙﾎﾞ"}, E::Plain, "Tenkai_KoukakuNaikakuErubo", nullptr, nullptr, PS2(s0, s2)},
      {{"消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型"}, E::Plain, "Tenkai_SirentE_Box", nullptr, nullptr, PS(s0, Sl(6))},
      {{"消音短管"}, E::Plain, "Tenkai_SirentTankan", nullptr, nullptr, PS(s0, Sl(6))},
      {{"片Rﾊｺﾞｲﾀ"}, E::Plain, "Tenkai_KataRHagoita", nullptr, nullptr, PS(s0, s0)},
      {{"半円ﾊｺﾞｲﾀ"}, E::Plain, "Tenkai_HanenHagoita", nullptr, nullptr, PS(s0, s0)},
      {{"額縁"}, E::Plain, "Tenkai_Gakubuchi", nullptr, nullptr, PS(s0, Sl(1))},
      {{"短管_管末勾配"}, E::Plain, "Tenkai_Tankan_Kanmatsu", nullptr, nullptr, PS(s0, s0)},
      {{"Y管"}, E::Plain, "Tenkai_YKan", nullptr, nullptr, PS(s0, Sl(1))},
      {{"勾配ﾎﾞｯｸｽ"}, E::Plain, "Tenkai_KoubaiBox", nullptr, nullptr, PS(s0, s0)},
      {{"ﾌｰﾄﾞR", "ﾌｰﾄﾞ角"}, E::Plain, "Tenkai_Food", nullptr, nullptr, PS(s0, Sl(12))},
      {{"陣笠_丸"}, E::Plain, "Tenkai_Jingasa_Maru", nullptr, nullptr, PS(s0, Sl(12))},
      {{"陣笠_角"}, E::Plain, "Tenkai_Jingasa_Kaku", nullptr, nullptr, PS(s0, Sl(12))},
      {{"変形短管"}, E::Plain, "Tenkai_HenkeiTankan", nullptr, nullptr, PS(s0, Sl(1))},
  }};
}();

}  // namespace

// The later special shapes: the odd fittings and the fittings made to site sizes.
constinit const Shape_Family Set5_Family{"set5", Install_Set5, kSet5_Shapes, kSet5_Tenkai};

}  // namespace mrx6
