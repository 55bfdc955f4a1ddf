/*
 * Gives both widths, then both heights, with end 2 leading.
 */
#include "mrx6/development/elbow/report_sizes.h"

namespace mrx6 {

Part_Report_Sizes Elbow_Report_Sizes(const Size_View& s) { return {s.W2, s.W1, s.H2, s.H1}; }

}  // namespace mrx6
