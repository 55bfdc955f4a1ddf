#include "mrx6/development/catalogue.h"
#include "mrx6/development/hopper/print_origin.h"
#include "mrx6/development/core/run_steps.h"
#include "mrx6/development/hopper/run_entry.h"
#include "mrx6/development/hopper/sheet_faces.h"
#include "mrx6/entry/hopper/item_load.h"
#include "mrx6/development/hopper/sheet_sketch.h"
#include "mrx6/sketch/opening_faces.h"
#include "mrx6/development/hopper/opening_faces.h"
#include "mrx6/development/hopper/hopper_state_reset.h"
#include "mrx6/development/hopper/size_correction.h"
#include "mrx6/common/sketch_scales.h"
#include "mrx6/development/hopper/sketch_scales.h"
#include "mrx6/development/hopper/size_remap.h"
#include "mrx6/development/core/size_hosei.h"
#include "mrx6/development/hopper/mirror.h"
#include "mrx6/development/hopper/joining_seam.h"
#include "mrx6/development/core/shared_procedures.h"
#include "mrx6/development/hopper/opening_shift.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/hopper/marking_size.h"
#include "mrx6/development/hopper/window_setup.h"
#include "mrx6/development/core/window_panel.h"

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
                                         .arguments = "W1 H1 L1 W2 H2 F1 F2 S1 S2 UP C1 C2",
                                         .prep = &Hopper_Sheet_Prep};

// The entry form's redraw of the hoppers: the printed sheets' arguments.
constexpr Recalc_Row kHopper_Recalc = {.arguments = kHopper_Sketch.arguments};

// The split hoppers' pieces meet at joining seams: their connection edges take no ears.
constexpr Connection_Edge_Rows kSplit_Hopper_Edges = {.earless = true};

// What the hoppers drawn by the hopper's sketch share; each one's row lists what differs.
constexpr Family_Shape kHopper = {.recalc = kHopper_Recalc,
                                  .straight_group = 3,
                                  .sketch_scale = {.entry = &scale::Entry_Hopper, .print = &scale::Print_Hopper},
                                  .sketch_origin = {.entry = Entry_At(0, -500), .print = {-280, 15}},
                                  .sheet_sketch = kHopper_Sketch,
                                  .link_ends = Link_All(Link_Ends::A),
                                  .area_coefficient = {3, 0, 0},
                                  .joined_pairs = {.dim_pair_fix = true}};

// The hoppers split into pieces (top and bottom, at the ends, lengthwise): the pieces meet at joining
// seams, are numbered and get a part button each.
constexpr Family_Shape kSplit_Hopper = With(kHopper, [](Family_Shape& r) {
  r.division_options = {.reinforcement_while_undivided = true};
  r.connection_edges = kSplit_Hopper_Edges;
  r.numbered_parts = true;
  r.window = {.parts = &Part_Buttons_When_Several, .option = &Divided_Hopper_Option};
  r.insert_joints = true;
});

constexpr Family_Shape kHopper_Shapes[] = {
    Shape_Row(kHopper, {.name = "ﾎｯﾊﾟｰ", .check = "NumSet_Hopper"},
              [](Family_Shape& r) {
                r.mirror = Mirror_By_Rule(&Hopper_Mirror);
                r.size_remap = &Hopper_Remap;
                r.size_slots = {.boxes = "W1 H1 W2 H2 L1 F1 F2 S1 S2"};
                r.division_options = {.reinforcement_while_undivided = true};
                r.openings = {.faces = &Kaikou_Men_Hopper,
                              .buttons = Opening_Faces_Upto(4),
                              .listed_faces = 4,
                              .base_points_form_only = true,
                              .drawn_picture = 2};
                r.numbered_parts = true;
                r.window = {.parts = &Part_Buttons_When_Several};
                r.entry_ends = {2, 2};
                r.entry_sketch = {.openings = Openings(Openings_Rule::By_Division), .view3d = true};
                r.mrx4_rows = mrx4::kHopper_Rows;
                r.mrx4_item = {.spot_element = 16};
                r.insert_joints = true;
                r.first_end_list = First_End_List::Up_To_Out_Bend;
                r.division = {.count_shown = true};
                r.two_blank_ends = true;
              }),
    Shape_Row(kHopper, {.name = "ﾊｺﾞｲﾀ", .check = "NumSet_Hopper"},
              [](Family_Shape& r) {
                r.mirror = Mirror_By_Rule(&Hagoita_Mirror);
                r.size_correction = &Hagoita_Correct;
                r.correction_values = &Box_Corrections_Handed;
                r.size_slots = {.boxes = "W1 H1 W2 H2 L1 F1 F2 S1 S2"};
                r.opening_shift = &Paddle_Opening_Shift;
                r.openings = {.faces = &Kaikou_Men_Hagoita,
                              .mark_shift = &Kaikou_Marks_As_Drawn,
                              .print_dims = &Paddle_Print_Dims,
                              .buttons = Opening_Faces_Upto(2),
                              .more_faces = &Paddle_More_Faces,
                              .listed_faces = 2,
                              .picture = "ﾊｺﾞｲﾀ開口.jpg",
                              .top_shift = -20,
                              .corner_openings_clear_seam = true,
                              .on_open = &Paddle_Open};
                r.joining_seam = &Paddle_Joining_Seam;
                r.window = {.end_plates = 2};
                r.marking = {.small_piece = &Paddle_Small_Piece};
                r.entry_sketch = {.openings = Openings(Openings_Rule::Always), .view3d = true};
                r.sketch_scale = {.entry = &scale::Entry_Hopper, .print = &scale::Print_Paddle};
                r.sheet_rule = {.opening_face = &Paddle_Sheet_Face};
                r.mrx4_rows = mrx4::kPaddle_Rows;
                r.link_ends = Link_End_Lists{Link_Ends::A, Link_Ends::Close, Link_Ends::None, Link_Ends::None};
                r.spec_preset = {.joints_by_band = 0b0001, .joints_first = 0b0010};
              }),
    Shape_Row(kSplit_Hopper, {.name = "ﾎｯﾊﾟｰ天地分割", .check = "NumSet_Hopper"},
              [](Family_Shape& r) {
                r.mirror = Mirror_Always(Piece_Bits({1, 2, 6}), Piece_Bits({3, 4, 5}));
                r.size_remap = &Hopper_Top_Bottom_Remap;
                r.size_slots = {.boxes = "W1 H1 W2 H2 L1 F1 F2 S1 S2 C1"};
                r.load = {.split = &Hopper_Split_Top_Bottom};
                r.division = {.count_shown = true};
              }),
    Shape_Row(kSplit_Hopper, {.name = "ﾎｯﾊﾟｰﾂﾏ分割", .check = "NumSet_Hopper"},
              [](Family_Shape& r) {
                r.mirror = Mirror_Always(Piece_Bits({1, 5, 6}), Piece_Bits({2, 3, 4}));
                r.size_remap = &Hopper_Ends_Remap;
                r.size_slots = {.boxes = "W1 H1 W2 H2 L1 F1 F2 S1 S2 C2"};
                r.load = {.split = &Hopper_Split_Ends};
                r.division = {.count_shown = true};
              }),
    Shape_Row(kSplit_Hopper, {.name = "ﾎｯﾊﾟｰ縦分割", .check = "NumSet_Hopper"},
              [](Family_Shape& r) {
                r.mirror = Mirror_Always(Piece_Bits({1, 2, 7, 8}), Piece_Bits({3, 4, 5, 6}));
                r.size_remap = &Hopper_Lengthwise_Remap;
                r.size_slots = {.boxes = "W1 H1 W2 H2 L1 F1 F2 S1 S2 C1 C2"};
                r.load = {.split = &Hopper_Split_Both};
              }),
    Shape_Row(kHopper, {.name = "勾配_ﾎｯﾊﾟｰ", .check = "NumSet_Hopper"},
              [](Family_Shape& r) {
                r.mirror = Mirror_Always(Piece_Bits({1, 4}), Piece_Bits({2, 3}));
                r.size_slots = {.boxes = "W1 H1 W2 H2 L1 F1 F2 S1 S2 UP"};
                r.entry_ends = {2, 1};
                r.sketch_scale = {.entry = &scale::Entry_Sloped_Hopper, .print = &scale::Print_Hopper};
                r.mrx4_rows = mrx4::kSloped_Hopper_Rows;
              }),
    {.name = "ﾎｯﾊﾟｰR",
     .check = "NumSet_HopperR",
     .mirror = Mirror_By_Rule(&Hopper_R_Mirror),
     .size_remap = &Hopper_R_Remap,
     .size_slots = {.boxes = "W1 H1 W2 H2 F1 F2 L1 C1 C2 C3 C4 R1 R3"},
     .recalc = {.arguments = "W1 H1 W2 H2 F1 F2 L1 C1 C2 C3 C4 C5 C6 R1 R2 R3 R4 SitaR1 SitaR2 SitaR3 SitaR4"},
     .openings = {.faces = &Kaikou_Men_HopperR,
                  .mark_shift = &Kaikou_Marks_As_Drawn,
                  .print_dims = &Hopper_R_Print_Dims,
                  .buttons = Opening_Faces_Upto(2),
                  .picture = "ﾎｯﾊﾟｰRﾊｺﾞｲﾀ_開口図.jpg"},
     .bent_seams = true,
     .straight_group = 3,
     .window = {.end_plate_rule = &Hopper_R_End_Plates},
     .entry_sketch = {.openings = Openings(Openings_Rule::Closed_End2_While_Shown, Openings_Rule::Never)},
     .sketch_scale = {.entry = &scale::Entry_Hopper_R, .print = &scale::Print_Hopper_R},
     .sketch_origin = {.entry = Entry_At(0, -500), .print_rule = &Hopper_R_Print_Origin},
     .sheet_sketch = {.procedure = "Byouga_HopperR",
                      .arguments = "W1 H1 W2 H2 F1 F2 L1 C1 C2 C3 C4 C5 C6 R1 R2 R3 R4 SitaR1 SitaR2 SitaR3 SitaR4"},
     .link_ends = Link_End_Lists{Link_Ends::A, Link_Ends::B, Link_Ends::A, Link_Ends::A},
     .insert_joints = true,
     .area_coefficient = {3, 0, 0},
     .joined_pairs = {.dim_pair = true, .dim_pair_fix = true}},
    {.name = "ﾎｯﾊﾟｰ2枚取り",
     .check = "NumSet_Hopper_2Mai",
     .joined_as_duct = true,
     .size_correction = &Hopper2_Correct,
     .size_slots = {.boxes = "W1 H1 W2 L1 S1 S2"},
     .recalc = {.arguments = "W1 H1 W2 H2 F1 L1 L2 S1 S2"},
     .straight_group = 3,
     .flange_sides = {.own_corner = true, .straight_common = true},
     .window = {.frame = &Frame_Without_Joint_Cut, .option = &Two_Plate_Hopper_Option},
     .sketch_scale = {.entry = &scale::Entry_Hopper_Two_Plates, .print = &scale::Print_Hopper_R},
     .sketch_origin = {.entry = Entry_At(0, -500), .print_rule = &Hopper_R_Print_Origin},
     .sheet_sketch = {.procedure = "Byouga_Hopper_2Mai", .arguments = "W1 H1 W2 H2 F1 L1 L1-S1-S2 S1 S2"},
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true,
     .first_end_list = First_End_List::Up_To_Out_Bend,
     .area_coefficient = {3, 0, 0},
     .joined_pairs = {.dim_pair_fix = true}},
    {.name = "ｶﾞﾗﾘﾁｬﾝﾊﾞｰ",
     .check = "NumSet_Garari",
     .size_remap = &Garari_Chamber_Remap,
     .size_slots = {.boxes = "W1 H1 W2 H2 S2 L1 S1"},
     .recalc = {.arguments = "W1 H1 W2 H2 L1 S1 S2 C1"},
     .load = {.offsets = &End2_Offsets_From_End1},
     .opening_shift = &No_Opening_Shift,
     .openings = {.faces = &Kaikou_Men_Garari,
                  .print_dims = &Kaikou_Print_From_Corner,
                  .buttons = Opening_Face_Bit(1),
                  .more_faces = &Louvre_More_Faces,
                  .listed_faces = 3,
                  .picture = "ｶﾞﾗﾘﾁｬﾝﾊﾞｰ開口.jpg",
                  .note = "※ 天板・地板はフレがある場合は開口できません。"},
     .joining_seam = &Paddle_Joining_Seam,
     .straight_group = 3,
     .window = {.end_plates = 2},
     .marking = {.small_piece = &Paddle_Small_Piece},
     .entry_ends = {2, 1},
     .entry_sketch = {.openings = Openings(Openings_Rule::Always), .view3d = true, .ends_centred = true},
     .sketch_scale = {.entry = &scale::Entry_Louvre_Chamber, .print = &scale::Print_Louvre_Chamber},
     .sketch_origin = {.entry = Entry_At(0, -500), .print = {-100, 0}},
     .sheet_sketch = {.procedure = "Byouga_Garari", .arguments = "W1 H1 W2 H2 L1 S1 S2 C1"},
     .mrx4_rows = mrx4::kGarari_Rows,
     .link_ends = Link_End_Lists{Link_Ends::A, Link_Ends::Close, Link_Ends::None, Link_Ends::None},
     .area_coefficient = {3, 0, 0},
     .spec_preset = {.joints_by_band = 0b0001, .joints_first = 0b0010},
     .tenchi_held_for_end2 = true},
};

// The development table's rows of the family: which procedure develops which of its shapes, how, and
// at which view scale.
constexpr auto kHopper_Tenkai = [] {
  using namespace tenkai_scale;
  namespace E = tenkai_entry;
  return std::array<Tenkai_Row, 6>{{
      {{"ﾎｯﾊﾟｰ", "ﾎｯﾊﾟｰ天地分割", "ﾎｯﾊﾟｰﾂﾏ分割", "ﾎｯﾊﾟｰ縦分割"}, E::One_Or_Two_Parts, "Tenkai_Hopper", nullptr, nullptr, PS(s0, s2)},
      {{"ﾎｯﾊﾟｰ2枚取り"}, E::Ears, "Tenkai_Hopper_2Mai", nullptr, nullptr, PS(s0, s2)},
      {{"勾配_ﾎｯﾊﾟｰ"}, E::Plain, shared_tenkai::Sloped_Hopper, nullptr, nullptr, PS(s0, s2)},
      {{"ﾊｺﾞｲﾀ"}, E::Plain, "Tenkai_Hopper", nullptr, nullptr, PS(s0, s2)},
      {{"ﾎｯﾊﾟｰR"}, Hopper_R_Entry, "Tenkai_Hopper", "Tenkai_HopperR", nullptr, PS(s0, s2)},
      {{"ｶﾞﾗﾘﾁｬﾝﾊﾞｰ"}, E::Remap, "Tenkai_Hopper", nullptr, "ﾊｺﾞｲﾀ", PS(s0, s2)},
  }};
}();

}  // namespace

// The hoppers, ﾊｺﾞｲﾀ and ｶﾞﾗﾘﾁｬﾝﾊﾞｰ.
constinit const Shape_Family Hopper_Family{.stem = "hopper",
                                           .install = Install_Hopper,
                                           .reset = Reset_Hopper_Family_State,
                                           .shapes = kHopper_Shapes,
                                           .tenkai = kHopper_Tenkai};

}  // namespace mrx6
