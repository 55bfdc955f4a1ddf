#include "mrx6/development/catalogue.h"

#include <array>

namespace mrx6 {

namespace {

// The printed sheets' sketch of the square and round-cornered hoods.
constexpr Sheet_Sketch kHood_KakuR_Sketch = {.procedure = "Byouga_Hood_KakuR",
                                             .arguments = "0 1 12 16 31 32 33 34 8 9"};

// The entry form's redraw of the round and square hoods: the printed sheets' arguments.
constexpr Recalc_Row kHood_KakuR_Recalc = {.arguments = kHood_KakuR_Sketch.arguments};

// The printed sheets' sketch of the rain caps.
constexpr Sheet_Sketch kJingasa_Sketch = {.procedure = "Byouga_Jingasa", .arguments = "0 1 12 28"};

// The entry form's redraw of the rain caps: the printed sheets' arguments.
constexpr Recalc_Row kJingasa_Recalc = {.arguments = kJingasa_Sketch.arguments};

// The printed sheets' sketch of the sloped closing plates.
constexpr Sheet_Sketch kKoubaiHeishiban_Sketch = {.procedure = "Byouga_KoubaiHeishiban", .arguments = "0 1 3"};

// The entry form's redraw of the sloped closing plates: the printed sheets' arguments.
constexpr Recalc_Row kKoubaiHeishiban_Recalc = {.arguments = kKoubaiHeishiban_Sketch.arguments};

constexpr Family_Shape kSet5_Shapes[] = {
    {.name = "消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型",
     .mirror = Mirror_Always(Piece_Bits({1}), Piece_Bits({2})),
     .size_correction = Size_Correction::Silencer_Box,
     .recalc = {.arguments = "0 1 2 4 6 8 9 10 11 16 17 12"},
     .window = {.end_plates = Window_End_Plates::Plain},
     .sheet_sketch = {.procedure = "Byouga_SirentE_Box", .arguments = "0 1 2 4 6 8 9 10 11 16 17 12"},
     .area_coefficient = {6, 0, 0}},
    {.name = "広角ｴﾙﾎﾞ",
     .mirror = Mirror_By_Direction(Piece_Bits({2}), Piece_Bits({1}), Piece_Bits({1}), Piece_Bits({2})),
     .size_correction = Size_Correction::Wide_Elbow,
     .recalc = {.arguments = "0 1 2 3 12 13 38 16 17 8 9 10 31 32 33 34"},
     .bent_seams = true,
     .straight_group = 4,
     .wide_slope_cuts = true,
     .wide_arcs = true,
     .window = {.end_plates = Window_End_Plates::Taper_Elbow},
     .sheet_sketch = {.procedure = "Byouga_KoukakuErubo",
                      .arguments = "0 1 2 3 12 13 38 16 17 8 9 10 31 32 33 34",
                      .first_pass = true},
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true,
     .area_coefficient = {2, 0, 0}},
    {.name = "広角内角ｴﾙﾎﾞ",
     .mirror = Mirror_By_Direction(Piece_Bits({2}), Piece_Bits({1}), Piece_Bits({1}), Piece_Bits({2})),
     .size_correction = Size_Correction::Wide_Elbow,
     .recalc = {.arguments = "0 1 2 3 12 13 38 17 8 9 10 31 32 33 34"},
     .bent_seams = true,
     .straight_group = 4,
     .wide_slope_cuts = true,
     .wide_arcs = true,
     .window = {.end_plates = Window_End_Plates::Taper_Elbow},
     .sheet_sketch = {.procedure = "Byouga_KoukakuUchikakuErubo",
                      .arguments = "0 1 2 3 12 13 38 17 8 9 10 31 32 33 34",
                      .first_pass = true},
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true,
     .area_coefficient = {2, 0, 0}},
    {.name = "短管_管末勾配",
     .mirror = Mirror_Always(Piece_Bits({1}), Piece_Bits({2})),
     .recalc = {.arguments = "0 1 2 12 13"},
     .straight_group = 3,
     .window = {.end_plates = Window_End_Plates::Plain_When_Wrapped},
     .sheet_sketch = {.procedure = "Byouga_Tankan_KanmatuKoubai", .arguments = "0 1 2 12 13"},
     .link_ends = Link_End_Lists{Link_Ends::A, Link_Ends::B, Link_Ends::A, Link_Ends::A}},
    {.name = "片Rﾊｺﾞｲﾀ",
     .mirror = Mirror_Always(Piece_Bits({1}), Piece_Bits({2})),
     .size_correction = Size_Correction::Nothing,
     .recalc = {.arguments = "0 1 12 16"},
     .bent_seams = true,
     .straight_group = 3,
     .window = {.end_plates = Window_End_Plates::Plain},
     .sheet_sketch = {.procedure = "Byouga_KataRHagoita", .arguments = "0 1 12 16"},
     .link_ends = Link_All(Link_Ends::A)},
    {.name = "半円ﾊｺﾞｲﾀ",
     .mirror = Mirror_Always(Piece_Bits({1}), Piece_Bits({2})),
     .size_correction = Size_Correction::Nothing,
     .recalc = {.arguments = "0 1 12 13 16"},
     .bent_seams = true,
     .straight_group = 3,
     .wide_arcs = true,
     .window = {.end_plates = Window_End_Plates::Plain},
     .sheet_sketch = {.procedure = "Byouga_HanenHagoita", .arguments = "0 1 12 13 16"},
     .link_ends = Link_All(Link_Ends::A)},
    {.name = "額縁",
     .size_correction = Size_Correction::Nothing,
     .recalc = {.arguments = "0 1 2 3 8 9 10 11 31 32 28 29"},
     .window = {.option = Window_Option::Frame_Plates},
     .sheet_sketch = {.procedure = "Byouga_Gakubuchi", .arguments = "0 1 2 3 8 9 10 11 31 32 28 29"}},
    {.name = "Y管",
     .mirror = Mirror_Always(Piece_Bits({1}), Piece_Bits({2})),
     .recalc = {.arguments = "0 1 2 3 4 5 8 9 31 32 33 34 12 13 14 16 17 18 19"},
     .bent_seams = true,
     .straight_group = 9,
     .sheet_sketch = {.procedure = "Byouga_YKan", .arguments = "0 1 2 3 4 5 8 9 31 32 33 34 12 13 14 16 17 18 19"},
     .link_ends = Link_All(Link_Ends::A)},
    {.name = "勾配ﾎﾞｯｸｽ",
     .mirror = Mirror_Always(Piece_Bits({2}), Piece_Bits({1, 3, 4, 5, 6})),
     .size_correction = Size_Correction::Slope_Box,
     .correction_values = Correction_Values::Box,
     .recalc = {.arguments = "0 12 13 31 1"},
     .opening_shift = Opening_Shift::Deformed_Box,
     .joining_seam = Joining_Seam::Box_Corner,
     .window = {.frame = Window_Frame::Sloped_Box},
     .sheet_sketch = {.procedure = "Byouga_KoubaiBox", .arguments = "0 12 13 31 1"}},
    {.name = "勾配閉止板_FG",
     .mirror = Mirror_Always(Piece_Bits({1}), 0),
     .size_correction = Size_Correction::Closing,
     .correction_values = Correction_Values::None,
     .recalc = kKoubaiHeishiban_Recalc,
     .opening_shift = Opening_Shift::None,
     .report_plates = Report_Plates::Plate,
     .sheet_sketch = kKoubaiHeishiban_Sketch},
    {.name = "勾配閉止板_共板",
     .mirror = Mirror_Always(Piece_Bits({1}), 0),
     .size_correction = Size_Correction::Closing,
     .correction_values = Correction_Values::None,
     .recalc = kKoubaiHeishiban_Recalc,
     .opening_shift = Opening_Shift::None,
     .report_plates = Report_Plates::Plate,
     .sheet_sketch = kKoubaiHeishiban_Sketch},
    {.name = "ﾌｰﾄﾞ角",
     .mirror = Mirror_Always(Piece_Bits({1}), Piece_Bits({2})),
     .size_correction = Size_Correction::Nothing,
     .recalc = kHood_KakuR_Recalc,
     .straight_group = 1,
     .sheet_sketch = kHood_KakuR_Sketch,
     .link_ends = Link_All(Link_Ends::A)},
    {.name = "ﾌｰﾄﾞR",
     .mirror = Mirror_Always(Piece_Bits({1}), Piece_Bits({2})),
     .size_correction = Size_Correction::Nothing,
     .recalc = kHood_KakuR_Recalc,
     .straight_group = 1,
     .sheet_sketch = kHood_KakuR_Sketch,
     .link_ends = Link_All(Link_Ends::A)},
    {.name = "陣笠_丸",
     .size_correction = Size_Correction::Nothing,
     .recalc = kJingasa_Recalc,
     .joining_seam = Joining_Seam::Centre,
     .report_plates = Report_Plates::Plate,
     .window = {.option = Window_Option::Cap_Round},
     .sheet_sketch = kJingasa_Sketch},
    {.name = "陣笠_角",
     .size_correction = Size_Correction::Nothing,
     .recalc = kJingasa_Recalc,
     .setting_row = {.cap_plates = true},
     .joining_seam = Joining_Seam::Centre,
     .report_plates = Report_Plates::Square_Hood,
     .window = {.option = Window_Option::Cap_Square},
     .marking = {.size_text = Marking_Rows::Size_Text::W_L},
     .sheet_sketch = kJingasa_Sketch},
    {.name = "消音短管",
     .size_correction = Size_Correction::Silencer_Pipe,
     .recalc = {.arguments = "0 1 12 13 14 28"},
     .sheet_sketch = {.procedure = "Byouga_SirentTankan", .arguments = "0 1 12 13 14 28"},
     .link_ends = Link_All(Link_Ends::A)},
    {.name = "変形短管",
     .mirror = Mirror_By_Rule(Mirror_Faces::When::Deformed_Short),
     .size_correction = Size_Correction::Deformed_Short,
     .recalc = {.arguments = "0 1 12 8 31 32 33 34 2 16 17"},
     .bent_seams = true,
     .straight_group = 3,
     .window = {.end_plates = Window_End_Plates::Three},
     .sheet_sketch = {.procedure = "Byouga_HenkeiTankan", .arguments = "0 1 12 8 31 32 33 34 2 16 17"}},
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
