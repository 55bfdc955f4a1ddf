/*
 * Puts R1 in the first width's place and passes W2, H1 and H2 on unchanged.
 */
#include "mrx6/development/plates/report_sizes.h"

namespace mrx6 {

Part_Report_Sizes Cut_Round_Report_Sizes(const Size_View& s) { return {s.R1, s.W2, s.H1, s.H2}; }

}  // namespace mrx6
