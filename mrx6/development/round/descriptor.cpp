/*
 * Builds the constant tables that describe the round family to the rest of the program. Each
 * shape's base row is looked up by name and extended in two steps, first with what a group of
 * shapes shares, then with what only that shape needs. A second table ties shape names to the
 * procedures that develop them, and Round_Family bundles both with the family's install and reset
 * functions. The tables are constant expressions, so a shape's name and settings are fixed when
 * the program is built, and the shape list is compared with the base rows at that point.
 */
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/run_steps.h"
#include "mrx6/development/round/run_entry.h"
#include "mrx6/development/round/round_state_reset.h"
#include "mrx6/development/core/size_hosei.h"
#include "mrx6/development/round/takeoff_seam.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/round/window_setup.h"
#include "mrx6/shapes/family_rows.h"
#include "mrx6/shapes/round/rows.h"

#include <array>

namespace mrx6 {

namespace {

// The printed sheets' sketch of the round elbows, whatever their seam layout: the entry form's redraw
// arguments.
constexpr Sheet_Sketch kMaruErubo_Sketch = {.procedure = "Byouga_MaruErubo",
                                            .arguments = round_rows::Elbow.recalc.arguments};

// The printed sheets' sketch of the round S pipes: the entry form's redraw arguments.
constexpr Sheet_Sketch kMaruSKan_Sketch = {.procedure = "Byouga_MaruSKan", .arguments = round_rows::S_Pipe.recalc.arguments};

// What the development adds to the family's shapes: round ducts whose sizes take no correction. Each
// shape's row lists what differs.
constexpr void Round_Duct(Family_Shape& r) {
  // Both settings are defaults that a shape's own `edit` may override, since it runs later:
  // 丸Oﾋﾟﾝｷｰ, 丸Oｶﾗｰ and 丸RB管 turn circular_section off again.
  r.size_correction = &No_Size_Correction;
  r.circular_section = true;
}
// Shared by the five elbows that one procedure develops. 丸異径ｴﾙﾎﾞ and 丸ｴﾙﾎﾞ_分割 take Round_Duct
// instead, the first with a sketch of its own.
constexpr void Round_Elbow(Family_Shape& r) {
  Round_Duct(r);
  r.sheet_sketch = kMaruErubo_Sketch;
}
// Used for 丸S管 and 丸S管_一筆書き; 丸異径S管 needs other sketch arguments and therefore builds on
// Round_Duct.
constexpr void Round_S_Pipe(Family_Shape& r) {
  Round_Duct(r);
  r.sheet_sketch = kMaruSKan_Sketch;
}
// The necks: round names the size correction knows, which are no round duct of the entry form.
constexpr void Uncorrected(Family_Shape& r) { r.size_correction = &No_Size_Correction; }

// The family's row of the shape `name` (mrx6/shapes/round/rows.h) with the development's part: what
// `shared` adds, then `edit`.
constexpr Family_Shape Round(const char* name, void (*shared)(Family_Shape&), void (*edit)(Family_Shape&) = nullptr) {
  // The order matters: `edit` has the last word over `shared`. Both are plain function pointers,
  // so a lambda passed for either cannot capture anything, and a null `edit` leaves the shared
  // settings as they are.
  return Developed(round_rows::Rows, name, [&](Family_Shape& r) {
    shared(r);
    if (edit) edit(r);
  });
}

// The names must be spelled exactly as in round_rows::Rows, half-width kana included, because the
// text is the key to the base row.
constexpr Family_Shape kRound_Shapes[] = {
    Round("丸ｴﾙﾎﾞ_内繋ぎ", Round_Elbow),
    Round("丸ｴﾙﾎﾞ_内外繋ぎ", Round_Elbow),
    // The one-stroke elbow is developed as strips in one plate, which its window offers to divide.
    Round("丸ｴﾙﾎﾞ_一筆書き", Round_Elbow,
          [](Family_Shape& r) {
            // Of the round shapes only this one sets strip_division. The braces assign the whole
            // window member, so whatever they leave out takes its default rather than the base
            // row's value.
            r.open_outlines = true;
            r.strip_division = true;
            r.report_plates = &Two_Plate_Report;
            r.one_stroke_pieces = true;
            r.window = {.round = &Round_One_Stroke_Frame};
          }),
    Round("丸ｴﾙﾎﾞ_外繋ぎ", Round_Elbow),
    Round("丸ｴﾙﾎﾞ_横繋ぎ", Round_Elbow),
    Round("丸異径ｴﾙﾎﾞ", Round_Duct,
          [](Family_Shape& r) {
            // Built on Round_Duct, so without this the row would have no sketch from the
            // development's side. The argument list has two widths and two radii.
            r.sheet_sketch = {.procedure = "Byouga_MaruIkeiErubo", .arguments = "W1 W2 R1 R2 S1 S2 Sita1 C1"};
          }),
    Round("丸R管", Round_Duct,
          [](Family_Shape& r) {
            // The argument names are separated by single spaces and belong to the procedure named
            // beside them; change the two together.
            r.sheet_sketch = {.procedure = "Byouga_MaruRKan", .arguments = "W1 W2 S1 S2 L1 F1 F2 F3 F4 R1 R2 C1"};
          }),
    Round("丸T管", Round_Duct,
          [](Family_Shape& r) {
            // Two settings go together for a fitting with a take-off: the seam rule of the
            // take-off and the window's frame. 丸ｸﾛｽ管, 丸ﾋﾟﾝｷｰ and 丸H管 use this same pair.
            r.takeoff_seam = &Tee_Takeoff_Seam;
            r.window = {.round = &Round_Tee_Frame};
            r.sheet_sketch = {.procedure = "Byouga_MaruTKan", .arguments = "W1 W2 L1 L2 L3 F1 F2"};
          }),
    Round("丸短管", Round_Duct,
          [](Family_Shape& r) {
            // The only round shape here that sets a take-off rule. Its frame is shared with 丸WRE管
            // and 丸両角度短管, and none of the three sets a take-off seam.
            r.window = {.round = &Round_Inner_Seams_Frame};
            r.sheet_sketch = {.procedure = "Byouga_MaruTankan", .arguments = "W1 L1 L2 Sita1 C1 C2"};
            r.takeoff_rule = {.nipple_by_thickness = true};
          }),
    Round("丸Y管", Round_Duct,
          [](Family_Shape& r) {
            // Same frame as 丸T管 but the Y seam rule, so the frame does not tell which seam rule a
            // shape has.
            r.takeoff_seam = &Y_Takeoff_Seam;
            r.window = {.round = &Round_Tee_Frame};
            r.sheet_sketch = {.procedure = "Byouga_MaruYKan", .arguments = "Sita1 W1 W2 L1 L2 L3 L4 F1 F2"};
          }),
    Round("丸ｸﾛｽ管", Round_Duct,
          [](Family_Shape& r) {
            r.takeoff_seam = &Tee_Takeoff_Seam;
            r.window = {.round = &Round_Tee_Frame};
            r.sheet_sketch = {.procedure = "Byouga_MaruCross", .arguments = "Sita1 Sita2 W1 W2 W3 L1 C1 C2 C3 C4 C5 C6 F1 F2 F3 F4"};
          }),
    Round("丸RT管", Round_Duct,
          [](Family_Shape& r) {
            // The one shape here whose seam rule goes by the angle; the other shapes with a
            // take-off seam name the tee or the Y rule outright.
            r.takeoff_seam = &Takeoff_Seam_By_Angle;
            r.window = {.round = &Round_Branch_Frame};
            r.sheet_sketch = {.procedure = "Byouga_MaruRTKan", .arguments = "Sita1 W1 W2 W3 L1 L2 L3 C1 C2 C3 F1 F2 F3 F4 S1 S2"};
          }),
    Round("丸S管", Round_S_Pipe),
    Round("丸S管_一筆書き", Round_S_Pipe,
          [](Family_Shape& r) {
            // Shares these three settings with the one-stroke elbow, but sets neither strip
            // division nor a window frame. The sketch stays that of 丸S管, since Round_S_Pipe has
            // already set it.
            r.open_outlines = true;
            r.report_plates = &Two_Plate_Report;
            r.one_stroke_pieces = true;
          }),
    Round("丸ﾋﾟﾝｷｰ", Round_Duct,
          [](Family_Shape& r) {
            // The same seam and frame pair as 丸T管; only the sketch differs.
            r.takeoff_seam = &Tee_Takeoff_Seam;
            r.window = {.round = &Round_Tee_Frame};
            r.sheet_sketch = {.procedure = "Byouga_MaruPinky", .arguments = "Sita1 W1 W2 L1 C1 C2 C3 C4 F1 F2"};
          }),
    Round("丸異径S管", Round_Duct,
          [](Family_Shape& r) {
            r.sheet_sketch = {.procedure = "Byouga_MaruIkeiSKan", .arguments = "W1 W2 F1 F2 L1 L2 L3 L4 S1 S2 C1 Sita1"};
          }),
    Round("丸FG", Round_Duct,
          [](Family_Shape& r) {
            // The only round shape here that sets a mirror rule. It also takes the two-plate
            // report, though it is no one-stroke shape, and three of its sketch arguments carry a
            // value after the name.
            r.mirror = Mirror_Always(0, 0);
            r.report_plates = &Two_Plate_Report;
            r.window = {.round = &No_Round_Frame};
            r.sheet_sketch = {.procedure = "Byouga_MaruFG", .arguments = "W1=#350 W2=#450 W3=#400 C1 C2 C3"};
          }),
    Round("丸WRTYB管", Round_Duct,
          [](Family_Shape& r) {
            // Y seam rule with the branch frame, the same pair as 丸TY管 and 丸RTY管.
            r.takeoff_seam = &Y_Takeoff_Seam;
            r.window = {.round = &Round_Branch_Frame};
            r.sheet_sketch = {.procedure = "Byouga_MaruWRTYB", .arguments = "Sita1 Sita2 W1 W2 W3 W4 L1 L2 S1 S2 C1 C2 C3 C4 C5 C6 F1 F2 F3 F4 R1 SitaR1"};
          }),
    Round("丸WRE管", Round_Duct,
          [](Family_Shape& r) {
            r.window = {.round = &Round_Inner_Seams_Frame};
            r.sheet_sketch = {.procedure = "Byouga_MaruWRE", .arguments = "W1 W2 W3 Sita1 F1 F2 F3 SitaR1 C1 C2 C3 C4 C5 C6 C7"};
          }),
    Round("丸WOT", Round_Duct,
          [](Family_Shape& r) {
            // Tee seam rule with the branch frame; 丸Oﾋﾟﾝｷｰ and 丸Oｶﾗｰ use the same pair.
            r.takeoff_seam = &Tee_Takeoff_Seam;
            r.window = {.round = &Round_Branch_Frame};
            r.sheet_sketch = {.procedure = "Byouga_MaruWOT", .arguments = "W1 W2 W3 F1 F2 S1 S2 C1 C2 C3 C4 C5 C6 L1"};
          }),
    Round("丸Oﾋﾟﾝｷｰ", Round_Duct,
          [](Family_Shape& r) {
            // Undoes the flag Round_Duct has just set, while the uncorrected sizes remain.
            r.circular_section = false;
            r.takeoff_seam = &Tee_Takeoff_Seam;
            r.window = {.round = &Round_Branch_Frame};
            r.sheet_sketch = {.procedure = "Byouga_MaruOPinky", .arguments = "W1 W2 F1 S1 C1 C2 C3 C4"};
          }),
    Round("丸Oｶﾗｰ", Round_Duct,
          [](Family_Shape& r) {
            // As for 丸Oﾋﾟﾝｷｰ, the flag has to be cleared here, after the shared part has run.
            r.circular_section = false;
            r.takeoff_seam = &Tee_Takeoff_Seam;
            r.window = {.round = &Round_Branch_Frame};
            r.sheet_sketch = {.procedure = "Byouga_MaruOCollar", .arguments = "W1 F1 S1 C1 C2 C3 C4 C5 L1 L2"};
          }),
    Round("丸TY管", Round_Duct,
          [](Family_Shape& r) {
            // Differs from 丸RTY管 only in the sketch; seam rule and frame must stay alike if the
            // two are to behave alike here.
            r.takeoff_seam = &Y_Takeoff_Seam;
            r.window = {.round = &Round_Branch_Frame};
            r.sheet_sketch = {.procedure = "Byouga_MaruTYKan", .arguments = "Sita1 W1 W2 F1 F2 F3 F4 C1 C2 C3 L1 R1"};
          }),
    Round("丸RTY管", Round_Duct,
          [](Family_Shape& r) {
            r.takeoff_seam = &Y_Takeoff_Seam;
            r.window = {.round = &Round_Branch_Frame};
            r.sheet_sketch = {.procedure = "Byouga_MaruRTYKan", .arguments = "Sita1 W1 W2 W3 F1 F2 F3 F4 C1 C2 C3 L1 L2 L3 R1"};
          }),
    Round("丸両角度短管", Round_Duct,
          [](Family_Shape& r) {
            // No seam rule is set, as with 丸短管, but the take-off rule of that shape is not
            // repeated here.
            r.window = {.round = &Round_Inner_Seams_Frame};
            r.sheet_sketch = {.procedure = "Byouga_MaruRyoKakudoTankan", .arguments = "W1 L1 L2 L3 L4 Sita1 Sita2 C1 C2 C3"};
          }),
    Round("丸H管", Round_Duct,
          [](Family_Shape& r) {
            // Takes the tee's seam and frame, yet its development row below uses the plain entry
            // with a single procedure, unlike 丸T管.
            r.takeoff_seam = &Tee_Takeoff_Seam;
            r.window = {.round = &Round_Tee_Frame};
            r.sheet_sketch = {.procedure = "Byouga_MaruHKan", .arguments = "W1 W2 W3 W4 L1 L2 L3 L4 C1 C2 C3 C4 C5 C6 S1 S2 S3"};
          }),
    Round("丸ｴﾙﾎﾞ_分割", Round_Duct),
    Round("丸ﾈｯｸ", Uncorrected),
    Round("丸ﾈｯｸ板付", Uncorrected),
    Round("丸WRE90°管", Round_Duct),
    Round("丸RTB管", Round_Duct),
    Round("丸RB管", Round_Duct,
          [](Family_Shape& r) {
            // Keeps the uncorrected sizes of Round_Duct and drops only the circular section. This
            // shape has no sketch here and no row in the development table.
            r.circular_section = false;
          }),
};

// The development table's rows of the family: which procedure develops which of its shapes, how, and
// at which view scale.
constexpr auto kRound_Tenkai = [] {
  using namespace tenkai_scale;
  namespace E = tenkai_entry;
  // Rows with Round_Joint_Pattern_Entry name a second procedure ending in _B; rows with the plain
  // entry pass null there. Several shapes may share a row, as the five elbows do. The array size
  // is written out, so adding a row means raising 21, and a size larger than the list would leave
  // empty rows at the end. Shapes such as 丸ﾈｯｸ and 丸RTB管 are in the shape list without a row here.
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

// Stops the build when the two shape lists differ, for instance after a shape is added to the base
// rows alone. The development table is not part of this comparison.
static_assert(Same_Shapes(kRound_Shapes, round_rows::Rows),
              "a shape row of the family without its development part");

// The round ducts.
constinit const Shape_Family Round_Family{.stem = "round",
                                          .install = Install_Round,
                                          .reset = Reset_Round_Family_State,
                                          .shapes = kRound_Shapes,
                                          .tenkai = kRound_Tenkai};

}  // namespace mrx6
