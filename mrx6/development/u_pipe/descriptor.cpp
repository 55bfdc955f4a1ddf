/*
 * Describes the U pipe to the development as constant tables: its shape row with the development
 * settings added, the procedure that develops it, and the family entry that points to both.
 */
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/run_steps.h"
#include "mrx6/development/u_pipe/sheet_sketch.h"
#include "mrx6/development/u_pipe/size_correction.h"
#include "mrx6/shapes/family_rows.h"
#include "mrx6/shapes/u_pipe/rows.h"

#include <array>

namespace mrx6 {

namespace {

// The lambda adds the development settings to the row built from the shared shape rows. As the
// table is constexpr, a setting that is not a compile-time constant stops the build.
constexpr Family_Shape kU_Pipe_Shapes[] = {
    Developed(u_pipe_rows::Rows, "U字管", [](Family_Shape& r) {
      r.mirror = Mirror_Always(Piece_Bits({1, 3}), Piece_Bits({2, 4}));
      r.size_correction = &U_Pipe_Correct;
      r.bent_seams = true;
      r.straight_group = 8;
      r.sheet_sketch = {.procedure = "Byouga_UjiKan",
                        .arguments = "W1 H1 H2 H3 L1 C1 C2 C3 C4 C5 C6 C7 R8 R1 R2 R3 R4 Sita1 Sita2 R1_Max R2_Max R9 R10",
                        .first_pass = true, .prep = &U_Pipe_Sheet_Prep};
    }),
};

// The development table's rows of the family: which procedure develops which of its shapes, how, and
// at which view scale.
constexpr auto kU_Pipe_Tenkai = [] {
  using namespace tenkai_scale;
  namespace E = tenkai_entry;
  // The array size is written out, so a further row does not compile until the 1 is raised.
  return std::array<Tenkai_Row, 1>{{
      {{"U字管"}, E::Plain, "Tenkai_UjiKan", nullptr, nullptr, PS(s0, s2)},
  }};
}();

}  // namespace

// Stops the build when this table and the shared shape rows no longer match.
static_assert(Same_Shapes(kU_Pipe_Shapes, u_pipe_rows::Rows),
              "a shape row of the family without its development part");

// The U pipe.
constinit const Shape_Family U_Pipe_Family{.stem = "u_pipe",
                                           .install = Install_U_Pipe,
                                           .shapes = kU_Pipe_Shapes,
                                           .tenkai = kU_Pipe_Tenkai};

}  // namespace mrx6
