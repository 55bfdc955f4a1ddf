#include "mrx6/development/catalogue.h"
#include "mrx6/development/beam_wrap/print_origin.h"
#include "mrx6/development/core/run_steps.h"
#include "mrx6/development/beam_wrap/run_entry.h"
#include "mrx6/development/beam_wrap/division.h"
#include "mrx6/development/beam_wrap/beam_wrap_state_reset.h"
#include "mrx6/development/beam_wrap/size_correction.h"
#include "mrx6/development/beam_wrap/sketch_scales.h"
#include "mrx6/development/beam_wrap/size_remap.h"
#include "mrx6/development/core/shared_procedures.h"
#include "mrx6/development/core/window_panel.h"

#include <array>

namespace mrx6 {

namespace mrx4 {
namespace {

// The MRX4 transfer's writers of the beam wraps.
constexpr Select_Row kWrap_R_Rows[] = {{{}, "Inp_Harimaki_72"}};
constexpr Select_Row kWrap_Square_Rows[] = {{{}, "Inp_HarimakiKaku_73"}};

}  // namespace
}  // namespace mrx4

namespace {

constexpr Family_Shape kBeam_Wrap_Shapes[] = {
    {.name = "ﾊﾘﾏｷ_R",
     .check = "NumSet_Hari_R",
     .mirror = Mirror_Always(Piece_Bits({1, 3}), Piece_Bits({2, 4})),
     .size_correction = &Harimaki_Correct,
     .size_slots = {.boxes = "H1 H2 H3 F1 F2 L1 L2 L3 S1 S2 Sita1 C1 C2 R2 R1 Sita2 C3 C4 R3 R4 W1"},
     .recalc = {.arguments = "W1 H1 W2 H2 W3 H3 L1 L2 L3 L4 F2 F1 F3 F4 R1 SitaR1 R2 SitaR2 R3 SitaR3 R4 SitaR4 S1 S2 Sita1 Sita2 C1 C2 C3 C4 0i"},
     .bent_seams = true,
     .straight_group = 8,
     .entry_ends = {2, 3},
     .sketch_scale = {.entry = &scale::Entry_Beam_Wrap, .print = &scale::Print_Beam_Wrap},
     .sketch_origin = {.entry = Entry_At(0, 0), .print = {-500, 550}},
     .sheet_sketch = {.procedure = "Byouga_Hari_R",
                      .arguments = "W1 H1 W2 H2 W3 H3 L1 L2 L3 L4 F2 F1 F3 F4 R1 SitaR1 R2 "
                                   "SitaR2 R3 SitaR3 R4 SitaR4 S1 S2 Sita1 Sita2 C1 C2 C3 C4 0i",
                      .first_pass = true},
     .mrx4_rows = mrx4::kWrap_R_Rows,
     .link_ends = Link_All(Link_Ends::A),
     .area_coefficient = {5, 0, 0}},
    {.name = "ﾊﾘﾏｷ_内角",
     .check = "NumSet_Hari_Uchikaku",
     .mirror = Mirror_Always(Piece_Bits({1, 3}), Piece_Bits({2, 4})),
     .size_correction = &Harimaki_Correct,
     .size_slots = {.boxes = "H1 H2 H3 F1 F2 L1 L2 L3 Sita1 C1 R1 R2 Sita2 C2 R4 R3 W1"},
     .recalc = {.arguments = "W1 H1 W2 H2 W3 H3 L1 L2 L3 L4 F2 F1 F3 F4 R1 R2 R3 R4 C1 C2 Sita1 Sita2 0i"},
     .bent_seams = true,
     .straight_group = 8,
     .sketch_scale = {.entry = &scale::Entry_Beam_Wrap, .print = &scale::Print_Beam_Wrap},
     .sketch_origin = {.entry = Entry_At(0, 0), .print = {-500, 550}},
     .sheet_sketch = {.procedure = "Byouga_Hari_Uchikaku",
                      .arguments = "W1 H1 W2 H2 W3 H3 L1 L2 L3 L4 F2 F1 F3 F4 R1 R2 R3 R4 C1 C2 Sita1 Sita2 0i",
                      .first_pass = true},
     .link_ends = Link_All(Link_Ends::A),
     .area_coefficient = {5, 0, 0}, .open_outlines = true},
    {.name = "ﾊﾘﾏｷ_両角",
     .check = "NumSet_Hari_Ryoukaku",
     .mirror = Mirror_Always(Piece_Bits({1, 3}), Piece_Bits({2, 4})),
     .size_correction = &Harimaki_Correct,
     .size_slots = {.boxes = "H1 H2 H3 F1 F2 L1 L2 L3 C2 C1 C3 C5 C6 C4 W1 W2 W3 F3 F4"},
     .recalc = {.arguments = "W1 H1 W2 H2 W3 H3 L1 L2 L3 L4 F2 F1 F3 F4 C1 C2 C3 C4 C5 C6 0i"},
     .straight_group = 8,
     .marking = {.square_bends = true},
     .sketch_scale = {.entry = &scale::Entry_Beam_Wrap_Square, .print = &scale::Print_Beam_Wrap_Square},
     .sketch_origin = {.entry = Entry_At(0, 0), .print_rule = &Beam_Wrap_Square_Print_Origin},
     .sheet_sketch = {.procedure = "Byouga_Hari_Ryoukaku",
                      .arguments = "W1 H1 W2 H2 W3 H3 L1 L2 L3 L4 F2 F1 F3 F4 C1 C2 C3 C4 C5 C6 0i",
                      .first_pass = true},
     .mrx4_rows = mrx4::kWrap_Square_Rows,
     .link_ends = Link_All(Link_Ends::A),
     .area_coefficient = {5, 0, 0}, .open_outlines = true},
    {.name = "ﾊﾘﾏｷ_分割",
     .check = "NumSet_Hari_Bun",
     .size_remap = &Harimaki_Split_Remap,
     .size_slots = {.boxes = "H1 H2 H3 F1 F2 L1 L2 L3 S1 S2 Sita1 C1 C4 R2 R1 Sita2 C5 C7 R3 R4 W1"},
     .recalc = {.arguments = "W1 H1 H2 H3 L1 L2 L3 L4 F1 F2 F3 F4 S1 S2 R1 R2 R3 R4 Sita1 Sita2 C1 C2 C3 C4 C5 C6 C7 S3 L1-S1 L3-S2 R1_Max R2_Max 0d 0d W3 W4 0d 0d 0d 0d 0d 0d 0d 0d SitaR1 SitaR2 SitaR3 SitaR4 SitaR5 SitaR6 SitaR7 SitaR8"},
     .bent_seams = true,
     .straight_group = 8,
     .bends_unribbed = true,
     .numbered_parts = true,
     .window = {.parts = &Window_Part_Buttons, .second_division = true},
     .entry_sketch = {.radius_legend = Legend_Labels({0, 1, 2})},
     .sketch_scale = {.entry = &scale::Entry_Beam_Wrap, .print = &scale::Print_Beam_Wrap},
     .sketch_origin = {.entry = Entry_At(0, 0), .print = {-600, 550}},
     .sheet_sketch = {.procedure = "Byouga_Hari_Bun",
                      .arguments = "W1 H1 H2 H3 L1 L2 L3 L4 F1 F2 F3 F4 S1 S2 R1 R2 R3 R4 Sita1 Sita2 C1 C2 C3 C4 C5 C6 C7 S3 "
                                   "L1-S1 L3-S2 R1_Max R2_Max 0d 0d W3 W4 0d 0d 0d 0d 0d 0d 0d 0d SitaR1 SitaR2 SitaR3 SitaR4 SitaR5 SitaR6 SitaR7 SitaR8",
                      .first_pass = true},
     .link_ends = Link_All(Link_Ends::A),
     .area_coefficient = {5, 0, 0},
     .division = {.split = true,
                  .split_pieces = 3,
                  .split_undeveloped = true,
                  .inner_joint_sizes = &Wrap3_Joint_Sizes},
     .mirrored_division_bar = true},
};

// The development table's rows of the family: which procedure develops which of its shapes, how, and
// at which view scale.
constexpr auto kBeam_Wrap_Tenkai = [] {
  using namespace tenkai_scale;
  namespace E = tenkai_entry;
  return std::array<Tenkai_Row, 2>{{
      {{"ﾊﾘﾏｷ_R", "ﾊﾘﾏｷ_内角", "ﾊﾘﾏｷ_両角"}, E::Plain, "Tenkai_Hari", nullptr, nullptr, PS(s0, s2)},
      {{"ﾊﾘﾏｷ_分割"}, Beam_Wrap_In_Three_Entry, shared_tenkai::Bent_Piece, shared_tenkai::U_Piece, nullptr, None()},
  }};
}();

}  // namespace

// The beam wraps.
constinit const Shape_Family Beam_Wrap_Family{.stem = "beam_wrap",
                                              .install = Install_Beam_Wrap,
                                              .reset = Reset_Beam_Wrap_Family_State,
                                              .shapes = kBeam_Wrap_Shapes,
                                              .tenkai = kBeam_Wrap_Tenkai};

}  // namespace mrx6
