// The hoppers', the paddle's and the louvre chamber's shape rows: what the entry form, the checks and the
// sketches read of each shape. The development's part of each stands in
// mrx6/development/hopper/descriptor.cpp.
#pragma once
#include "mrx6/common/shape_family.h"
#include "mrx6/common/sketch_scales.h"
#include "mrx6/shapes/hopper/print_origin.h"
#include "mrx6/shapes/hopper/sketch_scales.h"
#include "mrx6/sketch/opening_faces.h"

namespace mrx6::hopper_rows {

// The entry form's redraw of the hoppers.
inline constexpr Recalc_Row kHopper_Recalc = {.arguments = "W1 H1 L1 W2 H2 F1 F2 S1 S2 UP C1 C2"};

// What the hoppers drawn by the hopper's sketch share; each one's row lists what differs.
inline constexpr Family_Shape kHopper = {
    .recalc = kHopper_Recalc,
    .sketch_scale = {.entry = &scale::Entry_Hopper, .print = &scale::Print_Hopper},
    .sketch_origin = {.entry = Entry_At(0, -500), .print = {-280, 15}},
    .link_ends = Link_All(Link_Ends::A),
    .area_coefficient = {3, 0, 0},
    .joined_pairs = {.dim_pair_fix = true},
};

// The hoppers split into pieces (top and bottom, at the ends, lengthwise): the pieces meet at joining
// seams, are numbered and get a part button each.
inline constexpr Family_Shape kSplit_Hopper = With(kHopper, [](Family_Shape& r) {
  r.division_options = {.reinforcement_while_undivided = true};
  r.insert_joints = true;
});

inline constexpr Family_Shape Rows[] = {
    Shape_Row(kHopper, {.name = "ﾎｯﾊﾟｰ", .check = "NumSet_Hopper"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 H2 L1 F1 F2 S1 S2"};
                r.division_options = {.reinforcement_while_undivided = true};
                r.openings = {.buttons = Opening_Faces_Upto(4), .listed_faces = 4, .base_points_form_only = true,
                              .drawn_picture = 2};
                r.entry_ends = {2, 2};
                r.entry_sketch = {.openings = Openings(Openings_Rule::By_Division), .view3d = true};
                r.insert_joints = true;
                r.first_end_list = First_End_List::Up_To_Out_Bend;
                r.division = {.count_shown = true};
                r.two_blank_ends = true;
              }),
    Shape_Row(kHopper, {.name = "ﾊｺﾞｲﾀ", .check = "NumSet_Hopper"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 H2 L1 F1 F2 S1 S2"};
                r.openings = {.mark_shift = &Kaikou_Marks_As_Drawn, .buttons = Opening_Faces_Upto(2),
                              .listed_faces = 2, .picture = "ﾊｺﾞｲﾀ開口.jpg", .top_shift = -20,
                              .corner_openings_clear_seam = true};
                r.entry_sketch = {.openings = Openings(Openings_Rule::Always), .view3d = true};
                r.sketch_scale = {.entry = &scale::Entry_Hopper, .print = &scale::Print_Paddle};
                r.link_ends = Link_End_Lists{Link_Ends::A, Link_Ends::Close, Link_Ends::None, Link_Ends::None};
                r.spec_preset = {.joints_by_band = 0b0001, .joints_first = 0b0010};
              }),
    Shape_Row(kSplit_Hopper, {.name = "ﾎｯﾊﾟｰ天地分割", .check = "NumSet_Hopper"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 H2 L1 F1 F2 S1 S2 C1"};
                r.division = {.count_shown = true};
              }),
    Shape_Row(kSplit_Hopper, {.name = "ﾎｯﾊﾟｰﾂﾏ分割", .check = "NumSet_Hopper"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 H2 L1 F1 F2 S1 S2 C2"};
                r.division = {.count_shown = true};
              }),
    Shape_Row(kSplit_Hopper, {.name = "ﾎｯﾊﾟｰ縦分割", .check = "NumSet_Hopper"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 H2 L1 F1 F2 S1 S2 C1 C2"};
              }),
    Shape_Row(kHopper, {.name = "勾配_ﾎｯﾊﾟｰ", .check = "NumSet_Hopper"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 H2 L1 F1 F2 S1 S2 UP"};
                r.entry_ends = {2, 1};
                r.sketch_scale = {.entry = &scale::Entry_Sloped_Hopper, .print = &scale::Print_Hopper};
              }),
    {.name = "ﾎｯﾊﾟｰR", .check = "NumSet_HopperR",
     .size_slots = {.boxes = "W1 H1 W2 H2 F1 F2 L1 C1 C2 C3 C4 R1 R3"},
     .recalc = {.arguments = "W1 H1 W2 H2 F1 F2 L1 C1 C2 C3 C4 C5 C6 R1 R2 R3 R4 SitaR1 SitaR2 SitaR3 SitaR4"},
     .openings = {.mark_shift = &Kaikou_Marks_As_Drawn, .buttons = Opening_Faces_Upto(2),
                  .picture = "ﾎｯﾊﾟｰRﾊｺﾞｲﾀ_開口図.jpg"},
     .entry_sketch = {.openings = Openings(Openings_Rule::Closed_End2_While_Shown, Openings_Rule::Never)},
     .sketch_scale = {.entry = &scale::Entry_Hopper_R, .print = &scale::Print_Hopper_R},
     .sketch_origin = {.entry = Entry_At(0, -500), .print_rule = &Hopper_R_Print_Origin},
     .link_ends = Link_End_Lists{Link_Ends::A, Link_Ends::B, Link_Ends::A, Link_Ends::A},
     .insert_joints = true,
     .area_coefficient = {3, 0, 0},
     .joined_pairs = {.dim_pair = true, .dim_pair_fix = true}},
    {.name = "ﾎｯﾊﾟｰ2枚取り", .check = "NumSet_Hopper_2Mai",
     .size_slots = {.boxes = "W1 H1 W2 L1 S1 S2"},
     .recalc = {.arguments = "W1 H1 W2 H2 F1 L1 L2 S1 S2"},
     .sketch_scale = {.entry = &scale::Entry_Hopper_Two_Plates, .print = &scale::Print_Hopper_R},
     .sketch_origin = {.entry = Entry_At(0, -500), .print_rule = &Hopper_R_Print_Origin},
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true,
     .first_end_list = First_End_List::Up_To_Out_Bend,
     .area_coefficient = {3, 0, 0},
     .joined_pairs = {.dim_pair_fix = true}},
    {.name = "ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", .check = "NumSet_Garari",
     .size_slots = {.boxes = "W1 H1 W2 H2 S2 L1 S1"},
     .recalc = {.arguments = "W1 H1 W2 H2 L1 S1 S2 C1"},
     .openings = {.faces = &Kaikou_Men_Garari, .print_dims = &Kaikou_Print_From_Corner,
                  .buttons = Opening_Face_Bit(1), .listed_faces = 3, .picture = "ｶﾞﾗﾘﾁｬﾝﾊﾞｰ開口.jpg",
                  .note = "※ 天板・地板はフレがある場合は開口できません。"},
     .entry_ends = {2, 1},
     .entry_sketch = {.openings = Openings(Openings_Rule::Always), .view3d = true, .ends_centred = true},
     .sketch_scale = {.entry = &scale::Entry_Louvre_Chamber, .print = &scale::Print_Louvre_Chamber},
     .sketch_origin = {.entry = Entry_At(0, -500), .print = {-100, 0}},
     .link_ends = Link_End_Lists{Link_Ends::A, Link_Ends::Close, Link_Ends::None, Link_Ends::None},
     .area_coefficient = {3, 0, 0},
     .spec_preset = {.joints_by_band = 0b0001, .joints_first = 0b0010},
     .tenchi_held_for_end2 = true},
};

// The family's rows as its check and figure tests register them (mrx6/shapes/shape_rows_fixture.h).
inline constexpr Shape_Family Family = {.stem = "hopper", .shapes = Rows};

}  // namespace mrx6::hopper_rows
