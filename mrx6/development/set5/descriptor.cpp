/*
 * Fills in the development side of the family's shapes at compile time and hands it on as one
 * record, Set5_Family. An entry of kSet5_Shapes names a shape of set5_rows::Rows and gives a
 * function that sets what its development needs; like shapes first call a shared helper and then
 * add their own settings. A second table, kSet5_Tenkai, ties the same shape names to the procedure
 * that develops them and to a view scale. The Japanese names are the link between the tables, so a
 * shape must be spelt alike in them.
 */
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/run_steps.h"
#include "mrx6/sketch/opening_faces.h"
#include "mrx6/development/set5/opening_faces.h"
#include "mrx6/development/set5/set5_state_reset.h"
#include "mrx6/development/set5/size_correction.h"
#include "mrx6/development/core/size_hosei.h"
#include "mrx6/common/sketch_scales.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/set5/mirror.h"
#include "mrx6/development/core/joining_seam.h"
#include "mrx6/development/set5/report_plates.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/marking/size.h"
#include "mrx6/development/set5/window_setup.h"
#include "mrx6/shapes/family_rows.h"
#include "mrx6/shapes/set5/rows.h"

#include <array>

namespace mrx6 {

namespace {

// The printed sheets' sketch of the square and round-cornered hoods.
constexpr Sheet_Sketch kHood_KakuR_Sketch = {.procedure = "Byouga_Hood_KakuR",
                                             .arguments = set5_rows::kHood_KakuR_Recalc.arguments};

// The printed sheets' sketch of the rain caps.
constexpr Sheet_Sketch kJingasa_Sketch = {.procedure = "Byouga_Jingasa", .arguments = set5_rows::kJingasa_Recalc.arguments};

// The printed sheets' sketch of the sloped closing plates.
constexpr Sheet_Sketch kKoubaiHeishiban_Sketch = {.procedure = "Byouga_KoubaiHeishiban", .arguments = set5_rows::kKoubaiHeishiban_Recalc.arguments};

// What the wide-angle elbows share; each one's row lists what differs.
constexpr void Wide_Elbow_Development(Family_Shape& r) {
  // The second pair of piece sets is the first pair swapped: 2 and 1, then 1 and 2. A change to
  // one pair needs the matching change in the other.
  r.mirror = Mirror_By_Direction(Piece_Bits({2}), Piece_Bits({1}), Piece_Bits({1}), Piece_Bits({2}));
  r.size_correction = &Wide_Elbow_Correct;
  r.bent_seams = true;
  r.straight_group = 4;
  r.wide_slope_cuts = true;
  r.wide_arcs = true;
  // This assigns the window part as a whole, so members not named here take their defaults. A row
  // that assigned r.window after calling this helper would lose the end-plate rule.
  r.window = {.end_plate_rule = &Taper_Elbow_End_Plates};
}

// What the paddles share; each one's row lists what differs.
constexpr void Paddle_Development(Family_Shape& r) {
  r.mirror = Mirror_Always(Piece_Bits({1}), Piece_Bits({2}));
  r.size_correction = &No_Size_Correction;
  r.bent_seams = true;
  r.straight_group = 3;
  // A fixed count, where the wide-angle elbows give a function that works it out.
  r.window = {.end_plates = 1};
}

// What the sloped closing plates share: all but the faces their openings stand on.
constexpr void Sloped_Closing_Plate_Development(Family_Shape& r) {
  // The 0 is an empty piece set: piece 1 stands in the first set and no piece in the second.
  r.mirror = Mirror_Always(Piece_Bits({1}), 0);
  r.size_correction = &Sloped_Closing_Correct;
  r.correction_values = &No_Corrections_Handed;
  r.opening_shift = &No_Opening_Shift;
  r.report_plates = &Two_Plate_Report;
  // The sketch borrows its argument list from the shape's recalculation record in set5_rows, so
  // changing the sizes there changes what the sketch is given too. The hood and rain cap sketches
  // are tied in the same way.
  r.sheet_sketch = kKoubaiHeishiban_Sketch;
}

// What the square and round-cornered hoods share: all but their size boxes.
constexpr void Hood_Development(Family_Shape& r) {
  r.mirror = Mirror_Always(Piece_Bits({1}), Piece_Bits({2}));
  r.size_correction = &No_Size_Correction;
  r.straight_group = 1;
  r.sheet_sketch = kHood_KakuR_Sketch;
}

// What the rain caps share; each one's row lists what differs.
constexpr void Rain_Cap_Development(Family_Shape& r) {
  // No mirror is set here or in the two rain cap rows, so that member stays as it was before the
  // row's function ran.
  r.size_correction = &No_Size_Correction;
  r.joining_seam = &Centre_Joining_Seam;
  r.sheet_sketch = kJingasa_Sketch;
}

// The functions run while the table is being built as a constant, so the helpers they call must be
// constexpr; the rules themselves are merely stored as pointers. In a row the helper comes first
// and the row's own lines after it, because a later assignment to the same member wins.
constexpr Family_Shape kSet5_Shapes[] = {
    Developed(set5_rows::Rows, "消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型", [](Family_Shape& r) {
      r.mirror = Mirror_Always(Piece_Bits({1}), Piece_Bits({2}));
      r.size_correction = &Silencer_Box_Correct;
      // Sets one member and leaves the rest of the openings part as it stands, unlike the window
      // line below, which replaces its whole part.
      r.openings.print_dims = &Silencer_Box_Print_Dims;
      r.window = {.end_plates = 1};
      // The sketch's sizes are listed apart from those the development copies. For this shape
      // Dev5_Start also copies C1 to C4, which the sketch is not given, so a new size may have to
      // be added in both places.
      r.sheet_sketch = {.procedure = "Byouga_SirentE_Box", .arguments = "W1 H1 W2 W3 W4 F1 F2 F3 F4 R1 R2 L1"};
    }),
    Developed(set5_rows::Rows, "広角ｴﾙﾎﾞ", [](Family_Shape& r) {
      Wide_Elbow_Development(r);
      // The two wide-angle elbows are the rows of this table that set first_pass.
      r.sheet_sketch = {.procedure = "Byouga_KoukakuErubo",
                        .arguments = "W1 H1 W2 H2 L1 L2 Sita1 R1 R2 F1 F2 F3 C1 C2 C3 C4", .first_pass = true};
    }),
    Developed(set5_rows::Rows, "広角内角ｴﾙﾎﾞ", [](Family_Shape& r) {
      Wide_Elbow_Development(r);
      // The same list as the plain wide-angle elbow's without R1: 15 names against 16. The
      // development likewise copies R2 but not R1 for this shape.
      r.sheet_sketch = {.procedure = "Byouga_KoukakuUchikakuErubo",
                        .arguments = "W1 H1 W2 H2 L1 L2 Sita1 R2 F1 F2 F3 C1 C2 C3 C4", .first_pass = true};
    }),
    Developed(set5_rows::Rows, "短管_管末勾配", [](Family_Shape& r) {
      // This row names no size correction, which is not the same as naming No_Size_Correction: the
      // member keeps whatever it held before.
      r.mirror = Mirror_Always(Piece_Bits({1}), Piece_Bits({2}));
      r.straight_group = 3;
      r.window = {.end_plate_rule = &Sloped_End_Duct_End_Plates};
      r.sheet_sketch = {.procedure = "Byouga_Tankan_KanmatuKoubai", .arguments = "W1 H1 W2 L1 L2"};
    }),
    Developed(set5_rows::Rows, "片Rﾊｺﾞｲﾀ", [](Family_Shape& r) {
      Paddle_Development(r);
      r.openings.print_dims = &One_R_Paddle_Print_Dims;
      r.sheet_sketch = {.procedure = "Byouga_KataRHagoita", .arguments = "W1 H1 L1 R1"};
    }),
    Developed(set5_rows::Rows, "半円ﾊｺﾞｲﾀ", [](Family_Shape& r) {
      Paddle_Development(r);
      r.openings.print_dims = &Half_Round_Paddle_Print_Dims;
      // Added after the shared paddle settings; the one-sided paddle above leaves this flag alone.
      r.wide_arcs = true;
      r.sheet_sketch = {.procedure = "Byouga_HanenHagoita", .arguments = "W1 H1 L1 L2 R1"};
    }),
    Developed(set5_rows::Rows, "額縁", [](Family_Shape& r) {
      r.size_correction = &No_Size_Correction;
      // The collar sets an option and no end plates, so the end-plate members of the window part
      // stay at their defaults.
      r.window = {.option = &Frame_Collar_Option};
      r.sheet_sketch = {.procedure = "Byouga_Gakubuchi", .arguments = "W1 H1 W2 H2 F1 F2 F3 F4 C1 C2 S1 S2"};
    }),
    Developed(set5_rows::Rows, "Y管", [](Family_Shape& r) {
      r.mirror = Mirror_Always(Piece_Bits({1}), Piece_Bits({2}));
      r.bent_seams = true;
      r.straight_group = 9;
      r.sheet_sketch = {.procedure = "Byouga_YKan",
                        .arguments = "W1 H1 W2 H2 W3 H3 F1 F2 C1 C2 C3 C4 L1 L2 L3 R1 R2 R3 R4"};
    }),
    Developed(set5_rows::Rows, "勾配ﾎﾞｯｸｽ", [](Family_Shape& r) {
      // The two sets together name pieces 1 to 6 once each, with piece 2 alone on its side. A
      // further piece of the box would have to be put into one of them.
      r.mirror = Mirror_Always(Piece_Bits({2}), Piece_Bits({1, 3, 4, 5, 6}));
      r.size_correction = &Slope_Box_Correct;
      r.correction_values = &Box_Corrections_Handed;
      r.opening_shift = &Deformed_Box_Opening_Shift;
      r.openings.more_faces = &Sloped_Box_More_Faces;
      r.joining_seam = &Box_Corner_Joining_Seam;
      r.window = {.box_frame = &Sloped_Box_Frame};
      r.sheet_sketch = {.procedure = "Byouga_KoubaiBox", .arguments = "W1 L1 L2 C1 H1"};
    }),
    Developed(set5_rows::Rows, "勾配閉止板_FG", [](Family_Shape& r) {
      // Both sloped closing plates get identical settings here and share one row of kSet5_Tenkai,
      // so a change to the helper or to that procedure reaches both.
      Sloped_Closing_Plate_Development(r);
    }),
    Developed(set5_rows::Rows, "勾配閉止板_共板", [](Family_Shape& r) {
      Sloped_Closing_Plate_Development(r);
    }),
    Developed(set5_rows::Rows, "ﾌｰﾄﾞ角", [](Family_Shape& r) {
      // The square and the round-cornered hood also share one development procedure, Tenkai_Food,
      // whose row in frame.cpp is listed under the round-cornered name.
      Hood_Development(r);
    }),
    Developed(set5_rows::Rows, "ﾌｰﾄﾞR", [](Family_Shape& r) {
      Hood_Development(r);
    }),
    Developed(set5_rows::Rows, "陣笠_丸", [](Family_Shape& r) {
      Rain_Cap_Development(r);
      r.report_plates = &Two_Plate_Report;
      r.window = {.option = &Round_Rain_Cap_Option};
    }),
    Developed(set5_rows::Rows, "陣笠_角", [](Family_Shape& r) {
      Rain_Cap_Development(r);
      // The square cap differs from the round one in this flag, its report rule and its size text,
      // although both go through the same helper.
      r.own_plates_reset = true;
      r.report_plates = &Square_Hood_Report;
      r.window = {.option = &Square_Rain_Cap_Option};
      r.marking = {.size_text = &W_L_Size_Text};
    }),
    Developed(set5_rows::Rows, "消音短管", [](Family_Shape& r) {
      r.size_correction = &Silencer_Pipe_Correct;
      r.sheet_sketch = {.procedure = "Byouga_SirentTankan", .arguments = "W1 H1 L1 L2 L3 S1"};
    }),
    Developed(set5_rows::Rows, "変形短管", [](Family_Shape& r) {
      // The mirrored pieces come from a function here, where the other rows that set a mirror give
      // fixed piece sets.
      r.mirror = Mirror_By_Rule(&Deformed_Short_Mirror);
      r.size_correction = &Deformed_Short_Correct;
      // Sets the face rule itself, whereas the sloped box fills more_faces and leaves this member
      // alone.
      r.openings.faces = &Kaikou_Men_HenkeiTankan;
      r.bent_seams = true;
      r.straight_group = 3;
      r.window = {.end_plates = 3};
      r.sheet_sketch = {.procedure = "Byouga_HenkeiTankan", .arguments = "W1 H1 L1 F1 C1 C2 C3 C4 W2 R1 R2"};
    }),
};

// The development table's rows of the family: which procedure develops which of its shapes, how, and
// at which view scale.
constexpr auto kSet5_Tenkai = [] {
  using namespace tenkai_scale;
  namespace E = tenkai_entry;
  // The length is written by hand and must follow the rows: one row too many does not compile, but
  // one too few leaves an empty row at the end. The 17 shapes need 15 rows because the closing
  // plates and the hoods are paired. The procedure names are repeated in kRows of frame.cpp and
  // have to agree with it.
  return std::array<Tenkai_Row, 15>{{
      {{"勾配閉止板_FG", "勾配閉止板_共板"}, E::Ears, "Tenkai_KoubaiHeishiban", nullptr, nullptr, {Scale_Kind::PS_Max, s0, Sl(1, 3), 0}},
      {{"広角ｴﾙﾎﾞ"}, E::Plain, "Tenkai_KoukakuErubo", nullptr, nullptr, PS2(s0, s2)},
      {{"広角内角ｴﾙﾎﾞ"}, E::Plain, "Tenkai_KoukakuNaikakuErubo", nullptr, nullptr, PS2(s0, s2)},
      {{"消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型"}, E::Plain, "Tenkai_SirentE_Box", nullptr, nullptr, PS(s0, Sl(6))},
      {{"消音短管"}, E::Plain, "Tenkai_SirentTankan", nullptr, nullptr, PS(s0, Sl(6))},
      {{"片Rﾊｺﾞｲﾀ"}, E::Plain, "Tenkai_KataRHagoita", nullptr, nullptr, PS(s0, s0)},
      {{"半円ﾊｺﾞｲﾀ"}, E::Plain, "Tenkai_HanenHagoita", nullptr, nullptr, PS(s0, s0)},
      {{"額縁"}, E::Plain, "Tenkai_Gakubuchi", nullptr, nullptr, PS(s0, Sl(1))},
      {{"短管_管末勾配"}, E::Plain, "Tenkai_Tankan_Kanmatsu", nullptr, nullptr, PS(s0, s0)},
      {{"Y管"}, E::Plain, "Tenkai_YKan", nullptr, nullptr, PS(s0, Sl(1))},
      {{"勾配ﾎﾞｯｸｽ"}, E::Plain, "Tenkai_KoubaiBox", nullptr, nullptr, PS(s0, s0)},
      {{"ﾌｰﾄﾞR", "ﾌｰﾄﾞ角"}, E::Plain, "Tenkai_Food", nullptr, nullptr, PS(s0, Sl(12))},
      {{"陣笠_丸"}, E::Plain, "Tenkai_Jingasa_Maru", nullptr, nullptr, PS(s0, Sl(12))},
      {{"陣笠_角"}, E::Plain, "Tenkai_Jingasa_Kaku", nullptr, nullptr, PS(s0, Sl(12))},
      {{"変形短管"}, E::Plain, "Tenkai_HenkeiTankan", nullptr, nullptr, PS(s0, Sl(1))},
  }};
}();

}  // namespace

// The check compares the two shape tables and does not look at kSet5_Tenkai, so a shape without a
// development procedure is not caught here.
static_assert(Same_Shapes(kSet5_Shapes, set5_rows::Rows),
              "a shape row of the family without its development part");

// The later special shapes: the odd fittings and the fittings made to site sizes.
constinit const Shape_Family Set5_Family{.stem = "set5",
                                         .install = Install_Set5,
                                         .reset = Reset_Set5_Family_State,
                                         .shapes = kSet5_Shapes,
                                         .tenkai = kSet5_Tenkai};

}  // namespace mrx6
