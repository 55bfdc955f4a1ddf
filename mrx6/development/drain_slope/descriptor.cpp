#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/run_steps.h"
#include "mrx6/development/core/side_cuts.h"
#include "mrx6/entry/drain_slope/entry_slope.h"
#include "mrx6/entry/drain_slope/item_load.h"
#include "mrx6/development/drain_slope/drain_slope_state_reset.h"
#include "mrx6/development/drain_slope/size_correction.h"
#include "mrx6/common/sketch_scales.h"
#include "mrx6/development/drain_slope/sketch_scales.h"
#include "mrx6/development/drain_slope/size_remap.h"

#include <array>

namespace mrx6 {

namespace mrx4 {
namespace {

// The MRX4 transfer's writers of the sloped elbow and S pipe.
constexpr Select_Row kSloped_Elbow_Rows[] = {{{}, "Inp_KoubaiErubo_C5"}};
constexpr Select_Row kSloped_S_Pipe_Rows[] = {{{}, "Inp_KoubaiSCurve_C7"}};

}  // namespace
}  // namespace mrx4

namespace {

// A sloped elbow turns its side plates 1 and 3 to the back in the left hand, 2 and 4 in the right.
constexpr Mirror_Faces kBend_Mirror =
    Mirror_By_Direction(Piece_Bits({1, 3}), Piece_Bits({2, 4}), Piece_Bits({2, 4}), Piece_Bits({1, 3}));

// The printed sheets' sketch of the drains, drawn in its default proportions.
constexpr Sheet_Sketch kDoren_Sketch = {.procedure = "Byouga_Doren",
                                        .arguments = "W1 H1 W2 H2 F1 F2 F3 R1 R2 R3 C1 C2 C3 C4 R5 S1 S2",
                                        .first_pass = true};

// The entry form's redraw of the drains: the printed sheets' arguments.
constexpr Recalc_Row kDoren_Recalc = {.arguments = kDoren_Sketch.arguments};

// The printed sheets' sketch of the sloped elbows.
constexpr Sheet_Sketch kEruboK_Sketch = {.procedure = "Byouga_EruboK", .arguments = "W1 H1 W2 H2 F1 F2 R1 R2 UP"};

// The entry form's redraw of the sloped elbows: the printed sheets' arguments.
constexpr Recalc_Row kEruboK_Recalc = {.arguments = kEruboK_Sketch.arguments};

// What the drains share; each one's row lists what differs.
constexpr Family_Shape kDrain = {
    .mirror = Mirror_By_Direction(Piece_Bits({1}), Piece_Bits({2}), Piece_Bits({2}), Piece_Bits({1})),
    .size_correction = &Drain_Correct,
    .recalc = kDoren_Recalc,
    .bent_seams = true,
    .straight_group = 1,
    .entry_sketch = {.radius_legend = Legend_Labels({0, 1, 2})},
    .sketch_scale = {.entry = &scale::Entry_Drain, .print = &scale::Print_Sloped_Elbow},
    .sketch_origin = {.entry = Entry_At(300, -1700), .print = {0, -100}},
    .sheet_sketch = kDoren_Sketch,
    .link_ends = Link_All(Link_Ends::A),
    .own_joint_kinds = {.bare = true}};

// What the sloped elbows, lying and standing, share; each one's row lists what differs.
constexpr Family_Shape kSloped_Elbow = {
    .mirror = kBend_Mirror,
    .size_remap = &Sloped_Elbow_Remap,
    .size_slots = {.boxes = "W1 H1 W2 H2 F1 F2 R1 R2 UP"},
    .recalc = kEruboK_Recalc,
    .sketch_scale = {.entry = &scale::Entry_Sloped_Elbow, .print = &scale::Print_Sloped_Elbow},
    .sketch_origin = {.entry = Entry_At(400, -2200), .print = {0, -100}},
    .sheet_sketch = kEruboK_Sketch,
    .link_ends = Link_All(Link_Ends::A)};

constexpr Family_Shape kDrain_Slope_Shapes[] = {
    Shape_Row(kDrain, {.name = "ﾄﾞﾚﾝRR", .check = "NumSet_Doren"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 F1 F2 R1 F3 R2 C1 C2 R5 S1 S2"};
                r.entry_ends = {2, 1};
              }),
    Shape_Row(kDrain, {.name = "ﾄﾞﾚﾝ直直", .check = "NumSet_Doren"},
              [](Family_Shape& r) {
                r.size_correction = &Drain_Straight_Correct;
                r.size_slots = {.boxes = "W1 H1 W2 F1 F2 R1 F3 C1 C2 C3 R5 S1 S2"};
              }),
    Shape_Row(kDrain, {.name = "ﾄﾞﾚﾝR直", .check = "NumSet_Doren"},
              [](Family_Shape& r) { r.size_slots = {.boxes = "W1 H1 W2 F1 F2 R1 F3 R2 C1 C2 R3 R5 S1 S2"}; }),
    Shape_Row(kSloped_Elbow, {.name = "勾配_ｴﾙﾎﾞ", .check = "NumSet_EruboK"},
              [](Family_Shape& r) {
                r.size_correction = &Sloped_Elbow_Correct;
                r.load = {.incline = &Sloped_Elbow_Incline};
                r.slope_direction = &Sloped_Elbow_Slope;
                r.bent_seams = true;
                r.master_name = "勾配_ｴﾙﾎ";
                r.entry_ends = {2, 1};
                r.mrx4_rows = mrx4::kSloped_Elbow_Rows;
                r.area_coefficient = {1, 0, 0};
                r.open_outlines = true;
              }),
    Shape_Row(kSloped_Elbow, {.name = "勾配ｴﾙﾎﾞ立", .check = "NumSet_EruboK"},
              [](Family_Shape& r) {
                r.load = {.incline = &Standing_Sloped_Elbow_Incline};
                r.slope_direction = &Standing_Sloped_Elbow_Slope;
                r.open_outlines = true;
              }),
    {.name = "角度ﾎｯﾊﾟｰ",
     .check = "NumSet_KakudoHopper",
     .mirror = Mirror_Always(Piece_Bits({1, 4}), Piece_Bits({2, 3})),
     .size_slots = {.boxes = "W1 H1 W2 H2 L1 L2 F1 S1 S2 L3 C2"},
     .recalc = {.arguments = "W1 H1 W2 H2 L1 L2 L3 F1 F2 S1 S2 C1 C2"},
     .straight_group = 3,
     .numbered_parts = true,
     .sketch_scale = {.entry = &scale::Entry_Hopper, .print = &scale::Print_Hopper},
     .sketch_origin = {.entry = Entry_At(0, -500), .print = {-280, 15}},
     .sheet_sketch = {.procedure = "Byouga_KakudoHopper", .arguments = "W1 H1 W2 H2 L1 L2 L3 F1 F2 S1 S2 C1 C2"},
     .link_ends = Link_All(Link_Ends::A),
     .insert_joints = true, .open_outlines = true},
    {.name = "勾配_S管_R",
     .check = "NumSet_KoubaiSKan",
     .mirror = Mirror_By_Direction(Piece_Bits({2, 3}), Piece_Bits({1, 4}), Piece_Bits({1, 4}), Piece_Bits({2, 3})),
     .size_correction = &Sloped_S_Pipe_Correct,
     .size_slots = {.boxes = "W1 H1 F1 W2 H2 L1 S1 S2 R1 R3 UP"},
     .recalc = {.arguments = "W1 H1 W2 H2 L1 L2 S1 S2 F1 F2 R1 R2 R3 R4 UP"},
     .slope_direction = &Sloped_S_Pipe_Slope,
     .bent_seams = true,
     .curved_side = {.cut_rule = &TumaR_Cut_SR},
     .entry_ends = {2, 1},
     .sketch_scale = {.entry = &scale::Entry_Sloped_S_Pipe, .print = &scale::Print_S_Pipe},
     .sketch_origin = {.entry = Entry_At(0, -500), .print = {0, -150}},
     .sheet_sketch = {.procedure = "Byouga_KoubaiSKan", .arguments = "W1 H1 W2 H2 L1 L2 S1 S2 F1 F2 R1 R2 R3 R4 UP"},
     .mrx4_rows = mrx4::kSloped_S_Pipe_Rows,
     .link_ends = Link_All(Link_Ends::A),
     .area_coefficient = {4, 0, 0}},
};

// The development table's rows of the family: which procedure develops which of its shapes, how, and
// at which view scale.
constexpr auto kDrain_Slope_Tenkai = [] {
  using namespace tenkai_scale;
  namespace E = tenkai_entry;
  return std::array<Tenkai_Row, 6>{{
      {{"角度ﾎｯﾊﾟｰ"}, E::Plain, "Tenkai_KakudoHopper", nullptr, nullptr, PS(s0, s2)},
      {{"勾配_S管_R"}, E::Plain, "Tenkai_KoubaiSKan", nullptr, nullptr, PS(s0, s2)},
      {{"ﾄﾞﾚﾝRR", "ﾄﾞﾚﾝR直"}, E::Plain, "Tenkai_Doren", nullptr, nullptr, PS(s0, s2)},
      {{"ﾄﾞﾚﾝ直直"}, E::Plain, "Tenkai_Doren_ChokuChoku", nullptr, nullptr, PS(s0, s2)},
      {{"勾配_ｴﾙﾎﾞ"}, E::Remap, "Tenkai_KoubaiErubo_Yoko", nullptr, nullptr, PS(s0, s2)},
      {{"勾配ｴﾙﾎﾞ立"}, E::Remap, "Tenkai_KoubaiErubo_Tate", nullptr, nullptr, PS(s0, s2)},
  }};
}();

}  // namespace

// The drains, sloped elbows, sloped S pipe and angle hopper.
constinit const Shape_Family Drain_Slope_Family{.stem = "drain_slope",
                                                .install = Install_Drain_Slope,
                                                .reset = Reset_Drain_Slope_Family_State,
                                                .shapes = kDrain_Slope_Shapes,
                                                .tenkai = kDrain_Slope_Tenkai};

}  // namespace mrx6
