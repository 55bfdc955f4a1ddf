/*
 * Lengthens short pieces in Print_Size itself: at W1 3000, L1 150 becomes 200; at W1 3001 it stays
 * 150.
 */
#include "mrx6/development/straight/sheet_sketch.h"

#include "mrx6/common/report_state.h"
#include "mrx6/development/core/size_view.h"

namespace mrx6 {

void Straight_Sheet_Prep(double, const Size_View&) {
  const Size_View p{Print_Size};
  if (p.W1 <= 3000 && p.L1 <= 200) p.L1 = 200;
}

}  // namespace mrx6
