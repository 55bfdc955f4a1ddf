#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/run_steps.h"
#include "mrx6/development/elbow/run_entry.h"
#include "mrx6/development/elbow/curved_sides.h"
#include "mrx6/development/elbow/division.h"
#include "mrx6/sketch/opening_faces.h"
#include "mrx6/development/elbow/opening_faces.h"
#include "mrx6/development/elbow/elbow_state_reset.h"
#include "mrx6/development/elbow/size_correction.h"
#include "mrx6/common/sketch_scales.h"
#include "mrx6/development/elbow/sketch_scales.h"
#include "mrx6/development/elbow/size_remap.h"
#include "mrx6/development/elbow/mirror.h"
#include "mrx6/development/elbow/joining_seam.h"
#include "mrx6/development/elbow/report_sizes.h"
#include "mrx6/development/core/joining_seam.h"
#include "mrx6/development/core/shared_procedures.h"
#include "mrx6/development/elbow/window_setup.h"
#include "mrx6/development/core/window_panel.h"

#include <array>

namespace mrx6 {

namespace mrx4 {
namespace {

// The MRX4 transfer's writers of the elbows.
constexpr Term Bun_Over_3 = T(Gt("分割数", 3));
constexpr Select_Row kElbow_Rows[] = {
    {{T(Eq(K1, 13)), R1_0}, "Inp_UchiKakuErubo_A1"},
    {{T(Eq(K1, 13))}, "Inp_Erubo_27"},
    {{R1_0, R2_Not_0}, "Inp_UchiKakuErubo_12"},
    {{R1_Not_0, R2_0}, "Inp_SotoKakuErubo_13"},
    {{R1_0, R2_0}, "Inp_UchiSotoKakuErubo_14"},
    {{Bun_Over_3, T(Ne_Col("F1", "R1"), Ne_Col("F2", "R1"))}, "Inp_Erubo_BunPiece_18"},
    {{Bun_Over_3}, "Inp_Erubo_Bun_18"},
    {{}, "Inp_Erubo_11"},
};
constexpr Select_Row kInner_Taper_Rows[] = {{{R2_0}, "Inp_UchiTaperSotoKaku_16"}, {{}, "Inp_UchiTaperErubo_15"}};
constexpr Select_Row kOuter_Taper_Rows[] = {{{}, "Inp_SotoTaperErubo_A8"}};
// A variable elbow with a square inner corner has one writer whatever its kind.
constexpr Select_Row kVariable_Centre_Rows[] = {{{R1_0}, "Inp_KahenUchiKaku_12"}, {{}, "Inp_KahenSin_18"}};
constexpr Select_Row kVariable_Inner_Rows[] = {{{R1_0}, "Inp_KahenUchiKaku_12"}, {{}, "Inp_KahenUchi_17"}};
constexpr Select_Row kVariable_Radius_Rows[] = {{{R1_0}, "Inp_KahenUchiKaku_12"}, {{}, "Inp_KahenHankei_19"}};
constexpr Select_Row kSilencer_R_Rows[] = {{{}, "Inp_SyouonErubo_23"}};
constexpr Select_Row kSilencer_Square_Rows[] = {{{}, "Inp_SyouonErubo_25"}};
constexpr Select_Row kSilencer_Taper_Rows[] = {{{}, "Inp_SyouonErubo_24"}};

}  // namespace
}  // namespace mrx4

namespace {

// A variable elbow turns its side plates 1 and 3 to the back in the left hand, 2 and 4 in the right.
constexpr Mirror_Faces kBend_Mirror =
    Mirror_By_Direction(Piece_Bits({1, 3}), Piece_Bits({2, 4}), Piece_Bits({2, 4}), Piece_Bits({1, 3}));

// The printed sheets' sketch of the variable elbows, drawn in its default proportions.
constexpr Sheet_Sketch kKhenEru_Sketch = {.procedure = "Byouga_KhenEru",
                                          .arguments = "W1 H1 W2 H2 F1 F2 R1 R2 Sita1 C1 C2 C3 C4 "
                                                       "C5 C6 L1 L2 R1_Max R2_Max S1 S2 S3 L4",
                                          .first_pass = true};

// The entry form's redraw of the variable elbows: the printed sheets' arguments.
constexpr Recalc_Row kKhenEru_Recalc = {.arguments = kKhenEru_Sketch.arguments};

// The printed sheets' sketch of the taper elbows.
constexpr Sheet_Sketch kEruTeper_Sketch = {.procedure = "Byouga_EruTeper",
                                           .arguments = "W1 H1 W2 H2 F1 F2 R1 R2 C1 C2 S1 S2"};

// The entry form's redraw of the taper elbows: the printed sheets' arguments.
constexpr Recalc_Row kEruTeper_Recalc = {.arguments = kEruTeper_Sketch.arguments};

// The printed sheets' sketch of the silencer elbows.
constexpr Sheet_Sketch kSirentE_Sketch = {.procedure = "Byouga_SirentE",
                                          .arguments = "W1 H1 W2 H2 F1 F2 R1 L1 L2 S1 C1 C2 C3 C4"};

// The entry form's redraw of the silencer elbows: the printed sheets' arguments.
constexpr Recalc_Row kSirentE_Recalc = {.arguments = kSirentE_Sketch.arguments};

// What the silencer elbows share; each one's row lists what differs.
constexpr Family_Shape kSilencer_Elbow = {.mirror = Mirror_By_Rule(&Silencer_Elbow_Mirror),
                                          .size_correction = &Silencer_Elbow_Correct,
                                          .size_remap = &Silencer_Elbow_Remap,
                                          .remap_always = true,
                                          .size_report = &Elbow_Report_Sizes,
                                          .size_slots = {.boxes = "W1 H1 W2 F1 F2 L1 C1 C3 C4 C2 L2"},
                                          .recalc = kSirentE_Recalc,
                                          .straight_group = 1,
                                          .window = {.end_plate_rule = &One_Part_End_Plates,
                                                     .parts = &Part_Buttons_When_Several,
                                                     .option = &Silencer_Elbow_Option},
                                          .entry_ends = {2, 2},
                                          .sketch_scale = {.entry = &scale::Entry_Silencer_Elbow,
                                                           .print = &scale::Print_Silencer_Elbow},
                                          .sketch_origin = {.entry = Entry_At(0, -500), .print = {-100, 0}},
                                          .sheet_sketch = kSirentE_Sketch,
                                          .link_ends = Link_All(Link_Ends::A),
                                          .area_coefficient = {6, 0, 0},
                                          .guide_vanes = true};

// What the variable elbows' kinds share; each kind's row lists what differs.
constexpr Family_Shape kVariable_Elbow = {.mirror = kBend_Mirror,
                                          .size_correction = &Variable_Elbow_Correct,
                                          .recalc = kKhenEru_Recalc,
                                          .bent_seams = true,
                                          .straight_group = 4,
                                          .flange_sides = {.own_corner = true},
                                          .curved_side = Variable_Elbow_Sides,
                                          .entry_sketch = {.view3d = true,
                                                           .radius_legend = Legend_Labels({0, 1, 2, 3, 4})},
                                          .sketch_scale = {.entry = &scale::Entry_Variable_Elbow,
                                                           .print = &scale::Print_Variable_Elbow},
                                          .sketch_origin = {.entry = Entry_At(0, -250)},
                                          .sheet_sketch = kKhenEru_Sketch,
                                          .link_ends = Link_All(Link_Ends::A),
                                          .insert_joints = true,
                                          .area_coefficient = {2, 0, 0},
                                          .mesh_model = true};

// The kinds the entry form divides along the bend (by radius, inner side, centre line): their sizes are
// remapped, the division turns the reinforcement off, and the window offers a button per part.
constexpr Family_Shape kDivided_Variable_Elbow = With(kVariable_Elbow, [](Family_Shape& r) {
  r.size_remap = &Variable_Elbow_Remap;
  r.division_options = {.reinforcement_while_undivided = true, .reinforcement_off_when_divided = true};
  r.window.parts = &Part_Buttons_When_Several;
});

// What the inner, outer and double taper elbows share; each one's row lists what differs.
constexpr Family_Shape kTaper_Elbow = {.size_correction = &Elbow_Correct,
                                       .remap_always = true,
                                       .size_report = &Elbow_Report_Sizes,
                                       .recalc = kEruTeper_Recalc,
                                       .openings = {.buttons = Opening_Faces_Upto(4),
                                                    .listed_faces = 4,
                                                    .base_points_form_only = true},
                                       .direction_keeps_tenchi = true,
                                       .window = {.end_plate_rule = &Taper_Elbow_End_Plates,
                                                  .parts = &Elbow_Part_Buttons_When_Divided},
                                       .entry_ends = {2, 2},
                                       .sketch_scale = {.entry = &scale::Entry_Elbow, .print = &scale::Print_Elbow},
                                       .sketch_origin = {.entry = Entry_At(0, -500), .print = {0, -150}},
                                       .sheet_sketch = kEruTeper_Sketch,
                                       .link_ends = Link_All(Link_Ends::A),
                                       .insert_joints = true,
                                       .area_coefficient = {1, 0, 0},
                                       .guide_vanes = true};

// The outer and double taper elbows, which the entry form divides by their bend count: their parts are
// numbered and the division's width label stands as a tapered elbow's does.
constexpr Family_Shape kDivided_Taper_Elbow = With(kTaper_Elbow, [](Family_Shape& r) {
  r.mirror = Mirror_By_Rule(&Taper_Elbow_Mirror);
  r.joining_seam = &Centre_Joining_Seam;
  r.numbered_parts = true;
  r.division = {.by_bend = &Taper_Elbow_Bend_Count, .count_shown = true};
  r.tapered_division_label = true;
});

constexpr Family_Shape kElbow_Shapes[] = {
    {.name = "ｴﾙﾎﾞ",
     .check = "NumSet_Erubo",
     .mirror = Mirror_By_Rule(&Elbow_Mirror),
     .size_correction = &Elbow_Correct,
     .size_remap = &Elbow_Remap,
     .remap_always = true,
     .size_report = &Elbow_Report_Sizes,
     .size_slots = {.boxes = "W1 H1 W2 H2 F1 F2 R1 R2"},
     .recalc = {.arguments = "W1 H1 W2 H2 F1 F2 R1 R2 UP 0d 0d R2_Max"},
     .load = {.end_plate_split = true},
     .division_options = {.angles = true},
     .openings = {.faces = &Kaikou_Men_Erubo,
                  .buttons = Opening_Faces_Upto(4),
                  .more_faces = &Elbow_More_Faces,
                  .listed_faces = 4,
                  .listed_more_faces = true,
                  .base_points_form_only = true,
                  .drawn_picture = 4},
     .direction_keeps_tenchi = true,
     .bent_seams = true,
     .joining_seam = &Elbow_Joining_Seam,
     .straight_group = 1,
     .curved_side = Elbow_Sides,
     .numbered_parts = true,
     .window = {.end_plate_rule = &Elbow_End_Plates,
                .parts = &Elbow_Part_Buttons_When_Divided,
                .end_lengths = &Elbow_End_Lengths, .split_lengths = true},
     .entry_ends = {2, 2},
     .entry_sketch = {.openings = Openings(Openings_Rule::By_Division_Level_End1),
                      .view3d = true,
                      .radius_legend = Legend_Labels({0, 1, 3, 4})},
     .sketch_scale = {.entry = &scale::Entry_Elbow, .print = &scale::Print_Elbow},
     .sketch_origin = {.entry = Entry_At(300, -600), .print = {0, -150}},
     .sheet_sketch = {.procedure = "Byouga_Erubo", .arguments = "W1 H1 W2 H2 F1 F2 R1 R2 UP Sita1 Sita2 R2_Max"},
     .mrx4_rows = mrx4::kElbow_Rows,
     .link_ends = Link_End_Lists{Link_Ends::A, Link_Ends::B, Link_Ends::A, Link_Ends::A},
     .insert_joints = true,
     .area_coefficient = {1, 0, 0},
     .division = {.by_bend = &Elbow_Bend_Count,
                  .split = true,
                  .count_shown = true},
     .keep_end_split = {.on_register = true, .on_copies = true},
     .link_pitch_division = true,
     .guide_vanes = true},
    Shape_Row(kSilencer_Elbow, {.name = "消音ｴﾙﾎﾞ内Ｒ", .check = "NumSet_SirentE"},
              [](Family_Shape& r) {
                r.load = {.lining_lengths = true};
                r.bent_seams = true;
                r.numbered_parts = true;
                r.mrx4_rows = mrx4::kSilencer_R_Rows;
                r.division = {.count_shown = true};
              }),
    Shape_Row(kSilencer_Elbow, {.name = "消音ｴﾙﾎﾞ内角", .check = "NumSet_SirentE"},
              [](Family_Shape& r) { r.mrx4_rows = mrx4::kSilencer_Square_Rows; }),
    Shape_Row(kSilencer_Elbow, {.name = "消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ", .check = "NumSet_SirentE"},
              [](Family_Shape& r) {
                r.size_correction = &Silencer_Taper_Correct;
                r.size_remap = &Silencer_Taper_Elbow_Remap;
                r.load = {.lining_lengths = true};
                r.numbered_parts = true;
                r.mrx4_rows = mrx4::kSilencer_Taper_Rows;
                r.division = {.count_shown = true};
              }),
    Shape_Row(kDivided_Variable_Elbow, {.name = "可変ｴﾙﾎﾞ_半径", .check = "NumSet_KhenEru"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 H2 L1 L2 Sita1 R1 R2 F1 F2"};
                r.mrx4_rows = mrx4::kVariable_Radius_Rows;
                r.open_outlines = true;
              }),
    Shape_Row(kDivided_Variable_Elbow, {.name = "可変ｴﾙﾎﾞ_内", .check = "NumSet_KhenEru"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 H2 C1 C2 Sita1 R1 R2 F1 F2"};
                r.square_lead_ends = true;
                r.entry_ends = {2, 2};
                r.mrx4_rows = mrx4::kVariable_Inner_Rows;
                r.open_outlines = true;
              }),
    Shape_Row(kDivided_Variable_Elbow, {.name = "可変ｴﾙﾎﾞ_芯", .check = "NumSet_KhenEru"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 H2 C3 C4 Sita1 R1 R2 F1 F2"};
                r.mrx4_rows = mrx4::kVariable_Centre_Rows;
                r.open_outlines = true;
              }),
    Shape_Row(kVariable_Elbow, {.name = "可変ｴﾙﾎﾞ_高さ", .check = "NumSet_KhenEru"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 H2 S1 S2 S3 R1 R2 F1 F2"};
                r.open_outlines = true;
              }),
    // The diagonal kind's sides take no straight length and draw no ribs worked out from the bend.
    Shape_Row(kVariable_Elbow, {.name = "可変ｴﾙﾎﾞ_対角", .check = "NumSet_KhenEru"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 H2 S1 S3 S2 R1 R2 F1 F2"};
                r.straight_group = 0;
                r.curved_side = Unribbed_Variable_Elbow_Sides;
                r.open_outlines = true;
              }),
    {.name = "ﾃｰﾊﾟｰｴﾙﾎﾞ",
     .check = "NumSet_EruTeper",
     .recalc = kEruTeper_Recalc,
     .direction_keeps_tenchi = true,
     .sketch_figure = false,
     .sketch_scale = {.print = &scale::Print_Elbow},
     .sheet_sketch = kEruTeper_Sketch,
     .insert_joints = true,
     .area_coefficient = {1, 0, 0}},
    Shape_Row(kTaper_Elbow, {.name = "内ﾃｰﾊﾟｰｴﾙﾎﾞ", .check = "NumSet_EruTeper"},
              [](Family_Shape& r) {
                r.mirror = Mirror_By_Rule(&Elbow_Mirror);
                r.size_remap = &Inner_Taper_Elbow_Remap;
                r.size_slots = {.boxes = "W1 H1 W2 H2 F1 F2 S1 S2 R2"};
                r.load = {.end_plate_split = true};
                r.openings.faces = &Kaikou_Men_EruTeperIn;
                r.openings.drawn_picture = 5;
                r.bent_seams = true;
                r.joining_seam = &Elbow_Joining_Seam;
                r.straight_group = 2;
                r.curved_side = Inner_Taper_Elbow_Sides;
                r.window.split_lengths = true;
                r.entry_sketch = {.openings = Openings(Openings_Rule::Level_End1),
                                  .view3d = true,
                                  .radius_legend = Legend_Labels({3, 4})};
                r.mrx4_rows = mrx4::kInner_Taper_Rows;
                r.keep_end_split = {.on_register = true};
              }),
    Shape_Row(kDivided_Taper_Elbow, {.name = "外ﾃｰﾊﾟｰｴﾙﾎﾞ", .check = "NumSet_EruTeper"},
              [](Family_Shape& r) {
                r.size_remap = &Outer_Taper_Elbow_Remap;
                r.size_slots = {.boxes = "W1 H1 W2 F1 F2 R1 C1 C2"};
                r.openings.faces = &Kaikou_Men_EruTeperOut;
                r.openings.drawn_picture = 6;
                r.straight_group = 1;
                r.curved_side = Outer_Taper_Elbow_Sides;
                r.entry_sketch = {.openings = Openings(Openings_Rule::By_Division),
                                  .view3d = true,
                                  .radius_legend = Legend_Labels({0, 1})};
                r.mrx4_rows = mrx4::kOuter_Taper_Rows;
              }),
    Shape_Row(kDivided_Taper_Elbow, {.name = "両ﾃｰﾊﾟｰｴﾙﾎﾞ", .check = "NumSet_EruTeper"},
              [](Family_Shape& r) {
                r.size_remap = &Both_Taper_Elbow_Remap;
                r.size_slots = {.boxes = "W1 H1 W2 F1 F2 S1 S2 C1 C2"};
                r.openings.faces = &Kaikou_Men_EruTeperBoth;
                r.openings.drawn_picture = 7;
                r.straight_group = 2;
                r.curved_side = Double_Taper_Elbow_Sides;
                r.entry_sketch = {.openings = Openings(Openings_Rule::By_Division), .view3d = true};
              }),
};

// The development table's rows of the family: which procedure develops which of its shapes, how, and
// at which view scale.
constexpr auto kElbow_Tenkai = [] {
  using namespace tenkai_scale;
  namespace E = tenkai_entry;
  return std::array<Tenkai_Row, 6>{{
      {{"ｴﾙﾎﾞ"}, Elbow_Entry, "Tenkai_Erubo", shared_tenkai::Bent_Piece, nullptr, PS(s0, s2)},
      {{"内ﾃｰﾊﾟｰｴﾙﾎﾞ"}, E::Plain, "Tenkai_Erubo", nullptr, nullptr, PS(s0, s2)},
      {{"両ﾃｰﾊﾟｰｴﾙﾎﾞ", "外ﾃｰﾊﾟｰｴﾙﾎﾞ"}, Taper_Elbow_Entry, "Tenkai_Erubo", "Tenkai_Erubo_2Mai", nullptr, PS(s0, s2)},
      {{"可変ｴﾙﾎﾞ_半径", "可変ｴﾙﾎﾞ_内", "可変ｴﾙﾎﾞ_芯"}, E::One_Or_Two_Parts, shared_tenkai::Bent_Piece, nullptr, nullptr, PS(s0, s2)},
      {{"可変ｴﾙﾎﾞ_高さ", "可変ｴﾙﾎﾞ_対角"}, E::Plain, shared_tenkai::Bent_Piece, nullptr, nullptr, PS(s0, s2)},
      {{"消音ｴﾙﾎﾞ内Ｒ", "消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ", "消音ｴﾙﾎﾞ内角"}, Silencer_Elbow_Entry, shared_tenkai::Silencer_Elbow, shared_tenkai::Silencer_Elbow_Pieces, nullptr, PS(s0, s2)},
  }};
}();

}  // namespace

// The elbows with the taper, silencer and variable elbows.
constinit const Shape_Family Elbow_Family{.stem = "elbow",
                                          .install = Install_Elbow,
                                          .reset = Reset_Elbow_Family_State,
                                          .shapes = kElbow_Shapes,
                                          .tenkai = kElbow_Tenkai};

}  // namespace mrx6
