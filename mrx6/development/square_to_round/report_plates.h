// How the reports count the plates of the family's parts (the descriptor's report_plates): the plate kind
// of the part being stored (Report_Now), and whether its second sizes are its first.
#pragma once

namespace mrx6 {

// The square-to-round piece: in three plates when it is taken in one.
void Square_To_Round_Report();

}  // namespace mrx6
