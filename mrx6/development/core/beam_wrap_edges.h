// The seam cuts of the beam-wrap plates and the edge tables of the side plates of the radiused
// (ﾊﾘﾏｷ_R) and inner-corner (ﾊﾘﾏｷ_内角) wraps.
//
// A side plate's two long edges are seamed to the wrap plates; each long edge is a row of straight seam
// edges whose lengths are the developed lengths of the wrap plate's line between two sharp bends, with a V
// notch at each sharp bend so that the seam can follow it. Line 2 of a side plate lists line 1's edges in
// reverse with negated lengths.
#pragma once
#include <cstdint>
#include <string>

namespace mrx6 {

inline const std::string Hari_Cut_None = "カットなし";
inline const std::string Hari_Cut_Slope = "ハゼ勾配カット";
inline const std::string Hari_Cut_Square = "ハゼ直角カット";
inline const std::string Hari_Cut_V = "ハゼVノッチカット";

// The cut kinds of the wrap plate's seam edges (Hari_EdgeCut 1-13, the base cut 5 by the W ear setting)
// by Shape_Name, before each side's plate. A negative size at a tested value leaves the kinds not yet set
// empty.
void Hari_CutKinds();

// The side-plate edges of one side of a ﾊﾘﾏｷ_R (or ﾊﾘﾏｷ_内角) wrap into Hari_Edge; side 1 writes its
// edge count to count1, side 2 to count2. Sizes that match no case of the table are a development error
// naming the case.
void Hari_EdgeTbl_R(int16_t side, int16_t& count1, int16_t& count2);
void Hari_EdgeTbl_Uchi(int16_t side, int16_t& count1, int16_t& count2);
// The side-plate edges of one side of a U pipe: side 1 follows the inner edge of the U plate (turns by R1,
// R3), side 2 the outer edge (R2, R4); a notch at every sharp turn or turn without arc. The count (1-3)
// goes to count1 or count2 and to Hari_PlateOut(1); any other side sets nothing. Radii that match no
// layout are a development error naming the case.
void UKan_EdgeTbl(int16_t side, int16_t& count1, int16_t& count2);

}  // namespace mrx6
