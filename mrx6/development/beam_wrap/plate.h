// The wrap plate of the radiused (ﾊﾘﾏｷ_R) and inner-corner (ﾊﾘﾏｷ_内角) beam wraps: the flat plate whose two
// long edges (line 1 and line 2) carry the bends of both sides and whose short edges are the connection
// edges, with its inner shape, rib and fold groups and its sheet area.
//
// Plate frame: y along the duct from connection end 1 to end 2, x across. Line 1 starts at the end-1
// corner (the origin) and runs up to end 2 with the plate on its right; the end-2 connection edge runs
// across (+x), line 2 runs back down and the end-1 connection edge closes the contour at the origin.
#pragma once
#include <cstdint>

namespace mrx6 {

struct Hari_Module;

// One wrap plate into the current part; side (1 or 2) chooses the Part_Area element of its area,
// ribCount the rib lines of a ribbed ﾊﾘﾏｷ_R. Both sides of an item append the same contour.
void Hari_Plate(Hari_Module& m, int16_t side, int16_t ribCount);

}  // namespace mrx6
