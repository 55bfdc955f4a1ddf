/*
 * Alters the global Print_Size in place; both arguments of Hopper_Sheet_Prep go unused.
 */
#include "mrx6/development/hopper/sheet_sketch.h"

#include "mrx6/common/report_state.h"
#include "mrx6/development/core/size_view.h"

namespace mrx6 {

namespace {

void Hopper_Sheet_Rescale(const Size_View& p, double x) {
  const double f = x / p.L1;
  p.L1 = x;
  p.S1 *= f;
  p.S2 *= f;
}

}  // namespace

void Hopper_Sheet_Prep(double, const Size_View&) {
  const Size_View p{Print_Size};
  double K = p.W1 > p.W2 ? p.W1 : p.W2;
  if (K <= 300) {
    p.W1 += 100;
    p.W2 += 100;
    K += 100;
  }
  // K already holds the widening: widths of 250 give K 350, so L1 800 becomes 500 and S1 100
  // becomes 62.5.
  if (K <= 500 && p.L1 >= 500) Hopper_Sheet_Rescale(p, 500);
  if (K <= 1350 && p.L1 >= 1000) Hopper_Sheet_Rescale(p, 1000);
  if (K <= 3100 && p.L1 <= 200) Hopper_Sheet_Rescale(p, 200);
}

}  // namespace mrx6
