// Where the rib lines of a hopper cross its side plates (ツマ板): for the side in hand, the point where
// each rib line meets the plate's top edge and its bottom edge in the developed plate, into the side-plate
// rib tables that the side and end plates draw from (hopper/state.h: HopRib_Pt1 the top ends, HopRib_Pt2
// the bottom ends; the Bun1 / Bun2 tables for the upper and lower piece of a split side plate).
//
// X runs across the developed side plate from the line of its top edge at end 1 (toward the bottom
// edge), Y along it from its end-1 edge. Rib i lies at P = Rib_Start + (i - 1)·300 along the axis. On the
// sloped part an axial distance x becomes d(x) = x / sin(aF) along the slanted side, and the top edge
// shifts across by d / tan(aT) (the bottom edge by d / tan(aB)), so that the shift grows to the full rise
// at the end of the slope. A piece without a sloped part (S1 + S2 = L1) takes its offset as a jog of
// |F| along the plate.
#pragma once
#include <cstdint>

namespace mrx6 {

struct Size_View;

// The side s (1 or 2) of a whole side plate or of the ﾊｺﾞｲﾀ end plate: HopRib_Pt1 / HopRib_Pt2.
void TumaRib_Set(const Size_View& sizes, int16_t s);
// The upper piece of a split side plate, h1 high at end 1: its bottom ends lie on the split line.
void TumaRib_Set_Bun1(const Size_View& sizes, int16_t s, double h1, double h2);
// The lower piece, h1 high at end 1: its top ends lie on the split line.
void TumaRib_Set_Bun2(const Size_View& sizes, int16_t s, double h1, double h2);

}  // namespace mrx6
