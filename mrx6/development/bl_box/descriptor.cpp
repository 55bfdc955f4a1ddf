/*
 * Describes the BL boxes as constant data for the rest of the program. Each shape's entry ties a
 * shape name to the functions and values that correct, lay out, mark and print it, and a second
 * table ties the developed shapes to their development procedures. Both tables go into
 * BL_Box_Family together with the install function. The two opening shapes carry only a sheet
 * sketch and transfer settings, and have no development row. Everything is built at compile time,
 * so nothing here depends on start-up order.
 */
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
#include "mrx6/development/bl_box/size_correction.h"
#include "mrx6/development/bl_box/plate_taking.h"
#include "mrx6/development/core/joining_seam.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/bl_box/opening_shift.h"
#include "mrx6/development/marking/size.h"
#include "mrx6/development/bl_box/plate_texts.h"
#include "mrx6/development/core/window_panel.h"
#include "mrx6/development/bl_box/window_setup.h"
#include "mrx6/shapes/family_rows.h"
#include "mrx6/shapes/bl_box/rows.h"

#include <array>

namespace mrx6 {

namespace mrx4 {
namespace {

// The MRX4 transfer's writers of the BL boxes.
constexpr Select_Row kBL5_Rows[] = {{{}, "Inp_KiguBox1_B2"}};
// Shared by the six-face box and its opening shape; the divided box names no transfer rows.
constexpr Select_Row kBL6_Rows[] = {{{}, "Inp_Linear_81"}};

}  // namespace
}  // namespace mrx4

namespace {

// The printed sheets' sketch of the six-face BL boxes, which read the size block.
constexpr Sheet_Sketch kBL6Box_Side_Sketch = {.procedure = "Byouga_BL6Box_Side, Byouga_BL6Box_Print",
                                              .copy = true};

// The table is constexpr, so the lambdas run at compile time and may assign only constants, such
// as function addresses and literals.
constexpr Family_Shape kBL_Box_Shapes[] = {
    Developed(bl_box_rows::Rows, "BL5面ﾎﾞｯｸｽ", [](Family_Shape& r) {
      r.mirror = Mirror_Always(0, Piece_Bits({1, 2, 3, 4, 5, 6}));
      r.size_correction = &BL5_Correct;
      r.correction_values = &BL_Box_Corrections_Handed;
      // Sets BLBox_Itadori, which BL5_Correct and BL5_Opening_Shift read, so it has to run before
      // either of them for the same item.
      r.plate_taking = &BL5_Plate_Taking;
      r.opening_shift = &BL5_Opening_Shift;
      r.box_strip = {.ends = &BL5_Strip_Ends};
      r.unseamed_box = {.pattern = &Five_Face_Unseamed_Pattern};
      r.window = {.box_frame = &BL5_Box_Frame};
      r.marking = {.size_text = &W_H_Size_Text, .plates = &BL5_Plate_Texts};
      r.sheet_rule = {.opening_face = &BL_Box_Sheet_Face};
      r.sheet_sketch = {.procedure = "Byouga_BL5Box_Print, Byouga_BL5Box_Print_Side", .copy = true};
      r.mrx4_rows = mrx4::kBL5_Rows;
      r.mrx4_item = {.correction = mrx4::Correction_Rows::Box, .spot_element = 17};
    }),
    Developed(bl_box_rows::Rows, "BL6面ﾎﾞｯｸｽ", [](Family_Shape& r) {
      r.mirror = Mirror_Always(0, Piece_Bits({1, 2, 3, 4, 5, 6}));
      r.size_correction = &BL6_Correct;
      r.correction_values = &BL_Box_Corrections_Handed;
      r.plate_taking = &BL6_Plate_Taking;
      r.opening_shift = &BL6_Opening_Shift;
      r.joining_seam = &Box_Corner_Joining_Seam;
      r.box_strip = {.ends = &Six_Face_Strip_Ends};
      r.unseamed_box = {.pattern = &Six_Face_Unseamed_Pattern};
      r.window = {.box_frame = &BL6_Box_Frame};
      r.marking = {.size_text = &W_H_Size_Text, .plates = &BL6_Plate_Texts};
      // Unlike the five-face and divided boxes, this one also moves the opening origin, so it
      // needs its own sheet function.
      r.sheet_rule = {.opening_face = &BL6_Box_Sheet_Face};
      r.sheet_sketch = kBL6Box_Side_Sketch;
      r.mrx4_rows = mrx4::kBL6_Rows;
      r.mrx4_item = {.correction = mrx4::Correction_Rows::Box};
    }),
    Developed(bl_box_rows::Rows, "BL6面ﾎﾞｯｸｽ分割", [](Family_Shape& r) {
      // The divided box is made in pieces that meet at joints along its length, unlike the whole
      // box above.
      r.joined_as_duct = true;
      r.mirror = Mirror_Always(Piece_Bits({1, 2, 3, 4, 5, 6}), 0);
      // The same pattern setting as the undivided box; Tenkai_BL6Box_Bunkatu accepts 1 to 6 and
      // throws an error on other values.
      r.plate_taking = &BL6_Plate_Taking;
      // This shape names no size correction and hands none on, so its openings have none to
      // follow.
      r.opening_shift = &No_Opening_Shift;
      r.joining_seam = &Box_Corner_Joining_Seam;
      // The joints between pieces are drawn as connection edges of end 1 and take their return
      // margin from FG_Siro[1].
      r.open_end1 = true;
      r.box_strip = {.ends = &BL6_Split_Strip_Ends};
      r.connection_edges = {.no_straight = {.plain = true, .tapering_walls = true}};
      r.unseamed_box = {.pattern = &Six_Face_Unseamed_Pattern};
      r.window = {.box_frame = &BL6_Split_Box_Frame, .parts = &Window_Part_Buttons};
      // Texts depend on whether a plate belongs to the first, a middle or the last piece, because
      // the pieces hold different plates.
      r.marking = {.size_text = &W_H_Size_Text, .plates = &BL6_Split_Plate_Texts};
      r.sheet_rule = {.opening_face = &BL_Box_Sheet_Face};
      r.sheet_sketch = kBL6Box_Side_Sketch;
    }),
    Developed(bl_box_rows::Rows, "BL5面ﾎﾞｯｸｽ_開口", [](Family_Shape& r) {
      r.sheet_sketch = {.procedure = "Byouga_BLBox_Kaikou",
                        .arguments = "W1=#400 L1=#1500 H1=#800 W2=#0 L2=#0 H2=#0 F1=#0 F2=#0 S1=#750 S2=#200 R1=#200"};
      // The same transfer rows and item values as the five-face box itself; a change to one entry
      // does not reach the other.
      r.mrx4_rows = mrx4::kBL5_Rows;
      r.mrx4_item = {.correction = mrx4::Correction_Rows::Box, .spot_element = 17};
    }),
    Developed(bl_box_rows::Rows, "BL6面ﾎﾞｯｸｽ_開口", [](Family_Shape& r) {
      r.sheet_sketch = {.procedure = "Byouga_BLBox_Kaikou_Side", .arguments = "W1=L1 L1=L2 H1 W2=H2 L2=F1 H2=F2 "
                                                                              "F1=S1 F2=S2 S1=R1"};
      r.mrx4_rows = mrx4::kBL6_Rows;
      r.mrx4_item = {.correction = mrx4::Correction_Rows::Box};
    }),
};

// The development table's rows of the family: which procedure develops which of its shapes, how, and
// at which view scale.
constexpr auto kBL_Box_Tenkai = [] {
  using namespace tenkai_scale;
  namespace E = tenkai_entry;
  // The count is written out, so a further row needs it raised. The divided box differs twice: its
  // own entry copies the piece count before the call, and it has no scale here because its
  // procedure sets View_Scale itself.
  return std::array<Tenkai_Row, 3>{{
      {{"BL5面ﾎﾞｯｸｽ"}, E::Plain, "Tenkai_BL5Box", nullptr, nullptr, PS(s0_12, Z)},
      {{"BL6面ﾎﾞｯｸｽ"}, E::Plain, "Tenkai_BL6Box", nullptr, nullptr, PS(s0_12, Z)},
      {{"BL6面ﾎﾞｯｸｽ分割"}, BL6_Box_Divided_Entry, "Tenkai_BL6Box_Bunkatu", nullptr, nullptr, None()},
  }};
}();

}  // namespace

// Compares the two lists at compile time, so a shape added to bl_box_rows::Rows also needs its
// entry in kBL_Box_Shapes before the build passes.
static_assert(Same_Shapes(kBL_Box_Shapes, bl_box_rows::Rows),
              "a shape row of the family without its development part");

// The BL boxes and their openings.
constinit const Shape_Family BL_Box_Family{.stem = "bl_box",
                                           .install = Install_BL_Box,
                                           .shapes = kBL_Box_Shapes,
                                           .tenkai = kBL_Box_Tenkai};

}  // namespace mrx6
