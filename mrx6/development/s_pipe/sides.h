// The two curved side plates of an S pipe: the outer plate 'Soto' along side A and the inner plate
// 'Uchi' along side B, each drawn by the variable-elbow side-plate routine from the edges along which it
// meets plate 1 and plate 2. Where a plate drops, its edge on the side plate rises or falls along the
// plate, in up to three segments with a corner angle at each segment end; the rises of an edge always add
// up to the plate's drop.
#pragma once
#include <cstdint>

namespace mrx6 {

struct Size_View;

// Both side plates, each closed with 253, after the top and bottom plates; ribCount the rib count of the
// layout (0 without ribs).
void SKan_Side_Plates(const Size_View& s, int16_t ribCount);
// The segments (run, rise, corner angles) of the side's edge on plate p (1 or 2) into
// Erubo_SotoEdge / Erubo_UchiEdge; returns the segment count.
int16_t SKan_Side_Edge(const Size_View& s, bool soto, int plate);

}  // namespace mrx6
