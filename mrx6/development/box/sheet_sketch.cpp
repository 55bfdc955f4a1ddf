/*
 * Replaces the T box's sizes with fixed sketch proportions, keeping only which shoulder is larger.
 */
#include "mrx6/development/box/sheet_sketch.h"

#include "mrx6/common/figure_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/development/core/size_view.h"

namespace mrx6 {

void T_Box_Sheet_Prep(double, const Size_View& s) {
  const Size_View p{Print_Size};
  const double a = p.F1, b = p.F2;
  // Equal values give 300 on both sides; 400 and 250 give 300 and 200.
  s.F1 = a > b ? 300 : a < b ? 200 : 300;
  s.F2 = a > b ? 200 : 300;
  s.C1 = s.C2 = s.C3 = 250;
  s.L1 = 750;
}

}  // namespace mrx6
