// How the reports count the plates of the family's parts (the descriptor's report_plates): the plate kind
// of the part being stored (its report record), and whether its second sizes are its first.
#pragma once

namespace mrx6 {

struct Tenkai_Report_Rec;

// The square hood: in two plates when it is taken in one.
void Square_Hood_Report(Tenkai_Report_Rec& report);

}  // namespace mrx6
