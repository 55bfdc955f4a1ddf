// The raised top edge of a fixture short pipe whose connection end is "内ﾋｮｯﾄｺ": instead of a joint
// allowance the plate's top rises by a small height over its whole width, with a further step up at each
// end of the opening the fixture sits in. Two profiles exist: one that rises over the whole left width and
// falls over the last 7 mm (Step_Notch7), one that rises over the first 20 mm and falls over the whole
// right width (Step_Notch20). Both advance L + Wo + R across the plate; the plate closes only when that is
// its top width W.
#pragma once
#include <cstdint>

namespace mrx6 {

// Appends the six relative moves of the profile to the outline of the open part, only the run along the
// collar carrying `flags`, and stores in `area` the sheet (m²) between the profile and the straight line
// from its start to its end: the polygon of the six moves closed by (-total, 0). The profile ends on the
// line of its start, so the closing move adds nothing and the area does not depend on total.
//   total the top-edge width, collar the collar (opening) width, lead / tail the widths of the raised part
//   before / after the collar, rise its height above the plate's top, step the further step at the collar.
void Step_Notch7(double total, double collar, double lead, double tail, double rise, double step, double flags,
                 double& area);
void Step_Notch20(double total, double collar, double lead, double tail, double rise, double step, int16_t flags,
                  double& area);

}  // namespace mrx6
