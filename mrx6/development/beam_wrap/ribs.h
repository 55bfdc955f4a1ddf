// The rib lines of a radiused beam wrap (ﾊﾘﾏｷ_R), laid out before any plate is drawn. Ribs lie 300 apart
// measured along the outer edge of each bend; the point on the inner edge follows by the ratio of the two
// edges' lengths in that bend, so a rib crosses a bend radially; on the straights at the ends and in the
// middle both edges count one to one. Edge A of the wrap plate is the outer edge of the first bend of side 1
// and of the second bend of side 2, edge B the other one. The ribs span (N - 1) · 300 centred on the outer
// length T, N = Int(T / 300 + 0.9) - 1.
//
// Plate frame: origin at edge A's corner at end 1, y along the straight at end 1, edge B starting at x = H1.
// A pitch that runs into a bend where the edge is the inner one is converted by that bend's ratio; on edge
// B's straight at end 2 the ribs continue from the end of the last bend along +y one to one.
#pragma once
#include <cstdint>

namespace mrx6 {

struct Size_View;

struct Hari_Module;

// The rib count into count and the points of every rib on edge A and edge B (Hari_RibA, Hari_RibB, sized
// for the count).
void Hari_R_Ribs(const Size_View& s, Hari_Module& m, int16_t& count);
// The rib points on the two long edges of the side plate of one wrap side: side 1 from edge A into
// Hari_RibC, Hari_RibD, side 2 from edge B into Hari_RibE, Hari_RibF, and both into the side-plate
// development's rib points. Each edge leans by its slope angle towards its sign; edge 2 lies W1 across.
// Any other side does nothing.
void Hari_R_RibSide(const Size_View& s, Hari_Module& m, int16_t side, int16_t count, double sign1, double sign2, double slope1, double slope2);

}  // namespace mrx6
