#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/run_steps.h"
#include "mrx6/development/straight/run_entry.h"
#include "mrx6/development/straight/sheet_faces.h"
#include "mrx6/development/straight/sheet_sketch.h"
#include "mrx6/sketch/opening_faces.h"
#include "mrx6/development/straight/opening_faces.h"
#include "mrx6/common/sketch_scales.h"
#include "mrx6/development/straight/size_correction.h"
#include "mrx6/development/straight/size_remap.h"
#include "mrx6/development/straight/plate_taking.h"
#include "mrx6/development/core/shared_procedures.h"
#include "mrx6/development/straight/report_plates.h"
#include "mrx6/development/straight/opening_shift.h"
#include "mrx6/development/straight/marking_size.h"
#include "mrx6/development/marking/size.h"
#include "mrx6/development/straight/plate_texts.h"
#include "mrx6/development/core/window_panel.h"
#include "mrx6/development/straight/window_setup.h"
#include "mrx6/shapes/family_rows.h"
#include "mrx6/shapes/straight/rows.h"

#include <array>

namespace mrx6 {

namespace mrx4 {
namespace {

// The MRX4 transfer's writers of the straight ducts.
constexpr Term Koho_6 = T(Eq(K1, 6), Eq(K2, 6));
constexpr Select_Row kShort_Pipe_Rows[] = {
    {{Koho_6, T(Eq("Inp_TankanKind", 2))}, "Inp_Tankan_71"},
    {{Koho_6}, "Inp_TankanHopper_31"},
    {{T(Ne(K1, 13)), T(Ne(K2, 13))}, "Inp_Tankan_71"},
    {{}, "Inp_TankanHopper_32"},
};
constexpr Select_Row kChamber_Rows[] = {{{}, "Inp_Chamber_71"}};
constexpr Select_Row kSloped_Straight_Rows[] = {{{}, "Inp_KoubaiTankan_C8"}};

// The openings of the straight ducts in the record of Inp_TankanHopper_32, by the record's flag: each
// face by its own corner, with half the seam correction.
using namespace hole_at;
constexpr Hole_Row kDuct_Holes_32[] = {
    {0, {1}, 1, Neg_X2, Y_S, S},
    {0, {2}, 2, X, Y_S, S},
    {0, {3}, 4, Neg_X, Y2_W, S},
    {0, {4}, 3, X2, Y2_W, S},
    {1, {1}, 1, Neg_X, Y2_S, S},
    {1, {2}, 2, X2, Y2_S, S},
    {1, {3}, 3, X2, Y2_W, S},
    {1, {4}, 4, Neg_X, Y2_W, S},
    {Any_Flag, {}, No_Face, X, Y, S},
};
constexpr Shape_Holes kDuct_Holes = {"32", kDuct_Holes_32};

}  // namespace
}  // namespace mrx4

namespace {

// The printed sheets' sketch of the straight pieces, drawn at least 200 long.
constexpr Sheet_Sketch kTyokkan_Sketch = {.procedure = "Byouga_Tyokkan",
                                          .arguments = straight_rows::kTyokkan_Recalc.arguments,
                                          .prep = &Straight_Sheet_Prep};

// The straight ducts stand on no bend: no connection edge lays a straight length below its joint, and
// a butt joint takes the duct's own form.
constexpr Connection_Edge_Rows kStraight_Duct_Edges = {.no_straight = Every_Edge,
                                                       .duct_butt = {.plain = true, .inner_seam = true}};

// What the family's shapes share; each shape's row lists what differs.
constexpr void Straight_Development(Family_Shape& r) {
  r.size_remap = &Straight_Remap;
  r.remap_always = true;
  r.sheet_sketch = kTyokkan_Sketch;
}

// The straight ducts proper, the standard length and the short duct: joined as ducts, mirrored whole,
// their ends standing on no bend.
constexpr void Straight_Duct_Development(Family_Shape& r) {
  Straight_Development(r);
  r.joined_as_duct = true;
  r.mirror = Mirror_Always(0, Piece_Bits({1, 2, 3, 4, 5, 6}));
  r.size_correction = &Straight_Correct;
  r.correction_values = &Straight_Duct_Corrections_Handed;
  r.ears_one = true;
  r.plate_taking = &Straight_Duct_Plate_Taking;
  r.opening_shift = &Straight_Duct_Opening_Shift;
  r.no_end_straights = true;
  r.flange_sides = {.own_corner = true, .straight_common = true};
  r.inner_common_rise = true;
  r.report_plates = &Straight_Duct_Report;
  r.connection_edges = kStraight_Duct_Edges;
  r.ribs_from_plate_edge = true;
  r.window = {.frame = &Straight_Duct_Frame};
  r.marking = {.size_text = &W_H_Size_Text, .plates = &Straight_Plate_Texts, .small_piece = &Straight_Small_Piece};
}

constexpr Family_Shape kStraight_Shapes[] = {
    Developed(straight_rows::Rows, "定尺", [](Family_Shape& r) {
      Straight_Duct_Development(r);
      r.sheet_rule = {.standard_length = true, .opening_face = &Standard_Length_Sheet_Face};
      r.mrx4_item = {.correction = mrx4::Correction_Rows::Straight, .plasma_cut_as = "短管", .holes = mrx4::kDuct_Holes};
      r.nest_listing = {.standard_length = true};
      r.block_piece = {.straight_sizes = true, .standard_length = true};
    }),
    Developed(straight_rows::Rows, "短管", [](Family_Shape& r) {
      Straight_Duct_Development(r);
      r.sheet_rule = {.title_plates = true};
      r.mrx4_rows = mrx4::kShort_Pipe_Rows;
      r.block_piece = {.straight_sizes = true};
      r.mrx4_item = {.correction = mrx4::Correction_Rows::Straight, .spot_element = 15, .holes = mrx4::kDuct_Holes};
    }),
    Developed(straight_rows::Rows, "勾配_直管", [](Family_Shape& r) {
      Straight_Development(r);
      r.flange_sides = {.own_corner = true, .straight_common = true};
      r.connection_edges = {.no_straight = {.plain = true}};
      r.mrx4_rows = mrx4::kSloped_Straight_Rows;
    }),
    Developed(straight_rows::Rows, "勾配_短管", [](Family_Shape& r) {
      Straight_Development(r);
      r.size_correction = &Slope_Short_Correct;
      r.size_after_correction = &Slope_Short_After_Correction;
      r.no_end_straights = true;
      r.flange_sides = {.own_corner = true, .straight_common = true};
      r.inner_common_rise = true;
      r.connection_edges = {.no_straight = {.plain = true}, .duct_butt = {.plain = true}};
      r.marking = {.size_text = &W_H_Size_Text, .plates = &Sloped_Short_Plate_Texts};
      r.mrx4_rows = mrx4::kSloped_Straight_Rows;
    }),
    Developed(straight_rows::Rows, "ﾁｬﾝﾊﾞｰ", [](Family_Shape& r) {
      Straight_Development(r);
      r.mirror = Mirror_Always(0, Piece_Bits({1, 2, 3, 4, 5, 6}));
      r.size_correction = &Chamber_Correct;
      r.correction_values = &Chamber_Corrections_Handed;
      r.opening_shift = &Chamber_Opening_Shift;
      r.openings.mark_shift = &Chamber_Mark_Shift;
      r.openings.more_faces = &Chamber_More_Faces;
      r.report_plates = &Chamber_Report;
      r.window = {.parts = &Window_Part_Buttons};
      r.marking = {.size_text = &W_H_Size_Text, .plates = &Chamber_Plate_Texts};
      r.sheet_rule = {.opening_face = &Chamber_Sheet_Face};
      r.mrx4_rows = mrx4::kChamber_Rows;
      r.mrx4_item = {.spot_element = 15};
    }),
};

// The development table's rows of the family: which procedure develops which of its shapes, how, and
// at which view scale.
constexpr auto kStraight_Tenkai = [] {
  using namespace tenkai_scale;
  namespace E = tenkai_entry;
  return std::array<Tenkai_Row, 3>{{
      {{"定尺", "短管"}, Straight_Entry, "Tenkai_Tyokkan", "Tenkai_Tyokkan_Guru", nullptr, PS(s0, Sl(12))},
      {{"ﾁｬﾝﾊﾞｰ"}, Chamber_Entry, "Tenkai_Tyokkan", "Tenkai_Tyokkan_Guru", nullptr, PS(s0, Sl(12))},
      {{"勾配_短管"}, E::Plain, shared_tenkai::Sloped_Short_Piece, nullptr, nullptr, Fixed(4.5)},
  }};
}();

}  // namespace

static_assert(Same_Shapes(kStraight_Shapes, straight_rows::Rows),
              "a shape row of the family without its development part");

// The straight ducts and chambers, with the sloped straight pieces.
constinit const Shape_Family Straight_Family{.stem = "straight",
                                             .install = Install_Straight,
                                             .shapes = kStraight_Shapes,
                                             .tenkai = kStraight_Tenkai};

}  // namespace mrx6
