#include "mrx6/development/catalogue.h"

#include <array>

namespace mrx6 {

namespace {

// The printed sheets' sketch of the round elbows, whatever their seam layout.
constexpr Sheet_Sketch kMaruErubo_Sketch = {.procedure = "Byouga_MaruErubo", .arguments = "0 16 17 28 29 38 31"};

// The printed sheets' sketch of the round S pipes.
constexpr Sheet_Sketch kMaruSKan_Sketch = {.procedure = "Byouga_MaruSKan", .arguments = "0 8 12 13 14 15 28 29 31 38"};

constexpr Family_Shape kRound_Shapes[] = {
    {.name = "丸ｴﾙﾎﾞ_内繋ぎ", .size_correction = Size_Correction::Nothing, .sheet_sketch = kMaruErubo_Sketch},
    {.name = "丸ｴﾙﾎﾞ_内外繋ぎ", .size_correction = Size_Correction::Nothing, .sheet_sketch = kMaruErubo_Sketch},
    {.name = "丸ｴﾙﾎﾞ_一筆書き", .size_correction = Size_Correction::Nothing, .sheet_sketch = kMaruErubo_Sketch},
    {.name = "丸ｴﾙﾎﾞ_外繋ぎ", .size_correction = Size_Correction::Nothing, .sheet_sketch = kMaruErubo_Sketch},
    {.name = "丸ｴﾙﾎﾞ_横繋ぎ", .size_correction = Size_Correction::Nothing, .sheet_sketch = kMaruErubo_Sketch},
    {.name = "丸異径ｴﾙﾎﾞ",
     .size_correction = Size_Correction::Nothing,
     .sheet_sketch = {.procedure = "Byouga_MaruIkeiErubo", .arguments = "0 2 16 17 28 29 38 31"}},
    {.name = "丸R管",
     .size_correction = Size_Correction::Nothing,
     .sheet_sketch = {.procedure = "Byouga_MaruRKan", .arguments = "0 2 28 29 12 8 9 10 11 16 17 31"}},
    {.name = "丸T管",
     .size_correction = Size_Correction::Nothing,
     .takeoff_seam = Takeoff_Seam::T,
     .sheet_sketch = {.procedure = "Byouga_MaruTKan", .arguments = "0 2 12 13 14 8 9"}},
    {.name = "丸短管",
     .size_correction = Size_Correction::Nothing,
     .sheet_sketch = {.procedure = "Byouga_MaruTankan", .arguments = "0 12 13 38 31 32"},
     .takeoff_rule = Takeoff_Rule::Round_Short},
    {.name = "丸Y管",
     .size_correction = Size_Correction::Nothing,
     .takeoff_seam = Takeoff_Seam::Y,
     .sheet_sketch = {.procedure = "Byouga_MaruYKan", .arguments = "38 0 2 12 13 14 15 8 9"}},
    {.name = "丸ｸﾛｽ管",
     .size_correction = Size_Correction::Nothing,
     .takeoff_seam = Takeoff_Seam::T,
     .sheet_sketch = {.procedure = "Byouga_MaruCross", .arguments = "38 39 0 2 4 12 31 32 33 34 35 36 8 9 10 11"}},
    {.name = "丸RT管",
     .size_correction = Size_Correction::Nothing,
     .takeoff_seam = Takeoff_Seam::By_Angle,
     .sheet_sketch = {.procedure = "Byouga_MaruRTKan", .arguments = "38 0 2 4 12 13 14 31 32 33 8 9 10 11 28 29"}},
    {.name = "丸S管", .size_correction = Size_Correction::Nothing, .sheet_sketch = kMaruSKan_Sketch},
    {.name = "丸S管_一筆書き", .size_correction = Size_Correction::Nothing, .sheet_sketch = kMaruSKan_Sketch},
    {.name = "丸ﾋﾟﾝｷｰ",
     .size_correction = Size_Correction::Nothing,
     .takeoff_seam = Takeoff_Seam::T,
     .sheet_sketch = {.procedure = "Byouga_MaruPinky", .arguments = "38 0 2 12 31 32 33 34 8 9"}},
    {.name = "丸異径S管",
     .size_correction = Size_Correction::Nothing,
     .sheet_sketch = {.procedure = "Byouga_MaruIkeiSKan", .arguments = "0 2 8 9 12 13 14 15 28 29 31 38"}},
    {.name = "丸FG",
     .mirror = Mirror_Always(0, 0),
     .size_correction = Size_Correction::Nothing,
     .sheet_sketch = {.procedure = "Byouga_MaruFG", .arguments = "#350 #450 #400 31 32 33"}},
    {.name = "丸WRTYB管",
     .size_correction = Size_Correction::Nothing,
     .takeoff_seam = Takeoff_Seam::Y,
     .sheet_sketch = {.procedure = "Byouga_MaruWRTYB",
                      .arguments = "38 39 0 2 4 6 12 13 28 29 31 32 33 34 35 36 8 9 10 11 16 41"}},
    {.name = "丸WRE管",
     .size_correction = Size_Correction::Nothing,
     .sheet_sketch = {.procedure = "Byouga_MaruWRE", .arguments = "0 2 4 38 8 9 10 41 31 32 33 34 35 36 37"}},
    {.name = "丸WOT",
     .size_correction = Size_Correction::Nothing,
     .takeoff_seam = Takeoff_Seam::T,
     .sheet_sketch = {.procedure = "Byouga_MaruWOT", .arguments = "0 2 4 8 9 28 29 31 32 33 34 35 36 12"}},
    {.name = "丸Oﾋﾟﾝｷｰ",
     .size_correction = Size_Correction::Nothing,
     .takeoff_seam = Takeoff_Seam::T,
     .sheet_sketch = {.procedure = "Byouga_MaruOPinky", .arguments = "0 2 8 28 31 32 33 34"}},
    {.name = "丸Oｶﾗｰ",
     .size_correction = Size_Correction::Nothing,
     .takeoff_seam = Takeoff_Seam::T,
     .sheet_sketch = {.procedure = "Byouga_MaruOCollar", .arguments = "0 8 28 31 32 33 34 35 12 13"}},
    {.name = "丸TY管",
     .size_correction = Size_Correction::Nothing,
     .takeoff_seam = Takeoff_Seam::Y,
     .sheet_sketch = {.procedure = "Byouga_MaruTYKan", .arguments = "38 0 2 8 9 10 11 31 32 33 12 16"}},
    {.name = "丸RTY管",
     .size_correction = Size_Correction::Nothing,
     .takeoff_seam = Takeoff_Seam::Y,
     .sheet_sketch = {.procedure = "Byouga_MaruRTYKan", .arguments = "38 0 2 4 8 9 10 11 31 32 33 12 13 14 16"}},
    {.name = "丸両角度短管",
     .size_correction = Size_Correction::Nothing,
     .sheet_sketch = {.procedure = "Byouga_MaruRyoKakudoTankan", .arguments = "0 12 13 14 15 38 39 31 32 33"}},
    {.name = "丸H管",
     .size_correction = Size_Correction::Nothing,
     .takeoff_seam = Takeoff_Seam::T,
     .sheet_sketch = {.procedure = "Byouga_MaruHKan", .arguments = "0 2 4 6 12 13 14 15 31 32 33 34 35 36 28 29 30"}},
    // Round names the size correction knows besides those of the entry form.
    {.name = "丸ｴﾙﾎﾞ_分割", .size_correction = Size_Correction::Nothing},
    {.name = "丸ﾈｯｸ", .size_correction = Size_Correction::Nothing},
    {.name = "丸ﾈｯｸ板付", .size_correction = Size_Correction::Nothing},
    {.name = "丸WRE90°管", .size_correction = Size_Correction::Nothing},
    {.name = "丸RTB管", .size_correction = Size_Correction::Nothing},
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
