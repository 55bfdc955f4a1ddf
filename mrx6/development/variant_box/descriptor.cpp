#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/run_steps.h"
#include "mrx6/development/variant_box/run_entry.h"
#include "mrx6/development/core/face_plates.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/development/variant_box/sheet_faces.h"
#include "mrx6/sketch/opening_faces.h"
#include "mrx6/development/variant_box/opening_faces.h"
#include "mrx6/development/variant_box/variant_box_state_reset.h"
#include "mrx6/development/variant_box/size_correction.h"
#include "mrx6/development/core/size_hosei.h"
#include "mrx6/common/sketch_scales.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/variant_box/sketch_scales.h"
#include "mrx6/development/variant_box/size_remap.h"
#include "mrx6/development/core/plate_taking.h"
#include "mrx6/development/variant_box/plate_taking.h"
#include "mrx6/development/variant_box/mirror.h"
#include "mrx6/development/core/joining_seam.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/marking/size.h"
#include "mrx6/development/marking/box_texts.h"
#include "mrx6/development/core/window_panel.h"
#include "mrx6/development/variant_box/window_setup.h"

#include <array>

namespace mrx6 {

namespace mrx4 {
namespace {

// The MRX4 transfer's writers of the deformed boxes.
constexpr Select_Row kU_Box_Rows[] = {{{}, "Inp_UBox_C3"}};
constexpr Select_Row kL_Box_Rows[] = {{{}, "Inp_LBox_C2"}};

}  // namespace
}  // namespace mrx4

namespace {

// What the U and L deformed boxes share; each one's row lists what differs.
// The joint kinds the specification offers at the inner common plate's ends 1 and 2, and at the separated
// six-face BL box's end 1.
constexpr const std::string* kInner_Face_Joints[] = {&Word_TFD,       &Word_FG,     &Word_TFD_FG, &Word_Free_Seam,
                                                     &Word_Don_TFD,   &Word_Don_FG, &Word_KD_TFD, &Word_KD_FG};
constexpr const std::string* kSeparated_Box_Joints[] = {&Word_TFD,     &Word_FG,     &Word_In_Bend, &Word_Out_Bend,
                                                        &Word_TFD_FG,  &Word_In_TFD, &Word_Don_TFD, &Word_Don_FG,
                                                        &Word_KD_TFD,  &Word_KD_FG};

constexpr Family_Shape kDeformed_Box = {
    .mirror = Mirror_Always(0, Piece_Bits({1, 2, 3, 4, 5, 6})),
    .correction_values = &Box_Corrections_Handed,
    .setting_row = {.plates_column = &Box_ItaTori},
    .opening_shift = &Deformed_Box_Opening_Shift,
    .duct_seams_on_body = true,
    .joining_seam = &Box_Corner_Joining_Seam,
    .box_strip = {.ends = &Six_Face_Strip_Ends},
    .unseamed_box = {.pattern = &Six_Face_Unseamed_Pattern, .ear_check = true},
    .marking = {.size_text = &W_H_Size_Text, .plates = &Deformed_Box_Texts},
    .entry_sketch = {.openings = Openings(Openings_Rule::Always)},
    .sketch_scale = {.entry = &scale::Entry_Deformed_Box_UL, .print = &scale::Print_Deformed_Box},
    .sketch_origin = {.entry = Entry_At(200, -100), .print = {-100, 0}},
    .area_coefficient = {9, 0, 0}};

constexpr Family_Shape kVariant_Box_Shapes[] = {
    Shape_Row(kDeformed_Box, {.name = "変形ﾎﾞｯｸｽ_U", .check = "NumSet_HBox_U"},
              [](Family_Shape& r) {
                r.size_correction = &HBox_U_Correct;
                r.size_slots = {.boxes = "W1 H1 C1 C2 C3 F1 F2 R1 R2"};
                r.recalc = {.arguments = "W1 H1 F1 F2 F3 F4 C1 C2 C3 L1 R1 R2"};
                r.plate_taking = &Deformed_U_Box_Plate_Taking;
                r.openings = {.faces = &Kaikou_Men_HBoxU,
                              .buttons = Opening_Faces_Upto(7),
                              .listed_faces = 7,
                              .picture = "U型ﾎﾞｯｸｽ開口.jpg"};
                r.window = {.box_frame = &Box_U_Frame};
                r.sheet_sketch = {.procedure = "Byouga_HBox_U", .arguments = "W1 H1 F1 F2 F3 F4 C1 C2 C3 L1 R1 R2"};
                r.mrx4_rows = mrx4::kU_Box_Rows;
              }),
    Shape_Row(kDeformed_Box, {.name = "変形ﾎﾞｯｸｽ_L", .check = "NumSet_HBox_L"},
              [](Family_Shape& r) {
                r.size_correction = &HBox_L_Correct;
                r.size_slots = {.boxes = "W1 H1 C1 C2 F2 F1 R1 R2"};
                r.recalc = {.arguments = "W1 H1 F1 F2 C1 C2 L1 R1 R2"};
                r.plate_taking = &Deformed_Box_Plate_Taking;
                r.openings = {.faces = &Kaikou_Men_HBoxL,
                              .buttons = Opening_Faces_Upto(6),
                              .listed_faces = 6,
                              .picture = "L型ﾎﾞｯｸｽ開口.jpg"};
                r.window = {.box_frame = &Box_L_Frame};
                r.sheet_sketch = {.procedure = "Byouga_HBox_L", .arguments = "W1 H1 F1 F2 C1 C2 L1 R1 R2"};
                r.mrx4_rows = mrx4::kL_Box_Rows;
              }),
    {.name = "BL6面ﾎﾞｯｸｽ分離",
     .check = "NumSet_BL6Box_Bunri",
     .size_correction = &BL6_Split_Correct,
     .size_remap = &BL6_Split_Remap,
     .remap_always = true,
     .size_slots = {.boxes = "W1 H1 W2 F1 H2 L1 L2 F2 C1 R1 R2 R3 R4"},
     .recalc = {.arguments = "W1 H1 W2 H2 F1 F2 F3 F4 L1 L2 C1 R1 R2 R3 R4"},
     .setting_row = {.plates_column = &Box_ItaTori},
     .plate_taking = &Six_Face_Box_Plate_Taking,
     .openings = {.faces = &Kaikou_Men_BL6Box,
                  .mark_shift = &Kaikou_Marks_BL_Box,
                  .buttons = Opening_Faces_Upto(2),
                  .picture = "BL6面ﾎﾞｯｸｽ開口.jpg"},
     .joining_seam = &Six_Face_Box_Joining_Seam,
     .straight_group = 3,
     .numbered_parts = true,
     .window = {.box_frame = &BL6_Separate_Box_Frame, .parts = &Window_Part_Buttons},
     .entry_sketch = {.openings = Openings(Openings_Rule::Always)},
     .sketch_scale = {.entry = &scale::Entry_Box, .print = &scale::Print_BL6_Box},
     .sketch_origin = {.entry = Entry_At(-200, -300), .print = {-600, 500}},
     .sheet_rule = {.opening_face = &BL6_Separate_Sheet_Face},
     .sheet_sketch = {.procedure = "Byouga_BL6Box_Side, Byouga_BL6Box_Print", .copy = true},
     .no_rim_joints = true,
     .spec_preset = {.end1_joint = 3, .seam_setting = &ItaTori6Men_Haze},
     .own_joint_kinds = {.ends = 1, .words = kSeparated_Box_Joints, .start = &Word_Out_Bend}},
    {.name = "ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型",
     .check = "NumSet_Garari_Box",
     .mirror = Mirror_By_Rule(&Garari_Box_Mirror),
     .size_correction = &No_Size_Correction,
     .size_remap = &Garari_Box_Remap,
     .size_slots = {.boxes = "W1 H1 W2 H2 F1 L1 S1 S2 F3 C1 C2"},
     .recalc = {.arguments = "W1 H1 W2 H2 F1 F2 F3 F4 L1 L2 S1 S2 C1 C2"},
     .openings = {.faces = &Kaikou_Men_GarariBox,
                  .print_dims = &Kaikou_Print_From_Corner,
                  .buttons = Opening_Face_Bit(1),
                  .more_faces = &Louvre_Box_More_Faces,
                  .listed_faces = 4,
                  .picture = "ｶﾞﾗﾘﾁｬﾝﾊﾞｰ開口.jpg"},
     .window = {.option = &Louvre_Box_Option},
     .entry_sketch = {.openings = Openings(Openings_Rule::Always, Openings_Rule::Never), .view3d = true},
     .sketch_scale = {.entry = &scale::Entry_Louvre_Box, .print = &scale::Print_Louvre_Box},
     .sketch_origin = {.entry = Entry_At(-100, -400), .print = {-100, -300}},
     .sheet_sketch = {.procedure = "Byouga_Garari_Box", .arguments = "W1 H1 W2 H2 F1 F2 F3 F4 L1 L2 S1 S2 C1 C2"},
     .link_ends = Link_End_Lists{Link_Ends::A, Link_Ends::Close, Link_Ends::None, Link_Ends::None},
     .spec_preset = {.joints_by_band = 0b0001, .joints_first = 0b0010}},
    {.name = "内共板面指定",
     .check = "NumSet_UtiTomoMen",
     .mirror = Mirror_Always(0, Piece_Bits({1, 2, 3, 4})),
     .size_correction = &Inner_Face_Correct,
     .size_slots = {.boxes = "W1 H1 L1"},
     .recalc = {.arguments = "W1 H1 W2 H2 L1"},
     .openings = {.faces = &Kaikou_Men_Straight,
                  .buttons = Opening_Faces_Upto(4),
                  .listed_faces = 4,
                  .base_points_form_only = true,
                  .picture = "直管開口.jpg"},
     .window = {.bare_ends_1_2 = true},
     .entry_sketch = {.openings = Openings(Openings_Rule::Always)},
     .sketch_scale = {.entry = &scale::Entry_Inner_TFD_Face, .print = &scale::Print_Inner_TFD_Face},
     .sketch_origin = {.entry = Entry_At(2000, 0), .faces_at_base = true, .print = {-100, 0}},
     .sheet_sketch = {.procedure = "Byouga_UtiTomoMen", .arguments = "W1 H1 W2 H2 L1"},
     .opening_entry = {.chosen_faces = true},
     .faces_follow_joint = true,
     .own_joint_kinds = {.ends = 2, .words = kInner_Face_Joints, .start = &Word_TFD}},
};

// The development table's rows of the family: which procedure develops which of its shapes, how, and
// at which view scale.
constexpr auto kVariant_Box_Tenkai = [] {
  using namespace tenkai_scale;
  namespace E = tenkai_entry;
  return std::array<Tenkai_Row, 5>{{
      {{"ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型"}, E::Plain, "Tenkai_GarariBox", nullptr, nullptr, PS(s0, Sl(12))},
      {{"BL6面ﾎﾞｯｸｽ分離"}, BL6_Box_Separated_Entry, "Tenkai_BL6Box_Bunri1", "Tenkai_BL6Box_Bunri2", nullptr, PS(s0_12, Z)},
      {{"変形ﾎﾞｯｸｽ_U"}, E::Plain, "Tenkai_HBox_U", nullptr, nullptr, PS(Sl(0, 12, 10), Z)},
      {{"変形ﾎﾞｯｸｽ_L"}, E::Plain, "Tenkai_HBox_L", nullptr, nullptr, PS(Sl(0, 12, 8, 9), Z)},
      {{"内共板面指定"}, E::Plain, "Tenkai_Naikyou_Men", nullptr, nullptr, PS(s0, Sl(1))},
  }};
}();

}  // namespace

// The U and L deformed boxes, the separated BL box, the louvre chamber box and the duct with chosen
// inner-flange faces, with the BL five-face box's four-plate taking.
constinit const Shape_Family Variant_Box_Family{.stem = "variant_box",
                                                .install = Install_Variant_Box,
                                                .reset = Reset_Variant_Box_Family_State,
                                                .shapes = kVariant_Box_Shapes,
                                                .tenkai = kVariant_Box_Tenkai};

}  // namespace mrx6
