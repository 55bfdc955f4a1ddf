// The two curved side plates of an angle-elbow piece: the outer one along the outer side and the inner
// one along the inner side, each as one contour of the current part, drawn by the curved side-plate
// routine (core/curved_sides.h) from the edge records built here. A side with a radius (or the chamfer)
// is one segment per long edge with the plate's whole drop; a sharp corner splits it into its two
// straights, each rising in proportion to its length.
#pragma once

namespace mrx6 {

struct Size_View;

// The outer, then the inner side plate, each closed with 253; the inner one ends the part's outline.
void Kakudo_Side_Plates(const Size_View& s);

}  // namespace mrx6
