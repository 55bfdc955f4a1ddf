#include "mrx6/development/catalogue.h"

#include <array>

namespace mrx6 {

namespace {

constexpr Family_Shape kRound_Shapes[] = {
    {.name = "丸ｴﾙﾎﾞ_内繋ぎ", .size_correction = Size_Correction::Nothing, .round_duct = true},
    {.name = "丸ｴﾙﾎﾞ_内外繋ぎ", .size_correction = Size_Correction::Nothing, .round_duct = true},
    {.name = "丸ｴﾙﾎﾞ_一筆書き", .size_correction = Size_Correction::Nothing, .round_duct = true},
    {.name = "丸ｴﾙﾎﾞ_外繋ぎ", .size_correction = Size_Correction::Nothing, .round_duct = true},
    {.name = "丸ｴﾙﾎﾞ_横繋ぎ", .size_correction = Size_Correction::Nothing, .round_duct = true},
    {.name = "丸異径ｴﾙﾎﾞ", .size_correction = Size_Correction::Nothing, .round_duct = true},
    {.name = "丸R管", .size_correction = Size_Correction::Nothing, .round_duct = true},
    {.name = "丸T管", .size_correction = Size_Correction::Nothing, .round_duct = true, .takeoff_seam = Takeoff_Seam::T},
    {.name = "丸短管",
     .size_correction = Size_Correction::Nothing,
     .round_duct = true,
     .takeoff_rule = Takeoff_Rule::Round_Short},
    {.name = "丸Y管", .size_correction = Size_Correction::Nothing, .round_duct = true, .takeoff_seam = Takeoff_Seam::Y},
    {.name = "丸ｸﾛｽ管",
     .size_correction = Size_Correction::Nothing,
     .round_duct = true,
     .takeoff_seam = Takeoff_Seam::T},
    {.name = "丸RT管",
     .size_correction = Size_Correction::Nothing,
     .round_duct = true,
     .takeoff_seam = Takeoff_Seam::By_Angle},
    {.name = "丸S管", .size_correction = Size_Correction::Nothing, .round_duct = true},
    {.name = "丸S管_一筆書き", .size_correction = Size_Correction::Nothing, .round_duct = true},
    {.name = "丸ﾋﾟﾝｷｰ",
     .size_correction = Size_Correction::Nothing,
     .round_duct = true,
     .takeoff_seam = Takeoff_Seam::T},
    {.name = "丸異径S管", .size_correction = Size_Correction::Nothing, .round_duct = true},
    {.name = "丸FG", .mirror = Mirror_Always(0, 0), .size_correction = Size_Correction::Nothing, .round_duct = true},
    {.name = "丸WRTYB管",
     .size_correction = Size_Correction::Nothing,
     .round_duct = true,
     .takeoff_seam = Takeoff_Seam::Y},
    {.name = "丸WRE管", .size_correction = Size_Correction::Nothing, .round_duct = true},
    {.name = "丸WOT", .size_correction = Size_Correction::Nothing, .round_duct = true, .takeoff_seam = Takeoff_Seam::T},
    {.name = "丸Oﾋﾟﾝｷｰ", .size_correction = Size_Correction::Nothing, .takeoff_seam = Takeoff_Seam::T},
    {.name = "丸Oｶﾗｰ", .size_correction = Size_Correction::Nothing, .takeoff_seam = Takeoff_Seam::T},
    {.name = "丸TY管", .size_correction = Size_Correction::Nothing, .round_duct = true, .takeoff_seam = Takeoff_Seam::Y},
    {.name = "丸RTY管", .size_correction = Size_Correction::Nothing, .round_duct = true, .takeoff_seam = Takeoff_Seam::Y},
    {.name = "丸両角度短管", .size_correction = Size_Correction::Nothing, .round_duct = true},
    {.name = "丸H管", .size_correction = Size_Correction::Nothing, .round_duct = true, .takeoff_seam = Takeoff_Seam::T},
    // Round names the size correction knows besides those of the entry form.
    {.name = "丸ｴﾙﾎﾞ_分割", .size_correction = Size_Correction::Nothing, .round_duct = true},
    {.name = "丸ﾈｯｸ", .size_correction = Size_Correction::Nothing},
    {.name = "丸ﾈｯｸ板付", .size_correction = Size_Correction::Nothing},
    {.name = "丸WRE90°管", .size_correction = Size_Correction::Nothing, .round_duct = true},
    {.name = "丸RTB管", .size_correction = Size_Correction::Nothing, .round_duct = true},
    {.name = "丸RB管", .size_correction = Size_Correction::Nothing},
};

// The development table's rows of the family: which procedure develops which of its shapes, how, and
// at which view scale.
constexpr auto kRound_Tenkai = [] {
  using namespace tenkai_scale;
  using E = Tenkai_Entry;
  return std::array<Tenkai_Row, 21>{{
      {{"丸ｴﾙﾎﾞ_内繋ぎ", "丸ｴﾙﾎﾞ_内外繋ぎ", "丸ｴﾙﾎﾞ_一筆書き", "丸ｴﾙﾎﾞ_外繋ぎ", "丸ｴﾙﾎﾞ_横繋ぎ"}, E::Plain, "Tenkai_MaruErubo", nullptr, nullptr, PS(s0, s0)},
      {{"丸異径ｴﾙﾎﾞ"}, E::Plain, "Tenkai_MaruIkeiErubo", nullptr, nullptr, PS(s0, s0)},
      {{"丸R管"}, E::Plain, "Tenkai_MaruRKan", nullptr, nullptr, PSM(s0, s0)},
      {{"丸T管"}, E::Maru_AB, "Tenkai_MaruTKan", "Tenkai_MaruTKan_B", nullptr, PSM(s0, s0)},
      {{"丸短管"}, E::Plain, "Tenkai_MaruTankan", nullptr, nullptr, PSM(s0, s0)},
      {{"丸Y管"}, E::Maru_AB, "Tenkai_MaruYKan", "Tenkai_MaruYKan_B", nullptr, PSM(s0, s0)},
      {{"丸ｸﾛｽ管"}, E::Maru_AB, "Tenkai_MaruCross", "Tenkai_MaruCross_B", nullptr, PSM(s0, s0)},
      {{"丸RT管"}, E::Maru_AB, "Tenkai_MaruRTKan", "Tenkai_MaruRTKan_B", nullptr, PSM(s0, s0)},
      {{"丸S管", "丸S管_一筆書き"}, E::Plain, "Tenkai_MaruSKan", nullptr, nullptr, PSM(s0, s0)},
      {{"丸ﾋﾟﾝｷｰ"}, E::Maru_AB, "Tenkai_MaruPinky", "Tenkai_MaruPinky_B", nullptr, PSM(s0, s0)},
      {{"丸異径S管"}, E::Plain, "Tenkai_MaruIkeiSKan", nullptr, nullptr, PSM(s0, s0)},
      {{"丸FG"}, E::Plain, "Tenkai_MaruFG", nullptr, nullptr, PSM(s2, s2)},
      {{"丸WRTYB管"}, E::Plain, "Tenkai_MaruWRTYB", nullptr, nullptr, PSM(s0, s0)},
      {{"丸WRE管"}, E::Plain, "Tenkai_MaruWRE", nullptr, nullptr, PSM(s0, s0)},
      {{"丸WOT"}, E::Plain, "Tenkai_MaruWOT", nullptr, nullptr, PSM(s0, Sl(12))},
      {{"丸Oﾋﾟﾝｷｰ"}, E::Plain, "Tenkai_MaruOPinky", nullptr, nullptr, PSM(s2, Sl(31, 2, 32, 33))},
      {{"丸Oｶﾗｰ"}, E::Plain, "Tenkai_MaruOCollar", nullptr, nullptr, PSM(Sl(12), Sl(13))},
      {{"丸TY管"}, E::Maru_AB, "Tenkai_MaruTYKan", "Tenkai_MaruTYKan_B", nullptr, PSM(s0, Sl(12))},
      {{"丸RTY管"}, E::Maru_AB, "Tenkai_MaruRTYKan", "Tenkai_MaruRTYKan_B", nullptr, PSM(s0, Sl(12))},
      {{"丸両角度短管"}, E::Plain, "Tenkai_MaruRyoKakudoTankan", nullptr, nullptr, PSM(s0, Sl(15))},
      {{"丸H管"}, E::Plain, "Tenkai_MaruHKan", nullptr, nullptr, PSM(s0, Sl(12))},
  }};
}();

}  // namespace

// The round ducts.
constinit const Shape_Family Round_Family{"round", Install_Round, kRound_Shapes, kRound_Tenkai};

}  // namespace mrx6
