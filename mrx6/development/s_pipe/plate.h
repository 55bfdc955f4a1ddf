// The flat top or bottom plate of an S pipe (plate variant "平角S菅両R"): a plate that does not drop
// between its ends lies flat, so its pattern is the S-shaped plan itself. One call appends one closed
// outline (single seams along both long sides, the bends as arcs, the connection edges of both ends), the
// plate's lines without allowances with a box beyond each end for the end's straight, the rib lines of
// the radiused variants, an empty fold group, and the plate's area.
//
// The outline runs up side A from end 1 to end 2, across end 2, down side B and back across end 1. A
// straight next to an end too short for a seam (Corner_RightCut_S of that end -1) is drawn without seam and
// its connection edge cut square.
#pragma once
#include <cstdint>

#include "mrx6/development/core/arc_edges.h"

namespace mrx6 {

struct Size_View;

// ribCount: the rib count of the layout (0 without ribs); plateNo: 1 or 2, the Part_Area entry written.
void SKan_Plate_HiraR(const Size_View& s, int16_t ribCount, int16_t plateNo);

}  // namespace mrx6
