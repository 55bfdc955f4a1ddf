/*
 * Gathers, as compile-time constants, what the development code needs to know about five box and
 * duct shapes, and develops no plate itself. Each shape's lambda fills a Family_Shape with
 * function pointers, flags and sketch text, and a second table names the procedure that develops
 * the shape, its entry and its view scales. Variant_Box_Family ties both tables to the family's
 * install and reset functions. Shape names link the parts, so a shape must be spelled alike in the
 * row list and both tables.
 */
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
#include "mrx6/shapes/family_rows.h"
#include "mrx6/shapes/variant_box/rows.h"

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

// Holds the settings the U and L boxes share. Their lambdas call it first and then add their own,
// so a later assignment to the same member would replace the value set here.
constexpr void Deformed_Box_Development(Family_Shape& r) {
  r.mirror = Mirror_Always(0, Piece_Bits({1, 2, 3, 4, 5, 6}));
  r.correction_values = &Box_Corrections_Handed;
  r.opening_shift = &Deformed_Box_Opening_Shift;
  r.duct_seams_on_body = true;
  r.joining_seam = &Box_Corner_Joining_Seam;
  r.box_strip = {.ends = &Six_Face_Strip_Ends};
  r.unseamed_box = {.pattern = &Six_Face_Unseamed_Pattern, .ear_check = true};
  r.marking = {.size_text = &W_H_Size_Text, .plates = &Deformed_Box_Texts};
}

// The array is constexpr, so an entry can hold only constant values such as function addresses,
// literals and flags; nothing read at run time fits here.
constexpr Family_Shape kVariant_Box_Shapes[] = {
    Developed(variant_box_rows::Rows, "変形ﾎﾞｯｸｽ_U", [](Family_Shape& r) {
      Deformed_Box_Development(r);
      r.size_correction = &HBox_U_Correct;
      r.plate_taking = &Deformed_U_Box_Plate_Taking;
      r.openings.faces = &Kaikou_Men_HBoxU;
      // A braced assignment replaces the whole member and resets whatever it does not name, so all
      // window settings of a shape belong in one statement. The openings line above sets a single
      // field and leaves its neighbours alone.
      r.window = {.box_frame = &Box_U_Frame};
      r.sheet_sketch = {.procedure = "Byouga_HBox_U", .arguments = "W1 H1 F1 F2 F3 F4 C1 C2 C3 L1 R1 R2"};
      r.mrx4_rows = mrx4::kU_Box_Rows;
    }),
    Developed(variant_box_rows::Rows, "変形ﾎﾞｯｸｽ_L", [](Family_Shape& r) {
      Deformed_Box_Development(r);
      // With a box correction of 4, the set-up for this shape turns W1 800 into 804, R1 100 into
      // 98 and R2 200 into 202. Tenkai_HBox_L takes the correction off again to get 800, 100 and
      // 200, so the two must change together.
      r.size_correction = &HBox_L_Correct;
      r.plate_taking = &Deformed_Box_Plate_Taking;
      r.openings.faces = &Kaikou_Men_HBoxL;
      r.window = {.box_frame = &Box_L_Frame};
      r.sheet_sketch = {.procedure = "Byouga_HBox_L", .arguments = "W1 H1 F1 F2 C1 C2 L1 R1 R2"};
      r.mrx4_rows = mrx4::kL_Box_Rows;
    }),
    Developed(variant_box_rows::Rows, "BL6面ﾎﾞｯｸｽ分離", [](Family_Shape& r) {
      r.size_correction = &BL6_Split_Correct;
      r.size_remap = &BL6_Split_Remap;
      // The louvre chamber box has a remap as well but leaves this flag at its default.
      r.remap_always = true;
      r.plate_taking = &Six_Face_Box_Plate_Taking;
      r.joining_seam = &Six_Face_Box_Joining_Seam;
      r.straight_group = 3;
      r.numbered_parts = true;
      r.window = {.box_frame = &BL6_Separate_Box_Frame, .parts = &Window_Part_Buttons};
      r.sheet_rule = {.opening_face = &BL6_Separate_Sheet_Face};
      r.sheet_sketch = {.procedure = "Byouga_BL6Box_Side, Byouga_BL6Box_Print", .copy = true};
    }),
    Developed(variant_box_rows::Rows, "ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型", [](Family_Shape& r) {
      r.mirror = Mirror_By_Rule(&Garari_Box_Mirror);
      r.size_correction = &No_Size_Correction;
      r.size_remap = &Garari_Box_Remap;
      r.openings.more_faces = &Louvre_Box_More_Faces;
      r.window = {.option = &Louvre_Box_Option};
      r.sheet_sketch = {.procedure = "Byouga_Garari_Box", .arguments = "W1 H1 W2 H2 F1 F2 F3 F4 L1 L2 S1 S2 C1 C2"};
    }),
    Developed(variant_box_rows::Rows, "内共板面指定", [](Family_Shape& r) {
      // The pieces are the four plates Tenkai_UtiTomoMen writes, numbered 1 to 4.
      r.mirror = Mirror_Always(0, Piece_Bits({1, 2, 3, 4}));
      r.size_correction = &Inner_Face_Correct;
      r.window = {.bare_ends_1_2 = true};
      r.sheet_sketch = {.procedure = "Byouga_UtiTomoMen", .arguments = "W1 H1 W2 H2 L1"};
    }),
};

// The development table's rows of the family: which procedure develops which of its shapes, how, and
// at which view scale.
constexpr auto kVariant_Box_Tenkai = [] {
  using namespace tenkai_scale;
  namespace E = tenkai_entry;
  // The count is written out: a sixth row without raising it fails to compile, while a count above
  // the number of rows leaves empty rows at the end. The order differs from kVariant_Box_Shapes,
  // so an index into one table does not fit the other.
  return std::array<Tenkai_Row, 5>{{
      {{"ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型"}, E::Plain, "Tenkai_GarariBox", nullptr, nullptr, PS(s0, Sl(12))},
      {{"BL6面ﾎﾞｯｸｽ分離"}, BL6_Box_Separated_Entry, "Tenkai_BL6Box_Bunri1", "Tenkai_BL6Box_Bunri2", nullptr, PS(s0_12, Z)},
      {{"変形ﾎﾞｯｸｽ_U"}, E::Plain, "Tenkai_HBox_U", nullptr, nullptr, PS(Sl(0, 12, 10), Z)},
      {{"変形ﾎﾞｯｸｽ_L"}, E::Plain, "Tenkai_HBox_L", nullptr, nullptr, PS(Sl(0, 12, 8, 9), Z)},
      {{"内共板面指定"}, E::Plain, "Tenkai_Naikyou_Men", nullptr, nullptr, PS(s0, Sl(1))},
  }};
}();

}  // namespace

// Stops the build when the shape table and the family's rows disagree. The development table is
// not part of this comparison, so its names need checking by hand.
static_assert(Same_Shapes(kVariant_Box_Shapes, variant_box_rows::Rows),
              "a shape row of the family without its development part");

// The U and L deformed boxes, the separated BL box, the louvre chamber box and the duct with chosen
// inner-flange faces, with the BL five-face box's four-plate taking.
constinit const Shape_Family Variant_Box_Family{.stem = "variant_box",
                                                .install = Install_Variant_Box,
                                                .reset = Reset_Variant_Box_Family_State,
                                                .shapes = kVariant_Box_Shapes,
                                                .tenkai = kVariant_Box_Tenkai};

}  // namespace mrx6
