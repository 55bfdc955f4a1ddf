/*
 * Resets the hand-over state first, then the state of the 3D data.
 */
#include "mrx6/view3d/view3d_state_reset.h"

#include "mrx6/handover/handover_state_reset.h"
#include "mrx6/view3d/byouga_data_3d.h"

namespace mrx6 {

void Reset_View3d_State() {
  Reset_Handover_State();
  Reset_ByougaData_3D_State();
}

}  // namespace mrx6
