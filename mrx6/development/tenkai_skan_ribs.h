// The rib lines of a radiused S pipe (S管_R, S管_R_中直), laid out before any plate is drawn. Ribs lie 300
// apart along the outer side of each bend: along side A from end 1 to the middle of the straight between
// the bends, along side B from there to end 2; the point on the other side follows by the ratio of the two
// sides' lengths in that half, so a rib crosses the plate radially in the bends. The ribs span
// (N - 1) · 300 centred on the outer length T, N = Int(T / 300 + 0.9) - 1.
//
// Where a pitch runs past the next half of the curve, the part of it lying on the other side's half is
// converted by that half's ratio and lengths on the straights at the ends count one to one.
#pragma once
#include <cstdint>

namespace mrx6 {

// Lays out the ribs of both sides of the plate into SKan_RibPos1 (side A) and SKan_RibPos2 (side B),
// sized for them; count receives N (0 or less: no rib).
void SKan_Rib_Pos(int16_t& count);
// The rib points on the two long edges of one side plate from that side's plate ribs: side 1 the outer
// plate (SKan_RibEnd1A, 1B), side 2 the inner one (2A, 2B); any other side does nothing. Each edge leans by
// its slope angle, towards sign1 (plate-1 edge) or sign2 (plate-2 edge, which lies H1 across).
void SKan_Rib_Side(int16_t side, int16_t count, double sign1, double sign2, double slope1, double slope2);

}  // namespace mrx6
