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

// The printed sheets' sketch of the hoppers, widened when small and its length rescaled into bands.
constexpr Sheet_Sketch kHopper_Sketch = {.procedure = "Byouga_Hopper",
                                         .arguments = "0 1 12 2 3 8 9 28 29 40 31 32",
                                         .prep = Sketch_Prep::Hopper};

// The entry form's redraw of the hoppers: the printed sheets' arguments.
constexpr Recalc_Row kHopper_Recalc = {.arguments = kHopper_Sketch.arguments};

// The split hoppers' pieces meet at joining seams: their connection edges take no ears.
constexpr Connection_Edge_Rows kSplit_Hopper_Edges = {.earless = true};

constexpr Family_Shape kHopper_Shapes[] = {
    {.name = "ﾎｯﾊﾟｰ",
     .mirror = Mirror_By_Rule(Mirror_Faces::When::Hopper),
     .size_remap = Size_Remap::Hopper,
     .recalc = kHopper_Recalc,
     .division_options = Division_Options::Reinforcement,
     .straight_group = 3,
     .numbered_parts = true,
     .window = {.parts = Window_Parts::Several},
     .sheet_sketch = kHopper_Sketch,
     .mrx4_rows = mrx4::kHopper_Rows,
     .mrx4_item = {.spot_element = 16},
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true,
     .first_end_list = First_End_List::Up_To_Out_Bend,
     .area_coefficient = {3, 0, 0}},
    {.name = "ﾊｺﾞｲﾀ",
     .mirror = Mirror_By_Rule(Mirror_Faces::When::Hagoita),
     .size_correction = Size_Correction::Hagoita,
     .correction_values = Correction_Values::Box,
     .recalc = kHopper_Recalc,
     .opening_shift = Opening_Shift::Paddle,
     .joining_seam = Joining_Seam::Paddle,
     .straight_group = 3,
     .window = {.end_plates = Window_End_Plates::Two},
     .marking = {.small_piece = Marking_Rows::Small_Piece::Paddle},
     .sheet_rule = Sheet_Rule::Hagoita,
     .sheet_sketch = kHopper_Sketch,
     .mrx4_rows = mrx4::kPaddle_Rows,
     .link_ends = Link_End_Lists{Link_Ends::A, Link_Ends::Close, Link_Ends::None, Link_Ends::None},
     .area_coefficient = {3, 0, 0},
     .spec_preset = {.joints = Spec_Preset::Joints::Chamber}},
    {.name = "ﾎｯﾊﾟｰ天地分割",
     .mirror = Mirror_Always(Piece_Bits({1, 2, 6}), Piece_Bits({3, 4, 5})),
     .size_remap = Size_Remap::Hopper_Top_Bottom,
     .recalc = kHopper_Recalc,
     .load = {.hopper_split = Load_Rules::Hopper_Split::Top_Bottom},
     .division_options = Division_Options::Reinforcement,
     .straight_group = 3,
     .connection_edges = kSplit_Hopper_Edges,
     .numbered_parts = true,
     .window = {.parts = Window_Parts::Several, .option = Window_Option::Division},
     .sheet_sketch = kHopper_Sketch,
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true,
     .area_coefficient = {3, 0, 0}},
    {.name = "ﾎｯﾊﾟｰﾂﾏ分割",
     .mirror = Mirror_Always(Piece_Bits({1, 5, 6}), Piece_Bits({2, 3, 4})),
     .size_remap = Size_Remap::Hopper_Ends,
     .recalc = kHopper_Recalc,
     .load = {.hopper_split = Load_Rules::Hopper_Split::Ends},
     .division_options = Division_Options::Reinforcement,
     .straight_group = 3,
     .connection_edges = kSplit_Hopper_Edges,
     .numbered_parts = true,
     .window = {.parts = Window_Parts::Several, .option = Window_Option::Division},
     .sheet_sketch = kHopper_Sketch,
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true,
     .area_coefficient = {3, 0, 0}},
    {.name = "ﾎｯﾊﾟｰ縦分割",
     .mirror = Mirror_Always(Piece_Bits({1, 2, 7, 8}), Piece_Bits({3, 4, 5, 6})),
     .size_remap = Size_Remap::Hopper_Lengthwise,
     .recalc = kHopper_Recalc,
     .load = {.hopper_split = Load_Rules::Hopper_Split::Both},
     .division_options = Division_Options::Reinforcement,
     .straight_group = 3,
     .connection_edges = kSplit_Hopper_Edges,
     .numbered_parts = true,
     .window = {.parts = Window_Parts::Several, .option = Window_Option::Division},
     .sheet_sketch = kHopper_Sketch,
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true,
     .area_coefficient = {3, 0, 0}},
    {.name = "勾配_ﾎｯﾊﾟｰ",
     .mirror = Mirror_Always(Piece_Bits({1, 4}), Piece_Bits({2, 3})),
     .recalc = kHopper_Recalc,
     .straight_group = 3,
     .sheet_sketch = kHopper_Sketch,
     .mrx4_rows = mrx4::kSloped_Hopper_Rows,
     .link_ends = Link_All(Link_Ends::A),
     .area_coefficient = {3, 0, 0}},
    {.name = "ﾎｯﾊﾟｰR",
     .mirror = Mirror_By_Rule(Mirror_Faces::When::Hopper_R),
     .size_remap = Size_Remap::Hopper_R,
     .recalc = {.arguments = "0 1 2 3 8 9 12 31 32 33 34 35 36 16 17 18 19 41 42 43 44"},
     .bent_seams = true,
     .straight_group = 3,
     .window = {.end_plates = Window_End_Plates::Two_When_Wrapped},
     .sheet_sketch = {.procedure = "Byouga_HopperR",
                      .arguments = "0 1 2 3 8 9 12 31 32 33 34 35 36 16 17 18 19 41 42 43 44"},
     .link_ends = Link_End_Lists{Link_Ends::A, Link_Ends::B, Link_Ends::A, Link_Ends::A},
     .insert_joints = true,
     .area_coefficient = {3, 0, 0}},
    {.name = "ﾎｯﾊﾟｰ2枚取り",
     .joined_as_duct = true,
     .size_correction = Size_Correction::Hopper2,
     .recalc = {.arguments = "0 1 2 3 8 12 13 28 29"},
     .straight_group = 3,
     .flange_sides = Flange_Sides::Straight,
     .window = {.frame = Window_Frame::Public_No_Cut, .option = Window_Option::Hopper_Seam},
     .sheet_sketch = {.procedure = "Byouga_Hopper_2Mai", .arguments = "0 1 2 3 8 12 12-28-29 28 29"},
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true,
     .first_end_list = First_End_List::Up_To_Out_Bend,
     .area_coefficient = {3, 0, 0}},
    {.name = "ｶﾞﾗﾘﾁｬﾝﾊﾞｰ",
     .size_remap = Size_Remap::Garari_Chamber,
     .recalc = {.arguments = "0 1 2 3 12 28 29 31"},
     .load = {.offsets = Load_Rules::Offsets::End2_From_End1},
     .opening_shift = Opening_Shift::None,
     .joining_seam = Joining_Seam::Paddle,
     .straight_group = 3,
     .window = {.end_plates = Window_End_Plates::Two},
     .marking = {.small_piece = Marking_Rows::Small_Piece::Paddle},
     .sheet_sketch = {.procedure = "Byouga_Garari", .arguments = "0 1 2 3 12 28 29 31"},
     .mrx4_rows = mrx4::kGarari_Rows,
     .link_ends = Link_End_Lists{Link_Ends::A, Link_Ends::Close, Link_Ends::None, Link_Ends::None},
     .area_coefficient = {3, 0, 0},
     .spec_preset = {.joints = Spec_Preset::Joints::Chamber}},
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
