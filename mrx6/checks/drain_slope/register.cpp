/*
 * Hands each check function to the shape dispatch under a text key.
 */
#include "mrx6/checks/drain_slope/drain_slope_checks.h"
#include "mrx6/checks/shape_dispatch.h"

namespace mrx6 {

void Register_Drain_Slope_Checks() {
  // Keys are plain strings, so renaming a function leaves its key unchanged.
  Register_Check("NumSet_Doren", NumSet_Doren);
  Register_Check("NumSet_EruboK", NumSet_EruboK);
  Register_Check("NumSet_KoubaiSKan", NumSet_KoubaiSKan);
  Register_Check("NumSet_KakudoHopper", NumSet_KakudoHopper);
}

}  // namespace mrx6
