// How the reports count the plates of the family's parts (the descriptor's report_plates): the plate kind
// of the part being stored (Report_Now), and whether its second sizes are its first.
#pragma once

namespace mrx6 {

// A straight duct: in two plates when its plate taking is 4, its ends alike.
void Straight_Duct_Report();
// A chamber: in one plate, its ends alike.
void Chamber_Report();

}  // namespace mrx6
