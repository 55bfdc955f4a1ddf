/*
 * Assembles the box family's descriptor as compile-time tables. Each shape starts from its row in
 * box_rows::Rows, and a lambda adds the functions and settings that size correction, plate taking,
 * seams, marking, window set-up and sheet sketches use for that shape. A second table names the
 * development procedure for the shapes that are developed into plates. Box_Family joins both
 * tables with Install_Box, whose registrations supply the code behind them. Several of the
 * functions share the global Box_ItaTori, so the plate taking has to be settled before they run.
 */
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
#include "mrx6/shapes/family_rows.h"
#include "mrx6/shapes/box/rows.h"

#include <array>

namespace mrx6 {

namespace mrx4 {
namespace {

// The MRX4 transfer's writers of the boxes.
constexpr Select_Row kBox5_Rows[] = {{{}, "Inp_KiguBox2_B6"}};
// Shared by the six-face box and its opening shape, so a change here reaches both; kBox5_Rows is
// shared by the five-face pair in the same way.
constexpr Select_Row kBox6_Rows[] = {{{}, "Inp_Box_83"}};
constexpr Select_Row kT_Box_Rows[] = {{{}, "Inp_TBox_C4"}};

}  // namespace
}  // namespace mrx4

namespace {

// A lambda changes only the fields it names; the others keep what Developed gave them. The bare
// Row_Of entry at the end adds nothing to its shape row.
constexpr Family_Shape kBox_Shapes[] = {
    Developed(box_rows::Rows, "6面ﾎﾞｯｸｽ", [](Family_Shape& r) {
      // Six pieces cover the largest taking: kind 5 cuts top, bottom and four separate sides.
      r.mirror = Mirror_Always(0, Piece_Bits({1, 2, 3, 4, 5, 6}));
      r.size_correction = &Box6_Correct;
      r.correction_values = &Box_Corrections_Handed;
      // Fills W2 and L2 from W1 and L1, so the second end does not depend on an entered size of
      // its own.
      r.size_remap = &Box_Remap;
      r.remap_always = true;
      r.plate_taking = &Six_Face_Box_Plate_Taking;
      // Moves an opening by half the correction, so it keeps its place relative to the middle of
      // the enlarged face. With Hosei_W at 4, an opening on face 1 moves 2 in both x and y,
      // because Box6_Correct enlarges W1 and L1 alike.
      r.opening_shift = &Box6_Opening_Shift;
      r.joining_seam = &Six_Face_Box_Joining_Seam;
      r.box_strip = {.ends = &Six_Face_Strip_Ends};
      r.unseamed_box = {.pattern = &Six_Face_Unseamed_Pattern, .ear_check = true};
      r.window = {.box_frame = &Box6_Frame};
      r.marking = {.size_text = &W_L_Size_Text, .plates = &Box6_Plate_Texts};
      r.sheet_sketch = {.procedure = "Byouga_Box", .arguments = "W1=#1000 H1=#1000 L1=#1000 C1=#200 R1=#0 S1=#0 "
                                                                "S2=#0"};
      r.mrx4_rows = mrx4::kBox6_Rows;
      r.mrx4_item = {.correction = mrx4::Correction_Rows::Box, .spot_element = 17};
      r.takeoff_rule = {.area_given = true};
    }),
    Developed(box_rows::Rows, "5面ﾎﾞｯｸｽ", [](Family_Shape& r) {
      r.mirror = Mirror_Always(0, Piece_Bits({1, 2, 3, 4, 5, 6}));
      r.size_correction = &Box5_Correct;
      // Runs as a second step because Box5_Correct changes only W1, L1 and H1; for taking 5 the
      // second end must then be copied from the corrected values.
      r.size_after_correction = &Box5_After_Correction;
      r.correction_values = &Box5_Corrections_Handed;
      r.size_remap = &Box_Remap;
      r.remap_always = true;
      // Writes Box_ItaTori, which the correction, opening shift and joining seam of this row read,
      // so it has to come before them.
      r.plate_taking = &Box5_Plate_Taking;
      r.opening_shift = &Box5_Opening_Shift;
      r.joining_seam = &Box5_Joining_Seam;
      r.box_strip = {.ends = &Box5_Strip_Ends, .seam_free_bottoms = true};
      r.unseamed_box = {.pattern = &Five_Face_Unseamed_Pattern, .ear_check = true};
      r.window = {.box_frame = &Box5_Frame};
      r.marking = {.size_text = &W_L_Size_Text, .plates = &Box5_Plate_Texts};
      r.sheet_sketch = {.procedure = "Byouga_Box_Side", .arguments = "W1=#500 H1=#1000 L1=#500 C1=C"};
      r.mrx4_rows = mrx4::kBox5_Rows;
      r.mrx4_item = {.correction = mrx4::Correction_Rows::Box, .spot_element = 17};
      r.takeoff_rule = {.area_given = true};
    }),
    Developed(box_rows::Rows, "6面ﾎﾞｯｸｽ_開口", [](Family_Shape& r) {
      // The two opening shapes set only a sheet sketch and the MRX4 transfer here, and they have
      // no row in kBox_Tenkai.
      r.sheet_sketch = {.procedure = "Byouga_Box_Kaikou_Side", .arguments = "W1=#1000 H1=#1000 L1=#1000 C1=#0 "
                                                                            "F1=#500 F2=#500 R1=#400"};
      r.mrx4_rows = mrx4::kBox6_Rows;
      r.mrx4_item = {.correction = mrx4::Correction_Rows::Box, .spot_element = 17};
    }),
    Developed(box_rows::Rows, "5面ﾎﾞｯｸｽ_開口", [](Family_Shape& r) {
      r.sheet_sketch = {.procedure = "Byouga_Box_Kaikou_Side", .arguments = "W1=#500 H1=#1000 L1=L C1=C F1=#250 "
                                                                            "F2=#700 R1=#300"};
      r.mrx4_rows = mrx4::kBox5_Rows;
      r.mrx4_item = {.correction = mrx4::Correction_Rows::Box, .spot_element = 17};
    }),
    Developed(box_rows::Rows, "変形ﾎﾞｯｸｽ_T", [](Family_Shape& r) {
      r.mirror = Mirror_Always(0, Piece_Bits({1, 2, 3, 4, 5, 6}));
      // There is no size_remap in this row: Box_T_Correct itself sets W2 and L2, and does so
      // before it adds the correction.
      r.size_correction = &Box_T_Correct;
      r.correction_values = &Box_Corrections_Handed;
      r.plate_taking = &Deformed_Box_Plate_Taking;
      r.opening_shift = &Deformed_Box_Opening_Shift;
      r.duct_seams_on_body = true;
      r.joining_seam = &Box_Corner_Joining_Seam;
      r.box_strip = {.ends = &Six_Face_Strip_Ends};
      r.unseamed_box = {.pattern = &Six_Face_Unseamed_Pattern, .ear_check = true};
      r.window = {.box_frame = &Box_T_Frame};
      r.marking = {.size_text = &W_H_Size_Text, .plates = &Deformed_Box_Texts};
      // Uses a prep function instead of an argument string, because the sketch's shoulders depend
      // on which of F1 and F2 is larger.
      r.sheet_sketch = {.procedure = "Byouga_HBox_T", .copy = true, .prep = &T_Box_Sheet_Prep};
      r.mrx4_rows = mrx4::kT_Box_Rows;
    }),
    Row_Of(box_rows::Rows, "変形ﾎﾞｯｸｽ_山"),
};

// The development table's rows of the family: which procedure develops which of its shapes, how, and
// at which view scale.
constexpr auto kBox_Tenkai = [] {
  using namespace tenkai_scale;
  namespace E = tenkai_entry;
  // The array length is written out, so a new developed shape needs the 3 raised as well.
  // Procedures are given as text, which the compiler does not check against the registered code.
  return std::array<Tenkai_Row, 3>{{
      {{"6面ﾎﾞｯｸｽ"}, E::Plain, "Tenkai_6Box", nullptr, nullptr, PS(s0, Z)},
      {{"5面ﾎﾞｯｸｽ"}, E::Plain, "Tenkai_5Box", nullptr, nullptr, PS(s0, Z)},
      {{"変形ﾎﾞｯｸｽ_T"}, E::Plain, "Tenkai_HBox_T", nullptr, nullptr, PS(Sl(12), Z)},
  }};
}();

}  // namespace

// Stops the build when the two tables differ, so a shape added to box_rows::Rows needs an entry
// above too, even if only a bare Row_Of.
static_assert(Same_Shapes(kBox_Shapes, box_rows::Rows),
              "a shape row of the family without its development part");

// The five- and six-face boxes, their openings and the deformed T and ridge boxes.
constinit const Shape_Family Box_Family{.stem = "box",
                                        .install = Install_Box,
                                        .shapes = kBox_Shapes,
                                        .tenkai = kBox_Tenkai};

}  // namespace mrx6
