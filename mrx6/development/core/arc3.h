// The circle through three points of a developed curved edge, as the dropping plates lay a curve flat:
// each run of three consecutive points becomes one arc from the first point to the third, described by
// the eight values Arc3_Cx .. Arc3_StartAngle of the elbow module (core/bend_state.h), which the next
// call overwrites. The turning sense is the caller's: the central angle lies between 0 and 180.
#pragma once

namespace mrx6 {

// Fills Arc3_Cx = cx - x0, Arc3_Cy = y0 - cy, Arc3_R, the chord Arc3_ChordX/Y from the first point to the
// last, the central angle Arc3_Angle over that chord, the arc length Arc3_Len and the start angle
// Arc3_StartAngle = |atan(Arc3_Cy / Arc3_Cx)| in degrees. Three points on one line, or a first point
// straight above or below the centre, have no such arc: MathError, which ends the development.
void Arc_3Point(const double& x0, const double& y0, const double& x1, const double& y1, const double& x2,
                const double& y2);

}  // namespace mrx6
