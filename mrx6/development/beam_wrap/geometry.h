// The bend geometry of the radiused (ﾊﾘﾏｷ_R) and inner-corner (ﾊﾘﾏｷ_内角) beam wraps: from the driver's size
// copies and the end allowances, the runs, bend angles, radii, straights, tangents, clearances, arc lengths
// and the developed lengths of both wrap plates, into the beam-wrap module (core/detour_state.h). Nothing
// is drawn here.
//
// A bend pair that the solvers cannot form (no tangent to the point, an arithmetic fault) ends the
// development with an error naming the side: a plate cut from a failed solve would not fit the beam.
#pragma once

namespace mrx6 {

struct Hari_Module;

// ﾊﾘﾏｷ_R: runs, end cuts, the bends of both sides (S bends, tangent bends at a sharp corner, or straights
// and quarter arcs at a side whose angle is 90), then the arc and developed lengths.
void Hari_Geometry_R(Hari_Module& m);
void Hari_Lengths_R(Hari_Module& m);
// ﾊﾘﾏｷ_内角: straights, runs, the tangent arcs (a zero tangent retried once with the radius 15 smaller) or the
// square steps of a 90 side, then the arc and developed lengths.
void Hari_Geometry_Uchi(Hari_Module& m);
void Hari_Lengths_Uchi(Hari_Module& m);

}  // namespace mrx6
