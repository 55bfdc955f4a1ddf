// The seam cuts the beam-wrap and U-pipe plates share and the edge table of the U pipe's side plates
// (the wraps' own stand in beam_wrap/side_plates.h).
//
// A side plate's two long edges are seamed to the wrap plates; each long edge is a row of straight seam
// edges whose lengths are the developed lengths of the wrap plate's line between two sharp bends, with a V
// notch at each sharp bend so that the seam can follow it. Line 2 of a side plate lists line 1's edges in
// reverse with negated lengths.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "mrx6/development/core/detour_state.h"
#include "mrx6/development/core/plate_state.h"

namespace mrx6 {

// The base cut of the plates' seam edges by the W ear setting: sloped with ears, square without.
std::string Hari_Base_Cut();

// One edge of a side plate: its signed length along the plate and its cuts at start and end.
struct Hari_Side_Edge {
  double len;
  std::string s, e;
};
// Writes the two long sides of side plate `side` into Hari_Edge through the module's edge work record:
// each edge straight along y (DX 0, DY its length), its corners straight on (180), the running sum of
// its line's lengths. Line 1 runs from end 1, line 2 from end 2.
void Hari_Put_Side(Hari_Module& m, int16_t side, const std::vector<Hari_Side_Edge>& line1,
                   const std::vector<Hari_Side_Edge>& line2);

// The side-plate edges of one side of a U pipe: side 1 follows the inner edge of the U plate (turns by R1,
// R3), side 2 the outer edge (R2, R4); a notch at every sharp turn or turn without arc. The count (1-3)
// goes to count1 or count2 and to Hari_PlateOut(1); any other side sets nothing. Radii that match no
// layout are a development error naming the case.
void UKan_EdgeTbl(Hari_Module& m, int16_t side, int16_t& count1, int16_t& count2);

}  // namespace mrx6
