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
// Muki_LR (左 or 右; neither mirrors nothing). A shape without such a row leaves the choice to the rule of
// its development.
struct Mirror_Faces {
  enum class When : uint8_t { No_Row, Always, By_Direction };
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
constexpr Mirror_Faces Mirror_By_Direction(uint32_t ura_left, uint32_t omote_left, uint32_t ura_right,
                                           uint32_t omote_right) {
  return {Mirror_Faces::When::By_Direction, ura_left, omote_left, ura_right, omote_right};
}

// Which slots of the development sizes the size correction grows, and by which section's values: the
// shape's correction row; Other for a shape the correction names in no row.
enum class Size_Correction : uint8_t {
  Other, Straight, Chamber, Box6, Box5, HBox_U, HBox_L, HBox_T, Closing, BL5, BL6, BL6_Split, Cut_Square,
  Cut_Round, Cut_R, Cut_Chamfer, Harimaki, U_Pipe, Nothing, Elbow, Variable_Elbow, Wide_Elbow, S_Pipe, S90,
  S_Split3, Drain, Silencer_Elbow, Silencer_Pipe, Silencer_Box, Slope_Box, T_Pipe, Cross_Pipe, Slope_Short,
  Hopper2, Hagoita, Deformed_Short, Inner_Face
};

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

// How the uncut sides of a connection edge's flange stand: stepped, the inner flange stepping over the
// last seam's allowance; the inner flange over the corner's own allowance (the variable and sloped angle
// elbows, the T pipes); that, and the common-plate flange standing straight up from the step over its
// allowance, with no straight length below it (the straight ducts and pieces, the fixture stubs, the
// two-plate hopper).
enum class Flange_Sides : uint8_t { Stepped, Own_Corner, Straight };

// How the reports count the plates of a developed part (its plate kind 1, 2 or 3) and whether its second
// sizes are its first: one plate; a straight duct in two when its plate taking is 4, its ends alike; a
// chamber in one, its ends alike; a flat or one-stroke plate in two; a fixture stub in two when its plate
// taking is 3; the square hood in two when it is taken in one; the square-to-round piece in three when it
// is taken in one.
enum class Report_Plates : uint8_t { One, Straight_Duct, Chamber, Plate, Fixture_Pipe, Square_Hood,
                                     Square_To_Round };

// How a box body's joining strip takes its ears and keeps its unseamed end pieces: as any other plate by
// the end-plate seams; the six-face boxes (the deformed and the six-face BL box too) by both joining seams;
// the divided six-face BL box by the double joining seam, keeping the pieces always; the five-face BL box
// by the ends the edge asks ears at; the five-face box likewise, keeping the end piece the ear is not asked
// at without the joining seams. The five-face box's bottom edges are notched by the double row's
// seam-free cut and book no seam area.
enum class Box_Strip : uint8_t { Plain, Box6, BL6_Split, BL5, Box5 };

// Which curved side plates a shape's bends take, with their seam cuts: the elbow's (the inner, outer or
// both sides tapered), the variable elbow's (its cut rule by the radii; the divided S pipes' bends too),
// the round S pipe's, the S pipe's with a middle straight, the inner-cornered, the both-cornered and the
// drum S pipe's; None for a shape without them. The S pipes with a middle straight or both corners seam
// the middle piece of a long edge; the inner-cornered and drum ones draw none.
enum class Curved_Side : uint8_t { None, Elbow, Elbow_Inner_Taper, Elbow_Outer_Taper, Elbow_Both_Tapers, Variable,
                                   S_Round, S_Middle_Straight, S_Inner_Corner, S_Both_Corners, S_Drum };

// Where the rib lines of a curved side plate come from: the S pipe's rib tables, worked out from the
// bend, or none.
enum class Side_Ribs : uint8_t { None, S_Pipe, Computed };

// Which bottom edges the curved side plates of a branch's parts take, by the branch's legs (R, KR, S, C;
// the three-way branch): a connection end, or the joined end of one leg that the fitting's joining
// allowance extends; None for a shape that is no branch, whose bottom edges are its connection ends.
enum class Branch_Bottom : uint8_t { None, R_S, KR_S, R_C, KR_KR, S_S, S_C, Three_Way };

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
  // The row of the shop's straight-length table (1-10) a common-plate end's straight length is taken from;
  // 0 for a shape without one.
  int8_t straight_group = 0;
  // Ends 1 and 2 keep no straight length: the duct has no bend for one to run up to.
  bool no_end_straights = false;
  // End 1 takes no flange margin: the part stands open there.
  bool open_end1 = false;
  // How the uncut sides of its connection edges' flanges stand.
  Flange_Sides flange_sides = Flange_Sides::Stepped;
  // An inner common plate end rises by the pattern's flange margin before the pattern: the straight ducts'
  // ends, which stand on no bend.
  bool inner_common_rise = false;
  // How the reports count its plates.
  Report_Plates report_plates = Report_Plates::One;
  // How its box body's joining strips take their ears and unseamed end pieces.
  Box_Strip box_strip = Box_Strip::Plain;
  // A slope cut at a seam's corner halves the corner's complement: the wide elbows' corners open outward.
  bool wide_slope_cuts = false;
  // The curved side plates of its bends.
  Curved_Side curved_side = Curved_Side::None;
  // Where its curved side plates' rib lines come from.
  Side_Ribs side_ribs = Side_Ribs::None;
  // The bottom edges of its curved side plates, for a branch.
  Branch_Bottom branch_bottom = Branch_Bottom::None;
  // An end of its inner side plate whose straight is all straight lead is cut square there, the first
  // piece's seam running on through the other end.
  bool square_lead_ends = false;
  // The side plates of its bent parts draw no rib lines worked out from the bend.
  bool bends_unribbed = false;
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
// The rows of a shape name in its registered family; the default rows, those of a shape the tables do not
// name, when no family holds it.
const Family_Shape& Family_Rows_Of(std::string_view shape_name);

void Reset_Shape_Family_State();

}  // namespace mrx6
