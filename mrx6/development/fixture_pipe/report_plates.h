// How the reports count the plates of the family's parts (the descriptor's report_plates): the plate kind
// of the part being stored (its report record), and whether its second sizes are its first.
#pragma once

namespace mrx6 {

struct Tenkai_Report_Rec;

// A fixture stub: in two plates when its plate taking is 3.
void Fixture_Pipe_Report(Tenkai_Report_Rec& report);

}  // namespace mrx6
