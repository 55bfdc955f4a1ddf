// The development streams: the four working lists of the part being developed, the item streams that
// hold the closed parts of the item, the per-part records, and the operations every development appends
// through. A part's life: the run heads it (98, part number), the development appends its plates, and
// Part_Close ends the lists, mirrors the pieces cut face down and copies everything into the part's slot
// of the item streams, which the view draws and the hand-over files are written from.
//
// Lists are flat runs of Doubles: an op code followed by its operands. Outline codes:
//   98 n        part header (n = the running part number), always at indexes 0 and 1
//   99          start of a piece (one plate); 253 ends it; 254 ends the part's list (written by the close)
//   4 x y       contour start, absolute; followed by 6 r it is the centre of a round plate
//   5 x y       start of an opening's contour, absolute (Port_Add)
//   1+flags dx dy   straight segment by a relative move; flags 256 first and 512 last segment of a
//               curve run, 1024 edge-mark end, 2048 edge-mark start, 4096 seam strip. Stored codes:
//               1, 257, 513, 1025, 2049, 3073, 4097
//   2 / 3 dx dy cx cy   arc to (dx, dy), centre (cx, cy), both relative to the current point;
//               2 counter-clockwise, 3 clockwise
//   6 r         full circle about the current point;  8 x y  small hole (diameter 5 or less), absolute
// Kei_List (inner-shape lines): 99, 4 x y (absolute pen-up), 1 dx dy (drawn), 20 dx dy (pen-up move),
//   arcs 2 / 3, 254 after each piece; no header.
// Rib_List: 98 n, then per piece 99, 4 dx dy (pen-up move), 10 dx dy (rib line), 253; 254 at the end.
// Ori_List: 98 n, then per piece 99, 4 dx dy, 10 / 20 / 30 dx dy (fold kinds 1-3), 253; 254 at the end.
//
// Every append checks its room: a list that would overflow, a part slot outside 1-5 or an unterminated
// list ends the run with Tenkai_Error, never a write out of bounds.
#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "formats/handover_files.h"

namespace mrx6 {

struct Size_View;

// ---- Op codes, by what the entry means. They are written to the hand-over files that Ruza reads, so
// their values are fixed. One value may mean one thing in one list and another in the next (4 starts a
// contour in the outline, moves the pen in the rib and fold lines; 254 ends a piece's inner-shape lines
// and a part's other lists): each meaning has its own name.
namespace Op {
inline constexpr double Line = 1;           // (dx, dy): straight segment; in the outline plus its flags
// The outline's straight segments with their flags added, as they are stored.
inline constexpr double Line_Curve_First = 257;  // first segment of a run standing for a curve
inline constexpr double Line_Curve_Last = 513;   // last segment of such a run
inline constexpr double Line_Mark_End = 1025;    // segment that ends a marked edge run
inline constexpr double Line_Mark_Start = 2049;  // segment that starts a marked edge run
inline constexpr double Line_Mark_Both = 3073;   // both edge marks on one segment
inline constexpr double Line_Seam = 4097;        // segment of a seam strip (ハゼ)
inline constexpr double Arc_CCW = 2;        // (dx, dy, cx, cy): arc turning counter-clockwise
inline constexpr double Arc_CW = 3;         // (dx, dy, cx, cy): arc turning clockwise
inline constexpr double Start_Point = 4;    // (x, y) absolute: a contour's start (outline), the first point (Kei)
inline constexpr double Pen_Move = 4;       // (dx, dy): pen-up move of the rib and fold lines
inline constexpr double Opening_Start = 5;  // (x, y) absolute: start of an opening's contour
inline constexpr double Circle = 6;         // (r): full circle about the current point
inline constexpr double Small_Hole = 8;     // (x, y) absolute: round hole of diameter 5 or less
inline constexpr double Rib_Line = 10;      // (dx, dy): rib line segment
inline constexpr double Fold_Kind1 = 10;    // (dx, dy): fold segments of kinds 1, 2 and 3
inline constexpr double Fold_Kind2 = 20;
inline constexpr double Fold_Kind3 = 30;
inline constexpr double Kei_Pen_Move = 20;  // (dx, dy): pen-up move of the inner-shape lines
inline constexpr double Part_Head = 98;     // (n): part header, n the running part number
inline constexpr double Piece_Start = 99;   // start of one piece (plate)
inline constexpr double Piece_End = 253;    // end of a piece's contours, rib or fold lines
inline constexpr double List_End = 254;     // end of a part's outline, rib or fold list
inline constexpr double Kei_Piece_End = 254;  // end of a piece's inner-shape lines
inline constexpr double File_End = formats::End_Mark;  // end of a hand-over file, never in a list
}  // namespace Op

// ---- Working lists of the current part. Each holds indexes 0-30000; its count is the next free index.

// A KD joint lays a notch every few centimetres along its edge, so a branch or a hopper of several metres
// with KD ends needs more than the 5,001 places the lists once had (a Y管 of 6 m legs lays some 5,600).
inline constexpr std::size_t Tenkai_List_Size = 30001;
// The fold record of a part on file runs to its 5,001st place, whatever the part holds: the unused tail
// goes with it, and the nesting program reads the record at that length. Only a fold list of more than
// 5,000 values would run further, to its own end.
inline constexpr int Tenkai_Fold_Span = 5001;

// A working list: an array of Tenkai_List_Size numbers that remembers how far into it anything has
// reached since it was last cleared, so that clearing it for the next part clears only that far. A part
// writes a few hundred numbers at most, and the lists are cleared at every part of every item: clearing
// all four whole was a tenth of a hand-over's time. Everything beyond the reach is zero, as in a list
// cleared whole.
class Tenkai_List {
 public:
  using value_type = double;
  using size_type = std::size_t;
  using const_iterator = const double*;

  double& operator[](std::size_t i) {
    if (i >= reach_) reach_ = i + 1;
    return values_[i];
  }
  const double& operator[](std::size_t i) const { return values_[i]; }
  // Read-only walks: everything written goes through the index, which keeps the reach.
  const double* begin() const { return values_.data(); }
  const double* end() const { return values_.data() + Tenkai_List_Size; }
  const double* data() const { return values_.data(); }
  static constexpr std::size_t size() { return Tenkai_List_Size; }
  // One past the furthest entry reached since the last clear; every entry from there on is +0.
  std::size_t reach() const { return reach_; }
  void fill(double v) {
    std::fill_n(values_.data(), v == 0 ? reach_ : Tenkai_List_Size, v);
    reach_ = v == 0 ? 0 : Tenkai_List_Size;
  }
  bool operator==(const Tenkai_List& other) const { return values_ == other.values_; }

 private:
  std::array<double, Tenkai_List_Size> values_{};
  std::size_t reach_ = 0;
};

extern Tenkai_List Outline_List;  // the cut outline: plate contours, openings, holes
extern double Outline_Cnt;
extern Tenkai_List Kei_List;  // inner-shape lines (内形状), e.g. the corner lines between faces
extern double Kei_Cnt;
extern Tenkai_List Rib_List;  // rib lines (ﾘﾌﾞ線)
extern double Rib_Cnt;
extern Tenkai_List Ori_List;  // fold lines (折線)
extern double Ori_Cnt;

// ---- Per-part records, filled by the part set-up and the developments and copied whole at the close.

// Kind record, 39 Doubles as 種類.dat holds them (formats::kind names the values): 0 = 99.0, 1 running
// part number, 2 quantity, 3 入力ＩＤ, 4 shape id, 5 part index, 6 running part counter, 7 material code,
// 8-16 plate areas (9-16 = plates ① to ⑧, m²), 19 rib flag, 20 cut face (0 ウラ面, 1 オモテ面), 38 = 254.0.
using Tenkai_Kind_Rec = formats::Kind_Record;

// Report record (展開帳票): the texts are 40 characters on file.
struct Tenkai_Report_Rec {
  std::string 現場名;
  std::string 単品番号1;
  double 単品番号2 = 0;
  double W1 = 0, W2 = 0, H1 = 0, H2 = 0;
  double Ita_Kind = 0;  // plate-count kind of the part: 1, 2 or 3 (Report_Kind_Set)
};

// Display-order record (表示順), 130 Doubles: 0 = 99.0, 1 the item's sequence number, 2 its 入力ＩＤ,
// entries 0-20 of five Doubles from element 3 (Order_Entry gives an entry's first element), 129 = 254.0.
using Tenkai_Order_Rec = formats::Order_Record;
using formats::Order_Entry;

// One text of a part's marking: two lines of up to 40 characters with their places and angle.
struct Tenkai_Marking_Entry {
  std::string Text1, Text2;
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  double Angle = 0;  // degrees
  int16_t Len1 = 0, Len2 = 0;  // character counts; 0 = no text
  bool operator==(const Tenkai_Marking_Entry&) const = default;
  // Every member as a new entry has it; the texts keep their room.
  void Clear();
};
// Marking record of a part: the print-and-display texts and the marking texts, entries 0-8 each.
struct Tenkai_Marking_Rec {
  double Mark = 0;        // 99.0 when filled
  double Part_Total = 0;  // the running part counter
  std::array<Tenkai_Marking_Entry, 9> Print{};
  std::array<Tenkai_Marking_Entry, 9> Marking{};
  double End_Mark = 0;  // 254.0 when filled
  double ﾏｰｷﾝｸﾞ横 = 0, ﾏｰｷﾝｸﾞ縦 = 0, 印刷表示横 = 0, 印刷表示縦 = 0;
  std::array<std::array<double, 2>, 9> Ref_Point{};  // (x, y) of entries 0-8
  int16_t ﾏｰｷﾝｸﾞ印字設定 = 0;
  bool operator==(const Tenkai_Marking_Rec&) const = default;
  // Every member as a new record has it, the texts keeping their room: the records are cleared for every
  // part slot of every item, and a new record assigned over one made and dropped eighteen entries' texts.
  // A member added above is cleared here too.
  void Clear();
};

extern Tenkai_Kind_Rec Kind_Now;
extern Tenkai_Marking_Rec Marking_Now;
extern Tenkai_Report_Rec Report_Now;
extern Tenkai_Order_Rec Order_Now;

// ---- Item streams: parts 1-5 of the item (slot 0 is never used).

inline constexpr int Tenkai_Part_Slots = 6;

// One item stream: indexes 0-30000 for each part slot, stored with the part varying fastest (element
// (part, j) at part + 6·j), as the hand-over writers expect. An index outside raises Tenkai_Error.
class Tenkai_Item_Stream {
 public:
  double& operator()(int part, int j) {
    if (part < 0 || part >= Tenkai_Part_Slots || j < 0 || j >= static_cast<int>(Tenkai_List_Size)) Out_Of_Range(part, j);
    int& reach = reach_[static_cast<std::size_t>(part)];
    if (j >= reach) reach = j + 1;
    return data_[Slot(part, j)];
  }
  double operator()(int part, int j) const {
    if (part < 0 || part >= Tenkai_Part_Slots || j < 0 || j >= static_cast<int>(Tenkai_List_Size)) Out_Of_Range(part, j);
    return data_[Slot(part, j)];
  }
  // One past the part's last entry that is not 0 (0 when the part is empty or outside 0-5). Walks of a
  // stream pass over 0 without a change, so they may stop there instead of walking the empty rest.
  int Used_End(int part) const;
  // One past the last entry of the part that was ever handed out for writing since the last Erase:
  // every entry from there on holds +0. A copy into the part may leave such entries as they are when it
  // would write +0 there.
  int Reach(int part) const { return part < 0 || part >= Tenkai_Part_Slots ? 0 : reach_[static_cast<std::size_t>(part)]; }
  // An item develops a few hundred values a part, so only what was written is cleared, not the whole
  // stream of all six parts.
  void Erase();

 private:
  static std::size_t Slot(int part, int j) {
    return static_cast<std::size_t>(part) + static_cast<std::size_t>(Tenkai_Part_Slots) * static_cast<std::size_t>(j);
  }
  [[noreturn]] static void Out_Of_Range(int part, int j);
  std::array<double, Tenkai_Part_Slots * Tenkai_List_Size> data_{};
  std::array<int, Tenkai_Part_Slots> reach_{};
};

extern Tenkai_Item_Stream Item_Zahyou;  // outlines (座標)
extern Tenkai_Item_Stream Item_Kei;     // inner-shape lines, always copied whole
extern Tenkai_Item_Stream Item_Rib;     // rib lines
extern Tenkai_Item_Stream Item_Ori;     // fold lines, with a doubled 99 collapsed
// Index of each stored part's end mark: the 254 of the outline, the rib list's 254 that two zeros
// follow, the last copied position of the fold list (near 5000, the fold span: the whole of it moves up).
extern std::array<double, Tenkai_Part_Slots> Item_Zahyou_Last, Item_Rib_Last, Item_Ori_Last;
extern std::array<Tenkai_Kind_Rec, Tenkai_Part_Slots> Item_Kind;
extern std::array<Tenkai_Marking_Rec, Tenkai_Part_Slots> Item_Marking;
extern std::array<Tenkai_Report_Rec, Tenkai_Part_Slots> Item_Report;
extern std::array<Tenkai_Order_Rec, Tenkai_Part_Slots> Item_Order;

// ---- Part bookkeeping. The running part number is Tenkai_Item_Seq (mrx6/shell/startup.h): it follows
// every 98 header and is raised by Part_Next, never reset by a run.

// (0) the number of parts of the item, (1) the current part, the slot the next close writes (0 is taken
// as 1).
extern std::array<int16_t, 2> Part_Count;
// A second running counter kept in step with Tenkai_Item_Seq; the part set-up copies it into the kind
// record. 1 at start.
extern double Part_Serial;

// Round pieces of a one-stroke round development (records 0-15; the count of pieces stands in record 1).
// The close turns them into the display-order entries.
struct Maru_Piece_Rec {
  std::string Name;
  int16_t Count = 0;
  int16_t Index = 0;
  double A = 0, B = 0, C = 0;
};
extern std::array<Maru_Piece_Rec, 16> Maru_Piece_List;

// ---- Edge state set by a development just before a seam-edge or connection-edge call and never reset
// by the edges themselves; the next edge of the same kind finds what the last one left.

// Edge marks of the next main run: 0, 1024, 2048, 3072, 4096 or 5120.
extern double Edge_Flag;
// Corner angles at the start and at the end of the edge: 180 for a straight continuation, 90 for a
// right-angled corner.
extern double Edge_Angle1, Edge_Angle2;
// Left by the last seam edge appended: its seam allowance, and the run of its start cut (a connection
// corner with a slope cut sets the run anew).
extern double Haze_Siro;
extern double Cut_Run_S;

// One past the list's last entry that is not +0 (List_Written_End), or not 0 of either sign
// (List_Used_End). A working list holds a few hundred values of its 5,001: the empty rest is passed
// over eight at a time.
int List_Written_End(std::span<const double> list);
int List_Used_End(std::span<const double> list);

// ---- Appends. Each writes at its list's count and raises the count by the values written.

// The values as they stand at list(count), count + their number: the codes and operands that have no
// append of their own (piece marks, contour starts, end marks).
void Stream_Put(Tenkai_List& list, double& count, std::initializer_list<double> values);
void Stream_Put(std::span<double> list, double& count, std::initializer_list<double> values);
// (flags + 1, dx, dy) to Outline_List; a zero move is stored too (the close drops a plain one).
void Outline_Add(double dx, double dy, double flags);
// (code, a, b, c, d) to Outline_List; an arc passes (dx, dy, cx, cy, 2 or 3).
void Outline_Add5(double a, double b, double c, double d, double code);
// (6, r) to Outline_List: a full circle about the current point.
void Circle_Add(const double& r);
// (6, d / 2) to Outline_List; x and y are not used.
void Circle_Add_D(const double& x, const double& y, const double& d);
// An opening at (x, y): "丸" of diameter w (a small hole (8, x, y) when w <= 5), "四角" of h across and w
// high cut clockwise from the middle of its left side; any other kind leaves only (5, x, y) for the
// caller's contour.
void Port_Add(const double& x, const double& y, const double& h, const double& w, const std::string& kind);
// (code, x, y) at list(count), count + 3; nothing when x and y are both exactly 0. The list may be a
// working list or a primitive's local move list.
void Tenkai_Add(double x, double y, double code, Tenkai_List& list, double& count);
void Tenkai_Add(double x, double y, double code, std::span<double> list, double& count);
// (Val(code), x, y, c, d), count + 5; nothing when x and y are both exactly 0.
void Tenkai_Add5(double x, double y, double c, double d, Tenkai_List& list, double& count,
                 const std::string& code);
void Tenkai_Add5(double x, double y, double c, double d, std::span<double> list, double& count,
                 const std::string& code);
// Inner-shape lines: Kei_Move appends a drawn line (1, x, y), Kei_Line a pen-up move (20, x, y). Both
// close the open corner-allowance record and the open sheet-area entry.
void Kei_Move(const double& x, const double& y);
void Kei_Line(const double& x, const double& y);
// The inner-shape lines beyond a connection end `width` long along the unit step (ux, uy): the end line,
// back without drawing, out by the flange margin along (nx, ny), the parallel line, and back to the end
// line, so the pen ends where the end line ends.
void Kei_End_Box(double width, double ux, double uy, double margin, double nx, double ny);
// (4, x, y) and (10, x, y) to Rib_List.
void Rib_Move(const double& x, const double& y);
void Rib_Line(const double& x, const double& y);
// (4, x, y) to Ori_List.
void Ori_Move(const double& x, const double& y);
// A fold segment: kind 20000, 30000, 40000 is stored as code 10, 20, 30; any other kind appends only
// (x, y).
void Ori_Line(const double& x, const double& y, const double& kind);

// ---- Contours as the hand-over reader walks them.

// One contour of a piece that does not come back to its start: where it begins in Outline_List (its
// 4 or 5) and by how much its last point misses that start.
struct Contour_Gap {
  int at = 0;
  double dx = 0, dy = 0;
  int last_line = -1;  // where the contour's last straight move stands (its code), -1 when it has none
  double Size() const { return std::hypot(dx, dy); }
};
// The contours of the outline from `from` to `to` (a part's or one piece's entries) that miss their
// start by more than `tolerance`, walked as Ruza builds them: a contour begins at each start point (4)
// or opening start (5) and runs through the relative moves of its segments and arcs to the next start
// or the piece's end; a start followed by a full circle is a round plate or hole, closed; a small hole
// (8) is no contour.
std::vector<Contour_Gap> Outline_Gaps(int from, int to, double tolerance);
// How far a contour may miss its start: the arcs and triangles a plate is laid from leave a few
// hundredths; a plate that misses by more has lost or doubled an edge, and cut on a machine it is scrap.
inline constexpr double Outline_Close_Tolerance = 0.5;
// A contour that misses its start by no more than the tolerance is closed: its last straight move takes
// the gap up, so that what is cut and handed over comes back to its start exactly (the rest of the
// contour moves with it, its arcs unchanged). A gap under a nanometre is left as it stands.
inline constexpr double Outline_Noise_Least = 1e-9;
void Outline_Gap_Close(const Contour_Gap& gap);
// Whether the shape's outlines are held to closing: all but those whose row says their outlines are
// still open on some sizes (open_outlines).
bool Outline_Guarded(const std::string& shape);
// Whether the part being closed is held to closing: while the row of the shape it is laid as holds it. A
// piece laid under another shape's name (a branch's bent leg developed as a variable elbow, a divided
// elbow's pieces) is a plate of the item entered, held unless the item's row leaves the pieces of that
// name open (open_pieces_of), and refused as the item's plate.
bool Part_Guarded();
// The part's outline as Part_Close finishes a part it holds: a contour that misses its start by more than
// the tolerance ends the run with Plate_Open, naming `shape` and the larger gap (x, y, mm), so the item is
// registered without its plasma area and left out of the hand-over like any item that does not develop. A
// part with a top or bottom offset is held as any other. Within the tolerance each contour is closed.
void Outline_Closed_Check(const std::string& shape);
// The same for one plate laid from `start` (its piece mark) to the list's count, before its piece end,
// whatever the shape: for a development that holds one of its plates to closing on its own.
void Laid_Contour_Check(int start);

// ---- Part life cycle.

// Erases the working lists, raises the running part number and Part_Serial, and heads the outline,
// rib and fold lists with (98, part number). Part_Count is the run's.
void Part_Next();
// Ends the outline, rib and fold lists with 254 (the counts stay on the end marks); an outline that had
// no header (index 0 not above 0 before the marks) stops there and nothing is stored. Otherwise checks
// that its contours close (Outline_Closed_Check), mirrors the pieces for the cut face by the part's sizes
// (the block the run handed the part's procedures) and stores the part.
void Part_Close(const Size_View& sizes);
// Copies the working lists and records into slot Part_Count(1): a plain zero segment (1, 0, 0) of the
// outline leaves 0, 0, 0; a 99 directly after a 99 is dropped from the fold lines; the rib lines are
// copied up to the 254 that two zeros follow; the last indexes are set.
void Part_Store();
// The plate-count kind of Report_Now from Tenkai_Shape and the plate-taking settings.
void Report_Kind_Set();
// The report count of a flat or one-stroke plate: two plates (a descriptor's report_plates, shared by the
// plates, the round fittings and the later special shapes).
void Two_Plate_Report(Tenkai_Report_Rec& report);
// Order_Now's entries 1-n from Maru_Piece_List (running sums of a and b, c, 0, 1.0).
void Order_Fill();
// Erases the item streams and the kind and marking records of parts 1-5 before a run.
void Parts_Clear();

void Reset_Tenkai_Streams_State();

}  // namespace mrx6
