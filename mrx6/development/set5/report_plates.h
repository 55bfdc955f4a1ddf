// How the reports count the plates of the family's parts (the descriptor's report_plates): the plate kind
// of the part being stored (Report_Now), and whether its second sizes are its first.
#pragma once

namespace mrx6 {

// The square hood: in two plates when it is taken in one.
void Square_Hood_Report();

}  // namespace mrx6
