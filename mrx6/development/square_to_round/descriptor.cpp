/*
 * Describes the single shape 角丸 to the rest of the program. A shape row carries its hooks and
 * settings, a separate development row names the procedure that lays it out, and the family object
 * joins both with an installer and a state reset. All of it is constant-initialized, so it is
 * ready before any dynamic initialization runs.
 */
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/run_steps.h"
#include "mrx6/development/square_to_round/square_to_round_state_reset.h"
#include "mrx6/development/core/size_hosei.h"
#include "mrx6/development/square_to_round/plate_taking.h"
#include "mrx6/development/square_to_round/report_plates.h"
#include "mrx6/development/marking/size.h"
#include "mrx6/development/square_to_round/window_setup.h"
#include "mrx6/shapes/family_rows.h"
#include "mrx6/shapes/square_to_round/rows.h"

#include <array>

namespace mrx6 {

namespace mrx4 {
namespace {

// The MRX4 transfer's writers of the square-to-round piece.
constexpr Select_Row kSquare_To_Round_Rows[] = {{{}, "Inp_KakuMaru_61"}};

}  // namespace
}  // namespace mrx4

namespace {

// The lambda runs at compile time, so whatever it assigns must be a constant expression; hooks are
// stored as addresses.
constexpr Family_Shape kSquare_To_Round_Shapes[] = {
    Developed(square_to_round_rows::Rows, "角丸", [](Family_Shape& r) {
      r.mirror = Mirror_Always(0, 0);
      r.size_correction = &No_Size_Correction;
      r.plate_taking = &Square_To_Round_Plate_Taking;
      r.straight_group = 3;
      r.report_plates = &Square_To_Round_Report;
      // Assigning the whole aggregate returns its unnamed members to their defaults, whatever the
      // row held before.
      r.window = {.frame = &Square_To_Round_Frame};
      r.marking = {.size_text = &W_H_Size_Text};
      r.no_rib_mark = true;
      r.sheet_sketch = {.procedure = "Byouga_Kakumaru", .arguments = "W1 H1 L1 R1 F1 F2 C1 C2"};
      r.mrx4_rows = mrx4::kSquare_To_Round_Rows;
    }),
};

// The development table's rows of the family: which procedure develops which of its shapes, how, and
// at which view scale.
constexpr auto kSquare_To_Round_Tenkai = [] {
  using namespace tenkai_scale;
  namespace E = tenkai_entry;
  // The size is explicit: a second row needs 2 here, or the surplus initializer fails to compile.
  // Keep the name equal to the shape row's.
  return std::array<Tenkai_Row, 1>{{
      {{"角丸"}, E::Plain, "Tenkai_Kakumaru", nullptr, nullptr, PS(s0, s0)},
  }};
}();

}  // namespace

static_assert(Same_Shapes(kSquare_To_Round_Shapes, square_to_round_rows::Rows),
              "a shape row of the family without its development part");

// The square-to-round piece.
constinit const Shape_Family Square_To_Round_Family{.stem = "square_to_round",
                                                    .install = Install_Square_To_Round,
                                                    .reset = Reset_Square_To_Round_Family_State,
                                                    .shapes = kSquare_To_Round_Shapes,
                                                    .tenkai = kSquare_To_Round_Tenkai};

}  // namespace mrx6
