// The state shared by the developments of branches, T and cross pipes, two-plate hoppers, silencer elbows
// and fixture stubs: the bank of cut-kind slots their seam edges take their corner cuts from, the values of
// the connection edge in hand, and the seam-edge tables they hand to the side-plate routines. A
// development writes them and its own callees read them before it returns; no two developments run at
// once. Nothing here is cleared between runs except as each development clears it, so a value keeps what
// the last development left.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "mrx6/development/core/plate_state.h"

namespace mrx6 {

// ---- Cut-kind slots: 32 words, indices 0-31. A development empties them (Cut_Slots_Clear), decides the
// start and end cut of each seam edge, stores the words here and hands the slots to the seam edges.
inline constexpr std::size_t Cut_Slot_Count = 32;
extern std::array<std::string, Cut_Slot_Count> Cut_Slots;
// Empties slots 0-15 and 18-31. Slots 16 and 17 (the T pipe's back-side straight at end 1) keep their
// words: the T pipe sets them itself on every path.
void Cut_Slots_Clear();

// The ear word of an ear setting (Mimi_Set element 1 single seam, 2 double seam): a sloped cut where the
// seam has ears or half ears (2, 3), a square cut where it has none.
std::string Ear_Word(int16_t element);

// ---- The connection edge in hand: the cut words at its start and end, its corner angles there; the
// straight lengths that the first and the second connection end take off the plate, and their end numbers.
extern std::string Setu_Cut1, Setu_Cut2;
extern double Setu_Angle1, Setu_Angle2;
extern double Tyoku_Len1, Tyoku_Len2;
extern int16_t Setu_No1, Setu_No2;

// ---- Seam-edge tables of the side plates. One segment of a side plate's seam edge: its vector, its
// length, the cut words at its start and end and its corner angles there.
struct Tuma_Seg {
  double dx = 0, dy = 0, length = 0;
  std::string Cut_S, Cut_E;
  double Angle_S = 0, Angle_E = 0;
};
// Element (k, s): segment k (1-3) of seam side s (1 or 2). Side 1 is held in contour order; side 2 so that
// the plate draws it from the highest segment down with (dx, -dy).
using Tuma_Seg_Table = std::array<std::array<Tuma_Seg, 3>, 4>;
inline constexpr int16_t Tuma_Seg_Max = 3;
// The T pipe's end-1 corner (LD), end-2 corner (LU) and back side (RZ); the cross pipe's four corners
// (LD, LU, RD, RU).
extern Tuma_Seg_Table Tuma_Seg_LD, Tuma_Seg_LU, Tuma_Seg_RZ, Tuma_Seg_RD, Tuma_Seg_RU;

void Reset_Tenkai_Shape3_State();

}  // namespace mrx6
