// The rib lines of an angle-elbow piece: at the pitch 300 along the developed outer side, centred on it;
// each rib runs across the top and bottom plate from its point on the inner side to its point on the
// outer side, and the side plates place it at its distance along their developed side, so the ribs of the
// four plates meet. Round the bend the inner points follow the inner arc (radial lines where both arcs
// share a centre), the chamfer in proportion, or the sharp corner's zone in proportion; past the bend
// each rib is parallel to the second connection edge.
#pragma once

namespace mrx6 {

struct Size_View;

// Fills SKan_M.Kakudo_RibCount, Kakudo_RibMargin and the two point lists (sized by the count) from the
// plan. A divided wrap or a sharp outer corner gets the count and no points.
void Kakudo_Rib_Set(const Size_View& s);

}  // namespace mrx6
