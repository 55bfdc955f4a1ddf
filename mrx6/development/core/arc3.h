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

// The sense an arc fitted through three points is drawn in, "2" counter-clockwise or "3" clockwise, by
// the side of its chord (chordX, chordY) its centre (cx, cy) lies on, both taken from the arc's first
// point in the drawing frame (y up, as Haze_Arc and Arc_Edge are given them). A plate's curved edge
// mostly turns one way, but where the laid-out points turn back (an S in the edge, or the points just
// past a fan triangle that opens wide round its apex) an arc drawn the usual way would put its seam on
// the plate side and sweep round the long way.
const char* Arc3_Turn(double cx, double cy, double chordX, double chordY);

}  // namespace mrx6
