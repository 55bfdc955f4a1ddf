/*
 * Declares the beam wrap family as compile-time tables, so nothing is built or registered at run
 * time here. Four shapes are looked up by name in beam_wrap_rows::Rows, and a lambda for each sets
 * its development fields: mirroring, size handling, sheet sketch and writer rows. A second table
 * maps the same names to the procedures that develop them. Beam_Wrap_Family ties both tables to
 * the family's install and reset functions and is the one object with external linkage.
 */
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/run_steps.h"
#include "mrx6/development/beam_wrap/run_entry.h"
#include "mrx6/development/beam_wrap/division.h"
#include "mrx6/development/beam_wrap/beam_wrap_state_reset.h"
#include "mrx6/development/beam_wrap/size_correction.h"
#include "mrx6/development/beam_wrap/size_remap.h"
#include "mrx6/development/core/shared_procedures.h"
#include "mrx6/development/core/window_panel.h"
#include "mrx6/shapes/family_rows.h"
#include "mrx6/shapes/beam_wrap/rows.h"

#include <array>

namespace mrx6 {

namespace mrx4 {
namespace {

// The MRX4 transfer's writers of the beam wraps.
constexpr Select_Row kWrap_R_Rows[] = {{{}, "Inp_Harimaki_72"}};
// ﾊﾘﾏｷ_R and ﾊﾘﾏｷ_両角 point at these two tables; ﾊﾘﾏｷ_内角 and ﾊﾘﾏｷ_分割 leave mrx4_rows unset.
constexpr Select_Row kWrap_Square_Rows[] = {{{}, "Inp_HarimakiKaku_73"}};

}  // namespace
}  // namespace mrx4

namespace {

constexpr Family_Shape kBeam_Wrap_Shapes[] = {
    Developed(beam_wrap_rows::Rows, "ﾊﾘﾏｷ_R", [](Family_Shape& r) {
      r.mirror = Mirror_Always(Piece_Bits({1, 3}), Piece_Bits({2, 4}));
      r.size_correction = &Harimaki_Correct;
      r.bent_seams = true;
      r.straight_group = 8;
      // F2 stands before F1 here, unlike in the list of ﾊﾘﾏｷ_分割, so a list cannot be copied
      // between shapes unchecked.
      r.sheet_sketch = {.procedure = "Byouga_Hari_R",
                        .arguments = "W1 H1 W2 H2 W3 H3 L1 L2 L3 L4 F2 F1 F3 F4 R1 SitaR1 R2 SitaR2 R3 SitaR3 R4 "
                                     "SitaR4 S1 S2 Sita1 Sita2 C1 C2 C3 C4 Error=0i",
                        .first_pass = true};
      r.mrx4_rows = mrx4::kWrap_R_Rows;
    }),
    Developed(beam_wrap_rows::Rows, "ﾊﾘﾏｷ_内角", [](Family_Shape& r) {
      r.mirror = Mirror_Always(Piece_Bits({1, 3}), Piece_Bits({2, 4}));
      r.size_correction = &Harimaki_Correct;
      r.bent_seams = true;
      r.straight_group = 8;
      // Hari_Geometry_Uchi takes its end straights from C1 and C2 alone, and this list likewise
      // carries no S1, S2, C3 or C4.
      r.sheet_sketch = {.procedure = "Byouga_Hari_Uchikaku",
                        .arguments = "W1 H1 W2 H2 W3 H3 L1 L2 L3 L4 F2 F1 F3 F4 R1 R2 R3 R4 C1 C2 Sita1 Sita2 "
                                     "Error=0i",
                        .first_pass = true};
    }),
    Developed(beam_wrap_rows::Rows, "ﾊﾘﾏｷ_両角", [](Family_Shape& r) {
      r.mirror = Mirror_Always(Piece_Bits({1, 3}), Piece_Bits({2, 4}));
      r.size_correction = &Harimaki_Correct;
      r.straight_group = 8;
      // The bends are marked square, and accordingly the sketch arguments below hold no radius or
      // angle.
      r.marking = {.square_bends = true};
      r.sheet_sketch = {.procedure = "Byouga_Hari_Ryoukaku",
                        .arguments = "W1 H1 W2 H2 W3 H3 L1 L2 L3 L4 F2 F1 F3 F4 C1 C2 C3 C4 C5 C6 Error=0i",
                        .first_pass = true};
      r.mrx4_rows = mrx4::kWrap_Square_Rows;
    }),
    Developed(beam_wrap_rows::Rows, "ﾊﾘﾏｷ_分割", [](Family_Shape& r) {
      // The divided wrap remaps its sizes instead of using Harimaki_Correct, and it sets no
      // mirror.
      r.size_remap = &Harimaki_Split_Remap;
      r.bent_seams = true;
      r.straight_group = 8;
      r.bends_unribbed = true;
      r.numbered_parts = true;
      r.window = {.parts = &Window_Part_Buttons, .second_division = true};
      // Two arguments are differences of sizes: with L1 500 and S1 120, Lfree_A is 380. Lfree_B
      // pairs L3 with S2, not S3.
      r.sheet_sketch = {.procedure = "Byouga_Hari_Bun",
                        .arguments = "W1 H1 H2 H3 L1 L2 L3 L4 F1 F2 F3 F4 S1 S2 R1 R2 R3 R4 Sita1 Sita2 C1 C2 C3 C4 "
                                     "C5 C6 C7 S3 Lfree_A=L1-S1 Lfree_B=L3-S2 R1_Max R2_Max R3_Max=0d R4_Max=0d W3 "
                                     "W4 Ca1=0d Ca2=0d Ca3=0d Ca4=0d Cb4=0d Cb3=0d Cb1=0d Cb2=0d SitaR1 SitaR2 "
                                     "SitaR3 SitaR4 SitaR5 SitaR6 SitaR7 SitaR8",
                        .first_pass = true};
      r.division.inner_joint_sizes = &Wrap3_Joint_Sizes;
    }),
};

// The development table's rows of the family: which procedure develops which of its shapes, how, and
// at which view scale.
constexpr auto kBeam_Wrap_Tenkai = [] {
  using namespace tenkai_scale;
  namespace E = tenkai_entry;
  // Keep the count equal to the rows: one row too many fails to compile, but too high a count
  // silently adds an empty row. Names must be spelled as in kBeam_Wrap_Shapes.
  return std::array<Tenkai_Row, 2>{{
      {{"ﾊﾘﾏｷ_R", "ﾊﾘﾏｷ_内角", "ﾊﾘﾏｷ_両角"}, E::Plain, "Tenkai_Hari", nullptr, nullptr, PS(s0, s2)},
      {{"ﾊﾘﾏｷ_分割"}, Beam_Wrap_In_Three_Entry, shared_tenkai::Bent_Piece, shared_tenkai::U_Piece, nullptr, None()},
  }};
}();

}  // namespace

// Checked while compiling, so a shape added to beam_wrap_rows::Rows also needs its Developed entry
// above before the build passes.
static_assert(Same_Shapes(kBeam_Wrap_Shapes, beam_wrap_rows::Rows),
              "a shape row of the family without its development part");

// The beam wraps.
constinit const Shape_Family Beam_Wrap_Family{.stem = "beam_wrap",
                                              .install = Install_Beam_Wrap,
                                              .reset = Reset_Beam_Wrap_Family_State,
                                              .shapes = kBeam_Wrap_Shapes,
                                              .tenkai = kBeam_Wrap_Tenkai};

}  // namespace mrx6
