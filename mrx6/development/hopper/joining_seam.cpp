#include "mrx6/development/hopper/joining_seam.h"

#include "mrx6/common/entry_ends_state.h"

namespace mrx6 {

Seam_Allowance_Pair Paddle_Joining_Seam(const Joining_Seam_Pairs& p) {
  if (TumaIta_Bunkatu == 3) return p.centre;  // 2中
  return p.corner;                            // 2角 and the others
}

}  // namespace mrx6
