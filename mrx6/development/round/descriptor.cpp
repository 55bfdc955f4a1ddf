#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/run_steps.h"
#include "mrx6/development/round/run_entry.h"
#include "mrx6/development/round/round_state_reset.h"
#include "mrx6/development/core/size_hosei.h"
#include "mrx6/development/round/sketch_scales.h"
#include "mrx6/development/round/takeoff_seam.h"
#include "mrx6/development/round/size_slots.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/round/window_setup.h"

#include <array>

namespace mrx6 {

namespace {

// The printed sheets' sketch of the round elbows, whatever their seam layout.
constexpr Sheet_Sketch kMaruErubo_Sketch = {.procedure = "Byouga_MaruErubo", .arguments = "W1 R1 R2 S1 S2 Sita1 C1"};

// The entry form's redraw of the round elbows: the printed sheets' arguments.
constexpr Recalc_Row kMaruErubo_Recalc = {.arguments = kMaruErubo_Sketch.arguments};

// The printed sheets' sketch of the round S pipes.
constexpr Sheet_Sketch kMaruSKan_Sketch = {.procedure = "Byouga_MaruSKan", .arguments = "W1 F1 L1 L2 L3 L4 S1 S2 C1 Sita1"};

// The entry form's redraw of the round S pipes: the printed sheets' arguments.
constexpr Recalc_Row kMaruSKan_Recalc = {.arguments = kMaruSKan_Sketch.arguments};

// What the family's shapes share: round ducts, entered on the round palette, whose sizes take no
// correction. Each shape's row lists what differs.
constexpr Family_Shape kRound = {.size_correction = &No_Size_Correction, .circular_section = true, .circular_entry = true};

// What the round elbows share whatever their seam layout; each layout's row lists what differs.
constexpr Family_Shape kRound_Elbow = With(kRound, [](Family_Shape& r) {
  r.size_slots = {.boxes = "W1 Rx S1 S2 Sita1 C1", .rx_symbol = &Round_Elbow_Rx_Symbol};
  r.recalc = kMaruErubo_Recalc;
  r.sketch_scale = {.entry = &scale::Entry_Round_Elbow, .print = &scale::Print_Round};
  r.sketch_origin = {.entry = Entry_At(1500, -300), .print = {-300, 0}};
  r.sheet_sketch = kMaruErubo_Sketch;
});

// The round S pipes, in pieces or in one stroke; each one's row lists what differs.
constexpr Family_Shape kRound_S_Pipe = With(kRound, [](Family_Shape& r) {
  r.size_slots = {.boxes = "W1 F1 L1 L2 L3 S1 S2 C1"};
  r.recalc = kMaruSKan_Recalc;
  r.sketch_scale = {.entry = &scale::Entry_Round_Tee, .print = &scale::Print_Round};
  r.sketch_origin = {.entry = Entry_At(400, -200), .print = {-350, 300}};
  r.sheet_sketch = kMaruSKan_Sketch;
});

constexpr Family_Shape kRound_Shapes[] = {
    Shape_Row(kRound_Elbow, {.name = "丸ｴﾙﾎﾞ_内繋ぎ", .check = "NumSet_MaruErubo"}),
    Shape_Row(kRound_Elbow, {.name = "丸ｴﾙﾎﾞ_内外繋ぎ", .check = "NumSet_MaruErubo"}),
    // The one-stroke elbow is developed as strips in one plate, which its window offers to divide.
    Shape_Row(kRound_Elbow, {.name = "丸ｴﾙﾎﾞ_一筆書き", .check = "NumSet_MaruErubo"},
              [](Family_Shape& r) {
                r.setting_row = {.one_stroke_division = true};
                r.strip_division = true;
                r.report_plates = &Two_Plate_Report;
                r.one_stroke_pieces = true;
                r.window = {.round = &Round_One_Stroke_Frame};
                r.open_outlines = true;
              }),
    Shape_Row(kRound_Elbow, {.name = "丸ｴﾙﾎﾞ_外繋ぎ", .check = "NumSet_MaruErubo"}),
    Shape_Row(kRound_Elbow, {.name = "丸ｴﾙﾎﾞ_横繋ぎ", .check = "NumSet_MaruErubo"}),
    Shape_Row(kRound, {.name = "丸異径ｴﾙﾎﾞ", .check = "NumSet_MaruIkeiErubo"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 W2 Rx S1 S2 Sita1 C1", .rx_symbol = &Round_Elbow_Rx_Symbol};
                r.recalc = {.arguments = "W1 W2 R1 R2 S1 S2 Sita1 C1"};
                r.sketch_scale = {.entry = &scale::Entry_Round_Elbow, .print = &scale::Print_Round};
                r.sketch_origin = {.entry = Entry_At(1500, -300), .print = {-300, 0}};
                r.sheet_sketch = {.procedure = "Byouga_MaruIkeiErubo", .arguments = "W1 W2 R1 R2 S1 S2 Sita1 C1"};
              }),
    Shape_Row(kRound, {.name = "丸R管", .check = "NumSet_MaruRKan"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 W2 S1 S2 L1 F1 F2 C1"};
                r.recalc = {.arguments = "W1 W2 S1 S2 L1 F1 F2 F3 F4 R1 R2 C1"};
                r.sketch_scale = {.entry = &scale::Entry_Round_Reducer, .print = &scale::Print_Round};
                r.sketch_origin = {.entry = Entry_At(-300, -600), .print = {-300, 0}};
                r.sheet_sketch = {.procedure = "Byouga_MaruRKan", .arguments = "W1 W2 S1 S2 L1 F1 F2 F3 F4 R1 R2 C1"};
              }),
    Shape_Row(kRound, {.name = "丸T管", .check = "NumSet_MaruTKan"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 W2 L1 L2 F1 F2"};
                r.recalc = {.arguments = "W1 W2 L1 L2 L3 F1 F2"};
                r.setting_row = {.seam_margin_column = true};
                r.takeoff_seam = &Tee_Takeoff_Seam;
                r.window = {.round = &Round_Tee_Frame};
                r.sketch_scale = {.entry = &scale::Entry_Round_Tee, .print = &scale::Print_Round};
                r.sketch_origin = {.entry = Entry_At(0, 0), .print = {-350, 300}};
                r.sheet_sketch = {.procedure = "Byouga_MaruTKan", .arguments = "W1 W2 L1 L2 L3 F1 F2"};
              }),
    Shape_Row(kRound, {.name = "丸短管", .check = "NumSet_MaruTankan"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 L1 Sita1 C1 C2"};
                r.recalc = {.arguments = "W1 L1 L2 Sita1 C1 C2"};
                r.window = {.round = &Round_Inner_Seams_Frame};
                r.sketch_scale = {.entry = &scale::Entry_Round_Short, .print = &scale::Print_Round};
                r.sketch_origin = {.entry = Entry_At(0, -600), .print = {-300, 0}};
                r.sheet_sketch = {.procedure = "Byouga_MaruTankan", .arguments = "W1 L1 L2 Sita1 C1 C2"};
                r.takeoff_rule = {.nipple_by_thickness = true};
              }),
    Shape_Row(kRound, {.name = "丸Y管", .check = "NumSet_MaruYKan"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "Sita1 W1 W2 L1 L2 F1 F2"};
                r.recalc = {.arguments = "Sita1 W1 W2 L1 L2 L3 L4 F1 F2"};
                r.setting_row = {.seam_margin_column = true};
                r.takeoff_seam = &Y_Takeoff_Seam;
                r.window = {.round = &Round_Tee_Frame};
                r.sketch_scale = {.entry = &scale::Entry_Round_Tee, .print = &scale::Print_Round_Y};
                r.sketch_origin = {.entry = Entry_At(0, 0), .print = {-350, -200}};
                r.sheet_sketch = {.procedure = "Byouga_MaruYKan", .arguments = "Sita1 W1 W2 L1 L2 L3 L4 F1 F2"};
              }),
    Shape_Row(kRound, {.name = "丸ｸﾛｽ管", .check = "NumSet_MaruCross"},
              [](Family_Shape& r) {
                r.ends_sized_as_end1 = 0b1000;
                r.size_slots = {.boxes = "Sita1 Sita2 W1 W2 W3 L1 C1 C2 F1 F2 F3 F4"};
                r.recalc = {.arguments = "Sita1 Sita2 W1 W2 W3 L1 C1 C2 C3 C4 C5 C6 F1 F2 F3 F4"};
                r.takeoff_seam = &Tee_Takeoff_Seam;
                r.window = {.round = &Round_Tee_Frame};
                r.sketch_scale = {.entry = &scale::Entry_Round_Tee, .print = &scale::Print_Round_Cross};
                r.sketch_origin = {.entry = Entry_At(-300, -900), .print = {-350, -450}};
                r.sheet_sketch = {.procedure = "Byouga_MaruCross",
                                  .arguments = "Sita1 Sita2 W1 W2 W3 L1 C1 C2 C3 C4 C5 C6 F1 F2 F3 F4"};
              }),
    Shape_Row(kRound, {.name = "丸RT管", .check = "NumSet_MaruRTKan"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "Sita1 W1 W2 W3 L1 L2 L3 C1 F1 F2 F3 F4"};
                r.recalc = {.arguments = "Sita1 W1 W2 W3 L1 L2 L3 C1 C2 C3 F1 F2 F3 F4 S1 S2"};
                r.takeoff_seam = &Takeoff_Seam_By_Angle;
                r.window = {.round = &Round_Branch_Frame};
                r.sketch_scale = {.entry = &scale::Entry_Round_RT, .print = &scale::Print_Round_RT};
                r.sketch_origin = {.entry = Entry_At(-300, -500), .print = {-350, -450}};
                r.sheet_sketch = {.procedure = "Byouga_MaruRTKan",
                                  .arguments = "Sita1 W1 W2 W3 L1 L2 L3 C1 C2 C3 F1 F2 F3 F4 S1 S2"};
              }),
    Shape_Row(kRound_S_Pipe, {.name = "丸S管", .check = "NumSet_MaruSKan"}),
    Shape_Row(kRound_S_Pipe, {.name = "丸S管_一筆書き", .check = "NumSet_MaruSKan"},
              [](Family_Shape& r) {
                r.report_plates = &Two_Plate_Report;
                r.one_stroke_pieces = true;
                r.open_outlines = true;
              }),
    Shape_Row(kRound, {.name = "丸ﾋﾟﾝｷｰ", .check = "NumSet_MaruPinky"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "Sita1 W1 W2 F1 C1 C2 C3"};
                r.recalc = {.arguments = "Sita1 W1 W2 L1 C1 C2 C3 C4 F1 F2"};
                r.takeoff_seam = &Tee_Takeoff_Seam;
                r.window = {.round = &Round_Tee_Frame};
                r.sketch_scale = {.entry = &scale::Entry_Round_Tee, .print = &scale::Print_Round_Y};
                r.sketch_origin = {.entry = Entry_At(0, 0), .print = {-350, -200}};
                r.sheet_sketch = {.procedure = "Byouga_MaruPinky", .arguments = "Sita1 W1 W2 L1 C1 C2 C3 C4 F1 F2"};
              }),
    Shape_Row(kRound, {.name = "丸異径S管", .check = "NumSet_MaruIkeiSKan"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 W2 F1 L1 L2 L3 F2 S1 S2 C1"};
                r.recalc = {.arguments = "W1 W2 F1 F2 L1 L2 L3 L4 S1 S2 C1 Sita1"};
                r.sketch_scale = {.entry = &scale::Entry_Round_Tee, .print = &scale::Print_Round};
                r.sketch_origin = {.entry = Entry_At(400, -200), .print = {-350, 300}};
                r.sheet_sketch = {.procedure = "Byouga_MaruIkeiSKan", .arguments = "W1 W2 F1 F2 L1 L2 L3 L4 S1 S2 C1 Sita1"};
              }),
    Shape_Row(kRound, {.name = "丸FG", .check = "NumSet_MaruFG"},
              [](Family_Shape& r) {
                r.mirror = Mirror_Always(0, 0);
                r.size_slots = {.boxes = "W1 W2 W3 C1 C2 C3"};
                r.recalc = {.arguments = "W1 W2 W3 C1 C2 C3"};
                r.report_plates = &Two_Plate_Report;
                r.window = {.round = &No_Round_Frame};
                r.sketch_scale = {.entry = &scale::Entry_Round_FG, .print = &scale::Print_Round};
                r.sketch_origin = {.entry = Entry_At(1000, 300), .print = {-350, 300}};
                r.sheet_sketch = {.procedure = "Byouga_MaruFG", .arguments = "#350 #450 #400 C1 C2 C3"};
              }),
    Shape_Row(kRound, {.name = "丸WRTYB管", .check = "NumSet_MaruWRTYB"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 W2 W3 W4 Sita1 Sita2 L1 S1 S2 C1 C2 F1 F2 R1"};
                r.recalc = {.arguments = "Sita1 Sita2 W1 W2 W3 W4 L1 L2 S1 S2 C1 C2 C3 C4 C5 C6 F1 F2 F3 F4 R1 SitaR1"};
                r.takeoff_seam = &Y_Takeoff_Seam;
                r.window = {.round = &Round_Branch_Frame};
                r.sketch_scale = {.entry = &scale::Entry_Round_Tee, .print = &scale::Print_Round_WRTYB};
                r.sketch_origin = {.entry = Entry_At(-300, -1200), .print = {-350, -400}};
                r.sheet_sketch = {.procedure = "Byouga_MaruWRTYB",
                                  .arguments = "Sita1 Sita2 W1 W2 W3 W4 L1 L2 S1 S2 C1 C2 C3 C4 C5 C6 F1 F2 F3 F4 R1 SitaR1"};
              }),
    Shape_Row(kRound, {.name = "丸WRE管", .check = "NumSet_MaruWRE"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 W2 W3 Sita1 F1 F2 F3 C2 C3 C4 C5 C6 C7"};
                r.recalc = {.arguments = "W1 W2 W3 Sita1 F1 F2 F3 SitaR1 C1 C2 C3 C4 C5 C6 C7"};
                r.window = {.round = &Round_Inner_Seams_Frame};
                r.sketch_scale = {.entry = &scale::Entry_Round_WRE, .print = &scale::Print_Round_WRE};
                r.sketch_origin = {.entry = Entry_At(900, 300), .print = {200, 300}};
                r.sheet_sketch = {.procedure = "Byouga_MaruWRE",
                                  .arguments = "W1 W2 W3 Sita1 F1 F2 F3 SitaR1 C1 C2 C3 C4 C5 C6 C7"};
              }),
    Shape_Row(kRound, {.name = "丸WOT", .check = "NumSet_MaruWOT"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 W2 W3 F1 S1 C1 C2 F2 S2 C4 C5 L1"};
                r.recalc = {.arguments = "W1 W2 W3 F1 F2 S1 S2 C1 C2 C3 C4 C5 C6 L1"};
                r.takeoff_seam = &Tee_Takeoff_Seam;
                r.window = {.round = &Round_Branch_Frame};
                r.sketch_scale = {.entry = &scale::Entry_Round_Tee, .print = &scale::Print_Round_WOT};
                r.sketch_origin = {.entry = Entry_At(-300, -900), .print = {-350, -530}};
                r.sheet_sketch = {.procedure = "Byouga_MaruWOT", .arguments = "W1 W2 W3 F1 F2 S1 S2 C1 C2 C3 C4 C5 C6 L1"};
              }),
    Shape_Row(kRound, {.name = "丸Oﾋﾟﾝｷｰ", .check = "NumSet_MaruOPinky"},
              [](Family_Shape& r) {
                r.circular_section = false;
                r.size_slots = {.boxes = "W1 W2 F1 S1 C1 C2 C3 C4"};
                r.recalc = {.arguments = "W1 W2 F1 S1 C1 C2 C3 C4"};
                r.takeoff_seam = &Tee_Takeoff_Seam;
                r.window = {.round = &Round_Branch_Frame};
                r.sketch_scale = {.entry = &scale::Entry_Round_Tee, .print = &scale::Print_Round_O_Pinky};
                r.sketch_origin = {.entry = Entry_At(0, 0), .print = {-350, 300}};
                r.sheet_sketch = {.procedure = "Byouga_MaruOPinky", .arguments = "W1 W2 F1 S1 C1 C2 C3 C4"};
              }),
    Shape_Row(kRound, {.name = "丸Oｶﾗｰ", .check = "NumSet_MaruOCollar"},
              [](Family_Shape& r) {
                r.circular_section = false;
                r.size_slots = {.boxes = "W1 C1 F1 S1 C2 C3 C4 C5"};
                r.recalc = {.arguments = "W1 F1 S1 C1 C2 C3 C4 C5 L1 L2"};
                r.takeoff_seam = &Tee_Takeoff_Seam;
                r.window = {.round = &Round_Branch_Frame};
                r.sketch_scale = {.entry = &scale::Entry_Round_Short, .print = &scale::Print_Round};
                r.sketch_origin = {.entry = Entry_At(0, -600), .print = {-300, 0}};
                r.sheet_sketch = {.procedure = "Byouga_MaruOCollar", .arguments = "W1 F1 S1 C1 C2 C3 C4 C5 L1 L2"};
              }),
    Shape_Row(kRound, {.name = "丸TY管", .check = "NumSet_MaruTYKan"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "Sita1 W1 W2 F1 F2 L1 F3 R1"};
                r.recalc = {.arguments = "Sita1 W1 W2 F1 F2 F3 F4 C1 C2 C3 L1 R1"};
                r.takeoff_seam = &Y_Takeoff_Seam;
                r.window = {.round = &Round_Branch_Frame};
                r.sketch_scale = {.entry = &scale::Entry_Round_Tee, .print = &scale::Print_Round_Y};
                r.sketch_origin = {.entry = Entry_At(0, -200), .print = {-350, -300}};
                r.sheet_sketch = {.procedure = "Byouga_MaruTYKan", .arguments = "Sita1 W1 W2 F1 F2 F3 F4 C1 C2 C3 L1 R1"};
              }),
    Shape_Row(kRound, {.name = "丸RTY管", .check = "NumSet_MaruRTYKan"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "Sita1 W1 W2 W3 F1 F2 L1 L2 L3 F3 R1"};
                r.recalc = {.arguments = "Sita1 W1 W2 W3 F1 F2 F3 F4 C1 C2 C3 L1 L2 L3 R1"};
                r.takeoff_seam = &Y_Takeoff_Seam;
                r.window = {.round = &Round_Branch_Frame};
                r.sketch_scale = {.entry = &scale::Entry_Round_RT, .print = &scale::Print_Round_Y};
                r.sketch_origin = {.entry = Entry_At(0, -200), .print = {-350, -300}};
                r.sheet_sketch = {.procedure = "Byouga_MaruRTYKan",
                                  .arguments = "Sita1 W1 W2 W3 F1 F2 F3 F4 C1 C2 C3 L1 L2 L3 R1"};
              }),
    Shape_Row(kRound, {.name = "丸両角度短管", .check = "NumSet_MaruRyoKakudoTankan"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 L1 Sita1 Sita2 C1 C2 C3"};
                r.recalc = {.arguments = "W1 L1 L2 L3 L4 Sita1 Sita2 C1 C2 C3"};
                r.window = {.round = &Round_Inner_Seams_Frame};
                r.sketch_scale = {.entry = &scale::Entry_Round_Short, .print = &scale::Print_Round};
                r.sketch_origin = {.entry = Entry_At(500, -800), .print = {-300, 0}};
                r.sheet_sketch = {.procedure = "Byouga_MaruRyoKakudoTankan",
                                  .arguments = "W1 L1 L2 L3 L4 Sita1 Sita2 C1 C2 C3"};
              }),
    Shape_Row(kRound, {.name = "丸H管", .check = "NumSet_MaruHKan"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 W2 W3 W4 C1 C2 C3 C4 L3 C5 L4 S1 S2 S3"};
                r.recalc = {.arguments = "W1 W2 W3 W4 L1 L2 L3 L4 C1 C2 C3 C4 C5 C6 S1 S2 S3"};
                r.takeoff_seam = &Tee_Takeoff_Seam;
                r.window = {.round = &Round_Tee_Frame};
                r.sketch_scale = {.entry = &scale::Entry_Round_WRE, .print = &scale::Print_Round_WRE};
                r.sketch_origin = {.entry = Entry_At(0, -400), .print = {-300, 0}};
                r.sheet_sketch = {.procedure = "Byouga_MaruHKan",
                                  .arguments = "W1 W2 W3 W4 L1 L2 L3 L4 C1 C2 C3 C4 C5 C6 S1 S2 S3"};
              }),
    // Round names the size correction knows besides those of the entry form.
    Shape_Row(kRound, {.name = "丸ｴﾙﾎﾞ_分割"}),
    {.name = "丸ﾈｯｸ", .size_correction = &No_Size_Correction},
    {.name = "丸ﾈｯｸ板付", .size_correction = &No_Size_Correction},
    Shape_Row(kRound, {.name = "丸WRE90°管"}),
    Shape_Row(kRound, {.name = "丸RTB管"}),
    Shape_Row(kRound, {.name = "丸RB管"}, [](Family_Shape& r) { r.circular_section = false; }),
};

// The development table's rows of the family: which procedure develops which of its shapes, how, and
// at which view scale.
constexpr auto kRound_Tenkai = [] {
  using namespace tenkai_scale;
  namespace E = tenkai_entry;
  return std::array<Tenkai_Row, 21>{{
      {{"丸ｴﾙﾎﾞ_内繋ぎ", "丸ｴﾙﾎﾞ_内外繋ぎ", "丸ｴﾙﾎﾞ_一筆書き", "丸ｴﾙﾎﾞ_外繋ぎ", "丸ｴﾙﾎﾞ_横繋ぎ"}, E::Plain, "Tenkai_MaruErubo", nullptr, nullptr, PS(s0, s0)},
      {{"丸異径ｴﾙﾎﾞ"}, E::Plain, "Tenkai_MaruIkeiErubo", nullptr, nullptr, PS(s0, s0)},
      {{"丸R管"}, E::Plain, "Tenkai_MaruRKan", nullptr, nullptr, PSM(s0, s0)},
      {{"丸T管"}, Round_Joint_Pattern_Entry, "Tenkai_MaruTKan", "Tenkai_MaruTKan_B", nullptr, PSM(s0, s0)},
      {{"丸短管"}, E::Plain, "Tenkai_MaruTankan", nullptr, nullptr, PSM(s0, s0)},
      {{"丸Y管"}, Round_Joint_Pattern_Entry, "Tenkai_MaruYKan", "Tenkai_MaruYKan_B", nullptr, PSM(s0, s0)},
      {{"丸ｸﾛｽ管"}, Round_Joint_Pattern_Entry, "Tenkai_MaruCross", "Tenkai_MaruCross_B", nullptr, PSM(s0, s0)},
      {{"丸RT管"}, Round_Joint_Pattern_Entry, "Tenkai_MaruRTKan", "Tenkai_MaruRTKan_B", nullptr, PSM(s0, s0)},
      {{"丸S管", "丸S管_一筆書き"}, E::Plain, "Tenkai_MaruSKan", nullptr, nullptr, PSM(s0, s0)},
      {{"丸ﾋﾟﾝｷｰ"}, Round_Joint_Pattern_Entry, "Tenkai_MaruPinky", "Tenkai_MaruPinky_B", nullptr, PSM(s0, s0)},
      {{"丸異径S管"}, E::Plain, "Tenkai_MaruIkeiSKan", nullptr, nullptr, PSM(s0, s0)},
      {{"丸FG"}, E::Plain, "Tenkai_MaruFG", nullptr, nullptr, PSM(s2, s2)},
      {{"丸WRTYB管"}, E::Plain, "Tenkai_MaruWRTYB", nullptr, nullptr, PSM(s0, s0)},
      {{"丸WRE管"}, E::Plain, "Tenkai_MaruWRE", nullptr, nullptr, PSM(s0, s0)},
      {{"丸WOT"}, E::Plain, "Tenkai_MaruWOT", nullptr, nullptr, PSM(s0, Sl(12))},
      {{"丸Oﾋﾟﾝｷｰ"}, E::Plain, "Tenkai_MaruOPinky", nullptr, nullptr, PSM(s2, Sl(31, 2, 32, 33))},
      {{"丸Oｶﾗｰ"}, E::Plain, "Tenkai_MaruOCollar", nullptr, nullptr, PSM(Sl(12), Sl(13))},
      {{"丸TY管"}, Round_Joint_Pattern_Entry, "Tenkai_MaruTYKan", "Tenkai_MaruTYKan_B", nullptr, PSM(s0, Sl(12))},
      {{"丸RTY管"}, Round_Joint_Pattern_Entry, "Tenkai_MaruRTYKan", "Tenkai_MaruRTYKan_B", nullptr, PSM(s0, Sl(12))},
      {{"丸両角度短管"}, E::Plain, "Tenkai_MaruRyoKakudoTankan", nullptr, nullptr, PSM(s0, Sl(15))},
      {{"丸H管"}, E::Plain, "Tenkai_MaruHKan", nullptr, nullptr, PSM(s0, Sl(12))},
  }};
}();

}  // namespace

// The round ducts.
constinit const Shape_Family Round_Family{.stem = "round",
                                          .install = Install_Round,
                                          .reset = Reset_Round_Family_State,
                                          .shapes = kRound_Shapes,
                                          .tenkai = kRound_Tenkai};

}  // namespace mrx6
