/*
 * Prepares the working sizes of one development and writes its plates into the shared outline,
 * inner-shape, rib and fold streams. An entry calls Dev5_Start first, which sets up the part and
 * copies the sizes its row of kRows names into Dev5. A plate then goes through one Dev5_Plate:
 * outline from Start to Close, inner shape from Shape_Start to Shape_End. Contour moves go both to
 * the outline and into the plate's own lists, from which Close works out the area. Dev5_Part_End
 * comes last.
 */
#include "mrx6/development/set5/frame.h"

#include <cstddef>
#include <string>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/edge_words.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/rib_lines.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

// A single record shared by the entries, so two developments cannot be interleaved.
Dev5_State Dev5;

namespace {

using D = Dev5_Dims_Rec;

// The working copy of each dimension symbol, by its slot of the part's sizes; null for a symbol none of
// these shapes has.
constexpr double D::* Dims_Member(int slot) {
  switch (slot) {
    case Sym::W1: return &D::W1;
    case Sym::H1: return &D::H1;
    case Sym::W2: return &D::W2;
    case Sym::H2: return &D::H2;
    case Sym::W3: return &D::W3;
    case Sym::H3: return &D::H3;
    case Sym::W4: return &D::W4;
    case Sym::F1: return &D::F1;
    case Sym::F2: return &D::F2;
    case Sym::F3: return &D::F3;
    case Sym::F4: return &D::F4;
    case Sym::L1: return &D::L1;
    case Sym::L2: return &D::L2;
    case Sym::L3: return &D::L3;
    case Sym::L4: return &D::L4;
    case Sym::R1: return &D::R1;
    case Sym::R2: return &D::R2;
    case Sym::R3: return &D::R3;
    case Sym::R4: return &D::R4;
    case Sym::S1: return &D::S1;
    case Sym::S2: return &D::S2;
    case Sym::C1: return &D::C1;
    case Sym::C2: return &D::C2;
    case Sym::C3: return &D::C3;
    case Sym::C4: return &D::C4;
    case Sym::Sita1: return &D::Sita1;
    // Dev5_Start uses the result without testing it, so a symbol listed in kRows must have a case
    // above.
    default: return nullptr;
  }
}

// Unused places stay -1, which ends the copying in Dev5_Start. At most 20 slots fit; the longest
// list, the Y pipe's, has 19.
constexpr std::array<int8_t, 20> Syms(std::initializer_list<int> slots) {
  std::array<int8_t, 20> out{};
  out.fill(-1);
  std::size_t i = 0;
  for (int s : slots) out[i++] = static_cast<int8_t>(s);
  return out;
}

using E = Dev5_Entry;
using namespace Sym;

// The rows must stand in the order of the Dev5_Entry values, because Dev5_Row uses the value as
// the index: YKan is 7 and picks the eighth row. A new entry goes into the same place in both.
const Dev5_Entry_Row kRows[] = {
    {E::KoukakuErubo, "広角ｴﾙﾎﾞ", "Tenkai_KoukakuErubo",
     Syms({W1, W2, H1, H2, L1, L2, F1, F2, F3, C1, C2, C3, C4, Sita1}), 2, false},
    {E::KoukakuUchikakuErubo, "広角内角ｴﾙﾎﾞ", "Tenkai_KoukakuNaikakuErubo",
     Syms({W1, W2, H1, H2, L1, L2, F1, F2, F3, C1, C2, C3, C4, Sita1, R2}), 2, false},
    {E::KataRHagoita, "片Rﾊｺﾞｲﾀ", "Tenkai_KataRHagoita", Syms({W1, W2, H1, L1, R1, C1, C2}), 1, false},
    {E::HanenHagoita, "半円ﾊｺﾞｲﾀ", "Tenkai_HanenHagoita", Syms({W1, W2, H1, L1, L2, R1, C1, C2}), 1, false},
    {E::SirentE_Box, "消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型", "Tenkai_SirentE_Box",
     Syms({W1, W2, W3, W4, H1, L1, F1, F2, F3, F4, R1, R2, C1, C2, C3, C4}), 0, false},
    {E::Tankan_KanmatuKoubai, "短管_管末勾配", "Tenkai_Tankan_Kanmatsu", Syms({W1, H1, L1, L2}), 2, true},
    {E::Gakubuchi, "額縁", "Tenkai_Gakubuchi", Syms({W1, W2, H1, H2, F1, F2, F3, F4, C1, C2, S1, S2}), 0, false},
    {E::YKan, "Y管", "Tenkai_YKan",
     Syms({W1, W2, W3, H1, H2, H3, L1, L2, L3, F1, F2, R1, R2, R3, R4, C1, C2, C3, C4}), 3, false},
    {E::KoubaiBox, "勾配ﾎﾞｯｸｽ", "Tenkai_KoubaiBox", Syms({W1, H1, L1, L2, C1}), 0, false},
    {E::Hood_KakuR, "ﾌｰﾄﾞR", "Tenkai_Food", Syms({W1, H1, L1, F1, F2, R1, C1, C2, C3, C4}), 1, false},
    {E::JingasaMaru, "陣笠_丸", "Tenkai_Jingasa_Maru", Syms({W1, H1, L1, S1}), 0, false},
    {E::JingasaKaku, "陣笠_角", "Tenkai_Jingasa_Kaku", Syms({W1, H1, L1, S1}), 0, false},
    {E::SirentTankan, "消音短管", "Tenkai_SirentTankan", Syms({W1, H1, L1, L2, L3, L4, S1}), 2, false},
    {E::KoubaiHeishiban, "勾配閉止板_FG", "Tenkai_KoubaiHeishiban", Syms({W1, H1, H2}), 0, false},
    {E::HenkeiTankan, "変形短管", "Tenkai_HenkeiTankan", Syms({W1, W2, H1, L1, F1, R1, R2, C1, C2, C3, C4}), 2,
     false},
};

}  // namespace

// Edges 10 to 13 keep their text, so an entry that uses them has to set them itself.
void Edge_CutKind_Clear5() {
  for (std::size_t e = 1; e <= 9; ++e) {
    Dev5.EdgeCutS[e].clear();
    Dev5.EdgeCutE[e].clear();
  }
}

std::span<const Dev5_Entry_Row> Dev5_Rows() { return kRows; }

const Dev5_Entry_Row& Dev5_Row(Dev5_Entry entry) { return kRows[static_cast<std::size_t>(entry)]; }

void Dev5_Start(const Size_View& sizes, Dev5_Entry entry) {
  // This runs before the copying because the part set-up prepares the sizes read below.
  Tenkai_ItemSetup(sizes);
  const Dev5_Entry_Row& row = Dev5_Row(entry);
  for (int8_t slot : row.symbols) {
    if (slot < 0) break;
    Dev5.Dims.*Dims_Member(slot) = sizes[slot];
  }
  // The silencer duct draws the far half of each plate with copies of its section.
  if (entry == Dev5_Entry::SirentTankan) {
    // W2 and H2 are not in this entry's row, so without these lines they would still hold an
    // earlier item's sizes. A 400 by 300 section gives W2 = 400 and H2 = 300.
    Dev5.Dims.W2 = sizes.W1;
    Dev5.Dims.H2 = sizes.H1;
  }
  // The tests build on one another: a row with 2 ends fills ends 1 and 2 and leaves end 3 as the
  // last development left it. The short duct with a sloped end takes the flange margin for end 1
  // and the plain straight length for end 2.
  if (row.ends >= 1) {
    Dev5.TyokuSun1 = row.end1_flange ? FG_Siro[1].FG_W : TyokuSun_W1;
    Dev5.EndNo1 = 1;
  }
  if (row.ends >= 2) {
    Dev5.TyokuSun2 = TyokuSun_W2;
    Dev5.EndNo2 = 2;
  }
  if (row.ends >= 3) {
    Dev5.TyokuSun3 = TyokuSun_W3;
    Dev5.EndNo3 = 3;
  }
}

void Dev5_Part_End() {
  // The end mark takes one place of the outline and leaves the count on it.
  double at = Outline_Cnt;
  // Stream_Put moves on the count it is given, so it gets the copy; with Outline_Cnt itself the
  // run's own end mark would land one place further on.
  Stream_Put(Outline_List, at, {Op::List_End});
}

int16_t Dev5_Tuma_Split(double length) {
  // The first plate asked about decides for those after it, since the count is stored. With a
  // limit of 1000, a length of 1000 gives 1 and 1001 gives 2; a later plate of 500 then still gets
  // 2.
  if (TumaIta_Bunkatu == 0) TumaIta_Bunkatu = length > Tuma_Set.ﾂﾏ板長さ_1枚取 ? int16_t{2} : int16_t{1};
  return TumaIta_Bunkatu;
}

Dev5_Plate::Dev5_Plate(int16_t number) : number_(number) {
  // A part's kind record has room for the areas of eight plates.
  if (number < 1 || number > 8) throw Tenkai_Error(Tenkai_Msg::Internal, "Dev5_Plate " + std::to_string(number));
  // Comes after the check, so a refused number leaves no mark in the outline.
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
}

void Dev5_Angles_Start() {
  Edge_Angle1 = Edge_Angle2 = 180;
  Dev5.SetuAngle1 = Dev5.SetuAngle2 = 0;
}

// Reads Dev5 as it stands, so Dev5_Start must have run for an entry with at least one end. The
// caller gets its own copy and can change the cuts.
Strip_End Dev5_End1_Uncut() {
  Strip_End e;
  e.End = Dev5.EndNo1;
  e.Width = Dev5.Dims.H1;
  e.Tyoku = Dev5.TyokuSun1;
  e.Cut1 = e.Cut2 = Edge_Cut_None;
  return e;
}

void Dev5_Plate::Start(double x0, double y0) {
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, x0, y0});
  // Clears the angles left by the plate before; an entry that needs other angles sets them after
  // Start.
  Dev5_Angles_Start();
}

void Dev5_Plate::Edge(double dx, double dy, double flags) {
  Outline_Add(dx, dy, flags);
  x_.push_back(dx);
  y_.push_back(dy);
}

// The area takes the straight vector (dx, dy), whatever Haze_Edge writes for the seam; `length`
// does not enter it.
void Dev5_Plate::Seam(double dx, double dy, const std::string& cut_start, const std::string& cut_end,
                      const std::string& kind, double length) {
  Haze_Edge(dx, dy, cut_start, cut_end, kind, length);
  x_.push_back(dx);
  y_.push_back(dy);
}

double Dev5_Plate::Area() const {
  // Element 0 of the lists is a filler, so the number of moves is the size less one. A 1000 by 500
  // rectangle has 4 moves in 5 elements, and its 500000 mm² become 0.5 m².
  return Polygon_Area(y_, x_, static_cast<int16_t>(x_.size() - 1)) / 1000000;
}

void Dev5_Plate::Close() {
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  // Plates 1 to 8 land in elements 9 to 16. The moves must be complete by now, as later ones would
  // not be counted.
  Kind_Now[8 + static_cast<std::size_t>(number_)] = Area();
}

void Dev5_Plate::Shape_Start(double x0, double y0) {
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, x0, y0});
}

// Kei_Move writes the drawn step and Kei_Line, in Jump, the move with the pen up, the reverse of
// what their names suggest. The frame collar draws an outer edge, jumps across the mitre and draws
// the inner edge back.
void Dev5_Plate::Draw(double dx, double dy) { Kei_Move(dx, dy); }

void Dev5_Plate::Jump(double dx, double dy) { Kei_Line(dx, dy); }

void Dev5_Plate::Shape_End() {
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
  // Written even though the plate has no ribs or folds, so that those two streams keep one group
  // per plate.
  Rib_Fold_Groups_Empty();
}

// Unlike Edge_CutKind_Clear5, this also empties cut kinds 10 to 13, along with the sizes and end
// numbers.
void Reset_Dev5_State() { Dev5 = {}; }

}  // namespace mrx6
