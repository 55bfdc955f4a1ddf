// The S curve of an S pipe: both sides of the top and bottom plates solved for the variant Tenkai_Shape
// names, then the developed lengths of the two side plates, the drop angles of the plates and the
// segment paths of the radiused sides. Reads the development sizes and the straights and run the driver
// has set (core/double_bend_state.h); writes the solved records there.
//
// "S管_R": two tangent arcs per side, radii solved from the width, the offset and the run.
// "S管_R_中直": the entered bend radii joined by a straight (the two-radius solve, or the arc pair when
// the arcs overlap; an arc with a tangent straight when the far radius is 0).
// "S管_内角": an arc and a straight to a square inner corner on each side.
// "S管_両角": straight, diagonal, straight: both bends square.
// "S管_ﾀｲｺ": one arc per side (drum).
//
// Sizes for which a formula has no value (an offset of 0 for S管_R, a run longer than the arcs can turn,
// a tangent that does not exist, an arithmetic fault) are a development error naming the case: nothing
// half-solved reaches a stream.
#pragma once

namespace mrx6 {

struct Size_View;

void SKan_Curve_Solve(const Size_View& s);
// SKan_SotoLen / _UchiLen, the runs of the square and drum sides, TumaLong_SotoR / _Uchi.
void SKan_Side_Lengths();
// The drop angles (and for the radiused variants the slope angles) of plate 1 and plate 2.
void SKan_Drop_Angles(const Size_View& s);
// Empties both side paths and fills them for S管_R and S管_R_中直 with their last indexes.
void SKan_Side_Paths(const Size_View& s);

}  // namespace mrx6
