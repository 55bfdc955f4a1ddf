// A shape family's descriptor: the family's stem (the one English name its folders carry in mrx6/checks,
// mrx6/figures and mrx6/development), its installer, the reset of its own modules, and its shapes, each
// with the family's rows of the tables the shared code keys by shape. A family defines its descriptor in
// its development folder (mrx6/development/<stem>/descriptor.cpp); the catalogue lists the descriptors
// and, at start-up, registers them here before it runs their installers. The shared code asks the
// registry about a shape instead of naming shapes itself.
//
// The descriptor holds data, names and its family's functions over types of this library only (the size
// correction's, mrx6/common/size_correction.h), so that every library above this one may read it.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "mrx6/common/joint_method_lists.h"
#include "mrx6/common/mrx4_select.h"
#include "mrx6/common/size_correction.h"
#include "mrx6/common/sketch_text.h"
#include "mrx6/common/sketch_rows.h"
#include "mrx6/common/tenkai_row.h"

namespace mrx6 {

// The developed pieces (bit k for piece k, pieces 1-20) a shape turns to the back face (ura) or the front
// face (omote) when the item is mirrored: the same pieces whatever the direction, or by the direction
// Muki_LR (左 or 右; neither mirrors nothing). A shape whose pieces depend on more than the direction
// names its family's rule for them instead (the elbows' by the wrap-around of end 2, the end-plate split,
// the division and the part; the hoppers', the paddle's, the divided S pipes' ...: `<stem>/mirror.cpp`).
// A shape without a row mirrors nothing.
struct Mirror_Face_Pieces {
  uint32_t ura = 0, omote = 0;
};
// What a family's mirror rule is given of the part being developed: the item's division count, which
// part it is, the end-plate split, whether end 2 is closed by wrapping, its direction (立上げ, 横 ...),
// the side of a divided S pipe's division, and the part's development sizes.
struct Size_View;
struct Mirror_Part {
  int16_t division = 0;
  int16_t part = 0;
  int16_t end_plate_split = 0;
  bool end_2_wrapped = false;
  std::string_view direction;
  std::string_view division_side;
  const Size_View& sizes;
};
using Mirror_Rule_Fn = Mirror_Face_Pieces (*)(const Mirror_Part& part);
struct Mirror_Faces {
  bool by_direction = false;
  uint32_t ura_left = 0, omote_left = 0, ura_right = 0, omote_right = 0;
  Mirror_Rule_Fn rule = nullptr;
};
constexpr uint32_t Piece_Bits(std::initializer_list<int> pieces) {
  uint32_t bits = 0;
  for (int p : pieces) bits |= uint32_t{1} << p;
  return bits;
}
constexpr Mirror_Faces Mirror_Always(uint32_t ura, uint32_t omote) { return {false, ura, omote, 0, 0, nullptr}; }
constexpr Mirror_Faces Mirror_By_Rule(Mirror_Rule_Fn rule) { return {false, 0, 0, 0, 0, rule}; }
constexpr Mirror_Faces Mirror_By_Direction(uint32_t ura_left, uint32_t omote_left, uint32_t ura_right,
                                           uint32_t omote_right) {
  return {true, ura_left, omote_left, ura_right, omote_right, nullptr};
}

// How the size remap moves a shape's entered sizes into the slots its development reads (which slots, on
// which part of a divided item), a function of the family's folder (<stem>/size_remap.cpp) given what it
// works on (mrx6/development/core/size_remap.h: the entered sizes, the part's slots, the part).
struct Size_Remap;
using Size_Remap_Fn = void (*)(Size_Remap& r);

// A part's report sizes W1, W2, H1, H2, and which of its development sizes they are: a function of the
// family's folder over the sizes by name (the elbows' from their far end, the way they are developed; the
// round cut plate's W1 its diameter R1); none: ends 1 and 2 as they stand.
struct Size_View;
struct Part_Report_Sizes {
  double W1 = 0, W2 = 0, H1 = 0, H2 = 0;
};
using Size_Report_Fn = Part_Report_Sizes (*)(const Size_View& s);

// Which size symbols the entry form's boxes 0, 1, 2 ... hold for a shape, in box order, as the symbols
// are written ("W1", "Sita1", "UP"), blank-separated; none for a shape whose boxes the sketch does not
// map. How the boxes follow, functions of the family's folder: the symbol the list's box "Rx" holds (the
// round elbows' R1 or R2 by the round-elbow input setting; -1 when the setting names neither, and the
// boxes are not mapped), none for a list without "Rx"; the boxes past the list (the two-way branch
// ２又_R-S's by its offset kind and direction; nullptr when the item fits none, and the boxes are not
// mapped), none for a list that stands alone. Both are given the item as entered: its sizes, the
// round-elbow input setting and its direction (立上げ, 立下げ, 横 ...).
struct Size_Slot_Item {
  const std::array<double, 70>& entered;
  int16_t round_pattern = 0;
  std::string_view direction;
};
struct Size_Slot_Row {
  const char* boxes = nullptr;
  int (*rx_symbol)(const Size_Slot_Item& item) = nullptr;
  const char* (*more_boxes)(const Size_Slot_Item& item) = nullptr;
};

// What the hand-over takes as end 1 of a fixture stub, which is the stub itself: its joint method, or an
// inner ﾋｮｯﾄｺ; an item that is no stub keeps the joint of its first end.
struct Stub_End {
  bool own_joint = false;
  bool inner_bend = false;
};

struct Size_View;
// How the classification lays a shape's plates on the shop's sheets, by the entered sizes (a function of
// the family's folder, or a shared one of the development's core).
using Plate_Taking_Fn = void (*)(const Size_View& entered);

// How an opening's position (x, y on its face, faces 1-4 W, W, H, H of a duct) moves with the size
// correction of the faces it is cut in, a function of the family's folder or a shared one; none: by the
// W and H faces' corrections.
using Opening_Shift_Fn = void (*)(double& x, double& y, int16_t face);

constexpr uint8_t Opening_Faces_Upto(int n) { return static_cast<uint8_t>((1u << n) - 1); }  // buttons 1 to n
constexpr uint8_t Opening_Face_Bit(int n) { return static_cast<uint8_t>(1u << (n - 1)); }
// What the opening forms offer for a shape, and how the opening sketch draws its faces. The functions are
// its family's (mrx6/development/<stem>/opening_faces.h) or the opening sketch's face layouts and the
// steps several families share (mrx6/entry/opening_faces.h).
// What the opening forms are given of the item whose faces they offer: its sizes as entered, and the
// item the development works on, set from the entry form.
// An opening's mark on the face drawn: the face (0 the first), whether the sheet is being printed, the
// face's sizes as the layout left them, and the mark's shift from the face's drawing origin, which the
// shape's rule sets (left as the face layout set it where the rule keeps it).
class Input_F_Form;
struct Kaikou_Size_Rec;
struct Opening_Mark {
  int16_t face = 0;
  bool printing = false;
  const Kaikou_Size_Rec& face_sizes;
  double& dx;
  double& dy;
};
// What a face layout draws: the face the opening form chose (0 the first) and the item's sizes as the
// opening forms hold them, which a layout may adjust for the face it draws (the round-cornered hopper's
// opposite plate takes the item's left and right sizes exchanged).
struct Opening_Face {
  int16_t face = 0;
  Kaikou_Size_Rec& sizes;
  // The item's sizes as the entry holds them.
  const std::array<double, 70>& entered;
};
struct Item;
struct Fork_Item;
struct Opening_Item {
  const std::array<double, 70>& entered;
  const Item& item;
};
struct Opening_Rows {
  // Draws the face it is given and leaves the face state the marks read; none: the sketch draws no face
  // for the shape.
  void (*faces)(const Opening_Face& shown) = nullptr;
  // Sets where an opening's mark stands on the face drawn (its shift dx, dy); none: at the face's drawing
  // origin.
  void (*mark_shift)(Opening_Mark& mark) = nullptr;
  // Draws an opening's printed position from its scaled X, Y, far X and top Y; none: X and the rest of X
  // along the bottom edge, Y and the rest of Y up the far side from the opening origin.
  void (*print_dims)(double x, double y, double xr, double yt) = nullptr;
  // The face buttons it always offers (bit i for button i + 1).
  uint8_t buttons = 0;
  // The face buttons the current item adds to those (the chamber's blanked ends, a louvre's faces without
  // deflection ...); none: no others.
  uint8_t (*more_faces)(const Opening_Item& item) = nullptr;
  // The number of faces its face list offers (none: no list); the list counts one more when the item
  // adds a face and `listed_more_faces` (the elbow's bottom, closed by wrapping).
  int8_t listed_faces = 0;
  bool listed_more_faces = false;
  // Only the form with base points takes its openings (the older form offers it no face and no picture).
  bool base_points_form_only = false;
  // The picture of its faces, a file of the bmp folder, or the number of the drawn picture KeiPic the form
  // with base points shows instead (-1: none).
  const char* picture = nullptr;
  int8_t drawn_picture = -1;
  // The sketch's top shift (the paddle's faces stand 20 lower, on their seam).
  int8_t top_shift = 0;
  // The faces read the division count the entry form's division list chooses (the BL boxes).
  bool division_from_list = false;
  // The note the opening form shows under its faces; none: the form's own.
  const char* note = nullptr;
  // On the form with base points, an opening measured from a top corner or the centre keeps clear of the
  // seam below whatever its lower edge (the paddle).
  bool corner_openings_clear_seam = false;
  // Run when an opening form opens on the item, after its first face, given the entry form the item is
  // on (the paddle's FG seam heights from its ends' boxes).
  void (*on_open)(const Input_F_Form& entry) = nullptr;
};

// Which take-off seam allowance a round fitting's branch seam takes, of the T row's and the Y row's (a
// function of the family's folder).
using Takeoff_Seam_Fn = double (*)(double t_row, double y_row);

// The joining-seam allowances of the end-plate settings (S and W), for a centre or a corner seam: the
// general pairs, the box pairs and the five-face box pairs.
struct Seam_Allowance_Pair {
  double S = 0, W = 0;
};
struct Joining_Seam_Pairs {
  Seam_Allowance_Pair centre, corner, box_centre, box_corner, box5_centre, box5_corner;
};
// Which of them a shape's plates are joined with (a function of the family's folder, or a shared one).
using Joining_Seam_Fn = Seam_Allowance_Pair (*)(const Joining_Seam_Pairs&);

// How the uncut sides of a connection edge's flange stand: by default stepped, the inner flange stepping
// over the last seam's allowance; `own_corner`: the inner flange over the corner's own allowance (the
// variable and sloped angle elbows, the T pipes); `straight_common` besides: the common-plate flange
// standing straight up from the step over its allowance, with no straight length below it (the straight
// ducts and pieces, the fixture stubs, the two-plate hopper).
struct Flange_Sides {
  bool own_corner = false;
  bool straight_common = false;
};

// How the reports count the plates of the part being stored (its plate kind 1, 2 or 3, and whether its
// second sizes are its first), a function of the family's folder or a shared one that sets them on the
// part's report record; none: one plate.
struct Tenkai_Report_Rec;
using Report_Plates_Fn = void (*)(Tenkai_Report_Rec& report);

// The ears and the unseamed end pieces of a box body's joining strip: an ear on the start or the end piece
// (es, ee 1, none 0) and the unseamed lengths that stay (fs, fe).
struct Strip_Ends {
  double es = 0, ee = 0, fs = 0, fe = 0;
};
// How a box body's joining strip takes its ears and keeps its unseamed end pieces, given the edge's unseamed
// lengths at its start and end: a function of the family's folder or a shared one of the development's core
// (the six-face boxes', the deformed and the six-face BL box too, by both joining seams); none: as any other
// plate by the end-plate seams. And whether its bottom edges are notched by the double row's seam-free cut
// and book no seam area (the five-face box).
struct Box_Strip {
  void (*ends)(double free_start, double free_end, Strip_Ends& out) = nullptr;
  bool seam_free_bottoms = false;
};

// The curved side plates of a shape's bends, a small object its family fills: the seam-cut rule of their
// long edges (a shared rule of core/side_cuts.h, the elbow's or an S pipe's), or the variable elbow's rule
// chosen by its radii (the divided S pipes' bends too); neither for a shape without curved side plates.
// The elbow's inner or outer plate tapered (both: the double taper), whose pieces read the elbow's rib
// stations when it is the plain or the inner taper elbow. The S pipes' straight leads next to a connection
// end may go without seam allowance: those with a middle straight or both corners seam the middle piece
// of a long edge, the inner-cornered and drum ones draw none; the middle straight keeps the leads beside
// it seamed and cuts between its bends by their seams. The fold lines start past the seam allowance at an
// uncut start where end 1's top offset is above 0 (both corners) or below it (both corners, drum). The
// rib lines come from the S pipe's rib tables, or are worked out from the bend, or there are none.
using Side_Cut_Rule_Fn = void (*)(const Size_View& sizes, int16_t pieces, const std::string& side, int16_t edge);
struct Curved_Sides {
  Side_Cut_Rule_Fn cut_rule = nullptr;
  bool cut_by_radii = false;
  bool inner_taper = false, outer_taper = false;
  bool station_ribs = false;
  bool seamless_leads = false, seamed_middle = false, middle_straight = false;
  bool allowance_above = false, allowance_below = false;
  bool tabled_ribs = false, computed_ribs = false;
};

// Which bottom edge a curved side plate of a branch's part takes, the outer plate's (soto) or the inner's,
// by the branch's legs and the part: 3 a connection end, 1 or 2 the joined end of one leg that the
// fitting's single or double joining allowance extends, 0 none (the part cannot be developed); a function
// of the family's folder over the part's sizes; none for a shape that is no branch, whose bottom edges are
// its connection ends.
using Branch_Bottom_Fn = int (*)(const Size_View& s, bool soto);

// What a printed single-item sheet adds to the shape's name and sizes: the title names its plate taking
// (the short pipe); the title gives its standard length, and the sheets printed without standard lengths
// leave it off; where its opening sheet's marks and opening origin stand on the face drawn.
struct Sheet_Rule {
  bool title_plates = false;
  bool standard_length = false;
  // Sets the opening marks' shift (Kaikou_Mark_DX, _DY) and the opening origin (Kaikou_Org_X, _Y) on face
  // `face` (1-based) of the printed opening sheet, whose ends have the joints given: a function of the
  // family's folder; none: both at the face's drawing origin.
  void (*opening_face)(int16_t face, std::string_view joint1, std::string_view joint2) = nullptr;
};

// The sketch a printed single-item sheet redraws for a stored item: the figure procedure(s) the shape's
// registration stands for, the arguments in the figure's parameter order (sizes by name, "W1", "Sita1",
// "R2_Max"; "0d" a Double 0, "0i" an Integer 0, "#V" the constant V, "A-B" or "A-B-C" size A less the
// others, "C" and "L" the box rule's fixed proportions, which the printed C1 and L1 choose: a
// Sketch_Text of mrx6/common/sketch_text.h, read when the program is built), whether the figure draws its
// fixed default proportions (First_Pass raised first), and the preparation of the sizes. A shape without a
// procedure is not redrawn.
struct Sheet_Sketch {
  const char* procedure = nullptr;
  // None reads as no arguments.
  Sketch_Text arguments;
  bool first_pass = false;
  // The stored sizes are copied into the size block first (Size_Block_FromPrint), for the figures that
  // read it.
  bool copy = false;
  // Prepares the stored sizes (Print_Size) or the size block the figure reads (`block`, handed by the
  // printed sheet) before the figure is called, given the size the sketch before this one left
  // (Scale_BaseSize): a function of the family's folder, e.g. the U pipe's cap of L1; none: nothing.
  void (*prep)(double base_size, const Size_View& block) = nullptr;
  // The figure's sizes as the family works them out from the stored sizes, each by the name of the size it
  // stands for (the fixture pipes' fixed proportions, the cross pipes' body length); none: `arguments`.
  std::vector<Sketch_Sized> (*own_arguments)(const Size_View& stored) = nullptr;
};

// How the entry form redraws a stored item from its stored sizes, the last step of the item load: the
// arguments its figure takes, as sketch arguments over the stored sizes by name
// (mrx6/common/sketch_arguments.h). A shape without arguments (none) is not redrawn; an empty text calls
// its figure with none, for a figure that reads the size block. What follows the figure on the form is
// the family's entry hook (mrx6/entry/family_hooks.h).
struct Recalc_Row {
  Sketch_Text arguments;
};

// What the item load restores for a shape besides its boxes, ends and options, from the stored item: the
// standard length's list text and box (the standard straight duct); the division list counted from two
// parts (the divided BL box, whose list starts there); the lining lengths C3 and C4 of a divided silencer
// elbow, checked again; the end plates' split lengths from L1 and L2. What the family restores by its
// own buttons (the slope, the split) and the top/bottom offsets it works out again are its entry hooks
// (mrx6/entry/family_hooks.h).
struct Load_Rules {
  bool standard_length = false;
  bool division_from_two = false;
  bool lining_lengths = false;
  bool end_plate_split = false;
};

// What the item's development settings row (Data_角_展開設定) stores for a shape in the columns whose
// setting depends on it: the box plate-taking column the boxes' plate taking (the six- and five-face
// boxes, the deformed boxes, the separated BL six-face box) or the BL boxes'; the fixture stubs'
// plate-taking column the square rain cap's plate taking when the cap is the shape last developed; in
// round-duct entry the T and Y pipes' seam margin, and the one-stroke elbow's arc division in the
// standard plate-taking column, which the other round shapes leave to the square ducts' value. Loading
// the row reads the T and Y pipes' seam margin back from the seam column it went to.
struct Setting_Row {
  // The plate-taking setting the box column stores (the boxes' or the BL boxes'); none: the column as
  // it stands.
  const int16_t* plates_column = nullptr;
  bool last_part_plates = false;
  // In round-duct entry: the T and Y pipes' seam margin in the seam column, read back from there; the
  // one-stroke elbow's arc division in the standard plate-taking column.
  bool seam_margin_column = false;
  bool one_stroke_division = false;
};

// What the entry form's division list does to the shape's other options: the horizontal reinforcement
// frame shown only while the item is undivided (the hoppers), the reinforcement taken off besides when it
// is divided (the variable elbows by radius, inner side and centre line); the division angles' frame
// shown when the item is divided and has an outer radius (the elbow); none of these for other shapes.
struct Division_Options {
  bool reinforcement_while_undivided = false;
  bool reinforcement_off_when_divided = false;
  bool angles = false;
};

// Which joint methods the CAD link's change form and the entry form offer at each of an item's four ends:
// the general list (A), that list with ｸﾞﾙ巻き (B), that list without the KD joints (C), ｸﾞﾙ巻き alone,
// none, 共板 or FG, the inner bend; a shape without the row (none at end 1) is one the forms do not know.
namespace Link_Ends {
inline constexpr const Joint_Method_List& A = Joint_List_General;
inline constexpr const Joint_Method_List& B = Joint_List_With_Close;
inline constexpr const Joint_Method_List& C = Joint_List_No_KD;
inline constexpr const Joint_Method_List& Close = Joint_List_Close;
inline constexpr const Joint_Method_List& None = Joint_List_None;
inline constexpr const Joint_Method_List& TFD_FG = Joint_List_TFD_FG;
inline constexpr const Joint_Method_List& In_Bend2 = Joint_List_In_Bend2;
}  // namespace Link_Ends
struct Link_End_Lists {
  std::array<const Joint_Method_List*, 4> ends{};
  constexpr Link_End_Lists() = default;
  constexpr Link_End_Lists(const Joint_Method_List& e1, const Joint_Method_List& e2, const Joint_Method_List& e3,
                           const Joint_Method_List& e4)
      : ends{&e1, &e2, &e3, &e4} {}
  // The list of end k + 1; none for a shape the forms do not know.
  constexpr const Joint_Method_List* operator[](std::size_t k) const { return ends[k]; }
};
constexpr Link_End_Lists Link_All(const Joint_Method_List& e) { return {e, e, e, e}; }

// How applying the job's specification presets the shape on the entry form: the legs whose plate
// thickness follows their maximum sizes (0: a sleeve, the list's seventh thickness); how its ends' joint
// methods are chosen (bit e for end e + 1: by the thickness band of its size, else its list's first
// entry, else as it stands), and the list position end 1 takes after that (-1: none); the box
// plate-taking setting whose seam a box takes (the six- or five-face box's, the BL boxes' first or
// second; none for a shape that takes the job's seam).
struct Spec_Preset {
  int8_t thickness_legs = 1;
  uint8_t joints_by_band = 0b1111;
  uint8_t joints_first = 0;
  int8_t end1_joint = -1;
  const int16_t* seam_setting = nullptr;
  // A sleeve: the plate material is the list's sixth, whatever the job's.
  bool sixth_material = false;
  // The BP seam's question for a short second length names the length L2 (the inner seam's message with
  // the length's name) instead of asking after the inner radius' length.
  bool seam_question_l2 = false;
};

// The list the specification's first fill gives each end of a straight duct or a hopper before the
// shape's lists by end replace it: 共板 and FG; the general list up to 外曲げ; that list with ｸﾞﾙ巻き; none
// (nullptr) for any other shape.
namespace First_End_List {
inline constexpr const Joint_Method_List* TFD_FG = &Joint_List_TFD_FG;
inline constexpr const Joint_Method_List* Up_To_Out_Bend = &Joint_List_Up_To_Out_Bend;
inline constexpr const Joint_Method_List* Up_To_Out_Bend_Close = &Joint_List_Up_To_Out_Bend_Close;
}  // namespace First_End_List

// How the hand-over's item lists (the nesting selection and its restore) show a shape: its W and H; the
// standard length left off the selection when the shop sends no standard lengths (Teisyaku_Send 2); a
// round plate by its R1 alone.
struct Nest_Listing {
  bool standard_length = false;
  bool by_diameter = false;
};

// How the take-off file for the estimating program takes a square item beyond its converted name: the six-
// and five-face boxes also give their area (and plasma area) as box area; the round short pipe is a nipple
// up to 1.2t and a straight pipe by its length above.
struct Takeoff_Rule {
  bool area_given = false;
  bool nipple_by_thickness = false;
};

// The end-plate division the window offers: 0 none, 1 the plain one, 2 in two, 3 in three, by what the
// window shows of the item: its division count, its number of parts, whether its end 2 is closed.
struct End_Plate_Item {
  int16_t division = 0;
  int16_t parts = 0;
  bool end_2_closed = false;
};
using End_Plate_Division_Fn = int16_t (*)(const End_Plate_Item& item);
// A step of the development window's set-up that a family takes over: a function of its folder over the
// window as the families see it (mrx6/development/core/window_panel.h), handed the sizes of the item
// developed (as entered), by which it decides what the window shows.
class Purazuma_F_Panel;
using Window_Step_Fn = void (*)(Purazuma_F_Panel& f, const Size_View& sizes);

// How the development window is set up for an item: the rows by the item's shape (the frame, the
// end-plate division, the part buttons and captions) and those by the shape a part is developed as (the
// option frame, the round frame, the end plates' lengths).
struct Window_Setup {
  // The main option frame of a shape that is no box (none at all, the square-to-round frame, the common
  // frame without the joint-cut frame or with the end-plate division while no plate taking is set, as on
  // a straight duct); none: the common frame.
  Window_Step_Fn frame = nullptr;
  // A box's frame by its kind, between the steps every box frame shares; none: the shape is no box.
  Window_Step_Fn box_frame = nullptr;
  // The end-plate division (0 none, 1 plain, 2 in two, 3 in three), or a rule of the family's folder that
  // gives it by the item (the elbows' by their division and end 2's joint).
  int16_t end_plates = 0;
  End_Plate_Division_Fn end_plate_rule = nullptr;
  // The part buttons (always, with the branch margins, when the item has several parts, when the elbow is
  // divided); none: none.
  Window_Step_Fn parts = nullptr;
  // A forked duct whose legs are developed as elbows: the split length is shown whatever the outer
  // radius, and no split choice.
  bool bent_legs = false;
  // The third part's joint caption names it the second division.
  bool second_division = false;
  // Ends 1 and 2 take no flange margins.
  bool bare_ends_1_2 = false;
  // The option frame of the shape a part is developed as (the two-plate hopper's seam, the fixture stub's
  // plate taking, the division seams, the silencer elbows', the frame's plate taking, the rain caps');
  // none: none.
  Window_Step_Fn option = nullptr;
  // The round frame in round-duct entry by the shape a part is developed as (the plain one with its outer
  // seams hidden or the one-stroke division besides, the tee's, the branch fittings', none); none: the
  // plain one.
  Window_Step_Fn round = nullptr;
  // The end plates' lengths shown (the elbow's by its radii, the S pipe's inner and outer); none: none.
  Window_Step_Fn end_lengths = nullptr;
  // The end plates' split lengths are shown (an elbow's), with the split choice when split in two.
  bool split_lengths = false;
};

// What the marking of a developed part shows for a shape. Line 1's size text, a function of the family's
// folder or a shared one over the part's sizes in centimetres (none: no size). The texts of its plates
// where the family lays them out by its own rows (the straight ducts', the boxes', the plates', the fixture
// stubs' ... by the plate taking and the part), a function of the family's folder or a shared one of the
// marking (none: no texts of that kind). A small piece gives up line 1 on its first part: a function of
// the family's folder over the entered length (the paddle's, the straight duct's); none: no piece is small.
struct Marking_Text;
using Size_Text_Fn = std::string (*)(const Size_View& cm);
using Plate_Texts_Fn = std::vector<Marking_Text> (*)(const Size_View& sizes);
using Small_Piece_Fn = void (*)(double length);
struct Marking_Rows {
  Size_Text_Fn size_text = nullptr;
  Plate_Texts_Fn plates = nullptr;
  Small_Piece_Fn small_piece = nullptr;
  // The S pipe's or the beam wrap's bends are square on both sides (両角): its texts stand where that
  // shape's plates start.
  bool square_bends = false;
};

// Which of the connection edges a shape's edge rule holds on: the plain edges (Setu_Edge), those whose
// corners may be inner seams (Setu_Edge_Uchi) and the hoppers' (Setu_Edge_Hopper).
struct Edge_Kinds {
  bool plain = false;
  bool inner_seam = false;
  bool tapering_walls = false;
};
inline constexpr Edge_Kinds Every_Edge = {.plain = true, .inner_seam = true, .tapering_walls = true};

// How a shape's connection edges lay their joints. Earless: the edges are cut without ears whatever the
// item asked, and the item's ear settings stay so for the rest of the run (the split hoppers, whose pieces
// meet at joining seams). No straight: the edges lay no straight length below the joint, the duct having
// no bend for one to run up to (every edge of the straight ducts; the plain and hopper edges of the divided
// six-face BL box; the plain edges of the sloped straight pieces). Duct butt: a butt joint takes the
// straight ducts' form, from the end's flange and return margins alone (the plain and inner-seam edges of
// the straight ducts, the plain edges of the sloped short piece; the hoppers' edges have no such form).
struct Connection_Edge_Rows {
  bool earless = false;
  Edge_Kinds no_straight{};
  Edge_Kinds duct_butt{};
};

// Which of the shop's unseamed (ハゼ抜き) box patterns a box body's seams take their unseamed lengths
// by, a shared function of the development's core that reads the shop's setting: the six-face boxes' (the
// deformed and the six-face BL boxes too) or the five-face boxes'; none for a shape that is no box body. Ear check: the joining seams' ear test reads the pattern too (not the BL
// boxes, whose ear test finds no pattern).
struct Tuma_Rec;
struct Unseamed_Box {
  int16_t (*pattern)(const Tuma_Rec& shop) = nullptr;
  bool ear_check = false;
};

// The base area of a flat plate on the sheet area (a function of the family's folder): it sets or adds to
// `area` (a closing plate's comes in as W1 × H1) by the plate's development sizes.
using Plate_Area_Fn = void (*)(const Size_View& sizes, double& area);

// How the entry form's opening button treats a shape: whether an item of it with an inner 共板 end takes
// no opening in the MRX hand-over (the short duct and the chamber, whose inner 共板 end the cut would
// meet), and whether the opening entry draws the faces chosen by the item (the straight duct with chosen
// inner-flange faces).
struct Opening_Entry {
  bool no_inner_tfd_mrx = false;
  bool chosen_faces = false;
};

// What the entry form's division defaults do for a shape: the first division's count by the bend length,
// the pieces of a shape made of pieces joined by inner joints, and the rows below.
struct Division_Rows {
  // The first division's count from the bend length when the item is larger than the job's long side, a
  // function of the family's folder given the count worked out (one piece per bend length, one when W1
  // and W2 differ) and the item's sizes as entered, that returns the shape's (the elbows cap it at two);
  // none: no count by the bend.
  int16_t (*by_bend)(int16_t count, const std::array<double, 70>& entered) = nullptr;
  // The shape is made of pieces joined by inner joints, the division joint kind taken from end 1 (the
  // elbow, the S pipe in two or three, the divided wrap in three).
  bool split = false;
  // The number of its pieces; 0: the count as worked out (the elbow).
  int8_t split_pieces = 0;
  // Its pieces are neither developed nor measured on the entry form (the S pipe's and the wrap's).
  bool split_undeveloped = false;
  // The number of pieces the shape's figure lays it in whatever division the item stores (the S pipe in
  // three, the divided wrap), which its development takes; 0: the stored division.
  int8_t drawn_pieces = 0;
  // The steel sizes the inner joints take, the first's and, in three pieces, the second's, from the legs
  // they join; none: the first from the mean width.
  std::array<double, 2> (*inner_joint_sizes)(const std::array<double, 70>& entered) = nullptr;
  // The first division's list shows the worked-out count.
  bool count_shown = false;
  // The division count is the shape's own (the divided six-face BL box): the defaults neither reset it
  // nor add inner-joint rows for it.
  bool own_count = false;
  // The second division takes at most two pieces when the branch is flared outward (外ﾌﾚ).
  bool outer_flare_two = false;
  // The item's length is the standard length the straight-length box shows.
  bool standard_length = false;
};
// Where the entry form lays a two-way branch's direction frames along the bottom of its sketch (each
// frame's left edge at the sketch width less `a` frame widths less `b` twips; a = 0 leaves the frame where
// it stands) and which it shows: the direction (向き), always or when an elbow-legged branch turns up or
// down, the elbow direction (エルボ向き) and the inner seam (内ハゼ). How the thickness legs' captions
// take the direction: left as they stand; always 左, 右 (the legs shown again on a change of direction);
// swapped for 右 on a change of the direction, or of the direction and of the elbow direction. Chosen by
// its kind button, it may start with the core offset (芯ﾌﾚ) and refill the elbow-direction list. The
// default is the branch of no row of its own: the frames at their last places, none shown.
struct Branch_Setup {
  int8_t muki_a = 4;
  int16_t muki_b = 400;
  int8_t turn_a = 2;
  int16_t turn_b = 400;
  int8_t fure_a = 3;
  int16_t fure_b = 400;
  bool show_muki = false;
  bool muki_when_rising = false;
  bool show_turn = false;
  bool show_haze2 = false;
  // The thickness legs' captions: always 左, 右 (the legs shown again on a change of direction); or
  // swapped for 右 on a change of the direction, and also on a change of the elbow direction; else left
  // as they stand.
  bool legs_fixed = false;
  bool legs_by_direction = false;
  bool legs_by_turn = false;
  bool core_offset = false;
  bool turn_list = false;
};

// The connection ends the entry form sets up when a button that names the shape chooses it: their count
// (Setu_Count) and the last slot of their joint names (Setu_Names, 0 to last), which the form keeps
// apart from the count. A shape no button names by itself keeps those its family's button set.
struct Entry_Ends {
  int8_t count = 0;
  int8_t last = 0;
};

// When registering an item keeps the end-plate split the entry form shows: on a register, and on each of
// its copies too; neither for most shapes.
struct Keep_End_Split {
  bool on_register = false;
  bool on_copies = false;
};

// The joint kinds applying the job's specification offers at the ends of a shape that the joint-list
// groups leave out: `bare`, its ends start without a joint kind and its joint names are only sized to its
// ends; otherwise, when `words` lists any, those kinds at each end it fills (2: ends 1 and 2, 1: end 1, 0:
// every end), the joint names sized to the ends first when `resize`, and each end starting at `start`.
// Neither for a shape the groups cover.
struct Own_Joint_Kinds {
  bool bare = false;
  int8_t ends = 0;
  bool resize = false;
  std::span<const std::string* const> words{};
  const std::string* start = nullptr;
};

// Which of the sketch's dimension-line steps print a two-box group of a shape's sizes on a printed sheet as
// one text, "x" joining the second value: the dimension line, the dimension pair, the fixed dimension pair.
struct Joined_Pairs {
  bool dim_line = false, dim_pair = false, dim_pair_fix = false;
};

// How a piece of a block (a cut of the block form's list) is put on the entry form as an item of the
// shape: its second end takes the first end's W and H (the elbows a block is bent by, of one section
// round their bend); the straight sizes take its W1, H1 and L1 (the straight ducts); it takes the
// standard length of its length from the job's table (the standard straight duct); its bend is divided as
// the block divides its elbows (the plain elbow).
struct Block_Piece {
  bool end2_as_end1 = false;
  bool straight_sizes = false;
  bool standard_length = false;
  bool bend_division = false;
};

// One shape of a family, by its exact name, with its rows.
struct Family_Shape {
  const char* name = nullptr;
  // The input check the entry form runs for the shape, by the name its family registers it under
  // (NumSet_UjiKan); none for a name the development alone uses, which the entry form does not offer.
  // Written directly after the name, where the build reads it (cmake/routed_names.cmake).
  const char* check = nullptr;
  // The item is joined to its neighbours as a duct is: the hand-over to the nesting lists its joint
  // sizes although no end is an inner flange.
  bool joined_as_duct = false;
  // Which of its family's 3D mesh builders draws the shape (1-4); 0 when it has none.
  int8_t mesh_variant = 0;
  // The pieces the mirroring turns over.
  Mirror_Faces mirror{};
  // The size correction of the shape, a function of its family's folder; none: the shape takes the other
  // shapes' correction (every end's W and H, and its radii).
  Size_Correction_Fn size_correction = nullptr;
  // What the family does to its sizes after the correction, whatever the seam (none for most shapes).
  Size_Correction_Fn size_after_correction = nullptr;
  // The correction values the shape hands on, a function of its family's folder or a shared one; none:
  // the other shapes' values (W and H of the other shapes' section).
  Handed_Corrections_Fn correction_values = nullptr;
  // The size remap of the shape, a function of its family's folder; none: nothing moves.
  Size_Remap_Fn size_remap = nullptr;
  // The development reads remapped sizes even in a run that did not ask for the remap (the remap then
  // runs again where the run's remap already ran).
  bool remap_always = false;
  // Which sizes are the part's report sizes; none: ends 1 and 2 as they stand.
  Size_Report_Fn size_report = nullptr;
  // The centimetre copy of R1 keeps it as entered, for the marking (the round cut plate's diameter).
  bool r1_as_entered = false;
  // The entry form's size boxes.
  Size_Slot_Row size_slots{};
  // A round (spiral) duct: the part set-up and the marking treat it apart from the square ones.
  bool circular_section = false;
  // How the entry form redraws a stored item of the shape.
  Recalc_Row recalc{};
  // What the item load restores for the shape besides its boxes, ends and options.
  Load_Rules load{};
  // What the development settings row stores for the shape where its columns depend on the shape.
  Setting_Row setting_row{};
  // What the entry form's division list does to the shape's other options.
  Division_Options division_options{};
  // End 1 of a fixture stub in the hand-over.
  Stub_End stub_end{};
  // The item's seam ends take ear pattern 1 whatever the shop's joint-cut settings.
  bool ears_one = false;
  // The plate taking of the shape, a function of its family's folder or a shared one; none: the shape
  // takes no plates of its own.
  Plate_Taking_Fn plate_taking = nullptr;
  // The shape's own plate taking (the square rain cap's, a choice of the development window the item keeps)
  // starts again at one plate whenever an item of the shape is classified.
  bool own_plates_reset = false;
  // The classification gives the item the round plate division's first choice, the strip in one plate
  // (the one-stroke round elbow, whose window offers the division); any other shape has no choice (0).
  bool strip_division = false;
  // How the openings cut in the shape move with its size correction, a function of its family's folder
  // or a shared one; none: by the W and H faces' corrections.
  Opening_Shift_Fn opening_shift = nullptr;
  // What the opening forms and their sketch offer for it.
  Opening_Rows openings{};
  // How the entry form sets it up as a two-way branch.
  Branch_Setup branch_setup{};
  // An elbow's top/bottom frames stay when the direction changes.
  bool direction_keeps_tenchi = false;
  // The seams run along a bend: a seam kind takes its bent-seam class.
  bool bent_seams = false;
  // The box body takes the duct's seam allowances instead of the box seams'.
  bool duct_seams_on_body = false;
  // The take-off seam of a round fitting, a function of its family's folder; none: no take-off.
  Takeoff_Seam_Fn takeoff_seam = nullptr;
  // The joining seam of its plates, a function of its family's folder or a shared one; none: the general
  // corner pair.
  Joining_Seam_Fn joining_seam = nullptr;
  // The row of the shop's straight-length table (1-10) a common-plate end's straight length is taken from;
  // 0 for a shape without one.
  int8_t straight_group = 0;
  // Ends 1 and 2 keep no straight length: the duct has no bend for one to run up to.
  bool no_end_straights = false;
  // End 1 takes no flange margin: the part stands open there.
  bool open_end1 = false;
  // How the uncut sides of its connection edges' flanges stand.
  Flange_Sides flange_sides{};
  // An inner common plate end rises by the pattern's flange margin before the pattern: the straight ducts'
  // ends, which stand on no bend.
  bool inner_common_rise = false;
  // How the reports count its plates.
  Report_Plates_Fn report_plates = nullptr;
  // How its box body's joining strips take their ears and unseamed end pieces.
  Box_Strip box_strip{};
  // A slope cut at a seam's corner halves the corner's complement: the wide elbows' corners open outward.
  bool wide_slope_cuts = false;
  // The curved side plates of its bends, with their cut rule and rib lines.
  Curved_Sides curved_side{};
  // The bottom edges of its curved side plates, for a branch.
  Branch_Bottom_Fn branch_bottom = nullptr;
  // An end of its inner side plate whose straight is all straight lead is cut square there, the first
  // piece's seam running on through the other end.
  bool square_lead_ends = false;
  // The side plates of its bent parts draw no rib lines worked out from the bend.
  bool bends_unribbed = false;
  // How its connection edges lay their joints.
  Connection_Edge_Rows connection_edges{};
  // The shop's unseamed box pattern its box body takes.
  Unseamed_Box unseamed_box{};
  // Its arcs may turn past a half turn (the wide-angle elbows, the half-round paddle): an arc edge takes the
  // start and end angles its development passes instead of working them out from its vectors, and the
  // view and the hand-over's coordinate rewrite turn a clockwise arc's start back half a turn when it lies
  // beyond the end.
  bool wide_arcs = false;
  // Its development gives a piece several start entries (the one-stroke round strips): the view draws
  // the piece's layers at the first alone.
  bool one_stroke_pieces = false;
  // Its plates' rib lines are measured from the plate's lower edge, not from the joint line of end 1
  // (the straight ducts, whose ends stand on no straight length).
  bool ribs_from_plate_edge = false;
  // The base-area formula of a flat plate, a function of its family's folder; none: W1 × H1 for a closing
  // plate, nothing for another.
  Plate_Area_Fn plate_area = nullptr;
  // The development window's face caption names the part (本目) when the item has several.
  bool numbered_parts = false;
  // How the development window is set up for the shape.
  Window_Setup window{};
  // What the marking shows for the shape.
  Marking_Rows marking{};
  // Develops the forked duct's legs part by part (R an elbow, S an S pipe, C the centre hopper, KR a
  // variable elbow), a function of the branch family's folder; none for an item that is no forked duct.
  // A forked duct's parts are its legs, each developed in the thickness of its own part; the window shows
  // no end-plate lengths for it and names no part a division. Given the item's entered sizes and its side
  // and rise (mrx6/development/branch/run_entry.h).
  void (*fork_parts)(const Fork_Item& item) = nullptr;
  // The shape master's spelling of the name where it differs: the part's shape id is looked up by it when
  // the name itself has no row there.
  const char* master_name = nullptr;
  // The ends the entry form sets up for it.
  Entry_Ends entry_ends{};
  // The part is handed over with no rib mark whatever the shop's rib setting.
  bool no_rib_mark = false;
  // The entry form draws the shape's sketch figure; false for a shape whose check runs without a figure
  // yet, so that no missing figure is told for it.
  bool sketch_figure = true;
  // What the entry form's sketch sets up for the shape: the openings entry, the 3D view, the radius legend,
  // the first top/bottom setting of an end.
  Entry_Sketch entry_sketch{};
  // The scale ladders its sketch is drawn by on the entry form and on the printed sheets.
  Sketch_Scale sketch_scale{};
  // Where its sketch stands on the entry form and on the printed sheets.
  Sketch_Origin sketch_origin{};
  // What the printed single-item sheets add for the shape.
  Sheet_Rule sheet_rule{};
  // The sketch the printed single-item sheet redraws.
  Sheet_Sketch sheet_sketch{};
  // The rows that choose the MRX4 transfer's writer of the item; none: the item gets no record.
  std::span<const mrx4::Select_Row> mrx4_rows{};
  // The MRX4 transfer's other rules of the item.
  mrx4::Item_Rules mrx4_item{};
  // The joint methods the CAD link's change form and the entry form offer at each end.
  Link_End_Lists link_ends{};
  // The entry form starts each end it fills at 共板FG instead of its list's first joint.
  bool fg_joint_first = false;
  // The entry form's joint lists also offer the insert joints 差込S and 差込W.
  bool insert_joints = false;
  // The list the specification's first fill gives each end.
  const Joint_Method_List* first_end_list = nullptr;
  // The entry form's lists that start at 共板 take neither ﾐﾐ付共板 nor ﾊｾﾞ抜き.
  bool no_rim_joints = false;
  // The family code (1-12) of the job's square-metre coefficient row (仕様_㎡係数, the row after the
  // code) whose factor each leg's sheet area takes (左, 右, 中); 0, the straight ducts' row, for a leg the
  // shape does not name.
  std::array<int8_t, 3> area_coefficient{};
  // How applying the job's specification presets it on the entry form.
  Spec_Preset spec_preset{};
  // How the hand-over's item list shows it.
  Nest_Listing nest_listing{};
  // The take-off file's rule.
  Takeoff_Rule takeoff_rule{};
  // Loading a stored item of the shape switches the entry form to round input (the round palette's shapes).
  bool circular_entry = false;
  // The 3D view shows the triangle mesh the shape's development writes: 3D描画 develops the item first.
  bool mesh_model = false;
  // How the entry form's opening button treats it.
  Opening_Entry opening_entry{};
  // How a block's piece of the shape is put on the entry form.
  Block_Piece block_piece{};
  // What the entry form's division defaults do for it.
  Division_Rows division{};
  // The first pass shows the closing-plate boxes of ends 1 and 2, ticked: the item is closed at both ends
  // unless the user takes a plate off (the chamber).
  bool closing_plate_boxes = false;
  // Two blanked (ドン) ends do not stop the MRX hand-over (the short duct and the hopper, which may be
  // closed at both ends).
  bool two_blank_ends = false;
  // A joint change sets every face of that end to the joint's kind (the inner common plate by faces,
  // whose faces each take a joint of their own).
  bool faces_follow_joint = false;
  // The top/bottom setting is entered at end 1 alone and held for end 2 as well, whose element the figure
  // reads (the louvre chamber).
  bool tenchi_held_for_end2 = false;
  // Registering the item keeps the end-plate split the entry form shows: on a register and on its copies
  // (the elbow), or on a register alone (the inner taper elbow).
  Keep_End_Split keep_end_split{};
  // The item's standard length is stored by its id among the standard plate sizes (the standard straight
  // duct); any other item stores none.
  bool standard_length_id = false;
  // The straight division marks turn with the S pipe's direction (Muki_LR3): mirrored when it turns
  // right, none when it has no direction (the divided S pipes).
  bool marks_by_s_direction = false;
  // A division mark's common-plate bar is mirrored where the mark asks it (the divided beam wrap).
  bool mirrored_division_bar = false;
  // The width label of a division stands as the outer-tapered elbows' does: 100 above the mark's outer
  // end, 100 to the right for a left-hand item, 200 to the left for a right-hand one, none without a hand.
  bool tapered_division_label = false;
  // The size boxes of a dimension pair on line 1 step aside by half a row, not a whole one (the forked
  // duct with a variable-elbow leg and an S-pipe leg, whose line-1 pairs stand close).
  bool half_row_line1_pairs = false;
  // The CAD link divides the item by the job's bend pitch when the link is set to divide (CAD設定2 = 1):
  // the plain elbow, whose division the link works out from its largest side.
  bool link_pitch_division = false;
  // The consumables of end 2 are counted on end 1's size: the item has one size along its length (the
  // straight ducts), whose second end's boxes hold no size of their own.
  bool one_size_consumables = false;
  // The ends whose closing plate takes end 1's size, bit e for end e + 1: the second end of a shape of one
  // size along its length (the straight ducts, the chamber, the sleeves), the fourth end of a cross pipe,
  // which stands opposite end 1; none: each end its own size.
  uint8_t ends_sized_as_end1 = 0;
  // The joint kinds applying the job's specification offers at its ends when the joint-list groups leave
  // it out.
  Own_Joint_Kinds own_joint_kinds{};
  // The entry form offers guide vanes once the item's sizes are complete (the plain, taper and silencer
  // elbows, whose bend the vanes stand in).
  bool guide_vanes = false;
  // Which dimension-line steps of its printed sketch join a two-box group into one text.
  Joined_Pairs joined_pairs{};
  // Its part's outline is not held to closing when the part is closed: some of its plates still miss
  // their start on sizes its check lets through (mrx6/README.md, Limits), or, for the one-stroke round
  // fittings, the dividing lines are cut as open strokes by design.
  bool open_outlines = false;
  // The pieces it lays under this shape's name (a branch's bent legs laid as a variable elbow) are not
  // held to closing, its other parts are: its check still lets sizes through that leave such a piece
  // open (mrx6/README.md, Limits). Without it, a piece laid under another shape's name is held as a
  // plate of this item.
  const char* open_pieces_of = nullptr;
};

// A shape's name and its input check, the two fields every row states itself: written `{.name = "...",
// .check = "..."}` as in a full row, where the build reads them (cmake/routed_names.cmake).
struct Shape_Names {
  const char* name = nullptr;
  const char* check = nullptr;
};

// `row` with the fields `edit` sets: a family's default row made more particular (a default row for a
// group of its shapes), with no list of the fields it leaves as they are.
template <class Edit>
constexpr Family_Shape With(Family_Shape row, Edit edit) {
  edit(row);
  return row;
}

// A shape's row as the family's default row with the shape's name, its check and what `edit` sets: a
// family whose shapes share most fields states them once and each shape's row lists only what differs.
// The default row names no shape and no check; a field the shape leaves takes the default row's value.
template <class Edit>
constexpr Family_Shape Shape_Row(const Family_Shape& defaults, Shape_Names names, Edit edit) {
  Family_Shape row = defaults;
  row.name = names.name;
  row.check = names.check;
  edit(row);
  return row;
}
constexpr Family_Shape Shape_Row(const Family_Shape& defaults, Shape_Names names) {
  return Shape_Row(defaults, names, [](Family_Shape&) {});
}

struct Shape_Family {
  const char* stem = nullptr;
  // Registers the family's checks, figures and development procedures, points the development's seams
  // that only the family calls at its builders, and does nothing else.
  void (*install)() = nullptr;
  // Clears the state of the family's own development modules and points the development's seams that only
  // the family calls back at its builders; nullptr for a family without state of its own. The
  // development's reset runs it after the shared modules' resets.
  void (*reset)() = nullptr;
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
// The shape a stored item's name stands for: the name itself, or the shape whose master spells it so
// (master_name) when no family holds the name.
std::string_view Shape_Of_Stored_Name(std::string_view stored_name);
// The name the shape master holds the shape under: its master spelling, or the name itself.
std::string_view Master_Name_Of(std::string_view shape_name);

void Reset_Shape_Family_State();

}  // namespace mrx6
