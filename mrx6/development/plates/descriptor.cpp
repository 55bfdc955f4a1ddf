#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/run_steps.h"
#include "mrx6/development/plates/sheet_faces.h"
#include "mrx6/development/plates/sheet_sketch.h"
#include "mrx6/sketch/opening_faces.h"
#include "mrx6/development/plates/opening_faces.h"
#include "mrx6/development/plates/size_correction.h"
#include "mrx6/development/plates/size_remap.h"
#include "mrx6/development/plates/plate_area.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/plates/opening_shift.h"
#include "mrx6/development/plates/marking_size.h"
#include "mrx6/development/plates/report_sizes.h"
#include "mrx6/development/marking/size.h"
#include "mrx6/development/plates/plate_texts.h"
#include "mrx6/development/plates/window_setup.h"
#include "mrx6/shapes/family_rows.h"
#include "mrx6/shapes/plates/rows.h"

#include <array>

namespace mrx6 {

namespace mrx4 {
namespace {

// The MRX4 transfer's writers of the plates.
constexpr Select_Row kSquare_Plate_Rows[] = {{{}, "Inp_PartsKaku_B3"}};
constexpr Select_Row kClosing_Kyoita_Rows[] = {{{}, "Inp_PartsKakuKaku_B7"}};
constexpr Select_Row kRound_Plate_Rows[] = {{{}, "Inp_PartsMaru_B4"}};

// The openings of a plate on its own face, from their far corner; a closing plate's moved out by its
// フカシ.
using namespace hole_at;
constexpr Hole_Row kPlate_Holes[] = {{Any_Flag, {}, Keep_Face, X2, Y2, S}};
constexpr Hole_Row kClosing_Plate_Holes[] = {{Any_Flag, {}, Keep_Face, X2_F, Y2_F, S}};

}  // namespace
}  // namespace mrx4

namespace {

// The printed sheets' sketch of a flat square plate, drawn from its stored sizes.
constexpr Sheet_Sketch kHeishiban_Sketch = {.procedure = "Byouga_Heishiban", .arguments = plates_rows::kHeishiban_Recalc.arguments, .first_pass = true};

// The printed sheets' sketch of the corner cut plates, which read the size block.
constexpr Sheet_Sketch kKiriita_Kakukaku_Sketch = {.procedure = "Byouga_Kiriita_Kakukaku",
                                                   .first_pass = true,
                                                   .copy = true, .prep = &Corner_Plate_Sheet_Prep};

// What the family's plates share: one plate each, opened on its one face, drawn in the plate frame.
// Each plate's row lists what differs.
constexpr void Plate_Development(Family_Shape& r) {
  r.mirror = Mirror_Always(0, 0);
  r.opening_shift = &Plate_Opening_Shift;
  r.report_plates = &Two_Plate_Report;
  r.window = {.frame = &Plate_Frame};
}

// The closing plates, flanged or on a common-plate joint: each one's row lists what differs.
constexpr void Closing_Plate_Development(Family_Shape& r) {
  Plate_Development(r);
  r.size_correction = &Closing_Correct;
  r.correction_values = &Closing_Plate_Corrections_Handed;
  r.size_remap = &Closing_Plate_Remap;
  r.ears_one = true;
}

// What the square cut plates with cut corners share, whatever the corners' cut; each one's row lists what
// differs.
constexpr void Cut_Corners_Plate_Development(Family_Shape& r) {
  Plate_Development(r);
  r.mirror = Mirror_Always(Piece_Bits({1}), 0);
  r.correction_values = &Cut_Plate_Corrections_Handed;
  r.marking = {.size_text = &W_H_Size_Text, .plates = &Cut_Plate_Texts};
  r.sheet_sketch = kKiriita_Kakukaku_Sketch;
}

constexpr Family_Shape kPlates_Shapes[] = {
    Developed(plates_rows::Rows, "閉止板FG", [](Family_Shape& r) {
      Closing_Plate_Development(r);
      r.plate_area = &Closing_FG_Area;
      r.marking = {.size_text = &W_H_Size_Text, .plates = &Closing_FG_Plate_Texts};
      r.sheet_sketch = kHeishiban_Sketch;
      r.mrx4_rows = mrx4::kSquare_Plate_Rows;
      r.mrx4_item = {.closing = mrx4::Closing_Depth::Flange, .holes = {"B3", mrx4::kClosing_Plate_Holes}};
    }),
    Developed(plates_rows::Rows, "閉止板共板", [](Family_Shape& r) {
      Closing_Plate_Development(r);
      r.openings.mark_shift = &Closing_TFD_Mark_Shift;
      r.plate_area = &Closing_TFD_Area;
      r.marking = {.size_text = &W_H_Size_Text, .plates = &Closing_TFD_Plate_Texts};
      r.sheet_rule = {.opening_face = &Closing_Plate_Sheet_Face};
      r.sheet_sketch = {.procedure = "Byouga_Heishiban_Tomo", .arguments = "W1 H1 C1 C2", .first_pass = true};
      r.mrx4_rows = mrx4::kClosing_Kyoita_Rows;
      r.mrx4_item = {.closing = mrx4::Closing_Depth::Kyoita, .holes = {"B7", mrx4::kClosing_Plate_Holes}};
    }),
    // Chosen on the palette, with no check or development yet: its row holds its openings alone.
    Row_Of(plates_rows::Rows, "閉止板丸"),
    Developed(plates_rows::Rows, "切板_角", [](Family_Shape& r) {
      Plate_Development(r);
      r.size_correction = &Cut_Square_Correct;
      r.correction_values = &Cut_Plate_Corrections_Handed;
      r.plate_area = &Cut_Square_Area;
      r.marking = {.size_text = &W_H_Size_Text, .plates = &Cut_Plate_Texts};
      r.sheet_sketch = kHeishiban_Sketch;
      r.mrx4_rows = mrx4::kSquare_Plate_Rows;
      r.mrx4_item = {.holes = {"B3", mrx4::kPlate_Holes}};
    }),
    Developed(plates_rows::Rows, "切板_丸", [](Family_Shape& r) {
      Plate_Development(r);
      r.size_correction = &Cut_Round_Correct;
      r.correction_values = &Cut_Plate_Corrections_Handed;
      r.size_report = &Cut_Round_Report_Sizes;
      r.r1_as_entered = true;
      r.opening_shift = &Round_Plate_Opening_Shift;
      r.plate_area = &Cut_Round_Area;
      r.marking = {.size_text = &Diameter_Size_Text, .plates = &Round_Plate_Texts};
      r.sheet_sketch = {.procedure = "Byouga_Kiriita_Maru", .arguments = "R1", .first_pass = true};
      r.mrx4_rows = mrx4::kRound_Plate_Rows;
      r.mrx4_item = {.holes = {"B4", mrx4::kPlate_Holes}};
      r.nest_listing = {.by_diameter = true};
    }),
    Developed(plates_rows::Rows, "切板_角角", [](Family_Shape& r) {
      Cut_Corners_Plate_Development(r);
      r.size_correction = &Cut_Square_Correct;
      r.plate_area = &Cut_Corners_Area;
    }),
    Developed(plates_rows::Rows, "切板_角R", [](Family_Shape& r) {
      Cut_Corners_Plate_Development(r);
      r.size_correction = &Cut_R_Correct;
      r.plate_area = &Cut_R_Corners_Area;
    }),
    Developed(plates_rows::Rows, "切板_角直", [](Family_Shape& r) {
      Cut_Corners_Plate_Development(r);
      r.size_correction = &Cut_Chamfer_Correct;
      r.plate_area = &Cut_Half_Corners_Area;
    }),
};

// The development table's rows of the family: which procedure develops which of its shapes, how, and
// at which view scale.
constexpr auto kPlates_Tenkai = [] {
  using namespace tenkai_scale;
  namespace E = tenkai_entry;
  return std::array<Tenkai_Row, 4>{{
      {{"閉止板FG", "閉止板共板"}, E::Ears, "Tenkai_Heishiban", nullptr, nullptr, PS(s0, s2)},
      {{"切板_丸"}, E::Text, "Tenkai_Kiriita", nullptr, "切板_丸", PS(Sl(16), Z)},
      {{"切板_角"}, E::Text, "Tenkai_Kiriita", nullptr, "切板_角", PS(s0, Z)},
      {{"切板_角角", "切板_角直", "切板_角R"}, E::Plain, "Tenkai_Kiriita_Kakukaku", nullptr, nullptr, PS(s0, Z)},
  }};
}();

}  // namespace

static_assert(Same_Shapes(kPlates_Shapes, plates_rows::Rows),
              "a shape row of the family without its development part");

// The closing and cut plates.
constinit const Shape_Family Plates_Family{.stem = "plates",
                                           .install = Install_Plates,
                                           .shapes = kPlates_Shapes,
                                           .tenkai = kPlates_Tenkai};

}  // namespace mrx6
