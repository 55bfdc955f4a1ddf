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

}  // namespace
}  // namespace mrx4

namespace {

// The printed sheets' sketch of the straight pieces, drawn at least 200 long.
constexpr Sheet_Sketch kTyokkan_Sketch = {.procedure = "Byouga_Tyokkan",
                                          .arguments = "W1 H1 L1 UP",
                                          .prep = &Straight_Sheet_Prep};

// The entry form's redraw of the straight ducts: the printed sheets' arguments.
constexpr Recalc_Row kTyokkan_Recalc = {.arguments = kTyokkan_Sketch.arguments};

// The straight ducts stand on no bend: no connection edge lays a straight length below its joint, and
// a butt joint takes the duct's own form.
constexpr Connection_Edge_Rows kStraight_Duct_Edges = {.no_straight = Every_Edge,
                                                       .duct_butt = {.plain = true, .inner_seam = true}};

// What the family's shapes share; each shape's row lists what differs.
constexpr Family_Shape kStraight = {.size_remap = &Straight_Remap,
                                    .remap_always = true,
                                    .recalc = kTyokkan_Recalc,
                                    .sketch_scale = {.entry = &scale::Entry_Straight, .print = &scale::Print_Straight},
                                    .sketch_origin = {.entry = Entry_At(0, 0), .print = {-100, 0}},
                                    .sheet_sketch = kTyokkan_Sketch,
                                    .link_ends = Link_All(Link_Ends::A),
                                    .ends_sized_as_end1 = 0b0010};

// The straight ducts proper, the standard length and the short duct: joined as ducts, mirrored whole,
// their ends standing on no bend.
constexpr Family_Shape kStraight_Duct = With(kStraight, [](Family_Shape& r) {
  r.joined_as_duct = true;
  r.mirror = Mirror_Always(0, Piece_Bits({1, 2, 3, 4, 5, 6}));
  r.size_correction = &Straight_Correct;
  r.correction_values = &Straight_Duct_Corrections_Handed;
  r.ears_one = true;
  r.plate_taking = &Straight_Duct_Plate_Taking;
  r.opening_shift = &Straight_Duct_Opening_Shift;
  r.openings = {.buttons = Opening_Faces_Upto(4), .listed_faces = 4, .picture = "直管開口.jpg"};
  r.no_end_straights = true;
  r.flange_sides = {.own_corner = true, .straight_common = true};
  r.inner_common_rise = true;
  r.report_plates = &Straight_Duct_Report;
  r.connection_edges = kStraight_Duct_Edges;
  r.ribs_from_plate_edge = true;
  r.window = {.frame = &Straight_Duct_Frame};
  r.marking = {.size_text = &W_H_Size_Text, .plates = &Straight_Plate_Texts, .small_piece = &Straight_Small_Piece};
  r.entry_sketch = {.openings = Openings(Openings_Rule::Always), .view3d = true};
  r.insert_joints = true;
  r.one_size_consumables = true;
});

constexpr Family_Shape kStraight_Shapes[] = {
    Shape_Row(kStraight_Duct, {.name = "定尺", .check = "NumSet_Tyoku"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1"};
                r.load = {.standard_length = true};
                r.openings.faces = &Kaikou_Men_StandardLength;
                r.sheet_rule = {.standard_length = true, .opening_face = &Standard_Length_Sheet_Face};
                r.mrx4_item = {.correction = mrx4::Correction_Rows::Straight, .plasma_cut_as = "短管"};
                r.first_end_list = First_End_List::TFD_FG;
                r.nest_listing = {.standard_length = true};
                r.division = {.standard_length = true};
                r.standard_length_id = true;
              }),
    Shape_Row(kStraight_Duct, {.name = "短管", .check = "NumSet_Tyoku"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 L1"};
                r.openings.faces = &Kaikou_Men_Straight;
                r.entry_ends = {2, 1};
                r.sheet_rule = {.title_plates = true};
                r.mrx4_rows = mrx4::kShort_Pipe_Rows;
                r.mrx4_item = {.correction = mrx4::Correction_Rows::Straight, .spot_element = 15};
                r.link_ends = Link_All(Link_Ends::B);
                r.first_end_list = First_End_List::Up_To_Out_Bend_Close;
                r.opening_entry = {.no_inner_tfd_mrx = true};
                r.two_blank_ends = true;
              }),
    Shape_Row(kStraight, {.name = "勾配_直管", .check = "NumSet_Tyoku"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 UP"};
                r.flange_sides = {.own_corner = true, .straight_common = true};
                r.connection_edges = {.no_straight = {.plain = true}};
                r.mrx4_rows = mrx4::kSloped_Straight_Rows;
                r.first_end_list = First_End_List::TFD_FG;
              }),
    Shape_Row(kStraight, {.name = "勾配_短管", .check = "NumSet_Tyoku"},
              [](Family_Shape& r) {
                r.size_correction = &Slope_Short_Correct;
                r.size_after_correction = &Slope_Short_After_Correction;
                r.size_slots = {.boxes = "W1 H1 L1 UP"};
                r.no_end_straights = true;
                r.flange_sides = {.own_corner = true, .straight_common = true};
                r.inner_common_rise = true;
                r.connection_edges = {.no_straight = {.plain = true}, .duct_butt = {.plain = true}};
                r.marking = {.size_text = &W_H_Size_Text, .plates = &Sloped_Short_Plate_Texts};
                r.entry_ends = {2, 1};
                r.mrx4_rows = mrx4::kSloped_Straight_Rows;
                r.first_end_list = First_End_List::TFD_FG;
              }),
    Shape_Row(kStraight, {.name = "ﾁｬﾝﾊﾞｰ", .check = "NumSet_Tyoku"},
              [](Family_Shape& r) {
                r.mirror = Mirror_Always(0, Piece_Bits({1, 2, 3, 4, 5, 6}));
                r.size_correction = &Chamber_Correct;
                r.correction_values = &Chamber_Corrections_Handed;
                r.size_slots = {.boxes = "W1 H1 L1"};
                r.opening_shift = &Chamber_Opening_Shift;
                r.openings = {.faces = &Kaikou_Men_Chamber,
                              .mark_shift = &Chamber_Mark_Shift,
                              .buttons = Opening_Faces_Upto(4),
                              .more_faces = &Chamber_More_Faces,
                              .listed_faces = 4,
                              .picture = "ﾁｬﾝﾊﾞｰ開口.jpg"};
                r.report_plates = &Chamber_Report;
                r.window = {.parts = &Window_Part_Buttons};
                r.marking = {.size_text = &W_H_Size_Text, .plates = &Chamber_Plate_Texts};
                r.entry_ends = {2, 1};
                r.entry_sketch = {.openings = Openings(Openings_Rule::Always), .view3d = true};
                r.sheet_rule = {.opening_face = &Chamber_Sheet_Face};
                r.mrx4_rows = mrx4::kChamber_Rows;
                r.mrx4_item = {.spot_element = 15};
                r.opening_entry = {.no_inner_tfd_mrx = true};
                r.closing_plate_boxes = true;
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

// The straight ducts and chambers, with the sloped straight pieces.
constinit const Shape_Family Straight_Family{.stem = "straight",
                                             .install = Install_Straight,
                                             .shapes = kStraight_Shapes,
                                             .tenkai = kStraight_Tenkai};

}  // namespace mrx6
