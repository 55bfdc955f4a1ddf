#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/run_steps.h"
#include "mrx6/development/core/side_cuts.h"
#include "mrx6/development/core/variable_elbow_remap.h"
#include "mrx6/development/core/window_panel.h"
#include "mrx6/development/angle_elbow/angle_elbow_state_reset.h"
#include "mrx6/common/sketch_scales.h"
#include "mrx6/shapes/family_rows.h"
#include "mrx6/shapes/angle_elbow/rows.h"

#include <array>

namespace mrx6 {

namespace {

// A bent piece turns its side plates 1 and 3 to the back in the left hand, 2 and 4 in the right.
constexpr Mirror_Faces kBend_Mirror =
    Mirror_By_Direction(Piece_Bits({1, 3}), Piece_Bits({2, 4}), Piece_Bits({2, 4}), Piece_Bits({1, 3}));

// The printed sheets' sketch of the sloped angle elbows.
constexpr Sheet_Sketch kKoubaiErubo_Sketch = {.procedure = "Byouga_KoubaiErubo",
                                              .arguments = angle_elbow_rows::kKoubaiErubo_Recalc.arguments};

// What the sloped angle elbows share: all but their size boxes.
constexpr void Sloped_Angle_Elbow_Development(Family_Shape& r) {
  r.mirror = kBend_Mirror;
  r.bent_seams = true;
  r.flange_sides = {.own_corner = true};
  r.sheet_sketch = kKoubaiErubo_Sketch;
}

constexpr Family_Shape kAngle_Elbow_Shapes[] = {
    // The pieces of the divided elbows and S pipes develop under this name. An item of it divided in two
    // (a stored one: the entry form does not offer it) develops each piece from its division's sizes as
    // the divided variable elbows do.
    Developed(angle_elbow_rows::Rows, "可変ｴﾙﾎﾞ", [](Family_Shape& r) {
      r.mirror = kBend_Mirror;
      r.bent_seams = true;
      r.straight_group = 4;
      r.flange_sides = {.own_corner = true};
      r.curved_side = {.cut_by_radii = true};
      r.size_remap = &Variable_Elbow_Remap;
      r.window.parts = &Part_Buttons_When_Several;
    }),
    Developed(angle_elbow_rows::Rows, "勾配角度ｴﾙﾎﾞ_R", [](Family_Shape& r) {
      Sloped_Angle_Elbow_Development(r);
    }),
    Developed(angle_elbow_rows::Rows, "勾配角度ｴﾙﾎﾞ_内", [](Family_Shape& r) {
      Sloped_Angle_Elbow_Development(r);
    }),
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

static_assert(Same_Shapes(kAngle_Elbow_Shapes, angle_elbow_rows::Rows),
              "a shape row of the family without its development part");

// The bent pieces of the variable elbows and the sloped angle elbow.
constinit const Shape_Family Angle_Elbow_Family{.stem = "angle_elbow",
                                                .install = Install_Angle_Elbow,
                                                .reset = Reset_Angle_Elbow_Family_State,
                                                .shapes = kAngle_Elbow_Shapes,
                                                .tenkai = kAngle_Elbow_Tenkai};

}  // namespace mrx6
