// The square-cornered beam wrap (ﾊﾘﾏｷ_両角): its wrap plates are folded from flat panels, so each side is
// triangulated from the true distances between the panel corners, and the long edges of each wrap plate
// are laid out edge by edge from those triangles.
//
// Plate frame as for the other wraps: y along the duct from end 1 to end 2, x across; line 1 runs from the
// end-1 corner up to end 2, line 2 back from end 2 to end 1. A long edge is a collar, a slope, the middle
// run, a second slope and a second collar, each of which may be missing.
//
// A size that matches no edge layout (a collar beyond its run, a collar without its drop) and an
// impossible triangle (a side longer than the other two together, a root of a negative) are development
// errors: a panel cut from them twists when it is folded.
#pragma once
#include <cstdint>

namespace mrx6 {

struct Hari_Module;

// Runs, straights, offsets, slanted panel lengths, per side the triangulation into Hari_Pt(1..64) and
// the wrap-plate edges (edge numbers into Hari_PlateOut 4-9 and 10-15), then the developed lengths.
void Hari_Geometry_Ryo(Hari_Module& m);

// Both long edges of the wrap plate of one side into Hari_WrapEdgeTbl(side, line, edge): vector, length,
// cuts, end angles, end points and running lengths; the six edge numbers of line 1 (before the middle,
// the middle, the last) and of line 2.
void Hari_Ryo_Edges(Hari_Module& m, int16_t side, double sideA, double sideB, int16_t& first1, int16_t& mid1, int16_t& last1,
                    int16_t& first2, int16_t& mid2, int16_t& last2);

// One wrap plate of the side from its edge table: the outline with its seams and connection edges, the
// inner shape, the fold lines between the corners of the two long edges (kind 30000 across a panel, 20000
// along a diagonal) and the sheet area into Part_Area(side).
void Hari_Plate_Ryo(Hari_Module& m, int16_t side, double sideA, double sideB, int16_t first1, int16_t mid1, int16_t last1,
                    int16_t first2, int16_t mid2, int16_t last2);

// The edge counts of the side plates of the square-cornered wrap: the top plate's count1 edges per line,
// top1 before and top2 after its middle edge, topMid 1; the bottom plate's countA and countB edges (line 1,
// line 2), bot1, botMid 1 and bot2 on line 1.
struct Hari_Ryo_Edge_Counts {
  int16_t count1 = 0, countA = 0, countB = 0;
  int16_t top1 = 0, topMid = 0, top2 = 0;
  int16_t bot1 = 0, botMid = 0, bot2 = 0;
};
// The side-plate edges of the square-cornered wrap into Hari_Edge: side 1 the top plate, seamed to line 1
// of both wrap plates (writes count1 and the top counts); side 2 the bottom plate, seamed to their line 2
// (writes countA, countB and the bottom counts). Each edge is skewed by the offset of the wrap plate it
// follows, so it runs the true length of that edge.
void Hari_EdgeTbl_Ryo(Hari_Module& m, int16_t side, Hari_Ryo_Edge_Counts& n);

}  // namespace mrx6
