// A shape family's descriptor: the family's stem (the one English name its folders carry in mrx6/checks,
// mrx6/figures and mrx6/development), its installer, and its shapes, each with the family's rows of the
// tables the shared code keys by shape. A family defines its descriptor in its development folder
// (mrx6/development/<stem>/descriptor.cpp); the catalogue lists the descriptors and, at start-up,
// registers them here before it runs their installers. The shared code asks the registry about a shape
// instead of naming shapes itself.
//
// The descriptor holds data and names only, so that every library above this one may read it.
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "mrx6/common/mrx4_select.h"
#include "mrx6/common/tenkai_row.h"

namespace mrx6 {

// The developed pieces (bit k for piece k, pieces 1-20) a shape turns to the back face (ura) or the front
// face (omote) when the item is mirrored: the same pieces whatever the direction, or by the direction
// Muki_LR (左 or 右; neither mirrors nothing). A shape whose pieces depend on more than the direction
// names the mirroring's rule for them instead: the elbow's and inner-taper elbow's (by the wrap-around of
// end 2 and the end-plate split), the outer- and both-taper elbows' (by the division and part), the
// hopper's (by the division and part), the round-cornered hopper's (by the wrap-around of end 2), the
// paddle's (by the end-plate split), the silencer elbows' (by the division and part), the clasp flange's
// (lying only), the divided S pipes' (each part by the division's direction Muki_LR3), the deformed short
// duct's (by the end-plate split), the box-type louvre chamber's (by its slot C1). A shape without a row
// mirrors nothing.
struct Mirror_Faces {
  enum class When : uint8_t {
    No_Row, Always, By_Direction, Elbow, Taper_Elbow, Hopper, Hopper_R, Hagoita, Silencer_Elbow, Clasp_Flange,
    S_Split2, S_Split3, Deformed_Short, Garari_Box
  };
  When when = When::No_Row;
  uint32_t ura_left = 0, omote_left = 0, ura_right = 0, omote_right = 0;
};
constexpr uint32_t Piece_Bits(std::initializer_list<int> pieces) {
  uint32_t bits = 0;
  for (int p : pieces) bits |= uint32_t{1} << p;
  return bits;
}
constexpr Mirror_Faces Mirror_Always(uint32_t ura, uint32_t omote) {
  return {Mirror_Faces::When::Always, ura, omote, 0, 0};
}
constexpr Mirror_Faces Mirror_By_Rule(Mirror_Faces::When rule) { return {rule, 0, 0, 0, 0}; }
constexpr Mirror_Faces Mirror_By_Direction(uint32_t ura_left, uint32_t omote_left, uint32_t ura_right,
                                           uint32_t omote_right) {
  return {Mirror_Faces::When::By_Direction, ura_left, omote_left, ura_right, omote_right};
}

// Which slots of the development sizes the size correction grows, and by which section's values: the
// shape's correction row; Other for a shape the correction names in no row. The straight-ended drain
// (Drain_Straight) grows its slot 31 where the other drains grow their R2, the inner-taper silencer elbow
// (Silencer_Taper) its taper corners besides; whatever the seam, the sloped short pipe's (Slope_Short) top
// then runs along its slope, and a five-face box (Box5) wrapped in three plates gets equal ends.
enum class Size_Correction : uint8_t {
  Other, Straight, Chamber, Box6, Box5, HBox_U, HBox_L, HBox_T, Closing, BL5, BL6, BL6_Split, Cut_Square,
  Cut_Round, Cut_R, Cut_Chamfer, Harimaki, U_Pipe, Nothing, Elbow, Variable_Elbow, Wide_Elbow, S_Pipe, S90,
  S_Split3, Drain, Drain_Straight, Silencer_Elbow, Silencer_Taper, Silencer_Pipe, Silencer_Box, Slope_Box,
  T_Pipe, Cross_Pipe, Slope_Short, Hopper2, Hagoita, Deformed_Short, Inner_Face
};

// Which correction values the size correction hands on for the openings and the developments to read
// (Hosei_W, Hosei_H, Hosei_L and the plates' and faces' values): a straight duct's by its plate taking
// with the length's, a chamber's with the length's, the six-face and deformed boxes' (box group 1), the
// five-face box's (group 2), the BL boxes' (group 3), a closing plate's, a cut plate's, none for the
// sloped closing plates; the other shapes' values for any other shape.
enum class Correction_Values : uint8_t { Other, Straight_Duct, Chamber, Box, Box5, BL_Box, Closing_Plate,
                                         Cut_Plate, None };

// How the size remap moves a shape's entered sizes into the slots its development reads (which slots, on
// which part of a divided item): a straight duct loses its flange margins; the elbows are turned end for
// end (each kind with its own slots and offsets), the silencer elbows and the inner-taper silencer elbow
// too; the hoppers by their split; the flat closing plates take H1 as W and W1 as the length; the round-
// cornered hopper, the louvre chamber and its box type; the variable elbows, the divided S pipes and the
// divided wrap by their parts; the sloped elbows as elbows that keep their radii and slope; the six- and
// five-face boxes their second end and length from the first; the separate BL six-face box restates its
// slots; each two- and three-way branch moves the sizes of the leg its part develops (core/branch_remap.h).
// None: nothing moves.
enum class Size_Remap : uint8_t {
  None, Straight, Elbow, Inner_Taper_Elbow, Outer_Taper_Elbow, Both_Taper_Elbow, Silencer_Elbow,
  Silencer_Taper_Elbow, Hopper, Hopper_Top_Bottom, Hopper_Ends, Hopper_Lengthwise, Closing_Plate, Hopper_R,
  Garari_Chamber, Garari_Box, Variable_Elbow, S_Split2, S_Split3, Harimaki_Split, Sloped_Elbow, Box,
  BL6_Split, Branch_RR, Branch_RS, Branch_SS, Branch_SC, Branch_CC, Branch_KRKR, Branch_KRS, Branch_RC,
  Branch_3
};

// Which of a part's development sizes are its report sizes W1, W2, H1, H2: ends 1 and 2 as they stand, the
// elbows' from their far end (the way they are developed), the round cut plate's W1 its diameter (slot 16,
// which its centimetre copy keeps unscaled for the marking).
enum class Size_Report : uint8_t { Plain, Far_End, Diameter };

// The sketch a printed single-item sheet draws for a plate, hood or sleeve: the figure procedure the
// shape's registration stands for, the arguments it takes from the stored sizes (as the redraw reads
// them: "N" the item-size slot N) and whether it reads the copied size block instead. A shape without one
// has no procedure.
struct Plate_Sketch {
  const char* procedure = nullptr;
  const char* arguments = "";
  bool copy = false;
};

// What the hand-over takes as end 1 of a fixture stub, which is the stub itself: its joint method, or an
// inner ﾋｮｯﾄｺ; an item that is no stub keeps the joint of its first end.
enum class Stub_End : uint8_t { Not_A_Stub, Own_Joint, Inner_Bend };

// How the classification takes the plates of an item from the shop's plate-taking settings: a straight
// duct by its size and wrap, the six- and five-face boxes by their perimeter, the square-to-round piece
// by its perimeter and thickness, the BL boxes by their development pattern, the deformed boxes by their
// unrolled length (the U box's with its flange); other shapes by none.
enum class Plate_Taking : uint8_t { None, Straight_Duct, Box6, Box5, Square_To_Round, BL5, BL6, Deformed_Box,
                                    Deformed_Box_U };

// How an opening's position moves with the size correction of the faces it is cut in: as on a straight
// duct (by the plate taking) or a chamber, as on a flat plate or a round one, a paddle, the six- and
// five-face boxes, the deformed boxes, the BL boxes; not at all for the shapes developed from their
// entered sizes; by the W and H faces' corrections for any other shape.
enum class Opening_Shift : uint8_t { By_Faces, Straight_Duct, Chamber, Plate, Round_Plate, Paddle, Box6, Box5,
                                     Deformed_Box, BL5, BL6, None };

// Which take-off seam allowance a round fitting's branch seam takes: the T row's, the Y row's, or the T
// row's at a right branch angle and the Y row's at any other; None for a shape without a take-off.
enum class Takeoff_Seam : uint8_t { None, T, Y, By_Angle };

// Which joining-seam allowance of the end-plate settings a shape's plates are joined with: the general
// corner pair (the silencer elbows' too), the elbow's rule (corner when end 2 is wrapped, else by the outer
// radius), the general centre pair, the paddle's by its end-plate split, the branch's by the outer radius,
// the five- and six-face boxes' by their plate taking, the box corner pair.
enum class Joining_Seam : uint8_t { Corner, Elbow, Centre, Paddle, Branch, Box5, Box6, Box_Corner };

// What a printed single-item sheet adds to the shape's name and sizes: the short pipe's title names its
// plate taking; the standard length's title gives its length, its opening sheet draws the face at that
// length, and the sheets printed without standard lengths leave it off; the chamber's opening is measured 40 beyond a 共板 end face; the closing plate's opening mark and
// origin stand 40 in from the plate's edge; the paddle's stand above its seam by L1-S2; the BL boxes' face
// 1 mark stands H2 up, and on the six-face BL box the origin too.
enum class Sheet_Rule : uint8_t { Plain, Short_Pipe, Standard_Length, Chamber, Closing_Plate, Hagoita, BL_Box,
                                  BL6_Box };

// Which joint methods the CAD link's change form offers at each of an item's four ends: the general list
// (A), that list with ｸﾞﾙ巻き (B), that list without the KD joints (C), ｸﾞﾙ巻き alone, none, 共板 or FG,
// the inner bend; a shape without the row (No_Row at end 1) is one the form does not know.
enum class Link_Ends : uint8_t { No_Row, A, B, C, Close, None, TFD_FG, In_Bend2 };
using Link_End_Lists = std::array<Link_Ends, 4>;
constexpr Link_End_Lists Link_All(Link_Ends e) { return {e, e, e, e}; }

// How the hand-over's item lists (the nesting selection and its restore) show a shape: its W and H; the
// standard length left off the selection when the shop sends no standard lengths (Teisyaku_Send 2); a
// round plate by its R1 alone.
enum class Nest_Listing : uint8_t { Plain, Standard_Length, Round };

// How the take-off file for the estimating program takes a square item beyond its converted name: the six-
// and five-face boxes also give their area (and plasma area) as box area; the round short pipe is a nipple
// up to 1.2t and a straight pipe by its length above.
enum class Takeoff_Rule : uint8_t { Plain, Box, Round_Short };

// One shape of a family, by its exact name, with its rows.
struct Family_Shape {
  const char* name = nullptr;
  // The item is joined to its neighbours as a duct is: the hand-over to the nesting lists its joint
  // sizes although no end is an inner flange.
  bool joined_as_duct = false;
  // Which of its family's 3D mesh builders draws the shape (1-4); 0 when it has none.
  int8_t mesh_variant = 0;
  // The pieces the mirroring turns over.
  Mirror_Faces mirror{};
  // The row of the size correction.
  Size_Correction size_correction = Size_Correction::Other;
  // The correction values handed on.
  Correction_Values correction_values = Correction_Values::Other;
  // The size remap's row.
  Size_Remap size_remap = Size_Remap::None;
  // The development reads remapped sizes even in a run that did not ask for the remap (the remap then
  // runs again where the run's remap already ran).
  bool remap_always = false;
  // Which sizes are the part's report sizes.
  Size_Report size_report = Size_Report::Plain;
  // A round (spiral) duct: the part set-up and the marking treat it apart from the square ones.
  bool round_duct = false;
  // The printed sheet's sketch.
  Plate_Sketch plate_sketch{};
  // End 1 of a fixture stub in the hand-over.
  Stub_End stub_end = Stub_End::Not_A_Stub;
  // The item's seam ends take ear pattern 1 whatever the shop's joint-cut settings.
  bool ears_one = false;
  // The classification's plate taking.
  Plate_Taking plate_taking = Plate_Taking::None;
  // How the openings cut in the shape move with its size correction.
  Opening_Shift opening_shift = Opening_Shift::By_Faces;
  // The seams run along a bend: a seam kind takes its bent-seam class.
  bool bent_seams = false;
  // The box body takes the duct's seam allowances instead of the box seams'.
  bool duct_seams_on_box = false;
  // The take-off seam of a round fitting.
  Takeoff_Seam takeoff_seam = Takeoff_Seam::None;
  // The joining seam of its plates.
  Joining_Seam joining_seam = Joining_Seam::Corner;
  // The development window's face caption names the part (本目) when the item has several.
  bool numbered_parts = false;
  // The entry form draws the shape's sketch figure; false for a shape whose check runs without a figure
  // yet, so that no missing figure is told for it.
  bool sketch_figure = true;
  // What the printed single-item sheets add for the shape.
  Sheet_Rule sheet_rule = Sheet_Rule::Plain;
  // The rows that choose the MRX4 transfer's writer of the item; none: the item gets no record.
  std::span<const mrx4::Select_Row> mrx4_rows{};
  // The MRX4 transfer's other rules of the item.
  mrx4::Item_Rules mrx4_item{};
  // The joint methods the CAD link's change form offers at each end.
  Link_End_Lists link_ends{};
  // How the hand-over's item list shows it.
  Nest_Listing nest_listing = Nest_Listing::Plain;
  // The take-off file's rule.
  Takeoff_Rule takeoff_rule = Takeoff_Rule::Plain;
};

struct Shape_Family {
  const char* stem = nullptr;
  // Registers the family's checks, figures and development procedures, and nothing else.
  void (*install)() = nullptr;
  std::span<const Family_Shape> shapes;
  // The family's rows of the development table: which procedure develops which of its shapes.
  std::span<const Tenkai_Row> tenkai;
};

// Makes `families` the registered families (the catalogue that ran).
void Register_Shape_Families(std::span<const Shape_Family> families);
// The registered families, in the catalogue's order.
std::span<const Shape_Family> Shape_Families();
// The registered family holding a shape name (exact text), nullptr when none.
const Shape_Family* Family_Of(std::string_view shape_name);
// The row of a shape name (exact text) in its registered family, nullptr when no family holds it.
const Family_Shape* Family_Shape_Of(std::string_view shape_name);

void Reset_Shape_Family_State();

}  // namespace mrx6
