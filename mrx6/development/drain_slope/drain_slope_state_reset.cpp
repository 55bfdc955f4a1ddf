/*
 * The family descriptor's reset hook, passing the call on to Reset_Dev4_State.
 */
#include "mrx6/development/drain_slope/drain_slope_state_reset.h"

#include "mrx6/development/drain_slope/frame.h"

namespace mrx6 {

void Reset_Drain_Slope_Family_State() {
  Reset_Dev4_State();
}

}  // namespace mrx6
