/*
 * Describes the S90 family as compile-time data. Each shape pairs its entry from s90_rows::Rows
 * with a lambda that fills in the development part, and S90_Family joins these shapes to the
 * development table and the install and reset functions.
 */
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/run_steps.h"
#include "mrx6/development/s90/s90_state_reset.h"
#include "mrx6/development/s90/size_correction.h"
#include "mrx6/common/sketch_scales.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/window_panel.h"
#include "mrx6/shapes/family_rows.h"
#include "mrx6/shapes/s90/rows.h"

#include <array>

namespace mrx6 {

namespace {

// The three 90°S管 shapes set only their part buttons and have no row in kS90_Tenkai; S90 alone has
// one.
constexpr Family_Shape kS90_Shapes[] = {
    Developed(s90_rows::Rows, "90°S管_R", [](Family_Shape& r) {
      r.window = {.parts = &Branch_Margin_Part_Buttons};
    }),
    Developed(s90_rows::Rows, "90°S管_内角", [](Family_Shape& r) {
      r.window = {.parts = &Branch_Margin_Part_Buttons};
    }),
    Developed(s90_rows::Rows, "90°S管_両角", [](Family_Shape& r) {
      r.window = {.parts = &Branch_Margin_Part_Buttons};
    }),
    Developed(s90_rows::Rows, "S90", [](Family_Shape& r) {
      // The last two piece sets are the first two swapped, and {2, 3} with {1, 4} covers plates 1
      // to 4 once.
      r.mirror = Mirror_By_Direction(Piece_Bits({2, 3}), Piece_Bits({1, 4}), Piece_Bits({1, 4}), Piece_Bits({2, 3}));
      r.size_correction = &S90_Correct;
      r.bent_seams = true;
      r.straight_group = 5;
      r.sheet_sketch = {.procedure = "Byouga_S90", .arguments = "W1 H1 W2 H2 W3 F1 F2 L1 L2 R1 R2 R3 R4"};
    }),
};

// The development table's rows of the family: which procedure develops which of its shapes, how, and
// at which view scale.
constexpr auto kS90_Tenkai = [] {
  using namespace tenkai_scale;
  namespace E = tenkai_entry;
  // The array size is written by hand: a second row needs 2 here, or the build fails.
  return std::array<Tenkai_Row, 1>{{
      {{"S90"}, E::Plain, "Tenkai_S90", nullptr, nullptr, PS(s0_12, Sl(8, 4, 9))},
  }};
}();

}  // namespace

// A shape added to s90_rows::Rows needs its Developed entry above too.
static_assert(Same_Shapes(kS90_Shapes, s90_rows::Rows),
              "a shape row of the family without its development part");

// The 90-degree S pipes.
constinit const Shape_Family S90_Family{.stem = "s90",
                                        .install = Install_S90,
                                        .reset = Reset_S90_Family_State,
                                        .shapes = kS90_Shapes,
                                        .tenkai = kS90_Tenkai};

}  // namespace mrx6
