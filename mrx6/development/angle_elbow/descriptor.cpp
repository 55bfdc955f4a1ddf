#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/run_steps.h"
#include "mrx6/development/core/side_cuts.h"
#include "mrx6/development/angle_elbow/angle_elbow_state_reset.h"
#include "mrx6/common/sketch_scales.h"

#include <array>

namespace mrx6 {

namespace {

// A bent piece turns its side plates 1 and 3 to the back in the left hand, 2 and 4 in the right.
constexpr Mirror_Faces kBend_Mirror =
    Mirror_By_Direction(Piece_Bits({1, 3}), Piece_Bits({2, 4}), Piece_Bits({2, 4}), Piece_Bits({1, 3}));

// The printed sheets' sketch of the sloped angle elbows.
constexpr Sheet_Sketch kKoubaiErubo_Sketch = {.procedure = "Byouga_KoubaiErubo",
                                              .arguments = "W1 H1 W2 H2 F1 F2 R1 R2 Sita1 C1 C2 C3 C4 C5 C6 L1 L2 R1_Max R2_Max UP"};

// The entry form's redraw of the sloped angle elbows: the printed sheets' arguments.
constexpr Recalc_Row kKoubaiErubo_Recalc = {.arguments = kKoubaiErubo_Sketch.arguments};

// What the sloped angle elbows share: all but their size boxes.
constexpr Family_Shape kSloped_Angle_Elbow = {
    .mirror = kBend_Mirror,
    .recalc = kKoubaiErubo_Recalc,
    .bent_seams = true,
    .flange_sides = {.own_corner = true},
    .entry_ends = {2, 2},
    .entry_sketch = {.radius_legend = Legend_Labels({0, 2})},
    .sketch_scale = {.entry = &scale::Entry_Sloped_Elbow, .print = &scale::Print_Sloped_Elbow},
    .sketch_origin = {.entry = Entry_At(400, -2200), .print = {0, -100}},
    .sheet_sketch = kKoubaiErubo_Sketch,
    .link_ends = Link_All(Link_Ends::A)};

constexpr Family_Shape kAngle_Elbow_Shapes[] = {
    // The pieces of the divided elbows and S pipes develop under this name.
    {.name = "可変ｴﾙﾎﾞ",
     .mirror = kBend_Mirror,
     .bent_seams = true,
     .straight_group = 4,
     .flange_sides = {.own_corner = true},
     .curved_side = {.cut_by_radii = true},
     .entry_sketch = {.view3d = true, .radius_legend = Legend_Labels({0, 1, 2, 3, 4})},
     .insert_joints = true,
     .mesh_model = true},
    Shape_Row(kSloped_Angle_Elbow, {.name = "勾配角度ｴﾙﾎﾞ_R", .check = "NumSet_KoubaiErubo"},
              [](Family_Shape& r) { r.size_slots = {.boxes = "W1 H1 W2 H2 Sita1 L1 L2 R1 R2 F1 F2 UP"}; }),
    Shape_Row(kSloped_Angle_Elbow, {.name = "勾配角度ｴﾙﾎﾞ_内", .check = "NumSet_KoubaiErubo"},
              [](Family_Shape& r) { r.size_slots = {.boxes = "W1 H1 W2 H2 Sita1 C1 C2 R1 R2 F1 F2 UP"}; }),
};

// The development table's rows of the family: which procedure develops which of its shapes, how, and
// at which view scale.
constexpr auto kAngle_Elbow_Tenkai = [] {
  using namespace tenkai_scale;
  namespace E = tenkai_entry;
  return std::array<Tenkai_Row, 2>{{
      {{"可変ｴﾙﾎﾞ"}, E::One_Or_Two_Parts, "Tenkai_KahenErubo", nullptr, nullptr, PS(s0, s2)},
      {{"勾配角度ｴﾙﾎﾞ_内", "勾配角度ｴﾙﾎﾞ_R"}, E::Remap, "Tenkai_KoubaiErubo", nullptr, nullptr, PS(s0, s2)},
  }};
}();

}  // namespace

// The bent pieces of the variable elbows and the sloped angle elbow.
constinit const Shape_Family Angle_Elbow_Family{.stem = "angle_elbow",
                                                .install = Install_Angle_Elbow,
                                                .reset = Reset_Angle_Elbow_Family_State,
                                                .shapes = kAngle_Elbow_Shapes,
                                                .tenkai = kAngle_Elbow_Tenkai};

}  // namespace mrx6
