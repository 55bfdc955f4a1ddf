/*
 * Binds the hopper, paddle and louvre chamber shapes to the functions and sketches that size,
 * mirror, mark and draw them, and to the procedures that develop them. Helpers first set what
 * related shapes share, then each shape's lambda adds or replaces fields of its row. The MRX4
 * tables are reached through those rows. The shape table and the development table both refer to a
 * shape by its name string, so the spelling must agree between them. The family object at the end
 * joins both tables with the install and reset functions.
 */
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/run_steps.h"
#include "mrx6/development/hopper/run_entry.h"
#include "mrx6/development/hopper/sheet_faces.h"
#include "mrx6/development/hopper/sheet_sketch.h"
#include "mrx6/sketch/opening_faces.h"
#include "mrx6/development/hopper/opening_faces.h"
#include "mrx6/development/hopper/hopper_state_reset.h"
#include "mrx6/development/hopper/size_correction.h"
#include "mrx6/common/sketch_scales.h"
#include "mrx6/development/hopper/size_remap.h"
#include "mrx6/development/core/size_hosei.h"
#include "mrx6/development/hopper/mirror.h"
#include "mrx6/development/hopper/joining_seam.h"
#include "mrx6/development/core/shared_procedures.h"
#include "mrx6/development/hopper/opening_shift.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/hopper/marking_size.h"
#include "mrx6/development/hopper/window_setup.h"
#include "mrx6/development/core/window_panel.h"
#include "mrx6/shapes/family_rows.h"
#include "mrx6/shapes/hopper/rows.h"

#include <array>

namespace mrx6 {

namespace mrx4 {
namespace {

// The MRX4 transfer's writers of the hoppers and paddles.
constexpr Select_Row kHopper_Rows[] = {{{}, "Inp_Hopper_31"}};
constexpr Select_Row kPaddle_Rows[] = {{{}, "Inp_Hagoita_32"}};
// The row that asks for 2工法ID equal to 13 stands ahead of the row without a condition. Keep it
// there: a reader that takes the first match would never get to it in the other order.
constexpr Select_Row kGarari_Rows[] = {{{T(Eq("2工法ID", 13))}, "Inp_GarariChamber_32"}, {{}, "Inp_GarariChamber_31"}};

// The openings in the records of code 32, their sizes crosswise: the paddle's two faces, its first
// measured down from its length less S2; the louvre chamber's first face written as face 5.
using namespace hole_at;
// In both hole tables the rows with a face number come before the row with an empty list and
// No_Face, which takes plain X and Y. Put a new face above that last row.
constexpr Hole_Row kPaddle_Holes_32[] = {
    {Any_Flag, {1}, 1, Y_L1S2, X2_S, C},
    {Any_Flag, {2}, 2, Y2, X_S, C},
    {Any_Flag, {}, No_Face, X, Y, C},
};
constexpr Hole_Row kGarari_Holes_32[] = {
    {Any_Flag, {1}, 5, Y2, X2_W, C},
    {Any_Flag, {}, No_Face, X, Y, C},
};
constexpr Select_Row kSloped_Hopper_Rows[] = {{{}, "Inp_KoubaiHopper_C6"}};

}  // namespace
}  // namespace mrx4

namespace {

// The printed sheets' sketch of the hoppers, widened when small and its length rescaled into bands.
constexpr Sheet_Sketch kHopper_Sketch = {.procedure = "Byouga_Hopper",
                                         .arguments = hopper_rows::kHopper_Recalc.arguments,
                                         .prep = &Hopper_Sheet_Prep};

// The split hoppers' pieces meet at joining seams: their connection edges take no ears.
constexpr Connection_Edge_Rows kSplit_Hopper_Edges = {.earless = true};

// What the hoppers drawn by the hopper's sketch share; each one's row lists what differs.
constexpr void Hopper_Development(Family_Shape& r) {
  // All shapes of the family end up with group 3; the three that do not call this helper set it
  // themselves.
  r.straight_group = 3;
  r.sheet_sketch = kHopper_Sketch;
}

// The hoppers split into pieces (top and bottom, at the ends, lengthwise): the pieces meet at joining
// seams, are numbered and get a part button each.
constexpr void Split_Hopper_Development(Family_Shape& r) {
  // The shared part has to run first, because it assigns fields outright and would overwrite
  // anything set earlier. The same holds for the window below: a shape that assigns its own
  // afterwards replaces the whole record, so it must repeat both the part buttons and the option.
  Hopper_Development(r);
  r.connection_edges = kSplit_Hopper_Edges;
  r.numbered_parts = true;
  r.window = {.parts = &Part_Buttons_When_Several, .option = &Divided_Hopper_Option};
}

constexpr Family_Shape kHopper_Shapes[] = {
    Developed(hopper_rows::Rows, "ﾎｯﾊﾟｰ", [](Family_Shape& r) {
      Hopper_Development(r);
      r.mirror = Mirror_By_Rule(&Hopper_Mirror);
      r.size_remap = &Hopper_Remap;
      r.openings.faces = &Kaikou_Men_Hopper;
      r.numbered_parts = true;
      r.window = {.parts = &Part_Buttons_When_Several};
      r.mrx4_rows = mrx4::kHopper_Rows;
      r.mrx4_item = {.spot_element = 16};
    }),
    Developed(hopper_rows::Rows, "ﾊｺﾞｲﾀ", [](Family_Shape& r) {
      Hopper_Development(r);
      r.mirror = Mirror_By_Rule(&Hagoita_Mirror);
      r.size_correction = &Hagoita_Correct;
      r.correction_values = &Box_Corrections_Handed;
      r.opening_shift = &Paddle_Opening_Shift;
      r.openings.faces = &Kaikou_Men_Hagoita;
      r.openings.print_dims = &Paddle_Print_Dims;
      r.openings.more_faces = &Paddle_More_Faces;
      r.openings.on_open = &Paddle_Open;
      r.joining_seam = &Paddle_Joining_Seam;
      r.window = {.end_plates = 2};
      r.marking = {.small_piece = &Paddle_Small_Piece};
      r.sheet_rule = {.opening_face = &Paddle_Sheet_Face};
      r.mrx4_rows = mrx4::kPaddle_Rows;
      r.mrx4_item = {.holes = {"32", mrx4::kPaddle_Holes_32}};
    }),
    Developed(hopper_rows::Rows, "ﾎｯﾊﾟｰ天地分割", [](Family_Shape& r) {
      Split_Hopper_Development(r);
      // Top and bottom are cut in halves and the two sides stay whole, which makes 2 × 2 + 2 = 6
      // pieces. The two lists share no number and together cover 1 to 6.
      r.mirror = Mirror_Always(Piece_Bits({1, 2, 6}), Piece_Bits({3, 4, 5}));
      r.size_remap = &Hopper_Top_Bottom_Remap;
    }),
    Developed(hopper_rows::Rows, "ﾎｯﾊﾟｰﾂﾏ分割", [](Family_Shape& r) {
      Split_Hopper_Development(r);
      // Here top and bottom stay whole and each side is cut in two: 2 + 2 × 2 = 6 pieces again,
      // but grouped differently.
      r.mirror = Mirror_Always(Piece_Bits({1, 5, 6}), Piece_Bits({2, 3, 4}));
      r.size_remap = &Hopper_Ends_Remap;
    }),
    Developed(hopper_rows::Rows, "ﾎｯﾊﾟｰ縦分割", [](Family_Shape& r) {
      Split_Hopper_Development(r);
      // All four plates are cut in two, 4 × 2 = 8 pieces, so the lists run to 8.
      r.mirror = Mirror_Always(Piece_Bits({1, 2, 7, 8}), Piece_Bits({3, 4, 5, 6}));
      r.size_remap = &Hopper_Lengthwise_Remap;
    }),
    Developed(hopper_rows::Rows, "勾配_ﾎｯﾊﾟｰ", [](Family_Shape& r) {
      Hopper_Development(r);
      r.mirror = Mirror_Always(Piece_Bits({1, 4}), Piece_Bits({2, 3}));
      r.mrx4_rows = mrx4::kSloped_Hopper_Rows;
    }),
    Developed(hopper_rows::Rows, "ﾎｯﾊﾟｰR", [](Family_Shape& r) {
      // The shared hopper part is not called, since this sketch takes radii and angles as well and
      // names no prep step. The straight group is therefore set by hand.
      r.mirror = Mirror_By_Rule(&Hopper_R_Mirror);
      r.size_remap = &Hopper_R_Remap;
      r.openings.faces = &Kaikou_Men_HopperR;
      r.openings.print_dims = &Hopper_R_Print_Dims;
      r.bent_seams = true;
      r.straight_group = 3;
      r.window = {.end_plate_rule = &Hopper_R_End_Plates};
      r.sheet_sketch = {.procedure = "Byouga_HopperR",
                        .arguments = "W1 H1 W2 H2 F1 F2 L1 C1 C2 C3 C4 C5 C6 R1 R2 R3 R4 SitaR1 SitaR2 SitaR3 SitaR4"};
    }),
    Developed(hopper_rows::Rows, "ﾎｯﾊﾟｰ2枚取り", [](Family_Shape& r) {
      r.joined_as_duct = true;
      r.size_correction = &Hopper2_Correct;
      r.straight_group = 3;
      r.flange_sides = {.own_corner = true, .straight_common = true};
      r.window = {.frame = &Frame_Without_Joint_Cut, .option = &Two_Plate_Hopper_Option};
      // L2 is not a stored size here but what the two straights leave of the length: L1 = 600, S1
      // = 50 and S2 = 100 give 450.
      r.sheet_sketch = {.procedure = "Byouga_Hopper_2Mai", .arguments = "W1 H1 W2 H2 F1 L1 L2=L1-S1-S2 S1 S2"};
    }),
    Developed(hopper_rows::Rows, "ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", [](Family_Shape& r) {
      // The chamber is developed under the name ﾊｺﾞｲﾀ, so it shares the paddle's joining seam and
      // small piece, while its remap, opening shift and sketch are its own.
      r.size_remap = &Garari_Chamber_Remap;
      r.opening_shift = &No_Opening_Shift;
      r.openings.more_faces = &Louvre_More_Faces;
      r.joining_seam = &Paddle_Joining_Seam;
      r.straight_group = 3;
      r.window = {.end_plates = 2};
      r.marking = {.small_piece = &Paddle_Small_Piece};
      r.sheet_sketch = {.procedure = "Byouga_Garari", .arguments = "W1 H1 W2 H2 L1 S1 S2 C1"};
      r.mrx4_rows = mrx4::kGarari_Rows;
      r.mrx4_item = {.holes = {"32", mrx4::kGarari_Holes_32}};
    }),
};

// The development table's rows of the family: which procedure develops which of its shapes, how, and
// at which view scale.
constexpr auto kHopper_Tenkai = [] {
  using namespace tenkai_scale;
  namespace E = tenkai_entry;
  // The nine shapes appear once each: four in the first row, one in each of the other five. ﾎｯﾊﾟｰR
  // names two procedures because without radii it is developed as a plain hopper. The chamber's
  // row gives ﾊｺﾞｲﾀ as the shape to develop; under its own name Tenkai_Hopper would match none of
  // its plate branches and draw no plates. The array size is fixed, so raise the 6 when adding a
  // row.
  return std::array<Tenkai_Row, 6>{{
      {{"ﾎｯﾊﾟｰ", "ﾎｯﾊﾟｰ天地分割", "ﾎｯﾊﾟｰﾂﾏ分割", "ﾎｯﾊﾟｰ縦分割"}, E::One_Or_Two_Parts, "Tenkai_Hopper", nullptr, nullptr, PS(s0, s2)},
      {{"ﾎｯﾊﾟｰ2枚取り"}, E::Ears, "Tenkai_Hopper_2Mai", nullptr, nullptr, PS(s0, s2)},
      {{"勾配_ﾎｯﾊﾟｰ"}, E::Plain, shared_tenkai::Sloped_Hopper, nullptr, nullptr, PS(s0, s2)},
      {{"ﾊｺﾞｲﾀ"}, E::Plain, "Tenkai_Hopper", nullptr, nullptr, PS(s0, s2)},
      {{"ﾎｯﾊﾟｰR"}, Hopper_R_Entry, "Tenkai_Hopper", "Tenkai_HopperR", nullptr, PS(s0, s2)},
      {{"ｶﾞﾗﾘﾁｬﾝﾊﾞｰ"}, E::Remap, "Tenkai_Hopper", nullptr, "ﾊｺﾞｲﾀ", PS(s0, s2)},
  }};
}();

}  // namespace

// Only the shape table is compared here. The development table is not part of the check, so a new
// shape needs its row there added by hand.
static_assert(Same_Shapes(kHopper_Shapes, hopper_rows::Rows),
              "a shape row of the family without its development part");

// The hoppers, ﾊｺﾞｲﾀ and ｶﾞﾗﾘﾁｬﾝﾊﾞｰ.
constinit const Shape_Family Hopper_Family{.stem = "hopper",
                                           .install = Install_Hopper,
                                           .reset = Reset_Hopper_Family_State,
                                           .shapes = kHopper_Shapes,
                                           .tenkai = kHopper_Tenkai};

}  // namespace mrx6
