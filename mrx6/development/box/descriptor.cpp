#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/run_steps.h"
#include "mrx6/development/core/face_plates.h"
#include "mrx6/development/box/box_strip.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/development/box/sheet_sketch.h"
#include "mrx6/sketch/opening_faces.h"
#include "mrx6/common/sketch_scales.h"
#include "mrx6/development/box/sketch_scales.h"
#include "mrx6/development/box/size_correction.h"
#include "mrx6/development/box/size_remap.h"
#include "mrx6/development/box/plate_taking.h"
#include "mrx6/development/core/plate_taking.h"
#include "mrx6/development/core/size_hosei.h"
#include "mrx6/development/core/joining_seam.h"
#include "mrx6/development/box/joining_seam.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/box/opening_shift.h"
#include "mrx6/development/marking/size.h"
#include "mrx6/development/marking/box_texts.h"
#include "mrx6/development/box/plate_texts.h"
#include "mrx6/development/box/window_setup.h"

#include <array>

namespace mrx6 {

namespace mrx4 {
namespace {

// The MRX4 transfer's writers of the boxes.
constexpr Select_Row kBox5_Rows[] = {{{}, "Inp_KiguBox2_B6"}};
constexpr Select_Row kBox6_Rows[] = {{{}, "Inp_Box_83"}};
constexpr Select_Row kT_Box_Rows[] = {{{}, "Inp_TBox_C4"}};

}  // namespace
}  // namespace mrx4

namespace {

// The entry form's redraw of the six- and five-face boxes.
constexpr Recalc_Row kBox_Recalc = {.arguments = "W1 H1 L1 C1 R1 S1 S2"};

constexpr Family_Shape kBox_Shapes[] = {
    {.name = "6面ﾎﾞｯｸｽ",
     .check = "NumSet_Box",
     .mirror = Mirror_Always(0, Piece_Bits({1, 2, 3, 4, 5, 6})),
     .size_correction = &Box6_Correct,
     .correction_values = &Box_Corrections_Handed,
     .size_remap = &Box_Remap,
     .remap_always = true,
     .size_slots = {.boxes = "W1 L1 H1"},
     .recalc = kBox_Recalc,
     .setting_row = {.plates_column = &Box_ItaTori},
     .plate_taking = &Six_Face_Box_Plate_Taking,
     .opening_shift = &Box6_Opening_Shift,
     .openings = {.faces = &Kaikou_Men_SixBox,
                  .buttons = Opening_Faces_Upto(6),
                  .listed_faces = 6,
                  .picture = "6面ﾎﾞｯｸｽ開口.jpg"},
     .joining_seam = &Six_Face_Box_Joining_Seam,
     .box_strip = {.ends = &Six_Face_Strip_Ends},
     .unseamed_box = {.pattern = &Six_Face_Unseamed_Pattern, .ear_check = true},
     .window = {.box_frame = &Box6_Frame},
     .marking = {.size_text = &W_L_Size_Text, .plates = &Box6_Plate_Texts},
     .entry_sketch = {.openings = Openings(Openings_Rule::Always), .view3d = true},
     .sketch_scale = {.entry = &scale::Entry_Box, .print = &scale::Print_Box},
     .sketch_origin = {.entry = Entry_At(0, 0), .print = {-100, 0}},
     .sheet_sketch = {.procedure = "Byouga_Box", .arguments = "#1000 #1000 #1000 #200 #0 #0 #0"},
     .mrx4_rows = mrx4::kBox6_Rows,
     .mrx4_item = {.correction = mrx4::Correction_Rows::Box, .spot_element = 17},
     .area_coefficient = {9, 0, 0},
     .spec_preset = {.seam_setting = &ItaTori6Men_Haze},
     .takeoff_rule = {.area_given = true}},
    {.name = "5面ﾎﾞｯｸｽ",
     .check = "NumSet_Box",
     .mirror = Mirror_Always(0, Piece_Bits({1, 2, 3, 4, 5, 6})),
     .size_correction = &Box5_Correct,
     .size_after_correction = &Box5_After_Correction,
     .correction_values = &Box5_Corrections_Handed,
     .size_remap = &Box_Remap,
     .remap_always = true,
     .size_slots = {.boxes = "W1 L1 H1 C1 R1 S1 S2"},
     .recalc = kBox_Recalc,
     .setting_row = {.plates_column = &Box_ItaTori},
     .plate_taking = &Box5_Plate_Taking,
     .opening_shift = &Box5_Opening_Shift,
     .openings = {.faces = &Kaikou_Men_FiveBox,
                  .buttons = Opening_Faces_Upto(5),
                  .listed_faces = 5,
                  .picture = "5面ﾎﾞｯｸｽ開口.jpg"},
     .joining_seam = &Box5_Joining_Seam,
     .box_strip = {.ends = &Box5_Strip_Ends, .seam_free_bottoms = true},
     .unseamed_box = {.pattern = &Five_Face_Unseamed_Pattern, .ear_check = true},
     .window = {.box_frame = &Box5_Frame},
     .marking = {.size_text = &W_L_Size_Text, .plates = &Box5_Plate_Texts},
     .entry_sketch = {.openings = Openings(Openings_Rule::Always), .view3d = true},
     .sketch_scale = {.entry = &scale::Entry_Box, .print = &scale::Print_Box},
     .sketch_origin = {.entry = Entry_At(0, 0), .print = {-100, 0}},
     .sheet_sketch = {.procedure = "Byouga_Box_Side", .arguments = "#500 #1000 #500 C"},
     .mrx4_rows = mrx4::kBox5_Rows,
     .mrx4_item = {.correction = mrx4::Correction_Rows::Box, .spot_element = 17},
     .area_coefficient = {10, 0, 0},
     .spec_preset = {.seam_setting = &ItaTori5Men_Haze},
     .takeoff_rule = {.area_given = true}},
    {.name = "6面ﾎﾞｯｸｽ_開口",
     .check = "NumSet_Box_Kaikou",
     .size_slots = {.boxes = "W1 L1 H1 R1 F1 F2"},
     .sketch_scale = {.entry = &scale::Entry_Box, .print = &scale::Print_Box},
     .sketch_origin = {.entry = Entry_At(0, 0), .print = {-100, 0}},
     .sheet_sketch = {.procedure = "Byouga_Box_Kaikou_Side", .arguments = "#1000 #1000 #1000 #0 #500 #500 #400"},
     .mrx4_rows = mrx4::kBox6_Rows,
     .mrx4_item = {.correction = mrx4::Correction_Rows::Box, .spot_element = 17},
     .area_coefficient = {9, 0, 0}},
    {.name = "5面ﾎﾞｯｸｽ_開口",
     .check = "NumSet_Box_Kaikou",
     .size_slots = {.boxes = "W1 L1 H1 C1 R1 F1 F2"},
     .sketch_scale = {.entry = &scale::Entry_Box, .print = &scale::Print_Box},
     .sketch_origin = {.entry = Entry_At(0, 0), .print = {-100, 0}},
     .sheet_sketch = {.procedure = "Byouga_Box_Kaikou_Side", .arguments = "#500 #1000 L C #250 #700 #300"},
     .mrx4_rows = mrx4::kBox5_Rows,
     .mrx4_item = {.correction = mrx4::Correction_Rows::Box, .spot_element = 17},
     .area_coefficient = {10, 0, 0}},
    {.name = "変形ﾎﾞｯｸｽ_T",
     .check = "NumSet_HBox_T",
     .mirror = Mirror_Always(0, Piece_Bits({1, 2, 3, 4, 5, 6})),
     .size_correction = &Box_T_Correct,
     .correction_values = &Box_Corrections_Handed,
     .size_slots = {.boxes = "W1 H1 C1 C2 C3 F1 F2 F3 F4"},
     .recalc = {.arguments = ""},
     .setting_row = {.plates_column = &Box_ItaTori},
     .plate_taking = &Deformed_Box_Plate_Taking,
     .opening_shift = &Deformed_Box_Opening_Shift,
     .openings = {.faces = &Kaikou_Men_HenkeiBoxT,
                  .buttons = Opening_Faces_Upto(6),
                  .listed_faces = 6,
                  .picture = "T型ﾎﾞｯｸｽ開口.jpg"},
     .duct_seams_on_body = true,
     .joining_seam = &Box_Corner_Joining_Seam,
     .box_strip = {.ends = &Six_Face_Strip_Ends},
     .unseamed_box = {.pattern = &Six_Face_Unseamed_Pattern, .ear_check = true},
     .window = {.box_frame = &Box_T_Frame},
     .marking = {.size_text = &W_H_Size_Text, .plates = &Deformed_Box_Texts},
     .entry_sketch = {.openings = Openings(Openings_Rule::Always)},
     .sketch_scale = {.entry = &scale::Entry_Deformed_Box_T, .print = &scale::Print_Deformed_Box},
     .sketch_origin = {.entry = Entry_At(0, 0), .print = {-100, 0}},
     .sheet_sketch = {.procedure = "Byouga_HBox_T", .prep = &T_Box_Sheet_Prep},
     .mrx4_rows = mrx4::kT_Box_Rows,
     .area_coefficient = {9, 0, 0}},
    {.name = "変形ﾎﾞｯｸｽ_山",
     .check = "NumSet_HBox_T",
     .size_slots = {.boxes = "W1 H1 C1 C2 C3 F1 F2 F3 F4"},
     .sketch_scale = {.print = &scale::Print_Deformed_Box},
     .sketch_origin = {.entry = Entry_At(0, 0), .print = {-100, 0}},
     .area_coefficient = {9, 0, 0}},
};

// The development table's rows of the family: which procedure develops which of its shapes, how, and
// at which view scale.
constexpr auto kBox_Tenkai = [] {
  using namespace tenkai_scale;
  namespace E = tenkai_entry;
  return std::array<Tenkai_Row, 3>{{
      {{"6面ﾎﾞｯｸｽ"}, E::Plain, "Tenkai_6Box", nullptr, nullptr, PS(s0, Z)},
      {{"5面ﾎﾞｯｸｽ"}, E::Plain, "Tenkai_5Box", nullptr, nullptr, PS(s0, Z)},
      {{"変形ﾎﾞｯｸｽ_T"}, E::Plain, "Tenkai_HBox_T", nullptr, nullptr, PS(Sl(12), Z)},
  }};
}();

}  // namespace

// The five- and six-face boxes, their openings and the deformed T and ridge boxes.
constinit const Shape_Family Box_Family{.stem = "box",
                                        .install = Install_Box,
                                        .shapes = kBox_Shapes,
                                        .tenkai = kBox_Tenkai};

}  // namespace mrx6
