// The variant boxes' shape rows: what the entry form, the checks and the sketches read of each shape. The
// development's part of each stands in mrx6/development/variant_box/descriptor.cpp.
#pragma once
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/sketch_scales.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/shapes/variant_box/sketch_scales.h"
#include "mrx6/sketch/opening_faces.h"

namespace mrx6::variant_box_rows {

// What the U and L deformed boxes share; each one's row lists what differs.
// The joint kinds the specification offers at the inner common plate's ends 1 and 2, and at the separated
// six-face BL box's end 1.
inline constexpr const std::string* kInner_Face_Joints[] = {&Word_TFD,       &Word_FG,     &Word_TFD_FG, &Word_Free_Seam,
                                                     &Word_Don_TFD,   &Word_Don_FG, &Word_KD_TFD, &Word_KD_FG};

// The array holds addresses of the shared joint words, not copies, so a reader gets the text each
// word has when it is read. Beside the inner plate's list it leaves out Word_Free_Seam and adds
// Word_In_Bend, Word_Out_Bend and Word_In_TFD. The BL6面ﾎﾞｯｸｽ分離 row starts on Word_Out_Bend, so
// that word has to stay in this list.
inline constexpr const std::string* kSeparated_Box_Joints[] = {&Word_TFD,     &Word_FG,     &Word_In_Bend, &Word_Out_Bend,
                                                        &Word_TFD_FG,  &Word_In_TFD, &Word_Don_TFD, &Word_Don_FG,
                                                        &Word_KD_TFD,  &Word_KD_FG};

// A base for Shape_Row only: it has no name and no check, and it is not itself an entry of Rows. A
// value changed here reaches both the U and the L box unless their own edits set the same member
// again.
inline constexpr Family_Shape kDeformed_Box = {
    .setting_row = {.plates_column = &Box_ItaTori},
    .entry_sketch = {.openings = Openings(Openings_Rule::Always)},
    .sketch_scale = {.entry = &scale::Entry_Deformed_Box_UL, .print = &scale::Print_Deformed_Box},
    .sketch_origin = {.entry = Entry_At(200, -100), .print = {-100, 0}},
    .area_coefficient = {9, 0, 0},
};

// The first two rows are built on kDeformed_Box; the other three are written out in full, so a
// change to that base does not reach them.
inline constexpr Family_Shape Rows[] = {
    Shape_Row(kDeformed_Box, {.name = "変形ﾎﾞｯｸｽ_U", .check = "NumSet_HBox_U"},
              [](Family_Shape& r) {
                // Nine boxes, against twelve arguments in the redraw below: F3, F4 and L1 are
                // passed to the redraw but have no box in this row.
                r.size_slots = {.boxes = "W1 H1 C1 C2 C3 F1 F2 R1 R2"};
                // The F values come before the C values here, the reverse of the box list, so the
                // two strings cannot be matched by place.
                r.recalc = {.arguments = "W1 H1 F1 F2 F3 F4 C1 C2 C3 L1 R1 R2"};
                // This assigns the whole openings member, so any opening setting later added to
                // kDeformed_Box would be lost here unless it is repeated. The button count and the
                // listed faces are both 7 and belong together.
                r.openings = {.buttons = Opening_Faces_Upto(7), .listed_faces = 7, .picture = "U型ﾎﾞｯｸｽ開口.jpg"};
              }),
    Shape_Row(kDeformed_Box, {.name = "変形ﾎﾞｯｸｽ_L", .check = "NumSet_HBox_L"},
              [](Family_Shape& r) {
                // F2 stands before F1 in the boxes, while the redraw's arguments have F1 first.
                r.size_slots = {.boxes = "W1 H1 C1 C2 F2 F1 R1 R2"};
                // Of these nine arguments only L1 has no box among the eight above.
                r.recalc = {.arguments = "W1 H1 F1 F2 C1 C2 L1 R1 R2"};
                // One face fewer than the U box: six buttons and six listed faces, again replacing
                // the whole member.
                r.openings = {.buttons = Opening_Faces_Upto(6), .listed_faces = 6, .picture = "L型ﾎﾞｯｸｽ開口.jpg"};
              }),
    {.name = "BL6面ﾎﾞｯｸｽ分離", .check = "NumSet_BL6Box_Bunri",
     .size_slots = {.boxes = "W1 H1 W2 F1 H2 L1 L2 F2 C1 R1 R2 R3 R4"},
     .recalc = {.arguments = "W1 H1 W2 H2 F1 F2 F3 F4 L1 L2 C1 R1 R2 R3 R4"},
     .setting_row = {.plates_column = &Box_ItaTori},
     .openings = {.faces = &Kaikou_Men_BL6Box, .mark_shift = &Kaikou_Marks_BL_Box,
                  .buttons = Opening_Faces_Upto(2), .picture = "BL6面ﾎﾞｯｸｽ開口.jpg"},
     .entry_sketch = {.openings = Openings(Openings_Rule::Always)},
     .sketch_scale = {.entry = &scale::Entry_Box, .print = &scale::Print_BL6_Box},
     .sketch_origin = {.entry = Entry_At(-200, -300), .print = {-600, 500}},
     .no_rim_joints = true,
     .spec_preset = {.end1_joint = 3, .seam_setting = &ItaTori6Men_Haze},
     .own_joint_kinds = {.ends = 1, .words = kSeparated_Box_Joints, .start = &Word_Out_Bend}},
    {.name = "ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型", .check = "NumSet_Garari_Box",
     .size_slots = {.boxes = "W1 H1 W2 H2 F1 L1 S1 S2 F3 C1 C2"},
     .recalc = {.arguments = "W1 H1 W2 H2 F1 F2 F3 F4 L1 L2 S1 S2 C1 C2"},
     .openings = {.faces = &Kaikou_Men_GarariBox, .print_dims = &Kaikou_Print_From_Corner,
                  .buttons = Opening_Face_Bit(1), .listed_faces = 4, .picture = "ｶﾞﾗﾘﾁｬﾝﾊﾞｰ開口.jpg"},
     .entry_sketch = {.openings = Openings(Openings_Rule::Always, Openings_Rule::Never), .view3d = true},
     .sketch_scale = {.entry = &scale::Entry_Louvre_Box, .print = &scale::Print_Louvre_Box},
     .sketch_origin = {.entry = Entry_At(-100, -400), .print = {-100, -300}},
     .link_ends = Link_End_Lists{Link_Ends::A, Link_Ends::Close, Link_Ends::None, Link_Ends::None},
     .spec_preset = {.joints_by_band = 0b0001, .joints_first = 0b0010}},
    {.name = "内共板面指定", .check = "NumSet_UtiTomoMen",
     .size_slots = {.boxes = "W1 H1 L1"},
     .recalc = {.arguments = "W1 H1 W2 H2 L1"},
     .openings = {.faces = &Kaikou_Men_Straight, .buttons = Opening_Faces_Upto(4), .listed_faces = 4,
                  .base_points_form_only = true, .picture = "直管開口.jpg"},
     .entry_sketch = {.openings = Openings(Openings_Rule::Always)},
     .sketch_scale = {.entry = &scale::Entry_Inner_TFD_Face, .print = &scale::Print_Inner_TFD_Face},
     .sketch_origin = {.entry = Entry_At(2000, 0), .faces_at_base = true, .print = {-100, 0}},
     .opening_entry = {.chosen_faces = true},
     .faces_follow_joint = true,
     .own_joint_kinds = {.ends = 2, .words = kInner_Face_Joints, .start = &Word_TFD}},
};

// The family's rows as its check and figure tests register them (mrx6/shapes/shape_rows_fixture.h).
inline constexpr Shape_Family Family = {.stem = "variant_box", .shapes = Rows};

}  // namespace mrx6::variant_box_rows
