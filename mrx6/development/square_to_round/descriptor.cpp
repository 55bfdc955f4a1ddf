#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/run_steps.h"
#include "mrx6/development/square_to_round/square_to_round_state_reset.h"
#include "mrx6/development/core/size_hosei.h"
#include "mrx6/development/square_to_round/sketch_scales.h"
#include "mrx6/development/square_to_round/plate_taking.h"
#include "mrx6/development/square_to_round/report_plates.h"
#include "mrx6/development/marking/size.h"
#include "mrx6/development/square_to_round/window_setup.h"

#include <array>

namespace mrx6 {

namespace mrx4 {
namespace {

// The MRX4 transfer's writers of the square-to-round piece.
constexpr Select_Row kSquare_To_Round_Rows[] = {{{}, "Inp_KakuMaru_61"}};

}  // namespace
}  // namespace mrx4

namespace {

constexpr Family_Shape kSquare_To_Round_Shapes[] = {
    {.name = "角丸",
     .check = "NumSet_Kakumaru",
     .mirror = Mirror_Always(0, 0),
     .size_correction = &No_Size_Correction,
     .size_slots = {.boxes = "W1 H1 R1 F1 F2 L1 C1 C2"},
     .recalc = {.arguments = "W1 H1 L1 R1 F1 F2 C1 C2"},
     .plate_taking = &Square_To_Round_Plate_Taking,
     .straight_group = 3,
     .report_plates = &Square_To_Round_Report,
     .window = {.frame = &Square_To_Round_Frame},
     .marking = {.size_text = &W_H_Size_Text},
     .entry_ends = {1, 0},
     .no_rib_mark = true,
     .entry_sketch = {.view3d = true},
     .sketch_scale = {.entry = &scale::Entry_Square_To_Round, .print = &scale::Print_Square_To_Round},
     .sketch_origin = {.entry = Entry_At(0, 0), .print = {0, -300}},
     .sheet_sketch = {.procedure = "Byouga_Kakumaru", .arguments = "W1 H1 L1 R1 F1 F2 C1 C2"},
     .mrx4_rows = mrx4::kSquare_To_Round_Rows,
     .link_ends = Link_All(Link_Ends::C),
     .fg_joint_first = true,
     .insert_joints = true,
     .area_coefficient = {8, 0, 0},
     .spec_preset = {.end1_joint = 2}},
};

// The development table's rows of the family: which procedure develops which of its shapes, how, and
// at which view scale.
constexpr auto kSquare_To_Round_Tenkai = [] {
  using namespace tenkai_scale;
  namespace E = tenkai_entry;
  return std::array<Tenkai_Row, 1>{{
      {{"角丸"}, E::Plain, "Tenkai_Kakumaru", nullptr, nullptr, PS(s0, s0)},
  }};
}();

}  // namespace

// The square-to-round piece.
constinit const Shape_Family Square_To_Round_Family{.stem = "square_to_round",
                                                    .install = Install_Square_To_Round,
                                                    .reset = Reset_Square_To_Round_Family_State,
                                                    .shapes = kSquare_To_Round_Shapes,
                                                    .tenkai = kSquare_To_Round_Tenkai};

}  // namespace mrx6
