// The round (丸) ducts' shape rows: the boxes, redraws, sketch scales and origins the entry form and the
// sketches read. The development's part of each (its size correction, window frames, take-off seams and
// printed sketch) stands in mrx6/development/round/descriptor.cpp.
#pragma once
#include "mrx6/common/shape_family.h"
#include "mrx6/common/sketch_scales.h"
#include "mrx6/shapes/round/size_slots.h"
#include "mrx6/shapes/round/sketch_scales.h"

namespace mrx6::round_rows {

// What the family's shapes share: round ducts, entered on the round palette. Each shape's row lists what
// differs.
inline constexpr Family_Shape Round = {.circular_entry = true};

// What the round elbows share whatever their seam layout; each layout's row lists what differs.
inline constexpr Family_Shape Elbow = With(Round, [](Family_Shape& r) {
  r.size_slots = {.boxes = "W1 Rx S1 S2 Sita1 C1", .rx_symbol = &Round_Elbow_Rx_Symbol};
  r.recalc = {.arguments = "W1 R1 R2 S1 S2 Sita1 C1"};
  r.sketch_scale = {.entry = &scale::Entry_Round_Elbow, .print = &scale::Print_Round};
  r.sketch_origin = {.entry = Entry_At(1500, -300), .print = {-300, 0}};
});

// The round S pipes, in pieces or in one stroke; each one's row lists what differs.
inline constexpr Family_Shape S_Pipe = With(Round, [](Family_Shape& r) {
  r.size_slots = {.boxes = "W1 F1 L1 L2 L3 S1 S2 C1"};
  r.recalc = {.arguments = "W1 F1 L1 L2 L3 L4 S1 S2 C1 Sita1"};
  r.sketch_scale = {.entry = &scale::Entry_Round_Tee, .print = &scale::Print_Round};
  r.sketch_origin = {.entry = Entry_At(400, -200), .print = {-350, 300}};
});

inline constexpr Family_Shape Rows[] = {
    Shape_Row(Elbow, {.name = "丸ｴﾙﾎﾞ_内繋ぎ", .check = "NumSet_MaruErubo"}),
    Shape_Row(Elbow, {.name = "丸ｴﾙﾎﾞ_内外繋ぎ", .check = "NumSet_MaruErubo"}),
    // The one-stroke elbow is developed as strips in one plate, which its window offers to divide.
    Shape_Row(Elbow, {.name = "丸ｴﾙﾎﾞ_一筆書き", .check = "NumSet_MaruErubo"},
              [](Family_Shape& r) {
                r.setting_row = {.one_stroke_division = true};
              }),
    Shape_Row(Elbow, {.name = "丸ｴﾙﾎﾞ_外繋ぎ", .check = "NumSet_MaruErubo"}),
    Shape_Row(Elbow, {.name = "丸ｴﾙﾎﾞ_横繋ぎ", .check = "NumSet_MaruErubo"}),
    Shape_Row(Round, {.name = "丸異径ｴﾙﾎﾞ", .check = "NumSet_MaruIkeiErubo"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 W2 Rx S1 S2 Sita1 C1", .rx_symbol = &Round_Elbow_Rx_Symbol};
                r.recalc = {.arguments = "W1 W2 R1 R2 S1 S2 Sita1 C1"};
                r.sketch_scale = {.entry = &scale::Entry_Round_Elbow, .print = &scale::Print_Round};
                r.sketch_origin = {.entry = Entry_At(1500, -300), .print = {-300, 0}};
              }),
    Shape_Row(Round, {.name = "丸R管", .check = "NumSet_MaruRKan"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 W2 S1 S2 L1 F1 F2 C1"};
                r.recalc = {.arguments = "W1 W2 S1 S2 L1 F1 F2 F3 F4 R1 R2 C1"};
                r.sketch_scale = {.entry = &scale::Entry_Round_Reducer, .print = &scale::Print_Round};
                r.sketch_origin = {.entry = Entry_At(-300, -600), .print = {-300, 0}};
              }),
    Shape_Row(Round, {.name = "丸T管", .check = "NumSet_MaruTKan"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 W2 L1 L2 F1 F2"};
                r.recalc = {.arguments = "W1 W2 L1 L2 L3 F1 F2"};
                r.setting_row = {.seam_margin_column = true};
                r.sketch_scale = {.entry = &scale::Entry_Round_Tee, .print = &scale::Print_Round};
                r.sketch_origin = {.entry = Entry_At(0, 0), .print = {-350, 300}};
              }),
    Shape_Row(Round, {.name = "丸短管", .check = "NumSet_MaruTankan"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 L1 Sita1 C1 C2"};
                r.recalc = {.arguments = "W1 L1 L2 Sita1 C1 C2"};
                r.sketch_scale = {.entry = &scale::Entry_Round_Short, .print = &scale::Print_Round};
                r.sketch_origin = {.entry = Entry_At(0, -600), .print = {-300, 0}};
              }),
    Shape_Row(Round, {.name = "丸Y管", .check = "NumSet_MaruYKan"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "Sita1 W1 W2 L1 L2 F1 F2"};
                r.recalc = {.arguments = "Sita1 W1 W2 L1 L2 L3 L4 F1 F2"};
                r.setting_row = {.seam_margin_column = true};
                r.sketch_scale = {.entry = &scale::Entry_Round_Tee, .print = &scale::Print_Round_Y};
                r.sketch_origin = {.entry = Entry_At(0, 0), .print = {-350, -200}};
              }),
    Shape_Row(Round, {.name = "丸ｸﾛｽ管", .check = "NumSet_MaruCross"},
              [](Family_Shape& r) {
                r.ends_sized_as_end1 = 0b1000;
                r.size_slots = {.boxes = "Sita1 Sita2 W1 W2 W3 L1 C1 C2 F1 F2 F3 F4"};
                r.recalc = {.arguments = "Sita1 Sita2 W1 W2 W3 L1 C1 C2 C3 C4 C5 C6 F1 F2 F3 F4"};
                r.sketch_scale = {.entry = &scale::Entry_Round_Tee, .print = &scale::Print_Round_Cross};
                r.sketch_origin = {.entry = Entry_At(-300, -900), .print = {-350, -450}};
              }),
    Shape_Row(Round, {.name = "丸RT管", .check = "NumSet_MaruRTKan"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "Sita1 W1 W2 W3 L1 L2 L3 C1 F1 F2 F3 F4"};
                r.recalc = {.arguments = "Sita1 W1 W2 W3 L1 L2 L3 C1 C2 C3 F1 F2 F3 F4 S1 S2"};
                r.sketch_scale = {.entry = &scale::Entry_Round_RT, .print = &scale::Print_Round_RT};
                r.sketch_origin = {.entry = Entry_At(-300, -500), .print = {-350, -450}};
              }),
    Shape_Row(S_Pipe, {.name = "丸S管", .check = "NumSet_MaruSKan"}),
    Shape_Row(S_Pipe, {.name = "丸S管_一筆書き", .check = "NumSet_MaruSKan"}),
    Shape_Row(Round, {.name = "丸ﾋﾟﾝｷｰ", .check = "NumSet_MaruPinky"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "Sita1 W1 W2 F1 C1 C2 C3"};
                r.recalc = {.arguments = "Sita1 W1 W2 L1 C1 C2 C3 C4 F1 F2"};
                r.sketch_scale = {.entry = &scale::Entry_Round_Tee, .print = &scale::Print_Round_Y};
                r.sketch_origin = {.entry = Entry_At(0, 0), .print = {-350, -200}};
              }),
    Shape_Row(Round, {.name = "丸異径S管", .check = "NumSet_MaruIkeiSKan"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 W2 F1 L1 L2 L3 F2 S1 S2 C1"};
                r.recalc = {.arguments = "W1 W2 F1 F2 L1 L2 L3 L4 S1 S2 C1 Sita1"};
                r.sketch_scale = {.entry = &scale::Entry_Round_Tee, .print = &scale::Print_Round};
                r.sketch_origin = {.entry = Entry_At(400, -200), .print = {-350, 300}};
              }),
    Shape_Row(Round, {.name = "丸FG", .check = "NumSet_MaruFG"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 W2 W3 C1 C2 C3"};
                r.recalc = {.arguments = "W1 W2 W3 C1 C2 C3"};
                r.sketch_scale = {.entry = &scale::Entry_Round_FG, .print = &scale::Print_Round};
                r.sketch_origin = {.entry = Entry_At(1000, 300), .print = {-350, 300}};
              }),
    Shape_Row(Round, {.name = "丸WRTYB管", .check = "NumSet_MaruWRTYB"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 W2 W3 W4 Sita1 Sita2 L1 S1 S2 C1 C2 F1 F2 R1"};
                r.recalc = {.arguments = "Sita1 Sita2 W1 W2 W3 W4 L1 L2 S1 S2 C1 C2 C3 C4 C5 C6 F1 F2 F3 F4 R1 SitaR1"};
                r.sketch_scale = {.entry = &scale::Entry_Round_Tee, .print = &scale::Print_Round_WRTYB};
                r.sketch_origin = {.entry = Entry_At(-300, -1200), .print = {-350, -400}};
              }),
    Shape_Row(Round, {.name = "丸WRE管", .check = "NumSet_MaruWRE"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 W2 W3 Sita1 F1 F2 F3 C2 C3 C4 C5 C6 C7"};
                r.recalc = {.arguments = "W1 W2 W3 Sita1 F1 F2 F3 SitaR1 C1 C2 C3 C4 C5 C6 C7"};
                r.sketch_scale = {.entry = &scale::Entry_Round_WRE, .print = &scale::Print_Round_WRE};
                r.sketch_origin = {.entry = Entry_At(900, 300), .print = {200, 300}};
              }),
    Shape_Row(Round, {.name = "丸WOT", .check = "NumSet_MaruWOT"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 W2 W3 F1 S1 C1 C2 F2 S2 C4 C5 L1"};
                r.recalc = {.arguments = "W1 W2 W3 F1 F2 S1 S2 C1 C2 C3 C4 C5 C6 L1"};
                r.sketch_scale = {.entry = &scale::Entry_Round_Tee, .print = &scale::Print_Round_WOT};
                r.sketch_origin = {.entry = Entry_At(-300, -900), .print = {-350, -530}};
              }),
    Shape_Row(Round, {.name = "丸Oﾋﾟﾝｷｰ", .check = "NumSet_MaruOPinky"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 W2 F1 S1 C1 C2 C3 C4"};
                r.recalc = {.arguments = "W1 W2 F1 S1 C1 C2 C3 C4"};
                r.sketch_scale = {.entry = &scale::Entry_Round_Tee, .print = &scale::Print_Round_O_Pinky};
                r.sketch_origin = {.entry = Entry_At(0, 0), .print = {-350, 300}};
              }),
    Shape_Row(Round, {.name = "丸Oｶﾗｰ", .check = "NumSet_MaruOCollar"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 C1 F1 S1 C2 C3 C4 C5"};
                r.recalc = {.arguments = "W1 F1 S1 C1 C2 C3 C4 C5 L1 L2"};
                r.sketch_scale = {.entry = &scale::Entry_Round_Short, .print = &scale::Print_Round};
                r.sketch_origin = {.entry = Entry_At(0, -600), .print = {-300, 0}};
              }),
    Shape_Row(Round, {.name = "丸TY管", .check = "NumSet_MaruTYKan"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "Sita1 W1 W2 F1 F2 L1 F3 R1"};
                r.recalc = {.arguments = "Sita1 W1 W2 F1 F2 F3 F4 C1 C2 C3 L1 R1"};
                r.sketch_scale = {.entry = &scale::Entry_Round_Tee, .print = &scale::Print_Round_Y};
                r.sketch_origin = {.entry = Entry_At(0, -200), .print = {-350, -300}};
              }),
    Shape_Row(Round, {.name = "丸RTY管", .check = "NumSet_MaruRTYKan"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "Sita1 W1 W2 W3 F1 F2 L1 L2 L3 F3 R1"};
                r.recalc = {.arguments = "Sita1 W1 W2 W3 F1 F2 F3 F4 C1 C2 C3 L1 L2 L3 R1"};
                r.sketch_scale = {.entry = &scale::Entry_Round_RT, .print = &scale::Print_Round_Y};
                r.sketch_origin = {.entry = Entry_At(0, -200), .print = {-350, -300}};
              }),
    Shape_Row(Round, {.name = "丸両角度短管", .check = "NumSet_MaruRyoKakudoTankan"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 L1 Sita1 Sita2 C1 C2 C3"};
                r.recalc = {.arguments = "W1 L1 L2 L3 L4 Sita1 Sita2 C1 C2 C3"};
                r.sketch_scale = {.entry = &scale::Entry_Round_Short, .print = &scale::Print_Round};
                r.sketch_origin = {.entry = Entry_At(500, -800), .print = {-300, 0}};
              }),
    Shape_Row(Round, {.name = "丸H管", .check = "NumSet_MaruHKan"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 W2 W3 W4 C1 C2 C3 C4 L3 C5 L4 S1 S2 S3"};
                r.recalc = {.arguments = "W1 W2 W3 W4 L1 L2 L3 L4 C1 C2 C3 C4 C5 C6 S1 S2 S3"};
                r.sketch_scale = {.entry = &scale::Entry_Round_WRE, .print = &scale::Print_Round_WRE};
                r.sketch_origin = {.entry = Entry_At(0, -400), .print = {-300, 0}};
              }),
    // Round names the size correction knows besides those of the entry form.
    Shape_Row(Round, {.name = "丸ｴﾙﾎﾞ_分割"}),
    {.name = "丸ﾈｯｸ"},
    {.name = "丸ﾈｯｸ板付"},
    Shape_Row(Round, {.name = "丸WRE90°管"}),
    Shape_Row(Round, {.name = "丸RTB管"}),
    Shape_Row(Round, {.name = "丸RB管"}),
};

// The family's rows as its check and figure tests register them (mrx6/shapes/shape_rows_fixture.h).
inline constexpr Shape_Family Family = {.stem = "round", .shapes = Rows};

}  // namespace mrx6::round_rows
