/*
 * Shortens arm lengths for the printed sketches of two branch shapes, each limit chosen by W1.
 * Both functions ignore their arguments and write through a view of Print_Size, so later readers
 * of it see the capped sizes. Angles other than 90 change nothing.
 */
#include "mrx6/development/branch/sheet_sketch.h"

#include <algorithm>

#include "mrx6/common/report_state.h"
#include "mrx6/development/core/size_view.h"

namespace mrx6 {

namespace {

void Branch_Sheet_Cap(double& size, double at_most) { size = std::min(size, at_most); }

}  // namespace

void Two_Way_KR_Sheet_Prep(double, const Size_View&) {
  const Size_View p{Print_Size};
  if (p.Sita1 != 90) return;
  const double W = p.W1;
  if (W <= 200) {
    // A cap only lowers: C1 = 600 becomes 400, C2 = 150 stays.
    Branch_Sheet_Cap(p.C1, 400), Branch_Sheet_Cap(p.C3, 400), Branch_Sheet_Cap(p.C2, 200), Branch_Sheet_Cap(p.C4, 200);
  } else if (W <= 300) {
    Branch_Sheet_Cap(p.C1, 400), Branch_Sheet_Cap(p.C3, 400), Branch_Sheet_Cap(p.C2, 175), Branch_Sheet_Cap(p.C4, 175);
  } else if (W <= 800) {
    Branch_Sheet_Cap(p.C1, 500), Branch_Sheet_Cap(p.C3, 500), Branch_Sheet_Cap(p.C2, 200), Branch_Sheet_Cap(p.C4, 200);
  } else {
    // Above 800, C2 and C4 follow their own leg's width: W2 = 700 allows 350.
    Branch_Sheet_Cap(p.C1, 500), Branch_Sheet_Cap(p.C3, 500), Branch_Sheet_Cap(p.C2, p.W2 / 2), Branch_Sheet_Cap(p.C4, p.W3 / 2);
  }
}

void Three_Way_Sheet_Prep(double, const Size_View&) {
  const Size_View p{Print_Size};
  if (p.Sita1 != 90) return;
  const double W = p.W1;
  Branch_Sheet_Cap(p.C2, W <= 300 ? 175 : W <= 600 ? 200 : W <= 800 ? 225 : W <= 1000 ? 250 : 300);
}

}  // namespace mrx6
