#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/run_steps.h"
#include "mrx6/development/s_pipe/run_entry.h"
#include "mrx6/development/s_pipe/curved_sides.h"
#include "mrx6/development/s_pipe/division.h"
#include "mrx6/development/s_pipe/s_pipe_state_reset.h"
#include "mrx6/development/s_pipe/size_correction.h"
#include "mrx6/common/sketch_scales.h"
#include "mrx6/development/s_pipe/sketch_scales.h"
#include "mrx6/development/s_pipe/size_remap.h"
#include "mrx6/development/s_pipe/mirror.h"
#include "mrx6/development/core/shared_procedures.h"
#include "mrx6/development/s_pipe/window_setup.h"
#include "mrx6/development/core/window_panel.h"

#include <array>

namespace mrx6 {

namespace mrx4 {
namespace {

// The MRX4 transfer's writers of the S pipes.
constexpr Select_Row kS_Curve_Rows[] = {{{}, "Inp_SCurve_41"}};
constexpr Select_Row kCrank_Rows[] = {{{}, "Inp_Crank_43"}};
constexpr Select_Row kTaiko_Rows[] = {{{}, "Inp_Taiko_42"}};

}  // namespace
}  // namespace mrx4

namespace {

// An S pipe turns its side plates 2 and 3 to the back in the left hand, 1 and 4 in the right.
constexpr Mirror_Faces kS_Mirror =
    Mirror_By_Direction(Piece_Bits({2, 3}), Piece_Bits({1, 4}), Piece_Bits({1, 4}), Piece_Bits({2, 3}));

// The printed sheets' sketch of the S pipes in one piece.
constexpr Sheet_Sketch kSKan_Sketch = {.procedure = "Byouga_SKan",
                                       .arguments = "W1 H1 W2 H2 L1 L2 S1 S2 F2 F1 R1 SitaR1 R2 "
                                                    "SitaR2 R3 SitaR3 R4 SitaR4 C1 C2 C3 C4 0i UP"};

// The entry form's redraw of the S pipes: the printed sheets' arguments.
constexpr Recalc_Row kSKan_Recalc = {.arguments = kSKan_Sketch.arguments};

// What the undivided S pipes share whatever the shape of their bends; each one's row lists what differs.
constexpr Family_Shape kS_Pipe = {
    .mirror = kS_Mirror,
    .size_correction = &S_Pipe_Correct,
    .recalc = kSKan_Recalc,
    .bent_seams = true,
    .straight_group = 5,
    .window = {.end_lengths = &S_Pipe_End_Lengths},
    .entry_sketch = {.view3d = true},
    .sketch_scale = {.entry = &scale::Entry_S_Pipe, .print = &scale::Print_S_Pipe},
    .sketch_origin = {.entry = Entry_At(0, -500), .print = {0, -150}},
    .sheet_sketch = kSKan_Sketch,
    .link_ends = Link_All(Link_Ends::A),
    .insert_joints = true,
    .area_coefficient = {4, 0, 0},
    .mesh_model = true,
    .joined_pairs = {.dim_line = true, .dim_pair = true, .dim_pair_fix = true}};

// The S pipes divided into two or three pieces along the bends: their parts are numbered and their
// division marks turn with the pipe's direction. Each one's row lists what differs.
constexpr Family_Shape kDivided_S_Pipe = {
    .bent_seams = true,
    .straight_group = 4,
    .curved_side = Divided_S_Bend_Sides,
    .numbered_parts = true,
    .entry_sketch = {.radius_legend = Legend_Labels({0, 1, 2})},
    .sketch_scale = {.entry = &scale::Entry_Divided_S_Pipe, .print = &scale::Print_Divided_S_Pipe},
    .sketch_origin = {.entry = Entry_At(0, -500), .print = {-300, 200}},
    .link_ends = Link_All(Link_Ends::A),
    .insert_joints = true,
    .marks_by_s_direction = true,
    .joined_pairs = {.dim_pair = true, .dim_pair_fix = true}};

constexpr Family_Shape kS_Pipe_Shapes[] = {
    Shape_Row(kS_Pipe, {.name = "S管_R", .check = "NumSet_SKan"},
              [](Family_Shape& r) {
                r.mesh_variant = 1;
                r.size_slots = {.boxes = "W1 H1 F1 W2 H2 L1 S1 S2"};
                r.curved_side = S_Round_Sides;
                r.entry_ends = {2, 3};
                r.mrx4_rows = mrx4::kS_Curve_Rows;
              }),
    Shape_Row(kS_Pipe, {.name = "S管_内角", .check = "NumSet_SKan"},
              [](Family_Shape& r) {
                r.mesh_variant = 2;
                r.size_slots = {.boxes = "W1 H1 F1 W2 L1 S1 S2 R2 R4"};
                r.curved_side = S_Inner_Corner_Sides;
              }),
    // Square bends on both sides: no seam runs along a bend.
    Shape_Row(kS_Pipe, {.name = "S管_両角", .check = "NumSet_SKan"},
              [](Family_Shape& r) {
                r.mesh_variant = 3;
                r.size_slots = {.boxes = "W1 H1 F1 W2 H2 L1 C1 C3 C2 C4"};
                r.bent_seams = false;
                r.curved_side = S_Both_Corners_Sides;
                r.marking = {.square_bends = true};
                r.sketch_scale.print = &scale::Print_S_Pipe_Square;
                r.mrx4_rows = mrx4::kCrank_Rows;
              }),
    Shape_Row(kS_Pipe, {.name = "S管_ﾀｲｺ", .check = "NumSet_SKan"},
              [](Family_Shape& r) {
                r.mesh_variant = 4;
                r.size_slots = {.boxes = "W1 H1 F1 W2 H2 L1 S1 S2"};
                r.curved_side = S_Drum_Sides;
                r.window.frame = &Frame_Without_Joint_Cut;
                r.mrx4_rows = mrx4::kTaiko_Rows;
              }),
    Shape_Row(kS_Pipe, {.name = "S管_R_中直", .check = "NumSet_SKan"},
              [](Family_Shape& r) {
                r.mesh_variant = 1;
                r.size_slots = {.boxes = "W1 H1 F1 W2 H2 L1 S1 S2 R1 R3"};
                r.curved_side = S_Middle_Straight_Sides;
              }),
    Shape_Row(kDivided_S_Pipe, {.name = "S管_2分割", .check = "NumSet_SKan_2Bun"},
              [](Family_Shape& r) {
                r.mirror = Mirror_By_Rule(&S_Split2_Mirror);
                r.size_correction = &S_Split2_Correct;
                r.size_remap = &S_Split2_Remap;
                r.size_slots = {.boxes = "W1 H1 W2 H2 F1 L1 S1 S2 W3 H3 R1 R2"};
                r.recalc = {.arguments = "W1 H1 W2 H2 W3 H3 L1 L2 L3 L4 S1 S2 F1 F2 R1 R2 R1_Max R2_Max SitaR1 SitaR2 SitaR3 SitaR4 C1 C2 C3 C4 0i"};
                r.window = {.parts = &Window_Part_Buttons};
                r.sheet_sketch = {.procedure = "Byouga_SKan_2Bun",
                                  .arguments = "W1 H1 W2 H2 W3 H3 L1 L2 L3 L4 S1 S2 F1 F2 R1 R2 R1_Max R2_Max "
                                               "SitaR1 SitaR2 SitaR3 SitaR4 C1 C2 C3 C4 0i"};
                r.division = {.split = true, .split_pieces = 2, .split_undeveloped = true};
                r.open_outlines = true;
              }),
    Shape_Row(kDivided_S_Pipe, {.name = "S管_3分割", .check = "NumSet_SKan_3Bun"},
              [](Family_Shape& r) {
                r.mirror = Mirror_By_Rule(&S_Split3_Mirror);
                r.size_correction = &S_Split3_Correct;
                r.size_remap = &S_Split3_Remap;
                r.size_slots = {.boxes = "W1 H1 F1 W2 H2 L1 C1 C4 W3 H3 W4 H4 R1 R2"};
                r.recalc = {.arguments = "W1 H1 W2 H2 W3 H3 W4 H4 L1 L2 L3 L4 F1 F2 R1 R2 R3 R4 R5 R6 R7 R8 R9 R10 R11 R12 R1_Max R2_Max SitaR1 SitaR2 SitaR3 SitaR4 C1 C2 C3 C4 0d"};
                r.window = {.parts = &Window_Part_Buttons, .second_division = true};
                r.sheet_sketch = {.procedure = "Byouga_SKan_3Bun",
                                  .arguments = "W1 H1 W2 H2 W3 H3 W4 H4 L1 L2 L3 L4 F1 F2 R1 R2 R3 R4 R5 R6 "
                                               "R7 R8 R9 R10 R11 R12 R1_Max R2_Max SitaR1 SitaR2 SitaR3 SitaR4 C1 C2 C3 C4 0i"};
                r.division = {.split = true,
                              .split_pieces = 3,
                              .split_undeveloped = true,
                              .inner_joint_sizes = &S_Pipe3_Joint_Sizes};
                              r.open_outlines = true;
                            }),
};

// The development table's rows of the family: which procedure develops which of its shapes, how, and
// at which view scale.
constexpr auto kS_Pipe_Tenkai = [] {
  using namespace tenkai_scale;
  namespace E = tenkai_entry;
  return std::array<Tenkai_Row, 3>{{
      {{"S管_R", "S管_ﾀｲｺ", "S管_内角", "S管_両角", "S管_R_中直"}, E::Plain, "Tenkai_SKan", nullptr, nullptr, PS(s0, s2)},
      {{"S管_2分割"}, S_Pipe_In_Two_Entry, shared_tenkai::Bent_Piece, nullptr, nullptr, PS(s0, s2)},
      {{"S管_3分割"}, S_Pipe_In_Three_Entry, shared_tenkai::Bent_Piece, shared_tenkai::Hopper_Piece, nullptr, PS(s0, s2)},
  }};
}();

}  // namespace

// The S pipes.
constinit const Shape_Family S_Pipe_Family{.stem = "s_pipe",
                                           .install = Install_S_Pipe,
                                           .reset = Reset_S_Pipe_Family_State,
                                           .shapes = kS_Pipe_Shapes,
                                           .tenkai = kS_Pipe_Tenkai};

}  // namespace mrx6
