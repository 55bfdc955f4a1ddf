#include "mrx6/development/catalogue.h"

#include <array>

namespace mrx6 {

namespace mrx4 {
namespace {

// The MRX4 transfer's writers of the elbows.
constexpr Term Bun_Over_3 = T(Gt("分割数", 3));
constexpr Select_Row kElbow_Rows[] = {
    {{T(Eq(K1, 13)), R1_0}, "Inp_UchiKakuErubo_A1"},
    {{T(Eq(K1, 13))}, "Inp_Erubo_27"},
    {{R1_0, R2_Not_0}, "Inp_UchiKakuErubo_12"},
    {{R1_Not_0, R2_0}, "Inp_SotoKakuErubo_13"},
    {{R1_0, R2_0}, "Inp_UchiSotoKakuErubo_14"},
    {{Bun_Over_3, T(Ne_Col("F1", "R1"), Ne_Col("F2", "R1"))}, "Inp_Erubo_BunPiece_18"},
    {{Bun_Over_3}, "Inp_Erubo_Bun_18"},
    {{}, "Inp_Erubo_11"},
};
constexpr Select_Row kInner_Taper_Rows[] = {{{R2_0}, "Inp_UchiTaperSotoKaku_16"}, {{}, "Inp_UchiTaperErubo_15"}};
constexpr Select_Row kOuter_Taper_Rows[] = {{{}, "Inp_SotoTaperErubo_A8"}};
// A variable elbow with a square inner corner has one writer whatever its kind.
constexpr Select_Row kVariable_Centre_Rows[] = {{{R1_0}, "Inp_KahenUchiKaku_12"}, {{}, "Inp_KahenSin_18"}};
constexpr Select_Row kVariable_Inner_Rows[] = {{{R1_0}, "Inp_KahenUchiKaku_12"}, {{}, "Inp_KahenUchi_17"}};
constexpr Select_Row kVariable_Radius_Rows[] = {{{R1_0}, "Inp_KahenUchiKaku_12"}, {{}, "Inp_KahenHankei_19"}};
constexpr Select_Row kSilencer_R_Rows[] = {{{}, "Inp_SyouonErubo_23"}};
constexpr Select_Row kSilencer_Square_Rows[] = {{{}, "Inp_SyouonErubo_25"}};
constexpr Select_Row kSilencer_Taper_Rows[] = {{{}, "Inp_SyouonErubo_24"}};

}  // namespace
}  // namespace mrx4

namespace {

// A variable elbow turns its side plates 1 and 3 to the back in the left hand, 2 and 4 in the right.
constexpr Mirror_Faces kBend_Mirror =
    Mirror_By_Direction(Piece_Bits({1, 3}), Piece_Bits({2, 4}), Piece_Bits({2, 4}), Piece_Bits({1, 3}));

// The printed sheets' sketch of the variable elbows, drawn in its default proportions.
constexpr Sheet_Sketch kKhenEru_Sketch = {.procedure = "Byouga_KhenEru",
                                          .arguments = "0 1 2 3 8 9 16 17 38 31 32 33 34 "
                                                       "35 36 12 13 49 50 28 29 30 15",
                                          .first_pass = true};

// The entry form's redraw of the variable elbows: the printed sheets' arguments.
constexpr Recalc_Row kKhenEru_Recalc = {.arguments = kKhenEru_Sketch.arguments};

// The printed sheets' sketch of the taper elbows.
constexpr Sheet_Sketch kEruTeper_Sketch = {.procedure = "Byouga_EruTeper",
                                           .arguments = "0 1 2 3 8 9 16 17 31 32 28 29"};

// The entry form's redraw of the taper elbows: the printed sheets' arguments.
constexpr Recalc_Row kEruTeper_Recalc = {.arguments = kEruTeper_Sketch.arguments};

// The printed sheets' sketch of the silencer elbows.
constexpr Sheet_Sketch kSirentE_Sketch = {.procedure = "Byouga_SirentE",
                                          .arguments = "0 1 2 3 8 9 16 12 13 28 31 32 33 34"};

// The entry form's redraw of the silencer elbows: the printed sheets' arguments.
constexpr Recalc_Row kSirentE_Recalc = {.arguments = kSirentE_Sketch.arguments};

constexpr Family_Shape kElbow_Shapes[] = {
    {.name = "ｴﾙﾎﾞ",
     .mirror = Mirror_By_Rule(Mirror_Faces::When::Elbow),
     .size_correction = Size_Correction::Elbow,
     .size_remap = Size_Remap::Elbow,
     .remap_always = true,
     .size_report = Size_Report::Far_End,
     .recalc = {.arguments = "0 1 2 3 8 9 16 17 40 0d 0d 50"},
     .load = {.end_plate_split = true},
     .division_options = Division_Options::Angles,
     .bent_seams = true,
     .joining_seam = Joining_Seam::Elbow,
     .straight_group = 1,
     .curved_side = Curved_Side::Elbow,
     .side_ribs = Side_Ribs::Computed,
     .numbered_parts = true,
     .window = {.end_plates = Window_End_Plates::Elbow,
                .parts = Window_Parts::Divided,
                .end_lengths = Window_End_Lengths::Elbow},
     .sheet_sketch = {.procedure = "Byouga_Erubo", .arguments = "0 1 2 3 8 9 16 17 40 38 39 50"},
     .mrx4_rows = mrx4::kElbow_Rows,
     .link_ends = Link_End_Lists{Link_Ends::A, Link_Ends::B, Link_Ends::A, Link_Ends::A},
     .insert_joints = true,
     .area_coefficient = {1, 0, 0}},
    {.name = "消音ｴﾙﾎﾞ内Ｒ",
     .mirror = Mirror_By_Rule(Mirror_Faces::When::Silencer_Elbow),
     .size_correction = Size_Correction::Silencer_Elbow,
     .size_remap = Size_Remap::Silencer_Elbow,
     .remap_always = true,
     .size_report = Size_Report::Far_End,
     .recalc = kSirentE_Recalc,
     .load = {.silencer_linings = true},
     .bent_seams = true,
     .straight_group = 1,
     .numbered_parts = true,
     .window = {.end_plates = Window_End_Plates::One_Part,
                .parts = Window_Parts::Several,
                .option = Window_Option::Silencer},
     .sheet_sketch = kSirentE_Sketch,
     .mrx4_rows = mrx4::kSilencer_R_Rows,
     .link_ends = Link_All(Link_Ends::A),
     .area_coefficient = {6, 0, 0}},
    {.name = "消音ｴﾙﾎﾞ内角",
     .mirror = Mirror_By_Rule(Mirror_Faces::When::Silencer_Elbow),
     .size_correction = Size_Correction::Silencer_Elbow,
     .size_remap = Size_Remap::Silencer_Elbow,
     .remap_always = true,
     .size_report = Size_Report::Far_End,
     .recalc = kSirentE_Recalc,
     .straight_group = 1,
     .window = {.end_plates = Window_End_Plates::One_Part,
                .parts = Window_Parts::Several,
                .option = Window_Option::Silencer},
     .sheet_sketch = kSirentE_Sketch,
     .mrx4_rows = mrx4::kSilencer_Square_Rows,
     .link_ends = Link_All(Link_Ends::A),
     .area_coefficient = {6, 0, 0}},
    {.name = "消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ",
     .mirror = Mirror_By_Rule(Mirror_Faces::When::Silencer_Elbow),
     .size_correction = Size_Correction::Silencer_Taper,
     .size_remap = Size_Remap::Silencer_Taper_Elbow,
     .remap_always = true,
     .size_report = Size_Report::Far_End,
     .recalc = kSirentE_Recalc,
     .load = {.silencer_linings = true},
     .straight_group = 1,
     .numbered_parts = true,
     .window = {.end_plates = Window_End_Plates::One_Part,
                .parts = Window_Parts::Several,
                .option = Window_Option::Silencer},
     .sheet_sketch = kSirentE_Sketch,
     .mrx4_rows = mrx4::kSilencer_Taper_Rows,
     .link_ends = Link_All(Link_Ends::A),
     .area_coefficient = {6, 0, 0}},
    {.name = "可変ｴﾙﾎﾞ_半径",
     .mirror = kBend_Mirror,
     .size_correction = Size_Correction::Variable_Elbow,
     .size_remap = Size_Remap::Variable_Elbow,
     .recalc = kKhenEru_Recalc,
     .division_options = Division_Options::Reinforcement_Off,
     .bent_seams = true,
     .straight_group = 4,
     .flange_sides = Flange_Sides::Own_Corner,
     .curved_side = Curved_Side::Variable,
     .side_ribs = Side_Ribs::Computed,
     .window = {.parts = Window_Parts::Several},
     .sheet_sketch = kKhenEru_Sketch,
     .mrx4_rows = mrx4::kVariable_Radius_Rows,
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true,
     .area_coefficient = {2, 0, 0}},
    {.name = "可変ｴﾙﾎﾞ_内",
     .mirror = kBend_Mirror,
     .size_correction = Size_Correction::Variable_Elbow,
     .size_remap = Size_Remap::Variable_Elbow,
     .recalc = kKhenEru_Recalc,
     .division_options = Division_Options::Reinforcement_Off,
     .bent_seams = true,
     .straight_group = 4,
     .flange_sides = Flange_Sides::Own_Corner,
     .curved_side = Curved_Side::Variable,
     .side_ribs = Side_Ribs::Computed,
     .square_lead_ends = true,
     .window = {.parts = Window_Parts::Several},
     .sheet_sketch = kKhenEru_Sketch,
     .mrx4_rows = mrx4::kVariable_Inner_Rows,
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true,
     .area_coefficient = {2, 0, 0}},
    {.name = "可変ｴﾙﾎﾞ_芯",
     .mirror = kBend_Mirror,
     .size_correction = Size_Correction::Variable_Elbow,
     .size_remap = Size_Remap::Variable_Elbow,
     .recalc = kKhenEru_Recalc,
     .division_options = Division_Options::Reinforcement_Off,
     .bent_seams = true,
     .straight_group = 4,
     .flange_sides = Flange_Sides::Own_Corner,
     .curved_side = Curved_Side::Variable,
     .side_ribs = Side_Ribs::Computed,
     .window = {.parts = Window_Parts::Several},
     .sheet_sketch = kKhenEru_Sketch,
     .mrx4_rows = mrx4::kVariable_Centre_Rows,
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true,
     .area_coefficient = {2, 0, 0}},
    {.name = "可変ｴﾙﾎﾞ_高さ",
     .mirror = kBend_Mirror,
     .size_correction = Size_Correction::Variable_Elbow,
     .recalc = kKhenEru_Recalc,
     .bent_seams = true,
     .straight_group = 4,
     .flange_sides = Flange_Sides::Own_Corner,
     .curved_side = Curved_Side::Variable,
     .side_ribs = Side_Ribs::Computed,
     .sheet_sketch = kKhenEru_Sketch,
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true,
     .area_coefficient = {2, 0, 0}},
    {.name = "可変ｴﾙﾎﾞ_対角",
     .mirror = kBend_Mirror,
     .size_correction = Size_Correction::Variable_Elbow,
     .recalc = kKhenEru_Recalc,
     .bent_seams = true,
     .flange_sides = Flange_Sides::Own_Corner,
     .curved_side = Curved_Side::Variable,
     .sheet_sketch = kKhenEru_Sketch,
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true,
     .area_coefficient = {2, 0, 0}},
    {.name = "ﾃｰﾊﾟｰｴﾙﾎﾞ",
     .recalc = kEruTeper_Recalc,
     .sketch_figure = false,
     .sheet_sketch = kEruTeper_Sketch,
     .insert_joints = true,
     .area_coefficient = {1, 0, 0}},
    {.name = "内ﾃｰﾊﾟｰｴﾙﾎﾞ",
     .mirror = Mirror_By_Rule(Mirror_Faces::When::Elbow),
     .size_correction = Size_Correction::Elbow,
     .size_remap = Size_Remap::Inner_Taper_Elbow,
     .remap_always = true,
     .size_report = Size_Report::Far_End,
     .recalc = kEruTeper_Recalc,
     .load = {.end_plate_split = true},
     .bent_seams = true,
     .joining_seam = Joining_Seam::Elbow,
     .straight_group = 2,
     .curved_side = Curved_Side::Elbow_Inner_Taper,
     .side_ribs = Side_Ribs::Computed,
     .window = {.end_plates = Window_End_Plates::Taper_Elbow,
                .parts = Window_Parts::Divided,
                .end_lengths = Window_End_Lengths::Split},
     .sheet_sketch = kEruTeper_Sketch,
     .mrx4_rows = mrx4::kInner_Taper_Rows,
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true,
     .area_coefficient = {1, 0, 0}},
    {.name = "外ﾃｰﾊﾟｰｴﾙﾎﾞ",
     .mirror = Mirror_By_Rule(Mirror_Faces::When::Taper_Elbow),
     .size_correction = Size_Correction::Elbow,
     .size_remap = Size_Remap::Outer_Taper_Elbow,
     .remap_always = true,
     .size_report = Size_Report::Far_End,
     .recalc = kEruTeper_Recalc,
     .joining_seam = Joining_Seam::Centre,
     .straight_group = 1,
     .curved_side = Curved_Side::Elbow_Outer_Taper,
     .numbered_parts = true,
     .window = {.end_plates = Window_End_Plates::Taper_Elbow, .parts = Window_Parts::Divided},
     .sheet_sketch = kEruTeper_Sketch,
     .mrx4_rows = mrx4::kOuter_Taper_Rows,
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true,
     .area_coefficient = {1, 0, 0}},
    {.name = "両ﾃｰﾊﾟｰｴﾙﾎﾞ",
     .mirror = Mirror_By_Rule(Mirror_Faces::When::Taper_Elbow),
     .size_correction = Size_Correction::Elbow,
     .size_remap = Size_Remap::Both_Taper_Elbow,
     .remap_always = true,
     .size_report = Size_Report::Far_End,
     .recalc = kEruTeper_Recalc,
     .joining_seam = Joining_Seam::Centre,
     .straight_group = 2,
     .curved_side = Curved_Side::Elbow_Both_Tapers,
     .numbered_parts = true,
     .window = {.end_plates = Window_End_Plates::Taper_Elbow, .parts = Window_Parts::Divided},
     .sheet_sketch = kEruTeper_Sketch,
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true,
     .area_coefficient = {1, 0, 0}},
};

// The development table's rows of the family: which procedure develops which of its shapes, how, and
// at which view scale.
constexpr auto kElbow_Tenkai = [] {
  using namespace tenkai_scale;
  using E = Tenkai_Entry;
  return std::array<Tenkai_Row, 6>{{
      {{"ｴﾙﾎﾞ"}, E::Erubo, "Tenkai_Erubo", "Tenkai_KahenErubo", nullptr, PS(s0, s2)},
      {{"内ﾃｰﾊﾟｰｴﾙﾎﾞ"}, E::Plain, "Tenkai_Erubo", nullptr, nullptr, PS(s0, s2)},
      {{"両ﾃｰﾊﾟｰｴﾙﾎﾞ", "外ﾃｰﾊﾟｰｴﾙﾎﾞ"}, E::Taper_Div, "Tenkai_Erubo", "Tenkai_Erubo_2Mai", nullptr, PS(s0, s2)},
      {{"可変ｴﾙﾎﾞ_半径", "可変ｴﾙﾎﾞ_内", "可変ｴﾙﾎﾞ_芯"}, E::Kahen_Div, "Tenkai_KahenErubo", nullptr, nullptr, PS(s0, s2)},
      {{"可変ｴﾙﾎﾞ_高さ", "可変ｴﾙﾎﾞ_対角"}, E::Plain, "Tenkai_KahenErubo", nullptr, nullptr, PS(s0, s2)},
      {{"消音ｴﾙﾎﾞ内Ｒ", "消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ", "消音ｴﾙﾎﾞ内角"}, E::Sirent_Div, "Tenkai_SirentE", "Tenkai_SirentE_Bun", nullptr, PS(s0, s2)},
  }};
}();

}  // namespace

// The elbows with the taper, silencer and variable elbows.
constinit const Shape_Family Elbow_Family{"elbow", Install_Elbow, kElbow_Shapes, kElbow_Tenkai};

}  // namespace mrx6
