// The later special shapes' (the odd fittings and the fittings made to site sizes) shape rows: what the entry
// form, the checks and the sketches read of each shape. The development's part of each stands in
// mrx6/development/set5/descriptor.cpp.
#pragma once
#include "mrx6/common/shape_family.h"
#include "mrx6/common/sketch_scales.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/shapes/set5/sketch_scales.h"
#include "mrx6/sketch/opening_faces.h"

namespace mrx6::set5_rows {

// The entry form's redraw of the round and square hoods.
inline constexpr Recalc_Row kHood_KakuR_Recalc = {.arguments = "W1 H1 L1 R1 C1 C2 C3 C4 F1 F2"};

// The entry form's redraw of the rain caps.
inline constexpr Recalc_Row kJingasa_Recalc = {.arguments = "W1 H1 L1 S1"};

// The entry form's redraw of the sloped closing plates.
inline constexpr Recalc_Row kKoubaiHeishiban_Recalc = {.arguments = "W1 H1 H2"};

// The joint kinds the specification offers at each end of the deformed short duct.
inline constexpr const std::string* kDeformed_Short_Joints[] = {&Word_TFD,       &Word_FG,     &Word_TFD_FG,  &Word_In_TFD,
                                                         &Word_In_FG,     &Word_Free_Seam, &Word_Com_FG, &Word_Don_TFD,
                                                         &Word_Don_FG,    &Word_KD_TFD, &Word_KD_FG,   &Word_In_Bend,
                                                         &Word_Out_Bend};

// What the wide-angle elbows share; each one's row lists what differs.
inline constexpr Family_Shape kWide_Elbow = {
    .link_ends = Link_All(Link_Ends::A),
    .insert_joints = true,
    .area_coefficient = {2, 0, 0},
};

// What the paddles share; each one's row lists what differs.
inline constexpr Family_Shape kPaddle = {
    .entry_ends = {1, 0},
    .entry_sketch = {.openings = Openings(Openings_Rule::Always, Openings_Rule::Never)},
    .sketch_scale = {.entry = &scale::Entry_Hopper, .print = &scale::Print_Paddle},
    .sketch_origin = {.entry = Entry_At(300, -500), .print = {-280, -280}},
    .link_ends = Link_All(Link_Ends::A),
};

// What the sloped closing plates share: all but the faces their openings stand on.
inline constexpr Family_Shape kSloped_Closing_Plate = {
    .size_slots = {.boxes = "W1 H1 H2"},
    .recalc = kKoubaiHeishiban_Recalc,
    .entry_sketch = {.openings = Openings(Openings_Rule::Always, Openings_Rule::Never)},
    .sketch_scale = {.entry = &scale::Entry_Hopper, .print = &scale::Print_Paddle},
    .sketch_origin = {.entry = Entry_At(1200, -500), .print = {-100, -280}},
};

// What the square and round-cornered hoods share: all but their size boxes.
inline constexpr Family_Shape kHood = {
    .recalc = kHood_KakuR_Recalc,
    .entry_ends = {1, 0},
    .sketch_scale = {.entry = &scale::Entry_Hood, .print = &scale::Print_Paddle},
    .sketch_origin = {.entry = Entry_At(0, -1000), .print = {-280, -280}},
    .link_ends = Link_All(Link_Ends::A),
};

// What the rain caps share; each one's row lists what differs.
inline constexpr Family_Shape kRain_Cap = {
    .recalc = kJingasa_Recalc,
    .sketch_scale = {.entry = &scale::Entry_Rain_Cap, .print = &scale::Print_Paddle},
    .sketch_origin = {.entry = Entry_At(-100, -300), .print = {-280, -280}},
};

// Rows that share a base go through Shape_Row: the base supplies the common members, and the
// lambda then assigns those that differ. Each assignment replaces a whole member, so a nested
// field left out of the braces falls back to its default, not to the base's value. The other rows
// spell out all they set. The table is constexpr, so the lambdas have to stay usable at compile
// time, and designated fields have to keep the order in which their struct declares them.
inline constexpr Family_Shape Rows[] = {
    {.name = "消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型", .check = "NumSet_SirentE_Box",
     .size_slots = {.boxes = "W1 H1 W2 W3 F1 F2 F3 F4 R1 R2"},
     .recalc = {.arguments = "W1 H1 W2 W3 W4 F1 F2 F3 F4 R1 R2 L1"},
     .openings = {.faces = &Kaikou_Men_SirentEBox, .mark_shift = &Kaikou_Marks_As_Drawn,
                  .buttons = Opening_Faces_Upto(3), .picture = "消音ｴﾙﾎﾞﾎﾞｯｸｽ型開口図.jpg"},
     .entry_sketch = {.openings = Openings(Openings_Rule::Always, Openings_Rule::Never),
                      .radius_legend = Legend_Labels({0, 5})},
     .sketch_scale = {.entry = &scale::Entry_Silencer_Elbow, .print = &scale::Print_Silencer_Elbow},
     .sketch_origin = {.entry = Entry_At(-200, -700), .print = {-100, 0}},
     .area_coefficient = {6, 0, 0}},
    Shape_Row(kWide_Elbow, {.name = "広角ｴﾙﾎﾞ", .check = "NumSet_KoukakuErubo"},
              [](Family_Shape& r) {
                // The boxes are the sizes shown for entry; the redraw's arguments are a separate
                // and longer list. H2, R1, R2 and C1 to C4 are passed to the redraw but have no
                // box here, so a new size may need adding to both lists.
                r.size_slots = {.boxes = "W1 H1 W2 L1 L2 Sita1 F1 F2 F3"};
                r.recalc = {.arguments = "W1 H1 W2 H2 L1 L2 Sita1 R1 R2 F1 F2 F3 C1 C2 C3 C4"};
                // kWide_Elbow sets neither scale nor origin, so each wide-angle row has to give
                // both. On paper a B of 3000 takes Q(2.2), and a B of 4000 takes Q(2).
                r.sketch_scale = {.entry = &scale::Entry_Wide_Elbow, .print = &scale::Print_Wide_Elbow};
                r.sketch_origin = {.entry = Entry_At(0, -250), .print = {-500, -400}};
              }),
    Shape_Row(kWide_Elbow, {.name = "広角内角ｴﾙﾎﾞ", .check = "NumSet_KoukakuUchikakuErubo"},
              [](Family_Shape& r) {
                // C1 and C2 take the boxes that L1 and L2 have in the row above; L1 and L2 still
                // go to the redraw, without a box.
                r.size_slots = {.boxes = "W1 H1 W2 C1 C2 Sita1 F1 F2 F3"};
                // Unlike the row above, this list has no R1, so from R2 on each argument stands
                // one place earlier. The two lists can't be swapped or merged into the base.
                r.recalc = {.arguments = "W1 H1 W2 H2 L1 L2 Sita1 R2 F1 F2 F3 C1 C2 C3 C4"};
                // Both ladders have their own values. The entry one has the same B steps as
                // Entry_Wide_Elbow with a smaller KB at each, for example 3600 against 4000 at the
                // 700 step.
                r.sketch_scale = {.entry = &scale::Entry_Wide_Inner_Elbow, .print = &scale::Print_Wide_Inner_Elbow};
                // The entry origin equals that of the row above; only the printed one differs, so
                // moving the sketch on the form means changing both rows.
                r.sketch_origin = {.entry = Entry_At(0, -250), .print = {-300, 100}};
              }),
    {.name = "短管_管末勾配", .check = "NumSet_Tankan_KanmatuKoubai",
     .size_slots = {.boxes = "W1 H1 L1 L2"},
     .recalc = {.arguments = "W1 H1 W2 L1 L2"},
     .sketch_scale = {.entry = &scale::Entry_Straight, .print = &scale::Print_Straight},
     .sketch_origin = {.entry = Entry_At(0, 0), .print = {-100, 0}},
     .link_ends = Link_End_Lists{Link_Ends::A, Link_Ends::B, Link_Ends::A, Link_Ends::A},
     .spec_preset = {.seam_question_l2 = true}},
    Shape_Row(kPaddle, {.name = "片Rﾊｺﾞｲﾀ", .check = "NumSet_KataRHagoita"},
              [](Family_Shape& r) {
                // All four sizes the redraw takes have a box here, R1 included; the other paddle
                // has no box for R1.
                r.size_slots = {.boxes = "W1 H1 L1 R1"};
                r.recalc = {.arguments = "W1 H1 L1 R1"};
                // kPaddle turns the openings on through entry_sketch but names no faces, so each
                // paddle row has to bring its own face function, buttons and picture. The buttons
                // run up to face 3 here and up to face 2 in the next row, so they have to be kept
                // in step with the face function named beside them.
                r.openings = {.faces = &Kaikou_Men_KataRHagoita, .mark_shift = &Kaikou_Marks_As_Drawn,
                              .buttons = Opening_Faces_Upto(3), .picture = "片Rﾊｺﾞｲﾀ開口図.jpg"};
              }),
    Shape_Row(kPaddle, {.name = "半円ﾊｺﾞｲﾀ", .check = "NumSet_HanenHagoita"},
              [](Family_Shape& r) {
                // L2 stands where the other paddle has R1.
                r.size_slots = {.boxes = "W1 H1 L1 L2"};
                // R1 is passed last and has no box, so its value doesn't come from an entry box of
                // this shape.
                r.recalc = {.arguments = "W1 H1 L1 L2 R1"};
                r.openings = {.faces = &Kaikou_Men_HanenHagoita, .mark_shift = &Kaikou_Marks_As_Drawn,
                              .buttons = Opening_Faces_Upto(2), .picture = "半円ﾊｺﾞｲﾀ開口図.jpg"};
              }),
    {.name = "額縁", .check = "NumSet_Gakubuchi",
     .size_slots = {.boxes = "W1 H1 F1 F2 F3 F4 C1 C2 S1 S2"},
     .recalc = {.arguments = "W1 H1 W2 H2 F1 F2 F3 F4 C1 C2 S1 S2"},
     .sketch_scale = {.entry = &scale::Entry_Hopper, .print = &scale::Print_Paddle},
     .sketch_origin = {.entry = Entry_At(-200, -500), .print = {-280, -280}}},
    {.name = "Y管", .check = "NumSet_YKan",
     .size_slots = {.boxes = "W1 H1 W2 W3 L1 F1 F2 C1 C2 C3 C4 R1 R2 R3 R4"},
     .recalc = {.arguments = "W1 H1 W2 H2 W3 H3 F1 F2 C1 C2 C3 C4 L1 L2 L3 R1 R2 R3 R4"},
     .entry_ends = {3, 0},
     .sketch_scale = {.entry = &scale::Entry_Y_Pipe, .print = &scale::Print_Y_Pipe},
     .sketch_origin = {.entry = Entry_At(1200, -250), .print = {-300, -100}},
     .link_ends = Link_All(Link_Ends::A),
     .own_joint_kinds = {.bare = true}},
    {.name = "勾配ﾎﾞｯｸｽ", .check = "NumSet_KoubaiBox",
     .size_slots = {.boxes = "W1 L1 L2 C1 H1"},
     .recalc = {.arguments = "W1 L1 L2 C1 H1"},
     .openings = {.faces = &Kaikou_Men_KoubaiBox, .buttons = Opening_Faces_Upto(4) | Opening_Face_Bit(6),
                  .drawn_picture = 0},
     .entry_ends = {0, 1},
     .entry_sketch = {.openings = Openings(Openings_Rule::Always, Openings_Rule::Never)},
     .sketch_scale = {.entry = &scale::Entry_Hopper, .print = &scale::Print_Paddle},
     .sketch_origin = {.entry = Entry_At(0, -200), .print = {-280, -280}}},
    Shape_Row(kSloped_Closing_Plate, {.name = "勾配閉止板_FG", .check = "NumSet_KoubaiHeishiban"},
              [](Family_Shape& r) {
                // The faces are all that sets this plate apart from the next one: boxes, redraw,
                // scales and origins come from kSloped_Closing_Plate, and both rows name the same
                // check. A change to the base or to that check therefore reaches both plates.
                // Buttons and picture aren't set and keep their defaults.
                r.openings = {.faces = &Kaikou_Men_KoubaiHeisiFG};
              }),
    Shape_Row(kSloped_Closing_Plate, {.name = "勾配閉止板_共板", .check = "NumSet_KoubaiHeishiban"},
              [](Family_Shape& r) {
                r.openings = {.faces = &Kaikou_Men_KoubaiHeisiKyoban};
              }),
    Shape_Row(kHood, {.name = "ﾌｰﾄﾞ角", .check = "NumSet_Hood_KakuR"},
              [](Family_Shape& r) {
                // Both hoods share one redraw list, kHood_KakuR_Recalc, which has to cover the
                // sizes of either. This hood has no box for R1 and the next has none for C1 and
                // C3, yet all three are passed for both; C4 is passed too and has a box in
                // neither.
                r.size_slots = {.boxes = "W1 H1 L1 C1 C2 C3 F1 F2"};
              }),
    Shape_Row(kHood, {.name = "ﾌｰﾄﾞR", .check = "NumSet_Hood_KakuR"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 L1 R1 C2 F1 F2"};
              }),
    Shape_Row(kRain_Cap, {.name = "陣笠_丸", .check = "NumSet_Jingasa"},
              [](Family_Shape& r) {
                // Only two boxes, though the shared kJingasa_Recalc passes L1 and S1 as well; the
                // square cap below has boxes for all four.
                r.size_slots = {.boxes = "W1 H1"};
              }),
    Shape_Row(kRain_Cap, {.name = "陣笠_角", .check = "NumSet_Jingasa"},
              [](Family_Shape& r) {
                // The same four names as in kJingasa_Recalc but in another order: L1 is second
                // here and third there. A position in one list therefore says nothing about the
                // other.
                r.size_slots = {.boxes = "W1 L1 H1 S1"};
                // Set for this cap alone: it stands in the row and not in kRain_Cap, because the
                // base would hand it to the round cap too.
                r.setting_row = {.last_part_plates = true};
              }),
    {.name = "消音短管", .check = "NumSet_SirentTankan",
     .size_slots = {.boxes = "W1 H1 L1 L2 L3"},
     .recalc = {.arguments = "W1 H1 L1 L2 L3 S1"},
     .entry_ends = {2, 2},
     .sketch_scale = {.entry = &scale::Entry_Silencer_Duct, .print = &scale::Print_Silencer_Duct},
     .sketch_origin = {.entry = Entry_At(0, -400), .print = {-100, 0}},
     .link_ends = Link_All(Link_Ends::A)},
    {.name = "変形短管", .check = "NumSet_HenkeiTankan",
     .size_slots = {.boxes = "W1 H1 F1 C1 C2 W2 C3 C4 R1 R2"},
     .recalc = {.arguments = "W1 H1 L1 F1 C1 C2 C3 C4 W2 R1 R2"},
     .openings = {.buttons = Opening_Faces_Upto(4), .listed_faces = 4, .base_points_form_only = true,
                  .drawn_picture = 3},
     .entry_sketch = {.openings = Openings(Openings_Rule::Always)},
     .sketch_scale = {.entry = &scale::Entry_Hopper_Two_Plates, .print = &scale::Print_Deformed_Short},
     .sketch_origin = {.entry = Entry_At(-300, -500), .print = {-200, 100}},
     .own_joint_kinds = {.resize = true, .words = kDeformed_Short_Joints, .start = &Word_TFD},
     .joined_pairs = {.dim_pair_fix = true}},
};

// The family's rows as its check and figure tests register them (mrx6/shapes/shape_rows_fixture.h).
inline constexpr Shape_Family Family = {.stem = "set5", .shapes = Rows};

}  // namespace mrx6::set5_rows
