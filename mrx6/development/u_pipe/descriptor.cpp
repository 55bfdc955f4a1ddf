#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/run_steps.h"
#include "mrx6/development/u_pipe/sheet_sketch.h"
#include "mrx6/development/u_pipe/sketch_scales.h"
#include "mrx6/development/u_pipe/size_correction.h"

#include <array>

namespace mrx6 {

namespace {

constexpr Family_Shape kU_Pipe_Shapes[] = {
    {.name = "U字管",
     .check = "NumSet_UjiKan",
     .mirror = Mirror_Always(Piece_Bits({1, 3}), Piece_Bits({2, 4})),
     .size_correction = &U_Pipe_Correct,
     .size_slots = {.boxes = "H1 H2 H3 L1 Sita1 C1 C2 R1 R2 Sita2 C3 C4 R3 R4 W1"},
     .recalc = {.arguments = "W1 H1 H2 H3 L1 C1 C2 C3 C4 C5 C6 C7 R8 R1 R2 R3 R4 Sita1 Sita2 R1_Max R2_Max R9 R10"},
     .bent_seams = true,
     .straight_group = 8,
     .entry_sketch = {.radius_legend = Legend_Labels({0, 1, 2, 3, 4})},
     .sketch_scale = {.entry = &scale::Entry_U_Pipe, .print = &scale::Print_U_Pipe},
     .sketch_origin = {.entry = Entry_At(0, 0), .print = {200, 550}},
     .sheet_sketch = {.procedure = "Byouga_UjiKan",
                      .arguments = "W1 H1 H2 H3 L1 C1 C2 C3 C4 C5 C6 C7 R8 R1 R2 R3 R4 Sita1 Sita2 R1_Max R2_Max R9 R10",
                      .first_pass = true,
                      .prep = &U_Pipe_Sheet_Prep},
     .link_ends = Link_All(Link_Ends::A),
     .area_coefficient = {5, 0, 0}, .open_outlines = true},
};

// The development table's rows of the family: which procedure develops which of its shapes, how, and
// at which view scale.
constexpr auto kU_Pipe_Tenkai = [] {
  using namespace tenkai_scale;
  namespace E = tenkai_entry;
  return std::array<Tenkai_Row, 1>{{
      {{"U字管"}, E::Plain, "Tenkai_UjiKan", nullptr, nullptr, PS(s0, s2)},
  }};
}();

}  // namespace

// The U pipe.
constinit const Shape_Family U_Pipe_Family{.stem = "u_pipe",
                                           .install = Install_U_Pipe,
                                           .shapes = kU_Pipe_Shapes,
                                           .tenkai = kU_Pipe_Tenkai};

}  // namespace mrx6
