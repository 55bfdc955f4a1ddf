#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/run_steps.h"
#include "mrx6/development/tee_cross/sheet_sketch.h"
#include "mrx6/common/sketch_scales.h"
#include "mrx6/development/tee_cross/sketch_scales.h"
#include "mrx6/development/tee_cross/size_correction.h"

#include <array>

namespace mrx6 {

namespace mrx4 {
namespace {

// The MRX4 transfer's writers of the T and cross pipes.
constexpr Select_Row kTee_RR_Rows[] = {
    {{R1_0, R2_Over_0}, "Inp_TKan_KakuR_76"},
    {{R1_Over_0, R2_0}, "Inp_TKan_KakuR_76"},
    {{R1_0, R2_0}, "Inp_TKan_KakuKaku_75"},
    {{R1_Over_0, R2_Over_0}, "Inp_TKan_RR_74"},
};
constexpr Select_Row kTee_Tapers_Rows[] = {{{}, "Inp_TKan_ChokuChoku_79"}};
constexpr Select_Row kTee_Taper_Rows[] = {
    {{T(Gt("C1", 0)), R2_0}, "Inp_TKan_ChokuKaku_78"},
    {{T(Gt("C2", 0)), R1_0}, "Inp_TKan_ChokuKaku_78"},
    {{}, "Inp_TKan_ChokuR_77"},
};
constexpr Select_Row kCross_RR_Rows[] = {{{}, "Inp_Cross_E1"}};

}  // namespace
}  // namespace mrx4

namespace {

// The printed sheets' sketch of the T pipes, which read the size block.
constexpr Sheet_Sketch kTKan_Sketch = {.procedure = "Byouga_TKan", .copy = true};

// The printed sheets' sketch of the cross pipes: the size block, and the body length by value.
constexpr Sheet_Sketch kCross_Sketch = {.procedure = "Byouga_Cross", .copy = true, .own_arguments = &Cross_Sheet_Arguments};

// The entry form's redraw of the T pipes, which reads the size block.
constexpr Recalc_Row kTKan_Recalc = {.arguments = ""};

// The entry form's redraw of the cross pipes, on their body length W2 + L1 + L2.
constexpr Recalc_Row kCross_Recalc = {.arguments = "W2+L1+L2"};

// What the T pipes with bent or tapered sides share; each one's row lists what differs.
constexpr Family_Shape kBent_Tee = {
    .mirror = Mirror_Always(Piece_Bits({1}), Piece_Bits({2})),
    .size_correction = &T_Pipe_Correct,
    .recalc = kTKan_Recalc,
    .bent_seams = true,
    .straight_group = 6,
    .flange_sides = {.own_corner = true},
    .entry_sketch = {.radius_legend = Legend_Labels({0, 1})},
    .sketch_scale = {.entry = &scale::Entry_Tee, .print = &scale::Print_Sleeve_Tee},
    .sketch_origin = {.entry = Entry_At(0, -500), .print = {-100, -100}},
    .sheet_sketch = kTKan_Sketch,
    .link_ends = Link_End_Lists{Link_Ends::A, Link_Ends::A, Link_Ends::B, Link_Ends::A},
    .insert_joints = true,
    .area_coefficient = {7, 0, 0}};

// What the cross pipes with bent or tapered sides share; each one's row lists what differs.
constexpr Family_Shape kBent_Cross = {
    .mirror = Mirror_Always(Piece_Bits({1}), Piece_Bits({2})),
    .size_correction = &Cross_Pipe_Correct,
    .recalc = kCross_Recalc,
    .bent_seams = true,
    .straight_group = 7,
    .entry_sketch = {.radius_legend = Legend_Labels({0, 1})},
    .sketch_scale = {.entry = &scale::Entry_Cross, .print = &scale::Print_Cross},
    .sketch_origin = {.entry = Entry_At(600, -500), .print = {0, -200}},
    .sheet_sketch = kCross_Sketch,
    .link_ends = Link_All(Link_Ends::A),
    .insert_joints = true,
    .area_coefficient = {7, 0, 0},
    .ends_sized_as_end1 = 0b1000};

constexpr Family_Shape kTee_Cross_Shapes[] = {
    {.name = "T管",
     .check = "NumSet_TKan",
     .size_slots = {.boxes = "W1 H1 W2 W3 L1 L2 S1 S2 F1 F2"},
     .recalc = kTKan_Recalc,
     .straight_group = 6,
     .sketch_origin = {.entry = Entry_At(0, -500), .print = {-100, -100}},
     .link_ends = Link_End_Lists{Link_Ends::A, Link_Ends::A, Link_Ends::B, Link_Ends::A},
     .insert_joints = true,
     .area_coefficient = {7, 0, 0}},
    Shape_Row(kBent_Tee, {.name = "T管両R", .check = "NumSet_TKan"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 W3 L1 L2 S1 S2 F1 F2 R1 R2"};
                r.mrx4_rows = mrx4::kTee_RR_Rows;
              }),
    Shape_Row(kBent_Tee, {.name = "T管Rﾃｰﾊﾟｰ", .check = "NumSet_TKan"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 W3 L1 L2 S1 S2 F1 F2 R1 C2"};
                r.mrx4_rows = mrx4::kTee_Taper_Rows;
              }),
    Shape_Row(kBent_Tee, {.name = "T管ﾃｰﾊﾟｰR", .check = "NumSet_TKan"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 W3 L1 L2 S1 S2 F1 F2 R2 C1"};
                r.entry_ends = {3, 2};
                r.mrx4_rows = mrx4::kTee_Taper_Rows;
              }),
    // Both sides tapered: no radius to label.
    Shape_Row(kBent_Tee, {.name = "T管両ﾃｰﾊﾟｰ", .check = "NumSet_TKan"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 W3 L1 L2 S1 S2 F1 F2 C1 C2"};
                r.entry_sketch = {};
                r.mrx4_rows = mrx4::kTee_Tapers_Rows;
              }),
    {.name = "ｸﾛｽ管",
     .check = "NumSet_Cross",
     .recalc = kCross_Recalc,
     .straight_group = 7,
     .sketch_origin = {.entry = Entry_At(600, -500), .print = {0, -200}},
     .link_ends = Link_All(Link_Ends::A),
     .area_coefficient = {7, 0, 0},
     .ends_sized_as_end1 = 0b1000},
    Shape_Row(kBent_Cross, {.name = "ｸﾛｽ管両R", .check = "NumSet_Cross"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 W3 W4 L1 L2 L3 F1 F2 F3 R1 R2 R3 R4"};
                r.mrx4_rows = mrx4::kCross_RR_Rows;
              }),
    Shape_Row(kBent_Cross, {.name = "ｸﾛｽ管Rﾃｰﾊﾟｰ", .check = "NumSet_Cross"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 W3 W4 L1 L2 L3 F1 F2 F3 R1 R2 C3 R4"};
              }),
    Shape_Row(kBent_Cross, {.name = "ｸﾛｽ管ﾃｰﾊﾟｰR", .check = "NumSet_Cross"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 W3 W4 L1 L2 L3 F1 F2 F3 C1 R2 R3 R4"};
              }),
    // Both sides tapered: no radius to label.
    Shape_Row(kBent_Cross, {.name = "ｸﾛｽ管両ﾃｰﾊﾟｰ", .check = "NumSet_Cross"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 W3 W4 L1 L2 L3 F1 F2 F3 C1 R2 C3 R4"};
                r.entry_ends = {4, 3};
                r.entry_sketch = {};
              }),
};

// The development table's rows of the family: which procedure develops which of its shapes, how, and
// at which view scale.
constexpr auto kTee_Cross_Tenkai = [] {
  using namespace tenkai_scale;
  namespace E = tenkai_entry;
  return std::array<Tenkai_Row, 2>{{
      {{"T管両R", "T管Rﾃｰﾊﾟｰ", "T管ﾃｰﾊﾟｰR", "T管両ﾃｰﾊﾟｰ"}, E::Plain, "Tenkai_TKan", nullptr, nullptr, PS(s0, s2)},
      {{"ｸﾛｽ管両R", "ｸﾛｽ管Rﾃｰﾊﾟｰ", "ｸﾛｽ管ﾃｰﾊﾟｰR", "ｸﾛｽ管両ﾃｰﾊﾟｰ"}, E::Plain, "Tenkai_Cross", nullptr, nullptr, PS(s0, s2)},
  }};
}();

}  // namespace

// The T and cross pipes.
constinit const Shape_Family Tee_Cross_Family{.stem = "tee_cross",
                                              .install = Install_Tee_Cross,
                                              .shapes = kTee_Cross_Shapes,
                                              .tenkai = kTee_Cross_Tenkai};

}  // namespace mrx6
