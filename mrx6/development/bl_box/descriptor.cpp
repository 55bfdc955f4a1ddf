#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/run_steps.h"
#include "mrx6/development/bl_box/run_entry.h"
#include "mrx6/development/core/face_plates.h"
#include "mrx6/development/bl_box/box_strip.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/development/bl_box/sheet_faces.h"
#include "mrx6/sketch/opening_faces.h"
#include "mrx6/common/sketch_scales.h"
#include "mrx6/development/bl_box/sketch_scales.h"
#include "mrx6/development/bl_box/size_correction.h"
#include "mrx6/development/bl_box/plate_taking.h"
#include "mrx6/development/core/joining_seam.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/bl_box/opening_shift.h"
#include "mrx6/development/marking/size.h"
#include "mrx6/development/bl_box/plate_texts.h"
#include "mrx6/development/core/window_panel.h"
#include "mrx6/development/bl_box/window_setup.h"

#include <array>

namespace mrx6 {

namespace mrx4 {
namespace {

// The MRX4 transfer's writers of the BL boxes.
constexpr Select_Row kBL5_Rows[] = {{{}, "Inp_KiguBox1_B2"}};
constexpr Select_Row kBL6_Rows[] = {{{}, "Inp_Linear_81"}};

}  // namespace
}  // namespace mrx4

namespace {

// The printed sheets' sketch of the six-face BL boxes, which read the size block.
constexpr Sheet_Sketch kBL6Box_Side_Sketch = {.procedure = "Byouga_BL6Box_Side, Byouga_BL6Box_Print",
                                              .copy = true};

// The entry form's redraw of the BL boxes.
constexpr Recalc_Row kBLBox_Recalc = {.arguments = "W1 L1 H1 W2 L2 H2 F1 F2 C1 R1"};

constexpr Family_Shape kBL_Box_Shapes[] = {
    {.name = "BL5面ﾎﾞｯｸｽ",
     .check = "NumSet_BLBox",
     .mirror = Mirror_Always(0, Piece_Bits({1, 2, 3, 4, 5, 6})),
     .size_correction = &BL5_Correct,
     .correction_values = &BL_Box_Corrections_Handed,
     .size_slots = {.boxes = "W1 H1 L1 C1 R1"},
     .recalc = kBLBox_Recalc,
     .setting_row = {.plates_column = &BLBox_Itadori},
     .plate_taking = &BL5_Plate_Taking,
     .opening_shift = &BL5_Opening_Shift,
     .openings = {.faces = &Kaikou_Men_BL5Box,
                  .mark_shift = &Kaikou_Marks_BL_Box,
                  .buttons = Opening_Faces_Upto(5),
                  .listed_faces = 5,
                  .picture = "BL5面ﾎﾞｯｸｽ開口.jpg",
                  .division_from_list = true},
     .box_strip = {.ends = &BL5_Strip_Ends},
     .unseamed_box = {.pattern = &Five_Face_Unseamed_Pattern},
     .window = {.box_frame = &BL5_Box_Frame},
     .marking = {.size_text = &W_H_Size_Text, .plates = &BL5_Plate_Texts},
     .entry_sketch = {.openings = Openings(Openings_Rule::Always), .view3d = true},
     .sketch_scale = {.entry = &scale::Entry_Box, .print = &scale::Print_Box},
     .sketch_origin = {.entry = Entry_At(-200, 0), .print = {-600, 500}},
     .sheet_rule = {.opening_face = &BL_Box_Sheet_Face},
     .sheet_sketch = {.procedure = "Byouga_BL5Box_Print, Byouga_BL5Box_Print_Side", .copy = true},
     .mrx4_rows = mrx4::kBL5_Rows,
     .mrx4_item = {.correction = mrx4::Correction_Rows::Box, .spot_element = 17},
     .area_coefficient = {10, 0, 0},
     .spec_preset = {.seam_setting = &ItaToriBL_Haze[0]}},
    {.name = "BL6面ﾎﾞｯｸｽ",
     .check = "NumSet_BLBox",
     .mirror = Mirror_Always(0, Piece_Bits({1, 2, 3, 4, 5, 6})),
     .size_correction = &BL6_Correct,
     .correction_values = &BL_Box_Corrections_Handed,
     .size_slots = {.boxes = "W1 H1 W2 F1 H2 L1 L2 F2 R1"},
     .recalc = kBLBox_Recalc,
     .setting_row = {.plates_column = &BLBox_Itadori},
     .plate_taking = &BL6_Plate_Taking,
     .opening_shift = &BL6_Opening_Shift,
     .openings = {.faces = &Kaikou_Men_BL6Box,
                  .mark_shift = &Kaikou_Marks_BL_Box,
                  .buttons = Opening_Faces_Upto(2),
                  .listed_faces = 2,
                  .picture = "BL6面ﾎﾞｯｸｽ開口.jpg",
                  .division_from_list = true},
     .joining_seam = &Box_Corner_Joining_Seam,
     .box_strip = {.ends = &Six_Face_Strip_Ends},
     .unseamed_box = {.pattern = &Six_Face_Unseamed_Pattern},
     .window = {.box_frame = &BL6_Box_Frame},
     .marking = {.size_text = &W_H_Size_Text, .plates = &BL6_Plate_Texts},
     .entry_sketch = {.openings = Openings(Openings_Rule::Always)},
     .sketch_scale = {.entry = &scale::Entry_Box, .print = &scale::Print_BL6_Box},
     .sketch_origin = {.entry = Entry_At(-200, 0), .print = {-600, 500}},
     .sheet_rule = {.opening_face = &BL6_Box_Sheet_Face},
     .sheet_sketch = kBL6Box_Side_Sketch,
     .mrx4_rows = mrx4::kBL6_Rows,
     .mrx4_item = {.correction = mrx4::Correction_Rows::Box},
     .area_coefficient = {11, 0, 0},
     .spec_preset = {.seam_setting = &ItaToriBL_Haze[1]}},
    {.name = "BL6面ﾎﾞｯｸｽ分割",
     .check = "NumSet_BLBox_Bun",
     .joined_as_duct = true,
     .mirror = Mirror_Always(Piece_Bits({1, 2, 3, 4, 5, 6}), 0),
     .size_slots = {.boxes = "W1 H1 W2 F1 H2 L1 L2 F2 C1 C2 R1"},
     .recalc = {.arguments = ""},
     .load = {.division_from_two = true},
     .setting_row = {.plates_column = &BLBox_Itadori},
     .plate_taking = &BL6_Plate_Taking,
     .opening_shift = &No_Opening_Shift,
     .openings = {.faces = &Kaikou_Men_BL6SplitBox,
                  .mark_shift = &Kaikou_Marks_BL_Box,
                  .buttons = Opening_Faces_Upto(2),
                  .listed_faces = 2,
                  .picture = "BL6面ﾎﾞｯｸｽ開口.jpg"},
     .joining_seam = &Box_Corner_Joining_Seam,
     .open_end1 = true,
     .box_strip = {.ends = &BL6_Split_Strip_Ends},
     .connection_edges = {.no_straight = {.plain = true, .tapering_walls = true}},
     .unseamed_box = {.pattern = &Six_Face_Unseamed_Pattern},
     .window = {.box_frame = &BL6_Split_Box_Frame, .parts = &Window_Part_Buttons},
     .marking = {.size_text = &W_H_Size_Text, .plates = &BL6_Split_Plate_Texts},
     .entry_sketch = {.openings = Openings(Openings_Rule::Always)},
     .sketch_scale = {.print = &scale::Print_BL6_Split_Box},
     .sketch_origin = {.entry = Entry_At(-200, 0), .print = {-600, 500}},
     .sheet_rule = {.opening_face = &BL_Box_Sheet_Face},
     .sheet_sketch = kBL6Box_Side_Sketch,
     .link_ends = Link_All(Link_Ends::TFD_FG),
     .first_end_list = First_End_List::TFD_FG,
     .area_coefficient = {11, 0, 0},
     .spec_preset = {.seam_setting = &ItaToriBL_Haze[1]},
     .division = {.own_count = true}},
    {.name = "BL5面ﾎﾞｯｸｽ_開口",
     .check = "NumSet_BLBox_Kaikou",
     .size_slots = {.boxes = "W1 L1 H1 R1 S1 S2"},
     .sketch_scale = {.entry = &scale::Entry_Box, .print = &scale::Print_Box},
     .sketch_origin = {.entry = Entry_At(-200, 0), .print = {-600, 500}},
     .sheet_sketch = {.procedure = "Byouga_BLBox_Kaikou", .arguments = "#400 #1500 #800 #0 #0 #0 #0 #0 #750 #200 #200"},
     .mrx4_rows = mrx4::kBL5_Rows,
     .mrx4_item = {.correction = mrx4::Correction_Rows::Box, .spot_element = 17},
     .area_coefficient = {10, 0, 0}},
    {.name = "BL6面ﾎﾞｯｸｽ_開口",
     .check = "NumSet_BLBox_Kaikou",
     .size_slots = {.boxes = "W1 L1 H1 W2 L2 H2 F1 F2 R1 S1 S2"},
     .sketch_scale = {.entry = &scale::Entry_Box, .print = &scale::Print_BL6_Box},
     .sketch_origin = {.entry = Entry_At(-200, 0), .print = {-600, 500}},
     .sheet_sketch = {.procedure = "Byouga_BLBox_Kaikou_Side", .arguments = "L1 L2 H1 H2 F1 F2 S1 S2 R1"},
     .mrx4_rows = mrx4::kBL6_Rows,
     .mrx4_item = {.correction = mrx4::Correction_Rows::Box},
     .area_coefficient = {11, 0, 0}},
};

// The development table's rows of the family: which procedure develops which of its shapes, how, and
// at which view scale.
constexpr auto kBL_Box_Tenkai = [] {
  using namespace tenkai_scale;
  namespace E = tenkai_entry;
  return std::array<Tenkai_Row, 3>{{
      {{"BL5面ﾎﾞｯｸｽ"}, E::Plain, "Tenkai_BL5Box", nullptr, nullptr, PS(s0_12, Z)},
      {{"BL6面ﾎﾞｯｸｽ"}, E::Plain, "Tenkai_BL6Box", nullptr, nullptr, PS(s0_12, Z)},
      {{"BL6面ﾎﾞｯｸｽ分割"}, BL6_Box_Divided_Entry, "Tenkai_BL6Box_Bunkatu", nullptr, nullptr, None()},
  }};
}();

}  // namespace

// The BL boxes and their openings.
constinit const Shape_Family BL_Box_Family{.stem = "bl_box",
                                           .install = Install_BL_Box,
                                           .shapes = kBL_Box_Shapes,
                                           .tenkai = kBL_Box_Tenkai};

}  // namespace mrx6
