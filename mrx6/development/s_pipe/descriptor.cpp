#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/run_steps.h"
#include "mrx6/development/s_pipe/run_entry.h"
#include "mrx6/development/s_pipe/curved_sides.h"
#include "mrx6/development/s_pipe/division.h"
#include "mrx6/development/s_pipe/s_pipe_state_reset.h"
#include "mrx6/development/s_pipe/size_correction.h"
#include "mrx6/common/sketch_scales.h"
#include "mrx6/development/s_pipe/size_remap.h"
#include "mrx6/development/s_pipe/mirror.h"
#include "mrx6/development/core/shared_procedures.h"
#include "mrx6/development/s_pipe/window_setup.h"
#include "mrx6/development/core/window_panel.h"
#include "mrx6/shapes/family_rows.h"
#include "mrx6/shapes/s_pipe/rows.h"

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
                                       .arguments = s_pipe_rows::kSKan_Recalc.arguments};

// What the undivided S pipes share whatever the shape of their bends; each one's row lists what differs.
constexpr void S_Pipe_Development(Family_Shape& r) {
  r.mirror = kS_Mirror;
  r.size_correction = &S_Pipe_Correct;
  r.bent_seams = true;
  r.straight_group = 5;
  r.window = {.end_lengths = &S_Pipe_End_Lengths};
  r.sheet_sketch = kSKan_Sketch;
}

// The S pipes divided into two or three pieces along the bends: their parts are numbered and their
// division marks turn with the pipe's direction. Each one's row lists what differs.
constexpr void Divided_S_Pipe_Development(Family_Shape& r) {
  r.bent_seams = true;
  r.straight_group = 4;
  r.curved_side = Divided_S_Bend_Sides;
  r.numbered_parts = true;
}

constexpr Family_Shape kS_Pipe_Shapes[] = {
    Developed(s_pipe_rows::Rows, "S管_R", [](Family_Shape& r) {
      S_Pipe_Development(r);
      r.mesh_variant = 1;
      r.curved_side = S_Round_Sides;
      r.mrx4_rows = mrx4::kS_Curve_Rows;
    }),
    Developed(s_pipe_rows::Rows, "S管_内角", [](Family_Shape& r) {
      S_Pipe_Development(r);
      r.mesh_variant = 2;
      r.curved_side = S_Inner_Corner_Sides;
    }),
    // Square bends on both sides: no seam runs along a bend.
    Developed(s_pipe_rows::Rows, "S管_両角", [](Family_Shape& r) {
      S_Pipe_Development(r);
      r.mesh_variant = 3;
      r.bent_seams = false;
      r.curved_side = S_Both_Corners_Sides;
      r.marking = {.square_bends = true};
      r.mrx4_rows = mrx4::kCrank_Rows;
    }),
    Developed(s_pipe_rows::Rows, "S管_ﾀｲｺ", [](Family_Shape& r) {
      S_Pipe_Development(r);
      r.mesh_variant = 4;
      r.curved_side = S_Drum_Sides;
      r.window.frame = &Frame_Without_Joint_Cut;
      r.mrx4_rows = mrx4::kTaiko_Rows;
    }),
    Developed(s_pipe_rows::Rows, "S管_R_中直", [](Family_Shape& r) {
      S_Pipe_Development(r);
      r.mesh_variant = 1;
      r.curved_side = S_Middle_Straight_Sides;
    }),
    Developed(s_pipe_rows::Rows, "S管_2分割", [](Family_Shape& r) {
      Divided_S_Pipe_Development(r);
      r.mirror = Mirror_By_Rule(&S_Split2_Mirror);
      r.size_correction = &S_Split2_Correct;
      r.size_remap = &S_Split2_Remap;
      r.window = {.parts = &Window_Part_Buttons};
      r.sheet_sketch = {.procedure = "Byouga_SKan_2Bun",
                        .arguments = "W1 H1 W2 H2 W3 H3 L1 L2 L3 L4 S1 S2 F1 F2 R1 R2 R1_Max R2_Max SitaR1 SitaR2 "
                                     "SitaR3 SitaR4 C1 C2 C3 C4"};
    }),
    Developed(s_pipe_rows::Rows, "S管_3分割", [](Family_Shape& r) {
      Divided_S_Pipe_Development(r);
      r.mirror = Mirror_By_Rule(&S_Split3_Mirror);
      r.size_correction = &S_Split3_Correct;
      r.size_remap = &S_Split3_Remap;
      r.window = {.parts = &Window_Part_Buttons, .second_division = true};
      r.sheet_sketch = {.procedure = "Byouga_SKan_3Bun",
                        .arguments = "W1 H1 W2 H2 W3 H3 W4 H4 L1 L2 L3 L4 F1 F2 R1 R2 R3 R4 R5 R6 R7 R8 R9 R10 R11 "
                                     "R12 R1_Max R2_Max SitaR1 SitaR2 SitaR3 SitaR4 C1 C2 C3 C4"};
      r.division.inner_joint_sizes = &S_Pipe3_Joint_Sizes;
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

static_assert(Same_Shapes(kS_Pipe_Shapes, s_pipe_rows::Rows),
              "a shape row of the family without its development part");

// The S pipes.
constinit const Shape_Family S_Pipe_Family{.stem = "s_pipe",
                                           .install = Install_S_Pipe,
                                           .reset = Reset_S_Pipe_Family_State,
                                           .shapes = kS_Pipe_Shapes,
                                           .tenkai = kS_Pipe_Tenkai};

}  // namespace mrx6
