/*
 * Writes R8 and C7 from Print_Size through the caller's view; the base size plays no part.
 */
#include "mrx6/development/plates/sheet_sketch.h"

#include "mrx6/common/figure_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/development/core/size_view.h"

namespace mrx6 {

void Corner_Plate_Sheet_Prep(double, const Size_View& s) {
  const Size_View p{Print_Size};
  s.R8 = p.R8;
  s.C7 = p.C7;
}

}  // namespace mrx6
