#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/run_steps.h"
#include "mrx6/development/s90/s90_state_reset.h"
#include "mrx6/development/s90/size_correction.h"
#include "mrx6/common/sketch_scales.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/window_panel.h"

#include <array>

namespace mrx6 {

namespace {

// The shape master holds the three 90°S管 names without the underscore. They show W1, H1, F1 and the
// radii R1, R3; every other size of the S follows from these, and no size of theirs is an S1 or S2.
// The joint kinds the specification offers at each end.
constexpr const std::string* kS90_Joints[] = {&Word_TFD,    &Word_FG,     &Word_TFD_FG, &Word_In_TFD, &Word_Free_Seam,
                                              &Word_Com_FG, &Word_Don_TFD, &Word_Don_FG, &Word_KD_TFD, &Word_KD_FG};

constexpr Family_Shape kS90_Shapes[] = {
    {.name = "90°S管_R",
     .check = "NumSet_S90",
     .size_slots = {.boxes = "W1 H1 F1 R1 R3"},
     .window = {.parts = &Branch_Margin_Part_Buttons},
     .master_name = "90°S管R",
     .entry_ends = {2, 1},
     .sketch_scale = {.entry = &scale::Entry_S_Pipe},
     .sketch_origin = {.entry = Entry_At(0, 0), .print = {-100, 0}},
     .link_ends = Link_All(Link_Ends::A)},
    {.name = "90°S管_内角",
     .check = "NumSet_S90",
     .size_slots = {.boxes = "W1 H1 F1 R1 R3"},
     .window = {.parts = &Branch_Margin_Part_Buttons},
     .master_name = "90°S管内角",
     .sketch_scale = {.entry = &scale::Entry_S_Pipe},
     .sketch_origin = {.entry = Entry_At(0, 0), .print = {-100, 0}},
     .link_ends = Link_All(Link_Ends::A)},
    {.name = "90°S管_両角",
     .check = "NumSet_S90",
     .size_slots = {.boxes = "W1 H1 F1 R1 R3"},
     .window = {.parts = &Branch_Margin_Part_Buttons},
     .master_name = "90°S管両角",
     .sketch_scale = {.entry = &scale::Entry_S_Pipe},
     .sketch_origin = {.entry = Entry_At(0, 0), .print = {-100, 0}},
     .link_ends = Link_All(Link_Ends::A)},
    {.name = "S90",
     .check = "NumSet_S90",
     .mirror = Mirror_By_Direction(Piece_Bits({2, 3}), Piece_Bits({1, 4}), Piece_Bits({1, 4}), Piece_Bits({2, 3})),
     .size_correction = &S90_Correct,
     .size_slots = {.boxes = "W1 H1 W2 H2 F1 W3 F2 L1 R1 R2 R3 R4"},
     .recalc = {.arguments = "W1 H1 W2 H2 W3 F1 F2 L1 L2 R1 R2 R3 R4"},
     .bent_seams = true,
     .straight_group = 5,
     .sketch_scale = {.entry = &scale::Entry_Divided_S_Pipe, .print = &scale::Print_S_Pipe_Square},
     .sketch_origin = {.entry = Entry_At(0, -500), .print = {0, -150}},
     .sheet_sketch = {.procedure = "Byouga_S90", .arguments = "W1 H1 W2 H2 W3 F1 F2 L1 L2 R1 R2 R3 R4"},
     .own_joint_kinds = {.words = kS90_Joints, .start = &Word_TFD},
     .joined_pairs = {.dim_pair_fix = true}, .open_outlines = true},
};

// The development table's rows of the family: which procedure develops which of its shapes, how, and
// at which view scale.
constexpr auto kS90_Tenkai = [] {
  using namespace tenkai_scale;
  namespace E = tenkai_entry;
  return std::array<Tenkai_Row, 1>{{
      {{"S90"}, E::Plain, "Tenkai_S90", nullptr, nullptr, PS(s0_12, Sl(8, 4, 9))},
  }};
}();

}  // namespace

// The 90-degree S pipes.
constinit const Shape_Family S90_Family{.stem = "s90",
                                        .install = Install_S90,
                                        .reset = Reset_S90_Family_State,
                                        .shapes = kS90_Shapes,
                                        .tenkai = kS90_Tenkai};

}  // namespace mrx6
