#include "mrx6/development/catalogue.h"

namespace mrx6 {

namespace {

constexpr Family_Shape kRound_Shapes[] = {
    {.name = "丸ｴﾙﾎﾞ_内繋ぎ", .size_correction = Size_Correction::Nothing},
    {.name = "丸ｴﾙﾎﾞ_内外繋ぎ", .size_correction = Size_Correction::Nothing},
    {.name = "丸ｴﾙﾎﾞ_一筆書き", .size_correction = Size_Correction::Nothing},
    {.name = "丸ｴﾙﾎﾞ_外繋ぎ", .size_correction = Size_Correction::Nothing},
    {.name = "丸ｴﾙﾎﾞ_横繋ぎ", .size_correction = Size_Correction::Nothing},
    {.name = "丸異径ｴﾙﾎﾞ", .size_correction = Size_Correction::Nothing},
    {.name = "丸R管", .size_correction = Size_Correction::Nothing},
    {.name = "丸T管", .size_correction = Size_Correction::Nothing, .takeoff_seam = Takeoff_Seam::T},
    {.name = "丸短管", .size_correction = Size_Correction::Nothing, .takeoff_rule = Takeoff_Rule::Round_Short},
    {.name = "丸Y管", .size_correction = Size_Correction::Nothing, .takeoff_seam = Takeoff_Seam::Y},
    {.name = "丸ｸﾛｽ管", .size_correction = Size_Correction::Nothing, .takeoff_seam = Takeoff_Seam::T},
    {.name = "丸RT管", .size_correction = Size_Correction::Nothing, .takeoff_seam = Takeoff_Seam::By_Angle},
    {.name = "丸S管", .size_correction = Size_Correction::Nothing},
    {.name = "丸S管_一筆書き", .size_correction = Size_Correction::Nothing},
    {.name = "丸ﾋﾟﾝｷｰ", .size_correction = Size_Correction::Nothing, .takeoff_seam = Takeoff_Seam::T},
    {.name = "丸異径S管", .size_correction = Size_Correction::Nothing},
    {.name = "丸FG", .mirror = Mirror_Always(0, 0), .size_correction = Size_Correction::Nothing},
    {.name = "丸WRTYB管", .size_correction = Size_Correction::Nothing, .takeoff_seam = Takeoff_Seam::Y},
    {.name = "丸WRE管", .size_correction = Size_Correction::Nothing},
    {.name = "丸WOT", .size_correction = Size_Correction::Nothing, .takeoff_seam = Takeoff_Seam::T},
    {.name = "丸Oﾋﾟﾝｷｰ", .size_correction = Size_Correction::Nothing, .takeoff_seam = Takeoff_Seam::T},
    {.name = "丸Oｶﾗｰ", .size_correction = Size_Correction::Nothing, .takeoff_seam = Takeoff_Seam::T},
    {.name = "丸TY管", .size_correction = Size_Correction::Nothing, .takeoff_seam = Takeoff_Seam::Y},
    {.name = "丸RTY管", .size_correction = Size_Correction::Nothing, .takeoff_seam = Takeoff_Seam::Y},
    {.name = "丸両角度短管", .size_correction = Size_Correction::Nothing},
    {.name = "丸H管", .size_correction = Size_Correction::Nothing, .takeoff_seam = Takeoff_Seam::T},
    // Round names the size correction knows besides those of the entry form.
    {.name = "丸ｴﾙﾎﾞ_分割", .size_correction = Size_Correction::Nothing},
    {.name = "丸ﾈｯｸ", .size_correction = Size_Correction::Nothing},
    {.name = "丸ﾈｯｸ板付", .size_correction = Size_Correction::Nothing},
    {.name = "丸WRE90°管", .size_correction = Size_Correction::Nothing},
    {.name = "丸RTB管", .size_correction = Size_Correction::Nothing},
    {.name = "丸RB管", .size_correction = Size_Correction::Nothing},
};

}  // namespace

// The round ducts.
constinit const Shape_Family Round_Family{"round", Install_Round, kRound_Shapes};

}  // namespace mrx6
