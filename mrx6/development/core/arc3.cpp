/*
 * Circle fitting leaves its results in shared arc variables, from which callers pass centre and
 * chord to pick the turning sense.
 */
#include "mrx6/development/core/arc3.h"

#include "mrx6/common/bend_geometry.h"
#include "mrx6/development/core/bend_state.h"

namespace mrx6 {

void Arc_3Point(const double& x0, const double& y0, const double& x1, const double& y1, const double& x2,
                const double& y2) {
  Circle_3Points(x0, y0, x1, y1, x2, y2, Arc3_Cx, Arc3_Cy, Arc3_R, Arc3_ChordX, Arc3_ChordY, Arc3_Angle,
                 Arc3_StartAngle, Arc3_Len);
}

const char* Arc3_Turn(double cx, double cy, double chordX, double chordY) {
  // Chord (-10, 10) with centre (-10, 0) gives 100, so "2"; a centre on the chord gives 0, hence
  // "3".
  return chordX * cy - chordY * cx > 0 ? "2" : "3";
}

}  // namespace mrx6
