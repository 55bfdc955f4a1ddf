#include "mrx6/figures/branch_figure_registry.h"

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/branch_cc_figure.h"

namespace mrx6 {

void Register_Branch_Figures() {
  // Each figure takes its sizes in its own parameter order; a call with too few sizes draws nothing.
  Register_Figure("２又_C-C", [](Figure_Args a) {
    if (a.size() < 18) return;
    Byouga_2Mata_CC(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13], a[14],
                    a[15], a[16], a[17]);
  });
}

}  // namespace mrx6
